/*
 * Supplies the unit suffixes for printed values and rewrites older unit spellings in a text to the
 * ones used there.
 */
#include "common/unit_texts.h"

#include <string_view>
#include <utility>

namespace zel {

namespace {

// The order must follow UnitTextIndex, whose values index this array.
std::array<std::string, 14> UnitTextsDefault() {
    return {" N",   " N/cm", " N/cm^2", " N/m",  " N/㎡",  " N/m㎡", " N･cm",
            " N･m", " kN",   " kN/cm", " kN/m", " kN/㎡", " kN･m",  " kN･cm"};
}

}  // namespace

std::array<std::string, 14> UnitText = UnitTextsDefault();

void UnitTextsSet() { UnitText = UnitTextsDefault(); }

std::string ReportUnitNotation(std::string text) {
    static const std::pair<std::string_view, std::string_view> kOlder[] = {
        {"kN/m^2", "kN/㎡"}, {"N・m", "N･m"}, {"N・cm", "N･cm"}};
    // Each search resumes after the inserted text, so a replacement is not scanned again.
    for (const auto& [from, to] : kOlder)
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

}  // namespace zel
