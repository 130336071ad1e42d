/*
 * Prints sales and market share by lifestyle segment in two layouts. For one facility the segments
 * run down and then across three groups of columns; for several, each facility has a pair of
 * columns and each segment a row. Both start from the same sheet and write a sales figure and its
 * share into neighbouring cells.
 */
#include "engine/reports/lifestyle/sales_by_lifestyle.h"

#include <algorithm>
#include <set>

#include "engine/model/lifestyle.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

const QString kSalesTitle = QStringLiteral("FACILITY SALES AND MARKET SHARE BY LIFESTYLE SEGMENT");

constexpr int kHeadingRow = 5;
constexpr int kFirstRow = 7;
constexpr double kCodeWidth = 7, kSalesWidth = 9, kShareWidth = 5, kGapWidth = 6;

constexpr int kGroups = 3;
constexpr int kGroupColumns = 4;
// Sales up to and including this amount are left out of the report on one facility.
constexpr double kNegligibleSales = 0.5;

Sheet SalesSheet(const Model& model, const std::vector<double>& widths, int columns, int rows) {
  Sheet sheet =
      ReportSheet({.widths = widths, .columns = columns, .rows = rows, .frozenRows = kHeadingRow, .frozenColumns = 1});
  sheet.Put(3, 1, {DateText(model.MarketDate()), kLeft});
  return sheet;
}

// Takes two cells: the amount in `col` and the share in the column to its right.
void PutSales(Sheet& sheet, int row, int col, const SegmentSales& sales) {
  sheet.Put(row, col, Whole(sales.sales));
  sheet.Put(row, col + 1, Fixed(sales.Share(), 2));
}

void PutFacilityHeading(Sheet& sheet, int col, const Facility& facility) {
  constexpr int kIndent = 9;
  sheet.Put(3, col, KeyEntry(facility.Key));
  sheet.Put(4, col, {QString(kIndent, u' ') + Padded(facility.Name, kNameWidth), kLeft});
  sheet.Put(kHeadingRow, col, {"--Sales--", kHeading});
  sheet.Put(kHeadingRow, col + 1, {"--M.S.--", kHeading});
}

}  // namespace

Sheet RptFacLifestyle(const Model& model, const FacilitySegmentSales& facility) {
  // A copy, because the negligible segments are erased from it.
  auto shown = facility.bySegment;
  std::erase_if(shown, [](const auto& entry) { return entry.second.sales <= kNegligibleSales; });
  // The extra row makes room for a remainder and keeps the divisor below above zero when nothing
  // is shown. Seven segments give 7 / 3 + 1 = 3 rows, filled 3, 3 and 1.
  const int groupRows = static_cast<int>(shown.size()) / kGroups + 1;

  std::vector<double> widths;
  for (int group = 0; group < kGroups; ++group) {
    // The number of widths here must equal kGroupColumns.
    widths.insert(widths.end(), {kCodeWidth, kSalesWidth, kShareWidth, kGapWidth});
  }
  Sheet sheet = SalesSheet(model, widths, kGroups * kGroupColumns, kFirstRow + groupRows);
  const Facility& store = model.Facilities[facility.fac];
  sheet.Put(1, 2, {kSalesTitle, kLeftTitle});
  sheet.Put(2, 5, {"Facility ID = " + KeyText(store.Key) + "    (" + store.Name.trimmed() + u')', kCentre});
  for (int col = 1; col <= sheet.Columns(); col += kGroupColumns) {
    sheet.Put(kHeadingRow, col, {"Lifestyle", kHeading});
    sheet.Put(kHeadingRow, col + 1, {"Sales", kHeading});
    sheet.Put(kHeadingRow, col + 2, {"M.S.", kHeading});
  }

  const SegmentScheme scheme(model.ModelHdr);
  for (int place = 0; const auto& [segment, sales] : shown) {
    const int row = kFirstRow + place % groupRows;
    // With three rows per group, place 4 goes to row 7 + 1 = 8 and column 1 + 1 * 4 = 5, the
    // second row of the second group.
    const int col = 1 + place / groupRows * kGroupColumns;
    sheet.Put(row, col, {scheme.LifestyleCode(segment), kCentre});
    PutSales(sheet, row, col + 1, sales);
    ++place;
  }
  return sheet;
}

Sheet RptMultiFacLifestyle(const Model& model, const std::vector<FacilitySegmentSales>& facilities) {
  std::vector<double> widths{kCodeWidth};
  // The set merges the segments of all facilities, without duplicates and in ascending order.
  std::set<int> segments;
  for (const FacilitySegmentSales& facility : facilities) {
    widths.insert(widths.end(), {kSalesWidth, kShareWidth});
    for (const int segment : facility.bySegment | std::views::keys) segments.insert(segment);
  }

  const int count = static_cast<int>(facilities.size());
  // Six rows to begin with, so the first line is appended in row 7. Four facilities give 10
  // columns: the label, eight for figures and one spare.
  Sheet sheet = SalesSheet(model, widths, std::max(7, 2 * count + 2), kFirstRow - 1);
  sheet.Put(1, count < 3 ? 1 : 4, {kSalesTitle, kLeftTitle});
  sheet.Put(4, 1, {"Facility", kHeading});
  sheet.Put(kHeadingRow, 1, {"Lifestyle", kLeft});
  for (int col = 0; const FacilitySegmentSales& facility : facilities) {
    PutFacilityHeading(sheet, col += 2, model.Facilities[facility.fac]);
  }

  // Adds one row with a pair of cells per facility. A closed facility gets dashes, and `salesOf`
  // is not called for it.
  const auto appendLine = [&](const QString& label, auto salesOf) {
    const int row = sheet.Append(kCentre, {label});
    for (int col = 2; const FacilitySegmentSales& facility : facilities) {
      if (model.FacClosed(facility.fac)) {
        for (const int dashed : {col, col + 1}) sheet.Put(row, dashed, {"----", kRight});
      } else {
        PutSales(sheet, row, col, salesOf(facility));
      }
      col += 2;
    }
  };
  const SegmentScheme scheme(model.ModelHdr);
  for (const int segment : segments) {
    // `at` has no fallback for a missing key, so each open facility must have an entry for every
    // segment in the set.
    appendLine(scheme.LifestyleCode(segment), [segment](const auto& of) { return of.bySegment.at(segment); });
  }
  AppendEmpty(sheet, 2);
  for (const int row : OneTo(scheme.Rows())) {
    appendLine(scheme.RowLabel(row), [row](const auto& of) { return of.byRow[row]; });
  }
  return sheet;
}

}  // namespace tarvo
