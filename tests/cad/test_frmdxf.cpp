// The DXF settings dialog, offscreen: registration on OK, saving, the
// member line codes and the standard settings.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include "cad/forms/frmdxf.h"
#include "common/app_folders.h"
#include "dxf_fixture.h"

namespace zel::test {
namespace {

// Drives the settings dialog through its widgets and click handlers, with one VQDxf object shared
// by the test and the form. A test first sets up that object or the stored registration, then
// calls Open, since the dialog shows what it finds at that point. Answers for the file and message
// boxes are queued before the click that uses them up. Results are read from the widgets, the
// registered path, the shared object or a fresh VQDxf that loads the registered file.
class FrmDxfTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        savedData_ = DataFolder;
        // DataFolder is global, so the old value is kept for TearDown; otherwise later tests would
        // inherit this test's folder.
        DataFolder = dir.path();
    }
    void TearDown() override {
        // The form goes first, while the data folder and the base fixture's setup are still in
        // place.
        form.reset();
        DataFolder = savedData_;
        DxfTest::TearDown();
    }
    frmDXF& Open() {
        // Without a parent widget the unique_ptr is the sole owner, so Qt does not delete the form
        // as well.
        form = std::make_unique<frmDXF>(nullptr, &dxf);
        form->show();
        return *form;
    }
    std::string Registered() const { return platform.settings->Get("File", "DXFDEF", ""); }

    // Declared before the form, which holds a pointer to it: members are destroyed in reverse
    // order, so this one outlives the form.
    VQDxf dxf;
    std::unique_ptr<frmDXF> form;

private:
    std::string savedData_;
};

TEST_F(FrmDxfTest, OpensOnTheColourTabWithTheRegistrationUnticked) {
    frmDXF& f = Open();
    EXPECT_EQ(f.windowTitle(), "DXF変換設定");
    EXPECT_EQ(f.SSTab1->count(), 5);
    EXPECT_FALSE(f.SSTab1->isTabVisible(3));
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(f.chkReg->isChecked());
    EXPECT_EQ(f.lblReg->text(), "登録変換条件未設定。標準設定で変換します。");
    EXPECT_EQ(f.lblFile->text(), "標準設定編集");
    EXPECT_EQ(f.lstVQcolor->count(), 15);
    EXPECT_EQ(f.lstDXFcolor->count(), 16);
    EXPECT_EQ(f.lstMember->count(), 9);
    EXPECT_EQ(f.lstMember->item(0)->text(), "柱");
    EXPECT_EQ(f.lstMember->item(8)->text(), "内壁");
    EXPECT_EQ(f.lstLine->count(), 9);
    EXPECT_EQ(f.lstLine->item(4)->text(), "204");
    EXPECT_EQ(f.cmbLineType->itemText(0), "1:CONTINUOUS");
    EXPECT_EQ(f.txtLine[4]->text(), "DIVIDE");
    EXPECT_EQ(f.txtColm[1]->text(), "UNDERCLM");
}

TEST_F(FrmDxfTest, OkWithoutTheTickRemovesTheRegistration) {
    // The file is never created, so loading fails and the label reports it; OK with the box
    // unticked then clears the stored path.
    platform.settings->Save("File", "DXFDEF", dir.File("missing.dxd"));
    frmDXF& f = Open();
    EXPECT_EQ(f.lblReg->text().toStdString(),
              "[ " + dir.File("missing.dxd") + " ]　の読み込みに失敗。標準設定");
    f.cmdOK_Click();
    EXPECT_EQ(Registered(), "");
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FrmDxfTest, OkWithTheTickAndNoFileAsksForOneFirst) {
    frmDXF& f = Open();
    f.chkReg->setChecked(true);
    // Cancelled, and No to trying again: the dialog stays.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.messages->QueueAnswer(kResNo);
    f.cmdOK_Click();
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "ｷｬﾝｾﾙされました\r\n再度実行しますか？");
    EXPECT_EQ(Asked()[0].title, "DXF設定ﾌｧｲﾙの保存");
    EXPECT_EQ(platform.fileDialogs->asked().back().title, "DXF設定ﾌｧｲﾙの保存");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Registered(), "");
    // Cancelled, Yes, then a name: saved and registered.
    const std::string file = dir.File("mine.dxd");
    // The two queues interleave: the file box is cancelled, the message box answers Yes, and the
    // file box opens again and returns the name.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.messages->QueueAnswer(kResYes);
    platform.fileDialogs->QueueAnswer(file);
    f.cmdOK_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Registered(), file);
    EXPECT_EQ(f.EditFile, file);
    VQDxf read;
    EXPECT_EQ(read.MemberLine(5), 204);  // the registered file is what a new object reads
}

TEST_F(FrmDxfTest, AClashingMemberCodeShowsTheBoxAndLeavesTheRow) {
    frmDXF& f = Open();
    // A code is 100 x line type + colour, both counted from 1, while the combo boxes count from 0:
    // 204 gives indexes 1 and 3.
    f.lstMember->setCurrentRow(4);  // 準耐力壁, 204
    EXPECT_EQ(f.txtMember->text(), "204");
    EXPECT_EQ(f.cmbLineType->currentIndex(), 1);
    EXPECT_EQ(f.cmbColor->currentIndex(), 3);
    // CONTINUOUS colour 3 is the bearing wall's.
    f.cmbLineType->setCurrentIndex(0);
    // Indexes 0 and 2 make 103, which another row already holds, so neither the list nor the state
    // may change.
    f.cmbColor->setCurrentIndex(2);
    f.cmdMemberApply_Click();
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text,
              "線種 No.1 = CONTINUOUS\r\n線色 No.3 = 3\r\n\r\n同一ﾃﾞｰﾀがすでに設定されています。");
    EXPECT_EQ(Asked()[0].title, "部材の線色と線種の組み合わせ設定");
    EXPECT_EQ(f.lstLine->item(4)->text(), "204");
    EXPECT_EQ(f.state.memberLine[4], 204);
    // A free pair is taken.
    f.cmbColor->setCurrentIndex(5);
    f.cmdMemberApply_Click();
    EXPECT_EQ(f.lstLine->item(4)->text(), "106");
    EXPECT_EQ(f.state.memberLine[4], 106);
}

TEST_F(FrmDxfTest, TheStandardButtonShowsAllTwentyNineCodes) {
    // Kinds count from 1 and list rows from 0, so kind 2 appears in row 1.
    dxf.MemberLine(2, 105);
    frmDXF& f = Open();
    EXPECT_EQ(f.lstLine->item(1)->text(), "105");
    f.cmdStanderd_Click();
    EXPECT_EQ(f.lstLine->count(), 29);
    EXPECT_EQ(f.lstMember->count(), 9);
    EXPECT_EQ(f.lstLine->item(1)->text(), "101");
    EXPECT_EQ(f.lstLine->item(21)->text(), "307");
    EXPECT_EQ(f.lblFile->text(), "標準設定編集");
    // The button resets the shared object too, not just the displayed list.
    EXPECT_EQ(dxf.MemberLine(2), 101);
}

TEST_F(FrmDxfTest, CodesBeyondTheListedKindsSurviveSaveAndOk) {
    // Kinds 20 and 22 lie past the nine listed rows, so they last only if saving writes the whole
    // table.
    dxf.MemberLine(20, 502);
    dxf.MemberLine(22, 0);  // refused: the standard 307 stays
    frmDXF& f = Open();
    const std::string file = dir.File("kept.dxd");
    platform.fileDialogs->QueueAnswer(file);
    EXPECT_TRUE(f.cmdSave_Click());
    EXPECT_EQ(f.lblFile->text().toStdString(), "編集ﾌｧｲﾙ名：[ " + file + " ]");
    f.chkReg->setChecked(true);
    f.cmdOK_Click();
    EXPECT_EQ(Registered(), file);
    VQDxf read;
    for (int k = 10; k <= 29; ++k)
        EXPECT_EQ(read.MemberLine(k), k == 20 ? 502 : VQDxf().MemberLine(k)) << "kind " << k;
    EXPECT_EQ(read.MemberLine(20), 502);
}

TEST_F(FrmDxfTest, SettingsThatCannotBeWrittenKeepTheDialogOpen) {
    frmDXF& f = Open();
    const std::string nowhere = dir.File("no/such/folder/x.dxd");
    platform.fileDialogs->QueueAnswer(nowhere);
    EXPECT_FALSE(f.cmdSave_Click());
    EXPECT_EQ(Asked().back().text, "DXFの設定に失敗しました");
    // Setting the file by hand lets OK go straight to writing, with no name asked for.
    f.EditFile = nowhere;
    f.chkReg->setChecked(true);
    f.cmdOK_Click();
    EXPECT_EQ(Asked().back().text, "DXF設定ファイルの保存に失敗しました。");
    EXPECT_TRUE(f.isVisible());
    // A path that could not be written must not be registered, as the next VQDxf would try to load
    // it.
    EXPECT_EQ(Registered(), "");
}

TEST_F(FrmDxfTest, OpenReadsAnotherSettingsFile) {
    VQDxf other;
    // Set on a separate object, so 305 can reach the dialog's object only through the file.
    other.MemberLine(3, 305);
    const std::string file = dir.File("other.dxd");
    ASSERT_TRUE(other.DefWrite(file));
    frmDXF& f = Open();
    platform.fileDialogs->QueueAnswer(file);
    f.cmdOpen_Click();
    EXPECT_EQ(platform.fileDialogs->asked().back().title, "DXF設定ﾌｧｲﾙを開く");
    EXPECT_EQ(f.EditFile, file);
    EXPECT_EQ(f.lstLine->item(2)->text(), "305");
    EXPECT_EQ(dxf.MemberLine(3), 305);
}

}  // namespace
}  // namespace zel::test
