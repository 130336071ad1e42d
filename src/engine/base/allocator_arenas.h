// The bound on the allocator's arenas, set as a program starts: the program's own, its bench's and its tests'.
#pragma once

namespace tarvo {

// Bounds the allocator's arenas, unless the user has set a bound of their own (MALLOC_ARENA_MAX, or the arena_max of
// GLIBC_TUNABLES), which the allocator then follows. To be called first thing in main, before any thread starts.
void BoundAllocatorArenas();

}  // namespace tarvo
