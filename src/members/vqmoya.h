// Purlin design. The calculation itself comes with its own work.
#pragma once

#include "members/secondary_member.h"

namespace zel {

class VQMoya : public SecondaryMemberData {
public:
    explicit VQMoya(ProjectData* owner = nullptr);

    ZEL_DOC_PROP(float, RoofWeight, roofWeight_)
    ZEL_DOC_PROP(float, WindLoad, windLoad_)
    ZEL_DOC_PROP(int16_t, SnowCheck, snowCheck_)
    ZEL_DOC_PROP(int16_t, KoubaiCheck, koubaiCheck_)
    ZEL_DOC_PROP(float, TarukiSpan, tarukiSpan_)

private:
    float roofWeight_ = 0, windLoad_ = 0;
    int16_t snowCheck_ = 0, koubaiCheck_ = 0;
    float tarukiSpan_ = 0;
};

}  // namespace zel
