// The chapter lists of the three print kinds: rows, codes and numbering.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "report/print_list.h"

namespace zel::test {
namespace {

// A two-storey wooden house with every chapter switch at its default.
PrintListSettings House() {
    // Storeys 1 and 2 are both wooden. Each call gives a fresh object, so a test may change its
    // copy or assign House() again to drop earlier switches.
    PrintListSettings s;
    s.firstWoodStorey = 1;
    s.topStorey = 2;
    return s;
}

std::vector<std::string> Texts(const ChapterList& rows) {
    std::vector<std::string> t;
    for (const auto& r : rows) t.push_back(r.text);
    return t;
}
std::vector<int> Codes(const ChapterList& rows) {
    std::vector<int> c;
    for (const auto& r : rows) c.push_back(r.code);
    return c;
}
// The text of the row with the code (the first one), "" when none.
std::string Row(const ChapterList& rows, int code) {
    for (const auto& r : rows)
        if (r.code == code) return r.text;
    return "";
}
bool Has(const ChapterList& rows, int code) { return !Row(rows, code).empty(); }

TEST(PrintList, IntegratedListOfATwoStoreyHouse) {
    const PrintListResult r = PrintListIkkan(4, House(), OutConditions{});
    // Rows stand in the order of the report, not of the codes: 34 and 39 come before 15, and 61
    // closes the list. Headings carry negative codes, 0 or ordinary ones such as 57 and 22.
    // Numbers in brackets start again at (1) under each heading.
    const std::vector<ChapterRow> expected{
        {"　表紙", 1},
        {"　1. 一般事項", -3},
        {"　　(1) 建物概要", 3},
        {"　　(2) 設計方針", 4},
        {"　　(3) 使用材料 および 許容応力度", 5},
        {"　　(4) 仮定荷重", 6},
        {"　　(5) 略伏図", 7},
        {"　　(6) 軸組図", 47},
        {"　2. 令46条の検討", -10},
        {"　　(1) 耐力壁の仕様", 10},
        {"　　(2) 耐力壁の配置と有効壁長 Ld の算定", 11},
        {"　　(3) 見付面積の算定", 12},
        {"　　(4) 床面積の算定", 13},
        {"　　(5) 令46条に定める所要壁長 Ln に対する有効壁長 Ld の比率", 14},
        {"　3. 水平力に対する鉛直構面の検討", -15},
        {"　　(1) 耐力壁の仕様", 34},
        {"　　(2) 梁上に載る耐力壁の剛性低減率の検討", 39},
        {"　　(3) 地震力用重量の算定", 15},
        {"　　(4) 風圧力の算定", 16},
        {"　　(5) 加力方向別耐力壁の耐力の算定", 17},
        {"　　(6) 地震層せん断力の算定と許容耐力に対する検定比の算定", 18},
        {"　　(7) 風圧力の許容耐力に対する検定比の算定", 20},
        {"　　(8) 鉛直構面応力図および検定比図", 43},
        {"　4. 水平構面と横架材端部接合部の引張耐力の検討", 57},
        {"　　(1) 地震力に対する検討", 19},
        {"　　(2) 風圧力に対する検討", 21},
        {"　　(3) 応力図・検定比図", 44},
        {"　5. 各部の設計", 22},
        {"　　5.1 軸力の算定", 0},
        {"　　　(1) 柱番号図", 8},
        {"　　　(2) 鉛直荷重時柱軸力の算定", 23},
        {"　　　(3) 鉛直荷重時柱軸力一覧表", 51},
        {"　　　(4) 水平荷重時柱軸力の算定", 24},
        {"　　　(5) 水平荷重時柱軸力一覧表", 52},
        {"　　5.2 柱の設計", 25},
        {"　　　(1) 標準検討", 48},
        {"　　　(2) 柱応力図 ・検定比図", 46},
        {"　　5.3 梁の設計", 26},
        {"　　　(1) 検定比表・梁部材断面表", 41},
        {"　　　(2) 個別断面算定", 42},
        {"　　　(3) 応力図・検定比図", 40},
        {"　　　(4) 梁の許容荷重表", 45},
        {"　　5.4 根太の設計", 27},
        {"　　5.5 垂木の設計", 28},
        {"　　5.6 母屋の設計", 29},
        {"　　5.7 柱の引き抜きに対する検討", 30},
        {"　　　(1) 柱頭柱脚接合部金物の仕様 [ 部材断面表 ]", 54},
        {"　　　(2) 引き抜き力の算定と接合部金物", 55},
        {"　　　(3) 土台・アンカーボルトの検討", 56},
        {"　6. 基礎の設計", 31},
        {"　計算処理結果", 61},
    };
    // A fatal assertion, since the loop below indexes r.rows by the expected size and would read
    // past the end of a shorter list.
    ASSERT_EQ(r.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.rows[i].text, expected[i].text) << i;
        EXPECT_EQ(r.rows[i].code, expected[i].code) << i;
    }
    // designChapterNo is the number given to 各部の設計, which also leads its sub-chapters 5.1 to 5.7.
    EXPECT_EQ(r.designChapterNo, 5);
    EXPECT_EQ(r.message, "一貫計算を行い、印刷します。");
}

TEST(PrintList, WithoutTheArticle46StudyTheChaptersMoveUp) {
    PrintListSettings s = House();
    // A value of 1 leaves the chapter out, heading -10 included. The later numbers close the gap:
    // 3 becomes 2, the design chapter goes from 5 to 4 and so its 5.1 reads 4.1.
    s.rei46Out = 1;
    const PrintListResult r = PrintListIkkan(2, s, OutConditions{});
    for (int code : {-10, 10, 11, 12, 13, 14}) EXPECT_FALSE(Has(r.rows, code)) << code;
    EXPECT_EQ(Row(r.rows, -15), "　2. 水平力に対する鉛直構面の検討");
    EXPECT_EQ(Row(r.rows, 57), "　3. 水平構面と横架材端部接合部の引張耐力の検討");
    EXPECT_EQ(Row(r.rows, 22), "　4. 各部の設計");
    EXPECT_EQ(Row(r.rows, 0), "　　4.1 軸力の算定");
    EXPECT_EQ(Row(r.rows, 31), "　5. 基礎の設計");
    EXPECT_EQ(r.designChapterNo, 4);
}

TEST(PrintList, WallQuantityPrintEndsWithTheDiaphragmChapter) {
    PrintListSettings s = House();
    const PrintListResult plain = PrintListIkkan(-4, s, OutConditions{});
    EXPECT_EQ(plain.message, "壁量計算を行い、印刷します。");
    ASSERT_GE(plain.rows.size(), 2u);
    EXPECT_EQ(plain.rows[plain.rows.size() - 2].code, 44);
    EXPECT_EQ(plain.rows.back().text, "　計算処理結果");
    // The list stops before the design chapter, so there is no number to give and the field is 0.
    EXPECT_EQ(plain.designChapterNo, 0);

    // Zoning does two things: chapters 2 to 4 are renamed as studies of the whole, and two zone
    // chapters follow as 5 and 6, before the result row.
    s.zoned = 1;
    const PrintListResult zoned = PrintListIkkan(-2, s, OutConditions{});
    const std::vector<std::string> texts = Texts(zoned.rows);
    const std::vector<std::string> tail(texts.end() - 4, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"　　(3) 応力図・検定比図", "　5. 令46条のゾーン別検討",
                                              "　6. 鉛直構面・水平構面のゾーン別検討", "　計算処理結果"}));
    EXPECT_EQ(Row(zoned.rows, -10), "　2. 令46条の全体検討");
    EXPECT_EQ(Row(zoned.rows, -15), "　3. 水平力に対する鉛直構面の全体検討");
    EXPECT_EQ(Row(zoned.rows, 57), "　4. 水平構面と横架材端部接合部の引張耐力の全体検討");
}

TEST(PrintList, ZoneRowsFollowTheLastNumberedChapter) {
    PrintListSettings s = House();
    s.zoned = 1;
    // After the foundation chapter of the integrated print.
    PrintListResult r = PrintListIkkan(4, s, OutConditions{});
    EXPECT_EQ(Row(r.rows, 500), "　7. 令46条のゾーン別検討");
    EXPECT_EQ(Row(r.rows, 600), "　8. 鉛直構面・水平構面のゾーン別検討");
    // After "各部の設計" when the mixed-structure part ends the list; the
    // Article 46 zone row goes with the Article 46 study.
    s.mixStructure = 2;
    s.rei46Out = 1;
    r = PrintListIkkan(4, s, OutConditions{});
    EXPECT_EQ(Row(r.rows, 50), "　鉄筋コンクリート造部の設計");
    EXPECT_FALSE(Has(r.rows, 31));
    EXPECT_FALSE(Has(r.rows, 500));
    // Without Article 46 the design chapter is 4. The row of code 50 has no number and takes the
    // place of the foundations, and row 500 is gone, so 600 gets 5.
    EXPECT_EQ(Row(r.rows, 600), "　5. 鉛直構面・水平構面のゾーン別検討");
    s.mixStructure = 1;
    EXPECT_EQ(Row(PrintListIkkan(4, s, OutConditions{}).rows, 50), "　鉄骨造部の設計");
}

TEST(PrintList, DesignSubChaptersFollowTheOutputConditions) {
    struct Case {
        int16_t optionOut, colmStress, girdStress;
        std::vector<std::string> rows;  // from "柱の設計" to "梁の許容荷重表"
    };
    // optionOutCount 3 adds the column row 個別断面算定, 0 leaves it out. ColmStressOut 1 shows the
    // column stress diagram with 3 but not with 0, and 2 hides it in both. GirdStressOut 2 drops
    // the beam diagram, which moves the load table from (4) to (3).
    const std::vector<Case> cases{
        {0, 1, 0,
         {"　　5.2 柱の設計", "　　　(1) 標準検討", "　　5.3 梁の設計", "　　　(1) 検定比表・梁部材断面表",
          "　　　(2) 個別断面算定", "　　　(3) 応力図・検定比図", "　　　(4) 梁の許容荷重表"}},
        {0, 2, 2,
         {"　　5.2 柱の設計", "　　　(1) 標準検討", "　　5.3 梁の設計", "　　　(1) 検定比表・梁部材断面表",
          "　　　(2) 個別断面算定", "　　　(3) 梁の許容荷重表"}},
        {3, 1, 1,
         {"　　5.2 柱の設計", "　　　(1) 標準検討", "　　　(2) 個別断面算定", "　　　(3) 柱応力図 ・検定比図",
          "　　5.3 梁の設計", "　　　(1) 検定比表・梁部材断面表", "　　　(2) 個別断面算定",
          "　　　(3) 応力図・検定比図", "　　　(4) 梁の許容荷重表"}},
        {3, 2, 0,
         {"　　5.2 柱の設計", "　　　(1) 標準検討", "　　　(2) 個別断面算定", "　　5.3 梁の設計",
          "　　　(1) 検定比表・梁部材断面表", "　　　(2) 個別断面算定", "　　　(3) 応力図・検定比図",
          "　　　(4) 梁の許容荷重表"}},
    };
    for (const Case& c : cases) {
        PrintListSettings s = House();
        s.optionOutCount = c.optionOut;
        OutConditions o;
        o.ColmStressOut = c.colmStress;
        o.GirdStressOut = c.girdStress;
        const ChapterList rows = PrintListIkkan(4, s, o).rows;
        std::vector<std::string> got;
        bool in = false;
        for (const auto& r : rows) {
            // The rows from 25 to 45 are kept, both included: the flag is set before the push and
            // the break comes after it.
            if (r.code == 25) in = true;
            if (in) got.push_back(r.text);
            if (r.code == 45) break;
        }
        EXPECT_EQ(got, c.rows) << c.optionOut << " " << c.colmStress << " " << c.girdStress;
    }
}

TEST(PrintList, SecondaryMembersAndSillRowsFollowTheSkipFlags) {
    struct Case {
        // A 1 skips an item: joists, rafters, purlins, sill, anchor bolts in that order. The last
        // two only shape the title of row 56: with 1, 0 it names the anchor bolts, with 0, 1 the
        // sill, and with two equal flags, 1, 1 included, it names both.
        std::array<int16_t, 5> fojyo;
        std::vector<std::string> rows;  // design sub-chapters from 4 on, then the sill row
    };
    const std::vector<Case> cases{
        {{1, 1, 1, 0, 0}, {"　　5.4 柱の引き抜きに対する検討", "　　　(3) 土台・アンカーボルトの検討"}},
        {{1, 0, 0, 1, 1},
         {"　　5.4 垂木の設計", "　　5.5 母屋の設計", "　　5.6 柱の引き抜きに対する検討",
          "　　　(3) 土台・アンカーボルトの検討"}},
        {{0, 1, 0, 1, 0},
         {"　　5.4 根太の設計", "　　5.5 母屋の設計", "　　5.6 柱の引き抜きに対する検討",
          "　　　(3) アンカーボルトの検討"}},
        {{0, 0, 1, 0, 1},
         {"　　5.4 根太の設計", "　　5.5 垂木の設計", "　　5.6 柱の引き抜きに対する検討",
          "　　　(3) 土台の検討"}},
    };
    for (const Case& c : cases) {
        PrintListSettings s = House();
        s.fojyoCalc = c.fojyo;
        std::vector<std::string> got;
        for (const auto& r : PrintListIkkan(4, s, OutConditions{}).rows)
            if (r.code == 27 || r.code == 28 || r.code == 29 || r.code == 30 || r.code == 56)
                got.push_back(r.text);
        EXPECT_EQ(got, c.rows);
    }
}

TEST(PrintList, VerticalPlaneRowsFollowTheDesignConditions) {
    PrintListSettings s = House();
    s.condV[0] = 1;             // quasi-bearing walls
    s.condHensin = {1, 1};      // eccentricity under both forces
    s.firstWoodStorey = 2;      // the only wooden storey is the top one
    s.condHorizon = 1;          // diaphragms omitted
    const ChapterList rows = PrintListIkkan(4, s, OutConditions{}).rows;
    // The new row 58 takes (2), while row 39 goes because the first wooden storey is also the top
    // one, so row 15 keeps its (3).
    EXPECT_EQ(Row(rows, 58), "　　(2) 準耐力壁の仕様");
    EXPECT_FALSE(Has(rows, 39));
    EXPECT_EQ(Row(rows, 15), "　　(3) 地震力用重量の算定 および 重心位置の算定");
    EXPECT_EQ(Row(rows, 16), "　　(4) 風圧力の算定 および 重心位置の算定");
    EXPECT_EQ(Row(rows, 17), "　　(5) 加力方向別耐力壁の耐力と偏心率の算定");
    EXPECT_EQ(Row(rows, 57), "　4. 水平構面の検討");
    for (int code : {19, 21, 44}) EXPECT_FALSE(Has(rows, code)) << code;
    // Walls on the beams of a mixed structure's wooden storey.
    s.condV[4] = 1;
    // condV[4] brings row 39 back even with a single wooden storey; it comes after 58 and so is
    // (3).
    EXPECT_EQ(Row(PrintListIkkan(4, s, OutConditions{}).rows, 39),
              "　　(3) 梁上に載る耐力壁の剛性低減率の検討");
}

TEST(PrintList, ConventionalListOfATypeOneHouse) {
    const PrintListResult r = PrintListZai(1, House(), 0);
    // Codes are shared with the integrated list, yet the rows may differ: 20 lacks its last words
    // here and 14 is a chapter of its own. Row 17 is absent while condHensin is at its default.
    const std::vector<ChapterRow> expected{
        {"　表紙", 1},
        {"　1. 一般事項", 3},
        {"　2. 床面積の算定", 32},
        {"　3. 見付面積の算定", 33},
        {"　4. 耐力壁の仕様", 34},
        {"　5. 耐力壁の配置と有効壁長 Ld の算定", 11},
        {"　6. 令46条に定める壁量の算定", 14},
        {"　7. 壁率比の算定", 36},
        {"　8. 仕口金物の仕様", 37},
        {"　9. 柱の仕口金物の選定", 38},
        {"　10. 水平力の精算検討", -15},
        {"　　(1) 地震力用重量の算定", 15},
        {"　　(2) 風圧力の算定", 16},
        {"　　(3) 地震層せん断力の算定と許容耐力に対する検定比の算定", 18},
        {"　　(4) 風圧力の許容耐力に対する検定比", 20},
        {"　計算処理結果", 61},
    };
    ASSERT_EQ(r.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(r.rows[i].text, expected[i].text) << i;
        EXPECT_EQ(r.rows[i].code, expected[i].code) << i;
    }
    EXPECT_EQ(r.message, "計算を行い、印刷します。");
}

TEST(PrintList, ConventionalListVariants) {
    PrintListSettings s = House();
    // Framing elevations without framing plans come after the joint hardware.
    s.zaiJikuGumiOut = 1;
    ChapterList rows = PrintListZai(1, s, 0).rows;
    EXPECT_FALSE(Has(rows, 7));
    EXPECT_EQ(Row(rows, 37), "　8. 仕口金物の仕様");
    // The elevations slip in between the two hardware chapters, so the column hardware moves from
    // 9 to 10.
    EXPECT_EQ(Row(rows, 47), "　9. 軸組図");
    EXPECT_EQ(Row(rows, 38), "　10. 柱の仕口金物の選定");
    // With the framing plans both come first.
    s.zaiFuseZuOut = 1;
    rows = PrintListZai(1, s, 0).rows;
    EXPECT_EQ(Row(rows, 7), "　2. 略伏図");
    EXPECT_EQ(Row(rows, 47), "　3. 軸組図");
    EXPECT_EQ(Row(rows, 32), "　4. 床面積の算定");

    // Type 3 on a zoned plan: three consecutive chapters at the end.
    s = House();
    s.zoned = 1;
    // condKaberitu 1 drops the wall ratios, chapter 7. The joint hardware, column hardware and
    // horizontal forces become 7, 8 and 9, which leaves 10 for row 53 and 11 and 12 for the zone
    // rows.
    s.condKaberitu = 1;
    rows = PrintListZai(3, s, 0).rows;
    EXPECT_FALSE(Has(rows, 36));
    EXPECT_EQ(Row(rows, 53), "　10. 品確法耐力壁の配置と有効壁長 Ld の算定");
    EXPECT_EQ(Row(rows, 500), "　11. 令46条のゾーン別検討");
    EXPECT_EQ(Row(rows, 600), "　12. 鉛直構面・水平構面のゾーン別検討");

    // The simplified mode has no horizontal-force chapter.
    rows = PrintListZai(1, House(), 1).rows;
    for (int code : {-15, 15, 16, 17, 18, 20}) EXPECT_FALSE(Has(rows, code)) << code;
    EXPECT_EQ(Codes(rows).back(), 61);

    // Eccentricity and projected areas from the drawing.
    s = House();
    // The first entry goes with the seismic row 15 and the second with the wind row 16: with {0,
    // 1} only the wind title gains the centre of gravity.
    s.condHensin = {0, 1};
    s.condV[5] = 1;
    s.mitukeCalcFlag = 1;
    rows = PrintListZai(1, s, 0).rows;
    // Without the wind rows 16 and 20 the sub-numbers close up: 15, 17 and 18 become (1), (2) and
    // (3).
    EXPECT_FALSE(Has(rows, 16));
    EXPECT_FALSE(Has(rows, 20));
    EXPECT_EQ(Row(rows, 15), "　　(1) 地震力用重量の算定");
    EXPECT_EQ(Row(rows, 17), "　　(2) 加力方向別耐力壁の耐力と偏心率の算定");
    EXPECT_EQ(Row(rows, 18), "　　(3) 地震層せん断力の算定と許容耐力に対する検定比の算定");
    s.condV[5] = 0;
    s.mitukeCalcFlag = 0;
    rows = PrintListZai(1, s, 0).rows;
    EXPECT_EQ(Row(rows, 16), "　　(2) 風圧力の算定 および 重心位置の算定");
    // Row 16 is back at (2), so the eccentricity row moves to (3); its title loses 加力方向別 once the
    // two switches are off.
    EXPECT_EQ(Row(rows, 17), "　　(3) 耐力壁の耐力と偏心率の算定");
}

// Every chapter of every edition is numbered alike, "n. title", as
// "1. 一般事項" always was.
TEST(PrintList, ChapterNumbersHaveOneForm) {
    PrintListSettings framed = House();
    framed.zaiFuseZuOut = framed.zaiJikuGumiOut = 1;
    PrintListSettings zoned = House();
    zoned.zoned = 1;
    const std::vector<ChapterList> lists{
        PrintListZai(1, House(), 0).rows,  PrintListZai(3, framed, 0).rows,
        PrintListZai(3, zoned, 0).rows,    PrintListIkkan(2, House(), OutConditions{}).rows,
        PrintListIkkan(4, zoned, OutConditions{}).rows,
    };
    int chapters = 0;
    for (const ChapterList& rows : lists)
        for (const ChapterRow& r : rows) {
            EXPECT_EQ(r.text.find("．"), std::string::npos) << r.text;
            // Skips the one full-width blank a row begins with, taken by its size in bytes because
            // it is a multibyte character.
            const std::string t = r.text.substr(std::string("　").size());
            // A digit right here marks a chapter. Deeper rows still start with a blank, and the
            // cover and result rows with a kanji. The cast matters because std::isdigit is
            // undefined for negative char values, which UTF-8 bytes can be.
            if (t.empty() || !std::isdigit(static_cast<unsigned char>(t[0]))) continue;
            ++chapters;
            const size_t dot = t.find_first_not_of("0123456789");
            EXPECT_EQ(t.compare(dot, 2, ". "), 0) << r.text;
        }
    // Keeps the test from passing on empty lists. The plain type 1 list brings 10 chapters and
    // each of the two type 3 lists 13, so these three already exceed 30.
    EXPECT_GT(chapters, 30);
}

// A legend names a chapter by the number it has in the report printed: the
// bearing-wall layout is chapter 5 of a plain conventional report, 7 when
// the framing plans and elevations come first, and (2) of chapter 2 in the
// integrated report; a report without it has nothing to refer to.
TEST(PrintList, ChapterReferenceIsTheNumberPrinted) {
    PrintListSettings s = House();
    EXPECT_EQ(ChapterReference(PrintListZai(3, s, 0).rows, 11),
              "5. 耐力壁の配置と有効壁長 Ld の算定");
    s.zaiFuseZuOut = s.zaiJikuGumiOut = 1;
    const ChapterList framed = PrintListZai(3, s, 0).rows;
    EXPECT_EQ(ChapterReference(framed, 11), "7. 耐力壁の配置と有効壁長 Ld の算定");
    // Plans, elevations, floor areas, projected areas, specifications,
    // layout, Article 46, wall ratios, joint and column hardware, the
    // horizontal forces: the housing-performance layout is the 13th.
    EXPECT_EQ(ChapterReference(framed, 53), "13. 品確法耐力壁の配置と有効壁長 Ld の算定");
    // The row itself only says (2), so the number of the chapter above it, 2, is put in front;
    // that chapter's title is left out.
    EXPECT_EQ(ChapterReference(PrintListIkkan(4, House(), OutConditions{}).rows, 11),
              "2.(2) 耐力壁の配置と有効壁長 Ld の算定");
    s = House();
    s.rei46Out = 1;
    EXPECT_EQ(ChapterReference(PrintListIkkan(4, s, OutConditions{}).rows, 11), "");
    // Type 1 has no row 53; a missing code and an empty list both give an empty text, not an
    // error.
    EXPECT_EQ(ChapterReference(PrintListZai(1, House(), 0).rows, 53), "");
    EXPECT_EQ(ChapterReference({}, 11), "");
}

TEST(PrintList, TitleIsTheRowLessItsFirstCharacter) {
    // One character goes, not one byte: the full-width blank takes three bytes in UTF-8. A second
    // blank stays as the indent of the sub-chapter.
    EXPECT_EQ(ChapterTitle("　　(1) 建物概要"), "　(1) 建物概要");
    EXPECT_EQ(ChapterTitle("　計算処理結果"), "計算処理結果");
    EXPECT_EQ(ChapterTitle("　"), "");
    EXPECT_EQ(ChapterTitle(""), "");
}

}  // namespace
}  // namespace zel::test
