// Beam load distribution and the placement of area loads.
#include "loads/area_place.h"
#include "loads/beam_loads.h"
#include "trace_fixture.h"

namespace zel::test {
namespace {

class BeamLoadTest : public TraceTest {
protected:
    // Beam 1 of level 2 along y = 1 from x = 1 to 5 on columns at 1, 3 and 5.
    void BeamOnThreeColumns() {
        Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
        Put(kind::kColm, 1, {Rec(1, 1), Rec(3, 1), Rec(5, 1)});
    }
};

TEST_F(BeamLoadTest, StripOverTwoSpansGivesOneRecordPerSpan) {
    BeamOnThreeColumns();
    // A strip 1.0 m wide along x (direction 3) over the whole beam, 2,000 N/m2.
    AreaLoadPlace(Rec(1, 0.5f, 5, 1.5f), 2, kind::kFlor, 2000);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 2u);
    for (const auto& r : b) {
        EXPECT_EQ(r.Ltype, kind::kFlor);
        EXPECT_FLOAT_EQ(r.L, 2.0f);
        EXPECT_FLOAT_EQ(r.wi, 1.0f);
        EXPECT_EQ(r.Qa, 2000);
        EXPECT_EQ(r.Qb, 2000);
    }
    EXPECT_EQ(b[0].i.no, 1);
    EXPECT_EQ(b[1].j.no, 3);
    EXPECT_EQ(ColumnTotal(2), 8000);
}

TEST_F(BeamLoadTest, PartialLoadReactions) {
    SupportListReset(2);
    SupportList()[0] = SupportPoint{1, 1, kind::kColm, 1};
    SupportList()[1] = SupportPoint{5, 1, kind::kColm, 2};
    // From 1 to 2 m of a 4 m span, we · wi = 1,000 N/m: 1000 · 1 · 5 / 8 and 3 / 8.
    PartialLoadReaction(1000, 1.0f, 1, 1, 2, 4, 1, kind::kFlor, 0, 0);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Qa, 625);
    EXPECT_EQ(b[0].Qb, 375);
    PartialLoadReaction(1000, 1.0f, 1, 1, 2, 0, 1, kind::kFlor, 0, 0);  // no span
    EXPECT_EQ(gLoadWork.breakdownCount, 1);
}

TEST_F(BeamLoadTest, PanelStartingBeforeTheFirstSupportHangsOnIt) {
    BeamOnThreeColumns();
    Put(kind::kGird, 2, {Rec(0.5f, 1, 5, 1)});
    AreaLoadPlace(Rec(0.5f, 0.5f, 5, 1.5f), 2, kind::kFlor, 2000);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_FLOAT_EQ(b[0].L, -0.5f);
    EXPECT_FLOAT_EQ(b[0].b, 0.5f);
    EXPECT_EQ(b[0].Qa, 1000);
    EXPECT_EQ(b[0].Qb, 0);
    EXPECT_EQ(b[0].i.no, 1);
    EXPECT_EQ(b[0].j.no, 1);
    EXPECT_EQ(ColumnTotal(2), 9000);
}

TEST_F(BeamLoadTest, PanelAlongYOnACantileverAndBeyondItsTip) {
    // Cantilever 1 from its tip (2, 1) to its fixed end (2, 3) on a column;
    // the panel (direction 4) runs along y from 0.5 to 3.
    Put(kind::kCgrd, 2, {Rec(2, 1, 2, 3)});
    Put(kind::kColm, 1, {Rec(2, 3)});
    AreaLoadPlace(Rec(1.5f, 3, 2.5f, 0.5f), 2, kind::kBalc, 1000);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 2u);
    // The 0.5 m before the tip goes to the tip as a point load: on the
    // cantilever itself, whole at its fixed end.
    EXPECT_EQ(b[0].wi, 0.0f);
    EXPECT_EQ(b[0].we, 500);
    EXPECT_FLOAT_EQ(b[0].L, -2.0f);
    EXPECT_EQ(b[0].Qa, 500);
    // The cantilever's own part, from its tip to its fixed end.
    EXPECT_FLOAT_EQ(b[1].L, 2.0f);
    EXPECT_FLOAT_EQ(b[1].a, 0.0f);
    EXPECT_FLOAT_EQ(b[1].b, 2.0f);
    EXPECT_EQ(b[1].Qa, 2000);
    EXPECT_EQ(b[1].Qb, 1);
    EXPECT_EQ(b[1].j.kind, 0);
    EXPECT_EQ(ColumnTotal(2), 2500);
}

TEST_F(BeamLoadTest, SplitLevelBeamTakesTheCrossBeamAtItsLevel) {
    Zones({{1, 0.3f}});
    // Beam 1 in zone 1 (0.3 m); its end column stands in the standard zone
    // (0 m); beam 2 crosses that point at 0.3 m.
    Put(kind::kGird, 2,
        {Zoned(Rec(1, 1, 5, 1, 0, 105, 240, 0.3f, 0.3f), 2),
         Zoned(Rec(5, 0, 5, 2, 0, 105, 240, 0.3f, 0.3f), 1)});
    Put(kind::kColm, 1, {Zoned(Rec(1, 1), 2), Zoned(Rec(5, 1), 1)});
    int32_t ref = 1;
    SupportPointsCollect(kind::kGird, ref, 2);
    EXPECT_EQ(CrossBeamSupportAdd(2, 1), 2);
    EXPECT_EQ(SupportEntry(2).kind, kind::kGird);
    EXPECT_EQ(SupportEntry(2).no, 2);
    EXPECT_EQ(gLoadTrace.calcError, 0);
    // Without the cross beam the run stops.
    Put(kind::kGird, 2, {Zoned(Rec(1, 1, 5, 1, 0, 105, 240, 0.3f, 0.3f), 2), Rec(999, 0, 5, 2)});
    SupportPointsCollect(kind::kGird, ref, 2);
    EXPECT_EQ(CrossBeamSupportAdd(2, 1), 0);
    EXPECT_EQ(gLoadTrace.calcError, 1);
    EXPECT_NE(Messages().find("2階のNo1の終点と同レベルの直交梁が見付からない"), std::string::npos);
    // Off the split level nothing changes.
    gModel.ZoningSetting = 0;
    SupportPointsCollect(kind::kGird, ref, 2);
    EXPECT_EQ(CrossBeamSupportAdd(2, 1), 2);
    EXPECT_EQ(SupportEntry(2).kind, kind::kColm);
}

TEST_F(BeamLoadTest, RectangleDirectionsThatCannotBePlaced) {
    BeamOnThreeColumns();
    AreaLoadPlace(Rec(2, 1, 2, 4), 2, kind::kFlor, 1000);  // direction 1: no width
    AreaLoadPlace(Rec(2, 1, 2, 1), 2, kind::kFlor, 1000);  // direction 9: a point
    const auto& asked = platform.messages->asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "荷重方向が不適当です");
    EXPECT_EQ(asked[0].title, "長期軸力算定");
    EXPECT_EQ(asked[1].text, "面荷重の方向エラー");
    EXPECT_EQ(gLoadWork.breakdownCount, 0);
    // No carrying member: an element error.
    AreaLoadPlace(Rec(7, 7, 9, 9), 2, kind::kFlor, 1000);
    EXPECT_NE(Messages().find("支持材がない"), std::string::npos);
}

TEST_F(BeamLoadTest, TriangularPolygonGivesThreePointLoadsAtItsVertices) {
    Put(kind::kGird, 2, {Rec(1, 1, 1, 4)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(1, 4), Rec(5, 1)});
    PolyRec p;
    p.x = {1, 1, 5, 1, 0, 0, 0};
    p.y = {1, 4, 1, 1, 0, 0, 0};
    p.area = 6.0f;
    EXPECT_EQ(PolygonAreaLoadPlace(p, 2, kind::kYuka3, 1000, 3), 6000);
    const auto c = ColumnLoads();
    ASSERT_EQ(c.size(), 3u);
    for (const auto& r : c) {
        EXPECT_EQ(r.force, 2000);
        EXPECT_EQ(r.sourceKind, kind::kYuka3);
        EXPECT_EQ(r.sourceNo, 3);
    }
    // No member in the polygon: -1.
    Put(kind::kGird, 2, {Rec(7, 7, 7, 9)});
    EXPECT_EQ(PolygonAreaLoadPlace(p, 2, kind::kYuka3, 1000, 3), -1);
}

TEST_F(BeamLoadTest, RectangleDrawnAsAPolygonIsPlacedLikeTheRectangle) {
    // Supports along y at x = 1 and 4; the load runs along y.
    Put(kind::kGird, 2, {Rec(1, 1, 1, 5)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(1, 3), Rec(1, 5)});
    AreaLoadPlace(Rec(0.5f, 5, 1.5f, 1), 2, kind::kFlor, 1500);
    const auto asRect = Breakdowns();
    LoadWorkFilesOpen(dir.File("NQL.102"), dir.File("NPL.102"));
    PolyRec p;
    p.x = {0.5f, 0.5f, 1.5f, 1.5f, 0.5f, 0, 0};
    p.y = {1, 5, 5, 1, 1, 0, 0};
    p.area = 4.0f;
    EXPECT_EQ(PolygonAreaLoadPlace(p, 2, kind::kYuka3, 1500, 1), 6000);
    const auto asPoly = Breakdowns();
    ASSERT_EQ(asRect.size(), 2u);
    ASSERT_EQ(asPoly.size(), asRect.size());
    for (size_t i = 0; i < asRect.size(); ++i) {
        EXPECT_EQ(asPoly[i].Qa, asRect[i].Qa);
        EXPECT_EQ(asPoly[i].Qb, asRect[i].Qb);
        EXPECT_EQ(asPoly[i].L, asRect[i].L);
        EXPECT_EQ(asPoly[i].i.no, asRect[i].i.no);
    }
}

TEST_F(BeamLoadTest, PolygonSlicedAtTheSupportsOfItsMember) {
    // A quadrilateral along a beam on three columns: slices between the
    // supports become point loads on the beam.
    Put(kind::kGird, 2, {Rec(2, 1, 2, 5)});
    Put(kind::kColm, 1, {Rec(2, 1), Rec(2, 3), Rec(2, 5)});
    PolyRec p;
    p.x = {1, 1, 3, 4, 1, 0, 0};
    p.y = {1, 5, 5, 1, 1, 0, 0};
    p.area = 10.0f;
    EXPECT_EQ(PolygonAreaLoadPlace(p, 2, kind::kYuka3, 1000, 2), 10000);
    EXPECT_EQ(ColumnTotal(2), 10000);
}

TEST_F(BeamLoadTest, RestBeyondTheLastSupport) {
    // Beam 1 runs on beyond its last column: the rest hangs on that column
    // (the search finds beam 1 again).
    Put(kind::kGird, 2, {Rec(1, 1, 9, 1)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    AreaLoadPlace(Rec(1, 0.5f, 8, 1.5f), 2, kind::kFlor, 1000);
    auto b = Breakdowns();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_FLOAT_EQ(b[1].L, -3.0f);
    EXPECT_EQ(b[1].Qa, 3000);
    EXPECT_EQ(ColumnTotal(2), 7000);
}

TEST_F(BeamLoadTest, CantileverBeyondTheLastSupportTakesNoMoreThanThePanel) {
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    // Cantilever from its tip (7, 1) back to its fixed end (5, 1); the panel,
    // given to the beam, ends 1 m beyond the column, 1 m short of the tip.
    Put(kind::kCgrd, 2, {Rec(7, 1, 5, 1)});
    BeamLoadDistribute(Rec(1, 0.5f, 6, 1.5f), kind::kGird, 1, 2, 1000, kind::kFlor);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[1].j.kind, 0);
    EXPECT_FLOAT_EQ(b[1].b, 1.0f);
    EXPECT_EQ(b[1].Qa, 1000);
    EXPECT_EQ(b[1].Qb, 1);
    EXPECT_EQ(ColumnTotal(2), 5000);
}

}  // namespace
}  // namespace zel::test
