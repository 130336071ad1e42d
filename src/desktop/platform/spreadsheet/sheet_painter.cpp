/*
 * Paints cells in layers that cover one another: grounds and grid lines first, then the texts row
 * by row, then the borders. A text may run over empty neighbours, so a row also takes in cells
 * outside the painted block whose text reaches into it. Grid lines, heading lines and borders
 * share one routine that puts them on the last pixels of a cell. Places come from the layout and
 * the cells from its sheet; the painter is handed in, and its pen and font are left changed.
 */
#include "desktop/platform/spreadsheet/sheet_painter.h"

#include <algorithm>

#include "engine/base/text.h"

namespace tarvo {
namespace {

constexpr int kWidestCentredHeading = 60;  // Characters.
constexpr Rgb kGridLine = 0xD4D6DA;
constexpr Rgb kHeadingLine = 0xB4B8BE;
constexpr Rgb kHeadingGround = 0xEEEFF1;
constexpr Rgb kMarkedHeadingGround = 0xCFDDEE;
constexpr double kEndless = 1e7;

Qt::Alignment QtAlignment(Align align) {
  return align == Align::Left ? Qt::AlignLeft : align == Align::Right ? Qt::AlignRight : Qt::AlignHCenter;
}

double AlignedLeft(const QRectF& cell, double width, Align align) {
  return align == Align::Left    ? cell.left()
         : align == Align::Right ? cell.right() - width
                                 : cell.center().x() - width / 2;
}

}  // namespace

void SheetPainter::PaintCells(const QRect& area, bool gridLines) {
  if (sheet_.All().IsEmpty() || area.isEmpty()) return;
  // QRect's bottom and right are its last pixels, not one past them, so a row that starts just
  // below the area stays out.
  const Block block{layout_.Rows().At(area.top()), layout_.Columns().At(area.left()), layout_.Rows().At(area.bottom()),
                    layout_.Columns().At(area.right())};
  PaintGround(block, gridLines);
  // Texts wait until the ground of the whole block is down, or the ground of a neighbour would
  // cover a text that runs into it.
  for (int row = block.row; row <= block.row2; ++row) PaintRowTexts(row, block.col, block.col2, gridLines);
  // A top or left border lies on the last pixels of the neighbour.
  PaintBorders(sheet_.Clipped({block.row, block.col, block.row2 + 1, block.col2 + 1}));
}

void SheetPainter::PaintHeading(const QRect& rect, const QString& text, bool marked) {
  painter_.fillRect(rect, QColor(marked ? kMarkedHeadingGround : kHeadingGround));
  PaintEdge(rect, Edge::Right, kHeadingLine);
  PaintEdge(rect, Edge::Bottom, kHeadingLine);
  const Typeface& face = layout_.Face();
  QStringList lines = text.split(u'\n');
  // Lines are shortened one by one, so a long first line does not take the second one with it.
  for (QString& line : lines) line = face.Metrics().elidedText(line, Qt::ElideRight, rect.width());
  painter_.setFont(face.Font());
  painter_.setPen(Qt::black);
  // Over a column of long lines, a centred heading would stand far from where they begin.
  const bool atLeft = rect.width() > kWidestCentredHeading * layout_.Character();
  painter_.drawText(QRectF(rect).adjusted(atLeft ? layout_.Padding() : 0, 0, 0, 0),
                    atLeft ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, lines.join(u'\n'));
}

void SheetPainter::PaintGround(const Block& block, bool gridLines) {
  for (int row = block.row; row <= block.row2; ++row) {
    for (int col = block.col; col <= block.col2; ++col) {
      // White cells are not filled, so the surface has to be white beforehand.
      const Rgb ground = sheet_.FormatAt(row, col).background;
      if (ground != kWhite) painter_.fillRect(layout_.Rect({row, col, row, col}), QColor(ground));
    }
  }
  if (!gridLines) return;
  // A grid line lies inside its cell, on the last pixels, so it must follow the grounds. One
  // stroke serves the whole length of the block.
  for (int row = block.row; row <= block.row2; ++row)
    PaintEdge(layout_.Rect({row, block.col, row, block.col2}), Edge::Bottom, kGridLine);
  for (int col = block.col; col <= block.col2; ++col)
    PaintEdge(layout_.Rect({block.row, col, block.row2, col}), Edge::Right, kGridLine);
}

void SheetPainter::PaintRowTexts(int row, int firstCol, int lastCol, bool gridLines) {
  // The nearest filled cell on either side may run in.
  const int from = layout_.Room(row, firstCol, Align::Right).col - 1;
  const int to = layout_.Room(row, lastCol, Align::Left).col2 + 1;
  // The room may end beyond the last column, and `from` is 0 when it begins at column 1, so both
  // ends are held to columns that exist.
  for (int col = std::max(from, 1); col <= std::min(to, sheet_.Columns()); ++col) {
    const bool inside = col >= firstCol && col <= lastCol;
    if ((inside || Reaches(row, col, layout_.Rect({row, firstCol, row, lastCol}))) && !sheet_.ColumnAt(col).hidden)
      PaintValue(row, col, gridLines);
  }
}

bool SheetPainter::Reaches(int row, int col, const QRectF& area) const {
  const Value value = sheet_.At(row, col);
  const Format& format = sheet_.FormatAt(row, col);
  if (!sheet_.look.textRunsOn || !value.IsText() || format.kind == CellKind::MultiLine) return false;
  const Block room = sheet_.Clipped(layout_.Room(row, col, AlignOf(value, format)));
  const QRectF cell = layout_.Rect({row, col, row, col});
  // The excess is what the text and its padding need beyond the cell. With a cell from 100 to 160,
  // a text of 90 and a padding of 5, it is 40. The cell grown to both sides spans 60 to 200, and a
  // room from 100 to 300 cuts that to 100 to 200, which is then tested against the area.
  const double excess = layout_.Face(format).Width(value.Text()) + 2 * layout_.Padding() - cell.width();
  return excess > 0 && (cell.adjusted(-excess, 0, excess, 0) & QRectF(layout_.Rect(room))).intersects(area);
}

void SheetPainter::PaintValue(int row, int col, bool gridLines) {
  const Value value = sheet_.At(row, col);
  const Format& format = sheet_.FormatAt(row, col);
  // An empty check cell still gets its box, without a tick.
  if (value.IsEmpty() && format.kind != CellKind::Check) return;
  painter_.setPen(QColor(format.foreground));
  painter_.setFont(layout_.Face(format).Font());
  const QRectF cell = layout_.Rect({row, col, row, col});
  if (format.kind == CellKind::Check) {
    PaintTick(cell, value.Number() != 0);
  } else if (format.kind == CellKind::MultiLine) {
    const QRectF inner = cell.adjusted(layout_.Padding(), 2 * layout_.Pixel(), -layout_.Padding(), 0);
    painter_.drawText(inner, QtAlignment(AlignOf(value, format)) | Qt::AlignTop | Qt::TextWordWrap,
                      value.Text().remove(u'\r'));
  } else {
    PaintLine(row, col, value, format, gridLines);
  }
}

// Tries the cell first, then, for text only, the free room beside it, and shortens what still does
// not fit. A number never borrows room from its neighbours.
void SheetPainter::PaintLine(int row, int col, const Value& value, const Format& format, bool gridLines) {
  const Typeface& face = layout_.Face(format);
  const Align align = AlignOf(value, format);
  // The extra pixel on the right is the one that the grid line or border takes.
  const QMarginsF padding(layout_.Padding(), 0, layout_.Padding() + layout_.Pixel(), 0);
  const QRectF cell = layout_.Rect({row, col, row, col});
  // Blanks at the end would make a left-aligned text seem too wide. In other alignments they
  // affect where the text stands, so they are kept.
  QString text = align == Align::Left ? TrimmedRight(value.Shown(format)) : value.Shown(format);

  QRectF room = cell;
  if (value.IsText() && face.Width(text) > (cell - padding).width()) {
    const Block free = layout_.Room(row, col, align);
    room = layout_.Rect(sheet_.Clipped(free));
    // A room that goes past the last column has no neighbour to stop at, so the text may run on.
    if (free.col2 > sheet_.Columns()) room.setRight(kEndless);
  }
  // What does not fit may use the padding; after that it shows that it is cut.
  if (face.Width(text) > room.width() - padding.left()) {
    // A number cut short would read as another number, so it gives way to as many # as fit: 4 for
    // an inner width of 30 and a # of 7. The lower limit of 0 covers a cell narrower than its
    // padding.
    text = value.IsText() ? face.Metrics().elidedText(text.trimmed(), Qt::ElideRight, (room - padding).width())
                          : QString(std::max(static_cast<int>((room - padding).width() / face.Width(u"#")), 0), u'#');
  }
  const double width = face.Width(text);
  const double wanted = AlignedLeft(cell - padding, width, align);
  // The text is pushed left to end inside the room, then right to start inside it. The second
  // limit wins, so the beginning stays visible. A text of 120 centred in a cell from 100 to 160
  // wants to start at 69.5; with a room from 100 and a padding of 5 it starts at 105.
  const double left = std::max(std::min(wanted, room.right() - padding.right() - width), room.left() + padding.left());
  // Column lines under a text that has left its cell are wiped with its background. The last pixel
  // of the height is spared, for the row's line.
  if (gridLines && room != cell) {
    painter_.fillRect(QRectF(left, cell.top(), width, cell.height() - layout_.Pixel()), QColor(format.background));
  }
  // Centres ascent and descent together: with 12 and 4 the baseline lies 4 below the middle of the
  // cell.
  const double baseline = cell.center().y() + (face.Metrics().ascent() - face.Metrics().descent()) / 2;
  painter_.drawText(QPointF(left, std::floor(baseline)), text);
}

void SheetPainter::PaintTick(const QRectF& cell, bool ticked) {
  const double side = 11 * layout_.Pixel();
  const QRectF box(cell.center() - QPointF(side, side) / 2, QSizeF(side, side));
  // Keeps the colour that PaintValue has set and changes only the thickness.
  painter_.setPen(QPen(painter_.pen().color(), layout_.Pixel()));
  painter_.drawRect(box);
  if (!ticked) return;
  const auto at = [&](double x, double y) { return box.topLeft() + QPointF(x, y) * side; };
  painter_.drawPolyline(QPolygonF{at(0.2, 0.5), at(0.4, 0.8), at(0.8, 0.2)});
}

void SheetPainter::PaintBorders(const Block& block) {
  for (int row = block.row; row <= block.row2; ++row) {
    for (int col = block.col; col <= block.col2; ++col) {
      const Format& format = sheet_.FormatAt(row, col);
      // The thickness of an upright edge does not depend on the cell's width, so a hidden column
      // would still show its side borders.
      if (format.borders == 0 || sheet_.ColumnAt(col).hidden) continue;
      for (const Edge edge : {Edge::Left, Edge::Top, Edge::Right, Edge::Bottom}) {
        if (format.HasBorder(edge)) PaintEdge(layout_.Rect({row, col, row, col}), edge, Qt::black);
      }
    }
  }
}

// Neighbours share one line: the last pixels of the upper or the left one.
void SheetPainter::PaintEdge(const QRectF& cell, Edge edge, const QColor& color) {
  const double pen = layout_.Pixel();
  // With a pen of 1, a cell from 40 to 100 has its left edge at 39 and its right one at 99, where
  // the next cell's left edge falls too. At 0 there is no neighbour, so the line stays on the
  // first pixels.
  const auto before = [pen](double position) { return std::max(position - pen, 0.0); };
  const bool upright = edge == Edge::Left || edge == Edge::Right;
  painter_.fillRect(
      upright ? QRectF(before(edge == Edge::Left ? cell.left() : cell.right()), cell.top(), pen, cell.height())
              : QRectF(cell.left(), before(edge == Edge::Top ? cell.top() : cell.bottom()), cell.width(), pen),
      color);
}

}  // namespace tarvo
