// The design conditions of the open project and the switches that follow
// from the model.
#include <cstdint>
#include <string>

#include "common/apptype.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

// Keeps the calculation conditions of the open project as small integer switches and bends them to
// the model. Storey count, kind of mixed structure, building heights and AppType() can override
// what was stored, some when a switch is set and some when it is read. An index out of range reads
// as 0 or an empty text and is ignored when set. Reading is not always passive: CalcCondition_V
// and CalcCondition_Hensin may rewrite the stored switches.
void ProjectData::CalcConditionDefaults() {
    condV_ = {0, 0, 0, 1, 0, 1};
    condVString_ = {"準耐力壁を考慮する",
                    "腰壁、垂壁を考慮する",
                    "詳細計算法鉛直構面を考慮する",
                    "梁上耐力壁の剛性低減を考慮する",
                    "混構造梁上耐力壁の剛性低減を考慮する(両端ﾋﾟﾝ)",
                    "片筋かいの方向を考慮する"};
    condHString_ = "横架材端部接合部の検討を詳細計算法で行う";
    condGString_ = {"断面欠損を考慮しない", "根太・甲乙梁", "大入れ蟻掛け", "短ほぞ差し"};
    condNTString_ = {"システム係数を考慮しない", "構造用合板または同等以上の面材", "その他の面材"};
    // The diaphragm check is not omitted, so the end joints of horizontal
    // members take the detailed method, as the setter and the reading of a
    // saved project have it; otherwise the first save would not read back.
    condHorizon_ = 0;
    condH_ = 1;
    condG_ = 1;
    condGValue_ = {0.0f, 0.1f, 0.25f, 0.15f};
    condShear_ = 0;
    condNeda_ = 0;
    condTaruki_ = 0;
    condHensin_.fill(0);
    condSoukan_ = 0;
    condGouseiRitu_ = 0;
    condKanamono_ = 0;
    condKanamonoN_ = 0;
    condKaberitu_ = 0;
    koubaiCheck_ = 0;
    mix1FOut_ = 0;
}

int16_t ProjectData::CalcCondition_V(int16_t index) {
    if (index < 0 || index > 5) return 0;
    // Without a mixed structure this switch reads as 0, but its stored value stays and counts
    // again once the model has one.
    if (index == 4 && gModel.MixStructureKind == 0) return 0;
    int16_t type = AppType();
    // For these two types a stored 0 is raised to 1 in place, so the changed value remains after
    // the read.
    if (index == 5 && condV_[5] == 0 && (type == 4 || type == 2)) condV_[5] = 1;
    // Worked out from the storey count at each read and written back: 1 for two storeys, 0 for
    // one.
    if (index == 3) condV_[3] = gModel.StoreyCount > 1 ? 1 : 0;
    return condV_[static_cast<size_t>(index)];
}

void ProjectData::CalcCondition_V(int16_t index, int16_t value) {
    if (index < 0 || index > 5 || (value != 0 && value != 1)) return;
    // In a single-storey model a 1 is stored as 0 and not refused, so an earlier 1 does not
    // survive.
    if (index == 3 && value == 1 && gModel.StoreyCount <= 1) value = 0;
    condV_[static_cast<size_t>(index)] = value;
}

std::string ProjectData::CalcCondition_VString(int16_t index) const {
    if (index < 0 || index > 5) return "";
    return condVString_[static_cast<size_t>(index)];
}

void ProjectData::CalcCondition_H(int16_t value) {
    if (value >= 0) condH_ = value;
}

std::string ProjectData::CalcCondition_HString() const { return condHString_; }

void ProjectData::CalcCondition_Horizon(int16_t value) {
    if (value != 0) {
        condHorizon_ = 1;
    } else {
        condHorizon_ = 0;
        // Switching this to 0 also sets condH_ to 1, the pairing the defaults use; switching it to
        // 1 leaves condH_ alone.
        condH_ = 1;
    }
}

std::string ProjectData::CalcCondition_GString() const {
    if (condG_ < 0 || condG_ > 3) return "";
    return condGString_[static_cast<size_t>(condG_)];
}

float ProjectData::CalcCondition_GValue(int16_t index) const {
    if (index < 0 || index > 3) return 0;
    return condGValue_[static_cast<size_t>(index)];
}

void ProjectData::CalcCondition_GValue(int16_t index, float value) {
    if (index < 0 || index > 3) return;
    condGValue_[static_cast<size_t>(index)] = value;
}

void ProjectData::CalcCondition_Neda(int16_t value) {
    if (value >= 0 && value <= 2) condNeda_ = value;
}

void ProjectData::CalcCondition_Taruki(int16_t value) {
    if (value >= 0 && value <= 2) condTaruki_ = value;
}

std::string ProjectData::CalcCondition_NTString(int16_t code) const {
    if (code < 0 || code > 2) return "";
    return condNTString_[static_cast<size_t>(code)];
}

void ProjectData::HensinConsistent() {
    // Switch 3 brings in the other three, and 1 or 2 bring in 0: {0, 0, 1, 0} becomes {1, 0, 1,
    // 0}. Nothing is cleared here, so clearing 0 while another is set has no lasting effect.
    if (condHensin_[3] == 1) {
        condHensin_[0] = condHensin_[1] = condHensin_[2] = 1;
        return;
    }
    if (condHensin_[2] == 1) condHensin_[0] = 1;
    if (condHensin_[1] == 1) condHensin_[0] = 1;
}

bool ProjectData::SeismicHensinRequired() const {
    const int16_t type = AppType();
    if (type == 2 || type == 4) return true;
    // Types 1 and 3 depend on the zoning setting or the option below, and only while EasyMode is
    // 0.
    if ((type != 1 && type != 3) || EasyMode != 0) return false;
    if (gModel.ZoningSetting > 0) return true;
    const int16_t option = SeismicEpOption();
    return option >= 0 && option <= 2;
}

bool ProjectData::SeismicHensinRaise() {
    // Run first, so that true is returned only if the requirement itself raised switch 0, not if
    // another switch had implied it.
    HensinConsistent();
    if (condHensin_[0] != 0 || !SeismicHensinRequired()) return false;
    condHensin_[0] = 1;
    return true;
}

int16_t ProjectData::CalcCondition_Hensin(int16_t index) {
    HensinConsistent();
    if (index < 0 || index > 3) return 0;
    return condHensin_[static_cast<size_t>(index)];
}

void ProjectData::CalcCondition_Hensin(int16_t index, int16_t value) {
    if (index < 0 || index > 3) return;
    condHensin_[static_cast<size_t>(index)] = value;
    HensinConsistent();
}

int16_t ProjectData::CalcCondition_GouseiRitu() const {
    // Forced where it is read, so that no OK changes the calculation.
    if (gModel.MixStructureKind == 2 || gModel.StoreyCount > 2) return 1;
    // Heights count only when gene_ is set, and must exceed the limits: exactly 13.0 or 9.0 forces
    // nothing.
    if (gene_ && (gene_->MaxHei() > 13.0f || gene_->NokiHei() > 9.0f)) return 1;
    return condGouseiRitu_;
}

void ProjectData::CalcCondition_GouseiRitu(int16_t value) {
    // A value of 2 is stored as 1. MixStructureKind is not tested here; the getter forces that
    // case without touching the stored value.
    bool forced = gModel.StoreyCount > 2 || value == 2 ||
                  (gene_ && (gene_->MaxHei() > 13.0f || gene_->NokiHei() > 9.0f));
    condGouseiRitu_ = forced ? 1 : value;
}

void ProjectData::CalcCondition_Kanamono(int16_t value) {
    if (value == 0 || value == 1) condKanamono_ = value;
}

void ProjectData::CalcCondition_Kaberitu(int16_t value) {
    if (value == 0 || value == 1) condKaberitu_ = value;
}

int16_t ProjectData::FojyoCalc(int16_t index) const {
    if (index < 0 || index > 5) return 0;
    return fojyoCalc_[static_cast<size_t>(index)];
}

void ProjectData::FojyoCalc(int16_t index, int16_t value) {
    if (index < 0 || index > 5 || (value != 0 && value != 1)) return;
    fojyoCalc_[static_cast<size_t>(index)] = value;
}

int16_t ProjectData::Mix1FOut() const { return gModel.MixStructureKind == 0 ? 0 : mix1FOut_; }

void ProjectData::Mix1FOut(int16_t value) {
    // A stored value is cleared only when something is set without a mixed structure; the getter
    // just hides it.
    if (gModel.MixStructureKind == 0)
        mix1FOut_ = 0;
    else if (value == 0 || value == 1)
        mix1FOut_ = value;
}

}  // namespace zel
