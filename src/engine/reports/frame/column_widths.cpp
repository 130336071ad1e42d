/*
 * Estimates how wide texts print from rough glyph proportions and sets column widths by that. The
 * widths reflect the cells as they are when called, so texts added later are not allowed for.
 */
#include "engine/reports/frame/column_widths.h"

#include <algorithm>
#include "engine/base/text.h"

namespace tarvo {
namespace {

constexpr double kCellPadding = 1.2;  // Characters.
constexpr double kBoldStretch = 1.08;

// The engine has no fonts to measure with, so it goes by the proportions of Times, where a digit is 1.
double GlyphWidth(QChar c) {
  // The narrow and wide lists come first, since I, M and W would otherwise count as ordinary
  // capitals.
  if (QStringView(u" .,:;'-/()ijltfrI").contains(c)) return 0.6;
  if (QStringView(u"%&@mMW").contains(c)) return 1.8;
  return c.isUpper() || c == u'w' ? 1.4 : 1;
}

// In characters, with the cell's padding.
double NeededWidth(const Sheet& sheet, int row, int col) {
  const Format& format = sheet.FormatAt(row, col);
  const QString text = sheet.Shown(row, col);
  double digits = 0;
  // Trailing blanks of a left-aligned text need no room, but in other alignments they shift the
  // text and are counted.
  for (const QChar c : format.align == Align::Left ? TrimmedRight(text) : text) digits += GlyphWidth(c);
  return (format.bold ? digits * kBoldStretch : digits) / kDigitsPerCharacter + kCellPadding;
}

}  // namespace

void FitColumn(Sheet& sheet, int col, double extra) {
  // An empty column still gets its padding.
  double widest = kCellPadding;
  for (const int row : OneTo(sheet.Rows())) widest = std::max(widest, NeededWidth(sheet, row, col));
  sheet.ColumnAt(col).width = widest + extra;
}

void FitColumns(Sheet& sheet, double extra) {
  for (const int col : OneTo(sheet.Columns())) FitColumn(sheet, col, extra);
}

void MakeRoomForTexts(Sheet& sheet, const Block& block) {
  double lacking = 0;
  for (int row = block.row; row <= block.row2; ++row) {
    // A text with an empty cell beyond the block can run on, so its row asks for nothing.
    if (!sheet.At(row, block.col2 + 1).IsEmpty()) lacking = std::max(lacking, NeededWidth(sheet, row, block.col));
  }
  // If the widest such text needs 30 and the block's columns are 12 and 10, the last one grows by
  // 8. A block with room to spare is not narrowed.
  for (int col = block.col; col <= block.col2; ++col) lacking -= sheet.ColumnAt(col).width;
  sheet.ColumnAt(block.col2).width += std::max(lacking, 0.0);
}

}  // namespace tarvo
