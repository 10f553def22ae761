// Every benchmark runs with the memory policy the program sets at start, so
// what it measures is what the program does.
#include "platform/heap_keep.h"

namespace {
[[maybe_unused]] const bool kHeapKept = (zel::HeapKeepForReuse(), true);
}  // namespace
