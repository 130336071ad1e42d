#include "desktop/platform/windows/application.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QFont>
#include <QSemaphore>
#include <QStyle>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "desktop/platform/windows/form_wheel.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window_placement.h"
#include "engine/base/files.h"

namespace tarvo {
namespace {

// Painting hands large fills to the threads of Qt's global pool and waits for them; the pool starts a thread for a
// fill where none is free, and a thread that the system refuses, as under a limit of threads (`ulimit -u`), keeps
// its fill for ever: the window freezes. So the pool's threads are started first, before the window system and its
// graphics driver take the threads that there are, kept for as long as the program runs, and the pool asks for no
// more. Fills want no more threads than these.
constexpr int kPaintingThreads = 4;
constexpr int kThreadStartMs = 10'000;

// The threads of Qt's own that the program cannot do without, started after the painting threads: the desktop bus's,
// whose first call waits for it for ever where it never started, and the one that reads the window system's events,
// without which no window is ever drawn. The graphics driver's threads are no such: it goes on with those it gets.
constexpr int kWindowSystemThreads = 2;

// Beside the main thread: one to paint, and the window system's.
constexpr int kThreadsNeeded = 1 + kWindowSystemThreads;

bool AThreadCanStart() {
  try {
    std::thread([] {}).join();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

// How many threads can be started now beside those that run, up to `most`: each holds its place until all are counted.
int ThreadsThatCanStart(int most) {
  std::atomic<bool> counted = false;
  std::vector<std::thread> held;
  try {
    while (std::ssize(held) < most) held.emplace_back([&counted] { counted.wait(false); });
  } catch (const std::system_error&) {
  }
  counted = true;
  counted.notify_all();
  for (std::thread& thread : held) thread.join();
  return static_cast<int>(std::ssize(held));
}

// Where the threads that the program needs cannot be started, it would wait for ever or show a window that is never
// drawn: it says why and ends instead.
[[noreturn]] void CannotStart(int threads) {
  std::fprintf(stderr,
               "Tarvo cannot start: it could start %d threads beside its first, and it needs %d: one to paint, one for "
               "the desktop bus and one to read the window system's events. A limit of processes (ulimit -u) may be "
               "too low.\n",
               threads, kThreadsNeeded);
  std::exit(EXIT_FAILURE);
}

// The files that the program may have open at once beside those it has as it starts. It holds a dozen or two: the
// window system's connection, the desktop bus's, a wakeup for each thread with events of its own, the caches of
// icons and file types, the folder that a file dialog watches; the embedded browser, once shown, holds some dozens
// more; and it opens more for a moment, as its plugins and fonts are loaded and files are read and written. Where one
// of those cannot be opened, Qt may end the program, or wait for ever, so it wants room to spare.
constexpr int kFilesNeeded = 128;

// How many more files can be opened now, up to `most`: each holds its place until all are counted.
int FilesThatCanOpen(int most) {
  std::vector<int> held;
  for (int file; std::ssize(held) < most && (file = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
    held.push_back(file);
  for (const int file : held) close(file);
  return static_cast<int>(std::ssize(held));
}

// A limit of open files (`ulimit -n`) may be lower than its ceiling, which the program may raise it to.
void RaiseTheLimitOfFiles(int needed) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, limit.rlim_cur + rlim_t(needed));
  setrlimit(RLIMIT_NOFILE, &limit);
}

[[noreturn]] void CannotOpenFiles(int files) {
  std::fprintf(stderr,
               "Tarvo cannot start: it could open %d more files, and it needs %d for the window system, its threads, "
               "its dialogs and the files it reads and writes. A limit of open files (ulimit -n) may be too low.\n",
               files, kFilesNeeded);
  std::exit(EXIT_FAILURE);
}

void EnsureRoomForFiles() {
  if (FilesThatCanOpen(kFilesNeeded) == kFilesNeeded) return;
  RaiseTheLimitOfFiles(kFilesNeeded);
  if (const int files = FilesThatCanOpen(kFilesNeeded); files < kFilesNeeded) CannotOpenFiles(files);
}

// Starts as many of the pool's threads as `most` allows, and keeps them. Returns how many were started.
int KeepPaintingThreads(QThreadPool& pool, int most) {
  pool.setExpiryTimeout(-1);
  const int wanted = std::clamp(QThread::idealThreadCount(), 1, std::clamp(most, 1, kPaintingThreads));
  // Each thread holds on until all are started, so that the next task finds no free thread and starts one more.
  const auto arrived = std::make_shared<QSemaphore>(), go = std::make_shared<QSemaphore>();
  int started = 0;
  while (started < wanted && AThreadCanStart()) {
    pool.start([arrived, go] {
      arrived->release();
      go->acquire();
    });
    ++started;
    // Another thread of the user may have taken the place meanwhile: the pool then holds a thread that never runs,
    // and must start no other after it.
    if (!arrived->tryAcquire(1, kThreadStartMs)) break;
  }
  go->release(started);
  pool.setMaxThreadCount(std::max(started, 1));
  return started;
}

// What must be done before the application exists: a save under a limit of file size must fail as any other, and
// Qt must find the files that it opens as it starts. The embedded browser, created late, can only ask for its shared
// graphics then, and the graphics driver starts as many threads as it can as the application is made. The desktop
// bus, which accessibility asks for as the first window is shown, waits for a thread of its own as the painting does,
// so it is started before it as well. The painting takes only the threads that leave the window system its own; a
// thread that another program of the user takes meanwhile is found missing before Qt would wait for it.
int& BeforeTheApplication(int& argc) {
  IgnoreTheFileSizeSignal();
  EnsureRoomForFiles();
  const int spare = ThreadsThatCanStart(kPaintingThreads + kWindowSystemThreads);
  if (spare < kThreadsNeeded) CannotStart(spare);
  const int painting = KeepPaintingThreads(*QThreadPool::globalInstance(), spare - kWindowSystemThreads);
  const int left = ThreadsThatCanStart(kWindowSystemThreads);
  if (painting == 0 || left < kWindowSystemThreads) CannotStart(painting + left);
  QDBusConnection::sessionBus();
  if (!AThreadCanStart()) CannotStart(painting + 1);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(BeforeTheApplication(argc), argv) {
  setApplicationName("Tarvo");
  setStyle("Fusion");
  setPalette(style()->standardPalette());  // Grids and maps have colours of their own that assume a light ground.
  setFont(QFont("Arial", 10));
  std::setlocale(LC_NUMERIC, "C");  // For the C libraries that write numbers into files.
  LetTheWheelScrollForms(*this);
  RememberTheActiveWindow(*this);
  PlaceQtsOwnDialogs(*this);
}

}  // namespace tarvo
