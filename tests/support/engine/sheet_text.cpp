/*
 * Turns a sheet's cells into texts for comparison. ShownCells does the trimming for one row;
 * RowText joins its result and FindRow searches it, and the functions for several rows build on
 * RowText. AllFinite and ColumnTexts go round it and ask the cells for their numbers or
 * unformatted texts. Rows count from 1, which leaves 0 free to mean that no row was found.
 */
#include "support/engine/sheet_text.h"

#include <cmath>

namespace tarvo {
namespace {

QStringList ShownCells(const Sheet& sheet, int row) {
  QStringList cells;
  // Empty cells between others stay in the list, so that each text keeps its column; only those at
  // the end are dropped.
  for (const int col : OneTo(sheet.Columns())) cells << sheet.Shown(row, col).trimmed();
  while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
  return cells;
}

}  // namespace

QString RowText(const Sheet& sheet, int row) { return ShownCells(sheet, row).join(u'|'); }

int FindRow(const Sheet& sheet, const QString& text) {
  for (const int row : OneTo(sheet.Rows())) {
    // The whole cell must match: "Total" does not find "Totals".
    if (ShownCells(sheet, row).contains(text.trimmed())) return row;
  }
  return 0;
}

QString RowWith(const Sheet& sheet, const QString& text) { return RowText(sheet, FindRow(sheet, text)); }

QStringList RowsFrom(const Sheet& sheet, int first) {
  QStringList rows;
  // A `first` past the last row gives an empty list.
  for (int row = first; row <= sheet.Rows(); ++row) rows << RowText(sheet, row);
  return rows;
}

QString SheetText(const Sheet& sheet) { return RowsFrom(sheet).join(u'\n'); }

bool AllFinite(const Sheet& sheet) {
  for (const int row : OneTo(sheet.Rows())) {
    for (const int col : OneTo(sheet.Columns())) {
      if (!std::isfinite(sheet.Number(row, col))) return false;
    }
  }
  return true;
}

QStringList ColumnTexts(const Sheet& sheet, int col) {
  QStringList texts;
  for (const int row : OneTo(sheet.Rows())) texts << sheet.Text(row, col);
  return texts;
}

}  // namespace tarvo
