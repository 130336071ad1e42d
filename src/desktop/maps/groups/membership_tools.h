// The mouse modes that change which records belong to the group being edited.
#pragma once

#include "desktop/maps/groups/group_editor.h"

namespace tarvo {

// Adds or removes the node nearest to each click.
class ClickTool : public MapTool {
 public:
  using Step = Objection (GroupDraft::*)(const Model&, QPointF);

  // `doing` is "adding" or "deleting".
  ClickTool(GroupEditor& editor, Step step, QString doing)
      : MapTool(editor.Host()), editor_(editor), step_(step), doing_(std::move(doing)) {}

  // The tool's button.
  void Toggle();

  void Press(QPointF point) override;

 private:
  GroupEditor& editor_;
  Step step_;
  QString doing_;
};

// Adds the nodes inside each box.
class RectangleTool : public DragTool {
 public:
  explicit RectangleTool(GroupEditor& editor) : DragTool(editor.Host()), editor_(editor) {}

  // The tool's button. It offers to empty the group first.
  void Toggle();

 private:
  void Finish(QPointF from, QPointF to) override;

  GroupEditor& editor_;
};

}  // namespace tarvo
