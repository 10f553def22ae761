// The calculation chain of the document: which steps each calculation type
// runs, its checks and messages, the wall-quantity summary and the data
// checks of the document and of the wall-quantity path.
#include "chain_fixture.h"
#include "common/vqmylib_text.h"
#include "document/wall_summary.h"
#include "horizontal/vqwind.h"
#include "walls/vqejuryo.h"
#include "walls/wall_lines.h"

namespace zel::test {
namespace {

// The chain over a house that passes every input check.
class CalcChainTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        CheckedHouse();
        doc->Modify(0);
    }
    void TearDown() override {
        gModel.ZoneCalcOn = 0;
        ChainTest::TearDown();
    }
    static std::string Answers() { return Collected(ErrMsgKind::Answer); }
    static bool Summary() { return Answers().find("壁量計算結果") != std::string::npos; }
};

// Which steps each calculation type runs: the vertical run leaves NC.101,
// the horizontal run NV.101, the summary its answer, the hardware its table.
TEST_F(CalcChainTest, StepsOfEachType) {
    // The wall-quantity run selects hardware too, but without the vertical
    // forces of a run before it the selection fails.
    struct Case {
        int16_t type;
        int16_t result;
        bool vertical, horizontal, summary, hardwareRun, endMessage, hardwareError = false;
    };
    const Case cases[] = {
        {1, 1, true, false, false, false, false},      {2, 1, false, true, true, false, false},
        {3, 1, false, true, true, false, false, true}, {4, 1, true, true, true, true, true},
        {5, 1, true, true, false, false, false},       {-2, 1, false, true, true, false, false},
        {7, 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ChainFilesDelete(ChainFiles::Vertical(4));
        ChainFilesDelete(ChainFiles::Horizontal(4));
        ErrJobStart();
        HardwareSelected();
        doc->Modify(0);
        EXPECT_EQ(doc->CalcAll(c.type, 0, 0), c.result) << Collected(ErrMsgKind::Ng);
        EXPECT_EQ(doc->Modify(), -1);
        EXPECT_EQ(Exists("NC.101"), c.vertical);
        EXPECT_EQ(Exists("NV.101"), c.horizontal);
        EXPECT_EQ(Summary(), c.summary) << Answers();
        EXPECT_EQ(HardwareSelected(), c.hardwareRun);
        // The closing line of the combined run, and after it what the run
        // leaves to the print (the print's own run, type 5, says neither).
        EXPECT_EQ(Answers().find("軸力・金物一貫計算は 正常に 終了しました\r\n"
                                 "屋根・床の水平構面と基礎は ﾌｧｲﾙ → 一貫印刷 で検討します"
                                 "（そこで止まることがあります）。\r\n") != std::string::npos,
                  c.endMessage)
            << ErrCollector()->VQ_FatalError();
        EXPECT_EQ(Answers().find("一貫印刷") != std::string::npos, c.endMessage);
        if (c.type == 7)
            EXPECT_NE(Collected(ErrMsgKind::Ng)
                          .find("長期軸力計算で エラーが発生しました。\r\n\r\n"
                                "データをチェックしてください。"),
                      std::string::npos);
        else if (c.hardwareError)
            EXPECT_NE(Collected(ErrMsgKind::Ng)
                          .find("金物計算で エラー発生\r\n\r\nデータをチェックしてください。"),
                      std::string::npos);
        else  // none of the chain's own failures
            EXPECT_EQ(Collected(ErrMsgKind::Ng).find("データをチェックしてください。"),
                      std::string::npos);
    }
}

TEST_F(CalcChainTest, OverlappingWallsStopBeforeAnyCalculation) {
    MemberSet(kind::kEwall, 1, 3, Rec(1, 1, 3, 1, 1));
    EXPECT_EQ(doc->CalcAll(2, 0, 0), 0);
    EXPECT_NE(Collected(ErrMsgKind::Ng), "");
    EXPECT_EQ(doc->Modify(), 0);
    EXPECT_FALSE(Exists("NV.101"));
    EXPECT_FALSE(Summary());
}

TEST_F(CalcChainTest, TracingErrorOfTypeOneIsItsResult) {
    UnplaceableBeam();
    EXPECT_EQ(doc->CalcAll(1, 0, 0), -1) << Collected(ErrMsgKind::Ng);
    EXPECT_FALSE(HardwareSelected());
    EXPECT_FALSE(Summary());
    EXPECT_FALSE(Exists("NV.101"));
}

TEST_F(CalcChainTest, FailedHorizontalRunStillSummarisesAndSelectsHardware) {
    // A work folder that is gone: the horizontal run cannot write its files.
    WorkFolder = work.path() + "/gone";
    EXPECT_EQ(doc->CalcAll(3, 0, 0), 1);
    EXPECT_NE(
        Collected(ErrMsgKind::Fatal).find("水平時計算: 0F Ｘ方向   システムエラー : ファイル "),
        std::string::npos)
        << Collected(ErrMsgKind::Fatal);
    EXPECT_NE(Collected(ErrMsgKind::Ng)
                  .find("水平時計算で エラー発生\r\n\r\nデータをチェックしてください。"),
              std::string::npos);
    EXPECT_TRUE(Summary());
    // The selection was tried: without the vertical forces it fails.
    EXPECT_NE(Collected(ErrMsgKind::Ng).find("金物計算で エラー発生"), std::string::npos);
}

TEST_F(CalcChainTest, FailedStepsAndHardware) {
    // A failing wind step (no storey lists) ends the chain quietly.
    doc->Wind()->XMituke(1, 0, "");
    EXPECT_EQ(doc->CalcAll(4, 0, 0), 0);
    EXPECT_FALSE(Exists("NV.101"));
    EXPECT_EQ(Collected(ErrMsgKind::Ng).find("データをチェックしてください。"), std::string::npos);
    doc->Wind()->XMituke(1, 0, "10");
    // A failed hardware selection keeps the axial forces: result 1. Its
    // table cannot be written over a folder of that name.
    std::filesystem::create_directories(WorkFilePath("SHDCalc.100"));
    ErrJobStart();
    EXPECT_EQ(doc->CalcAll(4, 0, 0), 1);
    EXPECT_NE(Collected(ErrMsgKind::Ng)
                  .find("金物計算で エラー発生\r\n\r\nデータをチェックしてください。"),
              std::string::npos);
    EXPECT_EQ(Answers().find("正常に 終了しました"), std::string::npos);
}

TEST_F(CalcChainTest, NoSummaryDuringAZoneWiseRun) {
    gModel.ZoneCalcOn = 1;
    for (int16_t type : {2, 3, -2}) {
        EXPECT_GT(doc->CalcAll(type, 0, 0), 0)
            << Collected(ErrMsgKind::Ng) << Collected(ErrMsgKind::Fatal);
        EXPECT_FALSE(Summary()) << type;
    }
}

TEST_F(CalcChainTest, BusyPointerOnEveryWayOut) {
    CountingPump& pump = *platform.events;
    pump.busy.clear();
    MemberSet(kind::kEwall, 1, 3, Rec(1, 1, 3, 1, 1));  // overlap: the early way out
    doc->CalcAll(2, 0, 0);
    MemberSet(kind::kEwall, 1, 3, MemberRec{});
    doc->CalcAll(4, 0, 0);
    ASSERT_EQ(pump.busy.size(), 4u);
    EXPECT_TRUE(pump.busy[0].on);
    EXPECT_EQ(pump.depth, 0);
}

TEST_F(CalcChainTest, DocumentFindings) {
    VQEJiku& j = *doc->VIVozorud();
    EXPECT_EQ(doc->DezeDadoClsCheck(), "");
    // Types 2 and 4: an empty hardware list is read once more from its
    // file; what it reads suppresses the finding.
    const std::string file = WorkFilePath("siguti.vqj");
    WriteFileBytes(file,
                   Utf8ToCp932("SIGUTI = SIGUTI\r\nメモ\r\n[Data]\r\nL字,0.65,3.4,(ろ),\r\n").text);
    platform.settings->Save("SIGUTI", "FileName", file);
    j.SigutiCountClear();
    EXPECT_EQ(doc->DezeDadoClsCheck(), "");
    EXPECT_EQ(j.SigutiCount(), 1);
    // A file of another list reads nothing.
    j.SigutiCountClear();
    WriteFileBytes(file, "BRACE = BRACE\r\n[Data]\r\n");
    EXPECT_EQ(doc->DezeDadoClsCheck(), "仕口金物仕様が設定されていません\r\n");
    // Empty lists of each kind by type.
    struct Row {
        int16_t type;
        std::string text;
    };
    j.BraceCountClear();
    doc->SHDKanamono()->CountClear();
    const Row rows[] = {
        {1, "耐力壁仕様が設定されていません\r\n仕口金物仕様が設定されていません\r\n"},
        {3,
         "耐力壁仕様が設定されていません\r\n仕口金物仕様が設定されていません\r\n"
         "準耐力壁仕様が設定されていません\r\n"},
        {4,
         "耐力壁仕様が設定されていません\r\n仕口金物仕様が設定されていません\r\n"
         "仕口金物耐力を検討ください\r\n"},
    };
    for (const Row& r : rows) {
        CurrentAppType = r.type;
        EXPECT_EQ(doc->DezeDadoClsCheck(), r.text) << r.type;
    }
}

// Storey 1 exactly at its limit in X (r = 1.00: the walls carry it, OK),
// storey 2 just under it (0.999 shows as 1.00OK) and without Y walls; wind
// grade 2 scales every wind row by 1.2: 9800 x 1.2 = 11760 N, Ln = 6 m.
TEST_F(ChainTest, WallSummaryTableByHand) {
    auto storey = [](int16_t i, double LdX, double LdY, double Qi, double GX, double GY, double KX,
                     double KY, double ReX, double ReY, double QwX, double QwY, double WX,
                     double WY, double RwX, double RwY) {
        WallSummaryStorey v;
        v.storey = i;
        v.LdX = LdX;
        v.LdY = LdY;
        v.Qi = Qi;
        v.GX = GX;
        v.GY = GY;
        v.KX = KX;
        v.KY = KY;
        v.ReX = WorkedFigure(static_cast<float>(ReX));
        v.ReY = WorkedFigure(static_cast<float>(ReY));
        v.QwX = QwX;
        v.QwY = QwY;
        v.WX = WX;
        v.WY = WY;
        v.RwX = WorkedFigure(static_cast<float>(RwX));
        v.RwY = WorkedFigure(static_cast<float>(RwY));
        v.aX = v.aY = v.awX = v.awY = WorkedFigure(1.0f);
        return v;
    };
    const std::string text = WallSummaryText(
        {storey(1, 10, 8, 19600, 4.5, 3.25, 4, 3, 0.125, 0.25, 9800, 3920, 4.25, 3.5, 0.05, 0.15),
         storey(2, 5.005f, 0, 9800, 4, 3, 3.5, 2.5, 0.1, 0.2, 1960, 980, 4, 3, 0.075, 0)},
        false, 1.2, "係数");
    const std::vector<std::string> expected = {
        "",
        "壁量計算結果　　　壁量は、Case 1 です。",
        "",
        "                    1 F X     Y         2 F X     Y         ",
        "設計壁量 Ld         10.000    8.000     5.005     0.000     ",
        "",
        "地震力              19600     19600     9800      9800      ",
        "必要壁量 Ln         10.       10.       5.        5.        ",
        " Ln / Ld            1.00      1.25      1.00      ",
        " 重心               4.500     3.250     4.000     3.000     ",
        " 剛芯               4.000     3.000     3.500     2.500     ",
        " 偏心率             0.125     0.250     0.100     0.200     ",
        " 割増率             1.000     1.000     1.000     1.000     ",
        " 判定               1.00OK    1.25NG    1.00OK    ?         ",
        "",
        "風圧力              11760     4704      2352      1176      ",
        "必要壁量 Ln         6.        2.4       1.2       .6        ",
        " Ln / Ld            0.60      0.30      0.24      ",
        " 重心               4.250     3.500     4.000     3.000     ",
        " 剛芯               4.000     3.000     3.500     2.500     ",
        " 偏心率             0.050     0.150     0.075     0.000     ",
        " 割増率             1.000     1.000     1.000     1.000     ",
        " 判定               0.60OK    0.30OK    0.24OK    ?         ",
        "",
        "係数",
    };
    EXPECT_EQ(Lines(text), expected);
    // Lines 8 and 17 report the same storey: the collector keeps it once,
    // with the walls to add.
    EXPECT_EQ(Collected(ErrMsgKind::Ng),
              "●2階 Y方向の壁量ゼロ\r\n  (2F の Y方向の耐力壁を増やすか、倍率の高い仕様に変えてください。"
              "その階に切り替え、耐 ボタンで入力します)\r\n");
}

// The judgement row passes when Ln x alpha <= Ld, compared unrounded: with
// Ld = 1 and alpha = 1 the ratio is Qi / 1960. A failure that would print
// 1.00 gets a third decimal.
TEST_F(ChainTest, WallSummaryJudgementAtTheEdges) {
    struct Case {
        double r;
        const char* judged;
    };
    const Case cases[] = {{0.994, "0.99OK    "}, {0.995, "1.00OK    "}, {0.999, "1.00OK    "},
                          {1.000, "1.00OK    "}, {1.004, "1.004NG   "}, {1.0004, "1.001NG   "}};
    for (const Case& c : cases) {
        WallSummaryStorey v;
        v.storey = 1;
        v.LdX = v.LdY = 1;
        v.Qi = c.r * 1960;
        v.GX = v.GY = v.KX = v.KY = 1;
        v.aX = v.aY = WorkedFigure(1.0f);
        const std::vector<std::string> lines = Lines(WallSummaryText({v}, false, 1.0, ""));
        ASSERT_GE(lines.size(), 14u);
        EXPECT_EQ(lines[13], std::string(" 判定               ") + c.judged + c.judged) << c.r;
    }
}

// A storey whose eccentricity could not be worked out shows "----" for its
// ratios and factors, never 0.000 / 1.000; its verdict is "----" unless the
// walls fail even at the neutral factor 1, which reads as the lower bound
// it is. The other storey reads as ever.
TEST_F(ChainTest, WallSummaryOfAStoreyWithoutEccentricity) {
    WallSummaryStorey one;
    one.storey = 1;
    // X: Ln = 9800 / 1960 = 5.0 m on Ld 4.0, 1.25 at α = 1; Y on 10.0, 0.50.
    one.LdX = 4;
    one.LdY = 10;
    one.Qi = 9800;
    one.GX = one.GY = one.KX = one.KY = 1;
    one.QwX = one.QwY = 1960;
    one.WX = one.WY = 1;
    one.ReX = one.ReY = one.aX = one.aY = WorkedFigure::NotWorkedOut();
    one.RwX = one.RwY = one.awX = one.awY = WorkedFigure::NotWorkedOut();
    WallSummaryStorey two = one;
    two.storey = 2;
    two.LdX = 10;
    two.ReX = two.ReY = two.RwX = two.RwY = WorkedFigure(0.0f);
    two.aX = two.aY = two.awX = two.awY = WorkedFigure(1.0f);
    const std::vector<std::string> lines = Lines(WallSummaryText({one, two}, false, 1.0, ""));
    ASSERT_GE(lines.size(), 23u);
    const std::string none = "----      ----      ";
    EXPECT_EQ(lines[11], " 偏心率             " + none + "0.000     0.000     ");
    EXPECT_EQ(lines[12], " 割増率             " + none + "1.000     1.000     ");
    // "≧" prints two columns wide: the field is ten columns as printed, so
    // the next value stands under its heading.
    EXPECT_EQ(lines[13], " 判定               ≧1.25NG  ----      0.50OK    0.50OK    ");
    EXPECT_EQ(VQmyLib::LenA(lines[13].substr(0, lines[13].find("----"))),
              VQmyLib::LenA(lines[12].substr(0, lines[12].find("1.000"))) - 10);
    EXPECT_EQ(VQmyLib::LenA(lines[13].substr(0, lines[13].find("0.50OK"))),
              VQmyLib::LenA(lines[12].substr(0, lines[12].find("1.000"))));
    EXPECT_EQ(lines[20], " 偏心率             " + none + "0.000     0.000     ");
    // Wind: 1960 / 1960 on 4.0 and 10.0 passes at α = 1, so no verdict.
    EXPECT_EQ(lines[22], " 判定               " + none + "0.10OK    0.10OK    ");
}

// The document's summary reads its objects: a mixed structure lists its
// timber storeys only; before the seismic force the required-length rows
// are not computed; an irregular
// plan says the summary is of the whole building.
TEST_F(ChainTest, WallSummaryOfTheDocument) {
    doc->Gene()->MixStructure(1);
    gModel.ZoningSetting = 1;
    doc->VIVozorud()->StateForTest().slotTotal[2][2] = 5;
    doc->WallQuantitySummary();
    gModel.ZoningSetting = 0;
    const std::vector<std::string> lines = Lines(Collected(ErrMsgKind::Answer));
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[2], "不整形では全体計算 です。");
    EXPECT_EQ(lines[3], "ゾーン別は「不整形」で別途計算ください。");
    EXPECT_EQ(lines[5], "                    2 F X     Y         ");
    EXPECT_EQ(lines[6], "設計壁量 Ld         5.000     0.000     ");
    EXPECT_EQ(lines[8], "地震力              0         0         ");
    EXPECT_EQ(lines[9], "必要壁量 Ln         未計算");
    EXPECT_EQ(lines[10], " Ln / Ld            未計算");
    EXPECT_EQ(lines[11], " 重心               未計算");
}

// The check before the wall-quantity path of types 1 and 3.
class ZaiDataCheckTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        CurrentAppType = 1;
        SmallHouse();
        doc->VIVozorud()->BraceListSet(0, "筋かい,1.5,0,0,0,");
    }
    std::string Check(int16_t& code) {
        code = 0;
        return doc->ZaiDataCheck(code);
    }
};

TEST_F(ZaiDataCheckTest, StoppingFindings) {
    int16_t code = 0;
    // Type 3 counting quasi-walls without their list.
    CurrentAppType = 3;
    doc->CalcCondition_V(0, 1);
    EXPECT_EQ(Check(code), "準耐力壁の仕様が設定されていません。");
    EXPECT_EQ(code, -1);
    // No bearing-wall list.
    doc->VIVozorud()->BraceCountClear();
    EXPECT_EQ(Check(code), "耐力壁の仕様が設定されていません。\r\n\r\n");
    EXPECT_EQ(code, -1);
    gModel.StoreyCount = 0;
    EXPECT_EQ(Check(code), "階数が設定されていません");
    EXPECT_EQ(code, -1);
}

TEST_F(ZaiDataCheckTest, WallFindingsFirstThenProjectedAreas) {
    // A 4 m wall without a column in between; no projected areas.
    Put(kind::kEwall, 1, {Rec(1, 1, 5, 1, 1)});
    Put(kind::kEwall, 2, {Rec(1, 1, 1, 3, 1)});
    MemberSet(kind::kColm, 2, 5, Rec(1, 3));
    int16_t code = 0;
    const std::string text = Check(code);
    EXPECT_EQ(code, 1) << text;
    const size_t walls = text.find("1階 耐力壁:No. 1 (");
    const size_t areas = text.find("2階の見付面積が 0 である。");
    ASSERT_NE(walls, std::string::npos) << text;
    ASSERT_NE(areas, std::string::npos) << text;
    EXPECT_LT(walls, areas);
    // Nothing to report leaves the code alone; one storey is checked too.
    doc->Gene()->Rei46Out(1);
    gModel.StoreyCount = 1;
    MemberSet(kind::kColm, 1, 5, Rec(3, 1));
    MemberSet(kind::kColm, 1, 6, Rec(1, 3));
    Put(kind::kEwall, 1, {Rec(1, 1, 3, 1, 1), Rec(1, 1, 1, 3, 1)});
    code = 5;
    EXPECT_EQ(doc->ZaiDataCheck(code), "");
    EXPECT_EQ(code, 5);
}

}  // namespace
}  // namespace zel::test
