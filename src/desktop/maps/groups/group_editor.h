// The group that the group window is working on, with the questions and messages that go with storing it.
// Every write to a group slot goes through here, so that the main window's group grids always follow.
#pragma once

#include <functional>

#include "desktop/maps/canvas/map_window.h"
#include "engine/maps/group_draft.h"

namespace tarvo {

inline const QString kChooseNumberFirst = QStringLiteral("You must choose a group number before creating a ring group");

class GroupEditor {
 public:
  // `onChange` brings the window's controls and map into line with the draft.
  GroupEditor(MapWindow& host, std::function<void()> onChange);

  MapWindow& Host() const { return host_; }
  const GroupDraft& Draft() const { return draft_; }

  // Turns to a stored group, or with 0 to none, without a question. It says so when the definition is refused.
  void MarkGrp(GroupKind kind, int group);

  // Takes the members from the stored definition again, without a word.
  void Revert();

  // Changes the draft; `step` may object.
  void Edit(const std::function<Objection(GroupDraft&)>& step);

  void NoteChange() { draft_.changed = true; }

  void Save();

  // When there are changes: saves them or drops them, as the user says.
  void OfferToSave();

  // Asks, and on Yes empties the group at once.
  bool ConfirmDelete(int group);

  // True for a group that is blank already.
  bool MakeRoom(int group) { return !IsDefined(host_.Data(), draft_.kind, group) || ConfirmDelete(group); }

  // Writes any group of the draft's kind. False, after the message, when only a part of it fitted.
  bool Store(int group, const Members& members, Ranges ranges = Ranges::Always);

 private:
  void FollowRecords();

  MapWindow& host_;
  std::function<void()> onChange_;
  GroupDraft draft_;
  Table<MapKey> keys_;  // Of the records, in the order in which the draft's members count them.
};

}  // namespace tarvo
