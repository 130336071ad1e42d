// "Chg Facil" and "Chg Sec": each click opens a dialog on three values of the nearest node.
#pragma once

#include "desktop/maps/path/path_tool.h"
#include "engine/model/designation.h"

namespace tarvo {

class ChangeTool : public PathTool {
 public:
  ChangeTool(FrmDP& window, GroupKind kind) : PathTool(window), kind_(kind) {}

  QString Caption() const;

 private:
  bool Confirm() override;
  void Switched() override { ToolButton()->setText(Caption()); }
  void Begin(QPointF point) override;

  bool ChangesFacilities() const { return kind_ == GroupKind::Facilities; }

  const GroupKind kind_;
};

}  // namespace tarvo
