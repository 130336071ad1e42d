#include "desktop/platform/window_placement.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "desktop/platform/room_geometry.h"
#include "desktop/platform/x11_announcements.h"

namespace tarvo {
namespace {

constexpr Qt::WindowStates kSizedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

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

// A window manager tells the frame only once the window is on the screen; until then another window's will do, one
// that it does not size first, for a maximised window's frame may have no borders (openbox 3.6.1, xfwm4 4.18.0): that
// one is taken with at least the assumed borders.
// On X11, Qt works out a frame from the windows around it while the window manager reparents the window, and may find
// one that is far too large, or negative (Qt 6.4.2 under openbox and fluxbox): there it is never asked.
QMargins FrameOf(const QWidget& window) {
  if (const auto own = OwnFrame(window)) return *own;
  std::optional<QMargins> borrowed;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const Placement* placement = Placement::Find(*other);
    if (other == &window || !other->isVisible() || !placement) continue;
    const auto theirs = OwnFrame(*other);
    if (theirs && !placement->LeftToWindowManager()) return *theirs;
    if (!borrowed) borrowed = theirs;
  }
  if (!OnX11()) return borrowed.value_or(window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins());
  const QMargins assumed = LogicalFrame(kAssumedFrame, window.devicePixelRatioF());
  if (!borrowed) return assumed;
  return {std::max(borrowed->left(), assumed.left()), std::max(borrowed->top(), assumed.top()),
          std::max(borrowed->right(), assumed.right()), std::max(borrowed->bottom(), assumed.bottom())};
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
  return RoomWithin(window.screen()->availableGeometry(), FrameOf(window), window.devicePixelRatioF());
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
  if (OnX11()) ListenForAnnouncements();
}

Placement& Placement::Of(QWidget& window) {
  if (Placement* placement = Find(window)) return *placement;
  return *new Placement(window);
}

Placement* Placement::Find(const QWidget& window) {
  return window.findChild<Placement*>(QString(), Qt::FindDirectChildrenOnly);
}

bool Placement::LeftToWindowManager() const {
  return state_ == State::Asked || state_ == State::SizedByWindowManager || (window_.windowState() & kSizedStates);
}

// Rule 1: before the map.
void Placement::Shown(Placing placing, const std::function<void()>& ownShowing) {
  state_ = State::NotMapped;
  wanted_ = {};
  wait_.stop();
  framedSinceShown_ = false;
  WatchTheNativeWindow();
  GiveBaseSize(window_);
  const bool placedByOthers = window_.testAttribute(Qt::WA_Moved);
  Fit(placedByOthers);
  ownShowing();
  if (const Qt::WindowStates sized = window_.windowState() & kSizedStates; sized && announced_) {
    centreAgain_ = false;
    return MapAtNormalSize(sized);
  }
  centreAgain_ = placing == Placing::ByItself && !placedByOthers && !LeftToWindowManager();
  if (centreAgain_) {
    Centre();
    window_.setAttribute(Qt::WA_Moved, false);  // As Qt leaves it: a dialog that placed itself is centred again.
  } else if (placing == Placing::ByItself) {
    Fit(true);
  }
}

void Placement::Exposed() {
  if (state_ != State::NotMapped) return;
  if (!wanted_ || (window_.windowState() & (kSizedStates | Qt::WindowMinimized))) {
    // Nothing to ask, or given another state meanwhile.
    wanted_ = {};
    state_ = states_.Sized() ? State::SizedByWindowManager : State::Settled;
    return;
  }
  // Its own frame is known now, and the window manager keeps the size that it has as it sizes it.
  if (!RoomFor(window_).contains(window_.geometry())) Fit(true);
  state_ = State::Asked;
  asked_ = std::exchange(wanted_, {});
  window_.setWindowState(asked_ | (window_.windowState() & ~kSizedStates));
  wait_.start();
}

void Placement::StateAnnounced(const AnnouncedStates& states) {
  states_ = states;
  switch (state_) {
    case State::Asked:
      // Qt 6.4.2 may first pass on a state that the window manager announced before it saw the request (fluxbox
      // under load): only the window manager's own word that it holds the state ends the wait.
      if (states.Hold(asked_)) {
        wait_.stop();
        state_ = State::SizedByWindowManager;
      }
      break;
    case State::Settled:
      if (states.Sized()) state_ = State::SizedByWindowManager;
      break;
    case State::SizedByWindowManager:
      if (!states.Sized()) state_ = State::Settled;
      break;
    case State::NotMapped: break;
  }
}

void Placement::WaitExpired() {
  if (state_ != State::Asked) return;
  wait_.stop();
  state_ = states_.Sized() ? State::SizedByWindowManager : State::Settled;
}

// Rule 2: after the map, the frame alone is answered.
void Placement::FrameAnnounced(const QMargins& device) {
  const bool first = !std::exchange(framedSinceShown_, true);
  if (!first && frame_ == device) return;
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

void Placement::Fit(bool placed) {
  const QRect room = RoomFor(window_);
  const auto exceeds = [&room](QSize size) { return size.width() > room.width() || size.height() > room.height(); };
  // Only then, for a least size set here stays set, and no longer follows the layout.
  if (exceeds(window_.minimumSize())) window_.setMinimumSize(window_.minimumSize().boundedTo(room.size()));
  if (LeftToWindowManager()) return;
  if (exceeds(window_.size())) window_.resize(window_.size().boundedTo(room.size()));
  if (placed) MoveContentsTo(MovedInto(window_.geometry(), room).topLeft());
}

// A prompt is always centred: over its parent where it has one that is shown, else over the screen.
void Placement::Centre() {
  const QWidget* parent = window_.parentWidget() ? window_.parentWidget()->window() : nullptr;
  const QRect over = parent && parent->isVisible() ? parent->geometry().marginsAdded(FrameOf(*parent))
                                                   : window_.screen()->availableGeometry();
  const QSize size = window_.size().boundedTo(RoomFor(window_).size());
  if (size != window_.size()) window_.resize(size);
  MoveContentsTo(CentredOver(over, size, FrameOf(window_), RoomFor(window_)).topLeft());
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
  return false;
}

void ShowWithinRoom(QWidget& window, Placement::Placing placing, const std::function<void()>& ownShowing) {
  Placement::Of(window).Shown(placing, ownShowing);
}

}  // namespace tarvo
