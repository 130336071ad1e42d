/*
 * Prepare answers no, with a message, while there is a reason against deleting crosspoints; after
 * that each click tries one deletion, and only a successful one announces changed barriers.
 */
#include "desktop/maps/path/delete_crosspoint_tool.h"

#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/maps/barrier_edits.h"

namespace tarvo {

bool DeleteCrosspointTool::Prepare() {
  const std::optional<QString> refusal = CrosspointDeletionRefusal(Data());
  if (refusal) ShowMessage(*refusal);
  return !refusal;
}

void DeleteCrosspointTool::Begin(QPointF point) {
  if (const std::optional<QString> refusal = DeleteNearestCrosspoint(Data(), point))
    ShowMessage(*refusal);
  else
    Host().Work().TablesChanged(DataTable::Barriers);
}

}  // namespace tarvo
