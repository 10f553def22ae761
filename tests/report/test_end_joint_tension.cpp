// The end-joint tension of horizontal members under the diaphragm layout:
// the texts of the house of the calculation-chain tests with a second wall
// line in each direction, the failures and the line breaks of long sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../document/chain_fixture.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "report/end_joint_tension.h"

namespace zel::test {
namespace {

const std::string kCrLf = "\r\n";

class EndJointTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        CheckedHouse();
        // A second wall line in each direction: y = 5 (X) and x = 5 (Y).
        for (int16_t s : {1, 2}) {
            MemberSet(kind::kEwall, s, 3, Rec(3, 5, 5, 5, 1));
            MemberSet(kind::kEwall, s, 4, Rec(5, 3, 5, 5, 1));
            MemberSet(kind::kColm, s, 7, Rec(3, 5));
            MemberSet(kind::kColm, s, 8, Rec(5, 3));
        }
        DocumentSet(std::move(doc));
        Document()->CalcCondition_H(0);
        // Axes every metre from x = y = 1: the lines stand on X1, X5, Y1, Y5.
        gModel.ModuleLength = 1;
        gModel.AxisOrigin = {1, 1};
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
        ASSERT_EQ(JikuName(1, 5), "Y5");
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ChainTest::TearDown();
    }
    std::string Messages() {
        VQError* c = ErrCollector();
        return c ? c->WarningError() : "";
    }
    // The lines of one span of the house: side A and B over the 4 m cut of
    // capacity w, the minimum and (standard method) Tn = Q / e * L / 2.
    static std::string Span(const std::string& from, double w, bool tn) {
        const std::string a = w == 1 ? "1.00 * 4.000 = 4.000" : "5.00 * 4.000 = 20.000";
        std::string t = from + kCrLf + "     A：" + a + kCrLf + "     B：" + a + kCrLf +
                        "     区間最小許容耐力 " + (w == 1 ? "4.000" : "20.000") + kCrLf;
        if (tn)
            t += w == 1 ? "     横架材継手・仕口の必要引張耐力 Tn = 4.000 / 4.000 * 4.000 / 2 = 2.00" + kCrLf
                        : "     横架材継手・仕口の必要引張耐力 Tn = 20.000 / 4.000 * 4.000 / 2 = 10.00" + kCrLf;
        return t;
    }
    static std::string StoreyText(double w, bool tn) {
        const std::string y1 = JikuName(1, 1), y5 = JikuName(1, 5);
        const std::string x1 = JikuName(0, 1), x5 = JikuName(0, 5);
        return "X方向" + kCrLf + kCrLf + Span(y1, w, tn) + y5 + kCrLf + kCrLf + "Y方向" + kCrLf +
               kCrLf + Span(x1, w, tn) + x5 + kCrLf + kCrLf;
    }
};

TEST_F(EndJointTest, TextsOfEachStoreyByHand) {
    // Both storeys: a 4 m span between the lines, a 4 m diaphragm of 1 kN/m
    // on both sides of the cut: Q = 4 kN, e = 4 m, Tn = 4 / 4 x 4 / 2 = 2.
    std::vector<std::string> texts;
    ASSERT_EQ(EndJointTension(texts), 1) << Messages();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], StoreyText(1, true));
    EXPECT_EQ(texts[2], StoreyText(1, true));
    EXPECT_EQ(Messages(), "");
    // The detailed joint method stops at the minimum.
    Document()->CalcCondition_H(1);
    ASSERT_EQ(EndJointTension(texts), 1);
    EXPECT_EQ(texts[1], StoreyText(1, false));
}

TEST_F(EndJointTest, TensionOverTheLimitIsFiledAndStillShown) {
    for (int lv : {2, 3}) MemberSet(kind::kYukaGousei, lv, 1, Rec(1, 1, 5, 5, 5, 1));
    std::vector<std::string> texts;
    ASSERT_EQ(EndJointTension(texts), 1);
    EXPECT_EQ(texts[1], StoreyText(5, true));
    EXPECT_NE(Messages().find("横架材端部接合部の引張が7500Nを超えています(標準計算法)"),
              std::string::npos);
}

TEST_F(EndJointTest, SpanWithoutDiaphragmIsFiledAndLeftOut) {
    // No diaphragm on level 3: storey 2's spans have no capacity.
    gMembers.plain[kind::kYukaGousei].At(3, 1).x1 = 999;
    std::vector<std::string> texts;
    ASSERT_EQ(EndJointTension(texts), 1);
    EXPECT_EQ(texts[1], StoreyText(1, true));
    const std::string y5 = JikuName(1, 5), x5 = JikuName(0, 5);
    EXPECT_EQ(texts[2], "X方向" + kCrLf + kCrLf + y5 + kCrLf + kCrLf + "Y方向" + kCrLf + kCrLf + x5 +
                            kCrLf + kCrLf);
    EXPECT_NE(Messages().find("X方向 3F に床剛性が０の区間がある"), std::string::npos) << Messages();
    EXPECT_NE(Messages().find("Y方向 3F に床剛性が０の区間がある"), std::string::npos);
}

TEST_F(EndJointTest, OpeningsOverTheWholeCutGiveNoTension) {
    // Two diaphragms over each other and a stairwell over half of line y = 1:
    // each loses 2 m there, so the openings (4 m) take the cut's whole
    // extent while the covered length (4 m) still carries Q.
    MemberSet(kind::kYukaGousei, 2, 2, Rec(1, 1, 5, 5, 1, 1));
    MemberSet(kind::kKaidan, 2, 1, Rec(1, 0.5f, 3, 1.5f));
    std::vector<std::string> texts;
    ASSERT_EQ(EndJointTension(texts), 1);
    const std::string x = texts[1].substr(0, texts[1].find("Y方向"));
    EXPECT_NE(x.find("区間最小許容耐力"), std::string::npos) << x;
    EXPECT_EQ(x.find("Tn ="), std::string::npos) << x;
    EXPECT_NE(Messages().find("X方向 2F の " + JikuName(1, 1) + "-" + JikuName(1, 5) +
                              " 間は床の有効長さが０のため Tn を算定できない"),
              std::string::npos)
        << Messages();
}

TEST_F(EndJointTest, FewerThanTwoLinesStopTheTexts) {
    // Storey 2 keeps one X line.
    gMembers.plain[kind::kEwall].At(2, 3).x1 = 999;
    std::vector<std::string> texts;
    EXPECT_EQ(EndJointTension(texts), 0);
    EXPECT_EQ(texts[1], StoreyText(1, true));
    EXPECT_EQ(texts[2], "");
    EXPECT_NE(Messages().find("2 階に有効な耐力壁線がない、または１つしかない。"), std::string::npos)
        << Messages();
    // Zone-wise, the zone is counted from 1 (no wall of this house is in
    // the second zone).
    ErrJobStart();
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    EXPECT_EQ(EndJointTension(texts), 0);
    gModel.ZoneCalcOn = 0;
    gModel.CurrentZone = 0;
    EXPECT_NE(Messages().find("ゾーンNo.2の1 階に有効な耐力壁線がない、または１つしかない。。"),
              std::string::npos)
        << Messages();
}

TEST(EndJointSideLine, TermsBreakEverySeventhAndAfterSix) {
    double sum = 0;
    struct Case {
        size_t terms;
        std::string tail;  // what follows the last term
    } cases[] = {{1, " = 1.000"}, {6, " = 6.000\r\n    "}, {7, " = 7.000"}};
    for (const Case& c : cases) {
        const std::vector<float> v(c.terms, 1.0f), l(c.terms, 1.0f);
        const std::string line = EndJointSideLine("A", v, l, sum);
        EXPECT_DOUBLE_EQ(sum, static_cast<double>(c.terms));
        EXPECT_EQ(line.rfind("     A：1.00 * 1.000", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - c.tail.size()), c.tail) << c.terms;
        // The seventh term starts a new line of four blanks.
        EXPECT_EQ(line.find("\r\n     + 1.00"), c.terms >= 7 ? line.find("\r\n") : std::string::npos)
            << line;
    }
    // A side whose lengths add up to nothing has no line.
    EXPECT_EQ(EndJointSideLine("B", {1.0f}, {0.0f}, sum), "");
}

}  // namespace
}  // namespace zel::test
