// A program that leads a session of its own, with all that it starts in turn.
#pragma once

#include <sys/types.h>

#include <QProcess>
#include <functional>

namespace tarvo {

// The services that a session bus starts for a program leave their parents, but not their session: ending the
// session ends them all. What leaves its parent while a session runs comes to this process, which reaps it.
class SessionProcess : public QProcess {
 public:
  SessionProcess() = default;
  ~SessionProcess() override;
  SessionProcess(const SessionProcess&) = delete;
  SessionProcess& operator=(const SessionProcess&) = delete;

  // Starts the program, after `prepare` in the child where one is given. The program ends with the thread that
  // started it.
  void Start(const QString& program, const QStringList& arguments, const std::function<void()>& prepare = {});

  // Whether the program has been started and has ended, or could not be started. Noticed at once, with no event loop.
  bool HasEnded();

  // Asks every process of the session to end where `ask`, and gives the program its usual time to; then kills what
  // remains, and waits for it to go. The processes that are still there after that, by name; none where all are gone.
  QStringList End(bool ask);

 private:
  pid_t session_ = 0;
};

// Ends every process whose environment sets `variable` to `value`, such as one that a program has started in a session
// of its own, and reaps those that have come to this process. Those that still run after that, by command line.
QStringList EndEveryProcessWith(const QString& variable, const QString& value);

}  // namespace tarvo
