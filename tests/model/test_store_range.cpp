// The one rule of where the member store holds a point, and what it says
// of a member outside it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <utility>

#include "model/axis_table.h"
#include "model/store_range.h"
#include "model_fixture.h"

namespace zel::test {
namespace {

// Module 0.91 m, origin two modules: axis -2 lies on 0, axis 0 on 1.82.
class StoreRangeTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        gModel.ModuleLength = 0.91f;
        ASSERT_EQ(JikuModuleSet(-1), -1);
    }
    static PolyRec Outline(std::initializer_list<std::pair<float, float>> points) {
        PolyRec p;
        size_t i = 0;
        for (const auto& [x, y] : points) {
            p.x[i] = x;
            p.y[i] = y;
            ++i;
        }
        return p;
    }
};

TEST_F(StoreRangeTest, PointsTheStoreHoldsWhateverTheSnapSetting) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float x, y;
        PointFault fault;
    };
    const Case cases[] = {
        {1.82f, 1.82f, PointFault::kNone},
        {0.001f, 0.001f, PointFault::kNone},    // 1 mm from 0: snapped nowhere
        {0.0005f, 1.82f, PointFault::kXLow},    // within 1 mm of axis -2: on 0
        {0, 1.82f, PointFault::kXLow},          // 0 ends a level's list
        {-1.82f, 1.82f, PointFault::kXLow},
        {nan, 1.82f, PointFault::kXLow},
        {1.82f, 0, PointFault::kYLow},          // a line at 0 reads as none
        {1.82f, 0.0005f, PointFault::kYLow},    // within 1 mm of axis -2: on 0
        {1.82f, -0.0001f, PointFault::kYLow},   // the snap would put it on 0
        {99.5f, 99.5f, PointFault::kNone},
        {100, 1.82f, PointFault::kXHigh},       // beyond the plan the calculation covers
        {1.82f, 100, PointFault::kYHigh},
        {999, 1.82f, PointFault::kXHigh},       // a first point there is deleted
        {1.82f, nan, PointFault::kYLow},
    };
    for (int16_t snap : {0, 2}) {
        gModel.AxisSnap = {snap, snap};
        for (const Case& c : cases)
            EXPECT_EQ(StorePointFault(c.x, c.y), c.fault) << c.x << ", " << c.y << " snap " << snap;
    }
    // A file reader without axes sees the values only.
    EXPECT_EQ(StoreValueFault(0.0005f, 1.82f), PointFault::kNone);
    EXPECT_EQ(StoreValueFault(0, 1.82f), PointFault::kXLow);
}

TEST_F(StoreRangeTest, EveryPointOfAMemberCountsByItsForm) {
    PointFault f = PointFault::kNone;
    // A column's second point is no point.
    EXPECT_EQ(StoreFaultPoint(kind::kColm, Rec(1.82f, 1.82f, -5, -5), &f), -1);
    EXPECT_EQ(StoreFaultPoint(kind::kPload, Rec(1.82f, 1.82f, 0, 0), &f), -1);
    // A beam drawn back to x = 0: its end, which the sort would make its start.
    EXPECT_EQ(StoreFaultPoint(kind::kGird, Rec(3.64f, 1.82f, 0, 1.82f), &f), 1);
    EXPECT_EQ(f, PointFault::kXLow);
    EXPECT_EQ(StoreFaultPoint(kind::kEyuka, Rec(1.82f, 1.82f, 3.64f, -1.82f), &f), 1);
    EXPECT_EQ(f, PointFault::kYLow);
    EXPECT_EQ(StoreFaultPoint(kind::kGird, Rec(0, 1.82f, 3.64f, 1.82f), &f), 0);

    PolyRec p = Outline({{1.82f, 1.82f}, {3.64f, 1.82f}, {3.64f, 3.64f}});
    EXPECT_EQ(StoreFaultVertex(p, &f), -1);
    p.y[2] = 999;
    EXPECT_EQ(StoreFaultVertex(p, &f), 2);
    EXPECT_EQ(f, PointFault::kYHigh);
    // A vertex at x = 0 ends the outline: one after it would be lost.
    p = Outline({{1.82f, 1.82f}, {3.64f, 1.82f}, {3.64f, 3.64f}});
    p.x[4] = 2.73f;
    EXPECT_EQ(StoreFaultVertex(p, &f), 3);
    EXPECT_EQ(f, PointFault::kXLow);
}

// The scan reads a level as the store does, up to its first empty slot:
// a slot with x1 below 0 is neither read nor the end, and is named.
TEST_F(StoreRangeTest, ScanNamesWhatTheStoreWouldNotRead) {
    Put(kind::kGird, 2,
        {Rec(1.82f, 1.82f, 3.64f, 1.82f), Rec(-1, 1.82f, 1.82f, 1.82f),
         Rec(1.82f, 3.64f, 3.64f, -0.5f), Rec(9999, 1, 9999, 1)});
    // After the level's end: never read, not the scan's business.
    MemberSet(kind::kGird, 2, 6, Rec(-5, 1, 1, 1));
    PolyMemberSet(kind::kYanemem, 2, 1, Outline({{1, 1}, {2, 0}, {3, 0}}));  // ridge numbers
    const std::vector<StoreRangeFinding> found = StoreRangeScan(gMembers);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].no, 2);
    EXPECT_EQ(found[0].point, 0);
    EXPECT_EQ(found[1].no, 3);
    EXPECT_EQ(found[1].point, 1);
    EXPECT_EQ(found[1].fault, PointFault::kYLow);
    // Named as the editor names them, from the plan origin (1.82, 1.82).
    EXPECT_EQ(StoreRangeText(found[0]),
              "梁（ﾚﾍﾞﾙ 2）No.2 の始点が作図範囲の外になります（X = -2.820 m）。");
    EXPECT_EQ(StoreRangeText(found[1]),
              "梁（ﾚﾍﾞﾙ 2）No.3 の終点が作図範囲の外になります（Y = -2.320 m）。");
    // 0 - 1.82 and 999 - 1.82.
    EXPECT_EQ(StoreRangeNote(),
              "作図範囲は、原点から X が -1.820 m を超え 98.180 m 未満、Y が -1.820 m を超え "
              "98.180 m 未満です。");
}

TEST_F(StoreRangeTest, GuardTakesBackAStepThatLosesOrMovesAMemberOut) {
    Put(kind::kColm, 1, {Rec(1.82f, 1.82f), Rec(3.64f, 1.82f)});
    const float module = gModel.ModuleLength;
    {
        // A step within the range stays.
        StoreRangeGuard guard;
        MemberSet(kind::kColm, 1, 1, Rec(0.91f, 0.91f));
        EXPECT_EQ(guard.Settle(), "");
        EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 0.91f);
    }
    {
        // x1 = 0 ends the list: both columns would be gone; the one put
        // there is named, from the origin (1.82, 1.82).
        StoreRangeGuard guard;
        MemberSet(kind::kColm, 1, 1, Rec(0, 1.82f));
        gModel.ModuleLength = 1;
        EXPECT_EQ(guard.Settle(),
                  "柱（ﾚﾍﾞﾙ 1）No.1 の位置が作図範囲の外になります（X = -1.820 m）。\r\n" +
                      StoreRangeNote());
        EXPECT_EQ(MemberCount(kind::kColm, 1), 2);
        EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, 0.91f);
        EXPECT_EQ(gModel.ModuleLength, module);
    }
    {
        // A delete keeps fewer members: only its points count.
        StoreRangeGuard guard(false);
        MemberSet(kind::kColm, 1, 2, Rec(9999, 1.82f));
        EXPECT_EQ(guard.Settle(), "");
    }
}

TEST_F(StoreRangeTest, FileTermsNameTheKeyTheNumberAndThePoint) {
    EXPECT_EQ(StoreFileFaultText(kind::kColm, 1, 0, PointFault::kXLow, 0),
              "COLM-F No.1 の始点 X が 0 以下です（0）。");
    EXPECT_EQ(StoreFileFaultText(kind::kGird, 3, 1, PointFault::kYLow, -1.82f),
              "GERD-F No.3 の終点 Y が 0 以下です（-1.82）。");
    EXPECT_EQ(StoreFileFaultText(kind::kYuka3, 2, 4, PointFault::kXHigh, 1000),
              "YUKA3-F No.2 の頂点 5 X が 100 以上です（1000）。");
    EXPECT_EQ(StoreFileFaultText(kind::kColm, 7, 0, PointFault::kXLow, 0.0004f, true),
              "COLM-F No.7 の始点 X が 0 に近すぎます（軸に合わせると 0 です）（0.0004）。");
    // The far edge alike: a value below 100 that the snap takes onto it, and
    // one at 100 or beyond, which is past it whatever the snap does.
    EXPECT_EQ(StoreFileFaultText(kind::kGird, 2, 1, PointFault::kYHigh, 99.99996f, true),
              "GERD-F No.2 の終点 Y が 100 に近すぎます（軸に合わせると 100 です）（99.99996）。");
    EXPECT_EQ(StoreFileFaultText(kind::kGird, 2, 1, PointFault::kXHigh, 100.5f, true),
              "GERD-F No.2 の終点 X が 100 以上です（100.5）。");
}

}  // namespace
}  // namespace zel::test
