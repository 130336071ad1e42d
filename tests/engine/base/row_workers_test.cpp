#include "engine/base/row_workers.h"

#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>
#include <chrono>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "support/engine/small_memory.h"
#include "support/engine/testing.h"
#include "support/engine/workers.h"

namespace tarvo {
namespace {

using ::testing::ElementsAreArray;

TEST(RowWorkers, WorkEveryRowOnce) {
  const struct { int workers, rows; } cases[] = {{1, 5}, {3, 1000}, {8, 3}, {8, 0}, {16, 200}};
  for (const auto [workers, rows] : cases) {
    std::vector<std::atomic<int>> calls(rows + 1);
    RowWorkers(workers).ForEachRow(rows, [&](int row) { ++calls[row]; });
    std::vector<int> counts(calls.begin(), calls.end());
    std::vector<int> once(rows + 1, 1);
    once[0] = 0;
    EXPECT_THAT(counts, ElementsAreArray(once)) << workers << " workers, " << rows << " rows";
  }
}

TEST(RowWorkers, ServeLoopAfterLoop) {
  RowWorkers workers(4);
  for (int loop = 1; loop <= 500; ++loop) {
    std::atomic<int> sum = 0;
    workers.ForEachRow(loop % 7, [&](int row) { sum += row; });
    const int rows = loop % 7;
    ASSERT_EQ(sum, rows * (rows + 1) / 2) << "loop " << loop;
  }
}

TEST(RowWorkers, WorkRowsAtTheSameTime) {
  constexpr int kWorkers = 4;
  std::mutex mutex;
  std::condition_variable arrived;
  int waiting = 0;
  std::atomic<int> metAll = 0;
  RowWorkers(kWorkers).ForEachRow(kWorkers, [&](int) {
    std::unique_lock lock(mutex);
    ++waiting;
    arrived.notify_all();
    if (arrived.wait_for(lock, std::chrono::seconds(20), [&] { return waiting == kWorkers; })) ++metAll;
  });
  EXPECT_EQ(metAll, kWorkers);
}

TEST(RowWorkers, WorkEachPartOnceLoopAfterLoop) {
  for (const int count : {1, 3, 8}) {
    RowWorkers workers(count);
    for (int loop = 1; loop <= 200; ++loop) {
      const int parts = loop % 40;
      std::vector<std::atomic<int>> calls(parts + 1);
      workers.ForEachPart(parts, [&](int part) { ++calls[part]; });
      std::vector<int> counts(calls.begin() + 1, calls.end());
      ASSERT_THAT(counts, ::testing::Each(1)) << count << " workers, loop " << loop;
    }
  }
}

TEST(RowWorkers, ThrowTheFirstFailingPartAfterWorkingThoseBefore) {
  for (const int count : {1, 3, 8}) {
    std::vector<std::atomic<int>> calls(101);
    try {
      RowWorkers(count).ForEachPart(100, [&](int part) {
        ++calls[part];
        if (part == 40 || part == 60 || part == 95) throw std::runtime_error(std::to_string(part));
      });
      ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& failure) {
      EXPECT_STREQ(failure.what(), "40") << count << " workers";
    }
    for (int part = 1; part <= 40; ++part) EXPECT_EQ(calls[part], 1) << count << " workers, part " << part;
  }
}

TEST(RowWorkers, GiveEachThreadItsOwnSlot) {
  RowWorkers workers(6);
  std::vector<std::atomic<bool>> inUse(workers.Count());
  std::atomic<int> clashes = 0, outside = 0;
  workers.ForEachRowIn(3000, [&](int, int slot) {
    if (slot < 0 || slot >= workers.Count()) return void(++outside);
    if (inUse[slot].exchange(true)) ++clashes;
    std::this_thread::yield();
    inUse[slot] = false;
  });
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(clashes, 0);
}

TEST(RowWorkers, TellProgressOnTheCallingThreadUpToTheLastRow) {
  for (const int count : {1, 8}) {
    std::vector<int> told;
    bool elsewhere = false;
    const auto caller = std::this_thread::get_id();
    RowWorkers(count).ForEachRow(
        400, [](int) {},
        [&](int done) {
          elsewhere |= std::this_thread::get_id() != caller;
          told.push_back(done);
        });
    EXPECT_FALSE(elsewhere);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 400);
    EXPECT_TRUE(std::ranges::is_sorted(told));
  }
}

TEST(RowWorkers, ThrowTheFirstFailureWhateverTheCount) {
  for (const int count : {1, 2, 8}) {
    std::atomic<int> after = 0;
    try {
      RowWorkers(count).ForEachRow(2000, [&](int row) {
        if (row == 700 || row == 900 || row == 1500) throw std::runtime_error(std::to_string(row));
        if (row > 1000) ++after;
      });
      ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& failure) {
      EXPECT_STREQ(failure.what(), "700") << count << " workers";
    }
    EXPECT_LT(after, 1000) << "rows went on after a failure";
  }
}

TEST(RowWorkers, StopWhenTheProgressThrows) {
  RowWorkers workers(4);
  std::atomic<int> worked = 0;
  EXPECT_THROW(workers.ForEachRow(
                   100000, [&](int) { ++worked; },
                   [](int done) {
                     if (done >= 10) throw std::runtime_error("stopped");
                   }),
               std::runtime_error);
  EXPECT_LT(worked, 100000);
  std::atomic<int> again = 0;
  workers.ForEachRow(50, [&](int) { ++again; });
  EXPECT_EQ(again, 50);
}

// A thread that gets less of a core, here the first worker to come, whose every piece then takes long, takes fewer
// pieces: the others take the rest, its own run of parts included, and the loop waits for no more than the piece in
// its hands.
TEST(RowWorkers, LeaveTheWorkOfASlowThreadToTheOthers) {
  constexpr int kPieces = 64;
  for (const bool parts : {false, true}) {
    RowWorkers workers(4);
    ASSERT_EQ(workers.Count(), 4);
    const std::thread::id caller = std::this_thread::get_id();
    std::mutex mutex;
    std::optional<std::thread::id> slow;
    std::atomic<int> bySlow = 0;
    std::vector<std::atomic<int>> worked(kPieces + 1);
    const auto piece = [&](int at) {
      ++worked[at];
      bool isSlow = false;
      {
        const std::lock_guard lock(mutex);
        if (!slow && std::this_thread::get_id() != caller) slow = std::this_thread::get_id();
        isSlow = slow == std::this_thread::get_id();
      }
      if (!isSlow) return std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ++bySlow;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };
    if (parts) {
      workers.ForEachPart(kPieces, piece);
    } else {
      workers.ForEachRow(kPieces, piece);
    }
    const char* const loop = parts ? "parts" : "rows";
    ASSERT_TRUE(slow) << loop << ": no worker came";
    EXPECT_THAT(std::vector<int>(worked.begin() + 1, worked.end()), ::testing::Each(1)) << loop;
    EXPECT_LE(bySlow, 3) << loop << ": the slow thread held on to its pieces";
  }
}

TEST(LentWorkers, AreTheKeptSetForOneLoopAtATimeAndFollowTheWorkerCount) {
  const WorkersSetting four(4);
  RowWorkers* kept = nullptr;
  {
    const LentWorkers first;
    kept = &*first;
    EXPECT_EQ(first->Count(), 4);
    const LentWorkers meanwhile(2);
    EXPECT_NE(&*meanwhile, kept);
    EXPECT_EQ(meanwhile->Count(), 2);
  }
  EXPECT_EQ(&*LentWorkers(), kept);
  for (const int count : {3, 1, 6}) {
    const WorkersSetting setting(count);
    std::atomic<int> sum = 0;
    const LentWorkers workers;
    workers->ForEachRow(100, [&](int row) { sum += row; });
    EXPECT_EQ(workers->Count(), count);
    EXPECT_EQ(sum, 5050) << count;
  }
}

// Processes of their own that keep every core busy, for as long as this lives: other work than this program's.
class Spinners {
 public:
  explicit Spinners(int count) {
    for (int at = 0; at < count; ++at) {
      const pid_t child = fork();
      if (child == 0) {
        while (true) std::atomic_signal_fence(std::memory_order_seq_cst);
      }
      if (child > 0) children_.push_back(child);
    }
  }
  ~Spinners() {
    for (const pid_t child : children_) kill(child, SIGKILL);
    for (const pid_t child : children_) waitpid(child, nullptr, 0);
  }
  Spinners(const Spinners&) = delete;
  Spinners& operator=(const Spinners&) = delete;

 private:
  std::vector<pid_t> children_;
};

// Other work on the cores takes no thread from a loop: the rows go out one at a time, so a thread that gets less of a
// core takes fewer of them. Left to the calling thread alone, the loop would get one core's share where it could
// have one for each thread.
TEST(LentWorkers, TakeAThreadForEachUsableCoreWhateverElseKeepsThemBusy) {
  const QByteArray before = qgetenv("TARVO_WORKERS");
  qunsetenv("TARVO_WORKERS");
  {
    const Spinners busy(2 * std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::atomic<int> sum = 0;
    for (int loop = 0; loop < 3; ++loop) {
      const LentWorkers workers;
      EXPECT_EQ(workers->Count(), std::min(UsableCores(), kMostWorkers)) << "loop " << loop;
      workers->ForEachRow(100, [&](int row) { sum += row; });
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    EXPECT_EQ(sum, 3 * 5050);
    const WorkersSetting four(4);
    EXPECT_EQ(LentWorkers()->Count(), 4) << "TARVO_WORKERS decides where it is set";
  }
  if (!before.isEmpty()) qputenv("TARVO_WORKERS", before);
}

TEST(LentWorkers, LetARowStartALoopOfItsOwn) {
  const WorkersSetting four(4);
  std::atomic<int> sum = 0;
  ForEachRow(8, [&](int outer) { ForEachRow(10, [&](int inner) { sum += outer * inner; }); });
  EXPECT_EQ(sum, 36 * 55);
}

// A child made by fork has only the thread that forked; it must not wait for the others when it ends.
TEST(LentWorkers, LeaveAForkedChildFreeToLoopAndToEnd) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The thread sanitizer does not follow threads started after a fork";
#endif
  const WorkersSetting four(4);
  {
    // Every worker has started and taken a row before the fork: one that is still starting may hold a lock of the
    // address sanitizer's allocator, which the child would then wait for forever.
    const LentWorkers workers;
    ASSERT_EQ(workers->Count(), 4);
    std::atomic<int> taken = 0;
    workers->ForEachRow(4, [&taken](int) {
      ++taken;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (taken < 4 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    });
    ASSERT_EQ(taken, 4);
  }
  const auto loopAndEnd = [] {
    std::atomic<int> sum = 0;
    ForEachRow(100, [&](int row) { sum += row; });
    std::exit(sum == 5050 ? kWorked : 1);
  };
  EXPECT_EXIT(loopAndEnd(), testing::ExitedWithCode(kWorked), "");
}

// Kept, threads that a limit let start would hold what the rest of the program needs, as the window system's own
// threads that draw; Qt's wait for one that it could not start.
TEST(LentWorkers, GiveBackTheThreadsWhereNotAllCouldBeStarted) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The thread sanitizer does not follow threads started after a fork";
#endif
  const WorkersSetting eight(8);
  const auto loopUnderALimit = [] {
    if (!StartNoMoreThreads(3)) std::_Exit(10);
    std::atomic<int> sum = 0;
    ForEachRow(100, [&](int row) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      sum += row;
    });
    if (sum != 5050) std::_Exit(11);
    // A thread that has been joined is still listed until the kernel has done with it, which on a busy machine may
    // take a moment; one that is kept stays listed.
    const auto threads = [] { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (threads() > 1 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::_Exit(threads() == 1 ? kWorked : 12);
  };
  EXPECT_EXIT(loopUnderALimit(), testing::ExitedWithCode(kWorked), "");
}

// A starter that starts the threads of `threads`, and fails on the next.
struct FailingStarter {
  int threads;
  std::atomic<int> started = 0, running = 0;

  ThreadStarter Start() {
    return [this](std::function<void()> body) {
      if (started == threads) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      ++started;
      return StartWorkerThread([this, body = std::move(body)] {
        ++running;
        body();
        --running;
      });
    };
  }
};

// As under a limit of threads or of address space: the loops go on with the threads that could be started.
TEST(RowWorkers, GoOnWithTheThreadsThatCouldBeStarted) {
  for (const int threads : {0, 1, 5}) {
    FailingStarter starter{threads};
    {
      RowWorkers workers(8, starter.Start());
      EXPECT_EQ(starter.started, threads);
      ASSERT_EQ(workers.Count(), threads + 1);
      std::vector<std::atomic<int>> rows(1001), parts(101);
      std::atomic<int> outside = 0;
      workers.ForEachRowIn(1000, [&](int row, int slot) {
        ++rows[row];
        if (slot >= workers.Count()) ++outside;
      });
      workers.ForEachPart(100, [&](int part) { ++parts[part]; });
      EXPECT_THAT(std::vector<int>(rows.begin() + 1, rows.end()), ::testing::Each(1)) << threads;
      EXPECT_THAT(std::vector<int>(parts.begin() + 1, parts.end()), ::testing::Each(1)) << threads;
      EXPECT_EQ(outside, 0);
    }
    EXPECT_EQ(starter.running, 0) << "threads left running after " << threads;
  }
}

TEST(RowWorkers, UseNoMoreThreadsThanTheyAreLet) {
  RowWorkers workers(6);
  const struct { int let, used; } cases[] = {{3, 3}, {1, 1}, {0, 1}, {6, 6}, {20, 6}, {2, 2}};
  for (const auto [let, used] : cases) {
    workers.Use(let);
    EXPECT_EQ(workers.Count(), used) << let;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::vector<std::atomic<int>> rows(301), parts(61);
    for (int loop = 0; loop < 20; ++loop) {
      workers.ForEachRowIn(300, [&](int row, int slot) {
        if (loop == 0) ++rows[row];
        const std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
        EXPECT_LT(slot, used);
      });
      workers.ForEachPart(60, [&](int part) {
        if (loop == 0) ++parts[part];
        std::this_thread::sleep_for(std::chrono::microseconds(20));
        const std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      });
    }
    EXPECT_LE(std::ssize(threads), used) << let;
    EXPECT_THAT(std::vector<int>(rows.begin() + 1, rows.end()), ::testing::Each(1)) << let;
    EXPECT_THAT(std::vector<int>(parts.begin() + 1, parts.end()), ::testing::Each(1)) << let;
  }
}

// Each thread that allocates would otherwise hold an allocator arena of its own, 64 MB of address space, as long as
// the program runs; under a limit of address space a large market would find no room for its matrices.
TEST(RowWorkers, TakeNoAllocatorArenasOfTheirOwn) {
  TARVO_SKIP_WITHOUT_ADDRESS_LIMIT();
  const rlim_t before = HeldAddressSpace();
  constexpr int kThreads = 32;
  RowWorkers workers(kThreads);
  workers.ForEachRow(kThreads * 8, [](int) {
    std::vector<char> room(1000, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  });
  // Eight arenas of 64 MB at the most, and the threads' stacks of 2 MB each; an arena for each thread would be 2 GB.
  EXPECT_LT(HeldAddressSpace() - before, (rlim_t{8} * 64 + kThreads * 2 + 32) << 20);
}

TEST(RowWorkers, BringAFailedAllocationOnAWorkerToTheCallingThread) {
  RowWorkers workers(4);
  const auto caller = std::this_thread::get_id();
  std::atomic<int> elsewhere = 0;
  EXPECT_THROW(workers.ForEachRow(200,
                                  [&](int) {
                                    if (std::this_thread::get_id() == caller)
                                      return std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                    ++elsewhere;
                                    throw std::bad_alloc();
                                  }),
               std::bad_alloc);
  EXPECT_GT(elsewhere, 0);
}

// Where the address space runs out, a loop on many threads throws std::bad_alloc, which a command shows as the
// out-of-memory message; it does not end the program.
TEST(RowWorkers, ThrowWhereTheAddressSpaceRunsOut) {
  TARVO_SKIP_WITHOUT_ADDRESS_LIMIT();
  const auto rowsBeyondTheRoom = [] {
    for (int count = 2; count <= 64; count *= 2) {
      RowWorkers workers(count);
      workers.ForEachRow(count * 4, [](int) {
        std::vector<char> room(std::size_t{48} << 20, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      });
    }
  };
  EXPECT_EXIT(ExitAfterWorkWithin(rlim_t{400} << 20, rowsBeyondTheRoom), testing::ExitedWithCode(kThrewBadAlloc), "");
}

QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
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
    EXPECT_EQ(ControlGroupCores(FileText, mount.path(), membership), cores) << membership;
  }
}

TEST(WorkerCount, FollowsTheEnvironment) {
  const QByteArray before = qgetenv("TARVO_WORKERS");
  // Not the machine's cores: a process may be held to fewer, by taskset, a container or a runner's quota.
  const int cores = UsableCores();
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
