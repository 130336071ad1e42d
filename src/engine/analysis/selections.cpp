/*
 * Builds lists of record indexes by running a condition over a table; the public functions differ
 * only in table and condition.
 */
#include "engine/analysis/selections.h"

#include <algorithm>
#include <iterator>

namespace tarvo {
namespace {

// Collects indexes, not records, in ascending table order, so a list no longer matches if the
// table is reordered afterwards.
template <class T>
Members IndexesWhere(const Table<T>& records, auto holds) {
  Members members;
  std::ranges::copy_if(records.Indexes(), std::back_inserter(members), [&](int i) { return holds(records[i]); });
  return members;
}

constexpr auto kAny = [](const auto&) { return true; };

}  // namespace

Members AllSectors(const Model& model) { return IndexesWhere(model.Sectors, kAny); }

Members AllFacilities(const Model& model) { return IndexesWhere(model.Facilities, kAny); }

Members OpenFacilities(const Model& model) {
  return IndexesWhere(model.Facilities, [](const Facility& facility) { return !facility.Closed; });
}

Members TradingFacilities(const Model& model) { return IndexesWhere(model.Facilities, IsOrWasTrading); }

}  // namespace tarvo
