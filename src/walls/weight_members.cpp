// What the members of a storey contribute to its seismic weight within one
// interval of a direction: area members with their unit weights and snow,
// elevators, handrails and gables, line and point loads, the wall bands and
// the members of a concrete first storey.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "common/apptype.h"
#include "common/numrules.h"
#include "loads/derived_values.h"
#include "loads/heights.h"
#include "materials/vqdatabase.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/gene_lists.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/vqejuryo.h"
#include "walls/wall_format.h"
#include "walls/weight_near.h"
#include "walls/weight_rows.h"

namespace zel {

namespace {

using namespace walltext;

// Drives the weight of one storey and interval from OneFlorWeightCalc, which walks the member
// kinds, settles the unit weight of roofs, floors and balconies through AreaUnit and hands each
// member to the calculator for its shape. The calculators cut areas and crossing lines to the span
// between WeightLow and WeightHigh, while points and lines parallel to the grid lines go by
// WeightPointIn. What is left is rounded to a whole weight, passed with its centroid to Add for
// the shared sums and, if outFlag is not 0, written as a row. The rows gather in a local text that
// reaches the caller only when the whole pass ends without an exception.
int32_t Whole(double v) { return static_cast<int32_t>(RoundHalfEven(v)); }

// Area-member families.
enum Family : int16_t { kRoofs = 1, kFloors = 2, kBalconies = 3 };

// The label ends in an open bracket: the caller appends the member's number and the closing one.
const char* FamilyLabel(int16_t family) {
    switch (family) {
        case kRoofs:
            return "ﾔﾈ(";
        case kFloors:
            return "ﾕｶ(";
        default:
            return "ﾊﾞﾙｺﾆｰ(";
    }
}

}  // namespace

// ---- intervals ---------------------------------------------------------------------

namespace {
// Index of the coordinate measured along the interval: y (1) for direction 2, otherwise x (0).
int16_t Across(const WeightInterval& iv) { return iv.d == 2 ? 1 : 0; }
}  // namespace

// A lower bound of 0 means "no bound" only while hi is not 0; with both at 0 the interval is the
// line at 0 itself and keeps its real position.
double WeightLow(const WeightInterval& iv) {
    return iv.lo == 0 && iv.hi != 0 ? -kOpenEnd : FromAxisZero(Across(iv), iv.lo);
}

// An upper bound of 999 or more stands for "no bound", so no real line may lie that far out.
double WeightHigh(const WeightInterval& iv) {
    return iv.hi >= 999 ? kOpenEnd : FromAxisZero(Across(iv), iv.hi);
}

// Differences are rounded to 3 decimals before the comparison, so a point less than half a
// millimetre off a line counts as on it. With lines at 0, 4 and 8 m from axis 0, a point at 4 is
// in the line interval 4..4 and not in a middle region 4..8, whose two ends are exclusive.
bool WeightPointIn(const WeightInterval& iv, double u) {
    if (iv.d == 0) return true;
    const double below = R3(u - FromAxisZero(Across(iv), iv.lo)),
                 above = R3(FromAxisZero(Across(iv), iv.hi) - u);
    // An interval with equal bounds is a grid line and takes just the points on it.
    if (iv.lo == iv.hi) return below == 0;
    const bool first = iv.lo == 0, last = iv.hi >= 999;
    // The first region keeps its line, the last its own unless the first
    // region has it already (a storey with one line).
    const bool lowOk = first || (last && !iv.lowerOpen ? below >= 0 : below > 0);
    // The mirror of the lower test: the first region includes its upper line, a middle region
    // leaves it to the line's own interval, and the last region has no upper limit.
    const bool highOk = last || (first ? above >= 0 : above > 0);
    return lowOk && highOk;
}

// ---- unit weights ------------------------------------------------------------------

int32_t VQEjuryo::AreaUnit(int16_t family, float finish, bool& counts) const {
    // counts tells a member without a finish, which the caller skips, from one whose unit is 0,
    // which still goes on and may take snow. Without a gene the result is 0 with counts left true.
    counts = true;
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    if (!gene) return 0;
    const bool listed = Listed();
    int16_t n = CInt(finish);
    if (family != kBalconies && listed)
        n = FinishDamyIndex(family == kRoofs ? kind::kEyane : kind::kEyuka, n, gene);
    // In this mode the first list entry serves for all members: a balcony gets it even without a
    // finish number, a roof or floor only if its number is not 0.
    if (!listed && weightUnitType_ == 1) {
        if (family == kBalconies || n != 0) n = 1;
    }
    // Balconies are exempt from this test, so one with number 0 stays in and returns 0 here when
    // units are given directly.
    if (family != kBalconies && n <= 0) {
        counts = false;
        return 0;
    }
    int32_t list = 0, live = 0;
    bool inList = false;
    switch (family) {
        case kRoofs:
            inList = n >= 1 && n <= gene->FinishRoof().Count();
            if (inList)
                list = gene->FinishRoof().JisinLoad(n), live = gene->FinishRoof().LiveLoad(n);
            break;
        case kFloors:
            inList = n >= 1 && n <= gene->FinishFlor().Count();
            if (inList)
                list = gene->FinishFlor().JisinLoad(n), live = gene->FinishFlor().LiveLoad(n);
            break;
        default:
            inList = n >= 1 && n <= gene->FinishBalc().Count();
            if (inList)
                list = gene->FinishBalc().JisinLoad(n), live = gene->FinishBalc().LiveLoad(n);
            break;
    }
    // The list's own load is joined by the seismic live load, looked up through the entry's
    // live-load number; a number of 0 or less, or no database, adds nothing.
    if ((weightUnitType_ == 1 || listed) && inList) {
        VQdatabase* db = MaterialDatabase();
        return list + (db && live > 0 ? db->LL().LLJisin(static_cast<int16_t>(live)) : 0);
    }
    // Outside the list the finish number is itself the unit weight: a finish of 60 gives 60.
    return n;
}

// ---- area members ------------------------------------------------------------------

void VQEjuryo::RectWeightCalc(int16_t k, int16_t kindCode, int32_t n, const MemberRec& r,
                              int32_t unit, std::string& rows, int16_t outFlag, WeightSums& sums,
                              const WeightInterval& iv) {
    // Positions from axis 0: the centre is a moment arm.
    double x1 = FromAxisZero(0, r.x1), y1 = FromAxisZero(1, r.y1);
    double x2 = FromAxisZero(0, r.x2), y2 = FromAxisZero(1, r.y2);
    // A zero in either second coordinate marks a member given by its first point alone. Its unit
    // is then the entire weight, not a weight per area.
    const bool point = r.x2 * r.y2 == 0;
    int32_t W = 0;
    double x = 0, y = 0, dx = 0, dy = 0;
    if (point) {
        // A member given as a point weighs where it stands, like a point load.
        if (!WeightPointIn(iv, iv.d == 2 ? y1 : x1)) return;
        W = unit;
        x = x1;
        y = y1;
    } else {
        // The corners may be given in either order; the clipping and the sizes below need the
        // lower one first.
        if (x1 > x2) std::swap(x1, x2);
        if (y1 > y2) std::swap(y1, y2);
        if (iv.d != 0) {
            if (iv.lo == iv.hi) return;  // an area lies on no line
            // References, so that clipping u1 and u2 changes the rectangle's own x or y pair. A
            // rectangle from x = 1 to 5 in the interval 2..4 becomes 2 to 4, with its centre at 3.
            double& u1 = iv.d == 1 ? x1 : y1;
            double& u2 = iv.d == 1 ? x2 : y2;
            const double low = WeightLow(iv), high = WeightHigh(iv);
            if (u1 >= high || u2 <= low) return;
            u1 = std::max(u1, low);
            u2 = std::min(u2, high);
        }
        dx = x2 - x1;
        dy = y2 - y1;
        // Each clipped part is rounded for itself, so the parts can differ slightly from the
        // undirected weight: two parts of 2.5 round to even as 2 and 2, the whole of 5 stays 5.
        W = Whole(unit * dx * dy);
        x = (x1 + x2) / 2;
        y = (y1 + y2) / 2;
    }
    if (W == 0 || dx < 0 || dy < 0) return;
    Add(iv.d, k, sums, W, x, y);
    if (outFlag == 0) return;
    std::string label;
    if (kindCode == kind::kEv)
        label = "EV(" + std::to_string(n) + ")";
    else
        label = FamilyLabel(kindCode == kind::kEyane   ? kRoofs
                            : kindCode == kind::kEyuka ? kFloors
                                                       : kBalconies) +
                std::to_string(n) + ")";
    rows +=
        WeightRow(iv.d, label, F0(unit), dx != 0 ? F3(dx) : "", dy != 0 ? F3(dy) : "", "", W, x, y);
}

void VQEjuryo::PolyWeightCalc(int16_t k, int16_t kindCode, int32_t n, const PolyRec& p,
                              int32_t unit, std::string& rows, int16_t outFlag, WeightSums& sums,
                              const WeightInterval& iv) {
    double area = 0, x = 0, y = 0;
    // Undirected, the stored area and centroid will do; only a cut polygon needs them worked out
    // anew.
    if (iv.d == 0) {
        area = std::fabs(p.area);
        x = FromAxisZero(0, p.gx);
        y = FromAxisZero(1, p.gy);
    } else {
        if (iv.lo == iv.hi) return;
        PolyRec part = p;
        // The cuts use iv.lo and iv.hi as they are, since the vertices are still in plan
        // coordinates; the change to axis 0 comes with the centroid. The side codes swap between
        // the directions because higher x lies right of a segment running up y, but higher y lies
        // left of one running along x.
        const bool alongX = iv.d == 1;
        if (iv.lo > 0)
            part = PolyMemberCut(
                part, alongX ? SegmentRec{iv.lo, 0, iv.lo, 100} : SegmentRec{0, iv.lo, 100, iv.lo},
                alongX ? 2 : 1);
        if (iv.hi < 999)
            part = PolyMemberCut(
                part, alongX ? SegmentRec{iv.hi, 0, iv.hi, 100} : SegmentRec{0, iv.hi, 100, iv.hi},
                alongX ? 1 : 2);
        // The sign of the area depends on the turning sense of the vertices, so only its size is
        // used; x and y are filled by the same call.
        area = std::fabs(PolyMemberCentroidFromAxisZero(part, x, y));
    }
    const int32_t W = Whole(unit * area);
    if (W == 0) return;
    Add(iv.d, k, sums, W, x, y);
    if (outFlag == 0) return;
    const int16_t family = kindCode == kind::kEyane3   ? kRoofs
                           : kindCode == kind::kEyuka3 ? kFloors
                                                       : kBalconies;
    rows += WeightRow(iv.d, FamilyLabel(family) + std::to_string(n) + ")*", F0(unit), F3(area), "",
                      "", W, x, y);
}

// ---- line and point loads ----------------------------------------------------------

void VQEjuryo::LineLoadWeightCalc(int16_t k, int32_t n, const MemberRec& r, std::string& rows,
                                  int16_t outFlag, WeightSums& sums, const WeightInterval& iv) {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    if (!gene) return;
    // The number picks a row of the line-load list in either unit mode, unlike a point load, whose
    // number can be the weight itself. The end values p2 and p3 then scale the listed load.
    int32_t row = CInt(r.p1);
    if (!Listed() && weightUnitType_ == 1) row = 1;
    const int32_t unit = LoadListJisinLoad(gene->Load_W(), row);
    // The ends from axis 0: the centre below is a moment arm.
    double x1 = FromAxisZero(0, r.x1), y1 = FromAxisZero(1, r.y1), x2 = FromAxisZero(0, r.x2),
           y2 = FromAxisZero(1, r.y2), f1 = r.p2, f2 = r.p3;
    if (iv.d != 0) {
        // Along u the load runs from start to end.
        const bool alongX = iv.d == 1;
        // Position and load factor must change places together, or the heavier end would move to
        // the wrong side.
        if ((alongX ? x2 < x1 : y2 < y1)) {
            std::swap(x1, x2);
            std::swap(y1, y2);
            std::swap(f1, f2);
        }
        const double u1 = alongX ? x1 : y1, u2 = alongX ? x2 : y2;
        if (R3(u2 - u1) == 0) {
            // Along the lines: the whole load where its line falls.
            if (!WeightPointIn(iv, u1)) return;
        } else {
            // Across the lines: the part inside the interval, in the outer
            // regions as in a section, so that every part counts once.
            if (iv.lo == iv.hi) return;
            const double low = WeightLow(iv), high = WeightHigh(iv);
            // A load that merely touches the interval passes this test and is dropped by the
            // length test on the clipped ends below.
            if (R3(low - u2) > 0 || R3(high - u1) < 0) return;
            const double a = std::max(u1, low), b = std::min(u2, high);
            if (!(R3(b - a) > 0)) return;
            // ta and tb are the fractions of the load's length where the interval begins and ends.
            // A load from 0 to 4 with factors 1 and 2, cut to 1..3, has ta = 0.25 and tb = 0.75,
            // thus factors 1.25 and 1.75.
            const double ta = (a - u1) / (u2 - u1), tb = (b - u1) / (u2 - u1);
            const double sx = x1 + (x2 - x1) * ta, sy = y1 + (y2 - y1) * ta;
            const double ex = x1 + (x2 - x1) * tb, ey = y1 + (y2 - y1) * tb;
            const double g1 = f1 + (f2 - f1) * ta, g2 = f1 + (f2 - f1) * tb;
            x1 = sx, y1 = sy, x2 = ex, y2 = ey, f1 = g1, f2 = g2;
        }
    }
    const double len = R3(std::hypot(x2 - x1, y2 - y1));
    if (len == 0) return;
    const double w1 = unit * R3(f1), w2 = unit * R3(f2);
    // Guards the division by w1 + w2 in the centroid below.
    if (w1 + w2 == 0) return;
    const int32_t W = Whole((w1 + w2) * len / 2);
    // Centroid of a trapezoid as a fraction from the start. Ends of 100 and 200 over 3 m weigh 450
    // and balance at 500 / 900 = 0.556 of the length, nearer the heavier end.
    const double t = (w1 + 2 * w2) / (3 * (w1 + w2));
    const double x = x1 + (x2 - x1) * t;
    const double y = y1 + (y2 - y1) * t;
    if (W == 0) return;
    Add(iv.d, k, sums, W, x, y);
    if (outFlag == 0) return;
    rows += WeightRow(iv.d, "分布(" + std::to_string(n) + ")", F0(unit), F3(len), F0(w1), F0(w2), W,
                      x, y);
}

void VQEjuryo::PointWeightCalc(int16_t k, int32_t n, const MemberRec& r, std::string& rows,
                               int16_t outFlag, WeightSums& sums, const WeightInterval& iv) {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const double x = FromAxisZero(0, r.x1), y = FromAxisZero(1, r.y1);
    if (!WeightPointIn(iv, iv.d == 2 ? y : x)) return;
    int32_t row = CInt(r.p1);
    const bool listed = Listed();
    if (!listed && weightUnitType_ == 1) row = 1;
    // With the list in use the number is a row of it, and without a gene the weight is 0;
    // otherwise the number is the weight.
    const int32_t W = (weightUnitType_ == 1 || listed)
                          ? (gene ? LoadListJisinLoad(gene->Load_P(), row) : 0)
                          : row;
    if (W == 0) return;
    Add(iv.d, k, sums, W, x, y);
    if (outFlag == 0) return;
    rows += WeightRow(iv.d, "集中(" + std::to_string(n) + ")", F0(W), "", "", "", W, x, y);
}

// ---- a concrete first storey -------------------------------------------------------

void VQEjuryo::MixWeightCalc(int16_t k, WeightCase d, std::string& rows, int16_t outFlag,
                             WeightSums& sums) {
    // Weighs one kind of concrete member as load per metre times length, at its midpoint. It takes
    // no interval, so the caller must see to it that a run does not count these members twice.
    auto member = [&](int16_t kindCode, int16_t level, const char* label) {
        EachUsedMember(kindCode, level, [&](int32_t n, const MemberRec& m) {
            if (!InCurrentZone(m.zone)) return;
            int32_t unit = Whole(m.p1);
            double L = 0, x = FromAxisZero(0, m.x1), y = FromAxisZero(1, m.y1);
            if (kindCode == kind::kRcColm) {
                // A column has no plan length: half the height of storey 1 counts, as for the
                // upper band of a wall. A 2.8 m storey gives 1.4 m.
                L = GroupStoreyHeight(m.zone, 1) / 2.0;
            } else {
                // Values under 50 of this kind are taken as no load, and the zero weight then
                // drops the member and its row.
                if (kindCode == kind::kCgrd && unit < 50) unit = 0;
                L = PlanLength(m.x1, m.y1, m.x2, m.y2);
                x = (x + FromAxisZero(0, m.x2)) / 2;
                y = (y + FromAxisZero(1, m.y2)) / 2;
            }
            const int32_t W = Whole(unit * L);
            if (W == 0) return;
            Add(d, k, sums, W, x, y);
            if (outFlag != 0)
                rows +=
                    WeightRow(d, label + std::to_string(n) + ")", F0(unit), F3(L), "", "", W, x, y);
        });
    };
    member(kind::kRcGird, 2, "混ﾊﾘ(");
    member(kind::kCgrd, 2, "混ｶﾀﾓﾁ(");
    member(kind::kRcColm, 1, "混ﾊｼﾗ(");
}

// ---- one storey and interval --------------------------------------------------------

int16_t VQEjuryo::OneFlorWeightCalc(int16_t k, std::string& rows, int16_t outFlag, int32_t& total,
                                    int32_t& sumWx, int32_t& sumWy, WeightCase d, float lo,
                                    float hi) {
    // Starts from the caller's values, so the storey is added to them, and copies the sums back
    // whatever the result code.
    WeightSums sums{total, sumWx, sumWy};
    const int16_t r = OneFlorWeightCalc(k, rows, outFlag, sums, WeightInterval{d, lo, hi, false});
    total = sums.total;
    sumWx = sums.wx;
    sumWy = sums.wy;
    return r;
}

int16_t VQEjuryo::OneFlorWeightCalc(int16_t k, std::string& rows, int16_t outFlag, WeightSums& sums,
                                    const WeightInterval& iv) {
    // Collects the rows apart from the caller's text, so that a pass broken off by an exception
    // leaves rows unchanged.
    std::string t;
    try {
        const int16_t top = TopStorey();
        const int16_t up = static_cast<int16_t>(k + 1);
        // The index serves directed intervals only. It hands out members in the order of their
        // numbers, so the rows come in the same order either way.
        auto each = [&](int16_t kindCode, int16_t level, auto f) {
            if (near_ && iv.d != 0)
                near_->EachMember(kindCode, level, iv, f);
            else
                EachUsedMember(kindCode, level, f);
        };
        // band selects the part of the wall: -1 below mid-height, 1 above it, 0 a member taken
        // undivided. WallWeightCalc adds to the sums itself and returns just the row text.
        auto walls = [&](int16_t kindCode, int16_t level, int16_t band) {
            each(kindCode, level, [&](int32_t n, const MemberRec& m) {
                if (InCurrentZone(m.zone))
                    t += WallWeightCalc(kindCode, n, level, band, outFlag, sums, iv);
            });
        };
        auto rects = [&](int16_t kindCode, int16_t family) {
            each(kindCode, up, [&](int32_t n, const MemberRec& m) {
                if (!InCurrentZone(m.zone)) return;
                bool counts = true;
                int32_t unit = AreaUnit(family, m.p1, counts);
                if (!counts) return;
                // The note is given the bare unit, so it has to come before the snow load is
                // added.
                if (family != kBalconies) LowUnitNote(kindCode, unit);
                if (family == kRoofs) unit += snowRoofLoad_;
                if (family == kBalconies && (weightUnitType_ == 1 || Listed()))
                    unit += snowFlatLoad_;
                RectWeightCalc(k, kindCode, n, m, unit, t, outFlag, sums, iv);
            });
        };
        auto polys = [&](int16_t kindCode, int16_t family) {
            const auto f = [&](int32_t n, const PolyRec& p) {
                if (!InCurrentZone(p.zone)) return;
                bool counts = true;
                int32_t unit = AreaUnit(family, p.p1, counts);
                if (!counts) return;
                if (family != kBalconies) LowUnitNote(kindCode, unit);
                if (family == kRoofs) unit += snowRoofLoad_;
                if (family == kBalconies) unit += snowFlatLoad_;
                PolyWeightCalc(k, kindCode, n, p, unit, t, outFlag, sums, iv);
            };
            if (near_ && iv.d != 0)
                near_->EachPoly(kindCode, up, iv, f);
            else
                EachUsedPoly(kindCode, up, f);
        };
        // The lower halves of the walls one level up rest on this storey. The top storey has no
        // walls above it to halve; its gables follow below as undivided members.
        if (k < top) {
            walls(kind::kWall, up, -1);
            walls(kind::kInwall, up, -1);
            walls(kind::kTumakabe, up, -1);
        }
        rects(kind::kEyane, kRoofs);
        polys(kind::kEyane3, kRoofs);
        rects(kind::kEyuka, kFloors);
        polys(kind::kEyuka3, kFloors);
        rects(kind::kEbalc, kBalconies);
        polys(kind::kEbalc3, kBalconies);
        // Elevators are numbered as they are met, and are visited in full rather than through the
        // index: skipping the distant ones would give the same elevator another number in another
        // interval. They are read from level k, not from the level above.
        int32_t ev = 0;
        EachUsedMember(kind::kEv, k, [&](int32_t, const MemberRec& m) {
            if (!InCurrentZone(m.zone)) return;
            RectWeightCalc(k, kind::kEv, ++ev, m, Whole(m.p1), t, outFlag, sums, iv);
        });
        walls(kind::kBwall, up, 0);
        // Auxiliary walls above the top storey are gables and count whole here; for lower storeys
        // the call with band -1 has already taken their lower part.
        if (k == top) walls(kind::kTumakabe, up, 0);
        each(kind::kWload, up, [&](int32_t n, const MemberRec& m) {
            if (InCurrentZone(m.zone)) LineLoadWeightCalc(k, n, m, t, outFlag, sums, iv);
        });
        each(kind::kPload, up, [&](int32_t n, const MemberRec& m) {
            if (InCurrentZone(m.zone)) PointWeightCalc(k, n, m, t, outFlag, sums, iv);
        });
        // The upper halves of this storey's own walls, the counterpart of the lower halves that
        // the storey beneath takes with band -1.
        walls(kind::kWall, k, 1);
        walls(kind::kTumakabe, k, 1);
        walls(kind::kInwall, k, 1);
        // The concrete first storey has no lines: its members once, whole.
        if (k == 1 && gModel.MixStructureKind != 0 && iv.lo == 0)
            MixWeightCalc(k, iv.d, t, outFlag, sums);
    } catch (const std::exception&) {
        return 0;
    }
    // The closing line shows sums as they stand, including anything the caller had in them before;
    // without rows there is no closing line.
    if (outFlag != 0 && !t.empty()) rows += t + WeightClosing(iv.d, sums);
    return 1;
}

}  // namespace zel
