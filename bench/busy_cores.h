// The load that the busy-machine measurements put beside the program: a process that keeps some cores spinning.
#pragma once

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace tarvo {

// Set in the environment of the bench program, it makes that program a load that keeps so many cores busy: "4" keeps
// four spinning, "4 bursts" starts and stops each of four threads at random, as builds beside the program do, spinning
// for 50 to 500 ms and then resting for as long.
inline constexpr char kSpinSetting[] = "TARVO_BENCH_SPIN";

// Where the setting asks for it, spins on that many cores until the parent ends; otherwise returns.
inline void SpinWhereAsked() {
  const char* setting = std::getenv(kSpinSetting);
  if (!setting) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() == 1) _exit(0);  // The parent has gone already.
  static const bool bursts = std::strstr(setting, "bursts") != nullptr;
  const auto spin = [](void* seed) -> void* {
    if (!bursts) {
      while (true) asm volatile("" ::: "memory");
    }
    unsigned state = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(seed));
    while (true) {
      const long time = (50 + static_cast<long>(rand_r(&state) % 451)) * 1'000'000L;  // 50 to 500 ms
      timespec start{}, now{};
      clock_gettime(CLOCK_MONOTONIC, &start);
      do {
        asm volatile("" ::: "memory");
        clock_gettime(CLOCK_MONOTONIC, &now);
      } while ((now.tv_sec - start.tv_sec) * 1'000'000'000L + (now.tv_nsec - start.tv_nsec) < time);
      const timespec rest{.tv_sec = time / 1'000'000'000L, .tv_nsec = time % 1'000'000'000L};
      nanosleep(&rest, nullptr);
    }
  };
  for (int more = 1; more < std::atoi(setting); ++more) {
    pthread_t thread;
    pthread_create(&thread, nullptr, spin, reinterpret_cast<void*>(static_cast<std::uintptr_t>(more + 1)));
  }
  spin(reinterpret_cast<void*>(std::uintptr_t{1}));
  _exit(0);
}

}  // namespace tarvo
