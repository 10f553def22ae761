// The frame of the report's plan figures (伏図): for one figure kind the plan
// of every storey, top storey first, at one scale on the report's pages,
// cut into tiles at grid axes where a storey does not fit the page. The
// member symbols of a tile come from the figure drawers, which read the
// frame state below (the tile's model window, the scale, the paper origin).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class VqPrint;

// Kind code of a report plan figure: 1 framing plan, 2 floor areas, 3
// seismic weights, 4 bearing-wall layout, 5 diaphragm layout, 6 walls by
// loading direction, 7 vertical-plane stresses, 8 diaphragm stresses, 9
// column numbers (main window), 10/11 walls X/Y, 12 column-joint hardware,
// 16 housing-performance walls, 17 beam design, 18 column numbers (report),
// 19 beam numbers, -1 zone map, -2 foundation plan, -3 foundation reactions,
// -4 outline plan, -13/-15 wall ratios X/Y.
using PlanFigureKind = int16_t;

// A model rectangle x1, y1, x2, y2 in metres.
struct PlanRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The state of the figure being drawn; one figure runs to its end before the
// next begins. Everything but the print-scale option is set again by each
// PrintPlanFigure.
struct PlanFrame {
    PlanFigureKind FigureKind = 0;
    float PlanScale = 10;   // mm of paper per metre of model
    std::string FigureTitle;   // lines separated by CR LF; cleared when printed
    std::string ChapterTitle;  // printed from its second character; cleared when printed
    float PrintAreaX = 0, PrintAreaY = 0;
    float FigureLeft = 5, LeftBand = 20, TopBand = 20, BottomBand = 10, RightBand = 10;
    float RightReserve = 10, BottomReserve = 10, LegendReserve = 10;
    float FigureWidth = 0, FigureHeight = 0;
    float FigureTop = 0;
    float FigureOriginX = 0, FigureOriginY = 0;
    PlanRect PlanWindow;      // the storey's range while tiles are counted, then the tile's
    PlanRect PlanClipWindow;  // PlanWindow widened for clipping
    // Axis numbers (axis index + the grid's base).
    int16_t FirstAxis = 1;
    int16_t CoverAxisX = 1, CoverAxisY = 1;
    float BuildingExtentX = 0, BuildingExtentY = 0;  // from the first axis, m
    int16_t AxisXFirst = 1, AxisYFirst = 1, AxisXLast = 1, AxisYLast = 1;
    int16_t TileCountX = 1, TileCountY = 1;
    int16_t TileOverlapX = 0, TileOverlapY = 0;
    float TileHeightM = 0;
    int16_t TileCounter = -1;
    int16_t PartCounter = 0;
    bool SingleTile = true;
    int16_t SummaryFlag = 0;
    std::vector<std::string> SummaryText, SummaryText2;
    // Where the tile's axis lines end (paper mm), set by DrawAxisGrid.
    float GridRight = 0, GridBottom = 0;
    // The storey being drawn and the storey range of the figure.
    int16_t Storey = 0, TopStorey = 0, LowStorey = 0;
};

// The frame state the drawers read.
PlanFrame& Frame();

// Position (m) of an axis number (not index) along X (direction 0) or Y (1),
// through JikuAxisPos; 0 when the grid has no such axis.
float AxisNumberPos(int16_t direction, int axisNumber);

// x_mm = (x - PlanWindow.x1) * PlanScale + FigureOriginX,
// y_mm = (PlanWindow.y2 - y) * PlanScale + FigureOriginY.
void PlanToPaper(float x, float y, float& xmm, float& ymm);

// Prints one plan figure of a kind for every storey from the top down, or
// for the first wooden storey alone (firstStoreyOnly not 0). A negative
// start page opens a print job of its own. The engine's page count after
// the figure; 0 when the job cannot be opened or the top storey has no plan
// range.
int16_t PrintPlanFigure(int16_t startPage, intptr_t window, const std::string& title,
                        PlanFigureKind kind, int16_t firstStoreyOnly);
void SetFigureTitle(const std::string& text);
// The chapter heading printed before the next figure (its first character is
// the indentation blank).
void SetChapterTitle(const std::string& text);

// Plan-figure scale option: 0 automatic (1/150 for kinds 2, 3 and 5, 1/100
// for the others), 1 all 1/100, 2 all 1/150. Held in memory for the life of
// the program, never saved; other values are ignored.
int16_t GetPrintScale();
void SetPrintScale(int16_t option);

// ---- the frame's steps, exposed for the figure drawers and tests ----

// The layout bands of a kind as called (FigureLeft, bands, reserves) and
// FigureWidth and FigureHeight from the print area; LegendReserve included.
void PlanLayoutSet(PlanFrame& f);
// mm per metre for a kind: kinds -1 and -4 from the building's extent and
// the figure's room, the others from the scale option.
float PlanScaleChoose(PlanFigureKind kind, int16_t option, float extentX, float extentY,
                      float figureWidth, float figureHeight);
// PlanWindow and the axis range of a storey; false (with the warning) when
// a large building's storey has no seismic floor or column.
bool PlanRangeSet(PlanFrame& f, int16_t storey);
// TileCountX/Y and the overlaps from PlanWindow.
void TileCountsSet(PlanFrame& f);
// The end axis of a tile starting at `start` (which may move back so that
// the tile spans 6 intervals); direction 0 X, 1 Y. Every tile ends beyond
// `previousEnd` (and beyond its start), so that the tiling always advances.
int16_t TileEndSearch(PlanFrame& f, int16_t direction, int16_t& start, int16_t previousEnd);
// PlanWindow and PlanClipWindow of the tile between the axes.
void TileWindowSet(PlanFrame& f, int16_t xs, int16_t ys, int16_t xe, int16_t ye);
// Where the tile goes on the page (FigureTop, FigureOriginY); may end pages.
void TilePlacement(PlanFrame& f, VqPrint& prn);

// A font size pushed for a legend or summary block, restored at its end.
class FigureFont {
public:
    FigureFont(VqPrint& p, float size);
    ~FigureFont();
    FigureFont(const FigureFont&) = delete;
    FigureFont& operator=(const FigureFont&) = delete;

private:
    VqPrint& p_;
};

}  // namespace zel
