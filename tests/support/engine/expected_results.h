// The independently calculated results that come with each sample market.
#pragma once

#include <QString>

#include "engine/base/table.h"

namespace tarvo {

struct ExpectedResult {
  double volume = 0;                         // After opening and calculating the market.
  double fittedImage = 0, fittedVolume = 0;  // After opening and fitting the images; Balance only.
};

inline constexpr double kVolumeTolerance = 1e-5;  // Relative, as is the next.
inline constexpr double kFitTolerance = 1e-3;

// By facility. `path` is as ProjectFile takes it.
Table<ExpectedResult> ReadExpectedResults(const QString& path);

}  // namespace tarvo
