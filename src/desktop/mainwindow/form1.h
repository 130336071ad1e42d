// The main window: sixteen pages over one workspace.
#pragma once

#include "desktop/mainwindow/header_page.h"
#include "desktop/mainwindow/page_tabs.h"
#include "desktop/mainwindow/report_page.h"
#include "desktop/mainwindow/totals_page.h"
#include "desktop/mainwindow/workspace.h"
#include "desktop/platform/windows/window.h"

namespace tarvo {

class Form1 : public Window {
  Q_OBJECT

 public:
  Form1();

  Workspace& Work() { return work_; }

  // Reads the recent files, and the header file and the forecast strategies from the program's folder.
  // False when the program cannot run.
  bool StartUp(const QString& programFolder);

 signals:
  void Ended();  // The user has chosen to quit.

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* MakePage(Page page);
  void BindCommands();
  void PageTurned();
  void ReturnToHeader();
  void ShowMode();

  Workspace work_;
  HeaderPage* header_;
  TotalsPage* totals_;
  ReportPage* report_;
  PageTabs* pages_;
};

}  // namespace tarvo
