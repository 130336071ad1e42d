// One facility's sales over the years of a forecast strategy. The market must be calculated.
#pragma once

#include "engine/base/feedback.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// Each year's average and ending sales.
Sheet RptGrowthPattern(const Model& model, const ForecastStrategy& strategy, int fac, Feedback& feedback);

// Each year's ending sales against both areas and the market.
Sheet RptGrowthTotSales(const Model& model, const ForecastStrategy& strategy, int fac, Feedback& feedback);

// The four quarters up to the market date, then each year's ending sales.
Sheet RptQuarters(const Model& model, const ForecastStrategy& strategy, int fac, Feedback& feedback);

}  // namespace tarvo
