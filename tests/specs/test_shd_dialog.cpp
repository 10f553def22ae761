// The hold-down hardware dialog: the options it shows and stores (the
// general items winning over the hardware object), the caption by method,
// the table print as a job of its own, and the window driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "common/jobmsg.h"
#include "common/print_job_state.h"
#include "platform/progress.h"
#include "platform/qt/qt_platform.h"
#include "print/chapter_job.h"
#include "shd_fixture.h"
#include "specs/forms/frmcalc.h"
#include "specs/shd_dialog.h"
#include "test_support.h"

namespace zel::test {
namespace {

class ShdDialogTest : public ShdCalcTest {
protected:
    void SetUp() override {
        ShdCalcTest::SetUp();
        engine = std::make_unique<ReportEngine>(platform);
        ChapterJobOpen = [this](int16_t start, intptr_t, const std::string& title) -> int16_t {
            jobs.push_back(title);
            EXPECT_EQ(start, -1);
            return jobResult;
        };
    }
    void TearDown() override {
        engine.reset();
        ChapterJobOpen = {};
        PrintJobWaiting = 0;
        ShdCalcTest::TearDown();
    }
    std::vector<std::string> jobs;
    int16_t jobResult = 0;
    std::unique_ptr<ReportEngine> engine;
};

TEST_F(ShdDialogTest, GeneralItemsWinOverTheObject) {
    shd().CheckKanamono(1);
    shd().CheckVL(1);
    shd().beta1(0.4f);
    shd().VtPlus(700);
    doc->Gene()->KanamonoCheck(0);
    doc->Gene()->beta1(0.6f);
    const ShdOptions o = ShdOptionsShow(shd(), doc->Gene());
    EXPECT_FALSE(o.kanamono);
    EXPECT_TRUE(o.vl);  // held by the object only
    EXPECT_EQ(o.beta1, "0.6");
    EXPECT_EQ(o.beta2, "0.8");
    EXPECT_EQ(o.beta3, "1");
    EXPECT_EQ(o.plus, "700");

    EXPECT_EQ(ShdCaption(0), "柱接合金物の計算 <標準計算法で検討>");
    EXPECT_EQ(ShdCaption(1), "柱接合金物の計算 <詳細計算法で検討>");
    EXPECT_EQ(ShdCaption(2), "柱接合金物の計算");
}

TEST_F(ShdDialogTest, StoreRoundsTheSpareForceAndKeepsWhatIsNoNumber) {
    struct Case {
        const char* plus;
        int32_t want;
    };
    for (const Case& c : {Case{"500.4", 500}, Case{"500.5", 501}, Case{"1499.6", 1500},
                          Case{" 300 ", 300}, Case{"abc", 300}, Case{"", 300}, Case{"12x", 300}}) {
        ShdOptions o;
        o.plus = c.plus;
        ShdOptionsStore(shd(), doc->Gene(), o);
        EXPECT_EQ(shd().VtPlus(), c.want) << c.plus;
    }
    // A β that is not a number keeps the one stored before, in both places.
    ShdOptions o;
    o.kanamono = false;
    o.vl = true;
    o.beta1 = "0.45";
    o.beta2 = "x";
    ShdOptionsStore(shd(), doc->Gene(), o);
    EXPECT_FLOAT_EQ(shd().beta1(), 0.45f);
    EXPECT_FLOAT_EQ(doc->Gene()->beta1(), 0.45f);
    EXPECT_FLOAT_EQ(shd().beta2(), 0.8f);
    EXPECT_FLOAT_EQ(doc->Gene()->beta2(), 0.8f);
    EXPECT_EQ(shd().CheckKanamono(), 0);
    EXPECT_EQ(doc->Gene()->KanamonoCheck(), 0);
    EXPECT_EQ(shd().CheckVL(), 1);
}

// β changed and printed reaches the next selection, which reads the
// general items; a job that cannot open prints nothing.
TEST_F(ShdDialogTest, PrintJobStoresAndTheNextSelectionUsesIt) {
    House();
    Forces(1, 1, -3000, -1000, 1000);
    ShdOptions o;
    o.beta2 = "0.9";  // every column of the square is a corner
    ErrJobStart();
    EXPECT_TRUE(ShdPrintJob(shd(), doc->Gene(), o, 0, nullptr));
    EXPECT_EQ(jobs, std::vector<std::string>{"金物計算"});
    EXPECT_EQ(ErrCollector()->Caption(), "金物計算");
    EXPECT_NE(Work(kShdCalcFile).find("No. 1\r\n0.9\r\n"), std::string::npos);
    EXPECT_FLOAT_EQ(doc->Gene()->beta2(), 0.9f);
    EXPECT_EQ(shd().Calc(0), 1);
    EXPECT_NE(Work(kShdCalcFile).find("No. 1\r\n0.9\r\n"), std::string::npos);

    jobResult = 11;
    std::filesystem::remove(work.File(kShdCalcFile));
    EXPECT_FALSE(ShdPrintJob(shd(), doc->Gene(), o, 0, nullptr));
    EXPECT_FALSE(std::filesystem::exists(work.File(kShdCalcFile)));
}

// A β the general items would refuse: named, and nothing printed with it.
TEST_F(ShdDialogTest, PrintJobRefusesAFactorTheGeneralItemsRefuse) {
    House();
    Forces(1, 1, -3000, -1000, 1000);
    ShdOptions o;
    o.beta2 = "0.6";
    ErrJobStart();
    EXPECT_FALSE(ShdPrintJob(shd(), doc->Gene(), o, 0, nullptr));
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(ErrCollector()->VQ_FatalError(), "★出隅柱 β が範囲外です (0.6 : 0.8～1.0)\r\n");
    EXPECT_FALSE(std::filesystem::exists(work.File(kShdCalcFile)));
}

// The dialog's own print tells its status line that the table is being
// printed once the calculation is done; a chapter of the report says nothing.
TEST_F(ShdDialogTest, OwnPrintShowsPrintingInTheStatusLine) {
    House();
    Forces(1, 1, -3000, -1000, 1000);
    const std::string printing = "印刷中．．．\r\n\r\n";
    auto status = std::make_shared<RecordingProgressTarget>(ProgressTarget::kLabel);
    ErrJobStart();
    ASSERT_TRUE(ShdPrintJob(shd(), doc->Gene(), ShdOptions{}, 0, status));
    EXPECT_EQ(std::count(status->history.begin(), status->history.end(), printing), 1);
    EXPECT_EQ(status->text, "");  // cleared when the run ends

    auto report = std::make_shared<RecordingProgressTarget>(ProgressTarget::kLabel);
    JobMsgStart(report);
    shd().PrintOut(0, 0, "柱接合金物", 0);
    JobMsgEnd();
    EXPECT_EQ(std::count(report->history.begin(), report->history.end(), printing), 0);
}

TEST_F(ShdDialogTest, TheWindowByKeyboardAndMouse) {
    doc->CalcCondition_Kanamono(0);
    int closed = 0;
    int combined = 0;
    auto* f = FrmCalc::Show(
        nullptr, [&](std::shared_ptr<ProgressTarget>, intptr_t) { ++combined; }, [&] { ++closed; });
    QPointer<FrmCalc> guard(f);
    EXPECT_EQ(f->windowTitle(), "柱接合金物の計算 <標準計算法で検討>");
    EXPECT_FALSE(f->chkMJ->isVisible());
    EXPECT_TRUE(f->txtKanamonoB1->isEnabled());
    EXPECT_EQ(f->txtPlus->text(), "500");

    // Help on the way over the controls.
    ASSERT_TRUE(MouseMoveAndWait(f->Command3));  // the pointer into the window first
    ASSERT_TRUE(MouseMoveAndWait(f->chkKanamono));
    EXPECT_EQ(f->lblMsg->text(), "金物を自動選定しないとき ﾁｪｯｸﾏｰｸをはずしてください。");
    ASSERT_TRUE(MouseMoveAndWait(f->Command3));
    EXPECT_EQ(f->lblMsg->text(), "終了します。");

    // A box left with no number is refused and keeps the focus.
    ASSERT_TRUE(ActivateAndWait(f));
    f->txtKanamonoB1->setFocus();
    f->txtKanamonoB1->selectAll();
    QTest::keyClicks(f->txtKanamonoB1, "a");
    QTest::keyClick(f->txtKanamonoB1, Qt::Key_Tab);
    ASSERT_FALSE(platform.messages->asked().empty());
    EXPECT_EQ(platform.messages->asked().back().text,
              "不適当な文字が含まれています。　数値で入力してください。");
    // A β the general items refuse is refused here by the same rule: 出隅
    // 0.8 to 1.0.
    f->txtKanamonoB1->setText("0.55");
    f->txtKanamonoB2->setFocus();
    f->txtKanamonoB2->selectAll();
    QTest::keyClicks(f->txtKanamonoB2, "0.6");
    QTest::keyClick(f->txtKanamonoB2, Qt::Key_Tab);
    EXPECT_EQ(platform.messages->asked().back().text,
              "入力値は 0.6 です。\r\n0.8 より大きい値としてください。");
    EXPECT_TRUE(f->txtKanamonoB2->hasFocus());
    f->txtKanamonoB2->selectAll();
    QTest::keyClicks(f->txtKanamonoB2, "0.9");
    const size_t told = platform.messages->asked().size();
    QTest::keyClick(f->txtKanamonoB2, Qt::Key_Tab);
    EXPECT_EQ(platform.messages->asked().size(), told);
    EXPECT_FALSE(f->txtKanamonoB2->hasFocus());

    // The print stores both places and calls no combined calculation.
    f->txtPlus->setText("650.5");
    QTest::mouseClick(f->cmdCalc, Qt::LeftButton);
    EXPECT_EQ(combined, 0);
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_EQ(shd().VtPlus(), 651);
    EXPECT_FLOAT_EQ(doc->Gene()->beta1(), 0.55f);
    EXPECT_EQ(f->lblMsg->text(), "");
    EXPECT_EQ(f->txtPlus->text(), "651");

    // The close box after an edit stores nothing.
    f->txtKanamonoB3->setText("0.7");
    f->chkKanamono->setChecked(false);
    f->close();
    QApplication::processEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(doc->Gene()->beta3(), 1.0f);
    EXPECT_EQ(doc->Gene()->KanamonoCheck(), 1);
    delete guard.data();

    // The detailed method: β boxes off, the button runs the combined calculation.
    doc->CalcCondition_Kanamono(1);
    f = FrmCalc::Show(
        nullptr,
        [&](std::shared_ptr<ProgressTarget> t, intptr_t owner) {
            ++combined;
            EXPECT_NE(t, nullptr);
            EXPECT_NE(owner, 0);
        },
        [&] { ++closed; });
    guard = f;
    EXPECT_EQ(f->windowTitle(), "柱接合金物の計算 <詳細計算法で検討>");
    EXPECT_FALSE(f->txtKanamonoB2->isEnabled());
    f->txtKanamonoB2->setText("0.3");
    QTest::mouseClick(f->cmdCalc, Qt::LeftButton);
    EXPECT_EQ(combined, 1);
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_FLOAT_EQ(doc->Gene()->beta2(), 0.9f);  // not stored first: the 0.9 printed with
    // 終了 stores and closes.
    f->chkKanamonoC->setChecked(true);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(shd().CheckVL(), 1);
    delete guard.data();
}

}  // namespace
}  // namespace zel::test
