/*
 * Checks how messages are gathered while a command runs and shown when it ends. Some tests fill a
 * local VQError and read its lists back; the others go through ErrJobStart, the Err... functions
 * and ErrJobEnd, which share the collector that ErrCollector() returns. At the end of a job the
 * text goes to the answer window, recorded here in answers, or, with nothing collected, a waiting
 * print job is ended through PrintJobEndHook. Collector, window and print job state outlive a
 * single test, so the fixture resets them on both sides.
 */
#include <gtest/gtest.h>

#include "common/answer_window.h"
#include "common/print_job_state.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/wooddata.h"
#include "test_support.h"

namespace zel {
namespace {

// A clean collector, a recording answer window and no print job per test.
class CollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrCollectorResetForTest();
        answers = std::make_shared<RecordingAnswerWindow>();
        InstallAnswerWindow(answers);
        PrintJobWaiting = 0;
        PrintJobEndHook = nullptr;
        MemberKindNameSet();  // start-up hands the model's kind names to the collector
    }
    // The hooks set below capture locals of the test body by reference, so the hook must be gone
    // before another test could call it.
    void TearDown() override {
        ErrCollectorResetForTest();
        ResetAnswerWindow();
        PrintJobWaiting = 0;
        PrintJobEndHook = nullptr;
    }
    test::ScriptedPlatform platform;
    std::shared_ptr<RecordingAnswerWindow> answers;
};

// The third text is dropped because it occurs inside the stored first entry, not because it equals
// it; a repeated or contained text leaves the list unchanged.
TEST_F(CollectorTest, NgTextIsAddedOnceAndContainedTextsNotAgain) {
    VQError e;
    e.VQ_ErrMsg(home::kRun, "梁 2G3 の検定がNGです", 1);
    e.VQ_ErrMsg(home::kRun, "梁 2G3 の検定がNGです", 1);
    e.VQ_ErrMsg(home::kRun, "検定がNG", 0);  // part of the first entry
    EXPECT_EQ(e.WarningError(), "●梁 2G3 の検定がNGです\r\n");
    EXPECT_TRUE(e.ErrorTrue());
}

// A text with a line break inside is stored without the mark, and an empty text adds neither a
// mark nor a line end.
TEST_F(CollectorTest, ErrNgMsgMarksOneLineTextsOnly) {
    ErrJobStart();
    ErrNgMsg(home::kRun, "柱の座屈");
    ErrNgMsg(home::kRun, "1行目\r\n2行目");
    ErrNgMsg(home::kRun, "");
    EXPECT_EQ(ErrCollector()->WarningError(), "●柱の座屈\r\n1行目\r\n2行目\r\n");
}

// Arguments are storey, kind, number and text. Number 0 leaves out the "No." part: (2, 1, 0) gives
// "2F 柱 M", while (1, 2, 12) gives "1F 梁 No.12". The kind names are those handed over in SetUp.
TEST_F(CollectorTest, ElementErrorNamesStoreyKindAndNumber) {
    VQError e;
    e.VQ_Error(2, 1, 0, "M");
    e.VQ_Error(1, 2, 12, "断面不足");
    e.VQ_Error(3, 3, 4, "X");
    EXPECT_EQ(e.List(ErrMsgKind::Element),
              "2F 柱 M\r\n1F 梁 No.12 断面不足\r\n3F 片持梁 No.4 X\r\n");
}

// A warning raised while the switch is on is discarded, not held back: it does not appear after
// ErrNoMsgOff.
TEST_F(CollectorTest, NgRecordingSwitchLeavesFatalErrors) {
    ErrJobStart();
    ErrNoMsgOn();
    ErrNgMsg(home::kRun, "無視される");
    ErrFatalMsg(home::kRun, "荷重がありません", "エラーメッセージ");
    EXPECT_EQ(ErrCollector()->WarningError(), "");
    EXPECT_EQ(ErrCollector()->VQ_FatalError(), "★荷重がありません\r\n");
    ErrNoMsgOff();
    ErrNgMsg(home::kRun, "記録される");
    EXPECT_EQ(ErrCollector()->WarningError(), "●記録される\r\n");
}

// VQ_Msg takes its text by reference and changes it only in the unmarked case; a marked message
// leaves the caller's text alone and is stored with an extra blank line.
TEST_F(CollectorTest, InformationMessagesWithAndWithoutMark) {
    VQError e;
    std::string plain = "計算終了";
    e.VQ_Msg(plain, 0);
    EXPECT_EQ(plain, "計算終了\r\n");  // the caller's text gets the line end
    std::string marked = "注意事項";
    e.VQ_Msg(marked, 1);
    EXPECT_EQ(marked, "注意事項");
    EXPECT_EQ(e.VQMsg(), "計算終了\r\n●注意事項\r\n\r\n");
}

// FatalErrorClear empties the current fatal list but keeps its text for GetErrMsg, which still
// returns it after ErrClear has removed the warning.
TEST_F(CollectorTest, KeptFatalErrorsSurviveErrClearAndLaterOnesAreNotLost) {
    VQError e;
    e.VQ_FatalError(home::kRun, "★第1章の誤り");
    e.FatalErrorClear();
    EXPECT_EQ(e.VQ_FatalError(), "");
    EXPECT_FALSE(e.ErrorTrue());
    e.VQ_ErrMsg(home::kRun, "NG", 1);
    e.ErrClear();
    EXPECT_EQ(e.GetErrMsg(0), "★第1章の誤り\r\n\r\n\r\n");
    // an error of a later chapter joins the kept ones instead of vanishing
    e.VQ_FatalError(home::kRun, "★第2章の誤り");
    EXPECT_EQ(e.GetErrMsg(0), "★第1章の誤り\r\n★第2章の誤り\r\n\r\n\r\n");
    // Read a second time on purpose: joining the later error to the kept ones must not add it
    // again on each call.
    EXPECT_EQ(e.GetErrMsg(0), "★第1章の誤り\r\n★第2章の誤り\r\n\r\n\r\n");
}

TEST_F(CollectorTest, FullTextKeepsOrderAndSeparators) {
    VQError e;
    e.VQ_FatalError(home::kRun, "F");
    e.VQ_ErrMsg(home::kRun, "N", 1);
    std::string info = "I";
    e.VQ_Msg(info, 0);
    e.VQ_Error(1, 4, 2, "E");
    e.CheckMsg("C");
    e.AnsMsg("A");
    // every list ends with its own CR LF, then the separator
    EXPECT_EQ(e.GetErrMsg(0), "F\r\n\r\n\r\n●N\r\n\r\n\r\n");
    // Argument 1 adds information, element errors, checks and answers, in that order, to the fatal
    // errors and warnings that 0 returns.
    EXPECT_EQ(e.GetErrMsg(1),
              "F\r\n\r\n\r\n●N\r\n\r\n\r\nI\r\n\r\n\r\n1F 耐力壁 No.2 E\r\n\r\nC\r\n\r\nA\r\n\r\n");
    // answers and checks stay after ErrClear
    e.ErrClear();
    // The fatal error goes too, since no FatalErrorClear kept it beforehand.
    EXPECT_EQ(e.GetErrMsg(1), "C\r\n\r\nA\r\n\r\n");
    EXPECT_EQ(e.Caption(), "ZEL-WOOD3 Message");
}

TEST_F(CollectorTest, JobEndShowsEverythingCollectedAndKeepsThePrintJobWaiting) {
    int ended = 0;
    PrintJobWaiting = -1;
    PrintJobEndHook = [&] { ++ended; };
    ErrJobStart();
    ErrFatalMsg(home::kRun, "基礎データがありません", "エラーメッセージ");
    ErrNgMsg(home::kRun, "壁量不足");
    ErrInfoMsg("情報");
    ErrJobEnd();
    ASSERT_EQ(answers->shown.size(), 1u);
    EXPECT_EQ(answers->shown[0].caption, "ZEL-WOOD3 Message");
    EXPECT_EQ(answers->shown[0].text,
              "★基礎データがありません\r\n\r\n\r\n●壁量不足\r\n\r\n\r\n情報\r\n\r\n\r\n\r\n");
    EXPECT_EQ(answers->shown[0].modal, 0);
    EXPECT_EQ(answers->shown[0].owner, nullptr);
    EXPECT_EQ(ended, 0);  // the document waits for the answer window
    EXPECT_EQ(PrintJobWaiting, -1);
    EXPECT_EQ(ErrCollector(), nullptr);
}

// The hook sets PrintJobWaiting back to 0 itself, which is why the second, equally empty job
// leaves the count at 1.
TEST_F(CollectorTest, JobEndWithNothingCollectedEndsTheWaitingPrintJob) {
    int ended = 0;
    PrintJobWaiting = -1;
    PrintJobEndHook = [&] {
        ++ended;
        PrintJobWaiting = 0;
    };
    ErrJobStart();
    ErrJobEnd();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(answers->shown.empty());
    EXPECT_EQ(ErrCollector(), nullptr);
    // no job waiting: nothing to end
    ErrJobStart();
    ErrJobEnd();
    EXPECT_EQ(ended, 1);
}

// The exception must stay inside ErrJobEnd, and the collector must still be released; one left
// behind would look like an unfinished command to the next ErrJobStart.
TEST_F(CollectorTest, JobEndReleasesTheCollectorEvenWhenEndingTheJobFails) {
    PrintJobWaiting = -1;
    PrintJobEndHook = [] { throw std::runtime_error("printer gone"); };
    ErrJobStart();
    EXPECT_NO_THROW(ErrJobEnd());
    EXPECT_EQ(ErrCollector(), nullptr);
}

// With an owner set, the messages are shown twice: first without an owner, then with the owner and
// the caption given. The owner is just an address to compare, so a local int will do.
TEST_F(CollectorTest, OwnerFormGetsTheMessagesBesideIt) {
    int owner = 0;
    ErrJobStart();
    ErrCollector()->OwnerForm(&owner);
    ErrCollector()->SetCaption("鉛直荷重計算");
    ErrNgMsg(home::kRun, "NG");
    ErrJobEnd();
    ASSERT_EQ(answers->shown.size(), 2u);
    EXPECT_EQ(answers->shown[0].owner, nullptr);
    EXPECT_EQ(answers->shown[1].owner, &owner);
    EXPECT_EQ(answers->shown[1].caption, "鉛直荷重計算");
    EXPECT_EQ(answers->shown[1].text, "●NG\r\n\r\n\r\n");
}

// Starting a job while a collector still exists shows the old messages first, then begins with an
// empty list.
TEST_F(CollectorTest, UnfinishedCommandShowsItsMessagesWhenTheNextStarts) {
    ErrJobStart();
    ErrNgMsg(home::kRun, "前のコマンドの警告");
    ErrJobStart();
    ASSERT_EQ(answers->shown.size(), 1u);
    EXPECT_EQ(answers->shown[0].text, "●前のコマンドの警告\r\n\r\n\r\n");
    EXPECT_EQ(ErrCollector()->WarningError(), "");
}

// Without ErrJobStart there is no collector: the fatal text goes straight to a modal window, with
// neither mark nor line end, while warnings and information are lost. ErrJobEnd then shows nothing
// more, and an empty fatal text opens no window.
TEST_F(CollectorTest, FatalErrorOutsideACommandIsShownAtOnceModal) {
    ErrFatalMsg(home::kRun, "データが読めません", "エラーメッセージ");
    ErrNgMsg(home::kRun, "dropped");
    ErrInfoMsg("dropped");
    ErrJobEnd();
    ASSERT_EQ(answers->shown.size(), 1u);
    EXPECT_EQ(answers->shown[0].caption, "エラーメッセージ");
    EXPECT_EQ(answers->shown[0].text, "データが読めません");
    EXPECT_EQ(answers->shown[0].modal, 1);
    ErrFatalMsg(home::kRun, "", "エラーメッセージ");
    EXPECT_EQ(answers->shown.size(), 1u);
}

// OK and Retry both give 0, Cancel and Ignore 1, Abort 2. An error code with no question of its
// own, such as 5, gives 3 without opening a box.
TEST_F(CollectorTest, DiskErrorAskMapsErrorsAndAnswers) {
    struct Case {
        int error;
        int answer;  // queued box answer
        int expected;
        const char* text;
        int style;
    };
    const Case cases[] = {
        {52, kResOk, 0, "ﾌｧｲﾙ名が間違っています。", kOkCancel + kExclamation},
        {64, kResCancel, 1, "ﾌｧｲﾙ名が間違っています。", kOkCancel + kExclamation},
        {61, kResAbort, 2, "ﾃﾞｨｽｸがいっぱいです。処理を続けますか ?",
         kAbortRetryIgnore + kExclamation},
        {61, kResRetry, 0, "ﾃﾞｨｽｸがいっぱいです。処理を続けますか ?",
         kAbortRetryIgnore + kExclamation},
        {62, kResIgnore, 1,
         "ﾌｧｲﾙの EOF 記号が標準とは異なります。または、EOF "
         "記号を越えてﾃﾞｰﾀを読み込もうとしました。",
         kAbortRetryIgnore + kExclamation},
        {76, kResOk, 0, "指定されたﾊﾟｽが存在しません。", kOkCancel + kExclamation},
    };
    for (const auto& c : cases) {
        // Forgets the previous case's box, so that asked() holds exactly the one from this call.
        platform.messages->Clear();
        platform.messages->QueueAnswer(c.answer);
        EXPECT_EQ(DiskErrorAsk(c.error), c.expected) << c.error;
        ASSERT_EQ(platform.messages->asked().size(), 1u);
        EXPECT_EQ(platform.messages->asked()[0].text, c.text);
        EXPECT_EQ(platform.messages->asked()[0].style, c.style);
        EXPECT_EQ(platform.messages->asked()[0].title, "ﾃﾞｨｽｸ ｴﾗｰ");
    }
    platform.messages->Clear();
    EXPECT_EQ(DiskErrorAsk(5), 3);
    EXPECT_TRUE(platform.messages->asked().empty());
}

}  // namespace
}  // namespace zel
