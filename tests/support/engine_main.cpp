/*
 * Runs the linked tests while a QCoreApplication exists.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>

#include "engine/base/allocator_arenas.h"

int main(int argc, char** argv) {
  tarvo::BoundAllocatorArenas();
  // Strips its own flags from argv before Qt reads it.
  testing::InitGoogleMock(&argc, argv);
  const QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
