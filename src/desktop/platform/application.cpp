#include "desktop/platform/application.h"

#include <QDBusConnection>
#include <QFont>
#include <QSemaphore>
#include <QStyle>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <clocale>
#include <memory>
#include <system_error>
#include <thread>

#include "desktop/platform/form_wheel.h"

namespace tarvo {
namespace {

// Painting hands large fills to the threads of Qt's global pool and waits for them; the pool starts a thread for a
// fill where none is free, and a thread that the system refuses, as under a limit of threads (`ulimit -u`), keeps
// its fill for ever: the window freezes. So the pool's threads are started first, before the window system and its
// graphics driver take the threads that there are, kept for as long as the program runs, and the pool asks for no
// more. Fills want no more threads than these.
constexpr int kPaintingThreads = 4;
constexpr int kThreadStartMs = 10'000;

bool AThreadCanStart() {
  try {
    std::thread([] {}).join();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

// Starts the pool's threads and keeps them. Where none can be started, the pool tries again at the first fill.
void KeepPaintingThreads(QThreadPool& pool) {
  pool.setExpiryTimeout(-1);
  const int wanted = std::clamp(QThread::idealThreadCount(), 1, kPaintingThreads);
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
}

// What must be done before the application exists: the embedded browser, created late, can only ask for its shared
// graphics then, and the graphics driver starts as many threads as it can as the application is made, one or two
// for each core. The desktop bus, which accessibility asks for as the first window is shown, waits for a thread of
// its own as the painting does, so it is started before it as well.
int& BeforeTheApplication(int& argc) {
  KeepPaintingThreads(*QThreadPool::globalInstance());
  QDBusConnection::sessionBus();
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
}

}  // namespace tarvo
