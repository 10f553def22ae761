// The design-conditions dialog offscreen: clicks run the option rules,
// label messages, the spare pull-out boxes, OK and Cancel, and its use
// from the general-items dialog.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "common/qt/vqmylib_widgets.h"
#include "gene_fixture.h"
#include "platform/qt/qt_platform.h"
#include "project/forms/frmcalcdata.h"
#include "project/gene_edit.h"
#include "test_support.h"

namespace zel {
namespace {

using test::GeneDialogTest;

// Adds a record of the dialog's messages to the general-items fixture. A label is emptied again
// after its message has been held, so its text has to be caught during the hold.
class CalcDataDialogTest : public GeneDialogTest {
protected:
    void SetUp() override {
        GeneDialogTest::SetUp();
        VQmyLib::MsgLabelHold() = [this](QLabel* label) { held.push_back(FromQ(label->text())); };
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be gone before the fixture is. EasyMode is
        // global and is changed by the dialog under test.
        VQmyLib::MsgLabelHold() = nullptr;
        EasyMode = 0;
        GeneDialogTest::TearDown();
    }
    std::vector<std::string> held;
};

TEST_F(CalcDataDialogTest, ClickRunsTheRuleAndShowsItsMessage) {
    Open();
    Document()->CalcCondition_Hensin(0, 1);
    frmCalcData d;
    EXPECT_EQ(d.SSTab1->currentIndex(), 0);
    ASSERT_TRUE(d.chkHensin[0]->isChecked());
    // The click would clear the box, but the rule sets it again and explains why in the label.
    d.chkHensin[0]->click();
    EXPECT_TRUE(d.chkHensin[0]->isChecked());
    EXPECT_EQ(held, std::vector<std::string>{"許容応力度設計では、必須"});
    EXPECT_TRUE(d.lblMsg->text().isEmpty());  // cleared after the hold

    // The irregular plan brings the diaphragm options back.
    d.chkHorizontal[1]->setChecked(true);
    // setChecked does not emit clicked, so no option rule runs; the state the form keeps beside
    // the widget is set by hand to match.
    d.Form().chkHorizontal[1].on = true;
    d.optPlan[1]->click();
    EXPECT_FALSE(d.chkHorizontal[1]->isChecked());
    EXPECT_TRUE(d.chkSkipPrint[0]->isEnabled());
}

TEST_F(CalcDataDialogTest, SparePullOutBoxesCopyEachOther) {
    Open();
    frmCalcData d;
    d.show();
    // Keyboard focus only moves in an active window, and the copying below depends on a field
    // losing focus.
    ASSERT_TRUE(test::ActivateAndWait(&d));
    d.SSTab1->setCurrentIndex(6);
    d.txtPlus[0]->setFocus();
    QApplication::processEvents();
    d.txtPlus[0]->selectAll();
    QTest::keyClicks(d.txtPlus[0], "1200");
    // Moving the focus away ends the edit of the first box, and that is when its text is copied to
    // the second.
    d.chkRei46->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d.txtPlus[1]->text(), QString("1200"));
    d.cmdOK->click();
    EXPECT_EQ(d.ReturnType, 1);
    EXPECT_EQ(gModel.DataChangedState, 2);
}

TEST_F(CalcDataDialogTest, CancelWritesNothingButTheSimplifiedMode) {
    Open();
    // The type must be set before the dialog is built, since the constructor picks the first tab
    // and hides others by it.
    CurrentAppType = 3;
    G().Rei46Out(1);
    {
        frmCalcData d;
        EXPECT_EQ(d.SSTab1->currentIndex(), 6);
        EXPECT_FALSE(d.SSTab1->isTabVisible(2));
        d.chkEasyZH->click();
        EXPECT_TRUE(d.chkWind->isChecked());
        EXPECT_FALSE(d.chkWind->isEnabled());
        d.cmdCancel->click();
        EXPECT_EQ(d.ReturnType, 0);
    }
    EXPECT_EQ(platform.settings->Get("File", "EasyZH"), "1");
    EXPECT_EQ(EasyMode, 1);
    EXPECT_EQ(G().Rei46Out(), 1);  // nothing written
}

TEST_F(CalcDataDialogTest, GeneralItemsDialogPassesItsBoxes) {
    Open();
    auto f = Load();
    // Only the boxes are set, not the document, so what the inner dialog shows must have been
    // handed over by CalcDataShow.
    f->chkHensin[0]->setChecked(true);
    f->chkHensin[1]->setChecked(true);
    f->chkSnow[0]->setChecked(true);
    bool opened = false;
    // Stands in for the modal loop: it works the inner dialog directly and returns 1 as its
    // result, or 0 for a dialog of another kind.
    ModalExecRunner() = [&](QDialog* dlg) {
        auto* c = qobject_cast<frmCalcData*>(dlg);
        if (!c) return 0;
        opened = true;
        EXPECT_TRUE(c->chkHensin[1]->isChecked());
        EXPECT_TRUE(c->chkSnow[0]->isChecked());
        c->chkHensin[1]->click();  // cleared in the design conditions
        c->cmdOK->click();
        return 1;
    };
    f->CalcDataShow();
    EXPECT_TRUE(opened);
    // The cleared switch comes back to the outer box as well as to the document.
    EXPECT_FALSE(f->chkHensin[1]->isChecked());
    EXPECT_EQ(Document()->CalcCondition_Hensin(1), 0);
}

}  // namespace
}  // namespace zel
