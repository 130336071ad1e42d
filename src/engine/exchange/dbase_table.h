// dBase III and IV tables as values. Reading and writing throw Failure.
#pragma once

#include <QString>

#include "engine/base/table.h"

namespace tarvo {

enum class DbaseType : char { Text = 'C', Number = 'N', Float = 'F', Date = 'D', Logical = 'L', Memo = 'M' };

struct DbaseField {
  QString name;
  DbaseType type = DbaseType::Text;
  int width = 0;
  int decimals = 0;
};

struct DbaseTable {
  Table<DbaseField> fields;
  Table<Table<QString>> records;  // [record][field]
};

// Without its deleted records. Texts lose their padding, numbers come in their shortest form, dates as 3/15/2009 and
// logical values as 1 or 0. Values never set are empty, and so are memos, which lie in another file.
DbaseTable ReadDbaseTable(const QString& path);

// Values are written as they stand, and must fit their fields.
void WriteDbaseTable(const QString& path, const DbaseTable& table);

}  // namespace tarvo
