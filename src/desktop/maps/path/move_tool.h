// "Move Fac" and "Move Sec": a press grabs the nearest node, and the release puts it down at the pointer.
#pragma once

#include <optional>

#include "desktop/maps/path/path_tool.h"
#include "engine/maps/record_mark.h"
#include "engine/model/designation.h"

namespace tarvo {

class MoveTool : public PathTool {
 public:
  MoveTool(FrmDP& window, GroupKind kind) : PathTool(window), kind_(kind) {}

  // Takes back the last move, whether or not the tool is still on.
  void Undo();
  void ForgetUndo() { undo_ = {}; }

 private:
  struct NodeAt {
    RecordMark node;
    QPointF place;
  };

  bool Confirm() override;
  void Dismissed() override;
  void Switched() override { dragged_.reset(); }
  void Begin(QPointF point) override;
  void Move(QPointF point) override;
  void Release(QPointF point) override;
  void DrawOverlay(PicturePainter& painter) const override;

  bool MovesFacilities() const { return kind_ == GroupKind::Facilities; }
  std::optional<int> Find(const RecordMark& node) const;
  QPointF PlaceOf(int node) const;
  void Put(int node, QPointF place);

  const GroupKind kind_;
  std::optional<NodeAt> dragged_;
  NodeAt undo_;
};

}  // namespace tarvo
