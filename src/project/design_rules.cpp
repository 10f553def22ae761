#include "project/design_rules.h"

#include <cmath>
#include <cstdlib>

#include "common/datatag.h"
#include "common/numrules.h"

namespace zel {

namespace {

std::string Bound(double v, int decimals) {
    return decimals > 0 ? FormatNumber(v, "0." + std::string(static_cast<size_t>(decimals), '0'))
                        : ShortestTextD(v);
}

DesignRule Range(const char* name, std::optional<double> lower, std::optional<double> upper,
                 int decimals, std::optional<double> forbidden = std::nullopt) {
    DesignRule r;
    r.name = name;
    r.lower = lower;
    r.upper = upper;
    r.forbidden = forbidden;
    r.decimals = decimals;
    return r;
}

DesignRule Above(const char* name, double lower, int decimals) {
    DesignRule r = Range(name, lower, std::nullopt, decimals);
    r.lowerOpen = true;
    return r;
}

DesignRule Listed(const char* name, double first, double last, double step) {
    DesignRule r;
    r.name = name;
    for (double v = first; v <= last; v += step) r.list.push_back(v);
    return r;
}

// Whether a name ends in a Latin or Greek letter or a sign ("Co", "β"),
// which a blank parts from the Japanese text after it.
bool SymbolEnd(const std::string& s) {
    size_t at = s.size();
    while (at > 0 && (static_cast<unsigned char>(s[at - 1]) & 0xC0) == 0x80) --at;
    return at > 0 && s.size() - (at - 1) <= 2;
}

}  // namespace

bool DesignRule::Accepts(double v) const {
    if (!std::isfinite(v)) return false;
    if (!list.empty()) {
        for (double x : list)
            if (v == x) return true;
        return false;
    }
    if (lower && (v < *lower || (lowerOpen && v == *lower))) return false;
    if (upper && v > *upper) return false;
    return !(forbidden && v == *forbidden);
}

std::string DesignRule::RangeText() const {
    if (!list.empty()) {
        std::string t;
        for (size_t i = 0; i < list.size(); ++i) t += (i ? "," : "") + ShortestTextD(list[i]);
        return t;
    }
    std::string t;
    // A forbidden lower bound reads as an open one.
    const bool open = lowerOpen || (forbidden && lower && *forbidden == *lower);
    if (lower && upper)
        t = open ? Bound(*lower, decimals) + " を超え " + Bound(*upper, decimals) + " 以下"
                 : Bound(*lower, decimals) + "～" + Bound(*upper, decimals);
    else if (lower)
        t = Bound(*lower, decimals) + (open ? " を超える値" : " 以上");
    else if (upper)
        t = Bound(*upper, decimals) + " 以下";
    const bool inside =
        forbidden && (!lower || *forbidden > *lower) && (!upper || *forbidden <= *upper);
    if (inside) t += " (" + ShortestTextD(*forbidden) + " を除く)";
    return t;
}

std::string DesignRule::Finding(double value, int16_t storey) const {
    std::string t = storey > 0 ? std::to_string(storey) + "階 " : "";
    t += name + (SymbolEnd(name) ? " " : "") + "が範囲外です (" + ShortestTextD(value) + " : " +
         RangeText() + ")";
    return t;
}

int DesignRule::InputCheck(const std::string& text) const {
    if (!list.empty()) return Accepts(Val(text)) ? 0 : -1;
    // A bound that is refused itself is told as a value not allowed.
    const std::optional<double> refused = lowerOpen ? lower : forbidden;
    return InputNumCheck(text, lower, upper, refused);
}

double DesignValueOf(float stored) {
    const std::string t = ShortestText(stored);
    return std::strtod(t.c_str(), nullptr);
}

DesignRule DesignRuleOf(DesignItem item, const DesignSwitches& s) {
    switch (item) {
        case DesignItem::kStandardCo:
            return Range("標準せん断力係数 Co", 0.2, 1.0, 1);
        case DesignItem::kSoftGroundFactor:
            return Range("軟弱地盤の割増係数", s.softGround ? 1.5 : 1.0, std::nullopt, 1);
        case DesignItem::kWindWallQuantity:
            return Range("風圧力に対する所要壁量", 50.0, std::nullopt, 0);
        case DesignItem::kWindSpeed:
            return Listed("基準風速 Vo", 30, 46, 2);
        case DesignItem::kRoughness:
            return Listed("地表面粗度区分", 1, 4, 1);
        case DesignItem::kSnowDepth:
            // A negative depth would lighten the building.
            return Range("積雪量", 0.0, std::nullopt, 0);
        case DesignItem::kSnowLoad:
            return Above("積雪荷重 (積雪量 × 単位重量)", 0.0, 0);
        case DesignItem::kSnowUnitWeight:
            return Range("積雪の単位重量", s.heavySnow ? 30.0 : 20.0, std::nullopt, 0);
        case DesignItem::kSnowLongShare:
            return Range("積雪の長期荷重割合", s.heavySnow ? 70.0 : 0.0, 100.0, 0);
        case DesignItem::kSnowShortShare:
            return Range("積雪の短期荷重割合", s.heavySnow || s.snowInWeight ? 35.0 : 0.0, 100.0,
                         0);
        case DesignItem::kSnowRoofFactor:
            // 0 means worked out from the pitch; a negative factor, a negative load.
            return Range("積雪の屋根形状係数", 0.0, std::nullopt, 0);
        case DesignItem::kModule:
            return Range("ﾓｼﾞｭｰﾙ", 0.8, 1.2, 1, 0.0);
        case DesignItem::kSillHeight:
            return Range("土台天端高さ", 0.0, std::nullopt, 0);
        case DesignItem::kStoreyHeight:
            return Range("階高", 1.0, 5.0, 1, 0.0);
        case DesignItem::kRoofPitch:
            return Range("屋根勾配", 0.0, std::nullopt, 0);
        case DesignItem::kEccentricFooting:
            return Above("偏芯基礎の偏心量", 0.0, 0);
        case DesignItem::kSlabWeight:
            return Range("防湿ｺﾝｸﾘｰﾄなどの重量", 0.0, std::nullopt, 0);
        case DesignItem::kEccentricityLimit: {
            DesignRule r = Above("偏芯率判定基準", 0.0, 0);
            r.upper = 0.3;
            return r;
        }
        case DesignItem::kBeta1:
            return Range("その他柱 β", 0.5, 1.0, 1);
        case DesignItem::kBeta2:
            return Range("出隅柱 β", 0.8, 1.0, 1);
        case DesignItem::kBeta3:
            return Range("独立耐力壁 β", 0.8, std::nullopt, 1);
        case DesignItem::kColumnLength:
            return Above("柱の長さ (階高 - 梁せい)", 0.0, 0);
    }
    return {};
}

DesignRule FinishWeightRule(int16_t kind) {
    const bool zero = kind == 1 || kind == 2 || kind == 4;
    return Range("重量", 0.0, 30000.0, 0, zero ? std::nullopt : std::optional<double>(0.0));
}

}  // namespace zel
