// The inspection window driven by its buttons, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "common/app_folders.h"
#include "loads/forms/frmsandata.h"
#include "loads/work_files.h"
#include "platform/qt/qt_platform.h"
#include "test_support.h"

namespace zel::test {
namespace {

// Runs the window against scripted services: message boxes and print jobs are recorded, and the
// tests read them back from platform.messages and out.
class FrmSanDataTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    TempDir dir;
    // Read while the fixture is constructed, before SetUp points the global WorkFolder at the
    // temporary folder, so that TearDown can put the old value back.
    std::string savedFolder = WorkFolder;

    void SetUp() override {
        out->printers = {{"TestPrinter", PaperInfo{}}, {kPdfPrinterName, PaperInfo{}}};
        PlatformServices s;
        s.printOutput = out;
        s.fontMetrics = std::make_shared<FixedPitchMetrics>();
        Platform::Install(s);
        WorkFolder = dir.path();
    }
    void TearDown() override { WorkFolder = savedFolder; }
};

TEST_F(FrmSanDataTest, FiveButtonsOneBelowTheOther) {
    frmSanData f;
    EXPECT_EQ(f.windowTitle(), "SanData Out");
    const char* captions[] = {"NPL(長期 Index) Print", "PL(水平Index) Print", "NQL(長期内訳) Print",
                              "QL(水平内訳)Print", "終       了"};
    f.show();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(f.Command[i]->text(), ToQ(captions[i - 1]));
        if (i > 1) {
            EXPECT_GT(f.Command[i]->y(), f.Command[i - 1]->y());
        }
    }
}

TEST_F(FrmSanDataTest, PrintButtonsPreviewOrSayWhatIsMissing) {
    // On the heap and not deleted here, because button 5 makes the window release itself at the
    // end of the test.
    auto* f = new frmSanData;
    f->show();
    QTest::mouseClick(f->Command[1], Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "NPL(長期 Index) Printはありません");
    EXPECT_TRUE(out->delivered.empty());

    // The breakdown file comes first, the column-load file second. Both are closed before the
    // click so that the print reads a finished NPL.101.
    LoadWorkFilesOpen(dir.File("NQL.101"), dir.File("NPL.101"));
    ColumnLoadRecordWrite(5, 12000, 1, 0, 9, 0);
    LoadWorkFilesClose();
    QTest::mouseClick(f->Command[1], Qt::LeftButton);
    // The recorded messages accumulate, so a count still at 1 means the second click asked
    // nothing.
    EXPECT_EQ(platform.messages->asked().size(), 1u);
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(out->delivered[0].delivery, PrintDelivery::Preview);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The close button closes and releases the window.
    QPointer<frmSanData> guard(f);
    QTest::mouseClick(f->Command[5], Qt::LeftButton);
    QApplication::processEvents();
    // processEvents alone leaves a deleteLater pending when no event loop is running, so the
    // deferred deletes are sent explicitly before the guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

}  // namespace
}  // namespace zel::test
