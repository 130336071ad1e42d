/*
 * Builds the What If sheet: the facility and date, a heading row, the base case, one row for each
 * tactic and then any footnotes. The base is a WhatIf::Line like the tactics, so TacticRow() lays
 * out both and their columns match.
 */
#include "engine/reports/single/what_if_report.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

// The order of the nine cells must follow the heading in row 3 and the nine widths given to
// ReportSheet().
std::vector<Entry> TacticRow(const Entry& label, const WhatIf::Line& line) {
  const Tactic& tactic = line.tactic;
  return {label | kCentre,
          Whole(line.volume),
          Ungrouped(line.perArea, 2),
          Ungrouped(line.marketShare, 2),
          Whole(tactic.size),
          Ungrouped(tactic.draw, 2),
          Ungrouped(tactic.image, 2),
          Ungrouped(tactic.curve, 2),
          Ungrouped(tactic.radius, 2)};
}

}  // namespace

Sheet RptWhatIf(const Model& model, const WhatIf& whatIf) {
  const Facility& facility = model.Facilities[whatIf.fac];
  Sheet sheet = ReportSheet({.widths = {7, 9, 7, 9, 7, 7, 7, 7, 7}, .rows = 6});
  sheet.Row(1, kLeftTitle,
            {FacilityKeyText(facility), "", "", facility.Name, "", "", WideDateText(model.MarketDate())});
  sheet.Row(3, kHeading | kBold,
            {Entry("Tactic", kCentre), "Volume", model.ModelHdr.InSquareFeet() ? "/Sq.Ft." : "/Sq.Mt.", "Mkt Shr",
             "Size", TermDraw, TermImage, TermCurve, "Radius"});
  sheet.Row(5, TacticRow("Base", whatIf.base));
  // The label is the tactic's index in the table, so a gap in the indexes shows as a gap in the
  // numbering.
  for (const int number : whatIf.lines.Indexes()) sheet.Append(TacticRow(Truncated(number), whatIf.lines[number]));

  // Without notes the "Footnotes" caption is left out too. Each note starts in the second column.
  if (const QStringList notes = Footnotes(whatIf); !notes.isEmpty()) {
    sheet.Append();
    sheet.Append({"Footnotes"});
    for (const QString& note : notes) sheet.Append({"", note});
  }
  return sheet;
}

}  // namespace tarvo
