// The projected-area dialog, driven offscreen on a two-storey project.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "../project/project_fixture.h"
#include "../walls/wall_fixture.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "mnemonics.h"
#include "document/project_open.h"
#include "editor/mune_make.h"
#include "horizontal/forms/frmwindtest.h"
#include "horizontal/forms/wind_list_views.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"
#include "horizontal/wind_lists.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

// Loads the dialog on a freshly opened project for each test and watches it through its public
// controls, the scripted message boxes and the stored document. SetUp resets the program-wide
// tables, opens the project and borrows its parts. A test then seeds the document or the globals
// and calls Load, which builds and shows the form. Seeding before Load tests what the form reads;
// changes after it test what the handlers do. Answers to message boxes are queued before the
// action that raises them.
class WindTestFormTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        MemberKindNameSet();
        DocumentHooksInstall();
        // The wind-force, item and model tables are process-wide, so they are reset before the
        // project opens and again in TearDown. Otherwise one test's values would reach the next.
        WindForceReset();
        WindItemTableReset();
        MitukeModelReset();
        CurrentAppType = 0;
        // ProjectOpenFile reports success as -1. The ASSERT ends SetUp here, before the document
        // is dereferenced below.
        ASSERT_EQ(ProjectOpenFile(DataPath("project/two_storey.vqh")), -1);
        ASSERT_NE(Document(), nullptr);
        // Borrowed from the open document, not owned. They stay tied to this project, so a test
        // that opens another one must fetch its parts again.
        gene = Document()->Gene();
        rei = Document()->Rei46();
        gene->Rei46Out(0);
    }
    // Takes things down in reverse: the form goes while its document is still set, then the
    // document, then the shared tables, and the base fixture last.
    void TearDown() override {
        form.reset();
        DocumentSet(nullptr);
        WindForceReset();
        WindItemTableReset();
        MitukeModelReset();
        ProjectTest::TearDown();
    }
    // Builds a new form, replacing any earlier one, and returns a reference that is valid until
    // form is reset or Load is called again. The unload counter is attached before loading. A
    // failed load is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    frmWindTest& Load() {
        form = std::make_unique<frmWindTest>();
        form->unloaded = [this] { ++unloads; };
        EXPECT_TRUE(form->FormLoadJob(1));
        // Tests on visibility, tab pages and text widths need a shown window.
        form->show();
        return *form;
    }
    // Every message asked so far in the test, the latest at the back. Tests that need an exact
    // number compare the size before and after an action.
    const std::vector<ScriptedMessages::Asked>& Boxes() const { return platform.messages->asked(); }
    std::unique_ptr<frmWindTest> form;
    VQGene* gene = nullptr;
    VQRei46* rei = nullptr;
    // Number of times the form called its unloaded callback: 0 after a refused close, 1 after an
    // accepted one.
    int unloads = 0;
};

// The two areas are seeded before Load. A storey's total adds the storeys above it: storey 2 shows
// 12.25 as both area and total, and storey 1 shows 20.5 + 12.25 = 32.75.
TEST_F(WindTestFormTest, TwoStoreysGreyTheThirdAndTotalTheSecond) {
    rei->ReiWax(1, 20.5f);
    rei->ReiWax(2, 12.25f);
    frmWindTest& f = Load();
    for (QLineEdit* b : {f.txtReiX[3], f.txtReiKX[3], f.txtReiY[3], f.txtReiKY[3]})
        EXPECT_FALSE(b->isEnabled());
    // The check boxes count from 0, so index 2 is storey 3, while the text boxes above are indexed
    // by the storey number itself.
    for (QCheckBox* c : {f.chkTx[2], f.chkTy[2], f.chkWx[2], f.chkWy[2]}) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_FALSE(c->isChecked());
    }
    EXPECT_EQ(f.txtReiX[2]->text(), "12.250");
    EXPECT_EQ(f.txtReiKX[2]->text(), "12.250");
    EXPECT_EQ(f.txtReiKX[1]->text(), "32.750");
    EXPECT_FALSE(f.SSTab1->isTabVisible(4));
    // A total typed for storey 1 gives its area back.
    f.txtReiKX[1]->setText("40");
    // setText does not emit editingFinished, so the signal is sent by hand to run the handler. It
    // takes the total of the storey above from the typed one: 40 - 12.25 = 27.75.
    emit f.txtReiKX[1]->editingFinished();
    EXPECT_EQ(f.txtReiX[1]->text(), "27.75");
}

// 50 is not among the choices of the combo. Loading falls back to 34 and also writes it to the
// document, with index 2, so the shown and the stored value agree.
TEST_F(WindTestFormTest, VoOutsideTheListShows34) {
    gene->WZoneVoValue(50);
    frmWindTest& f = Load();
    EXPECT_EQ(f.cmbVo->currentText(), "34");
    EXPECT_EQ(gene->WZoneVoValue(), 34);
    EXPECT_EQ(gene->WZoneVoIndex(), 2);
}

// A typed width of 40 still puts the "=" after 61 bytes. "2F" takes 2 bytes and gets 59 spaces;
// "屋根" is two full-width characters of 2 bytes each and gets 57.
TEST_F(WindTestFormTest, FormulaAlignedAt61ForAWidthOf40) {
    frmWindTest& f = Load();
    f.txtMitukeA[0]->setPlainText("2F = 4.55*1.2\n屋根= 2.0");
    f.txtLen->setText("40");
    QTest::mouseClick(f.cmdLen, Qt::LeftButton);
    const QStringList lines = f.txtMitukeA[0]->toPlainText().split("\n");
    ASSERT_EQ(lines.size(), 2);
    // The part before "=" padded to 61 bytes of the code page.
    EXPECT_EQ(lines[0], "2F" + QString(59, ' ') + "= 4.55*1.2");
    EXPECT_EQ(lines[1], "屋根" + QString(57, ' ') + "= 2.0");
}

// A formula aligned at column 61 stays on one line: the boxes do not wrap,
// and their fixed-pitch face shrinks until the longest line fits, so that
// "= 6.858" is read beside its product and the "=" line up.
TEST_F(WindTestFormTest, FormulaStaysOnOneLineWithItsEqualsAligned) {
    frmWindTest& f = Load();
    // Brings the page with the formula boxes to the front and lets pending events run, so that the
    // viewport widths measured below come from a laid-out page.
    f.SSTab1->setCurrentIndex(f.SSTab1->indexOf(f.txtMitukeA[0]->parentWidget()));
    QCoreApplication::processEvents();
    for (QPlainTextEdit* box : f.txtMitukeA) {
        // The first line has no "=" and must come through as a line of its own. The other two mix
        // half-width and full-width characters, so counting characters instead of bytes would put
        // their "=" in different columns.
        box->setPlainText("2階\nﾔﾈ　:  7.280 * 0.942 = 6.858\nｶﾍﾞ2F上: 7.280 * 1.450 = 10.556");
        f.txtLen->setText("61");
        QTest::mouseClick(f.cmdLen, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QStringList lines = box->toPlainText().split("\n");
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
        // Measured after the click and the event pass, because the face may have shrunk to fit the
        // aligned text.
        const QFontMetrics m(box->font());
        // Columns counted in bytes: a half-width glyph is half a full one.
        EXPECT_EQ(2 * m.horizontalAdvance("ﾔ"), m.horizontalAdvance("屋"));
        // Letters and half-width kana must share one advance, or padding with spaces would not
        // line the columns up.
        EXPECT_EQ(m.horizontalAdvance("a"), m.horizontalAdvance("ﾔ"));
        int widest = 0;
        for (const QString& l : lines) widest = std::max(widest, m.horizontalAdvance(l));
        EXPECT_LE(widest, box->viewport()->width()) << box->font().pixelSize() << " px";
        // Shrinking has a floor: the longest line must fit without the face dropping below 10
        // pixels.
        EXPECT_GE(box->font().pixelSize(), 10);
        // The "=" of both formulas in one column.
        EXPECT_EQ(m.horizontalAdvance(lines[1].left(lines[1].indexOf('='))),
                  m.horizontalAdvance(lines[2].left(lines[2].indexOf('='))));
    }
}

// Each formula box stands under the frame of its own direction.
TEST_F(WindTestFormTest, FormulaBoxesStandUnderTheirDirections) {
    frmWindTest& f = Load();
    f.SSTab1->setCurrentIndex(f.SSTab1->indexOf(f.txtMitukeA[0]->parentWidget()));
    QCoreApplication::processEvents();
    QWidget* page = f.txtMitukeA[0]->parentWidget();
    struct Case {
        const char* frame;
        QPlainTextEdit* box;
    } cases[] = {{"X方向", f.txtMitukeA[0]}, {"Y方向", f.txtMitukeA[1]}};
    // Finds each frame by its title and checks that its box starts no higher than the frame's
    // bottom edge and is centred within its width.
    for (const Case& c : cases) {
        QGroupBox* frame = nullptr;
        for (QGroupBox* g : page->findChildren<QGroupBox*>())
            if (g->title() == c.frame) frame = g;
        ASSERT_NE(frame, nullptr) << c.frame;
        // Both rectangles are mapped to the page's coordinates, since the frame and the box need
        // not share a direct parent.
        const QRect fr(frame->mapTo(page, QPoint(0, 0)), frame->size());
        const QRect br(c.box->mapTo(page, QPoint(0, 0)), c.box->size());
        EXPECT_GE(br.top(), fr.bottom()) << c.frame;
        EXPECT_TRUE(fr.left() <= br.center().x() && br.center().x() <= fr.right()) << c.frame;
    }
    // No letter answers two controls of the window.
    EXPECT_EQ(ClashText(MnemonicClashes(&f)).toStdString(), "");
}

TEST_F(WindTestFormTest, ClosingWithOneBitmapAsksForTheOther) {
    frmWindTest& f = Load();
    // Index 1 is the Y bitmap. With the X one still empty the pair is incomplete, so closing is
    // refused and the message asks for the X elevation.
    f.txtBmp[1]->setText("/tmp/y.bmp");
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "X方向立面図ﾋﾞｯﾄﾏｯﾌﾟを設定ください。");
    EXPECT_EQ(unloads, 0);
    // Both cleared: it closes, registering the command undo once.
    f.txtBmp[1]->clear();
    EXPECT_TRUE(f.close());
    EXPECT_EQ(unloads, 1);
}

TEST_F(WindTestFormTest, EscapeClosesAsTheCloseBoxDoes) {
    frmWindTest& f = Load();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(unloads, 1);
    // A refused close keeps it open.
    form.reset();
    // Set back after the first form is gone, so the count covers the second form alone.
    unloads = 0;
    frmWindTest& g = Load();
    g.txtBmp[1]->setText("/tmp/y.bmp");
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(unloads, 0);
    g.txtBmp[1]->clear();
}

TEST_F(WindTestFormTest, SwitchesThatDisagreeAreAskedAbout) {
    // The two windward switches are set apart before Load. The message must name each state, 1 as
    // する and 0 as しない. "No" keeps the form open and "Yes" closes it in spite of the difference.
    gWindForce.reiWindHoukou = 1;
    gWindForce.windWindHoukou = 0;
    frmWindTest& f = Load();
    platform.messages->QueueAnswer(kResNo);
    EXPECT_FALSE(f.close());
    ASSERT_FALSE(Boxes().empty());
    const std::string& text = Boxes().back().text;
    EXPECT_NE(text.find("令用=する　風圧力=しない\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("このまま閉じる: 「はい」\r\n閉じない：「いいえ」"), std::string::npos);
    EXPECT_TRUE(f.isVisible());
    platform.messages->QueueAnswer(kResYes);
    EXPECT_TRUE(f.close());
}

TEST_F(WindTestFormTest, FigureOutputNeedsAModelOrBitmaps) {
    frmWindTest& f = Load();
    // Cleared after Load, because loading this project fills the model and leaves the count above
    // 0. With no bitmaps named either, the figure has no source.
    gMituke.MitukeUsedCount = 0;
    f.chkMitukeZu->setChecked(false);
    // click() ticks the box and runs its handler, which must take the tick back and leave the
    // stored flag at 0.
    f.chkMitukeZu->click();
    EXPECT_FALSE(f.chkMitukeZu->isChecked());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "見付図ﾃﾞｰﾀ または ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ がありません");
    EXPECT_EQ(rei->MitukeZuFlag(), 0);
}

TEST_F(WindTestFormTest, WindwardBoxIsRequiredOnAZonedPlan) {
    frmWindTest& f = Load();
    f.chkWindHoukou->setChecked(true);
    // Set once the box is already ticked, so the mouse click tries to clear it. The handler must
    // put the tick back and say why.
    gModel.ZoningSetting = 1;
    QTest::mouseClick(f.chkWindHoukou, Qt::LeftButton);
    EXPECT_TRUE(f.chkWindHoukou->isChecked());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "不整形・片流れは、風上風下区分は必須");
    // gModel is shared by the whole program, so the setting is put back to 0 by hand.
    gModel.ZoningSetting = 0;
}

TEST_F(WindTestFormTest, ModelAndFigureOfTheProject) {
    frmWindTest& f = Load();
    // The two-storey house has walls: the model and its list of direction 2.
    EXPECT_GT(MitukeUsedCountGet(), 0);
    // The list and the figure are already filled by loading, with no button pressed.
    EXPECT_GT(f.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(f.ViewCode(), 2);
    EXPECT_FALSE(f.picMituke->drawn.lines.empty());
    // The other side mirrors the figure about the walls' extent.
    f.chkNW->click();
    EXPECT_EQ(f.ViewCode(), 4);
    EXPECT_GT(f.XChange(), 0.0f);
}

// A gable roof drawn with the ridge-line dialog over storey 2 and no gable
// walls: both commands of the dialog stop with the gable ends named, and
// what is stored stays.
TEST_F(WindTestFormTest, GableEndsWithoutGableWallsStopBothCommands) {
    // Starting values far outside the plan, so the first wall found replaces them all. The
    // ASSERT_LT after the loop fails if storey 2 has no walls.
    float x0 = 999, y0 = 999, x1 = -999, y1 = -999;
    EachUsedMember(kind::kWall, 2, [&](int32_t, const MemberRec& w) {
        x0 = std::min({x0, w.x1, w.x2}), x1 = std::max({x1, w.x1, w.x2});
        y0 = std::min({y0, w.y1, w.y2}), y1 = std::max({y1, w.y1, w.y2});
    });
    ASSERT_LT(x0, x1);
    // Blanks ridge slots 1 to 40 before the new lines go in, so no ridge from the project file
    // mixes with the gable roof. The roof over storey 2 is stored at level 3.
    for (int32_t no = 1; no <= 40; ++no) MemberSet(kind::kMune, 3, no, MemberRec{});
    MemberRec lower, side;
    // The two base edges share the corner (x0, y0): one runs along X to x1, the other along Y to
    // y1. From them MuneAutoMake builds the seven lines of the roof.
    lower.x1 = x0, lower.y1 = y0, lower.x2 = x1, lower.y2 = y0;
    side.x1 = x0, side.y1 = y0, side.x2 = x0, side.y2 = y1;
    std::vector<MemberRec> lines;
    ASSERT_EQ(MuneAutoMake(lower, side, {0, 4, 0, 4}, 0, lines, true, 0.15f), 7);
    int32_t no = 1;
    for (const MemberRec& m : lines) MemberSet(kind::kMune, 3, no++, m);
    gene->Yanekoubai(4);
    // This area and the wind item below are known values to compare after each command. A command
    // that calculated before checking the gables would overwrite them.
    rei->ReiWax(2, 12.25f);
    Document()->Wind()->WindDataClear();
    Document()->Wind()->WindData(1, "2,1,6,1,9.1,2.9,2.9,0,4.55,1,0");
    frmWindTest& f = Load();
    // Counted after Load, so messages raised while loading do not disturb the check that each
    // command asks exactly once.
    const size_t before = Boxes().size();
    QTest::mouseClick(f.cmdReiCalc, Qt::LeftButton);
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_EQ(Boxes().back().title, "妻壁の確認");
    // Named as the screen shows them: the walls at 1.82 and 9.10 m of the
    // plan stand on the first and the ninth axis (module 0.91 m, numbered
    // from 1), at 0 and 8 × 0.91 = 7.28 m from the crossing of the first axes.
    ASSERT_FLOAT_EQ(x0, 1.82f);
    ASSERT_FLOAT_EQ(x1, 9.10f);
    for (const char* end : {"2F X方向 X1 通り (X=0.000) の妻側に妻壁がありません",
                            "2F X方向 X9 通り (X=7.280) の妻側に妻壁がありません"})
        EXPECT_NE(Boxes().back().text.find(end), std::string::npos) << Boxes().back().text;
    EXPECT_FLOAT_EQ(rei->ReiWax(2), 12.25f);
    // The second command runs with the gable walls still absent and must stop in the same way,
    // leaving the one stored item unchanged to the character.
    QTest::mouseClick(f.cmdAreaCalc, Qt::LeftButton);
    ASSERT_EQ(Boxes().size(), before + 2);
    EXPECT_EQ(Boxes().back().title, "妻壁の確認");
    ASSERT_EQ(Document()->Wind()->WindDataCount(), 1);
    EXPECT_EQ(Document()->Wind()->WindData(1), "2,1,6,1,9.1,2.9,2.9,0,4.55,1,0");
}

// ---- the item tab ----

TEST_F(WindTestFormTest, ItemTypedAddedAndShownBack) {
    frmWindTest& f = Load();
    // Storeys 1 .. 3 for a two-storey house; A preselected.
    ASSERT_EQ(f.cmbKai->count(), 3);
    EXPECT_EQ(f.cmbKai->itemText(2), "3 F");
    EXPECT_EQ(f.cmbAB->currentText(), "A");
    // The item data holds the direction code, not the row index: the first entry carries 2, and
    // the second, Y, writes 1 into its box.
    EXPECT_EQ(f.cmbXY->itemData(0).toInt(), 2);
    EXPECT_EQ(f.txtIn[8]->toolTip(), "ﾔﾈ：寸勾配　ｶﾍﾞﾃｽﾘ：0　ﾔﾈ+ｶﾍﾞなど：負値直接入力");
    // Both the list and the document are emptied, so the item added below becomes number 1 in
    // each.
    f.LstView->clear();
    Document()->Wind()->WindDataClear();
    // The combos write into their boxes.
    f.cmbXY->setCurrentIndex(1);
    // A combo emits activated when the user picks an entry, not on setCurrentIndex, so the test
    // emits it. For the later combos the signal alone is sent: the handler works from the index
    // passed with it, as the "B" below shows while A was preselected.
    emit f.cmbXY->activated(1);
    f.cmbKai->setCurrentIndex(1);
    emit f.cmbKai->activated(1);
    f.cmbMember->setCurrentIndex(2);
    emit f.cmbMember->activated(2);
    emit f.cmbAB->activated(1);
    emit f.cmbWindHoukou->activated(1);
    emit f.cmbNews->activated(3);
    EXPECT_EQ(f.txtIn[1]->text(), "1");
    EXPECT_EQ(f.txtIn[2]->text(), "2");
    EXPECT_EQ(f.txtIn[3]->text(), "ﾔﾈ");
    EXPECT_EQ(f.txtIn[4]->text(), "B");
    EXPECT_EQ(f.txtIn[10]->text(), "B");
    EXPECT_EQ(f.txtIn[11]->text(), "3");
    const char* sizes[] = {"7.28", "0.5", "1.2", "4", "3.64"};
    // The sizes go into boxes 5 to 9, after the five identifying boxes and before the two for
    // windward side and compass direction.
    for (int i = 0; i < 5; ++i) QTest::keyClicks(f.txtIn[static_cast<size_t>(5 + i)], sizes[i]);
    QTest::mouseClick(f.cmdViewData[1], Qt::LeftButton);
    ASSERT_EQ(f.LstView->topLevelItemCount(), 1);
    EXPECT_TRUE(f.Changed());
    EXPECT_EQ(f.txtIn[0]->text(), "1");
    EXPECT_TRUE(f.cmdMitukeCalc->isEnabled());
    ASSERT_EQ(Document()->Wind()->WindDataCount(), 1);
    // The record keeps codes where the boxes show words: 1 for Y, storey 2, 11 for ﾔﾈ, 2 for B,
    // the five sizes as typed, then 2 for the second B and 3 for the last combo.
    EXPECT_EQ(Document()->Wind()->WindData(1), "1,2,11,2,7.28,0.5,1.2,4,3.64,2,3");
    QTreeWidgetItem* row = f.LstView->topLevelItem(0);
    EXPECT_EQ(row->text(1), "Y");
    EXPECT_EQ(row->text(3), "ﾔﾈ");
    // The list shows three decimals, while the stored record keeps 7.28 as typed.
    EXPECT_EQ(row->text(5), "7.280");

    // A click on the row gives the boxes and the combos back.
    for (QLineEdit* b : f.txtIn) b->clear();
    // Cleared first, so the Y found afterwards can come from nowhere but the clicked row.
    f.cmbXY->setCurrentIndex(-1);
    // The click is sent to the viewport because visualItemRect gives its rectangle in viewport
    // coordinates.
    QTest::mouseClick(f.LstView->viewport(), Qt::LeftButton, {},
                      f.LstView->visualItemRect(row).center());
    EXPECT_EQ(f.txtIn[0]->text(), "1");
    EXPECT_EQ(f.txtIn[3]->text(), "ﾔﾈ");
    EXPECT_EQ(f.txtIn[11]->text(), "3");
    EXPECT_EQ(f.cmbXY->currentText(), "Y");
    EXPECT_EQ(f.cmbKai->currentIndex(), 1);
    EXPECT_EQ(f.cmbMember->currentText(), "ﾔﾈ");
    EXPECT_EQ(f.cmbAB->currentText(), "B");
    EXPECT_EQ(f.cmbWindHoukou->currentIndex(), 1);
    EXPECT_EQ(f.cmbNews->currentIndex(), 3);
    // The last combo is filled from the row in either case, but it is usable only when the model
    // has a mono-pitch roof flag set.
    EXPECT_EQ(f.cmbNews->isEnabled(), gMituke.KataNagareFlag != 0);

    // The storey cannot change: the item stays.
    f.txtIn[2]->setText("3");
    // Button 0 changes the selected item, 1 adds and 2 deletes. A change that would move the item
    // to another storey is refused with a message.
    QTest::mouseClick(f.cmdViewData[0], Qt::LeftButton);
    EXPECT_EQ(Boxes().back().text,
              "方向または階の変更は、出来ません。\r\n追加および削除で処理ください");
    // rfind with position 0 tests the start of the text: the record must still begin with
    // direction 1, storey 2, kind 11.
    EXPECT_EQ(Document()->Wind()->WindData(1).rfind("1,2,11,", 0), 0u);
    // Deleted by its row.
    f.LstView->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(f.cmdViewData[2], Qt::LeftButton);
    EXPECT_EQ(f.LstView->topLevelItemCount(), 0);
    EXPECT_EQ(Document()->Wind()->WindDataCount(), 0);
}

// EasyMode is global, and making the zone data must hand it back unchanged whether it was on or
// off. The preview button must then be enabled exactly when the list has rows.
TEST_F(WindTestFormTest, MakeLeavesTheSimplifiedModeAsItFoundIt) {
    for (int16_t mode : {int16_t{1}, int16_t{0}}) {
        EasyMode = mode;
        frmWindTest& f = Load();
        f.LstView->clear();
        QTest::mouseClick(f.cmdAreaCalc, Qt::LeftButton);
        EXPECT_EQ(EasyMode, mode);
        EXPECT_TRUE(f.chkWindHoukou->isEnabled());
        EXPECT_EQ(f.cmdMitukeCalc->isEnabled(), f.LstView->topLevelItemCount() > 0);
        // Load builds the new form before the old one is released, so without this reset two forms
        // would exist at once during the second pass.
        form.reset();
    }
    EasyMode = 0;
}

TEST_F(WindTestFormTest, HelpLineOnMouseOver) {
    frmWindTest& f = Load();
    const struct {
        QWidget* control;
        const char* text;
    } cases[] = {
        {f.chk1F, "混構造の場合 １階も計算するとき ﾁｪｯｸﾏｰｸを付けてください。"},
        {f.cmdViewData[1], "上記の設定値を追加します。"},
        {f.cmdAreaCalc, "風圧力ｿﾞｰﾝﾃﾞｰﾀを作成します。"},
        {f.txtReiKX[2], "令46の階合計見付面積を入力してください。\n階別面積を計算します。"},
    };
    for (const auto& c : cases) {
        // The enter event is sent straight to the control, so no real pointer is needed. sendEvent
        // delivers at once and does not take ownership, which lets the event live on the stack.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(c.control, &enter);
        EXPECT_EQ(f.lblMsg->text().toStdString(), c.text);
    }
}

TEST_F(WindTestFormTest, MakeOverStoredItemsAsksFirst) {
    frmWindTest& f = Load();
    VQWind& wind = *Document()->Wind();
    wind.WindDataClear();
    wind.WindData(1, "2,1,6,1,9.1,2.9,2.9,0,4.55,1,0");
    // The item was put straight into the document, so the table is read from it first and the list
    // filled from the table. The command then finds existing data to ask about.
    WindItemRead();
    WindItemListFill(0, f.LstView);
    ASSERT_EQ(f.LstView->topLevelItemCount(), 1);
    // "No" must leave both the stored item and the changed flag as they were.
    platform.messages->QueueAnswer(kResNo);
    QTest::mouseClick(f.cmdAreaCalc, Qt::LeftButton);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(
        Boxes().back().text,
        "風圧力算定用見付面積は、再計算され 既存のｿﾞｰﾝﾃﾞｰﾀは、変更されます。\r\nよろしいですか");
    EXPECT_EQ(Boxes().back().title, "風圧力算定用見付面積の計算");
    // No: the typed item stays.
    ASSERT_EQ(wind.WindDataCount(), 1);
    EXPECT_EQ(wind.WindData(1), "2,1,6,1,9.1,2.9,2.9,0,4.55,1,0");
    EXPECT_FALSE(f.Changed());
}

TEST_F(WindTestFormTest, PreviewAndWindForceWithoutItemsSaySo) {
    frmWindTest& f = Load();
    Document()->Wind()->WindDataClear();
    // The handler is called directly: with no items the button may be disabled, and a simulated
    // click on it would do nothing.
    f.cmdMitukeCalc_Click();
    EXPECT_EQ(Boxes().back().text, "風圧力用見付面積ﾃﾞｰﾀが設定されていません。");
    EasyMode = 1;
    f.cmdCalc_Click();
    EXPECT_EQ(Boxes().back().text, "風圧力用見付面積ﾃﾞｰﾀが設定されていません。");
    EXPECT_EQ(Boxes().back().style, kExclamation);
    EasyMode = 0;
}

TEST_F(WindTestFormTest, WindForceWithoutEccentricityPrintsTheHeldShears) {
    ReportEngine engine(platform);
    // Stands in for opening a print job and returns 0, so the chapter can be composed into the
    // engine's pages. The hook is global and is emptied again after the run.
    ChapterJobOpen = [](int16_t, intptr_t, const std::string&) -> int16_t { return 0; };
    frmWindTest& f = Load();
    VQWind& wind = *Document()->Wind();
    wind.WindDataClear();
    wind.WindData(1, "2,1,6,1,9.1,2.9,2.9,0,4.55,1,0");
    // Gives each storey and direction its own figure: X gets 12344 and 12343, Y gets 23455 and
    // 23454. Finding 12344 on paper therefore points to the held X shear of storey 1.
    for (int16_t k = 1; k <= 2; ++k) {
        wind.XWindP(k, 12345 - k);
        wind.YWindP(k, 23456 - k);
    }
    Document()->CalcCondition_Hensin(1, 0);
    wind.Gx(2, 0);
    // Emptied beforehand, so any area other than 0 at the end would show that the wind-force
    // calculation ran after all.
    gWindForce.area = {};
    EasyMode = 1;
    f.cmdCalc_Click();
    EasyMode = 0;
    ChapterJobOpen = {};
    bool held = false;
    // Looks through the engine's page list first, then through the current page, since the figure
    // may stand on either.
    for (const PrintPage& p : engine.Pages())
        for (const PrintTextItem& t : ReportEngine::Texts(p))
            held = held || t.text.find("12344") != std::string::npos;
    for (const PrintTextItem& t : ReportEngine::Texts(engine.Page()))
        held = held || t.text.find("12344") != std::string::npos;
    EXPECT_TRUE(held);
    // No wind-force run: its areas stay empty.
    for (const auto& d : gWindForce.area)
        for (float a : d) EXPECT_EQ(a, 0.0f);
}

TEST_F(WindTestFormTest, ALookAtAMixedHouseChangesNothing) {
    // Drops the project opened by SetUp. The gene and rei members still belong to that one, so
    // this test reads from the new document instead.
    DocumentSet(nullptr);
    ASSERT_EQ(ProjectOpenFile(DataPath("roundtrip/type4_2f_mixed.vqh")), -1);
    VQRei46& r = *Document()->Rei46();
    // Held as a copy, so the comparison at the end is with the text as it was before the form
    // touched it.
    const std::string formula = r.MitukeSikiX();
    // The formula must contain a CR LF for the test to mean anything: the text box works with
    // plain LF, and a careless write-back would alter the stored text.
    ASSERT_NE(formula.find("\r\n"), std::string::npos);
    // Clears the modified mark left by opening, so a mark found after closing would come from the
    // form.
    Document()->Modify(0);
    // The ridges give no roof height: keep the general one.
    platform.messages->QueueAnswer(kResNo);
    frmWindTest& f = Load();
    EXPECT_EQ(f.txtMitukeA[0]->toPlainText(), "4.55*2.9\n+1.2");
    EXPECT_TRUE(f.close());
    EXPECT_EQ(Document()->Modify(), 0);
    // The formula keeps its line break, as the chapter prints it.
    EXPECT_EQ(r.MitukeSikiX(), formula);
}
}  // namespace
}  // namespace zel::test
