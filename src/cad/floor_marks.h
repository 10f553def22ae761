// The marks of the floor plan beyond the member outlines: the brace symbol
// and name of each bearing wall, the hardware mark of each column and the
// axis dimension chains. The geometry is made once here, in drawing
// millimetres; each writer only puts it into its own file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cad/floor_plan.h"

namespace zel {

class VQDxf;
class jwcad;
class DxfFile;
class JwFile;

// Brace symbols of the bearing walls of a level. braceKind answers the
// brace kind of a specification number (walls of kind 0 or less, and
// walls without a specification, get none); houkou is FuseBraceHoukou.
PlanItems BraceSymbolItems(const PlanGeometry& g, int16_t level,
                           const std::function<int16_t(int16_t)>& braceKind, int16_t houkou);
// "(" name ")" along every bearing wall of a level, W/2 + 0.5 S to its left.
PlanItems EwallNameItems(const PlanGeometry& g, int16_t level,
                         const std::function<std::string(int16_t)>& braceName);

// One column's hardware mark: two circles at (x, y), the leader and the
// label starting at (textX, textY).
struct HardwareMark {
    int32_t column = 0;
    float x = 0, y = 0;
    std::string label;
};
// The marks of the columns of storey P. side is "notkiso" (floor plan) or
// "f" (foundation plan); h is KisoHDAnchorPos; jw: an entry that is empty
// or "---" gets no mark.
std::vector<HardwareMark> HardwareMarks(const PlanGeometry& g, int16_t storey,
                                        const HardwareLabels& labels, const std::string& side,
                                        float h, bool jw);

// One axis chain: dimensions and axis labels.
struct ChainDim {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, e = 0;
    int16_t ends = 3;
};
struct ChainLabel {
    float x = 0, y = 0;  // DXF: base line point; alignment 1 centre, 2 end
    std::string text;
};
struct AxisChain {
    std::vector<ChainDim> dims;
    std::vector<ChainLabel> labels;
};
// mode 2: the X axes as a horizontal chain from (b, c); mode 1: the Y axes
// as a vertical chain. jw places the labels the Jw_cad way. The chain runs
// to the building's extent axis (the table's last axis when none is known).
AxisChain AxisChainOf(int16_t scale, float fontSize, float b, float c, int16_t mode, bool jw);

// The writers' drawers.
void BraceFuseWrite(VQDxf& w, DxfFile& f, int16_t level);
void BraceFuseWrite(jwcad& w, JwFile& f, int16_t level);
void EwallNameWrite(VQDxf& w, DxfFile& f, int16_t level);
void EwallNameWrite(jwcad& w, JwFile& f, int16_t level);
void KanamonoFuseWrite(VQDxf& w, DxfFile& f, int16_t storey, const HardwareLabels& labels,
                       const std::string& side);
void KanamonoFuseWrite(jwcad& w, JwFile& f, int16_t storey, const HardwareLabels& labels,
                       const std::string& side);
// Both chains of the floor plan, at their start points; DXF on layer.
void JikuDimWrite(VQDxf& w, DxfFile& f, const std::string& layer);
void JikuDimWrite(jwcad& w, JwFile& f);

// ---- legends, after the roof level ----

// One thing of a legend; pen is the member kind whose line type, colour or
// pen slot it takes (0 for texts).
struct LegendEntry {
    int pen = 0;
    PlanItem item;  // a text: at (x1, y1), horizontal
};
struct LegendLayout {
    float x0 = 0, y0 = 0;
    int16_t scale = 0;
    float fontSize = 0, clmB = 0, beamWidth = 0;
    int16_t tukaFlag = 0, houkou = 0;
};
// The symbol legend; jw: the Jw_cad text of the second through-column row.
std::vector<LegendEntry> SymbolLegend(const LegendLayout& a, bool jw);
// The lines of the bearing-wall specification legend; empty when no
// bearing wall uses a specification.
std::vector<std::string> EwallLegendLines(const std::function<int16_t()>& count,
                                          const std::function<std::string(int16_t)>& row);
// The lines of the hardware legend.
std::vector<std::string> KanamonoLegendLines(const std::string& list);

void FuseHanreiWrite(VQDxf& w, DxfFile& f);
void FuseHanreiWrite(jwcad& w, JwFile& f);
// The number of specifications listed (0: nothing written).
int16_t EwallHanreiWrite(VQDxf& w, DxfFile& f);
int16_t EwallHanreiWrite(jwcad& w, JwFile& f);
void KanamonoHanreiWrite(VQDxf& w, DxfFile& f);
void KanamonoHanreiWrite(jwcad& w, JwFile& f);

// ---- the foundation plan inside a floor-plan file ----

// Stem walls under the beams of the first wooden storey's level: two lines
// F apart, each F/2 shorter at both ends.
PlanItems StemWallItems(const PlanGeometry& g, float width);
// Anchor bolts: a circle of radius 15 at a from both ends of every bearing
// wall of the first wooden storey.
PlanItems AnchorItems(const PlanGeometry& g, float at);

void KisoFuseBody(VQDxf& w, DxfFile& f, const HardwareLabels& labels);
void KisoFuseBody(jwcad& w, JwFile& f, const HardwareLabels& labels);

}  // namespace zel
