// Market Shares by Distance: a facility's trade ring by ring, and the sectors that lie in each ring.
#pragma once

#include "engine/analysis/distance_bands.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// At three rows a band, the page then stays within 32,767 rows.
inline constexpr int kMaxReportBands = 10'919;

Sheet RptMktShrByDist(const Model& model, const DistanceBands& distances);

}  // namespace tarvo
