/*
 * Lists straight distances from one site, to the sectors in a plain two-column list and to the
 * competitors in a wider table. The sector list writes its headings first and its rows after them.
 * The competitor table takes its column headings, then two rows for each competitor, then optional
 * frames, column widths and finally the titles. That order matters, as the frames depend on the
 * last row and the widths on what has been written so far.
 */
#include "engine/reports/single/direct_distance_reports.h"

#include "engine/model/record_fields.h"
#include "engine/reports/frame/column_widths.h"
#include "engine/reports/frame/report_sheet.h"
#include "engine/reports/single/single_wording.h"

namespace tarvo {
namespace {

constexpr int kGapRow = 8;  // Between the headings and the first competitor.

// Leaves rows 1 to 4 for the titles, which RptDistToComp adds last. Competitors start in row 9,
// under the half-height gap row.
Sheet CompetitorSheet(const ModelHeader& header) {
  Sheet sheet = ReportSheet({.columns = 10, .rows = kGapRow, .frozenRows = 7});
  sheet.Row(5, kTitle, {"", "", "", "", "Avg.", "Approx."});
  sheet.Row(6, kTitle, {"", "Map", "", "Dist/Dir", "Weekly", "Selling", "#", "Loc", "Major"});
  sheet.Row(7, kTitle,
            {"", "Key", "Competitor", "(" + DistanceHeading(header).toLower() + ")", "Sales",
             header.InSquareFeet() ? "Sq. Ft." : " Sq. Mt.", "Reg.", "Type", "Co-Tenants", "Comments"});
  sheet.SetRowHeight(kGapRow, 0.5);
  return sheet;
}

void AppendCompetitor(Sheet& sheet, const Model& model, const Competitor& competitor) {
  const Facility& facility = model.Facilities[competitor.fac];
  // Cuts the direction to two characters, so a padded "NE " loses its blank and the right-aligned
  // texts end evenly.
  const Bearing bearing{competitor.bearing.distance, competitor.bearing.direction.left(2)};
  sheet.Append({"", KeyEntry(facility.Key) | kCentre, facility.Name,
                Entry(DistDirText(model.ModelHdr, bearing), kRight), Money(facility.ObsVol), Whole(facility.SalesArea),
                Truncated(facility.Checkouts) | kCentre, Entry(facility.Extra.LocType, kCentre), facility.AdjRetail,
                facility.Comment});
  // The second row carries the cross street under the name and the Rx hours under the comment.
  // RuleCompetitors relies on there being exactly two rows for each competitor.
  sheet.Append({"", "", FieldText(facility.XStreet, kXStreetHeadWidth), "", "", "", "", "", facility.RxHours});
  sheet.KeepTogether(sheet.Rows() - 1, sheet.Rows());
}

// Column 1 is a margin.
void RuleCompetitors(Sheet& sheet) {
  const auto rows = [&](int first, int last) { return Block{first, 2, last, sheet.Columns()}; };
  sheet.Outline(rows(5, 7));
  sheet.Outline(rows(kGapRow, kGapRow));
  // Frames rows 9 and 10, then 11 and 12, and so on. Without competitors the sheet ends at row 8
  // and nothing is framed here.
  for (int row = kGapRow + 1; row < sheet.Rows(); row += 2) sheet.Outline(rows(row, row + 1));
  // A left edge on every cell draws the lines between the columns.
  sheet.Apply(rows(5, sheet.Rows()), {.borders = Edge::Left});
}

}  // namespace

Sheet RptDistToSec(const Model& model, int site) {
  const Facility& facility = model.Facilities[site];
  Sheet sheet = ReportSheet({.widths = {17, 17}, .frozenRows = 7});
  sheet.Put(1, 1, {"DIRECT DISTANCE TO SECTORS", kLeftTitle});
  sheet.Row(3, {FacilityKeyText(facility), Entry(facility.Name, kRight)});
  sheet.Row(5, kHeading, {"Sector", DistanceHeading(model.ModelHdr)});
  sheet.Row(6, kHeading, {"Map Key", "To Site"});

  // The distances are indexed by sector, so the index also finds the key.
  const Table<double> distances = DirectDistances(model, site);
  for (const int sec : distances.Indexes())
    sheet.Append({KeyEntry(model.Sectors[sec].Key), Ungrouped(distances[sec], 2)});
  AppendEmpty(sheet, 3);
  return sheet;
}

Sheet RptDistToComp(const Model& model, int site, Ruling ruling, Rivals rivals) {
  Sheet sheet = CompetitorSheet(model.ModelHdr);
  for (const Competitor& competitor : CompetitorsOf(model, site, rivals)) AppendCompetitor(sheet, model, competitor);
  if (ruling == Ruling::Lines) RuleCompetitors(sheet);
  // Must come before the titles below: they are long, and column 6 would be fitted to them.
  FitColumns(sheet, 0.5);

  const Facility& facility = model.Facilities[site];
  sheet.Put(1, 6, {"DIRECT DISTANCE TO COMPETITORS", kLeftTitle});
  sheet.Put(3, 6, {"Site  " + KeyText(facility.Key) + "  -  " + facility.Name, kTitle});
  return sheet;
}

}  // namespace tarvo
