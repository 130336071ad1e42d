// How many cores the program may use, and how many of those other work leaves free: counted on the machine that the
// program runs on, or on any machine that a test describes.
//
// The usable cores are those that the process's affinity allows, and no more than the processor time that its control
// group allows. The free ones are the usable cores less those that other work takes from this program's threads. Two
// accounts of the kernel give that together:
// - the time that those cores were busy, less this process's own: what other work got of them;
// - the time that this process's threads waited for a core while they were ready to run: what other work kept from
//   them. Where the program's threads share cores with other work, that work gets less time and looks lighter by the
//   first account alone, so that a count that went by it would keep up the very threads that made it look light.
// One instant's count of running threads would not do: it swings far from one moment to the next, and a loop that
// takes a thread for a core that is busy waits for that thread.
//
// Both accounts are read as a count is asked for, and measured since the last reading: a count never waits to
// measure, so no command waits for it.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace tarvo {

// The most threads that a loop takes.
inline constexpr int kMostWorkers = 256;

// What the count reads of a machine.
struct Machine {
  using Clock = std::chrono::steady_clock;

  std::function<std::vector<int>()> allowedCores;     // The cores, by number, that the affinity of the process allows.
  std::function<QString(const QString& path)> read;   // A file of /proc or /sys; empty where it cannot be read.
  std::function<std::chrono::nanoseconds()> ownTime;  // The processor time of every thread of this process so far.
  // The time that the threads of this process have waited so far for a core while they were ready to run, as far as
  // it was seen while they lived; it never falls, though a thread ends.
  std::function<std::chrono::nanoseconds()> ownWait;
  std::function<Clock::time_point()> now;
  long ticksPerSecond = 100;  // The unit of the times in /proc/stat.
};

// The machine that the program runs on.
Machine ThisMachine();

// The processor time that a control group allows, in whole cores, rounded up; none where it sets no limit.
// `cgroups` is where the control groups are mounted, `membership` the text of /proc/self/cgroup.
std::optional<int> ControlGroupCores(const std::function<QString(const QString&)>& read, const QString& cgroups,
                                     const QString& membership);

// One core's time since the machine started, in the ticks of /proc/stat.
struct CoreTicks {
  long long busy = 0;  // On anything but waiting for work, or time that the host took.
  long long all = 0;
};

// The count for one machine. Its methods may be called from any thread.
class CoreCount {
 public:
  // A count holds for at least this long; the next is measured over all the time since the one before. The first is
  // measured over the time since the machine started, the only account at hand then.
  static constexpr std::chrono::milliseconds kWindow{100};
  // A window longer than this is a pause, as while the program waits for the user. Its threads then want no core, and
  // other work spreads onto those that they leave; what it keeps of them then tells little of what it keeps once the
  // threads want them again. So the first count after a pause is no lower than the last before it, and the next
  // window measures the load that the threads meet: where the other work does not give way, by their waits.
  static constexpr std::chrono::milliseconds kPause{1000};

  explicit CoreCount(Machine machine);

  // The cores that the process may use, at least one.
  int Usable();

  // Of the usable cores, those that other work has left free over the last while, at least one for the calling
  // thread. Where the machine tells nothing of its cores' time, all of them. It reads the machine at most once, and
  // never waits.
  int Free();

 private:
  struct Sample {
    Machine::Clock::time_point at;
    std::vector<std::optional<CoreTicks>> cores;  // By number, since the machine started; none for a core not listed.
    std::chrono::nanoseconds ownTime{0}, ownWait{0};
  };

  Sample Take();
  Sample AtTheStart(const Sample& last) const;
  int FreeBetween(const Sample& first, const Sample& last, const std::vector<int>& cores, int usable) const;

  Machine machine_;
  std::mutex mutex_;
  std::optional<std::optional<int>> groupLimit_;  // Read once: a control group keeps its limit while the program runs.
  std::optional<Sample> from_, to_;               // The window that the count was measured over.
  std::vector<int> cores_;                        // The cores that it was measured for.
  int free_ = 1;
};

// The count for the machine that the program runs on.
CoreCount& TheseCores();

// The threads that a loop may use, the calling thread included: TARVO_WORKERS in the environment, or else the usable
// cores.
int WorkerCount();

// The threads for a loop that is about to start: TARVO_WORKERS where it is set, or else the free cores.
int ThreadsForALoop();

}  // namespace tarvo
