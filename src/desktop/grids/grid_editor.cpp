/*
 * Carries out the Edit Grid commands straight on the sheet of a grid that has no records. Each
 * command that changes cells makes one call of the view's Edit.
 */
#include "desktop/grids/grid_editor.h"

namespace tarvo {

RowSet HighlightedRows(const Grid& view) {
  RowSet rows;
  for (const Block& block : view.SelectedBlocks()) {
    // Both ends count, and the set keeps a row shared by two blocks once: 2-4 and 4-5 give 2, 3,
    // 4, 5.
    for (int row = block.row; row <= block.row2; ++row) rows.insert(row);
  }
  return rows;
}

bool SheetEditor::InsertRows(int row, int count) {
  view_.Edit([&](Sheet& sheet) {
    for (int added = 0; added < count; ++added) sheet.InsertRow(row + added);
  });
  return true;
}

void SheetEditor::DeleteRows(const RowSet& rows) {
  view_.Edit([&](Sheet& sheet) {
    // From the last row up, so that a deletion moves no row still to go: of 2 and 5, 5 goes first.
    for (const int row : rows | std::views::reverse) sheet.DeleteRow(row);
  });
}

void SheetEditor::SortRows(int col, Qt::SortOrder direction, int firstRow, int lastRow) {
  view_.Edit([&](Sheet& sheet) { sheet.SortRows(firstRow, lastRow, col, direction); });
}

// A report's cells take any number.
std::optional<ColumnArithmetic> SheetEditor::Arithmetic(int col) const {
  return ColumnArithmetic{.rule = {.name = view_.Cells().ColumnLabel(col)}};
}

void SheetEditor::Write(const std::vector<CellWrite>& cells) {
  view_.Edit([&](Sheet& sheet) {
    for (const CellWrite& cell : cells) sheet.Set(cell.row, cell.col, cell.value);
  });
}

}  // namespace tarvo
