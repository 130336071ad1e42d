// What a facility hands on to the identical one that replaces it under a new key.
#pragma once

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// The key of a replacement, or of a new facility in Tactics mode, lies this far from its neighbour's.
inline constexpr MapKey kNeighbourKeyStep = 10;

// The same store under the next key: open, and without observed volume or ranks.
Facility ReplacementOf(Facility facility);

// Both append as many copies as the maxima allow, report those that do not fit, and return whether any was made.
bool CopyOverrides(Model& model, MapKey oldKey, MapKey newKey, Feedback& feedback);
bool CopySisPairs(Model& model, MapKey oldKey, MapKey newKey, Feedback& feedback);

}  // namespace tarvo
