#include "support/desktop/session_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <set>

namespace tarvo {
namespace {

// How long what is killed takes to go, at most; it goes at once unless the machine is busy.
constexpr int kGoingMs = 10'000;

// How many sessions have been started and not ended. While there are any, what leaves its parent comes to this
// process rather than to the machine's first; at other times, what the code under test starts and leaves goes there
// as it would.
std::atomic<int> sessions = 0;

// A process's command line, as ps shows it; empty where it has gone.
QString CommandLine(pid_t process) {
  QFile line(QString("/proc/%1/cmdline").arg(process));
  if (!line.open(QIODevice::ReadOnly)) return {};
  return QString::fromLocal8Bit(line.readAll().replace('\0', ' ').trimmed());
}

struct Member {
  pid_t process;
  bool ended;  // And waits to be reaped.
};

// The processes for which `belongs` holds, given the process and its stat line from its state on: "state parent
// group session ...".
std::vector<Member> Processes(const std::function<bool(pid_t, const QList<QByteArray>&)>& belongs) {
  std::vector<Member> found;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const pid_t process = entry.toInt(&number);
    if (!number) continue;
    QFile stat(QString("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // "pid (name) state ...", where the name may hold spaces and parentheses.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 3 && belongs(process, fields)) found.push_back({process, fields[0] == "Z" || fields[0] == "X"});
  }
  return found;
}

// Kills what `find` finds until it finds nothing more that runs, and reaps what has come to this process; `own`, where
// it is given, reaps its own program. What still runs after a while, by command line.
QStringList KillAll(const std::function<std::vector<Member>()>& find, SessionProcess* own = nullptr) {
  const pid_t ownProgram = own ? own->processId() : 0;
  std::set<pid_t> reaping;
  std::vector<pid_t> running;
  for (const QDeadlineTimer deadline(kGoingMs); !deadline.hasExpired();) {
    running.clear();
    for (const auto [process, ended] : find()) {
      if (!ended) {
        running.push_back(process);
        kill(process, SIGKILL);
      }
      if (process != ownProgram) reaping.insert(process);
    }
    std::erase_if(reaping, [](pid_t process) {
      const pid_t reaped = waitpid(process, nullptr, WNOHANG);
      return reaped == process || (reaped < 0 && errno == ECHILD);
    });
    if (running.empty() && reaping.empty()) break;
    if (!own || own->state() == QProcess::NotRunning || !own->waitForFinished(20)) QThread::msleep(20);
  }
  QStringList left;
  for (const pid_t process : running) left << CommandLine(process);
  return left;
}

}  // namespace

SessionProcess::~SessionProcess() { End(false); }

void SessionProcess::Start(const QString& program, const QStringList& arguments, const std::function<void()>& prepare) {
  if (sessions++ == 0) prctl(PR_SET_CHILD_SUBREAPER, 1);
  setChildProcessModifier([prepare] {
    setsid();
    if (prepare) prepare();
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // After `prepare`, since a change of user clears it.
  });
  start(program, arguments);
  if (waitForStarted())
    session_ = processId();
  else if (--sessions == 0)
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

bool SessionProcess::HasEnded() {
  if (session_ == 0) return !program().isEmpty();
  return state() == NotRunning || waitForFinished(0);
}

QStringList SessionProcess::End(bool ask) {
  if (session_ == 0) return {};
  if (ask) {
    ::kill(-session_, SIGTERM);
    waitForFinished();
  }
  const pid_t session = session_;
  const QStringList left = KillAll(
      [session] {
        return Processes([session](pid_t, const QList<QByteArray>& stat) { return stat[3].toInt() == session; });
      },
      this);
  if (state() != NotRunning) QProcess::kill();  // Where it could not make a session of its own.
  waitForFinished();
  session_ = 0;
  if (--sessions == 0) prctl(PR_SET_CHILD_SUBREAPER, 0);
  return left;
}

QStringList EndEveryProcessWith(const QString& variable, const QString& value) {
  const QByteArray setting = (variable + '=' + value).toLocal8Bit();
  return KillAll([&setting] {
    return Processes([&setting](pid_t process, const QList<QByteArray>&) {
      if (process == getpid()) return false;
      QFile environment(QString("/proc/%1/environ").arg(process));
      return environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(setting);
    });
  });
}

}  // namespace tarvo
