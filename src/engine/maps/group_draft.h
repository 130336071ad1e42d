// A group while it is being edited on a map, and writing one back into its slot.
#pragma once

#include <QPointF>
#include <optional>

#include "engine/model/designation.h"

namespace tarvo {

// Nothing, or the message that says why a step was not taken, or not in full.
using Objection = std::optional<QString>;

struct GroupDraft {
  GroupKind kind = GroupKind::Facilities;
  int CurGrp = 0;        // 0 for none.
  Members members;       // Each once, in the order in which they joined.
  bool changed = false;  // There may be something to save.

  bool HasNumber() const { return GroupSlots::Has(CurGrp); }
  bool Holds(GroupKind wanted) const { return kind == wanted && !members.empty(); }

  // Takes the members from the slot. A definition that is refused leaves none.
  Objection Expand(const Model& model);

  // Finds the members again among records whose keys were `before` and are `now`. One whose key has gone leaves.
  void FollowKeys(const Table<MapKey>& before, const Table<MapKey>& now);

  // The nearest record that is no member; never a closed facility.
  Objection AddNearest(const Model& model, QPointF point);

  // Of equally near members the first in the list goes, if it is one of them; else the lowest record.
  Objection RemoveNearest(const Model& model, QPointF point);

  // Every record strictly inside the box with these opposite corners, closed facilities too.
  void AddBox(const Model& model, QPointF corner, QPointF opposite);
};

bool IsDefined(const Model& model, GroupKind kind, int group);
std::optional<int> FirstBlankGroup(const Model& model, GroupKind kind);

// Whether neighbouring records are always joined into ranges, or only when the plain list of keys is too long.
enum class Ranges { Always, WhenNeeded };

// A definition that is too long for the slot is stored as far as it fits.
Objection StoreGroup(Model& model, GroupKind kind, int group, const Members& members, Ranges ranges = Ranges::Always);

}  // namespace tarvo
