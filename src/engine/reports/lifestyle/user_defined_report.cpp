/*
 * Builds both of the user's reports from one pattern: a headed sheet, rows appended under it, then
 * a finishing step that fits the columns and places the title. The sector form copies the chosen
 * cells across row by row. The lifestyle form goes column by column instead: it reads a column
 * back as one value a sector, then aggregates those values over each segment's sectors by the
 * column's own rule.
 */
#include "engine/reports/lifestyle/user_defined_report.h"

#include "engine/base/numbers.h"
#include "engine/model/lifestyle.h"
#include "engine/reports/frame/column_widths.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

constexpr int kKeyColumn = 1;
constexpr int kHeadingRowUnderTitle = 3;

// Ends with the empty row below the headings.
Sheet HeadedSheet(const Sheet& grid, const UserReport& report, const QString& firstHeading, int headingRow) {
  std::vector<Entry> headings{firstHeading};
  for (const UserColumn& column : report.columns) headings.emplace_back(grid.ColumnAt(column.col).heading);
  Sheet sheet = ReportSheet({.columns = static_cast<int>(headings.size())});
  // A titled report has its headings in row 3 whatever row the caller asks for, because Finish
  // puts the title in row 1.
  sheet.Row(report.title.isEmpty() ? headingRow : kHeadingRowUnderTitle, kTitle, headings);
  sheet.Append();
  return sheet;
}

// The title goes in after the fit, so its length has no part in the column widths. It stands in
// the middle column, or left of the middle for an even count: column 3 of 5, column 2 of 4.
void Finish(Sheet& sheet, const UserReport& report) {
  FitColumns(sheet, 1);
  if (!report.title.isEmpty()) sheet.Put(1, (sheet.Columns() + 1) / 2, {report.title, kTitle});
}

// A number stays one, so that it can be sorted and exported as one.
Entry CopyOf(const Sheet& grid, int row, int col) {
  const Format& format = grid.FormatAt(row, col);
  if (format.kind != CellKind::Number) return grid.Shown(row, col);
  return {grid.At(row, col), {.kind = format.kind, .decimals = format.decimals, .separators = format.separators}};
}

// A report's figures, read back as its grid shows them.
Table<float> ValuesBySector(const Model& model, const Sheet& grid, const Members& shown, int col) {
  Table<float> values(model.NumSec());
  // The row is raised before each read, so the first member of `shown` takes grid row 1. The order
  // of `shown` must therefore match the grid's rows exactly.
  for (int row = 0; const int sec : shown) values[sec] = ParseSingle(grid.Shown(++row, col)).value_or(0);
  return values;
}

}  // namespace

Sheet SecRptBySector(const Sheet& grid, const UserReport& report) {
  Sheet sheet = HeadedSheet(grid, report, "Sector", 1);
  for (const int row : OneTo(grid.Rows())) {
    std::vector<Entry> line{CopyOf(grid, row, kKeyColumn)};
    for (const UserColumn& column : report.columns) line.push_back(CopyOf(grid, row, column.col));
    sheet.Append(kRight, line);
  }
  Finish(sheet, report);
  return sheet;
}

Sheet SecRptByLifestyle(const Model& model, const Sheet& grid, const Members& shown, const UserReport& report) {
  Sheet sheet = HeadedSheet(grid, report, "Lifestyle", 2);
  // The last row above the segments. Each column's pass starts again from here and visits the
  // groups in the order in which their rows were appended.
  const int top = sheet.Rows();
  const SegmentScheme scheme(model.ModelHdr);
  const Segmentation groups = SectorsBySegment(model);
  for (const SegmentSectors& group : groups) sheet.Append(kRight, {scheme.LifestyleCode(group.segment)});

  for (int col = 2; const UserColumn& column : report.columns) {
    const Table<float> values = ValuesBySector(model, grid, shown, column.col);
    const int decimals = grid.ColumnFormat(column.col).decimals;
    for (int row = top; const SegmentSectors& group : groups) {
      sheet.Put(++row, col, Fixed(Aggregate(model, group.sectors, values, column.rule), decimals));
    }
    ++col;
  }
  // The length follows the scheme's count, not the number of groups: a top of 3 and a count of 40
  // give 43 rows, even if only 25 segments have sectors.
  sheet.SetRows(top + scheme.Count());
  Finish(sheet, report);
  return sheet;
}

}  // namespace tarvo
