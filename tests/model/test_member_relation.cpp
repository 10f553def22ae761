#include <gtest/gtest.h>

#include "member_builders.h"

#include "model/member_relation.h"

namespace zel {
namespace {

TEST(MemberRelationTest, PointCases) {
    const MemberRec a = test::Rec(0, 0, 2, 0);
    struct Case {
        float x, y;
        int16_t want;
    };
    const Case cases[] = {
        {1, 0, 5},      {0.5f, 0, -1}, {-1, 0, 3}, {3, 0, 4},     {1, 0.1f, 11},
        {1, -0.1f, 12}, {0, 0, 1},     {2, 0, 2},  {1.5f, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MemberPointCase(a, c.x, c.y), c.want) << c.x << "," << c.y;
    }
    // Shorter than 0.01 m: 0 for any point.
    const MemberRec tiny = test::Rec(0, 0, 0.005f, 0);
    EXPECT_EQ(MemberPointCase(tiny, 0, 0), 0);
    EXPECT_EQ(MemberPointCase(tiny, 5, 5), 0);
    // t is rounded to 4 decimals before it is compared.
    const MemberRec unit = test::Rec(0, 0, 1, 0);
    EXPECT_EQ(MemberPointCase(unit, 1.00004f, 0), 2);
    EXPECT_EQ(MemberPointCase(unit, 1.0001f, 0), 4);
    // A vertical member takes t from y.
    const MemberRec up = test::Rec(1, 0, 1, 2);
    EXPECT_EQ(MemberPointCase(up, 1, 1), 5);
    EXPECT_EQ(MemberPointCase(up, 1, 3), 4);
    EXPECT_EQ(MemberPointCase(up, 0.9f, 1), 11);  // left of an upward member
}

// a runs from (0, 0) to (2, 0); b is vertical through the crossing point P,
// placed so that P has the wanted class on each.
TEST(MemberRelationTest, CrossingTableEveryCell) {
    enum Cls { S, E, I, B, A };
    auto px = [](Cls c) {
        switch (c) {
            case S:
                return 0.0f;
            case E:
                return 2.0f;
            case I:
                return 0.5f;
            case B:
                return -1.0f;
            default:
                return 3.0f;
        }
    };
    auto bSeg = [](float x, Cls c) {
        switch (c) {
            case S:
                return test::Rec(x, 0, x, 1);
            case E:
                return test::Rec(x, -1, x, 0);
            case I:
                return test::Rec(x, -1, x, 3);
            case B:
                return test::Rec(x, 1, x, 2);
            default:
                return test::Rec(x, -2, x, -1);
        }
    };
    const Cls rows[] = {S, E, I, B, A};
    const Cls cols[] = {I, S, E, B, A};
    const int16_t table[5][5] = {
        {1, 4, 7, 31, 44},  {2, 5, 8, 32, 45},  {3, 6, 9, 30, 43},
        {10, 11, 12, 0, 0}, {20, 21, 22, 0, 0},
    };
    const MemberRec a = test::Rec(0, 0, 2, 0);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const MemberRec b = bSeg(px(rows[r]), cols[c]);
            EXPECT_EQ(MemberCrossCase(a, b), table[r][c]) << "row " << r << " col " << c;
        }
    }
    // The midpoint counts as inside on either member.
    EXPECT_EQ(MemberCrossCase(a, test::Rec(1, -1, 1, 1)), 3);
    EXPECT_EQ(MemberCrossCase(a, test::Rec(1, 1, 1, -1)), 3);
}

TEST(MemberRelationTest, CollinearTableEveryCell) {
    // a from (0, 0) to (4, 0); positions of b's ends on its line.
    const float at[] = {0, 0, 4, -1, 5, 1};  // index by digit: 1 S, 2 E, 3 B, 4 A, 5 I
    const MemberRec a = test::Rec(0, 0, 4, 0);
    for (int d = 1; d <= 5; ++d) {
        for (int e = 1; e <= 5; ++e) {
            float s = at[d], t = at[e];
            if (d == e && d == 3) t = -2;  // two different points before the start
            if (d == e && d == 4) t = 6;
            if (d == e && d == 5) t = 3;  // inside, same direction as a
            const int16_t want = static_cast<int16_t>(-(d + 10 * e));
            EXPECT_EQ(MemberCrossCase(a, test::Rec(s, 0, t, 0)), want) << d << "," << e;
        }
    }
}

TEST(MemberRelationTest, OverlapCaseAndTestByArrangement) {
    const MemberRec a = test::Rec(0, 0, 4, 0);
    struct Case {
        float bx1, bx2;
        int16_t cross, overlapCase, test;
    };
    const Case cases[] = {
        {0, 4, -21, -21, -1},   // equal, same direction
        {4, 0, -12, -12, -1},   // equal, reversed
        {-1, 5, -43, -43, -1},  // covers a beyond both ends
        {-1, 0, -13, -13, 0},   // touches a's start from before
        {4, 5, -42, -42, 0},    // continues beyond the end
        {1, 3, -55, -55, -1},   // inside, same direction
        {3, 1, -155, -155, 0},  // inside, reversed
        {-2, -1, -33, -33, 0},  // wholly before a
        {5, 6, -44, -44, 0},    // wholly beyond a
        {0, 0, -11, -11, 0},    // a point on a's start
        {4, 4, -22, -22, 0},    // a point on a's end
        {1, 5, -45, -45, -1},   // overlaps the end
        {-1, 2, -53, -53, -1},  // overlaps the start
        {0, 2, -51, -51, -1},   // head part
        {2, 4, -25, -25, -1},   // tail part
    };
    for (const Case& c : cases) {
        const MemberRec b = test::Rec(c.bx1, 0, c.bx2, 0);
        SCOPED_TRACE(testing::Message() << c.bx1 << "->" << c.bx2);
        EXPECT_EQ(MemberCrossCase(a, b), c.cross);
        EXPECT_EQ(MemberOverlapCase(a, b), c.overlapCase);
        EXPECT_EQ(MemberOverlapTest(a, b), c.test);
    }
}

TEST(MemberRelationTest, ExamplesOfTheRules) {
    const MemberRec a = test::Rec(0, 0, 2, 0);
    // crossing inside both
    EXPECT_EQ(MemberCrossCase(a, test::Rec(1, -1, 1, 1)), 3);
    EXPECT_EQ(MemberOverlapCase(a, test::Rec(1, -1, 1, 1)), 1);
    EXPECT_EQ(MemberOverlapTest(a, test::Rec(1, -1, 1, 1)), 0);
    // P at a's end and b's start
    EXPECT_EQ(MemberCrossCase(a, test::Rec(2, 0, 2, 1)), 5);
    EXPECT_EQ(MemberOverlapCase(a, test::Rec(2, 0, 2, 1)), 0);
    // collinear
    EXPECT_EQ(MemberCrossCase(a, test::Rec(1, 0, 3, 0)), -45);
    EXPECT_EQ(MemberOverlapTest(a, test::Rec(1, 0, 3, 0)), -1);
    EXPECT_EQ(MemberCrossCase(a, test::Rec(2, 0, 3, 0)), -42);
    EXPECT_EQ(MemberOverlapTest(a, test::Rec(2, 0, 3, 0)), 0);
    const MemberRec a4 = test::Rec(0, 0, 4, 0);
    EXPECT_EQ(MemberCrossCase(a4, test::Rec(3, 0, 1, 0)), -155);
    EXPECT_EQ(MemberOverlapTest(a4, test::Rec(3, 0, 1, 0)), 0);
    EXPECT_EQ(MemberCrossCase(a4, test::Rec(1, 0, 3, 0)), -55);
    EXPECT_EQ(MemberOverlapTest(a4, test::Rec(1, 0, 3, 0)), -1);
    // parallel on another line
    EXPECT_EQ(MemberCrossCase(a, test::Rec(0, 1, 2, 1)), -200);
    EXPECT_EQ(MemberOverlapCase(a, test::Rec(0, 1, 2, 1)), 0);
    // b's end off the line while the lines count as parallel (b is 0.3 mm
    // long): lowered by 300, and no overlap.
    const MemberRec stub = test::Rec(1, 0, 1.0002f, 0.0002f);
    EXPECT_EQ(MemberCrossCase(a4, stub), -305);
    EXPECT_EQ(MemberOverlapCase(a4, stub), 0);
    // a shorter than 0.01 m: nothing is on its line
    EXPECT_EQ(MemberCrossCase(test::Rec(0, 0, 0.005f, 0), test::Rec(0, 0, 0.005f, 0)), -200);
}

// The crossing point comes back rounded to 4 decimals; on long sloping
// members that puts it off the line by more than the side test allows, yet
// the members plainly cross inside both.
TEST(MemberRelationTest, SlopingMembersCrossingInsideBoth) {
    const MemberRec a = test::Rec(1, 1, 8.3f, 4.7f);
    const MemberRec b = test::Rec(1.2f, 5.1f, 9.7f, 0.35f);
    EXPECT_EQ(MemberCrossCase(a, b), 3);
    EXPECT_EQ(MemberCrossCase(b, a), 3);
    EXPECT_EQ(MemberOverlapCase(a, b), 1);
}

}  // namespace
}  // namespace zel
