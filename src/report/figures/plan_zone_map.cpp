/*
 * Draws the legend of the zones and below it a plan with the zone rectangles hatched, the floor
 * outlines and the axis grid. The rectangles are collected once and used for both, so a zone has
 * the same hatch in legend and plan. The legend's height decides where the plan begins, so the
 * frame is set after the legend and before any plan coordinate is converted.
 */
#include "report/figures/plan_zone_map.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "report/figures/plan_axis_grid.h"
#include "report/figures/plan_figure.h"
#include "report/figures/plan_floor_area.h"
#include "report/open_print_job.h"

namespace zel {

int16_t DrawZoneMap() {
    VqPrint& prn = ReportPrintEngine();
    PrintLibrary& lib = prn.Library();
    PlanFrame& f = Frame();
    prn.SetFontSize(8);
    float y = prn.CurrentY();
    prn.AlignPrint("凡例 :", 10, y, 10, y + 5, 3);
    prn.AlignPrint("ゾーンNo.1(標準部分)：ハッチなし部分", 25, y, 45, y + 5, 3);
    prn.SetPen(0);
    y += 5;

    struct Zone {
        MemberRec rec;
        int32_t style;
    };
    std::vector<Zone> zones;
    EachUsedMember(kind::kZoning, 1, [&](int32_t i, const MemberRec& m) {
        // The first rectangle is hatched as zone 1 whatever its number.
        zones.push_back({m, i == 1 ? 1 : m.zone});
    });
    const auto count = static_cast<int32_t>(zones.size());
    for (int32_t i = 1; i <= count; ++i) {
        const Zone& z = zones[static_cast<size_t>(i - 1)];
        if (z.style <= 0) continue;
        // Number 1 is the unhatched standard part, so the first rectangle is number 2. Even
        // numbers go in the left column at 55, odd ones in the right at 125.
        const int32_t n = i + 1;
        const float x = n % 2 == 1 ? 125.0f : 55.0f;
        prn.AlignPrint("ゾーンNo." + std::to_string(n), x - 30, y, x + 10, y + 5, 3);
        lib.PR_SetBrush(z.style + 3, kPrintWhite);
        lib.PR_BoxFill(x, y, x + 25, y + 5);
        if (i % 2 == 0 && i < count) y += 10;
    }

    y += 5;
    prn.OutPut(0, y, "");
    f.FigureTop = prn.CurrentY() + 10;
    f.FigureOriginX = f.FigureLeft + f.LeftBand;
    f.FigureOriginY = f.FigureTop + f.TopBand;

    prn.PushPen();
    prn.SetpenMM(0);
    prn.SetPen(0);
    const float module = gModel.ModuleLength;
    const float firstX = AxisNumberPos(0, f.FirstAxis), firstY = AxisNumberPos(1, f.FirstAxis);
    const float lastX = AxisNumberPos(0, f.AxisXLast) + 2 * module;
    const float lastY = AxisNumberPos(1, f.AxisYLast) + 2 * module;
    // A rectangle may have been entered from any corner, hence the sorting of its ends. With the
    // first axis at 0 and a module of 1, a left edge at -5 is drawn at -2 and one at -0.5 stays.
    for (const Zone& z : zones) {
        float x1 = std::min(z.rec.x1, z.rec.x2), x2 = std::max(z.rec.x1, z.rec.x2);
        float y1 = std::min(z.rec.y1, z.rec.y2), y2 = std::max(z.rec.y1, z.rec.y2);
        // A rectangle drawn far beyond the grid is cut back to its surroundings.
        if (x1 < firstX - module) x1 = firstX - 2 * module;
        if (y1 < firstY - module) y1 = firstY - 2 * module;
        if (x2 > lastX) x2 = lastX;
        if (y2 > lastY) y2 = lastY;
        float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        PlanToPaper(x1, y1, X1, Y1);
        PlanToPaper(x2, y2, X2, Y2);
        lib.PR_SetBrush(z.style + 3, kPrintWhite);
        lib.PR_BoxFill(X1, Y2, X2, Y1);
    }
    prn.PopPen();

    // A first wooden storey below 1 falls back to storey 1. Drawn after the hatching so that the
    // outlines stay visible.
    DrawFloorAreaFigure(std::max<int16_t>(gModel.FirstWoodStorey, 1));
    prn.SetFontSize(9);
    DrawAxisGrid(f.FirstAxis, f.AxisXLast, f.FirstAxis, f.AxisYLast, 1);
    return static_cast<int16_t>(prn.pageCount());
}

void DrawZoneMapTile(int16_t /*storey*/) { DrawZoneMap(); }

}  // namespace zel
