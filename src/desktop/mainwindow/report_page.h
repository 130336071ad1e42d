// The Report page: the last report, under the buttons that print, export and rearrange it.
#pragma once

#include <QWidget>

#include "desktop/mainwindow/workspace.h"
#include "desktop/platform/spreadsheet/grid.h"

namespace tarvo {

class ReportPage : public QWidget {
 public:
  explicit ReportPage(Workspace& work);

  Grid& View() const { return *report_; }

 private:
  void WriteToXlsFile();
  void WriteToTabFile();
  void DeleteColumn();
  void AddBlankColumns();

  Workspace& work_;
  Grid* report_;
};

}  // namespace tarvo
