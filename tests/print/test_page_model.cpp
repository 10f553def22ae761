// Page model and job of the print engine.
#include <cmath>
#include <filesystem>

#include "common/answer_window.h"
#include "common/print_job_state.h"
#include "print_fixture.h"

namespace zel::test {
namespace {

// Scripted metric at 10 pt: one em = 3.5278 mm = 42 dots -> 3.556 mm;
// "WWWWWWWWWW" = 17.639 mm = 208 dots -> char width 1.7611 mm.
constexpr float kLine10 = 42 * 25.4f / 300;
// Ten characters are measured together and divided, so one character may come to a fraction of a
// dot: 208 dots / 10 = 20.8 dots, not 21.
constexpr float kChar10 = 208 * 25.4f / 300 / 10;

// A4 is 210 by 297 mm. With 20 mm at the left and 15 mm at the top, as the drawing tests below
// find them, an area of 180 by 270 leaves 10 mm at the right and 12 mm at the bottom.
TEST_F(PrintFixture, DefaultsOnA4GiveA180By270Area) {
    ASSERT_EQ(Start(), 0);
    EXPECT_FLOAT_EQ(prn->PrintAreaX(), 180);
    EXPECT_FLOAT_EQ(prn->PrintAreaY(), 270);
    EXPECT_FLOAT_EQ(prn->LineHeight(), kLine10);
    EXPECT_FLOAT_EQ(prn->CharWidth(), kChar10);
    EXPECT_EQ(prn->pageCount(), 1);
    EXPECT_EQ(prn->Footer(), "Page -- &P --");
    EXPECT_EQ(prn->HeaderAlign(), 8);
}

// The left margin is held to the hardware margin itself, the top one to the hardware margin plus 4
// mm. In the first case 8 + 4 = 12 replaces 10; in the last 0 + 4 is below 15, so 15 stays.
TEST_F(PrintFixture, SetMarginRaisesToTheHardwareMarginsAndWritesBack) {
    struct Case {
        double hwLeft, hwTop;
        float left, top, wantLeft, wantTop;
    } cases[] = {
        {4, 8, 20, 10, 20, 12},   // top below hardware + 4
        {25, 0, 20, 15, 25, 15},  // left below hardware left
        {0, 0, 20, 15, 20, 15},
    };
    for (const auto& c : cases) {
        Printer(c.hwLeft, c.hwTop, 0, 0);
        ASSERT_EQ(Start(), 0);
        // Fresh variables for each case, because the call changes its arguments: a margin raised
        // in one case would otherwise be the input of the next.
        float l = c.left, t = c.top, r = 10, b = 12;
        prn->SetMargin(l, t, r, b);
        EXPECT_FLOAT_EQ(l, c.wantLeft);
        EXPECT_FLOAT_EQ(t, c.wantTop);
        EXPECT_FLOAT_EQ(prn->TopMargin(), c.wantTop);
        // The width follows the raised margin, not the one asked for, and is rounded down to whole
        // millimetres: 210 - 25 - 10 = 175 in the second case.
        EXPECT_FLOAT_EQ(prn->PrintAreaX(), static_cast<float>(std::floor(210 - c.wantLeft - 10)));
        prn->AbortDoc();
    }
}

TEST_F(PrintFixture, StartOnAnUnknownPrinterFailsAndChangesNothing) {
    std::string doc = "x", printer = "どこにもない";
    int32_t start = 3;
    PrintMode mode = kPrintPreview;
    EXPECT_GT(prn->VqPrintStart(0, doc, "", 10, mode, start, printer), 10);
    EXPECT_FALSE(prn->JobOpen());
    EXPECT_EQ(prn->Header(), " ");
    EXPECT_FALSE(prn->GetLastErrMsg().empty());
}

// Neither an empty string nor a string of blanks counts as content. EndPage then leaves the page
// number at 0, and EndDoc still reports success although nothing is delivered.
TEST_F(PrintFixture, PageWithOnlyBlanksIsDiscardedWithoutPageChange) {
    ASSERT_EQ(Start(), 0);
    int events = 0;
    // The event is switched on and has a handler, so a count of 0 means that the page was dropped,
    // not that nobody was listening.
    prn->SetPageChangeEvent(true);
    prn->PageChange = [&](int32_t) { ++events; };
    prn->OneLineOut("");
    prn->OneLineOut("    ");
    prn->EndPage();
    EXPECT_EQ(prn->CurrentPageNo(), 0);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(Doc().pages.empty());
    EXPECT_TRUE(prn->EndDoc());
    EXPECT_TRUE(out->delivered.empty());  // no empty page emitted
}

// A line along the top edge leaves both positions at 0, so a position of 0 must not be taken as
// the sign of an empty page: that would lose this drawing.
TEST_F(PrintFixture, PageWithOnlyDrawingsAtPositionZeroIsKept) {
    ASSERT_EQ(Start(), 0);
    prn->PRLine(0, 0, 100, 0);
    EXPECT_EQ(prn->PrintY(), 0);
    EXPECT_EQ(prn->PenY(), 0);
    prn->EndPage();
    EXPECT_EQ(prn->CurrentPageNo(), 1);
    ASSERT_EQ(Doc().pages.size(), 1u);
    // The drawn line is on the page, shifted by the margins.
    const auto lines = ItemsOf<PrintLineItem>(Doc().pages[0]);
    const bool found = std::any_of(lines.begin(), lines.end(), [](const PrintLineItem& l) {
        return l.x1 == 20 && l.y1 == 15 && l.x2 == 120 && l.y2 == 15;
    });
    EXPECT_TRUE(found);
}

// The handler gets the number of the page just ended, and the same number replaces &P in header
// and footer. A lower-case &p is printed as it stands.
TEST_F(PrintFixture, PageNumberReplacesUpperCaseOnly) {
    ASSERT_EQ(Start(), 0);
    prn->SetHeader("第&P頁 &p");
    prn->SetPageChangeEvent(true);
    std::vector<int32_t> pages;
    prn->PageChange = [&](int32_t n) { pages.push_back(n); };
    prn->OneLineOut("一");
    prn->EndPage();
    prn->OneLineOut("二");
    prn->EndPage();
    ASSERT_EQ(Doc().pages.size(), 2u);
    EXPECT_TRUE(HasText(Doc().pages[1], "第2頁 &p"));
    EXPECT_TRUE(HasText(Doc().pages[1], "Page -- 2 --"));
    EXPECT_TRUE(HasText(Doc().pages[0], "Page -- 1 --"));
    EXPECT_EQ(pages, (std::vector<int32_t>{1, 2}));
}

TEST_F(PrintFixture, HeaderWithCode8EndsAtTheRightTwoMmAboveTheArea) {
    ASSERT_EQ(Start(), 0);
    prn->SetHeader("見出し");  // 6 bytes at 7 pt
    prn->OneLineOut("本文");
    prn->EndPage();
    const auto texts = ItemsOf<PrintTextItem>(Doc().pages[0]);
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [](const PrintTextItem& t) { return t.text == "見出し"; });
    ASSERT_NE(it, texts.end());
    const float em7 = std::round(7 * 25.4f / 72 * 300 / 25.4f) * 25.4f / 300;     // 29 dots
    // 21 pt at 300 dpi is 87.5 dots, right on the rounding edge. Rearranging this expression can
    // tip it to 88 dots, and one dot (about 0.085 mm) is far more than the tolerance below.
    const float w7 = std::round(3 * 7 * 25.4f / 72 * 300 / 25.4f) * 25.4f / 300;  // 87 dots
    EXPECT_FLOAT_EQ(it->sizePt, 7);
    // The text's left edge is its right end less its width: 200 - 7.366 = 192.634 mm from the
    // paper's edge.
    EXPECT_NEAR(it->x, 20 + 180 - w7, 1e-4);
    EXPECT_NEAR(it->y, 15 - 2 - em7, 1e-4);
    // The body font is back after the page end.
    EXPECT_FLOAT_EQ(prn->FontSize(), 10);
    EXPECT_FLOAT_EQ(prn->LineHeight(), kLine10);
}

TEST_F(PrintFixture, CurrentYPastTheAreaEndsThePage) {
    ASSERT_EQ(Start(), 0);
    // The page needs some content first: an empty one would be discarded when it ends, and the
    // page number would stay at 0.
    prn->OneLineOut("内容");
    EXPECT_EQ(prn->pageCount(), 1);
    prn->SetCurrentY(268);  // 268 + 3.556 > 270
    EXPECT_EQ(prn->CurrentY(), 0);
    EXPECT_EQ(prn->CurrentPageNo(), 1);
    // 100 + 3.556 is within the area, so the position is taken as given and no page ends.
    prn->SetCurrentY(100);
    EXPECT_EQ(prn->CurrentY(), 100);
    EXPECT_EQ(prn->PrintY(), 100);
}

// A mark is either a text or a bitmap path followed by width, height, x and y, parted by one or
// more blanks. Without x the bitmap stands at 0; without y at 4 - 15 + 2 = -9, above the print
// area, which is 15 - 9 = 6 mm from the paper's top.
TEST_F(PrintFixture, LogoSettings) {
    TempDir dir;
    const std::string bmp = dir.File("logo.bmp");
    // The file holds two bytes and no picture size, so the 30 by 10 mm expected below can come
    // only from the mark.
    WriteFileBytes(bmp, "BM");
    struct Case {
        std::string mark, name, file;
        float x, y;  // expected bitmap position in the print area
    } cases[] = {
        {"構造設計室", "構造設計室", "", 0, 0},
        {bmp + " 30 10", "", bmp, 0, 4 - 15 + 2},
        {"テキスト/" + bmp + " 30 10", "", bmp, 0, 4 - 15 + 2},
        {"設計室/確認", "", "", 0, 0},
        {"123/設計室", "設計室", "", 0, 0},
        {bmp + " 30 10 5", "", bmp, 5, 4 - 15 + 2},  // x without y: y takes its default
        {bmp + "  30   10 5 7", "", bmp, 5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        ASSERT_EQ(Start(), 0);
        prn->SetRogoMark(c.mark);
        EXPECT_EQ(prn->RogoName(), c.name);
        EXPECT_EQ(prn->BitMapFile(), c.file);
        prn->OneLineOut("本文");
        prn->EndPage();
        const auto& page = Doc().pages.back();
        const auto images = ItemsOf<PrintImageItem>(page);
        if (c.file.empty()) {
            EXPECT_TRUE(images.empty());
            if (!c.name.empty()) {
                EXPECT_TRUE(HasText(page, c.name));
            }
        } else {
            EXPECT_FLOAT_EQ(prn->BitMapWidth(), 30);
            EXPECT_FLOAT_EQ(prn->BitMapHeight(), 10);
            ASSERT_EQ(images.size(), 1u);
            EXPECT_FLOAT_EQ(images[0].x1, 20 + c.x);
            EXPECT_FLOAT_EQ(images[0].y1, 15 + c.y);
            EXPECT_FLOAT_EQ(images[0].x2 - images[0].x1, 30);
            EXPECT_FLOAT_EQ(images[0].y2 - images[0].y1, 10);
        }
        prn->AbortDoc();
    }
}

// &d takes what DateText returns; &f takes the project path's last part, with its extension but
// without its folders.
TEST_F(PrintFixture, LogoTextTakesDateAndFileName) {
    ASSERT_EQ(Start(), 0);
    prn->DateText = [] { return std::string("24/05/01"); };
    prn->ProjectFileNameSource = [] { return std::string("/home/u/物件/邸宅.vqh"); };
    prn->SetRogoMark("&d &f");
    prn->OneLineOut("本文");
    prn->EndPage();
    EXPECT_TRUE(HasText(Doc().pages[0], "24/05/01 邸宅.vqh"));
}

TEST_F(PrintFixture, EndDocDeliversAndPassesTheJobFlagThroughOne) {
    ASSERT_EQ(Start(kPrintImmediate), 0);
    // Starting from -1 shows that the final 0 is written by the job's end and is not just left
    // over.
    PrintJobWaiting = -1;
    ASSERT_TRUE(PrintJobEndHook);
    // The answer window is closed while the job's end is in progress.
    struct Watching : RecordingAnswerWindow {
        void Unload() override {
            // The flag is read before the base class does its part. As seen starts at 0, a 1
            // proves that the window was unloaded while the job was still ending.
            seen = PrintJobWaiting;
            RecordingAnswerWindow::Unload();
        }
        int16_t seen = 0;
    };
    auto answers = std::make_shared<Watching>();
    InstallAnswerWindow(answers);
    prn->OneLineOut("一頁");
    EXPECT_TRUE(PrintJobHasOutputHook());
    PrintJobEndHook();  // what the answer window does when minimised
    ResetAnswerWindow();
    EXPECT_EQ(answers->seen, 1);
    EXPECT_EQ(answers->unloads, 1);
    EXPECT_EQ(PrintJobWaiting, 0);
    EXPECT_FALSE(prn->JobOpen());
    EXPECT_EQ(prn->CurrentPageNo(), 0);
    // The end hook is set while a job is open and is empty again once the job has ended, so
    // callers must test it before calling it.
    EXPECT_FALSE(PrintJobEndHook);
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(out->delivered[0].delivery, PrintDelivery::Print);
    EXPECT_EQ(out->delivered[0].printer, "TestPrinter");
    EXPECT_EQ(out->delivered[0].doc.pages.size(), 1u);
}

TEST_F(PrintFixture, OutputFailureIsShownNotSwallowed) {
    ASSERT_EQ(Start(), 0);
    out->nextResult = {false, false, "/tmp/x.pdf に書き込めません。"};
    prn->OneLineOut("一頁");
    // EndDoc returns true even though the output failed; the user learns of the failure only
    // through the message box.
    EXPECT_TRUE(prn->EndDoc());
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "/tmp/x.pdf に書き込めません。");
}

TEST_F(PrintFixture, CancelAsksAndRaisesPrintCancel) {
    bool raised = false;
    prn->PrintCancel = [&](bool c) { raised = c; };
    // Answers are queued before the call that asks for them. No leaves PrintCancel uncalled; Yes
    // raises it with true.
    platform.messages->QueueAnswer(kResNo);
    EXPECT_FALSE(prn->Cancel());
    EXPECT_FALSE(raised);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_TRUE(prn->Cancel());
    EXPECT_TRUE(raised);
    ASSERT_EQ(platform.messages->asked().size(), 2u);
    EXPECT_EQ(platform.messages->asked()[0].text, "印刷処理を中止しますか");
    EXPECT_EQ(platform.messages->asked()[0].title, "印刷処理中止");
    EXPECT_EQ(platform.messages->asked()[0].style, kYesNo + kInformation);
}

TEST_F(PrintFixture, SettingsAreReadOnConstructionAndWhiteChrWrittenBack) {
    platform.settings->Save("Print", "PrinterName", "TestPrinter");
    platform.settings->Save("Print", "WhiteChr", "1");
    {
        VqPrint p;
        EXPECT_EQ(p.Printer(), "TestPrinter");
        EXPECT_EQ(p.WhiteChr(), 1);
        p.SetWhiteChr(0);
    }
    // Read after p is gone, so the check holds whether the value is saved by the setter or by the
    // destructor.
    EXPECT_EQ(platform.settings->Get("Print", "WhiteChr"), "0");
    platform.settings->DeleteKey("Print", "PrinterName");
    VqPrint q;
    EXPECT_EQ(q.Printer(), "TestPrinter");  // the default printer
}

TEST_F(PrintFixture, UnmeasurableTextFallsBackToSquareCells) {
    struct Blind : FontMetricsService {
        TextExtent Measure(const std::string&, double, int, const std::string&) override {
            return {};
        }
    };
    PlatformServices s;
    s.fontMetrics = std::make_shared<Blind>();
    Platform::Install(s);
    float w = 0, h = 0;
    prn->SetFontSize(10);
    prn->GetTextSize("木造A", w, h);
    // A point is 20 twips and a millimetre about 56.7, so 10 pt come to 200 / 56.7 = 3.527 mm,
    // without the rounding to dots of the measured sizes.
    EXPECT_FLOAT_EQ(h, 10 * 20 / 56.7f);
    EXPECT_FLOAT_EQ(w, 3 * h);
    EXPECT_FLOAT_EQ(prn->LineHeight(), h);
}

}  // namespace
}  // namespace zel::test
