// Point snapping and member proximity search on a level.
#include <gtest/gtest.h>

#include "../editor/editor_model_fixture.h"
#include "model/axis_table.h"
#include "model/member_snap.h"
#include "model_fixture.h"

namespace zel::test {
namespace {

// Module 0.91 m, axis g at 1.82 + 0.91 g.
class MemberSnapTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        gModel.ModuleLength = 0.91f;
        ASSERT_EQ(JikuModuleSet(-1), -1);
    }
};

TEST_F(MemberSnapTest, GridSnapToDivisionsOfTheInterval) {
    const float axis2 = 3.64f;
    struct Case {
        float p;
        int16_t parts;
        float want;
    } cases[] = {
        {axis2 + 0.10f, 4, axis2},            // 0.10 < 0.2275 / 2: the axis
        {axis2 + 0.12f, 4, axis2 + 0.2275f},  // beyond half a step: the division point
        {axis2 + 0.12f, 0, axis2},            // 0 parts count as 1
        {axis2 + 0.5f, 1, axis2 + 0.91f},    {axis2 + 0.455f, 2, axis2 + 0.455f},
        {1.2f, 3, 0.91f + 0.3033f},  // before axis 0
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GridSnapX(c.p, c.parts), c.want, 2e-4) << c.p << " / " << c.parts;
        EXPECT_NEAR(GridSnapY(c.p, c.parts), c.want, 2e-4) << c.p << " / " << c.parts;
    }
}

// A point exactly half-way between two division points goes to the lower
// one, a hair past half-way to the upper. Module 1 m: axis g at 2 + g, so
// every figure here is exact in binary and half-way is truly half-way.
TEST_F(MemberSnapTest, HalfWayGoesDown) {
    gModel.ModuleLength = 1.0f;
    gModel.AxisOrigin = {0.0f, 0.0f};  // two modules: 2 m
    ASSERT_EQ(JikuModuleSet(-1), -1);
    struct Case {
        float p;
        int16_t parts;
        float want;
    } cases[] = {
        {3.125f, 4, 3.0f},    // 0.125 past the axis at 3, half of 0.25: the axis
        {3.375f, 4, 3.25f},   // half-way between 3.25 and 3.5: 3.25
        {3.5f, 1, 3.0f},      // half of a whole interval: the lower axis
        {3.75f, 2, 3.5f},     // half-way between 3.5 and 4
        {3.1260f, 4, 3.25f},  // past half-way: up
        {3.5010f, 1, 4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GridSnapX(c.p, c.parts), c.want) << c.p << " / " << c.parts;
        EXPECT_FLOAT_EQ(GridSnapY(c.p, c.parts), c.want) << c.p << " / " << c.parts;
    }
}

TEST_F(MemberSnapTest, AuxiliaryLinesBeatFartherGridPoints) {
    const float axis2 = 3.64f;
    // Grid of 2 parts: the click 0.2 m from its grid point (the axis).
    gModel.AuxLinesX = {0, axis2 + 0.25f, axis2 + 0.22f};
    gModel.AuxLinesY = {axis2 + 0.5f};
    float x = axis2 + 0.2f, y = axis2 + 0.1f;
    GridPointSnap(x, y, 2, 2);
    EXPECT_FLOAT_EQ(x, axis2 + 0.25f);  // the first line nearer than the grid point
    EXPECT_FLOAT_EQ(y, axis2);          // the Y line is farther than the grid point
}

TEST_F(MemberSnapTest, MemberPointsBeatTheGrid) {
    Put(kind::kGird, 2, {Rec(3.0f, 3.0f, 6.0f, 3.0f)});
    Put(kind::kColm, 1, {Rec(3.05f, 3.05f)});
    Put(kind::kEyuka, 1, {Rec(5.0f, 5.0f, 7.0f, 7.0f)});
    std::vector<int16_t> kinds, below;
    EXPECT_EQ(LevelKindList(2, kinds, below), 3);
    EXPECT_EQ(kinds, std::vector<int16_t>({kind::kGird}));
    EXPECT_EQ(below, (std::vector<int16_t>{kind::kColm, kind::kEyuka}));

    // The beam end on the shown level wins over the column below it.
    float x = 3.04f, y = 3.04f;
    EXPECT_EQ(MemberPointSnap(x, y, 4, 4, 0.2f, 2, kinds, below), 1);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, 3.0f);
    // A corner (x1, y2) of a seismic floor on the level below.
    x = 5.1f, y = 6.9f;
    EXPECT_EQ(MemberPointSnap(x, y, 4, 4, 0.2f, 2, kinds, below), 1);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_FLOAT_EQ(y, 7.0f);
    // Nothing within the tolerance: the grid point.
    x = 4.2f, y = 4.2f;
    EXPECT_EQ(MemberPointSnap(x, y, 4, 4, 0.2f, 2, kinds, below), 0);
    EXPECT_NEAR(x, 4.095f, 1e-4);
    EXPECT_NEAR(y, 4.095f, 1e-4);
}

TEST_F(MemberSnapTest, EndSnapAndPolygonVertices) {
    Put(kind::kGird, 2, {Rec(1, 1, 2, 1), Rec(3, 3, 4, 3)});
    float x = 3.9f, y = 3.05f;
    EXPECT_NEAR(MemberEndSnap(2, kind::kGird, x, y, 0.2f), 0.1118f, 1e-4);
    EXPECT_FLOAT_EQ(x, 4.0f);
    // Beyond the tolerance the point still goes to the nearest end.
    x = 2.5f, y = 1.0f;
    EXPECT_NEAR(MemberEndSnap(2, kind::kGird, x, y, 0.2f), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(x, 2.0f);
    x = 2.5f;
    EXPECT_EQ(MemberEndSnap(3, kind::kGird, x, y, 0.2f), kNotFoundDistance);
    EXPECT_FLOAT_EQ(x, 2.5f);
    // A deleted member is no target.
    MemberSet(kind::kGird, 3, 1, Rec(kDeletedX, 1, 2.5f, 1));
    EXPECT_EQ(MemberEndSnap(3, kind::kGird, x, y, 0.2f), kNotFoundDistance);

    PolyMemberSet(kind::kYuka3, 2, 1, Poly({{5, 5}, {7, 5}, {6, 7}}));
    x = 6.95f, y = 5.05f;
    EXPECT_NEAR(PolyVertexNearest(2, kind::kYuka3, x, y, 0), 0.0707f, 1e-4);
    EXPECT_FLOAT_EQ(x, 7.0f);
    x = 6.5f;
    EXPECT_EQ(PolyVertexNearest(2, kind::kYuka3, x, y, 0.2f), kNotFoundDistance);
}

TEST_F(MemberSnapTest, NearestMember) {
    Put(kind::kColm, 1, {Rec(3.0f, 3.0f), Rec(5.0f, 5.0f)});
    Put(kind::kGird, 1, {Rec(2.0f, 4.0f, 6.0f, 4.0f)});
    Put(kind::kEyuka, 1, {Rec(8.0f, 2.0f, 10.0f, 4.0f)});
    NearestMember m;
    const std::vector<int16_t> kinds{kind::kColm, kind::kGird, kind::kEyuka};

    EXPECT_EQ(NearestMemberFind(3.05f, 3.0f, kinds, 1, 0, 0, m), 1);
    EXPECT_EQ(m.kind, kind::kColm);
    EXPECT_NEAR(m.distance, 0.05f, 1e-5);
    EXPECT_FLOAT_EQ(m.footX, 3.0f);
    EXPECT_FLOAT_EQ(m.footY, 3.0f);

    EXPECT_EQ(NearestMemberFind(4.0f, 3.7f, kinds, 1, 0, 0, m), 1);
    EXPECT_EQ(m.kind, kind::kGird);
    EXPECT_NEAR(m.distance, 0.3f, 1e-5);
    EXPECT_FLOAT_EQ(m.footX, 4.0f);
    EXPECT_FLOAT_EQ(m.segment.x2, 6.0f);

    // The rectangle's nearest edge, the record collapsed onto it.
    EXPECT_EQ(NearestMemberFind(10.2f, 3.0f, kinds, 1, 0, 0, m), 1);
    EXPECT_EQ(m.kind, kind::kEyuka);
    EXPECT_EQ(m.edge, 2);
    EXPECT_NEAR(m.distance, 0.2f, 1e-5);
    EXPECT_FLOAT_EQ(m.segment.x1, 10.0f);
    EXPECT_FLOAT_EQ(m.segment.x2, 10.0f);
    // More than 0.3 m outside it is not considered.
    EXPECT_EQ(NearestMemberFind(10.35f, 3.0f, {kind::kEyuka}, 1, 0, 0, m), 0);
    EXPECT_EQ(m.distance, kNotFoundDistance);

    // The member to skip applies to its own kind only.
    EXPECT_EQ(NearestMemberFind(3.05f, 3.0f, kinds, 1, kind::kColm, 1, m), 1);
    EXPECT_EQ(m.kind, kind::kGird);
    EXPECT_EQ(NearestMemberFind(3.05f, 3.0f, kinds, 1, kind::kGird, 1, m), 1);
    EXPECT_EQ(m.kind, kind::kColm);
    EXPECT_EQ(NearestMemberFind(3.05f, 3.0f, kinds, 2, 0, 0, m), 0);
}

TEST_F(MemberSnapTest, PolygonEdgesIncludeTheClosingEdge) {
    // A triangle stored as three vertices and a square closed by a copy.
    PolyMemberSet(kind::kYuka3, 2, 1, Poly({{2, 2}, {4, 2}, {2, 4}}));
    PolyMemberSet(kind::kYuka3, 2, 2, Poly({{6, 2}, {8, 2}, {8, 4}, {6, 4}, {6, 2}}));
    const std::vector<int16_t> kinds{kind::kYuka3};
    NearestMember m;
    // Near the closing edge (2, 4) -> (2, 2) of the triangle.
    EXPECT_EQ(NearestMemberFind(1.9f, 3.0f, kinds, 2, 0, 0, m), 1);
    EXPECT_EQ(m.edge, 3);
    EXPECT_NEAR(m.distance, 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(m.segment.x1, 2.0f);
    EXPECT_FLOAT_EQ(m.segment.y1, 4.0f);
    EXPECT_FLOAT_EQ(m.segment.y2, 2.0f);
    // The square's closing edge is its fourth.
    EXPECT_EQ(NearestMemberFind(6.1f, 3.0f, kinds, 2, 0, 0, m), 2);
    EXPECT_EQ(m.edge, 4);
    EXPECT_EQ(NearestMemberFind(6.1f, 3.0f, kinds, 2, kind::kYuka3, 2, m), 1);
}

TEST_F(MemberSnapTest, NearMembersList) {
    Put(kind::kColm, 1, {Rec(3.0f, 3.1f)});
    Put(kind::kGird, 1,
        {Rec(2, 3, 6, 3), Rec(3, 2, 3, 6), Rec(2, 3.2f, 6, 3.2f), Rec(2, 3.3f, 6, 3.3f),
         Rec(3.2f, 2, 3.2f, 6), Rec(2.8f, 2, 2.8f, 6)});
    Put(kind::kEyuka, 1, {Rec(2.5f, 1.0f, 5.0f, 2.9f)});
    PolyMemberSet(kind::kYuka3, 1, 1, Poly({{2, 2.9f}, {3.5f, 2.9f}, {3.5f, 2}}));
    std::vector<NearMember> out;

    const std::vector<int16_t> rectFirst{kind::kColm, kind::kEyuka, kind::kYuka3, kind::kGird};
    ASSERT_EQ(NearMembersList(3.0f, 3.0f, rectFirst, 1, 0, 0, out), 5);
    EXPECT_EQ(out[0].kind, kind::kEyuka);
    EXPECT_EQ(out[0].code, 104);  // member 1, its edge y = y2
    EXPECT_EQ(out[1].kind, kind::kYuka3);
    EXPECT_EQ(out[1].code, 101);  // the edge from vertex 0 to vertex 1
    EXPECT_NEAR(out[1].distance, 0.1f, 1e-5);
    EXPECT_EQ(out[2].code, 1);
    EXPECT_EQ(out[2].distance, 0.0f);
    EXPECT_EQ(out[3].code, 2);
    EXPECT_EQ(out[4].code, 3);  // five found: the rest dropped

    // Point kinds are never collected; the member to skip leaves a polygon out.
    ASSERT_EQ(NearMembersList(3.0f, 3.0f, {kind::kColm, kind::kYuka3}, 1, kind::kYuka3, 1, out), 0);
    ASSERT_EQ(NearMembersList(4.0f, 3.1f, {kind::kGird}, 1, 0, 0, out), 3);
    EXPECT_EQ(out[2].code, 4);  // 0.2 off the fourth beam; the sixth is 1.2 away
}

TEST_F(MemberSnapTest, PolygonNearestEdge) {
    PolyMemberSet(kind::kYuka3, 1, 1, Poly({{2, 2}, {4, 2}, {4, 4}, {2, 4}}));
    PolyMemberSet(kind::kYuka3, 1, 2, Poly({{10, 2}, {12, 2}, {12, 4}, {10, 4}}));
    const std::vector<int16_t> kinds{kind::kYuka3};
    PolyEdgeHit h = PolyNearestEdge(3.0f, 2.05f, kinds, 1);
    EXPECT_EQ(h.no, 1);
    EXPECT_EQ(h.code, 1);
    h = PolyNearestEdge(4.0f, 4.0f, kinds, 1);
    EXPECT_EQ(h.code, -3);
    h = PolyNearestEdge(11.0f, 3.0f, kinds, 1);
    EXPECT_EQ(h.no, 2);
    EXPECT_EQ(PolyNearestEdge(3, 3, kinds, 2).no, 0);
}

}  // namespace
}  // namespace zel::test
