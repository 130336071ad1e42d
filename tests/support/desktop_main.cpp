#include <gmock/gmock.h>

#include "desktop/platform/application.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  qputenv("QT_QPA_PLATFORM", qgetenv("TARVO_TEST_PLATFORM").isEmpty() ? "offscreen" : qgetenv("TARVO_TEST_PLATFORM"));
  const tarvo::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
