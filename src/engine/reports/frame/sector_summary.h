// The Sector Summary: population, potential and float of each designated sector.
#pragma once

#include "engine/analysis/potential.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptSectorSummary(const Model& model, const SectorSummary& summary);

}  // namespace tarvo
