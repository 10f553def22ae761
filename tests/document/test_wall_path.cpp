// The wall-path steps with their data checks, chapters and the zone-wise
// drivers; the report printers not built yet are recorded.
#include <algorithm>

#include "../walls/wall_fixture.h"
#include "chain_fixture.h"
#include "common/apptype.h"
#include "document/wall_path.h"
#include "model/zoning.h"
#include "print/chapter_job.h"
#include "platform/progress.h"

namespace zel::test {
namespace {

class WallCalcTest : public ChainTest {
protected:
    struct Printed {
        std::string what;  // "figure N", "spec", "summary"
        std::string title;
    };
    void SetUp() override {
        ChainTest::SetUp();
        CheckedHouse();
        DocumentSet(std::move(doc));
        engine = std::make_unique<ReportEngine>(platform);
        target = std::make_shared<RecordingProgressTarget>();
        CalcJobStart(&form, 7, target);
        PlanFigurePrintHook = [this](int16_t, intptr_t window, const std::string& title,
                                     int16_t figure, int16_t firstStoreyOnly) {
            EXPECT_EQ(window, 7);
            EXPECT_EQ(firstStoreyOnly, 0);
            Sync();
            printed.push_back({"figure " + std::to_string(figure), title});
            return ++page;
        };
    }
    // The wall specification tables printed on the engine since the last
    // look, each under the heading it printed (empty when it had none): the
    // text at most four lines above its key, past its sub-heading.
    void Sync() {
        const std::string key = "    筋かい等の区分               筋かい              ﾎﾞｰﾄﾞ類";
        const float reach = 4 * (*engine)->LineHeight() + 1;
        std::vector<std::string> titles;
        const auto scan = [&](const PrintPage& pg) {
            const std::vector<PrintTextItem> texts = ReportEngine::Texts(pg);
            for (size_t i = 0; i < texts.size(); ++i) {
                if (texts[i].text != key) continue;
                std::string title;
                for (size_t j = i; j-- > 0;) {
                    const std::string& t = texts[j].text;
                    if (t.empty() || t == " " || t.find("耐力壁の仕様") != std::string::npos) continue;
                    if (texts[i].y - texts[j].y <= reach) title = t;
                    break;
                }
                titles.push_back(title);
            }
        };
        for (const PrintPage& pg : engine->Pages()) scan(pg);
        scan(engine->Page());
        for (; tablesSeen < titles.size(); ++tablesSeen)
            printed.push_back({"spec", titles[tablesSeen]});
    }
    void TearDown() override {
        PlanFigurePrintHook = {};
        CalcJobEnd();
        DocumentSet(nullptr);
        engine.reset();
        gModel.ZoneCalcOn = 0;
        gModel.ZoningSetting = 0;
        gModel.ZoneRecordCount = 0;
        gModel.ZoneCount = 0;
        gModel.CurrentZone = 0;
        EasyMode = 0;
        SkipPrintFlags = {1, 1, 1, 0};
        ChainTest::TearDown();
    }
    VQdezeDado& D() { return *Document(); }
    bool Shown(const std::string& text) const {
        for (const std::string& h : target->history)
            if (h.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Figures() {
        Sync();
        std::vector<std::string> out;
        for (const Printed& p : printed) out.push_back(p.what);
        return out;
    }

    int form = 0;
    std::unique_ptr<ReportEngine> engine;
    std::shared_ptr<RecordingProgressTarget> target;
    std::vector<Printed> printed;
    size_t tablesSeen = 0;
    int16_t page = 0;
};

TEST_F(WallCalcTest, IrregularWithoutZoneDataFailsEveryCheck) {
    gModel.ZoningSetting = 1;
    for (int16_t step = 1; step <= 11; ++step) {
        ErrJobStart();
        EXPECT_EQ(WallCalcDataCheck(step), 0) << step;
        EXPECT_EQ(Collected(ErrMsgKind::Ng), "●不整形指定でｿﾞｰﾝﾃﾞｰﾀがない\r\n") << step;
    }
    // Zone data present: the steps without checks pass.
    gModel.ZoneRecordCount = 1;
    EXPECT_EQ(WallCalcDataCheck(wallstep::kNothing), 1);
}

TEST_F(WallCalcTest, ChecksShowTheirProgressAndTheBusyPointer) {
    platform.events->busy.clear();
    EXPECT_EQ(WallCalcDataCheck(wallstep::kRei46), 1) << Collected(ErrMsgKind::Ng);
    EXPECT_TRUE(Shown("データ重複チェック中..."));
    EXPECT_TRUE(Shown("見付面積データチェック中..."));
    ASSERT_EQ(platform.events->busy.size(), 2u);
    EXPECT_EQ(platform.events->busy[0].window, &form);
    EXPECT_EQ(platform.events->depth, 0);
    // A 4 m bearing wall without a column between its ends: one NG
    // message, 0; the steps made of it fail too.
    MemberSet(kind::kEwall, 1, 3, Rec(1, 5, 5, 5, 1));
    EXPECT_EQ(WallCalcDataCheck(wallstep::kWallLength), 0);
    EXPECT_NE(Collected(ErrMsgKind::Ng).find("1階 耐力壁:No. 3"), std::string::npos)
        << Collected(ErrMsgKind::Ng);
    EXPECT_EQ(WallCalcDataCheck(wallstep::kWallZone), 0);
    EXPECT_EQ(platform.events->depth, 0);
}

// The wall-quantity editions' steps stop on missing projected areas and
// wind data, each with the line that says where they are made: the Article
// 46 step on areas of 0, the wall lengths of the full calculation on wind
// data not made (as the report stops), never a result over a wind of 0.
TEST_F(WallCalcTest, WallQuantityStopsSayWhereTheDataAreMade) {
    const std::string areas = "  (見付面積は 編集(E) → 見付面積・風圧力(W) の「見付面積計算式設定」を押して作ります。";
    const std::string wind = "風圧力算定ﾃﾞｰﾀが設定されていない。\r\n  (編集(E) → 見付面積・風圧力(W) で"
                             "「見付面積計算式設定」、\r\n   「計算ﾃﾞｰﾀ作成」の順に押してください)";
    D().Gene()->Rei46Out(0);
    for (int16_t type : {kAppVedodiza, kAppVivozorud}) {
        SCOPED_TRACE(type);
        CurrentAppType = type;
        D().Rei46()->ReiWax(1, 0);
        ErrJobStart();
        EXPECT_EQ(WallCalcDataCheck(wallstep::kRei46), 0);
        const std::string stop = Collected(ErrMsgKind::Ng);
        EXPECT_NE(stop.find("1階の見付面積が 0 である。\r\n" + areas), std::string::npos) << stop;
        ErrJobStart();
        EasyMode = 0;
        D().Rei46()->MitukeCalcFlag(0);
        EXPECT_EQ(WallCalcDataCheck(wallstep::kWallLength), 0);
        EXPECT_NE(Collected(ErrMsgKind::Ng).find(wind), std::string::npos) << Collected(ErrMsgKind::Ng);
        // Without the wind in the calculation, no stop.
        ErrJobStart();
        EasyMode = 1;
        EXPECT_EQ(WallCalcDataCheck(wallstep::kWallLength), 1) << Collected(ErrMsgKind::Ng);
        EasyMode = 0;
    }
    // The allowable-stress editions check their wind data elsewhere.
    CurrentAppType = kAppVqwood;
    ErrJobStart();
    EXPECT_EQ(WallCalcDataCheck(wallstep::kWallLength), 1) << Collected(ErrMsgKind::Ng);
}

TEST_F(WallCalcTest, StepResults) {
    int16_t print = 0;
    // Success without printing is -1, failure 0.
    EXPECT_EQ(WallCalcRun(wallstep::kNothing, print, ""), -1);
    EXPECT_EQ(WallCalcRun(wallstep::kWallRatio, print, ""), -1);
    EXPECT_TRUE(Shown("壁率比計算中..."));
    // The simplified mode of a regular building: only the Article 46 step.
    EasyMode = 1;
    target->history.clear();
    WallCalcRun(wallstep::kRei46, print, "");
    EXPECT_TRUE(Shown("令46計算中..."));
    EXPECT_FALSE(Shown("地震用重量計算中..."));
    EXPECT_FALSE(Shown("風圧力計算中..."));
    EasyMode = 0;
    // A wind step that computes nothing fails the diaphragm step.
    gModel.TopStorey = 0;
    ErrJobStart();
    EXPECT_EQ(WallCalcRun(wallstep::kDiaphragm, print, ""), 0);
    EXPECT_NE(Collected(ErrMsgKind::Ng).find("風圧力計算でエラー"), std::string::npos);
    EXPECT_EQ(platform.events->depth, 0);
}

TEST_F(WallCalcTest, WhatIsPrintedAfterAStep) {
    int16_t print = 1;
    // Step 6 prints its zone chapter although its step 1 failed (an
    // irregular building without zone data).
    gModel.ZoningSetting = 1;
    EXPECT_GT(WallCalcRun(wallstep::kRei46Zone, print, "T"), 0);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"spec", "figure 4", "figure 2"}));
    // Step 11 prints nothing when an inner step failed.
    printed.clear();
    EXPECT_EQ(WallCalcRun(wallstep::kRei46AndWallZone, print, "T"), 0);
    EXPECT_TRUE(printed.empty());
    // Step 9 with hardware findings (the check refuses an irregular plan
    // without zone data).
    EXPECT_EQ(WallCalcRun(wallstep::kColmHardware, print, "T"), 0);
    EXPECT_TRUE(printed.empty());
}

// A three-storey project has no conventional print: the four-division
// result follows its Article 46 tables. Two storeys leave it to its own
// chapter.
TEST_F(WallCalcTest, ThreeStoreysPrintTheWallRatioAfterArticle46) {
    CurrentAppType = 4;
    Rei46ChapterPrint("T", 7);
    const std::vector<std::string> two = Figures();
    EXPECT_EQ(std::count(two.begin(), two.end(), "figure -13"), 0);
    EXPECT_FALSE(Shown("壁率比計算中..."));
    gModel.StoreyCount = 3;
    gModel.TopStorey = 3;
    printed.clear();
    Rei46ChapterPrint("T", 7);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back().what, "figure -13");
    EXPECT_EQ(printed.back().title, "　(5) 壁率比の算定");
    EXPECT_TRUE(Shown("壁率比計算中..."));
}

TEST_F(WallCalcTest, StandardTitles) {
    struct Row {
        int16_t step;
        int16_t zoning;
        std::string first;  // the first thing printed
        std::string title;
    };
    const Row rows[] = {
        {1, 0, "spec", "　2. 令46条の検討"},       {2, 0, "figure 3", "地震荷重の検討"},
        {3, 0, "spec", "耐力壁長の計算"},          {8, 0, "figure -13", "壁率比の検討"},
        {9, 0, "figure 12", "柱の仕口金物の選定"}, {1, 1, "spec", "　2. 令46条のゾーン別検討"},
        {2, 1, "figure 3", "地震荷重の検討"},
    };
    for (const Row& r : rows) {
        printed.clear();
        gModel.ZoningSetting = r.zoning;
        WallCalcPrint(r.step, "");
        ASSERT_FALSE(printed.empty()) << r.step;
        EXPECT_EQ(printed[0].what, r.first) << r.step;
        EXPECT_EQ(printed[0].title, r.title) << r.step;
    }
    EXPECT_TRUE(Shown("印刷中..."));
    EXPECT_EQ(WallCalcPrint(wallstep::kWeights, ""), 0);
}

TEST_F(WallCalcTest, ChapterContents) {
    // The wall-length chapter gives the page it reached.
    EXPECT_EQ(WallCalcPrint(wallstep::kWallLength, "T"), page);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"spec", "figure 6", "figure 7"}));
    // Step 11: the Article 46 chapter under the title, the zone chapter of
    // the diaphragms under " ".
    printed.clear();
    WallCalcPrint(wallstep::kRei46AndWallZone, "T");
    std::vector<std::string> specs;
    for (const Printed& p : printed)
        if (p.what == "spec") specs.push_back(p.title);
    // The blank heading marks nothing of its own.
    EXPECT_EQ(specs, (std::vector<std::string>{"T", ""}));
    // The diaphragm chapter without its calculation ends after the layout.
    printed.clear();
    D().CalcCondition_Horizon(1);
    WallCalcPrint(wallstep::kDiaphragm, "T");
    EXPECT_EQ(Figures(), (std::vector<std::string>{"figure 5"}));
}

// Without the plan-figure printer a chapter ends on the page its own parts
// reached: the diaphragm check printed before the last figure is kept.
TEST_F(WallCalcTest, ChapterWithoutItsFiguresKeepsItsPages) {
    PlanFigurePrintHook = {};
    D().CalcCondition_Horizon(0);
    const int16_t page = WallCalcPrint(wallstep::kDiaphragm, "T");
    EXPECT_GT(page, 0);
    EXPECT_FALSE(engine->Pages().empty() && ReportEngine::Texts(engine->Page()).empty());
}

// In the allowable-stress editions the wall chapter of a building of more
// than one timber storey carries the walls-on-beams reduction chapter,
// printed by the walls-on-beams object into the report under its heading.
TEST_F(WallCalcTest, WallChapterPrintsTheWallsOnBeams) {
    const std::string heading = "　・ 梁上に載る耐力壁の剛性低減率の検討";
    auto printedOnEngine = [this](const std::string& text) {
        for (const PrintPage& page : engine->Pages())
            for (const PrintTextItem& t : ReportEngine::Texts(page))
                if (t.text == text) return true;
        return false;
    };
    for (int16_t type : {1, 3}) {
        CurrentAppType = type;
        WallCalcPrint(wallstep::kWallZone, "T");
        EXPECT_FALSE(Shown("耐力壁の剛性低減率出力中...")) << type;
        EXPECT_FALSE(printedOnEngine(heading)) << type;
    }
    CurrentAppType = 4;
    WallCalcPrint(wallstep::kWallZone, "T");
    EXPECT_TRUE(Shown("耐力壁の剛性低減率出力中..."));
    EXPECT_TRUE(printedOnEngine(heading));
}

TEST_F(WallCalcTest, ZoneChapterWithEveryZoneSelectionOff) {
    gModel.ZoningSetting = 1;
    gModel.ZoneRecordCount = 1;
    gModel.ZoneCount = 1;
    SkipPrintFlags = {0, 0, 0, 0};
    EXPECT_EQ(ZoneRei46CalcAll("T"), (*engine)->pageCount());
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].what, "figure 4");
    EXPECT_EQ(printed[0].title, "T\r\n　ゾーニング No. 1");
    EXPECT_EQ(printed[1].title, "　ゾーニング No. 2");
    const std::string info = Collected(ErrMsgKind::Info);
    for (const char* t :
         {"ゾーニング別見付面積の算定 省略設定", "ゾーニング別床面積の算定 省略設定",
          "ゾーニング別令46条に定める壁量の算定 省略設定"})
        EXPECT_NE(info.find(t), std::string::npos) << t;
    EXPECT_EQ(gModel.ZoneCalcOn, 0);
}

TEST_F(WallCalcTest, ZoneDrivers) {
    gModel.ZoningSetting = 1;
    gModel.ZoneRecordCount = 1;
    // ZoneCount 0: one zone.
    EXPECT_EQ(ZoneRei46DataCheckAll(), 1);
    ZoneWallCalcAll("T");
    int zones = 0;
    for (const Printed& p : printed) zones += p.title.find("ゾーニング No.") != std::string::npos;
    EXPECT_EQ(zones, 1);
    // Every zone printed: the summary follows on the report's engine.
    auto summaries = [this] {
        int n = 0;
        for (const MokujiEntry& m : (*engine)->Mokuji())
            n += m.text == "・ 特殊形状に対する検討のまとめ";
        return n;
    };
    EXPECT_EQ(summaries(), 1);
    EXPECT_GT((*engine)->pageCount(), 0);
    // A zone whose chapter breaks off fails the run: no summary.
    gModel.ZoneCount = 1;
    printed.clear();
    PlanFigurePrintHook = [this](int16_t, intptr_t, const std::string& t, int16_t, int16_t) {
        printed.push_back({"figure", t});
        if (gModel.CurrentZone == 1) throw std::runtime_error("紙切れ");
        return ++page;
    };
    EXPECT_EQ(ZoneWallCalcAll("T"), 0);
    EXPECT_NE(Collected(ErrMsgKind::Fatal).find("紙切れ"), std::string::npos);
    EXPECT_EQ(summaries(), 1);
    EXPECT_EQ(gModel.ZoneCalcOn, 0);
}

TEST_F(WallCalcTest, ZoneRatios) {
    ZoneRatioReset();
    EXPECT_EQ(Zones().ratioMin[1][2][1], 1000.0f);
    EXPECT_EQ(Zones().ratioMax[1][2][1], 0.0f);
    ZoneRatioStore(1, 2, 0.5f);  // not zone-wise: nothing
    EXPECT_EQ(Zones().ratioMax[1][2][1], 0.0f);
    gModel.ZoneCalcOn = 1;
    gModel.CurrentZone = 1;
    for (float r : {0.5f, 0.8f, 0.3f}) ZoneRatioStore(1, 2, r);
    EXPECT_EQ(Zones().ratioMin[2][2][1], 0.3f);
    EXPECT_EQ(Zones().ratioMax[2][2][1], 0.8f);
    EXPECT_EQ(Zones().ratioMax[1][2][1], 0.0f);
}

TEST_F(WallCalcTest, ZoneCheckCountOfTheProjectFile) {
    D().CalcSectionLineRead("SKIPMATAGICOUNT = 3");
    EXPECT_EQ(ProjectFile().zoneStraddleCount, 3);
    D().CalcSectionLineRead("SKIPMATAGICOUNT = abc");
    EXPECT_EQ(ProjectFile().zoneStraddleCount, 0);
}

}  // namespace
}  // namespace zel::test
