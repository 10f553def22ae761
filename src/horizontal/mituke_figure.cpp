/*
 * Prints one elevation of the projected-area model on the report engine, or the user's bitmap in
 * its place. MitukeZuPrint settles scale, origin and span in a Frame, has the storey frame drawn
 * from it, then goes through the records of gMituke, passing roof lines to RoofPrint, and ends
 * with the overlay. Lengths are metres times the scale, y runs upward from the ground line, and
 * record heights lose the 3 m that KaiLevelMake puts under its levels. The model must be built and
 * sorted beforehand, because drawing stops at MitukeUsedCount.
 */
#include "horizontal/mituke_figure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/numrules.h"
#include "common/vqmylib_files.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wall_sections.h"
#include "horizontal/wind_links.h"
#include "loads/heights.h"
#include "model/axis_coord.h"
#include "model/extents.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"
#include "model/zoning.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

using mituke::R3;

int32_t gRoofColour = 1;

std::string F3(float v) { return FormatNumber(v, "0.000"); }

// ZoneCode holds one bit per zone, counted from 0: with CurrentZone 2 the bit is 4, so codes 4 and
// 6 pass and 3 does not. The clamp keeps the shift within 15 bits. Without zone calculation every
// record passes.
bool InZone(const WindMitukeRec& r) {
    if (gModel.ZoneCalcOn == 0) return true;
    const int bit = 1 << std::clamp<int>(gModel.CurrentZone, 0, 14);
    return (r.ZoneCode & bit) != 0;
}

// Storey heights: H(0) the first floor above ground, H(k) storey k.
float H(const VQGene* gene, int16_t k) {
    // The document's own heights win; without a document the model's array is read, and an index
    // outside 0 to 4 gives 0.
    if (gene) return gene->FLHeight(k);
    return k >= 0 && k <= 4 ? gModel.StoreyHeights[static_cast<size_t>(k)] : 0.0f;
}

// The label of the floor level of storey i.
std::string LevelLabel(int16_t i, const std::string& tail) {
    // The first wooden storey stands on the sill, so that test comes before the one for storey 1.
    // With first wooden storey 2, levels 1, 2 and 3 read 1FL, 土台天端 and 3F梁天端; with 1, level 1
    // reads 土台天端.
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    if (i == first) return "土台天端" + tail;
    if (i == 1) return "1FL" + tail;
    return std::to_string(i) + "F梁天端" + tail;
}

// Directions count from 1 here while JikuName takes 0 or 1.
std::string AxisLabel(int16_t d, float p) {
    return TrimText(JikuName(static_cast<int16_t>(d == 1 ? 0 : 1), p));
}

// Layout shared by the drawing helpers. s is paper mm per metre, xo the paper x of coordinate 0,
// lo and hi the wall span in metres, xr the right end of the level lines and yb the paper height
// of the first floor.
struct Frame {
    int16_t view = 1, d = 1;
    float yb = 0, s = 0, xr = 0, xo = 0, lo = 0, hi = 0;
};

// The span occupies the same paper range in mirrored views, so the lines stay and just the axis
// names change sides: the left line then shows coordinate hi.
void Extent(VqPrint& p, const Frame& f, float maxHei) {
    const float x1 = f.xo + f.s * f.lo, x2 = f.xo + f.s * f.hi;
    p.DashDotLine(x1, -8, x1, f.s * maxHei + 10);
    p.DashDotLine(x2, -8, x2, f.s * maxHei + 10);
    p.VqLine(x1, -8, x2, -8);
    p.AlignPrint(F3(f.hi - f.lo), x1, -7.5f, x2, -7.5f, 1);
    std::string left = AxisLabel(f.d, f.lo), right = AxisLabel(f.d, f.hi);
    if (f.view >= 3) std::swap(left, right);
    p.AlignPrint(left, x1, -9, x1, -9, 7);
    p.AlignPrint(right, x2, -9, x2, -9, 7);
}

void FramePrint(VqPrint& p, const Frame& f, VQGene* gene) {
    const int16_t top = MitukeTopStorey();
    const float s = f.s, xr = f.xr;
    const float gl = gene ? gene->GLHeight() : 0.0f;
    // The average ground line lies at -gl: with gl -0.3 and s 5 it is 1.5 mm above the zero line.
    // The sign also decides which end carries the label.
    if (ProjectFile().windAverageGL != 0 && gl != 0.0f) {
        const float yg = -s * gl;
        p.VqLine(15, yg, xr, yg);
        if (gl < 0) {
            p.AlignPrint(F3(gl), xr - 5, yg, xr, yg, 2);
            p.AlignPrint("平均GL", xr, yg, xr, yg, 3);
        } else {
            p.AlignPrint(F3(gl), 0.5f, yg, 10, yg, 6);
            p.AlignPrint("平均GL", 15, yg, 25, yg, 6);
        }
    }
    // yl climbs storey by storey from the first floor, each upper line becoming the next lower
    // one, so the heights must be added in ascending order.
    float yl = f.yb;
    for (int16_t i = 1; i <= top; ++i) {
        const float yu = yl + s * H(gene, i);
        p.AlignPrint(LevelLabel(i, ""), 0, yl, 15, yl, 2);
        p.VqLine(0, yl, 0, yu);
        p.AlignPrint(F3(H(gene, i)), 0.5f, yl, 20, yu, 3);
        p.DashDotLine(0, yu, xr, yu);
        yl = yu;
    }
    p.VqLine(0, 0, xr, 0);
    p.VqLine(0, 0, 0, f.yb);
    p.AlignPrint(F3(H(gene, 0)), 0.5f, f.yb, 10, f.yb, 6);
    p.AlignPrint("GL", 10, f.yb - 1, 25, f.yb - 1, 6);
    p.DashDotLine(0, f.yb, xr, f.yb);
    const float maxHei = gene ? gene->MaxHei() : 0.0f;
    // Eaves and top heights are shifted by gl to the drawing's zero, like the average ground line:
    // eaves at 6.5 m with gl -0.3 are drawn at 6.8 m.
    const float ye = s * ((gene ? gene->NokiHei() : 0.0f) - gl), yt = s * (maxHei - gl);
    p.DashDotLine(0, ye, xr, ye);
    p.AlignPrint("RF", 10, ye, 25, ye + 10, 0);
    p.VqLine(0, ye, 0, yt);
    const float roof = gene ? gene->YaneHeight() : 0.0f;
    if (roof != 0.0f) {
        p.DashDotLine(0, yt, xr, yt);
        p.AlignPrint(F3(roof), 0.5f, ye, 20, yt, 3);
    }
    Extent(p, f, maxHei);
}

// Zones No.2 and higher stand on their own level group.
void ZoneFramePrint(VqPrint& p, const Frame& f, VQGene* gene) {
    // Same build-up as FramePrint, but the base is raised by the zone's group level and storey
    // heights come from the zone's bit mask. ZoneGroupLevel takes the zone number from 1, the mask
    // the index from 0.
    const float s = f.s, xr = f.xr;
    const int16_t zone = static_cast<int16_t>(gModel.CurrentZone + 1);
    const int16_t zoneTop = std::clamp<int16_t>(ZoneTopStory(), 1, 3);
    const float z0 = ZoneGroupLevel(zone, 0);
    const float yz = s * (H(gene, 0) + z0);
    p.VqLine(0, 0, xr, 0);
    p.VqLine(0, 0, 0, yz);
    p.AlignPrint(F3(H(gene, 0) + z0), 0.5f, 0, 10, yz, 3);
    p.AlignPrint("GL", 10, 0, 25, 0, 6);
    p.DashDotLine(0, yz, xr, yz);
    float yl = yz;
    const int16_t mask = static_cast<int16_t>(1 << std::clamp<int>(gModel.CurrentZone, 0, 14));
    for (int16_t i = 1; i <= zoneTop; ++i) {
        const float h = GroupStoreyHeight(mask, i);
        const float yu = yl + s * h;
        p.DashDotLine(0, yu, xr, yu);
        p.AlignPrint(LevelLabel(i, ""), 0, yl, 15, yl, 2);
        p.VqLine(0, yl, 0, yu);
        p.AlignPrint(F3(h), 0.5f, yl, 20, yu, 3);
        yl = yu;
    }
    const float gl = gene ? gene->GLHeight() : 0.0f;
    const float maxHei = gene ? gene->MaxHei() : 0.0f;
    // A zone as high as the building ends in eaves and roof height. A lower one ends at the beam
    // level above it: zone top 1 under a two-storey building is labelled 2F梁天端.
    if (zoneTop == MitukeTopStorey()) {
        p.AlignPrint("RF", 10, yl, 25, yl + 10, 0);
        const float yt = s * (maxHei - gl);
        p.VqLine(0, yl, 0, yt);
        const float roof = gene ? gene->YaneHeight() : 0.0f;
        if (roof != 0.0f) {
            p.DashDotLine(0, yt, xr, yt);
            p.AlignPrint(F3(roof), 0.5f, yl, 20, yt, 3);
        }
    } else {
        p.AlignPrint(std::to_string(zoneTop + 1) + "F梁天端", 10, yl, 25, yl + 10, 0);
    }
    Extent(p, f, maxHei);
}

// S is both the mirror sum and the mirror switch, 0 meaning a direct view. The sign from
// YaneMitukeStyle picks the pen and 0 leaves the piece out.
void RoofPrint(VqPrint& p, int32_t i, float S, float s, float xo) {
    float u1 = 0, u2 = 0;
    const int32_t r = YaneMitukeStyle(i, S != 0.0f, u1, u2);
    if (r == 0) return;
    const WindMitukeRec& w = gMituke.At(i);
    p.SetPen(r < 0 ? -2 : 0);
    auto U = [&](float u) { return S != 0.0f ? S - u : u; };
    const float X1 = xo + s * U(w.U[1]), X2 = xo + s * U(w.U[2]);
    const float Y1 = s * (w.Z[1] - 3), Y2 = s * (w.Z[2] - 3);
    // A line seen end-on has no width for a band, so it is drawn alone, as is one whose Z(5) is
    // within 1 cm of zero.
    if (std::fabs(w.Z[5]) > 0.01f && R3(X1 - X2) != 0.0f) {
        const float b = s * YaneMitukeBand(i, S);
        if (b != 0.0f) {
            p.VqLine(X1, Y1 - b, X1, Y1);
            p.VqLine(X2, Y2 - b, X2, Y2);
            p.VqLine(X1, Y1 - b, X2, Y2 - b);
        }
    }
    p.VqLine(X1, Y1, X2, Y2);
}

}  // namespace

void MitukeRoofColourSet(int32_t colour) { gRoofColour = colour; }
int32_t MitukeRoofColour() { return gRoofColour; }

// u1 and u2 are filled as soon as the index is valid, even when the result is 0; for an index out
// of range they keep the caller's values.
int32_t YaneMitukeStyle(int32_t i, bool mirrored, float& u1, float& u2) {
    if (i < 1 || i > gMituke.Upper()) return 0;
    const WindMitukeRec& r = gMituke.At(i);
    u1 = r.U[1];
    u2 = r.U[2];
    if (!InZone(r)) return 0;
    const int32_t c = std::abs(r.FaceFlag) > 3 ? 0 : gRoofColour;
    if (c == 0) return 0;
    // Face 2 is the far side in direct views and face 1 in mirrored ones, the same choice
    // MitukeZuPrint makes for walls.
    const int16_t far = mirrored ? 1 : 2;
    if (std::abs(r.FaceFlag) != far) return c;
    const size_t below = static_cast<size_t>(std::clamp<int>(r.Kai - 1, 0, 5));
    const size_t axis = static_cast<size_t>(std::clamp<int>(r.Houkou, 1, 2));
    // A far roof line counts as hidden when its range overlaps the walls of the storey below.
    // Touching is no overlap: walls from 3 to 9 and a roof from 9 to 12 fail 9 < 9, so the roof
    // stays solid unless its flag is negative.
    const bool overWalls =
        gMituke.WallMinPos[below][axis] < r.U[2] && r.U[1] < gMituke.WallMaxPos[below][axis];
    return r.FaceFlag < 0 || overWalls ? -c : c;
}

float YaneMitukeBand(int32_t i, float S) {
    if (i < 1 || i > gMituke.Upper()) return 0.0f;
    const WindMitukeRec& r = gMituke.At(i);
    // A negative Z(5) gives no band.
    float h = r.Z[5] > 0.0f ? r.Z[5] : 0.0f;
    const float v5 = r.V[5];
    // V(5) tells which way the piece faces, and kinds 1 and 3 answer to the opposite sign from 2
    // and 4. Kind 1 with V(5) = 1 loses its band in the direct view but keeps it when mirrored;
    // other kinds or values keep it in both.
    if (r.RoofKind == 1 || r.RoofKind == 3) {
        if ((S > 0 && v5 == -1.0f) || (S == 0 && v5 == 1.0f)) h = 0.0f;
    } else if (r.RoofKind == 2 || r.RoofKind == 4) {
        if ((S > 0 && v5 == 1.0f) || (S == 0 && v5 == -1.0f)) h = 0.0f;
    }
    return h;
}

// Views 3 and 4 reuse directions 1 and 2. The returns without a model drawing come before PushFont
// and OriginSet, so they have nothing to undo on the shared engine.
float MitukeZuPrint(MitukeViewCode view, int16_t overlay, float y0) {
    VqPrint& p = ChapterEngine();
    const WindDocObjects doc = WindDoc();
    VQGene* gene = doc.gene;
    const int16_t d = static_cast<int16_t>(view <= 2 ? view : view - 2);
    const int16_t top = MitukeTopStorey();
    // Room reserved when a bitmap is printed or no figure can be drawn: y0 40 with two storeys
    // gives 120.
    const float ySkip = y0 + 60 + 10 * static_cast<float>(top);

    if (overlay != 0 && gModel.ZoningSetting > 0 && gModel.ZoneCalcOn == 0) {
        p.OutOneLine(5, p.CurrentY(), "見付図は、ゾーン別検討参照");
        return p.CurrentY() + 3;
    }
    // A bitmap given for the direction; its twin beside the project wins.
    const std::string bitmap = d == 2 ? doc.xbitmap : doc.ybitmap;
    // The project folder is searched for the same base name with .bmp, then the path as given. If
    // neither can be printed, the model is drawn instead.
    if (!bitmap.empty()) {
        std::string file = VQmyLib::MkFullPathName(VQmyLib::MkDrvDirName(doc.fileName),
                                                   VQmyLib::MkFileName(bitmap, false) + ".bmp");
        if (doc.fileName.empty() || !VQmyLib::ExistFile(file, false)) file = bitmap;
        if (VQmyLib::ExistFile(file, false) && p.BitMapOut(file) == 1) return ySkip;
    }
    if (gMituke.MitukeUsedCount == 0) return ySkip;
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);
    const float E = std::max(gModel.ExtentSpanX, gModel.ExtentSpanY);
    if (E >= 60) return ySkip;
    // The larger extent of both directions sets the scale, so all views of a building match. An
    // extent of 30 m takes 4 mm per metre, 1:250, and is 120 mm wide.
    const float s = E < 28 ? 5.0f : E < 36 ? 4.0f : E < 43 ? 10.0f / 3.0f : 2.5f;

    const float oy = y0 + 25 + s * (gene ? gene->MaxHei() : 0.0f);
    // Refreshes MitukeOrigin, which places xo below.
    KaiLevelMake();
    p.PushFont("", 7, 0);
    p.OriginSet(0, oy);

    Frame f;
    f.view = view;
    f.d = d;
    f.s = s;
    f.lo = 999;
    f.hi = 0;
    // A minimum of 0 marks a storey without walls in this direction and must not pull lo to 0; 999
    // is the starting value that any real minimum beats.
    for (int16_t k = 1; k <= top; ++k) {
        const float mn = gMituke.WallMinPos[static_cast<size_t>(k)][static_cast<size_t>(d)];
        const float mx = gMituke.WallMaxPos[static_cast<size_t>(k)][static_cast<size_t>(d)];
        if (mn > 0 && mn < f.lo) f.lo = mn;
        f.hi = std::max(f.hi, mx);
    }
    // Puts the axis origin 20 mm from the left: with origin 3 and s 5, xo is 5 and coordinate 3
    // lands on 20.
    f.xo = 20 - s * gMituke.MitukeOrigin[static_cast<size_t>(d - 1)];
    f.xr = s * (f.hi + 3 * (gene ? gene->Module() : 0.91f)) + f.xo;
    f.yb = s * H(gene, 0);
    if (gModel.ZoneCalcOn == 0 || gModel.CurrentZone == 0)
        FramePrint(p, f, gene);
    else
        ZoneFramePrint(p, f, gene);

    const bool mirrored = view >= 3;
    // Mirroring about the middle of the span keeps it in place: lo 3 and hi 13 give S 16, so 4
    // goes to 12 and 3 to 13.
    const float S = mirrored ? f.lo + f.hi : 0.0f;
    const int16_t far = mirrored ? 1 : 2;
    auto X = [&](float u) { return f.xo + s * (mirrored ? S - u : u); };
    for (int32_t i = 1; i <= gMituke.MitukeUsedCount && i <= gMituke.Upper(); ++i) {
        const WindMitukeRec& r = gMituke.At(i);
        if (r.Houkou != d || !InZone(r)) continue;
        p.SetPen(0);
        if (r.Kind == kind::kWall || r.Kind == kind::kBwall || r.Kind == kind::kTumakabe) {
            // A negative flag on the far side hides the wall entirely, unlike a roof line, which
            // still gets the far-side pen.
            if (std::abs(r.FaceFlag) == far && r.FaceFlag < 0) continue;
            p.SetPen(r.FaceFlag == far ? -2 : 0);
            // Corner 4 joins back to corner 1 to close the outline.
            for (size_t k = 1; k <= 4; ++k) {
                const size_t n = k == 4 ? 1 : k + 1;
                p.VqLine(X(r.U[k]), s * (r.Z[k] - 3), X(r.U[n]), s * (r.Z[n] - 3));
            }
            // Ground-storey walls get their two lower corners carried down to the ground line.
            if (r.Kind == kind::kWall && r.Kai == 1) {
                p.VqLine(X(r.U[1]), 0, X(r.U[1]), s * (r.Z[1] - 3));
                p.VqLine(X(r.U[2]), 0, X(r.U[2]), s * (r.Z[2] - 3));
            }
        } else if (r.Kind == kind::kMune) {
            RoofPrint(p, i, S, s, f.xo);
        }
    }

    if (overlay > 0) {
        // Wind sections run from mid-storey to mid-storey, the top one taking half its storey plus
        // the roof. Storeys of 2.8 and 2.6 m give a first band of 2.7 m, starting 1.4 m above the
        // first floor.
        float yB = f.yb + s * H(gene, 1) / 2;
        for (int16_t i = 1; i <= top; ++i) {
            const float yT = i < top
                                 ? yB + s * (H(gene, i) + H(gene, static_cast<int16_t>(i + 1))) / 2
                                 : yB + s * H(gene, i) / 2 + s * (gene ? gene->YaneHeight() : 0.0f);
            const std::vector<float>& L = WallLinePositionList(d, i);
            const int16_t m = gWallSections.counts[static_cast<size_t>(d)][static_cast<size_t>(i)];
            for (int16_t j = 2; j <= m && static_cast<size_t>(j) < L.size(); ++j) {
                float a = L[static_cast<size_t>(j - 1)], b = L[static_cast<size_t>(j)];
                // Values of 999 and more end the list. Reaching one in b leaves a single closing
                // upright at a, with no width and so no number.
                if (a >= 999.0f) break;
                if (b >= 999.0f) b = a;
                if (mirrored) a = S - a, b = S - b;
                const float xa = f.xo + s * a, xb = f.xo + s * b;
                p.DashLine(xa, yT, xa, yB);
                if (xa != xb) {
                    p.DashLine(xa, yB, xb, yB);
                    p.DashLine(xa, yT, xb, yT);
                    // The number is placed in page coordinates, where y runs down, so the origin
                    // is lifted for it and must be set again before the next line.
                    p.OriginReSet();
                    p.OutPut((xa + xb) / 2 - 0.35f, oy - (yB + yT) / 2, std::to_string(j - 1));
                    p.OriginSet(0, oy);
                }
            }
            yB = yT;
        }
    } else if (overlay < 0) {
        float y = f.yb;
        // Labels move 20 mm inward when they would pass the printable width.
        const float lx = f.xr + 20 > p.PrintAreaX() ? f.xr - 20 : f.xr;
        const int16_t zone =
            static_cast<int16_t>(gModel.ZoneCalcOn != 0 ? gModel.CurrentZone + 1 : 1);
        for (int16_t i = 1; i <= top; ++i) {
            // Each line is 1.35 m above its floor, plus the zone's level offset for that floor; y
            // itself follows the plain storey heights.
            const float yL = y + s * (1.35f + ZoneGroupLevel(zone, static_cast<int16_t>(i - 1)));
            p.DashLine(10, yL, f.xr, yL);
            y += s * H(gene, i);
            p.AlignPrint(LevelLabel(i, "+1.35"), lx, yL, lx, yL, 3);
        }
    }
    p.SetPen(0);
    // Origin, font and pen go back before the chapter continues 15 mm below the ground line.
    p.OriginReSet();
    p.PopFont();
    p.SetPen(0);
    return oy + 15;
}

}  // namespace zel
