/*
 * Keeps one tag beside each record, with the record's number and the emptied columns, and moves
 * both together. Reads, writes and moves go through the virtual Get, Set and ArrangeRecords, so
 * the record type stays unknown here.
 */
#include "desktop/grids/grid_rows.h"

#include <algorithm>

namespace tarvo {

Value GridRows::At(int row, int col) const { return tags_[row].emptied.contains(col) ? Value() : Get(row, col); }

Written GridRows::Put(int row, int col, const Value& value) {
  // A write to a read-only column is passed over and counts as a success without a message.
  if (!IsWritable(col)) return QString();
  Written written = Set(row, col, value);
  if (!written) return written;
  if (value.IsEmpty()) {
    tags_[row].emptied.insert(col);
  } else {
    tags_[row].emptied.remove(col);
  }
  return written;
}

void GridRows::Arrange(const RowOrder& order) {
  ArrangeRecords(order);
  Permute(tags_, order);
}

void GridRows::Sort(int col, Qt::SortOrder direction, int firstRow, int lastRow) {
  if (firstRow >= lastRow) return;
  Table<Value> keys;
  RowOrder order;
  for (const int row : Indexes()) {
    keys.Append(At(row, col));
    order.push_back(row);
  }
  // Rows count from 1 and positions from 0: rows 2 to 4 are positions 1 to 3.
  std::stable_sort(order.begin() + firstRow - 1, order.begin() + lastRow,
                   [&](int a, int b) { return SortsBefore(keys[a], keys[b], direction); });
  Arrange(order);
}

std::optional<int> GridRows::FirstRepeat(int keyColumns) const {
  for (int row = 2; row <= Count(); ++row) {
    // Compares neighbours only, so equal rows must already stand together; an emptied cell counts
    // as its record's value.
    if (std::ranges::all_of(OneTo(keyColumns), [&](int col) { return Get(row, col) == Get(row - 1, col); })) return row;
  }
  return {};
}

void GridRows::ResetTags(int count) {
  tags_.Clear();
  for (const int record : OneTo(count)) tags_.Append({.record = record});
}

}  // namespace tarvo
