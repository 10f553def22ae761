/*
 * Draws the bearing walls of a storey on the shared report print engine, for one direction or
 * both. DrawWallDirectionFigure sets the order: walls, the spacing chains in application type 3,
 * quasi-walls when condition 0 is on, then columns. DrawQuasiWalls turns a wall into two parallel
 * paper lines with the names of its parts beside them, while DrawWallLineMarks walks the wall-line
 * table pair by pair. The pen is state of the engine, so a pen chosen by one step carries into the
 * next until it is set again.
 */
#include "report/figures/plan_wall_direction.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "print/vq_print.h"
#include "report/figures/plan_columns_walls.h"
#include "report/figures/plan_draw_ops.h"
#include "report/figures/plan_figure.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

VQEJiku* Walls() {
    VQdezeDado* doc = Document();
    return doc ? doc->VIVozorud() : nullptr;
}

int16_t CondV(int16_t index) {
    VQdezeDado* doc = Document();
    return doc ? doc->CalcCondition_V(index) : int16_t{0};
}

std::string Decimals3(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}

// Steps by the byte length of each UTF-8 character, so a three-byte Japanese character counts
// once, as the width estimate for the strike needs.
float CharCount(const std::string& text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += Utf8CharLen(text, i)) ++n;
    return static_cast<float>(n);
}

struct Seg {
    float x1, y1, x2, y2;
};

// SegmentShiftXY moves the ends in place, so it works on a copy and s stays usable for the line on
// the other side.
Seg Shifted(const SegmentRec& s, float d) {
    Seg o{s.x1, s.y1, s.x2, s.y2};
    SegmentShiftXY(o.x1, o.y1, o.x2, o.y2, d);
    return o;
}

// A struck-through label: two lines 0.3 mm either side of the strike
// height over the text's estimated extent.
void Strike(VqPrint& prn, float xa, float xb, float y) {
    // Leaves pen 2 selected; DrawQuasiWalls goes back to pen 4 after the names.
    prn.SetPen(2);
    prn.VqLine(xa, y - 0.3f, xb, y - 0.3f);
    prn.VqLine(xa, y + 0.3f, xb, y + 0.3f);
}

}  // namespace

void DrawWallDirectionFigure(int16_t storey, float r, int16_t direction) {
    VqPrint& prn = ReportPrintEngine();
    prn.PushFont("", 7, 0);
    prn.SetPen(0);
    DrawBearingWalls(storey, 1, 0);
    if (CurrentAppType == 3) {
        if (direction == 0 || direction == 1) DrawWallLineMarks(1, storey);
        if (direction == 0 || direction == 2) DrawWallLineMarks(2, storey);
    }
    if (CondV(0) != 0) DrawQuasiWalls(storey, r, direction);
    // A negative r leaves the columns out but still gives the quasi-walls a width, since
    // DrawQuasiWalls takes |r|.
    if (r > 0) {
        prn.SetPen(1);
        DrawColumns(storey, r, 0);
        if (storey > 1) DrawLowerColumns(static_cast<int16_t>(storey - 1), r);
    }
    prn.SetPen(0);
    prn.PopFont();
}

void DrawQuasiWalls(int16_t storey, float r, int16_t direction) {
    VqPrint& prn = ReportPrintEngine();
    VQEJiku* walls = Walls();
    const float w = std::fabs(r);
    const bool waistWalls = CondV(1) != 0;
    prn.PushFont("", 6, 0);
    EachFigureMember(kind::kPEwall, storey, [&](int32_t no, const MemberRec& wall) {
        const int16_t m = MemberDirection(wall);
        // Diagonal walls (m above 2) belong to neither axis and stay in both figures: for
        // direction 1 a wall with m = 2 is left out and one with m = 3 is drawn.
        if (direction != 0 && m != direction && m <= 2) return;
        // Type 2 walls need condition 1. Without wall data the type cannot be asked, and the wall
        // is kept.
        if (!waistWalls && walls && walls->HinEwallType(storey, no) == 2) return;
        MemberRec clipped;
        // Serves as the visibility test alone. The clipped ends are not used below, so the offsets
        // and the middle of the wall refer to its full length.
        if (SegmentToPaper(wall, clipped) != 1) return;

        prn.SetPen(4);
        MemberRec p;
        PlanToPaper(wall.x1, wall.y1, p.x1, p.y1);
        PlanToPaper(wall.x2, wall.y2, p.x2, p.y2);
        // The ends are put in order before the offsets are made, because which side A and B fall
        // on depends on the order of the ends.
        MemberOrder(p);
        SegmentRec s;
        SegmentExtendXY(p.x1, p.y1, p.x2, p.y2, s, w, 3);
        const Seg a = Shifted(s, w / 2), b = Shifted(s, -w / 2);
        const auto dashed = [&prn](const Seg& g) { prn.DashLine(g.x1, g.y1, g.x2, g.y2); };
        // Upper part on B for walls up and down-right, on A for walls right
        // and up-right; the lower part on the other line.
        const bool upperOnB = m == 1 || m == 4;
        const bool upperOnA = m == 2 || m == 3;
        std::string upper, lower;
        // p1 and p2 hold specification numbers as floats, hence the rounding before the lookup; a
        // value below 1 means no specification, so neither dashes nor a name. Without wall data
        // the dashes are drawn and the name stays empty.
        if (wall.p1 >= 1) {
            upper = walls ? walls->HinBraceName(static_cast<int16_t>(std::lround(wall.p1))) : "";
            if (upperOnB) dashed(b);
            if (upperOnA) dashed(a);
        }
        if (wall.p2 >= 1) {
            lower = walls ? walls->HinBraceName(static_cast<int16_t>(std::lround(wall.p2))) : "";
            if (upperOnB) dashed(a);
            if (upperOnA) dashed(b);
        }
        // Without wall data every wall passes as counted and nothing is struck through.
        const bool counted = !walls || walls->HinEWValue(storey, no) != 0;
        const float mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
        // Estimated text widths at 1.25 mm a character; a name of four characters gets a strike 5
        // mm long.
        const float nu = CharCount(upper) * 1.25f, nd = CharCount(lower) * 1.25f;
        switch (m) {
            case 1: {
                const float xr = b.x1 - 1.3f * w, xl = a.x1 + 1.3f * w;
                if (!upper.empty()) {
                    prn.BoxPrint(upper, xr, b.y1, xr, b.y2, 5, kPrintWhite);
                    if (!counted) Strike(prn, xr - nu, xr, (b.y1 + b.y2) / 2);
                }
                if (!lower.empty()) {
                    prn.BoxPrint(lower, xl, a.y1, xl, a.y2, 3, kPrintWhite);
                    if (!counted) Strike(prn, xl, xl + nd, (a.y1 + a.y2) / 2);
                }
                break;
            }
            // The names are centred along the wall, so the strike reaches half the estimated width
            // to either side of the middle: four characters give c - 2.5 to c + 2.5.
            case 2: {
                const float yu = b.y1 - 1.5f * w, yd = a.y1 + 2 * w;
                if (!upper.empty()) {
                    prn.BoxPrint(upper, b.x1, yu, b.x2, yu, 7, kPrintWhite);
                    const float c = (b.x1 + b.x2) / 2;
                    if (!counted) Strike(prn, c - nu / 2, c + nu / 2, yu - 1.25f);
                }
                if (!lower.empty()) {
                    prn.BoxPrint(lower, a.x1, yd, a.x2, yd, 1, kPrintWhite);
                    const float c = (a.x1 + a.x2) / 2;
                    if (!counted) Strike(prn, c - nd / 2, c + nd / 2, yd + 1.25f);
                }
                break;
            }
            // On diagonal walls just the upper name is printed, in a 10 mm box starting 1 mm from
            // the middle: to the left here, to the right for m = 4.
            case 3:
                if (!upper.empty()) {
                    prn.BoxPrint(upper, mx - 11, my, mx - 1, my, 8, kPrintWhite);
                    if (!counted) Strike(prn, mx - 1 - nu, mx - 1, my - 2);
                }
                break;
            case 4:
                if (!upper.empty()) {
                    prn.BoxPrint(upper, mx + 1, my, mx + 11, my, 6, kPrintWhite);
                    if (!counted) Strike(prn, mx + 1, mx + 1 + nu, my - 2);
                }
                break;
            default:
                break;
        }
        prn.SetPen(4);
    });
    prn.PopFont();
}

void DrawWallLineMarks(int16_t xy, int16_t storey) {
    VQEJiku* walls = Walls();
    if (!walls) return;
    VqPrint& prn = ReportPrintEngine();
    const PlanFrame& f = Frame();
    const float gr = f.GridRight, gb = f.GridBottom;
    const int16_t n = walls->EWallLineCount();
    // Outlives the loop on purpose: the code of the last pair examined decides whether the closing
    // tick is drawn.
    RangeCode b = 0;
    float lastP = 0;
    int16_t lastKind = 0;
    const auto kindOf = [&](int16_t line) {
        return static_cast<int16_t>(std::abs(walls->EWallLineAB(storey, xy, line)));
    };
    // The tick and the kind mark of a line at paper position p.
    const auto tick = [&](float p, int16_t kindCode) {
        const std::string mark = "(" + VQEJiku::HinEwallLineMark(kindCode) + ")";
        if (xy == 2) {
            prn.VqLine(gr, p, gr + 10, p);
            prn.AlignPrint(mark, gr, p - 1, gr + 10, p - 1, 7);
        } else {
            prn.VqLine(p, gb, p, gb + 10);
            prn.AlignPrint(mark, p, gb + 11, p, gb + 11, 1);
        }
    };
    for (int16_t i = 1; i <= n - 1; ++i) {
        const float pi = walls->EWallLinePos(storey, xy, i, 0);
        // A line may stand at position 0.
        if (!walls->EWallLineHas(storey, xy, i)) continue;
        const int16_t k = kindOf(i);
        const float next = walls->EWallLinePos(storey, xy, static_cast<int16_t>(i + 1), 0);
        // Rounded to the three decimals that are printed, so float noise between coinciding lines
        // becomes 0 and does not look like a falling position.
        const float spacing = RoundTo(next - pi, 3);
        // The table ends where the positions stop rising.
        if (spacing < 0) break;
        float p1 = 0, p2 = 0;
        b = RangeToPaper(xy, pi, next, p1, p2);
        // Recorded before the skip below, so the last line is remembered even when its pair is not
        // drawn.
        if (walls->EWallLineHas(storey, xy, static_cast<int16_t>(i + 1))) {
            lastP = p2;
            lastKind = kindOf(static_cast<int16_t>(i + 1));
        }
        if (b <= 0 || spacing <= 0) continue;
        if (xy == 2) {
            prn.VqLine(gr + 10, p1, gr + 10, p2);
            if (b == 3) prn.AlignPrint(Decimals3(spacing), gr + 11, p1, gr + 11, p2, 3);
        } else {
            prn.VqLine(p1, gb + 10, p2, gb + 10);
            if (b == 3) prn.AlignPrint(Decimals3(spacing), p1, gb + 9, p2, gb + 9, 7);
        }
        // A pass ticks just the first line of its pair. Lines at 0, 1.82 and 3.64 get ticks at 0
        // and 1.82 here, and the one at 3.64 comes from the call after the loop.
        if (b == 2 || b == 3) tick(p1, k);
    }
    if (b == 3) tick(lastP, lastKind);
}

void DrawWallsXTile(int16_t storey) { DrawWallDirectionFigure(storey, 1, 2); }
void DrawWallsYTile(int16_t storey) { DrawWallDirectionFigure(storey, 1, 1); }

}  // namespace zel
