// The load that the busy-machine measurements put beside the program: a process that keeps some cores spinning.
#pragma once

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>

namespace tarvo {

// Set in the environment of the bench program, it makes that program a load that keeps so many cores busy.
inline constexpr char kSpinSetting[] = "TARVO_BENCH_SPIN";

// Where the setting asks for it, spins on that many cores until the parent ends; otherwise returns.
inline void SpinWhereAsked() {
  const char* setting = std::getenv(kSpinSetting);
  if (!setting) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() == 1) _exit(0);  // The parent has gone already.
  const auto spin = [](void*) -> void* {
    while (true) asm volatile("" ::: "memory");
  };
  for (int more = 1; more < std::atoi(setting); ++more) {
    pthread_t thread;
    pthread_create(&thread, nullptr, spin, nullptr);
  }
  spin(nullptr);
  _exit(0);
}

}  // namespace tarvo
