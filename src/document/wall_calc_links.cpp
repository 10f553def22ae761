#include "document/wall_calc_links.h"

#include "document/vqdezedado.h"
#include "horizontal/vqhorizon.h"

namespace zel {

void DocumentWallLinks::SetHorizonLine(int16_t slot, int16_t storey, int16_t direction,
                                       int16_t line, const HorizonLineRec& rec) {
    if (zel::VQHorizon* h = doc_.VQHorizon()) h->SetHorizonLine(slot, storey, direction, line, rec);
}

}  // namespace zel
