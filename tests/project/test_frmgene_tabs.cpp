// The general-items dialog offscreen: cover and designer, design policy,
// foundation, calculation assumptions and list resets, the unit-weight
// dialog.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/qt/vqmylib_widgets.h"
#include "foundation/vqkiso.h"
#include "gene_fixture.h"
#include "platform/qt/qt_platform.h"
#include "project/forms/frmweight.h"
#include "walls/vqejiku.h"

namespace zel {
namespace {

using test::GeneDialogTest;

using test::Enter;

// The combo index runs one below the stored foundation kind: index 0 stands for 1, and selecting
// index 2 makes KisoSyubetu() answer 3 at once, before the dialog is confirmed.
TEST_F(GeneDialogTest, FoundationTab) {
    Open();
    auto f = Load();
    EXPECT_EQ(f->cmbKiso->count(), 3);
    EXPECT_EQ(f->cmbKiso->currentIndex(), 0);  // KISO =1
    // isHidden() reads the widget's own flag. isVisible() would also need every ancestor on
    // screen, which an unshown dialog cannot give.
    EXPECT_FALSE(f->fraNuno->isHidden());
    EXPECT_EQ(f->txtKisoB->text(), QString("450"));
    f->cmbKiso->setCurrentIndex(2);
    EXPECT_TRUE(f->fraNuno->isHidden());
    EXPECT_FALSE(f->fraBeta->isHidden());
    EXPECT_FALSE(f->lblBeta3W->isHidden());
    EXPECT_EQ(f->lblBeta3W->text(), QString("標準巾"));
    EXPECT_EQ(Document()->Kiso()->KisoSyubetu(), 3);
    f->txtBeta3W->setText("0");
    // The zero width typed just above makes the tab's commit return 0 and tell its reason. An
    // accepted tab is not tried here.
    EXPECT_EQ(f->GeneDataReSet(6), 0);
    EXPECT_EQ(Texts().back(), "基礎寸法を検討ください");

    f->cmbKiso->setCurrentIndex(0);
    // The lower limit itself is accepted although the message speaks of values larger than 100: 90
    // is refused, 100 passes. An accepted entry reaches the project straight away, so BaseT() is
    // 100 without a commit.
    EXPECT_FALSE(Enter(*f, f->txtKisoTB, "90"));
    EXPECT_EQ(Texts().back(), "入力値は 90 です。\r\n100 より大きい値としてください。");
    EXPECT_TRUE(Enter(*f, f->txtKisoTB, "100"));
    EXPECT_FLOAT_EQ(G().BaseT(), 100.0f);

    std::string held;
    // This refusal is shown in a label instead of a message box, so it is caught through the hook
    // and not through Texts().
    VQmyLib::MsgLabelHold() = [&](QLabel* label) { held = FromQ(label->text()); };
    // The checkbox decides whether the value counts: the same "0" is refused while it is ticked
    // and accepted once it is cleared.
    f->chkKisoHensin->setChecked(true);
    EXPECT_FALSE(Enter(*f, f->txtKisoHensin, "0"));
    EXPECT_EQ(held, "正の数値を入力してください。");
    f->chkKisoHensin->setChecked(false);
    EXPECT_TRUE(Enter(*f, f->txtKisoHensin, "0"));
    // The hook outlives this test while its lambda refers to the local string, so it must be
    // emptied before the test returns. Only EXPECT checks stand in between, so a failed one still
    // gets here.
    VQmyLib::MsgLabelHold() = nullptr;
}

TEST_F(GeneDialogTest, ConfirmingWithoutTouchingTheFoundationKeepsIt) {
    Open();
    // Taken before Load(), so that a value altered while the widgets are filled is noticed as well
    // as one altered by the commit.
    const std::array<float, 5> strip = {G().BaseWidth(), G().BaseDepth(), G().BaseT(), G().BaseF(),
                                        G().BaseH()};
    const int16_t fg = G().FGBarIndex(), base = G().BaseBarIndex(), kind = G().KisoNameIndex(),
                  bearing = G().KisoFIndex(), hensin = G().KisoHensinCheck();
    const float hensinValue = G().KisoHensinValue();
    auto f = Load();
    f->GeneEndSet();
    // A refused commit ends the test here, with the last message as the reason, since values left
    // alone by a refusal would prove nothing.
    ASSERT_EQ(f->ReturnType, 1) << (Texts().empty() ? "" : Texts().back());
    // The array comparison is exact, stricter than EXPECT_FLOAT_EQ, so a digit lost on the way
    // through the text fields fails it.
    EXPECT_EQ((std::array<float, 5>{G().BaseWidth(), G().BaseDepth(), G().BaseT(), G().BaseF(),
                                    G().BaseH()}),
              strip);
    EXPECT_EQ(G().FGBarIndex(), fg);
    EXPECT_EQ(G().BaseBarIndex(), base);
    EXPECT_EQ(G().KisoNameIndex(), kind);
    EXPECT_EQ(G().KisoFIndex(), bearing);
    EXPECT_EQ(G().KisoHensinCheck(), hensin);
    EXPECT_FLOAT_EQ(G().KisoHensinValue(), hensinValue);
}

TEST_F(GeneDialogTest, BeamTableFileIsNeededForTheMemberEditions) {
    Open();
    auto f = Load();
    f->txtFile->clear();
    f->GeneEndSet();
    EXPECT_EQ(
        Texts(),
        (std::vector<std::string>{"使用材料の設定でエラー\r\n梁許容荷重ファイルを設定ください"}));
    EXPECT_EQ(f->SSTab1->currentIndex(), 5);

    // Types 1 and 3 do not commit the material and foundation tabs.
    Forget();
    // Set before Load(), so that the dialog is built and confirmed under the other type.
    CurrentAppType = 3;
    auto w = Load();
    w->txtFile->clear();
    // The empty file name that was refused above and a foundation combo with no selection both go
    // through without a message.
    w->cmbKiso->setCurrentIndex(-1);
    w->GeneEndSet();
    EXPECT_EQ(w->ReturnType, 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(GeneDialogTest, DesignerQualificationsAndRegistration) {
    Open();
    auto f = Load();
    // The authority field follows the combo: index 0 writes the minister's title into it and index
    // 1 empties it.
    f->cmbLicence->setCurrentIndex(0);
    EXPECT_EQ(f->txtDesigner[2]->text(), QString("国土交通大臣"));
    f->cmbLicence->setCurrentIndex(1);
    EXPECT_TRUE(f->txtDesigner[2]->text().isEmpty());
    f->cmbLicence->setCurrentIndex(0);
    f->cmbDesigner->setEditText("構造 花子");
    f->txtDesigner[3]->setText("111");
    f->cmdDBreg_Click(0);
    EXPECT_EQ(Texts().back(), "登録しました");
    // A successful registration rebuilds the list and shows the project's designer again, so the
    // same record has to be typed in anew for the second try.
    f->cmbDesigner->setEditText("構造 花子");
    f->cmbLicence->setCurrentIndex(0);
    f->txtDesigner[3]->setText("111");
    f->cmdDBreg_Click(0);
    EXPECT_EQ(Texts().back(), "同一登録あり");
    // One differing part is enough for a new record: the name stays the same and only the number
    // changes from 111 to 222.
    f->txtDesigner[3]->setText("222");
    f->cmdDBreg_Click(0);
    EXPECT_EQ(Texts().back(), "登録しました");
    VQdatabase* db = MaterialDatabase();
    ASSERT_EQ(db->DesignersCount(), 2);
    // Records count from 1 in the order they were added. The database holds the licence as its
    // combo index, here 0.
    EXPECT_EQ(db->Designer(1), "構造 花子,0,国土交通大臣,111");
    // The database was saved to its own file.
    VQdatabase reread;
    reread.SetFileName(db->FileName());
    ASSERT_TRUE(reread.Read());
    EXPECT_EQ(reread.DesignersCount(), 2);

    // The list is built again and shows the project's designer.
    EXPECT_EQ(f->cmbDesigner->currentText(), QString("設計 太郎"));
    // Both records carry the same name, which is listed once: the blank entry, the project's
    // designer and that name make 3.
    EXPECT_EQ(f->cmbDesigner->count(), 3);
    // The licence is checked before the other fields. The rebuilt dialog has none selected, so
    // that is told first; with index 0 chosen the next call complains about missing data instead.
    f->cmdDBreg_Click(0);
    EXPECT_EQ(Texts().back(), "資格種別選択ください。");
    f->cmbLicence->setCurrentIndex(0);
    f->cmdDBreg_Click(0);
    EXPECT_EQ(Texts().back(), "ﾃﾞｰﾀ必須");

    // The project keeps the qualification as text.
    f->cmbDesigner->setEditText("構造 花子");
    f->txtDesigner[3]->setText("333");
    f->DesignerStore();
    EXPECT_EQ(G().Designer(), "構造 花子,( 1級 )建築士,国土交通大臣,333");
}

TEST_F(GeneDialogTest, CoverBlockAndPolicyComment) {
    Open();
    // Both records are set before Load(), which fills the widgets from them. The licence text is
    // turned back into combo index 0.
    G().Designer("設計 太郎,( 1級 )建築士,国土交通大臣,123456");
    G().Office("");
    auto f = Load();
    EXPECT_EQ(f->cmbDesigner->currentText(), QString("設計 太郎"));
    EXPECT_EQ(f->cmbLicence->currentIndex(), 0);
    f->txtGene[2]->setPlainText("old");
    f->DesignerTextMake();
    // Missing items leave no half-made block: the old text is replaced by nothing, and the message
    // lists the five office items that the empty office record cannot supply.
    EXPECT_TRUE(f->txtGene[2]->toPlainText().isEmpty());
    EXPECT_EQ(Texts().back(),
              "以下が不明\r\n構造計算を行った者の所属建築士事務所名\r\n所属建築士事務所資格登録\r\n"
              "事務所郵便番号\r\n事務所所在地\r\n事務所電話番号\r\n");

    f->txtKatei->setPlainText(QString(100, 'a'));
    f->KateiStore();
    // The 100 characters are split as 90 and 10. The break is a newline in the edit field and a
    // backquote in the stored comment.
    EXPECT_EQ(f->txtKatei->toPlainText(), QString(90, 'a') + "\n" + QString(10, 'a'));
    EXPECT_EQ(G().CalcComment(), std::string(90, 'a') + "`" + std::string(10, 'a'));
}

TEST_F(GeneDialogTest, ReferenceBooks) {
    Open();
    auto f = Load();
    ASSERT_EQ(f->lstBook->count(), 2);
    f->lstBook->setCurrentRow(1);
    // Moving the last row down, and below the first row up, leaves the order alone. Only the later
    // move down from row 0 swaps the two titles, and the selection goes with the moved one.
    f->cmdBookDn_Click();
    EXPECT_EQ(f->lstBook->item(1)->text(), QString("木造軸組工法住宅の許容応力度設計"));
    f->lstBook->setCurrentRow(0);
    f->cmdBookUp_Click();
    EXPECT_EQ(f->lstBook->item(0)->text(), QString("建築物の構造関係技術基準解説書"));
    f->cmdBookDn_Click();
    EXPECT_EQ(f->lstBook->currentRow(), 1);
    f->cmbBook->setCurrentIndex(0);
    f->cmdBookAdd_Click();
    f->TabSelect(4);
    f->SSTab1->setCurrentIndex(5);  // leaving the tab stores the rows
    ASSERT_EQ(G().NoteCount(), 2);  // the added title was listed already
    EXPECT_EQ(G().NoteBook(1), "木造軸組工法住宅の許容応力度設計");
}

TEST_F(GeneDialogTest, AssumptionTab) {
    Open();
    auto f = Load();
    // The two groups mirror each other whichever is clicked, and the stored rank is the button id
    // plus one: button 2 gives 3 for both ranks.
    f->optHin[0]->button(2)->click();
    EXPECT_TRUE(f->optHin[1]->button(2)->isChecked());
    EXPECT_EQ(Document()->VIVozorud()->RankE1(), 3);
    EXPECT_EQ(Document()->VIVozorud()->RankE2(), 3);
    f->optHin[1]->button(1)->click();
    EXPECT_TRUE(f->optHin[0]->button(1)->isChecked());
    EXPECT_EQ(Document()->VIVozorud()->RankE1(), 2);

    // The accepted range is above 0 up to and including 0.3.
    EXPECT_TRUE(Enter(*f, f->txtNejire, "0.3"));
    EXPECT_FALSE(Enter(*f, f->txtNejire, "0.31"));
    EXPECT_FALSE(Enter(*f, f->txtNejire, "0"));
    // Drops the messages of the refusals above, so that the whole list can be compared below.
    Forget();
    EXPECT_FALSE(Enter(*f, f->txtKanamonoB[1], "0.79"));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"入力値は 0.79 です。\r\n0.8 より大きい値としてください。"});
    EXPECT_TRUE(Enter(*f, f->txtKanamonoB[2], "1.5"));
    EXPECT_FLOAT_EQ(G().beta3(), 1.5f);

    // The beam-table file list.
    platform.fileDialogs->QueueAnswer(std::string("/data/a.vqg"));
    platform.fileDialogs->QueueAnswer(std::string("/data/a.vqg"));
    platform.fileDialogs->QueueAnswer(std::string("/data/b.vqg"));
    f->txtFile->clear();
    for (int i = 0; i < 3; ++i) f->cmdFileOpen_Click();
    EXPECT_EQ(f->txtFile->text(), QString("/data/a.vqg;/data/b.vqg"));
    EXPECT_EQ(G().GirdFile(), "/data/a.vqg;/data/b.vqg");

    // A list reset.
    EXPECT_EQ(f->lblSiyouCount[1]->text(), QString("登録:1"));
    // The mark is cleared first, so the -1 read afterwards can only come from the reset.
    Document()->Modify(0);
    f->cmdClear_Click(1);
    EXPECT_EQ(f->lblSiyouCount[1]->text(), QString("登録:0"));
    EXPECT_EQ(Document()->Modify(), -1);
}

TEST_F(GeneDialogTest, TypeOneHidesTheGrades) {
    Open();
    CurrentAppType = 1;
    auto f = Load();
    for (QGroupBox* g : f->fraHin) EXPECT_TRUE(g->isHidden());
    EXPECT_FALSE(f->txtNejire->isHidden());
    EXPECT_EQ(f->txtNejire->text(), QString("0.15"));
    // A settings file being edited: the reset does not mark the project.
    auto t = Load(0);
    Document()->Modify(0);
    t->cmdClear_Click(3);
    EXPECT_EQ(t->lblSiyouCount[3]->text(), QString("登録:0"));
    EXPECT_EQ(Document()->Modify(), 0);
}

// ---- unit weights ----

TEST_F(GeneDialogTest, WeightDialogKeepsNamedSets) {
    Open();
    auto& store = *platform.settings;
    {
        frmWeight w;
        EXPECT_EQ(w.cmbReg->currentText(), QString("ﾌﾟﾛｼﾞｪｸﾄ用"));
        EXPECT_EQ(w.txtWeight[0]->text(), QString("1500"));
        for (const char* name : {"A", "B", "C"}) {
            w.txtWeightName->setText(name);
            w.cmdRegAdd->click();
        }
        // The project's own entry, A, B, C and the file data entry, which stays last.
        ASSERT_EQ(w.cmbReg->count(), 5);
        EXPECT_EQ(w.cmbReg->itemText(4), QString("ﾌｧｲﾙﾃﾞｰﾀ"));
        w.cmbReg->setCurrentIndex(1);
        w.cmdRegDel->click();  // A
        w.cmbReg->setCurrentIndex(1);
        EXPECT_EQ(w.cmbReg->currentText(), QString("B"));
        // Queued before the click, because the question is asked and answered inside it.
        platform.messages->QueueAnswer(kResNo);
        w.cmdRegDel->click();
        EXPECT_EQ(Texts().back(), "B を削除しますか?");
        EXPECT_EQ(w.cmbReg->count(), 4);  // No keeps it
        w.cmbReg->setCurrentIndex(0);
        w.cmdRegDel->click();
        EXPECT_EQ(Texts().back(), "ﾌﾟﾛｼﾞｪｸﾄ用は削除できません");
        w.txtWeight[0]->setText("1600");
        w.cmdOK->click();
    }
    // The remaining sets are numbered again from 1 without a gap, so B takes the key that A would
    // have had.
    EXPECT_EQ(store.Get("Weight", "Count"), "2");
    EXPECT_EQ(store.Get("Weight", "1").substr(0, 2), "B,");
    EXPECT_EQ(store.Get("Weight", "2").substr(0, 2), "C,");
    EXPECT_EQ(G().WeightYuka(), 1600);
    {
        frmWeight w;
        w.txtWeightName->setText("D");
        w.cmdRegAdd->click();
        w.txtWeight[0]->setText("1");
        w.cmdCancel->click();
    }
    // Cancel drops both the added set D and the changed weight.
    EXPECT_EQ(store.Get("Weight", "Count"), "2");
    EXPECT_EQ(G().WeightYuka(), 1600);
}

}  // namespace
}  // namespace zel
