/*
 * Fills facility or sector groups in three ways: from rings, by extending a facility group by a
 * radius, and from the sectors that meet a condition. Each command ends the active tools or checks
 * the draft first, then asks its questions, and returns without storing if an answer is missing.
 * The members go to the model through GroupEditor::Store. Rings and conditions fill the group
 * number of the draft, while an extension goes to a target found by AskExtensionTarget.
 */
#include "desktop/maps/groups/group_builders.h"

#include "desktop/maps/canvas/selection_dialog.h"
#include "desktop/maps/groups/ring_dialog.h"
#include "desktop/platform/windows/hourglass.h"
#include "desktop/questions/ask_until_valid.h"
#include "engine/base/number_text.h"

namespace tarvo {
namespace {

Table<GroupRing> Measure(const GroupEditor& editor, const RingRequest& request) {
  // A local, so it is gone once the rings are measured and before any message is shown.
  const Hourglass hourglass;
  return RingsAround(editor.Host().Data(), editor.Draft().kind, request, editor.Host().Work().User());
}

void StoreSeveralRings(GroupEditor& editor, const RingRequest& request, const Table<GroupRing>& rings) {
  const GroupKind kind = editor.Draft().kind;
  // Copied, so that the numbering below does not depend on what Store does to the draft.
  const int first = editor.Draft().CurGrp;
  bool whole = true;
  // Ring n goes to group first + n - 1: from group 12, three rings fill 12, 13 and 14. The loop
  // runs backwards, so the first group, which is marked at the end, is stored last.
  for (const int ring : rings.Indexes() | std::views::reverse) {
    if (rings[ring].members.empty())
      ShowMessage(EmptyRingText(editor.Host().Data(), kind, request, rings[ring]));
    else
      whole &= editor.Store(first + ring - 1, rings[ring].members);
  }
  ShowMessage(QString("The ring groups start at group number %1 and end at group number %2.  %3"
                      "Only group number %1 will be displayed.")
                  .arg(ShortText(first), ShortText(first + rings.size() - 1), whole ? "All have been saved.  " : ""));
  editor.MarkGrp(kind, first);
}

std::optional<int> AskExtensionTarget(const Model& model) {
  // A blank group is taken without a question. Only when there is none must the user name a group
  // to replace.
  if (const auto blank = FirstBlankGroup(model, GroupKind::Facilities)) {
    ShowMessage("The new facility group will be group number " + ShortText(*blank));
    return blank;
  }
  const auto answer = AskText(
      "All facility groups are in use.  Please enter the number ot the group you wish to replace or leave the 0 to "
      "exit this request.",
      {}, "0");
  // A cancelled question is read as empty text, so ReadGroupToReplace decides on it as on a typed
  // answer.
  const auto group = ReadGroupToReplace(answer.value_or(QString()));
  if (group) return *group;
  ShowMessage(group.error());
  return {};
}

}  // namespace

void CreateRingGrps(GroupEditor& editor) {
  const GroupDraft& draft = editor.Draft();
  editor.Host().EndTools();
  if (!draft.HasNumber()) return ShowMessage(kChooseNumberFirst);
  if (!editor.MakeRoom(draft.CurGrp)) return;
  const auto request = AskRings(editor);
  if (!request) return editor.Host().SetMapFrame();

  const Table<GroupRing> rings = Measure(editor, *request);
  // A single ring goes to the draft's own group. More of them also use the numbers that follow it.
  if (rings.size() == 1)
    editor.Store(draft.CurGrp, rings[1].members);
  else
    StoreSeveralRings(editor, *request, rings);
}

void CreateExtendedGroup(GroupEditor& editor) {
  const Model& model = editor.Host().Data();
  const GroupDraft& draft = editor.Draft();
  editor.Host().EndTools();
  if (draft.kind != GroupKind::Facilities || !draft.HasNumber())
    return ShowMessage("You must choose a facility group number before creating an extended facility group");
  // Asks the model, not the draft, so the group must already be defined there.
  if (!IsDefined(model, draft.kind, draft.CurGrp))
    return ShowMessage("You must have facilities in a group before you extend it.");
  // Nothing is stored until both the target and the radius are known, so giving up at either
  // question leaves the groups as they were.
  const auto target = AskExtensionTarget(model);
  if (!target) return;
  const auto reach = AskUntilValid({.prompt = "What is the ring size (radius) of the extension?"}, ReadExtensionReach);
  if (!reach) return;

  Members members = Extension(model, draft.members, *reach);
  // Tested before the old members are added, as after that the list would no longer show whether
  // anything new was found.
  if (members.empty())
    return ShowMessage("The parameters you chose created no extensions to the group.  No group was created.");
  // The extension holds only the additions, so the draft's members are put in front: 3 and 5,
  // extended by 8, are stored as 3, 5, 8.
  members.insert(members.begin(), draft.members.begin(), draft.members.end());
  if (editor.Store(*target, members)) ShowMessage("Extended group saved");
  editor.MarkGrp(GroupKind::Facilities, *target);
}

void CreateGroupByParameter(GroupEditor& editor) {
  const Model& model = editor.Host().Data();
  MapState& state = editor.Host().State();
  const GroupDraft& draft = editor.Draft();
  if (draft.kind != GroupKind::Sectors) return ShowMessage("This function is only available for sector groups");
  if (!draft.HasNumber()) return ShowMessage(kChooseNumberFirst);
  if (!editor.MakeRoom(draft.CurGrp)) return;

  const bool accepted = AskSectorSelection(model, state).has_value();
  Members selected;
  if (accepted)
    std::ranges::copy_if(model.Sectors.Indexes(), std::back_inserter(selected),
                         [&](int sec) { return state.IsSelected(sec); });
  // The condition served only to gather members, so it does not stay on the map. The copying comes
  // first, because IsSelected is meant for the time while ShowSelSectors is set.
  state.ShowSelSectors = false;
  // Needed after a cancel too, since a selection that was showing before the dialog has been
  // switched off.
  if (!accepted) return editor.Host().Repaint();
  editor.Store(draft.CurGrp, selected, Ranges::WhenNeeded);
}

}  // namespace tarvo
