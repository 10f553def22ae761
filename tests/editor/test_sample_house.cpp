// The two-storey house the end-to-end walk draws and completes, as a project
// file and as the sample houses the program ships (two storeys, and three
// with the second storey repeated): each passes every check before a
// calculation and the combined run of the calculation menu takes it to its
// results.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <string>

#include "cadin_fixture.h"
#include "common/app_folders.h"
#include "document/calc_data_check.h"
#include "document/design_value_check.h"
#include "members/forms/frmcolm.h"
#include "members/vqcolm.h"
#include "materials/vqdatabase.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"
#include "report_text.h"

namespace zel::test {
namespace {

class SampleHouseTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        // The species and live loads the house's rows name.
        ASSERT_TRUE(
            MaterialDatabaseLoad(std::string(ZEL_TEST_DATA) + "/../../database/sample.vdb"));
        saved_ = WorkFolder;
        WorkFolder = work_.path();
        // As the start-up wires it: the chapters print on the report's engine.
        ChapterEngine = []() -> VqPrint& { return ReportPrintEngine(); };
    }
    void TearDown() override {
        ChapterEngine = {};
        ReportPrintEngineSet(nullptr);
        WorkFolder = saved_;
        CadInTest::TearDown();
    }
    // Every text the answer window was given, joined.
    std::string Shown() {
        std::string all;
        for (const auto& s : dynamic_cast<RecordingAnswerWindow&>(Answers()).shown)
            all += s.caption + ":" + s.text + "\n";
        return all;
    }

private:
    TempDir work_;
    std::string saved_;
};

TEST_F(SampleHouseTest, PassesEveryCheckAndCalculates) {
    const std::string source = std::string(ZEL_TEST_DATA) + "/../..";
    const struct {
        std::string file;
        int16_t type;
        int16_t storeys;
    } houses[] = {{DataPath("roundtrip/type4_2f_house.vqh"), kAppVqwood, 2},
                  {source + "/sample/sample_2.vqh", kAppQWood, 2},
                  {source + "/sample/sample_3.vqh", kAppVqwood, 3}};
    for (const auto& h : houses) {
        SCOPED_TRACE(h.file);
        Reset();
        Load();
        CurrentAppType = 0;
        ASSERT_EQ(w->AppFileOpen(h.file), 1);
        EXPECT_EQ(CurrentAppType, h.type);
        EXPECT_EQ(gModel.StoreyCount, h.storeys);
        // The basic data check finds nothing; the stair question is
        // answered "outdoor stairs".
        EXPECT_FALSE(w->DataCheckRun(1, 0)) << Shown();
        std::string text;
        EXPECT_EQ(CalcDataCheck(text, -1), 1) << text;
        EXPECT_EQ(text, "");

        // The run walks the value check once: the click's data check
        // stands for the chain's and for the chain's input checks'.
        const int64_t walks = DesignValueWalks();
        w->mnuCalcAll_Click(3);
        EXPECT_EQ(DesignValueWalks() - walks, 1);
        EXPECT_EQ(w->CalcFlag(), 111) << Shown();
        EXPECT_NE(Shown().find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos)
            << Shown();
        // The eccentricity is taken into account: no storey is left without
        // its verdict.
        EXPECT_EQ(Shown().find("未計算"), std::string::npos) << Shown();
        EXPECT_EQ(Shown().find("NG"), std::string::npos) << Shown();
        // The hold-down hardware chosen for the columns.
        EXPECT_TRUE(PrintedText("引寄せ15kN"));
    }
}

// The column dialog on the calculated house. Its first opening checks every
// column and keeps what it found: the storeys' wind widths and the failing
// columns in the individual-check list. Storey 1 rightly fails: its corner
// column 1 carries, beside G + P, the crossed braces of multiplier 4.0 of
// both storeys, 4.0 x 1960 x (2.9 + 2.8) = 44688 N, against a short-term
// Na of 105 x 105 sugi over 2.9 m (i = 3.03, lambda = 95.7,
// fk = 1180 x (1.3 - 0.957) = 404.7) of 110.25 x 404.7 = 44618 N. Once
// that is kept, opening and closing the dialog changes nothing saved, and
// the saved house reopens to the same bytes, also when calculated again
// and the dialog opened once more (the menu offers it only then).
TEST_F(SampleHouseTest, ColumnDialogKeepsTheSavedHouse) {
    TempDir folder;
    const std::string path = folder.File("house.vqh");
    std::filesystem::copy_file(DataPath("roundtrip/type4_2f_house.vqh"), path);
    Load();
    CurrentAppType = 0;
    ASSERT_EQ(w->AppFileOpen(path), 1);
    const auto calculate = [this] {
        std::string text;
        ASSERT_EQ(CalcDataCheck(text, -1), 1) << text;
        w->mnuCalcAll_Click(3);
        ASSERT_EQ(w->CalcFlag(), 111) << Shown();
    };
    calculate();
    const auto openAndClose = [] {
        auto* f = new FrmColm(nullptr, Document()->VQColm());
        f->show();
        const std::string judge = f->lstView->topLevelItem(11)->text(1).toStdString();
        // Each storey's verdict is read whole: its column is as wide as its text.
        const QFontMetrics m(f->lstView->font());
        for (int k = 1; k <= 2; ++k) {
            const QString verdict = f->lstView->topLevelItem(11)->text(k);
            EXPECT_GE(f->lstView->columnWidth(k), m.horizontalAdvance(verdict))
                << verdict.toStdString();
        }
        QTest::mouseClick(f->cmdExit, Qt::LeftButton);
        return judge;
    };
    const auto save = [this, &path] {
        gModel.DataChangedState = 2;
        w->MenuClick("mnuFileSave");
        return ReadFileBytes(path);
    };

    const std::string judge = openAndClose();
    EXPECT_NE(judge.find("短期NY"), std::string::npos) << judge;
    VQColm& c = *Document()->VQColm();
    EXPECT_EQ(c.ColmData(1, 13, 1) - c.ColmData(1, 11, 1), 44688.0f);
    EXPECT_EQ(c.StandardOf(1).NaS, 44618);
    EXPECT_EQ(c.ColmQw(1), 1.82f);
    EXPECT_EQ(c.ColmQw(2), 2.73f);
    const std::string first = save();
    EXPECT_NE(first.find("VQCOLMNG =1,1,105,105,"), std::string::npos);

    openAndClose();
    EXPECT_EQ(save(), first);
    for (bool dialog : {false, true}) {
        SCOPED_TRACE(dialog);
        ASSERT_EQ(w->AppFileOpen(path), 1);
        if (dialog) {
            calculate();
            openAndClose();
        }
        EXPECT_EQ(save(), first);
    }
}

}  // namespace
}  // namespace zel::test
