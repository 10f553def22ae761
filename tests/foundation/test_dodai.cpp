// The sill dialog " 土台の検討": the rows it builds and refuses, its load
// from the general items and the project's sill-check list, the list
// operations, the comma kept out of the rows, its chapter and its close,
// driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "../project/project_fixture.h"
#include "common/print_job_state.h"
#include "document/project_open.h"
#include "document/sill_form.h"
#include "foundation/forms/dodai.h"
#include "platform/print_document.h"
#include "platform/qt/qt_platform.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"

namespace zel::test {
namespace {

// Both texts are compared whole with the recorded messages, so the half-width kana and full-width
// punctuation have to match the dialog's exactly.
constexpr const char* kIncomplete = "データの不備があります。チェックしてください。";
constexpr const char* kComma = "ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。";

// Each test works on a fresh global document and keeps its dialog in `form`. Messages are read
// back from the platform's record, so a test can check what was asked without answering a box.
class DodaiTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ProjectFile() = {};
        auto d = NewDocument(4, 2);
        DocumentSet(std::move(d));
    }
    void TearDown() override {
        // The dialog goes while its document is still set, so nothing in its destruction can reach
        // for one already gone. The base teardown comes last, after the globals are put back.
        form.reset();
        ErrCollectorResetForTest();
        // The chapter test installs a print engine in this global; left there, it would carry over
        // into the tests that follow.
        ReportPrintEngineSet(nullptr);
        PrintJobWaiting = 0;
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }
    // Looks the document up on each call, so after DocumentSet it gives the new one. Between
    // DocumentSet(nullptr) and the next open it must not be called: it would dereference null.
    VQdezeDado& Doc() { return *Document(); }
    VQGene& Gene() { return *Document()->Gene(); }
    // The sill of the general items: 120 x 120 of すぎ (species 1).
    void SugiSill() {
        // With B and D stored, the opening does not take a section from the member parts, and the
        // standard rows end in 120,120,1,すぎ.
        Gene().DodaiB(120);
        Gene().DodaiD(120);
        Gene().DodaiIndex(1);
    }
    // The reference is good until `form` is reset or Load runs again. `closed` is not set back
    // here, so it counts closings over the whole test.
    Dodai& Load() {
        form = std::make_unique<Dodai>(nullptr, [this] { ++closed; });
        return *form;
    }
    // Gives the messages since the last Clear, in order. Comparing with a one-element vector
    // therefore also proves that no second message came.
    std::vector<std::string> Asked() {
        std::vector<std::string> v;
        for (const auto& a : platform.messages->asked()) v.push_back(a.text);
        return v;
    }
    static std::vector<std::string> Items(const QListWidget& l) {
        std::vector<std::string> v;
        for (int i = 0; i < l.count(); ++i) v.push_back(FromQ(l.item(i)->text()));
        return v;
    }
    // setText sends no key events, so the comma filter on typing does not see it. That is how a
    // name with a comma gets into the box to test the refusal at the add.
    static void Type(QLineEdit* box, const char* text) { box->setText(QString::fromUtf8(text)); }

    std::unique_ptr<Dodai> form;
    int closed = 0;
};

TEST_F(DodaiTest, RowsAreBuiltAsTypedAndIncompleteOnesRefused) {
    struct Case {
        DodaiInput in;
        const char* row;      // "" refused
        const char* message;  // what the refusal says
    };
    // `species` is the 0-based place in the combo box, while the row holds it 1-based: species 0
    // comes out as "1,すぎ". With -1 nothing is chosen and the species name is empty too.
    const auto In = [](const char* name, const char* left, const char* right, int species = 0,
                       const char* b = "120") {
        return DodaiInput{name, left, right, b, "120", species, species >= 0 ? "すぎ" : ""};
    };
    // A row is name, left, right, B, D, species number, species name. An empty distance stays an
    // empty field ("端,,300") and a typed 0 stays 0, though both mean a cantilever; what is refused
    // is a pair without a positive distance, or a negative or non-numeric one.
    const Case cases[] = {
        {In("中間", "150", "300"), "中間,150,300,120,120,1,すぎ", ""},
        // One distance left empty: a cantilever.
        {In("端", "", "300"), "端,,300,120,120,1,すぎ", ""},
        {In("端", "150", ""), "端,150,,120,120,1,すぎ", ""},
        {In("端", "0", "300"), "端,0,300,120,120,1,すぎ", ""},
        {In("無", "", ""), "", kIncomplete},
        // Two distances of 0 give no pull-out force.
        {In("零", "0", "0"), "", kIncomplete},
        {In("零", "", "0"), "", kIncomplete},
        {In("負", "-150", "300"), "", kIncomplete},
        {In("字", "abc", "300"), "", kIncomplete},
        {In("", "150", "300"), "", kIncomplete},
        {In("種", "150", "300", -1), "", kIncomplete},
        {In("幅", "150", "300", 0, ""), "", kIncomplete},
        // A comma would shift the fields after it.
        {In("A,B", "150", "300"), "", kComma},
        {In("A", "1,50", "300"), "", kComma},
    };
    for (const Case& c : cases) {
        // The whole message list is compared per case, so a message left from the case before
        // would fail the next one.
        platform.messages->Clear();
        EXPECT_EQ(DodaiDataMake(c.in), c.row) << c.in.name << "|" << c.in.left;
        if (*c.message)
            EXPECT_EQ(Asked(), std::vector<std::string>{c.message}) << c.in.name;
        else
            EXPECT_TRUE(Asked().empty()) << c.in.name;
    }
}

TEST_F(DodaiTest, OpensWithTheTwoStandardRowsAndShowsTheFirst) {
    SugiSill();
    // Shows that the document starts with no rows, so the two counted below were written by the
    // opening itself and not just listed.
    ASSERT_EQ(Doc().DodaiAddCount(), 0);
    Dodai& f = Load();
    EXPECT_EQ(f.windowTitle(), QString(" 土台の検討"));
    EXPECT_EQ(Items(*f.lstAdd), (std::vector<std::string>{"標準土台 中間部", "標準土台 端部"}));
    EXPECT_EQ(Doc().DodaiAddCount(), 2);
    // The list allows several selected rows, so the selection and the current row are separate
    // states and both are checked.
    EXPECT_EQ(f.lstAdd->selectedItems().size(), 1);
    EXPECT_EQ(f.lstAdd->currentRow(), 0);
    EXPECT_EQ(f.txtName->text(), QString("標準土台 中間部"));
    EXPECT_EQ(f.txtApos[0]->text(), QString("150"));
    EXPECT_EQ(f.txtApos[1]->text(), QString("300"));
    EXPECT_EQ(f.DodaiB->text(), QString("120"));
    EXPECT_EQ(f.DodaiD->text(), QString("120"));
    EXPECT_EQ(f.cmbMaterial->currentText(), QString("すぎ"));
    EXPECT_EQ(f.cmbMaterial->count(), 3);
    // すぎ: Fb 2220, Fs 180 N/cm², read only.
    EXPECT_EQ(f.DodaiFb->text(), QString("2220"));
    EXPECT_EQ(f.DodaiFs->text(), QString("180"));
    EXPECT_TRUE(f.DodaiFb->isReadOnly());
    // Choosing another species shows its strengths.
    f.cmbMaterial->setCurrentIndex(1);
    EXPECT_EQ(f.DodaiFb->text(), QString("2670"));
    EXPECT_EQ(f.DodaiFs->text(), QString("210"));
    // The second row: a cantilever.
    f.lstAdd->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(f.txtName->text(), QString("標準土台 端部"));
    EXPECT_EQ(f.txtApos[1]->text(), QString("0"));
    EXPECT_EQ(f.cmbMaterial->currentText(), QString("すぎ"));
    EXPECT_TRUE(Asked().empty());
}

TEST_F(DodaiTest, SectionOfTheGeneralItemsTakenFromMemberPartOne) {
    struct Case {
        const char* part;
        const char* b;
        int16_t stored;
    };
    // A section text with "x" (any case) gives B and D; one without leaves
    // both 0.
    for (const Case c : {Case{"1,土台,105X105,2,0", "105", 105}, Case{"1,土台,105,2,0", "0", 0}}) {
        // A new document for each case: the 105 stored by the first opening would count as an
        // existing section in the second.
        DocumentSet(NewDocument(4, 2));
        ASSERT_TRUE(Gene().WoodBuiAdd(c.part));
        // The product is 0 as soon as either size is 0, which is the state the opening fills from
        // the member part.
        ASSERT_EQ(Gene().DodaiB() * Gene().DodaiD(), 0);
        Dodai& f = Load();
        EXPECT_EQ(f.DodaiB->text(), QString(c.b)) << c.part;
        EXPECT_EQ(f.DodaiD->text(), QString(c.b)) << c.part;
        // The opening writes the section back to the general items, not just to the boxes:
        // "105X105" gives 105 and 105, "105" leaves 0 and 0. The species is taken over in both
        // cases.
        EXPECT_EQ(Gene().DodaiB(), c.stored) << c.part;
        EXPECT_EQ(Gene().DodaiD(), c.stored) << c.part;
        // The species of the member part: ひのき.
        EXPECT_EQ(Gene().DodaiIndex(), 2) << c.part;
        EXPECT_EQ(f.cmbMaterial->currentText(), QString("ひのき")) << c.part;
        // Closes the dialog before the next round replaces the document under it.
        form.reset();
    }
    // A section already stored is left alone.
    DocumentSet(NewDocument(4, 2));
    ASSERT_TRUE(Gene().WoodBuiAdd("1,土台,105X105,2,0"));
    // Both sizes differ from the part's 105, so a section overwritten by the opening would show.
    Gene().DodaiB(150);
    Gene().DodaiD(135);
    Dodai& f = Load();
    EXPECT_EQ(f.DodaiB->text(), QString("150"));
    EXPECT_EQ(Gene().DodaiD(), 135);
}

TEST_F(DodaiTest, AddChangeAndTheirRefusals) {
    SugiSill();
    Dodai& f = Load();
    // The very text of row 1 cannot be added.
    QTest::mouseClick(f.cmdAddData[0], Qt::LeftButton);
    EXPECT_EQ(Asked(), std::vector<std::string>{"同一データは、追加できません。"});
    EXPECT_EQ(Doc().DodaiAddCount(), 2);
    // A new row: added, listed last and selected.
    Type(f.txtName, "通し柱下");
    Type(f.txtApos[0], "");
    Type(f.txtApos[1], "300");
    QTest::mouseClick(f.cmdAddData[0], Qt::LeftButton);
    EXPECT_EQ(Doc().DodaiAddCount(), 3);
    EXPECT_EQ(Doc().GetDodaiAddData(3), "通し柱下,,300,120,120,1,すぎ");
    EXPECT_EQ(Items(*f.lstAdd).back(), "通し柱下");
    EXPECT_EQ(f.lstAdd->currentRow(), 2);
    EXPECT_EQ(f.lstAdd->selectedItems().size(), 1);
    // Changing it to its own unchanged text is refused.
    platform.messages->Clear();
    QTest::mouseClick(f.cmdAddData[2], Qt::LeftButton);
    EXPECT_EQ(Asked(), std::vector<std::string>{"同一データには、変更できません。"});
    // Changed: the row and its name; the first row shown again.
    platform.messages->Clear();
    Type(f.txtName, "通し柱");
    Type(f.txtApos[0], "150");
    QTest::mouseClick(f.cmdAddData[2], Qt::LeftButton);
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(Doc().GetDodaiAddData(3), "通し柱,150,300,120,120,1,すぎ");
    EXPECT_EQ(Items(*f.lstAdd).back(), "通し柱");
    EXPECT_EQ(f.lstAdd->currentRow(), 0);
    // Both distances emptied: refused, nothing changed.
    Type(f.txtApos[0], "");
    Type(f.txtApos[1], "");
    QTest::mouseClick(f.cmdAddData[0], Qt::LeftButton);
    EXPECT_EQ(Asked(), std::vector<std::string>{kIncomplete});
    EXPECT_EQ(Doc().DodaiAddCount(), 3);
}

TEST_F(DodaiTest, TwoRowsSelectedDisableAddAndChangeAndDeleteRemovesBoth) {
    SugiSill();
    // Rows present before the opening keep the two standard rows from being added, so the list has
    // three entries and not five.
    Doc().DodaiAddData("A,150,300,120,120,1,すぎ", 0);
    Doc().DodaiAddData("B,150,0,120,120,1,すぎ", 0);
    Doc().DodaiAddData("C,200,200,120,120,1,すぎ", 0);
    Dodai& f = Load();
    ASSERT_EQ(f.lstAdd->count(), 3);
    // setSelected on item 2 adds to the selection instead of replacing it, giving rows A and C
    // with B between them.
    f.lstAdd->item(0)->setSelected(true);
    f.lstAdd->item(2)->setSelected(true);
    EXPECT_FALSE(f.cmdAddData[0]->isEnabled());
    EXPECT_FALSE(f.cmdAddData[2]->isEnabled());
    EXPECT_TRUE(f.cmdAddData[1]->isEnabled());
    // Both rows must be found by their places before the deletion: once A is gone, C moves from
    // row 3 to row 2. That B is what remains, in the list and in the document, proves the right
    // two went.
    QTest::mouseClick(f.cmdAddData[1], Qt::LeftButton);
    EXPECT_EQ(Items(*f.lstAdd), std::vector<std::string>{"B"});
    EXPECT_EQ(Doc().DodaiAddCount(), 1);
    EXPECT_EQ(Doc().GetDodaiAddData(1), "B,150,0,120,120,1,すぎ");
    EXPECT_TRUE(f.cmdAddData[0]->isEnabled());
    EXPECT_EQ(f.txtName->text(), QString("B"));
    // Deleting the last row leaves the two standard rows.
    f.lstAdd->item(0)->setSelected(true);
    QTest::mouseClick(f.cmdAddData[1], Qt::LeftButton);
    EXPECT_EQ(Items(*f.lstAdd), (std::vector<std::string>{"標準土台 中間部", "標準土台 端部"}));
    EXPECT_EQ(Doc().GetDodaiAddData(1), "標準土台 中間部,150,300,120,120,1,すぎ");
    EXPECT_EQ(f.txtName->text(), QString("標準土台 中間部"));
}

TEST_F(DodaiTest, ARowOfASpeciesNotInTheDatabaseIsShownWithAWarning) {
    SugiSill();
    Doc().DodaiAddData("古い行,150,300,120,120,9,けやき", 0);
    // The warning takes the species name from the row's last field, and the name and distances are
    // still shown so that the row can be mended.
    Dodai& f = Load();
    EXPECT_EQ(Asked(), std::vector<std::string>{
                           "けやき：ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。\r\n"
                           "樹種を修正ください。"});
    EXPECT_EQ(f.txtName->text(), QString("古い行"));
    EXPECT_EQ(f.txtApos[1]->text(), QString("300"));
}

TEST_F(DodaiTest, TheCommaIsKeptOutOfTheRowAndTheProjectRoundTrips) {
    SugiSill();
    Dodai& f = Load();
    f.show();
    f.txtName->setFocus();
    f.txtName->clear();
    // The comma is dropped with one message while the letters around it stay, giving "ab".
    QTest::keyClicks(f.txtName, "a,b");
    EXPECT_EQ(f.txtName->text(), QString("ab"));
    EXPECT_EQ(Asked(), std::vector<std::string>{kComma});
    for (QLineEdit* box : {f.DodaiB, f.txtApos[0]}) {
        const QString before = box->text();
        QTest::keyClick(box, ',');
        EXPECT_EQ(box->text(), before);
    }
    // A name pasted with a comma is refused at the add.
    platform.messages->Clear();
    Type(f.txtName, "土台,X1");
    QTest::mouseClick(f.cmdAddData[0], Qt::LeftButton);
    EXPECT_EQ(Asked(), std::vector<std::string>{kComma});
    EXPECT_EQ(Doc().DodaiAddCount(), 2);
    Type(f.txtName, "土台 X1");
    Type(f.txtApos[0], "");
    QTest::mouseClick(f.cmdAddData[0], Qt::LeftButton);
    ASSERT_EQ(Doc().DodaiAddCount(), 3);
    form.reset();
    // Saved and opened again: the rows as they were.
    TempDir dir;
    std::string path = dir.File("sill.vqh");
    // Save and ProjectOpenFile answer -1 on success here.
    ASSERT_EQ(Doc().Save(path), -1);
    // The rows are copied out before the document is dropped; after that, the reopened rows can
    // come from the file alone.
    const std::vector<std::string> before = {Doc().GetDodaiAddData(1), Doc().GetDodaiAddData(2),
                                             Doc().GetDodaiAddData(3)};
    EXPECT_EQ(before[2], "土台 X1,,300,120,120,1,すぎ");
    DocumentSet(nullptr);
    ASSERT_EQ(ProjectOpenFile(path), -1);
    ASSERT_EQ(Doc().DodaiAddCount(), 3);
    for (int16_t i = 1; i <= 3; ++i) EXPECT_EQ(Doc().GetDodaiAddData(i), before[size_t(i - 1)]);
    // Saved again, the list's lines are the same.
    const std::string first = Utf8(ReadFileBytes(path));
    ASSERT_EQ(Doc().Save(path), -1);
    const std::string second = Utf8(ReadFileBytes(path));
    // Compares the stretch from the sill list up to the calculation data, so other lines may
    // differ between the saves. A missing "DODAIA =" makes substr throw, which fails the test too.
    EXPECT_EQ(
        second.substr(second.find("DODAIA ="), second.find("CALCDATA =") - second.find("DODAIA =")),
        first.substr(first.find("DODAIA ="), first.find("CALCDATA =") - first.find("DODAIA =")));
    EXPECT_NE(second.find(" =土台 X1,,300,120,120,1,すぎ\r\n"), std::string::npos);
}

TEST_F(DodaiTest, HelpLineAndClose) {
    SugiSill();
    Dodai& f = Load();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The help line follows the enter event, so sending it directly needs no real mouse.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.txtApos[0], &enter);
    EXPECT_EQ(f.lblMsg->text(), QString("左右いずれかがゼロのとき片持として検定します。"
                                        "いずれもゼロでないとき単純梁として検討します。"));
    QApplication::sendEvent(f.Command2, &enter);
    EXPECT_EQ(f.lblMsg->text(), QString("終了します。"));
    QApplication::sendEvent(f.DodaiB, &enter);
    EXPECT_EQ(f.lblMsg->text(), QString("土台の寸法を mm 単位で入力してください。"));
    // Escape takes the close button's way: the window is told once.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(f.isVisible());
    // Closing a dialog already hidden must not call the callback a second time.
    f.close();
    EXPECT_EQ(closed, 1);
}

TEST_F(DodaiTest, TheChapterButtonPrintsAJobOfItsOwnIntoThePreview) {
    auto out = std::make_shared<ScriptedPrintOutput>();
    out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
    PlatformServices s;
    s.printOutput = out;
    // Fixed-pitch metrics keep the layout independent of the fonts installed on the machine.
    s.fontMetrics = std::make_shared<FixedPitchMetrics>();
    Platform::Install(s);
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    SugiSill();
    Doc().FojyoCalc(3, 0);
    Doc().FojyoCalc(4, 1);
    Dodai& f = Load();
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    // ASSERT, since delivered[0] is read below. One delivery shows that the chapter went out as a
    // single job.
    ASSERT_EQ(out->delivered.size(), 1u);
    std::string texts;
    // A line end after each text lets "土台の検討\n" match only where a printed text ends with it.
    for (const auto& page : out->delivered[0].doc.pages)
        for (const std::string& t : PageTexts(page)) texts += t + "\n";
    EXPECT_NE(texts.find("土台の検討\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("[ 標準土台 中間部 ]"), std::string::npos) << texts;
    EXPECT_NE(texts.find("よって 許容引き抜き力は  Vt = 35520 N"), std::string::npos) << texts;
    EXPECT_TRUE(f.lblMsg->text().isEmpty());
}

}  // namespace
}  // namespace zel::test
