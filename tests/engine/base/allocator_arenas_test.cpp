#include "engine/base/allocator_arenas.h"

#include <malloc.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "support/engine/testing.h"

namespace tarvo {
namespace {

// The arenas that the allocator has made, as it lists them.
int Arenas() {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  if (!out) return 0;
  malloc_info(0, out);
  std::fclose(out);
  const int arenas = static_cast<int>(QByteArray(text, static_cast<qsizetype>(size)).count("<heap nr="));
  std::free(text);
  return arenas;
}

// Ends with the count of arenas once `threads` threads have each allocated while all the others live, each of which
// asks for an arena of its own.
[[noreturn]] void ExitWithTheArenasOfThreads(int threads) {
  std::latch allocated(threads), counted(1);
  std::vector<std::thread> running;
  for (int at = 0; at < threads; ++at) {
    running.emplace_back([&] {
      void* volatile room = std::malloc(1000);  // volatile, or the compiler leaves out the pair
      allocated.count_down();
      counted.wait();
      std::free(room);
    });
  }
  allocated.wait();
  const int arenas = Arenas();
  counted.count_down();
  for (std::thread& thread : running) thread.join();
  std::_Exit(arenas);
}

// Each case starts the test program again, whose main sets the bound, with the environment of the case.
TEST(AllocatorArenas, AreBoundAsTheProgramStartsUnlessTheUserBoundsThem) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The sanitizer allocates through an allocator of its own";
#endif
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char *variable, *value;
    int arenas;
  } cases[] = {{"MALLOC_ARENA_MAX", nullptr, 8},
               {"MALLOC_ARENA_MAX", "2", 2},
               {"MALLOC_ARENA_MAX", "12", 12},
               {"GLIBC_TUNABLES", "glibc.malloc.arena_max=3", 3}};
  for (const auto& [variable, value, arenas] : cases) {
    const QByteArray before = qgetenv(variable);
    const bool wasSet = qEnvironmentVariableIsSet(variable);
    if (value)
      qputenv(variable, value);
    else
      qunsetenv(variable);
    EXPECT_EXIT(ExitWithTheArenasOfThreads(16), testing::ExitedWithCode(arenas), "")
        << variable << "=" << (value ? value : "(not set)");
    if (wasSet)
      qputenv(variable, before);
    else
      qunsetenv(variable);
  }
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
}  // namespace tarvo
