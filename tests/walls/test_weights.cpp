// What the members of a storey add to its seismic weight, whole and in the
// intervals between the wall lines of a direction, and the weight bands of
// walls split at mid-height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/apptype.h"
#include "model/wooddata.h"
#include "project/vqgene.h"
#include "wall_fixture.h"
#include "walls/vqejuryo.h"

namespace zel::test {
namespace {

class WeightTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        CurrentAppType = 1;  // finish numbers stand as unit weights (N/m²)
        ej().WeightUnitType(0);
        ej().JyuuryouInit();
    }
    void TearDown() override {
        gModel.MixStructureKind = 0;
        gModel.ZoneCalcOn = 0;
        gModel.CurrentZone = 0;
        gModel.AxisOrigin = {0, 0};
        WallTest::TearDown();
    }
    VQEjuryo& ej() { return *doc->Ejuryo(); }
    // An empty model of the fixture's two storeys.
    void Clear() {
        ModelInit(-1);
        Storeys(2);
    }

    WeightSums Of(int16_t k, WeightCase d = 0, float lo = 0, float hi = 999,
                  bool lowerOpen = false) {
        WeightSums s;
        std::string rows;
        EXPECT_EQ(ej().OneFlorWeightCalc(k, rows, 1, s, WeightInterval{d, lo, hi, lowerOpen}), 1);
        return s;
    }
    // The intervals of a direction in the order the directional run takes
    // them: up to the first line, sections and inner lines, from the last
    // line on.
    static std::vector<WeightInterval> Walk(WeightCase d, const std::vector<float>& p) {
        if (p.empty()) return {{d, 0, 999}};
        std::vector<WeightInterval> out{{d, 0, p[0]}};
        for (size_t j = 1; j < p.size(); ++j) {
            out.push_back({d, p[j - 1], p[j]});
            if (j + 1 < p.size()) out.push_back({d, p[j], p[j]});
        }
        out.push_back({d, p.back(), 999, p.size() == 1});
        return out;
    }
    int32_t DirectionTotal(int16_t k, WeightCase d, const std::vector<float>& lines) {
        int32_t total = 0;
        for (const WeightInterval& iv : Walk(d, lines))
            total += Of(k, d, iv.lo, iv.hi, iv.lowerOpen).total;
        return total;
    }
    WeightSums Wall(int16_t kind, int32_t n, int16_t level, int16_t band) {
        WeightSums s;
        ej().WallWeightCalc(kind, n, level, band, 1, s, WeightInterval{});
        return s;
    }
};

PolyRec Square(float x1, float y1, float x2, float y2, float finish) {
    PolyRec p;
    p.x = {x1, x2, x2, x1, x1, 0, 0};
    p.y = {y1, y1, y2, y2, y1, 0, 0};
    p.p1 = finish;
    p.area = (x2 - x1) * (y2 - y1);
    p.gx = (x1 + x2) / 2;
    p.gy = (y1 + y2) / 2;
    return p;
}

// A roof of 10 x 8 m at 1000 N/m², lines at x = 3 and 7: 2 x 8, 4 x 8 and
// 4 x 8 m, whether drawn as a rectangle or as a polygon.
TEST_F(WeightTest, RoofSplitAtTheWallLines) {
    for (bool polygon : {false, true}) {
        SCOPED_TRACE(polygon ? "polygon" : "rectangle");
        Clear();
        if (polygon)
            PolyMemberSet(kind::kEyane3, 3, 1, Square(1, 1, 11, 9, 1000));
        else
            Put(kind::kEyane, 3, {Rec(1, 1, 11, 9, 1000)});
        EXPECT_EQ(Of(2).total, 80000);
        EXPECT_EQ(Of(2, 1, 0, 3).total, 16000);
        EXPECT_EQ(Of(2, 1, 3, 7).total, 32000);
        EXPECT_EQ(Of(2, 1, 7, 999).total, 32000);
        EXPECT_EQ(Of(2, 1, 3, 3).total, 0);  // an area lies on no line
        EXPECT_EQ(DirectionTotal(2, 2, {4, 6}), 80000);
    }
    // Moments from the axis origin: centre (6, 5) less the origin (1, 1).
    gModel.AxisOrigin = {1, 1};
    const WeightSums s = Of(2);
    EXPECT_EQ(s.wx, 80000 * 5);
    EXPECT_EQ(s.wy, 80000 * 4);
}

// Every contribution falls into exactly one interval of a direction, so
// the intervals of a direction add up to the storey's whole weight.
TEST_F(WeightTest, IntervalsOfADirectionAddUpToTheWhole) {
    struct Case {
        const char* what;
        int kind;
        MemberRec rec;
        WeightCase d;
        std::vector<float> lines;
        int32_t whole;
    };
    const std::vector<Case> cases = {
        // 10 m at 1000 N/m.
        {"line load across the lines, past both outer ones",
         kind::kWload,
         Rec(1, 5, 11, 5, 1, 1, 1),
         1,
         {3, 7},
         10000},
        // Factors 1 to 2: (1000 + 2000) x 10 / 2; the pieces 2200, 5600, 7200.
        {"tapering line load across the lines",
         kind::kWload,
         Rec(1, 5, 11, 5, 1, 1, 2),
         1,
         {3, 7},
         15000},
        {"line load along the lines before the first",
         kind::kWload,
         Rec(2, 1, 2, 9, 1, 1, 1),
         1,
         {3, 7},
         8000},
        {"line load running down across X lines",
         kind::kWload,
         Rec(5, 9, 5, 1, 1, 1, 1),
         2,
         {3, 7},
         8000},
        {"line load on a storey without lines",
         kind::kWload,
         Rec(1, 5, 11, 5, 1, 1, 1),
         1,
         {},
         10000},
        {"line load on the only line", kind::kWload, Rec(5, 1, 5, 9, 1, 1, 1), 1, {5}, 8000},
        // A floor given as a point weighs its unit where it stands.
        {"point-like rectangle", kind::kEyuka, Rec(5, 5, 0, 0, 700), 1, {3, 7}, 700},
        {"point-like rectangle on the only line", kind::kEyuka, Rec(5, 5, 0, 0, 700), 2, {5}, 700},
        {"point load on an inner line", kind::kPload, Rec(5, 5, 0, 0, 2000), 1, {3, 5, 7}, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        doc->Gene()->Load_W() = {"外壁,1000,1000"};
        MemberSet(c.kind, 3, 1, c.rec);
        EXPECT_EQ(Of(2).total, c.whole);
        EXPECT_EQ(DirectionTotal(2, c.d, c.lines), c.whole);
    }
}

// A point load or a wall on a line is that line's weight only; on the first
// line it belongs to the region up to it.
TEST_F(WeightTest, OnALineCountsForThatLineOnly) {
    Put(kind::kPload, 3, {Rec(5, 5, 0, 0, 2000), Rec(3, 2, 0, 0, 300)});
    EXPECT_EQ(Of(2, 1, 5, 5).total, 2000);
    EXPECT_EQ(Of(2, 1, 3, 5).total, 0);
    EXPECT_EQ(Of(2, 1, 5, 7).total, 0);
    EXPECT_EQ(Of(2, 1, 0, 3).total, 300);

    // A wall along X on the inner line y = 5: upper band 1.4 x 3 m at 600.
    Clear();
    Put(kind::kWall, 2, {Rec(1, 5, 4, 5, 600, 2.8f, 2.8f)});
    EXPECT_EQ(Of(2, 2, 5, 5).total, 2520);
    EXPECT_EQ(Of(2, 2, 2, 5).total, 0);
    EXPECT_EQ(Of(2, 2, 5, 8).total, 0);
    EXPECT_EQ(DirectionTotal(2, 2, {2, 5, 8}), 2520);
}

// Storey 2 is 2.8 m high, its mid-height 1.4 m; walls 4 m long at 600 N/m².
TEST_F(WeightTest, WallBands) {
    Put(kind::kWall, 2, {Rec(1, 1, 5, 1, 600, 2.8f, 2.8f), Rec(1, 3, 5, 3, 600, 1.0f, 2.8f)});
    // Level top: 1.4 x 4 = 5.6 m² above and below mid-height.
    EXPECT_EQ(Wall(kind::kWall, 1, 2, 1).total, 3360);
    EXPECT_EQ(Wall(kind::kWall, 1, 2, -1).total, 3360);
    // Sloped top from 1.0 to 2.8: it crosses mid-height 0.4 / 0.45 m from
    // the start; above is the triangle 4 x 1.4 / 1.8 = 3.111 m long and
    // 1.4 m high: 3.111 x 1.4 / 2 x 600 = 1306.6.
    EXPECT_EQ(Wall(kind::kWall, 2, 2, 1).total, 1307);
    // Below: 5.6 m² less the triangle 0.889 x 0.4 / 2 (106.7 N).
    EXPECT_EQ(Wall(kind::kWall, 2, 2, -1).total, 3360 - 107);
    // Storey 1 takes the lower bands of storey 2, storey 2 the upper ones.
    EXPECT_EQ(Of(1).total, 3360 + 3253);
    EXPECT_EQ(Of(2).total, 3360 + 1307);
}

TEST_F(WeightTest, HandrailsAndAuxiliaryWalls) {
    // A handrail 3 m long, 1.1 m high, on level 2 counts whole for storey 1.
    Put(kind::kBwall, 2, {Rec(1, 1, 4, 1, 500, 1.1f)});
    EXPECT_EQ(Of(1).total, 1650);
    EXPECT_EQ(Of(2).total, 0);

    // An auxiliary wall from 1.5 m (above mid-height 1.4) to 2.8 m: nothing
    // below mid-height, and above it only the 1.3 m it stands.
    Clear();
    Put(kind::kTumakabe, 2, {Rec(1, 1, 5, 1, 600, 2.8f, 2.8f, 1.5f, 1.5f)});
    EXPECT_EQ(Wall(kind::kTumakabe, 1, 2, -1).total, 0);
    EXPECT_EQ(Wall(kind::kTumakabe, 1, 2, 1).total, 3120);  // 1.3 x 4 x 600

    // A gable over the top storey counts whole for it: (2 - 0) x 4 x 600.
    Clear();
    Put(kind::kTumakabe, 3, {Rec(1, 1, 5, 1, 600, 2, 2, 0, 0)});
    EXPECT_EQ(Of(2).total, 4800);
}

TEST_F(WeightTest, CantileverBeamsOfAMixedStructureFromFiftyNewtonsAMetre) {
    gModel.MixStructureKind = 1;
    Put(kind::kCgrd, 2, {Rec(1, 1, 5, 1, 49)});
    EXPECT_EQ(Of(1).total, 0);
    Put(kind::kCgrd, 2, {Rec(1, 1, 5, 1, 50)});
    EXPECT_EQ(Of(1).total, 200);
    // Without a mixed structure they are not taken.
    gModel.MixStructureKind = 0;
    EXPECT_EQ(Of(1).total, 0);
}

TEST_F(WeightTest, UnitWeightsFromTheLists) {
    // Type 3 taking row 1 of the lists: every floor but finish 0 weighs
    // 500 N/m² (6 m² each).
    CurrentAppType = 3;
    ej().WeightUnitType(1);
    doc->Gene()->FinishFlor().Add("床A,100,600,500,0,,0");
    doc->Gene()->FinishFlor().Add("床B,100,900,800,0,,0");
    Put(kind::kEyuka, 3, {Rec(1, 1, 3, 4, 5), Rec(3, 1, 5, 4, 2), Rec(5, 1, 7, 4, 0)});
    EXPECT_EQ(Of(2).total, 6000);

    // Type 4: a roof on a dummy row weighs nothing, not even its snow; a
    // real row weighs its seismic load and the snow 30 cm x 20 x 0.35.
    Clear();
    CurrentAppType = 4;
    VQGene& g = *doc->Gene();
    g.FinishRoof().Add("ﾀﾞﾐｰ,0,0,0,0,,1");
    g.FinishRoof().Add("瓦,900,900,600,0,,2");
    g.SnowCheck(1);
    g.SnowHeight(30);
    g.SnowUnitWeight(20);
    g.SnowSpercent(35);
    g.Yanekoubai(0);
    ej().JyuuryouInit();
    EXPECT_EQ(ej().SnowFlatLoad(), 210);
    EXPECT_EQ(ej().SnowRoofLoad(), 210);
    Put(kind::kEyane, 3, {Rec(1, 1, 3, 3, 1), Rec(5, 1, 7, 3, 2)});
    EXPECT_EQ(Of(2).total, 4 * (600 + 210));

    // The heavy-snow zone with its short-term share left at 0 takes the
    // standard 0.35: 100 cm x 30 x 0.35 = 1050 N/m² on the roof, in the
    // storey's seismic weight.
    g.SnowZone(1);
    g.SnowHeight(100);
    g.SnowUnitWeight(30);
    g.SnowSpercent(0);
    ej().JyuuryouInit();
    EXPECT_EQ(ej().SnowFlatLoad(), 1050);
    EXPECT_EQ(ej().SnowRoofLoad(), 1050);
    EXPECT_EQ(Of(2).total, 4 * (600 + 1050));
}

TEST_F(WeightTest, ZonesAndEmptyKinds) {
    // Nothing drawn: every family is empty and the storey still succeeds.
    EXPECT_EQ(Of(1).total, 0);
    EXPECT_EQ(Of(2).total, 0);

    MemberRec a = Rec(5, 5, 0, 0, 1000), b = Rec(6, 6, 0, 0, 300);
    a.zone = 2;  // zone 1
    b.zone = 4;  // zone 2
    Put(kind::kPload, 3, {a, b});
    EXPECT_EQ(Of(2).total, 1300);
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    EXPECT_EQ(Of(2).total, 1000);
    gModel.CurrentZone = 2;
    EXPECT_EQ(Of(2).total, 300);
}

}  // namespace
}  // namespace zel::test
