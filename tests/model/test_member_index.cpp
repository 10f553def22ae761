// The grid of members by place: it may offer more members than a search
// wants, never fewer, in number order, and it follows edits.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/member_index.h"
#include "model/member_lookup.h"
#include "model_fixture.h"

namespace zel {
namespace {

using test::ModelTest;
using test::Rec;

bool InWidened(const MemberRec& m, float px, float py) {
    const float g = NearMargin(m);
    return px >= std::min(m.x1, m.x2) - g && px <= std::max(m.x1, m.x2) + g &&
           py >= std::min(m.y1, m.y2) - g && py <= std::max(m.y1, m.y2) + g;
}

std::vector<int32_t> Near(int kind, int level, IndexShape shape, float x, float y) {
    std::vector<int32_t> seen;
    EachUsedMemberNear(kind, level, shape, x, y, x, y,
                       [&](int32_t i, const MemberRec&) { seen.push_back(i); });
    return seen;
}

// Both layouts of the grid: a plan of one house (one array over its span)
// and the same with a member far away (cells by key).
class GridLayouts : public ModelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GridLayouts, GridOffersEveryMemberNearAPointInNumberOrder) {
    const bool far = GetParam();
    if (far) {
        MemberSet(kind::kGird, 2, 401, Rec(900, 900, 901, 900));
        MemberSet(kind::kColm, 1, 401, Rec(900, 900));
    }
    std::mt19937 rng(7);
    auto coord = [&] { return 1.0f + static_cast<float>(rng() % 4000) / 100.0f; };
    for (int32_t i = 1; i <= 400; ++i) {
        const float x = coord(), y = coord();
        const int shape = i % 4;  // along x, along y, slanted, a short stub
        const float len = shape == 3 ? 0.0004f : static_cast<float>(rng() % 900) / 100.0f;
        MemberSet(kind::kGird, 2, i,
                  Rec(x, y, shape == 1 ? x : x + len, shape == 0 ? y : y + len * 0.5f));
        MemberSet(kind::kColm, 1, i, Rec(x, y));
    }
    MemberSet(kind::kGird, 2, 17, Rec(999, 0, 999, 0));  // deleted: never offered
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 300; ++i) points.emplace_back(coord(), coord());
    // Ends of members and points just off them.
    for (int32_t i = 1; i <= 400; i += 9) {
        const MemberRec& m = gMembers.plain[kind::kGird].At(2, i);
        points.emplace_back(m.x2, m.y2);
        points.emplace_back(m.x1 - 0.04f, m.y1 + 0.04f);
    }
    std::vector<int32_t> unscoped = Near(kind::kGird, 2, IndexShape::kSegment, 5, 5);
    EXPECT_EQ(unscoped.size(), far ? 400u : 399u);  // no scope: every used member
    const MemberIndexScope scope;
    if (far) {
        EXPECT_EQ(Near(kind::kGird, 2, IndexShape::kSegment, 900.5f, 900),
                  std::vector<int32_t>{401});
        EXPECT_EQ(Near(kind::kColm, 1, IndexShape::kPoint, 900, 900),
                  std::vector<int32_t>{401});
    }
    for (auto [px, py] : points) {
        const std::vector<int32_t> got = Near(kind::kGird, 2, IndexShape::kSegment, px, py);
        EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
        for (int32_t i = 1; i <= 400; ++i) {
            const MemberRec& m = gMembers.plain[kind::kGird].At(2, i);
            if (IsUsedSlot(m.x1) && InWidened(m, px, py)) {
                EXPECT_TRUE(std::binary_search(got.begin(), got.end(), i))
                    << i << " at " << px << "," << py;
            }
        }
        EXPECT_EQ(std::count(got.begin(), got.end(), 17), 0);
        const std::vector<int32_t> cols = Near(kind::kColm, 1, IndexShape::kPoint, px, py);
        for (int32_t i = 1; i <= 400; ++i) {
            const MemberRec& c = gMembers.plain[kind::kColm].At(1, i);
            if (std::fabs(c.x1 - px) <= 0.01f && std::fabs(c.y1 - py) <= 0.01f) {
                EXPECT_TRUE(std::binary_search(cols.begin(), cols.end(), i));
            }
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Layouts, GridLayouts, ::testing::Bool());

TEST_F(ModelTest, GridFollowsMembersEditedWhileOpen) {
    MemberSet(kind::kColm, 1, 1, Rec(2, 2));
    MemberSet(kind::kColm, 1, 2, Rec(8, 8));
    const MemberIndexScope scope;
    EXPECT_EQ(Near(kind::kColm, 1, IndexShape::kPoint, 8, 8), std::vector<int32_t>{2});
    MemberSet(kind::kColm, 1, 1, Rec(8, 8));  // moved in place
    EXPECT_EQ(Near(kind::kColm, 1, IndexShape::kPoint, 8, 8), (std::vector<int32_t>{1, 2}));
    MemberSet(kind::kColm, 1, 3, Rec(8, 8));  // added
    EXPECT_EQ(Near(kind::kColm, 1, IndexShape::kPoint, 8, 8), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(Near(kind::kColm, 1, IndexShape::kPoint, 2, 2).empty());
    const int32_t first = FirstSlotNear(kind::kColm, 1, IndexShape::kPoint, 8, 8, 8, 8,
                                        [](int32_t i, const MemberRec&) { return i > 1; });
    EXPECT_EQ(first, 2);
}

// The searches of columns on a wall or beam give through the grid what a
// scan of the whole level gives: columns on the grid points, some just off
// the lines, walls and beams along the lines and slanted.
TEST_F(ModelTest, ColumnsOnAMemberAreFoundAsByTheFullScan) {
    std::mt19937 rng(11);
    int32_t c = 1;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
            const float off = rng() % 5 == 0 ? 0.0004f * static_cast<float>(rng() % 3) : 0.0f;
            MemberSet(kind::kColm, 1, c++,
                      Rec(1 + 0.91f * i + off, 1 + 0.91f * j, 0, 0, 0, 0,
                          0.1f * static_cast<float>(rng() % 2), 0.1f * static_cast<float>(rng() % 2)));
        }
    for (int32_t w = 1; w <= 120; ++w) {
        const float x = 1 + 0.91f * static_cast<float>(rng() % 18),
                    y = 1 + 0.91f * static_cast<float>(rng() % 18);
        const float len = 0.91f * static_cast<float>(1 + rng() % 4);
        const int shape = w % 3;
        MemberSet(kind::kWall, 1, w,
                  Rec(x, y, shape == 1 ? x : x + len, shape == 0 ? y : y + len, 0, 0, 0.1f, 0.1f));
    }
    std::vector<std::string> scanned;
    std::vector<int32_t> onScanned;
    for (int32_t w = 1; w <= 120; ++w) {
        scanned.push_back(WallColmMismatch(1, w));
        onScanned.push_back(ColmOnMember(1, gMembers.plain[kind::kWall].At(1, w)));
    }
    const MemberIndexScope scope;
    int found = 0;
    for (int32_t w = 1; w <= 120; ++w) {
        EXPECT_EQ(WallColmMismatch(1, w), scanned[size_t(w - 1)]) << w;
        EXPECT_EQ(ColmOnMember(1, gMembers.plain[kind::kWall].At(1, w)), onScanned[size_t(w - 1)]);
        found += !scanned[size_t(w - 1)].empty();
    }
    EXPECT_GT(found, 10) << "the walls meet columns that differ";
}

}  // namespace
}  // namespace zel
