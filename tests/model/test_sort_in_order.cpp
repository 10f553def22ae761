// A run already in its standard order is left as it is without sorting it
// again: that must give exactly the order and the "moved" answer the full
// sort gives, also where a sort of sorted data would move records (keys
// within the tie tolerance, whose second key decides) and for NaN keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "model/cadfunc.h"
#include "model/model_store.h"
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


// Every field, bit for bit: the sorts must not touch what they do not order.
bool SameSlots(const MemberArray& a, const MemberArray& b) {
    for (int l = a.LevelLo(); l <= a.LevelHi(); ++l)
        for (int32_t i = 1; i <= a.Capacity(); ++i) {
            const MemberRec &x = a.At(l, i), &y = b.At(l, i);
            const float fx[] = {x.x1, x.y1, x.x2, x.y2, x.p1, x.p2, x.p3, x.p4, x.p5};
            const float fy[] = {y.x1, y.y1, y.x2, y.y2, y.p1, y.p2, y.p3, y.p4, y.p5};
            for (size_t k = 0; k < std::size(fx); ++k)
                if (!SameBits(fx[k], fy[k])) return false;
            if (x.zone != y.zone) return false;
        }
    return true;
}

// A position on the 4-decimal grid near a few plan lines, often within the
// tie tolerance of one (and now and then half a step off the grid).
float SortGridValue(std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 999);
    const int lines[] = {4550, 9100, 13650, 27300, 50050};
    int k = lines[pick(rng) % 5];
    const int n = pick(rng);
    if (n < 400) k += pick(rng) % 25 - 12;  // within 0.0012
    else if (n < 550) k = 1 + pick(rng) * 200 + pick(rng) % 200;
    if (pick(rng) < 50) k = -k;
    float v = static_cast<float>(k) / 10000.0f;
    if (pick(rng) < 60) v += pick(rng) % 2 ? 0.00005f : 0.00004f;
    return v;
}

// One slot's x that is not a plain position: deleted, far out, near the
// empty mark of the point sort, or no number.
float SortOddX(std::mt19937& rng) {
    const float odd[] = {999.0f,  999.5f,    5000.0f,   9998.0f,   9998.5f,  9998.9995f,
                         9999.0f, 9999.0004f, 9999.5f,  12000.0f,  INFINITY, -INFINITY,
                         std::numeric_limits<float>::quiet_NaN()};
    return odd[rng() % std::size(odd)];
}

// Levels of different sizes: records (points when points is set, else lines
// in every direction, of zero length and shorter than the direction
// tolerance), empty slots with leftovers in their other fields and -0 as x,
// deleted and odd slots anywhere, and empty slots after the last record.
MemberArray SortFixtureArray(std::mt19937& rng, bool points) {
    const int32_t caps[] = {1, 3, 7, 8, 9, 15, 16, 17, 33, 64};
    const int32_t cap = caps[rng() % std::size(caps)];
    MemberArray a;
    a.Reset(1, 2, cap);
    std::uniform_int_distribution<int> pick(0, 999);
    for (int l = 1; l <= 2; ++l) {
        const int32_t used = static_cast<int32_t>(rng() % static_cast<uint32_t>(cap + 1));
        for (int32_t i = 1; i <= cap; ++i) {
            MemberRec m;
            m.p1 = static_cast<float>(l * 1000 + i);  // which record went where
            m.zone = static_cast<int16_t>(pick(rng) % 4);
            const int n = pick(rng);
            if (i > used || n < 60) {
                // Empty: x of either sign of zero, leftovers elsewhere.
                m.x1 = pick(rng) % 2 ? -0.0f : 0.0f;
                if (pick(rng) < 300) m.y1 = SortGridValue(rng);
                if (pick(rng) < 300) m.x2 = SortGridValue(rng);
                m.p2 = static_cast<float>(pick(rng) % 3);
            } else {
                m.x1 = n < 120 ? SortOddX(rng) : SortGridValue(rng);
                m.y1 = SortGridValue(rng);
                if (points && n >= 120 && n < 140) m.y1 = 9999.0f;
                const int d = pick(rng) % 10;
                const float dx[] = {0, 1, 1, 1, 0, -1, -1, -1, 0, 1};
                const float dy[] = {1, 1, 0, -1, -1, -1, 0, 1, 0, 0};
                const float len = d == 9 ? 0.00005f : 0.91f * static_cast<float>(1 + pick(rng) % 3);
                m.x2 = m.x1 + dx[d] * len;
                m.y2 = m.y1 + dy[d] * len;
                // Slanted lines off the grid as well.
                if (pick(rng) < 100) m.y2 = SortGridValue(rng);
                if (pick(rng) < 10) m.y1 = std::numeric_limits<float>::quiet_NaN();
            }
            a.At(l, i) = m;
        }
    }
    return a;
}

using SortRoutine = bool (*)(MemberArray&);

bool FastLines(MemberArray& a) { return MemberArraySort(a, -1); }
bool FastUsedFirst(MemberArray& a) { return MemberArraySort(a, 1); }
bool FastPoints(MemberArray& a) { return PointListSort(a); }
bool FastRoof(MemberArray& a) {
    MemberArray& roof = gMembers.plain[kind::kRoof];
    roof = a;
    const bool moved = RoofArraySort();
    a = roof;
    return moved;
}
bool FormerLines(MemberArray& a) { return FullMemberSort(a, -1); }
bool FormerUsedFirst(MemberArray& a) { return FullMemberSort(a, 1); }
bool FormerRoof(MemberArray& a) { return FullMemberSort(a, 2); }

// Every sort of the member sort over generated levels, as given, as a first
// sort leaves them (a file just read) and then nudged in one slot: the same
// records in every field and the same "moved" answer as the former routine,
// which sorted every slot every time.
TEST(SortInOrderTest, GeneratedLevelsGiveTheFormerRoutinesResult) {
    struct Case {
        const char* name;
        SortRoutine fast, former;
        bool points;
    };
    const Case cases[] = {{"lines", FastLines, FormerLines, false},
                          {"used first", FastUsedFirst, FormerUsedFirst, false},
                          {"roof panels", FastRoof, FormerRoof, false},
                          {"points", FastPoints, FullPointSort, true}};
    const MemberArray keptRoof = gMembers.plain[kind::kRoof];
    std::mt19937 rng(27183);
    for (const Case& c : cases) {
        int unmovedSorted = 0, movedSorted = 0;
        for (int round = 0; round < 6000; ++round) {
            MemberArray start = SortFixtureArray(rng, c.points);
            const int shape = round % 3;
            if (shape > 0) c.former(start);  // in order, as a file just read
            if (shape == 2) {
                // One slot nudged: a key moved by less than the tolerance,
                // or two neighbours swapped.
                const int l = 1 + static_cast<int>(rng() % 2);
                const int32_t i = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(start.Capacity()));
                MemberRec& m = start.At(l, i);
                if (rng() % 2 && i < start.Capacity())
                    std::swap(m, start.At(l, i + 1));
                else
                    (rng() % 2 ? m.x1 : m.y1) += rng() % 2 ? 0.0005f : -0.0005f;
            }
            MemberArray fast = start, former = start;
            for (int pass = 0; pass < 2; ++pass) {
                const bool fastMoved = c.fast(fast);
                const bool formerMoved = c.former(former);
                ASSERT_TRUE(SameSlots(fast, former))
                    << c.name << " round " << round << " pass " << pass;
                ASSERT_EQ(fastMoved, formerMoved) << c.name << " round " << round << " pass " << pass;
                if (pass == 0 && shape == 1) (formerMoved ? movedSorted : unmovedSorted) += 1;
            }
        }
        // Sorted levels mostly stay (the quick path), and some sorted ones
        // still move (ties in chains, NaN, keys beyond the empty mark).
        EXPECT_GT(unmovedSorted, 1000) << c.name;
        if (c.points) {
            EXPECT_GT(movedSorted, 0) << c.name;
        }
    }
    gMembers.plain[kind::kRoof] = keptRoof;
}

// A sort that says it left every slot as it was did so, bit for bit, and
// the same sort again does too: the member sort relies on it to skip a
// kind's sort while its array is unchanged since. Over generated levels as
// given (deleted, turned and unrounded slots, NaN), sorted once and twice.
bool KeptLines(MemberArray& a, bool* u) { return MemberArraySort(a, -1, u); }
bool KeptUsedFirst(MemberArray& a, bool* u) { return MemberArraySort(a, 1, u); }
bool KeptRoof(MemberArray& a, bool* u) {
    MemberArray& roof = gMembers.plain[kind::kRoof];
    roof = a;
    const bool moved = RoofArraySort(u);
    a = roof;
    return moved;
}
bool KeptPoints(MemberArray& a, bool* u) { return PointListSort(a, u); }

TEST(SortInOrderTest, ASortThatLeftEverySlotLeavesItAgain) {
    struct Case {
        const char* name;
        bool (*sort)(MemberArray&, bool*);
        bool points;
    };
    const Case cases[] = {{"lines", KeptLines, false},
                          {"used first", KeptUsedFirst, false},
                          {"roof panels", KeptRoof, false},
                          {"points", KeptPoints, true}};
    const MemberArray keptRoof = gMembers.plain[kind::kRoof];
    std::mt19937 rng(31337);
    for (const Case& c : cases) {
        int still = 0, stillAfterOne = 0;
        for (int round = 0; round < 6000; ++round) {
            MemberArray a = SortFixtureArray(rng, c.points);
            for (int k = 0; k < round % 3; ++k) c.sort(a, nullptr);  // as after an open
            const MemberArray before = a;
            bool unchanged = false;
            const bool moved = c.sort(a, &unchanged);
            if (!unchanged) continue;
            ++still;
            stillAfterOne += round % 3 == 1;
            ASSERT_FALSE(moved) << c.name << " round " << round;
            ASSERT_TRUE(SameSlots(a, before)) << c.name << " round " << round;
            bool again = false;
            ASSERT_FALSE(c.sort(a, &again)) << c.name << " round " << round;
            ASSERT_TRUE(again) << c.name << " round " << round;
            ASSERT_TRUE(SameSlots(a, before)) << c.name << " round " << round;
        }
        // Most levels sorted once are left as they are by the next sort.
        EXPECT_GT(stillAfterOne, 800) << c.name;
        EXPECT_GT(still, stillAfterOne) << c.name;
    }
    gMembers.plain[kind::kRoof] = keptRoof;
}

// The member sort skips a kind whose array its sort left as it was; every
// way of changing the array forgets that, and the next sort gives what the
// former routine, sorting every time, gives.
TEST(SortInOrderTest, MemberSortSkipsOnlyAnArrayNobodyChanged) {
    struct Case {
        int kind;
        SortRoutine former;
        bool points;
    };
    const Case cases[] = {{kind::kWall, FormerLines, false},
                          {kind::kCgrd, FormerUsedFirst, false},
                          {kind::kRoof, FormerRoof, false},
                          {kind::kColm, FullPointSort, true}};
    // The ways an array changes: a record written, a level's slots taken,
    // grown, made anew, or replaced by an array nobody sorted.
    const std::function<void(MemberArray&, std::mt19937&)> changes[] = {
        [](MemberArray& a, std::mt19937& rng) {
            const int32_t i = 1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(a.Capacity()));
            std::swap(a.At(1, i), a.At(1, 1));
        },
        [](MemberArray& a, std::mt19937&) {
            MemberRec* r = a.LevelData(2);
            if (a.Capacity() > 1) std::swap(r[0], r[a.Capacity() - 1]);
        },
        [](MemberArray& a, std::mt19937&) { a.Grow(a.Capacity() + 5); },
        [](MemberArray& a, std::mt19937& rng) { a = SortFixtureArray(rng, false); },
    };
    const MemberStore kept = gMembers;
    std::mt19937 rng(8080);
    int skipped = 0;
    for (const Case& c : cases) {
        MemberArray& live = gMembers.plain[static_cast<size_t>(c.kind)];
        for (int round = 0; round < 1500; ++round) {
            SCOPED_TRACE(std::to_string(c.kind) + " round " + std::to_string(round));
            live = SortFixtureArray(rng, c.points);
            MemberArray former = live;
            for (int pass = 0; pass < 4; ++pass) {
                if (pass == 2) {
                    const auto& change = changes[rng() % std::size(changes)];
                    change(live, rng);
                    former = live;
                }
                const bool marked = live.SortedAs() == c.kind;
                const bool moved = MemberSort(static_cast<int16_t>(c.kind), 0);
                const bool formerMoved = former.Created() && c.former(former);
                ASSERT_TRUE(SameSlots(live, former)) << "pass " << pass;
                ASSERT_EQ(moved, formerMoved) << "pass " << pass;
                skipped += marked;
            }
        }
    }
    EXPECT_GT(skipped, 1000);
    gMembers = kept;
}

}  // namespace
}  // namespace zel
