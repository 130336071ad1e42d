// Trade Area Totals: the whole market's population, potential, scripts and float at the field date.
#pragma once

#include "engine/calc/totals.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

Sheet RptTATotals(const Model& model, const MarketTotals& totals);

}  // namespace tarvo
