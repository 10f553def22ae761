// Removal of members left on storeys above the storey count.
#include <gtest/gtest.h>

#include <string>

#include "../model/model_fixture.h"
#include "common/apptype.h"
#include "common/edit_history.h"
#include "loads/storey_cleanup.h"
#include "test_support.h"

namespace zel::test {
namespace {

// Runs KaisuuDataCheck on a small two-storey model and checks its return value, the message boxes
// it raises and the members left afterwards. The fixture fills the global model with members that
// belong to two storeys, and each test adds surplus ones or changes the building settings. An
// answer must be queued before a call that asks a question, and Asked() then shows what was put to
// the user.
const char* kQuestion =
    "現在の階数は、2階建てと設定されていますが\r\n不要ﾃﾞｰﾀが存在します。\r\n"
    "これらのﾃﾞｰﾀを削除しますか?\r\n\r\n"
    "削除したとき、風圧力、見付面積、階別必要ﾃﾞｰﾀ、不要ﾃﾞｰﾀなど再設定ください";

class StoreyCleanupTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        MemberKindNameSet();
        CurrentAppType = 4;
        TheEditHistory().Clear();
        // Two storeys use levels 1 to 3, so the ridge on level 3 is legitimate and must survive.
        // Level 4 is the first surplus one.
        Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1)});
        Put(kind::kGird, 2, {Rec(1, 1, 5, 1)});
        Put(kind::kColm, 2, {Rec(1, 1), Rec(5, 1)});
        Put(kind::kGird, 3, {Rec(1, 1, 5, 1)});
        Put(kind::kMune, 3, {Rec(1, 3, 5, 3)});
    }
    void TearDown() override {
        // The history and the application type are global and outlive the fixture, so they are put
        // back for the next test.
        TheEditHistory().Clear();
        CurrentAppType = 0;
        ModelTest::TearDown();
    }
    const std::vector<ScriptedMessages::Asked>& Asked() { return platform.messages->asked(); }
    static PolyRec Plane(float x) {
        PolyRec p;
        p.x = {x, x + 1, x + 1};
        p.y = {1, 1, 2};
        return p;
    }
    ScriptedPlatform platform;
};

TEST_F(StoreyCleanupTest, SurplusRidgeIsDeletedOnYes) {
    Put(kind::kMune, 4, {Rec(1, 2, 5, 2)});
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(KaisuuDataCheck(0), kResYes);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, kQuestion);
    EXPECT_EQ(Asked()[0].title, "階数ﾃﾞｰﾀﾁｪｯｸ");
    EXPECT_EQ(Asked()[0].style, kYesNoCancel + kInformation);
    EXPECT_EQ(MemberCount(kind::kMune, 4), 0);
    EXPECT_EQ(MemberCount(kind::kMune, 3), 1);
    EXPECT_EQ(TheEditHistory().count(), 1);  // the deletion can be undone

    // "No" and "Cancel" keep it and come back as they are.
    Put(kind::kMune, 4, {Rec(1, 2, 5, 2)});
    // Neither answer deletes anything, so the ridge put back above serves both passes.
    for (int answer : {kResNo, kResCancel}) {
        platform.messages->QueueAnswer(answer);
        EXPECT_EQ(KaisuuDataCheck(1), answer);
        EXPECT_EQ(MemberCount(kind::kMune, 4), 1);
    }
}

// Deleting ridges and roof planes closes up their lists: every one must go.
TEST_F(StoreyCleanupTest, EveryRidgeAndRoofPlaneOfASurplusLevelGoes) {
    // Three ridges expose a loop that counts upwards while the list closes up: deleting 1 moves
    // ridge 2 into slot 1, deleting slot 2 then removes ridge 3, and ridge 2 is left.
    Put(kind::kMune, 4, {Rec(1, 2, 5, 2), Rec(1, 4, 5, 4), Rec(1, 6, 5, 6)});
    PolyMemberSet(kind::kYanemem, 4, 1, Plane(1));
    PolyMemberSet(kind::kYanemem, 4, 2, Plane(3));
    PolyMemberSet(kind::kYanemem, 3, 1, Plane(5));
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(KaisuuDataCheck(0), kResYes);
    EXPECT_EQ(MemberCount(kind::kMune, 4), 0);
    EXPECT_EQ(MemberCount(kind::kYanemem, 4), 0);
    EXPECT_EQ(MemberCount(kind::kMune, 3), 1);
    EXPECT_EQ(MemberCount(kind::kYanemem, 3), 1);
    EXPECT_EQ(MemberCount(kind::kGird, 3), 1);
    EXPECT_EQ(MemberCount(kind::kColm, 2), 2);
}

TEST_F(StoreyCleanupTest, NothingToDo) {
    // With argument 0 an empty result stays silent, while argument 1 below reports it in a
    // message.
    EXPECT_EQ(KaisuuDataCheck(0), 0);
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(KaisuuDataCheck(1), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "削除データはありません\r\n手動で削除ください");
    EXPECT_EQ(Asked()[0].title, "データ削除");

    // A three-storey building of type 4 is never cleaned up.
    platform.messages->Clear();
    gModel.StoreyCount = 3;
    Put(kind::kMune, 4, {Rec(1, 2, 5, 2)});
    EXPECT_EQ(KaisuuDataCheck(1), 0);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "3階建てはデータの削除は行いません");
    EXPECT_EQ(MemberCount(kind::kMune, 4), 1);
    // Type 0 returns without a message, so the count stays at the one asked before.
    CurrentAppType = 0;
    EXPECT_EQ(KaisuuDataCheck(1), 0);
    EXPECT_EQ(Asked().size(), 1u);
}

TEST_F(StoreyCleanupTest, WoodenMembersOnTheRcStorey) {
    // With timber starting at storey 2, storey 1 is RC, so its timber columns and wall are surplus
    // although they lie within the storey count.
    gModel.MixStructureKind = 2;
    gModel.FirstWoodStorey = 2;
    Put(kind::kEwall, 1, {Rec(1, 1, 5, 1, 1, 1)});
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(KaisuuDataCheck(0), kResYes);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text,
              "現在の階数は、2階建て(RC造)と設定されていますが\r\n不要ﾃﾞｰﾀが存在します。\r\n"
              "これらのﾃﾞｰﾀを削除しますか?\r\n\r\n"
              "削除したとき、風圧力、見付面積、階別必要ﾃﾞｰﾀ、不要ﾃﾞｰﾀなど再設定ください\r\n"
              "2階梁・片持梁などのﾌﾟﾛﾊﾟﾃｨなど再設定ください");
    EXPECT_EQ(MemberCount(kind::kColm, 1), 0);
    EXPECT_EQ(MemberCount(kind::kEwall, 1), 0);
    EXPECT_EQ(MemberCount(kind::kColm, 2), 2);
}

}  // namespace
}  // namespace zel::test
