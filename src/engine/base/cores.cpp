#include "engine/base/cores.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>
#include <unordered_map>

namespace tarvo {
namespace {

// What the count measured and decided, each time that it measures: QT_LOGGING_RULES="tarvo.cores.debug=true".
Q_LOGGING_CATEGORY(CoresLog, "tarvo.cores", QtWarningMsg)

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

// Each core's ticks since the machine started, by number, from the text of /proc/stat: "cpuN user nice system idle
// iowait irq softirq steal guest guest_nice", the last two already within the first two.
//
// Time that the host took from this virtual machine (steal) is not busy. While the host has a core, no thread of
// this machine runs on it; a thread of ours that has that core works whenever the host gives it back, and its rows go
// on with the others meanwhile. Leaving the core alone would give its time to none of ours, and would not make the
// host take less of the cores that we kept. Work of a lower priority (nice) is busy: where the scheduler shares cores
// between sessions, as most desktops have it, a session's niced work takes its share from ours all the same.
std::vector<std::optional<CoreTicks>> TicksOfCores(const QString& stat) {
  std::vector<std::optional<CoreTicks>> cores;
  for (const QStringView line : QStringView(stat).split(u'\n')) {
    if (!line.startsWith(u"cpu") || line.size() < 4 || !line[3].isDigit()) continue;
    const QList<QStringView> fields = line.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 5) continue;
    bool ok = false;
    // The system's list of processors, not the model.
    const int core = fields[0].mid(3).toInt(&ok);
    if (!ok || core < 0 || core >= CPU_SETSIZE) continue;
    CoreTicks ticks;
    for (int at = 1; at < std::min<qsizetype>(fields.size(), 9); ++at) {
      const long long time = fields[at].toLongLong();
      ticks.all += time;
      if (at != 4 && at != 5 && at != 8) ticks.busy += time;  // idle, iowait and steal
    }
    if (core >= std::ssize(cores)) cores.resize(core + 1);
    cores[core] = ticks;
  }
  return cores;
}

// How long this process's threads have waited for a core, from /proc/self/task/*/schedstat: "time run, time waited
// while ready to run, times run", in nanoseconds. A thread that ends takes its account with it, so the sum is kept
// here from each thread's growth since it was last read, and never falls; what a thread waited after the last reading
// before it ended is lost. Nothing where the kernel keeps no account.
class ThreadWaits {
 public:
  std::chrono::nanoseconds operator()() {
    const std::lock_guard lock(mutex_);
    DIR* const tasks = opendir("/proc/self/task");
    if (!tasks) return total_;
    std::unordered_map<long, long long> now;
    while (const dirent* entry = readdir(tasks)) {
      if (entry->d_name[0] == '.') continue;
      const long thread = std::atol(entry->d_name);
      const std::optional<long long> waited = WaitOf(thread);
      if (!waited) continue;
      const auto seen = seen_.find(thread);
      total_ += std::chrono::nanoseconds(std::max(*waited - (seen == seen_.end() ? 0 : seen->second), 0LL));
      now[thread] = *waited;
    }
    closedir(tasks);
    seen_ = std::move(now);
    return total_;
  }

 private:
  static std::optional<long long> WaitOf(long thread) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/schedstat", thread);
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    char text[96];
    const ssize_t size = read(file, text, sizeof text - 1);
    close(file);
    if (size <= 0) return std::nullopt;
    text[size] = '\0';
    char* end = nullptr;
    std::strtoll(text, &end, 10);
    const char* const waited = end;
    const long long time = std::strtoll(waited, &end, 10);
    if (end == waited) return std::nullopt;
    return time;
  }

  std::mutex mutex_;
  std::unordered_map<long, long long> seen_;
  std::chrono::nanoseconds total_{0};
};

QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

std::optional<int> GivenWorkers() {
  bool given = false;
  const int wanted = qEnvironmentVariableIntValue("TARVO_WORKERS", &given);
  if (given && wanted >= 1) return std::min(wanted, kMostWorkers);
  return std::nullopt;
}

}  // namespace

Machine ThisMachine() {
  return {
      .allowedCores =
          [] {
            std::vector<int> cores;
            cpu_set_t set;
            CPU_ZERO(&set);
            if (sched_getaffinity(0, sizeof set, &set) == 0) {
              for (int core = 0; core < CPU_SETSIZE; ++core) {
                if (CPU_ISSET(core, &set)) cores.push_back(core);
              }
            }
            if (cores.empty()) {
              for (int core = 0; core < std::max(static_cast<int>(std::thread::hardware_concurrency()), 1); ++core)
                cores.push_back(core);
            }
            return cores;
          },
      .read = FileText,
      .ownTime =
          [] {
            timespec time{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
            return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
          },
      .ownWait = [waits = std::make_shared<ThreadWaits>()] { return (*waits)(); },
      .now = [] { return Machine::Clock::now(); },
      .ticksPerSecond = std::max(sysconf(_SC_CLK_TCK), 1L),
  };
}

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

CoreCount::CoreCount(Machine machine) : machine_(std::move(machine)) {}

int CoreCount::Usable() {
  const int allowed = static_cast<int>(std::ssize(machine_.allowedCores()));
  const std::lock_guard lock(mutex_);
  if (!groupLimit_) {
    groupLimit_ = ControlGroupCores(machine_.read, "/sys/fs/cgroup", machine_.read("/proc/self/cgroup"));
    if (*groupLimit_) {
      qCDebug(CoresLog) << "The control group allows" << **groupLimit_ << "cores, and the affinity" << allowed;
    } else {
      qCDebug(CoresLog) << "The control group sets no limit; the affinity allows" << allowed << "cores";
    }
  }
  return std::max(std::min(allowed, groupLimit_->value_or(INT_MAX)), 1);
}

int CoreCount::Free() {
  const int usable = Usable();
  std::vector<int> cores = machine_.allowedCores();
  std::ranges::sort(cores);
  const std::lock_guard lock(mutex_);
  const Machine::Clock::time_point now = machine_.now();
  const bool due = !to_ || now - to_->at >= kWindow;
  const bool afterAPause = to_ && now - to_->at > kPause && cores == cores_;
  if (due) {
    Sample last = Take();
    // Where nothing was read before, the window is the time since the machine started.
    from_ = to_ ? std::move(to_) : AtTheStart(last);
    to_ = std::move(last);
  }
  if (due || cores != cores_) {
    // A process held to other cores within the window has their count over the same window.
    cores_ = std::move(cores);
    const int measured = FreeBetween(*from_, *to_, cores_, usable);
    if (afterAPause && measured < free_) qCDebug(CoresLog) << "After a pause, the count holds at" << free_;
    free_ = afterAPause ? std::max(measured, free_) : measured;
  }
  return std::clamp(free_, 1, usable);
}

// The accounts as they stood when the machine started: nothing of any core, at the time ago that their ticks give.
CoreCount::Sample CoreCount::AtTheStart(const Sample& last) const {
  Sample start{.cores = std::vector<std::optional<CoreTicks>>(last.cores.size())};
  long long all = 0;
  int known = 0;
  for (int core = 0; core < std::ssize(last.cores); ++core) {
    if (!last.cores[core]) continue;
    start.cores[core] = CoreTicks{};
    all += last.cores[core]->all;
    ++known;
  }
  const std::chrono::duration<double> since(known ? static_cast<double>(all) / known / machine_.ticksPerSecond : 0);
  start.at = last.at - std::chrono::duration_cast<Machine::Clock::duration>(since);
  return start;
}

CoreCount::Sample CoreCount::Take() {
  return {.at = machine_.now(),
          .cores = TicksOfCores(machine_.read("/proc/stat")),
          .ownTime = machine_.ownTime(),
          .ownWait = machine_.ownWait()};
}

// The cores that other work took from this process over the time between: what it kept busy of them, and what it kept
// this process's threads waiting for.
int CoreCount::FreeBetween(const Sample& first, const Sample& last, const std::vector<int>& cores, int usable) const {
  const double seconds = std::chrono::duration<double>(last.at - first.at).count();
  long long busyTicks = 0;
  for (const int core : cores) {
    const auto ticksOf = [core](const Sample& sample) {
      return core < std::ssize(sample.cores) ? sample.cores[core] : std::nullopt;
    };
    const std::optional<CoreTicks> from = ticksOf(first), to = ticksOf(last);
    if (!from || !to || seconds <= 0) {
      qCDebug(CoresLog) << "No account of the time of core" << core << "- taking all" << usable << "usable cores";
      return usable;
    }
    busyTicks += to->busy - from->busy;
  }
  const double busy = static_cast<double>(busyTicks) / machine_.ticksPerSecond;
  const double own = std::chrono::duration<double>(last.ownTime - first.ownTime).count();
  const double waited = std::chrono::duration<double>(last.ownWait - first.ownWait).count();
  const double othersCores = (std::max(busy - own, 0.0) + waited) / seconds;
  const double free = static_cast<double>(std::ssize(cores)) - othersCores;
  const int count = std::clamp(static_cast<int>(std::lround(free)), 1, usable);
  const auto cores2 = [](double cores) { return QString::number(cores, 'f', 2); };
  qCDebug(CoresLog).noquote().nospace() << "Over " << qRound(seconds * 1000) << " ms, " << cores.size()
                                        << " cores were busy for " << cores2(busy / seconds) << " cores' time, "
                                        << cores2(own / seconds) << " of it this process's, whose threads waited for "
                                        << cores2(waited / seconds) << ". Other work took " << cores2(othersCores)
                                        << ": " << count << " free of " << usable << " usable.";
  return count;
}

CoreCount& TheseCores() {
  static CoreCount cores(ThisMachine());
  return cores;
}

int WorkerCount() { return GivenWorkers().value_or(std::min(TheseCores().Usable(), kMostWorkers)); }

int ThreadsForALoop() {
  if (const auto given = GivenWorkers()) return *given;
  return std::min(TheseCores().Free(), kMostWorkers);
}

}  // namespace tarvo
