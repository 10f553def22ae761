/*
 * Finds the member under a load segment, and the positions across a panel's span where supporting
 * members lie. Candidates come from the member grid when it answers, otherwise from a scan of the
 * level's slots, and the first one the callback accepts ends the search. The panel lookup runs the
 * support search for the panel itself and, if a seismic area lies there, again for the panel one
 * span further.
 */
#include "loads/tracing_searches.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "loads/near_test.h"
#include "loads/support_search.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Slots of a level up to the first empty one, forwards or backwards.
template <typename F>
int32_t Scan(int16_t k, int16_t level, bool backwards, F f) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (!a.HasLevel(level)) return 0;
    int32_t used = 0;
    while (used < a.Capacity() && !IsEmptySlot(a.At(level, used + 1).x1)) ++used;
    for (int32_t n = 0; n < used; ++n) {
        // With five used slots, forwards visits 1 to 5 and backwards 5 to 1.
        const int32_t i = backwards ? used - n : n + 1;
        const MemberRec& m = a.At(level, i);
        // A deleted slot is passed over but does not end the list; an empty one does.
        if (!IsDeletedSlot(m.x1) && f(i, m)) return i;
    }
    return 0;
}

// The same over the members that may meet the segment (all of them when
// no member grid is open).
template <typename F>
int32_t ScanMeeting(int16_t k, int16_t level, bool backwards, const MemberRec& seg, F f) {
    // The box is widened by the margin so that members just beside the segment are still offered
    // to the callback.
    const float g = NearMargin(seg);
    std::vector<int32_t> near;
    if (!MemberIndexQuery(k, level, IndexShape::kSegment, std::min(seg.x1, seg.x2) - g,
                          std::min(seg.y1, seg.y2) - g, std::max(seg.x1, seg.x2) + g,
                          std::max(seg.y1, seg.y2) + g, near))
        return Scan(k, level, backwards, f);
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    for (size_t n = 0; n < near.size(); ++n) {
        const int32_t i = backwards ? near[near.size() - 1 - n] : near[n];
        if (f(i, a.At(level, i))) return i;
    }
    return 0;
}

bool Covers(int16_t code) { return code == 7 || code == 9 || code == 10; }

}  // namespace

// Cantilevers are tried first, then RC beams, then beams. The result encodes the kind: member 4
// comes back as -4, 1004 or 4, so callers must decode it before using it as a slot number.
int32_t BeamUnderSegment(const MemberRec& seg, int16_t level, int16_t conditionV4) {
    const bool timber2 = gModel.Mix2FlorKind == 1;
    const bool v4 = conditionV4 != 0;
    if (level > gModel.FirstWoodStorey || (level == 2 && (v4 || timber2))) {
        const int32_t c = ScanMeeting(kind::kCgrd, level, false, seg, [&](int32_t,
                                                                         const MemberRec& m) {
            if (!MayMeet(m, seg)) return false;
            const int16_t code = MemberRelation(m, seg);
            // Cantilevers are accepted on two more relation codes, 8 and -10, than the beams
            // tested through Covers.
            return code == 7 || code == 8 || code == 9 || code == 10 || code == -10;
        });
        if (c > 0) return -c;
    }
    // Directions above 3 search from the last slot, so of two covering beams the higher-numbered
    // one is returned.
    const bool backwards = MemberDirection(seg) > 3;
    if (level == 2 && gModel.MixStructureKind != 0 && (v4 || timber2)) {
        const int32_t r = ScanMeeting(kind::kRcGird, 2, backwards, seg, [&](int32_t,
                                                                           const MemberRec& m) {
            return MayMeet(m, seg) && Covers(MemberRelation(m, seg));
        });
        if (r > 0) return 1000 + r;
    }
    return ScanMeeting(kind::kGird, level, backwards, seg, [&](int32_t i, const MemberRec& m) {
        if (!MayMeet(m, seg) || !Covers(MemberRelation(m, seg))) return false;
        // With a timber second floor, a level-2 beam counts only if p3 exceeds p2 and
        // RcHariAlongGird finds nothing along it.
        if (level == 2 && timber2) return m.p3 > m.p2 && RcHariAlongGird(i) <= 0;
        return true;
    });
}

bool SeismicAreaOverlap(int16_t level, int16_t panelKind, const MemberRec& rect) {
    int16_t area = 0;
    if (panelKind == kind::kFlor) area = kind::kEyuka;
    if (panelKind == kind::kBalc) area = kind::kEbalc;
    if (area == 0) return false;
    const SegmentRec diagonal{rect.x1, rect.y1, rect.x2, rect.y2};
    // An area whose rectangle the diagonal enters meets the rectangle's box.
    return ScanMeeting(area, level, false, rect, [&](int32_t, const MemberRec& a) {
               SegmentRec part;
               return SegmentClip(SegmentOf(a), diagonal, part) == -1;
           }) > 0;
}

PanelSupportSides PanelSupportExtent(const MemberRec& stored, int16_t panelKind, int16_t level,
                                     float& nearPos, float& farPos) {
    PanelSupportSides sides;
    nearPos = 0;
    farPos = 0;
    // MemberOrder works on this copy, so the caller's record stays as stored.
    MemberRec panel = stored;
    const int16_t d = MemberOrder(panel);
    auto across = [d](const MemberRec& m) { return d == 4 ? m.x1 : m.y1; };
    auto first = [&](const MemberRec& r, MemberRec& m) {
        std::vector<int32_t> members;
        std::vector<int16_t> kinds;
        SupportSearch(r, panelKind, level, members, kinds, 0, 0);
        if (members.empty() || members[0] == 0) return int16_t{0};
        // Mode 0 puts the carrying member in the first slot, so the rest of the lists is not read.
        const int32_t no = members[0];
        const int16_t k = kinds[0];
        if (MemberGet(k, level, no, m) != 1) return int16_t{0};
        return k;
    };
    MemberRec m;
    const int16_t k = first(panel, m);
    if (k == 0) return sides;
    MemberRec next = panel;
    // For another kind, next stays the panel itself and the steps below examine the same rectangle
    // again.
    if (k == kind::kGird || k == kind::kCgrd) {
        nearPos = across(m);
        sides.nearFound = true;
        // One span further: the far edge becomes the near edge.
        if (d == 4) {
            // A panel from x 2 to 5 has w = 3, so next runs from 5 to 8.
            const float w = panel.x2 - panel.x1;
            next.x1 += w;
            next.x2 += w;
        } else {
            const float h = panel.y2 - panel.y1;
            next.y1 += h;
            next.y2 += h;
        }
    }
    // Without a seismic area there, the far side stays unfound and farPos keeps its 0.
    if (!SeismicAreaOverlap(level, panelKind, next)) return sides;
    MemberRec f;
    const int16_t fk = first(next, f);
    // An RC beam is accepted here, though not for the near side.
    if (fk == kind::kGird || fk == kind::kCgrd || fk == kind::kRcGird) {
        farPos = across(f);
        sides.farFound = true;
    }
    return sides;
}

}  // namespace zel
