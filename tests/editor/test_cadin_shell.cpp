// The main window's shell: calculation state, caption, storey switch,
// project set-up, cursor timer and the diagnostic menu.
#include <gtest/gtest.h>

#include "cadin_fixture.h"
#include "common/vqmylib_text.h"
#include "editor/kind_sort.h"
#include "model/model_store.h"
#include "project/vqgene.h"

namespace zel::test {
namespace {

using Bar = UiBar;

// Each digit stands for one calculation: vertical sets the tens, horizontal the hundreds and third
// the units. An argument counts as done only when it is exactly -1, so the first row, with 1 in
// all three places, still composes 0.
TEST_F(CadInTest, CalcEnabledSetComposesTheDigitsFromMinusOneOnly) {
    CadIn& c = Load();
    struct Case {
        int16_t from, vertical, horizontal, third, expected;
    };
    // The from value shows that nothing carries over. Starting at 111 with only horizontal at -1
    // gives 100, and starting at 110 with only the third at -1 gives 1, so both earlier digits are
    // lost.
    for (const Case& k : {Case{0, 1, 1, 1, 0}, Case{0, -1, -1, 0, 110}, Case{111, 0, -1, 0, 100},
                          Case{0, -1, -1, -1, 111}, Case{110, 0, 0, -1, 1}}) {
        c.CalcFlag(k.from);
        c.CalcEnabledSet(k.vertical, k.horizontal, k.third);
        EXPECT_EQ(c.CalcFlag(), k.expected)
            << k.from << " " << k.vertical << k.horizontal << k.third;
    }
}

TEST_F(CadInTest, CalculationStateOpensMemberDesignFrom110) {
    Open("project/type4.vqh");
    CadIn& c = *w;
    EXPECT_FALSE(Menu("mnuCalcMember(0)").enabled);
    // Vertical and horizontal at -1 compose 110, the first state that opens member design. The
    // tens digit alone governs mnuPreview(1).
    c.CalcEnabledSet(-1, -1, 0);
    EXPECT_TRUE(Menu("mnuCalcMember(0)").enabled);
    EXPECT_TRUE(Menu("mnuPreview(1)").enabled);  // vertical forces computed
    // An edit takes member design back and clears the confirmed zone division.
    c.ui.MenuChecked("mnuZoneCheckSub(2)", true);
    // Planted as confirmed beforehand, so that the 0 read back below can only come from the call
    // that follows.
    c.ZoneMatagariCheck(1);
    c.CalcmemberEnabled(0);
    EXPECT_FALSE(Menu("mnuCalcMember(1)").enabled);
    EXPECT_FALSE(Menu("mnuZoneCheckSub(2)").checked);
    EXPECT_EQ(c.ZoneMatagariCheck(), 0);
    // Closing member design leaves the digits alone. The calculation state and the menu state are
    // separate, and a caller that wants the digits gone has to reset them itself.
    EXPECT_EQ(c.CalcFlag(), 110);
}

TEST_F(CadInTest, CaptionWithoutProjectShowsNoTagAndNoName) {
    CadIn& c = Load();
    EXPECT_EQ(c.ui.Caption(), "ZEL-WOOD3  Ver 1.0.0　  [ 無名 ]   ( 未保存 )");
    EXPECT_EQ(c.LastCaption(), c.ui.Caption());
}

TEST_F(CadInTest, CaptionOfAnOpenProjectCarriesTagTitleAndFile) {
    Open("project/type4.vqh");
    const std::string caption = w->ui.Caption();
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test.
    // What follows the opening parenthesis is not compared.
    EXPECT_EQ(caption.rfind("ZEL-WOOD3  Ver 1.0.0　 < VQWOOD > :  [ テスト邸新築工事 ]   ( ", 0),
              0u)
        << caption;
}

TEST(CaptionPath, FiftyBytesShownWholeLongerKeepsTheFileName) {
    // 50 bytes: "/a/" (3) + 39 x "b" + "/c.vqh" (6) + 2 more folder bytes.
    const std::string fifty = "/aa/" + std::string(40, 'b') + "/c.vqh";
    // 4 bytes of "/aa/", 40 of "b" and 6 of "/c.vqh" make exactly 50, the longest path shown
    // unshortened. The assertion guards the boundary on which the next check depends.
    ASSERT_EQ(VQmyLib::LenA(fifty), 50);
    EXPECT_EQ(CaptionPath(fifty), fifty);
    // One more "b" makes 51 bytes, just over the limit, and the whole long folder gives way to
    // "...".
    const std::string fiftyOne = "/aa/" + std::string(41, 'b') + "/c.vqh";
    const std::string shown = CaptionPath(fiftyOne);
    EXPECT_EQ(shown, "/aa/.../c.vqh");
    // The middle goes, the first and the last folders stay when they fit.
    const std::string deep = "/home/user/" + std::string(30, 'x') + "/plans/邸.vqh";
    // The full path has 11 + 30 + 13 = 54 bytes. "user" goes together with the long folder,
    // although keeping it would still fit in 50.
    EXPECT_EQ(CaptionPath(deep), "/home/.../plans/邸.vqh");
    EXPECT_LE(VQmyLib::LenA(CaptionPath(deep)), 50);
    // Full-width characters count two bytes each.
    const std::string wide = "/データ/" + std::string(20, 'y') + "/名前の長いファイル名です.vqh";
    // 8 + 20 + 29 = 57 bytes, but only 42 characters. A limit counted in characters would show
    // this path whole.
    EXPECT_GT(VQmyLib::LenA(wide), 50);
    EXPECT_EQ(CaptionPath(wide), "/データ/.../名前の長いファイル名です.vqh");
}

TEST_F(CadInTest, ProjectSetUpOnATypeFourFile) {
    // Must be stored before Open, as the project set-up takes the timer interval from it.
    platform.settings->Save("File", "BackUpTime", "3");
    Open("project/type4.vqh");
    CadIn& c = *w;
    EXPECT_EQ(CurrentAppType, kAppVqwood);
    EXPECT_EQ(c.Member(), 17);
    EXPECT_EQ(c.KaiNo(), 1);
    EXPECT_TRUE(Pressed(Bar::kToolbar1, "1f"));
    EXPECT_TRUE(Pressed(Bar::kToolbar1, "eyuka"));
    EXPECT_TRUE(Pressed(Bar::kToolbar2, "inmode"));
    EXPECT_TRUE(Pressed(Bar::kToolbar2, "auto"));
    EXPECT_TRUE(Pressed(Bar::kToolbar2, "dot"));
    EXPECT_EQ(c.EditMode(), 1);
    EXPECT_EQ(c.CalcFlag(), 0);
    // The interval is the stored number times 6000, so 3 gives 18000.
    EXPECT_EQ(c.SaveTimer().Interval(), 3 * 6000);
    EXPECT_EQ(c.EditingEnabled(), -1);
    EXPECT_EQ(c.ui.Panel("msg"), "");
    EXPECT_TRUE(c.ui.Control("picDraw").enabled);
    EXPECT_TRUE(c.ui.Control("Toolbar2").enabled);
    // Three storeys: all four storey buttons; the file buttons give way to save and print.
    for (const char* key : {"1f", "2f", "3f", "rf", "save", "saveas", "print"})
        EXPECT_TRUE(Shown(key)) << key;
    for (const char* key : {"new", "fileopen", "tempopen"}) EXPECT_FALSE(Shown(key)) << key;
    EXPECT_EQ(c.memberDefaults.beamWidth, 105);
    EXPECT_EQ(c.memberDefaults.beamDepth, 150);
}

TEST_F(CadInTest, BackUpIntervalDefaultsToTenMinutes) {
    Open("project/type4.vqh");
    // Nothing is stored here, so the default of 10 applies and the interval becomes 10 * 6000 =
    // 60000.
    EXPECT_EQ(w->BackUpTime(), 10);
    EXPECT_EQ(w->SaveTimer().Interval(), 60000);
}

TEST_F(CadInTest, StoreyBeyondTheRoofShowsTheRoofFraming) {
    Open("project/type1.zah");
    CadIn& c = *w;
    // The roof framing is the level above the last storey, here 2 + 1 = 3. With another storey
    // count, the request for 4 below would not test the clamp to 3.
    ASSERT_EQ(gModel.StoreyCount, 2);
    c.KaiChange(4);
    EXPECT_EQ(c.KaiNo(), 3);
    EXPECT_TRUE(Pressed(Bar::kToolbar1, "rf"));
    EXPECT_TRUE(c.ui.Menu("mnuMuneLevelChangeKai(1)").enabled);
    // Columns have no button on the roof framing: the kind falls back to 19.
    c.KaiChange(1);
    c.Member(kind::kColm);
    c.KaiChange(4);
    EXPECT_EQ(c.Member(), 19);
    EXPECT_TRUE(Pressed(Bar::kToolbar1, "eyane"));
    c.KaiChange(1);
    EXPECT_FALSE(c.ui.Menu("mnuMuneLevelChangeKai(1)").enabled);
}

TEST_F(CadInTest, StoreySwitchEmptiesCommandUndoAndEditHistory) {
    Open("project/type4.vqh");
    CadIn& c = *w;
    // A whole-project undo as a command leaves it: its backup point first.
    ASSERT_TRUE(c.BackUpSave("軸間設定"));
    // Fills the edit history next to the command undo, so that the storey switch has both to
    // empty.
    UndoPush("a", "b");
    ASSERT_EQ(c.ui.Panel("cmd"), "軸間設定(元に戻す)");
    ASSERT_TRUE(c.ui.Button(Bar::kToolbar1, "undo")->enabled);
    c.KaiChange(2);
    EXPECT_EQ(c.ui.Panel("cmd"), "");
    EXPECT_EQ(c.cmdUndo.kind, 0);
    EXPECT_EQ(TheEditHistory().count(), 0);
    EXPECT_FALSE(c.ui.Button(Bar::kToolbar1, "undo")->enabled);
    // The tooltip loses the command name as well and returns to its plain wording.
    EXPECT_EQ(c.ui.Button(Bar::kToolbar1, "undo")->tooltip, "元に戻す");
}

TEST_F(CadInTest, CrossHairStaysOffWhileAnotherWindowIsActive) {
    Open("project/type4.vqh");
    CadIn& c = *w;
    bool active = true;
    // The flag is captured by reference, so changing the local variable later is enough to move
    // the focus away and back.
    c.view.mainWindowActive = [&active] { return active; };
    // 100 is one period of the cursor timer. The cross-hair follows the active window on a tick,
    // not at the moment the focus changes.
    timers->Advance(100);
    EXPECT_EQ(c.CrossHair(), -1);
    active = false;  // the help window came to the front
    c.HelpHint(1);
    timers->Advance(100);
    EXPECT_EQ(c.OtherWindow(), 1);
    EXPECT_EQ(c.CrossHair(), 0);
    // Ten more ticks show that the timer does not bring the cross-hair back by itself while the
    // other window stays active.
    timers->Advance(1000);
    EXPECT_EQ(c.CrossHair(), 0);
    // Back in the main window, a click on the message box restores it.
    active = true;
    // The click ends the help hint and returns to edit mode 1 at once, while the cross-hair waits
    // for the next tick.
    c.txtMsg_Click();
    EXPECT_EQ(c.HelpHint(), 0);
    EXPECT_EQ(c.EditMode(), 1);
    timers->Advance(100);
    EXPECT_EQ(c.CrossHair(), -1);
    // Unchecking "十字ｶｰｿﾙ(&C)" switches it off for good.
    c.MenuClick("mnuCursor");
    timers->Advance(100);
    EXPECT_EQ(c.CrossHair(), 0);
}

TEST_F(CadInTest, RestingCanvasSelectsAndHidesTheCrossHair) {
    Open("project/type4.vqh");
    CadIn& c = *w;
    c.CrossOffMode(0);
    // No timer step lies between the call and the checks: CrossOffMode switches the mode and the
    // cross-hair itself.
    EXPECT_EQ(c.EditMode(), 0);
    EXPECT_EQ(c.CrossHair(), 0);
    c.CrossOffMode(1);
    EXPECT_EQ(c.EditMode(), 1);
    EXPECT_EQ(c.CrossHair(), -1);
    c.Member(30);  // the selection-point kind stays in select mode
    c.CrossOffMode(1);
    EXPECT_EQ(c.EditMode(), 0);
}

TEST_F(CadInTest, DiagnosticMenuOnlyWhereTheSettingsAskForIt) {
    EXPECT_FALSE(Load().ui.Menu("mnuDataShow").visible);
    platform.settings->Save("App", "User", "anyone");
    // A stored user name alone does not open the menu; DataShow must be "1". The window is loaded
    // again after each change so that the new setting is read.
    EXPECT_FALSE(Load().ui.Menu("mnuDataShow").visible);
    platform.settings->Save("App", "DataShow", "1");
    EXPECT_TRUE(Load().ui.Menu("mnuDataShow").visible);
}

TEST_F(CadInTest, CursorSettingOnlyFalseUnchecks) {
    for (const auto& [stored, checked] : std::vector<std::pair<std::string, bool>>{{"", true},
                                                                                   {"True", true},
                                                                                   {"False", false},
                                                                                   {"false", false},
                                                                                   {"0", true},
                                                                                   {"yes", true}}) {
        if (stored.empty()) {
            // The empty row stands for a key that is not stored at all, so the key is deleted
            // instead of being saved with an empty value.
            platform.settings->DeleteKey("Cad", "Cursor");
        } else {
            platform.settings->Save("Cad", "Cursor", stored);
        }
        // Only the word False, in either spelling, unchecks the item. "0" and unknown words leave
        // it checked, like a missing key.
        EXPECT_EQ(Load().ui.Menu("mnuCursor").checked, checked) << stored;
    }
}

TEST_F(CadInTest, LoadShowsTheStateWithoutProject) {
    CadIn& c = Load();
    EXPECT_EQ(c.ui.Panel("msg"), "新規作成または既存ﾌｧｲﾙ読み込み");
    EXPECT_NE(Document(), nullptr);
    for (const char* top :
         {"mnuEdit", "mnuSystem", "mnuToolS", "mnuLine", "mnuCalc", "mnuPpreview"})
        EXPECT_FALSE(Menu(top).visible) << top;
    for (const char* top : {"mnuFile", "mnuView", "mnuTool", "mnuRoot", "mnuHelp"})
        EXPECT_TRUE(Menu(top).visible) << top;
    for (const char* hidden : {"mnuFuseikei(1)", "mnuWallCut", "mnuPrint(1)", "mnuLineSp5"})
        EXPECT_FALSE(Menu(hidden).visible) << hidden;
    for (const char* key :
         {"new", "bluenew", "greennew", "yellownew", "tempopen", "fileopen", "help"})
        EXPECT_TRUE(Shown(key)) << key;
    for (const char* key : {"save", "saveas", "print", "1f", "hasira", "eyuka", "undo"})
        EXPECT_FALSE(Shown(key)) << key;
    EXPECT_FALSE(c.ui.Control("Toolbar2").enabled);
    EXPECT_FALSE(c.ui.Control("picDraw").enabled);
    EXPECT_FALSE(c.ui.Control("fraProp").enabled);
    EXPECT_EQ(c.ui.Control("fraPos(0)").text, "地震床荷重");
    EXPECT_TRUE(Menu("mnuZoomScale(1)").checked);
    EXPECT_TRUE(Menu("mnuViewGrid").checked);
    EXPECT_TRUE(Menu("mnuOverLapCheck(0)").checked);
    // The fallback passed to Get is empty, so the "1" must really be in the settings and not
    // merely be assumed by the reader.
    EXPECT_EQ(platform.settings->Get("File", "OverLapCheckYane", ""), "1");
    EXPECT_EQ(Menu("mnuXY").caption, " XY基準ｻﾌｨｯｸｽ=1(&F)");
    EXPECT_EQ(c.KaiNo(), 1);
    EXPECT_EQ(c.Member(), 17);
    EXPECT_EQ(c.CursorTimer().Interval(), 100);
    // Colours are packed with red in the low byte, then green, then blue. This is red 255, green
    // 192, blue 192, or 12632319.
    EXPECT_EQ(c.zoneFillColours[1], 255 + 192 * 256 + 192 * 65536);
}

TEST_F(CadInTest, MenuEnabledTakesTheWholeMenuBarAndTheEditingControls) {
    Open("project/type4.vqh");
    CadIn& c = *w;
    c.MenuEnabled(0);
    for (const char* top : {"mnuFile", "mnuEdit", "mnuSystem", "mnuToolS", "mnuCalc", "mnuPpreview",
                            "mnuView", "mnuLine", "mnuTool", "mnuRoot"})
        EXPECT_FALSE(Menu(top).enabled) << top;
    // Help is the one top menu that stays usable while the rest of the bar is locked.
    EXPECT_TRUE(Menu("mnuHelp").enabled);
    EXPECT_FALSE(c.ui.Button(Bar::kToolbar1, "save")->enabled);
    EXPECT_FALSE(c.ui.Control("Toolbar2").enabled);
    EXPECT_FALSE(c.ui.Control("cmdEdit(1)").enabled);
    c.MenuEnabled(-1);
    EXPECT_TRUE(Menu("mnuCalc").enabled);
    EXPECT_TRUE(c.ui.Control("picDraw").enabled);
}

TEST_F(CadInTest, CurFileNameKeepsOnlyExistingFiles) {
    CadIn& c = Load();
    // Setting a path that does not exist leaves the name empty instead of keeping the text for
    // later.
    c.CurFileName(dir.File("missing.vqh"));
    EXPECT_EQ(c.CurFileName(), "");
    c.CurFileName(dir.File("small.vdb"));
    EXPECT_EQ(c.CurFileName(), dir.File("small.vdb"));
    EXPECT_EQ(c.AppVersion(), "Ver 1.0.0");
}

TEST(KindSort, SortsTheTwinOfAnAreaKind) {
    // The model is global and this test has no fixture, so it resets the state before and after
    // itself. The expectation is non-fatal, so the final reset runs even when it fails.
    ModelStateReset();
    gModel.StoreyCount = 2;
    // Two seismic floors out of order: the polygon kind's switch sorts its rectangle twin.
    MemberSet(kind::kEyuka, 1, 1, MemberRec{5, 5, 8, 8});
    MemberSet(kind::kEyuka, 1, 2, MemberRec{1, 1, 3, 3});
    KindSort(47);
    MemberRec first;
    MemberGet(kind::kEyuka, 1, 1, first);
    // Slot 1 held the floor starting at 5 and slot 2 the one starting at 1. Reading 1 from slot 1
    // proves the swap, although the kind passed was 47 and not kEyuka.
    EXPECT_FLOAT_EQ(first.x1, 1);
    ModelStateReset();
}

}  // namespace
}  // namespace zel::test
