// Keeps the bars between sister facilities in step with the facilities: where they stand, whether they are open.
#pragma once

#include <optional>

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// The first pair that names an unknown facility.
std::optional<int> FirstBrokenPair(const Model& model);

// Puts each bar square across the middle of its pair, as long as the two are apart, and marks the distances stale.
// At the first pair with an unknown facility it says so and stops; the caller then shows the sister pairs.
bool BuildSisterBars(Model& model, Feedback& feedback);

// Closes or opens a facility and switches its bars; false when it already was so. The results become stale,
// and the distances when a bar was switched. Otherwise pulls that are current stay so, and CalcMkt has little to do.
bool SetFacClosed(Model& model, int fac, bool closed);

}  // namespace tarvo
