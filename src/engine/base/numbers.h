// Reading numbers from text, and rounding them into the widths that records have. No locale is involved.
#pragma once

#include <QString>
#include <QStringView>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>

namespace tarvo {

// The nearest whole number; a half goes to the even neighbour.
double RoundEven(double value);

// RoundEven, or nothing when the result does not fit.
std::optional<std::int16_t> RoundToInt16(double value);
std::optional<std::int32_t> RoundToInt32(double value);

// RoundEven, held to the range of the type. Not-a-number gives 0.
std::int16_t ClampToInt16(double value);
std::int32_t ClampToInt32(double value);

// The nearest single, or nothing when the value is beyond the singles.
std::optional<float> ToSingle(double value);

// The one rule for "is numeric": blanks around it, a sign, a "$", commas that group the whole digits in
// threes (the first group not starting with 0), a point and an exponent are all allowed. The result is always finite.
std::optional<double> ParseNumber(QStringView text);

// ParseNumber, narrowed; nothing when the text is no number or the number does not fit.
std::optional<float> ParseSingle(QStringView text);

// A number that is not 0 but nearer 0 than the least normal single, which a single holds only roughly or as 0 and a
// whole number as 0: what a person typed would become another number without a word. The one rule for every typed
// number, whatever field or cell keeps it.
bool IsTooNearZero(double number);

// The sentence that refuses such a number, which `typed` gave.
QString TooNearZero(QStringView typed);

// ParseSingle for what a person types: nothing also where the number is too near 0.
std::optional<float> ParseTypedSingle(QStringView text);
std::optional<std::int16_t> ParseInt16(QStringView text);

// ParseInt16 for what a person types: nothing also where the number is too near 0.
std::optional<std::int16_t> ParseTypedInt16(QStringView text);
std::optional<std::int32_t> ParseInt32(QStringView text);

// A map key as it is stored, in hundredths: "12.5" gives 1250.
std::optional<std::int32_t> ParseKey(QStringView text);

// The number that a text starts with, or 0: "12 stores" gives 12.
double LeadingNumber(QStringView text);

// The quotient, or 0 when the divisor is 0.
inline double Ratio(double dividend, double divisor) { return divisor == 0 ? 0 : dividend / divisor; }

// The quotient, or 0 unless the divisor is above 0. Two singles give a single.
auto RatioOverPositive(std::floating_point auto dividend, auto divisor) { return divisor > 0 ? dividend / divisor : 0; }

}  // namespace tarvo
