// The one table of the general items' value rules: what each rule takes,
// the range it names and the refusal a typed value meets.
#include <gtest/gtest.h>

#include "project/design_rules.h"
#include "project_fixture.h"

namespace zel {
namespace {

using test::ProjectTest;

class DesignRulesTest : public ProjectTest {};

struct DesignRuleCase {
    DesignItem item;
    DesignSwitches switches;
    double value;
    bool taken;
    const char* finding;  // for a value refused
};

// The bounds the dialog's fields give (the general items' site, scale,
// foundation and assumption tabs), at and beyond each bound.
// clang-format off
const DesignRuleCase kDesignRuleCases[] = {
    {DesignItem::kStandardCo, {}, 0.2, true, ""},
    {DesignItem::kStandardCo, {}, 1.0, true, ""},
    {DesignItem::kStandardCo, {}, 1.1, false, "標準せん断力係数 Co が範囲外です (1.1 : 0.2～1.0)"},
    {DesignItem::kStandardCo, {}, 0, false, "標準せん断力係数 Co が範囲外です (0 : 0.2～1.0)"},
    {DesignItem::kSoftGroundFactor, {false, false, true}, 1.2, false,
     "軟弱地盤の割増係数が範囲外です (1.2 : 1.5～10.0)"},
    {DesignItem::kSoftGroundFactor, {}, 1.2, true, ""},
    {DesignItem::kWindWallQuantity, {}, 49, false,
     "風圧力に対する所要壁量が範囲外です (49 : 50～1000)"},
    {DesignItem::kWindSpeed, {}, 46, true, ""},
    {DesignItem::kWindSpeed, {}, 0, false,
     "基準風速 Vo が範囲外です (0 : 30,32,34,36,38,40,42,44,46)"},
    {DesignItem::kWindSpeed, {}, 31, false,
     "基準風速 Vo が範囲外です (31 : 30,32,34,36,38,40,42,44,46)"},
    {DesignItem::kRoughness, {}, 0, false, "地表面粗度区分が範囲外です (0 : 1,2,3,4)"},
    {DesignItem::kRoughness, {}, 4, true, ""},
    // A heavy-snow area: shares of 70 % and 35 % at least, 30 N/㎡/cm.
    {DesignItem::kSnowLongShare, {true, false, false}, 60, false,
     "積雪の長期荷重割合が範囲外です (60 : 70～100)"},
    {DesignItem::kSnowLongShare, {true, false, false}, 70, true, ""},
    {DesignItem::kSnowLongShare, {}, 0, true, ""},
    {DesignItem::kSnowShortShare, {false, true, false}, 30, false,
     "積雪の短期荷重割合が範囲外です (30 : 35～100)"},
    {DesignItem::kSnowUnitWeight, {true, false, false}, 25, false,
     "積雪の単位重量が範囲外です (25 : 30～100)"},
    {DesignItem::kSnowUnitWeight, {true, false, false}, 30, true, ""},
    {DesignItem::kSnowUnitWeight, {}, 20, true, ""},
    {DesignItem::kSnowDepth, {}, -10, false, "積雪量が範囲外です (-10 : 0～1000)"},
    {DesignItem::kSnowLoad, {}, 0, false,
     "積雪荷重 (積雪量 × 単位重量) が範囲外です (0 : 0 を超える値)"},
    {DesignItem::kModule, {}, 0.91, true, ""},
    {DesignItem::kModule, {}, 0, false, "ﾓｼﾞｭｰﾙが範囲外です (0 : 0.8～1.2)"},
    {DesignItem::kStoreyHeight, {}, 6, false, "階高が範囲外です (6 : 1.0～5.0)"},
    {DesignItem::kStoreyHeight, {}, 5, true, ""},
    // The eaves are worked out from the sill top: 0 is no height.
    {DesignItem::kSillHeight, {}, 0, false, "土台天端高さが範囲外です (0 : 0 を超え 5 以下)"},
    {DesignItem::kSillHeight, {}, 0.05, true, ""},
    {DesignItem::kRoofKind, {}, 2, true, ""},
    {DesignItem::kRoofKind, {}, 0, true, ""},
    {DesignItem::kRoofKind, {}, 3, false, "屋根種別が範囲外です (3 : 0,1,2)"},
    {DesignItem::kFoundationFactor, {}, 1.0, true, ""},
    {DesignItem::kFoundationFactor, {}, 0.9, false,
     "長期地反力検討に対する安全率が範囲外です (0.9 : 1.0～10.0)"},
    {DesignItem::kSectionSize, {}, 3000, true, ""},
    {DesignItem::kSectionSize, {}, 3001, false, "断面寸法が範囲外です (3001 : 0～3000)"},
    {DesignItem::kRoofPitch, {}, -1, false, "屋根勾配が範囲外です (-1 : 0～100)"},
    {DesignItem::kEccentricFooting, {}, 0, false,
     "偏芯基礎の偏心量が範囲外です (0 : 0 を超え 5000 以下)"},
    {DesignItem::kEccentricityLimit, {}, 0.3, true, ""},
    {DesignItem::kEccentricityLimit, {}, 0.31, false,
     "偏芯率判定基準が範囲外です (0.31 : 0 を超え 0.3 以下)"},
    {DesignItem::kBeta1, {}, 0, false, "その他柱 β が範囲外です (0 : 0.5～1.0)"},
    {DesignItem::kBeta2, {}, 0.8, true, ""},
    {DesignItem::kBeta3, {}, 1.5, true, ""},
    {DesignItem::kColumnLength, {}, 0, false,
     "柱の長さ (階高 - 梁せい) が範囲外です (0 : 0 を超える値)"},
};
// clang-format on

TEST_F(DesignRulesTest, EachItemTakesItsRangeAndNamesIt) {
    for (const DesignRuleCase& c : kDesignRuleCases) {
        const DesignRule r = DesignRuleOf(c.item, c.switches);
        SCOPED_TRACE(r.name + " " + std::to_string(c.value));
        EXPECT_EQ(r.Accepts(c.value), c.taken);
        if (!c.taken) {
            EXPECT_EQ(r.Finding(c.value), c.finding);
        }
    }
    // A storey's item is named with the storey.
    EXPECT_EQ(DesignRuleOf(DesignItem::kStoreyHeight).Finding(0, 1),
              "1階 階高が範囲外です (0 : 1.0～5.0)");
}

// The typed text meets the refusal of the dialog's number check, and the
// stored single value is read as its text reads (0.2f passes as 0.2).
TEST_F(DesignRulesTest, TypedValuesMeetTheDialogsRefusal) {
    EXPECT_EQ(DesignRuleOf(DesignItem::kStandardCo).InputCheck("0.1"), -1);
    EXPECT_EQ(DesignRuleOf(DesignItem::kStoreyHeight).InputCheck("6"), -1);
    EXPECT_EQ(DesignRuleOf(DesignItem::kStoreyHeight).InputCheck("0"), -1);
    EXPECT_EQ(DesignRuleOf(DesignItem::kStandardCo).InputCheck("1"), 0);
    std::vector<std::string> told;
    for (const auto& a : platform.messages->asked()) told.push_back(a.text);
    EXPECT_EQ(told,
              (std::vector<std::string>{"入力値は 0.1 です。\r\n0.2 より大きい値としてください。",
                                        "入力値は 6 です。\r\n5 より小さい値としてください。",
                                        "入力値は 0 です。\r\n1 より大きい値としてください。"}));
    EXPECT_TRUE(DesignRuleOf(DesignItem::kStandardCo).Accepts(DesignValueOf(0.2f)));
    EXPECT_TRUE(DesignRuleOf(DesignItem::kBeta2).Accepts(DesignValueOf(0.8f)));
}

// The zone factor is the listed zone's own (as stored, 0.9f reads 0.9);
// the special zone's is its own dialog's, above 0. A row is a whole number.
TEST_F(DesignRulesTest, ZoneFactorAndRows) {
    EXPECT_TRUE(ZoneFactorRule(1).Accepts(DesignValueOf(1.0f)));
    EXPECT_TRUE(ZoneFactorRule(2).Accepts(DesignValueOf(0.9f)));
    EXPECT_FALSE(ZoneFactorRule(2).Accepts(1.0));
    EXPECT_EQ(ZoneFactorRule(4).Finding(0.1), "地域係数 Z (0.7地域) が範囲外です (0.1 : 0.7)");
    EXPECT_TRUE(ZoneFactorRule(5).Accepts(0.45));
    EXPECT_FALSE(ZoneFactorRule(5).Accepts(0));
    const DesignRule row = RowRule("棟番号", 1, 10);
    for (double v : {1.0, 10.0}) EXPECT_TRUE(row.Accepts(v)) << v;
    for (double v : {0.0, 11.0, 2.5, 3e9, -1.0}) EXPECT_FALSE(row.Accepts(v)) << v;
    EXPECT_EQ(row.Finding(2.5), "棟番号が範囲外です (2.5 : 1～10 の整数)");
}

// Finish weights: 0 is taken only in the roof, floor and outer-wall lists.
TEST_F(DesignRulesTest, FinishWeightsTakeZeroWhereTheListDoes) {
    for (int16_t kind = 1; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        const bool zero = kind == 1 || kind == 2 || kind == 4;
        EXPECT_EQ(FinishWeightRule(kind).Accepts(0), zero);
        EXPECT_TRUE(FinishWeightRule(kind).Accepts(30000));
        EXPECT_FALSE(FinishWeightRule(kind).Accepts(30001));
        EXPECT_FALSE(FinishWeightRule(kind).Accepts(-1));
    }
    EXPECT_EQ(FinishWeightRule(3).RangeText(), "0 を超え 30000 以下");
    EXPECT_EQ(FinishWeightRule(1).RangeText(), "0～30000");
}

}  // namespace
}  // namespace zel
