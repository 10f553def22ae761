// The marks of the floor plan: brace symbols and wall names, hardware marks
// and the axis dimension chains, as geometry and in written files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>

#include "cad/draw_settings.h"
#include "cad/floor_marks.h"
#include "cad/jwcad.h"
#include "cad/vqdxf.h"
#include "common/apptype.h"
#include "common/fileio.h"
#include "dxf_check.h"
#include "dxf_fixture.h"
#include "member_builders.h"
#include "model/vqcad.h"

namespace zel::test {
namespace {

// End points of one expected line in drawing millimetres. The start comes first, and the
// comparison below keeps that order.
struct Seg {
    float x1, y1, x2, y2;
};

// The 0.01 tolerance absorbs float rounding, for example in 1.91 m less the 1 m offset. A line
// drawn from the opposite end does not match, so the tables also fix the direction of drawing.
bool Same(const PlanItem& it, const Seg& s) {
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    return near(it.x1, s.x1) && near(it.y1, s.y1) && near(it.x2, s.x2) && near(it.y2, s.y2);
}

// A slot whose x1 is 0 is empty: the walls lie at x 1.. m, drawn from 0.
PlanGeometry Geometry() {
    // The offsets are in metres and are added before conversion to millimetres, so a column at x 5
    // is drawn at (5 - 1) * 1000 = 4000. The beam width 150 is the W, and the scale 100 the S, of
    // the formulas in the tests.
    PlanGeometry g;
    g.offX = -1;
    g.offY = -1;
    g.beamWidth = 150;
    g.scale = 100;
    return g;
}

// Axes X1..X4 and Y1..Y4 at 0.91, 1.82, 3.64, 4.55 m (spacings 0.91, 1.82,
// 0.91), the index -3.. entries before them; the table goes on beyond the
// building's extent, which ends the chains.
void FourAxes() {
    // Three entries precede the first axis, so X1 is the 0.91 entry. An extent of 3 reaches three
    // spacings further, to 4.55, and 5.46 and 6.37 must not show up in a chain.
    const std::vector<float> pos{-1.82f, -0.91f, 0.0f, 0.91f, 1.82f, 3.64f, 4.55f, 5.46f, 6.37f};
    gModel.Axes.pos = {pos, pos};
    gModel.ExtentAxisX = 3;
    gModel.ExtentAxisY = 3;
    gModel.AxisOrigin = {0.91f, 0.91f};
    gModel.XYBase = 1;
}

// The axes are set after the base set-up, so each test starts with this grid. A test that needs
// other axes has to replace them in the global model itself.
class FloorMarksTest : public HouseDxfTest {
protected:
    void SetUp() override {
        HouseDxfTest::SetUp();
        FourAxes();
    }
};

// Specification 1 braced (kind 2), specification 2 lath only (kind 0).
int16_t Kind(int16_t spec) { return spec == 1 ? 2 : 0; }
// Specification 0 would come back as "?". The test that expects "()" for such a wall therefore
// also shows that this lookup is not used for it.
std::string Name(int16_t spec) { return spec == 1 ? "筋45" : spec == 2 ? "ラス" : "?"; }

// Each case is one wall with a direction code, drawn under one value of the setting. The exact
// lines are compared in drawing order.
TEST_F(FloorMarksTest, BraceSymbolFollowsDirectionCodeAndSetting) {
    // A 0.91 m wall drawn left to right: shortened by 200 at both ends it
    // covers x 200..710 (0.51 m), W / 2 = 75 wide, edges at y +37.5 / -37.5.
    const float t = 37.5f;
    struct Case {
        float code;
        int16_t houkou;
        std::vector<Seg> lines;
    };
    // The setting mirrors the symbol: code 1 with houkou 1 gives the same lines as code 2 with
    // houkou 0, and the other way round. Code 3 closes the rectangle around the diagonal, and code
    // -1 draws nothing even for a braced specification.
    const Case cases[] = {
        // base along the lower edge, vertical side at the left end, diagonal
        // from upper left to lower right
        {1, 0, {{200, -t, 710, -t}, {200, t, 200, -t}, {200, t, 710, -t}}},
        // the vertical side at the right end
        {1, 1, {{200, -t, 710, -t}, {710, t, 710, -t}, {200, -t, 710, t}}},
        {2, 0, {{200, -t, 710, -t}, {710, t, 710, -t}, {200, -t, 710, t}}},
        {2, 1, {{200, -t, 710, -t}, {200, t, 200, -t}, {200, t, 710, -t}}},
        {3,
         0,
         {{200, -t, 710, -t},
          {200, t, 200, -t},
          {200, t, 710, -t},
          {200, t, 710, t},
          {710, t, 710, -t}}},
        {-1, 0, {}},
    };
    for (const Case& c : cases) {
        // The model is global, so it is cleared for each case; otherwise it could still hold what
        // the previous case left there.
        ModelStateReset();
        // The values are start x and y, end x and y, specification and direction code. With the 1
        // m offset the wall runs from x 0 to 910 at y 0.
        Put(kind::kEwall, 1, {Rec(1, 1, 1.91f, 1, 1, c.code)});
        const PlanItems items = BraceSymbolItems(Geometry(), 1, Kind, c.houkou);
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // lines with the count of the actual ones.
        ASSERT_EQ(items.size(), c.lines.size()) << "code " << c.code << " houkou " << c.houkou;
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_TRUE(Same(items[i], c.lines[i]))
                << "code " << c.code << " line " << i << ": " << items[i].x1 << "," << items[i].y1
                << " " << items[i].x2 << "," << items[i].y2;
    }
    // Code 0: five lines across and the two closing ones.
    ModelStateReset();
    Put(kind::kEwall, 1, {Rec(1, 1, 1.91f, 1, 1, 0)});
    EXPECT_EQ(BraceSymbolItems(Geometry(), 1, Kind, 0).size(), 7u);
}

// The symbol depends on the kind of the specification, while the name is written for a wall of any
// specification, even none.
TEST_F(FloorMarksTest, WallsWithoutBraceGetTheirNameOnly) {
    Put(kind::kEwall, 1,
        {Rec(1, 1, 1.91f, 1, 2, 1),  // lath only
         Rec(1, 2, 1.91f, 2, 0, 1),  // no specification
         Rec(1, 3, 1.91f, 3, 1, 1)});
    // Specification 2 has kind 0 and specification 0 is no specification, so the three lines are
    // the code 1 symbol of the last wall alone.
    EXPECT_EQ(BraceSymbolItems(Geometry(), 1, Kind, 0).size(), 3u) << "only the braced wall";
    const PlanItems names = EwallNameItems(Geometry(), 1, Name);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].text, "(ラス)");
    EXPECT_EQ(names[1].text, "()");
    EXPECT_EQ(names[2].text, "(筋45)");
    // 75 + 50 = 125: half the beam width, then half a millimetre on paper at 1/100.
    EXPECT_FLOAT_EQ(names[0].offset, 75.0f + 0.5f * 100.0f);  // W / 2 + 0.5 S
}

// A mark is shifted by h from its column along the member that meets it. The columns cover a start
// and an end of a member along both axes, a column that nothing meets, and one without hardware.
TEST_F(FloorMarksTest, HoldDownMarksMoveTowardTheFirstMemberMeetingTheColumn) {
    const float h = 100;
    // Column 2 at (5, 5) touches no member, so its mark stays on the column centre. Column 6 at
    // (10, 10) serves only for the "---" label.
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 5), Rec(8, 1), Rec(8, 8), Rec(3, 8), Rec(10, 10)});
    // The Y wall at column 1 is recorded before the X wall, yet the expected shift is along X. The
    // choice thus goes by direction and not by record order.
    Put(kind::kEwall, 1,
        {Rec(1, 1, 1, 2, 1, 1),              // starts at column 1 along Y
         Rec(1, 1, 2, 1, 1, 1),              // starts at column 1 along X: wins
         Rec(7, 1, 8, 1, 1, 1),              // ends at column 3 along X
         Rec(8, 7, 8, 8, 1, 1)});            // ends at column 4 along Y
    // No wall meets column 5, so this girder is what moves its mark, upwards from y 7000 to 7100.
    Put(kind::kGird, 1, {Rec(3, 8, 3, 9)});  // +Y side of column 5
    HardwareLabels labels(6, 1, 2);
    for (int c = 1; c <= 5; ++c) labels.Set(c, 1, "HD-20/HD-20");
    labels.Set(6, 1, "---");
    const std::string want = HardwareLabelText("HD-20/HD-20", "notkiso", "");
    // An empty expected text would let the label comparisons below pass without any label being
    // produced.
    ASSERT_FALSE(want.empty());

    const std::vector<HardwareMark> dxf = HardwareMarks(Geometry(), 1, labels, "notkiso", h, false);
    ASSERT_EQ(dxf.size(), 6u);
    struct Case {
        float x, y;
    };
    // Drawn 1000 lower left (the geometry's offsets).
    const Case at[] = {{0 + h, 0}, {4000, 4000}, {7000 - h, 0}, {7000, 7000 - h}, {2000, 7000 + h}};
    // Column 6 is left out here, since only its label matters.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(dxf[i].x, at[i].x) << "column " << i + 1;
        EXPECT_FLOAT_EQ(dxf[i].y, at[i].y) << "column " << i + 1;
        EXPECT_EQ(dxf[i].label, want);
    }
    // "---": DXF draws the mark, Jw_cad leaves the column without one.
    EXPECT_EQ(dxf[5].label, HardwareLabelText("---", "notkiso", ""));
    // The last argument selects the Jw_cad behaviour, which drops the "---" column and leaves five
    // of the six marks.
    const std::vector<HardwareMark> jw = HardwareMarks(Geometry(), 1, labels, "notkiso", h, true);
    EXPECT_EQ(jw.size(), 5u);
    // Beyond the array, nothing is read.
    EXPECT_TRUE(HardwareMarks(Geometry(), 2, HardwareLabels(), "notkiso", h, false).empty());
}

// A chain holds one dimension per spacing, then the overall dimension as the last entry, and one
// label per axis. Four axes therefore give 3 + 1 dimensions and four labels.
TEST_F(FloorMarksTest, AxisChainWritesSpacingsLabelsAndTheOverallDimension) {
    // 1/100, FontSize 3: g = 1400, m = 700, th = 300.
    const AxisChain x = AxisChainOf(100, 3, 4550, 1820, 2, false);
    ASSERT_EQ(x.dims.size(), 4u);
    const float widths[] = {910, 1820, 910};
    // The running start moves 4550, 5460, 7280, 8190, so each dimension has to begin where the one
    // before it ended.
    float at = 4550;
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(x.dims[k].x1, at);
        EXPECT_FLOAT_EQ(x.dims[k].x2 - x.dims[k].x1, widths[k]);
        EXPECT_FLOAT_EQ(x.dims[k].y1, 1820);
        EXPECT_FLOAT_EQ(x.dims[k].e, -1400);
        // The first spacing has ends 3 and the following ones 2, because their start is the end
        // already given by the previous spacing. The overall dimension stands alone and has 3
        // again.
        EXPECT_EQ(x.dims[k].ends, k == 0 ? 3 : 2);
        at += widths[k];
    }
    EXPECT_FLOAT_EQ(x.dims[3].x2 - x.dims[3].x1, 3640);
    // The overall dimension starts 700 lower but its e is 700 shorter, so both kinds reach the
    // same level: 1820 - 1400 = 420 and 1120 - 700 = 420.
    EXPECT_FLOAT_EQ(x.dims[3].y1, 1820 - 700);
    EXPECT_FLOAT_EQ(x.dims[3].e, -700);
    EXPECT_EQ(x.dims[3].ends, 3);
    ASSERT_EQ(x.labels.size(), 4u);
    // Labels sit on the axes and not between them, so their x values are the running sums of the
    // spacings from 4550.
    const float labelX[] = {4550, 5460, 7280, 8190};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(x.labels[k].text, "X" + std::to_string(k + 1));
        EXPECT_FLOAT_EQ(x.labels[k].x, labelX[k]);
        EXPECT_FLOAT_EQ(x.labels[k].y, 1820 - 1400 - 300);
    }
    // The Y chain runs up, its extension lines to the right.
    const AxisChain y = AxisChainOf(100, 3, 1820, 4550, 1, true);
    ASSERT_EQ(y.dims.size(), 4u);
    // Index 1 is the wide middle spacing. It would not come out as 1820 if the chain ran along x.
    EXPECT_FLOAT_EQ(y.dims[1].y2 - y.dims[1].y1, 1820);
    EXPECT_FLOAT_EQ(y.dims[0].e, 1400);
    EXPECT_FLOAT_EQ(y.dims[3].x1, 1820 - 700);
    EXPECT_EQ(y.labels[3].text, "Y4");
    EXPECT_FLOAT_EQ(y.labels[3].x, 1820 - 1400);
    // 8190 is the position of Y4, and 150 is half the text height of 300, which puts the middle of
    // the text at the axis.
    EXPECT_FLOAT_EQ(y.labels[3].y, 8190 - 150);
    // No axes: no chain.
    gModel.Axes = JikuTable{};
    EXPECT_TRUE(AxisChainOf(100, 3, 0, 0, 2, false).dims.empty());
}

// Both writers configured like the dialog does, at 1/100 with FontSize 3.
class FloorMarksFileTest : public FloorMarksTest {
protected:
    // An ASSERT in this helper returns only from the helper. The calling test records the failure
    // but carries on with its own body.
    void Configure(VQDxf& d, jwcad& j) {
        DrawSettingsLoad(form);
        form.chkKai = false;
        // The settings are applied once for each output choice so that both writers are
        // configured, whichever of them a test goes on to use.
        form.optOut = 1;
        ASSERT_EQ(DrawSettingsSet(form, d, j), 1);
        form.optOut = 0;
        ASSERT_EQ(DrawSettingsSet(form, d, j), 1);
        // The names and kinds come from the two small functions above, so expected texts such as
        // "(筋45)" do not depend on a specification table.
        d.JikuOptions().braceName = Name;
        d.JikuOptions().braceKind = Kind;
        j.JikuOptions().braceName = Name;
        j.JikuOptions().braceKind = Kind;
        // These calls come after the form settings so that they override them. For the hardware
        // marks 0 means that they are drawn and 1 that they are left out, as the foundation cases
        // show.
        d.EWDraw(1);
        j.SetEWDraw(1);
        d.SHDDraw(0);
        j.SetSHDDraw(0);
    }
    // A small house on the axis grid: a 0.91 m braced wall between the two columns of storey 1,
    // and a single column without a wall on storey 2. Expected counts in the file tests rest on
    // exactly these records.
    static void House() {
        Put(kind::kColm, 1, {Rec(0.91f, 0.91f), Rec(1.82f, 0.91f)});
        Put(kind::kColm, 2, {Rec(0.91f, 0.91f)});
        Put(kind::kEwall, 1, {Rec(0.91f, 0.91f, 1.82f, 0.91f, 1, 1)});
    }
    DrawForm form;
};

// Writes a complete plan and reads it back through ezdxf, so the file has to parse without errors
// as well as contain the marks.
TEST_F(FloorMarksFileTest, DxfFloorPlanCarriesSymbolsNamesHardwareAndChains) {
    House();
    VQDxf d;
    jwcad j;
    Configure(d, j);
    // Only the first column gets labels, one for each storey. The second column of storey 1
    // therefore adds no circles to the counts below.
    HardwareLabels labels(2, 1, 2);
    labels.Set(1, 1, "HD-20/HD-20");
    labels.Set(1, 2, "引寄せ15kN/HD-15");
    const std::string file = dir.File("plan.dxf");
    ASSERT_EQ(d.SanWrite(file, labels), 0);
    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_TRUE(r.errors.empty());
    EXPECT_TRUE(r.HasLayer("EWALL-1"));
    EXPECT_FALSE(r.HasLayer("EWALL-2")) << "no bearing wall there";
    EXPECT_FALSE(r.HasLayer("AXIS-1")) << "the chains' layer is not registered";
    const std::vector<std::string> texts = r.Texts();
    auto has = [&](const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    EXPECT_TRUE(has("(筋45)"));
    EXPECT_TRUE(has(HardwareLabelText("HD-20/HD-20", "notkiso", "")));
    EXPECT_TRUE(has(HardwareLabelText("引寄せ15kN/HD-15", "notkiso", "")));
    // Dimension texts are in millimetres with a comma at the thousands: 0.91 m becomes "910" and
    // the overall 3.64 m becomes "3,640".
    for (const char* t : {"X1", "X4", "Y1", "910", "1,820", "3,640"}) EXPECT_TRUE(has(t)) << t;
    size_t small = 0, large = 0, braceLines = 0;
    for (const DxfEntityRead& e : r.entities) {
        if (e.type == "CIRCLE" && e.layer == "SHD-1") {
            // For a circle the third value is the radius. One mark is a pair of circles with radii
            // 12.5 and 25, so one labelled column gives one of each size.
            if (std::fabs(e.at[2] - 12.5) < 1e-6) ++small;
            if (std::fabs(e.at[2] - 25) < 1e-6) ++large;
        }
        if (e.type == "LINE" && e.layer == "EWALL-1") ++braceLines;
    }
    EXPECT_EQ(small, 1u);
    EXPECT_EQ(large, 1u);
    // The single wall has direction code 1, which gives three lines under either value of the
    // direction setting.
    EXPECT_EQ(braceLines, 3u);
}

// Writes the same house twice, with and without a placement offset, and compares the first
// dimension line of the X chain.
TEST_F(FloorMarksFileTest, JwPlacementOffsetsMoveThePlanAndItsChainsTogether) {
    House();
    // New writers are made for every call, so no offset is carried over. The file name is reused,
    // which works because the text is returned before the next write.
    auto write = [&](float x, float y) {
        VQDxf d;
        jwcad j;
        Configure(d, j);
        j.JikuOffGroup(x, y, 0, "");
        const std::string file = dir.File("plan.jwc");
        // EXPECT is used because a gtest ASSERT returns without a value, which does not compile in
        // a lambda that returns a string.
        EXPECT_EQ(j.SanWrite(file, HardwareLabels(2, 1, 2)), 0);
        return Utf8Of(file);
    };
    const std::string at0 = write(0, 0);
    const std::string moved = write(2, 1);
    // The first line of the X chain starts at the grid origin, 40 S below it.
    auto firstDim = [](const std::string& t) {
        const size_t m = t.find("msg\r\n");
        EXPECT_NE(m, std::string::npos);
        // Skips the five characters of "msg" and its line end. What remains up to the next line
        // end is the row with the four coordinates.
        const size_t a = m + 5;
        return t.substr(a, t.find("\r\n", a) - a);
    };
    float x0, y0, x1, y1, mx0, my0, mx1, my1;
    // The result of 4 guarantees that all coordinates were read; the variables have no value
    // before that.
    ASSERT_EQ(std::sscanf(firstDim(at0).c_str(), "%f %f %f %f", &x0, &y0, &x1, &y1), 4);
    ASSERT_EQ(std::sscanf(firstDim(moved).c_str(), "%f %f %f %f", &mx0, &my0, &mx1, &my1), 4);
    // The offsets are given in metres and arrive in the file as millimetres, so 2 and 1 become
    // 2000 and 1000. The length of the line stays 910, the spacing from X1 to X2.
    EXPECT_FLOAT_EQ(mx0 - x0, 2000);
    EXPECT_FLOAT_EQ(my0 - y0, 1000);
    EXPECT_FLOAT_EQ(x1 - x0, 910);
    EXPECT_NE(at0.find("lynｽｼﾞｶｲ-1"), std::string::npos);
    EXPECT_NE(at0.find("lyn耐力壁名-1"), std::string::npos);
}

// Keeps the order of the entries, so the result can be compared with the rows from top to bottom.
std::vector<std::string> LegendTexts(const std::vector<LegendEntry>& entries) {
    std::vector<std::string> out;
    for (const LegendEntry& e : entries)
        if (e.item.kind == PlanItem::kText) out.push_back(e.item.text);
    return out;
}

// The rows depend on the number of storeys and the first wooden storey. The cases compare the
// texts in order, and the end of the test checks the spacing and the radii.
TEST_F(FloorMarksTest, SymbolLegendRowsFollowTheStoreys) {
    LegendLayout a;
    a.scale = 100;
    a.fontSize = 3;
    a.clmB = 120;
    a.beamWidth = 150;
    struct Case {
        int16_t storeys, firstWood;
        bool jw;
        std::vector<std::string> rows;  // after the title, without 柱脚 / 柱頭
        size_t circles;
    };
    // The Jw_cad text for "2-3F" has a full-width space where the DXF text has a plain one, so the
    // two three-storey cases are not interchangeable. The circle count is compared separately
    // because the mixed structure loses the row's text but keeps its two circles.
    const Case cases[] = {
        {2,
         1,
         false,
         {"柱", "通し柱 1-2F", "下階柱", "筋かい", "束", "床根太", "ﾊﾞﾙｺﾆｰ根太", "母屋", "棟"},
         2},
        {3,
         1,
         false,
         {"柱", "通し柱 1-2F", "通し柱 2-3F", "下階柱", "筋かい", "束", "床根太", "ﾊﾞﾙｺﾆｰ根太",
          "母屋", "棟"},
         3},
        {3,
         1,
         true,
         {"柱", "通し柱 1-2F", "通し柱　2-3F", "下階柱", "筋かい", "束", "床根太", "ﾊﾞﾙｺﾆｰ根太",
          "母屋", "棟"},
         3},
        // a mixed structure: the through-column row keeps its symbol, no text
        {2, 2, false, {"柱", "下階柱", "筋かい", "束", "床根太", "ﾊﾞﾙｺﾆｰ根太", "母屋", "棟"}, 2},
    };
    for (const Case& c : cases) {
        gModel.StoreyCount = c.storeys;
        gModel.FirstWoodStorey = c.firstWood;
        const std::vector<LegendEntry> e = SymbolLegend(a, c.jw);
        std::vector<std::string> texts = LegendTexts(e);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), "伏図凡例");
        texts.erase(texts.begin());
        // These two texts are removed wherever they stand, so neither their number nor their
        // position is checked here.
        texts.erase(std::remove_if(texts.begin(), texts.end(),
                                   [](const std::string& t) { return t == "柱脚" || t == "柱頭"; }),
                    texts.end());
        EXPECT_EQ(texts, c.rows) << c.storeys << " " << c.firstWood;
        size_t circles = 0;
        for (const LegendEntry& x : e) circles += x.item.kind == PlanItem::kCircle;
        EXPECT_EQ(circles, c.circles);
    }
    // Rows 2e + 2S = 120 + 200 = 320 apart; the through-column circles
    // r + 20 then r, r = 1.5 W / 2 = 112.5.
    gModel.StoreyCount = 2;
    gModel.FirstWoodStorey = 1;
    const std::vector<LegendEntry> e = SymbolLegend(a, false);
    EXPECT_FLOAT_EQ(e[1].item.y1, -320);
    // The row-1 square centred at mid text height (l = 150), e = 60 around it.
    EXPECT_FLOAT_EQ(e[2].item.y1, -320 + 150 - 60);
    std::vector<float> radii;
    // Circle items carry their radius in x2. The larger circle of the through column comes first:
    // 112.5 + 20 = 132.5.
    for (const LegendEntry& x : e)
        if (x.item.kind == PlanItem::kCircle) radii.push_back(x.item.x2);
    EXPECT_EQ(radii, (std::vector<float>{132.5f, 112.5f}));
}

// Three specifications are on offer, but only those used by a wall are listed, in the order of
// their numbers.
TEST_F(FloorMarksTest, SpecificationLegendListsOnlyTheSpecificationsInUse) {
    auto count = []() { return int16_t{3}; };
    auto row = [](int16_t i) { return "row" + std::to_string(i); };
    EXPECT_TRUE(EwallLegendLines(count, row).empty()) << "no bearing wall";
    Put(kind::kEwall, 1, {Rec(1, 1, 1.91f, 1, 0, 1)});
    EXPECT_TRUE(EwallLegendLines(count, row).empty()) << "a wall without specification";
    // The walls name 3 before 1 and lie on storey 2. The legend still lists row1 before row3, so
    // it looks beyond storey 1 and does not follow record order.
    Put(kind::kEwall, 2, {Rec(1, 1, 1.91f, 1, 3, 1), Rec(1, 2, 1.91f, 2, 1, 1)});
    const std::vector<std::string> lines = EwallLegendLines(count, row);
    // Eleven fixed lines come before the specifications, and two specifications are in use: 11 + 2
    // = 13.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "耐力壁の仕様");
    EXPECT_EQ(lines[9], "略称    壁倍率  筋かい区分  仕様");
    EXPECT_EQ(lines[11], "row1");
    EXPECT_EQ(lines[12], "row3");
    // A trailing line end gives no extra line.
    EXPECT_EQ(KanamonoLegendLines("a\r\nb\r\n"),
              (std::vector<std::string>{"柱頭柱脚接合部金物の仕様", "a", "b"}));
}

TEST_F(FloorMarksFileTest, DxfLegendsBeginAtThePaperTopCentre) {
    House();
    VQDxf d;
    jwcad j;
    Configure(d, j);
    // Set after the general configuration so that the expected coordinates rest on these values
    // and not on the form.
    d.PaperSize(2);  // A2, 594 x 420
    d.DrawScale(100);
    d.FontSize(3);
    d.JikuOptions().braceCount = [] { return int16_t{1}; };
    d.JikuOptions().braceRow = [](int16_t) { return std::string("筋45  2.0  3"); };
    d.JikuOptions().hardwareList = [](bool) { return std::string("HD-20\r\nHD-15\r\n"); };
    const std::string file = dir.File("legend.dxf");
    ASSERT_EQ(d.SanWrite(file, HardwareLabels()), 0);
    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_TRUE(r.errors.empty());
    std::map<std::string, std::vector<std::pair<double, double>>> at;
    for (const DxfEntityRead& e : r.entities)
        if (e.type == "TEXT" && e.layer.find("HANREI") != std::string::npos)
            at[e.layer].push_back({e.at[0], e.at[1]});
    for (const char* layer : {"F-HANREI", "W-HANREI", "K-HANREI"}) {
        ASSERT_FALSE(at[layer].empty()) << layer;
        // Half the paper width at 1/100 is 594 * 100 / 2 = 29700. The height 39000 is 3000 below
        // the upper edge at 42000, which is 30 mm on paper.
        EXPECT_NEAR(at[layer][0].first, 29700, 1e-3) << layer;
        EXPECT_NEAR(at[layer][0].second, 39000, 1e-3) << layer;
        EXPECT_FALSE(r.HasLayer(layer)) << "legend layers are not registered";
    }
    // (FontSize + 0.5) x S = 350 apart.
    ASSERT_EQ(at["K-HANREI"].size(), 3u);
    EXPECT_NEAR(at["K-HANREI"][1].second, 39000 - 350, 1e-3);
    EXPECT_NEAR(at["K-HANREI"][2].second, 39000 - 700, 1e-3);
    // Eleven fixed lines and one row, since the house uses a single specification.
    EXPECT_EQ(at["W-HANREI"].size(), 12u);
}

// Stem walls are derived from the girders of the first wooden storey and anchors from its bearing
// walls, so the model needs both records.
TEST_F(FloorMarksTest, StemWallsAndAnchorsOfTheFirstWoodenStorey) {
    gModel.FirstWoodStorey = 1;
    Put(kind::kGird, 1, {Rec(1, 1, 2.82f, 1)});
    Put(kind::kEwall, 1, {Rec(1, 1, 1.91f, 1, 1, 1)});
    // F = 150: two lines 150 apart, each 75 shorter at both ends.
    const PlanItems stem = StemWallItems(Geometry(), 150);
    ASSERT_EQ(stem.size(), 2u);
    for (const PlanItem& it : stem) {
        EXPECT_NEAR(it.x1, 75, 0.01);
        EXPECT_NEAR(it.x2, 1820 - 75, 0.01);
    }
    // The absolute value leaves open which of the two sides is drawn first.
    EXPECT_NEAR(std::fabs(stem[0].y1 - stem[1].y1), 150, 0.01);
    // Anchors 300 from both ends of the wall, radius 15.
    const PlanItems anchors = AnchorItems(Geometry(), 300);
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_NEAR(anchors[0].x1, 300, 0.01);
    EXPECT_NEAR(anchors[1].x1, 910 - 300, 0.01);
    EXPECT_FLOAT_EQ(anchors[0].x2, 15);
    // Foundation marks: the foot part alone, and only a hold-down or "+".
    Put(kind::kColm, 1, {Rec(5, 5), Rec(6, 6)});
    HardwareLabels labels(2, 1, 1);
    labels.Set(1, 1, "CP-T/HD-20");
    labels.Set(2, 1, "HD-20/CP-L");
    // Both columns mention a hold-down, but the second has it before the slash, at the head. Only
    // the part after the slash counts here, so one mark is left, and its label is that part alone.
    const std::vector<HardwareMark> marks = HardwareMarks(Geometry(), 1, labels, "f", 100, false);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].column, 1);
    EXPECT_EQ(marks[0].label, "HD-20");
}

// Writes the plan with the foundation included, once with an anchor distance and once with 0, for
// which the anchors are left out with a message.
TEST_F(FloorMarksFileTest, FoundationInsideTheFloorPlanFile) {
    House();
    gModel.FirstWoodStorey = 1;
    Put(kind::kGird, 1, {Rec(0.91f, 0.91f, 1.82f, 0.91f)});
    HardwareLabels labels(2, 1, 2);
    labels.Set(1, 1, "CP-T/HD-20");
    for (const float anchor : {300.0f, 0.0f}) {
        VQDxf d;
        jwcad j;
        Configure(d, j);
        d.KisoSame(1);
        j.SetKisoSame(1);
        d.KisoFGWidth(150);
        j.SetKisoFGWidth(150);
        d.KisoAnchorPos(anchor);
        j.SetKisoAnchorPos(anchor);
        // The messages outlive the loop pass, so they are cleared before the check on whether this
        // pass raised one.
        platform.messages->Clear();
        const std::string dxf = dir.File("kiso.dxf");
        ASSERT_EQ(d.SanWrite(dxf, labels), 0);
        const DxfReadBack r = EzdxfRead(dxf);
        ASSERT_TRUE(r.ok) << r.failure;
        EXPECT_TRUE(r.errors.empty());
        EXPECT_TRUE(r.HasLayer("FG-0"));
        EXPECT_TRUE(r.HasLayer("SHD-0"));
        // The layer is registered only when anchors are drawn, while the chain texts counted below
        // lie on it in both passes.
        EXPECT_EQ(r.HasLayer("ANCHR-0"), anchor > 0);
        size_t chainTexts = 0;
        for (const DxfEntityRead& e : r.entities)
            chainTexts += e.layer == "ANCHR-0" && e.type == "TEXT";
        EXPECT_GT(chainTexts, 0u) << "the chains lie on the anchor layer";
        // The foundation comes before the first level.
        ASSERT_FALSE(r.entities.empty());
        EXPECT_EQ(r.entities[0].layer, "FG-0");
        const std::vector<std::string> texts = r.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "HD-20"), texts.end());
        EXPECT_EQ(Asked().empty(), anchor > 0);
        if (anchor == 0) {
            EXPECT_EQ(Asked()[0].text, "ｱﾝｶｰ位置不明のため省略します。");
        }

        const std::string jw = dir.File("kiso.jwc");
        ASSERT_EQ(j.SanWrite(jw, labels), 0);
        const std::string text = Utf8Of(jw);
        // In the DXF file the foundation comes first, whereas the Jw_cad file has it between the
        // last level and the legends.
        const size_t kiso = text.find("\r\nlg0 1\r\nlgn基礎\r\n");
        ASSERT_NE(kiso, std::string::npos);
        EXPECT_GT(kiso, text.find("\r\nlgn3階")) << "after the last level";
        EXPECT_LT(kiso, text.find("\r\nlgn伏図凡例")) << "before the legends";
    }
}

// The foundation plan as a file of its own: sills under a two-storey house,
// one bearing wall, a hold-down column and one without.
class FoundationFileTest : public FloorMarksFileTest {
protected:
    // The base set-up runs first and provides the axes; the house and its sills are then added for
    // every test of this class.
    void SetUp() override {
        FloorMarksFileTest::SetUp();
        gModel.FirstWoodStorey = 1;
        House();
        // A sill of 1.82 m and one of 0.91 m along Y.
        Put(kind::kGird, 1, {Rec(0.91f, 0.91f, 2.73f, 0.91f), Rec(0.91f, 0.91f, 0.91f, 1.82f)});
        Put(kind::kGird, 2, {Rec(0.91f, 0.91f, 1.82f, 0.91f)});
        labels = HardwareLabels(2, 1, 1);
        labels.Set(1, 1, "CP-T/HD-20");
        labels.Set(2, 1, "HD-20/CP-L");
    }
    // The stem-wall width has to be set, because a width of 0 makes both writers refuse the
    // foundation plan.
    void Writers(VQDxf& d, jwcad& j) {
        Configure(d, j);
        d.KisoFGWidth(150);
        j.SetKisoFGWidth(150);
    }
    HardwareLabels labels;
};

// Line entities hold start x and y, then end x and y, so this works for sills in either direction.
double Length(const DxfEntityRead& e) { return std::hypot(e.at[2] - e.at[0], e.at[3] - e.at[1]); }

// The cases switch off the anchors and the hardware marks one at a time, to show that each takes
// only its own layer and entities with it.
TEST_F(FoundationFileTest, DxfFoundationPlanStandsAlone) {
    struct Case {
        float anchor;
        int16_t shd;
    };
    const Case cases[] = {{150, 0}, {0, 0}, {150, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor << " SHDDraw " << c.shd);
        VQDxf d;
        jwcad j;
        Writers(d, j);
        d.KisoAnchorPos(c.anchor);
        // Replaces the 0 set by the shared configuration, so it has to come after it.
        d.SHDDraw(c.shd);
        // Blocks kept from a drawing read stay out of the foundation plan.
        d.BlocksText("  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nENDSEC");
        platform.messages->Clear();
        const std::string file = dir.File("kiso.dxf");
        ASSERT_EQ(d.KisoFuseZu(file, labels), 0);
        EXPECT_FALSE(std::filesystem::exists(EntitiesFile())) << "the entity file is removed";
        EXPECT_EQ(ReadFileBytes(file).find("BLOCKS"), std::string::npos);
        const DxfReadBack r = EzdxfRead(file);
        ASSERT_TRUE(r.ok) << r.failure;
        EXPECT_TRUE(r.errors.empty());
        EXPECT_TRUE(r.HasLayer("FG-0"));
        EXPECT_EQ(r.HasLayer("SHD-0"), c.shd == 0);
        EXPECT_EQ(r.HasLayer("ANCHR-0"), c.anchor > 0);
        EXPECT_FALSE(r.HasLayer("HASIRA-1")) << "no floor plan in it";
        // Stem walls: two lines per sill, 150 shorter than the sill.
        std::vector<double> stems, anchors;
        size_t chainTexts = 0, marks = 0;
        for (const DxfEntityRead& e : r.entities) {
            if (e.type == "LINE" && e.layer == "FG-0") stems.push_back(Length(e));
            if (e.type == "CIRCLE" && e.layer == "ANCHR-0") {
                EXPECT_NEAR(e.at[2], 15, 1e-6);
                anchors.push_back(e.at[0]);
            }
            if (e.type == "TEXT" && e.layer == "ANCHR-0") ++chainTexts;
            if (e.type == "CIRCLE" && e.layer == "SHD-0") ++marks;
        }
        // Sorting makes the check independent of drawing order: the short sill gives 760 twice and
        // the long one 1670 twice.
        std::sort(stems.begin(), stems.end());
        ASSERT_EQ(stems.size(), 4u);
        EXPECT_NEAR(stems[0], 910 - 150, 0.01);
        EXPECT_NEAR(stems[1], 910 - 150, 0.01);
        EXPECT_NEAR(stems[2], 1820 - 150, 0.01);
        EXPECT_NEAR(stems[3], 1820 - 150, 0.01);
        // Anchors 150 in from both ends of the 0.91 m wall: 610 apart.
        if (c.anchor > 0) {
            ASSERT_EQ(anchors.size(), 2u);
            EXPECT_NEAR(std::fabs(anchors[1] - anchors[0]), 910 - 2 * 150, 0.01);
        } else {
            EXPECT_TRUE(anchors.empty());
            ASSERT_EQ(Asked().size(), 1u);
            EXPECT_EQ(Asked()[0].text, "ｱﾝｶｰ位置不明のため省略します。");
        }
        EXPECT_GT(chainTexts, 0u) << "the chains lie on the anchor layer";
        // Only the column whose foot is a hold-down, labelled with the foot.
        const std::vector<std::string> texts = r.Texts();
        // Column 2 has its hold-down at the head, so the text appears once, for column 1. Its mark
        // is again a pair of circles.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "HD-20"), c.shd == 0 ? 1 : 0);
        EXPECT_EQ(marks, c.shd == 0 ? 2u : 0u);
        if (c.anchor > 0) {
            EXPECT_TRUE(Asked().empty());
        }
    }
}

// The first row carries the text style: font 3 gives "cn3", and font 0 falls back to "cn2". The
// group and its name have to follow directly.
TEST_F(FoundationFileTest, JwFoundationFileBeginsWithItsTextStyle) {
    for (const int16_t font : {3, 0}) {
        VQDxf d;
        jwcad j;
        Writers(d, j);
        j.SetFontNo(font);
        const std::string file = dir.File("vqtojwk.dat");
        ASSERT_EQ(j.KisoFuseZu(file, labels), 0);
        std::vector<std::string> rows;
        SplitLines(Utf8Of(file), rows);
        ASSERT_GE(rows.size(), 4u);
        EXPECT_EQ(rows[0], font == 0 ? "cn2" : "cn3");
        EXPECT_EQ(rows[1], "lg0 1");
        EXPECT_EQ(rows[2], "lgn基礎");
        for (const std::string& row : rows) EXPECT_FALSE(row.starts_with("hs")) << row;
        auto has = [&](const std::string& t) {
            return std::find(rows.begin(), rows.end(), t) != rows.end();
        };
        EXPECT_TRUE(has("lynFG"));
        EXPECT_TRUE(has("lynｱﾝｶｰ"));
        EXPECT_TRUE(has("lyn金物-1"));
        // Whole rows are compared, so the foundation's own "lg0 1" row cannot be mistaken for this
        // one.
        EXPECT_FALSE(has("lg1")) << "no floor plan in it";
    }
}

// A refused foundation plan has to leave an existing file untouched, remove its entity file and
// show exactly one box.
TEST_F(FoundationFileTest, RefusalsLeaveTheTargetAsItWas) {
    const std::string keep = "a drawing of the user";
    struct Case {
        const char* what;
        // Applied after the normal configuration, so each case differs from a working set-up in
        // one point only.
        std::function<void(VQDxf&, jwcad&)> spoil;
        std::string message;  // the start of the box
        bool jw;              // the Jw_cad writer refuses too
    };
    // Only the missing width stops both writers. The header, line type and text style files
    // concern the DXF writer, so the Jw_cad file is still written in those cases.
    const Case cases[] = {
        {"no stem-wall width",
         [](VQDxf& d, jwcad& j) {
             d.KisoFGWidth(0);
             j.SetKisoFGWidth(0);
         },
         "基礎立ち上がり巾が０です。", true},
        {"no header template", [this](VQDxf&, jwcad&) { std::filesystem::remove(Template()); },
         "基礎伏図作成でヘッダーの定義で失敗しました。", false},
        {"line types missing", [this](VQDxf& d, jwcad&) { d.LtypeFileName(dir.File("none.ltp")); },
         "基礎伏図作成で線の定義で失敗しました。", false},
        {"text styles missing", [this](VQDxf& d, jwcad&) { d.StyleFileName(dir.File("none.sty")); },
         "基礎伏図作成で文字ｽﾀｲﾙの定義で失敗しました。", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One case deletes the template, so it is put back before each pass; without it the later
        // cases would fail on the header instead of on their own fault.
        std::filesystem::copy_file(ShippedTemplate(), Template(),
                                   std::filesystem::copy_options::overwrite_existing);
        VQDxf d;
        jwcad j;
        Writers(d, j);
        c.spoil(d, j);
        const std::string dxf = dir.File("kiso.dxf");
        const std::string jw = dir.File("kiso.dat");
        WriteFileBytes(dxf, keep);
        WriteFileBytes(jw, keep);
        platform.messages->Clear();
        EXPECT_EQ(d.KisoFuseZu(dxf, labels), kPlanRefused);
        // Checked before the Jw_cad writer runs, so that a box of that writer is not counted here.
        ASSERT_EQ(Asked().size(), 1u);
        // A search that starts and ends at position 0 is a prefix test, because the expected
        // message holds only the beginning of the text.
        EXPECT_EQ(Asked()[0].text.rfind(c.message, 0), 0u) << Asked()[0].text;
        EXPECT_EQ(ReadFileBytes(dxf), keep);
        EXPECT_FALSE(std::filesystem::exists(EntitiesFile()));
        EXPECT_EQ(j.KisoFuseZu(jw, labels), c.jw ? kPlanRefused : 0);
        // Where the Jw_cad writer succeeds the old content must be gone, so this checks both the
        // refusal and the real write.
        EXPECT_EQ(ReadFileBytes(jw) == keep, c.jw);
    }
    // An empty path writes nothing and says nothing.
    VQDxf d;
    jwcad j;
    Writers(d, j);
    platform.messages->Clear();
    EXPECT_EQ(d.KisoFuseZu("", labels), kPlanRefused);
    EXPECT_EQ(j.KisoFuseZu("", labels), kPlanRefused);
    EXPECT_TRUE(Asked().empty());
}

TEST_F(FoundationFileTest, FoundationLayersLeadTheFloorPlanLayerTable) {
    VQDxf d;
    jwcad j;
    Writers(d, j);
    d.KisoSame(1);
    d.KisoAnchorPos(150);
    // This table also covers storey 2, unlike the one of the fixture, because the floor plan
    // levels are written here as well.
    HardwareLabels all(2, 1, 2);
    all.Set(1, 1, "CP-T/HD-20");
    all.Set(1, 2, "HD-15/HD-15");
    const std::string file = dir.File("plan.dxf");
    ASSERT_EQ(d.SanWrite(file, all), 0);
    // The order of the table is read from the raw bytes between the table name and its end mark,
    // so entities using the same layer names do not disturb it.
    const std::string raw = ReadFileBytes(file);
    const size_t table = raw.find("\r\nLAYER\r\n");
    const size_t end = raw.find("ENDTAB", table);
    ASSERT_NE(table, std::string::npos);
    const std::string layers = raw.substr(table, end - table);
    std::vector<size_t> at;
    for (const char* name : {"FG-0", "SHD-0", "ANCHR-0", "HASIRA-1", "SHD-1", "HASIRA-2"}) {
        // With the line ends on both sides only a complete name matches. Ascending positions then
        // mean that the layers were entered in the listed order.
        at.push_back(layers.find(std::string("\r\n") + name + "\r\n"));
        ASSERT_NE(at.back(), std::string::npos) << name;
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()))
        << "the foundation layers in registration order, then level by level";
    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_TRUE(r.errors.empty());
}

}  // namespace
}  // namespace zel::test
