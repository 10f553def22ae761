// The zone menus and zone-division checks of the main window, and the zone
// check window without its widgets.
#include <gtest/gtest.h>

#include <filesystem>

#include "cadin_fixture.h"
#include "common/report_chapter.h"
#include "editor/zone_check.h"
#include "loads/heights.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "model/zoning.h"

namespace zel::test {
namespace {

class ZoneCheckTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        OpenRaised("project/type4.vqh");
        gModel.ZoningSetting = 1;
        w->ZoneStateSet();
        gModel.DataChangedState = 0;
    }
    // One zone rectangle over 0.5..4 x 0.5..4 (zone 1, mask bit 1).
    void OneZone() {
        MemberSet(kind::kZoning, 1, 1, MemberRec{0.5f, 0.5f, 4, 4, 0, 0, 0, 0, 0, 1});
        gModel.ZoneRecordCount = 1;
    }
    // Columns inside the zone (mask 2) and beams across its side (3).
    void Members(int columns, int crossing) {
        for (int i = 1; i <= columns; ++i)
            MemberSet(kind::kColm, 1, i, Rec(1 + 0.1f * static_cast<float>(i), 1));
        for (int i = 1; i <= crossing; ++i)
            MemberSet(kind::kGird, 2, i, Rec(2, 0.5f * static_cast<float>(i), 6, 0.5f * i));
    }
    // The zones of every member assigned afresh.
    static void Assign() {
        std::vector<MemberCode> list;
        ZoneMaskAssign(list, 0);
    }
    // The assignment made, then members left without a zone.
    void Unset(int n) {
        Assign();
        for (int i = 1; i <= n; ++i) {
            MemberRec m;
            ASSERT_EQ(MemberGet(kind::kColm, 1, i, m), 1);
            m.zone = 0;
            MemberSet(kind::kColm, 1, i, m);
        }
    }
    RecordingAnswerWindow& AnswerLog() { return dynamic_cast<RecordingAnswerWindow&>(Answers()); }
    const std::vector<ScriptedMessages::Asked>& Asked() const { return platform.messages->asked(); }
    bool Confirmed() const {
        return w->ZoneMatagariCheck() == 1 && Menu("mnuZoneCheckSub(2)").checked &&
               Menu("mnuZoneCheckSub(3)").checked;
    }
    int16_t MaskOf(int16_t kind, int16_t level, int32_t no) {
        MemberRec m;
        EXPECT_EQ(MemberGet(kind, level, no, m), 1);
        return m.zone;
    }
};

TEST_F(ZoneCheckTest, RegularPlanPassesAtOnceAndMissingZonesStop) {
    gModel.ZoningSetting = 0;
    EXPECT_EQ(w->ZoneCheckBeforeCalc("鉛直方向軸力算定(&K)"), 1);
    EXPECT_TRUE(Asked().empty());
    gModel.ZoningSetting = 1;
    EXPECT_EQ(w->ZoneCheckBeforeCalc("鉛直方向軸力算定(&K)"), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "ゾーンデータが設定されていません");
    EXPECT_EQ(gModel.TopStorey, gModel.StoreyCount);
}

TEST_F(ZoneCheckTest, MembersWithoutZoneAreListedInABoxUpToFiveElseInTheAnswerWindow) {
    OneZone();
    Members(6, 2);
    Unset(5);
    EXPECT_EQ(w->ZoneCheckBeforeCalc("鉛直方向軸力算定(&K)"), 0);
    ASSERT_EQ(Asked().size(), 1u);
    const std::string& box = Asked()[0].text;
    EXPECT_EQ(
        box.rfind("2個ﾃﾞｰﾀが複数ｿﾞｰﾝにあります。\r\n"
                  "5ヶのゾーン区分未設定データがあります。設定ください。\r\n\r\n柱 1F No.1\r\n",
                  0),
        0u)
        << box;
    EXPECT_NE(box.find("柱 1F No.5\r\n\r\nゾーン区画確認をして「設定終了」のあと、再度 ( "
                       "鉛直方向軸力算定 ) を実行ください"),
              std::string::npos)
        << box;
    EXPECT_TRUE(AnswerLog().shown.empty());
    EXPECT_FALSE(Confirmed());

    Unset(6);
    EXPECT_EQ(w->ZoneCheckBeforeCalc("鉛直方向軸力算定(&K)"), 0);
    EXPECT_EQ(Asked().size(), 1u);  // no second box
    ASSERT_EQ(AnswerLog().shown.size(), 1u);
    EXPECT_EQ(AnswerLog().shown[0].caption, "鉛直方向軸力算定(&K)");
    EXPECT_NE(AnswerLog().shown[0].text.find("6ヶのゾーン区分未設定データがあります。"),
              std::string::npos);
}

TEST_F(ZoneCheckTest, SharedMembersWithoutUnsetOnesConfirmTheDivisionSilently) {
    OneZone();
    Members(3, 2);
    Assign();
    EXPECT_EQ(w->ZoneCheckBeforeCalc("軸力・金物一貫計算(&A)"), 1);
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(AnswerLog().shown.empty());
    EXPECT_TRUE(Confirmed());
    EXPECT_EQ(gModel.ZoneCalcOn, 0);
    EXPECT_EQ(MaskOf(kind::kGird, 2, 1), 3);
    // Confirmed: the next command only looks for members without zone.
    EXPECT_EQ(w->ZoneCheckBeforeCalc("軸力・金物一貫計算(&A)"), 1);

    // Moving one member takes the confirmation back.
    bool swapped = false;
    w->KaiChange(1);
    w->Member(kind::kColm);
    ASSERT_TRUE(w->MemberRegister(kind::kColm, 1, 1, 5, 5, 0, 0, swapped, true));
    EXPECT_FALSE(Menu("mnuZoneCheckSub(2)").checked);
    EXPECT_FALSE(Menu("mnuZoneCheckSub(3)").checked);
    EXPECT_EQ(w->ZoneMatagariCheck(), 0);
}

TEST_F(ZoneCheckTest, NothingSharedAsksToShowTheWindow) {
    OneZone();
    Members(3, 0);
    Assign();
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(w->ZoneCheckBeforeCalc("作図"), 1);
    EXPECT_EQ(Asked().back().text, "ｿﾞｰﾝ区分をまたぐﾃﾞｰﾀはありません\r\n表示しますか?");
    EXPECT_TRUE(Confirmed());

    // Yes shows the window (not modal from a command) and the command stops.
    w->CalcmemberEnabled(0);
    int shown = 0;
    int16_t modal = -1;
    w->dialogs.zoneCheck = [&](const std::vector<MemberCode>&, int32_t check, int16_t m) {
        ++shown;
        modal = m;
        EXPECT_EQ(check, 0);
        EXPECT_FALSE(Menu("mnuCalc").enabled);  // menus off while it is open
    };
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(w->ZoneCheckBeforeCalc("作図"), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(modal, 0);
    EXPECT_FALSE(Confirmed());
}

// Mended: "No" to the window while members have no zone does not confirm
// the division, which would leave them out of every zone's calculation.
TEST_F(ZoneCheckTest, NothingSharedButUnsetMembersIsNotConfirmed) {
    OneZone();
    Members(3, 0);
    Unset(2);
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(w->ZoneCheckBeforeCalc("作図"), 0);
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked()[1].text.rfind("2ヶのゾーン区分未設定データがあります。", 0), 0u);
    EXPECT_FALSE(Confirmed());
}

TEST_F(ZoneCheckTest, MenuCommandsAssignConfirmAndTheWindowsExitDecides) {
    OneZone();
    Members(2, 2);
    for (int i = 1; i <= 2; ++i) MemberSet(kind::kColm, 1, i, Rec(9, 9));  // outside: zone 0 bit
    int exitWith = 1;
    std::vector<MemberCode> handed;
    w->dialogs.zoneCheck = [&](const std::vector<MemberCode>& list, int32_t check, int16_t m) {
        handed = list;
        EXPECT_EQ(check, 2);
        EXPECT_EQ(m, 1);
        ZoneCheckForm f(w.get());
        f.FormShow(list, check);
        EXPECT_TRUE(f.Exit(exitWith));
        f.Unload();
    };
    // "区分設定": a backup point, every member assigned; "ｷｬﾝｾﾙ終了" confirms nothing.
    std::filesystem::remove(w->BackUpFileName());
    w->mnuZoneCheckSub_Click(2);
    EXPECT_TRUE(std::filesystem::exists(w->BackUpFileName()));
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_EQ(MaskOf(kind::kColm, 1, 1), 1);
    EXPECT_EQ(w->ZoneMatagariCheck(), 0);
    EXPECT_FALSE(Confirmed());
    EXPECT_EQ(w->ui.Panel("cmd"), "区分設定(元に戻す)");
    EXPECT_TRUE(Menu("mnuCalc").enabled);
    // "設定終了" confirms.
    exitWith = 0;
    w->mnuZoneCheckSub_Click(3);
    EXPECT_EQ(w->ZoneMatagariCheck(), 1);
    // Without zone data read or drawn the commands stop at once.
    gModel.ZoneRecordCount = 0;
    handed.clear();
    w->mnuZoneCheckSub_Click(2);
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(Asked().back().text, "ゾーンデータが設定されていません");
}

TEST_F(ZoneCheckTest, StateAfterOpenFollowsTheIrregularSetting) {
    MemberSet(kind::kZoning, 1, 1, MemberRec{0.5f, 0.5f, 4, 4, 0.3f, 0.2f, 0, 0, 0, 3});
    gModel.ZoneRecordCount = 1;
    gModel.DataChangedState = 0;
    w->ZoneStateSet();
    MemberRec z;
    ASSERT_EQ(MemberGet(kind::kZoning, 1, 1, z), 1);
    EXPECT_EQ(z.zone, 1);
    EXPECT_EQ(z.p1, 0.0f);
    EXPECT_TRUE(Menu("mnuZoneCheck(0)").visible);
    EXPECT_TRUE(Shown(w->KindKey(kind::kZoning)));
    EXPECT_TRUE(Menu("mnuSkipCalc(1)").enabled);
    EXPECT_EQ(gModel.DataChangedState, 0);
    gModel.ZoningSetting = 0;
    w->ZoneStateSet();
    EXPECT_FALSE(Menu("mnuZoneCheck(0)").visible);
    EXPECT_FALSE(Shown(w->KindKey(kind::kZoning)));
}

// ---- the window's rules ----

TEST_F(ZoneCheckTest, ZoneTextsAreReadOnceEachAndCheckedByKind) {
    struct Case {
        const char* text;
        int16_t kind;
        const char* zones;
        const char* refusal;
    } cases[] = {
        {"1..2", kind::kGird, "1 + 2", nullptr},
        {"0", kind::kColm, "0", nullptr},
        {" 1 , 1 ", kind::kColm, "1", nullptr},  // each zone once
        {"3,1", kind::kEwall, "1 + 3", nullptr},
        {"4", kind::kColm, "", "同一レベルゾーン数は 3 です。"},
        {"1,2", kind::kFlor, "", "床ﾃﾞｰﾀは複数ｿﾞｰﾝに設定できません"},
        {"1..2", 52, "", nullptr},
        {"2", kind::kFlor, "2", nullptr},
        {"", kind::kColm, "", nullptr},
    };
    for (const Case& c : cases) {
        const size_t before = Asked().size();
        EXPECT_EQ(ZoneTextParse(c.text, c.kind, 3), c.zones) << c.text;
        if (c.refusal) {
            ASSERT_EQ(Asked().size(), before + 1) << c.text;
            EXPECT_EQ(Asked().back().text, c.refusal);
        } else if (c.kind != 52) {
            EXPECT_EQ(Asked().size(), before) << c.text;
        }
    }
    EXPECT_EQ(ZoneNoToCode(ZoneTextParse("1..2", kind::kColm, 3)), 6);
    EXPECT_EQ(ZoneNoToCode(ZoneTextParse("0", kind::kColm, 3)), 1);
}

TEST_F(ZoneCheckTest, ListRowsCountsAndDeletedMembers) {
    OneZone();
    MemberSet(kind::kColm, 1, 1, MemberRec{1, 1, 0, 0, 0, 0, 0, 0, 0, 3});
    MemberSet(kind::kColm, 2, 1, MemberRec{1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    MemberSet(kind::kEwall, 1, 1, MemberRec{1, 1, 2, 1, 0, 0, 0, 0, 0, 2});
    MemberRec gone{kDeletedX, 1, 0, 0};
    MemberSet(kind::kColm, 1, 2, gone);
    const std::vector<MemberCode> entries = {
        {kind::kColm, 2, 1, 0},   // no zone yet: always listed
        {kind::kColm, 1, 1, 3},   // shared
        {kind::kEwall, 1, 1, 2},  // one zone: left out with "複数ｿﾞｰﾝのみ表示"
        {kind::kColm, 1, 2, 3},   // deleted after the list was made
        {0, 0, 0, 0},
    };
    ZoneCheckList l = ZoneCheckListSet(entries, true);
    ASSERT_EQ(l.rows.size(), 3u);
    // Sorted by level, numbered.
    EXPECT_EQ(l.rows[0].cells,
              (std::array<std::string, 8>{"1", "2", "柱 ", "1", "1", "0 + 1", "0 + 1", "1"}));
    EXPECT_EQ(l.rows[1].cells[4], "2");
    EXPECT_EQ(l.rows[1].cells[6], "");  // the record is gone
    EXPECT_EQ(l.rows[2].cells[3], "2");
    EXPECT_EQ(l.rows[2].cells[5], "");
    EXPECT_EQ(l.message, "複数ｿﾞｰﾝ設定：1 ヶ  　未設定：2ヶ");
    l = ZoneCheckListSet({{kind::kEwall, 1, 1, 2}}, false);
    EXPECT_EQ(l.rows.size(), 1u);
    EXPECT_EQ(l.message, "");
    // Nothing in several zones while only those are to be shown.
    l = ZoneCheckListSet({{kind::kEwall, 1, 1, 2}}, true);
    EXPECT_TRUE(l.rows.empty());
    EXPECT_EQ(Asked().back().text,
              "複数ｿﾞｰﾝに設定されているものはありません\r\nﾁｪｯｸﾏｰｸをはずしｿﾞｰﾝを確認ください");
    EXPECT_EQ(ZoneCheckListSet({}, true).rows.size(), 0u);
}

// Mended: the members keep kind, level, number and mask apart, so that a
// mask of 10 (zones 1 and 3) and member number 1200 come through whole.
TEST_F(ZoneCheckTest, LargeMasksAndNumbersRoundTripThroughTheWindow) {
    MemberSet(kind::kGird, 2, 1200, MemberRec{1, 1, 2, 1, 0, 0, 0, 0, 0, 10});
    ZoneCheckForm f(w.get());
    f.FormShow({{kind::kGird, 2, 1200, 10}}, 1);
    ASSERT_EQ(f.rows.size(), 1u);
    EXPECT_EQ(f.rows[0].cells[4], "1200");
    EXPECT_EQ(f.rows[0].cells[5], "1 + 3");
    EXPECT_EQ(f.rows[0].cells[6], "1 + 3");
    EXPECT_TRUE(f.Exit(0));
    EXPECT_EQ(MaskOf(kind::kGird, 2, 1200), 10);
    // Set through the zone text, the same mask again.
    MemberSet(kind::kGird, 2, 1200, MemberRec{1, 1, 2, 1, 0, 0, 0, 0, 0, 2});
    gModel.ZoneCount = 3;
    f.FormShow({{kind::kGird, 2, 1200, 2}}, 0);
    f.RowClick(0);
    f.zoneText = "1,3";
    ASSERT_TRUE(f.ZoneSet());
    EXPECT_EQ(MaskOf(kind::kGird, 2, 1200), 10);
}

TEST_F(ZoneCheckTest, ZoneSetAllAddedRowsAndTheTwoExits) {
    OneZone();
    Members(3, 0);
    MemberSet(kind::kEwall, 1, 1, Rec(1, 1, 2, 1));
    std::vector<MemberCode> list;
    ZoneMaskAssign(list, 0);
    gModel.ZoneCount = 2;
    ZoneCheckForm f(w.get());
    f.FormShow(list, 0);
    ASSERT_EQ(f.rows.size(), 4u);
    EXPECT_FALSE(f.zoneSetEnabled);
    f.RowClick(1);
    EXPECT_TRUE(f.zoneSetEnabled);
    // "すべてのﾃﾞｰﾀ": every listed member.
    f.all = true;
    f.zoneText = "2";
    ASSERT_TRUE(f.ZoneSet());
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(MaskOf(kind::kColm, 1, i), 4);
    EXPECT_EQ(MaskOf(kind::kEwall, 1, 1), 4);
    EXPECT_TRUE(f.changed);

    // A row added by hand is stored with the others by "設定終了".
    MemberSet(kind::kEwall, 2, 1, Rec(1, 1, 2, 1));
    f.all = false;
    f.kaiText = "2";
    f.dnoText = "1";
    f.zoneText = "1";
    EXPECT_FALSE(f.RowAdd());  // no kind chosen
    EXPECT_EQ(Asked().back().text, "部材ﾘｽﾄを選択ください");
    f.choice = 3 + 3;  // " 耐力壁": kinds 1, 2, 3 come before it
    ASSERT_EQ(f.choices[static_cast<size_t>(f.choice)].kind, kind::kEwall);
    f.dnoText = "7";
    EXPECT_FALSE(f.RowAdd());
    EXPECT_EQ(Asked().back().text, "指定ﾃﾞｰﾀは入力されていません");
    f.dnoText = "0";
    EXPECT_FALSE(f.RowAdd());
    EXPECT_EQ(Asked().back().text, "階またはﾃﾞｰﾀ番号が不正です");
    f.dnoText = "1";
    ASSERT_TRUE(f.RowAdd());
    ASSERT_EQ(f.rows.size(), 5u);
    EXPECT_EQ(f.rows[4].cells[2], "4 : 耐力壁");
    EXPECT_EQ(f.rows[4].cells[5], "1");
    f.RowClick(4);
    f.zoneText = "0,1";
    ASSERT_TRUE(f.ZoneSet());
    MemberSet(kind::kEwall, 2, 1, Rec(1, 1, 2, 1));  // changed meanwhile
    EXPECT_TRUE(f.Exit(0));
    EXPECT_EQ(MaskOf(kind::kEwall, 2, 1), 3);
    EXPECT_EQ(w->ZoneMatagariCheck(), 1);

    // "設定終了" with a warning collected stays open; the warning is shown.
    ErrJobStart();
    ErrNgMsg(home::kRun, "区分の警告");
    EXPECT_FALSE(f.Exit(0));
    ASSERT_FALSE(AnswerLog().shown.empty());
    EXPECT_NE(AnswerLog().shown.back().text.find("区分の警告"), std::string::npos);

    // "ｷｬﾝｾﾙ終了" stores nothing and confirms nothing.
    f.RowClick(0);
    f.zoneText = "1";
    f.rows[0].cells[6] = "1";  // as a change not yet stored
    const int16_t before = MaskOf(f.rows[0].Kind(), f.rows[0].Level(), f.rows[0].No());
    EXPECT_TRUE(f.Exit(1));
    EXPECT_EQ(MaskOf(f.rows[0].Kind(), f.rows[0].Level(), f.rows[0].No()), before);
    EXPECT_EQ(w->ZoneMatagariCheck(), 0);

    // Deleting rows.
    f.selected = {0, 2};
    f.RowsDelete();
    EXPECT_EQ(f.rows.size(), 3u);
    EXPECT_EQ(f.rows[2].cells[0], "3");
}

TEST_F(ZoneCheckTest, ChoicesAndTheirLists) {
    OneZone();
    Members(2, 1);
    ZoneNumbering();
    ZoneCheckForm f(w.get());
    f.FormShow({}, 1);
    EXPECT_EQ(f.choices[0].text, " またぎ対象のみ");
    EXPECT_EQ(f.choices[2].text, " 未設定データ");
    EXPECT_EQ(f.choices[3].text, " 柱");
    for (const auto& c : f.choices) {
        EXPECT_NE(c.kind, 14);
        EXPECT_NE(c.kind, 27);
        EXPECT_NE(c.kind, 15);  // no mixed structure
        EXPECT_NE(c.kind, 53);
    }
    EXPECT_EQ(Asked().back().text, "またぎ対象はありません");
    f.multiOnly = false;
    f.ChoiceSet(3);  // the columns with their current zones
    EXPECT_EQ(f.rows.size(), 2u);
    f.ChoiceSet(2);
    EXPECT_EQ(f.rows.size(), 3u);  // nothing assigned yet: all without zone
    f.ChoiceSet(4 + 10);           // kind 13, none drawn
    EXPECT_TRUE(f.rows.empty());
    EXPECT_EQ(Asked().back().text, MemberKindNameOf(f.choices[14].kind) + "はデータがありません");

    // A change not stored is offered before another choice is shown.
    f.ChoiceSet(3);
    f.RowClick(0);
    f.zoneText = "1";
    ASSERT_TRUE(f.ZoneSet());
    platform.messages->QueueAnswer(kResNo);
    f.ChoiceSet(2);
    EXPECT_EQ(Asked().back().text, "変更を保存しますか");
    EXPECT_FALSE(f.changed);
}

TEST_F(ZoneCheckTest, UnsetTextListsEveryKindAndLevel) {
    int32_t count = 77;
    gModel.ZoningSetting = 0;
    MemberSet(kind::kColm, 1, 1, Rec(1, 1));
    EXPECT_EQ(ZoneUnsetText(count), "");
    EXPECT_EQ(count, 77);
    gModel.ZoningSetting = 2;
    MemberSet(kind::kTempLine, 2, 1, Rec(1, 1, 2, 2));  // no fifth value: not a member
    MemberSet(kind::kTempLine, 2, 2, Rec(1, 1, 2, 2, 1));
    MemberSet(kind::kYanemem, 3, 1, Rec(1, 1, 2, 2));
    EXPECT_EQ(ZoneUnsetText(count),
              "2ヶのゾーン区分未設定データがあります。設定ください。\r\n\r\n柱 1F No.1\r\n" +
                  MemberKindNameOf(kind::kTempLine) + " 2F No.2\r\n");
    EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace zel::test
