// The open project as the general items and the calculation objects see it:
// the general items, the design conditions and the changed flag. The project
// document (document/vqdezedado.h) derives from it and owns the calculation
// objects; a general item that one of them keeps a copy of reaches it only
// through the calls below, which the document answers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zel {

class VQGene;

class ProjectData {
public:
    ProjectData();
    virtual ~ProjectData();
    ProjectData(const ProjectData&) = delete;
    ProjectData& operator=(const ProjectData&) = delete;

    VQGene* Gene() const { return gene_.get(); }

    int16_t Modify() const { return modify_; }
    void Modify(int16_t value);

    // Storey count of the model (capped at 2 unless type 4).
    void Kaisuu(int16_t count);

    // The material database the project names; empty for the default one.
    virtual const std::string& ProjectDataBase() const = 0;

    // ---- design conditions (calc_condition.cpp) ----
    int16_t CalcCondition_V(int16_t index);
    void CalcCondition_V(int16_t index, int16_t value);
    int16_t CalcCondition_Vcount() const { return 5; }
    std::string CalcCondition_VString(int16_t index) const;
    int16_t CalcCondition_H() const { return condH_; }
    void CalcCondition_H(int16_t value);
    std::string CalcCondition_HString() const;
    int16_t CalcCondition_Horizon() const { return condHorizon_; }
    void CalcCondition_Horizon(int16_t value);
    int16_t CalcCondition_G() const { return condG_; }
    void CalcCondition_G(int16_t value) { condG_ = value != 0 ? 1 : 0; }
    std::string CalcCondition_GString() const;
    float CalcCondition_GValue(int16_t index) const;
    void CalcCondition_GValue(int16_t index, float value);
    float CalcCondition_Shear() const { return condShear_ == 0 ? 0.5f : condShear_; }
    void CalcCondition_Shear(float value) { condShear_ = value; }
    float CalcCondition_ShearStored() const { return condShear_; }
    int16_t CalcCondition_Neda() const { return condNeda_; }
    void CalcCondition_Neda(int16_t value);
    int16_t CalcCondition_Taruki() const { return condTaruki_; }
    void CalcCondition_Taruki(int16_t value);
    int16_t CalcCondition_NTcount() const { return 2; }
    std::string CalcCondition_NTString(int16_t code) const;
    int16_t CalcCondition_Hensin(int16_t index);
    void CalcCondition_Hensin(int16_t index, int16_t value);
    // Whether the design conditions' own rule makes the seismic
    // eccentricity (switch 0) required: the allowable-stress editions
    // always; the wall-quantity editions outside the simplified mode for
    // the options 0 to 2 or an irregular plan or skip floor.
    bool SeismicHensinRequired() const;
    // A stored 0 the rule requires becomes 1 (at the open, and where the
    // simplified mode is left); true when it did.
    bool SeismicHensinRaise();
    int16_t CalcCondition_Soukan() const { return condSoukan_; }
    void CalcCondition_Soukan(int16_t value) { condSoukan_ = value; }
    int16_t CalcCondition_GouseiRitu() const;
    void CalcCondition_GouseiRitu(int16_t value);
    int16_t CalcCondition_Kanamono() const { return condKanamono_; }
    void CalcCondition_Kanamono(int16_t value);
    int16_t CalcCondition_KanamonoN() const { return condKanamonoN_; }
    void CalcCondition_KanamonoN(int16_t value) { condKanamonoN_ = value; }
    int16_t CalcCondition_Kaberitu() const { return condKaberitu_; }
    void CalcCondition_Kaberitu(int16_t value);
    int16_t FojyoCalc(int16_t index) const;
    void FojyoCalc(int16_t index, int16_t value);
    int16_t KoubaiCheck() const { return koubaiCheck_; }
    void KoubaiCheck(int16_t value) { koubaiCheck_ = value; }
    int16_t Mix1FOut() const;
    void Mix1FOut(int16_t value);
    int16_t Snow35S() const { return snow35S_; }
    void Snow35S(int16_t value) { snow35S_ = value; }

    // ---- general items that calculation objects keep a copy of ----
    // Each is handed to the object that keeps it; without that object
    // nothing happens.
    virtual void StartKaiToBeams(int16_t startKai) = 0;
    virtual void SnowToLoads(int16_t snowCheck) = 0;  // seismic weights, foundation
    virtual void SnowZoneCleared() = 0;               // Article 46 snow weight off
    virtual void KisoSyubetuToFoundation(int16_t kind) = 0;
    virtual void KisoFJibanToFoundation(int16_t index) = 0;
    virtual void KisoFFactorToFoundation(float factor) = 0;
    virtual void BetaSizeToFoundation(const std::array<float, 5>& mm) = 0;  // mat sizes
    // The foundation design's base width; nothing without that object.
    virtual std::optional<float> FoundationBaseWidth() const = 0;
    // A beam level's standard species is also the species under the columns
    // of that storey (column design).
    virtual void BeamSpeciesToColumns(int16_t level, int16_t species) = 0;

    // ---- lines of the general part that calculation objects write ----
    virtual void WallSpecSave(std::string& out) = 0;  // bearing-wall specifications
    // RANK: seismic ranks 1 and 2, wind and snow rank; nothing without the
    // bearing-wall specifications.
    virtual std::optional<std::array<int16_t, 4>> WallRanks() const = 0;
    virtual void HorizonSave(std::string& out) = 0;  // horizontal diaphragms
    virtual int16_t MitukeCalcFlag() const = 0;      // Article 46 exposed areas
    // The seismic eccentricity option (0 to 3) of the seismic check; 0
    // without that object.
    virtual int16_t SeismicEpOption() const = 0;

protected:
    // The application type, "VQWOOD-S" counting as 4.
    int16_t AppType() const;

    std::unique_ptr<VQGene> gene_;
    int16_t modify_ = 0;

    // design conditions
    std::array<int16_t, 6> condV_{0, 0, 0, 1, 0, 1};
    std::array<std::string, 6> condVString_;
    std::string condHString_;
    std::array<std::string, 4> condGString_;
    std::array<std::string, 3> condNTString_;
    int16_t condH_ = 0;
    int16_t condHorizon_ = 0;
    int16_t condG_ = 1;
    std::array<float, 4> condGValue_{0.0f, 0.1f, 0.25f, 0.15f};
    float condShear_ = 0;
    int16_t condNeda_ = 0, condTaruki_ = 0;
    std::array<int16_t, 4> condHensin_{};
    int16_t condSoukan_ = 0;
    int16_t condGouseiRitu_ = 0;
    int16_t condKanamono_ = 0, condKanamonoN_ = 0;
    int16_t condKaberitu_ = 0;
    std::array<int16_t, 6> fojyoCalc_{0, 0, 0, 1, 1, 0};
    int16_t koubaiCheck_ = 0;
    int16_t mix1FOut_ = 0;
    int16_t snow35S_ = 0;
    void HensinConsistent();
    void CalcConditionDefaults();
};

// Marks the owning project changed (setters of the calculation objects).
inline void DocumentChanged(ProjectData* owner) {
    if (owner) owner->Modify(-1);
}

}  // namespace zel
