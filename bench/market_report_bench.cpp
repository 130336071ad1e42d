// The trade-area, market, chain and sector reports on the large market, from its results to the sheet shown in a grid.
#include <benchmark/benchmark.h>

#include "desktop/platform/spreadsheet/grid.h"
#include "engine/analysis/selections.h"
#include "engine/reports/frame/neighborhood_report.h"
#include "engine/reports/frame/sector_summary.h"
#include "engine/reports/frame/stores_report.h"
#include "engine/reports/frame/trade_area_data.h"
#include "engine/reports/frame/trade_area_totals.h"
#include "engine/reports/market/chain_summary.h"
#include "engine/reports/market/correlation_report.h"
#include "engine/reports/market/primary_potential_report.h"
#include "engine/reports/market/profile_report.h"
#include "engine/reports/market/projected_market_report.h"
#include "engine/reports/market/sector_matrices.h"
#include "engine/reports/market/sector_parameters_report.h"
#include "engine/reports/market/store_pages.h"
#include "metro.h"

namespace tarvo {
namespace {

constexpr char kNoPeak[] = "The system does not let the peak be measured afresh";

// The peak is that of this measurement alone: the model, the process as it was before, and the report.
void MarketReport(benchmark::State& state, Mode mode, Sheet (*report)(const Model&)) {
  if (!MeasureMemoryFromHere()) return state.SkipWithError(kNoPeak);
  const Model model = CalculatedMetro(mode);
  Grid grid;
  for (auto _ : state) {
    grid.SetSheet({});  // As the commands of the largest reports do.
    grid.SetSheet(report(model));
  }
  state.counters["peak_MB"] = PeakMegabytes();
}

Sheet Totals(const Model& model) { return RptTATotals(model, CalcMktTotals(model)); }
Sheet ChangedTotals(const Model& model) { return RptTATotalsChange(model, CompareTotals(model)); }
Sheet Sectors(const Model& model) { return RptSectorSummary(model, SummarizeSectors(model, AllSectors(model))); }
Sheet Stores(const Model& model) { return RptStoresInOper(model, SummarizeStores(model, AllFacilities(model)), true); }

Sheet DataByFacility(const Model& model) {
  return RptTradeAreaByFacility(model, TradeAreas(model, AllFacilities(model), 2), 2);
}
Sheet DataBySector(const Model& model) { return RptTradeAreaBySector(model, AllSectors(model)); }
Sheet DataByTract(const Model& model) { return RptTradeAreaByTract(model, CensusByTract(model).value()); }

Sheet WholeNeighborhood(const Model& model) {
  NoFeedback feedback;
  const Neighborhood everywhere = NeighborhoodOf(model, AllSectors(model), feedback).value();
  return RptNeighborhood(model, everywhere, AllFacilities(model), "*", 0);
}

Sheet Chains(const Model& model) {
  const ChainSummary summary = SummarizeChains(model, GroupByChain(model, TradingFacilities(model)));
  return RptChainSummary(model, summary, 0, ChainColumns::WithChange);
}

Sheet ProfileWithChains(const Model& model) { return RptMktProfile(model, ProfileKind::Chains); }
Sheet ProfileWithStores(const Model& model) { return RptMktProfile(model, ProfileKind::Stores); }
Sheet Narrative(const Model& model) { return RptTAPotential(model, PrimaryPotentialOf(model).value()); }
Sheet Parameters(const Model& model) { return RptSectorParams(model, ParametersOf(model, AllSectors(model))); }

ProjectedMarket Projection(const Model& model) {
  return ProjectMarket(model, AllFacilities(model), 0, kGridProjection);
}
Sheet ProjectedList(const Model& model) { return RptProjMarket(model, Projection(model), true); }
Sheet ProjectedMatrix(const Model& model) { return RptProjMarketMatrix(model, Projection(model)); }

Sheet FullSurvey(const Model& model) {
  CorrelationSet survey;
  for (const int sec : OneTo(kMaxSurveyEntries))
    survey.Entries.Append({model.Sectors[sec].Key, static_cast<float>(sec % 7), 10});
  return RptCorrelation(model, 1, Correlate(model, 1, survey));
}

Sheet ChainShares(const Model& model) {
  return RptChainSharesBySector(model, ChainSharesBySector(model, GroupByChain(model, OpenFacilities(model))));
}

Sheet FacilityShares(const Model& model) { return RptFacilitySharesBySector(model, FacilitySharesBySector(model)); }

Sheet FacilitySales(const Model& model) {
  const NbhdSelection everything{AllSectors(model), AllFacilities(model)};
  return RptSalesBySector(model, everything, SalesOf(model, everything));
}

// The largest report, and then a small one in its place: what the process keeps of the large one once the program is
// idle again. Measured: none, the process ends smaller than it began; the allocator kept 525 MB before it was asked to
// give them back.
void LargeReportGivesWay(benchmark::State& state) {
  const Model model = CalculatedMetro(Mode::Balance);
  Grid grid;
  const double before = ResidentMegabytes();
  for (auto _ : state) {
    grid.SetSheet(FacilitySales(model));
    grid.SetSheet(Totals(model));
    QCoreApplication::processEvents();
  }
  state.counters["kept_MB"] = ResidentMegabytes() - before;
}
BENCHMARK(LargeReportGivesWay)->Iterations(2);

// Every store's sales in every sector of the largest market a model can hold, 128 million cells, and then a small
// report in its place: the peak, and what the process holds after.
void LargestFacilitySales(benchmark::State& state) {
  if (!MeasureMemoryFromHere()) return state.SkipWithError(kNoPeak);
  Model model = LargestMarket();
  model.ModelMode = Mode::Balance;
  NoFeedback silent;
  CalcMkt(model, silent);
  Grid grid;
  for (auto _ : state) {
    grid.SetSheet({});
    grid.SetSheet(FacilitySales(model));
  }
  state.counters["peak_MB"] = PeakMegabytes();
  grid.SetSheet(Totals(model));
  QCoreApplication::processEvents();  // The large sheet's memory goes back once the program is idle.
  state.counters["resident_after_MB"] = ResidentMegabytes();
}
BENCHMARK(LargestFacilitySales)->Iterations(1);

BENCHMARK_CAPTURE(MarketReport, Totals, Mode::Balance, Totals);
BENCHMARK_CAPTURE(MarketReport, TotalsChange, Mode::Tactics, ChangedTotals);
BENCHMARK_CAPTURE(MarketReport, SectorSummary, Mode::Balance, Sectors);
BENCHMARK_CAPTURE(MarketReport, StoresInOperation, Mode::Balance, Stores);
BENCHMARK_CAPTURE(MarketReport, DataByFacility, Mode::Balance, DataByFacility);
BENCHMARK_CAPTURE(MarketReport, DataBySector, Mode::Balance, DataBySector);
BENCHMARK_CAPTURE(MarketReport, DataByTract, Mode::Balance, DataByTract);
BENCHMARK_CAPTURE(MarketReport, Neighborhood, Mode::Balance, WholeNeighborhood);
BENCHMARK_CAPTURE(MarketReport, ChainSummary, Mode::Tactics, Chains);
BENCHMARK_CAPTURE(MarketReport, ProfileWithChains, Mode::Balance, ProfileWithChains);
BENCHMARK_CAPTURE(MarketReport, ProfileWithStores, Mode::Balance, ProfileWithStores);
BENCHMARK_CAPTURE(MarketReport, StoreSheets, Mode::Balance, RptStoreSheets);
BENCHMARK_CAPTURE(MarketReport, PrimaryPotential, Mode::Balance, Narrative);
BENCHMARK_CAPTURE(MarketReport, SectorParameters, Mode::Balance, Parameters);
BENCHMARK_CAPTURE(MarketReport, ProjectedList, Mode::Tactics, ProjectedList);
BENCHMARK_CAPTURE(MarketReport, ProjectedMatrix, Mode::Tactics, ProjectedMatrix);
BENCHMARK_CAPTURE(MarketReport, Correlation, Mode::Balance, FullSurvey);
BENCHMARK_CAPTURE(MarketReport, ChainShares, Mode::Balance, ChainShares);
BENCHMARK_CAPTURE(MarketReport, FacilityShares, Mode::Balance, FacilityShares)->Iterations(2);
BENCHMARK_CAPTURE(MarketReport, FacilitySales, Mode::Balance, FacilitySales)->Iterations(2);

}  // namespace
}  // namespace tarvo
