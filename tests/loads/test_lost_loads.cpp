// Loads that cannot be passed on are reported with their force, so that
// what reaches the columns and what is reported lost add up to the loads
// applied.
#include "loads/area_place.h"
#include "loads/beam_loads.h"
#include "loads/line_loads.h"
#include "trace_fixture.h"

namespace zel::test {
namespace {

using LostLoadTest = TraceTest;

TEST_F(LostLoadTest, EveryLostLoadIsReportedAndTheSumsAgree) {
    // Beam 1 on columns at x = 1 and 5 but running on to x = 9.
    Put(kind::kGird, 2, {Rec(1, 1, 9, 1), Rec(1, 3, 5, 3), Rec(1, 7, 9, 7)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(1, 7), Rec(4, 7)});
    // A cantilever without anything under its fixed end.
    Put(kind::kCgrd, 2, {Rec(11, 1, 11, 3)});
    // A polygon with a diagonal first edge over beam 4.
    Put(kind::kGird, 2, {Rec(1, 1, 9, 1), Rec(1, 3, 5, 3), Rec(1, 7, 9, 7), Rec(14, 11, 16, 13)});
    int64_t applied = 0;

    // 6.106: a force on beam 1 beyond its last support: 3,000 N.
    PointLoadTransfer(3000, 7, 1, 2, kind::kPload, 1, 0, false, 0.0f);
    applied += 3000;
    // 6.105: a wall on beam 2, which has no support: 4 m x 2 m x 500 = 4,000 N.
    LineLoadPlace(Rec(1, 3, 5, 3, 1, 2, 2), 1, kind::kWall, 2, 500, 0);
    applied += 4000;
    // 6.105: a shifted wall with no column on its line: 2 m x 2 m x 500.
    Put(kind::kWall, 1, {Rec(1, 5, 3, 5, 1, 2, 2, 0.1f, 0)});
    LineLoadPlace(gMembers.plain[kind::kWall].At(1, 1), 1, kind::kWall, 1, 500, 0);
    applied += 2000;
    // 6.103: a panel on the unsupported cantilever: 2 m x 1 m x 1,000.
    AreaLoadPlace(Rec(10.5f, 3, 11.5f, 1), 2, kind::kBalc, 1000);
    applied += 2000;
    // 6.103: a panel beyond the last support of beam 3 (x = 5 .. 8): 3 m x 1 m x 1,000.
    AreaLoadPlace(Rec(5, 6.5f, 8, 7.5f), 2, kind::kFlor, 1000);
    applied += 3000;
    // 6.104: a polygon whose first edge is diagonal: 4 m2 x 1,000.
    PolyRec p;
    p.x = {14, 16, 18, 16, 14, 0, 0};
    p.y = {11, 13, 13, 11, 11, 0, 0};
    p.area = 4.0f;
    EXPECT_EQ(PolygonAreaLoadPlace(p, 2, kind::kYuka3, 1000, 5), 0);
    applied += 4000;
    // Something that does arrive: a force on beam 3 between its columns.
    PointLoadTransfer(1000, 2, 7, 2, kind::kPload, 2, 0, false, 0.0f);
    applied += 1000;

    const int64_t reached = ColumnTotal(2);
    EXPECT_EQ(reached, 1000);
    EXPECT_EQ(gLoadTrace.lostLoad, applied - reached);
    const std::string m = Messages();
    for (const char* part : {"2F 梁 No.1", "3000 N", "2F 梁 No.2", "4000 N", "1F 壁 No.1", "2000 N",
                             "2F 片持梁 No.1 : ﾊﾞﾙｺﾆｰの荷重", "2F 梁 No.3 : 床の荷重", "3000 N",
                             "2F 多角形床 No.5", "4000 N"})
        EXPECT_NE(m.find(part), std::string::npos) << part << "\n" << m;
}

}  // namespace
}  // namespace zel::test
