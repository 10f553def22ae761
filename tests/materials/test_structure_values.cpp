// The allowable stresses and section values without their texts, as a
// section search takes them: the same numbers as the texted forms give.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "materials/structure.h"

namespace zel {
namespace {

class ValuesWood : public WoodStrengths {
public:
    int16_t WoodCount() const override { return 2; }
    std::string Name(int16_t row) const override { return row == 1 ? "すぎ" : "集成材"; }
    float Fb(int16_t row) const override { return row == 1 ? 2220 : 3000; }
    float Fs(int16_t row) const override { return row == 1 ? 180 : 360; }
    float Young(int16_t row) const override { return row == 1 ? 70 : 105; }
    float WoodDFactor(int16_t row, int16_t depth, int16_t& glulam) const override {
        glulam = row == 2;
        return row == 2 && depth == 240 ? 1.02f : 1.0f;
    }
};

TEST(StructureValues, StressesAsTheTextedFormGivesThem) {
    ValuesWood wood;
    for (int16_t row : {1, 2})
        for (float depth : {105.0f, 240.0f, 239.6f}) {
            TimberStresses texted, bare;
            const std::string text = TimberAllowStress(wood, row, 1111, texted, depth);
            ASSERT_FALSE(text.empty());
            ASSERT_TRUE(TimberAllowValues(wood, row, bare, depth));
            EXPECT_EQ(bare.fbLong, texted.fbLong);
            EXPECT_EQ(bare.fsLong, texted.fsLong);
            EXPECT_EQ(bare.fbShort, texted.fbShort);
            EXPECT_EQ(bare.fsShort, texted.fsShort);
            EXPECT_EQ(bare.young, texted.young);
        }
    // 2 x 3000 x 1.02 / 3 for the glulam at 240 (239.6 rounds to it).
    TimberStresses s;
    ASSERT_TRUE(TimberAllowValues(wood, 2, s, 239.6f));
    EXPECT_NEAR(s.fbShort, 2040, 1e-3);
    // A row outside the table: false and nothing written.
    TimberStresses untouched{-1, -1, -1, -1, -1};
    EXPECT_FALSE(TimberAllowValues(wood, 3, untouched, 105));
    EXPECT_FALSE(TimberAllowValues(wood, 0, untouched, 105));
    EXPECT_EQ(untouched.fbLong, -1);
    EXPECT_EQ(untouched.young, -1);
}

TEST(StructureValues, SectionAsTheTextedFormGivesIt) {
    for (auto [B, D] : {std::pair<int16_t, int16_t>{105, 240}, {120, 180}, {105, 105}, {150, 450}}) {
        float A = 0, Z = 0, I = 0, a = 0, z = 0, i = 0;
        SectionProperties(B, D, 0.8f, 0.9f, A, Z, I, "");
        SectionValues(B, D, a, z, i);
        EXPECT_EQ(a, A);
        EXPECT_EQ(z, Z);
        EXPECT_EQ(i, I);
    }
    // 105 x 240: A 252 cm², Z 105 x 240² / 6000 = 1008 cm³, I cut to tens.
    float a = 0, z = 0, i = 0;
    SectionValues(105, 240, a, z, i);
    EXPECT_FLOAT_EQ(a, 252);
    EXPECT_FLOAT_EQ(z, 1008);
    EXPECT_FLOAT_EQ(i, 12090);
}

}  // namespace
}  // namespace zel
