/*
 * Draws the frame around a plan-figure tile: the axis grid with its labels and dimensions, and the
 * title line above it. DrawAxisGrid first works out the tile's extent on paper and stores it in
 * the shared PlanFrame, then prints if asked. PrintFigureTitleLine takes its wording from
 * FigureTitleLineText, which chooses by the figure kind in the same frame. The frame's scale,
 * bands, FigureLeft, FigureTop and FigureOriginX are read here and must be set beforehand.
 */
#include "report/figures/plan_axis_grid.h"

#include <string>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "project/project_file.h"
#include "report/figures/plan_figure.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

// The platform's Str of a whole number: a leading blank when not negative.
std::string Str(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string Whole(double v) { return FormatNumber(RoundHalfEven(v, 0), "0"); }

// A spacing is dimensioned at 1/200 and above, and below that only where it
// differs from the module.
bool Dimensioned(float spacing, float scale) {
    // The scale is paper millimetres per metre, so 5 stands for 1/200. At scale 4 with a module of
    // 0.91, a spacing of 0.91 gets no figure while 1.82 does.
    return scale >= 5.0f || !ZeroAt(spacing - gModel.ModuleLength, 4);
}

bool QuasiWallsShown() {
    VQdezeDado* doc = Document();
    return doc && doc->CalcCondition_V(0) == 1;
}

}  // namespace

void DrawAxisGrid(int16_t e, int16_t f, int16_t g, int16_t h, int16_t draw) {
    PlanFrame& fr = Frame();
    const float scale = fr.PlanScale;
    // Extent of the tile on paper: axes 9.1 m apart at scale 10 give 91 mm.
    const float W = (AxisNumberPos(0, f) - AxisNumberPos(0, e)) * scale;
    const float H = (AxisNumberPos(1, h) - AxisNumberPos(1, g)) * scale;
    fr.FigureOriginY = fr.FigureTop + fr.TopBand;
    fr.GridRight = fr.FigureLeft + fr.LeftBand + W + fr.RightBand;
    fr.GridBottom = fr.FigureTop + fr.TopBand + H + fr.BottomBand;
    // The frame is already updated here, so a call with draw 0 serves as a pure layout pass.
    if (draw == 0) return;

    VqPrint& prn = ReportPrintEngine();
    prn.PushFont("", scale < 10.0f ? 6.0f : 7.0f, 0);
    prn.PushPen();
    prn.SetPen(1);
    const float top = fr.FigureTop;
    const bool every = scale >= 5.0f;

    // X: the reference line along the top, ticks, labels, axis lines, spacings.
    const float xFrom = e == fr.FirstAxis ? fr.FigureOriginX : fr.FigureLeft + fr.LeftBand / 2;
    const float xTo = f < fr.AxisXLast ? fr.GridRight : fr.FigureOriginX + W;
    prn.VqLine(xFrom, top, xTo, top);
    float x = fr.FigureOriginX;
    for (int i = e; i <= f; ++i) {
        prn.VqLine(x, top, x, top + 1);
        // Below 1/200 only every second axis is labelled, counted from the tile's own first one: a
        // tile starting at 3 shows X3, X5, X7.
        if (every || i % 2 == e % 2) prn.AlignPrint("X" + std::to_string(i), x, top - 1, x, top - 1, 7);
        prn.DashLine(x, top + 0.3f * fr.TopBand, x, fr.GridBottom);
        if (i == f) break;
        // Rounding removes the float noise of the subtraction, which would otherwise reach the
        // comparison with the module.
        const float s = RoundTo(AxisNumberPos(0, i + 1) - AxisNumberPos(0, i), 4);
        if (Dimensioned(s, scale))
            prn.AlignPrint(Whole(static_cast<double>(s) * 1000), x, top + 1, x + s * scale, top + 1,
                           1);
        x += s * scale;
    }

    // Y: the reference line down the left, from the lowest axis upwards.
    const float left = fr.FigureLeft;
    const float yFrom = h < fr.AxisYLast ? top : fr.FigureOriginY;
    const float yTo = g == fr.FirstAxis ? fr.FigureOriginY + H : fr.GridBottom;
    prn.VqLine(left, yFrom, left, yTo);
    // Paper y grows downwards, so the lowest axis starts at the bottom of the grid and y shrinks
    // with each spacing.
    float y = fr.FigureOriginY + H;
    for (int i = g; i <= h; ++i) {
        prn.VqLine(left, y, left + 1, y);
        if (every || i % 2 == g % 2) prn.AlignPrint("Y" + std::to_string(i), left - 10, y, left - 1, y, 5);
        prn.DashLine(left + 5, y, fr.GridRight, y);
        if (i == h) break;
        const float s = RoundTo(AxisNumberPos(1, i + 1) - AxisNumberPos(1, i), 4);
        if (Dimensioned(s, scale))
            prn.AlignPrint(Whole(static_cast<double>(s) * 1000), left + 1, y, left + 1,
                           y - s * scale, 3);
        y -= s * scale;
    }
    prn.PopFont();
    prn.PopPen();
}

std::string FigureTitleLineText(int16_t n) {
    const PlanFrame& f = Frame();
    const std::string N = std::to_string(n);
    switch (f.FigureKind) {
        case 1:
            // The beams belong to the storey above the columns: n = 1 names the columns of 1 and
            // the beams of 2.
            return "[ " + Str(n) + "階柱" + Str(n + 1) + "階梁  伏図 ";
        case 2:
        case 3:
        case 7:
        case 8:
        case 9:
        case 12:
        case 18:
            return "[ " + N + " 階 ";
        case 4:
        case 6:
            return "[ " + N + "階  耐力壁配置図 ";
        case 5:
            return "[ " + N + " 階 耐力壁" + Str(n + 1) + " 階 水平構面図 ";
        case 10:
        case 11: {
            const std::string d = f.FigureKind == 10 ? "X方向 " : "Y方向 ";
            return "[ " + N + (QuasiWallsShown() ? " 階 耐力壁・準耐力壁 " : " 階 耐力壁 ") + d;
        }
        case 17:
        case 19:
            // These kinds are titled by the storey above: n = 1 gives "[ 2 階 ".
            return "[ " + std::to_string(n + 1) + " 階 ";
        case -13:
        case -14:
            return "[ " + N + " 階 X方向 ";
        case -15:
            return "[ " + N + " 階 Y方向 ";
        case -4:
            if (!f.FigureTitle.empty()) return "[ " + TrimText(f.FigureTitle) + N + " 階 ";
            return "[ 概略平面図 " + N + " 階 ";
        case -1:
            if (!f.FigureTitle.empty()) return "[ " + TrimText(f.FigureTitle) + " ";
            return "[ ゾーン区画図 ";
        case -2:
        case -3:
            return "[ 基礎反力図 ";
        default:
            return "";
    }
}

void PrintFigureTitleLine(int16_t n) {
    PlanFrame& f = Frame();
    VqPrint& prn = ReportPrintEngine();
    std::string text = FigureTitleLineText(n);
    if (!text.empty()) {
        prn.PushFont("", 9, 0);
        // The counter is only advanced here, never reset, and a kind without a title does not
        // advance it. The second titled tile after a reset to 0 reads "その2".
        if (!f.SingleTile) {
            ++f.PartCounter;
            text += "その" + std::to_string(f.PartCounter);
        }
        text += " ]";
        prn.OutPut(5, f.FigureTop - 8, text);
        prn.PopFont();
    }
    if (f.FigureKind != -4 && f.FigureKind != -1) return;
    // Below 1/200 the grid leaves out spacings equal to the module, so the reader needs its length
    // once. Kind -1 prints the note on each call, kind -4 only with the top storey.
    if (f.PlanScale < 5.0f && (f.FigureKind == -1 || n == f.TopStorey)) {
        prn.PushFont("", 8, 0);
        prn.OutPut(50, f.FigureTop - 8,
                   "省略軸間距離は、標準モジュール：" +
                       Whole(static_cast<double>(gModel.ModuleLength) * 1000));
        prn.PopFont();
        // Set after the font is popped, so size 9 stays in force for what is printed next, 3
        // further down.
        prn.SetFontSize(9);
        prn.SetCurrentY(prn.CurrentY() + 3);
    }
}

}  // namespace zel
