// Framing elevations as DXF drawings and Jw_cad text: layers, placement,
// the frame's dimensions and texts, and the same members in both media.
#include <gtest/gtest.h>

#include <sstream>

#include "cad/jiku_drawing.h"
#include "cad/jwcad.h"
#include "cad/vqdxf.h"
#include "dxf_check.h"
#include "dxf_fixture.h"
#include "common/apptype.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "text_pattern.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

using kind::kColm;
using kind::kEwall;
using kind::kGird;

class JikuDrawing : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        gModel.StoreyCount = 2;
        gModel.TopStorey = 2;
        gModel.FirstWoodStorey = 1;
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 0.0f, 0.0f};
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
        savedApp_ = CurrentAppType;
        CurrentAppType = 4;
        dxf.DrawScale(50);
        dxf.FontSize(3);
        dxf.FontWidth(1);
        dxf.ClmB(120);
        jw.SetDrawScale(50);
        jw.SetFontWidth(3);
        jw.SetClmB(120);
        jw.JikuOffGroup(0, 0, 0, "0");
    }
    void TearDown() override {
        CurrentAppType = savedApp_;
        DxfTest::TearDown();
    }
    // Three frame lines: X1 and X3 (x = 1.82, 3.64) and Y1 (y = 0.91),
    // a frame of four columns with sills, beams and two braced walls.
    static void ThreeLines() {
        Put(kColm, 1, {Rec(1.82f, 0.91f), Rec(1.82f, 2.73f), Rec(3.64f, 0.91f),
                       Rec(3.64f, 2.73f)});
        Put(kGird, 1, {Rec(1.82f, 0.91f, 1.82f, 2.73f, 0, 120, 120),
                       Rec(3.64f, 0.91f, 3.64f, 2.73f, 0, 120, 120),
                       Rec(1.82f, 0.91f, 3.64f, 0.91f, 0, 120, 120)});
        Put(kGird, 2, {Rec(1.82f, 0.91f, 1.82f, 2.73f, 0, 120, 240),
                       Rec(3.64f, 0.91f, 3.64f, 2.73f, 0, 120, 240),
                       Rec(1.82f, 0.91f, 3.64f, 0.91f, 0, 120, 270)});
        Put(kEwall, 1, {Rec(1.82f, 0.91f, 1.82f, 2.73f, 1, 3), Rec(1.82f, 0.91f, 3.64f, 0.91f, 1, 1)});
    }
    static std::vector<std::string> Lines3() { return {"X- 1.82", "X- 3.64", "Y- 0.91"}; }
    std::string Out(const char* name) const { return dir.File(name); }

    VQDxf dxf;
    jwcad jw;
    int16_t savedApp_ = 0;
};

// The LINE entities of a layer standing right of the height column and
// above the ground line: the members.
size_t DxfMemberLines(const DxfReadBack& r, const std::string& layer, float xMin, float y0) {
    size_t n = 0;
    for (const DxfEntityRead& e : r.entities)
        if (e.type == "LINE" && e.layer == layer && std::min(e.at[0], e.at[2]) > xMin &&
            std::max(e.at[1], e.at[3]) > y0 + 0.5)
            ++n;
    return n;
}

// The same count from Jw_cad text, per layer in file order.
std::vector<size_t> JwMemberLines(const std::string& text, float xMin) {
    std::vector<size_t> counts;
    static const Pattern rec(R"(^(-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)\r?$)");
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("ly", 0) == 0 && line.rfind("lyn", 0) != 0) counts.push_back(0);
        if (counts.empty()) continue;
        const auto m = rec.Match(line);
        if (!m) continue;
        const double x1 = std::stod((*m)[1]), y1 = std::stod((*m)[2]);
        const double x2 = std::stod((*m)[3]), y2 = std::stod((*m)[4]);
        if (std::min(x1, x2) > xMin && std::max(y1, y2) > 0.5) ++counts.back();
    }
    return counts;
}

TEST_F(JikuDrawing, DxfLayersPlacementAndFrameTexts) {
    ThreeLines();
    dxf.JikuOptions().braceName = [](int16_t i) { return i == 1 ? "筋かい 45x90" : ""; };
    const std::string file = Out("軸組 図.dxf");
    const int32_t count = dxf.JikuGumi(file, Lines3());
    // Along X1 and X3: sill and beam each; along Y1 sill and beam.
    EXPECT_EQ(count, 6);
    const std::string text = ReadFileBytes(file);
    // The LAYER table in list order, the current layer the last elevation's.
    const size_t x0 = text.find("LAYER\r\n  2\r\nX-0"), x1 = text.find("LAYER\r\n  2\r\nX-1"),
                 y2 = text.find("LAYER\r\n  2\r\nY-2");
    ASSERT_NE(x0, std::string::npos);
    EXPECT_LT(x0, x1);
    EXPECT_LT(x1, y2);
    EXPECT_NE(text.find("$CLAYER\r\n  8\r\nY-2\r\n"), std::string::npos);
    EXPECT_EQ(text.find("BLOCKS"), std::string::npos);
    EXPECT_FALSE(fs::exists(EntitiesFile()));

    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_TRUE(r.errors.empty());
    // Module 0.91: the ground line of every elevation at y = 4550 from x = 1820.
    const float y0 = 4550, xL = 1820, B = 350;
    for (const std::string layer : {"X-0", "X-1", "Y-2"}) {
        bool ground = false;
        size_t points = 0;
        std::vector<std::string> texts;
        for (const DxfEntityRead& e : r.entities) {
            if (e.layer != layer) continue;
            if (e.type == "LINE" && e.at[0] == xL && e.at[1] == y0 && e.at[3] == y0) ground = true;
            if (e.type == "POINT") {
                ++points;
                EXPECT_EQ(e.color, 4);
            }
            if (e.type == "TEXT") texts.push_back(e.text);
        }
        EXPECT_TRUE(ground) << layer;
        EXPECT_GT(points, 0u) << layer;
        for (const char* t : {"土台天端", "2F梁天端", "桁天端", "400", "2,900", "2,800", "6,100"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << layer << " " << t;
    }
    // Labels read back: titles, axis labels and spans, member sizes.
    auto onLayer = [&](const std::string& layer, const std::string& t) {
        for (const DxfEntityRead& e : r.entities)
            if (e.layer == layer && e.type == "TEXT" && e.text == t) return true;
        return false;
    };
    EXPECT_TRUE(onLayer("X-0", "X1"));
    EXPECT_TRUE(onLayer("X-1", "X3"));
    // y = 0.91 lies a module before the first Y axis: its label as the axes name it.
    std::string yLabel = JikuName(1, 0.91f);
    yLabel.erase(0, yLabel.find_first_not_of(' '));
    yLabel.erase(yLabel.find_last_not_of(' ') + 1);
    EXPECT_TRUE(onLayer("Y-2", yLabel)) << yLabel;
    EXPECT_TRUE(onLayer("X-0", "1,820"));  // the span Y1 to Y3
    EXPECT_TRUE(onLayer("X-0", "120x240"));
    EXPECT_TRUE(onLayer("Y-2", "120x270"));
    // The bearing walls carry their specification's name.
    EXPECT_TRUE(onLayer("X-0", "(筋かい 45x90)"));
    EXPECT_TRUE(onLayer("Y-2", "(筋かい 45x90)"));
    EXPECT_FALSE(onLayer("X-1", "(筋かい 45x90)"));
    // The title stands 4 B under the ground line at the left margin.
    for (const DxfEntityRead& e : r.entities)
        if (e.type == "TEXT" && e.text == "X1" && e.layer == "X-0" && e.at[1] == y0 - 4 * B) {
            EXPECT_FLOAT_EQ(e.at[0], xL);
        }
    // Y1 starts on its axis: no dimension from the start to the first axis.
    EXPECT_FALSE(onLayer("Y-2", "0"));
}

TEST_F(JikuDrawing, DxfStartBeforeTheFirstAxisGetsItsDimension) {
    // A beam along Y1 starting 0.5 m before X1.
    Put(kColm, 1, {Rec(1.32f, 0.91f), Rec(3.64f, 0.91f)});
    Put(kGird, 2, {Rec(1.32f, 0.91f, 3.64f, 0.91f, 0, 120, 240)});
    const std::string file = Out("a.dxf");
    ASSERT_GT(dxf.JikuGumi(file, {"Y- 0.91"}), 0);
    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    const auto texts = r.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "500"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2,320"), texts.end());  // overall length
}

TEST_F(JikuDrawing, RefusalsAndEmptyLines) {
    ThreeLines();
    const std::string file = Out("b.dxf");
    const std::string jwFile = Out("b.dat");
    // Column width 0: the message, no file in either medium.
    dxf.ClmB(0);
    jw.SetClmB(0);
    EXPECT_EQ(dxf.JikuGumi(file, Lines3()), 0);
    EXPECT_EQ(jw.JikuGumi(jwFile, Lines3()), 0);
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked()[0].text, "柱巾が０または階高が不明です。");
    EXPECT_EQ(Asked()[1].text, "柱巾が０または階高が不明です。");
    EXPECT_TRUE(dxf.JikuRefused());
    EXPECT_TRUE(jw.JikuRefused());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(jwFile));
    // A storey height of 0 likewise.
    dxf.ClmB(120);
    gModel.StoreyHeights[2] = 0;
    EXPECT_EQ(dxf.JikuGumi(file, Lines3()), 0);
    EXPECT_EQ(Asked().back().text, "柱巾が０または階高が不明です。");
    gModel.StoreyHeights[2] = 2.8f;
    // An origin offset y of 0 is a sound plan: it is written.
    jw.SetClmB(120);
    gModel.AxisOrigin = {0.0f, 0.0f};
    EXPECT_GT(jw.JikuGumi(jwFile, Lines3()), 0);
    EXPECT_TRUE(fs::exists(jwFile));
    // An empty list or a line with nothing on it: 0, nothing written, no message.
    const size_t asked = Asked().size();
    EXPECT_EQ(dxf.JikuGumi(file, {""}), 0);
    EXPECT_EQ(dxf.JikuGumi(file, {"X- 9.1"}), 0);
    EXPECT_EQ(jw.JikuGumi(Out("c.dat"), {"X- 9.1"}), 0);
    EXPECT_FALSE(dxf.JikuRefused());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(Out("c.dat")));
    EXPECT_FALSE(fs::exists(EntitiesFile()));
    EXPECT_EQ(Asked().size(), asked);
}

TEST_F(JikuDrawing, JwGroupsLayersAndPlacement) {
    ThreeLines();
    jw.SetDrawScale(100);
    std::vector<std::string> lines;
    for (int i = 0; i < 17; ++i) lines.push_back(i % 2 ? "X- 3.64" : "X- 1.82");
    const std::string file = Out("vqtojwj.dat");
    ASSERT_GT(jw.JikuGumi(file, lines), 0);
    const std::string t = Cp932ToUtf8(ReadFileBytes(file)).text;
    EXPECT_EQ(t.rfind("cn2\r\nlg0\r\nlgn軸組図\r\nly0 1\r\nlynX- 1.82\r\n", 0), 0u) << t.substr(0, 80);
    EXPECT_NE(t.find("lyF 1\r\nlynX- 3.64\r\n"), std::string::npos);
    EXPECT_NE(t.find("lg1\r\nlgn軸組図1\r\nly0 1\r\nlynX- 1.82\r\n"), std::string::npos);
    // Scale 100: the title at (-4000, -1000), the heights at x = -3300 and -4000.
    EXPECT_NE(t.find("ch -4000 -1000 "), std::string::npos);
    EXPECT_NE(t.find("-3300.00 0.00 -3300.00 400.00"), std::string::npos);
    EXPECT_NE(t.find("-4000.00 0.00 -4000.00 6100.00"), std::string::npos);

    // A GL offset of 0.5 m raises the levels; the ground line stays at 0.
    jw.JikuOffGroup(0, 0, 0.5f, "0");
    ASSERT_GT(jw.JikuGumi(file, {"X- 1.82"}), 0);
    const std::string g = Cp932ToUtf8(ReadFileBytes(file)).text;
    EXPECT_NE(g.find("-3300.00 0.00 -3300.00 900.00"), std::string::npos);
    EXPECT_NE(g.find("\" 900\r\n") == std::string::npos ? g.find("\"900\r\n") : 0,
              std::string::npos);
    EXPECT_NE(g.find("-4000.00 0.00 "), std::string::npos);  // ground line from the margin
}

TEST_F(JikuDrawing, BothMediaDrawTheSameMembers) {
    ThreeLines();
    const std::string d = Out("same.dxf"), j = Out("same.dat");
    const int32_t nd = dxf.JikuGumi(d, Lines3());
    const int16_t nj = jw.JikuGumi(j, Lines3());
    EXPECT_EQ(nd, nj);
    const DxfReadBack r = EzdxfRead(d);
    ASSERT_TRUE(r.ok) << r.failure;
    const float B = 350;
    const std::vector<size_t> jwCounts =
        JwMemberLines(Cp932ToUtf8(ReadFileBytes(j)).text, -40 * 50 + 4 * B + 1);
    ASSERT_EQ(jwCounts.size(), 3u);
    const char* layers[] = {"X-0", "X-1", "Y-2"};
    for (size_t i = 0; i < 3; ++i) {
        const size_t n = DxfMemberLines(r, layers[i], 1820 + 4 * B + 1, 4550);
        EXPECT_GT(n, 0u) << layers[i];
        EXPECT_EQ(n, jwCounts[i]) << layers[i];
    }
}

TEST_F(JikuDrawing, MixedStructureDrawsItsFirstWoodenLevelOnce) {
    // Wood from storey 2: level 2 is the sill of the wooden frame.
    gModel.FirstWoodStorey = 2;
    gModel.MixStructureKind = 1;
    Put(kColm, 2, {Rec(1.82f, 0.91f), Rec(1.82f, 2.73f)});
    Put(kGird, 2, {Rec(1.82f, 0.91f, 1.82f, 2.73f, 0, 120, 120)});
    Put(kGird, 3, {Rec(1.82f, 0.91f, 1.82f, 2.73f, 0, 120, 240)});
    // One sill and one beam, in both media.
    EXPECT_EQ(dxf.JikuGumi(Out("m.dxf"), {"X- 1.82"}), 2);
    EXPECT_EQ(jw.JikuGumi(Out("m.dat"), {"X- 1.82"}), 2);
    const DxfReadBack r = EzdxfRead(Out("m.dxf"));
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_TRUE(r.errors.empty());
}

TEST(BraceLinesTest, ThreeLinesCutAtThePanel) {
    std::vector<ElevationItem> items;
    // A 1000 x 1000 panel: the offset lines end on its sides.
    BraceLines(0, 0, 1000, 1000, items);
    ASSERT_EQ(items.size(), 3u);
    const float d = 50.0f * std::sqrt(2.0f);  // 50 mm across is d along a side
    EXPECT_NEAR(items[1].x1, 0, 0.01);
    EXPECT_NEAR(items[1].y1, d, 0.01);
    EXPECT_NEAR(items[1].x2, 1000 - d, 0.01);
    EXPECT_NEAR(items[1].y2, 1000, 0.01);
    EXPECT_NEAR(items[2].x1, d, 0.01);
    EXPECT_NEAR(items[2].y1, 0, 0.01);
}

}  // namespace
}  // namespace zel::test
