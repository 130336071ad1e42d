// The cases of a field that a walk of the ways in gives it, derived from the field's rule alone: values that it keeps
// exactly, values that an import takes changed, and values refused.
#pragma once

#include <QString>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/model/field_door.h"

namespace tarvo {

inline bool Bounded(double bound) { return std::abs(bound) < 1e15; }

// The least step of a number that the field keeps: a hundredth where it keeps two decimals, 1 where it keeps any.
inline double StepOf(const FieldRule& rule) { return rule.Places() > 0 ? std::pow(10.0, -rule.Places()) : 1; }

// A value given to a field, and what the field holds after the import, a save and a read: nothing where the import
// refuses it.
struct FieldCase {
  Value given;
  std::optional<Value> held;
  bool named = false;  // The import's list names it.
};

// The cases of a field, from its rule alone; the first is a value that the field keeps exactly.
inline std::vector<FieldCase> CasesOf(const FieldRule& rule) {
  std::vector<FieldCase> cases;
  const auto kept = [&](const Value& value) { cases.push_back({value, value}); };
  const auto changed = [&](const Value& given, const Value& held) { cases.push_back({given, held, true}); };
  const auto refused = [&](const Value& given) { cases.push_back({given, std::nullopt, true}); };
  if (rule.IsText()) {
    const QString whole(rule.width, u'W');
    kept(whole);
    if (rule.kind == FieldKind::FreeText) {
      changed(whole + "XYZ", whole);
    } else {
      refused(whole + u'W');
    }
    refused(QString("W") + QChar(1));
    return cases;
  }
  const Range typed = TypedRange(rule);
  const double step = StepOf(rule);
  kept(Bounded(typed.max) ? typed.max : 12);
  if (Bounded(typed.min) && !rule.Mended(typed.min)) kept(typed.min);
  if (rule.raisedTo) changed(*rule.raisedTo / 2, *rule.raisedTo);
  if (rule.zeroMeans) changed(0.0, *rule.zeroMeans);
  if (rule.loweredToGreatest) changed(rule.range.max + 1, rule.range.max);
  // A quarter of a step more than the least rounds to the least.
  if (rule.Places() >= 0 && rule.kind != FieldKind::Key && Bounded(typed.min) && !rule.Mended(typed.min)) {
    changed(typed.min + 0.25 * step, typed.min);
  }
  if (Bounded(typed.max) && !rule.loweredToGreatest) {
    refused(rule.Places() < 0 ? std::floor(typed.max) + 1 : typed.max + step);
  }
  if (Bounded(rule.range.min) && !rule.Mended(rule.range.min - step)) refused(rule.range.min - step);
  return cases;
}

inline QString FileText(const Value& value) {
  return value.IsText() ? value.Text() : QString::number(value.Number(), 'g', 15);
}

}  // namespace tarvo
