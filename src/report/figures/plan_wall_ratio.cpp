/*
 * Draws the wall-ratio figure of a storey: the floor area in the two end strips is hatched, then
 * outlines, quarter lines, walls and columns go on top. DrawWallRatioFigure takes the quarter
 * positions and building bounds from the wall object and passes them to the fill helpers and to
 * DrawQuarterLines. Rectangular floors and balconies are cut by StripPart, polygon floors by
 * CutPolyFloors. The brush and pen of the print library are shared state, so a fill uses whatever
 * was selected last and the order of the calls matters.
 */
#include "report/figures/plan_wall_ratio.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/print_library.h"
#include "print/vq_print.h"
#include "report/figures/plan_columns_walls.h"
#include "report/figures/plan_draw_ops.h"
#include "report/figures/plan_figure.h"
#include "report/figures/plan_floor_area.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Hatch styles of the print library's brushes.
constexpr int32_t kStripHatch = 5;
// For floors of the second storey drawn over those of the first.
constexpr int32_t kUpperHatch = 7;
constexpr int32_t kCantileverHatch = 4;

VQEJiku* Walls() {
    VQdezeDado* doc = Document();
    return doc ? doc->VIVozorud() : nullptr;
}

std::string Width(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(RoundTo(v, 3)));
    return buf;
}

// Equality to four decimals: a difference of 0.00004 passes, one of 0.0002 does not.
bool Near4(float a, float b) { return RoundTo(a - b, 4) == 0; }

// The two strips of a direction: strip codes of ZoneAreaPos and positions.
struct Strip {
    int16_t code;
    float position;
};
// Pairs each quarter position with the side it bounds. Direction 1 takes what lies left of q1
// (code 3) and right of q2 (code 4); the other direction takes below q1 (1) and above q2 (2).
std::array<Strip, 2> Strips(int16_t a, float q1, float q2) {
    if (a == 1) return {{{3, q1}, {4, q2}}};
    return {{{1, q1}, {2, q2}}};
}

// The part of a rectangle in a strip; false when nothing is left.
bool StripPart(const MemberRec& m, const Strip& s, MemberRec& part) {
    // ZoneAreaPos cuts the corners it is given in place, so the member is copied first; the width
    // and height it returns are not needed.
    part = m;
    float w = 0, h = 0;
    return VQEJiku::ZoneAreaPos(part.x1, part.y1, part.x2, part.y2, s.code, s.position, w, h);
}

// Fills with the brush the caller has selected. Paper y grows downward, so the model's upper edge
// y2 is passed as the top of the box.
void BoxFillVisible(PrintLibrary& lib, const MemberRec& part) {
    MemberRec p;
    if (RectToPaper(part, p) == 0) return;
    lib.PR_BoxFill(p.x1, p.y2, p.x2, p.y1);
}

bool OrdinaryFloor(const MemberRec& m) { return m.p2 == 0 && FigureRealFinish(kind::kEyuka, m.p1); }

void FillUpperStripFloors(const Strip& s) {
    PrintLibrary& lib = ReportPrintEngine().Library();
    lib.PR_SetBrush(kUpperHatch, kPrintWhite);
    EachFigureMember(kind::kEyuka, 2, [&](int32_t, const MemberRec& m) {
        MemberRec part;
        if (OrdinaryFloor(m) && StripPart(m, s, part)) BoxFillVisible(lib, part);
    });
}

// Selects pen and brush anew for every part, because FillUpperStripFloors leaves its own hatch
// selected. On the first storey the upper floors of the strip are filled again after each part,
// since that part may just have covered them.
void FillStripPart(int16_t storey, const MemberRec& part, const Strip& s) {
    MemberRec p;
    if (RectToPaper(part, p) == 0) return;
    PrintLibrary& lib = ReportPrintEngine().Library();
    lib.PR_SetPen(kPrPenNone);
    lib.PR_SetBrush(kStripHatch, kPrintWhite);
    lib.PR_BoxFill(p.x1, p.y2, p.x2, p.y1);
    // Where the storey above stands on the first storey.
    if (storey == 1) FillUpperStripFloors(s);
}

// Cuts every ordinary floor with both strips. A floor from 0 to 8 with q1 = 2 and q2 = 6 gives two
// parts, 0 to 2 and 6 to 8; one lying wholly between the quarter lines gives none.
void FillQuarterFloors(int16_t storey, int16_t a, float q1, float q2) {
    VqPrint& prn = ReportPrintEngine();
    prn.PushPen();
    prn.SetPen(0);
    EachFigureMember(kind::kEyuka, storey, [&](int32_t, const MemberRec& m) {
        DoEvents();
        if (!OrdinaryFloor(m)) return;
        for (const Strip& s : Strips(a, q1, q2)) {
            MemberRec part;
            if (StripPart(m, s, part)) FillStripPart(storey, part, s);
        }
    });
    prn.PopPen();
}

// The caller selects the brush. type is the first code of a pair, 1 or 3, and type + 1 is the
// opposite strip.
void FillQuarterPolyFloors(int16_t level, int16_t type, float q1, float q2) {
    std::vector<PolyRec> parts;
    CutPolyFloors(level, type, q1, parts);
    // CutPolyFloors clears the list it fills, so the second strip needs one of its own before the
    // two are joined.
    std::vector<PolyRec> more;
    CutPolyFloors(level, static_cast<int16_t>(type + 1), q2, more);
    parts.insert(parts.end(), more.begin(), more.end());
    for (const PolyRec& r : parts) {
        PointList pl(1);
        // A record holds at most seven points. The list ends at an x of 0 or at the point that
        // repeats the first one, which is itself still added.
        for (size_t i = 0; i < 7 && r.x[i] != 0.0f; ++i) {
            pl.Add(r.x[i], r.y[i]);
            if (i > 0 && Near4(r.x[i], r.x[0]) && Near4(r.y[i], r.y[0])) break;
        }
        const int16_t shape = PolygonShape(pl);
        std::vector<float> v;
        for (const Point& pt : pl.pts) {
            v.push_back(pt.x);
            v.push_back(pt.y);
        }
        FillPolygonPart(v, shape);
    }
}

// Outlines each visible balcony whole but hatches just its parts in the strips. Without wall data
// none counts as cantilevered and all get the strip hatch.
void FillQuarterBalconies(int16_t a, float q1, float q2) {
    VqPrint& prn = ReportPrintEngine();
    PrintLibrary& lib = prn.Library();
    VQEJiku* walls = Walls();
    prn.PushPen();
    prn.SetPen(1);
    EachFigureMember(kind::kEbalc, 2, [&](int32_t no, const MemberRec& m) {
        DoEvents();
        MemberRec p;
        if (RectToPaper(m, p) == 0) return;
        prn.Box(p.x1, p.y1, p.x2, p.y2);
        const bool cantilevered = walls && walls->KatamotiBalc(no, 2);
        lib.PR_SetBrush(cantilevered ? kCantileverHatch : kStripHatch, kPrintWhite);
        for (const Strip& s : Strips(a, q1, q2)) {
            MemberRec part;
            if (StripPart(m, s, part)) BoxFillVisible(lib, part);
        }
    });
    prn.PopPen();
}

}  // namespace

int16_t CutPolyFloors(int16_t level, int16_t type, float position, std::vector<PolyRec>& parts) {
    parts.clear();
    const bool across = type == 1 || type == 2;
    // The cutting line runs toward +x for types 1 and 2 and toward +y for types 3 and 4. Its
    // direction matters, because the side kept is given relative to it.
    SegmentRec line = across ? SegmentRec{0, position, 100, position}
                             : SegmentRec{position, 0, position, 100};
    // Side 2 is the right-hand side of the line: below a line running toward +x (type 1) and right
    // of one running toward +y (type 4). Types 2 and 3 keep the left-hand side.
    const int16_t side = type == 1 || type == 4 ? 2 : 1;
    EachUsedPoly(kind::kEyuka3, level, [&](int32_t, const PolyRec& r) {
        if (r.p2 != 0 || !FigureRealFinish(kind::kEyuka3, r.p1)) return;
        const PolyRec part = PolyMemberCut(r, line, side);
        float cx = 0, cy = 0;
        // The centroid call is made for the area it returns. An area that rounds to 0 at three
        // decimals is a leftover of the cut and is dropped.
        if (RoundTo(PolyMemberCentroid(part, cx, cy), 3) != 0) parts.push_back(part);
    });
    return static_cast<int16_t>(parts.size());
}

void DrawQuarterLines(int16_t a, float q1, float q2, float b1, float b2) {
    VqPrint& prn = ReportPrintEngine();
    const PlanFrame& f = Frame();
    const PlanRect& clip = f.PlanClipWindow;
    const float gr = f.GridRight, gb = f.GridBottom;
    const float xl = f.FigureLeft + f.LeftBand / 2;
    prn.SetPen(3);
    prn.DashDotLength = 2;
    prn.PushFont("", 7, 0);
    // Paper position of a line across the direction at model position v.
    const auto visible = [&](float v, float& paper) {
        // Tests a line spanning the clip window less 0.5 at both ends, so that v alone decides
        // whether it shows. On failure paper keeps its old value, so callers must look at the
        // result first.
        MemberRec m, out;
        if (a == 1)
            m.x1 = v, m.y1 = clip.y1 + 0.5f, m.x2 = v, m.y2 = clip.y2 - 0.5f;
        else
            m.x1 = clip.x1 + 0.5f, m.y1 = v, m.x2 = clip.x2 - 0.5f, m.y2 = v;
        if (SegmentToPaper(m, out) != 1) return false;
        paper = a == 1 ? out.x1 : out.y1;
        return true;
    };
    bool set1 = false, set2 = false;
    float pb1 = 0, pb2 = 0;
    for (int k = 0; k < 2; ++k) {
        const float q = k == 0 ? q1 : q2, b = k == 0 ? b1 : b2;
        // Both widths come out positive, measured from the outer bound to the quarter line. Bounds
        // 0 and 8 with quarter lines at 2 and 6 give 2.000 on either side and 8.000 for the
        // building.
        const float width = k == 0 ? q1 - b1 : b2 - q2;
        bool& set = k == 0 ? set1 : set2;
        float& pb = k == 0 ? pb1 : pb2;
        float P = 0;
        // Set again in each pass, because the dimension lines below switch to pen 1.
        prn.SetPen(3);
        if (!visible(q, P)) continue;
        if (a == 1) {
            prn.DashLine(P, f.FigureTop + f.TopBand / 2, P, gb);
            prn.SetPen(1);
            prn.VqLine(P, gb + 3, P, gb + 7);
            if (visible(b, pb)) {
                set = true;
                prn.VqLine(pb, gb + 3, pb, gb + 11);
                prn.VqLine(pb, gb + 7, P, gb + 7);
                prn.AlignPrint(Width(width), pb, gb + 6, P, gb + 6, 7);
            } else {
                // The bound lies in another tile: towards its side.
                const float to = k == 0 ? xl : gr;
                prn.ArrowLine(P, gb + 7, to, gb + 7, 1, 2, 2);
                prn.AlignPrint(Width(width), P, gb + 6, to, gb + 6, 7);
            }
        } else {
            prn.DashLine(xl, P, gr, P);
            prn.SetPen(1);
            prn.VqLine(gr + 2, P, gr + 6, P);
            if (visible(b, pb)) {
                set = true;
                prn.VqLine(gr + 6, pb, gr + 6, P);
                prn.VqLine(gr + 2, pb, gr + 6, pb);
                prn.AlignPrint(Width(width), gr + 5, pb, gr + 5, P, 5);
            } else {
                // The lower bound lies below the tile, the upper above it.
                const float to = k == 0 ? gb + f.BottomBand / 2 : f.FigureTop + f.TopBand / 2;
                prn.ArrowLine(gr + 6, P, gr + 6, to, 1, 2, 2);
                prn.AlignPrint(Width(width), gr + 5, P, gr + 5, to, 5);
            }
        }
    }
    prn.SetPen(1);
    // In this direction a bound outside the tile is replaced by the figure's margin, so the
    // building width is still written. In the other one it appears only when both bounds were
    // found in the tile.
    if (a == 1) {
        if (set1) prn.VqLine(pb1, gb + 3, pb1, gb + 11);
        if (!set1) pb1 = xl;
        if (set2) prn.VqLine(pb2, gb + 3, pb2, gb + 11);
        if (!set2) pb2 = gr;
        prn.VqLine(pb1, gb + 11, pb2, gb + 11);
        prn.AlignPrint(Width(b2 - b1), pb1, gb + 10, pb2, gb + 10, 7);
    } else {
        if (set1) prn.VqLine(gr + 6, pb1, gr + 10, pb1);
        if (set2) prn.VqLine(gr + 6, pb2, gr + 10, pb2);
        if (set1 && set2) {
            prn.VqLine(gr + 10, pb1, gr + 10, pb2);
            prn.AlignPrint(Width(b2 - b1), gr + 9, pb1, gr + 9, pb2, 5);
        }
    }
    prn.PopFont();
    // The dash setting belongs to the shared engine and would carry over into later figures.
    prn.DashDotLength = 0;
}

void DrawWallRatioFigure(int16_t storey, int16_t a) {
    VQEJiku* walls = Walls();
    if (!walls) return;
    const float q1 = walls->QuaterPos(storey, a, 1), q2 = walls->QuaterPos(storey, a, 2);
    const float b1 = walls->QuaterMinMax(storey, a, 1), b2 = walls->QuaterMinMax(storey, a, 2);
    VqPrint& prn = ReportPrintEngine();
    PrintLibrary& lib = prn.Library();
    prn.PushFont("", 9, 0);
    prn.PushPen();
    // Without a pen the cut parts get no outline of their own; the floor outlines are drawn later
    // by DrawFloorAreaFigure.
    lib.PR_SetPen(kPrPenNone);
    const int16_t t = a == 1 ? 3 : 1;
    // With two storeys the upper polygon floors go over the lower ones in a second hatch, so level
    // 1 has to be filled first.
    if (storey == 1 && gModel.StoreyCount == 2) {
        lib.PR_SetBrush(kStripHatch, kPrintWhite);
        FillQuarterPolyFloors(1, t, q1, q2);
        lib.PR_SetBrush(kUpperHatch, kPrintWhite);
        FillQuarterPolyFloors(2, t, q1, q2);
    } else {
        lib.PR_SetBrush(kStripHatch, kPrintWhite);
        FillQuarterPolyFloors(storey, t, q1, q2);
    }
    if (storey == 1) FillQuarterBalconies(a, q1, q2);
    FillQuarterFloors(storey, a, q1, q2);
    prn.PopPen();
    // Outlines, lines, walls and columns follow the hatching so that no fill covers them.
    DrawFloorAreaFigure(storey);
    DrawQuarterLines(a, q1, q2, b1, b2);
    // Passing the direction and quarter positions limits the walls to those of the strips.
    DrawBearingWalls(storey, 1, a, q1, q2);
    DrawColumns(storey, 1, 0);
    prn.SetPen(1);
    prn.DashLineLength = 1;
    prn.PopFont();
}

void DrawWallRatioXTile(int16_t storey) { DrawWallRatioFigure(storey, 2); }
void DrawWallRatioYTile(int16_t storey) { DrawWallRatioFigure(storey, 1); }

}  // namespace zel
