// The coordinate windows offscreen, driven by mouse and keyboard: the
// position frame of the main window, the axis-spacing dialog from its menu,
// the polygon dialog from the member list and the whole-building move dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "cadin_fixture.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/frmjikuset.h"
#include "editor/forms/frmmove.h"
#include "editor/forms/frmposedit.h"
#include "editor/forms/property_frame.h"
#include "member_builders.h"
#include "model/axis_coord.h"
#include "platform/qt/modal_exec.h"
#include "test_support.h"

namespace zel::test {
namespace {

// Drives the real main window without a display. Each test acts through widgets and actions, then
// checks the outcome in the global member store gMembers and in the message boxes recorded by
// platform.messages, so both the forms and the code behind them are covered. SetUp opens a
// two-storey project, and the coordinates the tests expect come from it.
class CoordFormsTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        form = std::make_unique<frmCadIn>(start);
        form->show();
        ASSERT_EQ(form->OpenProject(DataPath("project/two_storey.vqh")), 1);
        // Pending show and layout events run here, because ClickRow later takes its click point
        // from the laid-out list.
        QCoreApplication::processEvents();
        // Boxes from opening the project are dropped, so a test can count just those it causes
        // itself.
        platform.messages->Clear();
    }
    void TearDown() override {
        // The runner goes first: the tests store lambdas that capture their locals by reference,
        // and those locals no longer exist at this point. The window is then destroyed before the
        // base fixture tears down.
        ModalExecRunner() = nullptr;
        form.reset();
        CadInTest::TearDown();
    }
    void Button(const char* key) { form->ButtonAction(UiBar::kToolbar1, key)->trigger(); }
    QTreeWidget& List() { return *form->LstView; }
    // Rows count from 1, while topLevelItem counts from 0. The click goes to the viewport because
    // visualItemRect gives viewport coordinates.
    void ClickRow(int row) {
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                          List().visualItemRect(List().topLevelItem(row - 1)).center());
    }
    template <typename T>
    T* Find(const char* name) {
        // Looks up a descendant by object name and type. A miss is recorded as a failure but does
        // not stop the test, and the caller gets null.
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Replaces a box's text as the user does: select all, type.
    static void TypeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    std::unique_ptr<frmCadIn> form;
};

TEST_F(CoordFormsTest, PositionFrameShowsAndConvertsTheSelectedBeam) {
    Button("2f");
    Button("hari");
    ClickRow(1);
    auto* x1 = Find<QLineEdit>("txtPos(0)");
    auto* x2 = Find<QLineEdit>("txtPos(2)");
    // Beam 1 of level 2 runs along X1 from Y1 to Y3 (1.82 m).
    EXPECT_TRUE(Find<QRadioButton>("optPos(0)")->isChecked());
    EXPECT_EQ(Find<QRadioButton>("optPos(0)")->text(), "(&J) ﾓｼﾞｭｰﾙ変換");
    EXPECT_EQ(x1->text(), "1.0000");
    EXPECT_EQ(Find<QLineEdit>("txtPos(3)")->text(), "3.0000");
    EXPECT_EQ(form->lblKabeL->text(), "1.8200");
    EXPECT_EQ(form->lblUnit->text(), "長さ (m)");
    // Absolute mode by mouse; the end moved to X2 by the keyboard.
    QTest::mouseClick(Find<QRadioButton>("optPos(1)"), Qt::LeftButton);
    EXPECT_EQ(x1->text(), "1.8200");
    // Only X2 is retyped. The other three boxes keep the values shown, so the beam should become
    // (1.82, 1.82) to (2.73, 3.64).
    TypeInto(x2, "2.73");
    QTest::mouseClick(form->Panel()->cmdEdit[0], Qt::LeftButton);
    // The beam is searched for by its end points, since a conversion sorts the kind and its number
    // may change. The comparison is exact: the stored floats must equal the literals.
    bool found = false;
    for (int32_t no = 1; no <= MemberCount(kind::kGird, 2); ++no) {
        const MemberRec& m = gMembers.plain[kind::kGird].At(2, no);
        found = found || (m.x1 == 1.82f && m.y1 == 1.82f && m.x2 == 2.73f && m.y2 == 3.64f);
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(platform.messages->asked().empty());
    // Offset mode: bulk stays off for beams.
    QTest::mouseClick(Find<QRadioButton>("optPos(3)"), Qt::LeftButton);
    EXPECT_EQ(x1->text(), "0.0000");
    EXPECT_FALSE(form->Panel()->chkMulti->isEnabled());
}

TEST_F(CoordFormsTest, PositionFrameRefusesLettersAndKeepsTheFocus) {
    ASSERT_TRUE(ActivateAndWait(form.get()));  // the focus is kept in the active window only
    Button("1f");
    Button("hasira");
    ClickRow(2);
    // A column has one point, so the boxes of a second point are off.
    EXPECT_FALSE(Find<QLineEdit>("txtPos(2)")->isEnabled());
    auto* y1 = Find<QLineEdit>("txtPos(1)");
    const MemberRec before = gMembers.plain[kind::kColm].At(1, 2);
    // The text starts with a valid digit, so reading just the leading number would accept it. The
    // whole text has to be checked.
    TypeInto(y1, "3x");
    platform.messages->Clear();
    QTest::mouseClick(form->Panel()->cmdEdit[0], Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "不適当な文字が含まれています。　数値で入力してください。");
    EXPECT_TRUE(y1->hasFocus());
    EXPECT_EQ(gMembers.plain[kind::kColm].At(1, 2).y1, before.y1);
}

TEST_F(CoordFormsTest, AxisSpacingFromItsMenuByMouseAndKeyboard) {
    Put(kind::kColm, 3, {Rec(4.55f, 1.82f)});
    // The runner is called in place of the blocking modal loop, so it must be set before the menu
    // action fires. It has to show the dialog itself. The null check uses EXPECT and a return
    // because ASSERT cannot be used in a lambda that returns a value.
    ModalExecRunner() = [&](QDialog* d) {
        auto* f = qobject_cast<frmJikuSet*>(d);
        EXPECT_NE(f, nullptr);
        if (f == nullptr) return 0;
        EXPECT_EQ(f->windowTitle(), "軸間隔 補助線の設定");
        // isVisibleTo answers for the dialog as if it were shown, so it works before show().
        EXPECT_FALSE(f->fraKind->isVisibleTo(f));
        EXPECT_FALSE(f->cmdDel->isEnabled());
        EXPECT_TRUE(f->chkMove->isChecked());
        EXPECT_EQ(f->lstJiku->item(0)->text(), "X 1- 2 : 0.910");
        f->show();
        QApplication::setActiveWindow(f);
        // The line X2-X3 by mouse, the distance by keyboard, "設定 (&V)" by Enter.
        QTest::mouseClick(f->lstJiku->viewport(), Qt::LeftButton, {},
                          f->lstJiku->visualItemRect(f->lstJiku->item(1)).center());
        EXPECT_EQ(f->txtJikuNo->text(), "2");
        f->txtJikuL->setFocus();
        QTest::keyClicks(f->txtJikuL, "1.365");
        QTest::keyClick(f->txtJikuL, Qt::Key_Return);
        EXPECT_EQ(f->lstJiku->item(1)->text(), "X 2- 3 : 1.365");
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_FALSE(f->isVisible());
        return 0;
    };
    form->MenuAction("mnuJikuSet")->trigger();
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "データの移動確認");
    // Axis indexes count from 0, so index 2 is X3: 1.82 + 0.91 + 1.365 = 4.095. The column at 4.55
    // lies beyond the widened gap and moves by the same 0.455, to 5.005.
    float x3 = 0;
    ASSERT_TRUE(JikuAxisPos(0, 2, x3));
    EXPECT_FLOAT_EQ(x3, 4.095f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(3, 1).x1, 5.005f);
    // The command's undo is offered on the undo button.
    EXPECT_EQ(form->ButtonAction(UiBar::kToolbar1, "undo")->toolTip(), "軸間設定(元に戻す)");
    EXPECT_TRUE(form->ButtonAction(UiBar::kToolbar1, "undo")->isEnabled());
}

TEST_F(CoordFormsTest, PolygonDialogFromTheMemberList) {
    PolyRec p;
    // An L shape: 3 x 1 below and 2 x 1 above, which gives the area of 5 set below.
    const float xs[] = {2, 5, 5, 4, 4, 2}, ys[] = {2, 2, 3, 3, 4, 4};
    for (int i = 0; i < 6; ++i) {
        p.x[i] = xs[i];
        p.y[i] = ys[i];
    }
    p.area = 5;
    PolyMemberSet(kind::kYuka3, 1, 1, p);
    Button("1f");
    Button("yuka");
    // Stays 0 if no row carries the polygon's mark in the last column; the assertion below then
    // stops the test before a click.
    int row = 0;
    for (int r = 0; r < List().topLevelItemCount(); ++r)
        if (List().topLevelItem(r)->text(List().columnCount() - 1) == "多/1") row = r + 1;
    ASSERT_GT(row, 0);
    ClickRow(row);
    QTest::mouseClick(Find<QRadioButton>("optPos(1)"), Qt::LeftButton);
    // Counts runner calls. Without it the test could pass over the checks inside the lambda if the
    // dialog never opened.
    int shown = 0;
    ModalExecRunner() = [&](QDialog* d) {
        auto* f = qobject_cast<frmPosEdit*>(d);
        EXPECT_NE(f, nullptr);
        if (f == nullptr) return 0;
        ++shown;
        f->show();
        QApplication::setActiveWindow(f);
        EXPECT_EQ(f->windowTitle(), "座標値変換");
        EXPECT_TRUE(f->optPos[1]->isChecked());
        EXPECT_EQ(f->txtPos3X[1]->text(), "5");
        EXPECT_EQ(f->txtPos3Y[5]->text(), "4");
        // Rows 4 to 6 emptied by the keyboard: a triangle.
        for (int i = 3; i < 6; ++i) {
            // Only the X boxes are emptied; the Y boxes keep their text, so an empty X is enough
            // to drop a row.
            f->txtPos3X[static_cast<size_t>(i)]->setFocus();
            f->txtPos3X[static_cast<size_t>(i)]->selectAll();
            QTest::keyClick(f->txtPos3X[static_cast<size_t>(i)], Qt::Key_Delete);
        }
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // The freed rows are filled with the first point again, hence X = 2.
        EXPECT_EQ(f->txtPos3X[3]->text(), "2");
        // A Y beyond the plan: refused, the focus on the box.
        f->txtPos3Y[1]->setFocus();
        f->txtPos3Y[1]->selectAll();
        QTest::keyClicks(f->txtPos3Y[1], "150");
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        EXPECT_TRUE(f->txtPos3Y[1]->hasFocus());
        QTest::mouseClick(f->cmdExit, Qt::LeftButton);
        return 0;
    };
    QTest::mouseClick(form->Panel()->cmdEdit[0], Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    PolyRec now;
    ASSERT_TRUE(PolyMemberGet(kind::kYuka3, 1, 1, now));
    EXPECT_FLOAT_EQ(now.x[4], 2);
    // The triangle (2, 2), (5, 2), (5, 3) has area 3 x 1 / 2 = 1.5. The value also shows that the
    // refused 150 left the polygon as it was.
    EXPECT_FLOAT_EQ(now.area, 1.5f);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "入力値が大きすぎます。");
}

TEST_F(CoordFormsTest, MoveDialogByKeyboard) {
    // The dialog works on this object, and the test reads the result of each attempt from it.
    MoveForm mf;
    frmMove d(mf);
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.windowTitle(), "建物全体移動");
    d.txtXY[0]->setFocus();
    QTest::keyClicks(d.txtXY[0], "0.91");
    QTest::keyClick(d.txtXY[0], Qt::Key_Tab);
    QTest::keyClicks(d.txtXY[1], "abc");
    QTest::keyClick(d.txtXY[1], Qt::Key_Return);
    EXPECT_TRUE(d.txtXY[1]->hasFocus());
    // One bad box refuses the whole move, although X already holds a valid 0.91.
    EXPECT_EQ(mf.MoveAnswer(), 0);
    d.txtXY[1]->selectAll();
    // Just Y is retyped. X still holds 0.91 from before the refusal, so both offsets apply.
    QTest::keyClicks(d.txtXY[1], "0.91");
    QTest::keyClick(d.txtXY[1], Qt::Key_Return);
    EXPECT_EQ(mf.MoveAnswer(), 1);
    // Column 5 stood at (3.64, 1.82).
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 5).x1, 4.55f);
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kColm].At(1, 5).y1, 2.73f);
    // The least Y (now 2.73) may not pass axis 0 (1.82).
    platform.messages->Clear();
    d.txtXY[1]->setFocus();
    d.txtXY[1]->selectAll();
    // 2.73 - 1 = 1.73, which is below 1.82.
    QTest::keyClicks(d.txtXY[1], "-1");
    QTest::keyClick(d.txtXY[1], Qt::Key_Return);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked()[0].text,
              "軒先を除くYの最小が 基準軸未満となる移動は出来ません");
    // The refusal sets the answer back to 0 after the earlier success.
    EXPECT_EQ(mf.MoveAnswer(), 0);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
}

}  // namespace
}  // namespace zel::test
