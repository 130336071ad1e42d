// The texts that the reports about one facility have in common.
#pragma once

#include "engine/analysis/wording.h"
#include "engine/base/number_text.h"
#include "engine/calc/geography.h"
#include "engine/model/terms.h"

namespace tarvo {

inline QString DistanceHeading(const ModelHeader& header) { return header.InMiles() ? "Miles" : "Kilometers"; }

// "Draw  = 87.5"
inline QString DrawHeading(float draw) { return TermDraw + " = " + ShortText(draw); }

// "2.35 mi. NE "
inline QString DistDirText(const ModelHeader& header, const Bearing& bearing) {
  return Masked(bearing.distance, u"#.00") + " " + DistanceAbbr(header) + " " + bearing.direction;
}

}  // namespace tarvo
