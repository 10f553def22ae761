// The general-items dialog's rules without a window: height checks, tab
// commits, the leave check of the site tab, derived weights, room names.
#include <gtest/gtest.h>

#include "member_builders.h"
#include "model/model_store.h"
#include "project/gene_edit.h"
#include "project/project_file.h"
#include "project_fixture.h"

namespace zel {
namespace {

using test::ProjectTest;

// Gives each test a fresh document and project file state, and the messages told so far as plain
// texts.
class GeneEditTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        // The project file state is shared by the whole program, so it is reset before the
        // document is made and again in TearDown(), or one test's commits would show in the next.
        ProjectFile() = ProjectFileState{};
        doc = NewDocument(4, 2);
        g = doc->Gene();
    }
    void TearDown() override {
        ProjectFile() = ProjectFileState{};
        ProjectTest::TearDown();
    }
    // Holds what was told since the last Clear() of the messages, so a test that compares the
    // whole list also proves that nothing else was told.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& a : platform.messages->asked()) t.push_back(a.text);
        return t;
    }
    std::unique_ptr<VQdezeDado> doc;
    // Points into doc and is valid only as long as doc lives.
    VQGene* g = nullptr;
};

// This one only warns and the heights are still taken, while the next one goes with a refusal.
const char* const kEaveWarning = "軒高さが9mを超えています\r\n準耐火建築物の必要があります";
const char* const kMaxRefusal = "最高高さが 13.0m を超えます。";

TEST_F(GeneEditTest, HeightRulesAtTheirLimits) {
    struct Case {
        std::array<float, 4> hei;
        float gl, roof;
        bool taika;
        int16_t refused;
        std::vector<std::string> told;
    };
    // GL 0 and sill 0.4: eave = 0.4 + storey heights; maximum = eave + roof.
    const Case cases[] = {
        {{0.4f, 4.3f, 4.3f, 0}, 0, 1.0f, false, 0, {}},                // 9.000: no warning
        {{0.4f, 4.3f, 4.301f, 0}, 0, 1.0f, false, 0, {kEaveWarning}},  // 9.001
        {{0.4f, 4.3f, 4.301f, 0}, 0, 1.0f, true, 0, {}},               // quasi-fire-resistant
        {{0.4f, 4.3f, 4.3f, 0}, 0, 4.0f, true, 0, {}},                 // 13.000 accepted
        {{0.4f, 4.3f, 4.3f, 0}, 0, 4.001f, true, 1, {kMaxRefusal}},    // 13.001
        {{0, 2.9f, 2.8f, 0}, 0, 1.0f, false, 1, {}},                   // sill top 0
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        const Case& c = cases[k];
        platform.messages->Clear();
        // The roof height is read from the project, not passed in, so it has to be set before the
        // check.
        g->YaneHeight(c.roof);
        GeneHeightResult r = GeneHeightCheck(*g, 2, c.hei, c.gl, c.taika);
        EXPECT_EQ(r.refused, c.refused);
        EXPECT_EQ(Texts(), c.told);
        // Accepted heights are written at once, both to the model and to the project. Index 0 is
        // the sill, and the storeys follow from 1.
        if (c.refused == 0) {
            EXPECT_TRUE(r.maxShown);
            EXPECT_FLOAT_EQ(gModel.StoreyHeights[2], c.hei[2]);
            EXPECT_FLOAT_EQ(g->FLHeight(1), c.hei[1]);
        }
    }
    EXPECT_EQ(g->Kaisuu(), 2);
}

TEST_F(GeneEditTest, ScaleCommitWritesTheTabAndTellsAChangedEave) {
    GeneScaleTab t;
    t.use = "専用住宅";
    // No storey count is chosen yet, so the commit returns 0.
    EXPECT_EQ(GeneScaleCommit(*g, t, -1, 0), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"階数を入力してください。"});
    EXPECT_EQ(g->HouseUse(), "専用住宅");  // written before the refusal

    platform.messages->Clear();
    // The index is one below the number of storeys: 1 means two, so the 7.0 given for a third
    // storey must not be taken.
    t.storeyIndex = 1;
    t.module = 0.91f;
    t.gl = 0.1f;
    t.hei = {0.4f, 2.9f, 2.8f, 7.0f};
    t.pitch = 4;
    t.lightRoof = false;
    t.roofHeight = 1.2f;
    t.taika = true;
    EXPECT_EQ(GeneScaleCommit(*g, t, -1, 0), 1);
    EXPECT_TRUE(Texts().empty());  // no walls: the eave height is not compared
    EXPECT_EQ(g->Kaisuu(), 2);
    EXPECT_FLOAT_EQ(g->Module(), 0.91f);
    EXPECT_FLOAT_EQ(gModel.ModuleLength, 0.91f);
    EXPECT_FLOAT_EQ(gModel.GroundLevel, 0.1f);
    EXPECT_FLOAT_EQ(g->FLHeight(2), 2.8f);
    EXPECT_FLOAT_EQ(g->FLHeight(3), 0.0f);  // above the storeys: not taken
    EXPECT_EQ(g->YaneKind(), 2);
    EXPECT_FLOAT_EQ(g->YaneHeight(), 1.2f);
    EXPECT_EQ(g->Taika(), 1);
    EXPECT_EQ(ProjectFile().windLowestStorey, 1);

    // With a wall on the plan a changed eave height is told, once.
    test::Put(kind::kWall, 1, {test::Rec(1, 1, 4.64f, 1)});
    // The last argument is the eave height before the change. The tab gives 6.2, so 6.0 is told as
    // a change and 6.2 below is not.
    EXPECT_EQ(GeneScaleCommit(*g, t, -1, 6.0f), 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"階高などが変更されました。\r\n"
                                                "壁高や見付面積などﾃﾞｰﾀを修正ください。"});
    platform.messages->Clear();
    EXPECT_EQ(GeneScaleCommit(*g, t, -1, 6.2f), 1);  // 0.1 + 0.4 + 2.9 + 2.8
    EXPECT_TRUE(Texts().empty());
    // The earlier eave 0 differs from 6.2 as well, but open type 0 skips the comparison.
    EXPECT_EQ(GeneScaleCommit(*g, t, 0, 0), 1);  // a settings file compares nothing
    EXPECT_TRUE(Texts().empty());
}

// The heights a save writes as worked out follow the storey heights the
// commit takes, also when no field's leave check ran before it (the keys
// went to a window not yet in front): the project and the settings file.
TEST_F(GeneEditTest, ScaleCommitWorksOutTheHeightsItTakes) {
    for (const int16_t openType : {int16_t{-1}, int16_t{0}}) {
        SCOPED_TRACE(openType);
        // Worked out from earlier heights: GL 0.4, sill 0.4, storey 2.9.
        g->CalcHeiAdd("3.7,3.7,3.7,3.7");
        GeneScaleTab t;
        // A single storey, so of the storey heights only 3.1 counts.
        t.storeyIndex = 0;
        t.module = 0.91f;
        t.gl = 0.4f;
        t.hei = {0.4f, 3.1f, 0, 0};
        t.pitch = 0;
        t.roofHeight = 0;
        ASSERT_EQ(GeneScaleCommit(*g, t, openType, 3.7f), 1);
        // 0.4 + 0.4 + 3.1, a flat roof adding nothing.
        EXPECT_FLOAT_EQ(g->NokiHei(), 3.9f);
        EXPECT_FLOAT_EQ(g->MaxHei(), 3.9f);
        EXPECT_FLOAT_EQ(g->EarthHei(), 3.9f);
        EXPECT_FLOAT_EQ(g->WoodStructHei(), 3.9f);
    }
}

TEST_F(GeneEditTest, SiteCommitTakesZoneFactorsWindEntriesAndSoftGround) {
    const std::vector<GeneZoneEntry> zones = {{"一般地域", 1.0f},
                                              {"0.9地域", 0.9f},
                                              {"0.8地域", 0.8f},
                                              {"0.7地域", 0.7f},
                                              {"特殊地域", 1.0f}};
    GeneSiteTab t;
    t.co = 0.3f;
    // Entry 2 is stored as zone 3, one above the list position, and its factor 0.8 is taken from
    // the table.
    t.zoneIndex = 2;
    t.zoneText = "0.8地域";
    // With nothing selected in either wind list the commit falls back to category 1 and a speed of
    // 34.
    t.roughIndex = -1;
    t.voIndex = -1;
    t.soft = false;
    // The factor counts only with the soft-ground tick: 1.0 is stored now, and the same 1.8 is
    // stored further down once soft is set.
    t.softFactor = 1.8f;  // whatever the field holds
    t.snowInDesign = true;
    EXPECT_EQ(GeneSiteCommit(*doc, t, zones), 1);
    EXPECT_FLOAT_EQ(g->StanderdCo(), 0.3f);
    EXPECT_EQ(g->EZoneIndex(), 3);
    EXPECT_FLOAT_EQ(g->EZoneValue(), 0.8f);
    EXPECT_EQ(g->WZoneSodoKubun(), 1);
    EXPECT_FLOAT_EQ(g->WZoneVoValue(), 34.0f);  // none selected
    EXPECT_FLOAT_EQ(g->EJibanWarimasi(), 1.0f);
    EXPECT_EQ(g->NanjyakuJiban(), 0);
    EXPECT_EQ(doc->Snow35S(), 1);

    // The special zone keeps the factor its own dialog set.
    g->EZoneValue(1.25f);
    t.zoneIndex = 4;
    t.voIndex = 8;
    t.soft = true;
    EXPECT_EQ(GeneSiteCommit(*doc, t, zones), 1);
    EXPECT_FLOAT_EQ(g->EZoneValue(), 1.25f);
    EXPECT_FLOAT_EQ(g->WZoneVoValue(), 46.0f);
    EXPECT_FLOAT_EQ(g->EJibanWarimasi(), 1.8f);
    EXPECT_EQ(ProjectFile().nanjyakuJiban, 1);
}

TEST_F(GeneEditTest, WindSpeedEntries) {
    // Entries go up in steps of 2 from 30, so 38 is entry 4 and 46 is entry 8. A speed off either
    // end, such as 28 or 48, falls back to entry 2, which is 34.
    EXPECT_EQ(GeneVoEntry(28), 2);
    EXPECT_EQ(GeneVoEntry(48), 2);
    EXPECT_EQ(GeneVoEntry(30), 0);
    EXPECT_EQ(GeneVoEntry(46), 8);
    EXPECT_EQ(GeneVoEntry(38), 4);
    EXPECT_FLOAT_EQ(GeneVoOfEntry(GeneVoEntry(48)), 34.0f);
}

TEST_F(GeneEditTest, SiteLeaveCheck) {
    GeneSiteTab t;
    // Nothing is ticked, so the empty snow fields do not matter. The steps below build on the same
    // tab, each filling the gap that the one before reported.
    EXPECT_EQ(GeneSiteLeaveCheck(t), 0);
    t.snowInWeight = true;
    t.snowW = 20;
    EXPECT_EQ(GeneSiteLeaveCheck(t), 1);  // depth 0
    t.snowH = 30;
    EXPECT_EQ(GeneSiteLeaveCheck(t), 0);
    // Heavy snow asks for more than the depth: the long-term share alone still gives 2, and the
    // short-term share settles it.
    t.heavySnow = true;
    t.snowL = 70;
    EXPECT_EQ(GeneSiteLeaveCheck(t), 2);  // short-term share 0
    t.snowS = 35;
    EXPECT_EQ(GeneSiteLeaveCheck(t), 0);
}

TEST_F(GeneEditTest, ZoneTableWithoutDatabaseIsTold) {
    EXPECT_EQ(GeneZoneTable(MaterialDatabase()).size(), 5u);
    EXPECT_TRUE(Texts().empty());
    // Without a database the result is an empty table and a message, so the caller must be ready
    // for no zones at all.
    EXPECT_TRUE(GeneZoneTable(nullptr).empty());
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"地震地域ﾃﾞｰﾀがありません。ﾃﾞｰﾀﾍﾞｰｽをﾁｪｯｸください。"});
}

TEST_F(GeneEditTest, ConfirmingDerivesWeightsFromRowOne) {
    // The last of the three live loads, 600, is the one added to the finish weight.
    VQLL ll;
    ll.LLAdd("居室,1800,1300,600");
    ll.LLAdd("バルコニー,1800,1300,600");
    // The fourth part is the weight taken and the fifth is the live-load row, counted from 1. The
    // floor row gives 350 plus the 600 of row 1, which is 950.
    g->FinishRoof().AddRow("瓦,900,900,880,0,,2");
    g->FinishFlor().AddRow("畳,400,400,350,1,,0");
    g->FinishWall().AddRow("ｻｲﾃﾞｨﾝｸﾞ,600,640,,0");
    g->FinishBalc().AddRow("FRP,300,300,280,2,,0");
    const int16_t inWall = g->WeightInWall();
    GeneEndWeights(*g, ll);
    EXPECT_EQ(g->WeightYane(), 880);  // live-load row 0: none
    EXPECT_EQ(g->WeightYuka(), 350 + 600);
    // The one wall row supplies two weights, this one and WeightBWall().
    EXPECT_EQ(g->WeightWall(), 640);
    EXPECT_EQ(g->WeightBWall(), 640);
    EXPECT_EQ(g->WeightBalc(), 280 + 600);
    EXPECT_EQ(g->WeightInWall(), inWall);  // no inner-wall rows
}

TEST_F(GeneEditTest, RoomNamesAndMixedStructureStores) {
    EXPECT_TRUE(RoomListStore(*g, {"居間", "寝室"}));
    EXPECT_EQ(g->RoomNameList(), "居間,寝室");
    EXPECT_EQ(RoomNamesOf(*g), (std::vector<std::string>{"居間", "寝室"}));
    // An empty list is no error, yet it does not erase the names stored before.
    EXPECT_TRUE(RoomListStore(*g, {}));  // nothing stored
    EXPECT_EQ(g->RoomNameList(), "居間,寝室");
    // Names are stored joined by commas, so a name with a comma inside would come back as two. The
    // whole list is refused and the old one stays.
    EXPECT_FALSE(RoomListStore(*g, {"台所,食堂"}));
    EXPECT_EQ(g->RoomNameList(), "居間,寝室");

    // The stored structure is the index plus one, so 1 becomes 2, and no selection, -1, becomes 0.
    MixStructStore(*g, 1, 1, true);
    EXPECT_EQ(g->MixStructure(), 2);
    EXPECT_EQ(g->Mix2Flor(), 1);
    EXPECT_EQ(ProjectFile().kokuji593, 1);
    MixStructStore(*g, -1, 0, false);
    EXPECT_EQ(g->MixStructure(), 0);
    EXPECT_EQ(g->Mix2Flor(), 0);
    EXPECT_EQ(ProjectFile().kokuji593, 0);
}

TEST_F(GeneEditTest, CoverCommitNeedsNameAndTitle) {
    GeneCoverTab t;
    // The name is checked before the title, so with both empty a project hears about the name
    // first, and open type 0 goes straight on to the title.
    EXPECT_EQ(GeneCoverCommit(*g, t, -1), 0);
    EXPECT_EQ(Texts().back(), "建築物の名称を入力してください。");
    EXPECT_EQ(GeneCoverCommit(*g, t, 0), 0);  // a settings file takes an empty name
    EXPECT_EQ(Texts().back(), "タイトルを入力してください。");
    t.project = "山田邸";
    t.title = "構造計算書";
    t.memo = "一行目\r\n二行目";
    EXPECT_EQ(GeneCoverCommit(*g, t, -1), 1);
    EXPECT_EQ(g->Project(), "山田邸");
    // The name is kept in two places, and the commit has to update both.
    EXPECT_EQ(gModel.ProjectName, "山田邸");
    // The line break in the memo is stored as a backquote.
    EXPECT_EQ(g->TopPageMemo(), "一行目`二行目");
}

}  // namespace
}  // namespace zel
