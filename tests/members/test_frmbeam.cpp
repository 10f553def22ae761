// The beam allowable-load table dialog offscreen: its load, the create
// button's refusals and questions, the file choice with its memo, the
// registration with the project, the preview, and its use from the general
// items.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "../project/gene_fixture.h"
#include "common/datatag.h"
#include "common/progfolder.h"
#include "common/qt/vqmylib_widgets.h"
#include "members/forms/frmbeam.h"
#include "mnemonics.h"
#include "platform/qt/qt_platform.h"
#include "print/vq_print.h"
#include "project/editor_hooks.h"
#include "report/open_print_job.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using test::GeneDialogTest;

class BeamDialogTest : public GeneDialogTest {
protected:
    void SetUp() override {
        GeneDialogTest::SetUp();
        VQmyLib::MsgLabelHold() = [this](QLabel* label) { held.push_back(FromQ(label->text())); };
    }
    void TearDown() override {
        VQmyLib::MsgLabelHold() = nullptr;
        BeamTableEditor = {};
        GeneDialogTest::TearDown();
    }
    // The folder and name boxes as a user fills them.
    void Target(frmBeam& d, const std::string& name) {
        d.txtDir->setText(ToQ(folder.path()));
        d.txtFile->setText(ToQ(name));
    }
    std::vector<std::string> held;
    test::TempDir folder;
};

TEST_F(BeamDialogTest, LoadFillsSpeciesWidthAndModule) {
    Open();
    frmBeam d;
    EXPECT_EQ(d.cmbWood->count(), MaterialDatabase()->Wood().WoodCount());
    EXPECT_EQ(FromQ(d.cmbWood->currentText()), "すぎ 無等級");
    EXPECT_EQ(FromQ(d.Mf[0]->text()), " 2220");
    EXPECT_EQ(FromQ(d.Mf[1]->text()), " 180");
    EXPECT_EQ(FromQ(d.Mf[2]->text()), " 700000");
    EXPECT_EQ(FromQ(d.txtGB->text()), "105");
    EXPECT_EQ(FromQ(d.Module->text()), "0.910");
    EXPECT_TRUE(d.cmdFileChange->isEnabled());
    EXPECT_TRUE(d.txtDir->text().isEmpty());
    // "荷重表作成 (&C)" alone answers C.
    EXPECT_TRUE(test::MnemonicClashes(&d).empty()) << test::ClashText(test::MnemonicClashes(&d)).toStdString();
    // Another species and another width.
    d.cmbWood->setCurrentIndex(3);
    d.cmbWood_Click();
    EXPECT_EQ(FromQ(d.Mf[0]->text()), " 2820");
    EXPECT_EQ(FromQ(d.Mf[2]->text()), " 1000000");
    d.cmbGB->setCurrentText("150");
    EXPECT_EQ(FromQ(d.txtGB->text()), "150");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(BeamDialogTest, WithoutProjectOrSpecies) {
    {
        frmBeam d;
        EXPECT_EQ(FromQ(d.Module->text()), "0.910");
        EXPECT_FALSE(d.cmdFileChange->isEnabled());
    }
    MaterialDatabaseReset();
    frmBeam d;
    EXPECT_TRUE(Asked("木材樹種名がデータベースに登録されていないか ファイルが壊れています。"));
    EXPECT_EQ(d.cmbWood->count(), 0);
    EXPECT_TRUE(d.Module->text().isEmpty());
}

TEST_F(BeamDialogTest, CreateRefusesAndAsks) {
    Open();
    frmBeam d;
    // Missing inputs: one box listing them.
    d.Module->clear();
    d.Mf[2]->clear();
    d.cmdCalc_Click();
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "ﾓｼﾞｭｰﾙを設定してください\r\nYoung係数を設定してください\r\n");
    EXPECT_EQ(platform.messages->asked()[0].title, "梁許容荷重表作成");
    d.Module->setText("0.91");
    d.Mf[2]->setText(" 700000");
    Forget();

    // No folder or name: nothing written, and the line under the boxes
    // says what is missing, as the preview's does.
    d.cmdCalc_Click();
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(FromQ(d.lblmsg->text()), "ﾃﾞｨﾚｸﾄﾘｰ名 ﾌｧｲﾙ名を入力または参照設定してください。");
    EXPECT_EQ(FromQ(d.Module->text()), "0.910");
    d.txtDir->setText(ToQ(folder.path()));
    d.cmdCalc_Click();
    EXPECT_EQ(FromQ(d.lblmsg->text()), "ﾃﾞｨﾚｸﾄﾘｰ名 ﾌｧｲﾙ名を入力または参照設定してください。");
    EXPECT_TRUE(fs::is_empty(folder.path()));
    d.lblmsg->clear();

    // A folder that is not there.
    d.txtDir->setText(ToQ(folder.File("none")));
    d.txtFile->setText("t.vqg");
    d.cmdCalc_Click();
    EXPECT_TRUE(Asked(folder.File("none") + " のﾌｫﾙﾀﾞｰが見つかりません"));
    Forget();

    // A width that is no standard depth.
    Target(d, "t.vqg");
    d.txtGB->setText("150.0");
    d.cmdCalc_Click();
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_NE(Texts()[0].find("150.0"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.File("t.vqg")));
    d.txtGB->setText("105");
    Forget();

    // Another extension: No stops, Yes corrects it and writes.
    Target(d, "table.txt");
    platform.messages->QueueAnswer(kResNo);
    d.cmdCalc_Click();
    EXPECT_TRUE(Asked("table.txt の拡張子が不適当です。\r\n変更してよろしいですか"));
    EXPECT_EQ(FromQ(d.txtFile->text()), "table.txt");
    Forget();
    platform.messages->QueueAnswer(kResYes);
    platform.messages->QueueAnswer(kResOk);
    d.cmdCalc_Click();
    const std::string path = folder.File("table.vqg");
    EXPECT_EQ(FromQ(d.txtFile->text()), "table.vqg");
    ASSERT_TRUE(fs::exists(path));
    EXPECT_TRUE(Asked(path + "\r\n梁許容荷重表作成しました。"));
    EXPECT_EQ(FromQ(d.txtMemo->text()), "すぎ 無等級 : ﾓｼﾞｭｰﾙ  0.910   梁巾 = 105");
    EXPECT_TRUE(d.lblmsg->text().isEmpty());
    EXPECT_EQ(d.written, path);
    Forget();

    // Written again only after Yes to the overwrite question.
    test::WriteFileBytes(path, "old");
    platform.messages->QueueAnswer(kResNo);
    d.cmdCalc_Click();
    EXPECT_TRUE(Asked(path + " は、既に存在します。\r\n上書きしますか？"));
    EXPECT_EQ(test::ReadFileBytes(path), "old");
}

TEST_F(BeamDialogTest, TypedSpeciesAndStrengthsGoIntoTheFile) {
    frmBeam d;
    d.cmbWood->setEditText("自家製 集成材");
    d.Mf[0]->setText("3000");
    Target(d, "own.vqg");
    d.cmdCalc_Click();
    const std::string text = Cp932ToUtf8(test::ReadFileBytes(folder.File("own.vqg"))).text;
    // 3000 × 1.1 / 3 = 1100.
    EXPECT_NE(text.find("使用材料  自家製 集成材   Fb = 1100  N/cm^2"), std::string::npos);
}

TEST_F(BeamDialogTest, ChoosingFiles) {
    Open();
    frmBeam d;
    // A table of width 120 to choose later.
    d.cmbGB->setCurrentText("120");
    Target(d, "w120.vqg");
    d.cmdCalc_Click();
    d.cmbGB->setCurrentText("105");
    Forget();

    // New: cancelled, asked again, then a name with two dots. A new table
    // is the user's file: the dialog starts in the project's folder.
    Document()->FileName(folder.File("house.vqh"));
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.messages->QueueAnswer(kResYes);
    platform.fileDialogs->QueueAnswer(folder.File("a.b.vqg"));
    d.cmdFile_Click(1);
    EXPECT_TRUE(Asked("ｷｬﾝｾﾙされました\r\n再度実行しますか？"));
    ASSERT_EQ(platform.fileDialogs->asked().size(), 2u);
    EXPECT_EQ(platform.fileDialogs->asked()[0].title, "梁許容荷重ﾌｧｲﾙ");
    EXPECT_EQ(platform.fileDialogs->asked()[0].initialDir, folder.path());
    EXPECT_EQ(FromQ(d.txtDir->text()), folder.path());
    EXPECT_EQ(FromQ(d.txtFile->text()), "a.vqg");
    EXPECT_TRUE(d.txtMemo->text().isEmpty());

    // Cancelled and not asked again: the boxes stay.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.messages->QueueAnswer(kResNo);
    d.cmdFile_Click(1);
    EXPECT_EQ(FromQ(d.txtFile->text()), "a.vqg");

    // Existing: its memo, and the width it was made for.
    platform.fileDialogs->QueueAnswer(folder.File("w120.vqg"));
    d.cmdFile_Click(0);
    EXPECT_EQ(FromQ(d.txtFile->text()), "w120.vqg");
    EXPECT_EQ(FromQ(d.txtMemo->text()), "すぎ 無等級 : ﾓｼﾞｭｰﾙ  0.910   梁巾 = 120");
    EXPECT_EQ(FromQ(d.txtGB->text()), "120");
}

TEST_F(BeamDialogTest, RegisteringWithTheProject) {
    Open();
    frmBeam d;
    d.cmdFileChange_Click();
    EXPECT_EQ(FromQ(d.lblmsg->text()), "ﾌｧｲﾙを選択してください。");
    Target(d, "none.vqg");
    d.cmdFileChange_Click();
    EXPECT_TRUE(Asked("ﾌｧｲﾙが不適当です。"));
    EXPECT_EQ(G().GirdFile(), "../database/gird.txt");

    // A table under the program folder is kept relative to it.
    const std::string db = ProgramFolder() + "/database";
    fs::create_directories(db);
    d.txtDir->setText(ToQ(db));
    d.txtFile->setText("dialog-test.vqg");
    d.cmdCalc_Click();
    gModel.DataChangedState = 0;
    d.cmdFileChange_Click();
    EXPECT_EQ(G().GirdFile(), "..\\database\\dialog-test.vqg");
    EXPECT_EQ(gModel.DataChangedState, 2);
    EXPECT_EQ(d.registered, db + "/dialog-test.vqg");
    fs::remove(db + "/dialog-test.vqg");
}

TEST_F(BeamDialogTest, Preview) {
    auto out = std::make_shared<ScriptedPrintOutput>();
    out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
    PlatformServices s;
    s.printOutput = out;
    Platform::Install(s);
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    frmBeam d;
    d.cmdPrint_Click();
    EXPECT_EQ(FromQ(d.lblmsg->text()), "ﾃﾞｨﾚｸﾄﾘｰ名 ﾌｧｲﾙ名を入力または参照設定してください。");
    Target(d, "none.vqg");
    d.cmdPrint_Click();
    EXPECT_EQ(FromQ(d.lblmsg->text()), "ﾃﾞｨﾚｸﾄﾘｰ名 ﾌｧｲﾙ名が不適当です。");
    EXPECT_TRUE(out->delivered.empty());
    Target(d, "p.vqg");
    d.cmdCalc_Click();
    d.cmdPrint_Click();
    EXPECT_EQ(FromQ(d.lblmsg->text()), "印刷を終了しました。");
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(out->delivered[0].doc.pages.size(), 2u);
    ReportPrintEngineSet(nullptr);
}

TEST_F(BeamDialogTest, NumbersOnlyOnLeavingAndHoverTexts) {
    frmBeam d;
    d.show();
    QApplication::setActiveWindow(&d);
    d.Mf[0]->setFocus();
    QTest::keyClicks(d.Mf[0], "x");
    d.Mf[1]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(held, std::vector<std::string>{"数値で入力してください。"});
    EXPECT_EQ(QApplication::focusWidget(), d.Mf[0]);
    // The exit button leaves without the check.
    held.clear();
    QTest::mouseClick(d.cmdExit, Qt::LeftButton);
    EXPECT_TRUE(held.empty());
    EXPECT_FALSE(d.isVisible());

    // Leaving the module shows it with three decimals.
    frmBeam e;
    e.show();
    QApplication::setActiveWindow(&e);
    e.Module->setFocus();
    e.Module->setText("0.9");
    e.Mf[0]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(FromQ(e.Module->text()), "0.900");

    // Hover texts name the file or ask for one.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(e.cmdCalc, &enter);
    EXPECT_EQ(FromQ(e.lblmsg->text()), "ﾃﾞｨﾚｸﾄﾘｰ名 ﾌｧｲﾙ名を入力または参照設定してください。");
    e.txtFile->setText("x.vqg");
    QApplication::sendEvent(e.cmdCalc, &enter);
    EXPECT_EQ(FromQ(e.lblmsg->text()), "上記のﾌｧｲﾙ名で梁許容荷重表を作成します。");
    QApplication::sendEvent(e.Mf[1], &enter);
    EXPECT_EQ(FromQ(e.lblmsg->text()), "せん断に対する基準強度を設定してください");
}

TEST_F(BeamDialogTest, GeneralItemsTakeTheTable) {
    Open();
    auto form = Load();
    const std::string table = ProgramFolder() + "/database/made.vqg";
    BeamTableEditor = [&] { return table; };
    // A project with a table keeps it when a table was only made.
    form->cmdFileNew_Click(0);
    EXPECT_EQ(FromQ(form->txtFile->text()), "../database/gird.txt");
    // One with none takes it.
    form->txtFile->clear();
    form->cmdFileNew_Click(0);
    EXPECT_EQ(FromQ(form->txtFile->text()), "..\\database\\made.vqg");
    // A table registered in the dialog replaces the list.
    form->txtFile->setText("../database/gird.txt");
    BeamTableEditor = [&] {
        G().GirdFile("../database/made.vqg");
        return table;
    };
    form->cmdFileNew_Click(0);
    EXPECT_EQ(FromQ(form->txtFile->text()), "..\\database\\made.vqg");
}

}  // namespace
}  // namespace zel
