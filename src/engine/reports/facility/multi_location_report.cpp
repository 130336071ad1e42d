/*
 * Lists the sites of a search in the order given, under two rows of search parameters. When the
 * curve or the image was taken from reference stores, AddBlock puts four more columns to the
 * right, lined up with the site rows already written. Widths are fitted once the tables are in,
 * and the long texts that must not stretch a column are put in after that.
 */
#include "engine/reports/facility/multi_location_report.h"

#include "engine/reports/frame/column_widths.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

constexpr int kSiteColumns = 5;
constexpr int kBlockColumns = 4;
constexpr int kHeadingRow = 6;
// Two functions rely on this row: the sheet starts with one row fewer, so that the first Append in
// WriteSites lands here, and AddBlock counts down from here.
constexpr int kFirstSiteRow = 8;

void WriteParameters(Sheet& sheet, const ModelHeader& header, const SiteSearchEntries& typed,
                     const SiteSearch& search) {
  const QString unit = ' ' + DistanceAbbr(header);
  sheet.Row(3, kLeft,
            {"Draw=" + ShortText(search.MultiLocDraw), "Image=" + ShortText(search.MultiLocImage.fixed),
             "Curve=" + ShortText(search.MultiLocCurve.fixed), "Radius=" + ShortText(search.MultiLocRadius),
             "Size=" + ShortText(search.MultiLocSize) + ' ' + AreaAbbr(header)});
  // The border and the exclusion distance are quoted as typed and take the model's unit, while the
  // spacing is labelled in miles whatever that unit is.
  sheet.Row(4, kLeft,
            {"Spacing = " + ShortText(search.MultiLocSpacing) + " mi.", "Bor Size = " + typed.border + unit,
             OnlyIf(!search.exclusionGroup.empty(), "Excl Dist = " + typed.exclusionDistance + unit)});
}

void WriteSites(Sheet& sheet, const SiteSearch& search, const std::vector<TestSite>& sites) {
  sheet.Row(kHeadingRow, kHeading,
            {"Map Key", Entry("      Name", kLeft), "Facility Scripts", "Longitude", "Latitude"});
  // Sites have no keys of their own and are numbered on from the start key: if the division gives
  // 500, the first three are 500, 501 and 502.
  for (int number = search.MultiLocStartKey / kKeyStep; const TestSite& site : sites) {
    // With a draw of 0 the scripts stay blank, not 0.
    sheet.Append({Truncated(number++), "    Test Site", OnlyIf(search.MultiLocDraw > 0, Whole(site.scripts)),
                  Fixed(site.location.x, kSiteCoordDecimals), Fixed(site.location.y, kSiteCoordDecimals)});
  }
}

// Which store each site took its curve or image from.
struct ReferenceBlock {
  QString term;
  TestSite::Parameter TestSite::*parameter;
  float Facility::*field;
  int decimals;
};

void AddBlock(Sheet& sheet, const Model& model, const std::vector<TestSite>& sites, const ReferenceBlock& block) {
  // Blocks go beside whatever is there: the first takes columns 6 to 9 and a second one 10 to 13.
  // An image block without a curve block takes 6 to 9.
  const int before = sheet.Columns();
  sheet.SetColumns(before + kBlockColumns);
  sheet.look.frozenRows = kHeadingRow;
  const auto write = [&](int row, std::initializer_list<Entry> entries) {
    for (int col = before; const Entry& entry : entries) sheet.Put(row, ++col, kRight | entry);
  };
  const auto number = [&](float value) { return Ungrouped(value, block.decimals); };

  write(kHeadingRow - 1, {"", "", "Ref", "Test"});
  write(kHeadingRow, {"Ref MK ", Entry(" Ref Name", kLeft), block.term, block.term});
  for (int row = kFirstSiteRow; const TestSite& site : sites) {
    // The parameter carries the site's value and the index of the store it came from. The store's
    // own figure is printed next to it for comparison.
    const auto [value, reference] = site.*block.parameter;
    const Facility& store = model.Facilities[reference];
    write(row++, {KeyEntry(store.Key), Entry(store.Name, kLeft), number(store.*block.field), number(value)});
  }
}

}  // namespace

Sheet RptMultiLoc(const Model& model, const SiteSearchEntries& typed, const SiteSearch& search,
                  const std::vector<TestSite>& sites) {
  Sheet sheet = ReportSheet({.columns = kSiteColumns, .rows = kFirstSiteRow - 1});
  WriteParameters(sheet, model.ModelHdr, typed, search);
  WriteSites(sheet, search, sites);
  if (search.MultiLocCurve.chain)
    AddBlock(sheet, model, sites, {TermCurve, &TestSite::curve, &Facility::Curve, kSiteCurveDecimals});
  if (search.MultiLocImage.chain)
    AddBlock(sheet, model, sites, {TermImage, &TestSite::image, &Facility::Image, kSiteImageDecimals});

  FitColumns(sheet);
  // Put in after the fitting, as the title is below, so that a long group name runs on and does
  // not widen column 4.
  if (!search.exclusionGroup.empty()) sheet.Put(4, 4, {"Excl Grp = " + typed.exclusionGroup.trimmed(), kLeft});
  sheet.Put(1, 3, {"Multi Location Facility Scriptss", kTitle});
  return sheet;
}

}  // namespace tarvo
