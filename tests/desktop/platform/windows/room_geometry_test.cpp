#include "desktop/platform/windows/room_geometry.h"

#include <QApplication>

#include "support/engine/testing.h"

namespace tarvo {
namespace {

TEST(RoomGeometry, TheRoomIsTheScreenLessTheFrameAndAPixelAtAFractionalScale) {
  const QRect available(0, 0, 853, 480);  // 1280 x 720 at 1.5.
  EXPECT_EQ(RoomWithin(available, {3, 20, 3, 3}, 1.5), QRect(4, 21, 845, 455));
  EXPECT_EQ(RoomWithin(available, {3, 20, 3, 3}, 2), QRect(3, 20, 847, 457));
  EXPECT_EQ(LogicalFrame({4, 30, 4, 4}, 1.5), QMargins(3, 20, 3, 3));
  EXPECT_EQ(LogicalFrame({1, 19, 1, 1}, 1), QMargins(1, 19, 1, 1));
}

// Where no frame is announced, a dialog that takes the room's whole height stays on a screen of 720 device pixels at
// 1.5, whether its window manager draws the title above the place asked for or, as i3 does with its 18-pixel title,
// puts the frame's top there and the title below.
TEST(RoomGeometry, AFrameAssumedWhereNoneIsAnnouncedLeavesRoomForATitleAboveOrBelow) {
  constexpr double kScale = 1.5;
  constexpr int kScreenHeight = 720;
  const QRect available(0, 0, 853, 480);
  const QMargins assumed = LogicalFrame(kAssumedFrame, kScale);
  ASSERT_EQ(assumed, QMargins(4, 20, 4, 4));
  const QRect room = RoomWithin(available, RoomMarginsOfAssumedFrame(assumed), kScale);
  // 853 x 480 less 4, 20, 4 and 20 + 4, less a pixel on each side.
  EXPECT_EQ(room, QRect(5, 21, 843, 434));
  struct Case {
    int title;
    bool titleBelowThePlaceAsked;
  };
  for (const auto& [title, below] : {Case{30, false}, Case{18, false}, Case{18, true}, Case{30, true}}) {
    const double top = room.top() * kScale - (below ? 0 : title);
    const double bottom = room.top() * kScale + (below ? title : 0) + room.height() * kScale + kAssumedFrame.bottom();
    EXPECT_GE(top, 0) << title << (below ? " below" : " above");
    EXPECT_LE(bottom, kScreenHeight) << title << (below ? " below" : " above");
  }
  // With the title taken off above alone, under i3: 21 * 1.5 + 18 + 455 * 1.5 = 732, the foot 12 pixels off the screen.
  const QRect aboveOnly = RoomWithin(available, assumed, kScale);
  EXPECT_GT(aboveOnly.top() * kScale + 18 + aboveOnly.height() * kScale, kScreenHeight);
}

TEST(RoomGeometry, TheNormalSizeIsThreeQuartersOfTheRoomCentredAndNeverLargerThanIt) {
  const QRect room(10, 20, 800, 400);
  EXPECT_EQ(NormalGeometry(room, {}), QRect(110, 70, 600, 300));
  EXPECT_EQ(NormalGeometry(room, {700, 100}), QRect(60, 70, 700, 300));
  EXPECT_EQ(NormalGeometry(room, {1000, 500}), room);
}

TEST(RoomGeometry, AWindowIsMovedAsFarIntoTheRoomAsItGoes) {
  const QRect room(0, 20, 800, 580);
  struct Case {
    QRect window, moved;
  };
  const Case cases[] = {
      {{100, 100, 200, 100}, {100, 100, 200, 100}},  // Within: stays.
      {{-30, 0, 200, 100}, {0, 20, 200, 100}},       // Above and left.
      {{700, 550, 200, 100}, {600, 500, 200, 100}},  // Below and right.
      {{-30, 0, 900, 700}, {0, 20, 900, 700}},       // Larger: its top left corner in the room.
      {{50, 590, 900, 100}, {0, 500, 900, 100}},
  };
  for (const auto& [window, moved] : cases)
    EXPECT_EQ(MovedInto(window, room), moved) << window.x() << ',' << window.y();
}

TEST(RoomGeometry, APromptIsCentredOverItsParentsFrameWithinTheRoom) {
  const QRect room(0, 25, 1280, 690);
  const QMargins frame(5, 25, 5, 5);
  // A frame of 410 x 130 around 400 x 100, centred on 640, 360.
  EXPECT_EQ(CentredOver({0, 0, 1280, 720}, {400, 100}, frame, room), QRect(440, 320, 400, 100));
  // Over a parent at the right edge: as far right as the room allows.
  EXPECT_EQ(CentredOver({1000, 300, 280, 200}, {400, 100}, frame, room), QRect(880, 360, 400, 100));
}

// i3 4.22 maps a window with the top left corner of its frame where the program asked for the contents, and then
// frames it with 2, 18, 2 and 2 device pixels. At 1280 x 720 x 1.5, the splash (330 x 344) was asked for at 262, 76
// with the frame taken around that place, and its frame stood 22 device pixels below the centre of the screen.
TEST(RoomGeometry, AWindowManagerThatPutsTheFrameWhereTheContentsWereAskedHasItCentred) {
  constexpr double kScale = 1.5;
  const QRect screen(0, 0, 853, 480);
  const QSize splash(330, 344);
  const QMargins assumed = LogicalFrame(kAssumedFrame, kScale);
  const QRect room = RoomWithin(screen, RoomMarginsOfAssumedFrame(assumed), kScale);
  const auto frameCentreOff = [&](const QMargins& real, const QMargins& around) {
    const QRect asked = CentredOver(screen, splash, FrameAroundThePlaceAsked(real, Framing::Unannounced, false), room);
    EXPECT_EQ(asked.size(), splash);
    const QRect frame(asked.topLeft(), splash.grownBy(around));  // Where i3 puts it.
    return (frame.center() - screen.center()) * kScale;
  };
  const QMargins i3 = LogicalFrame({2, 18, 2, 2}, kScale);
  // With the frame found once a window is mapped, at the centre; with the assumed one, which is taller, a little above.
  const QPoint found = frameCentreOff(i3, i3), guessed = frameCentreOff(assumed, i3);
  EXPECT_LE(std::abs(found.x()) + std::abs(found.y()), 2) << found.x() << ',' << found.y();
  EXPECT_LE(std::abs(guessed.y()), (kAssumedFrame.top() + kAssumedFrame.bottom() - 20) / 2 + 1) << guessed.y();
  EXPECT_LE(guessed.y(), 0);

  // A window manager that puts the contents where asked, and a window once mapped, have the frame around the place.
  EXPECT_EQ(FrameAroundThePlaceAsked(i3, Framing::Announced, false), i3);
  EXPECT_EQ(FrameAroundThePlaceAsked(i3, Framing::Unannounced, true), i3);
  EXPECT_EQ(FrameAroundThePlaceAsked(i3, Framing::Unannounced, false), QMargins(0, 0, 2, 13));
}

TEST(RoomGeometry, ACaptionIsAsWideAsItsTitleAndButtonsButNoWiderThanTheRoom) {
  const QFont font = QApplication::font();
  const int shortWidth = CaptionWidth("Open", font, 10'000);
  const int longWidth = CaptionWidth(QString("Open").repeated(10), font, 10'000);
  EXPECT_GT(shortWidth, 120);
  EXPECT_GT(longWidth, shortWidth + QFontMetrics(font).horizontalAdvance(QString("Open").repeated(9)));
  EXPECT_EQ(CaptionWidth(QString("Open").repeated(500), font, 800), 800);
}

}  // namespace
}  // namespace tarvo
