#include "horizontal/vqhorizon.h"

#include <filesystem>
#include <system_error>

namespace zel {

void VQHorizon::Save(std::string& out) const {
    if (siyou_.empty()) return;
    out += "HORIZONCOUNT = " + std::to_string(siyou_.size()) + "\r\n";
    AppendKeyRows(out, "HORIZONLIST", siyou_, " = ");
}

void VQHorizon::SiyouListFileName(const std::string& name) {
    if (name.empty()) {
        siyouFile_.clear();
        return;
    }
    std::error_code ec;
    if (std::filesystem::is_regular_file(name, ec)) siyouFile_ = name;
}

}  // namespace zel
