// dBase III and IV tables as values. Reading and writing throw Failure.
#pragma once

#include <QString>
#include <initializer_list>
#include <iterator>
#include <memory>

#include "engine/base/table.h"

namespace tarvo {

enum class DbaseType : char { Text = 'C', Number = 'N', Float = 'F', Date = 'D', Logical = 'L', Memo = 'M' };

struct DbaseField {
  QString name;
  DbaseType type = DbaseType::Text;
  int width = 0;
  int decimals = 0;
};

// The records of a table, each a text for each field. Those read from a file stay in the file's bytes, and a value is
// made into text each time it is asked for, so that a table takes little more memory than its file; those appended
// follow them. Copies share the file's bytes.
class DbaseRecords {
 public:
  DbaseRecords() = default;
  DbaseRecords(Table<Table<QString>> records) : appended_(std::move(records)) {}  // NOLINT: they are the records.
  DbaseRecords(std::initializer_list<Table<QString>> records) : appended_(records) {}

  int size() const;
  bool empty() const { return size() == 0; }
  auto Indexes() const { return OneTo(size()); }

  // As ReadDbaseTable says; empty where the field has no value.
  QString Value(int record, int field) const;

  // Every value of a record.
  Table<QString> operator[](int record) const;

  void Append(Table<QString> values) { appended_.Append(std::move(values)); }

  // The records in order, each made when it is reached.
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Table<QString>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Table<QString>;

    const_iterator() = default;
    const_iterator(const DbaseRecords* records, int record) : records_(records), record_(record) {}
    Table<QString> operator*() const { return (*records_)[record_]; }
    const_iterator& operator++() {
      ++record_;
      return *this;
    }
    const_iterator operator++(int) { return {records_, record_++}; }
    bool operator==(const const_iterator& other) const { return record_ == other.record_; }

   private:
    const DbaseRecords* records_ = nullptr;
    int record_ = 1;
  };
  using value_type = Table<QString>;
  const_iterator begin() const { return {this, 1}; }
  const_iterator end() const { return {this, size() + 1}; }

  class FileRecords;

 private:
  friend struct DbaseTable ReadDbaseTable(const QString& path);
  explicit DbaseRecords(std::shared_ptr<const FileRecords> file) : file_(std::move(file)) {}

  std::shared_ptr<const FileRecords> file_;
  Table<Table<QString>> appended_;
};

struct DbaseTable {
  Table<DbaseField> fields;
  DbaseRecords records;
};

// Without its deleted records. Texts lose their padding, numbers come in their shortest form, dates as 3/15/2009 and
// logical values as 1 or 0. Values never set are empty, and so are memos, which lie in another file. The table holds
// the file's bytes, and each value is read from them when it is asked for.
DbaseTable ReadDbaseTable(const QString& path);

// What reading a table of `fileBytes` and `records` records and showing it in the import window take, as the bound on
// reading reckons it: the table holds its file's bytes, and each record takes a little beside them.
qint64 ReckonedDbaseBytes(qint64 fileBytes, qint64 records);

// Values are written as they stand, and must fit their fields.
void WriteDbaseTable(const QString& path, const DbaseTable& table);

}  // namespace tarvo
