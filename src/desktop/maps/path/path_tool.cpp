/*
 * Switches an editing mouse mode on and off from its button, and hands a press on to the derived
 * tool's Begin once the window allows an edit.
 */
#include "desktop/maps/path/path_tool.h"

#include "desktop/maps/path/path_window.h"

namespace tarvo {

PathTool::PathTool(FrmDP& window) : MapTool(window), window_(window) {}

QPushButton* PathTool::MakeButton(const QString& name, const QString& caption) {
  return ShowOn(Button(name, caption, [this] { Toggle(); }));
}

void PathTool::Press(QPointF point) {
  if (window_.MayEdit()) Begin(point);
}

Model& PathTool::Data() const { return window_.Data(); }

void PathTool::Toggle() {
  if (IsOn()) {
    SetOn(false);
    Dismissed();
  } else if (Confirm()) {
    // Confirm runs before this, so a refusal there leaves the other tools as they were.
    window_.MakeWayForEditTool();
    SetOn(Prepare());
  }
}

}  // namespace tarvo
