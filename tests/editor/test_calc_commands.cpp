// The calculation, data-check, print and preview commands of the main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "cadin_fixture.h"
#include "common/jobmsg.h"
#include "common/print_job_state.h"
#include "member_builders.h"
#include "members/vqbeam.h"
#include "model/model_store.h"
#include "model/zone_assign.h"
#include "platform/timer.h"
#include "platform/print_document.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"

namespace zel::test {
namespace {

class CalcCommandTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Open("project/two_storey.vqh");
        Complete();
        gModel.DataChangedState = 0;
        w->calcJobRun = [this](int16_t n, std::shared_ptr<ProgressTarget>, int16_t& v, int16_t& h,
                               int16_t& t, intptr_t) {
            runs.push_back(n);
            v = flags[0];
            h = flags[1];
            t = flags[2];
        };
    }
    void TearDown() override {
        CadInTest::TearDown();
    }
    // The fixture house made whole, so that every check before a
    // calculation passes: a half beam and the balcony dropped, struts under
    // the purlins, floor and roof panels in strips of one supporting line
    // each, floor rigidity on both levels.
    static void Complete() {
        MemberRec last;
        MemberGet(kind::kGird, 2, 32, last);
        MemberSet(kind::kGird, 2, 22, last);
        MemberSet(kind::kGird, 2, 32, MemberRec{});
        MemberSet(kind::kEbalc, 2, 1, MemberRec{});
        MemberSet(kind::kBalc, 2, 1, MemberRec{});
        MemberSort(0, 0);
        Put(kind::kTuka, 3,
            {Rec(1.82f, 3.185f), Rec(9.1f, 3.185f), Rec(1.82f, 5.915f), Rec(9.1f, 5.915f)});
        const float strips[] = {1.82f, 2.73f, 4.55f, 6.37f, 7.28f};
        for (int32_t i = 1; i <= 4; ++i) {
            const MemberRec r = Rec(1.82f, strips[i - 1], 9.1f, strips[i], 1);
            MemberSet(kind::kFlor, 2, i, r);
            MemberSet(kind::kRoof, 3, i, r);
        }
        Put(kind::kYukaGousei, 2, {Rec(1.82f, 1.82f, 9.1f, 7.28f, 1, 1)});
        Put(kind::kYukaGousei, 3, {Rec(1.82f, 1.82f, 9.1f, 7.28f, 1, 1)});
        // A flat roof: the projected areas ask for no ridges.
        Document()->Gene()->Yanekoubai(0);
        // The stair openings were confirmed as outdoor stairs.
        Document()->GaibuKaidan(1);
        // Member parts of every design item.
        VQGene& g = *Document()->Gene();
        for (const char* row : {"3,梁,105x240,2,910", "4,根太,45x60,1,303", "5,垂木,45x60,1,455",
                                "6,母屋,90x90,1,910"})
            g.WoodBuiAdd(row);
    }
    RecordingAnswerWindow& AnswerLog() { return dynamic_cast<RecordingAnswerWindow&>(Answers()); }
    // Every text the answer window was given, joined.
    std::string Shown() {
        std::string all;
        for (const auto& s : AnswerLog().shown) all += s.caption + ":" + s.text + "\n";
        return all;
    }
    bool BackupTaken() {
        const std::string file = w->BackUpFileName();
        const bool taken = std::filesystem::exists(file);
        std::filesystem::remove(file);
        return taken;
    }
    // Column 1 of level 1 entered twice: the overlap check finds it.
    void OverlappingColumns() {
        MemberRec first;
        MemberGet(kind::kColm, 1, 1, first);
        MemberSet(kind::kColm, 1, MemberCount(kind::kColm, 1) + 1, first);
    }
    const std::vector<ScriptedMessages::Asked>& Boxes() const { return platform.messages->asked(); }
    std::vector<int16_t> runs;
    std::array<int16_t, 3> flags{0, 0, 0};
};

// The flags a run leaves rewrite all three digits, and member design needs
// the integrated run.
TEST_F(CalcCommandTest, CalcFlagFollowsTheRuns) {
    struct Step {
        int16_t index;
        std::array<int16_t, 3> flags;
        int16_t calcFlag;
        bool memberDesign;
    };
    const Step steps[] = {
        {0, {-1, 0, 0}, 10, false},    // vertical
        {1, {0, -1, 0}, 100, false},   // horizontal: the vertical digit goes
        {3, {-1, -1, 0}, 110, true},   // axial forces and hardware
        {3, {-1, -1, -1}, 111, true},  // the hardware chapter printed
        {0, {0, 0, 0}, 0, false},      // a failed run takes everything back
    };
    for (const Step& s : steps) {
        flags = s.flags;
        w->mnuCalcAll_Click(s.index);
        ASSERT_FALSE(runs.empty()) << Shown();
        ASSERT_EQ(runs.back(), s.index);
        EXPECT_EQ(w->CalcFlag(), s.calcFlag) << s.index;
        EXPECT_EQ(Menu("mnuCalcMember(0)").enabled, s.memberDesign) << s.index;
        // The runs here store nothing new: the project stays unchanged.
        EXPECT_EQ(gModel.DataChangedState, 0);
        // The window is awake again and the periodic backup on.
        EXPECT_EQ(w->EditMode(), 1);
        EXPECT_TRUE(w->SaveTimer().Enabled());
        EXPECT_EQ(w->ui.Control("txtMsg").text, "");
        EXPECT_EQ(ErrCollector(), nullptr);
    }
    EXPECT_EQ(runs.size(), std::size(steps));
    // The preview items follow the tens and hundreds digits.
    flags = {-1, 0, 0};
    w->mnuCalcAll_Click(0);
    EXPECT_TRUE(Menu("mnuPreview(1)").enabled);
    EXPECT_TRUE(Menu("mnuPreview(6)").enabled);
    EXPECT_FALSE(Menu("mnuPreview(2)").enabled);
    EXPECT_FALSE(Menu("mnuPreview(7)").enabled);
    EXPECT_FALSE(Menu("mnuPreview(11)").enabled);
}

TEST_F(CalcCommandTest, StopInTheConfirmationChangesNothing) {
    OverlappingColumns();
    gModel.DataChangedState = 0;
    w->CalcFlag(10);
    BackupTaken();
    platform.messages->QueueAnswer(kResYes);  // "中止"
    w->mnuCalcAll_Click(3);
    ASSERT_EQ(platform.messages->questions().size(), 1u) << Shown();
    const auto& q = platform.messages->questions()[0];
    EXPECT_EQ(q.title, "データチェック確認");
    EXPECT_EQ(q.yes, "中止");
    EXPECT_EQ(q.no, "継続");
    EXPECT_NE(q.question.find("重複区間があります"), std::string::npos);
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(BackupTaken());
    EXPECT_EQ(w->CalcFlag(), 10);
    EXPECT_EQ(gModel.DataChangedState, 0);
    EXPECT_EQ(OverlapMode, 3);
    EXPECT_EQ(platform.settings->Get("File", "OverLapCheck", ""), "1");
    EXPECT_TRUE(w->SaveTimer().Enabled());
}

TEST_F(CalcCommandTest, GoOnWithOverlapsSwitchesBothOverlapChecksOff) {
    OverlappingColumns();
    platform.messages->QueueAnswer(kResNo);  // "継続"
    flags = {-1, -1, 0};
    w->mnuCalcAll_Click(3);
    EXPECT_EQ(runs, std::vector<int16_t>{3}) << Shown();
    EXPECT_FALSE(Menu("mnuOverLapCheck(0)").checked);
    EXPECT_FALSE(Menu("mnuOverLapCheck(1)").checked);
    EXPECT_EQ(OverlapMode, 0);
    EXPECT_EQ(platform.settings->Get("File", "OverLapCheck", ""), "0");
    EXPECT_EQ(platform.settings->Get("File", "OverLapCheckYane", ""), "0");
    // The menu command switches each one back on by itself.
    w->MenuClick("mnuOverLapCheck(1)");
    EXPECT_EQ(OverlapMode, 2);
    EXPECT_EQ(platform.settings->Get("File", "OverLapCheckYane", ""), "1");
    // The close box of the question stops as "中止" does.
    w->MenuClick("mnuOverLapCheck(0)");
    platform.messages->QueueAnswer(0);
    runs.clear();
    w->mnuCalcAll_Click(3);
    EXPECT_TRUE(runs.empty());
}

TEST_F(CalcCommandTest, AreaDifferenceAboveTwoTenthsIsReported) {
    // One more seismic floor of 1 m by d on level 2 with no floor load
    // under it: the difference is d m².
    const struct {
        float depth;
        bool reported;
    } cases[] = {{0.2f, false}, {0.21f, true}, {0.0f, false}};
    const int32_t n = MemberCount(kind::kEyuka, 2) + 1;
    for (const auto& c : cases) {
        MemberSet(kind::kEyuka, 2, n,
                  c.depth > 0 ? Rec(1.82f, 1.82f, 2.82f, 1.82f + c.depth, 1) : MemberRec{});
        const std::string text = w->AreaRatioCheck();
        EXPECT_EQ(!text.empty(), c.reported) << c.depth << "\n" << text;
        if (c.reported) {
            EXPECT_NE(text.find("床データに地震用と荷重用で誤差があります"), std::string::npos);
        }
    }
}

// A print job that cannot be opened: one box, the collector ended, the
// window awake, nothing calculated.
TEST_F(CalcCommandTest, PrintJobFailureIsToldOnceAndTheWindowRestored) {
    platform.settings->Save("Print", "PrinterName", "no such printer");
    flags = {-1, -1, -1};
    w->mnuCalcAll_Click(0);
    EXPECT_TRUE(runs.empty());
    int boxes = 0;
    for (const auto& b : Boxes())
        boxes += b.text.find("ﾒﾓﾘｰ不足") != std::string::npos ||
                 b.text == "印刷処理の初期化に失敗しました。";
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(ErrCollector(), nullptr);
    EXPECT_EQ(w->EditMode(), 1);
    EXPECT_TRUE(w->SaveTimer().Enabled());
    EXPECT_EQ(w->CalcFlag(), 0);
}

TEST_F(CalcCommandTest, AFailingStepIsReportedAndSetsNoDigit) {
    w->CalcFlag(110);
    w->calcJobRun = [](int16_t, std::shared_ptr<ProgressTarget>, int16_t& v, int16_t&, int16_t&,
                       intptr_t) {
        v = -1;
        throw std::runtime_error("file");
    };
    w->mnuCalcAll_Click(0);
    EXPECT_EQ(w->CalcFlag(), 0);
    EXPECT_NE(Shown().find("計算中にエラーが発生しました"), std::string::npos) << Shown();
    EXPECT_EQ(ErrCollector(), nullptr);
    EXPECT_EQ(w->EditMode(), 1);
    EXPECT_TRUE(w->SaveTimer().Enabled());
    EXPECT_EQ(w->ui.Control("txtMsg").text, "");
}

TEST_F(CalcCommandTest, MemberDesignMenus) {
    w->CalcEnabledSet(-1, -1, 0);
    // The beam item only opens its submenu.
    w->mnuCalcMember_Click(1);
    EXPECT_TRUE(designCalls.empty());
    // The dialog closes at once: with a change of a beam (minimum 1) or
    // without one (0).
    const int16_t state = gModel.DataChangedState;
    w->dialogs.memberDesign = [this](int16_t index, int16_t minimum) {
        designCalls.push_back({index, minimum});
        if (minimum == 1) {
            MemberRec beam = gMembers.plain[kind::kGird].At(2, 1);
            beam.p2 += 30;
            MemberSet(kind::kGird, 2, 1, beam);
        }
        w->MemberDialogClosed(MemberDesignTitle(index));
    };
    for (int16_t minimum : {0, 1}) {
        designCalls.clear();
        w->MenuClick(MenuName("mnuCalcGird", minimum));
        ASSERT_EQ(designCalls.size(), 1u) << minimum;
        EXPECT_EQ(designCalls[0].index, 1);
        EXPECT_EQ(designCalls[0].minimum, minimum);
        // The dialog's close registers its undo when it changed the project
        // (else nothing to take back and no change mark), and brings the
        // backup timer back.
        EXPECT_EQ(w->ui.Panel("cmd"), minimum == 1 ? "梁の算定(元に戻す)" : "") << minimum;
        EXPECT_EQ(gModel.DataChangedState, minimum == 1 ? 2 : state) << minimum;
        EXPECT_TRUE(w->SaveTimer().Enabled());
    }
}

TEST_F(CalcCommandTest, SillWithBothOmissionsClearsBothAfterTheUserAgrees) {
    VQdezeDado* doc = Document();
    w->CalcEnabledSet(-1, -1, 0);
    doc->FojyoCalc(3, 1);
    doc->FojyoCalc(4, 1);
    // Declined: nothing opens and nothing changes.
    platform.messages->QueueAnswer(kResNo);
    w->mnuCalcMember_Click(7);
    EXPECT_TRUE(designCalls.empty());
    EXPECT_EQ(doc->FojyoCalc(3), 1);
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResYes);
    platform.messages->QueueAnswer(kResYes);
    w->mnuCalcMember_Click(7);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "「土台の計算をしない」と設定されています。\r\n計算しますか？");
    EXPECT_NE(Boxes()[1].text.find("「ｱﾝｶｰﾎﾞﾙﾄの計算をしない」と設定されています。"),
              std::string::npos);
    EXPECT_EQ(doc->FojyoCalc(3), 0);
    EXPECT_EQ(doc->FojyoCalc(4), 0);
    ASSERT_EQ(designCalls.size(), 1u);
    EXPECT_EQ(designCalls[0].index, 7);
}

// A registered beam whose member was deleted in the plan: the beam menu
// says so, drops the registration and goes on when asked to.
TEST_F(CalcCommandTest, BeamMenuRechecksTheRegisteredBeams) {
    VQdezeDado* doc = Document();
    w->CalcEnabledSet(-1, -1, 0);
    ASSERT_EQ(doc->VQGird()->Add("2,2G3,1.82,5.46,1.82,7.28,1,105,240,3"), 1);
    ASSERT_EQ(doc->VQGird()->Add("2,2G1,1.82,1.82,1.82,3.64,1,105,240,1"), 2);
    MemberSet(kind::kGird, 2, 3, MemberRec{});
    MemberSort(0, 0);
    platform.messages->Clear();
    platform.messages->QueueAnswer(kResNo);  // 継続
    w->MenuClick(MenuName("mnuCalcGird", 0));
    const auto& asked = platform.messages->questions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "中止確認");
    const std::string& text = asked[0].question;
    EXPECT_EQ(text.rfind("梁番号変更により 1 本の個別算定梁番号を移動修正または削除しました\r\n", 0),
              0u)
        << text;
    EXPECT_NE(text.find("1 本の個別算定梁が指定区間にない。\r\n2F:No3 "), std::string::npos);
    EXPECT_NE(text.find("(削除)\r\n"), std::string::npos);
    ASSERT_EQ(doc->VQGird()->Count(), 1);
    EXPECT_EQ(doc->VQGird()->Name(1), "2G1");
    ASSERT_EQ(designCalls.size(), 1u);
    EXPECT_EQ(designCalls[0].index, 1);
}

TEST_F(CalcCommandTest, AnchorBoltsWaitForTheHardwareDesign) {
    Document()->FojyoCalc(4, 0);
    w->CalcEnabledSet(-1, 0, 0);  // member design off
    EXPECT_EQ(w->MemberCalcPreCheck(7), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "アンカーボルトの検討は金物設計を先にしてください");
    // With the anchor bolts omitted there is nothing to wait for.
    Document()->FojyoCalc(4, 1);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(w->MemberCalcPreCheck(7), -1);
}

TEST_F(CalcCommandTest, OmittedJoistsAskFirst) {
    VQdezeDado* doc = Document();
    doc->FojyoCalc(0, 1);
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(w->MemberCalcPreCheck(2), 0);
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(w->MemberCalcPreCheck(2), -1);
    EXPECT_EQ(platform.messages->asked().back().text,
              "「根太の計算をしない」と設定されています。\r\n計算しますか？");
    w->MemberCalcRun(2, -1);
    EXPECT_EQ(doc->FojyoCalc(0), 0);
}

// "計算しますか？" answered はい turns the omission off for good: a change
// of the project like any edit, marked and with the dialog's step to take
// it back, also when the dialog is closed at once (the switch is what a
// save then writes).
TEST_F(CalcCommandTest, CalculatingAnOmittedItemIsAChangeToTakeBack) {
    const struct {
        int16_t index;
        std::vector<int16_t> switches;  // FojyoCalc items the command asks about
    } cases[] = {{2, {0}}, {3, {1}}, {4, {2}}, {7, {3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(MemberDesignTitle(c.index));
        VQdezeDado* doc = Document();
        w->CalcEnabledSet(-1, -1, 0);
        for (int16_t i : c.switches) doc->FojyoCalc(i, 1);
        doc->AllClassModify(0);
        gModel.DataChangedState = 0;
        w->ModelEdited(0);
        w->CmdUndoClear();
        platform.messages->Clear();
        designCalls.clear();
        for (size_t n = 0; n < c.switches.size(); ++n) platform.messages->QueueAnswer(kResYes);
        w->mnuCalcMember_Click(c.index);
        ASSERT_EQ(designCalls.size(), 1u) << (Boxes().empty() ? "" : Boxes().back().text);
        for (int16_t i : c.switches) EXPECT_EQ(doc->FojyoCalc(i), 0) << i;
        EXPECT_EQ(gModel.DataChangedState, 2);
        EXPECT_EQ(w->ui.Panel("cmd"), MemberDesignTitle(c.index) + "(元に戻す)");
        w->Toolbar1_ButtonClick("undo");
        for (int16_t i : c.switches) EXPECT_EQ(Document()->FojyoCalc(i), 1) << i;
        EXPECT_EQ(w->ui.Panel("cmd"), "");
    }
}

TEST_F(CalcCommandTest, DirectBelowRatioWithoutReport) {
    // One storey: there is no storey pair to report.
    gModel.StoreyCount = 1;
    w->mnuCheck_Click(1);
    ASSERT_FALSE(AnswerLog().shown.empty());
    EXPECT_EQ(AnswerLog().shown.back().caption, "柱直下率");
    EXPECT_EQ(AnswerLog().shown.back().text, "算定できませんでした。");
    w->mnuCheck_Click(2);
    EXPECT_EQ(AnswerLog().shown.back().caption, "耐力壁直下率");
}

// "OK" only when the user started the check from the menu.
TEST_F(CalcCommandTest, DataCheckShowsOkOnlyFromTheMenu) {
    for (int16_t showOk : {1, 0}) {
        AnswerLog().shown.clear();
        EXPECT_FALSE(w->DataCheckRun(3, showOk)) << Shown();
        const std::string text = AnswerLog().shown.empty() ? "" : AnswerLog().shown.back().text;
        EXPECT_EQ(text.find("OK") != std::string::npos, showOk == 1) << text;
    }
    // Bearing wall 1 of level 1 entered twice.
    MemberRec wall;
    MemberGet(kind::kEwall, 1, 1, wall);
    MemberSet(kind::kEwall, 1, MemberCount(kind::kEwall, 1) + 1, wall);
    AnswerLog().shown.clear();
    EXPECT_TRUE(w->DataCheckRun(6, 1));
    EXPECT_EQ(AnswerLog().shown.back().caption, "耐力壁ﾌﾟﾛﾊﾟﾃｲ ﾁｪｯｸ");
}

TEST_F(CalcCommandTest, StepWiseCalculations) {
    // Index 4 takes no backup point; the others take one; every run lets go
    // of its collector and progress lines.
    for (int16_t index : {0, 1, 2, 4, 5}) {
        BackupTaken();
        w->mnuCalcSub_Click(index);
        EXPECT_EQ(BackupTaken(), index != 4) << index << Shown();
        EXPECT_TRUE(w->SaveTimer().Enabled()) << index;
        EXPECT_EQ(ErrCollector(), nullptr) << index;
        EXPECT_EQ(JobMsgCurrent(), nullptr) << index;
    }
}

TEST_F(CalcCommandTest, SeismicStepInSimplifiedModeAsks) {
    EasyMode = 1;
    platform.messages->QueueAnswer(kResNo);
    w->mnuCalcSub_Click(1);
    EXPECT_EQ(EasyMode, 1);
    EXPECT_EQ(Boxes().back().text, "非精算モードですが地震力の計算を行いますか？");
    platform.messages->QueueAnswer(kResYes);
    w->mnuCalcSub_Click(1);
    EXPECT_EQ(EasyMode, 0);
    EXPECT_NE(gModel.DataChangedState, 0);
}

class ZonePreviewTest : public CalcCommandTest {
protected:
    void SetUp() override {
        CalcCommandTest::SetUp();
        // An irregular plan without any zone: every zone check fails.
        gModel.ZoningSetting = 1;
    }
};

TEST_F(ZonePreviewTest, FailedZoneCheckAndYesStillPrints) {
    for (int16_t index : {0, 4}) {
        for (int16_t kept : {0, 1}) {
            designCalls.clear();
            w->ZoneMatagariCheck(kept);
            platform.messages->Clear();
            platform.messages->QueueAnswer(kResOk);  // "ゾーンデータが設定されていません"
            platform.messages->QueueAnswer(kResYes);  // "かまわず続行しますか？"
            w->PreviewOut(index);
            EXPECT_EQ(Boxes().back().text, "かまわず続行しますか？") << index;
            bool printed = false;
            // The general items end with the floor-framing plan; the framing
            // elevations are those of the plan's wall lines. Each is marked.
            for (const auto& m : ReportPrintEngine().Mokuji())
                printed |= index == 0 ? m.text.find("略伏図") != std::string::npos
                                      : m.text == " 軸組図";
            EXPECT_TRUE(printed) << index;
            EXPECT_EQ(w->ZoneMatagariCheck(), kept) << index;
        }
    }
    // No ends the preview.
    designCalls.clear();
    platform.messages->QueueAnswer(kResOk);
    platform.messages->QueueAnswer(kResNo);
    w->PreviewOut(0);
    EXPECT_TRUE(designCalls.empty());
}

TEST_F(ZonePreviewTest, ReportPrintAsksForAConfirmedDivision) {
    // One zone rectangle, every member inside it, the division marked as
    // assigned but never confirmed by the check window.
    MemberSet(kind::kZoning, 1, 1, Rec(-100, -100, 100, 100));
    std::vector<MemberCode> shared;
    ZoneMaskAssign(shared, 0);
    w->ui.MenuChecked("mnuZoneCheckSub(2)", true);
    w->ZoneMatagariCheck(0);
    int opened = 0;
    w->dialogs.reportPrint = [&](int16_t) { ++opened; };
    w->mnuFilePrint_Click(1);
    bool told = false;
    for (const auto& b : Boxes())
        told |= b.text.find(
                    "ゾーン区画確認をして「設定終了」のあと、再度 ( 一貫印刷 ) を実行ください") !=
                std::string::npos;
    EXPECT_TRUE(told) << (Boxes().empty() ? "" : Boxes().back().text) << Shown();
    EXPECT_EQ(opened, 0);
}

// Without a beam table the print-data check stops the report print before
// its dialog.
TEST_F(CalcCommandTest, ReportPrintStopsOnPrintDataFindings) {
    int opened = 0;
    w->dialogs.reportPrint = [&](int16_t) { ++opened; };
    w->mnuFilePrint_Click(1);
    EXPECT_EQ(opened, 0);
    ASSERT_FALSE(AnswerLog().shown.empty());
    EXPECT_EQ(AnswerLog().shown.back().caption, "印刷ﾃﾞｰﾀﾁｪｯｸ");
    EXPECT_NE(AnswerLog().shown.back().text.find("梁許容荷重表ファイルが見付かりません。"),
              std::string::npos);
    EXPECT_EQ(w->EditMode(), 1);
    EXPECT_EQ(ErrCollector(), nullptr);
}

TEST_F(CalcCommandTest, PreviewItemStates) {
    // Types 2, 4: item 11 is never enabled, whatever was calculated.
    for (int16_t flag : {0, 10, 100, 110, 111}) {
        w->CalcFlag(flag);
        w->PreviewMenuSet();
        EXPECT_FALSE(Menu("mnuPreview(11)").enabled) << flag;
        EXPECT_TRUE(Menu("mnuPreview(11)").visible) << flag;
        EXPECT_EQ(Menu("mnuPreview(1)").enabled, flag % 100 >= 10) << flag;
        EXPECT_EQ(Menu("mnuPreview(6)").enabled, flag % 100 >= 10) << flag;
        EXPECT_EQ(Menu("mnuPreview(2)").enabled, flag >= 100) << flag;
        EXPECT_EQ(Menu("mnuPreview(7)").enabled, flag >= 100) << flag;
    }
}

TEST_F(CalcCommandTest, VerticalBreakdownPreviewAsksItsKind) {
    // Yes follows the stored output choice (only the dead load), No prints
    // every load type, Cancel prints nothing.
    const struct {
        int answer;
        bool printed, omitted;
    } cases[] = {{kResYes, true, true}, {kResNo, true, false}, {kResCancel, false, false}};
    auto out = std::make_shared<ScriptedPrintOutput>();
    out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
    // The fixture's scripted services kept, so that the stored printer and
    // the engine do not outlive this test.
    PlatformServices s{platform.messages, platform.settings, platform.fileDialogs, platform.events,
                       platform.desktop};
    s.timers = timers;
    s.printOutput = out;
    Platform::Install(s);
    Platform::Settings().Save("Print", "PrinterName", "TestPrinter");
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    struct EngineReset {
        ~EngineReset() { ReportPrintEngineSet(nullptr); }
    } engineReset;
    for (const auto& c : cases) {
        const size_t before = out->delivered.size();
        platform.messages->QueueAnswer(c.answer);
        w->PreviewOut(6);
        EXPECT_EQ(Boxes().back().title, "出力種別");
        std::string texts;
        if (out->delivered.size() > before)
            for (const auto& page : out->delivered.back().doc.pages)
                for (const std::string& t : PageTexts(page)) texts += t + "\n";
        EXPECT_EQ(texts.find("鉛直荷重時柱軸力内訳凡例") != std::string::npos, c.printed)
            << c.answer;
        EXPECT_EQ(texts.find("( 架構用LL P1 )   出力省略") != std::string::npos, c.omitted)
            << c.answer;
    }
}

}  // namespace
}  // namespace zel::test
