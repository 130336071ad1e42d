// A disk that fills up, for an ordinary user too.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tarvo {

// While it lives, no file grows beyond so many bytes: the write that would pass the limit stops short, and the
// next one fails with "File too large". Unlike a folder's permissions, this binds root too.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*handler_)(int);
  rlimit before_{};
};

}  // namespace tarvo
