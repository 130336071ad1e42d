#include "engine/model/header_limits.h"

#include "engine/base/number_text.h"

namespace tarvo {

QString RuleOf(const SingleRange& range) {
  if (range.AnyNumber()) return "must be a finite number";
  return "must be " +
         RangeWords({.least = DecimalValue(range.least),
                     .greatest = range.HasGreatest() ? std::optional(DecimalValue(range.greatest)) : std::nullopt,
                     .leastAllowed = range.leastAllowed});
}

QString RuleOf(const WholeRange& range) {
  return "must be " + RangeWords({.least = range.least, .greatest = range.greatest});
}

QString FitLimitNotAllowed(float value, const QString& what) {
  if (value == 0) return "Zero " + what + " is not allowed.";
  const QString article = QStringView(u"aeiou").contains(what.front()) ? "An " : "A ";
  return article + what + " of " + ShortText(value) + " is not allowed.";
}

QString ImageLimitsOutOfOrder(float low, float high) {
  return QString("the upper image limit, %1, may not be below the lower, %2").arg(ShortText(high), ShortText(low));
}

}  // namespace tarvo
