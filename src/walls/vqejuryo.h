// Seismic weights of the storeys. Owned by the project document; its setters
// of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <cstdint>

#include "project/doc_property.h"

namespace zel {

class VQEjuryo {
public:
    explicit VQEjuryo(ProjectData* owner = nullptr) : owner_(owner) {}

    int16_t SnowWei() const { return snowWei_; }
    void SnowWei(int16_t value) {
        snowWei_ = value;
        DocumentChanged(owner_);
    }

    // Seismic weight of storey k (N).
    ZEL_DOC_STOREY_PROP(float, JisinWeight, jisinWeight_)
    // Added weights 1..3: name, weight (N), centre x and y (m).
    std::string EPlusName(int16_t k) const { return k >= 1 && k <= 3 ? plusName_[k] : ""; }
    void EPlusName(int16_t k, const std::string& v) {
        if (k < 1 || k > 3) return;
        plusName_[k] = v;
        DocumentChanged(owner_);
    }
    ZEL_DOC_STOREY_PROP(float, EweiPlus, eweiPlus_)
    ZEL_DOC_STOREY_PROP(float, EPlusGx, ePlusGx_)
    ZEL_DOC_STOREY_PROP(float, EPlusGy, ePlusGy_)

private:
    ProjectData* owner_;
    int16_t snowWei_ = 0;
    std::array<float, 4> jisinWeight_{}, eweiPlus_{}, ePlusGx_{}, ePlusGy_{};
    std::array<std::string, 4> plusName_;
};

}  // namespace zel
