/*
 * Numbers the facilities by the order of clicks on the map. Click stores keys alone; the numbers
 * are worked out afresh from them and the model at each request, so they follow records that have
 * moved or gone. The check for completeness and the sorted list both rest on that numbering, and
 * the check must hold before the list is taken for renumbering.
 */
#include "engine/maps/click_order.h"

#include <algorithm>
#include <unordered_map>

#include "engine/maps/nodes.h"
#include "engine/model/key_index.h"

namespace tarvo {

bool ClickOrder::Click(const Model& model, QPointF point) {
  const std::optional<int> nearest = NearestNode(model.Facilities, point, Tie::LowestRecord);
  if (!nearest) return false;
  const auto next = std::ranges::find_if(model.Facilities, [&](const Facility& facility) {
    return LocationOf(facility) == LocationOf(model.Facilities[*nearest]) &&
           std::ranges::count(keys_, facility.Key) == 0;
  });
  if (next == model.Facilities.end()) return false;
  keys_.push_back(next->Key);
  return true;
}

Table<int> ClickOrder::NewFacNumbers(const Model& model) const {
  const KeyIndex present(model.Facilities);
  std::unordered_map<MapKey, int> numberOfKey;
  for (const MapKey key : keys_) {
    // A key that has gone uses up no number: clicks on 5, 9 and 7 with 9 since deleted give 1 to
    // key 5 and 2 to key 7.
    if (present.Find(key)) numberOfKey.emplace(key, static_cast<int>(numberOfKey.size()) + 1);
  }
  Table<int> numbers;
  for (const Facility& facility : model.Facilities) numbers.Append(numberOfKey[facility.Key]);
  return numbers;
}

bool ClickOrder::IsComplete(const Model& model) const { return std::ranges::count(NewFacNumbers(model), 0) == 0; }

Members ClickOrder::Records(const Model& model) const {
  const Table<int> numbers = NewFacNumbers(model);
  Members records(numbers.Indexes().begin(), numbers.Indexes().end());
  // A facility without a click has number 0 and would sort to the front, hence the need for a
  // complete order.
  std::ranges::stable_sort(records, {}, [&](int fac) { return numbers[fac]; });
  return records;
}

}  // namespace tarvo
