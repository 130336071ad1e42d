/*
 * Prints one row per lifestyle segment with its population, potential, household figures and
 * population shares. The model supplies the date and the scheme that turns a segment number into
 * its code; the figures come from the profiles.
 */
#include "engine/reports/lifestyle/demographics_by_lifestyle.h"

#include "engine/model/lifestyle.h"
#include "engine/reports/frame/column_widths.h"
#include "engine/reports/frame/report_sheet.h"

namespace tarvo {

Sheet RptLifestyleDemo(const Model& model, const std::vector<SegmentProfile>& segments) {
  // Six rows exist from the start and five are frozen, so row 6 stays blank and the first segment
  // goes to row 7.
  Sheet sheet = ReportSheet({.columns = 15, .rows = 6, .frozenRows = 5, .frozenColumns = 1});
  sheet.Put(3, 1, {DateText(model.MarketDate()), kLeft});
  sheet.Row(4, kHeading, {{}, {}, {}, {}, "Average", "Avg Med "});
  sheet.Row(5, kHeading,
            {"Lifestyle", "Population", TermPCS, "Potential", "HH size", " Income", "% White", "% Black", "% Asian",
             "% Other", "% Hispanic", "% Under 18", "% Over 65", "% College", "% Military"});

  const SegmentScheme scheme(model.ModelHdr);
  for (const SegmentProfile& profile : segments) {
    const PopulationShares& shares = profile.shares;
    // The style in front is the default of the row and gives bare numbers such as the shares two
    // decimals. Entries with a format of their own keep it. The order must match the headings of
    // row 5.
    sheet.Append(NumberStyle(2) | kRight, {{scheme.LifestyleCode(profile.segment), {.kind = CellKind::General}},
                                           Whole(profile.curPop),
                                           profile.PerCapita(),
                                           Whole(profile.potential),
                                           profile.householdSize,
                                           Whole(profile.income),
                                           shares.white,
                                           shares.black,
                                           shares.asian,
                                           shares.other,
                                           shares.hispanic,
                                           shares.under18,
                                           shares.over65,
                                           shares.college,
                                           shares.military});
  }
  sheet.Append();
  FitColumns(sheet, 1);
  // Written after the columns are fitted, so that the title does not widen column 2.
  sheet.Put(1, 2, {"DEMOGRAPHICS BY LIFESTYLE SEGMENT", kLeftTitle});
  return sheet;
}

}  // namespace tarvo
