// Designations: the texts that select facilities or sectors. One is "*" for all, a reference to a stored
// group ("&FG3", "&SG12"), or a list of map keys, key ranges and store names ("1-4,7,12.5,My Name").
#pragma once

#include <QString>
#include <expected>
#include <optional>

#include "engine/model/model.h"

namespace tarvo {

enum class GroupKind { Facilities, Sectors };

// At least one member, unless "*" meets an empty table; or the message that refuses the designation.
using Expansion = std::expected<Members, QString>;

// Some dialogs take "FG3" for "&FG3".
enum class Ampersand { Required, Omitted };

// Any designation, a group reference included.
Expansion GroupMembers(const Model& model, GroupKind kind, const QString& designation,
                       Ampersand ampersand = Ampersand::Required);

// "*" or a list, where group references have another form.
Expansion ListMembers(const Model& model, GroupKind kind, const QString& designation);

// A designation is kept in kGroupTextWidth characters, blanks around it aside. A longer one is refused with
// this message, and never cut, which would end it inside a key or a name.
std::optional<QString> TooLongRefusal(const QString& designation, GroupKind kind);

// The stored group with that number.
Expansion GroupMembers(const Model& model, GroupKind kind, int group);

// `which` is a designation or a group number.
Expansion FacGroupMembers(const Model& model, const auto& which) {
  return GroupMembers(model, GroupKind::Facilities, which);
}
Expansion SecGroupMembers(const Model& model, const auto& which) {
  return GroupMembers(model, GroupKind::Sectors, which);
}

// The title of the box that shows an expansion's refusal; mostly empty.
QString RefusalTitle(const QString& refusal);

// "&FG" or "&SG" in any case, and one or two characters more.
struct GroupReference {
  std::optional<int> group;  // Nothing when those characters are no number.
};

// Nothing when the trimmed text has not the shape of a reference.
std::optional<GroupReference> ParseGroupReference(const QString& text, GroupKind kind,
                                                  Ampersand ampersand = Ampersand::Required);

// "&FG3"
QString GroupName(GroupKind kind, int group);

// "facility" or "sector"
QString KindWord(GroupKind kind);
QString KindPlural(GroupKind kind);

// `text` and " is not a valid facility designation".
QString InvalidDesignationText(const QString& text, GroupKind kind);

const GroupSlots& GroupsOf(const Model& model, GroupKind kind);
GroupSlots& GroupsOf(Model& model, GroupKind kind);

// The map keys in record order.
Table<MapKey> KeysOf(const Model& model, GroupKind kind);

// Each member once, in record order.
Members Distinct(Members members);

struct ComposedGroup {
  QString text;
  bool complete = true;  // Otherwise the text stops before the first key that did not fit.
};

// The list that selects `members`, with neighbouring records joined into ranges: "1-3,7".
ComposedGroup ComposeGroup(const Model& model, GroupKind kind, const Members& members, int width = kGroupTextWidth);

}  // namespace tarvo
