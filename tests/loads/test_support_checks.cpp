// Support checks of columns, beams, cantilevers, struts, purlins and the
// mixed-structure members.
#include <gtest/gtest.h>

#include "../model/model_fixture.h"
#include "common/apptype.h"
#include "loads/support_checks.h"

namespace zel::test {
namespace {

class SupportCheckTest : public ModelTest {
protected:
    SupportCheckSwitches sw;
    void SetUp() override {
        ModelTest::SetUp();
        MemberKindNameSet();
        CurrentAppType = 4;
    }
    void TearDown() override {
        CurrentAppType = 0;
        ModelTest::TearDown();
    }
};

TEST_F(SupportCheckTest, BeamEndsOnColumnsOrNothing) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1), Rec(1, 3, 5, 3), Rec(1, 5, 5, 5)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 3), Rec(5, 5)});
    Put(kind::kGird, 3, {Rec(1, 1, 5, 1)});
    Put(kind::kColm, 2, {Rec(1, 1), Rec(5, 1)});
    EXPECT_EQ(GirdDataCheck(sw),
              "2階 梁:No. 2 の右端支持材がない\r\n"
              "2階 梁:No. 3 の左端支持材がない\r\n");
}

TEST_F(SupportCheckTest, BeamEndsOnCantileversAndOnCarriedBeams) {
    // Beam 1 on columns; beam 2 ends on beam 1 and starts on a cantilever
    // (itself unsupported); beam 3 rests on beam 4, which rests on nothing.
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1), Rec(3, 0, 3, 1), Rec(7, 1, 7, 3), Rec(6, 3, 9, 3)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(7, 1)});
    Put(kind::kCgrd, 2, {Rec(2, 0, 4, 0)});
    EXPECT_EQ(GirdDataCheck(sw),
              "2階 梁:No. 3 の右端支持材がない\r\n"
              "2階 梁:No. 4 の左右端支持材がない\r\n");
    // Once beam 4 is carried, beam 3 is too.
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(7, 1), Rec(6, 3), Rec(9, 3)});
    EXPECT_EQ(GirdDataCheck(sw), "");
}

TEST_F(SupportCheckTest, ChainOfBeamsInReverseSlotOrderIsCarried) {
    // Beam k (slot k) rests at its end on beam k + 1; beam 8 lies on columns.
    // Each pass carries one more, from the last slot back: more than six passes.
    // Zig-zag: beam k along x or y alternately, each starting on a column
    // and ending inside the next beam.
    Put(kind::kGird, 2,
        {Rec(1, 1, 2, 1), Rec(2, 0.5f, 2, 2), Rec(1.5f, 2, 3, 2), Rec(3, 1.5f, 3, 3),
         Rec(2.5f, 3, 4, 3), Rec(4, 2.5f, 4, 4), Rec(3.5f, 4, 5, 4), Rec(5, 3.5f, 5, 5)});
    Put(kind::kColm, 1,
        {Rec(1, 1), Rec(2, 0.5f), Rec(1.5f, 2), Rec(3, 1.5f), Rec(2.5f, 3), Rec(4, 2.5f),
         Rec(3.5f, 4), Rec(5, 3.5f), Rec(5, 5)});
    EXPECT_EQ(GirdDataCheck(sw), "");
}

TEST_F(SupportCheckTest, CollinearBeamCountsOnlyWithAnotherDirection) {
    std::vector<int32_t> no;
    std::vector<int16_t> k;
    // Beam 2 continues beam 1 in line, same direction: not at its end.
    Put(kind::kGird, 2, {Rec(1, 1, 3, 1), Rec(3, 1, 5, 1)});
    const MemberRec b1 = gMembers.plain[kind::kGird].At(2, 1);
    EXPECT_EQ(GirdEndCrossList(kind::kGird, b1, 2, 2, no, k, 0), 0);
    // Drawn against it (direction 6): it is.
    Put(kind::kGird, 2, {Rec(1, 1, 3, 1), Rec(5, 1, 3, 1)});
    EXPECT_EQ(GirdEndCrossList(kind::kGird, b1, 2, 2, no, k, 0), 1);
    EXPECT_EQ(no[0], 2);
    // Two such beams meeting in the air carry neither.
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    EXPECT_EQ(GirdDataCheck(sw),
              "2階 梁:No. 1 の右端支持材がない\r\n"
              "2階 梁:No. 2 の右端支持材がない\r\n");
}

TEST_F(SupportCheckTest, SplitLevelCrossBeamAtAnotherHeightDoesNotCarry) {
    // Zone 1 lies 0.3 m up at level 2; beam 2 (zone 1) ends on beam 1
    // (standard zone, at 0).
    gModel.ZoningSetting = 2;
    gMembers.plain[kind::kZoning].Reset(1, 1, 2);
    MemberRec z = Rec(20, 20, 21, 21, 0, 0.3f);
    z.zone = 1;
    gMembers.plain[kind::kZoning].At(1, 1) = z;
    MemberRec b2 = Rec(3, 4, 3, 1, 0, 105, 240, 0.3f, 0.3f);
    b2.zone = 2;
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1), b2});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(3, 4)});
    EXPECT_EQ(GirdDataCheck(sw), "2階 梁:No. 2 の右端支持材がない\r\n");
    gModel.ZoningSetting = 0;
    EXPECT_EQ(GirdDataCheck(sw), "");
}

TEST_F(SupportCheckTest, TypesOneAndThreeWithoutFiguresCheckNoBeams) {
    CurrentAppType = 1;
    sw.zaiFuseZuOut = 0;
    sw.zaiJikuGumiOut = 0;
    EXPECT_EQ(GirdDataCheck(sw), "");
    sw.zaiJikuGumiOut = 1;
    EXPECT_EQ(GirdDataCheck(sw), "R階の梁がない\r\n2階の梁がない\r\n1階の梁がない\r\n");
}

TEST_F(SupportCheckTest, ColumnsBelowAboveAndThroughColumns) {
    // Storey 2 column 1 on a beam, column 2 on nothing; storey 1 columns
    // carry beams of level 2 except column 2.
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
    Put(kind::kGird, 3, {Rec(1, 1, 5, 1)});
    Put(kind::kColm, 2, {Rec(3, 1), Rec(3, 4)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(2, 4, 0, 0, 7)});
    EXPECT_EQ(ColmDataCheck(sw),
              "2階 柱:No. 2 の下支持材がない\r\n"
              "2階 柱:No. 2 の上支持材がない\r\n"
              "1階 柱:No. 2 の上支持材がない\r\n"
              "1階 柱:No. 2 の通し柱の設定が不正です\r\n");
    // Without plan figures only the through columns are checked.
    sw.zaiFuseZuOut = 0;
    EXPECT_EQ(ColmDataCheck(sw), "1階 柱:No. 2 の通し柱の設定が不正です\r\n");
}

TEST_F(SupportCheckTest, CantileverRootStrutsAndPurlins) {
    Put(kind::kCgrd, 2, {Rec(1, 1, 2, 1), Rec(1, 3, 2, 3)});
    Put(kind::kColm, 1, {Rec(2, 1)});
    EXPECT_EQ(CantiDataCheck(), "2階 片持梁:No. 2 の元端支持点が不明  \r\n");
    // Level 3: a strut on a beam, one on nothing; a purlin on two struts,
    // one without support at its end.
    Put(kind::kGird, 3, {Rec(1, 1, 5, 1)});
    Put(kind::kTuka, 3, {Rec(2, 1), Rec(2, 5)});
    Put(kind::kMoya, 3, {Rec(2, 1, 2, 5), Rec(4, 2, 4, 6)});
    EXPECT_EQ(TukaDataCheck(), "R階 束:No. 2 の支持材がない\r\n");
    EXPECT_EQ(MoyaDataCheck(),
              "R階 ﾓﾔ:No. 2 左の支持点がない\r\n"
              "R階 ﾓﾔ:No. 2 右の支持点がない\r\n");
    // Purlins without struts, struts without purlins.
    gMembers.plain[kind::kTuka].Reset(2, 4, 1);
    EXPECT_EQ(TukaDataCheck(), "R階  の 束ﾃﾞｰﾀが ｾｯﾄ されていない \r\n");
    CurrentAppType = 3;
    EXPECT_EQ(TukaDataCheck(), "");
    EXPECT_EQ(MoyaDataCheck(), "");
}

TEST_F(SupportCheckTest, MixedStructureBeamsAndColumns) {
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    EXPECT_EQ(RcHariDataCheck(sw), "");  // no switch on
    sw.mix1FOut = 1;
    EXPECT_EQ(RcHariDataCheck(sw), "混構造では混構造梁が必要です(曲げ・又は木造床)\r\n");
    EXPECT_EQ(RcColmDataCheck(sw), "混構造では混構造柱が必要です(曲げ・又は木造床)\r\n");
    // RC beam 1 on RC columns at both ends; 2 on one; 3 on none.
    Put(kind::kRcGird, 2, {Rec(1, 1, 5, 1), Rec(1, 3, 5, 3), Rec(1, 5, 5, 5)});
    Put(kind::kRcColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 3), Rec(8, 8)});
    EXPECT_EQ(RcHariDataCheck(sw),
              "2階 混構造梁 :No. 2 の右端支持材がない\r\n"
              "2階 混構造梁:No. 3 の左右端支持材がない\r\n");
    EXPECT_EQ(RcColmDataCheck(sw), "1階 混構造柱:No. 4 の上支持材がない\r\n");
    // A timber second floor: timber beams on RC beams.
    gModel.Mix2FlorKind = 1;
    Put(kind::kGird, 2, {Rec(2, 1, 2, 3), Rec(6, 1, 6, 3)});
    EXPECT_EQ(RcHariDataCheck(sw),
              "2階 混構造梁 :No. 2 の右端支持材がない\r\n"
              "2階 混構造梁:No. 3 の左右端支持材がない\r\n"
              "2階 木造梁:No. 1 の右端支持材がない\r\n"
              "2階 木造梁:No. 2 の左右端支持材がない\r\n");
}

TEST_F(SupportCheckTest, CrossListAtAnEnd) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1), Rec(3, 1, 3, 3), Rec(1, 3, 5, 3)});
    Put(kind::kCgrd, 2, {Rec(3, 4, 3, 3)});
    std::vector<int32_t> no;
    std::vector<int16_t> k;
    int32_t n = GirdEndCrossList(kind::kGird, gMembers.plain[kind::kGird].At(2, 2), 2, 2, no, k, 0);
    n = GirdEndCrossList(kind::kCgrd, gMembers.plain[kind::kGird].At(2, 2), 2, 2, no, k, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(no, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(k, (std::vector<int16_t>{kind::kGird, kind::kCgrd}));
    EXPECT_EQ(GirdEndCrossList(kind::kGird, gMembers.plain[kind::kGird].At(2, 2), 2, 1, no, k, 0),
              1);
}

}  // namespace
}  // namespace zel::test
