#include "common/unit_texts.h"

namespace zel {

namespace {

std::array<std::string, 14> UnitTextsDefault() {
    return {" N",   " N/cm", " N/cm^2", " N/m",  " N/㎡",  " N/m㎡", " N･cm",
            " N･m", " kN",   " kN/cm", " kN/m", " kN/m^2", " kN･m",  " kN･cm"};
}

}  // namespace

std::array<std::string, 14> UnitText = UnitTextsDefault();

void UnitTextsSet() { UnitText = UnitTextsDefault(); }

}  // namespace zel
