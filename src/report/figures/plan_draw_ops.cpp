/*
 * Tests members, given in plan metres, against the current tile and draws what shows of them in
 * paper millimetres. Windows, scale and origin come from Frame(), so the tile must be set up
 * before a call. Ranges are cut at PlanWindow, whereas rectangles, segments and polygons are
 * tested against PlanClipWindow, which reaches a little beyond it. The clip codes record which
 * edges of the tile cut the shape: DrawCutRect leaves those sides open, and FillPolygonPart paints
 * over the overhang there. DrawPolyMember joins these steps for polygon members, drawing the
 * outline first and the label over it.
 */
#include "report/figures/plan_draw_ops.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "loads/derived_values.h"
#include "model/cadfunc.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "report/figures/plan_figure.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

MemberRec WindowRec(const PlanRect& r) {
    MemberRec w;
    w.x1 = r.x1;
    w.y1 = r.y1;
    w.x2 = r.x2;
    w.y2 = r.y2;
    return w;
}

RectOutcode ClipOutcode(float x, float y) {
    const PlanRect& c = Frame().PlanClipWindow;
    int16_t edge = 1;
    return PointInRect(c.x1, c.y1, c.x2, c.y2, x, y, &edge);
}

// An x of exactly 0 ends the vertex list, so 0 cannot serve as the x of a real vertex. The limit
// of 7 is the size of the arrays.
int VertexCount(const PolyRec& r) {
    int n = 0;
    while (n < 7 && r.x[static_cast<size_t>(n)] != 0.0f) ++n;
    return n;
}

// Whether the top storey's level (or the one above it) ends the range of a
// polygon kind drawn on the floors between.
bool OutsideFloors(int16_t level) {
    // With two storeys, levels 2 and 3 are drawn while 1 and 4 are not: the level above the top
    // storey still belongs to the range.
    const int16_t top = gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount;
    return level == 1 || level > top + 1;
}

}  // namespace

void TileClipBox(float& x0, float& y0, float& x1, float& y1) {
    const PlanRect& w = Frame().PlanClipWindow;
    x0 = std::min(w.x1, w.x2);
    y0 = std::min(w.y1, w.y2);
    x1 = std::max(w.x1, w.x2);
    y1 = std::max(w.y1, w.y2);
}

// The result is cleared before rec is read, so the two must be different objects. Paper y grows
// downwards, so the lower-left corner comes back with the larger y.
ClipCode RectToPaper(const MemberRec& rec, MemberRec& out) {
    out = MemberRec{};
    MemberRec b;
    b.x1 = rec.x1;
    b.y1 = rec.y1;
    b.x2 = rec.x2;
    b.y2 = rec.y2;
    MemberRec c;
    const int16_t code = SegmentOverlapPart(WindowRec(Frame().PlanClipWindow), b, c);
    if (code == 0) return 0;
    PlanToPaper(c.x1, c.y1, out.x1, out.y1);
    PlanToPaper(c.x2, c.y2, out.x2, out.y2);
    return code;
}

int16_t SegmentToPaper(const MemberRec& rec, MemberRec& out) {
    out = MemberRec{};
    SegmentRec s;
    const int16_t r = MemberClip(WindowRec(Frame().PlanClipWindow), rec, s);
    if (r == 0 || r == 9) return 0;
    PlanToPaper(s.x1, s.y1, out.x1, out.y1);
    PlanToPaper(s.x2, s.y2, out.x2, out.y2);
    return 1;
}

// Ends are compared after rounding to three decimals, so a tiny overshoot counts as touching. In a
// window from 0 to 10, the range -1 to 12 is cut at 0 (code 1) and then at 10, where the later cut
// wins with code 2; the range 11 to 12 gives 0.
RangeCode RangeToPaper(int16_t axis, float a, float b, float& p, float& q) {
    p = q = 0;
    const PlanRect& w = Frame().PlanWindow;
    const float lo = axis == 1 ? w.x1 : w.y1;
    const float hi = axis == 1 ? w.x2 : w.y2;
    if (RoundTo(a - hi, 3) > 0) return 0;
    RangeCode code = 3;
    if (RoundTo(a - lo, 3) < 0) {
        a = lo;
        code = 1;
    }
    if (RoundTo(b - lo, 3) < 0) return 0;
    if (RoundTo(b - hi, 3) > 0) {
        b = hi;
        code = 2;
    }
    float dummy = 0;
    if (axis == 1) {
        PlanToPaper(a, 0, p, dummy);
        PlanToPaper(b, 0, q, dummy);
    } else {
        // Along Y the start lies lower on the paper, so p is greater than q, and a length taken
        // from them needs its absolute value.
        PlanToPaper(0, a, dummy, p);
        PlanToPaper(0, b, dummy, q);
    }
    return code;
}

// Visibility is decided by the vertices: at least one must lie inside the clip window. The bounds
// are filled only when some, but not all, are inside.
int16_t PolyToPaper(const PolyRec& rec, PaperPolygon& out, std::array<float, 4>& bounds) {
    out = PaperPolygon{};
    bounds = {};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (!PolyMemberValidBounds(rec, minX, minY, maxX, maxY)) return 0;
    const int n = VertexCount(rec);
    int inside = 0;
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<size_t>(k);
        PlanToPaper(rec.x[i], rec.y[i], out.x[i], out.y[i]);
        if (ClipOutcode(rec.x[i], rec.y[i]) == 0) ++inside;
    }
    out.count = n;
    if (inside == 0) return 0;
    PlanToPaper(rec.gx, rec.gy, out.gx, out.gy);
    if (inside == n) return 1;
    // A box cut at the left and below (5) whose upper-right corner is inside (0) gives 500.
    const RectOutcode c1 = ClipOutcode(minX, minY);
    const RectOutcode c2 = ClipOutcode(maxX, maxY);
    PlanToPaper(minX, minY, bounds[0], bounds[1]);
    PlanToPaper(maxX, maxY, bounds[2], bounds[3]);
    return static_cast<int16_t>((c1 > 0 ? 100 * c1 : 0) + (c2 > 0 ? c2 : 0));
}

void DrawCutRect(ClipCode code, float X1, float Y1, float X2, float Y2, bool dashed) {
    if (code < 0) return;
    VqPrint& prn = ReportPrintEngine();
    // Code 102 splits into 1 and 2, cut at the left and at the right, so only the upper and lower
    // sides are drawn.
    const int c1 = code / 100, c2 = code % 100;
    auto side = [&](float ax, float ay, float bx, float by) {
        if (dashed)
            prn.DashLine(ax, ay, bx, by);
        else
            prn.VqLine(ax, ay, bx, by);
    };
    if (c2 < 8) side(X2, Y2, X1, Y2);
    if (c1 != 1 && c1 != 5) side(X1, Y2, X1, Y1);
    if (c1 != 4 && c1 != 5) side(X1, Y1, X2, Y1);
    if (c2 != 2 && c2 != 6 && c2 != 10) side(X2, Y1, X2, Y2);
}

std::string PolyLabelWord(int16_t kind, int16_t n) {
    switch (kind) {
        case kind::kEyuka3:
            return n >= 1 ? "*ﾕｶ(" : n < 0 ? "*ﾓﾉｵｷ(" : "*ﾀﾞﾐｰ";
        case kind::kEbalc3:
            return "*ﾊﾞﾙｺﾆｰ(";
        case kind::kEyane3:
            return "*ﾔﾈ(";
        default:
            return "";
    }
}

// An empty word with 3 gives "< F*3>", and the roof word with 2 gives "*ﾔﾈ(2)". Below 1 the word
// stands alone, with no number or closing bracket.
std::string PolyLabelText(const std::string& word, int16_t n) {
    if (word.empty()) return "< F*" + std::to_string(n) + ">";
    if (n < 1) return word;
    return word + std::to_string(n) + ")";
}

void DrawPolyMember(int16_t kind, int16_t level, int32_t number, int16_t& labelNumber) {
    const int16_t arrayKind = static_cast<int16_t>(kind < 0 ? -kind : kind);
    PolyRec rec;
    if (!PolyMemberGet(arrayKind, level, number, rec)) return;
    switch (kind) {
        case kind::kEbalc3:
            if (OutsideFloors(level) || rec.p2 == 1.0f) return;
            break;
        case kind::kEyane3:
        case 55:
        case kind::kKaidan3:
            if (OutsideFloors(level)) return;
            break;
        case kind::kEyuka3:
            break;
        case -kind::kEyuka3:
            break;
        default:
            return;
    }
    // Kind 47 chooses its word by the number it is called with, then shows
    // the stored floor number (none with the dummy word).
    const std::string word = PolyLabelWord(kind, labelNumber);
    // The caller's number changes here, before the slot and visibility tests, so it comes back
    // changed even when nothing is drawn.
    if (kind == kind::kEyuka3) labelNumber = word == "*ﾀﾞﾐｰ" ? int16_t{0} : rec.i3;
    if (IsEmptySlot(rec.x[0]) || IsDeletedSlot(rec.x[0])) return;
    PaperPolygon paper;
    std::array<float, 4> bounds{};
    const int16_t r = PolyToPaper(rec, paper, bounds);
    if (r == 0) return;
    VqPrint& prn = ReportPrintEngine();
    if (r == 1) {
        // Joins consecutive stored vertices and adds no closing edge: the outline closes only
        // where the record repeats its first vertex.
        for (int k = 0; k + 1 < paper.count; ++k) {
            const auto i = static_cast<size_t>(k);
            prn.VqLine(paper.x[i], paper.y[i], paper.x[i + 1], paper.y[i + 1]);
        }
    } else {
        for (int k = 0; k + 1 < paper.count; ++k) {
            const auto i = static_cast<size_t>(k);
            MemberRec edge, e;
            edge.x1 = rec.x[i];
            edge.y1 = rec.y[i];
            edge.x2 = rec.x[i + 1];
            edge.y2 = rec.y[i + 1];
            if (SegmentToPaper(edge, e) == 1) prn.VqLine(e.x1, e.y1, e.x2, e.y2);
        }
    }
    const PlanFrame& f = Frame();
    // The label sits on the centroid; if that falls outside the plan's grid, the outline remains
    // without a label.
    if (PointInRect(f.FigureOriginX, f.FigureOriginY, f.GridRight, f.GridBottom, paper.gx,
                    paper.gy) != 0)
        return;
    const std::string text = PolyLabelText(word, labelNumber);
    prn.BoxPrint(text, paper.gx, paper.gy, paper.gx, paper.gy, 4, kPrintWhite);
}

void FillPolygonPart(const std::vector<float>& vertices, int16_t shape) {
    PolyRec rec;
    const size_t n = std::min<size_t>(vertices.size() / 2, 7);
    for (size_t i = 0; i < n; ++i) {
        rec.x[i] = vertices[2 * i];
        rec.y[i] = vertices[2 * i + 1];
    }
    PolyMemberCentroid(rec, rec.gx, rec.gy);
    PaperPolygon p;
    std::array<float, 4> b{};
    const int16_t r = PolyToPaper(rec, p, b);
    if (r == 0) return;
    VqPrint& prn = ReportPrintEngine();
    PrintLibrary& lib = prn.Library();
    auto tri = [&](size_t a, size_t c, size_t d) {
        lib.PR_TriangleFill(p.x[a], p.y[a], p.x[c], p.y[c], p.x[d], p.y[d]);
    };
    auto quad = [&](size_t a, size_t c, size_t d, size_t e) {
        lib.PR_QuadrangleFill(p.x[a], p.y[a], p.x[c], p.y[c], p.x[d], p.y[d], p.x[e], p.y[e]);
    };
    // The shape must agree with the vertex order. Five corners split into triangle 0-1-2 and
    // quadrangle 0-2-3-4; six split along the line from 2 to 5.
    switch (shape) {
        case 3:
        case -3:
            tri(0, 1, 2);
            break;
        case 4:
        case 2:
            quad(0, 1, 2, 3);
            break;
        case 5:
            tri(0, 1, 2);
            quad(0, 2, 3, 4);
            break;
        case 6:
            quad(0, 1, 2, 5);
            quad(2, 3, 4, 5);
            break;
        default:
            return;
    }
    // Paper y grows downwards, so the lowest point is the largest y. It includes vertices beyond
    // the tile.
    float lowest = 0;
    for (int k = 0; k < p.count; ++k) lowest = std::max(lowest, p.y[static_cast<size_t>(k)]);
    prn.SetCurrentGraphicsY(lowest);
    if (r == 1) return;
    // The fill reaching beyond the tile is painted over in white, from the
    // plan's edge to the polygon's bounding box.
    const PlanFrame& f = Frame();
    const float L = f.FigureOriginX, T = f.FigureOriginY;
    const float R = f.GridRight - f.RightBand, B = f.GridBottom - f.BottomBand;
    const float bx1 = b[0], by1 = b[1], bx2 = b[2], by2 = b[3];  // lower-left, upper-right
    const int c1 = r / 100, c2 = r % 100;
    // The brush stays white after a cut polygon, so a caller must set its own again before the
    // next fill.
    lib.PR_SetBrush(kPrBrushSolid, kPrintWhite);
    auto mask = [&](float x1, float y1, float x2, float y2) {
        lib.PR_QuadrangleFill(x1, y1, x2, y1, x2, y2, x1, y2);
    };
    if (c1 == 4 || c1 == 5) mask(bx1, B, bx2, by1);
    if (c1 == 1 || c1 == 5) mask(bx1, by2, L, by1);
    if (c2 >= 8) mask(bx1, by2, bx2, T);
    if (c2 == 2 || c2 == 6 || c2 == 10) mask(R, by2, bx2, by1);
}

bool FigureZonePass(int16_t zoneMask) {
    if (gModel.ZoneCount <= 0) return true;
    // Clamping to 14 keeps the bit within a positive 16-bit mask. Zone 2 tests bit 4: mask 6
    // passes, mask 3 does not.
    const int bit = 1 << std::clamp<int>(gModel.CurrentZone, 0, 14);
    return (zoneMask & bit) == bit;
}

bool FigureRealFinish(int16_t kind, float p1) {
    VQdezeDado* doc = Document();
    const auto n = static_cast<int16_t>(RoundHalfEven(p1, 0));
    return FinishDamyIndex(kind, n, doc ? doc->Gene() : nullptr) >= 1;
}

}  // namespace zel
