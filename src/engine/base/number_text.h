// Every way in which the program writes a number. No locale is involved.
#pragma once

#include <QString>
#include <concepts>
#include <cstdint>
#include <optional>

namespace tarvo {

// `value` under a mask such as "$#,##0.00" or "##.#%".
//   0  a digit that always prints          .  the point; it prints even when no digit follows
//   #  a digit that prints if significant  ,  groups the whole digits in threes
//   %  multiplies by 100 and prints        anything else prints as it stands
// Halves round away from zero, judged on the decimal digits that the value's own type holds. The whole
// digits are never cut. A minus sign comes first of all, unless the value rounds to zero.
QString Masked(double value, QStringView mask);
QString Masked(float value, QStringView mask);
QString Masked(std::integral auto value, QStringView mask) { return Masked(static_cast<double>(value), mask); }

// A fixed number of decimals, with a zero before the point: "0.50", "1,234.00".
QString FixedText(double value, int decimals, bool separators = false);

// The digits a value needs and no more: "12", "0.5", "-12.34". Singles have up to 7, doubles up to 15.
QString ShortText(double value);
QString ShortText(float value);
QString ShortText(std::integral auto value) { return QString::number(value); }

// ShortText with as many digits as a single needs to be read back as the same single, up to 9: 0.1222222 for 0.1222222,
// but 0.12222222 for the single nearest 0.1222222222, which 0.1222222 is not. For a file that must give back its
// singles.
QString ExactText(float value);

// ShortText after a blank or the minus sign, without a zero before the point: " 12", " .5", "-3".
template <class Number>
QString NumberText(Number value) {
  QString text = ShortText(value);
  if (!text.startsWith(u'-')) text.prepend(u' ');
  if (QStringView(text).sliced(1).startsWith(u"0.")) text.remove(1, 1);
  return text;
}

// NumberText with a blank after it: " 2007 ".
template <class Number>
QString BareNumber(Number value) {
  return NumberText(value) + u' ';
}

// A map key, which is stored in hundredths, as people know it: 1250 gives 12.5 and "12.5".
inline double KeyNumber(std::int32_t key) { return key / 100.0; }
QString KeyText(std::int32_t key);

// A map key in 8 characters with the point in the 6th, so that a column of keys lines up.
QString FacNumText(std::int32_t key);

// A number as a limit is written in words: the digits it needs, the whole ones grouped in threes: "999,999,999", "0.1".
QString LimitText(double value);

// The one way to put a range into words, as it follows "must be" or "a number": "from 0.1 to 99.99", "above 0",
// "at least 0", "at most 9". A bound that is missing is no bound; with neither the text is empty.
struct Limits {
  std::optional<double> least;
  std::optional<double> greatest;
  bool leastAllowed = true;  // "at least" rather than "above".
};
QString RangeWords(const Limits& limits);

// The double that has a single's decimal digits: 0.1f gives 0.1, not 0.10000000149.
double DecimalValue(float value);

}  // namespace tarvo
