#include "engine/reports/frame/report_sheet.h"

#include <algorithm>

namespace tarvo {
namespace {

constexpr double kDigitsPerCharacter = 1.2;
constexpr double kCellPadding = 1.2;  // Characters.
constexpr double kBoldStretch = 1.08;

// The engine has no fonts to measure with, so it goes by the proportions of Times, where a digit is 1.
double GlyphWidth(QChar c) {
  if (QStringView(u" .,:;'-/()ijltfrI").contains(c)) return 0.6;
  if (QStringView(u"%&@mMW").contains(c)) return 1.8;
  return c.isUpper() || c == u'w' ? 1.4 : 1;
}

double TextWidth(const Sheet& sheet, int row, int col) {
  double width = 0;
  for (const QChar c : sheet.Shown(row, col)) width += GlyphWidth(c);
  return sheet.FormatAt(row, col).bold ? width * kBoldStretch : width;
}

}  // namespace

Sheet ReportSheet(const ReportLayout& layout) {
  Sheet sheet(std::max(layout.rows, layout.frozenRows),
              std::max(layout.columns, static_cast<int>(layout.widths.size())));
  sheet.look = {.fontName = "Times New Roman",
                .fontSize = layout.fontSize,
                .frozenRows = layout.frozenRows,
                .frozenColumns = layout.frozenColumns,
                .gridLines = false,
                .textRunsOn = true,
                .orientation = layout.orientation};
  for (int col = 0; const double width : layout.widths) sheet.ColumnAt(++col).width = width;
  return sheet;
}

void RuleBelow(Sheet& sheet, int row) { sheet.Apply({row, 1, row, sheet.Columns()}, kRuleBelow); }

void FitColumn(Sheet& sheet, int col, double extra) {
  double widest = 0;
  for (const int row : OneTo(sheet.Rows())) widest = std::max(widest, TextWidth(sheet, row, col));
  sheet.ColumnAt(col).width = widest / kDigitsPerCharacter + kCellPadding + extra;
}

void FitColumns(Sheet& sheet, double extra) {
  for (const int col : OneTo(sheet.Columns())) FitColumn(sheet, col, extra);
}

void MakeRoomForTexts(Sheet& sheet, int col, int lastCol) {
  double widest = 0;
  for (const int row : OneTo(sheet.Rows())) {
    if (!sheet.At(row, lastCol + 1).IsEmpty()) widest = std::max(widest, TextWidth(sheet, row, col));
  }
  double lacking = widest / kDigitsPerCharacter + kCellPadding;
  for (int spanned = col; spanned <= lastCol; ++spanned) lacking -= sheet.ColumnAt(spanned).width;
  sheet.ColumnAt(lastCol).width += std::max(lacking, 0.0);
}

}  // namespace tarvo
