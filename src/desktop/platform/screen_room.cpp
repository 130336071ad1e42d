#include "desktop/platform/screen_room.h"

#include <xcb/xcb.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "desktop/platform/x11_properties.h"

namespace tarvo {
namespace {

// The frame that the window manager has said it puts around the window, in device pixels; none until it has said so.
std::optional<QMargins> AnnouncedFrame(const QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return std::nullopt;
  static const xcb_atom_t atom = AtomNamed(connection, "_NET_FRAME_EXTENTS");
  const std::vector<uint32_t> extents = PropertyOf(window, connection, atom, XCB_ATOM_CARDINAL);
  if (extents.size() != 4) return QMargins();  // Left, right, top, bottom.
  return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

// The sized states (maximised in either direction, full screen) that the window manager has said the window is in.
struct AnnouncedStates {
  bool vertical = false, horizontal = false, fullScreen = false;
};

AnnouncedStates AnnouncedStatesOf(const QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.windowHandle()) return {};
  static const xcb_atom_t atom = AtomNamed(connection, "_NET_WM_STATE");
  static const xcb_atom_t vertical = AtomNamed(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
  static const xcb_atom_t horizontal = AtomNamed(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
  static const xcb_atom_t fullScreen = AtomNamed(connection, "_NET_WM_STATE_FULLSCREEN");
  const std::vector<uint32_t> held = PropertyOf(window, connection, atom, XCB_ATOM_ATOM);
  const auto holds = [&held](xcb_atom_t state) { return std::ranges::find(held, state) != held.end(); };
  return {.vertical = holds(vertical), .horizontal = holds(horizontal), .fullScreen = holds(fullScreen)};
}

// Whether the window manager has said that it sizes the window, in either direction or the whole screen.
bool AnnouncedSized(const QWidget& window) {
  const AnnouncedStates announced = AnnouncedStatesOf(window);
  return announced.vertical || announced.horizontal || announced.fullScreen;
}

// Whether the window manager has said that the window is in each of the sized states given.
bool AnnouncedIn(const QWidget& window, Qt::WindowStates states) {
  const AnnouncedStates announced = AnnouncedStatesOf(window);
  return (!(states & Qt::WindowMaximized) || (announced.vertical && announced.horizontal)) &&
         (!(states & Qt::WindowFullScreen) || announced.fullScreen);
}

// Under X11 the frame is the one that the window manager announces: while it reparents a window, Qt works out a frame
// from the windows around it, and may find one that is far too large, or negative.
QMargins OwnFrame(const QWidget& window) {
  if (!window.windowHandle()) return {};
  if (QGuiApplication::platformName() != "xcb") return window.windowHandle()->frameMargins();
  const std::optional<QMargins> announced = AnnouncedFrame(window);
  if (!announced) return window.windowHandle()->frameMargins();
  const qreal ratio = window.windowHandle()->devicePixelRatio();
  const auto logical = [ratio](int side) { return qRound(side / ratio); };
  return {logical(announced->left()), logical(announced->top()), logical(announced->right()),
          logical(announced->bottom())};
}

// A window manager tells the frame only once the window is on the screen; until then another window's will do.
QMargins FrameOf(const QWidget& window) {
  if (const QMargins own = OwnFrame(window); !own.isNull()) return own;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const bool framed = other->windowType() == Qt::Window || other->windowType() == Qt::Dialog;
    if (framed && other != &window && other->isVisible() && !OwnFrame(*other).isNull()) return OwnFrame(*other);
  }
  return {};
}

}  // namespace

QRect RoomFor(const QWidget& window) {
  const QRect room = window.screen()->availableGeometry().marginsRemoved(FrameOf(window));
  // At a fractional scale the screen and the frame are each rounded to whole pixels, and may then seem a pixel larger
  // than they are: a window manager that cannot fit the frame puts its title bar above the screen.
  const qreal ratio = window.devicePixelRatioF();
  return ratio == std::floor(ratio) ? room : room.marginsRemoved({1, 1, 1, 1});
}

bool OverflowsRoom(const QWidget& window) {
  const QSize room = RoomFor(window).size();
  const QSize least = window.layout() ? window.layout()->totalMinimumSize() : window.minimumSizeHint();
  return least.width() > room.width() || least.height() > room.height();
}

namespace {

constexpr Qt::WindowStates kSizedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

constexpr const char* kStateAsked = "StateAsked";

// A window manager sizes a maximised window itself, and may put its frame's borders beyond the screen; moving or
// resizing it would take it out of that state. So it is too with a window that has asked to be maximised, until the
// window manager has answered, and with one that the window manager says it sizes, whatever Qt has been told so far.
bool SizedByWindowManager(const QWidget& window) {
  if (window.windowState() & kSizedStates) return true;
  const QWindow* handle = window.windowHandle();
  if (!handle) return false;
  // Qt may still be passing on a state that the window manager announced before the one that it gives now.
  return handle->findChild<QObject*>(kStateAsked, Qt::FindDirectChildrenOnly) || AnnouncedSized(window);
}

// As far into the room as it will go; its top left corner within the room where it is the larger.
QRect MovedInto(QRect rect, const QRect& room) {
  rect.moveRight(std::min(rect.right(), room.right()));
  rect.moveBottom(std::min(rect.bottom(), room.bottom()));
  rect.moveLeft(std::max(rect.left(), room.left()));
  rect.moveTop(std::max(rect.top(), room.top()));
  return rect;
}

void Fit(QWidget& window, bool placed) {
  const QRect room = RoomFor(window);
  const auto exceeds = [&room](QSize size) { return size.width() > room.width() || size.height() > room.height(); };
  // Only then, for a least size set here stays set, and no longer follows the layout.
  if (exceeds(window.minimumSize())) window.setMinimumSize(window.minimumSize().boundedTo(room.size()));
  if (SizedByWindowManager(window)) return;
  if (exceeds(window.size())) window.resize(window.size().boundedTo(room.size()));
  if (!placed) return;
  const QRect fitted = MovedInto(window.geometry(), room);
  if (fitted.topLeft() != window.geometry().topLeft())
    window.move(window.pos() + fitted.topLeft() - window.geometry().topLeft());
}

// Asks for the state that a window was to be shown in as soon as it is on the screen, once; not where it was given
// another state meanwhile. Until the window manager has answered, the window is left to it: Qt may first pass on a
// state that the window manager announced before it saw the request, and a move or a resize in between would take the
// window out of the state that it then gives.
class StateOnceMapped : public QObject {
 public:
  StateOnceMapped(QWidget& window, Qt::WindowStates state)
      : QObject(window.windowHandle()), window_(window), state_(state) {
    window.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &window_) {
      if ((type == QEvent::Resize || type == QEvent::Move) && Answered()) Done();
      return false;
    }
    if (type != QEvent::Expose || !window_.windowHandle()->isExposed()) return false;
    watched->removeEventFilter(this);
    if (window_.windowState() != (state_ & ~kSizedStates)) {
      Done();
      return false;
    }
    // Its own frame is known now, and the window manager keeps the size that it has as it is maximised.
    if (!RoomFor(window_).contains(window_.geometry())) Fit(window_, true);
    setObjectName(kStateAsked);
    window_.setWindowState(state_);
    // What follows answers the request, or comes after what Qt was told before it.
    window_.installEventFilter(this);
    connect(window_.windowHandle(), &QWindow::windowStateChanged, this, [this] {
      if (Answered()) Done();
    });
    // A window manager that cannot maximise the window never answers.
    constexpr int kAnswerMs = 5'000;
    QTimer::singleShot(kAnswerMs, this, &StateOnceMapped::Done);
    return false;
  }

 private:
  // Once the window manager has said that it gave the state.
  bool Answered() const { return AnnouncedIn(window_, state_); }

  void Done() {
    window_.removeEventFilter(this);
    setObjectName({});
    deleteLater();
  }

  QWidget& window_;
  const Qt::WindowStates state_;
};

// A window manager restores a maximised window to the size that it had before it was maximised. A window that is mapped
// maximised has had no other, and a window manager may then restore it to the whole screen, which its frame overlaps.
// Such a window is mapped at a normal size well within the room (a frame that is not yet known may be a few pixels
// larger than the one assumed), and is maximised once it is on the screen.
void MapAtNormalSize(QWidget& window) {
  const QRect room = RoomFor(window);
  QRect normal({}, (room.size() * 3 / 4).expandedTo(window.minimumSize()).boundedTo(room.size()));
  normal.moveCenter(room.center());
  const Qt::WindowStates state = window.windowState();
  window.setWindowState(state & ~kSizedStates);
  window.setGeometry(normal);
  new StateOnceMapped(window, state);
}

// What a window that was hidden before it was on the screen was to be given; it may be shown in another state now.
void ForgetStateOnceMapped(const QWidget& window) {
  if (!window.windowHandle()) return;
  const QObjectList children = window.windowHandle()->children();
  for (QObject* child : children) delete dynamic_cast<StateOnceMapped*>(child);
}

// A window manager frames a window once it is on the screen, and the frame may differ from the one assumed: the window
// is fitted again once its own frame is known, and once more whenever the frame changes, but as the window manager
// gives it back after it sized it. Only the frame is answered, for a window that refits itself whenever it moves or
// grows chases a window manager that moves or sizes it in answer. Qt tells of no new frame: it is looked for whenever
// the window moves, grows or is painted.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(kName);
    window.installEventFilter(this);
  }

  static constexpr const char* kName = "FrameWatch";

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint) return false;
    const QMargins frame = OwnFrame(window_);
    if (frame.isNull() || frame == frame_) return false;
    frame_ = frame;
    // A window that its window manager gives back, as on Restore, is framed anew as it is given back the size that it
    // had, which was fitted. Some window managers give back the height and the width one after the other, and a fit
    // on the way would take the place of that size.
    if (std::exchange(framedSized_, AnnouncedSized(window_))) return false;
    // Unless the window has been framed anew meanwhile, and that frame decides.
    QTimer::singleShot(0, this, [this, frame] {
      if (frame == frame_ && window_.isVisible() && !RoomFor(window_).contains(window_.geometry())) Fit(window_, true);
    });
    return false;
  }

 private:
  QWidget& window_;
  QMargins frame_;
  bool framedSized_ = false;  // Whether the window manager sized the window when it last framed it.
};

// At a fractional scale Qt tells the window manager that a window's base size is -2 pixels where none was set (its -1
// for "none", scaled), and a window manager that keeps a window off its panels may then make it 65534 pixels wide.
void GiveBaseSize(QWidget& window) {
  if (QWindow* handle = window.windowHandle(); handle && !handle->baseSize().isValid()) handle->setBaseSize({0, 0});
}

void WatchFrame(QWidget& window) {
  if (!window.findChild<QObject*>(FrameWatch::kName, Qt::FindDirectChildrenOnly)) new FrameWatch(window);
}

}  // namespace

void KeepWithinRoom(QWidget& window) {
  ForgetStateOnceMapped(window);
  GiveBaseSize(window);
  Fit(window, window.testAttribute(Qt::WA_Moved));
  if (SizedByWindowManager(window) && QGuiApplication::platformName() == "xcb") MapAtNormalSize(window);
  WatchFrame(window);
}

void ShowWithinRoom(QDialog& dialog, const std::function<void()>& centre) {
  ForgetStateOnceMapped(dialog);
  GiveBaseSize(dialog);
  Fit(dialog, dialog.testAttribute(Qt::WA_Moved));
  centre();
  Fit(dialog, true);
  if (SizedByWindowManager(dialog) && QGuiApplication::platformName() == "xcb") MapAtNormalSize(dialog);
  WatchFrame(dialog);
}

ScrollingPanel::ScrollingPanel(QWidget* contents) {
  setFrameShape(NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  // The ground shows through, as it did without the panel: a tab's page is lighter than a window.
  const bool filled = contents->autoFillBackground();
  setWidget(contents);
  contents->setAutoFillBackground(filled);
  viewport()->setAutoFillBackground(false);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
  });
}

QSize ScrollingPanel::sizeHint() const {
  QSize wanted = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
  if (widget()->hasHeightForWidth()) wanted.setHeight(widget()->heightForWidth(wanted.width()));
  // Where only the height is short, the vertical scroll bar then takes no width from the contents.
  const bool spaced = style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this);
  const int spacing = spaced ? style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this) : 0;
  // A window system that counts in device pixels may round a magnified width down by a pixel or so.
  constexpr int kRounding = 2;
  return wanted + QSize(verticalScrollBar()->sizeHint().width() + spacing + kRounding, 0);
}

}  // namespace tarvo
