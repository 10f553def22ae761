/*
 * Prints two parts of the assumed loads: the seismic factors with their formulas, then the wind
 * factors with a coefficient figure. PrintSeismicWind keeps the text position in a local y, adds a
 * fixed step per line and hands it back to the print engine before the wind part begins. The wind
 * tables are shared state, so the velocity pressure calculation runs before they are read. Figure
 * draws from the same tables and may end the page itself, which is why its caller compares page
 * numbers before restoring the text position.
 */
#include "report/seismic_wind_print.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "horizontal/wind_force.h"
#include "materials/structure.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

constexpr AlignCode kRightMiddle = 5;
constexpr AlignCode kLeftMiddle = 3;
constexpr AlignCode kCentreBottom = 7;

// An arrow of 4 mm in +x ending at (x2, y), its head two 1 mm strokes.
void Arrow(VqPrint& p, float x1, float x2, float y) {
    p.VqLine(x1, y, x2, y);
    p.VqLine(x2 - 0.7f, y - 0.7f, x2, y);
    p.VqLine(x2 - 0.7f, y + 0.7f, x2, y);
}

// Draws from y downwards at a fixed pitch of 12 per storey, so only the labels carry real sizes. G
// is the ground line and R the foot of the roof: with n = 2 and y = 100, R is 118 and G is 148.
void Figure(VqPrint& p, float y, int16_t n, const WindTables& t, float earthHeight) {
    const float G = y + 12.0f * n + 24;
    const float R = y + 18;
    p.SetPen(1);
    for (int16_t i = 1; i <= n + 1; ++i) {
        const float Y = G - 12.0f * i;
        const float left = 20 + 5.0f * (n - i);
        p.VqLine(left, Y, 45, Y);
        p.VqLine(left, Y, left, G);
        p.VqCircle(left, Y, 0.3f, 0);
        p.VqCircle(45, Y, 0.3f, 0);
        // Storey i reads index i, not i - 1. A table that is too short yields 0 instead of a read
        // past its end, and the extra line n + 1 carries earthHeight.
        const float value = i <= n ? (static_cast<size_t>(i) < t.storeyMidHeights.size()
                                          ? t.storeyMidHeights[static_cast<size_t>(i)]
                                          : 0.0f)
                                   : earthHeight;
        p.AlignPrint(F(value, "0.000") + " m", 30, Y, 45, Y, kCentreBottom);
    }
    p.SetPen(4);
    p.VqLine(55, R, 105, R);
    p.VqLine(55, R, 80, R - 9);
    p.VqLine(80, R - 9, 105, R);
    p.VqLine(120, R - 9, 170, R - 9);
    p.VqLine(170, R - 9, 170, R);
    p.VqLine(170, R, 120, R);
    p.VqLine(120, R, 120, R - 9);
    for (float x : {60.0f, 100.0f, 125.0f, 165.0f}) p.VqLine(x, R, x, G);
    for (int16_t i = 1; i <= n; ++i) {
        const float fy = R + 12.0f * i;
        p.VqLine(60, fy, 100, fy);
        p.VqLine(125, fy, 165, fy);
    }
    p.VqLine(10, G, 110, G);
    p.VqLine(120, G, 170, G);

    const float size = p.FontSize();
    p.SetFontSize(8);
    for (int16_t i = 1; i <= n; ++i) {
        // Storeys count from the bottom while y grows downwards, hence n - i. With n = 2 storey 1
        // gets R + 18 and storey 2 gets R + 6, the middles of their 12 high bands.
        const float ym = R + 6 + 12.0f * (n - i);
        Arrow(p, 56, 60, ym);
        p.AlignPrint("0.8kz", 45, ym, 54, ym, kRightMiddle);
        Arrow(p, 100, 104, ym);
        p.AlignPrint("0.4", 105, ym, 115, ym, kLeftMiddle);
        Arrow(p, 121, 125, ym);
        p.AlignPrint("0.8kz", 110, ym, 119, ym, kRightMiddle);
        Arrow(p, 165, 169, ym);
        p.AlignPrint("0.4", 170, ym, 180, ym, kLeftMiddle);
    }
    const float U = R - 8.5f;
    // The first pair is the shaft and the other two are the strokes of the head, which meet at the
    // tip on the left roof slope. The next loop does the same for an arrow pointing away from the
    // right slope.
    for (auto [x, dy] : {std::pair{66.1f, 0.7f}, {66.2f, 3.9f}, {68.1f, 3.2f}})
        p.VqLine(x, U + dy, 67.5f, U + 4.5f);
    for (auto [x, dy] : {std::pair{92.5f, 4.5f}, {92.6f, 1.3f}, {94.5f, 2.0f}})
        p.VqLine(x, U + dy, 93.9f, U + 0.7f);
    p.AlignPrint("Cpe", 46.1f, U, 86.1f, U, kCentreBottom);
    p.AlignPrint("0.5", 74, U, 114, U, kCentreBottom);
    p.SetFontSize(size);
    // Little room under the figure closes the page here, so the caller must not go on with a y
    // from before this call.
    if (G + 10 > p.PrintAreaY() - 50) p.EndPage();
    p.SetPen(1);
}

}  // namespace

void PrintSeismicWind(const std::string& title) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return;
    VQGene& g = *doc->Gene();
    // May be null. Each use below then falls back: the zone index alone decides unitZ, the grade
    // is 1 and the q line is left out.
    const VQEJiku* jiku = doc->VIVozorud();
    VqPrint& p = ReportPrintEngine();
    try {
        p.SetFontSize(9);
        float y = p.CurrentY();
        if (y + 60 > p.PrintAreaY()) {
            p.EndPage();
            y = 2;
        }
        p.OutPut(10, y, "(iv) 地震力");
        y += 5;
        // An empty name prints only the value, as a second line under the previous label, and
        // still moves y on by 5.
        auto item = [&](const char* name, const std::string& value) {
            if (*name) p.OutPut(20, y, name);
            p.OutPut(70, y, value);
            y += 5;
        };
        const bool unitZ = (jiku && jiku->EUnitFlag() != 0) || g.EZoneIndex() < 5;
        // The special zone's factor counts only above 1: the page says so
        // beside a value typed below it, as the outline does.
        const std::string z = F(g.EZoneValue(), "0.00") +
                              (g.EZoneIndex() == 5 && g.EZoneValue() < 1 ? "  (計算では 1.00)" : "");
        item("地域係数", (unitZ ? "Z  = " : "Zs = ") + z);
        item("設計用一次固有周期", " H : 建築物の高さと軒の高さとの平均 (m)");
        // Both forms agree for a building wholly of timber: α = 1 gives 0.02 + 0.01 = 0.03.
        item("", g.MixStructure() == 2
                     ? " T = ( 0.02 + 0.01 * α ) * H   α:Hに対する木造部の高さの比"
                     : " T = 0.03 * H");
        item("振動特性係数", "Rt = 1.0");
        item("地震層せん断力係数の分布係数", "Ai = 1 + ( 1/SQR(αi) - αi ) * 2 * T / ( 1 + 3 * T )");
        const float co = g.StanderdCo();
        const int16_t grade = jiku ? jiku->RankE1() : int16_t{1};
        std::string coText = "Co = " + F(co, "0.00");
        // The factor is applied for print only and co stays as it is: Co 0.20 shows 0.25 in grade
        // 2 and 0.30 in grade 3.
        if (grade == 2) coText += " * 1.25 = " + F(1.25 * co, "0.00") + "  (等級 : 2)";
        if (grade == 3) coText += " * 1.50 = " + F(1.5 * co, "0.00") + "  (等級 : 3)";
        item("標準せん断力係数", coText);
        item("地震層せん断力係数",
             unitZ ? "Ci = Z * Rt * Ai * Co" : "Ci = Zs * I * Rt * Ai * Co       (I:特殊地域の係数)");
        // Stored before the early return below, so that whatever is printed next starts under the
        // seismic part even when the wind part is left out.
        p.SetCurrentY(y);

        const int16_t type = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
        const VQRei46* rei = doc->Rei46();
        if ((type == 1 || type == 3) && rei && rei->MitukeCalcFlag() == 1) return;

        const int16_t n = static_cast<int16_t>(std::clamp<int>(gModel.StoreyCount, 1, 3));
        y = p.CurrentY() + 5;
        // For n = 3 the text lines take 35 and the figure 60, together 95 of the 96 asked for
        // here. A new text line needs this sum raised.
        if (y + 60 + 12.0f * n > p.PrintAreaY()) {
            p.EndPage();
            y = 0;
        }
        std::string report;
        VelocityPressureCalc(WindPressureInputMake(), report);
        const WindTables& t = SharedWindTables();
        auto kz = [&t](size_t i) { return i < t.kz.size() ? t.kz[i] : 0.0f; };
        // Storey k reads index 2k - 1 and q the entry after the top storey's: with n = 2 the
        // storeys use 1 and 3, and q uses 4.
        const float q = kz(2 * static_cast<size_t>(n));
        if (!title.empty()) {
            p.OutPut(10, y, title);
            p.OutPut(45, y, std::string("( ") + " N/㎡" + " )");
            y += 5;
            const float slope = g.Yanekoubai();
            // The slope is the rise over a run of 10, so 4.0 gives atan(0.4) = 21.80 degrees.
            const double theta = std::atan(static_cast<double>(slope) / 10) * 180 / std::numbers::pi;
            p.OutPut(15, y, "屋根  " + F(slope, "0.0") + " 寸勾配    θ = " + F(theta, "0.00"));
            y += 5;
            if (jiku && jiku->WindRank() > 1)
                p.OutPut(15, y, "速度圧 q = " + F(q, "0") + " * 1.2 = " + F(1.2 * q, "0") +
                                    "  (等級 : 2)");
        }
        y += 5;
        p.OutPut(25, y, "屋根        kz = 1.000");
        for (int16_t k = n; k >= 1; --k) {
            y += 5;
            p.OutPut(25, y,
                     std::to_string(k) + " 階        kz = " +
                         F(kz(2 * static_cast<size_t>(k) - 1), "0.000"));
        }
        y += 5;
        p.OutOneLine(20, y, "風力係数   平成12年建設省告示第1454号第3に規定する式に基づき算出");
        const float line = p.CurrentY();
        const int32_t page = p.CurrentPageNo();
        Figure(p, y, n, t, g.EarthHei());
        // The line's y belongs to the page it was taken on; after a page change in Figure it would
        // push the following text down the new page.
        if (p.CurrentPageNo() == page) p.SetCurrentY(line);
    } catch (const std::exception&) {
        // The section ends where it failed.
    }
}

}  // namespace zel
