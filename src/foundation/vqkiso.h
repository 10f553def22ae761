// Foundation design: strip footings, mat slabs, ground beams, sill and
// anchor bolts. Owned by the project document; its setters of project data
// mark the document changed. The calculation comes with its own work.
#pragma once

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

    // Stored foundation lines, kept as written.
    ZEL_DOC_PROP(std::string, KisoA, kisoA_)
    void KisoReadA(const std::string& v) { KisoA(v); }
    ZEL_DOC_PROP(std::string, Kiso3, kiso3_)
    void KisoRead3(const std::string& v) { Kiso3(v); }
    ZEL_DOC_PROP(int16_t, KisoTMcheck, kisoTMcheck_)
    const std::vector<std::string>& AddDataRecords() const { return addData_; }
    void AddDataAppend(const std::string& record) {
        addData_.push_back(record);
        DocumentChanged(owner_);
    }
    // Appends KISOA, KISO2, KISO3 and KISOTM.
    void KisoSave(std::string& out) const;

    // Foundation load additions per column slot (N): the loads the load
    // tracing hands down at the sill level. A load of 0 changes nothing.
    void ColmWPAdd(int32_t column, int32_t load);
    int32_t ColmWP(int32_t column) const;
    int16_t ColmWPAddFlag() const { return colmWPAddFlag_; }

private:
    ProjectData* owner_;
    int16_t kisoSyubetu_ = 0;
    int16_t kisoFJiban_ = 0;
    float kisoFFactor_ = 0;
    float baseWidth_ = 0;
    int16_t snowCheck_ = 0;
    std::string kisoA_, kiso3_;
    int16_t kisoTMcheck_ = 0;
    std::vector<std::string> addData_;
    std::vector<int32_t> colmWP_;  // index = column number
    int16_t colmWPAddFlag_ = 0;
};

}  // namespace zel
