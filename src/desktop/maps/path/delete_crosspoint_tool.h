// "Del X pt": each click deletes the nearest crosspoint.
#pragma once

#include "desktop/maps/path/path_tool.h"

namespace tarvo {

class DeleteCrosspointTool : public PathTool {
 public:
  using PathTool::PathTool;

 private:
  bool Prepare() override;
  void Begin(QPointF point) override;
};

}  // namespace tarvo
