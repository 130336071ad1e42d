// The window of the dirt value chart, with its column of buttons.
#pragma once

#include <QPushButton>

#include "desktop/graphs/dirt_chart.h"
#include "desktop/mainwindow/workspace.h"

namespace tarvo {

class FrmDirtValue : public Window {
 public:
  explicit FrmDirtValue(Workspace& work);

  void Show(const DirtValues& values);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* Buttons();
  void SetMoveMode(bool on);

  void Exit();
  void Redraw();
  void Print();
  void ToggleMoveMode();
  void Undo();
  void Save();

  Workspace& work_;
  DirtChart* chart_ = new DirtChart;
  QPushButton* moveButton_ = nullptr;
};

}  // namespace tarvo
