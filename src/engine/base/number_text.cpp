/*
 * Turns numbers into text by two routes. Masks and fixed decimals go through RoundedDigits, which
 * rounds a string of decimal digits once, before commas, literals and sign are put around it; the
 * short forms take Qt's text for a given count of significant digits. A single reaches the masks
 * through DecimalValue, so that rounding sees its own digits. Infinity and not-a-number come out
 * as zero on both routes.
 */
#include "engine/base/number_text.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace tarvo {
namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

// The digits of a value's size on either side of the point; `whole` has no leading zeros.
struct Digits {
  std::string whole;
  std::string fraction;

  bool IsZero() const { return whole.empty() && fraction.find_first_not_of('0') == std::string::npos; }
};

void AddOne(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  // Reached when every digit was 9 or there were none: "99" becomes "100" and "" becomes "1".
  digits.insert(0, 1, '1');
}

// |value| x 10^shift, rounded in decimal so that 2.675 is a half although its double lies just below.
Digits RoundedDigits(double value, int decimals, int shift = 0) {
  char text[32] = {};
  const double size = std::isfinite(value) ? std::abs(value) : 0;
  // Fifteen significant digits hide the binary error: 2.675 is written 2.67500000000000e+00, with
  // its first digit at 0, the other 14 from 2 and the exponent's sign at 17.
  std::to_chars(text, std::end(text) - 1, size, std::chars_format::scientific, kDoubleDigits - 1);
  const int exponent = std::atoi(text + kDoubleDigits + 2);
  std::string digits = text[0] + std::string(text + 2, kDoubleDigits - 1);

  // How many digits survive: 2.675 at two decimals keeps 0 + 1 + 0 + 2 = 3, the next digit is 5,
  // and 267 becomes 268. With none kept, 0.005 still rounds up to "1"; below that the value is
  // under half of the last decimal and goes to zero.
  const int kept = exponent + 1 + shift + decimals;
  const bool up = kept >= 0 && kept < kDoubleDigits && digits[kept] >= '5';
  digits.resize(std::max(kept, 0), '0');
  if (up) AddOne(digits);
  digits.erase(0, digits.find_first_not_of('0'));

  const int wholeCount = static_cast<int>(digits.size()) - decimals;
  // Zeros fill the places between the point and the first digit: "1" with two decimals gives the
  // fraction "01".
  if (wholeCount <= 0) return {"", std::string(-wholeCount, '0') + digits};
  return {digits.substr(0, wholeCount), digits.substr(wholeCount)};
}

QString WholeText(const std::string& digits, int atLeast, bool separators) {
  QString text = QString::fromStdString(digits).rightJustified(atLeast, u'0');
  for (qsizetype at = text.size() - 3; separators && at > 0; at -= 3) text.insert(at, u',');
  return text;
}

bool IsPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

int CountPlaceholders(QStringView mask) { return static_cast<int>(std::ranges::count_if(mask, IsPlaceholder)); }

// All the whole digits print where the first placeholder stands, or else just before the point.
QString FillWhole(QStringView mask, const std::string& digits) {
  // Placeholders from the first 0 on all count as required digits, so "0##" prints 7 as 007.
  const qsizetype firstZero = mask.indexOf(u'0');
  const auto first = std::ranges::find_if(mask, IsPlaceholder);
  const QStringView rest(first, mask.end());
  QString text = QStringView(mask.begin(), first).toString();
  text += WholeText(digits, firstZero < 0 ? 0 : CountPlaceholders(mask.sliced(firstZero)), rest.contains(u','));
  for (const QChar c : rest) {
    if (!IsPlaceholder(c) && c != u',') text += c;
  }
  return text;
}

QString FillFraction(QStringView mask, const std::string& digits) {
  // In a fraction of zeros nothing is found, and npos + 1 wraps to 0. Under ".0#" the digits "50"
  // print as ".5" and "00" as ".0", since the 0 in the mask requires one digit.
  const std::size_t significant = digits.find_last_not_of('0') + 1;
  const std::size_t required = CountPlaceholders(mask.first(mask.lastIndexOf(u'0') + 1));
  QString text;
  std::size_t next = 0;
  for (const QChar c : mask) {
    if (!IsPlaceholder(c)) {
      text += c;
    } else if (next < std::max(significant, required)) {
      text += QLatin1Char(digits[next++]);
    }
  }
  return text;
}

QString Signed(double value, const Digits& digits, const QString& text) {
  return value < 0 && !digits.IsZero() ? u'-' + text : text;
}

QString SignificantText(double value, int digits) {
  if (value == 0 || !std::isfinite(value)) return "0";
  const QString text = QString::number(value, 'G', digits);
  // 'G' turns to an exponent below 0.0001: 0.00001 comes as 1E-05 and is written again as 0.00001.
  // Under 1e-7 the exponent stays.
  const bool smallButShort = std::abs(value) < 1 && std::abs(value) >= 1e-7 && text.contains(u'E');
  return smallButShort ? QString::number(text.toDouble(), 'f', QLocale::FloatingPointShortest) : text;
}

}  // namespace

QString Masked(double value, QStringView mask) {
  const qsizetype point = mask.indexOf(u'.');
  const QStringView wholeMask = point < 0 ? mask : mask.first(point);
  const QStringView fractionMask = mask.sliced(wholeMask.size());
  // A % moves the digits by two places before the rounding, without a multiplication that could
  // add binary error: 0.125 under "##.#%" gives 12.5%.
  const Digits digits = RoundedDigits(value, CountPlaceholders(fractionMask), mask.contains(u'%') ? 2 : 0);
  return Signed(value, digits, FillWhole(wholeMask, digits.whole) + FillFraction(fractionMask, digits.fraction));
}

// 2.675 as a single is about 2.67499995; merely widened, it would print as 2.67 at two decimals,
// while its decimal value gives 2.68.
QString Masked(float value, QStringView mask) { return Masked(DecimalValue(value), mask); }

QString FixedText(double value, int decimals, bool separators) {
  const Digits digits = RoundedDigits(value, decimals);
  QString text = WholeText(digits.whole, 1, separators);
  if (decimals > 0) text += u'.' + QString::fromStdString(digits.fraction);
  return Signed(value, digits, text);
}

QString ShortText(double value) { return SignificantText(value, kDoubleDigits); }
QString ShortText(float value) { return SignificantText(value, kSingleDigits); }

QString ExactText(float value) {
  constexpr int kRoundTripDigits = 9;  // Enough for any single.
  for (int digits = kSingleDigits; digits < kRoundTripDigits; ++digits) {
    QString text = SignificantText(value, digits);
    if (static_cast<float>(text.toDouble()) == value) return text;
  }
  return SignificantText(value, kRoundTripDigits);
}

QString LimitText(double value) {
  QString text = ShortText(value);
  if (text.contains(u'e', Qt::CaseInsensitive)) return text;
  // Keeps the minus out of the grouping, so that -123 does not become -,123.
  const qsizetype digitsFrom = text.startsWith(u'-') ? 1 : 0;
  for (qsizetype at = text.indexOf(u'.') < 0 ? text.size() : text.indexOf(u'.'); at - 3 > digitsFrom; at -= 3) {
    text.insert(at - 3, u',');
  }
  return text;
}

QString RangeWords(const Limits& limits) {
  const auto& [least, greatest, leastAllowed] = limits;
  if (least && greatest && leastAllowed) return "from " + LimitText(*least) + " to " + LimitText(*greatest);
  QStringList words;
  if (least) words << (leastAllowed ? "at least " : "above ") + LimitText(*least);
  if (greatest) words << "at most " + LimitText(*greatest);
  return words.join(" and ");
}

QString KeyText(std::int32_t key) { return ShortText(KeyNumber(key)); }

QString FacNumText(std::int32_t key) {
  // Each form ends in three characters for the point and decimals, blank where there are none:
  // 1200 gives "12   ", 1250 "12.5 " and 1255 "12.55".
  const QString text = key % 100 == 0  ? QString::number(key / 100) + "   "
                       : key % 10 == 0 ? Masked(KeyNumber(key), u"#.#") + u' '
                                       : Masked(KeyNumber(key), u"#.##");
  return text.rightJustified(8).right(8);
}

namespace {

constexpr int kMostQuickDecimals = 7;  // A single times 10^7 is still exact in a double.

// n / 10^k for the fewest decimals k that read back as the single, and the nearest such n: the digits of its shortest
// text. Nothing where another n with as many decimals might also read back as the single, or none does.
std::optional<double> QuickDecimalValue(float value) {
  const double exact = value;
  double scale = 1;
  for (int decimals = 1; decimals <= kMostQuickDecimals; ++decimals) {
    scale *= 10;
    // 0.1f times 10 is about 1.000000015; the nearest whole number, 1, divided by 10 reads back as
    // 0.1f, while 0 and 2 do not, so the result is 0.1.
    const double scaled = exact * scale;
    const double nearest = std::nearbyint(scaled);
    if (std::abs(scaled - nearest) == 0.5) return {};
    const auto readsBack = [&](double digits) { return static_cast<float>(digits / scale) == value; };
    const bool found = readsBack(nearest);
    // Where a neighbour fits as well, DecimalValue falls back on the full conversion, even if the
    // nearest fits.
    if (readsBack(nearest - 1) || readsBack(nearest + 1)) return {};
    if (found) return nearest / scale;
  }
  return {};
}

}  // namespace

double DecimalValue(float value) {
  // Below 2^24 a whole single is its own decimal, and most values are such.
  if (!std::isfinite(value) || (value == std::trunc(value) && std::abs(value) < 0x1p24f)) return value;
  if (const auto quick = QuickDecimalValue(value)) return *quick;
  // The shortest text that reads back as the single, read again as a double.
  char text[32];
  const char* end = std::to_chars(std::begin(text), std::end(text), value).ptr;
  double decimal = value;
  std::from_chars(text, end, decimal);
  return decimal;
}

}  // namespace tarvo
