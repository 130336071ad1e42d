// Trade Area Totals: the whole market's population, potential, scripts and float.
#pragma once

#include "engine/analysis/totals_change.h"
#include "engine/calc/totals.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// In Balance mode: at the field date.
Sheet RptTATotals(const Model& model, const MarketTotals& totals);

// In Tactics mode: at the field date, at the market date, and the change between them.
Sheet RptTATotalsChange(const Model& model, const TotalsChange& totals);

}  // namespace tarvo
