// What the Edit Grid commands can do to a grid.
#pragma once

#include <set>

#include "desktop/platform/spreadsheet/grid.h"
#include "engine/model/field_door.h"

namespace tarvo {

using RowSet = std::set<int>;

// The rows that the highlighted blocks cover.
RowSet HighlightedRows(const Grid& view);

// The rule that each result of group add and multiply passes in a column, and the range that the grid first holds the
// results to, as it holds a draw and a curve within 1 to 99.
struct ColumnArithmetic {
  FieldRule rule;
  std::optional<Range> hold;
};

class GridEditor {
 public:
  virtual ~GridEditor() = default;

  virtual Grid& View() const = 0;

  // Adds `count` rows so that the first of them is row `row`. A grid that refuses says why itself.
  virtual bool InsertRows(int row, int count) = 0;
  virtual bool MayDelete(int /*row*/) { return true; }
  virtual void DeleteRows(const RowSet& rows) = 0;
  virtual void SortRows(int col, Qt::SortOrder direction, int firstRow, int lastRow) = 0;

  // What group add and multiply may write into a column; nothing where they may not write.
  virtual std::optional<ColumnArithmetic> Arithmetic(int col) const = 0;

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
  std::optional<ColumnArithmetic> Arithmetic(int col) const override;
  void Write(const std::vector<CellWrite>& cells) override;

 private:
  Grid& view_;
};

}  // namespace tarvo
