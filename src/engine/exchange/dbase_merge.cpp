#include "engine/exchange/dbase_merge.h"

#include <limits>
#include <unordered_map>

#include "engine/base/failure.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/records.h"

namespace tarvo {
namespace {

constexpr int kKeyColumn = 1;
constexpr double kNoKeyUpTo = 0.009;
constexpr int kMostRows = std::numeric_limits<std::int16_t>::max();

MapKey StoredKey(double key) { return ClampToInt32(key * 100); }

// The last field that feeds the key column, provided that the pairing is sound.
std::optional<int> KeyField(const Table<int>& columns, const ImportKind& kind, Feedback& feedback) {
  std::optional<int> keyField;
  for (const int field : columns.Indexes()) {
    if (columns[field] > kind.DbModelRows) {
      feedback.Message("Row " + ShortText(field) + " in the dBase grid has invalid information. ");
      return {};
    }
    if (columns[field] == kKeyColumn) keyField = field;
  }
  if (!keyField) feedback.Message("The database does not have the required map key field");
  return keyField;
}

class Merger {
 public:
  Merger(const DbaseTable& table, const Table<int>& columns, int keyField, const MergeTarget& target, RangeCheck& check,
         Feedback& feedback)
      : table_(table), columns_(columns), keyField_(keyField), target_(target), check_(check), feedback_(feedback) {}

  GridMerge Run() && {
    result_.complete = target_.grid.Rows() == 0 ? Fill() : Merge();
    return std::move(result_);
  }

 private:
  int Rows() const { return target_.grid.Rows() + result_.newRows; }

  // An empty grid takes every record, whatever its key.
  bool Fill() {
    const int count = table_.records.size();
    if (count > target_.maximum &&
        !target_.mayExceedMaximum("The database has " + ShortText(count) + u' ' + target_.kind.plural +
                                  ",  but the maximum is " + ShortText(target_.maximum) +
                                  ".  This program will increase the maximum unless you press cancel.")) {
      return false;
    }
    for (const int record : table_.records.Indexes()) Append(record);
    return true;
  }

  bool Merge() {
    for (const int row : OneTo(Rows())) rowsOfKey_[StoredKey(target_.grid.Number(row, kKeyColumn))].push_back(row);
    for (const int record : table_.records.Indexes()) {
      const std::optional<MapKey> key = KeyOf(record);
      if (!key) continue;
      if (const auto found = rowsOfKey_.find(*key); found != rowsOfKey_.end()) {
        for (const int row : found->second) Update(record, row);
      } else if (HasRoomFor(record)) {
        Append(record);
      } else {
        return false;
      }
    }
    return true;
  }

  // Nothing for a record that is passed over.
  std::optional<MapKey> KeyOf(int record) {
    const QString& text = table_.records[record][keyField_];
    const auto key = ParseNumber(text);
    if (!key) feedback_.Message("Database has a nonnumeric map key of " + text + " -- record ignored");
    return key > kNoKeyUpTo ? std::optional(StoredKey(*key)) : std::nullopt;
  }

  bool HasRoomFor(int record) {
    if (Rows() < target_.maximum || agreed_) return true;
    const ImportKind& kind = target_.kind;
    agreed_ = target_.mayExceedMaximum("The new " + kind.plural +
                                       " in the data base would bring you above the current maximum number of " +
                                       kind.plural + ".  This program will automatically increase the " + kind.name +
                                       " maximum unless you press cancel.");
    if (!agreed_ && record > 1) {
      feedback_.Message("Please note that " + ShortText(record - 1) +
                        " rows of dBase information have been used to update the " + kind.name + " grid");
    }
    return agreed_;
  }

  void Update(int record, int row) {
    for (const int field : columns_.Indexes()) {
      if (columns_[field] > kKeyColumn) Write(record, field, row);
    }
  }

  void Append(int record) {
    if (Rows() == kMostRows) {
      throw Failure(ErrorNumber::Overflow, "A model cannot hold more than 32,767 " + target_.kind.plural + u'.');
    }
    ++result_.newRows;
    for (const int field : columns_.Indexes()) {
      if (columns_[field] == 0) continue;
      const Value value = Write(record, field, Rows());
      if (field == keyField_) rowsOfKey_[StoredKey(value.Number())].push_back(Rows());
    }
  }

  Value Write(int record, int field, int row) {
    const Table<QString>& values = table_.records[record];
    const int col = columns_[field];
    const ImportKind& kind = target_.kind;
    const QString& fieldName = table_.fields[field].name;
    const ValueOrigin origin{kind.title + u' ' + values[keyField_], fieldName,
                             kind.isSector ? fieldName : target_.grid.ColumnAt(col).heading};
    const Value value = check_.Checked(values[field], target_.grid.ColumnFormat(col), origin);
    result_.cells.push_back({row, col, value});
    return value;
  }

  const DbaseTable& table_;
  const Table<int>& columns_;
  const int keyField_;
  const MergeTarget& target_;
  RangeCheck& check_;
  Feedback& feedback_;

  std::unordered_map<MapKey, std::vector<int>> rowsOfKey_;
  bool agreed_ = false;
  GridMerge result_;
};

}  // namespace

GridMerge MergeTable(const DbaseTable& table, const Table<int>& columns, const MergeTarget& target, RangeCheck& check,
                     Feedback& feedback) {
  const std::optional<int> keyField = KeyField(columns, target.kind, feedback);
  return keyField ? Merger(table, columns, *keyField, target, check, feedback).Run() : GridMerge();
}

}  // namespace tarvo
