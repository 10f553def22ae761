// The column dialog's decisions without its window: the storey judgement
// and its red line, the registered/NG list and the storey-wide change with
// its refusals. The house: two storeys of four すぎ columns 105 x 105
// (tenon 30 x 90) with light loads; a heavy one on 1F No.4 fails
// (25000 N against Na 24541.65 N).
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <optional>

#include "../document/chain_fixture.h"
#include "chapter_capture.h"
#include "members/forms/frmcolm.h"
#include "platform/msgbox.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "common/answer_window.h"
#include "common/qt/vqmylib_widgets.h"
#include "members/colm_dialog.h"
#include "members/vqbeam.h"
#include "model/wooddata.h"
#include "document/vqdezedado.h"
#include "members/vqcolm.h"
#include "platform/print_document.h"

namespace zel::test {
namespace {

class ColmDialogTest : public ChainTest {
protected:
    VQColm& C() { return *doc->VQColm(); }
    void House(int32_t heavy = 5000) {
        for (const char* r : {"1,土台,105x105,3", "2,柱,105x105,1", "3,梁,105x240,3"})
            ASSERT_TRUE(doc->Gene()->WoodBuiAdd(r));
        for (int lv : {1, 2}) Put(kind::kColm, lv, {Rec(1, 1), Rec(5, 1), Rec(1, 5), Rec(5, 5)});
        for (int lv : {2, 3})
            Put(kind::kGird, lv,
                {Rec(1, 1, 5, 1), Rec(1, 5, 5, 5), Rec(1, 1, 1, 5), Rec(5, 1, 5, 5)});
        C().start(0);
        C().ColmLNReSet();
        C().ColmVNReSet();
        for (int16_t s : {1, 2})
            for (int32_t c = 1; c <= 4; ++c) {
                C().ColmLN(1, s, c, 5000);
                C().ColmVN(3, s, 2, c, 100);
            }
        C().ColmLN(1, 1, 4, heavy);
        ASSERT_EQ(C().Calc(1, 0), 1);
        C().CalcAll(0);
        C().StarderdCalc(0);
    }
};

TEST_F(ColmDialogTest, JudgeLabelOfTheStoreyTexts) {
    const struct {
        std::vector<std::string> texts;
        const char* label;
    } cases[] = {
        {{"OK", "OK"}, ""},
        {{"NG: /長期N/", "OK"}, "NG があります。個別検討してください。"},
        {{"個別検討*NG 2", "OK"}, "個別検討NG があります。再検討してください。"},
        {{"NG:個別検討済み", "NG:個別検討済み"}, "NG:個別計算済み"},
        {{"NG:個別検討済み", "OK"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(JudgeLabelText(c.texts), c.label) << c.texts[0];
}

TEST_F(ColmDialogTest, StoreyTextsAndTheCheckList) {
    House();
    EXPECT_EQ(StoreyJudgeText(C(), 1), "OK");
    EXPECT_EQ(StoreyJudgeText(C(), 2), "OK");
    const auto empty = CheckListFill(C(), 1, 2);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].first, "登録なし");
    EXPECT_EQ(empty[0].second, 0);
}

TEST_F(ColmDialogTest, FailingColumnIsListedAndJudged) {
    House(25000);
    EXPECT_NE(StoreyJudgeText(C(), 1).find("/"), std::string::npos) << StoreyJudgeText(C(), 1);
    EXPECT_EQ(StoreyJudgeText(C(), 2), "OK");
    const auto list = CheckListFill(C(), 1, 2);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].first.substr(0, 10), "1F  No.  4");
    EXPECT_EQ(list[0].second, 1004);
}

// The "W" column: a packed code 1000·sy + sx/10 shows the larger span.
TEST_F(ColmDialogTest, WallSpanAsShown) {
    const struct {
        double code, shown;
    } cases[] = {{2730.182, 2.73}, {910.273, 2.73}, {23.5, 3.5}, {12, 2}, {-1, -1}, {1.82, 1.82}};
    for (const auto& c : cases) EXPECT_NEAR(WallSpanShown(c.code), c.shown, 1e-9) << c.code;
}

// A zero width or tenon, or a tenon as wide as the column, would leave the
// storey's checks dividing by a zero section: nothing of the set is stored.
TEST_F(ColmDialogTest, StoreyWideChangeRefusesABadSectionWhole) {
    House(25000);
    const int16_t widthBefore = C().ColmKaiB(1);
    const auto records = C().OptionOutCount();
    const struct {
        float B, b, d;
    } refused[] = {{0, 30, 90}, {120, 0, 90}, {120, 30, 0}, {120, 120, 90},
                   {120, 30, 120}, {-105, -30, 90}};
    for (const auto& r : refused) {
        EXPECT_FALSE(StoreySectionValid(r.B, r.b, r.d)) << r.B << " " << r.b << " " << r.d;
        EXPECT_FALSE(StoreyWideChange(C(), 1, r.B, r.b, r.d, 1, 1, 4)) << r.B;
        EXPECT_EQ(C().ColmKaiB(1), widthBefore) << r.B;
        EXPECT_EQ(C().OptionOutCount(), records) << r.B;
    }
    EXPECT_TRUE(StoreySectionValid(105, 30, 90));
}

// The change drops the storey's records and checks it again with the new
// section: 120 x 120 passes (Na 43171 N, ratio 0.58).
TEST_F(ColmDialogTest, StoreyWideChangeStoresAndRechecks) {
    House(25000);
    ASSERT_NE(C().NGIndex(1, 4), 0);
    VQColm::NGRecord other{};
    other[2] = other[3] = 105;
    C().NGdata(other, 2, 3);
    ASSERT_NE(C().NGIndex(2, 3), 0);
    ASSERT_TRUE(StoreyWideChange(C(), 1, 120, 30, 90, C().ColmKaiMaterial(1),
                                 C().GirdKaiMaterial(1), 4));
    EXPECT_EQ(C().ColmKaiB(1), 120);
    EXPECT_EQ(C().ColmData(1, 3, 4), 120.0f);
    EXPECT_EQ(C().ColmData(1, 4, 4), 120.0f);
    EXPECT_EQ(C().NGIndex(1, 4), 0);
    EXPECT_NE(C().NGIndex(2, 3), 0);
    EXPECT_EQ(StoreyJudgeText(C(), 1), "OK");
}

// The dialog driven by keyboard and mouse: what it shows of the house with
// its failing column, a zero width refused whole, 120 mm accepted and the
// storey checked again, then closed.
TEST_F(ColmDialogTest, DialogStoreyWideChangeByKeyboardAndMouse) {
    House(25000);
    auto* box = dynamic_cast<ScriptedMessages*>(&Platform::Messages());
    ASSERT_NE(box, nullptr);
    bool closed = false;
    auto* f = new FrmColm(nullptr, &C());
    f->closed = [&closed] { closed = true; };
    f->show();
    const auto judge = [f](int k) { return f->lstView->topLevelItem(11)->text(k).toStdString(); };
    EXPECT_EQ(f->windowTitle(), QString(" 柱断面算定"));
    ASSERT_EQ(f->cmbKai[0]->count(), 2);
    EXPECT_EQ(f->cmbKai[0]->itemText(0), QString("1 F"));
    EXPECT_EQ(f->cmbKai[0]->itemText(1), QString("2 F"));
    EXPECT_EQ(f->lstView->headerItem()->text(1), QString("1階"));
    EXPECT_EQ(f->lstView->topLevelItem(11)->text(0), QString("判定"));
    EXPECT_NE(judge(1).find('/'), std::string::npos) << judge(1);
    EXPECT_EQ(judge(2), "OK");
    EXPECT_EQ(f->lblNG->text(), QString("NG があります。個別検討してください。"));
    EXPECT_EQ(f->cmbNG->itemText(0).left(10), QString("1F  No.  4"));
    EXPECT_EQ(f->ColmB->text(), QString("105"));
    EXPECT_EQ(f->ColmD->text(), QString("105"));
    EXPECT_EQ(f->ColmA->text(), QString("110.3"));  // 110.25
    ASSERT_EQ(f->lstViewColm->topLevelItemCount(), 4);
    EXPECT_EQ(f->lstViewColm->headerItem()->text(15), QString("G+P+0.7S"));
    EXPECT_TRUE(f->lstViewColm->isColumnHidden(15));
    // The failing column cannot be deleted from the list.
    size_t asked = box->asked().size();
    QTest::mouseClick(f->cmdNGdel, Qt::LeftButton);
    ASSERT_EQ(box->asked().size(), asked + 1);
    EXPECT_EQ(box->asked().back().text, "NGまたは個別変更ﾃﾞｰﾀです。削除できません。");
    // Registering skips the NG row: nothing added, no message.
    f->lstViewColm->topLevelItem(3)->setSelected(true);
    EXPECT_TRUE(f->lstViewColm->topLevelItem(3)->text(8).startsWith("NG("));
    QTest::mouseClick(f->cmdReg, Qt::LeftButton);
    EXPECT_EQ(box->asked().size(), asked + 1);
    f->lstViewColm->clearSelection();

    const int16_t before = C().ColmKaiB(1);
    asked = box->asked().size();
    f->ColmB->selectAll();
    QTest::keyClicks(f->ColmB, "0");
    EXPECT_EQ(f->ColmD->text(), QString("0"));
    QTest::mouseClick(f->cmdKaiBDChange, Qt::LeftButton);
    ASSERT_EQ(box->asked().size(), asked + 1);
    EXPECT_EQ(box->asked().back().text, "柱断面または　ほぞ寸法が不適当です。");
    EXPECT_EQ(box->asked().back().title, "階柱断面変更");
    EXPECT_EQ(C().ColmKaiB(1), before);
    EXPECT_NE(C().NGIndex(1, 4), 0);

    f->ColmB->selectAll();
    QTest::keyClicks(f->ColmB, "120");
    QTest::mouseClick(f->cmdKaiBDChange, Qt::LeftButton);
    EXPECT_EQ(box->asked().size(), asked + 1);
    EXPECT_EQ(C().ColmKaiB(1), 120);
    EXPECT_EQ(judge(1), "OK");
    EXPECT_EQ(f->lblNG->text(), QString());
    EXPECT_EQ(f->cmbNG->itemText(0), QString("登録なし"));
    // Deleting with "登録なし" chosen does nothing.
    QTest::mouseClick(f->cmdNGdel, Qt::LeftButton);
    EXPECT_EQ(box->asked().size(), asked + 1);


    // Two OK columns registered individually; the record of one goes back
    // to the storey standard when deleted.
    f->lstViewColm->clearSelection();
    f->lstViewColm->topLevelItem(0)->setSelected(true);
    f->lstViewColm->topLevelItem(1)->setSelected(true);
    QTest::mouseClick(f->cmdReg, Qt::LeftButton);
    ASSERT_EQ(box->asked().size(), asked + 2);
    EXPECT_EQ(box->asked().back().text, "2ヶ追加しました");
    EXPECT_TRUE(f->lstViewColm->topLevelItem(0)->text(8).startsWith("NGOK(0."));
    ASSERT_EQ(f->cmbNG->count(), 2);
    EXPECT_EQ(f->cmbNG->itemText(0), QString("1F  No.  1"));
    QTest::mouseClick(f->cmdNGdel, Qt::LeftButton);
    ASSERT_EQ(box->asked().size(), asked + 3);
    EXPECT_EQ(box->asked().back().text, "個別検討ﾃﾞｰﾀは、標準計算条件に変更して、削除しました。");
    EXPECT_EQ(C().NGIndex(1, 1), 0);
    EXPECT_NE(C().NGIndex(1, 2), 0);
    EXPECT_EQ(f->cmbNG->count(), 1);

    QTest::mouseClick(f->cmdExit, Qt::LeftButton);
    EXPECT_TRUE(closed);
}

// The individual change of one column: refusals of a ticked item without a
// value and of a print without rows, then 1F No.4 at 120 x 120 passes on
// its own record.
TEST_F(ColmDialogTest, DialogChangesOneColumn) {
    House(25000);
    auto* box = dynamic_cast<ScriptedMessages*>(&Platform::Messages());
    ASSERT_NE(box, nullptr);
    auto* f = new FrmColm(nullptr, &C());
    f->show();
    f->SSTab1->setCurrentIndex(1);
    const size_t asked = box->asked().size();
    QTest::mouseClick(f->chkChange[0], Qt::LeftButton);
    EXPECT_TRUE(f->chkChange[1]->isChecked());
    QTest::mouseClick(f->cmdCPchange, Qt::LeftButton);
    ASSERT_EQ(box->asked().size(), asked + 1);
    EXPECT_EQ(box->asked().back().text, "柱巾ﾃﾞｰﾀが不適当です");
    QTest::mouseClick(f->cmdClomNo, Qt::LeftButton);
    ASSERT_EQ(box->asked().size(), asked + 2);
    EXPECT_EQ(box->asked().back().text, "個別算定する柱を選択ください。");

    QTest::keyClicks(f->txtB, "120");
    EXPECT_EQ(f->txtD->text(), QString("120"));
    f->lstViewColm->topLevelItem(3)->setSelected(true);
    QTest::mouseClick(f->cmdCPchange, Qt::LeftButton);
    EXPECT_EQ(box->asked().size(), asked + 2);
    // Passes now: NGOK with its largest ratio below 1 (the long-term one
    // alone is 0.58).
    EXPECT_TRUE(f->lstViewColm->topLevelItem(3)->text(8).startsWith("NGOK(0."))
        << f->lstViewColm->topLevelItem(3)->text(8).toStdString();
    EXPECT_EQ(f->lstViewColm->topLevelItem(3)->text(1), QString("120"));
    EXPECT_EQ(C().RegColmData(3, 1, 4), 120.0);
    EXPECT_EQ(f->lstView->topLevelItem(11)->text(1), QString("NG:個別検討済み"));
    f->close();
}

// The species under the columns of a storey goes to the beams' standard
// of the level and to every beam and cantilever on it; on the first timber
// storey to the sill rows instead, field by field.
TEST_F(ColmDialogTest, StoreyBeamSpeciesGoesToTheBeamsOrTheSillRows) {
    House();
    Put(kind::kCgrd, 2, {Rec(5, 1, 6, 1)});
    std::vector<std::string> rows = {"", "標準土台 中間部,0,0,105,105,3,べいまつ",
                                     "隅柱下,120,0,105,105,3,べいまつ"};
    const std::vector<std::string> before = rows;
    StoreyBeamSpeciesSet(doc->VQGird(), 2, 2, 1, "ひのき", rows);
    EXPECT_EQ(rows, before);
    EXPECT_EQ(doc->VQGird()->KaiMaterial(2), 2);
    EXPECT_EQ(C().GirdKaiMaterial(2), 2);
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(gMembers.plain[kind::kGird].At(2, i).p1, 2.0f) << i;
        EXPECT_NE(gMembers.plain[kind::kGird].At(3, i).p1, 2.0f) << i;
    }
    EXPECT_EQ(gMembers.plain[kind::kCgrd].At(2, 1).p1, 2.0f);

    StoreyBeamSpeciesSet(doc->VQGird(), 1, 2, 1, "ひのき", rows);
    EXPECT_EQ(rows[1], "標準土台 中間部,0,0,105,105,2,ひのき");
    EXPECT_EQ(rows[2], "隅柱下,120,0,105,105,2,ひのき");
}

// The storey-wide change of the first storey with a sill species other
// than the sill rows' asks first: No leaves everything as it was and the
// list shows the stored species again; Yes passes it to the sill rows.
// Above, a beam species other than the storey's goes to its beams.
TEST_F(ColmDialogTest, StoreyWideChangeAsksAboutTheSillSpecies) {
    House();
    // The dialog reaches the sill rows through the open project.
    VQdezeDado* d = doc.get();
    DocumentSet(std::move(doc));
    struct Closed {
        ~Closed() { DocumentSet(nullptr); }
    } closed;
    d->DodaiAddDataInit();
    ASSERT_EQ(d->DodaiAddDataJyusyuIndex(1), 3);
    const std::string row1 = d->GetDodaiAddData(1);
    auto* box = dynamic_cast<ScriptedMessages*>(&Platform::Messages());
    ASSERT_NE(box, nullptr);
    auto* f = new FrmColm(nullptr, d->VQColm());
    f->show();
    ASSERT_EQ(f->cmbKai[0]->currentIndex(), 0);
    ASSERT_EQ(f->cmbMaterial[2]->currentIndex(), 2);

    f->cmbMaterial[2]->setCurrentIndex(1);
    box->QueueAnswer(kResNo);
    QTest::mouseClick(f->cmdKaiBDChange, Qt::LeftButton);
    ASSERT_FALSE(box->asked().empty());
    EXPECT_EQ(box->asked().back().title, "土台の標準樹種-変更");
    EXPECT_EQ(box->asked().back().text,
              "土台の標準樹種と異なります。\r\n土台の再計算をしてください。\r\n\r\n変更しますか");
    EXPECT_EQ(f->cmbMaterial[2]->currentIndex(), 2);
    EXPECT_EQ(d->GetDodaiAddData(1), row1);
    EXPECT_EQ(d->VQColm()->DodaiMaterial(), "べいまつ");
    EXPECT_EQ(d->VQColm()->GirdKaiMaterial(1), 3);

    f->cmbMaterial[2]->setCurrentIndex(1);
    box->QueueAnswer(kResYes);
    QTest::mouseClick(f->cmdKaiBDChange, Qt::LeftButton);
    EXPECT_EQ(d->DodaiAddDataJyusyuIndex(1), 2);
    EXPECT_NE(d->GetDodaiAddData(1).find(",2,ひのき"), std::string::npos)
        << d->GetDodaiAddData(1);
    EXPECT_EQ(d->VQColm()->DodaiMaterial(), "ひのき");
    EXPECT_EQ(d->VQColm()->GirdKaiMaterial(1), 2);

    f->cmbKai[0]->setCurrentIndex(1);
    f->cmbKai0_Click();
    f->cmbMaterial[1]->setCurrentIndex(0);
    box->QueueAnswer(kResYes);
    const size_t asked = box->asked().size();
    QTest::mouseClick(f->cmdKaiBDChange, Qt::LeftButton);
    ASSERT_EQ(box->asked().size(), asked + 1);
    EXPECT_EQ(box->asked().back().title, "梁の標準樹種-変更");
    EXPECT_EQ(gMembers.plain[kind::kGird].At(2, 1).p1, 1.0f);
    EXPECT_EQ(d->VQGird()->KaiMaterial(2), 1);
    EXPECT_EQ(d->VQColm()->GirdKaiMaterial(2), 1);
    f->close();
}

// Shift with a click on the delete button purges the registered list:
// the registered columns that pass at the storey standard go, the failing
// 1F No.4 stays, and the message counts both; nothing else is deleted by
// the same click. With only passing columns registered the list is left
// empty and nothing is said.
TEST_F(ColmDialogTest, ShiftClickPurgesTheRegisteredList) {
    for (const int32_t heavy : {25000, 5000}) {
        SCOPED_TRACE(heavy);
        House(heavy);
        auto* box = dynamic_cast<ScriptedMessages*>(&Platform::Messages());
        ASSERT_NE(box, nullptr);
        auto* f = new FrmColm(nullptr, &C());
        f->show();
        f->SSTab1->setCurrentIndex(1);
        f->lstViewColm->clearSelection();
        f->lstViewColm->topLevelItem(0)->setSelected(true);
        f->lstViewColm->topLevelItem(1)->setSelected(true);
        QTest::mouseClick(f->cmdReg, Qt::LeftButton);
        ASSERT_NE(C().NGIndex(1, 1), 0);
        ASSERT_NE(C().NGIndex(1, 2), 0);
        size_t asked = box->asked().size();
        QTest::mouseClick(f->cmdNGdel, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(C().NGIndex(1, 1), 0);
        EXPECT_EQ(C().NGIndex(1, 2), 0);
        EXPECT_TRUE(f->lstViewColm->topLevelItem(0)->text(8).startsWith("OK("));
        if (heavy == 5000) {
            EXPECT_EQ(box->asked().size(), asked);
            EXPECT_EQ(f->cmbNG->itemText(0), QString("登録なし"));
        } else {
            ASSERT_EQ(box->asked().size(), asked + 1);
            EXPECT_EQ(box->asked().back().text,
                      "1 ヶ はNGﾃﾞｰﾀです。\r\n個別検討ﾃﾞｰﾀを2 ｹ 削除しました。");
            EXPECT_NE(C().NGIndex(1, 4), 0);
            ASSERT_EQ(f->cmbNG->count(), 1);
            QTest::mouseClick(f->cmdNGdel, Qt::LeftButton, Qt::ShiftModifier);
            ASSERT_EQ(box->asked().size(), asked + 2);
            EXPECT_EQ(box->asked().back().text, "1 ヶ はNGﾃﾞｰﾀです。すべてNGﾃﾞｰﾀです。");
        }
        f->close();
        QCoreApplication::processEvents();
    }
}

// The tab "個別検討" shows the storey of the standard values each time it
// opens; with "行選択でNGメッセージ" ticked a click on a failing column's row
// tells what fails, on a passing one nothing.
TEST_F(ColmDialogTest, ColumnTabFollowsTheStoreyAndTellsTheFailures) {
    House(25000);
    auto* box = dynamic_cast<ScriptedMessages*>(&Platform::Messages());
    ASSERT_NE(box, nullptr);
    auto* f = new FrmColm(nullptr, &C());
    f->show();
    f->cmbKai[0]->setCurrentIndex(1);
    f->cmbKai0_Click();
    f->SSTab1->setCurrentIndex(1);
    f->cmbKai[1]->setCurrentIndex(0);
    f->SSTab1->setCurrentIndex(0);
    f->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f->cmbKai[1]->currentText(), QString("2 F"));
    f->cmbKai[0]->setCurrentIndex(0);
    f->cmbKai0_Click();
    ASSERT_EQ(f->cmbKai[1]->currentText(), QString("1 F"));

    const auto click = [f](int row) {
        emit f->lstViewColm->itemClicked(f->lstViewColm->topLevelItem(row), 0);
    };
    const size_t asked = box->asked().size();
    click(3);
    EXPECT_EQ(box->asked().size(), asked);
    QTest::mouseClick(f->chkngmsg, Qt::LeftButton);
    click(0);
    EXPECT_EQ(box->asked().size(), asked);
    click(3);
    ASSERT_EQ(box->asked().size(), asked + 1);
    EXPECT_EQ(box->asked().back().text, C().NGstring(1, 4));
    EXPECT_TRUE(box->asked().back().text.starts_with("NG: \r\n長期N\r\n"))
        << box->asked().back().text;
    f->close();
}

// A tenon box left with a text that is no number keeps the focus and says
// so; 終了 leaves without the check. The message line shows the text of the
// control under the mouse, some of them not while the preview is made.
TEST_F(ColmDialogTest, NumbersOnlyOnLeavingAndHoverTexts) {
    House();
    std::vector<std::string> held;
    VQmyLib::MsgLabelHold() = [&held](QLabel* label) { held.push_back(FromQ(label->text())); };
    auto* f = new FrmColm(nullptr, &C());
    f->show();
    QApplication::setActiveWindow(f);
    f->hozoBD[0]->setFocus();
    f->hozoBD[0]->selectAll();
    QTest::keyClicks(f->hozoBD[0], "3x");
    f->hozoBD[1]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(held, std::vector<std::string>{"数値で入力してください。"});
    EXPECT_EQ(QApplication::focusWidget(), f->hozoBD[0]);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f->ColmB, &enter);
    EXPECT_EQ(FromQ(f->lblMsg->text()), "柱寸法（巾） mm");
    QApplication::sendEvent(f->chkngmsg, &enter);
    EXPECT_EQ(FromQ(f->lblMsg->text()), "NGの種別をメッセージしません");
    f->chkngmsg->setChecked(true);
    QApplication::sendEvent(f->chkngmsg, &enter);
    EXPECT_EQ(FromQ(f->lblMsg->text()), "NGの種別をメッセージします");
    QApplication::sendEvent(f->SSTab1, &enter);
    EXPECT_EQ(FromQ(f->lblMsg->text()), "");

    held.clear();
    QPointer<FrmColm> guard(f);
    QTest::mouseClick(f->cmdExit, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(held.empty());
    EXPECT_FALSE(guard && guard->isVisible());
    VQmyLib::MsgLabelHold() = nullptr;
}

// What the opening checks find is shown in the answer window titled
// "柱標準検討": here a registered column with no species of its own.
TEST_F(ColmDialogTest, OpeningShowsWhatTheChecksFound) {
    House();
    VQColm::NGRecord r{};
    for (int16_t v = 1; v <= 26; ++v) r[static_cast<size_t>(v - 1)] = C().ColmData(2, v, 3);
    r[4] = 0;
    C().NGdata(r, 2, 3);
    auto& answers = dynamic_cast<RecordingAnswerWindow&>(Answers());
    answers.shown.clear();
    auto* f = new FrmColm(nullptr, &C());
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].caption, "柱標準検討");
    EXPECT_NE(answers.shown[0].text.find("2F No.3  柱樹種の指定エラー"), std::string::npos)
        << answers.shown[0].text;
    f->close();
}

// The page items of the standard check from its first note up to the
// individual checks, as text: kind, place and colour of each, the y of the
// first page less that of the note. Header and footer, outside the margins
// the capture sets (top 15 mm, bottom 12 mm of 297), are left out.
std::vector<std::string> ChapterItems(const ChapterCapture& cap) {
    std::vector<std::string> out;
    float lift = -1;
    const auto inBody = [](float y) { return y >= 15.0f && y <= 297.0f - 12.0f; };
    const auto& pages = cap.out->delivered.at(0).doc.pages;
    for (size_t n = 0; n < pages.size(); ++n)
        for (const PrintItem& item : pages[n].items) {
            const auto* t = std::get_if<PrintTextItem>(&item);
            if (t && t->text == "個別断面算定") return out;
            if (lift < 0 && t && t->text.starts_with("標準材料・断面で")) lift = t->y;
            if (lift < 0) continue;
            const float dy = n == 0 ? lift : 0.0f;
            char buf[96];
            if (t && inBody(t->y)) {
                std::snprintf(buf, sizeof buf, "%zu T %.2f %.2f %06x ", n, t->x, t->y - dy,
                              static_cast<unsigned>(t->color));
                out.push_back(buf + t->text);
            } else if (const auto* l = std::get_if<PrintLineItem>(&item);
                       l && inBody(l->y1) && inBody(l->y2)) {
                std::snprintf(buf, sizeof buf, "%zu L %.2f %.2f %.2f %.2f %06x", n, l->x1,
                              l->y1 - dy, l->x2, l->y2 - dy, static_cast<unsigned>(l->color));
                out.push_back(buf);
            }
        }
    return out;
}

// What the dialog's preview shows of the standard check is what the
// report's chapter prints: the same items in the same places and colours
// below the heading, which differs (the dialog's own "柱の設計" and
// "標準検討", the report's row title). A failing column makes red lines.
TEST_F(ColmDialogTest, PreviewShowsTheReportChapter) {
    House(25000);
    std::vector<std::string> preview, report;
    {
        ChapterCapture cap;
        auto* f = new FrmColm(nullptr, &C());
        f->show();
        // The pointer waits while the chapter is made.
        std::optional<Qt::CursorShape> pointer;
        JikuryokuOutHook = [&pointer](int16_t, int16_t startPage, intptr_t, const std::string&) {
            if (const QCursor* c = QGuiApplication::overrideCursor()) pointer = c->shape();
            return startPage;
        };
        QTest::mouseClick(f->cmdPreview, Qt::LeftButton);
        JikuryokuOutHook = {};
        EXPECT_EQ(pointer, Qt::WaitCursor);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        if (cap.out->delivered.empty()) cap.engine->EndDoc();
        f->close();
        ASSERT_FALSE(cap.out->delivered.empty());
        const std::string texts = cap.Texts(0);
        EXPECT_LT(texts.find("柱の設計\n"), texts.find("標準検討\n")) << texts;
        preview = ChapterItems(cap);
    }
    {
        ChapterCapture cap;
        ASSERT_EQ(ChapterJobOpen(-1, 0, "report"), 0);
        int16_t start = 1;
        EXPECT_GT(C().PrintOut(start, 0, 1, "　　　(1) 標準検討", 1), 0);
        cap.engine->EndDoc();
        EXPECT_LT(cap.Texts(0).find("(1) 標準検討\n"), cap.Texts(0).find("標準材料・断面で"));
        report = ChapterItems(cap);
    }
    ASSERT_GT(report.size(), 50u);
    EXPECT_EQ(preview.size(), report.size());
    for (size_t i = 0; i < std::min(preview.size(), report.size()); ++i)
        ASSERT_EQ(preview[i], report[i]) << i;
    bool red = false;
    for (const std::string& item : report) red = red || item.find(" 0000ff ") != std::string::npos;
    EXPECT_TRUE(red);
}

}  // namespace
}  // namespace zel::test
