// What the wall-line calculation asks of the project's other calculation
// objects: the walls on beams, the seismic weights, the wind forces and the
// diaphragm check. The project document answers for its objects; without
// a document the answers are "not computed".
#pragma once

#include <cstdint>
#include <string>

#include "common/worked_figure.h"

namespace zel {

// One wall line handed to the diaphragm check, in the order it takes them.
struct HorizonLineRec {
    float pos = 0;
    float lineLen = 0;
    float ld = 0;
    int16_t kind = 0;
    std::string ldText;
    int16_t jiku = 0;
    std::string rowText;
    // Torsion factors (seismic, wind); not worked out on a storey whose
    // eccentricity could not be.
    WorkedFigure alphE{0.0f}, alphW{0.0f};
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// One section or line weight handed to the diaphragm check (positions
// absolute, m). a < b a section between lines; a = b the first line;
// a = b = -p an inner line; a = b = 999 the last line; all 0 an empty
// record.
struct ZoneWeightItem {
    float a = 0, b = 0;
    int32_t weight = 0;
    std::string name;
};

class WallCalcLinks {
public:
    virtual ~WallCalcLinks() = default;

    // ---- walls on beams (without a document: none on a beam) ----
    // Above 0 when the walls on beams may be reduced.
    virtual int16_t BendDataCheck() { return 1; }
    // Computes the reduction factors without printing.
    virtual void BendEWallCalc() {}
    // Factor of a wall on a beam (wall n, or -n a quasi-wall) for a pass.
    virtual float EWallNoValue(int16_t, int32_t, int16_t) { return 1; }

    // ---- beam design (without a document: no notch reduction, no list) ----
    // Z factor of a beam span for joint notches; the I factor and the text
    // through the outs.
    virtual float GirdZIReduction(int16_t, float, float, float, float, float, int32_t,
                                  float& iFactor, std::string& text) {
        iFactor = 1;
        text.clear();
        return 1;
    }
    // Registers a beam span carrying a wall on a beam with beam design.
    virtual void BendGirdAdd(float, float, float, float, int16_t, int32_t) {}

    // ---- seismic weights (without a document: none) ----
    // Centre of gravity of a storey (m from the grid origin); 0 until computed.
    virtual float JyuusinX(int16_t) { return 0; }
    virtual float JyuusinY(int16_t) { return 0; }
    virtual void EjuryoCalc(bool) {}

    // ---- wind ----
    // Position of the resultant wind storey shear; 0 until computed.
    virtual float WindGx(int16_t storey);
    virtual float WindGy(int16_t storey);
    // 0 from the projected-area model, 1 from entered storey data.
    virtual int16_t WindCalcType();
    virtual std::string WindDataCheck2();
    virtual int16_t WindCalc();
    virtual void MitukeModelMake();
    // The report text of the wind forces; empty when nothing was computed.
    virtual std::string WindForceCalc(int16_t mode, int16_t flag);

    // ---- vertical loads ----
    // Total of the long-term column axial forces of a storey under vertical
    // load case 1 (whole N) of the last vertical run; 0 before one.
    virtual int32_t ColumnLoadTotal(int16_t storey);

    // ---- diaphragm check ----
    // A negative slot clears the table.
    virtual void SetHorizonLine(int16_t slot, int16_t storey, int16_t direction, int16_t line,
                                const HorizonLineRec& rec);
    // Storey 0 resets the section weights (direction and record carry the
    // X and Y record counts); else record `record` of the storey and
    // direction (1 Y, 2 X).
    virtual void SetZoneWeight(int16_t, int16_t, int16_t, const ZoneWeightItem&) {}
};

}  // namespace zel
