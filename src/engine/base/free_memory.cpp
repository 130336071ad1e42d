/*
 * Trims the heap on glibc; with another C library the call does nothing.
 */
#include "engine/base/free_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvo {

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace tarvo
