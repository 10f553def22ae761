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
    int16_t Count() const { return static_cast<int16_t>(siyou_.size()); }
    void CountClear() { siyou_.clear(); }
    // The list's file; the empty text clears it, a missing file is ignored.
    const std::string& SiyouListFileName() const { return siyouFile_; }
    void SiyouListFileName(const std::string& name);
    void SiyouListSet(int16_t, const std::string& row) {
        siyou_.push_back(row);
        DocumentChanged(owner_);
    }
    // Appends HORIZONCOUNT and HORIZONLIST.
    void Save(std::string& out) const;

private:
    ProjectData* owner_;
    std::vector<std::string> siyou_;
    std::string siyouFile_;
};

}  // namespace zel
