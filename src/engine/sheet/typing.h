// What becomes of a text that is typed or pasted into a cell.
#pragma once

#include <QString>
#include <expected>

#include "engine/sheet/value.h"

namespace tarvo {

// The value that a cell of that format takes, or a sentence saying what it would take. A blank text empties the
// cell, and a text that is too long even without the blanks around it is refused, never cut; where the format keeps
// texts whole, so is one of several lines. A text that holds a control character, and
// a number that a single would keep as 0 or only roughly, are refused.
std::expected<Value, QString> TypedValue(const QString& text, const Format& format);

// TypedValue for a cell that holds `held`: a cell takes again whatever number it holds, even one that code put there
// and typing would not make, such as a single's fraction in a whole-number cell. So its own copy, pasted in place,
// changes nothing.
std::expected<Value, QString> RetypedValue(const QString& text, const Format& format, const Value& held);

}  // namespace tarvo
