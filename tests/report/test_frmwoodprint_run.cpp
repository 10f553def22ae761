// The print dialog's run controls driven by the mouse, offscreen.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "common/jobmsg.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_timer.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/frmwoodprint_run.h"
#include "report/print_run.h"
#include "report/wood_print.h"
#include "report_fixture.h"

namespace zel::test {
namespace {

struct WoodPrintDialogTest : ReportFixture {
    frmWoodPrint* dlg = nullptr;
    std::vector<int16_t> called;
    // What the dialog showed while the first chapter printed.
    std::string printCaption, exitCaption;
    bool printEnabled = true, tabsEnabled = true;

    void SetUp() override {
        ReportFixture::SetUp();
        WoodPrintDialogLoad(nullptr, nullptr);
        dlg = WoodPrintDialog();
        ASSERT_NE(dlg, nullptr);
        WoodPrintState().PrintJobType(4);
        Rows({{"　表紙", 1},
              {"　1. 一般事項", -3},
              {"　　1.1 建物概要", 3},
              {"　2. 構造計画", -5},
              {"　　2.1 略伏図", 7},
              {"　3. 計算処理結果", 61}});
        PrintRun& run = *WoodPrintRun();
        run.calculations = [] { return true; };
        run.ikkan = [this](int16_t code, int16_t&, int16_t&, int16_t row) -> int16_t {
            called.push_back(code);
            if (code == 61) return PrintResultPage();
            VqPrint& prn = ReportPrintEngine();
            const std::string title = dlg->lstPrintList->item(row)->text().toStdString().substr(3);
            prn.PageMarker(title, 0, -1);
            prn.OneLinePrint(title);
            if (code == 3) {
                printCaption = dlg->cmdPrint->text().toStdString();
                exitCaption = dlg->cmdExit->text().toStdString();
                printEnabled = dlg->cmdPrint->isEnabled();
                tabsEnabled = dlg->SSTab1->isTabEnabled(1);
                if (onFirst) onFirst();
            }
            prn.EndPage();
            return static_cast<int16_t>(prn.pageCount());
        };
    }
    void TearDown() override {
        WoodPrintDialogUnload();
        WoodPrintState().Reset();
        ReportFixture::TearDown();
    }
    void Rows(const std::vector<std::pair<std::string, int16_t>>& rows) {
        dlg->lstPrintList->clear();
        for (const auto& [text, code] : rows) {
            auto* item = new QListWidgetItem(QString::fromStdString(text), dlg->lstPrintList);
            item->setData(Qt::UserRole, int(code));
        }
        WoodPrintRun()->PageListReset();
    }
    std::vector<std::string> PageColumn() {
        std::vector<std::string> v;
        for (int i = 0; i < dlg->lstpageNo->count(); ++i)
            v.push_back(dlg->lstpageNo->item(i)->text().toStdString());
        return v;
    }
    std::function<void()> onFirst;
};

TEST_F(WoodPrintDialogTest, PrintButtonRunsTheReportAndFillsThePageColumn) {
    dlg->show();
    QTest::mouseClick(dlg->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(called, (std::vector<int16_t>{3, 7, 61}));
    // While printing: the print button busy, the close button the cancel one.
    EXPECT_EQ(printCaption, "処理中...");
    EXPECT_FALSE(printEnabled);
    EXPECT_FALSE(tabsEnabled);
    EXPECT_EQ(exitCaption, "中止 (&X)");
    // Afterwards: idle again with the pages of the chapters.
    EXPECT_EQ(PageColumn(), (std::vector<std::string>{" ", "     1", "     1", "     2", "     2",
                                                      "     3"}));
    EXPECT_EQ(dlg->cmdPrint->text().toStdString(), "印刷 (&P)");
    EXPECT_TRUE(dlg->cmdPrint->isEnabled());
    EXPECT_EQ(dlg->cmdExit->text().toStdString(), "終了 (&X)");
    EXPECT_TRUE(dlg->SSTab1->isTabEnabled(1));
    EXPECT_FALSE(dlg->lblMsg->text().isEmpty());
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(out->delivered[0].doc.pages.size(), 5u);  // cover, 2 chapters, result, contents
    if (const char* dir = std::getenv("ZEL_SHOT_DIR"))
        dlg->grab().save(QString(dir) + "/print_dialog_after_run.png");
}

// The print-mode options decide where the finished report goes: the
// preview first, "全ﾍﾟｰｼﾞ一括印刷" and "即印刷" straight to the printer of the
// list (before, the run never found them and every report went to the
// preview, so none could be printed or written to a PDF file from here).
TEST_F(WoodPrintDialogTest, PrintModeOptionsChooseThePreviewOrThePrinter) {
    dlg->show();
    ASSERT_NE(dlg->optMode[0], nullptr);
    EXPECT_EQ(dlg->optMode[0]->text().toStdString(), "ﾌﾟﾚﾋﾞｭｰ");
    EXPECT_EQ(dlg->optMode[1]->text().toStdString(), "全ﾍﾟｰｼﾞ一括印刷");
    EXPECT_EQ(dlg->optMode[2]->text().toStdString(), "即印刷");
    EXPECT_TRUE(dlg->optMode[0]->isChecked());
    struct Case {
        int option;
        PrintDelivery delivery;
    };
    for (const Case c : {Case{0, PrintDelivery::Preview}, Case{1, PrintDelivery::Print},
                         Case{2, PrintDelivery::Print}}) {
        out->delivered.clear();
        QTest::mouseClick(dlg->optMode[c.option], Qt::LeftButton);
        ASSERT_TRUE(dlg->optMode[c.option]->isChecked());
        QTest::mouseClick(dlg->cmdPrint, Qt::LeftButton);
        ASSERT_EQ(out->delivered.size(), 1u) << c.option;
        EXPECT_EQ(out->delivered[0].delivery, c.delivery) << c.option;
        EXPECT_EQ(out->delivered[0].doc.pages.size(), 5u) << c.option;
    }
    // Not while a run is active: the options are out of reach with the tabs.
    onFirst = [this] { EXPECT_FALSE(dlg->optMode[0]->isEnabled()); };
    QTest::mouseClick(dlg->cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(dlg->optMode[0]->isEnabled());
}

TEST_F(WoodPrintDialogTest, CancelButtonDuringTheRunDiscardsTheJob) {
    dlg->show();
    onFirst = [this] {
        platform.messages->QueueAnswer(kResYes);  // 印刷処理を中止しますか
        platform.messages->QueueAnswer(kResNo);   // 現在のページまでを表示しますか?
        QTest::mouseClick(dlg->cmdExit, Qt::LeftButton);
    };
    QTest::mouseClick(dlg->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(called, (std::vector<int16_t>{3}));
    EXPECT_TRUE(out->delivered.empty());
    EXPECT_EQ(PageColumn(), std::vector<std::string>(6, " "));
    EXPECT_TRUE(dlg->isVisible());  // the cancel does not close the dialog
    EXPECT_EQ(dlg->cmdExit->text().toStdString(), "終了 (&X)");
}

// A chapter that runs long and gives a progress line every few microseconds:
// the dialog writes its label a few times a second, no longer for every
// line, yet runs the events as often, so that "中止 (&X)" pressed while the
// chapter runs is answered there and then, and the run stops after it.
TEST_F(WoodPrintDialogTest, CancelIsAnsweredWhileAChapterGivesManyLines) {
    PlatformServices qt;
    qt.events = std::make_shared<QtEventPump>();
    qt.timers = std::make_shared<QtTimers>();
    Platform::Install(qt);
    dlg->show();
    size_t askedInChapter = 0;
    int lines = 0;
    bool inTime = false;
    onFirst = [&] {
        platform.messages->QueueAnswer(kResYes);  // 印刷処理を中止しますか
        platform.messages->QueueAnswer(kResNo);   // 現在のページまでを表示しますか?
        QTimer::singleShot(100, dlg->cmdExit,
                           [this] { QTest::mouseClick(dlg->cmdExit, Qt::LeftButton); });
        const auto start = std::chrono::steady_clock::now();
        const auto since = [&] { return std::chrono::steady_clock::now() - start; };
        while (platform.messages->asked().empty() && since() < std::chrono::seconds(20)) {
            JobMsgShow("建物概要", "", "柱 No." + std::to_string(++lines));
            // A little work per line.
            const auto line = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - line < std::chrono::microseconds(20)) {
            }
        }
        askedInChapter = platform.messages->asked().size();
        inTime = since() < std::chrono::seconds(20);
    };
    QTest::mouseClick(dlg->cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(inTime) << lines << " lines";
    ASSERT_GE(askedInChapter, 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "印刷処理を中止しますか");
    EXPECT_GT(lines, 10);  // lines went by before the click came
    EXPECT_EQ(called, (std::vector<int16_t>{3}));
    EXPECT_TRUE(out->delivered.empty());
    EXPECT_EQ(dlg->cmdExit->text().toStdString(), "終了 (&X)");
}

TEST_F(WoodPrintDialogTest, CloseButtonHidesTheDialogAndKeepsIt) {
    dlg->show();
    QTest::mouseClick(dlg->cmdExit, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(WoodPrintState().PrintJobType(), 0);
    EXPECT_FALSE(ReportPrinting);
    EXPECT_TRUE(WoodPrintDialogLoad(nullptr, nullptr));  // still loaded
    EXPECT_EQ(WoodPrintDialog(), dlg);
    // Escape takes the same way.
    dlg->show();
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(WoodPrintDialog(), dlg);
}

}  // namespace
}  // namespace zel::test
