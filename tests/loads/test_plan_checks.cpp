// Direct-below ratios of columns and bearing walls, and the depth of beams
// carrying other beams.
#include <gtest/gtest.h>

#include <string>

#include "../model/model_fixture.h"
#include "common/apptype.h"
#include "loads/cross_beam_check.h"
#include "loads/direct_below.h"

namespace zel::test {
namespace {

class PlanCheckTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        CurrentAppType = 4;
    }
    void TearDown() override {
        CurrentAppType = 0;
        ModelTest::TearDown();
    }
};

TEST_F(PlanCheckTest, ColumnRatio) {
    // Nine columns on storey 2, seven of them over a column of storey 1.
    for (int32_t i = 1, below = 1; i <= 9; ++i) {
        MemberSet(kind::kColm, 2, i, Rec(static_cast<float>(i), 1));
        if (i != 3 && i != 8) MemberSet(kind::kColm, 1, below++, Rec(static_cast<float>(i), 1));
    }
    EXPECT_EQ(ChokkaritsuCalc(1),
              "1・2Fの一致する2Fの柱番号\r\n 1 2 4 5 6 7 9\r\n\r\n"
              "柱直下率は 7 / 9 * 100 = 77.8 %\r\n\r\n");
    EXPECT_EQ(ChokkaritsuCalc(3), "");
    gModel.StoreyCount = 1;
    EXPECT_EQ(ChokkaritsuCalc(1), "");
}

TEST_F(PlanCheckTest, ColumnListBreaksAfterTheTenthNumber) {
    for (int32_t i = 1; i <= 11; ++i) {
        MemberSet(kind::kColm, 2, i, Rec(static_cast<float>(i), 1));
        MemberSet(kind::kColm, 1, i, Rec(static_cast<float>(i), 1));
    }
    EXPECT_EQ(ChokkaritsuCalc(1),
              "1・2Fの一致する2Fの柱番号\r\n 1 2 3 4 5 6 7 8 9 10\r\n 11\r\n\r\n"
              "柱直下率は 11 / 11 * 100 = 100.0 %\r\n\r\n");
    // Exactly ten: the break after the tenth is the list's end.
    MemberSet(kind::kColm, 2, 11, Rec(30, 30));
    EXPECT_EQ(ChokkaritsuCalc(1).substr(0, 60),
              std::string("1・2Fの一致する2Fの柱番号\r\n 1 2 3 4 5 6 7 8 9 10\r\n\r\n柱直下")
                  .substr(0, 60));
    // A three-storey building: storey pairs from the top.
    gModel.StoreyCount = 3;
    const std::string three = ChokkaritsuCalc(1);
    EXPECT_EQ(three.find("3Fの柱が入力されていません\r\n"), 0u);
}

TEST_F(PlanCheckTest, WallRatio) {
    // Storey 2: a Y wall over an identical one, a Y wall drawn from the other
    // end than the one below, an X wall on nothing.
    Put(kind::kEwall, 2, {Rec(1, 1, 1, 3), Rec(4, 1, 4, 2), Rec(1, 5, 3, 5)});
    Put(kind::kEwall, 1, {Rec(1, 1, 1, 3), Rec(4, 2, 4, 1)});
    EXPECT_EQ(ChokkaritsuCalc(2),
              "Y方向　1・2Fの一致する耐力壁番号\r\n 1\r\n\r\n"
              "Y方向耐力壁直下率は 2.000 / 3.000 * 100 = 66.7 %\r\n\r\n"
              "X方向　1・2Fの一致する耐力壁番号\r\n\r\n"
              "X方向耐力壁直下率は 0.000 / 2.000 * 100 = 0.0 %\r\n\r\n");
    // A storey with walls of one direction only.
    Put(kind::kEwall, 2, {Rec(1, 1, 1, 3)});
    MemberSet(kind::kEwall, 2, 2, MemberRec{});
    EXPECT_EQ(ChokkaritsuCalc(2),
              "Y方向　1・2Fの一致する耐力壁番号\r\n 1\r\n\r\n"
              "Y方向耐力壁直下率は 2.000 / 2.000 * 100 = 100.0 %\r\n\r\n"
              "X方向　1・2Fの一致する耐力壁番号\r\n2FX方向の耐力壁が入力されていません\r\n");
    MemberSet(kind::kEwall, 2, 1, MemberRec{});
    EXPECT_EQ(ChokkaritsuCalc(2), "2Fの耐力壁が入力されていません\r\n");
}

// Level 2: beam 1 (depth 240) from x = 1 to 5 on columns, beam 2 across it.
class CrossBeamTest : public PlanCheckTest {
protected:
    void SetUp() override {
        PlanCheckTest::SetUp();
        Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(3, 4), Rec(1, 4), Rec(5, 4)});
        Put(kind::kGird, 2,
            {Rec(1, 1, 5, 1, 1, 120, 240), Rec(3, 1, 3, 4, 1, 120, 240),
             Rec(1, 4, 5, 4, 1, 120, 180)});
    }
};

TEST_F(CrossBeamTest, BeamOnAShallowerBeam) {
    // Beam 2 rests at its start on beam 1 of equal depth: nothing.
    EXPECT_EQ(CrossGirdBDCheck(2), "");
    // Deeper than the beam it rests on.
    MemberSet(kind::kGird, 2, 1, Rec(1, 1, 5, 1, 1, 120, 180));
    EXPECT_EQ(CrossGirdBDCheck(2), "2F GNo.2 H=240 GNo.1 H=180 2F\r\n");
    // Both ends on shallower beams.
    MemberSet(kind::kColm, 1, 3, Rec(9, 9));
    EXPECT_EQ(CrossGirdBDCheck(0),
              "2F GNo.2 H=240 GNo.1 H=180 2F\r\n2F GNo.2 H=240 GNo.3 H=180 2F\r\n");
    EXPECT_EQ(CrossGirdBDCheck(1), "");
    EXPECT_EQ(CrossGirdBDCheck(4), "");
    EXPECT_EQ(CrossGirdBDCheck(3), "");
}

TEST_F(CrossBeamTest, CantileverContinuingABeam) {
    // A cantilever continuing beam 1 in line beyond x = 5, of the same depth
    // and another width.
    Put(kind::kCgrd, 2, {Rec(7, 1, 5, 1, 1, 105, 240)});
    EXPECT_EQ(CrossGirdBDCheck(2),
              "2F  GNo.1  H=240  片持ちNo.1  H=240 巾違い 2F  GNo.1  B=120  片持ちNo.1  B=105\r\n");
    MemberSet(kind::kCgrd, 2, 1, Rec(7, 1, 5, 1, 1, 120, 210));
    EXPECT_EQ(CrossGirdBDCheck(2), "2F  GNo.1  H=240  片持ちNo.1  H=210\r\n");
    MemberSet(kind::kCgrd, 2, 1, Rec(7, 1, 5, 1, 1, 120, 240));
    EXPECT_EQ(CrossGirdBDCheck(2), "");
}

}  // namespace
}  // namespace zel::test
