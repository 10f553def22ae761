// Column-end tension by the detailed method on small beam sections whose
// forces are worked out by hand.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "../walls/wall_fixture.h"
#include "document/vqdezedado.h"
#include "horizontal/vqhorizon.h"
#include "project/vqgene.h"
#include "specs/hardware_links.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;

// Column loads G + P2 by storey and column; no seismic shear.
class FakeLinks : public HardwareLinks {
public:
    explicit FakeLinks(VQEJiku* jiku) : jiku_(jiku) {}
    int32_t ColmLN(int16_t code, int16_t storey, int32_t column) override {
        if (code != 13) return 0;
        auto it = load.find({storey, column});
        return it == load.end() ? 0 : it->second;
    }
    int32_t ColmVN(int16_t, int16_t, int16_t, int32_t) override { return 0; }
    int32_t EQ(int16_t storey) override { return eq[storey]; }
    VQEJiku* Jiku() override { return jiku_; }
    int16_t CalcZaiEwv() override { return 0; }
    int16_t DetailedCalc(int16_t, intptr_t, const std::string&) override { return 0; }
    int32_t ColmTDU(int16_t, int16_t, int16_t, int32_t, int16_t) override { return 0; }
    float CV(int16_t, int16_t, int32_t) override { return 0; }
    void HardwareSettings() override {}
    int16_t HardwareTable(int16_t, intptr_t) override { return 0; }

    std::map<std::pair<int16_t, int32_t>, int32_t> load;
    std::map<int16_t, int32_t> eq;

private:
    VQEJiku* jiku_;
};

class ShdDetailTest : public test::WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        Storeys(1);
        doc->Gene()->FLHeight(1, 2.8f);
        BraceSpecs({"A,2.5,0,0,0,S"});
        links = std::make_unique<FakeLinks>(&jiku());
        h().Links(links.get());
    }
    VQHorizon& h() { return *doc->VQHorizon(); }
    // X-direction wall lines (both senses) at the positions, Ld 1 each.
    void Lines(std::initializer_list<float> positions) {
        h().SetHorizonLine(-1, 0, 0, 0, HorizonLineRec{});
        int16_t n = 0;
        for (float p : positions) {
            HorizonLineRec r;
            r.pos = p;
            r.ld = 1;
            ++n;
            for (int16_t slot : {2, 4}) h().SetHorizonLine(slot, 1, 2, n, r);
        }
    }
    int32_t TD(int32_t c, int16_t sense = 1) {
        int16_t brace = 0;
        return h().ColmTDU(1, 2, sense, c, 1, brace);
    }
    int32_t TU(int32_t c, int16_t sense = 1) {
        int16_t brace = 0;
        return h().ColmTDU(1, 2, sense, c, 2, brace);
    }
    std::unique_ptr<FakeLinks> links;
};

// Two columns 3.64 m apart with 5000 N each, a wall of 2.5 between them,
// storey height 2.8 m: Q = 2.5 x 1960 x 3.64 = 17836 N, A = 1.4 m,
// D = 3.64², k1 = Q x 2 x 1.4 / D, k0 = -(V x 1.82 x 3.64 + Q x 1.4 x 3.64) / D;
// Qa = 2.5 x 1960 x 1.4 = 6860 N beside each column.
TEST_F(ShdDetailTest, OneSectionByHand) {
    Put(1, 1, {Rec(1, 1), Rec(4.64f, 1)});
    Put(2, 2, {Rec(1, 1, 4.64f, 1)});
    Put(4, 1, {Rec(1, 1, 4.64f, 1, 1)});
    links->load = {{{1, 1}, 5000}, {{1, 2}, 5000}};
    Lines({1});
    EXPECT_EQ(TD(1), 0);  // before the first run
    h().SHDCalc(0, -1, "");
    float lwL = 0, lwR = 0, a = 0, b = 0, g = 0;
    EXPECT_FLOAT_EQ(h().CounterWeight(2, 1, 1, 2, {1, 2}, lwL, lwR, a, b, g, 0, 1, 0), 10000);
    EXPECT_FLOAT_EQ(lwL, 1.82f);
    EXPECT_FLOAT_EQ(lwR, 1.82f);
    EXPECT_FLOAT_EQ(a, 3.64f);
    EXPECT_FLOAT_EQ(b, 3.64f);
    EXPECT_FLOAT_EQ(g, 0);
    EXPECT_FLOAT_EQ(h().EwallQa(1, 1, 1), 17836);
    EXPECT_EQ(TD(1), 8720);
    EXPECT_EQ(TU(1), -5000);
    EXPECT_EQ(TD(2), -18720);
    EXPECT_EQ(TU(2), -5000);
    // The other sense mirrors it.
    EXPECT_EQ(TD(1, 2), -18720);
    EXPECT_EQ(TD(2, 2), 8720);
    EXPECT_EQ(h().MaxColmV(1, 1), 8720);
    int16_t brace = 9;
    EXPECT_EQ(h().ColmTDU(1, 3, 1, 1, 1, brace), 0);  // no direction 3
    EXPECT_EQ(h().ColmTDU(1, 1, 1, 1, 1, brace), 0);  // nothing along Y
}

// With V' = 7500 on each of two sections (the joint column halved between
// them) the ends of a section get 13720 - V'/2 and -13720 - V'/2; the joint
// column the sum of both.
TEST_F(ShdDetailTest, JointColumnCollectsBothSections) {
    Put(1, 1, {Rec(1, 1), Rec(4.64f, 1), Rec(8.28f, 1)});
    Put(2, 2, {Rec(1, 1, 4.64f, 1), Rec(4.64f, 1, 8.28f, 1)});
    Put(4, 1, {Rec(1, 1, 4.64f, 1, 1), Rec(4.64f, 1, 8.28f, 1, 1)});
    links->load = {{{1, 1}, 5000}, {{1, 2}, 5000}, {{1, 3}, 5000}};
    Lines({1});
    h().SHDCalc(0, -1, "");
    EXPECT_EQ(TD(1), 9970);
    EXPECT_EQ(TD(2), -17470 + 9970);
    EXPECT_EQ(TU(2), -3750 - 3750);
    EXPECT_EQ(TD(3), -17470);
}

TEST_F(ShdDetailTest, BraceTopFlags) {
    Put(1, 1, {Rec(1, 1), Rec(4.64f, 1)});
    Put(2, 2, {Rec(1, 1, 4.64f, 1)});
    links->load = {{{1, 1}, 5000}, {{1, 2}, 5000}};
    Lines({1});
    struct Case {
        float code;
        float first, last;
    } const cases[] = {{3, 3, 3}, {1, 0, 3}, {2, 3, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        Put(4, 1, {Rec(1, 1, 4.64f, 1, 1, c.code)});
        h().SHDCalc(0, -1, "");
        EXPECT_EQ(h().CV(1, 2, 1), c.first) << c.code;
        EXPECT_EQ(h().CV(1, 2, 2), c.last) << c.code;
        EXPECT_EQ(h().CV(1, 1, 1), 0) << c.code;
        int16_t brace = 0;
        h().ColmTDU(1, 2, 1, 1, 1, brace);
        EXPECT_EQ(brace, c.code) << c.code;
    }
}

// Two entries at one position are one line: studied once, and the entry
// after them still studied.
TEST_F(ShdDetailTest, SharedPositionStudiedOnce) {
    Put(1, 1, {Rec(1, 1), Rec(4.64f, 1), Rec(1, 5), Rec(4.64f, 5)});
    Put(2, 2, {Rec(1, 1, 4.64f, 1), Rec(1, 5, 4.64f, 5)});
    Put(4, 1, {Rec(1, 1, 4.64f, 1, 1), Rec(1, 5, 4.64f, 5, 1)});
    for (int32_t c = 1; c <= 4; ++c) links->load[{1, c}] = 5000;
    Lines({1, 1, 5});
    h().SHDCalc(0, -1, "");
    EXPECT_EQ(TD(1), 8720);
    EXPECT_EQ(TD(3), 8720);
    EXPECT_EQ(TD(4), -18720);
}

// The orthogonal line through the section's end brings the columns of its
// band into the counterweight only while the switch is on.
TEST_F(ShdDetailTest, OrthogonalColumnsOnlyWithTheSwitch) {
    Put(1, 1, {Rec(1, 1), Rec(4.64f, 1), Rec(1, 1.5f)});
    Put(2, 2, {Rec(1, 1, 4.64f, 1), Rec(1, 1, 1, 5)});
    Put(4, 1, {Rec(1, 1, 4.64f, 1, 1)});
    links->load = {{{1, 1}, 5000}, {{1, 2}, 5000}, {{1, 3}, 3000}};
    Lines({1, 5});
    HorizonLineRec y;
    y.pos = 1;
    y.ld = 1;
    h().SetHorizonLine(1, 1, 1, 1, y);
    float lwL = 0, lwR = 0, a = 0, b = 0, g = 0;
    EXPECT_FLOAT_EQ(h().CounterWeight(2, 1, 1, 2, {1, 2}, lwL, lwR, a, b, g, 0, 1, 0), 10000);
    EXPECT_FLOAT_EQ(h().CounterWeight(2, 1, 1, 2, {1, 2}, lwL, lwR, a, b, g, 1, 1, 0), 13000);
    // Every load of a two-column section acts at its middle.
    EXPECT_FLOAT_EQ(lwL, 1.82f);
}

// Storey 1 under a line of storey 2 at the same position: Qe(1) = 20000 / 4
// = 5000 N/m, Qmq = 5000 x 1 m; Qe(2) = 10000 / 5 = 2000 N/m, Q(2) = 2000 x
// 2 m, moment 4000 x 2.8 m: H上 = 11200 / 5000 = 2.24 m. No storey shear: 0.
TEST_F(ShdDetailTest, UpperStoreyLeverArm) {
    Storeys(2);
    doc->Gene()->FLHeight(2, 2.8f);
    auto& total = jiku().StateForTest().slotTotal;
    total[2][1] = 4;
    total[2][2] = 5;
    h().SetHorizonLine(-1, 0, 0, 0, HorizonLineRec{});
    HorizonLineRec r;
    r.pos = 1;
    for (auto [storey, ld] : {std::pair<int16_t, float>{1, 1}, {2, 2}}) {
        r.ld = ld;
        for (int16_t slot : {2, 4}) h().SetHorizonLine(slot, storey, 2, 1, r);
    }
    int16_t flag = 0;
    EXPECT_EQ(h().EwallHupper(1, 1, 2, flag)[1], 0);  // no storey shear yet
    links->eq = {{1, 20000}, {2, 10000}};
    std::string text;
    EXPECT_EQ(h().QeCalc(1, 2, 1, &text), 5000);
    EXPECT_EQ(text, "    1F 20000 / 4.000 = 5000");
    EXPECT_FLOAT_EQ(h().EwallHupper(1, 1, 2, flag)[1], 2.24f);
    EXPECT_EQ(h().EwallHupper(1, 2, 2, flag)[1], 0);  // the top storey
}

TEST_F(ShdDetailTest, NoWallLinesWarns) {
    Put(1, 1, {Rec(1, 1), Rec(4.64f, 1)});
    Put(2, 2, {Rec(1, 1, 4.64f, 1)});
    Put(4, 1, {Rec(1, 1, 4.64f, 1, 1)});
    links->load = {{{1, 1}, 5000}, {{1, 2}, 5000}};
    h().SetHorizonLine(-1, 0, 0, 0, HorizonLineRec{});
    h().SHDCalc(0, -1, "");
    EXPECT_TRUE(test::Has(Messages(), "●壁量計算　未計算"));
    EXPECT_EQ(TD(1), 0);
}

// A section whose columns carry nothing cannot be studied: it is left out
// with a warning, and the section beside it keeps its forces.
TEST_F(ShdDetailTest, UnloadedSectionIsSkipped) {
    Put(1, 1, {Rec(1, 1), Rec(4.64f, 1), Rec(1, 5), Rec(4.64f, 5)});
    Put(2, 2, {Rec(1, 1, 4.64f, 1), Rec(1, 5, 4.64f, 5)});
    Put(4, 1, {Rec(1, 1, 4.64f, 1, 1), Rec(1, 5, 4.64f, 5, 1)});
    links->load = {{{1, 1}, 5000}, {{1, 2}, 5000}};
    Lines({1, 5});
    h().SHDCalc(0, -1, "");
    EXPECT_EQ(TD(1), 8720);
    EXPECT_EQ(TD(2), -18720);
    EXPECT_EQ(TD(3), 0);
    EXPECT_EQ(TD(4), 0);
    EXPECT_TRUE(test::Has(Messages(), "1階 X 方向 壁線2"));
}

// ---- the printed study ----

class ShdReportTest : public ShdDetailTest {
protected:
    void SetUp() override {
        ShdDetailTest::SetUp();
        engine = std::make_unique<test::ReportEngine>(platform);
    }
    void TearDown() override {
        engine.reset();
        ShdDetailTest::TearDown();
    }
    std::vector<std::string> AllTexts() {
        std::vector<std::string> v;
        for (const PrintPage& page : engine->Pages())
            for (const PrintTextItem& t : test::ReportEngine::Texts(page)) v.push_back(t.text);
        for (const PrintTextItem& t : engine->Texts()) v.push_back(t.text);
        return v;
    }
    int Count(const std::string& text) {
        int n = 0;
        for (const std::string& t : AllTexts()) n += t == text;
        return n;
    }
    bool Contains(const std::string& part) {
        for (const std::string& t : AllTexts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    void Example() {
        Put(1, 1, {Rec(1, 1), Rec(4.64f, 1)});
        Put(2, 2, {Rec(1, 1, 4.64f, 1)});
        Put(4, 1, {Rec(1, 1, 4.64f, 1, 1)});
        links->load = {{{1, 1}, 5000}, {{1, 2}, 5000}};
        Lines({1});
    }
    std::unique_ptr<test::ReportEngine> engine;
};

// The example section printed: its counterweight table, both column-force
// tables with the forces of the hand calculation, the notes.
TEST_F(ShdReportTest, ExampleSectionPrinted) {
    Example();
    const int16_t pages = h().SHDCalc(1, 1, "柱接合金物");
    EXPECT_GE(pages, 1);
    EXPECT_EQ(Count("柱接合金物"), 1);
    EXPECT_EQ(Count("記号説明"), 1);
    EXPECT_EQ(Count("        : 当該梁区間に作用する鉛直荷重(G+P地震)のみ有効とする"), 1);
    EXPECT_EQ(Count("1階   X 方向"), 1);
    EXPECT_EQ(Count("各階負担せん断力"), 0);  // one storey
    EXPECT_EQ(Count("H上の計算    上階の影響なし"), 1);
    EXPECT_EQ(Count("Total"), 1);
    EXPECT_EQ(Count("10000"), 2);  // W of the interval and the total V
    EXPECT_TRUE(Contains("重心位置 LwL = 18200 / 10000 = 1.820   LwR = 1.820"));
    EXPECT_EQ(Count("8720"), 2);  // both senses
    EXPECT_EQ(Count("-18720"), 2);
    EXPECT_EQ(Count("-5000"), 4);
    EXPECT_TRUE(Contains("ΣQa = 9.100 * 1960 = 17836"));
    EXPECT_EQ(Count("次表でX方向とY方向の必要引張耐力の大きい方で金物を決定する。"), 1);
    // The results are those of the computing run.
    int16_t brace = 0;
    EXPECT_EQ(h().ColmTDU(1, 2, 1, 1, 1, brace), 8720);
}

// The TD cell of the eight-cell grid: p = (210 - left margin - 35) / 7, the
// first cell from 25 - p, TD right-aligned in the seventh, ending at 25 + 6p.
TEST_F(ShdReportTest, ForcesStandInTheirCells) {
    Example();
    h().SHDCalc(1, 1, "");
    ASSERT_FALSE(engine->Pages().empty());
    const auto texts = test::ReportEngine::Texts(engine->Pages().front());
    std::optional<PrintTextItem> origin, td;
    for (const PrintTextItem& t : texts) {
        if (t.text == "記号説明" && !origin) origin = t;
        if (t.text == "8720" && !td) td = t;
    }
    ASSERT_TRUE(origin && td);
    const float p = (210 - (*engine)->LeftMargin() - 35) / 7;
    float w = 0, hgt = 0;
    (*engine)->GetTextSize("8720", w, hgt);
    EXPECT_NEAR(td->x + w - origin->x, 25 + 6 * p, 0.05);
}

TEST_F(ShdReportTest, OneSenseWithoutShearAndRisingLineFunction) {
    // A steel bar of 1.0 leaning one way: 2.0 in sense 1, 0 in sense 2.
    BraceSpecs({"Bar,1.0,5,1,0,S"});
    Put(1, 1, {Rec(1, 1), Rec(2.82f, 1), Rec(4.64f, 1)});
    Put(2, 2, {Rec(1, 1, 4.64f, 1)});
    Put(4, 1, {Rec(1, 1, 2.82f, 1, 1, 1)});
    // All the load on the first column: the load centre near it, k1 < 0.
    links->load = {{{1, 1}, 100000}};
    Lines({1});
    h().SHDCalc(1, 1, "");
    int headings = 0;
    for (const std::string& t : AllTexts())
        headings += t.rfind("加力方向→", 0) == 0 || t.rfind("加力方向←", 0) == 0;
    EXPECT_EQ(headings, 1);
    EXPECT_TRUE(Contains(" + "));
    bool rising = false;
    for (const std::string& t : AllTexts())
        rising |= t.rfind("f(LiR) = ", 0) == 0 && t.find(" + ") != std::string::npos;
    EXPECT_TRUE(rising);
}

TEST_F(ShdReportTest, OrthogonalSwitchInTheLegend) {
    Example();
    doc->CalcCondition_KanamonoN(1);
    h().SHDCalc(1, 1, "");
    EXPECT_EQ(Count("        : 梁端部柱に作用する鉛直荷重は "
                    "min(耐力壁線間の1/2,直交梁継手位置)間の鉛直荷重とする"),
              1);
}

// Two storeys: the unit shears of every storey and the H上 table.
TEST_F(ShdReportTest, UpperStoreysPrinted) {
    Storeys(2);
    doc->Gene()->FLHeight(2, 2.8f);
    auto& total = jiku().StateForTest().slotTotal;
    total[2][1] = total[4][1] = 4;
    total[2][2] = total[4][2] = 5;
    links->eq = {{1, 20000}, {2, 10000}};
    Put(1, 1, {Rec(1, 1), Rec(4.64f, 1)});
    Put(2, 2, {Rec(1, 1, 4.64f, 1)});
    Put(4, 1, {Rec(1, 1, 4.64f, 1, 1)});
    links->load = {{{1, 1}, 5000}, {{1, 2}, 5000}};
    h().SetHorizonLine(-1, 0, 0, 0, HorizonLineRec{});
    HorizonLineRec r;
    r.pos = 1;
    for (auto [storey, ld] : {std::pair<int16_t, float>{1, 1}, {2, 2}}) {
        r.ld = ld;
        for (int16_t slot : {2, 4}) h().SetHorizonLine(slot, storey, 2, 1, r);
    }
    h().SHDCalc(1, 1, "");
    EXPECT_EQ(Count("各階負担せん断力"), 2);  // X and Y of storey 1
    EXPECT_TRUE(Contains("→方向      2F 10000 / 5.000 = 2000      1F 20000 / 4.000 = 5000"));
    EXPECT_EQ(Count("H上の計算"), 2);  // the legend's heading and the table
    EXPECT_TRUE(Contains("H上 = 11200 / 5000 = 2.240"));
}

}  // namespace
}  // namespace zel
