// The data grids on the large market: opening it, and storing or pasting into its sectors.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>

#include "desktop/grids/keyed_grid.h"
#include "desktop/grids/sector_columns.h"
#include "desktop/mainwindow/form1.h"
#include "metro.h"

namespace tarvo {
namespace {

// Times a window's workspace as the large market is put into it, as one sector value is written
// and stored, and as a whole column is pasted. The last two open the market before their loops, so
// their runs share one filled grid and keep what earlier runs left there.
void OpenMetro(Workspace& work) { work.ReplaceModel(OpenedMetro(), {}); }

void OpenToFilledGrids(benchmark::State& state) {
  Form1 window;
  for (auto _ : state) OpenMetro(window.Work());
}
BENCHMARK(OpenToFilledGrids);

void StoreSectorsAfterOneEdit(benchmark::State& state) {
  Form1 window;
  OpenMetro(window.Work());
  KeyedGrid& sectors = window.Work().Grids().Sectors();
  for (auto _ : state) {
    sectors.Write({{1, SecCol::kPCE, 12}});
    sectors.StoreChanges();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(StoreSectorsAfterOneEdit);

void PasteASectorColumn(benchmark::State& state) {
  Form1 window;
  OpenMetro(window.Work());
  Grid& view = window.Work().Grids().Sectors().View();
  view.SetActive(1, SecCol::kPCE);
  for (int value = 1; auto _ : state) {
    // Counting up gives each run a new figure, 2 on the first and 3 on the second, with one line
    // for each row of the sheet.
    QApplication::clipboard()->setText((ShortText(++value) + '\n').repeated(view.Cells().Rows()));
    view.Paste();
  }
}
BENCHMARK(PasteASectorColumn);

}  // namespace
}  // namespace tarvo
