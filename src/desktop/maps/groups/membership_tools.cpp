/*
 * Turns clicks and drags on the map into edits of the editor's draft, so nothing here writes to
 * the stored group except the deletion offered by the rectangle tool.
 */
#include "desktop/maps/groups/membership_tools.h"

#include "desktop/platform/windows/prompts.h"

namespace tarvo {

void ClickTool::Toggle() {
  if (!editor_.Draft().HasNumber()) return ShowMessage("You must choose a group number before " + doing_ + " items");
  Host().ToggleTool(*this);
  // Switching the tool on already counts as a change, even before the first click.
  if (IsOn()) editor_.NoteChange();
}

void ClickTool::Press(QPointF point) {
  editor_.Edit([&](GroupDraft& draft) { return std::invoke(step_, draft, Host().Data(), point); });
}

void RectangleTool::Toggle() {
  if (IsOn()) return SetOn(false);
  const GroupDraft& draft = editor_.Draft();
  if (!draft.HasNumber()) return ShowMessage(kChooseNumberFirst);
  // The answer is not looked at: after No the tool still starts, and its boxes add to the members
  // already there.
  if (draft.changed || IsDefined(Host().Data(), draft.kind, draft.CurGrp)) editor_.ConfirmDelete(draft.CurGrp);
  Host().ToggleTool(*this);
}

void RectangleTool::Finish(QPointF from, QPointF to) {
  editor_.Edit([&](GroupDraft& draft) {
    draft.AddBox(Host().Data(), from, to);
    return Objection();
  });
}

}  // namespace tarvo
