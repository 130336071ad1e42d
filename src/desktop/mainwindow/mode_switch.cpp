/*
 * Takes a Balance model into Tactics, unless it is there already, the last entry fails its check
 * or the offer to save ends in a refusal.
 */
#include "desktop/mainwindow/mode_switch.h"

#include "desktop/mainwindow/save_model.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/model/header_edits.h"
#include "engine/model/model_file.h"

namespace tarvo {

ModeLook LookOf(Mode mode) {
  if (mode == Mode::Tactics) return {"Tactics", QColor(255, 128, 128), Qt::red};
  return {"Balance", QColor(128, 128, 255), Qt::blue};
}

void SwitchMode(Workspace& work) {
  if (work.Data().InTactics()) return ShowMessage("You cannot change the mode from Tactics to Balance");
  if (!work.CheckLast()) return;
  // Comes before the offer to save, so that a balance model saved there already holds the copied
  // values.
  CopyBaseValues(work.Data());
  if (!OfferToSave(work, "Do you wish to save the balance model first?")) return;

  SwitchToTactics(work.Data());
  work.SetModelPath({});
  work.HeaderChanged();
  work.ShowPage(Page::ProjectInfo);
  ShowMessage(" Please fill in market month and year");
  work.FocusField("CmbMktMonth");
}

}  // namespace tarvo
