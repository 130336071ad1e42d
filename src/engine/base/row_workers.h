// Worker threads for loops over rows that no other row reads, such as a facility's distances or a trial site.
//
// A row writes only what is its own (its row of a matrix, its slot of a table) and reads only what no row writes.
// Then the results are the same to the bit whatever the number of threads. Sums over rows are no rows: they are
// taken afterwards on the calling thread, in a fixed order.
//
// There is a thread for each core that the process may use, and the work goes out in small pieces to whichever thread
// asks: rows one at a time, and the parts of a loop of parts a few for each thread. A thread that gets less of a core,
// as on a machine that other work keeps busy, simply takes fewer pieces, and a loop is done when its pieces are: it
// never waits for a thread that has not come to it. A loop never needs its threads either: where they cannot be
// started, it goes on with those that were, down to the calling thread alone.
#pragma once

#include <pthread.h>

#include <QString>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace tarvo {

// The most threads that a loop takes.
inline constexpr int kMostWorkers = 256;

// The processor time that a control group allows, in whole cores, rounded up; none where it sets no limit.
// `cgroups` is where the control groups are mounted, `membership` the text of /proc/self/cgroup.
std::optional<int> ControlGroupCores(const std::function<QString(const QString&)>& read, const QString& cgroups,
                                     const QString& membership);

// The cores that the process may use, at least one: those that its affinity allows, and no more than the processor
// time that its control group allows.
int UsableCores();

// The threads that a loop may use, the calling thread included: TARVO_WORKERS in the environment, or else the usable
// cores.
int WorkerCount();

// A thread with a small stack, joined when it is destroyed.
class WorkerThread {
 public:
  // Throws std::system_error where the system has no thread to give, for want of room for its stack or of leave to
  // start one.
  explicit WorkerThread(std::function<void()> body);
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

 private:
  std::function<void()> body_;
  pthread_t thread_;
};

// Starts a thread that runs `body`.
using ThreadStarter = std::function<std::unique_ptr<WorkerThread>(std::function<void()> body)>;
std::unique_ptr<WorkerThread> StartWorkerThread(std::function<void()> body);

// Threads kept for loop after loop, as in a fit of many passes. It serves one loop at a time, for the thread that
// made it; a row must not start a loop on the same workers.
class RowWorkers {
 public:
  // Told on the calling thread how many rows are done: after each row that it worked itself, while it waits for the
  // other threads, and once all are done.
  using Progress = std::function<void(int done)>;

  // Starts count - 1 threads, which wait for rows until this is destroyed. The calling thread is the other one.
  // Where a thread cannot be started, it goes on with those that were: Count() tells how many there are.
  explicit RowWorkers(int count = WorkerCount(), const ThreadStarter& start = StartWorkerThread);
  ~RowWorkers();
  RowWorkers(const RowWorkers&) = delete;
  RowWorkers& operator=(const RowWorkers&) = delete;

  // The threads that the loops use, the calling thread included.
  int Count() const { return used_; }

  // Lets the loops that follow use no more than `threads` threads, and at least the calling thread; those that are
  // left out sleep. As many as there are where `threads` is more.
  void Use(int threads);

  // The threads that were started, and the calling thread: Count() where all are used.
  int Started() const { return count_; }

  // Calls row(r) once for each r from 1 to `rows`, and returns when all are done. Rows are handed out in order.
  // When one throws, no further row is started, and the exception of the first row that threw is thrown here once
  // the others have stopped; so is one that `progress` throws.
  void ForEachRow(int rows, const std::function<void(int row)>& row, const Progress& progress = {});

  // The same, where row(r, slot) also gets the slot, from 0 to Count() - 1, of the thread that works it: room for
  // scratch space that each thread reuses, row after row.
  void ForEachRowIn(int rows, const std::function<void(int row, int slot)>& row, const Progress& progress = {});

  // Calls part(p) once for each p from 1 to `parts`. Each thread starts on a run of parts of its own, the same loop
  // after loop, so that where loops work on the same data, as the passes of a fit do, it finds its parts still in
  // its cache; a thread that is done with its run takes the parts that are left in the others'. When parts throw,
  // every part before the first of them is worked, and its exception is thrown here.
  void ForEachPart(int parts, const std::function<void(int part)>& part);

 private:
  struct alignas(64) Cursor {
    std::atomic<unsigned long long> next;  // The loop in the high half, the next row in it in the low.
  };

  void Run(int rows, const std::function<void(int, int)>& row, const Progress& progress, bool parts);
  void Serve(int slot);
  bool WorkLoop(unsigned long long shape, int slot, const Progress* progress);
  int Claim(unsigned long long shape, int slot);
  void Fail(int row, std::exception_ptr failure);
  void WaitForRows(int rows, const Progress& progress);
  void Tell(const Progress& progress);
  void Stop();

  int count_ = 1;  // The threads that were started, and the calling thread.
  int used_ = 1;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> sleepers_ = 0;  // Threads that sleep, or are about to, until the next loop.

  // The current loop: in the high half its number and how many threads take part (Id), in the low how many rows it
  // has.
  std::atomic<unsigned long long> shape_ = 0;
  std::vector<Cursor> cursors_;  // One for each run of rows; the runs share out the rows in order.
  const std::function<void(int, int)>* row_ = nullptr;
  std::atomic<int> done_ = 0;
  std::atomic<int> firstFailed_ = 0;  // No row from this one on is started: 0 for the progress, past the last for none.
  std::exception_ptr failure_;        // Of firstFailed_, under mutex_.
  int told_ = 0;

  std::vector<std::unique_ptr<WorkerThread>> threads_;
};

// Workers for a loop, or for a run of loops such as a fit's passes. They are the set that the program keeps for this,
// with as many threads as WorkerCount() allows, where no other loop is using it; otherwise a set of their own. Keeping
// the threads spares each loop starting them, which takes longer than many a loop. They use no more threads than
// `mostThreads`.
class LentWorkers {
 public:
  explicit LentWorkers(int mostThreads = INT_MAX);
  ~LentWorkers();
  LentWorkers(const LentWorkers&) = delete;
  LentWorkers& operator=(const LentWorkers&) = delete;

  RowWorkers& operator*() const { return *workers_; }
  RowWorkers* operator->() const { return workers_; }

 private:
  std::unique_ptr<RowWorkers> own_;
  RowWorkers* workers_;
};

// For a single loop, on lent workers.
void ForEachRow(int rows, const std::function<void(int row)>& row, const RowWorkers::Progress& progress = {});

// For a single loop of light rows, each of about `items` small steps such as cells: on the calling thread alone where
// there are too few steps in all to pay for waking threads.
void ForEachLightRow(int rows, int items, const std::function<void(int row)>& row);

}  // namespace tarvo
