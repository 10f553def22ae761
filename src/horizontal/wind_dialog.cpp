/*
 * Holds the rules behind a wind data dialog, apart from its controls: the wind speed offered, the
 * conversion between storey areas and running totals, the windward and leeward switches, and
 * checks on typed text. WindSwitchTableMake collects the switches that WindSwitchMismatchText
 * compares. The functions return values or message text, and only WindVoOffered changes project
 * data.
 */
#include "horizontal/wind_dialog.h"

#include <cmath>

#include "common/numrules.h"
#include "horizontal/wind_force.h"
#include "materials/database_editor.h"
#include "project/vqgene.h"

namespace zel {

namespace {
constexpr const char* kCrLf = "\r\n";
const char* Does(int16_t on) { return on != 0 ? "する" : "しない"; }
}  // namespace

// A stored speed from 30 to 46 is returned with its decimals cut off. Any other value is replaced
// by 34 in the project data too, so asking can change them.
int16_t WindVoOffered(VQGene& gene) {
    const float vo = gene.WZoneVoValue();
    if (vo >= 30 && vo <= 46) return static_cast<int16_t>(vo);
    // Index 2 is the one of 34: the index setter derives the value from it.
    gene.WZoneVoValue(34);
    gene.WZoneVoIndex(2);
    return 34;
}

// Sums from the top down: areas of 20, 15 and 10 for storeys 1 to 3 give totals of 45, 25 and 10.
// Storeys above the count stay 0.
std::array<float, 4> ReiTotals(const std::array<float, 4>& areas, int16_t storeys) {
    std::array<float, 4> totals{};
    float sum = 0;
    for (int16_t k = std::min<int16_t>(storeys, 3); k >= 1; --k) {
        sum += areas[static_cast<size_t>(k)];
        totals[static_cast<size_t>(k)] = sum;
    }
    return totals;
}

// The inverse of ReiTotals for storeys k down to 1: 45, 25 and 10 give back 20, 15 and 10. Areas
// above k are not touched, and a disabled storey above counts as 0. k may be at most 3.
void ReiAreasFromTotals(const std::array<float, 4>& totals, const std::array<bool, 4>& enabled,
                        int16_t storeys, int16_t k, std::array<float, 4>& areas) {
    for (int16_t i = k; i >= 1; --i) {
        const auto s = static_cast<size_t>(i);
        if (i >= storeys || i >= 3) {
            areas[s] = totals[s];
        } else {
            areas[s] = totals[s] - (enabled[s + 1] ? totals[s + 1] : 0.0f);
        }
    }
}

// Slot 0 is the whole building and slots 1 onwards are the zones; kinds 1 and 2 index directly,
// leaving entry 0 unused. Without zones the single slot stays 0 and the side table is not read.
WindSwitchTable WindSwitchTableMake(bool zoned, int16_t zoneCount) {
    WindSwitchTable t(zoned ? static_cast<size_t>(std::max<int16_t>(zoneCount, 0)) + 1 : 1,
                      std::array<int16_t, 3>{});
    if (!zoned) return t;
    for (size_t slot = 0; slot < t.size(); ++slot)
        for (int16_t kind : {1, 2})
            t[slot][static_cast<size_t>(kind)] =
                WindSideTable(kind, 2, static_cast<int16_t>(slot)) != 0 ? 1 : 0;
    return t;
}

std::string WindSwitchMismatchText(const WindSwitchTable& t, bool zoned) {
    if (t.empty()) return "";
    std::string text;
    if (t[0][1] != t[0][2])
        text += std::string("全体計算の令用と風圧力の風上風下区分が違う　令用=") + Does(t[0][1]) +
                "　風圧力=" + Does(t[0][2]) + kCrLf;
    if (!zoned) return text;
    // Zones are compared with slot 0 of the same kind, not with each other, giving one line per
    // deviating zone and kind.
    for (int16_t kind : {1, 2}) {
        const auto k = static_cast<size_t>(kind);
        for (size_t n = 1; n < t.size(); ++n)
            if (t[n][k] != t[0][k])
                text += std::string(kind == 1 ? "全体計算の令用とゾーンNo."
                                              : "全体計算の風圧力とゾーンNo.") +
                        std::to_string(n) + "の風上風下区分が違う　区分：" + Does(t[n][k]) + kCrLf;
    }
    return text;
}

std::string WindSideLabel(int16_t kind, int16_t switchOn, int16_t slot) {
    std::string text = switchOn != 0 ? "風上風下区分する　" : "風上風下区分しない　";
    // The side table takes 2 for X and 1 for Y.
    const int16_t x = WindSideTable(kind, 2, slot), y = WindSideTable(kind, 1, slot);
    if (x == 0 && y == 0) return text + "風上風下区分なし　";
    if (switchOn == 0) return text;
    if (x != 0) text += std::string("X方向：") + (x == 1 ? "東面　　" : "西面　　");
    if (y != 0) text += std::string("Y方向：") + (y == 1 ? "南面　　" : "北面　　");
    return text;
}

std::string WindBitmapCheck(const std::string& x, const std::string& y) {
    if (x.empty() && !y.empty()) return "X方向立面図ﾋﾞｯﾄﾏｯﾌﾟを設定ください。";
    if (!x.empty() && y.empty()) return "Y方向立面図ﾋﾞｯﾄﾏｯﾌﾟを設定ください。";
    return "";
}

// The fraction is dropped before the comparison, so 60.9 gives 61 and 75.5 gives 75; 61 is the
// least width.
int WindFormulaWidth(const std::string& typed) {
    const double v = std::floor(Val(typed));
    return v > 60 ? static_cast<int>(v) : 61;
}

std::string WindFormulaAlign(const std::string& text, const std::string& typedWidth) {
    return AlignNoteColumns(text, "=", WindFormulaWidth(typedWidth));
}

}  // namespace zel
