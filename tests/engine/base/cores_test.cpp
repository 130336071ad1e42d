#include "engine/base/cores.h"

#include <pthread.h>
#include <sched.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <map>
#include <thread>

#include "support/engine/testing.h"
#include "support/engine/workers.h"

namespace tarvo {
namespace {

using std::chrono::milliseconds;

// A machine of `online` cores whose load a test sets and whose time it moves on. Its account of each core's time is
// kept in ticks, a hundred a second, rounded down as the kernel's is; each core's ticks fall at a moment of their own.
//
// Where other work and this process's threads want more of a core than it has, the core shares its time between
// them in proportion, and what this process's threads do not get of it they wait for: other work gets less time as
// this process takes more, as it does under the kernel's scheduler.
class MachineOfCores {
 public:
  explicit MachineOfCores(int online) : others_(online), stolen_(online), busy_(online), steal_(online) {
    for (int core = 0; core < online; ++core) allowed_.push_back(core);
  }

  std::vector<int> allowed_;
  std::vector<double> others_;  // Of each core, the share of its time that other work wants.
  std::vector<double> stolen_;  // Of each core, the share of its time that the host takes.
  double own_ = 0;              // The cores that this process wants, spread over those that it may use.
  std::map<QString, QString> files_;
  bool hasStat_ = true;
  int statReads_ = 0;

  void Pass(std::chrono::nanoseconds time) {
    const double seconds = std::chrono::duration<double>(time).count();
    double own = 0, waited = 0;
    for (int core = 0; core < std::ssize(busy_); ++core) {
      const double ours = std::ranges::count(allowed_, core) > 0 ? own_ / std::ssize(allowed_) : 0;
      const double room = 1 - stolen_[core], wanted = others_[core] + ours;
      const double given = wanted > room ? room / wanted : 1;
      busy_[core] += seconds * wanted * given;
      steal_[core] += seconds * stolen_[core];
      own += seconds * ours * given;
      waited += seconds * ours * (1 - given);
    }
    ownTime_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(own));
    ownWait_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(waited));
    now_ += std::chrono::duration_cast<Machine::Clock::duration>(time);
  }

  Machine Make() {
    return {.allowedCores = [this] { return allowed_; },
            .read = [this](const QString& path) { return path == "/proc/stat" ? Stat() : files_[path]; },
            .ownTime = [this] { return ownTime_; },
            .ownWait = [this] { return ownWait_; },
            .now = [this] { return now_; },
            .ticksPerSecond = 100};
  }

 private:
  QString Stat() {
    ++statReads_;
    if (!hasStat_) return {};
    QString text = "cpu  1 2 3 4 5 6 7 8 0 0\n";
    for (int core = 0; core < std::ssize(busy_); ++core) {
      const auto ticks = [&](double seconds) {
        return static_cast<long long>(seconds * 100 + static_cast<double>(core) / std::ssize(busy_) + 1e-6);
      };
      const long long all = ticks(std::chrono::duration<double>(now_.time_since_epoch()).count());
      // user nice system idle iowait irq softirq steal guest guest_nice: the busy time falls on user, nice and system.
      const long long busy = ticks(busy_[core]), steal = ticks(steal_[core]);
      text += QString("cpu%1 %2 %3 %4 %5 0 0 0 %6 0 0\n")
                  .arg(core)
                  .arg(busy - busy / 2)
                  .arg(busy / 4)
                  .arg(busy / 2 - busy / 4)
                  .arg(std::max(all - busy - steal, 0LL))
                  .arg(steal);
    }
    return text + "intr 0\nctxt 0\n";
  }

  std::vector<double> busy_, steal_;  // Seconds of each core.
  std::chrono::nanoseconds ownTime_{0}, ownWait_{0};
  Machine::Clock::time_point now_{};
};

std::vector<double> Busy(int online, std::initializer_list<std::pair<int, double>> cores) {
  std::vector<double> busy(online);
  for (const auto& [core, share] : cores) busy[core] = share;
  return busy;
}

std::vector<double> AllBusy(int online, int first, int last, double share = 1) {
  std::vector<double> busy(online);
  for (int core = first; core <= last; ++core) busy[core] = share;
  return busy;
}

std::vector<int> Cores(int first, int last) {
  std::vector<int> cores;
  for (int core = first; core <= last; ++core) cores.push_back(core);
  return cores;
}

const std::map<QString, QString> kGroupOfTwoAndAHalf = {{"/proc/self/cgroup", "0::/app/job\n"},
                                                        {"/sys/fs/cgroup/app/job/cpu.max", "250000 100000\n"}};

TEST(CoreCount, CountsTheCoresOfAnyMachine) {
  const struct {
    const char* machine;
    int online;
    std::vector<int> allowed;
    std::vector<double> others;
    double own;
    std::map<QString, QString> files;
    int usable, free;
    double stolen = 0;
  } machines[] = {
      {"idle", 15, Cores(0, 14), AllBusy(15, 0, -1), 0, {}, 15, 15},
      {"seven cores of fifteen busy", 15, Cores(0, 14), AllBusy(15, 0, 6), 0, {}, 15, 8},
      {"every core busy", 15, Cores(0, 14), AllBusy(15, 0, 14), 0, {}, 15, 1},
      {"every core half busy", 8, Cores(0, 7), AllBusy(8, 0, 7, 0.5), 0, {}, 8, 4},
      {"a little of every core busy", 4, Cores(0, 3), AllBusy(4, 0, 3, 0.1), 0, {}, 4, 4},
      {"held to four of fifteen, the others busy", 15, Cores(0, 3), AllBusy(15, 4, 14), 0, {}, 4, 4},
      {"held to four of fifteen, two of them busy", 15, Cores(0, 3), Busy(15, {{1, 1}, {2, 1}}), 0, {}, 4, 2},
      {"held to four of fifteen, all busy", 15, Cores(0, 3), AllBusy(15, 0, 14), 0, {}, 4, 1},
      {"held to cores 8 to 11, 0 to 7 busy", 15, Cores(8, 11), AllBusy(15, 0, 7), 0, {}, 4, 4},
      {"this program keeps three busy", 4, Cores(0, 3), AllBusy(4, 0, -1), 3, {}, 4, 4},
      {"this program keeps two busy, others one", 4, Cores(0, 3), Busy(4, {{0, 1}}), 2, {}, 4, 3},
      {"a group of 2.5 cores on an idle machine", 15, Cores(0, 14), AllBusy(15, 0, -1), 0, kGroupOfTwoAndAHalf, 3, 3},
      {"a group of 2.5 cores, fourteen busy", 15, Cores(0, 14), AllBusy(15, 0, 13), 0, kGroupOfTwoAndAHalf, 3, 1},
      {"the host takes half of each core's time", 4, Cores(0, 3), AllBusy(4, 0, -1), 0, {}, 4, 4, 0.5},
  };
  for (const auto& machine : machines) {
    MachineOfCores cores(machine.online);
    cores.allowed_ = machine.allowed;
    cores.others_ = machine.others;
    cores.own_ = machine.own;
    cores.files_ = machine.files;
    cores.stolen_ = std::vector<double>(machine.online, machine.stolen);
    cores.Pass(std::chrono::seconds(100));
    CoreCount count(cores.Make());
    EXPECT_EQ(count.Usable(), machine.usable) << machine.machine;
    EXPECT_EQ(count.Free(), machine.free) << machine.machine;
  }
}

TEST(CoreCount, TakesAllTheUsableCoresWhereTheMachineTellsNothingOfTheirTime) {
  MachineOfCores cores(6);
  cores.others_ = AllBusy(6, 0, 5);
  cores.hasStat_ = false;
  EXPECT_EQ(CoreCount(cores.Make()).Free(), 6);
}

// A count holds for a window, measured over all of it, and a load that comes and goes within the window counts for the
// share of it that it took: one instant's count of running threads would swing with every thread that starts or stops.
TEST(CoreCount, HoldsForAWindowAndThenFollowsTheLoadOverIt) {
  MachineOfCores cores(4);
  cores.Pass(std::chrono::seconds(10));
  CoreCount count(cores.Make());
  EXPECT_EQ(count.Free(), 4);
  const int reads = cores.statReads_;

  cores.others_ = AllBusy(4, 0, 3);
  cores.Pass(CoreCount::kWindow / 2);
  cores.others_ = AllBusy(4, 0, -1);
  cores.Pass(CoreCount::kWindow * 3 / 10);
  EXPECT_EQ(count.Free(), 4);
  EXPECT_EQ(cores.statReads_, reads) << "a count within the window is the one that was measured";

  // Over the window, four cores busy for half of it are two.
  cores.Pass(CoreCount::kWindow / 5);
  EXPECT_EQ(count.Free(), 2);

  cores.others_ = AllBusy(4, 0, 3);
  cores.Pass(CoreCount::kWindow);
  EXPECT_EQ(count.Free(), 1);
}

// No count waits to measure, not the first, nor the first after the program has waited for the user: each reads the
// machine once, and measures the time since the reading before. A count that looked at the load for a moment would
// read it twice.
TEST(CoreCount, NeverWaitsToMeasure) {
  MachineOfCores cores(4);
  cores.others_ = AllBusy(4, 0, 2);
  cores.Pass(std::chrono::minutes(5));
  CoreCount count(cores.Make());
  const auto measured = [&](int free) {
    const int reads = cores.statReads_;
    EXPECT_EQ(count.Free(), free);
    EXPECT_EQ(cores.statReads_, reads + 1);
  };
  {
    SCOPED_TRACE("the first count, over the time since the machine started");
    measured(1);
  }
  // In a pause other work spreads onto the cores that the program leaves, and may give way once it wants them: the
  // count after a pause is no lower than the one before, until a window that the program works in measures the load.
  const struct {
    const char* pause;
    std::chrono::nanoseconds time;
    int busy, free;
  } pauses[] = {{"a pause of half a minute, idle", std::chrono::seconds(30), 0, 4},
                {"a pause of an hour, one core busy", std::chrono::hours(1), 1, 4},
                {"a window after it, one core busy", CoreCount::kWindow, 1, 3},
                {"a pause of two seconds, three cores busy", std::chrono::seconds(2), 3, 3},
                {"a window after it, three cores busy", CoreCount::kWindow, 3, 1},
                {"a window of a second, two cores busy", CoreCount::kPause, 2, 2}};
  for (const auto& [pause, time, busy, free] : pauses) {
    SCOPED_TRACE(pause);
    cores.others_ = AllBusy(4, 0, busy - 1);
    cores.Pass(time);
    measured(free);
  }
}

// Where this process's threads share cores with other work, that work gets less time, and would look lighter by what
// it got. The count goes by what it kept from this process's threads as well, so that it does not keep up the threads
// that made it look light. Window after window, the loops take as many threads as the count gave and keep them busy,
// while other work comes, stays, goes and comes again.
TEST(CoreCount, DoesNotClimbWhereOtherWorkBacksOffForTheProgramsThreads) {
  const struct {
    const char* load;
    int online;
    double others;  // The cores that other work wants, spread over all of them.
    int free;
  } loads[] = {{"every core of fifteen busy", 15, 15, 1},
               {"every core of four busy", 4, 4, 1},
               {"every core of eight busy twice over", 8, 16, 1},
               {"seven cores of fifteen busy", 15, 7, 8},
               {"half of each of eight cores busy", 8, 4, 4}};
  for (const auto& load : loads) {
    SCOPED_TRACE(load.load);
    MachineOfCores cores(load.online);
    cores.Pass(std::chrono::seconds(10));
    CoreCount count(cores.Make());
    int threads = count.Free();
    EXPECT_EQ(threads, load.online);
    for (const int time : {1, 2}) {
      SCOPED_TRACE(time == 1 ? "the load comes" : "the load comes again");
      cores.others_ = std::vector<double>(load.online, load.others / load.online);
      std::vector<int> counts;
      for (int window = 0; window < 10; ++window) {
        cores.own_ = threads;
        cores.Pass(CoreCount::kWindow);
        counts.push_back(threads = count.Free());
      }
      EXPECT_LE(std::ranges::max(counts), load.free) << "while the load stays";
      EXPECT_EQ(counts.back(), load.free);
      cores.others_ = std::vector<double>(load.online);
      for (int window = 0; window < 3; ++window) {
        cores.own_ = threads;
        cores.Pass(CoreCount::kWindow);
        threads = count.Free();
      }
      EXPECT_EQ(threads, load.online) << "once the load has gone";
    }
  }
}

// Held to other cores, the count is of those, over the same window.
TEST(CoreCount, FollowsTheCoresThatTheProcessIsHeldTo) {
  MachineOfCores cores(8);
  cores.others_ = AllBusy(8, 0, 3);
  cores.Pass(std::chrono::seconds(10));
  CoreCount count(cores.Make());
  EXPECT_EQ(count.Free(), 4);
  const int reads = cores.statReads_;
  cores.allowed_ = Cores(0, 3);
  EXPECT_EQ(count.Free(), 1);
  EXPECT_EQ(count.Usable(), 4);
  cores.allowed_ = Cores(2, 7);
  EXPECT_EQ(count.Free(), 4);
  EXPECT_EQ(cores.statReads_, reads);
}

// The waits are the scheduler's account of this process's threads, and are kept for the threads that have ended: three
// threads held to one core wait for it about twice as long as they run on it.
TEST(ThisMachine, CountsTheTimeThatThisProcesssThreadsWaitedForACore) {
  if (!QFile::exists("/proc/self/schedstat")) GTEST_SKIP() << "The kernel keeps no account of the threads' waits";
  const Machine machine = ThisMachine();
  const std::chrono::nanoseconds waitedBefore = machine.ownWait(), ranBefore = machine.ownTime();
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(machine.allowedCores().front(), &one);
  std::atomic<bool> stop = false;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 3; ++thread) {
    threads.emplace_back([&] {
      pthread_setaffinity_np(pthread_self(), sizeof one, &one);
      while (!stop) std::atomic_signal_fence(std::memory_order_seq_cst);
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::chrono::nanoseconds waitedWhileTheyRan = machine.ownWait();
  stop = true;
  for (std::thread& thread : threads) thread.join();
  const std::chrono::nanoseconds waited = machine.ownWait();
  EXPECT_GE(waited, waitedWhileTheyRan) << "the waits of threads that have ended are kept";
  EXPECT_GT(waited - waitedBefore, (machine.ownTime() - ranBefore) * 3 / 2);
}

TEST(ControlGroupCores, TakeTheLeastLimitOfTheGroupAndThoseAboveIt) {
  const QTemporaryDir mount;
  const auto write = [&](const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(mount.filePath(path)).path());
    QFile file(mount.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  write("app/job/cpu.max", "250000 100000\n");  // 2.5 cores
  write("app/cpu.max", "max 100000\n");
  write("wide/cpu.max", "800000 100000\n");
  write("wide/narrow/cpu.max", "max 100000\n");
  write("cpu,cpuacct/box/cpu.cfs_quota_us", "150000\n");
  write("cpu,cpuacct/box/cpu.cfs_period_us", "100000\n");
  write("cpu,cpuacct/free/cpu.cfs_quota_us", "-1\n");
  write("cpu,cpuacct/free/cpu.cfs_period_us", "100000\n");
  const struct {
    const char* membership;
    std::optional<int> cores;
  } cases[] = {{"0::/app/job\n", 3},
               {"0::/wide/narrow\n", 8},
               {"0::/elsewhere\n", std::nullopt},
               {"4:memory:/box\n2:cpu,cpuacct:/box\n", 2},
               {"2:cpu,cpuacct:/free\n", std::nullopt},
               {"", std::nullopt}};
  for (const auto& [membership, cores] : cases) {
    EXPECT_EQ(ControlGroupCores(ThisMachine().read, mount.path(), membership), cores) << membership;
  }
}

TEST(WorkerCount, FollowsTheEnvironment) {
  const QByteArray before = qgetenv("TARVO_WORKERS");
  // Not the machine's cores: a process may be held to fewer, by taskset, a container or a runner's quota.
  const int cores = TheseCores().Usable();
  const struct {
    const char* setting;
    int count;
  } cases[] = {{"3", 3}, {"1", 1}, {"0", cores}, {"-2", cores}, {"many", cores}, {"", cores}};
  for (const auto& [setting, count] : cases) {
    qputenv("TARVO_WORKERS", setting);
    EXPECT_EQ(WorkerCount(), count) << setting;
  }
  qputenv("TARVO_WORKERS", before);
  if (before.isEmpty()) qunsetenv("TARVO_WORKERS");
}

TEST(WorkerCount, FollowsTheCoresThatTheProcessMayUse) {
  const QByteArray before = qgetenv("TARVO_WORKERS");
  qunsetenv("TARVO_WORKERS");
  cpu_set_t all, two;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  CPU_ZERO(&two);
  for (int core = 0, held = 0; core < CPU_SETSIZE && held < 2; ++core) {
    if (CPU_ISSET(core, &all)) CPU_SET(core, &two), ++held;
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
  const int held = WorkerCount();
  sched_setaffinity(0, sizeof all, &all);
  EXPECT_EQ(held, std::min(2, CPU_COUNT(&all)));
  if (!before.isEmpty()) qputenv("TARVO_WORKERS", before);
}

}  // namespace
}  // namespace tarvo
