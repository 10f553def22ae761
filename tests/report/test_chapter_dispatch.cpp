// Every chapter row dispatched to its printer with its arguments, the rules
// of the dispatchers themselves, and the stand-ins' recording.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../document/chain_fixture.h"
#include "chapter_capture.h"
#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "report/chapter_dispatch.h"
#include "report/wood_print.h"

namespace zel::test {
namespace {

// The calls of one dispatch as "name|text|text|arg,arg" lines.
std::vector<std::string> CallLines(const std::vector<DispatchCall>& calls) {
    // Each text is led by a bar, so an empty text leaves two bars side by side; the arguments
    // follow one last bar, joined by commas, and a call without arguments gets no such bar. A call
    // with the texts T and empty and the argument 2 becomes "VQHorizon.PrintOut|T||2".
    std::vector<std::string> out;
    for (const DispatchCall& c : calls) {
        std::string line = c.name;
        for (const std::string& t : c.texts) line += "|" + t;
        if (!c.args.empty()) {
            line += "|";
            for (size_t i = 0; i < c.args.size(); ++i)
                line += (i ? "," : "") + std::to_string(c.args[i]);
        }
        out.push_back(line);
    }
    return out;
}

// Runs the dispatchers over a list held by the dialog and compares the recorded calls with the
// expected ones. A test chooses whether a project is open and sets the list with UseList before it
// dispatches rows by their index.
class DispatchTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        dlg.Reset();
        dlg.window = 77;
        EasyMode = 0;
    }
    void TearDown() override {
        // Recording is ended here as well, in case a test stopped before Dispatch ended it. The
        // open project and EasyMode outlive the fixture, so they are cleared too.
        DispatchTraceEnd();
        dlg.Reset();
        DocumentSet(nullptr);
        EasyMode = 0;
        ChainTest::TearDown();
    }
    // The house every calculation passes, as the open project, with the
    // report's job open on the capture engine.
    void OpenHouse() {
        CheckedHouse();
        // The project is moved out of doc, so from here on the tests reach it through Document().
        // The job is opened as well, since a figure prints nothing without it.
        DocumentSet(std::move(doc));
        ChapterJobOpen(-1, 0, "test");
    }
    // Dispatches row i of the dialog's list; the calls it made.
    std::vector<std::string> Dispatch(size_t i, int16_t* result = nullptr) {
        int16_t start = 3, last = 0;
        DispatchTraceStart();
        const ChapterRow& row = dlg.List()[i];
        // The print job type picks the dispatcher: 1 and 3 are the conventional lists, 4 and -4
        // the integrated ones. The row index goes along with the code, since the titles come from
        // the row and the one above it.
        const bool zai = dlg.PrintJobType() == 1 || dlg.PrintJobType() == 3;
        const int16_t r = zai ? ChapterPrintZai(dlg, row.code, start, last, int16_t(i))
                              : ChapterPrintIkkan(dlg, row.code, start, last, int16_t(i));
        if (result) *result = r;
        return CallLines(DispatchTraceEnd());
    }
    void UseList(int16_t type, const PrintListResult& list) {
        // Type and list go together: Dispatch chooses the dispatcher by the type alone and would
        // send a list of the other kind to the wrong one.
        dlg.PrintJobType(type);
        dlg.ListSet(list);
    }

    ChapterCapture capture;
    WoodPrint dlg;
};

// The printer and arguments each code of the integrated print calls; T the
// row's title, H the one above, A the application type.
std::vector<std::string> IkkanExpected(int code, const std::string& T, const std::string& H,
                                       const std::string& A, const std::string& type) {
    const std::string fig = "PrintPlanFigure|" + T + "|";
    switch (code) {
        case 3: return {"PrintBuildingOutline|" + H + "|" + T + "|" + type};
        case 4: return {"PrintDesignPolicy|" + T};
        case 5: return {"PrintMaterials|" + T};
        case 6: return {"PrintAssumedLoads|" + T};
        case 7: return {fig + "1,0"};
        case 47: return {"PrintJikugumiZu||" + T + "|0"};
        case 10:
        case 34: return {"PrintWallSpecTable|" + H + "|　" + T + "|" + A + ",1"};
        case 11: return {"VQEJiku.Calc|0,0,0", fig + "4,0"};
        case 12: return {"MitukeModelMake", "MitukePrint|" + T + "|-1"};
        case 13: return {"VQEJiku.YukaCalc|0", fig + "2,0"};
        case 14: return {"VQRei46.Calc|0,0", "VQRei46.ReiTable|" + T};
        case 58: return {"VQEJiku.PEwallValuePrint|" + T + "|1"};
        // Codes 15, 16 and 17 are tied together by HorizonCalcFlag: the weight figure ends by
        // clearing it, the wind force calculation is followed by setting it before the wind zones
        // are printed, and code 17 clears it again after its figure.
        case 39: return {"VQBendWall.BendEWallCalc|" + T + "|"};
        case 15: return {"VQEJiku.Calc|" + A + ",0,1", fig + "3,0", "HorizonCalcFlag|0"};
        case 16: return {"WindForceCalc|" + A, "HorizonCalcFlag|1", "VQHorizon.WindZonePrintOut|" + T + "|1"};
        case 17: return {fig + "6,0", "HorizonCalcFlag|0"};
        case 18: return {"VQEjuryo.Calc|1", "VQEarthP.PrintOut|" + T + "|" + A};
        case 20: return {"VQWind.PrintOut|" + T + "|" + A};
        case 43: return {fig + "7,0"};
        case 57:
            // The calculation steps run between SetToHorizon and the printing. The layout figure's
            // title is fixed text and not the row's, unlike the other plan figures of this switch.
            return {"VQEJiku.SetToHorizon|2", "RunCalcSteps", "VQHorizon.SiyouPrint|" + T + "|1,-1",
                    "VQHorizon.KoumenHanrei", "PrintPlanFigure|　水平構面配置図|5,0"};
        case 19: return {"VQHorizon.PrintOut|" + T + "||1"};
        case 21: return {"VQHorizon.PrintOut|" + T + "||2"};
        case 44: return {fig + "8,0"};
        case 22: return {"PrintLoadProp"};
        case 8: return {fig + "18,0"};
        case 23: return {"JikuryokuOut|" + T + "|2"};
        case 24: return {"JikuryokuOut|" + T + "|5"};
        case 51: return {"ColmAxialTablePrint|" + T + "|1"};
        case 52: return {"ColmAxialTablePrint|" + T + "|2"};
        // The third table is the one led by the column calculation, so start and CalcAll must come
        // before it; the tables of codes 51 and 52 are printed without them.
        case 25: return {"VQColm.start|0", "VQColm.CalcAll", "ColmAxialTablePrint|" + T + "|3"};
        case 48: return {"VQColm.PrintOut|" + T + "|1,1"};
        case 49: return {"VQColm.PrintOutA|" + T + "|0,0"};
        case 46: return {"PrintStressZu|" + T + "|1"};
        case 40: return {"PrintStressZu|" + T + "|0"};
        case 26: return {"VQBeam.start", fig + "17,0"};
        case 41: return {"VQBeam.PrintStressList|" + T};
        case 42: return {"VQBeam.GirdOptionOut|" + T};
        case 45: return {"BeamTableChapterPrint|" + T};
        case 27: return {"VQNeda.PrintOut|" + T};
        case 28: return {"VQTaruki.GetTarukiMaterial", "VQTaruki.PrintOut|" + T};
        case 29: return {"VQMoya.GetMoyaMaterial", "VQMoya.PrintOut|" + T};
        case 30: return {"OwnHeading|" + T};
        case 54: return {"VQShd.SigutiPrintOut|" + T};
        case 55: return {"VQShd.PrintOut|" + T + "|0"};
        case 56: return {"PrintSillAnchor|" + T};
        case 31: return {fig + "-3,1"};
        case 500: return {"ZoneRei46CalcAll|" + T};
        case 600: return {"ZoneWallCalcAll|" + T};
        case 61: return {"PrintResultPage"};
        // An empty list is an expectation too: a row whose code is not listed above must make no
        // recorded call.
        default: return {};  // headings, the cover, the placeholders
    }
}

std::vector<std::string> ZaiExpected(int code, const std::string& T, const std::string& H,
                                     const std::string& A, const std::string& type) {
    const std::string fig = "PrintPlanFigure|" + T + "|";
    switch (code) {
        // Here the outline takes the row's own title first and leaves the second empty, and the
        // loads section follows in the same chapter without a title; the integrated print gives
        // the loads a row of their own.
        case 3: return {"PrintBuildingOutline|" + T + "||" + type, "PrintAssumedLoads|"};
        case 7: return {fig + "1,0"};
        case 47: return {"PrintJikugumiZu||" + T + "|0"};
        case 32: return {"VQEJiku.YukaCalc|0", fig + "2,0"};
        case 33: return {"MitukePrint|" + T + "|0"};
        case 34: return {"PrintWallSpecTable|" + T + "||" + A + ",1"};
        case 11: return {fig + "4,0"};
        case 14: return {"VQRei46.ReiTable|" + T};
        case 36: return {"VQEJiku.KaberituCalc", fig + "-13,0"};
        case 37: return {"VQEJiku.SigutiPrintOut|" + T};
        case 38: return {fig + "12,0"};
        case 15:
            // The row's title is set as the chapter title, and the figure itself is printed under
            // the title of the row above.
            return {"VQEJiku.Calc|" + A + ",0,1", "SetChapterTitle|" + T,
                    "PrintPlanFigure|" + H + "|3,0"};
        case 16: return {"WindForceCalc|" + A, "VQHorizon.WindZonePrintOut|" + T + "|-1"};
        case 17: return {fig + "6,0"};
        case 18: return {"VQEarthP.PrintOut|" + T + "|" + A};
        case 20: return {"VQWind.PrintOut|" + T + "|" + A};
        case 53: return {"VQEJiku.Calc|" + A + ",0,1", fig + "16,0"};
        case 500: return {"ZoneRei46CalcAll|" + T};
        case 600: return {"ZoneWallCalcAll|" + T};
        case 61: return {"PrintResultPage"};
        default: return {};
    }
}

TEST_F(DispatchTest, EveryRowOfTheIntegratedListsCallsItsPrinter) {
    OpenHouse();
    // Every optional row present: quasi walls, an individual column study,
    // zones, Article 46.
    PrintListSettings s;
    s.firstWoodStorey = 1;
    s.topStorey = 2;
    s.condV[0] = 1;
    s.optionOutCount = 1;
    s.zoned = 1;
    dlg.out.MitukeZuFlag = 1;
    // This house has no Article 46 data: its floor areas and wall quantity
    // fail, so those chapters stop after their calculation.
    VQdezeDado& d = *Document();
    // The two calculations report success differently: YukaCalc by 2, the Calc of Rei46 by 0. They
    // are run here, outside Dispatch, so they are not part of the calls compared below.
    const bool yukaOk = d.VIVozorud()->YukaCalc(0) == 2;
    const bool reiOk = d.Rei46()->Calc(0) == 0;
    for (int16_t type : {4, -4}) {
        UseList(type, PrintListIkkan(type, s, dlg.out));
        const ChapterList rows = dlg.List();
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string T = ChapterTitle(rows[i].text);
            const std::string H = i ? ChapterTitle(rows[i - 1].text) : "";
            std::vector<std::string> want =
                IkkanExpected(rows[i].code, T, H, "4", std::to_string(type));
            // Zoned plans get the zone map after the building outline.
            const bool outline = rows[i].code == 3;
            if (outline) want.push_back("PrintPlanFigure|　　ゾーン区画図|-1,1");
            const bool calcFails = (rows[i].code == 13 && !yukaOk) || (rows[i].code == 14 && !reiOk);
            // Only the calculation itself remains of the expected calls: for code 14 that is
            // "VQRei46.Calc|0,0" without the table after it.
            if (calcFails) want.resize(1);
            // Zoning is switched on for the outline row alone and off again before the checks, so
            // the zone map is expected in that one place.
            gModel.ZoningSetting = outline ? 1 : 0;
            int16_t result = 0;
            const std::vector<std::string> got = Dispatch(i, &result);
            gModel.ZoningSetting = 0;
            if (calcFails) {
                EXPECT_EQ(result, 0) << rows[i].text;
            }
            if (rows[i].code == 500 || rows[i].code == 600) {
                // The zone chapters are compared by their first call only; whatever they call
                // after it is left open. The assertion keeps front() from being taken of an empty
                // list.
                ASSERT_FALSE(got.empty());
                EXPECT_EQ(got.front(), want.front()) << rows[i].text;
                continue;
            }
            EXPECT_EQ(got, want) << type << ": " << rows[i].text;
        }
    }
}

// A one-storey house has no reduction row (39): the weight figure keeps its
// own title, never the row above it ("(1) 耐力壁の仕様" printed a second time,
// empty, and listed twice in the contents).
TEST_F(DispatchTest, OneStoreyWeightChapterHasItsOwnTitleOnce) {
    OpenHouse();
    PrintListSettings s;
    s.firstWoodStorey = 1;
    s.topStorey = 1;
    UseList(4, PrintListIkkan(4, s, dlg.out));
    const ChapterList rows = dlg.List();
    // rows.size() stands for not found, so the assertion below stops the test if the list has no
    // code 15.
    size_t weights = rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NE(rows[i].code, 39) << rows[i].text;
        if (rows[i].code == 15) weights = i;
    }
    ASSERT_LT(weights, rows.size());
    // The row above must be the specification table, or the test would not show that its title
    // stays out of the figure.
    ASSERT_EQ(ChapterTitle(rows[weights - 1].text), "　(1) 耐力壁の仕様");
    const std::string T = ChapterTitle(rows[weights].text);
    EXPECT_EQ(Dispatch(weights),
              (std::vector<std::string>{"VQEJiku.Calc|4,0,1", "PrintPlanFigure|" + T + "|3,0",
                                        "HorizonCalcFlag|0"}));
}

TEST_F(DispatchTest, EveryRowOfTheConventionalListsCallsItsPrinter) {
    OpenHouse();
    // The application type is what A stands for in the expected calls, hence the "1" passed to
    // ZaiExpected below.
    CurrentAppType = 1;
    PrintListSettings s;
    s.topStorey = 2;
    s.zaiFuseZuOut = 1;
    s.zaiJikuGumiOut = 1;
    s.condHensin = {1, 1};
    for (int16_t type : {1, 3}) {
        UseList(type, PrintListZai(type, s, 0));
        const ChapterList rows = dlg.List();
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string T = ChapterTitle(rows[i].text);
            const std::string H = i ? ChapterTitle(rows[i - 1].text) : "";
            const std::vector<std::string> want =
                ZaiExpected(rows[i].code, T, H, "1", std::to_string(type));
            const std::vector<std::string> got = Dispatch(i);
            if (rows[i].code == 500 || rows[i].code == 600) continue;
            EXPECT_EQ(got, want) << type << ": " << rows[i].text;
        }
    }
}

TEST_F(DispatchTest, OutlinePlanAboveElevenByTwentyMetres) {
    UseList(4, PrintListIkkan(4, PrintListSettings{}, dlg.out));
    DocumentSet(nullptr);
    struct Case {
        float x, y;
        int zoning;
        std::vector<std::string> figures;
    };
    // The limits are exclusive and either one is enough: 11.0 by 20.0 prints no sketch, 11.01 or
    // 20.01 does, and 12 by 5 does by its x alone. 11 and 20 are exact as floats, so the first
    // case stands on the limit itself. Zoning adds its map independently, after the sketch.
    const std::vector<Case> cases{
        {11.0f, 20.0f, 0, {}},
        {11.01f, 20.0f, 0, {"　　概略平面図"}},
        {11.0f, 20.01f, 0, {"　　概略平面図"}},
        {11.0f, 20.0f, 1, {"　　ゾーン区画図"}},
        {12.0f, 5.0f, 1, {"　　概略平面図", "　　ゾーン区画図"}},
    };
    for (const Case& c : cases) {
        gModel.ExtentSpanX = c.x;
        gModel.ExtentSpanY = c.y;
        gModel.ZoningSetting = int16_t(c.zoning);
        int16_t result = 0;
        std::vector<std::string> figures;
        // Row 2 of this list is the outline; the call that prints its text is recorded too, and
        // the prefix check keeps only the figures.
        for (const std::string& call : Dispatch(2, &result))
            if (call.starts_with("PrintPlanFigure|"))
                figures.push_back(call.substr(16, call.find('|', 16) - 16));
        EXPECT_EQ(figures, c.figures) << c.x << " " << c.y << " " << c.zoning;
        // The result is that of the last call: the outline has no project
        // and a figure without the report's job open prints nothing.
        EXPECT_EQ(result, 0);
    }
    gModel.ZoningSetting = 0;
}

TEST_F(DispatchTest, ConventionalGeneralChapterAndTheSimplifiedMode) {
    UseList(1, PrintListZai(1, PrintListSettings{}, 0));
    // 15 is wide enough for the sketch plan, which the conventional print puts between the outline
    // and the loads, with the arguments -4,0.
    gModel.ExtentSpanX = 15;
    int16_t result = -1;
    EXPECT_EQ(Dispatch(1, &result),
              (std::vector<std::string>{"PrintBuildingOutline|1. 一般事項||1",
                                        "PrintPlanFigure|　概略平面図|-4,0", "PrintAssumedLoads|"}));
    EXPECT_EQ(result, 0);  // the loads section's: no project open
    EasyMode = 1;
    EXPECT_EQ(Dispatch(1, &result),
              (std::vector<std::string>{"PrintBuildingOutline|1. 一般事項||1",
                                        "PrintPlanFigure|　概略平面図|-4,0"}));
    EXPECT_EQ(result, 0);  // the figure's: nothing printed without the report's job
}

TEST_F(DispatchTest, DiaphragmOmittedByTheDesignConditions) {
    OpenHouse();
    Document()->CalcCondition_Horizon(1);
    // A list built while the diaphragms were still studied: with them
    // omitted now, each of the three studies leaves itself out.
    PrintListSettings s;
    s.topStorey = 2;
    UseList(4, PrintListIkkan(4, s, dlg.out));
    for (size_t i = 0; i < dlg.List().size(); ++i) {
        const ChapterCode code = dlg.List()[i].code;
        int16_t result = 0;
        const std::vector<std::string> calls = Dispatch(i, &result);
        if (code == 19 || code == 21 || code == 44) {
            // -1 is a chapter that left itself out without making a call; 0, as in the failure
            // test below, is one whose calculation failed or that printed nothing.
            EXPECT_EQ(result, -1) << code;
            EXPECT_TRUE(calls.empty()) << code;
        }
        // HorizonDataCheck stands in the place of the RunCalcSteps that the same row records when
        // the diaphragms are studied.
        if (code == 57) {
            // The specification list and the layout figure, no calculation.
            EXPECT_EQ(calls, (std::vector<std::string>{
                                 "VQEJiku.SetToHorizon|2", "HorizonDataCheck",
                                 "VQHorizon.SiyouPrint|" + ChapterTitle(dlg.List()[i].text) + "|1,-1",
                                 "VQHorizon.KoumenHanrei", "PrintPlanFigure|　水平構面配置図|5,0"}));
        }
    }
}

TEST_F(DispatchTest, FailedCalculationsAndUnknownCodes) {
    // Without a project every calculation run first fails.
    PrintListSettings s;
    UseList(4, PrintListIkkan(4, s, dlg.out));
    // Only the keys count, as the set of codes to try: each of them begins with a calculation in
    // IkkanExpected.
    const std::map<int, bool> failing{{11, false}, {13, false}, {14, false}, {15, false}, {18, false}};
    for (size_t i = 0; i < dlg.List().size(); ++i) {
        const ChapterCode code = dlg.List()[i].code;
        if (!failing.count(code)) continue;
        int16_t result = 5;
        Dispatch(i, &result);
        EXPECT_EQ(result, 0) << code;
    }
    UseList(1, PrintListZai(1, s, 0));
    for (size_t i = 0; i < dlg.List().size(); ++i) {
        if (dlg.List()[i].code != 32 && dlg.List()[i].code != 15) continue;
        int16_t result = 5;
        Dispatch(i, &result);
        EXPECT_EQ(result, 0) << dlg.List()[i].code;
    }
    // Codes that no printer owns.
    for (int16_t code : {int16_t(50), int16_t(0), int16_t(-3), int16_t(1), int16_t(99)}) {
        // The dispatchers are called directly, as Dispatch can only send codes that a row of the
        // list has.
        int16_t start = 1, last = 0;
        EXPECT_EQ(ChapterPrintIkkan(dlg, code, start, last, 1), 0) << code;
        EXPECT_EQ(ChapterPrintZai(dlg, code, start, last, 1), 0) << code;
    }
}

TEST_F(DispatchTest, PullOutHeadingIsPrintedByTheDispatcher) {
    OpenHouse();
    PrintListSettings s;
    s.topStorey = 2;
    UseList(4, PrintListIkkan(4, s, dlg.out));
    size_t row = 0;
    while (dlg.List()[row].code != 30) ++row;
    VqPrint& p = ChapterEngine();
    const float y = p.CurrentY();
    int16_t result = 0;
    Dispatch(row, &result);
    EXPECT_EQ(result, 1);
    // The heading is printed by the dispatcher on the page itself, so besides the return value the
    // print position must have moved down by more than 2.
    EXPECT_GT(p.CurrentY(), y + 2);
    p.EndDoc();
    const std::string texts = capture.Texts(0);
    EXPECT_NE(texts.find("　5.7 柱の引き抜きに対する検討"), std::string::npos) << texts;
}

// The bearing-wall specification table of the house as the first item of
// the job: one page (not 0, which the run would report as omitted), with
// the rows of the specifications its walls use.
TEST_F(DispatchTest, WallSpecTableOnTheFirstPageCountsOnePage) {
    OpenHouse();
    PrintListSettings s;
    s.topStorey = 2;
    UseList(4, PrintListIkkan(4, s, dlg.out));
    size_t row = 0;
    while (dlg.List()[row].code != 34) ++row;
    int16_t result = 0;
    Dispatch(row, &result);
    EXPECT_EQ(result, 1);
    VQEJiku& walls = *Document()->VIVozorud();
    ChapterEngine().EndDoc();
    const std::string texts = capture.Texts(0);
    EXPECT_NE(texts.find("耐力壁の仕様"), std::string::npos) << texts;
    int used = 0;
    for (int16_t n = 1; n <= walls.BraceCount(); ++n) {
        const std::string line = walls.SujikaiSiyou(4, n);
        const bool shown = texts.find(line) != std::string::npos;
        // Checked both ways: a specification in use must have its line in the table, and one not
        // in use must not. SiyouUse(n) gives n back for one in use.
        EXPECT_EQ(shown, walls.SiyouUse(n) == n) << line;
        used += shown;
    }
    // Without this, a house using no specification, with none printed, would pass the loop.
    EXPECT_GT(used, 0);
}

}  // namespace
}  // namespace zel::test
