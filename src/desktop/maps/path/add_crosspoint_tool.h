// "Add X pt": each click gives the chosen barrier a crosspoint, up to the tenth.
#pragma once

#include "desktop/maps/path/path_tool.h"
#include "engine/maps/record_mark.h"

namespace tarvo {

class AddCrosspointTool : public PathTool {
 public:
  using PathTool::PathTool;

  // Switches the tool on for that barrier, without asking.
  void StartOn(int bar);

 private:
  bool Prepare() override;
  void Begin(QPointF point) override;
  Qt::CursorShape Pointer() const override { return Qt::CrossCursor; }

  RecordMark barrier_;
};

}  // namespace tarvo
