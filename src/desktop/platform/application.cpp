#include "desktop/platform/application.h"

#include <QFont>
#include <QStyle>
#include <clocale>

#include "desktop/platform/form_wheel.h"

namespace tarvo {
namespace {

// The embedded browser is created late, but this can only be asked for before the application exists.
int& WithSharedGraphics(int& argc) {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(WithSharedGraphics(argc), argv) {
  setApplicationName("Tarvo");
  setStyle("Fusion");
  setPalette(style()->standardPalette());  // Grids and maps have colours of their own that assume a light ground.
  setFont(QFont("Arial", 10));
  std::setlocale(LC_NUMERIC, "C");  // For the C libraries that write numbers into files.
  LetTheWheelScrollForms(*this);
}

}  // namespace tarvo
