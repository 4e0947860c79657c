#include "AllocatorArenas.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepAllocatorArenasFew() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 2);
#endif
}
