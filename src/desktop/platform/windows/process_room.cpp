#include "desktop/platform/windows/process_room.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "engine/base/number_text.h"

namespace tarvo {
namespace {

constexpr qint64 kMegabyte = qint64{1} << 20, kGigabyte = qint64{1} << 30;

std::optional<qint64> Limit(int resource) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return {};
  return static_cast<qint64>(limit.rlim_cur);
}

// The text of a small file of the system; empty where it cannot be read.
QByteArray SystemText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number after a line's name in a status file of /proc, such as "VmSize:".
qint64 StatusNumber(const QByteArray& status, QByteArrayView name) {
  const qsizetype at = status.indexOf(name);
  if (at < 0) return 0;
  const qsizetype end = status.indexOf('\n', at);
  return status.mid(at + name.size(), end < 0 ? -1 : end - at - name.size())
      .simplified()
      .split(' ')
      .value(0)
      .toLongLong();
}

// The kernel does not hold the first user, nor one with either capability, to the limit of processes.
bool HeldToTheLimitOfProcesses(const QByteArray& status) {
  constexpr int kSysAdmin = 21, kSysResource = 24;
  const qsizetype at = status.indexOf("CapEff:");
  const qulonglong effective = at < 0 ? 0 : status.mid(at + 7, 17).trimmed().toULongLong(nullptr, 16);
  return getuid() != 0 && (effective & (1ULL << kSysAdmin | 1ULL << kSysResource)) == 0;
}

// The threads of every process of this real user, which the limit of processes counts.
qint64 ThreadsOfTheUser() {
  qint64 threads = 0;
  const QByteArray user = QByteArray::number(getuid());
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (!entry.front().isDigit()) continue;
    const QByteArray status = SystemText("/proc/" + entry + "/status");
    const qsizetype at = status.indexOf("Uid:");
    if (at >= 0 && status.mid(at + 4, 16).simplified().split(' ').value(0) == user)
      threads += StatusNumber(status, "Threads:");
  }
  return threads;
}

// Under the nearest limit of tasks of the control groups that hold the process, at any depth.
std::optional<qint64> TasksLeftInTheControlGroup() {
  const QByteArray own = SystemText("/proc/self/cgroup");
  const qsizetype at = own.indexOf("0::");
  if (at < 0) return {};
  QString group = QString::fromUtf8(own.mid(at + 3, own.indexOf('\n', at) - at - 3)).trimmed();
  std::optional<qint64> left;
  for (;; group = group.section(u'/', 0, -2)) {
    const QString folder = "/sys/fs/cgroup" + group;
    bool limited = false;
    const qint64 most = SystemText(folder + "/pids.max").trimmed().toLongLong(&limited);
    if (limited)
      left = std::min(left.value_or(most), most - SystemText(folder + "/pids.current").trimmed().toLongLong());
    if (group.isEmpty() || group == "/") break;
  }
  return left;
}

qint64 OpenFiles() {
  DIR* folder = opendir("/proc/self/fd");
  if (!folder) return 0;
  qint64 open = 0;
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] != '.' && QByteArrayView(entry->d_name).toInt() != dirfd(folder)) ++open;
  }
  closedir(folder);
  return open;
}

QString Count(qint64 count) { return FixedText(static_cast<double>(count), 0, true); }

// Whole gigabytes where it is one, else megabytes: rounded up for what is needed, down for what is left.
QString Size(qint64 bytes, bool needed) {
  if (bytes >= kGigabyte && bytes % kGigabyte == 0) return Count(bytes / kGigabyte) + " GB";
  return Count(needed ? (bytes + kMegabyte - 1) / kMegabyte : bytes / kMegabyte) + " MB";
}

}  // namespace

ProcessRoom CurrentProcessRoom() {
  const QByteArray status = SystemText("/proc/self/status");
  ProcessRoom room{.addressSpaceLimit = Limit(RLIMIT_AS), .addressSpaceMapped = StatusNumber(status, "VmSize:") * 1024};
  if (const auto processes = Limit(RLIMIT_NPROC); processes && HeldToTheLimitOfProcesses(status)) {
    room.threadsLeft = *processes - ThreadsOfTheUser();
    room.threadsBound = "ulimit -u";
  }
  if (const auto tasks = TasksLeftInTheControlGroup(); tasks && (!room.threadsLeft || *tasks < *room.threadsLeft)) {
    room.threadsLeft = tasks;
    room.threadsBound = "the control group's pids.max";
  }
  if (const auto files = Limit(RLIMIT_NOFILE)) room.filesLeft = *files - OpenFiles();
  return room;
}

QStringList WhatIsShort(const ProcessRoom& room, const RoomNeeded& needed) {
  QStringList lines;
  if (const auto limit = room.addressSpaceLimit) {
    const qint64 left = std::max<qint64>(*limit - room.addressSpaceMapped, 0);
    if (*limit < needed.addressSpaceLimit) {
      lines << "Address space: it needs a limit of at least " + Size(needed.addressSpaceLimit, true) +
                   ", and the limit is " + Size(*limit, false) + " (ulimit -v).";
    } else if (left < needed.addressSpace) {
      lines << "Address space: it needs " + Size(needed.addressSpace, true) + " more, and " + Size(left, false) +
                   " is left under the limit of " + Size(*limit, false) + " (ulimit -v).";
    }
  }
  if (room.threadsLeft && *room.threadsLeft < needed.threads) {
    lines << "Threads: it needs " + Count(needed.threads) + " more, and " +
                 Count(std::max<qint64>(*room.threadsLeft, 0)) + " more can be started (" + room.threadsBound + ").";
  }
  if (room.filesLeft && *room.filesLeft < needed.files) {
    lines << "Open files: it needs " + Count(needed.files) + " more, and " +
                 Count(std::max<qint64>(*room.filesLeft, 0)) + " more can be opened (ulimit -n).";
  }
  return lines;
}

}  // namespace tarvo
