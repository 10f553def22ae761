// Point load transfer to columns, beams and cantilevers.
#include "model/member_search.h"
#include "trace_fixture.h"

namespace zel::test {
namespace {

using PointLoadTest = TraceTest;

TEST_F(PointLoadTest, ColumnOnAColumnTakesTheForceDirectly) {
    Put(kind::kColm, 1, {Rec(3, 3), Rec(1, 1)});
    Put(kind::kColm, 2, {Rec(1, 1)});
    PointLoadTransfer(12000, 1, 1, 2, kind::kColm, 1, 0, false, 0.0f);
    EXPECT_EQ(gLoadWork.breakdownCount, 0);
    const auto c = ColumnLoads();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].column, 2);
    EXPECT_EQ(c[0].force, 12000);
    EXPECT_EQ(c[0].sourceKind, kind::kColm);
    EXPECT_EQ(c[0].pass, 0);
    EXPECT_EQ(c[0].sourceNo, 1);
}

TEST_F(PointLoadTest, LeverRuleOnTheSpanHoldingThePoint) {
    // Supports at x = 1 and 5: 10,000 N at 1.0 m of the 4.0 m span.
    Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
    PointLoadTransfer(10000, 2, 1, 2, kind::kPload, 7, 0, false, 0.0f);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Ltype, kind::kPload);
    EXPECT_EQ(b[0].we, 10000);
    EXPECT_EQ(b[0].wi, 0.0f);
    EXPECT_FLOAT_EQ(b[0].a, 1.0f);
    EXPECT_FLOAT_EQ(b[0].b, 3.0f);
    EXPECT_FLOAT_EQ(b[0].L, 4.0f);
    EXPECT_EQ(b[0].Qa, 7500);
    EXPECT_EQ(b[0].Qb, 2500);
    EXPECT_EQ(b[0].ReNo, 7);
    // The iteration passes both reactions to the columns.
    EXPECT_EQ(ColumnTotal(2), 10000);
    const auto c = ColumnLoads();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].pass, 1);
    EXPECT_EQ(c[0].sourceNo, 1);   // +record for Qa
    EXPECT_EQ(c[1].sourceNo, -1);  // -record for Qb
}

TEST_F(PointLoadTest, ForceAtTheTipOfACantilever) {
    // Cantilever 1 from its tip (1, 1) to its fixed end (2.5, 1) on a column.
    Put(kind::kCgrd, 2, {Rec(1, 1, 2.5f, 1)});
    Put(kind::kColm, 1, {Rec(2.5f, 1)});
    PointLoadTransfer(3000, 1, 1, 2, kind::kPload, 1, 0, false, 0.0f);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_FLOAT_EQ(b[0].L, -1.5f);
    EXPECT_EQ(b[0].Qa, 3000);
    EXPECT_EQ(b[0].Qb, 1);
    EXPECT_EQ(b[0].j.kind, 0);
    EXPECT_EQ(ColumnTotal(2), 3000);
}

TEST_F(PointLoadTest, SplitLevelColumnBelowTheForcesLevelDoesNotTakeIt) {
    Zones({{1, 0.3f}});
    // Beam at 0.3 m (zone 1, mask 2) over a standard-zone column in its middle.
    Put(kind::kGird, 2, {Zoned(Rec(1, 1, 5, 1, 0, 105, 240, 0.3f, 0.3f), 2)});
    Put(kind::kColm, 1, {Zoned(Rec(1, 1), 2), Zoned(Rec(3, 1), 1), Zoned(Rec(5, 1), 2)});
    PointLoadTransfer(8000, 3, 1, 2, kind::kGird, 1, 0, true, 0.3f);
    const auto b = Breakdowns();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].i.no, 1);
    EXPECT_EQ(b[0].j.no, 3);
    EXPECT_EQ(b[0].Qa, 4000);
    EXPECT_EQ(b[0].Qb, 4000);
    EXPECT_FLOAT_EQ(b[0].level, 0.3f);
    EXPECT_TRUE(ColumnLoads().empty());
    // Without the split level the column takes it.
    gModel.ZoningSetting = 0;
    PointLoadTransfer(8000, 3, 1, 2, kind::kGird, 1, 0, true, 0.0f);
    ASSERT_EQ(ColumnLoads().size(), 1u);
    EXPECT_EQ(ColumnLoads()[0].column, 2);
}

TEST_F(PointLoadTest, NothingUnderThePointIsAnElementError) {
    PointLoadTransfer(500, 7, 7, 2, kind::kPload, 4, 0, false, 0.0f);
    EXPECT_NE(Messages().find("集中荷重"), std::string::npos);
    EXPECT_NE(Messages().find("支持材がない"), std::string::npos);
    EXPECT_EQ(gLoadTrace.lostLoad, 500);
    // Zero forces and points at x = 0 are nothing.
    PointLoadTransfer(0, 7, 7, 2, kind::kPload, 4, 0, false, 0.0f);
    PointLoadTransfer(500, 0, 7, 2, kind::kPload, 4, 0, false, 0.0f);
    EXPECT_EQ(gLoadTrace.lostLoad, 500);
}

TEST_F(PointLoadTest, MemberBelowAPointByKind) {
    Put(kind::kColm, 1, {Rec(1, 1)});
    Put(kind::kGird, 2, {Rec(1, 3, 5, 3)});
    Put(kind::kCgrd, 2, {Rec(1, 5, 3, 5)});
    Put(kind::kMoya, 2, {Rec(1, 7, 5, 7)});
    struct Row {
        float x, y;
        int16_t kind;
        int32_t no;
    };
    const Row rows[] = {{1, 1, kind::kColm, 1},
                        {2, 3, kind::kGird, 1},
                        {2, 5, kind::kCgrd, 1},
                        {2, 7, kind::kMoya, 1},
                        {9, 9, 0, 0}};
    for (const Row& r : rows) {
        int16_t k = kind::kPload;
        int32_t m = -1;
        EXPECT_EQ(MemberBelowPoint(r.x, r.y, 2, 0, k, m, 1), r.kind != 0);
        EXPECT_EQ(k, r.kind) << r.x << "," << r.y;
        EXPECT_EQ(m, r.no);
    }
    // A beam's end counts only in mode 0.
    int16_t k = 0;
    int32_t m = 0;
    EXPECT_FALSE(MemberBelowPoint(5, 3, 2, 0, k, m, 1));
    EXPECT_FALSE(MemberBelowPoint(5, 3, 2, 0, k, m, -1));
    EXPECT_TRUE(MemberBelowPoint(5, 3, 2, 0, k, m, 0));
}

TEST_F(PointLoadTest, DirectionFilterDecidesAlone) {
    Put(kind::kGird, 2, {Rec(1, 1, 4, 1)});
    Put(kind::kCgrd, 2, {Rec(4, 2, 4, 1)});
    // At the beam's end: only with ends accepted, or with its direction.
    EXPECT_EQ(MemberAtPointFind(kind::kGird, 2, 4, 1, 0, 0, false, 0), 0);
    EXPECT_EQ(MemberAtPointFind(kind::kGird, 2, 4, 1, 0, 2, false, 0), 1);
    EXPECT_EQ(MemberAtPointFind(kind::kGird, 2, 4, 1, 0, 1, false, 0), 0);
    // The cantilever (direction 5) at its fixed end, asked with filter 1.
    EXPECT_EQ(MemberAtPointFind(kind::kCgrd, 2, 4, 1, 0, 0, false, 0), 0);
    EXPECT_EQ(MemberAtPointFind(kind::kCgrd, 2, 4, 1, 0, 1, false, 0), 1);
}

}  // namespace
}  // namespace zel::test
