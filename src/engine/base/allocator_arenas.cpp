#include "engine/base/allocator_arenas.h"

#include <malloc.h>

#include <QByteArray>
#include <QtGlobal>

namespace tarvo {
namespace {

// Every thread that allocates would otherwise get an arena of its own, up to eight for each core: each holds 64 MB of
// address space for as long as the program runs, more as it grows, and under a limit of address space a large market
// would find no room left for its matrices. Eight serve the rows of a site search, which allocate the most, as well
// as one for each thread would; a single arena would make the threads wait for each other. Where an arena finds no
// room, the allocator shares one that there is.
constexpr int kMostArenas = 8;

bool UserBoundsArenas() {
  return !qgetenv("MALLOC_ARENA_MAX").isEmpty() || qgetenv("GLIBC_TUNABLES").contains("glibc.malloc.arena_max");
}

}  // namespace

void BoundAllocatorArenas() {
  // The allocator fixes its bound once more arenas than a few have been made, so this comes before the threads do.
  if (!UserBoundsArenas()) mallopt(M_ARENA_MAX, kMostArenas);
}

}  // namespace tarvo
