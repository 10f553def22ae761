// The vertical axial-force run: loads traced storey by storey onto the
// columns, the work files per case and the combination files.
#include "chain_fixture.h"
#include "foundation/vqkiso.h"
#include "members/vqcolm.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

using VerticalRunTest = ChainTest;

// By hand: the roof (900 N/m2 x 16 m2) goes half to each x beam of level 3,
// 3600 N to each top column; the floor (600 x 16) 2400 to each ground-floor
// column; the wall (600 N/m2 x 4 m x 2.5 m) 3000 to each column at y = 1,
// the point load 500 to each column at y = 5; the top columns stand on the
// ground-floor ones. Live load P1: the floor's 1300 N/m2 gives 5200 each.
TEST_F(VerticalRunTest, SmallHouseByHand) {
    SmallHouse();
    ASSERT_EQ(doc->CalcPnn(0), 1) << Collected(ErrMsgKind::Ng) << Collected(ErrMsgKind::Fatal);
    const auto g = Totals("NC.101");
    const auto p1 = Totals("NC.102");
    const auto gp1 = Totals("GP1.100");
    const int32_t expectG[3][5] = {{}, {0, 9000, 9000, 6500, 6500}, {0, 3600, 3600, 3600, 3600}};
    for (int16_t s = 1; s <= 2; ++s) {
        for (int32_t c = 1; c <= 4; ++c) {
            const int32_t live = s == 1 ? 5200 : 0;
            EXPECT_EQ(At(g, s, c), expectG[s][c]) << s << "F " << c;
            EXPECT_EQ(At(p1, s, c), live) << s << "F " << c;
            EXPECT_EQ(At(gp1, s, c), expectG[s][c] + live) << s << "F " << c;
            EXPECT_EQ(doc->VQColm()->ColmLN(1, s, c), expectG[s][c]);
            EXPECT_EQ(doc->VQColm()->ColmLN(2, s, c), live);
        }
    }
    EXPECT_EQ(ColumnForceTotals[1][2], 14400);
    EXPECT_EQ(ColumnForceTotals[1][1], 31000);
    EXPECT_EQ(ColumnForceTotals[2][1], 20800);
    // No snow case: NC.104 is not written; GPS and GPS7 equal GP1.
    EXPECT_FALSE(Exists("NC.104"));
    EXPECT_EQ(Totals("GPS.100"), gp1);
    EXPECT_EQ(Totals("GPS7.100"), gp1);
    // The foundation got its copy of the storey-1 totals.
    EXPECT_EQ(ColumnForceTotals[1][0], 31000);
    EXPECT_FLOAT_EQ(doc->Kiso()->TotalW(), 51.8f);
    // Every load that arrived at a top column went on to the one below.
    EXPECT_EQ(Collected(ErrMsgKind::Fatal), "");
}

TEST_F(VerticalRunTest, WorkFileRecordsAndStoreyMarks) {
    SmallHouse();
    ASSERT_EQ(doc->CalcPnn(0), 1);
    std::string bytes;
    ASSERT_TRUE(RecordFileReadAll(WorkFilePath("NPL.101"), kColumnLoadRecordLength, bytes));
    std::vector<ColumnLoadIndexRecord> npl;
    for (size_t at = 0; at < bytes.size(); at += kColumnLoadRecordLength)
        npl.push_back(DecodeColumnLoad(bytes.data() + at));
    std::vector<size_t> marks;
    for (size_t i = 0; i < npl.size(); ++i)
        if (npl[i].column > 1000 || npl[i].column == 1000) marks.push_back(i);
    ASSERT_EQ(marks.size(), 2u);
    // Storey 2 closes first; a mark's source number is its own record number.
    EXPECT_EQ(npl[marks[0]].column, 2000);
    EXPECT_EQ(npl[marks[1]].column, 1000);
    for (size_t m : marks) {
        EXPECT_EQ(npl[m].sourceKind, 0);
        EXPECT_EQ(npl[m].sourceNo, static_cast<int16_t>(m + 1));
    }
    // The roof reached the top columns through the beams (pass 1, a
    // breakdown record as source); the top columns reached the ones below
    // directly (pass 0, kind 1, the column's number).
    for (size_t i = 0; i < marks[0]; ++i) {
        EXPECT_EQ(npl[i].pass, 1);
        EXPECT_NE(npl[i].sourceNo, 0);
    }
    int fromAbove = 0;
    for (size_t i = marks[0] + 1; i < marks[1]; ++i)
        if (npl[i].sourceKind == kind::kColm && npl[i].pass == 0) {
            ++fromAbove;
            EXPECT_EQ(npl[i].sourceNo, npl[i].column);
            EXPECT_EQ(npl[i].force, 3600);
        }
    EXPECT_EQ(fromAbove, 4);
    ASSERT_TRUE(RecordFileReadAll(WorkFilePath("NQL.101"), kBreakdownRecordLength, bytes));
    const LoadBreakdownRecord roof = DecodeBreakdown(bytes.data());
    EXPECT_EQ(roof.Ltype, kind::kRoof);
    EXPECT_EQ(roof.Qa + roof.Qb, 7200);
}

TEST_F(VerticalRunTest, CombinationsRoundHalvesToEven) {
    gModel.StoreyCount = 1;
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    AxialTable T;
    T.mode = 1;
    T.columns = 2;
    T.values.assign(4 * 3 * 2, 0);
    // Column 1: G + P1 = 100, S = 5; column 2: G + P1 = 100, S = 15.
    for (int32_t c : {1, 2}) {
        T.Set(1, 1, 1, c, 60);
        T.Set(2, 1, 1, c, 40);
        T.Set(3, 1, 1, c, 10);
    }
    T.Set(4, 1, 1, 1, 5);
    T.Set(4, 1, 1, 2, 15);
    ASSERT_TRUE(CombinationFilesWrite(T, 1, 2));
    EXPECT_EQ(Totals("GP1.100"), (std::vector<int32_t>{100, 100}));
    EXPECT_EQ(Totals("GP2.100"), (std::vector<int32_t>{70, 70}));
    EXPECT_EQ(Totals("GPS.100"), (std::vector<int32_t>{105, 115}));
    // 103.5 goes to 104, 110.5 to 110.
    EXPECT_EQ(Totals("GPS7.100"), (std::vector<int32_t>{104, 110}));
}

TEST_F(VerticalRunTest, SnowCaseAndAStaleSnowFileOfAnEarlierRun) {
    SmallHouse();
    VQGene& g = *doc->Gene();
    g.SnowHeight(30);
    g.SnowUnitWeight(20);
    g.SnowLpercent(100);
    g.SnowRoofFactor(1);
    doc->Snow35S(1);
    ASSERT_EQ(doc->CalcPnn(0), 1);
    // 600 N/m2 on two roof strips of 8 m2: 2400 to each top column, carried down.
    const auto s = Totals("NC.104");
    EXPECT_EQ(At(s, 2, 1), 2400);
    EXPECT_EQ(At(s, 1, 1), 2400);
    EXPECT_EQ(At(Totals("GPS.100"), 1, 1), 9000 + 5200 + 2400);
    EXPECT_EQ(At(Totals("GPS7.100"), 1, 1), 9000 + 5200 + 1680);
    EXPECT_TRUE(Exists("NL.104"));
    EXPECT_EQ(ColumnForceTotals[4][1], 9600);
    // Without snow the files of the snow case go; GPS and GPS7 equal GP1.
    doc->Snow35S(0);
    ASSERT_EQ(doc->CalcPnn(0), 1);
    for (const char* n : {"NQL.104", "NPL.104", "NC.104", "NL.104"}) EXPECT_FALSE(Exists(n)) << n;
    EXPECT_EQ(Totals("GPS.100"), Totals("GP1.100"));
    EXPECT_EQ(Totals("GPS7.100"), Totals("GP1.100"));
    EXPECT_EQ(ColumnForceTotals[4][1], 0);
}

TEST_F(VerticalRunTest, ASecondRunGivesTheSameTotals) {
    SmallHouse();
    ASSERT_EQ(doc->CalcPnn(0), 1);
    const ColumnForceTable first = ColumnForceTotals;
    ASSERT_EQ(doc->CalcPnn(0), 1);
    EXPECT_EQ(ColumnForceTotals, first);
    EXPECT_EQ(ColumnForceTotals[1][1], 31000);
}

TEST_F(VerticalRunTest, MixedStructureTracesDownToStoreyTwo) {
    SmallHouse();
    doc->Gene()->MixStructure(2);
    doc->Gene()->Mix2Flor(0);
    doc->Mix1FOut(0);
    ASSERT_EQ(doc->CalcPnn(0), 1);
    const auto g = Totals("NC.101");
    for (int32_t c = 1; c <= 4; ++c) {
        EXPECT_EQ(At(g, 2, c), 3600);
        EXPECT_EQ(At(g, 1, c), 0);
    }
    EXPECT_EQ(doc->Kiso()->ColmWPReady(), 0);
    EXPECT_EQ(Text("NL.101").find("1階"), std::string::npos);
}

TEST_F(VerticalRunTest, OneStoreyBuilding) {
    gModel.StoreyCount = 1;
    gModel.TopStorey = 1;
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5)});
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5), Rec(5, 1, 5, 5)});
    Put(kind::kRoof, 2, {Rec(1, 1, 5, 3, 1, 0), Rec(1, 3, 5, 5, 1, 0)});
    Put(kind::kWall, 1, {Rec(1, 1, 5, 1, 1, 2.5f, 2.5f)});
    Put(kind::kPload, 1, {Rec(1, 5, 0, 0, 1)});
    ASSERT_EQ(doc->CalcPnn(0), 1);
    const auto g = Totals("NC.101");
    // Roof 3600, wall 3000 at y = 1, the level-1 point load on column 3.
    EXPECT_EQ(At(g, 1, 1), 6600);
    EXPECT_EQ(At(g, 1, 2), 6600);
    EXPECT_EQ(At(g, 1, 3), 4600);
    EXPECT_EQ(At(g, 1, 4), 3600);
    // Walls and level-1 loads are in case G only.
    EXPECT_EQ(At(Totals("NC.102"), 1, 1), 0);
    EXPECT_NE(Collected(ErrMsgKind::Answer).find(" 床面積データによる合計   W = 21400"),
              std::string::npos);
}

TEST_F(VerticalRunTest, RoofsCountedWithAnotherFramingLevel) {
    SmallHouse();
    ASSERT_EQ(doc->CalcPnn(0), 1);
    const auto base = Totals("NC.101");
    // The same roof drawn one level down, counted with the framing above.
    Put(kind::kRoof, 3, {Rec(999, 0, 1, 1), Rec(999, 0, 1, 1)});
    Put(kind::kRoof, 2, {Rec(1, 1, 5, 3, 1, 1), Rec(1, 3, 5, 5, 1, 1)});
    ASSERT_EQ(doc->CalcPnn(0), 1);
    EXPECT_EQ(Totals("NC.101"), base);
    EXPECT_EQ(doc->RoofListUp(2), (std::vector<int32_t>{1, 2}));
    // Placed after the area members of its own level: the same again.
    Put(kind::kRoof, 2, {Rec(999, 0, 1, 1), Rec(999, 0, 1, 1)});
    Put(kind::kRoof, 3, {Rec(1, 1, 5, 3, 1, -1), Rec(1, 3, 5, 5, 1, -1)});
    ASSERT_EQ(doc->CalcPnn(0), 1);
    EXPECT_EQ(Totals("NC.101"), base);
    EXPECT_EQ(doc->RoofListDown(3), (std::vector<int32_t>{1, 2}));
    // Counted with the framing above the top one, or any other value: never traced.
    for (float v : {1.0f, 2.0f}) {
        Put(kind::kRoof, 3, {Rec(1, 1, 5, 3, 1, v), Rec(1, 3, 5, 5, 1, v)});
        ASSERT_EQ(doc->CalcPnn(0), 1);
        EXPECT_EQ(At(Totals("NC.101"), 2, 1), 0) << v;
    }
}

TEST_F(VerticalRunTest, TracingErrorRemovesOnlyTheFilesOfTheRun) {
    SmallHouse();
    WriteFileBytes(WorkFilePath("keep.txt"), "x");
    WriteFileBytes(WorkFilePath("QL.101"), "");
    UnplaceableBeam();
    EXPECT_EQ(doc->CalcPnn(0), -1);
    EXPECT_EQ(doc->CalcError(), 1);
    for (const char* n : {"NQL.101", "NPL.101", "NC.101", "NL.101", "GP1.100"})
        EXPECT_FALSE(Exists(n)) << n;
    EXPECT_TRUE(Exists("keep.txt"));
    EXPECT_TRUE(Exists("QL.101"));
    EXPECT_NE(Collected(ErrMsgKind::Ng).find("同レベルの直交梁が見付からない"), std::string::npos);
}

TEST_F(VerticalRunTest, SnowGradeTwoAsksForSnow) {
    SmallHouse();
    doc->VIVozorud()->SnowRank(2);
    EXPECT_EQ(doc->CalcPnn(0), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "積雪等級が 2 と設定されていますが\r\n積雪量または単位重量が設定されていません。");
    EXPECT_FALSE(Exists("NQL.101"));
    EXPECT_FALSE(Exists("NC.101"));
    // With snow but the snow check off: Yes turns it on.
    doc->Gene()->SnowHeight(30);
    doc->Gene()->SnowUnitWeight(20);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(doc->CalcPnn(0), 1);
    EXPECT_EQ(doc->Gene()->SnowCheck(), 1);
    EXPECT_EQ(doc->Snow35S(), 1);
    EXPECT_TRUE(Exists("NC.104"));
}

}  // namespace
}  // namespace zel::test
