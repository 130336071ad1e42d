#include "engine/base/row_workers.h"

#include <sched.h>

#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <climits>
#include <new>
#include <system_error>
#include <thread>

namespace tarvo {
namespace {

std::optional<long long> NumberIn(const QString& text) {
  bool ok = false;
  const long long number = text.trimmed().toLongLong(&ok);
  return ok ? std::optional(number) : std::nullopt;
}

// Whole cores in `quota` of every `period`, rounded up; none for no limit.
std::optional<int> CoresIn(std::optional<long long> quota, std::optional<long long> period) {
  if (!quota || !period || *quota <= 0 || *period <= 0) return std::nullopt;
  return static_cast<int>(std::min<long long>((*quota + *period - 1) / *period, INT_MAX));
}

// The limit of one control group folder, of either version.
std::optional<int> FolderCores(const std::function<QString(const QString&)>& read, const QString& folder) {
  const QStringList max = read(folder + "/cpu.max").simplified().split(' ');
  if (max.size() == 2) return CoresIn(NumberIn(max[0]), NumberIn(max[1]));
  return CoresIn(NumberIn(read(folder + "/cpu.cfs_quota_us")), NumberIn(read(folder + "/cpu.cfs_period_us")));
}

// The least limit of a group and those above it.
std::optional<int> PathCores(const std::function<QString(const QString&)>& read, const QString& mount, QString path) {
  std::optional<int> least;
  while (true) {
    if (const auto cores = FolderCores(read, mount + path)) least = std::min(least.value_or(INT_MAX), *cores);
    if (path.isEmpty() || path == "/") return least;
    path.truncate(std::max<qsizetype>(path.lastIndexOf('/'), 0));
  }
}

QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// A control group keeps its limit while the program runs: it is read once.
std::optional<int> ThisGroupsCores() {
  static const std::optional<int> cores = ControlGroupCores(FileText, "/sys/fs/cgroup", FileText("/proc/self/cgroup"));
  return cores;
}

// The affinity may change while the program runs, as under taskset -p: it is asked each time.
int AllowedCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

std::optional<int> GivenWorkers() {
  bool given = false;
  const int wanted = qEnvironmentVariableIntValue("TARVO_WORKERS", &given);
  if (given && wanted >= 1) return std::min(wanted, kMostWorkers);
  return std::nullopt;
}

// Rows keep their scratch space on the heap, so a worker needs little stack; the default of 8 MB would be address
// space that a large market may want.
constexpr std::size_t kStackBytes = std::size_t{2} << 20;

// While the calling thread waits for the last rows, it tells the progress this often.
constexpr std::chrono::milliseconds kProgressInterval(50);

// A loop often follows another within microseconds, as the passes of a fit do, and a sleeping thread takes far
// longer than that to wake. So a thread looks out for the next loop this long before it sleeps.
constexpr std::chrono::microseconds kWatchBeforeSleep(200);
constexpr int kLooksPerClock = 64;

constexpr unsigned long long kLowHalf = 0xffffffffULL;

// A loop's id, the high half of its shape and of its cursors: its number, whether it is of parts (a run for each
// thread) or of rows (one run), and how many threads take part, less one.
constexpr unsigned kPartsBit = 1U << 8;
constexpr unsigned kThreadsMask = kPartsBit - 1;
constexpr int kNumberShift = 9;
static_assert(kMostWorkers - 1 <= static_cast<int>(kThreadsMask));

unsigned NextId(unsigned long long shape, int threads, bool parts) {
  const unsigned number = static_cast<unsigned>(shape >> 32 >> kNumberShift) + 1;
  return number << kNumberShift | (parts ? kPartsBit : 0) | static_cast<unsigned>(threads - 1);
}
int ThreadsOf(unsigned long long shape) { return static_cast<int>(shape >> 32 & kThreadsMask) + 1; }
int RunsOf(unsigned long long shape) { return shape >> 32 & kPartsBit ? ThreadsOf(shape) : 1; }

// Tells the processor that this thread is only waiting.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Returns whether `ready` came true while it watched. A worker that waits for the next loop offers its core now and
// then to any other thread that waits for one, as on a busy machine; where none does, it goes straight on. The
// calling thread keeps its core while it waits for the last rows: the loop goes on with it as soon as they are done.
bool Watch(const auto& ready, bool offerCore) {
  const auto until = std::chrono::steady_clock::now() + kWatchBeforeSleep;
  for (int looks = 1; !ready(); ++looks) {
    if (looks % kLooksPerClock == 0) {
      // The clock costs far more than a look, and would take the core from a busy thread that shares it.
      if (std::chrono::steady_clock::now() > until) return false;
      if (offerCore) sched_yield();
    }
    Pause();
  }
  return true;
}

// The rows of one run: [first, end) of 0 to rows.
int RunStart(int rows, int runs, int run) { return static_cast<int>(static_cast<long long>(rows) * run / runs); }

}  // namespace

std::optional<int> ControlGroupCores(const std::function<QString(const QString&)>& read, const QString& cgroups,
                                     const QString& membership) {
  std::optional<int> least;
  for (const QString& line : membership.split('\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(':');
    if (fields.size() < 3) continue;
    const QString path = fields.mid(2).join(':').trimmed();
    QStringList mounts;
    if (fields[1].isEmpty()) {
      mounts = {cgroups, cgroups + "/unified"};
    } else if (fields[1].split(',').contains("cpu")) {
      mounts = {cgroups + "/" + fields[1], cgroups + "/cpu"};
    }
    for (const QString& mount : mounts) {
      if (const auto cores = PathCores(read, mount, path)) least = std::min(least.value_or(INT_MAX), *cores);
    }
  }
  return least;
}

int UsableCores() { return std::max(std::min(AllowedCores(), ThisGroupsCores().value_or(INT_MAX)), 1); }

int WorkerCount() { return GivenWorkers().value_or(std::min(UsableCores(), kMostWorkers)); }

WorkerThread::WorkerThread(std::function<void()> body) : body_(std::move(body)) {
  pthread_attr_t attributes;
  if (const int error = pthread_attr_init(&attributes)) throw std::system_error(error, std::generic_category());
  pthread_attr_setstacksize(&attributes, kStackBytes);
  const auto run = [](void* self) -> void* {
    static_cast<WorkerThread*>(self)->body_();
    return nullptr;
  };
  const int error = pthread_create(&thread_, &attributes, run, this);
  pthread_attr_destroy(&attributes);
  if (error != 0) throw std::system_error(error, std::generic_category(), "No thread could be started");
}

WorkerThread::~WorkerThread() { pthread_join(thread_, nullptr); }

std::unique_ptr<WorkerThread> StartWorkerThread(std::function<void()> body) {
  return std::make_unique<WorkerThread>(std::move(body));
}

RowWorkers::RowWorkers(int count, const ThreadStarter& start) : cursors_(std::clamp(count, 1, kMostWorkers)) {
  // A thread that cannot be started, for want of room for its stack or of leave from a limit of threads, is no reason
  // to stop: the rows are the same on fewer threads.
  try {
    threads_.reserve(cursors_.size() - 1);
    for (int slot = 1; slot < std::ssize(cursors_); ++slot) {
      threads_.push_back(start([this, slot] { Serve(slot); }));
      count_ = used_ = slot + 1;
    }
  } catch (...) {
  }
}

void RowWorkers::Use(int threads) { used_ = std::clamp(threads, 1, count_); }

RowWorkers::~RowWorkers() { Stop(); }

void RowWorkers::Stop() {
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

void RowWorkers::ForEachPart(int parts, const std::function<void(int)>& part) {
  Run(
      parts, [&part](int p, int) { part(p); }, {}, true);
}

// A loop is known by its id in the high half of shape_ and of each cursor. A thread that comes late, after its loop is
// over, finds that the cursors are at the end of its loop's runs, or have gone on to another loop, and so takes no row.
void RowWorkers::Run(int rows, const std::function<void(int, int)>& row, const Progress& progress, bool parts) {
  if (rows <= 0) return;
  if (used_ == 1 || rows == 1) {
    for (int r = 1; r <= rows; ++r) {
      row(r, 0);
      if (progress) progress(r);
    }
    return;
  }
  row_ = &row;
  done_ = 0;
  firstFailed_ = INT_MAX;
  failure_ = nullptr;
  told_ = 0;
  const unsigned long long loop = NextId(shape_, used_, parts);
  const int runs = parts ? used_ : 1;
  for (int run = 0; run < runs; ++run) cursors_[run].next = loop << 32 | RunStart(rows, runs, run);
  const unsigned long long shape = loop << 32 | static_cast<unsigned>(rows);
  shape_ = shape;
  if (sleepers_ > 0) {
    { const std::lock_guard lock(mutex_); }
    wake_.notify_all();
  }
  WorkLoop(shape, 0, &progress);
  WaitForRows(rows, progress);
  if (progress && told_ != rows) Tell(progress);
  row_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

// A thread that a loop leaves out sleeps until the next, rather than look out for it.
void RowWorkers::Serve(int slot) {
  unsigned long long seen = 0;
  bool takesPart = true;
  while (true) {
    const auto called = [&] { return stopping_ || shape_ != seen; };
    if (!takesPart || !Watch(called, true)) {
      std::unique_lock lock(mutex_);
      ++sleepers_;
      wake_.wait(lock, called);
      --sleepers_;
    }
    if (stopping_) return;
    seen = shape_;
    takesPart = slot < ThreadsOf(seen);
    if (takesPart && WorkLoop(seen, slot, nullptr)) {
      { const std::lock_guard lock(mutex_); }
      finished_.notify_all();
    }
  }
}

// Works the rows that this thread can claim; returns whether it finished the last.
bool RowWorkers::WorkLoop(unsigned long long shape, int slot, const Progress* progress) {
  const int rows = static_cast<int>(shape & kLowHalf);
  for (int index; (index = Claim(shape, slot)) >= 0;) {
    const int row = index + 1;
    if (row < firstFailed_) {
      try {
        (*row_)(row, slot);
      } catch (...) {
        Fail(row, std::current_exception());
      }
    }
    if (++done_ == rows) return true;
    if (progress && *progress) Tell(*progress);
  }
  return false;
}

// Returns the index of a row that no other thread works, or -1 where none is left. A thread works its own run first,
// then those of the threads after it.
int RowWorkers::Claim(unsigned long long shape, int slot) {
  const unsigned long long loop = shape >> 32;
  const int rows = static_cast<int>(shape & kLowHalf);
  const int runs = RunsOf(shape);
  for (int step = 0; step < runs; ++step) {
    const int run = (slot + step) % runs;
    const unsigned long long end = RunStart(rows, runs, run + 1);
    std::atomic<unsigned long long>& next = cursors_[run].next;
    unsigned long long at = next;
    while (at >> 32 == loop && (at & kLowHalf) < end) {
      if (next.compare_exchange_weak(at, at + 1)) return static_cast<int>(at & kLowHalf);
    }
    if (at >> 32 != loop) return -1;
  }
  return -1;
}

// Of the rows that throw, the first is the same whatever the number of threads: every row before it is worked.
void RowWorkers::Fail(int row, std::exception_ptr failure) {
  const std::lock_guard lock(mutex_);
  if (row < firstFailed_) {
    firstFailed_ = row;
    failure_ = std::move(failure);
  }
}

void RowWorkers::WaitForRows(int rows, const Progress& progress) {
  const auto done = [&] { return done_ == rows; };
  if (Watch(done, false)) return;
  std::unique_lock lock(mutex_);
  while (!finished_.wait_for(lock, kProgressInterval, done)) {
    if (!progress) continue;
    lock.unlock();
    Tell(progress);
    lock.lock();
  }
}

void RowWorkers::Tell(const Progress& progress) {
  const int done = done_;
  try {
    progress(done);
  } catch (...) {
    Fail(0, std::current_exception());
  }
  told_ = done;
}

namespace {

// The kept set, made on first use and made again when WorkerCount() changes. A loop has it while `inUse` is set; a
// loop that starts meanwhile, on another thread or inside one of its rows, makes a set of its own.
struct KeptWorkers {
  std::atomic<bool> inUse = false;
  std::unique_ptr<RowWorkers> workers;
  int wanted = 0;  // The WorkerCount() that it was made for: it may have fewer, where no more could be started.
  RowWorkers* forsaken = nullptr;  // Held, so that a leak check does not count them.

  KeptWorkers() {
    // A child made by fork has none of the threads, and must neither use nor join them.
    pthread_atfork(nullptr, nullptr, [] { Kept().forsaken = Kept().workers.release(); });
  }
  static KeptWorkers& Kept() {
    static KeptWorkers kept;
    return kept;
  }
};

}  // namespace

LentWorkers::LentWorkers(int mostThreads) {
  KeptWorkers& kept = KeptWorkers::Kept();
  const int count = WorkerCount();
  mostThreads = std::max(mostThreads, 1);
  if (kept.inUse.exchange(true)) {
    own_ = std::make_unique<RowWorkers>(std::min(count, mostThreads));
    workers_ = own_.get();
    return;
  }
  try {
    if (!kept.workers || kept.wanted != count) {
      kept.workers.reset();
      kept.workers = std::make_unique<RowWorkers>(count);
      kept.wanted = count;
    }
  } catch (...) {
    kept.inUse = false;
    throw;
  }
  if (kept.workers->Started() < count) {
    // Not every thread could be started, as under a limit of threads: those that were serve this loop alone. Kept,
    // they would hold what the rest of the program needs, as the window system's own threads that draw.
    own_ = std::move(kept.workers);
    kept.inUse = false;
  }
  workers_ = own_ ? own_.get() : kept.workers.get();
  workers_->Use(mostThreads);
}

LentWorkers::~LentWorkers() {
  if (!own_) KeptWorkers::Kept().inUse = false;
}

void ForEachRow(int rows, const std::function<void(int)>& row, const RowWorkers::Progress& progress) {
  const LentWorkers workers(rows);
  workers->ForEachRow(rows, row, progress);
}

void ForEachLightRow(int rows, int items, const std::function<void(int)>& row) {
  // Waking the threads costs about as much as this many steps on one.
  constexpr qint64 kStepsWorthThreads = 20'000;
  if (qint64{rows} * items < kStepsWorthThreads) {
    for (int at = 1; at <= rows; ++at) row(at);
  } else {
    ForEachRow(rows, row);
  }
}

}  // namespace tarvo
