/*
 * Cuts a block of cells into pages and paints them one at a time. The constructor settles the
 * scale first, since the room on a page depends on it, and then cuts the columns into `across_`
 * and the rows into `down_`. A page is one strip of each, and a strip is the repeated frozen part,
 * if any, followed by its own run. Paint sets the scale on the painter, so the headings and cells
 * are drawn in the layout's own pixels.
 */
#include "desktop/platform/spreadsheet/sheet_pages.h"

#include <algorithm>

#include "desktop/platform/spreadsheet/sheet_painter.h"
#include "engine/base/text.h"

namespace tarvo {
namespace {

// A block that would have to shrink further to fit across is cut over several pages instead.
constexpr double kSmallestScale = 0.65;
// Frozen rows or columns that take more are printed once, so that each page keeps room for its own
// cells.
constexpr double kLargestRepeatedShare = 0.4;  // Of a page.
constexpr double kMarginLines = 1.5;           // The room of the header, and of the footer.

}  // namespace

SheetPages::SheetPages(const SheetLayout& layout, const Block& block, const PageSetup& setup, const QRectF& area)
    : layout_(layout), setup_(setup), area_(area) {
  const double band = kMarginLines * layout.LineHeight();
  // Without a header its band goes to the cells. The footer's band stays, because the page number
  // is always printed.
  body_ = area.adjusted(0, setup.header.trimmed().isEmpty() ? 0 : band, 0, -band);
  if (setup.headings) headings_ = {layout.HeadingWidth(), layout.HeadingHeight()};
  if (block.IsEmpty()) {
    // One page with nothing in its strips, so that the margins can still be painted.
    across_ = down_ = {Strip()};
    return;
  }
  const double width = headings_.width() + std::max(layout.Rect(block).width(), RunOnWidth(block)) + 1;
  // With 700 of paper, a block 1000 wide is scaled by 0.7. One 1400 wide would need 0.5, so it
  // keeps its scale and is cut.
  if (const double fit = body_.width() / width; fit < 1 && fit >= kSmallestScale) scale_ = fit;
  // This may go below the smallest scale, since a single column cannot be cut.
  if (const double widest = OversizeWidth(block); widest > 0)
    scale_ = std::min(scale_, body_.width() / (headings_.width() + widest));
  const Sheet& sheet = layout.Cells();
  const SheetLook& look = sheet.look;
  // The room is measured before scaling: 700 of paper at 0.7 holds 1000, less the headings.
  across_ =
      Cut(layout.Columns(), {block.col, block.col2}, look.frozenColumns, body_.width() / scale_ - headings_.width(),
          [&sheet](int col) { return sheet.ColumnAt(col).keptWithNext; });
  down_ = Cut(layout.Rows(), {block.row, block.row2}, look.frozenRows, body_.height() / scale_ - headings_.height(),
              [&sheet](int row) { return sheet.IsKeptWithNext(row); });
}

void SheetPages::Paint(QPainter& painter, int page) const {
  // Pages count from 1 and go across before they go down. With three strips across, page 5 is the
  // second across and the second down.
  const Strip& columns = across_[(page - 1) % across_.size()];
  const Strip& rows = down_[(page - 1) / across_.size()];
  painter.save();
  // Painted before the clip and the scale are set, as the margins lie outside the body and keep
  // their size.
  PaintMargins(painter, page);
  painter.setClipRect(body_);
  painter.translate(body_.topLeft());
  painter.scale(scale_, scale_);
  if (setup_.headings) PaintHeadings(painter, rows, columns);
  PaintCells(painter, rows, columns);
  painter.restore();
}

std::vector<SheetPages::Strip> SheetPages::Cut(const Axis& axis, Run all, int frozen, double room,
                                               const std::function<bool(int)>& keptWithNext) {
  const auto length = [&axis](Run run) { return axis.End(run.last) - axis.Start(run.first); };
  // A block that begins after the frozen part gives an empty run, which is not repeated and must
  // not be measured.
  const Run repeated{all.first, std::min(frozen, all.last)};
  const bool repeats = repeated.last >= repeated.first && length(repeated) <= kLargestRepeatedShare * room;
  std::vector<Strip> strips;
  for (int first = all.first; first <= all.last; first = strips.back().back().last + 1) {
    // The first strip needs no repetition, because its own run begins with the frozen part. With
    // sizes of 30, room for 100 and one frozen, the strips are 1-3, then 1 with 4-5, then 1 with
    // 6-7.
    Strip strip = repeats && !strips.empty() ? Strip{repeated} : Strip();
    const double left = room - (strip.empty() ? 0 : length(repeated));
    // Starts with one row or column however large it is, so every strip moves forward. Those
    // without size join the strip even when it is full.
    Run own{first, first};
    while (own.last < all.last && (length({first, own.last + 1}) <= left || axis.Size(own.last + 1) == 0)) ++own.last;
    // What belongs together moves to the next page, unless it fills this one from the start.
    int end = own.last;
    while (end >= first && end < all.last && keptWithNext(end)) --end;
    // If 4 to 9 fit, and 8 and 9 are kept with the next, the strip ends at 7 and the next begins
    // at 8. If all six are kept, `end` falls to 3 and the strip stays whole.
    if (end >= first) own.last = end;
    strip.push_back(own);
    strips.push_back(strip);
  }
  return strips;
}

// How far the texts that end their rows reach, which may be beyond the last column.
int SheetPages::RunOnWidth(const Block& block) const {
  const Sheet& sheet = layout_.Cells();
  double reach = 0;
  for (int row = block.row; row <= block.row2 && sheet.look.textRunsOn; ++row) {
    // Finds the last filled cell of the row; only that text has free room up to the edge.
    int col = block.col2;
    while (col > block.col && sheet.At(row, col).IsEmpty()) --col;
    const Value value = sheet.At(row, col);
    const Format& format = sheet.FormatAt(row, col);
    // Other texts do not reach to the right of their cell, so the block's own width covers them.
    if (!value.IsText() || format.kind == CellKind::MultiLine || AlignOf(value, format) != Align::Left) continue;
    const double text = layout_.Face(format).Width(TrimmedRight(value.Text())) + 2 * layout_.Padding();
    reach = std::max(reach, layout_.Columns().Start(col) - layout_.Columns().Start(block.col) + text);
  }
  return qRound(reach);
}

// A column wider than the paper cannot go on over a further page. This is the room that the texts of such columns need.
double SheetPages::OversizeWidth(const Block& block) const {
  // Stays 0 if every column fits the paper, and the constructor then leaves the scale alone.
  double widest = 0;
  for (int col = block.col; col <= block.col2; ++col) {
    if (headings_.width() + layout_.Columns().Size(col) <= body_.width()) continue;
    const double needed =
        layout_.NeededWidths({block.row, col, block.row2, col}, SheetLayout::Need::Everything).front();
    widest = std::max(widest, needed * layout_.Character());
  }
  return widest;
}

void SheetPages::PaintMargins(QPainter& painter, int page) const {
  painter.setPen(Qt::black);
  painter.setFont(layout_.Face({.bold = true}).Font());
  painter.drawText(area_, Qt::AlignTop | Qt::AlignHCenter, setup_.header);
  const Typeface& face = layout_.Face();
  painter.setFont(face.Font());
  // Keeps six characters free for the page number. A footer that is too long loses its beginning,
  // not its end.
  painter.drawText(area_, Qt::AlignBottom | Qt::AlignLeft,
                   face.Metrics().elidedText(setup_.footer, Qt::ElideLeft, area_.width() - 6 * layout_.Character()));
  painter.drawText(area_, Qt::AlignBottom | Qt::AlignRight, ShortText(page));
}

void SheetPages::PaintHeadings(QPainter& painter, const Strip& rows, const Strip& columns) const {
  SheetPainter sheet(painter, layout_);
  QRect rect(QPoint(), headings_);
  sheet.PaintHeading(rect, {});
  for (const Run& run : columns) {
    for (int col = run.first; col <= run.last; ++col) {
      // A hidden column gives an empty rectangle whose right side is one before its left, so the
      // next heading starts in the same place.
      rect = {rect.right() + 1, 0, layout_.Columns().Size(col), headings_.height()};
      if (!rect.isEmpty()) sheet.PaintHeading(rect, layout_.Cells().ColumnLabel(col));
    }
  }
  // Back to the corner, from which the row headings go down.
  rect = {QPoint(), headings_};
  for (const Run& run : rows) {
    for (int row = run.first; row <= run.last; ++row) {
      rect = {0, rect.bottom() + 1, headings_.width(), layout_.Rows().Size(row)};
      sheet.PaintHeading(rect, layout_.Cells().RowLabel(row));
    }
  }
}

void SheetPages::PaintCells(QPainter& painter, const Strip& rows, const Strip& columns) const {
  int top = headings_.height();
  for (const Run& down : rows) {
    int left = headings_.width();
    QRect cells;
    for (const Run& across : columns) {
      cells = layout_.Rect({down.first, across.first, down.last, across.last});
      // On the last page across, texts may run on to the edge of the paper.
      const bool last = &across == &across_.back().back();
      // The rest of the page, in pixels before scaling.
      const double width = last ? body_.width() / scale_ - left : cells.width();
      painter.save();
      // Narrows the clip set by Paint instead of replacing it, so the cells stay within the body.
      painter.setClipRect(QRectF(left, top, width, cells.height()), Qt::IntersectClip);
      // Moves the sheet so that this run begins at its place on the page: rows that start at 800
      // and belong at 20 shift by -780.
      painter.translate(QPoint(left, top) - cells.topLeft());
      SheetPainter(painter, layout_).PaintCells(cells, setup_.gridLines);
      painter.restore();
      left += cells.width();
    }
    top += cells.height();
  }
}

}  // namespace tarvo
