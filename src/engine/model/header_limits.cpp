/*
 * Words the rules that header values keep to and finds the values that break them; nothing here
 * changes a header. A fault carries its reason and the value to put in its place, and the caller
 * decides whether to refuse or to repair. HeaderSingleFaults judges the singles one by one first,
 * then the order of the two image limits.
 */
#include "engine/model/header_limits.h"

#include <algorithm>
#include <cmath>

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

QString ValueText(float value) {
  if (std::isnan(value)) return "is not a number";
  return std::isinf(value) ? QString("is infinite") : "is " + ShortText(value);
}

std::optional<SingleFault<ModelHeader>> ImageOrderFault(const ModelHeader& header) {
  // An unsound limit is already a fault of its own, so the order is left unjudged until both are
  // sound.
  if (!kLowImage.Allows(header.LowImage) || !kHiImage.Allows(header.HiImage) ||
      ImageLimitsInOrder(header.LowImage, header.HiImage)) {
    return {};
  }
  // Limits of 500 and 300 give a repair of 500; limits of 3 and 2 give 400.
  return SingleFault<ModelHeader>{&ModelHeader::HiImage, ImageLimitsOutOfOrder(header.LowImage, header.HiImage),
                                  std::max(header.LowImage, kRepairedHiImage)};
}

std::vector<SingleFault<ModelHeader>> HeaderSingleFaults(const ModelHeader& header, bool damagedAllowed) {
  auto faults = SingleFaults(header, kHeaderSingles, damagedAllowed);
  if (const auto order = ImageOrderFault(header)) faults.push_back(*order);
  return faults;
}

}  // namespace tarvo
