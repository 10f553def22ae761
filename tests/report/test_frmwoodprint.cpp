// The print dialog's chapter list and its tab "出力条件1", driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "../project/project_fixture.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "model/wooddata.h"
#include "cad/jiku_frame.h"
#include "project/vqgene.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/jiku_list_tab.h"
#include "report/forms/wood_print_settings.h"
#include "report/print_list.h"
#include "report/wood_print.h"

namespace zel::test {
namespace {

// Runs the print dialog's widgets without a user and checks where a choice ends up: in the
// dialog's own list and boxes, in the shared state behind WoodPrintState(), and in the open
// document. A test usually opens a project first, then calls Prepare, because the dialog is filled
// from the document. Clicks then change the shared state, and the apply buttons carry it over to
// the document. The shared state and EasyMode are globals that outlive a test, so they are reset
// both before and after each one.
class WoodPrintFormTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        WoodPrintState().Reset();
        EasyMode = 0;
    }
    void TearDown() override {
        // The dialog is destroyed first, while the state and the document it was filled from still
        // exist; the base fixture is taken down last.
        form.reset();
        WoodPrintState().Reset();
        DocumentSet(nullptr);
        EasyMode = 0;
        ProjectTest::TearDown();
    }
    // The completed two-storey house of the end-to-end walk, opened.
    void OpenHouse() {
        // A failing ASSERT_ returns only from this helper, as gtest leaves just the function that
        // holds it; the calling test carries on.
        ASSERT_TRUE(
            MaterialDatabaseLoad(std::string(ZEL_TEST_DATA) + "/../../database/sample.vdb"));
        // The expected result of a successful open is -1, not 0.
        ASSERT_EQ(ProjectOpenFile(DataPath("roundtrip/type4_2f_house.vqh")), -1);
        ASSERT_EQ(CurrentAppType, 4);
    }
    // The dialog as the main window prepares it for a print of `type`.
    void Prepare(int16_t type) {
        // The new dialog is constructed before the assignment destroys the old one, so a second
        // Prepare in the same test has two of them alive for a moment.
        form = std::make_unique<frmWoodPrint>();
        // Conditions and job type are set before PrintListSet, because the rows depend on both.
        form->GetOutCondition();
        form->PrintJobType(type);
        form->PrintListSet();
    }
    // Reads the rows from the widget itself, so the checks see what the user would see and not
    // what the list builder returned.
    std::vector<std::string> Shown() const {
        std::vector<std::string> rows;
        for (int i = 0; i < form->lstPrintList->count(); ++i)
            rows.push_back(form->lstPrintList->item(i)->text().toStdString());
        return rows;
    }
    const std::vector<ScriptedMessages::Asked>& Asked() { return platform.messages->asked(); }

    std::unique_ptr<frmWoodPrint> form;
};

TEST_F(WoodPrintFormTest, CaptionsAndTabs) {
    form = std::make_unique<frmWoodPrint>();
    EXPECT_EQ(form->windowTitle(), "ZEL-WOOD 印刷");
    const char* tabs[7] = {"印刷項目", "表紙ﾀｲﾄﾙ・設計者", "出力条件1", "出力条件(略軸組図)",
                           "ﾏｰｼﾞﾝ設定 ", "ﾛｺﾞﾏｰｸ", "しおり"};
    ASSERT_EQ(form->SSTab1->count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(form->SSTab1->tabText(i), tabs[i]);
    EXPECT_EQ(form->cmdPrint->text(), "印刷 (&P)");
    EXPECT_EQ(form->cmdExit->text(), "終了 (&X)");
    EXPECT_EQ(form->cmdPrintOK->text(), "適用 (&A)");
    EXPECT_EQ(form->chkEasyZH->text(), "精算しないﾓｰﾄﾞで印刷する。");
    EXPECT_EQ(form->optClmStress[1]->text(), "個別検討のある場合のみ出力する");
    EXPECT_EQ(form->optGirdStress[1]->text(), "指定荷重のみ出力");
    EXPECT_EQ(form->chkStress[5]->text(), "G + P + 0.35S + W");
    // The dialog is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() asks whether the frame would appear once the dialog does.
    EXPECT_FALSE(form->fraNS->isVisibleTo(form.get()));
}

TEST_F(WoodPrintFormTest, ChapterListOfTheWalkHouseWithItsPageColumn) {
    OpenHouse();
    Prepare(4);
    // The expected rows come from the list builder, called with the settings and conditions that
    // Prepare left behind. The test therefore checks that the dialog passes on text and code
    // unchanged, not what the chapters are.
    const PrintListResult built =
        PrintListIkkan(4, PrintListSettingsRead(), WoodPrintState().out);
    ASSERT_EQ(form->lstPrintList->count(), int(built.rows.size()));
    EXPECT_EQ(form->lstpageNo->count(), form->lstPrintList->count());
    for (int i = 0; i < form->lstPrintList->count(); ++i) {
        EXPECT_EQ(form->lstPrintList->item(i)->text().toStdString(), built.rows[size_t(i)].text);
        // Each row carries its chapter code in Qt::UserRole, next to the visible text.
        EXPECT_EQ(form->lstPrintList->item(i)->data(Qt::UserRole).toInt(), built.rows[size_t(i)].code);
        // Before a run the page column holds one blank per chapter, so both lists keep the same
        // row numbers.
        EXPECT_EQ(form->lstpageNo->item(i)->text(), " ");
    }
    EXPECT_EQ(form->lblMsg->text(), "一貫計算を行い、印刷します。");
    EXPECT_TRUE(form->optPrintType[0]->isChecked());
    EXPECT_TRUE(form->optPrintType[1]->isEnabled());
    EXPECT_TRUE(form->optPrintType[2]->isEnabled());

    if (const char* dir = std::getenv("ZEL_SCREENSHOT_DIR")) {
        form->show();
        // Waiting runs the event loop, which lets the dialog lay out and paint before it is
        // grabbed.
        QTest::qWait(50);
        form->grab().save(QString(dir) + "/frmwoodprint_items.png");
        form->SSTab1->setCurrentIndex(frmWoodPrint::kTabOut1);
        QTest::qWait(50);
        form->grab().save(QString(dir) + "/frmwoodprint_out1.png");
    }
}

// The cover tab of the walk's house with a designer block: the project's
// designer in the upper box and the registered one in the lower, a line
// for each "`"; the shown dialog is kept as a picture under the build
// folder (or ZEL_SCREENSHOT_DIR), and the boxes' text is on it.
TEST_F(WoodPrintFormTest, CoverTabShowsTheDesignerBlock) {
    OpenHouse();
    Document()->Gene()->TopPageDesigner(
        "一級建築士事務所 東山構造設計`東京都千代田区丸の内1-1`一級建築士 東山 太郎");
    platform.settings->Save("Cover", "Designer", "東山構造設計`東京都千代田区");
    // Both designer texts are stored before this call, since the boxes are filled while the dialog
    // is being prepared.
    Prepare(4);
    form->show();
    form->SSTab1->setCurrentIndex(frmWoodPrint::kTabCover);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const WoodPrintSettings& s = *form->settings;
    EXPECT_EQ(s.txtDesigner[0]->toPlainText().toStdString(),
              "一級建築士事務所 東山構造設計\n東京都千代田区丸の内1-1\n一級建築士 東山 太郎");
    EXPECT_EQ(s.txtDesigner[1]->toPlainText().toStdString(), "東山構造設計\n東京都千代田区");

    const QImage shot = form->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Dark pixels in a box's text area: its text is drawn.
    auto inked = [&](const QPlainTextEdit* box) {
        EXPECT_TRUE(box->isVisible());
        // The viewport leaves out the box's frame, whose dark pixels would otherwise count as
        // text. Its corner is mapped to the dialog because the picture is of the whole dialog.
        const QRect area(box->viewport()->mapTo(form.get(), QPoint(0, 0)), box->viewport()->size());
        // Widget positions are in logical pixels, the picture in device pixels: at a ratio of 2, a
        // box starting at y = 100 starts at picture row 200.
        const qreal ratio = shot.devicePixelRatio();
        int dark = 0;
        for (int y = int(area.top() * ratio); y < int(area.bottom() * ratio); ++y)
            for (int x = int(area.left() * ratio); x < int(area.right() * ratio); ++x)
                dark += qGray(shot.pixel(x, y)) < 128;
        return dark;
    };
    // The limits only prove that something was drawn; the wording is checked above through
    // toPlainText().
    EXPECT_GT(inked(s.txtDesigner[0]), 100);
    EXPECT_GT(inked(s.txtDesigner[1]), 50);
    const QString dir =
        qEnvironmentVariable("ZEL_SCREENSHOT_DIR", QDir::currentPath() + "/screenshots");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString file = dir + "/print-dialog-cover.png";
    ASSERT_TRUE(shot.save(file));
    // Reading the file back shows that it holds a decodable picture of the same pixel size, which
    // a successful save() alone does not.
    EXPECT_EQ(QImage(file).size(), shot.size());
}

TEST_F(WoodPrintFormTest, StressOptionRebuildsTheListAndApplyWritesTheProject) {
    OpenHouse();
    Prepare(4);
    // Searches for part of a row, so the numbering in front of the title does not matter, and
    // reads the list anew on each call to follow a rebuild.
    auto has46 = [&] {
        for (const std::string& r : Shown())
            if (r.find("柱応力図 ・検定比図") != std::string::npos) return true;
        return false;
    };
    // No individual column study: the diagrams only when always wanted.
    form->optClmStress[0]->click();
    EXPECT_TRUE(has46());
    form->optClmStress[1]->click();
    EXPECT_FALSE(has46());
    EXPECT_EQ(WoodPrintState().out.ColmStressOut, 1);
    form->optGirdStress[2]->click();
    EXPECT_NE(std::find(Shown().begin(), Shown().end(), "　　　(3) 梁の許容荷重表"), Shown().end());

    // Applying writes every condition to the project and marks it changed.
    gModel.DataChangedState = 0;
    // setChecked() emits toggled but not clicked, so these three values must reach the project
    // without a clicked signal from their boxes.
    form->chkNL[2]->setChecked(true);
    form->chkStress[4]->setChecked(true);
    form->chkRei46[1]->setChecked(true);
    form->cmdPrintOK->click();
    VQdezeDado& doc = *Document();
    EXPECT_EQ(doc.LSPrnOut(1, 2), 1);
    EXPECT_EQ(doc.StressOut(4), 1);
    EXPECT_EQ(doc.MensekiZu(), 1);
    EXPECT_EQ(doc.ColmStressOut(), 1);
    EXPECT_EQ(doc.GirdStressOut(), 2);
    EXPECT_EQ(doc.Mix1FOut(), 0);  // not a mixed structure: the box is off
    EXPECT_FALSE(form->chkMix1F->isEnabled());
    EXPECT_EQ(gModel.DataChangedState, 1);
    // A dialog loaded again shows what was applied.
    WoodPrintState().Reset();
    // The shared state was just reset and this builds a new dialog, so the ticks below have to be
    // read back and cannot be left over.
    Prepare(4);
    EXPECT_TRUE(form->chkNL[2]->isChecked());
    EXPECT_TRUE(form->optGirdStress[2]->isChecked());
}

TEST_F(WoodPrintFormTest, FirstBreakdownBoxIsRequired) {
    OpenHouse();
    Prepare(4);
    // The box must start ticked, or the click below would tick it and never try to clear it.
    ASSERT_TRUE(form->chkNL[0]->isChecked());
    form->chkNL[0]->click();
    ASSERT_FALSE(Asked().empty());
    EXPECT_EQ(Asked().back().text, "必須です");
    // The refusal restores the tick, and the shared state stays at 1 along with it.
    EXPECT_TRUE(form->chkNL[0]->isChecked());
    EXPECT_EQ(WoodPrintState().out.NL[0], 1);
    // Other boxes come and go freely.
    const size_t asked = Asked().size();
    form->chkNL[3]->click();
    // The second click puts the box back, so both ticking and clearing are shown to raise no
    // message.
    form->chkNL[3]->click();
    EXPECT_EQ(Asked().size(), asked);
}

TEST_F(WoodPrintFormTest, SimplifiedModeIsRefusedOnAZonedPlan) {
    OpenHouse();
    CurrentAppType = 1;
    gModel.ZoningSetting = 1;
    Prepare(1);
    ASSERT_TRUE(form->optPrintType[2]->isChecked());
    // click() does nothing on a disabled button, so the box is enabled by hand to reach the
    // refusal.
    form->chkEasyZH->setEnabled(true);
    form->chkEasyZH->click();
    ASSERT_FALSE(Asked().empty());
    EXPECT_EQ(Asked().back().text, "不整形は精算必須です");
    EXPECT_FALSE(form->chkEasyZH->isChecked());
    EXPECT_EQ(EasyMode, 0);
    // The list of the full calculation, zone rows at its end.
    const std::vector<std::string> rows = Shown();
    ASSERT_GE(rows.size(), 3u);
    // rfind with position 0 matches only at the start of the row, which makes it a prefix test.
    EXPECT_NE(std::find_if(rows.begin(), rows.end(),
                           [](const std::string& r) { return r.rfind("　　(1) 地震力用重量の算定", 0) == 0; }),
              rows.end());
    // The zone chapter is looked for in the second row from the end; the size check above keeps
    // this index in range.
    EXPECT_EQ(rows[rows.size() - 2].find(". 鉛直構面・水平構面のゾーン別検討") != std::string::npos,
              true);
}

TEST_F(WoodPrintFormTest, PrintTypeWithACheckTextLeavesNothingToPrint) {
    // A type-4 project without members: the input check finds them missing.
    auto doc = NewDocument(4, 2);
    DocumentSet(std::move(doc));
    Prepare(4);
    form->optPrintType[1]->click();
    ASSERT_FALSE(Asked().empty());
    // After the message the job type has dropped from 4 to 0, which stands for no print job.
    EXPECT_EQ(form->PrintJobType(), 0);
}

TEST_F(WoodPrintFormTest, MessageFrameNamesTheEccentricityConditions) {
    OpenHouse();
    VQdezeDado& doc = *Document();
    doc.CalcCondition_Hensin(0, 1);
    doc.CalcCondition_Hensin(1, 1);
    doc.CalcCondition_Hensin(2, 1);
    WoodPrint& c = WoodPrintState();
    c.chkEasyZH = 0;
    c.MsgCaptionSet();
    // The prefix length is taken in bytes from the same literal, because size() counts UTF-8 bytes
    // and not characters.
    EXPECT_EQ(c.fraMsgCaption.substr(0, std::string("ﾒｯｾｰｼﾞ").size()), "ﾒｯｾｰｼﾞ");
    EXPECT_NE(c.fraMsgCaption.find("   地震力時　偏心考慮"), std::string::npos) << c.fraMsgCaption;
    c.chkEasyZH = 1;
    c.MsgCaptionSet();
    // The caption is built anew on each call: with the simplified mode on, the eccentricity line
    // from the first call is gone and only the heading remains.
    EXPECT_EQ(c.fraMsgCaption, "ﾒｯｾｰｼﾞ");
}

// The tab "出力条件(略軸組図)" on the walk's house: the bearing-wall lines, a
// line added by its axis number, a duplicate refused, the list applied.
TEST_F(WoodPrintFormTest, FrameLineTabOfTheWalkHouse) {
    OpenHouse();
    Prepare(4);
    JikuListTab& t = *form->jikuTab;
    EXPECT_EQ(form->SSTab1->tabText(frmWoodPrint::kTabJiku), "出力条件(略軸組図)");
    EXPECT_EQ(t.fraJiku->title(), "略軸組図");
    EXPECT_TRUE(t.optXY[0]->isChecked());
    EXPECT_TRUE(t.chkOffSet[0]->isChecked());
    // Kept to show that filling the list from the wall lines leaves the project alone until the
    // apply button is pressed.
    const std::string stored = Document()->Gene()->JikuData();
    form->SSTab1->setCurrentIndex(frmWoodPrint::kTabJiku);
    form->show();
    QTest::mouseClick(t.cmdWallLine, Qt::LeftButton);
    std::vector<std::string> shown;
    for (int i = 0; i < t.lstJiku->count(); ++i) shown.push_back(t.lstJiku->item(i)->text().toStdString());
    auto lines = JikuLineSplit(GridLineList());
    // The tab shows its lines sorted, so the expected ones are sorted before the comparison.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(shown, lines);
    EXPECT_EQ(t.lblJikuCount->text().toStdString(), "登録数： " + std::to_string(lines.size()));
    EXPECT_EQ(Document()->Gene()->JikuData(), stored);
    // Axis Y4 by its number: 1.82 + 4 × 0.91 = 5.46 with the house's XY
    // base of 0.
    ASSERT_EQ(gModel.XYBase, 0);
    t.optXY[1]->click();
    t.txtJiku->setText("4");
    QTest::mouseClick(t.cmdJikuAdd, Qt::LeftButton);
    EXPECT_EQ(t.lstJiku->count(), static_cast<int>(lines.size()) + 1);
    ASSERT_NE(t.lstJiku->currentItem(), nullptr);
    EXPECT_EQ(t.lstJiku->currentItem()->text(), "Y- 5.46");
    // The number 4 is entered a second time, which must give the message and no second entry.
    QTest::mouseClick(t.cmdJikuAdd, Qt::LeftButton);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked().back().text, "Y- 5.46 は登録されています");
    // A click shows the entry; delete takes the selected one.
    QListWidgetItem* first = t.lstJiku->item(0);
    // A list receives its mouse events on the viewport, and visualItemRect() gives the row in
    // viewport coordinates.
    QTest::mouseClick(t.lstJiku->viewport(), Qt::LeftButton, {},
                      t.lstJiku->visualItemRect(first).center());
    EXPECT_EQ(t.txtTori->text(), first->text());
    const QImage shot = form->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (const char* dir = std::getenv("ZEL_SHOTS")) shot.save(QString(dir) + "/frame-line-tab.png");
    QTest::mouseClick(t.cmdJikuApply, Qt::LeftButton);
    std::string joined;
    // The project keeps the list as one string in display order, with commas between entries and
    // none at the ends.
    for (int i = 0; i < t.lstJiku->count(); ++i)
        joined += (i ? "," : "") + t.lstJiku->item(i)->text().toStdString();
    EXPECT_EQ(Document()->Gene()->JikuData(), joined);
    EXPECT_NE(joined.find("Y- 5.46"), std::string::npos);
    form->hide();
}

}  // namespace
}  // namespace zel::test
