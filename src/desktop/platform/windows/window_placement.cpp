#include "desktop/platform/windows/window_placement.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "desktop/platform/windows/room_geometry.h"
#include "desktop/platform/windows/x11_announcements.h"

namespace tarvo {

Q_LOGGING_CATEGORY(placementLog, "tarvo.placement", QtWarningMsg)

namespace {

constexpr Qt::WindowStates kSizedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

using State = Placement::State;
using Input = Placement::Input;

struct Transition {
  State from;
  Input on;
  State to;
};

// The diagram in window_placement.h, edge by edge.
constexpr Transition kTransitions[] = {
    {State::NotMapped, Input::Shown, State::NotMapped},
    {State::Asked, Input::Shown, State::NotMapped},
    {State::Settled, Input::Shown, State::NotMapped},
    {State::SizedByWindowManager, Input::Shown, State::NotMapped},
    {State::NotMapped, Input::Shown, State::Asked},
    {State::NotMapped, Input::Exposed, State::Settled},
    {State::NotMapped, Input::Exposed, State::Asked},
    {State::NotMapped, Input::Exposed, State::SizedByWindowManager},
    {State::NotMapped, Input::StateWanted, State::Asked},
    {State::Settled, Input::StateWanted, State::Asked},
    {State::Asked, Input::StateAnnounced, State::SizedByWindowManager},
    {State::Asked, Input::WaitExpired, State::Settled},
    {State::Asked, Input::WaitExpired, State::SizedByWindowManager},
    {State::Settled, Input::StateAnnounced, State::SizedByWindowManager},
    {State::SizedByWindowManager, Input::StateAnnounced, State::Settled},
};

const char* NameOf(State state) {
  switch (state) {
    case State::NotMapped: return "NotMapped";
    case State::Asked: return "Asked";
    case State::Settled: return "Settled";
    case State::SizedByWindowManager: return "SizedByWindowManager";
  }
  return "?";
}

const char* NameOf(Input input) {
  switch (input) {
    case Input::Shown: return "Shown";
    case Input::Exposed: return "Exposed";
    case Input::StateWanted: return "StateWanted";
    case Input::StateAnnounced: return "StateAnnounced";
    case Input::WaitExpired: return "WaitExpired";
  }
  return "?";
}

bool OnX11() { return QGuiApplication::platformName() == "xcb"; }

AnnouncedStates StatesOfQt(Qt::WindowStates states) {
  const bool maximised = states & Qt::WindowMaximized;
  return {.vertical = maximised, .horizontal = maximised, .fullScreen = bool(states & Qt::WindowFullScreen)};
}

// The frame that the window's manager announced, in the window's own pixels.
std::optional<QMargins> OwnFrame(const QWidget& window) {
  const Placement* placement = Placement::Find(window);
  if (!placement || !placement->AnnouncedFrame()) return std::nullopt;
  return LogicalFrame(*placement->AnnouncedFrame(), window.devicePixelRatioF());
}

// Where the window manager announces no frame, the frame of a window of the program that is mapped, as Qt finds it from
// the windows around it (i3 4.22: 2, 18, 2 and 2 device pixels), and the assumed one until a window is mapped. A
// window manager that announces none reparents the window as it maps it, and then leaves the frame as it is.
QMargins FrameFoundByQt(const QWidget& window) {
  const auto found = [](const QWidget& framed) -> std::optional<QMargins> {
    const QWindow* handle = framed.windowHandle();
    if (!framed.isVisible() || !handle || !handle->isExposed()) return std::nullopt;
    const QMargins margins = handle->frameMargins();
    const bool plausible = margins.left() >= 0 && margins.top() > 0 && margins.right() >= 0 && margins.bottom() >= 0 &&
                           margins.top() < framed.screen()->availableGeometry().height() / 4;
    return plausible ? std::optional(margins) : std::nullopt;
  };
  if (const auto own = found(window)) return *own;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (const auto theirs = other != &window ? found(*other) : std::nullopt) return *theirs;
  }
  return LogicalFrame(kAssumedFrame, window.devicePixelRatioF());
}

// A window's frame as far as it is known, in its own pixels; `assumed` where no window manager has announced any.
struct KnownFrame {
  QMargins margins;
  bool assumed = false;
};

// A window manager tells the frame only once the window is on the screen; until then another window's will do, one
// that it does not size first, for a maximised window's frame may have no borders (openbox 3.6.1, xfwm4 4.18.0): that
// one is taken with at least the assumed borders.
// On X11, Qt works out a frame from the windows around it while the window manager reparents the window, and may find
// one that is far too large, or negative (Qt 6.4.2 under openbox and fluxbox): there it is never asked.
KnownFrame FrameKnown(const QWidget& window) {
  if (const auto own = OwnFrame(window)) return {*own};
  std::optional<QMargins> borrowed;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const Placement* placement = Placement::Find(*other);
    if (other == &window || !other->isVisible() || !placement) continue;
    const auto theirs = OwnFrame(*other);
    if (theirs && !placement->LeftToWindowManager()) return {*theirs};
    if (!borrowed) borrowed = theirs;
  }
  if (!OnX11()) return {borrowed.value_or(window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins())};
  switch (WindowManagerFraming()) {
    case Framing::None: return {};  // Nothing frames the window.
    case Framing::Unannounced: return {FrameFoundByQt(window), true};
    case Framing::Announced: break;
  }
  const QMargins assumed = LogicalFrame(kAssumedFrame, window.devicePixelRatioF());
  if (!borrowed) return {assumed, true};
  return {{std::max(borrowed->left(), assumed.left()), std::max(borrowed->top(), assumed.top()),
           std::max(borrowed->right(), assumed.right()), std::max(borrowed->bottom(), assumed.bottom())}};
}

QMargins FrameOf(const QWidget& window) { return FrameKnown(window).margins; }

QDebug operator<<(QDebug debug, const QWidget& window) {
  return debug.noquote() << (window.objectName().isEmpty() ? window.metaObject()->className() : window.objectName());
}

// At a fractional scale Qt 6.4.2 tells the window manager that a window's base size is -2 pixels where none was set
// (its -1 for "none", scaled), and fluxbox 1.3.5 then makes a window that overlaps its toolbar 65534 pixels wide.
void GiveBaseSize(QWidget& window) {
  if (QWindow* handle = window.windowHandle(); handle && !handle->baseSize().isValid()) handle->setBaseSize({0, 0});
}

}  // namespace

bool AnnouncedStates::Hold(Qt::WindowStates states) const {
  return (!(states & Qt::WindowMaximized) || (vertical && horizontal)) &&
         (!(states & Qt::WindowFullScreen) || fullScreen);
}

QRect RoomFor(const QWidget& window) {
  const KnownFrame frame = FrameKnown(window);
  return RoomWithin(window.screen()->availableGeometry(),
                    frame.assumed ? RoomMarginsOfAssumedFrame(frame.margins) : frame.margins,
                    window.devicePixelRatioF());
}

bool OverflowsRoom(const QWidget& window) {
  const QSize room = RoomFor(window).size();
  const QSize least = window.layout() ? window.layout()->totalMinimumSize() : window.minimumSizeHint();
  return least.width() > room.width() || least.height() > room.height();
}

int CaptionWidth(const QWidget& window) {
  return CaptionWidth(window.windowTitle(), window.font(), window.screen() ? RoomFor(window).width() : INT_MAX);
}

Placement::Placement(QWidget& window) : QObject(&window), window_(window), announced_(OnX11()) {
  wait_.setSingleShot(true);
  wait_.setInterval(kAnswerMs);
  connect(&wait_, &QTimer::timeout, this, &Placement::WaitExpired);
  window.installEventFilter(this);
  if (OnX11()) ListenForAnnouncements();
}

Placement& Placement::Of(QWidget& window) {
  if (Placement* placement = Find(window)) return *placement;
  return *new Placement(window);
}

Placement* Placement::Find(const QWidget& window) {
  return window.findChild<Placement*>(QString(), Qt::FindDirectChildrenOnly);
}

bool Placement::Allows(State from, Input on, State to) {
  return std::ranges::any_of(
      kTransitions, [&](const Transition& edge) { return edge.from == from && edge.on == on && edge.to == to; });
}

void Placement::Move(Input on, State to) {
  if (!Allows(state_, on, to)) {
    qCWarning(placementLog) << window_ << "refused" << NameOf(state_) << "to" << NameOf(to) << "on" << NameOf(on);
    return;
  }
  qCDebug(placementLog) << window_ << NameOf(state_) << "to" << NameOf(to) << "on" << NameOf(on);
  state_ = to;
  if (to == State::Asked) {
    wait_.start();
  } else {
    wait_.stop();
  }
}

void Placement::Ask(Input on, Qt::WindowStates sized) {
  asked_ = sized;
  Move(on, State::Asked);
}

// Rule 1: before the map.
void Placement::Shown(Placing placing, const std::function<void()>& ownShowing) {
  Move(Input::Shown, State::NotMapped);
  wanted_ = {};
  framedSinceShown_ = false;
  WatchTheNativeWindow();
  GiveBaseSize(window_);
  const bool placedByOthers = window_.testAttribute(Qt::WA_Moved);
  BoundLeastSize();
  if (!(window_.windowState() & kSizedStates)) Fit(placedByOthers);
  ownShowing();
  if (const Qt::WindowStates sized = window_.windowState() & kSizedStates) {
    centreAgain_ = false;
    // Where the window manager's word is not heard, Qt asks for the state as it maps the window.
    return announced_ ? MapAtNormalSize(sized) : Ask(Input::Shown, sized);
  }
  centreAgain_ = placing == Placing::ByItself && !placedByOthers;
  if (centreAgain_) {
    Centre();
    window_.setAttribute(Qt::WA_Moved, false);  // As Qt leaves it: a dialog that placed itself is centred again.
  } else if (placing == Placing::ByItself) {
    Fit(true);
  }
}

void Placement::Exposed() {
  if (state_ != State::NotMapped) return;
  const Qt::WindowStates wanted = std::exchange(wanted_, {});
  // Nothing to ask, or minimised meanwhile; a sized state announced meanwhile is the window manager's.
  if (!wanted || (window_.windowState() & Qt::WindowMinimized))
    return Move(Input::Exposed, states_.Sized() ? State::SizedByWindowManager : State::Settled);
  // Its own frame is known now, where the window manager has announced one, and the window manager keeps the size that
  // the window has as it sizes it. A size given meanwhile by a window manager that announces no frame is its own: i3
  // 4.22 tiles the window, and keeps to that size whatever the window asks, so that a fit leaves part of the window
  // unpainted.
  if (framedSinceShown_ && !RoomFor(window_).contains(window_.geometry())) Fit(true);
  Ask(Input::Exposed, wanted);
  window_.setWindowState(wanted | (window_.windowState() & ~kSizedStates));
}

void Placement::StateWanted(Qt::WindowStates states) {
  const Qt::WindowStates sized = states & kSizedStates;
  if (!sized || !window_.isVisible()) return;
  if ((state_ == State::NotMapped && !wanted_) || state_ == State::Settled) Ask(Input::StateWanted, sized);
}

void Placement::StateAnnounced(const AnnouncedStates& states) {
  qCDebug(placementLog) << window_ << "states announced: maximised" << states.vertical << states.horizontal
                        << "full screen" << states.fullScreen;
  states_ = states;
  switch (state_) {
    case State::Asked:
      // Qt 6.4.2 may first pass on a state that the window manager announced before it saw the request (fluxbox
      // under load): only the window manager's own word that it holds the state ends the wait.
      if (states.Hold(asked_)) Move(Input::StateAnnounced, State::SizedByWindowManager);
      break;
    case State::Settled:
      if (states.Sized()) Move(Input::StateAnnounced, State::SizedByWindowManager);
      break;
    case State::SizedByWindowManager:
      if (!states.Sized()) Move(Input::StateAnnounced, State::Settled);
      break;
    case State::NotMapped: break;
  }
}

void Placement::WaitExpired() {
  if (state_ != State::Asked) return;
  Move(Input::WaitExpired, states_.Sized() ? State::SizedByWindowManager : State::Settled);
}

// Rule 2: after the map, the frame alone is answered.
void Placement::FrameAnnounced(const QMargins& device) {
  const bool first = !std::exchange(framedSinceShown_, true);
  if (!first && frame_ == device) return;
  qCDebug(placementLog) << window_ << "frame announced" << device << "in" << NameOf(state_);
  frame_ = device;
  // A window that its window manager gives back, as on Restore, is framed anew as it is given back the size that it
  // had, which was fitted: openbox 3.6.1 frames it before it gives the size, and fluxbox 1.3.5 gives back the height
  // and the width one after the other. A fit on the way would take the place of that size.
  const bool givenBack = std::exchange(framedSized_, LeftToWindowManager());
  if (LeftToWindowManager() || givenBack || wanted_) return;
  // Unless the window has been framed anew meanwhile, and that frame decides.
  QTimer::singleShot(0, this, [this, device] {
    if (frame_ == device && window_.isVisible()) AnswerFrame();
  });
}

void Placement::AnswerFrame() {
  if (LeftToWindowManager()) return;
  if (std::exchange(centreAgain_, false)) return Centre();
  if (!RoomFor(window_).contains(window_.geometry())) Fit(true);
}

// A window that grows after it is shown, as a dialog that shows more of itself, is fitted again where it leaves the
// room: once, after the layout has done, and never in answer to its own move, nor to a size that its window manager
// gives it.
void Placement::AnswerOwnResize() {
  if (state_ != State::Settled) return;
  ownSize_ = window_.size();
  QTimer::singleShot(0, this, &Placement::FitOwnSize);
}

// The window system may report a size that the window had before, and only then the size that the program gave it:
// the fit waits for that size, which the window system's report of it brings back here.
void Placement::FitOwnSize() {
  if (!ownSize_ || state_ != State::Settled || !window_.isVisible() || window_.size() != *ownSize_) return;
  ownSize_.reset();
  if (!RoomFor(window_).contains(window_.geometry())) Fit(true);
}

void Placement::BoundLeastSize() {
  const QSize room = RoomFor(window_).size();
  const QSize least = window_.minimumSize();
  // Only then, for a least size set here stays set, and no longer follows the layout.
  if (least.width() > room.width() || least.height() > room.height()) window_.setMinimumSize(least.boundedTo(room));
}

void Placement::Fit(bool placed) {
  BoundLeastSize();
  if (LeftToWindowManager()) return;
  const QRect room = RoomFor(window_);
  const QRect before = window_.geometry();
  if (const QSize size = window_.size(); size.width() > room.width() || size.height() > room.height())
    window_.resize(size.boundedTo(room.size()));
  if (placed) MoveContentsTo(MovedInto(window_.geometry(), room).topLeft());
  if (window_.geometry() != before)
    qCDebug(placementLog) << window_ << "fitted from" << before << "to" << window_.geometry() << "in" << room;
}

// A prompt is always centred: over its parent where it has one that is shown, else over the screen.
void Placement::Centre() {
  const QWidget* parent = window_.parentWidget() ? window_.parentWidget()->window() : nullptr;
  const QRect over = parent && parent->isVisible() ? parent->geometry().marginsAdded(FrameOf(*parent))
                                                   : window_.screen()->availableGeometry();
  const QSize size = window_.size().boundedTo(RoomFor(window_).size());
  if (size != window_.size()) window_.resize(size);
  const bool mapped = window_.windowHandle() && window_.windowHandle()->isExposed();
  const QMargins frame = FrameAroundThePlaceAsked(FrameOf(window_), WindowManagerFraming(), mapped);
  MoveContentsTo(CentredOver(over, size, frame, RoomFor(window_)).topLeft());
  qCDebug(placementLog) << window_ << "centred at" << window_.geometry() << "over" << over;
}

void Placement::MoveContentsTo(const QPoint& place) {
  if (place != window_.geometry().topLeft()) window_.move(window_.pos() + place - window_.geometry().topLeft());
}

void Placement::MapAtNormalSize(Qt::WindowStates wanted) {
  window_.setWindowState(window_.windowState() & ~kSizedStates);
  window_.setGeometry(NormalGeometry(RoomFor(window_), window_.minimumSize()));
  wanted_ = wanted;
}

// The native window may be made anew (a change of the window's flags does so), so it is looked at on every showing.
void Placement::WatchTheNativeWindow() {
  QWindow* handle = window_.windowHandle();
  if (handle == watched_) return;
  if (watched_) watched_->removeEventFilter(this);
  disconnect(qtStates_);
  watched_ = handle;
  if (!handle) return;
  handle->installEventFilter(this);
  if (!announced_) {
    // Without the window manager's announcements, the window system's word is Qt's.
    qtStates_ = connect(handle, &QWindow::windowStateChanged, this,
                        [this](Qt::WindowState state) { StateAnnounced(StatesOfQt(state)); });
  }
}

bool Placement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_ && event->type() == QEvent::Expose && watched_->isExposed()) Exposed();
  if (watched == &window_ && !event->spontaneous()) {
    if (event->type() == QEvent::WindowStateChange) StateWanted(window_.windowState());
    if (event->type() == QEvent::Resize) AnswerOwnResize();
  } else if (watched == &window_ && event->type() == QEvent::Resize && ownSize_) {
    QTimer::singleShot(0, this, &Placement::FitOwnSize);
  }
  return false;
}

void ShowWithinRoom(QWidget& window, Placement::Placing placing, const std::function<void()>& ownShowing) {
  Placement::Of(window).Shown(placing, ownShowing);
}

namespace {

// Qt's own dialog is shown within the room as the program's own are: its own showing, in which a dialog that has not
// been moved centres itself by Qt's reckoning of the frames, comes first, and the rules of the room then place it
// before it is mapped. Were the dialog shown after the filter, it would stand where Qt centred it (Qt 6.4.2: the
// printer's properties ran 20 pixels off the foot of the screen under i3).
class QtsOwnDialogs : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()) return false;
    auto& window = *static_cast<QWidget*>(watched);
    if (!window.isWindow() || window.windowType() != Qt::Dialog || dynamic_cast<ShownWithinRoom*>(&window))
      return false;
    ShowWithinRoom(window, Placement::Placing::ByItself, [&window, event] { ShowItself(window, event); });
    return true;
  }

 private:
  // The dialog's own handling of the event, which the filter has taken.
  static void ShowItself(QWidget& window, QEvent* event) { static_cast<QObject&>(window).event(event); }
};

}  // namespace

void PlaceQtsOwnDialogs(QApplication& application) {
  if (!application.findChild<QtsOwnDialogs*>(QString(), Qt::FindDirectChildrenOnly))
    application.installEventFilter(new QtsOwnDialogs(&application));
}

}  // namespace tarvo

#include "window_placement.moc"
