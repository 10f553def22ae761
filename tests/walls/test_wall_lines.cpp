// The wall-line calculation driver, its switches, the storey outlines and the
// grouping of walls into lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wall_fixture.h"

namespace zel::test {
namespace {

// Answers of the objects the calculation asks, scripted.
struct LineLinks : WallCalcLinks {
    int16_t bendCheck = 1;
    int bendCalcs = 0;
    int16_t BendDataCheck() override { return bendCheck; }
    void BendEWallCalc() override { ++bendCalcs; }
};

class WallLinesTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        jiku().Links(&links);
    }
    // A floor rectangle on every storey so that outlines close.
    void Floors(float x2 = 9.1f, float y2 = 7.28f) {
        for (int s = 1; s <= gModel.StoreyCount; ++s) Put(17, s, {Rec(0.91f, 0.91f, x2, y2)});
    }
    const MemberRec& Extent(int storey, int direction, int line) {
        return *jiku().StateForTest().extents.At(storey, direction, line);
    }
    LineLinks links;
};

TEST_F(WallLinesTest, StoreyWithoutBearingWallsComputesNothing) {
    Floors();
    Put(4, 1, {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1)});
    jiku().StateForTest().calcTypeCase = 4;
    jiku().StateForTest().lines.Reset(3);
    EXPECT_EQ(jiku().Calc(4, 0, 1), 0);
    EXPECT_EQ(jiku().CalcTypeCase(), 0);
    EXPECT_EQ(jiku().EWallLineCount(), 3);  // no table changed
}

TEST_F(WallLinesTest, SwitchesOfACalculationType) {
    Storeys(1);
    Floors();
    Put(4, 1, {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1), Rec(0.91f, 0.91f, 3.64f, 0.91f, 1)});
    VQEJiku& j = jiku();
    // Article 46 mode: four cases whenever the mode is normal, nothing else.
    EXPECT_EQ(j.Calc(0, 0, 1), 8);
    EXPECT_EQ(j.CalcTypeCase(), 4);
    EXPECT_EQ(j.Calc(0, 0, 0), 0 + 0);
    EXPECT_EQ(j.CalcTypeCase(), 1);
    // Single braces by direction on, but no wall has a brace direction.
    doc->CalcCondition_V(5, 1);
    EXPECT_EQ(j.Calc(2, 0, 1), 0);
    EXPECT_EQ(j.CalcTypeCase(), 1);
    // With a brace direction: four cases.
    Put(4, 1, {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1, 1), Rec(0.91f, 0.91f, 3.64f, 0.91f, 1)});
    EXPECT_EQ(j.Calc(2, 0, 1), 8);
    EXPECT_EQ(j.CalcTypeCase(), 4);
    EXPECT_EQ(j.Calc(0, 0, 0), 0);  // the Article 46 mode does not ask the walls
    // Quasi-walls and waist walls on, walls on beams off (one storey), one case.
    Put(4, 1, {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1), Rec(0.91f, 0.91f, 3.64f, 0.91f, 1)});
    doc->CalcCondition_V(0, 1);
    doc->CalcCondition_V(1, 1);
    EXPECT_EQ(j.Calc(2, 0, 1), 4 + 2);
    EXPECT_EQ(j.Calc(1, 0, 1), 0);       // type 1: no quasi-walls
    EXPECT_EQ(j.Calc(-3, 0, 1), 4 + 2);  // line merging
    EXPECT_EQ(links.bendCalcs, 0);
}

TEST_F(WallLinesTest, WallsOnBeamsAreCheckedFirst) {
    Floors();
    for (int s = 1; s <= 2; ++s)
        Put(4, s, {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1), Rec(0.91f, 0.91f, 3.64f, 0.91f, 1)});
    VQEJiku& j = jiku();
    // Two storeys: the reduction is asked for; a failing check stops.
    links.bendCheck = 0;
    j.StateForTest().calcTypeCase = 1;
    EXPECT_EQ(j.Calc(4, 0, 1), -1);
    EXPECT_EQ(j.CalcTypeCase(), 0);
    links.bendCheck = 1;
    EXPECT_EQ(j.Calc(4, 0, 1), 1);
    EXPECT_EQ(links.bendCalcs, 1);
    // Without the project's objects no wall stands on a beam.
    j.Links(nullptr);
    EXPECT_EQ(j.Calc(4, 0, 1), 1);
    // A mixed structure without its own switch computes without reduction.
    j.Links(&links);
    gModel.MixStructureKind = 1;
    EXPECT_EQ(j.Calc(4, 0, 1), 0);
    EXPECT_EQ(j.CalcTypeCase(), 1);
    doc->CalcCondition_V(4, 1);
    EXPECT_EQ(j.Calc(4, 0, 1), 1);
}

TEST_F(WallLinesTest, QuasiWallsEnterTheLinesOnlyWhereTheyCount) {
    Storeys(1);
    Floors();
    Put(4, 1, {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1)});
    Put(5, 1, {Rec(5.46f, 0.91f, 5.46f, 2.73f, 1)});
    VQEJiku& j = jiku();
    doc->CalcCondition_V(0, 1);
    EXPECT_EQ(j.CalcPEwall(), 1);
    EXPECT_EQ(j.GetEWallLines(2), 2);  // the quasi-wall opens a line of its own
    EXPECT_EQ(j.GetEWallLines(0), 0);  // not for the Article 46 check
    CurrentAppType = 1;
    EXPECT_EQ(j.GetEWallLines(1), 0);  // never in type 1
}

TEST_F(WallLinesTest, OutlinesBoundsAndAStoreyWithoutOne) {
    Put(17, 1, {Rec(0.91f, 0.91f, 9.1f, 7.28f)});
    for (int s = 1; s <= 2; ++s) Put(4, s, {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1)});
    VQEJiku& j = jiku();
    j.GetEWallLines(4);
    EXPECT_NE(Messages().find("2F 地震床まわりの閉じたデータの作成エラー"), std::string::npos)
        << Messages();
    EXPECT_FLOAT_EQ(j.OutSideWall(1, 1, 1), 0);  // the storeys below keep no bounds
    Put(17, 2, {Rec(0.91f, 0.91f, 9.1f, 7.28f)});
    j.GetEWallLines(4);
    EXPECT_FLOAT_EQ(j.OutSideWall(1, 1, 1), 0.91f);
    EXPECT_FLOAT_EQ(j.OutSideWall(1, 1, 2), 9.1f);
    EXPECT_FLOAT_EQ(j.OutSideWall(2, 2, 1), 0.91f);
    EXPECT_FLOAT_EQ(j.OutSideWall(2, 2, 2), 7.28f);
    EXPECT_EQ(j.KaiOutline(1).Count(), 4);
    EXPECT_NE(j.KaiOutlineOrient(1), 0);
}

TEST_F(WallLinesTest, WallsOnOneStraightLineShareItWhateverTheGap) {
    Storeys(1);
    Put(4, 1,
        {Rec(3.64f, 0.91f, 3.64f, 1.82f, 1), Rec(3.64f, 3.82f, 3.64f, 5.46f, 1),
         Rec(4.55f, 0.91f, 4.55f, 1.82f, 1, 0, 0, 1, 0.3f)});
    VQEJiku& j = jiku();
    j.GetEWallLines(4);
    EXPECT_EQ(j.SearchEWallLine(1, 1, 1), 1);
    EXPECT_EQ(j.SearchEWallLine(1, 2, 1), 1);
    EXPECT_FLOAT_EQ(Extent(1, 1, 1).x1, 3.64f);
    EXPECT_FLOAT_EQ(Extent(1, 1, 1).y2, 1.82f);  // the second wall widens nothing by itself
    // The inclined frame's offset moves the wall onto its own line.
    EXPECT_EQ(j.SearchEWallLine(1, 3, 1), 2);
    EXPECT_FLOAT_EQ(Extent(1, 1, 2).x1, 4.85f);
    // A wall at 3.64 + 0.3 = 3.94 joins that line.
    Put(4, 1,
        {Rec(3.94f, 0.91f, 3.94f, 1.82f, 1), Rec(3.64f, 0.91f, 3.64f, 1.82f, 1, 0, 0, 1, 0.3f)});
    j.GetEWallLines(4);
    EXPECT_EQ(j.SearchEWallLine(1, 2, 1), 1);
    EXPECT_FLOAT_EQ(Extent(1, 1, 1).x1, 3.94f);
}

TEST_F(WallLinesTest, ObliqueWallsShareTheEntryOfTheirMidpoint) {
    Storeys(1);
    Put(4, 1,
        {Rec(0.91f, 0.91f, 1.82f, 1.82f, 1), Rec(0.91f, 1.82f, 1.82f, 0.91f, 1),
         Rec(0.9104f, 0.9104f, 1.8204f, 1.8204f, 1)});
    VQEJiku& j = jiku();
    // An oblique wall appends an entry holding its midpoint; the other
    // direction's wall with the same midpoint appends its own.
    EXPECT_EQ(j.GetEWallLines(4), 3);
    const int16_t up = MemberDirection(Rec(0.91f, 0.91f, 1.82f, 1.82f));
    EXPECT_FLOAT_EQ(Extent(1, up, 2).x1, 1.365f);
    EXPECT_FLOAT_EQ(Extent(1, up, 2).y1, 1.365f);
    EXPECT_FLOAT_EQ(Extent(1, up, 2).x2, 0);  // only the midpoint
    EXPECT_EQ(j.SearchEWallLine(1, 1, 2), 2);
    EXPECT_EQ(j.SearchEWallLine(1, 3, 2), 2);  // same midpoint at 3 decimals
    const int16_t down = MemberDirection(Rec(0.91f, 1.82f, 1.82f, 0.91f));
    ASSERT_NE(down, up);
    EXPECT_EQ(j.SearchEWallLine(1, 2, 2), 3);
}

TEST_F(WallLinesTest, LineRunsOnAlongCollinearBeamsAbove) {
    Put(4, 1, {Rec(2.73f, 0.91f, 2.73f, 2.73f, 1)});
    Put(2, 2,
        {Rec(2.73f, 0.91f, 2.73f, 6.37f), Rec(2.73f, 6.37f, 2.73f, 8.19f),
         Rec(2.73f, 9.1f, 2.73f, 10.0f)});
    VQEJiku& j = jiku();
    j.GetEWallLines(4);
    EXPECT_FLOAT_EQ(Extent(1, 1, 1).y1, 0.91f);
    EXPECT_FLOAT_EQ(Extent(1, 1, 1).y2, 8.19f);  // 5.46 m beam, then the next; not the far one
}

TEST_F(WallLinesTest, FloorsAboveExtendTheLineUntilAPassChangesNothing) {
    Put(4, 1, {Rec(2.73f, 1.82f, 2.73f, 3.64f, 1)});
    // The first rectangle holds the line's start, the second its new end;
    // the third lies along the line but apart from it.
    Put(17, 2,
        {Rec(0.91f, 0.91f, 5.46f, 4.55f), Rec(0.91f, 4.55f, 5.46f, 6.37f),
         Rec(0.91f, 7.28f, 5.46f, 9.1f)});
    VQEJiku& j = jiku();
    j.GetEWallLines(4);
    EXPECT_FLOAT_EQ(Extent(1, 1, 1).y1, 0.91f);
    EXPECT_FLOAT_EQ(Extent(1, 1, 1).y2, 6.37f);
}

TEST_F(WallLinesTest, CantileveredBalconiesDoNotExtendTheLine) {
    Put(17, 1, {Rec(0.91f, 0.91f, 9.1f, 7.28f)});
    Put(17, 2, {Rec(0.91f, 0.91f, 9.1f, 7.28f)});
    Put(4, 1, {Rec(0.91f, 2.73f, 3.64f, 2.73f, 1)});
    Put(4, 2, {Rec(0.91f, 2.73f, 3.64f, 2.73f, 1)});
    VQEJiku& j = jiku();
    // A balcony that counts for the lines but not for the storey outline
    // (type 1 outlines take balconies whose second and third values are 1).
    CurrentAppType = 1;
    // Three corners outside the storey-1 outline: cantilevered.
    Put(18, 2, {Rec(9.1f, 1.82f, 12.0f, 3.64f, 0, 1)});
    j.GetEWallLines(1);
    EXPECT_TRUE(j.KatamotiBalc(1, 2));
    EXPECT_FLOAT_EQ(Extent(1, 2, 1).x2, 9.1f);  // the floor, not the balcony
    // One corner outside: carried, and the line runs onto it.
    Put(17, 1, {Rec(0.91f, 0.91f, 12.0f, 3.0f), Rec(0.91f, 3.0f, 9.1f, 7.28f)});
    j.GetEWallLines(1);
    EXPECT_FALSE(j.KatamotiBalc(1, 2));
    EXPECT_FLOAT_EQ(Extent(1, 2, 1).x2, 12.0f);
    EXPECT_FALSE(j.KatamotiBalc(0, 2));
}

TEST_F(WallLinesTest, SortPutsEmptyEntriesLast) {
    WallLineState& w = jiku().StateForTest();
    w.lines.Reset(3);
    auto set = [&](int line, float pos, float ld) {
        w.lines.At(1, 2, line)->pos = pos;
        w.lines.At(1, 2, line)->ld = ld;
    };
    set(1, 5.0f, 1.23456f);
    set(2, 0, 0);
    set(3, 2.0f, 2.5f);
    w.lines.At(1, 2, 2)->ldText = "kept";
    jiku().WallLineSort();
    EXPECT_FLOAT_EQ(w.lines.At(1, 2, 1)->pos, 2.0f);
    EXPECT_FLOAT_EQ(w.lines.At(1, 2, 2)->pos, 5.0f);
    EXPECT_FLOAT_EQ(w.lines.At(1, 2, 2)->ld, 1.235f);
    EXPECT_FLOAT_EQ(w.lines.At(1, 2, 3)->pos, 0);
    EXPECT_EQ(w.lines.At(1, 2, 3)->ldText, "kept");
}

TEST_F(WallLinesTest, PositionsOfAStoreyWithoutLines) {
    Storeys(1);
    Floors();
    Put(4, 1, {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1), Rec(5.46f, 0.91f, 5.46f, 3.64f, 1)});
    std::vector<float> pos = {7, 7, 7};
    EXPECT_EQ(jiku().ZoneXYPos(1, 1, pos, 0), 1);
    EXPECT_EQ(pos, (std::vector<float>{0, 0}));
    // An exterior wall on the outer bound puts the bound in.
    Put(6, 1, {Rec(0.91f, 0.91f, 0.91f, 7.28f, 0, 2.9f, 2.9f)});
    EXPECT_EQ(jiku().ZoneXYPos(1, 1, pos, 0), 2);
    EXPECT_EQ(pos, (std::vector<float>{0, 0.91f, 999}));
    // No walls to gather: 0 and the array as it was.
    ModelInit(-1);
    EXPECT_EQ(jiku().ZoneXYPos(1, 1, pos, 0), 0);
    EXPECT_EQ(pos.size(), 3u);
}

// Within a calculation the wall lines are gathered once and serve the
// lookups after it, until a member changes in any way: the positions are
// always those of a gathering anew, and none is kept after the scope.
TEST_F(WallLinesTest, GatheredLinesServeTheLookupsUntilAMemberChanges) {
    Storeys(1);
    Floors();
    Put(4, 1, {Rec(0.91f, 0.91f, 0.91f, 3.64f, 1), Rec(5.46f, 0.91f, 5.46f, 3.64f, 1)});
    Put(6, 1, {Rec(0.91f, 0.91f, 0.91f, 7.28f, 0, 2.9f, 2.9f)});
    const std::vector<float> onBound = {0, 0.91f, 999}, none = {0, 0};
    std::vector<float> pos;
    {
        const WallGatherScope gathering;
        ASSERT_EQ(jiku().ZoneXYPos(1, 1, pos, 0), 2);
        EXPECT_EQ(pos, onBound);
        EXPECT_EQ(jiku().ZoneXYPos(1, 1, pos, 0), 2);
        EXPECT_EQ(pos, onBound);
        // The floor written in place, past every setter: the outer bound
        // moves off the wall.
        gMembers.plain[kind::kEyuka].At(1, 1).x1 = 1.82f;
        EXPECT_EQ(jiku().ZoneXYPos(1, 1, pos, 0), 1);
        EXPECT_EQ(pos, none);
        gMembers.plain[kind::kEyuka].At(1, 1).x1 = 0.91f;
        EXPECT_EQ(jiku().ZoneXYPos(1, 1, pos, 0), 2);
        EXPECT_EQ(pos, onBound);
    }
    // After the scope every lookup gathers anew.
    gMembers.plain[kind::kEyuka].At(1, 1).x1 = 1.82f;
    EXPECT_EQ(jiku().ZoneXYPos(1, 1, pos, 0), 1);
    EXPECT_EQ(pos, none);
    gMembers.plain[kind::kEyuka].At(1, 1).x1 = 0.91f;
    {
        // A calculation adds line entries of its own; the lookup after it
        // has the gathered ones again, as a gathering anew gives them.
        const WallGatherScope gathering;
        jiku().ZoneXYPos(1, 1, pos, 0);
        const int gathered = jiku().StateForTest().extents.Count();
        jiku().Calc(4, 0, 1);
        jiku().ZoneXYPos(1, 1, pos, 0);
        EXPECT_EQ(jiku().StateForTest().extents.Count(), gathered);
        EXPECT_EQ(pos, (std::vector<float>{0, 0.91f, 5.46f, 999}));
    }
    std::vector<float> fresh;
    jiku().ZoneXYPos(1, 1, fresh, 0);
    EXPECT_EQ(fresh, pos);
}

}  // namespace
}  // namespace zel::test
