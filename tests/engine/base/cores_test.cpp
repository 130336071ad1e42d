#include "engine/base/cores.h"

#include <sched.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

#include "support/engine/testing.h"
#include "support/engine/workers.h"

namespace tarvo {
namespace {

using std::chrono::milliseconds;

// A machine of `online` cores whose load a test sets and whose time it moves on. Its account of each core's time is
// kept in ticks, a hundred a second, rounded down as the kernel's is.
class MachineOfCores {
 public:
  explicit MachineOfCores(int online) : others_(online), busy_(online) {
    for (int core = 0; core < online; ++core) allowed_.push_back(core);
  }

  std::vector<int> allowed_;
  std::vector<double> others_;  // Of each core, the share of its time that other work keeps it busy.
  double own_ = 0;              // The cores that this process keeps busy, spread over those that it may use.
  std::map<QString, QString> files_;
  bool hasStat_ = true;
  int statReads_ = 0;
  milliseconds waited_{0};

  void Pass(std::chrono::nanoseconds time) {
    const double seconds = std::chrono::duration<double>(time).count();
    for (int core = 0; core < std::ssize(busy_); ++core) {
      const bool allowed = std::ranges::count(allowed_, core) > 0;
      busy_[core] += seconds * (others_[core] + (allowed ? own_ / std::ssize(allowed_) : 0));
    }
    ownTime_ += std::chrono::duration_cast<std::chrono::nanoseconds>(time * own_);
    now_ += std::chrono::duration_cast<Machine::Clock::duration>(time);
  }

  Machine Make() {
    return {.allowedCores = [this] { return allowed_; },
            .read = [this](const QString& path) { return path == "/proc/stat" ? Stat() : files_[path]; },
            .ownTime = [this] { return ownTime_; },
            .now = [this] { return now_; },
            .wait =
                [this](std::chrono::nanoseconds time) {
                  waited_ += std::chrono::duration_cast<milliseconds>(time);
                  Pass(time);
                },
            .ticksPerSecond = 100};
  }

 private:
  QString Stat() {
    ++statReads_;
    if (!hasStat_) return {};
    QString text = "cpu  1 2 3 4 5 6 7 8 0 0\n";
    for (int core = 0; core < std::ssize(busy_); ++core) {
      // user nice system idle iowait irq softirq steal guest guest_nice: the busy time falls on user and system.
      const long long busy = static_cast<long long>(busy_[core] * 100 + 1e-6);
      text += QString("cpu%1 %2 0 %3 %4 0 0 0 0 0 0\n").arg(core).arg(busy - busy / 3).arg(busy / 3).arg(99'999);
    }
    return text + "intr 0\nctxt 0\n";
  }

  std::vector<double> busy_;  // Seconds of each core.
  std::chrono::nanoseconds ownTime_{0};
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
  };
  for (const auto& machine : machines) {
    MachineOfCores cores(machine.online);
    cores.allowed_ = machine.allowed;
    cores.others_ = machine.others;
    cores.own_ = machine.own;
    cores.files_ = machine.files;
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

// One instant's count of running threads swings from few free cores to many within moments: a count holds for a
// window, measured over all of it, and a load that comes and goes within it counts for the share of it that it took.
TEST(CoreCount, HoldsForAWindowAndThenFollowsTheLoadOverIt) {
  MachineOfCores cores(4);
  CoreCount count(cores.Make());
  EXPECT_EQ(count.Free(), 4);
  EXPECT_EQ(cores.waited_, CoreCount::kFirstLook) << "the first count looks at the load for a moment";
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
  EXPECT_EQ(cores.waited_, CoreCount::kFirstLook) << "only the first count waits";

  cores.others_ = AllBusy(4, 0, 3);
  cores.Pass(CoreCount::kWindow);
  EXPECT_EQ(count.Free(), 1);
}

// After the program has waited for the user, the load of long ago tells nothing: the count looks at the load now.
TEST(CoreCount, LooksAtTheLoadNowAfterAPause) {
  MachineOfCores cores(4);
  CoreCount count(cores.Make());
  EXPECT_EQ(count.Free(), 4);
  cores.others_ = AllBusy(4, 0, 2);
  cores.Pass(CoreCount::kOldest * 5);
  EXPECT_EQ(count.Free(), 1);
  EXPECT_EQ(cores.waited_, 2 * CoreCount::kFirstLook);
  cores.Pass(CoreCount::kOldest * 5);
  cores.others_ = AllBusy(4, 0, -1);
  EXPECT_EQ(count.Free(), 4) << "the load of the pause has ended";
}

// Held to other cores, the count measures those.
TEST(CoreCount, StartsAgainWhereTheProcessIsHeldToOtherCores) {
  MachineOfCores cores(8);
  cores.others_ = AllBusy(8, 0, 3);
  CoreCount count(cores.Make());
  EXPECT_EQ(count.Free(), 4);
  cores.allowed_ = Cores(0, 3);
  EXPECT_EQ(count.Free(), 1);
  EXPECT_EQ(count.Usable(), 4);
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
