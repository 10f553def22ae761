// Chapter 1 of the report: the building outline, the design policy and the
// seismic and wind data, as the page items they leave, through the report
// run's dispatch and on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../print/pdf_tools.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "horizontal/vqearthp.h"
#include "materials/vqdatabase.h"
#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "platform/qt/qt_print_services.h"
#include "print/qt/print_painter.h"
#include "report/chapter_dispatch.h"
#include "report/design_policy.h"
#include "project/project_file.h"
#include "report/general_chapter.h"
#include "report/print_list.h"
#include "report_fixture.h"
#include "report/seismic_wind_print.h"
#include "report/wood_print.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel::test {
namespace {

// Policy texts are compared character by character, so the expected strings are joined with the
// same CR LF that DesignPolicyText puts after each line. A plain line feed here would fail the
// comparisons.
constexpr const char* kEol = "\r\n";
constexpr const char* kStandards = "建築基準法・同施行令および日本建築学会諸規準に準拠する。";

// A text on the page, placed in mm from the top-left of the print area.
struct GeneralLine {
    float x = 0, y = 0;
    std::string text;
};

// Every test starts from a type-4, two-storey house and changes just what it is about before it
// prints. Outline and the Print helper of the derived class open a job and leave it open, so the
// bookmarks and shapes can still be read afterwards. A test that prints more than once calls
// AbortDoc in between.
class GeneralChapterTest : public ReportFixture {
protected:
    // The model is reset and the application type set before the base SetUp runs, and the
    // project's own values are written last. Tests rely on these defaults in their expected texts,
    // for instance Co = 0.20, Vo = 34 and the Kyoto address.
    void SetUp() override {
        ModelStateReset();
        ModelInit(-1);
        CurrentAppType = 4;
        EasyMode = 0;
        ReportFixture::SetUp();
        Storeys({0.4f, 2.9f, 2.8f});
        VQGene& g = Gene();
        g.HouseUse("専用住宅");
        g.HouseAddress("京都市左京区");
        g.WZoneSodoKubun(3);
        g.WZoneVoValue(34);
        g.StanderdCo(0.2f);
        ErrJobStart();
    }
    // The application type and the simplified mode are globals that outlive the fixture, so they
    // go back to 0 here. That is why tests may set them without restoring them. ErrJobEnd pairs
    // with the ErrJobStart that closes SetUp.
    void TearDown() override {
        ErrJobEnd();
        ReportFixture::TearDown();
        ModelStateReset();
        CurrentAppType = 0;
        EasyMode = 0;
    }
    // The first height is the sill above ground and the rest are storeys, so {0.4, 2.9, 2.8} gives
    // 2 storeys and {0.4, 2.9} gives 1. The list must hold one to four values, because the array
    // below has four places. The heights go into both the model and the project, which have to
    // agree.
    void Storeys(std::vector<float> heights) {
        const int16_t n = static_cast<int16_t>(heights.size() - 1);
        gModel.StoreyCount = gModel.TopStorey = n;
        std::array<float, 4> fl{};
        for (size_t i = 0; i < heights.size(); ++i) {
            fl[i] = heights[i];
            gModel.StoreyHeights[i] = heights[i];
        }
        Gene().Kaisuu(n);
        Gene().FLHeights(fl);
    }
    VQEJiku& Jiku() { return *Document()->VIVozorud(); }

    // A database with one species, the bar and concrete grades and a live
    // load, the member-use rows, an outer wall and a tatami floor in use:
    // what the materials and the loads sections print. The database goes
    // with the returned guard.
    struct DatabaseReset {
        // Constructed straight into the caller's variable by the braced return, so the destructor
        // runs once, at the end of the caller's scope, also when an ASSERT leaves the test early.
        ~DatabaseReset() { MaterialDatabaseReset(); }
    };
    // The caller must keep the result in a named variable. A dropped result would be destroyed at
    // the end of the same statement, and the database would be gone before anything is printed.
    [[nodiscard]] DatabaseReset MaterialsAndLoads() {
        auto db = std::make_unique<VQdatabase>();
        db->Wood().WoodAdd("すぎ 無等級,1770,1350,2220,180,600,700");
        db->ConcreteAdd("Fc21,21");
        db->BarAdd("SD295A,295");
        db->LL().LLAdd("住宅の居室,1800,1300,600");
        MaterialDatabaseSet(std::move(db));
        Gene().WoodBuiReSet({"1,土台,120x120,1,0", "2,柱,120x120,1,0", "3,梁,120x240,1,0",
                             "4,根太,45x60,1,303", "5,垂木,45x90,1,455", "6,母屋,90x90,1,910"});
        Gene().ConcreteIndex(1);
        Gene().SteelBarIndex(1);
        Gene().FinishWall().Add("サイディング,600,600,,0");
        Gene().FinishFlor().Add("畳敷,340,340,340,1,,0");
        // The last value of these two records is the finish row. Both name row 1, the wall finish
        // and the floor finish added just above, so the sections that list finishes in use have
        // something to show.
        Put(kind::kWall, 1, {Rec(1, 1, 5, 1, 1)});
        Put(kind::kEyuka, 2, {Rec(1, 1, 5, 5, 1)});
        return {};
    }

    // The body texts of a page (finished pages first, then the one being
    // composed) in print-area millimetres.
    std::vector<GeneralLine> Lines(size_t page) {
        // Positions come back relative to the print area, so the tests can state plain millimetres
        // whatever margins the engine has.
        std::vector<GeneralLine> v;
        const float left = Prn().LeftMargin(), top = Prn().TopMargin();
        for (const auto& t : Items(page)) {
            // Bookmark entries are dropped, and so is text above or below the print area. The 1e-3
            // slack keeps a line that sits exactly on the edge when float rounding moves it a
            // little.
            if (t.bookmark || t.y < top - 1e-3 || t.y > top + Prn().PrintAreaY() + 1e-3) continue;
            v.push_back({t.x - left, t.y - top, t.text});
        }
        return v;
    }
    std::vector<GeneralLine> AllLines() {
        std::vector<GeneralLine> v;
        const size_t pages = Prn().Library().Document().pages.size();
        // The loop runs one past the finished pages on purpose: index pages.size() stands for the
        // page still being composed. With no finished page yet, that is page 0 and the sole source
        // of lines.
        for (size_t p = 0; p <= pages; ++p) {
            const auto l = Lines(p);
            v.insert(v.end(), l.begin(), l.end());
        }
        return v;
    }
    static std::vector<std::string> TextsOf(const std::vector<GeneralLine>& lines) {
        std::vector<std::string> v;
        for (const GeneralLine& l : lines) v.push_back(l.text);
        return v;
    }
    // The first line whose text begins with `head`; fails when none.
    static GeneralLine At(const std::vector<GeneralLine>& lines, const std::string& head) {
        // Searching backwards from position 0 can match nowhere but at the start, so this is a
        // prefix test. The first hit in print order wins. A short head such as "屋根" may match
        // several lines, so callers add blanks or a colon where it matters.
        for (const GeneralLine& l : lines)
            if (l.text.rfind(head, 0) == 0) return l;
        // The failure is not fatal: the caller goes on with an empty line at 0, 0, and its later
        // comparisons usually fail as well. The first message is the one to read.
        ADD_FAILURE() << "no line begins with " << head;
        return {};
    }
    // Same prefix rule as At, but a miss is an answer and not a failure, which makes it the one to
    // use for lines that must be absent.
    static bool HasLine(const std::vector<GeneralLine>& lines, const std::string& head) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const GeneralLine& l) { return l.text.rfind(head, 0) == 0; });
    }
    // The type passed here is separate from CurrentAppType, and several tests let the two differ,
    // for instance type 2 while the global stays 4. Returns the lines of the whole job, so a
    // second call needs the first job aborted.
    std::vector<GeneralLine> Outline(int16_t type) {
        OpenJob();
        int16_t start = 1;
        EXPECT_GT(PrintBuildingOutline(start, type, "", ""), 0);
        return AllLines();
    }
};

// ---- 1.1 building outline ----

TEST_F(GeneralChapterTest, OutlineOfATwoStoreyHouseLineByLine) {
    const std::vector<GeneralLine> l = Outline(4);
    // Headings at 0, items at 10, values at 35 and 60, 8 mm apart from 2 mm.
    const std::vector<std::pair<std::string, std::pair<float, float>>> want = {
        {"1. 一般事項", {0, 2}},           {"　1.1 建物概要", {0, 10}},
        {"建築物の名称　: 山田", {10, 18}}, {"1) 用途   : ", {10, 26}},
        {"専用住宅", {35, 26}},            {"2) 規模   : ", {10, 34}},
        {"2階建て", {35, 34}},             {"3) 構造   : ", {10, 42}},
        {"在来軸組工法", {35, 42}},        {"軒 高      :    ", {35, 50}},
        {"最高高さ   :    ", {35, 58}},    {"階 高      :    ", {35, 66}},
        {"土台天端 GL+0.400      1階   2.900      2階   2.800     ", {60, 66}},
    };
    // At finds the line by prefix, and the comparison that follows then demands the whole text,
    // trailing blanks included. Extra words after the expected text would pass the search but not
    // the comparison.
    for (const auto& [text, xy] : want) {
        const GeneralLine got = At(l, text);
        EXPECT_EQ(got.text, text);
        EXPECT_NEAR(got.x, xy.first, 1e-3) << text;
        EXPECT_NEAR(got.y, xy.second, 1e-3) << text;
    }
    // The eaves and the greatest height beside their captions, in metres.
    for (float row : {50.0f, 58.0f}) {
        // The value is looked up by its place, x 60 on the caption's row, because its text is a
        // calculated height. stof reads the leading number and stops at the blank before the unit.
        const auto value = std::find_if(l.begin(), l.end(), [&](const GeneralLine& g) {
            return std::abs(g.x - 60) < 1e-3 && std::abs(g.y - row) < 1e-3;
        });
        ASSERT_NE(value, l.end()) << row;
        EXPECT_TRUE(value->text.ends_with(" m")) << value->text;
        EXPECT_GT(std::stof(value->text), 0) << value->text;
    }
    // The unit line right under the heights; the site of types 2 and 4 is
    // under "5)", not under the name.
    EXPECT_GT(At(l, "各階横架材天端間間隔　m").y, 66);
    EXPECT_NEAR(At(l, "各階横架材天端間間隔　m").x, 60, 1e-3);
    EXPECT_FALSE(HasLine(l, "建築場所　　　: "));
    EXPECT_TRUE(HasLine(l, "建築場所 : 京都市左京区"));
    // Types 2 and 4 go on to finishes, site, wind, snow, ground.
    for (const char* item : {"4) 仕上   : ", "5) 建設地 : ", "6) 地盤   : ", "7) 地業   : "})
        EXPECT_TRUE(HasLine(l, item)) << item;
    EXPECT_LT(At(l, "4) 仕上").y, At(l, "5) 建設地").y);
    EXPECT_LT(At(l, "5) 建設地").y, At(l, "風圧力地表面粗度区分").y);
    EXPECT_NEAR(At(l, "積雪地域 : ").y - At(l, "風圧力地表面粗度区分").y, 8, 1e-3);
    // Lines are 8 mm apart, so 16 mm means one empty line between the snow line and the ground
    // item.
    EXPECT_NEAR(At(l, "6) 地盤").y - At(l, "積雪地域 : ").y, 16, 1e-3);
    EXPECT_NEAR(At(l, "7) 地業").y - At(l, "6) 地盤").y, 8, 1e-3);
    // The chapter and the section are bookmarks (type 4: the section too).
    const auto& marks = Prn().Mokuji();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].text, "1. 一般事項");
    EXPECT_EQ(marks[0].level, 0);
    EXPECT_EQ(marks[1].text, "　1.1 建物概要");
    EXPECT_EQ(marks[1].level, 1);
}

// With two heights the line ends after the first storey, and a mixed structure adds its note to
// the structure text on the same line. The negative type still has to return a positive result and
// print these lines.
TEST_F(GeneralChapterTest, OneStoreyHeightLineAndMixedStructure) {
    Storeys({0.4f, 2.9f});
    Gene().MixStructure(2);
    const std::vector<GeneralLine> l = Outline(-4);
    EXPECT_EQ(At(l, "土台天端").text, "土台天端 GL+0.400      1階   2.900     ");
    EXPECT_EQ(At(l, "在来軸組工法").text, "在来軸組工法  1階 RC造");
    EXPECT_EQ(At(l, "1階建て").x, 35);
}

TEST_F(GeneralChapterTest, ZoneFloorLevelsListTheHeightsOfEveryZone) {
    gModel.ZoningSetting = 2;
    gModel.ZoneRecordCount = gModel.ZoneCount = 2;
    // The zones printed are 1 and 2, so 3 is a value that a walk over them would not leave behind
    // by chance. The last check of the test depends on this.
    gModel.CurrentZone = 3;
    // Zone 2 stands 0.3 m higher from the second floor up; floors of
    // both zones on the second level.
    MemberRec z1 = Rec(1, 1, 5, 4, 0.3f, 0.3f, 0.3f);
    z1.zone = 1;
    MemberRec z2 = Rec(5, 1, 9, 4);
    z2.zone = 2;
    Put(kind::kZoning, 1, {z1, z2});
    MemberRec floor = Rec(1, 1, 9, 4, 1);
    floor.zone = 3;
    Put(kind::kEyuka, 2, {floor});
    const std::vector<GeneralLine> l = Outline(4);
    const GeneralLine unit = At(l, "各階横架材天端間間隔");
    const GeneralLine first = At(l, "スキップゾーン No.1");
    EXPECT_EQ(first.text,
              "スキップゾーン No.1     土台天端   0.400      1階   2.900      2階   2.800     ");
    EXPECT_NEAR(first.x, 35, 1e-3);
    // The gap below the unit line depends on the height of the current font, so it is taken from
    // the print engine and not written as a fixed number. From there on the zone lines are 8 mm
    // apart.
    EXPECT_NEAR(first.y, unit.y + Prn().LineHeight() - 5 + 8, 1e-3);
    const GeneralLine second = At(l, "スキップゾーン No.2");
    // One value differs from zone 1: the first storey reads 2.900 + 0.3 = 3.200. The second storey
    // stays 2.800, since a shift that starts at the second floor moves its floor and its top
    // alike.
    EXPECT_EQ(second.text,
              "スキップゾーン No.2     土台天端   0.400      1階   3.200      2階   2.800     ");
    EXPECT_NEAR(second.y, first.y + 8, 1e-3);
    EXPECT_GT(At(l, "4) 仕上").y, second.y);
    // The print leaves the current zone as it found it.
    EXPECT_EQ(gModel.CurrentZone, 3);
}

// Each category must give its own Roman numeral, while the wind speed and the snow line stay the
// same. Snow height and unit weight are both above zero here, so no message may be filed; the next
// test covers the opposite case.
TEST_F(GeneralChapterTest, WindCategoryAndSnowLine) {
    struct Case {
        int16_t category;
        const char* numeral;
    };
    for (const Case c : {Case{1, "Ⅰ"}, Case{2, "Ⅱ"}, Case{3, "Ⅲ"}, Case{4, "Ⅳ"}}) {
        Gene().WZoneSodoKubun(c.category);
        Gene().SnowZone(1);
        Gene().SnowHeight(100);
        Gene().SnowUnitWeight(30);
        const std::vector<GeneralLine> l = Outline(2);
        EXPECT_EQ(At(l, "風圧力").text,
                  std::string("風圧力地表面粗度区分 : ") + c.numeral + "   Vo = 34 m/s");
        EXPECT_EQ(At(l, "積雪地域").text,
                  "積雪地域 : 多雪地域   積雪高さ 100 cm   単位重量 30 N/㎡/cm");
        // Drops this round's pages, so the next call of Outline collects its own lines and not
        // those of the category before.
        Prn().AbortDoc();
    }
    EXPECT_EQ(ErrCollector()->GetErrMsg(1), "");
}

// A heavy-snow zone with height 0 prints the zone name without height and weight. The problem goes
// to the error collector as message 1, and the items after it are still printed.
TEST_F(GeneralChapterTest, HeavySnowWithoutLoadIsFiledAndTheOutlineGoesOn) {
    Gene().SnowZone(1);
    Gene().SnowHeight(0);
    const std::vector<GeneralLine> l = Outline(4);
    EXPECT_EQ(At(l, "積雪地域").text, "積雪地域 : 多雪地域   ");
    EXPECT_TRUE(HasLine(l, "7) 地業   : "));
    EXPECT_NE(ErrCollector()->GetErrMsg(1).find("多雪地域で積雪荷重が 0 となっている"),
              std::string::npos);
}

TEST_F(GeneralChapterTest, ConventionalTypesInSimplifiedModeGoStraightToThePolicy) {
    for (int16_t type : {1, 3}) {
        CurrentAppType = type;
        EasyMode = 1;
        const std::vector<GeneralLine> l = Outline(type);
        EXPECT_TRUE(HasLine(l, "3) 構造   : ")) << type;
        EXPECT_EQ(At(l, "建築場所　　　: ").text, "建築場所　　　: 京都市左京区");
        // In these types the address stands right under the name, at 26, and pushes the use item
        // one line down to 34. In the type-4 outline the use item is itself at 26.
        EXPECT_NEAR(At(l, "建築場所　　　: ").y, 26, 1e-3);
        EXPECT_NEAR(At(l, "1) 用途").y, 34, 1e-3);
        // The bare number with its bracket is enough as a head: it rules out the item whatever
        // caption would follow.
        for (const char* item : {"4)", "5)", "6)", "7)"}) EXPECT_FALSE(HasLine(l, item)) << item;
        // The policy follows the heights; in these types the section is no
        // bookmark.
        EXPECT_GT(At(l, "　1.2 設計方針").y, At(l, "各階横架材天端間間隔").y);
        EXPECT_TRUE(HasLine(l, kStandards));
        EXPECT_EQ(Prn().Mokuji().size(), 1u);
        Prn().AbortDoc();
    }
}

// With weights per member the last value of each record is a load in N/㎡ and not a finish row. The
// walls carry 600, 1200 and 600, which print as "600 , 1200". No floor is put, yet a floor line is
// expected right below the roof's.
TEST_F(GeneralChapterTest, ConventionalTypesWithWeightsPerMember) {
    CurrentAppType = 1;
    Gene().ZaiFinish(1);
    Put(kind::kWall, 1, {Rec(1, 1, 5, 1, 600), Rec(5, 1, 5, 4, 1200), Rec(1, 4, 5, 4, 600)});
    Put(kind::kEyane, 2, {Rec(1, 1, 5, 4, 900)});
    const std::vector<GeneralLine> l = Outline(1);
    const GeneralLine head = At(l, "4) 地震力算定重量");
    EXPECT_EQ(head.text, "4) 地震力算定重量   : N/㎡　");
    // The first weight shares the heading's line.
    EXPECT_EQ(At(l, "屋根").text, "屋根　　　　　　900");
    EXPECT_NEAR(At(l, "屋根").y, head.y, 1e-3);
    EXPECT_NEAR(At(l, "床　").y, head.y + 8, 1e-3);
    EXPECT_EQ(At(l, "外壁").text, "外壁　　　　　　600 , 1200");
    // Lists without values, and the balcony without a member, are left out.
    for (const char* none : {"バルコニー", "内壁", "手摺", "補助壁", "分布荷重", "集中荷重"})
        EXPECT_FALSE(HasLine(l, none)) << none;
    EXPECT_TRUE(HasLine(l, "5) 建設地 : "));
}

// Three rules are held here: repeats are dropped, the order of first appearance is kept across
// levels, and a kind without members gives an empty string. The separator is a comma with a blank
// on both sides.
TEST_F(GeneralChapterTest, MemberValueListKeepsEachValueOnceInOrder) {
    Put(kind::kWall, 1, {Rec(1, 1, 2, 1, 600), Rec(2, 1, 3, 1, 1200), Rec(3, 1, 4, 1, 600)});
    EXPECT_EQ(MemberValueList(kind::kWall), "600 , 1200");
    // 60 and 600 are two values; zero and deleted members count for nothing.
    Put(kind::kBwall, 2, {Rec(1, 1, 2, 1, 60), Rec(9999, 1, 3, 1, 5), Rec(2, 1, 3, 1, 0)});
    // The value 60 from the level below is a part of the text "600", so this pair shows that whole
    // values are compared. The 5 of the record whose first coordinate is 9999 must not turn up,
    // and 62.5 keeps its decimal while 600 gets none.
    Put(kind::kBwall, 3, {Rec(1, 1, 2, 1, 600), Rec(1, 2, 2, 2, 62.5f)});
    EXPECT_EQ(MemberValueList(kind::kBwall), "60 , 600 , 62.5");
    // Floors from the second level on.
    Put(kind::kEyuka, 1, {Rec(1, 1, 2, 2, 700)});
    Put(kind::kEyuka, 2, {Rec(1, 1, 2, 2, 800)});
    EXPECT_EQ(MemberValueList(kind::kEyuka), "800");
    EXPECT_EQ(MemberValueList(kind::kInwall), "");
}

// Mode 1 asks whether some member names the given row. Mode 2 asks whether the kind has a member,
// whatever its row: the wall put here names row 2, yet row 1 gives 1 in mode 2 and 0 in mode 1.
TEST_F(GeneralChapterTest, FinishRowInUseByModeAndKind) {
    Put(kind::kWall, 2, {Rec(1, 1, 2, 1, 2)});
    PolyRec poly;
    poly.x = {1, 2, 2, 0};
    poly.y = {1, 1, 2, 0};
    poly.p1 = 3;
    // A floor entered as a polygon is stored under another kind but has to count as a floor. No
    // plain floor is put in this test, so the two kEyuka cases that expect 1 rest on this record.
    PolyMemberSet(kind::kEyuka3, 2, 1, poly);
    struct Case {
        int16_t kind, row, mode, want;
    };
    for (const Case c : {Case{kind::kWall, 2, 1, 1}, Case{kind::kWall, 1, 1, 0},
                         Case{kind::kWall, 1, 2, 1}, Case{kind::kEyuka, 3, 1, 1},
                         Case{kind::kEyuka, 1, 2, 1}, Case{kind::kEyane, 1, 2, 0},
                         Case{kind::kColm, 1, 2, 0}, Case{kind::kInwall, 2, 1, 0}})
        EXPECT_EQ(FinishRowInUse(c.kind, c.row, c.mode), c.want)
            << c.kind << " " << c.row << " " << c.mode;
}

// From the roof line down, each label takes one 8 mm line: wall +8, inner wall +16, floor +24,
// ceiling +32, and the site item +40. A label without a value still takes its line, while the
// balcony, with no member, takes none.
TEST_F(GeneralChapterTest, FinishesPrintRowsInUseAndSkipDummies) {
    VQGene& g = Gene();
    gModel.RoofSlope = 4;
    // Roofs: row 1 a dummy (no frame load), row 2 used.
    g.FinishRoof().Add("ダミー,0,0,0,0,,1");
    g.FinishRoof().Add("瓦葺き,0,900,900,0,,2");
    g.FinishWall().Add("サイディング,600,600,,0");
    g.FinishInWall().Add("石膏ボード,200,200,,0");
    g.FinishFlor().Add("フローリング,600,600,600,1,,0");
    g.FinishCeiling().Add("クロス,0,0");
    Put(kind::kEyane, 3, {Rec(1, 1, 5, 4, 2)});
    Put(kind::kWall, 1, {Rec(1, 1, 5, 1, 1)});
    // An inner wall naming a row the list does not have.
    Put(kind::kInwall, 1, {Rec(2, 1, 2, 4, 5)});
    Put(kind::kEyuka, 2, {Rec(1, 1, 5, 4, 1)});
    const std::vector<GeneralLine> l = Outline(4);
    const GeneralLine roof = At(l, "屋根       :    ");
    EXPECT_NEAR(roof.x, 35, 1e-3);
    EXPECT_NEAR(At(l, "4) 仕上").y, roof.y, 1e-3);
    EXPECT_EQ(At(l, "瓦葺き").text, "瓦葺き    4.0寸勾配");
    EXPECT_NEAR(At(l, "瓦葺き").x, 60, 1e-3);
    EXPECT_NEAR(At(l, "瓦葺き").y, roof.y, 1e-3);
    EXPECT_FALSE(HasLine(l, "ダミー"));
    EXPECT_NEAR(At(l, "外壁").y, roof.y + 8, 1e-3);
    EXPECT_NEAR(At(l, "サイディング").y, roof.y + 8, 1e-3);
    // No inner-wall row in use: its label alone, the next one a line lower.
    const GeneralLine inner = At(l, "内壁       :    ");
    EXPECT_NEAR(inner.y, roof.y + 16, 1e-3);
    EXPECT_FALSE(HasLine(l, "石膏ボード"));
    EXPECT_NEAR(At(l, "床         :    ").y, inner.y + 8, 1e-3);
    EXPECT_NEAR(At(l, "フローリング").y, inner.y + 8, 1e-3);
    // No balcony member: no balcony label; the ceiling with no use test.
    EXPECT_FALSE(HasLine(l, "ﾊﾞﾙｺﾆｰ"));
    EXPECT_NEAR(At(l, "天井       :    ").y, inner.y + 16, 1e-3);
    EXPECT_NEAR(At(l, "クロス").y, inner.y + 16, 1e-3);
    EXPECT_NEAR(At(l, "5) 建設地").y, inner.y + 24, 1e-3);
}

// A roof finish is defined but no roof member uses it, so its label has no value beside it. The
// label must still move the print down a line, or the wall would land on top of it.
TEST_F(GeneralChapterTest, RoofListWithoutRowInUseKeepsItsLabelApart) {
    Gene().FinishRoof().Add("瓦葺き,0,900,900,0,,2");
    Gene().FinishWall().Add("サイディング,600,600,,0");
    Put(kind::kWall, 1, {Rec(1, 1, 5, 1, 1)});
    const std::vector<GeneralLine> l = Outline(4);
    EXPECT_NEAR(At(l, "外壁").y, At(l, "屋根       :    ").y + 8, 1e-3);
}

TEST_F(GeneralChapterTest, SeismicZoneLines) {
    struct Case {
        int16_t zone;
        int16_t soft;
        const char* comment;
        size_t lines;
    };
    // The expected counts add up from parts: 3 lines for zone 5 or 1 for an ordinary zone, 2 more
    // for soft ground, 1 more for a comment. The second case is 3 + 2 + 1 = 6, the last one 1 + 2
    // = 3.
    for (const Case c : {Case{5, 0, "", 3}, Case{5, 1, "その他の係数", 6}, Case{1, 0, "", 1},
                         Case{1, 1, "", 3}}) {
        VQGene& g = Gene();
        g.EZoneIndex(c.zone);
        g.EZoneName("京都府");
        g.EZoneSpecialName("特定行政庁の指定");
        g.EZoneValue(1.0f);
        g.NanjyakuJiban(c.soft);
        g.EJibanWarimasi(1.5f);
        g.JibanName("第3種地盤");
        g.EZoneComment(c.comment);
        g.EZoneOtherFactor(1.2f);
        OpenJob();
        // Called directly and not through the outline, so the page holds nothing but the site and
        // zone lines.
        PrintSiteAndZone();
        std::vector<GeneralLine> zone;
        // Keeps the lines at x 35 and so leaves out the item caption at 10. The count is asserted
        // next because the checks below index into this list, some of them from its end.
        for (const GeneralLine& l : Lines(0))
            if (std::fabs(l.x - 35) < 1e-3) zone.push_back(l);
        // The address line, then the zone text.
        ASSERT_EQ(zone.size(), c.lines + 1) << c.zone << " " << c.soft;
        EXPECT_EQ(zone[0].text, "建築場所 : 京都市左京区");
        const std::string pad(11, ' ');
        // Zone 5 prints the special name, the others the ordinary one. The name's eight full-width
        // characters count as two each, which makes the 16. After the four blanks of filling come
        // three more before "Zs".
        if (c.zone == 5) {
            // The name fitted to 20 bytes: 16 and four blanks.
            EXPECT_EQ(zone[1].text, "地震地域 : 特定行政庁の指定       Zs = 1.00");
            EXPECT_EQ(zone[2].text, pad + "用途係数                I = 1.00");
            EXPECT_EQ(zone[3].text, pad + "標準せん断係数         Co = 0.20");
        } else {
            EXPECT_EQ(zone[1].text, "地震地域 : 京都府");
        }
        if (c.soft) {
            // The two soft-ground lines are found from the end, since the number of lines before
            // them varies. A comment, when there is one, comes after them and moves both one place
            // further from the end.
            EXPECT_EQ(zone[zone.size() - (*c.comment ? 3 : 2)].text,
                      pad + "地盤種別                    第3種地盤");
            EXPECT_EQ(zone[zone.size() - (*c.comment ? 2 : 1)].text,
                      pad + "地盤種別による割増率        1.50");
        }
        if (*c.comment) {
            EXPECT_EQ(zone.back().text, pad + "その他の係数 = 1.20");
        }
        Prn().AbortDoc();
    }
}

// One direction over its limit is enough: 11.1 by 8.0 gives the plan. 10.9 by 20.0 gives none, so
// a depth of exactly 20 is still within the limit.
TEST_F(GeneralChapterTest, OutlinePlanOnlyBeyondElevenByTwentyMetres) {
    struct Case {
        float x, y;
        bool plan;
    };
    for (const Case c : {Case{10.9f, 20.0f, false}, Case{11.1f, 8.0f, true}}) {
        gModel.Axes.pos[0] = {0, 0, 0, 1.0f, 1.0f + c.x, 2.0f + c.x};
        gModel.Axes.pos[1] = {0, 0, 0, 1.0f, 1.0f + c.y, 2.0f + c.y};
        // The floor reaches from the fourth axis to the fifth in both directions, so its size is
        // exactly the case's x by y. The last axis lies 1 m beyond it.
        Put(kind::kEyuka, 1, {Rec(1.0f, 1.0f, 1.0f + c.x, 1.0f + c.y)});
        OpenJob();
        int16_t start = 1;
        EXPECT_EQ(PrintGeneralAlone(start, 0), 0);
        // The figure's title is its bookmark.
        std::vector<std::string> figures;
        for (const auto& m : Prn().Mokuji())
            if (m.text.find("平面図") != std::string::npos) figures.push_back(TrimText(m.text));
        EXPECT_EQ(figures, c.plan ? std::vector<std::string>{"概略平面図"}
                                  : std::vector<std::string>{})
            << c.x << " x " << c.y;
        Prn().AbortDoc();
    }
}

TEST_F(GeneralChapterTest, GeneralAloneByApplicationType) {
    // Type 4: outline, policy, materials, loads; the zone map of a zoned plan.
    gModel.ZoningSetting = 1;
    OpenJob();
    int16_t start = 1;
    PrintGeneralAlone(start, 0);
    const auto all = AllLines();
    EXPECT_TRUE(HasLine(all, "(ii) 鉄筋 および コンクリート"));
    // The loads are section 1.4 here because the materials come before them as 1.3. In type 1
    // there is no materials section, and the same loads carry the number 1.3 in the check further
    // down.
    EXPECT_TRUE(HasLine(all, "　1.4 仮定荷重"));
    bool zoneMap = false;
    for (const auto& m : Prn().Mokuji()) zoneMap |= TrimText(m.text) == "ゾーン区画図";
    EXPECT_TRUE(zoneMap);
    EXPECT_TRUE(HasLine(AllLines(), "　1.2 設計方針"));
    Prn().AbortDoc();
    gModel.ZoningSetting = 0;
    // Types 1 and 3 stop after the outline with weights per member or in
    // the simplified mode.
    CurrentAppType = 1;
    struct Case {
        int16_t easy, zai;
        bool loads;
    };
    // Both switches must be off for the loads section to appear; either one alone stops the
    // chapter after the outline.
    for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}}) {
        EasyMode = c.easy;
        Gene().ZaiFinish(c.zai);
        OpenJob();
        PrintGeneralAlone(start, 0);
        const auto lines = AllLines();
        EXPECT_EQ(HasLine(lines, "　1.3 仮定荷重"), c.loads) << c.easy << " " << c.zai;
        EXPECT_FALSE(HasLine(lines, "(ii) 鉄筋 および コンクリート"));
        Prn().AbortDoc();
    }
}

// The project is taken away after the job is open, so there is a page that could be written on.
// The functions with a result must give 0 or an empty text; PrintSeismicWind returns nothing, so
// the empty page is its check.
TEST_F(GeneralChapterTest, WithoutAProjectNothingIsPrinted) {
    OpenJob();
    DocumentSet(nullptr);
    int16_t start = 1;
    EXPECT_EQ(PrintBuildingOutline(start, 4, "", ""), 0);
    EXPECT_EQ(PrintDesignPolicy(start, ""), 0);
    EXPECT_EQ(DesignPolicyText(), "");
    PrintSeismicWind("(v) 風圧力");
    EXPECT_TRUE(Lines(0).empty());
}

// ---- 1.2 design policy ----

TEST_F(GeneralChapterTest, PolicyOfABareWallQuantityProject) {
    CurrentAppType = 1;
    EXPECT_EQ(DesignPolicyText(), std::string(kStandards) + kEol + kEol);
}

TEST_F(GeneralChapterTest, ReferenceBooksLeaveOutTheAllowableStressBook) {
    // Two of the four entries must vanish: the allowable stress book and the empty one, which
    // would otherwise leave a blank line in the list.
    Gene().NoteReSet({"木造住宅の設計", "木造軸組工法住宅の許容応力度設計", "", "壁量計算の手引"});
    for (int16_t type : {1, 4}) {
        CurrentAppType = type;
        const std::string t = DesignPolicyText();
        // The line end is part of the search on purpose. In type 4 the policy itself quotes this
        // title, followed by a bracket and the edition, so the bare title would be found there; a
        // title directly before a line end can come from the book list alone.
        EXPECT_EQ(t.find("許容応力度設計\r\n"), std::string::npos) << t;
        const std::string books = std::string(kStandards) + kEol + kEol + "参考図書" + kEol +
                                  "木造住宅の設計" + kEol + "壁量計算の手引" + kEol + kEol;
        EXPECT_EQ(t.substr(0, books.size()), books) << type;
    }
}

// The fixed beginning and end are compared exactly. The line on the shear coefficient is searched
// for anywhere, so other lines may stand between the two parts.
TEST_F(GeneralChapterTest, AllowableStressPolicyWithoutBooks) {
    for (int16_t type : {2, 4}) {
        CurrentAppType = type;
        Document()->EarthP()->EpHensinValue(3);
        const std::string t = DesignPolicyText();
        const std::string head =
            std::string(kStandards) + kEol + kEol +
            "(財)日本住宅・木材技術センター「木造軸組工法住宅の許容応力度設計」(2008年版)" + kEol +
            kEol + "・特記なき限り「木造軸組工法住宅の許容応力度設計」(2008年版)の標準計算法による" +
            kEol;
        EXPECT_EQ(t.substr(0, head.size()), head) << t;
        EXPECT_EQ(t.find("参考図書"), std::string::npos);
        EXPECT_NE(t.find("・地震力は標準せん断力係数を0.3以上として検討する。\r\n"), std::string::npos);
        const std::string tail =
            std::string("・耐力壁に片筋かいがない場合､壁量検討､その他加力方向ケース区分なしとします｡") +
            kEol + "・加力方向による壁量（剛芯）に差がない場合も、加力方向ケース区分なしとします。" +
            kEol + kEol;
        EXPECT_TRUE(t.ends_with(tail)) << t;
    }
}

TEST_F(GeneralChapterTest, GradesAboveOneAndTheCommentLast) {
    CurrentAppType = 1;
    Jiku().RankE1(1);
    Jiku().WindRank(2);
    // The backquote in the stored comment stands for a line break, so one string becomes two
    // lines, each closed with its own line end. They follow the grades after an empty line.
    Gene().CalcComment("line1`line2");
    EXPECT_EQ(DesignPolicyText(), std::string(kStandards) + kEol + kEol +
                                      "・耐風等級（構造躯体の倒壊等防止及び損傷防止）: 2" + kEol +
                                      kEol + "line1" + kEol + "line2" + kEol);
    // A seismic grade of 0 reads as 1: nothing.
    Jiku().WindRank(0);
    Gene().CalcComment("");
    EXPECT_EQ(DesignPolicyText(), std::string(kStandards) + kEol + kEol);
}

// The housing edition judges its grades in its own chapter: above them the
// page says the grades are the aim, judged there, a shortfall on the result
// page; with no grade above 1, and in the other editions, nothing.
TEST_F(GeneralChapterTest, HousingGradesReadAsTheAim) {
    const std::string aim =
        std::string("・等級は目標とする等級。判定は「品確法の割増判定」による（不足は計算処理結果に示す）") + kEol;
    // In type 3 one raised grade, seismic or wind, brings the sentence. With both at 1 it is
    // absent, and in type 1 it is absent even with a grade of 2.
    const struct {
        int16_t type, e1, wind;
        bool said;
    } cases[] = {{3, 2, 1, true}, {3, 1, 2, true}, {3, 1, 1, false}, {1, 2, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.e1 << " " << c.wind);
        CurrentAppType = c.type;
        Jiku().RankE1(c.e1);
        Jiku().RankE2(1);
        Jiku().WindRank(c.wind);
        const std::string t = DesignPolicyText();
        EXPECT_EQ(t.find(aim) != std::string::npos, c.said) << t;
        if (c.said) {
            // Whichever grade was raised, it is 2, so the last grade line ends in ": 2" in both
            // cases. The sentence must come directly after it, with no empty line, and close the
            // text.
            EXPECT_TRUE(t.ends_with(": 2" + std::string(kEol) + aim)) << t;
        }
    }
    Jiku().RankE1(1);
    Jiku().WindRank(1);
}

TEST_F(GeneralChapterTest, ZoneWiseStudyLine) {
    CurrentAppType = 1;
    gModel.ZoningSetting = 2;
    // These flags are a global that TearDown does not reset, so the test keeps a copy and puts it
    // back itself. The checks in between are not fatal, so the restore is always reached.
    const auto kept = SkipPrintFlags;
    SkipPrintFlags = {0, 0, 0, 0};
    EXPECT_TRUE(DesignPolicyText().ends_with(std::string(kEol) + kEol +
                                             "・鉛直構面水平構面の検討は「ゾーン別検討」を行う" +
                                             kEol));
    // Switching on the second flag puts the article 46 check into the same sentence, in front of
    // the planes; it does not add a line of its own.
    SkipPrintFlags = {0, 1, 0, 0};
    EXPECT_TRUE(DesignPolicyText().ends_with(
        "・令46の検討および鉛直、水平構面の検討は「ゾーン別検討」を行う\r\n"));
    SkipPrintFlags = kept;
    gModel.ZoningSetting = 0;
}

// The omission note goes between the heading and the policy text, so the standards line moves from
// 16 to 24. In type 1 the section heading sets no bookmark, hence the empty list at the end.
TEST_F(GeneralChapterTest, PolicyPrintWithTheArticle46Omission) {
    CurrentAppType = 1;
    Gene().Rei46Out(1);
    OpenJob();
    int16_t start = 1;
    EXPECT_EQ(PrintDesignPolicy(start, ""), 1);
    const std::vector<GeneralLine> l = Lines(0);
    ASSERT_GE(l.size(), 3u);
    // An empty page: the heading at 8 after the break rule's 0.
    EXPECT_EQ(l[0].text, "　1.2 設計方針");
    EXPECT_NEAR(l[0].y, 8, 1e-3);
    EXPECT_EQ(l[1].text,
              "施行令46条第2項1号により令46条の「構造耐力上必要な軸組等」を省略する");
    EXPECT_NEAR(l[1].x, 10, 1e-3);
    EXPECT_NEAR(l[1].y, 16, 1e-3);
    EXPECT_EQ(l[2].text, kStandards);
    EXPECT_NEAR(l[2].y, 24, 1e-3);
    EXPECT_TRUE(Prn().Mokuji().empty());
}

// ---- seismic and wind data ----

class SeismicWindTest : public GeneralChapterTest {
protected:
    // Opens a fresh job on each call. A test that prints twice aborts the first job before it
    // calls again.
    std::vector<GeneralLine> Print(const std::string& title = "(v) 風圧力") {
        OpenJob();
        PrintSeismicWind(title);
        return AllLines();
    }
    // Item names and their values are separate texts on one row, the value at x 70. A missing
    // value gives an empty string, which shows in the caller's comparison; a missing name is
    // reported by At.
    static std::string ValueOf(const std::vector<GeneralLine>& l, const std::string& item) {
        const GeneralLine name = At(l, item);
        for (const GeneralLine& v : l)
            if (std::fabs(v.x - 70) < 1e-3 && std::fabs(v.y - name.y) < 1e-3) return v.text;
        return "";
    }
};

TEST_F(SeismicWindTest, SeismicItemsAndFormulas) {
    Gene().EZoneIndex(1);
    Gene().EZoneValue(0.9f);
    const std::vector<GeneralLine> l = Print();
    EXPECT_EQ(At(l, "(iv) 地震力").x, 10);
    EXPECT_EQ(ValueOf(l, "地域係数"), "Z  = 0.90");
    EXPECT_EQ(At(l, "地域係数").x, 20);
    EXPECT_NEAR(At(l, "設計用一次固有周期").y - At(l, "地域係数").y, 5, 1e-3);
    EXPECT_EQ(At(l, " T = ").text, " T = 0.03 * H");
    EXPECT_EQ(ValueOf(l, "振動特性係数"), "Rt = 1.0");
    EXPECT_EQ(ValueOf(l, "標準せん断力係数"), "Co = 0.20");
    EXPECT_EQ(ValueOf(l, "地震層せん断力係数の分布係数"),
              "Ai = 1 + ( 1/SQR(αi) - αi ) * 2 * T / ( 1 + 3 * T )");
    EXPECT_EQ(At(l, "Ci = ").text, "Ci = Z * Rt * Ai * Co");
}

TEST_F(SeismicWindTest, GradeAndSpecialZone) {
    struct Case {
        int16_t grade;
        const char* co;
    };
    // The grade multiplies the base coefficient and the line shows the whole sum: 0.20 * 1.25 =
    // 0.25 for grade 2 and 0.20 * 1.50 = 0.30 for grade 3.
    for (const Case c : {Case{2, "Co = 0.20 * 1.25 = 0.25  (等級 : 2)"},
                         Case{3, "Co = 0.20 * 1.50 = 0.30  (等級 : 3)"}}) {
        Jiku().RankE1(c.grade);
        EXPECT_EQ(ValueOf(Print(), "標準せん断力係数"), c.co);
        Prn().AbortDoc();
    }
    // A special zone without the special wall-length switch: Zs and I.
    Gene().EZoneIndex(5);
    Gene().EZoneValue(1.2f);
    Gene().MixStructure(2);
    Jiku().EUnitFlag(0);
    std::vector<GeneralLine> l = Print();
    EXPECT_EQ(ValueOf(l, "地域係数"), "Zs = 1.20");
    EXPECT_EQ(At(l, "Ci = ").text, "Ci = Zs * I * Rt * Ai * Co       (I:特殊地域の係数)");
    EXPECT_EQ(At(l, " T = ").text, " T = ( 0.02 + 0.01 * α ) * H   α:Hに対する木造部の高さの比");
    Prn().AbortDoc();
    Jiku().EUnitFlag(1);
    l = Print();
    EXPECT_EQ(ValueOf(l, "地域係数"), "Z  = 1.20");
    EXPECT_EQ(At(l, "Ci = ").text, "Ci = Z * Rt * Ai * Co");
}

TEST_F(SeismicWindTest, OneStoreyWindPartAndItsFigure) {
    Storeys({0.4f, 2.9f});
    Gene().Yanekoubai(4);
    const std::vector<GeneralLine> l = Print();
    EXPECT_EQ(At(l, "(v) 風圧力").x, 10);
    EXPECT_EQ(At(l, "(  N/㎡ )").x, 45);
    // atan(0.4) = 21.80°.
    EXPECT_EQ(At(l, "屋根  ").text, "屋根  4.0 寸勾配    θ = 21.80");
    EXPECT_FALSE(HasLine(l, "速度圧 q = "));
    const GeneralLine roof = At(l, "屋根        kz");
    EXPECT_EQ(roof.text, "屋根        kz = 1.000");
    EXPECT_EQ(roof.x, 25);
    // Wind grade 1: the velocity-pressure line is left out, its place kept.
    EXPECT_NEAR(roof.y - At(l, "屋根  ").y, 10, 1e-3);
    const GeneralLine storey = At(l, "1 階        kz = ");
    EXPECT_NEAR(storey.y, roof.y + 5, 1e-3);
    EXPECT_FALSE(HasLine(l, "2 階"));
    EXPECT_NEAR(At(l, "風力係数").y, storey.y + 5, 1e-3);
    // Two level lines: the mid-height of storey 1 (0.4 + 2.9 / 2) and the
    // building height above them, and a circle at each end of each.
    // Each height in metres.
    EXPECT_EQ(At(l, "1.850").text, "1.850 m");
    // The building height is calculated by the project, so the expected text is formatted from
    // that value and not written down as a number.
    const std::string top = FormatNumber(Gene().EarthHei(), "0.000");
    EXPECT_EQ(At(l, top).text, top + " m");
    int circles = 0;
    // Shapes are not texts, so they are read from the page being composed. Ellipses under 1 mm
    // wide are taken as the end marks; two level lines with two ends each make 4.
    for (const auto& item : Prn().Library().CurrentPage().items)
        if (const auto* s = std::get_if<PrintShapeItem>(&item))
            circles += s->kind == PrintShapeItem::Ellipse && s->x2 - s->x1 < 1;
    EXPECT_EQ(circles, 4);
    // These counts compare the whole text, not its beginning, so a longer text such as "0.400"
    // does not count as "0.4".
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const GeneralLine& x) { return x.text == "0.8kz"; }), 2);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const GeneralLine& x) { return x.text == "0.4"; }), 2);
}

TEST_F(SeismicWindTest, WindGradeTwoAndTwoStoreys) {
    Jiku().WindRank(2);
    const std::vector<GeneralLine> l = Print();
    const GeneralLine q = At(l, "速度圧 q = ");
    EXPECT_EQ(q.x, 15);
    // q * 1.2 on the same line, both whole newtons.
    const float qv = std::stof(q.text.substr(std::string("速度圧 q = ").size()));
    EXPECT_NE(q.text.find(" * 1.2 = " + FormatNumber(1.2 * qv, "0") + "  (等級 : 2)"),
              std::string::npos)
        << q.text;
    EXPECT_LT(At(l, "2 階        kz").y, At(l, "1 階        kz").y);
}

// Two conditions together drop the wind part: type 1 and the projected-area flag. The second half
// keeps the flag and changes the type to show that the flag alone does not drop it.
TEST_F(SeismicWindTest, WallQuantityProjectWithProjectedAreasPrintsOnlyTheSeismicPart) {
    CurrentAppType = 1;
    Document()->Rei46()->MitukeCalcFlag(1);
    std::vector<GeneralLine> l = Print();
    EXPECT_TRUE(HasLine(l, "Ci = "));
    EXPECT_FALSE(HasLine(l, "(v) 風圧力"));
    EXPECT_FALSE(HasLine(l, "屋根        kz"));
    Prn().AbortDoc();
    // Type 4 with the same flag: the wind part too.
    CurrentAppType = 4;
    l = Print();
    EXPECT_TRUE(HasLine(l, "屋根        kz"));
}

// ---- the report run and the preview give the same chapter ----

TEST_F(GeneralChapterTest, ReportRunAndGeneralAloneGiveTheSameSections) {
    // The guard has to live until both prints are done, since the run and the stand-alone chapter
    // read the same database.
    const DatabaseReset reset = MaterialsAndLoads();
    Gene().NoteReSet({"木造住宅の設計"});
    // Through the dispatch of the report run: codes 3 to 6.
    WoodPrint dlg;
    dlg.PrintJobType(4);
    dlg.ListSet(PrintListIkkan(4, PrintListSettings{}, dlg.out));
    OpenJob();
    for (size_t i = 0; i < dlg.List().size(); ++i) {
        const ChapterCode code = dlg.List()[i].code;
        if (code < 3 || code > 6) continue;
        // Each section begins with fresh counters, while all sections share one open job and so
        // follow one another on the same pages.
        int16_t start = 1, last = 0;
        EXPECT_GT(ChapterPrintIkkan(dlg, code, start, last, static_cast<int16_t>(i)), 0) << code;
    }
    std::vector<GeneralLine> run = AllLines();
    Prn().AbortDoc();
    OpenJob();
    int16_t start = 1;
    PrintGeneralAlone(start, 0);
    std::vector<GeneralLine> alone = AllLines();
    // The headings are the list's in the run; all else is the same.
    auto body = [](std::vector<GeneralLine> v) {
        std::vector<std::string> t;
        for (const GeneralLine& l : v)
            if (l.x > 1e-3) t.push_back(l.text + "@" + FormatNumber(l.x, "0.0") + "," +
                                        FormatNumber(l.y, "0.0"));
        return t;
    };
    EXPECT_EQ(body(alone), body(run));
    // Two empty chapters would also be equal, so the run is checked for a line from each part as
    // well.
    for (const char* want : {kStandards, "木造住宅の設計", "(i) 木材", "(ii) 鉄筋 および コンクリート",
                             "(iii) 金物", "(i)  固定荷重", "(ii) 屋根 および 床の設計荷重",
                             "(iii)  積雪荷重", "(iv) 地震力"})
        EXPECT_TRUE(HasLine(run, want)) << want;
}

// Chapter 1 of a type-4 house as a PDF, read back as text.
TEST_F(GeneralChapterTest, ChapterOneReadsBackFromPdf) {
    ZEL_NEEDS(HaveTool("pdftotext"), "poppler tools missing");
    PlatformServices s;
    // The Qt font metrics are installed before the new print engine is created, so the layout uses
    // the same library that later draws the PDF.
    s.fontMetrics = std::make_shared<QtFontMetrics>();
    Platform::Install(s);
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    Gene().Project("東山");
    Gene().EZoneName("京都府");
    const DatabaseReset reset = MaterialsAndLoads();
    OpenJob();
    int16_t start = 1;
    PrintGeneralAlone(start, 0);
    // Closing the job hands the finished document to the fixture's output, from where it is
    // rendered. The two asserts keep back() from being called on an empty list.
    ASSERT_TRUE(Prn().EndDoc());
    ASSERT_FALSE(out->delivered.empty());
    TempDir dir;
    const std::string pdf = dir.File("chapter1.pdf");
    std::string error;
    ASSERT_TRUE(RenderPrintPdf(out->delivered.back().doc, pdf, &error)) << error;
    const std::string text = RunTool("pdftotext -layout '" + pdf + "' -");
    // Some numbers are results, not inputs. The floor loads are the live load plus the 340 of the
    // tatami: 1800 + 340 = 2140, 1300 + 340 = 1640, 600 + 340 = 940. For the wood, 1770 * 1.1 / 3
    // = 649 and 1770 * 2 / 3 = 1180.
    for (const char* want :
         {"1. 一般事項", "1.1 建物概要", "建築物の名称", "東山", "2階建て",
          "土台天端 GL+0.400", "2.900", "2.800", "地震地域 : 京都府", "1.2 設計方針", kStandards,
          "1.3 使用材料 および 許容応力度", "(i) 木材", "すぎ 無等級", "649", "1180",
          "196.7", "1.4 仮定荷重", "(ii) 屋根 および 床の設計荷重", "2140", "1640", "940",
          "(iv) 地震力", "Co = 0.20", "kz = 1.000"})
        EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    // The outline holds both sections.
    ZEL_NEEDS(HaveTool("qpdf"), "qpdf missing");
    // The bookmarks are not part of the page text, so a second tool reads them from the PDF
    // structure. The titles are searched with their quotes, so each must match in full, without
    // leading blanks.
    const std::string json = RunTool("qpdf --json --json-key=outlines '" + pdf + "'");
    for (const char* title : {"1.3 使用材料 および 許容応力度", "1.4 仮定荷重"})
        EXPECT_NE(json.find(std::string("\"title\": \"") + title + "\""), std::string::npos)
            << title << "\n" << json;
}

}  // namespace
}  // namespace zel::test
