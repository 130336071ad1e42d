/*
 * Lists the designated facilities with their observed scripts, size and curve parameters, then a
 * total and an average row. Each line of the analysis refers to its facility by index, and the
 * rest is read from the model. The sums and averages are taken from the analysis as they are.
 */
#include "engine/reports/frame/stores_report.h"

#include "engine/reports/frame/report_sheet.h"

namespace tarvo {

Sheet RptStoresInOper(const Model& model, const StoresInOperation& stores, bool includeAddresses) {
  const ModelHeader& header = model.ModelHdr;
  const MonthYear date = model.FieldDate();
  Sheet sheet = ReportSheet({.widths = {7, 1, 17, 11, 7, 9, 7, 7, 7, 7}, .frozenRows = 6});
  sheet.Put(1, 4, {"STORES IN OPERATION", kLeftTitle});
  sheet.Row(4, kHeading,
            {"", "", "", "---" + MonthAbbr(date.month), ShortText(date.year) + "---", SizeWord(header, "Rx")});
  sheet.Row(5, kHeading,
            {"Facility", "", Entry("   Name", kLeft), "Scripts", PerAreaText(header), "Area", TermDraw, TermImage,
             TermCurve, "Radius"});

  for (const auto& line : stores.lines) {
    const Facility& facility = model.Facilities[line.fac];
    // The row number is kept because the address row below has to be tied to this one.
    const int row = sheet.Append({KeyEntry(facility.Key), "", facility.Name, Whole(facility.ObsVol),
                                  Fixed(line.scriptsPerArea, 2), Whole(line.size), Fixed(facility.Draw, 2),
                                  Whole(facility.Image), Whole(facility.Curve), Ungrouped(line.radius, 2)});
    // The inner Append runs first and returns the number of the address row, so KeepTogether gets
    // both rows of the facility.
    if (includeAddresses) sheet.KeepTogether(row, sheet.Append({"", "", facility.XStreet}));
  }

  sheet.Append();
  sheet.Append({"", "Total", "", Whole(stores.total.scripts), "", Whole(stores.total.size)});
  sheet.Append({"", "Average", "", Whole(stores.average.scripts), Fixed(stores.scriptsPerArea, 2),
                Whole(stores.average.size), "", Whole(stores.average.image)});
  return sheet;
}

}  // namespace tarvo
