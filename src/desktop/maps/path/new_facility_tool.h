// "New Facil": one click places a trial store.
#pragma once

#include "desktop/maps/path/path_tool.h"

namespace tarvo {

class NewFacilityTool : public PathTool {
 public:
  using PathTool::PathTool;

 private:
  bool Confirm() override;
  void Begin(QPointF point) override;
};

}  // namespace tarvo
