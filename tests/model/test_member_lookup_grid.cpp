// The lookups of walls at a point and ending at one, of a cantilever's tip
// and of a member along another answer the same through the member grid as by walking the
// level: the same member, the first in number order, deleted and far ones
// passed over.
#include <gtest/gtest.h>

#include <vector>

#include "model/member_index.h"
#include "model/member_lookup.h"
#include "model_fixture.h"

namespace zel {
namespace {

using test::ModelTest;
using test::Put;
using test::Rec;

// Stores members 1, 2, ... of a kind and level from a list built in a loop.
void PutGrid(int kind, int level, const std::vector<MemberRec>& recs) {
    int32_t no = 1;
    for (const MemberRec& r : recs) MemberSet(kind, level, no++, r);
}

class LookupGridTest : public ModelTest {
protected:
    // Walls on a 4 x 4 grid of points 0.91 apart (two on one side, one
    // deleted, one a fraction of a millimetre off), cantilevers and beams
    // along some of them, duplicates included.
    void SetUp() override {
        ModelTest::SetUp();
        const float m = 0.91f, o = 1.82f;
        std::vector<MemberRec> walls, beams, cantis;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const float x = o + i * m, y = o + j * m;
                if (i < 3) walls.push_back(Rec(x, y, x + m, y, 1));
                if (j < 3) walls.push_back(Rec(x, y, x, y + m, 1));
                if (i < 3 && j % 2 == 0) beams.push_back(Rec(x, y, x + m, y));
                if (j == 3) cantis.push_back(Rec(x, y, x, y + m));
            }
        walls.push_back(Rec(o + 0.0004f, o, o + 0.0004f, o + m, 1));  // beside the first
        walls.push_back(Rec(o, o, o + m, o, 1));                       // a duplicate
        walls.push_back(Rec(o, o + 1.5f * m, o + 3 * m, o + 1.5f * m, 1));
        walls[3].x1 = 9999;  // deleted
        beams.push_back(Rec(o, o, o + 3 * m, o));  // along three beams
        cantis.push_back(Rec(o + 3 * m, o, o + 4 * m, o));
        PutGrid(kind::kEwall, 1, walls);
        PutGrid(kind::kPEwall, 1, walls);
        PutGrid(kind::kGird, 2, beams);
        PutGrid(kind::kCgrd, 2, cantis);
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j) points.push_back({o + i * m, o + j * m});
        points.push_back({o + 0.0004f, o + 0.5f * m});
        points.push_back({o + 0.0006f, o});
    }
    struct P {
        float x, y;
    };
    std::vector<P> points;

    // Every answer of the lookups, in one list.
    std::vector<int32_t> Answers() {
        std::vector<int32_t> v;
        for (const P& p : points) {
            for (int16_t size : {int16_t{8}, int16_t{4}}) {
                SideList out{};
                v.push_back(EwallAtPoint(1, p.x, p.y, out, size));
                v.insert(v.end(), out.begin(), out.end());
            }
            v.push_back(CgrdEndFind(2, p.x, p.y));
            for (int16_t d : {int16_t{1}, int16_t{-1}, int16_t{2}, int16_t{-2}})
                for (int32_t skip : {0, 1})
                    v.push_back(EwallDirEndFind(1, p.x, p.y, d, skip));
        }
        for (int k : {kind::kEwall, kind::kGird, kind::kCgrd})
            EachUsedMember(k, k == kind::kEwall ? 1 : 2, [&](int32_t i, const MemberRec& m) {
                v.push_back(GirdAlongMember(2, m));
                v.push_back(GirdAlongMember(2, m, k == kind::kGird ? i : -i));
            });
        return v;
    }
};

TEST_F(LookupGridTest, GridAndWalkAgree) {
    const std::vector<int32_t> walked = Answers();
    std::vector<int32_t> gridded;
    {
        const MemberIndexScope index;
        gridded = Answers();
    }
    EXPECT_EQ(gridded, walked);
    // The answers are not all nothing.
    int found = 0;
    for (int32_t a : walked) found += a != 0;
    EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace zel
