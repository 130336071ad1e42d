/*
 * Prints a line per facility with volume and sales per area for three years, then the averages and
 * a note on inflation. HeadedSheet and AppendLine must agree on the columns: years 1, 2 and 3
 * start at columns 4, 6 and 8, with the draw and the image after them.
 */
#include "engine/reports/facility/three_year_report.h"

#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

constexpr int kDrawColumn = 10;
constexpr int kImageColumn = 11;

// Its sales per area are in the next column.
constexpr int SalesColumn(int year) { return 2 + 2 * year; }

Sheet HeadedSheet(const Model& model) {
  Sheet sheet = ReportSheet({.widths = {7, 1, 16, 8, 6, 8, 6, 8, 6, 6, 5}, .frozenRows = 6});
  sheet.Put(1, 4, {"THREE YEAR GROWTH PATTERN", kLeftTitle});
  sheet.Row(4, kHeading, {"Facility  "});
  sheet.Row(5, kHeading, {"Map Key", "", Entry("   Name", kLeft)});
  for (const int year : OneTo(3)) {
    // Year 1 is the market year itself, hence the offset of one less: a market date in 1998 heads
    // the pairs 1998, 1999 and 2000.
    const MonthYear date = YearsAfter(model.MarketDate(), year - 1);
    const int col = SalesColumn(year);
    sheet.Put(3, col, {"               Forecast", kLeft});
    // The month and the year sit in neighbouring cells, with dashes on the outer sides, to read as
    // one heading over the pair.
    sheet.Put(4, col, {"----" + MonthAbbr(date.month), kHeading});
    sheet.Put(4, col + 1, {ShortText(date.year) + "----", kHeading});
    sheet.Put(5, col, {"Volume", kHeading});
    sheet.Put(5, col + 1, {PerAreaText(model.ModelHdr), kHeading});
  }
  sheet.Put(5, kDrawColumn, {TermDraw, kHeading});
  sheet.Put(5, kImageColumn, {TermImage, kHeading});
  return sheet;
}

void AppendLine(Sheet& sheet, const Entry& key, const QString& name, const Slots<ThreeYearGrowth::Year, 3>& years,
                const Entry& draw, const Value& image) {
  sheet.Append({key, "", name, Whole(years[1].sales), Fixed(years[1].perArea, 2), Whole(years[2].sales),
                Fixed(years[2].perArea, 2), Whole(years[3].sales), Ungrouped(years[3].perArea, 2), draw, Whole(image)});
}

}  // namespace

Sheet RptGrowth3YrMulti(const Model& model, const ThreeYearGrowth& growth) {
  Sheet sheet = HeadedSheet(model);
  for (const auto& line : growth.lines) {
    const Facility& facility = model.Facilities[line.fac];
    AppendLine(sheet, KeyEntry(facility.Key), facility.Name, line.years, Ungrouped(facility.Draw, 2), facility.Image);
  }
  // Taken before the averages, so the note's row is the same with or without them: if the last
  // facility is on row 20, the averages are on 22 and the note on 23.
  const int lastLine = sheet.Rows();
  // The averages of a single facility would only repeat its line.
  if (growth.lines.size() > 1) {
    sheet.Append();
    AppendLine(sheet, "", "Averages", growth.average, "", growth.averageImage);
  }
  sheet.Row(lastLine + 3, kLeft, {InflationText(model.ModelHdr)});
  sheet.Append();
  return sheet;
}

}  // namespace tarvo
