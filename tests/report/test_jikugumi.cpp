// The framing-elevation chapter on the report's engine and the frame-line
// list of the print dialog's tab, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "cad/jiku_frame.h"
#include "common/apptype.h"
#include "common/jobmsg.h"
#include "member_builders.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/model_reset.h"
#include "platform/encoding.h"
#include "walls/vqejiku.h"
#include "platform/progress.h"
#include "report/jiku_list.h"
#include "report/jikugumi.h"
#include "page_guard.h"
#include "report_fixture.h"
#include "walls/vqejiku.h"
#include "../print/pdf_tools.h"
#include "platform/qt/qt_print_services.h"
#include "print/qt/print_painter.h"

namespace zel::test {
namespace {

float Ax(float n) { return 1.82f + (n - 1.0f) * 0.91f; }

class JikugumiTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        FreshTwoStoreyModel();
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 0.0f, 0.0f};
        ASSERT_EQ(JikuModuleSet(-1), -1);
        savedApp_ = CurrentAppType;
        CurrentAppType = 4;
        Document()->Gene()->JikuData("");
    }
    void TearDown() override {
        CurrentAppType = savedApp_;
        ModelStateReset();
        gModelResetHooks.Clear();
        ReportFixture::TearDown();
    }
    // A line of `modules` along X at y = Ax(row) with a beam of level 2, a
    // column at each end and a bearing wall over the first two modules.
    static void LineAlongX(float row, int modules, int32_t no) {
        const float y = Ax(row), e = Ax(1.0f + static_cast<float>(modules));
        MemberSet(kind::kGird, 2, no, Rec(Ax(1), y, e, y, 1, 120, 240));
        MemberSet(kind::kColm, 1, 2 * no - 1, Rec(Ax(1), y));
        MemberSet(kind::kColm, 1, 2 * no, Rec(e, y));
        MemberSet(kind::kEwall, 1, no, Rec(Ax(1), y, Ax(3), y, 7, 1));
    }
    // The first text item of the job's pages that is exactly `t`.
    bool Where(const std::string& t, size_t& page, float& x, float& y) {
        const size_t pages = Prn().Library().Document().pages.size() + 1;
        for (size_t p = 0; p < pages; ++p)
            for (const auto& i : Items(p))
                if (i.text == t && !i.bookmark) {
                    page = p;
                    x = i.x;
                    y = i.y;
                    return true;
                }
        return false;
    }
    int16_t Chapter(const std::string& title = "　(6) 軸組図") {
        int16_t start = 1;
        return JikuGumi().PrintJikugumiZu(start, 0, "", 0, title);
    }
    int16_t savedApp_ = 0;
};

TEST(JikuPiecesTest, LongLinesInPieces) {
    const float start = 1.82f, m = 0.91f;
    // 9.1 m at 1/100 is 91 mm: one piece.
    EXPECT_EQ(JikuPieces(start, 9.1f, 10, m), (std::vector<std::pair<float, float>>{{0, 100}}));
    // 20 m: the first ends a quarter module past the twelfth module, the
    // second starts a quarter module before it and runs to the end.
    const auto two = JikuPieces(start, 20.0f, 10, m);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].first, 0.0f);
    EXPECT_NEAR(two[0].second, start + 12.25f * m, 1e-4);
    EXPECT_NEAR(two[1].first, start + 11.75f * m, 1e-4);
    EXPECT_EQ(two[1].second, 100.0f);
    // A module of 0.455 m (rounded to 0 it would divide by zero) is cut
    // with a whole metre: pieces of 12.5 modules overlapping by half a one.
    const auto small = JikuPieces(start, 20.0f, 10, 0.455f);
    ASSERT_EQ(small.size(), 4u);
    EXPECT_NEAR(small[0].second, start + 12.25f * 0.455f, 1e-4);
    for (size_t i = 1; i < small.size(); ++i)
        EXPECT_NEAR(small[i].first, small[i - 1].second - 0.2275f, 1e-4) << i;
    EXPECT_EQ(small.back().second, 100.0f);
}

TEST_F(JikugumiTest, TwoShortLinesShareARow) {
    LineAlongX(1, 2, 1);  // Y- 1.82
    LineAlongX(3, 2, 2);  // Y- 3.64
    EXPECT_EQ(GridLineList(), "Y- 1.82,Y- 3.64");
    OpenJob();
    const int16_t pages = Chapter();
    EXPECT_EQ(pages, 1);
    size_t p1 = 9, p2 = 9;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(Where("Y1通り", p1, x1, y1));
    ASSERT_TRUE(Where("Y3通り", p2, x2, y2));
    EXPECT_EQ(p1, p2);
    EXPECT_NEAR(x2 - x1, Prn().PrintAreaX() / 2, 1e-3);
    // Both titles on the row's top line: 5 mm lower the right one stood on
    // the left frame's "桁天端".
    EXPECT_NEAR(y2 - y1, 0, 1e-3);
    // The heading as given, its bookmark, and both notes (application type 4).
    const auto texts = Texts(0);
    EXPECT_TRUE(Has(texts, "　(6) 軸組図"));
    EXPECT_TRUE(Has(texts, "・屋根形状は省略する"));
    EXPECT_TRUE(Has(texts, "・柱勝ち納まりとして描画する"));
    EXPECT_TRUE(Has(texts, "120x240"));
    EXPECT_TRUE(Has(texts, "土台天端"));
    bool marked = false;
    for (const auto& m : Prn().Mokuji()) marked |= m.text == "　(6) 軸組図";
    EXPECT_TRUE(marked);
}

// The elevation frame lives on after the chapter (the stress diagrams draw
// on it): the wall names it gives later are those of the project open then,
// not of a closed one.
TEST_F(JikugumiTest, WallNamesComeFromTheOpenProject) {
    LineAlongX(1, 2, 1);
    Document()->VIVozorud()->BraceCountClear();
    Document()->VIVozorud()->BraceListSet(0, "面材A,2,0,0,1,");
    OpenJob();
    ASSERT_EQ(Chapter(), 1);
    EXPECT_EQ(JikuGumi().frame.options.braceName(1), "面材A");
    auto next = std::make_unique<VQdezeDado>();
    next->SetAllClass();
    next->VIVozorud()->BraceCountClear();
    next->VIVozorud()->BraceListSet(0, "面材B,2,0,0,1,");
    DocumentSet(std::move(next));
    EXPECT_EQ(JikuGumi().frame.options.braceName(1), "面材B");
    DocumentSet(nullptr);
    EXPECT_EQ(JikuGumi().frame.options.braceName(1), "");
    EXPECT_EQ(JikuGumi().frame.options.hinBraceName(1), "");
}

TEST_F(JikugumiTest, AWideLineTakesARowOfItsOwn) {
    // 9.1 m needs 2 × 91 + x0' + 5 mm, more than half the width.
    LineAlongX(1, 10, 1);
    LineAlongX(3, 2, 2);
    OpenJob();
    Chapter();
    size_t p1 = 9, p2 = 9;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(Where("Y1通り", p1, x1, y1));
    ASSERT_TRUE(Where("Y3通り", p2, x2, y2));
    EXPECT_FLOAT_EQ(x2, x1);
    // A row is (0.4 + 2.9 + 2.8) × 10 + 30 = 91 mm high.
    EXPECT_NEAR(y2 - y1, 91 - 20 + 25, 1e-3);
}

TEST_F(JikugumiTest, AChapterNearTheBottomStartsOnTheNextPage) {
    LineAlongX(1, 2, 1);
    OpenJob();
    Prn().OutPut(0, Prn().PrintAreaY() - 30, "前の章");
    Chapter();
    size_t p = 9;
    float x = 0, y = 0;
    ASSERT_TRUE(Where("Y1通り", p, x, y));
    EXPECT_EQ(p, 1u);
    EXPECT_LT(y, Prn().TopMargin() + 30);
}

// The axis numbers stand below each elevation's lowest line: the chapter
// leaves the page's position below them, in a full row and in a half one,
// so that the next chapter on the page does not print over them.
TEST_F(JikugumiTest, WhatFollowsStartsBelowTheAxisNumbers) {
    for (int lines : {1, 2, 3}) {
        SCOPED_TRACE(lines);
        ModelStateReset();
        FreshTwoStoreyModel();
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 0.0f, 0.0f};
        ASSERT_EQ(JikuModuleSet(-1), -1);
        Document()->Gene()->JikuData("");
        for (int i = 0; i < lines; ++i) LineAlongX(1.0f + 2.0f * static_cast<float>(i), 2, i + 1);
        OpenJob();
        ASSERT_EQ(Chapter(), 1);
        float lowest = 0;
        for (const auto& t : Items(0))
            if (!t.bookmark && t.y < Prn().TopMargin() + Prn().PrintAreaY())
                lowest = std::max(lowest, t.y + t.sizePt * 25.4f / 72.0f);
        EXPECT_GE(Prn().TopMargin() + Prn().CurrentMaxY(), lowest);
        Prn().EndDoc();
    }
}

TEST_F(JikugumiTest, WithoutBeamSizesOneNote) {
    CurrentAppType = 1;
    Document()->ZaiBDOut(0);
    Document()->ZaiFuseZuOut(0);
    LineAlongX(1, 2, 1);
    OpenJob();
    Chapter();
    const auto texts = Texts(0);
    EXPECT_TRUE(Has(texts, "・屋根形状は省略する"));
    EXPECT_FALSE(Has(texts, "・柱勝ち納まりとして描画する"));
    EXPECT_FALSE(Has(texts, "120x240"));
    EXPECT_TRUE(Has(texts, "Y1通り"));
}

TEST_F(JikugumiTest, TheProjectListComesFirst) {
    LineAlongX(1, 2, 1);
    LineAlongX(3, 2, 2);
    Document()->Gene()->JikuData("Y- 3.64");
    OpenJob();
    Chapter();
    const auto texts = Texts(0);
    EXPECT_TRUE(Has(texts, "Y3通り"));
    EXPECT_FALSE(Has(texts, "Y1通り"));
}

TEST_F(JikugumiTest, NoFrameLine) {
    // In the report: nothing printed, nothing said.
    OpenJob();
    EXPECT_EQ(Chapter(), 0);
    EXPECT_TRUE(platform.messages->asked().empty());
    // As a job of its own: the message, and no job left open.
    int16_t start = -1;
    EXPECT_EQ(JikuGumi().PrintJikugumiZu(start, 0, "", 0, ""), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "耐力壁が配置されていません");
}

TEST_F(JikugumiTest, OwnJobAndProgress) {
    LineAlongX(1, 2, 1);
    auto target = std::make_shared<RecordingProgressTarget>();
    JobMsgStart(target);
    int16_t start = -1;
    EXPECT_EQ(JikuGumi().PrintJikugumiZu(start, 0, "", 0, ""), 1);
    JobMsgEnd();
    EXPECT_TRUE(Prn().JobOpen());
    bool shown = false;
    for (const std::string& t : target->history)
        shown |= t.find("軸組図") != std::string::npos && t.find("Y1通り") != std::string::npos;
    EXPECT_TRUE(shown);
    const auto texts = Texts(0);
    EXPECT_TRUE(Has(texts, "軸組図"));
    Prn().AbortDoc();
}

TEST_F(JikugumiTest, OneElevationInAPdf) {
    ZEL_NEEDS(HaveTool("pdftotext") && HaveTool("qpdf"), "poppler or qpdf missing");
    PlatformServices s;
    s.printOutput = out;
    s.fontMetrics = std::make_shared<QtFontMetrics>();
    Platform::Install(s);
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    Prn().SetMarker(1);
    LineAlongX(1, 4, 1);
    int16_t start = -1;
    ASSERT_EQ(JikuGumi().PrintJikugumiZu(start, 0, "", 0, ""), 1);
    ASSERT_TRUE(Prn().EndDoc());
    ASSERT_EQ(out->delivered.size(), 1u);
    TempDir dir;
    const std::string pdf = dir.File("elevation.pdf");
    std::string error;
    ASSERT_TRUE(RenderPrintPdf(out->delivered[0].doc, pdf, &error)) << error;
    const std::string text = RunTool("pdftotext '" + pdf + "' -");
    for (const char* t : {"軸組図", "Y1通り", "土台天端", "2F梁天端", "桁天端", "120x240", "2,900", "X1", "X5"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    const std::string outline = RunTool("qpdf --json --json-key=outlines '" + pdf + "'");
    EXPECT_NE(outline.find("軸組図"), std::string::npos) << outline;
}

// The stress diagrams draw on the frame the elevations left, also after
// another house has been opened: the wall names it asks for come from the
// house open now, never from the one closed.
// Lines of a wall label: whole when it fits; else cut where half- and
// full-width characters meet or after a "+", never just after "(" or before
// ")", and a piece too wide by characters. At 8 pt a half-width character
// is 25.4 / 72 * 4 = 1.411 mm.
TEST_F(JikugumiTest, LabelLinesCutAtTheKindOfCharacter) {
    OpenJob();
    Prn().SetFontSize(8);
    const float half = 8 * 25.4f / 72 / 2;
    const struct {
        std::string text;
        float halves;  // the width given, in half-width characters
        std::vector<std::string> lines;
    } cases[] = {
        {"(筋かい45x90)", 13.2f, {"(筋かい45x90)"}},
        // 1.365 m bay at 1/100 less the column and the air: about 8.6 halves.
        {"(筋かい45x90)", 8.6f, {"(筋かい", "45x90)"}},
        {"(筋かい45x90+構造用合板)", 13.2f, {"(筋かい45x90+", "構造用合板)"}},
        {"(筋かい45x90+構造用合板)", 8, {"(筋かい", "45x90+", "構造用合", "板)"}},
        {"(ﾀﾞﾌﾞﾙ45x90)", 8, {"(ﾀﾞﾌﾞﾙ45", "x90)"}},
        // Room for all but the closing bracket: it takes the character
        // before it along, never a line of its own.
        {"(構造用合板)", 11.5f, {"(構造用合", "板)"}},
        {"(構造用合板)", 13.2f, {"(構造用合板)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + std::to_string(c.halves));
        const auto lines = LabelLines(Prn(), c.text, c.halves * half);
        EXPECT_EQ(lines, c.lines);
        for (const std::string& l : lines) EXPECT_LE(Prn().TextWidth(l), c.halves * half + 1e-3);
    }
}

// A one-storey frame with narrow bays: on a 2.73 m line two bays of 1.365 m,
// on a 3.64 m line two of 1.82 m, a braced wall in each. "(筋かい45x90)" is
// 18.3 mm at 8 pt, wider than either bay between its columns (13.65 and
// 18.2 mm less the column): each label is set on two lines that stay within
// their bay, centred on it (the bays' centres 13.65 and 18.2 mm apart),
// and no text of the page prints over another.
TEST_F(JikugumiTest, WallLabelsStayInNarrowBays) {
    gModel.StoreyCount = 1;
    gModel.TopStorey = 1;
    gModel.StoreyHeights = {0.4f, 2.9f, 0.0f, 0.0f, 0.0f};
    Document()->VIVozorud()->BraceCountClear();
    Document()->VIVozorud()->BraceListSet(0, "筋かい45x90,2.0,3,1,0,");
    const float x0 = Ax(1), y0 = Ax(1);
    // Along Y at x0 (X1): 1.82 .. 4.55 in two bays; along X at y0 (Y1):
    // 1.82 .. 5.46 in two bays.
    MemberSet(kind::kGird, 2, 1, Rec(x0, y0, x0, y0 + 2.73f, 1, 120, 240));
    MemberSet(kind::kGird, 2, 2, Rec(x0, y0, x0 + 3.64f, y0, 1, 120, 240));
    int32_t c = 0;
    for (float d : {0.0f, 1.365f, 2.73f}) MemberSet(kind::kColm, 1, ++c, Rec(x0, y0 + d));
    for (float d : {1.82f, 3.64f}) MemberSet(kind::kColm, 1, ++c, Rec(x0 + d, y0));
    int32_t w = 0;
    for (float d : {0.0f, 1.365f})
        MemberSet(kind::kEwall, 1, ++w, Rec(x0, y0 + d, x0, y0 + d + 1.365f, 1, 1));
    for (float d : {0.0f, 1.82f})
        MemberSet(kind::kEwall, 1, ++w, Rec(x0 + d, y0, x0 + d + 1.82f, y0, 1, 1));
    Document()->Gene()->JikuData("X- 1.82,Y- 1.82");
    OpenJob();
    ASSERT_EQ(Chapter(), 1);
    // The label lines of each elevation in the order drawn.
    std::vector<PrintTextItem> labels;
    for (const auto& t : Items(0))
        if (t.text == "(筋かい" || t.text == "45x90)") labels.push_back(t);
    for (const auto& t : Items(0)) EXPECT_NE(t.text, "(筋かい45x90)");
    ASSERT_EQ(labels.size(), 8u);
    auto& metrics = Platform::FontMetrics();
    auto centre = [&](const PrintTextItem& t) {
        return t.x + static_cast<float>(metrics.Measure(t.face, t.sizePt, t.style, t.text).widthMm) / 2;
    };
    auto width = [&](const PrintTextItem& t) {
        return static_cast<float>(metrics.Measure(t.face, t.sizePt, t.style, t.text).widthMm);
    };
    // Per wall its two lines, the first above the second, both centred.
    for (size_t i = 0; i < labels.size(); i += 2) {
        EXPECT_EQ(labels[i].text, "(筋かい");
        EXPECT_EQ(labels[i + 1].text, "45x90)");
        EXPECT_GT(labels[i + 1].y, labels[i].y + labels[i].sizePt * 25.4f / 72);
        EXPECT_NEAR(centre(labels[i]), centre(labels[i + 1]), 0.05);
    }
    // The 1.365 m bays of X1, then the 1.82 m bays of Y1.
    EXPECT_NEAR(std::abs(centre(labels[2]) - centre(labels[0])), 13.65, 0.05);
    EXPECT_NEAR(std::abs(centre(labels[6]) - centre(labels[4])), 18.2, 0.05);
    for (size_t i = 0; i < 4; ++i) EXPECT_LE(width(labels[i]), 13.65f - 1.2f) << i;
    for (size_t i = 4; i < 8; ++i) EXPECT_LE(width(labels[i]), 18.2f - 1.2f) << i;
    ASSERT_TRUE(Prn().EndDoc());
    ASSERT_FALSE(out->delivered.empty());
    const auto findings = PageGuardFindings(out->delivered.back().doc, "narrow bays");
    std::string all;
    for (const auto& f : findings) all += f + "\n";
    EXPECT_TRUE(findings.empty()) << all;
}

// A frame line of eleven 1.82 m bays (20.02 m) is cut into two pieces: the
// first ends a quarter module past X12, inside the bay X12-X14. Every wall
// is named once, in the piece that holds its middle: that bay's name stands
// in the second piece, not beyond the first one's end.
TEST_F(JikugumiTest, AWallAcrossACutIsNamedInOnePiece) {
    gModel.StoreyCount = 1;
    gModel.TopStorey = 1;
    gModel.StoreyHeights = {0.4f, 2.9f, 0.0f, 0.0f, 0.0f};
    Document()->VIVozorud()->BraceCountClear();
    Document()->VIVozorud()->BraceListSet(0, "筋かい45x90,2.0,3,1,0,");
    const float x0 = Ax(1), y0 = Ax(1);
    MemberSet(kind::kGird, 2, 1, Rec(x0, y0, x0 + 20.02f, y0, 1, 120, 240));
    for (int i = 0; i <= 11; ++i)
        MemberSet(kind::kColm, 1, i + 1, Rec(x0 + 1.82f * static_cast<float>(i), y0));
    for (int i = 0; i < 11; ++i) {
        const float a = x0 + 1.82f * static_cast<float>(i);
        MemberSet(kind::kEwall, 1, i + 1, Rec(a, y0, a + 1.82f, y0, 1, 1));
    }
    Document()->Gene()->JikuData("Y- 1.82");
    OpenJob();
    ASSERT_EQ(Chapter(), 1);
    int names = 0, titles = 0;
    for (const auto& t : Items(0)) {
        if (t.text == "(筋かい") ++names;
        if (t.text == "Y1通り") ++titles;
    }
    EXPECT_EQ(titles, 2) << "two pieces";
    EXPECT_EQ(names, 11);
}

TEST_F(JikugumiTest, WallNamesComeFromTheHouseOpenNow) {
    TempDir dir;
    auto wallList = [&](const std::string& file, const std::vector<std::string>& names) {
        std::string text = "EWALLLIST2\nメモ\n[Data]\n";
        for (const std::string& n : names) text += n + ",2.5,3,1,0,s\n";
        const std::string path = dir.File(file);
        WriteFileBytes(path, Utf8ToCp932(text + "EOF\n").text);
        ASSERT_EQ(Document()->VIVozorud()->BraceListRead(path), -1);
    };
    wallList("a.vqe", {"壁A"});
    LineAlongX(1, 2, 1);
    MemberSet(kind::kEwall, 1, 1, Rec(Ax(1), Ax(1), Ax(3), Ax(1), 1, 1));
    OpenJob();
    ASSERT_EQ(Chapter(), 1);
    EXPECT_TRUE(Has(Texts(0), "(壁A)"));
    Prn().AbortDoc();

    auto next = std::make_unique<VQdezeDado>();
    next->SetAllClass();
    DocumentSet(std::move(next));
    // Lists of other lengths: the new one does not reuse the old one's memory.
    wallList("b.vqe", {"壁B", "壁C", "壁D", "壁E"});
    ASSERT_TRUE(JikuGumi().frame.options.braceName);
    EXPECT_EQ(JikuGumi().frame.options.braceName(1), "壁B");
    EXPECT_EQ(JikuGumi().frame.options.hinBraceName(1), "");
}

// ---- the frame-line list of the print dialog -------------------------------

class JikuListTest : public JikugumiTest {};

TEST_F(JikuListTest, AddingByAxisOrPosition) {
    JikuListState s;
    struct Case {
        float value;
        bool x;
        int16_t mode;
        const char* label;
    } cases[] = {
        {3, true, 0, "X- 3.64"},     // axis X3
        {2.5f, false, 0, "Y- 3.185"},  // halfway between Y2 and Y3
        {1.82f, true, 1, "X- 3.64"},   // from the origin: already listed
        {12.5f, true, 2, "X-12.5"},
        {12, true, 2, "X-12"},         // beside, a line of its own
        {10.01f, true, 2, "X-10.01"},
    };
    for (const Case& c : cases) {
        const JikuAddResult r = JikuListAdd(s, c.value, c.x, c.mode);
        EXPECT_EQ(r.label, c.label) << c.value;
    }
    // Below 10 m the blank sorts the line before every longer position.
    EXPECT_EQ(s.entries,
              (std::vector<std::string>{"X- 3.64", "X-10.01", "X-12", "X-12.5", "Y- 3.185"}));
    EXPECT_EQ(s.CountText(), "登録数： 5");
    // The same position again is refused with its message.
    const JikuAddResult again = JikuListAdd(s, 12.5f, true, 2);
    EXPECT_FALSE(again.added);
    EXPECT_EQ(again.message, "X-12.5 は登録されています");
    EXPECT_EQ(s.entries.size(), 5u);
    // Left of the grid origin (X1 at 1.82): refused.
    const JikuAddResult left = JikuListAdd(s, 1.0f, true, 2);
    EXPECT_TRUE(left.refused);
    EXPECT_EQ(left.message, "通りの位置が不適当です。");
    // No input mode ticked: position 0, refused too.
    EXPECT_TRUE(JikuListAdd(s, 5.0f, true, -1).refused);
}

TEST_F(JikuListTest, WallLinesReplaceTheListNotTheProject) {
    LineAlongX(1, 2, 1);
    Document()->Gene()->JikuData("X- 5.46");
    JikuListState s;
    JikuListSet(s, 0);
    EXPECT_EQ(s.entries, (std::vector<std::string>{"X- 5.46"}));
    JikuListSet(s, 1);
    EXPECT_EQ(s.entries, (std::vector<std::string>{"Y- 1.82"}));
    EXPECT_EQ(Document()->Gene()->JikuData(), "X- 5.46");
    JikuListJoin(s);
    EXPECT_EQ(gModel.DataChangedState, 2);
    EXPECT_EQ(Document()->Gene()->JikuData(), "X- 5.46");
    JikuListApply(s);
    EXPECT_EQ(Document()->Gene()->JikuData(), "Y- 1.82");
    EXPECT_EQ(gModel.DataChangedState, 1);
}

TEST_F(JikuListTest, AnEmptyListAppliedLeavesTheWallLines) {
    LineAlongX(1, 2, 1);
    Document()->Gene()->JikuData("X- 5.46");
    JikuListState s;
    JikuListSet(s, 0);
    ASSERT_TRUE(JikuListDelete(s, 0));
    EXPECT_FALSE(JikuListDelete(s, 0));
    JikuListApply(s);
    EXPECT_EQ(Document()->Gene()->JikuData(), "");
    OpenJob();
    Chapter();
    EXPECT_TRUE(Has(Texts(0), "Y1通り"));
}

}  // namespace
}  // namespace zel::test
