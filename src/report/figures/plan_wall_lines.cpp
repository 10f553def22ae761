/*
 * Prints the results of the wall analysis beside the plan, at the paper position of each wall
 * line. DrawWallLineForces fetches the line data for a direction and hands it to
 * DrawWallLineForceTexts, which stacks the seismic share, wind share and check ratio.
 * DrawTorsionFactors reads its factors from the wall object and draws bars whose ends are joined
 * by a line. Both place their output by the shared plan frame, which must already be set for the
 * tile, and skip lines that fall outside it.
 */
#include "report/figures/plan_wall_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "model/cadfunc.h"
#include "print/vq_print.h"
#include "report/figures/plan_columns_walls.h"
#include "report/figures/plan_draw_ops.h"
#include "report/figures/plan_figure.h"
#include "report/figures/plan_summaries.h"
#include "report/figures/plan_wall_direction.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

std::string Decimals3(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// Allowable shear of a wall line per metre of Ld at multiplier 1 (N/m).
constexpr double kShearPerMetre = 1960;

}  // namespace

// Shares come in N and are printed in kN, and the ratio divides the larger share by Ld times 1960
// N/m. A seismic share of 3920 N, a wind share of 1960 N and Ld 2 m print as 3.920, 1.960 and
// 1.000.
void DrawWallLineForceTexts(int16_t direction, const std::vector<float>& seismic,
                            const std::vector<float>& wind, const std::vector<float>& ld,
                            const std::vector<float>& position, int16_t lowerBounds) {
    VqPrint& prn = ReportPrintEngine();
    const PlanFrame& f = Frame();
    const int16_t axis = direction == 1 ? 1 : 2;
    // The shortest list sets the limit, so lists of unequal length are not read past their end;
    // with empty lists the loop does not run.
    const size_t n = std::min({seismic.size(), wind.size(), ld.size(), position.size()});
    const float limit = direction == 1 ? 8.0f : 9.0f;
    bool lastShifted = false;
    for (size_t i = 1; i < n; ++i) {
        float p = 0, dummy = 0;
        // Testing Ld first also keeps the ratio below from dividing by zero. The same position
        // goes in twice because a single point is wanted, not a range.
        if (ld[i] <= 0 || RangeToPaper(axis, position[i], position[i], p, dummy) == 0) continue;
        // The default of 20 mm exceeds both limits, so a line whose successor is missing or
        // outside the tile is not shifted.
        float q = p + 20;
        if (i + 1 < n) {
            float next = 0;
            if (RangeToPaper(axis, position[i + 1], position[i + 1], next, dummy) >= 1) q = next;
        }
        // Values of lines close together alternate between two columns.
        const int k = i > 1 && std::fabs(q - p) < limit && !lastShifted ? 1 : 0;
        // Remembering the shift stops two neighbours in a row from both moving to the second
        // column, where they would collide again.
        lastShifted = k == 1;
        // A share worked at the neutral torsion factor reads as the lower
        // bound it is, and so does the ratio taken from it.
        const bool be = (lowerBounds & kSeismicLowerBound) != 0,
                   bw = wind[i] != 0 && (lowerBounds & kWindLowerBound) != 0;
        const std::string e = (be ? "≧" : "") + Decimals3(seismic[i] / 1000.0);
        // No wind share reads "***", and bw is false in that case, so the lower-bound sign cannot
        // appear in front of it.
        const std::string w =
            wind[i] == 0 ? "***" : (bw ? "≧" : "") + Decimals3(wind[i] / 1000.0);
        // The ratio carries the sign when either share is a lower bound, whichever of the two is
        // the larger.
        const std::string ratio =
            (be || bw ? "≧" : "") +
            Decimals3(std::max(seismic[i], wind[i]) / (static_cast<double>(ld[i]) * kShearPerMetre));
        // The three texts sit 1.5 mm apart around the line; a shifted group moves 10 mm further
        // from the grid, to the right here and downward for Y lines.
        if (axis == 2) {
            const float xr = f.GridRight + 10 + 10.0f * k;
            prn.AlignPrint(e, xr, p - 1.5f, xr, p - 1.5f, 8);
            prn.AlignPrint(w, xr, p, xr, p, 5);
            prn.AlignPrint(ratio, xr, p + 1.5f, xr, p + 1.5f, 2);
        } else {
            const float yb = f.GridBottom + 10.0f * k, x = p + 3;
            prn.AlignPrint(e, x, yb + 2.5f, x, yb + 2.5f, 8);
            prn.AlignPrint(w, x, yb + 4, x, yb + 4, 5);
            prn.AlignPrint(ratio, x, yb + 5.5f, x, yb + 5.5f, 2);
        }
    }
}

void DrawWallLineForces(int16_t storey, int16_t direction) {
    VqPrint& prn = ReportPrintEngine();
    prn.PushFont("", 7, 0);
    // Both directions share these lists, so the X texts are drawn before the Y query reuses them.
    std::vector<float> e, w, ld, pos;
    if (direction == 0 || direction == 2) {
        const int16_t bounds = WallLineData(storey, 2, 1, e, w, ld, pos);
        DrawWallLineForceTexts(2, e, w, ld, pos, bounds);
    }
    if (direction == 0 || direction == 1) {
        const int16_t bounds = WallLineData(storey, 1, 1, e, w, ld, pos);
        DrawWallLineForceTexts(1, e, w, ld, pos, bounds);
    }
    prn.PopFont();
}

void DrawTorsionFactors(int16_t storey, int16_t loadCase) {
    VQdezeDado* doc = Document();
    VQEJiku* walls = doc ? doc->VIVozorud() : nullptr;
    // A wall object can come only from a document, so testing walls first makes the use of doc
    // after it valid.
    if (!walls || doc->CalcCondition_Hensin(0) == 0 || EasyMode == 1) return;
    VqPrint& prn = ReportPrintEngine();
    const PlanFrame& f = Frame();
    const PlanRect& win = f.PlanWindow;
    const float gr = f.GridRight, gb = f.GridBottom;
    const int16_t n = walls->EWallLineCount();
    prn.PushFont("", 7, 0);

    // X lines: bars to the right of the plan.
    {
        // A line may stand at position 0.
        float highest = 0, lowest = 0;
        // Extremes are taken over the lines of the whole storey, not just those in the tile, to
        // tell later whether the joining line has to run on past the window. The flag is needed
        // because 0 is a valid position and cannot mark "none yet".
        bool anyLine = false;
        for (int16_t l = 1; l <= n; ++l) {
            if (!walls->EWallLineHas(storey, 2, l)) continue;
            const float y = walls->EWallLinePos(storey, 2, l, 0);
            highest = std::max(highest, y);
            if (!anyLine || y < lowest) lowest = y;
            anyLine = true;
        }
        bool any = false, lastMoved = false;
        float lastY = 0, yLow = 0, nLow = 0, yHigh = 0, mHigh = 0;
        for (int16_t l = 1; l <= n; ++l) {
            const float y = walls->EWallLinePos(storey, 2, l, 0);
            float Y = 0, dummy = 0;
            if (!walls->EWallLineHas(storey, 2, l) || RangeToPaper(2, y, y, Y, dummy) <= 0)
                continue;
            // A factor not worked out reads "----" and has no bar.
            const WorkedFigure alpha = walls->ELAlphX(loadCase, storey, l);
            if (!alpha.Known()) {
                prn.OutPut(gr + 1, Y, "----");
                continue;
            }
            // At 5 mm per unit a factor of 1.2 ends 6 mm right of the grid.
            const float end = gr + 5 * alpha.Value();
            prn.VqLine(gr, Y, end, Y);
            // Values of lines within 4 mm of each other would overlap, so the second moves 7 mm
            // further out; after a moved value the next one returns to the near place.
            const bool moved = any && std::fabs(Y - lastY) <= 4 && !lastMoved;
            prn.OutPut(end + (moved ? 8.0f : 1.0f), Y, Decimals3(alpha.Value()));
            lastMoved = moved;
            lastY = Y;
            // Paper y grows downward, so the largest Y is the lowest line. Position and bar end
            // change together, since they form one end of the joining line.
            if (!any || Y > yLow) yLow = Y, nLow = end;
            if (!any || Y < yHigh) yHigh = Y, mHigh = end;
            any = true;
        }
        if (any) {
            const float k = (nLow - mHigh) / (win.y2 - win.y1);
            // A line below the window lies outside this tile, so the join runs on into the bottom
            // band instead of stopping at the last visible bar. Rounding keeps a line on the
            // window edge from counting as outside through float noise.
            if (RoundTo(lowest, 3) < RoundTo(win.y1, 3)) {
                yLow = gb - f.BottomBand / 2;
                nLow = nLow + k * f.BottomBand / 2;
            }
            if (highest > win.y2) {
                yHigh = f.FigureOriginY;
                mHigh = mHigh - k * f.TopBand;
            }
            prn.VqLine(gr, yLow, gr, yHigh);
            prn.VqLine(nLow, yLow, mHigh, yHigh);
        }
    }

    // Y lines: bars upward from 5 mm below the grid.
    {
        // The base lies exactly one unit below the grid: a factor of 1 ends at the grid's bottom
        // edge, 1.2 reaches 1 mm into it.
        const float B = gb + 5;
        float rightmost = 0, leftmost = 0;
        bool anyLine = false;
        for (int16_t l = 1; l <= n; ++l) {
            if (!walls->EWallLineHas(storey, 1, l)) continue;
            const float x = walls->EWallLinePos(storey, 1, l, 0);
            rightmost = std::max(rightmost, x);
            if (!anyLine || x < leftmost) leftmost = x;
            anyLine = true;
        }
        bool any = false, lastMoved = false;
        float lastX = 0, xLeft = 0, yLeft = 0, xRight = 0, yRight = 0;
        for (int16_t l = 1; l <= n; ++l) {
            const float x = walls->EWallLinePos(storey, 1, l, 0);
            float X = 0, dummy = 0;
            if (!walls->EWallLineHas(storey, 1, l) || RangeToPaper(1, x, x, X, dummy) <= 0)
                continue;
            const WorkedFigure alpha = walls->ELAlphY(loadCase, storey, l);
            if (!alpha.Known()) {
                prn.OutPut(X + 1, B + 1, "----");
                continue;
            }
            const float a = alpha.Value();
            const float end = B - 5 * a;
            prn.VqLine(X, B, X, end);
            // The difference is taken without its sign, which relies on the lines coming in rising
            // order. A moved value goes above the end of its bar instead of below the base.
            const bool moved = any && X - lastX <= 8 && !lastMoved;
            prn.OutPut(X + 1, moved ? end - 3 : B + 1, Decimals3(a));
            lastMoved = moved;
            lastX = X;
            if (!any || X < xLeft) xLeft = X, yLeft = end;
            if (!any || X > xRight) xRight = X, yRight = end;
            any = true;
        }
        // Without a line there is nothing to join.
        if (any) {
            const float k = (yLeft - yRight) / (win.x2 - win.x1);
            if (leftmost < win.x1) {
                yLeft = yLeft + k * f.LeftBand / 2;
                xLeft = f.FigureLeft + f.LeftBand / 2;
            }
            if (rightmost > win.x2) {
                yRight = yRight - k * f.RightBand / 2;
                xRight = gr - f.RightBand / 2;
            }
            prn.VqLine(xLeft, B, xRight, B);
            prn.VqLine(xLeft, yLeft, xRight, yRight);
        }
    }
    prn.PopFont();
}

// The torsion factors shown here are those of load case 1.
void DrawWallCapacityTile(int16_t storey) {
    DrawWallsAndColumns(storey, -1, 0);
    DrawTorsionFactors(storey, 1);
}

void DrawVerticalPlaneTile(int16_t storey) {
    VQdezeDado* doc = Document();
    // Condition 0 is the same switch that lets DrawWallDirectionFigure draw quasi-walls. With it
    // on, each direction is drawn with its own forces; otherwise one plan carries the forces of
    // both.
    if (doc && doc->CalcCondition_V(0) != 0) {
        DrawWallDirectionFigure(storey, 1, 2);
        DrawWallLineForces(storey, 2);
        DrawWallDirectionFigure(storey, 1, 1);
        DrawWallLineForces(storey, 1);
    } else {
        DrawWallsAndColumns(storey, 1, 0);
        DrawWallLineForces(storey, 0);
    }
}

}  // namespace zel
