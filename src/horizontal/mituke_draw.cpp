/*
 * Draws an elevation as lines and text on a canvas supplied by the caller. MitukeZuDraw derives
 * direction and mirror sum from the view, fixes the scale, then runs FrameDraw, SectionsDraw when
 * asked, and PiecesDraw, in that order, so pieces lie over the frame. The helpers share a Figure
 * holding canvas, storey levels and horizontal limits; the model itself is read from globals and
 * left unchanged here. Mirroring replaces a position u by S - u, and an S of 0 means no mirroring.
 */
#include "horizontal/mituke_draw.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "horizontal/mituke_figure.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wall_sections.h"
#include "horizontal/wind_links.h"
#include "loads/heights.h"
#include "model/axis_coord.h"
#include "model/extents.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

std::string F3(float v) { return FormatNumber(v, "0.000"); }
float R3(float v) { return RoundHalfEvenF(v, 3); }

// With zone calculation off each piece passes; otherwise bit CurrentZone of ZoneCode decides, zone
// 2 testing the value 4. The clamp keeps the shift within 0 to 14.
bool InZone(const WindMitukeRec& r) {
    if (gModel.ZoneCalcOn == 0) return true;
    const int bit = 1 << std::clamp<int>(gModel.CurrentZone, 0, 14);
    return (r.ZoneCode & bit) != 0;
}

float H(int16_t i) {
    return i >= 0 && i <= 4 ? gModel.StoreyHeights[static_cast<size_t>(i)] : 0.0f;
}

struct Figure {
    MitukeCanvas& c;
    std::array<float, 6> level{};
    int16_t top = 0;
    float left = 0, right = 0;
};

void FrameDraw(Figure& g, const VQGene* gene) {
    MitukeCanvas& c = g.c;
    // Storey lines stop at f, 2.5 short of the right limit b, which leaves a column for the zone 2
    // heights.
    const float a = g.left + 1, b = g.right - 1, f = b - 2.5f;
    const auto L = [&g](int16_t i) { return g.level[static_cast<size_t>(i)]; };
    const float gl = gene ? gene->GLHeight() : 0.0f;
    if (ProjectFile().windAverageGL != 0 && gl != 0.0f) {
        // The height is subtracted from the ground line, so a gl of -0.2 is drawn at 3.2.
        const float y = 3 - gl;
        c.Line(gl < 0 ? a + 4 : a, y, b, y, 0, false);
        c.Text(gl < 0 ? b - 1 : a, y, F3(gl), 0);
        c.Text(gl < 0 ? b - 3 : a + 3, y - 0.2f, "平均GL", 0);
    }
    c.Line(a, 3, b, 3, 0, false);
    c.Line(a, L(0), f, L(0), kMitukeGrey, false);
    const bool low = H(0) < 0.3f;
    c.Text(a + 0.2f, low ? 3.0f : (3 + L(0)) / 2 + 0.3f, F3(H(0)), 0);
    c.Text(a + 3, low ? 3.0f : L(0), "GL", 0);
    const int16_t first = gModel.FirstWoodStorey;
    for (int16_t i = 1; i <= g.top; ++i) {
        c.Line(a, L(i), f, L(i), kMitukeGrey, false);
        std::string label;
        if (i == first)
            label = "土台天端";
        else if (i == 1)
            label = "1FL";
        else
            label = std::to_string(i) + "FL";
        c.Text(a + 1.5f, L(i - 1) + 0.7f, label, 0);
        // Text hangs from its top-left corner, hence the 0.3 added to mid-height: levels 3.5 and
        // 6.4 put the number at 5.25.
        c.Text(a + 0.2f, (L(i - 1) + L(i)) / 2 + 0.3f, F3(H(i)), 0);
    }
    const float R = gModel.RoofHeight, roofTop = L(g.top) + R;
    c.Line(f, roofTop, a, roofTop, kMitukeGrey, false);
    c.Text(R <= 0.7f ? a + 2.5f : a + 1.5f, L(g.top) + 0.7f, "RF", 0);
    if (R != 0.0f) c.Text(a + 0.2f, L(g.top) + R / 2 + 0.3f, F3(R), 0);
    c.Line(a, 3, a, roofTop, kMitukeGrey, false);
    if (gModel.ZoningSetting >= 2) {
        const float z = ZoneGroupLevel(2, 0);
        c.Text(b - 1.5f, 3, "ｿﾞｰﾝ2", 0);
        // Zone 2 has its own storey heights, stacked here from the ground line; w must advance
        // after each storey is drawn, because the closing vertical line ends at the final w.
        float w = 3 + H(0) + z;
        c.Line(g.right - 3, w, b, w, kMitukeGrey, false);
        c.Text(b - 1.5f, 3 + H(0) + z / 2 + 0.2f, F3(H(0) + z), 0);
        for (int16_t i = 1; i <= g.top; ++i) {
            const float hz = GroupStoreyHeight(2, i);
            c.Line(g.right - 3, w + hz, b, w + hz, kMitukeGrey, false);
            c.Text(b - 1.5f, w + hz / 2 + 0.2f, F3(hz), 0);
            w += hz;
        }
        c.Line(b, 3, b, w, kMitukeGrey, false);
    }
}

std::string AxisLabel(int16_t d, float p) {
    return TrimText(JikuName(static_cast<int16_t>(d == 1 ? 0 : 1), p));
}

void SectionsDraw(Figure& g, int16_t d, float S) {
    WallLineSectionMake();
    const auto L = [&g](int16_t i) { return g.level[static_cast<size_t>(i)]; };
    for (int16_t m = 1; m <= g.top; ++m) {
        // A section runs from mid-height of its storey to mid-height of the next, or to the roof
        // top on the top storey. With L(0) = 3.5, H(1) = 2.9 and H(2) = 2.8 the first storey's
        // band is 4.95 to 7.8.
        const float A = L(m - 1) + H(m) / 2;
        const float T =
            m < g.top ? L(m) + H(static_cast<int16_t>(m + 1)) / 2 : L(m) + gModel.RoofHeight;
        const std::vector<float>& row = WallLinePositionList(d, m);
        const int16_t count = gWallSections.counts[static_cast<size_t>(d)][static_cast<size_t>(m)];
        for (int16_t j = 2; j <= count && static_cast<size_t>(j) < row.size(); ++j) {
            float a = row[static_cast<size_t>(j - 1)], b = row[static_cast<size_t>(j)];
            // A value of 999 or more marks the end of the positions. If it is the right-hand one,
            // b collapses onto a and just the closing vertical at a is drawn.
            if (a >= 999.0f) break;
            if (b >= 999.0f) b = a;
            if (S > 0) a = S - a, b = S - b;
            g.c.Line(a, T, a, A, kMitukeRed, true);
            if (a != b) {
                g.c.Line(a, T, b, T, kMitukeRed, true);
                // The lower edge is needed on the starting storey alone: further up, A equals the
                // T of the storey below, which is already drawn.
                if (m == gMituke.WindStartKai) g.c.Line(a, A, b, A, kMitukeRed, true);
                g.c.Text((a + b) / 2 - 0.35f, (A + T) / 2, std::to_string(j - 1), kMitukeRed);
            }
        }
    }
}

void RoofDraw(MitukeCanvas& c, int32_t i, float S) {
    float u1 = 0, u2 = 0;
    // The style packs two answers into one number: its magnitude is the colour, a negative sign
    // asks for a dotted pen, and 0 means nothing to draw.
    const int32_t r = YaneMitukeStyle(i, S > 0, u1, u2);
    if (r == 0) return;
    const WindMitukeRec& w = gMituke.At(i);
    const bool dotted = r < 0;
    const int32_t colour = std::abs(r);
    const float x1 = S > 0 ? S - u1 : u1, x2 = S > 0 ? S - u2 : u2;
    const float h = YaneMitukeBand(i, S);
    // The band is three lines hung h below the roof line, which itself closes the top. Pieces seen
    // end-on, with equal x at three decimals, get no band.
    if (std::fabs(w.Z[5]) > 0.01f && R3(x1) != R3(x2) && h != 0.0f) {
        c.Line(x1, w.Z[1] - h, x1, w.Z[1], colour, dotted);
        c.Line(x2, w.Z[2] - h, x2, w.Z[2], colour, dotted);
        c.Line(x1, w.Z[1] - h, x2, w.Z[2] - h, colour, dotted);
    }
    c.Line(x1, w.Z[1], x2, w.Z[2], colour, dotted);
}

void PiecesDraw(Figure& g, int16_t view, int16_t d, float S, const MitukeLegend& legend) {
    MitukeCanvas& c = g.c;
    float lo = 999, hi = 0;
    for (int16_t k = 1; k <= g.top; ++k) {
        lo = std::min(lo, gMituke.WallMinPos[static_cast<size_t>(k)][static_cast<size_t>(d)]);
        hi = std::max(hi, gMituke.WallMaxPos[static_cast<size_t>(k)][static_cast<size_t>(d)]);
    }
    c.Line(lo, 0.5f, lo, 14, kMitukeGrey, false);
    c.Line(hi, 0.5f, hi, 14, kMitukeGrey, false);
    c.Line(lo, 0.5f, hi, 0.5f, kMitukeGrey, false);
    c.Text((lo + hi - 2) / 2, 1.2f, F3(hi - lo), 0);
    const bool mirrored = view >= 3;
    c.Text(lo, 0.4f, AxisLabel(d, mirrored ? S - lo : lo), 0);
    c.Text(hi, 0.4f, AxisLabel(d, mirrored ? S - hi : hi), 0);

    const int16_t nearFace = mirrored ? 2 : 1, farFace = mirrored ? 1 : 2;
    // With walls from 2 to 10 the mirror sum is 12, so position 3 is drawn at 9. The extent maps
    // onto itself, which is why lo and hi stay put above and just their axis labels are mirrored.
    auto X = [S](float u) { return S > 0 ? S - u : u; };
    for (int32_t i = 1; i <= gMituke.Upper(); ++i) {
        const WindMitukeRec& r = gMituke.At(i);
        if (r.Houkou != d || !InZone(r)) continue;
        int32_t colour = 0;
        bool dotted = false;
        const int16_t face = static_cast<int16_t>(std::abs(r.FaceFlag));
        switch (r.Kind) {
            case kind::kWall:
                // Compared with its sign, so negative, outside (3) and courtyard (5, 6) walls are
                // not drawn; the handrail cases below use the absolute value and keep covered
                // pieces.
                if (r.FaceFlag != nearFace) break;
                colour = legend.wall;
                if (r.Kai == 1 && colour != 0) {
                    c.Line(X(r.U[1]), r.Z[1], X(r.U[1]), 3, colour, false);
                    c.Line(X(r.U[2]), r.Z[2], X(r.U[2]), 3, colour, false);
                }
                break;
            case kind::kBwall:
                if (face != farFace && face < 4) colour = legend.handrail;
                break;
            case kind::kTumakabe:
                if (face == farFace || face > 3) {
                    colour = legend.handrail;
                    dotted = true;
                } else {
                    colour = legend.wall;
                }
                break;
            case kind::kMune:
                RoofDraw(c, i, S);
                // RoofDraw does its own drawing; colour stays 0, so the outline loop below is
                // skipped.
                break;
            default:
                break;
        }
        if (colour == 0) continue;
        for (size_t k = 1; k <= 4; ++k) {
            const size_t n = k == 4 ? 1 : k + 1;
            c.Line(X(r.U[k]), r.Z[k], X(r.U[n]), r.Z[n], colour, dotted);
        }
    }
}

}  // namespace

float MitukeZuDraw(int16_t view, MitukeCanvas& canvas, const MitukeLegend& legend) {
    // Leaves before Clear, so the canvas keeps whatever it showed.
    if (gMituke.MitukeCount == 0) return 0.0f;
    const bool known = view >= 1 && view <= 4;
    const int16_t d = known ? static_cast<int16_t>(view <= 2 ? view : view - 2) : 0;
    const int16_t top = MitukeTopStorey();
    float S = 0;
    if (view >= 3) {
        float lo = 0, hi = 0;
        for (int16_t k = 1; k <= top; ++k) {
            const float mn = gMituke.WallMinPos[static_cast<size_t>(k)][static_cast<size_t>(d)];
            if (mn > 0 && (lo == 0 || mn < lo)) lo = mn;
            hi = std::max(hi, gMituke.WallMaxPos[static_cast<size_t>(k)][static_cast<size_t>(d)]);
        }
        S = lo + hi;
    }
    const float left = known ? -3.5f : 0.0f;
    float W = std::max(gModel.ExtentSpanX, gModel.ExtentSpanY) + 7;
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);

    canvas.Clear();
    const WindDocObjects doc = WindDocumentHook ? WindDocumentHook() : WindDocObjects{};
    float Hv = (doc.gene ? doc.gene->MaxHei() : 0.0f) + 3 + 1.5f;
    const auto r = static_cast<float>(canvas.PixelRatio() > 0 ? canvas.PixelRatio() : 1.0);
    // Widens or heightens the picture until W / Hv equals the pixel ratio: at ratio 1.5, W = 12
    // and Hv = 10 become 15 and 10, while W = 18 and Hv = 10 become 18 and 12.
    W = std::max(W, Hv * r);
    Hv = W / r;
    canvas.ScaleSet(left, Hv, W, -0.5f);

    // Must precede PiecesDraw, whose roof pieces take their colour from YaneMitukeStyle and not
    // from the legend passed along.
    MitukeRoofColourSet(legend.roof);
    Figure g{canvas, KaiLevelMake(), top, left, W};
    FrameDraw(g, doc.gene);
    if (!known) return S;
    if (doc.rei46 && doc.rei46->MitukeZoneFlag() != 0) SectionsDraw(g, d, S);
    PiecesDraw(g, view, d, S, legend);
    return S;
}

}  // namespace zel
