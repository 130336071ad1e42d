#include <gmock/gmock.h>

#include <iostream>

#include "desktop/platform/application.h"

namespace {

// The offscreen platform remarks on everything that a window manager would do.
void PrintWarning(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR")) {
    std::cerr << text.toStdString() << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  qputenv("QT_QPA_PLATFORM", qgetenv("TARVO_TEST_PLATFORM").isEmpty() ? "offscreen" : qgetenv("TARVO_TEST_PLATFORM"));
  qInstallMessageHandler(PrintWarning);
  const tarvo::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
