// The reports about one facility on the large market, from its results to the sheet shown in a grid.
#include <benchmark/benchmark.h>

#include "desktop/platform/spreadsheet/grid.h"
#include "engine/reports/single/direct_distance_reports.h"
#include "engine/reports/single/distance_bands_report.h"
#include "engine/reports/single/growth_reports.h"
#include "engine/reports/single/store_volume_reports.h"
#include "engine/reports/single/tract_forecast_report.h"
#include "engine/reports/single/what_if_report.h"
#include "metro.h"

namespace tarvo {
namespace {

// Times reports about one facility, each wrapped in a function that takes only the model, so that
// SingleReport can call them all through one pointer type. The market is calculated once in
// Tactics mode; each timed step then builds a sheet and puts it into the same grid in place of the
// last one. Every wrapper passes this facility number.
constexpr int kSite = 1;

void SingleReport(benchmark::State& state, Sheet (*report)(const Model&)) {
  const Model model = CalculatedMetro(Mode::Tactics);
  Grid grid;
  for (auto _ : state) grid.SetSheet(report(model));
}

Sheet NinetyNineTactics(const Model& model) {
  // Fills the comparison to kMaxTactics entries, all of them the site's present tactic.
  return RptWhatIf(model, CompareTactics(model, {kSite, Table<Tactic>(kMaxTactics, TacticOf(model, kSite))}));
}

Sheet EverySector(const Model& model) { return RptStVolBySec(model, VolumesBySector(model, kSite, 0)); }
Sheet EveryTract(const Model& model) { return RptStVolByCenTrct(model, VolumesByTract(model, kSite), 0); }
Sheet TractSales(const Model& model) { return RptSalesByCenTrct(model, ForecastByTract(model, kSite)); }
Sheet SectorDistances(const Model& model) { return RptDistToSec(model, kSite); }
Sheet Competitors(const Model& model) { return RptDistToComp(model, kSite, Ruling::Lines, Rivals::All); }

Sheet TenThousandBands(const Model& model) {
  // The matrix row is multiplied by the map scale before the width of a band is taken from it.
  const float farthest = std::ranges::max(model.DistanceMatrix.Row(kSite)) * model.ModelHdr.MapScale;
  // The width is a ten-thousandth of the farthest distance: were that 50, each band would be 0.005
  // wide, and 10,000 of them would reach it.
  return RptMktShrByDist(model, BandsByDistance(model, kSite, farthest / 10'000, kMaxReportBands).value());
}

// The report is a template argument, so each one gets its own plain function, which a capturing
// lambda could not give.
template <auto report>
Sheet TenYears(const Model& model) {
  constexpr auto kFactors = Slots<float, kForecastYears>::Filled(1.1f);
  NoFeedback silent;
  // The braces take the type of the report's own second parameter. Average and end factors are
  // alike, 1.1 in every year.
  return report(model, {.Years = kForecastYears, .AvgFactor = kFactors, .EndFactor = kFactors}, kSite, silent);
}

BENCHMARK_CAPTURE(SingleReport, WhatIf, NinetyNineTactics);
BENCHMARK_CAPTURE(SingleReport, VolumeBySector, EverySector);
BENCHMARK_CAPTURE(SingleReport, VolumeByTract, EveryTract);
BENCHMARK_CAPTURE(SingleReport, SalesByTract, TractSales);
BENCHMARK_CAPTURE(SingleReport, SharesByDistance, TenThousandBands);
BENCHMARK_CAPTURE(SingleReport, GrowthPattern, TenYears<RptGrowthPattern>);
BENCHMARK_CAPTURE(SingleReport, GrowthTotalAndSales, TenYears<RptGrowthTotSales>);
BENCHMARK_CAPTURE(SingleReport, Quarters, TenYears<RptQuarters>);
BENCHMARK_CAPTURE(SingleReport, DistanceToSectors, SectorDistances);
BENCHMARK_CAPTURE(SingleReport, DistanceToCompetitors, Competitors);

}  // namespace
}  // namespace tarvo
