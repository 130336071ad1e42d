/*
 * Builds the sheet for one facility's tract forecast: headings, a row for each forecast line, a
 * totals row and two closing sales lines. The cells are matched by position alone, so the heading
 * rows, TractRow() and the totals row must keep the same eleven-column order. The titles go in
 * last, at fixed cells above the column headings.
 */
#include "engine/reports/single/tract_forecast_report.h"

#include "engine/reports/frame/column_widths.h"
#include "engine/reports/frame/report_sheet.h"
#include "engine/reports/single/single_wording.h"

namespace tarvo {
namespace {

// Columns count from 1, so these are the tenth and eleventh cells of TractRow(): the share and the
// volume.
constexpr int kShareColumn = 10;
constexpr int kDollarsColumn = 11;

Entry Percent(double percent) { return {FixedText(percent, 1) + "%", kRight}; }

Sheet HeadedSheet(const ModelHeader& header, const QString& year) {
  Sheet sheet = ReportSheet({.columns = kDollarsColumn, .rows = 8, .fontSize = 9, .frozenRows = 7, .frozenColumns = 1});
  sheet.Row(5, kTitle, {"", "Dist/Dir", "%", "", "", "", "", "", "Available", "Projected"});
  sheet.Row(6, kTitle,
            {"Census", "to", "Tract", year, "%", "%", "", "", header.ReportStyle == 2 ? "Potential" : "Supermarket",
             "Share of", "Dollars"});
  sheet.Row(
      7, kTitle | kRuleBelow,
      {"Tract", "Map Sector", "Used", "Pop.", "Black", "White", "MHI", TermPCSDots, "Dollars", "Market", "to Site"});
  return sheet;
}

// A tract without people keeps its potential, share and volume but leaves the four cells that
// describe its people blank. OnlyIf() gets its entry ready made, so PerCapita() is called for a
// population of zero as well.
std::vector<Entry> TractRow(const ModelHeader& header, const TractForecast::Line& line) {
  const Takings& takings = line.takings;
  const bool peopled = takings.population > 0;
  return {Ungrouped(line.tract, 2),
          Entry(DistDirText(header, line.bearing), kRight),
          Entry("0%", kRight),
          Whole(takings.population),
          OnlyIf(peopled, Percent(line.percentBlack)),
          OnlyIf(peopled, Percent(line.percentWhite)),
          OnlyIf(peopled, Money(line.income)),
          OnlyIf(peopled, Money(takings.PerCapita(), 2)),
          Whole(takings.potential),
          Percent(takings.Share()),
          Whole(takings.volume)};
}

// Leaves a blank row, then uses the row number that Append() returns to put the figures under the
// tract columns. An empty `percent` leaves the share cell blank.
void AppendSales(Sheet& sheet, const QString& label, const Entry& percent, double sales) {
  sheet.Append();
  const int row = sheet.Append({label});
  sheet.Put(row, kShareColumn, percent);
  sheet.Put(row, kDollarsColumn, Whole(sales));
}

}  // namespace

Sheet RptSalesByCenTrct(const Model& model, const TractForecast& forecast) {
  const Facility& facility = model.Facilities[forecast.fac];
  const QString year = ShortText(model.MarketDate().year);
  const Takings& total = forecast.total;

  Sheet sheet = HeadedSheet(model.ModelHdr, year);
  for (const TractForecast::Line& line : forecast.lines) sheet.Append(TractRow(model.ModelHdr, line));
  sheet.Append();
  // The per capita figure and the share come from the total's own amounts and are not averages of
  // the rows above.
  sheet.Append({"Totals/Avgs", "", "", Whole(total.population), "", "", "", Money(total.PerCapita(), 2),
                Whole(total.potential), Percent(total.Share()), Whole(total.volume)});
  // Must come before the sales lines and titles, so that their long texts have no part in the
  // fitted widths.
  FitColumns(sheet, 0.5);

  AppendSales(sheet, "Projected Dollars from Beyond TA", Percent(DecimalValue(forecast.percentBeyond)),
              forecast.VolumeBeyond());
  AppendSales(sheet, "Projected Total Sales (" + year + ")", {}, forecast.storeVolume);
  sheet.Put(1, 5, {"Sales Forecast by Census Tract  ", kTitle});
  sheet.Put(3, 1, {FacilityKeyText(facility), kLeftTitle});
  sheet.Put(3, 5, {WideDateText(model.MarketDate()), kLeftTitle});
  sheet.Put(3, 9, {DrawHeading(facility.Draw), kBold | kRight});
  return sheet;
}

}  // namespace tarvo
