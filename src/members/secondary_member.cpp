#include "members/secondary_member.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "materials/vqdatabase.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "project/project_file.h"

namespace zel {

SecondaryMemberData::SecondaryMemberData(ProjectData* owner, std::vector<int16_t> limits,
                                         const std::vector<int16_t>& defaults)
    : owner_(owner), delta_(std::move(limits)) {
    delta_.resize(defaults.size(), 0);
    for (size_t i = 0; i < delta_.size(); ++i)
        if (delta_[i] == 0) delta_[i] = defaults[i];
}

int16_t SecondaryMemberData::AddData(const std::string& record, int16_t row) {
    if (row < 0 || row > static_cast<int16_t>(cases_.size())) return 0;
    if (std::find(cases_.begin(), cases_.end(), record) != cases_.end()) return 0;
    if (row == 0) {
        cases_.push_back(record);
        row = static_cast<int16_t>(cases_.size());
    } else {
        cases_[static_cast<size_t>(row - 1)] = record;
    }
    DocumentChanged(owner_);
    return row;
}

std::string SecondaryMemberData::GetDeltaValue() const {
    return WholesText(delta_.data(), delta_.size());
}

void SecondaryMemberData::LetDeltaValue(const std::string& text) {
    FieldWholesInto(text, delta_.data(), delta_.size());
}

namespace {

// Rafters and purlins share the rafter limits of the database.
std::vector<int16_t> RafterLimits() {
    VQdatabase* db = MaterialDatabase();
    if (!db) return {};
    return {db->Delta_Taruki_GL(), db->Delta_Taruki_07S(), db->Delta_Taruki_GPS(),
            db->Delta_Taruki_GPW()};
}

std::vector<int16_t> JoistLimits() {
    VQdatabase* db = MaterialDatabase();
    if (!db) return {};
    return {db->Delta_Neda_GL(), db->Delta_Neda_07S(), db->Delta_Neda_GPS()};
}

}  // namespace

VQNeda::VQNeda(ProjectData* owner) : SecondaryMemberData(owner, JoistLimits(), {600, 300, 225}) {}
VQTaruki::VQTaruki(ProjectData* owner)
    : SecondaryMemberData(owner, RafterLimits(), {400, 200, 150, 150}) {}
VQMoya::VQMoya(ProjectData* owner)
    : SecondaryMemberData(owner, RafterLimits(), {400, 200, 150, 150}) {}

}  // namespace zel
