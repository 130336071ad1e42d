/*
 * Keeps a one-column grid of request rows that always leaves room to type below the last. Rows are
 * added, inserted and deleted through sheet edits, after which the spare rows and the column width
 * are restored. Requests() reads the list back, including blank rows in the middle.
 */
#include "desktop/reportwriter/request_grid.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr int kSpareRows = 100;  // Also how many can be pasted at once.

}  // namespace

RequestGrid::RequestGrid() : Grid("spFI") {
  SetRequests({});
  connect(this, &Grid::CellsChanged, this, &RequestGrid::KeepSpareRows);
}

QStringList RequestGrid::Requests() {
  CommitEdit();
  QStringList requests;
  for (const int row : OneTo(Cells().Used().row2)) requests << Cells().Text(row, 1);
  return requests;
}

void RequestGrid::SetRequests(const QStringList& requests) {
  Sheet sheet(static_cast<int>(requests.size()) + kSpareRows, 1);
  sheet.ColumnAt(1).heading = "Request";
  sheet.ApplyToColumn(1, {.kind = CellKind::Text});
  for (int row = 0; const QString& request : requests) {
    ++row;
    // A blank request still takes up its row, but its cell is left unset.
    if (!request.trimmed().isEmpty()) sheet.Set(row, 1, request);
  }
  SetSheet(std::move(sheet));
  FillWidth();
}

// With three requests the new one goes to row 4. Requests() also finishes an open entry, so that
// entry is counted.
void RequestGrid::Add(const QString& request) { InsertAt(static_cast<int>(Requests().size()) + 1, request); }

void RequestGrid::Insert(const QString& request) { InsertAt(Active().row, request); }

void RequestGrid::InsertAt(int row, const QString& request) {
  CommitEdit();
  Edit([&](Sheet& sheet) {
    sheet.InsertRow(row);
    sheet.Set(row, 1, request);
  });
  // Requests inserted one after the other then stand in that order.
  SetActive(row + 1, 1);
  KeepSpareRows();
}

void RequestGrid::DeleteActiveRow() {
  // The entry is dropped and not committed, because its row is about to go.
  AbandonEdit();
  Edit([row = Active().row](Sheet& sheet) { sheet.DeleteRow(row); });
  KeepSpareRows();
}

// With the last request in row 3, the grid is kept at 103 rows or more. Growing only when short
// also ends the recursion if this edit itself raises CellsChanged.
void RequestGrid::KeepSpareRows() {
  const int wanted = Cells().Used().row2 + kSpareRows;
  if (Cells().Rows() < wanted) Edit([wanted](Sheet& sheet) { sheet.SetRows(wanted); });
  FillWidth();
}

// Fills the visible width, but widens further when a request is longer, so that it can be scrolled
// into view.
void RequestGrid::FillWidth() { setColumnWidth(0, std::max(viewport()->width(), sizeHintForColumn(0))); }

void RequestGrid::resizeEvent(QResizeEvent* event) {
  Grid::resizeEvent(event);
  FillWidth();
}

}  // namespace tarvo
