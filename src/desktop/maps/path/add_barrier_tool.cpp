/*
 * Draws a barrier as one drag: the press fixes the start, moves stretch a preview line, and the
 * release stores the barrier and passes it to the crosspoint tool.
 */
#include "desktop/maps/path/add_barrier_tool.h"

#include "desktop/maps/path/path_window.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/maps/barrier_edits.h"

namespace tarvo {

void AddBarrierTool::Begin(QPointF point) {
  if (const std::optional<QString> refusal = NewBarrierRefusal(Data()))
    ShowMessage(*refusal);
  else
    line_ = QLineF(point, point);
}

void AddBarrierTool::Move(QPointF point) {
  if (line_) line_->setP2(point);
}

void AddBarrierTool::Release(QPointF point) {
  // A refused press left no line, so its release adds nothing.
  if (!line_) return;
  const int bar = AddBarrier(Data(), {line_->p1(), point});
  PathWindow().BarrierExtended();
  SetOn(false);
  crosspoints_.StartOn(bar);
}

void AddBarrierTool::DrawOverlay(PicturePainter& painter) const {
  if (line_) painter.Line(line_->p1(), line_->p2(), {kBlack});
}

}  // namespace tarvo
