#include "horizontal/vqhorizon.h"

namespace zel {

void VQHorizon::Save(std::string& out) const {
    if (siyou_.empty()) return;
    out += "HORIZONCOUNT = " + std::to_string(siyou_.size()) + "\r\n";
    AppendKeyRows(out, "HORIZONLIST", siyou_, " = ");
}

}  // namespace zel
