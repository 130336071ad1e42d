/*
 * Turns the text of an imported cell into a value for its column, counting and noting each one
 * that it has to replace.
 */
#include "engine/exchange/range_check.h"

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"

namespace tarvo {

Value RangeCheck::Checked(const QString& text, const Format& format, const ValueOrigin& origin, ImportNotes& notes) {
  if (format.kind != CellKind::Number && format.kind != CellKind::Whole) return text;
  // A blank is still held to the range: in a column of 1 to 9 it becomes 0, counts as an error and
  // gives 1.
  const QString given = text.trimmed().isEmpty() ? "0" : text;
  // The dBase import's own substitution; what it leaves goes through the door of the column after it.
  const auto number = ParseNumber(given);
  if (number && format.range.Holds(*number)) return *number;

  ++errCnt_;
  // Each `rule` ends in the substitute itself, so that "1" runs on into "will be substituted".
  const auto error = [&](const QString& name, const QString& rule) {
    notes.Add(origin.record + " error.  The  data in " + name + " is " + given + ".  " + rule +
              " will be substituted.");
  };
  const QString min = ShortText(format.range.min);
  const QString max = ShortText(format.range.max);
  if (!number) {
    error(origin.field, "It should be numeric.  " + min);
    return format.range.min;
  }
  if (format.kind == CellKind::Whole) {
    error(origin.field, "The range is " + min + " to " + max + ".  1");
  } else {
    error(origin.column, "The max is " + max + ".  1");
  }
  return 1;
}

}  // namespace tarvo
