// Where a top-level window stands and how large it is: one `Placement` for each window, which holds what the program
// and the window manager have said of it, and the three rules that keep the window within the screen's room.
//
// 1. Before the map, the program places. The window is bounded to the room; a dialog that places itself is centred
//    over its parent (or the screen) within the room. A window that is to be shown maximised or full screen is mapped
//    at its normal size (`NormalGeometry`) instead, and asks for its state at its first expose: a window manager gives
//    a window back, on Restore, the size that it had before it was sized.
// 2. After the map, the program answers only its frame and its own growth: when the window manager first announces
//    the frame, whenever the frame changes, and when the program resizes the window after it is shown (the printer
//    dialog as it shows its options). The window is then moved into the room; a window that the program centred is
//    centred again, on its first frame and on each resize of the program's, where it was centred. It is never moved
//    in answer to its own move, nor to a size that its window manager gives it, for a window that refits itself as it
//    moves chases a window manager that moves it in answer. No window is ever made larger than the room.
// 3. While the window manager sizes the window (from the moment it is asked, through maximised or full screen, to the
//    frame that it gives back on Restore), the window is left to it: a move or a resize would take it out of that
//    state. `LeftToWindowManager()` is the one answer to "is the window manager sizing this window?".
//
// The states, what each holds, and every change between them. One pure function, `placement::Next`, gives the next
// state and what the placement does on each input; `Move` is the one way by which the state changes.
//
//                          Shown (from any state)
//                                    |
//                                    v
//          +-------------------- NotMapped <-- StateWanted (the window manager's word): wanted, mapped at
//          | Exposed,                |  Exposed, a sized         | its normal size again
//          | nothing wanted          |  state announced          | Exposed, a sized state wanted; StateWanted
//          v                         |  meanwhile                v or Shown sized where Qt's word is taken
//       Settled ---- StateWanted --- | ----------------------> Asked
//        |  |  ^ <-- WaitExpired --- | ----------------------- |
//        |  |  |                     v                         | StateAnnounced holding it; WaitExpired
//        |  |  +---- normal --- SizedByWindowManager <---------+ after half an answer (a sized state)
//        |  +------- sized -----------> ^
//        |      (StateAnnounced)
//
//   from                  on              to                    where
//   any                   Shown           NotMapped             Qt is not asked for a sized state as it maps
//   any                   Shown           Asked                 shown sized where Qt's word is taken: Qt asks
//   NotMapped             StateWanted     NotMapped             the state is wanted at the first expose
//   NotMapped             StateWanted     Asked                 where Qt's word is taken: Qt asks as it maps
//   NotMapped             Exposed         Settled               nothing wanted, or minimised meanwhile
//   NotMapped             Exposed         Asked                 a sized state wanted, which is asked for now
//   NotMapped             Exposed         SizedByWindowManager  a sized state announced before the first expose
//   Settled               StateWanted     Asked                 the program asks Qt for a sized state
//   Asked                 StateAnnounced  SizedByWindowManager  the states announced hold the state asked
//   Asked                 WaitExpired     Settled               no sized state announced
//   Asked                 WaitExpired     SizedByWindowManager  half an answer: a sized state announced
//   Settled               StateAnnounced  SizedByWindowManager  a sized state
//   SizedByWindowManager  StateAnnounced  Settled               no sized state
//
// What each state holds besides its name:
// - NotMapped: the sized state to ask for at the first expose (`wanted`), the window being mapped at its normal size
//   meanwhile; whether the program centred the window (`centred`: a dialog that placed itself, never one wanted sized);
//   what the next frame means (`next`).
// - Asked: the sized state asked for (`asked`), which the answer must hold; the bounded wait runs in Asked alone, from
//   the input that enters it. `next` tells what the first frame once settled will mean.
// - Settled: `centred`, `next`, and the size that the program last gave the window until the window system reports
//   it (`ownSize`).
// - SizedByWindowManager: `next`, as in Asked.
// `next` is one of: the first frame since the window was shown (answered, whatever it is); the first, on which a
// window that the program centred is centred again; a frame after the first (answered only where it changed); the
// frame given back after the window was left to its manager (not answered, for the manager is giving back the size).
//
// Frames and the window's own resizes change what a state holds, never the state: FrameAnnounced is answered (rule 2)
// in NotMapped with nothing wanted and in Settled, once the frame is steady, and never the frame given back; the
// window's own resize is answered in Settled once the window system reports the size given: a window that the
// program centred is centred again, any other is moved into the room where it leaves it. Beside the state, the
// placement keeps what the window manager last announced: the frame and the sized states. On X11 those are the
// window manager's `_NET_FRAME_EXTENTS` and `_NET_WM_STATE`, which one native event filter (x11_announcements.h)
// passes on as they change; elsewhere the frame is Qt's and the states are Qt's. StateWanted is the program's own
// request, through Qt, for a sized state of a window that is shown.
#pragma once

#include <QApplication>
#include <QBasicTimer>
#include <QDialog>
#include <QLoggingCategory>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <ostream>
#include <type_traits>
#include <variant>

namespace tarvo {

// What the placements do and hear, for a report of a window that leaves the screen: "tarvo.placement", off by default.
Q_DECLARE_LOGGING_CATEGORY(placementLog)

// The sized states that a window manager says a window is in.
struct AnnouncedStates {
  bool vertical = false, horizontal = false, fullScreen = false;  // Maximised in each direction; full screen.

  bool Sized() const { return vertical || horizontal || fullScreen; }
  // Whether each of the sized states in `states` is held.
  bool Hold(Qt::WindowStates states) const;
  bool operator==(const AnnouncedStates&) const = default;
};

namespace placement {

// What the next frame announced means.
enum class NextFrame {
  First,        // None has been announced since the window was shown: it is answered, whatever it is.
  CentreAgain,  // The same, and the window that the program centred is centred again on it.
  Later,        // One has been: only a change is answered.
  GivenBack,    // One was announced while the window was left to its manager: the next is the one given back.
};

// The states, each with what it holds.
struct NotMapped {
  Qt::WindowStates wanted;  // The sized state to ask for at the first expose; the window is mapped at its normal size.
  bool centred = false;     // The program centred the window: never one that is wanted sized.
  NextFrame next = NextFrame::First;
  bool operator==(const NotMapped&) const = default;
};
struct Asked {
  Qt::WindowStates asked;  // The answer must hold it; the bounded wait for the answer runs in Asked alone.
  NextFrame next = NextFrame::First;
  bool operator==(const Asked&) const = default;
};
struct Settled {
  bool centred = false;
  NextFrame next = NextFrame::Later;
  std::optional<QSize> ownSize;  // The size that the program last gave the window, until it is reported.
  bool operator==(const Settled&) const = default;
};
struct SizedByWindowManager {
  NextFrame next = NextFrame::Later;
  bool operator==(const SizedByWindowManager&) const = default;
};
// In the order of `Placement::State`.
using State = std::variant<NotMapped, Asked, Settled, SizedByWindowManager>;

// The inputs, each with what the placement knows as it comes.
struct Shown {
  Qt::WindowStates sized;  // The sized state that the window is shown in.
  bool announced = true;   // The window manager's word is heard (else Qt's is taken).
  bool centred = false;    // The program centres the window as it is shown.
};
struct Exposed {
  bool minimised = false;
  bool sizedAnnounced = false;  // The window manager announced a sized state meanwhile.
};
// The program's own request, through Qt, for a sized state of a window that is shown.
struct StateWanted {
  Qt::WindowStates sized;
  bool announced = true;
};
struct StateAnnounced {
  AnnouncedStates states;
};
struct WaitExpired {
  bool sizedAnnounced = false;
};
struct FrameAnnounced {
  bool changed = true;  // It is not the frame last announced.
};
// The frame announced has stayed as it was until the events in hand were done.
struct FrameSteady {};
// The window's size changed: by the program (`own`), or as its window system reports.
struct Resized {
  QSize size;
  bool own = true;
};
// The window system has done with the resizes in hand, and reports `size`.
struct SizeSteady {
  QSize size;
};
using Input = std::variant<Shown, Exposed, StateWanted, StateAnnounced, WaitExpired, FrameAnnounced, FrameSteady,
                           Resized, SizeSteady>;

// What the placement does as it takes a step.
enum class Action {
  None,
  MapAtNormalSize,   // Takes the sized state off the window, which Qt would ask for as it maps, and gives it its
                     // normal size.
  Ask,               // Fits the window into its own frame's room where it has one, and asks Qt for the state asked.
  AnswerFrameLater,  // Once the events in hand are done, FrameSteady where the frame is still the one announced.
  Centre,            // Centres the window over its parent, or the screen.
  Fit,               // Moves the window into the room where it leaves it.
  CheckSizeLater,    // Once the events in hand are done, SizeSteady.
};

struct Step {
  State next;
  Action action = Action::None;
  bool operator==(const Step&) const = default;
};

// The next state, and what to do, on `input` in `state`: the transitions above, and no others.
Step Next(const State& state, const Input& input);

const char* NameOf(const State& state);
const char* NameOf(const Input& input);
void PrintTo(const State& state, std::ostream* out);
void PrintTo(const Step& step, std::ostream* out);

}  // namespace placement

class Placement : public QObject {
  Q_OBJECT

 public:
  enum class State { NotMapped, Asked, Settled, SizedByWindowManager };

  // Who places the window as it is shown: its window manager, or the window itself (a dialog centres itself).
  enum class Placing { ByWindowManager, ByItself };

  // The window's placement, made on first use; it lives as long as the window.
  static Placement& Of(QWidget& window);
  // None where the window has never been shown.
  static Placement* Find(const QWidget& window);

  State state() const { return State(state_.index()); }
  // The state with what it holds.
  const placement::State& held() const { return state_; }
  // The frame that the window manager last announced, in device pixels; none until it has.
  const std::optional<QMargins>& AnnouncedFrame() const { return frame_; }
  // Whether the window is left to its window manager (rule 3), or to Qt where Qt's word is taken: the one answer to
  // "is the window manager sizing this window?".
  bool LeftToWindowManager() const { return state() == State::Asked || state() == State::SizedByWindowManager; }

  // Whether the window manager's announcements reach the placement through FrameAnnounced and StateAnnounced (on
  // X11, from the native event filter), and a window shown sized is mapped at its normal size and asks at its first
  // expose. Elsewhere Qt's word is taken. A test may feed the announcements itself.
  void SetAnnounced(bool announced) { announced_ = announced; }

  // The inputs. `ownShowing` is the window's own showing, which places a dialog.
  void Shown(Placing placing, const std::function<void()>& ownShowing);
  void Exposed();
  void FrameAnnounced(const QMargins& device);
  void StateAnnounced(const AnnouncedStates& states);
  // The end of the bounded wait for an answer to the state asked: a window manager that cannot give the state, or
  // declines to (metacity 3.46.1 maximises no modal dialog), never answers.
  void WaitExpired();
  // The program asks Qt for `states` of a window that is shown; only a sized state is an input.
  void StateWanted(Qt::WindowStates states);

  static constexpr int kAnswerMs = 5'000;

 private:
  explicit Placement(QWidget& window);

  // The one way by which the state changes.
  void Move(const placement::Input& input);
  void Do(placement::Action action);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void WatchTheNativeWindow();
  void AskFrameBeforeTheMap();
  void MapAtNormalSize();
  void Ask();
  void BoundLeastSize();
  void Fit(bool placed);
  void Centre();
  void PinPlace();
  void MoveContentsTo(const QPoint& place);

  QWidget& window_;
  placement::State state_;
  QBasicTimer wait_;  // Runs in Asked alone: the bounded wait for the answer.
  // What the window manager last announced.
  std::optional<QMargins> frame_;
  AnnouncedStates states_;
  // Whether the announcements are the window manager's own (SetAnnounced).
  bool announced_;
  QPointer<QWindow> watched_;
  QMetaObject::Connection qtStates_;
};

// The room of a window: the available screen less its frame. The frame is the one its window manager announced, else
// another window's, else on X11 an assumed one (kAssumedFrame), else Qt's. On X11 with no window manager there is
// none; where the window manager announces none, it is the one Qt finds around a mapped window, else the assumed one.
QRect RoomFor(const QWidget& window);

// Whether the contents could not shrink into the room.
bool OverflowsRoom(const QWidget& window);

// What the window's title bar needs to show its caption whole, at most the room's width.
int CaptionWidth(const QWidget& window);

// The window's showing, with the rules of its placement around it: the one way by which windows, dialogs and prompts
// are shown.
void ShowWithinRoom(QWidget& window, Placement::Placing placing, const std::function<void()>& ownShowing);

// What every window shown through `PlacedWithinRoom` is, so that the dialogs that Qt makes of its own (the printer's
// properties, the printer dialog's choice of a file) are known apart, and placed all the same.
class ShownWithinRoom {
 public:
  virtual ~ShownWithinRoom() = default;
};

// Has the application show each dialog that Qt makes of its own through `ShowWithinRoom`, as a dialog that places
// itself: bounded to the room and centred over its parent.
void PlaceQtsOwnDialogs(QApplication& application);

// A top-level window of Qt's kind `Base` that is shown within the room. A dialog places itself; others are placed by
// the window manager, unless `placing` says otherwise.
template <class Base, Placement::Placing placing = std::is_base_of_v<QDialog, Base>
                                                       ? Placement::Placing::ByItself
                                                       : Placement::Placing::ByWindowManager>
class PlacedWithinRoom : public Base, public ShownWithinRoom {
 public:
  using Base::Base;

 protected:
  void showEvent(QShowEvent* event) override {
    if (event->spontaneous()) return Base::showEvent(event);
    ShowWithinRoom(*this, placing, [this, event] { ShowItself(event); });
  }

  // What the window does as it is shown, before the room is seen to.
  virtual void ShowItself(QShowEvent* event) { Base::showEvent(event); }
};

}  // namespace tarvo
