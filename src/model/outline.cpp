#include "model/outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <functional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/member_relation.h"
#include "model/model_store.h"
#include "model/overlap_resolve.h"
#include "model/wooddata.h"
#include "model/zoning.h"

namespace zel {

namespace {

float R4(float v) { return RoundHalfEvenF(v, 4); }

MemberRec Segment(float x1, float y1, float x2, float y2, int32_t memberNo) {
    MemberRec s;
    s.x1 = R4(x1);
    s.y1 = R4(y1);
    s.x2 = R4(x2);
    s.y2 = R4(y2);
    s.p1 = static_cast<float>(memberNo);
    return s;
}

bool SameVertex(const PolyRec& p, int i, int j) {
    return RoundHalfEven(static_cast<double>(p.x[i]) - p.x[j], 4) == 0 &&
           RoundHalfEven(static_cast<double>(p.y[i]) - p.y[j], 4) == 0;
}

int Pack(SegmentList& list) {
    const int n = MemberListPack(list);
    if (n == 0) list.clear();
    return n;
}

bool IsBothOnes(float a, float b) { return a == 1 && b == 1; }

// Whether the boxes of two segments lie apart by more than the tolerances
// of the overlap test (the position along a segment is rounded to 1/10000 of
// its length). Such segments are at most collinear one beyond the other,
// which the resolve leaves alone, so the exact test may be skipped.
bool BoxesApart(const MemberRec& a, const MemberRec& b) {
    const float tol = 0.001f + 0.0002f * (std::fabs(a.x2 - a.x1) + std::fabs(a.y2 - a.y1) +
                                          std::fabs(b.x2 - b.x1) + std::fabs(b.y2 - b.y1));
    return std::max(a.x1, a.x2) + tol < std::min(b.x1, b.x2) ||
           std::max(b.x1, b.x2) + tol < std::min(a.x1, a.x2) ||
           std::max(a.y1, a.y2) + tol < std::min(b.y1, b.y2) ||
           std::max(b.y1, b.y2) + tol < std::min(a.y1, a.y2);
}

// One segment exactly along x and the other exactly along y, neither very
// short: their lines cross, which the overlap test reads as no overlap.
bool Perpendicular(const MemberRec& a, const MemberRec& b) {
    constexpr float kMin = 0.05f;
    auto alongX = [](const MemberRec& s) { return s.y1 == s.y2 && std::fabs(s.x2 - s.x1) >= kMin; };
    auto alongY = [](const MemberRec& s) { return s.x1 == s.x2 && std::fabs(s.y2 - s.y1) >= kMin; };
    return (alongX(a) && alongY(b)) || (alongY(a) && alongX(b));
}

// A seismic floor whose finish is a dummy one carries no load: the kinds
// -17 and -47 leave it out.
bool DummyFinish(int16_t kind, float finish) {
    if (!FinishDamyIndexHook) return false;
    const auto n = static_cast<int16_t>(RoundHalfEvenF(finish, 0));
    return FinishDamyIndexHook(kind, n) < 1;
}

// Gathers edges member by member: the first member's edges start the list,
// later ones are appended with the given merge mode.
void GatherEdges(SegmentList& list, const SegmentList& edges, bool& started, int16_t mode) {
    if (edges.empty()) return;
    if (!started) {
        list = edges;
        started = true;
    } else {
        SegmentListAppend(list, edges, mode);
    }
}

}  // namespace

int RectEdgeSegments(const MemberRec& r, SegmentList& list, int32_t memberNo, bool diagonals) {
    list.clear();
    if (r.x1 == 0) return 0;
    list.push_back(Segment(r.x1, r.y1, r.x2, r.y1, memberNo));
    list.push_back(Segment(r.x2, r.y1, r.x2, r.y2, memberNo));
    list.push_back(Segment(r.x1, r.y2, r.x2, r.y2, memberNo));
    list.push_back(Segment(r.x1, r.y1, r.x1, r.y2, memberNo));
    if (diagonals) {
        list.push_back(Segment(r.x1, r.y2, r.x2, r.y1, memberNo));
        list.push_back(Segment(r.x1, r.y1, r.x2, r.y2, memberNo));
    }
    return static_cast<int>(list.size());
}

int PolyEdgeSegments(const PolyRec& p, SegmentList& list, int32_t memberNo) {
    list.clear();
    if (p.x[0] == 0) return 0;
    for (int i = 0; i <= 5 && p.x[i + 1] != 0; ++i) {
        if (i > 0 && SameVertex(p, i, 0)) break;
        MemberRec s = Segment(p.x[i], p.y[i], p.x[i + 1], p.y[i + 1], memberNo);
        MemberOrder(s, 0);
        list.push_back(s);
    }
    if (list.size() < 3) {
        list.clear();
        return 0;
    }
    return static_cast<int>(list.size());
}

int AreaEdgeSegments(int16_t kind, int16_t level, int32_t memberNo, SegmentList& list,
                     bool diagonals, int16_t filter) {
    list.clear();
    const bool loaded = kind == -kind::kEyuka || kind == -kind::kEyuka3;
    if (loaded) kind = static_cast<int16_t>(-kind);
    if (IsPolygonKind(kind)) {
        PolyRec p;
        if (!PolyMemberGet(kind, level, memberNo, p) || !IsUsedSlot(p.x[0])) return 0;
        if (!InCurrentZone(p.zone)) return 0;
        if (loaded && DummyFinish(kind, p.p1)) return 0;
        if (kind == kind::kEyuka3 && (filter != 0 || p.p2 != 0)) return 0;
        if (kind == kind::kEbalc3 && filter != 0 && p.p2 != filter) return 0;
        if (kind != kind::kEyuka3 && kind != kind::kEbalc3 && kind != kind::kEyane3 &&
            kind != kind::kKaidan3) {
            return 0;
        }
        return PolyEdgeSegments(p, list, memberNo);
    }
    MemberRec r;
    // A deleted slot keeps its old corners; it has no edges.
    if (!MemberGet(kind, level, memberNo, r) || !IsUsedSlot(r.x1)) return 0;
    if (!InCurrentZone(r.zone)) return 0;
    if (loaded && DummyFinish(kind, r.p1)) return 0;
    if (kind == kind::kEyuka && (filter != 0 || r.p2 != 0)) return 0;
    if (kind == kind::kEbalc && filter != 0 && r.p2 != filter) return 0;
    if (kind != kind::kEyuka && kind != kind::kEbalc && kind != kind::kEyane &&
        kind != kind::kKaidan) {
        return 0;
    }
    return RectEdgeSegments(r, list, memberNo, diagonals);
}

namespace {

// The pair test of the merge: nothing happens to a pair whose boxes lie
// apart or that stands across each other.
void MergePair(MemberRec& p, MemberRec& q, int16_t mode) {
    if (p.x1 <= 0 || q.x1 <= 0 || BoxesApart(p, q) || Perpendicular(p, q)) return;
    const int16_t c = MemberOverlapCase(p, q);
    if (c < 0) OverlapResolve(p, q, static_cast<int16_t>(-c), mode);
}

// The segments of a long list by the cells of a grid their boxes (widened
// by their share of BoxesApart's tolerance) cover, so that each segment
// meets only its neighbours. A segment covering very many cells is offered
// to every search.
class SegmentCells {
public:
    explicit SegmentCells(float cell = 2.0f) : cell_(cell) {}
    SegmentCells(const SegmentList& list, float cell = 2.0f) : cell_(cell) {
        for (size_t i = 0; i < list.size(); ++i) Add(i, list[i]);
    }
    void Add(size_t i, const MemberRec& s) {
        int64_t x0, y0, x1, y1;
        if (!Span(s, x0, y0, x1, y1)) {
            everywhere_.push_back(i);
            return;
        }
        for (int64_t cx = x0; cx <= x1; ++cx)
            for (int64_t cy = y0; cy <= y1; ++cy) cells_[Key(cx, cy)].push_back(i);
    }
    // Segment i, added as `was`, leaves.
    void Remove(size_t i, const MemberRec& was) {
        auto drop = [i](std::vector<size_t>& v) { v.erase(std::find(v.begin(), v.end(), i)); };
        int64_t x0, y0, x1, y1;
        if (!Span(was, x0, y0, x1, y1)) {
            drop(everywhere_);
            return;
        }
        for (int64_t cx = x0; cx <= x1; ++cx)
            for (int64_t cy = y0; cy <= y1; ++cy) drop(cells_[Key(cx, cy)]);
    }
    // After a segment changed.
    void Move(size_t i, const MemberRec& was, const MemberRec& now) {
        Remove(i, was);
        Add(i, now);
    }
    // Ascending, the segments from number `from` on whose cells meet those
    // of seg.
    void Near(const MemberRec& seg, size_t from, std::vector<size_t>& out) const {
        out.clear();
        for (size_t j : everywhere_)
            if (j >= from) out.push_back(j);
        int64_t x0, y0, x1, y1;
        if (Span(seg, x0, y0, x1, y1)) {
            for (int64_t cx = x0; cx <= x1; ++cx)
                for (int64_t cy = y0; cy <= y1; ++cy) {
                    const auto it = cells_.find(Key(cx, cy));
                    if (it == cells_.end()) continue;
                    for (size_t j : it->second)
                        if (j >= from) out.push_back(j);
                }
        } else {
            for (const auto& [key, v] : cells_)
                for (size_t j : v)
                    if (j >= from) out.push_back(j);
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

private:
    static constexpr int64_t kMaxCells = 256;
    static uint64_t Key(int64_t cx, int64_t cy) {
        return (static_cast<uint64_t>(cx) << 32) ^ (static_cast<uint64_t>(cy) & 0xffffffffu);
    }
    // The cells of a segment's widened box; false when it covers too many
    // or is not finite.
    bool Span(const MemberRec& s, int64_t& x0, int64_t& y0, int64_t& x1, int64_t& y1) const {
        const float g = 0.001f + 0.0002f * (std::fabs(s.x2 - s.x1) + std::fabs(s.y2 - s.y1));
        const float a = std::min(s.x1, s.x2) - g, b = std::max(s.x1, s.x2) + g;
        const float c = std::min(s.y1, s.y2) - g, d = std::max(s.y1, s.y2) + g;
        if (!(std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d)) ||
            std::fabs(a) > 1e6f || std::fabs(b) > 1e6f || std::fabs(c) > 1e6f ||
            std::fabs(d) > 1e6f)
            return false;
        x0 = static_cast<int64_t>(std::floor(a / cell_));
        x1 = static_cast<int64_t>(std::floor(b / cell_));
        y0 = static_cast<int64_t>(std::floor(c / cell_));
        y1 = static_cast<int64_t>(std::floor(d / cell_));
        return (x1 - x0 + 1) * (y1 - y0 + 1) <= kMaxCells;
    }

    float cell_;
    std::unordered_map<uint64_t, std::vector<size_t>> cells_;
    std::vector<size_t> everywhere_;
};

}  // namespace

namespace {

// A segment's box widened beyond its share of BoxesApart's tolerance (with
// room for the rounding of the sums): two such boxes apart are apart for
// BoxesApart too. Far out, where a float cannot hold that room, it spans
// everything.
struct WideBox {
    float x0, y0, x1, y1;
};

WideBox Widened(const MemberRec& s) {
    constexpr float kFar = 1e4f;
    if (!(std::fabs(s.x1) < kFar && std::fabs(s.y1) < kFar && std::fabs(s.x2) < kFar &&
          std::fabs(s.y2) < kFar)) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {-inf, -inf, inf, inf};
    }
    const float g = 0.002f + 0.0002f * (std::fabs(s.x2 - s.x1) + std::fabs(s.y2 - s.y1));
    return {std::min(s.x1, s.x2) - g, std::min(s.y1, s.y2) - g, std::max(s.x1, s.x2) + g,
            std::max(s.y1, s.y2) + g};
}

bool Apart(const WideBox& a, const WideBox& b) {
    return a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0;
}

}  // namespace

int SegmentListMerge(SegmentList& list, int16_t mode) {
    const size_t n = list.size();
    // A short list: every pair, those whose boxes lie apart passed over
    // (the pair test leaves them alone).
    if (n < 256) {
        std::vector<WideBox> boxes(n);
        for (size_t i = 0; i < n; ++i) boxes[i] = Widened(list[i]);
        for (size_t i = 0; i + 1 < n; ++i) {
            for (size_t j = i + 1; j < n; ++j) {
                if (list[i].x1 <= 0) break;
                if (Apart(boxes[i], boxes[j])) continue;
                MergePair(list[i], list[j], mode);
                boxes[i] = Widened(list[i]);
                boxes[j] = Widened(list[j]);
            }
        }
        return Pack(list);
    }
    // A long one: the pairs in the same order, each segment only with the
    // later ones near it; a pair that changes a segment moves it in the grid
    // and, when the first one changed, looks for its neighbours again.
    SegmentCells cells(list);
    std::vector<size_t> near;
    auto moved = [](const MemberRec& a, const MemberRec& b) {
        return a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2;
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        if (list[i].x1 <= 0) continue;
        cells.Near(list[i], i + 1, near);
        for (size_t k = 0; k < near.size(); ++k) {
            const size_t j = near[k];
            const MemberRec p = list[i], q = list[j];
            MergePair(list[i], list[j], mode);
            if (moved(q, list[j])) cells.Move(j, q, list[j]);
            if (moved(p, list[i])) {
                cells.Move(i, p, list[i]);
                if (list[i].x1 <= 0) break;
                cells.Near(list[i], j + 1, near);
                k = static_cast<size_t>(-1);
            }
        }
    }
    return Pack(list);
}

int SegmentListAppend(SegmentList& list, const SegmentList& more, int16_t mode) {
    for (const MemberRec& s : more) {
        if (s.x1 > 0) list.push_back(s);
    }
    if (mode == 0) return static_cast<int>(list.size());
    return SegmentListMerge(list, mode);
}

namespace {

// Gathers the edges of many members as appending each member's edges with
// a merge would (SegmentListAppend), without testing again every pair of a
// growing list: the merge of a pair depends on the two segments only, so a
// pair that was tested and left unchanged stays so until one of its
// segments changes. Once the list is longer than a few members' edges, each
// merge tests, in the order of a whole pass, only the pairs near each other
// that have a new or changed segment since they were last tested; a pair
// before the one being tested when it becomes so waits for the next merge,
// as the whole pass would leave it.
class EdgeGather {
public:
    explicit EdgeGather(int16_t mode) : mode_(mode) {}

    // The first member's edges start the list as they are; later ones are
    // appended (used segments only) and merged.
    void Add(const SegmentList& edges) {
        if (edges.empty()) return;
        if (!started_) {
            started_ = true;
            list_ = edges;
            return;
        }
        if (!long_) {
            SegmentListAppend(list_, edges, mode_);
            if (list_.size() >= kLongFrom) Lengthen();
            return;
        }
        for (const MemberRec& s : edges)
            if (s.x1 > 0) Insert(s);
        Merge();
    }

    // The list as the appends would have left it.
    void Take(SegmentList& list) {
        if (!long_) {
            list = std::move(list_);
            return;
        }
        list.clear();
        for (size_t i = 0; i < segs_.size(); ++i)
            if (!gone_[i]) list.push_back(segs_[i]);
    }

private:
    using Pair = std::pair<size_t, size_t>;
    using Heap = std::priority_queue<Pair, std::vector<Pair>, std::greater<Pair>>;

    // From the merged list on, pair by pair. Every pair near each other is
    // tested in the next merge (testing a pair that would stay as it is
    // changes nothing).
    void Lengthen() {
        long_ = true;
        for (const MemberRec& s : list_) Insert(s);
        list_.clear();
    }

    void Insert(const MemberRec& s) {
        const size_t i = segs_.size();
        segs_.push_back(s);
        boxes_.push_back(Widened(s));
        gone_.push_back(false);
        if (grid_) {
            cells_.Add(i, s);
        } else if (segs_.size() >= kGridFrom) {
            grid_ = true;
            for (size_t k = 0; k < segs_.size(); ++k)
                if (!gone_[k]) cells_.Add(k, segs_[k]);
        }
        Touch(i, nullptr);
    }

    // Every pair of segment i with a segment near it is to be tested: those
    // after `at` in this merge, the others in the next.
    void Touch(size_t i, const Pair* at) {
        near_.clear();
        if (grid_) {
            cells_.Near(segs_[i], 0, near_);
        } else {
            for (size_t j = 0; j < segs_.size(); ++j)
                if (!gone_[j] && !Apart(boxes_[i], boxes_[j])) near_.push_back(j);
        }
        for (const size_t j : near_) {
            if (j == i || gone_[j]) continue;
            const Pair p = std::minmax(i, j);
            if (at && p <= *at)
                later_.push_back(p);
            else
                todo_.push(p);
        }
    }

    static bool Same(const MemberRec& a, const MemberRec& b) {
        return std::memcmp(&a, &b, offsetof(MemberRec, zone)) == 0 && a.zone == b.zone;
    }

    void Merge() {
        Pair at{};
        bool first = true;
        while (!todo_.empty()) {
            const Pair next = todo_.top();
            todo_.pop();
            if (!first && next == at) continue;  // listed again
            first = false;
            at = next;
            const auto [i, j] = at;
            if (gone_[i] || gone_[j]) continue;
            const MemberRec p = segs_[i], q = segs_[j];
            MergePair(segs_[i], segs_[j], mode_);
            for (const auto& [k, before] : {std::pair{i, p}, std::pair{j, q}}) {
                if (Same(before, segs_[k])) continue;
                boxes_[k] = Widened(segs_[k]);
                if (grid_) cells_.Move(k, before, segs_[k]);
                Touch(k, &at);
            }
        }
        // The pack after the pass.
        for (size_t i = 0; i < segs_.size(); ++i) {
            if (gone_[i] || segs_[i].x1 > 0) continue;
            gone_[i] = true;
            if (grid_) cells_.Remove(i, segs_[i]);
        }
        todo_ = Heap(std::greater<Pair>(), std::move(later_));
        later_.clear();
    }

    // From this many segments on, pair by pair; from kGridFrom on, the
    // neighbours through a grid.
    static constexpr size_t kLongFrom = 16;
    static constexpr size_t kGridFrom = 512;
    int16_t mode_;
    bool started_ = false, long_ = false, grid_ = false;
    SegmentList list_;
    SegmentList segs_;
    std::vector<WideBox> boxes_;
    std::vector<bool> gone_;
    SegmentCells cells_{8.0f};
    Heap todo_;
    std::vector<Pair> later_;
    std::vector<size_t> near_;
};

}  // namespace

int SegmentListRemoveOverlapped(SegmentList& list, const SegmentList& other) {
    for (MemberRec& s : list) {
        if (s.x1 <= 0) continue;
        for (const MemberRec& o : other) {
            if (o.x1 > 0 && MemberOverlapTest(s, o) == -1) {
                s.x1 = 0;
                break;
            }
        }
    }
    return Pack(list);
}

int KindOutlineMake(int16_t level, int16_t kind, SegmentList& list, int16_t mode, bool diagonals,
                    int16_t filter) {
    list.clear();
    const int32_t count = MemberCount(std::abs(kind), level);
    bool started = false;
    SegmentList edges;
    EdgeGather merged(mode);
    for (int32_t no = 1; no <= count; ++no) {
        AreaEdgeSegments(kind, level, no, edges, diagonals, filter);
        if (mode != 0)
            merged.Add(edges);
        else
            GatherEdges(list, edges, started, mode);
    }
    if (mode != 0) merged.Take(list);
    if (mode != 0 && !list.empty()) SegmentListMerge(list, 0);
    return static_cast<int>(list.size());
}

namespace {

// The outlines of a rectangle kind and its polygon twin, each gathered with
// the mode, appended one to the other.
int TwinOutlineMake(int16_t level, int16_t rectKind, SegmentList& list, int16_t mode) {
    SegmentList f, g;
    KindOutlineMake(level, rectKind, f, mode, false, 0);
    KindOutlineMake(level, static_cast<int16_t>(rectKind + 30), g, mode, false, 0);
    if (f.empty() && g.empty()) {
        list.clear();
        return 0;
    }
    if (f.empty()) {
        list = std::move(g);
    } else {
        list = std::move(f);
        if (!g.empty()) SegmentListAppend(list, g, mode);
    }
    return static_cast<int>(list.size());
}

}  // namespace

int EYukaOutlineMake(int16_t level, SegmentList& list) {
    if (TwinOutlineMake(level, kind::kEyuka, list, -1) == 0) return 0;
    return SegmentListMerge(list, -1);
}

int EBalcOutlineMake(int16_t level, SegmentList& list) {
    if (TwinOutlineMake(level, kind::kEbalc, list, -1) == 0) return 0;
    return SegmentListMerge(list, -1);
}

int EYaneOutlineMake(int16_t level, SegmentList& list, int16_t mode) {
    if (TwinOutlineMake(level, kind::kEyane, list, mode) == 0) return 0;
    if (mode == -1) return SegmentListMerge(list, 0);
    return static_cast<int>(list.size());
}

int BalconyOutlineMake(int16_t level, SegmentList& list) {
    list.clear();
    const bool stressTypes = CurrentAppType == 2 || CurrentAppType == 4;
    EdgeGather merged(-1);
    SegmentList edges;
    MemberArray rects;
    if (MemberArrayGet(kind::kEbalc, rects, level) > 0) {
        const MemberRec* slots = rects.LevelData(level);
        for (int32_t i = 0; i < rects.Capacity() && !IsEmptySlot(slots[i].x1); ++i) {
            const MemberRec& b = slots[i];
            const bool counts = stressTypes ? b.p2 == 1 : IsBothOnes(b.p2, b.p3);
            if (!counts) continue;
            AreaEdgeSegments(kind::kEbalc, level, i + 1, edges, false, 1);
            merged.Add(edges);
        }
    }
    PolyArray polys;
    if (PolyArrayGet(kind::kEbalc3, polys, level) > 0) {
        const PolyRec* slots = polys.LevelData(level);
        for (int32_t i = 0; i < polys.Capacity() && !IsEmptySlot(slots[i].x[0]); ++i) {
            if (!IsBothOnes(slots[i].p2, slots[i].p3)) continue;
            AreaEdgeSegments(kind::kEbalc3, level, i + 1, edges, false, 1);
            merged.Add(edges);
        }
    }
    merged.Take(list);
    if (list.empty()) return 0;
    return SegmentListMerge(list, 0);
}

int BalconyFreeEdgeMake(int16_t level, SegmentList& list, int16_t filter) {
    SegmentList r, p;
    KindOutlineMake(level, kind::kEbalc, r, -1, false, filter);
    KindOutlineMake(level, kind::kEbalc3, p, -1, false, filter);
    if (r.empty() && p.empty()) {
        list.clear();
        return 0;
    }
    if (r.empty()) {
        list = std::move(p);
    } else {
        list = std::move(r);
        if (!p.empty()) SegmentListAppend(list, p, -1);
    }
    SegmentList floor;
    if (MemberCount(kind::kEbalc, level) > 0 && EYukaOutlineMake(level, floor) > 0) {
        SegmentListAppend(list, floor, 0);
        SegmentListRemoveOverlapped(list, floor);
    }
    if (list.empty()) return 0;
    return SegmentListMerge(list, -1);
}

int StoreyOutlineMake(int16_t storey, SegmentList& list, const OutlineSegmentFilterFn& filter) {
    if (EYukaOutlineMake(static_cast<int16_t>(std::abs(storey)), list) == 0) return 0;
    SegmentList b;
    if (storey == 1) {
        BalconyOutlineMake(2, b);
    } else if (storey > 1) {
        BalconyOutlineMake(storey, b);
    }
    if (!b.empty() && filter) {
        const bool stressTypes = CurrentAppType == 2 || CurrentAppType == 4;
        if (storey > 1 && stressTypes) {
            filter(static_cast<int16_t>(storey + 1), b, 2);
        } else if (storey == 1) {
            filter(1, b, 1);
        }
        std::erase_if(b, [](const MemberRec& s) { return s.x1 <= 0; });
    }
    if (!b.empty()) SegmentListAppend(list, b, -1);
    return SegmentListMerge(list, 0);
}

}  // namespace zel
