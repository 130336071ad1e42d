// The editing copy of a table. Each row is a whole record, so fields without a column follow their row and
// a cell that nobody edits stores nothing.
#pragma once

#include <QSet>
#include <vector>

#include "desktop/grids/columns.h"

namespace tarvo {

// Row numbers, in the order in which the rows are to stand.
using RowOrder = std::vector<int>;

// What can be done to rows without knowing their record type.
class GridRows {
 public:
  virtual ~GridRows() = default;

  int Count() const { return tags_.size(); }
  auto Indexes() const { return tags_.Indexes(); }

  virtual int Columns() const = 0;
  virtual const ColumnLook& Look(int col) const = 0;
  virtual bool IsWritable(int col) const = 0;

  // An emptied cell counts as 0 in its record, but reads as empty until the rows are stored.
  Value At(int row, int col) const;
  // What the door said of the value: the change it named, or why it refused it, which leaves the cell as it was.
  [[nodiscard]] Written Put(int row, int col, const Value& value);

  // The record that a row was loaded from or last stored into; 0 for a new row.
  int RecordOf(int row) const { return tags_[row].record; }

  // Rows that `order` does not name are dropped.
  void Arrange(const RowOrder& order);

  // Stable. Empty cells come last in either direction.
  void Sort(int col, Qt::SortOrder direction, int firstRow, int lastRow);
  void Sort(int col) { Sort(col, Qt::AscendingOrder, 1, Count()); }

  // The first row that has the same values in columns 1 to `keyColumns` as the row above it.
  std::optional<int> FirstRepeat(int keyColumns = 1) const;

  // From now on row n stands for record n.
  void MarkStored() { ResetTags(Count()); }

 protected:
  virtual Value Get(int row, int col) const = 0;
  virtual Written Set(int row, int col, const Value& value) = 0;
  virtual void ArrangeRecords(const RowOrder& order) = 0;

  void ResetTags(int count);
  void InsertTag(int row) { tags_.Insert(row, {}); }

  template <class T>
  static void Permute(Table<T>& items, const RowOrder& order) {
    Table<T> arranged;
    for (const int row : order) arranged.Append(std::move(items[row]));
    items = std::move(arranged);
  }

 private:
  struct Tag {
    int record = 0;
    QSet<int> emptied;
  };

  Table<Tag> tags_;
};

template <class Record>
class RecordRows : public GridRows {
 public:
  void SetColumns(ColumnTable<Record> columns) { columns_ = std::move(columns); }

  void Load(Table<Record> records) {
    records_ = std::move(records);
    ResetTags(records_.size());
  }
  // `Stored` is the record type, or the part of it that the model holds.
  template <class Stored>
  void Reread(const Table<Stored>& stored) {
    for (const int row : Indexes()) {
      if (stored.Has(RecordOf(row))) static_cast<Stored&>(records_[row]) = stored[RecordOf(row)];
    }
  }
  void Insert(int row, Record record) {
    records_.Insert(row, std::move(record));
    InsertTag(row);
  }
  void InsertBlank(int row) {
    Insert(row, {});
    for (const int col : OneTo(Columns())) {
      if (!Put(row, col, {})) throw std::logic_error("A new row's cell refuses to be blank");
    }
  }

  const Table<Record>& Records() const { return records_; }
  const Record& operator[](int row) const { return records_[row]; }
  Record& operator[](int row) { return records_[row]; }

  int Columns() const override { return columns_.size(); }
  const ColumnLook& Look(int col) const override { return columns_[col]; }
  bool IsWritable(int col) const override { return columns_[col].cell.set != nullptr; }

 private:
  Value Get(int row, int col) const override { return columns_[col].cell.get(records_[row]); }
  Written Set(int row, int col, const Value& value) override { return columns_[col].cell.set(records_[row], value); }
  void ArrangeRecords(const RowOrder& order) override { Permute(records_, order); }

  ColumnTable<Record> columns_;
  Table<Record> records_;
};

}  // namespace tarvo
