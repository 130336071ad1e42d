/*
 * Sets a facility's modelled shares and sales beside the surveyed ones, with a row for each
 * surveyed sector. The correlation arrives computed, so the model is read only for the facility's
 * heading and the sector keys.
 */
#include "engine/reports/market/correlation_report.h"

#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

Entry Sales(const Value& sales) { return Whole(sales) | kBold; }
Entry TwoPlaces(const Value& number) { return Ungrouped(number, 2) | kBold; }

}  // namespace

Sheet RptCorrelation(const Model& model, int fac, const Correlation& correlation) {
  // `fac` is used as an index at once, so it must be a facility of this model.
  const Facility& facility = model.Facilities[fac];
  Sheet sheet = ReportSheet({.widths = {8, 8, 8, 8, 8, 8, 8, 8}, .frozenRows = 7});
  sheet.Put(1, 4, {"CORRELATION REPORT", kTitle});
  sheet.Row(3, {FacilityKeyText(facility), "", "", "", "", facility.Name});
  sheet.Row(5, kHeading,
            {"Sector", "", "", "-----------Market Share-----------", "", "", "----------------Sales----------------"});
  sheet.Row(6, kHeading, {"Map Key", "Model", "Corr.", "Dif.", "Model", "Corr.", "Dif.", "Miles"});

  for (const SurveyedSector& line : correlation.sectors) {
    sheet.Append({KeyEntry(model.Sectors[line.sec].Key), TwoPlaces(line.modelShare), TwoPlaces(line.surveyShare),
                  TwoPlaces(line.ShareDifference()), Sales(line.modelSales), Sales(line.surveySales),
                  Sales(line.SalesDifference()), TwoPlaces(line.miles)});
  }
  // The fit is optional, and without it the sheet ends at the last sector. Its figures stand under
  // the two difference columns, 4 and 7; the sales coefficient takes two decimals, unlike the
  // sales above it.
  if (const auto& fit = correlation.fit) {
    sheet.Append();
    sheet.Append({"Totals", "", "", TwoPlaces(fit->shareDifference), "", "", Sales(fit->salesDifference)});
    sheet.Append({"Coefficient", "", "", TwoPlaces(fit->shareCoefficient), "", "", TwoPlaces(fit->salesCoefficient)});
    sheet.Append();
  }
  return sheet;
}

}  // namespace tarvo
