#include "engine/base/row_workers.h"

#include <malloc.h>
#include <sched.h>

#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <new>
#include <thread>

namespace tarvo {
namespace {

constexpr int kMostWorkers = 256;

// Rows keep their scratch space on the heap, so a worker needs little stack; the default of 8 MB would be address
// space that a large market may want.
constexpr std::size_t kStackBytes = std::size_t{2} << 20;

// Each thread that allocates would otherwise get an allocator arena of its own, 64 MB of address space each. Eight
// serve the rows of a site search, which allocate the most, as fast as one for each thread; four would not.
constexpr int kMostArenas = 8;

// While the calling thread waits for the last rows, it tells the progress this often.
constexpr std::chrono::milliseconds kProgressInterval(50);

// A loop often follows another within microseconds, as the passes of a fit do, and a sleeping thread takes far
// longer than that to wake. So a thread looks out for the next loop this long before it sleeps.
constexpr std::chrono::microseconds kWatchBeforeSleep(200);
constexpr int kLooksPerClock = 64;

constexpr unsigned long long kLowHalf = 0xffffffffULL;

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

std::optional<long long> NumberIn(const QString& text) {
  bool ok = false;
  const long long number = text.trimmed().toLongLong(&ok);
  return ok ? std::optional(number) : std::nullopt;
}

QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Whole cores in `quota` of every `period`, rounded up; none for no limit.
std::optional<int> CoresIn(std::optional<long long> quota, std::optional<long long> period) {
  if (!quota || !period || *quota <= 0 || *period <= 0) return std::nullopt;
  return static_cast<int>(std::min<long long>((*quota + *period - 1) / *period, INT_MAX));
}

// The limit of one control group folder, of either version.
std::optional<int> FolderCores(const QString& folder) {
  const QStringList max = FileText(folder + "/cpu.max").simplified().split(' ');
  if (max.size() == 2) return CoresIn(NumberIn(max[0]), NumberIn(max[1]));
  return CoresIn(NumberIn(FileText(folder + "/cpu.cfs_quota_us")), NumberIn(FileText(folder + "/cpu.cfs_period_us")));
}

// The least limit of a group and those above it.
std::optional<int> PathCores(const QString& mount, QString path) {
  std::optional<int> least;
  while (true) {
    if (const auto cores = FolderCores(mount + path)) least = std::min(least.value_or(INT_MAX), *cores);
    if (path.isEmpty() || path == "/") return least;
    path.truncate(std::max<qsizetype>(path.lastIndexOf('/'), 0));
  }
}

}  // namespace

std::optional<int> ControlGroupCores(const QString& cgroups, const QString& membership) {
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
      if (const auto cores = PathCores(mount, path)) least = std::min(least.value_or(INT_MAX), *cores);
    }
  }
  return least;
}

int UsableCores() {
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) cores = CPU_COUNT(&set);
  // A control group keeps its limit while the program runs, and reading it takes longer than many a loop: once will do.
  static const std::optional<int> limit = ControlGroupCores("/sys/fs/cgroup", FileText("/proc/self/cgroup"));
  if (limit) cores = std::min(cores, *limit);
  return std::max(cores, 1);
}

int WorkerCount() {
  bool given = false;
  const int wanted = qEnvironmentVariableIntValue("TARVO_WORKERS", &given);
  if (given && wanted >= 1) return std::min(wanted, kMostWorkers);
  return std::min(UsableCores(), kMostWorkers);
}

WorkerThread::WorkerThread(std::function<void()> body) : body_(std::move(body)) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) throw std::bad_alloc();
  pthread_attr_setstacksize(&attributes, kStackBytes);
  const auto run = [](void* self) -> void* {
    static_cast<WorkerThread*>(self)->body_();
    return nullptr;
  };
  const int error = pthread_create(&thread_, &attributes, run, this);
  pthread_attr_destroy(&attributes);
  if (error != 0) throw std::bad_alloc();
}

WorkerThread::~WorkerThread() { pthread_join(thread_, nullptr); }

std::unique_ptr<WorkerThread> StartWorkerThread(std::function<void()> body) {
  return std::make_unique<WorkerThread>(std::move(body));
}

RowWorkers::RowWorkers(int count, const ThreadStarter& start)
    : count_(std::clamp(count, 1, kMostWorkers)), cursors_(count_) {
  static const bool fewArenas = mallopt(M_ARENA_MAX, kMostArenas);
  Q_UNUSED(fewArenas);
  threads_.reserve(count_ - 1);
  try {
    for (int slot = 1; slot < count_; ++slot) threads_.push_back(start([this, slot] { Serve(slot); }));
  } catch (...) {
    Stop();
    throw std::bad_alloc();
  }
}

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
  Run(rows, row, progress, 1);
}

void RowWorkers::ForEachPart(int parts, const std::function<void(int)>& part) {
  Run(
      parts, [&part](int p, int) { part(p); }, {}, Count());
}

// A loop is known by a number in the high half of shape_ and of each cursor: even for rows handed out in order from
// one cursor, odd for runs of parts, one for each thread. A thread that comes late, after its loop is over, finds that
// the cursors are at the end of its loop's runs, or have gone on to another loop, and so takes no row.
void RowWorkers::Run(int rows, const std::function<void(int, int)>& row, const Progress& progress, int runs) {
  if (rows <= 0) return;
  if (threads_.empty() || rows == 1) {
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
  const unsigned long long loop = (((shape_ >> 32) + 2) & ~1ULL) | (runs > 1 ? 1 : 0);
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

void RowWorkers::Serve(int slot) {
  unsigned long long seen = 0;
  while (true) {
    const auto called = [&] { return stopping_ || shape_ != seen; };
    if (!Watch(called, true)) {
      std::unique_lock lock(mutex_);
      ++sleepers_;
      wake_.wait(lock, called);
      --sleepers_;
    }
    if (stopping_) return;
    seen = shape_;
    if (WorkLoop(seen, slot, nullptr)) {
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
  const int runs = loop & 1 ? count_ : 1;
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
  if (kept.inUse.exchange(true)) {
    own_ = std::make_unique<RowWorkers>(std::min(count, std::max(mostThreads, 1)));
    workers_ = own_.get();
    return;
  }
  try {
    if (!kept.workers || kept.workers->Count() != count) {
      kept.workers.reset();
      kept.workers = std::make_unique<RowWorkers>(count);
    }
  } catch (...) {
    kept.inUse = false;
    throw;
  }
  workers_ = kept.workers.get();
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
