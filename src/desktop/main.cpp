#include "desktop/features/features.h"
#include "desktop/mainwindow/form1.h"
#include "desktop/platform/application.h"

int main(int argc, char** argv) {
  using namespace tarvo;

  const Application application(argc, argv);
  Form1 window;
  BindFeatures(window.Work());
  window.showMaximized();
  if (!window.StartUp(Application::applicationDirPath())) return EXIT_FAILURE;
  return Application::exec();
}
