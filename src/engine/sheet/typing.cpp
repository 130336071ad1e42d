#include "engine/sheet/typing.h"

#include <cmath>

#include "engine/base/numbers.h"

namespace tarvo {
namespace {

QString Demand(const QString& what, const Range& range) {
  const auto limit = [](double value) {
    return Masked(value, value == std::trunc(value) ? u"#,##0" : u"#,##0.######");
  };
  const bool hasMin = range.min != Range().min;
  const bool hasMax = range.max != Range().max;
  if (hasMin && hasMax) return QString("Enter %1 from %2 to %3.").arg(what, limit(range.min), limit(range.max));
  if (hasMin) return QString("Enter %1 of at least %2.").arg(what, limit(range.min));
  if (hasMax) return QString("Enter %1 of at most %2.").arg(what, limit(range.max));
  return QString("Enter %1.").arg(what);
}

std::expected<Value, QString> TypedNumber(const QString& text, const Range& range, bool whole) {
  const auto number = ParseNumber(text);
  if (number && range.Holds(*number) && (!whole || *number == std::trunc(*number))) return *number;
  return std::unexpected(Demand(whole ? "a whole number" : "a number", range));
}

std::expected<Value, QString> TypedText(QString text, const Format& format) {
  if (format.kind != CellKind::MultiLine) text.replace("\r\n", " ").replace(u'\n', u' ').replace(u'\t', u' ');
  if (format.wholeText) text = text.trimmed();
  if (format.maxLength <= 0 || text.size() <= format.maxLength) return text;
  if (!format.wholeText) return text.left(format.maxLength);
  return std::unexpected(QString("The text is too long: it has %1 characters, and may have at most %2.")
                             .arg(ShortText(text.size()), ShortText(format.maxLength)));
}

}  // namespace

std::expected<Value, QString> TypedValue(const QString& text, const Format& format) {
  if (text.trimmed().isEmpty()) return Value();
  switch (format.kind) {
    case CellKind::Number: return TypedNumber(text, format.range, false);
    case CellKind::Whole: return TypedNumber(text, format.range, true);
    case CellKind::Check: return TypedNumber(text, {0, 1}, true);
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
