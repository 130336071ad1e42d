// Sales Forecast by Census Tract: who lives in each tract, what a site takes from it, and the site's total sales.
#pragma once

#include "engine/analysis/tract_volumes.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptSalesByCenTrct(const Model& model, const TractForecast& forecast);

}  // namespace tarvo
