#include "foundation/vqkiso.h"

#include "project/vqgene.h"

namespace zel {

void VQKiso::KisoSyubetu(int16_t kind) {
    if (kind < 1 || kind > 3) return;
    kisoSyubetu_ = kind;
    DocumentChanged(owner_);
}

void VQKiso::KisoFJiban(int16_t index) {
    // The bearing values themselves come from the material database with the
    // foundation calculation.
    kisoFJiban_ = index;
    DocumentChanged(owner_);
}

void VQKiso::KisoFFactor(float factor) {
    if (!(factor > 1.0f)) return;
    kisoFFactor_ = factor;
    DocumentChanged(owner_);
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    if (gene && gene->KisoFFactor() != factor) gene->KisoFFactor(factor);
}

void VQKiso::BaseWidth(float mm) {
    baseWidth_ = mm < 300 ? 300.0f : mm;
    DocumentChanged(owner_);
}

void VQKiso::SnowCheck(int16_t flag) {
    snowCheck_ = flag;
    DocumentChanged(owner_);
}

}  // namespace zel

namespace zel {

void VQKiso::KisoSave(std::string& out) const {
    if (!kisoA_.empty()) out += "KISOA =" + kisoA_ + "\r\n";
    AppendKeyRows(out, "KISO2", addData_);
    if (!kiso3_.empty()) out += "KISO3 =" + kiso3_ + "\r\n";
    out += "KISOTM =" + std::to_string(kisoTMcheck_) + "\r\n";
}

void VQKiso::ColmWPAdd(int32_t column, int32_t load) {
    if (load == 0 || column < 1) return;
    if (static_cast<size_t>(column) >= colmWP_.size())
        colmWP_.resize(static_cast<size_t>(column) + 1);
    colmWP_[static_cast<size_t>(column)] += load;
    colmWPAddFlag_ = 1;
}

int32_t VQKiso::ColmWP(int32_t column) const {
    return column >= 1 && static_cast<size_t>(column) < colmWP_.size()
               ? colmWP_[static_cast<size_t>(column)]
               : 0;
}

}  // namespace zel
