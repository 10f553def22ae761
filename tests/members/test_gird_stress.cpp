// One beam on a frame-line stress diagram: the texts written beside each
// span for a load type, checked by hand (species すぎ: long-term fb 814,
// fs 66, short-term fb 1480, fs 120 N/cm2, E 700 kN/cm2; 120 x 240: A 288,
// Z 1152, I 13820).
#include <cmath>

#include "chapter_capture.h"
#include "common/numrules.h"
#include "gird_fixture.h"
#include "members/gird_ratio.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "platform/print_document.h"

namespace zel::test {
namespace {

class GirdStressTest : public GirdSpanTest {
protected:
    void SetUp() override {
        GirdSpanTest::SetUp();
        gModel.ModuleLength = 0.91f;
    }
    // The texts beam n of level 2 writes for the load type, in print order.
    std::vector<PrintTextItem> Stress(int16_t type, int32_t n = 1, float from = 0,
                                      float to = 100) {
        ChapterCapture cap;
        ChapterJobOpen(-1, 0, "応力図");
        cap.engine->OriginSet(0, 200);
        B().OneGirdStress(*cap.engine, 2, n, 0, 0, 10, 50, 10, type, from, to);
        std::vector<PrintTextItem> v;
        for (const auto& i : cap.engine->Library().CurrentPage().items)
            if (const auto* t = std::get_if<PrintTextItem>(&i)) v.push_back(*t);
        cap.engine->OriginReSet();
        return v;
    }
    static std::vector<std::string> Texts(const std::vector<PrintTextItem>& items) {
        std::vector<std::string> v;
        for (const auto& i : items) v.push_back(i.text);
        return v;
    }
    static std::string F(double v, const char* f) { return FormatNumber(v, f); }
};

// 2 m span, G 10000, L1 10000, L2 5000, S 10000 N/m, snow mode 1 (0.7S,
// 0.35S) and a bearing-wall column pressing 30000 N at mid-span (M 15000,
// 15000 at each end). Per load type the moment w L^2 / 8 and shears w L / 2
// of its combination; the horizontal ones add the column: type 3 G+L2
// 7500 + 15000, type 4 G+L2+0.35S 9250 + 15000 = 24250, the figure of the
// single-beam calculation's case G+L2+0.35S+K.
TEST_F(GirdStressTest, LoadTypesByHand) {
    Beam(2);
    Put(kind::kColm, 2, {Rec(2, 1)});
    // Loads large enough that the ratios, printed to two decimals, tell the
    // combination factors apart (1.3 against 1.35 shows as 0.90 / 0.87).
    LineLoads(2, 10000, 10000, 5000, 10000);
    C().ColmVNReSet();
    C().ColmVN(3, 2, 1, 1, 30000);
    B().SnowModeSet(1, 0.7f, 0.35f);
    const double fbS = 2220 * 2.0 / 3, fsS = 180 * 2.0 / 3, fbL = 2220 * 1.1 / 3;
    struct Case {
        int16_t type;
        int M, Q;
        double fb, fs;
    };
    const Case cases[] = {
        {0, 10000, 20000, fbL, 180 * 1.1 / 3},
        {1, 13500, 27000, 1.3 * fbL, 1.3 * 180 * 1.1 / 3},
        {2, 15000, 30000, 0.8 * fbS, 0.8 * fsS},
        {3, 22500, 30000, fbS, fsS},
        {4, 24250, 33500, 0.8 * fbS, 0.8 * fsS},
    };
    for (const Case& c : cases) {
        const auto t = Texts(Stress(c.type));
        ASSERT_EQ(t.size(), 9u) << c.type;
        EXPECT_EQ(t[0], "2G1");
        EXPECT_EQ(t[1], std::to_string(c.M)) << c.type;
        EXPECT_EQ(t[2], std::to_string(c.Q)) << c.type;
        EXPECT_EQ(t[3], std::to_string(c.Q)) << c.type;
        EXPECT_EQ(t[4], F(100.0 * c.M / 1152 / c.fb, "0.00")) << c.type;
        EXPECT_EQ(t[5], F(1.5 * c.Q / 288 / c.fs, "0.00")) << c.type;
        EXPECT_EQ(t[6], t[5]);
    }
    // The moment of the beam ratio list's case 5 (the single-beam figures).
    std::vector<GirdRatioRow> rows;
    ASSERT_EQ(GirdRatioRows(B(), 2, 1, 0, rows), 1);
    EXPECT_NEAR(rows[0].M[4], 24250, 5);
    // The governing deflection takes the column's share in the snow case.
    const auto t = Texts(Stress(4));
    EXPECT_EQ(t[7], F(rows[0].deflection * 10.0, "0.00"));
}

// Values stacked 3 mm apart upward from the beam line, each on a white box
// centred between the span's ends.
TEST_F(GirdStressTest, TextsStackOnTheSpan) {
    Beam(4);
    LineLoads(4, 1000, 1500, 500, 0);
    const auto items = Stress(0);
    ASSERT_EQ(items.size(), 9u);
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_NEAR(items[i - 1].y - items[i].y, 3.0f, 1e-3) << i;
}

// 4 m, G 1000 + L1 1500 (L2 500): G+L2 1500 N/m bends 5 w L^4 / 384 E I =
// 0.517 cm, 400 / 0.517 = 774; a fifth of it (G 100, L2 200) stays within
// 1/2000 and prints "----".
TEST_F(GirdStressTest, DeflectionAndSpanRatio) {
    Beam(4);
    LineLoads(4, 1000, 1500, 500, 0);
    auto t = Texts(Stress(0));
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[7], "5.17");
    EXPECT_EQ(t[8], "1/774");
    LineLoads(4, 100, 0, 200, 0);
    t = Texts(Stress(0));
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[8], "----");
}

// Live load of the floor only (L1): the seismic type has no moment (name,
// moment and shears only); a span without loads prints its name and three
// "0".
TEST_F(GirdStressTest, ZeroMomentAndNoLoads) {
    Beam(2);
    LineLoads(2, 0, 1000, 0, 0);
    EXPECT_EQ(Texts(Stress(3)), (std::vector<std::string>{"2G1", "0", "0", "0"}));
    EXPECT_EQ(Texts(Stress(0)).size(), 9u);
    LineLoads(2, 0, 0, 0, 0);
    EXPECT_EQ(Texts(Stress(2)), (std::vector<std::string>{"2G1", "0", "0", "0"}));
}

// Three 2 m spans from x = 1 on columns at 1, 3, 5, 7, the elevation piece
// 3.5 .. 5: the first span lies before it (skipped, x still advances), the
// third starts more than a module before the piece's end (the member stops).
TEST_F(GirdStressTest, ExtentOfThePiece) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(3, 1), Rec(5, 1), Rec(7, 1)});
    Put(kind::kGird, 2, {Rec(1, 1, 7, 1, 1, 120, 240)});
    const auto items = Stress(0, 1, 3.5f, 5.0f);
    ASSERT_EQ(Texts(items), (std::vector<std::string>{"2G1", "0", "0", "0"}));
    // The whole line: three spans; the piece's one stands where the second does.
    const auto whole = Stress(0);
    ASSERT_EQ(whole.size(), 12u);
    EXPECT_FLOAT_EQ(items[0].x, whole[4].x);
    EXPECT_NEAR(whole[4].x - whole[0].x, 20.0f, 1e-3);
}

}  // namespace
}  // namespace zel::test
