/*
 * Builds three reports from population profiles of areas: around facilities, by sector and by
 * census tract. Each report makes a list of column headings and then rows of entries in the same
 * order; nothing checks that the two agree, so a column has to be added or moved in both. Small
 * functions each supply a run of neighbouring cells, and += joins the runs into a row. The
 * facility and sector reports share the demographic columns, while the tract report has its own
 * order. Market date, census year and the Tactics mode decide the heading texts and whether a
 * potential column exists.
 */
#include "engine/reports/frame/trade_area_data.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/reports/frame/column_widths.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

using Entries = std::vector<Entry>;

// The lines over a column, from the top. All headings end in the same row.
using Heading = std::vector<Entry>;
using Headings = std::vector<Heading>;
// Also the number of frozen rows in the facility and sector reports, so the first Append lands on
// row 7. Rows 1 and 2 hold the titles, and the tallest heading of three lines fills rows 4 to 6.
constexpr int kLastHeadingRow = 6;

// Joins runs of cells or headings, and returns the list so that the result can be returned
// directly. `more` must not be `list` itself, since a vector cannot insert a range of its own
// elements.
template <class T>
std::vector<T>& operator+=(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}

// Aligns the headings at the bottom: with `lastRow` 6 a heading of three lines starts in row 4 and
// one of a single line stands in row 6. The position in `headings` is the column number.
void WriteHeadings(Sheet& sheet, int lastRow, const Headings& headings) {
  for (int col = 1; const Heading& heading : headings) {
    int row = lastRow - static_cast<int>(heading.size());
    for (const Entry& line : heading) sheet.Put(++row, col, kHeading | line);
    ++col;
  }
  RuleBelow(sheet, lastRow);
}

// The reports by facility and by sector end in the same columns: nine shares, household size, income, potential.
Headings DemographicHeadings(const Model& model) {
  const Entry older("  1990", kCentre);
  const Entry newer(" 2000", kCentre);
  // The order must match ShareEntries followed by HouseholdEntries, cell by cell.
  Headings headings = {{older, "%    ", "College"},     {older, "%    ", "Military"}, {newer, "%   ", "White"},
                       {newer, "%  ", "Black"},         {newer, "%  ", "Asian"},      {newer, "%  ", "Other"},
                       {newer, "%  ", "Hisp."},         {older, "%  ", "<18"},        {older, "%  ", ">65"},
                       {older, "Avg.   ", "Hhld Size"}, {older, "Median ", "Income "}};
  // FacilityRow and SectorRow add their potential under the same condition. If the conditions
  // differed, the facility report's segment cells would stand under the wrong headings.
  if (model.InTactics()) headings.push_back({Entry(model.MarketDate().year, kCentre), "Potential"});
  return headings;
}

// When the shares are not `known` this still returns nine cells, all empty, so that the cells
// after them keep their columns.
Entries ShareEntries(const PopulationShares& shares, bool known = true) {
  Entries entries;
  for (const double share : {shares.college, shares.military, shares.white, shares.black, shares.asian, shares.other,
                             shares.hispanic, shares.under18, shares.over65})
    entries.push_back(OnlyIf(known, Fixed(share, 1)));
  return entries;
}

// Size comes before income here; the tract report prints the two the other way round and does not
// use this function.
Entries HouseholdEntries(const AreaProfile& area, bool known = true) {
  return {OnlyIf(known, Fixed(area.householdSize, 2)), OnlyIf(known, Whole(area.income))};
}

// Five cells: census population, current population, the growth between them, the third population
// and the growth up to it.
Entries PopulationEntries(const AreaProfile& area) {
  return {Whole(area.censusPop), Whole(area.curPop), Fixed(area.GrowthSinceCensus(), 1), Whole(area.pop3),
          Fixed(area.GrowthToPop3(), 1)};
}

void WriteTitles(Sheet& sheet, int col, const QString& subject, const Model& model) {
  const ModelHeader& header = model.ModelHdr;
  sheet.Put(1, col, {"Trade Area Data by " + subject + " - " + Padded(header.StudyLocation, 32), kTitle});
  sheet.Put(2, col, {LongDateText(model.MarketDate()) + " - " + Padded(header.ProjNumber, 22), kTitle});
}

// Pop3Years is a number of years after the field year, not a year itself: field year 1998 and 5
// give 2003.
int Pop3Year(const Model& model) { return model.ModelHdr.FieldYear + model.ModelHdr.Pop3Years; }

// The mask keeps a leading zero: 2003 leaves 3, which is written "03".
QString LastTwoDigits(int year) { return Masked(year % 100, u"00"); }

// Eleven columns of its own, then eleven demographic ones or twelve in Tactics mode, then two for
// each segment. In Tactics mode with three segments that makes 11 + 12 + 6 = 29 columns.
Headings FacilityHeadings(const Model& model, std::size_t segments) {
  const QString census = LastTwoDigits(model.ModelHdr.CensusYear);
  const QString current = LastTwoDigits(model.MarketDate().year);
  const QString third = LastTwoDigits(Pop3Year(model));
  Headings headings = {{"Facility"},
                       {Entry("   Name", kLeft)},
                       {"Volume"},
                       {"Scpt per ", DottedAreaAbbr(model.ModelHdr)},
                       {"Scpt per ", "capita"},
                       {"# of ", "cmp"},
                       {ShortText(model.ModelHdr.CensusYear), "Pop."},
                       {"Est. " + current, "Pop. "},
                       {"% Gth", census + "-" + current},
                       {"Est. " + third, "Pop. "},
                       {"% Gth", current + "-" + third}};
  headings += DemographicHeadings(model);
  for (; segments > 0; --segments)
    headings += {{Entry("LS", kCentre), Entry("Seg", kCentre)}, {Entry("%Cur", kCentre), Entry("Pop", kCentre)}};
  return headings;
}

// One row in the order of FacilityHeadings. A facility without a size, or an area without current
// population or households, gets empty cells where the figure would have no meaning, and the later
// columns stay in place.
Entries FacilityRow(const Model& model, const TradeArea& area) {
  const Facility& facility = model.Facilities[area.fac];
  const AreaProfile& people = area.people;
  const float size = model.FacSize(facility);
  Entries row = {Entry(FacNumText(facility.Key), kRight),
                 facility.Name.trimmed(),
                 Whole(area.volume),
                 OnlyIf(size > 0, Fixed(Ratio(area.volume, size), 2)),
                 OnlyIf(people.curPop > 0, Fixed(Ratio(area.volume, people.curPop), 2)),
                 Whole(area.competitors)};
  row += PopulationEntries(people);
  row += ShareEntries(people.shares, people.curPop > 0);
  row += HouseholdEntries(people, people.households > 0);
  if (model.InTactics()) row.push_back(Whole(people.potential));
  // The segments come last, so an area with fewer of them than the widest one simply ends earlier.
  for (const auto& [code, percent] : area.leadingSegments)
    row += {Entry(code, kCentre), Entry(Masked(percent, u"#0.00"), kRight)};
  return row;
}

Headings SectorHeadings(const Model& model) {
  const QString census = ShortText(model.ModelHdr.CensusYear);
  const QString current = ShortText(model.MarketDate().year);
  const QString third = ShortText(Pop3Year(model));
  Headings headings = {{"Sector"},
                       {Entry("Census", kCentre), Entry("Tract", kCentre)},
                       {census, "Pop."},
                       {"Est. " + current, "Pop.   "},
                       {"% Growth", census + "-" + current},
                       {"Est. " + third, "Pop.   "},
                       {"% Growth", current + "-" + third}};
  return headings += DemographicHeadings(model);
}

// Two decimals and no thousands separator, because a tract is an identifier: 1234.5 appears as
// 1234.50, not as 1,234.50.
Entry TractEntry(float tract) { return Ungrouped(tract, 2); }

// Uses the defaults of ShareEntries and HouseholdEntries, so the demographic cells are filled for
// every sector, unlike in FacilityRow.
Entries SectorRow(const Model& model, const Sector& sector) {
  const AreaProfile people = ProfileOf(sector);
  Entries row = {KeyEntry(sector.Key), TractEntry(sector.Tract)};
  row += PopulationEntries(people);
  row += ShareEntries(people.shares);
  row += HouseholdEntries(people);
  if (model.InTactics()) row.push_back(Whole(people.potential));
  return row;
}

void AppendSectorTotals(Sheet& sheet, const Model& model, const AreaProfile& all) {
  // Read before the blank row is added, since the rule belongs under the last sector. Without
  // sectors this is the blank row below the headings.
  const int lastSectorRow = sheet.Rows();
  sheet.Append();
  const int totalsRow = sheet.Append({"   Totals", "", Whole(all.censusPop), Whole(all.curPop), "", Whole(all.pop3)});
  // The potential is the last column in Tactics mode, so the sheet's width gives its place.
  if (model.InTactics()) sheet.Put(totalsRow, sheet.Columns(), Whole(all.potential));
  for (const int col : OneTo(sheet.Columns())) {
    // Only columns that have a total get a rule; those with an empty cell or a label in the totals
    // row do not.
    if (sheet.At(totalsRow, col).IsNumber()) sheet.Apply({lastSectorRow, col, lastSectorRow, col}, kRuleBelow);
  }

  // Seven cells, so that the two growth figures stand in columns 5 and 7 and the shares begin in
  // column 8.
  Entries averages = {"   Averages", "", "", "", Fixed(all.GrowthSinceCensus(), 1), "", Fixed(all.GrowthToPop3(), 1)};
  averages += ShareEntries(all.shares);
  averages += HouseholdEntries(all);
  sheet.Append(averages);
}

// The order of shares differs from DemographicHeadings and must match TractPercentages. Income
// stands before household size.
Headings TractHeadings(const Model& model) {
  const int census = model.ModelHdr.CensusYear;
  const int current = model.MarketDate().year;
  return {{"Census", "Tract "},
          {ShortText(census), "Pop"},
          {ShortText(current), "Pop"},
          {"% Chg", YearText2(census) + "-" + YearText2(current)},
          {"%    ", "Asian"},
          {"%    ", "Black"},
          {"%    ", "Hisp"},
          {"%   ", "White"},
          {"%  ", "<18"},
          {"%  ", ">65"},
          {"Median", "Hhld ", "Income"},
          {"Avg ", "Hhld", "Size"}};
}

// The change and the six shares of a tract or of the market.
Entries TractPercentages(const AreaProfile& area) {
  // Fills columns 4 to 10 of the tract report, after the tract and its two populations.
  const PopulationShares& shares = area.shares;
  Entries entries;
  for (const double percent : {area.GrowthSinceCensus(), shares.asian, shares.black, shares.hispanic, shares.white,
                               shares.under18, shares.over65})
    entries.push_back(Ungrouped(percent, 1));
  return entries;
}

}  // namespace

Sheet RptTradeAreaByFacility(const Model& model, const std::vector<TradeArea>& areas, double radius) {
  std::size_t segments = 0;
  // The area with the most leading segments decides how many segment columns the sheet gets.
  for (const TradeArea& area : areas) segments = std::max(segments, area.leadingSegments.size());
  const Headings headings = FacilityHeadings(model, segments);

  Sheet sheet = ReportSheet({.columns = static_cast<int>(headings.size()),
                             .fontSize = 9,
                             .frozenRows = kLastHeadingRow,
                             .frozenColumns = 1,
                             .orientation = Orientation::Landscape});
  WriteHeadings(sheet, kLastHeadingRow, headings);
  for (const TradeArea& area : areas) sheet.Append(FacilityRow(model, area));
  sheet.Append();

  // The widths are fitted before the titles are written, so that the long title texts do not count
  // in them.
  FitColumns(sheet);
  WriteTitles(sheet, 10, "Facility", model);
  sheet.Set(2, 16, "Trade Area Radius = " + ShortText(radius));
  return sheet;
}

Sheet RptTradeAreaBySector(const Model& model, const Members& sectors) {
  const Headings headings = SectorHeadings(model);
  // The 18 widths cover seven sector columns and eleven demographic ones. In Tactics mode
  // `columns` is 19, and the potential has no width of its own here.
  Sheet sheet = ReportSheet({.widths = {7, 7, 7, 7, 8, 7, 8, 6, 6, 5, 5, 5, 5, 5, 5, 5, 7, 7},
                             .columns = static_cast<int>(headings.size()),
                             .fontSize = 9,
                             .frozenRows = kLastHeadingRow,
                             .frozenColumns = 1,
                             .orientation = Orientation::Landscape});
  WriteTitles(sheet, 6, "Sector", model);
  WriteHeadings(sheet, kLastHeadingRow, headings);
  sheet.Append();
  for (const int sec : sectors) sheet.Append(SectorRow(model, model.Sectors[sec]));
  // The totals come from one profile over all `sectors`, not from adding up the printed rows.
  AppendSectorTotals(sheet, model, ProfileOf(model, sectors));
  return sheet;
}

Sheet RptTradeAreaByTract(const Model& model, const TractCensus& census) {
  // The tallest heading has three lines and ends in row 4, which leaves row 1 for the title.
  Sheet sheet =
      ReportSheet({.widths = {7, 7, 7, 7, 5, 5, 5, 5, 5, 5, 7, 6}, .fontSize = 9, .frozenRows = 4, .frozenColumns = 1});
  sheet.Put(1, 6, {"Trade Area Data by Census Tract  ", kTitle});
  WriteHeadings(sheet, 4, TractHeadings(model));
  sheet.Append();
  for (const auto& tract : census.tracts) {
    Entries row = {TractEntry(tract.Tract), Whole(tract.censusPop), Whole(tract.curPop)};
    row += TractPercentages(tract);
    // Without households the row ends after the percentages. These are the last two columns, so no
    // empty cells are needed to hold a place.
    if (tract.households > 0) row += {Whole(tract.income), Fixed(tract.householdSize, 2)};
    sheet.Append(row);
  }

  const AreaProfile& market = census.market;
  sheet.Append();
  sheet.Append({"   Totals", Whole(market.censusPop), Whole(market.curPop)});
  // The label and two empty cells pass over the population columns, so the percentages begin in
  // column 4 as in the tract rows.
  Entries averages = {"Averages", "", ""};
  averages += TractPercentages(market);
  averages += {Whole(market.income), OnlyIf(market.households > 0, Fixed(market.householdSize, 2))};
  sheet.Append(averages);
  return sheet;
}

}  // namespace tarvo
