#include "desktop/platform/windows/window_placement.h"

#include <QScreen>

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/room_geometry.h"
#include "desktop/platform/windows/window.h"
#include "desktop/platform/windows/x11_announcements.h"
#include "support/desktop/user.h"

namespace tarvo {
namespace {

using State = Placement::State;

constexpr AnnouncedStates kMaximised{.vertical = true, .horizontal = true};

// The transitions, as the pure function gives them.
namespace steps {

using namespace placement;
constexpr Qt::WindowStates kMaximisedState = Qt::WindowMaximized;

struct Case {
  const char* what;
  placement::State from;
  Input on;
  Step expected;
};

void PrintTo(const Case& step, std::ostream* out) { *out << step.what; }

const Case kCases[] = {
    {"a window shown normal is centred again on its first frame where the program centres it",
     Settled{},
     Shown{.centred = true},
     {NotMapped{.centred = true, .next = NextFrame::CentreAgain}}},
    {"a window shown maximised is mapped at its normal size",
     SizedByWindowManager{},
     Shown{.sized = kMaximisedState},
     {NotMapped{.wanted = kMaximisedState}, Action::MapAtNormalSize}},
    {"where Qt's word is taken, Qt asks as it maps",
     Settled{},
     Shown{.sized = kMaximisedState, .announced = false},
     {Asked{kMaximisedState}}},
    {"a sized state wanted before the map is asked for at the first expose, and not centred",
     NotMapped{.centred = true, .next = NextFrame::CentreAgain},
     StateWanted{kMaximisedState},
     {NotMapped{.wanted = kMaximisedState}, Action::MapAtNormalSize}},
    {"before the map, where Qt's word is taken, Qt asks",
     NotMapped{},
     StateWanted{kMaximisedState, false},
     {Asked{kMaximisedState}}},
    {"the first expose asks for the state wanted",
     NotMapped{.wanted = kMaximisedState, .next = NextFrame::Later},
     Exposed{},
     {Asked{kMaximisedState, NextFrame::Later}, Action::Ask}},
    {"a window minimised meanwhile asks for nothing",
     NotMapped{.wanted = kMaximisedState},
     Exposed{.minimised = true},
     {Settled{.next = NextFrame::First}}},
    {"a sized state announced before the first expose is the window manager's",
     NotMapped{},
     Exposed{.sizedAnnounced = true},
     {SizedByWindowManager{NextFrame::First}}},
    {"nothing wanted settles, still to be centred",
     NotMapped{.centred = true, .next = NextFrame::CentreAgain},
     Exposed{},
     {Settled{.centred = true, .next = NextFrame::CentreAgain}}},
    {"a later expose changes nothing", Settled{}, Exposed{}, {Settled{}}},
    {"a request once shown is asked",
     Settled{.centred = true},
     StateWanted{kMaximisedState},
     {Asked{kMaximisedState, NextFrame::Later}}},
    {"a request while asked changes nothing",
     Asked{kMaximisedState},
     StateWanted{Qt::WindowFullScreen},
     {Asked{kMaximisedState}}},
    {"half an answer does not end the wait",
     Asked{kMaximisedState},
     StateAnnounced{{.vertical = true}},
     {Asked{kMaximisedState}}},
    {"the answer that holds the state",
     Asked{kMaximisedState, NextFrame::GivenBack},
     StateAnnounced{{.vertical = true, .horizontal = true}},
     {SizedByWindowManager{NextFrame::GivenBack}}},
    {"no answer", Asked{kMaximisedState}, WaitExpired{}, {Settled{.next = NextFrame::First}}},
    {"half an answer, then no more",
     Asked{kMaximisedState},
     WaitExpired{.sizedAnnounced = true},
     {SizedByWindowManager{NextFrame::First}}},
    {"the window manager sizes a settled window",
     Settled{.centred = true},
     StateAnnounced{{.fullScreen = true}},
     {SizedByWindowManager{}}},
    {"and gives it back",
     SizedByWindowManager{NextFrame::GivenBack},
     StateAnnounced{},
     {Settled{.next = NextFrame::GivenBack}}},
    {"a wait that ends outside Asked changes nothing", Settled{}, WaitExpired{}, {Settled{}}},
    {"a new frame is answered once it is steady", Settled{}, FrameAnnounced{}, {Settled{}, Action::AnswerFrameLater}},
    {"the same frame again is not", Settled{}, FrameAnnounced{.changed = false}, {Settled{}}},
    {"the first frame since shown is, whatever it is",
     Settled{.next = NextFrame::First},
     FrameAnnounced{.changed = false},
     {Settled{}, Action::AnswerFrameLater}},
    {"the frame given back is not", Settled{.next = NextFrame::GivenBack}, FrameAnnounced{}, {Settled{}}},
    {"a frame while the window manager sizes it is the one it gives back",
     SizedByWindowManager{},
     FrameAnnounced{},
     {SizedByWindowManager{NextFrame::GivenBack}}},
    {"and while asked",
     Asked{kMaximisedState},
     FrameAnnounced{.changed = false},
     {Asked{kMaximisedState, NextFrame::GivenBack}}},
    {"a frame before the expose of a window wanted sized is only noted",
     NotMapped{.wanted = kMaximisedState},
     FrameAnnounced{},
     {NotMapped{.wanted = kMaximisedState, .next = NextFrame::Later}}},
    {"the first frame of a window that the program centred",
     NotMapped{.centred = true, .next = NextFrame::CentreAgain},
     FrameAnnounced{},
     {NotMapped{.centred = true, .next = NextFrame::CentreAgain}, Action::AnswerFrameLater}},
    {"centres it again once steady",
     NotMapped{.centred = true, .next = NextFrame::CentreAgain},
     FrameSteady{},
     {NotMapped{.centred = true, .next = NextFrame::Later}, Action::Centre}},
    {"a steady frame of any other moves it into the room",
     Settled{.centred = true},
     FrameSteady{},
     {Settled{.centred = true}, Action::Fit}},
    {"a steady frame while the window manager sizes it changes nothing",
     SizedByWindowManager{},
     FrameSteady{},
     {SizedByWindowManager{}}},
    {"the program's own resize is answered once reported",
     Settled{},
     Resized{{300, 500}},
     {Settled{.ownSize = QSize(300, 500)}, Action::CheckSizeLater}},
    {"a size reported meanwhile is looked at again",
     Settled{.ownSize = QSize(300, 500)},
     Resized{{300, 200}, false},
     {Settled{.ownSize = QSize(300, 500)}, Action::CheckSizeLater}},
    {"a size that the window manager gives is not answered", Settled{}, Resized{{300, 200}, false}, {Settled{}}},
    {"an earlier size reported waits for the one given",
     Settled{.ownSize = QSize(300, 500)},
     SizeSteady{{300, 200}},
     {Settled{.ownSize = QSize(300, 500)}}},
    {"a window that the program grows is moved into the room",
     Settled{.ownSize = QSize(300, 500)},
     SizeSteady{{300, 500}},
     {Settled{}, Action::Fit}},
    {"a window that the program centred and grows is centred again",
     Settled{.centred = true, .ownSize = QSize(3, 5)},
     SizeSteady{{3, 5}},
     {Settled{.centred = true}, Action::Centre}},
    {"an own resize while the window manager sizes the window is its own",
     SizedByWindowManager{},
     Resized{{3, 5}},
     {SizedByWindowManager{}}},
};

class PlacementStep : public testing::TestWithParam<Case> {};

TEST_P(PlacementStep, IsTheTransitionAndActionOfItsState) {
  EXPECT_EQ(Next(GetParam().from, GetParam().on), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Transitions, PlacementStep, testing::ValuesIn(kCases));

}  // namespace steps

// A window whose window manager's announcements the test makes, as the native event filter makes them on X11.
class PlacementTest : public testing::Test {
 protected:
  PlacementTest() { placement.SetAnnounced(true); }

  void Show() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  QRect Room() const { return window.screen()->availableGeometry(); }

  // A dialog over the window, framed, with more of itself to show, as the printer dialog has its options.
  struct Growing {
    QDialog& dialog;
    QWidget& more;
  };
  Growing ShowDialogThatGrows(const QSize& more) {
    auto& dialog = *new PlacedWithinRoom<QDialog>(&window);
    Placement::Of(dialog).SetAnnounced(true);
    auto* shown = new QWidget;
    shown->setMinimumSize(more);
    shown->hide();
    dialog.setLayout(Stack({new QLabel("Printer"), shown}));
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Placement::Of(dialog).FrameAnnounced({});
    User::Settle();
    return {dialog, *shown};
  }

  Window window{"frmTest"};
  Placement& placement = Placement::Of(window);
};

TEST_F(PlacementTest, IsFoundByTypeAndIsOneForEachWindow) {
  EXPECT_EQ(Placement::Find(window), &placement);
  EXPECT_EQ(&Placement::Of(window), &placement);
  Window other("frmOther");
  EXPECT_EQ(Placement::Find(other), nullptr);
}

TEST_F(PlacementTest, IsSettledOnceExposedAndIsLeftToTheWindowManagerWhileItSizesTheWindow) {
  window.resize(300, 200);
  EXPECT_EQ(placement.state(), State::NotMapped);
  Show();
  EXPECT_EQ(placement.state(), State::Settled);
  placement.StateAnnounced({.vertical = true});
  EXPECT_EQ(placement.state(), State::SizedByWindowManager);
  EXPECT_TRUE(placement.LeftToWindowManager());
  placement.StateAnnounced({});
  EXPECT_EQ(placement.state(), State::Settled);
}

// Shown maximised: mapped at its normal size, asked at its first expose, and sized once the window manager says that
// it holds the state; a half answer does not end the wait.
TEST_F(PlacementTest, AWindowShownMaximisedIsMappedAtItsNormalSizeAndAsksOnceExposed) {
  window.setWindowState(Qt::WindowMaximized);
  window.show();
  EXPECT_EQ(window.geometry(), NormalGeometry(RoomFor(window), {}));
  EXPECT_EQ(placement.state(), State::NotMapped);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(placement.state(), State::Asked);
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
  placement.StateAnnounced({.vertical = true});
  EXPECT_EQ(placement.state(), State::Asked);
  placement.StateAnnounced(kMaximised);
  EXPECT_EQ(placement.state(), State::SizedByWindowManager);
}

TEST_F(PlacementTest, AWindowManagerThatNeverAnswersLeavesTheWindowSettledWhenTheWaitEnds) {
  window.setWindowState(Qt::WindowMaximized);
  Show();
  ASSERT_EQ(placement.state(), State::Asked);
  placement.WaitExpired();
  EXPECT_EQ(placement.state(), State::Settled);
}

// The program's own resizes of a window, as against those of its window system.
class OwnResizes : public QObject {
 public:
  explicit OwnResizes(QWidget& window) { window.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize && !event->spontaneous()) ++count;
    return false;
  }
};

// At its first expose a window to be maximised is fitted to the room that its own frame leaves, before it asks; where
// no frame has been announced, the size that it was given meanwhile is the window manager's (i3 tiles it).
TEST_F(PlacementTest, AWindowIsFittedAtItsFirstExposeOnlyOnceItsFrameIsKnown) {
  for (const bool framed : {false, true}) {
    Window shown("frmShown");
    Placement& placed = Placement::Of(shown);
    placed.SetAnnounced(true);
    shown.setWindowState(Qt::WindowMaximized);
    shown.show();
    shown.setGeometry(Room().adjusted(0, 0, 0, 40));  // Taller than the screen.
    if (framed) placed.FrameAnnounced({});
    const OwnResizes resizes(shown);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    EXPECT_EQ(placed.state(), State::Asked);
    EXPECT_EQ(resizes.count > 0, framed) << framed;
  }
}

// After half an answer, the wait's end leaves the window to the window manager that announced a sized state.
TEST_F(PlacementTest, AWindowManagerThatAnsweredHalfKeepsTheWindowWhenTheWaitEnds) {
  window.setWindowState(Qt::WindowMaximized);
  Show();
  placement.StateAnnounced({.vertical = true});
  ASSERT_EQ(placement.state(), State::Asked);
  placement.WaitExpired();
  EXPECT_EQ(placement.state(), State::SizedByWindowManager);
}

// A sized state announced before the first expose is the window manager's: the window is left to it once exposed.
TEST_F(PlacementTest, AStateAnnouncedBeforeTheFirstExposeLeavesTheWindowToTheWindowManager) {
  window.resize(300, 200);
  window.show();
  ASSERT_EQ(placement.state(), State::NotMapped);
  placement.StateAnnounced(kMaximised);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(placement.state(), State::SizedByWindowManager);
}

// The program's own request to maximise a window that is shown leaves the window to its manager at once, before any
// answer: a frame announced meanwhile is not answered by a fit, which would take the window out of that state.
TEST_F(PlacementTest, AWindowThatTheProgramMaximisesIsLeftToTheWindowManagerFromTheRequestOn) {
  window.setGeometry(Room().adjusted(0, 0, 0, -Room().height() / 2));
  Show();
  ASSERT_EQ(placement.state(), State::Settled);
  window.setWindowState(Qt::WindowMaximized);
  EXPECT_EQ(placement.state(), State::Asked);
  EXPECT_TRUE(placement.LeftToWindowManager());
  placement.StateAnnounced(kMaximised);
  EXPECT_EQ(placement.state(), State::SizedByWindowManager);
}

// Where Qt's word is taken, Qt asks for the state as it maps the window.
TEST(PlacementWithQtsWord, AWindowShownMaximisedIsAskedAndLeftToTheWindowManagerOnceQtSaysSo) {
  Window window("frmTest");
  Placement& placement = Placement::Of(window);
  placement.SetAnnounced(false);
  window.showMaximized();
  EXPECT_EQ(placement.state(), State::Asked);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return placement.state() == State::SizedByWindowManager; }));
  window.showNormal();
  EXPECT_TRUE(QTest::qWaitFor([&] { return placement.state() == State::Settled; }));
}

// Rule 2: a new frame is answered by a move into the room, once; the frame that the window manager gives back after
// sizing the window is not.
TEST_F(PlacementTest, OnlyANewFrameIsAnsweredAndNotTheOneGivenBackOnRestore) {
  window.setGeometry(Room().right() - 150, Room().bottom() - 100, 300, 200);
  Show();
  const QMargins frame(4, 30, 4, 4);
  const QRect room = RoomWithin(Room(), LogicalFrame(frame, window.devicePixelRatioF()), window.devicePixelRatioF());
  placement.FrameAnnounced(frame);
  User::Settle();
  EXPECT_TRUE(room.contains(window.geometry())) << window.x() << ',' << window.y();

  const QPoint settled = window.pos();
  window.move(Room().right() - 150, settled.y());  // As the user may; no frame changes.
  User::Settle();
  EXPECT_NE(window.pos(), settled) << "no fit answers the window's own move";

  placement.StateAnnounced(kMaximised);
  placement.FrameAnnounced({0, 30, 0, 0});
  placement.StateAnnounced({});
  placement.FrameAnnounced(frame);  // As the window manager gives it back.
  User::Settle();
  EXPECT_EQ(window.x(), Room().right() - 150);
  placement.FrameAnnounced({2, 24, 2, 2});  // A frame of its own again.
  User::Settle();
  EXPECT_LE(window.geometry().right(), Room().right());
}

TEST_F(PlacementTest, APromptThatPlacesItselfIsCentredAgainOnItsFirstFrame) {
  QDialog& dialog = *new PlacedWithinRoom<QDialog>(&window);
  Placement::Of(dialog).SetAnnounced(true);
  dialog.resize(200, 100);
  window.setGeometry(Room().adjusted(50, 50, -50, -50));
  Show();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.frameGeometry().center(), window.frameGeometry().center());
  dialog.move(0, 0);  // Where a window manager that ignored the place would have put it.
  Placement::Of(dialog).FrameAnnounced({});
  User::Settle();
  EXPECT_EQ(dialog.frameGeometry().center(), window.frameGeometry().center());
}

// A dialog that shows more of itself once it is shown, as the printer dialog does with its options, is fitted into the
// room again; it was left to grow off the foot of the screen.
TEST_F(PlacementTest, ADialogThatGrowsAfterItIsShownIsFittedAgain) {
  window.setGeometry(Room().adjusted(50, 50, -50, -50));
  Show();
  auto [dialog, more] = ShowDialogThatGrows({0, Room().height() * 2 / 3});
  const QRect room = RoomFor(dialog);
  dialog.move(dialog.x(), room.bottom() - dialog.height());  // As low as it may stand.
  User::Settle();
  more.show();
  User::Settle();
  ASSERT_GT(dialog.height(), room.height() * 2 / 3) << "it grew";
  EXPECT_TRUE(room.contains(dialog.geometry())) << dialog.y() << '+' << dialog.height() << " within " << room.height();
}

// A dialog that the program centred, and then grows, is centred again where it was centred; it was left to grow right
// and down from its old corner.
TEST_F(PlacementTest, ADialogThatTheProgramCentredAndGrowsIsCentredAgain) {
  window.setGeometry(Room().adjusted(100, 100, -100, -100));
  Show();
  auto [dialog, more] = ShowDialogThatGrows(Room().size() / 3);
  ASSERT_EQ(dialog.frameGeometry().center(), window.frameGeometry().center());
  const QSize collapsed = dialog.size();
  more.show();
  User::Settle();
  ASSERT_GT(dialog.height(), collapsed.height() + Room().height() / 4) << "it grew";
  EXPECT_LE((dialog.frameGeometry().center() - window.frameGeometry().center()).manhattanLength(), 1)
      << dialog.x() << ',' << dialog.y() << ' ' << dialog.width() << 'x' << dialog.height();
}

// A dialog wanted maximised is asked for that state at its first expose, even where its own showing moves it, which
// takes the state off it and puts it back while it is being shown (Qt's dialog centres itself over its parent so).
TEST_F(PlacementTest, ADialogWantedMaximisedThatMovesAsItIsShownIsAskedAtItsFirstExpose) {
  window.setGeometry(Room().adjusted(100, 100, -100, -100));
  Show();
  auto& dialog = *new PlacedWithinRoom<QDialog>(&window);
  Placement& placed = Placement::Of(dialog);
  placed.SetAnnounced(true);
  dialog.resize(400, 300);
  dialog.setWindowState(Qt::WindowMaximized);
  dialog.show();
  EXPECT_EQ(placed.state(), State::NotMapped);
  EXPECT_EQ(dialog.geometry(), NormalGeometry(RoomFor(dialog), {})) << "mapped at its normal size";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(placed.state(), State::Asked);
  EXPECT_TRUE(dialog.windowState() & Qt::WindowMaximized) << "the state is asked for";
}

QStringList logged;

void Keep(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (QString(context.category) == "tarvo.placement") logged << message;
}

// Off unless asked for; then each change of state is told with the window's name.
TEST(PlacementLog, IsOffByDefaultAndTellsEachChangeOfStateOnceTurnedOn) {
  EXPECT_FALSE(placementLog().isDebugEnabled());
  logged.clear();
  const QtMessageHandler before = qInstallMessageHandler(Keep);
  QLoggingCategory::setFilterRules("tarvo.*=true");
  {
    Window window("frmLogged");
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QLoggingCategory::setFilterRules({});
  qInstallMessageHandler(before);
  EXPECT_TRUE(logged.contains("frmLogged NotMapped to Settled on Exposed")) << logged.join('\n').toStdString();
}

// A dialog that Qt makes of its own, as the printer dialog makes its properties, is placed as the program's are:
// bounded to the room and centred over its parent.
TEST_F(PlacementTest, ADialogOfQtsOwnIsPlacedAsTheProgramsAre) {
  window.setGeometry(Room().adjusted(50, 50, -50, -50));
  Show();
  QDialog& dialog = *new QDialog(&window);
  dialog.setMinimumSize(300, Room().height() + 100);  // Taller than the screen, as the properties are at 1.5.
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_TRUE(Placement::Find(dialog));
  EXPECT_TRUE(RoomFor(dialog).contains(dialog.geometry()))
      << dialog.y() << '+' << dialog.height() << " within " << RoomFor(dialog).height();
  EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - window.frameGeometry().center().x()), 1);
}

// Qt centres a dialog of its own that has not been moved as it handles its own showing, by its own reckoning of the
// frames; the room's rules come after that, or the dialog stands where Qt put it. Here the parent's frame has a tall
// title that Qt does not count, so that Qt would put a dialog as high as the room above it.
TEST_F(PlacementTest, ADialogOfQtsOwnStandsWhereTheRoomsRulesPutItAndNotWhereQtCentredIt) {
  constexpr QMargins kTallTitle(0, 60, 0, 0);
  window.setGeometry(Room().adjusted(50, 50, -50, -50));
  Show();
  placement.FrameAnnounced(kTallTitle);
  User::Settle();
  QDialog& dialog = *new QDialog(&window);
  dialog.resize(300, RoomFor(window).height());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.geometry().top(), Room().top() + kTallTitle.top()) << "within the room, below the title";
  EXPECT_LE(std::abs(dialog.geometry().center().x() - window.geometry().center().x()), 1);
}

// What the window manager says that it supports tells how it frames windows.
TEST(X11Announcements, TellWhetherAWindowManagerRunsAndAnnouncesFrames) {
  constexpr xcb_atom_t kFrameExtents = 300;
  EXPECT_EQ(FramingOf(false, {}, kFrameExtents), Framing::None);
  EXPECT_EQ(FramingOf(false, {kFrameExtents}, kFrameExtents), Framing::None) << "what one that has ended left";
  EXPECT_EQ(FramingOf(true, {10, 11}, kFrameExtents), Framing::Unannounced);
  EXPECT_EQ(FramingOf(true, {10, kFrameExtents, 11}, kFrameExtents), Framing::Announced);
}

// As Qt 6.4.2 sets them at 1.5 for a window that asked for no step: its place, size, least size, a step of 2 x 2 and
// its base size given, and static gravity.
TEST(X11Announcements, TakeOutOfTheSizeHintsAStepThatTheWindowNeverAskedFor) {
  constexpr uint32_t kPlace = 1, kSize = 2, kLeast = 16, kStep = 64, kBase = 256, kGravity = 512, kStatic = 10;
  const std::vector<uint32_t> hints = {kPlace | kSize | kLeast | kStep | kBase | kGravity,
                                       167,
                                       113,
                                       948,
                                       489,
                                       191,
                                       177,
                                       0,
                                       0,
                                       2,
                                       2,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       kStatic};
  std::vector<uint32_t> without = hints;
  without[0] &= ~kStep;
  without[9] = without[10] = 0;
  EXPECT_EQ(HintsWithoutResizeStep(hints), without);
  EXPECT_EQ(HintsWithoutResizeStep(without), std::nullopt) << "nothing more to take out";
  EXPECT_EQ(HintsWithoutResizeStep({kStep, 0, 0}), std::nullopt) << "too short to hold a step";
}

TEST(X11Announcements, AreReadAsFramesAndSizedStates) {
  EXPECT_EQ(FrameOfExtents({1, 2, 20, 3}), QMargins(1, 20, 2, 3));  // Left, right, top, bottom.
  EXPECT_EQ(FrameOfExtents({}), std::nullopt);
  const SizedStateAtoms atoms{.vertical = 10, .horizontal = 11, .fullScreen = 12};
  EXPECT_EQ(StatesOfAtoms({7, 11, 10}, atoms), kMaximised);
  EXPECT_EQ(StatesOfAtoms({12}, atoms), AnnouncedStates{.fullScreen = true});
  EXPECT_FALSE(StatesOfAtoms({7}, atoms).Sized());
  EXPECT_FALSE(AnnouncedStates{.vertical = true}.Hold(Qt::WindowMaximized));
  EXPECT_TRUE(kMaximised.Hold(Qt::WindowMaximized));
  EXPECT_FALSE(kMaximised.Hold(Qt::WindowFullScreen));
}

}  // namespace
}  // namespace tarvo
