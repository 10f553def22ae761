// The cover, the template page of "各部の設計", the result page, the table
// of contents and the section page breaks.
#include <algorithm>
#include <filesystem>

#include "common/datatag.h"
#include "common/mended_finding.h"
#include "common/report_chapter.h"
#include "project/project_file.h"
#include "report/page_break.h"
#include "report_fixture.h"

namespace zel::test {
namespace {

// Opens a job before each test body. Tests that compare several cases replace the print engine and
// open the job again, so page 0 always belongs to the case at hand.
struct ReportPagesTest : ReportFixture {
    void SetUp() override {
        ReportFixture::SetUp();
        OpenJob();
    }
    // The page the cover printed (the first).
    std::vector<std::string> Cover() { return Texts(0); }
};

// The cases stand on both sides of an era change: 1 May 2019 is 令和 1, the day before is still 平成
// 31 (2019 - 1989 + 1). The day therefore decides the era even when it is not printed.
TEST(EraDate, EraTableAndFormat) {
    const struct {
        int y, m, d;
        bool day;
        const char* want;
    } cases[] = {
        {2026, 12, 14, false, "令和 8 年 12 月"},
        {2026, 12, 14, true, "令和 8 年 12 月 14 日"},
        {2019, 5, 1, true, "令和 1 年 5 月 1 日"},
        {2019, 4, 30, false, "平成 31 年 4 月"},
        {1989, 1, 8, true, "平成 1 年 1 月 8 日"},
        {1989, 1, 7, false, "1989 年 1 月"},  // before the table: the western year
    };
    for (const auto& c : cases) EXPECT_EQ(EraDateText(c.y, c.m, c.d, c.day), c.want) << c.want;
}

// The line is built from the name's ending: 邸 is added for Project_Tei 1 unless the name already
// holds it, then "  新築工事". A name ending in 新築 gets just 工事, and one ending in 工事 stays as it is.
TEST_F(ReportPagesTest, CoverProjectLineByTheNameRules) {
    const struct {
        const char* name;
        int16_t tei;
        const char* line;
    } cases[] = {
        {"山田", 1, "山田 邸  新築工事"},
        {"山田邸", 1, "山田邸  新築工事"},  // no second 邸
        {"山田", 0, "山田  新築工事"},
        {"山田邸新築", 1, "山田邸新築工事"},  // 工事: nothing added
        {"山田改修工事", 0, "山田改修工事"},
    };
    for (const auto& c : cases) {
        // A new engine per case, or Cover() would go on reading the cover of the first one.
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        OpenJob();
        Gene().Project(c.name);
        Gene().Project_Tei(c.tei);
        ASSERT_TRUE(PrintCover(0));
        const auto texts = Cover();
        EXPECT_TRUE(Has(texts, "構 造 計 算 書")) << c.name;
        // Find looks the line up by the bare name and gives the whole text, so a surplus or absent
        // suffix shows in the comparison.
        EXPECT_EQ(Find(texts, c.name), c.line) << c.name;
    }
}

// The argument 2 asks for the date with its day. The line break mark inside the designer text must
// split it into separate printed texts.
TEST_F(ReportPagesTest, CoverLayoutBookmarkAndJobSetUpAfterIt) {
    Gene().TopPageDesigner("設計者 一級建築士" + std::string(kLineBreakMark) + "東山設計室");
    ASSERT_TRUE(PrintCover(2));
    // Printed items carry page coordinates; the layout figures below count from the margins, so
    // these are subtracted.
    const float top = Prn().TopMargin(), left = Prn().LeftMargin();
    // The position checks run just for texts that are found. The flags make the test fail when a
    // text is missing and its check was never reached.
    bool title = false, designer = false;
    for (const auto& t : Items(0)) {
        if (t.text == "構 造 計 算 書") {
            title = true;
            EXPECT_NEAR(t.y - top, 40, 1e-3);
            // Centred in the print width of 180 mm.
            Prn().PushFont("標準ゴシック", 14, 0);
            // Measured while the title's font is pushed, since the width depends on the current
            // font. The pop restores the job's font, whose size is checked at the end.
            const float w = Prn().TextWidth(t.text);
            Prn().PopFont();
            EXPECT_NEAR(t.x - left, (180 - w) / 2, 1e-3);
        }
        if (t.text == "設計者 一級建築士") {
            designer = true;
            // The first designer line begins 200 mm below the top margin; the part after the break
            // mark is checked for presence alone.
            EXPECT_NEAR(t.y - top, 200, 1e-3);
        }
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(designer);
    EXPECT_TRUE(Has(Cover(), "東山設計室"));
    EXPECT_TRUE(Has(Cover(), EraDateToday(true)));
    // The cover carries no header or footer.
    for (const auto& t : Items(0)) EXPECT_EQ(t.text.find("Page --"), std::string::npos);
    // Fatal, because the next checks index the first bookmark.
    ASSERT_FALSE(Prn().Mokuji().empty());
    EXPECT_EQ(Prn().Mokuji()[0].text, "表紙");
    EXPECT_EQ(Prn().Mokuji()[0].level, 0);
    // From here on the checks concern what the cover leaves set for the pages after it: the
    // footer, the running header without the 新築工事 of the cover line, and the font.
    EXPECT_EQ(Prn().Footer(), "Page -- &P --");
    EXPECT_EQ(Prn().Header(), "山田 邸");
    EXPECT_EQ(Prn().HeadLineOff(), -1);
    EXPECT_FLOAT_EQ(Prn().FontSize(), 9);
}

// The argument 0 prints no date and 1 prints year and month. The test gives the job no designer,
// so the second half takes the one from the saved settings.
TEST_F(ReportPagesTest, CoverDateChoiceAndMissingDesigner) {
    ASSERT_TRUE(PrintCover(0));
    auto texts = Cover();
    // EraDateText puts " 年 " between year and month, so this part would betray a date of either
    // form.
    EXPECT_FALSE(Has(texts, " 年 "));
    // Only the title and the project line: no designer block.
    EXPECT_EQ(texts.size(), 2u) << "title and project line";
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    OpenJob();
    platform.settings->Save("Cover", "Designer", "設定の設計者");
    ASSERT_TRUE(PrintCover(1));
    texts = Cover();
    const std::string date = EraDateToday(false);
    EXPECT_TRUE(Has(texts, date));
    // The form with a day ends in a number and " 日"; year and month alone end in 月.
    EXPECT_FALSE(Has(texts, " 日"));
    EXPECT_TRUE(Has(texts, "設定の設計者"));
}

// An empty answer is not taken as a name: the question comes again until there is text or a
// cancel.
TEST_F(ReportPagesTest, CoverAsksForAMissingNameAndACancelStopsIt) {
    Gene().Project("");
    // The answers are used in the order they are queued: the empty one first, then the name.
    platform.messages->QueueInput(std::string(""));
    platform.messages->QueueInput(std::string("東山"));
    ASSERT_TRUE(PrintCover(0));
    EXPECT_EQ(platform.messages->prompts().size(), 2u);
    EXPECT_EQ(platform.messages->prompts()[0].text, "邸名を入力して下さい");
    EXPECT_EQ(platform.messages->prompts()[0].title, "表紙の印刷");
    EXPECT_EQ(Gene().Project(), "東山");
    // The typed name must reach the model as well as the general data.
    EXPECT_EQ(gModel.ProjectName, "東山");
    // A cancelled question ends the cover at once, with nothing printed.
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    OpenJob();
    Gene().Project("");
    platform.messages->QueueInput(std::nullopt);
    EXPECT_FALSE(PrintCover(0));
    // The prompts add up over both halves: two from the first cover and one here, so a cancel is
    // not asked again.
    EXPECT_EQ(platform.messages->prompts().size(), 3u);
    EXPECT_TRUE(Prn().Mokuji().empty());
    EXPECT_TRUE(Prn().Library().Document().pages.empty());
}

// The result follows a chapter already on page 0, so it must open page 1. With no message raised
// after ErrJobStart it shows the normal end.
TEST_F(ReportPagesTest, ResultPageWithoutMessagesShowsTheBox) {
    Prn().OneLinePrint("前の章");
    ErrJobStart();
    const int16_t pages = PrintResultPage();
    EXPECT_EQ(pages, Prn().pageCount());
    const auto texts = Texts(1);
    const std::vector<std::string> box = {
        "*********      計算処理結果      *********",
        "*                                        *",
        "*                                        *",
        "*        正常に計算処理されました        *",
        "*                                        *",
        "*                                        *",
        "******************************************",
    };
    // Collects the starred lines in print order, so an extra, absent or misplaced frame line fails
    // as well.
    std::vector<std::string> got;
    for (const auto& t : texts)
        if (!t.empty() && t[0] == '*') got.push_back(t);
    EXPECT_EQ(got, box);
    EXPECT_EQ(Prn().Mokuji().back().text, "計算処理結果");
    // Bookmark pages count from 0, which makes the second page 1.
    EXPECT_EQ(Prn().Mokuji().back().page, 1);
}

// MixStructure 2 names the concrete part, 1 the steel part, and 0 gives no note.
TEST_F(ReportPagesTest, ResultPageListsMessagesBetweenBannersAndTheMixedNote) {
    const struct {
        int16_t mix;
        const char* note;
    } cases[] = {{0, nullptr},
                 {2, "鉄筋コンクリート造部の設計は別図書による"},
                 {1, "鉄骨造部の設計の設計は別図書による"}};
    for (const auto& c : cases) {
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        OpenJob();
        Gene().MixStructure(c.mix);
        ErrJobStart();
        ErrFatalMsg(home::kRun, "梁が決まらない", "");
        ErrNgMsg(home::kRun, "壁量が不足");
        ErrInfoMsg("情報だけ");
        PrintResultPage();
        const std::string banner = "**********　　計算処理結果　　**********";
        const std::vector<std::string> lines = Texts(0);
        // Two banners and two findings make four lines; this also keeps the index from the end
        // below in range.
        ASSERT_GE(lines.size(), 4u) << c.mix;
        EXPECT_EQ(lines.front(), banner);
        EXPECT_EQ(lines.back(), banner);
        EXPECT_TRUE(Has(lines, "梁が決まらない"));
        EXPECT_TRUE(Has(lines, "壁量が不足"));
        EXPECT_FALSE(Has(lines, "情報だけ"));  // information is not a finding
        EXPECT_FALSE(Has(lines, "正常に計算処理されました"));
        if (c.note) {
            // The note is the last line before the closing banner, after the findings.
            EXPECT_EQ(lines[lines.size() - 2], c.note);
        } else {
            EXPECT_FALSE(Has(lines, "別図書"));
        }
        // The collected messages do not belong to the print engine, so they are cleared here
        // before the next case or test.
        ErrCollectorResetForTest();
    }
}

// A check line of the run's own stands on the result page below the
// findings, unmarked; a check message that a chapter's line shows (the
// eccentricity's) does not. A check line is no failure: with check lines
// alone the page states the normal end in its box and lists them below it.
TEST_F(ReportPagesTest, ResultPageListsTheRunsCheckLines) {
    const std::string line = "確認: 垂木 [ 標準垂木 ] は検討ケースの入力がなく";
    for (const bool withFinding : {true, false}) {
        SCOPED_TRACE(withFinding);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        OpenJob();
        ErrJobStart();
        if (withFinding) ErrNgMsg(home::kRun, "壁量が不足");
        // The same check is raised twice and must be listed once. The line break in it gives two
        // printed texts, so the first is compared without its hint.
        ErrResultCheck(line + "\r\n  (設定してください)");
        ErrResultCheck(line + "\r\n  (設定してください)");
        ErrCheckMsg(Finding(home::kEccentricity, "偏心率の確認"));
        PrintResultPage();
        const std::vector<std::string> lines = Texts(0);
        // This count also guards the order checks below: for a missing line std::find gives end(),
        // and every line found would then seem to stand before it.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << lines.size();
        EXPECT_TRUE(Has(lines, "  (設定してください)"));
        EXPECT_FALSE(Has(lines, "偏心率の確認"));
        const std::string normal = "*        正常に計算処理されました        *";
        EXPECT_EQ(Has(lines, normal), !withFinding);
        const auto at = std::find(lines.begin(), lines.end(), line);
        const std::string banner = "**********　　計算処理結果　　**********";
        if (withFinding) {
            EXPECT_LT(std::find(lines.begin(), lines.end(), "●壁量が不足"), at);
            EXPECT_EQ(lines.back(), banner);
        } else {
            // The box whole, the check lines below its frame, no banner.
            EXPECT_LT(std::find(lines.begin(), lines.end(), normal), at);
            // 42 asterisks are the bottom frame of the box; its top line has the title between the
            // stars.
            EXPECT_LT(std::find(lines.begin(), lines.end(), std::string(42, '*')), at);
            EXPECT_FALSE(Has(lines, banner));
        }
        ErrCollectorResetForTest();
    }
}

// A finding wider than the page is broken where a sentence or a phrase
// ends and goes on, indented, on the next line: every part inside the
// print area, nothing of it lost.
TEST_F(ReportPagesTest, ResultPageBreaksAFindingWiderThanThePage) {
    ErrJobStart();
    const std::string notice =
        "屋根仕上げ 瓦ぶき(ふき土なし) は重い屋根ですが、壁量は軽い屋根で計算しています。"
        "一般事項設定の「規模 構造」で確認してください。";
    ErrNgMsg(home::kRun, notice);
    ErrNgMsg(home::kRun, "短い所見");
    PrintResultPage();
    // The findings: between the banners, at the findings' margin.
    std::vector<PrintTextItem> parts;
    // The findings share the title's x, so that value picks them out. If no title is found, -1
    // stays and the count of parts below fails.
    float margin = -1;
    for (const PrintTextItem& t : Items(0))
        if (t.text.find("計算処理結果") != std::string::npos) margin = t.x;
    for (const PrintTextItem& t : Items(0))
        if (t.x == margin && t.text.find("計算処理結果") == std::string::npos) parts.push_back(t);
    // Three parts from two findings: the long one in two lines, the short one in one.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].text,
              "●屋根仕上げ 瓦ぶき(ふき土なし) は重い屋根ですが、壁量は軽い屋根で計算しています。");
    EXPECT_EQ(parts[1].text, "　　一般事項設定の「規模 構造」で確認してください。");
    EXPECT_EQ(parts[2].text, "●短い所見");
    // The second part right below the first; the next finding a gap below.
    EXPECT_GT(parts[1].y, parts[0].y);
    // The step to the next finding must be larger than the step inside one, so a continuation is
    // not read as a finding of its own.
    EXPECT_GT(parts[2].y - parts[1].y, parts[1].y - parts[0].y);
    for (const PrintTextItem& t : parts) {
        float w = 0, h = 0;
        Prn().GetTextSize(t.text, w, h);
        // The right end of the text is x plus its measured width; the 0.01 mm allows for rounding.
        EXPECT_LE(t.x + w, Prn().PrintAreaX() + 0.01f) << t.text;
    }
    ErrCollectorResetForTest();
}

// Findings with their mend lines, so many that the result page goes on:
// each finding stands whole on one page, its mend lines under it, and the
// page it goes on to opens with the page's title, then a finding's first
// line. Over counts that bring the page's foot to every line of a finding.
TEST_F(ReportPagesTest, ResultPageGoesOnWithWholeFindingsUnderItsTitle) {
    const std::string title = "**********　　計算処理結果 (続き)　　**********";
    int broken = 0;
    // Three lines per finding give 12 to 36 lines, one finding more each time, which moves the
    // place where the page ends through the group of three.
    for (int n = 4; n <= 12; ++n) {
        SCOPED_TRACE(n);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        OpenJob();
        ErrJobStart();
        std::vector<std::vector<std::string>> raised;
        for (int i = 1; i <= n; ++i) {
            const std::vector<std::string> lines = {
                "★" + std::to_string(i) + " 階の検定比が 1 を超えている。",
                "  (" + std::to_string(i) + " 階の区間:",
                "   その階の仕様を見直してください)"};
            // ErrFatalMsg puts the ★ in front itself. The mark takes three bytes in UTF-8, so
            // substr(3) passes the text without it.
            ErrFatalMsg(home::kRun, lines[0].substr(3) + "\r\n" + lines[1] + "\r\n" + lines[2], "");
            raised.push_back(lines);
        }
        PrintResultPage();
        const PrintDocument& d = Prn().Library().Document();
        std::vector<std::vector<std::string>> pages;
        // Gathers the pages from the one with the first title to the last, so index 0 below is the
        // opening result page.
        for (std::size_t p = 0; p < d.pages.size(); ++p)
            if (!pages.empty() || Has(Texts(p), "**********　　計算処理結果　　**********"))
                pages.push_back(Texts(p));
        ASSERT_FALSE(pages.empty());
        broken += pages.size() > 1;
        for (std::size_t p = 1; p < pages.size(); ++p) {
            ASSERT_GE(pages[p].size(), 2u);
            EXPECT_EQ(pages[p][0], title);
            // The second line must begin with the mark. A page opening in the middle of a finding
            // would show "  (" or a later hint line here.
            EXPECT_EQ(pages[p][1].substr(0, 3), "★") << pages[p][1];
        }
        // Each finding's three lines one after the other on one page.
        for (const auto& lines : raised) {
            // Counts the pages holding the finding's first line: 0 means it was lost, 2 that it
            // was repeated over the break.
            int on = 0;
            for (const auto& page : pages) {
                const auto at = std::find(page.begin(), page.end(), lines[0]);
                if (at == page.end()) continue;
                ++on;
                ASSERT_LE(at + 3, page.end()) << lines[0];
                EXPECT_EQ(*(at + 1), lines[1]);
                EXPECT_EQ(*(at + 2), lines[2]);
            }
            EXPECT_EQ(on, 1) << lines[0];
        }
        ErrCollectorResetForTest();
    }
    // Without this the test would pass when nothing ever ran over to a next page.
    EXPECT_GE(broken, 4) << "too few counts go on to a next page";
}

// Points the program folder two levels above the test data, where the template is looked up, and
// puts the old folder back afterwards, since the setting outlives the test.
struct LoadPropTest : ReportPagesTest {
    void SetUp() override {
        ReportPagesTest::SetUp();
        kept = ProgramFolder();
        SetProgramFolder(std::string(ZEL_TEST_DATA) + "/../..");
    }
    void TearDown() override {
        SetProgramFolder(kept);
        ReportPagesTest::TearDown();
    }
    std::string kept;
};

// The second argument is the chapter number: 4 gives the headings "4." and "4.1". XYBase is the
// number of the first axis on both sides, so 0 names X0軸 and Y0軸.
TEST_F(LoadPropTest, TemplatePageWithHeadingFieldsAndBookmarks) {
    for (int16_t base : {1, 0}) {
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        OpenJob();
        gModel.XYBase = base;
        Prn().OneLinePrint("前の章");
        int16_t start = 3;
        const int16_t pages = PrintLoadProp(start, 4);
        EXPECT_EQ(pages, Prn().pageCount());
        const auto texts = Texts(1);  // a page of its own after the chapter before
        EXPECT_TRUE(Has(texts, "4. 各部の設計"));
        EXPECT_TRUE(Has(texts, "4.1 軸力の算定"));
        EXPECT_TRUE(Has(texts, "長期軸力"));
        const std::string axes = base == 1 ? "X1軸 Y1軸" : "X0軸 Y0軸";
        EXPECT_EQ(Find(texts, "座標原点"),
                  "( X =    Y =   )は 座標原点 ( " + axes + " の交点 )よりの座標値を示す");
        const auto& marks = Prn().Mokuji();
        // Just the two headings are bookmarked, the plain line before them is not. Their page is
        // the index in the document, not the start value 3.
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0].text, "4. 各部の設計");
        EXPECT_EQ(marks[0].level, 0);
        EXPECT_EQ(marks[1].text, "4.1 軸力の算定");
        EXPECT_EQ(marks[1].level, 1);
        EXPECT_EQ(marks[1].page, 1);
    }
}

// A program folder without the template is no failure: the template's text is left out, and the
// page count, headings and bookmarks still come.
TEST_F(LoadPropTest, MissingTemplateLeavesHeadingAndBookmarks) {
    TempDir empty;
    SetProgramFolder(empty.path());
    int16_t start = 1;
    EXPECT_GT(PrintLoadProp(start, 4), 0);
    const auto texts = Texts(0);
    EXPECT_TRUE(Has(texts, "4. 各部の設計"));
    EXPECT_FALSE(Has(texts, "長期軸力"));
    EXPECT_EQ(Prn().Mokuji().size(), 2u);
}

// The chapter is closed with EndPage before the result page is printed, and the contents follow
// that; neither step may leave a blank page between them.
TEST_F(ReportPagesTest, ContentsComeLastWithoutAnEmptyPageOrTheCover) {
    ASSERT_TRUE(PrintCover(0));
    Prn().SetStartPage(0);
    Prn().OneLinePrint("本文");
    Prn().PageMarker("1. 一般事項", 0, 0);
    Prn().EndPage();
    ErrJobStart();
    PrintResultPage();
    PrintMokuji(0);
    Prn().EndPage();
    const auto& pages = Prn().Library().Document().pages;
    ASSERT_EQ(pages.size(), 4u);  // cover, chapter, result, contents
    const auto texts = PageTexts(pages[3]);
    EXPECT_TRUE(Has(texts, "目    次"));
    // The cover has a bookmark, yet the printed list leaves it out.
    EXPECT_FALSE(Has(texts, "表紙"));
    // The leader fills up to 80 columns: "1. " takes 3 and the four full-width characters 8, so 80
    // - 11 = 69 dashes follow the two spaces.
    EXPECT_EQ(Find(texts, "1. 一般事項"), "1. 一般事項  " + std::string(80 - 11, '-'));
    EXPECT_TRUE(Has(texts, "2 / 2"));
    int marks = 0;
    // Adds 1 for a match: the contents page must bookmark itself exactly once.
    for (const auto& m : Prn().Mokuji()) marks += m.text == "目次";
    EXPECT_EQ(marks, 1);
}

// ---- section page breaks ----

struct PageBreakTest : ReportPagesTest {
    // Something printed down to y (mm).
    void MarkTo(float y) {
        // The line is placed by its top edge, so starting one line height higher brings its lower
        // edge to y.
        Prn().OutOneLine(0, y - Prn().LineHeight(), "x");
        ASSERT_NEAR(Prn().CurrentMaxY(), y, 1e-3);
    }
};

// The result is the y where the next section starts. The marks stand at the limits: 158 + 112 =
// 270 still fits for "Page2" and 159 does not, while "Page3" fits at 180 and breaks at 181, so it
// needs 90 mm.
TEST_F(PageBreakTest, KeysByTheRoomLeft) {
    // The limits in the table hold for a print area that ends at 270 mm.
    ASSERT_NEAR(Prn().PrintAreaY(), 270, 1e-3);
    std::vector<std::string> books;
    for (int i = 1; i <= 10; ++i) books.push_back("参考書" + std::to_string(i));
    Gene().NoteReSet(books);
    ASSERT_EQ(Gene().NoteCount(), 10);
    // 10 reference-book rows need 8 × (10 + 4) = 112 mm.
    const struct {
        const char* key;
        float mark;
        // On a new page the start differs by key and may be negative, as the -8 of "Page2".
        float want;
        bool newPage;
    } cases[] = {
        {"Page4", 30, 40, false}, {"Page4", 230, 2, true},   {"Page2", 158, 158, false},
        {"Page2", 159, -8, true}, {"Page3", 180, 180, false}, {"Page3", 181, 0, true},
        {"PCOLM", 20, 0, true},   {"Rei46", 20, 0, true},     {"PMOYA", 20, 0, true},
        {"other", 230, 230, false},
    };
    for (const auto& c : cases) {
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        OpenJob();
        MarkTo(c.mark);
        const float y = Prn().CurrentY();
        EXPECT_NEAR(PageBreakBefore(std::string(c.key)), c.want, 1e-3) << c.key << " " << c.mark;
        EXPECT_EQ(Prn().CurrentPageNo(), c.newPage ? 1 : 0) << c.key << " " << c.mark;
        if (!c.newPage) {
            // Without a break the printer's own position stays put: for "Page4" at 30 the call
            // returns 40, and moving there is left to the caller.
            EXPECT_NEAR(Prn().CurrentY(), y, 1e-4) << c.key;
        }
    }
}

// A key that wants a fresh page is content with an untouched one: it returns 0 and adds no page.
// The int16_t calls take the overload for chapter codes.
TEST_F(PageBreakTest, FreshPageKeyOnAnEmptyPageAndChapterCodes) {
    EXPECT_EQ(PageBreakBefore(std::string("PCOLM")), 0);
    EXPECT_EQ(Prn().CurrentPageNo(), 0);
    EXPECT_TRUE(Prn().Library().Document().pages.empty());
    MarkTo(230);
    EXPECT_NEAR(PageBreakBefore(int16_t{6}), 2, 1e-3);  // assumed loads as "Page4"
    MarkTo(20);
    EXPECT_EQ(PageBreakBefore(int16_t{61}), 0);  // the result page: a fresh page
    // Two breaks so far, by codes 6 and 61, bring the page number from 0 to 2.
    EXPECT_EQ(Prn().CurrentPageNo(), 2);
    MarkTo(20);
    // Code 7 asks for no fresh page: at 20 mm it returns the current height and the page stays.
    EXPECT_NEAR(PageBreakBefore(int16_t{7}), 20, 1e-3);
    EXPECT_EQ(Prn().CurrentPageNo(), 2);
}

}  // namespace
}  // namespace zel::test
