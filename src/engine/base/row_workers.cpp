#include "engine/base/row_workers.h"

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <climits>
#include <system_error>

namespace tarvo {
namespace {

constexpr int kMostWorkers = 256;

// While the calling thread waits for the last rows, it tells the progress this often.
constexpr std::chrono::milliseconds kProgressInterval(50);

// A loop often follows another within microseconds, as the passes of a fit do, and a sleeping thread takes far
// longer than that to wake. So a thread looks out for the next loop this long before it sleeps.
constexpr std::chrono::microseconds kWatchBeforeSleep(200);
constexpr int kLooksPerClock = 64;

// Tells the processor that this thread is only waiting. Giving up the processor instead would let it stay with the
// calling thread, which has rows to work, and not come back until that one waits.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Returns whether `ready` came true while it watched.
bool Watch(const auto& ready) {
  const auto until = std::chrono::steady_clock::now() + kWatchBeforeSleep;
  for (int looks = 1; !ready(); ++looks) {
    // The clock costs far more than a look, and would take the core from a busy thread that shares it.
    if (looks % kLooksPerClock == 0 && std::chrono::steady_clock::now() > until) return false;
    Pause();
  }
  return true;
}

}  // namespace

int WorkerCount() {
  bool given = false;
  const int wanted = qEnvironmentVariableIntValue("TARVO_WORKERS", &given);
  if (given && wanted >= 1) return std::min(wanted, kMostWorkers);
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostWorkers);
}

RowWorkers::RowWorkers(int count) {
  try {
    for (int slot = 1; slot < count; ++slot) threads_.emplace_back([this, slot] { Serve(slot); });
  } catch (const std::system_error&) {
    // The system has no more threads to give; the loops make do with those that started.
  }
}

RowWorkers::~RowWorkers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  threads_.clear();
}

void RowWorkers::ForEachRow(int rows, const std::function<void(int)>& row, const Progress& progress) {
  ForEachRowIn(
      rows, [&row](int r, int) { row(r); }, progress);
}

void RowWorkers::ForEachRowIn(int rows, const std::function<void(int, int)>& row, const Progress& progress) {
  Run(rows, row, progress, false);
}

void RowWorkers::ForEachSlot(const std::function<void(int slot)>& part) {
  Run(
      Count(), [&part](int, int slot) { part(slot); }, {}, true);
}

void RowWorkers::Run(int rows, const std::function<void(int, int)>& row, const Progress& progress, bool bySlot) {
  if (rows <= 0) return;
  {
    const std::lock_guard lock(mutex_);
    row_ = &row;
    rows_ = rows;
    bySlot_ = bySlot;
    next_ = 0;
    done_ = 0;
    failedRow_ = INT_MAX;
    failure_ = nullptr;
    if (rows > 1 && !threads_.empty()) {
      busy_ = static_cast<int>(threads_.size());
      ++generation_;
    }
  }
  wake_.notify_all();
  int told = 0;
  if (bySlot_) WorkRowAt(0, 0);
  while (!bySlot_ && next_ < rows_) {
    WorkRow(0);
    if (progress) told = Tell(progress);
  }
  WaitForThreads(progress, told);
  if (progress && told != done_) Tell(progress);
  std::exception_ptr failure;
  {
    const std::lock_guard lock(mutex_);
    row_ = nullptr;
    failure = std::exchange(failure_, nullptr);
  }
  if (failure) std::rethrow_exception(failure);
}

void RowWorkers::Serve(int slot) {
  long seen = 0;
  while (true) {
    const auto called = [&] { return stopping_ || generation_ != seen; };
    {
      if (!Watch(called)) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, called);
      }
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
      seen = generation_;
    }
    if (bySlot_) WorkRowAt(slot, slot);
    while (!bySlot_ && next_ < rows_) WorkRow(slot);
    if (--busy_ == 0) {
      const std::lock_guard lock(mutex_);
      finished_.notify_all();
    }
  }
}

// Works one row, if any is left. The calling thread tells the progress after each.
void RowWorkers::WorkRow(int slot) {
  const int index = next_++;
  if (index < rows_) WorkRowAt(index, slot);
}

void RowWorkers::WorkRowAt(int index, int slot) {
  try {
    (*row_)(index + 1, slot);
  } catch (...) {
    Fail(index + 1, std::current_exception());
  }
  ++done_;
}

// Rows are handed out in order, so every row before this one has started and will finish: of the rows that throw,
// the first is the same whatever the number of threads.
void RowWorkers::Fail(int row, std::exception_ptr failure) {
  const std::lock_guard lock(mutex_);
  if (row < failedRow_) {
    failedRow_ = row;
    failure_ = std::move(failure);
  }
  next_ = rows_;
}

void RowWorkers::WaitForThreads(const Progress& progress, int& told) {
  const auto idle = [this] { return busy_ == 0; };
  if (Watch(idle)) return;
  std::unique_lock lock(mutex_);
  if (!progress) return finished_.wait(lock, idle);
  while (!finished_.wait_for(lock, kProgressInterval, idle)) {
    lock.unlock();
    told = Tell(progress);
    lock.lock();
  }
}

// Returns the count that it told.
int RowWorkers::Tell(const Progress& progress) {
  const int done = done_;
  try {
    progress(done);
  } catch (...) {
    Fail(0, std::current_exception());
  }
  return done;
}

void ForEachRow(int rows, const std::function<void(int)>& row, const RowWorkers::Progress& progress) {
  RowWorkers workers(std::min(WorkerCount(), rows));
  workers.ForEachRow(rows, row, progress);
}

}  // namespace tarvo
