#include "engine/model/typed_entry.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/header_limits.h"
#include "engine/sheet/typing.h"

namespace tarvo {
namespace {

// Outside what typing takes of the range, as its words say it: a map scale of 0 as well as one of -1.
bool Outside(const FieldRule& rule, const QString& typed) {
  const std::optional<double> number = ParseNumber(typed);
  if (!number || !TypedRange(rule).Holds(*number)) return true;
  return !TypedLimits(rule).leastAllowed && *number <= TypedRange(rule).min;
}

}  // namespace

EntryRefusal TypedRefusal(const FieldRule& rule, const QString& typed, const QString& reason) {
  if (!reason.isEmpty()) return {reason, Outside(rule, typed)};
  // A blank: the door has nothing to keep, and a number field needs a number.
  const auto demand = TypedNumberRefusal(rule, std::numeric_limits<double>::quiet_NaN(), typed);
  return {demand.value_or(QString()), true};
}

FieldRule SettingRule(float SystemSettings::*field) {
  for (const auto& limit : kSettingsSingles) {
    if (limit.field != field) continue;
    const SingleRange& range = limit.range;
    const Range shown{range.least == std::numeric_limits<float>::lowest() ? Range().min : DecimalValue(range.least),
                      range.HasGreatest() ? DecimalValue(range.greatest) : Range().max};
    return {.name = range.name, .range = HeldBySingles(shown), .aboveLeast = !range.leastAllowed};
  }
  throw std::logic_error("A setting without a range");
}

}  // namespace tarvo
