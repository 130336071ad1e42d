/*
 * Builds the empty sheet that a grid report fills, taking its look, size and column widths from
 * the layout. The sheet is never smaller than the frozen rows or the list of widths.
 */
#include "engine/reports/frame/report_sheet.h"

#include <algorithm>

namespace tarvo {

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
  // Columns count from 1, hence the increment before use.
  for (int col = 0; const double width : layout.widths) sheet.ColumnAt(++col).width = width;
  return sheet;
}

void RuleBelow(Sheet& sheet, int row) { sheet.Apply({row, 1, row, sheet.Columns()}, kRuleBelow); }

}  // namespace tarvo
