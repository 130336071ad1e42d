// A disk that fills up, for an ordinary user too.
#pragma once

#include <sys/resource.h>

namespace tarvo {

// While it lives, no file grows beyond so many bytes: the write that would pass the limit stops short, and the
// next one fails with "File too large". Unlike a folder's permissions, this binds root too. The signal that the
// system sends as the limit is passed is the program's own to ignore: where it does not, the test ends with it.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
};

}  // namespace tarvo
