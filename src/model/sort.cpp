#include "model/sort.h"

#include "model/cadfunc.h"

namespace zel {

namespace {

int16_t SlotDirection(const MemberRec& m) {
    if (IsEmptySlot(m.x1) || IsDeletedSlot(m.x1)) return 9;
    return SegmentDirection(m.x1, m.y1, m.x2, m.y2);
}

void ClearDeleted(MemberRec* recs, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (IsDeletedSlot(recs[i].x1)) recs[i].x1 = recs[i].y1 = recs[i].x2 = recs[i].y2 = 0.0f;
    }
}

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

// Whether OrderByDirectionRuns leaves the positions as they are: direction
// codes ascending, each run but that of 9 in order by its keys.
template <class Major, class Minor>
bool InDirectionRuns(const std::vector<int16_t>& dir, Major major, Minor minor) {
    const size_t n = dir.size();
    for (size_t i = 1; i < n; ++i)
        if (dir[i] < dir[i - 1]) return false;
    size_t start = 0;
    while (start < n) {
        size_t end = start;
        while (end < n && dir[end] == dir[start]) ++end;
        if (dir[start] != 9 && !sort_detail::InOrderWithTies(
                                   end - start, [&](size_t i) { return major(start + i); },
                                   [&](size_t i) { return minor(start + i); }))
            return false;
        start = end;
    }
    return true;
}

}  // namespace

bool MemberArraySort(MemberArray& a, int16_t mode) {
    if (!a.Created()) return false;
    const size_t n = static_cast<size_t>(a.Capacity());
    bool moved = false;
    std::vector<int16_t> dir;
    for (int l = a.LevelLo(); l <= a.LevelHi(); ++l) {
        MemberRec* recs = a.LevelData(l);
        // The empty slots after the last record stay where they are in any
        // order: only those before take part.
        size_t used = n;
        while (used > 0 && IsEmptySlot(recs[used - 1].x1)) --used;
        dir.resize(used);
        for (size_t i = 0; i < used; ++i) {
            dir[i] = SlotDirection(recs[i]);
            if (mode == -1 && dir[i] >= 5 && dir[i] <= 8)
                dir[i] = SegmentOrder(recs[i].x1, recs[i].y1, recs[i].x2, recs[i].y2, 0);
        }
        // Vertical and up-right by x then y; horizontal and down-right by y then x.
        auto major = [&](size_t i) {
            return (dir[i] == 1 || dir[i] == 3) ? recs[i].x1 : recs[i].y1;
        };
        auto minor = [&](size_t i) {
            return (dir[i] == 1 || dir[i] == 3) ? recs[i].y1 : recs[i].x1;
        };
        // A level already in order (a file just read, a second sort) stays.
        const bool inOrder = mode == -1 ? InDirectionRuns(dir, major, minor)
                                        : std::is_partitioned(dir.begin(), dir.end(),
                                                              [](int16_t d) { return d != 9; });
        if (!inOrder) {
            std::vector<size_t> idx(used);
            std::iota(idx.begin(), idx.end(), size_t{0});
            if (mode == -1)
                OrderByDirectionRuns(idx, dir, major, minor);
            else
                std::stable_partition(idx.begin(), idx.end(),
                                      [&](size_t i) { return dir[i] != 9; });
            moved |= sort_detail::Permute(recs, idx);
        }
        ClearDeleted(recs, used);
    }
    return moved;
}

bool RoofArraySort() {
    MemberArray& a = gMembers.plain[kind::kRoof];
    if (!a.Created()) return false;
    const size_t n = static_cast<size_t>(a.Capacity());
    bool moved = false;
    std::vector<int16_t> dir(n);
    for (int l = a.LevelLo(); l <= a.LevelHi(); ++l) {
        MemberRec* recs = a.LevelData(l);
        for (size_t i = 0; i < n; ++i) {
            dir[i] = SlotDirection(recs[i]);
            if (dir[i] >= 5 && dir[i] <= 8)
                dir[i] = SegmentOrder(recs[i].x1, recs[i].y1, recs[i].x2, recs[i].y2, -1);
        }
        std::vector<size_t> idx(n);
        std::iota(idx.begin(), idx.end(), size_t{0});
        // By code; code 4 by x1, code 3 by y1; then rows of equal y1 by x1
        // (codes 2 to 4) and columns of equal x1 by y1 (code 1).
        auto major = [&](size_t i) {
            switch (dir[i]) {
                case 1:
                case 4:
                    return recs[i].x1;
                default:
                    return recs[i].y1;
            }
        };
        auto minor = [&](size_t i) { return dir[i] == 1 ? recs[i].y1 : recs[i].x1; };
        if (!InDirectionRuns(dir, major, minor)) {
            OrderByDirectionRuns(idx, dir, major, minor);
            moved |= sort_detail::Permute(recs, idx);
        }
        ClearDeleted(recs, n);
    }
    return moved;
}

bool PointListSort(MemberArray& a) {
    if (!a.Created()) return false;
    bool moved = false;
    for (int l = a.LevelLo(); l <= a.LevelHi(); ++l)
        moved |= PointRunSort(
            a.LevelData(l), static_cast<size_t>(a.Capacity()),
            [](MemberRec& r) -> float& { return r.x1; },
            [](MemberRec& r) -> float& { return r.y1; });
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
