/*
 * Fills a fixed five-row table at construction and serves it by 1-based number, checking the range
 * before reading zones_[i - 1].
 */
#include "materials/vqezone.h"

namespace zel {

VQEZone::VQEZone()
    : zones_{{"一般地域", 1.0f},
             {"0.9地域", 0.9f},
             {"0.8地域", 0.8f},
             {"0.7地域", 0.7f},
             {"特殊地域", 1.0f}} {}

std::string VQEZone::EZoneName(int16_t i) const {
    return i >= 1 && i <= EZoneCount() ? zones_[i - 1].name : "";
}

float VQEZone::EZoneValue(int16_t i) const {
    return i >= 1 && i <= EZoneCount() ? zones_[i - 1].value : 0.0f;
}

}  // namespace zel
