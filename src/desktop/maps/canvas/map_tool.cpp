#include "desktop/maps/canvas/map_tool.h"

#include "desktop/maps/canvas/map_window.h"

namespace tarvo {
namespace {

constexpr Rgb kToolOnColor = 0xFFD2D2;

}  // namespace

void MapTool::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (button_) {
    QPalette palette;
    if (on) palette.setColor(QPalette::Button, kToolOnColor);
    button_->setPalette(palette);
  }
  host_.ToolSwitched(*this);
  Switched();
}

void DragTool::Move(QPointF point) {
  if (drag_) drag_->setP2(point);
}

void DragTool::Release(QPointF point) {
  if (const auto drag = std::exchange(drag_, std::nullopt)) Finish(drag->p1(), point);
}

void DragTool::DrawOverlay(PicturePainter& painter) const {
  if (drag_) DrawBand(painter, drag_->p1(), drag_->p2());
}

}  // namespace tarvo
