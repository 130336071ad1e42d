// Works out what the records of a dBase table do to the sector or facility grid: a record whose key the grid has
// updates that row, and any other becomes a new one. A record whose key cannot be kept exactly, or that an earlier
// record of the table gives too, or with a value that its column refuses, is left out, and never merged into a row
// of another key. Nothing is written here: the notes of what changes are for the analyst to see first.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "engine/base/feedback.h"
#include "engine/exchange/dbase_table.h"
#include "engine/exchange/import_kind.h"
#include "engine/exchange/range_check.h"
#include "engine/model/field_door.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// The rule of the field that a grid column holds, where it holds one.
using ColumnRules = std::function<std::optional<FieldRule>(int col)>;

struct MergeTarget {
  const ImportKind& kind;
  const Sheet& grid;  // Gives the keys, the headings and the limits of the columns.
  int maximum;
  std::function<bool(const QString& question)> mayExceedMaximum;  // Asked at most once.
  ColumnRules rules = {};  // A value goes through the door of its column's rule, after the range check.
};

struct MergedCell {
  int row = 0;
  int col = 0;
  Value value;
  int record = 0;  // Of the table, which gives the value.
};

struct GridMerge {
  int newRows = 0;                // They follow the rows that the grid has.
  std::vector<MergedCell> cells;  // To be written in this order.
  bool complete = false;          // Otherwise the user knows why it stopped; what came before is still to be written.
  ImportNotes notes;              // The values replaced, changed or refused, and the records left out.
};

// `columns` gives each field's grid column, or 0. Throws Failure when the rows would be more than a model can hold.
GridMerge MergeTable(const DbaseTable& table, const Table<int>& columns, const MergeTarget& target, RangeCheck& check,
                     Feedback& feedback);

}  // namespace tarvo
