// The job opener and the edition and version titles.
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/print_job_state.h"
#include "document/project_title.h"
#include "document/vqdezedado.h"
#include "print_fixture.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"

namespace zel::test {
namespace {

// Checks how OpenPrintJob sets up the shared print engine, and how the project, edition and
// version texts that go into its titles are built. The fixture puts a VqPrint into the global
// engine slot; a test then stores settings, a printer or a project, calls Open, and reads the
// result from the engine, the recorded messages or the delivered jobs. Settings and project have
// to be in place before Open, since the job takes them over while it opens. The engine, the
// document, the edition, the version text and the waiting flag are global and are put back after
// each test.
struct PrintJobTest : PrintFixture {
    void SetUp() override {
        PrintFixture::SetUp();
        ReportPrintEngineSet(std::make_unique<VqPrint>());
    }
    // These values outlive the fixture. An edition of 4 left behind, for example, would show up in
    // the footer title of a later test's job.
    void TearDown() override {
        ReportPrintEngineSet(nullptr);
        DocumentSet(nullptr);
        CurrentAppType = 0;
        AppVersionText.clear();
        PrintJobWaiting = 0;
    }
    // The global slot owns the engine, so the reference holds only until ReportPrintEngineSet is
    // called again.
    VqPrint& Engine() { return *ReportPrintEngineIf(); }
    // Returns the code of OpenPrintJob, 0 for success. Mode and start page are fresh locals, so
    // each call begins with preview and page 1 whatever an earlier one did.
    int16_t Open(int16_t startP, std::string printer = "") {
        PrintMode mode = kPrintPreview;
        int16_t start = 1;
        return OpenPrintJob(startP, 0, "計算書", "", 9, mode, start, printer);
    }
    // Replaces the global document, which takes ownership. SetAllClass runs before Gene() is used.
    // A tei of 1 lets the title add 邸, 0 leaves the name bare.
    void Project(const std::string& name, int16_t tei = 1, const std::string& rogo = "") {
        auto doc = std::make_unique<VQdezeDado>();
        doc->SetAllClass();
        doc->Gene()->Project(name);
        doc->Gene()->Project_Tei(tei);
        doc->Gene()->Rogo(rogo);
        DocumentSet(std::move(doc));
    }
};

TEST_F(PrintJobTest, OwnJobTakesTheDefaultMarginsAndFooter) {
    Project("山田");
    ASSERT_EQ(Open(-1), 0);
    VqPrint& prn = Engine();
    EXPECT_TRUE(prn.JobOpen());
    EXPECT_FLOAT_EQ(prn.LeftMargin(), 20);
    EXPECT_FLOAT_EQ(prn.TopMargin(), 15);
    EXPECT_FLOAT_EQ(prn.RightMargin(), 10);
    EXPECT_FLOAT_EQ(prn.BottomMargin(), 12);
    EXPECT_EQ(prn.Footer(), "Page -- &P --");
    EXPECT_EQ(prn.Header(), "山田 邸");
    EXPECT_EQ(prn.HeaderAlign(), 8);
    EXPECT_EQ(prn.HeadLineOff(), -1);
    EXPECT_FLOAT_EQ(prn.FontSize(), 9);
    EXPECT_FALSE(prn.PageChangeEvent());
    // A successful open leaves the -1 that was passed as startP; the failed open further down
    // leaves 0.
    EXPECT_EQ(PrintJobWaiting, -1);
    prn.OneLinePrint("本文");
    ASSERT_TRUE(prn.EndDoc());
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_TRUE(HasText(out->delivered[0].doc.pages.at(0), "Page -- 1 --"));
}

TEST_F(PrintJobTest, StoredMarginsAreRaisedToThePrinters) {
    platform.settings->Save("Print", "TopMarge", "5");
    platform.settings->Save("Print", "LeftMarge", "25");
    Printer(4, 8, 4, 4);
    ASSERT_EQ(Open(-1), 0);
    // The stored 5 is below the least margin of 12 and is raised to it, while the stored 25 for
    // the left side is kept.
    EXPECT_FLOAT_EQ(Engine().TopMargin(), 12);  // hardware 8 + 4
    EXPECT_FLOAT_EQ(Engine().LeftMargin(), 25);
}

TEST_F(PrintJobTest, ContinuingStartPages) {
    ASSERT_EQ(Open(-1), 0);
    VqPrint& prn = Engine();
    for (int i = 0; i < 3; ++i) {
        prn.OneLinePrint("本文");
        prn.EndPage();
    }
    ASSERT_EQ(prn.CurrentPageNo(), 3);
    // startP 5 keeps the count and raises page events.
    EXPECT_EQ(Open(5), 0);
    EXPECT_EQ(prn.CurrentPageNo(), 3);
    // The next page is the count plus one, 3 + 1 = 4. The 5 passed in selects this way of
    // continuing and is no page number.
    EXPECT_EQ(prn.StartPage(), 4);
    EXPECT_TRUE(prn.PageChangeEvent());
    // startP 0 numbers the next page 1 again.
    EXPECT_EQ(Open(0), 0);
    EXPECT_EQ(prn.CurrentPageNo(), 0);
    EXPECT_EQ(prn.StartPage(), 0);
    EXPECT_FALSE(prn.PageChangeEvent());
}

TEST_F(PrintJobTest, UnknownPrinterFailsWithTheMemoryMessage) {
    // An unknown printer must give a code above 10, exactly one message, no open job and an
    // untouched waiting flag.
    EXPECT_GT(Open(-1, "NoSuchPrinter"), 10);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "印刷準備でエラー発生");
    EXPECT_EQ(platform.messages->asked()[0].text,
              "ﾒﾓﾘｰ不足の可能性があります。\r\n不要ｱﾌﾟﾘを終了するか、再起動をお勧めします。");
    EXPECT_FALSE(Engine().JobOpen());
    EXPECT_EQ(PrintJobWaiting, 0);
}

TEST_F(PrintJobTest, PrinterSettingAndLogoOfTheGeneralItems) {
    platform.settings->Save("Print", "PrinterName", kPdfPrinterName);
    Project("鈴木", 1, "構造設計室");
    ASSERT_EQ(Open(-1), 0);
    EXPECT_EQ(Engine().RogoName(), "構造設計室");
    Engine().OneLinePrint("本文");
    Engine().EndDoc();
    ASSERT_EQ(out->delivered.size(), 1u);
    // The test names no printer when it opens the job, so the stored PrinterName decides where it
    // is delivered.
    EXPECT_EQ(out->delivered[0].printer, kPdfPrinterName);
}

TEST_F(PrintJobTest, EditionAndVersionTitles) {
    CurrentAppType = 2;
    AppVersionText = "1.8.7";
    EXPECT_EQ(AppVersionTitle(), "Q-WOOD (Ver1.8.7)");
    // Types 1 to 4 have names of their own; 0 and 7 stand for values outside that range and fall
    // back to ZEL-WOOD3.
    const std::pair<int16_t, const char*> editions[] = {{1, "VEDODIZA"},  {2, "Q-WOOD"},
                                                        {3, "VIVOZORUD"}, {4, "VQWOOD"},
                                                        {0, "ZEL-WOOD3"}, {7, "ZEL-WOOD3"}};
    for (const auto& [type, name] : editions) {
        CurrentAppType = type;
        EXPECT_EQ(EditionName(), name) << type;
    }
    // The footer title of a job carries it.
    CurrentAppType = 4;
    // The type is set to 4 again just before because the loop ended on 7, which would put the
    // fallback name into the footer title.
    ASSERT_EQ(Open(-1), 0);
    EXPECT_EQ(Engine().FooterTitle(), "ZEL-WOOD3   VQWOOD (Ver1.8.7)");
}

TEST_F(PrintJobTest, ProjectTitleCompletesTheName) {
    // This has to run before the first Project call, while no document is set.
    EXPECT_EQ(ProjectTitle("", 1), "");  // no project
    // shared: the shared current project name afterwards ("-": unchanged).
    const struct {
        const char* name;
        int16_t tei;
        const char* want;
        const char* shared;
    } cases[] = {
        {"山田", 1, "山田 邸", "山田"},
        {"  山田  ", 1, "山田 邸", "山田"},
        {"山田邸", 1, "山田邸", "-"},
        {"山田", 0, "山田", "山田"},
        {"山田邸新築", 1, "山田邸新築工事", "山田邸新築工事"},
        {"山田邸新築工事", 1, "山田邸新築工事", "山田邸新築工事"},
        {"工事 山田邸増築", 1, "工事 山田邸増築工事", "工事 山田邸増築工事"},
        {"山田邸増築工事", 1, "山田邸増築工事", "山田邸増築工事"},
        {"   ", 1, "", "-"},
        {"", 1, "", "-"},
    };
    for (const auto& c : cases) {
        Project(c.name, c.tei);
        // A known old value makes "unchanged" visible: the rows marked "-" must still show it
        // after the call.
        ProjectTitleName = "前の名前";
        EXPECT_EQ(ProjectTitle("", 1), c.want) << c.name;
        // The marker is wrapped in a std::string so that its text is compared and not two
        // pointers.
        EXPECT_EQ(ProjectTitleName, std::string(c.shared) == "-" ? "前の名前" : c.shared)
            << c.name;
    }
    // The second argument means nothing.
    Project("山田", 1);
    EXPECT_EQ(ProjectTitle("", 0), ProjectTitle("", 1));
    // A name passed as first argument takes the place of the document's 山田 and is completed in the
    // same way.
    EXPECT_EQ(ProjectTitle("佐藤", 1), "佐藤 邸");
}

// A report printed again holds one document, not the last one beside the
// one being made: the pages of the job before go when the next job opens.
TEST_F(PrintJobTest, NextJobLetsTheDocumentBeforeGo) {
    ASSERT_EQ(Open(-1), 0);
    VqPrint& prn = Engine();
    for (int i = 0; i < 3; ++i) {
        prn.OneLinePrint("一回目");
        prn.EndPage();
    }
    ASSERT_TRUE(prn.EndDoc());
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(out->delivered[0].doc.pages.size(), 3u);
    EXPECT_EQ(prn.Library().LastDocument().pages.size(), 3u);
    ASSERT_EQ(Open(-1), 0);
    // Checked before anything is printed: opening alone must empty the last document, not the next
    // EndDoc.
    EXPECT_TRUE(prn.Library().LastDocument().pages.empty());
    prn.OneLinePrint("二回目");
    ASSERT_TRUE(prn.EndDoc());
    ASSERT_EQ(out->delivered.size(), 2u);
    ASSERT_EQ(prn.Library().LastDocument().pages.size(), 1u);
    EXPECT_TRUE(HasText(prn.Library().LastDocument().pages[0], "二回目"));
}

}  // namespace
}  // namespace zel::test
