// Beam design. Owned by the project document; its setters
// of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <cstdint>

#include "project/doc_property.h"

namespace zel {

class VQBeam {
public:
    explicit VQBeam(ProjectData* owner = nullptr) : owner_(owner) {}

    int16_t StartKai() const { return startKai_; }
    // Lowest timber storey of the beam ratio list: 1 or 2 only.
    void StartKai(int16_t storey) {
        if (storey == 1 || storey == 2) startKai_ = storey;
    }

    // Registered beams and wind beams, one record text each.
    const std::vector<std::string>& Records() const { return records_; }
    void Add(const std::string& record) {
        records_.push_back(record);
        DocumentChanged(owner_);
    }
    const std::vector<std::string>& WindBeams() const { return windBeams_; }
    void WindBeamDataSet(const std::string& record) {
        windBeams_.push_back(record);
        DocumentChanged(owner_);
    }
    void CountClear() {
        records_.clear();
        windBeams_.clear();
    }
    // Minimum sections and species by level 2..4.
    int16_t KaiB(int16_t l) const { return l >= 2 && l <= 4 ? kaiB_[l] : 0; }
    void KaiB(int16_t l, int16_t v) { Level(kaiB_, l, v); }
    int16_t KaiD(int16_t l) const { return l >= 2 && l <= 4 ? kaiD_[l] : 0; }
    void KaiD(int16_t l, int16_t v) { Level(kaiD_, l, v); }
    float KaiMaterial(int16_t l) const { return l >= 2 && l <= 4 ? kaiMaterial_[l] : 0; }
    void KaiMaterial(int16_t l, float v) { Level(kaiMaterial_, l, v); }
    ZEL_DOC_PROP(std::string, DeltaValue, delta_)
    void LetDeltaValue(const std::string& v) { DeltaValue(v); }
    ZEL_DOC_PROP(std::string, StressMinValue, stressMin_)
    void LetStressMinValue(const std::string& v) { StressMinValue(v); }
    // Appends the beam lines.
    void Save(std::string& out) const;

private:
    ProjectData* owner_;
    int16_t startKai_ = 1;
    template <class T>
    void Level(std::array<T, 5>& a, int16_t l, T v) {
        if (l < 2 || l > 4) return;
        a[l] = v;
        DocumentChanged(owner_);
    }
    std::vector<std::string> records_, windBeams_;
    std::array<int16_t, 5> kaiB_{}, kaiD_{};
    std::array<float, 5> kaiMaterial_{};
    std::string delta_, stressMin_;
};

}  // namespace zel
