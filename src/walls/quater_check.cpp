// The four-division (side-end) check: the cuts of a storey, the floor,
// loft, overhang and balcony areas of the two outer strips, the wall lines
// in them, the required quantities, the sufficiency ratios and the
// wall-ratio ratio with their texts, and the side-end wall check of the
// input checks.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/err_quiet.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/derived_values.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/quater_strip.h"
#include "walls/vqejiku.h"
#include "walls/wall_format.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

using namespace walltext;

bool Has(const std::string& t, const char* part) { return t.find(part) != std::string::npos; }

// The side of the plan a side-end strip lies on, as the plan shows it.
std::string StripSide(int16_t strip) {
    // Strips count from 1, so index 0 is a filler: 1 and 2 are the low and high y sides, 3 and 4
    // the low and high x sides.
    static const char* const kSides[] = {"", "下側", "上側", "左側", "右側"};
    return strip >= 1 && strip <= 4 ? kSides[strip] : "";
}

std::string Join(const std::vector<std::string>& terms) {
    std::string t;
    for (const std::string& s : terms) t += (t.empty() ? "" : " + ") + s;
    return t;
}

// A list of " + " terms rewrapped at a width, continuation lines indented.
std::string Wrapped(const std::vector<std::string>& terms, int width, int indent) {
    std::string t = Join(terms);
    VQmyLib::CutLine(t, " + ", width, indent);
    return t;
}

// Rectangle terms, then polygon areas after a line break.
std::string AreaTermsText(const std::vector<std::string>& rects,
                          const std::vector<std::string>& polys) {
    const std::string r = Wrapped(rects, 93, 12);
    const std::string p = Wrapped(polys, 93, 12);
    if (p.empty()) return r;
    if (r.empty()) return p;
    return r + kCrLf + Blanks(12) + " + " + p;
}

// The last line of a text.
std::string LastLine(const std::string& t) {
    const size_t n = t.rfind(kCrLf);
    return n == std::string::npos ? t : t.substr(n + 2);
}

// Appends a polygon term, breaking the line first where it would grow
// beyond 80 bytes.
void AppendPolyTerm(std::string& text, const std::string& term) {
    if (text.empty()) {
        text = term;
        return;
    }
    // Only the last line is measured, so a break starts the count afresh. The joining plus sign is
    // part of the measure and goes onto the new line.
    if (VQmyLib::LenA(LastLine(text) + " + " + term) > 80) text += kCrLf + Blanks(12);
    text += " + " + term;
}

std::string RectTerm(double w, double h) { return F3(w) + " * " + F3(h); }

// The half-plane of a strip as the cut of a polygon keeps it.
PolyRec StripPoly(const PolyRec& p, int16_t strip, float cut) {
    // Code 1 keeps what lies to the left of the line's direction and 2 what lies to the right.
    // Strip 1 is the smaller y below a line drawn towards +x, hence 2; strip 3 is the smaller x
    // beside a line drawn towards +y, hence 1.
    if (strip == 1 || strip == 2) return PolyMemberCut(p, {0, cut, 100, cut}, strip == 1 ? 2 : 1);
    return PolyMemberCut(p, {cut, 0, cut, 100}, strip == 3 ? 1 : 2);
}

double PolyAreaOf(const PolyRec& p) {
    double cx = 0, cy = 0;
    // Taken absolute, so that a polygon can never lower the sum it is added to.
    return std::fabs(PolyMemberCentroidFromAxisZero(p, cx, cy));
}

PolyRec RectPoly(float x1, float y1, float x2, float y2) {
    PolyRec p;
    // The first corner is repeated to close the ring; the zeros after it end the list, as a vertex
    // with x = 0 is read as the end.
    p.x = {x1, x2, x2, x1, x1, 0, 0};
    p.y = {y1, y1, y2, y2, y1, 0, 0};
    return p;
}

// The part of a polygon inside a convex one: cut by every edge line of
// the clip, keeping the side of its centroid.
double ConvexOverlap(const PolyRec& subject, const PolyRec& clip) {
    PointList pl;
    if (PolyPointsGet(clip, pl) < 3) return 0;
    float cx = 0, cy = 0;
    if (PolyMemberCentroid(clip, cx, cy) == 0) return 0;
    PolyRec part = subject;
    for (int i = pl.Lower(); i <= pl.Upper(); ++i) {
        const Point a = pl[i];
        // The last point is joined back to the first, so that the closing edge cuts too.
        const Point b = pl[i == pl.Upper() ? pl.Lower() : i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // A repeated or closing point makes an edge without length, which has no direction and
        // would divide by zero.
        if (len < kPointTol) continue;
        // The edge's line drawn long, so that every vertex lies beside it.
        const float ux = dx / len * 1000, uy = dy / len * 1000;
        const SegmentRec line{a.x - ux, a.y - uy, b.x + ux, b.y + uy};
        // The side is asked from the centroid for each edge, so the clip may run round either way.
        // Any answer but 1 or 2 names no side to keep, and the overlap counts as 0.
        const int16_t side = PointSideCode(line, cx, cy);
        if (side != 1 && side != 2) return 0;
        part = PolyMemberCut(part, line, side);
        // A first x of 0 means that the cut left nothing.
        if (part.x[0] == 0) return 0;
    }
    return PolyAreaOf(part);
}

}  // namespace

// Clips a rectangle in place to the part in a strip and gives its size; strips 1 and 3 lie below
// the cut p, 2 and 4 above it. The corners must come in ascending order. With y from 1 to 4 and p
// = 2.5, strip 1 gives a height of 1.5 and moves y2 to 2.5.
bool VQEJiku::ZoneAreaPos(float& x1, float& y1, float& x2, float& y2, int16_t strip, float p,
                          float& width, float& height) {
    width = height = 0;
    switch (strip) {
        case 1:
            // A rectangle that only touches the cut has no part in the strip.
            if (!(p > y1)) return false;
            width = x2 - x1;
            height = p > y2 ? y2 - y1 : p - y1;
            y2 = std::min(y2, p);
            break;
        case 2:
            if (!(p < y2)) return false;
            width = x2 - x1;
            height = y1 > p ? y2 - y1 : y2 - p;
            y1 = std::max(y1, p);
            break;
        case 3:
            if (!(p > x1)) return false;
            width = p > x2 ? x2 - x1 : p - x1;
            height = y2 - y1;
            x2 = std::min(x2, p);
            break;
        case 4:
            if (!(x2 > p)) return false;
            width = x1 > p ? x2 - x1 : x2 - p;
            height = y2 - y1;
            x1 = std::max(x1, p);
            break;
        default:
            return false;
    }
    // A sliver whose area rounds to 0 counts as none: 0.02 by 0.02 is 0.0004 and is refused.
    return R3(static_cast<double>(width) * height) > 0;
}

namespace {

// The piece of a rectangle record in a strip, its sides rounded to 3
// decimals (RoundX for the overhang); false when it has no area.
struct Piece {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double w = 0, h = 0;
};

// The record's corners may come in any order, so they are sorted for ZoneAreaPos. The sides are
// rounded before callers multiply them, so the area summed is the product of the sides as the text
// shows them.
bool StripPiece(const MemberRec& r, int16_t strip, float cut, Piece& piece, bool roundX = false) {
    piece.x1 = std::min(r.x1, r.x2);
    piece.y1 = std::min(r.y1, r.y2);
    piece.x2 = std::max(r.x1, r.x2);
    piece.y2 = std::max(r.y1, r.y2);
    float w = 0, h = 0;
    if (!VQEJiku::ZoneAreaPos(piece.x1, piece.y1, piece.x2, piece.y2, strip, cut, w, h))
        return false;
    piece.w = roundX ? VQmyLib::RoundX(w, 3) : R3(w);
    piece.h = roundX ? VQmyLib::RoundX(h, 3) : R3(h);
    return R3(piece.w * piece.h) > 0;
}

}  // namespace

// ---- storeys over a position ------------------------------------------------------

int16_t VQEJiku::ZoneKaisuu(int16_t strip, float p) const {
    // Gives 2 when a storey-2 floor spans the position p and 1 otherwise. Only the coordinate
    // across the strip is compared, y for strips 1 and 2 and x for 3 and 4, and a floor edge on p
    // counts. Floors are not sorted by p2 here, as ColmKaisuu does.
    if (strip < 1 || strip > 4) return 1;
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const bool alongY = strip <= 2;
    auto spans = [&](float lo, float hi) { return R3(p - lo) >= 0 && R3(hi - p) >= 0; };
    bool found = false;
    EachUsedMember(kind::kEyuka, 2, [&](int32_t, const MemberRec& r) {
        // The walk over the members goes on after a hit, so later records return at once and
        // cannot undo it.
        if (found || FinishDamyIndex(kind::kEyuka, CInt(r.p1), gene) < 1) return;
        found = alongY ? spans(std::min(r.y1, r.y2), std::max(r.y1, r.y2))
                       : spans(std::min(r.x1, r.x2), std::max(r.x1, r.x2));
    });
    EachUsedPoly(kind::kEyuka3, 2, [&](int32_t, const PolyRec& poly) {
        if (found || FinishDamyIndex(kind::kEyuka3, CInt(poly.p1), gene) < 1) return;
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        if (!PolyMemberBounds(poly, minX, minY, maxX, maxY)) return;
        found = alongY ? spans(minY, maxY) : spans(minX, maxX);
    });
    return found ? 2 : 1;
}

// The same question for a point: 2 when it lies in or on the edge of an ordinary storey-2 floor,
// which is one with p2 of 0. A group of one storey answers 1 without looking.
int16_t VQEJiku::ColmKaisuu(float x, float y) const {
    if (TopStoreyOfGroup() < 2) return 1;
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    auto within = [](float v, float lo, float hi) { return R3(v - lo) >= 0 && R3(hi - v) >= 0; };
    bool found = false;
    EachUsedMember(kind::kEyuka, 2, [&](int32_t, const MemberRec& r) {
        if (found || r.p2 != 0 || FinishDamyIndex(kind::kEyuka, CInt(r.p1), gene) < 1) return;
        found = within(x, std::min(r.x1, r.x2), std::max(r.x1, r.x2)) &&
                within(y, std::min(r.y1, r.y2), std::max(r.y1, r.y2));
    });
    EachUsedPoly(kind::kEyuka3, 2, [&](int32_t, const PolyRec& poly) {
        if (found || poly.p2 != 0 || FinishDamyIndex(kind::kEyuka3, CInt(poly.p1), gene) < 1)
            return;
        // Code 1 and the negative codes count as over the floor; the other codes do not.
        const int16_t in = PointInPolyMember(poly, x, y);
        found = in == 1 || in < 0;
    });
    return found ? 2 : 1;
}

// ---- cuts and areas of a strip -----------------------------------------------------

float VQEJiku::QuaterCutPos(int16_t storey, int16_t direction, float& cut1, float& cut2,
                            float& minimum, float& maximum) {
    // Returns the depth across the strips and sets the cuts at a quarter and three quarters of it.
    // Walls of direction 1 are cut along x, those of direction 2 along y.
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const int16_t axis = direction == 1 ? 3 : 1;  // x extent for the Y-direction walls
    maximum = 0;
    EYukaExtent(storey, axis, minimum, maximum, gene);
    // Below a second storey the depth covers both storeys, so an overhanging upper floor moves the
    // cuts of storey 1 as well. The upper minimum is read into its own variable and the smaller of
    // the two is kept.
    if (storey == 1 && TopStoreyOfGroup() >= 2) {
        float lower = 9999;
        EYukaExtent(2, axis, lower, maximum, gene);
        minimum = std::min(minimum, lower);
    }
    // The depth and the cuts from axis 0, in double: where the house stands
    // decides no digit of the quarter depth. The start and L hold 0.1 mm,
    // so a cut is exact at 6 decimals: a depth of 2.73 m cuts at 0.682 and
    // 2.048 as the decimal halves round, not as the doubles next to 0.6825
    // and 2.0475 do.
    const int16_t d = direction == 1 ? 0 : 1;
    const double L = PlanSpan(minimum, maximum), from = FromAxisZero(d, minimum);
    const auto mm = [](double v) { return RoundHalfEvenDecimal(v, 3, 6); };
    const double origin = gModel.AxisOrigin[static_cast<size_t>(d)];
    cut1 = static_cast<float>(origin + mm(from + L / 4));
    cut2 = static_cast<float>(origin + mm(from + 0.75 * L));
    return static_cast<float>(L);
}

// Sums the ordinary floors of a storey within a strip and, if asked, writes the terms. A floor 8
// wide with y from 0 to 10 and a cut at 2.5 adds 8 * 2.5 = 20 to strip 1.
double VQEJiku::QuaterYukaArea(int16_t storey, int16_t strip, float cut, std::string* text) const {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    double area = 0;
    std::vector<std::string> rects, polys;
    EachUsedMember(kind::kEyuka, storey, [&](int32_t, const MemberRec& r) {
        // A p2 of 0 is an ordinary floor; above 0 it is the height of a loft, which QuaterLoftArea
        // sums.
        if (r.p2 != 0 || !InCurrentZone(r.zone) ||
            FinishDamyIndex(kind::kEyuka, CInt(r.p1), gene) < 1)
            return;
        Piece piece;
        if (!StripPiece(r, strip, cut, piece)) return;
        area += piece.w * piece.h;
        rects.push_back(RectTerm(piece.w, piece.h));
    });
    EachUsedPoly(kind::kEyuka3, storey, [&](int32_t, const PolyRec& p) {
        if (!(p.p2 == 0 || (storey == 2 && p.p2 == -1)) ||
            FinishDamyIndex(kind::kEyuka3, CInt(p.p1), gene) < 1)
            return;
        const double a = PolyAreaOf(StripPoly(p, strip, cut));
        // An area that rounds to 0 is left out of both sum and text, so the terms listed match the
        // total.
        if (!(R3(a) > 0)) return;
        area += a;
        polys.push_back(F3(a));
    });
    if (text) *text = AreaTermsText(rects, polys);
    return area;
}

// Splits the lofts of a level within a strip into two groups, a1 and a2, each with its own terms.
// The height h is the greatest of the whole level, taken before any cut, and both groups are
// weighted with it.
void VQEJiku::QuaterLoftArea(int16_t level, int16_t strip, float cut, QuaterLoft& loft) const {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    loft = {};
    auto ordinary = [&](const MemberRec& r) {
        return r.p2 > 0 && InCurrentZone(r.zone) &&
               FinishDamyIndex(kind::kEyuka, CInt(r.p1), gene) >= 1;
    };
    auto polyLoft = [&](const PolyRec& p) {
        return (p.p2 > 0 || (level == 2 && p.p2 == -1)) &&
               FinishDamyIndex(kind::kEyuka3, CInt(p.p1), gene) >= 1;
    };
    EachUsedMember(kind::kEyuka, level, [&](int32_t, const MemberRec& r) {
        if (ordinary(r)) loft.h = std::max(loft.h, r.p2);
    });
    EachUsedPoly(kind::kEyuka3, level, [&](int32_t, const PolyRec& p) {
        if (p.p2 > 0 && FinishDamyIndex(kind::kEyuka3, CInt(p.p1), gene) >= 1)
            loft.h = std::max(loft.h, p.p2);
    });
    std::vector<std::string> t1, t2;
    EachUsedMember(kind::kEyuka, level, [&](int32_t, const MemberRec& r) {
        if (!ordinary(r)) return;
        Piece piece;
        if (!StripPiece(r, strip, cut, piece)) return;
        // Level 3 goes into group 1 as a whole. On level 2 only a loft crossed by the cut can go
        // into group 2, when ColmKaisuu finds two storeys at one of its corners; that corner
        // decides for the whole piece.
        bool group1 = level == 3;
        if (level == 2) {
            const float x1 = std::min(r.x1, r.x2), x2 = std::max(r.x1, r.x2);
            const float y1 = std::min(r.y1, r.y2), y2 = std::max(r.y1, r.y2);
            int16_t over = 1;
            // Strict on both sides: a loft from y = 1 to 3 is crossed by a cut at 2, but not by
            // one at 3.
            const bool crossed = strip <= 2 ? (y1 < cut && cut < y2) : (x1 < cut && cut < x2);
            if (crossed) {
                switch (strip) {
                    case 1:
                        over = ColmKaisuu(x2, y1);
                        break;
                    case 2:
                        over = ColmKaisuu(x2, y2);
                        break;
                    case 3:
                        over = ColmKaisuu(x2, y1);
                        break;
                    default:
                        over = ColmKaisuu(x1, y2);
                        break;
                }
            }
            group1 = over == 1;
        }
        (group1 ? loft.a1 : loft.a2) += piece.w * piece.h;
        (group1 ? t1 : t2).push_back(RectTerm(piece.w, piece.h));
    });
    // Five terms to a line.
    auto lines = [](const std::vector<std::string>& terms) {
        std::string t;
        for (size_t i = 0; i < terms.size(); ++i) {
            if (i > 0) t += " + ";
            // The break follows the plus sign, so the sixth and eleventh terms each start a line.
            if (i > 0 && i % 5 == 0) t += kCrLf + Blanks(15);
            t += terms[i];
        }
        return t;
    };
    loft.t1 = lines(t1);
    loft.t2 = lines(t2);
    EachUsedPoly(kind::kEyuka3, level, [&](int32_t, const PolyRec& p) {
        if (!polyLoft(p)) return;
        const double a = PolyAreaOf(StripPoly(p, strip, cut));
        if (!(R3(a) > 0)) return;
        // Polygons are not sorted by storeys; their area goes into group 1.
        loft.a1 += a;
        loft.t1 += (loft.t1.empty() ? "" : " + ") + F3(a);
    });
}

// Adds the storey-2 floors of the strip, takes off what lies over storey-1 floors, and adds
// storey-1 floors with p2 of -1. A piece of 8 by 2.5 over a floor that covers 8 by 1.6 of it
// leaves 20 - 12.8 = 7.2. Storey-1 floors must not overlap each other, or the common part is taken
// off twice.
void VQEJiku::QuaterOverhangArea(int16_t strip, float cut, QuaterStrip& q) const {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    auto nonDummy = [&](int k, float finish) {
        return FinishDamyIndex(k, CInt(finish), gene) >= 1;
    };
    double added = 0, taken = 0;
    std::string add, sub;
    std::vector<std::string> addRects, subRects;
    // Ordinary storey-1 floors, whatever their zone: what stands on them
    // does not overhang.
    std::vector<MemberRec> below;
    std::vector<PolyRec> belowPolys;
    EachUsedMember(kind::kEyuka, 1, [&](int32_t, const MemberRec& r) {
        if (r.p2 == 0 && nonDummy(kind::kEyuka, r.p1)) below.push_back(r);
    });
    EachUsedPoly(kind::kEyuka3, 1, [&](int32_t, const PolyRec& p) {
        if (p.p2 == 0 && nonDummy(kind::kEyuka3, p.p1)) belowPolys.push_back(p);
    });
    // Polygon overlaps wait here until the rectangle terms are joined, because the text lists
    // rectangles first.
    std::vector<double> subPolys;
    EachUsedMember(kind::kEyuka, 2, [&](int32_t, const MemberRec& r) {
        if (r.p2 != 0 || !InCurrentZone(r.zone) || !nonDummy(kind::kEyuka, r.p1)) return;
        Piece piece;
        if (!StripPiece(r, strip, cut, piece, true)) return;
        added += piece.w * piece.h;
        addRects.push_back(RectTerm(piece.w, piece.h));
        for (const MemberRec& b : below) {
            const float x1 = std::max(piece.x1, std::min(b.x1, b.x2));
            const float x2 = std::min(piece.x2, std::max(b.x1, b.x2));
            const float y1 = std::max(piece.y1, std::min(b.y1, b.y2));
            const float y2 = std::min(piece.y2, std::max(b.y1, b.y2));
            const double w = VQmyLib::RoundX(x2 - x1, 3), h = VQmyLib::RoundX(y2 - y1, 3);
            // Rectangles that do not meet give a negative width or height. Both are tested,
            // because two negative sides would make a positive area.
            if (!(w > 0 && h > 0) || !(R3(w * h) > 0)) continue;
            taken += w * h;
            subRects.push_back(RectTerm(w, h));
        }
        const PolyRec mine = RectPoly(piece.x1, piece.y1, piece.x2, piece.y2);
        for (const PolyRec& b : belowPolys) subPolys.push_back(ConvexOverlap(mine, b));
    });
    EachUsedMember(kind::kEyuka, 1, [&](int32_t, const MemberRec& r) {
        // These floors count in full; nothing is taken off for them.
        if (r.p2 != -1 || !InCurrentZone(r.zone)) return;
        Piece piece;
        if (!StripPiece(r, strip, cut, piece, true)) return;
        added += piece.w * piece.h;
        addRects.push_back(RectTerm(piece.w, piece.h));
    });
    add = Join(addRects);
    // With upper set, the storey-1 floors below are taken off too. The overlap is measured on the
    // part already cut to the strip, so floor beyond the cut takes nothing away.
    auto addPoly = [&](const PolyRec& p, bool upper) {
        const PolyRec part = StripPoly(p, strip, cut);
        const double a = PolyAreaOf(part);
        if (!(R3(a) > 0)) return;
        added += a;
        AppendPolyTerm(add, F3(a));
        if (!upper) return;
        for (const MemberRec& b : below)
            subPolys.push_back(
                ConvexOverlap(part, RectPoly(std::min(b.x1, b.x2), std::min(b.y1, b.y2),
                                             std::max(b.x1, b.x2), std::max(b.y1, b.y2))));
        for (const PolyRec& b : belowPolys) subPolys.push_back(ConvexOverlap(part, b));
    };
    EachUsedPoly(kind::kEyuka3, 2, [&](int32_t, const PolyRec& p) {
        if (p.p2 == 0 && nonDummy(kind::kEyuka3, p.p1)) addPoly(p, true);
    });
    EachUsedPoly(kind::kEyuka3, 1, [&](int32_t, const PolyRec& p) {
        if (p.p2 == -1) addPoly(p, false);
    });
    sub = Join(subRects);
    for (double a : subPolys) {
        if (!(R3(a) > 0)) continue;
        taken += a;
        AppendPolyTerm(sub, F3(a));
    }
    // The difference is held at 0, so that overlaps larger than the added area cannot lower the
    // requirement.
    const double O = R3(added - taken);
    q.O = O > 0 ? O : 0;
    if (sub.empty())
        q.oText = add;
    else if (Has(sub, "+"))
        q.oText = add + " - (" + sub + " )";
    else
        q.oText = add + " - " + sub;
}

// Sums the storey-2 balconies that stand out: rectangles as KatamotiBalc decides, polygons with p2
// of 0 or by their vertices. It reads the storey-1 outline in w_, which therefore has to be filled
// beforehand.
void VQEJiku::QuaterBalcArea(int16_t strip, float cut, QuaterStrip& q) const {
    std::vector<std::string> terms;
    double K = 0;
    EachUsedMember(kind::kEbalc, 2, [&](int32_t i, const MemberRec& r) {
        if (!InCurrentZone(r.zone) || !KatamotiBalc(i, 2)) return;
        Piece piece;
        if (!StripPiece(r, strip, cut, piece)) return;
        K += piece.w * piece.h;
        terms.push_back(RectTerm(piece.w, piece.h));
    });
    // A balcony polygon stands out when more than one of its vertices lies
    // outside the storey-1 outline.
    const PointList& outline = w_.outline[1];
    // The limits start reversed, so that the first point of the outline can replace them.
    float minX = 10000, minY = 10000, maxX = -1, maxY = -1;
    PolygonBounds(outline, minX, minY, maxX, maxY);
    auto cantilevered = [&](const PolyRec& p) {
        int out = 0;
        // A vertex with x = 0 ends the polygon's list.
        for (size_t v = 0; v < p.x.size() && p.x[v] != 0; ++v)
            out += PointInPolygonRay(outline, p.x[v], p.y[v], minX, minY, maxX, maxY, 0) == 2;
        return out > 1;
    };
    EachUsedPoly(kind::kEbalc3, 2, [&](int32_t, const PolyRec& p) {
        if (!(p.p2 == 0 || cantilevered(p))) return;
        const double a = PolyAreaOf(StripPoly(p, strip, cut));
        if (!(R3(a) > 0)) return;
        K += a;
        terms.push_back(F3(a));
    });
    q.K = K;
    q.kText = Join(terms);
}

// Adds the ld of the wall lines standing in a strip, from slot 2 for strips 1 and 2 and from slot
// 1 for strips 3 and 4. The lines in w_ must have been calculated before, otherwise the sum is 0.
void VQEJiku::QuaterEWLength(int16_t storey, int16_t strip, float cut, QuaterStrip& q) const {
    const WallLineSlot slot = strip <= 2 ? 2 : 1;
    const bool low = strip == 1 || strip == 3;
    std::vector<std::string> texts;
    double E = 0;
    for (int e = 1; e <= w_.lines.Count(); ++e) {
        const EWallLineInfo* r = w_.lines.At(storey, slot, e);
        // A line may stand at position 0.
        if (!r || !(r->pos >= 0) || !(r->ld > 0)) continue;
        // Rounded first, so a line at 2.5004 counts as standing on a cut at 2.5. A line on the cut
        // belongs to the strip, whichever side that strip lies on.
        const double d = R3(static_cast<double>(r->pos) - cut);
        if (low ? d > 0 : d < 0) continue;
        E += r->ld;
        texts.push_back(r->ldText);
    }
    q.E = E;
    q.eText = Wrapped(texts, 87, 12) + " = " + F3(E);
}

// Gathers in q the quantities that QuaterZoneCalc later turns into the requirement. Overhang,
// balconies, the lofts of level 3 and the floor above matter only for storey 1 of a two-storey
// group; in other cases those fields keep what q came with.
void VQEJiku::QuaterStripCalc(int16_t storey, int16_t strip, float cut, QuaterStrip& q) {
    q.strip = strip;
    q.cut = cut;
    q.V = QuaterYukaArea(storey, strip, cut, &q.vText);
    QuaterLoftArea(static_cast<int16_t>(storey + 1), strip, cut, q.above);
    if (storey == 1 && TopStoreyOfGroup() == 2) {
        QuaterLoftArea(3, strip, cut, q.level3);
        // Only the size of the upper floor is wanted, to tell whether anything stands over this
        // strip, so no text is asked for.
        q.G = QuaterYukaArea(2, strip, cut, nullptr);
        QuaterOverhangArea(strip, cut, q);
        QuaterBalcArea(strip, cut, q);
    }
    QuaterEWLength(storey, strip, cut, q);
}

// ---- the texts ---------------------------------------------------------------------

namespace {

std::string LoftLines(const QuaterLoft& loft, const char* suffix) {
    // Each group with an area gets its own line, its terms times the loft height over 2.1.
    // Brackets are set only around more than one term: 6 with a height of 1.4 stands for 4, and 4
    // + 2 needs them.
    auto line = [&](const std::string& terms, double weighted, const char* open) {
        const bool many = Has(terms, "+");
        return Blanks(15) + (many ? open : "") + terms + (many ? " ) * " : " * ") + F3(loft.h) +
               " / 2.1 = " + F3(weighted) + suffix + kCrLf;
    };
    if (loft.a1 != 0 && loft.a2 == 0) return line(loft.t1, loft.W1(), " ( ");
    if (loft.a1 == 0 && loft.a2 != 0) return line(loft.t2, loft.W2(), "( ");
    if (loft.a1 != 0 && loft.a2 != 0)
        return line(loft.t1, loft.W1(), "( ") + line(loft.t2, loft.W2(), "( ");
    return "";
}

}  // namespace

// Writes out the calculation of one strip. It computes none of the requirement itself, so u, Q,
// shownArea and r must have been set first.
std::string VQEJiku::QuaterStripText(int16_t storey, const QuaterStrip& q) const {
    const int16_t top = TopStoreyOfGroup();
    std::string t = "ゾーン面積     ";
    if (storey == 2 || top == 1) {
        t += q.vText + " = " + F3(q.V) + kCrLf;
    } else {
        // Storey 1 under another may have floor, overhang or both in the strip, so each line
        // appears only with its area.
        if (q.V > 0) t += q.vText + " = " + F3(q.V) + kCrLf;
        if (RoundHalfEven(q.O, 2) > 0) t += q.oText + " = " + F3(q.O) + "(ｵｰﾊﾞｰﾊﾝｸﾞ)" + kCrLf;
    }
    std::string lines = LoftLines(q.above, " (ﾓﾉｵｷ)");
    const double Kb = 0.4 * q.K;
    if (Kb > 0) {
        const bool many = Has(q.kText, "+");
        lines += Blanks(15) + (many ? " ( " : "") + q.kText + (many ? " ) * 0.4 = " : " * 0.4 = ") +
                 F3(Kb) + " (ﾊﾞﾙｺﾆｰ)" + kCrLf;
    }
    if (storey == 1 && top == 2 && q.level3.a1 + q.level3.a2 > 0)
        lines += LoftLines(q.level3, " (ﾓﾉｵｷ2F)");
    if (!lines.empty()) t += kCrLf + lines;
    t += "存在壁量       " + q.eText + kCrLf;
    t += "必要壁量       " + F2(q.u) + " * " + F3(q.shownArea);
    // The balcony share is not part of shownArea and gets a product of its own.
    if (Kb > 0) t += " + " + F2(q.u) + " * " + F3(Kb);
    t += " = " + F3(q.Q) + kCrLf;
    // A ratio of exactly 1 meets the requirement.
    const double r = R3(q.r);
    // The verdict uses the ratio at 3 decimals, as printed: 1.0004 reads 1.000 and is marked as
    // equal, not greater.
    t += "壁量充足率     " + F3(q.E) + " / " + F3(q.Q) + " = " + F3(q.r) +
         (r > 1    ? " > 1.0 "
          : r == 1 ? " >= 1.0 "
                   : " < 1.0 ") +
         kCrLf;
    return t;
}

// ---- one storey and direction ------------------------------------------------------

float VQEJiku::QuaterZoneCalc(int16_t storey, int16_t direction, std::string& text1,
                              std::string& text2, std::string& ratioText, QuaterResult* result) {
    // Cuts the storey, measures both strips, divides existing by required wall quantity and
    // compares the two ratios. Returns the smaller over the larger, or 0 when there is no floor,
    // no requirement, no wall in a strip or an exception. Texts and the last failure are cleared
    // first, so that nothing of an earlier call is taken for this one.
    text1.clear();
    text2.clear();
    ratioText.clear();
    lastQuaterNg_.clear();
    lastQuaterMend_.clear();
    const std::string zone = gModel.ZoneCalcOn != 0 ? ZonePrefix() + "の" : "";
    try {
        if (YukaArea(storey) == 0) {
            ErrFatalMsg(home::kWallBalance,
                        Mended(zone + std::to_string(storey) + " 階の床面積が０です。",
                               mend::kSeismicFloors),
                        kErrCaption);
            return 0;
        }
        QuaterResult res;
        QuaterCutPos(storey, direction, res.cut1, res.cut2, res.minimum, res.maximum);
        // Written already here, so that the caller has the cuts even when a later step returns
        // early; the ratios follow in the second write.
        if (result) *result = res;
        // Direction 2 is checked in the low and high y strips 1 and 2, direction 1 in the x strips
        // 3 and 4.
        const int16_t first = direction == 2 ? 1 : 3;
        QuaterStrip q[2];
        QuaterStripCalc(storey, first, res.cut1, q[0]);
        QuaterStripCalc(storey, static_cast<int16_t>(first + 1), res.cut2, q[1]);
        const int16_t kaberitu = owner_ ? owner_->CalcCondition_Kaberitu() : int16_t{0};
        // The message does not stop the calculation: both texts are still written, and only the
        // comparison of the ratios is left out further down.
        if (q[0].E * q[1].E == 0 && kaberitu == 0) {
            const std::string side = q[0].E == 0 && q[1].E == 0 ? "両側"
                                     : q[0].E == 0              ? StripSide(q[0].strip)
                                                                : StripSide(q[1].strip);
            ErrFatalMsg(home::kWallBalance,
                        Mended(zone + "側端部分の存在壁量が０です",
                               mend::SideEnd(storey, direction == 2 ? "X" : "Y", side)),
                        kErrCaption);
        }

        const int16_t top = TopStoreyOfGroup();
        const float u1 = ReiJisinUnitLn(1, int16_t{0});
        // The unit for a strip of storey 1 without a storey-2 floor over it; u1 serves the other
        // storey-1 cases.
        const float u0 = ReiJisinUnitLn(1, int16_t{-1});
        for (QuaterStrip& s : q) {
            const double W = s.above.W1() + s.above.W2();
            const double U = s.level3.W1() + s.level3.W2();
            const double Kb = 0.4 * s.K;
            // No upper floor in this strip, so overhang and level 3 lofts stay out. With V = 20, W
            // = 2, Kb = 1 and a unit of 11 the requirement is 23 * 11 = 253.
            if (storey == 1 && s.G == 0 && top == 2) {
                s.u = u0;
                s.Q = R3(s.V + W + Kb) * u0;
                s.shownArea = s.V + W;
            } else if (storey == 1) {
                s.u = u1;
                // Floor with lofts, balconies and level 3 lofts are rounded separately before the
                // unit is applied, so merging the sums could change the last digits.
                s.Q = R3(s.V + s.O + W) * u1 + u1 * R3(Kb) + u1 * R3(U);
                s.shownArea = s.V + s.O + W + U;
            } else {
                // On an upper storey the unit depends on the strip and its cut, so it is asked for
                // each strip.
                s.u = ReiJisinUnitLn(storey, s.strip, s.cut);
                s.Q = R3(s.V + W) * s.u;
                s.shownArea = s.V + W;
            }
        }
        // Both requirements are divisors in the next step, so a zero has to leave here.
        if (q[0].Q == 0 || q[1].Q == 0) {
            ErrFatalMsg(home::kWallBalance,
                        Mended(zone + "側端部分の必要壁量の算定でエラー", mend::kSeismicFloors),
                        kErrCaption);
            return 0;
        }
        for (QuaterStrip& s : q) s.r = s.E / s.Q;
        text1 = QuaterStripText(storey, q[0]);
        text2 = QuaterStripText(storey, q[1]);
        res.r1 = q[0].r;
        res.r2 = q[1].r;
        if (result) *result = res;
        // A strip without walls has no ratio to compare. Its texts and the result are already
        // written; ratioText stays empty.
        if (q[0].r * q[1].r == 0) return 0;
        const double r1 = q[0].r, r2 = q[1].r;
        // The smaller ratio goes on top, so that the order of the strips does not matter: 1.2 and
        // 2.0 give 0.6 either way.
        const double R = r1 < r2 ? r1 / r2 : r2 / r1;
        const std::string small = F3(r1 < r2 ? r1 : r2), large = F3(r1 < r2 ? r2 : r1);
        ratioText = "壁率比         " + small + " / " + large + " = " + F3(R);
        // Not less than 0.5 passes, 0.5 itself included; below it passes
        // only when both strips have more than they need.
        const double R3v = R3(R);
        // Judged at 3 decimals, so that verdict and printed number agree: 0.4996 shows as 0.500
        // and passes. The value returned is not rounded.
        if (R3v > 0.5) {
            ratioText += " > 0.5";
        } else if (R3v == 0.5) {
            ratioText += " >= 0.5";
        } else {
            ratioText += " < 0.5";
            // Ratios of 1.1 and 2.5 give 0.44 and still pass, as both exceed 1. A ratio that
            // rounds to exactly 1 is not enough here.
            if (R3(r1) > 1 && R3(r2) > 1)
                ratioText += "    いずれの側端部分の壁量充足率も 1 を超えている。";
            else
                QuaterRatioNg(storey, direction, R, r1 < r2 ? q[0].strip : q[1].strip);
        }
        return static_cast<float>(R);
    } catch (const std::exception& e) {
        // No mend: a fault of the program, not of the input; the text names the step.
        ErrNgMsg(home::kWallBalance, std::string("1/4ｿﾞｰﾝの計算 ： ") + e.what());
        return 0;
    }
}

// ---- the failing wall ratios ---------------------------------------------------------

void VQEJiku::QuaterRatioNg(int16_t storey, int16_t direction, double ratio,
                            int16_t shortStrip) {
    // Keeps the failure and its remedy in lastQuaterNg_ and lastQuaterMend_ besides reporting
    // them. When the check does not apply both stay empty, which QuaterRatioCheck reads as no
    // failure.
    if (QuaterCheck() || !owner_ || owner_->CalcCondition_Kaberitu() != 0) return;
    const std::string zone = gModel.ZoneCalcOn != 0 ? ZonePrefix() + "の" : "";
    lastQuaterNg_ = zone + std::to_string(storey) + "F " + (direction == 2 ? "X方向" : "Y方向") +
                    " 四分割法の壁率比 " + F3(ratio) + " < 0.5";
    lastQuaterMend_ = mend::SideEnd(storey, direction == 2 ? "X" : "Y", StripSide(shortStrip));
    ErrNgMended(home::kWallBalance, lastQuaterNg_, lastQuaterMend_);
}

// Runs the calculation again without messages and returns the failing ratios as text. Calc and
// ReiJisin46 have to come before QuaterZoneCalc, which works on the lines and floors they leave.
// An exception empties the whole answer, including failures already collected.
std::string VQEJiku::QuaterRatioCheck() {
    if (QuaterCheck() || !owner_ || owner_->CalcCondition_Kaberitu() != 0) return "";
    // The messages of this run were the command's own already.
    ErrQuietScope quiet;
    // Holds copies of w_ and floor_ and puts them back on every way out, exceptions included, so
    // the check does not replace the results the object held. It has to be built before the lines
    // are reset.
    struct Restore {
        VQEJiku& j;
        WallLineState lines;
        FloorState floors;
        ~Restore() {
            j.w_ = std::move(lines);
            j.floor_ = std::move(floors);
        }
    } restore{*this, w_, floor_};
    std::string t;
    try {
        // Lines of a run that stopped early (a storey without walls, which
        // the side-end check tells of) are none, never the last run's.
        w_.lines.Reset(1);
        Calc(0, -1, 0);
        ReiJisin46();
        for (int16_t s = TopStoreyOfGroup(); s >= FirstStorey(); --s)
            for (int16_t d : {int16_t{2}, int16_t{1}}) {
                std::string t1, t2, ratio;
                QuaterZoneCalc(s, d, t1, t2, ratio, nullptr);
                // QuaterZoneCalc clears this text at its start, so anything in it belongs to the
                // storey and direction just calculated.
                if (!lastQuaterNg_.empty())
                    t += "●" + lastQuaterNg_ + kCrLf + lastQuaterMend_ + kCrLf;
            }
    } catch (const std::exception&) {
        return "";
    }
    return t;
}

// ---- side-end walls of the input checks --------------------------------------------

std::string VQEJiku::QuaterEwCheck() {
    // Lists, storey by storey, the strips without a bearing wall, then adds the failing ratios.
    // Only kEwall members are looked at, so quasi-walls do not fill a strip.
    if (EasyMode == 0 && QuaterCheck()) return "";
    // The zone index counts from 0 and is shown from 1, so index 1 is printed as No.2.
    const std::string prefix = gModel.ZoningSetting > 0 && gModel.CurrentZone != 0
                                   ? "ゾーニングNo." + std::to_string(gModel.CurrentZone + 1) + ":"
                                   : "";
    std::string t;
    for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s) {
        float left = 0, right = 0, lower = 0, upper = 0, lo = 0, hi = 0;
        if (QuaterCutPos(s, 1, left, right, lo, hi) < 0) continue;  // no floor
        if (QuaterCutPos(s, 2, lower, upper, lo, hi) < 0) continue;
        // Indexed by strip number, so element 0 is unused.
        bool in[5] = {};
        auto inside = [&](float v, float cut, bool low) {
            // A wall standing on the cut counts as inside, by the same rounding and rule as in
            // QuaterEWLength.
            const double d = R3(static_cast<double>(v) - cut);
            return low ? d <= 0 : d >= 0;
        };
        EachUsedMember(kind::kEwall, s, [&](int32_t, const MemberRec& w) {
            if (!InCurrentZone(w.zone)) return;
            const int16_t d = MemberDirection(w);
            const float mx = (w.x1 + w.x2) / 2, my = (w.y1 + w.y2) / 2;
            // An axis-parallel wall is placed by its own line, a slanting one by its midpoint. The
            // slanting wall passes both tests below: from (0, 0) to (2, 2) it stands at (1, 1)
            // and, with both lower cuts at 1.5, fills strips 3 and 1.
            const float x = d == 1 ? w.x1 : mx, y = d == 2 ? w.y1 : my;
            if (d != 2) {
                in[3] |= inside(x, left, true);
                in[4] |= inside(x, right, false);
            }
            if (d != 1) {
                in[1] |= inside(y, lower, true);
                in[2] |= inside(y, upper, false);
            }
        });
        const std::string head = prefix + std::to_string(s);
        // Each line with the strip it names to add walls to.
        for (int16_t strip : {int16_t{3}, int16_t{4}, int16_t{1}, int16_t{2}}) {
            if (in[strip]) continue;
            const char* dir = strip >= 3 ? "Y" : "X";
            t += head + "F " + dir + "方向：" + StripSide(strip) + "端部分に耐力壁がない" + kCrLf +
                 mend::SideEnd(s, dir, StripSide(strip)) + kCrLf;
        }
    }
    return t + QuaterRatioCheck();
}

}  // namespace zel
