/*
 * Reports members that share a place in plan, as Japanese message lines ending in CR LF; an empty
 * result means that nothing was found. The point, line and rectangle checks take two kinds level
 * by level, collect the used slots of both, narrow the pairs by sorting or by a grid, apply the
 * exact test and turn the numbers found into text. The polygon checks instead hold one polygon
 * against one kind after another and stop at the first hit. The grids and member lists are built
 * anew for the level in hand, so nothing is carried from one call to the next.
 */
#include "model/overlap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/numrules.h"
#include "model/member_relation.h"
#include "model/model_store.h"
#include "model/outline.h"
#include "model/wooddata.h"

namespace zel {

namespace {

const char* const kCrLf = "\r\n";

// A mask naming more than one zone.
bool MaskShared(int16_t mask) {
    // Only 0 and the single bits 1 to 16 count as one zone or none: 4 gives false, while 3, being
    // 1 and 2 together, gives true.
    return !(mask == 0 || mask == 1 || mask == 2 || mask == 4 || mask == 8 || mask == 16);
}

struct Box {
    float x0, y0, x1, y1;
};

// The two stored points may be any opposite corners; the box puts them in order, which the span
// comparisons rely on.
Box RectBox(const MemberRec& m) {
    return {std::min(m.x1, m.x2), std::min(m.y1, m.y2), std::max(m.x1, m.x2), std::max(m.y1, m.y2)};
}

// Takes d off every side, so a box loses 2d in width and height. Rectangles that merely share an
// edge are thereby parted before BoxesMeet is asked.
Box Shrunk(Box b, float d) { return {b.x0 + d, b.y0 + d, b.x1 - d, b.y1 - d}; }

// a reaches b on one axis, with the plan's outside margin of 0.0001 m.
bool SpanMeets(float lo, float hi, float otherLo, float otherHi) {
    // Rounding to 4 decimals keeps float noise from deciding a contact. With lo = 1.0000, an
    // otherHi of 0.9999 gives 0 and still meets; 0.9980 gives -0.0019 and does not.
    return RoundHalfEven(static_cast<double>(otherHi) + 0.0001 - lo, 4) >= 0 &&
           RoundHalfEven(static_cast<double>(hi) + 0.0001 - otherLo, 4) >= 0;
}

bool BoxesMeet(const Box& a, const Box& b) {
    return SpanMeets(a.x0, a.x1, b.x0, b.x1) && SpanMeets(a.y0, a.y1, b.y0, b.y1);
}

// Uniform grid over boxes, so that a level's members are compared only with
// their neighbours. Queries answer candidate indices in ascending order.
class BoxIndex {
public:
    // Takes over the boxes and enters the index of each one in every cell it covers. From here on
    // only boxes_ may be read, since the parameter has been moved from. With no boxes the grid
    // stays empty, and Query returns before touching it.
    explicit BoxIndex(std::vector<Box> boxes) : boxes_(std::move(boxes)) {
        stamp_.assign(boxes_.size(), 0);
        if (boxes_.empty()) return;
        Box all = boxes_[0];
        for (const Box& b : boxes_) {
            all.x0 = std::min(all.x0, b.x0);
            all.y0 = std::min(all.y0, b.y0);
            all.x1 = std::max(all.x1, b.x1);
            all.y1 = std::max(all.y1, b.y1);
        }
        x0_ = all.x0;
        y0_ = all.y0;
        // A lower bound of 1 keeps the area positive when all boxes lie on one line or at one
        // point.
        const double w = std::max(1.0, static_cast<double>(all.x1) - all.x0);
        const double h = std::max(1.0, static_cast<double>(all.y1) - all.y0);
        const double n = static_cast<double>(boxes_.size());
        // The cell side aims at about one box per cell: 100 boxes over 20 by 20 give sqrt(400 /
        // 100) = 2 and so 11 cells each way. The floor of 0.5 and the cap of 2048 limit memory;
        // what lies past the cap falls into the last cell through Clamp, which costs time but
        // loses no candidate.
        cell_ = std::max(0.5, std::sqrt(w * h / n));
        nx_ = std::min(2048, static_cast<int>(w / cell_) + 1);
        ny_ = std::min(2048, static_cast<int>(h / cell_) + 1);
        cells_.resize(static_cast<size_t>(nx_) * ny_);
        for (size_t i = 0; i < boxes_.size(); ++i) {
            int cx0, cy0, cx1, cy1;
            Range(boxes_[i], cx0, cy0, cx1, cy1);
            for (int cy = cy0; cy <= cy1; ++cy)
                for (int cx = cx0; cx <= cx1; ++cx)
                    cells_[static_cast<size_t>(cy) * nx_ + cx].push_back(static_cast<int>(i));
        }
    }

    // Gives the boxes that touch or overlap q, without any margin of its own, so callers must
    // widen the boxes by the tolerance of their exact test beforehand. It writes the stamps and
    // the tick, so one index cannot serve two queries at the same time.
    void Query(const Box& q, std::vector<int>& out) {
        out.clear();
        if (boxes_.empty()) return;
        // Raising the tick makes all earlier stamps stale at once, without clearing the array.
        // Stamps start at 0 and the first query uses 1, so no box looks visited at the start.
        ++tick_;
        int cx0, cy0, cx1, cy1;
        Range(q, cx0, cy0, cx1, cy1);
        for (int cy = cy0; cy <= cy1; ++cy) {
            for (int cx = cx0; cx <= cx1; ++cx) {
                for (int i : cells_[static_cast<size_t>(cy) * nx_ + cx]) {
                    // A box covering several cells turns up several times; the stamp lets it
                    // through once, whether or not it then passes the comparison below.
                    if (stamp_[i] == tick_) continue;
                    stamp_[i] = tick_;
                    const Box& b = boxes_[i];
                    if (b.x0 <= q.x1 && q.x0 <= b.x1 && b.y0 <= q.y1 && q.y0 <= b.y1) {
                        out.push_back(i);
                    }
                }
            }
        }
        // Cells are walked row by row, so the hits come out of order. LineOverlapCheck and
        // AreaOverlapCheck depend on the ascending order to list member numbers without sorting
        // them again.
        std::sort(out.begin(), out.end());
    }

private:
    int Clamp(double v, int n) const {
        // The limits are applied while the value is still a double, so a position far off the grid
        // cannot overflow the cast. A query outside the grid lands in the border cells, where the
        // box comparison sorts out what does not meet.
        return static_cast<int>(std::clamp(std::floor(v), 0.0, static_cast<double>(n - 1)));
    }
    void Range(const Box& b, int& cx0, int& cy0, int& cx1, int& cy1) const {
        cx0 = Clamp((b.x0 - x0_) / cell_, nx_);
        cx1 = Clamp((b.x1 - x0_) / cell_, nx_);
        cy0 = Clamp((b.y0 - y0_) / cell_, ny_);
        cy1 = Clamp((b.y1 - y0_) / cell_, ny_);
    }

    std::vector<Box> boxes_;
    std::vector<std::vector<int>> cells_;
    std::vector<unsigned> stamp_;
    unsigned tick_ = 0;
    double x0_ = 0, y0_ = 0, cell_ = 1;
    int nx_ = 1, ny_ = 1;
};

// The used members of one level, up to the first empty slot; deleted slots
// are left out (their x1 no longer says where they were).
struct LevelMembers {
    // Runs parallel to rec: entry i of both is the same member, with numbers counted from 1.
    std::vector<int32_t> no;
    // Points into the array's own slots, so the MemberArray must outlive this list and stay
    // unchanged while it is in use.
    std::vector<const MemberRec*> rec;
};

LevelMembers UsedMembers(const MemberArray& a, int level) {
    LevelMembers out;
    if (!a.HasLevel(level)) return out;
    const MemberRec* slots = a.LevelData(level);
    for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(slots[i].x1); ++i) {
        if (!IsUsedSlot(slots[i].x1)) continue;
        out.no.push_back(i + 1);
        out.rec.push_back(&slots[i]);
    }
    return out;
}

// Callers check for the floor kind first; p2 is read this way for that kind alone.
bool IsAttic(const MemberRec& m) { return m.p2 > 0; }

std::string MessagesFor(const std::vector<int32_t>& numbers, int16_t p, int16_t q, int32_t b,
                        int16_t storey) {
    std::string s;
    for (int32_t n : numbers) s += OverlapMessage(p, q, n, b, storey);
    return s;
}

// Levels examined: the given one, or those of o's array (and of k's when the
// kinds differ).
std::vector<int> LevelsOf(int16_t level, const MemberArray& ko, const MemberArray& kk,
                          bool limitToK) {
    std::vector<int> levels;
    // A given level is passed on without asking whether the arrays have it; UsedMembers then
    // returns empty lists and the caller's loop moves on.
    if (level != 0) {
        levels.push_back(level);
        return levels;
    }
    if (!ko.Created()) return levels;
    for (int l = ko.LevelLo(); l <= ko.LevelHi(); ++l) {
        if (limitToK && !kk.HasLevel(l)) continue;
        levels.push_back(l);
    }
    return levels;
}

}  // namespace

std::string MemberOverlapCheck(int16_t /*mode*/, int16_t /*flag*/) { return std::string(); }

// Text for member a of kind p against member b of kind q. The order in the text does not depend on
// the order of the arguments: the lower kind comes first, and within one kind the lower number.
// Thus 9 against 4 and 4 against 9 read alike, which lets callers recognise a pair already
// reported.
std::string OverlapMessage(int16_t p, int16_t q, int32_t a, int32_t b, int16_t storey) {
    const std::string na = std::to_string(a), nb = std::to_string(b);
    const std::string k = std::to_string(storey);
    // With no number or kind for the first member, for example a polygon checked under index 0,
    // only the partner is named and the storey is left out.
    if (p == 0 || a == 0) return MemberKindNameOf(q) + ":No" + nb + " と 重複" + kCrLf;
    if (p == q) {
        if (a == b) return std::string();
        const int32_t lo = std::min(a, b), hi = std::max(a, b);
        return k + "階の" + MemberKindNameOf(p) + ":No" + std::to_string(lo) + " と No" +
               std::to_string(hi) + " が重複" + kCrLf;
    }
    if (q > p) {
        return k + "階の" + MemberKindNameOf(p) + ":No" + na + " と " + MemberKindNameOf(q) +
               ":No" + nb + " が重複" + kCrLf;
    }
    return k + "階の" + MemberKindNameOf(q) + ":No" + nb + " と " + MemberKindNameOf(p) + ":No" +
           na + " が重複" + kCrLf;
}

// The numbers in the list belong to kind p, and b belongs to kind q. A last line without a line
// break is read too.
std::string OverlapMessageList(const std::string& list, int16_t p, int16_t q, int32_t b,
                               int16_t storey) {
    std::vector<int32_t> numbers;
    size_t pos = 0;
    while (pos < list.size()) {
        size_t end = list.find('\n', pos);
        if (end == std::string::npos) end = list.size();
        const std::string line = list.substr(pos, end - pos);
        // Splitting at the line feed leaves the carriage return behind, so a blank CR LF line
        // arrives here as a lone "\r".
        if (!line.empty() && line != "\r") numbers.push_back(static_cast<int32_t>(Val(line)));
        pos = end + 1;
    }
    return MessagesFor(numbers, p, q, b, storey);
}

// Compares the first points only; x2 and y2 play no part. For each member of the other kind, the
// members of this kind are searched in a narrow band of x.
std::string PointOverlapCheck(int16_t level, int16_t kind, int16_t other) {
    if (other == 0) other = kind;
    const bool same = other == kind;
    MemberArray ak, ao;
    MemberArrayGet(kind, ak, 0);
    MemberArrayGet(other, ao, 0);
    std::string result;
    for (int l : LevelsOf(level, ao, ak, false)) {
        const LevelMembers mo = UsedMembers(ao, l);
        const LevelMembers mk = UsedMembers(ak, l);
        if (mo.no.empty() || mk.no.empty()) continue;
        // Points match when both differences are 0 at 3 decimals.
        std::vector<size_t> byX(mk.no.size());
        // Sorting indices rather than the members keeps numbers and records aligned in mk.
        for (size_t j = 0; j < byX.size(); ++j) byX[j] = j;
        std::sort(byX.begin(), byX.end(),
                  [&](size_t a, size_t b) { return mk.rec[a]->x1 < mk.rec[b]->x1; });
        std::vector<int32_t> list;
        for (size_t i = 0; i < mo.no.size(); ++i) {
            const MemberRec& mi = *mo.rec[i];
            // The band of 0.001 either side is wider than what rounds to 0 at 3 decimals, so it
            // only preselects. A difference of 0.0004 passes the rounding test below, while 0.0007
            // is in the band but rounds to 0.001 and fails.
            auto first = std::lower_bound(byX.begin(), byX.end(), mi.x1 - 0.001f,
                                          [&](size_t j, float x) { return mk.rec[j]->x1 < x; });
            list.clear();
            for (auto it = first; it != byX.end() && mk.rec[*it]->x1 <= mi.x1 + 0.001f; ++it) {
                const MemberRec& mj = *mk.rec[*it];
                // The same number is the member itself only within one kind.
                if (same && mk.no[*it] == mo.no[i]) continue;
                if (std::fabs(mj.y1 - mi.y1) > 0.001f) continue;
                if (RoundHalfEven(static_cast<double>(mj.x1) - mi.x1, 3) == 0 &&
                    RoundHalfEven(static_cast<double>(mj.y1) - mi.y1, 3) == 0) {
                    list.push_back(mk.no[*it]);
                }
            }
            // The sweep ran in order of x; the messages are to follow the member numbers.
            std::sort(list.begin(), list.end());
            result += MessagesFor(list, kind, other, mo.no[i], static_cast<int16_t>(l));
        }
    }
    return result;
}

// Reports members that share a length. The grid gives neighbours, the point case drops those off
// the line, and MemberOverlapTest decides with -1.
std::string LineOverlapCheck(int16_t level, int16_t kind, int16_t other) {
    const bool same = other == 0 || other == kind;
    if (other == 0) other = kind;
    MemberArray ak, ao;
    MemberArrayGet(kind, ak, 0);
    MemberArrayGet(other, ao, 0);
    const bool beams = kind == kind::kGird || kind == kind::kCgrd || kind == kind::kRcGird;
    std::string result;
    std::vector<int> cand;
    std::vector<int32_t> list;
    for (int l : LevelsOf(level, ao, ak, !same)) {
        const LevelMembers mo = UsedMembers(ao, l);
        const LevelMembers mk = UsedMembers(ak, l);
        if (mo.no.empty() || mk.no.empty()) continue;
        // Members that share a length have meeting boxes; the margin covers
        // the tolerances of the relation codes.
        auto box = [](const MemberRec& m) {
            Box b = RectBox(m);
            const float len = std::hypot(b.x1 - b.x0, b.y1 - b.y0);
            // The margin grows with the member: a box of 3 by 4 has a diagonal of 5 and is widened
            // by 0.015 on every side. The stored boxes and the query both get it.
            const float e = 0.01f + 0.001f * len;
            return Box{b.x0 - e, b.y0 - e, b.x1 + e, b.y1 + e};
        };
        std::vector<Box> boxes;
        boxes.reserve(mk.rec.size());
        for (const MemberRec* m : mk.rec) boxes.push_back(box(*m));
        BoxIndex index(std::move(boxes));
        for (size_t i = 0; i < mo.no.size(); ++i) {
            const MemberRec& mi = *mo.rec[i];
            index.Query(box(mi), cand);
            list.clear();
            for (int j : cand) {
                if (same && mk.no[j] == mo.no[i]) continue;
                // Cheap first: a start off j's line can share no length with it.
                const int16_t start = MemberPointCase(*mk.rec[j], mi.x1, mi.y1);
                if (start == 0 || start == 11 || start == 12) continue;
                if (MemberOverlapTest(*mk.rec[j], mi) == -1) list.push_back(mk.no[j]);
            }
            if (list.empty()) continue;
            if (beams) {
                // A partner that spans zones is one beam seen from two zones.
                const bool shared = std::any_of(list.begin(), list.end(), [&](int32_t n) {
                    return MaskShared(ak.At(l, n).zone);
                });
                // One such partner is enough to leave out all messages for this member, including
                // those for its other partners.
                if (shared) continue;
            }
            result += MessagesFor(list, kind, other, mo.no[i], static_cast<int16_t>(l));
        }
    }
    return result;
}

// Reports rectangles that meet. Without shrink, contact along an edge already counts; with shrink
// 1 the member of the other kind is drawn in by 0.002, so neighbours sharing an edge at x = 2 are
// 0.002 apart and do not meet.
std::string AreaOverlapCheck(int16_t level, int16_t kind, int16_t other, int16_t shrink) {
    const bool same = other == 0 || other == kind;
    if (other == 0) other = kind;
    MemberArray ak, ao;
    MemberArrayGet(kind, ak, 0);
    MemberArrayGet(other, ao, 0);
    if (level != 0 && (ak.Capacity() == 0 || ao.Capacity() == 0)) return std::string();
    std::string result;
    std::vector<int> cand;
    std::vector<int32_t> list;
    for (int l : LevelsOf(level, ao, ak, !same)) {
        const LevelMembers mo = UsedMembers(ao, l);
        const LevelMembers mk = UsedMembers(ak, l);
        if (mo.no.empty() || mk.no.empty()) continue;
        std::vector<Box> boxes;
        boxes.reserve(mk.rec.size());
        for (const MemberRec* m : mk.rec) {
            const Box b = RectBox(*m);
            // Widening by 0.01 exceeds the 0.0001 allowed by BoxesMeet, so the grid cannot drop a
            // pair that the exact test would accept.
            boxes.push_back({b.x0 - 0.01f, b.y0 - 0.01f, b.x1 + 0.01f, b.y1 + 0.01f});
        }
        BoxIndex index(std::move(boxes));
        for (size_t i = 0; i < mo.no.size(); ++i) {
            const MemberRec& mi = *mo.rec[i];
            // Attic floors lie over ordinary floors on purpose.
            if (other == kind::kEyuka && IsAttic(mi)) continue;
            Box bi = RectBox(mi);
            if (shrink == 1) bi = Shrunk(bi, 0.002f);
            index.Query(bi, cand);
            list.clear();
            for (int j : cand) {
                const MemberRec& mj = *mk.rec[j];
                if (same && mk.no[j] == mo.no[i]) continue;
                if (kind == kind::kEyuka && IsAttic(mj)) continue;
                // The rectangles share an area: a corner of one lies in the
                // other, or they cross without any corner inside.
                if (BoxesMeet(bi, RectBox(mj))) list.push_back(mk.no[j]);
            }
            if (list.empty()) continue;
            const std::string m = MessagesFor(list, kind, other, mo.no[i], static_cast<int16_t>(l));
            // Within one kind a pair is met from both sides. If 1 and 2 overlap only each other,
            // both passes produce the same text and the second is dropped. The search is for the
            // member's whole block of messages, not line by line.
            if (result.find(m) == std::string::npos) result += m;
        }
    }
    return result;
}

// Successor in the chain of kinds a polygon is checked against, beginning at kEyuka; 0 ends it.
// Level 1 stops after the two floor kinds, so balconies and roofs are not examined there.
int16_t SeismicKindNext(int16_t level, int16_t kind) {
    if (level == 1) return kind == kind::kEyuka ? kind::kEyuka3 : 0;
    switch (kind) {
        case kind::kEyuka:
            return kind::kEyuka3;
        case kind::kEyuka3:
            return kind::kEbalc;
        case kind::kEbalc:
            return kind::kEbalc3;
        case kind::kEbalc3:
            return kind::kEyane;
        case kind::kEyane:
            return kind::kEyane3;
        default:
            return 0;
    }
}

// Tells along which line of the polygon g runs: the edge number from 1, -1 or -2 for a diagonal, 0
// for none. Edges are tried first, so a negative result also means that g overlaps no edge. A g
// along the line from vertex 1 to vertex 3 gives -2.
int16_t PolygonEdgeOverlapIndex(const PolyRec& f, const MemberRec& g) {
    SegmentList edges;
    const int n = PolyEdgeSegments(f, edges, 0);
    for (int i = 0; i < n; ++i) {
        if (MemberOverlapTest(edges[i], g) == -1) return static_cast<int16_t>(i + 1);
    }
    if (n >= 4) {
        // The diagonals join vertex 0 to 2 and vertex 1 to 3.
        const int from[2] = {0, 1}, to[2] = {2, 3};
        for (int d = 0; d < 2; ++d) {
            MemberRec diag;
            diag.x1 = RoundHalfEvenF(f.x[from[d]], 4);
            diag.y1 = RoundHalfEvenF(f.y[from[d]], 4);
            diag.x2 = RoundHalfEvenF(f.x[to[d]], 4);
            diag.y2 = RoundHalfEvenF(f.y[to[d]], 4);
            if (MemberOverlapTest(diag, g) == -1) return static_cast<int16_t>(-(d + 1));
        }
    }
    return 0;
}

namespace {

// The first overlap of the polygon `rec` (kind, number index, edges e) with
// the members of kind r on the level; "" when none.
std::string PolygonOverlapWith(int16_t kind, int16_t level, int32_t index, const PolyRec& rec,
                               const SegmentList& e, int16_t r) {
    // For rectangle kinds, a vertex of the polygon inside the rectangle or an edge crossing it as
    // case 3 is a hit.
    if (r == kind::kEyuka || r == kind::kEbalc || r == kind::kEyane) {
        MemberArray a;
        if (MemberArrayGet(r, a, level) <= 0) return std::string();
        const LevelMembers m = UsedMembers(a, level);
        // An x of 0 ends the vertices, so a triangle leaves the loop after three.
        for (int v = 0; v < 4 && rec.x[v] != 0; ++v) {
            const Box pt{rec.x[v], rec.y[v], rec.x[v], rec.y[v]};
            for (size_t j = 0; j < m.no.size(); ++j) {
                const MemberRec& mj = *m.rec[j];
                if (kind == r && m.no[j] == index) continue;
                if (r == kind::kEyuka && IsAttic(mj)) continue;
                // Drawing the rectangle in by 0.002 keeps a polygon that only touches its side or
                // corner from counting as inside.
                bool hit = BoxesMeet(pt, Shrunk(RectBox(mj), 0.002f));
                for (size_t g = 0; !hit && g < e.size(); ++g) {
                    hit = MemberCrossCase(e[g], mj) == 3;
                }
                if (hit) return OverlapMessage(kind, r, index, m.no[j], level);
            }
        }
        return std::string();
    }
    if (e.size() < 3) return std::string();
    PolyArray a;
    if (PolyArrayGet(r, a, level) <= 0) return std::string();
    const PolyRec* slots = a.LevelData(level);
    for (int32_t fi = 0; fi < a.Capacity() && !IsEmptySlot(slots[fi].x[0]); ++fi) {
        const PolyRec& f = slots[fi];
        if (!IsUsedSlot(f.x[0])) continue;
        // Keeps a stored polygon from being reported against itself. Numbers start at 1, so with
        // index 0 nothing is left out.
        if (kind == r && fi + 1 == index) continue;
        if (r == kind::kEyuka3 && f.p2 > 0) continue;
        SegmentList fe;
        const int nf = PolyEdgeSegments(f, fe, fi + 1);
        for (const MemberRec& g : e) {
            for (const MemberRec& h : fe) {
                const int16_t x = MemberCrossCase(h, g);
                bool hit = x == 3 || x == 6 || x == 9;
                if (!hit && (x == 1 || x == 2 || x == 4 || x == 5 || x == 7 || x == 8)) {
                    // These cases are not enough alone; they count only when g runs along a
                    // diagonal of f. An edge joining vertices 0 and 2 of a quadrilateral is caught
                    // this way, while a side shared by both polygons gives a positive index and is
                    // passed over.
                    hit = nf >= 4 && PolygonEdgeOverlapIndex(f, g) < 0;
                }
                if (hit) return OverlapMessage(kind, r, index, fi + 1, level);
            }
        }
    }
    return std::string();
}

}  // namespace

// Returns the message of the first kind with a hit, so later kinds are not examined. The edges are
// made once and serve all kinds.
std::string PolygonOverlapCheck(int16_t kind, int16_t level, int32_t index, const PolyRec& rec) {
    SegmentList e;
    PolyEdgeSegments(rec, e, index);
    for (int16_t r = kind::kEyuka; r != 0; r = SeismicKindNext(level, r)) {
        std::string m = PolygonOverlapWith(kind, level, index, rec, e, r);
        if (!m.empty()) return m;
    }
    return std::string();
}

std::string PolygonKindOverlapCheck(int16_t level, int16_t kind) {
    // The kind must be a polygon kind, as the matching rectangle kind is found 30 below it.
    const auto rectKind = static_cast<int16_t>(kind - 30);
    std::string result;
    EachUsedPoly(kind, level, [&](int32_t n, const PolyRec& p) {
        SegmentList e;
        PolyEdgeSegments(p, e, n);
        // Rectangles come before polygons, and the first kind with a hit ends the search, so one
        // polygon adds at most one message. The loop also ends when that text is already in the
        // result, as happens when the partner reported the same pair earlier.
        for (const int16_t r : {rectKind, kind}) {
            const std::string m = PolygonOverlapWith(kind, level, n, p, e, r);
            if (m.empty()) continue;
            if (result.find(m) == std::string::npos) result += m;
            break;
        }
    });
    return result;
}

}  // namespace zel
