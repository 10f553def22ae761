// The bearing-wall specification table at the head of the wall chapters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wall_fixture.h"

namespace zel {
namespace {

using test::Rec;

class WallSpecTableTest : public test::WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        BraceSpecs({"AB,2.5,3,1,10,S", "CD,4.0,0,0,11,T", "EF,1.0,6,0,0,U"});
        // Specifications 1 and 3 are used on storey 1.
        MemberSet(kind::kEwall, 1, 1, Rec(1, 1, 2.82f, 1, 1));
        MemberSet(kind::kEwall, 1, 2, Rec(1, 1, 1, 2.82f, 3));
    }
    static std::vector<std::string> Lines(const test::ReportEngine& e) {
        std::vector<std::string> v;
        for (const PrintTextItem& t : e.Texts())
            if (!t.text.empty() && t.text != " ") v.push_back(t.text);
        return v;
    }
    static bool Contains(const std::vector<std::string>& v, const std::string& s) {
        for (const std::string& t : v)
            if (t == s) return true;
        return false;
    }
};

const char* const kDiagonal =
    "    斜め耐力壁(平面)は X方向はcosθ^2 Y方向はsinθ^2を乗じ、壁中心を剛性中心とする";
const char* const kInclined1 = "    傾斜軸組は sinθ を考慮した係数を乗じる  柱頭移動量を( )に示す";
const char* const kInclined2 = "    傾斜角度が60度未満の耐力壁は 打ち消し線表示する";

// The table on the first page of its own job is one page: the report run
// must not take it for a chapter that printed nothing.
TEST_F(WallSpecTableTest, FirstItemOfAJobIsOnePage) {
    test::ReportEngine engine(platform);
    EXPECT_EQ(jiku().PrintWallSpecTable("", "", 1, 0), 1);
    EXPECT_EQ(engine->CurrentPageNo(), 0);
}

TEST_F(WallSpecTableTest, HeadingKeyHeaderAndRows) {
    test::ReportEngine engine(platform);
    EXPECT_EQ(jiku().PrintWallSpecTable("  5. 耐力壁長さの検討  ",
                                        "　(1) 耐力壁の仕様　　　　[ 耐力壁部材断面表 ]", 1, 0),
              1);
    const std::vector<std::string> want = {
        "5. 耐力壁長さの検討",
        "(1) 耐力壁の仕様　　　　[ 耐力壁部材断面表 ]",
        "    筋かい等の区分               筋かい              ﾎﾞｰﾄﾞ類",
        "       0 :   以下でないもの        1 : 片筋かい          0 : ﾎﾞｰﾄﾞ類なし",
        "       1 :   15x90の筋かい         2 : たすき掛け        1 : 木ずり以外のﾎﾞｰﾄﾞ類",
        "       2 :   30x90の筋かい                               2 : 木ずり",
        "       3 :   45x90の筋かい                                  内外を2桁で示す",
        "       4 :   90x90の筋かい",
        "       5 :   鉄筋の筋かい",
        "       6 :   土壁",
        "       7 :   面格子壁",
        "       8 :   落とし込み板壁",
        // Neither diagonal nor inclined walls: no note.
        "耐力壁の仕様",
        "略称  壁倍率  区分  ﾎﾞｰﾄﾞ類  仕様",
        "AB      2.5    3(1)   10     S",
        "CD      4.0    0      11     T",
        "EF      1.0    6       0     U",
    };
    EXPECT_EQ(Lines(engine), want);
    // Heading and sub-heading are bookmarked for the contents.
    const std::vector<MokujiEntry>& marks = engine->Mokuji();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].text, "5. 耐力壁長さの検討");
    EXPECT_EQ(marks[1].text, "(1) 耐力壁の仕様　　　　[ 耐力壁部材断面表 ]");
    // The heading starts the page; five millimetres follow the last row.
    const float top = engine->TopMargin();
    EXPECT_EQ(engine.Texts().front().y - top, 0);
    EXPECT_NEAR(engine->CurrentY() - (engine.Texts().back().y - top), 5 + engine->LineHeight(),
                0.5);
}

// The wide form of types 2 and 4 explains its columns and gives both
// loading cases; with usedOnly only the specifications a wall uses.
TEST_F(WallSpecTableTest, WideFormAndUsedOnly) {
    test::ReportEngine engine(platform);
    jiku().PrintWallSpecTable("", "", 4, 1);
    const std::vector<std::string> lines = Lines(engine);
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    const std::vector<std::string> want = {
        "耐力壁の仕様",
        "       区分は「筋かい等の区分」を示し( )内は片筋かい又はたすき掛けの別を示す。"
        "倍率は引張(圧縮)を示す。",
        "略称  基本倍率  区分  ﾎﾞｰﾄﾞ類    倍率    仕様",
        // 45x90 single brace of 2.5: 2.5 - 0.5 in tension, + 0.5 in compression.
        "AB        2.5    3(1)   10     2.0(3.0)  S",
        "EF        1.0    6       0     1.0(1.0)  U",
    };
    EXPECT_EQ(tail, want);
    EXPECT_FALSE(Contains(lines, jiku().SujikaiSiyou(4, 2)));
}

TEST_F(WallSpecTableTest, NotesOnDiagonalAndInclinedWalls) {
    struct Case {
        MemberRec wall;
        bool diagonal, inclined;
    } const cases[] = {
        {Rec(1, 1, 2.82f, 2.82f, 1), true, false},
        // An inclined frame: its angle in the fourth value.
        {Rec(1, 3, 2.82f, 3, 1, 0, 0, 70), false, true},
    };
    for (const Case& c : cases) {
        MemberSet(kind::kEwall, 1, 3, c.wall);
        test::ReportEngine engine(platform);
        jiku().PrintWallSpecTable("", "", 1, 0);
        const std::vector<std::string> lines = Lines(engine);
        EXPECT_EQ(Contains(lines, kDiagonal), c.diagonal);
        EXPECT_EQ(Contains(lines, kInclined1), c.inclined);
        EXPECT_EQ(Contains(lines, kInclined2), c.inclined);
    }
}

// The table wants the lower half of a page: below 120 mm of content it
// starts a new page, else 10 mm under what is there.
TEST_F(WallSpecTableTest, PageBreakBelow120mm) {
    struct Case {
        float contentTo;
        int32_t pages;
        float headingY;
    } const cases[] = {{50, 1, 60}, {121, 2, 0}, {120, 1, 130}};
    for (const Case& c : cases) {
        test::ReportEngine engine(platform);
        engine->OutOneLine(0, c.contentTo - engine->LineHeight(), "before");
        engine->SetCurrentY(c.contentTo);
        EXPECT_EQ(jiku().PrintWallSpecTable("見出し", "", 1, 0), c.pages) << c.contentTo;
        const auto heading = engine.Text("見出し");
        ASSERT_TRUE(heading) << c.contentTo;
        EXPECT_FLOAT_EQ(heading->y - engine->TopMargin(), c.headingY) << c.contentTo;
    }
}

}  // namespace
}  // namespace zel
