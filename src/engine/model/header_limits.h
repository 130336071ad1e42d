// The ranges that a header's maxima, default radius and fit limits keep to, whether typed or read from a header file.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/model/header.h"

namespace tarvo {

// No table may hold more records than a file can count.
inline constexpr std::int16_t kHighestMaximum = std::numeric_limits<std::int16_t>::max();

// How many records one table may hold.
struct MaximumRange {
  std::int16_t ModelHeader::*field;
  const char* records;     // A plural, such as "sectors".
  std::int16_t least = 0;  // Facilities and sectors, the sides of the matrices, need room for one.
};

inline constexpr MaximumRange kMaximumRanges[] = {
    {&ModelHeader::MaxFac, "facilities", 1},
    {&ModelHeader::MaxSec, "sectors", 1},
    {&ModelHeader::MaxBar, "barriers"},
    {&ModelHeader::MaxCorr, "correlations"},
    {&ModelHeader::MaxCurveOvr, "curve overrides"},
    {&ModelHeader::MaxImageOvr, "image overrides"},
    {&ModelHeader::MaxRadiusOvr, "radius overrides"},
    {&ModelHeader::MaxSister, "sister pairs"},
    {&ModelHeader::MaxSites, "site evaluations"},
};

constexpr std::int16_t LeastMaximum(std::int16_t ModelHeader::*field) {
  for (const MaximumRange& range : kMaximumRanges) {
    if (range.field == field) return range.least;
  }
  return 0;
}

// The radius of a facility that has none of its own, in the distance unit.
inline constexpr float kLeastRadius = 0.1f, kGreatestRadius = 99.99f;

constexpr bool IsDefaultRadius(float radius) { return radius >= kLeastRadius && radius <= kGreatestRadius; }

// The lower image limit and the tolerance of the image fit, which must be above 0.
struct FitLimit {
  float ModelHeader::*field;
  const char* name;
};

inline constexpr FitLimit kFitLimits[] = {
    {&ModelHeader::LowImage, "lower image limit"},
    {&ModelHeader::FitTolerance, "fit tolerance"},
};

constexpr bool IsFitLimit(float value) { return value > 0 && value <= std::numeric_limits<float>::max(); }

}  // namespace tarvo
