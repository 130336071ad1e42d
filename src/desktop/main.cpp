/*
 * Creates the application object before any widget, as Qt requires, then binds the features to the
 * main window. The splash screen's callback shows that window and starts it; a failed start ends
 * the event loop with a failure code.
 */
#include "desktop/features/features.h"
#include "desktop/mainwindow/form1.h"
#include "desktop/mainwindow/splash.h"
#include "desktop/platform/windows/application.h"
#include "engine/base/allocator_arenas.h"

int main(int argc, char** argv) {
  using namespace tarvo;

  BoundAllocatorArenas();
  const Application application(argc, argv);
  Application::setWindowIcon(ProgramIcon());

  Form1 window;
  BindFeatures(window.Work());
  QObject::connect(&window, &Form1::Ended, [] { Application::exit(EXIT_SUCCESS); });

  FrmSplash splash([&window] {
    window.showMaximized();
    if (!window.StartUp(Application::applicationDirPath())) Application::exit(EXIT_FAILURE);
  });
  return Application::exec();
}
