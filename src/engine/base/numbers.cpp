/*
 * Reads text into a finite double first and narrows it afterwards, so that the Parse functions
 * share one notion of a number. ParseNumber tries the text as it stands, then checks it for a "$"
 * and grouping commas and reads it once more without them. Text that is no number and a result
 * that does not fit both come back as nothing, which and_then carries through to the caller.
 */
#include "engine/base/numbers.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarvo {
namespace {

template <class Int>
std::optional<Int> RoundTo(double value) {
  const double rounded = RoundEven(value);
  // The negation refuses not-a-number too, which fails every comparison. The range is tested after
  // rounding, so 32767.4 still fits 16 bits.
  if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max())) return {};
  return static_cast<Int>(rounded);
}

template <class Int>
Int ClampTo(double value) {
  // Has to come first: clamping leaves not-a-number as it is, and RoundTo would then give nothing
  // to dereference. Once clamped, a value always fits.
  if (std::isnan(value)) return 0;
  return *RoundTo<Int>(std::clamp<double>(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

// A number written with digits, a point, a minus and an exponent only, as files write them: read without the locale's
// machinery, which gives the same double (both round correctly) at a fraction of the cost.
std::optional<std::optional<double>> PlainDigits(QStringView text) {
  constexpr qsizetype kLongest = 40;
  if (text.isEmpty() || text.size() > kLongest) return std::nullopt;
  std::array<char, kLongest> digits;
  for (qsizetype at = 0; at < text.size(); ++at) {
    const char16_t c = text[at].unicode();
    if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'e' || c == u'E')) return std::nullopt;
    digits[at] = static_cast<char>(c);
  }
  double value = 0;
  const char* end = digits.data() + text.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;  // The locale's reading decides.
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<double> PlainNumber(QStringView text) {
  if (const auto digits = PlainDigits(text)) return *digits;
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

// Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double RoundEven(double value) { return std::nearbyint(value); }

std::optional<std::int16_t> RoundToInt16(double value) { return RoundTo<std::int16_t>(value); }
std::optional<std::int32_t> RoundToInt32(double value) { return RoundTo<std::int32_t>(value); }
std::int16_t ClampToInt16(double value) { return ClampTo<std::int16_t>(value); }
std::int32_t ClampToInt32(double value) { return ClampTo<std::int32_t>(value); }

std::optional<float> ToSingle(double value) {
  if (!(std::abs(value) <= std::numeric_limits<float>::max())) return {};
  return static_cast<float>(value);
}

std::optional<double> ParseNumber(QStringView text) {
  if (const auto plain = PlainNumber(text)) return plain;
  // A comma is a thousands separator only between groups of three digits, the first of which does not start with
  // 0: "1,500" but not "1,5", "0,125" or "01,234".
  static const QRegularExpression kDressed(R"(^[-+]?\$?((\d+|[1-9]\d{0,2}(,\d{3})+)(\.\d*)?|\.\d+)([eE][-+]?\d+)?$)");
  QString number = text.trimmed().toString();
  // The sign stands before the "$": "-$1,500" gives -1500, "$-5" nothing.
  if (!kDressed.match(number).hasMatch()) return {};
  return PlainNumber(number.remove(u'$').remove(u','));
}

std::optional<float> ParseSingle(QStringView text) { return ParseNumber(text).and_then(ToSingle); }

bool IsTooNearZero(double number) { return number != 0 && std::abs(number) < std::numeric_limits<float>::min(); }

QString TooNearZero(QStringView typed) {
  // Both texts go in with one arg() call, so a "%2" within the typed text is not filled in.
  return QString("%1 is too near 0 to be kept: enter 0, or a number further from 0 than %2.")
      .arg(typed.trimmed(), QString::number(std::numeric_limits<float>::min(), 'g', 2));
}

std::optional<float> ParseTypedSingle(QStringView text) {
  const auto number = ParseNumber(text);
  // Asked of the double, since narrowing would already have made 1e-50 into 0.
  if (number && IsTooNearZero(*number)) return std::nullopt;
  return number.and_then(ToSingle);
}
std::optional<std::int16_t> ParseInt16(QStringView text) { return ParseNumber(text).and_then(RoundToInt16); }

std::optional<std::int16_t> ParseTypedInt16(QStringView text) {
  const auto number = ParseNumber(text);
  if (number && IsTooNearZero(*number)) return std::nullopt;
  return number.and_then(RoundToInt16);
}
std::optional<std::int32_t> ParseInt32(QStringView text) { return ParseNumber(text).and_then(RoundToInt32); }

std::optional<std::int32_t> ParseKey(QStringView text) {
  // 0.29 * 100 lies just below 29 in a double; the rounding restores 29.
  return ParseNumber(text).and_then([](double key) { return RoundToInt32(key * 100); });
}

double LeadingNumber(QStringView text) {
  static const QRegularExpression kLeading(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
  // Without a match the captured text is empty, which reads as nothing and gives 0. Commas are not
  // taken: "1,500" gives 1.
  return PlainNumber(kLeading.match(text.toString()).captured()).value_or(0);
}

}  // namespace tarvo
