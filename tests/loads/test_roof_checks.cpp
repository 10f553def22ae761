// Ridge heights, roof-plane ridge lists, repeated roof planes and zone
// numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/model_fixture.h"
#include "loads/roof_checks.h"

namespace zel::test {
namespace {

class RoofCheckTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        gModel.StoreyHeights = {0.4f, 2.8f, 2.8f, 0, 0};
    }
    // A roof plane of level 3 listing the ridges.
    static void Plane(int32_t no, std::initializer_list<float> ridges) {
        PolyRec p;
        size_t i = 0;
        for (float r : ridges) p.x[i++] = r;
        p.p1 = static_cast<float>(ridges.size());
        PolyMemberSet(kind::kYanemem, 3, no, p);
    }
};

TEST_F(RoofCheckTest, RidgeHeights) {
    // Roof level (3 of a two-storey building) against the 13.0 m limit.
    EXPECT_EQ(MuneLevelCheck(3, 2.5f, 10.5f, 0), "");
    EXPECT_EQ(MuneLevelCheck(3, 2.6f, 10.5f, 0), "最高高さが 13.0m を超えます。");
    // Within storey 2 of 2.8 m: up to half the height + 0.25 m, down to
    // minus half of storey 1.
    EXPECT_EQ(MuneLevelCheck(2, 1.65f, 5, 0), "");
    EXPECT_EQ(MuneLevelCheck(2, 1.66f, 5, 0),
              "2階の階高1/2(+0.25m)以上は不可:\r\n2階階高=2.800\r\n");
    EXPECT_EQ(MuneLevelCheck(2, -1.4f, 5, 0), "");
    EXPECT_EQ(MuneLevelCheck(2, -1.41f, 5, 1),
              "1階の階高1/2以上の負値は不可:\r\n1階階高=2.800\r\n"
              "地震屋根の範囲を階の中央で分けてください");
    EXPECT_EQ(MuneLevelCheck(3, -1.41f, 5, 0),
              "2階の階高1/2以上の負値は不可:\r\n2階階高=2.800\r\n");
}

TEST_F(RoofCheckTest, RidgeListsOfRoofPlanes) {
    // Ridges 1 and 2 meet at (5, 1); ridge 3 starts there a little lower.
    Put(kind::kMune, 3,
        {Rec(1, 1, 5, 1, 0, 1.0f), Rec(5, 1, 5, 5, 1.0f, 0), Rec(5, 1, 9, 1, 0.9f, 0),
         Rec(20, 20, 25, 20)});
    EXPECT_EQ(MuneListCheck(3, "1,2"), "");
    EXPECT_EQ(MuneListCheck(3, "2,1"), "");
    EXPECT_EQ(MuneListCheck(3, "1,3"), "RF 棟:No1の終点とNo3の始点のレベルが合わない\r\n");
    EXPECT_EQ(MuneListCheck(3, "1,4"), "RF 棟:No1とNo4の端点が合わない\r\n");
    EXPECT_EQ(MuneListCheck(3, "1,0,2"), "屋根面棟リストに無効データがある");
    EXPECT_EQ(MuneListCheck(3, "7,1"), "屋根面棟リスト指定番号の棟が無効データがある");

    Plane(1, {1, 2, 4});
    Plane(2, {1, 3, 2});
    EXPECT_EQ(YaneMemListCheck(3),
              "RF 棟:No2とNo4の端点が合わない\r\n\r\n"
              "RF 棟:No1の終点とNo3の始点のレベルが合わない\r\n"
              "RF 棟:No3の始点とNo2の始点のレベルが合わない\r\n\r\n");
    EXPECT_EQ(YaneMemMuneCheck(),
              "R階の屋根面を構成する棟データに連続性がありません\r\n" + YaneMemListCheck(3));
    EXPECT_EQ(YaneMemListCheck(2), "");
}

TEST_F(RoofCheckTest, RidgeListOfAZoneWiseCalculation) {
    // Ridges 1 and 2 in zone 1 (the standard zone), ridge 3 in zone 2.
    MemberRec r1 = Rec(1, 1, 5, 1, 0, 1.0f), r2 = Rec(5, 1, 5, 5, 1.0f, 0),
              r3 = Rec(5, 5, 9, 5, 0, 0);
    r1.zone = r2.zone = 1;
    r3.zone = 2;
    Put(kind::kMune, 3, {r1, r2, r3});
    gModel.ZoningSetting = 1;
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 0;
    EXPECT_EQ(MuneListCheck(3, "1,2"), "");
    EXPECT_EQ(MuneListCheck(3, "1,2,3"),
              "RF 棟:ゾーニングNo.1で設定が合わない(棟リスト=1,2,3)\r\n");
    // The list belongs to zone 2 only through one ridge of three: not compared.
    gModel.CurrentZone = 1;
    EXPECT_EQ(MuneListCheck(3, "1,2,3"), "");
    gModel.ZoneCalcOn = 0;
    EXPECT_EQ(MuneListCheck(3, "1,2,3"), "");
}

TEST_F(RoofCheckTest, RepeatedRoofPlanesAreComparedByRidgeNumber) {
    Plane(1, {1, 2, 3});
    Plane(2, {1, 2, 5});
    Plane(3, {1, 2, 3, 4});
    std::vector<int32_t> found;
    EXPECT_EQ(YaneMemDupCheck(3, "3,1,2", found), "屋根面No1と重複\r\n屋根面No3と重複\r\n");
    EXPECT_EQ(found, (std::vector<int32_t>{1, 3}));
    found.clear();
    // A shorter list covered by a longer one repeats it.
    EXPECT_EQ(YaneMemDupCheck(3, "1,2", found),
              "屋根面No1と重複\r\n屋根面No2と重複\r\n屋根面No3と重複\r\n");
    // Ridge 12 is not ridges 1 and 2, nor 12, 3, 4 the plane 1, 2, 3, 4.
    found.clear();
    EXPECT_EQ(YaneMemDupCheck(3, "12", found), "");
    EXPECT_EQ(YaneMemDupCheck(3, "12,3,4", found), "");
    EXPECT_TRUE(found.empty());
}

TEST_F(RoofCheckTest, ZoneNumbersWithoutGaps) {
    gModel.ZoneCount = 3;
    MemberRec a = Rec(1, 1, 2, 2), b = Rec(3, 3, 4, 4);
    a.zone = 1;
    b.zone = 3;
    Put(kind::kZoning, 1, {a, b});
    EXPECT_EQ(ZoneNoGapCheck(), "ゾーンNo.2が抜けています\r\nゾーンNoを再設定ください\r\n");
    MemberRec c = Rec(5, 5, 6, 6);
    c.zone = 2;
    MemberSet(kind::kZoning, 1, 3, c);
    EXPECT_EQ(ZoneNoGapCheck(), "");
}

}  // namespace
}  // namespace zel::test
