// Where a top-level window stands and how large it is: one `Placement` for each window, which holds what the program
// and the window manager have said of it, and the three rules that keep the window within the screen's room.
//
// 1. Before the map, the program places. The window is bounded to the room; a dialog that places itself is centred
//    over its parent (or the screen) within the room. A window that is to be shown maximised or full screen is mapped
//    at its normal size (`NormalGeometry`) instead, and asks for its state at its first expose: a window manager gives
//    a window back, on Restore, the size that it had before it was sized.
// 2. After the map, the program answers only its frame and its own growth: when the window manager first announces
//    the frame, whenever the frame changes, and when the window grows out of the room after it is shown (the printer
//    dialog as it shows its options). The window is then moved into the room (a dialog that placed itself is centred
//    again, the first time), and never in answer to its own move, nor to a size that its window manager gives it, for
//    a window that refits itself as it moves chases a window manager that moves it in answer. No window is ever made
//    larger than the room.
// 3. While the window manager sizes the window (from the moment it is asked, through maximised or full screen, to the
//    frame that it gives back on Restore), the window is left to it: a move or a resize would take it out of that
//    state. `LeftToWindowManager()` is the one answer to "is the window manager sizing this window?".
//
// The states and every transition between them; `Move` takes no other.
//
//                          Shown (from any state)
//                                    |
//                                    v
//          +-------------------- NotMapped ---------------------+
//          | Exposed,                |  Exposed, a sized         | Exposed, a sized state wanted;
//          | nothing wanted          |  state announced          | StateWanted; Shown sized where
//          v                         |  meanwhile                v Qt's word is taken
//       Settled ---- StateWanted --- | ----------------------> Asked
//        |  |  ^ <-- WaitExpired --- | ----------------------- |
//        |  |  |                     v                         | StateAnnounced holding it; WaitExpired
//        |  |  +---- normal --- SizedByWindowManager <---------+ after half an answer (a sized state)
//        |  +------- sized -----------> ^
//        |      (StateAnnounced)
//
//   from                  on              to                    where
//   any                   Shown           NotMapped
//   NotMapped             Shown           Asked                 shown sized where Qt's word is taken: Qt asks
//   NotMapped             Exposed         Settled               nothing wanted, or minimised meanwhile
//   NotMapped             Exposed         Asked                 a sized state wanted, which is asked for now
//   NotMapped             Exposed         SizedByWindowManager  a sized state announced before the first expose
//   NotMapped, Settled    StateWanted     Asked                 the program asks Qt for a sized state
//   Asked                 StateAnnounced  SizedByWindowManager  the states announced hold the state asked
//   Asked                 WaitExpired     Settled               no sized state announced
//   Asked                 WaitExpired     SizedByWindowManager  half an answer: a sized state announced
//   Settled               StateAnnounced  SizedByWindowManager  a sized state
//   SizedByWindowManager  StateAnnounced  Settled               no sized state
//
// What each state holds besides its name: NotMapped, the sized state to ask for at the first expose (`wanted_`), the
// window being mapped at its normal size meanwhile; Asked, the sized state asked for (`asked_`), which the answer
// must hold, and the bounded wait, which runs in Asked alone; NotMapped and Settled, whether a dialog that placed
// itself is centred again on its first frame (`centreAgain_`). Beside the state, the placement keeps what the window
// manager last announced: the frame, the sized states, and whether the frame was announced while the window was left
// to its manager (the next frame is then the one given back).
//
// FrameAnnounced is kept in every state, and answered (rule 2) only in NotMapped with nothing wanted and in Settled,
// and not the first time after SizedByWindowManager; the window's own growth is answered in Settled. Neither changes
// the state. On X11 the frame and the states are the window manager's `_NET_FRAME_EXTENTS` and `_NET_WM_STATE`, which
// one native event filter (x11_announcements.h) passes on as they change; elsewhere the frame is Qt's and the states
// are Qt's. StateWanted is the program's own request, through Qt, for a sized state of a window that is shown.
#pragma once

#include <QApplication>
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
#include <type_traits>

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

class Placement : public QObject {
  Q_OBJECT

 public:
  enum class State { NotMapped, Asked, Settled, SizedByWindowManager };
  enum class Input { Shown, Exposed, StateWanted, StateAnnounced, WaitExpired };

  // Who places the window as it is shown: its window manager, or the window itself (a dialog centres itself).
  enum class Placing { ByWindowManager, ByItself };

  // The window's placement, made on first use; it lives as long as the window.
  static Placement& Of(QWidget& window);
  // None where the window has never been shown.
  static Placement* Find(const QWidget& window);

  State state() const { return state_; }
  // The frame that the window manager last announced, in device pixels; none until it has.
  const std::optional<QMargins>& AnnouncedFrame() const { return frame_; }
  // Whether the window is left to its window manager (rule 3), or to Qt where Qt's word is taken: the one answer to
  // "is the window manager sizing this window?".
  bool LeftToWindowManager() const { return state_ == State::Asked || state_ == State::SizedByWindowManager; }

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

  // The one way by which the state changes: only along the diagram above.
  static bool Allows(State from, Input on, State to);
  void Move(Input on, State to);
  void Ask(Input on, Qt::WindowStates sized);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void WatchTheNativeWindow();
  void MapAtNormalSize(Qt::WindowStates wanted);
  void AnswerFrame();
  void AnswerOwnResize();
  void FitOwnSize();
  void BoundLeastSize();
  void Fit(bool placed);
  void Centre();
  void MoveContentsTo(const QPoint& place);

  QWidget& window_;
  State state_ = State::NotMapped;
  // What the states hold, as the diagram says.
  Qt::WindowStates wanted_;   // NotMapped: the sized state to ask for at the first expose.
  Qt::WindowStates asked_;    // Asked: the sized state asked for, which the window manager's answer must hold.
  QTimer wait_;               // Asked: the bounded wait for that answer.
  bool centreAgain_ = false;  // NotMapped, Settled: a dialog that placed itself is centred again on its first frame.
  std::optional<QSize> ownSize_;  // Settled: the size that the program last gave the window, until it is fitted.
  // What the window manager last announced.
  std::optional<QMargins> frame_;
  AnnouncedStates states_;
  bool framedSinceShown_ = false;
  bool framedSized_ = false;  // The last frame came while the window was left to its manager: the next is given back.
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
