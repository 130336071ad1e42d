#include "engine/base/row_workers.h"

#include <QtGlobal>
#include <chrono>
#include <set>
#include <stdexcept>

#include "support/engine/testing.h"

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

TEST(WorkerCount, FollowsTheEnvironment) {
  const QByteArray before = qgetenv("TARVO_WORKERS");
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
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

}  // namespace
}  // namespace tarvo
