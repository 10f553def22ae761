#include "document/wall_calc_links.h"

#include "document/vqdezedado.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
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
int16_t DocumentWallLinks::WindCalc() { return doc_.Wind() ? doc_.Wind()->WindCalc() : 1; }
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

void DocumentWallLinks::EjuryoCalc(bool) {
    if (doc_.Ejuryo()) doc_.Ejuryo()->Calc(0);
}

}  // namespace zel
