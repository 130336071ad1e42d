/*
 * Shows a facility's trade by distance band, then lists the sectors in each band. Every band gets
 * one row with its own figures on the left and the running ones on the right. A second pass over
 * the same bands writes the sector keys, wrapped over as many rows as they need. At the end the
 * sheet is lengthened to a minimum size.
 */
#include "engine/reports/single/distance_bands_report.h"

#include <algorithm>

#include "engine/reports/frame/report_sheet.h"
#include "engine/reports/single/single_wording.h"

namespace tarvo {
namespace {

constexpr int kOwnColumn = 4;
constexpr int kCumulativeColumn = 8;
constexpr int kKeysPerLine = 8;
constexpr int kLeastRows = 30;

Sheet HeadedSheet(const Model& model, const Facility& facility) {
  Sheet sheet = ReportSheet({.widths = {5, 1, 5, 8, 8, 8, 8, 8, 8, 8, 8}, .rows = 6});
  sheet.Put(1, 6, {"MARKET SHARES BY DISTANCE", kTitle});
  sheet.Put(3, 1, FacilityKeyText(facility));
  sheet.Put(3, 6, WideDateText(model.MarketDate()));
  sheet.Put(3, 10, {DrawHeading(facility.Draw), kRight});
  sheet.Put(4, 11, {"-----------------------Cumulative------------------", kRight});
  sheet.Row(
      5, kHeading,
      {Entry("Distance", kLeft), "", "", "Pop.", "M.S.", "Scripts", "%Sales", "Pop.", "M.S.", "Scripts", "%Sales"});
  return sheet;
}

// Returns the new row, so that the figures can be put beside the bounds.
int AppendBounds(Sheet& sheet, const DistanceBands::Band& band) {
  return sheet.Append({Ungrouped(band.lower, 2), Entry("-", kCentre), Ungrouped(band.upper, 2)});
}

// Fills four columns from col on: the band's own figures take 4 to 7, the cumulative ones 8 to 11.
void PutFigures(Sheet& sheet, int row, int col, const BandFigures& figures) {
  for (const Entry& entry : {Whole(figures.population), Ungrouped(figures.Share(), 2), Whole(figures.volume),
                             Ungrouped(figures.percentOfSales, 2)})
    sheet.Put(row, col++, entry);
}

void AppendSectorKeys(Sheet& sheet, const Model& model, const DistanceBands::Band& band) {
  AppendBounds(sheet, band);
  // The first eight keys share the row of the bounds. The ninth has listed at 8, hence place 0,
  // and opens a new row in column 4. A band without sectors shows its bounds alone.
  for (int listed = 0; const int sec : band.sectors) {
    const int place = listed % kKeysPerLine;
    if (place == 0 && listed > 0) sheet.Append();
    sheet.Put(sheet.Rows(), kOwnColumn + place, {Masked(KeyNumber(model.Sectors[sec].Key), u"####0.##"), kRight});
    ++listed;
  }
}

}  // namespace

Sheet RptMktShrByDist(const Model& model, const DistanceBands& distances) {
  Sheet sheet = HeadedSheet(model, model.Facilities[distances.fac]);
  for (const DistanceBands::Band& band : distances.bands) {
    const int row = AppendBounds(sheet, band);
    PutFigures(sheet, row, kOwnColumn, band.own);
    PutFigures(sheet, row, kCumulativeColumn, band.cumulative);
  }

  sheet.Row(sheet.Rows() + 3, {"Sectors used are:"});
  sheet.Append();
  for (const DistanceBands::Band& band : distances.bands) AppendSectorKeys(sheet, model, band);
  // Only ever adds rows. Five bands ask for 25, so the least of 30 applies; twenty ask for 70. At
  // kMaxReportBands the sum is 10,919 * 3 + 10 = 32,767.
  sheet.SetRows(std::max({sheet.Rows(), distances.bands.size() * 3 + 10, kLeastRows}));
  return sheet;
}

}  // namespace tarvo
