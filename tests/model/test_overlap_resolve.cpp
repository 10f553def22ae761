#include <gtest/gtest.h>

#include "member_builders.h"

#include "model/overlap_resolve.h"

namespace zel {
namespace {

// Expected segment; x1 = 0 means removed (the other coordinates are not compared).
struct Want {
    float x1, x2;
};

struct Case {
    int16_t overlapCase;
    int16_t mode;
    float qx1, qx2;  // q on the line y = 1; p is (2, 1)-(6, 1)
    Want p, q;
};

constexpr Want kGone{0, 0};
constexpr Want kP{2, 6};

TEST(OverlapResolveTest, ActionsByCaseAndMode) {
    const Case cases[] = {
        // point at P1, and equal segments
        {11, 0, 2, 2, kP, kGone},
        {12, 0, 6, 2, kGone, kGone},
        {12, 1, 6, 2, kP, kGone},
        {21, -1, 2, 6, kGone, kGone},
        {21, 2, 2, 6, kP, {2, 6}},
        {21, 3, 2, 6, kP, kGone},
        // end to end: joined only with -1 (and union), except the reversed
        // continuation beyond P2 which only the union joins
        {13, -1, 1, 2, {1, 6}, kGone},
        {13, 0, 1, 2, kP, {1, 2}},
        {42, -1, 6, 8, {2, 8}, kGone},
        {42, 0, 6, 8, kP, {6, 8}},
        {31, -1, 2, 1, {1, 6}, kGone},
        {24, -1, 8, 6, kP, {8, 6}},
        {24, 1, 8, 6, {2, 8}, kGone},
        // partial overlaps: shared part removed from both
        {45, 0, 4, 8, {2, 4}, {6, 8}},
        {45, 1, 4, 8, {2, 8}, kGone},
        {45, 3, 4, 9, {4, 9}, kGone},  // q (5 m) longer than p (4 m)
        {45, 4, 4, 9, kP, kGone},
        {53, 0, 1, 4, {1, 2}, {4, 6}},
        {54, 0, 8, 4, {2, 4}, {6, 8}},
        {35, 0, 4, 1, {1, 2}, {4, 6}},
        {51, 0, 2, 4, {4, 6}, kGone},
        {51, 2, 2, 4, {2, 4}, {4, 6}},
        {52, 0, 6, 4, {2, 4}, kGone},
        {25, 0, 4, 6, {2, 4}, kGone},
        {15, 0, 4, 2, {4, 6}, kGone},
        {15, 4, 4, 2, {4, 2}, kGone},
        // q inside p
        {55, 0, 3, 5, {2, 3}, {5, 6}},
        {55, 3, 3, 5, kP, kGone},
        {55, 4, 3, 5, {3, 5}, kGone},
        {155, 0, 5, 3, {2, 3}, {5, 6}},
        // q covers p
        {43, 0, 1, 8, {1, 2}, {6, 8}},
        {43, 1, 1, 8, {1, 8}, kGone},
        {34, 0, 8, 1, {1, 2}, {6, 8}},
        {41, 0, 2, 8, {6, 8}, kGone},
        {41, 2, 2, 8, kP, {6, 8}},
        {23, 0, 1, 6, {1, 2}, kGone},
        {14, 0, 8, 2, {6, 8}, kGone},
        {32, 0, 6, 1, {1, 2}, kGone},
        {32, 1, 6, 1, {1, 6}, kGone},
        // an unknown case changes nothing
        {99, 0, 3, 5, kP, {3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << c.overlapCase << " mode " << c.mode);
        MemberRec p = test::Rec(2, 1, 6, 1);
        MemberRec q = test::Rec(c.qx1, 1, c.qx2, 1);
        OverlapResolve(p, q, c.overlapCase, c.mode);
        EXPECT_FLOAT_EQ(p.x1, c.p.x1);
        if (c.p.x1 != 0) {
            EXPECT_FLOAT_EQ(p.x2, c.p.x2);
        }
        EXPECT_FLOAT_EQ(q.x1, c.q.x1);
        if (c.q.x1 != 0) {
            EXPECT_FLOAT_EQ(q.x2, c.q.x2);
        }
    }
}

TEST(OverlapResolveTest, RemainderShorterThanOneMillimetreIsRemoved) {
    MemberRec p = test::Rec(2, 1, 6, 1);
    MemberRec q = test::Rec(2.0004f, 1, 5, 1);  // inside p, 0.4 mm from its start
    OverlapResolve(p, q, 55, 0);
    EXPECT_EQ(p.x1, 0);  // (2, 1)-(2.0004, 1) is 0 m at three decimals
    EXPECT_FLOAT_EQ(q.x1, 5);
    EXPECT_FLOAT_EQ(q.x2, 6);
}

TEST(OverlapResolveTest, KeptRecordCarriesItsMemberNumber) {
    MemberRec p = test::Rec(2, 1, 6, 1);
    p.p1 = 3;
    MemberRec q = test::Rec(4, 1, 9, 1);
    q.p1 = 7;
    OverlapResolve(p, q, 45, kResolveLonger);
    EXPECT_EQ(p.p1, 7);
    EXPECT_FLOAT_EQ(p.x2, 9);
}

}  // namespace
}  // namespace zel
