// Primary Trade Area Potential: a draft narrative, with two places that the analyst completes by hand.
#pragma once

#include "engine/analysis/primary_potential.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// The sheet with its title alone, which is all that a refused report shows.
Sheet TAPotentialTitle();

Sheet RptTAPotential(const Model& model, const PrimaryPotential& potential);

}  // namespace tarvo
