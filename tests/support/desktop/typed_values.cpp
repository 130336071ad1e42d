#include "support/desktop/typed_values.h"

#include <cmath>

#include "engine/base/number_text.h"

namespace tarvo {
namespace {

bool Bounded(double bound) { return std::abs(bound) < 1e15; }

// The least step of a number that the field keeps: a hundredth where it keeps two decimals, else 1.
double StepOf(const FieldRule& rule) { return rule.Places() > 0 ? std::pow(10.0, -rule.Places()) : 1; }

// A number within the typed range, with no more decimals than the field keeps.
double Within(const FieldRule& rule) {
  const Range range = TypedRange(rule);
  const double least = Bounded(range.min) ? range.min : 0, greatest = Bounded(range.max) ? range.max : 25;
  const double step = rule.Places() >= 0 ? StepOf(rule) : 0.25;
  return least + std::floor((greatest - least) / 2 / step) * step;
}

}  // namespace

QStringList KeptWhenTyped(const FieldRule& rule) {
  if (rule.IsText()) return {QString(rule.width - 1, u'W') + '/', QString(rule.width - 1, u'V') + '/'};
  QStringList kept{ShortText(Within(rule))};
  if (const Range range = TypedRange(rule); Bounded(range.max)) kept.prepend(ShortText(range.max));
  return kept;
}

QStringList RefusedWhenTyped(const FieldRule& rule) {
  if (rule.IsText()) return {QString(QChar(0x03a9))};
  const Range range = TypedRange(rule);
  QStringList refused{"1e-50"};
  if (Bounded(range.max)) refused << ShortText(range.max + StepOf(rule));
  if (rule.Places() >= 0) refused << ShortText(Within(rule) + StepOf(rule) / 2);  // One decimal more than it keeps.
  if (rule.Mended(rule.range.min)) refused << ShortText(rule.range.min);
  return refused;
}

}  // namespace tarvo
