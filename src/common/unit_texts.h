// The unit suffixes of printed values, shared by every report text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel {

// Indexes into UnitText.
enum UnitTextIndex : int16_t {
    kUnitN = 0,      // " N"
    kUnitNcm,        // " N/cm"
    kUnitNcm2,       // " N/cm^2"
    kUnitNm,         // " N/m"
    kUnitNm2,        // " N/㎡"
    kUnitNmm2,       // " N/m㎡"
    kUnitNcmMoment,  // " N･cm"
    kUnitNmMoment,   // " N･m"
    kUnitKN,         // " kN"
    kUnitKNcm,       // " kN/cm"
    kUnitKNm,        // " kN/m"
    kUnitKNm2,       // " kN/㎡"
    kUnitKNmMoment,  // " kN･m"
    kUnitKNcmMoment  // " kN･cm"
};

// A text stored by an older file (a foundation formula kept by the user) in
// the notation the report prints: "kN/m^2" as "kN/㎡", "N・m" as "N･m".
std::string ReportUnitNotation(std::string text);

// Filled before anything reads them and again by UnitTextsSet at start-up.
extern std::array<std::string, 14> UnitText;
void UnitTextsSet();

}  // namespace zel
