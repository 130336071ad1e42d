// The calculation on a machine that other work keeps busy, and on a process held to a few cores: the image fit, the
// first market and the site search, on every core that the process may use and on one.
//
// "busy" is how many cores a child process keeps spinning while the measurement runs, and "bursts" has its threads
// start and stop at random; "workers" is TARVO_WORKERS, where 0 leaves it to the program: a thread for each usable
// core. "cores" holds the process to the first few cores, as taskset does. Run under taskset, the load falls on the
// cores that it allows; bench/busy_rows.sh runs the rows of several builds in turn under a load of its own.
//
// Target: by default never slower than the quicker of one thread and a thread for each core, whatever the load.
// bench/busy_figures.md has what was measured.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <set>
#include <thread>
#include <vector>

#include "busy_cores.h"
#include "engine/base/row_workers.h"
#include "engine/calc/alignment.h"
#include "engine/calc/fit.h"
#include "engine/calc/floats.h"
#include "metro.h"
#include "support/engine/workers.h"

namespace tarvo {
namespace {

// A process of its own that keeps `cores` cores busy for as long as this lives. Not a fork of this one: a fork
// would share this process's memory until it is written, and every page that the measurement wrote would then be
// copied first, which is no load that a user's machine puts on the program.
class BusyCores {
 public:
  explicit BusyCores(int cores, bool bursts) {
    if (cores <= 0) return;
    QByteArray setting = QByteArray(kSpinSetting) + '=' + QByteArray::number(cores) + (bursts ? " bursts" : "");
    std::vector<char*> environment{setting.data()};
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    environment.push_back(nullptr);
    char program[] = "/proc/self/exe";
    char* arguments[] = {program, nullptr};
    if (posix_spawn(&child_, program, nullptr, nullptr, arguments, environment.data()) != 0) child_ = -1;
    // The child takes a while to load its libraries: the measurement starts once all of its threads have started.
    const QDir threads(QString("/proc/%1/task").arg(child_));
    for (int wait = 0; child_ > 0 && wait < 500; ++wait) {
      if (threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() >= cores) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~BusyCores() {
    if (child_ <= 0) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  pid_t child_ = -1;
};

// Holds the calling thread, and the threads that it starts, to the first `cores` cores for as long as this lives.
class HeldToCores {
 public:
  explicit HeldToCores(int cores) {
    if (cores <= 0) return;
    sched_getaffinity(0, sizeof before_, &before_);
    cpu_set_t held;
    CPU_ZERO(&held);
    for (int core = 0; core < cores; ++core) CPU_SET(core, &held);
    held_ = sched_setaffinity(0, sizeof held, &held) == 0;
  }
  ~HeldToCores() {
    if (held_) sched_setaffinity(0, sizeof before_, &before_);
  }
  HeldToCores(const HeldToCores&) = delete;
  HeldToCores& operator=(const HeldToCores&) = delete;

 private:
  cpu_set_t before_;
  bool held_ = false;
};

// Runs `work` once an iteration under the load and limits of the benchmark's arguments: busy, workers, cores, bursts.
void UnderLoad(benchmark::State& state, const auto& work) {
  const HeldToCores held(static_cast<int>(state.range(2)));
  const WorkersSetting workers(static_cast<int>(state.range(1)));
  const BusyCores busy(static_cast<int>(state.range(0)), state.range(3) != 0);
  // A user's command meets a load that stood before it.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  for (auto _ : state) work();
  state.counters["workers"] = LentWorkers()->Count();  // As many as a loop uses under this load.
}

void BusyImage(benchmark::State& state) {
  NoFeedback silent;
  const Model opened = OpenedMetro();
  Model model = CalculatedMetro(Mode::Balance);
  UnderLoad(state, [&] {
    model.Facilities = opened.Facilities;
    model.Sectors = opened.Sectors;
    AdjustFloat(model, silent);
    FitImage(model, silent);
    CalcIPA(model, silent);
  });
}

void BusyFirstMarket(benchmark::State& state) {
  NoFeedback silent;
  const Model opened = OpenedMetro();
  Model model;
  UnderLoad(state, [&] { CalcMkt(model = opened, silent); });
}

void BusySiteSearch(benchmark::State& state) {
  const Model model = CalculatedMetro(Mode::Tactics);
  const SiteSearch search = MetroSiteSearch(model);
  NoFeedback silent;
  UnderLoad(state, [&] { benchmark::DoNotOptimize(SearchSites(model, search, silent).value()); });
}

// Idle, two cores busy, half of them and all, each by default, on one thread and on a thread for each core; then a
// load that comes and goes, of as many threads as cores and of twice as many, which keep the cores busy half of the
// time and all of it, on average. The cores are those that the process may use, so that under taskset the load falls
// on them.
void Loads(benchmark::internal::Benchmark* benchmark) {
  const int all = UsableCores(), half = all / 2;
  benchmark->ArgNames({"busy", "workers", "cores", "bursts"});
  for (const int busy : std::set{0, 2, half, all}) {
    for (const int workers : std::set{0, 1, all}) benchmark->Args({busy, workers, 0, 0});
  }
  for (const int busy : {all, 2 * all}) {
    for (const int workers : std::set{0, 1, all}) benchmark->Args({busy, workers, 0, 1});
  }
}

// Held to four cores, by default and with four workers.
void FourCores(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"busy", "workers", "cores", "bursts"});
  for (const int workers : {0, 4}) benchmark->Args({0, workers, 4, 0});
}

BENCHMARK(BusyImage)->Apply(Loads)->Apply(FourCores)->UseRealTime();
BENCHMARK(BusyFirstMarket)->Apply(Loads)->UseRealTime();
BENCHMARK(BusySiteSearch)->Apply(Loads)->UseRealTime();

}  // namespace
}  // namespace tarvo
