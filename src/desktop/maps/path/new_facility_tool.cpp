/*
 * Adds one facility where the user clicks and reports its key, or shows why it could not be added.
 */
#include "desktop/maps/path/new_facility_tool.h"

#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/number_text.h"
#include "engine/maps/node_edits.h"

namespace tarvo {

bool NewFacilityTool::Confirm() { return AskOkCancel("Click on the location of the new facility."); }

void NewFacilityTool::Begin(QPointF point) {
  // The tool goes off before the outcome is known, so a failed attempt ends it too.
  SetOn(false);
  const std::expected<int, QString> fac = AddFacility(Data(), point);
  if (!fac) return ShowMessage(fac.error());
  Host().Work().TablesChanged(DataTable::Facilities);
  ShowMessage("The new facility is " + KeyText(Data().Facilities[*fac].Key));
}

}  // namespace tarvo
