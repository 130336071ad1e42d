// The main window: sixteen pages over one workspace.
#pragma once

#include <QTabWidget>

#include "desktop/mainwindow/workspace.h"
#include "desktop/platform/window.h"

namespace tarvo {

class Form1 : public Window {
 public:
  Form1();

  Workspace& Work() { return work_; }

  // Reads the header file and the forecast strategies from the program's folder. False when the program cannot run.
  bool StartUp(const QString& programFolder);

 private:
  QWidget* MakePage(Page page);

  Workspace work_;
  QTabWidget* pages_;
};

}  // namespace tarvo
