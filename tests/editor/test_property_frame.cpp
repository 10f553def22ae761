// The member list and the property panel in the main window, offscreen:
// driven by mouse and keyboard through the widgets.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>

#include "cadin_fixture.h"
#include "editor/forms/frmcadin.h"
#include "editor/forms/property_frame.h"
#include "editor/kind_table.h"
#include "editor/menu_catalog.h"
#include "test_support.h"

namespace zel::test {
namespace {

// Drives the main window with simulated mouse and key events and reads the outcome from the
// widgets, the core's control state and the member tables. A test starts from a fresh window with
// the two-storey project open and an empty message log. Toolbar buttons pick the storey and the
// member kind, which fills the list and the panel, so they have to be pressed before rows or
// fields are touched. The helpers count rows from 1, like the data number in the panel, while Qt
// counts the items from 0.
class PropertyFrameTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        form = std::make_unique<frmCadIn>(start);
        form->show();
        // A failed assertion in SetUp keeps the test body from running, so the tests may rely on
        // the loaded plan.
        ASSERT_EQ(form->OpenProject(DataPath("project/two_storey.vqh")), 1);
        QCoreApplication::processEvents();
        // Drops boxes raised while opening, since later tests count the boxes exactly.
        platform.messages->Clear();
    }
    void TearDown() override {
        // The window has to go before the base fixture is torn down; left to the destructor, it
        // would outlive that step.
        form.reset();
        CadInTest::TearDown();
    }
    // The key must name an existing button, because the action is used unchecked.
    void Button(const char* key) { form->ButtonAction(UiBar::kToolbar1, key)->trigger(); }
    QTreeWidget& List() { return *form->LstView; }
    PropertyFrame& Panel() { return *form->Panel(); }
    QPoint RowPoint(int row) {
        // Row 3 is item 2. The rectangle is in viewport coordinates, which is why the clicks are
        // sent to the viewport and not to the list itself.
        return List().visualItemRect(List().topLevelItem(row - 1)).center();
    }
    void ClickRow(int row, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(List().viewport(), b, m, RowPoint(row));
    }
    std::vector<int> SelectedRows() {
        std::vector<int> rows;
        // Runs from top to bottom, so the result is ascending whatever the order of the clicks.
        for (int i = 0; i < List().topLevelItemCount(); ++i)
            if (List().topLevelItem(i)->isSelected()) rows.push_back(i + 1);
        return rows;
    }
    std::unique_ptr<frmCadIn> form;
};

TEST_F(PropertyFrameTest, BeamListOfLevelTwoWithItsFields) {
    Button("2f");
    Button("hari");
    ASSERT_EQ(List().topLevelItemCount(), 32);
    EXPECT_EQ(List().headerItem()->text(0), "No");
    EXPECT_EQ(List().headerItem()->text(1), "樹種番号");
    // Column 0 holds the number, so the depth, field 2 of the panel, stands in column 3.
    EXPECT_EQ(List().topLevelItem(0)->text(3), "240");
    EXPECT_EQ(form->lblMemCount->text(), "ﾃﾞｰﾀ数:32");
    EXPECT_EQ(Panel().lblProperty[4]->text(), "終点ﾚﾍﾞﾙ m");
    EXPECT_TRUE(Panel().fraWood->isVisible());
    EXPECT_FALSE(Panel().lstProperty->isVisible());
    EXPECT_EQ(Panel().lstWoodName->count(), 2);

    ClickRow(3);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{3}));
    EXPECT_EQ(Panel().txtDataNo->text(), "3");
    EXPECT_EQ(Panel().txtProperty[2]->text(), "240");
    // The depth list marks the entry equal to the field's text.
    EXPECT_EQ(Panel().lstGH->currentItem()->text(), "240");
    // Ctrl keeps the row before; the right button takes one row off.
    ClickRow(5, Qt::ControlModifier);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{3, 5}));
    ClickRow(3, {}, Qt::RightButton);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{5}));
    // The arrow key moves to the next row.
    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_Down);
    // The step starts from row 5, the one still selected, although the right button last clicked
    // row 3.
    EXPECT_EQ(SelectedRows(), (std::vector<int>{6}));
    EXPECT_EQ(Panel().txtDataNo->text(), "6");
}

TEST_F(PropertyFrameTest, TypedValuesReachTheCoreAndTheSetStoresThem) {
    Button("2f");
    Button("hari");
    ClickRow(2);
    QLineEdit* depth = Panel().txtProperty[2];
    depth->setFocus();
    // Without the selection the typed digits would join the old value instead of replacing it.
    depth->selectAll();
    QTest::keyClicks(depth, "300");
    // The core's copy of the field, under its indexed name, already has the text before the set
    // button is pressed.
    EXPECT_EQ(form->Core().ui.Control("txtProperty(2)").text, "300");
    QTest::mouseClick(Panel().cmdProperty, Qt::LeftButton);
    // Level 2, member 2, the row clicked above. Fields count from 0 and the record's values from
    // 1, so field 2 is p3.
    EXPECT_FLOAT_EQ(gMembers.plain[kind::kGird].At(2, 2).p3, 300);
    EXPECT_EQ(List().topLevelItem(1)->text(3), "300");
    // The comma key is refused in a field.
    depth->setFocus();
    QTest::keyClick(depth, ',');
    EXPECT_EQ(depth->text().count(','), 0);
}

TEST_F(PropertyFrameTest, RefusedFieldKeepsTheFocus) {
    ASSERT_TRUE(ActivateAndWait(form.get()));  // the focus moves in the active window only
    Button("2f");
    // The storey button alone leaves the seismic floor as the kind; the field numbers below depend
    // on it.
    ASSERT_EQ(form->Core().Member(), kind::kEyuka);
    // The dummy entry takes the number after the last specification: one is registered, so it is
    // 2.
    EXPECT_EQ(Panel().lstProperty->item(1)->text(), "2: ダミー");
    EXPECT_TRUE(Panel().cmbRoom->isVisible());
    EXPECT_EQ(Panel().cmbRoom->count(), 2);
    QLineEdit* ceiling = Panel().txtProperty[1];
    ceiling->setFocus();
    ceiling->selectAll();
    QTest::keyClicks(ceiling, "1.5");
    // Leaving the field is what starts its check; typing 1.5 raised no box so far.
    Panel().txtProperty[0]->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "天井高(m)");
    // The refused 1.5 gives way to 0, and the focus comes back from field 0.
    EXPECT_EQ(ceiling->text(), "0");
    EXPECT_TRUE(ceiling->hasFocus());
}

TEST_F(PropertyFrameTest, HintsFollowTheMouse) {
    Button("2f");
    Button("ewall");
    ASSERT_TRUE(MouseMoveAndWait(Panel().txtProperty[3]));
    EXPECT_EQ(form->txtMsg->toPlainText(), "傾斜軸組のとき 1 とする。斜め壁は傾斜不可。");
    // With an empty list, item(0) below would be null.
    ASSERT_GT(Panel().lstProperty->count(), 0);
    ASSERT_TRUE(MouseMoveAndWait(
        Panel().lstProperty->viewport(),
        Panel().lstProperty->visualItemRect(Panel().lstProperty->item(0)).center()));
    EXPECT_TRUE(form->txtMsg->toPlainText().startsWith("基準法用:"));
}

// Tab into a field gives that field's hint, whatever the pointer rests on.
TEST_F(PropertyFrameTest, HintsFollowTheFocusOfTheKeys) {
    ASSERT_TRUE(ActivateAndWait(form.get()));
    Button("2f");
    Button("tumakabe");
    ASSERT_EQ(form->Core().Member(), kind::kTumakabe);
    // The pointer is parked on field 2 so that its hint is showing; the Tab below must replace it
    // while the mouse stays still.
    ASSERT_TRUE(MouseMoveAndWait(Panel().txtProperty[2]));
    ASSERT_TRUE(form->txtMsg->toPlainText().startsWith(Panel().lblProperty[2]->text()));
    Panel().txtProperty[2]->setFocus();
    QTest::keyClick(Panel().txtProperty[2], Qt::Key_Tab);
    ASSERT_TRUE(Panel().txtProperty[3]->hasFocus());
    EXPECT_EQ(form->txtMsg->toPlainText(), Panel().lblProperty[3]->text() + "を設定ください。");
    QTest::keyClick(Panel().txtProperty[3], Qt::Key_Backtab);
    EXPECT_EQ(form->txtMsg->toPlainText(), Panel().lblProperty[2]->text() + "を設定ください。");
}

// Every field of every member kind on every storey, with the value the
// program put there and the focus in it: a switch to another kind or
// storey happens without a box of the field's check. A value typed there
// is checked on leaving, as before.
TEST_F(PropertyFrameTest, AValueTheProgramPutThereHoldsNoSwitch) {
    ASSERT_TRUE(ActivateAndWait(form.get()));
    std::vector<std::string> kinds;
    // The kinds come from the toolbar's own catalog, so a kind added there is tried here too.
    // Separators and keys without a positive kind are left out.
    for (const ButtonDef& d : Toolbar1Catalog())
        if (!d.separator && ToolbarKeyKind(d.key) > 0) kinds.push_back(d.key);
    ASSERT_GT(kinds.size(), 20u);
    int fields = 0;
    for (const char* storey : {"1f", "2f", "3f", "rf"}) {
        QAction* s = form->ButtonAction(UiBar::kToolbar1, storey);
        // A storey button that cannot be pressed would leave the former storey showing and test it
        // twice.
        if (!s || !s->isVisible() || !s->isEnabled()) continue;
        Button(storey);
        for (size_t i = 0; i < kinds.size(); ++i) {
            QAction* a = form->ButtonAction(UiBar::kToolbar1, kinds[i]);
            if (!a || !a->isVisible() || !a->isEnabled()) continue;
            a->trigger();
            for (int f = 0; f < 5; ++f) {
                QLineEdit* field = Panel().txtProperty[static_cast<size_t>(f)];
                if (!field->isVisible() || !field->isEnabled()) continue;
                const std::string where =
                    std::string(storey) + " " + kinds[i] + " field " + std::to_string(f) + " " +
                    Panel().lblProperty[static_cast<size_t>(f)]->text().toStdString();
                // The field checks tell under the field's caption.
                std::vector<std::string> captions;
                // Read before the switch, because afterwards the labels belong to the next kind.
                for (QLabel* l : Panel().lblProperty)
                    if (!l->text().isEmpty()) captions.push_back(l->text().toStdString());
                field->setFocus();
                QCoreApplication::processEvents();
                // Cleared once the focus has settled, so the log holds just what the switch
                // raises.
                platform.messages->Clear();
                // To the next kind, and back with the storey button.
                const std::string next = kinds[(i + 1) % kinds.size()];
                // The last kind wraps round to the first. If the next button cannot be pressed,
                // the storey button serves as the switch.
                if (QAction* n = form->ButtonAction(UiBar::kToolbar1, next);
                    n && n->isVisible() && n->isEnabled())
                    n->trigger();
                else
                    Button(storey);
                QCoreApplication::processEvents();
                // Other boxes are allowed, for instance about missing specifications; a title
                // equal to a field's caption marks a field check.
                for (const auto& asked : platform.messages->asked())
                    EXPECT_TRUE(std::find(captions.begin(), captions.end(), asked.title) ==
                                captions.end())
                        << where << ": " << asked.title << " " << asked.text;
                ++fields;
                // The switch may have left another kind showing, so the one under test is chosen
                // again for its next field.
                Button(storey);
                a->trigger();
            }
        }
    }
    // Guards against a pass in which the skips above left almost nothing to test.
    EXPECT_GT(fields, 60);
    // Typed, the value is checked: a ceiling of 1.5 m on a floor.
    Button("2f");
    Button("eyuka");
    QLineEdit* ceiling = Panel().txtProperty[1];
    ceiling->setFocus();
    ceiling->selectAll();
    QTest::keyClicks(ceiling, "1.5");
    // Emptied after typing and before leaving, so the single box expected below comes from the
    // change of focus.
    platform.messages->Clear();
    Panel().txtProperty[0]->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, "天井高(m)");
}

}  // namespace
}  // namespace zel::test
