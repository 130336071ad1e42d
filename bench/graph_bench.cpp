// The graphs of the large market, from its results to a picture.
#include <benchmark/benchmark.h>

#include "desktop/graphs/chain_graphs.h"
#include "desktop/graphs/dirt_chart.h"
#include "desktop/graphs/graph.h"
#include "engine/analysis/chain_selection.h"
#include "engine/analysis/selections.h"
#include "metro.h"

namespace tarvo {
namespace {

// Times the way from a calculated market to chain figures and, for the two charts, on to a
// rendered picture. The dirt figures come from the model that WithNeutralImages returns, the share
// bars from the market as calculated. Here the neutral model is made inside the loop and counts
// towards the time, while the dirt chart makes it once beforehand.
void DirtValueOfEveryChain(benchmark::State& state) {
  const Model model = CalculatedMetro(Mode::Balance);
  NoFeedback silent;
  for (auto _ : state) {
    const Model neutral = WithNeutralImages(model, silent);
    benchmark::DoNotOptimize(DirtValueChain(neutral, ChainEntries(neutral, {kAllChains}).value()));
  }
}

void DirtChartOfEveryFacility(benchmark::State& state) {
  NoFeedback silent;
  const Model neutral = WithNeutralImages(CalculatedMetro(Mode::Balance), silent);
  DirtChart chart;
  chart.resize(840, 700);
  for (auto _ : state) {
    chart.Show(DirtValueFacil(neutral, AllFacilities(neutral)));
    // grab() paints the widget into a pixmap at once, though it was never shown on a screen;
    // without it the painting would not be timed.
    benchmark::DoNotOptimize(chart.grab());
  }
}

void MarketShareBarsOfEveryChain(benchmark::State& state) {
  const Model model = CalculatedMetro(Mode::Tactics);
  Graph graph("Graph1");
  graph.resize(1260, 660);
  for (auto _ : state) {
    graph.Draw(MarketShareBars(model, ChainEntries(model, {kAllChains}).value()));
    benchmark::DoNotOptimize(graph.grab());
  }
  state.counters["bars"] = graph.Settings().labels.size();
}

BENCHMARK(DirtValueOfEveryChain);
BENCHMARK(DirtChartOfEveryFacility);
BENCHMARK(MarketShareBarsOfEveryChain);

}  // namespace
}  // namespace tarvo
