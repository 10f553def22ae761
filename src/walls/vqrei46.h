// Article 46 wall-quantity check. Owned by the project document; its setters
// of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <cstdint>

#include "project/doc_property.h"

namespace zel {

class VQRei46 {
public:
    explicit VQRei46(ProjectData* owner = nullptr) : owner_(owner) {}

    // Heavy-snow rule of the seismic requirement: on (1) for any value not 0.
    int16_t JisinSnow() const { return jisinSnow_; }
    void JisinSnow(int16_t value) {
        jisinSnow_ = value != 0 ? 1 : 0;
        DocumentChanged(owner_);
    }

    ZEL_DOC_STOREY_PROP(float, ReiWax, reiWax_)
    ZEL_DOC_STOREY_PROP(float, ReiWay, reiWay_)
    ZEL_DOC_PROP(int16_t, MitukeZuFlag, mitukeZuFlag_)
    ZEL_DOC_PROP(std::string, MitukeSikiX, mitukeSikiX_)
    ZEL_DOC_PROP(std::string, MitukeSikiY, mitukeSikiY_)
    ZEL_DOC_PROP(int16_t, MitukeZoneFlag, mitukeZoneFlag_)
    // 1 when the projected areas serve the Article 46 check alone; 0 or 1 only.
    int16_t MitukeCalcFlag() const { return mitukeCalcFlag_; }
    void MitukeCalcFlag(int16_t value) {
        if (value != 0 && value != 1) return;
        mitukeCalcFlag_ = value;
        DocumentChanged(owner_);
    }

private:
    ProjectData* owner_;
    int16_t jisinSnow_ = 0;
    std::array<float, 4> reiWax_{}, reiWay_{};
    int16_t mitukeZuFlag_ = 0, mitukeZoneFlag_ = 0, mitukeCalcFlag_ = 0;
    std::string mitukeSikiX_, mitukeSikiY_;
};

}  // namespace zel
