// The four-division (side-end) check, its texts and report results, and the
// Article 46 check driver.
#include <gtest/gtest.h>

#include <string>

#include "common/answer_window.h"
#include "document/load_context.h"
#include "loads/derived_values.h"
#include "wall_fixture.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class QuaterTest : public Rei46HouseTest {
protected:
    void SetUp() override {
        Rei46HouseTest::SetUp();
        BraceSpecs({"壁1,1,0,0,1,", "壁2,2,0,0,1,"});
    }
    // The floor (1, 1)-(9, 7) on the storey: X cuts 2.5 and 5.5, Y cuts 3
    // and 7, every strip 12 m². X walls of the lengths on y = 1 and y = 7,
    // Y walls of length 6 on x = 1 and x = 9 (multiplier 1).
    void Storey(int s, float lower, float upper, float left = 6, float right = 6) {
        Put(17, s, {Rec(1, 1, 9, 7, 1)});
        rei().ReiWax(static_cast<int16_t>(s), 10);
        rei().ReiWay(static_cast<int16_t>(s), 10);
        Put(4, s,
            {Rec(1, 1, 1 + lower, 1, 1), Rec(1, 7, 1 + upper, 7, 1), Rec(1, 1, 1, 1 + left, 1),
             Rec(9, 1, 9, 1 + right, 1)});
    }
    // Exactly these members of a kind and level.
    void Only(int kind, int level, std::initializer_list<MemberRec> recs) {
        Put(kind, level, recs);
        MemberSet(kind, level, static_cast<int32_t>(recs.size()) + 1, MemberRec{});
    }
    // The report texts after an Article 46 wall-line calculation.
    VQEJiku::QuaterTexts Report() {
        jiku().Calc(0, 0, 0);
        jiku().KaberituCalc();
        VQEJiku::QuaterTexts t;
        EXPECT_EQ(jiku().KaberituAns(t), 1);
        return t;
    }
    std::string Check() {
        std::string text;
        status = jiku().Rei46Check(text, 0);
        return text;
    }
    int16_t status = -1;
};

// ---- cuts, strips and the required quantity ----------------------------------------

TEST_F(QuaterTest, OneStoreyLightRoofStrip) {
    Storeys(1);
    Storey(1, 1.32f, 1.32f);  // Q = 0.11 x 12 = 1.32 in every strip
    const VQEJiku::QuaterTexts t = Report();
    EXPECT_FLOAT_EQ(jiku().QuaterPos(1, 2, 1), 2.5f);
    EXPECT_FLOAT_EQ(jiku().QuaterPos(1, 2, 2), 5.5f);
    EXPECT_FLOAT_EQ(jiku().QuaterMinMax(1, 2, 1), 1);
    EXPECT_FLOAT_EQ(jiku().QuaterMinMax(1, 2, 2), 7);
    EXPECT_FLOAT_EQ(jiku().QuaterPos(1, 1, 1), 3);
    EXPECT_FLOAT_EQ(jiku().QuaterPos(1, 1, 2), 7);
    const std::string text = Check();
    EXPECT_TRUE(Has(text, "ゾーン面積     8.000 * 1.500 = 12.000\r\n")) << text;
    EXPECT_TRUE(Has(text, "必要壁量       0.11 * 12.000 = 1.320\r\n")) << text;
    // Equal sufficiency ratios: 1.000, and a ratio of exactly 1 is not below 1.
    EXPECT_TRUE(Has(text, "壁量充足率     1.320 / 1.320 = 1.000 >= 1.0 \r\n")) << text;
    EXPECT_TRUE(Has(text, "壁率比         1.000 / 1.000 = 1.000 > 0.5")) << text;
    EXPECT_TRUE(Has(t[2][1], "壁率比　　　1.000 / 1.000 = 1.000 > 0.5")) << t[2][1];
    EXPECT_FALSE(Has(Messages(), "側端部分")) << Messages();
}

TEST_F(QuaterTest, WallRatioAtAndAroundOneHalf) {
    Storeys(1);
    struct Case {
        float upper;  // lower strip 0.8: 1.056 / 1.32
        const char* ratio;
    };
    const Case cases[] = {
        {2.112f, "壁率比         0.800 / 1.600 = 0.500 >= 0.5"},  // 0.5 passes
        {2.125f, "壁率比         0.800 / 1.610 = 0.497 < 0.5"},
        {1.584f, "壁率比         0.800 / 1.200 = 0.667 > 0.5"},
    };
    for (const Case& c : cases) {
        Storey(1, 1.056f, c.upper);
        const std::string text = Check();
        EXPECT_TRUE(Has(text, c.ratio)) << text;
        EXPECT_FALSE(Has(text, "いずれの側端部分")) << text;
    }
    // Both strips above 1: the note follows the failing ratio.
    Storey(1, 1.5f, 3.96f);
    EXPECT_TRUE(Has(Check(), "0.379 < 0.5    いずれの側端部分の壁量充足率も 1 を超えている。"));
}

TEST_F(QuaterTest, WallLineOnTheCutBelongsToTheStrip) {
    Storeys(1);
    Storey(1, 1.32f, 1.32f);
    MemberSet(4, 1, 5, Rec(1, 2.5f, 2, 2.5f, 1));
    const std::string text = Check();
    // 1.32 on y = 1 and 1 on the cut y = 2.5.
    EXPECT_TRUE(
        Has(text, "1.0 * 1.320 + 1.0 * 1.000 = 2.320\r\n必要壁量       0.11 * 12.000 = 1.320"))
        << text;
    EXPECT_TRUE(Has(text, "壁量充足率     2.320 / 1.320 = 1.758 > 1.0 ")) << text;
}

TEST_F(QuaterTest, SeveralRectanglesAreClippedOneByOne) {
    Storeys(1);
    Storey(1, 1.32f, 1.32f);
    // An L-shaped floor: (1, 1)-(9, 4) and (1, 4)-(5, 7). Y cuts at 3 and 7.
    Put(17, 1, {Rec(1, 1, 9, 4, 1), Rec(1, 4, 5, 7, 1)});
    const std::string text = Check();
    EXPECT_TRUE(Has(text, "左ゾーン\r\nゾーン面積     2.000 * 3.000 + 2.000 * 3.000 = 12.000"))
        << text;
    EXPECT_TRUE(Has(text, "右ゾーン\r\nゾーン面積     2.000 * 3.000 = 6.000")) << text;
}

TEST_F(QuaterTest, StoreyOneWithoutUpperFloorInTheStrip) {
    Storey(1, 1.32f, 3.48f);
    // Storey 2 over the upper part only; storey-1 cuts from both: 2.5, 5.5.
    Put(17, 2, {Rec(1, 4, 9, 7, 1)});
    Put(4, 2, {Rec(1, 4, 9, 4, 1), Rec(1, 7, 9, 7, 1), Rec(1, 4, 1, 7, 1), Rec(9, 4, 9, 7, 1)});
    // A loft over storey 1 and a balcony standing out, in the lower strip.
    Put(17, 2, {Rec(1, 4, 9, 7, 1), Rec(1, 1, 3, 2, 1, 1.4f)});
    Put(18, 2, {Rec(3, 0.2f, 5, 1, 1)});
    const std::string text = Check();
    // One rounding of 12 + 2 x 1.4 / 2.1 + 0.4 x 1.6 with the one-storey 0.11.
    EXPECT_TRUE(Has(text, "               2.000 * 1.000 * 1.400 / 2.1 = 1.333 (ﾓﾉｵｷ)\r\n")) << text;
    EXPECT_TRUE(Has(text, "               2.000 * 0.800 * 0.4 = 0.640 (ﾊﾞﾙｺﾆｰ)\r\n")) << text;
    EXPECT_TRUE(Has(text, "必要壁量       0.11 * 13.333 + 0.11 * 0.640 = 1.537\r\n")) << text;
    // The upper strip has storey 2 over it: the storey-1 value 0.29.
    EXPECT_TRUE(Has(text, "必要壁量       0.29 * 12.000 = 3.480\r\n")) << text;
}

TEST_F(QuaterTest, OverhangLineAndLoftGroups) {
    // Storey 2 standing 1 m out beyond the upper edge of storey 1: cuts 2.75, 6.25.
    Storey(1, 4, 4);
    Put(17, 2, {Rec(1, 1, 9, 8, 1)});
    Put(4, 2, {Rec(1, 1, 9, 1, 1), Rec(1, 8, 9, 8, 1), Rec(1, 1, 1, 8, 1), Rec(9, 1, 9, 8, 1)});
    std::string text = Check();
    EXPECT_TRUE(Has(text,
                    "上ゾーン\r\nゾーン面積     8.000 * 0.750 = 6.000\r\n"
                    "8.000 * 1.750 - 8.000 * 0.750 = 8.000(ｵｰﾊﾞｰﾊﾝｸﾞ)\r\n存在壁量       "))
        << text;
    EXPECT_TRUE(Has(text, "必要壁量       0.29 * 14.000 = 4.060\r\n")) << text;
    // Lofts on level 2: one crossed by the cut 2.75 with storey 2 over its
    // test corner (group 2), one below the cut (group 1).
    Put(17, 2, {Rec(1, 1, 9, 8, 1), Rec(1, 2, 3, 3, 1, 1.4f), Rec(5, 1, 6, 2, 1, 1.4f)});
    text = Check();
    EXPECT_TRUE(Has(text,
                    "               1.000 * 1.000 * 1.400 / 2.1 = 0.667 (ﾓﾉｵｷ)\r\n"
                    "               2.000 * 0.750 * 1.400 / 2.1 = 1.000 (ﾓﾉｵｷ)\r\n"))
        << text;
    // Without storey 2 over the corner (3, 2) the crossed loft joins group 1.
    Put(17, 2, {Rec(4, 1, 9, 8, 1), Rec(1, 2, 3, 3, 1, 1.4f), Rec(5, 1, 6, 2, 1, 1.4f)});
    text = Check();
    EXPECT_TRUE(
        Has(text, std::string(15, ' ') +
                      " ( 2.000 * 0.750 + 1.000 * 1.000 ) * 1.400 / 2.1 = 1.667 (ﾓﾉｵｷ)\r\n"))
        << text;
}

// A storey-2 floor drawn as a polygon overhangs only where no storey-1
// floor lies under it.
TEST_F(QuaterTest, OverhangOfAPolygonFloor) {
    Storey(1, 4, 4);
    PolyRec p;
    p.x = {1, 9, 9, 1, 1, 0, 0};
    p.y = {1, 1, 8, 8, 1, 0, 0};
    p.p1 = 1;
    p.area = 56;
    PolyMemberSet(47, 2, 1, p);
    Put(4, 2, {Rec(1, 1, 9, 1, 1), Rec(1, 8, 9, 8, 1), Rec(1, 1, 1, 8, 1), Rec(9, 1, 9, 8, 1)});
    std::string text = Check();
    EXPECT_TRUE(Has(text,
                    "上ゾーン\r\nゾーン面積     8.000 * 0.750 = 6.000\r\n"
                    "14.000 - 6.000 = 8.000(ｵｰﾊﾞｰﾊﾝｸﾞ)\r\n存在壁量       "))
        << text;
    EXPECT_TRUE(Has(text, "2階\r\nX方向\r\n上ゾーン\r\nゾーン面積     14.000 = 14.000\r\n"))
        << text;
    // Wholly over storey 1: no overhang.
    p.y = {1, 1, 7, 7, 1, 0, 0};
    p.area = 48;
    PolyMemberSet(47, 2, 1, p);
    Put(4, 2, {Rec(1, 1, 9, 1, 1), Rec(1, 7, 9, 7, 1), Rec(1, 1, 1, 7, 1), Rec(9, 1, 9, 7, 1)});
    text = Check();
    EXPECT_TRUE(Has(text, "上ゾーン\r\nゾーン面積     8.000 * 1.500 = 12.000\r\n存在壁量")) << text;
    EXPECT_FALSE(Has(text, "ｵｰﾊﾞｰﾊﾝｸﾞ")) << text;
}

TEST_F(QuaterTest, ThreeLoftTermsInOneGroup) {
    Storeys(1);
    Storey(1, 2, 2);
    Put(17, 2, {Rec(1, 1, 2, 2, 1, 2.1f), Rec(3, 1, 4, 2, 1, 2.1f), Rec(5, 1, 6, 2, 1, 2.1f)});
    const std::string text = Check();
    EXPECT_TRUE(Has(text, "= 12.000\r\n\r\n" + std::string(15, ' ') +
                              " ( 1.000 * 1.000 + 1.000 * 1.000 + 1.000 * 1.000 ) * 2.100 / 2.1 "
                              "= 3.000 (ﾓﾉｵｷ)\r\n存在壁量"))
        << text;
    // No balcony: the required line has one term.
    EXPECT_TRUE(Has(text, "必要壁量       0.11 * 15.000 = 1.650\r\n")) << text;
}

// ---- failures ------------------------------------------------------------------------

TEST_F(QuaterTest, FailuresOfTheCheck) {
    Storeys(1);
    // Every floor a storage floor: no floor area.
    Put(17, 1, {Rec(1, 1, 9, 7, 1, 1.2f)});
    Only(4, 1, {Rec(1, 1, 3, 1, 1), Rec(1, 7, 3, 7, 1), Rec(1, 1, 1, 3, 1), Rec(9, 1, 9, 3, 1)});
    Report();
    EXPECT_TRUE(Has(Messages(), "1 階の床面積が０です。")) << Messages();
    // No X wall in the upper strip: told unless the wall ratio is omitted.
    ErrJobStart();
    Storey(1, 2, 2);
    Only(4, 1, {Rec(1, 1, 3, 1, 1), Rec(1, 1, 1, 7, 1), Rec(9, 1, 9, 7, 1)});
    VQEJiku::QuaterTexts t = Report();
    EXPECT_EQ(Count(Messages(), "側端部分の存在壁量が０です"), 1) << Messages();
    EXPECT_TRUE(t[2][1].empty());  // no ratio: nothing kept
    ErrJobStart();
    doc->CalcCondition_Kaberitu(1);
    Report();
    EXPECT_FALSE(Has(Messages(), "側端部分の存在壁量が０です")) << Messages();
    // No roof kind: no unit length and no required quantity.
    ErrJobStart();
    doc->Gene()->YaneKind(0);
    Storey(1, 2, 2);
    Report();
    EXPECT_TRUE(Has(Messages(), "側端部分の必要壁量の算定でエラー")) << Messages();
}

TEST_F(QuaterTest, TopStoreyWithoutWallInAStripKeepsNoText) {
    Storey(1, 3.48f, 3.48f);
    Put(17, 2, {Rec(1, 1, 9, 7, 1)});
    Only(4, 2, {Rec(1, 1, 3, 1, 1), Rec(1, 1, 1, 7, 1), Rec(9, 1, 9, 7, 1)});
    const VQEJiku::QuaterTexts t = Report();
    for (int d = 1; d <= 2; ++d)
        for (int s = 1; s <= 3; ++s) EXPECT_EQ(t[d][s], "") << d << s;
}

TEST_F(QuaterTest, ReportFormOfAStripText) {
    EXPECT_EQ(VQEJiku::QuaterTextFormat(""), "ゾーン面積");
    const std::string strip =
        "ゾーン面積     8.000 * 1.500 = 12.000\r\n存在壁量       1.00 * 1.320 = 1.320\r\n"
        "必要壁量       0.11 * 12.000 = 1.320\r\n壁量充足率     1.320 / 1.320 = 1.000 >= 1.0 \r\n";
    EXPECT_EQ(VQEJiku::QuaterTextFormat(strip),
              "ゾーン面積  8.000 * 1.500 = 12.000\r\n存在壁量　  1.00 * 1.320 = 1.320\r\n"
              "必要壁量　  0.11 * 12.000 = 1.320\r\n壁量充足率  1.320 / 1.320 = 1.000 >= 1.0");
}

// ---- a failing wall ratio is told whatever the application type ---------------------

class FailingRatioTest : public QuaterTest {
protected:
    // Three storeys of type 4: storey 1 needs 0.46 x 12 = 5.52 in every
    // strip; its X walls 2.208 (lower) and 5.52 (upper) give sufficiency
    // ratios 2.208 / 5.52 = 0.400 and 1.000, a wall ratio 0.400 < 0.5 with
    // the lower strip short: a failure.
    void SetUp() override {
        QuaterTest::SetUp();
        CurrentAppType = 4;
        doc->Gene()->FinishFlor().Add("床,600,600,600,0,,0");
        Storeys(3);
        Storey(1, 2.208f, 5.52f);
        Storey(2, 4, 4);
        Storey(3, 4, 4);
    }
    static constexpr const char* kFinding = "●1F X方向 四分割法の壁率比 0.400 < 0.5";
    // Its mend names the strip short of walls, the lower one.
    static constexpr const char* kMend =
        "  (1F の下側端部分（外周から 1/4 の範囲）に、耐 ボタンで X方向の耐力壁を足してください)";
};

TEST_F(FailingRatioTest, EveryRunOfTheCheckFilesIt) {
    Report();
    EXPECT_EQ(Count(Messages(), "四分割法"), 1) << Messages();
    EXPECT_TRUE(Has(Messages(), std::string(kFinding) + "\r\n" + kMend)) << Messages();
    // Once per command, however often the texts are made.
    jiku().KaberituCalc();
    Check();
    EXPECT_EQ(Count(Messages(), "四分割法"), 1) << Messages();
    // The Article 46 check of the other types files it too.
    for (int16_t type : {1, 2, 3}) {
        ErrJobStart();
        CurrentAppType = type;
        Check();
        EXPECT_TRUE(Has(Messages(), kFinding)) << type << Messages();
    }
    // The user ticked "no side-end check", or omitted the wall ratio.
    ErrJobStart();
    jiku().QuaterCheck(true);
    Report();
    EXPECT_EQ(Count(Messages(), "四分割法"), 0) << Messages();
    jiku().QuaterCheck(false);
    doc->CalcCondition_Kaberitu(1);
    Report();
    EXPECT_EQ(Count(Messages(), "四分割法"), 0) << Messages();
}

// The result check shows it after any run, the Article 46 command or a
// batch run alike: it works on the Article 46 wall lines of its own and
// leaves those of the last run as they were, without a message of its own.
TEST_F(FailingRatioTest, TheResultCheckShowsIt) {
    LoadContextsFromDocument(*doc);
    ASSERT_EQ(rei().Calc(-1), 0) << Messages();
    EXPECT_FALSE(Has(Messages(), "四分割法")) << Messages();
    const std::string expected = std::string(kFinding) + "\r\n" + kMend + "\r\n";
    EXPECT_EQ(EwallQuaterCheck(), expected);

    // Whatever ran last keeps its lines: a mark in them stays.
    jiku().StateForTest().slotTotal[2][1] = 123.0f;
    ErrJobEnd();
    ResetAnswerWindow();
    EXPECT_EQ(EwallQuaterCheck(), expected);  // no collector open: nothing shown
    EXPECT_TRUE(dynamic_cast<RecordingAnswerWindow&>(Answers()).shown.empty());
    ErrJobStart();
    EXPECT_EQ(EwallQuaterCheck(), expected);
    EXPECT_EQ(Messages(), "");
    EXPECT_FLOAT_EQ(jiku().StateForTest().slotTotal[2][1], 123.0f);
    // A passing storey 1 says nothing.
    Storey(1, 5.52f, 5.52f);
    EXPECT_EQ(EwallQuaterCheck(), "");
}

TEST_F(FailingRatioTest, BothStripsOverOnePass) {
    // 8.28 / 5.52 = 1.5 and 3.0: a ratio 0.5 >= 0.5 passes; 6.072 / 5.52
    // = 1.1 and 16.56 / 5.52 = 3.0: 0.367 < 0.5, but both above 1.
    Storey(1, 8.28f, 16.56f);
    EXPECT_TRUE(Has(Check(), "壁率比         1.500 / 3.000 = 0.500 >= 0.5")) << Check();
    Storey(1, 6.072f, 16.56f);
    EXPECT_TRUE(Has(Check(), "いずれの側端部分の壁量充足率も 1 を超えている。"));
    EXPECT_FALSE(Has(Messages(), "四分割法")) << Messages();
    LoadContextsFromDocument(*doc);
    EXPECT_EQ(EwallQuaterCheck(), "");
}

TEST_F(QuaterTest, UnitLengthsOfTheStrips) {
    // Three storeys: storey 3 takes its own row (light roof 0.18).
    Storeys(3);
    for (int s = 1; s <= 3; ++s) Storey(s, 4, 4);
    const std::string text = Check();
    EXPECT_TRUE(Has(text,
                    "3階\r\nX方向\r\n上ゾーン\r\nゾーン面積     8.000 * 1.500 = 12.000\r\n"
                    "存在壁量       1.0 * 4.000 = 4.000\r\n"
                    "必要壁量       0.18 * 12.000 = 2.160\r\n"))
        << text;
    EXPECT_TRUE(Has(text, "必要壁量       0.34 * 12.000 = 4.080\r\n")) << text;
    EXPECT_TRUE(Has(text, "必要壁量       0.46 * 12.000 = 5.520\r\n")) << text;
    // A strip selector on storey 1 counts the storeys over the position.
    Storeys(2);
    Put(17, 2, {Rec(1, 4, 9, 7, 1)});
    EXPECT_FLOAT_EQ(jiku().ReiJisinUnitLn(1, int16_t{1}, 2.5f), 0.29f);  // t(2, 1)
    EXPECT_FLOAT_EQ(jiku().ReiJisinUnitLn(1, int16_t{2}, 5.5f), 0.15f);  // t(2, 2)
    EXPECT_FLOAT_EQ(jiku().ReiJisinUnitLn(1, int16_t{0}), 0.29f);
    EXPECT_FLOAT_EQ(jiku().ReiJisinUnitLn(1, int16_t{-1}), 0.11f);
    EXPECT_EQ(jiku().ZoneKaisuu(1, 3.9f), 1);
    EXPECT_EQ(jiku().ZoneKaisuu(2, 4), 2);
    EXPECT_EQ(jiku().ColmKaisuu(5, 5), 2);
    EXPECT_EQ(jiku().ColmKaisuu(5, 2), 1);
}

// ---- side-end walls of the input checks ---------------------------------------------

TEST_F(QuaterTest, SideEndWallCheck) {
    Storeys(1);
    Put(17, 1, {Rec(1, 1, 9, 7, 1)});
    // Only a Y wall at x = 5 and an oblique wall at the upper left.
    Put(4, 1, {Rec(5, 1, 5, 7, 1), Rec(1, 6, 2, 7, 1)});
    std::string t = jiku().QuaterEwCheck();
    // Each line with the strip to add walls to.
    EXPECT_EQ(t,
              "1F Y方向：右側端部分に耐力壁がない\r\n"
              "  (1F の右側端部分（外周から 1/4 の範囲）に、耐 ボタンで Y方向の耐力壁を足してください)\r\n"
              "1F X方向：下側端部分に耐力壁がない\r\n"
              "  (1F の下側端部分（外周から 1/4 の範囲）に、耐 ボタンで X方向の耐力壁を足してください)\r\n");
    // Switched off by the user, but not in the simplified mode.
    jiku().QuaterCheck(true);
    EXPECT_EQ(jiku().QuaterEwCheck(), "");
    EasyMode = 1;
    EXPECT_EQ(jiku().QuaterEwCheck(), t);
    EasyMode = 0;
    // The input checks read it through the document.
    jiku().QuaterCheck(false);
    LoadContextsFromDocument(*doc);
    EXPECT_TRUE(Has(EwallQuaterCheck(), "1F X方向：下側端部分に耐力壁がない"))
        << EwallQuaterCheck();
}

// ---- the Article 46 check driver ------------------------------------------------------

class Rei46CheckTest : public QuaterTest {
protected:
    void SetUp() override {
        QuaterTest::SetUp();
        houseSpec = 2;
    }
};

TEST_F(Rei46CheckTest, PartsInOrderAndTheOverMark) {
    House();
    std::string text = Check();
    EXPECT_EQ(status, 0);
    const size_t wind = text.find("風圧力に対する安全率\r\n\r\nX方向\r\n");
    const size_t seismic = text.find("地震力に対する安全率\r\n\r\nX方向\r\n");
    const size_t quater = text.find("2階\r\nX方向\r\n上ゾーン\r\n");
    EXPECT_EQ(wind, 0u) << text;
    EXPECT_LT(wind, seismic);
    EXPECT_LT(seismic, quater);
    EXPECT_LT(quater, text.find("1階\r\nY方向\r\n左ゾーン\r\n"));
    // Required equal to existing: no mark; wind 23.2 against 10 and 20.
    EXPECT_TRUE(Has(text, "1階  23.2 / 23.2 = 1\r\n\r\n")) << text;
    EXPECT_TRUE(Has(text, "2階  23.2 /   5.000 = 4.64\r\n\r\n")) << text;
    EXPECT_TRUE(Has(text, "1階  23.2 /  10.000 = 2.32\r\n\r\n")) << text;
    // 23.176 against 23.2: 0.999, short.
    Walls(1, 1.588f);
    text = Check();
    EXPECT_TRUE(Has(text, "1階  23.176 / 23.2 = 0.999     OVER\r\n\r\n")) << text;
}

TEST_F(Rei46CheckTest, SeismicTextTakesTheRequiredLengthOfTheCheck) {
    House();
    doc->Gene()->EZoneValue(1.5f);
    const std::string text = Check();
    // 0.29 x 1.5 x 80 = 34.8 as on the page.
    EXPECT_EQ(rei().Texts(1).ratioX, "  0.667");
    EXPECT_TRUE(Has(text, "1階  23.2 / 34.8 = 0.667     OVER\r\n\r\n")) << text;
    EXPECT_TRUE(Has(Messages(), "必要L=34.800")) << Messages();
}

TEST_F(Rei46CheckTest, OneTwoAndThreeStoreys) {
    // Two storeys: the column table both ways.
    House();
    Put(1, 1, {Rec(1, 1), Rec(11, 1), Rec(5, 5)});
    Put(1, 2, {Rec(11, 1), Rec(1, 1)});
    Check();
    EXPECT_EQ(jiku().ColmPairNo(1, 1), 2);
    EXPECT_EQ(jiku().ColmPairNo(2, 1), 1);
    EXPECT_EQ(jiku().ColmPairNo(3, 1), 0);  // nothing above
    EXPECT_EQ(jiku().ColmPairNo(1, 2), 2);
    // Another switch leaves it alone.
    Put(1, 2, {Rec(5, 5)});
    std::string text;
    jiku().Rei46Check(text, 1);
    EXPECT_EQ(jiku().ColmPairNo(3, 1), 0);
    EXPECT_EQ(jiku().ColmPairNo(1, 1), 2);
    // One storey: storey 1 only, no column table.
    Storeys(1);
    text = Check();
    EXPECT_FALSE(Has(text, "2階")) << text;
    EXPECT_TRUE(Has(text, "1階\r\nX方向\r\n")) << text;
    EXPECT_EQ(jiku().ColmPairNo(1, 1), 0);
    // Three storeys: no column table, four-division of all three.
    Storeys(3);
    House();
    text = Check();
    for (const char* s : {"3階\r\nX方向\r\n", "2階\r\nY方向\r\n", "1階\r\nY方向\r\n"})
        EXPECT_TRUE(Has(text, s)) << s;
    EXPECT_EQ(jiku().ColmPairNo(1, 1), 0);
}

TEST_F(Rei46CheckTest, MixedStructureAndIrregularPlan) {
    House();
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    std::string text = Check();
    const size_t quater = text.find("2階\r\nX方向\r\n");
    ASSERT_NE(quater, std::string::npos) << text;
    EXPECT_LT(text.find("1階  "), quater);  // wind and seismic list storey 1
    EXPECT_FALSE(Has(text.substr(quater), "1階\r\n")) << text;
    // Zoned as irregular without zone rectangles.
    gModel.ZoningSetting = 1;
    gModel.ZoneRecordCount = 0;
    ErrJobStart();
    EXPECT_EQ(jiku().Rei46Check(text, 0), 1);
    EXPECT_TRUE(Has(Messages(), " Rei46Check : 不整形設定でゾーンデータがない")) << Messages();
}

}  // namespace
}  // namespace zel::test
