#include "model/outline.h"

#include <cstdlib>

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

int SegmentListMerge(SegmentList& list, int16_t mode) {
    const size_t n = list.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (list[i].x1 <= 0 || list[j].x1 <= 0) continue;
            const int16_t c = MemberOverlapCase(list[i], list[j]);
            if (c < 0) OverlapResolve(list[i], list[j], static_cast<int16_t>(-c), mode);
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
    for (int32_t no = 1; no <= count; ++no) {
        AreaEdgeSegments(kind, level, no, edges, diagonals, filter);
        GatherEdges(list, edges, started, mode);
    }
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
    bool started = false;
    SegmentList edges;
    MemberArray rects;
    if (MemberArrayGet(kind::kEbalc, rects, level) > 0) {
        const MemberRec* slots = rects.LevelData(level);
        for (int32_t i = 0; i < rects.Capacity() && slots[i].x1 != 0; ++i) {
            const MemberRec& b = slots[i];
            const bool counts = stressTypes ? b.p2 == 1 : IsBothOnes(b.p2, b.p3);
            if (!counts) continue;
            AreaEdgeSegments(kind::kEbalc, level, i + 1, edges, false, 1);
            GatherEdges(list, edges, started, -1);
        }
    }
    PolyArray polys;
    if (PolyArrayGet(kind::kEbalc3, polys, level) > 0) {
        const PolyRec* slots = polys.LevelData(level);
        for (int32_t i = 0; i < polys.Capacity() && slots[i].x[0] != 0; ++i) {
            if (!IsBothOnes(slots[i].p2, slots[i].p3)) continue;
            AreaEdgeSegments(kind::kEbalc3, level, i + 1, edges, false, 1);
            GatherEdges(list, edges, started, -1);
        }
    }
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
