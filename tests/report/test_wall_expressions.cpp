// The wall chapters work their figures out in lines "expression = value":
// every such line of the printed report is worked out again from the page's
// own text (expression_guard.h), in the shipped samples in every edition
// they print and in a housing-performance house whose wall lines have
// different sums. The same house aims at seismic grade 2 and is short of it
// in one storey and direction: its result page names that, with no
// "正常に計算処理されました". With nothing short, the result page states the
// normal end and lists the check lines below it.
#include <set>
#include <string>
#include <vector>

#include "expression_guard.h"
#include "page_guard_run.h"

namespace zel::test {
namespace {

// The report's wall chapters, by their codes in the chapter list: wall
// specifications, wall lines and Ld, floor and projected areas, Article 46,
// wall-ratio, eccentricity, walls on beams, quasi-walls and the housing
// chapter.
const std::set<int16_t> kWallChapters = {10, 11, 12, 13, 14, 17, 32, 33, 34, 36, 39, 53, 58};

class WallExpressionTest : public ::testing::Test {
protected:
    static std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }
    std::string Copy(const std::string& from, const std::string& name) {
        const std::string file = work.File(name);
        WriteFileBytes(file, ReadFileBytes(from));
        return file;
    }
    // The texts of the result page and the page after it, one a line.
    static std::vector<std::string> ResultTexts(const PrintDocument& doc) {
        std::vector<std::string> out;
        const std::size_t result = report_text::ResultPage(doc);
        for (std::size_t p = result; p < doc.pages.size() && p < result + 2; ++p)
            for (const std::string& t : PageTexts(doc.pages[p])) out.push_back(t);
        return out;
    }
    static bool Holds(const std::vector<std::string>& texts, const std::string& part) {
        for (const std::string& t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    static void ExpectExpressionsHold(const std::string& house,
                                      const EveryPrintTypeRun::Documents& docs) {
        for (const auto& [type, doc] : docs) {
            const ExpressionReport r = ExpressionGuardRun(doc, house + " " + type, kWallChapters);
            EXPECT_GT(r.checked, 0u) << house << " " << type << ": no expression looked at";
            std::string all;
            for (std::size_t i = 0; i < r.faults.size() && i < 40; ++i) all += r.faults[i] + "\n";
            EXPECT_TRUE(r.faults.empty()) << r.faults.size() << " faults:\n" << all;
        }
    }

    TempDir work;
};

// The guard itself on a page laid out as the Ld list was: the formulas at
// x 0, their values in a column of their own at x 140, one line up from
// where they belong. Each value is then another line's; in one line with
// its own formula every value holds, a formula going on below itself too.
TEST_F(WallExpressionTest, GuardFindsValuesOfAnotherLine) {
    const auto page = [](const std::vector<std::pair<float, std::string>>& texts) {
        PrintPage p;
        p.frameFrom = texts.size();
        for (const auto& [x, t] : texts) {
            PrintTextItem item;
            item.x = x;
            item.y = 20 + 4 * static_cast<float>(p.items.size() / 2);
            item.text = t;
            p.items.push_back(item);
        }
        return p;
    };
    PrintDocument doc;
    // Formula and value by twos: (x, text), a row each.
    doc.pages.push_back(page({{0, "Y8 : 2.0 * 4.550"},
                              {140, " =  3.640 ( × )"},
                              {0, "Y5 : 2.0 * 1.820"},
                              {140, " = 10.920 ( ● )"},
                              {0, "Y0 : 2.0 * 5.460"},
                              {140, "-----------------"}}));
    doc.pages.push_back(page({{0, "Y8 : 2.0 * 4.550"},
                              {140, " =  9.100 ( ● )"},
                              {0, "Y5 : 2.0 * 1.820 + 4.0 * 0.910"},
                              {140, ""},
                              {0, "       + 1.5 * 0.455"},
                              {140, " =  7.963 ( × )"},
                              {0, "ΣW = 12,000 * 1.5"},
                              {140, " = 18,000 N"}}));
    doc.chapters.push_back({53, "品確法耐力壁の配置と有効壁長 Ld の算定", 0, 1});
    const ExpressionReport r = ExpressionGuardRun(doc, "planted", {53});
    ASSERT_EQ(r.faults.size(), 2u) << r.faults.size();
    EXPECT_NE(r.faults[0].find("planted p.1: \"Y8 : 2.0 * 4.550  =  3.640"), std::string::npos)
        << r.faults[0];
    EXPECT_NE(r.faults[1].find("\"Y5 : 2.0 * 1.820  = 10.920"), std::string::npos) << r.faults[1];
    // 2 + 3 on the first page; 3 held on the second: 2.0 x 1.820 + 4.0 x
    // 0.910 + 1.5 x 0.455 = 3.640 + 3.640 + 0.6825.
    EXPECT_EQ(r.checked, 5u);
    // Pages of no wall chapter are not looked at.
    EXPECT_EQ(ExpressionGuardRun(doc, "planted", {11}).checked, 0u);
}

// The samples in every print type they offer, the two-storey one also saved
// as a wall-quantity and a housing-performance project; both result pages
// state the normal end with the check lines of the standard rafter and
// purlin below it.
TEST_F(WallExpressionTest, SamplesEveryEdition) {
    const struct {
        const char* sample;
        const char* convertTo;  // nullptr: as shipped
    } houses[] = {{"sample_2.vqh", nullptr},
                  {"sample_3.vqh", nullptr},
                  {"sample_2.vqh", "converted.zah"},
                  {"sample_2.vqh", "converted.hai"}};
    for (const auto& h : houses) {
        const std::string label = std::string(h.sample) + (h.convertTo ? std::string(" ") + h.convertTo : "");
        SCOPED_TRACE(label);
        EveryPrintTypeRun run(Source(), work.path());
        ASSERT_TRUE(run.loaded);
        run.printAgain = false;
        const std::string file = Copy(Source() + "/sample/" + h.sample, h.sample);
        const auto docs = run.Print(h.convertTo ? run.Converted(file, work.File(h.convertTo)) : file);
        ASSERT_FALSE(docs.empty());
        ExpectExpressionsHold(label, docs);
        if (h.convertTo) continue;
        for (const auto& [type, doc] : docs) {
            const std::vector<std::string> result = ResultTexts(doc);
            EXPECT_TRUE(Holds(result, "*        正常に計算処理されました        *")) << type;
            if (type.find("一貫") == std::string::npos) continue;
            for (const char* member : {"垂木 [", "母屋 ["}) {
                EXPECT_TRUE(Holds(result, std::string("確認: ") + member)) << type << " " << member;
            }
        }
    }
}

// A housing-performance house drawn as a user draws it (the end-to-end
// walk's): two storeys of 7.28 × 5.46 m aiming at seismic grade 2. Its
// first storey's X lines Y0, Y3 and Y6 hold three, one and two bays of
// crossed braces (4.0 × 1.820 a bay): 21.840, 7.280 and 14.560, each
// printed with its own formula. Its second storey in X holds 2 × 4.0 ×
// 0.910 = 7.280 m against 18 × 1.37 × 39.749 / 100 = 9.80 m of grade 2:
// 0.74, a finding in the grades chapter and on the result page, which
// then does not read "正常に計算処理されました".
TEST_F(WallExpressionTest, GradesHouseShortOfItsGrade) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const auto docs = run.Print(Copy(std::string(ZEL_TEST_DATA) + "/report/grades_house.hai", "grades.hai"));
    ASSERT_EQ(docs.size(), 1u) << run.AskedAll();
    ExpectExpressionsHold("grades_house", docs);
    ExpectEveryPageGuarded("grades_house", docs);
    const PrintDocument& doc = docs.front().second;
    std::vector<std::string> lines;
    for (const PrintPage& page : doc.pages)
        for (const auto& [y, text] : expression_guard::Rows(page)) lines.push_back(report_text::Squeezed(text));
    for (const char* ld : {"Y6:4.0*3.640=14.560(●)", "Y3:4.0*1.820=7.280(◎)", "Y0:4.0*5.460=21.840(●)"})
        EXPECT_TRUE(Holds(lines, ld)) << ld;
    const std::string sentence = "★2 階のX方向の存在壁量が 耐震等級 2 の必要壁量に足りない。< 0.74 >";
    const PrintFinding* grade = nullptr;
    for (const PrintFinding& f : doc.findings)
        if (f.text == sentence) grade = &f;
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->home, "品確法の割増判定");
    ASSERT_EQ(grade->more.size(), 1u);
    EXPECT_EQ(grade->more[0],
              "  (2F の X方向の耐力壁を増やすか、倍率の高い仕様に変えてください。その階に切り替え、耐 "
              "ボタンで入力します)");
    // It stands in the grades chapter, below its tables.
    int first = -1, last = -1;
    for (const PrintChapterMark& c : doc.chapters)
        if (c.code == 53) first = c.firstPage, last = c.lastPage;
    EXPECT_GE(grade->page, first);
    EXPECT_LE(grade->page, last);
    const std::vector<std::string> result = ResultTexts(doc);
    EXPECT_TRUE(Holds(result, sentence));
    EXPECT_FALSE(Holds(result, "正常に計算処理されました"));
    // A grade above the aim is for information: grade 3 fails in 2F X too
    // (11.98 m), and wind grade 2 (7.30 m), with no finding of their own.
    for (const PrintFinding& f : doc.findings) {
        EXPECT_EQ(f.text.find("耐震等級 3"), std::string::npos) << f.text;
        EXPECT_EQ(f.text.find("耐風等級"), std::string::npos) << f.text;
    }
}

}  // namespace
}  // namespace zel::test
