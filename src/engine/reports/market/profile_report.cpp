/*
 * Fills a fixed page of figures and sentences down to row 47, then continues from row 50 with
 * either the chains or the store pages. The market is profiled once and the writers of the fixed
 * page share that result, while the chains and the store pages are worked out from the model. The
 * fixed page's writers address rows by number, so a line added in one can run into the rows of the
 * next. Columns are widened last, when the texts are in place.
 */
#include "engine/reports/market/profile_report.h"

#include "engine/analysis/chain_totals.h"
#include "engine/analysis/market_profile.h"
#include "engine/analysis/selections.h"
#include "engine/reports/frame/column_widths.h"
#include "engine/reports/frame/report_sheet.h"
#include "engine/reports/market/store_pages.h"

namespace tarvo {
namespace {

constexpr int kTextColumn = 2;
constexpr int kTitleColumn = 3;
constexpr int kSectionRow = 50;  // The heading of the chains or the store pages.
// A name, four lines of text and two empty rows.
constexpr int kChainRows = 7;

// The label stands in column 2 and the figure in column 4, with an empty cell between them; the
// unit follows in column 5.
void WriteFigure(Sheet& sheet, int row, const QString& label, const Entry& figure, const QString& unit = {}) {
  sheet.Row(row, {"", label, "", figure, unit});
}

// Takes one row for each line and checks nothing below, so the caller must have that many rows
// free.
void WriteLines(Sheet& sheet, int row, const QStringList& lines) {
  for (const QString& line : lines) sheet.Set(row++, kTextColumn, line);
}

void WritePopulationTable(Sheet& sheet, const Model& model, const MarketTotals& totals) {
  const ModelHeader& header = model.ModelHdr;
  const MonthYear date = model.FieldDate();
  sheet.Put(1, kTitleColumn, {"Population and Potential Profile", kTitle});
  sheet.Put(2, kTitleColumn, {LongDateText(date), kTitle});
  WriteFigure(sheet, 4, "Potential", Money(totals.MktPotential));
  // Without a population there is no amount per head to show, so the cell is left without a
  // figure.
  WriteFigure(sheet, 5, TermPCSDots, OnlyIf(totals.MktCurPop > 0, Money(totals.PerCapita(), 2)));
  WriteFigure(sheet, 7, ShortText(header.CensusYear) + " Census Population", Whole(totals.MktCensusPop));
  WriteFigure(sheet, 8, LongDateText(date) + " Estimated Population", Whole(totals.MktCurPop));
  // The projection's date is the field date moved on by the header's number of years: a field date
  // in 2020 and a Pop3Years of 5 label the row with 2025.
  WriteFigure(sheet, 9, LongDateText(YearsAfter(date, header.Pop3Years)) + " Estimated Population",
              Whole(totals.MktPop3));
}

QStringList PotentialLines(const Model& model, const MarketProfile& profile) {
  const MarketTotals& totals = profile.totals;
  // Names only the first sector of the list, even if several share the figure. An empty list falls
  // back to a default Sector, so front is never called on it.
  const auto first = [&model](const Members& sectors) {
    const Sector sector = sectors.empty() ? Sector() : model.Sectors[sectors.front()];
    return Masked(sector.PCE, u"$###.00") + " in sector " + Masked(KeyNumber(sector.Key), u"####");
  };
  // One running text, broken into cells by hand: a sentence ends in one string and the next begins
  // there, or carries over. A change of wording may need the breaks moved.
  return {QString("The current population in the study area is %1 and the average %2 is  %3, ranging")
              .arg(Masked(totals.MktCurPop, u"###,###,###"), TermPCSDots, Masked(totals.PerCapita(), u"$###.00")),
          QString("from a high of  %1 to a low of  %2.  The total potential is ")
              .arg(first(profile.perCapita.highest), first(profile.perCapita.lowest)),
          QString("%1 and the %2 facilities identified are receiving %3 or a %4 market share.")
              .arg(Masked(totals.MktPotential, u"$###,###,###,###"), Masked(profile.facilities, u"###,###"),
                   Masked(totals.MktVolume, u"$###,###,###"), Masked(profile.FacilityShare(), u"##.00%")),
          QString("Total %1, which consists of minor facilities and leakage, is  %2 or %3.")
              .arg(TermFloatLc, Masked(profile.Leakage(), u"$###,###,###"), Masked(profile.LeakageShare(), u"##.##%"))};
}

QStringList PeopleLines(const ModelHeader& header, const AreaProfile& people) {
  // Adds the sign without scaling, so the population shares must already be percentages: 12.5
  // reads "12.5%".
  const auto percent = [](double share) { return Masked(share, u"#.0") + u'%'; };
  const PopulationShares& shares = people.shares;
  return {QString("The %1 median average income for the trade area is %2 with an average family size of")
              .arg(Masked(header.CensusYear, u"#"), Masked(people.income, u"$#,###,##0")),
          QString("%1.  Its demographic make-up is %2 white, %3 black, %4 Hispanic and %5 Asian with ")
              .arg(Masked(people.householdSize, u"#.00"), percent(shares.white), percent(shares.black),
                   percent(shares.hispanic), percent(shares.asian)),
          QString("%1 under the age of 18 and %2 over the age of 65 and %3 college and %4 military.")
              .arg(percent(shares.under18), percent(shares.over65), percent(shares.college), percent(shares.military))};
}

void WriteFacilityTable(Sheet& sheet, const Model& model, const MarketProfile& profile) {
  sheet.Put(24, kTitleColumn, {" Facility Profile", kTitle});
  sheet.Put(25, kTitleColumn, {LongDateText(model.FieldDate()), kTitle});
  WriteFigure(sheet, 27, "Number of Facilities - Total", Whole(profile.facilities));
  WriteFigure(sheet, 29, "Potential", Money(profile.totals.MktPotential));
  WriteFigure(sheet, 30, "Facility Sales Within Trade Area", Money(profile.totals.MktVolume));
  // This share is a fraction and is scaled here: 0.4567 shows as 45.67, with the sign in the unit
  // column. In the sentences the same fraction goes unscaled to a mask that carries the percent
  // sign.
  WriteFigure(sheet, 31, "Facility Percent", Fixed(profile.FacilityShare() * 100, 2), "%");
  WriteFigure(sheet, 32, TermFloat, Money(profile.totals.MktFloat));
  WriteFigure(sheet, 33, TermFloat + " Percent ", Fixed(profile.FloatShare() * 100, 2), "%");
}

void WriteStandouts(Sheet& sheet, const Model& model, const MarketProfile& profile) {
  const ModelHeader& header = model.ModelHdr;
  // Looks up the facility by its index, so it is called only for a standout that has passed its
  // test.
  const auto named = [&model](const Standout& standout) {
    const Facility& facility = model.Facilities[standout.fac];
    return StoreName(facility) + " - Map Key " + Masked(KeyNumber(facility.Key), u"#.##");
  };
  // Each standout is tested by itself, and one that is missing leaves its rows empty; those below
  // keep their places.
  if (const Standout& highest = profile.highestVolume) {
    sheet.Set(35, kTextColumn, "Highest Volume Facility");
    WriteFigure(sheet, 36, "    " + named(highest), Money(highest.value));
  }
  if (const Standout& largest = profile.largest) {
    sheet.Set(37, kTextColumn, "Largest Facility");
    WriteFigure(sheet, 38, "    " + named(largest), Whole(largest.value), " " + AreaInitials(header));
    // The average has no test of its own and appears only along with a largest facility.
    WriteFigure(sheet, 40, "Sales Per " + AreaUnitTitle(header) + " - Average", Money(profile.SalesPerArea(), 2));
  }
  if (const Standout& high = profile.highSalesPerArea)
    WriteFigure(sheet, 41, "    High (" + named(high) + ")", Money(high.value, 2));
  if (const Standout& low = profile.lowSalesPerArea)
    WriteFigure(sheet, 42, "    Low (" + named(low) + ")", Money(low.value, 2));
}

// The sales total here is MktObsVolume, whereas PotentialLines and the facility table use
// MktVolume, so the page can show two different totals. As in the other texts, sentences run on
// from string to string.
QStringList FacilityLines(const MarketProfile& profile, const QString& unit) {
  return {QString("Combined the %1 facilities contain a total of %2 %3 with total sales of %4.")
              .arg(ShortText(profile.facilities), Masked(profile.size, u"##,###,###,###"), unit,
                   Masked(profile.totals.MktObsVolume, u"$#,###,###,###")),
          QString("The facilities average %1 %2 and %3 in sales.  The average sales per  %2 is ")
              .arg(Masked(profile.AverageSize(), u"##,###,###,###"), unit,
                   Masked(profile.AverageSales(), u"$##,###,###,###")),
          QString("%1.  There are %2 %3 per capita, %4 persons per %3 and %5 persons per")
              .arg(Masked(profile.SalesPerArea(), u"$#.##"), Masked(profile.AreaPerCapita(), u"#.##"), unit,
                   Masked(profile.PersonsPerArea(), u"#.##"), Masked(profile.PersonsPerFacility(), u"###,###")),
          "facility."};
}

// Gives four lines, a number that the spacing in WriteChains relies on. The chain's share is
// already a percentage, unlike the market's facility share.
QStringList ChainLines(const ChainSummaryLine& chain, const QString& unit) {
  return {ShortText(chain.FacCount) + (chain.FacCount == 1 ? " Facility" : " Facilities"),
          Masked(chain.SizeTotal, u"###,###,###,###") + u' ' + unit, Masked(chain.Share, u"#0.00") + "% Market Share",
          QString("The average weekly sales for the chain are %1 or %2 per %3")
              .arg(Masked(chain.AverageScripts(), u"$###,###,##0"), Masked(chain.ScriptsPerArea(), u"$##0.00"), unit)};
}

void WriteChains(Sheet& sheet, const Model& model) {
  ChainSummary summary = SummarizeChains(model, GroupByChain(model, OpenFacilities(model)));
  SortChains(summary, ChainOrder::Share);

  // Makes room for the largest case, in which each facility is a chain of its own. Ten facilities
  // give 50 + 70 = 120 rows; the tenth chain's name would be in row 116 and its last line in row
  // 120.
  sheet.SetRows(kSectionRow + kChainRows * model.NumFac());
  sheet.Put(kSectionRow, kTextColumn, {"Chains", kBold});
  for (int row = kSectionRow + 3; const ChainSummaryLine& chain : summary.lines) {
    sheet.Put(row, kTextColumn, {chain.Name, kBold});
    WriteLines(sheet, row + 1, ChainLines(chain, AreaUnitText(model.ModelHdr)));
    // Covers the name and its four lines, so that a chain is not split between pages.
    sheet.KeepTogether(row, row + 4);
    row += kChainRows;
  }
}

}  // namespace

Sheet RptMktProfile(const Model& model, ProfileKind kind) {
  const MarketProfile profile = ProfileMarket(model);
  // Reserves the fixed page, the section heading and one row more; WriteChains sets a larger count
  // of its own when there are facilities.
  Sheet sheet = ReportSheet({.widths = {15, 20, 9, 9, 30}, .rows = kSectionRow + 1});
  WritePopulationTable(sheet, model, profile.totals);
  WriteLines(sheet, 11, PotentialLines(model, profile));
  WriteLines(sheet, 16, PeopleLines(model.ModelHdr, profile.people));
  WriteFacilityTable(sheet, model, profile);
  WriteStandouts(sheet, model, profile);
  WriteLines(sheet, 44, FacilityLines(profile, AreaUnitText(model.ModelHdr)));

  if (kind == ProfileKind::Chains) {
    WriteChains(sheet, model);
  } else {
    sheet.Put(kSectionRow, kTextColumn, {"COMPETITION", kBold});
    AppendStorePages(sheet, model);
  }
  // Holds the section heading to the three rows after it. For the chains, the last of these is row
  // 53, the first chain's name, which is in turn held to its own lines.
  sheet.KeepTogether(kSectionRow, kSectionRow + 3);
  // Both calls take the sheet's final row count, so they must follow the writers that add rows.
  MakeRoomForTexts(sheet, {1, kTextColumn, sheet.Rows(), 3});  // Store names, before their figures.
  MakeRoomForTexts(sheet, {1, kTextColumn, sheet.Rows(), 4});  // A store's facts, before its ratings.
  return sheet;
}

}  // namespace tarvo
