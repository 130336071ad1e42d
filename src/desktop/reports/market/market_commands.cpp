/*
 * Runs the menu commands for reports on the market, its chains and its sectors. A command has its
 * report code accepted by PrepareReport() before it computes anything, asks for a selection where
 * it needs one, and gives the finished sheet to the workspace to show. Giving up a question ends
 * the command without a new sheet. Where the model has nothing to report on, Refuse() puts a blank
 * sheet in place of the last report and says why. BindMarketReports() ties the commands to their
 * menu names.
 */
#include "desktop/reports/market/market_commands.h"

#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/designation_question.h"
#include "desktop/questions/facility_question.h"
#include "desktop/reports/frame/nbhd_dialog.h"
#include "engine/analysis/market_profile.h"
#include "engine/analysis/selections.h"
#include "engine/reports/frame/report_sheet.h"
#include "engine/reports/market/chain_summary.h"
#include "engine/reports/market/correlation_report.h"
#include "engine/reports/market/primary_potential_report.h"
#include "engine/reports/market/profile_report.h"
#include "engine/reports/market/projected_market_report.h"
#include "engine/reports/market/sector_matrices.h"
#include "engine/reports/market/sector_parameters_report.h"
#include "engine/reports/market/store_pages.h"

namespace tarvo {
namespace {

// The report before gives way, so that it cannot be taken for the one that was refused.
void Refuse(Workspace& work, const QString& message, Sheet blank = ReportSheet({})) {
  // The sheet is replaced before the message opens. A caller can pass a sheet of its own, as the
  // primary potential report does to keep its title.
  work.ShowReport(std::move(blank));
  ShowMessage(message);
}

// A facility-by-sector sheet can take hundreds of megabytes, so the report before it is let go first.
void ShowLargeReport(Workspace& work, const std::function<Sheet()>& make) {
  // The maker is a function and not a finished sheet, so nothing large is built until the empty
  // sheet has taken over. Passing a built sheet would hold both reports in memory at once.
  work.ShowReport(ReportSheet({}));
  work.ShowReport(make());
}

// The version with change has the code T16 in either mode; the plain one is T3 in Tactics and B6
// otherwise. A model without facilities and one whose trading facilities form no chains are
// refused with different messages.
void ChainSummaryReport(Workspace& work, ChainColumns columns) {
  const Model& model = work.Data();
  if (!work.PrepareReport(columns == ChainColumns::WithChange ? "T16" : model.InTactics() ? "T3" : "B6")) return;
  if (model.NumFac() == 0) return Refuse(work, "This report is not possible without facilities.");
  const ChainTable chains = GroupByChain(model, TradingFacilities(model));
  if (chains.Chains.empty()) return Refuse(work, kNoOpenStores);

  // The same LowDraw goes to the summary and to the sheet, so that both work from one limit.
  const float lowDraw = work.System().SysSettings.LowDraw;
  work.ShowReport(RptChainSummary(model, SummarizeChains(model, chains, lowDraw), lowDraw, columns));
}

// Both profile commands share the code B11 and differ only in the kind passed on.
void ProfileReport(Workspace& work, ProfileKind kind) {
  if (work.PrepareReport("B11"))
    work.ShowReport(RptMktProfile(WithProfileSizes(work.Data(), work.System().SysSettings), kind));
}

void StoreSheets(Workspace& work) {
  if (work.PrepareReport("SP")) work.ShowReport(RptStoreSheets(work.Data()));
}

void PrimaryPotentialReport(Workspace& work) {
  if (!work.PrepareReport("BPTAP")) return;
  // The result is either the potential or the reason there is none, and that reason becomes the
  // message to the user.
  const auto potential = PrimaryPotentialOf(work.Data());
  if (!potential) return Refuse(work, potential.error(), TAPotentialTitle());
  work.ShowReport(RptTAPotential(work.Data(), *potential));
}

void SectorParametersReport(Workspace& work) {
  if (!work.PrepareReport("BSP")) return;
  if (const auto sectors = AskSectors(work.Data()))
    work.ShowReport(RptSectorParams(work.Data(), ParametersOf(work.Data(), *sectors)));
}

// The common start of the two projected market reports. An empty result means that the report was
// not prepared or that the user chose no facilities, so callers need a single test for both.
std::optional<ProjectedMarket> AskProjection(Workspace& work, const QString& code) {
  if (!work.PrepareReport(code)) return std::nullopt;
  const auto facilities = AskFacilities(work.Data());
  if (!facilities) return std::nullopt;
  return ProjectMarket(work.Data(), *facilities, work.System().SysSettings.LowDraw, kGridProjection);
}

void ProjectedList(Workspace& work) {
  if (const auto market = AskProjection(work, "T2"))
    work.ShowReport(RptProjMarket(work.Data(), *market, work.System().SysSettings.IncludeAddresses));
}

void ProjectedMatrix(Workspace& work) {
  if (const auto market = AskProjection(work, "TM")) work.ShowReport(RptProjMarketMatrix(work.Data(), *market));
}

// The table of shares is made first, which lets a model with no columns be refused before the
// large sheet is begun. The lambda borrows the table, which is sound because it runs before
// ShowLargeReport() returns.
void FacilityShares(Workspace& work) {
  const Model& model = work.Data();
  if (!work.PrepareReport(model.InTactics() ? "T4" : "B4")) return;
  const SharesBySector table = FacilitySharesBySector(model);
  if (table.columns.empty()) return Refuse(work, kNoOpenFacilityColumns);
  ShowLargeReport(work, [&] { return RptFacilitySharesBySector(model, table); });
}

void ChainShares(Workspace& work) {
  const Model& model = work.Data();
  if (!work.PrepareReport(model.InTactics() ? "T9" : "CMSB")) return;
  // Chains are grouped here over the open facilities, whereas the chain summary groups the trading
  // ones.
  const SharesBySector table = ChainSharesBySector(model, GroupByChain(model, OpenFacilities(model)));
  if (table.columns.empty()) return Refuse(work, kNoOpenStores);
  work.ShowReport(RptChainSharesBySector(model, table));
}

void FacilitySales(Workspace& work) {
  const Model& model = work.Data();
  if (!work.PrepareReport("FS4")) return;
  // SalesOf() is called inside the lambda, so the sales too are computed after the old report has
  // been let go.
  if (const auto selection = AskNeighborhood(model))
    ShowLargeReport(work, [&] { return RptSalesBySector(model, *selection, SalesOf(model, *selection)); });
}

void CorrelationReport(Workspace& work) {
  const Model& model = work.Data();
  // Tested ahead of PrepareReport(), so without survey data the command ends before any report is
  // prepared and the one on screen stays.
  if (model.CorrelationSets.empty())
    return ShowMessage("This report cannot be run without survey (correlation) data and there is no survey data.");
  if (!work.PrepareReport(model.InTactics() ? "TC" : "B8")) return;
  const auto fac = AskFacility(model, "Correlation Report", FacilityNeed::Surveyed);
  if (!fac) return;

  // The question is limited to surveyed facilities, and value() relies on that: it throws if the
  // chosen facility has no survey. The survey used is the first one found for the facility.
  const Correlation correlation = Correlate(model, *fac, model.CorrelationSets[FirstSurveyOf(model, *fac).value()]);
  work.ShowReport(RptCorrelation(model, *fac, correlation));
  // An incomplete survey does not stop the report; the warning comes after the sheet is shown.
  if (!correlation.complete) ShowMessage(kIncompleteSurvey);
}

}  // namespace

// The commands hold the workspace by reference, so it must outlive its bindings. Several menu
// names lead to one function with a different argument, such as the two chain summaries.
void BindMarketReports(Workspace& work) {
  work.Bind("mnuRptMktProChains", [&work] { ProfileReport(work, ProfileKind::Chains); });
  work.Bind("mnuRptMktProStores", [&work] { ProfileReport(work, ProfileKind::Stores); });
  work.Bind("mnuRptMktProStrOnly", [&work] { StoreSheets(work); });
  work.Bind("mnuRptPrimaryPotential", [&work] { PrimaryPotentialReport(work); });
  work.Bind("mnuRptSectorParams", [&work] { SectorParametersReport(work); });
  work.Bind("mnuRptProjMktSelFacil", [&work] { ProjectedList(work); });
  work.Bind("mnuRptProjMktMatrix", [&work] { ProjectedMatrix(work); });
  work.Bind("mnuRptChainSummary", [&work] { ChainSummaryReport(work, ChainColumns::Plain); });
  work.Bind("mnuRptChainSummaryP", [&work] { ChainSummaryReport(work, ChainColumns::WithChange); });
  work.Bind("mnuRptFacMSbS", [&work] { FacilityShares(work); });
  work.Bind("mnuRptChainMKtShrBySec", [&work] { ChainShares(work); });
  work.Bind("mnuRptFacVolMSbySector", [&work] { FacilitySales(work); });
  work.Bind("mnuRptCorr", [&work] { CorrelationReport(work); });
}

}  // namespace tarvo
