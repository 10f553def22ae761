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
    // limits: the deflection limits as the material database holds them, a 0
    // replaced by the default at the same place.
    SecondaryMemberData(ProjectData* owner, std::vector<int16_t> limits,
                        const std::vector<int16_t>& defaults);

    ZEL_DOC_PROP(float, Span, span_)
    ZEL_DOC_PROP(float, Pit, pit_)
    ZEL_DOC_PROP(std::string, Material, material_)
    ZEL_DOC_PROP(float, BDb, bdb_)
    ZEL_DOC_PROP(float, BDd, bdd_)
    // Check cases, one record text each.
    const std::vector<std::string>& AddDataList() const { return cases_; }
    int16_t AddCount() const { return static_cast<int16_t>(cases_.size()); }
    void AddDataClear() {
        cases_.clear();
        DocumentChanged(owner_);
    }
    // Row 0 appends, a row in the list replaces; a text equal to a listed
    // case is refused. The row used, 0 when refused.
    int16_t AddData(const std::string& record, int16_t row);
    // The deflection limits as whole numbers joined by ","; the setter takes
    // them in the same order, a missing or unreadable field keeping its limit.
    std::string GetDeltaValue() const;
    void LetDeltaValue(const std::string& text);
    int16_t Delta(size_t index) const { return index < delta_.size() ? delta_[index] : int16_t{0}; }

protected:
    ProjectData* owner_;

private:
    float span_ = 0, pit_ = 0, bdb_ = 0, bdd_ = 0;
    std::string material_;
    std::vector<std::string> cases_;
    std::vector<int16_t> delta_;
};

}  // namespace zel
