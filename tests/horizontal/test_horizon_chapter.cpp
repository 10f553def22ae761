// The diaphragm check chapter (frame, headings, the section table in
// blocks, the legend and joint table) and the simplified check with its
// texts and plan-figure tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "seismic_fixture.h"

namespace zel::test {
namespace {

class HorizonPrintTest : public SeismicTest {
protected:
    void SetUp() override {
        SeismicTest::SetUp();
        // Worked out without the eccentricity: the lines' factors are 1.
        doc->CalcCondition_Hensin(0, 0);
        PrintSetUp();
        // The print area's left edge: a text at x 0.
        prn->OutOneLine(0, 0, "origin");
        for (const PrintTextItem& t : Texts())
            if (t.text == "origin") left = t.x, top = t.y;
    }
    VQHorizon& horizon() { return *doc->VQHorizon(); }
    const PrintTextItem* Item(const std::string& text) {
        static PrintTextItem found;
        for (const PrintTextItem& t : Texts())
            if (t.text == text) return &(found = t);
        return nullptr;
    }
    // The x of the vertical lines of the page, relative to the left edge.
    std::set<int> VerticalXs() {
        std::set<int> xs;
        for (const auto& i : prn->Library().CurrentPage().items)
            if (const auto* l = std::get_if<PrintLineItem>(&i);
                l && std::fabs(l->x1 - l->x2) < 1e-3f)
                xs.insert(static_cast<int>(std::lround(l->x1 - left)));
        return xs;
    }
    float left = 0, top = 0;
};

// A case of n axes 1 m apart, each section carrying 1 000 N over a floor
// of depth 4 m and ⊿Qa 1.0, the walls at both ends.
HorizonCaseCheck Case(int n) {
    HorizonCaseCheck c;
    c.axis.push_back({});
    for (int i = 1; i <= n; ++i) c.axis.push_back({static_cast<float>(i)});
    c.axis.push_back({999});
    c.sec.resize(c.axis.size());
    c.first = 1;
    c.last = static_cast<int16_t>(n);
    c.axis[1].V = c.axis[static_cast<size_t>(n)].V = 500 * (n - 1);
    for (int j = 1; j < n; ++j) {
        HorizonSectionValues& s = c.sec[static_cast<size_t>(j)];
        s.W = 1000;
        s.Lh = 4;
        s.Ha = 1;
        s.Dj = 4;
    }
    VQHorizon::HorizonSectionEval(c);
    return c;
}

TEST_F(HorizonPrintTest, SixAxesPrintInTwoBlocks) {
    HorizonCaseCheck c = Case(6);
    c.axis[2].alpha = WorkedFigure(0.95f);
    prn->SetCurrentY(20);
    const float cr = prn->CRheight();
    VQHorizon::HorizonSectionTable(*prn, 1, c, false);
    // Block 1: axes 1 to 5 and axis 6 as its right boundary; block 2: axis 6.
    std::set<int> xs = VerticalXs();
    EXPECT_EQ(xs, (std::set<int>{15, 45, 75, 105, 135, 165}));
    int meCount = 0;
    for (const PrintTextItem& t : Texts()) meCount += t.text.rfind("Me = ", 0) == 0;
    EXPECT_EQ(meCount, 1);
    EXPECT_TRUE(Item("0.950(1.0)"));
    EXPECT_TRUE(Item("1.000"));
    // Without joints no corrected rows; the column lines are 14 pitches.
    EXPECT_FALSE(Item("Q1'"));
    EXPECT_FALSE(Item("Tn"));
    // The column lines (drawn in dashes) run 14 pitches: those of block 1
    // at x 45.
    float from = 1e9f, to = 0;
    for (const auto& i : prn->Library().CurrentPage().items)
        if (const auto* l = std::get_if<PrintLineItem>(&i);
            l && std::fabs(l->x1 - left - 45) < 1e-3f && std::fabs(l->x2 - l->x1) < 1e-3f) {
            from = std::min({from, l->y1, l->y2});
            to = std::max({to, l->y1, l->y2});
        }
    EXPECT_NEAR(to - from, 14 * cr, 0.1);
    const PrintTextItem* q1 = Item("(-2500)");
    ASSERT_NE(q1, nullptr);
    EXPECT_NEAR(q1->x - left, 17, 0.01);
    EXPECT_GT(cr, 0);
}

// A case whose torsion factors were not worked out: "算定不能" where α and
// the ratio's verdict stand; the shears, worked at the neutral 1, are shown.
TEST_F(HorizonPrintTest, FactorsNotWorkedOutReadSo) {
    HorizonCaseCheck c = Case(3);
    c.factorsUnknown = true;
    for (HorizonAxisValues& a : c.axis) a.alpha = WorkedFigure::NotWorkedOut();
    c.sec[1].Ha = 0.2f;  // 0.25 / 0.2 at the neutral 1, which bounds nothing
    VQHorizon::HorizonSectionEval(c);
    for (HorizonSectionValues& s : c.sec) s.ng = false;
    VQHorizon::HorizonSectionTable(*prn, 1, c, false);
    int unknown = 0;
    for (const PrintTextItem& t : Texts()) {
        unknown += t.text == "算定不能";
        EXPECT_EQ(t.text.find("< 1.0"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("> 1.0"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("(1.0)"), std::string::npos) << t.text;
    }
    // α at the three axes, the verdicts of the two sections.
    EXPECT_EQ(unknown, 5);
    EXPECT_TRUE(Item("(-1000)"));
    EXPECT_TRUE(Item("0.250"));  // Hn
}

TEST_F(HorizonPrintTest, JointRowsAndAnNgSectionInRed) {
    HorizonCaseCheck c = Case(3);
    c.joints = true;
    c.sec[1].Ha = 0.2f;  // Hn 1 000 / 4 / 1000 = 0.25: NG
    VQHorizon::HorizonSectionEval(c);
    ASSERT_TRUE(c.sec[1].ng);
    VQHorizon::HorizonSectionTable(*prn, 1, c, true);
    for (const char* label : {"Q1'", "Q2'", "M'", "Tn"}) EXPECT_TRUE(Item(label)) << label;
    const PrintTextItem* ha = Item("0.200");
    const PrintTextItem* ratio = Item("1.250 > 1.0");
    ASSERT_NE(ha, nullptr);
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ha->color, 255);
    EXPECT_EQ(ratio->color, 255);
    const PrintTextItem* next = Item("0.250 < 1.0");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->color, 0);
}

TEST_F(HorizonPrintTest, LegendAndJointTable) {
    doc->CalcCondition_H(0);
    EXPECT_GE(horizon().KoumenHanrei(), 1);
    EXPECT_TRUE(Item("記号説明"));
    EXPECT_TRUE(Item("(注3) 最終軸の Q2 <> V - P は、小数点計算と表示丸め誤差"));
    EXPECT_FALSE(Item("水平構面外周部横架材接合部の引張引抜力"));
    EXPECT_TRUE(Item("     Ta     α     接合部仕様"));
    bool row1 = false, row2 = false, continued = false;
    for (const PrintTextItem& t : Texts()) {
        row1 |= t.text.rfind("(1)  10.1   5.15   腰掛け蟻(鎌)継ぎ", 0) == 0;
        row2 |= t.text.rfind("(2)  15.9   8.11   ", 0) == 0;
        continued |=
            t.text.size() > 19 && t.text.rfind(std::string(19, ' '), 0) == 0 && t.text[19] != ' ';
    }
    EXPECT_TRUE(row1);
    EXPECT_TRUE(row2);
    EXPECT_TRUE(continued);
    // With joints the corrected rows are explained.
    doc->CalcCondition_H(1);
    horizon().KoumenHanrei();
    EXPECT_TRUE(Item("水平構面外周部横架材接合部の引張引抜力"));
}

TEST_F(HorizonPrintTest, SimplifiedLegendHasNoJointTable) {
    doc->CalcCondition_Horizon(1);
    horizon().KoumenHanrei();
    EXPECT_TRUE(Item("有効耐力壁線間で奥行きHの異なる部分がある場合、最小奥行き寸法で検討する"));
    EXPECT_TRUE(Item("耐力壁長は加力方向別の最小壁長による"));
    EXPECT_FALSE(Item("記号説明"));
    EXPECT_FALSE(Item("     Ta     α     接合部仕様"));
}

TEST_F(HorizonPrintTest, ChapterFrameOfBothForces) {
    Storeys(1);
    Heights({0.5f, 2.75f, 0, 0});
    Weights({100000});
    BraceSpecs({"面材2,2,0,0,1,"});
    gModel.AxisOrigin = {0.91f, 0.91f};
    Put(17, 1, {Rec(0.91f, 0.91f, 8.91f, 6.91f)});
    Put(4, 1,
        {Rec(0.91f, 1.0f, 0.91f, 3.0f, 1), Rec(8.91f, 1.0f, 8.91f, 3.0f, 1),
         Rec(1.0f, 0.91f, 3.0f, 0.91f, 1), Rec(1.0f, 6.91f, 3.0f, 6.91f, 1)});
    Put(25, 2, {Rec(0.91f, 0.91f, 8.91f, 6.91f, 1.96f, 1, 0)});
    ASSERT_EQ(jiku().Calc(4, 0, 1), 0);
    jiku().SetToHorizon(2);
    ASSERT_EQ(earth().Calc(4, 1), 0);
    VQHorizon& h = horizon();
    h.SetZoneWeight(0, 1, 1, {});
    h.SetZoneWeight(1, 1, 1, {0.91f, 8.91f, 100000, ""});
    h.SetZoneWeight(1, 2, 1, {0.91f, 6.91f, 100000, ""});
    EXPECT_GE(h.PrintOut(0, 0, 1, "", ""), 1);
    EXPECT_TRUE(Item(" 地震力に対する水平構面と横架材端部接合部の引張耐力の検討"));
    EXPECT_TRUE(Item("1階"));
    EXPECT_TRUE(Item("X方向"));
    EXPECT_TRUE(Item("Y方向"));
    EXPECT_TRUE(Item(" F = 20 / 100 = 0.200"));
    EXPECT_FALSE(Item("CASE 1"));
    const float seismicY = h.StressYValue(1, 1, 1).Value();
    EXPECT_GT(seismicY, 0);
    // Wind after it: the larger ratio stays.
    VQWind& w = *doc->Wind();
    w.XWindP(1, 1000);
    w.XKaiWindP(1, 1000);
    w.YWindP(1, 1000);
    w.YKaiWindP(1, 1000);
    h.SetWindZone(0, 1, 1, {});
    h.SetWindZone(1, 2, 0, {0.91f, 6.91f, 1000, 0, ""});
    h.SetWindZone(1, 1, 0, {0.91f, 8.91f, 1000, 0, ""});
    EXPECT_GE(h.PrintOut(0, 0, 2, "(2) 風圧力に対する検討", ""), 1);
    EXPECT_TRUE(Item("(2) 風圧力に対する検討"));
    EXPECT_FLOAT_EQ(h.StressYValue(1, 1, 1).Value(), seismicY);
    // A wind chapter printed alone does not keep an earlier seismic ratio.
    h.PrintOut(0, 0, 2, "", "");
    EXPECT_LT(h.StressYValue(1, 1, 1).Value(), seismicY);
    EXPECT_GT(h.StressYValue(1, 1, 1).Value(), 0);
    const float windY = h.StressYValue(1, 1, 1).Value();
    // Nor does a wind print of its own after a seismic print of its own.
    EXPECT_GE(h.PrintOut(-1, 0, 1, "", ""), 1);
    EXPECT_FLOAT_EQ(h.StressYValue(1, 1, 1).Value(), seismicY);
    EXPECT_GE(h.PrintOut(-1, 0, 2, "", ""), 1);
    EXPECT_FLOAT_EQ(h.StressYValue(1, 1, 1).Value(), windY);
    // A job that cannot be opened prints nothing.
    openResult = 11;
    EXPECT_EQ(h.PrintOut(-1, 0, 1, "", ""), 0);
}

// ---- the simplified check ----

class InformalTest : public SeismicTest {
protected:
    void SetUp() override {
        SeismicTest::SetUp();
        Storeys(1);
        ModelInit(-1);
    }
    VQHorizon& horizon() { return *doc->VQHorizon(); }
    // Y lines (direction 1) of a storey at x positions with their Ld, every case.
    void Lines(int16_t storey, const std::vector<std::pair<float, float>>& lines) {
        int16_t n = 0;
        for (auto [pos, ld] : lines) {
            ++n;
            for (int16_t c = 1; c <= 4; ++c) {
                HorizonLineRec r;
                r.pos = pos;
                r.ld = ld;
                horizon().SetHorizonLine(c, storey, 1, n, r);
            }
        }
    }
    // A floor of level 2 over x 1..x2, depth 4 m, of the given ⊿Qa.
    void Floor(float x2, float qa) { Put(25, 2, {Rec(1, 1, x2, 5, qa, 1, 0)}); }
    std::string Run() {
        std::vector<std::string> texts;
        horizon().InformalAns(texts);
        return texts.size() > 1 ? texts[1] : "";
    }
};

TEST(HorizonLineMark, DoubleCircleNeedsBothMargins) {
    struct Case {
        float D, Ld;
        int16_t mark;
    };
    for (const Case& c : {Case{0, 3.5715f, 1},   // 1.96 Ld - 7 = 0.0001 rounds to 0.00
                          Case{5.0f, 3.6f, 2},   // 7.056 > 7 and 3.6 > 3.0
                          Case{6.0f, 3.6f, 1},   // 3.6 = 0.6 · 6
                          Case{0, 3.58f, 2}}) {  // 0.0168 -> 0.02
        SCOPED_TRACE(c.Ld);
        EXPECT_EQ(VQHorizon::HorizonLineMark(c.D, c.Ld), c.mark);
    }
}

TEST_F(InformalTest, SpanLimitsByHand) {
    struct Case {
        float end;  // second line; the first stands at 1.0
        const char* crit2;
        const char* crit3;
    };
    const Case cases[] = {
        {9.2f, "L = 8.200 = 4.1 * 2.00 / 1.0 = 8.200 OK", nullptr},
        {9.201f, "L = 8.201 > 4.1 * 2.00 / 1.0 = 8.200 NG", nullptr},
        // 1.7 · 4.0 · 1.0 / 2.0 = 3.4 against a depth of 4 m.
        {5.0f, "L = 4.000 < 4.1 * 2.00 / 1.0 = 8.200 OK",
         "H = 4.000 > 1.7 * 4.000 * 1.0 / 2.00 = 3.400 OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        ErrJobStart();
        Floor(c.end, 2.0f);
        Lines(1, {{1.0f, 4.0f}, {c.end, 4.0f}});
        const std::string t = Run();
        EXPECT_TRUE(Has(t, c.crit2)) << t;
        if (c.crit3) {
            EXPECT_TRUE(Has(t, c.crit3)) << t;
        }
        EXPECT_EQ(Has(Messages(), "水平構面省略検討 ② でNG"), Has(c.crit2, "NG"));
    }
}

TEST_F(InformalTest, PassedOverLineAndThePlanTables) {
    // ◎ at 1, ○ at 5 (Ld 1), ◎ at 9: one span of 8 m; its depth 4 m is
    // short of 1.7 · 8 / 2 = 6.8.
    Floor(9, 2.0f);
    Lines(1, {{1, 4}, {5, 1}, {9, 4}});
    const std::string t = Run();
    EXPECT_TRUE(Has(t, "Y方向\r\n\r\n")) << t;
    EXPECT_TRUE(Has(t, " :  4.000 >= 0.6 *  4.000 --> ◎\r\n")) << t;
    EXPECT_TRUE(Has(t, " :  1.000 <  0.6 *  4.000 --> ○\r\n")) << t;
    EXPECT_TRUE(Has(t, "  ｽﾊﾟﾝ L(m) = 8.000  α = 1.0\r\n")) << t;
    EXPECT_TRUE(Has(t, "H = 4.000 < 1.7 * 8.000 * 1.0 / 2.00 = 6.800 NG")) << t;
    EXPECT_TRUE(Has(Messages(), "水平構面省略検討 ③ でNG   詳細検討要"));
    VQHorizon& h = horizon();
    EXPECT_FLOAT_EQ(h.InfoPosY(1, 1), 1);
    EXPECT_FLOAT_EQ(h.InfoPosY(1, 3), 9);
    EXPECT_EQ(h.InfoABY(1, 1), 2);
    EXPECT_EQ(h.InfoABY(1, 2), -1);
    EXPECT_EQ(h.InfoABY(1, 3), 2);
    EXPECT_FLOAT_EQ(h.InfoSpanY(1, 2), 8);
    // Outside the tables: 0, never a crash.
    EXPECT_FLOAT_EQ(h.InfoSpanY(1, static_cast<int16_t>(h.InfoSpanYCount() + 1)), 0);
    EXPECT_FLOAT_EQ(h.InfoSpanX(0, 1), 0);
    EXPECT_EQ(h.InfoABX(4, 1), 0);
    EXPECT_FLOAT_EQ(h.InfoPosX(1, -1), 0);
}

TEST_F(InformalTest, UpperLinesInsideASpanRaiseAlpha) {
    Storeys(2);
    Floor(9, 2.0f);
    Lines(1, {{1, 4}, {9, 4}});
    for (const auto& [upper, alpha] : {std::pair{5.0f, "α = 1.6"}, std::pair{9.0f, "α = 1.0"}}) {
        SCOPED_TRACE(upper);
        HorizonLineRec r;
        r.pos = upper;
        r.ld = 2;
        horizon().SetHorizonLine(1, 2, 1, 1, r);
        EXPECT_TRUE(Has(Run(), alpha));
    }
}

TEST_F(InformalTest, CantileverIsTakenTwice) {
    Put(25, 2, {Rec(0.5f, 1, 9, 5, 2.0f, 1, 0)});  // the floor reaches over the cantilever
    Lines(1, {{1, 4}, {9, 4}});
    jiku().StateForTest().outSide[1][1][1] = 0.5f;
    const std::string t = Run();
    EXPECT_TRUE(Has(t, " : 片持\r\n")) << t;
    EXPECT_TRUE(Has(t, "  ｽﾊﾟﾝ L(m) = 0.500 * 2 = 1.000\r\n")) << t;
    EXPECT_TRUE(Has(t, "L = 1.000 < 4.1 * 2.00 / 1.0 = 8.200 OK")) << t;
}

TEST_F(InformalTest, NoLinesAndAFloorWithoutValue) {
    std::vector<std::string> texts;
    EXPECT_EQ(horizon().InformalAns(texts), 0);
    EXPECT_TRUE(Has(Messages(), "耐力壁線がない階がある。"));
    // A span end whose floor has no ⊿Qa: the line is still printed.
    Floor(9, 0);
    Lines(1, {{1, 4}, {9, 4}});
    const std::string t = Run();
    EXPECT_TRUE(Has(Messages(), "階 ")) << Messages();
    EXPECT_TRUE(Has(Messages(), "で床倍率が０")) << Messages();
    EXPECT_TRUE(Has(t, " :  4.000 >= 0.6 *  0.000 --> ◎")) << t;
}

}  // namespace
}  // namespace zel::test
