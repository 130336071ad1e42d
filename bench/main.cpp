// Runs the measurements inside the program's own application object, so that they can make windows.
#include <benchmark/benchmark.h>

#include <QLoggingCategory>

#include "busy_cores.h"
#include "desktop/platform/windows/application.h"
#include "engine/base/allocator_arenas.h"

int main(int argc, char** argv) {
  tarvo::BoundAllocatorArenas();
  tarvo::SpinWhereAsked();
  benchmark::Initialize(&argc, argv);
  QLoggingCategory::setFilterRules("default.warning=false");  // The offscreen platform remarks on every window.
  const tarvo::Application application(argc, argv);
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
}
