// The roof planes of a level read once while the projected-area model is
// made: the lookups through them answer as the walk over every plane does,
// for the three-storey sample's roof laid side by side, at its vertices, on
// its edges, inside and outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "document/project_open.h"
#include "horizontal/mituke_pieces.h"
#include "horizontal/mituke_roofs.h"
#include "model/extents.h"
#include "model/model_store.h"

namespace zel::test {

namespace {

class RoofPlaneIndexTest : public ProjectTest {
protected:
    void TearDown() override {
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }
};

// The planes of a level and their ridges three times over, shifted by
// 20 m in x each time; numbered on from the level's own.
void PlanesCopied(int16_t level) {
    std::vector<MemberRec> ridges;
    EachUsedMember(kind::kMune, level, [&](int32_t, const MemberRec& m) { ridges.push_back(m); });
    std::vector<PolyRec> planes;
    EachUsedPoly(kind::kYanemem, level, [&](int32_t, const PolyRec& p) { planes.push_back(p); });
    const auto ridgeCount = static_cast<int32_t>(ridges.size());
    for (int c = 1; c <= 3; ++c) {
        const float dx = 20.0f * static_cast<float>(c);
        for (MemberRec m : ridges) {
            m.x1 += dx;
            m.x2 += dx;
            MemberSet(kind::kMune, level, MemberNextNo(kind::kMune, level), m);
        }
        for (PolyRec p : planes) {
            // The vertex list holds ridge numbers.
            for (float& r : p.x)
                if (r != 0.0f) r += static_cast<float>(c * ridgeCount);
            PolyMemberSet(kind::kYanemem, level, MemberCount(kind::kYanemem, level) + 1, p);
        }
    }
}

struct PlaneAnswers {
    std::vector<std::vector<int32_t>> ridges;
    std::vector<int16_t> isolated, counts, kinds;
    bool operator==(const PlaneAnswers&) const = default;
};

// Every lookup of the level: each plane's ridges and whether it stands
// alone, how many planes list each ridge, and the facing of the plane
// under pairs of points around the planes.
PlaneAnswers PlaneLookups(int16_t level, const std::vector<std::pair<float, float>>& points) {
    PlaneAnswers a;
    EachUsedPoly(kind::kYanemem, level, [&](int32_t i, const PolyRec&) {
        a.ridges.push_back(YaneMenRidges(level, i));
        a.isolated.push_back(YaneMenIsolated(level, i, a.ridges.back()));
    });
    for (int32_t r = 0; r <= MemberCount(kind::kMune, level) + 1; ++r)
        a.counts.push_back(MuneYaneMenCount(level, r));
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j : {i, (i + 1) % points.size(), (i + 7) % points.size()})
            a.kinds.push_back(YaneMenKindAt(level, points[i].first, points[i].second,
                                            points[j].first, points[j].second));
    return a;
}


TEST_F(RoofPlaneIndexTest, LookupsAnswerAsTheWalkOverEveryPlane) {
    ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/../../sample/sample_3.vqh"), -1);
    const int16_t level = 4;
    ASSERT_EQ(MemberCount(kind::kYanemem, level), 2);
    PlanesCopied(level);
    // A plane over three ridges of the first, which share them with it.
    PolyRec over;
    over.p1 = 3;
    over.x = {1, 2, 7, 0, 0, 0, 0};
    over.i3 = 2;
    PolyMemberSet(kind::kYanemem, level, MemberCount(kind::kYanemem, level) + 1, over);

    // Vertices and edge midpoints of every plane, points a little inside and
    // outside them, and a grid over the whole roof.
    std::vector<std::pair<float, float>> points;
    EachUsedPoly(kind::kYanemem, level, [&](int32_t i, const PolyRec&) {
        PointList pts;
        if (YaneMemPointList(level, i, pts) <= 0) return;
        for (int k = pts.Lower(); k <= pts.Upper(); ++k) {
            const Point p = pts[k], q = pts[k == pts.Upper() ? pts.Lower() : k + 1];
            points.push_back({p.x, p.y});
            points.push_back({(p.x + q.x) / 2, (p.y + q.y) / 2});
            points.push_back({p.x + 0.0004f, p.y - 0.0004f});
            points.push_back({p.x - 0.01f, p.y + 0.01f});
        }
    });
    for (float x = -1.0f; x < 82.0f; x += 0.455f)
        for (float y = -1.0f; y < 12.0f; y += 0.91f) points.push_back({x, y});

    const PlaneAnswers walked = PlaneLookups(level, points);
    PlaneAnswers indexed;
    {
        const RoofPlaneScope planes;
        ASSERT_NE(RoofPlanesOf(level), nullptr);
        EXPECT_EQ(RoofPlanesOf(level)->size(), 9u);
        indexed = PlaneLookups(level, points);
    }
    EXPECT_EQ(RoofPlanesOf(level), nullptr);
    EXPECT_TRUE(indexed == walked);
    // The lookups met planes, shared ridges and facings, not only zeros.
    int facing = 0;
    for (int16_t k : walked.kinds) facing += k != 0;
    EXPECT_GT(facing, 20);
    int shared = 0;
    for (int16_t c : walked.counts) shared += c > 1;
    EXPECT_GE(shared, 4);
}

}  // namespace

}  // namespace zel::test
