// The floor plans of a project as a drawing: every level's columns, the
// columns of the storey below, beams, cantilevers, beam size labels,
// purlins, struts, joists and ridges. The DXF and the Jw_cad writer draw
// the same content in the same order per level: the member selection and
// the geometry are made here once, in drawing millimetres, and each writer
// only puts the items into its own file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/wooddata.h"

namespace zel {

// The joint-hardware labels of the columns by (column number, storey), as
// the hardware selection left them in its work file.
class HardwareLabels {
public:
    HardwareLabels() = default;
    HardwareLabels(int32_t columns, int16_t firstStorey, int16_t lastStorey);

    bool Has(int32_t column, int16_t storey) const {
        return column >= 1 && column <= columns_ && storey >= first_ && storey <= last_;
    }
    // "" outside the array.
    const std::string& At(int32_t column, int16_t storey) const;
    // False (nothing stored) outside the array.
    bool Set(int32_t column, int16_t storey, const std::string& label);
    int32_t Columns() const { return columns_; }
    int16_t FirstStorey() const { return first_; }
    int16_t LastStorey() const { return last_; }
    // Whether the array was made at all (the hardware file existed).
    bool Made() const { return columns_ > 0 && last_ >= first_; }

private:
    int32_t columns_ = 0;
    int16_t first_ = 1, last_ = 0;
    std::vector<std::string> text_;
};

// One thing to draw, in drawing millimetres.
struct PlanItem {
    enum Kind : int8_t { kLine, kCircle, kText };
    Kind kind = kLine;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a circle: centre x1, y1 and radius x2
    // DXF: written without the layer's line type and colour (beam-end marks,
    // the cantilever's closing line).
    bool plain = false;
    std::string text;  // a text along the segment
    float offset = 0;  // of a text, across the segment
};
using PlanItems = std::vector<PlanItem>;

// What the member drawers need of the writer's settings.
struct PlanGeometry {
    float offX = 0, offY = 0;  // DrawOffX, DrawOffY (m)
    float beamWidth = 0;       // W, DrawGirdB (mm)
    float clmB = 0, tukaB = 0;
    int16_t clmFlag = 0, tukaFlag = 0;
    int16_t scale = 0;
    float nedaPit = 0;  // joist spacing (m)

    float X(float x) const { return (x + offX) * 1000.0f; }
    float Y(float y) const { return (y + offY) * 1000.0f; }
};

// The geometry of a writer's settings (VQDxf or jwcad).
template <typename Writer>
PlanGeometry PlanGeometryOf(const Writer& w) {
    PlanGeometry g;
    g.offX = w.DrawOffX();
    g.offY = w.DrawOffY();
    g.beamWidth = w.DrawGirdB();
    g.clmB = w.ClmB();
    g.tukaB = w.TukaB();
    g.clmFlag = w.ClmFlag();
    g.tukaFlag = w.TukaFlag();
    g.scale = w.DrawScale();
    g.nedaPit = w.NedaPit();
    return g;
}

// Calls f(number, record) for the used slots of a level, up to the first
// empty one; deleted slots are left out.
template <typename F>
void EachPlanSlot(int kind, int level, F&& f) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return;
    const MemberRec* recs = a.LevelData(level);
    for (int32_t i = 0; i < a.Capacity(); ++i) {
        const MemberRec& m = recs[i];
        if (IsEmptySlot(m.x1)) break;
        if (IsDeletedSlot(m.x1)) continue;
        f(i + 1, m);
    }
}

// Columns of storey L: squares (through-column circles around them) or
// circles; nothing for a storey outside the column array.
PlanItems ColumnItems(const PlanGeometry& g, int16_t storey);
// Columns of the storey below as crosses.
PlanItems LowerColumnItems(const PlanGeometry& g, int16_t storey);
// Beams of level L as two lines each; with endMarks, an end standing on a
// column whose through-column code is negative is closed.
PlanItems BeamItems(const PlanGeometry& g, int16_t level, bool endMarks);
PlanItems CantileverItems(const PlanGeometry& g, int16_t level);
// Size label texts along the beams ("270x120"); the caller decides whether
// the level gets them.
PlanItems BeamSizeItems(const PlanGeometry& g, int16_t level, const std::string& depth,
                        const std::string& width, bool widths);
PlanItems LineItems(const PlanGeometry& g, int16_t level, int kind);
PlanItems StrutItems(const PlanGeometry& g, int16_t level);
// The joists of one panel (kind 20 floor, 21 balcony) between the supports
// a and b (m, across the span); none for a panel the rules leave without.
PlanItems NedaLinesItems(const PlanGeometry& g, int16_t level, float x1, float y1, float x2,
                         float y2, float a, float b);
// The joists of every panel of the kind; panels is filled with the items
// of each panel that has at least one. withoutFinish: panels whose finish
// has no real list entry are skipped too.
std::vector<PlanItems> JoistItems(const PlanGeometry& g, int16_t level, int kind,
                                  bool withoutFinish);

// Application types whose floor plans carry purlins, struts and joists.
bool PlanHasSecondaryMembers();

// The writers' answers: 0 written; kPlanRefused after the writer's own
// message (nothing written); others are write failures (LastError).
inline constexpr int32_t kPlanRefused = -1;

}  // namespace zel
