// Derives the sectors' per-capita values and radii from their demographics.
#pragma once

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

// The region's per-capita value, adjusted by each sector's household income and size.
// False, after a message, when those are not all given.
bool CalcRegularPCE(Model& model, Feedback& feedback);

// Weights people over 65 by `multiplier` and keeps the market's potential as it was.
// False, after a message, when the multiplier is 0 or 1 or a per-capita value is not positive.
bool ModifyPCEByAge(Model& model, float multiplier, Feedback& feedback);

// The radius that holds about 70,000 people at the sector's density. Sectors without people or area keep theirs.
void CalcSectorRadii(Model& model, const Members& sectors);

void SetSectorRadii(Model& model, const Members& sectors, float radius);

}  // namespace tarvo
