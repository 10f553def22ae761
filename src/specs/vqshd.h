// Column-joint hardware. Owned by the project document; its setters
// of project data mark the document changed. The calculation itself comes
// with its own work.
#pragma once

#include <cstdint>

#include "project/doc_property.h"

namespace zel {

class VQShd {
public:
    explicit VQShd(ProjectData* owner = nullptr) : owner_(owner) {}

    // Joint-hardware records (SHD) and older per-line hardware entries.
    const std::vector<std::string>& ShdData() const { return shd_; }
    void ShdDataRead(const std::string& record) {
        shd_.push_back(record);
        DocumentChanged(owner_);
    }
    const std::vector<std::string>& Kanamono() const { return kanamono_; }
    void KanamonoAdd(const std::string& entry) {
        kanamono_.push_back(entry);
        DocumentChanged(owner_);
    }
    ZEL_DOC_PROP(std::string, KanamonoComment, kanamonoComment_)
    void Save(std::string& out) const;
    void KanamonoCommentSave(std::string& out) const;

private:
    ProjectData* owner_;
    std::vector<std::string> shd_, kanamono_;
    std::string kanamonoComment_;
};

}  // namespace zel
