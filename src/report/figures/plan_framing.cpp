/*
 * Draws the members of the framing plan and the beam figures. Apart from the registered names,
 * which come from the beam table, the drawers walk one level with EachTileMember, turn each member
 * into paper coordinates and skip it when the conversion reports nothing to draw. A storey's plan
 * combines the columns of that storey with beams, joists and roof members of level storey + 1. The
 * pen belongs to the shared print engine: some drawers restore it and others leave it changed, so
 * the SetPen calls between them matter.
 */
#include "report/figures/plan_framing.h"

#include <cmath>
#include <string>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "loads/derived_values.h"
#include "loads/tracing_searches.h"
#include "members/vqbeam.h"
#include "members/vqneda.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/figures/plan_columns_walls.h"
#include "report/figures/plan_draw_ops.h"
#include "report/figures/plan_figure.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

// Halves round away from zero, so 2.5 prints as 3.
std::string WholeText(float v) { return std::to_string(std::lround(v)); }

// Collapses a member onto its first end, so that whatever its second end holds has no influence on
// where a point member lands on paper.
MemberRec PointOf(const MemberRec& c) {
    MemberRec p = c;
    p.x2 = c.x1;
    p.y2 = c.y1;
    return p;
}

// The paper segment moved sideways by +d and -d and shortened at both ends
// by cut (lengthened when negative), each drawn solid or dashed.
void DrawPairOf(const MemberRec& paper, float d, float cut, bool dashed) {
    VqPrint& prn = ReportPrintEngine();
    for (float side : {d, -d}) {
        // Each side starts from fresh copies of the axis, because the shift works on these
        // variables and the second line must not be offset from the first. With d = 0.6 the lines
        // run 0.6 to either side, 1.2 apart.
        float x1 = paper.x1, y1 = paper.y1, x2 = paper.x2, y2 = paper.y2;
        SegmentShiftXY(x1, y1, x2, y2, side);
        SegmentRec s;
        SegmentExtendXY(x1, y1, x2, y2, s, cut, 3);
        if (dashed)
            prn.DashLine(s.x1, s.y1, s.x2, s.y2);
        else
            prn.VqLine(s.x1, s.y1, s.x2, s.y2);
    }
}

void DrawMemberPairs(int kind, int16_t level, float d, float cut, bool dashed) {
    EachTileMember(kind, level, IndexShape::kSegment, [&](int32_t, const MemberRec& m) {
        MemberRec p;
        if (SegmentToPaper(m, p) == 1) DrawPairOf(p, d, cut, dashed);
    });
}

bool Same3(float a, float b) { return RoundTo(a - b, 3) == 0; }

void Label(const std::string& text, float x1, float y1, float x2, float y2, AlignCode align) {
    ReportPrintEngine().BoxPrint(text, x1, y1, x2, y2, align, kPrintWhite);
}

}  // namespace

void DrawBeams(int16_t level, int16_t numbers, bool names, bool levelValues) {
    VqPrint& prn = ReportPrintEngine();
    const float s = Frame().PlanScale;
    // This font covers the names and numbers below and is popped at the end; a return added in
    // between would leave it pushed for the rest of the tile.
    prn.PushFont("", 7, 0);
    DrawMemberPairs(kind::kGird, level, 0.06f * s, 0.15f * s, false);
    if (level > 1) DrawMemberPairs(kind::kCgrd, level, 0.06f * s, 0.15f * s, false);
    if (names) DrawBeamNames(level);
    if (numbers == -1) {
        // Pen 1 is not put back here, so a caller that goes on drawing selects its own pen
        // afterwards.
        prn.SetPen(1);
        DrawBeamNumbers(level, levelValues);
    }
    prn.PopFont();
}

void DrawBeamNames(int16_t level) {
    VQdezeDado* doc = Document();
    VQBeam* beams = doc ? doc->VQGird() : nullptr;
    if (!beams) return;
    // The beam table is numbered from 1 and holds the beams of all levels, hence the filter on
    // Kai. GirdCenterPos fills in the segment and returns the name; entries without a name are
    // passed over.
    for (int16_t i = 1; i <= beams->Count(); ++i) {
        if (beams->Kai(i) != level) continue;
        MemberRec m;
        const std::string name = beams->GirdCenterPos(i, m.x1, m.y1, m.x2, m.y2);
        if (name.empty()) continue;
        MemberRec p;
        if (SegmentToPaper(m, p) != 1) continue;
        // Only a beam level on paper gets its name along x. A slanting one is treated like an
        // upright one, with the name beside its first end over its y range.
        if (Same3(p.y1, p.y2))
            Label(name, p.x1, p.y1 + 1.5f, p.x2, p.y1 + 1.5f, 1);
        else
            Label(name, p.x1 + 2, p.y1, p.x1 + 2, p.y2, 3);
    }
}

void DrawBeamNumbers(int16_t level, bool levelValues) {
    VqPrint& prn = ReportPrintEngine();
    const PlanFrame& f = Frame();
    // Offsets of 0.3 m and 0.2 m at plan scale: with PlanScale 10 the arrow stands 3 off the beam
    // axis and the load text starts from 2.
    const float t = 0.3f * f.PlanScale, g = 0.2f * f.PlanScale;
    const std::string lv = std::to_string(level);
    EachTileMember(kind::kGird, level, IndexShape::kSegment, [&](int32_t no, const MemberRec& m) {
        MemberRec p;
        if (SegmentToPaper(m, p) != 1) return;
        const std::string label = lv + "G" + std::to_string(no);
        if (Same3(p.x1, p.x2)) {
            prn.ArrowLine(p.x1 + t, p.y1, p.x1 + t, p.y2, 2, 1.5f, 3);
            Label(label, p.x1 + 1.5f, p.y1, p.x1 + 1.5f, p.y2, 3);
            if (levelValues) Label(WholeText(m.p4), p.x1 + g, p.y1 + 3, p.x1 + 10, p.y2 + 3, 3);
        } else if (Same3(p.y1, p.y2)) {
            const float y = p.y1 + t;
            // A beam in the band left of the plan has no room for an arrow.
            if (p.x2 <= f.FigureOriginX) {
                Label(label, p.x1, y, f.FigureOriginX - 3, y, 5);
                if (levelValues)
                    Label(WholeText(m.p4), f.FigureOriginX - 4, p.y1 + g + 3, f.FigureOriginX - 3,
                          p.y1 + g + 3, 2);
            } else {
                prn.ArrowLine(p.x1, y, p.x2, p.y2 + t, 2, 1.5f, 3);
                Label(label, p.x1 + 1, y, p.x2, y, 4);
                if (levelValues)
                    Label(WholeText(m.p4), p.x1, p.y1 + g + 3, p.x2, p.y1 + g + 3, 1);
            }
        } else {
            prn.ArrowLine(p.x1, p.y1 + t, p.x2, p.y2 + t, 2, 1.5f, 3);
            Label(label, p.x1, p.y1 + t, p.x2, p.y2 + t, 4);
            if (levelValues) {
                // A slanting beam has its load placed at a single point: the midpoint, moved in y
                // by t + g + 3, which is 8 at PlanScale 10.
                const float mx = (p.x1 + p.x2) / 2, my = (p.y1 + p.y2) / 2 + t;
                Label(WholeText(m.p4), mx, my + g + 3, mx, my + g + 3, 1);
            }
        }
    });
    if (level <= 1) return;
    EachTileMember(kind::kCgrd, level, IndexShape::kSegment, [&](int32_t no, const MemberRec& m) {
        MemberRec p;
        if (SegmentToPaper(m, p) != 1) return;
        const std::string label = lv + "cG" + std::to_string(no);
        // Cantilevers can be very short, so the label box reaches 10 to either side of the
        // midpoint instead of following the member's length.
        const float cx = (p.x1 + p.x2) / 2, cy = (p.y1 + p.y2) / 2;
        if (Same3(m.x1, m.x2))
            Label(label, cx + g, cy - 10, cx + 10, cy + 10, 3);
        else
            Label(label, cx - 10, cy + g, cx + 10, cy + g, 1);
    });
}

// Draws joists only for application types 2 and 4, and only for floor and balcony panels. Each
// panel with a valid finish is stepped through at the joist pitch, and each step becomes an arrow
// spanning between the panel's supports.
void DrawJoists(int16_t level, int16_t kind) {
    if (CurrentAppType != 2 && CurrentAppType != 4) return;
    if (kind != kind::kFlor && kind != kind::kBalc) return;
    VQdezeDado* doc = Document();
    if (!doc || !doc->Neda()) return;
    VqPrint& prn = ReportPrintEngine();
    const float s = Frame().PlanScale;
    const float pit = doc->Neda()->Pit();
    // The pitch is a divisor below, so zero or a negative value must stop here.
    if (pit <= 0) return;
    EachTileMember(kind, level, IndexShape::kSegment, [&](int32_t, const MemberRec& panel) {
        MemberRec p;
        if (SegmentToPaper(panel, p) != 1) return;
        if (FinishDamyIndex(kind, static_cast<int16_t>(std::lround(panel.p1)), doc->Gene()) <= 0)
            return;
        float a = 0, b = 0;
        // Both supports have to be found before a and b mean anything, and a span of 0.1 m or less
        // is not drawn.
        if (!PanelSupportExtent(panel, kind, level, a, b).Both() || std::fabs(b - a) <= 0.1f)
            return;
        // Arrows stop 0.2 m short of each support, or 0.1 m when little would remain on paper. At
        // PlanScale 10 a span of 1.82 m leaves 1.42 m, 14.2 on paper; a span of 0.5 m would leave
        // only 1, so it is drawn from 0.1 to 0.4.
        float a2 = a + 0.2f, b2 = b - 0.2f;
        if ((b2 - a2) * s <= 2) a2 = a + 0.1f, b2 = b - 0.1f;
        const bool alongY = MemberDirection(panel) == 3;
        // Counts pitches across the panel, x upwards from x1 or y downwards from y1. A width of
        // 1.82 with a pitch of 0.455 gives 4, so the last step falls on the far edge.
        const long n = std::lround((alongY ? panel.x2 - panel.x1 : panel.y1 - panel.y2) / pit);
        for (long i = 1; i <= n; ++i) {
            MemberRec j;
            const float at = static_cast<float>(i) * pit;
            if (alongY)
                j.x1 = j.x2 = panel.x1 + at, j.y1 = a2, j.y2 = b2;
            else
                j.y1 = j.y2 = panel.y1 - at, j.x1 = a2, j.x2 = b2;
            // A joist position that coincides with a beam is left out, which also clears panel
            // edges carried by one.
            if (GirdAlongMember(level, j) != 0) continue;
            MemberRec q;
            if (SegmentToPaper(j, q) == 1) prn.ArrowLine(q.x1, q.y1, q.x2, q.y2, 1, 1, 3);
        }
    });
}

// The radius r is in paper units and does not follow the plan scale. The caller's pen is restored,
// which lets DrawFramingPlan go straight on to the purlins.
void DrawPosts(int16_t level, float r) {
    VqPrint& prn = ReportPrintEngine();
    const int32_t saved = prn.GetPen();
    prn.SetPen(2);
    EachTileMember(kind::kTuka, level, IndexShape::kPoint, [&](int32_t, const MemberRec& m) {
        MemberRec p;
        if (RectToPaper(PointOf(m), p) != 0) prn.VqCircle(p.x1, p.y1, r, 0);
    });
    prn.SetPen(saved);
}

// Uses the pen already selected by the caller, as DrawRidges does.
void DrawPurlins(int16_t level) {
    VqPrint& prn = ReportPrintEngine();
    EachTileMember(kind::kMoya, level, IndexShape::kSegment, [&](int32_t, const MemberRec& m) {
        MemberRec p;
        if (SegmentToPaper(m, p) == 1) prn.DashLine(p.x1, p.y1, p.x2, p.y2);
    });
}

void DrawRidges(int16_t level) {
    VqPrint& prn = ReportPrintEngine();
    EachTileMember(kind::kMune, level, IndexShape::kSegment, [&](int32_t, const MemberRec& m) {
        MemberRec p;
        if (SegmentToPaper(m, p) == 1) prn.DashDotLine(p.x1, p.y1, p.x2, p.y2);
    });
}

// Applies only when a mixed structure is set and Mix2Flor is 1. The RC columns are taken from
// level 1, the RC beams and cantilevers from level 2.
void DrawMixedStructure() {
    VQdezeDado* doc = Document();
    if (gModel.MixStructureKind == 0 || !doc || !doc->Gene() || doc->Gene()->Mix2Flor() != 1)
        return;
    VqPrint& prn = ReportPrintEngine();
    const float s = Frame().PlanScale;
    const int32_t saved = prn.GetPen();
    prn.SetPen(2);
    EachTileMember(kind::kRcColm, 1, IndexShape::kPoint, [&](int32_t, const MemberRec& m) {
        MemberRec p;
        if (RectToPaper(PointOf(m), p) != 0) prn.VqCircle(p.x1, p.y1, 1.5f, 0);
    });
    DrawMemberPairs(kind::kRcGird, 2, 0.1f * s, 0.15f * s, true);
    // The negative cut lengthens the lines by 0.15 m at each end, and the wider spacing keeps them
    // apart from the pair DrawBeams has already drawn for the same cantilevers.
    DrawMemberPairs(kind::kCgrd, 2, 0.1f * s, -0.15f * s, false);
    prn.SetPen(saved);
}

void DrawFramingPlan(int16_t storey) {
    VqPrint& prn = ReportPrintEngine();
    VQdezeDado* doc = Document();
    const auto up = static_cast<int16_t>(storey + 1);
    prn.SetPen(2);
    // The top storey has no columns above it, but its beams and roof members still sit on level
    // storey + 1.
    if (storey < gModel.StoreyCount) DrawColumns(up, -1.5f, 0);
    DrawColumns(storey, 1.5f, 0);
    DrawBeams(up, 0, true, false);
    prn.SetPen(1);
    // These settings leave out posts and purlins, or joists, one group at a time. Without a
    // document both groups are dropped, while ridges are drawn regardless.
    if (doc && doc->FojyoCalc(2) == 0) {
        DrawPosts(up, 1);
        DrawPurlins(up);
    }
    if (doc && doc->FojyoCalc(0) == 0) {
        prn.SetPen(1);
        DrawJoists(up, kind::kFlor);
        DrawJoists(up, kind::kBalc);
    }
    DrawRidges(up);
    if (storey == 1) DrawMixedStructure();
}

void DrawBeamFigureTile(int16_t storey) {
    DrawColumns(storey, 2, 0);
    DrawBeams(static_cast<int16_t>(storey + 1), -1, false, false);
}

}  // namespace zel
