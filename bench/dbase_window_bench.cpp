// The largest dBase table that the bounds take, read and shown in the import window.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "desktop/exchange/dbase_window.h"
#include "desktop/mainwindow/form1.h"
#include "engine/base/files.h"
#include "engine/exchange/imports.h"
#include "metro.h"
#include "support/engine/digit_table.h"

namespace tarvo {
namespace {

constexpr int kMostFields = 255, kMostRecords = 32'767;

// 255 number fields of one digit by 32,767 records, 8 MB: the time to read it and show it, the most that the process
// held meanwhile above what it held before (`peak_MB`), and what the bound on reading reckoned it would take
// (`reckoned_MB`).
void LargestDbaseTableShown(benchmark::State& state) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("largest.dbf");
  const QByteArray bytes = DigitTable(kMostFields, kMostRecords);
  WriteFile(path, bytes);
  Form1 window;
  FrmDB dbase(window.Work());
  dbase.Open(kSectorImport, ReadDbaseTable(ProjectFile("data/samples/import/sectors.dbf")), folder.path());
  dbase.close();
  if (!MeasureMemoryFromHere()) return state.SkipWithError("The system does not let the peak be measured afresh");
  const double before = ResidentMegabytes();
  for (auto _ : state) {
    dbase.Open(kSectorImport, ReadDbaseTable(path), folder.path());
    benchmark::DoNotOptimize(dbase.isVisible());
  }
  state.counters["peak_MB"] = PeakMegabytes() - before;
  state.counters["file_MB"] = bytes.size() / 1048576.0;
  state.counters["reckoned_MB"] = ReckonedDbaseBytes(bytes.size(), kMostRecords) / 1048576.0;
}
BENCHMARK(LargestDbaseTableShown)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvo
