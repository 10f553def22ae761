// The quasi-bearing-wall specification editor: its entry checks and height
// rule, typed records, several undo steps, deletes and the project, the
// print command with its stops, and the wall-quantity edition.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "chapter_capture.h"
#include "common/app_folders.h"
#include "common/edit_history.h"
#include "model/wooddata.h"
#include "platform/qt/qt_platform.h"
#include "spec_fixture.h"
#include "specs/forms/frmhinewall.h"
#include "specs/spec_entries.h"
#include "walls/vqejiku.h"

namespace zel {
namespace {

// Tests the wall-list editor on two levels: plain functions that return a refusal text or a record
// line, and the dialog driven through its own widgets. The dialog tests share a fixture that
// writes a three-row list file and puts one wall into a project, so a test can tell which of the
// two lists an edit reached. Editing() opens the dialog on the file or on the project; a test then
// fills fields, presses buttons and reads the result from the row view, the project, the change
// state and the recorded boxes. Application type, model and edit history are global, so each test
// starts by resetting them.
TEST(HinBraceEntries, HeightRule) {
    const std::string first =
        "横架材内法高さが省略値でないとき、または下地高さが省略値でないときは\r\n"
        "横架材内法高さ、下地高さとも設定ください。";
    struct Case {
        const char* bh;
        const char* oh;
        std::string refusal;
    };
    // An empty refusal means accepted. 0, -1 and an empty text all count as left out, so such
    // pairs pass, but one real height beside a 0 is refused from either side. With both given, the
    // first may not exceed the second: 2.7 against 2.4 is refused, while 2.4 against 2.7 and the
    // equal pair pass.
    const Case cases[] = {
        {"0", "0", ""},      {"-1", "-1", ""},
        {"", "", ""},        {"2.4", "0", first},
        {"0", "2.4", first}, {"2.7", "2.4", "横架材内法高さ>=下地高さとなるようにしてください"},
        {"2.4", "2.7", ""},  {"2.4", "2.4", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HinBraceHeightRefusal(c.bh, c.oh), c.refusal) << c.bh << " " << c.oh;
}

TEST(HinBraceEntries, EntryChecks) {
    const HinBraceEntryFields ok{"合板", "2.5", "2", "構造用合板", "0", "0", "0"};
    EXPECT_EQ(HinBraceEntryRefusal(ok), "");
    struct Case {
        HinBraceEntryFields f;
        const char* refusal;
    };
    // Changes a copy of the accepted entry, so each case differs from it in the one field its
    // lambda sets and a refusal can come only from that field.
    auto with = [&](auto change) {
        HinBraceEntryFields f = ok;
        change(f);
        return f;
    };
    // The class is tested just outside both ends, at -1 and 5. The fraction 2.4 is accepted here
    // because the record keeps its whole part.
    const Case cases[] = {
        {with([](auto& f) { f.mark = ""; }), "略称は省略できません。"},
        {with([](auto& f) { f.value = ""; }), "壁倍率が不適当です。"},
        {with([](auto& f) { f.value = "0"; }), "壁倍率が不適当です。"},
        {with([](auto& f) { f.siyou = ""; }), "仕様が不適当です。"},
        {with([](auto& f) { f.kubun = "5"; }), "区分は 0 から 4 です。"},
        {with([](auto& f) { f.kubun = "-1"; }), "区分は 0 から 4 です。"},
        {with([](auto& f) { f.kubun = "2.4"; }), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HinBraceEntryRefusal(c.f), c.refusal);
    // The record: numbers in their shortest form, the class whole.
    const std::vector<std::string> row{"3", "合板", "2.50", "2.4", "仕様", "", "-1", "x"};
    // The leading 3 is the row number and is not written. The empty cell and the unreadable "x"
    // both become 0, while -1 stays as it is.
    EXPECT_EQ(SpecRecordOfRow(SpecListId::kHinBrace, row), "合板,2.5,2,仕様,0,-1,0");
}

class HinEditorTest : public test::SpecTest {
protected:
    void SetUp() override {
        SpecTest::SetUp();
        WorkFolder = work.path();
        // The history is shared by the whole process. A step left by an earlier test would keep
        // the undo item enabled after this test's own steps are used up.
        TheEditHistory().Clear();
        // Must be set before a dialog opens, because the editor takes the count then; a count of 0
        // makes Print ask a question first.
        gModel.StoreyCount = 2;
        gModel.DataChangedState = 0;
        // The third wall has a surplus eighth field, and 2.25 has two decimals, to show what
        // loading and saving keep.
        list = Write("walls.hin",
                     "HINBRACE = HINBRACE\nテスト\n[Data]\n"
                     "木ずり,0.5,0,木ずり 片面,0,0,0\n合板,2.25,2,構造用合板,0,-1,-1\n"
                     "腰壁,2.5,2,腰壁,0,0,1.1,余分\nEOF\n");
        // Index 0 appends: a second such call in the delete test gives the project two walls.
        project.HinBraceList(0, "甲,1,1,JAS合板,0,0,0");
    }
    void TearDown() override {
        gModel.DataChangedState = 0;
        SpecTest::TearDown();
    }
    // File editing needs the list in both the editor's files and the visible file view, then
    // selected by its number, before the edit button is pressed. A mode other than 1 opens the
    // project's list instead.
    std::unique_ptr<frmHinEWall> Editing(int mode = 1) {
        auto d = std::make_unique<frmHinEWall>(&project);
        if (mode == 1) {
            d->Editor().files.push_back({list, ""});
            d->lstViewFile->addTopLevelItem(new QTreeWidgetItem({"2", ToQ(list), ""}));
            d->FileListSelect(2);
            d->cmdFileEdit_Click();
        } else {
            d->cmdProjEdit_Click();
        }
        return d;
    }
    // The default values pass the height rule and the entry checks, so a test spoils only what it
    // wants refused. Nothing is added until a button is pressed.
    void Fill(frmHinEWall& d, const char* mark, const char* bh = "0", const char* oh = "0") {
        d.txtMark->setText(mark);
        d.txtEValue->setText("1.5");
        d.txtKubun->setText("2");
        d.txtSiyou->setText(std::string("仕様 ").append(mark).c_str());
        d.txtWh->setText("0");
        d.txtBh->setText(bh);
        d.txtOh->setText(oh);
    }
    test::TempDir work;
    std::string list;
    VQEJiku project;
};

TEST_F(HinEditorTest, RowsAndMultipliers) {
    auto d = Editing();
    ASSERT_EQ(d->LstView->topLevelItemCount(), 3);
    EXPECT_EQ(FromQ(d->LstView->topLevelItem(0)->text(2)), "0.5");
    EXPECT_EQ(FromQ(d->LstView->topLevelItem(1)->text(2)), "2.25");
    // A line with an eighth field shows the first seven.
    EXPECT_EQ(FromQ(d->LstView->topLevelItem(2)->text(7)), "1.1");
    // Rows are counted from 1 here but from 0 in the view, so 2 is the wall at item 1.
    d->SiyouDataShow(2);
    EXPECT_EQ(FromQ(d->txtMark->text()), "合板");
    EXPECT_EQ(FromQ(d->txtBh->text()), "-1");
    // Saved unchanged: 2.25 and 2.5 stay as written.
    ASSERT_TRUE(d->Editor().SiyouListSave(1, "テスト"));
    EXPECT_EQ(d->m_EndType(), 1);
    const std::string text = Cp932ToUtf8(test::ReadFileBytes(list)).text;
    // The surplus field is gone after the save: the last wall's line ends at 1.1.
    EXPECT_NE(text.find("合板,2.25,2,構造用合板,0,-1,-1\r\n腰壁,2.5,2,腰壁,0,0,1.1\r\n"),
              std::string::npos)
        << text;
}

TEST_F(HinEditorTest, HeightsBeforeTheEntryChecks) {
    auto d = Editing();
    Fill(*d, "新", "2.4", "0");
    // Button 1 adds the fields as a new row; button 2, used in later tests, deletes the selected
    // rows.
    QTest::mouseClick(d->cmdViewData[1], Qt::LeftButton);
    EXPECT_EQ(d->LstView->topLevelItemCount(), 3);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].title, FromQ(d->windowTitle()));
    // Boxes() joins every message since the last Clear, so the height refusal would otherwise show
    // up in the exact comparison below.
    platform.messages->Clear();
    Fill(*d, "新", "-1", "-1");
    d->txtEValue->clear();
    QTest::mouseClick(d->cmdViewData[1], Qt::LeftButton);
    EXPECT_EQ(Boxes(), "壁倍率が不適当です。\n");
}

TEST_F(HinEditorTest, SeveralUndoSteps) {
    auto d = Editing();
    Fill(*d, "一");
    QTest::mouseClick(d->cmdViewData[1], Qt::LeftButton);
    Fill(*d, "二");
    QTest::mouseClick(d->cmdViewData[1], Qt::LeftButton);
    ASSERT_EQ(d->LstView->topLevelItemCount(), 5);
    // The number field follows the added row: three from the file and two new ones make 5.
    EXPECT_EQ(FromQ(d->txtNo->text()), "5");
    // Each trigger takes back one add, 5 to 4 to 3 rows, and the item is disabled once no step is
    // left.
    d->mnuUndo->trigger();
    d->mnuUndo->trigger();
    EXPECT_EQ(d->LstView->topLevelItemCount(), 3);
    EXPECT_FALSE(d->mnuUndo->isEnabled());
}

TEST_F(HinEditorTest, DeletesReachTheProjectOnlyInProjectEditing) {
    // File editing: the project's list is another list and stays.
    auto f = Editing(1);
    // The delete acts on all selected rows, so a selection made by the editor itself must go
    // first.
    f->LstView->clearSelection();
    f->LstView->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(f->cmdViewData[2], Qt::LeftButton);
    EXPECT_EQ(f->LstView->topLevelItemCount(), 2);
    EXPECT_EQ(project.HinBraceCount(), 1);
    EXPECT_EQ(project.HinBraceName(1), "甲");
    EXPECT_EQ(gModel.DataChangedState, 0);

    // Project editing: the remaining list goes in at once, changed.
    project.HinBraceList(0, "乙,2,2,合板,0,0,0");
    auto p = Editing(2);
    ASSERT_EQ(p->LstView->topLevelItemCount(), 2);
    p->LstView->clearSelection();
    p->LstView->topLevelItem(0)->setSelected(true);
    QTest::mouseClick(p->cmdViewData[2], Qt::LeftButton);
    ASSERT_EQ(project.HinBraceCount(), 1);
    EXPECT_EQ(project.HinBraceName(1), "乙");
    // No save was called: the delete itself wrote the list to the project, ending with 3 where a
    // file save ends with 1.
    EXPECT_EQ(p->m_EndType(), 3);
    EXPECT_EQ(gModel.DataChangedState, 2);
}

TEST_F(HinEditorTest, PrintStopsEndTheJob) {
    test::ChapterCapture capture;
    auto& out = capture.out;
    auto& engine = capture.engine;
    auto& titles = capture.titles;
    auto d = Editing();
    // The storey count is taken when the editor opens.
    gModel.StoreyCount = 0;
    // This dialog sees no storeys, while the one opened above keeps its count of 2 and later
    // prints without the storey question.
    auto none = Editing();
    // The answer has to wait in the queue before Print asks for it. No ends the print with nothing
    // delivered.
    platform.messages->QueueAnswer(kResNo);
    none->Print(0);
    EXPECT_NE(Boxes().find("階高が設定されていません。"), std::string::npos);
    EXPECT_FALSE(engine->JobOpen());
    EXPECT_TRUE(out->delivered.empty());

    // Answered Yes: the chapter without the storey-dependent values.
    platform.messages->QueueAnswer(kResYes);
    none->Print(0);
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(titles.back(), "品確法耐力壁長算定");
    EXPECT_NE(capture.Texts(0).find("準耐力壁の仕様と有効壁倍率"), std::string::npos);

    // An empty list: told, and the job does not stay open.
    for (int i = 0; i < 3; ++i) {
        // The rows move up after each delete, so deleting item 0 three times empties the list.
        d->LstView->clearSelection();
        d->LstView->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(d->cmdViewData[2], Qt::LeftButton);
    }
    ASSERT_EQ(d->LstView->topLevelItemCount(), 0);
    platform.messages->Clear();
    d->Print(0);
    EXPECT_EQ(Boxes(), "準耐力壁の仕様が設定されていません。\n");
    EXPECT_FALSE(engine->JobOpen());
    // The next print works.
    none->Print(0);
    EXPECT_EQ(out->delivered.size(), 2u);
}

TEST_F(HinEditorTest, WallQuantityEditionReadsNoQuasiWalls) {
    // Has to come before the dialog is built, since SetUp chose the other application type, under
    // which the same file gives three rows.
    CurrentAppType = kAppVedodiza;
    auto d = Editing();
    EXPECT_EQ(d->LstView->topLevelItemCount(), 0);
    EXPECT_NE(Boxes().find("準耐力壁の仕様が登録されていません。\r\n直接入力するか"),
              std::string::npos);
    EXPECT_EQ(d->SSTab1->currentIndex(), 1);
}

TEST_F(HinEditorTest, FieldChecksOnLeaving) {
    auto d = Editing();
    // Focus moves only in a shown, active window, and the checks depend on a field losing focus.
    d->show();
    QApplication::setActiveWindow(d.get());
    for (const char* refused : {"5.5", "0", ""}) {
        d->txtEValue->setFocus();
        d->txtEValue->setText(refused);
        d->txtKubun->setFocus();
        // The focus is read after pending events have run, when a refused field has it back.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), d->txtEValue) << refused;
    }
    // 5 is still accepted where 5.5 was not, so the upper limit itself is allowed.
    d->txtEValue->setText("5");
    d->txtKubun->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d->txtKubun);
    d->txtKubun->setText("a");
    d->txtSiyou->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), d->txtKubun);
    d->txtKubun->setText("2");
    d->txtSiyou->setFocus();
    QApplication::processEvents();
    // Typed key by key, because setText sends no key events and would not exercise a filter on
    // typing.
    QTest::keyClicks(d->txtSiyou, "a,b");
    EXPECT_EQ(FromQ(d->txtSiyou->text()).find(','), std::string::npos);
}

}  // namespace
}  // namespace zel
