// Finds a facility's overrides without searching their table.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/model/records.h"

namespace tarvo {

// An override, sector radius or image below this counts as not given.
inline constexpr float kLeastGiven = 0.001f;

struct SectorOverride {
  int sec = 0;
  float value = 0;

  // Whether it replaces the facility's own value.
  bool InForce() const { return value >= kLeastGiven; }
};

// A snapshot of one override table. Of several entries for one facility and sector the first counts.
class OverrideIndex {
 public:
  OverrideIndex(const Table<OverrideEntry>& entries, const Table<Sector>& sectors);

  // In sector order, whatever their values.
  std::span<const SectorOverride> Of(MapKey facKey) const;

  // Whether the table has an entry for the pair, whatever its value.
  bool Has(MapKey facKey, int sec) const { return Find(facKey, sec) != nullptr; }

  // The value that replaces the facility's own, if there is one.
  std::optional<float> InForce(MapKey facKey, int sec) const;

 private:
  const SectorOverride* Find(MapKey facKey, int sec) const;

  std::unordered_map<MapKey, std::vector<SectorOverride>> byFacility_;
};

}  // namespace tarvo
