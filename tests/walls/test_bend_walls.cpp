// Walls on beams: which walls stand on a beam, the beams that carry them, the
// data check and the beam model of a group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bend_fixture.h"
#include "document/vqdezedado.h"
#include "loads/support_search.h"

namespace zel::test {
namespace {

TEST_F(BendTest, OneStoreyHasNothingToReduceAndAStoreyWithoutWallsStopsTheCheck) {
    Storeys(1);
    Put(4, 1, {Wall(0.91f, 0.91f, 0.91f, 3.64f)});
    EXPECT_EQ(bw().BendDataCheck(), 1);
    EXPECT_EQ(bw().BendWallCount(), 0);
    for (int16_t dir : {0, 1, 2}) EXPECT_EQ(bw().EWallNoValue(1, 1, dir), 1);

    // Three storeys: storey 3 has a wall on a beam, storey 2 no wall at all.
    Storeys(3);
    Put(2, 2, {Beam(0.91f, 0.91f, 0.91f, 3.64f)});
    Put(2, 3, {Beam(0.91f, 0.91f, 0.91f, 3.64f)});
    Put(4, 3, {Wall(0.91f, 1.82f, 0.91f, 2.73f)});
    EXPECT_EQ(bw().BendDataCheck(), 0);
    EXPECT_TRUE(Has(Messages(), "2F の耐力壁がない。")) << Messages();
}

TEST_F(BendTest, TheMenuCheckTellsWhetherTheDialogMayOpen) {
    Put(2, 2, {Beam(0.91f, 0.91f, 0.91f, 3.64f)});
    EXPECT_EQ(bw().CalcBendClick(), -1);  // storey 2 without walls: the data check's 0
    Put(1, 1, {Col(0.91f, 0.91f), Col(0.91f, 2.73f)});
    Put(4, 2, {Wall(0.91f, 0.91f, 0.91f, 2.73f)});
    EXPECT_EQ(bw().CalcBendClick(), 1);  // nothing to reduce
    EXPECT_EQ(bw().BendWallCount(), 0);
}

TEST_F(BendTest, AWallEndNeedsAColumnAtTheWallsLevelOrAWallBelow) {
    Put(1, 1, {Col(0.91f, 0.91f), Col(0.91f, 2.73f, 0.3f), Col(3.64f, 0.91f), Col(3.64f, 2.73f)});
    // A storey-1 wall passes under (0.91, 2.73); another carries the ends at x = 5.46.
    Put(4, 1, {Wall(0.91f, 0.91f, 0.91f, 3.64f), Wall(5.46f, 0.91f, 5.46f, 3.64f)});
    Put(2, 2,
        {Beam(0.91f, 0.91f, 0.91f, 3.64f), Beam(0.91f, 0.91f, 3.64f, 0.91f),
         Beam(3.64f, 0.91f, 3.64f, 2.73f), Beam(5.46f, 0.91f, 5.46f, 3.64f)});
    Put(4, 2,
        {Wall(0.91f, 0.91f, 0.91f, 2.73f), Wall(3.64f, 0.91f, 3.64f, 2.73f),
         Wall(0.91f, 0.91f, 3.64f, 0.91f), Wall(5.46f, 0.91f, 5.46f, 2.73f)});
    // Only wall 1: its end column drops 0.3 below the floor, and the wall
    // under the point does not count once a column stands there.
    EXPECT_EQ(bw().BendEwallSet(), 1);
    EXPECT_EQ(bw().BendWallKai(1), 2);
    EXPECT_EQ(bw().BendWallNo(1), 1);
    EXPECT_EQ(bw().BendPWallNo(1), 0);
    EXPECT_EQ(bw().BendGirdCount(), 1);
    EXPECT_EQ(bw().BendGirdNo(1), 1);
    EXPECT_EQ(bw().BendGirdIndex(2, 1), 1);
    EXPECT_EQ(bw().BendGirdIndex(2, 2), 0);
    bw().BendWallInit();
    EXPECT_EQ(bw().BendWallCount(), -1);
    EXPECT_EQ(bw().BendGirdCount(), 0);
}

TEST_F(BendTest, AnRcColumnHasNoTopDropOfItsOwn) {
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    doc->CalcCondition_V(4, 1);
    Put(15, 1, {Col(0.91f, 0.91f), Col(0.91f, 2.73f)});
    // Wooden column records with the same numbers, dropped 0.3 m elsewhere.
    Put(1, 1, {Col(5.46f, 5.46f, 0.3f), Col(6.37f, 5.46f, 0.3f)});
    Put(16, 2, {Rec(0.91f, 0.91f, 0.91f, 3.64f, 0, 5)});
    Put(4, 2, {Wall(0.91f, 0.91f, 0.91f, 2.73f)});
    EXPECT_EQ(bw().BendEwallSet(), 0);
    EXPECT_EQ(bw().BendWallCount(), 0);
}

TEST_F(BendTest, StoreyThreeWallsNeedTheFirstStoreyUnderTheirEnds) {
    Storeys(3);
    Put(1, 1, {Col(0.91f, 0.91f)});
    Put(1, 2, {Col(0.91f, 0.91f), Col(0.91f, 2.73f)});
    Put(4, 1, {Wall(0.91f, 0.91f, 3.64f, 0.91f)});
    Put(4, 2, {Wall(0.91f, 0.91f, 3.64f, 0.91f)});
    Put(2, 2, {Beam(0.91f, 0.91f, 3.64f, 0.91f)});
    Put(2, 3, {Beam(0.91f, 0.91f, 0.91f, 2.73f)});
    // On storey-2 columns at both ends, but nothing of storey 1 under (0.91, 2.73).
    Put(4, 3, {Wall(0.91f, 0.91f, 0.91f, 2.73f), Wall(5.0f, 0.91f, 5.0f, 2.0f)});
    EXPECT_EQ(bw().BendEwallSet(), -2);  // the second wall has no beam
    EXPECT_EQ(bw().BendWallNo(1), 1);
    EXPECT_TRUE(Has(Messages(), "3F耐力壁 No.2 の支持梁がありません")) << Messages();

    // The beam of a third wall rests on two storey-2 columns with nothing under
    // them on storey 1: invalid supports.
    ErrJobStart();
    Put(1, 2, {Col(0.91f, 0.91f), Col(0.91f, 2.73f), Col(3.64f, 4.55f), Col(6.37f, 4.55f)});
    Put(2, 3, {Beam(0.91f, 0.91f, 0.91f, 2.73f), Beam(3.64f, 4.55f, 6.37f, 4.55f)});
    Put(4, 3, {Wall(4.55f, 4.55f, 5.46f, 4.55f), Rec(9999, 0, 9999, 0)});
    EXPECT_EQ(bw().BendEwallSet(), 1);
    BendBeamList beams;
    EXPECT_EQ(bw().BendWallGirdList(3, 1, beams), 1);
    std::vector<SpanPointRec> pts;
    int32_t l = 0, r = 0;
    ASSERT_EQ(bw().BendSupportSet(3, beams, pts, l, r), 2);
    std::vector<int16_t> group{1};
    EXPECT_EQ(bw().BendSupportTrim(group, pts), 0);
    EXPECT_EQ(pts[0].kind, 0);
    EXPECT_EQ(bw().BendSuportCheck(), "3 階 耐力壁No.1 の支点が無効(2 階 梁曲げ不可)\r\n");
}

TEST_F(BendTest, SupportingBeamsFollowTheWallAndTheFirstBeamsEnds) {
    Put(1, 1, {Col(0.91f, 3.64f), Col(0.91f, 5.46f), Col(4.55f, 4.55f)});
    Put(2, 2,
        {Beam(0.91f, 3.64f, 2.73f, 3.64f), Beam(2.73f, 3.64f, 4.55f, 3.64f),
         Beam(0.91f, 5.46f, 4.55f, 5.46f), Beam(4.55f, 4.55f, 4.55f, 6.37f),
         Beam(3.64f, 6.37f, 5.46f, 6.37f)});
    // Wall 1 runs beyond beam 1 onto beam 2; wall 2 stands on beam 3, whose
    // end rests on beam 4, which rests on beam 5.
    Put(4, 2, {Wall(1.82f, 3.64f, 3.64f, 3.64f), Wall(1.82f, 5.46f, 3.64f, 5.46f)});
    EXPECT_EQ(bw().BendEwallSet(), 2);
    EXPECT_EQ(bw().BendGirdCount(), 4);
    for (GirdRef g : {1, 2, 3, 4}) EXPECT_GT(bw().BendGirdIndex(2, g), 0) << g;
    EXPECT_EQ(bw().BendGirdIndex(2, 5), 0);  // found in the second stage: not searched
    EXPECT_EQ(Messages(), "");

    // Two walls on a beam without species: one line for the beam.
    Put(2, 2,
        {Beam(0.91f, 3.64f, 2.73f, 3.64f), Beam(2.73f, 3.64f, 4.55f, 3.64f),
         Beam(0.91f, 5.46f, 4.55f, 5.46f), Beam(4.55f, 4.55f, 4.55f, 6.37f),
         Beam(3.64f, 6.37f, 5.46f, 6.37f), Rec(0.91f, 7.28f, 4.55f, 7.28f, 0, 105, 240)});
    Put(4, 2,
        {Wall(1.82f, 3.64f, 3.64f, 3.64f), Wall(1.82f, 5.46f, 3.64f, 5.46f),
         Wall(1.82f, 7.28f, 2.73f, 7.28f), Wall(2.73f, 7.28f, 3.64f, 7.28f)});
    EXPECT_EQ(bw().BendEwallSet(), -4);
    EXPECT_EQ(bw().BendGirdCount(), -5);
    EXPECT_EQ(Count(Messages(), "2 階  No.6  梁の断面が設定されていません"), 1) << Messages();
    EXPECT_EQ(bw().BendGirdNo(4), 6);  // the count is read by its magnitude
}

// A continuous beam of level 2 along y = 3.64 over storey-1 columns.
class BendGroupTest : public BendTest {
protected:
    void Beam3(std::initializer_list<MemberRec> cols) {
        Put(1, 1, cols);
        Put(2, 2, {Beam(0.91f, 3.64f, 7.28f, 3.64f)});
    }
    std::vector<int16_t> Next(int16_t& kind) {
        std::vector<int16_t> g;
        BendBeamList beams;
        bw().BendWallGroupNext(g, beams, kind);
        for (int16_t i : g) bw().FactorEntry(i).p1 = 1;  // processed
        return g;
    }
};

TEST_F(BendGroupTest, WallsInOneSpanFormAGroupAndTheNextSpanStartsANewOne) {
    Beam3({Col(0.91f, 3.64f), Col(4.55f, 3.64f), Col(7.28f, 3.64f)});
    Put(4, 2,
        {Wall(1.82f, 3.64f, 2.73f, 3.64f), Wall(2.73f, 3.64f, 3.64f, 3.64f),
         Wall(5.46f, 3.64f, 6.37f, 3.64f)});
    ASSERT_EQ(bw().BendEwallSet(), 3);
    // The first group's model: the span 0.91 .. 4.55 over the columns.
    BendBeamList beams{1};
    std::vector<SpanPointRec> pts;
    int32_t l = 0, r = 0;
    ASSERT_EQ(bw().BendSupportSet(2, beams, pts, l, r), 3);
    std::vector<int16_t> g{1, 2};
    ASSERT_EQ(bw().BendSupportTrim(g, pts), 2);
    EXPECT_FLOAT_EQ(pts[0].x, 0.91f);
    EXPECT_FLOAT_EQ(pts[1].x, 4.55f);
    EXPECT_EQ(g.size(), 2u);

    int16_t kind = 9;
    EXPECT_EQ(Next(kind), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(Next(kind), (std::vector<int16_t>{3}));
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(Next(kind).empty());
}

TEST_F(BendGroupTest, AWallOverAnInnerColumnIsATwoSpanGroup) {
    Beam3({Col(0.91f, 3.64f), Col(3.64f, 3.64f), Col(7.28f, 3.64f)});
    Put(4, 2, {Wall(2.73f, 3.64f, 4.55f, 3.64f)});
    ASSERT_EQ(bw().BendEwallSet(), 1);
    int16_t kind = 0;
    EXPECT_EQ(Next(kind).size(), 1u);
    EXPECT_EQ(kind, -1);
}

TEST_F(BendGroupTest, AnInnerColumnDroppedBelowTheFloorIsNoSupport) {
    Beam3({Col(0.91f, 3.64f), Col(3.64f, 3.64f, 0.2f), Col(7.28f, 3.64f)});
    Put(4, 2, {Wall(1.82f, 3.64f, 2.73f, 3.64f)});
    ASSERT_EQ(bw().BendEwallSet(), 1);
    EXPECT_EQ(bw().BendGirdSupport(1, 2), 2);
    BendBeamList beams{1};
    std::vector<SpanPointRec> pts;
    int32_t l = 0, r = 0;
    ASSERT_EQ(bw().BendSupportSet(2, beams, pts, l, r), 2);
    EXPECT_FLOAT_EQ(pts[1].x - pts[0].x, 6.37f);
    int16_t kind = 9;
    EXPECT_EQ(Next(kind).size(), 1u);
    EXPECT_EQ(kind, 0);
}

TEST_F(BendTest, SecondaryBeamsUnderTheBeamEnds) {
    doc->CalcCondition_G(0);
    // Cantilever 1 (free end first) continued by beam 1 over two columns.
    Put(1, 1, {Col(1.82f, 9.1f), Col(5.46f, 9.1f)});
    Put(2, 2, {Beam(1.82f, 9.1f, 5.46f, 9.1f)});
    Put(3, 2, {Beam(0.91f, 9.1f, 1.82f, 9.1f)});
    MemberRec canti;
    MemberGet(3, 2, 1, canti);
    EXPECT_EQ(bw().HikaeGirdGet(2, canti, 0), 1);
    EXPECT_FLOAT_EQ(bw().HikaeSpanGet(canti, 1, 2), 3.64f);
    float pos = 0;
    double ei = 0;
    std::string text;
    const SpanPointRec onCanti{1.365f, 9.1f, 3, 1};
    EXPECT_FLOAT_EQ(bw().SubGirdCalc(2, 70, 0, onCanti, pos, ei, text, "左２次梁", 0), 0.91f);
    EXPECT_FLOAT_EQ(pos, 0.455f);
    EXPECT_DOUBLE_EQ(ei, 8467200000.0);
    // On a column: no secondary beam.
    const SpanPointRec onColumn{1.82f, 9.1f, 1, 1};
    EXPECT_EQ(bw().SubGirdCalc(2, 70, 0, onColumn, pos, ei, text, "左２次梁", 0), 0);
    EXPECT_EQ(text, "");
    // On beam 1 between its columns: the span that holds the point.
    const SpanPointRec onBeam{2.73f, 9.1f, 2, 1};
    EXPECT_FLOAT_EQ(bw().SubGirdCalc(2, 70, 0, onBeam, pos, ei, text, "右２次梁", 0), 3.64f);
    EXPECT_FLOAT_EQ(pos, 0.91f);
}

TEST_F(BendTest, StiffnessOfABeamSpan) {
    ASSERT_FLOAT_EQ(MaterialDatabase()->Wood().Young(1), 700);
    Put(2, 2, {Beam(0.91f, 0.91f, 4.55f, 0.91f)});
    std::string text;
    doc->CalcCondition_G(0);
    // I0 = 10.5 * 24^3 / 12 = 12096 cm4; EI = 1000 * 700 * 12096 N cm2.
    EXPECT_DOUBLE_EQ(bw().GirdEIGet(2, 1, 0, 0, 0, 0, text), 8467200000.0);
    EXPECT_TRUE(Has(text, "BxD = 105x240　有効 I' = 1.00 x 12096 = 12096　ﾔﾝｸﾞ係数 = 700 kN/cm^2"))
        << text;
    // With the notch reduction on, a span with nothing framing into it keeps 0.9 of I.
    doc->CalcCondition_G(1);
    EXPECT_DOUBLE_EQ(bw().GirdEIGet(2, 1, 0, 0, 0, 0, text), 1000.0 * 700 * 10886);
    EXPECT_TRUE(Has(text, "有効 I' = 0.90 x 12096 = 10886")) << text;
    // Mixed structure: the stored E·I in 10^6 kN cm2.
    gModel.MixStructureKind = 1;
    Put(16, 2, {Rec(0.91f, 0.91f, 4.55f, 0.91f, 0, 5)});
    Put(3, 2, {Rec(0.91f, 2.0f, 0.91f, 2.91f, 50, 3)});
    EXPECT_DOUBLE_EQ(bw().GirdEIGet(2, 1001, 0, 0, 0, 0, text), 5e9);
    EXPECT_EQ(text, "混構造梁　ﾔﾝｸﾞ係数*断面2次ﾓｰﾒﾝﾄ = 5 *10^6 kN/cm^2");
    EXPECT_DOUBLE_EQ(bw().GirdEIGet(2, -1, 0, 0, 0, 0, text), 3e9);
}

TEST_F(BendTest, OpeningAnotherProjectForgetsTheWalls) {
    DocumentHooksInstall();
    Put(2, 2, {Beam(0.91f, 0.91f, 0.91f, 3.64f)});
    Put(4, 2, {Wall(0.91f, 0.91f, 0.91f, 2.73f)});
    EXPECT_EQ(bw().BendEwallSet(), 1);
    ModelInit(-1);
    EXPECT_EQ(bw().BendWallCount(), -1);
    EXPECT_EQ(bw().BendGirdCount(), 0);
}

}  // namespace
}  // namespace zel::test
