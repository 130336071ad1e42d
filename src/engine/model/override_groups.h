// Overrides as they are typed: either side of one may be a group, which stands for each of its members.
#pragma once

#include <QString>
#include <expected>
#include <optional>

#include "engine/model/designation.h"

namespace tarvo {

// Each side is a map key or a group reference.
struct OverrideLine {
  QString facility, sector;
  float value = 0;
};

// Why a text cannot stand on that side. A group is only looked at when it is expanded.
std::optional<QString> OverrideTargetFault(const Model& model, GroupKind side, const QString& text);

struct OverrideFault {
  int line = 0;
  GroupKind side = GroupKind::Facilities;
  std::optional<QString> text;  // Nothing when there is no room for the members.
};

// One entry for each facility and sector that a line names, sorted by facility and then by sector.
// Keys are not looked up, so the overrides of a deleted record stay.
std::expected<Table<OverrideEntry>, OverrideFault> ExpandOverrides(const Model& model, const Table<OverrideLine>& lines,
                                                                   int maximum);

// By facility and then by sector; entries for one pair keep their order.
void SortOverrides(Table<OverrideEntry>& entries);

}  // namespace tarvo
