#include "engine/sheet/typing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/code_page.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace tarvo {
namespace {

QString Demand(const QString& what, const Range& range, int places, bool leastAllowed = true) {
  const Range none;
  const QString words = RangeWords({.least = range.min != none.min ? std::optional(range.min) : std::nullopt,
                                    .greatest = range.max != none.max ? std::optional(range.max) : std::nullopt,
                                    .leastAllowed = leastAllowed});
  // "a number from 0 to 9" and "a number above 0", but "a number of at least 0".
  const bool follows = words.isEmpty() || words.startsWith("from ") || words.startsWith("above ");
  const QString joined = follows ? words : "of " + words;
  const QString decimals = places == 1 ? ", with at most 1 decimal" : QString(", with at most %1 decimals").arg(places);
  return QString("Enter %1%2%3.").arg(what, joined.isEmpty() ? "" : " " + joined, places > 0 ? decimals : "");
}

// Whether the number has no more decimals than `places`, as the decimal that was typed has them: 1.13 has two, though
// its double times 100 is 112.99999999999999.
bool HasPlaces(double number, int places) {
  if (places < 0) return true;
  if (places == 0) return number == std::trunc(number);
  const double scaled = number * std::pow(10.0, places);
  constexpr double kSlack = 4 * std::numeric_limits<double>::epsilon();
  return std::abs(scaled - std::round(scaled)) <= kSlack * std::max(1.0, std::abs(scaled));
}

// The cells' own door: a cell over a field takes its range and places from the field's rule.
std::expected<Value, QString> TypedNumber(const QString& text, const Range& range, int places) {
  if (const auto number = ParseNumber(text)) {
    if (const auto refusal = NumberRefusal(*number, range, places, text)) return std::unexpected(*refusal);
    return *number;
  }
  return std::unexpected(Demand(places == 0 ? "a whole number" : "a number", range, std::max(places, 0)));
}

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// Tabs and line breaks are blanks to a cell of one line; any other control character is refused.
std::optional<QString> ControlRefusal(const QString& text) {
  const auto control =
      std::ranges::find_if(text, [](QChar c) { return IsControlCharacter(c) && c != u'\t' && !IsLineBreak(c); });
  if (control == text.end()) return std::nullopt;
  return QString("The text holds a control character at character %1, which it may not.")
      .arg(ShortText(control - text.begin() + 1));
}

// A text that the cell keeps whole is one line: lines joined by blanks would read as another text. A text too long
// for its cell is taken without the blanks around it where that is enough, and is otherwise refused: a cut would
// store another text than was written, without a word. A text cell keeps its text in a file's code page: its
// characters are composed, and counted, as the code page keeps them, and one that it lacks is refused.
std::expected<Value, QString> TypedText(QString text, const Format& format) {
  if (const auto refusal = ControlRefusal(text)) return std::unexpected(*refusal);
  if (format.kind == CellKind::Text || format.kind == CellKind::MultiLine) {
    text = Composed(text);
    if (const auto refusal = CodePageRefusal(text)) return std::unexpected(*refusal);
  }
  if (format.wholeText) {
    text = text.trimmed();
    if (const auto breaks = text.count(u'\n') + text.count(u'\r') - text.count("\r\n"); breaks > 0) {
      return std::unexpected(QString("The text holds %1 lines, and may have only one.").arg(ShortText(breaks + 1)));
    }
  }
  if (format.kind == CellKind::MultiLine) {
    text = WithLineBreaks(text);
  } else {
    text.replace("\r\n", " ").replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ');
  }
  if (format.maxLength <= 0 || text.size() <= format.maxLength) return text;
  text = text.trimmed();
  if (text.size() <= format.maxLength) return text;
  return std::unexpected(QString("The text is too long: it has %1 characters, and may have at most %2.")
                             .arg(ShortText(text.size()), ShortText(format.maxLength)));
}

}  // namespace

std::optional<QString> NumberRefusal(double number, const Range& range, int places, QStringView typed,
                                     bool leastAllowed) {
  const bool inRange = range.Holds(number) && (leastAllowed || number > range.min);
  if (std::isfinite(number) && inRange && HasPlaces(number, places)) {
    if (IsTooNearZero(number)) return TooNearZero(typed);
    return std::nullopt;
  }
  return Demand(places == 0 ? "a whole number" : "a number", range, std::max(places, 0), leastAllowed);
}

std::optional<QString> TextRefusal(const QString& text) { return ControlRefusal(text); }

// A number that the cell holds is taken again as it stands, as the cells take again whatever they hold.
std::expected<Value, QString> RetypedValue(const QString& text, const Format& format, const Value& held) {
  if (held.IsNumber() && ParseNumber(text) == held.Number()) return held;
  return TypedValue(text, format);
}

std::expected<Value, QString> TypedValue(const QString& text, const Format& format) {
  if (text.trimmed().isEmpty()) return Value();
  switch (format.kind) {
    case CellKind::Number: return TypedNumber(text, format.range, format.places);
    case CellKind::Whole: return TypedNumber(text, format.range, 0);
    case CellKind::Check: return TypedNumber(text, {0, 1}, 0);
    case CellKind::Text:
    case CellKind::MultiLine: return TypedText(text, format);
    case CellKind::General: break;
  }
  // Only a number that reads back as typed becomes one: "007" and "1,2" stay texts.
  const auto typed = TypedText(text, format);
  if (!typed) return typed;
  const QString kept = typed->Text();
  const auto number = ParseNumber(kept);
  return number && ShortText(*number) == kept ? Value(*number) : Value(kept);
}

}  // namespace tarvo
