// How many cores the program may use, and how many of those other work leaves free: counted on the machine that the
// program runs on, or on any machine that a test describes.
//
// The usable cores are those that the process's affinity allows, and no more than the processor time that its control
// group allows. The free ones are the usable cores less those that other work kept busy over the last while, as the
// kernel's account of each core's time has it, less this process's own time. One instant's count of running threads
// would not do: it swings far from one moment to the next, and a loop that takes a thread for a core that is busy
// waits for that thread.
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
  std::function<Clock::time_point()> now;
  std::function<void(std::chrono::nanoseconds)> wait;
  long ticksPerSecond = 100;  // The unit of the times in /proc/stat.
};

// The machine that the program runs on.
Machine ThisMachine();

// The processor time that a control group allows, in whole cores, rounded up; none where it sets no limit.
// `cgroups` is where the control groups are mounted, `membership` the text of /proc/self/cgroup.
std::optional<int> ControlGroupCores(const std::function<QString(const QString&)>& read, const QString& cgroups,
                                     const QString& membership);

// The count for one machine. Its methods may be called from any thread.
class CoreCount {
 public:
  // The free cores are measured over at least this long, and the count holds until a newer measure is due.
  static constexpr std::chrono::milliseconds kWindow{100};
  // A measure older than this, as after the program has waited for the user, tells nothing of the load now: the
  // first count after it looks for this long.
  static constexpr std::chrono::milliseconds kOldest{1000};
  static constexpr std::chrono::milliseconds kFirstLook{40};

  explicit CoreCount(Machine machine);

  // The cores that the process may use, at least one.
  int Usable();

  // Of the usable cores, those that other work has left free over the last while, at least one for the calling
  // thread. Where the machine tells nothing of its cores' time, all of them.
  int Free();

 private:
  struct Sample {
    Machine::Clock::time_point at;
    std::vector<int> cores;
    std::optional<long long> busyTicks;  // Of those cores, since the machine started.
    std::chrono::nanoseconds ownTime;
  };

  Sample Take(const std::vector<int>& cores);
  int FreeBetween(const Sample& first, const Sample& last, int usable) const;

  Machine machine_;
  std::mutex mutex_;
  std::optional<std::optional<int>> groupLimit_;  // Read once: a control group keeps its limit while the program runs.
  std::optional<Sample> start_;                   // Where the current window began.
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
