/*
 * Drives a Picture with simulated clicks and checks the result as pixels, on the screen and in a
 * saved bitmap. The fixture shows the widget with a scale set, and the scenes and overlays draw in
 * the units of that scale.
 */
#include "desktop/platform/pictures/picture.h"

#include <QTemporaryDir>

#include "support/desktop/picture_user.h"

namespace tarvo {
namespace {

constexpr Rgb kRed = 0xFF0000;

class PictureTest : public testing::Test {
 protected:
  PictureTest() {
    picture.resize(200, 100);
    // 20 units over 200 pixels and 10 over 100, with y falling downwards: a click at pixel (150,
    // 20) is x = -10 + 15 = 5 and y = 50 - 2 = 48.
    picture.SetScale({-10, 50}, {10, 40});
    picture.show();
    User::Settle();
  }

  Picture picture{"Picture1"};
};

TEST_F(PictureTest, TheLeftButtonArrivesInUserUnitsAndOnlyRepaintsTheOverlay) {
  int scenes = 0;
  QList<QPointF> presses;
  picture.SetScene([&](PicturePainter&) { ++scenes; });
  picture.SetOverlay([&](PicturePainter& painter) {
    for (const QPointF point : presses) painter.Circle(point, 4, kRed, kRed);
  });
  QObject::connect(&picture, &Picture::Pressed, [&](QPointF point) { presses << point; });
  User::Settle();
  QTest::mouseClick(&picture, Qt::RightButton, {}, {10, 10});
  QTest::mouseClick(&picture, Qt::LeftButton, {}, {150, 20});
  EXPECT_EQ(presses, QList{QPointF(5, 48)});
  EXPECT_EQ(PictureUser::ColorAt({5, 48}), kRed);
  EXPECT_EQ(scenes, 1);
}

TEST_F(PictureTest, ALineToAStrayCoordinateIsDrawnAsFarAsItShows) {
  picture.SetScene([](PicturePainter& painter) { painter.Line({3e38, 45}, {0, 45}, {kRed, 2, Qt::DotLine}); });
  // The visible part runs from x = 0 to the right edge at 10, which is 100 of the 200 columns; x =
  // -5 lies beyond the line's end and stays white.
  EXPECT_NEAR(PictureUser::PixelsOf(kRed), 130, 70);  // Dots along half the width.
  EXPECT_EQ(PictureUser::ColorAt({-5, 45}), kWhite);
}

TEST_F(PictureTest, SavesTheSceneAsABitmapUnderTheNameGiven) {
  const QTemporaryDir folder;
  picture.SetScene([](PicturePainter& painter) { painter.Box({-10, 50}, {0, 45}, {}, kRed); });
  picture.SaveBitmap(folder.filePath("map"));
  // The name has no extension, so the reader is told the format.
  const QImage saved(folder.filePath("map"), "BMP");
  EXPECT_EQ(saved.size(), QSize(200, 100));
  EXPECT_EQ(saved.pixelColor(50, 25), QColor(kRed));
  EXPECT_EQ(saved.pixelColor(50, 75), QColor(kWhite));
}

}  // namespace
}  // namespace tarvo
