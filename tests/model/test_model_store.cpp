#include <gtest/gtest.h>

#include <algorithm>

#include "common/apptype.h"
#include "model_fixture.h"

namespace zel {
namespace {

using test::ModelTest;
using test::Put;
using test::Rec;

TEST_F(ModelTest, CountIsHighestUsedSlot) {
    struct Case {
        const char* what;
        std::vector<float> x1s;  // slots 1.. of beams on level 2
        int32_t want;
    } cases[] = {
        {"empty level", {}, 0},
        {"packed", {1, 2, 3}, 3},
        {"deleted first, used second", {9999, 2}, 2},
        {"empty first, used second", {0, 2}, 2},
        {"deleted last", {1, 2, 999}, 2},
        {"just below 999 is used", {998.9f}, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        int32_t no = 1;
        for (float x : c.x1s) MemberSet(kind::kGird, 2, no++, Rec(x, 1, x + 1, 1));
        EXPECT_EQ(MemberCount(kind::kGird, 2), c.want) << c.what;
        EXPECT_EQ(MemberNextNo(kind::kGird, 2), c.want + 1) << c.what;
    }
}

TEST_F(ModelTest, ArrayGetAnswers) {
    MemberArray out;
    EXPECT_EQ(MemberArrayGet(kind::kGird, out, 0), 10);  // capacity after the reset
    EXPECT_EQ(MemberArrayGet(kind::kGird, out, 5), -1);
    EXPECT_EQ(MemberArrayGet(kind::kCgrd, out, 1), -1);  // cantilevers start at level 2
    EXPECT_EQ(MemberArrayGet(kind::kYanemem, out, 2), -1);
    EXPECT_EQ(MemberArrayGet(30, out, 1), -1);
    EXPECT_EQ(MemberArrayGet(kind::kGird, out, 2), 0);

    MemberSet(kind::kGird, 3, 12, Rec(1, 1, 2, 1));
    EXPECT_EQ(MemberArrayGet(kind::kGird, out, 0), 12);
    EXPECT_EQ(MemberArrayGet(kind::kGird, out, 3), 12);
    EXPECT_EQ(out.At(3, 12).x1, 1.0f);

    // Never created: 0 whatever is asked.
    ModelStateReset();
    EXPECT_EQ(MemberArrayGet(kind::kGird, out, 0), 0);
    EXPECT_EQ(MemberArrayGet(kind::kGird, out, 9), 0);
    EXPECT_EQ(MemberCount(kind::kGird, 2), 0);
}

TEST_F(ModelTest, ArrayCopiesAreIndependentAndSetMarksChanged) {
    Put(kind::kWall, 1, {Rec(1, 1, 4, 1)});
    gModel.DataChangedState = 0;
    MemberArray copy;
    ASSERT_EQ(MemberArrayGet(kind::kWall, copy, 1), 1);
    copy.At(1, 1).x1 = 2;
    MemberRec r;
    MemberGet(kind::kWall, 1, 1, r);
    EXPECT_EQ(r.x1, 1.0f);
    EXPECT_EQ(gModel.DataChangedState, 0);
    MemberArraySet(kind::kWall, copy);
    MemberGet(kind::kWall, 1, 1, r);
    EXPECT_EQ(r.x1, 2.0f);
    EXPECT_EQ(gModel.DataChangedState, 2);

    gModel.DataChangedState = 0;
    MemberArraySet(40, copy);  // no such array: still marked changed
    EXPECT_EQ(gModel.DataChangedState, 2);
}

TEST_F(ModelTest, GetAndSetRules) {
    MemberRec out = Rec(7, 7);
    EXPECT_EQ(MemberGet(kind::kColm, 1, 1, out), 0);  // empty slot
    EXPECT_EQ(out.x1, 7.0f);                          // untouched
    EXPECT_EQ(MemberGet(kind::kColm, 1, 11, out), 0);
    EXPECT_EQ(MemberGet(kind::kColm, 4, 1, out), 0);
    EXPECT_EQ(MemberGet(kind::kYanemem, 2, 1, out), 0);

    MemberSet(kind::kColm, 1, 1, Rec(9999, 2));
    EXPECT_EQ(MemberGet(kind::kColm, 1, 1, out), 1);  // deleted slots are handed out
    EXPECT_EQ(out.x1, 9999.0f);

    // Kind 29 lives on level 1 whatever level is named.
    MemberSet(kind::kZoning, 3, 1, Rec(1, 1, 5, 5));
    EXPECT_EQ(MemberGet(kind::kZoning, 1, 1, out), 1);
    EXPECT_EQ(MemberGet(kind::kZoning, 4, 1, out), 1);
    EXPECT_EQ(MemberCount(kind::kZoning, 1), 1);
    EXPECT_EQ(MemberCount(kind::kZoning, 2), 0);

    // A kind without an array stores nothing and changes no mark.
    gModel.DataChangedState = 0;
    MemberSet(30, 1, 1, Rec(1, 1));
    MemberSet(14, 2, 1, Rec(1, 1));
    EXPECT_EQ(gModel.DataChangedState, 0);

    MemberSet(kind::kGird, 2, 200, Rec(1, 1, 2, 1));
    EXPECT_EQ(gModel.DataChangedState, 2);
    MemberArray a;
    EXPECT_EQ(MemberArrayGet(kind::kGird, a, 0), 200);
    EXPECT_THROW(MemberSet(kind::kGird, 5, 1, Rec(1, 1)), std::out_of_range);
}

TEST_F(ModelTest, RedimGrowsNeverShrinks) {
    MemberArray a;
    MemberArrayRedim(kind::kWall, 50);
    EXPECT_EQ(MemberArrayGet(kind::kWall, a, 0), 50);
    MemberArrayRedim(kind::kWall, 20);
    EXPECT_EQ(MemberArrayGet(kind::kWall, a, 0), 50);
    MemberArrayRedim(37, 30);  // the handrail array
    EXPECT_EQ(MemberArrayGet(kind::kBwall, a, 0), 30);
    MemberArrayRedim(30, 5);
    EXPECT_EQ(gMembers.spanPoints.size(), 5u);
    MemberArrayRedim(30, 3);  // the span-point table is set exactly
    EXPECT_EQ(gMembers.spanPoints.size(), 3u);

    ModelStateReset();
    MemberArrayRedim(kind::kCgrd, 4);  // first call creates the levels
    EXPECT_EQ(MemberArrayGet(kind::kCgrd, a, 0), 4);
    EXPECT_EQ(MemberArrayGet(kind::kCgrd, a, 1), -1);
    EXPECT_EQ(MemberArrayGet(kind::kCgrd, a, 4), 0);
}

// Members added one at a time: the capacity the file records is exactly
// the highest number, every level keeps its records as the storage grows
// under it, and a copy holds the same slots.
TEST_F(ModelTest, AppendingOneAtATimeKeepsCapacityAndRecords) {
    MemberArray start;
    const int32_t initial = std::max(MemberArrayGet(kind::kWall, start, 0), 0);
    for (int32_t i = 1; i <= 300; ++i) {
        ASSERT_EQ(MemberNextNo(kind::kWall, 2), i);
        MemberSet(kind::kWall, 2, i, Rec(1.0f + 0.01f * i, 2, 3, 2));
        if (i % 7 == 0) MemberSet(kind::kWall, 1, i / 7, Rec(5, 1.0f + 0.07f * (i / 7), 5, 9));
        MemberArray a;
        ASSERT_EQ(MemberArrayGet(kind::kWall, a, 0), std::max(initial, i));
    }
    MemberArray copy;
    MemberArrayGet(kind::kWall, copy, 0);
    for (int32_t i = 1; i <= 300; ++i) {
        MemberRec m;
        ASSERT_EQ(MemberGet(kind::kWall, 2, i, m), 1);
        EXPECT_FLOAT_EQ(m.x1, 1.0f + 0.01f * i);
        EXPECT_FLOAT_EQ(copy.At(2, i).x1, m.x1);
        const bool onFirst = i <= 300 / 7;
        EXPECT_EQ(MemberGet(kind::kWall, 1, i, m), onFirst ? 1 : 0) << i;
        if (onFirst) {
            EXPECT_FLOAT_EQ(m.y1, 1.0f + 0.07f * i);
        }
    }
    EXPECT_EQ(MemberCount(kind::kWall, 1), 300 / 7);
    EXPECT_EQ(MemberNextNo(kind::kWall, 1), 300 / 7 + 1);
    EXPECT_EQ(MemberNextNo(kind::kWall, 3), 1);
}

TEST_F(ModelTest, MemberCountByKind) {
    gModel.StoreyCount = 2;
    Put(kind::kEwall, 1, {Rec(1, 1, 2, 1), Rec(1, 2, 2, 2)});
    EXPECT_EQ(MemberCount(kind::kEwall, 1), 2);
    EXPECT_EQ(MemberCount(kind::kEwall, 0), 0);  // storey 2 has none
    Put(kind::kEwall, 2, {Rec(1, 1, 2, 1)});
    EXPECT_EQ(MemberCount(kind::kEwall, 0), 3);
    gModel.FirstWoodStorey = 2;  // storey 1 in concrete is not counted
    EXPECT_EQ(MemberCount(kind::kEwall, -1), 1);

    MemberSet(kind::kRcColm, 1, 1, Rec(1, 1));
    EXPECT_EQ(MemberCount(kind::kRcColm, 1), 1);
    EXPECT_EQ(MemberCount(kind::kRcColm, 2), 0);
    MemberSet(kind::kRcGird, 2, 1, Rec(1, 1, 2, 1));
    EXPECT_EQ(MemberCount(kind::kRcGird, 2), 1);
    EXPECT_EQ(MemberCount(kind::kRcGird, 3), 0);
    EXPECT_EQ(MemberCount(99, 1), 0);
}

TEST_F(ModelTest, NextNumberOfZonesAndPolygons) {
    EXPECT_EQ(MemberNextNo(kind::kZoning, 1), 1);
    MemberSet(kind::kZoning, 1, 1, Rec(1, 1, 2, 2));
    MemberSet(kind::kZoning, 1, 2, Rec(3, 1, 4, 2));
    EXPECT_EQ(MemberNextNo(kind::kZoning, 1), 1);  // no zone records read yet
    gModel.ZoneRecordCount = 2;
    EXPECT_EQ(MemberNextNo(kind::kZoning, 1), 3);  // every slot used: capacity + 1
    MemberRec cleared;
    MemberSet(kind::kZoning, 1, 1, cleared);
    EXPECT_EQ(MemberNextNo(kind::kZoning, 1), 1);

    PolyRec p;
    p.x = {1, 2, 2, 0, 0, 0, 0};
    p.y = {1, 1, 2, 0, 0, 0, 0};
    PolyMemberSet(kind::kYuka3, 2, 3, p);
    EXPECT_EQ(MemberNextNo(kind::kYuka3, 2), 4);
    EXPECT_EQ(MemberCount(kind::kYuka3, 2), 3);
    EXPECT_EQ(MemberNextNo(kind::kGird, 9), 0);  // bad level
}

TEST_F(ModelTest, PolygonStore) {
    PolyRec p, out;
    p.x = {1, 3, 3, 1, 0, 0, 0};
    p.y = {1, 1, 2, 2, 0, 0, 0};
    p.i1 = 7;
    gModel.DataChangedState = 0;
    PolyMemberSet(kind::kEyuka3, 1, 2, p);
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_TRUE(PolyMemberGet(kind::kEyuka3, 1, 2, out));
    EXPECT_EQ(out.i1, 7);
    EXPECT_FALSE(PolyMemberGet(kind::kEyuka3, 1, 1, out));
    EXPECT_FALSE(PolyMemberGet(kind::kEyuka3, 1, 99, out));
    EXPECT_FALSE(PolyMemberGet(kind::kEyuka, 1, 1, out));
    PolyArray pa;
    EXPECT_EQ(PolyArrayGet(kind::kEyuka3, pa, 1), 2);
    EXPECT_EQ(PolyArrayGet(kind::kEyuka3, pa, 0), 10);
    EXPECT_EQ(PolyArrayGet(kind::kEyuka3, pa, 5), -1);
    EXPECT_EQ(PolyArrayGet(kind::kGird, pa, 1), -1);
    ModelStateReset();
    EXPECT_EQ(PolyArrayGet(kind::kEyuka3, pa, 1), 0);  // never created: empty
}

TEST_F(ModelTest, SameFindAtThreeDecimals) {
    Put(kind::kWall, 1, {Rec(1, 1, 4, 1), Rec(1, 2, 4, 2)});
    EXPECT_EQ(MemberSameFind(kind::kWall, 1, Rec(1.0004f, 2, 4, 2.0004f)), 2);
    EXPECT_EQ(MemberSameFind(kind::kWall, 1, Rec(1.002f, 2, 4, 2)), 0);
    EXPECT_EQ(MemberSameFind(kind::kWall, 1, Rec(4, 2, 1, 2)), 0);  // reversed is not the same

    // The scan stops at a slot whose x1 and y1 are both 0.
    MemberSet(kind::kWall, 1, 4, Rec(5, 5, 6, 5));
    EXPECT_EQ(MemberSameFind(kind::kWall, 1, Rec(5, 5, 6, 5)), 0);
}

TEST_F(ModelTest, PolygonSameFindNeedsEveryVertex) {
    PolyRec a;
    a.x = {1, 3, 3, 1, 0, 0, 0};
    a.y = {1, 1, 2, 2, 0, 0, 0};
    PolyMemberSet(kind::kYuka3, 2, 1, a);
    PolyRec b = a;
    EXPECT_EQ(PolyMemberSameFind(kind::kYuka3, 2, b), 1);
    b.y[2] = 2.01f;  // a middle vertex differs
    EXPECT_EQ(PolyMemberSameFind(kind::kYuka3, 2, b), 0);
    b = a;
    b.x[1] = 3.0004f;
    EXPECT_EQ(PolyMemberSameFind(kind::kYuka3, 2, b), 1);
}

TEST(MemberList, PackMovesUsedToTheFront) {
    std::vector<MemberRec> list = {Rec(0, 0), Rec(2, 1), Rec(9999, 1), Rec(0, 0), Rec(3, 1)};
    EXPECT_EQ(MemberListPack(list), 3);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].x1, 2.0f);
    EXPECT_EQ(list[1].x1, 9999.0f);
    EXPECT_EQ(list[2].x1, 3.0f);

    std::vector<MemberRec> none(4);
    EXPECT_EQ(MemberListPack(none), 0);
    EXPECT_EQ(none.size(), 4u);
}

TEST_F(ModelTest, SurplusLevels) {
    struct Case {
        int16_t storeys;
        int16_t app;
        int kind;
        int level;  // where one member is put
        int16_t first, last;
    } cases[] = {
        {2, 4, kind::kColm, 3, 3, 3},  // storey kinds: storeys + 1 .. 3
        {1, 4, kind::kColm, 3, 2, 3},
        {2, 4, kind::kGird, 4, 4, 4},  // framing kinds: storeys + 2 .. 4
        {2, 4, kind::kGird, 3, 0, 0},  // the roof framing is in use
        {3, 4, kind::kColm, 3, 0, 0},  // three storeys: never surplus
        {2, 1, kind::kRoof, 3, 3, 4},  // wall-quantity: roof panels from storeys + 1
        {2, 4, kind::kRoof, 3, 0, 0},
        {2, 1, kind::kPEwall, 1, 1, 4},  // type 1 has no quasi-bearing walls
        {2, 4, kind::kRcColm, 1, 1, 1},  // RC column of a timber-only house
    };
    for (const auto& c : cases) {
        SetUp();
        gModel.StoreyCount = c.storeys;
        CurrentAppType = c.app;
        MemberSet(c.kind, c.level, 1, Rec(1, 1, 2, 1));
        int16_t first = -1, last = -1;
        auto counts = SurplusLevelCount(c.kind, first, last);
        EXPECT_EQ(first, c.first) << c.kind << " " << c.storeys;
        EXPECT_EQ(last, c.last) << c.kind << " " << c.storeys;
        if (c.first != 0) {
            EXPECT_EQ(counts[static_cast<size_t>(c.level)], 1);
        }
    }
    SetUp();
    gModel.MixStructureKind = 1;
    MemberSet(kind::kRcColm, 1, 1, Rec(1, 1));
    int16_t first = -1, last = -1;
    SurplusLevelCount(kind::kRcColm, first, last);
    EXPECT_EQ(first, 0);
}

}  // namespace
}  // namespace zel
