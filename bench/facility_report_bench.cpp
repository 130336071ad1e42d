// The facility reports and the search for the best site, on the large market once it is calculated.
#include <benchmark/benchmark.h>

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

// The sites of MetroSiteSearch. Target: 5 s.
void SiteSearchOf2500Sites(benchmark::State& state) {
  const Model model = CalculatedMetro(Mode::Tactics);
  const SiteSearch search = MetroSiteSearch(model);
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
