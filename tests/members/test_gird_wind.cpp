// Wind-resisting beams of the beam dialog without its window: the refusals
// of a typed beam, the pressure-receiving height, width and depth swapped,
// adding, replacing and removing lines, and the axis coordinates.
#include "wind_fixture.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "common/vqerror.h"
#include "horizontal/wind_force.h"
#include "members/gird_wind.h"

namespace zel::test {
namespace {

class GirdWindTest : public WindFrameTest {
protected:
    static WindBeamInput In(const char* level, const char* number,
                            std::array<std::string, 4> xy = {}) {
        WindBeamInput in;
        in.level = level;
        in.number = number;
        in.xy = xy;
        return in;
    }
};

// Every refusal with its own text; nothing is stored by any of them.
TEST_F(GirdWindTest, Refusals) {
    GirdDesign& g = Open();
    WindBeamInput list = In("2", "1");
    list.source = 2;
    list.listSpecies = 1;
    list.listB = 120;  // no depth chosen
    WindBeamInput minimum = In("2", "1");
    minimum.source = 1;  // no batch has run
    const struct {
        WindBeamInput in;
        const char* text;
    } cases[] = {
        {In("1", "1"), "階の指定が不正"},
        {In("4", "1"), "階の指定が不正"},
        {In("", "1"), "階の指定が不正"},
        {In("2", "0"), "梁番号が不正"},
        {In("2", ""), "梁番号が不正"},
        {In("2", "9"), "指定の梁がありません"},
        {In("2", "-2"), "指定の梁がありません"},
        {In("2", "1", {"1.82", "1.82", "1.82", "5.46"}), "指定区間は 1 ではありません"},
        {In("2", "1", {"2.73", "1.82", "5.46", "1.82"}), "始点に直交梁がありません"},
        {In("2", "1", {"1.82", "1.82", "2.73", "1.82"}), "終点に直交梁がありません"},
        {In("2", "5"), "外壁面の梁でしょうか？　受圧高がゼロ"},
        {list, "樹種・巾・背のﾘｽﾄを選択ください"},
        {minimum, "最小断面検索失敗"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindBeamCheck(g, c.in).refusal, c.text) << c.in.level << " " << c.in.number;
    EXPECT_EQ(B().WindBeamCount(), 0);
    EXPECT_TRUE(g.WindLines.empty());
}

// No check works on a wind-resisting beam of width, depth or pressure
// height 0: the check tells it by name and gives no ratio.
TEST_F(GirdWindTest, ZeroSectionOrHeightIsToldWithoutARatio) {
    Open();
    ErrJobStart();
    struct Case {
        int16_t b, d;
        float h;
    };
    for (const Case& c : {Case{0, 105, 2.5f}, Case{240, 0, 2.5f}, Case{240, 105, 0.0f}}) {
        std::string text, name;
        float span = 3.64f;
        EXPECT_EQ(B().WindBeamCalc(2, 1, 1, c.b, c.d, c.h, 0, 1.82f, 1.82f, 5.46f, 1.82f, 0, text,
                                   span, name),
                  -1.0f);
        EXPECT_EQ(text, "");
    }
    EXPECT_NE(ErrCollector()->VQ_FatalError().find(
                  "耐風梁 2 F No. 1  断面または受圧高が設定されていないかゼロです。"),
              std::string::npos)
        << ErrCollector()->VQ_FatalError();
    ErrJobEnd();
}

// Empty boxes take the whole front beam: 2.5 m pressure height (a quarter
// of 2.5 + 2.5 below and of 2.4 + 2.6 on its own storey), the brace span
// its 3.64 m, and the 105 x 240 beam as a wind beam 240 wide, 105 deep.
// Stored twice it is replaced; a stretch of it is a line of its own.
TEST_F(GirdWindTest, AddReplaceAndRemove) {
    GirdDesign& g = Open();
    WindBeamCalcResult w = WindBeamCheck(g, In("2", "1"));
    ASSERT_EQ(w.refusal, "");
    EXPECT_FLOAT_EQ(w.H, 2.5f);
    EXPECT_FLOAT_EQ(w.brace, 3.64f);
    EXPECT_EQ(w.B, 240);
    EXPECT_EQ(w.D, 105);
    EXPECT_EQ(w.canti, 0);
    {
        // The ratio by hand: w = q (0.8 kz + 0.2) H over L = (3.64 + 3.64) /
        // 2, as a 240 x 105 section of すぎ (Z 441, A 252, I 2315; short-term
        // fb 1480, fs 120, E 700000): bending M = w L^2 / 8, shear 1.5 Q / A
        // fs with Q = w L / 2 over the shear-area factor, deflection 5 w L^4
        // / 384 E I against the short-term limit; the largest governs.
        const std::vector<float>& t = SharedWindTables().kz;
        const double q = t.at(2 * static_cast<size_t>(gModel.StoreyCount)), kz = t.at(3);
        const double wl = RoundHalfEven(q * (0.8 * kz + 0.2) * 2.5);
        const double L = 3.64;
        const double M = RoundHalfEven(wl * L * L / 8, 2), Q = RoundHalfEven(wl * L / 2);
        const double sigma = RoundHalfEven(M * 100 / (1480 * 441.0), 2);
        const double sEff = doc->CalcCondition_Shear();
        const double tau = RoundHalfEven(1.5 * Q / (252 * 120.0) / sEff, 2);
        const double delta = wl / 100 * 5 * std::pow(364.0, 4) / (384 * 2315 * 700000.0);
        const double dRatio = RoundHalfEven(B().Delta(2) / (364 / delta), 2);
        ASSERT_LE(sEff, 1.0);
        EXPECT_GT(sigma, 0.0);
        EXPECT_NEAR(w.ratio, std::max({sigma, tau, dRatio}), 1e-6)
            << sigma << " " << tau << " " << dRatio;
    }
    EXPECT_EQ(WindBeamStore(g, w), 0u);
    const std::string ratio = FormatNumber(w.ratio, "0.00");
    ASSERT_EQ(g.WindLines.size(), 1u);
    EXPECT_EQ(g.WindLines[0],
              (std::vector<std::string>{"1", "2", "1", "2.500", "1", "240", "105", "3.640", ratio,
                                        "1.820", "1.820", "5.460", "1.820", "0"}));
    EXPECT_EQ(WindBeamStore(g, w), 0u);
    EXPECT_EQ(g.WindLines.size(), 1u);
    EXPECT_EQ(B().WindBeamCount(), 1);

    // From axis 3 to axis 5 with a brace span typed: only the storey-1
    // wall is along it at full height, and the storey-2 wall ends at its
    // start, but overlaps nothing: 1.25 + 0.
    WindBeamInput part = In("2", "1", {"3.64", "1.82", "5.46", "1.82"});
    part.brace = "1";
    WindBeamCalcResult p = WindBeamCheck(g, part);
    ASSERT_EQ(p.refusal, "");
    EXPECT_FLOAT_EQ(p.H, 1.25f);
    EXPECT_FLOAT_EQ(p.brace, 1.0f);
    EXPECT_EQ(WindBeamStore(g, p), 1u);
    ASSERT_EQ(g.WindLines.size(), 2u);
    EXPECT_EQ(g.WindLines[1][0], "2");
    EXPECT_EQ(g.WindLines[1][7], "1.000");

    // Removing the second line removes the second record, although both
    // are beam 1 of level 2.
    WindBeamRemoveLine(g, 1);
    ASSERT_EQ(B().WindBeamCount(), 1);
    EXPECT_NE(B().WindBeamData(1).find("1.820,1.820,5.460,1.820"), std::string::npos);
    ASSERT_EQ(g.WindLines.size(), 1u);
    EXPECT_EQ(g.WindLines[0][9], "1.820");
}

// The cantilever: the flag goes on, the cross-beam checks are skipped, and
// only the storey-1 wall carries wind to it. The lists give the section.
TEST_F(GirdWindTest, CantileverAndListSection) {
    GirdDesign& g = Open();
    WindBeamInput c = In("2", "-1");
    c.source = 2;
    c.listSpecies = 1;
    c.listB = 120;
    c.listD = 270;
    const WindBeamCalcResult w = WindBeamCheck(g, c);
    ASSERT_EQ(w.refusal, "");
    EXPECT_EQ(w.canti, 1);
    EXPECT_EQ(w.number, -1);
    EXPECT_FLOAT_EQ(w.H, 1.25f);
    EXPECT_NEAR(w.brace, 0.91f, 1e-5);
    EXPECT_EQ(w.B, 270);
    EXPECT_EQ(w.D, 120);
    WindBeamStore(g, w);
    EXPECT_EQ(g.WindLines[0][13], "1");
}

// Boxes in axis numbers while the switch is on: axes 3 to 5 of the front
// are 3.64 to 5.46 m; the conversion both ways keeps an empty box empty.
TEST_F(GirdWindTest, AxisCoordinates) {
    GirdDesign& g = Open();
    WindBeamInput in = In("2", "1", {"3", "1", "5", "1"});
    in.axis = true;
    const WindBeamCalcResult w = WindBeamCheck(g, in);
    ASSERT_EQ(w.refusal, "");
    EXPECT_FLOAT_EQ(w.x1, 3.64f);
    EXPECT_FLOAT_EQ(w.y1, 1.82f);
    EXPECT_FLOAT_EQ(w.x2, 5.46f);
    EXPECT_FLOAT_EQ(w.brace, 1.82f);
    // Numbered from 0, the first axis is axis 0: a box reading 0 is that
    // axis, not an empty box.
    gModel.XYBase = 0;
    in.xy = {"2", "0", "4", "0"};
    const WindBeamCalcResult z = WindBeamCheck(g, in);
    ASSERT_EQ(z.refusal, "");
    EXPECT_FLOAT_EQ(z.x1, 3.64f);
    EXPECT_FLOAT_EQ(z.y1, 1.82f);
    EXPECT_FLOAT_EQ(z.x2, 5.46f);
    gModel.XYBase = 1;
    EXPECT_EQ(WindXYConvert({"3", "1", "5", ""}, true),
              (std::array<std::string, 4>{"3.64", "1.82", "5.46", ""}));
    EXPECT_EQ(WindXYConvert({"3.64", "1.82", "5.46", "2.275"}, false),
              (std::array<std::string, 4>{"3", "1", "5", "1.5"}));
}

}  // namespace
}  // namespace zel::test
