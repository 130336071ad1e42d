/*
 * Runs a Forecaster through consecutive periods for one facility and collects a row for each, in
 * order. Every call builds its own Forecaster, so projections are reused between the periods of
 * one call but not between calls.
 */
#include "engine/analysis/growth.h"
#include "engine/analysis/forecast.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

constexpr int kQuarters = 4;

double SalesIn(Forecaster& forecaster, int fac, Periods periods, int period) {
  if (periods == Periods::Quarters) return forecaster.Quarter(fac, period);
  return periods == Periods::YearAverages ? forecaster.YearAverage(fac, period) : forecaster.YearEnd(fac, period);
}

float PerUnit(double sales, std::int32_t area) { return static_cast<float>(RatioOverPositive(sales, area)); }

}  // namespace

Table<PeriodSales> ForecastSales(const Model& model, const ForecastStrategy& strategy, int fac, Periods periods,
                                 Feedback& feedback) {
  Forecaster forecaster(model, strategy, feedback);
  Table<PeriodSales> series;
  // Quarters are a fixed four, whatever number of years the strategy has.
  for (const int period : OneTo(periods == Periods::Quarters ? kQuarters : forecaster.Years())) {
    const double sales = SalesIn(forecaster, fac, periods, period);
    series.Append({sales, sales / SizeOrOne(model, fac)});
  }
  return series;
}

Table<YearTotals> ForecastYearTotals(const Model& model, const ForecastStrategy& strategy, int fac,
                                     Feedback& feedback) {
  const Facility& facility = model.Facilities[fac];
  Forecaster forecaster(model, strategy, feedback);
  Table<YearTotals> years;
  for (const int year : OneTo(forecaster.Years())) {
    const auto [sales, share] = forecaster.YearEndWithShare(fac, year);
    // Both areas are used here whatever the model's size basis. Unlike SizeOrOne, a missing area
    // gives 0 and not the sales themselves.
    years.Append({sales, PerUnit(sales, facility.SalesArea), PerUnit(sales, facility.TotalArea), share});
  }
  return years;
}

}  // namespace tarvo
