#include "platform/heap_keep.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zel {

void HeapKeepForReuse() {
#if defined(__GLIBC__)
    // Fixed limits: the allocator's own ones move with the largest block
    // freed so far, so one large open changes how every later one runs.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockLimit));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapKeepLimit));
    mallopt(M_TOP_PAD, static_cast<int>(kHeapGrowStep));
#endif
}

}  // namespace zel
