// One facility's forecast as a series of quarters or years. The market must be calculated.
#pragma once

#include <optional>
#include "engine/base/feedback.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"

namespace tarvo {

enum class Periods {
  Quarters,      // The four that end at the market date.
  YearAverages,  // As many as the strategy has years.
  YearEnds,
};

struct PeriodSales {
  double sales = 0;
  double perArea = 0;
};

Table<PeriodSales> ForecastSales(const Model& model, const ForecastStrategy& strategy, int fac, Periods periods,
                                 Feedback& feedback);

// The end of a year, set against both of the facility's areas and against the market.
struct YearTotals {
  double sales = 0;
  float perSalesArea = 0, perTotalArea = 0;  // 0 without that area.
  std::optional<float> share;                // A fraction of the market's potential, if that has any.
};

Table<YearTotals> ForecastYearTotals(const Model& model, const ForecastStrategy& strategy, int fac, Feedback& feedback);

}  // namespace tarvo
