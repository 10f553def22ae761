#include "model/sort.h"

#include <bit>

#include "model/cadfunc.h"

namespace zel {

namespace {

// Groups idx by direction code (9, deleted or empty, last and unsorted) and
// orders each group by its major and then minor key.
template <class Major, class Minor>
void OrderByDirectionRuns(std::vector<size_t>& idx, const std::vector<int16_t>& dir, Major major,
                          Minor minor) {
    const size_t n = idx.size();
    std::stable_sort(idx.begin(), idx.end(), [&](size_t i, size_t j) { return dir[i] < dir[j]; });
    size_t start = 0;
    while (start < n) {
        size_t end = start;
        while (end < n && dir[idx[end]] == dir[idx[start]]) ++end;
        if (dir[idx[start]] != 9) {
            std::vector<size_t> run(idx.begin() + static_cast<std::ptrdiff_t>(start),
                                    idx.begin() + static_cast<std::ptrdiff_t>(end));
            std::vector<size_t> local(run.size());
            std::iota(local.begin(), local.end(), size_t{0});
            sort_detail::OrderWithTies(
                local, [&](size_t i) { return major(run[i]); },
                [&](size_t i) { return minor(run[i]); });
            for (size_t i = 0; i < run.size(); ++i) idx[start + i] = run[local[i]];
        }
        start = end;
    }
}

enum class LevelOrder { kMembers, kRoofPanels, kUsedFirst };

// Keys of a record by its direction code: line members, vertical and
// up-right by x then y, horizontal and down-right by y then x; roof panels
// code 4 by x1, code 3 by y1, then rows of equal y1 by x1 (codes 2 to 4)
// and columns of equal x1 by y1 (code 1).
template <LevelOrder order>
bool MajorIsX(int16_t d) {
    if constexpr (order == LevelOrder::kRoofPanels) return d == 1 || d == 4;
    return d == 1 || d == 3;
}
template <LevelOrder order>
bool MinorIsX(int16_t d) {
    if constexpr (order == LevelOrder::kRoofPanels) return d != 1;
    return !(d == 1 || d == 3);
}

// Orders slots 0..used-1 of one level: direction codes (members turned to
// run up, right, up-right or down-right; 9 for empty, deleted and zero
// length) ascending, each code but 9 by its keys; kUsedFirst only moves the
// codes 9 to the end. Deleted slots are cleared. One pass finds the codes,
// turns the members and checks whether the level is in order already (a
// file just read, a second sort): then nothing moves. `unchanged` turns
// false when a slot is cleared, turned or moved.
template <LevelOrder order>
bool LevelSort(MemberRec* recs, size_t used, std::vector<int16_t>& dir, bool& unchanged) {
    constexpr bool kKeys = order != LevelOrder::kUsedFirst;
    dir.resize(used);
    sort_detail::TieOrderCheck check;
    int16_t last = 0;
    bool majorX = false, minorX = false;
    for (size_t i = 0; i < used; ++i) {
        MemberRec& m = recs[i];
        int16_t d = 9;
        if (IsDeletedSlot(m.x1)) {
            // Its place among the codes 9 is all that counts.
            m.x1 = m.y1 = m.x2 = m.y2 = 0.0f;
            unchanged = false;
        } else if (!IsEmptySlot(m.x1)) {
            d = SegmentDirection(m.x1, m.y1, m.x2, m.y2);
            // Most records: the group of the one before, never turned
            // (groups are codes 1 to 4 and 9).
            if constexpr (kKeys) {
                if (d == last && d != 9 && check.ok) {
                    dir[i] = d;
                    check.Add(majorX ? m.x1 : m.y1, minorX ? m.x1 : m.y1);
                    continue;
                }
                if (d >= 5 && d <= 8) {
                    d = SegmentOrder(m.x1, m.y1, m.x2, m.y2,
                                     order == LevelOrder::kRoofPanels ? int16_t{-1} : int16_t{0});
                    unchanged = false;
                }
            } else if (d != 9 && last == 1) {
                dir[i] = d;
                continue;
            }
        }
        dir[i] = d;
        if (!check.ok) continue;
        // kUsedFirst knows two groups only: the records and the codes 9.
        const int16_t group = !kKeys && d != 9 ? int16_t{1} : d;
        if (group != last) {
            if (group < last) {
                check.ok = false;
                continue;
            }
            last = group;
            majorX = MajorIsX<order>(d);
            minorX = MinorIsX<order>(d);
            check.Restart();
        }
        if (kKeys && group != 9) check.Add(majorX ? m.x1 : m.y1, minorX ? m.x1 : m.y1);
    }
    if (check.ok) return false;
    std::vector<size_t> idx(used);
    std::iota(idx.begin(), idx.end(), size_t{0});
    if constexpr (kKeys) {
        OrderByDirectionRuns(
            idx, dir, [&](size_t i) { return MajorIsX<order>(dir[i]) ? recs[i].x1 : recs[i].y1; },
            [&](size_t i) { return MinorIsX<order>(dir[i]) ? recs[i].x1 : recs[i].y1; });
    } else {
        std::stable_partition(idx.begin(), idx.end(), [&](size_t i) { return dir[i] != 9; });
    }
    const bool moved = sort_detail::Permute(recs, idx);
    if (moved) unchanged = false;
    return moved;
}

// Every level of an array. The empty slots after the last record have code
// 9 and come last already: the stable order leaves them in place, and
// clearing the deleted slots does not touch them.
template <LevelOrder order>
bool ArraySort(MemberArray& a, bool* unchanged) {
    bool still = true;
    if (unchanged) *unchanged = true;
    if (!a.Created()) return false;
    const size_t n = static_cast<size_t>(a.Capacity());
    bool moved = false;
    std::vector<int16_t> dir;
    for (int l = a.LevelLo(); l <= a.LevelHi(); ++l) {
        MemberRec* recs = a.LevelData(l);
        moved |= LevelSort<order>(recs, MemberSlotsUsed(recs, n), dir, still);
    }
    if (unchanged) *unchanged = still;
    return moved;
}

// Points of one level: empty ones become (9999, 9999), the others are
// rounded to 4 decimals; then by x, runs of x within 0.001 by y; empty and
// deleted points (999 or more) at the end are cleared. `unchanged` turns
// false when any value is written other than it was.
bool PointLevelSort(MemberRec* recs, size_t n, bool& unchanged) {
    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    // The empty points after the last used one (9999 as keys) keep their
    // places in that order as long as every point before them sorts before
    // them and no run of near x reaches them: every x below 9998, or the
    // point is (9999, 9999) like them. They come out as (0, 0).
    const size_t used = MemberSlotsUsed(recs, n);
    sort_detail::TieOrderCheck check;
    bool tailApart = true;
    for (size_t i = 0; i < used; ++i) {
        MemberRec& m = recs[i];
        if (IsEmptySlot(m.x1)) {
            m.x1 = 9999.0f;
            m.y1 = 9999.0f;
            unchanged = false;
        } else {
            const float x = RoundHalfEvenF(m.x1, 4), y = RoundHalfEvenF(m.y1, 4);
            if (bits(x) != bits(m.x1) || bits(y) != bits(m.y1)) unchanged = false;
            m.x1 = x;
            m.y1 = y;
            if (!(m.x1 < 9998.0f) && !(m.x1 == 9999.0f && m.y1 == 9999.0f)) tailApart = false;
        }
        if (check.ok) check.Add(m.x1, m.y1);
    }
    size_t end = used;
    if (tailApart) {
        // Most of them are (0, 0) already: written only where not.
        for (size_t i = used; i < n; ++i) {
            if ((bits(recs[i].x1) | bits(recs[i].y1)) == 0) continue;
            unchanged = false;
            recs[i].x1 = recs[i].y1 = 0.0f;
        }
    } else {
        unchanged = false;
        for (size_t i = used; i < n; ++i) recs[i].x1 = recs[i].y1 = 9999.0f;
        end = n;
        check.ok = sort_detail::InOrderWithTies(
            n, [&](size_t i) { return recs[i].x1; }, [&](size_t i) { return recs[i].y1; });
    }
    bool moved = false;
    if (!check.ok) {
        std::vector<size_t> idx(end);
        std::iota(idx.begin(), idx.end(), size_t{0});
        sort_detail::OrderWithTies(
            idx, [&](size_t i) { return recs[i].x1; }, [&](size_t i) { return recs[i].y1; });
        moved = sort_detail::Permute(recs, idx);
        if (moved) unchanged = false;
    }
    // Empty (9999) and deleted (999 or more) points now end the level and
    // are cleared; a point far out on the plan is a point like any other.
    for (size_t i = end; i-- > 0;) {
        if (!(recs[i].x1 >= 999.0f)) break;
        recs[i].x1 = 0.0f;
        recs[i].y1 = 0.0f;
        unchanged = false;
    }
    return moved;
}

}  // namespace

// The sorts above show why the empty slots after the last used one need no
// look.
size_t MemberSlotsUsed(const MemberRec* recs, size_t n) {
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    size_t used = n;
    while (used >= 8) {
        const MemberRec* r = recs + used - 8;
        const uint32_t any = bits(r[0].x1) | bits(r[1].x1) | bits(r[2].x1) | bits(r[3].x1) |
                             bits(r[4].x1) | bits(r[5].x1) | bits(r[6].x1) | bits(r[7].x1);
        if ((any & 0x7fffffffu) != 0) break;
        used -= 8;
    }
    while (used > 0 && IsEmptySlot(recs[used - 1].x1)) --used;
    return used;
}

bool MemberArraySort(MemberArray& a, int16_t mode, bool* unchanged) {
    return mode == -1 ? ArraySort<LevelOrder::kMembers>(a, unchanged)
                      : ArraySort<LevelOrder::kUsedFirst>(a, unchanged);
}

bool RoofArraySort(bool* unchanged) {
    return ArraySort<LevelOrder::kRoofPanels>(gMembers.plain[kind::kRoof], unchanged);
}

bool PointListSort(MemberArray& a, bool* unchanged) {
    bool still = true;
    bool moved = false;
    if (a.Created())
        for (int l = a.LevelLo(); l <= a.LevelHi(); ++l)
            moved |= PointLevelSort(a.LevelData(l), static_cast<size_t>(a.Capacity()), still);
    if (unchanged) *unchanged = still;
    return moved;
}

int16_t PolygonArraySort(int kind) {
    if (kind == kind::kYanemem || !IsPolygonKind(kind)) return 0;
    PolyArray& a = gMembers.polys[static_cast<size_t>(kind)];
    if (!a.Created()) return 1;
    const size_t n = static_cast<size_t>(a.Capacity());
    for (int l = a.LevelLo(); l <= a.LevelHi(); ++l) {
        PolyRec* recs = a.LevelData(l);
        for (size_t i = 0; i < n; ++i)
            if (IsEmptySlot(recs[i].x[0])) recs[i].x[0] = 9999.0f;
        std::vector<size_t> idx(n);
        std::iota(idx.begin(), idx.end(), size_t{0});
        std::stable_sort(idx.begin(), idx.end(), [&](size_t i, size_t j) {
            const float d = recs[i].x[0] - recs[j].x[0];
            return RoundHalfEvenF(d, 4) < 0.0f;
        });
        sort_detail::Permute(recs, idx);
        for (size_t i = 0; i < n; ++i) {
            if (IsDeletedSlot(recs[i].x[0])) {
                recs[i].x[0] = 0.0f;
                recs[i].y[0] = 0.0f;
            }
        }
    }
    return 1;
}

void SpanTableSort(int16_t mode) {
    std::vector<SpanPointRec>& t = gMembers.spanPoints;
    for (SpanPointRec& e : t) {
        if (e.x == 0.0f || e.x >= 9999.0f) {
            e.x = 9999.0f;
            e.y = 9999.0f;
        } else {
            e.x = RoundHalfEvenF(e.x, 4);
            e.y = RoundHalfEvenF(e.y, 4);
        }
    }
    std::vector<size_t> idx(t.size());
    std::iota(idx.begin(), idx.end(), size_t{0});
    if (mode == 1) {
        std::stable_sort(idx.begin(), idx.end(),
                         [&](size_t i, size_t j) { return t[i].x < t[j].x; });
    } else {
        // Empty entries carry y 9999 as well, so they stay behind.
        sort_detail::OrderWithTies(
            idx, [&](size_t i) { return t[i].y; }, [&](size_t i) { return t[i].x; });
    }
    sort_detail::Permute(t.data(), idx);
    size_t used = 0;
    while (used < t.size() && t[used].x < 9999.0f) ++used;
    t.resize(std::max<size_t>(used, 1));
}

}  // namespace zel
