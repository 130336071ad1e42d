#include "engine/reports/frame/trade_area_totals.h"

#include "engine/analysis/potential.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {

Sheet RptTATotals(const Model& model, const MarketTotals& totals) {
  const double floatPercent = PercentOfPotential(totals.MktFloat, totals.MktPotential);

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

}  // namespace tarvo
