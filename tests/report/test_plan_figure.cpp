// The frame of the report's plan figures: scale, storey ranges, tiling, page
// flow, headings and failures, on a two-storey house and wide plans.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../print/pdf_tools.h"
#include "common/vqerror.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/qt/print_painter.h"
#include "report/figures/plan_figure.h"
#include "report/figures/plan_figure_kinds.h"
#include "report/figures/plan_legends.h"
#include "report_fixture.h"
#include "text_pattern.h"

namespace zel::test {
namespace {

// Module 0.91 m; axis number n lies at 1.82 + 0.91 (n - 1) in both directions.
class PlanFigureTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        FreshTwoStoreyModel();
        ASSERT_EQ(JikuModuleSet(-1), -1);
        SetPrintScale(0);
        Frame() = PlanFrame{};
        ErrJobStart();
    }
    void TearDown() override {
        SetPrintScale(0);
        Frame() = PlanFrame{};
        ModelStateReset();
        ReportFixture::TearDown();
    }
    static float X(int n) { return AxisNumberPos(0, n); }
    static float Y(int n) { return AxisNumberPos(1, n); }
    static MemberRec Rect(float x1, float y1, float x2, float y2) {
        MemberRec r;
        r.x1 = x1;
        r.y1 = y1;
        r.x2 = x2;
        r.y2 = y2;
        r.p1 = 1;
        return r;
    }
    // Columns at the corners and a seismic floor over axes 1..nx by 1..ny on
    // both storeys; storey 2 is smaller by `inset` axes on the right.
    static void House(int nx, int ny, int inset = 0) {
        for (int level = 1; level <= 2; ++level) {
            const int right = level == 2 ? nx - inset : nx;
            int32_t no = 1;
            for (int x : {1, right})
                for (int y : {1, ny}) MemberSet(kind::kColm, level, no++, Rect(X(x), Y(y), 0, 0));
            MemberSet(kind::kEyuka, level, 1, Rect(X(1), Y(1), X(right), Y(ny)));
        }
    }
    // Every text of the job so far (finished pages, then the page being
    // composed), each with its page.
    struct PageText {
        size_t page;
        std::string text;
        float y;
    };
    std::vector<PageText> JobTexts() {
        std::vector<PageText> v;
        const PrintDocument& d = Prn().Library().Document();
        auto add = [&](const PrintPage& p, size_t page) {
            for (const auto& i : p.items)
                if (const auto* t = std::get_if<PrintTextItem>(&i))
                    if (!t->bookmark) v.push_back({page, t->text, t->y});
        };
        for (size_t i = 0; i < d.pages.size(); ++i) add(d.pages[i], i);
        add(Prn().Library().CurrentPage(), d.pages.size());
        return v;
    }
    // The tiles printed: each title line with the first and last X axis
    // labelled after it.
    struct Tile {
        std::string title;
        int first = 0, last = 0;
    };
    std::vector<Tile> Tiles() {
        std::vector<Tile> tiles;
        const Pattern label("X(\\d+)");
        for (const PageText& t : JobTexts()) {
            if (t.text.rfind("[ ", 0) == 0) {
                tiles.push_back({t.text});
                continue;
            }
            if (tiles.empty()) continue;
            const auto m = label.Match(t.text);
            if (!m) continue;
            const int n = std::stoi((*m)[1]);
            if (tiles.back().first == 0) tiles.back().first = n;
            tiles.back().last = n;
        }
        return tiles;
    }
    std::string Collected() {
        VQError* c = ErrCollector();
        return c ? c->WarningError() : "";
    }
};

TEST_F(PlanFigureTest, ScaleByKindAndOption) {
    // The outline plan of a building 30 m long on a figure 170 mm wide:
    // r = 100 x 30 / 170 = 17.6, rounded 18, drawn at 1/200.
    EXPECT_FLOAT_EQ(PlanScaleChoose(-4, 0, 30, 10, 170, 240), 5);
    struct Case {
        float need;  // metres per 100 mm
        float scale;
    } cases[] = {{10, 10},   {10.4f, 10},   {15, 6.6666665f}, {20, 5},    {25, 4},  {30, 3.3333333f},
                 {40, 2.5f}, {50, 2},       {60, 1.6666666f}, {61, 1.25f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PlanScaleChoose(-1, 2, c.need, 0, 100, 100), c.scale) << c.need;
        EXPECT_FLOAT_EQ(PlanScaleChoose(-4, 1, 0, c.need * 2, 100, 200), c.scale) << c.need;
    }
    // The option decides for every other kind.
    for (PlanFigureKind k : {1, 2, 3, 4, 5, 9, 17, 18, 19, -2, -3, -13}) {
        const bool fine = k == 2 || k == 3 || k == 5;
        EXPECT_FLOAT_EQ(PlanScaleChoose(k, 0, 30, 30, 100, 100), fine ? 6.6666665f : 10.0f) << k;
        EXPECT_FLOAT_EQ(PlanScaleChoose(k, 1, 30, 30, 100, 100), 10) << k;
        EXPECT_FLOAT_EQ(PlanScaleChoose(k, 2, 30, 30, 100, 100), 6.6666665f) << k;
    }
    // Only the three options are kept.
    SetPrintScale(2);
    SetPrintScale(3);
    SetPrintScale(-1);
    EXPECT_EQ(GetPrintScale(), 2);
}

TEST_F(PlanFigureTest, LayoutOfTheKinds) {
    struct Case {
        PlanFigureKind kind;
        float left, top, rightReserve, bottomReserve, legend;
    } cases[] = {{1, 25, 25, 15, 10, 30}, {3, 25, 25, 10, 10, 50}, {-1, 25, 25, 10, 10, 10 + 5 * 2},
                 {4, 20, 20, 15, 25, -1}, {6, 20, 20, 15, 25, -1}, {5, 20, 20, 15, 15, 10},
                 {7, 20, 20, 25, 25, -1}, {-13, 20, 20, 25, 25, 20}, {16, 20, 20, 30, 20, -1},
                 {9, 20, 20, 10, 10, 18}, {18, 20, 20, 10, 10, 18}, {19, 20, 20, 10, 10, 15},
                 {-4, 20, 20, 10, 10, 10}};
    gModel.ZoneCount = 2;
    for (Case c : cases) {
        // Kind 3 measures 40 without a snow sentence, -13 measures 10; -1
        // stands for a text block measured in the current font.
        if (c.legend < 0) c.legend = 10 + FigureLegend(c.kind, true);
        PlanFrame f;
        f.FigureKind = c.kind;
        f.PrintAreaX = 180;
        f.PrintAreaY = 270;
        PlanLayoutSet(f);
        EXPECT_EQ(f.LeftBand, c.left) << c.kind;
        EXPECT_EQ(f.FigureOriginX, 5 + c.left) << c.kind;
        EXPECT_EQ(f.TopBand, c.top) << c.kind;
        EXPECT_EQ(f.RightReserve, c.rightReserve) << c.kind;
        EXPECT_EQ(f.BottomReserve, c.bottomReserve) << c.kind;
        EXPECT_EQ(f.LegendReserve, c.legend) << c.kind;
        EXPECT_EQ(f.FigureWidth, 180 - (5 + c.left + 10 + c.rightReserve)) << c.kind;
        EXPECT_EQ(f.FigureHeight, 270 - (c.top + 10 + c.bottomReserve + c.legend)) << c.kind;
        // A pending figure title and chapter title each keep 7 mm more.
        f.FigureTitle = "略伏図";
        f.ChapterTitle = "　(2) 伏図";
        PlanLayoutSet(f);
        EXPECT_EQ(f.LegendReserve, c.legend + 14) << c.kind;
    }
}

// The drawers, legends and summaries each kind's row holds.
TEST_F(PlanFigureTest, KindsAndTheirDrawers) {
    for (PlanFigureKind k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, -1, -2, -3, -4,
                             -13, -15}) {
        const PlanFigureRow& r = PlanFigureRowOf(k);
        // Kind 16 draws through its direction kinds 10 and 11.
        const bool drawn = k != 16;
        EXPECT_EQ(r.drawTile != nullptr, drawn) << k;
        const bool legend = k != 2 && k != 10 && k != 11 && k != 19 && k != -1 && k != -4 && k != -15;
        EXPECT_EQ(r.legend != nullptr, legend) << k;
        const bool prepared = k == 2 || k == 3 || k == 4 || k == 5 || k == 6 || k == 7 || k == 8 ||
                              k == 12 || k == 16 || k == -13;
        EXPECT_EQ(r.summaryPrepare != nullptr, prepared) << k;
        // Kind 16 prints through its direction kinds 10 and 11.
        const bool printed = (prepared && k != 16) || k == 10 || k == 11 || k == -15;
        EXPECT_EQ(r.summaryPrint != nullptr, printed) << k;
    }
}

TEST_F(PlanFigureTest, SmallBuildingGetsTheWholeGridOnEveryStorey) {
    // 7.28 x 5.46 m; the upper storey ends two axes short.
    House(9, 7, 2);
    OpenJob();
    const int16_t pages = PrintPlanFigure(1, 0, "柱番号図", 18, 0);
    EXPECT_GT(pages, 0);
    const std::vector<Tile> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    // The kind's text ends in a blank before " ]".
    EXPECT_EQ(tiles[0].title, "[ 2 階  ]");
    EXPECT_EQ(tiles[1].title, "[ 1 階  ]");
    for (const Tile& t : tiles) {
        EXPECT_EQ(t.first, 1) << t.title;
        EXPECT_EQ(t.last, 9) << t.title;
    }
    const PlanFrame& f = Frame();
    EXPECT_EQ(f.AxisXLast, 9);
    EXPECT_EQ(f.AxisYLast, 7);
    EXPECT_FLOAT_EQ(f.PlanWindow.x1, X(1));
    EXPECT_FLOAT_EQ(f.PlanWindow.x2, X(9));
    EXPECT_FLOAT_EQ(f.PlanScale, 10);
    EXPECT_TRUE(f.SingleTile);
    EXPECT_EQ(Collected(), "");
}

TEST_F(PlanFigureTest, StoreyRangeOfALargeBuilding) {
    // 20 intervals (18.2 m) along X: the storey's own members decide.
    House(21, 7);
    // Storey 2 stands on axes 12..21 only.
    for (int32_t no = 1; no <= 4; ++no) MemberSet(kind::kColm, 2, no, Rect(9999, 0, 0, 0));
    MemberSet(kind::kEyuka, 2, 1, Rect(X(12), Y(1), X(21), Y(7)));
    PlanFrame& f = Frame();
    f.FigureKind = 1;
    f.FirstAxis = 1;
    f.CoverAxisX = 21;
    f.CoverAxisY = 7;
    f.BuildingExtentX = X(21) - X(1);
    f.BuildingExtentY = Y(7) - Y(1);
    ASSERT_TRUE(PlanRangeSet(f, 2));
    // More than 4 modules (+ 0.2 m) from the first axis: 2 modules before it.
    EXPECT_FLOAT_EQ(f.PlanWindow.x1, X(12) - 2 * 0.91f);
    EXPECT_EQ(f.AxisXFirst, 10);
    EXPECT_FLOAT_EQ(f.PlanWindow.x2, X(21));
    EXPECT_EQ(f.AxisXLast, 21);
    EXPECT_EQ(f.AxisYFirst, 1);
    EXPECT_EQ(f.AxisYLast, 7);
    // Fewer than 6 intervals are drawn with 6, towards the lower axes.
    f.AxisXLast = 21;
    int16_t start = 18;
    f.PlanScale = 10;
    f.FigureWidth = 125;
    EXPECT_EQ(TileEndSearch(f, 0, start, start), 21);
    EXPECT_EQ(start, 15);
    // ...but not before the first axis.
    f.AxisYLast = 4;
    f.FigureHeight = 200;
    start = 3;
    EXPECT_EQ(TileEndSearch(f, 1, start, start), 4);
    EXPECT_EQ(start, 1);
    EXPECT_FLOAT_EQ(f.TileHeightM, Y(4) - Y(1));
}

TEST_F(PlanFigureTest, WideStoreySharesTwoAxesBetweenItsTiles) {
    // 33 intervals (30.03 m) along X at 1/100 on a figure 125 mm wide: tiles
    // of at most 129 mm, i.e. 14 intervals.
    House(34, 7);
    OpenJob();
    ASSERT_EQ(Prn().PrintAreaX(), 180);
    PrintPlanFigure(1, 0, "略伏図", 1, 0);
    const std::vector<Tile> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 6u);
    const std::vector<std::pair<int, int>> spans{{1, 15}, {13, 27}, {25, 34}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int storey = i < 3 ? 2 : 1;
        EXPECT_EQ(tiles[i].title, "[  " + std::to_string(storey) + "階柱 " +
                                      std::to_string(storey + 1) + "階梁  伏図 その" +
                                      std::to_string(i % 3 + 1) + " ]");
        EXPECT_EQ(tiles[i].first, spans[i % 3].first) << i;
        EXPECT_EQ(tiles[i].last, spans[i % 3].second) << i;
    }
    EXPECT_FALSE(Frame().SingleTile);
    EXPECT_EQ(Frame().TileCountX, 3);
    EXPECT_EQ(Frame().TileOverlapX, 2);
}

// An axis interval wider than the figure makes a tile of its own: the
// tiling goes on and the figure ends.
TEST_F(PlanFigureTest, IntervalWiderThanTheFigureStillEnds) {
    std::vector<float>& xs = gModel.Axes.pos[0];
    for (int i = 1; i - JikuTable::kFirst < static_cast<int>(xs.size()); ++i)
        xs[static_cast<size_t>(i - JikuTable::kFirst)] += 40.0f - 0.91f;
    ASSERT_FLOAT_EQ(X(2) - X(1), 40.0f);
    House(9, 7);
    OpenJob();
    const int16_t pages = PrintPlanFigure(1, 0, "略伏図", 1, 0);
    EXPECT_GT(pages, 0);
    const std::vector<Tile> tiles = Tiles();
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(tiles.front().first, 1);
    EXPECT_EQ(tiles.front().last, 2);
    // Each storey's tiles end further right each time, the last at X9.
    ASSERT_LE(tiles.size(), 16u);
    auto storey = [](const Tile& t) { return t.title.substr(0, t.title.find("伏図")); };
    for (size_t i = 1; i < tiles.size(); ++i)
        if (storey(tiles[i]) == storey(tiles[i - 1])) {
            EXPECT_GT(tiles[i].last, tiles[i - 1].last) << i;
        }
    EXPECT_EQ(tiles.back().last, 9);
}

TEST_F(PlanFigureTest, TileGoesBelowThePageContentOrOnANewPage) {
    OpenJob();
    PlanFrame& f = Frame();
    f.PlanScale = 10;
    f.TopBand = 20;
    f.BottomBand = 10;
    f.BottomReserve = 10;
    f.PrintAreaY = Prn().PrintAreaY();
    f.TileCounter = 1;
    Prn().OutPut(0, 35, "前の内容");
    const float used = Prn().CurrentMaxY();
    // Content above a taller tile: 10 mm below it; above a lower one 20 mm.
    f.TileHeightM = 5;
    TilePlacement(f, Prn());
    EXPECT_FLOAT_EQ(f.FigureTop, used + 10);
    EXPECT_FLOAT_EQ(f.FigureOriginY, used + 30);
    f.TileHeightM = 3;
    TilePlacement(f, Prn());
    EXPECT_FLOAT_EQ(f.FigureTop, used + 20);
    EXPECT_EQ(Prn().CurrentPageNo(), 0);
    // A tile that does not fit below goes to the top of a new page.
    f.TileHeightM = 22;
    TilePlacement(f, Prn());
    EXPECT_EQ(Prn().CurrentPageNo(), 1);
    EXPECT_FLOAT_EQ(f.FigureTop, 10);
}

TEST_F(PlanFigureTest, HeadingTitlesAndChapterTitleWithBookmarks) {
    House(9, 7);
    OpenJob();
    SetChapterTitle("　(2) 耐力壁の配置");
    PrintPlanFigure(1, 0, "　水平構面配置図", 5, 0);
    const std::vector<PageText> texts = JobTexts();
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "　水平構面配置図");
    EXPECT_EQ(texts[1].text, "(2) 耐力壁の配置");
    // The kind's legend comes between the titles and the first tile.
    EXPECT_EQ(texts[2].text, "当階耐力壁");
    EXPECT_EQ(texts[3].text, "上階耐力壁");
    EXPECT_EQ(texts[4].text, "[ 2 階 耐力壁 3 階 水平構面図  ]");
    std::vector<std::string> marks;
    for (const MokujiEntry& m : Prn().Mokuji()) marks.push_back(m.text);
    EXPECT_EQ(marks, (std::vector<std::string>{"　水平構面配置図", "　(2) 耐力壁の配置"}));
    // Both titles are printed once, then cleared.
    EXPECT_EQ(Frame().FigureTitle, "");
    EXPECT_EQ(Frame().ChapterTitle, "");
    // Kind 5 at the automatic option: 1/150.
    EXPECT_FLOAT_EQ(Frame().PlanScale, 6.6666665f);
}

TEST_F(PlanFigureTest, ChosenScaleOptionIsUsedByTheNextFigure) {
    House(9, 7);
    OpenJob();
    SetPrintScale(2);
    PrintPlanFigure(1, 0, "略伏図", 1, 0);
    EXPECT_FLOAT_EQ(Frame().PlanScale, 6.6666665f);
    SetPrintScale(1);
    PrintPlanFigure(1, 0, "水平構面配置図", 5, 0);
    EXPECT_FLOAT_EQ(Frame().PlanScale, 10);
    // The zone map takes its own scale.
    SetPrintScale(2);
    PrintPlanFigure(1, 0, "ゾーン区画図", -1, 1);
    EXPECT_FLOAT_EQ(Frame().PlanScale, 10);
}

TEST_F(PlanFigureTest, TopStoreyWithoutPlanRangeGivesZeroAndPrintsNothing) {
    // A large building whose top storey has neither floors nor columns.
    House(21, 7);
    for (int32_t no = 1; no <= 4; ++no) MemberSet(kind::kColm, 2, no, Rect(9999, 0, 0, 0));
    MemberSet(kind::kEyuka, 2, 1, Rect(9999, 0, 0, 0));
    const int16_t r = PrintPlanFigure(-1, 0, "略伏図", 1, 0);
    EXPECT_EQ(r, 0);
    EXPECT_NE(Collected().find("2階のデータ範囲の取得ができませんでした"), std::string::npos)
        << Collected();
    // The job of its own is given up: nothing is delivered.
    EXPECT_FALSE(Prn().JobOpen());
    EXPECT_TRUE(out->delivered.empty());
    EXPECT_EQ(PrintJobWaiting, 0);
}

TEST_F(PlanFigureTest, LowerStoreyWithoutPlanRangeEndsTheFigure) {
    House(21, 7);
    for (int32_t no = 1; no <= 4; ++no) MemberSet(kind::kColm, 1, no, Rect(9999, 0, 0, 0));
    MemberSet(kind::kEyuka, 1, 1, Rect(9999, 0, 0, 0));
    OpenJob();
    EXPECT_GT(PrintPlanFigure(1, 0, "略伏図", 1, 0), 0);
    const std::vector<Tile> tiles = Tiles();
    ASSERT_FALSE(tiles.empty());
    for (const Tile& t : tiles) EXPECT_EQ(t.title.rfind("[  2階柱", 0), 0u) << t.title;
    EXPECT_NE(Collected().find("1階のデータ範囲の取得ができませんでした"), std::string::npos);
}

TEST_F(PlanFigureTest, JobThatCannotOpenIsSaidOnce) {
    // No printer at all: the opener tells the user; the figure says no more.
    out->printers.clear();
    Platform::Settings().Save("Print", "PrinterName", "ない");
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    House(9, 7);
    EXPECT_EQ(PrintPlanFigure(-1, 0, "略伏図", 1, 0), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_NE(platform.messages->asked()[0].text, "印刷処理の初期化に失敗しました。");
}

// One figure through the PDF writer: the title lines and the axis labels
// come back as text.
TEST_F(PlanFigureTest, FigureRendersToPdf) {
    ZEL_NEEDS(HaveTool("pdftotext"), "poppler tools missing");
    House(9, 7, 2);
    const int16_t pages = PrintPlanFigure(-1, 0, "柱番号図", 18, 0);
    ASSERT_GT(pages, 0);
    ASSERT_TRUE(Prn().EndDoc());
    ASSERT_EQ(out->delivered.size(), 1u);
    const std::string pdf =
        (std::filesystem::temp_directory_path() / ("planfig-" + std::to_string(getpid()) + ".pdf"))
            .string();
    std::string error;
    ASSERT_TRUE(RenderPrintPdf(out->delivered[0].doc, pdf, &error)) << error;
    const std::string text = RunTool("pdftotext '" + pdf + "' -");
    std::filesystem::remove(pdf);
    for (const char* want : {"[ 2 階", "[ 1 階", "X1", "X9", "Y7", "柱番号図"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

}  // namespace
}  // namespace zel::test
