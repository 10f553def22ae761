// The foundation dialog "基礎の算定" driven offscreen by keyboard and mouse:
// its opening, the kind list, the mat-size and depth checks on leaving,
// the snow option, the comma kept out of the formula texts, the formula
// buttons, the print with its checks, the help line and the close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QInputMethodEvent>
#include <QRadioButton>
#include <QTreeWidget>

#include "../project/project_fixture.h"
#include "common/answer_window.h"
#include "common/print_job_state.h"
#include "foundation/forms/frmkiso.h"
#include "foundation/kiso_form_link.h"
#include "foundation/vqkiso.h"
#include "loads/axial_tables.h"
#include "member_builders.h"
#include "platform/print_document.h"
#include "platform/qt/qt_platform.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"
#include "test_support.h"

namespace zel::test {
namespace {

// kCommaRefused answers a comma in a formula or title box; kAgain comes with each change of
// foundation kind by the user, but not with the opening.
constexpr const char* kCommaRefused = "ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。";
constexpr const char* kAgain = "基礎自重など再検討ください。";

// Holds one dialog on a fresh document and a small material database. The tests work through key
// and mouse events, so the dialog's checks on typing, on leaving a box and on changing tabs run as
// they would for a user.
class FrmKisoTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ProjectFile() = {};
        DocumentSet(NewDocument(4, 2));
        // The answer window and the column force totals are globals, put back both here and in
        // TearDown so that neither an earlier nor a later test shares them.
        ResetAnswerWindow();
        ColumnForceTotals = {};
        VQdatabase& db = *MaterialDatabase();
        // The order matters: the kind number is the row's place counted from 1, one more than the
        // combo index, so kind 2 is the mat at index 1. The number after the comma in a ground row
        // becomes the item data of its combo entry.
        for (const char* row : {"布基礎", "ベタ基礎", "防湿ベタ基礎"}) db.KisoAdd(row);
        for (const char* row : {"地盤A,30", "地盤B,50"}) db.KisoFAdd(row);
        for (const char* row : {"Fc18,18", "Fc21,21"}) db.ConcreteAdd(row);
        for (const char* row : {"SD295,295", "SD345,345"}) db.BarAdd(row);
        Gene().Module(0.91f);
        // The foundation object reaches the open dialog through this hook; without it a weight
        // computed by the object would not show in the boxes.
        KisoFormRefreshHook = [](int16_t group) { frmKiso::Refresh(group); };
    }
    void TearDown() override {
        form.reset();
        // The hook is a global as well and would stay set for the tests that follow.
        KisoFormRefreshHook = nullptr;
        ErrCollectorResetForTest();
        ReportPrintEngineSet(nullptr);
        PrintJobWaiting = 0;
        DocumentSet(nullptr);
        ResetAnswerWindow();
        ColumnForceTotals = {};
        ProjectTest::TearDown();
    }
    VQGene& Gene() { return *Document()->Gene(); }
    VQKiso& Kiso() { return *Document()->Kiso(); }
    // Focus can only be checked in an active window, so the dialog is shown, activated and its
    // pending events run before a test gets it. The reference is good until `form` is reset or
    // replaced.
    frmKiso& Load() {
        form = std::make_unique<frmKiso>(nullptr, [this] { ++closed; });
        form->show();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
        return *form;
    }
    // Counts messages with exactly this text since the start of the test. No test in this file
    // clears the record, so expected counts grow: 1, then 3 after two more changes.
    int Asked(const std::string& text) {
        int n = 0;
        for (const auto& a : platform.messages->asked()) n += a.text == text;
        return n;
    }
    // The reference cast throws if the installed answer window is not the recording one.
    RecordingAnswerWindow& Answer() { return dynamic_cast<RecordingAnswerWindow&>(Answers()); }
    // Replaces the box's text by key events, so key filters see what is typed. Taking the focus
    // also leaves the box before it, which runs that box's check.
    static void Type(QWidget* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar c : text) {
            // Printable ASCII, 0x20 to 0x7e, goes in as key clicks. A character such as 梁 has no
            // Latin-1 key and would be lost in toLatin1.
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
                QTest::keyClick(box, c.toLatin1());
            } else {
                // Outside ASCII the text comes committed by the input method.
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(box, &commit);
            }
        }
    }
    // Installs the test printer and an engine and gives back the output; keep the pointer to read
    // what was delivered.
    std::shared_ptr<ScriptedPrintOutput> PrintSetUp() {
        auto out = std::make_shared<ScriptedPrintOutput>();
        platform.InstallTestPrinter(out);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        return out;
    }

    std::unique_ptr<frmKiso> form;
    int closed = 0;
};

TEST_F(FrmKisoTest, OpensOnTabZeroWithTheStoredKindAndAsksNothing) {
    // The two kind numbers disagree on purpose. The foundation object's 2 wins: the combo box
    // opens at index 1 and the general items are brought to 2, without a message.
    Gene().KisoNameIndex(1);
    Kiso().KisoSyubetu(2);
    frmKiso& f = Load();
    EXPECT_EQ(f.windowTitle(), "基礎の算定");
    ASSERT_EQ(f.SSTab1->count(), 8);
    const char* captions[] = {"基礎形状・材料", "基礎重量・地反力", "転倒ﾓｰﾒﾝﾄ・短期", "地中梁",
                              "ﾌｰﾁﾝｸﾞ", "ﾍﾞﾀ基礎", "引き抜き", "ﾌｰﾁﾝｸﾞ巾"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.SSTab1->tabText(i), captions[i]);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.cmbKiso->count(), 3);
    EXPECT_EQ(f.cmbKiso->currentIndex(), 1);
    EXPECT_EQ(f.cmbKisoF->itemData(1).toInt(), 50);
    EXPECT_EQ(Asked(kAgain), 0);
    EXPECT_EQ(Gene().KisoNameIndex(), 2);
    // The mat: its frame, no length row, the area row.
    EXPECT_TRUE(f.fraKiso[1]->isVisible());
    EXPECT_FALSE(f.fraKiso[0]->isVisible());
    // isVisible is true only when the parents are shown as well. The same box turns visible below
    // with no change of tab, so it is the kind that hides it here.
    EXPECT_FALSE(f.txtBeta3W->isVisible());
    // Button 0 computes the strip's length and button 2 the mat's area, so the one belonging to
    // the other kind is off.
    EXPECT_FALSE(f.cmdAutoCalc[0]->isEnabled());
    EXPECT_FALSE(f.txtFm->isEnabled());
    EXPECT_TRUE(f.txtFL->toPlainText().isEmpty());
    EXPECT_TRUE(f.cmdAutoCalc[2]->isEnabled());
    EXPECT_FALSE(f.txtFeS->isEnabled());

    // The strip chosen with the keyboard: asked once, the strip's rows.
    f.cmbKiso->setFocus();
    QTest::keyClick(f.cmbKiso, Qt::Key_Up);
    EXPECT_EQ(f.cmbKiso->currentIndex(), 0);
    EXPECT_EQ(Asked(kAgain), 1);
    EXPECT_TRUE(f.fraKiso[0]->isVisible());
    EXPECT_FALSE(f.cmdAutoCalc[2]->isEnabled());
    EXPECT_FALSE(f.txtBetaA->isEnabled());
    EXPECT_TRUE(f.txtBeta->toPlainText().isEmpty());
    // The kind is written to the foundation object as soon as it is chosen, without waiting for
    // the exit.
    EXPECT_EQ(Kiso().KisoSyubetu(), 1);
    // The moisture-proof slab shows the standard width.
    QTest::keyClick(f.cmbKiso, Qt::Key_Down);
    QTest::keyClick(f.cmbKiso, Qt::Key_Down);
    EXPECT_EQ(Asked(kAgain), 3);
    EXPECT_TRUE(f.txtBeta3W->isVisible());
    EXPECT_EQ(f.txtBeta3W->text(), "800");
}

TEST_F(FrmKisoTest, OuterDepthIsCheckedOnLeavingItsBox) {
    Kiso().KisoSyubetu(2);
    frmKiso& f = Load();
    struct Case {
        const char* text;
        bool ok;
    };
    // The limits 120 and 1000 are themselves allowed; 119 and 1001 are the nearest whole numbers
    // outside. The refused texts come first, each keeping the focus in the box, where the next
    // text replaces it.
    for (const Case& c : {Case{"119", false}, Case{"1001", false}, Case{"abc", false},
                          Case{"120", true}, Case{"1000", true}}) {
        const size_t before = platform.messages->asked().size();
        Type(f.txtBetaFH, c.text);
        QTest::keyClick(f.txtBetaFH, Qt::Key_Tab);
        // Lets queued events run, so that a focus handed back after the message is in place before
        // it is read.
        QApplication::processEvents();
        EXPECT_EQ(platform.messages->asked().size(), before + (c.ok ? 0 : 1)) << c.text;
        // The focus must stay exactly when the text was refused, and must leave when it was
        // accepted.
        EXPECT_EQ(QApplication::focusWidget() == f.txtBetaFH, !c.ok) << c.text;
    }
}

// FH 200 + MH 400 against TH + D 150: TH 451 keeps the user on tab 0.
TEST_F(FrmKisoTest, MatOuterSizesBelowTheInnerOnesKeepTabZero) {
    Kiso().KisoSyubetu(2);
    frmKiso& f = Load();
    // Outside 200 + 400 = 600 against inside 451 + 150 = 601 is refused; with 450 both sums are
    // 600, and equal sizes pass.
    Type(f.txtBetaTH, "451");
    // The check runs on the change of tab, and the dialog puts the index back to 0 itself.
    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(Asked("外部合計寸法が内部より小さいです"), 1);
    Type(f.txtBetaTH, "450");
    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    // Still 1 from the refusal before: the accepted change asked nothing.
    EXPECT_EQ(Asked("外部合計寸法が内部より小さいです"), 1);
}

TEST_F(FrmKisoTest, HeavySnowAreaKeepsTheSnowOptionTicked) {
    Gene().SnowZone(1);
    frmKiso& f = Load();
    EXPECT_TRUE(f.chkSnow->isChecked());
    for (int i = 0; i < 3; ++i) {
        // Clicks near the left edge at mid height, where the tick box is; the middle of a wide
        // control can lie beyond its text and miss it. A plain toggle would already fail after the
        // first click.
        QTest::mouseClick(f.chkSnow, Qt::LeftButton, {}, QPoint(6, f.chkSnow->height() / 2));
        EXPECT_TRUE(f.chkSnow->isChecked());
    }
    // The foundation object's own flag must hold too, not just the tick on screen.
    EXPECT_EQ(Kiso().SnowCheck(), 1);
}

// A comma typed or pasted into a formula text would shift the project
// line's later fields: refused with the message, the text unchanged.
TEST_F(FrmKisoTest, CommaIsRefusedTypedOrPastedInTheFormulaTexts) {
    Kiso().KisoSyubetu(1);
    frmKiso& f = Load();
    f.SSTab1->setCurrentIndex(1);
    // The boxes are of two widget classes with no common text call, so one of the two casts below
    // gives null and `text` reads through the other.
    for (QWidget* box : {static_cast<QWidget*>(f.txtFL), static_cast<QWidget*>(f.txtFW),
                         static_cast<QWidget*>(f.txtBeta), static_cast<QWidget*>(f.txtFGb),
                         static_cast<QWidget*>(f.txtFa), static_cast<QWidget*>(f.txtMt)}) {
        auto* plain = qobject_cast<QPlainTextEdit*>(box);
        auto* line = qobject_cast<QLineEdit*>(box);
        const auto text = [&] { return plain ? plain->toPlainText() : line->text(); };
        // Brings up the page the box sits on, because a box on a hidden page cannot take the
        // focus. This needs the box to be a direct child of its page.
        f.SSTab1->setCurrentWidget(box->parentWidget());
        box->setFocus();
        const QString before = text();
        const int asked = Asked(kCommaRefused);
        QTest::keyClick(box, ',');
        QApplication::clipboard()->setText("L = 1,2");
        QTest::keySequence(box, QKeySequence::Paste);
        // One message for the typed comma and one for the paste. The paste is refused as a whole:
        // "L = 1,2" does not go in with its comma left out.
        EXPECT_EQ(Asked(kCommaRefused), asked + 2) << box->objectName().toStdString();
        EXPECT_EQ(text(), before);
    }
    // A text without one pastes as usual.
    f.SSTab1->setCurrentIndex(1);
    f.txtFL->setFocus();
    // With the old text selected the paste replaces it, so the box must hold exactly the pasted
    // text.
    f.txtFL->selectAll();
    QApplication::clipboard()->setText("L = 12.5");
    QTest::keySequence(f.txtFL, QKeySequence::Paste);
    EXPECT_EQ(f.txtFL->toPlainText(), "L = 12.5");
}

TEST_F(FrmKisoTest, LengthButtonWithoutBeamsSaysSo) {
    Kiso().KisoSyubetu(1);
    frmKiso& f = Load();
    f.SSTab1->setCurrentIndex(1);
    // No level 1 beam was put into the model, so there is no length to sum: the button explains
    // this and leaves the length at 0.
    QTest::mouseClick(f.cmdAutoCalc[0], Qt::LeftButton);
    EXPECT_EQ(Asked("基礎の立ち上がり部のﾃﾞｰﾀ(１階梁）が設定されていません"), 1);
    EXPECT_EQ(f.txtFm->text(), "0");
}

// The weight the foundation object computes while the dialog is open shows
// in its boxes.
TEST_F(FrmKisoTest, ComputedWeightShowsInTheOpenDialog) {
    Kiso().KisoSyubetu(1);
    Gene().BaseWidth(500);
    Gene().BaseDepth(180);
    Gene().BaseT(160);
    Gene().BaseH(400);
    Gene().BaseF(180);
    frmKiso& f = Load();
    Kiso().KisoWCheck(0);
    // 0.50 * (0.18 + 0.18) * 20 + 0.16 * 0.40 * 24 = 3.60 + 1.536 = 5.14 kN/m.
    Kiso().FGweightCalc(-1);
    EXPECT_EQ(f.txtFt->text(), "5.14");
    // Just the start is compared: the width 500 mm as 0.50, and depth 180 plus cover 180 as 0.36.
    EXPECT_TRUE(f.txtFW->toPlainText().startsWith("W = 0.50 * 0.36 * 20.0"));
}

TEST_F(FrmKisoTest, FindingsBeforeThePrintGoToTheAnswerWindowAndNothingPrints) {
    auto out = PrintSetUp();
    Kiso().KisoSyubetu(1);
    // Ground, concrete and bar are chosen so that the zero depth typed below is the one finding;
    // the answer text is compared whole.
    Gene().KisoFIndex(1);
    Gene().ConcreteIndex(1);
    Gene().SteelBarIndex(1);
    frmKiso& f = Load();
    Type(f.txtGMH, "0");
    QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    // ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(Answer().shown.empty());
    EXPECT_EQ(Answer().shown.back().caption, "基礎の計算");
    EXPECT_EQ(Answer().shown.back().text, "曲げ有効成   が 0 になっている。\r\n");
    EXPECT_TRUE(out->delivered.empty());
    // The button has to be usable again after a refused print, so that the user can correct the
    // value and retry.
    EXPECT_TRUE(f.cmdPrint->isEnabled());
}

TEST_F(FrmKisoTest, NonNumericFactorStopsPrintAndExitWithNothingWritten) {
    auto out = PrintSetUp();
    Kiso().KisoSyubetu(1);
    frmKiso& f = Load();
    f.SSTab1->setCurrentIndex(1);
    Type(f.txtFa, "abc");
    // A valid value in another box: if print or exit wrote the good boxes before meeting the bad
    // one, this width would reach the foundation object.
    Type(f.txtKisoB, "700");
    // Read after the typing, so the comparison below covers what print and exit do with the value.
    const float width = Kiso().NunoB();
    QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(Asked("不適当な文字が含まれています。　数値で入力してください。"), 1);
    EXPECT_TRUE(out->delivered.empty());
    // The exit makes the same check as the print: second message, no callback, the dialog still
    // open.
    QTest::mouseClick(f.cmdExit, Qt::LeftButton);
    EXPECT_EQ(Asked("不適当な文字が含まれています。　数値で入力してください。"), 2);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Kiso().NunoB(), width);
    // Mended, the exit writes and closes.
    Type(f.txtFa, "1.5");
    QTest::mouseClick(f.cmdExit, Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(f.isVisible());
    // One box feeds two places in different units: 700 mm is 0.7 m in the foundation object and
    // 700 in the general items.
    EXPECT_EQ(Kiso().NunoB(), 0.7f);
    EXPECT_EQ(Gene().BaseWidth(), 700.0f);
}

TEST_F(FrmKisoTest, PrintRunsThePlanFigureAndChapterAsAJobOfItsOwn) {
    auto out = PrintSetUp();
    Kiso().KisoSyubetu(1);
    frmKiso& f = Load();
    // mouseClick returns after the button's handler has run, so the lines below see the controls
    // as the print leaves them: enabled again, with the help line empty.
    QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(f.cmdPrint->isEnabled());
    EXPECT_TRUE(f.SSTab1->isEnabled());
    EXPECT_TRUE(f.lblMsg->text().isEmpty());
}

TEST_F(FrmKisoTest, HelpLineShowsTheTextOfTheControlUnderTheMouse) {
    frmKiso& f = Load();
    // ASSERT, because without the mouse arriving the label would still show an earlier text.
    ASSERT_TRUE(MouseMoveAndWait(f.cmdPrint));
    EXPECT_EQ(f.lblMsg->text(), "計算結果をﾌﾟﾚﾋﾞｭｰします。");
    ASSERT_TRUE(MouseMoveAndWait(f.cmdExit));
    EXPECT_EQ(f.lblMsg->text(), "終了します。");
    // The moment boxes lie on this tab, and the mouse can only reach them while it is shown.
    f.SSTab1->setCurrentIndex(2);
    ASSERT_TRUE(MouseMoveAndWait(f.txtMt));
    EXPECT_EQ(f.lblMsg->text(), "転倒ﾓｰﾒﾝﾄの計算式を入力してください。");
    ASSERT_TRUE(MouseMoveAndWait(f.txtMo));
    EXPECT_EQ(f.lblMsg->text(), "転倒ﾓｰﾒﾝﾄの最大値が設定されています。必要なら下の算定式とも修正してください。");
}

// The eccentric footing of the general items is no setting of this dialog:
// opening and closing it keeps it, and the KISOCALC line stays the same.
TEST_F(FrmKisoTest, OpenAndCloseKeepTheEccentricFootingSettings) {
    Gene().KisoHensinCheck(1);
    Gene().KisoHensinValue(0.2f);
    Gene().KisoVTCheck(1);
    // The overturning check as the foundation object has it, so that the
    // opening has nothing to reconcile.
    Gene().KisoTMcheck(Kiso().KisoTMcheck());
    Kiso().KisoSyubetu(1);
    // Saves the general items to text and keeps the KISOCALC lines, so a change to a field not
    // checked by name shows as well.
    const auto line = [this] {
        std::string out;
        Gene().SaveText(out);
        return KeyLines(out, "KISOCALC");
    };
    const auto before = line();
    frmKiso& f = Load();
    // The exit writes the dialog's values back, which is the step that could overwrite settings it
    // does not show.
    QTest::mouseClick(f.cmdExit, Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Gene().KisoHensinCheck(), 1);
    EXPECT_EQ(Gene().KisoHensinValue(), 0.2f);
    EXPECT_EQ(Gene().KisoVTCheck(), 1);
    EXPECT_EQ(line(), before);
}

// The ground-beam tab: records added, changed and deleted from the panel,
// listed with their row numbers and handed to the foundation object.
TEST_F(FrmKisoTest, GroundBeamRecordsAddedChangedAndDeleted) {
    Kiso().KisoSyubetu(1);
    frmKiso& f = Load();
    f.SSTab1->setCurrentIndex(3);
    // Fills the seven value boxes and the title. The values go into the record in this order,
    // after its two leading fields.
    const auto fill = [&](const char* w, const char* title) {
        const char* values[] = {w, "1.82", "160", "410", "0", "0", "1"};
        for (size_t i = 0; i < 7; ++i) Type(f.txtKGadd[i], values[i]);
        Type(f.txtAddName[0], title);
    };
    fill("20", "梁A");
    // The first index of cmdAdd picks the record tab, the second the action: 0 changes, 1 adds, 2
    // deletes.
    QTest::mouseClick(f.cmdAdd[0][1], Qt::LeftButton);
    fill("25", "梁B");
    QTest::mouseClick(f.cmdAdd[0][1], Qt::LeftButton);
    ASSERT_EQ(f.LstView[0]->topLevelItemCount(), 2);
    EXPECT_EQ(f.LstView[0]->topLevelItem(1)->text(0), "2");
    EXPECT_EQ(f.LstView[0]->topLevelItem(1)->text(2), "25");
    ASSERT_EQ(Kiso().AddCount(), 2);
    // The first field is the record kind, 0 for ground beams, and the second the load term: 0
    // long, 1 short. The title follows the seven values.
    EXPECT_EQ(Kiso().GetAddData(2), "0,0,25,1.82,160,410,0,0,1,梁B,,");
    // Row 1 shown by a click, changed to short-term.
    QTest::mouseClick(f.LstView[0]->viewport(), Qt::LeftButton, {},
                      f.LstView[0]->visualItemRect(f.LstView[0]->topLevelItem(0)).center());
    EXPECT_EQ(f.txtDno[0]->text(), "1");
    EXPECT_EQ(f.txtAddName[0]->text(), "梁A");
    QTest::mouseClick(f.optKLS[1], Qt::LeftButton, {}, QPoint(6, f.optKLS[1]->height() / 2));
    QTest::mouseClick(f.cmdAdd[0][0], Qt::LeftButton);
    EXPECT_EQ(Kiso().GetAddData(1), "0,1,20,1.82,160,410,0,0,1,梁A,,");
    // An eccentricity without its spacing is refused; nothing changes.
    Type(f.txtKGadd[4], "0.1");
    QTest::mouseClick(f.cmdAdd[0][1], Qt::LeftButton);
    EXPECT_EQ(Asked("偏心量が設定されているが間隔がゼロです。\r\n"), 1);
    EXPECT_EQ(Kiso().AddCount(), 2);
    // Row 1 deleted: the former row 2 is row 1.
    Type(f.txtDno[0], "1");
    QTest::mouseClick(f.cmdAdd[0][2], Qt::LeftButton);
    ASSERT_EQ(f.LstView[0]->topLevelItemCount(), 1);
    EXPECT_EQ(f.LstView[0]->topLevelItem(0)->text(0), "1");
    ASSERT_EQ(Kiso().AddCount(), 1);
    EXPECT_EQ(Kiso().GetAddData(1), "0,0,25,1.82,160,410,0,0,1,梁B,,");
    // A title holding a comma cannot be pasted.
    f.txtAddName[0]->setFocus();
    QApplication::clipboard()->setText("梁,C");
    QTest::keySequence(f.txtAddName[0], QKeySequence::Paste);
    EXPECT_EQ(Asked(kCommaRefused), 1);
}

// The uplift interval: along the ground beams only, stored in absolute
// coordinates; the axis form converts the boxes and keeps the buttons off.
TEST_F(FrmKisoTest, UpliftIntervalAlongGroundBeams) {
    gModel.ModuleLength = 0.91f;
    // One beam running in x from 0.91 to 2.73 at y 0.91; the interval below has to lie on it.
    Put(kind::kGird, 1, {Rec(0.91f, 0.91f, 2.73f, 0.91f)});
    Kiso().KisoSyubetu(1);
    frmKiso& f = Load();
    f.SSTab1->setCurrentIndex(6);
    EXPECT_TRUE(f.optPos[1]->isChecked());
    // Start x and y, end x and y, then the section. An end at y 1.82 makes the interval slant away
    // from the beam, so it is refused; with y 0.91 it covers the beam from end to end.
    const char* values[] = {"0.91", "0.91", "2.73", "1.82", "160", "410"};
    for (size_t i = 0; i < 6; ++i) Type(f.txtVtadd[i], values[i]);
    Type(f.txtAddName[3], "引抜A");
    QTest::mouseClick(f.cmdAdd[3][1], Qt::LeftButton);
    EXPECT_EQ(Asked("指定区間に連続する地中梁がありません"), 1);
    EXPECT_EQ(Kiso().AddCount(), 0);
    Type(f.txtVtadd[3], "0.91");
    QTest::mouseClick(f.cmdAdd[3][1], Qt::LeftButton);
    ASSERT_EQ(Kiso().AddCount(), 1);
    // Kind 3 marks an uplift record; the coordinates are stored as typed in the absolute form.
    EXPECT_EQ(Kiso().GetAddData(1), "3,1,0.91,0.91,2.73,0.91,160,410,引抜A,");
    // The relative form cannot be stored; back to absolute with the button.
    QTest::mouseClick(f.optPos[2], Qt::LeftButton, {}, QPoint(6, f.optPos[2]->height() / 2));
    EXPECT_FALSE(f.cmdAdd[3][1]->isEnabled());
    QTest::mouseClick(f.cmdEdit[0], Qt::LeftButton);
    EXPECT_TRUE(f.optPos[1]->isChecked());
    EXPECT_TRUE(f.cmdAdd[3][1]->isEnabled());
    // The value has been converted to the relative form and back, and must return as 2.73 without
    // rounding drift.
    EXPECT_EQ(f.txtVtadd[2]->text(), "2.73");
}

// Mat records kept when the foundation is switched to a strip and back;
// their tab names them once while they do not fit.
TEST_F(FrmKisoTest, MatRecordsSurviveASwitchToStripAndBack) {
    Kiso().KisoSyubetu(2);
    // Kind 2 marks a mat record. It is put into the foundation object before the opening, so the
    // dialog has to list it and hand it on.
    Kiso().AddDataAppend("2,0,4.0,3.0,200,5,0,1,版,");
    {
        frmKiso& f = Load();
        f.cmbKiso->setCurrentIndex(0);
        f.SSTab1->setCurrentIndex(5);
        EXPECT_EQ(f.LstView[2]->topLevelItemCount(), 1);
        ASSERT_FALSE(Answer().shown.empty());
        EXPECT_EQ(Answer().shown.back().text, "ﾍﾞﾀ基礎 [版] : 布基礎に設定されています。\r\n");
        // Leaving the tab and coming back must not show the finding again: the answer window still
        // has one entry.
        f.SSTab1->setCurrentIndex(4);
        f.SSTab1->setCurrentIndex(5);
        EXPECT_EQ(Answer().shown.size(), 1u);
        // This exit happens with the strip chosen, the moment at which records of the other kind
        // could be lost.
        QTest::mouseClick(f.cmdExit, Qt::LeftButton);
    }
    EXPECT_EQ(Kiso().AddCount(), 1);
    // The inner block has ended the first reference, so nothing can use it once the dialog is
    // destroyed here.
    form.reset();
    frmKiso& again = Load();
    again.cmbKiso->setCurrentIndex(1);
    QTest::mouseClick(again.cmdExit, Qt::LeftButton);
    ASSERT_EQ(Kiso().AddCount(), 1);
    // Compared as text, so a value rewritten on the way, such as 4.0 as 4, would fail.
    EXPECT_EQ(Kiso().GetAddData(1), "2,0,4.0,3.0,200,5,0,1,版,");
}

TEST_F(FrmKisoTest, EscapeUnloadsAsTheCloseBoxDoes) {
    frmKiso& f = Load();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    // `form` still owns the object at this point, so Current() is cleared by the close and not by
    // the destructor.
    EXPECT_EQ(frmKiso::Current(), nullptr);
}

}  // namespace
}  // namespace zel::test
