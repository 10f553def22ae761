// Floor-joist design. The calculation itself comes with its own work.
#pragma once

#include "members/secondary_member.h"

namespace zel {

class VQNeda : public SecondaryMemberData {
public:
    explicit VQNeda(ProjectData* owner = nullptr);

    ZEL_DOC_PROP(float, Weight, weight_)

private:
    float weight_ = 0;
};

}  // namespace zel
