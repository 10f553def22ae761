// The Jw_cad exchange text: number forms and primitives, the pen table and
// its settings, the member writers and the echo-back file of a model.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/jwcad.h"
#include "common/fileio.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "test_support.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    SplitLines(text, lines);
    return lines;
}

class JwcadTest : public ::testing::Test {
protected:
    void SetUp() override { ModelStateReset(); }
    void TearDown() override { ModelStateReset(); }
    ScriptedPlatform platform;
    TempDir dir;
};

// ---- primitives ----

TEST_F(JwcadTest, LinesCirclesAndBoxesHaveTwoDecimals) {
    jwcad jw;
    EXPECT_EQ(jw.JwLineText(0, 0, 2.5f, -7), "0.00 0.00 2.50 -7.00");
    EXPECT_EQ(jw.JwLineText(-1.5f, 1234.5678f, 0.005f, 910), "-1.50 1234.57 0.01 910.00");
    EXPECT_EQ(jw.JwCircleText(910, 0, 105), "ci 910.00 0.00 105.00");
    EXPECT_EQ(jw.JwBoxText(0, 0, 1, 2, 0),
              "0.00 0.00 0.00 2.00\r\n0.00 2.00 1.00 2.00\r\n1.00 2.00 1.00 0.00\r\n"
              "1.00 0.00 0.00 0.00");
    EXPECT_EQ(jw.JwBoxText(0, 0, 1, 2, 1),
              "0.00 0.00 0.00 2.00\r\n0.00 2.00 1.00 2.00\r\n1.00 2.00 1.00 0.00\r\n"
              "1.00 0.00 0.00 0.00\r\n0.00 0.00 1.00 2.00\r\n0.00 2.00 1.00 0.00");
}

// The fast two-decimal form against the general number rules, over the
// halves at every scale and a spread of drawing coordinates.
TEST(JwNumber2, AgreesWithTheNumberRules) {
    std::vector<float> values = {0.005f, -0.005f, 1.005f, 2.675f, -2.675f, 0.004999f, 0.001f,
                                 -0.001f, 999999.9f, 1234567.f, 9999999.f, 1e13f, -1e13f,
                                 3.4e38f, 1e-30f, 0.125f, -0.125f, 910.0f, 104.995f};
    uint32_t seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float unit = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        const float scale = static_cast<float>(std::pow(10.0, (i % 12) - 3));
        values.push_back((unit - 0.5f) * scale);
        values.push_back(static_cast<float>(seed % 2000000) / 1000.0f - 1000.0f);
    }
    int wrong = 0;
    for (float v : values)
        if (JwNumber2(v) != JwNumber2Slow(v) && ++wrong < 10)
            ADD_FAILURE() << v << ": " << JwNumber2(v) << " != " << JwNumber2Slow(v);
    EXPECT_EQ(JwNumber2(1.005f), "1.01");
    EXPECT_EQ(JwNumber2(-1.5f), "-1.50");
}

TEST_F(JwcadTest, TextAlongASegment) {
    jwcad jw;
    jw.SetFontWidth(2.5f);
    jw.SetFontSpace(0.5f);
    jw.SetDrawScale(100);
    // Four full-width characters are 8 bytes: (2.5 x 4 + 0.5 x 4) x 100.
    EXPECT_FLOAT_EQ(jw.JwTextWidth("柱梁床壁"), 1200.0f);
    // Three bytes: (2.5 x 1.5 + 0.5 x 1) x 100 = 425.
    EXPECT_FLOAT_EQ(jw.JwTextWidth("A柱"), 425.0f);
    // A horizontal segment 0..5000 mm: start, centre less w/2, end less w,
    // and the midpoint itself for other placements.
    struct Case {
        int16_t placement;
        float offset;
        const char* want;
    };
    const Case cases[] = {
        {0, 0, "ch 0 0 2000 0 \"柱梁床壁"},
        {1, 0, "ch 1900 0 2000 0 \"柱梁床壁"},
        {2, 0, "ch 3800 0 2000 0 \"柱梁床壁"},
        {3, 0, "ch 2500 0 2000 0 \"柱梁床壁"},
        {0, 300, "ch 0 300 2000 0 \"柱梁床壁"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jw.JwSegmentText("柱梁床壁", 0, 0, 5, 0, c.offset, c.placement), c.want)
            << c.placement;
    // Drawn upward: cos of the single-precision right angle is not 0.
    EXPECT_EQ(jw.JwSegmentText("X1", 1, 0, 1, 2, 0, 0), "ch 1000 0 -8.742278E-05 2000 \"X1");
    // Offset across an upward segment goes to the left (-x), and by
    // 250 x cos(theta) up.
    EXPECT_EQ(jw.JwSegmentText("X1", 1, 0, 1, 2, 250, 0),
              "ch 750 -1.092785E-05 -8.742278E-05 2000 \"X1");
}

TEST_F(JwcadTest, ALineBreakInsideATextStaysInItsCommand) {
    jwcad jw;
    JwFile f;
    f.Put(jw.JwSegmentText("A\r\n0 0 9999 9999", 0, 0, 1, 0, 0, 0));
    const auto lines = Lines(f.Text());
    ASSERT_EQ(lines.size(), 1u) << f.Text();
    EXPECT_EQ(lines[0], "ch 0 0 2000 0 \"A  0 0 9999 9999");
    // Tabs, other control characters and DEL are blanked too; the rest kept.
    EXPECT_EQ(JwTextClean("a\tb\x01" "c\x7f" "柱ﾊ"), "a b c 柱ﾊ");
}

// ---- pens ----

TEST_F(JwcadTest, PensOfASlot) {
    jwcad jw;
    JwFile f;
    jw.JwPenWrite(f, 20);
    jw.JwPenWrite(f, 0);
    EXPECT_EQ(f.Text(), "");
    jw.JwPenWrite(f, 12);
    EXPECT_EQ(f.Text(), "lt5\r\nlc4\r\n");
    // The whole default table.
    const int types[] = {1, 1, 1, 6, 8, 8, 4, 1, 1, 4, 3, 5, 7, 2, 1, 2, 1, 1};
    const int colours[] = {1, 2, 3, 3, 3, 1, 6, 3, 1, 5, 2, 4, 4, 5, 6, 4, 1, 3};
    for (int16_t i = 1; i <= 18; ++i) {
        EXPECT_EQ(jw.LineType(i), types[i - 1]) << i;
        EXPECT_EQ(jw.LineColor(i), colours[i - 1]) << i;
    }
}

TEST_F(JwcadTest, ThePenTableOutlivesTheObject) {
    {
        jwcad jw;
        jw.SetLineType(3, 9);
        jw.SetLineColor(18, 7);
        jw.SetLineType(19, 5);  // no such slot
    }
    auto& s = *platform.settings;
    EXPECT_EQ(s.Get("JwwDraw", "LineType3"), "9");
    EXPECT_EQ(s.Get("JwwDraw", "LineColor18"), "7");
    EXPECT_EQ(s.Get("JwwDraw", "LineType12"), "5");
    EXPECT_EQ(s.GetAll("JwwDraw").size(), 36u);
    {
        jwcad jw;
        EXPECT_EQ(jw.LineType(3), 9);
        EXPECT_EQ(jw.LineColor(18), 7);
        EXPECT_EQ(jw.LineType(19), 0);
        // Back to the defaults, kept at release.
        jw.StanderdLineSet();
    }
    EXPECT_EQ(s.Get("JwwDraw", "LineType3"), "1");
    // A missing or unreadable value takes the default of its slot.
    s.DeleteKey("JwwDraw", "LineType4");
    s.Save("JwwDraw", "LineColor5", "abc");
    s.Save("JwwDraw", "LineColor6", "99999");
    jwcad jw;
    EXPECT_EQ(jw.LineType(4), 6);
    EXPECT_EQ(jw.LineColor(5), 3);
    EXPECT_EQ(jw.LineColor(6), 1);
}

TEST_F(JwcadTest, FlagsAndLevelTakeOnlyTheirValues) {
    gModel.StoreyCount = 2;
    jwcad jw;
    jw.SetClmFlag(1);
    jw.SetClmFlag(5);
    EXPECT_EQ(jw.ClmFlag(), 1);
    jw.SetSHDDraw(2);
    EXPECT_EQ(jw.SHDDraw(), 0);
    jw.SetKai(3);
    jw.SetKai(4);
    EXPECT_EQ(jw.Kai(), 3);
    jw.SetDrawGirdB(120);
    EXPECT_FLOAT_EQ(jw.DrawGirdBHalf(), 60);
    jw.SetGirdH(3, "240");
    jw.SetGirdH(5, "x");
    EXPECT_EQ(jw.GirdH(3), "240");
    EXPECT_EQ(jw.GirdH(5), "");
    gModel.AxisOrigin = {1.82f, 1.82f};
    jw.JikuOffGroup(2.0f, 1.0f, 0.5f, "軸組図");
    EXPECT_FLOAT_EQ(jw.DrawOffX(), 2.0f - 1.82f);
    EXPECT_FLOAT_EQ(jw.DrawOffY(), 1.0f - 1.82f);
    EXPECT_EQ(jw.GroupName(), "軸組図");
}

// ---- member writers ----

MemberRec At(float x1, float y1, float x2 = 0, float y2 = 0, float p1 = 0) {
    MemberRec r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.p1 = p1;
    return r;
}

TEST_F(JwcadTest, ColumnSymbolsOfTheFloorPlan) {
    gModel.AxisOrigin = {1, 1};
    MemberSet(kind::kColm, 1, 1, At(1.5f, 1, 0, 0, 1));  // through column
    MemberSet(kind::kColm, 1, 2, At(2, 2));
    MemberSet(kind::kColm, 2, 1, At(2, 1, 0, 0, -1));
    jwcad jw;
    jw.JikuOffGroup(0, 0, 0, "");
    jw.SetClmB(120);
    jw.SetDrawGirdB(120);  // m = 90, o = 110
    JwFile f;
    // Squares with the through-column rings of level 1.
    jw.ColmFuseWrite(f, 1, -1);
    EXPECT_EQ(f.Text(),
              "lt1\r\nlc1\r\nly0 1\r\nlyn柱-1\r\n"
              "440.00 -60.00 560.00 -60.00\r\n560.00 -60.00 560.00 60.00\r\n"
              "560.00 60.00 440.00 60.00\r\n440.00 60.00 440.00 -60.00\r\n"
              "ci 500.00 0.00 110.00\r\nci 500.00 0.00 90.00\r\n"
              "940.00 940.00 1060.00 940.00\r\n1060.00 940.00 1060.00 1060.00\r\n"
              "1060.00 1060.00 940.00 1060.00\r\n940.00 1060.00 940.00 940.00\r\n");
    // Level 2, a column through to level 3: both rings.
    JwFile f2;
    jw.SetClmFlag(0);
    jw.ColmFuseWrite(f2, 2, -1);
    const auto l2 = Lines(f2.Text());
    ASSERT_EQ(l2.size(), 10u);
    EXPECT_EQ(l2[8], "ci 1000.00 0.00 90.00");
    EXPECT_EQ(l2[9], "ci 1000.00 0.00 110.00");
    // The columns of level 1 drawn in level 2: crosses on their own layer.
    JwFile below;
    jw.ColmFuseWrite(below, 1 - 2, -1);
    EXPECT_EQ(below.Text(),
              "lt1\r\nlc1\r\nly1 1\r\nlyn下柱-2\r\n"
              "440.00 -60.00 560.00 60.00\r\n440.00 60.00 560.00 -60.00\r\n"
              "940.00 940.00 1060.00 1060.00\r\n940.00 1060.00 1060.00 940.00\r\n");
    // Below in mode 0: the pen only. Outside the column levels: nothing.
    JwFile pen;
    jw.ColmFuseWrite(pen, 1 - 2, 0);
    EXPECT_EQ(pen.Text(), "lt1\r\nlc1\r\n");
    JwFile none;
    jw.ColmFuseWrite(none, 4, 0);
    jw.ColmFuseWrite(none, 0, -1);
    EXPECT_EQ(none.Text(), "");
    // Circles when asked for.
    jw.SetClmFlag(1);
    JwFile circles;
    jw.ColmFuseWrite(circles, 1, -1);
    EXPECT_EQ(Lines(circles.Text()).back(), "ci 1000.00 1000.00 60.00");
}

TEST_F(JwcadTest, StrutSymbols) {
    gModel.AxisOrigin = {1, 1};
    MemberSet(kind::kTuka, 3, 1, At(2.5f, 1.5f));
    jwcad jw;
    jw.JikuOffGroup(0, 0, 0, "");
    jw.SetTukaB(90);
    JwFile f;
    jw.TukaFuseWrite(f, 3, 0);
    EXPECT_EQ(f.Text(),
              "lt5\r\nlc4\r\nlyB 1\r\nlynﾂｶ3\r\n"
              "1455.00 455.00 1545.00 455.00\r\n1545.00 455.00 1545.00 545.00\r\n"
              "1545.00 545.00 1455.00 545.00\r\n1455.00 545.00 1455.00 455.00\r\n");
    jw.SetTukaFlag(1);
    JwFile c;
    jw.TukaFuseWrite(c, 3, 0);
    EXPECT_EQ(Lines(c.Text()).back(), "ci 1500.00 500.00 45.00");
    JwFile e;
    jw.TukaFuseWrite(e, 3, -1);
    EXPECT_EQ(Lines(e.Text()).back(), "ci 1500.00 500.00 100.00");
    JwFile none;
    jw.TukaFuseWrite(none, 1, 0);
    EXPECT_EQ(none.Text(), "");
}

// ---- the echo-back ----

class JwEchoTest : public JwcadTest {
protected:
    // Two storeys, axis 0 at (1, 1) m: model (1.5, 1) is drawn at (500, 0).
    void SetUp() override {
        JwcadTest::SetUp();
        gModel.StoreyCount = 2;
        gModel.AxisOrigin = {1, 1};
        MemberSet(kind::kColm, 1, 1, At(1.5f, 1));
        MemberSet(kind::kColm, 2, 1, At(2, 2));
        MemberSet(kind::kGird, 2, 1, At(1, 2, 3, 2));
        MemberSet(kind::kGird, 2, 2, At(kDeletedX, 0, kDeletedX, 0));
        MemberSet(kind::kGird, 2, 3, At(1, 1, 1, 2));
        MemberSet(kind::kFlor, 2, 1, At(1, 1, 3, 2.5f));
        MemberSet(kind::kTuka, 3, 1, At(2.5f, 1.5f));
        MemberSet(kind::kEyuka, 2, 1, At(1, 1, 3, 2.5f));
        // Never written back: lifts and quasi-bearing walls.
        MemberSet(kind::kEv, 1, 1, At(1, 1, 2, 2));
        MemberSet(kind::kPEwall, 1, 1, At(1, 1, 3, 1));
    }
    std::string Written(const std::string& path) {
        const Conversion c = Cp932ToUtf8(ReadFileBytes(path));
        EXPECT_TRUE(c.ok);
        return c.text;
    }
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

TEST_F(JwEchoTest, TheWholeModelOneGroupPerLevel) {
    const std::string file = dir.File("jwecho.txt");
    {
        jwcad jw;
        ASSERT_EQ(jw.VQDataBackOut(file), 0) << jw.LastError();
    }
    // Worked out by hand from the model above and the default pens.
    const std::string want = Joined({
        "lg0 1", "lgn基礎",
        // level 1: columns; beams and floors with no member here; the
        // floor-area layer with its outline pens
        "lg1", "lgn1階", "lt1", "lc1", "ly0 1", "lyn柱-1", "ci 500.00 0.00 105.00",
        "ly1 1", "lynﾊﾘ1", "lt1", "lc2", "ly13 1", "lynﾕｶ1", "ly10 1", "lynEﾕｶ1", "lt1",
        "lc1", "lt9", "lc9",
        // level 2: the deleted beam is left out; the floor (kind 20) has no pen
        "lg2", "lgn2階", "lt1", "lc1", "ly0 1", "lyn柱-2", "ci 1000.00 1000.00 105.00",
        "ly1 1", "lynﾊﾘ2", "lt1", "lc2", "0.00 1000.00 2000.00 1000.00",
        "0.00 0.00 0.00 1000.00", "ly13 1", "lynﾕｶ2", "0.00 0.00 2000.00 1500.00", "lt5",
        "lc4", "lyB 1", "lynﾂｶ2", "ly10 1", "lynEﾕｶ2", "lt1", "lc1",
        "0.00 0.00 2000.00 1500.00", "lt9", "lc9", "0.00 0.00 2000.00 0.00",
        "2000.00 0.00 2000.00 1500.00", "2000.00 1500.00 0.00 1500.00",
        "0.00 1500.00 0.00 0.00",
        // level 3 (roof framing): struts are circles of radius 100
        "lg3", "lgn3階", "lt1", "lc1", "ly0 1", "lyn柱-3", "ly1 1", "lynﾊﾘ3", "lt1", "lc2",
        "ly13 1", "lynﾕｶ3", "lt5", "lc4", "lyB 1", "lynﾂｶ3", "ci 1500.00 500.00 100.00",
        "ly10 1", "lynEﾕｶ3", "lt1", "lc1", "lt9", "lc9",
    });
    EXPECT_EQ(Written(file), want);
}

TEST_F(JwEchoTest, EveryKindOnItsLayerInOrder) {
    // One member of each written kind on level 2: the layer lines in the
    // order of the echo-back, kinds in hexadecimal less one.
    for (int16_t k : {kind::kCgrd, kind::kBalc, kind::kRoof, kind::kMoya, kind::kWall,
                      kind::kBwall, kind::kEbalc, kind::kEyane, kind::kEwall, kind::kMune})
        MemberSet(k, 2, 1, At(1, 1, 2, 1));
    const std::string file = dir.File("e.txt");
    jwcad jw;
    ASSERT_EQ(jw.VQDataBackOut(file), 0);
    std::vector<std::string> layers;
    bool level2 = false;
    for (const auto& l : Lines(Written(file))) {
        if (l.starts_with("lg") && !l.starts_with("lgn")) level2 = l == "lg2";
        if (level2 && l.starts_with("ly") && !l.starts_with("lyn")) layers.push_back(l);
    }
    EXPECT_EQ(layers, (std::vector<std::string>{"ly0 1", "ly1 1", "ly2 1", "ly13 1", "ly14 1",
                                                "ly15 1", "lyB 1", "lyC 1", "ly5 1", "ly6 1",
                                                "ly10 1", "ly11 1", "ly12 1", "ly3 1",
                                                "lyA 1"}));
    const std::string text = Written(file);
    EXPECT_EQ(text.find("ly9 1"), std::string::npos);  // no lift (kind 10)
    EXPECT_EQ(text.find("ly4 1"), std::string::npos);  // no quasi-bearing wall (kind 5)
}

TEST_F(JwEchoTest, AWallQuantityReadLeavesOutTheFramingKinds) {
    MemberSet(kind::kEwall, 1, 1, At(1, 1, 3, 1));
    const std::string file = dir.File("w.txt");
    jwcad jw;
    jw.SetWallQuantityFlag(true);
    ASSERT_EQ(jw.VQDataBackOut(file), 0);
    const std::string text = Written(file);
    for (const char* gone : {"lynﾊﾘ", "lynﾕｶ", "lynﾂｶ"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    EXPECT_NE(text.find("lynｼﾞｸｸﾞﾐ1\r\nlt6\r\nlc3\r\n0.00 0.00 2000.00 0.00\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("lyn柱-1"), std::string::npos);
}

TEST_F(JwEchoTest, AFailedWriteLeavesTheOldFile) {
    jwcad jw;
    EXPECT_EQ(jw.VQDataBackOut(""), -1);
    const std::string file = dir.File("jwecho.txt");
    WriteFileBytes(file, "old\r\n");
    int16_t r = 0;
    WithFileSizeLimit(16, [&] { r = jw.VQDataBackOut(file); });
    EXPECT_NE(r, 0);
    EXPECT_NE(jw.LastError().find("jwecho.txt"), std::string::npos) << jw.LastError();
    EXPECT_EQ(ReadFileBytes(file), "old\r\n");
    // A folder that is not there.
    EXPECT_NE(jw.VQDataBackOut(dir.File("none/jwecho.txt")), 0);
    EXPECT_FALSE(fs::exists(dir.File("none")));
    // Written again, the file is replaced whole.
    ASSERT_EQ(jw.VQDataBackOut(file), 0);
    EXPECT_TRUE(Written(file).starts_with("lg0 1\r\nlgn基礎\r\nlg1\r\n"));
}

}  // namespace
}  // namespace zel::test
