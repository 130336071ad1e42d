// The editable list of requests: one column, with blank rows to type in below the last.
#pragma once

#include <QStringList>

#include "desktop/platform/spreadsheet/grid.h"

namespace tarvo {

class RequestGrid : public Grid {
 public:
  RequestGrid();

  // Down to the last that is not blank. An entry being typed is finished first.
  QStringList Requests();
  void SetRequests(const QStringList& requests);

  void Add(const QString& request);     // After the last.
  void Insert(const QString& request);  // Above the active row.
  void DeleteActiveRow();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void InsertAt(int row, const QString& request);
  void KeepSpareRows();
  void FillWidth();
};

}  // namespace tarvo
