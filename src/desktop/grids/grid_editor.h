// What the Edit Grid commands can do to a grid.
#pragma once

#include <set>

#include "desktop/platform/spreadsheet/grid.h"

namespace tarvo {

using RowSet = std::set<int>;

// The rows that the highlighted blocks cover.
RowSet HighlightedRows(const Grid& view);

class GridEditor {
 public:
  virtual ~GridEditor() = default;

  virtual Grid& View() const = 0;

  // Adds `count` rows so that the first of them is row `row`. A grid that refuses says why itself.
  virtual bool InsertRows(int row, int count) = 0;
  virtual bool MayDelete(int /*row*/) { return true; }
  virtual void DeleteRows(const RowSet& rows) = 0;
  virtual void SortRows(int col, Qt::SortOrder direction, int firstRow, int lastRow) = 0;

  // The limits of what group add and multiply may write into a column; nothing where they may not write.
  virtual std::optional<Range> ArithmeticRange(int col) const = 0;

  // Writes as an edit does, but without the checks and questions that a typed cell gets.
  virtual void Write(const std::vector<CellWrite>& cells) = 0;
};

// For a grid with no records behind it: the report.
class SheetEditor : public GridEditor {
 public:
  explicit SheetEditor(Grid& view) : view_(view) {}

  Grid& View() const override { return view_; }
  bool InsertRows(int row, int count) override;
  void DeleteRows(const RowSet& rows) override;
  void SortRows(int col, Qt::SortOrder direction, int firstRow, int lastRow) override;
  std::optional<Range> ArithmeticRange(int) const override { return Range(); }
  void Write(const std::vector<CellWrite>& cells) override;

 private:
  Grid& view_;
};

}  // namespace tarvo
