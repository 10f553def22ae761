// The print data check: which report the input allows, the questions it
// asks and the print type it gives the print dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "platform/platform.h"
#include "report/print_data_check.h"
#include "test_support.h"

namespace zel {
namespace {

using test::ScriptedPlatform;

// What a project's checks say, set by each case.
struct Findings {
    // An empty text means no finding. full answers scope 0 of the input check and wall answers the
    // other scopes.
    std::string areas, full, wall, rigidity;
    int16_t wind = 3, bend = 1, storeys = 2;
    float projected = 12.5f;
};

class PrintDataCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Run overwrites this global, so its value is saved here and put back in TearDown;
        // otherwise the last type run would leak into later tests.
        kept = CurrentAppType;
        ResetAnswerWindow();
    }
    void TearDown() override {
        CurrentAppType = kept;
        ResetAnswerWindow();
    }
    PrintDataSources Sources() {
        PrintDataSources in;
        // The sources capture this and read f at the moment they are called, so a case can change
        // a finding between two runs. gableWalls stays unset, so no gable finding takes part here.
        in.areaErrors = [this] { return f.areas; };
        in.inputCheck = [this](int16_t scope) {
            // The scopes pile up over the runs of a test, which shows how far a check went and how
            // often: two full checks leave {0, 0}.
            scopes.push_back(scope);
            return scope == 0 ? f.full : f.wall;
        };
        in.windDataCount = [this] { return f.wind; };
        in.floorRigidityCheck = [this] { return f.rigidity; };
        in.bendDataCheck = [this] { return f.bend; };
        in.projectedAreas = [this] { return f.projected; };
        in.storeys = [this] { return f.storeys; };
        return in;
    }
    int16_t Run(int16_t appType) {
        CurrentAppType = appType;
        // Outputs of the previous run are wiped, so a refused run reads as type 0 with zero
        // counts. scopes and the asked messages are kept and go on growing.
        type = 0;
        loaded = listed = timerOff = 0;
        PrintDataCheckTarget t;
        t.dialogLoad = [this] { ++loaded; };
        t.printJobType = [this](int16_t v) { type = v; };
        t.printListSet = [this] { ++listed; };
        t.saveTimerOff = [this] { ++timerOff; };
        return PrintDataCheck(progress, t, Sources());
    }
    RecordingAnswerWindow& AnswerLog() { return dynamic_cast<RecordingAnswerWindow&>(Answers()); }
    std::vector<std::string> Questions() const {
        std::vector<std::string> q;
        for (const auto& a : platform.messages->asked()) q.push_back(a.text);
        return q;
    }

    ScriptedPlatform platform;
    std::shared_ptr<RecordingProgressTarget> progress = std::make_shared<RecordingProgressTarget>();
    Findings f;
    std::vector<int16_t> scopes;
    int16_t type = 0, kept = 0;
    int loaded = 0, listed = 0, timerOff = 0;
};

const std::string kNotReady = "一貫計算に必要なﾃﾞｰﾀが整っていません。";
const std::string kDetails = "\r\n\r\nﾃﾞｰﾀﾁｪｯｸの詳細を表示しますか";
const std::string kWallsPossible = "\r\n\r\n壁量検討は、可能です。";

TEST_F(PrintDataCheckTest, AFullCheckGivesTheIntegratedReportWithoutAQuestion) {
    // Type 2 passing the full check prints as type 4.
    for (int16_t app : {2, 4}) {
        EXPECT_EQ(Run(app), 1) << app;
        EXPECT_EQ(type, 4) << app;
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(listed, 1);
        EXPECT_EQ(timerOff, 1);
    }
    EXPECT_TRUE(Questions().empty());
    EXPECT_EQ(scopes, (std::vector<int16_t>{0, 0}));
}

TEST_F(PrintDataCheckTest, ModesOfAnIncompleteInput) {
    // With the full check failing, the mode depends on the rest: clean wall and rigidity texts
    // give 3, a rigidity finding lowers it to 2, and wind 0 or a wall finding gives 0.
    f.full = "●梁の荷重がありません。\r\n";
    struct Case {
        std::string wall, rigidity;
        int16_t wind;
        int16_t expected;
    } cases[] = {
        {"", "", 2, 3},
        {"", "★床倍率がありません。", 2, 2},
        {"", "", 0, 0},
        {"●壁量", "", 2, 0},
    };
    for (const auto& c : cases) {
        f.wall = c.wall;
        f.rigidity = c.rigidity;
        f.wind = c.wind;
        std::string full;
        EXPECT_EQ(PrintDataMode(Sources(), full), c.expected);
        EXPECT_EQ(full, f.full);
    }
    f.wall.clear();
    f.rigidity.clear();
    f.wind = 1;
    // The third storey turns what would be mode 3 into mode 4; a wind count of 1 is enough for it.
    f.storeys = 3;
    std::string full;
    EXPECT_EQ(PrintDataMode(Sources(), full), 4);
}

TEST_F(PrintDataCheckTest, TwoStoreysInModeThreeOfferBothReducedReports) {
    f.full = "●不足\r\n";
    const std::string ask =
        "VEDODIZAの検討印刷とする場合：「はい」\r\nQ-WOODの壁量検討印刷とする場合：「いいえ」\r\n"
        "印刷しない場合：「ｷｬﾝｾﾙ」";
    struct Case {
        int answer;
        // A cancelled run leaves type at the 0 set by Run. The No answer gives -4, the type of the
        // wall-quantity print.
        int16_t result, type;
    } cases[] = {{kResYes, 1, 1}, {kResNo, 1, -4}, {kResCancel, 0, 0}};
    for (const auto& c : cases) {
        platform.messages->QueueAnswer(kResNo);  // no details
        platform.messages->QueueAnswer(c.answer);
        // Questions of earlier cases stay in the log, so the two of this run are found from the
        // old count on: 0 and 1, then 2 and 3, then 4 and 5.
        const size_t before = Questions().size();
        EXPECT_EQ(Run(4), c.result) << c.answer;
        EXPECT_EQ(type, c.type) << c.answer;
        EXPECT_EQ(loaded, c.result) << c.answer;
        EXPECT_EQ(timerOff, c.result) << c.answer;
        ASSERT_EQ(Questions().size(), before + 2);
        EXPECT_EQ(Questions()[before], kNotReady + kWallsPossible + kDetails);
        EXPECT_EQ(Questions()[before + 1], ask);
    }
    EXPECT_TRUE(AnswerLog().shown.empty());
}

TEST_F(PrintDataCheckTest, ThreeStoreysWithoutFloorRigidityAreRefusedAfterTheDetails) {
    f.full = "●床倍率ﾃﾞｰﾀがありません。\r\n";
    f.rigidity = "●床";
    // Three storeys with a rigidity finding leave no reduced report to offer, so the details
    // question is the only one and its text lacks the line about the wall study.
    f.storeys = 3;
    platform.messages->QueueAnswer(kResYes);  // show the details
    EXPECT_EQ(Run(2), 0);
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0], kNotReady + kDetails);
    ASSERT_EQ(AnswerLog().shown.size(), 1u);
    EXPECT_EQ(AnswerLog().shown[0].caption, "印刷ﾃﾞｰﾀﾁｪｯｸ");
    EXPECT_EQ(AnswerLog().shown[0].text, f.full);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(timerOff, 0);
    // Mode 4 asks whether to print the wall-quantity report.
    f.rigidity.clear();
    platform.messages->QueueAnswer(kResNo);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(Run(2), 1);
    EXPECT_EQ(Questions().back(), "印刷を実行しますか？");
    // The result is -4 although the run began as type 2, in line with the full report, where 2
    // becomes 4.
    EXPECT_EQ(type, -4);
}

TEST_F(PrintDataCheckTest, ModeTwoOffersTheConventionalReport) {
    f.full = "●";
    // The same kind of finding refuses three storeys, but two storeys still allow the conventional
    // print, type 1; the question has no wall-quantity choice.
    f.rigidity = "●床";
    platform.messages->QueueAnswer(kResNo);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(Run(4), 1);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(Questions()[0], kNotReady + kDetails);
    EXPECT_EQ(Questions()[1], "VEDODIZAの検討印刷とする場合：「はい」\r\n印刷しない場合：「いいえ」");
    platform.messages->QueueAnswer(kResNo);
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(Run(4), 0);
    EXPECT_EQ(loaded, 0);
}

TEST_F(PrintDataCheckTest, RefusalsBeforeAnyQuestion) {
    // Area mismatches: nothing asked, the collector keeps them.
    f.areas = "屋根面積が違います";
    EXPECT_EQ(Run(4), 0);
    EXPECT_TRUE(scopes.empty());
    f.areas.clear();
    // Unusable walls-on-beams data.
    f.bend = 0;
    EXPECT_EQ(Run(4), 0);
    f.bend = 1;
    // Two storeys in mode 0: only the details question.
    f.full = "●";
    f.wind = 0;
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(Run(4), 0);
    // The log covers the three runs so far, so a single entry also shows that the area and bend
    // refusals asked nothing.
    EXPECT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Run(0), 0);
    EXPECT_EQ(Run(5), 0);
    EXPECT_EQ(loaded + listed + timerOff, 0);
    EXPECT_EQ(progress->text, "");
}

TEST_F(PrintDataCheckTest, TypesOneAndThreeTestOnlyTheAreas) {
    // This text would hold back the full report of types 2 and 4. Types 1 and 3 pass because the
    // input check is not called for them, as the empty scopes shows.
    f.full = "●何もかも不足";
    for (int16_t app : {1, 3}) {
        EXPECT_EQ(Run(app), 1) << app;
        EXPECT_EQ(type, app);
        EXPECT_EQ(timerOff, 1);
    }
    EXPECT_TRUE(scopes.empty());
    f.projected = 0;
    EXPECT_EQ(Run(1), 0);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text, "令46の見付面積ﾃﾞｰﾀが整っていません。");
    EXPECT_EQ(platform.messages->asked()[0].title, "印刷");
    EXPECT_EQ(loaded, 0);
}

}  // namespace
}  // namespace zel
