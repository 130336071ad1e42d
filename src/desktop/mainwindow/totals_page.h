// The Market Totals page.
#pragma once

#include <QLabel>
#include <QWidget>

#include "desktop/mainwindow/workspace.h"

namespace tarvo {

class TotalsPage : public QWidget {
 public:
  explicit TotalsPage(Workspace& work);

  // For the user who comes here from another page: stores pending edits and, in Tactics mode, recalculates what is
  // stale.
  void Refresh(Page from);

 private:
  void ShowTotals();
  void ClearTotals();
  void FollowHeader();
  QLabel& LabelNamed(const char* name) const { return *findChild<QLabel*>(name); }

  Workspace& work_;
  QLabel* date_;
};

}  // namespace tarvo
