/*
 * Checks how far a plan reaches over its axes and walls, how roof faces are outlined and measured,
 * and how a strip cuts a polygon. Each test writes records into the shared model through the
 * fixture helpers, then calls a routine that reads them back from there, so the records must be
 * stored before the call. The strip cases differ: they pass the polygon in directly. Expected
 * values follow from small coordinates that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "model/extents.h"
#include "model_fixture.h"

namespace zel::test {
namespace {

class ExtentsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Axes 0..4 at 1.0 + 0.91 k in both directions (index -3..-1 unused).
        for (auto& dir : gModel.Axes.pos) dir = {0, 0, 0, 1.0f, 1.91f, 2.82f, 3.73f, 4.64f};
    }
};

TEST_F(ExtentsTest, BuildingOnAnAxisTakesThatAxisOneMillimetreBeyondTakesTheNext) {
    // The far corner (2.82, 1.91) lies exactly on axis 2 in x and axis 1 in y, so both axes are
    // taken as they are. The spans run from axis 0 at 1.0: 2.82 - 1.0 = 1.82 and 1.91 - 1.0 =
    // 0.91.
    Put(kind::kEyuka, 1, {Rec(1.0f, 1.0f, 2.82f, 1.91f)});
    int16_t ax = 0, ay = 0;
    ASSERT_EQ(PlanExtentCalc(ax, ay), 0);
    EXPECT_EQ(ax, 2);
    EXPECT_EQ(ay, 1);
    EXPECT_EQ(gModel.ExtentAxisX, 2);
    EXPECT_NEAR(gModel.ExtentSpanX, 1.82f, 1e-5);
    EXPECT_NEAR(gModel.ExtentSpanY, 0.91f, 1e-5);

    // The floor stays in the model. At 2.821 the column is past axis 2, so x moves to axis 3, and
    // the span is measured to that axis, not to the column: 3.73 - 1.0 = 2.73.
    Put(kind::kColm, 1, {Rec(2.821f, 1.5f)});
    ASSERT_EQ(PlanExtentCalc(ax, ay), 0);
    EXPECT_EQ(ax, 3);
    EXPECT_NEAR(gModel.ExtentSpanX, 2.73f, 1e-5);
    EXPECT_EQ(ay, 1);  // the floor's 1.91 still reaches furthest
}

TEST_F(ExtentsTest, BeyondTheLastAxisStopsAtIt) {
    // 4.7 lies past the last axis at 4.64, so the result is held at axis 4 and the span is 4.64 -
    // 1.0 = 3.64.
    Put(kind::kEyuka, 1, {Rec(1.0f, 1.0f, 4.7f, 1.5f)});
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);
    EXPECT_EQ(ax, 4);
    EXPECT_NEAR(gModel.ExtentSpanX, 3.64f, 1e-5);
}

TEST_F(ExtentsTest, OneStoreyHouseIgnoresCantileversAndUnwantedOutputsStay) {
    Put(kind::kEyuka, 1, {Rec(1.0f, 1.0f, 1.91f, 1.91f)});
    Put(kind::kCgrd, 2, {Rec(1.91f, 1.5f, 4.0f, 1.5f)});
    gModel.StoreyCount = 1;
    // An output passed in as -1 is not written, though the model's own ExtentAxisX still is.
    int16_t ax = -1, ay = 0;
    PlanExtentCalc(ax, ay);
    EXPECT_EQ(ax, -1);  // not wanted: left alone
    EXPECT_EQ(gModel.ExtentAxisX, 1);
    gModel.StoreyCount = 2;
    // Back to 0, or the -1 would suppress the output again. With two storeys the level 2 member
    // counts, and its end at 4.0 lies between axes 3 and 4.
    ax = 0;
    PlanExtentCalc(ax, ay);
    EXPECT_EQ(ax, 4);
}

TEST_F(ExtentsTest, DeletedColumnDoesNotStretchTheExtent) {
    // An x of 9999 marks a deleted record. If it counted, the x axis would be 4, not 1.
    Put(kind::kColm, 1, {Rec(9999.0f, 1.0f), Rec(1.91f, 1.91f)});
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);
    EXPECT_EQ(ax, 1);
    EXPECT_EQ(ay, 1);
}

TEST_F(ExtentsTest, PolygonVerticesAndSeismicRoofsCount) {
    PolyRec p;
    p.x = {1.0f, 3.0f, 2.0f, 0, 0, 0, 0};
    p.y = {1.0f, 1.0f, 3.5f, 0, 0, 0, 0};
    PolyMemberSet(kind::kEyuka3, 1, 1, p);
    // The polygon alone reaches only 3.5 in y, which would give axis 3, so axis 4 shows that the
    // roof is counted.
    Put(kind::kEyane, 3, {Rec(1.0f, 1.0f, 2.0f, 4.0f)});
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);
    EXPECT_EQ(ax, 3);  // 3.0 between axes 2 and 3
    EXPECT_EQ(ay, 4);  // the roof of level 3 reaches 4.0
}

TEST_F(ExtentsTest, WallExtentPerStoreyStoreyWithoutWallsKeepsStartValues) {
    Put(kind::kEwall, 1, {Rec(1.0f, 2.0f, 3.0f, 2.0f), Rec(2.0f, 1.5f, 2.0f, 4.0f)});
    Put(kind::kPEwall, 1, {Rec(0.5f, 3.0f, 1.5f, 3.0f)});
    // The table is indexed by direction (0 x, 1 y), then minimum or maximum, then storey. The 0.5
    // comes from the kPEwall record, so both wall kinds are merged.
    EwallExtentTable t{};
    EwallExtent(t);
    EXPECT_EQ(t[0][0][1], 0.5f);
    EXPECT_EQ(t[0][1][1], 3.0f);
    EXPECT_EQ(t[1][0][1], 1.5f);
    EXPECT_EQ(t[1][1][1], 4.0f);
    // The start values are a minimum of 9999 and a maximum of 0, so an empty storey shows a
    // minimum above its maximum.
    EXPECT_EQ(t[0][0][2], 9999.0f);
    EXPECT_EQ(t[0][1][2], 0.0f);
}

TEST_F(ExtentsTest, WallExtentDuringAZoneRunTakesOnlyThatZone) {
    MemberRec a = Rec(1.0f, 2.0f, 3.0f, 2.0f), b = Rec(5.0f, 2.0f, 8.0f, 2.0f);
    a.zone = 1;
    b.zone = 2;
    Put(kind::kEwall, 1, {a, b});
    gModel.ZoneCalcOn = 1;
    // CurrentZone 1 selects the wall whose record has zone 2, hence the expected 5 to 8.
    gModel.CurrentZone = 1;
    EwallExtentTable t{};
    EwallExtent(t);
    EXPECT_EQ(t[0][0][1], 5.0f);
    EXPECT_EQ(t[0][1][1], 8.0f);
}

// Roof faces of level 2: an outer square 1..5 and an inner square 2..3.
class RoofFaceTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Ridges are numbered from 1 in this order. They do not all run head to tail: ridge 3
        // starts at (1, 5), while ridge 2 ends at (5, 5).
        Put(kind::kMune, 2,
            {Rec(1, 1, 5, 1), Rec(5, 1, 5, 5), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5),  // outer
             Rec(2, 2, 3, 2), Rec(3, 2, 3, 3), Rec(2, 3, 3, 3), Rec(2, 2, 2, 3)});
    }
    // A face keeps ridge numbers, not coordinates, in its x slots, and their count in p1.
    static void Face(int32_t no, std::initializer_list<float> ridges) {
        PolyRec f;
        int k = 0;
        for (float r : ridges) f.x[static_cast<size_t>(k++)] = r;
        f.p1 = static_cast<float>(k);
        PolyMemberSet(kind::kYanemem, 2, no, f);
    }
};

TEST_F(RoofFaceTest, OutlineFromRidgesTurnsTheFirstRidgeWhenNeeded) {
    Face(1, {1, 4, 3, 2});  // ridge 4 does not touch the end of ridge 1
    EXPECT_EQ(YaneMemText(2, 1), "1,4,3,2");
    PointList pl;
    // Ridge 1 is walked backwards from (5, 1) to (1, 1), where ridge 4 begins. Four corners plus
    // the repeated first one make 5 points.
    ASSERT_EQ(YaneMemPointList(2, 1, pl), 5);
    EXPECT_EQ(pl[0].x, 5.0f);
    EXPECT_EQ(pl[1].x, 1.0f);
    EXPECT_EQ(pl[2].y, 5.0f);
    EXPECT_EQ(pl[4].x, 5.0f);
    EXPECT_EQ(pl[4].y, 1.0f);
    EXPECT_FLOAT_EQ(YaneMemArea(2, 1), 16.0f);
    PolyRec f;
    // Face stored only ridge numbers and a count, so the area and the centre (3, 3) were filled in
    // by the model code.
    PolyMemberGet(kind::kYanemem, 2, 1, f);
    EXPECT_FLOAT_EQ(f.area, 16.0f);
    EXPECT_FLOAT_EQ(f.gx, 3.0f);
    EXPECT_FLOAT_EQ(f.gy, 3.0f);
}

TEST_F(RoofFaceTest, NestedFacesCountOuterPlusInnerMinus) {
    Face(1, {1, 2, 3, 4});
    Face(2, {5, 6, 7, 8});
    EXPECT_EQ(YaneMemInside(2, 1), 0);
    EXPECT_EQ(YaneMemInside(2, 2), 1);
    EXPECT_FLOAT_EQ(YaneMemAreaSum(2), 16.0f - 1.0f);
}

TEST_F(RoofFaceTest, TwoRidgesGiveNoTextNoOutlineNoArea) {
    Face(1, {1, 2});
    EXPECT_EQ(YaneMemText(2, 1), "");
    PointList pl;
    EXPECT_EQ(YaneMemPointList(2, 1, pl), 0);
    EXPECT_EQ(YaneMemArea(2, 1), 0.0f);
    EXPECT_EQ(YaneMemText(2, 7), "");  // no such face
}

class StripTest : public ModelTest {
protected:
    PolyRec square_;
    void SetUp() override {
        ModelTest::SetUp();
        square_.x = {1, 5, 5, 1, 0, 0, 0};
        square_.y = {1, 1, 5, 5, 0, 0, 0};
    }
};

TEST_F(StripTest, StripBetweenTwoLinesGivesBothChords) {
    // Mode 1 cuts along x = seg.x1 and x = seg.x2, mode 2 along y = seg.y1 and y = seg.y2. In the
    // result, bit 1 says the first line gave a chord and bit 2 the second, so 3 means both.
    struct Case {
        int16_t mode;
        SegmentRec seg;
        int16_t result;
        SegmentRec c1, c2;
    };
    const Case cases[] = {
        {1, {2, 0.5f, 3, 6}, 3, {2, 1, 2, 5}, {3, 1, 3, 5}},
        {2, {0.5f, 2, 6, 3}, 3, {1, 2, 5, 2}, {1, 3, 5, 3}},
        {1, {4, 0.5f, 7, 6}, 1, {4, 1, 4, 5}, {}},  // line 2 misses the polygon
        {1, {5, 0.5f, 6, 6}, 0, {}, {}},            // touches along line 1 only
        {1, {2, 0.5f, 2, 6}, 0, {}, {}},            // no width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " x1 " << c.seg.x1);
        SegmentRec c1{}, c2{};
        EXPECT_EQ(PolyStripCut(c.mode, square_, c.seg, c1, c2), c.result);
        // A chord is compared only when its bit is set, and by minimum and maximum, so the order
        // of its ends does not matter.
        if (c.result & 1) {
            EXPECT_FLOAT_EQ(std::min(c1.x1, c1.x2), std::min(c.c1.x1, c.c1.x2));
            EXPECT_FLOAT_EQ(std::min(c1.y1, c1.y2), std::min(c.c1.y1, c.c1.y2));
            EXPECT_FLOAT_EQ(std::max(c1.x1, c1.x2), std::max(c.c1.x1, c.c1.x2));
            EXPECT_FLOAT_EQ(std::max(c1.y1, c1.y2), std::max(c.c1.y1, c.c1.y2));
        }
        if (c.result & 2) {
            EXPECT_FLOAT_EQ(std::min(c2.x1, c2.x2), std::min(c.c2.x1, c.c2.x2));
            EXPECT_FLOAT_EQ(std::max(c2.y1, c2.y2), std::max(c.c2.y1, c.c2.y2));
        }
    }
}

}  // namespace
}  // namespace zel::test
