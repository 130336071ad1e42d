// The facility reports and the search for the best site, on the large market once it is calculated.
#include <benchmark/benchmark.h>

#include "engine/analysis/search_box.h"
#include "engine/analysis/selections.h"
#include "engine/reports/facility/alignment_report.h"
#include "engine/reports/facility/competitor_report.h"
#include "engine/reports/facility/multi_location_report.h"
#include "metro.h"

namespace tarvo {
namespace {

void CompetitorReport(benchmark::State& state) {
  const Model model = CalculatedMetro(Mode::Balance);
  for (auto _ : state) benchmark::DoNotOptimize(RptCompInfo(model, AllFacilities(model)));
}

void AlignmentReport(benchmark::State& state) {
  const Model model = CalculatedMetro(Mode::Balance);
  for (auto _ : state) benchmark::DoNotOptimize(RptImagePerform(model, AlignFacilities(model, RatingSet::Eleven)));
}

// At least 2,500 sites, each with the curve of a chain's closest store. Target: 5 s. Measured: 0.06 s on eight
// threads, 0.28 s on one.
void SiteSearchOf2500Sites(benchmark::State& state) {
  const Model model = CalculatedMetro(Mode::Tactics);
  SiteSearch search{.MultiLocSpacing = 10,
                    .MultiLocDraw = 90,
                    .MultiLocImage = {.fixed = 100},
                    .MultiLocCurve = {.chain = model.Facilities[1].Extra.Chain},
                    .MultiLocRadius = 2,
                    .MultiLocSize = 10000};
  while (SitesInSearchBox(model, search.MultiLocSpacing, 0).value().size() < 2500) search.MultiLocSpacing *= 0.99f;
  NoFeedback silent;
  for (auto _ : state) {
    const auto sites = SearchSites(model, search, silent).value();
    benchmark::DoNotOptimize(RptMultiLoc(model, {}, search, sites));
    state.counters["sites"] = sites.size();
  }
}

BENCHMARK(CompetitorReport);
BENCHMARK(AlignmentReport);
BENCHMARK(SiteSearchOf2500Sites);

}  // namespace
}  // namespace tarvo
