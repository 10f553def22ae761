#include "platform/heap_keep.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zel {
namespace {

// Blocks of a large open (a few MiB each, the member arrays and the file's
// text) come from the heap and stay there once freed, for the next open.
TEST(HeapKeepTest, LargeBlocksFreedStayForTheNextJob) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the allocator is not glibc's";
#else
    HeapKeepForReuse();
    constexpr size_t kBlock = size_t{2} << 20;  // far above the allocator's own first limit
    constexpr int kCount = static_cast<int>(kHeapKeepLimit / kBlock / 2);
    const struct mallinfo2 before = mallinfo2();
    std::vector<char*> blocks;
    for (int i = 0; i < kCount; ++i) {
        char* p = static_cast<char*>(std::malloc(kBlock));
        ASSERT_NE(p, nullptr);
        std::memset(p, i + 1, kBlock);
        blocks.push_back(p);
    }
    const struct mallinfo2 held = mallinfo2();
    volatile char sink = 0;
    for (char* p : blocks) sink = static_cast<char>(sink + p[kBlock - 1]);
    EXPECT_LT(held.hblkhd, before.hblkhd + kBlock) << "blocks below the limit are mapped one by one";
    for (char* p : blocks) std::free(p);
    const struct mallinfo2 after = mallinfo2();
    EXPECT_GE(after.arena, held.arena) << "the heap was given back";
    // Whether they came from the top or from holes, they are free in the heap now.
    EXPECT_GE(after.fordblks, kCount * kBlock);
#endif
}

}  // namespace
}  // namespace zel
