// The projected-area model and the wind items of large three-storey plans
// (outer walls in short lengths around every storey and a courtyard,
// balcony handrails, a gable roof and a lean-to lower roof) stay exactly
// those of the pairwise search the model was first built with: every
// record in order and every wind item, compared through a hash of their
// full text taken from that search. ZEL_MITUKE_DUMP=<folder> writes the
// texts for a diff.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "horizontal/vqwind.h"
#include "horizontal/wind_items.h"
#include "mituke_dump.h"
#include "wind_fixture.h"

namespace zel {
namespace {

// Adds n members of a kind along A-B; uneven: lengths growing along the
// line, so that the ends of one storey miss those of the next.
void Along(int kindCode, int level, float ax, float ay, float bx, float by, int n, float p1,
           float p2, float p3, bool uneven) {
    auto at = [&](int i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        return uneven ? t * t : t;
    };
    for (int i = 0; i < n; ++i) {
        MemberRec m;
        m.x1 = ax + (bx - ax) * at(i);
        m.y1 = ay + (by - ay) * at(i);
        m.x2 = ax + (bx - ax) * at(i + 1);
        m.y2 = ay + (by - ay) * at(i + 1);
        m.p1 = p1;
        m.p2 = p2;
        m.p3 = p3;
        MemberSet(kindCode, level, MemberNextNo(kindCode, level), m);
    }
}

void Rect(int kindCode, int level, float x0, float y0, float x1, float y1, int perMetre, float p1,
          float p2, float p3, bool uneven) {
    auto n = [&](float len) { return std::max(1, static_cast<int>(len * perMetre / 0.91f)); };
    Along(kindCode, level, x0, y0, x1, y0, n(x1 - x0), p1, p2, p3, uneven);
    Along(kindCode, level, x1, y0, x1, y1, n(y1 - y0), p1, p2, p3, uneven);
    Along(kindCode, level, x0, y1, x1, y1, n(x1 - x0), p1, p2, p3, uneven);
    Along(kindCode, level, x0, y0, x0, y1, n(y1 - y0), p1, p2, p3, uneven);
}

// The plan of the model benchmark; perMetre 1: a wall every module.
void BuildPlan(int perMetre, bool uneven) {
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    gModel.FirstWoodStorey = 1;
    gModel.StoreyHeights = {0.5f, 2.9f, 2.8f, 2.7f, 0.0f};
    gModel.RoofHeight = 2.0f;
    int32_t f = 1;
    for (auto [x0, y0, x1, y1] :
         {std::array<float, 4>{1, 1, 31, 8}, {1, 12, 31, 21}, {1, 8, 10, 12}, {16, 8, 31, 12}}) {
        MemberRec r;
        r.x1 = x0, r.y1 = y0, r.x2 = x1, r.y2 = y1;
        MemberSet(kind::kEyuka, 1, f++, r);
    }
    Rect(kind::kWall, 1, 1, 1, 31, 21, perMetre, 1, 2.9f, 2.9f, uneven);
    Rect(kind::kWall, 1, 10, 8, 16, 12, perMetre, 1, 2.9f, 2.9f, uneven);
    for (int s : {2, 3}) {
        MemberRec r;
        r.x1 = 1, r.y1 = 1, r.x2 = 21, r.y2 = 21;
        MemberSet(kind::kEyuka, s, 1, r);
        Rect(kind::kWall, s, 1, 1, 21, 21, perMetre, 1, 2.8f, 2.8f, uneven);
        Along(kind::kBwall, s, 3, 0.3f, 19, 0.3f, 16 * perMetre, 1, 1.1f, 0, uneven);
    }
    MemberRec roof;
    roof.x1 = 0.5f, roof.y1 = 0.5f, roof.x2 = 21.5f, roof.y2 = 21.5f;
    MemberSet(kind::kEyane, 4, 1, roof);
    Along(kind::kMune, 4, 0.5f, 0.5f, 21.5f, 0.5f, 23 * perMetre, 0, 0, 0, uneven);
    Along(kind::kMune, 4, 0.5f, 21.5f, 21.5f, 21.5f, 23 * perMetre, 0, 0, 0, uneven);
    Along(kind::kMune, 4, 0.5f, 11, 21.5f, 11, 23 * perMetre, 2, 2, 0, uneven);
    for (float x : {0.5f, 21.5f}) {
        Along(kind::kMune, 4, x, 0.5f, x, 11, 1, 0, 2, 0, false);
        Along(kind::kMune, 4, x, 11, x, 21.5f, 1, 2, 0, 0, false);
    }
    const int32_t first = MemberNextNo(kind::kMune, 2);
    Along(kind::kMune, 2, 21, 0.5f, 31.5f, 0.5f, 1, 1, 0, 0, false);
    Along(kind::kMune, 2, 31.5f, 0.5f, 31.5f, 21.5f, 1, 0, 0, 0, false);
    Along(kind::kMune, 2, 21, 21.5f, 31.5f, 21.5f, 1, 1, 0, 0, false);
    Along(kind::kMune, 2, 21, 0.5f, 21, 21.5f, 1, 1, 1, 0, false);
    PolyRec plane;
    for (int k = 0; k < 4; ++k) plane.x[static_cast<size_t>(k)] = static_cast<float>(first + k);
    plane.p1 = 4;
    plane.i3 = 1;
    PolyMemberSet(kind::kYanemem, 2, 1, plane);
}

class MitukeLargePlanTest : public test::WindModelTest {};

TEST_F(MitukeLargePlanTest, ModelAndWindItemsStayThoseOfThePairwiseSearch) {
    const struct {
        int perMetre;
        bool uneven;
        int32_t pieces;
        uint64_t model, items;
    } cases[] = {
        {1, false, 597, 0xde0f0875361025d1ULL, 0x5174e7da972e7b4cULL},
        {3, false, 1785, 0x8d50e2325d406024ULL, 0x18575fe94f8ddfaeULL},
        {2, true, 1170, 0x815b01ab76f173b3ULL, 0x83a344ba823edd54ULL},
        {10, false, 5936, 0xbffd6714ce8cd2b2ULL, 0x1e9ec1639cf11323ULL},
    };
    const char* folder = std::getenv("ZEL_MITUKE_DUMP");
    for (const auto& c : cases) {
        const std::string name =
            std::to_string(c.perMetre) + (c.uneven ? "uneven" : "");
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        BuildPlan(c.perMetre, c.uneven);
        VQWind wind;
        WindDocumentHook = [&] {
            WindDocObjects o;
            o.wind = &wind;
            return o;
        };
        MitukeModelMake();  // the first run splits the walls at the outline corners
        MitukeModelMake();
        const std::string model = test::MitukeDump();
        WindAreaDataMake(1);
        const std::string items = test::WindItemDump();
        if (folder) {
            std::ofstream(std::string(folder) + "/model" + name + ".txt") << model;
            std::ofstream(std::string(folder) + "/items" + name + ".txt") << items;
        }
        EXPECT_EQ(gMituke.MitukeUsedCount, c.pieces);
        EXPECT_EQ(test::DumpHash(model), c.model) << std::hex << test::DumpHash(model);
        EXPECT_EQ(test::DumpHash(items), c.items) << std::hex << test::DumpHash(items);
        WindDocumentHook = nullptr;
    }
}

}  // namespace
}  // namespace zel
