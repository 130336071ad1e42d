/*
 * Keeps one draft of a group in step with the records and writes it to its slot. Edit changes only
 * the draft, while Save and ConfirmDelete reach the model through Store. The window hears of an
 * edit or a write before any message box opens, so it already shows the result behind the message.
 */
#include "desktop/maps/groups/group_editor.h"

#include "desktop/platform/windows/prompts.h"
#include "engine/base/number_text.h"

namespace tarvo {

GroupEditor::GroupEditor(MapWindow& host, std::function<void()> onChange)
    : host_(host), onChange_(std::move(onChange)) {
  QObject::connect(&host.Work(), &Workspace::RecordsChanged, &host, [this] { FollowRecords(); });
  QObject::connect(&host.Work(), &Workspace::ModelReplaced, &host, [this] { draft_ = {}; });
}

// The main window may sort, add and delete records while a group is being edited.
void GroupEditor::FollowRecords() {
  // The exchange keeps the old key order, by which the draft's members still count, while keys_
  // takes the new one.
  const Table<MapKey> before = std::exchange(keys_, KeysOf(host_.Data(), draft_.kind));
  draft_.FollowKeys(before, keys_);
}

void GroupEditor::MarkGrp(GroupKind kind, int group) {
  host_.EndTools();
  draft_ = {.kind = kind, .CurGrp = group};
  keys_ = KeysOf(host_.Data(), kind);
  Edit([this](GroupDraft& draft) { return draft.HasNumber() ? draft.Expand(host_.Data()) : Objection(); });
}

void GroupEditor::Revert() {
  if (draft_.HasNumber()) draft_.Expand(host_.Data());
  onChange_();
}

void GroupEditor::Edit(const std::function<Objection(GroupDraft&)>& step) {
  const Objection objection = step(draft_);
  onChange_();
  if (objection) ShowMessage(*objection, RefusalTitle(*objection));
}

void GroupEditor::Save() {
  if (!draft_.HasNumber()) return ShowMessage("There is no current group to save");
  host_.EndTools();
  if (draft_.changed) Store(draft_.CurGrp, draft_.members);
}

void GroupEditor::OfferToSave() {
  if (!draft_.changed) return;
  if (AskYesNo(" Do you want to save the changes?")) Save();
  // Revert runs after either answer. After No it brings back the stored members, and after a Save
  // that fitted only in part it shows the part that was stored.
  draft_.changed = false;
  Revert();
}

bool GroupEditor::ConfirmDelete(int group) {
  if (!AskYesNo("Do you want to delete the current " + KindWord(draft_.kind) + " group " + ShortText(group) + "?"))
    return false;
  return Store(group, {});
}

bool GroupEditor::Store(int group, const Members& members, Ranges ranges) {
  const Objection overflow = StoreGroup(host_.Data(), draft_.kind, group, members, ranges);
  // Other slots can be written too: with group 3 being edited, storing group 4 must leave the
  // draft's members alone.
  if (group == draft_.CurGrp) {
    draft_.members = members;
    draft_.changed = false;
  }
  host_.Work().TablesChanged(DataTable::Groups);
  onChange_();
  if (overflow) ShowMessage(*overflow);
  return !overflow;
}

}  // namespace tarvo
