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

// The number as the field holds it (`rule.scale` times what was typed), or why not. A blank is refused too.
std::expected<double, EntryRefusal> TypedEntry(const FieldRule& rule, const QString& typed);

// The number of a value given for the field (a cell's, or a text read from a file), as the field holds it, or why not.
std::expected<double, QString> AdmittedNumber(const FieldRule& rule, const Value& given);

// The rule of a single of the program's settings, which are kept beside the model: the low draw, the share cutoff.
FieldRule SettingRule(float SystemSettings::*field);

}  // namespace tarvo
