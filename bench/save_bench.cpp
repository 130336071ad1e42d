// Saving a calculated market: how long it takes, and how much memory the save needs beyond what the model holds.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "metro.h"

namespace tarvo {
namespace {

// The save of `model` with its distances and volumes: the time, the file's size, and the most that the process
// held while saving above what it held before (`save_peak_MB`), the model itself not counted.
void TimeSave(benchmark::State& state, Model model) {
  NoFeedback silent;
  CalcMkt(model, silent);
  const QTemporaryDir folder;
  const QString path = folder.filePath("saved.bal");
  if (!MeasureMemoryFromHere()) return state.SkipWithError("The system does not let the peak be measured afresh");
  const double before = ResidentMegabytes();
  for (auto _ : state) SaveModel(model, path);
  state.counters["save_peak_MB"] = PeakMegabytes() - before;
  state.counters["file_MB"] = QFileInfo(path).size() / 1048576.0;
}

void SaveCalculatedMetro(benchmark::State& state) { TimeSave(state, OpenedMetro()); }
BENCHMARK(SaveCalculatedMetro)->Iterations(1)->Unit(benchmark::kMillisecond);

void LargestSave(benchmark::State& state) { TimeSave(state, LargestMarket()); }
BENCHMARK(LargestSave)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvo
