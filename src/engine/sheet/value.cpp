/*
 * Turns a cell's content into a number, plain text or display text, and ranks contents for
 * sorting.
 */
#include "engine/sheet/value.h"

#include <cmath>

#include "engine/base/numbers.h"

namespace tarvo {

// Reads a cell's text as a number, for the sheet's own use.
double Value::TextNumber() const {
  if (const auto* text = std::get_if<QString>(&content_)) return ParseNumber(*text).value_or(0);
  return 0;
}

QString Value::Text() const {
  if (const auto* number = std::get_if<double>(&content_)) return ShortText(*number);
  if (const auto* text = std::get_if<QString>(&content_)) return *text;
  return {};
}

QString Value::Shown(const Format& format) const {
  const bool whole = format.kind == CellKind::Whole;
  if (!IsNumber() || !(whole || format.kind == CellKind::Number)) return Text();
  // The fraction is cut off before formatting, so 2.7 in a whole-number cell shows as 2.
  QString text = FixedText(whole ? std::trunc(Number()) : Number(), whole ? 0 : format.decimals, format.separators);
  // The sign stays in front: -5 becomes -$5.
  if (format.currency) text.insert(text.startsWith(u'-') ? 1 : 0, u'$');
  return text;
}

bool SortsBefore(const Value& a, const Value& b) {
  if (a.IsNumber() && b.IsNumber()) return a.Number() < b.Number();
  if (a.IsText() && b.IsText()) return a.Text().compare(b.Text(), Qt::CaseInsensitive) < 0;
  // Reached when the kinds differ or both are empty; two empties give false, as a strict ordering
  // needs.
  return a.IsNumber() || (a.IsText() && b.IsEmpty());
}

bool SortsBefore(const Value& a, const Value& b, Qt::SortOrder order) {
  // Swapping the arguments, unlike negating the result, keeps equal values equal. With an empty on
  // either side nothing is swapped, so empties stay last.
  const bool reversed = order == Qt::DescendingOrder && !a.IsEmpty() && !b.IsEmpty();
  return reversed ? SortsBefore(b, a) : SortsBefore(a, b);
}

}  // namespace tarvo
