/*
 * Checks typed override targets and expands lines into single entries. OverrideTargetFault is the
 * light test of one text, while ExpandOverrides resolves both sides through KeysNamed, pairs each
 * facility with each sector within the allowed maximum, and sorts the result. Expansion does its
 * own parsing and can still fail on a text that passed the light test.
 */
#include "engine/model/override_groups.h"

#include <algorithm>

#include "engine/base/numbers.h"

namespace tarvo {
namespace {

using Keys = std::vector<MapKey>;

// Lookups of the records that an override names.
std::expected<Keys, QString> KeysNamed(const Model& model, GroupKind side, const QString& text) {
  // A plain key wins and is not looked up. A reference without a group number, or with 0, is
  // refused before the group is dereferenced.
  if (const auto key = ParseKey(text)) return Keys{*key};
  const auto reference = ParseGroupReference(text, side);
  if (!reference || reference->group.value_or(0) == 0) {
    return std::unexpected("Not a valid " + KindWord(side) + " id or " + KindWord(side) + " group name");
  }
  const Expansion members = GroupMembers(model, side, *reference->group);
  if (!members) return std::unexpected(members.error());
  // Members are indexes into this table, so both must come from the same side.
  const Table<MapKey> allKeys = KeysOf(model, side);
  Keys keys;
  for (const int member : *members) keys.push_back(allKeys[member]);
  return keys;
}

}  // namespace

std::optional<QString> OverrideTargetFault(const Model& model, GroupKind side, const QString& text) {
  const QString fault = text + " is not a valid " + KindWord(side) + " id";
  const bool ofFacilities = side == GroupKind::Facilities;
  // A number must name an existing record and is never tried as a group. For other texts only the
  // start counts, so "&fg" passes for facilities.
  if (ParseNumber(text)) {
    const auto key = ParseKey(text);
    if (key && (ofFacilities ? model.FindFacility(*key) : model.FindSector(*key))) return {};
    return fault;
  }
  if (text.trimmed().startsWith(ofFacilities ? "&FG" : "&SG", Qt::CaseInsensitive)) return {};
  return fault + " or " + KindWord(side) + " group";
}

std::expected<Table<OverrideEntry>, OverrideFault> ExpandOverrides(const Model& model, const Table<OverrideLine>& lines,
                                                                   int maximum) {
  Table<OverrideEntry> entries;
  // Each line has one entry set aside in advance. With a maximum of 10 and 4 lines, 6 are spare; a
  // line of 2 facilities by 3 sectors uses 6 - 1 = 5 of them and leaves 1.
  qsizetype room = maximum - lines.size();
  for (const int line : lines.Indexes()) {
    const auto facilities = KeysNamed(model, GroupKind::Facilities, lines[line].facility);
    if (!facilities) return std::unexpected(OverrideFault{line, GroupKind::Facilities, facilities.error()});
    const auto sectors = KeysNamed(model, GroupKind::Sectors, lines[line].sector);
    if (!sectors) return std::unexpected(OverrideFault{line, GroupKind::Sectors, sectors.error()});

    room -= std::ssize(*facilities) * std::ssize(*sectors) - 1;
    if (room < 0) {
      // Blames the facility side if it names several records, otherwise the sector side, and
      // leaves the text empty to mark lack of room.
      return std::unexpected(OverrideFault{line, facilities->size() > 1 ? GroupKind::Facilities : GroupKind::Sectors});
    }
    for (const MapKey facility : *facilities) {
      for (const MapKey sector : *sectors) entries.Append({facility, sector, lines[line].value});
    }
  }
  SortOverrides(entries);
  return entries;
}

void SortOverrides(Table<OverrideEntry>& entries) {
  // The sort must be stable so that repeated pairs stay in the order in which they were typed.
  std::ranges::stable_sort(entries, {},
                           [](const OverrideEntry& entry) { return std::pair(entry.FacKey, entry.SecKey); });
}

}  // namespace tarvo
