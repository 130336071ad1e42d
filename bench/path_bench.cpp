// The path window on the largest market: a repaint with keys on, and the work behind single mouse events.
#include <benchmark/benchmark.h>

#include "desktop/mainwindow/form1.h"
#include "desktop/maps/path/path_window.h"
#include "engine/calc/market.h"
#include "engine/maps/node_edits.h"
#include "engine/model/model_file.h"
#include "support/engine/project_files.h"

namespace tarvo {
namespace {

struct MetroPath {
  MetroPath() {
    NoFeedback nobody;
    Model model = ReadData(ProjectFile("bench/data/metro.bal"), nobody).value();
    CalcMkt(model, nobody);
    main.Work().ReplaceModel(std::move(model), {});
    state.ShowKeysAndRuler();
    state.ShowSisBars = true;
    window.ShowDisplayPath(/*withMap=*/false);
    window.showNormal();
    window.resize(1600, 1000);
    QCoreApplication::processEvents();
  }

  Form1 main;
  MapState& state = CreateMapState(main.Work());
  FrmDP& window = *new FrmDP(main.Work(), state);
};

void PathRepaint(benchmark::State& run, const QStringList& options) {
  MetroPath path;
  for (const QString& option : options) path.window.findChild<QAbstractButton*>(option)->click();
  for (auto _ : run) {
    path.window.Repaint();
    benchmark::DoNotOptimize(path.window.Picture1().Image());
  }
}
BENCHMARK_CAPTURE(PathRepaint, keys, {});
BENCHMARK_CAPTURE(PathRepaint, keys_labels_and_bars, {"OptFac_9", "OptSec_2", "CheckVarIcon"});

// What a drag costs for each step of the pointer.
void PathOverlay(benchmark::State& run) {
  MetroPath path;
  for (auto _ : run) path.window.Picture1().repaint();
}
BENCHMARK(PathOverlay);

void PathDropASector(benchmark::State& run) {
  MetroPath path;
  for (auto _ : run) {
    MoveSector(path.window.Data(), 1, path.state.View.Centre());
    path.window.NodeEdited(GroupKind::Sectors);
    benchmark::DoNotOptimize(path.window.Picture1().Image());
  }
}
BENCHMARK(PathDropASector);

}  // namespace
}  // namespace tarvo
