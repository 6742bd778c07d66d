/*
 * Tunes glibc's allocator through `mallopt`; with another C library it does nothing.
 */
#include "Heap.h"

#include <malloc.h>

namespace host {

void poolFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    // Blocks below this size come from the heap, not from mappings of their own that are unmapped
    // when freed.
    mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
#endif
}

}  // namespace host
