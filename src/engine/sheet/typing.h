// What becomes of a text that is typed or pasted into a cell.
#pragma once

#include <QString>
#include <expected>
#include <optional>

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

// Why a cell of `range` whose field keeps `places` decimals (-1: any, 0: a whole number) does not take `number`, which
// was typed as `typed`, in the words that TypedValue gives: nothing where it takes it. Not a number is refused too.
// Where the least bound is not `leastAllowed`, it is refused itself, and every number below it is refused in the same
// words: "Enter a number above 0.".
std::optional<QString> NumberRefusal(double number, const Range& range, int places, QStringView typed,
                                     bool leastAllowed = true);

// Why a text is refused whatever its cell: a control character other than a tab or a line break.
std::optional<QString> TextRefusal(const QString& text);

}  // namespace tarvo
