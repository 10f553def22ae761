// Levels and plan positions named as the screen shows them: the roof level
// as the storey buttons call it, a position by the axis the rulers label and
// the coordinate the position panel shows (from the crossing of the first
// axes, not with the plan's origin offset).
#include <gtest/gtest.h>

#include "model/axis_table.h"
#include "model/screen_terms.h"
#include "model_fixture.h"

namespace zel::test {
namespace {

// Module 0.91 m, the first axes two modules from the plan's zero.
class ScreenTermsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
        ASSERT_FLOAT_EQ(gModel.AxisOrigin[0], 1.82f);
    }
};

TEST_F(ScreenTermsTest, RoofLevelByTheStoreyCount) {
    struct Case {
        int16_t storeys, level;
        const char *kai, *f;
    };
    const Case cases[] = {
        {1, 1, "1階", "1F"},
        {1, 2, "R階", "RF"},
        {2, 2, "2階", "2F"},
        {2, 3, "R階", "RF"},
        {3, 3, "3階", "3F"},
        {3, 4, "R階", "RF"},
        // No storeys yet: nothing is a roof level.
        {0, 1, "1階", "1F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storeys) + "/" + std::to_string(c.level));
        gModel.StoreyCount = c.storeys;
        EXPECT_EQ(LevelName(c.level), c.kai);
        EXPECT_EQ(LevelNameF(c.level), c.f);
    }
    gModel.StoreyCount = 2;
    EXPECT_EQ(LevelLabel(3, "階 屋根荷重:No."), "R階 屋根荷重:No.");
    EXPECT_EQ(LevelLabel(2, "階 屋根荷重:No."), "2階 屋根荷重:No.");
    EXPECT_EQ(LevelLabel(3, "F 棟が閉じていない可能性があります"),
              "RF 棟が閉じていない可能性があります");
    EXPECT_EQ(LevelLabel(1, ": "), "1: ");
}

// The gable of a house 7.28 m wide whose first axis is the plan's 1.82 m:
// its walls stand on the first and the ninth axis, 0 and 7.28 m as the
// panel shows them (7.28 = 8 × 0.91).
TEST_F(ScreenTermsTest, PositionsByAxisAndPanelCoordinate) {
    struct Case {
        int16_t direction;
        float p;
        const char* name;
    };
    const Case cases[] = {
        {0, 1.82f, "X1 通り (X=0.000)"},
        {0, 9.10f, "X9 通り (X=7.280)"},
        {1, 4.55f, "Y4 通り (Y=2.730)"},
        // Half a millimetre off still reads as the axis; a centimetre does not.
        {0, 9.1004f, "X9 通り (X=7.280)"},
        {0, 9.11f, "X=7.290"},
        {1, 2.275f, "Y=0.455"},
        // Before the first axis: a negative coordinate, no axis.
        {0, 1.0f, "X=-0.820"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlanPositionName(c.direction, c.p), c.name) << c.p;
    EXPECT_EQ(PlanPointName(1.82f, 2.275f), "(X1 通り, Y=0.455)");
    // Axes numbered from 0 as a project may set them.
    gModel.XYBase = 0;
    EXPECT_EQ(PlanPositionName(0, 9.10f), "X8 通り (X=7.280)");
    EXPECT_EQ(ScreenCoordText(1, 1.82f), "0.000");
}

}  // namespace
}  // namespace zel::test
