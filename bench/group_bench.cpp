// The group editor and the market-share map on the large market: from a choice to the painted picture.
#include <benchmark/benchmark.h>

#include "desktop/maps/groups/group_window.h"
#include "desktop/maps/share/share_window.h"
#include "metro_map.h"

namespace tarvo {
namespace {

void GroupMarkEverySector(benchmark::State& state) {
  MetroMap<FrmDG> map;
  map.window.Data().SectorGroups[1] = map.window.Data().SectorGroups[2] = "*";
  map.window.DisplayGroups(/*withModMap=*/false);
  map.Settle();
  map.window.findChild<QRadioButton*>("optSector")->click();
  auto* number = map.window.findChild<QComboBox*>("CmbGrp");
  for (auto _ : state) {
    number->setCurrentIndex(number->currentIndex() == 1 ? 2 : 1);
    benchmark::DoNotOptimize(map.window.Picture1().Image());
  }
}
BENCHMARK(GroupMarkEverySector);

void ShareOfAFacility(benchmark::State& state) {
  MetroMap<FrmDMS> map;
  map.window.Display();
  map.Settle();
  auto* facility = map.window.findChild<QComboBox*>("cmbFac");
  facility->setCurrentIndex(1);
  for (auto _ : state) {
    emit facility->activated(1);
    benchmark::DoNotOptimize(map.window.Picture1().Image());
  }
}
BENCHMARK(ShareOfAFacility);

}  // namespace
}  // namespace tarvo
