#include "report/figures/plan_diaphragm.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "document/vqdezedado.h"
#include "horizontal/vqhorizon.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "report/figures/plan_columns_walls.h"
#include "report/figures/plan_draw_ops.h"
#include "report/figures/plan_figure.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

VQHorizon* Horizon() {
    VQdezeDado* doc = Document();
    return doc ? doc->VQHorizon() : nullptr;
}

std::string SpecName(float no) {
    VQHorizon* h = Horizon();
    return h ? h->Name(static_cast<int16_t>(std::lround(no))) : std::string();
}

// A value as the user typed it: no trailing zeros.
std::string Plain(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string Decimals2(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// Outline, dash-dot diagonal and text of a rectangle area member; a
// rectangle cut by the tile keeps the sides still inside it, and with
// cutOutlined off one cut by the right or top edge alone stays open.
void AreaMember(VqPrint& prn, ClipCode c, const MemberRec& p, bool cutOutlined,
                const std::string& text) {
    prn.SetPen(2);
    if (c == -1)
        prn.Frame(p.x1, p.y1, p.x2, p.y2);
    else if (cutOutlined || c >= 100)
        DrawCutRect(c, p.x1, p.y1, p.x2, p.y2, false);
    prn.SetPen(1);
    prn.DashDotLine(p.x1, p.y1, p.x2, p.y2);
    if (!text.empty()) prn.AlignPrint(text, p.x1, p.y1, p.x2, p.y2, 4);
    prn.SetPen(2);
}

// The stress values beside one span keep apart from the last: a short span
// after a short one that stayed in place moves aside.
struct ShiftRule {
    float limit;
    bool lastShort = false, lastShifted = false;
    int Next(float length, int16_t index) {
        const bool isShort = length < limit;
        const int k = isShort && index > 1 && lastShort && !lastShifted ? 1 : 0;
        lastShort = isShort;
        lastShifted = k == 1;
        return k;
    }
};

}  // namespace

void DrawDiaphragmMembers(int16_t level) {
    VqPrint& prn = ReportPrintEngine();
    prn.PushFont("", Frame().PlanScale < 10 ? 6.0f : 7.0f, 0);
    prn.SetPen(2);
    EachTileMember(kind::kKaidan, level, IndexShape::kSegment, [&](int32_t, const MemberRec& m) {
        MemberRec p;
        const ClipCode c = RectToPaper(m, p);
        if (c != 0) AreaMember(prn, c, p, false, "階段・吹抜");
    });
    if (level <= gModel.StoreyCount) {
        EachTileMember(kind::kEv, level, IndexShape::kSegment, [&](int32_t, const MemberRec& m) {
            MemberRec p;
            const ClipCode c = RectToPaper(m, p);
            if (c != 0) AreaMember(prn, c, p, true, "EV");
        });
    }
    EachTileMember(kind::kYukaGousei, level, IndexShape::kSegment, [&](int32_t, const MemberRec& m) {
        MemberRec p;
        const ClipCode c = RectToPaper(m, p);
        if (c == 0) return;
        AreaMember(prn, c, p, true, "");
        const float x1 = (p.x1 + p.x2) / 2 - 8, x2 = p.x2 + 10;
        const std::string braces = SpecName(m.p3);
        prn.AlignPrint("　⊿Qa : " + Plain(m.p1), x1, p.y1 - 3, x2, p.y2 - 3, 3);
        prn.AlignPrint("床屋根 : " + SpecName(m.p2), x1, p.y1, x2, p.y2, 3);
        prn.AlignPrint("火打ち : " + (braces.empty() ? std::string("---") : braces), x1, p.y1 + 3,
                       x2, p.y2 + 3, 3);
    });
    for (int16_t k : {kind::kGousei3, kind::kKaidan3}) {
        EachUsedPoly(k, level, [&](int32_t no, const PolyRec& r) {
            if (!FigureZonePass(r.zone)) return;
            int16_t label = static_cast<int16_t>(no);
            DrawPolyMember(k, level, no, label);
        });
    }
    prn.PopFont();
}

void DrawDiaphragmStresses(int16_t storey) {
    VQHorizon* h = Horizon();
    if (!h) return;
    VqPrint& prn = ReportPrintEngine();
    const PlanFrame& f = Frame();
    prn.PushFont("", 7, 0);
    ShiftRule xs{9};
    for (int16_t i = 1; i <= h->StressXCount() - 1; ++i) {
        const long e = std::lround(h->StressXEarth(storey, 1, i));
        const long w = std::lround(h->StressXWind(storey, 1, i));
        if (e + w == 0) continue;
        float a = h->StressXPos(storey, 1, i), b = h->StressXPos(storey, 1, i + 1);
        // The last line of a storey may be missing: the span before it.
        if (b == 0 && i > 1) {
            a = h->StressXPos(storey, 1, i - 1);
            b = h->StressXPos(storey, 1, i);
        }
        float p = 0, q = 0;
        const RangeCode code = RangeToPaper(2, a, b, p, q);
        if (code == 0) continue;
        if (code == 1) p = f.GridBottom;
        if (code == 2) q = f.FigureOriginY;
        const int k = xs.Next(std::fabs(q - p), i);
        const float xr = f.GridRight + 8 + 8.0f * k, m = (p + q) / 2;
        prn.AlignPrint(std::to_string(e), xr, m - 1.4f, xr, m - 1.4f, 8);
        prn.AlignPrint(std::to_string(w), xr, m, xr, m, 5);
        prn.AlignPrint(Decimals2(h->StressXValue(storey, 1, i)), xr, m + 1.4f, xr, m + 1.4f, 2);
        prn.ArrowLine(xr + 1, p, xr + 1, q, 1, 2, code);
    }
    ShiftRule ys{8};
    for (int16_t i = 1; i <= h->StressYCount() - 1; ++i) {
        const long e = std::lround(h->StressYEarth(storey, 1, i));
        const long w = std::lround(h->StressYWind(storey, 1, i));
        if (e + w == 0) continue;
        float a = h->StressYPos(storey, 1, i), b = h->StressYPos(storey, 1, i + 1);
        if (b == 0 && i > 1) {
            a = h->StressYPos(storey, 1, i - 1);
            b = h->StressYPos(storey, 1, i);
        }
        float p = 0, q = 0;
        const RangeCode code = RangeToPaper(1, a, b, p, q);
        if (code == 0) continue;
        if (code == 1) p = f.FigureLeft + f.LeftBand / 2;
        if (code == 2) q = f.GridRight;
        const int k = ys.Next(q - p, i);
        prn.ArrowLine(p, f.GridBottom + 10, q, f.GridBottom + 10, 1, 2, code);
        const float yb = f.GridBottom + 10 + 10.0f * k, x = (p + q) / 2 + 3;
        prn.AlignPrint(std::to_string(e), x, yb - 7, x, yb - 7, 5);
        prn.AlignPrint(std::to_string(w), x, yb - 4.5f, x, yb - 4.5f, 5);
        prn.AlignPrint(Decimals2(h->StressYValue(storey, 1, i)), x, yb - 2, x, yb - 2, 5);
    }
    prn.PopFont();
}

void DrawDiaphragmLayoutTile(int16_t storey) {
    const auto above = static_cast<int16_t>(storey + 1);
    DrawColumns(storey, 1, 0);
    DrawBearingWalls(storey, 1, 3);
    DrawBearingWalls(above, 1, 4);
    DrawDiaphragmMembers(above);
}

void DrawDiaphragmStressTile(int16_t storey) {
    DrawDiaphragmLayoutTile(storey);
    VQdezeDado* doc = Document();
    if (doc && doc->CalcCondition_Horizon() != 0) return;
    DrawDiaphragmStresses(storey);
}

}  // namespace zel
