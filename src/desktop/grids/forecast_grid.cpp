/*
 * Edits the forecast strategies as a copy of the installation's table, which is loaded whole and
 * written back whole. The grid keeps a reference to that table, so the table must outlive it.
 */
#include "desktop/grids/forecast_grid.h"

namespace tarvo {
namespace {

constexpr int kNewStrategyYears = 3;

// The row after the four built-in strategies is "User2".
constexpr int kUserNumberOffset = 3;

}  // namespace

ForecastGrid::ForecastGrid(Table<ForecastStrategy>& strategies, Model& model, Feedback& feedback)
    : DataGrid({.name = "spForecast", .loader = "LoadForecastGrid", .subject = "forecast grid", .frozenColumns = 1},
               model, feedback),
      strategies_(strategies) {}

void ForecastGrid::DefineColumns() {
  using Strategy = ForecastStrategy;
  ColumnTable<Strategy> columns{
      {"Label", {}, &Strategy::Label},
      {"Rpt Fmt", {}, &Strategy::RptFmt},
      {"Years", {}, &Strategy::Years},
  };
  for (const int quarter : decltype(Strategy::QtrFactor)::Indexes()) {
    columns.Append({"Qtr " + ShortText(quarter), {}, Slot(&Strategy::QtrFactor, quarter)});
  }
  // Average and end factors alternate, giving Avg 1, End 1, Avg 2, End 2 and so on.
  for (const int year : OneTo(kForecastYears)) {
    columns.Append({"Avg " + ShortText(year), {}, Slot(&Strategy::AvgFactor, year)});
    columns.Append({"End " + ShortText(year), {}, Slot(&Strategy::EndFactor, year)});
  }
  columns.Append({"Calc Meth", {}, &Strategy::CalcMeth});
  columns.Append(GridColumn<Strategy>("Show Pop Trend", {}, &Strategy::ShowPopTrend).Hidden());
  rows_.SetColumns(std::move(columns));
}

std::optional<RowLimit> ForecastGrid::Limit() const {
  return RowLimit{kMaxForecasts, "That action would bring you above the current maximum number of forecasts."};
}

void ForecastGrid::InsertNewRow(int row) {
  // Row 5 gives 5 - 3, so "User2"; rows 1 to 4 all give "User1", as the number never falls below
  // 1.
  ForecastStrategy strategy{.Label = "User" + ShortText(std::max(row - kUserNumberOffset, 1)),
                            .Years = kNewStrategyYears};
  // Only the years that the new strategy covers get a factor of 1; later years keep the default of
  // the record.
  for (const int year : OneTo(kNewStrategyYears)) strategy.AvgFactor[year] = strategy.EndFactor[year] = 1;
  rows_.Insert(row, std::move(strategy));
}

}  // namespace tarvo
