// The design-conditions dialog without a window: filling, write-back and
// the option rules on the record of its controls.
#include <gtest/gtest.h>

#include "../project/project_fixture.h"
#include "document/calc_data.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqwind.h"
#include "members/vqbeam.h"
#include "project/project_file.h"
#include "walls/vqrei46.h"

namespace zel {
namespace {

using test::ProjectTest;

// The dialog logic works on a plain CalcDataForm record, so each test fills it from a document,
// changes it, and reads back the document or the globals. Those globals outlive a test, which is
// why the fixture sets and restores them.
class CalcDataTest : public ProjectTest {
protected:
    // Print-skip flag 0 starts at 1, so a test that finds 0 there afterwards knows the write-back
    // cleared it.
    void SetUp() override {
        ProjectTest::SetUp();
        SkipPrintFlags = {1, 1, 1, 0};
        ProjectFile() = ProjectFileState{};
    }
    // EasyMode is restored here because one test switches it on through the form. The application
    // type goes back too, after Doc() has made documents of types 1, 3 and 4.
    void TearDown() override {
        EasyMode = 0;
        SkipPrintFlags = {1, 1, 1, 0};
        ProjectFile() = ProjectFileState{};
        AppTypeStateReset();
        ProjectTest::TearDown();
    }
    std::unique_ptr<VQdezeDado> Doc(int16_t type, int16_t storeys = 2) {
        auto doc = NewDocument(type, storeys);
        doc->Gene()->FLHeights({0.4f, 2.9f, 2.8f, 0});
        doc->Gene()->Kaisuu(storeys);
        return doc;
    }
    // The record filled and ready for clicks.
    static CalcDataForm Loaded(VQdezeDado& doc) {
        // The tests that call the form's Set methods start from this form with loaded set. Those
        // that only fill, edit fields directly and write back use CalcDataInit alone.
        CalcDataForm f = CalcDataInit(doc);
        f.loaded = true;
        return f;
    }
};

TEST_F(CalcDataTest, TypeOneOffersFourTabsAndLeavesTheOthersAlone) {
    auto doc = Doc(1);
    // All five settings start at 1, so the write-back shows which ones it touches: the first three
    // must still be 1, the last two must drop to 0.
    doc->CalcCondition_Kanamono(1);
    doc->FojyoCalc(0, 1);
    doc->CalcCondition_H(1);
    doc->Gene()->Rei46Out(1);
    doc->Snow35S(1);
    CalcDataForm f = CalcDataInit(*doc);
    EXPECT_EQ(f.tabVisible,
              (std::array<bool, 8>{true, false, false, false, false, true, true, true}));
    // Both controls are cleared directly in the record, yet the document keeps its 1 for each. For
    // this type the write-back must not copy them.
    f.optKanamono = 0;
    f.chkFojyo[0].on = false;
    CalcDataReSet(*doc, f);
    EXPECT_EQ(doc->CalcCondition_Kanamono(), 1);
    EXPECT_EQ(doc->FojyoCalc(0), 1);
    EXPECT_EQ(doc->CalcCondition_H(), 1);
    EXPECT_EQ(doc->Gene()->Rei46Out(), 0);  // always 0 for types 1 and 3
    EXPECT_EQ(doc->Snow35S(), 0);           // outside the simplified mode

    // An irregular building of type 1 offers and writes the diaphragm tab.
    gModel.ZoningSetting = 1;
    // A second form is needed because the visible tabs and the omission box were worked out when
    // the first was filled, before the plan became irregular.
    CalcDataForm g = CalcDataInit(*doc);
    EXPECT_TRUE(g.tabVisible[1]);
    EXPECT_FALSE(g.chkHorizontal[1].on);  // no omission for an irregular plan
    CalcDataReSet(*doc, g);
    EXPECT_EQ(doc->CalcCondition_Horizon(), 0);
    EXPECT_EQ(gModel.ZoningSetting, 1);
}

TEST_F(CalcDataTest, TypeFourFillAndWriteBack) {
    auto doc = Doc(4);
    doc->CalcCondition_Hensin(0, 1);
    doc->CalcCondition_Hensin(1, 1);
    // Switch 2 is seeded with 1 to prove that the write-back clears it, not that it merely
    // happened to be 0.
    doc->CalcCondition_V(2, 1);
    doc->CalcCondition_V(5, 0);
    doc->CalcCondition_H(1);
    doc->Wind()->WallThick(0.12f);
    CalcDataForm f = CalcDataInit(*doc);
    EXPECT_TRUE(f.chkHensin[1].on);
    EXPECT_TRUE(f.chkVertical[3].on);  // two storeys
    EXPECT_TRUE(f.chkWallThick.on);
    EXPECT_EQ(f.txtWallThick, "0.12");
    f.chkWallThick.on = false;  // clear: no thickness, whatever the box holds
    const std::string note = CalcDataReSet(*doc, f);
    EXPECT_TRUE(note.empty());
    EXPECT_EQ(doc->CalcCondition_Hensin(1), 1);
    EXPECT_EQ(doc->CalcCondition_V(2), 0);  // never offered
    EXPECT_EQ(doc->CalcCondition_V(3), 1);
    EXPECT_EQ(doc->CalcCondition_V(5), 1);  // the stored switch passes through
    EXPECT_EQ(doc->CalcCondition_H(), 1);
    EXPECT_FLOAT_EQ(doc->Wind()->WallThick(), 0.0f);
    EXPECT_EQ(gModel.ZoningSetting, 0);
    // A regular building clears the flag that SetUp left at 1. With the skip-floor elevation the
    // same flag stays 1.
    EXPECT_EQ(SkipPrintFlags[0], 0);
}

TEST_F(CalcDataTest, QuasiWallsWithoutSpecificationsAreTold) {
    auto doc = Doc(4);
    CalcDataForm f = Loaded(*doc);
    f.SetVertical(0, true);
    // The returned note is only a warning: the quasi-wall switch is stored all the same, as the
    // next check shows.
    EXPECT_EQ(CalcDataReSet(*doc, f), "準耐力壁仕様が登録されていません\r\n設定ください");
    EXPECT_EQ(doc->CalcCondition_V(0), 1);
}

TEST_F(CalcDataTest, EccentricityLimitText) {
    // 0.3 and 0.2 are shown as they are, while 0 and 0.35 both fall back to 0.15.
    EXPECT_EQ(NejireText(0.35f), "0.15");
    EXPECT_EQ(NejireText(0), "0.15");
    EXPECT_EQ(NejireText(0.3f), "0.3");
    EXPECT_EQ(NejireText(0.2f), "0.2");
}

TEST_F(CalcDataTest, SkipFloorStoresSeismicEccentricity) {
    auto doc = Doc(4);
    CalcDataForm f = Loaded(*doc);
    f.SetElevation(1);
    EXPECT_TRUE(f.chkHensin[0].on);
    // Clearing the field directly bypasses the rule in SetHensin, so the stored 1 below must come
    // from the write-back itself.
    f.chkHensin[0].on = false;
    CalcDataReSet(*doc, f);
    EXPECT_EQ(gModel.ZoningSetting, 2);
    EXPECT_EQ(doc->CalcCondition_Hensin(0), 1);
    EXPECT_EQ(SkipPrintFlags[0], 1);
}

TEST_F(CalcDataTest, SimplifiedModeActsAtOnce) {
    auto doc = Doc(3);
    CalcDataForm f = Loaded(*doc);
    ASSERT_TRUE(f.chkEasyZH.open);
    // One click turns the wind box on and locks it, closes the eccentricity frame, and saves both
    // the setting and EasyMode. CalcDataReSet is never called here.
    f.SetEasyZH(true);
    EXPECT_TRUE(f.chkWind.on);
    EXPECT_FALSE(f.chkWind.open);
    EXPECT_FALSE(f.hensinFrameOpen);
    EXPECT_EQ(platform.settings->Get("File", "EasyZH"), "1");
    EXPECT_EQ(EasyMode, 1);  // no OK needed

    // Irregular: the mode is refused.
    f.SetEasyZH(false);
    f.SetElevation(1);
    // Drops whatever the earlier clicks reported, so the comparison below sees only the refusal.
    f.TakeMessages();
    f.SetEasyZH(true);
    EXPECT_FALSE(f.chkEasyZH.on);
    EXPECT_EQ(f.TakeMessages(), std::vector<std::string>{"不整形では、精算必須"});
}

TEST_F(CalcDataTest, EccentricityRules) {
    auto doc = Doc(4);
    doc->CalcCondition_Hensin(0, 1);
    CalcDataForm f = Loaded(*doc);
    f.SetHensin(0, false);
    EXPECT_TRUE(f.chkHensin[0].on);
    EXPECT_EQ(f.TakeMessages(), std::vector<std::string>{"許容応力度設計では、必須"});

    // Box 3 depends on boxes 1 and 2, so setting it switches both on and leaves a message.
    f.SetHensin(3, true);  // wind Article 46 box with the wind box clear
    EXPECT_TRUE(f.chkHensin[1].on);
    EXPECT_TRUE(f.chkHensin[2].on);
    EXPECT_FALSE(f.TakeMessages().empty());

    // The zone index is set before the form is filled. With index 5, choosing option 3 leaves the
    // choice at 0.
    doc->Gene()->EZoneIndex(5);
    CalcDataForm special = Loaded(*doc);
    special.SetEpValue(3);
    EXPECT_EQ(special.optEpValue, 0);
}

TEST_F(CalcDataTest, RigidityRules) {
    auto doc = Doc(4);
    // The structure type decides the rigidity box: with 1 it cannot be switched on, with 2 it is
    // on from the start and cannot be cleared.
    doc->Gene()->MixStructure(1);
    CalcDataForm steel = Loaded(*doc);
    steel.SetRadian(true);
    EXPECT_FALSE(steel.chkRadian.on);

    doc->Gene()->MixStructure(2);
    CalcDataForm rc = Loaded(*doc);
    EXPECT_TRUE(rc.chkRadian.on);
    rc.SetRadian(false);
    EXPECT_TRUE(rc.chkRadian.on);

    doc->Gene()->MixStructure(0);
    CalcDataForm tall = Loaded(*doc);
    // The height is overwritten in the form's context, so 13.5 m passes the 13 m limit without
    // changing the storey heights.
    tall.ctx.maxHei = 13.5f;
    tall.SetRadian(true);
    tall.TakeMessages();
    tall.SetRadian(false);
    EXPECT_TRUE(tall.chkRadian.on);
    EXPECT_EQ(tall.TakeMessages(),
              std::vector<std::string>{"高さが 13m を超えている。剛性率は、必須"});
}

TEST_F(CalcDataTest, SnowRules) {
    auto doc = Doc(4);
    doc->Gene()->SnowZone(1);
    doc->Gene()->SnowCheck(1);
    // A depth of 150 is accepted without a question, whereas 80 further down brings up the
    // confirmation.
    doc->Gene()->SnowHeight(150);
    CalcDataForm deep = Loaded(*doc);
    deep.SetSnow(2, true);
    EXPECT_TRUE(platform.messages->asked().empty());
    EXPECT_TRUE(deep.chkSnow[2].on);

    doc->Gene()->SnowHeight(80);
    CalcDataForm shallow = Loaded(*doc);
    // The answer must be queued before the click, because SetSnow asks during the call. No leaves
    // the box clear.
    platform.messages->QueueAnswer(kResNo);
    shallow.SetSnow(2, true);
    ASSERT_EQ(platform.messages->asked().size(), 1u);
    EXPECT_EQ(platform.messages->asked()[0].text,
              "一般地域または積雪量が１ｍ未満です\r\n設定しますか?");
    EXPECT_FALSE(shallow.chkSnow[2].on);

    // Heavy snow: the seismic snow box stays, the 60° box goes.
    shallow.SetSnow(3, true);
    ASSERT_TRUE(shallow.chkSnow[3].on);
    shallow.SetSnow(0, false);
    EXPECT_TRUE(shallow.chkSnow[0].on);
    EXPECT_FALSE(shallow.chkSnow[3].on);
    EXPECT_FALSE(shallow.chkSnow[3].open);
}

TEST_F(CalcDataTest, IrregularPlanOpensTheDiaphragms) {
    auto doc = Doc(1);
    CalcDataForm f = Loaded(*doc);
    ASSERT_FALSE(f.tabVisible[1]);
    ASSERT_TRUE(f.chkHorizontal[1].on);
    // The form follows the new plan at once: the diaphragm tab appears, its omission box is
    // cleared and the print-skip boxes open, all before any write-back.
    f.SetPlan(1);
    EXPECT_TRUE(f.tabVisible[1]);
    EXPECT_FALSE(f.chkHorizontal[1].on);
    EXPECT_TRUE(f.skipFrameOpen);
    for (const CalcBox& b : f.chkSkipPrint) EXPECT_TRUE(b.open);
    f.SetSkipPrint(1, false);
    EXPECT_EQ(SkipPrintFlags[1], 0);  // at once
}

TEST_F(CalcDataTest, LimitsThatAreNotNumbersKeepTheStoredOnes) {
    auto doc = Doc(4);
    CalcDataForm f = CalcDataInit(*doc);
    // The stored limits are read before the write-back, so the checks hold whatever the defaults
    // are.
    const int16_t before = doc->VQGird()->Delta(1);
    f.txtDelta[0] = "700";
    f.txtDelta[1] = "abc";
    f.txtDelta[2] = "1,000";  // a comma would shift the later limits
    const int16_t third = doc->VQGird()->Delta(3);
    // Each box is judged on its own: 700 is taken although the box after it holds no number.
    CalcDataReSet(*doc, f);
    EXPECT_EQ(doc->VQGird()->Delta(0), 700);
    EXPECT_EQ(doc->VQGird()->Delta(1), before);
    EXPECT_EQ(doc->VQGird()->Delta(3), third);
}

}  // namespace
}  // namespace zel
