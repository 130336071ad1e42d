/*
 * Turns sales forecasts for one facility into three sheets: averages beside year ends, year totals
 * against areas and market, and quarters followed by years. Each report asks the forecast for its
 * series first or while filling the sheet, handing on the caller's feedback. The number of periods
 * in the series decides the number of rows, and in two reports also the wording of the title. The
 * label helpers keep the year rows alike in all three.
 */
#include "engine/reports/single/growth_reports.h"

#include "engine/analysis/growth.h"
#include "engine/calc/store_volume.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

// The number of years must have a word in this list. Five years give "FIVE-YEAR GROWTH PATTERN - "
// and the subject.
QString GrowthTitle(int years, const QString& subject) {
  constexpr Slots<const char*, kForecastYears> kWords{
      {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN"}};
  return QString(kWords[years]) + "-YEAR GROWTH PATTERN - " + subject;
}

// The grid reports spell the tenth year with the letter o.
QString YearRowLabel(int year) { return YearLabel(year).replace(u'0', u'o'); }

QString MapKeyTitle(const Facility& facility) { return "MAP KEY " + KeyText(facility.Key); }

// The growth patterns leave an empty row above each year.
void AppendSpaced(Sheet& sheet, const std::vector<Entry>& entries) { sheet.Row(sheet.Rows() + 2, entries); }

// Takes the label as a function, so quarters and years can share this layout. The empty row at the
// end separates one series from the next.
void AppendPeriods(Sheet& sheet, const Table<PeriodSales>& series, QString (*label)(int)) {
  for (const int period : series.Indexes())
    sheet.Append({"", label(period), Whole(series[period].sales), Fixed(series[period].perArea, 2)});
  sheet.Append();
}

}  // namespace

Sheet RptGrowthPattern(const Model& model, const ForecastStrategy& strategy, int fac, Feedback& feedback) {
  const ModelHeader& header = model.ModelHdr;
  const Facility& facility = model.Facilities[fac];
  // Two series over the same years. The loop below runs over the endings and reads the averages by
  // the same index, so both must be equally long.
  const auto averages = ForecastSales(model, strategy, fac, Periods::YearAverages, feedback);
  const auto endings = ForecastSales(model, strategy, fac, Periods::YearEnds, feedback);

  Sheet sheet = ReportSheet({.widths = {10, 10, 10, 10, 10, 10}, .rows = 8});
  sheet.Put(1, 4, {GrowthTitle(endings.size(), MapKeyTitle(facility)), kTitle});
  sheet.Put(2, 4, {Masked(model.FacSize(fac), u"###,##0") + " " + AreaUnitsText(header).toUpper(), kTitle});
  sheet.Put(3, 6, {strategy.Label.trimmed(), kRight});
  sheet.Put(4, 2, FacilityKeyText(facility));
  sheet.Put(4, 6, {WideDateText(model.MarketDate()), kRight});
  // The heading is split over two neighbouring columns. The right-aligned half ends where the
  // other begins, so together they read as one line across the table.
  sheet.Put(6, 4, {"----------------------------Sales", kRight});
  sheet.Put(6, 5, "Forecast----------------------------");
  sheet.Row(8, kHeading, {"", "", "Average", PerAreaText(header), "Ending", PerAreaText(header)});
  for (const int year : endings.Indexes()) {
    // The headings end in row 8, so the first year goes to row 10, the second to row 12.
    AppendSpaced(sheet, {"", YearRowLabel(year), Whole(averages[year].sales), Fixed(averages[year].perArea, 2),
                         Whole(endings[year].sales), Fixed(endings[year].perArea, 2)});
  }
  AppendSpaced(sheet, {"", InflationText(header)});
  return sheet;
}

Sheet RptGrowthTotSales(const Model& model, const ForecastStrategy& strategy, int fac, Feedback& feedback) {
  const Facility& facility = model.Facilities[fac];
  const auto years = ForecastYearTotals(model, strategy, fac, feedback);
  const QString unit = AreaUnitTitle(model.ModelHdr);

  Sheet sheet = ReportSheet({.widths = {17, 10, 10, 10, 10, 10}, .rows = 6});
  sheet.Put(1, 2, {GrowthTitle(years.size(), "TOTAL AND SALES"), kLeftTitle});
  sheet.Put(2, 3, {MapKeyTitle(facility), kTitle});
  sheet.Put(3, 1, {"Forecast = " + strategy.Label.trimmed(), kLeftTitle});
  sheet.Put(3, 6, {WideDateText(model.MarketDate()), kBold | kRight});
  sheet.Row(5, kTitle, {"", "Estimated", "Sales/Selling", "Sales/Total", "Share of", "%"});
  sheet.Row(6, kTitle, {"", "Weekly Sales", unit, unit, "Market", "Beyond"});
  // The unpacking below goes by position and depends on the order of the fields in the year
  // totals.
  for (const int year : years.Indexes()) {
    const auto& [sales, perSalesArea, perTotalArea, share] = years[year];
    // Year 1 is the market date's own year: with a market date in 2024, year 3 is labelled 2026.
    const QString label = YearRowLabel(year) + " (" + ShortText(model.MarketDate().year + year - 1) + ")";
    // A year without a share gets an empty cell instead of a zero. The blanks after the
    // percentages move these right-aligned texts in from the edge. The percentage beyond depends
    // on the facility alone and repeats in every row.
    AppendSpaced(sheet, {Entry(label, kLeftTitle), Money(sales), Money(perSalesArea, 2), Money(perTotalArea, 2),
                         share ? Entry(Masked(*share, u"0.00%") + "   ", kRight) : Entry(),
                         Entry(ShortText(PercentBeyond(facility)) + "%     ", kRight)});
  }
  sheet.Append();
  AppendSpaced(sheet, {InflationText(model.ModelHdr)});
  return sheet;
}

Sheet RptQuarters(const Model& model, const ForecastStrategy& strategy, int fac, Feedback& feedback) {
  Sheet sheet = ReportSheet({.widths = {10, 12, 12, 12}, .rows = 6});
  sheet.Put(1, 4, {strategy.Label.trimmed(), kRight});
  sheet.Put(2, 2, FacilityKeyText(model.Facilities[fac]));
  sheet.Put(2, 4, {WideDateText(model.MarketDate()), kRight});
  sheet.Put(4, 3, {"------------Sales", kRight});
  sheet.Put(4, 4, "Forecast------------");
  sheet.Row(5, kHeading, {"", "", "Sales", PerAreaText(model.ModelHdr)});
  // The quarters must be written before the years, as both are appended. They come from separate
  // forecasts and use their own labels.
  AppendPeriods(sheet, ForecastSales(model, strategy, fac, Periods::Quarters, feedback), QuarterLabel);
  AppendPeriods(sheet, ForecastSales(model, strategy, fac, Periods::YearEnds, feedback), YearRowLabel);
  return sheet;
}

}  // namespace tarvo
