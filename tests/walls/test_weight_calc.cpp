// The seismic-weight run of a whole building: cumulation from the top,
// centres of gravity, the section and line weights of each direction, the
// input check, the storey texts and the saved weights.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/fileio.h"
#include "common/vqerror.h"
#include "document/wall_calc_links.h"
#include "horizontal/vqhorizon.h"
#include "model/wooddata.h"
#include "project/vqgene.h"
#include "wall_fixture.h"
#include "walls/vqejuryo.h"

namespace zel::test {
namespace {

// A house of type 4, two storeys (2.9 and 2.8 m), 6 x 10 m from (1, 1):
// a floor on levels 1 and 2, a roof on level 3, four walls a storey.
class WeightCalcTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        CurrentAppType = 4;
        VQGene& g = *doc->Gene();
        g.FinishRoof().Add("瓦,900,900,600,0,,2");
        g.FinishFlor().Add("床,600,600,500,0,,0");
        g.FinishWall().Add("外壁,500,500,,0");
        House();
    }
    void TearDown() override {
        gModel.ZoneCalcOn = 0;
        gModel.CurrentZone = 0;
        EasyMode = 0;
        WallTest::TearDown();
    }
    void House() {
        for (int level : {1, 2}) {
            const float top = level == 1 ? 2.9f : 2.8f;
            Put(kind::kEyuka, level, {Rec(1, 1, 7, 11, 1)});
            Put(kind::kWall, level,
                {Rec(1, 1, 7, 1, 1, top, top), Rec(7, 1, 7, 11, 1, top, top),
                 Rec(1, 11, 7, 11, 1, top, top), Rec(1, 1, 1, 11, 1, top, top)});
        }
        Put(kind::kEyane, 3, {Rec(1, 1, 7, 11, 1)});
    }
    // Bearing walls along the outer walls, and one along Y at x = 4 when
    // asked: wall lines at x = 1 (4) 7 and y = 1, 11 on both storeys.
    // The walls on beams answer that nothing is to be reduced.
    struct NoBendLinks : DocumentWallLinks {
        using DocumentWallLinks::DocumentWallLinks;
        int16_t BendDataCheck() override { return 1; }
    };
    void BearingWalls(bool inner) {
        links = std::make_unique<NoBendLinks>(*doc);
        jiku().Links(links.get());
        ej().Links(links.get());
        BraceSpecs({"面材2,2,0,0,1,"});
        for (int s : {1, 2}) {
            std::vector<MemberRec> w = {Rec(1, 1, 1, 11, 1), Rec(7, 1, 7, 11, 1),
                                        Rec(1, 1, 7, 1, 1), Rec(1, 11, 7, 11, 1)};
            if (inner) w.push_back(Rec(4, 1, 4, 11, 1));
            for (size_t i = 0; i < w.size(); ++i)
                MemberSet(kind::kEwall, s, static_cast<int32_t>(i + 1), w[i]);
            Columns(s);
        }
    }
    VQEjuryo& ej() { return *doc->Ejuryo(); }
    std::unique_ptr<NoBendLinks> links;
    static int32_t Sum(const std::vector<ZoneWeightItem>& v) {
        int32_t s = 0;
        for (const ZoneWeightItem& i : v) s += i.weight;
        return s;
    }
    std::string Text(int16_t k) {
        std::vector<std::string> t;
        ej().CalcAns(t);
        return static_cast<size_t>(k) < t.size() ? t[static_cast<size_t>(k)] : "";
    }
};

// Storey 2: roof 60 m² x 600 = 36000, upper wall bands 32 m x 1.4 m x 500
// = 22400. Storey 1: floor 60 x 500 = 30000, lower bands of storey 2 22400,
// upper bands of storey 1 32 x 1.45 x 500 = 23200. The plan is symmetric
// about (4, 6).
constexpr int32_t kStorey2 = 36000 + 22400, kStorey1 = 30000 + 22400 + 23200;

TEST_F(WeightCalcTest, UndirectedWithoutWallLines) {
    EXPECT_EQ(ej().Calc(0), 0);
    EXPECT_EQ(ej().JisinWeight(2), kStorey2);
    EXPECT_EQ(ej().KaiWeight(2), ej().JisinWeight(2));
    EXPECT_EQ(ej().JisinWeight(1), kStorey1 + kStorey2);
    EXPECT_EQ(ej().KaiWeight(1), ej().JisinWeight(1) - ej().JisinWeight(2));
    for (int16_t k : {1, 2}) {
        EXPECT_NEAR(ej().JyuusinX(k), 4.0f, 1e-4f);
        EXPECT_NEAR(ej().JyuusinY(k), 6.0f, 1e-4f);
    }
    // No section weights without lines.
    EXPECT_EQ(ej().ItemCount(1), 0);
    EXPECT_EQ(ej().ItemCount(2), 0);
    // The centre set to 0 after a move is gone, so that a reader computes
    // it again.
    ej().JyuusinX(1, 0);
    EXPECT_EQ(ej().JyuusinX(1), 0.0f);
    EXPECT_NEAR(ej().JyuusinX(2), 4.0f, 1e-4f);
}

TEST_F(WeightCalcTest, DirectionsGiveTheUndirectedWeights) {
    BearingWalls(true);
    EXPECT_EQ(ej().Calc(0), 0);
    EXPECT_EQ(ej().JisinWeight(2), kStorey2);
    EXPECT_EQ(ej().JisinWeight(1), kStorey1 + kStorey2);
    for (WeightCase d : {WeightCase{1}, WeightCase{2}}) {
        EXPECT_EQ(Sum(ej().Items(d, 2)), kStorey2) << d;
        EXPECT_EQ(Sum(ej().Items(d, 1)), kStorey1) << d;
    }
    EXPECT_NEAR(ej().JyuusinX(1), 4.0f, 1e-3f);  // from the Y direction
    EXPECT_NEAR(ej().JyuusinY(1), 6.0f, 1e-3f);  // from the X direction
    // Y direction, lines x = 1, 4, 7, nothing on x = 4: the first line
    // (what lies on x = 1), the sections, the last line (999).
    const std::vector<ZoneWeightItem>* y = &ej().Items(1, 2);
    ASSERT_EQ(y->size(), 4u);
    EXPECT_EQ((*y)[0].a, 1);
    EXPECT_EQ((*y)[0].weight, 7000);  // the wall on x = 1: 10 x 1.4 x 500
    EXPECT_EQ((*y)[1].a, 1);
    EXPECT_EQ((*y)[1].b, 4);
    EXPECT_EQ((*y)[2].a, 4);
    EXPECT_EQ((*y)[3].a, 999);
    EXPECT_NE((*y)[0].name.find("通り重量"), std::string::npos);
    // Y-direction lines stand at x: named by the X axes.
    EXPECT_EQ((*y)[0].name.rfind("X", 0), 0u) << (*y)[0].name;
    EXPECT_EQ((*y)[1].name.rfind("(X", 0), 0u) << (*y)[1].name;
    EXPECT_EQ(ej().Items(2, 2)[0].name.rfind("Y", 0), 0u);
    EXPECT_NE((*y)[1].name.find("区間重量"), std::string::npos);

    // A point load of 1000 N on x = 4 makes the inner line's record.
    doc->Gene()->Load_P() = {"機器,1000,1000"};
    Put(kind::kPload, 3, {Rec(4, 6, 0, 0, 1)});
    EXPECT_EQ(ej().Calc(0), 0);
    EXPECT_EQ(ej().JisinWeight(2), kStorey2 + 1000);
    y = &ej().Items(1, 2);
    ASSERT_EQ(y->size(), 5u);
    const float a[] = {1, 1, -4, 4, 999}, b[] = {1, 4, -4, 7, 999};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ((*y)[i].a, a[i]) << i;
        EXPECT_EQ((*y)[i].b, b[i]) << i;
    }
    EXPECT_EQ((*y)[2].weight, 1000);
    EXPECT_EQ(Sum(ej().Items(2, 2)), kStorey2 + 1000);
}

// A directional run looks at each interval's members by where they lie:
// every member still counts once, where its piece lies (the top of an
// inclined wall at x = 3.95 leans 0.1 m into the section beyond the line
// x = 4), so both directions weigh what the run without lines weighs; and
// the unit weights it meets are listed in the order of the members, as the
// run without lines lists them (the second roof lies nearer the first
// lines, the first roof's weight first).
TEST_F(WeightCalcTest, DirectionalRunsCountEveryMemberOnceAndListUnitsInTheirOrder) {
    VQGene& g = *doc->Gene();
    g.FinishRoof().Add("軽い屋根A,90,90,50,0,,1");
    g.FinishRoof().Add("軽い屋根B,90,90,60,0,,1");
    Put(kind::kEyane, 3, {Rec(1, 6, 7, 11, 2), Rec(1, 1, 7, 6, 3)});
    MemberRec leaning = Rec(3.95f, 1, 3.95f, 11, 1, 2.8f, 2.8f);
    leaning.p4 = 0.1f;
    MemberSet(kind::kWall, 2, 5, leaning);
    const std::vector<std::string> units = {
        "●地震用重量 : 地震用屋根の単位重量 50 N/㎡ は 100 N/㎡ 未満です。",
        "●地震用重量 : 地震用屋根の単位重量 60 N/㎡ は 100 N/㎡ 未満です。"};
    const auto listed = [] {
        std::vector<std::string> all, found;
        SplitLines(ErrCollector()->GetErrMsg(0), all);
        for (const std::string& l : all)
            if (l.find("単位重量") != std::string::npos) found.push_back(l);
        return found;
    };
    ErrJobStart();
    ASSERT_EQ(ej().Calc(0), 0);
    ASSERT_EQ(ej().ItemCount(1), 0);
    const float storey2 = ej().JisinWeight(2), storey1 = ej().JisinWeight(1) - storey2;
    EXPECT_EQ(listed(), units);
    BearingWalls(true);
    ErrJobStart();
    ASSERT_EQ(ej().Calc(0), 0);
    ASSERT_GT(ej().ItemCount(1), 0);
    for (WeightCase d : {WeightCase{1}, WeightCase{2}}) {
        EXPECT_EQ(Sum(ej().Items(d, 2)), storey2) << d;
        EXPECT_EQ(Sum(ej().Items(d, 1)), storey1) << d;
    }
    EXPECT_EQ(listed(), units);
}

TEST_F(WeightCalcTest, SectionWeightsGoToTheDiaphragmCheck) {
    BearingWalls(true);
    ASSERT_EQ(ej().Calc(0), 0);
    const VQHorizon& h = *doc->VQHorizon();
    EXPECT_EQ(h.ZoneWeightCount(1), ej().ItemCount(1));
    EXPECT_EQ(h.ZoneWeightCount(2), ej().ItemCount(2));
    for (int16_t k : {1, 2})
        for (WeightCase d : {WeightCase{1}, WeightCase{2}}) {
            const auto& v = ej().Items(d, k);
            for (int16_t i = 1; i <= ej().ItemCount(d); ++i) {
                const ZoneWeightItem* r = h.ZoneWeight(k, d, i);
                ASSERT_NE(r, nullptr);
                const ZoneWeightItem want = static_cast<size_t>(i) <= v.size()
                                                ? v[static_cast<size_t>(i - 1)]
                                                : ZoneWeightItem{};
                EXPECT_EQ(r->a, want.a);
                EXPECT_EQ(r->weight, want.weight);
                EXPECT_EQ(r->name, want.name);
            }
        }
}

TEST_F(WeightCalcTest, TopStoreyWithoutWeightFails) {
    BearingWalls(false);
    // Only the roof belongs to zone 1: storey 2 weighs the roof, storey 1
    // nothing of its own and takes the weight above.
    MemberRec roof = Rec(1, 1, 7, 11, 1);
    roof.zone = 2;
    Put(kind::kEyane, 3, {roof});
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    EXPECT_EQ(ej().Calc(0), 0);
    EXPECT_EQ(ej().JisinWeight(2), 36000);
    EXPECT_EQ(ej().JisinWeight(1), 36000);
    EXPECT_EQ(ej().KaiWeight(1), 0);
    // Nothing in zone 2: the top storey cannot have a centre.
    gModel.CurrentZone = 2;
    EXPECT_NE(ej().Calc(0), 0);
    EXPECT_TRUE(Has(Messages(), "EwallZoneOneFlor : ")) << Messages();
}

TEST_F(WeightCalcTest, MissingInputClearsTheWeights) {
    ASSERT_EQ(ej().Calc(0), 0);
    ej().EweiPlus(1, 500);
    ModelInit(-1);
    Storeys(2);
    EXPECT_EQ(ej().DataCheck(),
              "1F に地震床がありません\r\n2F に地震床がありません\r\n"
              "1F に壁が 4つ以上必要です\r\n2F に壁が 4つ以上必要です\r\n"
              "最上階には地震屋根が1つ以上必要です\r\n");
    EXPECT_EQ(ej().Calc(0), 0);
    EXPECT_EQ(ej().JisinWeight(1), 0);
    EXPECT_EQ(ej().JisinWeight(2), 0);
    EXPECT_EQ(ej().EweiPlus(1), 500);
}

TEST_F(WeightCalcTest, UndirectedTexts) {
    EXPECT_EQ(VQEjuryo::JyuuryouCalcTitle(0),
              "    荷重          w        Lx(L)      Ly(H1)        H2          W         gx"
              "        W*gx      gy        W*gy");
    std::vector<std::string> t;
    EXPECT_EQ(ej().CalcAns(t), 0);  // never computed
    ASSERT_EQ(ej().Calc(0), 0);
    const std::string s2 = Text(2);
    // The roof row: label in 13, unit in 7, dx, dy, a blank column, W, then
    // x, W*x, y, W*y in 10 each.
    EXPECT_TRUE(Has(s2, std::string("ﾔﾈ(1)") + std::string(8, ' ') + "    600" +
                            "       6.000      10.000" + std::string(12, ' ') +
                            "       36000     4.000    144000     6.000    216000\r\n"))
        << s2;
    // Without the centre lines the text ends with the storey's closing line.
    const std::string closing = std::string(110, '-') + "\r\n" + std::string(56, ' ') +
                                "       58400" + std::string(10, ' ') + "    233600" +
                                std::string(10, ' ') + "    350400";
    EXPECT_EQ(s2.substr(s2.size() - closing.size()), closing);
    EXPECT_EQ(s2.find("gx = "), std::string::npos);
}

// The storey lines of the undirected table (what types 1 and 3 print) stand
// under the rows' W, W*gx and W*gy columns, as its closing line does, and
// end at the closing line's 108th column. Storey 2: 58400 at (4, 6);
// storey 1 with it: 75600 + 58400 = 134000, 536000, 804000.
TEST_F(WeightCalcTest, UndirectedGravityLinesStandUnderTheirColumns) {
    // Type 1: the members carry their unit weights themselves; those the
    // finishes give the house above (roof 600, floor and walls 500 N/m²).
    CurrentAppType = 1;
    for (int level : {1, 2}) {
        const float top = level == 1 ? 2.9f : 2.8f;
        Put(kind::kEyuka, level, {Rec(1, 1, 7, 11, 500)});
        Put(kind::kWall, level,
            {Rec(1, 1, 7, 1, 500, top, top), Rec(7, 1, 7, 11, 500, top, top),
             Rec(1, 11, 7, 11, 500, top, top), Rec(1, 1, 1, 11, 500, top, top)});
    }
    Put(kind::kEyane, 3, {Rec(1, 1, 7, 11, 600)});
    doc->CalcCondition_Hensin(0, 1);
    ASSERT_EQ(ej().Calc(0), 0);
    const std::string s1 = Text(1);
    const std::string lines = std::string(52, ' ') + "2F  " + "       58400" +
                              std::string(10, ' ') + "    233600" + std::string(10, ' ') +
                              "    350400\r\n" + std::string(52, ' ') + "1F  " +
                              "      134000" + std::string(10, ' ') + "    536000" +
                              std::string(10, ' ') + "    804000\r\n";
    EXPECT_TRUE(Has(s1, lines)) << s1;
    EXPECT_TRUE(Has(s1, std::string(65, ' ') + "gx = 536000 / 134000 = 4.000")) << s1;
    // The closing line of storey 1's own rows has its sums at the same columns.
    EXPECT_TRUE(Has(s1, std::string(56, ' ') + "       75600" + std::string(10, ' ') +
                            "    302400" + std::string(10, ' ') + "    453600"))
        << s1;
}

TEST_F(WeightCalcTest, GravityLinesOfTheDirections) {
    doc->CalcCondition_Hensin(0, 1);
    BearingWalls(false);
    ASSERT_EQ(ej().Calc(0), 0);
    EXPECT_EQ(ej().ShowGravity(), 1);
    const std::string s2 = Text(2), s1 = Text(1);
    EXPECT_EQ(s2.rfind("X方向\r\n\r\n" + VQEjuryo::JyuuryouCalcTitle(2) + "\r\n\r\n", 0), 0u);
    EXPECT_TRUE(Has(s2, "Y方向\r\n\r\n" + VQEjuryo::JyuuryouCalcTitle(1)));
    // The top storey has no lines for a storey above and no total.
    EXPECT_FALSE(Has(s2, "F total"));
    EXPECT_TRUE(Has(s1, "1F total"));
    // Y direction: gx = 4 on both storeys.
    EXPECT_TRUE(Has(s2, std::string(65, ' ') + "gx = 233600 / 58400 = 4.000"));
    EXPECT_TRUE(Has(s1, "gx = ")) << s1;
}

TEST_F(WeightCalcTest, BlocksOfTheDirectionalTexts) {
    BearingWalls(true);
    // An inner X line at y = 6 with a wall on it; nothing beyond x = 7 (the
    // wall there moves to x = 6.9).
    for (int16_t s : {1, 2}) MemberSet(kind::kEwall, s, 6, Rec(1, 6, 7, 6, 1));
    Columns(1);
    Columns(2);
    for (int16_t level : {1, 2}) {
        const float top = level == 1 ? 2.9f : 2.8f;
        MemberSet(kind::kWall, level, 2, Rec(6.9f, 1, 6.9f, 11, 1, top, top));
    }
    MemberSet(kind::kWall, 2, 5, Rec(1, 6, 7, 6, 1, 2.8f, 2.8f));
    ASSERT_EQ(ej().Calc(0), 0);
    const std::string s2 = Text(2);
    const size_t y = s2.find("Y方向");
    ASSERT_NE(y, std::string::npos);
    const std::string xText = s2.substr(0, y), yText = s2.substr(y);
    // The wall on y = 6 is a row of that line's block only.
    const std::vector<ZoneWeightItem>& x = ej().Items(2, 2);
    ASSERT_GE(x.size(), 3u);
    EXPECT_EQ(x[2].a, -6);
    const std::string row = "ｶﾍﾞ(5)2Fｳｴ";
    const size_t at = xText.find(x[2].name + "\r\n" + row);
    EXPECT_NE(at, std::string::npos) << xText;
    EXPECT_EQ(xText.find(row), at + x[2].name.size() + 2);
    EXPECT_EQ(xText.find(row, at + x[2].name.size() + 3), std::string::npos);
    // The last line's block is there though nothing lies beyond x = 7.
    const std::string last = ej().Items(1, 2).back().name;
    EXPECT_TRUE(Has(yText, last + "\r\n" + std::string(23, ' ') + "0\r\n\r\n")) << yText;
}

// Unit weights of types 1 and 3 are the members' own values: a project
// changed from an allowable-stress type keeps the finish numbers there (1).
// The run goes on with them, and lists each as a finding, so that it is no
// clean success; plausible weights give none.
TEST_F(WeightCalcTest, UnitWeightsBelowThePlausibleLeastAreFindings) {
    CurrentAppType = 1;
    doc->Gene()->ZaiFinish(1);
    struct Case {
        float roof, floor, wall;
        // Roof 60 m², the upper wall bands 6 and 10 m x 1.4 m (each rounded):
        // at 1 N/m² 8 + 14 + 8 + 14, at 99 832 + 1386 + 832 + 1386.
        int32_t storey2;
        std::vector<std::string> findings;
    } cases[] = {
        {1, 1, 1, 60 * 1 + 44,
         {"●地震用重量 : 地震用屋根の単位重量 1 N/㎡ は 100 N/㎡ 未満です。",
          "●地震用重量 : 壁の単位重量 1 N/㎡ は 100 N/㎡ 未満です。",
          "●地震用重量 : 地震用床の単位重量 1 N/㎡ は 100 N/㎡ 未満です。"}},
        {950, 1500, 650, 60 * 950 + 29120, {}},
        {950, 1500, 99, 60 * 950 + 4436,
         {"●地震用重量 : 壁の単位重量 99 N/㎡ は 100 N/㎡ 未満です。"}},
    };
    for (const Case& c : cases) {
        for (int level : {1, 2}) {
            const float top = level == 1 ? 2.9f : 2.8f;
            Put(kind::kEyuka, level, {Rec(1, 1, 7, 11, c.floor)});
            Put(kind::kWall, level,
                {Rec(1, 1, 7, 1, c.wall, top, top), Rec(7, 1, 7, 11, c.wall, top, top),
                 Rec(1, 11, 7, 11, c.wall, top, top), Rec(1, 1, 1, 11, c.wall, top, top)});
        }
        Put(kind::kEyane, 3, {Rec(1, 1, 7, 11, c.roof)});
        ErrJobStart();
        EXPECT_EQ(ej().Calc(0), 0) << c.wall;
        EXPECT_EQ(ej().JisinWeight(2), c.storey2) << c.wall;
        std::vector<std::string> lines;
        std::vector<std::string> all;
        SplitLines(ErrCollector()->GetErrMsg(0), all);
        for (const std::string& l : all)
            if (l.find("地震用重量 :") != std::string::npos) lines.push_back(l);
        EXPECT_EQ(lines, c.findings) << c.wall;
    }
}

TEST_F(WeightCalcTest, SimplifiedModeSkipsTheRun) {
    CurrentAppType = 1;
    EasyMode = 1;
    EXPECT_EQ(ej().Calc(0), 0);
    std::vector<std::string> t;
    EXPECT_EQ(ej().CalcAns(t), 2);
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], "");
    EXPECT_EQ(ej().JisinWeight(1), 0);
}

TEST_F(WeightCalcTest, SavedWeightsAreReadAllOrNothing) {
    doc->CalcSectionLineRead("EJYURYOU =1000,2000,3000");  // a third storey is not there
    EXPECT_EQ(ej().JisinWeight(1), 1000);
    EXPECT_EQ(ej().JisinWeight(2), 2000);
    EXPECT_EQ(ej().JisinWeight(3), 0);
    try {
        doc->CalcSectionLineRead("EJYURYOU =5000,x");
    } catch (...) {
    }
    EXPECT_EQ(ej().JisinWeight(1), 1000);
    EXPECT_EQ(ej().JisinWeight(2), 2000);
}

}  // namespace
}  // namespace zel::test
