// The market calculation on 900 stores and 9,000 sectors. Each run also checks its results.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/calc/alignment.h"
#include "engine/calc/fit.h"
#include "engine/calc/floats.h"
#include "engine/calc/market.h"
#include "engine/calc/pulls.h"
#include "engine/calc/router.h"
#include "metro.h"
#include "support/engine/expected_results.h"

namespace tarvo {
namespace {

void CheckAgainst(benchmark::State& state, double ExpectedResult::*column, double tolerance, auto actual) {
  const auto expected = ReadExpectedResults("bench/data/metro.bal.expected.tsv");
  double worst = 0;
  for (const int fac : expected.Indexes()) worst = std::max(worst, std::abs(actual(fac) / expected[fac].*column - 1));
  state.counters["worst_error"] = worst;
  if (worst > tolerance) state.SkipWithError("The results differ from the independent calculation");
}

void CheckVolumes(benchmark::State& state, const Model& model) {
  CheckAgainst(state, &ExpectedResult::volume, kVolumeTolerance, [&](int fac) { return model.FacVolume[fac]; });
}

// The first Market, with all distances, of the market as it was opened.
Model TimeFirstMarket(benchmark::State& state, const Model& opened) {
  NoFeedback silent;
  Model model;
  MeasureMemoryFromHere();  // For what the process holds after.
  for (auto _ : state) CalcMkt(model = opened, silent);
  state.counters["resident_MB"] = ResidentMegabytes();
  return model;
}

// Target: 0.5 s on eight threads, and 350 MB.
void FirstMarket(benchmark::State& state) { CheckVolumes(state, TimeFirstMarket(state, OpenedMetro())); }
BENCHMARK(FirstMarket);

// Target: 0.15 s.
void MarketAfterImageEdit(benchmark::State& state) {
  NoFeedback silent;
  Model model = CalculatedMetro(Mode::Balance);
  for (auto _ : state) {
    model.MarkStale(Stale::Pulls);
    CalcMkt(model, silent);
  }
  CheckVolumes(state, model);
}
BENCHMARK(MarketAfterImageEdit);

// Target: 0.5 s.
void ImageAfterMarket(benchmark::State& state) {
  NoFeedback silent;
  const Model opened = OpenedMetro();
  Model model = CalculatedMetro(Mode::Balance);
  for (auto _ : state) {
    model.Facilities = opened.Facilities;
    model.Sectors = opened.Sectors;
    AdjustFloat(model, silent);
    FitImage(model, silent);
    CalcIPA(model, silent);
  }
  CheckAgainst(state, &ExpectedResult::fittedImage, kFitTolerance,
               [&](int fac) { return model.Facilities[fac].Image; });
}
BENCHMARK(ImageAfterMarket);

// The first Market on the largest market a model can hold. No independent results come with it: the check is that
// every open store takes some volume.
void LargestFirstMarket(benchmark::State& state) {
  const Model model = TimeFirstMarket(state, LargestMarket());
  for (const int fac : model.Facilities.Indexes()) {
    if (!model.FacClosed(fac) && !(model.FacVolume[fac] > 0)) state.SkipWithError("A store takes no volume");
  }
}
BENCHMARK(LargestFirstMarket)->Iterations(2);

// Routing, pulls and volume of a store that is not in the model.
void OneTestSite(benchmark::State& state) {
  const Model model = CalculatedMetro(Mode::Balance);
  const Router router(model);
  const PullCalculator calculator(model);
  std::vector<float> distances(model.NumSec()), pulls(model.NumSec());
  int sec = 0;
  for (auto _ : state) {
    sec = (sec + 101) % model.NumSec();
    router.DistancesTo(LocationOf(model.Sectors[sec + 1]), distances);
    calculator.Fill({.size = 10000, .image = 100, .curve = 50}, distances, pulls);
    benchmark::DoNotOptimize(TrialVolume(model, pulls));
  }
}
BENCHMARK(OneTestSite);

}  // namespace
}  // namespace tarvo
