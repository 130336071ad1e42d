/*
 * Prints the sector figures under two heading rows, one row per summary line, and closes with
 * totals and averages. The totals and averages come ready from the summary; nothing is added up
 * here.
 */
#include "engine/reports/frame/sector_summary.h"

#include "engine/reports/frame/report_sheet.h"

namespace tarvo {

Sheet RptSectorSummary(const Model& model, const SectorSummary& summary) {
  const MonthYear date = model.MarketDate();
  // The headings use rows 3 and 4. With five frozen rows the first Append lands on row 6, which
  // leaves row 5 blank.
  Sheet sheet = ReportSheet({.widths = {7, 8, 6, 9, 7, 8}, .frozenRows = 5});
  sheet.Put(1, 3, {"SECTOR SUMMARY      ", kLeftTitle});
  sheet.Row(3, kHeading, {"Sector", "----" + MonthAbbr(date.month), ShortText(date.year) + "----"});
  sheet.Put(3, 6, {"     ----------" + TermFloat + "---------", kHeading});
  sheet.Row(4, kHeading, {"Map Key", " Pop.", TermPCS, "Potential", "Percent", "Amount"});

  for (const auto& line : summary.lines) {
    sheet.Append({KeyEntry(line.key), Whole(line.population), Fixed(line.perCapita, 2), Whole(line.potential),
                  Fixed(line.floatPercent, 2), Whole(line.floatAmount)});
  }

  const PotentialFigures& total = summary.total;
  sheet.Append();
  sheet.Append({"Totals", Whole(total.population), "", Whole(total.potential), "", Whole(total.floatAmount)});
  sheet.Append({"Averages", "", Fixed(total.perCapita, 2), "", Fixed(total.floatPercent, 2)});
  return sheet;
}

}  // namespace tarvo
