#include "support/desktop/session_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <atomic>
#include <csignal>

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

// The processes of the session that `session` leads.
std::vector<Member> SessionMembers(pid_t session) {
  std::vector<Member> members;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    const pid_t process = entry.toInt(&number);
    if (!number) continue;
    QFile stat(QString("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // "pid (name) state parent group session ...", where the name may hold spaces and parentheses.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 3 && fields[3].toInt() == session)
      members.push_back({process, fields[0] == "Z" || fields[0] == "X"});
  }
  return members;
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
  // The program itself is reaped by the QProcess; the others, once they have left their parents, here.
  std::vector<Member> members = SessionMembers(session_);
  for (const QDeadlineTimer deadline(kGoingMs); !members.empty() && !deadline.hasExpired();) {
    for (const auto [member, ended] : members) {
      if (!ended) ::kill(member, SIGKILL);
      if (member != session_) waitpid(member, nullptr, WNOHANG);
    }
    if (state() == NotRunning || !waitForFinished(20)) QThread::msleep(20);
    members = SessionMembers(session_);
  }
  if (state() != NotRunning) QProcess::kill();  // Where it could not make a session of its own.
  waitForFinished();
  session_ = 0;
  if (--sessions == 0) prctl(PR_SET_CHILD_SUBREAPER, 0);
  QStringList left;
  for (const auto [member, ended] : members) left << (ended ? QString("%1, ended").arg(member) : CommandLine(member));
  return left;
}

}  // namespace tarvo
