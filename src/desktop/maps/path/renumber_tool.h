// "Re num": each click gives the nearest facility the next number, and the last one offers to make them the keys.
#pragma once

#include "desktop/maps/path/path_tool.h"
#include "engine/maps/click_order.h"

namespace tarvo {

class RenumberTool : public PathTool {
 public:
  using PathTool::PathTool;

  // In place of the facilities: red until clicked, then black with the new number.
  void DrawRenumFacs(PicturePainter& painter) const;

 private:
  bool Confirm() override;
  void Switched() override;
  void Begin(QPointF point) override;

  void Conclude();
  void Save();

  ClickOrder order_;
};

}  // namespace tarvo
