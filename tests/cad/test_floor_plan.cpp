// The floor plan drawing: the member geometry both writers share, and the
// DXF and Jw_cad files of the levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "cad/draw_settings.h"
#include "cad/floor_plan.h"
#include "cad/jwcad.h"
#include "common/apptype.h"
#include "dxf_check.h"
#include "dxf_fixture.h"
#include "model/outline.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

struct Shape {
    size_t lines = 0, plainLines = 0, texts = 0;
    std::vector<float> radii;
};
Shape ShapeOf(const PlanItems& items) {
    Shape s;
    for (const PlanItem& it : items) {
        if (it.kind == PlanItem::kLine) ++(it.plain ? s.plainLines : s.lines);
        if (it.kind == PlanItem::kCircle) s.radii.push_back(it.x2);
        if (it.kind == PlanItem::kText) ++s.texts;
    }
    return s;
}

PlanGeometry Plain() {
    PlanGeometry g;
    g.beamWidth = 150;
    g.clmB = 120;
    g.tukaB = 120;
    g.scale = 50;
    g.nedaPit = 0.455f;
    return g;
}

class FloorPlanTest : public HouseDxfTest {
protected:
    void SetUp() override {
        HouseDxfTest::SetUp();
        gModel.AxisOrigin = {0.91f, 0.91f};
    }
    // The dialog's defaults handed to both writers (A2, 1/50, ...).
    void Configure(VQDxf& d, jwcad& j, bool allLevels = true) {
        DrawSettingsLoad(form);  // no hardware file: hardware left out
        form.nedaPit = 0.455f;
        if (allLevels) form.chkKai = false;
        form.optOut = 1;
        ASSERT_EQ(DrawSettingsSet(form, d, j), 1);
        form.optOut = 0;
        ASSERT_EQ(DrawSettingsSet(form, d, j), 1);
    }
    // Two storeys: two columns on each storey, a beam on levels 2 and 3.
    static void TwoStoreyHouse() {
        Put(kind::kColm, 1, {Rec(0.91f, 0.91f), Rec(2.73f, 0.91f)});
        Put(kind::kColm, 2, {Rec(0.91f, 0.91f), Rec(2.73f, 0.91f)});
        Put(kind::kGird, 2, {Rec(0.91f, 0.91f, 2.73f, 0.91f)});
        Put(kind::kGird, 3, {Rec(0.91f, 0.91f, 2.73f, 0.91f)});
    }
    std::string JwText(const std::string& path) { return Utf8Of(path); }

    DrawForm form;
};

// Lines of a Jw_cad text from the layer line "lyn<name>" up to the next layer.
std::vector<std::string> JwLayerLines(const std::string& text, const std::string& name) {
    std::vector<std::string> out;
    size_t at = text.find("\r\nlyn" + name + "\r\n");
    if (at == std::string::npos) return out;
    at = text.find("\r\n", at + 2) + 2;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        if (line.rfind("ly", 0) == 0 || line.rfind("lg", 0) == 0) break;
        out.push_back(line);
        at = end + 2;
    }
    return out;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(FloorPlanGeometry, ColumnSymbolsFollowTheSettingAndTheThroughColumnCode) {
    ModelStateReset();
    struct Case {
        int16_t clmFlag, storey;
        float code;
        size_t lines;
        std::vector<float> radii;
    };
    // W = 150: r = 1.5 W / 2 = 112.5, the second circle r + 20 = 132.5;
    // ClmB = 120: a square of side 120, or a circle of radius 60.
    const Case cases[] = {
        {0, 1, 1, 4, {112.5f, 132.5f}},  // through storeys 1 and 2: a double circle
        {1, 1, 1, 0, {60}},              // circles: no through-column circles
        {0, 2, -1, 4, {112.5f, 132.5f}},
        {0, 2, 1, 4, {112.5f}},  // through storeys 2 and 3: one circle
        {0, 3, -1, 4, {112.5f}},
        {0, 1, 0, 4, {}},
    };
    for (const Case& c : cases) {
        ModelStateReset();
        Put(kind::kColm, c.storey, {Rec(1.82f, 1.82f, 0, 0, c.code)});
        PlanGeometry g = Plain();
        g.clmFlag = c.clmFlag;
        const Shape s = ShapeOf(ColumnItems(g, c.storey));
        EXPECT_EQ(s.lines, c.lines) << c.clmFlag << "/" << c.storey << "/" << c.code;
        EXPECT_EQ(s.radii, c.radii) << c.clmFlag << "/" << c.storey << "/" << c.code;
    }
    // The square itself: corners 60 mm off the centre (1820, 1820).
    ModelStateReset();
    Put(kind::kColm, 1, {Rec(1.82f, 1.82f)});
    const PlanItems sq = ColumnItems(Plain(), 1);
    ASSERT_EQ(sq.size(), 4u);
    EXPECT_FLOAT_EQ(sq[0].x1, 1760);
    EXPECT_FLOAT_EQ(sq[0].y1, 1760);
    EXPECT_FLOAT_EQ(sq[0].x2, 1880);
    EXPECT_FLOAT_EQ(sq[2].y1, 1880);
    // A storey the array does not hold draws nothing.
    EXPECT_TRUE(ColumnItems(Plain(), 7).empty());
    ModelStateReset();
}

TEST(FloorPlanGeometry, JoistsFollowTheCornerOrderOfThePanel) {
    ModelStateReset();
    MemberArrayRedim(kind::kGird, 3);
    MemberArrayRedim(kind::kCgrd, 3);
    gModel.StoreyCount = 2;
    const PlanGeometry g = Plain();
    struct Case {
        const char* what;
        float x1, y1, x2, y2;
        size_t count;
        bool alongY;
    };
    // Two modules (1.82 m) at half a module (0.455 m): 1.82 / 0.455 = 4
    // steps, five joists, the first on the panel's edge.
    const Case cases[] = {
        {"up right", 0.91f, 0.91f, 2.73f, 2.73f, 5, true},
        {"down right", 0.91f, 2.73f, 2.73f, 0.91f, 5, false},
        {"down left", 2.73f, 2.73f, 0.91f, 0.91f, 5, false},
        {"up left", 2.73f, 0.91f, 0.91f, 2.73f, 0, false},
    };
    for (const Case& c : cases) {
        const PlanItems items = NedaLinesItems(g, 2, c.x1, c.y1, c.x2, c.y2, 0.91f, 2.73f);
        ASSERT_EQ(items.size(), c.count) << c.what;
        for (const PlanItem& it : items) {
            if (c.alongY) {
                EXPECT_FLOAT_EQ(it.x1, it.x2) << c.what;
                // Between the supports, less half the drawn beam width.
                EXPECT_FLOAT_EQ(it.y1, 910 + 75) << c.what;
                EXPECT_FLOAT_EQ(it.y2, 2730 - 75) << c.what;
            } else {
                EXPECT_FLOAT_EQ(it.y1, it.y2) << c.what;
                EXPECT_FLOAT_EQ(it.x1, 910 + 75) << c.what;
            }
        }
    }
    const PlanItems up = NedaLinesItems(g, 2, 0.91f, 0.91f, 2.73f, 2.73f, 0.91f, 2.73f);
    ASSERT_EQ(up.size(), 5u);
    EXPECT_FLOAT_EQ(up.front().x1, 910);
    EXPECT_NEAR(up.back().x1, 2730, 0.01);
    // A joist on a beam line is left out: a beam along the panel's left edge.
    Put(kind::kGird, 2, {Rec(0.91f, 0.91f, 0.91f, 2.73f)});
    const PlanItems less = NedaLinesItems(g, 2, 0.91f, 0.91f, 2.73f, 2.73f, 0.91f, 2.73f);
    ASSERT_EQ(less.size(), 4u);
    EXPECT_NEAR(less.front().x1, 1365, 0.01);
    ModelStateReset();
}

TEST_F(FloorPlanTest, BeamEndAtAnUpperColumnPartIsClosedInDxfOnly) {
    TwoStoreyHouse();
    // The storey-2 column at the beam's start is the upper part of a column
    // from storey 1 (code -1).
    MemberSet(kind::kColm, 2, 1, Rec(0.91f, 0.91f, 0, 0, -1));
    VQDxf d;
    jwcad j;
    Configure(d, j);
    const PlanGeometry g{0, 0, 150, 120, 120, 0, 1, 50, 0.455f};
    const PlanItems beam = BeamItems(g, 2, true);
    const Shape s = ShapeOf(beam);
    EXPECT_EQ(s.lines, 2u);
    ASSERT_EQ(s.plainLines, 1u);
    // Shortened by W/2 = 75 at the start, the two sides 75 right and left.
    const PlanItem& end = beam.back();
    EXPECT_FLOAT_EQ(end.x1, 985);
    EXPECT_FLOAT_EQ(end.y1, 835);
    EXPECT_FLOAT_EQ(end.x2, 985);
    EXPECT_FLOAT_EQ(end.y2, 985);

    const std::string dxf = dir.File("plan.dxf");
    ASSERT_EQ(d.SanWrite(dxf, {}), 0);
    const DxfReadBack r = EzdxfRead(dxf);
    ASSERT_TRUE(r.ok) << r.failure;
    size_t hari2 = 0, byLayer = 0;
    for (const DxfEntityRead& e : r.entities) {
        if (e.layer != "HARI-2" || e.type != "LINE") continue;
        ++hari2;
        if (e.color == 256) ++byLayer;
    }
    EXPECT_EQ(hari2, 3u);
    EXPECT_EQ(byLayer, 1u) << "the end line takes the layer's colour";

    const std::string jw = dir.File("vqtojwf.dat");
    ASSERT_EQ(j.SanWrite(jw, {}), 0);
    size_t jwLines = 0;
    for (const std::string& l : JwLayerLines(JwText(jw), "ﾊﾘ-2"))
        if (l.rfind("lt", 0) != 0 && l.rfind("lc", 0) != 0) ++jwLines;
    EXPECT_EQ(jwLines, 2u) << "Jw_cad closes beam ends only below the top storey";
}

TEST_F(FloorPlanTest, TwoStoreyHouseAsDxfPassesTheReaderWithLevelLayersAndLabels) {
    TwoStoreyHouse();
    VQDxf d;
    jwcad j;
    Configure(d, j);
    const std::string file = dir.File("plan.dxf");
    ASSERT_EQ(d.SanWrite(file, {}), 0);
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(fs::exists(EntitiesFile()));
    // Storey 1: two squares (8 lines); level 2: two squares, two crosses
    // below (4), a beam (2) and its label; level 3: two crosses, a beam and
    // its label: 8 + 8 + 4 + 2 + 1 + 4 + 2 + 1 = 30.
    // The legends and the axis chains lie on their own layers.
    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    for (const std::string& e : r.errors) ADD_FAILURE() << "audit: " << e;
    std::vector<std::string> memberTexts;
    size_t members = 0;
    for (const DxfEntityRead& e : r.entities) {
        if (e.layer.find("HANREI") != std::string::npos || e.layer.rfind("AXIS", 0) == 0) continue;
        ++members;
        if (e.type == "TEXT") memberTexts.push_back(e.text);
    }
    EXPECT_EQ(members, 30u);
    EXPECT_EQ(memberTexts, (std::vector<std::string>{"270x120", "240x120"}));
    for (const char* layer : {"HASIRA-1", "HASIRA-2", "SITAC-2", "HARI-2", "SITAC-3", "HARI-3"})
        EXPECT_TRUE(r.HasLayer(layer)) << layer;
    EXPECT_FALSE(r.HasLayer("SHD-1")) << "hardware left out";
    // The grid origin 5 modules from the drawing origin: the column at the
    // origin (0.91, 0.91) lies at 5 x 910 = 4550 mm, its square 60 mm off.
    EXPECT_NEAR(r.entities[0].at[0], 4550 - 60, 1e-3);
    EXPECT_NEAR(r.entities[0].at[1], 4550 - 60, 1e-3);
    // Levels in ascending order; the legends follow the roof level.
    const std::vector<std::string> texts = r.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "伏図凡例"), 1);
    for (const DxfEntityRead& e : r.entities) EXPECT_NE(e.layer.rfind("SHD", 0), 0u) << e.layer;
}

TEST_F(FloorPlanTest, TwoStoreyHouseAsJwTextHasScalesAndOneGroupPerLevel) {
    TwoStoreyHouse();
    Put(kind::kMune, 3, {Rec(0.91f, 1.82f, 2.73f, 1.82f)});
    VQDxf d;
    jwcad j;
    Configure(d, j);
    const std::string file = dir.File("vqtojwf.dat");
    ASSERT_EQ(j.SanWrite(file, {}), 0);
    const std::string text = JwText(file);
    std::string hs = "hs";
    for (int i = 0; i < 16; ++i) hs += " 50";
    EXPECT_EQ(text.substr(0, hs.size() + 2), hs + "\r\n");
    EXPECT_NE(text.find("\r\ncn3\r\n"), std::string::npos) << "文字種 3";
    for (const char* g : {"lg1\r\nlgn1階", "lg2\r\nlgn2階", "lg3\r\nlgn3階"})
        EXPECT_EQ(Count(text, g), 1u) << g;
    // The levels, the foundation (the dialog's default puts it in the same
    // file), then the symbol and hardware legends (no specification in use).
    EXPECT_EQ(Count(text, "\r\nlgn"), 6u);
    EXPECT_NE(text.find("\"2 階  伏  図"), std::string::npos);
    // The ridge layer is named by the level alone.
    EXPECT_NE(text.find("\r\nlyA 1\r\nlyn3\r\n"), std::string::npos);
    // The size label of level 2 along its beam.
    EXPECT_NE(text.find("\"270x120"), std::string::npos);
}

TEST_F(FloorPlanTest, ChosenLevelIsDrawnAloneAndTheLegendsOnlyAfterTheRoof) {
    TwoStoreyHouse();
    VQDxf d;
    jwcad j;
    Configure(d, j);
    struct Case {
        int16_t kai;
        std::vector<std::string> levels;
        bool legends;
    };
    const Case cases[] = {
        {2, {"lg2"}, false}, {3, {"lg3"}, true}, {0, {"lg1", "lg2", "lg3"}, true}};
    for (const Case& c : cases) {
        d.Kai(c.kai);
        j.SetKai(c.kai);
        const std::string dxf = dir.File("kai.dxf");
        ASSERT_EQ(d.SanWrite(dxf, {}), 0);
        const DxfReadBack r = EzdxfRead(dxf);
        ASSERT_TRUE(r.ok);
        const std::vector<std::string> texts = r.Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "伏図凡例"), c.legends ? 1 : 0) << c.kai;
        EXPECT_EQ(r.HasLayer("HARI-2"), c.kai == 0 || c.kai == 2) << c.kai;
        EXPECT_EQ(r.HasLayer("HASIRA-1"), c.kai == 0) << c.kai;
        EXPECT_EQ(r.HasLayer("HARI-3"), c.kai == 0 || c.kai == 3) << c.kai;

        const std::string jw = dir.File("kai.dat");
        ASSERT_EQ(j.SanWrite(jw, {}), 0);
        const std::string text = JwText(jw);
        EXPECT_EQ(Count(text, "\r\nlgn伏図凡例\r\n"), c.legends ? 1u : 0u) << c.kai;
        std::vector<std::string> groups;
        for (const char* g : {"lg1", "lg2", "lg3"})
            if (text.find(std::string("\r\n") + g + "\r\n") != std::string::npos)
                groups.push_back(g);
        EXPECT_EQ(groups, c.levels) << c.kai;
    }
}

TEST_F(FloorPlanTest, SecondaryMembersOnlyInTheTypesThatCarryThem) {
    TwoStoreyHouse();
    Put(kind::kMoya, 3, {Rec(0.91f, 1.82f, 2.73f, 1.82f)});
    Put(kind::kTuka, 3, {Rec(1.82f, 1.82f)});
    for (const int16_t type : {1, 2, 3, 4}) {
        CurrentAppType = type;
        VQDxf d;
        jwcad j;
        Configure(d, j);
        const std::string dxf = dir.File("type.dxf");
        ASSERT_EQ(d.SanWrite(dxf, {}), 0);
        const DxfReadBack r = EzdxfRead(dxf);
        ASSERT_TRUE(r.ok);
        const bool carried = type == 2 || type == 4;
        EXPECT_EQ(r.HasLayer("MOYA-3"), carried) << type;
        EXPECT_EQ(r.HasLayer("TUKA-3"), carried) << type;
        const std::string jw = dir.File("type.dat");
        ASSERT_EQ(j.SanWrite(jw, {}), 0);
        EXPECT_EQ(JwText(jw).find("lynﾂｶ3") != std::string::npos, carried) << type;
    }
}

TEST_F(FloorPlanTest, HardwareMarksAndTheirLayerOnlyWhenAsked) {
    TwoStoreyHouse();
    VQDxf d;
    jwcad j;
    Configure(d, j);
    d.SHDDraw(0);
    j.SetSHDDraw(0);
    HardwareLabels labels(2, 1, 2);
    for (const int16_t storey : {1, 2}) labels.Set(2, storey, "HD-20/HD-20");
    const std::string dxf = dir.File("shd.dxf");
    ASSERT_EQ(d.SanWrite(dxf, labels), 0);
    const DxfReadBack r = EzdxfRead(dxf);
    ASSERT_TRUE(r.ok);
    // Storeys 1 and 2, not the roof level, two circles each; the foundation
    // in the same file marks the hold-down at the foot of storey 1.
    std::map<std::string, int> circles;
    for (const DxfEntityRead& e : r.entities)
        if (e.type == "CIRCLE" && e.layer.rfind("SHD", 0) == 0) ++circles[e.layer];
    EXPECT_EQ(circles, (std::map<std::string, int>{{"SHD-0", 2}, {"SHD-1", 2}, {"SHD-2", 2}}));
    EXPECT_TRUE(r.HasLayer("SHD-1"));
    EXPECT_TRUE(r.HasLayer("SHD-2"));
    EXPECT_FALSE(r.HasLayer("SHD-3"));
}

TEST_F(FloorPlanTest, ZeroBeamOrColumnWidthWritesNothingInBothMedia) {
    TwoStoreyHouse();
    for (const bool zeroColumn : {true, false}) {
        VQDxf d;
        jwcad j;
        Configure(d, j);
        if (zeroColumn) {
            d.ClmB(0);
            j.SetClmB(0);
        } else {
            d.DrawGirdB(0);
            j.SetDrawGirdB(0);
        }
        platform.messages->Clear();
        const std::string dxf = dir.File("zero.dxf"), jw = dir.File("zero.dat");
        EXPECT_EQ(d.SanWrite(dxf, {}), kPlanRefused);
        EXPECT_EQ(j.SanWrite(jw, {}), kPlanRefused);
        EXPECT_FALSE(fs::exists(dxf));
        EXPECT_FALSE(fs::exists(jw));
        ASSERT_EQ(Asked().size(), 2u);
        EXPECT_EQ(Asked()[0].text, "梁描画巾または柱巾が０です。");
        EXPECT_EQ(Asked()[1].text, "梁描画巾または柱巾が０です。");
    }
}

// A floor panel between two beams across Y (its seismic floor reaching
// beyond it): joists in DXF on a layer of their own; Jw_cad leaves out a panel whose finish has no
// real entry.
TEST_F(FloorPlanTest, FloorPanelBetweenBeamsGetsItsJoists) {
    TwoStoreyHouse();
    Put(kind::kGird, 2,
        {Rec(0.91f, 0.91f, 2.73f, 0.91f), Rec(0.91f, 2.73f, 2.73f, 2.73f),
         Rec(0.91f, 0.91f, 0.91f, 2.73f), Rec(2.73f, 0.91f, 2.73f, 2.73f)});
    Put(kind::kFlor, 2, {Rec(0.91f, 0.91f, 2.73f, 2.73f, 1)});
    // The seismic floor reaching past the panel: the far support is found.
    Put(kind::kEyuka, 2, {Rec(0.91f, 0.91f, 2.73f, 4.55f)});
    const auto saved = FinishDamyIndexHook.Get();
    for (const int16_t finish : {int16_t{1}, int16_t{-1}}) {
        FinishDamyIndexHook = [finish](int16_t, int16_t) { return finish; };
        VQDxf d;
        jwcad j;
        Configure(d, j);
        const std::string dxf = dir.File("joists.dxf");
        ASSERT_EQ(d.SanWrite(dxf, {}), 0);
        const DxfReadBack r = EzdxfRead(dxf);
        ASSERT_TRUE(r.ok) << r.failure;
        size_t joists = 0;
        for (const DxfEntityRead& e : r.entities)
            if (e.layer == "FNEDA-2") ++joists;
        // Five positions 0.455 m apart; the two on the beams at the panel's
        // edges are left out.
        EXPECT_EQ(joists, 3u) << "DXF draws every panel";
        const std::string jw = dir.File("joists.dat");
        ASSERT_EQ(j.SanWrite(jw, {}), 0);
        size_t jwJoists = 0;
        for (const std::string& l : JwLayerLines(JwText(jw), "ﾕｶ2"))
            if (l.rfind("lt", 0) != 0 && l.rfind("lc", 0) != 0) ++jwJoists;
        EXPECT_EQ(jwJoists, finish > 0 ? 3u : 0u) << finish;
    }
    FinishDamyIndexHook = saved;
}

}  // namespace
}  // namespace zel::test
