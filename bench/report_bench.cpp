// The trade-area reports and the forecasts behind other reports, on the large market once it is calculated.
#include <benchmark/benchmark.h>

#include "engine/analysis/basis_of_sales.h"
#include "engine/analysis/forecast.h"
#include "engine/analysis/selections.h"
#include "engine/reports/frame/neighborhood_report.h"
#include "engine/reports/frame/sector_summary.h"
#include "engine/reports/frame/stores_report.h"
#include "engine/reports/frame/trade_area_data.h"
#include "metro.h"

namespace tarvo {
namespace {

// Times reports and forecasts by handing each one to Measure as a lambda. Measure calculates the
// market once, in the mode that the report needs, and then calls the lambda in the timed loop with
// that same constant model and one shared feedback. Whatever a lambda computes on the way to its
// result is therefore part of the time, while opening and calculating the market are not. The six
// reports run in Balance mode and the two forecasts in Tactics mode.
void Measure(benchmark::State& state, Mode mode, auto report) {
  const Model model = CalculatedMetro(mode);
  NoFeedback feedback;
  for (auto _ : state) benchmark::DoNotOptimize(report(model, feedback));
}

// One end factor for each of the three years: 1, 1.04 and 1.08. Both forecasts share it, so a
// change here alters both timings.
const ForecastStrategy kThreeYears{.Years = 3, .EndFactor = {{1, 1.04f, 1.08f}}};

void SectorSummaryReport(benchmark::State& state) {
  Measure(state, Mode::Balance, [](const Model& model, Feedback&) {
    // The summary is made anew in each step, so the time is that of summarizing and laying out
    // together.
    return RptSectorSummary(model, SummarizeSectors(model, AllSectors(model)));
  });
}

void StoresInOperationReport(benchmark::State& state) {
  Measure(state, Mode::Balance, [](const Model& model, Feedback&) {
    return RptStoresInOper(model, SummarizeStores(model, AllFacilities(model)), true);
  });
}

void TradeAreaByFacilityReport(benchmark::State& state) {
  Measure(state, Mode::Balance, [](const Model& model, Feedback&) {
    // The same 2 goes to the trade areas and to the report made of them.
    return RptTradeAreaByFacility(model, TradeAreas(model, AllFacilities(model), 2), 2);
  });
}

void TradeAreaBySectorReport(benchmark::State& state) {
  Measure(state, Mode::Balance,
          [](const Model& model, Feedback&) { return RptTradeAreaBySector(model, AllSectors(model)); });
}

void TradeAreaByTractReport(benchmark::State& state) {
  Measure(state, Mode::Balance,
          [](const Model& model, Feedback&) { return RptTradeAreaByTract(model, CensusByTract(model).value()); });
}

void NeighborhoodReport(benchmark::State& state) {
  Measure(state, Mode::Balance, [](const Model& model, Feedback& feedback) {
    return RptNeighborhood(model, NeighbourhoodOf(model, AllSectors(model), feedback).value(), AllFacilities(model),
                           "*", 0);
  });
}

void ThreeYearsOfEveryFacility(benchmark::State& state) {
  Measure(state, Mode::Tactics, [](const Model& model, Feedback& feedback) {
    // Returns the forecast itself; no sheet is laid out, unlike in the reports above.
    return ForecastThreeYears(model, kThreeYears, AllFacilities(model), feedback);
  });
}

void BasisOfSalesOverThreeYears(benchmark::State& state) {
  Measure(state, Mode::Tactics, [](const Model& model, Feedback& feedback) {
    // Forecasts for facility 1 alone. The strategy has static storage, so the lambda can use it
    // without a capture.
    return CalcBasisOfSales(model, {.BosFac = 1}, kThreeYears, feedback);
  });
}

BENCHMARK(SectorSummaryReport);
BENCHMARK(StoresInOperationReport);
BENCHMARK(TradeAreaByFacilityReport);
BENCHMARK(TradeAreaBySectorReport);
BENCHMARK(TradeAreaByTractReport);
BENCHMARK(NeighborhoodReport);
BENCHMARK(ThreeYearsOfEveryFacility);
BENCHMARK(BasisOfSalesOverThreeYears);

}  // namespace
}  // namespace tarvo
