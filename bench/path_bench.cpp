// The path window on the large market: a repaint with keys on, and the work behind single mouse events.
#include <benchmark/benchmark.h>

#include "desktop/maps/path/path_window.h"
#include "engine/maps/node_edits.h"
#include "metro_map.h"

namespace tarvo {
namespace {

struct MetroPath : MetroMap<FrmDP> {
  MetroPath() {
    window.ShowDisplayPath(/*withMap=*/false);
    Settle();
  }
};

void PathRepaint(benchmark::State& state, const QStringList& options) {
  MetroPath path;
  for (const QString& option : options) path.window.findChild<QAbstractButton*>(option)->click();
  for (auto _ : state) {
    path.window.Repaint();
    benchmark::DoNotOptimize(path.window.Picture1().Image());
  }
}
BENCHMARK_CAPTURE(PathRepaint, keys, {});
BENCHMARK_CAPTURE(PathRepaint, keys_labels_and_bars, {"OptFac_9", "OptSec_2", "CheckVarIcon"});

// What a drag costs for each step of the pointer.
void PathOverlay(benchmark::State& state) {
  MetroPath path;
  for (auto _ : state) path.window.Picture1().repaint();
}
BENCHMARK(PathOverlay);

void PathDropASector(benchmark::State& state) {
  MetroPath path;
  for (auto _ : state) {
    MoveSector(path.window.Data(), 1, path.state.View.Centre());
    path.window.NodeEdited(GroupKind::Sectors);
    benchmark::DoNotOptimize(path.window.Picture1().Image());
  }
}
BENCHMARK(PathDropASector);

}  // namespace
}  // namespace tarvo
