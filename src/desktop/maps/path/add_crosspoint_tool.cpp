/*
 * Adds a crosspoint to one barrier at each press until that barrier is full. The barrier comes
 * from the user's choice or from the tool that has just drawn it.
 */
#include "desktop/maps/path/add_crosspoint_tool.h"

#include "desktop/maps/path/barrier_chooser.h"
#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/maps/barrier_edits.h"

namespace tarvo {

void AddCrosspointTool::StartOn(int bar) {
  barrier_ = {Data().Barriers, bar};
  SetOn(true);
}

bool AddCrosspointTool::Prepare() {
  const std::optional<int> bar = AskBarrier(Data(), BarrierUse::Crosspoints);
  if (bar) barrier_ = {Data().Barriers, *bar};
  return bar.has_value();
}

// The barrier may have been deleted, or filled up, in its grid.
void AddCrosspointTool::Begin(QPointF point) {
  // Looked up again at each press, since its position may have changed since the last.
  const std::optional<int> bar = barrier_.In(Data().Barriers);
  if (!bar) return SetOn(false);
  if (HasRoomForCrosspoint(Data().Barriers[*bar])) {
    AddCrosspoint(Data(), *bar, point);
    PathWindow().BarrierExtended();
  }
  // Checked again after adding, so the tenth crosspoint ends the tool at once.
  if (HasRoomForCrosspoint(Data().Barriers[*bar])) return;
  SetOn(false);
  ShowMessage("You have reached the maximum of 10 crosspoints per barrrier");
}

}  // namespace tarvo
