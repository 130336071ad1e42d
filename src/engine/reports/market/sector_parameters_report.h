// Sector Parameters: where the sectors lie, their populations at every date, per-capita values and floats.
#pragma once

#include "engine/analysis/sector_parameters.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptSectorParams(const Model& model, const SectorParameters& parameters);

}  // namespace tarvo
