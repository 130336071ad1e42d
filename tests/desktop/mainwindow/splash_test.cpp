#include "desktop/mainwindow/splash.h"

#include <QScreen>

#include "support/desktop/user.h"

namespace tarvo {
namespace {

// The splash is placed as a prompt over no window: centred on the screen, within the room.
TEST(Splash, StandsCentredOnTheScreen) {
  FrmSplash splash([] {});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  EXPECT_TRUE(Placement::Find(splash));
  EXPECT_TRUE(RoomFor(splash).contains(splash.geometry()));
  const QPoint off = splash.frameGeometry().center() - splash.screen()->availableGeometry().center();
  EXPECT_LE(off.manhattanLength(), 2) << off.x() << ',' << off.y();
}

}  // namespace
}  // namespace tarvo
