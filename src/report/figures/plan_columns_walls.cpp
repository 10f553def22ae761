#include "report/figures/plan_columns_walls.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/figures/plan_draw_ops.h"
#include "report/figures/plan_figure.h"
#include "report/figures/plan_wall_lines.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

const char* const kGothic = "ＭＳ ゴシック";

int16_t Whole(float v) { return static_cast<int16_t>(std::lround(v)); }

float FloorHeight(int16_t level) {
    VQdezeDado* doc = Document();
    return doc && doc->Gene() ? doc->Gene()->FLHeight(level) : 0.0f;
}

int16_t TopLevel() { return gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount; }

std::string Decimals3(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}

// Modes 1 and 2 keep the walls across the cut positions of their direction
// and the diagonal walls whose middle lies beyond them.
bool ModePasses(int16_t mode, int16_t dir, const MemberRec& w, float low, float high) {
    if (mode != 1 && mode != 2) return true;
    const int16_t along = mode == 1 ? 1 : 2;
    const float start = mode == 1 ? w.x1 : w.y1;
    const float mid = mode == 1 ? (w.x1 + w.x2) / 2 : (w.y1 + w.y2) / 2;
    if (dir == along) return RoundTo(low - start, 3) >= 0 || RoundTo(start - high, 3) >= 0;
    if (dir == 3 || dir == 4) return mid < low || mid > high;
    return false;
}

// A column is a point: its record leaves x2, y2 empty.
MemberRec PointOf(const MemberRec& c) {
    MemberRec p = c;
    p.x2 = c.x1;
    p.y2 = c.y1;
    return p;
}

}  // namespace

void DrawColumns(int16_t level, float r, int16_t numbers) {
    VqPrint& prn = ReportPrintEngine();
    const int kind = gModel.MixStructureKind != 0 && level == 1 ? kind::kRcColm : kind::kColm;
    const float a = std::fabs(r);
    const float fl = FloorHeight(level);
    prn.PushFont("", 7, 0);
    EachTileMember(kind, level, IndexShape::kPoint, [&](int32_t no, const MemberRec& c) {
        MemberRec p;
        if (RectToPaper(PointOf(c), p) == 0) return;
        const float x = p.x1, y = p.y1;
        if (r > 0) {
            prn.VqCircle(x, y, r, numbers);
        } else if (r < 0) {
            prn.VqLine(x - a, y - a, x + a, y + a);
            prn.VqLine(x - a, y + a, x + a, y - a);
        }
        if (numbers != 0)
            prn.AlignPrint(std::to_string(no), x, y, x, y, 4);
        else if (c.p1 < 0)
            prn.Box(x - 1.2f * a, y - 1.2f * a, x + 1.2f * a, y + 1.2f * a);
        if (c.p2 + fl <= 0) prn.BoxPrint("*", x + a, y, x + 2 * a, y, 3, kPrintWhite);
    });
    prn.PopFont();
}

void DrawLowerColumns(int16_t level, float r) {
    if (level <= 0) return;
    VqPrint& prn = ReportPrintEngine();
    EachTileMember(kind::kColm, level, IndexShape::kPoint, [&](int32_t, const MemberRec& c) {
        MemberRec p;
        if (RectToPaper(PointOf(c), p) == 0) return;
        prn.Box(p.x1 - r, p.y1 - r, p.x1 + r, p.y1 + r);
    });
}

void DrawBearingWalls(int16_t level, float r, int16_t mode, float low, float high) {
    if (level > TopLevel()) return;
    VqPrint& prn = ReportPrintEngine();
    const PlanFrame& f = Frame();
    VQdezeDado* doc = Document();
    VQEJiku* jiku = doc ? doc->VIVozorud() : nullptr;
    const float cut = std::fabs(r);
    prn.PushFont("", 1000.0f / f.PlanScale < 150.0f ? 7.0f : 6.0f, 0);
    EachTileMember(kind::kEwall, level, IndexShape::kSegment, [&](int32_t no, const MemberRec& w) {
        MemberRec clipped;
        if (SegmentToPaper(w, clipped) != 1) return;
        std::string name = jiku ? jiku->BraceName(Whole(w.p1)) : std::string();
        if (w.p4 != 0 && w.p5 != 0) name += "(" + Decimals3(w.p5) + ")";
        float offset = 0;
        const bool counted = !jiku || jiku->KeisyaJikuFactor(level, no, offset) != 0;
        const int16_t arrow = Whole(std::fabs(w.p2));
        const int16_t dir = MemberDirection(w);
        const bool nextWall = dir == 2 && EwallDirEndFind(level, w.x1, w.y1, -1, no) > 0;
        if (!ModePasses(mode, dir, w, low, high)) return;

        prn.SetPen(4);
        float ax = 0, ay = 0, bx = 0, by = 0;
        PlanToPaper(w.x1, w.y1, ax, ay);
        PlanToPaper(w.x2, w.y2, bx, by);
        SegmentRec s;
        SegmentExtendXY(ax, ay, bx, by, s, cut, 3);
        if (mode >= 4)
            prn.DashLine(s.x1, s.y1, s.x2, s.y2);
        else if (arrow > 0)
            prn.ArrowLine(s.x1, s.y1, s.x2, s.y2, 1, 1, arrow);
        else
            prn.VqLine(s.x1, s.y1, s.x2, s.y2);

        if (mode <= 2) {
            float rx1 = 0, ry1 = 0, rx2 = 0, ry2 = 0;
            AlignCode align = 0;
            const float mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
            switch (dir) {
                case 1:
                    rx1 = s.x1 + 1, ry1 = s.y1, rx2 = s.x1 + 6, ry2 = s.y2, align = 3;
                    break;
                case 2:
                    rx1 = s.x1, ry1 = s.y1 - 4, rx2 = s.x2, ry2 = s.y1, align = 4;
                    // At the smaller scales a label above would meet the next
                    // wall's label; it goes below the line.
                    if (f.PlanScale < 10 && nextWall) {
                        const float below =
                            gModel.ModuleLength * f.PlanScale > s.x2 - s.x1 ? 2.0f : 1.5f;
                        ry1 = ry2 = s.y1 + below;
                    }
                    break;
                case 3:
                    rx1 = mx - 11, ry1 = my, rx2 = mx - 1, ry2 = my, align = 8;
                    break;
                case 4:
                    rx1 = mx + 1, ry1 = my, rx2 = mx + 11, ry2 = my, align = 6;
                    break;
                default:
                    align = -1;
            }
            if (align >= 0) {
                if (counted) {
                    prn.BoxPrint(name, rx1, ry1, rx2, ry2, align, kPrintWhite);
                } else {
                    const float size = prn.FontSize();
                    prn.SetFont(kGothic, size, kFontStrikeOut);
                    prn.BoxPrint("[" + name + "]", rx1, ry1, rx2, ry2, align, kPrintWhite);
                    prn.SetFont(kGothic, size, 0);
                    prn.SetPen(2);
                    prn.VqLine(rx1, ry1 - 0.3f, rx2, ry1 - 0.3f);
                    prn.VqLine(rx1, ry1 + 0.3f, rx2, ry1 + 0.3f);
                }
            }
        }
        prn.SetPen(1);
    });
    prn.PopFont();
}

void DrawWallsAndColumns(int16_t storey, float r, int16_t mode, float low, float high) {
    VqPrint& prn = ReportPrintEngine();
    prn.PushFont("", Frame().PlanScale < 10 ? 6.0f : 7.0f, 0);
    if (r != 0) {
        prn.SetPen(1);
        DrawColumns(storey, std::fabs(r), 0);
        if (storey > 1 && r < 0) DrawLowerColumns(static_cast<int16_t>(storey - 1), std::fabs(r));
    }
    DrawBearingWalls(storey, std::fabs(r), mode, low, high);
    prn.SetPen(0);
    prn.PopFont();
}

void DrawWallLayoutTile(int16_t storey) {
    DrawWallsAndColumns(storey, -1, 0);
    VQdezeDado* doc = Document();
    if (doc && doc->CalcCondition_Hensin(2) == 1) DrawTorsionFactors(storey, 1);
}

void DrawColumnNumbersTile(int16_t storey) {
    DrawColumns(storey, 2, 1);
    DrawBearingWalls(storey, 2, 0);
}

void DrawColumnJointTile(int16_t storey) {
    DrawColumns(storey, 2, 1);
    DrawWallsAndColumns(storey, -2, 0);
}

void DrawReportColumnsTile(int16_t storey) { DrawColumns(storey, 2, 1); }

}  // namespace zel
