// The showing half of Grid: a table view that owns a sheet, paints it and keeps its frozen rows and columns in place.
#pragma once

#include <QTableView>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/platform/spreadsheet/sheet_layout.h"

namespace tarvo {

class SheetModel;

// Rows and columns count from 1.
struct CellPos {
  int row = 0;
  int col = 0;

  bool operator==(const CellPos&) const = default;
};

class SheetView : public QTableView {
  Q_OBJECT

 public:
  explicit SheetView(QWidget* parent = nullptr);

  const Sheet& Cells() const { return sheet_; }

  // Starts afresh: at the top left, with nothing selected.
  void SetSheet(Sheet sheet);

  // Changes the sheet in place, in any way (`sheet = other` too), keeping the active cell, the selection and the
  // scroll position. It costs a pass over the rows, so make many changes in one call, or use Set.
  void Edit(const std::function<void(Sheet&)>& change);
  void Set(int row, int col, const Value& value);

  // Edit, for a change after which every column is as wide as its cells need: none of them is measured again.
  void EditFitted(const std::function<void(Sheet&)>& change);

  // {0, 0} in a sheet without cells.
  CellPos Active() const { return PosOf(currentIndex()); }

  // Brings the cell, or the nearest there is, into view and drops the selection.
  void SetActive(int row, int col);

  // In the order of their selection. A cell that was clicked or walked to is a block of one.
  std::vector<Block> SelectedBlocks() const;

  // The block selected last, if it is more than one cell: what a print or a sort is limited to.
  std::optional<Block> LastBlock() const;

  // Adds a block to the selection.
  void Select(const Block& block);

  // Makes columns as wide as their widest text or heading.
  void FitColumns() { FitColumns(1, sheet_.Columns()); }
  void FitColumns(int firstCol, int lastCol);

  void ShowHeadings(bool ofColumns, bool ofRows);

  QModelIndex IndexOf(CellPos cell) const { return model()->index(cell.row - 1, cell.col - 1); }
  static CellPos PosOf(const QModelIndex& index) { return {index.row() + 1, index.column() + 1}; }

  QModelIndex indexAt(const QPoint& point) const override;
  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  int sizeHintForColumn(int column) const override;

 protected:
  const SheetLayout& Layout() const { return layout_; }

  // Code has changed the sheet, or has replaced it.
  virtual void SheetChanged(bool replaced) = 0;

  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  class Headings;

  // How one direction of the sheet is cut into a frozen and a scrolling part.
  struct Panes {
    int frozen;  // The length of the frozen part.
    int offset;  // How far the rest has scrolled.

    int ToSheet(int position) const;
    int Shift(int centre) const;
  };

  Panes PanesOf(Qt::Orientation direction) const;
  CellPos NearestCell(const QPoint& point) const;
  void PaintPane(QPainter& painter, const QRect& pane, const QPoint& offset);
  void AlignOffsets();
  void Relayout();
  void Widen(const Block& block);
  void ColumnDragged(int section, int size);
  void Repaint();

  Sheet sheet_;
  SheetLayout layout_{sheet_, this};
  SheetModel* model_;
  QTimer widening_;    // One pass over the cells serves a whole run of edits.
  QTimer givingBack_;  // The memory of a large sheet that has gone, when the program is next idle.
  bool layingOut_ = false;
};

}  // namespace tarvo
