/*
 * Asks for a barrier when switched on, then uses one click as its side point and asks for both
 * weights. The barrier is held as a mark between these steps and looked up again at the click.
 */
#include "desktop/maps/path/weight_tool.h"

#include "desktop/maps/path/barrier_chooser.h"
#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/maps/barrier_edits.h"

namespace tarvo {

bool WeightTool::Prepare() {
  const std::optional<int> bar = AskBarrier(Data(), BarrierUse::Weights);
  if (!bar) return false;
  barrier_ = {Data().Barriers, *bar};
  ShowMessage("Please click on the side of the first weight");
  return true;
}

void WeightTool::Begin(QPointF point) {
  // Switched off first, so one click is used up even when the barrier can no longer be found.
  SetOn(false);
  const std::optional<int> bar = barrier_.In(Data().Barriers);
  if (!bar) return;
  const double first = AskWeight("first");
  const double second = AskWeight("second");
  WeightBarrier(Data(), *bar, point, first, second);
  PathWindow().BarrierExtended();
}

double WeightTool::AskWeight(const QString& ordinal) const {
  const std::optional<QString> answer = AskText(
      "What is the " + ordinal + " weight?  (Note that a weight of 1 is the same as no weight.)", "Enter .01 to 10");
  // A cancelled question is read like an empty entry; it does not stop the edit.
  return ReadWeight(answer.value_or(QString()), Host().Work().User());
}

}  // namespace tarvo
