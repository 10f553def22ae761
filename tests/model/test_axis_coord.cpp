// Axis coordinates: interval search, axis numbers and labels, fraction
// snapping, segment conversions, member transforms and the coordinate error
// correction.
#include <gtest/gtest.h>

#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model_fixture.h"

namespace zel::test {
namespace {

// Module 0.91 m, origin two modules: axis g lies at 1.82 + 0.91 g.
class AxisCoordTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
    }
    static float At(int16_t d, int i) {
        float p = 0;
        EXPECT_TRUE(JikuAxisPos(d, i, p)) << i;
        return p;
    }
};

TEST_F(AxisCoordTest, IntervalSearch) {
    struct Case {
        float p;
        int16_t g;
    } cases[] = {{1.0f, 0}, {1.82f, 0},    {1.83f, 1},     {4.55f, 3},   {4.5504f, 3},
                 {4.6f, 4}, {101.0f, 109}, {101.92f, 109}, {150.0f, 109}};
    for (const Case& c : cases) EXPECT_EQ(JikuIntervalFind(c.p, 0), c.g) << c.p;
    EXPECT_EQ(JikuIntervalFind(4.6f, 2), 0);
}

TEST_F(AxisCoordTest, AxisNumbersAndLabels) {
    const float axis3 = 4.55f, w = 0.91f;
    struct Case {
        float p;
        int16_t base;
        float number;
        const char* label;
        const char* text;
    } cases[] = {
        {axis3, 1, 4.0f, "X4", "4"},
        {axis3, 0, 3.0f, "X3", "3"},
        {1.82f, 1, 1.0f, "X1", "1"},           // axis 0 with the base 1
        {axis3 + 0.005f, 1, 4.0f, "X4", "4"},  // below 1/100 of the interval
        {axis3 + 0.05f, 1, 4.0549f, "X4'", "4'"},
        {axis3 + 0.335f * w, 1, 4.3333f, "X4'", "4'"},  // a third
        {axis3 + 0.36f * w, 0, 3.36f, "X3'", "3'"},
        {0.0f, 1, 0.0f, "X0", ""},    // not above 0
        {120.0f, 1, 0.0f, "X0", ""},  // beyond the last axis
    };
    for (const Case& c : cases) {
        gModel.XYBase = c.base;
        EXPECT_NEAR(JikuPosition(0, c.p), c.number, 1e-4) << c.p;
        EXPECT_EQ(JikuName(0, c.p), c.label) << c.p;
        EXPECT_EQ(JikuPositionText(0, c.p), c.text) << c.p;
    }
    gModel.XYBase = 1;
    EXPECT_EQ(JikuName(1, axis3 + 0.05f), "Y4'");
    gModel.XYBase = 0;
    EXPECT_EQ(JikuName(0, 1.0f), "");  // axis number -1 (before axis 0)
}

TEST_F(AxisCoordTest, FractionSnapOfLabels) {
    struct Case {
        float f, want;
    } cases[] = {{0.0099f, 0},         {0.991f, 1},     {0.335f, 1.0f / 3}, {0.36f, 0.36f},
                 {0.0925f, 1.0f / 12}, {0.5099f, 0.5f}, {0.51f, 0.51f},     {0.9083f, 11.0f / 12}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(JikuFractionSnap(c.f * 2, 2), c.want) << c.f;
    EXPECT_FLOAT_EQ(JikuFractionSnap(1, 0), 0);
}

TEST_F(AxisCoordTest, AxisToAbsoluteIsTheSameForBothBases) {
    // Axis 4 lies 1.2 past axis 3: neighbouring intervals differ.
    JikuTable& t = gModel.Axes;
    for (auto& dir : t.pos)
        for (size_t i = 4 + 3; i < dir.size(); ++i) dir[i] += 0.29f;
    const float half = 4.55f + 0.6f;
    for (int16_t base : {0, 1}) {
        gModel.XYBase = base;
        const float n = JikuPosition(0, half);
        EXPECT_FLOAT_EQ(n, 3.5f + base);
        EXPECT_FLOAT_EQ(JikuToAbs(0, n), half);
        EXPECT_FLOAT_EQ(JikuToAbs(0, 3.0f + base), 4.55f);
        EXPECT_FLOAT_EQ(JikuToAbs(0, 3.0004f + base), 4.55f);  // within 0.001: the axis
        EXPECT_FLOAT_EQ(JikuToAbs(1, 3.25f + base), 4.55f + 0.3f);
    }
    EXPECT_FLOAT_EQ(JikuToAbs(0, 500.0f), 0.0f);  // no such axis
    EXPECT_FLOAT_EQ(JikuToAbs(0, -20.0f), 0.0f);
    EXPECT_FLOAT_EQ(JikuToAbs(3, 2.0f), 0.0f);
}

TEST_F(AxisCoordTest, GosaSnapFitsSimpleFractions) {
    const float base = 3.64f;  // axis 2
    struct Case {
        float v, on, off;
    } cases[] = {
        {4.55f, 4.55f, 4.55f},                 // on an axis
        {4.5491f, 4.55f, 4.5491f},             // less than a millimetre before it
        {4.5508f, 4.55f, 4.5508f},             // just past it
        {base + 0.91f / 3, 3.9433f, 3.9433f},  // a third: base + 0.3033
        {base + 0.3035f, 3.9433f, 3.9435f},    // within 1 mm of the third
        {base + 0.3045f, 3.9445f, 3.9445f},    // more than 1 mm off
        {base + 0.455f, 4.095f, 4.095f},       // a half
        {base + 0.12347f, 3.7635f, 3.7635f},   // no fraction: rounded only
        {200.0f, 200.0f, 200.0f},              // outside the table
        // Before axis -1 (0.91) the interval from axis -2 (0): half of it
        // stays where it is, not mirrored about axis -1 to 1.365.
        {0.455f, 0.455f, 0.455f},
        {0.3038f, 0.3033f, 0.3038f},  // within 1 mm of a third of it
        {0.0005f, 0.0f, 0.0005f},     // within 1 mm of 0: the end of a list
    };
    for (const Case& c : cases) {
        gModel.AxisSnap = {2, 2};
        EXPECT_FLOAT_EQ(GosaSnap(0, c.v), c.on) << c.v;
        gModel.AxisSnap = {0, 2};
        EXPECT_FLOAT_EQ(GosaSnap(0, c.v), c.off) << c.v;
        EXPECT_FLOAT_EQ(GosaSnap(1, c.v), c.on) << c.v;
    }
    EXPECT_FLOAT_EQ(GosaSnap(0, -1.0f), 0.0f);
    // An axis position comes back as it is, not rounded.
    gModel.AxisSnap = {2, 2};
    gModel.Axes.pos[0][3 + 3] = 4.55012f;
    EXPECT_EQ(GosaSnap(0, 4.5508f), 4.55012f);
}

TEST_F(AxisCoordTest, SegmentConversions) {
    gModel.XYBase = 1;
    float x1 = 4.55f, y1 = 2.73f + 0.455f, x2 = 4.95f, y2 = 3.0f;
    JikuCoordConvert(0, x1, y1, x2, y2);
    EXPECT_FLOAT_EQ(x1, 4.0f);
    EXPECT_FLOAT_EQ(y1, 2.5f);
    EXPECT_NEAR(x2, 4.4396f, 1e-4);
    EXPECT_NEAR(y2, 2.2967f, 1e-4);

    x1 = 4.55f, y1 = 3.0f, x2 = 5.12347f, y2 = 1.0f;
    gModel.ZuOff = {0.1f, 0};
    JikuCoordConvert(2, x1, y1, x2, y2);
    EXPECT_FLOAT_EQ(x1, 2.83f);
    EXPECT_FLOAT_EQ(y1, 1.18f);
    EXPECT_FLOAT_EQ(x2, 3.4035f);
    EXPECT_FLOAT_EQ(y2, -0.82f);
    JikuCoordConvert(-2, x1, y1, x2, y2);
    EXPECT_FLOAT_EQ(x1, 4.55f);
    EXPECT_FLOAT_EQ(x2, 5.1235f);
    JikuCoordConvert(1, x1, y1, x2, y2);
    EXPECT_FLOAT_EQ(x2, 5.1235f);
}

TEST_F(AxisCoordTest, FractionCoordAndLineName) {
    gModel.XYBase = 1;
    const float a3 = 4.55f, a4 = 5.46f, w = 0.91f;
    // Ends on axes and a fifth of an interval: axis numbers.
    float x1 = a3, y1 = a3 + w / 5, x2 = a4, y2 = a3 + w / 5;
    EXPECT_FALSE(JikuFractionCoord(x1, y1, x2, y2));
    EXPECT_FLOAT_EQ(x1, 4);
    EXPECT_FLOAT_EQ(y1, 4.2f);
    EXPECT_FLOAT_EQ(x2, 5);
    EXPECT_EQ(JikuLineName(a3, a3 + w / 5, a4, a3 + w / 5), " [ ( X4 - Y4.2) -- ( X5 - Y4.2) ]");
    // A third counts as simple too; its number is written with two decimals.
    x1 = a3, y1 = a3 + w / 3, x2 = a4, y2 = a3 + w / 3;
    EXPECT_FALSE(JikuFractionCoord(x1, y1, x2, y2));
    EXPECT_FLOAT_EQ(y1, 4.333f);
    EXPECT_EQ(JikuLineName(a3, a3 + w / 3, a4, a4), " [ ( X4 - Y4.33) -- ( X5 - Y5) ]");
    // 0.3 of an interval is no simple fraction: all four relative to the origin.
    x1 = a3, y1 = a3 + 0.3f * w, x2 = a4, y2 = a3 + 0.3f * w;
    EXPECT_TRUE(JikuFractionCoord(x1, y1, x2, y2));
    EXPECT_FLOAT_EQ(x1, 2.73f);
    EXPECT_FLOAT_EQ(y1, 3.003f);
    EXPECT_FLOAT_EQ(x2, 3.64f);
    EXPECT_EQ(JikuLineName(a3, a3 + 0.3f * w, a4, a3 + 0.3f * w),
              " [ ( X4.00  Y4.00 + 0.273) -- ( X5.00  Y4.00 + 0.273) ]");
}

TEST_F(AxisCoordTest, MoveFractionSnap) {
    struct Case {
        float f, want;
    } cases[] = {{0.005f, 0},    {0.995f, 1},    {0.32f, 1.0f / 3}, {0.65f, 2.0f / 3},
                 {0.24f, 0.25f}, {0.76f, 0.75f}, {0.49f, 0.5f},     {0.2f, 0.2f},
                 {0.35f, 0.35f}, {0.6f, 0.6f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MoveFractionSnap(c.f), c.want) << c.f;
}

TEST_F(AxisCoordTest, MemberTransforms) {
    MemberRec beam = Rec(3.64f, 2.73f, 5.46f, 2.73f);
    MemberRec column = Rec(4.55f, 4.55f);
    MemberCoordTransform(kind::kGird, beam, 1.0f, -0.5f, CoordTransform::kMove);
    MemberCoordTransform(kind::kColm, column, 1.0f, -0.5f, CoordTransform::kMove);
    EXPECT_FLOAT_EQ(beam.x2, 6.46f);
    EXPECT_FLOAT_EQ(beam.y2, 2.23f);
    EXPECT_FLOAT_EQ(column.x1, 5.55f);
    // A column's unused second point stays empty.
    EXPECT_EQ(column.x2, 0.0f);
    EXPECT_EQ(column.y2, 0.0f);

    // A shift moves what lies at or beyond the position only.
    beam = Rec(3.64f, 2.73f, 5.46f, 2.73f);
    MemberCoordTransform(kind::kGird, beam, 4.55f, 0, CoordTransform::kShift, 10.5f);
    EXPECT_FLOAT_EQ(beam.x1, 3.64f);
    EXPECT_FLOAT_EQ(beam.x2, 15.96f);
    EXPECT_FLOAT_EQ(beam.y1, 2.73f);
    beam = Rec(4.55f, 2.73f, 5.46f, 2.73f);
    MemberCoordTransform(kind::kGird, beam, 4.55f, 2.73f, CoordTransform::kShift, -0.2f);
    EXPECT_FLOAT_EQ(beam.x1, 4.35f);  // exactly at the position
    EXPECT_FLOAT_EQ(beam.y2, 2.53f);

    // To axis coordinates and back on the same table.
    gModel.XYBase = 1;
    beam = Rec(4.55f + 0.91f / 3, 2.73f, 5.46f, 2.73f + 0.4f);
    MemberCoordTransform(kind::kGird, beam, 0, 0, CoordTransform::kToAxis);
    EXPECT_FLOAT_EQ(beam.x1, 4.3333f);
    EXPECT_FLOAT_EQ(beam.y1, 2);
    EXPECT_NEAR(beam.y2, 2.4396f, 1e-4);
    MemberCoordTransform(kind::kGird, beam, 0, 0, CoordTransform::kToAbsolute);
    EXPECT_NEAR(beam.x1, 4.8533f, 1e-4);
    EXPECT_FLOAT_EQ(beam.y1, 2.73f);
    EXPECT_NEAR(beam.y2, 3.13f, 1e-4);  // 0.44 of the interval is no simple fraction

    // Empty and deleted slots never move.
    MemberRec gone = Rec(kDeletedX, 1, 2, 3);
    MemberCoordTransform(kind::kGird, gone, 1, 1, CoordTransform::kMove);
    EXPECT_EQ(gone.y1, 1.0f);
}

TEST_F(AxisCoordTest, PolygonTransforms) {
    PolyRec p;
    p.x = {2.0f, 4.0f, 4.0f, 2.0f, 2.0f, 0, 0};  // closing copy in slot 4
    p.y = {2.0f, 2.0f, 3.0f, 3.0f, 2.0f, 0, 0};
    p.area = 2.0f;  // as stored, with its centre
    p.gx = 3.0f;
    p.gy = 2.5f;
    PolyRec moved = p;
    PolyRecTransform(moved, 1.0f, 0.5f, CoordTransform::kMove);
    EXPECT_FLOAT_EQ(moved.x[4], 3.0f);
    EXPECT_FLOAT_EQ(moved.y[4], 2.5f);
    EXPECT_EQ(moved.x[5], 0.0f);
    EXPECT_FLOAT_EQ(moved.area, 2.0f);
    EXPECT_FLOAT_EQ(moved.gx, 4.0f);
    EXPECT_FLOAT_EQ(moved.gy, 3.0f);
    PolyRec shifted = p;
    PolyRecTransform(shifted, 4.0f, 0, CoordTransform::kShift, 1.0f);
    EXPECT_FLOAT_EQ(shifted.x[1], 5.0f);  // a vertex exactly at the position
    EXPECT_FLOAT_EQ(shifted.x[0], 2.0f);
    // A shift that takes some vertices makes another outline: worked out
    // again, 2 * 1 + 1 * 1 = 3 m² centred at x 3.5; a move keeps the
    // stored area and carries the centre.
    EXPECT_FLOAT_EQ(shifted.area, 3.0f);
    EXPECT_FLOAT_EQ(shifted.gx, 3.5f);
    // All seven slots take part.
    PolyRec seven;
    seven.x = {1, 2, 3, 4, 5, 6, 7};
    seven.y = {1, 1, 1, 1, 1, 1, 1};
    PolyRecTransform(seven, 1, 0, CoordTransform::kShift, 1.0f);
    EXPECT_FLOAT_EQ(seven.x[6], 8.0f);
}

TEST_F(AxisCoordTest, CoordinateErrorCorrection) {
    gModel.AxisSnap = {2, 2};
    const float third = 3.64f + 0.91f / 3;  // 3.9433 after snapping
    Put(kind::kGird, 2, {Rec(third + 0.0004f, 2.73f, 5.4604f, 2.7296f)});
    Put(kind::kColm, 1, {Rec(third + 0.0004f, 2.7304f, 7.77777f, 8.88888f)});
    Put(kind::kGird, 3, {Rec(third + 0.0004f, 2.73f, 5.46f, 2.73f)});
    PolyRec p;
    p.x = {third + 0.0005f, 5.4604f, 5.46f, 0, 0, 0, 0};
    p.y = {2.73f, 2.73f, 3.6396f, 0, 0, 0, 0};
    PolyMemberSet(kind::kYuka3, 2, 1, p);

    GosaSnapAll(2, kind::kGird);  // beams of level 2 and kind 32 (none)
    const MemberRec& b = gMembers.plain[kind::kGird].At(2, 1);
    EXPECT_FLOAT_EQ(b.x1, 3.9433f);
    EXPECT_FLOAT_EQ(b.x2, 5.46f);
    EXPECT_FLOAT_EQ(b.y2, 2.73f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(3, 1).x1, third + 0.0004f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 1).x1, third + 0.0004f);

    GosaSnapAll(0, kind::kYuka3);  // polygon floors and rectangle floors
    const PolyRec& q = gMembers.polys[kind::kYuka3].At(2, 1);
    EXPECT_FLOAT_EQ(q.x[0], 3.9433f);
    EXPECT_FLOAT_EQ(q.y[2], 3.64f);

    GosaSnapAll(0, 0);
    const MemberRec& c = gMembers.plain[kind::kColm].At(1, 1);
    EXPECT_FLOAT_EQ(c.y1, 2.73f);
    EXPECT_FLOAT_EQ(c.x2, 7.77777f);  // a column's second point is not touched
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(3, 1).x1, 3.9433f);
    // Once everything is in place a correction leaves the project unchanged.
    gModel.DataChangedState = 0;
    GosaSnapAll(0, 0);
    EXPECT_EQ(gModel.DataChangedState, 0);
}

TEST_F(AxisCoordTest, MemberTotalCount) {
    EXPECT_EQ(MemberTotalCount(1), 0);
    Put(kind::kColm, 1, {Rec(2, 2), Rec(3, 3)});
    Put(kind::kZoning, 1, {Rec(1, 1, 5, 5)});
    MemberSet(kind::kGird, 2, 1, Rec(kDeletedX, 1, 2, 1));
    EXPECT_EQ(MemberTotalCount(1), 3);
    EXPECT_EQ(MemberTotalCount(0), 1);
}

}  // namespace
}  // namespace zel::test
