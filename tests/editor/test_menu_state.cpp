// Which menus and toolbar buttons the main window offers by application
// type, storeys, mixed structure, simplified mode and the storey shown.
#include <gtest/gtest.h>

#include "cadin_fixture.h"
#include "document/vqdezedado.h"
#include "model/model_reset.h"

namespace zel::test {
namespace {

// Puts the main window into a chosen project state, then checks which buttons and menu items it
// shows, enables or explains with a tip. The state lives in globals (CurrentAppType, EasyMode,
// gModel) that Project fills before the window sets itself up from them; other tests open a sample
// project instead. Level then moves to the storey under test, and Shown and Menu read the result.
// A test that changes a global afterwards calls MenuVisibleSet or KaiChange before it reads again,
// so that the menus are worked out from the new value.
class MenuStateTest : public CadInTest {
protected:
    // A project of the type and storeys without a file: the state that
    // opening one leaves, shown at level k.
    void Project(int16_t type, int16_t storeys, int16_t easy = 0, int16_t mixed = 0) {
        // An existing window is reused, so a test that wants a fresh one for its next project
        // calls w.reset() first.
        CadIn& c = w ? *w : Load();
        CurrentAppType = type;
        EasyMode = easy;
        CalcObjectNew();
        // Storey count and mixed kind are written after CalcObjectNew and before the two window
        // calls, so the setup already works with them.
        gModel.StoreyCount = storeys;
        gModel.MixStructureKind = mixed;
        c.EditingEnabled(-1);
        c.EditorProjectSetup();
    }
    // Dereferences w, so Project or Open must have run since the last w.reset().
    void Level(int16_t k) { w->KaiChange(k); }
};

TEST_F(MenuStateTest, WallQuantityButtonsFollowLevelAndSimplifiedMode) {
    for (int16_t easy : {0, 1}) {
        for (int16_t n : {1, 2}) {
            // A new window for each combination, so no button state carries over from the previous
            // one.
            w.reset();
            Project(kAppVedodiza, n, easy);
            // Runs one past the storey count: level n + 1 is the roof, so one storey gives levels
            // 1 and 2.
            for (int16_t k = 1; k <= n + 1; ++k) {
                Level(k);
                const std::string at = "n=" + std::to_string(n) + " k=" + std::to_string(k) +
                                       " easy=" + std::to_string(easy);
                EXPECT_EQ(Shown("hasira"), k <= n) << at;
                // Needs a storey below and must not be the roof. With n = 1 no level qualifies (1
                // fails k > 1, 2 fails k <= n); with n = 2 just level 2 does.
                EXPECT_EQ(Shown("hari"), k <= n && k > 1) << at;
                EXPECT_EQ(Shown("ewall"), k <= n) << at;
                EXPECT_EQ(Shown("eyane"), k > 1) << at;
                // Simplified mode takes away this button and the next three, whatever the level.
                EXPECT_EQ(Shown("inwall"), k <= n && !easy) << at;
                EXPECT_EQ(Shown("tumakabe"), !easy) << at;
                EXPECT_EQ(Shown("wload"), k > 1 && !easy) << at;
                EXPECT_EQ(Shown("pload"), k > 1 && !easy) << at;
                EXPECT_TRUE(Shown("eyuka")) << at;
                EXPECT_FALSE(Shown("pewall")) << at;
                EXPECT_FALSE(Shown("yuka")) << at;
                // Shown but greyed, as a new project has no edit to take back. Button is
                // dereferenced only once Shown has succeeded.
                EXPECT_TRUE(Shown("undo") && !w->ui.Button(UiBar::kToolbar1, "undo")->enabled);
            }
        }
    }
}

TEST_F(MenuStateTest, AllowableStressButtonsOverLevelsAndStoreys) {
    for (int16_t n : {1, 2, 3}) {
        w.reset();
        Project(kAppVqwood, n);
        for (int16_t k = 1; k <= n + 1; ++k) {
            Level(k);
            const std::string at = "n=" + std::to_string(n) + " k=" + std::to_string(k);
            EXPECT_EQ(Shown("hasira"), k <= n) << at;
            // Unlike in the wall-quantity type, this button is there on level 1 and on the roof
            // level too.
            EXPECT_TRUE(Shown("hari")) << at;
            EXPECT_TRUE(Shown("wload")) << at;
            EXPECT_TRUE(Shown("pload")) << at;
            for (const char* key : {"yuka", "balc", "yane", "moya", "tuka", "katamoti"})
                EXPECT_EQ(Shown(key), k > 1) << at << " " << key;
            EXPECT_FALSE(Shown("rchasira")) << at;
            EXPECT_FALSE(Shown("rchari")) << at;
            // Depends on the storey count and not on the level shown: with n = 3 it is there on
            // levels 1 to 4.
            EXPECT_EQ(Shown("3f"), n == 3) << at;
        }
    }
}

TEST_F(MenuStateTest, MixedStructureShowsTheRcKindsOnTheirLevels) {
    Project(kAppVqwood, 2, 0, 1);
    Level(1);
    EXPECT_TRUE(Shown("rchasira"));
    EXPECT_FALSE(Shown("rchari"));
    EXPECT_FALSE(Shown("hasira"));
    // Level 2 is where the structures meet: RC beams carry the slab while the columns standing on
    // it are already wooden, so kinds of both appear together.
    Level(2);
    EXPECT_FALSE(Shown("rchasira"));
    EXPECT_TRUE(Shown("rchari"));
    EXPECT_TRUE(Shown("hasira"));
    // Slab floor on the RC storey: no wooden floors, beams or purlins below level 3.
    EXPECT_FALSE(Shown("yuka"));
    EXPECT_FALSE(Shown("hari"));
    EXPECT_TRUE(Shown("ewall"));
    // Level 3 is the roof of the two storeys, where the wooden beams return and walls end.
    Level(3);
    EXPECT_FALSE(Shown("rchari"));
    EXPECT_TRUE(Shown("hari"));
    EXPECT_TRUE(Shown("tuka"));
    EXPECT_FALSE(Shown("ewall"));
}

TEST_F(MenuStateTest, OneStoreyShowsFirstAndRoofButtonsOnly) {
    Project(kAppVqwood, 1);
    EXPECT_TRUE(Shown("1f"));
    EXPECT_TRUE(Shown("rf"));
    EXPECT_FALSE(Shown("2f"));
    EXPECT_FALSE(Shown("3f"));
    // No walls-on-beams item for one storey.
    EXPECT_FALSE(Menu("mnuCalcSub(4)").visible);
}

TEST_F(MenuStateTest, AnotherTypeHidesEveryMemberButtonFirst) {
    Open("project/type4.vqh");
    // The floor button asserted next appears only above level 1.
    w->KaiChange(2);
    // These two must be on first, or finding them hidden after the second project would prove
    // nothing.
    ASSERT_TRUE(Shown("yuka"));
    ASSERT_TRUE(Shown("moya"));
    Open("project/type1.zah");
    EXPECT_EQ(CurrentAppType, kAppVedodiza);
    // Kinds the wall-quantity set never shows stay hidden.
    for (const char* key : {"yuka", "balc", "yane", "moya", "tuka", "pewall", "rchasira"})
        EXPECT_FALSE(Shown(key)) << key;
    EXPECT_TRUE(Shown("eyuka"));
    EXPECT_TRUE(Shown("hasira"));
    EXPECT_EQ(w->AllowableStress(), 0);
}

TEST_F(MenuStateTest, SimplifiedModeDisablesSeismicAndHidesRoofCheck) {
    Project(kAppVedodiza, 2, 0);
    EXPECT_TRUE(Menu("mnuCalcSub(1)").enabled);
    EXPECT_TRUE(Menu("mnuToolsDataCheck(2)").visible);
    EasyMode = 1;
    w->MenuVisibleSet();
    // The two effects differ: the seismic item is greyed, while the data check item disappears.
    EXPECT_FALSE(Menu("mnuCalcSub(1)").enabled);
    EXPECT_FALSE(Menu("mnuToolsDataCheck(2)").visible);
    EXPECT_FALSE(Menu("mnuCalcAllMem").visible);
}

TEST_F(MenuStateTest, ApplicationChangeSaveNeedsFewerThanThreeStoreys) {
    Open("project/type4.vqh");
    EXPECT_EQ(gModel.StoreyCount, 3);
    EXPECT_FALSE(Menu("mnuFileAppChangeSave").enabled);
    EXPECT_TRUE(Menu("mnuFileSave").enabled);
    Open("project/type1.zah");
    EXPECT_TRUE(Menu("mnuFileAppChangeSave").enabled);
    // The storey count is left alone here, so the mixed structure by itself is enough to grey the
    // item.
    gModel.MixStructureKind = 1;
    w->MenuVisibleSet();
    EXPECT_FALSE(Menu("mnuFileAppChangeSave").enabled);
}

TEST_F(MenuStateTest, MenusByApplicationType) {
    Project(kAppVivozorud, 2);
    EXPECT_TRUE(Menu("mnuEditSub(4)").visible);  // housing-performance wall move
    EXPECT_TRUE(Menu("mnuCalc").visible);
    EXPECT_FALSE(Menu("mnuCalcAll(0)").visible);
    EXPECT_TRUE(Menu("mnuPreview(8)").visible);
    EXPECT_FALSE(Menu("mnuPreview(1)").visible);
    w.reset();
    Project(kAppQWood, 2);
    EXPECT_FALSE(Menu("mnuEditSub(4)").visible);
    for (int i : {0, 1, 3}) EXPECT_TRUE(Menu(MenuName("mnuCalcAll", i)).visible) << i;
    for (int i : {2, 4}) EXPECT_FALSE(Menu(MenuName("mnuCalcAll", i)).visible) << i;
    EXPECT_TRUE(Menu("mnuCalcAllMem").visible);
    EXPECT_TRUE(Menu("mnuPreview(1)").visible);
    EXPECT_FALSE(Menu("mnuPreview(1)").enabled);  // nothing calculated yet
    EXPECT_FALSE(Menu("mnuPreview(11)").enabled);
    // Item 0 waits for a calculation, whereas item 2 can be used without one.
    EXPECT_FALSE(Menu("mnuCalcMember(0)").enabled);
    EXPECT_TRUE(Menu("mnuCalcMember(2)").enabled);  // joists not skipped
}

// A greyed member-design item says in the status bar what to run first or
// which setting greys it; an item that can be used says nothing.
TEST_F(MenuStateTest, GreyedMemberDesignSaysWhy) {
    // Tips are compared whole, so a change of wording in the program has to be made here too. The
    // first asks for the axial force and hardware calculation to be run, the second blames the
    // detailed joint method, the third says mixed buildings cannot use the item.
    const std::string first = "先に軸力・金物一貫計算を実行してください";
    const std::string detailed = "設計条件の柱脚柱頭接合部が「詳細計算法による。」のため使えません";
    const std::string mixedOnly = "混構造の建物では使えません";
    struct Item {
        const char* name;
        bool enabled;
        std::string tip;
    };
    struct Case {
        const char* what;
        int16_t mixed, kanamono, skipRafters;
        bool calculated;
        std::vector<Item> items;
    };
    // Each case lists just the items it checks. When two reasons apply, the setting wins over the
    // missing calculation: item 5 with the detailed method and nothing calculated gives the
    // detailed text, since running the calculation would not free it.
    const std::vector<Case> cases = {
        {"opened", 0, 0, 0, false,
         {{"mnuCalcMember(0)", false, first},
          {"mnuCalcMember(1)", false, first},
          {"mnuCalcMember(2)", true, ""},
          {"mnuCalcMember(5)", false, first},
          {"mnuCalcMember(6)", false, first}}},
        {"calculated", 0, 0, 0, true,
         {{"mnuCalcMember(0)", true, ""},
          {"mnuCalcMember(1)", true, ""},
          {"mnuCalcMember(5)", true, ""},
          {"mnuCalcMember(6)", true, ""}}},
        {"detailed hardware method", 0, 1, 0, true,
         {{"mnuCalcMember(0)", true, ""}, {"mnuCalcMember(5)", false, detailed}}},
        {"detailed method, not calculated", 0, 1, 0, false,
         {{"mnuCalcMember(5)", false, detailed}}},
        {"mixed structure", 1, 0, 0, true,
         {{"mnuCalcMember(1)", true, ""}, {"mnuCalcMember(6)", false, mixedOnly}}},
        {"rafters skipped", 0, 0, 1, false,
         {{"mnuCalcMember(2)", true, ""},
          {"mnuCalcMember(3)", false, "設計条件で「垂木の計算をしない」にしています"}}},
    };
    for (const Case& c : cases) {
        w.reset();
        Project(kAppVqwood, 2, 0, c.mixed);
        // Both conditions are set before the menu call below, which has to take them into account.
        Document()->CalcCondition_Kanamono(c.kanamono);
        Document()->FojyoCalc(1, c.skipRafters);
        // CalcEnabledSet puts the menus in the calculated state without running a calculation.
        if (c.calculated)
            w->CalcEnabledSet(-1, -1, 0);
        else
            w->MenuVisibleSet();
        for (const Item& i : c.items) {
            EXPECT_EQ(Menu(i.name).enabled, i.enabled) << c.what << " " << i.name;
            EXPECT_EQ(Menu(i.name).tip, i.tip) << c.what << " " << i.name;
        }
    }
    // An edit greys them again, with the same word.
    w->CalcmemberEnabled(0);
    EXPECT_EQ(Menu("mnuCalcMember(0)").tip, first);
}

// The tools menu keeps the multiplier item, which has nothing to run:
// greyed, saying where the multipliers are set.
TEST_F(MenuStateTest, MultiplierToolIsGreyedWithItsReason) {
    Project(kAppVqwood, 2);
    EXPECT_TRUE(Menu("mnuToolSub(8)").visible);
    EXPECT_FALSE(Menu("mnuToolSub(8)").enabled);
    // Only part of the tip is matched, so the words around it may change.
    EXPECT_NE(Menu("mnuToolSub(8)").tip.find("仕様編集で設定してください"), std::string::npos);
}

TEST_F(MenuStateTest, DirectBelowRatiosNeedATimberStoreyAbove) {
    Project(kAppVqwood, 2);
    EXPECT_TRUE(Menu("mnuCheck(1)").enabled);
    // With two storeys and timber starting at the second, there is just one timber storey, so none
    // stands on another.
    gModel.FirstWoodStorey = 2;
    w->KaiChange(1);
    EXPECT_FALSE(Menu("mnuCheck(1)").enabled);
    EXPECT_FALSE(Menu("mnuCheck(2)").enabled);
}

}  // namespace
}  // namespace zel::test
