// The reports by lifestyle on the large market once it is calculated, each until it stands in the report grid.
#include <benchmark/benchmark.h>

#include "desktop/grids/keyed_grid.h"
#include "desktop/mainwindow/form1.h"
#include "engine/analysis/selections.h"
#include "engine/reports/lifestyle/demographics_by_lifestyle.h"
#include "engine/reports/lifestyle/sales_by_lifestyle.h"
#include "engine/reports/lifestyle/survey_by_lifestyle.h"
#include "engine/reports/lifestyle/user_defined_report.h"
#include "metro.h"

namespace tarvo {
namespace {

// Loads the calculated market into a window once, then times a report from its making to its
// showing by the workspace. Each benchmark hands in a function that gets the model and the sector
// grid and returns the report; those with no use for one of them leave it unnamed. The market's
// calculation and the filling of the grid come before the loop and are not timed.
void Measure(benchmark::State& state, auto report) {
  Form1 window;
  Workspace& work = window.Work();
  work.ReplaceModel(CalculatedMetro(Mode::Balance), {});
  for (auto _ : state) work.ShowReport(report(work.Data(), work.Grids().Sectors()));
}

// Ten columns, 15 to 24, each with the same aggregation. Both user reports use them, so their
// times differ by the grouping and not by the columns.
UserReport TenColumns() {
  UserReport report;
  for (int col = 15; col < 25; ++col) report.columns.push_back({col, Aggregation::WeightedByCurPop});
  return report;
}

void LifestyleOfOneFacility(benchmark::State& state) {
  Measure(state,
          [](const Model& model, KeyedGrid&) { return RptFacLifestyle(model, SalesBySegment(model, {1}).front()); });
}

void LifestyleOfEveryFacility(benchmark::State& state) {
  Measure(state, [](const Model& model, KeyedGrid&) {
    return RptMultiFacLifestyle(model, SalesBySegment(model, AllFacilities(model)));
  });
}

void LifestyleOfEverySurvey(benchmark::State& state) {
  // The state is captured for the counter alone. It is set on every run, so the value reported is
  // that of the last one.
  Measure(state, [&state](const Model& model, KeyedGrid&) {
    NoFeedback silent;
    const auto surveys = SurveysBySegment(model, AllFacilities(model), silent);
    state.counters["surveys"] = static_cast<double>(surveys.size());
    return RptSurveyLifestyle(model, surveys);
  });
}

void LifestyleDemographics(benchmark::State& state) {
  Measure(state, [](const Model& model, KeyedGrid&) { return RptLifestyleDemo(model, DemographicsBySegment(model)); });
}

void UserReportByLifestyle(benchmark::State& state) {
  // Reads the figures from the cells of the sector grid, with the model beside them, so it relies
  // on Measure having put the market into the workspace first.
  Measure(state, [](const Model& model, KeyedGrid& sectors) {
    return SecRptByLifestyle(model, sectors.View().Cells(), sectors.RecordsOnScreen(), TenColumns());
  });
}

void UserReportBySector(benchmark::State& state) {
  // Works from the grid's cells alone: a report by sector takes neither the model nor the records
  // on screen.
  Measure(state, [](const Model&, KeyedGrid& sectors) { return SecRptBySector(sectors.View().Cells(), TenColumns()); });
}

BENCHMARK(LifestyleOfOneFacility);
BENCHMARK(LifestyleOfEveryFacility);
BENCHMARK(LifestyleOfEverySurvey);
BENCHMARK(LifestyleDemographics);
BENCHMARK(UserReportByLifestyle);
BENCHMARK(UserReportBySector);

}  // namespace
}  // namespace tarvo
