// Wall-line sections made from the bearing-wall lines of the project.
#include <gtest/gtest.h>

#include "../walls/wall_fixture.h"
#include "horizontal/wall_sections.h"

namespace zel::test {
namespace {

// The wall-line calculation: no wall stands on a beam.
struct NoBendLinks : WallCalcLinks {
    int16_t BendDataCheck() override { return 1; }
};

class SectionMakeTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        jiku().Links(&links);
    }
    NoBendLinks links;
};

TEST_F(SectionMakeTest, RowsHoldTheLinePositionsOfEachStorey) {
    Storeys(2);
    for (int s = 1; s <= 2; ++s) Put(17, s, {Rec(0.91f, 0.91f, 9.1f, 7.28f)});
    // Storey 1: Y-running walls on x = 0.91, 4.55 and 9.1; storey 2 on 0.91
    // and 9.1 only.
    // X-running walls on y = 0.91 and 7.28 of both.
    Put(4, 1,
        {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1), Rec(4.55f, 0.91f, 4.55f, 3.64f, 1),
         Rec(9.1f, 0.91f, 9.1f, 3.64f, 1), Rec(0.91f, 0.91f, 3.64f, 0.91f, 1),
         Rec(0.91f, 7.28f, 3.64f, 7.28f, 1)});
    Put(4, 2,
        {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1), Rec(9.1f, 0.91f, 9.1f, 3.64f, 1),
         Rec(0.91f, 0.91f, 3.64f, 0.91f, 1), Rec(0.91f, 7.28f, 3.64f, 7.28f, 1)});
    // Without the wall-line calculation there are no lines to section by.
    EXPECT_EQ(WallLineSectionMake(), 1);
    EXPECT_TRUE(gWallSections.noSections);
    BraceSpecs({"構造用合板,2.5,0,0,1,"});
    Columns(1);
    Columns(2);
    ASSERT_GE(jiku().Calc(4, 0, 1), 0);
    gWallSections.noSections = false;  // as the wind force clears it
    const int16_t capacity = WallLineSectionMake();
    EXPECT_FALSE(gWallSections.noSections);
    const std::vector<float>& one = WallLinePositionList(1, 1);
    const std::vector<float>& two = WallLinePositionList(1, 2);
    ASSERT_EQ(one.size(), two.size());  // rows of a direction share the longest width
    EXPECT_EQ(one, (std::vector<float>{0, 0.91f, 4.55f, 9.1f, 999}));
    EXPECT_EQ(gWallSections.counts[1][1], 4);
    EXPECT_EQ(capacity, 4);
    // Storey 2 ends its own list with 999, then zeros.
    EXPECT_FLOAT_EQ(two[two.size() - 1], 0.0f);
    float start = 0, end = 0;
    EXPECT_EQ(WallLineSectionFind(1, 1, 4.55f, start, end), 2);
    EXPECT_FLOAT_EQ(start, 4.55f);
    EXPECT_FLOAT_EQ(end, 9.1f);
}

}  // namespace
}  // namespace zel::test
