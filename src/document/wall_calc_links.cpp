/*
 * Answers the wall-line calculation's questions from the calculation objects the project document
 * holds, so that calculation never has to reach into the document itself. Most calls fetch their
 * object from the document afresh and pass the arguments on; if the object is absent, a query
 * gives a fixed default and an action does nothing. The projected-area model, the wind force and
 * the beam reduction go to free functions instead.
 */
#include "document/wall_calc_links.h"

#include "document/vqdezedado.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "members/beam_reduction.h"
#include "members/vqbeam.h"
#include "walls/vqbendwall.h"
#include "walls/vqejuryo.h"

namespace zel {

void DocumentWallLinks::SetHorizonLine(int16_t slot, int16_t storey, int16_t direction,
                                       int16_t line, const HorizonLineRec& rec) {
    if (zel::VQHorizon* h = doc_.VQHorizon()) h->SetHorizonLine(slot, storey, direction, line, rec);
}

float DocumentWallLinks::WindGx(int16_t storey) {
    return doc_.Wind() ? doc_.Wind()->Gx(storey) : 0;
}
float DocumentWallLinks::WindGy(int16_t storey) {
    return doc_.Wind() ? doc_.Wind()->Gy(storey) : 0;
}
int16_t DocumentWallLinks::WindCalcType() { return doc_.Wind() ? doc_.Wind()->CalcType() : 0; }
std::string DocumentWallLinks::WindDataCheck2() {
    return doc_.Wind() ? doc_.Wind()->WindDataCheck2() : "";
}
// The default here is 1, unlike the 0 of the neighbouring wind queries, so a missing wind object
// does not read as a status of 0.
int16_t DocumentWallLinks::WindCalc() { return doc_.Wind() ? doc_.Wind()->WindCalc() : 1; }
// The qualifier is needed: the bare name would find this member again and recurse without end.
void DocumentWallLinks::MitukeModelMake() { zel::MitukeModelMake(); }
// The wind force takes the application type alone; the eccentricity passes
// it first.
std::string DocumentWallLinks::WindForceCalc(int16_t mode, int16_t) {
    return zel::WindForceCalc(mode);
}

void DocumentWallLinks::SetZoneWeight(int16_t storey, int16_t direction, int16_t record,
                                      const ZoneWeightItem& item) {
    if (zel::VQHorizon* h = doc_.VQHorizon()) h->SetZoneWeight(storey, direction, record, item);
}

float DocumentWallLinks::JyuusinX(int16_t storey) {
    return doc_.Ejuryo() ? doc_.Ejuryo()->JyuusinX(storey) : 0;
}

float DocumentWallLinks::JyuusinY(int16_t storey) {
    return doc_.Ejuryo() ? doc_.Ejuryo()->JyuusinY(storey) : 0;
}

// The argument has no effect: the weights run with 0, as in the seismic step.
void DocumentWallLinks::EjuryoCalc(bool) {
    if (doc_.Ejuryo()) doc_.Ejuryo()->Calc(0);
}

// Walls on beams exist in types 2 and 4 only; elsewhere nothing is reduced.
int16_t DocumentWallLinks::BendDataCheck() {
    return doc_.BendWall() ? doc_.BendWall()->BendDataCheck() : 1;
}
void DocumentWallLinks::BendEWallCalc() {
    // Page 0, window 0 and empty headings; the zone chapter calls the same method with its real
    // ones.
    if (doc_.BendWall()) doc_.BendWall()->BendEWallCalc(0, 0, "", "");
}
float DocumentWallLinks::EWallNoValue(int16_t storey, int32_t wallRef, int16_t caseArg) {
    return doc_.BendWall() ? doc_.BendWall()->EWallNoValue(storey, wallRef, caseArg) : 1;
}

float DocumentWallLinks::GirdZIReduction(int16_t storey, float x1, float y1, float x2, float y2,
                                         float depth, int32_t ref, float& iFactor,
                                         std::string& text) {
    return zel::GirdZIReduction(&doc_, storey, x1, y1, x2, y2, depth, ref, iFactor, text);
}
void DocumentWallLinks::BendGirdAdd(float x1, float y1, float x2, float y2, int16_t storey,
                                    int32_t ref) {
    if (VQBeam* b = doc_.VQGird()) b->BendGirdAdd(x1, y1, x2, y2, storey, ref);
}

}  // namespace zel
