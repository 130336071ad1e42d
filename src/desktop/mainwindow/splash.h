// The program's picture, as its icon and in the window that greets the user.
#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>

namespace tarvo {

QIcon ProgramIcon();

class FrmSplash : public QWidget {
 public:
  // Shows itself, and after a moment hands over to `next`.
  explicit FrmSplash(std::function<void()> next);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace tarvo
