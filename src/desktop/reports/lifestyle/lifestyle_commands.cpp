/*
 * Edits the lifestyle multipliers of facilities and runs the reports by lifestyle and the
 * user-defined sector report. The reports by lifestyle are bound through one shared gate, which
 * turns them away while segment weighting is off; the multipliers and the sector report do not
 * pass it. A report that is calculated here calls PrepareReport first, then asks for facilities if
 * it needs them, and shows the result. The user-defined ones are only prepared here and then left
 * to their dialog.
 */
#include "desktop/reports/lifestyle/lifestyle_commands.h"

#include "desktop/grids/keyed_grid.h"
#include "desktop/grids/sector_columns.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/designation_question.h"
#include "desktop/questions/facility_question.h"
#include "desktop/reports/lifestyle/extra_columns_dialog.h"
#include "desktop/reports/lifestyle/user_report_dialog.h"
#include "desktop/reports/lifestyle/weights_editor.h"
#include "engine/model/lifestyle_weights.h"
#include "engine/reports/lifestyle/demographics_by_lifestyle.h"
#include "engine/reports/lifestyle/sales_by_lifestyle.h"
#include "engine/reports/lifestyle/survey_by_lifestyle.h"

namespace tarvo {
namespace {

void EditLifestyleWeights(Workspace& work) {
  if (!work.CheckLast()) return;
  Model& model = work.Data();
  const auto chosen = AskDesignation(
      model, {.prompt = "Please designate a facility, a facility group (ex. &FG1) or a group of facilities "
                        "(ex. 2,6-9,My Chain Name,20,22-45)\n\nIf you choose more than one facility, only the "
                        "multipliers from the first facility will be on the startup grid but the multipliers on the "
                        "grid will be applied to all the facilities chosen.",
              .title = "Select faciilty or facilities for lifestyle multipliers. ",
              .preset = ""});
  if (!chosen) return;
  // The first member is read below, so an empty group has to stop here.
  if (chosen->members.empty()) return ShowMessage(" No facilities in facility group");

  // The mark is set before the editor opens, so it stays even when the editor is cancelled.
  model.MarkStale(Stale::Pulls);
  // The grid starts from one facility but is applied to all: for 2,6-9 it opens with the
  // multipliers of facility 2, and accepting it overwrites those of 2, 6, 7, 8 and 9.
  const auto weights = EditWeights(chosen->text, SegmentScheme(model.ModelHdr),
                                   model.Facilities[chosen->members.front()].LifestyleWeights, work.System().SysDir());
  if (!weights) return;
  ApplyWeights(model, chosen->members, *weights);
  work.TablesChanged(DataTable::Facilities);
}

// Unlike the question for the multipliers, this one takes a group without its ampersand: FG1, not
// &FG1.
std::optional<Designated> AskReportFacilities(const Model& model, const QString& title = {}) {
  return AskDesignation(model, {.prompt = "Please designate all facilities with an asterisk (*), a facility group "
                                          "(ex. FG1) or a group of facilities (ex. 2,6-9,My Chain Name,20,22-45)",
                                .title = title,
                                .ampersand = Ampersand::Omitted});
}

void AskLifestyleFac(Workspace& work) {
  if (!work.PrepareReport("LS2")) return;
  const Model& model = work.Data();
  if (const auto fac = AskFacility(model, "Facility Sales & MS By Lifestyle Segments", FacilityNeed::Open)) {
    // SalesBySegment works on a list of facilities, so the one facility goes in as a list of one,
    // and the first result is its own.
    work.ShowReport(RptFacLifestyle(model, SalesBySegment(model, {*fac}).front()));
  }
}

void AskLifestyleFacs(Workspace& work) {
  if (!work.PrepareReport("LS1")) return;
  const Model& model = work.Data();
  if (const auto chosen = AskReportFacilities(model)) {
    work.ShowReport(RptMultiFacLifestyle(model, SalesBySegment(model, chosen->members)));
  }
}

void AskSurveyLifestyle(Workspace& work) {
  const Model& model = work.Data();
  // Tested before PrepareReport, so that nothing is prepared for a report that has no survey data
  // to show.
  if (model.CorrelationSets.empty()) {
    return ShowMessage("This report cannot be run without customer survey  data and there is no customer survey data.");
  }
  if (!work.PrepareReport("LS3")) return;
  // Shown first without any facilities. Cancelling the question that follows leaves the user with
  // this report; answering it adds the one for the chosen facilities.
  work.ShowReport(RptSurveyLifestyle(model, {}));
  if (const auto chosen = AskReportFacilities(model, "List all facilities for which you want a correlation report")) {
    work.ShowReport(RptSurveyLifestyle(model, SurveysBySegment(model, chosen->members, work.User())));
  }
}

void ShowLifestyleDemo(Workspace& work) {
  if (work.PrepareReport("LS4")) work.ShowReport(RptLifestyleDemo(work.Data(), DemographicsBySegment(work.Data())));
}

void RptUserDemoLifestyle(Workspace& work) {
  if (!work.PrepareReport(ReportCodeOf(UserReportKind::ByLifestyle))) return;
  KeyedGrid& sectors = work.Grids().Sectors();
  // The dialog works from the cells and rows of the sector grid, so the grid is put into key order
  // before it opens. RptUserSectors opens the same dialog without sorting.
  sectors.SortRows(SecCol::kKey, Qt::AscendingOrder, 1, work.Data().NumSec());
  sectors.ForgetOrder();
  ShowUserReportDialog(work, UserReportKind::ByLifestyle);
}

void RptUserSectors(Workspace& work) {
  if (work.PrepareReport(ReportCodeOf(UserReportKind::BySector))) ShowUserReportDialog(work, UserReportKind::BySector);
}

}  // namespace

void BindLifestyle(Workspace& work) {
  work.Bind("mnuLifestyle", [&work] { EditLifestyleWeights(work); });
  work.Bind("mnuRptSecCreate", [&work] { RptUserSectors(work); });
  BindExtraColumnsCommand(work);

  int index = 0;
  // The position in this list decides the menu item: AskLifestyleFac gets element 1 and
  // RptUserDemoLifestyle element 5. A report that is moved or inserted shifts the bindings after
  // it.
  for (const auto report :
       {AskLifestyleFac, AskLifestyleFacs, AskSurveyLifestyle, ShowLifestyleDemo, RptUserDemoLifestyle}) {
    work.Bind(Element("mnuRptLifestyle", ++index), [&work, report] {
      // Tested at each click and not when binding, because the model and its scheme can change in
      // between.
      if (SegmentScheme(work.Data().ModelHdr).WeightingOn()) return report(work);
      ShowMessage("Lifestyle is turned off - see the project info tab before requesting a lifestyle report");
    });
  }
}

}  // namespace tarvo
