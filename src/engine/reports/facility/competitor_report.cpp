/*
 * Gives each store two lines and a blank one, then closes with totals, averages and a legend. The
 * headings, the widths and the cells of AppendStore are three parallel lists of 26 columns that
 * must change together. RptCompInfo works out the facts of the stores once, appends the stores in
 * the order given, and fits widths last, because fitting measures what the cells show.
 */
#include "engine/reports/facility/competitor_report.h"

#include "engine/analysis/competitor_info.h"
#include "engine/analysis/store_facts.h"
#include "engine/reports/frame/column_widths.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

constexpr int kTitleColumn = 7;
// Columns 9 to 24 are fitted to their texts. Those before them keep their set widths, as the
// titles and the summary's labels start there and would stretch them.
constexpr int kFirstFittedColumn = 9;
constexpr int kLastFittedColumn = 24;
constexpr int kAdjacentRetailColumn = 25;
constexpr int kHoursColumn = 26;

Entry Indented(const QString& text) { return {"   " + text, kLeft}; }
Entry Centred(const QString& text) { return {text, kCentre}; }

Sheet HeadedSheet(const Model& model) {
  Sheet sheet = ReportSheet({.widths = {4, 9, 5, 5, 7, 7, 5, 6, 4, 5, 5, 3, 3, 3, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 12, 10},
                             .fontSize = 9,
                             .frozenRows = 6,
                             .frozenColumns = 1,
                             .orientation = Orientation::Landscape});
  sheet.Put(1, kTitleColumn, {"Competitor Information & Evaluation", kTitle});
  sheet.Put(2, kTitleColumn,
            {model.ModelHdr.StudyLocation.trimmed() + " - " + LongDateText(model.FieldDate()), kTitle});

  // From left to right as on the sheet, the upper heading first; a pair added or moved here needs
  // the same change in the widths and in AppendStore.
  const std::pair<Entry, Entry> headings[] = {
      {"Map", "Key"},
      {Indented("Name"), Indented("Address")},
      {"Rx", "Area"},
      {"Sales", "Area"},
      {"Yearly", "Scripts"},
      {Centred("Weekly"), "Scrpt"},
      {Centred("Avg"), Centred("Scrpt")},
      {Centred("Tot"), Centred("Scrpt")},
      {"% Rx", "Dist"},
      {Centred("#"), "Phr"},
      {"Chk", "Out"},
      {"Drv", "Thr"},
      {"Prim", "Park"},
      {"", "Ops"},
      {Centred("Ext"), "Cnd"},
      {Centred("Int"), "Cnd"},
      {"", "OTC"},
      {"", "HBC"},
      {"Cos-", "mtcs"},
      {"Gen", "Mch"},
      {"", "Rx"},
      {"Sea-", "son"},
      {"", "Snk"},
      {"", "Grc"},
      {"", Indented("Adjacent Retail")},
      {Entry("Store Hours", kLeft), Entry("Rx Hours", kLeft)},
  };
  for (int col = 0; const auto& [upper, lower] : headings) {
    sheet.Put(4, ++col, kHeading | upper);
    sheet.Put(5, col, kHeading | lower);
  }
  RuleBelow(sheet, 5);
  return sheet;
}

void AppendStore(Sheet& sheet, const Facility& facility, const StoreFacts& facts) {
  // Fills columns 1 to 13. The distribution comes as a fraction, so 0.125 is shown as 12.5, unlike
  // the summary's rxDistPercent, which is printed as it stands.
  std::vector<Entry> profile{KeyEntry(facility.Key),
                             facility.Name,
                             Whole(facility.TotalArea),
                             Whole(facility.SalesArea),
                             Whole(facility.ObsVol),
                             Truncated(facility.ScriptCnt),
                             Money(facility.AvgScript, 2),
                             Money(facts.totalScript),
                             Fixed(facts.rxDistribution * 100, 1),
                             Truncated(facility.Pharmacists),
                             Truncated(facility.Checkouts),
                             Entry(facility.DriveThru != 0 ? "Yes" : "No", kRight),
                             Truncated(facility.Parking)};
  // Takes columns 14 to 24, which needs eleven ratings; one more or less would push the two texts
  // after them out of columns 25 and 26.
  for (const Rating& rating : RatingsOf(facility)) profile.push_back(Truncated(rating.value));
  profile.insert(profile.end(), {Indented(facility.AdjRetail), Indented(facility.Hours)});
  sheet.Append(profile);

  // The address goes under the name, and the prescription hours under the store hours.
  const int second = sheet.Append({"", Indented(facility.Extra.Address)});
  sheet.Put(second, kHoursColumn, Indented(facility.RxHours));
  // Keeps a page break from parting a store's address from its figures.
  sheet.KeepTogether(second - 1, second);
  sheet.Append();
}

void AppendSummary(Sheet& sheet, const ModelHeader& header, const CompetitorSummary& summary, int stores) {
  const auto& total = summary.total;
  const auto& average = summary.average;
  const int totals =
      sheet.Append({"", "Totals:", Whole(total.totalArea), Whole(total.salesArea), Whole(total.yearlyScripts),
                    Truncated(total.weeklyScripts), "", Money(total.weeklyValue)});
  // Without stores there is nothing to average, and the rule below, which counts rows back from
  // the totals, would land among the headings.
  if (stores == 0) return;

  // Steps back over the blank row and the address line to the last store's figures: with the
  // totals on row 43, the rule goes under row 40.
  sheet.Apply({totals - 3, 3, totals - 3, 5}, kRuleBelow);
  // The average script is optional and leaves its cell blank when there is none.
  sheet.Append({"", "Averages:", Whole(average.totalArea), Whole(average.salesArea), "",
                Truncated(average.weeklyScripts), summary.averageScript ? Money(*summary.averageScript, 2) : Entry(),
                Money(average.weeklyValue), Fixed(summary.rxDistPercent, 1)});
  sheet.Append({"", "$/" + AreaInitials(header) + ":", Fixed(summary.perTotalArea, 2), Fixed(summary.perSalesArea, 2)});
  sheet.Append({"", "Total Stores = " + ShortText(stores)});
  sheet.Append({"", kRatingsLegend});
}

}  // namespace

Sheet RptCompInfo(const Model& model, const Members& facilities) {
  Sheet sheet = HeadedSheet(model);
  const Table<StoreFacts> facts = FactsOfStores(model);
  for (const int fac : facilities) AppendStore(sheet, model.Facilities[fac], facts[fac]);
  AppendSummary(sheet, model.ModelHdr, SummarizeCompetitors(model, facilities), std::ssize(facilities));
  for (int col = kFirstFittedColumn; col <= kLastFittedColumn; ++col) FitColumn(sheet, col);
  // The block is a single column, so it is widened just enough for the texts that have store hours
  // beside them.
  MakeRoomForTexts(sheet, {1, kAdjacentRetailColumn, sheet.Rows(), kAdjacentRetailColumn});
  FitColumn(sheet, kHoursColumn);  // Nothing follows it to run on over.
  return sheet;
}

}  // namespace tarvo
