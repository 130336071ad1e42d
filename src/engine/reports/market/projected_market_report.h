// Projected Marketplace: forecast against current volumes, as a list and as a matrix.
#pragma once

#include "engine/analysis/projected_market.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptProjMarket(const Model& model, const ProjectedMarket& market, bool includeAddresses);
Sheet RptProjMarketMatrix(const Model& model, const ProjectedMarket& market);

}  // namespace tarvo
