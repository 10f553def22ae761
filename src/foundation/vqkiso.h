// Foundation design: strip footings, mat slabs, ground beams, sill and
// anchor bolts. Owned by the project document; its setters of project data
// mark the document changed. The calculation comes with its own work.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "project/doc_property.h"

namespace zel {

class VQKiso {
public:
    explicit VQKiso(ProjectData* owner = nullptr) : owner_(owner) {}

    int16_t KisoSyubetu() const { return kisoSyubetu_; }
    // Foundation kind 1 strip, 2 mat, 3 moisture-proof slab; others ignored.
    void KisoSyubetu(int16_t kind);
    int16_t KisoFJiban() const { return kisoFJiban_; }
    // Ground-bearing entry of the material database.
    void KisoFJiban(int16_t index);
    float KisoFFactor() const { return kisoFFactor_ == 0 ? 1.5f : kisoFFactor_; }
    // Only values above 1; then also the general items' factor when it differs.
    void KisoFFactor(float factor);
    // Standard strip width of the moisture-proof slab, mm; 800 when unset.
    float BaseWidth() const { return baseWidth_ == 0 ? 800.0f : baseWidth_; }
    void BaseWidth(float mm);
    int16_t SnowCheck() const { return snowCheck_; }
    void SnowCheck(int16_t flag);
    ZEL_DOC_PROP(int16_t, KisoTMcheck, kisoTMcheck_)
    // Covers to the top and bottom bars (mm); 50 and 70 while unset.
    float Dt1() const { return dt1_ == 0 ? 50.0f : dt1_; }
    float Dt2() const { return dt2_ == 0 ? 70.0f : dt2_; }
    // The five mat-slab sizes in mm, in the order of the general items'
    // KISODIMBETA list (MH, D, TB, TH, FH).
    void SetBetaSize(const std::array<float, 5>& mm);
    float BetaMH() const { return betaMH_; }  // cm, as the four below
    float BetaD() const { return betaD_; }
    float BetaTB() const { return betaTB_; }
    float BetaTH() const { return betaTH_; }
    float BetaFH() const { return betaFH_; }
    // Strip-footing section from the KISODIM sizes (mm): B, BD, TB, NH, TH.
    void SetKisoSize(float b, float bd, float tb, float nh, float th);
    float NunoB() const { return nunoB_; }    // m
    float NunoBD() const { return nunoBD_; }  // cm, as the three below
    float NunoTB() const { return nunoTB_; }
    float NunoNH() const { return nunoNH_; }
    float NunoTH() const { return nunoTH_; }

    // ---- settings the general items carry too ----
    // Effective depth of the ground beams for bending (cm).
    ZEL_DOC_PROP(float, FGMomentH, fgMomentH_)
    int16_t ConcreteIndex() const { return concreteIndex_; }
    // Ignored beyond the database's concrete list.
    void ConcreteIndex(int16_t index);
    int16_t SteelIndex() const { return steelIndex_; }
    // Ignored beyond the database's bar list.
    void SteelIndex(int16_t index);
    int16_t KisoWCheck() const { return kisoWCheck_; }
    void KisoWCheck(int16_t flag) {
        if (flag == 0 || flag == 1) kisoWCheck_ = flag;
    }
    int16_t KisoBousitu() const { return kisoBousitu_; }
    void KisoBousitu(int16_t flag) {
        if (flag == 0 || flag == 1) kisoBousitu_ = flag;
    }
    float KisoBousituWeight() const { return kisoBousituWeight_; }
    void KisoBousituWeight(float v) { kisoBousituWeight_ = v; }
    int16_t Kiso1FLoad() const { return kiso1FLoad_; }
    void Kiso1FLoad(int16_t v) { kiso1FLoad_ = v; }
    float Load1F() const { return load1F_; }
    void Load1F(float v) { load1F_ = v; }
    // First rows of the database's base-slab and ground-beam bar lists that
    // the bar searches try (0: from the first row).
    int16_t BaseCalcBarIndex() const { return baseCalcBarIndex_; }
    void BaseCalcBarIndex(int16_t v) { baseCalcBarIndex_ = v; }
    int16_t FGCalcBarIndex() const { return fgCalcBarIndex_; }
    void FGCalcBarIndex(int16_t v) { fgCalcBarIndex_ = v; }
    int16_t VtFGCalcType() const { return vtFGCalcType_; }
    void VtFGCalcType(int16_t v) { vtFGCalcType_ = v; }

    // Individual checks, one record text each; an emptied record keeps its
    // slot.
    const std::vector<std::string>& AddDataRecords() const { return addData_; }
    // Individual checks of the uplift (kind 3) and of the strip width
    // (kind 4) over an interval; clearing empties their records.
    int16_t OptionVtCount() const { return AddDataKindCount(3); }
    int16_t OptionNunoCount() const { return AddDataKindCount(4); }
    void OptionVtNunoClear();
    // Appends a record (also an empty one).
    void AddDataAppend(const std::string& record) {
        addData_.push_back(record);
        DocumentChanged(owner_);
    }

    // The KISOA and KISO3 values; KISOA reads as far as older files go,
    // KISO3 throws std::invalid_argument for a short or unreadable line.
    void KisoReadA(const std::string& value);
    void KisoRead3(const std::string& value);
    // Appends KISOA, KISO2, KISO3 and KISOTM.
    void KisoSave(std::string& out) const;

    // Foundation load additions per column slot (N): the loads the load
    // tracing hands down at the sill level. A load of 0 changes nothing.
    void ColmWPAdd(int32_t column, int32_t load);
    int32_t ColmWP(int32_t column) const;
    int16_t ColmWPAddFlag() const { return colmWPAddFlag_; }
    // Rebuilds the additions from the line loads, point loads and auxiliary
    // walls of level 1 (the load tracing's context must be set), copies the
    // storey-1 force totals into storey row 0 and keeps the total weight.
    void ColmWPCalc();
    // 1 once the additions have been built.
    int16_t ColmWPReady() const { return colmWPReady_; }
    // G + P1 of the storey-0 totals, kN.
    float TotalW() const { return totalW_; }

private:
    ProjectData* owner_;
    int16_t kisoSyubetu_ = 0;
    int16_t kisoFJiban_ = 0;
    float kisoFFactor_ = 0;
    float baseWidth_ = 0;  // mm
    int16_t snowCheck_ = 0;
    int16_t kisoTMcheck_ = 1;
    // Values with formula texts (texts kept with the line-break placeholder).
    float fgMomentH_ = 0, totalW_ = 0, nunoWeight_ = 0, flength_ = 0;
    std::string nunoWeightStr_, flengthStr_;
    float mtValue_ = 0;
    std::string mtValueStr_;
    std::array<float, 3> tentouMoment_{};         // by kind 1 strip, 2 mat
    std::array<std::string, 3> tentouMomentStr_;  // CR LF form
    float tentouSpan_ = 0, tentouWidth_ = 0;
    float vtAxis_ = 0;
    int16_t vtColmNo_ = 0;
    float vtSpan_ = 0, fgSpan_ = 0, hensinE_ = 0, fgPit_ = 0, nejireWidth_ = 0;
    float fbetaA_ = 0;
    std::string fbetaAStr_;
    float dt1_ = 0, dt2_ = 0;
    float betaMH_ = 0, betaD_ = 0, betaTB_ = 0, betaTH_ = 0, betaFH_ = 0;  // cm
    float betaWeight_ = 0;
    std::string betaWeightStr_;
    int16_t getNSLflag_ = 1;
    int16_t vtFGCalcType_ = 0;
    float load1F_ = 0;
    int16_t kiso1FLoad_ = 0;
    std::array<int16_t, 4> calcChangeFlag_{};
    int16_t concreteIndex_ = 0, steelIndex_ = 0;
    int16_t kisoWCheck_ = 0, kisoBousitu_ = 0;
    float kisoBousituWeight_ = 0;
    int16_t baseCalcBarIndex_ = 0, fgCalcBarIndex_ = 0;
    float nunoB_ = 0, nunoBD_ = 0, nunoTB_ = 0, nunoNH_ = 0, nunoTH_ = 0;
    std::vector<std::string> addData_;
    int16_t AddDataKindCount(int kind) const;
    std::vector<int32_t> colmWP_;  // index = column number
    int16_t colmWPAddFlag_ = 0;
    int16_t colmWPReady_ = 0;
};

}  // namespace zel
