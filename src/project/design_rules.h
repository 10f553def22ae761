// The rules of the values the calculation takes from a project, in one
// table: the general items, the zone, the finish and load rows, the joist,
// rafter and purlin cases, the foundation, the roof planes and the members'
// sections. The general-items dialog checks a typed value against them, and
// the data check before a calculation or a print checks the values the
// project holds (a file may hold what no dialog would take). A rule added
// here is enforced at both doors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

enum class DesignItem : int16_t {
    kStandardCo,         // 標準せん断力係数 Co
    kSoftGroundFactor,   // 軟弱地盤の割増係数
    kWindWallQuantity,   // 風圧力に対する所要壁量
    kWindSpeed,          // 基準風速 Vo (a list)
    kRoughness,          // 地表面粗度区分 (a list)
    kSnowDepth,          // 積雪量
    kSnowLoad,           // 積雪量 × 単位重量, with the snow in the seismic weight
    kSnowUnitWeight,     // 積雪の単位重量
    kSnowLongShare,      // 積雪の長期荷重割合
    kSnowShortShare,     // 積雪の短期荷重割合
    kSnowRoofFactor,     // 積雪の屋根形状係数
    kModule,             // ﾓｼﾞｭｰﾙ
    kSillHeight,         // 土台天端高さ
    kStoreyHeight,       // 階高 of a storey that exists
    kRoofPitch,          // 屋根勾配
    kEccentricFooting,   // 偏芯基礎の偏心量 (with 偏芯基礎あり)
    kSlabWeight,         // 防湿ｺﾝｸﾘｰﾄなどの重量 (with its box)
    kEccentricityLimit,  // 偏芯率判定基準
    kBeta1,              // その他柱 β
    kBeta2,              // 出隅柱 β
    kBeta3,              // 独立耐力壁β
    kColumnLength,       // 柱の長さ (階高 - 梁せい), worked out from the values
    kRoofKind,           // 屋根種別 (1 軽い屋根, 2 重い屋根; 0 never chosen)
    kSpecialZoneFactor,  // 地域係数 Z of the special zone, its own dialog's
    kFoundationFactor,   // 長期地反力検討に対する安全率
    kCaseSpan,           // スパン of a joist, rafter or purlin case (0: not checked, told)
    kCasePitch,          // 間隔 (or 負担巾) of a case
    kCaseLoad,           // 荷重 of a case
    kCaseWind,           // 風圧力 of a rafter or purlin case
    kCaseSnow,           // 積雪の単位重量 or 積雪量 of a case
    kCaseSlope,          // 勾配 of a rafter case
    kWindFactor,         // 風力係数 of a case
    kSectionSize,        // 巾 or せい of a member's section, mm (0: not set, told)
    kUseFactor,          // 建物用途係数 I of the special zone, its own dialog's
};

// The sizes of the strip footing, in the order of the general items' boxes.
enum class FoundationSize : int16_t { kWidth, kBaseDepth, kWallWidth, kCover, kWallHeight };

// The boxes of the general items that move a bound.
struct DesignSwitches {
    bool heavySnow = false;     // 多雪地域
    bool snowInWeight = false;  // 積雪荷重を地震重量に考慮する
    bool softGround = false;    // 軟弱地盤
};

struct DesignRule {
    std::string name;  // the item as a finding names it
    std::optional<double> lower;
    bool lowerOpen = false;  // the lower bound itself refused
    std::optional<double> upper;
    std::optional<double> forbidden;
    std::vector<double> list;  // the values a list offers; empty: typed
    int decimals = 0;          // of the bounds in the range text
    bool whole = false;        // a row or count: whole numbers only

    bool Accepts(double value) const;
    // "0.2～1.0", "50 以上", "0 を超える値", "30,32,…"
    std::string RangeText() const;
    // "標準せん断力係数 Co が範囲外です (0 : 0.2～1.0)"; a storey above 0
    // goes in front ("1階 階高が範囲外です (0 : 1.0～5.0)").
    std::string Finding(double value, int16_t storey = 0) const;
    // The same for a value shown as the file holds it (a text, not a number).
    std::string Finding(const std::string& shown, int16_t storey = 0) const;
    // A typed text as the dialog checks it: 0 when taken, -1 after the
    // message of the refusal.
    int InputCheck(const std::string& text) const;
};

DesignRule DesignRuleOf(DesignItem item, const DesignSwitches& s = {});

// A row of a list of `count` rows (or a count of at most `count`), from
// `first`: "地震地域が範囲外です (9 : 1～5 の整数)".
DesignRule RowRule(const std::string& name, int first, int count);

// The zone factor Z of zone `zone` of the program's zone list: the listed
// zone's own value; the special zone's, above 0.
DesignRule ZoneFactorRule(int16_t zone);

DesignRule FoundationSizeRule(FoundationSize size);

// A weight of a row of finish or load list `kind` (1 屋根 .. 10 集中荷重):
// 0 to 30000, and 0 only in the roof, floor and outer-wall lists.
DesignRule FinishWeightRule(int16_t kind);

// A stored single-precision value as the dialog would read its text.
double DesignValueOf(float stored);

// The most the special zone's use factor I may be: not an engineering
// limit, but where the seismic forces it makes stop being numbers a house
// can be checked and printed with (see DesignRuleOf).
inline constexpr double kUseFactorMost = 10.0;
// The special zone's further factor is multiplied into the seismic forces
// as I is: the same most.
inline constexpr double kOtherFactorMost = kUseFactorMost;

}  // namespace zel
