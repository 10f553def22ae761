// How the process keeps the memory it frees. Called once at start, before
// the first window or benchmark.
#pragma once

#include <cstddef>

namespace zel {

// Blocks below kHeapBlockLimit come from the heap, and up to kHeapKeepLimit
// freed at its top stays with the process: the next open, save or
// calculation of a large plan reuses the pages the last one touched instead
// of taking them from the kernel again, zero-filled. Nothing changes where
// the allocator cannot be told (another C library, the sanitizers).
void HeapKeepForReuse();

inline constexpr size_t kHeapBlockLimit = size_t{32} << 20;
inline constexpr size_t kHeapKeepLimit = size_t{64} << 20;
inline constexpr size_t kHeapGrowStep = size_t{16} << 20;

}  // namespace zel
