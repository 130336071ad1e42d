// Which field of a dBase table feeds which column of a model grid, and the template files that keep it.
#pragma once

#include <QString>

#include "engine/base/table.h"

namespace tarvo {

// Fields and columns count from 1; 0 means none. Several fields may feed one column.
class FieldPairing {
 public:
  FieldPairing() = default;
  FieldPairing(int fields, int columns) : columnOfField_(fields), fieldOfColumn_(columns) {}

  // By field. A template may name a column that does not exist.
  const Table<int>& Columns() const { return columnOfField_; }

  // The field to show beside a column: the one last paired with it. The import goes by Columns() alone.
  int FieldOf(int column) const { return fieldOfColumn_[column]; }

  void Pair(int field, int column);

  // A template has one line per field, holding its column. Both throw Failure.
  void SaveTemplate(const QString& path) const;
  void LoadTemplate(const QString& path);  // Clears nothing, and keeps what it has applied when it fails.

 private:
  void Link(int field, int column);

  Table<int> columnOfField_;
  Table<int> fieldOfColumn_;
};

}  // namespace tarvo
