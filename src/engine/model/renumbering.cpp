/*
 * Moves records into a new order, numbers their keys afresh and carries the change to whatever
 * names the old keys. The records go first, because their move yields the map from old to new
 * keys.
 */
#include "engine/model/renumbering.h"

#include "engine/model/override_groups.h"

namespace tarvo {
namespace {

template <class T>
KeyChanges Reorder(Table<T>& records, const Members& order) {
  Q_ASSERT(std::ssize(order) == records.size());
  KeyChanges changes;
  Table<T> reordered;
  for (const int record : order) {
    const int number = reordered.Append(records[record]);
    // Positions count from 1, so the third record in `order` gets key 300, shown as 3.00.
    reordered[number].Key = number * kKeyStep;
    // Where two records share an old key, references to it go to the first in `order`.
    changes.try_emplace(records[record].Key, reordered[number].Key);
  }
  records = std::move(reordered);
  return changes;
}

}  // namespace

void RekeyReferences(Model& model, GroupKind kind, const KeyChanges& changes) {
  const bool facilities = kind == GroupKind::Facilities;
  const auto rekey = [&](MapKey& key) {
    // Each reference is looked up once, by its old key, so keys that trade places, 100 to 200 and
    // 200 to 100, stay distinct.
    if (const auto change = changes.find(key); change != changes.end()) key = change->second;
  };
  for (auto* table : {&model.CurveOverrides, &model.ImageOverrides, &model.RadiusOverrides}) {
    for (OverrideEntry& entry : *table) rekey(facilities ? entry.FacKey : entry.SecKey);
    SortOverrides(*table);
  }
  if (facilities) {
    for (SisterPair& pair : model.SisterPairs) {
      rekey(pair.Fac1);
      rekey(pair.Fac2);
    }
    for (CorrelationSet& set : model.CorrelationSets) rekey(set.FacKey);
  } else {
    for (CorrelationSet& set : model.CorrelationSets) {
      for (SurveyEntry& entry : set.Entries) rekey(entry.SecKey);
    }
  }
  model.MarkStale(Stale::Distances);
}

void Renumber(Model& model, GroupKind kind, const Members& order) {
  const bool facilities = kind == GroupKind::Facilities;
  RekeyReferences(model, kind, facilities ? Reorder(model.Facilities, order) : Reorder(model.Sectors, order));
}

}  // namespace tarvo
