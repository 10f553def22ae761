// Beam design. Owned by the project document; its setters
// of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <array>
#include <cstdint>

#include "project/doc_property.h"

namespace zel {

class VQBeam {
public:
    // The deflection limits come from the material database, its zeros
    // replaced by the defaults.
    explicit VQBeam(ProjectData* owner = nullptr);

    int16_t StartKai() const { return startKai_; }
    // Lowest timber storey of the beam ratio list: 1 or 2 only.
    void StartKai(int16_t storey) {
        if (storey == 1 || storey == 2) startKai_ = storey;
    }

    // Individually registered beams, each as its ten-field text.
    std::vector<std::string> Records() const;
    int16_t Count() const { return static_cast<int16_t>(records_.size()); }
    // Registered beams of a level (0: every level); deleting them.
    int16_t OptionCount(int16_t level) const;
    void OptionKaiDel(int16_t level);
    // Checks a record text and appends it; the new count, 0 when refused.
    int16_t Add(const std::string& record);
    // True when the text is a registered-beam record; its fields come back
    // with the member number made to agree with the name.
    static bool DataCheck(const std::string& record, std::vector<std::string>& fields);
    // Wind-resisting beams, one record text each.
    const std::vector<std::string>& WindBeams() const { return windBeams_; }
    void WindBeamDataSet(const std::string& record) {
        windBeams_.push_back(record);
        DocumentChanged(owner_);
    }
    void CountClear() {
        records_.clear();
        windBeams_.clear();
    }
    // Standard width, depth and species by beam level: width and depth for
    // levels 2 .. storeys + 1, species for 1 .. storeys + 1; other levels
    // read 0 and are not set.
    int16_t KaiB(int16_t level) const;
    void KaiB(int16_t level, int16_t value);
    int16_t KaiD(int16_t level) const;
    void KaiD(int16_t level, int16_t value);
    // The species setter also sets the species under the columns of that
    // storey when it changes. The getter of an unset species asks the general items' member
    // part, keeps the answer and returns 0 this once.
    int16_t KaiMaterial(int16_t level);
    void KaiMaterial(int16_t level, float value);
    // The species as a project file stores it, for the reader: the columns
    // get it afterwards, whatever the order of the file's lines.
    void KaiMaterialRead(int16_t level, float value);
    // Hands every level's species that is set to the columns.
    void KaiMaterialToColumns();

    // Deflection limits G+L1, G+P+0.7S, G+L1+S, G+L2+K, G+L2+0.35S+K.
    int16_t Delta(int index) const { return delta_[static_cast<size_t>(index)]; }
    std::string GetDeltaValue() const;
    // Fields 1..5 set the limits; a missing or unreadable field keeps its limit.
    int16_t LetDeltaValue(const std::string& text);
    // Ratio limits of the minimum-section search: ML, QL, DL, MS, QS, DS.
    float StressMin(int index) const { return stressMin_[static_cast<size_t>(index)]; }
    std::string GetStressMinValue() const;
    int16_t LetStressMinValue(const std::string& text);
    // Appends the beam lines.
    void Save(std::string& out) const;

    // Beam spans carrying a wall on a beam: a span of the level is listed
    // once (end points compared at 3 decimals) with the member's name and
    // section from the plan. The list lives as long as the document.
    void BendGirdAdd(float x1, float y1, float x2, float y2, int16_t level, int32_t number);
    int16_t BendGirdCount() const { return static_cast<int16_t>(bendGirds_.size()); }
    // Entry i (1-based) as name, level, species, B, D and number; "" outside.
    std::string BendGirdText(int16_t i) const;

private:
    struct GirdRecord {
        int16_t level = 0;
        std::string name;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int16_t species = 0, b = 0, d = 0, number = 0;
    };
    static std::string ListString(const GirdRecord& r);
    bool LevelOk(int16_t level, int16_t lowest) const;

    ProjectData* owner_;
    int16_t startKai_ = 1;
    std::vector<GirdRecord> records_;
    std::vector<std::string> windBeams_;
    struct BendGird {
        int16_t level = 0;
        std::string name;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int16_t species = 0, b = 0, d = 0;
        int32_t number = 0;
    };
    std::vector<BendGird> bendGirds_;
    std::array<int16_t, 5> kaiB_{}, kaiD_{}, kaiMaterial_{};
    std::array<int16_t, 5> delta_{600, 300, 225, 300, 225};
    std::array<float, 6> stressMin_{1, 1, 1, 1, 1, 1};
};

}  // namespace zel
