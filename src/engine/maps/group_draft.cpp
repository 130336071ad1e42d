/*
 * Edits a group's list of members by clicks, boxes and keys, and writes a list back into the
 * group's slot in the model. The draft holds record indexes, which are good only for the records
 * they were taken from; once records change, FollowKeys must run before any other step uses the
 * members. Each way of adding skips records already listed, and later steps count on that. Editing
 * leaves the model alone: only StoreGroup writes to it.
 */
#include "engine/maps/group_draft.h"

#include <QSet>
#include <algorithm>
#include <utility>

#include "engine/base/number_text.h"
#include "engine/maps/nodes.h"

namespace tarvo {
namespace {

// AddNearest treats a nearest node at this distance or beyond as none found.
constexpr double kFarthestPick = 1'000'000;

// Locations are singles, and so must the pointer's be if it is ever to lie on an edge or halfway between two nodes.
QPointF AsSingles(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }

// Lets a filter test membership by one lookup instead of a search through the list for every node.
// Each member must be a valid index among `records`.
Table<bool> MemberFlags(const Members& members, int records) {
  Table<bool> flags(records);
  for (const int member : members) flags[member] = true;
  return flags;
}

std::optional<int> Nearest(const Table<QPointF>& nodes, QPointF point, const NodeFilter& admits) {
  return NearestNode(nodes, point, Tie::LowestRecord, admits);
}

double Gap(QPointF node, QPointF point) { return std::hypot(node.x() - point.x(), node.y() - point.y()); }

QString KeyList(const Model& model, GroupKind kind, const Members& members) {
  const Table<MapKey> keys = KeysOf(model, kind);
  QStringList texts;
  for (const int member : Distinct(members)) texts << KeyText(keys[member]);
  return texts.join(u',');
}

}  // namespace

Objection GroupDraft::Expand(const Model& model) {
  // Cleared before the expansion, so a refused definition can't leave the former group's members
  // behind.
  members.clear();
  const Expansion expansion = GroupMembers(model, kind, CurGrp);
  if (!expansion) return expansion.error();
  Table<bool> listed(KeysOf(model, kind).size());
  for (const int record : *expansion) {
    // A definition may name a record twice; the first mention sets its place, so 4, 7, 4 becomes
    // 4, 7.
    if (!listed[record]) members.push_back(record);
    listed[record] = true;
  }
  return {};
}

void GroupDraft::FollowKeys(const Table<MapKey>& before, const Table<MapKey>& now) {
  // Equal keys keep the list and its joining order. After any change the members come back in
  // record order instead: with keys 10, 20, 30 and members 30, 10, the loss of 20 leaves 10, 30.
  if (before == now) return;
  QSet<MapKey> keys;
  for (const int member : std::exchange(members, {})) keys << before[member];
  std::ranges::copy_if(now.Indexes(), std::back_inserter(members),
                       [&](int record) { return keys.contains(now[record]); });
}

Objection GroupDraft::AddNearest(const Model& model, QPointF point) {
  const bool sectors = kind == GroupKind::Sectors;
  const Table<QPointF> nodes = NodesOf(model, kind);
  // Comparing the counts is enough because no member is listed twice.
  if (std::ssize(members) == nodes.size())
    return QString("All %1 are in the group - cannot add more").arg(KindPlural(kind));

  const Table<bool> isMember = MemberFlags(members, nodes.size());
  const auto nearest = Nearest(nodes, AsSingles(point),
                               [&](int record) { return !isMember[record] && (sectors || !model.FacClosed(record)); });
  if (!nearest || Gap(nodes[*nearest], point) >= kFarthestPick)
    return sectors ? "There are no sectors to add to group" : "Cannot find open facility to add";
  members.push_back(*nearest);
  changed = true;
  return {};
}

Objection GroupDraft::RemoveNearest(const Model& model, QPointF point) {
  if (members.empty())
    return kind == GroupKind::Sectors ? "There are no sectors to delete" : "There are no facilities in this group";

  // Converted before both searches and gaps, since a tie below is found by exact comparison.
  point = AsSingles(point);
  const Table<QPointF> nodes = NodesOf(model, kind);
  const Table<bool> isMember = MemberFlags(members, nodes.size());
  const int nearest = *Nearest(nodes, point, [&](int record) { return isMember[record]; });
  const int first = members.front();
  // Strictly nearer is required to displace the first member: with both 5 away the first goes,
  // with the other 4 away that one goes.
  std::erase(members, Gap(nodes[nearest], point) < Gap(nodes[first], point) ? nearest : first);
  changed = true;
  return {};
}

void GroupDraft::AddBox(const Model& model, QPointF corner, QPointF opposite) {
  // The corners become singles, as locations are, so a node exactly on the border compares equal
  // and stays out. A box without width or height adds nothing.
  const auto between = [](double value, float one, float other) {
    return std::min(one, other) < value && value < std::max(one, other);
  };
  const Table<QPointF> nodes = NodesOf(model, kind);
  const Table<bool> isMember = MemberFlags(members, nodes.size());
  for (const int record : nodes.Indexes()) {
    const QPointF node = nodes[record];
    if (isMember[record] || !between(node.x(), corner.x(), opposite.x()) ||
        !between(node.y(), corner.y(), opposite.y()))
      continue;
    members.push_back(record);
    changed = true;
  }
}

bool IsDefined(const Model& model, GroupKind kind, int group) {
  // A slot of blanks alone counts as undefined, and so FirstBlankGroup may offer it.
  return !GroupsOf(model, kind)[group].trimmed().isEmpty();
}

std::optional<int> FirstBlankGroup(const Model& model, GroupKind kind) {
  for (const int group : GroupSlots::Indexes()) {
    if (!IsDefined(model, kind, group)) return group;
  }
  return {};
}

Objection StoreGroup(Model& model, GroupKind kind, int group, const Members& members, Ranges ranges) {
  QString& slot = GroupsOf(model, kind)[group];
  if (ranges == Ranges::WhenNeeded) {
    // The plain list goes into the slot at once; if it proves too long, the composed text below
    // replaces it.
    slot = KeyList(model, kind, members);
    if (slot.size() <= kGroupTextWidth) return {};
  }
  const ComposedGroup composed = ComposeGroup(model, kind, members);
  // Stored before the test for completeness, so the slot has changed even when a message is
  // returned.
  slot = composed.text;
  if (composed.complete) return {};
  return QString(
             " Error - %1 group %2 cannot be written in the %3 character maximum. Please check this group in the main "
             "form.")
      .arg(KindWord(kind), ShortText(group), ShortText(kGroupTextWidth));
}

}  // namespace tarvo
