// The floor-area, outline-plan and seismic-weight figures, the zone map,
// the joists and the registered beam names, read back from the recorded
// page items of one tile.
#include <algorithm>

#include "common/apptype.h"
#include "figure_tile_fixture.h"
#include "members/vqbeam.h"
#include "members/vqneda.h"
#include "report/figures/plan_floor_area.h"
#include "report/figures/plan_framing.h"
#include "report/figures/plan_zone_map.h"

namespace zel::test {
namespace {

class FloorAreaTest : public PlanTileTest {
protected:
    void SetUp() override {
        PlanTileTest::SetUp();
        ASSERT_EQ(JikuModuleSet(-1), -1);
        CurrentAppType = 4;
        // Finish entry 1 of each list carries loads; any other maps to none.
        Gene().FinishFlor().Add("床1,600,600,600,2,,0");
        Gene().FinishBalc().Add("バ1,400,400,400,1,,0");
        Gene().FinishRoof().Add("屋1,900,900,900,0,,1");
        Gene().FinishWall().Add("外壁,600,600,,0");
        Tile(3);
        OpenAtOrigin();
    }
    void TearDown() override {
        CurrentAppType = 0;
        PlanTileTest::TearDown();
    }
    // A tile of the figure kind at 10 mm per metre.
    void Tile(PlanFigureKind kind) {
        PlanFrame& f = Frame();
        f = PlanFrame{};
        f.FigureKind = kind;
        TileWindow(f, 10);
    }
    static bool In(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST_F(FloorAreaTest, FloorWithoutFinishEntryIsLeftOutOfFloorAreasButMarkedInWeights) {
    for (int16_t level : {1, 2}) {
        MemberSet(kind::kEyuka, level, 1, Rec(3, 3, 6, 6, 1));
        MemberSet(kind::kEyuka, level, 2, Rec(6, 3, 9, 6, 7));
    }
    DrawFloorAreaFigure(1);
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"ﾕｶ(1)"}));
    // The floor's diagonal (broken by its pen) from its lower-left corner
    // up to the right, every piece on it.
    const auto lines = Drawn<PrintLineItem>();
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines[0].x1, Px(3), 1e-3);
    EXPECT_NEAR(lines[0].y1, Py(3), 1e-3);
    for (const auto& l : lines) EXPECT_NEAR(l.x2 - Px(3), Py(3) - l.y2, 1e-2);

    Mark();
    DrawSeismicWeightFigure(1);
    const std::vector<std::string> t = TextsDrawn();
    EXPECT_TRUE(In(t, "F1")) << t.size();
    EXPECT_TRUE(In(t, "F2(*)"));
}

TEST_F(FloorAreaTest, LoftOfTheLevelAboveIsAStorageFloorNumberedApart) {
    MemberSet(kind::kEyuka, 2, 1, Rec(3, 3, 6, 6, 1));
    MemberSet(kind::kEyuka, 2, 2, Rec(6, 3, 9, 6, 1));
    // Level 3, ceiling height 1.4 m: a storage floor counted with storey 2.
    MemberSet(kind::kEyuka, 3, 1, Rec(3, 3, 6, 6, 1, 1.4f));
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    DrawFloorAreaFigure(2);
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"ﾕｶ(1)", "ﾕｶ(2)", "ﾓﾉｵｷ(1)"}));
}

TEST_F(FloorAreaTest, BalconiesInTheOutlinePlanAndTheWeightFigure) {
    MemberSet(kind::kEbalc, 2, 1, Rec(3, 3, 5, 4, 1));
    MemberSet(kind::kEbalc, 2, 2, Rec(6, 3, 8, 4, 9));
    Tile(-4);
    DrawSeismicBalconies(1);
    DrawSeismicRoofs(1);
    // Without a finish entry only the diagonal remains: no word, no outline.
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"ﾊﾞﾙｺﾆｰ"}));
    EXPECT_EQ(Drawn<PrintRectItem>().size(), 1u);
    bool second = false;
    for (const auto& l : Drawn<PrintLineItem>()) second = second || l.x1 >= Px(6) - 1e-3;
    EXPECT_TRUE(second) << "the second balcony's diagonal";

    Tile(3);
    Mark();
    DrawSeismicBalconies(1);
    DrawSeismicRoofs(1);
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"B1", "B2(*)"}));
    EXPECT_EQ(Drawn<PrintRectItem>().size(), 2u);
}

TEST_F(FloorAreaTest, ParapetsAndUpperAuxiliaryWallsOfTheWeightFigure) {
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    for (int16_t level : {3, 4}) MemberSet(kind::kBwall, level, 1, Rec(3, 8, 6, 8));
    DrawSeismicWeightFigure(2);
    EXPECT_TRUE(In(TextsDrawn(), "T1"));
    // The third storey draws no parapets of the level above.
    Mark();
    DrawSeismicWeightFigure(3);
    EXPECT_FALSE(In(TextsDrawn(), "T1"));

    // Upper auxiliary walls: one standing on a floor of the level above
    // belongs to that storey, one outside every floor is shown here.
    MemberSet(kind::kEyuka, 2, 1, Rec(3, 3, 6, 6, 1));
    MemberSet(kind::kTumakabe, 2, 1, Rec(4, 4, 5, 4));
    MemberSet(kind::kTumakabe, 2, 2, Rec(8, 9, 8, 11));
    MemberSet(kind::kTumakabe, 1, 1, Rec(8, 3, 10, 3));
    Mark();
    DrawSeismicWeightFigure(1);
    const std::vector<std::string> t = TextsDrawn();
    EXPECT_FALSE(In(t, "H1/2F"));
    EXPECT_TRUE(In(t, "H2/2F"));
    EXPECT_TRUE(In(t, "H1"));
    // The storey's own wall on an odd storey: label above its line (which
    // sits 0.5 mm beside the wall), the upper one's right of it.
    for (const auto& item : Drawn<PrintTextItem>()) {
        if (item.text == "H1") {
            EXPECT_LT(item.y, Py(3)) << item.y;
        }
        if (item.text == "H2/2F") {
            EXPECT_LT(item.x, Px(8)) << item.x;
        }
    }
}

TEST_F(FloorAreaTest, ZoneMapLegendHatchesAndCutBack) {
    PlanFrame& f = Frame();
    f.FigureKind = -1;
    f.FirstAxis = 1;
    f.AxisXLast = 9;
    f.AxisYLast = 7;
    f.FigureLeft = 5;
    f.LeftBand = 25;
    f.TopBand = 25;
    f.BottomBand = 10;
    f.RightBand = 10;
    const float x1 = AxisNumberPos(0, 1), y1 = AxisNumberPos(1, 1);
    const float x9 = AxisNumberPos(0, 9), y7 = AxisNumberPos(1, 7);
    f.PlanWindow = {x1, y1, x9, y7};
    f.PlanClipWindow = {x1 - 1, y1 - 1, x9 + 1, y7 + 1};
    // Three rectangles; the first numbered 3, the last far outside.
    gMembers.plain[kind::kZoning].Reset(1, 1, 3);
    MemberRec z1 = Rec(x1, y1, x1 + 2, y1 + 2);
    z1.zone = 3;
    MemberRec z2 = Rec(x1 + 3, y1, x1 + 4, y1 + 2);
    z2.zone = 2;
    MemberRec z3 = Rec(x1 + 4, y1, x9 + 30, y7 + 30);
    z3.zone = 4;
    gMembers.plain[kind::kZoning].At(1, 1) = z1;
    gMembers.plain[kind::kZoning].At(1, 2) = z2;
    gMembers.plain[kind::kZoning].At(1, 3) = z3;
    Prn().SetCurrentY(20);
    Mark();
    DrawZoneMap();

    const auto texts = Drawn<PrintTextItem>();
    auto at = [&](const std::string& s) {
        for (const auto& t : texts)
            if (t.text == s) return t;
        return PrintTextItem{};
    };
    EXPECT_NEAR(at("凡例 :").x, 10, 1e-3);
    // Two entries a row: No.2 from x = 25, No.3 from x = 95, both on the
    // first row; No.4 starts the second.
    EXPECT_NEAR(at("ゾーンNo.2").x, 25, 1e-3);
    EXPECT_NEAR(at("ゾーンNo.3").x, 95, 1e-3);
    EXPECT_NEAR(at("ゾーンNo.2").y, at("ゾーンNo.3").y, 1e-3);
    EXPECT_NEAR(at("ゾーンNo.4").x, 25, 1e-3);
    EXPECT_NEAR(at("ゾーンNo.4").y, at("ゾーンNo.2").y + 10, 1e-3);

    std::vector<PrintRectItem> fills;
    for (const auto& r : Drawn<PrintRectItem>())
        if (r.filled && r.hatch != 0) fills.push_back(r);
    ASSERT_EQ(fills.size(), 6u);  // three swatches, three rectangles
    // The first rectangle is hatched as zone 1 (style 4) whatever its
    // number; the others by theirs.
    EXPECT_EQ(fills[0].hatch, 4);
    EXPECT_EQ(fills[1].hatch, 5);
    EXPECT_EQ(fills[2].hatch, 7);
    EXPECT_EQ(fills[3].hatch, 4);
    // The far rectangle stops two modules beyond the last axes.
    const PrintRectItem& far = fills[5];
    const float right = std::max(far.x1, far.x2), top = std::min(far.y1, far.y2);
    const PlanFrame& g = Frame();
    EXPECT_NEAR(right, g.FigureOriginX + (x9 + 2 * 0.91f - x1) * 10, 1e-2);
    EXPECT_NEAR(top, g.FigureOriginY + (y7 - (y7 + 2 * 0.91f)) * 10, 1e-2);
    // The figure starts below the legend, and the grid is drawn over the
    // hatching: labels of the first and the last axes.
    EXPECT_GT(g.FigureTop, at("ゾーンNo.4").y);
    EXPECT_EQ(at("X9").text, "X9");
    EXPECT_EQ(at("Y7").text, "Y7");
}

TEST_F(FloorAreaTest, JoistsBetweenTheSupportsAndNotOnBeams) {
    // A floor panel two modules wide (x 3 .. 4.82) between beams along X at
    // y = 3 and y = 3.5: joists parallel to Y at half-module spacing.
    const float m = 0.91f, far = 3 + 2 * m;
    for (float y : {3.0f, 3.5f}) MemberSet(kind::kGird, 2, y == 3 ? 1 : 2, Rec(3, y, far, y));
    MemberSet(kind::kGird, 2, 3, Rec(3, 3, 3, 3.5f));
    MemberSet(kind::kFlor, 2, 1, Rec(3, 3, far, 3.5f, 1));
    // The seismic floor the support search looks across.
    MemberSet(kind::kEyuka, 2, 1, Rec(3, 3, far, 4, 1));
    // The joist design of the allowable-stress editions.
    if (!Document()->Neda()) Document()->AppChangeClsSet();
    ASSERT_NE(Document()->Neda(), nullptr);
    Document()->Neda()->Pit(m / 2);
    DrawJoists(2, kind::kFlor);
    // Supports 0.5 m apart: 0.2 m insets would leave 1 mm at 1/100, so the
    // joists run from 3.1 to 3.4. Four joists, the last on the far edge.
    auto joists = [&] {
        std::vector<float> xs;
        for (const auto& l : Drawn<PrintLineItem>())
            if (std::fabs(l.x1 - l.x2) < 1e-3 && std::fabs(std::fabs(l.y1 - l.y2) - 3) < 1e-2)
                xs.push_back(l.x1);
        return xs;
    };
    std::vector<float> xs = joists();
    ASSERT_EQ(xs.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(xs[static_cast<size_t>(i)], Px(3 + (i + 1) * m / 2), 1e-2);
    for (const auto& l : Drawn<PrintLineItem>()) {
        if (std::fabs(l.x1 - l.x2) > 1e-3) continue;
        EXPECT_NEAR(std::max(l.y1, l.y2), Py(3.1f), 1e-2);
        break;
    }
    // A beam along the far edge takes the last joist's place.
    MemberSet(kind::kGird, 2, 4, Rec(far, 3, far, 3.5f));
    Mark();
    DrawJoists(2, kind::kFlor);
    EXPECT_EQ(joists().size(), 3u);
    // Types 1 and 3 have no joists.
    for (int16_t type : {1, 3}) {
        CurrentAppType = type;
        Mark();
        DrawJoists(2, kind::kFlor);
        EXPECT_TRUE(Drawn<PrintLineItem>().empty()) << type;
    }
}

TEST_F(FloorAreaTest, RegisteredBeamNamesBelowOrBesideTheirBeams) {
    MemberSet(kind::kGird, 2, 1, Rec(3, 5, 7, 5));
    MemberSet(kind::kGird, 2, 2, Rec(9, 3, 9, 8));
    VQBeam& beams = *Document()->VQGird();
    beams.DataReSet({"2,大梁A,3,5,7,5,1,120,240,1", "2,大梁B,9,3,9,8,1,120,300,2",
                     "3,上の梁,3,5,7,5,1,120,240,1"});
    DrawBeamNames(2);
    const auto texts = Drawn<PrintTextItem>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "大梁A");
    // Horizontal: below the line y = Py(5) + 1.5; vertical: right of x + 2.
    EXPECT_GT(texts[0].y, Py(5));
    EXPECT_EQ(texts[1].text, "大梁B");
    EXPECT_NEAR(texts[1].x, Px(9) + 2, 1e-3);
}

}  // namespace
}  // namespace zel::test
