#include "desktop/platform/windows/window_placement.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "desktop/platform/windows/room_geometry.h"
#include "desktop/platform/windows/x11_announcements.h"

namespace tarvo {

Q_LOGGING_CATEGORY(placementLog, "tarvo.placement", QtWarningMsg)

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

// A window manager tells the frame only once the window is on the screen, unless it is asked before the map
// (`FrameBeforeTheMap`); until then another window's will do, one that it does not size first, for a maximised
// window's frame may have no borders (openbox 3.6.1, xfwm4 4.18.0): that one is taken with at least the assumed
// borders.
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

namespace placement {
namespace {

template <class... Steps>
struct Overloaded : Steps... {
  using Steps::operator()...;
};

// A window wanted sized, or sized, is never centred again.
NextFrame Uncentred(NextFrame next) { return next == NextFrame::CentreAgain ? NextFrame::First : next; }

// Whether a frame counts: a change, or the first since the window was shown.
bool Counts(NextFrame next, const FrameAnnounced& frame) {
  return frame.changed || next == NextFrame::First || next == NextFrame::CentreAgain;
}

// A frame announced to a window that the program places (rule 2).
template <class Placed>
Step FrameOfPlaced(Placed placed, const FrameAnnounced& frame) {
  if (!Counts(placed.next, frame)) return {placed};
  if (placed.next == NextFrame::GivenBack) {
    placed.next = NextFrame::Later;
    return {placed};
  }
  if (placed.next != NextFrame::CentreAgain) placed.next = NextFrame::Later;
  return {placed, Action::AnswerFrameLater};
}

// The frame once it is steady: the window that the program centred is centred again on its first, and any is moved
// into the room where it leaves it.
template <class Placed>
Step SteadyFrameOfPlaced(Placed placed) {
  if (placed.next != NextFrame::CentreAgain) return {placed, Action::Fit};
  placed.next = NextFrame::Later;
  return {placed, Action::Centre};
}

// A frame announced while the window is left to its manager: the next, once it is given back, is not answered.
template <class Left>
Step FrameOfLeft(Left left, const FrameAnnounced& frame) {
  if (Counts(left.next, frame)) left.next = NextFrame::GivenBack;
  return {left};
}

}  // namespace

Step Next(const State& state, const Input& input) {
  return std::visit(
      Overloaded{
          [](const auto&, const Shown& shown) -> Step {
            if (shown.sized && !shown.announced) return {Asked{shown.sized}};
            if (shown.sized) return {NotMapped{.wanted = shown.sized}, Action::MapAtNormalSize};
            return {
                NotMapped{.centred = shown.centred, .next = shown.centred ? NextFrame::CentreAgain : NextFrame::First}};
          },
          [](const NotMapped& now, const StateWanted& want) -> Step {
            if (!want.announced) return {Asked{want.sized, Uncentred(now.next)}};
            return {NotMapped{.wanted = want.sized, .next = Uncentred(now.next)}, Action::MapAtNormalSize};
          },
          [](const NotMapped& now, const Exposed& exposed) -> Step {
            if (now.wanted && !exposed.minimised) return {Asked{now.wanted, now.next}, Action::Ask};
            if (exposed.sizedAnnounced) return {SizedByWindowManager{Uncentred(now.next)}};
            return {Settled{.centred = now.centred, .next = now.next}};
          },
          [](const NotMapped& now, const FrameAnnounced& frame) -> Step {
            if (!now.wanted) return FrameOfPlaced(now, frame);
            NotMapped framed = now;
            if (Counts(now.next, frame)) framed.next = NextFrame::Later;  // Its own frame is known at the expose.
            return {framed};
          },
          [](const NotMapped& now, const FrameSteady&) -> Step {
            return now.wanted ? Step{now} : SteadyFrameOfPlaced(now);
          },
          [](const Asked& now, const StateAnnounced& announced) -> Step {
            // Qt 6.4.2 may first pass on a state that the window manager announced before it saw the request
            // (fluxbox under load): only the window manager's own word that it holds the state ends the wait.
            if (announced.states.Hold(now.asked)) return {SizedByWindowManager{now.next}};
            return {now};
          },
          [](const Asked& now, const WaitExpired& expired) -> Step {
            if (expired.sizedAnnounced) return {SizedByWindowManager{now.next}};
            return {Settled{.next = now.next}};
          },
          [](const Asked& now, const FrameAnnounced& frame) { return FrameOfLeft(now, frame); },
          [](const Settled& now, const StateWanted& want) -> Step {
            return {Asked{want.sized, Uncentred(now.next)}};
          },
          [](const Settled& now, const StateAnnounced& announced) -> Step {
            if (announced.states.Sized()) return {SizedByWindowManager{Uncentred(now.next)}};
            return {now};
          },
          [](const Settled& now, const FrameAnnounced& frame) { return FrameOfPlaced(now, frame); },
          [](const Settled& now, const FrameSteady&) { return SteadyFrameOfPlaced(now); },
          [](const Settled& now, const Resized& resized) -> Step {
            if (!resized.own) return {now, now.ownSize ? Action::CheckSizeLater : Action::None};
            Settled grown = now;
            grown.ownSize = resized.size;
            return {grown, Action::CheckSizeLater};
          },
          // The window system may report a size that the window had before, and only then the size that the program
          // gave it: the answer waits for that size.
          [](const Settled& now, const SizeSteady& steady) -> Step {
            if (now.ownSize != steady.size) return {now};
            Settled fitted = now;
            fitted.ownSize.reset();
            return {fitted, now.centred ? Action::Centre : Action::Fit};
          },
          [](const SizedByWindowManager& now, const StateAnnounced& announced) -> Step {
            if (announced.states.Sized()) return {now};
            return {Settled{.next = now.next}};
          },
          [](const SizedByWindowManager& now, const FrameAnnounced& frame) { return FrameOfLeft(now, frame); },
          [](const auto& now, const auto&) -> Step { return {now}; },
      },
      state, input);
}

const char* NameOf(const State& state) {
  static constexpr const char* kNames[] = {"NotMapped", "Asked", "Settled", "SizedByWindowManager"};
  return kNames[state.index()];
}

const char* NameOf(const Input& input) {
  static constexpr const char* kNames[] = {"Shown",          "Exposed",     "StateWanted",
                                           "StateAnnounced", "WaitExpired", "FrameAnnounced",
                                           "FrameSteady",    "Resized",     "SizeSteady"};
  return kNames[input.index()];
}

void PrintTo(const State& state, std::ostream* out) {
  static constexpr const char* kFrames[] = {"first", "centre again", "later", "given back"};
  *out << NameOf(state);
  std::visit(
      Overloaded{
          [out](const NotMapped& now) { *out << " wanting " << int(now.wanted) << (now.centred ? ", centred" : ""); },
          [out](const Asked& now) { *out << " asking " << int(now.asked); },
          [out](const Settled& now) {
            *out << (now.centred ? " centred" : "");
            if (now.ownSize) *out << " own size " << now.ownSize->width() << 'x' << now.ownSize->height();
          },
          [](const SizedByWindowManager&) {},
      },
      state);
  std::visit([out](const auto& now) { *out << ", next frame " << kFrames[int(now.next)]; }, state);
}

void PrintTo(const Step& step, std::ostream* out) {
  PrintTo(step.next, out);
  *out << ", action " << int(step.action);
}

}  // namespace placement

Placement::Placement(QWidget& window) : QObject(&window), window_(window), announced_(OnX11()) {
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

void Placement::Move(const placement::Input& input) {
  placement::Step step = placement::Next(state_, input);
  const bool asked = std::holds_alternative<placement::Asked>(step.next);
  const bool entersAsked =
      asked && (!std::holds_alternative<placement::Asked>(state_) || std::holds_alternative<placement::Shown>(input));
  if (step.next.index() != state_.index() || std::holds_alternative<placement::Shown>(input)) {
    qCDebug(placementLog) << window_ << placement::NameOf(state_) << "to" << placement::NameOf(step.next) << "on"
                          << placement::NameOf(input);
  }
  state_ = std::move(step.next);
  if (entersAsked) {
    wait_.start(kAnswerMs, this);
  } else if (!asked) {
    wait_.stop();
  }
  Do(step.action);
}

void Placement::Do(placement::Action action) {
  using placement::Action;
  switch (action) {
    case Action::None: break;
    case Action::MapAtNormalSize: return MapAtNormalSize();
    case Action::Ask: return Ask();
    case Action::AnswerFrameLater:
      // Unless the window has been framed anew meanwhile, and that frame decides.
      QTimer::singleShot(0, this, [this, device = frame_] {
        if (frame_ == device && window_.isVisible()) Move(placement::FrameSteady{});
      });
      break;
    case Action::Centre: return Centre();
    case Action::Fit:
      if (!RoomFor(window_).contains(window_.geometry())) Fit(true);
      break;
    case Action::CheckSizeLater:
      QTimer::singleShot(0, this, [this] {
        if (window_.isVisible()) Move(placement::SizeSteady{window_.size()});
      });
      break;
  }
}

// Rule 1: before the map.
void Placement::Shown(Placing placing, const std::function<void()>& ownShowing) {
  WatchTheNativeWindow();
  GiveBaseSize(window_);
  AskFrameBeforeTheMap();
  const bool placedByOthers = window_.testAttribute(Qt::WA_Moved);
  const Qt::WindowStates sized = window_.windowState() & kSizedStates;
  BoundLeastSize();
  // Where the window manager's word is not heard, Qt asks for a sized state as it maps the window.
  Move(placement::Shown{
      .sized = sized, .announced = announced_, .centred = !sized && placing == Placing::ByItself && !placedByOthers});
  if (!sized) Fit(placedByOthers);
  ownShowing();
  const auto* shown = std::get_if<placement::NotMapped>(&state_);
  if (!shown || shown->wanted) return;
  if (shown->centred) {
    Centre();
    window_.setAttribute(Qt::WA_Moved, false);  // As Qt leaves it: a dialog that placed itself is centred again.
  } else if (placing == Placing::ByItself) {
    Fit(true);
  }
  if (placing == Placing::ByItself) PinPlace();
}

// A window with no frame of its own or of another to go by would be placed by the assumed one, and move as its own is
// announced after the map (3 pixels under openbox 3.6.1, fluxbox 1.3.5 and icewm 3.3.1): a window manager that can
// tell the frame first is asked for it.
void Placement::AskFrameBeforeTheMap() {
  if (!announced_ || frame_ || !OnX11() || !FrameKnown(window_).assumed) return;
  const QWindow* handle = window_.windowHandle();
  if (!handle) return;
  if (const auto frame = FrameBeforeTheMap(xcb_window_t(handle->winId()))) {
    qCDebug(placementLog) << window_ << "frame told before the map" << *frame;
    frame_ = frame;
  }
}

// The window manager is told where a window that places itself stands as it is mapped, so that it never shows the
// window first where its own rule would put it (at the top left, as icewm, fluxbox and xfwm4 do) until the frame is
// answered. Qt tells it only where the native window has been given a place, which a move to where the window already
// stands does not give, nor does a native window made anew (a change of the window's flags).
void Placement::PinPlace() {
  if (QWindow* handle = window_.windowHandle()) handle->setPosition(window_.geometry().topLeft());
}

void Placement::Exposed() {
  Move(placement::Exposed{.minimised = bool(window_.windowState() & Qt::WindowMinimized),
                          .sizedAnnounced = states_.Sized()});
}

void Placement::StateWanted(Qt::WindowStates states) {
  const Qt::WindowStates sized = states & kSizedStates;
  if (sized && window_.isVisible()) Move(placement::StateWanted{sized, announced_});
}

void Placement::StateAnnounced(const AnnouncedStates& states) {
  qCDebug(placementLog) << window_ << "states announced: maximised" << states.vertical << states.horizontal
                        << "full screen" << states.fullScreen;
  states_ = states;
  Move(placement::StateAnnounced{states});
}

void Placement::WaitExpired() { Move(placement::WaitExpired{states_.Sized()}); }

void Placement::timerEvent(QTimerEvent* event) {
  if (event->timerId() != wait_.timerId()) return QObject::timerEvent(event);
  wait_.stop();
  WaitExpired();
}

// Rule 2: after the map, the frame alone is answered. A window that its window manager gives back, as on Restore, is
// framed anew as it is given back the size that it had, which was fitted: openbox 3.6.1 frames it before it gives the
// size, and fluxbox 1.3.5 gives back the height and the width one after the other. A fit on the way would take the
// place of that size.
void Placement::FrameAnnounced(const QMargins& device) {
  const bool changed = frame_ != device;
  if (changed) qCDebug(placementLog) << window_ << "frame announced" << device << "in" << placement::NameOf(state_);
  frame_ = device;
  Move(placement::FrameAnnounced{changed});
}

// At the first expose, its own frame is known where the window manager has announced one, and the window manager
// keeps the size that the window has as it sizes it. A size given meanwhile by a window manager that announces no
// frame is its own: i3 4.22 tiles the window, and keeps to that size whatever the window asks, so that a fit leaves
// part of the window unpainted.
void Placement::Ask() {
  const auto& asked = std::get<placement::Asked>(state_);
  if (asked.next != placement::NextFrame::First && !RoomFor(window_).contains(window_.geometry())) Fit(true);
  window_.setWindowState(asked.asked | (window_.windowState() & ~kSizedStates));
}

void Placement::BoundLeastSize() {
  const QSize room = RoomFor(window_).size();
  const QSize least = window_.minimumSize();
  // Only then, for a least size set here stays set, and no longer follows the layout.
  if (least.width() > room.width() || least.height() > room.height()) window_.setMinimumSize(least.boundedTo(room));
}

void Placement::Fit(bool placed) {
  BoundLeastSize();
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

void Placement::MapAtNormalSize() {
  window_.setWindowState(window_.windowState() & ~kSizedStates);
  window_.setGeometry(NormalGeometry(RoomFor(window_), window_.minimumSize()));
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
  if (watched == &window_) {
    if (event->type() == QEvent::WindowStateChange && !event->spontaneous()) StateWanted(window_.windowState());
    // A window that grows after it is shown, as a dialog that shows more of itself, is answered once the layout has
    // done, and never in answer to its own move, nor to a size that its window manager gives it.
    if (event->type() == QEvent::Resize) Move(placement::Resized{window_.size(), !event->spontaneous()});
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
