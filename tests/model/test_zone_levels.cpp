// Level offsets of zones on a split-level plan.
#include <gtest/gtest.h>

#include "../model/model_fixture.h"
#include "model/zone_levels.h"

namespace zel::test {
namespace {

class ZoneLevelsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        gModel.ZoningSetting = 2;
    }
    // Zone rectangles: zone field and the offsets of level indexes 0..3.
    static MemberRec Zone(int16_t field, float l0, float l1, float l2, float l3) {
        MemberRec r = Rec(1, 1, 2, 2, l0, l1, l2, l3);
        r.zone = field;
        return r;
    }
    static void Rects(std::initializer_list<MemberRec> rects) {
        gMembers.plain[kind::kZoning].Reset(1, 1, static_cast<int32_t>(rects.size()) + 1);
        int32_t no = 1;
        for (const MemberRec& r : rects) gMembers.plain[kind::kZoning].At(1, no++) = r;
        gModel.ZoneRecordCount = static_cast<int16_t>(rects.size());
    }
};

TEST_F(ZoneLevelsTest, HighestAndLowestOfTheZonesOfAMask) {
    Rects({Zone(1, 0.0f, 0.3f, 0.1f, 0.0f), Zone(2, 0.0f, 0.6f, -0.2f, 0.0f)});
    // Mask 6: zones of the rectangles numbered 1 and 2.
    EXPECT_FLOAT_EQ(ZoneLevelMax(6, 1), 0.6f);
    EXPECT_FLOAT_EQ(ZoneLevelMin(6, 1), 0.3f);
    EXPECT_FLOAT_EQ(ZoneLevelMax(6, 2), 0.1f);
    EXPECT_FLOAT_EQ(ZoneLevelMin(6, 2), -0.2f);
    // One zone, and a mask with the standard zone besides it.
    EXPECT_FLOAT_EQ(ZoneLevelMax(4, 1), 0.6f);
    EXPECT_FLOAT_EQ(ZoneLevelMin(3, 1), 0.3f);
    // The standard zone alone, no zone, and a zone without a rectangle.
    EXPECT_EQ(ZoneLevelMax(1, 1), 0.0f);
    EXPECT_EQ(ZoneLevelMin(0, 1), 0.0f);
    EXPECT_EQ(ZoneLevelMax(8, 1), 0.0f);
    EXPECT_EQ(ZoneLevelMax(6, 4), 0.0f);
    EXPECT_FLOAT_EQ(ZoneRecordLevel(2, 2), -0.2f);
    EXPECT_EQ(ZoneRecordLevel(0, 1), 0.0f);
    EXPECT_EQ(ZoneRecordLevel(5, 1), 0.0f);
}

TEST_F(ZoneLevelsTest, MaskBitsNameZoneNumbersNotRecordSlots) {
    // Two rectangles of equal levels form zone number 1; the third is zone 2.
    Rects({Zone(1, 0, 0.3f, 0, 0), Zone(1, 0, 0.3f, 0, 0), Zone(2, 0, 0.9f, 0, 0)});
    EXPECT_FLOAT_EQ(ZoneLevelMax(4, 1), 0.9f);
    EXPECT_FLOAT_EQ(ZoneLevelMin(2, 1), 0.3f);
    EXPECT_FLOAT_EQ(ZoneGroupLevel(3, 1), 0.9f);
    EXPECT_FLOAT_EQ(ZoneGroupLevel(2, 1), 0.3f);
}

TEST_F(ZoneLevelsTest, WithoutTheSplitLevelBitEverythingIsZero) {
    Rects({Zone(1, 0.5f, 0.5f, 0.5f, 0.5f)});
    for (int16_t setting : {0, 1}) {
        gModel.ZoningSetting = setting;
        EXPECT_EQ(ZoneLevelMax(2, 1), 0.0f);
        EXPECT_EQ(ZoneLevelMin(2, 1), 0.0f);
        EXPECT_EQ(ZoneLevelOfMember(2, 2), 0.0f);
        EXPECT_EQ(ZoneLevelOfMemberEx(2, 6, 0.45f), 0.0f);
        EXPECT_EQ(ZoneGroupLevel(2, 1), 0.0f);
    }
    // Both bits together still count as split level.
    gModel.ZoningSetting = 3;
    EXPECT_FLOAT_EQ(ZoneLevelMax(2, 1), 0.5f);
}

TEST_F(ZoneLevelsTest, LevelOfAMemberAtItsFramingLevel) {
    Rects({Zone(1, 0.1f, 0.3f, 0.5f, 0.7f), Zone(2, 0.2f, 0.6f, 0.8f, 0.9f)});
    // Framing level L reads level index L - 1.
    EXPECT_FLOAT_EQ(ZoneLevelOfMember(1, 2), 0.1f);
    EXPECT_FLOAT_EQ(ZoneLevelOfMember(3, 2), 0.5f);
    EXPECT_FLOAT_EQ(ZoneLevelOfMember(2, 6), 0.6f);
    // A member spread over two zones keeps its own level value.
    EXPECT_FLOAT_EQ(ZoneLevelOfMemberEx(2, 6, 0.45f), 0.45f);
    EXPECT_FLOAT_EQ(ZoneLevelOfMemberEx(2, 4, 0.45f), 0.6f);
    EXPECT_EQ(ZoneLevelOfMemberEx(2, 1, 0.45f), 0.0f);
}

TEST_F(ZoneLevelsTest, GroupLevelTakesTheZoneNumber) {
    Rects({Zone(1, 0.1f, 0.3f, 0.5f, 0.7f), Zone(2, 0.2f, 0.6f, 0.8f, 0.9f)});
    EXPECT_FLOAT_EQ(ZoneGroupLevel(2, 0), 0.1f);
    EXPECT_FLOAT_EQ(ZoneGroupLevel(3, 3), 0.9f);
    EXPECT_EQ(ZoneGroupLevel(1, 1), 0.0f);  // the standard zone
    EXPECT_EQ(ZoneGroupLevel(4, 1), 0.0f);  // no rectangle of zone 4
    EXPECT_EQ(ZoneGroupLevel(2, 4), 0.0f);
    EXPECT_EQ(ZoneGroupLevel(2, -1), 0.0f);
}

}  // namespace
}  // namespace zel::test
