// That the leak check which ends a program under the address sanitizer survives a loaded module's thread-local block
// that begins 16 bytes past the start of a page.
//
// The sanitizer takes the 16 bytes before such a block for a header that older C libraries wrote there, holding
// the block's start and size. The C library of today allocates the block with malloc, so those bytes are the
// sanitizer's own header of the allocation, and the leak check's tracer scans a range that is not memory and dies:
// "Tracer caught signal 11", "LeakSanitizer has encountered a fatal error". What Qt's plugins load has such blocks (the
// JPEG library's, once a map is printed or a graph saved as a picture), and where one begins is a matter of how many
// small allocations came first. Here one is placed there on purpose; the program must still end with 0.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kMisreadOffset = 16;  // Where the sanitizer looks for the old header: a block at page + 16.
constexpr int kTries = 100'000;

// Kept, so that the leak check finds them reachable.
std::vector<void*>* taken = nullptr;

}  // namespace
#endif

int main() {
#ifndef __SANITIZE_ADDRESS__
  std::puts("Only the address sanitizer's leak check reads thread-local blocks: nothing to check in this build.");
  return 77;  // Skipped.
#else
  void* module = dlopen(TARVO_THREAD_LOCAL_MODULE, RTLD_NOW);
  if (!module) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  const auto threadsValue = reinterpret_cast<int* (*)()>(dlsym(module, "ThreadsValue"));
  // The allocator hands out blocks of one size in rising order, each 16 bytes after a header of 16. Once one ends a
  // page, the next, which is the thread's block for the module, begins 16 bytes past the start of the next page.
  taken = new std::vector<void*>;
  taken->reserve(kTries);
  for (int tries = 0; tries < kTries; ++tries) {
    taken->push_back(std::malloc(sizeof(int)));
    if ((reinterpret_cast<std::uintptr_t>(taken->back()) + 16) % kPage == 0) break;
  }
  const auto block = reinterpret_cast<std::uintptr_t>(threadsValue());
  if (block % kPage != kMisreadOffset) {
    std::fprintf(stderr, "The thread-local block is at %#zx, not 16 bytes past a page: this test proves nothing.\n",
                 static_cast<std::size_t>(block));
    return 1;
  }
  return 0;  // The leak check runs as the program ends.
#endif
}
