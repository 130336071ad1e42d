#include "engine/exchange/range_check.h"

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"

namespace tarvo {

Value RangeCheck::Checked(const QString& text, const Format& format, const ValueOrigin& origin) {
  if (format.kind != CellKind::Number && format.kind != CellKind::Whole) return text;
  const QString given = text.trimmed().isEmpty() ? "0" : text;
  const auto number = ParseNumber(given);
  if (number && format.range.Holds(*number)) return *number;

  const auto error = [&](const QString& name, const QString& rule) {
    return origin.record + " error.  The  data in " + name + " is " + given + ".  " + rule + " will be substituted.";
  };
  const QString min = ShortText(format.range.min);
  const QString max = ShortText(format.range.max);
  if (!number) {
    Report(error(origin.field, "It should be numeric.  " + min));
    return format.range.min;
  }
  if (format.kind == CellKind::Whole) {
    Report(error(origin.field, "The range is " + min + " to " + max + ".  1"), "changed to 1");
  } else {
    Report(error(origin.column, "The max is " + max + ".  1"));
  }
  return 1;
}

void RangeCheck::Report(const QString& error, const QString& fateOfTheRest) {
  if (errCnt_ < kReported) feedback_.Message(error);
  if (++errCnt_ == kReported) {
    feedback_.Message("Any errors beyond the initial 10 will be " + fateOfTheRest + " but not reported");
  }
}

}  // namespace tarvo
