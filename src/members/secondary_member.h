// The data that joist, rafter and purlin design share: span, pitch,
// material, section, the check cases and the deflection limits. Owned by the
// project document; setters of project data mark the document changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/doc_property.h"

namespace zel {

class SecondaryMemberData {
public:
    explicit SecondaryMemberData(ProjectData* owner = nullptr) : owner_(owner) {}

    ZEL_DOC_PROP(float, Span, span_)
    ZEL_DOC_PROP(float, Pit, pit_)
    ZEL_DOC_PROP(std::string, Material, material_)
    ZEL_DOC_PROP(float, BDb, bdb_)
    ZEL_DOC_PROP(float, BDd, bdd_)
    // Check cases, one record text each.
    const std::vector<std::string>& AddDataList() const { return cases_; }
    void AddData(const std::string& record, int16_t row) {
        if (row > 0 && row <= static_cast<int16_t>(cases_.size()))
            cases_[static_cast<size_t>(row - 1)] = record;
        else
            cases_.push_back(record);
        DocumentChanged(owner_);
    }
    const std::string& GetDeltaValue() const { return delta_; }
    void LetDeltaValue(const std::string& v) {
        delta_ = v;
        DocumentChanged(owner_);
    }

protected:
    ProjectData* owner_;

private:
    float span_ = 0, pit_ = 0, bdb_ = 0, bdd_ = 0;
    std::string material_, delta_;
    std::vector<std::string> cases_;
};

}  // namespace zel
