// The projected-area dialog, driven offscreen on a two-storey project.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "../project/project_fixture.h"
#include "document/project_open.h"
#include "horizontal/forms/frmwindtest.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"
#include "horizontal/wind_lists.h"
#include "model/model_reset.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

class WindTestFormTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        MemberKindNameSet();
        DocumentHooksInstall();
        WindForceReset();
        WindItemTableReset();
        MitukeModelReset();
        CurrentAppType = 0;
        ASSERT_EQ(ProjectOpenFile(DataPath("project/two_storey.vqh")), -1);
        ASSERT_NE(Document(), nullptr);
        gene = Document()->Gene();
        rei = Document()->Rei46();
        gene->Rei46Out(0);
    }
    void TearDown() override {
        form.reset();
        DocumentSet(nullptr);
        WindForceReset();
        WindItemTableReset();
        MitukeModelReset();
        ProjectTest::TearDown();
    }
    frmWindTest& Load() {
        form = std::make_unique<frmWindTest>();
        form->unloaded = [this] { ++unloads; };
        EXPECT_TRUE(form->FormLoadJob(1));
        form->show();
        return *form;
    }
    const std::vector<ScriptedMessages::Asked>& Boxes() const { return platform.messages->asked(); }
    std::unique_ptr<frmWindTest> form;
    VQGene* gene = nullptr;
    VQRei46* rei = nullptr;
    int unloads = 0;
};

TEST_F(WindTestFormTest, TwoStoreysGreyTheThirdAndTotalTheSecond) {
    rei->ReiWax(1, 20.5f);
    rei->ReiWax(2, 12.25f);
    frmWindTest& f = Load();
    for (QLineEdit* b : {f.txtReiX[3], f.txtReiKX[3], f.txtReiY[3], f.txtReiKY[3]})
        EXPECT_FALSE(b->isEnabled());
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
    emit f.txtReiKX[1]->editingFinished();
    EXPECT_EQ(f.txtReiX[1]->text(), "27.75");
}

TEST_F(WindTestFormTest, VoOutsideTheListShows34) {
    gene->WZoneVoValue(50);
    frmWindTest& f = Load();
    EXPECT_EQ(f.cmbVo->currentText(), "34");
    EXPECT_EQ(gene->WZoneVoValue(), 34);
    EXPECT_EQ(gene->WZoneVoIndex(), 2);
}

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

TEST_F(WindTestFormTest, ClosingWithOneBitmapAsksForTheOther) {
    frmWindTest& f = Load();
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

TEST_F(WindTestFormTest, SwitchesThatDisagreeAreAskedAbout) {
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
    gMituke.MitukeUsedCount = 0;
    f.chkMitukeZu->setChecked(false);
    f.chkMitukeZu->click();
    EXPECT_FALSE(f.chkMitukeZu->isChecked());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "見付図ﾃﾞｰﾀ または ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ がありません");
    EXPECT_EQ(rei->MitukeZuFlag(), 0);
}

TEST_F(WindTestFormTest, WindwardBoxIsRequiredOnAZonedPlan) {
    frmWindTest& f = Load();
    f.chkWindHoukou->setChecked(true);
    gModel.ZoningSetting = 1;
    QTest::mouseClick(f.chkWindHoukou, Qt::LeftButton);
    EXPECT_TRUE(f.chkWindHoukou->isChecked());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "不整形・片流れは、風上風下区分は必須");
    gModel.ZoningSetting = 0;
}

TEST_F(WindTestFormTest, ModelAndFigureOfTheProject) {
    frmWindTest& f = Load();
    // The two-storey house has walls: the model and its list of direction 2.
    EXPECT_GT(MitukeUsedCountGet(), 0);
    EXPECT_GT(f.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(f.ViewCode(), 2);
    EXPECT_FALSE(f.picMituke->drawn.lines.empty());
    // The other side mirrors the figure about the walls' extent.
    f.chkNW->click();
    EXPECT_EQ(f.ViewCode(), 4);
    EXPECT_GT(f.XChange(), 0.0f);
}

}  // namespace
}  // namespace zel::test
