// Horizontal diaphragm check. Owned by the project document; its setters
// of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <cstdint>

#include "project/doc_property.h"

namespace zel {

class VQHorizon {
public:
    explicit VQHorizon(ProjectData* owner = nullptr) : owner_(owner) {}

    // Diaphragm type list.
    const std::vector<std::string>& SiyouList() const { return siyou_; }
    void CountClear() { siyou_.clear(); }
    void SiyouListSet(int16_t, const std::string& row) {
        siyou_.push_back(row);
        DocumentChanged(owner_);
    }
    // Appends HORIZONCOUNT and HORIZONLIST.
    void Save(std::string& out) const;

private:
    ProjectData* owner_;
    std::vector<std::string> siyou_;
};

}  // namespace zel
