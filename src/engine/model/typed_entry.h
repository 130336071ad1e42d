// What a person types into a form's field for a number of the model, taken through the door.
#pragma once

#include <QString>
#include <expected>

#include "engine/model/field_door.h"
#include "engine/model/installation.h"

namespace tarvo {

// Why the door refuses a typed number.
struct EntryRefusal {
  QString reason;        // In the door's words: "Enter a whole number from 0 to 100.".
  bool outside = false;  // Blank, no number, or a number outside the field's range, which a form may answer in words of
                         // its own. Otherwise the number is in range but cannot be kept as typed: a fraction, or too
                         // many decimals, or too near 0.
};

// Why a number field refuses what was typed, in the door's words or as blank, no number or out of range.
EntryRefusal TypedRefusal(const FieldRule& rule, const QString& typed, const QString& reason);

// The value that a field of type `Field` holds of what was typed (`rule.scale` times the number), written by the door,
// or why not. A blank is refused too.
template <class Field>
std::expected<Field, EntryRefusal> TypedEntry(const FieldRule& rule, const QString& typed) {
  Field field{};
  if (typed.trimmed().isEmpty()) return std::unexpected(TypedRefusal(rule, typed, {}));
  if (const Written written = WriteField(rule, field, typed, WayIn::Typed); !written) {
    return std::unexpected(TypedRefusal(rule, typed, written.error()));
  }
  return field;
}

// The value that a field of type `Field` holds of a value given for it (a cell's, or a text read from a file), or why
// not. A blank is refused.
template <class Field>
std::expected<Field, QString> AdmittedNumber(const FieldRule& rule, const Value& given) {
  Field field{};
  const bool blank = given.IsEmpty() || (given.IsText() && given.Text().trimmed().isEmpty());
  if (blank) return std::unexpected(TypedRefusal(rule, {}, {}).reason);
  if (const Written written = WriteField(rule, field, given, WayIn::Typed); !written) {
    return std::unexpected(written.error());
  }
  return field;
}

// The rule of a single of the program's settings, which are kept beside the model: the low draw, the share cutoff.
FieldRule SettingRule(float SystemSettings::*field);

}  // namespace tarvo
