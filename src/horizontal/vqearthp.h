// Seismic storey forces. Owned by the project document; its setters
// of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <cstdint>

#include "project/doc_property.h"

namespace zel {

class VQEarthP {
public:
    explicit VQEarthP(ProjectData* owner = nullptr) : owner_(owner) {}

    // Corrected storey weights: kept only while the correction is on.
    ZEL_DOC_PROP(int16_t, JyuryouFlag, jyuryouFlag_)
    float HoseiEWeight(int16_t k) const { return k >= 1 && k <= 3 ? hoseiEWeight_[k] : 0; }
    void HoseiEWeight(int16_t k, float v) {
        if (k < 1 || k > 3 || jyuryouFlag_ == 0) return;
        hoseiEWeight_[k] = v;
        DocumentChanged(owner_);
    }
    // One corrected weight per storey, comma-separated; taken only with one
    // value for each storey, and then turns the correction on.
    void SetProperty(const std::string& value);
    // Eccentricity option 0..3; other values are ignored.
    int16_t EpHensinValue() const { return epHensinValue_; }
    void EpHensinValue(int16_t value) {
        if (value >= 0 && value <= 3) epHensinValue_ = value;
    }
    ZEL_DOC_PROP(int16_t, SujikaiValue, sujikaiValue_)
    ZEL_DOC_STOREY_PROP(float, BetaX, betaX_)
    ZEL_DOC_STOREY_PROP(float, BetaY, betaY_)

private:
    ProjectData* owner_;
    int16_t jyuryouFlag_ = 0;
    std::array<float, 4> hoseiEWeight_{}, betaX_{}, betaY_{};
    int16_t epHensinValue_ = 0, sujikaiValue_ = 0;
};

}  // namespace zel
