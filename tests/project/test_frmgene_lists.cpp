// The finish-load and member-part tabs of the general-items dialog
// offscreen: kinds, row commands with undo and redo, write-back on leaving,
// reading from another file.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "gene_fixture.h"
#include "platform/qt/qt_platform.h"
#include "project/gene_edit.h"

namespace zel {
namespace {

using test::GeneDialogTest;

class GeneListsDialogTest : public GeneDialogTest {
protected:
    void SetUp() override {
        GeneDialogTest::SetUp();
        // The undo history is shared by the whole program, so steps left by an earlier test are
        // dropped before each one.
        TheEditHistory().Clear();
    }
    // The dialog with the finish tab entered on the kind.
    std::unique_ptr<frmGene> OnKind(int16_t kind) {
        auto f = Load();
        f->SSTab1->setCurrentIndex(kGeneTabFinish);
        f->cmbFinish->setCurrentIndex(f->cmbFinish->findData(kind));
        return f;
    }
    // Fills fields by index. Index 6 is left out by the callers because the note has its own box,
    // though it takes column 6 in the list.
    static void Fields(frmGene& f, std::initializer_list<std::pair<int, const char*>> values) {
        for (const auto& [i, text] : values) f.txtFinish[static_cast<size_t>(i)]->setText(text);
    }
    static QStringList Column(QTreeWidget* tree, int c) {
        QStringList out;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i)->text(c);
        return out;
    }
};

TEST_F(GeneListsDialogTest, KindsFollowTheMixedStructure) {
    Open();
    auto f = Load();
    EXPECT_EQ(f->cmbFinish->count(), 8);
    G().MixStructure(2);
    // The kinds are listed again on request. The mixed structure adds two, one of them at row 7.
    f->FinishGridSet();
    EXPECT_EQ(f->cmbFinish->count(), 10);
    EXPECT_EQ(f->cmbFinish->itemText(7), QString("混構造柱"));
}

TEST_F(GeneListsDialogTest, EnteringTheTabShowsTheRoofs) {
    Open();
    auto f = Load();
    f->SSTab1->setCurrentIndex(kGeneTabFinish);
    EXPECT_EQ(f->FinishKindShown(), 1);
    EXPECT_EQ(f->txtFinish[1]->text(), QString("瓦ぶき(ふき土なし)"));
    EXPECT_EQ(f->txtFinishNote->toPlainText(), QString("令84条"));
    EXPECT_TRUE(f->txtFinish[7]->isEnabled());
    // Kind 9 uses fewer inputs: the third field and the database list are locked.
    f->cmbFinish->setCurrentIndex(f->cmbFinish->findData(9));
    EXPECT_FALSE(f->txtFinish[2]->isEnabled());
    EXPECT_FALSE(f->cmbDBfinish->isEnabled());
}

TEST_F(GeneListsDialogTest, AddThenUndoAndRedo) {
    Open();
    auto f = OnKind(1);
    Fields(*f, {{0, "1"}, {1, "金属板"}, {2, "200"}, {3, "200"}, {4, "190"}, {5, "0"}, {7, "1"}});
    f->txtFinishNote->setPlainText("a\nb");
    f->cmdAdd->click();
    ASSERT_EQ(f->LstView->topLevelItemCount(), 2);
    EXPECT_EQ(f->txtFinish[0]->text(), QString("2"));
    // The line break in the note is kept as a backtick, so the row stays on one line in the list
    // and in the stored text.
    EXPECT_EQ(f->LstView->topLevelItem(1)->text(6), QString("a`b"));
    EXPECT_TRUE(f->mnuUndo->isEnabled());
    f->mnuUndo->trigger();
    EXPECT_EQ(f->LstView->topLevelItemCount(), 1);
    f->mnuRedo->trigger();
    ASSERT_EQ(f->LstView->topLevelItemCount(), 2);
    EXPECT_EQ(Column(f->LstView, 1), (QStringList{"瓦ぶき(ふき土なし)", "金属板"}));
    EXPECT_EQ(f->LstView->topLevelItem(1)->text(4), QString("190"));

    // Picking the floor kind keeps the roof edits in the project.
    f->cmbFinish->setCurrentIndex(f->cmbFinish->findData(2));
    ASSERT_EQ(G().FinishRoof().Count(), 2);
    // The stored row leaves out the number and places the note between fields 5 and 7. Rows are
    // counted from 1 here.
    EXPECT_EQ(G().FinishRoof().ListString(2), "金属板,200,200,190,0,a`b,1");
    EXPECT_FALSE(f->mnuUndo->isEnabled());  // the history went with the kind
}

TEST_F(GeneListsDialogTest, FieldChecksByKind) {
    Open();
    auto f = OnKind(1);
    f->txtFinish[3]->setText("0");
    EXPECT_TRUE(f->FieldCheck(f->txtFinish[3]));
    f->txtFinish[3]->setText("abc");
    EXPECT_FALSE(f->FieldCheck(f->txtFinish[3]));
    EXPECT_EQ(Texts().back(), "不適当な文字が含まれています。　数値で入力してください。");
    // The same field accepts a 0 for kind 1 and refuses it for kind 3, so the check has to follow
    // the kind shown.
    f->cmbFinish->setCurrentIndex(f->cmbFinish->findData(3));
    f->txtFinish[3]->setText("0");
    EXPECT_FALSE(f->FieldCheck(f->txtFinish[3]));
    EXPECT_EQ(Texts().back(), "0 の入力は許されません。");
}

TEST_F(GeneListsDialogTest, ReadingAFileAddsOnlyNewNames) {
    Open();
    auto f = OnKind(1);
    Fields(*f, {{0, "1"}, {1, "ｽﾚｰﾄ"}, {2, "500"}, {3, "500"}, {4, "480"}, {5, "0"}, {7, "2"}});
    f->cmdAdd->click();  // not yet written back
    platform.fileDialogs->QueueAnswer(test::DataPath("gene/lists_read.vqi"));
    f->cmdFinishRead_Click();
    EXPECT_EQ(platform.fileDialogs->asked()[0].title, "仕上げﾃﾞｰﾀ読込");
    // The row not yet written back survives the reading, and the new name from the file goes to
    // the end without repeating a name.
    EXPECT_EQ(Column(f->LstView, 1), (QStringList{"瓦ぶき(ふき土なし)", "ｽﾚｰﾄ", "金属板ぶき"}));
    EXPECT_EQ(f->FinishKindShown(), 1);
}

TEST_F(GeneListsDialogTest, MemberPartTab) {
    Open();
    // The module sets the upper limit of the pitch: 0.91 m is 910 mm, so 910 passes and 911 does
    // not. The lower limit is 100.
    gModel.ModuleLength = 0.91f;
    auto f = Load();
    f->SSTab1->setCurrentIndex(kGeneTabMaterial);
    EXPECT_EQ(f->cmbWoodM->currentText(), QString("土台"));
    EXPECT_EQ(f->txtWoodBD->text(), QString("120x120"));
    EXPECT_EQ(f->txtWoodF[0]->text(), QString("2070"));  // ひのき

    f->cmbWoodM->setCurrentIndex(3);  // 根太
    EXPECT_TRUE(f->txtWoodPit->isEnabled());
    for (const auto& [pitch, ok] :
         {std::pair{"99", false}, {"100", true}, {"910", true}, {"911", false}}) {
        f->txtWoodPit->setText(pitch);
        EXPECT_EQ(f->FieldCheck(f->txtWoodPit), ok) << pitch;
    }
    f->txtWoodBD->setText("120*240");
    // The two sizes of a section must be joined by an x; an asterisk is refused.
    EXPECT_FALSE(f->FieldCheck(f->txtWoodBD));
    f->txtWoodBD->setText("45x60");
    EXPECT_TRUE(f->FieldCheck(f->txtWoodBD));

    // The number typed is 1, yet the new row goes to the end of the list, as the third row.
    f->txtBuiNo->setText("1");
    f->txtBuiName->setText("根太");
    f->txtWoodPit->setText("455");
    f->cmbWoodName->setCurrentIndex(0);
    f->cmdWoodAdd->click();
    ASSERT_EQ(f->lstViewWood->topLevelItemCount(), 3);
    EXPECT_EQ(f->lstViewWood->topLevelItem(2)->text(5), QString("455"));
    f->mnuUndo->trigger();
    EXPECT_EQ(f->lstViewWood->topLevelItemCount(), 2);
    f->mnuRedo->trigger();
    EXPECT_EQ(f->lstViewWood->topLevelItemCount(), 3);

    // Reading a file writes the edits back first and appends its rows.
    platform.fileDialogs->QueueAnswer(test::DataPath("gene/lists_read.vqi"));
    f->cmdWoodRead_Click();
    // Unlike the finish lists, a name already present is added again: 柱 stands here twice.
    EXPECT_EQ(Column(f->lstViewWood, 1), (QStringList{"土台", "柱", "根太", "土台2", "柱"}));
    f->SSTab1->setCurrentIndex(kGeneTabKiso);
    // Leaving the tab stores the five rows, and the added joist keeps its pitch as row 3.
    EXPECT_EQ(G().WoodBuiCount(), 5);
    EXPECT_EQ(G().WoodBuiPit(3), 455);
}

TEST_F(GeneListsDialogTest, SpeciesBeyondTheTableShowsNone) {
    Open();
    // The species number 99 has no entry in the table, so the list must show no selection instead
    // of a wrong species.
    G().WoodBuiReSet({"1,土台,120x120,99,0"});
    auto f = Load();
    f->SSTab1->setCurrentIndex(kGeneTabMaterial);
    EXPECT_EQ(f->cmbWoodName->currentIndex(), -1);
}

TEST_F(GeneListsDialogTest, EmptiedMemberListKeepsTheProjectRows) {
    Open();
    auto f = Load();
    f->SSTab1->setCurrentIndex(kGeneTabMaterial);
    for (int i = 0; i < 2; ++i) {
        // Number 1 is deleted twice because the second row moves up after the first deletion. Each
        // deletion asks first, so an answer is queued in each pass.
        f->txtBuiNo->setText("1");
        platform.messages->QueueAnswer(kResYes);
        f->cmdWoodDel->click();
    }
    EXPECT_EQ(f->lstViewWood->topLevelItemCount(), 0);
    f->SSTab1->setCurrentIndex(kGeneTabKiso);
    // Leaving the tab with an empty list does not overwrite the project, which keeps its two rows.
    EXPECT_EQ(G().WoodBuiCount(), 2);
}

}  // namespace
}  // namespace zel
