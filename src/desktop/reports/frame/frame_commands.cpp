/*
 * Runs the trade-area, sector summary, store and neighborhood reports from their menu commands.
 * Each handler keeps the same order: PrepareReport with the code of the report, then any
 * questions, then the calculation, and ShowReport with the result. A refusal by PrepareReport or
 * an unanswered question ends the command with no report. BindFrameReports connects the handlers
 * to the menu, and they share nothing but the workspace.
 */
#include "desktop/reports/frame/frame_commands.h"

#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/ask_until_valid.h"
#include "desktop/questions/designation_question.h"
#include "desktop/reports/frame/nbhd_dialog.h"
#include "engine/analysis/nbhd_selection.h"
#include "engine/base/numbers.h"
#include "engine/reports/frame/neighborhood_report.h"
#include "engine/reports/frame/sector_summary.h"
#include "engine/reports/frame/stores_report.h"
#include "engine/reports/frame/trade_area_data.h"
#include "engine/reports/frame/trade_area_totals.h"

namespace tarvo {
namespace {

// The radius of a report, which the model does not keep.
std::optional<double> AskRadius() {
  return AskUntilValid({"What is the radius of the trade area?", "Trade Area Data by Facility", "2"},
                       [](const QString& answer) -> std::expected<double, QString> {
                         // Text that is no number is turned into 0, so a single test refuses both
                         // "abc" and "0" with the same message.
                         if (const double radius = ParseNumber(answer).value_or(0); radius != 0) return radius;
                         return std::unexpected("The radius must be a nonzero number.");
                       });
}

void TradeAreaTotals(Workspace& work) {
  const Model& model = work.Data();
  // The code and the report below are picked by the same test and must stay paired: T1 goes with
  // the comparison of totals, B1 with the plain totals.
  if (!work.PrepareReport(model.InTactics() ? "T1" : "B1")) return;
  work.ShowReport(model.InTactics() ? RptTATotalsChange(model, CompareTotals(model))
                                    : RptTATotals(model, CalcMktTotals(model)));
}

void SectorSummaryReport(Workspace& work) {
  const Model& model = work.Data();
  if (!work.PrepareReport(model.InTactics() ? "T11" : "B3")) return;
  if (const auto sectors = AskSectors(model))
    work.ShowReport(RptSectorSummary(model, SummarizeSectors(model, *sectors)));
}

void StoresReport(Workspace& work) {
  const Model& model = work.Data();
  if (!work.PrepareReport("B2")) return;
  if (const auto facilities = AskFacilities(model)) {
    // Whether addresses are included is a setting of the installation, not of the model.
    const bool addresses = work.System().SysSettings.IncludeAddresses;
    work.ShowReport(RptStoresInOper(model, SummarizeStores(model, *facilities), addresses));
  }
}

void TradeAreaByFacility(Workspace& work) {
  const Model& model = work.Data();
  if (!work.PrepareReport("TAF")) return;
  const auto facilities = AskFacilities(model, "Facilities included in report");
  if (!facilities) return;
  // One radius goes to both the calculation and the report, so the two cannot disagree.
  if (const auto radius = AskRadius())
    work.ShowReport(RptTradeAreaByFacility(model, TradeAreas(model, *facilities, *radius), *radius));
}

void TradeAreaBySector(Workspace& work) {
  if (!work.PrepareReport("TA")) return;
  if (const auto sectors = AskSectors(work.Data(), "Sectors included in report"))
    work.ShowReport(RptTradeAreaBySector(work.Data(), *sectors));
}

void TradeAreaByTract(Workspace& work) {
  if (!work.PrepareReport("B10")) return;
  // On failure the result carries a message in place of the figures, and that message is shown
  // instead of a report.
  if (const auto census = CensusByTract(work.Data())) {
    work.ShowReport(RptTradeAreaByTract(work.Data(), *census));
  } else {
    ShowMessage(census.error());
  }
}

void NeighborhoodReport(Workspace& work) {
  const Model& model = work.Data();
  if (!work.PrepareReport(model.InTactics() ? "TNH" : "BNH")) return;
  const auto selection = AskNeighborhood(model);
  if (!selection) return;
  const auto neighborhood = NeighborhoodOf(model, selection->sectors, work.User());
  if (!neighborhood) return;

  // The neighborhood is built from the sectors alone. The chosen facilities come in only here,
  // where the cutoff decides which of them are listed.
  const Members listed = FacilitiesAboveCutoff(model, *neighborhood, selection->facilities, work.Cutoff());
  work.ShowReport(RptNeighborhood(model, *neighborhood, listed, selection->NbhdSecText, work.Cutoff()));
  // An empty list does not stop the report. It is shown first, and the message then explains why
  // no facility is in it.
  if (listed.empty())
    ShowMessage("Non of the facilities chosen were above the market share cutoff of " + ShortText(work.Cutoff()));
}

}  // namespace

void BindFrameReports(Workspace& work) {
  // Each handler keeps a reference to the workspace, which must therefore outlive the bindings.
  work.Bind("mnuRptTATotals", [&work] { TradeAreaTotals(work); });
  work.Bind("mnuRptSectorSummary", [&work] { SectorSummaryReport(work); });
  work.Bind("mnuRptStores", [&work] { StoresReport(work); });
  work.Bind("mnuRptTradeAreaDataFacility", [&work] { TradeAreaByFacility(work); });
  work.Bind("mnuRptTradeAreaDataSector", [&work] { TradeAreaBySector(work); });
  work.Bind("mnuRptTrdAreaDataByCensusTract", [&work] { TradeAreaByTract(work); });
  work.Bind("mnuRptNeighborhood", [&work] { NeighborhoodReport(work); });
}

}  // namespace tarvo
