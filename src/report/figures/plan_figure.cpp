/*
 * Prints a plan figure storey by storey, from the top one down, cutting a plan too large for the
 * paper into overlapping tiles. PrintPlanFigure fills the one shared PlanFrame in a fixed order:
 * kind and titles, then bands and room, the plan range, the scale and the tile counts, each step
 * reading what the earlier ones left. DrawStorey then walks the tiles, sets the window of each and
 * passes it to PlanFigureDispatch. Drawers read the same frame through Frame() and PlanToPaper, so
 * a change to the window, scale or origin moves whatever is drawn afterwards.
 */
#include "report/figures/plan_figure.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/project_title.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "model/axis_coord.h"
#include "model/extents.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "print/vq_print.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "report/figures/plan_figure_kinds.h"
#include "report/figures/plan_foundation.h"
#include "report/figures/plan_legends.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

// PrintPlanFigure resets this at its start and keeps only the chapter title, so nothing else set
// here beforehand reaches the figure.
PlanFrame gFrame;
// Kept outside the frame so that the choice survives from one figure to the next: 0 lets the kind
// decide, 1 is 10 mm per metre, 2 is kScale150.
int16_t gPrintScaleOption = 0;

// Scales are paper millimetres per plan metre: 1000 / 150 = 6.67 for 1:150, and 10 for 1:100.
constexpr float kScale150 = 6.6666665f;

// A warning of the figure: into the operation's messages, or shown at once
// when no operation collects them.
void Warn(const std::string& text) {
    if (ErrCollector())
        ErrNgMsg(home::kPlanFigure, text);
    else
        MsgBox(text, kExclamation);
}

// Clamped before the cast, because converting a floating value outside the 16-bit range is
// undefined.
int16_t Ceil16(double v) { return static_cast<int16_t>(std::clamp(std::ceil(v), -32768.0, 32767.0)); }
int16_t Floor16(double v) {
    return static_cast<int16_t>(std::clamp(std::floor(v), -32768.0, 32767.0));
}

// The storeys drawn, highest and lowest.
void StoreyRange(PlanFrame& f, PlanFigureKind kind, int16_t firstStoreyOnly) {
    // The lowest storey is normally the first wooden one, but at least 1. Only with a mixed
    // structure do some kinds set their own lower end below.
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    f.TopStorey = gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount;
    f.LowStorey = first;
    if (firstStoreyOnly != 0) {
        f.TopStorey = f.LowStorey = first;
        return;
    }
    if (gModel.MixStructureKind == 0) return;
    const VQdezeDado* doc = Document();
    if (kind == 1 || kind == 17 || kind == 19) {
        const bool mix2 = doc && doc->Gene() && doc->Gene()->Mix2Flor() == 1;
        f.LowStorey = mix2 ? 1 : 2;
    } else if (kind == 3) {
        f.LowStorey = 1;
    } else if (kind == 18) {
        f.LowStorey = doc && doc->Mix1FOut() == 1 ? 1 : 2;
    }
}

// The figure's titles and the kind's legend, before its first tile.
void FigureHeading(PlanFrame& f, VqPrint& prn) {
    // Heading, legend and first tile are kept together on one page. TileHeightM must already be
    // known, which is why DrawStorey searches the tile ends before it calls this.
    const float block = f.TileHeightM * f.PlanScale + f.TopBand + f.BottomBand +
                        f.BottomReserve + f.LegendReserve;
    float y = prn.CurrentMaxY();
    if (y + block > f.PrintAreaY) {
        prn.EndPage();
        if (prn.CurrentMaxY() + block + f.BottomReserve > f.PrintAreaY) prn.EndPage();
        y = 0;
    }
    prn.SetFontSize(9);
    prn.SetCurrentX(0);
    prn.SetCurrentY(y);
    auto line = [&](const std::string& text, const std::string& marker) {
        prn.PageMarker(marker, prn.CurrentY(), -1);
        prn.OutPut(0, prn.CurrentY(), text);
        prn.SetCurrentY(prn.CurrentY() + prn.LineHeight());
    };
    // Splits the title at CR LF and skips blank lines: "A", an empty line and "B" print as two
    // lines. The page marker gets the line untrimmed.
    size_t at = 0;
    const std::string& t = f.FigureTitle;
    while (at <= t.size()) {
        const size_t end = t.find("\r\n", at);
        const std::string one = t.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!TrimText(one).empty()) line(TrimText(one), one);
        if (end == std::string::npos) break;
        at = end + 2;
    }
    if (!f.ChapterTitle.empty()) {
        // The first character is the heading's indentation blank.
        const std::string& c = f.ChapterTitle;
        // The blank may take several bytes in UTF-8, so its length is read from the lead byte. A
        // full-width blank starts with 0xE3 and skips 3 bytes, an ASCII blank skips 1. Cutting a
        // fixed single byte would leave a broken character.
        size_t skip = 1;
        const auto lead = static_cast<unsigned char>(c[0]);
        if (lead >= 0xF0)
            skip = 4;
        else if (lead >= 0xE0)
            skip = 3;
        else if (lead >= 0xC0)
            skip = 2;
        const std::string shown = skip < c.size() ? c.substr(skip) : std::string();
        if (!TrimText(shown).empty()) line(shown, c);
    }
    // Cleared once printed. The chapter title survives the frame reset in PrintPlanFigure, so
    // otherwise it would appear again over the next figure.
    f.FigureTitle.clear();
    f.ChapterTitle.clear();
    FigureLegendPrint();
}

// Walks the tiles column by column, upwards along Y within each column. Kinds made of two parts
// call this again for the second part of the same storey, steered by FigureKind.
void DrawStorey(PlanFrame& f, VqPrint& prn, int16_t s) {
    // Each tile draws the members near it: through the member grid, made
    // once for the storey's tiles.
    const MemberIndexScope index;
    f.Storey = s;
    int16_t xs = f.AxisXFirst;
    // The first tile has no predecessor, so its own start stands in for the previous end. The
    // search may also move the start back.
    int16_t xe = TileEndSearch(f, 0, xs, xs);
    int16_t ys = f.AxisYFirst;
    int16_t ye = TileEndSearch(f, 1, ys, ys);
    // Only the figure's first tile gets the heading. Kind 16 has to stay until then, since the
    // legend is chosen by it, and only afterwards turns into its first part, 10.
    if (f.TileCounter == -1) {
        FigureHeading(f, prn);
        if (f.FigureKind == 16) f.FigureKind = 10;
    }
    while (true) {
        while (true) {
            TileWindowSet(f, xs, ys, xe, ye);
            PlanFigureDispatch(s, xs, ys, xe, ye);
            if (ye >= f.AxisYLast) break;
            // The next tile starts TileOverlapY axes before this one's end: after a tile ending at
            // axis 12, an overlap of 2 starts the next at 10. The old end is passed on so that the
            // new one must lie beyond it.
            const int16_t previous = ye;
            ys = static_cast<int16_t>(ye - f.TileOverlapY);
            ye = TileEndSearch(f, 1, ys, previous);
            ++f.TileCounter;
            if (f.TileCountX > 1 || f.TileCountY > 1) {
                prn.EndPage();
                // The new page starts with the figure at its top, so the origin must follow before
                // the next tile is converted to paper.
                f.FigureTop = 10;
                f.FigureOriginY = f.FigureTop + f.TopBand;
            }
        }
        if (xe >= f.AxisXLast) break;
        const int16_t previous = xe;
        xs = static_cast<int16_t>(xe - f.TileOverlapX);
        xe = TileEndSearch(f, 0, xs, previous);
        // A new column begins again at the lowest axis, and its end must be searched anew because
        // the last search left TileHeightM for another tile.
        ys = f.AxisYFirst;
        ye = TileEndSearch(f, 1, ys, ys);
        prn.SetCurrentY(prn.CurrentMaxY() + 8);
    }
    if (f.SummaryFlag > 0) {
        // Must run before the switch below, which changes the kind the row is looked up by.
        if (const auto summary = PlanFigureRowOf(f.FigureKind).summaryPrint) summary(s);
    }
    // The kind left here decides what the next storey draws. For storeys 2 and 1, a figure started
    // as 16 runs 10 and 11, then 10 and 11 again, and ends as 16, which PrintPlanFigure tests
    // after its loop. Kind -13 draws its second part as -15 and returns to -13.
    switch (f.FigureKind) {
        case 10:
            f.PartCounter = 0;
            f.FigureKind = 11;
            DrawStorey(f, prn, s);
            break;
        case 11:
            f.PartCounter = 0;
            f.FigureKind = s == 2 ? 10 : 16;
            break;
        case -13:
            TilePlacement(f, prn);
            f.PartCounter = 0;
            f.FigureKind = -15;
            DrawStorey(f, prn, s);
            break;
        case -15:
            f.PartCounter = 0;
            f.FigureKind = -13;
            break;
        default:
            break;
    }
}

}  // namespace

PlanFrame& Frame() { return gFrame; }

// Axis numbers start at XYBase, the table's index at 0: with a base of 1, axis 3 is index 2. An
// axis not found reads as 0, which cannot be told from an axis at position 0.
float AxisNumberPos(int16_t direction, int axisNumber) {
    float p = 0;
    return JikuAxisPos(direction, axisNumber - gModel.XYBase, p) ? p : 0.0f;
}

// The origin is the upper-left corner of the window, so y is measured down from its upper edge.
// With x1 = 0, y2 = 10, scale 10 and origin (25, 35), the point (2, 7) falls on (45, 65).
void PlanToPaper(float x, float y, float& xmm, float& ymm) {
    const PlanFrame& f = gFrame;
    xmm = (x - f.PlanWindow.x1) * f.PlanScale + f.FigureOriginX;
    ymm = (f.PlanWindow.y2 - y) * f.PlanScale + f.FigureOriginY;
}

void SetFigureTitle(const std::string& text) { gFrame.FigureTitle = text; }
// To be called before PrintPlanFigure, which carries this title over its reset; the figure title
// is replaced there by the argument.
void SetChapterTitle(const std::string& text) { gFrame.ChapterTitle = text; }

int16_t GetPrintScale() { return gPrintScaleOption; }
void SetPrintScale(int16_t option) {
    // Other values are ignored and the previous choice stays.
    if (option >= 0 && option <= 2) gPrintScaleOption = option;
}

// Needs the kind, the print area and both titles, since each title that is set takes another 7 mm.
// What remains is the room for one tile: a print area 190 mm wide with the default bands leaves
// 190 - (5 + 20 + 10 + 10) = 145. The result can be zero or negative, which PrintPlanFigure
// checks.
void PlanLayoutSet(PlanFrame& f) {
    struct Bands {
        float left, top, rightReserve, bottomReserve;
    };
    Bands b{20, 20, 10, 10};
    switch (f.FigureKind) {
        case 1:
            b = {25, 25, 15, 10};
            break;
        case 3:
        case -1:
            b = {25, 25, 10, 10};
            break;
        case 4:
        case 6:
            b = {20, 20, 15, 25};
            break;
        case 5:
            b = {20, 20, 15, 15};
            break;
        case 7:
        case 8:
        case -13:
            b = {20, 20, 25, 25};
            break;
        case 16:
            b = {20, 20, 30, 20};
            break;
        default:
            break;
    }
    f.FigureLeft = 5;
    f.BottomBand = 10;
    f.RightBand = 10;
    f.LeftBand = b.left;
    f.TopBand = b.top;
    f.RightReserve = b.rightReserve;
    f.BottomReserve = b.bottomReserve;
    f.FigureOriginX = f.FigureLeft + f.LeftBand;
    float legend = 10;
    switch (f.FigureKind) {
        case 9:
        case 18:
            legend = 18;
            break;
        case 19:
            legend = 15;
            break;
        case -1:
            // 5 mm for each zone: three zones reserve 25 mm.
            legend = 10 + 5 * static_cast<float>(std::max<int16_t>(gModel.ZoneCount, 0));
            break;
        case 1:
            legend = 10 + 20;
            break;
        case 3:
        case 4:
        case 6:
        case 7:
        case 8:
        case 16:
        case 17:
        case -2:
        case -3:
        case -13:
            if (const auto measure = PlanFigureRowOf(f.FigureKind).legend)
                legend = 10 + measure(f.FigureKind, true);
            break;
        default:
            break;
    }
    if (!f.FigureTitle.empty()) legend += 7;
    if (!f.ChapterTitle.empty()) legend += 7;
    f.LegendReserve = legend;
    f.FigureWidth = f.PrintAreaX - (f.FigureLeft + f.LeftBand + f.RightBand + f.RightReserve);
    f.FigureHeight = f.PrintAreaY - (f.TopBand + f.BottomBand + f.BottomReserve + f.LegendReserve);
}

float PlanScaleChoose(PlanFigureKind kind, int16_t option, float extentX, float extentY,
                      float figureWidth, float figureHeight) {
    if (kind == -1 || kind == -4) {
        // The need is a tenth of the scale's denominator, and the steps below take the next
        // smaller standard scale. For 20 m on 145 mm it is 13.8, rounded to 14, so 1:150 is taken
        // and the plan covers 133 mm. Beyond 60 the scale stays at 1.25, however large the
        // building.
        const double need = 100.0 * std::max(static_cast<double>(extentX) / figureWidth,
                                             static_cast<double>(extentY) / figureHeight);
        const double r = RoundHalfEven(need, 0);
        if (r <= 10) return 10;
        if (r <= 15) return kScale150;
        if (r <= 20) return 5;
        if (r <= 25) return 4;
        if (r <= 30) return 3.3333333f;
        if (r <= 40) return 2.5f;
        if (r <= 50) return 2;
        if (r <= 60) return 1.6666666f;
        return 1.25f;
    }
    if (option == 1) return 10;
    if (option == 2) return kScale150;
    return kind == 2 || kind == 3 || kind == 5 ? kScale150 : 10.0f;
}

// Sets the window and axis range of a whole storey. Small buildings and negative kinds take the
// full axis range; otherwise the window closes around the storey's members in the current zone, so
// that empty parts of a large building cost no tiles.
bool PlanRangeSet(PlanFrame& f, int16_t storey) {
    const float first = AxisNumberPos(0, f.FirstAxis);
    const float firstY = AxisNumberPos(1, f.FirstAxis);
    if ((f.BuildingExtentX <= 14.0f && f.BuildingExtentY <= 20.0f) || f.FigureKind < 0) {
        f.PlanWindow = {first, firstY, AxisNumberPos(0, f.CoverAxisX), AxisNumberPos(1, f.CoverAxisY)};
        f.AxisXFirst = f.AxisYFirst = f.FirstAxis;
        f.AxisXLast = std::max(f.CoverAxisX, f.FirstAxis);
        f.AxisYLast = std::max(f.CoverAxisY, f.FirstAxis);
        return true;
    }
    // Start values that any member replaces, provided coordinates lie between 0 and 900. One still
    // in place below means that no usable data was found.
    float minX = 900, minY = 900, maxX = 0, maxY = 0;
    auto take = [&](float x, float y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    };
    auto rect = [&](int32_t, const MemberRec& m) {
        if (!InCurrentZone(m.zone)) return;
        take(m.x1, m.y1);
        take(m.x2, m.y2);
    };
    auto point = [&](int32_t, const MemberRec& m) {
        if (InCurrentZone(m.zone)) take(m.x1, m.y1);
    };
    auto poly = [&](int32_t, const PolyRec& p) {
        if (!InCurrentZone(p.zone)) return;
        for (size_t k = 0; k < p.x.size() && p.x[k] != 0.0f; ++k) take(p.x[k], p.y[k]);
    };
    EachUsedMember(kind::kEyuka, storey, rect);
    EachUsedPoly(kind::kEyuka3, storey, poly);
    EachUsedMember(kind::kColm, storey, point);
    // Balconies and roofs are read one level up, and only from the second storey.
    if (storey >= 2) {
        EachUsedMember(kind::kEbalc, storey + 1, rect);
        EachUsedPoly(kind::kEbalc3, storey + 1, poly);
        EachUsedMember(kind::kEyane, storey + 1, rect);
        EachUsedPoly(kind::kEyane3, storey + 1, poly);
    }
    if (minX == 900.0f || minY == 900.0f || maxX == 0.0f || maxY == 0.0f) {
        Warn(std::to_string(storey) + "階のデータ範囲の取得ができませんでした");
        return false;
    }
    const float module = gModel.ModuleLength;
    // A gap of more than four modules before the data is cut off, leaving a margin of two; a
    // smaller gap is kept. With a module of 0.91 and the first axis at 1, data from 6 starts the
    // window at 4.18, data from 3 at 1. Data before the axis widens the window.
    auto low = [&](float minimum, float axis0) {
        if (minimum - 0.2f - axis0 > 4 * module) return minimum - 2 * module;
        if (minimum > axis0) return axis0;
        return minimum;
    };
    auto high = [&](float maximum, float axis0, float extent, float cover) {
        if (axis0 + extent - maximum > 4 * module) return maximum + 2 * module;
        if (cover > maximum) return cover;
        return maximum;
    };
    f.PlanWindow = {low(minX, first), low(minY, firstY),
                    high(maxX, first, f.BuildingExtentX, AxisNumberPos(0, f.CoverAxisX)),
                    high(maxY, firstY, f.BuildingExtentY, AxisNumberPos(1, f.CoverAxisY))};
    // Rounded outwards, so that the axis range encloses the window.
    f.AxisXFirst = std::max(Floor16(JikuPosition(0, f.PlanWindow.x1)), f.FirstAxis);
    f.AxisYFirst = std::max(Floor16(JikuPosition(1, f.PlanWindow.y1)), f.FirstAxis);
    f.AxisXLast = Ceil16(JikuPosition(0, f.PlanWindow.x2));
    f.AxisYLast = Ceil16(JikuPosition(1, f.PlanWindow.y2));
    // An edge beyond the axis table reads as axis 0: the covering axis then.
    if (f.AxisXLast <= f.AxisXFirst) f.AxisXLast = std::max(f.CoverAxisX, f.AxisXFirst);
    if (f.AxisYLast <= f.AxisYFirst) f.AxisYLast = std::max(f.CoverAxisY, f.AxisYFirst);
    return true;
}

// Reads PlanWindow as PlanRangeSet leaves it, before TileWindowSet narrows it to one tile. A plan
// of 300 mm in a room of 145 counts 3 tiles. Only a divided direction gets an overlap; where the
// tiles really end is decided by TileEndSearch.
void TileCountsSet(PlanFrame& f) {
    const double w = (static_cast<double>(f.PlanWindow.x2) - f.PlanWindow.x1) * f.PlanScale;
    const double h = (static_cast<double>(f.PlanWindow.y2) - f.PlanWindow.y1) * f.PlanScale;
    f.TileCountX = std::max<int16_t>(Ceil16(w / f.FigureWidth), 1);
    f.TileCountY = std::max<int16_t>(Ceil16(h / f.FigureHeight), 1);
    f.TileOverlapX = f.TileCountX >= 2 ? 2 : 0;
    f.TileOverlapY = f.TileCountY >= 2 ? 2 : 0;
}

int16_t TileEndSearch(PlanFrame& f, int16_t direction, int16_t& start, int16_t previousEnd) {
    const int16_t last = direction == 0 ? f.AxisXLast : f.AxisYLast;
    const float room = direction == 0 ? f.FigureWidth : f.FigureHeight;
    // X may exceed the room by less than 4 mm after rounding, Y must stay below it. In a room of
    // 145 mm at scale 10, 14.8 m fits along X, whereas along Y 14.4 m fits and 14.5 m does not.
    const double limit = direction == 0 ? 4.0 : 0.0;
    if (start < f.FirstAxis) start = f.FirstAxis;
    // Avoids a narrow last tile by moving its start back: with the last axis 14, a start at 10
    // becomes 8. The start may then precede the previous tile's end, hence the separate
    // previousEnd below.
    if (last - start < 6) start = std::max<int16_t>(static_cast<int16_t>(last - 6), f.FirstAxis);
    const float at = AxisNumberPos(direction, start);
    int16_t e = last;
    for (; e > start; --e) {
        const double over = (static_cast<double>(AxisNumberPos(direction, e)) - at) * f.PlanScale - room;
        if (RoundHalfEven(over, 0) < limit) break;
    }
    // An axis interval wider than the figure still makes a tile of its own
    // (drawn at the figure's scale and clipped): every tile ends beyond the
    // one before, so that the tiling comes to its end.
    e = std::max<int16_t>(e, static_cast<int16_t>(std::max(start, previousEnd) + 1));
    e = std::min(e, last);
    // Only the Y search sets the height, which FigureHeading and TilePlacement use for the page
    // break.
    if (direction == 1) f.TileHeightM = AxisNumberPos(1, e) - AxisNumberPos(1, start);
    return e;
}

void TileWindowSet(PlanFrame& f, int16_t xs, int16_t ys, int16_t xe, int16_t ye) {
    f.PlanWindow = {AxisNumberPos(0, xs), AxisNumberPos(1, ys), AxisNumberPos(0, xe), AxisNumberPos(1, ye)};
    // Members are clipped a little outside the axes. At an inner edge the margin is half a module;
    // at the building's edge it is 80% of the band, turned back into metres: a band of 25 mm at
    // scale 10 gives 2 m.
    const float half = gModel.ModuleLength / 2;
    const float k = 0.8f / f.PlanScale;
    f.PlanClipWindow = {f.PlanWindow.x1 - (xs == f.FirstAxis ? f.LeftBand * k : half),
                        f.PlanWindow.y1 - (ys == f.FirstAxis ? f.BottomBand * k : half),
                        f.PlanWindow.x2 + (xe == f.AxisXLast ? f.RightBand * k : half),
                        f.PlanWindow.y2 + (ye == f.AxisYLast ? f.TopBand * k : half)};
}

// Places a tile below what is already on the page, or on a new page. With a height of 100, used
// space of 60 puts the top at 70, used space of 120 at 140. The origin is set last, so this must
// come before anything of the tile is converted to paper.
void TilePlacement(PlanFrame& f, VqPrint& prn) {
    const float h = f.TileHeightM * f.PlanScale;
    float needed = h + f.TopBand + f.BottomBand + f.BottomReserve + 20;
    if (f.TileCounter == -1) needed -= f.BottomReserve + 10;
    const float used = prn.CurrentMaxY();
    const float top = used + (used < h ? 10 : 20);
    // The first tile is allowed less room, yet placed 20 mm down below a
    // tall content: its axis lines would pass the page's foot.
    if (f.PrintAreaY - 5 > needed + used && top + f.TopBand + h + f.BottomBand <= f.PrintAreaY) {
        f.FigureTop = top;
    } else {
        prn.EndPage();
        f.FigureTop = 10;
        if (h + prn.CurrentMaxY() + f.BottomBand + f.BottomReserve > f.PrintAreaY) prn.EndPage();
    }
    f.FigureOriginY = f.FigureTop + f.TopBand;
}

// A negative startPage makes the figure open its own print job; otherwise it goes into the one
// already open. Returns the page count, or 0 on failure.
int16_t PrintPlanFigure(int16_t startPage, intptr_t window, const std::string& title,
                        PlanFigureKind kind, int16_t firstStoreyOnly) {
    VqPrint& prn = ReportPrintEngine();
    const bool ownJob = startPage < 0;
    if (ownJob) {
        PrintMode mode = kPrintPreview;
        int16_t first = 1;
        std::string printer;
        if (OpenPrintJob(startPage, window, title, "", 9, mode, first, printer) > 10) {
            // One box for one failure: the opener may have explained it.
            if (!OpenPrintJobToldUser()) MsgBox("印刷処理の初期化に失敗しました。");
            return 0;
        }
        prn.SetPageChangeEvent(false);
        prn.SetHeader(ProjectTitle("", 1));
    }
    // Nothing printed: an own job is given up rather than left open empty.
    auto fail = [&] {
        if (ownJob) prn.AbortDoc();
        return int16_t{0};
    };

    PlanFrame& f = gFrame;
    const std::string chapter = f.ChapterTitle;
    f = PlanFrame{};
    f.ChapterTitle = chapter;
    StoreyRange(f, kind, firstStoreyOnly);
    // Read for every figure: the margins may have changed since the last one.
    f.PrintAreaX = prn.PrintAreaX();
    f.PrintAreaY = prn.PrintAreaY();
    f.FigureKind = kind;
    // Set before PlanLayoutSet, which reserves room only for titles it finds.
    SetFigureTitle(title);
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);
    f.FirstAxis = gModel.XYBase;
    f.CoverAxisX = static_cast<int16_t>(gModel.ExtentAxisX + gModel.XYBase);
    f.CoverAxisY = static_cast<int16_t>(gModel.ExtentAxisY + gModel.XYBase);
    f.BuildingExtentX = gModel.ExtentSpanX;
    f.BuildingExtentY = gModel.ExtentSpanY;
    PlanLayoutSet(f);
    // Must come before the scale and tile counts, which divide by these sizes.
    if (f.FigureWidth <= 0 || f.FigureHeight <= 0) {
        Warn("用紙の印刷範囲が狭すぎるため、伏図を印刷できません。");
        return fail();
    }
    if (!PlanRangeSet(f, f.TopStorey)) return fail();
    // Chosen once from the whole building, so all storeys are drawn at the same scale.
    f.PlanScale = PlanScaleChoose(kind, gPrintScaleOption, f.BuildingExtentX, f.BuildingExtentY,
                                  f.FigureWidth, f.FigureHeight);
    // -1 marks the first tile, for the heading and the smaller room asked in TilePlacement; after
    // the first storey it is 1.
    f.TileCounter = -1;
    TileCountsSet(f);
    f.SingleTile = f.TileCountX == 1 && f.TileCountY == 1;
    f.PartCounter = 0;
    f.SummaryFlag = 0;
    if (firstStoreyOnly == 0) {
        if (const auto prepare = PlanFigureRowOf(kind).summaryPrepare) f.SummaryFlag = prepare();
    }
    if (kind == -2 || kind == -3) FoundationBeamLoadsPrepare();
    for (int16_t s = f.TopStorey; s >= f.LowStorey; --s) {
        if (s != f.TopStorey) {
            // The top storey's range is already set. For the others it must be made again, because
            // the tiles have overwritten PlanWindow. If it fails, the storeys already drawn stay
            // and the pages are still counted.
            if (!PlanRangeSet(f, s)) break;
            TileCountsSet(f);
        }
        f.SingleTile = f.TileCountX == 1 && f.TileCountY == 1;
        if (!f.SingleTile) f.PartCounter = 0;
        DrawStorey(f, prn, s);
        f.TileCounter = 1;
    }
    // Tests the kind DrawStorey left behind, not the one asked for.
    if (f.FigureKind == 16 && CurrentAppType == 3) {
        if (const auto after = PlanFigureRowOf(16).afterStoreys) after();
    }
    // The foundation plan opens the foundation chapter's calculation pages.
    if (f.FigureKind == -3) {
        if (VQdezeDado* doc = Document(); doc && doc->Kiso())
            doc->Kiso()->PrintOut2(static_cast<int16_t>(prn.pageCount()), window, 0, "");
    }
    return static_cast<int16_t>(prn.pageCount());
}

// Ties the pushed font to a scope, so that it is popped on early returns too and pushes and pops
// stay paired.
FigureFont::FigureFont(VqPrint& p, float size) : p_(p) { p_.PushFont("", size, 0); }
FigureFont::~FigureFont() { p_.PopFont(); }

}  // namespace zel
