#include "report/figures/plan_diaphragm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

// A section's ratio; "----" where it could not be judged.
std::string RatioText(const WorkedFigure& r) { return r.Known() ? Decimals2(r.Value()) : "----"; }

// Where the texts of the figure's areas stand, so that the labels of a
// floor area keep clear of those drawn before.
struct TextBoxes {
    struct Box {
        float x1, y1, x2, y2;
    };
    std::vector<Box> boxes;
    bool Free(const Box& b) const {
        // Glyphs do not fill their em box: a hair's overlap is no collision.
        constexpr float kHair = 0.3f;
        for (const Box& o : boxes)
            if (std::min(b.x2, o.x2) - std::max(b.x1, o.x1) > kHair &&
                std::min(b.y2, o.y2) - std::max(b.y1, o.y1) > kHair)
                return false;
        return true;
    }
};

// The box of a text placed as AlignPrint places it (no draw mode).
TextBoxes::Box AlignedBox(VqPrint& prn, const std::string& text, float x1, float y1, float x2,
                          float y2, AlignCode code) {
    float w = 0, h = 0;
    prn.GetTextSize(text, w, h);
    const float a = static_cast<float>(code % 3) / 2.0f, b = static_cast<float>(code / 3) / 2.0f;
    const float x = x1 + (x2 - x1 - w) * a, y = y1 + (y2 - y1 - h) * b;
    return {x, y, x + w, y + h};
}

// Outline, dash-dot diagonal and text of a rectangle area member; a
// rectangle cut by the tile keeps the sides still inside it, and with
// cutOutlined off one cut by the right or top edge alone stays open.
void AreaMember(VqPrint& prn, ClipCode c, const MemberRec& p, bool cutOutlined,
                const std::string& text, TextBoxes& placed) {
    prn.SetPen(2);
    if (c == -1)
        prn.Frame(p.x1, p.y1, p.x2, p.y2);
    else if (cutOutlined || c >= 100)
        DrawCutRect(c, p.x1, p.y1, p.x2, p.y2, false);
    prn.SetPen(1);
    prn.DashDotLine(p.x1, p.y1, p.x2, p.y2);
    if (!text.empty()) {
        prn.AlignPrint(text, p.x1, p.y1, p.x2, p.y2, 4);
        placed.boxes.push_back(AlignedBox(prn, text, p.x1, p.y1, p.x2, p.y2, 4));
    }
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
    TextBoxes placed;
    EachTileMember(kind::kKaidan, level, IndexShape::kSegment, [&](int32_t, const MemberRec& m) {
        MemberRec p;
        const ClipCode c = RectToPaper(m, p);
        if (c != 0) AreaMember(prn, c, p, false, "階段・吹抜", placed);
    });
    if (level <= gModel.StoreyCount) {
        EachTileMember(kind::kEv, level, IndexShape::kSegment, [&](int32_t, const MemberRec& m) {
            MemberRec p;
            const ClipCode c = RectToPaper(m, p);
            if (c != 0) AreaMember(prn, c, p, true, "EV", placed);
        });
    }
    const PlanFrame& f = Frame();
    EachTileMember(kind::kYukaGousei, level, IndexShape::kSegment, [&](int32_t, const MemberRec& m) {
        MemberRec p;
        const ClipCode c = RectToPaper(m, p);
        if (c == 0) return;
        AreaMember(prn, c, p, true, "", placed);
        const float x1 = (p.x1 + p.x2) / 2 - 8, x2 = p.x2 + 10;
        const std::string braces = SpecName(m.p3);
        const std::array<std::string, 3> lines = {
            "　⊿Qa : " + Plain(m.p1), "床屋根 : " + SpecName(m.p2),
            "火打ち : " + (braces.empty() ? std::string("---") : braces)};
        // The three lines, 3 mm apart, at the diagonal's middle; where they
        // would print over the labels of an area drawn before (small areas
        // side by side), the block moves down, or up, by its own height,
        // as long as it stays between the plan's axis lines.
        auto block = [&](float dy) {
            TextBoxes::Box b = AlignedBox(prn, lines[0], x1, p.y1 - 3 + dy, x2, p.y2 - 3 + dy, 3);
            for (std::size_t i = 1; i < lines.size(); ++i) {
                const float o = 3.0f * static_cast<float>(i) - 3 + dy;
                const TextBoxes::Box l = AlignedBox(prn, lines[i], x1, p.y1 + o, x2, p.y2 + o, 3);
                b = {std::min(b.x1, l.x1), std::min(b.y1, l.y1), std::max(b.x2, l.x2),
                     std::max(b.y2, l.y2)};
            }
            return b;
        };
        const TextBoxes::Box at = block(0);
        const float step = at.y2 - at.y1 + 0.5f;
        float dy = 0;
        if (!placed.Free(at)) {
            for (int k = 1; k <= 8; ++k) {
                const float d = step * static_cast<float>((k + 1) / 2) * (k % 2 == 1 ? 1.0f : -1.0f);
                const TextBoxes::Box b = block(d);
                if (b.y1 < f.FigureOriginY || b.y2 > f.GridBottom || !placed.Free(b)) continue;
                dy = d;
                break;
            }
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const float o = 3.0f * static_cast<float>(i) - 3 + dy;
            prn.AlignPrint(lines[i], x1, p.y1 + o, x2, p.y2 + o, 3);
        }
        placed.boxes.push_back(block(dy));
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
        prn.AlignPrint(RatioText(h->StressXValue(storey, 1, i)), xr, m + 1.4f, xr, m + 1.4f, 2);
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
        prn.AlignPrint(RatioText(h->StressYValue(storey, 1, i)), x, yb - 2, x, yb - 2, 5);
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
