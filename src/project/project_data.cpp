#include "project/project_data.h"

#include "common/apptype.h"
#include "model/wooddata.h"
#include "project/vqgene.h"

namespace zel {

ProjectData::ProjectData() = default;

ProjectData::~ProjectData() = default;

int16_t ProjectData::AppType() const {
    int16_t type = CurrentAppType;
    return type == 5 ? 4 : type;  // "VQWOOD-S" counts as 4
}

void ProjectData::Modify(int16_t value) {
    if (value == -1 || value == 0) modify_ = value;
}

void ProjectData::Kaisuu(int16_t count) {
    if (AppType() != 4 && count > 2) count = 2;
    gModel.StoreyCount = count;
    gModel.TopStorey = count;
}

}  // namespace zel
