#include "horizontal/vqhorizon.h"

#include <algorithm>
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

void VQHorizon::SetHorizonLine(int16_t slot, int16_t storey, int16_t direction, int16_t line,
                               const HorizonLineRec& rec) {
    if (slot < 0) {
        for (auto& c : lines_)
            for (auto& s : c)
                for (auto& d : s) d.clear();
        lineCount_ = 0;
        return;
    }
    if (slot > 4 || storey < 1 || storey > 3 || direction < 1 || direction > 2 || line < 1) return;
    auto& v = lines_[static_cast<size_t>(slot)][static_cast<size_t>(storey)]
                    [static_cast<size_t>(direction)];
    if (static_cast<int>(v.size()) < line) v.resize(static_cast<size_t>(line));
    v[static_cast<size_t>(line - 1)] = rec;
    lineCount_ = std::max(lineCount_, line);
}

const HorizonLineRec* VQHorizon::HorizonLine(int16_t slot, int16_t storey, int16_t direction,
                                             int16_t line) const {
    if (slot < 0 || slot > 4 || storey < 1 || storey > 3 || direction < 1 || direction > 2 ||
        line < 1)
        return nullptr;
    const auto& v = lines_[static_cast<size_t>(slot)][static_cast<size_t>(storey)]
                          [static_cast<size_t>(direction)];
    return line <= static_cast<int>(v.size()) ? &v[static_cast<size_t>(line - 1)] : nullptr;
}

}  // namespace zel
