/*
 * Checks two dialogs against scripted services: the about box, with its version label and system
 * information button, and the editor for a single comment of the project's general data. AboutTest
 * swaps the program launcher for a recorder, while CommentTest installs a new document holding one
 * known comment. Tests of a whole ShowForm run queue their clicks on a zero timer first, because
 * the call returns only once the dialog is closed.
 */
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/forms/frmabout.h"
#include "project/forms/frmcomment.h"
#include "common/apptitle.h"
#include "platform/qt/qt_platform.h"
#include "project/vqgene.h"
#include "shell_fixture.h"

namespace zel {
namespace {

using test::ShellDialogTest;

class AboutTest : public ShellDialogTest {
protected:
    void SetUp() override {
        ShellDialogTest::SetUp();
        saved = frmAbout::Launcher();
        // The launcher is shared by the class, so TearDown must put the saved one back: this
        // lambda holds a pointer to the fixture and would outlive it. launchResult is read at each
        // launch, which lets a test change the outcome midway.
        frmAbout::Launcher() = [this](const std::string& p) {
            launched.push_back(p);
            return launchResult;
        };
    }
    void TearDown() override {
        frmAbout::Launcher() = saved;
        ShellDialogTest::TearDown();
    }
    std::function<bool(const std::string&)> saved;
    std::vector<std::string> launched;
    bool launchResult = true;
};

TEST_F(AboutTest, TitlesAndVersion) {
    frmAbout dlg;
    EXPECT_EQ(FromQ(dlg.windowTitle()), std::string(kAppTitle) + "のﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(FromQ(dlg.lblTitle->text()), kAppTitle);
    EXPECT_TRUE(dlg.lblTitle->font().bold());
    EXPECT_TRUE(dlg.lblTitle->font().italic());
    EXPECT_DOUBLE_EQ(dlg.lblTitle->font().pointSizeF(), 14.25);
    // Version 1.08.0007.
    dlg.VersionSet(1, 8, 7);
    // Parts are written without padding: 1, 8, 7 reads 1.8.7, and a last part of 0 still shows.
    EXPECT_EQ(FromQ(dlg.lblVersion->text()), "ﾊﾞｰｼﾞｮﾝ 1.8.7");
    EXPECT_EQ(frmAbout::VersionLabelText(2, 10, 0), "ﾊﾞｰｼﾞｮﾝ 2.10.0");
    EXPECT_TRUE(dlg.cmdOK->isDefault());
}

TEST_F(AboutTest, SystemInformationOnlyWhenConfigured) {
    {
        frmAbout dlg;
        EXPECT_FALSE(dlg.cmdSysInfo->isEnabled());
        // Called directly, since a disabled button ignores clicks.
        dlg.StartSysInfo();
        EXPECT_TRUE(launched.empty());
        ASSERT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].text, "現時点ではｼｽﾃﾑ情報を使用できません");
    }
    // The stored text is handed over whole, never split into arguments.
    platform.settings->Save(kSysInfoSection, kSysInfoKey, "/usr/bin/sys info; rm -rf x");
    platform.messages->Clear();
    frmAbout dlg;
    ASSERT_TRUE(dlg.cmdSysInfo->isEnabled());
    QTest::mouseClick(dlg.cmdSysInfo, Qt::LeftButton);
    EXPECT_EQ(launched, std::vector<std::string>{"/usr/bin/sys info; rm -rf x"});
    EXPECT_TRUE(platform.messages->asked().empty());
    // A program that does not start: the same message, the dialog stays.
    launchResult = false;
    dlg.StartSysInfo();
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "現時点ではｼｽﾃﾑ情報を使用できません");
}

TEST_F(AboutTest, GetKeyValue) {
    std::string value = "old";
    // 0 means the key was not found, and the old content is cleared; -1 means found.
    EXPECT_EQ(frmAbout::GetKeyValue("App", "Nothing", value), 0);
    EXPECT_EQ(value, "");
    platform.settings->Save("App", "Tool", "/bin/tool");
    EXPECT_EQ(frmAbout::GetKeyValue("App", "Tool", value), -1);
    EXPECT_EQ(value, "/bin/tool");
}

class CommentTest : public ShellDialogTest {
protected:
    void SetUp() override {
        ShellDialogTest::SetUp();
        DocumentSet(std::make_unique<VQdezeDado>());
        Document()->SetAllClass();
        gene = Document()->Gene();
        // CR LF is the stored form; the edit box works with a bare LF, and Apply turns it back
        // into CR LF.
        gene->KeyComment("KISOCOMMENT", "地盤は\r\n良好");
    }
    VQGene* gene = nullptr;
};

TEST_F(CommentTest, EditsAndReturnsTheComment) {
    frmComment dlg;
    dlg.LoadComment("KISOCOMMENT", "基礎・地盤に関するｺﾒﾝﾄ");
    EXPECT_EQ(FromQ(dlg.windowTitle()), "基礎・地盤に関するｺﾒﾝﾄ");
    EXPECT_EQ(FromQ(dlg.txtComment->toPlainText()), "地盤は\n良好");
    dlg.txtComment->setPlainText("杭基礎\n支持層 GL-8m");
    QTest::mouseClick(dlg.cmdApply, Qt::LeftButton);
    EXPECT_EQ(gene->KeyComment("KISOCOMMENT"), "杭基礎\r\n支持層 GL-8m");
    // Other keys are untouched.
    EXPECT_EQ(gene->KeyComment("SNOWCOMMENT"), "");
}

TEST_F(CommentTest, ClosingWithoutApplyKeepsTheComment) {
    frmComment dlg;
    // This runs inside ShowForm's event loop. The click on cmdExit ends that loop; without it the
    // test would hang.
    QTimer::singleShot(0, [&] {
        dlg.txtComment->setPlainText("changed");
        QTest::mouseClick(dlg.cmdExit, Qt::LeftButton);
    });
    dlg.ShowForm("KISOCOMMENT", "基礎・地盤に関するｺﾒﾝﾄ");
    EXPECT_EQ(gene->KeyComment("KISOCOMMENT"), "地盤は\r\n良好");
}

TEST_F(CommentTest, ClearThenApplyStoresAnEmptyComment) {
    frmComment dlg;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(dlg.cmdClear, Qt::LeftButton);
        EXPECT_EQ(gene->KeyComment("KISOCOMMENT"), "地盤は\r\n良好");  // nothing stored yet
        QTest::mouseClick(dlg.cmdApply, Qt::LeftButton);
        // Apply stores the text but leaves the dialog open, so cmdExit is still needed.
        EXPECT_TRUE(dlg.isVisible());
        QTest::mouseClick(dlg.cmdExit, Qt::LeftButton);
    });
    dlg.ShowForm("KISOCOMMENT", "基礎・地盤に関するｺﾒﾝﾄ");
    EXPECT_EQ(gene->KeyComment("KISOCOMMENT"), "");
}

TEST_F(CommentTest, WithoutAProjectNothingIsStored) {
    // Drops the document that gene came from, so gene must not be used from here on.
    DocumentSet(nullptr);
    frmComment dlg;
    dlg.LoadComment("SNOWCOMMENT", "積雪に関する規則についてのｺﾒﾝﾄ");
    EXPECT_TRUE(dlg.txtComment->toPlainText().isEmpty());
    dlg.txtComment->setPlainText("x");
    QTest::mouseClick(dlg.cmdApply, Qt::LeftButton);  // no crash, nowhere to store
    SUCCEED();
}

}  // namespace
}  // namespace zel
