/*
 * Presents the sheet to Qt, whose indexes count from 0 while the sheet counts from 1. `rows_` and
 * `columns_` are the size last announced, so Resize must follow a change of the sheet's size.
 */
#include "desktop/platform/spreadsheet/sheet_model.h"

namespace tarvo {

void SheetModel::Resize() {
  if (const int rows = sheet_.Rows(); rows > rows_) {
    // The count changes between begin and end, as Qt requires. Shrinking from 5 rows to 3 removes
    // indexes 3 to 4.
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
  if (const int columns = sheet_.Columns(); columns > columns_) {
    beginInsertColumns({}, columns_, columns - 1);
    columns_ = columns;
    endInsertColumns();
  } else if (columns < columns_) {
    beginRemoveColumns({}, columns, columns_ - 1);
    columns_ = columns;
    endRemoveColumns();
  }
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  return role == Qt::DisplayRole ? sheet_.Shown(index.row() + 1, index.column() + 1) : QVariant();
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const bool ofColumn = orientation == Qt::Horizontal;
  // Checked against the sheet itself, which may already be smaller than the announced size.
  if (role != Qt::DisplayRole || section < 0 || section >= (ofColumn ? sheet_.Columns() : sheet_.Rows())) return {};
  return ofColumn ? sheet_.ColumnLabel(section + 1) : sheet_.RowLabel(section + 1);
}

}  // namespace tarvo
