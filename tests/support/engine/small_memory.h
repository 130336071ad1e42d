// Work in a child process that has little address space left, for the death tests of out-of-memory handling.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QString>
#include <cstdlib>
#include <new>

namespace tarvo {

// What a child process ends with after WithinAddressSpace.
enum SmallMemoryExit { kWorked = 0, kThrewBadAlloc = 3 };

// The sanitizers reserve address space far beyond any limit that would show a failed allocation.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TARVO_SKIP_WITHOUT_ADDRESS_LIMIT() GTEST_SKIP() << "The sanitizer needs more address space than this leaves"
#else
#define TARVO_SKIP_WITHOUT_ADDRESS_LIMIT() static_cast<void>(0)
#endif

// The address space that the process holds now.
inline rlim_t HeldAddressSpace() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QString text = QString::fromLatin1(status.readAll());
  return rlim_t{text.section("VmSize:", 1).section("kB", 0, 0).trimmed().toULongLong()} << 10;
}

// Leaves the process `room` bytes of address space more than it holds, runs `work` and exits with kThrewBadAlloc
// where it throws std::bad_alloc, kWorked where it returns; a crash ends it by a signal. For EXPECT_EXIT only.
[[noreturn]] inline void ExitAfterWorkWithin(rlim_t room, const auto& work) {
  const rlimit limit{.rlim_cur = HeldAddressSpace() + room, .rlim_max = RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
  try {
    work();
  } catch (const std::bad_alloc&) {
    std::_Exit(kThrewBadAlloc);
  }
  std::_Exit(kWorked);
}

}  // namespace tarvo
