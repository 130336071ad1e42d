// The growth pattern of several facilities: their sales in the market year and the two after it.
#pragma once

#include "engine/analysis/three_year_growth.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptGrowth3YrMulti(const Model& model, const ThreeYearGrowth& growth);

}  // namespace tarvo
