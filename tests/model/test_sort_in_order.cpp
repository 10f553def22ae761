// A run already in its standard order is left as it is without sorting it
// again: that must give exactly the order and the "moved" answer the full
// sort gives, also where a sort of sorted data would move records (keys
// within the tie tolerance, whose second key decides) and for NaN keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "model/cadfunc.h"
#include "model/sort.h"
#include "model/wooddata.h"

namespace zel {
namespace {

// The sorts as they were, always sorting.
template <class Major, class Minor>
void FullDirectionRuns(std::vector<size_t>& idx, const std::vector<int16_t>& dir, Major major,
                       Minor minor) {
    const size_t n = idx.size();
    std::stable_sort(idx.begin(), idx.end(), [&](size_t i, size_t j) { return dir[i] < dir[j]; });
    for (size_t start = 0, end = 0; start < n; start = end) {
        while (end < n && dir[idx[end]] == dir[idx[start]]) ++end;
        if (dir[idx[start]] == 9) continue;
        std::vector<size_t> run(idx.begin() + static_cast<std::ptrdiff_t>(start),
                                idx.begin() + static_cast<std::ptrdiff_t>(end));
        std::vector<size_t> local(run.size());
        std::iota(local.begin(), local.end(), size_t{0});
        sort_detail::OrderWithTies(
            local, [&](size_t i) { return major(run[i]); },
            [&](size_t i) { return minor(run[i]); });
        for (size_t i = 0; i < run.size(); ++i) idx[start + i] = run[local[i]];
    }
}

int16_t FullSlotDirection(const MemberRec& m) {
    if (m.x1 == 0.0f || m.x1 >= 999.0f) return 9;
    return SegmentDirection(m.x1, m.y1, m.x2, m.y2);
}

// mode -1 / 1 as MemberArraySort; mode 2: the roof-panel order.
bool FullMemberSort(MemberArray& a, int16_t mode) {
    const size_t n = static_cast<size_t>(a.Capacity());
    bool moved = false;
    std::vector<int16_t> dir(n);
    for (int l = a.LevelLo(); l <= a.LevelHi(); ++l) {
        MemberRec* r = a.LevelData(l);
        for (size_t i = 0; i < n; ++i) {
            dir[i] = FullSlotDirection(r[i]);
            if (mode != 1 && dir[i] >= 5 && dir[i] <= 8)
                dir[i] = SegmentOrder(r[i].x1, r[i].y1, r[i].x2, r[i].y2, mode == 2 ? -1 : 0);
        }
        std::vector<size_t> idx(n);
        std::iota(idx.begin(), idx.end(), size_t{0});
        if (mode == -1) {
            auto major = [&](size_t i) { return (dir[i] == 1 || dir[i] == 3) ? r[i].x1 : r[i].y1; };
            auto minor = [&](size_t i) { return (dir[i] == 1 || dir[i] == 3) ? r[i].y1 : r[i].x1; };
            FullDirectionRuns(idx, dir, major, minor);
        } else if (mode == 2) {
            auto major = [&](size_t i) { return (dir[i] == 1 || dir[i] == 4) ? r[i].x1 : r[i].y1; };
            auto minor = [&](size_t i) { return dir[i] == 1 ? r[i].y1 : r[i].x1; };
            FullDirectionRuns(idx, dir, major, minor);
        } else {
            std::stable_partition(idx.begin(), idx.end(), [&](size_t i) { return dir[i] != 9; });
        }
        moved |= sort_detail::Permute(r, idx);
        for (size_t i = 0; i < n; ++i)
            if (r[i].x1 >= 999.0f) r[i].x1 = r[i].y1 = r[i].x2 = r[i].y2 = 0.0f;
    }
    return moved;
}

bool FullPointSort(MemberArray& a) {
    bool moved = false;
    const size_t n = static_cast<size_t>(a.Capacity());
    for (int l = a.LevelLo(); l <= a.LevelHi(); ++l) {
        MemberRec* r = a.LevelData(l);
        for (size_t i = 0; i < n; ++i) {
            if (r[i].x1 == 0.0f) {
                r[i].x1 = r[i].y1 = 9999.0f;
            } else {
                r[i].x1 = RoundHalfEvenF(r[i].x1, 4);
                r[i].y1 = RoundHalfEvenF(r[i].y1, 4);
            }
        }
        std::vector<size_t> idx(n);
        std::iota(idx.begin(), idx.end(), size_t{0});
        sort_detail::OrderWithTies(
            idx, [&](size_t i) { return r[i].x1; }, [&](size_t i) { return r[i].y1; });
        moved |= sort_detail::Permute(r, idx);
        for (size_t i = n; i-- > 0 && r[i].x1 >= 999.0f;) r[i].x1 = r[i].y1 = 0.0f;
    }
    return moved;
}

bool SameBits(float p, float q) { return std::memcmp(&p, &q, sizeof p) == 0; }

bool SameArray(const MemberArray& a, const MemberArray& b) {
    for (int l = a.LevelLo(); l <= a.LevelHi(); ++l)
        for (int32_t i = 1; i <= a.Capacity(); ++i) {
            const MemberRec &x = a.At(l, i), &y = b.At(l, i);
            if (!SameBits(x.x1, y.x1) || !SameBits(x.y1, y.y1) || !SameBits(x.x2, y.x2) ||
                !SameBits(x.y2, y.y2) || !SameBits(x.p1, y.p1) || x.zone != y.zone)
                return false;
        }
    return true;
}

// A coordinate on a coarse grid, often nudged within (or just at) the tie
// tolerance, now and then NaN or infinite.
float Coordinate(std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 999);
    const int k = pick(rng);
    if (k < 4) return std::numeric_limits<float>::quiet_NaN();
    if (k < 6) return k == 4 ? INFINITY : -INFINITY;
    float v = 0.455f * static_cast<float>(1 + pick(rng) % 6);
    const int n = pick(rng);
    if (n < 200)
        v += 0.0001f * static_cast<float>(pick(rng) % 19 - 9);
    else if (n < 240)
        v += n % 2 ? 0.001f : -0.001f;
    else if (n < 260)
        v += 0.0005f;
    return v;
}

// Members in all eight directions, with deleted and empty slots.
MemberArray Members(std::mt19937& rng) {
    MemberArray a;
    a.Reset(1, 2, 90);
    std::uniform_int_distribution<int> pick(0, 99);
    for (int l = 1; l <= 2; ++l) {
        const int used = 20 + pick(rng) % 70;
        for (int32_t i = 1; i <= used; ++i) {
            MemberRec m;
            m.x1 = Coordinate(rng);
            m.y1 = Coordinate(rng);
            const int d = pick(rng) % 8;
            const float len = 0.91f * static_cast<float>(1 + pick(rng) % 3);
            const float dx[] = {0, 1, 1, 1, 0, -1, -1, -1}, dy[] = {1, 1, 0, -1, -1, -1, 0, 1};
            m.x2 = m.x1 + dx[d] * len;
            m.y2 = m.y1 + dy[d] * len;
            m.p1 = static_cast<float>(i);  // which record went where
            m.zone = static_cast<int16_t>(l);
            if (pick(rng) < 5) m.x1 = 999.0f;
            if (pick(rng) < 3) m.x1 = 0.0f;
            a.At(l, i) = m;
        }
    }
    return a;
}

TEST(SortInOrderTest, InOrderOnlyWhereTheSortLeavesEveryPosition) {
    // Key pools with equal keys, keys within and at the tolerance, signed
    // zeros, infinities and NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> pool = {-INFINITY, -1.0f,   -0.0f,    0.0f,    0.0005f, 0.0009f,
                                     0.001f,    0.0015f, 1.0f,     1.0004f, 1.0008f, 1.0012f,
                                     1.001f,    2.0f,    INFINITY, nan};
    std::mt19937 rng(5501);
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    int inOrder = 0, sortedStill = 0;
    for (int round = 0; round < 400000; ++round) {
        const size_t n = 1 + rng() % 8;
        std::vector<float> a(n), b(n);
        const bool sorted = round % 2 == 0;
        for (size_t i = 0; i < n; ++i) {
            a[i] = pool[pick(rng)];
            b[i] = pool[pick(rng)];
        }
        if (sorted) {  // mostly ordered input, as a file just read gives
            std::vector<size_t> idx(n);
            std::iota(idx.begin(), idx.end(), size_t{0});
            sort_detail::OrderWithTies(
                idx, [&](size_t i) { return a[i]; }, [&](size_t i) { return b[i]; });
            std::vector<float> a2(n), b2(n);
            for (size_t i = 0; i < n; ++i) a2[i] = a[idx[i]], b2[i] = b[idx[i]];
            a = a2, b = b2;
        }
        const bool skip = sort_detail::InOrderWithTies(
            n, [&](size_t i) { return a[i]; }, [&](size_t i) { return b[i]; });
        if (!skip) continue;
        ++inOrder;
        std::vector<size_t> idx(n);
        std::iota(idx.begin(), idx.end(), size_t{0});
        sort_detail::OrderWithTies(
            idx, [&](size_t i) { return a[i]; }, [&](size_t i) { return b[i]; });
        for (size_t i = 0; i < n; ++i)
            ASSERT_EQ(idx[i], i) << "round " << round << " position " << i;
        sortedStill += sorted;
    }
    // The skip is taken often, on sorted input above all.
    EXPECT_GT(inOrder, 100000);
    EXPECT_GT(sortedStill, 80000);
}

TEST(SortInOrderTest, MemberSortsGiveTheFullSortsOrderAndAnswer) {
    std::mt19937 rng(9931);
    MemberArray& roof = gMembers.plain[kind::kRoof];
    const MemberArray keptRoof = roof;
    for (int round = 0; round < 600; ++round) {
        const MemberArray start = Members(rng);
        for (const int16_t mode : {int16_t{-1}, int16_t{1}, int16_t{2}}) {
            MemberArray fast = start, full = start;
            for (int pass = 0; pass < 3; ++pass) {  // later passes: already in order
                bool fastMoved = false;
                if (mode == 2) {
                    roof = fast;
                    fastMoved = RoofArraySort();
                    fast = roof;
                } else {
                    fastMoved = MemberArraySort(fast, mode);
                }
                const bool fullMoved = FullMemberSort(full, mode);
                ASSERT_TRUE(SameArray(fast, full))
                    << "round " << round << " mode " << mode << " pass " << pass;
                ASSERT_EQ(fastMoved, fullMoved)
                    << "round " << round << " mode " << mode << " pass " << pass;
            }
        }
    }
    roof = keptRoof;
}

TEST(SortInOrderTest, PointListsGiveTheFullSortsOrderAndAnswer) {
    std::mt19937 rng(4409);
    std::uniform_int_distribution<int> pick(0, 99);
    int movedLater = 0;
    for (int round = 0; round < 2000; ++round) {
        MemberArray fast;
        fast.Reset(1, 2, 60);
        // Every other round x ascends already (steps within and beyond the
        // tolerance) and only the y within a run of near x decide.
        const bool ascending = round % 2 == 1;
        for (int l = 1; l <= 2; ++l) {
            float x = 0.455f;
            for (int32_t i = 1; i <= 10 + pick(rng) % 50; ++i) {
                MemberRec m;
                const float steps[] = {0.0f, 0.0001f, 0.0004f, 0.0009f, 0.001f, 0.0015f, 0.455f};
                x += steps[pick(rng) % 7];
                m.x1 = ascending ? x : pick(rng) < 3 ? 0.0f : Coordinate(rng);
                m.y1 = Coordinate(rng);
                if (pick(rng) < 3) m.x1 = 999.0f;
                m.p1 = static_cast<float>(i);
                fast.At(l, i) = m;
            }
        }
        MemberArray full = fast;
        for (int pass = 0; pass < 3; ++pass) {
            const bool fastMoved = PointListSort(fast);
            const bool fullMoved = FullPointSort(full);
            ASSERT_TRUE(SameArray(fast, full)) << "round " << round << " pass " << pass;
            ASSERT_EQ(fastMoved, fullMoved) << "round " << round << " pass " << pass;
            movedLater += pass > 0 && fullMoved;
        }
    }
    // Some sorted lists are moved by a second sort (chains of near keys);
    // the fast path must have said so too.
    EXPECT_GT(movedLater, 0);
}

}  // namespace
}  // namespace zel
