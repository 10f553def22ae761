// The beam model of a group of walls on beams: the beams under a wall, their
// support points, the spans that hold the walls, E·I of each span and the
// secondary beams under the beam's ends.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "loads/support_search.h"
#include "materials/vqdatabase.h"
#include "model/member_search.h"
#include "model/sort.h"
#include "model/zone_levels.h"
#include "model/zoning.h"
#include "project/vqgene.h"
#include "walls/bend_detail.h"
#include "walls/vqbendwall.h"
#include "walls/wall_format.h"
#include "walls/wall_links.h"

namespace zel {

using namespace bend;
using walltext::kCrLf;

namespace {

bool IsColumn(const SpanPointRec& p) { return p.kind == support::kColumn; }

// Copies the support list into `out` and back.
std::vector<SpanPointRec> Used(const std::vector<SpanPointRec>& list) {
    // Elsewhere a point is deleted by setting its x to 0, so a row with x of 0 or of 9999 and more
    // is dropped here. The order of the remaining points is kept.
    std::vector<SpanPointRec> v;
    for (const SpanPointRec& p : list)
        if (p.x != 0.0f && p.x < 9999.0f) v.push_back(p);
    return v;
}

// Sorting goes through the shared SupportList, so whatever that list held before is lost; a caller
// that still needs its contents must copy them first. Points blanked with x = 0 do not come back,
// which makes this the step that really removes them.
void SortPoints(std::vector<SpanPointRec>& pts, int16_t mode) {
    SupportList() = pts;
    if (SupportList().empty()) SupportListReset(1);
    SpanTableSort(mode);
    pts = Used(SupportList());
}

}  // namespace

// Finds the beams under one wall. The sign and size of the result both matter: 1 is a single beam
// or cantilever that carries the wall, 2 is a cantilever followed by its back beam, 0 is no beam,
// and a negative count means that at least one beam covers the wall only in part. Negative refs
// are cantilevers, refs above 1000 are RC beams.
int16_t VQBendWall::BendWallGirdList(int16_t storey, int16_t entry, BendBeamList& beams) {
    beams.clear();
    const MemberRec& w = walls_[static_cast<size_t>(entry)];
    bool partial = false, seen7 = false, seen8 = false, canti = false;
    MemberRec cantiRec;
    // The stored count may be negative, so its size is taken; rows start at 1.
    const int n = std::abs(girdCount_);
    for (int k = 1; k <= n && k < static_cast<int>(girds_.size()); ++k) {
        const MemberRec& e = girds_[static_cast<size_t>(k)];
        if (CInt(e.p1) != storey) continue;
        const GirdRef ref = CLng(e.p2);
        MemberRec b;
        if (!BeamRecord(storey, ref, b)) continue;
        if (ref < 0) MemberOrder(b);
        const int16_t code = MemberRelation(b, w);
        // A cantilever ends the search as soon as it matches. It leads the list when no partly
        // covering beam came before it.
        if (ref < 0) {
            if (!(code == 7 || code == 8 || std::abs(code) >= 9)) continue;
            if (std::find(beams.begin(), beams.end(), ref) == beams.end()) beams.push_back(ref);
            if (beams.size() == 1) {
                canti = true;
                cantiRec = b;
            }
            break;
        }
        // A beam with code 9 or 10 is enough alone and ends the search. Once a partly covering
        // beam is in the list, such a beam is passed over, so the order of girds_ affects the
        // result.
        if (code == 9 || code == 10) {
            if (beams.empty()) {
                beams.push_back(ref);
                break;
            }
            continue;
        }
        // Codes 7 and 8 are the partial matches. At most two beams are listed, and the search
        // stops early once both codes have been seen.
        if (code != 7 && code != 8) continue;
        if (std::find(beams.begin(), beams.end(), ref) != beams.end() || beams.size() >= 2)
            continue;
        beams.push_back(ref);
        partial = true;
        seen7 |= code == 7;
        seen8 |= code == 8;
        if (seen7 && seen8) break;
    }
    // The back beam follows the cantilever in the list and raises the count to 2, which
    // BendWallGroupNext reads as the cantilever case.
    if (canti && !partial) {
        if (const int32_t back = HikaeGirdGet(storey, cantiRec, 0); back > 0) beams.push_back(back);
    }
    const int16_t count = static_cast<int16_t>(beams.size());
    return partial ? static_cast<int16_t>(-count) : count;
}

// Leaves the support points of one beam in the shared SupportList, sorted, and returns their
// count. The next call overwrites them, so callers copy the list through Used.
int32_t VQBendWall::BendGirdSupport(GirdRef ref, int16_t storey) {
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const bool woodFloor2 = Mixed() && gene && gene->Mix2Flor() == 1;
    if (ref < 0) {
        SupportListReset(1);
        CantiSupportPoint(-ref, storey);
    } else if (ref > 1000) {
        int32_t r = ref;
        SupportPointsCollect(kind::kRcGird, r, storey);
    } else if (storey == 2 && woodFloor2 && RcHariAlongGird(ref) > 0) {
        // When a wooden floor beam of storey 2 has an RC beam along it, the supports are those of
        // the RC beam; adding 1000 turns its number into an RC ref.
        int32_t r = 1000 + RcHariAlongGird(ref);
        SupportPointsCollect(kind::kRcGird, r, storey);
    } else {
        int32_t r = ref;
        SupportPointsCollect(kind::kGird, r, storey);
    }
    std::vector<SpanPointRec>& list = SupportList();
    const int16_t below = static_cast<int16_t>(storey - 1);
    // Indices are kept rather than copies because the blanking below must reach the shared list
    // itself.
    std::vector<size_t> used;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].x != 0.0f && list[i].x < 9999.0f) used.push_back(i);
    // The first and last points stay whatever their columns do; inner columns with a drop in the
    // storey below do not count as supports. For storey 3 the column at the same place in storey 1
    // is tested too.
    for (size_t k = 1; k + 1 < used.size(); ++k) {
        SpanPointRec& p = list[used[k]];
        if (!IsColumn(p)) continue;
        bool drop = ColumnDrop(below, p.no) != 0;
        if (!drop && storey == 3) {
            const int32_t c = ColmAtPoint(p.x, p.y, 1);
            drop = c > 0 && ColumnDrop(1, c) != 0;
        }
        if (drop) p.x = p.y = 0;
    }
    SpanTableSort(0);
    return SupportCount();
}

// Merges the supports of the listed beams into one sorted row of points and gives its size, or 0
// if nothing is left. The same points also end up in SupportList.
int32_t VQBendWall::BendSupportSet(int16_t storey, const BendBeamList& beams,
                                   std::vector<SpanPointRec>& points, int32_t& leftCanti,
                                   int32_t& rightCanti) {
    points.clear();
    leftCanti = rightCanti = 0;
    for (GirdRef ref : beams) {
        BendGirdSupport(ref, storey);
        for (const SpanPointRec& p : Used(SupportList())) {
            points.push_back(p);
            // The first cantilever number found goes to leftCanti and a later one to rightCanti,
            // so left and right follow the order of collection, not a comparison of coordinates.
            if (p.kind == support::kCantilever) (leftCanti == 0 ? leftCanti : rightCanti) = p.no;
        }
        // The cantilever's own start point is added with kind -3 and number 0, so it cannot be
        // taken for a column or a beam end later on.
        if (ref < 0) {
            MemberRec c;
            if (BeamRecord(storey, ref, c)) points.push_back({c.x1, c.y1, -3, 0});
        }
    }
    if (points.empty()) return 0;
    // Two beams that meet on one column both report it. The later copy is blanked, and the sort
    // that follows takes it out.
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (points[j].x != 0 && points[j].kind == points[i].kind &&
                points[j].no == points[i].no)
                points[j].x = points[j].y = 0;
    SortPoints(points, 0);
    const int16_t below = static_cast<int16_t>(storey - 1);
    const int16_t first = gModel.FirstWoodStorey;
    // The test is stricter than in BendGirdSupport: an inner column also goes when no column
    // stands at its place in the first wooden storey.
    for (size_t k = 1; k + 1 < points.size(); ++k) {
        SpanPointRec& p = points[k];
        if (!IsColumn(p)) continue;
        const int32_t c = ColmAtPoint(p.x, p.y, first);
        if (ColumnDrop(below, p.no) != 0 || c == 0 || ColumnDrop(first, c) != 0) p.x = p.y = 0;
    }
    SortPoints(points, 0);
    if (points.empty()) return 0;
    // End points cannot be removed without losing the span. An end column with a drop further down
    // is instead turned into the beam that passes through the point, so that SubGirdCalc can treat
    // it as a secondary beam. If no beam is found there, the point stays a column.
    for (SpanPointRec* p : {&points.front(), &points.back()}) {
        if (!IsColumn(*p)) continue;
        bool lowered;
        if (storey == 3) {
            const int32_t c2 = ColmAtPoint(p->x, p->y, 2);
            lowered = c2 > 0 && ColumnDrop(2, c2) != 0;
            if (!lowered) {
                const int32_t c = ColmAtPoint(p->x, p->y, first);
                lowered = c > 0 && ColumnDrop(first, c) != 0;
            }
        } else {
            const int32_t c = ColmAtPoint(p->x, p->y, first);
            lowered = c > 0 && ColumnDrop(first, c) != 0;
        }
        if (!lowered) continue;
        const GirdRef g = GirdThroughPoint(p->x, p->y, storey, 0, 0, false, 0);
        if (g > 1000) {
            // The 1000 offset is taken off here because the kind now tells an RC beam apart;
            // SubGirdCalc adds it again.
            p->kind = support::kRcBeam;
            p->no = static_cast<int16_t>(g - 1000);
        } else if (g > 0) {
            p->kind = support::kBeam;
            p->no = static_cast<int16_t>(g);
        } else if (g < 0) {
            p->kind = support::kCantilever;
            p->no = static_cast<int16_t>(-g);
        }
    }
    SortPoints(points, 0);
    SupportList() = points;
    if (SupportList().empty()) SupportListReset(1);
    return static_cast<int32_t>(points.size());
}

// Cuts the points down to the spans that hold the wall group and may shorten the group as well,
// both in place. The result is the number of points to use. It can be 0 while points still has
// entries, so callers must go by the result and not by the vector's size.
int32_t VQBendWall::BendSupportTrim(std::vector<int16_t>& group,
                                    std::vector<SpanPointRec>& points) {
    if (group.empty() || points.empty()) return 0;
    const MemberRec& w1 = walls_[static_cast<size_t>(group.front())];
    const int16_t s = CInt(w1.p1);
    const DirectionCode dir = Direction(w1);
    if (dir > 3) SortPoints(points, 1);
    // The points vector is captured by reference, so distances are measured from whatever point is
    // first at the time of the call. After the cut below they start from the new first point, and
    // values from before and after must not be mixed.
    auto from0 = [&](float x, float y) { return Dist(points[0].x, points[0].y, x, y); };
    bool toSix = false;
    // Distances are compared after rounding to three decimals, so small coordinate differences do
    // not count. If the wall starts on the first point and there are just two points, there is
    // nothing to cut.
    if (RoundHalfEven(from0(w1.x1, w1.y1), 3) == 0) {
        if (points.size() == 1) return 1;
        if (points.size() == 2) toSix = true;
    }
    if (!toSix) {
        const MemberRec& wn = walls_[static_cast<size_t>(group.back())];
        const double start = from0(w1.x1, w1.y1), end = from0(wn.x2, wn.y2);
        size_t lo = 0, hi = points.size() - 1;
        // lo becomes the last point not beyond the start of the group and hi the first point not
        // before its end. With points at 0, 2, 4 and 6 and walls from 2.5 to 3.5, lo is 1 and hi
        // is 2, leaving the span from 2 to 4. If the group runs past the last point, hi stays on
        // that point.
        for (size_t k = 0; k < points.size(); ++k)
            if (RoundHalfEven(from0(points[k].x, points[k].y) - start, 3) <= 0) lo = k;
        for (size_t k = points.size(); k-- > 0;)
            if (RoundHalfEven(from0(points[k].x, points[k].y) - end, 3) >= 0) hi = k;
        if (hi < lo) hi = lo;
        points = std::vector<SpanPointRec>(points.begin() + static_cast<long>(lo),
                                           points.begin() + static_cast<long>(hi) + 1);
        SortPoints(points, dir <= 3 ? 0 : 1);
        if (points.size() > 2 && group.size() > 1) {
            const double last = from0(points.back().x, points.back().y);
            bool removed = false;
            // Walls that end beyond the last point leave the group from the back; the first wall
            // always stays.
            while (group.size() > 1) {
                const MemberRec& w = walls_[static_cast<size_t>(group.back())];
                if (RoundHalfEven(from0(w.x2, w.y2) - last, 3) <= 0) break;
                group.pop_back();
                removed = true;
            }
            if (removed && points.size() > 2) points.pop_back();
            return static_cast<int32_t>(points.size());
        }
    }
    // A single span in storey 3 needs a column in storey 1 under each end that is a column. In a
    // mixed structure this is tested only if one of the settings asks for it and storey 1 has RC
    // columns.
    if (points.size() == 2 && s == 3) {
        const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
        if (Mixed()) {
            const bool asked =
                owner_ && (owner_->Mix1FOut() != 0 || owner_->CalcCondition_V(4) != 0 ||
                           (gene && gene->Mix2Flor() == 1));
            if (!asked || UsedCount(kind::kRcColm, 1) == 0) return 2;
        }
        bool bad = false;
        for (SpanPointRec& p : points)
            if (IsColumn(p) && ColmAtPoint(p.x, p.y, 1) == 0) {
                // Kind 0 marks the end that failed, and both points stay in the vector although
                // the result is 0.
                p.kind = 0;
                bad = true;
            }
        if (bad) return 0;
    }
    return static_cast<int32_t>(points.size());
}

// Picks the next unhandled wall and gathers the walls after it that share its beam and span. It
// does not mark them as handled: unless the caller fills p1 or p2 in factors_, the next call
// returns the same leader. A result of 0 means no wall is left. Kind 1 is a cantilever with a back
// beam, -1 a wall without one beam that carries it within a span, 0 the plain case.
int16_t VQBendWall::BendWallGroupNext(std::vector<int16_t>& group, BendBeamList& beams,
                                      int16_t& kind) {
    group.clear();
    beams.clear();
    kind = 0;
    int16_t leader = 0;
    for (int16_t i = 1; i <= wallCount_; ++i)
        if (factors_[static_cast<size_t>(i)].p1 == 0 && factors_[static_cast<size_t>(i)].p2 == 0) {
            leader = i;
            break;
        }
    if (leader == 0) return 0;
    group.push_back(leader);
    const MemberRec& lw = walls_[static_cast<size_t>(leader)];
    const int16_t s = CInt(lw.p1);
    const int16_t r = BendWallGirdList(s, leader, beams);
    // A positive 2 can only be a cantilever with its back beam, since two partly covering beams
    // give -2. Such a wall forms a group of its own.
    if (r == 2) {
        kind = 1;
        return 1;
    }
    if (r < 1) {
        kind = -1;
        return 1;
    }
    BendGirdSupport(beams.front(), s);
    std::vector<SpanPointRec> pts = Used(SupportList());
    if (pts.size() > 2) {
        const SpanPointRec p0 = pts.front();
        auto t = [&](float x, float y) { return Dist(p0.x, p0.y, x, y); };
        size_t firstKept = 0;
        // Walks the spans to find the one where the leader starts. With supports at 0, 2 and 4, a
        // wall from 2.5 to 3.5 moves firstKept to 1, and the points at 2 and 4 remain. A wall from
        // 1.5 to 2.5 starts in the first span but ends beyond 2, so it crosses a support and kind
        // becomes -1.
        for (size_t k = 0; k + 1 < pts.size(); ++k) {
            const double endT = t(pts[k + 1].x, pts[k + 1].y);
            if (RoundHalfEven(t(lw.x1, lw.y1) - endT, 3) >= 0) {
                firstKept = k + 1;
                continue;
            }
            if (RoundHalfEven(t(lw.x2, lw.y2) - endT, 3) > 0) kind = -1;
            break;
        }
        pts.erase(pts.begin(), pts.begin() + static_cast<long>(firstKept));
        SortPoints(pts, 0);
    }
    MemberRec b;
    BeamRecord(s, beams.front(), b);
    // The first unhandled wall that is on another storey or off the beam ends the scan, so the
    // walls of a group must lie together in walls_; handled walls in between are skipped.
    for (int16_t i = static_cast<int16_t>(leader + 1); i <= wallCount_; ++i) {
        const MemberRec& f = factors_[static_cast<size_t>(i)];
        if (f.p1 != 0 || f.p2 != 0) continue;
        const MemberRec& w = walls_[static_cast<size_t>(i)];
        if (CInt(w.p1) != s || std::abs(MemberRelation(b, w)) < 8) break;
        // With more than two points left, both wall ends must lie within the first remaining span.
        // Squared distances are enough for the comparison. With two points the beam test above is
        // the only limit.
        if (pts.size() > 2) {
            auto sq = [&](float x, float y) {
                const double dx = x - pts[0].x, dy = y - pts[0].y;
                return dx * dx + dy * dy;
            };
            const double span = sq(pts[1].x, pts[1].y);
            if (sq(w.x1, w.y1) > span || sq(w.x2, w.y2) > span) break;
        }
        group.push_back(i);
    }
    return static_cast<int16_t>(group.size());
}

// Looks for the beam that continues a cantilever inward and returns its number, or 0. A direction
// of 0 means the cantilever's own is used; the first match wins.
int32_t VQBendWall::HikaeGirdGet(int16_t storey, const MemberRec& canti, int16_t direction) {
    // These are the records whose p2 GirdEIGet takes directly as stiffness; no back beam is looked
    // up for them.
    if (Mixed() && storey <= 2 && canti.p1 >= 50) return 0;
    const int16_t d = direction != 0 ? direction : Direction(canti);
    int32_t found = 0;
    EachUsedMemberWhile(kind::kGird, storey, [&](int32_t i, const MemberRec& b) {
        const int16_t bd = Direction(b);
        // Beams running the same way must touch end to start. Codes that differ by 4, such as 1
        // and 5, are opposite directions, so there the two starts or the two ends must coincide.
        if ((bd == d && (SamePoint4(canti.x1, canti.y1, b.x2, b.y2) ||
                         SamePoint4(canti.x2, canti.y2, b.x1, b.y1))) ||
            (std::abs(bd - d) == 4 && (SamePoint4(canti.x1, canti.y1, b.x1, b.y1) ||
                                       SamePoint4(canti.x2, canti.y2, b.x2, b.y2)))) {
            found = i;
            return false;
        }
        return true;
    });
    return found;
}

// Returns the distance between the first two support points of the back beam, or 0 without a beam
// or a full span. It overwrites SupportList.
float VQBendWall::HikaeSpanGet(const MemberRec&, GirdRef back, int16_t storey) {
    if (back == 0) return 0;
    SupportListReset(1);
    if (back > 1000)
        MixGirdSupportPoints(back, 0);
    else
        GirdSupportPoints(back, storey, 0);
    const std::vector<SpanPointRec> pts = Used(SupportList());
    if (pts.size() < 2) return 0;
    return static_cast<float>(Dist(pts[0].x, pts[0].y, pts[1].x, pts[1].y));
}

double VQBendWall::GirdEIGet(int16_t storey, GirdRef ref, float x1, float y1, float x2, float y2,
                             std::string& text) {
    text.clear();
    MemberRec g;
    if (!BeamRecord(storey, ref, g)) return 0;
    if (ref > 1000) {
        text = "混構造梁　ﾔﾝｸﾞ係数*断面2次ﾓｰﾒﾝﾄ = " + FormatNumber(g.p2, "0") + " *10^6 kN/cm^2";
        return static_cast<double>(g.p2) * 1e9;
    }
    if (ref < 0 && Mixed() && storey <= 2 && g.p1 >= 50) {
        text = "混構造梁　ﾔﾝｸﾞ係数*断面2次ﾓｰﾒﾝﾄ = " + ShortestText(g.p2) + " kN/cm^2";
        return static_cast<double>(g.p2) * 1e9;
    }
    if (ref < 0 || (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0)) {
        x1 = g.x1;
        y1 = g.y1;
        x2 = g.x2;
        y2 = g.y2;
    }
    // The division by 10 brings the section to the cm used by E. A 120 x 240 section gives 12 x
    // 24^3 / 12 = 13824; with k = 0.8 this is 11059.2, rounded to 11059 before it is multiplied by
    // E.
    const double b = g.p2 / 10.0, d = g.p3 / 10.0;
    const double i0 = RoundHalfEven(b * d * d * d / 12.0, 4);
    // Without links_ no reduction applies and k stays 1.
    float k = 1;
    std::string zText;
    if (links_) links_->GirdZIReduction(storey, x1, y1, x2, y2, g.p3, ref, k, zText);
    const int16_t species = CInt(g.p1);
    VQdatabase* db = MaterialDatabase();
    const double e = db ? db->Wood().Young(species) : 0;
    const std::string name = db ? db->Wood().WoodName(species) : "";
    const double ik = RoundHalfEven(i0 * k, 0);
    text = name + "　BxD = " + ShortestText(g.p2) + "x" + ShortestText(g.p3) +
           "　有効 I' = " + FormatNumber(k, "0.00") + " x " + ShortestTextD(i0) + " = " +
           FormatNumber(i0 * k, "0") + "　ﾔﾝｸﾞ係数 = " + ShortestText(static_cast<float>(e)) +
           " kN/cm^2";
    return 1000.0 * e * ik;
}

double VQBendWall::GirdSpanEIGet(int16_t storey, const BendBeamList& beams,
                                 const std::vector<SpanPointRec>& points, std::string& text,
                                 double& ei2) {
    text.clear();
    ei2 = 0;
    if (beams.empty()) return 0;
    const GirdRef b = beams.front();
    double cantiEi = 0;
    std::string cantiText;
    if (b < 0) cantiEi = GirdEIGet(storey, b, 0, 0, 0, 0, cantiText);
    double spanEi;
    if (points.size() >= 2)
        spanEi = GirdEIGet(storey, b, points[0].x, points[0].y, points[1].x, points[1].y, text);
    else
        spanEi = GirdEIGet(storey, b, 0, 0, 0, 0, text);
    if (points.size() >= 3) {
        std::string t2;
        ei2 = GirdEIGet(storey, b, points[1].x, points[1].y, points[2].x, points[2].y, t2);
        // The second span is described only where its text differs from the first.
        if (t2 != text) text = text + kCrLf + "第2ｽﾊﾟﾝ " + kCrLf + t2;
    } else {
        // A cantilever has one stiffness over its whole length, so it also serves as the second
        // value.
        ei2 = b < 0 ? spanEi : 0;
    }
    if (b < 0) {
        text = cantiText;
        return cantiEi;
    }
    return spanEi;
}

// Treats the beam under an end point as a secondary beam: returns its span and sets pos, the
// distance of the end point from the start of that span, and ei. An end on a column has no
// secondary beam and gives 0, as does a missing record.
float VQBendWall::SubGirdCalc(int16_t storey, float drawX, float drawY, const SpanPointRec& end,
                              float& pos, double& ei, std::string& text, const std::string& caption,
                              int16_t printFlag) {
    pos = 0;
    ei = 0;
    text.clear();
    float span = 0;
    float backSpan = 0;
    if (end.kind == support::kCantilever) {
        MemberRec c;
        if (!BeamRecord(storey, -end.no, c)) return 0;
        span = MemberLength(c);
        pos = RoundHalfEvenF(static_cast<float>(Dist(c.x1, c.y1, end.x, end.y)), 3);
        ei = GirdEIGet(storey, -end.no, 0, 0, 0, 0, text);
        backSpan = HikaeSpanGet(c, HikaeGirdGet(storey, c, 0), storey);
    } else if (end.kind == support::kBeam || end.kind == support::kRcBeam) {
        GirdRef ref = end.kind == support::kRcBeam ? 1000 + end.no : end.no;
        const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
        if (ref < 1000 && storey == 2 && Mixed() && gene && gene->Mix2Flor() == 1)
            if (const int32_t twin = RcHariAlongGird(ref); twin > 0) ref = 1000 + twin;
        MemberRec b;
        if (!BeamRecord(storey, ref, b)) return 0;
        BendGirdSupport(ref, storey);
        std::vector<SpanPointRec> pts = Used(SupportList());
        if (ref < 1000) {
            // The value 10 stands for no level to compare with and switches off the drop test
            // below.
            const float m =
                ZoneShared(b.zone) ? ZoneLevelMax(b.zone, static_cast<int16_t>(storey - 1)) : 10.0f;
            // Inner points need a column in storey 1 at the same place. Where a zone level
            // applies, an inner column must also have exactly that drop, to three decimals, or its
            // two spans are joined into one.
            for (size_t k = 1; k + 1 < pts.size(); ++k) {
                SpanPointRec& p = pts[k];
                const int32_t c = ColmAtPoint(p.x, p.y, 1);
                bool drop = c == 0;
                if (!drop && m < 10 && IsColumn(p))
                    drop = RoundHalfEven(static_cast<double>(ColumnDrop(1, c)) - m, 3) != 0;
                if (drop) p.x = p.y = 0;
            }
            SortPoints(pts, 0);
        }
        if (pts.size() < 2) return 0;
        const double at = Dist(pts[0].x, pts[0].y, end.x, end.y);
        double acc = 0;
        for (size_t k = 0; k + 1 < pts.size(); ++k) {
            const double l = Dist(pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y);
            // Finds the span that contains the end point. With supports at 0, 3 and 6 and the
            // point at 3.5, the first span ends too early and the second gives span 3 and pos 0.5.
            // A point exactly on an inner support belongs to the span after it, and the last span
            // takes whatever lies beyond.
            if (acc + l > at || k + 2 == pts.size()) {
                span = static_cast<float>(l);
                pos = RoundHalfEvenF(static_cast<float>(Dist(pts[k].x, pts[k].y, end.x, end.y)), 3);
                ei = GirdEIGet(storey, ref, pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y, text);
                break;
            }
            acc += l;
        }
    } else {
        return 0;
    }
    // Drawing does not affect the results. The back span is passed on for a cantilever and is 0
    // for other beams.
    if (printFlag != 0)
        DrawSubBeam(drawX, drawY, span, pos, caption,
                    end.kind == support::kCantilever ? backSpan : 0);
    return span;
}

}  // namespace zel
