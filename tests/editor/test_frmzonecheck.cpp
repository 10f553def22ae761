// The zone check window driven offscreen by mouse and keyboard.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "cadin_fixture.h"
#include "editor/forms/frmzonecheck.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "model/zoning.h"
#include "platform/qt/modal_exec.h"

namespace zel::test {
namespace {

// Places two zones and three members in a loaded project, then drives the zone check window
// through real clicks and keys. SetUp leaves the member list that both tests pass to FormShow. One
// test works with the window open and edits a mask down to the stored record; the other goes
// through the main window's menu command, where a modal runner stands in for the user. Both end by
// checking the main window's check state and its calculation menu.
class FrmZoneCheckTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Open("project/type4.vqh");
        gModel.ZoningSetting = 1;
        // Two zones side by side; beams across their common side and into
        // the standard zone, a column inside zone 1.
        MemberSet(kind::kZoning, 1, 1, MemberRec{0.5f, 0.5f, 4, 4, 0, 0, 0, 0, 0, 1});
        MemberSet(kind::kZoning, 1, 2, MemberRec{4, 0.5f, 8, 4, 0, 0, 0, 0, 0, 2});
        gModel.ZoneRecordCount = 2;
        MemberSet(kind::kGird, 2, 1, Rec(2, 2, 6, 2));
        // Zone 2 ends at x = 8, so this beam from 2 to 9 leaves both zones, while the one above
        // only crosses x = 4.
        MemberSet(kind::kGird, 2, 2, Rec(2, 3, 9, 3));
        MemberSet(kind::kColm, 1, 1, Rec(1, 1));
        // Has to follow the zones and members, since it works from what is stored by then.
        ZoneMaskAssign(list, 0);
    }
    void TearDown() override {
        // The runner outlives a test, and its lambda holds references to that test's locals, so it
        // must not reach the next one.
        ModalExecRunner() = nullptr;
        CadInTest::TearDown();
    }
    static QTreeWidgetItem* Row(frmZoneCheck& f, int i) { return f.ListView1->topLevelItem(i); }
    static void ClickRow(frmZoneCheck& f, int i) {
        QTreeWidgetItem* item = Row(f, i);
        const QRect r = f.ListView1->visualItemRect(item);
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the tree itself.
        QTest::mouseClick(f.ListView1->viewport(), Qt::LeftButton, {}, r.center());
    }
    std::vector<MemberCode> list;
};

TEST_F(FrmZoneCheckTest, StraddlingMembersZoneSetAndFinish) {
    frmZoneCheck* f = frmZoneCheck::FormShow(*w, nullptr, list, 2, 0);
    ASSERT_NE(f, nullptr);
    // Closing may delete the window; the QPointer then turns null, where f would dangle.
    QPointer<frmZoneCheck> alive(f);
    EXPECT_EQ(f->windowTitle(), "ゾーン区画確認");
    EXPECT_EQ(f->cmbMember->currentText(), " またぎ対象のみ");
    EXPECT_TRUE(f->chkMuluti->isChecked());
    ASSERT_EQ(f->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(Row(*f, 0)->text(2), "梁 ");
    EXPECT_EQ(Row(*f, 0)->text(5), "1 + 2");
    EXPECT_EQ(Row(*f, 1)->text(6), "0 + 1");
    EXPECT_EQ(f->lblMsg->text(), "複数ｿﾞｰﾝ設定：2 ヶ  　");
    EXPECT_FALSE(f->cmdZoneSet->isEnabled());

    ClickRow(*f, 1);
    EXPECT_TRUE(f->cmdZoneSet->isEnabled());
    // Typed keys add to whatever text the box already holds.
    f->txtZone->clear();
    QTest::keyClicks(f->txtZone, "0..2");
    QTest::mouseClick(f->cmdZoneSet, Qt::LeftButton);
    EXPECT_EQ(Row(*f, 1)->text(6), "0 + 2");
    MemberRec m;
    ASSERT_EQ(MemberGet(kind::kGird, 2, 2, m), 1);
    // One bit per zone number: zones 0 and 2 give 1 + 4 = 5. The doubled dot adds no zone 1.
    EXPECT_EQ(m.zone, 5);

    // Every member of a kind, with the box unchecked.
    f->chkMuluti->click();
    f->cmbMember->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test
    // sends it.
    emit f->cmbMember->activated(3);
    EXPECT_EQ(f->cmbMember->currentText(), " 柱");
    EXPECT_EQ(f->ListView1->topLevelItemCount(), 1);

    QTest::mouseClick(f->cmdExit[0], Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    EXPECT_EQ(w->ZoneMatagariCheck(), 1);
    EXPECT_TRUE(Menu("mnuCalc").enabled);
}

TEST_F(FrmZoneCheckTest, EscapeLeavesAsCancelAndTheMenuCommandWaitsForTheWindow) {
    // The main window's own path: "区分設定" shows the window modally.
    w->dialogs.zoneCheck = [this](const std::vector<MemberCode>& l, int32_t check, int16_t modal) {
        frmZoneCheck::FormShow(*w, nullptr, l, check, modal);
    };
    // Without this flag the checks inside the runner would pass unnoticed if it were never called.
    bool ran = false;
    ModalExecRunner() = [&](QDialog* d) {
        ran = true;
        auto* f = dynamic_cast<frmZoneCheck*>(d);
        EXPECT_NE(f, nullptr);
        // Calculation stays disabled while the command waits here, and is enabled again once it
        // returns.
        EXPECT_FALSE(Menu("mnuCalc").enabled);
        QTest::keyClick(f, Qt::Key_Escape);
        return 0;
    };
    w->mnuZoneCheckSub_Click(2);
    EXPECT_TRUE(ran);
    // Escape leaves 0, where the exit button in the test above leaves 1.
    EXPECT_EQ(w->ZoneMatagariCheck(), 0);
    EXPECT_FALSE(Menu("mnuZoneCheckSub(2)").checked);
    EXPECT_EQ(w->ui.Panel("cmd"), "区分設定(元に戻す)");
    EXPECT_TRUE(Menu("mnuCalc").enabled);
}

}  // namespace
}  // namespace zel::test
