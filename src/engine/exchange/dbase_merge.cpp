#include "engine/exchange/dbase_merge.h"

#include <limits>
#include <unordered_map>

#include "engine/base/failure.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/exchange/import_text.h"
#include "engine/model/records.h"

namespace tarvo {
namespace {

constexpr int kKeyColumn = 1;
constexpr double kNoKeyUpTo = 0.009;
constexpr int kMostRows = std::numeric_limits<std::int16_t>::max();

// Finds the rows of a key already in the grid; the key of a record taken passes the door.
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

  // An empty grid takes every record whose key it can keep.
  bool Fill() {
    const int count = table_.records.size();
    if (count > target_.maximum &&
        !target_.mayExceedMaximum("The database has " + ShortText(count) + u' ' + target_.kind.plural +
                                  ",  but the maximum is " + ShortText(target_.maximum) +
                                  ".  This program will increase the maximum unless you press cancel.")) {
      return false;
    }
    for (const int record : table_.records.Indexes()) {
      // A key that is no number gives way to the column's minimum, as any other number does.
      const Value key = Checked(record, keyField_);
      RecordIntake intake(result_.notes, Place(record), "row");
      if (const auto kept = intake.Key(key.Number(), given_)) Append(record, *kept, intake);
    }
    return true;
  }

  bool Merge() {
    for (const int row : OneTo(Rows())) rowsOfKey_[StoredKey(target_.grid.Number(row, kKeyColumn))].push_back(row);
    for (const int record : table_.records.Indexes()) {
      const std::optional<double> key = KeyOf(record);
      if (!key) continue;
      RecordIntake intake(result_.notes, Place(record), "row");
      const std::optional<MapKey> kept = intake.Key(*key, given_);
      if (!kept) continue;
      if (const auto found = rowsOfKey_.find(*kept); found != rowsOfKey_.end()) {
        Update(record, *kept, found->second, intake);
      } else if (HasRoomFor(record)) {
        Append(record, *kept, intake);
      } else {
        return false;
      }
    }
    return true;
  }

  // Every note of a record leads with its row of the table, which names it when its key is blank or given twice.
  QString Place(int record) const { return "Row " + ShortText(record); }

  // Nothing for a record that is passed over.
  std::optional<double> KeyOf(int record) {
    const QString text = table_.records.Value(record, keyField_);
    const auto key = ParseNumber(text);  // Only to pass over a record without one; the door takes the key.
    if (!key) {
      result_.notes.Add(Place(record) + ": " +
                        (text.trimmed().isEmpty()
                             ? QString("Database has a blank map key -- record ignored")
                             : "Database has a nonnumeric map key of " + text + " -- record ignored"));
    }
    return key > kNoKeyUpTo ? key : std::nullopt;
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

  // Every row with the key; the key column itself is not written again.
  void Update(int record, MapKey key, const std::vector<int>& rows, RecordIntake& intake) {
    const std::vector<MergedCell> cells = CellsOf(record, {}, intake);
    if (intake.Refused()) return;
    given_.emplace(key, record);
    for (const int row : rows) {
      for (MergedCell cell : cells) {
        cell.row = row;
        cell.record = record;
        result_.cells.push_back(std::move(cell));
      }
    }
  }

  void Append(int record, MapKey key, RecordIntake& intake) {
    const std::vector<MergedCell> cells = CellsOf(record, key, intake);
    if (intake.Refused()) return;
    if (Rows() == kMostRows) {
      throw Failure(ErrorNumber::Overflow, "A model cannot hold more than 32,767 " + target_.kind.plural + u'.');
    }
    given_.emplace(key, record);
    ++result_.newRows;
    for (MergedCell cell : cells) {
      cell.row = Rows();
      cell.record = record;
      result_.cells.push_back(std::move(cell));
    }
    rowsOfKey_[key].push_back(Rows());
  }

  // The cells of the paired fields in field order, the key's only where it is given; the row is filled in later.
  std::vector<MergedCell> CellsOf(int record, std::optional<MapKey> key, RecordIntake& intake) {
    std::vector<MergedCell> cells;
    for (const int field : columns_.Indexes()) {
      const int col = columns_[field];
      if (col == 0 || (col == kKeyColumn && field != keyField_)) continue;
      if (col == kKeyColumn) {
        if (key) cells.push_back({0, col, KeyNumber(*key)});
        continue;
      }
      const std::optional<FieldRule> rule = target_.rules ? target_.rules(col) : std::nullopt;
      const Value value = Checked(record, field, rule);
      if (!rule) {
        cells.push_back({0, col, value});
      } else if (auto kept = intake.Admitted(*rule, value, target_.grid.ColumnAt(col).heading.simplified())) {
        cells.push_back({0, col, *std::move(kept)});
      }
    }
    return cells;
  }

  // The value of a field as the range check of its column leaves it. Over a field, it checks the range that the field
  // holds, not the narrower one that typing takes: a draw below 1 goes on to the door, which takes it as 1 and says so.
  Value Checked(int record, int field, const std::optional<FieldRule>& rule = std::nullopt) {
    const int col = columns_[field];
    const ImportKind& kind = target_.kind;
    const QString& fieldName = table_.fields[field].name;
    const ValueOrigin origin{Place(record) + ": " + kind.title + u' ' + table_.records.Value(record, keyField_),
                             fieldName, kind.isSector ? fieldName : target_.grid.ColumnAt(col).heading};
    Format format = target_.grid.ColumnFormat(col);
    if (rule) format.range = rule->range;
    return check_.Checked(table_.records.Value(record, field), format, origin, result_.notes);
  }

  const DbaseTable& table_;
  const Table<int>& columns_;
  const int keyField_;
  const MergeTarget& target_;
  RangeCheck& check_;
  Feedback& feedback_;

  std::unordered_map<MapKey, std::vector<int>> rowsOfKey_;
  KeysGiven given_;  // By the records taken so far.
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
