/*
 * Writes a chosen part of the open model to a file of its own. It first stores and checks edits,
 * recalculates and offers to save, then asks for the sectors, the facilities, the extras to keep
 * and the file name. Cancelling the choice of sectors, facilities or file ends the command with no
 * sub-model written.
 */
#include "desktop/mainwindow/sub_model_command.h"

#include "desktop/mainwindow/save_model.h"
#include "desktop/mainwindow/sub_model_dialog.h"
#include "desktop/questions/designation_question.h"
#include "desktop/questions/save_as_question.h"
#include "engine/calc/sub_model.h"

namespace tarvo {
namespace {

std::optional<Members> AskSubModFacilities(const Model& model, const Neighborhood& neighborhood) {
  // Each round opens a fresh dialog. Only Retry after an invalid designation leads to another
  // round; the other ways out return a result or nothing.
  while (const auto choice = FrmSubModFac().AskChoice()) {
    if (choice->rule == SubModRule::ShareCutoff) return FacilitiesByShare(neighborhood, choice->cutoff);
    if (choice->rule == SubModRule::VolumeCutoff) return FacilitiesByVolume(neighborhood, choice->cutoff);
    // The rule for all facilities becomes "*", and so takes the same way as a typed designation.
    const QString designation = choice->rule == SubModRule::All ? "*" : choice->designation;
    if (designation.isEmpty()) break;
    const auto reference = ParseGroupReference(designation, GroupKind::Facilities);
    // Retry is offered only for text that parses as a group reference but has no group. Text that
    // is no such reference goes on to FacGroupMembers.
    if (!reference || reference->group) return MembersOrMessage(FacGroupMembers(model, designation));
    if (!AskRetryCancel(designation + " is not a valid facilty designation")) break;
  }
  return {};
}

bool AskToKeep(const QString& things) {
  return AskYesNo("Do you wish to retain the " + things + " in the sub model?", "Keep " + things + "?");
}

bool Prepare(Workspace& work) {
  if (!work.ModelLoaded()) {
    ShowMessage("you must have a model in to create a sub model");
    return false;
  }
  if (!work.CheckLast() || !work.CheckTotals()) return false;
  // Follows CheckLast, so that the calculation includes what was typed last.
  work.Recalculate();
  WarnIfUncalibrated(work.Data(), work.User());
  return OfferToSave(work);
}

void CreateSubModelFile(Workspace& work) {
  if (!Prepare(work)) return;
  Model& model = work.Data();
  // A sector chosen twice counts once, and a cancelled question stays empty through the transform.
  const auto sectors = AskSectors(model).transform(Distinct);
  if (!sectors) return;
  const auto neighborhood = NeighborhoodOf(model, *sectors, work.User());
  if (!neighborhood) return;
  const auto facilities = AskSubModFacilities(model, *neighborhood);
  if (!facilities) return;
  // The two questions are asked in this order, and each only when the model has such data.
  const SubModelContents contents{.facilities = *facilities,
                                  .sectors = *sectors,
                                  .overrides = model.HasOverrides() && AskToKeep("overrides"),
                                  .surveys = !model.CorrelationSets.empty() && AskToKeep("correlations")};
  if (const auto path = GetSaveAsFileName(model, work.DefaultFolder()))
    Guarded(" Sub WriteSubMod - Error # ", [&] { CreateSubModel(model, *neighborhood, contents, *path); });
}

}  // namespace

void BindSubModelCommand(Workspace& work) {
  work.Bind("mnuFCreateSub", [&work] { CreateSubModelFile(work); });
}

}  // namespace tarvo
