#include <gtest/gtest.h>

#include "common/apptype.h"
#include "model/level_relations.h"
#include "model_fixture.h"

namespace zel {
namespace {

using test::ModelTest;
using test::Put;
using test::Rec;

TEST_F(ModelTest, GirdJointLevelCheckDepths) {
    // Beam A runs (1,1)-(5,1); beam B starts at A's end (5,1).
    struct Case {
        const char* what;
        float aStart, aEnd, aDepth;
        float bStart, bDepth;
        bool want;
    } cases[] = {
        {"all level", 0, 0, 150, 0, 300, true},
        {"level, any depths", 0, 0, 90, 0, 450, true},
        {"A 100 mm lower, B 300 deep", -0.1f, -0.1f, 240, 0, 300, false},
        {"A 90 mm lower, B 300 deep", -0.09f, -0.09f, 240, 0, 300, true},
        {"A 50 higher: 240 - 50 > 270 * 2 / 3", 0.05f, 0.05f, 240, 0, 270, true},
        {"A 50 higher: 240 - 50 not > 300 * 2 / 3", 0.05f, 0.05f, 240, 0, 300, false},
        {"sloped A interpolated at the joint", -0.4f, 0, 240, 0, 300, true},
    };
    for (const auto& c : cases) {
        SetUp();
        Put(kind::kGird, 2,
            {Rec(1, 1, 5, 1, 1, 120, c.aDepth, c.aStart, c.aEnd),
             Rec(5, 1, 8, 1, 1, 120, c.bDepth, c.bStart, c.bStart)});
        EXPECT_EQ(GirdJointLevelCheck(2, 1, 2, 1, 2), c.want) << c.what;
    }
}

TEST_F(ModelTest, GirdJointLevelCheckZonesAndStoreys) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 240), Rec(5, 1, 8, 1, 1, 120, 300)});
    gMembers.plain[kind::kGird].At(2, 1).zone = 2;
    gMembers.plain[kind::kGird].At(2, 2).zone = 4;
    EXPECT_FALSE(GirdJointLevelCheck(2, 1, 2, 1, 2));  // different zones never join
    gMembers.plain[kind::kGird].At(2, 2).zone = 6;
    EXPECT_TRUE(GirdJointLevelCheck(2, 1, 2, 1, 2));

    // B on level 3 dropped by the storey height of level 2 (2.8 m) meets A.
    Put(kind::kGird, 3, {Rec(5, 1, 8, 1, 1, 120, 300, -2.8f, -2.8f)});
    EXPECT_TRUE(GirdJointLevelCheck(2, 1, 1, 1, 3));
}

TEST_F(ModelTest, GirdLevelDifferCases) {
    // Beam 1 sloped, beam 2 level at 0.1, beam 3 continues beam 2, level 0.1.
    Put(kind::kGird, 3,
        {Rec(1, 1, 1, 4, 1, 120, 240, 0, 0.2f), Rec(2, 1, 2, 3, 1, 120, 240, 0.1f, 0.1f),
         Rec(2, 3, 2, 5, 1, 120, 240, 0, 0.3f), Rec(3, 1, 3, 3, 1, 120, 240, 0.1f, 0.2f),
         Rec(3, 3, 3, 5, 1, 120, 240, 0.2f, 0.3f)});
    struct Case {
        const char* what;
        GirdRef r;
        float w;
        GirdRef want;
    } cases[] = {
        {"sloped first beam has no neighbour", 1, 0, -1},
        {"level beam at the wall's height", 2, 0.1f, 0},
        {"level beam differing", 2, 0, 2},
        {"sloped beam takes its level neighbour", 3, 0.1f, 0},
        {"neighbour differs: its number", 3, 0.2f, 2},
        {"sloped neighbour: -1", 5, 0.1f, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(GirdLevelDiffer(3, c.r, c.w), c.want) << c.what;
}

TEST_F(ModelTest, GirdSameLevelAboveAndWallFraming) {
    gModel.StoreyCount = 2;
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1, 1, 120, 240, -0.1f, -0.1f)});
    Put(kind::kGird, 3,
        {Rec(1, 2, 5, 2, 1, 120, 240, -2.9f, -2.9f),
         Rec(0.5f, 1, 6, 1, 1, 120, 240, -3.0f, -3.0f)});
    EXPECT_EQ(GirdSameLevelAbove(2, 1), 2);
    EXPECT_EQ(GirdSameLevelAbove(1, 1), 0);
    EXPECT_EQ(GirdSameLevelAbove(3, 1), 0);  // above the storey count

    const MemberRec wall = Rec(1, 1, 4, 1);
    CurrentAppType = 4;
    EXPECT_EQ(EwallGirdCheck(1, wall, 0), 0);  // storey 1
    EXPECT_EQ(EwallGirdCheck(2, wall, 0), 0);  // beams under and over
    EXPECT_EQ(EwallGirdCheck(2, Rec(1, 5, 4, 5), 0), 3);
    CurrentAppType = 1;
    EXPECT_EQ(EwallGirdCheck(2, Rec(1, 5, 4, 5), 0), 0);
    CurrentAppType = 4;
    SetUp();
    CurrentAppType = 4;
    EXPECT_EQ(EwallGirdCheck(2, wall, 0), 0);  // no beams, no cantilevers on the floor
}

}  // namespace
}  // namespace zel
