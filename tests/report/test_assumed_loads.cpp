// The assumed-loads section of chapter 1: the finishes' dead loads, the
// design-load table of roofs, floors and balconies and the snow load, as
// the page items they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/vqerror.h"
#include "materials/vqdatabase.h"
#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "platform/platform.h"
#include "report/assumed_loads_print.h"
#include "report_fixture.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

// One printed text with its place in millimetres from the print area's corner, so tests can name
// columns as the layout does: 8 for names in the load table, 15 and 20 for part (i). The page is
// not recorded, so texts on different pages can share a y.
struct Line {
    float x = 0, y = 0;
    std::string text;
};

// Sets up a two-storey building of type 4 with one live-load row, then reads back what the section
// printed. Roofs() and Floors() fill a finish list and place members that refer to its rows,
// Print() runs the section, and At(), Find() and RowOf() pick texts by column, content or line.
class AssumedLoadsTest : public ReportFixture {
protected:
    void SetUp() override {
        // Model, app type and material database come before the base SetUp, so they are in place
        // when it creates the document.
        ModelStateReset();
        ModelInit(-1);
        CurrentAppType = 4;
        EasyMode = 0;
        auto db = std::make_unique<VQdatabase>();
        // The live loads for floor, frame and earthquake in that order. Finish rows refer to this
        // row by the number 1 in their fifth field.
        db->LL().LLAdd("住宅の居室,1800,1300,600");
        MaterialDatabaseSet(std::move(db));
        ReportFixture::SetUp();
        gModel.StoreyCount = gModel.TopStorey = 2;
        // The heights are given to both gModel and Gene; keep the two the same when changing them.
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 0.0f, 0.0f};
        Gene().Kaisuu(2);
        Gene().FLHeights({0.4f, 2.9f, 2.8f, 0.0f});
        // A rise of 4 in 10, for which the section prints 1/cosθ = √(1 + 0.4²) = 1.077.
        Gene().Yanekoubai(4);
        Gene().ZaiFinish(0);  // weights from the finish lists
        ErrJobStart();
    }
    // The base TearDown drops the print engine and the document while the material database and
    // the model still exist. The app type is global and is put back so that it does not reach
    // later tests.
    void TearDown() override {
        ErrJobEnd();
        ReportFixture::TearDown();
        MaterialDatabaseReset();
        ModelStateReset();
        CurrentAppType = 0;
    }
    // Roof rows named by roof members of level 3, floor rows by floors of
    // level 2, one member per row.
    void Roofs(std::vector<std::string> rows) {
        std::vector<MemberRec> members;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Rows are appended, but the members below count from 1. A test that calls this twice
            // must clear the list in between, or the members would refer to the old rows.
            Gene().FinishRoof().Add(rows[i]);
            const float y = 1 + static_cast<float>(i);
            members.push_back(Rec(1, y, 5, y + 1, static_cast<float>(i + 1)));
        }
        PutAll(kind::kEyane, 3, members);
    }
    void Floors(std::vector<std::string> rows) {
        std::vector<MemberRec> members;
        for (size_t i = 0; i < rows.size(); ++i) {
            Gene().FinishFlor().Add(rows[i]);
            const float y = 1 + static_cast<float>(i);
            // The last argument is the number of the finish row, counted from 1; it ties the
            // member to the row just added.
            members.push_back(Rec(1, y, 5, y + 1, static_cast<float>(i + 1)));
        }
        PutAll(kind::kEyuka, 2, members);
    }
    // Writes members 1 to n of the level and leaves higher numbers as they are.
    static void PutAll(int kind, int level, const std::vector<MemberRec>& members) {
        for (size_t i = 0; i < members.size(); ++i)
            MemberSet(kind, level, static_cast<int32_t>(i + 1), members[i]);
    }

    std::vector<Line> AllLines() {
        std::vector<Line> v;
        const float left = Prn().LeftMargin(), top = Prn().TopMargin();
        const size_t pages = Prn().Library().Document().pages.size();
        // Runs one past the finished pages on purpose: for that index Items() returns the page
        // still being composed. Bookmarks, headers and footers are skipped.
        for (size_t p = 0; p <= pages; ++p)
            for (const auto& t : Items(p))
                if (!t.bookmark && t.y >= top - 1e-3 && t.y <= top + Prn().PrintAreaY() + 1e-3)
                    v.push_back({t.x - left, t.y - top, t.text});
        return v;
    }
    // The texts at x, in the order printed.
    static std::vector<std::string> At(const std::vector<Line>& lines, float x) {
        std::vector<std::string> v;
        for (const Line& l : lines)
            if (std::fabs(l.x - x) < 1e-3) v.push_back(l.text);
        return v;
    }
    // Returns the first match, or null; a negative x accepts any column. The pointer leads into
    // lines, so the caller must keep that vector alive.
    static const Line* Find(const std::vector<Line>& lines, const std::string& text, float x = -1) {
        for (const Line& l : lines)
            if (l.text == text && (x < 0 || std::fabs(l.x - x) < 1e-3)) return &l;
        return nullptr;
    }
    // The texts on the same height as `at`, from left to right. A blank cell prints no text and so
    // leaves no gap in the result; the expected rows are shorter for it.
    static std::vector<std::string> RowOf(const std::vector<Line>& lines, const Line& at) {
        std::vector<Line> row;
        for (const Line& l : lines)
            if (std::fabs(l.y - at.y) < 0.01f) row.push_back(l);
        std::stable_sort(row.begin(), row.end(),
                         [](const Line& a, const Line& b) { return a.x < b.x; });
        std::vector<std::string> v;
        for (const Line& l : row) v.push_back(l.text);
        return v;
    }
    // Opens a job and leaves it open, so a test that prints again first calls AbortDoc(). With no
    // title given, the section picks its own.
    std::vector<Line> Print(const std::string& title = "") {
        OpenJob();
        int16_t start = 1;
        EXPECT_GT(PrintAssumedLoads(start, title), 0);
        return AllLines();
    }
    // Empty as well when no collector is open.
    std::string Errors() { return ErrCollector() ? ErrCollector()->GetErrMsg(1) : ""; }
    static bool Contains(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST_F(AssumedLoadsTest, DesignLoadTableByHand) {
    // The 0 in the fifth field means no live load, so each total equals the dead load of 640. The
    // backtick in the note separates two printed lines.
    Roofs({"瓦ぶき,640,640,640,0,令84条`下地含む,2"});
    Floors({"畳敷,340,340,340,1,床板・根太含む,0"});
    const auto lines = Print();
    // Roof: no live load, its LL cells blank.
    const Line* roof = Find(lines, "瓦ぶき", 8);
    ASSERT_NE(roof, nullptr);
    EXPECT_EQ(RowOf(lines, *roof),
              (std::vector<std::string>{"瓦ぶき", "640", "640", "640", "640", "640", "640"}));
    // Floor: live loads 1800, 1300 and 600 of the dwelling room.
    const Line* floor = Find(lines, "畳敷", 8);
    ASSERT_NE(floor, nullptr);
    // Three groups of dead load, live load and total: 340 + 1800 = 2140, 340 + 1300 = 1640 and 340
    // + 600 = 940.
    EXPECT_EQ(RowOf(lines, *floor),
              (std::vector<std::string>{"畳敷", "340", "1800", "2140", "340", "1300", "1640", "340",
                                        "600", "940"}));
    // Part (i): the roof line with the slope and the notes line by line.
    EXPECT_NE(Find(lines, "屋根          4.0 寸勾配    1/cosθ = 1.077", 15), nullptr);
    const auto names = At(lines, 20);
    // Only the first five are compared, because the snow load further down prints in column 20
    // too.
    const std::vector<std::string> head(names.begin(), names.begin() + 5);
    EXPECT_EQ(head,
              (std::vector<std::string>{"瓦ぶき", "令84条", "下地含む", "畳敷", "床板・根太含む"}));
    EXPECT_NE(Find(lines, "(ii) 屋根 および 床の設計荷重", 10), nullptr);
    EXPECT_NE(Find(lines, "(iii)  積雪荷重", 10), nullptr);
    EXPECT_NE(Find(lines, "(iv) 地震力", 10), nullptr);
    EXPECT_NE(Find(lines, "(v) 風圧力", 10), nullptr);
}

TEST_F(AssumedLoadsTest, ConventionalTypesTakeTheFirstRowOnly) {
    struct Case {
        int16_t type;
        std::vector<std::string> table;
    };
    for (const Case& c :
         {Case{1, {"畳敷"}}, Case{3, {"畳敷"}}, Case{4, {"畳敷", "板張", "合板"}}}) {
        CurrentAppType = c.type;
        // Floors() appends, so without this the second type would find the rows of the first still
        // in the list.
        Gene().FinishFlor().CountClear();
        Floors({"畳敷,340,340,340,1,,0", "板張,150,150,150,1,,0", "合板,300,300,300,1,,0"});
        const auto lines = Print();
        // Types 1 and 3 stop after the first floor, while type 4 lists all three. The table and
        // part (i) must agree on this.
        EXPECT_EQ(At(lines, 8), c.table) << c.type;
        std::vector<std::string> part1;
        // Keeps just the floor names, since other texts of the section share this column.
        for (const std::string& t : At(lines, 20))
            if (t == "畳敷" || t == "板張" || t == "合板") part1.push_back(t);
        EXPECT_EQ(part1, c.table) << c.type;
        Prn().AbortDoc();
    }
}

TEST_F(AssumedLoadsTest, ConventionalWithWeightsPerMemberPrintsNothing) {
    CurrentAppType = 1;
    // With weights given per member, a type 1 building has no finish list to show: the section
    // returns the current page count and leaves the page untouched.
    Gene().ZaiFinish(1);
    Floors({"畳敷,340,340,340,1,,0"});
    OpenJob();
    int16_t start = 1;
    EXPECT_EQ(PrintAssumedLoads(start, ""), Prn().pageCount());
    EXPECT_TRUE(AllLines().empty());
    EXPECT_FALSE(Prn().PageHasContent());
}

TEST_F(AssumedLoadsTest, RoofRowsFollowTheRunningTotal) {
    // A roof without a frame load counts once a load came before it.
    struct Case {
        std::vector<std::string> rows;
        bool zeroShown;
    };
    // Order decides. With 瓦 first the total is already 640 when 軽 arrives, so its zero row is
    // shown; with 軽 first the total is still 0 and the row is left out.
    for (const Case& c : {Case{{"瓦,640,640,640,0,,2", "軽,0,0,0,0,,1"}, true},
                          Case{{"軽,0,0,0,0,,1", "瓦,640,640,640,0,,2"}, false}}) {
        Gene().FinishRoof().CountClear();
        Roofs(c.rows);
        const auto part1 = At(Print(), 20);
        EXPECT_TRUE(Contains(part1, "瓦"));
        EXPECT_EQ(Contains(part1, "軽"), c.zeroShown) << c.rows[0];
        Prn().AbortDoc();
    }
}

TEST_F(AssumedLoadsTest, WallsWithoutAFrameLoadAreLeftOut) {
    // The first number is the frame load, and 0 there keeps the row off the page.
    Gene().FinishWall().Add("無荷重壁,0,0,,0");
    Gene().FinishWall().Add("サイディング,200,200,下地含む,0");
    // Both rows are used by a wall, so the missing name can only be due to its load and not to
    // being unused.
    MemberSet(kind::kWall, 1, 1, Rec(1, 1, 5, 1, 1));
    MemberSet(kind::kWall, 1, 2, Rec(1, 5, 5, 5, 2));
    const auto lines = Print();
    EXPECT_NE(Find(lines, "外壁", 15), nullptr);
    const auto part1 = At(lines, 20);
    EXPECT_TRUE(Contains(part1, "サイディング"));
    EXPECT_FALSE(Contains(part1, "無荷重壁"));
}

// A finish name stands whole in its cell (x 8 to 35 of the table): 18
// bytes at 9 points are 18 × 9 / 2 pt = 28.6 mm of its 27, so one line at
// 8.5 points (27.0 mm); a name of 30 bytes breaks before its bracket, on
// two lines small enough for the row (6 points: 25 bytes a line); a name
// of 34 bytes without a place to break is broken between characters (8.5
// points: 18 bytes a line). Each row's texts read the name, every one
// inside the cell.
TEST_F(AssumedLoadsTest, FinishNamesStandWholeInTheirCell) {
    // In each case the parts joined together give the whole name again, so a lost or doubled
    // character at the break would show.
    const struct {
        const char* name;
        std::vector<std::string> parts;
    } cases[] = {
        {"瓦ぶき(ふき土あり)", {"瓦ぶき(ふき土あり)"}},
        {"瓦ぶき(ふき土あり)下地合板張り", {"瓦ぶき", "(ふき土あり)下地合板張り"}},
        {"フローリング張り床", {"フローリング張り床"}},
        {"瓦ぶき厚形スレート葺き下地合板張り", {"瓦ぶき厚形スレート", "葺き下地合板張り"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each name starts with an empty document, so no texts of the previous
        // name are collected below.
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        Gene().FinishRoof().CountClear();
        Roofs({std::string(c.name) + ",640,640,640,0,,2"});
        OpenJob();
        int16_t start = 1;
        ASSERT_GT(PrintAssumedLoads(start, ""), 0);
        const float left = Prn().LeftMargin();
        std::vector<std::string> parts;
        float top = -1, bottom = 0;
        for (size_t p = 0; p <= Prn().Library().Document().pages.size(); ++p)
            for (const auto& t : Items(p)) {
                // Column 8 holds the names of the load table; the same name in part (i) stands at
                // 20 and is not counted.
                if (t.bookmark || std::fabs(t.x - left - 8) > 1e-3) continue;
                parts.push_back(t.text);
                // Measured with the face and size the item was printed in, so a name that was made
                // smaller is judged by its real width.
                const double w = Platform::FontMetrics().Measure(t.face, t.sizePt, t.style, t.text).widthMm;
                EXPECT_LE(t.x - left + w, 35 + 1e-3) << t.text;
                EXPECT_LE(t.sizePt, 9.0f) << t.text;
                if (top < 0) top = t.y;
                // From points to millimetres, 72 to the inch: a line of 8.5 points is 3.0 mm high.
                // The last line printed sets the bottom.
                bottom = t.y + t.sizePt * 25.4f / 72;
            }
        EXPECT_EQ(parts, c.parts);
        // Within the row of 8 mm.
        EXPECT_LE(bottom - top, 8.0f) << c.name;
    }
}

TEST_F(AssumedLoadsTest, SnowLoadLines) {
    Gene().SnowHeight(30);
    Gene().SnowUnitWeight(20);
    // Snow counts in the seismic weight here, which keeps the extra closing line out of the cases
    // below.
    Document()->Snow35S(1);
    struct Case {
        int16_t grade;
        float mu;
        std::string comment;
        std::vector<std::string> body;
    };
    const std::string noReduction = "屋根勾配による低減をしない  ∴屋根形状係数 = 1";
    // All three start from 30 cm × 20 = 600 N/㎡. Grade 2 multiplies by 1.2 to give 720, and a
    // shape factor of 0.5 halves it to 300. A factor of 1 prints the sentence about no reduction
    // instead of a number, and a comment comes first, followed by a blank line.
    const Case cases[] = {
        {1, 1.0f, "", {noReduction, "荷重         30 *  20 = 600  N/㎡"}},
        {2,
         1.0f,
         "多雪区域外",
         {"多雪区域外", " ", noReduction, "荷重 (等級 2)   30 *  20 * 1.2  = 720  N/㎡"}},
        {1, 0.5f, "", {"屋根形状係数 = 0.500", "荷重         30 *  20 * 0.500 = 300  N/㎡"}},
    };
    for (const Case& c : cases) {
        // Grade, factor and comment are all set on every pass, so nothing carries over from the
        // case before.
        Document()->VIVozorud()->SnowRank(c.grade);
        Gene().SnowRoofFactor(c.mu);
        Gene().KeyComment("SNOWCOMMENT", c.comment);
        OpenJob();
        PrintSnowLoad();
        std::vector<std::string> want = {"積雪深さ     30 cm       単位重量     20  N/㎡/cm"};
        want.insert(want.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(At(AllLines(), 20), want) << c.grade << " " << c.mu;
        Prn().AbortDoc();
    }
    // Snow left out of the seismic weight: one line more.
    Document()->Snow35S(0);
    Document()->VIVozorud()->SnowRank(1);
    Gene().KeyComment("SNOWCOMMENT", "");
    Gene().SnowRoofFactor(1);
    OpenJob();
    // The return value is the height of the last line printed, measured from the top of the print
    // area like Line::y.
    const float y = PrintSnowLoad();
    const auto lines = AllLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "地震荷重に積雪を考慮しない");
    EXPECT_FLOAT_EQ(lines.back().y, y);
    EXPECT_EQ(Errors(), "");
}

TEST_F(AssumedLoadsTest, ZeroSnowLoad) {
    // Outside a heavy-snow area with grade 1: a line saying so.
    OpenJob();
    // No snow depth was set, so the load is 0. Outside a heavy-snow area that is a normal result
    // and leaves no error.
    PrintSnowLoad();
    EXPECT_EQ(At(AllLines(), 20), (std::vector<std::string>{"積雪を考慮しない"}));
    EXPECT_EQ(Errors(), "");
    Prn().AbortDoc();
    // In a heavy-snow area: a warning, and the section goes on.
    Gene().SnowZone(1);
    const auto lines = Print();
    EXPECT_NE(Errors().find("積雪荷重が 0 となっている"), std::string::npos) << Errors();
    // The heading after the snow part shows that the warning did not end the section early.
    EXPECT_NE(Find(lines, "(iv) 地震力", 10), nullptr);
}

TEST_F(AssumedLoadsTest, TitleBookmarkAndTheLastPageEnded) {
    struct Case {
        int16_t type;
        const char* title;
        bool bookmark;
    };
    // Types 4 and 2 number the section 1.4 and enter it in the contents; types 1 and 3 number it
    // 1.3 and do not. No title is passed in, so the choice is the section's own.
    for (const Case& c : {Case{4, "　1.4 仮定荷重", true}, Case{2, "　1.4 仮定荷重", true},
                          Case{1, "　1.3 仮定荷重", false}, Case{3, "　1.3 仮定荷重", false}}) {
        CurrentAppType = c.type;
        const auto lines = Print();
        EXPECT_NE(Find(lines, c.title, 0), nullptr) << c.type;
        bool marked = false;
        // An entry counts only with the exact title and at level 1, so one at another level would
        // not pass.
        for (const auto& m : Prn().Mokuji()) marked |= m.text == c.title && m.level == 1;
        EXPECT_EQ(marked, c.bookmark) << c.type;
        // The next chapter starts on a new page.
        EXPECT_FALSE(Prn().PageHasContent()) << c.type;
        // At least one finished page, together with an empty current one, shows that the section
        // closed its page and did not simply print nothing.
        EXPECT_GE(Prn().Library().Document().pages.size(), 1u);
        Prn().AbortDoc();
    }
}

}  // namespace
}  // namespace zel::test
