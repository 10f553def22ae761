#include "horizontal/vqearthp.h"

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "model/wooddata.h"

namespace zel {

void VQEarthP::SetProperty(const std::string& value) {
    const int16_t storeys = gModel.TopStorey;
    if (value.empty() || storeys < 1 || storeys > 3) return;
    int16_t count = 1;
    for (char c : value) count = static_cast<int16_t>(count + (c == ','));
    if (count != storeys) return;
    jyuryouFlag_ = 1;
    for (int16_t k = 1; k <= storeys; ++k)
        HoseiEWeight(k, static_cast<float>(Val(VQmyLib::Parse(value, k, ","))));
    DocumentChanged(owner_);
}

}  // namespace zel
