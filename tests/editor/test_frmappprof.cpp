// The colour dialog offscreen: a field refusing 256 by keyboard, the
// cross-hair preview on the plan sample, "ｷｬﾝｾﾙ" storing nothing; and the
// settings and help menus of the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "cadin_fixture.h"
#include "editor/forms/frmappprof.h"
#include "editor/forms/frmcadin.h"
#include "platform/qt/modal_exec.h"
#include "test_support.h"

namespace zel::test {
namespace {

class FrmAppProfTest : public CadInTest {
protected:
    void TearDown() override {
        ModalExecRunner() = nullptr;
        CadInTest::TearDown();
    }
};

TEST_F(FrmAppProfTest, FieldsPreviewAndCancel) {
    frmAppProf d;
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.cmbMem->currentText(), "柱");
    EXPECT_TRUE(d.cmbMem->isEnabled());
    EXPECT_FALSE(d.cmbSelect->isEnabled());
    EXPECT_FALSE(d.cmdOrg->isEnabled());
    // 256 typed and left: refused, the focus stays.
    d.txtRGB[0]->setFocus();
    d.txtRGB[0]->selectAll();
    QTest::keyClicks(d.txtRGB[0], "256");
    QTest::keyClick(d.txtRGB[0], Qt::Key_Tab);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked()[0].text, "0から255までの値");
    EXPECT_TRUE(d.txtRGB[0]->hasFocus());
    d.txtRGB[0]->selectAll();
    QTest::keyClicks(d.txtRGB[0], "255");
    QTest::keyClick(d.txtRGB[0], Qt::Key_Tab);
    EXPECT_EQ(d.hsColor[0]->value(), 255);
    // "十字ｶｰｿﾙ" of the other list: the pointer over the plan sample draws
    // the preview there.
    QTest::mouseClick(d.Option1[1], Qt::LeftButton);
    EXPECT_TRUE(d.cmbSelect->isEnabled());
    d.cmbSelect->setFocus();
    for (int i = 0; i < 5; ++i) QTest::keyClick(d.cmbSelect, Qt::Key_Down);
    EXPECT_EQ(d.cmbSelect->currentText(), "十字ｶｰｿﾙ");
    ASSERT_TRUE(MouseMoveAndWait(d.picBase, QPoint(40, 20)));
    EXPECT_EQ(d.picBase->Cross(), QPoint(40, 20));
    EXPECT_EQ(d.lblMsg->text(),
              QString::fromStdString("十字ｶｰｿﾙの色（選択色と伏図の色の組み合せ色になります)"));
    QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(platform.settings->Has("Cad", "Count"));
}

TEST_F(FrmAppProfTest, SettingsAndHelpMenus) {
    frmCadIn window(start);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.MenuAction("mnuColor")->isVisible());
    EXPECT_TRUE(window.MenuAction("mnuHelpSub(0)")->isVisible());
    EXPECT_FALSE(window.MenuAction("mnuHelpSub(4)")->isVisible());
    int shown = 0;
    ModalExecRunner() = [&](QDialog* dialog) {
        if (qobject_cast<frmAppProf*>(dialog) != nullptr) ++shown;
        return 0;
    };
    window.MenuAction("mnuColor")->trigger();
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace zel::test
