// The forecasts behind the growth and basis-of-sales reports, on the large market once it is calculated.
#include <benchmark/benchmark.h>

#include "engine/analysis/basis_of_sales.h"
#include "engine/analysis/selections.h"
#include "engine/analysis/three_year_growth.h"
#include "metro.h"

namespace tarvo {
namespace {

// Calculates the large market once in Tactics mode, then times a forecast on it. The model is
// const and is made before the loop, so its calculation is not timed and each run starts from the
// same figures.
void Measure(benchmark::State& state, auto forecast) {
  const Model model = CalculatedMetro(Mode::Tactics);
  NoFeedback feedback;
  for (auto _ : state) benchmark::DoNotOptimize(forecast(model, feedback));
}

// Both forecasts take this one strategy, so their times compare over the same years. EndFactor has
// an entry for each of the Years: change the two together.
const ForecastStrategy kThreeYears{.Years = 3, .EndFactor = {{1, 1.04f, 1.08f}}};

void ThreeYearsOfEveryFacility(benchmark::State& state) {
  Measure(state, [](const Model& model, Feedback& feedback) {
    return ForecastThreeYears(model, kThreeYears, AllFacilities(model), feedback);
  });
}

void BasisOfSalesOverThreeYears(benchmark::State& state) {
  Measure(state, [](const Model& model, Feedback& feedback) {
    return CalcBasisOfSales(model, {.BosFac = 1}, kThreeYears, feedback);
  });
}

BENCHMARK(ThreeYearsOfEveryFacility);
BENCHMARK(BasisOfSalesOverThreeYears);

}  // namespace
}  // namespace tarvo
