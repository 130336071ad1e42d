/*
 * Shows a sheet in a table view that does its own painting, hit testing and scrolling, because
 * frozen rows and columns stay in place while the rest moves. Panes translates between places in
 * the view and places in the sheet, and the headings, the mouse and the painting all rely on it.
 * Changes to the sheet's shape go through Relayout, which brings the layout, the model, the
 * headers and the scroll bars into line, in that order. The model counts rows and columns from 0,
 * the sheet and the layout from 1. Column widths are kept in characters and turned into pixels by
 * the layout.
 */
#include "desktop/platform/spreadsheet/sheet_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>

#include "desktop/platform/spreadsheet/sheet_model.h"
#include "desktop/platform/spreadsheet/sheet_painter.h"
#include "engine/base/free_memory.h"

namespace tarvo {
namespace {

constexpr double kLargestFrozenShare = 0.7;  // Of the view; a larger part would leave nothing to scroll in.
constexpr int kSelectionAlpha = 60;
constexpr Rgb kFrozenLine = 0xA8ADB5;

// A sheet of so many cells takes eighty megabytes or more, which are given back to the system once it has gone and the
// command that replaced it is done: a command that clears a large sheet to build another reuses its memory.
constexpr qint64 kLargeSheetCells = 5'000'000;

Block BlockOf(const QItemSelectionRange& range) {
  return {range.top() + 1, range.left() + 1, range.bottom() + 1, range.right() + 1};
}

void SizeSections(QHeaderView& header, const Axis& axis) {
  for (const int index : OneTo(axis.Count())) {
    const int size = axis.Size(index);
    if (header.sectionSize(index - 1) == size) continue;
    // A section is shown before it is sized, since QHeaderView only remembers a size given to a
    // hidden one. Size 0 means hidden, which sectionSize also reports as 0, so such sections are
    // passed over next time.
    header.setSectionHidden(index - 1, size == 0);
    if (size > 0) header.resizeSection(index - 1, size);
  }
}

}  // namespace

// A header whose frozen sections stay in place.
class SheetView::Headings : public QHeaderView {
 public:
  Headings(Qt::Orientation orientation, SheetView& view) : QHeaderView(orientation, &view), view_(view) {
    setSectionsClickable(true);
    // The style's own minimum would otherwise keep a section wider than the layout has its column.
    setMinimumSectionSize(1);
    setSectionResizeMode(orientation == Qt::Horizontal ? Interactive : Fixed);
  }

  QSize sizeHint() const override {
    return IsHorizontal() ? QSize(0, view_.layout_.HeadingHeight()) : QSize(view_.layout_.HeadingWidth(), 0);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    const Panes panes = view_.PanesOf(orientation());
    // The scrolled part comes first, because its first section may begin under the frozen part,
    // which is then painted over it. With 100 frozen, an offset of 250 and a width of 600, this
    // paints the sheet from 350 to 850; a section that starts at 330 begins at 80 in the view, and
    // the second call covers its first 20 pixels.
    PaintSections(painter, panes.frozen + panes.offset, (IsHorizontal() ? width() : height()) + panes.offset,
                  panes.offset);
    PaintSections(painter, 0, panes.frozen, 0);
  }

  // The base class takes every section to have scrolled, so the mouse over a frozen one is moved to where that would
  // be. A drag of a column's edge keeps the shift that it began with.
  bool viewportEvent(QEvent* event) override {
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) return QHeaderView::viewportEvent(event);
    const Panes panes = view_.PanesOf(orientation());
    const bool resizing = event->type() == QEvent::MouseMove && mouse->buttons() && testAttribute(Qt::WA_SetCursor);
    if (!resizing) shift_ = (IsHorizontal() ? mouse->pos().x() : mouse->pos().y()) < panes.frozen ? panes.offset : 0;
    // The base class adds its offset to the position. With an offset of 250, the mouse at 40 over
    // a frozen section is passed on as -210, which leads back to 40 in the sheet.
    QMouseEvent shifted(mouse->type(), mouse->position() - (IsHorizontal() ? QPoint(shift_, 0) : QPoint(0, shift_)),
                        mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers());
    return QHeaderView::viewportEvent(&shifted);
  }

 private:
  bool IsHorizontal() const { return orientation() == Qt::Horizontal; }

  void PaintSections(QPainter& painter, int from, int to, int offset) const {
    const Axis& axis = IsHorizontal() ? view_.layout_.Columns() : view_.layout_.Rows();
    if (axis.Count() == 0 || to <= from) return;
    const int active = IsHorizontal() ? view_.Active().col : view_.Active().row;
    // `to` is one past the last pixel wanted, so a section that starts exactly there is left out.
    for (int index = axis.At(from); index <= axis.At(to - 1); ++index) {
      const int start = axis.Start(index) - offset;
      const int size = axis.Size(index);
      if (size == 0) continue;
      SheetPainter(painter, view_.layout_)
          .PaintHeading(IsHorizontal() ? QRect(start, 0, size, height()) : QRect(0, start, width(), size),
                        model()->headerData(index - 1, orientation()).toString(), index == active);
    }
  }

  SheetView& view_;
  int shift_ = 0;
};

// Cells that have scrolled under the frozen part count as lying before the view, so every cell has a place of its own.
int SheetView::Panes::ToSheet(int position) const {
  if (position >= frozen) return position + offset;
  // With 100 frozen and an offset of 250, view position 99 is 99 in the sheet and 100 is 350. The
  // hidden stretch from 100 to 349 answers to -250 to -1. Without scrolling nothing is hidden, and
  // a negative position stays outside the sheet.
  return position >= 0 || offset == 0 ? position : position + frozen + offset;
}

// Gives what to subtract from a place in the sheet to get its place in the view, the reverse of
// ToSheet. With 100 frozen and an offset of 250, a centre at 400 shifts by 250 to 150. One at 200
// would land under the frozen part, so it shifts by 350 to -150.
int SheetView::Panes::Shift(int centre) const {
  if (centre < frozen) return 0;
  return centre - offset >= frozen ? offset : offset + frozen;
}

SheetView::SheetView(QWidget* parent) : QTableView(parent), model_(new SheetModel(sheet_, this)) {
  setHorizontalHeader(new Headings(Qt::Horizontal, *this));
  setVerticalHeader(new Headings(Qt::Vertical, *this));
  setModel(model_);
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  setEditTriggers(NoEditTriggers);
  // Started without an interval, the timer fires once control is back in the event loop, and
  // starting it again before that still gives a single pass.
  widening_.setSingleShot(true);
  connect(&widening_, &QTimer::timeout, this, [this] { Widen(sheet_.All()); });
  givingBack_.setSingleShot(true);
  connect(&givingBack_, &QTimer::timeout, this, [] { GiveBackFreedMemory(); });
  // The signal also comes when code resizes a section; ColumnDragged tells the two apart by
  // `layingOut_`.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int size) { ColumnDragged(section, size); });
}

void SheetView::SetSheet(Sheet sheet) {
  // Asked before the old sheet is replaced, and multiplied in 64 bits so that a large sheet cannot
  // overflow an int.
  const bool wasLarge = qint64{sheet_.Rows()} * sheet_.Columns() >= kLargeSheetCells;
  { const Sheet old = std::exchange(sheet_, std::move(sheet)); }
  if (wasLarge) givingBack_.start(0);
  // This drops the current index as well, which makes Relayout go to the first cell.
  selectionModel()->clear();
  Relayout();
  Widen(sheet_.All());
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  SheetChanged(true);
}

void SheetView::Edit(const std::function<void(Sheet&)>& change) {
  change(sheet_);
  Relayout();
  widening_.start();
  SheetChanged(false);
}

// Edit has just started the timer, so stopping it must come second. This also drops a pass still
// due from an earlier Edit, so the change has to leave all columns wide enough, not just those it
// touched.
void SheetView::EditFitted(const std::function<void(Sheet&)>& change) {
  Edit(change);
  widening_.stop();
}

void SheetView::Set(int row, int col, const Value& value) {
  sheet_.Set(row, col, value);
  // Only this cell is measured, and the layout is redone only if its column has to grow.
  Widen(sheet_.Clipped({row, col, row, col}));
  viewport()->update();
  SheetChanged(false);
}

void SheetView::SetActive(int row, int col) {
  if (sheet_.All().IsEmpty()) return;
  const Axis& columns = layout_.Columns();
  // Looking the column up again by its start lets a hidden one, which has no length, give way to
  // one that shows.
  const int shownCol = columns.At(columns.Start(std::clamp(col, 1, sheet_.Columns())));
  const QModelIndex index = IndexOf({std::clamp(row, 1, sheet_.Rows()), shownCol});
  // Clear empties the selection without selecting the new current cell.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::Clear);
  scrollTo(index);
}

std::vector<Block> SheetView::SelectedBlocks() const {
  std::vector<Block> blocks;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    if (const Block block = sheet_.Clipped(BlockOf(range)); range.isValid() && !block.IsEmpty())
      blocks.push_back(block);
  }
  return blocks;
}

std::optional<Block> SheetView::LastBlock() const {
  const std::vector<Block> blocks = SelectedBlocks();
  if (blocks.empty()) return std::nullopt;
  const Block& last = blocks.back();
  return last.row2 > last.row || last.col2 > last.col ? std::optional(last) : std::nullopt;
}

void SheetView::Select(const Block& block) {
  const Block cells = sheet_.Clipped(block);
  if (cells.IsEmpty()) return;
  selectionModel()->select({IndexOf({cells.row, cells.col}), IndexOf({cells.row2, cells.col2})},
                           QItemSelectionModel::Select);
}

void SheetView::FitColumns(int firstCol, int lastCol) {
  const Block block = sheet_.Clipped({1, firstCol, sheet_.Rows(), lastCol});
  int col = block.col;
  // The widths come in column order, starting at the block's first. Unlike Widen, this can make a
  // column narrower too.
  for (const double width : layout_.NeededWidths(block, SheetLayout::Need::Everything))
    sheet_.ColumnAt(col++).width = width;
  Relayout();
}

void SheetView::ShowHeadings(bool ofColumns, bool ofRows) {
  horizontalHeader()->setVisible(ofColumns);
  verticalHeader()->setVisible(ofRows);
}

QModelIndex SheetView::indexAt(const QPoint& point) const {
  const QPoint at(PanesOf(Qt::Horizontal).ToSheet(point.x()), PanesOf(Qt::Vertical).ToSheet(point.y()));
  // NearestCell finds a cell even for a point beyond the last one, so the bounds are tested first.
  // In an empty sheet this rectangle contains nothing.
  const QRect cells(0, 0, layout_.Columns().Length(), layout_.Rows().Length());
  return cells.contains(at) ? IndexOf(NearestCell(point)) : QModelIndex();
}

QRect SheetView::visualRect(const QModelIndex& index) const {
  const auto [row, col] = PosOf(index);
  // Relayout updates the layout before it resizes the model, so for a moment the model can hold an
  // index that the layout no longer has.
  if (!index.isValid() || row > layout_.Rows().Count() || col > layout_.Columns().Count()) return {};
  const QRect rect = layout_.Rect({row, col, row, col});
  return rect.translated(-PanesOf(Qt::Horizontal).Shift(rect.center().x()),
                         -PanesOf(Qt::Vertical).Shift(rect.center().y()));
}

void SheetView::scrollTo(const QModelIndex& index, ScrollHint) {
  const auto reveal = [](QScrollBar& bar, const Axis& axis, int cell, int frozen, int extent) {
    // A frozen cell is always in view, so it needs no scrolling.
    if (cell < 1 || cell > axis.Count() || axis.End(cell) <= frozen) return;
    // Scrolls no further than needed. With 100 frozen and an extent of 600, a cell from 900 to 980
    // moves the bar from 0 to 380, while one from 400 to 450 moves it from 500 back to 300, just
    // after the frozen part. The start is applied last, so a cell larger than the view shows its
    // beginning.
    bar.setValue(std::min(std::max(bar.value(), axis.End(cell) - extent), axis.Start(cell) - frozen));
  };
  const auto [row, col] = PosOf(index);
  reveal(*horizontalScrollBar(), layout_.Columns(), col, PanesOf(Qt::Horizontal).frozen, viewport()->width());
  reveal(*verticalScrollBar(), layout_.Rows(), row, PanesOf(Qt::Vertical).frozen, viewport()->height());
}

int SheetView::sizeHintForColumn(int column) const {
  const Block cells{1, column + 1, sheet_.Rows(), column + 1};
  return qRound(layout_.NeededWidths(cells, SheetLayout::Need::Everything).front() * layout_.Character());
}

void SheetView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QRect view = viewport()->rect();
  painter.fillRect(view, Qt::white);
  const auto [left, dx] = PanesOf(Qt::Horizontal);
  const auto [top, dy] = PanesOf(Qt::Vertical);
  // The corner never moves, the upper strip moves only across and the left strip only down; the
  // last pane moves both ways.
  PaintPane(painter, QRect(0, 0, left, top), {0, 0});
  PaintPane(painter, QRect(left, 0, view.width() - left, top), {dx, 0});
  PaintPane(painter, QRect(0, top, left, view.height() - top), {0, dy});
  PaintPane(painter, view.adjusted(left, top, 0, 0), {dx, dy});
  // The line takes the last pixel of the frozen part, and shows only while something has scrolled
  // beneath it.
  if (left > 0 && dx > 0) painter.fillRect(left - 1, 0, 1, view.height(), QColor(kFrozenLine));
  if (top > 0 && dy > 0) painter.fillRect(0, top - 1, view.width(), 1, QColor(kFrozenLine));
}

void SheetView::PaintPane(QPainter& painter, const QRect& pane, const QPoint& offset) {
  if (pane.isEmpty()) return;
  painter.save();
  // The clip is given in view coordinates, so it has to be set before the painter is moved to
  // those of the sheet.
  painter.setClipRect(pane);
  painter.translate(-offset);
  const QRect area = pane.translated(offset);
  SheetPainter(painter, layout_).PaintCells(area, sheet_.look.gridLines);

  const auto [row, col] = Active();
  const Block active{row, col, row, col};
  QColor tint = palette().color(QPalette::Active, QPalette::Highlight);
  painter.setPen(QPen(hasFocus() ? tint : QColor(kFrozenLine), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  tint.setAlpha(kSelectionAlpha);
  const std::vector<Block> blocks = SelectedBlocks();
  for (const Block& block : blocks) {
    // An active cell that is the only selection gets just its frame. Blocks are cut to the pane,
    // as they may be far longer than it.
    if (block != active || blocks.size() > 1) painter.fillRect(layout_.Rect(block) & area, tint);
  }
  // A message about the active cell takes the focus, but only from the window.
  if (sheet_.Has(row, col) && (window()->focusWidget() == this || !blocks.empty()))
    painter.drawRect(layout_.Rect(active).adjusted(1, 1, -1, -1));
  painter.restore();
}

void SheetView::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  // The base class has just set the headings' offsets from the scroll bars and moved the painted
  // pixels, frozen ones included. So the offsets are aligned again and everything is repainted.
  AlignOffsets();
  Repaint();
}

// The base class puts the headings' offsets back to the scroll bars' values, and then repaints only the columns that it
// knows to have changed: the rest would stay painted at the offsets that the headings had.
void SheetView::updateGeometries() {
  const QPoint was(horizontalOffset(), verticalOffset());
  QTableView::updateGeometries();
  AlignOffsets();
  if (QPoint(horizontalOffset(), verticalOffset()) != was) Repaint();
}

void SheetView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (sheet_.All().IsEmpty()) return;
  // A corner may lie outside the view. The place that visualRect gives a cell under the frozen
  // part leads back to that same cell here.
  selectionModel()->select({IndexOf(NearestCell(rect.topLeft())), IndexOf(NearestCell(rect.bottomRight()))}, command);
}

QRegion SheetView::visualRegionForSelection(const QItemSelection&) const { return viewport()->rect(); }

void SheetView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // The headings mark the active row and column, so they have to be repainted along with the
  // cells.
  Repaint();
}

SheetView::Panes SheetView::PanesOf(Qt::Orientation direction) const {
  const bool across = direction == Qt::Horizontal;
  const Axis& axis = across ? layout_.Columns() : layout_.Rows();
  const int frozen = axis.End(std::clamp(across ? sheet_.look.frozenColumns : sheet_.look.frozenRows, 0, axis.Count()));
  const int extent = across ? viewport()->width() : viewport()->height();
  // In a view 600 wide, up to 420 may be frozen; beyond that nothing is, until the view grows. The
  // offset is read from the headings, not the scroll bars, because AlignOffsets may have moved it
  // on.
  return {frozen <= kLargestFrozenShare * extent ? frozen : 0, across ? horizontalOffset() : verticalOffset()};
}

CellPos SheetView::NearestCell(const QPoint& point) const {
  return {layout_.Rows().At(PanesOf(Qt::Vertical).ToSheet(point.y())),
          layout_.Columns().At(PanesOf(Qt::Horizontal).ToSheet(point.x()))};
}

// The scrolling part starts with a whole cell, because a number that has lost its first digits reads as another one.
void SheetView::AlignOffsets() {
  const auto align = [this](QHeaderView& header, const Axis& axis, const QScrollBar& bar, int extent) {
    const int frozen = PanesOf(header.orientation()).frozen;
    // This is the cell with the last pixel before the scrolling part. With 100 frozen and the bar
    // at 130, that pixel is 229; a cell from 200 to 280 is cut, so the offset becomes 180. With
    // the bar at 100 the cell before it ends at 200, and the offset stays 100.
    const int cut = axis.At(frozen + bar.value() - 1);
    // The last cell is not skipped, as nothing would be left to show, nor is one that takes a
    // third of the view or more, whose parts could then not be scrolled through.
    const bool skips = bar.value() > 0 && cut < axis.Count() && axis.Size(cut) < extent / 3;
    header.setOffset(skips ? axis.End(cut) - frozen : bar.value());
  };
  align(*horizontalHeader(), layout_.Columns(), *horizontalScrollBar(), viewport()->width());
  align(*verticalHeader(), layout_.Rows(), *verticalScrollBar(), viewport()->height());
}

void SheetView::Relayout() {
  // Sizing the sections below emits sectionResized; without this flag ColumnDragged would write
  // whole-pixel widths back into the sheet.
  const QScopedValueRollback layingOut(layingOut_, true);
  layout_.Update();
  // Set before the model is resized, so that new rows arrive at the usual height and SizeSections
  // has few left to change.
  if (verticalHeader()->defaultSectionSize() != layout_.LineHeight())
    verticalHeader()->setDefaultSectionSize(layout_.LineHeight());
  model_->Resize();
  SizeSections(*horizontalHeader(), layout_.Columns());
  SizeSections(*verticalHeader(), layout_.Rows());
  updateGeometries();
  if (!currentIndex().isValid()) SetActive(1, 1);
  Repaint();
}

void SheetView::Widen(const Block& block) {
  bool widened = false;
  int col = block.col;
  for (const double needed : layout_.NeededWidths(block, SheetLayout::Need::Vital)) {
    double& width = sheet_.ColumnAt(col++).width;
    widened |= needed > width;
    // Columns only grow here, so a width that is already larger, such as one set by dragging,
    // survives.
    width = std::max(width, needed);
  }
  if (widened) Relayout();
}

void SheetView::ColumnDragged(int section, int size) {
  // Size 0 comes from hiding a section, and the column keeps its width for when it is shown again.
  if (layingOut_ || size == 0) return;
  // Pixels become characters: 84 pixels at 7 to the character are stored as 12. The header already
  // has the new size, so updating the layout is enough.
  sheet_.ColumnAt(section + 1).width = size / layout_.Character();
  layout_.Update();
  Repaint();
}

void SheetView::Repaint() {
  viewport()->update();
  horizontalHeader()->viewport()->update();
  verticalHeader()->viewport()->update();
}

}  // namespace tarvo
