// The beam under a load segment and the support positions of a panel.
#include <gtest/gtest.h>

#include "../model/model_fixture.h"
#include "loads/tracing_searches.h"

namespace zel::test {
namespace {

using TracingSearchTest = ModelTest;

TEST_F(TracingSearchTest, BeamUnderASegmentCoversIt) {
    Put(kind::kGird, 2, {Rec(2, 1, 5, 1)});
    EXPECT_EQ(BeamUnderSegment(Rec(2, 1, 5, 1), 2, 0), 1);  // identical (10)
    EXPECT_EQ(BeamUnderSegment(Rec(3, 1, 4, 1), 2, 0), 1);  // within (9)
    EXPECT_EQ(BeamUnderSegment(Rec(3, 1, 6, 1), 2, 0), 1);  // runs past its end (7)
    EXPECT_EQ(BeamUnderSegment(Rec(1, 1, 3, 1), 2, 0), 0);  // starts before it (8)
    EXPECT_EQ(BeamUnderSegment(Rec(2, 1.5f, 5, 1.5f), 2, 0), 0);
    // A cantilever in that position is found even so.
    Put(kind::kCgrd, 2, {Rec(2, 1, 5, 1)});
    EXPECT_EQ(BeamUnderSegment(Rec(1, 1, 3, 1), 2, 0), -1);
    EXPECT_EQ(BeamUnderSegment(Rec(2, 1, 5, 1), 2, 0), -1);
}

TEST_F(TracingSearchTest, SecondFloorOfAMixedStructure) {
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    Put(kind::kGird, 2, {Rec(2, 1, 5, 1, 0, 120, 105), Rec(2, 3, 5, 3, 0, 105, 240)});
    Put(kind::kRcGird, 2, {Rec(2, 1, 5, 1)});
    Put(kind::kCgrd, 2, {Rec(2, 5, 5, 5)});
    // Slab second floor, condition off: beams only.
    EXPECT_EQ(BeamUnderSegment(Rec(2, 1, 5, 1), 2, 0), 1);
    EXPECT_EQ(BeamUnderSegment(Rec(2, 5, 5, 5), 2, 0), 0);
    // With the condition: cantilevers, then the RC beam.
    EXPECT_EQ(BeamUnderSegment(Rec(2, 5, 5, 5), 2, 1), -1);
    EXPECT_EQ(BeamUnderSegment(Rec(2, 1, 5, 1), 2, 1), 1001);
    // Timber second floor: a beam counts when deeper than wide and without an RC twin.
    gModel.Mix2FlorKind = 1;
    gMembers.plain[kind::kRcGird].Reset(2, 2, 1);
    EXPECT_EQ(BeamUnderSegment(Rec(2, 1, 5, 1), 2, 0), 0);
    EXPECT_EQ(BeamUnderSegment(Rec(2, 3, 5, 3), 2, 0), 2);
}

TEST_F(TracingSearchTest, PanelSupportPositionsAcrossTheSpan) {
    Put(kind::kGird, 2, {Rec(1, 1, 1, 5), Rec(4, 1, 4, 5), Rec(7, 1, 7, 5)});
    Put(kind::kEyuka, 2, {Rec(1, 1, 10, 5)});
    // Spans in x (direction 4): the beam at x = 1, then the next one's.
    float nearPos = -1, farPos = -1;
    PanelSupportSides sides = PanelSupportExtent(Rec(1, 5, 4, 1), kind::kFlor, 2, nearPos, farPos);
    EXPECT_EQ(nearPos, 1);
    EXPECT_EQ(farPos, 4);
    EXPECT_TRUE(sides.nearFound && sides.farFound);
    // Beyond its far edge no seismic floor: far position 0, and said so.
    Put(kind::kEyuka, 2, {Rec(1, 1, 4, 5)});
    sides = PanelSupportExtent(Rec(1, 5, 4, 1), kind::kFlor, 2, nearPos, farPos);
    EXPECT_EQ(nearPos, 1);
    EXPECT_EQ(farPos, 0);
    EXPECT_TRUE(sides.nearFound);
    EXPECT_FALSE(sides.farFound);
    EXPECT_FALSE(sides.Both());
    EXPECT_FALSE(SeismicAreaOverlap(2, kind::kFlor, Rec(4, 5, 7, 1)));
    EXPECT_TRUE(SeismicAreaOverlap(2, kind::kFlor, Rec(2, 5, 3, 1)));
    EXPECT_FALSE(SeismicAreaOverlap(2, kind::kRoof, Rec(2, 5, 3, 1)));
    // Nothing carries it.
    sides = PanelSupportExtent(Rec(1.5f, 5, 3.5f, 1), kind::kFlor, 2, nearPos, farPos);
    EXPECT_EQ(nearPos, 0);
    EXPECT_EQ(farPos, 0);
    EXPECT_FALSE(sides.nearFound || sides.farFound);
}

// A beam on the axis at 0 m is a support like any other: its position 0 is
// found, not taken for "none".
TEST_F(TracingSearchTest, PanelSupportOnTheAxisAtZero) {
    Put(kind::kGird, 2, {Rec(1, 0, 4, 0), Rec(1, 2.73f, 4, 2.73f)});
    Put(kind::kEyuka, 2, {Rec(1, 0, 4, 5.46f)});
    float nearPos = -1, farPos = -1;
    const PanelSupportSides sides =
        PanelSupportExtent(Rec(1, 0, 4, 2.73f), kind::kFlor, 2, nearPos, farPos);
    EXPECT_TRUE(sides.Both());
    EXPECT_EQ(nearPos, 0);
    EXPECT_EQ(farPos, 2.73f);
}

}  // namespace
}  // namespace zel::test
