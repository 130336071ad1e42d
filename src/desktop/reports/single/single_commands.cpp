/*
 * Runs the menu commands for reports that centre on one facility, and the What If comparison. Most
 * of the work before a report is shared: PrepareAndAsk() has the report code accepted and asks for
 * the facility, and PrepareAndAskSite() adds a check of latitudes for reports based on
 * straight-line distance. A command then computes its figures from the model and shows the sheet,
 * or ends quietly if a question is given up. BindSingleReports() connects the commands to the
 * menu.
 */
#include "desktop/reports/single/single_commands.h"

#include "desktop/questions/facility_question.h"
#include "desktop/questions/forecast_question.h"
#include "desktop/questions/interval_question.h"
#include "desktop/questions/what_if_question.h"
#include "engine/reports/single/direct_distance_reports.h"
#include "engine/reports/single/distance_bands_report.h"
#include "engine/reports/single/growth_reports.h"
#include "engine/reports/single/store_volume_reports.h"
#include "engine/reports/single/tract_forecast_report.h"
#include "engine/reports/single/what_if_report.h"

namespace tarvo {
namespace {

const QString kDistanceTitle = QStringLiteral("Market Shares By Distance");
const QString kGrowthTitle = QStringLiteral("Growth Pattern Report");

// How a command begins: the report's code, and the title of the box that asks for its facility.
struct Opening {
  QString code, title;
  // A command that names no need asks without a restriction of its own, as the T13 report does; T8
  // and T8c ask for ShortKey.
  FacilityNeed need = FacilityNeed::None;
};

// Empty when the report is not prepared or no facility is chosen. Callers must test the optional
// and not the number, since an index of 0 would also be an answer.
std::optional<int> PrepareAndAsk(Workspace& work, const Opening& opening) {
  if (!work.PrepareReport(opening.code)) return {};
  return AskFacility(work.Data(), opening.title, opening.need);
}

// For a report that measures straight lines: one that cannot be measured shows as 0, after a warning.
std::optional<int> PrepareAndAskSite(Workspace& work, const QString& code) {
  const auto site = PrepareAndAsk(work, {code, kDistanceTitle});
  // The check waits until a site has been chosen, so a user who gives up sees no warning.
  if (site) CheckLatitudes(work.Data(), work.User());
  return site;
}

// AskInterval() returns whatever the callback makes of the interval, so the caller receives
// finished bands and not the number typed. kMaxReportBands bounds how many a small interval may
// produce.
std::optional<DistanceBands> AskBands(const Model& model, int fac) {
  return AskInterval([&](float interval) { return BandsByDistance(model, fac, interval, kMaxReportBands); });
}

void WhatIfReport(Workspace& work) {
  const Model& model = work.Data();
  if (!work.PrepareReport("T17")) return;
  // The report page is brought forward before the question is asked, so it stays in view even if
  // the user gives up.
  work.ShowPage(Page::Report);
  if (const auto request = AskWhatIf(model, work)) work.ShowReport(RptWhatIf(model, CompareTactics(model, *request)));
}

void VolumeBySector(Workspace& work) {
  const Model& model = work.Data();
  if (const auto fac = PrepareAndAsk(work, {model.InTactics() ? "T6" : "B5", "Store Volume by Sector"}))
    work.ShowReport(RptStVolBySec(model, VolumesBySector(model, *fac, work.Cutoff())));
}

void VolumeByTract(Workspace& work) {
  const Model& model = work.Data();
  if (const auto fac = PrepareAndAsk(work, {"BCT", "Store Volume by Census Tract"}))
    work.ShowReport(RptStVolByCenTrct(model, VolumesByTract(model, *fac), work.Cutoff()));
}

// The facility is asked for before the interval, because the bands are measured from it. Giving up
// either question leaves the last report in place.
void SharesByDistance(Workspace& work) {
  const Model& model = work.Data();
  const auto fac = PrepareAndAsk(work, {model.InTactics() ? "T7" : "B7", kDistanceTitle});
  if (!fac) return;
  if (const auto bands = AskBands(model, *fac)) work.ShowReport(RptMktShrByDist(model, *bands));
}

// The parameter `report` is the function that makes the sheet, so one body serves three growth
// reports. It must accept the model, a strategy, the facility index and the user, in that order.
void GrowthReport(Workspace& work, const Opening& opening, auto report) {
  const auto fac = PrepareAndAsk(work, opening);
  if (!fac) return;
  const Table<ForecastStrategy>& strategies = work.System().ForecastStrategies;
  // The answer is an index into the strategies table, so the same table must be used for the
  // question and the lookup.
  if (const auto forecast = AskForecast(strategies))
    work.ShowReport(report(work.Data(), strategies[*forecast], *fac, work.User()));
}

void SalesByTract(Workspace& work) {
  if (const auto site = PrepareAndAskSite(work, "T14"))
    work.ShowReport(RptSalesByCenTrct(work.Data(), ForecastByTract(work.Data(), *site)));
}

void DistancesToSectors(Workspace& work) {
  if (const auto site = PrepareAndAskSite(work, "DS")) work.ShowReport(RptDistToSec(work.Data(), *site));
}

// The three competitor commands share the code DC; the ruling and the choice of rivals are all
// that sets them apart.
void DistancesToCompetitors(Workspace& work, Ruling ruling, Rivals rivals) {
  if (const auto site = PrepareAndAskSite(work, "DC"))
    work.ShowReport(RptDistToComp(work.Data(), *site, ruling, rivals));
}

}  // namespace

// Each binding refers to the workspace, which must therefore outlive it. Two menu names,
// mnuRptMktShrByDist and mnuRptMktShrByDist2, run the same command.
void BindSingleReports(Workspace& work) {
  work.Bind("mnuRptTWhatIf", [&work] { WhatIfReport(work); });
  work.Bind("mnuRptStVolBySec", [&work] { VolumeBySector(work); });
  work.Bind("mnuRptStoreVolByCensusTract", [&work] { VolumeByTract(work); });
  work.Bind("mnuRptMktShrByDist", [&work] { SharesByDistance(work); });
  work.Bind("mnuRptMktShrByDist2", [&work] { SharesByDistance(work); });
  work.Bind("mnuRptGrowthPattern", [&work] {
    GrowthReport(work, {"T8", kGrowthTitle, FacilityNeed::ShortKey}, RptGrowthPattern);
  });
  work.Bind("mnuRptGrowthTotalSales", [&work] {
    GrowthReport(work, {"T8c", "Growth Pattern - Total & Sales", FacilityNeed::ShortKey}, RptGrowthTotSales);
  });
  work.Bind("mnuRptQuarters", [&work] { GrowthReport(work, {"T13", kGrowthTitle}, RptQuarters); });
  work.Bind("mnuRptSalesByCensusTract", [&work] { SalesByTract(work); });
  work.Bind("mnuRptDistSec", [&work] { DistancesToSectors(work); });
  work.Bind("mnuRptDistComp", [&work] { DistancesToCompetitors(work, Ruling::Lines, Rivals::WithVolume); });
  work.Bind("mnuRptDistCompWO", [&work] { DistancesToCompetitors(work, Ruling::None, Rivals::WithVolume); });
  work.Bind("mnuRptDistCompAll", [&work] { DistancesToCompetitors(work, Ruling::Lines, Rivals::All); });
}

}  // namespace tarvo
