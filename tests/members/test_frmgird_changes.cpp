// The section changes and the wind-resisting beams of the beam design
// dialog offscreen, driven through its buttons: a width replaced on the
// level, the storey standard, the individual change of a beam carrying a
// bearing wall, "Dで再計算" with nothing to do, and the wind-beam frame.
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "chapter_capture.h"
#include "common/numrules.h"
#include "members/forms/frmgird.h"
#include "platform/msgbox.h"
#include "platform/qt/qt_platform.h"
#include "walls/vqbendwall.h"
#include "wind_fixture.h"

namespace zel::test {
namespace {

std::string Cell(QTreeWidget* l, int row, int col) { return FromQ(l->topLevelItem(row)->text(col)); }

void Choose(QComboBox* c, const char* text) {
    const int i = c->findText(ToQ(text));
    ASSERT_GE(i, 0) << text;
    c->setCurrentIndex(i);
}

// Message i the dialog showed.
const ScriptedMessages::Asked& Nth(const ScriptedMessages& m, size_t i) {
    static const ScriptedMessages::Asked none;
    if (i >= m.asked().size()) {
        ADD_FAILURE() << "no message " << i;
        return none;
    }
    return m.asked()[i];
}

class FrmGirdChangesTest : public GirdDesignTest {
protected:
    // The dialog over the three-span beam 120 wide (middle span needs 240),
    // level 2 listed.
    frmGird* Opened(const std::function<void()>& before = {}) {
        ThreeSpanBeam(180);
        WriteLoads({{Pt(1, 1), Pt(5, 1), 450, 4}, {Pt(5, 1), Pt(9, 1), 1000, 4},
                    {Pt(9, 1), Pt(13, 1), 450, 4}});
        if (before) before();
        const GirdDesignEnv env = Env();
        auto* f = new frmGird(nullptr, &env);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Open(1, [] {}, [this] { ++off; });
        QTest::mouseClick(f->optKai[1], Qt::LeftButton);
        return f;
    }
    static void Close(frmGird* f) {
        f->Design().stored = true;
        QTest::mouseClick(f->cmdGerdExit, Qt::LeftButton);
    }
    const ScriptedMessages::Asked& Said(size_t i = 0) { return Nth(*platform.messages, i); }
    int off = 0;
};

// A width no row has: the report names both and nothing changes. With
// "指定をﾘｽﾄに", typed 120 and list 105, the rows 120 wide become 105 wide.
TEST_F(FrmGirdChangesTest, WidthOnTheLevel) {
    QPointer<frmGird> f = Opened();
    ASSERT_EQ(f->lstViewGird->topLevelItemCount(), 3);
    Choose(f->cmbGB, "105");
    f->txtGBD[0]->setText("120");
    platform.messages->Clear();
    QTest::mouseClick(f->cmdGBChange, Qt::LeftButton);
    EXPECT_EQ(Said().text, "105を 120 に変更するものはありません");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Cell(f->lstViewGird, r, kGlB), "120") << r;

    f->Design().stored = true;
    f->chkList->setChecked(true);
    platform.messages->Clear();
    QTest::mouseClick(f->cmdGBChange, Qt::LeftButton);
    EXPECT_EQ(Said().text, "3ｹ と その他同一梁の巾 120 を 105 に変更しました。");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Cell(f->lstViewGird, r, kGlB), "105") << r;
    EXPECT_FALSE(f->Design().stored);
    EXPECT_TRUE(f->isEnabled());
    Close(f);
}

// "階標準断面設定" with "再計算": the storey frame shows 105x150 and species 1,
// the beam object keeps them, and the rows are searched from that section.
TEST_F(FrmGirdChangesTest, StoreyStandard) {
    QPointer<frmGird> f = Opened();
    Choose(f->cmbGB, "105");
    Choose(f->cmbGH, "150");
    f->cmbWoodName->setCurrentIndex(0);
    f->chkStanderdCalc->setChecked(true);
    platform.messages->Clear();
    QTest::mouseClick(f->cmdStanderdBD, Qt::LeftButton);
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_EQ(FromQ(f->txtKaiBD[1]->text()), "105x150");
    EXPECT_EQ(FromQ(f->txtMaterial[1]->text()), "1");
    EXPECT_EQ(B().KaiB(2), 105);
    EXPECT_EQ(B().KaiD(2), 150);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Cell(f->lstViewGird, r, kGlB), "105") << r;
        EXPECT_EQ(Cell(f->lstViewGird, r, kGlMinD), "240") << r;
    }
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(FromQ(f->lblMsg->text()), "");
    Close(f);
}

// "個別変更" of the middle piece of a beam carrying a bearing wall: the
// question carries the extra lines, Yes switches member design off in the
// main window and the whole beam takes the width. Nothing selected: the
// message and no question.
TEST_F(FrmGirdChangesTest, IndividualChangeOfAWallBeam) {
    VQBendWall& bend = *doc->BendWall();
    QPointer<frmGird> f = Opened([&] {
        Put(kind::kEwall, 2, {Rec(2, 1, 4, 1, 1)});
        bend.BendEwallSet();
        bend.BendWallGird();
    });
    ASSERT_NE(bend.BendGirdIndex(2, 1), 0);
    Choose(f->cmbGB, "105");
    Choose(f->cmbGH, "150");
    f->lstViewGird->clearSelection();
    platform.messages->Clear();
    QTest::mouseClick(f->cmdEditBD[1], Qt::LeftButton);
    EXPECT_EQ(Said().text, "選択されていないかもしれません\r\n条件に合う選択ﾃﾞｰﾀはありません");
    EXPECT_EQ(off, 0);

    f->lstViewGird->topLevelItem(1)->setSelected(true);
    f->Design().stored = true;
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResYes);
    QTest::mouseClick(f->cmdEditBD[1], Qt::LeftButton);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(Said().text,
              "1ｹの耐力壁支持梁を変更します。\r\n"
              "曲げ影響、耐力壁壁長さ、水平時軸力などの再検討が必要です。\r\n"
              "1ｹのﾃﾞｰﾀを再計算(同一梁も再計算)します。\r\nよろしいですか");
    EXPECT_EQ(off, 1);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Cell(f->lstViewGird, r, kGlB), "105") << r;
        EXPECT_EQ(Cell(f->lstViewGird, r, kGlMinD), "240") << r;
    }
    EXPECT_TRUE(f->lstViewGird->selectedItems().isEmpty());
    EXPECT_FALSE(f->Design().stored);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Close(f);
}

// After the batch every piece was calculated with its minD: "Dで再計算" has
// nothing to do, says so and leaves the dialog enabled.
TEST_F(FrmGirdChangesTest, RecalculateWithDNothingToDo) {
    QPointer<frmGird> f = Opened();
    platform.messages->Clear();
    QTest::mouseClick(f->cmdMin2D, Qt::LeftButton);
    EXPECT_EQ(Said().text, "最小断面が小さいものはありません");
    EXPECT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_TRUE(f->isEnabled());
    Close(f);
}

class FrmGirdWindTest : public WindFrameTest {
protected:
    frmGird* Made() {
        const GirdDesignEnv env = Env();
        auto* f = new frmGird(nullptr, &env);
        f->SSTab1->setCurrentIndex(1);
        return f;
    }
    void Add(frmGird* f, const char* level, const char* number, int answer = kResYes) {
        f->txtKai->setText(ToQ(level));
        f->txtGno->setText(ToQ(number));
        platform.messages->Clear();
        platform.messages->QueueAnswer(answer);
        QTest::mouseClick(f->cmdWindBeam[0], Qt::LeftButton);
    }
    const ScriptedMessages::Asked& Said(size_t i = 0) { return Nth(*platform.messages, i); }
    static void ClickLine(QTreeWidget* l, int row) {
        QTreeWidgetItem* it = l->topLevelItem(row);
        ASSERT_NE(it, nullptr);
        l->scrollToItem(it);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(it).center());
    }
};

// The frame end to end: a beam without walls refused under "耐風梁"; the
// front beam added (240 wide, 105 deep as a wind beam) and added again in
// place; a line clicked fills the boxes, which convert to axis numbers and
// back; deleting needs a line; the print previews the wind beams.
TEST_F(FrmGirdWindTest, TheWindBeamFrame) {
    QPointer<frmGird> f = Made();
    f->show();
    Add(f, "2", "5");
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(Said().text, "外壁面の梁でしょうか？　受圧高がゼロ");
    EXPECT_EQ(Said().title, "耐風梁");
    EXPECT_EQ(f->ListView1->topLevelItemCount(), 0);

    Add(f, "2", "1");
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(Said().title, "耐風梁計算");
    EXPECT_TRUE(Said().text.starts_with("検定比："));
    EXPECT_TRUE(Said().text.ends_with("\r\n追加登録(同一は修正)しますか？")) << Said().text;
    ASSERT_EQ(f->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(Cell(f->ListView1, 0, 0), "1");
    EXPECT_EQ(Cell(f->ListView1, 0, 3), "2.500");
    EXPECT_EQ(Cell(f->ListView1, 0, 5), "240");
    EXPECT_EQ(Cell(f->ListView1, 0, 6), "105");
    EXPECT_EQ(Cell(f->ListView1, 0, 7), "3.640");
    Add(f, "2", "1");
    EXPECT_EQ(f->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(B().WindBeamCount(), 1);

    ClickLine(f->ListView1, 0);
    EXPECT_EQ(FromQ(f->txtKai->text()), "2");
    EXPECT_EQ(FromQ(f->txtGno->text()), "1");
    EXPECT_EQ(FromQ(f->txtWindXY[0]->text()), "1.820");
    EXPECT_EQ(FromQ(f->txtWindXY[2]->text()), "5.460");
    EXPECT_EQ(FromQ(f->txtHiutiSpan->text()), "3.640");
    EXPECT_FALSE(f->chkCanty->isChecked());
    EXPECT_FALSE(f->chkChange->isChecked());
    QTest::mouseClick(f->cmdXYChange, Qt::LeftButton);
    EXPECT_TRUE(f->chkChange->isChecked());
    EXPECT_EQ(FromQ(f->txtWindXY[0]->text()), "1");
    EXPECT_EQ(FromQ(f->txtWindXY[2]->text()), "5");
    // Axis numbers in the boxes name the same beam: the line is asked to be
    // replaced; No keeps it as it was.
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResNo);
    QTest::mouseClick(f->cmdWindBeam[0], Qt::LeftButton);
    EXPECT_TRUE(Said().text.ends_with("\r\n修正登録しますか？")) << Said().text;
    EXPECT_EQ(f->ListView1->topLevelItemCount(), 1);
    QTest::mouseClick(f->cmdXYChange, Qt::LeftButton);
    EXPECT_FALSE(f->chkChange->isChecked());
    EXPECT_EQ(FromQ(f->txtWindXY[0]->text()), "1.82");

    ChapterCapture cap;
    QTest::mouseClick(f->cmdWindBeam[2], Qt::LeftButton);
    EXPECT_EQ(cap.titles, std::vector<std::string>{"梁断面算定"});
    ASSERT_EQ(cap.out->delivered.size(), 1u);
    EXPECT_NE(cap.Texts(0).find("耐風梁の検討"), std::string::npos) << cap.Texts(0);
    EXPECT_NE(cap.Texts(0).find("2G1"), std::string::npos) << cap.Texts(0);

    f->ListView1->clearSelection();
    platform.messages->Clear();
    QTest::mouseClick(f->cmdWindBeam[1], Qt::LeftButton);
    EXPECT_EQ(Said().text, "選択されていません。");
    EXPECT_EQ(Said().title, "耐風梁");
    f->ListView1->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(f->cmdWindBeam[1], Qt::LeftButton);
    EXPECT_EQ(f->ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(B().WindBeamCount(), 0);
    delete f;
}

}  // namespace
}  // namespace zel::test
