// The quasi-wall specification chapter: its table text and its page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/hook.h"
#include "print/chapter_job.h"
#include "wall_fixture.h"

namespace zel {
namespace {

using test::Put;
using test::Rec;

class QuasiChapterTest : public test::WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        // Lath of 1.0 over the whole height, a fixed multiplier of 2.5, and
        // one that no wall uses with heights given as codes.
        HinSpecs({"K1,1.0,0,木ずり,0,0,0", "F,2.5,1,固定,0,-1,-1", "U,1.0,0,未使用,0.5,0,-0.3"});
        Put(5, 1, {Rec(1, 1, 3, 1, 1), Rec(1, 3, 3, 3, 2)});
    }
    static std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> v;
        size_t start = 0;
        for (size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
            v.push_back(text.substr(start, p - start));
        v.push_back(text.substr(start));
        return v;
    }
    static const std::string& Header() {
        static const std::string h =
            "記号      面材の種類               基準倍率  開口高さ  階   下地高さ  内法高さ    "
            "実高さ    壁倍率    ";
        return h;
    }
};

// Storey heights 2.9 and 2.8 m, base height 2.4 m: the inner heights are
// 2.8 and 2.7, the multipliers 1.0 x 2.4 / 2.8 = 0.857 and 2.4 / 2.7 = 0.889.
TEST_F(QuasiChapterTest, EveryStoreyOnItsOwnLine) {
    const std::vector<std::string> lines = Lines(jiku().PEwallValueOut(1));
    const std::vector<std::string> want = {
        "準耐力壁(腰・垂壁)の仕様と有効壁倍率の算定",
        "",
        Header(),
        "",
        "K1        木ずり" + Blanks(19) + "    1.0     0.000    1     2.400     2.800     2.400" +
            "      0.86",
        Blanks(52) + "    2     2.400     2.700     2.400      0.89",
        "",
        "F         固定" + Blanks(21) + "    2.5     0.000    1    -1.000    -1.000    -1.000" +
            "      2.50",
        Blanks(52) + "    2    -1.000    -1.000    -1.000      2.50",
        "",
        ""};
    EXPECT_EQ(lines, want);
}

TEST_F(QuasiChapterTest, ModesChooseSpecificationsAndEvaluation) {
    // -1: every specification, the unused one evaluated too.
    const std::string all = jiku().PEwallValueOut(-1);
    EXPECT_NE(all.find("U         未使用"), std::string::npos);
    EXPECT_NE(all.find("K1        "), std::string::npos);
    // 0: unresolved heights as entered, "?" for the storey and the
    // multiplier, one line per specification.
    const std::vector<std::string> raw = Lines(jiku().PEwallValueOut(0));
    ASSERT_EQ(raw.size(), 8u);
    EXPECT_EQ(raw[4], "K1        木ずり" + Blanks(19) +
                          "    1.0     0.000    ?     0.000     0.000     0.000         ?");
    EXPECT_EQ(raw[6], "U         未使用" + Blanks(19) +
                          "    1.0     0.500    ?     0.000    -0.300    -0.500         ?");
    // 2: only the used ones, unevaluated.
    const std::string used = jiku().PEwallValueOut(2);
    EXPECT_EQ(used.find("未使用"), std::string::npos);
    EXPECT_NE(used.find("    ?"), std::string::npos);
    // No specifications: title and header only.
    HinSpecs({});
    EXPECT_EQ(jiku().PEwallValueOut(1),
              "準耐力壁(腰・垂壁)の仕様と有効壁倍率の算定\r\n\r\n" + Header() + "\r\n\r\n");
}

class QuasiChapterPageTest : public QuasiChapterTest {
protected:
    // The centre height of the quasi-wall symbol: the last circle drawn.
    static float SymbolY(const PrintPage& page) {
        float y = -1;
        for (const auto& i : page.items)
            if (const auto* s = std::get_if<PrintShapeItem>(&i);
                s && s->kind == PrintShapeItem::Ellipse)
                y = (s->y1 + s->y2) / 2;
        return y;
    }
};

TEST_F(QuasiChapterPageTest, TitleLegendAndTable) {
    test::ReportEngine engine(platform);
    CurrentAppType = 4;
    int16_t mode = 1;
    std::string title;
    EXPECT_EQ(jiku().PEwallValuePrint(0, 0, mode, title), 1);
    EXPECT_EQ(title, "準耐力壁の仕様と有効壁倍率");
    ASSERT_EQ(engine->Mokuji().size(), 1u);
    EXPECT_EQ(engine->Mokuji()[0].text, "準耐力壁の仕様と有効壁倍率");
    const auto heading = engine.Text("準耐力壁の仕様と有効壁倍率");
    ASSERT_TRUE(heading);
    // Printed outside a report (no chapter to refer to): the legend alone.
    const auto wall = engine.Text("令46の耐力壁を示す。");
    const auto quasi =
        engine.Text("準耐力壁(腰・垂壁)を示す。　打ち消し線表示は、無効軸組を示す。");
    ASSERT_TRUE(wall && quasi);
    EXPECT_FLOAT_EQ(wall->x - heading->x, 40);
    EXPECT_FALSE(engine.Text("耐力壁線の種別"));
    // The legend ends 5 mm under the symbol, the table 5 mm lower.
    const auto table = engine.Text("準耐力壁(腰・垂壁)の仕様と有効壁倍率の算定");
    ASSERT_TRUE(table);
    EXPECT_NEAR(table->y - SymbolY(engine.Page()), 10, 0.01);
    EXPECT_FLOAT_EQ(table->x - heading->x, 10);
    EXPECT_TRUE(engine.Text(Blanks(52) + "    2     2.400     2.700     2.400      0.89"));
}

// In a report the legend names the layout chapter as that report numbers
// it (code 11 of the chapter list), not a fixed "5".
TEST_F(QuasiChapterPageTest, LegendRefersToTheLayoutChapterAsNumbered) {
    const HookSnapshot kept;
    std::vector<int16_t> asked;
    ChapterReferenceHook = [&asked](int16_t code) {
        asked.push_back(code);
        return std::string("2.(2) 耐力壁の配置と有効壁長 Ld の算定");
    };
    EXPECT_EQ(VQEJiku::Rei46WallLegend(),
              "令46の耐力壁を示す。　「2.(2) 耐力壁の配置と有効壁長 Ld の算定」参照");
    EXPECT_EQ(asked, std::vector<int16_t>{11});
    ChapterReferenceHook = [](int16_t) { return std::string(); };
    EXPECT_EQ(VQEJiku::Rei46WallLegend(), "令46の耐力壁を示す。");
    kept.Restore();
}

TEST_F(QuasiChapterPageTest, HousingEditionListsTheWallLineKinds) {
    test::ReportEngine engine(platform);
    CurrentAppType = 3;
    int16_t mode = 1;
    std::string title = "準耐力壁";
    jiku().PEwallValuePrint(0, 0, mode, title);
    EXPECT_EQ(title, "準耐力壁");
    const auto kinds = engine.Text("耐力壁線の種別");
    ASSERT_TRUE(kinds);
    const float y1 = SymbolY(engine.Page()) + 10;
    EXPECT_NEAR(kinds->y, y1, 0.01);
    const char* const lines[] = {
        "0 : ×　耐力壁線でない", "1 : ○　最外周壁線で、2の条件を満たさないもの",
        "2 : ◎　性能表示で定める存在壁量が、その壁線の長さ×0.6または400cmの大きい数値以上あるもの",
        "3 : ●　最外周壁線で、2の条件を満たすもの"};
    for (int k = 0; k < 4; ++k) {
        const auto t = engine.Text(lines[k]);
        ASSERT_TRUE(t) << k;
        EXPECT_NEAR(t->y - y1, 5 + 4 * k, 0.01) << k;
    }
    const auto table = engine.Text("準耐力壁(腰・垂壁)の仕様と有効壁倍率の算定");
    ASSERT_TRUE(table);
    EXPECT_NEAR(table->y - y1, 25, 0.01);
}

// After a chapter that ended low on its page the chapter takes a new page;
// after one that ended high it follows 5 mm under it.
TEST_F(QuasiChapterPageTest, StartsANewPageBelowHalfTheHeight) {
    for (const bool low : {false, true}) {
        test::ReportEngine engine(platform);
        engine->OutOneLine(0, 0, "前章");
        const float before = low ? engine->PrintAreaY() / 2 + 1 : 20;
        engine->SetCurrentY(before);
        int16_t mode = 1;
        std::string title;
        jiku().PEwallValuePrint(0, 0, mode, title);
        const auto heading = engine.Text(title);
        ASSERT_TRUE(heading) << low;
        const auto top = engine.Text("前章");
        EXPECT_EQ(engine.Pages().size(), low ? 1u : 0u) << low;
        if (low) {
            EXPECT_FALSE(top);
            const auto first = test::ReportEngine::Texts(engine.Pages()[0]);
            ASSERT_FALSE(first.empty());
            EXPECT_FLOAT_EQ(heading->y, first[0].y);  // at the top of the new page
        } else {
            ASSERT_TRUE(top);
            EXPECT_NEAR(heading->y - top->y, before + 5, 0.01);
        }
    }
}

}  // namespace
}  // namespace zel
