#include "project/design_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/datatag.h"
#include "common/field_values.h"
#include "common/numrules.h"
#include "materials/vqezone.h"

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
    if (whole && v != std::floor(v)) return false;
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
    if (whole) t += " の整数";
    return t;
}

std::string DesignRule::Finding(double value, int16_t storey) const {
    return Finding(ShortestTextD(value), storey);
}

std::string DesignRule::Finding(const std::string& shown, int16_t storey) const {
    std::string t = storey > 0 ? std::to_string(storey) + "階 " : "";
    t += name + (SymbolEnd(name) ? " " : "") + "が範囲外です (" + shown + " : " + RangeText() + ")";
    return t;
}

int DesignRule::InputCheck(const std::string& text) const {
    if (!list.empty()) return Accepts(Val(text)) ? 0 : -1;
    // A bound that is refused itself is told as a value not allowed.
    const std::optional<double> refused = lowerOpen ? lower : forbidden;
    return InputNumCheck(text, lower, upper, refused);
}

double DesignValueOf(float stored) { return StoredValue(stored); }

DesignRule DesignRuleOf(DesignItem item, const DesignSwitches& s) {
    switch (item) {
        case DesignItem::kStandardCo:
            return Range("標準せん断力係数 Co", 0.2, 1.0, 1);
        case DesignItem::kSoftGroundFactor:
            return Range("軟弱地盤の割増係数", s.softGround ? 1.5 : 1.0, 10.0, 1);
        case DesignItem::kWindWallQuantity:
            // Beyond 1000 cm/m no house has walls enough; the page's column
            // ends there too.
            return Range("風圧力に対する所要壁量", 50.0, 1000.0, 0);
        case DesignItem::kWindSpeed:
            return Listed("基準風速 Vo", 30, 46, 2);
        case DesignItem::kRoughness:
            return Listed("地表面粗度区分", 1, 4, 1);
        case DesignItem::kSnowDepth:
            // A negative depth would lighten the building.
            // No snow lies 10 m deep.
            return Range("積雪量", 0.0, 1000.0, 0);
        case DesignItem::kSnowLoad:
            return Above("積雪荷重 (積雪量 × 単位重量)", 0.0, 0);
        case DesignItem::kSnowUnitWeight:
            return Range("積雪の単位重量", s.heavySnow ? 30.0 : 20.0, 100.0, 0);
        case DesignItem::kSnowLongShare:
            return Range("積雪の長期荷重割合", s.heavySnow ? 70.0 : 0.0, 100.0, 0);
        case DesignItem::kSnowShortShare:
            return Range("積雪の短期荷重割合", s.heavySnow || s.snowInWeight ? 35.0 : 0.0, 100.0,
                         0);
        case DesignItem::kSnowRoofFactor:
            // 0 means worked out from the pitch; a negative factor, a negative load.
            return Range("積雪の屋根形状係数", 0.0, 10.0, 0);
        case DesignItem::kModule:
            return Range("ﾓｼﾞｭｰﾙ", 0.8, 1.2, 1, 0.0);
        case DesignItem::kSillHeight: {
            // The eaves are worked out from every height; 0 is no height.
            DesignRule r = Above("土台天端高さ", 0.0, 0);
            r.upper = 5.0;
            return r;
        }
        case DesignItem::kStoreyHeight:
            return Range("階高", 1.0, 5.0, 1, 0.0);
        case DesignItem::kRoofPitch:
            // Rise per 10, as the rafter cases take it.
            return Range("屋根勾配", 0.0, 100.0, 0);
        case DesignItem::kEccentricFooting: {
            DesignRule r = Above("偏芯基礎の偏心量", 0.0, 0);
            r.upper = 5000.0;
            return r;
        }
        case DesignItem::kSlabWeight:
            return Range("防湿ｺﾝｸﾘｰﾄなどの重量", 0.0, 30000.0, 0);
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
            return Range("独立耐力壁 β", 0.8, 10.0, 1);
        case DesignItem::kColumnLength:
            return Above("柱の長さ (階高 - 梁せい)", 0.0, 0);
        case DesignItem::kRoofKind:
            // 0: never chosen, which the general items show as light.
            return Listed("屋根種別", 0, 2, 1);
        case DesignItem::kSpecialZoneFactor: {
            DesignRule r = Above("地域係数 Z", 0.0, 0);
            r.upper = 10.0;
            return r;
        }
        case DesignItem::kFoundationFactor:
            return Range("長期地反力検討に対する安全率", 1.0, 10.0, 1);
        case DesignItem::kCaseSpan:
            return Range("スパン", 0.0, 30.0, 0);
        case DesignItem::kCasePitch: {
            DesignRule r = Above("間隔", 0.0, 0);
            r.upper = 10000.0;
            return r;
        }
        case DesignItem::kCaseLoad: {
            DesignRule r = Above("荷重", 0.0, 0);
            r.upper = 30000.0;
            return r;
        }
        case DesignItem::kCaseWind:
            return Range("風圧力", 0.0, 30000.0, 0);
        case DesignItem::kCaseSnow:
            return Range("積雪", 0.0, 10000.0, 0);
        case DesignItem::kCaseSlope:
            return Range("勾配", 0.0, 100.0, 0);
        case DesignItem::kWindFactor:
            return Range("風力係数", -10.0, 10.0, 0);
        case DesignItem::kSectionSize:
            // No timber section is wider or deeper than 3 m; beyond, the
            // whole-number conversions of the checks overflow.
            return Range("断面寸法", 0.0, 3000.0, 0);
        case DesignItem::kUseFactor: {
            // Its dialog takes any number above 0. Bounded as the special
            // zone's factor Z and the soft-ground factor are: beyond, the
            // storey shears of a house of ordinary weight no longer fit the
            // whole newtons the seismic table prints (a 1e30 printed Qi as
            // 2147483647).
            DesignRule r = Above("建物用途係数 I", 0.0, 0);
            r.upper = kUseFactorMost;
            return r;
        }
    }
    return {};
}

DesignRule RowRule(const std::string& name, int first, int count) {
    DesignRule r;
    r.name = name;
    r.lower = first;
    r.upper = std::max(first, count);
    r.whole = true;
    return r;
}

DesignRule ZoneFactorRule(int16_t zone) {
    const VQEZone zones;
    // The last zone of the list is the special one, whose factor its own
    // dialog sets.
    if (zone < 1 || zone >= zones.EZoneCount()) return DesignRuleOf(DesignItem::kSpecialZoneFactor);
    DesignRule r;
    r.name = "地域係数 Z (" + zones.EZoneName(zone) + ")";
    r.list = {DesignValueOf(zones.EZoneValue(zone))};
    return r;
}

DesignRule FoundationSizeRule(FoundationSize size) {
    // The general items' boxes; no footing is 5 m wide or high.
    switch (size) {
        case FoundationSize::kWidth: {
            DesignRule r = Above("ﾍﾞｰｽ幅 B", 0.0, 0);
            r.upper = 5000.0;
            return r;
        }
        case FoundationSize::kBaseDepth:
            return Range("ﾍﾞｰｽ厚 BD", 0.0, 5000.0, 0);
        case FoundationSize::kWallWidth:
            return Range("立上り巾 TB", 100.0, 5000.0, 0);
        case FoundationSize::kCover:
            return Range("土かぶり NH", 0.0, 5000.0, 0);
        case FoundationSize::kWallHeight:
            return Range("立上り高 TH", 0.0, 5000.0, 0);
    }
    return {};
}

DesignRule FinishWeightRule(int16_t kind) {
    const bool zero = kind == 1 || kind == 2 || kind == 4;
    return Range("重量", 0.0, 30000.0, 0, zero ? std::nullopt : std::optional<double>(0.0));
}

}  // namespace zel
