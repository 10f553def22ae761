/*
 * Answers the joint hardware's queries by passing each one to the matching calculation object of
 * the document. The object is fetched anew at each call, and where it is missing the numeric
 * queries answer 0. Jiku hands its pointer on as it is, so a caller has to expect null.
 */
#include "document/hardware_calc_links.h"

#include "document/vqdezedado.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqhorizon.h"
#include "members/vqcolm.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel {

int32_t DocumentHardwareLinks::ColmLN(int16_t code, int16_t storey, int32_t column) {
    const zel::VQColm* c = doc_.VQColm();
    return c ? c->ColmLN(code, storey, column) : 0;
}

int32_t DocumentHardwareLinks::ColmVN(int16_t loadCase, int16_t storey, int16_t direction,
                                      int32_t column) {
    const zel::VQColm* c = doc_.VQColm();
    return c ? c->ColmVN(loadCase, storey, direction, column) : 0;
}

int32_t DocumentHardwareLinks::EQ(int16_t storey) {
    const VQEarthP* e = doc_.EarthP();
    return e ? e->EQ(storey) : 0;
}

VQEJiku* DocumentHardwareLinks::Jiku() { return doc_.VIVozorud(); }

// A completed run has replaced cases 1 and 2 of the column object's axial forces, so ColmVN then
// returns carried-down wall quantities instead of forces.
int16_t DocumentHardwareLinks::CalcZaiEwv() { return doc_.CalcZaiEwv(); }

int32_t DocumentHardwareLinks::ColmTDU(int16_t storey, int16_t direction, int16_t sense,
                                       int32_t column, int16_t end) {
    const zel::VQHorizon* h = doc_.VQHorizon();
    int16_t brace = 0;
    return h ? h->ColmTDU(storey, direction, sense, column, end, brace) : 0;
}

float DocumentHardwareLinks::CV(int16_t storey, int16_t direction, int32_t column) {
    const zel::VQHorizon* h = doc_.VQHorizon();
    return h ? h->CV(storey, direction, column) : 0.0f;
}

void DocumentHardwareLinks::HardwareSettings() {
    if (VQShd* shd = doc_.SHDKanamono()) shd->GeneKanamonoGet();
}

int16_t DocumentHardwareLinks::HardwareTable(int16_t startPage, intptr_t window) {
    VQShd* shd = doc_.SHDKanamono();
    return shd ? shd->PrintOut(startPage, window, "", 1) : int16_t{0};
}

int16_t DocumentHardwareLinks::DetailedCalc(int16_t startPage, intptr_t window,
                                            const std::string& title) {
    zel::VQHorizon* h = doc_.VQHorizon();
    VQEJiku* j = doc_.VIVozorud();
    if (!h || !j) return 0;
    // Has to precede SHDCalc. Both objects are checked beforehand, so nothing has been set when a
    // missing one makes the answer 0.
    j->SetToHorizon(1);
    return h->SHDCalc(startPage, window, title);
}

}  // namespace zel
