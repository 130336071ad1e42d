#include "desktop/platform/windows/status.h"

#include <QScreen>
#include <QThread>

#include "desktop/platform/windows/window.h"
#include "support/desktop/user.h"

namespace tarvo {
namespace {

// The status window is placed as a dialog is: centred over the main window, within the room.
TEST(StatusWindow, StandsCentredOverTheMainWindow) {
  Window main("frmMain");
  main.setGeometry(main.screen()->availableGeometry().adjusted(40, 60, -400, -100));
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ScreenFeedback feedback(&main);
  auto& status = User::Find("FrmStatus");
  for (int tries = 0; tries < 50 && !status.isVisible(); ++tries) {
    feedback.Progress("Working");
    QThread::msleep(20);
  }
  ASSERT_TRUE(status.isVisible());
  EXPECT_TRUE(Placement::Find(status));
  EXPECT_TRUE(RoomFor(status).contains(status.geometry()));
  const QPoint off = status.frameGeometry().center() - main.frameGeometry().center();
  EXPECT_LE(off.manhattanLength(), 2) << off.x() << ',' << off.y();
  feedback.EndProgress();
}

}  // namespace
}  // namespace tarvo
