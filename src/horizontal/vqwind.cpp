#include "horizontal/vqwind.h"

#include <algorithm>

namespace zel {

void VQWind::AddWindData(const std::string& record) {
    // Lines of the older nine-field form get the two last fields; a line of
    // any other length is kept as it is, so that saving it again does not
    // lengthen it once more.
    if (record.empty())
        windData_.clear();
    else if (std::count(record.begin(), record.end(), ',') == 8)
        windData_.push_back(record + ",1,0");
    else
        windData_.push_back(record);
    DocumentChanged(owner_);
}

void VQWind::SaveZoneData(std::string& out) const {
    AppendKeyRows(out, "WIND_ZONEDATA", windData_);
}

}  // namespace zel
