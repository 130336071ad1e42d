// The grid at its largest: showing, scrolling and fitting columns.
#include <benchmark/benchmark.h>

#include <QScrollBar>

#include "desktop/platform/spreadsheet/grid.h"

namespace tarvo {
namespace {

// Builds a sheet of computed figures and times the grid as it takes the sheet, scrolls it and fits
// its columns. The cells depend on row and column alone, so a given size yields the same sheet on
// every run.
Sheet Figures(int rows, int columns) {
  Sheet sheet(rows, columns);
  sheet.look = {.frozenRows = 4, .frozenColumns = 1, .textRunsOn = true};
  for (int col = 2; col <= columns; ++col) sheet.ApplyToColumn(col, NumberStyle(2));
  for (const int row : OneTo(rows)) {
    sheet.Set(row, 1, "Store " + ShortText(row));
    // The operators work from left to right: row 100, column 200 gives 20000 % 9973 = 54, then 54
    // / 7.0, about 7.71. At 9,000 by 1,800 the product peaks at 16.2 million, well within an int.
    for (int col = 2; col <= columns; ++col) sheet.Set(row, col, row * col % 9973 / 7.0);
  }
  return sheet;
}

void GridShow(benchmark::State& state) {
  Grid grid;
  for (auto _ : state) {
    state.PauseTiming();
    // SetSheet is handed the sheet by move, so each run builds a new one, with the clock stopped.
    Sheet sheet = Figures(9000, 1800);
    state.ResumeTiming();
    grid.SetSheet(std::move(sheet));
  }
}
BENCHMARK(GridShow)->Iterations(2);

void GridScrollWhileSelected(benchmark::State& state) {
  Grid grid;
  grid.resize(1280, 720);
  grid.SetSheet(Figures(9000, 1800));
  grid.show();
  grid.selectAll();
  for (auto _ : state) {
    // Steps by 997 and wraps: at 4500 of a maximum of 5000 it goes to 497. The remainder needs a
    // maximum above 0, so the sheet must stay larger than the window.
    for (QScrollBar* bar : {grid.verticalScrollBar(), grid.horizontalScrollBar()})
      bar->setValue((bar->value() + 997) % bar->maximum());
    QCoreApplication::processEvents();
  }
}
BENCHMARK(GridScrollWhileSelected)->Iterations(100);

void GridFitColumns(benchmark::State& state) {
  Grid grid;
  grid.SetSheet(Figures(state.range(0), state.range(1)));
  for (auto _ : state) grid.FitColumns();
}
BENCHMARK(GridFitColumns)->Args({9000, 44})->Args({900, 183});

}  // namespace
}  // namespace tarvo
