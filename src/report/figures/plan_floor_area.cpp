/*
 * Draws the members of one tile for the floor-area, seismic-weight and outline plans. Each drawer
 * walks the members of a storey or of the level above it, converts them to paper coordinates,
 * drops those off the tile and prints line work with a label. What a storey carries is read from
 * level storey + 1, its own walls and elevators from the storey itself. The outline plan reuses
 * the floor-area figure and the balcony and roof drawers, which choose their labels by the kind in
 * the shared frame. Pen and font are state of the one print engine, so the order of the calls
 * matters.
 */
#include "report/figures/plan_floor_area.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "document/vqdezedado.h"
#include "loads/derived_values.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/vq_print.h"
#include "report/figures/plan_draw_ops.h"
#include "report/figures/plan_figure.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

VQGene* Gene() {
    VQdezeDado* doc = Document();
    return doc ? doc->Gene() : nullptr;
}

// The mapped finish of an area member (its P1 as a whole number).
int16_t Finish(int16_t kind, float p1) {
    // P1 is held as a float, so it is rounded and not truncated: 2.9999 gives 3. Callers treat a
    // result below 1 as no finish and either skip the member or mark its label with (*).
    return FinishDamyIndex(kind, static_cast<int16_t>(std::lround(p1)), Gene());
}

// A rectangle member with its corners in order, as the clipping wants it.
MemberRec Ordered(const MemberRec& m) {
    // Works on a copy; x1 = 5, x2 = 2 becomes 2 and 5. Only for rectangles: sorting x and y
    // separately would turn a sloping segment (0,3)-(2,1) into (0,1)-(2,3), so the wall and load
    // drawers pass their members on unsorted.
    MemberRec r = m;
    r.x1 = std::min(m.x1, m.x2);
    r.x2 = std::max(m.x1, m.x2);
    r.y1 = std::min(m.y1, m.y2);
    r.y2 = std::max(m.y1, m.y2);
    return r;
}

// Takes paper coordinates and the code that RectToPaper gave for them. Code -1 gets a closed box,
// other codes go to DrawCutRect; callers have already returned on 0.
void Outline(ClipCode c, const MemberRec& p) {
    if (c == -1)
        ReportPrintEngine().Box(p.x1, p.y1, p.x2, p.y2);
    else
        DrawCutRect(c, p.x1, p.y1, p.x2, p.y2, false);
}

// A rectangle member outlined with its dashed diagonal and its label boxed
// in white; nothing when it lies off the tile.
void CrossedRect(VqPrint& prn, const MemberRec& m, const std::string& label) {
    MemberRec p;
    const ClipCode c = RectToPaper(Ordered(m), p);
    if (c == 0) return;
    prn.SetPen(-3);
    prn.VqLine(p.x1, p.y1, p.x2, p.y2);
    prn.SetPen(2);
    Outline(c, p);
    // Printed last, so that the white ground covers the diagonal behind the text.
    prn.BoxPrint(label, p.x1, p.y1, p.x2, p.y2, 4, kPrintWhite);
}

// Measured in paper mm: at 10 mm per metre the tolerance of 0.1 mm is 1 cm of the model. A sloping
// member counts as not vertical and is labelled like a horizontal one.
bool Vertical(const MemberRec& p) { return std::fabs(p.x1 - p.x2) < 0.1f; }

// The walls and inner walls of the seismic-weight figure.
void WeightWalls(int16_t kindCode, int16_t level, const char* letter) {
    // Sets no pen or font of its own, so the caller must have chosen them.
    VqPrint& prn = ReportPrintEngine();
    EachFigureMember(kindCode, level, [&](int32_t no, const MemberRec& m) {
        MemberRec p;
        if (SegmentToPaper(m, p) != 1) return;
        prn.VqLine(p.x1, p.y1, p.x2, p.y2);
        prn.VqCircle(p.x1, p.y1, 0.5f, 0);
        prn.VqCircle(p.x2, p.y2, 0.5f, 0);
        std::string label = letter + std::to_string(no);
        if (Finish(kindCode, m.p1) < 1) label += "(*)";
        // Paper y grows downwards, so y1 - 3 lies above a horizontal wall; the label of a vertical
        // wall starts 0.5 mm to its right.
        if (Vertical(p))
            prn.AlignPrint(label, p.x1 + 0.5f, p.y1, p.x1 + 5, p.y2 + 4, 3);
        else
            prn.AlignPrint(label, p.x1, p.y1, p.x2 - 4, p.y1 - 3, 4);
    });
}

// An auxiliary wall: dashed beside its line, circles at its ends and the
// label on the side that the storey (and, for an upper wall, the other
// side) gives.
void AuxWall(int32_t no, const MemberRec& m, int16_t storey, bool upper) {
    VqPrint& prn = ReportPrintEngine();
    MemberRec p;
    if (SegmentToPaper(m, p) != 1) return;
    // Moves the end points in place, so the dashes, circles and label below all follow the shifted
    // line.
    SegmentShiftXY(p.x1, p.y1, p.x2, p.y2, -0.5f);
    prn.DashLine(p.x1, p.y1, p.x2, p.y2);
    prn.VqCircle(p.x1, p.y1, 0.5f, 0);
    prn.VqCircle(p.x2, p.y2, 0.5f, 0);
    std::string label = "H" + std::to_string(no);
    if (upper) label += "/" + std::to_string(storey + 1) + "F";
    const bool odd = storey % 2 == 1;
    // A wall keeps its side in both figures that show it. One of level 3 is an upper wall on
    // storey 2 (even, upper: true) and an own wall on storey 3 (odd, not upper: true); one of
    // level 2 gives false both times. Own and upper walls of one figure therefore take opposite
    // sides.
    const bool first = odd != upper;  // the side an odd storey's own walls take
    if (Vertical(p)) {
        const float x = first ? p.x1 + 1 : p.x1 - 1;
        prn.AlignPrint(label, x, p.y1, x, p.y2, first ? 3 : 5);
    } else {
        const float y = first ? p.y1 - 1 : p.y1 + 1;
        prn.AlignPrint(label, p.x1, y, p.x2, y, first ? 7 : 1);
    }
}

// What differs between balconies and roofs in SeismicAreas: the member kinds of rectangles and
// polygons, the pen, the word for the outline plan and the letter put before the number in the
// weight figure.
struct AreaKind {
    int16_t rect, poly;
    int32_t pen;
    const char* word;
    const char* letter;
};

void SeismicAreas(int16_t storey, const AreaKind& k) {
    VqPrint& prn = ReportPrintEngine();
    const auto level = static_cast<int16_t>(storey + 1);
    // The outline plan comes here as kind -4 and labels with the word; the weight figure is kind 3
    // and labels with letter and number, such as R5 or R5(*).
    const bool outline = Frame().FigureKind <= 0;
    prn.SetFontSize(9);
    prn.PushFont("", 7, 0);
    prn.SetPen(k.pen);
    EachFigureMember(k.rect, level, [&](int32_t no, const MemberRec& m) {
        MemberRec p;
        const ClipCode c = RectToPaper(Ordered(m), p);
        if (c == 0) return;
        prn.VqLine(p.x1, p.y1, p.x2, p.y2);
        const int16_t finish = Finish(k.rect, m.p1);
        std::string label;
        if (outline) {
            if (finish > 0) label = k.word;
        } else {
            label = k.letter + std::to_string(no);
            if (finish <= 0) label += "(*)";
        }
        // Happens only on the outline plan, for a member without a finish: it gets neither label
        // nor outline.
        if (label.empty()) return;
        prn.AlignPrint(label, p.x1, p.y1, p.x2 + 6, p.y2, 4);
        Outline(c, p);
    });
    EachUsedPoly(k.poly, level, [&](int32_t no, const PolyRec& r) {
        // EachUsedPoly leaves the zone test to its callback, here and in the floor drawers.
        if (!FigureZonePass(r.zone)) return;
        if (outline && Finish(k.poly, r.p1) <= 0) return;
        auto label = static_cast<int16_t>(no);
        DrawPolyMember(k.poly, level, no, label);
    });
}

}  // namespace

// With storage 0 it draws the floors of the storey itself whose P2 is 0; otherwise those of the
// level above whose P2 is not 0. For storey 1 that means level 1, then level 2.
void DrawFloorAreas(int16_t storey, int16_t storage) {
    VqPrint& prn = ReportPrintEngine();
    const auto level = static_cast<int16_t>(storage == 0 ? storey : storey + 1);
    // Has to come before the loop, whose labels take their number from P4.
    EYukaNumbering(level, Gene());
    EachFigureMember(kind::kEyuka, level, [&](int32_t, const MemberRec& m) {
        if (Finish(kind::kEyuka, m.p1) <= 0) return;
        // Both sides are yes-or-no values, so a member is skipped when they differ: storage 1 with
        // P2 = 0 gives false against true.
        if ((storage == 0) != (m.p2 == 0)) return;
        const auto n = static_cast<int32_t>(std::lround(m.p4));
        CrossedRect(prn, m,
                    n < 1          ? std::string("ﾕｶ(ﾀﾞﾐｰ)")
                    : storage == 0 ? "ﾕｶ(" + std::to_string(n) + ")"
                                   : "ﾓﾉｵｷ(" + std::to_string(n) + ")");
    });
    prn.SetPen(-2);
    prn.SetPen(2);
    EachUsedPoly(kind::kEyuka3, level, [&](int32_t no, const PolyRec& r) {
        if (!FigureZonePass(r.zone) || Finish(kind::kEyuka3, r.p1) <= 0) return;
        if ((storage == 0) != (r.p2 == 0)) return;
        // The sign tells floors (1) from storage (-1); SeismicAreas passes the polygon's own
        // number instead.
        int16_t label = storage == 0 ? int16_t{1} : int16_t{-1};
        DrawPolyMember(kind::kEyuka3, level, no, label);
    });
}

// Runs DrawFloorAreas twice, floors first and then storage, and adds the elevators of the storey.
// The font pushed here is popped at the end.
void DrawFloorAreaFigure(int16_t storey) {
    VqPrint& prn = ReportPrintEngine();
    prn.PushFont("", 7, 0);
    prn.SetPen(2);
    DrawFloorAreas(storey, 0);
    DrawFloorAreas(storey, 1);
    EachUsedMember(kind::kEv, storey, [&](int32_t no, const MemberRec& m) {
        DoEvents();
        // EachUsedMember needs the zone test in its callback, unlike the EachFigureMember loops.
        if (!FigureZonePass(m.zone)) return;
        CrossedRect(prn, m, "EV(" + std::to_string(no) + ")");
    });
    prn.SetPen(0);
    prn.PopFont();
}

// Both callers run this directly before DrawSeismicRoofs, which sets the pen back to 0.
void DrawSeismicBalconies(int16_t storey) {
    SeismicAreas(storey, {kind::kEbalc, kind::kEbalc3, -4, "ﾊﾞﾙｺﾆｰ", "B"});
}

void DrawSeismicRoofs(int16_t storey) {
    SeismicAreas(storey, {kind::kEyane, kind::kEyane3, -1, "ﾔﾈ", "R"});
    VqPrint& prn = ReportPrintEngine();
    prn.SetPen(0);
    prn.PopFont();
}

void DrawSeismicWeightFigure(int16_t storey) {
    VqPrint& prn = ReportPrintEngine();
    // Floors, balconies, roofs, line loads and point loads come from this level; for storey 1 that
    // is level 2, drawn together with the walls of level 1.
    const auto upper = static_cast<int16_t>(storey + 1);
    prn.SetFontSize(9);
    prn.PushFont("", 7, 0);
    prn.SetPen(0);
    prn.SetPen(-3);
    EachFigureMember(kind::kEyuka, upper, [&](int32_t no, const MemberRec& m) {
        MemberRec p;
        const ClipCode c = RectToPaper(Ordered(m), p);
        if (c == 0) return;
        prn.VqLine(p.x1, p.y1, p.x2, p.y2);
        std::string label = "F" + std::to_string(no);
        if (Finish(kind::kEyuka, m.p1) < 1) label += "(*)";
        prn.AlignPrint(label, p.x1, p.y1, p.x2 + 6, p.y2, 4);
        Outline(c, p);
    });
    EachUsedPoly(kind::kEyuka3, upper, [&](int32_t no, const PolyRec& r) {
        if (!FigureZonePass(r.zone)) return;
        int16_t label = 1;
        DrawPolyMember(kind::kEyuka3, upper, no, label);
    });
    DrawSeismicBalconies(storey);
    DrawSeismicRoofs(storey);

    prn.SetFontSize(9);
    prn.PushFont("", 7, 0);
    prn.SetPen(2);
    EachFigureMember(kind::kEv, storey, [&](int32_t no, const MemberRec& m) {
        MemberRec p;
        const ClipCode c = RectToPaper(Ordered(m), p);
        if (c == 0) return;
        prn.VqLine(p.x1, p.y1, p.x2, p.y2);
        prn.AlignPrint("EV" + std::to_string(no), p.x1, p.y1, p.x2, p.y2, 4);
        Outline(c, p);
    });
    prn.SetPen(0);
    // WeightWalls and the loops after it set no pen, so this one holds for the walls and loads
    // down to the end.
    prn.SetPen(3);
    WeightWalls(kind::kWall, storey, "W");
    WeightWalls(kind::kInwall, storey, "I");
    // Only storeys 1 and 2 ask for these walls, so level 3 is the highest one read; the other
    // loops read the level above for every storey.
    if (storey < 3) {
        EachFigureMember(kind::kBwall, upper, [&](int32_t no, const MemberRec& m) {
            MemberRec p;
            if (SegmentToPaper(m, p) != 1) return;
            prn.VqLine(p.x1, p.y1, p.x2, p.y2);
            const std::string label = "T" + std::to_string(no);
            if (Vertical(p))
                prn.AlignPrint(label, p.x1 + 0.5f, p.y1, p.x1 + 5, p.y2, 3);
            else
                prn.AlignPrint(label, p.x1, p.y1, p.x2, p.y1 - 3, 4);
        });
    }
    EachFigureMember(kind::kTumakabe, storey,
                     [&](int32_t no, const MemberRec& m) { AuxWall(no, m, storey, false); });
    // An upper auxiliary wall that stands on a floor of the level above
    // belongs to that storey's weight.
    EachFigureMember(kind::kTumakabe, upper, [&](int32_t no, const MemberRec& m) {
        // One end on a floor is enough to leave the wall out here; it still appears as an own wall
        // in the figure of the next storey.
        if (EyukaAtPoint(upper, m.x1, m.y1, 1) != 0 || EyukaAtPoint(upper, m.x2, m.y2, 1) != 0)
            return;
        AuxWall(no, m, storey, true);
    });
    EachFigureMember(kind::kWload, upper, [&](int32_t no, const MemberRec& m) {
        MemberRec p;
        if (SegmentToPaper(m, p) != 1) return;
        // Opposite in sign to the shift in AuxWall, so a load and an auxiliary wall running the
        // same way along one line lie 1 mm apart and both stay readable.
        SegmentShiftXY(p.x1, p.y1, p.x2, p.y2, 0.5f);
        prn.DashDotLine(p.x1, p.y1, p.x2, p.y2);
        prn.VqCircle(p.x1, p.y1, 0.5f, 0);
        prn.VqCircle(p.x2, p.y2, 0.5f, 0);
        const std::string label = "L" + std::to_string(no);
        if (Vertical(p)) {
            // The label is anchored at a third of the length, not the middle: from 30 to 60 mm it
            // sits at 40.
            const float y = p.y1 + (p.y2 - p.y1) / 3;
            prn.AlignPrint(label, p.x1 + 1, y, p.x1 + 1, y, 3);
        } else {
            const float x = p.x1 + (p.x2 - p.x1) / 3;
            prn.AlignPrint(label, x, p.y1 - 1, x, p.y1 - 1, 1);
        }
    });
    EachFigureMember(kind::kPload, upper, [&](int32_t no, const MemberRec& m) {
        // A point load uses only its first corner. Copying it over the second makes a rectangle of
        // no size, so whatever x2 and y2 hold cannot affect the tile test.
        MemberRec point = m;
        point.x2 = m.x1;
        point.y2 = m.y1;
        MemberRec p;
        if (RectToPaper(point, p) == 0) return;
        const float x = p.x1, y = p.y1;
        // The arrow joins the load point to a spot 1.5 mm left and 3 mm above it, where the label
        // is anchored: (100, 80) gives (98.5, 77).
        prn.ArrowLine(x, y, x - 1.5f, y - 3, 0.6f, 1, 1);
        prn.AlignPrint("P" + std::to_string(no), x - 1.5f, y - 3, x - 1.5f, y - 3, 5);
    });
    prn.SetPen(0);
    prn.PopFont();
}

void DrawOutlinePlanTile(int16_t storey) {
    DrawFloorAreaFigure(storey);
    if (storey > 1) {
        // SeismicAreas looks one level up, so storey - 1 yields the balconies and roofs of this
        // storey's own level: storey 2 passes 1 and reads level 2. Storey 1 draws none.
        DrawSeismicBalconies(static_cast<int16_t>(storey - 1));
        DrawSeismicRoofs(static_cast<int16_t>(storey - 1));
    }
}

}  // namespace zel
