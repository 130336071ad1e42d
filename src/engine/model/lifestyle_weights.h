// The weights that a facility gives the lifestyle segments: their range, and the file that keeps a set of them.
#pragma once

#include <expected>
#include "engine/model/lifestyle.h"

namespace tarvo {

inline constexpr int kLowestWeight = 1;
inline constexpr int kHighestWeight = 300;

inline bool IsValidWeight(double weight) { return weight >= kLowestWeight && weight <= kHighestWeight; }

// "The range is 1 to 300."
QString WeightRangeText();

// One whole number a segment, without a range test. Throws Failure when one is missing or unreadable, or does not fit
// a 16-bit whole number. A fraction is refused; where `rounded` is given, it is rounded instead (halves to even), and
// each rounding named there: "Segment A2: 150.5 would be rounded to 150".
SegmentWeights ReadWeights(const QString& path, const SegmentScheme& scheme, QStringList* rounded = nullptr);

// ReadWeights with the range test. A refusal names the file.
std::expected<SegmentWeights, QString> ReadValidWeights(const QString& path, const SegmentScheme& scheme);

void WriteWeights(const QString& path, const SegmentScheme& scheme, const SegmentWeights& weights);

// Gives `facilities` the weights. In every facility, a weight that was never set becomes the neutral one.
void ApplyWeights(Model& model, const Members& facilities, const SegmentWeights& weights);

}  // namespace tarvo
