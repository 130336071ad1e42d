/*
 * Switches a mouse tool, telling its button, then the window, then the tool itself, and carries a
 * rubber band from press to release.
 */
#include "desktop/maps/canvas/map_tool.h"

#include "desktop/maps/canvas/map_window.h"

namespace tarvo {

void MapTool::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (button_) ShowAsOn(*button_, on);
  host_.ToolSwitched(*this);
  Switched();
}

void DragTool::Move(QPointF point) {
  if (drag_) drag_->setP2(point);
}

void DragTool::Release(QPointF point) {
  // The band is emptied before Finish runs, so whatever Finish repaints or switches finds no drag
  // under way.
  if (const auto drag = std::exchange(drag_, std::nullopt)) Finish(drag->p1(), point);
}

void DragTool::DrawOverlay(PicturePainter& painter) const {
  if (drag_) DrawBand(painter, drag_->p1(), drag_->p2());
}

}  // namespace tarvo
