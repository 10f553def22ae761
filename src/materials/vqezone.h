// The seismic-zone list: zone names and zone coefficients Z, numbered from 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class VQEZone {
public:
    VQEZone();
    int16_t EZoneCount() const { return static_cast<int16_t>(zones_.size()); }
    // "" and 0 outside 1..EZoneCount.
    std::string EZoneName(int16_t i) const;
    float EZoneValue(int16_t i) const;

private:
    struct Zone {
        std::string name;
        float value;
    };
    std::vector<Zone> zones_;
};

}  // namespace zel
