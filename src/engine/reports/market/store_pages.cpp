/*
 * Writes the facts and ratings of each facility into a sheet, either as a titled page or as a
 * framed block. Both layouts take their figures from FactsOfStores and from the facility itself,
 * and share the helpers that turn these into labelled lines. Each first appends its heading lines,
 * then a fixed number of empty rows, and then fills those rows by number, ratings beside facts.
 * The fixed number must cover all the lines, because the next store is appended after it.
 */
#include "engine/reports/market/store_pages.h"

#include "engine/analysis/chains.h"
#include "engine/analysis/store_facts.h"
#include "engine/base/numbers.h"
#include "engine/reports/frame/column_widths.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

// Both layouts keep their facts in this column, and RptStoreSheets widens it at the end.
constexpr int kFactsColumn = 2;

// A label, the layout's separator and a value make one line.
using Facts = std::vector<std::pair<QString, QString>>;

QString Count(auto number) { return Masked(number, u"###,###,###"); }
QString YesNo(bool yes) { return yes ? "Yes" : "No"; }
QString Volume(const Facility& facility) { return Masked(facility.ObsVol, u"$###,###,##0"); }
QString Share(const StoreFacts& facts) { return Masked(facts.marketShare, u"#0.00%"); }
QString PerArea(auto volume, const QString& unit) { return Masked(volume, u"$##0.00") + " per " + unit; }

// A report's figure.
QString AdjacentRetail(const Facility& facility) {
  // The field holds free text. If it parses as a number it is grouped like the other counts, so
  // 12500 reads 12,500; otherwise the text itself is shown.
  const auto number = ParseNumber(facility.AdjRetail);
  return number ? Count(*number) : Padded(facility.AdjRetail, kRemarkWidth);
}

// Returns the row after the last one written.
int WriteFacts(Sheet& sheet, int row, const QString& separator, const Facts& facts) {
  // One fact takes one row. Callers pass the returned row on to the next call, so the groups
  // follow without gaps.
  for (const auto& [label, value] : facts) sheet.Set(row++, kFactsColumn, label + separator + value);
  return row;
}

// Leaves an empty row under its heading: with the heading in row 20, the ratings start in row 22.
// The row is a copy, so the caller's facts can begin beside the heading.
void WriteRatings(Sheet& sheet, int row, int col, const QString& separator, const Facility& facility) {
  sheet.Set(row++, col, "Ratings");
  for (const Rating& rating : RatingsOf(facility))
    sheet.Set(++row, col, rating.label + separator + Masked(rating.value, u"#0"));
}

Facts Hours(const Facility& facility) {
  return {{"Store Hours", Padded(facility.Hours, kRemarkWidth)}, {"Rx Hours", Padded(facility.RxHours, kRemarkWidth)}};
}

// The two layouts differ here only in their masks.
Facts PharmacyAndModel(const Model& model, const Facility& facility, const StoreFacts& facts, QStringView countMask,
                       QStringView priceMask) {
  // Nine lines, which both layouts count on when they reserve their rows.
  return {{"Number of Pharmacists", Masked(facility.Pharmacists, countMask)},
          {"Number of Scripts", Masked(facility.ScriptCnt, countMask)},
          {"Average Script", Masked(facility.AvgScript, priceMask)},
          {"Total Script", Masked(facts.totalScript, u"$###,###,###")},
          {"% Rx Distribution", Masked(facts.rxDistribution, u"###.0%")},
          {"Adjacent Retail", AdjacentRetail(facility)},
          {TermDraw, Count(facility.Draw)},
          {TermImage, Count(facility.Image)},
          {TermImage + " Rank", Masked(facility.ImageRank, countMask) + " of " + ShortText(model.NumFac())}};
}

void AppendPage(Sheet& sheet, const Model& model, const Facility& facility, const StoreFacts& facts) {
  const QString separator = " - ";
  const QString unit = AreaUnitText(model.ModelHdr);
  // Remembers the first heading row, so that the page can be kept together once its end is known.
  const int top = sheet.Rows() + 1;
  for (const QString& line : {"Map Key " + Masked(KeyNumber(facility.Key), u"#.##"), StoreName(facility),
                              facility.XStreet.trimmed(), CityText(facility)})
    sheet.Append({"", "", Entry(line, kTitle)});

  // Taken before the empty rows are added, this leaves one row free under the headings. If these
  // end in row R, the 18 lines of facts fill R+2 to R+19 and the legend goes to R+21. The 23 rows
  // appended next then leave two spare before the next page.
  int row = sheet.Rows() + 2;
  AppendEmpty(sheet, 23);
  WriteRatings(sheet, row, 5, separator, facility);
  row =
      WriteFacts(sheet, row, separator, {{"Weekly Volume", Volume(facility) + " or " + PerArea(facts.perSize, unit)}});
  sheet.Set(row++, kFactsColumn, Share(facts) + " Market Share");
  row = WriteFacts(sheet, row, separator,
                   {{"Total Area", Count(facility.TotalArea) + u' ' + unit},
                    {"Sales Area", Count(facility.SalesArea) + u' ' + unit},
                    {"Check Outs", Count(facility.Checkouts)},
                    {"Primary Parking", Count(facility.Parking)},
                    {"Drive Thru", YesNo(facility.DriveThru != 0)}});
  row = WriteFacts(sheet, row, separator, Hours(facility));
  row = WriteFacts(sheet, row, separator, PharmacyAndModel(model, facility, facts, u"###,###,###", u"$###,###,###.00"));
  sheet.Set(row + 1, kFactsColumn, kRatingsLegend);
  sheet.KeepTogether(top, row + 1);
}

// The framed layout. An empty row comes first and parts the block from the one before; the frame
// starts in the row after it.
void AppendBlock(Sheet& sheet, const Model& model, const Facility& facility, const StoreFacts& facts) {
  constexpr int kRatingsColumn = 3;
  constexpr Style kHead{.bold = true, .background = 0xF0F0F0};
  constexpr Style kLegend{.fontSize = 9};  // Any larger, and it crosses the frame.
  const QString separator = ": ";
  const QString unit = model.ModelHdr.InSquareFeet() ? "sq. ft." : "sq. mt.";
  const int top = sheet.Append() + 1;
  for (const QString& line :
       {"Map Key " + Masked(KeyNumber(facility.Key), u"#"), StoreName(facility), facility.XStreet.trimmed()})
    sheet.Append({"", Entry(line, kHead), Entry("", kHead)});
  // Frames the headings alone. The second outline, drawn once the rows below exist, has the same
  // top and takes in the whole block.
  sheet.Outline({top, kFactsColumn, sheet.Rows(), kRatingsColumn});

  int row = sheet.Rows() + 1;
  // Exactly enough: if the headings end in row R, the 18 facts fill R+1 to R+18 and the legend
  // takes R+20, the last row in the frame. One more fact needs one more row here, or the legend
  // would fall outside.
  AppendEmpty(sheet, 20);
  sheet.Outline({top, kFactsColumn, sheet.Rows(), kRatingsColumn});
  WriteRatings(sheet, row, kRatingsColumn, separator, facility);
  row = WriteFacts(sheet, row, separator,
                   {{"Weekly Volume", Volume(facility)},
                    {"Market Share", Share(facts)},
                    {"Total Area", Count(facility.TotalArea) + u' ' + unit + ", " + PerArea(facts.perTotalArea, unit)},
                    {"Sales Area", Count(facility.SalesArea) + u' ' + unit + ", " + PerArea(facts.perSalesArea, unit)},
                    {"Check Outs", Count(facility.Checkouts)},
                    {"Drive Thru", YesNo(facility.DriveThru != 0)},
                    {"Primary Parking", Count(facility.Parking)}});
  row = WriteFacts(sheet, row, separator, Hours(facility));
  row = WriteFacts(sheet, row, separator, PharmacyAndModel(model, facility, facts, u"0", u"$###.00"));
  sheet.Put(row + 1, kFactsColumn, {QString(kRatingsLegend).replace("-", " - "), kLegend});
  // Begins one row above the frame, so the parting row stays with its block.
  sheet.KeepTogether(top - 1, row + 1);
}

}  // namespace

void AppendStorePages(Sheet& sheet, const Model& model) {
  // The facts are worked out once for all stores and share their index with model.Facilities.
  const Table<StoreFacts> facts = FactsOfStores(model);
  for (const int fac : facts.Indexes()) AppendPage(sheet, model, model.Facilities[fac], facts[fac]);
}

Sheet RptStoreSheets(const Model& model) {
  Sheet sheet = ReportSheet({.widths = {1, 38, 30}});
  const Table<StoreFacts> facts = FactsOfStores(model);
  for (const int fac : facts.Indexes()) AppendBlock(sheet, model, model.Facilities[fac], facts[fac]);
  // Comes last, because the width has to suit the texts of all the blocks.
  MakeRoomForTexts(sheet, {1, kFactsColumn, sheet.Rows(), kFactsColumn});
  return sheet;
}

}  // namespace tarvo
