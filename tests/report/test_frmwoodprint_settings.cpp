// The settings tabs of the print dialog, driven as the user does.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "platform/platform.h"
#include "print/vq_print.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/wood_print_settings.h"
#include "report/open_print_job.h"
#include "report/figures/plan_figure.h"
#include "report/print_settings.h"
#include "test_support.h"

namespace zel {
namespace {

// Checks that the settings tabs of the print dialog read from and write to the settings store and
// the print engine. A test puts keys into the store, calls Load to build the dialog from them,
// works the widgets, and then looks at the store through Stored, at ReportPrintEngine() or at the
// tabs. Load has to come before S(), which dereferences the dialog. The platform and the engine
// are in place before any dialog exists, and the dialog is destroyed before the engine is removed.
class WoodPrintSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Laser has its own margin figures so that they can be recognised in the margin boxes
        // later; PDF keeps the defaults.
        out->printers = {{"Laser", PaperInfo{210, 297, 4.23, 4.2, 6.35, 5}}, {"PDF", PaperInfo{}}};
        PlatformServices s;
        // Only the print output is filled in here; the tests still rely on the settings and
        // messages of `platform` reaching the dialog.
        s.printOutput = out;
        Platform::Install(s);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        PrintDialogStateReset();
    }
    void TearDown() override {
        dialog.reset();
        ReportPrintEngineSet(nullptr);
        PrintDialogStateReset();
    }
    frmWoodPrint& Load() {
        dialog = std::make_unique<frmWoodPrint>();
        return *dialog;
    }
    WoodPrintSettings& S() { return *dialog->settings; }
    std::string Stored(const std::string& section, const std::string& key) const {
        // The marker keeps a key that is absent apart from one stored with an empty value.
        return platform.settings->Has(section, key) ? platform.settings->Get(section, key) : "<none>";
    }

    test::ScriptedPlatform platform;
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    std::unique_ptr<frmWoodPrint> dialog;
};

TEST_F(WoodPrintSettingsTest, LoadFillsTheTabsFromTheStore) {
    platform.settings->Save("Print", "BottomMarge", "10");
    platform.settings->Save("Print", "Date", "1");
    platform.settings->Save("Cover", "Designer", "設計室`東京都");
    Load();
    // No top margin was stored, so this box shows the default of 15, while the bottom one shows
    // the stored 10.
    EXPECT_EQ(S().txtMarge[0]->text(), "15");
    EXPECT_EQ(S().txtMarge[1]->text(), "10");
    EXPECT_FLOAT_EQ(ReportPrintEngine().BottomMargin(), 10);
    EXPECT_TRUE(S().optDate[1]->isChecked());
    EXPECT_EQ(S().txtDesigner[1]->toPlainText(), "設計室\n東京都");
    EXPECT_EQ(S().txtCoverTitle->text(), "構 造 計 算 書");
    EXPECT_EQ(S().cmbPrinter->count(), 2);
    EXPECT_TRUE(S().chkBlack->isChecked());
    // No logo at all: the box is unticked and disabled.
    EXPECT_FALSE(S().chkRogo->isEnabled());
    EXPECT_FALSE(S().chkRogo->isChecked());
    // Bookmarks stay hidden until shown once.
    EXPECT_FALSE(dialog->SSTab1->isTabVisible(frmWoodPrint::kTabSiori));
    EXPECT_EQ(dialog->SSTab1->currentIndex(), frmWoodPrint::kTabItems);
    EXPECT_NE(S().lblReplace->text().indexOf("&&D:日付"), -1);
}

TEST_F(WoodPrintSettingsTest, UnsoundStoredMarginsOpenOnTheMarginTab) {
    // 10 is below the 15 mm that the header needs, so loading alone must raise the message and
    // bring up the margin tab.
    platform.settings->Save("Print", "TopMarge", "10");
    Load();
    EXPECT_EQ(dialog->SSTab1->currentIndex(), frmWoodPrint::kTabMargin);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked().back().text,
              "上ﾏｰｼﾞﾝはﾍｯﾀﾞｰ印刷範囲として 15mm 確保ください。");
}

TEST_F(WoodPrintSettingsTest, LogoAppliedWithoutBitmapAndAMissingBitmap) {
    Load();
    dialog->SSTab1->setCurrentIndex(frmWoodPrint::kTabLogo);
    S().txtRogo->setText("構造設計室");
    S().optRogo[0]->setChecked(true);
    S().cmdRogo->click();
    // Without a bitmap the mark is a slash followed by the text.
    EXPECT_EQ(ReportPrintEngine().RogoMark(), "/構造設計室");
    EXPECT_TRUE(S().chkRogo->isEnabled());
    // A file that is not there: no preview, but the mark names it.
    S().txtBitMap->setText("/nowhere/logo.bmp");
    S().txtSize[0]->setText("30");
    S().txtSize[1]->setText("8");
    EXPECT_TRUE(S().ImageRogo->pixmap().isNull());
    S().optRogo[1]->setChecked(true);
    S().cmdRogo->click();
    // With a bitmap the mark is text, slash, path, width and height. The double slash arises
    // because the path itself begins with one.
    EXPECT_EQ(ReportPrintEngine().RogoMark(), "構造設計室//nowhere/logo.bmp 30 8");
    EXPECT_EQ(ReportPrintEngine().BitMapFile(), "/nowhere/logo.bmp");
}

TEST_F(WoodPrintSettingsTest, PrinterCoverAndBookmarkKeys) {
    Load();
    S().chkPrinter->show();
    S().chkPrinter->click();
    EXPECT_EQ(Stored("Print", "chkPrinter"), "1");
    // Stored by hand so that clearing the box has a printer name to remove.
    platform.settings->Save("Print", "PrinterName", "Laser");
    S().chkPrinter->click();
    EXPECT_EQ(Stored("Print", "chkPrinter"), "<none>");
    EXPECT_EQ(Stored("Print", "chkPrinterValue"), "<none>");
    EXPECT_EQ(Stored("Print", "PrinterName"), "<none>");

    dialog->SSTab1->setCurrentIndex(frmWoodPrint::kTabCover);
    S().txtCoverTitle->setText("構造計算書");
    S().txtDesigner[0]->setPlainText("一級建築士事務所\n東京都");
    // This tick decides what the button does: with it the title and designer are stored, without
    // it both keys are removed.
    S().chkReg->setChecked(true);
    S().cmdReg->click();
    EXPECT_EQ(Stored("Cover", "Title"), "構造計算書");
    // Line breaks are stored as backticks, the reverse of what loading does.
    EXPECT_EQ(Stored("Cover", "Designer"), "一級建築士事務所`東京都");
    S().chkReg->setChecked(false);
    S().cmdReg->click();
    EXPECT_EQ(Stored("Cover", "Title"), "<none>");
    EXPECT_EQ(Stored("Cover", "Designer"), "<none>");
    S().cmdRegCancel->click();
    EXPECT_EQ(dialog->SSTab1->currentIndex(), frmWoodPrint::kTabItems);

    S().optDate[2]->click();
    EXPECT_EQ(Stored("Print", "Date"), "2");
    // The box starts ticked, so one click clears it, and the 0 must arrive in both the store and
    // the engine.
    S().chkBlack->click();
    EXPECT_EQ(Stored("Print", "WhiteChr"), "0");
    EXPECT_EQ(ReportPrintEngine().WhiteChr(), 0);
}

TEST_F(WoodPrintSettingsTest, PrinterSettingsLayoutShowsThePrintersMargins) {
    Load();
    S().SettingsLayout(3);
    QTabWidget* tabs = dialog->SSTab1;
    // Of the seven tabs, this layout leaves just the margin and frame-line ones.
    for (int t = 0; t < 7; ++t)
        EXPECT_EQ(tabs->isTabVisible(t), t == frmWoodPrint::kTabMargin || t == frmWoodPrint::kTabJiku)
            << t;
    // The dialog is not shown here, so isHidden() is used: it reports an explicit hide, whereas
    // isVisible() would be false regardless.
    EXPECT_TRUE(S().fraScale->isHidden());
    EXPECT_TRUE(dialog->fraMsg->isHidden());
    EXPECT_EQ(S().fraPrinter->title(), "ﾌﾟﾘﾝﾀｰ名 = " + QString::fromStdString(ReportPrintEngine().Printer()));
    // 4.2 and 4.23 are the Laser figures from SetUp, so the boxes show the printer's own margins.
    EXPECT_EQ(S().txtMarge[4]->text(), "4.2");
    EXPECT_EQ(S().txtMarge[6]->text(), "4.23");
    // Going back to the report layout must undo the hiding, or the chapter list would stay out of
    // reach.
    S().ReportLayout();
    EXPECT_TRUE(tabs->isTabVisible(frmWoodPrint::kTabItems));
    EXPECT_FALSE(dialog->fraMsg->isHidden());
}

TEST_F(WoodPrintSettingsTest, ScaleOptionGoesToThePlanFigures) {
    // The print scale lives outside the dialog, so it is saved here and put back at the end for
    // later tests.
    const int16_t kept = GetPrintScale();
    Load();
    std::vector<int16_t> set;
    S().printScaleSet = [&](int16_t i) { set.push_back(i); };
    S().optScale[1]->click();
    // Comparing the whole vector also catches a second call for the same click.
    EXPECT_EQ(set, (std::vector<int16_t>{1}));
    SetPrintScale(kept);
}

}  // namespace
}  // namespace zel
