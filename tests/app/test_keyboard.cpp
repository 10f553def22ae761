// Desktop keyboard conventions of the shell dialogs: Tab moves on (also
// out of multi-line boxes) and reaches every control, Enter answers the
// default button, Escape the cancel button; fixed-size windows stay so.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <set>

#include "app/forms/frmabout.h"
#include "project/forms/frmcomment.h"
#include "app/forms/frmoption.h"
#include "app/forms/frmtemplete.h"
#include "app/template_logic.h"
#include "platform/qt/qt_platform.h"
#include "project/vqgene.h"
#include "shell_fixture.h"

namespace zel {
namespace {

using test::ShellDialogTest;

class KeyboardTest : public ShellDialogTest {
protected:
    static void Show(QWidget& w) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
    }
    // Every widget the focus visits with Tab from `start`, in order, until
    // it comes back round (at most `limit` presses).
    static std::vector<QWidget*> TabRound(QWidget* window, QWidget* start, int limit = 80) {
        start->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> seen{QApplication::focusWidget()};
        for (int i = 0; i < limit; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                            Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            if (w == seen.front()) break;
            seen.push_back(w);
        }
        return seen;
    }
    static bool Has(const std::vector<QWidget*>& v, const QWidget* w) {
        return std::find(v.begin(), v.end(), w) != v.end();
    }
};

TEST_F(KeyboardTest, TabLeavesTheMultiLineBoxesAndKeepsTheirText) {
    DocumentSet(std::make_unique<VQdezeDado>());
    Document()->SetAllClass();
    frmComment comment;
    comment.LoadComment("KISOCOMMENT", "基礎・地盤に関するｺﾒﾝﾄ");
    Show(comment);
    comment.txtComment->setPlainText("地盤");
    comment.txtComment->setFocus();
    QTest::keyClick(comment.txtComment, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), comment.txtComment);
    EXPECT_EQ(FromQ(comment.txtComment->toPlainText()), "地盤");

    frmTemplete templete;
    Show(templete);
    templete.SSTab1->setCurrentIndex(1);
    QPlainTextEdit* memo = templete.txtMemo[kTabTemplates];
    memo->setPlainText("メモ");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), memo);
    EXPECT_EQ(FromQ(memo->toPlainText()), "メモ");
}

TEST_F(KeyboardTest, OptionsTabReachesEveryControlOfTheTabAndClose) {
    frmOption dlg;
    Show(dlg);
    const auto round = TabRound(&dlg, dlg.chkFolder[0]);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Has(round, dlg.chkFolder[i])) << i;
        EXPECT_TRUE(Has(round, dlg.cmdFolder[i])) << i;
    }
    EXPECT_TRUE(Has(round, dlg.txtBackUpTime));
    EXPECT_TRUE(Has(round, dlg.cmdApply[0]));
    EXPECT_TRUE(Has(round, dlg.cmdClose));
    // 閉じる comes after 適用, and Escape takes its path.
    const auto apply = std::find(round.begin(), round.end(), dlg.cmdApply[0]);
    EXPECT_TRUE(std::find(apply, round.end(), dlg.cmdClose) != round.end());
    QTest::keyClick(dlg.cmdClose, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(KeyboardTest, TemplateAppButtonsDefaultAndCancelFromTheKeyboard) {
    test::RecordingTemplateHost host;
    frmTemplete dlg(&host);
    Show(dlg);
    const auto round = TabRound(&dlg, dlg.Picture1[0]);
    for (auto* b : dlg.Picture1) EXPECT_TRUE(Has(round, b));
    // Space selects the focused application button.
    dlg.Picture1[1]->setFocus();
    QTest::keyClick(dlg.Picture1[1], Qt::Key_Space);
    EXPECT_EQ(dlg.SelectedAppType(), kAppQWood);
    EXPECT_TRUE(dlg.Picture1[1]->sunken());
    // Enter answers the shown tab's OK: without a file it asks for one.
    QTest::keyClick(dlg.LstView[dlg.SSTab1->currentIndex() == 0 ? kTabRecent : kTabTemplates],
                    Qt::Key_Return);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked().back().text, "ﾌｧｲﾙを選択ください。");
    EXPECT_TRUE(dlg.isVisible());
    // Escape is ｷｬﾝｾﾙ: the application type goes back to 0.
    CurrentAppType = kAppVqwood;
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(CurrentAppType, 0);
}

TEST_F(KeyboardTest, VersionDialogKeepsItsSize) {
    frmAbout dlg;
    Show(dlg);
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_GE(dlg.width(), dlg.minimumSizeHint().width());
    QTest::keyClick(&dlg, Qt::Key_Return);  // OK is the default button
    EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
}  // namespace zel
