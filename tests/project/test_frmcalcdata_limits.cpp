// The design-conditions boxes that would make a member check pass by
// vanishing: a negative share of the effective shear area, and a joist
// deflection limit of 0. Typed offscreen and left with Tab as a user does.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "gene_fixture.h"
#include "members/vqneda.h"
#include "project/forms/frmcalcdata.h"
#include "test_support.h"

namespace zel {
namespace {

using test::GeneDialogTest;

class CalcDataLimitBoxTest : public GeneDialogTest {
protected:
    // Types the text into the box on its tab and leaves it with Tab: true
    // when the box let the focus go.
    static bool TypeAndLeave(frmCalcData& d, int tab, QLineEdit* box, const char* text) {
        d.SSTab1->setCurrentIndex(tab);
        QApplication::processEvents();
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        return !box->hasFocus();
    }
    // The tab page that holds the box.
    static int TabOf(frmCalcData& d, QWidget* box) {
        for (int i = 0; i < d.SSTab1->count(); ++i)
            if (d.SSTab1->widget(i)->isAncestorOf(box)) return i;
        return -1;
    }
    bool AskedPart(const std::string& part) const {
        for (const std::string& t : Texts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CalcDataLimitBoxTest, NegativeShearShareAndZeroJoistLimitAreRefused) {
    Open();
    frmCalcData d;
    d.show();
    ASSERT_TRUE(test::ActivateAndWait(&d));
    const int beamTab = TabOf(d, d.txtShearA);
    ASSERT_GE(beamTab, 0);
    EXPECT_FALSE(TypeAndLeave(d, beamTab, d.txtShearA, "-0.5"));
    EXPECT_TRUE(AskedPart("0 より大きい値としてください。"));
    Forget();
    EXPECT_TRUE(TypeAndLeave(d, beamTab, d.txtShearA, "0.5"));

    const int memberTab = TabOf(d, d.txtDelta[9]);
    ASSERT_GE(memberTab, 0);
    EXPECT_FALSE(TypeAndLeave(d, memberTab, d.txtDelta[9], "0"));
    EXPECT_TRUE(AskedPart("0 の入力は許されません。"));
    Forget();
    EXPECT_TRUE(TypeAndLeave(d, memberTab, d.txtDelta[9], "300"));
    // A rafter limit of 0 stays allowed: it means no deflection check there.
    EXPECT_TRUE(TypeAndLeave(d, memberTab, d.txtDelta[5], "0"));
    d.cmdOK->click();
    EXPECT_EQ(Document()->Neda()->Delta_GL(), 300);
}

}  // namespace
}  // namespace zel
