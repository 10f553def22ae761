// The merge of a segment list skips pairs whose boxes lie apart or that
// stand across each other, and a long list meets each segment only with its
// neighbours: for every mode it must leave exactly what the test of every
// pair leaves.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/member_relation.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/outline.h"
#include "model/overlap_resolve.h"
#include "model/wooddata.h"

namespace zel::test {
namespace {

// The merge with the exact test on every pair.
SegmentList MergeEveryPair(SegmentList list, int16_t mode) {
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (list[i].x1 <= 0 || list[j].x1 <= 0) continue;
            const int16_t c = MemberOverlapCase(list[i], list[j]);
            if (c < 0) OverlapResolve(list[i], list[j], static_cast<int16_t>(-c), mode);
        }
    if (MemberListPack(list) == 0) list.clear();
    return list;
}

MemberRec MergeSeg(float x1, float y1, float x2, float y2) {
    MemberRec m;
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    return m;
}

// Segments on a few lines (axis-parallel, sloping, long and short), end to
// end, overlapping, nested, a hair apart or far apart along their line, and
// across each other.
SegmentList Segments(std::mt19937& rng, int most) {
    std::uniform_int_distribution<int> pick(0, 9), count(2, most);
    std::uniform_real_distribution<float> jitter(-0.0006f, 0.0006f);
    SegmentList list;
    const int n = count(rng);
    for (int k = 0; k < n; ++k) {
        // Some in one of four plans side by side, 20 m apart.
        const float ox = 20.0f * static_cast<float>(pick(rng) % 4);
        const float a = ox + 0.91f * static_cast<float>(1 + pick(rng));
        const float len = 0.455f * static_cast<float>(1 + pick(rng) % 6);
        const float at = 0.91f * static_cast<float>(2 + pick(rng) % 4);
        switch (pick(rng) % 5) {
            case 0: list.push_back(MergeSeg(a, at, a + len, at)); break;
            case 1: list.push_back(MergeSeg(at, a, at, a + len)); break;
            case 2: list.push_back(MergeSeg(a + jitter(rng), at, a + len, at + jitter(rng))); break;
            case 3: list.push_back(MergeSeg(a, a, a + len, a + len)); break;
            default: list.push_back(MergeSeg(a, at, a + 40.0f * len, at)); break;
        }
    }
    return list;
}

TEST(OutlineMergeApart, EveryModeLeavesWhatTheTestOfEveryPairLeaves) {
    std::mt19937 rng(2147);
    int merged = 0;
    for (int round = 0; round < 500; ++round) {
        // Short lists and long ones (the long ones through the grid).
        const SegmentList list = Segments(rng, round % 5 == 0 ? 400 : 30);
        for (int16_t mode : {kResolveJoin, kResolveOutline, kResolveUnion, kResolveSeparate,
                             kResolveLonger, kResolveShorter}) {
            SegmentList fast = list;
            SegmentListMerge(fast, mode);
            const SegmentList slow = MergeEveryPair(list, mode);
            ASSERT_EQ(fast.size(), slow.size()) << "round " << round << " mode " << mode;
            for (size_t i = 0; i < fast.size(); ++i) {
                EXPECT_EQ(fast[i].x1, slow[i].x1);
                EXPECT_EQ(fast[i].y1, slow[i].y1);
                EXPECT_EQ(fast[i].x2, slow[i].x2);
                EXPECT_EQ(fast[i].y2, slow[i].y2);
            }
            merged += fast.size() != list.size();
        }
    }
    // The lists did overlap often enough to show something.
    EXPECT_GT(merged, 200);
}

// The outline of many floors, gathered member by member, leaves what
// appending each member's edges and merging the whole list every time
// leaves (the gathering tests again only the pairs that changed). Floors of
// no width give edges of no length, which only the merge itself settles.
TEST(OutlineMergeApart, GatheredOutlineIsThatOfAWholeMergeAfterEveryMember) {
    std::mt19937 rng(4171);
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_real_distribution<float> jitter(-0.0006f, 0.0006f);
    int joined = 0;
    for (int round = 0; round < 120; ++round) {
        ModelStateReset();
        ModelInit(-1);
        gModel.StoreyCount = 2;
        // Floors on a module grid in a few plans side by side: touching,
        // overlapping, nested, a hair apart, some of no width.
        // Every tenth plan large enough for the gathering's grid.
        const int floors = round % 10 == 0 ? 400 : 1 + pick(rng) % (round % 4 == 0 ? 150 : 40);
        const int plans = round % 10 == 0 ? 12 : 4;
        for (int i = 1; i <= floors; ++i) {
            MemberRec r;
            const float ox = 15.0f * static_cast<float>(pick(rng) % plans);
            r.x1 = ox + 0.455f * static_cast<float>(1 + pick(rng) % 16);
            r.y1 = 0.455f * static_cast<float>(1 + pick(rng) % 16);
            r.x2 = r.x1 + 0.455f * static_cast<float>(pick(rng) % 10 == 0 ? 0 : 1 + pick(rng) % 8);
            r.y2 = r.y1 + 0.455f * static_cast<float>(1 + pick(rng) % 8);
            if (pick(rng) % 5 == 0) r.x2 += jitter(rng);
            if (pick(rng) % 5 == 0) r.y1 += jitter(rng);
            MemberSet(kind::kEyuka, 1, i, r);
        }
        SegmentList fast;
        KindOutlineMake(1, kind::kEyuka, fast, -1, false, 0);

        SegmentList slow, edges;
        bool started = false;
        for (int i = 1; i <= floors; ++i) {
            AreaEdgeSegments(kind::kEyuka, 1, i, edges, false, 0);
            if (edges.empty()) continue;
            if (!started) {
                slow = edges;
                started = true;
                continue;
            }
            SegmentListAppend(slow, edges, kResolveJoin);
        }
        if (!slow.empty()) SegmentListMerge(slow, kResolveOutline);

        ASSERT_EQ(fast.size(), slow.size()) << "round " << round;
        for (size_t i = 0; i < fast.size(); ++i) {
            EXPECT_EQ(fast[i].x1, slow[i].x1) << "round " << round << " segment " << i;
            EXPECT_EQ(fast[i].y1, slow[i].y1);
            EXPECT_EQ(fast[i].x2, slow[i].x2);
            EXPECT_EQ(fast[i].y2, slow[i].y2);
            EXPECT_EQ(fast[i].p1, slow[i].p1);
        }
        joined += static_cast<int>(fast.size()) < 4 * floors;
    }
    ModelStateReset();
    EXPECT_GT(joined, 60);
}

}  // namespace
}  // namespace zel::test
