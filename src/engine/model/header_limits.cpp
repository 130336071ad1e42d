#include "engine/model/header_limits.h"

#include "engine/base/number_text.h"

namespace tarvo {

QString RuleOf(const SingleRange& range) {
  if (range.AnyNumber()) return "must be a finite number";
  const QString least = ShortText(range.least);
  if (range.HasGreatest()) return "must be from " + least + " to " + ShortText(range.greatest);
  return (range.leastAllowed ? "must not be below " : "must be above ") + least;
}

}  // namespace tarvo
