// The lookup that places a wall on its line without walking every line, and
// the gathering of a large plan through the member grid: both must find
// what the plain walk over every line and member finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "model/cadfunc.h"
#include "walls/wall_lines.h"
#include "wall_fixture.h"

namespace zel::test {
namespace {

MemberRec WallSeg(float x1, float y1, float x2, float y2) {
    MemberRec m;
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    return m;
}

// What the placing of a wall asks of a line: the wall lies along it, or is
// apart from it but continues it.
bool JoinsLine(const MemberRec& seg, const MemberRec& e) {
    const RelationCode r = MemberRelation(seg, e);
    if (std::abs(r) > 6) return true;
    auto onExtension = [&](float px, float py) {
        const int16_t c = PointLineSide(e.x1, e.y1, e.x2, e.y2, px, py);
        return c == 6 || c == 7;
    };
    return r == 0 && (onExtension(seg.x1, seg.y1) || onExtension(seg.x2, seg.y2));
}

// Lines near x = 5 (direction 1: walls along y) a little aside, short, long
// or not quite upright, and walls near them: every line a wall joins is
// among the candidates the lookup offers.
TEST(WallLineLookup, EveryLineAWallJoinsIsOffered) {
    const float offsets[] = {0.0f,    0.0001f, -0.0001f, 0.0003f, -0.0004f, 0.0005f,
                             0.0008f, -0.001f, 0.002f,   0.01f,   -0.02f,   0.04f};
    const float lengths[] = {0.01f, 0.03f, 0.06f, 0.455f, 0.91f, 2.73f, 9.1f};
    std::mt19937 rng(147);
    std::uniform_real_distribution<float> along(1.0f, 12.0f);
    LineExtentList list;
    list.Reset(1);
    std::vector<MemberRec> lines;
    for (float dx : offsets)
        for (float len : lengths)
            for (float lean : {0.0f, 0.0002f}) {
                const float y = along(rng);
                const MemberRec e = WallSeg(5.0f + dx, y, 5.0f + dx + lean, y + len);
                const int n = lines.empty() ? 1 : list.Append();
                *list.At(1, 1, n) = e;
                list.Changed(1, 1, n);
                lines.push_back(e);
            }
    int joined = 0, checked = 0;
    std::vector<int> offered;
    for (float dx : offsets)
        for (float len : {0.06f, 0.455f, 0.91f, 3.64f}) {
            for (int k = 0; k < 20; ++k) {
                const float y = along(rng);
                const MemberRec seg = WallSeg(5.0f + dx, y, 5.0f + dx, y + len);
                ASSERT_TRUE(list.Candidates(1, 1, seg, offered));
                ASSERT_TRUE(std::is_sorted(offered.begin(), offered.end()));
                for (size_t i = 0; i < lines.size(); ++i) {
                    ++checked;
                    if (!JoinsLine(seg, lines[i])) continue;
                    ++joined;
                    EXPECT_TRUE(std::binary_search(offered.begin(), offered.end(),
                                                   static_cast<int>(i + 1)))
                        << "line " << i + 1 << " x " << lines[i].x1 << " wall x " << seg.x1
                        << " y " << seg.y1 << "-" << seg.y2;
                }
            }
        }
    // The cases hold both joins and lines the wall does not join.
    EXPECT_GT(joined, 100);
    EXPECT_LT(joined, checked);
}

// The lookup narrows: a line a metre away is not offered, and a wall that is
// not exactly upright (or very short, or near 0) leaves the search to the
// caller.
TEST(WallLineLookup, FarLinesStayOutAndOddWallsAskForTheWholeWalk) {
    LineExtentList list;
    list.Reset(2);
    *list.At(1, 1, 1) = WallSeg(5.0f, 1.0f, 5.0f, 4.0f);
    *list.At(1, 1, 2) = WallSeg(6.0f, 1.0f, 6.0f, 4.0f);
    list.Changed(1, 1, 1);
    list.Changed(1, 1, 2);
    std::vector<int> offered;
    ASSERT_TRUE(list.Candidates(1, 1, WallSeg(5.0f, 5.0f, 5.0f, 6.0f), offered));
    EXPECT_EQ(offered, std::vector<int>{1});
    // Moved by its owner: found at its new place.
    list.At(1, 1, 2)->x1 = list.At(1, 1, 2)->x2 = 5.0003f;
    list.Changed(1, 1, 2);
    ASSERT_TRUE(list.Candidates(1, 1, WallSeg(5.0f, 5.0f, 5.0f, 6.0f), offered));
    EXPECT_EQ(offered, (std::vector<int>{1, 2}));
    EXPECT_FALSE(list.Candidates(1, 1, WallSeg(5.0f, 5.0f, 5.0001f, 6.0f), offered));
    EXPECT_FALSE(list.Candidates(1, 1, WallSeg(5.0f, 5.0f, 5.0f, 5.01f), offered));
    EXPECT_FALSE(list.Candidates(1, 1, WallSeg(0.5f, 5.0f, 0.5f, 6.0f), offered));
    // The first empty entry of a direction.
    EXPECT_EQ(list.FirstEmpty(1, 1), 0);
    EXPECT_EQ(list.FirstEmpty(1, 2), 1);
    EXPECT_EQ(list.Append(), 3);
    EXPECT_EQ(list.FirstEmpty(1, 1), 3);
}

class WallLineGatherTest : public WallTest {
protected:
    // The extents of every entry of storeys 1-2, directions 1-2.
    std::vector<MemberRec> Extents() {
        LineExtentList& l = jiku().StateForTest().extents;
        std::vector<MemberRec> v;
        for (int s = 1; s <= 2; ++s)
            for (int d = 1; d <= 2; ++d)
                for (int i = 1; i <= l.Count(); ++i) v.push_back(*l.At(s, d, i));
        return v;
    }
};

// A plan of four houses side by side: walls on lines that run on along
// beams, floors and balconies of the storey above, some walls a fraction of
// a millimetre off their line. The gathering (through the member grid) and
// a plain walk of the walls without it give the same lines.
TEST_F(WallLineGatherTest, GatheringThroughTheGridFindsWhatThePlainWalkFinds) {
    const float m = 0.91f;
    int32_t wall[3] = {1, 1, 1}, beam = 1, floor[3] = {1, 1, 1}, balc = 1;
    for (int copy = 0; copy < 4; ++copy) {
        const float ox = 1.82f + copy * 9 * m, oy = 1.82f + (copy % 2) * m;
        for (int s = 1; s <= 2; ++s) {
            MemberSet(17, s, floor[s]++, Rec(ox, oy, ox + 7 * m, oy + 6 * m));
            MemberSet(17, s, floor[s]++, Rec(ox, oy + 6 * m, ox + 4 * m, oy + 8 * m));
            for (int i = 0; i <= 7; i += (s == 1 ? 1 : 2)) {
                const float skew = i == 3 ? 0.0003f : 0.0f;
                MemberSet(4, s, wall[s]++,
                          Rec(ox + i * m + skew, oy, ox + i * m + skew, oy + 2 * m, 1));
                MemberSet(4, s, wall[s]++, Rec(ox + i * m, oy + 4 * m, ox + i * m, oy + 5 * m, 1));
            }
            for (int j = 0; j <= 6; j += 3)
                MemberSet(4, s, wall[s]++, Rec(ox, oy + j * m, ox + 3 * m, oy + j * m, 1));
        }
        // Beams above the walls' lines, end to end, carrying them on.
        for (int i = 0; i <= 7; ++i) {
            MemberSet(2, 2, beam++, Rec(ox + i * m, oy, ox + i * m, oy + 2 * m));
            MemberSet(2, 2, beam++, Rec(ox + i * m, oy + 2 * m, ox + i * m, oy + 4 * m));
        }
        MemberSet(18, 2, balc++, Rec(ox + 7 * m, oy, ox + 8 * m, oy + 2 * m, 0, 1));
    }
    VQEJiku& j = jiku();
    ASSERT_GT(j.GetEWallLines(4), 2);
    const std::vector<MemberRec> gathered = Extents();

    // The same walls placed one by one with no member grid open.
    j.StateForTest().extents.Reset(1);
    for (int16_t s = 1; s <= 2; ++s)
        EachUsedMember(4, s, [&](int32_t i, const MemberRec&) { j.SearchEWallLine(s, i, 0); });
    const std::vector<MemberRec> walked = Extents();
    ASSERT_EQ(walked.size(), gathered.size());
    for (size_t i = 0; i < walked.size(); ++i) {
        EXPECT_EQ(walked[i].x1, gathered[i].x1) << i;
        EXPECT_EQ(walked[i].y1, gathered[i].y1) << i;
        EXPECT_EQ(walked[i].x2, gathered[i].x2) << i;
        EXPECT_EQ(walked[i].y2, gathered[i].y2) << i;
    }
    // And each wall looks its line up again.
    for (int16_t s = 1; s <= 2; ++s)
        EachUsedMember(4, s, [&](int32_t i, const MemberRec&) {
            EXPECT_GT(j.SearchEWallLine(s, i, 1), 0) << s << " " << i;
        });
}

}  // namespace
}  // namespace zel::test
