// "Add Barr": one drag draws a barrier, and the crosspoint tool takes over.
#pragma once

#include <optional>

#include "desktop/maps/path/add_crosspoint_tool.h"

namespace tarvo {

class AddBarrierTool : public PathTool {
 public:
  AddBarrierTool(FrmDP& window, AddCrosspointTool& crosspoints) : PathTool(window), crosspoints_(crosspoints) {}

 private:
  void Switched() override { line_.reset(); }
  void Begin(QPointF point) override;
  void Move(QPointF point) override;
  void Release(QPointF point) override;
  void DrawOverlay(PicturePainter& painter) const override;

  AddCrosspointTool& crosspoints_;
  std::optional<QLineF> line_;  // Only after a press that was accepted.
};

}  // namespace tarvo
