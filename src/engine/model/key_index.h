// Finds records by map key.
#pragma once

#include <optional>
#include <unordered_map>

#include <algorithm>
#include "engine/base/table.h"
#include "engine/model/records.h"

namespace tarvo {

// The first record with that key, by searching.
template <class T>
std::optional<int> FindKey(const Table<T>& records, MapKey key) {
  const auto found = std::ranges::find(records, key, &T::Key);
  if (found == records.end()) return {};
  return static_cast<int>(found - records.begin()) + 1;
}

// For many look-ups. A snapshot: it does not follow later changes of the table. Of records with one key the first is
// found.
class KeyIndex {
 public:
  template <class T>
  explicit KeyIndex(const Table<T>& records) {
    for (const int index : records.Indexes()) indexes_.try_emplace(records[index].Key, index);
  }

  std::optional<int> Find(MapKey key) const {
    const auto found = indexes_.find(key);
    return found == indexes_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::unordered_map<MapKey, int> indexes_;
};

}  // namespace tarvo
