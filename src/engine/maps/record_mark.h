// Keeps hold of a record that was picked on a map, while the grids may sort, add and delete records.
#pragma once

#include <optional>

#include "engine/model/key_index.h"
#include "engine/model/records.h"

namespace tarvo {

class RecordMark {
 public:
  // Marks nothing.
  RecordMark() = default;

  template <class Record>
  RecordMark(const Table<Record>& records, int index) : index_(index), key_(records[index].Key) {}

  // Where the record is now; nothing once its key has gone.
  template <class Record>
  std::optional<int> In(const Table<Record>& records) const {
    if (index_ == 0) return {};
    if (records.Has(index_) && records[index_].Key == key_) return index_;
    return FindKey(records, key_);
  }

 private:
  int index_ = 0;
  MapKey key_ = 0;
};

}  // namespace tarvo
