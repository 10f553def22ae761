// The rafter, purlin and joist dialogs offscreen: what they show of a new
// project, the case list's add, change and delete with their refusals, the
// snow switch, the coefficient refresh, the name box's comma and the
// project file they leave.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "case_dialog_fixture.h"
#include "chapter_capture.h"
#include "common/numrules.h"
#include "common/qt/vqmylib_widgets.h"
#include "materials/structure.h"
#include "members/forms/frmtaruki.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "platform/qt/qt_platform.h"

namespace zel {
namespace {

class CaseDialogTest : public test::SecondaryDialogTest {
protected:
    template <class D>
    std::unique_ptr<D> Make() {
        auto d = std::make_unique<D>();
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        return d;
    }
    static float Coef(float slope, int16_t positive) {
        const float H = Document()->Gene()->EarthHei();
        return static_cast<float>(RoundHalfEven(RoofPeakWindCoef(slope, positive, 3, H), 2));
    }
    static float Box(const QLineEdit* b) { return static_cast<float>(Val(FromQ(b->text()))); }
};

TEST_F(CaseDialogTest, NewRafterDialogShowsTheStandardCaseInPeakMode) {
    auto d = Make<frmTaruki>();
    EXPECT_EQ(d->windowTitle(), " たる木 の設計 ");
    ASSERT_EQ(d->lstAdd->count(), 1);
    EXPECT_EQ(d->lstAdd->item(0)->text(), "標準垂木");
    EXPECT_EQ(d->lstAdd->currentRow(), 0);
    EXPECT_EQ(d->txtName->text(), "標準垂木");
    EXPECT_TRUE(d->chkPeak->isChecked());
    EXPECT_FLOAT_EQ(Box(d->txtC[0]), Coef(4, 0));
    EXPECT_FLOAT_EQ(Box(d->txtC[1]), Coef(4, 1));
    EXPECT_FLOAT_EQ(Box(d->WindLoad), Document()->Taruki()->PeakWindLoad());
    EXPECT_EQ(d->cmbWood->currentText(), "すぎ 無等級");
    EXPECT_EQ(d->TarukiE->text(), "700000");
    EXPECT_TRUE(platform.messages->asked().empty());
    // Deleting the only case makes the standard case again.
    d->lstAdd->item(0)->setSelected(true);
    d->cmdAddData_Click(1);
    ASSERT_EQ(d->lstAdd->count(), 1);
    EXPECT_EQ(d->lstAdd->item(0)->text(), "標準垂木");
    EXPECT_EQ(Document()->Taruki()->AddCount(), 1);
}

TEST_F(CaseDialogTest, SnowSwitchOffClearsTheSnowBoxesAndPrintStoresZero) {
    test::ChapterCapture capture;
    Document()->Taruki()->SnowCheck(1);
    Document()->Taruki()->KoubaiCheck(1);
    Document()->Snow35S(0);
    auto d = Make<frmTaruki>();
    for (QCheckBox* c : d->chkSnow) {
        EXPECT_FALSE(c->isChecked());
        EXPECT_FALSE(c->isEnabled());
    }
    d->TarukiPrint_Click();
    EXPECT_EQ(Document()->Taruki()->SnowCheck(), 0);
    EXPECT_EQ(Document()->Taruki()->KoubaiCheck(), 0);
    EXPECT_EQ(capture.titles, std::vector<std::string>{"垂木の設計"});
    // With the switch on they are the rafter's.
    Document()->Snow35S(1);
    Document()->Taruki()->SnowCheck(1);
    auto e = Make<frmTaruki>();
    EXPECT_TRUE(e->chkSnow[0]->isChecked());
    EXPECT_TRUE(e->chkSnow[0]->isEnabled());
}

TEST_F(CaseDialogTest, RafterAddChangeAndTheirRefusals) {
    auto d = Make<frmTaruki>();
    d->txtName->setText("垂木2");
    d->TarukiSpan->setText("2.000");
    d->cmdAddData_Click(0);
    ASSERT_EQ(d->lstAdd->count(), 2);
    // The same again: refused.
    d->cmdAddData_Click(0);
    EXPECT_TRUE(Asked("同一データは、追加できません。"));
    ASSERT_EQ(d->lstAdd->count(), 2);
    EXPECT_EQ(d->lstAdd->item(1)->text(), "垂木2");
    const std::string second = Document()->Taruki()->GetAddData(2);
    EXPECT_EQ(CaseFields(second).Count(), 16u);
    EXPECT_EQ(CaseFields(second).Text(2), "2.000");
    EXPECT_EQ(CaseFields(second).Text(14), "1");
    // A slope over 45° without the peak mode has no negative coefficient:
    // adding and changing are refused.
    Forget();
    d->Roofslope->setText("12");
    d->chkPeak->setChecked(false);
    EXPECT_FLOAT_EQ(Box(d->txtC[0]), 0);
    d->txtName->setText("急勾配");
    d->cmdAddData_Click(0);
    d->cmdAddData_Click(2);
    const auto t = Texts();
    EXPECT_EQ(std::count(t.begin(), t.end(), "データの不備があります。チェックしてください。"), 2);
    EXPECT_EQ(Document()->Taruki()->AddCount(), 2);
    // A rafter case may take the text of another.
    d->lstAdd->setCurrentRow(0);
    d->lstAdd->setCurrentRow(1);
    d->txtName->setText("標準垂木");
    const std::string first = Document()->Taruki()->GetAddData(1);
    EXPECT_EQ(Document()->Taruki()->AddData(first, 2), 2);
}

TEST_F(CaseDialogTest, PurlinPeakFromTheRafterSlopeAndItsRefusals) {
    Document()->Taruki()->Yanekoubai(2.0f);
    auto d = Make<frmMoya>();
    EXPECT_EQ(d->windowTitle(), " 母屋の設計");
    EXPECT_FALSE(d->txtWH->isVisible());
    ASSERT_EQ(d->lstAdd->count(), 1);
    EXPECT_EQ(d->lstAdd->item(0)->text(), "標準母屋");
    d->chkPeak->setChecked(false);
    d->chkPeak->setChecked(true);
    // The rafter's slope (2 寸), not the project's (4 寸).
    EXPECT_FLOAT_EQ(Box(d->txtC[0]), Coef(2, 0));
    EXPECT_FLOAT_EQ(Box(d->txtC[1]), Coef(2, 1));
    d->txtName->setText("母屋2");
    d->cmdAddData_Click(0);
    d->txtName->setText("母屋3");
    d->cmdAddData_Click(0);
    ASSERT_EQ(d->lstAdd->count(), 3);
    EXPECT_EQ(d->lstAdd->item(2)->text(), "母屋3");
    // Changing case 3 to the text of case 2 is refused.
    d->lstAdd->setCurrentRow(2);
    d->txtName->setText("母屋2");
    d->cmdAddData_Click(2);
    EXPECT_TRUE(Asked("同一データには、変更できません。"));
    EXPECT_EQ(Document()->VQMoya()->AddDataName(3), "母屋3");
    // A span typed and printed is the purlin's, and the project is changed.
    test::ChapterCapture capture;
    Document()->Modify(0);
    d->MoyaSpan->setText("2.730");
    d->MoyaPrint_Click();
    EXPECT_FLOAT_EQ(Document()->VQMoya()->Span(), 2.73f);
    EXPECT_EQ(Document()->Modify(), -1);
    Document()->Modify(0);
    Document()->VQMoya()->Span(3.0f);
    EXPECT_EQ(Document()->Modify(), -1);
}

TEST_F(CaseDialogTest, JoistDialogCasesAndLoadKind) {
    auto d = Make<frmNeda>();
    EXPECT_EQ(d->windowTitle(), "根太の設計");
    ASSERT_EQ(d->lstAdd->count(), 1);
    EXPECT_EQ(d->lstAdd->item(0)->text(), "床根太");
    EXPECT_TRUE(d->optLL[0]->isChecked());
    d->txtName->setText("根太S");
    d->optLL[2]->setChecked(true);
    d->cmdAddData_Click(0);
    ASSERT_EQ(d->lstAdd->count(), 2);
    const std::string added = Document()->Neda()->GetAddData(2);
    EXPECT_EQ(CaseFields(added).Text(10), "2");
    d->lstAdd->setCurrentRow(0);
    EXPECT_TRUE(d->optLL[0]->isChecked());
    d->lstAdd->setCurrentRow(1);
    EXPECT_TRUE(d->optLL[2]->isChecked());
    // A depth of nothing is missing data.
    d->txtBDd->clear();
    d->cmdAddData_Click(2);
    EXPECT_TRUE(Asked("データの不備があります。チェックしてください。"));
}

// The three dialogs show their buttons' keys one way: the letter in
// brackets, underlined, as the joist dialog always did.
TEST_F(CaseDialogTest, ButtonKeysReadAlikeInTheThreeDialogs) {
    auto rafters = Make<frmTaruki>();
    auto purlins = Make<frmMoya>();
    auto joists = Make<frmNeda>();
    const std::pair<QPushButton*, const char*> buttons[] = {
        {rafters->TarukiPrint, "たる木の設計 (&R)"}, {rafters->MoyaEnd, "終  了 (&X)"},
        {purlins->MoyaPrint, "母屋の設計 (&R)"},     {purlins->MoyaEnd, "終  了 (&X)"},
        {joists->Command1, "ﾌﾟﾚﾋﾞｭｰ (&R)"},          {joists->Command2, "終  了 (&X)"},
    };
    for (const auto& [button, caption] : buttons) EXPECT_EQ(FromQ(button->text()), caption);
}

// The hint line speaks of the box the focus is in, whatever the pointer
// passed over last: the name box, then the spacing reached by Tab.
TEST_F(CaseDialogTest, HintFollowsTheFocusedBox) {
    auto rafters = Make<frmTaruki>();
    auto purlins = Make<frmMoya>();
    auto joists = Make<frmNeda>();
    struct Case {
        SecondaryCaseDialog* dialog;
        QLineEdit* other;
        const char* otherHint;
    };
    const Case cases[] = {
        {rafters.get(), rafters->TarukiPitch, "たる木間隔を mm単位で入力してください。"},
        {purlins.get(), purlins->MoyaSpan, "母屋のスパンを m単位で入力してください。"},
        {joists.get(), joists->txtPit, "根太間隔を mm単位で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherHint);
        c.dialog->show();
        QApplication::setActiveWindow(c.dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.dialog));
        c.other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(c.dialog->lblMsg->text().toStdString(), c.otherHint);
        // The pointer resting on the other box, the focus back in 名称.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(c.other, &enter);
        c.dialog->txtName->setFocus(Qt::BacktabFocusReason);
        EXPECT_EQ(c.dialog->lblMsg->text().toStdString(), "検討ｹｰｽの名称を入力してください。");
        c.dialog->hide();
    }
}

TEST_F(CaseDialogTest, NameBoxRefusesTheCommaAndTheProjectRoundTrips) {
    auto d = Make<frmTaruki>();
    d->txtName->clear();
    d->txtName->setFocus();
    QTest::keyClicks(d->txtName, "A,B");
    EXPECT_EQ(d->txtName->text(), "AB");
    EXPECT_TRUE(Asked("ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。"));
    // A pasted name loses its comma as well.
    QApplication::clipboard()->setText("C,D");
    d->txtName->clear();
    d->txtName->paste();
    EXPECT_EQ(d->txtName->text(), "CD");
    d->cmdAddData_Click(0);
    ASSERT_EQ(Document()->Taruki()->AddCount(), 2);
    EXPECT_EQ(Document()->Taruki()->AddDataName(2), "CD");

    // Saved, opened and saved again: the cases come back as they were and
    // the second save is the first.
    test::TempDir dir;
    const std::string cases1 = Document()->Taruki()->GetAddData(1);
    const std::string cases2 = Document()->Taruki()->GetAddData(2);
    Document()->Neda()->AddDataInit();
    Document()->VQMoya()->AddData("母屋A,1.82,1.365,600,1000,105,105,1,すぎ 無等級,0,20,30,0", 0);
    const std::string neda = Document()->Neda()->GetAddData(1);
    d.reset();
    std::string pathA = dir.File("a.vqh"), pathB = dir.File("b.vqh");
    ASSERT_EQ(Document()->Save(pathA), -1);
    ASSERT_EQ(ProjectOpenFile(dir.File("a.vqh")), -1);
    ASSERT_EQ(Document()->Taruki()->AddCount(), 2);
    EXPECT_EQ(Document()->Taruki()->GetAddData(1), cases1);
    EXPECT_EQ(Document()->Taruki()->GetAddData(2), cases2);
    EXPECT_EQ(Document()->Neda()->GetAddData(1), neda);
    EXPECT_EQ(Document()->VQMoya()->AddCount(), 1);
    ASSERT_EQ(Document()->Save(pathB), -1);
    const std::string a = test::ReadFileBytes(pathA), b = test::ReadFileBytes(pathB);
    EXPECT_EQ(a, b);
    const std::string text = test::Utf8(a);
    EXPECT_EQ(test::KeyLines(text, "TARUKI2").size(), 1u);
    EXPECT_NE(text.find("TARUKI2 =" + cases1 + "\r\n =" + cases2 + "\r\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("NEDA2 =" + neda + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("MOYA2 =母屋A,"), std::string::npos);
}

TEST_F(CaseDialogTest, ClosingTellsTheOwnerOnce) {
    int closed = 0;
    auto* d = frmNeda::Show(nullptr, [&closed] { ++closed; });
    QPointer<frmNeda> alive(d);
    d->Command2->click();
    QApplication::processEvents();
    EXPECT_EQ(closed, 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

}  // namespace
}  // namespace zel
