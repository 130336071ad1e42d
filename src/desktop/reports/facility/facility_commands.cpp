/*
 * Connects the facility report commands of the menu to the code that asks, calculates and shows.
 * Each command first has the workspace prepare the report, then puts its questions, and returns
 * without a report as soon as one is given up or a check fails. The engine's functions do the
 * calculation, and ShowReport takes what they return. Two commands can also change the model: the
 * alignment report stores ranks, and the multi-location report may add sites as facilities.
 */
#include "desktop/reports/facility/facility_commands.h"

#include "desktop/grids/facility_grid.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/basis_of_sales_question.h"
#include "desktop/questions/designation_question.h"
#include "desktop/questions/forecast_question.h"
#include "desktop/reports/facility/multi_loc_dialog.h"
#include "engine/analysis/competitor_info.h"
#include "engine/analysis/three_year_growth.h"
#include "engine/model/header_repairs.h"
#include "engine/reports/facility/alignment_report.h"
#include "engine/reports/facility/basis_of_sales_report.h"
#include "engine/reports/facility/competitor_report.h"
#include "engine/reports/facility/multi_location_report.h"
#include "engine/reports/facility/three_year_report.h"

namespace tarvo {
namespace {

void BasisOfSalesReport(Workspace& work) {
  const Model& model = work.Data();
  if (!work.PrepareReport("T12")) return;
  const auto forecast = AskForecast(work.System().ForecastStrategies);
  // The second question is put only after the first was answered, so an empty answer covers giving
  // up either one, and the forecast below is known to be there.
  const auto answer = forecast ? AskBasisOfSales(model) : std::nullopt;
  if (!answer) return;

  const ForecastStrategy& strategy = work.System().ForecastStrategies[*forecast];
  const BasisOfSales basis = CalcBasisOfSales(model, answer->request, strategy, work.User());
  work.ShowReport(RptBasisOfSales(model, answer->request, basis, strategy));
}

enum class StoreOrder { AsDesignated, ByName };

void CompetitorReport(Workspace& work, StoreOrder order) {
  const Model& model = work.Data();
  if (!work.PrepareReport("BCA")) return;
  // Only the order of the facilities differs between the two menu entries; the same ones are
  // reported.
  if (const auto facilities = AskFacilities(model, "Select facilities in report"))
    work.ShowReport(RptCompInfo(model, order == StoreOrder::ByName ? SortedByName(model, *facilities) : *facilities));
}

void AlignmentReport(Workspace& work) {
  Model& model = work.Data();
  if (!work.CheckLast()) return;
  // Without facilities there is nothing to rank, so this comes before the report is prepared.
  if (model.Facilities.empty()) return ShowMessage(kNothingToAlignText);
  if (!work.PrepareReport("BIM")) return;
  // Checked before anything is calculated, so weights that do not add up leave the stored ranks as
  // they were.
  if (!IPAWeightsAddUp(model.ModelHdr)) return ShowMessage("Performance Alignment Weights must total to 100");

  const Alignment alignment = AlignFacilities(model, RatingSet::Eleven);
  StoreRanks(model, alignment);
  // Told after the ranks are in the model, so that whatever reacts to it finds the new ones.
  work.FacilitiesRecalculated();
  work.ShowReport(RptImagePerform(model, alignment));
}

void ThreeYearReport(Workspace& work) {
  const Model& model = work.Data();
  if (!work.PrepareReport("TGMF")) return;
  const auto forecast = AskForecast(work.System().ForecastStrategies);
  if (!forecast) return;
  const ForecastStrategy& strategy = work.System().ForecastStrategies[*forecast];
  // Whether the strategy can serve for three years does not depend on the facilities, so the user
  // hears of a refusal before having to designate any.
  if (const auto check = CheckThreeYears(strategy, *forecast); !check) return ShowMessage(check.error());

  // Replaces just the usual prompt. The kind stays Facilities, the preset an asterisk and the
  // ampersand required, as the example &FG1 shows.
  const auto designated =
      AskDesignation(model, {.prompt = "Please designate all facilities (with an asterisk - *), a facility group "
                                       "(ex. &FG1) or a group of facilities (ex. 1-4,7,9,12-14)"});
  if (designated)
    work.ShowReport(RptGrowth3YrMulti(model, ForecastThreeYears(model, strategy, designated->members, work.User())));
}

// Puts the sites found into the model's facilities. On a refusal the message is all that happens,
// and the grid and its listeners are not told of a change.
void Transfer(Workspace& work, const SiteSearch& search, const std::vector<TestSite>& sites) {
  if (const auto done = TransferSites(work.Data(), search, sites); !done) return work.User().Message(done.error());
  // The grid's order was made for the facilities before the transfer, so it is dropped before the
  // change is announced.
  work.Grids().Facilities().ForgetOrder();
  work.TablesChanged(DataTable::Facilities);
}

void MultiLocationReport(Workspace& work, SiteSearchEntries& typed) {
  const Model& model = work.Data();
  if (!work.PrepareReport(work.ReportCode())) return;  // This report has no code of its own.
  // A model that is full is turned away before the search is asked for: with a MaxFac of 50, the
  // 50th facility already blocks the report.
  if (model.NumFac() >= model.ModelHdr.MaxFac)
    return ShowMessage("You must increase the maximum number of facilities to create a fictional facility");
  const auto search = AskSiteSearch(model, typed, work.System().SysDir(), work.User());
  if (!search) return;

  const auto sites = SearchSites(model, *search, work.User());
  if (!sites) return ShowMessage(sites.error().text, sites.error().title);
  // Built before the transfer, so the report describes the model without the new facilities.
  work.ShowReport(RptMultiLoc(model, typed, *search, *sites));
  if (search->MultiLocAutoTransfer) Transfer(work, *search, *sites);
}

}  // namespace

// The commands hold the workspace by reference, so it has to outlive its bindings.
void BindFacilityReports(Workspace& work) {
  work.Bind("mnuRptBasisOfSales", [&work] { BasisOfSalesReport(work); });
  work.Bind("mnuRptCompInfoMK", [&work] { CompetitorReport(work, StoreOrder::AsDesignated); });
  work.Bind("mnuRptCompInfoName", [&work] { CompetitorReport(work, StoreOrder::ByName); });
  work.Bind("mnuRptImagePerform", [&work] { AlignmentReport(work); });
  work.Bind("mnuRptGrowthMulti", [&work] { ThreeYearReport(work); });
  // The entries belong to the bound command and not to one run, and mutable lets each run change
  // them, so the next run starts from what the last one left.
  work.Bind("mnuRptMultiLoc", [&work, typed = SiteSearchEntries()]() mutable { MultiLocationReport(work, typed); });
}

}  // namespace tarvo
