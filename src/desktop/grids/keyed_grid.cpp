/*
 * Lets the user look at records in a chosen order while the store works in key order. CheckKeys
 * sorts and tests the keys, BeforeWriting updates what depends on the places and keys of records,
 * and RestoreOrder brings back the chosen order. That order is remembered as keys, not as row
 * numbers, since rows move between these steps. Renumber sets a flag that BeforeWriting uses up.
 */
#include "desktop/grids/keyed_grid.h"

#include <unordered_map>

#include "engine/model/renumbering.h"

namespace tarvo {
namespace {

constexpr int kKeyCol = 1;

}  // namespace

MapKey KeyedGrid::KeyAt(int row) const { return KeyOf(Rows().At(row, kKeyCol)); }

Members KeyedGrid::RecordsOnScreen() const {
  Members records;
  for (const int row : Rows().Indexes()) {
    if (RecordOf(row) != 0) records.push_back(RecordOf(row));
  }
  return records;
}

Members KeyedGrid::HighlightedRecords() const {
  std::set<int> records;
  for (const int row : HighlightedRows(View())) records.insert(RecordOf(row));
  // Rows that were never stored all carry 0, which is no record.
  records.erase(0);
  return {records.begin(), records.end()};
}

void KeyedGrid::Load() {
  renumbering_ = false;
  ForgetOrder();
  DataGrid::Load();
}

void KeyedGrid::ForgetOrder() {
  sortedKeys_.clear();
  groupKeys_.clear();
}

void KeyedGrid::RememberOrder() {
  ForgetOrder();
  for (const int row : Rows().Indexes()) sortedKeys_.push_back(KeyAt(row));
}

void KeyedGrid::RestoreOrder() {
  if (sortedKeys_.empty()) return;
  std::unordered_map<MapKey, int> rowOfKey;
  for (const int row : Rows().Indexes()) rowOfKey.emplace(KeyAt(row), row);
  RowOrder order;
  for (const MapKey key : sortedKeys_) {
    // Taking the key out of the map keeps a row from being named twice. If 30, 10, 20 were
    // remembered and 20 has become 25, only two rows are found, and the order is forgotten.
    if (const auto found = rowOfKey.extract(key)) order.push_back(found.mapped());
  }
  if (order.size() == sortedKeys_.size() && std::ssize(order) == Rows().Count()) {
    Rows().Arrange(order);
  } else {
    ForgetOrder();
  }
}

void KeyedGrid::SortRows(int col, Qt::SortOrder direction, int firstRow, int lastRow) {
  Rows().Sort(col, direction, firstRow, lastRow);
  RememberOrder();
  ShowRows();
}

void KeyedGrid::SortMembersFirst(const Members& members) {
  const std::set<int> group(members.begin(), members.end());
  RowOrder order(Rows().Indexes().begin(), Rows().Indexes().end());
  // False sorts before true, so members lead, each part in record order: members 5 and 3 of five
  // records give 3, 5, 1, 2, 4.
  std::ranges::sort(order, {}, [&](int row) { return std::pair(!group.contains(RecordOf(row)), RecordOf(row)); });
  Rows().Arrange(order);
  RememberOrder();
  // The leading rows are just the members only if each member has a row.
  groupKeys_.insert(sortedKeys_.begin(), sortedKeys_.begin() + std::ssize(group));
  ShowRows();
}

void KeyedGrid::Renumber() {
  std::vector<CellWrite> keys;
  for (const int row : Rows().Indexes()) keys.push_back({row, kKeyCol, row});
  // The remembered keys are about to be replaced, so they could not find their rows again.
  ForgetOrder();
  Write(keys);
  renumbering_ = true;
  Store();
}

std::optional<Refusal> KeyedGrid::CheckKeys(const QString& duplicateText) {
  for (const int row : Rows().Indexes()) {
    // An emptied key is 0, which every key field holds.
    if (Rows().At(row, kKeyCol).IsEmpty() && !Rows().Put(row, kKeyCol, 0)) throw std::logic_error("A key refuses 0");
  }
  Rows().Sort(kKeyCol);
  if (const auto row = Rows().FirstRepeat()) return Refusal{*row, kKeyCol, duplicateText};
  return {};
}

void KeyedGrid::BeforeWriting() {
  // The matrices are by record, so they are worthless once any record changes its place.
  if (!std::ranges::all_of(Rows().Indexes(), [this](int row) { return RecordOf(row) == row; })) {
    MarkStale(Stale::Distances);
    if (Kind() == GroupKind::Facilities) model_.FacVolume.Clear();  // A map would show them at the wrong stores.
  }
  if (!std::exchange(renumbering_, false)) return;
  // The model still holds the old keys here, and RecordOf leads from a row to its own; a new row
  // has none to replace.
  const Table<MapKey> storedKeys = KeysOf(model_, Kind());
  KeyChanges changes;
  for (const int row : Rows().Indexes()) {
    if (RecordOf(row) != 0) changes.emplace(storedKeys[RecordOf(row)], KeyAt(row));
  }
  RekeyReferences(model_, Kind(), changes);
  emit Renumbered();
}

}  // namespace tarvo
