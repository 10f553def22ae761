// The general-items dialog offscreen: loading, the scale and site tabs, the
// rules of leaving a tab, committing and the two exits; the room-name and
// mixed-structure dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "gene_fixture.h"
#include "member_builders.h"
#include "project/editor_hooks.h"
#include "project/forms/frmmixstruct.h"
#include "project/forms/frmroomname.h"
#include "walls/vqejiku.h"
#include "test_support.h"

namespace zel {
namespace {

using test::GeneDialogTest;

using test::Enter;

// Expects the stored values to be shown without a message. The hidden and visible checks read each
// widget's own hidden state with isHidden(), which does not need the window on screen; isVisible()
// would be false until it is shown.
TEST_F(GeneDialogTest, LoadsTheProjectOnTabsOneAndTwo) {
    Open();
    auto f = Load();
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->txtProject->text(), QString("テスト邸新築工事"));
    EXPECT_EQ(f->cmbKaisuu->count(), 3);  // type 4
    EXPECT_EQ(f->cmbKaisuu->currentText(), QString("2階建て"));
    EXPECT_EQ(f->txtModule->text(), QString("0.910"));
    EXPECT_EQ(f->txtGL->text(), QString("0.400"));
    EXPECT_EQ(f->txtHei[1]->text(), QString("2.9"));
    EXPECT_EQ(f->lblHei[0]->text(), QString("土台天端高さ"));
    EXPECT_FALSE(f->txtHei[2]->isHidden());
    EXPECT_TRUE(f->txtHei[3]->isHidden());
    EXPECT_EQ(f->txtNokiH->text(), QString("6.500"));  // 0.4 + 0.4 + 2.9 + 2.8
    // 7.700 is the eaves at 6.500 plus a roof height of 1.200. The field is filled even though it
    // is hidden further down.
    EXPECT_EQ(f->txtMaxH->text(), QString("7.700"));
    EXPECT_TRUE(f->chkTaika->isChecked());
    EXPECT_TRUE(f->optRoof[0]->isChecked());
    // a pitch above 0 without ridges: roof height locked, maximum height hidden
    EXPECT_TRUE(f->txtRoof->isReadOnly());
    EXPECT_TRUE(f->txtMaxH->isHidden());
    EXPECT_EQ(f->lblyaneH->text(), QString("屋根高さ・軒高・最高高さ　自動設定"));
    // site
    EXPECT_EQ(f->cmbArea[0]->count(), 5);
    EXPECT_EQ(f->cmbArea[0]->currentIndex(), 0);
    EXPECT_EQ(f->cmbArea[1]->currentText(), QString("Ⅲ"));
    EXPECT_EQ(f->cmbArea[2]->currentText(), QString("34"));
    EXPECT_EQ(f->txtHouseAddress->text(), QString("東京都千代田区"));
    // tabs of type 4
    EXPECT_TRUE(f->SSTab1->isTabVisible(5));
    EXPECT_TRUE(f->SSTab1->isTabVisible(6));
    EXPECT_FALSE(f->SSTab1->isTabVisible(8));
    EXPECT_TRUE(f->chkZaiFinish->isHidden());
    EXPECT_EQ(f->SSTab1->tabText(1), QString("規模 構造"));
}

TEST_F(GeneDialogTest, NewProjectNeedsItsName) {
    Open();
    auto f = Load();
    f->txtProject->clear();
    // Moves off the first tab so that the index of 0 expected below can come only from the refused
    // confirmation bringing the user back. The move itself gives no message, as the single text
    // expected afterwards shows.
    f->TabSelect(2);
    // One box naming the tab and the reason, the same each time it is tried.
    const std::string refused = "一般事項の設定でエラー\r\n建築物の名称を入力してください。";
    f->GeneEndSet();
    EXPECT_EQ(Texts(), (std::vector<std::string>{refused}));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->ReturnType, 0);
    // Confirms twice more to show that a refusal leaves nothing behind: no later try slips
    // through, and the text does not pile up or change.
    f->GeneEndSet();
    f->GeneEndSet();
    EXPECT_EQ(Texts(), (std::vector<std::string>{refused, refused, refused}));
    EXPECT_EQ(f->ReturnType, 0);

    // A settings file may have no name.
    Forget();
    auto t = Load(0);
    t->txtProject->clear();
    // GeneDataReSet takes the values of the page with the given number and answers 1 when the page
    // is accepted, here with an empty name.
    EXPECT_EQ(t->GeneDataReSet(0), 1);
    t->GeneEndSet();
    EXPECT_EQ(t->ReturnType, 1);
    EXPECT_TRUE(Texts().empty());
}

// The hint line speaks of the page in sight: the name's hint does not stay
// on the other tabs, and a field reached by the keyboard gives its own.
TEST_F(GeneDialogTest, HintLineFollowsTheTabInSight) {
    Open();
    auto f = Load();
    f->show();
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    const QString name = "建築物の名称を入力してください。表紙および各ﾍﾟｰｼﾞのﾍｯﾀﾞｰに使用します。";
    // The pointer does not hover in an offscreen run, so the enter event is sent straight to the
    // field to bring up its hint.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f->txtProject, &enter);
    EXPECT_EQ(f->lblMsg->text(), name);
    for (int tab : {1, 2}) {
        SCOPED_TRACE(f->SSTab1->tabText(tab).toStdString());
        // Clicks the tab itself instead of setting the index, so that focus moves into the page as
        // it does for a user; the hint line is expected to follow that focus.
        QTest::mouseClick(f->SSTab1->tabBar(), Qt::LeftButton, {},
                          f->SSTab1->tabBar()->tabRect(tab).center());
        ASSERT_EQ(f->SSTab1->currentIndex(), tab);
        EXPECT_NE(f->lblMsg->text(), name);
        EXPECT_FALSE(f->lblMsg->text().contains("建築物の名称"));
        // The field the page gives the focus says what it takes.
        EXPECT_FALSE(f->lblMsg->text().isEmpty());
    }
    // Page 2 was the last one clicked in the loop, so this is the hint of the address field.
    EXPECT_EQ(f->lblMsg->text().toStdString(), "建築場所（建設地の住所）を入力してください。");
    // Every other page in sight: the field it gives the focus has a hint.
    for (int tab = 3; tab < f->SSTab1->count(); ++tab) {
        // A page that the project type does not use has no visible tab to click, such as page 8
        // for type 4.
        if (!f->SSTab1->isTabVisible(tab)) continue;
        SCOPED_TRACE(f->SSTab1->tabText(tab).toStdString());
        QTest::mouseClick(f->SSTab1->tabBar(), Qt::LeftButton, {},
                          f->SSTab1->tabBar()->tabRect(tab).center());
        ASSERT_EQ(f->SSTab1->currentIndex(), tab);
        EXPECT_FALSE(f->lblMsg->text().isEmpty())
            << "focus in "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "nothing");
    }
    // Going back must bring the name's hint back too, this time through focus and not through the
    // enter event sent at the start.
    QTest::mouseClick(f->SSTab1->tabBar(), Qt::LeftButton, {},
                      f->SSTab1->tabBar()->tabRect(0).center());
    ASSERT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f->txtProject->hasFocus());
    EXPECT_EQ(f->lblMsg->text(), name);
}

TEST_F(GeneDialogTest, SettingsFileNameTakesOnlyVqi) {
    Open();
    frmGene f;
    f.GeneIniFileName("/data/a.vqi");
    // The second name has another extension, so it is ignored and the first one stays. The third
    // shows that upper and lower case do not matter.
    f.GeneIniFileName("/data/b.vqh");
    EXPECT_EQ(f.GeneIniFileName(), "/data/a.vqi");
    f.GeneIniFileName("/data/C.VQI");
    EXPECT_EQ(f.GeneIniFileName(), "/data/C.VQI");
    // A type of 3 is not taken: it reads back as -1.
    f.OpenType(3);
    EXPECT_EQ(f.OpenType(), -1);
}

TEST_F(GeneDialogTest, ConfirmingCommitsEveryTabAndPassesValuesToTheModel) {
    Open();
    auto f = Load();
    f->txtProject->setText("山田");
    // The name above is merely put into its box, while the height goes through the field's own
    // entry check. Confirming must bring both into the project and into the model.
    ASSERT_TRUE(Enter(*f, f->txtHei[1], "3"));
    f->GeneEndSet();
    EXPECT_EQ(f->ReturnType, 1);
    EXPECT_EQ(G().Project(), "山田 邸");  // as the captions show it
    EXPECT_EQ(gModel.ProjectName, "山田 邸");
    EXPECT_FLOAT_EQ(G().FLHeight(1), 3.0f);
    EXPECT_FLOAT_EQ(gModel.StoreyHeights[1], 3.0f);
    // The eaves follow the new storey height: 0.4 + 0.4 + 3.0 + 2.8 = 6.6, against 6.5 when
    // loaded.
    EXPECT_FLOAT_EQ(gModel.EavesHeight, 6.6f);
    EXPECT_EQ(G().HouseUse(), "専用住宅");
}

TEST_F(GeneDialogTest, MaximumHeightAboveThirteenIsToldWhileLoading) {
    Open();
    // The eaves come to 0.4 + 0.4 + 3 × 4.0 = 12.8; with the roof height of 1.2 the top is at
    // 14.0, above the limit of 13.
    G().FLHeights({0.4f, 4.0f, 4.0f, 4.0f});
    G().Kaisuu(3);
    // The storey count is held both in the project and in the model. Both are set before loading
    // so that they agree on three.
    gModel.StoreyCount = 3;
    auto f = Load();
    EXPECT_TRUE(Asked("最高高さが 13.0m を超えます。"));
    EXPECT_EQ(f->txtMaxH->text(), QString("14.000"));  // shown again after the storey list
}

// A three-storey house with its eaves at 0.4 + 0.4 + 3 × 3.0 = 9.8 m: the
// dialog warns while loading only when the project is not a quasi-fire-
// resistant building.
TEST_F(GeneDialogTest, EaveWarningWhileLoadingFollowsTheStoredBox) {
    for (const int16_t taika : {1, 0}) {
        SCOPED_TRACE(taika);
        // Drops the messages of the previous pass, and Open() starts the project again, so that
        // the check at the end of the loop sees nothing but this pass's loading.
        Forget();
        Open();
        G().FLHeights({0.4f, 3.0f, 3.0f, 3.0f});
        G().Kaisuu(3);
        G().Taika(taika);
        gModel.StoreyCount = 3;
        auto f = Load();
        EXPECT_EQ(f->txtNokiH->text(), QString("9.800"));
        EXPECT_EQ(f->chkTaika->isChecked(), taika == 1);
        // Comparing the two truth values covers both directions: the warning must appear for a
        // stored 0 and must be absent for a stored 1.
        EXPECT_EQ(Asked("軒高さが9mを超えています\r\n準耐火建築物の必要があります"), taika == 0);
    }
}

TEST_F(GeneDialogTest, WeightsFromFinishListsWhenNotByWeightSettings) {
    Open();
    // Type 1 offers the weight-setting box, which stays hidden for type 4. Its tabs differ as
    // well: 8 is shown and 5 is not.
    CurrentAppType = 1;
    // The lists are emptied first so that the one row added to each is all that the roof weight
    // can be worked out from.
    G().FinishRoof().CountClear();
    G().FinishRoof().AddRow("瓦,900,900,880,1,,2");
    VQLL& ll = MaterialDatabase()->LL();
    ll.CountClear();
    ll.LLAdd("居室,1800,1300,600");
    auto f = Load();
    EXPECT_FALSE(f->chkZaiFinish->isHidden());
    EXPECT_TRUE(f->SSTab1->isTabVisible(8));
    EXPECT_FALSE(f->SSTab1->isTabVisible(5));
    EXPECT_EQ(f->cmbKaisuu->count(), 2);
    f->chkZaiFinish->setChecked(false);
    f->GeneEndSet();
    EXPECT_EQ(f->ReturnType, 1);
    EXPECT_EQ(G().ZaiFinish(), 0);
    // The sum takes the third number of each row: 880 from the roof finish and 600 from the room
    // row, together 1480.
    EXPECT_EQ(G().WeightYane(), 880 + 600);
}

TEST_F(GeneDialogTest, StoreyHeightFieldsAndLeavingTheScaleTab) {
    Open();
    auto f = Load();
    f->TabSelect(1);
    // The entry is refused by the field's upper limit of 5, and the stored 2.9 must survive, since
    // a refused text is not written.
    EXPECT_FALSE(Enter(*f, f->txtHei[1], "6"));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"入力値は 6 です。\r\n5 より小さい値としてください。"});
    EXPECT_FLOAT_EQ(G().FLHeight(1), 2.9f);  // nothing written
    Forget();
    EXPECT_FALSE(Enter(*f, f->txtHei[2], "abc"));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"不適当な文字が含まれています。　数値で入力してください。"});
    EXPECT_FALSE(Enter(*f, f->txtHei[2], ""));
    // A decimal comma is refused like letters and an empty field. The stored height was 2.8
    // already, so it is the false result that shows the text was not read as 2.8.
    EXPECT_FALSE(Enter(*f, f->txtHei[2], "2,8"));
    EXPECT_FLOAT_EQ(G().FLHeight(2), 2.8f);
    ASSERT_TRUE(Enter(*f, f->txtHei[2], "2.8"));

    // A sill top of 0 is refused in its field: the eaves are worked out
    // from it, by the rule the data check holds a file's value to.
    Forget();
    EXPECT_FALSE(Enter(*f, f->txtHei[0], "0"));
    EXPECT_EQ(Texts(), std::vector<std::string>{"0 の入力は許されません。"});
    ASSERT_TRUE(Enter(*f, f->txtHei[0], "0.4"));
    Forget();
    // Changing the index runs the checks for leaving the scale tab; with the heights accepted it
    // must go through without a message.
    f->SSTab1->setCurrentIndex(2);
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(GeneDialogTest, EaveWarningAndModuleAndRoofFields) {
    Open();
    ASSERT_TRUE(Document());
    auto f = Load();
    // The 9 m warning applies to a building that is not quasi-fire-resistant, so the box is
    // cleared before the heights are raised.
    f->chkTaika->setChecked(false);
    // 0.4 + 0.4 + 4.2 = 5.0 up to the second floor; + 4.0 = 9.000
    ASSERT_TRUE(Enter(*f, f->txtHei[1], "4.2"));
    Forget();
    ASSERT_TRUE(Enter(*f, f->txtHei[2], "4"));
    EXPECT_TRUE(Texts().empty());
    // One millimetre more gives 9.001 and brings the warning, while exactly 9.000 did not. The
    // entry is still taken: this is a warning, not a refusal.
    ASSERT_TRUE(Enter(*f, f->txtHei[2], "4.001"));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"軒高さが9mを超えています\r\n準耐火建築物の必要があります"});

    // The two refused entries lie outside the module's range; 1 lies inside it and is shown again
    // with three decimals.
    EXPECT_FALSE(Enter(*f, f->txtModule, "0"));
    EXPECT_FALSE(Enter(*f, f->txtModule, "1.3"));
    ASSERT_TRUE(Enter(*f, f->txtModule, "1"));
    EXPECT_EQ(f->txtModule->text(), QString("1.000"));
    EXPECT_FLOAT_EQ(G().Module(), 0.91f);  // taken only while no module is stored

    // A flat roof: the roof height opens; 0 asks first.
    ASSERT_TRUE(Enter(*f, f->txtYaneKobai, "0"));
    EXPECT_EQ(f->txtYaneKobai->text(), QString("0.0"));
    EXPECT_FALSE(f->txtRoof->isReadOnly());
    Forget();
    // The answer is queued before the entry because the question comes up while the field is being
    // checked. "No" then makes the check refuse the 0.
    platform.messages->QueueAnswer(kResNo);
    EXPECT_FALSE(Enter(*f, f->txtRoof, "0"));
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "フラット屋根の場合、( 最高高さ - 軒高 )を入力ください");
    EXPECT_EQ(platform.messages->asked()[0].title, "屋根高さ");
    ASSERT_TRUE(Enter(*f, f->txtRoof, "0.5"));
    EXPECT_FLOAT_EQ(G().YaneHeight(), 0.5f);
}

// "既存ﾃﾞｰﾀ変更" runs the axis system's module change with the module typed:
// it asks first, and a cancel changes nothing.
TEST_F(GeneDialogTest, ModuleChangeButtonAsksTheAxisSystem) {
    Open();
    auto f = Load();
    ASSERT_TRUE(Enter(*f, f->txtModule, "1"));
    // Read after the typed module was entered and just before the click, so the comparison at the
    // end judges the cancelled question alone.
    const float module = gModel.ModuleLength;
    Forget();
    platform.messages->QueueAnswer(kResCancel);
    f->cmdModuleChange->click();
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    // Looks for one sentence that explains the "No" answer, which is enough to tell the module
    // change question from other messages without fixing its whole text.
    EXPECT_NE(platform.messages->asked()[0].text.find(
                  "「いいえ」はﾓｼﾞｭｰﾙ寸法値の変更のみ行います。ｸﾞﾘｯﾄﾞ、軸間の変更も行いません。"),
              std::string::npos)
        << platform.messages->asked()[0].text;
    EXPECT_FLOAT_EQ(gModel.ModuleLength, module);
}

TEST_F(GeneDialogTest, StoredModuleInMillimetres) {
    Open();
    // A stored 910 is taken as millimetres and shown in metres, 910 / 1000 = 0.910, the same text
    // as for a stored 0.91.
    G().Module(910);
    auto f = Load();
    EXPECT_EQ(f->txtModule->text(), QString("0.910"));
}

TEST_F(GeneDialogTest, StoreyListAndMixedStructureBox) {
    Open();
    auto f = Load();
    EXPECT_TRUE(f->chkKouzou->isEnabled());
    f->chkKouzou->setChecked(true);
    EXPECT_TRUE(f->cmdMixStruct->isEnabled());
    EXPECT_FALSE(f->SSTab1->isTabVisible(6));  // no foundation tab for a mixed structure
    // Index 0 is one storey, which cannot be a mixed structure: the tick is removed, the box is
    // locked and the foundation tab comes back. Returning to two storeys must unlock the box
    // again.
    f->cmbKaisuu->setCurrentIndex(0);
    EXPECT_FALSE(f->chkKouzou->isChecked());
    EXPECT_FALSE(f->chkKouzou->isEnabled());
    EXPECT_TRUE(f->SSTab1->isTabVisible(6));
    EXPECT_TRUE(f->txtHei[2]->isHidden());
    f->cmbKaisuu->setCurrentIndex(1);
    EXPECT_TRUE(f->chkKouzou->isEnabled());
}

TEST_F(GeneDialogTest, OtherTypesListTwoStoreysAndDropTheMixedStructure) {
    for (int16_t type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        Open();
        CurrentAppType = type;
        // A mixed structure is stored beforehand to show that loading under types 1 to 3 resets it
        // to 0.
        G().MixStructure(2);
        auto f = Load();
        EXPECT_EQ(f->cmbKaisuu->count(), 2);
        EXPECT_EQ(G().MixStructure(), 0);
        // With type 4, going to one storey and back unlocks the mixed-structure box. The same
        // moves are made here to show that it stays locked for the other types.
        f->cmbKaisuu->setCurrentIndex(0);
        f->cmbKaisuu->setCurrentIndex(1);
        EXPECT_FALSE(f->chkKouzou->isEnabled());
    }
}

TEST_F(GeneDialogTest, CancelledStoreyCleanUpRestoresTheCount) {
    Open();
    // A column of storey 2: surplus once the building has one storey.
    MemberSet(kind::kColm, 2, 1, MemberRec{1, 1});
    auto f = Load();
    EXPECT_TRUE(platform.messages->asked().empty());  // loading keeps the count
    // The question comes up inside the index change, so its answer has to be waiting before that
    // line runs.
    platform.messages->QueueAnswer(kResCancel);
    f->cmbKaisuu->setCurrentIndex(0);
    // Exactly one question: putting the list back to two storeys after the cancel must not start
    // the clean-up a second time. The list, the model and the dialog must then all agree on two.
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "階数ﾃﾞｰﾀﾁｪｯｸ");
    EXPECT_EQ(f->cmbKaisuu->currentIndex(), 1);
    EXPECT_EQ(gModel.StoreyCount, 2);
    EXPECT_EQ(f->Kaisuu(), 2);
    EXPECT_EQ(MemberCount(kind::kColm, 2), 1);

    // The same change answered with "Yes" goes through and removes the surplus column along with
    // the storey.
    platform.messages->QueueAnswer(kResYes);
    f->cmbKaisuu->setCurrentIndex(0);
    EXPECT_EQ(gModel.StoreyCount, 1);
    EXPECT_EQ(MemberCount(kind::kColm, 2), 0);
}

TEST_F(GeneDialogTest, MixedStructureDialogAnswerIsCheckedAgainstTheStoreys) {
    Open();
    auto f = Load();
    f->chkKouzou->setChecked(true);
    // Stands in for the user at the modal dialog: picks the second kind and leaves by the first
    // exit button. It stays installed, so the second call of cmdMixStruct_Click below gets the
    // same choice.
    ModalExecRunner() = [](QDialog* d) {
        auto* m = static_cast<frmMixStruct*>(d);
        m->optKouzou[1]->click();
        m->cmdExit[0]->click();
        return 1;
    };
    // A wooden column on what becomes the RC storey, kept ("No").
    MemberSet(kind::kColm, 1, 1, MemberRec{1, 1});
    // This answers the question about the column on storey 1, which follows once the runner has
    // closed the dialog.
    platform.messages->QueueAnswer(kResNo);
    f->cmdMixStruct_Click();
    EXPECT_EQ(G().MixStructure(), 0);  // data left on the RC storey: dropped
    EXPECT_FALSE(f->chkKouzou->isChecked());
    EXPECT_EQ(MemberCount(kind::kColm, 1), 1);

    // Nothing on the RC storey: no question.
    MemberSet(kind::kColm, 1, 1, MemberRec{});
    platform.messages->Clear();
    f->chkKouzou->setChecked(true);
    f->cmdMixStruct_Click();
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_EQ(G().MixStructure(), 2);
    EXPECT_EQ(f->MixKind(), 2);
    EXPECT_TRUE(f->chkKouzou->isChecked());

    // Clearing the box leaves no mixed structure once confirmed.
    f->chkKouzou->setChecked(false);
    f->GeneEndSet();
    EXPECT_EQ(f->ReturnType, 1);
    EXPECT_EQ(G().MixStructure(), 0);
}

TEST_F(GeneDialogTest, SiteFieldsAndBoxes) {
    Open();
    auto f = Load();
    f->TabSelect(2);
    // The upper limit of 1 is itself accepted and 1.1 is not. After the refusal the stored value
    // must still be the 1.0 entered before.
    EXPECT_TRUE(Enter(*f, f->txtCo, "0.2"));
    EXPECT_TRUE(Enter(*f, f->txtCo, "1"));
    EXPECT_FLOAT_EQ(G().StanderdCo(), 1.0f);
    EXPECT_FALSE(Enter(*f, f->txtCo, "1.1"));
    EXPECT_EQ(Texts().back(), "入力値は 1.1 です。\r\n1 より小さい値としてください。");
    EXPECT_FLOAT_EQ(G().StanderdCo(), 1.0f);
    EXPECT_TRUE(Enter(*f, f->txtCo, "0.2"));

    // The three boxes are cleared first so that the click really ticks the zone box, and the two
    // snow boxes can have been ticked only by that click.
    f->chkSnowZone->setChecked(false);
    f->chkSnow[0]->setChecked(false);
    f->chkSnow[1]->setChecked(false);
    f->chkSnowZone->click();
    EXPECT_TRUE(f->chkSnow[0]->isChecked());
    EXPECT_TRUE(f->chkSnow[1]->isChecked());
    EXPECT_EQ(G().SnowZone(), 1);
    // With the heavy-snow zone on, the least values hold: a long-term share of 60 is refused and
    // 70 taken, a unit weight of 25 is refused and 30 taken.
    EXPECT_FALSE(Enter(*f, f->txtSnowL, "60"));
    EXPECT_TRUE(Enter(*f, f->txtSnowL, "70"));
    EXPECT_FALSE(Enter(*f, f->txtSnowW, "25"));
    EXPECT_TRUE(Enter(*f, f->txtSnowW, "30"));
    EXPECT_FLOAT_EQ(G().SnowUnitWeight(), 30.0f);

    // Ticking the box puts 1.50 into the factor field and refuses a lower 1.2; unticking it puts
    // 1.00 back and locks the field.
    f->chkNanjaku->setChecked(true);
    EXPECT_EQ(f->txtJibanV->text(), QString("1.50"));
    EXPECT_FALSE(Enter(*f, f->txtJibanV, "1.2"));
    f->chkNanjaku->setChecked(false);
    EXPECT_EQ(f->txtJibanV->text(), QString("1.00"));
    EXPECT_FALSE(f->txtJibanV->isEnabled());
    // setText reaches the field even while it is locked. With the box unticked the page must store
    // 1.0 and ignore the 2 shown.
    f->txtJibanV->setText("2");
    EXPECT_EQ(f->GeneDataReSet(2), 1);
    EXPECT_FLOAT_EQ(G().EJibanWarimasi(), 1.0f);
    EXPECT_EQ(G().NanjyakuJiban(), 0);

    EXPECT_FALSE(f->cmdEZone->isEnabled());
    f->cmbArea[0]->setCurrentIndex(4);
    EXPECT_TRUE(f->cmdEZone->isEnabled());
    // Replaces the special-zone dialog with one that closes with 1 but reports that the zone is
    // not special. The zone list must then fall back from its last entry to the first.
    EZoneSpecialDialog = [](bool& special) {
        special = false;
        return static_cast<int16_t>(1);
    };
    f->cmdEZone_Click();
    EXPECT_EQ(f->cmbArea[0]->currentIndex(), 0);
    // The hook is shared beyond this dialog, so it is taken out again before the test ends.
    EZoneSpecialDialog = nullptr;
}

// Ticking 多雪地域 raises what the heavy-snow rule refuses to its least
// (unit weight 30, long share 70 %, short share 35 %) and keeps a value it
// takes; unticking changes no value.
TEST_F(GeneDialogTest, HeavySnowBoxRaisesTheValuesItsRuleRefuses) {
    struct Case {
        const char *weight, *longShare, *shortShare;
        const char *wantWeight, *wantLong, *wantShort;
    };
    const Case cases[] = {
        {"20", "0", "0", "30", "70", "35"},    // the general area's defaults
        {"25", "60", "30", "30", "70", "35"},  // each just under its least
        {"35", "80", "50", "35", "80", "50"},  // taken as they stand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        Open();
        auto f = Load();
        f->TabSelect(2);
        // Starts unticked so that the first click switches the zone on and the second, at the end,
        // switches it off.
        f->chkSnowZone->setChecked(false);
        // setText puts the values in without the field check, since some of them would be refused
        // once the box is ticked.
        f->txtSnowW->setText(c.weight);
        f->txtSnowL->setText(c.longShare);
        f->txtSnowS->setText(c.shortShare);
        f->chkSnowZone->click();
        EXPECT_EQ(f->txtSnowW->text().toStdString(), c.wantWeight);
        EXPECT_EQ(f->txtSnowL->text().toStdString(), c.wantLong);
        EXPECT_EQ(f->txtSnowS->text().toStdString(), c.wantShort);
        EXPECT_FLOAT_EQ(G().SnowUnitWeight(), std::stof(c.wantWeight));
        // What the box offers, its own check takes.
        EXPECT_TRUE(Enter(*f, f->txtSnowW, f->txtSnowW->text()));
        f->chkSnowZone->click();
        EXPECT_EQ(f->txtSnowW->text().toStdString(), c.wantWeight);
    }
}

// A negative snow depth or roof shape factor would lighten the building:
// refused as the data check refuses it from a file.
TEST_F(GeneDialogTest, NegativeSnowDepthAndRoofFactorAreRefused) {
    Open();
    auto f = Load();
    f->TabSelect(2);
    EXPECT_FALSE(Enter(*f, f->txtSnowH, "-10"));
    EXPECT_EQ(Texts().back(), "入力値は -10 です。\r\n0 より大きい値としてください。");
    // Zero itself is accepted for the depth, and further down for the roof factor; it is the
    // negative entries that are refused.
    EXPECT_TRUE(Enter(*f, f->txtSnowH, "0"));
    EXPECT_TRUE(Enter(*f, f->txtSnowH, "30"));
    EXPECT_FLOAT_EQ(G().SnowHeight(), 30.0f);
    EXPECT_FALSE(Enter(*f, f->txtSnowRoof, "-0.5"));
    EXPECT_TRUE(Enter(*f, f->txtSnowRoof, "0"));
}

TEST_F(GeneDialogTest, StoredWindSpeedOutsideTheListIs34) {
    // One speed below 34 and one above it, neither of them in the list. The dialog shows 34
    // instead, and taking the page's values then replaces the stored speed as well.
    for (float vo : {28.0f, 48.0f}) {
        SCOPED_TRACE(vo);
        Open();
        G().WZoneVoValue(vo);
        auto f = Load();
        EXPECT_EQ(f->cmbArea[2]->currentText(), QString("34"));
        EXPECT_EQ(f->GeneDataReSet(2), 1);
        EXPECT_FLOAT_EQ(G().WZoneVoValue(), 34.0f);
    }
}

TEST_F(GeneDialogTest, LeavingTheSiteTabChecksTheSnow) {
    Open();
    auto f = Load();
    f->TabSelect(2);
    f->chkSnow[0]->setChecked(true);
    // The depth field accepts a 0 by itself, but with a snow box ticked the page cannot be left
    // with it. The index jumps back to 2 and the message tells why.
    f->txtSnowH->setText("0");
    f->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(Texts(), std::vector<std::string>{"積雪高、単位重量をﾁｪｯｸしてください。"});

    Forget();
    f->txtSnowH->setText("50");
    f->txtSnowW->setText("20");
    f->chkSnowZone->setChecked(true);
    // Cleared after the zone box is ticked, because ticking could raise a 0 to the least share of
    // 35 and the refusal would not be reached.
    f->txtSnowS->setText("0");
    f->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(f->SSTab1->currentIndex(), 2);
    EXPECT_EQ(Texts(), std::vector<std::string>{"荷重に対する割合をﾁｪｯｸしてください。"});

    Forget();
    f->txtSnowS->setText("35");
    // Sets the flag so that the 0 read at the end must have been written by leaving the tab.
    Document()->VIVozorud()->EUnitFlag(1);
    f->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(f->SSTab1->currentIndex(), 3);
    EXPECT_EQ(Document()->VIVozorud()->EUnitFlag(), 0);  // not the special zone
}

TEST_F(GeneDialogTest, EmptyZoneListIsTold) {
    Open();
    // Emptied between opening the project and loading the dialog, so the zone list has nothing to
    // fill from. Loading tells the user and still finishes, with an empty list.
    MaterialDatabaseReset();
    auto f = Load();
    EXPECT_TRUE(Asked("地震地域ﾃﾞｰﾀがありません。ﾃﾞｰﾀﾍﾞｰｽをﾁｪｯｸください。"));
    EXPECT_EQ(f->cmbArea[0]->count(), 0);
}

TEST_F(GeneDialogTest, CancelKeepsWhatFieldsWrote) {
    Open();
    auto f = Load();
    // An accepted field entry is written to the project at once, so cancelling does not take it
    // back. The name on the next line is only put into its box and waits for confirmation, so it
    // is lost.
    ASSERT_TRUE(Enter(*f, f->txtWo, "60"));
    f->txtProject->setText("別名");
    f->GeneEndCancel();
    EXPECT_EQ(f->ReturnType, 0);
    EXPECT_FLOAT_EQ(G().StanderdWindLn(), 60.0f);
    EXPECT_EQ(G().Project(), "テスト邸新築工事");
}

// Opening the dialog shows the stored foundation kind: looking and
// cancelling must not mark the project as changed.
TEST_F(GeneDialogTest, LookingAndCancellingLeavesTheProjectUnchanged) {
    VQdezeDado* doc = Open();
    // Clears the change mark left by opening, so that a mark found at the end comes from the
    // dialog.
    doc->AllClassModify(0);
    auto f = Load();
    // Makes sure a foundation kind was really selected while loading; otherwise the test would
    // pass without touching the list it is about.
    ASSERT_GE(f->cmbKiso->currentIndex(), 0);
    f->GeneEndCancel();
    EXPECT_EQ(doc->AllClassModify(), 0);
}

TEST_F(GeneDialogTest, SaveWithoutANameWritesNothing) {
    Open();
    auto f = Load(0);
    // No file name stands for a cancelled file dialog. "No" to the retry question then ends Save
    // with 0, and the file dialog has come up just once.
    platform.fileDialogs->QueueAnswer(std::nullopt);
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(f->Save(), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"ｷｬﾝｾﾙされました\r\n再度実行しますか？"});
    ASSERT_EQ(platform.fileDialogs->asked().size(), 1u);
    EXPECT_EQ(platform.fileDialogs->asked()[0].filter, "ZEL-WOOD設定ﾌｧｲﾙ(*.vqi)|*.vqi");

    const std::string target = dbDir.File("saved.vqi");
    platform.fileDialogs->QueueAnswer(target);
    // With a name chosen, Save answers -1, keeps the name for the dialog and leaves a file that is
    // not empty.
    EXPECT_EQ(f->Save(), -1);
    EXPECT_EQ(f->GeneIniFileName(), target);
    EXPECT_FALSE(test::ReadFileBytes(target).empty());
}

TEST_F(GeneDialogTest, FocusStaysInARefusedField) {
    Open();
    auto f = Load();
    f->show();
    ASSERT_TRUE(test::ActivateAndWait(f.get()));
    f->TabSelect(1);
    f->txtHei[1]->setFocus();
    QApplication::processEvents();
    f->txtHei[1]->selectAll();
    QTest::keyClicks(f->txtHei[1], "6");
    QTest::keyClick(f->txtHei[1], Qt::Key_Tab);
    // Pending events are worked off before the focus is read, so that a focus given back a little
    // later is seen too.
    QApplication::processEvents();
    EXPECT_TRUE(Asked("入力値は 6 です。\r\n5 より小さい値としてください。"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtHei[1]);

    // A comma typed into the use field is refused.
    Forget();
    f->txtUse->setFocus();
    f->txtUse->clear();
    // The comma is stopped as it is typed, and the letters around it stay in the field.
    QTest::keyClicks(f->txtUse, "a,b");
    EXPECT_EQ(f->txtUse->text(), QString("ab"));
    EXPECT_TRUE(Asked("ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。"));
    f->hide();
}

// ---- room names ----

TEST_F(GeneDialogTest, RoomNames) {
    Open();
    G().RoomNameReSet("");
    {
        frmRoomName r;
        r.txtRoom->setText("居間");
        // The first button adds the typed name to the list; the first exit button then stores the
        // list, joined with commas.
        r.cmdRoom[0]->click();
        r.txtRoom->setText("寝室");
        r.cmdRoom[0]->click();
        r.cmdExit[0]->click();
    }
    EXPECT_EQ(G().RoomNameList(), "居間,寝室");
    {
        frmRoomName r;
        ASSERT_EQ(r.lstRoom->count(), 2);
        r.lstRoom->setCurrentRow(1);
        // Moves the selected second name up one place, which swaps the two.
        r.cmdRoom[2]->click();
        r.cmdExit[0]->click();
    }
    EXPECT_EQ(G().RoomNameList(), "寝室,居間");
    {
        frmRoomName r;
        r.lstRoom->selectAll();
        r.cmdRoom[1]->click();
        EXPECT_EQ(r.lstRoom->count(), 0);
        // An emptied list is not stored on leaving, so the two names remain in the project.
        r.cmdExit[0]->click();
    }
    EXPECT_EQ(G().RoomNameList(), "寝室,居間");
    {
        frmRoomName r;
        r.txtRoom->setText("台所,食堂");  // pasted
        // Pasted text does not pass through the keys, so the comma is checked again when adding.
        // It would otherwise split the one name into two in the stored string.
        r.cmdRoom[0]->click();
        EXPECT_EQ(r.lstRoom->count(), 2);
        EXPECT_TRUE(Asked("ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。"));
        r.cmdExit[1]->click();
    }
    EXPECT_EQ(G().RoomNameList(), "寝室,居間");
}

// ---- mixed structure ----

TEST_F(GeneDialogTest, MixedStructureDialog) {
    Open();
    ASSERT_EQ(G().MixStructure(), 0);
    {
        frmMixStruct m;
        EXPECT_FALSE(m.optKouzou[0]->isChecked());
        EXPECT_FALSE(m.optKouzou[1]->isChecked());
        EXPECT_TRUE(m.opt2F[0]->isChecked());
        m.optKouzou[1]->click();
        // Leaves by the other exit button, which does not take back the choice already made.
        m.cmdExit[1]->click();
    }
    EXPECT_EQ(G().MixStructure(), 2);  // the click wrote at once
    {
        frmMixStruct m;
        EXPECT_TRUE(m.optKouzou[1]->isChecked());
        m.opt2F[1]->click();
        m.chk593->click();
        // Like the structure kind, this box is written when clicked, before the dialog is left.
        EXPECT_EQ(ProjectFile().kokuji593, 1);
        m.cmdExit[0]->click();
    }
    EXPECT_EQ(G().Mix2Flor(), 1);
    EXPECT_EQ(G().MixStructure(), 2);
}

}  // namespace
}  // namespace zel
