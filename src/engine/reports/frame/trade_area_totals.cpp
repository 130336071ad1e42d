/*
 * Prints the totals of the whole market in one of two forms: a list for a single date, or two
 * dates side by side with the percent change. Cells are written to fixed rows instead of being
 * appended, so a new line means renumbering those below it.
 */
#include "engine/reports/frame/trade_area_totals.h"

#include "engine/analysis/potential.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {

Sheet RptTATotals(const Model& model, const MarketTotals& totals) {
  const double floatPercent = PercentOfPotential(totals.MktFloat, totals.MktPotential);

  // The sheet is made with all its rows at once; the last line stands in row 12 of 14.
  Sheet sheet = ReportSheet({.widths = {20, 9, 9, 9}, .columns = 6, .rows = 14});
  sheet.Put(1, 2, {"CURRENT MARKET SIMULATION", kLeftTitle});
  sheet.Put(2, 3, {LongDateText(model.FieldDate()).toUpper(), kTitle});
  sheet.Put(4, 3, {"TRADE AREA TOTALS", kTitle});
  sheet.Row(6, {"", "Trade Area", "", Entry(DateText(model.FieldDate()), kHeading)});
  sheet.Row(8, {"", "Population", "", Whole(totals.MktCurPop)});
  sheet.Row(9, {"", "Potential", "", Whole(totals.MktPotential)});
  sheet.Row(10, {"", "Facility Scripts", "", Whole(totals.MktVolume)});
  sheet.Row(11, {"", TermFloat + " Amount", "", Whole(totals.MktFloat)});
  sheet.Row(12, {"", TermFloat + " Percent", "", Fixed(floatPercent, 2)});
  return sheet;
}

Sheet RptTATotalsChange(const Model& model, const TotalsChange& totals) {
  Sheet sheet = ReportSheet({.widths = {20, 15, 10, 10, 10}, .rows = 8});
  // Writes one line of the comparison: the base figure under the field date, the market figure
  // under the market date, then the change between them.
  const auto amounts = [&sheet](int row, const QString& label, const TotalsChange::Pair& pair) {
    sheet.Row(row, {"", "   " + label, Whole(pair.base), Whole(pair.market), Fixed(pair.PercentChange(), 2)});
  };

  sheet.Row(1, kHeading,
            {"", Entry("Trade Area", kLeft), DateText(model.FieldDate()), DateText(model.MarketDate()), "% Change"});
  amounts(3, "Population", totals.population);
  amounts(4, "Potential", totals.potential);
  amounts(5, "Facility Scripts", totals.volume);
  amounts(6, TermFloat + " Amount", totals.floatAmount);
  // The two percentages stand without a change, so the last column stays empty in this row.
  sheet.Row(7, {"", "   " + TermFloat + " Percent", Fixed(totals.floatPercent.base, 2),
                Fixed(totals.floatPercent.market, 2)});
  sheet.Apply(sheet.All(), kBold);
  return sheet;
}

}  // namespace tarvo
