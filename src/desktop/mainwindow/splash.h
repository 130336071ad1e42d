// The program's picture, as its icon and in the window that greets the user.
#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>

#include "desktop/platform/windows/window_placement.h"

namespace tarvo {

QIcon ProgramIcon();

// Centred on the screen, as a dialog centres itself.
class FrmSplash : public PlacedWithinRoom<QWidget, Placement::Placing::ByItself> {
 public:
  // Shows itself, and after a moment hands over to `next`.
  explicit FrmSplash(std::function<void()> next);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace tarvo
