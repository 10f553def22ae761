// Wall, handrail-wall and eaves lines from the seismic-area outlines of the
// two-storey fixture: seismic floors 1.82..9.1 x 1.82..7.28 on levels 1 and
// 2 (level 1 walled all round), a seismic balcony 9.1..10.92 x 3.64..7.28
// on level 2, a seismic roof over the floor on level 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "canvas_input_fixture.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

using Seg4 = std::array<float, 4>;

// The lines are sorted so a test can compare them whatever order they were made in. Only the order
// of the lines changes: the two ends of a line stay as made, so an expected line must also run in
// the right direction.
std::vector<Seg4> Coords(const std::vector<MemberRec>& lines) {
    std::vector<Seg4> out;
    for (const MemberRec& l : lines) out.push_back({l.x1, l.y1, l.x2, l.y2});
    std::sort(out.begin(), out.end());
    return out;
}

class OutlineLinesTest : public CanvasInputTest {
protected:
    // Clearing the messages before the call means Question() and LastBox() afterwards show only
    // what this call raised. The panel fields are not set here, so a caller that depends on them
    // has to fill them in first.
    int32_t Make(int16_t k, int16_t level, std::vector<MemberRec>& lines, int answer = kResYes) {
        Kind(k, level);
        platform.messages->Clear();
        platform.messages->QueueAnswer(answer);
        return w->OutlineLineMake(k, lines);
    }
    // Gives an empty string when nothing was asked, so a comparison fails plainly instead of
    // reading back() of an empty list.
    std::string Question() const {
        const auto& q = platform.messages->questions();
        return q.empty() ? "" : q.back().question;
    }
};

TEST_F(OutlineLinesTest, TwoRoofsSideBySideGiveOneRectangleOfEaves) {
    // Shares the edge x = 9.1 with the fixture's roof, 1.82..9.1. That edge must vanish, leaving
    // one outline 1.82..10.92 by 1.82..7.28.
    Add(kind::kEyane, 3, Rec(9.1f, 1.82f, 10.92f, 7.28f));
    std::vector<MemberRec> lines;
    Kind(kind::kMune, 3);
    Field(0, "-0.15");
    Field(1, "-0.15");
    Field(2, "0.15");
    platform.messages->Clear();
    EXPECT_EQ(w->OutlineLineMake(kind::kMune, lines), 4);
    EXPECT_EQ(Question(), "4個のﾃﾞｰﾀを作成しました。");
    EXPECT_EQ(platform.messages->questions().back().title, "軒先ﾗｲﾝﾃﾞｰﾀ確認");
    EXPECT_EQ(platform.messages->questions().back().yes, "登録");
    EXPECT_EQ(Coords(lines), (std::vector<Seg4>{{1.82f, 1.82f, 1.82f, 7.28f},
                                                {1.82f, 1.82f, 10.92f, 1.82f},
                                                {1.82f, 7.28f, 10.92f, 7.28f},
                                                {10.92f, 1.82f, 10.92f, 7.28f}}));
    for (const MemberRec& l : lines) {
        EXPECT_FLOAT_EQ(l.p1, -0.15f);
        EXPECT_FLOAT_EQ(l.p3, 0.15f);
    }
    // Through the menu: stored as ridges after the existing one.
    const int32_t ridges = MemberCount(kind::kMune, 3);
    // The count above is taken after the direct call, so the four extra members come from the menu
    // command alone.
    w->MenuClick("mnuLineMake(3)");
    EXPECT_EQ(MemberCount(kind::kMune, 3), ridges + 4);
    EXPECT_EQ(w->ui.Panel("cmd"), "軒先ﾗｲﾝ作成(元に戻す)");
}

TEST_F(OutlineLinesTest, OverlappingRoofsOfferTheirRawEdgesUnderTheReport) {
    // Starts at 8.19, so it covers the fixture's roof by 0.91 m. Overlapping roofs are not merged:
    // two rectangles of four edges give eight lines.
    Add(kind::kEyane, 3, Rec(8.19f, 1.82f, 10.92f, 7.28f));
    Field(0, "0");
    std::vector<MemberRec> lines;
    Kind(kind::kMune, 3);
    platform.messages->Clear();
    EXPECT_EQ(w->OutlineLineMake(kind::kMune, lines), 8);
    EXPECT_EQ(Question(), "3階の地震用屋根:No1 と No2 が重複\r\n8個のﾃﾞｰﾀを作成しました。");

    // Eaves levels that differ: the warning comes first, the lines are offered.
    Field(0, "-0.15");
    Field(1, "0");
    platform.messages->Clear();
    EXPECT_EQ(w->OutlineLineMake(kind::kMune, lines), 8);
    // The whole text is compared, so the overlap report of the same two roofs must not appear
    // beside the level warning.
    EXPECT_EQ(Question(), "軒先ﾗｲﾝ作成でﾚﾍﾞﾙが水平でない\r\n\r\n8個のﾃﾞｰﾀを作成しました。");
}

TEST_F(OutlineLinesTest, OverlappingPolygonRoofsAreReportedToo) {
    PolyRec p;
    // The fifth vertex repeats the first to close the polygon.
    const float xs[] = {8.19f, 10.92f, 10.92f, 8.19f, 8.19f}, ys[] = {1.82f, 1.82f, 4, 4, 1.82f};
    for (int i = 0; i < 5; ++i) {
        p.x[i] = xs[i];
        p.y[i] = ys[i];
    }
    PolyMemberSet(kind::kEyane3, 3, 1, p);
    std::vector<MemberRec> lines;
    Make(kind::kMune, 3, lines);
    // rfind from position 0 tests the beginning only; the number of lines that follows is left
    // open.
    EXPECT_EQ(Question().rfind("3階の地震用屋根:No1 と 多角形地震屋根:No1 が重複\r\n", 0), 0u)
        << Question();
}

TEST_F(OutlineLinesTest, WallLinesAlongExistingWallsAreCountedAndNotStored) {
    std::vector<MemberRec> lines;
    Kind(kind::kWall, 1);
    Field(0, "1");
    platform.messages->Clear();
    // Every outline line lies over the walls of the fixture.
    EXPECT_EQ(w->OutlineLineMake(kind::kWall, lines), 0);
    EXPECT_EQ(Question(), "0個のﾃﾞｰﾀを作成しました。\r\n4個のﾃﾞｰﾀは既存と同じか重複します。");
    EXPECT_EQ(platform.messages->questions().back().title, "壁ﾗｲﾝﾃﾞｰﾀ確認");
    ASSERT_EQ(lines.size(), 4u);
    // Repeated lines stay in the list, marked by a negative x1, while the return value counts only
    // the new ones. Code using the list has to skip the marked entries.
    for (const MemberRec& l : lines) EXPECT_LT(l.x1, 0);

    // Without walls: four lines at the storey height of the level.
    gMembers.plain[kind::kWall] = MemberArray{};
    EXPECT_EQ(w->OutlineLineMake(kind::kWall, lines), 4);
    for (const MemberRec& l : lines) {
        EXPECT_EQ(l.p1, 1);
        // No field is filled in for these heights; they have to come from the storey height of
        // level 1.
        EXPECT_FLOAT_EQ(l.p2, Document()->Gene()->FLHeight(1));
        EXPECT_FLOAT_EQ(l.p3, Document()->Gene()->FLHeight(1));
    }
}

TEST_F(OutlineLinesTest, HandrailWallsNeedBothFields) {
    // The messages name the fields by the captions of the handrail's panel.
    std::vector<MemberRec> lines;
    Kind(kind::kBwall, 2);
    Field(0, "1");
    Field(1, "0");
    platform.messages->Clear();
    EXPECT_EQ(w->OutlineLineMake(kind::kBwall, lines), 0);
    EXPECT_EQ(LastBox(), "ﾌﾟﾛﾊﾟﾃｨ：全高(m)が不正");
    EXPECT_TRUE(platform.messages->questions().empty());
    Field(0, "0");
    EXPECT_EQ(w->OutlineLineMake(kind::kBwall, lines), 0);
    // Both faults arrive in one box, in field order.
    EXPECT_EQ(LastBox(), "ﾌﾟﾛﾊﾟﾃｨ：仕様番号が不正\r\nﾌﾟﾛﾊﾟﾃｨ：全高(m)が不正");

    // Both valid: the balcony's outline, its wall side included.
    Field(0, "1");
    Field(1, "1.1");
    Field(2, "0");
    // The side at x = 9.1, where the balcony meets the floor, is among the four, hence the request
    // in the question to delete the parts on the outer wall.
    EXPECT_EQ(w->OutlineLineMake(kind::kBwall, lines), 4);
    EXPECT_EQ(Question(), "外壁部分は削除ください\r\n\r\n4個のﾃﾞｰﾀを作成しました。");
    EXPECT_EQ(platform.messages->questions().back().title, "手摺壁ﾗｲﾝﾃﾞｰﾀ確認");
    EXPECT_FLOAT_EQ(lines[0].p2, 1.1f);
}

TEST_F(OutlineLinesTest, MissingAreasAndDeclinedLines) {
    struct Case {
        int16_t kind, level;
        const char* box;
    };
    // Each kind is paired with a level where the fixture lacks its area: floors end at level 2,
    // the balcony is on 2 only and the roof on 3.
    const Case cases[] = {{kind::kWall, 3, "地震用床ﾃﾞｰﾀが登録されていません"},
                          {kind::kBwall, 1, "地震用ﾊﾞﾙｺﾆｰﾃﾞｰﾀが登録されていません"},
                          {kind::kMune, 2, "地震用屋根ﾃﾞｰﾀが登録されていません"}};
    std::vector<MemberRec> lines;
    for (const Case& c : cases) {
        EXPECT_EQ(Make(c.kind, c.level, lines), 0);
        EXPECT_EQ(LastBox(), c.box);
        EXPECT_TRUE(platform.messages->questions().empty());
    }
    // "登録しない" returns nothing.
    Field(0, "-0.15");
    Field(1, "-0.15");
    EXPECT_EQ(Make(kind::kMune, 3, lines, kResNo), 0);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace zel::test
