// The two tools that change the view, which every map window has.
#pragma once

#include "desktop/maps/canvas/map_tool.h"

namespace tarvo {

// Zooms to one box and switches itself off.
class ZoomBoxTool : public DragTool {
 public:
  using DragTool::DragTool;

 private:
  void Finish(QPointF from, QPointF to) override;
};

// Moves the map by each drag.
class PanTool : public MapTool {
 public:
  using MapTool::MapTool;

  // The map follows the pointer in a model with fewer sectors than this; otherwise it moves at the release.
  void FollowLiveBelow(int sectors) { liveBelow_ = sectors; }

  void Press(QPointF point) override { grabbed_ = point; }
  void Move(QPointF point) override;
  void Release(QPointF point) override;
  Qt::CursorShape Pointer() const override { return Qt::OpenHandCursor; }

 private:
  QPointF grabbed_;
  int liveBelow_ = 0;
};

}  // namespace tarvo
