/*
 * Draws the column symbols and bearing walls of a plan tile and keeps the wall labels off the
 * printed column numbers. DrawColumns returns the paper boxes of the numbers it printed, and
 * DrawBearingWalls takes them as areas to avoid, so columns have to be drawn first where numbers
 * are shown. The walls then go through two passes, one collecting the label boxes and one
 * printing, with ClearPlace looking for a free spot for a label that covers a number. The tile
 * drawers at the end combine these steps for their figure kinds.
 */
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

// Codes are stored as floats; rounding turns 2.9999 into 3, where a plain cast would give 2.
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
    // Such a wall keeps one coordinate along its length, so its start is enough. With cuts at 0
    // and 9.1, walls at 0 and 9.1 pass and one at 4.55 does not; rounding to three decimals keeps
    // a wall lying on the cut from being lost to float noise.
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

bool Meets(const PaperBox& a, const PaperBox& b) {
    // Boxes that overlap by no more than 0.01 count as apart, so labels may sit edge to edge.
    constexpr float touch = 0.01f;
    return a.x1 < b.x2 - touch && b.x1 < a.x2 - touch && a.y1 < b.y2 - touch && b.y1 < a.y2 - touch;
}

// Where a wall's label goes: the frame and alignment BoxPrint takes.
struct LabelPlace {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // -1 means the wall gets no label; both passes of DrawBearingWalls test for it.
    AlignCode align = -1;

    LabelPlace Moved(float dx, float dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy, align}; }
    // The white box BoxPrint fills under a text of w x h.
    PaperBox Box(float w, float h) const {
        // The remainder by 3 is the horizontal place (left, middle, right), the quotient the
        // vertical one (top, middle, bottom). Code 3 is left and centred in height, code 8 right
        // and at the bottom.
        const float a = static_cast<float>(align % 3) / 2, b = static_cast<float>(align / 3) / 2;
        const float x = x1 + (x2 - x1 - w) * a, y = y1 + (y2 - y1 - h) * b;
        return {x - 0.5f, y - 0.5f, x + w + 0.5f, y + h + 0.5f};
    }
};

// A wall's label as it is drawn, before anything is printed.
struct WallLabel {
    std::string text;
    // False when the wall's factor is 0; its text then stands in brackets and is struck out.
    bool counted = true;
    SegmentRec s;
    int16_t dir = 0;
    LabelPlace place;
    PaperBox box;
};

// A label that would cover a column's number goes, in this order, a little
// further from its wall line, along the wall (its middle staying beside the
// wall), or to the other side of the line; the first place clear of every
// box in keep (the numbers and the other labels near it). None clear: it
// stays.
LabelPlace ClearPlace(const WallLabel& l, float w, float h, const std::vector<PaperBox>& keep) {
    const auto clear = [&](const LabelPlace& p) {
        const PaperBox b = p.Box(w, h);
        for (const PaperBox& k : keep)
            if (Meets(b, k)) return false;
        return true;
    };
    const float dx = l.s.x2 - l.s.x1, dy = l.s.y2 - l.s.y1;
    const float length = std::hypot(dx, dy);
    // A wall with no length on paper has no direction to move along, and dividing by the length
    // would fail.
    if (length <= 0) return l.place;
    const float ux = dx / length, uy = dy / length;
    // The label's side of the line, and the same label mirrored across it.
    const bool acrossY = l.dir == 2;
    const float lineAt = acrossY ? l.s.y1 : (l.s.x1 + l.s.x2) / 2;
    const float labelAt = acrossY ? (l.place.y1 + l.place.y2) / 2 : (l.place.x1 + l.place.x2) / 2;
    const float side = labelAt < lineAt ? -1.0f : 1.0f;
    LabelPlace mirrored = l.place;
    if (acrossY) {
        // Mirroring swaps the two edges, so the first stays the smaller: a line at 50 with a label
        // from 46 to 50 gives 50 to 54.
        mirrored.y1 = 2 * lineAt - l.place.y2, mirrored.y2 = 2 * lineAt - l.place.y1;
        mirrored.align = static_cast<AlignCode>((2 - l.place.align / 3) * 3 + l.place.align % 3);
    } else {
        mirrored.x1 = 2 * lineAt - l.place.x2, mirrored.x2 = 2 * lineAt - l.place.x1;
        // The alignment flips with the frame. A frame of 51 to 56 beside a line at 50 becomes 44
        // to 49, and code 3 becomes 5, so the text still begins 1 mm from the line.
        mirrored.align = static_cast<AlignCode>(l.place.align / 3 * 3 + 2 - l.place.align % 3);
    }
    constexpr float step = 0.5f;
    const auto away = [&](const LabelPlace& p, float by, float sign) {
        return acrossY ? p.Moved(0, sign * by) : p.Moved(sign * by, 0);
    };
    // Tries shifts of 0.5, 1, 1.5 and 2 mm.
    for (float by = step; by <= 2.0f; by += step)
        if (const LabelPlace p = away(l.place, by, side); clear(p)) return p;
    // Up the paper first: an X wall's label stands above its line, in the
    // lower end of a Y wall's span.
    const float first = uy > 0 ? -1.0f : 1.0f;
    for (const bool across : {false, true}) {
        const LabelPlace& from = across ? mirrored : l.place;
        if (across && clear(from)) return from;
        // Half the length is the limit that keeps the label's middle beside the wall: a 6 mm wall
        // is tried from 0.5 to 3 mm, both ways at each step.
        for (float t = step; t <= length / 2; t += step)
            for (const float sign : {first, -first})
                if (const LabelPlace p = from.Moved(sign * t * ux, sign * t * uy); clear(p)) return p;
    }
    return l.place;
}

}  // namespace

std::vector<PaperBox> DrawColumns(int16_t level, float r, int16_t numbers) {
    VqPrint& prn = ReportPrintEngine();
    std::vector<PaperBox> printed;
    // The RC list replaces the timber one only on level 1 of a mixed structure; numbers printed
    // there are places in the RC list.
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
        if (numbers != 0) {
            const std::string text = std::to_string(no);
            float w = 0, h = 0;
            prn.GetTextSize(text, w, h);
            // The text is centred on the column, so the box is too. It has no margin, as the
            // label's own box already adds 0.5 mm on each side.
            printed.push_back({x - w / 2, y - h / 2, x + w / 2, y + h / 2});
            prn.AlignPrint(text, x, y, x, y, 4);
        }
        else if (c.p1 < 0)
            prn.Box(x - 1.2f * a, y - 1.2f * a, x + 1.2f * a, y + 1.2f * a);
        // The star marks a column whose p2 plus the level's floor height is 0 or less: a height of
        // 0.5 with p2 of -0.6 gives -0.1. Without a document the height counts as 0.
        if (c.p2 + fl <= 0) prn.BoxPrint("*", x + a, y, x + 2 * a, y, 3, kPrintWhite);
    });
    prn.PopFont();
    return printed;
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

void DrawBearingWalls(int16_t level, float r, int16_t mode, float low, float high,
                      const std::vector<PaperBox>& keepClear) {
    if (level > TopLevel()) return;
    VqPrint& prn = ReportPrintEngine();
    const PlanFrame& f = Frame();
    VQdezeDado* doc = Document();
    VQEJiku* jiku = doc ? doc->VIVozorud() : nullptr;
    const float cut = std::fabs(r);
    // The size is chosen by the scale's denominator: scale 10 is 1/100 and gets 7, scale 5 is
    // 1/200 and gets 6.
    prn.PushFont("", 1000.0f / f.PlanScale < 150.0f ? 7.0f : 6.0f, 0);
    // A wall as drawn: false for one the mode leaves out or off the tile.
    const auto wallOf = [&](int32_t no, const MemberRec& w, WallLabel& l) {
        MemberRec clipped;
        // The clipped segment only tells whether the wall reaches this tile; the drawn ends come
        // from the whole wall below.
        if (SegmentToPaper(w, clipped) != 1) return false;
        std::string name = jiku ? jiku->BraceName(Whole(w.p1)) : std::string();
        if (w.p4 != 0 && w.p5 != 0) name += "(" + Decimals3(w.p5) + ")";
        float offset = 0;
        // Without the wall-line object a wall counts as effective and its name stays empty.
        l.counted = !jiku || jiku->KeisyaJikuFactor(level, no, offset) != 0;
        l.text = l.counted ? name : "[" + name + "]";
        l.dir = MemberDirection(w);
        const bool nextWall = l.dir == 2 && EwallDirEndFind(level, w.x1, w.y1, -1, no) > 0;
        if (!ModePasses(mode, l.dir, w, low, high)) return false;
        float ax = 0, ay = 0, bx = 0, by = 0;
        PlanToPaper(w.x1, w.y1, ax, ay);
        PlanToPaper(w.x2, w.y2, bx, by);
        SegmentExtendXY(ax, ay, bx, by, l.s, cut, 3);
        const SegmentRec& s = l.s;
        LabelPlace& p = l.place;
        p.align = -1;
        if (mode > 2) return true;
        const float mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
        switch (l.dir) {
            case 1:
                p = {s.x1 + 1, s.y1, s.x1 + 6, s.y2, 3};
                break;
            case 2:
                p = {s.x1, s.y1 - 4, s.x2, s.y1, 4};
                // At the smaller scales a label above would meet the next
                // wall's label; it goes below the line.
                if (f.PlanScale < 10 && nextWall) {
                    // A wall shorter on paper than one module gets the larger drop. At scale 5 a
                    // module of 0.91 is 4.55 mm, so a wall cut down to 0.55 mm has its label 2 mm
                    // below the line.
                    const float below = gModel.ModuleLength * f.PlanScale > s.x2 - s.x1 ? 2.0f : 1.5f;
                    p.y1 = p.y2 = s.y1 + below;
                }
                break;
            case 3:
                p = {mx - 11, my, mx - 1, my, 8};
                break;
            case 4:
                p = {mx + 1, my, mx + 11, my, 6};
                break;
            default:
                break;
        }
        return true;
    };
    // With numbers to keep clear, every label's box first: a label that
    // moves keeps off the ones drawn after it too.
    std::vector<PaperBox> boxes;
    if (!keepClear.empty()) {
        EachTileMember(kind::kEwall, level, IndexShape::kSegment, [&](int32_t no, const MemberRec& w) {
            WallLabel l;
            // Walls without a label add no box, just as the second pass does not advance labelNo
            // for them. If the two tests differed, labels would be checked against another wall's
            // box.
            if (!wallOf(no, w, l) || l.place.align < 0) return;
            float tw = 0, th = 0;
            prn.GetTextSize(l.text, tw, th);
            boxes.push_back(l.place.Box(tw, th));
        });
    }
    std::size_t labelNo = 0;
    EachTileMember(kind::kEwall, level, IndexShape::kSegment, [&](int32_t no, const MemberRec& w) {
        WallLabel l;
        if (!wallOf(no, w, l)) return;
        const int16_t arrow = Whole(std::fabs(w.p2));
        const SegmentRec& s = l.s;
        prn.SetPen(4);
        // The dashed modes come before the arrow test, so an arrow code in p2 has no effect there.
        if (mode >= 4)
            prn.DashLine(s.x1, s.y1, s.x2, s.y2);
        else if (arrow > 0)
            prn.ArrowLine(s.x1, s.y1, s.x2, s.y2, 1, 1, arrow);
        else
            prn.VqLine(s.x1, s.y1, s.x2, s.y2);

        if (l.place.align >= 0) {
            LabelPlace p = l.place;
            // Without boxes to avoid, the first pass was skipped and the list is empty, so the
            // label keeps its normal place.
            if (labelNo < boxes.size()) {
                float tw = 0, th = 0;
                prn.GetTextSize(l.text, tw, th);
                bool covers = false;
                // Only column numbers set off a move; labels that merely overlap each other stay
                // where they are.
                for (const PaperBox& k : keepClear) covers = covers || Meets(boxes[labelNo], k);
                if (covers) {
                    // Only what lies within the label's reach of its wall.
                    const float reach = tw + th + 13;
                    const PaperBox around{std::min(s.x1, s.x2) - reach, std::min(s.y1, s.y2) - reach,
                                          std::max(s.x1, s.x2) + reach, std::max(s.y1, s.y2) + reach};
                    std::vector<PaperBox> keep;
                    for (const PaperBox& k : keepClear)
                        if (Meets(k, around)) keep.push_back(k);
                    for (std::size_t i = 0; i < boxes.size(); ++i)
                        if (i != labelNo && Meets(boxes[i], around)) keep.push_back(boxes[i]);
                    p = ClearPlace(l, tw, th, keep);
                    // The new place replaces the old box, so labels handled later avoid where this
                    // one really stands.
                    boxes[labelNo] = p.Box(tw, th);
                }
            }
            ++labelNo;
            if (l.counted) {
                prn.BoxPrint(l.text, p.x1, p.y1, p.x2, p.y2, p.align, kPrintWhite);
            } else {
                const float size = prn.FontSize();
                prn.SetFont(kGothic, size, kFontStrikeOut);
                prn.BoxPrint(l.text, p.x1, p.y1, p.x2, p.y2, p.align, kPrintWhite);
                prn.SetFont(kGothic, size, 0);
                prn.SetPen(2);
                prn.VqLine(p.x1, p.y1 - 0.3f, p.x2, p.y1 - 0.3f);
                prn.VqLine(p.x1, p.y1 + 0.3f, p.x2, p.y1 + 0.3f);
            }
        }
        prn.SetPen(1);
    });
    prn.PopFont();
}

void DrawWallsAndColumns(int16_t storey, float r, int16_t mode, float low, float high,
                         const std::vector<PaperBox>& keepClear) {
    VqPrint& prn = ReportPrintEngine();
    prn.PushFont("", Frame().PlanScale < 10 ? 6.0f : 7.0f, 0);
    // With r = 0 no columns are drawn and the walls keep their full length.
    if (r != 0) {
        prn.SetPen(1);
        // The size is passed as positive, so this storey's columns are circles whatever the sign
        // of r; the sign only decides about the storey below.
        DrawColumns(storey, std::fabs(r), 0);
        if (storey > 1 && r < 0) DrawLowerColumns(static_cast<int16_t>(storey - 1), std::fabs(r));
    }
    DrawBearingWalls(storey, std::fabs(r), mode, low, high, keepClear);
    prn.SetPen(0);
    prn.PopFont();
}

void DrawWallLayoutTile(int16_t storey) {
    DrawWallsAndColumns(storey, -1, 0);
    VQdezeDado* doc = Document();
    if (doc && doc->CalcCondition_Hensin(2) == 1) DrawTorsionFactors(storey, 1);
}

void DrawColumnNumbersTile(int16_t storey) {
    // The numbers are printed first because their boxes are what the wall labels have to avoid.
    const std::vector<PaperBox> numbers = DrawColumns(storey, 2, 1);
    DrawBearingWalls(storey, 2, 0, 0, 0, numbers);
}

void DrawColumnJointTile(int16_t storey) {
    const std::vector<PaperBox> numbers = DrawColumns(storey, 2, 1);
    // The columns are drawn a second time without numbers. That adds the squares of the through
    // columns, which the numbered drawing leaves out, and the negative r adds the columns below.
    DrawWallsAndColumns(storey, -2, 0, 0, 0, numbers);
}

// No walls follow, so the returned boxes are not needed.
void DrawReportColumnsTile(int16_t storey) { DrawColumns(storey, 2, 1); }

}  // namespace zel
