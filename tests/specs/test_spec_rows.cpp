// Text rows of bearing-wall specifications, the list printout and the
// questions whether a specification is used in the plan.
#include <gtest/gtest.h>

#include <string>

#include "../walls/wall_fixture.h"
#include "common/vqmylib_text.h"
#include "platform/encoding.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;

class SpecRowTest : public test::WallTest {};

TEST_F(SpecRowTest, RowsKeepTheirColumns) {
    BraceSpecs({"AB,2.5,3,1,10,S", "AB,2.5,3,3,10,S", "AB,2.5,6,1,10,S", "柱間ab,2.0,1,1,22,S"});
    struct Case {
        int16_t no;
        const char* row;
    } const cases[] = {
        {1, "AB      2.5    3(1)   10     S"},   {2, "AB      2.5    3(2)   10     S"},  // crossed
        {3, "AB      2.5    6      10     S"},    // no brace direction for a mud wall
        {4, "柱間ab  2.0    1(1)   22     S"},    // padded in columns: a kanji takes two
    };
    for (const Case& c : cases) EXPECT_EQ(jiku().SujikaiSiyou(1, c.no), c.row) << c.no;
    EXPECT_EQ(jiku().SujikaiSiyou(0, 1), cases[0].row);  // the drawing exports' type
    EXPECT_EQ(jiku().SujikaiSiyou(-3, 1), cases[0].row);
    EXPECT_EQ(jiku().SujikaiHeading(1), "略称  壁倍率  区分  ﾎﾞｰﾄﾞ類  仕様");
    EXPECT_EQ(jiku().SujikaiHeading(4), "略称  基本倍率  区分  ﾎﾞｰﾄﾞ類    倍率    仕様");
}

// A short name of eight columns or more ("筋かい45x90" is eleven, a name cut
// at eight characters eight) never runs into the multiplier: the name column
// of every row widens to the widest name and a blank, and the heading and
// the continuation lines move with it.
TEST_F(SpecRowTest, AWideNameWidensTheNameColumn) {
    BraceSpecs({"筋かい45x90,2.0,3,1,0,S", "AB,2.5,3,3,10,S", "ABCDEFGHIJ,1.0,0,0,0," +
                                                               std::string(100, 'x')});
    EXPECT_EQ(jiku().SujikaiSiyou(1, 1), "筋かい45x90 2.0    3(1)    0     S");
    EXPECT_EQ(jiku().SujikaiSiyou(1, 2), "AB          2.5    3(2)   10     S");
    EXPECT_EQ(jiku().SujikaiSiyou(1, 3), "ABCDEFGH    1.0    0       0     " +
                                             std::string(79, 'x') + "\r\n" +
                                             std::string(33, ' ') + std::string(21, 'x'));
    EXPECT_EQ(jiku().SujikaiSiyou(4, 1), "筋かい45x90   2.0    3(1)    0     1.5(2.5)  S");
    // Each heading starts two columns before its values, as at eight.
    EXPECT_EQ(jiku().SujikaiHeading(1), "略称      壁倍率  区分  ﾎﾞｰﾄﾞ類  仕様");
    EXPECT_EQ(jiku().SujikaiHeading(4), "略称      基本倍率  区分  ﾎﾞｰﾄﾞ類    倍率    仕様");
    const std::string head = jiku().SujikaiHeading(1);
    EXPECT_EQ(VQmyLib::LenA(head.substr(0, head.find("仕様"))), 33);
}

// The wide row carries the effective multipliers of both loading cases: a
// 45x90 single brace of 2.5 gives 2.5 - 0.5 and 2.5 + 0.5.
TEST_F(SpecRowTest, WideRowShowsBothLoadingCases) {
    BraceSpecs({"AB,2.5,3,1,10,S", "CD,4.0,0,0,11,S"});
    for (int16_t type : {2, 4, -2, -4}) {
        const std::string row = jiku().SujikaiSiyou(type, 1);
        EXPECT_EQ(row, "AB        2.5    3(1)   10     2.0(3.0)  S") << type;
        EXPECT_EQ(row.find('S'), 41u);
    }
    EXPECT_EQ(jiku().SujikaiSiyou(4, 2), "CD        4.0    0      11     4.0(4.0)  S");
}

TEST_F(SpecRowTest, LongSpecsWrapUnderTheirColumn) {
    const std::string spec100(100, 'x');
    std::string kana;  // 40 double-byte characters: 80 bytes
    for (int k = 0; k < 40; ++k) kana += "あ";
    BraceSpecs({"A,1.0,0,0,0," + spec100, "A,1.0,0,0,0," + kana, "A,1.0,0,0,0," + spec100,
                "A,1.0,0,0,0," + std::string(79, 'y')});
    const std::string plain(29, ' '), wide(41, ' ');
    const std::string head = "A       1.0    0       0     ";
    EXPECT_EQ(jiku().SujikaiSiyou(1, 1),
              head + std::string(79, 'x') + "\r\n" + plain + std::string(21, 'x'));
    // Never inside a double-byte character: 39 of them fit in 79 bytes.
    std::string first, second = "あ";
    for (int k = 0; k < 39; ++k) first += "あ";
    EXPECT_EQ(jiku().SujikaiSiyou(1, 2), head + first + "\r\n" + plain + second);
    // The wide row cuts at 68 bytes.
    const std::string w = jiku().SujikaiSiyou(4, 3);
    EXPECT_EQ(w.substr(41, w.find("\r\n") - 41), std::string(68, 'x'));
    EXPECT_EQ(w.substr(w.find("\r\n") + 2), wide + std::string(32, 'x'));
    // Exactly one piece: no line break.
    EXPECT_EQ(jiku().SujikaiSiyou(1, 4), head + std::string(79, 'y'));
}

// A spec written on two lines keeps both, the second under the spec column.
TEST_F(SpecRowTest, SpecLinesStayUnderTheSpecColumn) {
    BraceSpecs({"A,1.0,0,0,0,one`two"});
    EXPECT_EQ(jiku().SujikaiSiyou(1, 1),
              "A       1.0    0       0     one\r\n" + std::string(29, ' ') + "two");
}

TEST_F(SpecRowTest, PrintoutListsLegendHeaderAndRows) {
    BraceSpecs({"AB,2.5,3,1,10," + std::string(100, 'x'), "CD,1.0,0,0,0,S"});
    for (int16_t type : {1, 4}) {
        test::ReportEngine engine(platform);
        const int32_t pages = jiku().SujikaiPrintOut(0, 0, type, 0);
        EXPECT_EQ(pages, 1);
        engine->OneLinePrint("END");
        std::vector<std::string> texts;
        for (const PrintTextItem& t : engine.Texts()) texts.push_back(t.text);
        const std::vector<std::string> legend = {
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
            "    斜め耐力壁(平面)は X方向はcosθ^2 Y方向はsinθ^2を乗じ、壁中心を剛性中心とする",
            "    傾斜軸組は sinθ を乗じる  柱頭移動量を( )に示す",
            "耐力壁の仕様"};
        std::vector<std::string> want = legend;
        if (type == 1) {
            want.push_back("略称  壁倍率  区分  ﾎﾞｰﾄﾞ類  仕様");
        } else {
            want.push_back(
                "       区分は「筋かい等の区分」を示し( )内は片筋かい又はたすき掛けの別を示す。"
                "倍率は引張(圧縮)を示す。");
            want.push_back("略称  基本倍率  区分  ﾎﾞｰﾄﾞ類    倍率    仕様");
        }
        // The rows, one text per line of a row.
        const std::string row1 = jiku().SujikaiSiyou(type, 1);
        want.push_back(row1.substr(0, row1.find("\r\n")));
        want.push_back(row1.substr(row1.find("\r\n") + 2));
        want.push_back(jiku().SujikaiSiyou(type, 2));
        want.push_back("END");
        std::vector<std::string> printed;
        for (const std::string& t : texts)
            if (!t.empty() && t != " ") printed.push_back(t);
        EXPECT_EQ(printed, want) << type;
        // Five millimetres below the last row.
        const auto& items = engine.Texts();
        ASSERT_GE(items.size(), 2u);
        const float gap = items.back().y - items[items.size() - 2].y;
        EXPECT_NEAR(gap, engine->LineHeight() + 5, 0.3f) << type;
    }
}

TEST_F(SpecRowTest, SpecificationsInUse) {
    BraceSpecs({"A,2.0,3,1,0,S", "L,0.5,0,0,2,S", "M,1.0,6,0,0,S", "B,1.0,0,0,22,S",
                "C,1.0,0,0,12,S", "D,1.0,0,0,21,S"});
    HinSpecs({"K,1.0,0,S,0,0,0", "W,1.0,0,S,0.9,0,0", "U,1.0,0,S,0,0,0"});
    // Empty plan: nothing is in use.
    EXPECT_EQ(jiku().SiyouUse(1), 0);
    EXPECT_EQ(jiku().HinSiyouUse(1), 0);
    EXPECT_EQ(jiku().ExistK120(), 0);

    // Spec 1 on storey 1 only, spec 5 and 6 (mixed lath codes) on storey 2.
    Put(4, 1, {Rec(1, 1, 1, 3, 1)});
    Put(4, 2, {Rec(1, 1, 1, 3, 5), Rec(3, 1, 3, 3, 6)});
    Put(5, 2, {Rec(1, 1, 3, 1, 1), Rec(1, 3, 3, 3, 2)});
    EXPECT_EQ(jiku().SiyouUse(1), 1);
    EXPECT_EQ(jiku().SiyouUse(5), 5);
    EXPECT_EQ(jiku().SiyouUse(2), 0);
    // The lath specification 2 is listed but no wall uses it; 12 and 21 do
    // not count.
    EXPECT_EQ(jiku().ExistK120(), 0);

    EXPECT_EQ(jiku().HinSiyouUse(1), 1);
    EXPECT_EQ(jiku().HinSiyouUse(3), 0);
    // A waist or hanging wall counts only while those walls are considered.
    jiku().CalcKEwall(0);
    EXPECT_EQ(jiku().HinSiyouUse(2), 0);
    jiku().CalcKEwall(1);
    EXPECT_EQ(jiku().HinSiyouUse(2), 2);

    struct Case {
        int16_t spec;
        int16_t k120;
    } const k120[] = {{2, 1}, {3, 1}, {4, 1}, {1, 0}};
    for (const Case& c : k120) {
        Put(4, 1, {Rec(1, 1, 1, 3, c.spec)});
        EXPECT_EQ(jiku().ExistK120(), c.k120) << c.spec;
    }
    // A slot with first coordinate 0 ends the storey's list.
    Put(4, 1, {Rec(0, 0), Rec(1, 1, 1, 3, 3)});
    EXPECT_EQ(jiku().SiyouUse(3), 0);
}

}  // namespace
}  // namespace zel
