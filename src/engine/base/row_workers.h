// Worker threads for loops over rows that no other row reads, such as a facility's distances or a trial site.
//
// A row writes only what is its own (its row of a matrix, its slot of a table) and reads only what no row writes.
// Then the results are the same to the bit whatever the number of threads. Sums over rows are no rows: they are
// taken afterwards on the calling thread, in a fixed order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvo {

// The threads that a loop may use, the calling thread included: TARVO_WORKERS in the environment, or else the
// machine's cores.
int WorkerCount();

// Threads kept for loop after loop, as in a fit of many passes. It serves one loop at a time, for the thread that
// made it; a row must not start a loop on the same workers.
class RowWorkers {
 public:
  // Told on the calling thread how many rows are done: after each row that it worked itself, while it waits for the
  // other threads, and once all are done.
  using Progress = std::function<void(int done)>;

  // Starts count - 1 threads, which wait for rows until this is destroyed. The calling thread is the other one.
  explicit RowWorkers(int count = WorkerCount());
  ~RowWorkers();
  RowWorkers(const RowWorkers&) = delete;
  RowWorkers& operator=(const RowWorkers&) = delete;

  int Count() const { return static_cast<int>(threads_.size()) + 1; }

  // Calls row(r) once for each r from 1 to `rows`, and returns when all are done. Rows are handed out in order.
  // When one throws, no further row is started, and the exception of the first row that threw is thrown here once
  // the others have stopped; so is one that `progress` throws.
  void ForEachRow(int rows, const std::function<void(int row)>& row, const Progress& progress = {});

  // The same, where row(r, slot) also gets the slot, from 0 to Count() - 1, of the thread that works it: room for
  // scratch space that each thread reuses, row after row.
  void ForEachRowIn(int rows, const std::function<void(int row, int slot)>& row, const Progress& progress = {});

  // Calls part(slot) once on each thread, with its own slot, from 0 to Count() - 1. Where loop after loop works on the
  // same data, as the passes of a fit do, each thread then finds its part still in its own cache.
  void ForEachSlot(const std::function<void(int slot)>& part);

 private:
  void Run(int rows, const std::function<void(int, int)>& row, const Progress& progress, bool bySlot);
  void Serve(int slot);
  void WorkRow(int slot);
  void WorkRowAt(int index, int slot);
  void Fail(int row, std::exception_ptr failure);
  void WaitForThreads(const Progress& progress, int& told);
  int Tell(const Progress& progress);

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::atomic<long> generation_ = 0;  // Of the current loop; a thread that has seen it waits for the next.
  std::atomic<bool> stopping_ = false;
  std::atomic<int> busy_ = 0;  // Threads still in the current loop.

  const std::function<void(int, int)>* row_ = nullptr;
  int rows_ = 0;
  bool bySlot_ = false;  // Each thread works the row of its slot, and only that.
  std::atomic<int> next_ = 0, done_ = 0;
  int failedRow_ = 0;
  std::exception_ptr failure_;

  std::vector<std::jthread> threads_;
};

// For a single loop: as many threads as WorkerCount() allows, but no more than there are rows.
void ForEachRow(int rows, const std::function<void(int row)>& row, const RowWorkers::Progress& progress = {});

}  // namespace tarvo
