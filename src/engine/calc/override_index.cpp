/*
 * Turns a table of overrides keyed by facility and sector into one list for each facility, sorted
 * by sector index, which Find then searches by halves.
 */
#include "engine/calc/override_index.h"

#include <algorithm>

namespace tarvo {

OverrideIndex::OverrideIndex(const Table<OverrideEntry>& entries, const Table<Sector>& sectors) {
  std::unordered_map<MapKey, std::vector<OverrideEntry>> bySector;
  for (const OverrideEntry& entry : entries) bySector[entry.SecKey].push_back(entry);
  // Walking the sectors in index order is what sorts each facility's list. Entries whose key
  // matches no sector drop out here.
  for (const int sec : sectors.Indexes()) {
    const auto found = bySector.find(sectors[sec].Key);
    if (found == bySector.end()) continue;
    for (const OverrideEntry& entry : found->second) {
      auto& overrides = byFacility_[entry.FacKey];
      // Entries for one sector arrive together in table order, so a repeat finds its sector at the
      // back and the first entry stands.
      if (overrides.empty() || overrides.back().sec != sec) overrides.push_back({sec, entry.Value});
    }
  }
}

// The span points into the index and must not outlive it.
std::span<const SectorOverride> OverrideIndex::Of(MapKey facKey) const {
  const auto found = byFacility_.find(facKey);
  if (found == byFacility_.end()) return {};
  return found->second;
}

std::optional<float> OverrideIndex::InForce(MapKey facKey, int sec) const {
  const SectorOverride* found = Find(facKey, sec);
  if (!found || !found->InForce()) return {};
  return found->value;
}

const SectorOverride* OverrideIndex::Find(MapKey facKey, int sec) const {
  const auto overrides = Of(facKey);
  const auto found = std::ranges::lower_bound(overrides, sec, {}, &SectorOverride::sec);
  return found != overrides.end() && found->sec == sec ? &*found : nullptr;
}

}  // namespace tarvo
