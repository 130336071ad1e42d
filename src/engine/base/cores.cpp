#include "engine/base/cores.h"

#include <sched.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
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

// The ticks that the cores of `cores` have spent on anything but waiting for work, from the text of /proc/stat:
// "cpuN user nice system idle iowait irq softirq steal ...". Time stolen by the host is busy too; none where the
// text has no line for one of them.
std::optional<long long> BusyTicks(const QString& stat, const std::vector<int>& cores) {
  long long busy = 0;
  int found = 0;
  for (const QStringView line : QStringView(stat).split(u'\n')) {
    if (!line.startsWith(u"cpu") || line.size() < 4 || !line[3].isDigit()) continue;
    const QList<QStringView> fields = line.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 5) continue;
    bool ok = false;
    // The system's list of processors, not the model.
    const int core = fields[0].mid(3).toInt(&ok);
    if (!ok || !std::ranges::binary_search(cores, core)) continue;
    for (int at = 1; at < std::min<qsizetype>(fields.size(), 9); ++at) {
      if (at == 4 || at == 5) continue;  // idle and iowait
      busy += fields[at].toLongLong();
    }
    ++found;
  }
  if (found != std::ssize(cores)) return std::nullopt;
  return busy;
}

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
      .now = [] { return Machine::Clock::now(); },
      .wait = [](std::chrono::nanoseconds time) { std::this_thread::sleep_for(time); },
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
  if (!groupLimit_)
    groupLimit_ = ControlGroupCores(machine_.read, "/sys/fs/cgroup", machine_.read("/proc/self/cgroup"));
  return std::max(std::min(allowed, groupLimit_->value_or(INT_MAX)), 1);
}

int CoreCount::Free() {
  const int usable = Usable();
  std::vector<int> cores = machine_.allowedCores();
  std::ranges::sort(cores);
  const std::lock_guard lock(mutex_);
  const Machine::Clock::time_point now = machine_.now();
  if (!start_ || start_->cores != cores || now - start_->at > kOldest) {
    const Sample first = Take(cores);
    machine_.wait(kFirstLook);
    start_ = Take(cores);
    free_ = FreeBetween(first, *start_, usable);
  } else if (now - start_->at >= kWindow) {
    const Sample last = Take(cores);
    free_ = FreeBetween(*start_, last, usable);
    start_ = last;
  }
  return std::clamp(free_, 1, usable);
}

CoreCount::Sample CoreCount::Take(const std::vector<int>& cores) {
  return {.at = machine_.now(),
          .cores = cores,
          .busyTicks = BusyTicks(machine_.read("/proc/stat"), cores),
          .ownTime = machine_.ownTime()};
}

// Cores that other work kept busy: the busy time of the allowed cores less this process's own, over the time between.
int CoreCount::FreeBetween(const Sample& first, const Sample& last, int usable) const {
  const double seconds = std::chrono::duration<double>(last.at - first.at).count();
  if (!first.busyTicks || !last.busyTicks || seconds <= 0) return usable;
  const double busy = static_cast<double>(*last.busyTicks - *first.busyTicks) / machine_.ticksPerSecond;
  const double own = std::chrono::duration<double>(last.ownTime - first.ownTime).count();
  const double othersCores = std::max(busy - own, 0.0) / seconds;
  const double free = static_cast<double>(std::ssize(last.cores)) - othersCores;
  return std::clamp(static_cast<int>(std::lround(free)), 1, usable);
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
