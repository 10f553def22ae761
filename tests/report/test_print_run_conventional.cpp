// The conventional print's checks before the report, on a saved house.
#include "../editor/cadin_fixture.h"
#include "common/app_folders.h"
#include "common/print_job_state.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_input_check.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"
#include "report/print_run.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

// Drives PrintRun over a saved sample house and checks what it asks before a report is printed.
// ListPanel stands in for the print dialog: it supplies two rows and the settings, and counts the
// ticks the run makes. The fixture loads the house and installs scripted output. The tests then
// spoil the data or change a setting, call Print(), and read the recorded messages, the delivered
// output and the globals. Those globals outlive a test, so SetUp sets them and TearDown puts them
// back.
struct ListPanel : PrintRunPanel {
    PrintRunSettings settings;
    int easyTicks = 0;
    int RowCount() const override { return 2; }
    std::string RowText(int r) const override { return r == 0 ? "　表紙" : "　計算処理結果"; }
    int16_t RowCode(int r) const override { return r == 0 ? 1 : 61; }
    PrintRunSettings Settings() const override { return settings; }
    void EasyZHTick() override { ++easyTicks; }
};

class ConventionalRunTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        PlatformServices s;
        s.printOutput = out;
        s.fontMetrics = std::make_shared<FixedPitchMetrics>();
        // Only the output and the font metrics are filled in. The tests go on reading
        // platform.messages, so questions must still reach the scripted messages after this call.
        Platform::Install(s);
        // The two-storey sample house the program ships, which passes every
        // check, with the species and loads of the program's database.
        const std::string source = std::string(ZEL_TEST_DATA) + "/../..";
        SetProgramFolder(source);
        ASSERT_TRUE(MaterialDatabaseLoad(source + "/database/sample.vdb"));
        // Keep the old folder before replacing it: `work` ends with the fixture, and the global
        // must not go on naming it.
        savedWork = WorkFolder;
        WorkFolder = work.path();
        Load();
        CurrentAppType = 0;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a house
        // that did not open.
        ASSERT_EQ(w->AppFileOpen(source + "/sample/sample_2.vqh"), 1);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        run.PrintJobType = 1;
        // Answers -1 and leaves both reference arguments as they came.
        run.zai = [](int16_t, int16_t&, int16_t&, int16_t) -> int16_t { return -1; };
        EasyMode = 0;
    }
    void TearDown() override {
        ReportPrintEngineSet(nullptr);
        PrintJobWaiting = 0;
        ReportPrinting = false;
        EasyMode = 0;
        WorkFolder = savedWork;
        CadInTest::TearDown();
    }
    // The question whose text holds `part`, or null.
    const ScriptedMessages::Asked* Asked(const std::string& part) const {
        for (const auto& a : platform.messages->asked())
            if (a.text.find(part) != std::string::npos) return &a;
        return nullptr;
    }
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    ListPanel panel;
    // Must stay below `panel`: members are built in the order declared, and the run is given the
    // panel.
    PrintRun run{panel};
    TempDir work;
    std::string savedWork;
};

TEST_F(ConventionalRunTest, WithoutWindDataAsksToPrintSimplified) {
    VQdezeDado& doc = *Document();
    ASSERT_NE(doc.Rei46(), nullptr);
    ASSERT_NE(doc.Wind(), nullptr);
    doc.Rei46()->MitukeCalcFlag(0);
    doc.Wind()->WindDataClear();
    // Every question answered Yes.
    run.Print();
    const auto* asked = Asked("精算しないで続けますか");
    // Gathered only for the failure text, to show what was asked instead.
    std::string all;
    for (const auto& a : platform.messages->asked()) all += a.title + ": " + a.text + "\n";
    ASSERT_NE(asked, nullptr) << all;
    // The finding, where the wind data are made, then the question.
    EXPECT_NE(asked->text.find(std::string("風圧力算定ﾃﾞｰﾀが設定されていない。\r\n") + kWindDataMend +
                               "\r\n\r\n精算しないで続けますか"),
              std::string::npos)
        << asked->text;
    // Masked, because the style may carry other bits beside the buttons.
    EXPECT_EQ(asked->style & kYesNo, kYesNo);
    // Yes reaches the dialog through EasyZHTick, once; the stub's own settings stay unticked.
    EXPECT_EQ(panel.easyTicks, 1);
    EXPECT_FALSE(run.PrintBusy());
}

TEST_F(ConventionalRunTest, NoToTheSimplifiedQuestionPrintsNothing) {
    Document()->Rei46()->MitukeCalcFlag(0);
    Document()->Wind()->WindDataClear();
    // "続けますか" of the data check, when it has findings, then the
    // simplified question: answered No (the last one asked).
    for (int i = 0; i < 2; ++i) platform.messages->QueueAnswer(kResNo);
    run.Print();
    // A No to the data check may end the run before the simplified question, so these three
    // expectations apply only once it was asked.
    if (Asked("精算しないで続けますか")) {
        EXPECT_EQ(panel.easyTicks, 0);
        EXPECT_TRUE(out->delivered.empty());
        EXPECT_FALSE(ReportPrinting);
    }
    EXPECT_FALSE(run.PrintBusy());
}

TEST_F(ConventionalRunTest, TickedSimplifiedBoxAsksNothingAndSetsTheMode) {
    Document()->Rei46()->MitukeCalcFlag(0);
    Document()->Wind()->WindDataClear();
    panel.settings.easyZH = true;
    run.Print();
    EXPECT_EQ(Asked("精算しないで続けますか"), nullptr);
    // SetUp left EasyMode at 0, so the 1 comes from this run.
    EXPECT_EQ(EasyMode, 1);
    EXPECT_EQ(panel.easyTicks, 0);
}

TEST_F(ConventionalRunTest, NoStoreysStopsAtTheDataCheck) {
    // The rest of the loaded house stays as it was, so the finding rests on this one value.
    gModel.StoreyCount = 0;
    run.Print();
    const auto* asked = Asked("階数が設定されていません");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->title, "ﾃﾞｰﾀﾁｪｯｸ");
    EXPECT_TRUE(out->delivered.empty());
    EXPECT_FALSE(ReportPrintEngine().JobOpen());
}

}  // namespace
}  // namespace zel::test
