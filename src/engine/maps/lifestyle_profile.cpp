/*
 * Turns three typed lower limits into numbers and picks a sector's colour by holding one
 * facility's weight against them. ProfileColor takes the first limit that is met, so it relies on
 * the descending order that ReadProfileLimits demands.
 */
#include "engine/maps/lifestyle_profile.h"

#include <algorithm>

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/maps/map_colors.h"
#include "engine/model/lifestyle.h"
#include "engine/model/lifestyle_weights.h"

namespace tarvo {

// The limits of a report, which the model does not keep.
std::expected<LSProfileLimits, QString> ReadProfileLimits(const LSProfileTexts& texts) {
  LSProfileLimits limits;
  std::ranges::transform(texts, limits.begin(),
                         [](const QString& text) { return ClampToInt16(ParseNumber(text).value_or(0)); });
  // An unreadable text has become 0 by now, so it gets the same refusal as a typed 0.
  if (std::ranges::count(limits, 0) > 0) return std::unexpected("All 3 lower limits must be filled.");
  if (!std::ranges::is_sorted(limits, std::greater()))
    return std::unexpected("Group 1 lower limit must be greater than group 2 and group 2 must be greater than group 3");
  // The limits descend here, so testing the first against the maximum and the last against the
  // minimum bounds the middle one too.
  if (limits.front() > kHighestWeight)
    return std::unexpected("The greatest lifestyle weight is " + ShortText(kHighestWeight));
  if (limits.back() < kLowestWeight)
    return std::unexpected("The lowest lifestyle weight is " + ShortText(kLowestWeight));
  return limits;
}

Rgb ProfileColor(const Model& model, int fac, int sec, const LSProfileLimits& limits) {
  const int segment = SegmentScheme(model.ModelHdr).SegmentOf(model.Sectors[sec]);
  const int weight = model.Facilities[fac].LifestyleWeights[segment];
  // With limits 30, 20 and 10, a weight of 20 misses the first, meets the second and takes
  // kProfileColors[1].
  for (int group = 0; group < kProfileGroups; ++group) {
    if (weight >= limits[group]) return kProfileColors[group];
  }
  return kSectorColor;
}

}  // namespace tarvo
