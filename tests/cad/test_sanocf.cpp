// The drawing-file dialog driven as a user drives it, offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "cad/forms/sanocf.h"
#include "cad/vqdxf.h"
#include "common/apptype.h"
#include "dxf_check.h"
#include "dxf_fixture.h"
#include "model/axis_table.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

// Every test builds its own dialog from this fixture. Member records go in with Put, file names
// come from queued answers, and Asked returns the message boxes raised so far.
class SanocfTest : public HouseDxfTest {
protected:
    // A fixture member rather than a local, so it outlives each dialog a test body builds from it.
    VQDxf dxf;
};

TEST_F(SanocfTest, OpensWithTheDefaults) {
    sanocf d(dxf, 0.455f);
    EXPECT_EQ(d.windowTitle(), "図面 ﾌｧｲﾙ 作成");
    EXPECT_EQ(d.cmbPaper->currentText(), "A2");
    EXPECT_EQ(d.cmbScale->currentText(), "50");
    EXPECT_EQ(d.cmbFontNo->currentText(), "文字種 3");
    EXPECT_EQ(d.txtChrSize->text(), "3.0");
    EXPECT_EQ(d.txtChrW->text(), "1.0");
    EXPECT_EQ(d.txtChrD->text(), "0.5");
    EXPECT_EQ(d.txtMemB->text(), "120");
    EXPECT_EQ(d.txtGB->text(), "150");
    EXPECT_EQ(d.txtMemH[0]->text(), "270");
    EXPECT_EQ(d.txtMemH[2]->text(), "180");
    EXPECT_EQ(d.txtKisoHA->text(), "100");
    EXPECT_TRUE(d.optOut[0]->isChecked());
    EXPECT_TRUE(d.chkTuka->isChecked());
    EXPECT_FALSE(d.chkClm->isChecked());
    EXPECT_TRUE(d.chkKiso->isChecked());
    EXPECT_FALSE(d.cmdKisoFuse->isEnabled());
    EXPECT_TRUE(d.chkSHD->isChecked()) << "no hardware file";
    EXPECT_TRUE(d.chkWork->isChecked());
    EXPECT_TRUE(d.chkOffSet[0]->isChecked());
    EXPECT_EQ(d.cmbKai->count(), 3);
    EXPECT_EQ(d.cmbKai->currentText(), "1 F");
    EXPECT_EQ(d.lblJikuCount->text(), "登録数： 0");
    EXPECT_EQ(d.SSTab1->currentIndex(), 0);
    EXPECT_EQ(d.SSTab1->count(), 5);
    EXPECT_TRUE(d.cmdHelp->isHidden());
    EXPECT_TRUE(d.chkRayer->isHidden());
    EXPECT_TRUE(d.txtLayerN->isHidden());
    // Runs only when the variable is set. It stands after the checks because the click switches
    // the output format away from the default tested above.
    if (const char* shots = std::getenv("ZEL_SCREENSHOT_DIR")) {
        d.optOut[1]->click();
        d.show();
        d.grab().save(QString(shots) + "/sanocf.png");
    }
}

TEST_F(SanocfTest, SwitchesReactAsTheUserClicksThem) {
    sanocf d(dxf, 0.455f);
    d.show();
    // Hardware cannot be drawn without its file.
    d.chkSHD->click();
    // The box starts ticked, so the click would untick it. The dialog answers with one message and
    // puts the tick back.
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "金物ﾌｧｲﾙがありません。");
    EXPECT_TRUE(d.chkSHD->isChecked());
    // DXF unticks the foundation in the same file; JW_CAD does not tick it.
    d.optOut[1]->click();
    // The box and the button work against each other: while chkKiso is ticked, cmdKisoFuse is
    // disabled. Going back to optOut[0] leaves the box unticked, so only a click on the box itself
    // disables the button again.
    EXPECT_FALSE(d.chkKiso->isChecked());
    EXPECT_TRUE(d.cmdKisoFuse->isEnabled());
    d.optOut[0]->click();
    EXPECT_FALSE(d.chkKiso->isChecked());
    d.chkKiso->click();
    EXPECT_FALSE(d.cmdKisoFuse->isEnabled());
    // A width never without a depth.
    d.chkMemH->click();
    EXPECT_FALSE(d.chkMemB->isChecked());
    d.chkMemB->click();
    // chkMemB was left unticked just above, so this click ticks it, and the depth box has to end
    // up ticked with it.
    EXPECT_TRUE(d.chkMemH->isChecked());
    // One of the three position boxes, always.
    d.chkOffSet[2]->click();
    // Box 0 holds the tick at the start and loses it to box 2. Clicking box 2 a second time would
    // leave none ticked, so that click must change nothing.
    EXPECT_FALSE(d.chkOffSet[0]->isChecked());
    EXPECT_TRUE(d.chkOffSet[2]->isChecked());
    d.chkOffSet[2]->click();
    EXPECT_TRUE(d.chkOffSet[2]->isChecked());
    // The pen of a member is shown and set.
    d.cmbMem->setCurrentIndex(1);
    d.cmbLine->setCurrentIndex(4);
    d.cmbColor->setCurrentIndex(6);
    d.cmdLineSet->click();
    d.cmbMem->setCurrentIndex(0);
    // Qt does not emit activated for setCurrentIndex, only for a user's choice, so the handler is
    // called directly.
    d.cmbMem_Click();
    d.cmbMem->setCurrentIndex(1);
    d.cmbMem_Click();
    EXPECT_EQ(d.cmbLine->currentIndex(), 4);
    EXPECT_EQ(d.cmbColor->currentIndex(), 6);
}

// The column on floor 1 is looked for on layer HASIRA-1 and the beam on floor 2 on HARI-2.
TEST_F(SanocfTest, FloorPlanButtonWritesTheChosenDxfFile) {
    Put(kind::kColm, 1, {Rec(0.91f, 0.91f)});
    Put(kind::kGird, 1, {Rec(0.91f, 0.91f, 2.73f, 0.91f)});
    Put(kind::kGird, 2, {Rec(0.91f, 0.91f, 2.73f, 0.91f)});
    // The blank and the Japanese characters take the path through the dialog, the writer and the
    // reader.
    const std::string folder = dir.File("図面 出力");
    fs::create_directories(folder);
    const std::string file = folder + "/伏図.dxf";
    sanocf d(dxf, 0.455f);
    d.show();
    // Choosing DXF also unticks chkKiso, which is what enables cmdKisoFuse for the second half of
    // this test.
    d.optOut[1]->click();
    // The answer has to be queued before the click, because the button's handler runs to its end
    // inside mouseClick.
    platform.fileDialogs->QueueAnswer(file);
    QTest::mouseClick(d.cmdFusezu, Qt::LeftButton);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "伏図の作成を終了しました。");
    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_TRUE(r.HasLayer("HASIRA-1"));
    EXPECT_TRUE(r.HasLayer("HARI-2"));
    // The foundation plan as a file of its own; the message line is
    // cleared after the run.
    platform.messages->Clear();
    // A disabled button would ignore the click, and the failure would then show only as a missing
    // message.
    ASSERT_TRUE(d.cmdKisoFuse->isEnabled());
    const std::string kiso = folder + "/基礎伏図.dxf";
    platform.fileDialogs->QueueAnswer(kiso);
    QTest::mouseClick(d.cmdKisoFuse, Qt::LeftButton);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "基礎伏図の作成を終了しました。");
    EXPECT_TRUE(d.lblMsg->text().isEmpty());
    const DxfReadBack k = EzdxfRead(kiso);
    ASSERT_TRUE(k.ok) << k.failure;
    EXPECT_TRUE(k.errors.empty());
    EXPECT_TRUE(k.HasLayer("FG-0"));
    // The same dialog has just drawn the columns into the other file, so this shows that nothing
    // of that run is carried over.
    EXPECT_FALSE(k.HasLayer("HASIRA-1"));
}

TEST_F(SanocfTest, ElevationButtonWritesTheBearingWallLines) {
    gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 0.0f, 0.0f};
    // The wall's x of 1.82 is two modules of 0.91, which makes its line X2.
    gModel.ModuleLength = 0.91f;
    gModel.XYBase = 1;
    ASSERT_EQ(JikuModuleSet(-1), -1);
    // A bearing wall on X2 under a beam between two columns.
    Put(kind::kColm, 1, {Rec(1.82f, 0.91f), Rec(1.82f, 2.73f)});
    // Beam and wall both run from y 0.91 to 2.73, the positions of the two columns.
    Put(kind::kGird, 2, {Rec(1.82f, 0.91f, 1.82f, 2.73f, 0, 120, 240)});
    Put(kind::kEwall, 1, {Rec(1.82f, 0.91f, 1.82f, 2.73f, 1, 3)});
    const std::string folder = dir.File("図面 出力");
    fs::create_directories(folder);
    const std::string file = folder + "/軸組図.dxf";
    sanocf d(dxf, 0.455f);
    d.show();
    d.optOut[1]->click();
    platform.fileDialogs->QueueAnswer(file);
    QTest::mouseClick(d.cmdJikugumi, Qt::LeftButton);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "軸組図の作成を終了しました。");
    // The message line is cleared after the run.
    EXPECT_TRUE(d.lblMsg->text().isEmpty());
    const DxfReadBack r = EzdxfRead(file);
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_TRUE(r.HasLayer("X-0"));
    EXPECT_TRUE(r.errors.empty());

    // A line with nothing on it: nothing written, the earlier file kept.
    platform.messages->Clear();
    // The first run had no registered line and found the wall. With 7 registered the search is
    // limited to that line, where no member stands.
    d.txtJiku->setText("7");
    QTest::mouseClick(d.cmdJikuAdd, Qt::LeftButton);
    platform.fileDialogs->QueueAnswer(file);
    // Read before the click, so that truncating or rewriting the file would show in the comparison
    // below.
    const std::string before = ReadFileBytes(file);
    QTest::mouseClick(d.cmdJikugumi, Qt::LeftButton);
    // Exactly one message: the run that found nothing must not report its completion as well.
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "指定の軸に部材がみつかりませんでした");
    EXPECT_EQ(ReadFileBytes(file), before);
}

TEST_F(SanocfTest, SettingsAreKeptWhenRecordedAndShownAgain) {
    {
        // The inner block destroys this dialog before the next one is built, so the values shown
        // later cannot come from its widgets.
        sanocf d(dxf, 0.455f);
        d.show();
        d.cmbScale->setCurrentIndex(1);
        d.txtColmB->setText("105");
        d.optBrace[1]->click();
        // Ticked before leaving, so that the exit records the values changed above.
        d.chkReg->click();
        QTest::mouseClick(d.cmdExit, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    }
    // The list index is stored, not the scale itself: "1" comes back as the entry "100".
    // Reordering the entries would change the meaning of settings already stored.
    EXPECT_EQ(platform.settings->Get("Draw", "Scale"), "1");
    sanocf again(dxf, 0.455f);
    EXPECT_EQ(again.cmbScale->currentText(), "100");
    EXPECT_EQ(again.txtColmB->text(), "105");
    EXPECT_TRUE(again.optBrace[1]->isChecked());
    // Frame lines: added and counted.
    again.SSTab1->setCurrentIndex(3);
    again.chkOffSet[2]->click();
    again.txtJiku->setText("5");
    again.cmdJikuAdd->click();
    EXPECT_EQ(again.lblJikuCount->text(), "登録数： 1");
    EXPECT_TRUE(again.cmdJikuDel->isEnabled());
}

}  // namespace
}  // namespace zel::test
