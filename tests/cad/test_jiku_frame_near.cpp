// The frame lines look only at the members standing near them (through the
// member grid a chapter opens): a member on a line within the rounding of
// its coordinate still stands on it, and the extent of every line is the
// same with the grid as without.
#include <gtest/gtest.h>

#include <vector>

#include "elevation_recorder.h"
#include "model/member_index.h"

namespace zel::test {
namespace {

using kind::kCgrd;
using kind::kColm;
using kind::kEwall;
using kind::kGird;

// Stores members 1, 2, ... of a kind and level from a list built in a loop.
void PutNear(int kind, int level, const std::vector<MemberRec>& recs) {
    int32_t no = 1;
    for (const MemberRec& r : recs) MemberSet(kind, level, no++, r);
}

class NearFrame : public ElevationModel {
protected:
    static constexpr float kOff = 0.0004f;  // rounds away at 3 decimals
};

TEST_F(NearFrame, AMemberWithinTheRoundingStandsOnTheLine) {
    // Members 0.4 mm off the line: through the member grid the line finds
    // them as the walk over every member does.
    const float y = Ax(1) + kOff;
    Put(kGird, 2, {Rec(Ax(1), y, Ax(5), y, 1, 120, 240), Rec(Ax(3), Ax(0), Ax(3), Ax(2))});
    Put(kColm, 1, {Rec(Ax(1), y), Rec(Ax(3), y), Rec(Ax(5), y)});
    Put(kEwall, 1, {Rec(Ax(1), y, Ax(3), y, 7, 3)});
    JikuFrame frame;
    frame.options.braceName = [](int16_t) { return std::string("筋かい"); };
    RecordingSink walk;
    frame.JikuFrameDraw(walk, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    RecordingSink grid;
    {
        const MemberIndexScope index;
        frame.JikuFrameDraw(grid, "Y- 1.82", 0, 0, 10, 0, 100, true, true);
    }
    ASSERT_FALSE(walk.MemberLines().empty());
    ASSERT_EQ(grid.lines.size(), walk.lines.size());
    for (size_t i = 0; i < grid.lines.size(); ++i) {
        EXPECT_EQ(grid.lines[i].x1, walk.lines[i].x1) << i;
        EXPECT_EQ(grid.lines[i].y1, walk.lines[i].y1) << i;
        EXPECT_EQ(grid.lines[i].x2, walk.lines[i].x2) << i;
        EXPECT_EQ(grid.lines[i].y2, walk.lines[i].y2) << i;
    }
    EXPECT_NE(walk.Find("(筋かい)"), nullptr);
    EXPECT_NE(grid.Find("(筋かい)"), nullptr);
}

// Columns, beams and cantilevers on and across the lines of a plan of three
// bays, some a few millimetres off (the extent rounds to 2 decimals): with
// the member grid open every line has the extent it has without.
TEST_F(NearFrame, ExtentsAreTheSameWithTheGridAsWithout) {
    std::vector<MemberRec> cols, beams, cantis;
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 5; j += 2) {
            const float wobble = (i + j) % 3 == 0 ? 0.004f : 0.0f;
            cols.push_back(Rec(Ax(static_cast<float>(i)) + wobble, Ax(static_cast<float>(j))));
            if (i < 7)
                beams.push_back(Rec(Ax(static_cast<float>(i)), Ax(static_cast<float>(j)) + wobble,
                                    Ax(static_cast<float>(i + 1)), Ax(static_cast<float>(j)) + wobble));
            if (j < 5)
                beams.push_back(Rec(Ax(static_cast<float>(i)), Ax(static_cast<float>(j)),
                                    Ax(static_cast<float>(i)), Ax(static_cast<float>(j + 2))));
        }
    cantis.push_back(Rec(Ax(1), Ax(5), Ax(1), Ax(6)));
    cantis.push_back(Rec(Ax(8), Ax(3), Ax(7), Ax(3)));
    for (int s = 1; s <= 2; ++s) PutNear(kColm, s, cols);
    for (int lv = 2; lv <= 3; ++lv) {
        PutNear(kGird, lv, beams);
        PutNear(kCgrd, lv, cantis);
    }
    auto extents = [] {
        std::vector<float> v;
        for (int16_t d = 1; d <= 2; ++d)
            for (float n = 0; n <= 9; n += 0.5f) {
                float p = Ax(n) + (n == 3 ? 0.003f : 0.0f);
                v.push_back(GridLineExtent(d, p));
                v.push_back(p);
            }
        return v;
    };
    const std::vector<float> walked = extents();
    std::vector<float> gridded;
    {
        const MemberIndexScope index;
        gridded = extents();
    }
    EXPECT_EQ(gridded, walked);
    int nonzero = 0;
    for (size_t i = 0; i < walked.size(); i += 2) nonzero += walked[i] > 0;
    EXPECT_GT(nonzero, 10);
}

}  // namespace
}  // namespace zel::test
