// Beam allowable-load tables: the numbers against hand calculations, the
// layout of the file, its memo, and the printing of a table file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/progfolder.h"
#include "../print/pdf_tools.h"
#include "members/beam_table.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "print/qt/print_painter.h"
#include "print/vq_print.h"
#include "report/beam_table_print.h"
#include "report/open_print_job.h"
#include "test_support.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Module 0.910, width 105, すぎ 無等級 of the sample database.
BeamTableInput Sugi() { return {"0.910", "すぎ 無等級", " 2220", " 180", " 700000", "105"}; }

std::vector<std::string> Lines() { return BeamTableLines(Sugi()); }

// The index of the first line equal to the text.
size_t LineOf(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == text) return i;
    return std::string::npos;
}

// The fields of 10 after the first `lead` characters.
std::vector<std::string> Fields(const std::string& line, size_t lead) {
    std::vector<std::string> f;
    for (size_t p = lead; p < line.size(); p += 10) {
        std::string v = line.substr(p, 10);
        v.erase(0, v.find_first_not_of(' '));
        f.push_back(v);
    }
    return f;
}

TEST(BeamTable, AllowableStressesAndSections) {
    EXPECT_EQ(BeamAllowableStress(2220), 814);  // 814.0
    EXPECT_EQ(BeamAllowableStress(180), 66);    // 66.0
    // 2670 × 1.1 / 3 = 979.0; 2000 × 1.1 / 3 = 733.3; 2100 × 1.1 / 3 = 770.0.
    EXPECT_EQ(BeamAllowableStress(2670), 979);
    EXPECT_EQ(BeamAllowableStress(2000), 733);
    EXPECT_EQ(BeamAllowableStress(2100), 770);
    const BeamSection s = BeamSectionOf(105, 105);
    EXPECT_FLOAT_EQ(s.a, 110.25f);
    EXPECT_FLOAT_EQ(s.z, 192.9375f);
    EXPECT_NEAR(s.i, 1012.921875, 1e-3);
}

TEST(BeamTable, PointLoadDeflectionsAreTheSingleLoadFormula) {
    // Largest deflection of a simple beam under one load P at distance b
    // from a support: P·b·(L² − b²)^1.5 / (9·√3·L·EI); the load giving 1 cm.
    const BeamSection s = BeamSectionOf(120, 240);
    const float span = 273, e = 700000;
    auto byFormula = [&](double b) {
        const double l = span;
        return 9 * std::sqrt(3.0) * l * e * s.i / (b * std::pow(l * l - b * b, 1.5));
    };
    const auto third = BeamAllowableLoads(BeamLoadCase::kThird, s, span, 814, 66, e);
    const auto quarter = BeamAllowableLoads(BeamLoadCase::kQuarter, s, span, 814, 66, e);
    EXPECT_NEAR(third[2], byFormula(span / 3.0), third[2] * 1e-5);
    EXPECT_NEAR(quarter[2], byFormula(span / 4.0), quarter[2] * 1e-5);
    // Moments 2PL/9 and 3PL/16 against fb·Z; end shears 2P/3 and 3P/4
    // against fs·A/1.5, whatever the span.
    EXPECT_NEAR(third[0], 9 * 814 * s.z / (2 * span), 0.01);
    EXPECT_NEAR(quarter[0], 16 * 814 * s.z / (3 * span), 0.01);
    EXPECT_NEAR(third[1], 66 * s.a / 1.5 / (2.0 / 3), 0.01);
    EXPECT_NEAR(quarter[1], 66 * s.a / 1.5 / 0.75, 0.01);
}

TEST(BeamTable, FirstColumnOfTheSugiTable) {
    const auto lines = Lines();
    // Title and material with fb = 814, fs = 66.
    EXPECT_EQ(lines[0], "梁の許容荷重表    ( ﾓｼﾞｭｰﾙ  0.910   梁巾 = 105 )");
    EXPECT_EQ(lines[2],
              "　　　　　　使用材料  すぎ 無等級   Fb = 814  N/cm^2   Fs = 66  N/cm^2   E = "
              "700,000  N/cm^2");
    const size_t uniform = LineOf(lines, "等分布荷重");
    ASSERT_NE(uniform, std::string::npos);
    const size_t head = uniform + 2;
    EXPECT_EQ(lines[head].substr(0, std::string("梁せい").size() + 9), "梁せい      105");
    EXPECT_EQ(lines[head + 1].substr(0, 15), "A(cm^2)     110");
    EXPECT_EQ(lines[head + 2].substr(0, 15), "Z(cm^3)     193");
    EXPECT_EQ(lines[head + 3].substr(0, 15), "I(cm^4)   1,013");
    EXPECT_EQ(lines[head + 4], "");
    // Span 0.910: bending, shear, deflection; the first value ends in
    // column 15 like the first depth.
    EXPECT_EQ(lines[head + 5].substr(0, 15), "0.910    15,172");
    EXPECT_EQ(lines[head + 6].substr(0, 15), "         10,661");
    EXPECT_EQ(lines[head + 7].substr(0, 15), "         79,408");
    // Six modules, the last rows of the block.
    EXPECT_EQ(lines[head + 5 + 30].substr(0, 15), "5.460       421");
    EXPECT_EQ(lines[head + 5 + 31].substr(0, 15), "          1,776");
    EXPECT_EQ(lines[head + 5 + 32].substr(0, 15), "             61");

    const size_t centre = LineOf(lines, "中央集中荷重");
    ASSERT_NE(centre, std::string::npos);
    EXPECT_EQ(Fields(lines[centre + 7], 5)[0], "6,903");
    EXPECT_EQ(Fields(lines[centre + 8], 5)[0], "9,702");
    EXPECT_EQ(Fields(lines[centre + 9], 5)[0], "45,163");
}

TEST(BeamTable, DepthColumnsFollowTheWidth) {
    struct Case {
        const char* width;
        size_t columns;
        const char* first;
    };
    for (const Case c : {Case{"105", 14, "105"}, Case{"120", 13, "120"}, Case{"135", 12, "135"},
                         Case{"150", 11, "150"}}) {
        BeamTableInput in = Sugi();
        in.width = c.width;
        const auto lines = BeamTableLines(in);
        const size_t head = LineOf(lines, "等分布荷重") + 2;
        // After "梁せい": the first depth in 9 columns, the others in 10.
        const auto depths = Fields(" " + lines[head].substr(std::string("梁せい").size()), 0);
        ASSERT_EQ(depths.size(), c.columns) << c.width;
        EXPECT_EQ(depths.front(), c.first);
        EXPECT_EQ(depths.back(), "450");
        for (size_t r = head + 1; r < head + 4; ++r)
            EXPECT_EQ(Fields(lines[r], 5).size(), c.columns) << lines[r];
        EXPECT_EQ(Fields(lines[head + 5], 5).size(), c.columns);
    }
    EXPECT_EQ(BeamTableFirstDepth("150.0"), -1);
    EXPECT_EQ(BeamTableFirstDepth("100"), -1);
    BeamTableInput odd = Sugi();
    odd.width = "150.0";
    EXPECT_TRUE(BeamTableLines(odd).empty());
}

TEST(BeamTable, SpansAndFileLayout) {
    const auto lines = Lines();
    // Eleven spans per case: 1, 1.5, ..., 6 modules of 0.910 m.
    const char* spans[] = {"0.910", "1.365", "1.820", "2.275", "2.730", "3.185",
                           "3.640", "4.095", "4.550", "5.005", "5.460"};
    const size_t head = LineOf(lines, "等分布荷重") + 2;
    for (size_t k = 0; k < 11; ++k) {
        EXPECT_EQ(lines[head + 5 + 3 * k].substr(0, 5), spans[k]);
        EXPECT_EQ(lines[head + 6 + 3 * k].substr(0, 5), "     ");
    }
    // Case titles and the lines between them.
    const size_t centre = LineOf(lines, "中央集中荷重");
    const size_t third = LineOf(lines, "１／３点集中荷重");
    const size_t quarter = LineOf(lines, "１／４点集中荷重");
    const size_t block = 5 + 33;
    EXPECT_EQ(LineOf(lines, "等分布荷重"), 8u);
    EXPECT_EQ(centre, 8 + 2 + block + 1);
    EXPECT_EQ(lines[third - 2], "\f");
    EXPECT_EQ(third, centre + 2 + block + 2);
    EXPECT_EQ(quarter, third + 2 + block + 4);
    EXPECT_EQ(lines.size(), quarter + 4 + block);
    for (size_t i : {quarter + 1, quarter + 2, quarter + 3}) EXPECT_EQ(lines[i], "");
    EXPECT_EQ(lines[4], "　　　　　　　　　　　　　最大曲げﾓｰﾒﾝﾄに対する許容荷重 (  N/m   N )");
    EXPECT_EQ(lines[5],
              "　　　　　　　　　　　　　最大せん断力 に対する許容荷重 [1/1.5]  (  N/m   "
              "N )");
    // The shear rows of the point loads do not change with the span.
    EXPECT_EQ(lines[centre + 8], lines[centre + 8 + 30]);
}

TEST(BeamTable, FieldsOfTen) {
    EXPECT_EQ(BeamTableField(0, 10), std::string(10, ' '));
    EXPECT_EQ(BeamTableField(0.9f, 10), std::string(10, ' '));
    EXPECT_EQ(BeamTableField(1776.9f, 10), "     1,776");
    EXPECT_EQ(BeamTableField(12345678, 10), "12,345,678");
    EXPECT_EQ(BeamTableField(100000000, 10), "100,000,00");
}

TEST(BeamTable, WrittenFileAndItsMemo) {
    Platform::Reset();
    test::TempDir dir;
    const std::string path = dir.File("sugi105.vqg");
    std::string error;
    ASSERT_TRUE(CalGerd(Sugi(), path, error)) << error;
    const std::string bytes = test::ReadFileBytes(path);
    EXPECT_EQ(bytes.substr(0, 14), Utf8ToCp932("梁の許容荷重表").text);
    EXPECT_NE(bytes.find("\r\n\f\r\n\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\r\n\r\n\r\n\r\n\r\n\r\n\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(TableFileMemo(path), "すぎ 無等級 : ﾓｼﾞｭｰﾙ  0.910   梁巾 = 105");
    EXPECT_EQ(TableFileMemo(dir.File("none.vqg")), "");

    // A width outside the depths writes nothing.
    BeamTableInput odd = Sugi();
    odd.width = "150.0";
    EXPECT_FALSE(CalGerd(odd, dir.File("odd.vqg"), error));
    EXPECT_NE(error.find("150.0"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.File("odd.vqg")));
}

TEST(BeamTable, MemoOfOtherFiles) {
    // No "(" in the title: the species comes first all the same.
    EXPECT_EQ(TableFileMemoOf("許容荷重\r\n  使用材料 べいまつ  FB = 1\r\n"),
              "べいまつ : 許容荷重");
    // A line with "*" ends the scan with the width before it.
    EXPECT_EQ(TableFileMemoOf("表 (ﾓｼﾞｭｰﾙ 0.910)\r\n 材料 ひのき fb\r\n 120 * \r\nx 材料 y"),
              "ひのき : ﾓｼﾞｭｰﾙ 0.910  梁巾 = 120");
}

TEST(BeamTable, InputRefusalsAndNames) {
    EXPECT_EQ(BeamTableMissingInputs(Sugi()), "");
    EXPECT_EQ(
        BeamTableMissingInputs({"", "", "", "", "", ""}),
        "ﾓｼﾞｭｰﾙを設定してください\r\n材種を設定してください\r\nFbを設定してください\r\n"
        "Fsを設定してください\r\nYoung係数を設定してください\r\n部材巾を設定してください\r\n");
    EXPECT_EQ(BeamTableMissingInputs({"0.910", "", " 1", " 1", "", "105"}),
              "材種を設定してください\r\nYoung係数を設定してください\r\n");
    EXPECT_EQ(BeamTableFileName("table.txt"), "table.vqg");
    EXPECT_EQ(BeamTableFileName("a.b.vqg"), "a.vqg");
    EXPECT_EQ(BeamTableFileName("plain"), "plain.vqg");
}

TEST(BeamTable, FailedWriteLeavesTheOldFile) {
    Platform::Reset();
    test::TempDir dir;
    const std::string path = dir.File("old.vqg");
    test::WriteFileBytes(path, "old");
    std::string error;
    // A full disk.
    test::WithFileSizeLimit(1000, [&] { EXPECT_FALSE(CalGerd(Sugi(), path, error)); });
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(test::ReadFileBytes(path), "old");
}

// ---- printing ---------------------------------------------------------------------

class BeamTablePrint : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformServices s{platform.messages, platform.settings, platform.fileDialogs,
                           platform.events, platform.desktop};
        out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
        s.printOutput = out;
        Platform::Install(s);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        std::string error;
        ASSERT_TRUE(CalGerd(Sugi(), path, error)) << error;
    }
    void TearDown() override { ReportPrintEngineSet(nullptr); }
    // Texts of a page, bookmarks left out.
    std::vector<std::string> Texts(const PrintPage& page) {
        std::vector<std::string> t;
        for (const auto& i : page.items)
            if (const auto* x = std::get_if<PrintTextItem>(&i); x && !x->bookmark)
                t.push_back(x->text);
        return t;
    }
    test::ScriptedPlatform platform;
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    test::TempDir dir;
    std::string path = dir.File("sugi105.vqg");
};

TEST_F(BeamTablePrint, OwnJobTwoPagesLineForLine) {
    int16_t start = -1;
    intptr_t window = 0;
    std::string file = path;
    // The count is the page after the last one, where the next table starts.
    EXPECT_EQ(PrintBeamLoadTable(start, window, file, ""), 3);
    ReportPrintEngine().EndDoc();
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto& pages = out->delivered[0].doc.pages;
    ASSERT_EQ(pages.size(), 2u);
    const auto first = Texts(pages[0]);
    ASSERT_FALSE(first.empty());
    // Without a title the first line is the first 7 pt line.
    EXPECT_EQ(first[0], "梁の許容荷重表    ( ﾓｼﾞｭｰﾙ  0.910   梁巾 = 105 )");
    // The second page starts after the form feed: an empty line, the title.
    const auto second = Texts(pages[1]);
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(second[1], "１／３点集中荷重") << second[0];
}

TEST_F(BeamTablePrint, TitleBookmarkAndMissingFile) {
    int16_t start = -1;
    intptr_t window = 0;
    std::string file = path;
    EXPECT_EQ(PrintBeamLoadTable(start, window, file, " 梁の許容荷重表"), 3);
    ReportPrintEngine().EndDoc();
    ASSERT_EQ(out->delivered.size(), 1u);
    const PrintPage& page = out->delivered[0].doc.pages[0];
    bool marked = false;
    const PrintTextItem* rest = nullptr;
    const PrintTextItem* title = nullptr;
    for (const auto& i : page.items)
        if (const auto* t = std::get_if<PrintTextItem>(&i)) {
            if (t->bookmark) marked |= t->text == " 梁の許容荷重表";
            if (!t->bookmark && t->text == "梁の許容荷重表") title = t;
            if (!t->bookmark && t->text == "    ( ﾓｼﾞｭｰﾙ  0.910   梁巾 = 105 )") rest = t;
        }
    EXPECT_TRUE(marked);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(rest, nullptr);
    EXPECT_NEAR(rest->x - title->x, 45, 0.01);
    EXPECT_NEAR(rest->y, title->y, 0.01);

    std::string missing = dir.File("none.vqg");
    EXPECT_EQ(PrintBeamLoadTable(start, window, missing, ""), 0);
}

// Files that cannot be a table were printed as an empty chapter (not CP932,
// cut, empty) or passed over without a word (a folder, a pipe): now refused
// with the file and the reason, before any job opens.
TEST_F(BeamTablePrint, UnreadableTablesAreRefusedWithTheReason) {
    const std::string pipe = dir.File("pipe.vqg");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directory(dir.File("folder.vqg"));
    const struct {
        std::string file;
        const char* reason;
    } cases[] = {
        {test::DataPath("beam/empty.vqg"), "\" は空です。"},
        {test::DataPath("beam/not_cp932.vqg"), "\" の 3 行目に CP932 でない文字があります。"},
        {test::DataPath("beam/cut.vqg"), "\" の 3 行目に CP932 でない文字があります。"},
        {test::DataPath("beam/long_line.vqg"), "\" の 2 行目が長すぎます"},
        {dir.File("folder.vqg"), "\" はフォルダーです。"},
        {pipe, "\" は通常のファイルではありません"},
    };
    for (const auto& c : cases) {
        platform.messages->Clear();
        int16_t start = -1;
        intptr_t window = 0;
        std::string file = c.file;
        EXPECT_EQ(PrintBeamLoadTable(start, window, file, ""), 0) << c.file;
        ASSERT_EQ(platform.messages->asked().size(), 1u) << c.file;
        const std::string& box = platform.messages->asked()[0].text;
        EXPECT_NE(box.find(c.file + c.reason), std::string::npos) << box;
        EXPECT_NE(box.find("梁の許容荷重表を印刷できません。"), std::string::npos) << box;
    }
    EXPECT_TRUE(out->delivered.empty()) << "no job was opened";
}

// Without form feeds a long file printed one page per line once the first
// page was full: a full page now goes on at the top of the next.
TEST_F(BeamTablePrint, AFullPageGoesOnToTheNextOne) {
    std::string text = "梁の許容荷重表\r\n";
    for (int i = 1; i <= 1000; ++i) text += "行 " + std::to_string(i) + "\r\n";
    const std::string long_ = dir.File("long.vqg");
    test::WriteFileBytes(long_, Utf8ToCp932(text).text);
    int16_t start = -1;
    intptr_t window = 0;
    std::string file = long_;
    const int16_t next = PrintBeamLoadTable(start, window, file, "");
    // Lines at y = 0, 3, ... up to the print area's height, which the engine
    // fills before it breaks the page.
    const float area = ReportPrintEngine().PrintAreaY();
    ReportPrintEngine().EndDoc();
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto& pages = out->delivered[0].doc.pages;
    // 1001 lines at 3 mm: a page holds every line that fits its height.
    const size_t perPage = static_cast<size_t>(area / 3);
    EXPECT_LE(pages.size(), 1001 / perPage + 1) << area;
    EXPECT_EQ(next, static_cast<int16_t>(pages.size() + 1));
    size_t lines = 0;
    std::string last;
    for (const auto& page : pages)
        for (const std::string& t : Texts(page))
            if (t.rfind("行 ", 0) == 0) {
                ++lines;
                last = t;
            }
    EXPECT_EQ(lines, 1000u);
    EXPECT_EQ(last, "行 1000");
}

// The report's chapter: every existing table of the list, the chapter title
// on the list's first entry only, the tables one after the other.
TEST_F(BeamTablePrint, ChapterPrintsTheListedTablesInTurn) {
    std::string error;
    BeamTableInput wide = Sugi();
    wide.width = "120";
    const std::string second = dir.File("sugi120.vqg");
    ASSERT_TRUE(CalGerd(wide, second, error)) << error;
    const std::string list = path + " ; " + dir.File("gone.vqg") + ";" + second + ";";
    int16_t start = -1;
    // Two pages each: the page after the fourth is where the next chapter goes.
    EXPECT_EQ(BeamTableChapterPrint(start, 0, list, " 梁の許容荷重表"), 5);
    EXPECT_EQ(start, 3) << "the second table started where the first ended";
    ReportPrintEngine().EndDoc();
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto& pages = out->delivered[0].doc.pages;
    ASSERT_EQ(pages.size(), 4u);
    int marks = 0;
    for (const auto& page : pages)
        for (const auto& i : page.items)
            if (const auto* t = std::get_if<PrintTextItem>(&i); t && t->bookmark) ++marks;
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(Texts(pages[0])[0], "梁の許容荷重表");
    // The second table has no title: its first line is its first 7 pt line.
    EXPECT_EQ(Texts(pages[2])[0], "梁の許容荷重表    ( ﾓｼﾞｭｰﾙ  0.910   梁巾 = 120 )");

    // Nothing that exists: nothing printed, result 0.
    out->delivered.clear();
    start = 1;
    EXPECT_EQ(BeamTableChapterPrint(start, 0, dir.File("gone.vqg") + ";;", "t"), 0);
    EXPECT_EQ(BeamTableChapterPrint(start, 0, "", "t"), 0);
    EXPECT_EQ(start, 1);
}

// A name stored relative to the program folder is expanded wherever it
// stands in the list, not only in the first place.
TEST_F(BeamTablePrint, ChapterExpandsEveryRelativeName) {
    SetProgramFolder(dir.path());
    fs::create_directory(dir.File("database"));
    std::string error;
    ASSERT_TRUE(CalGerd(Sugi(), dir.File("database/a.vqg"), error)) << error;
    int16_t start = -1;
    EXPECT_EQ(BeamTableChapterPrint(start, 0, "..\\database\\none.vqg;..\\database\\a.vqg", ""), 3);
    ReportPrintEngine().EndDoc();
    SetProgramFolder("");
    ASSERT_EQ(out->delivered.size(), 1u);
    EXPECT_EQ(out->delivered[0].doc.pages.size(), 2u);
}

// A file that ends with a form feed ends one page more; the engine drops
// that empty page.
TEST_F(BeamTablePrint, TrailingFormFeedAddsNoEmptyPage) {
    const std::string ff = dir.File("ff.vqg");
    test::WriteFileBytes(ff, Utf8ToCp932("梁の許容荷重表\r\n行 1\r\n\f\r\n行 2\r\n\f\r\n").text);
    int16_t start = -1;
    intptr_t window = 0;
    std::string file = ff;
    EXPECT_EQ(PrintBeamLoadTable(start, window, file, ""), 3);
    ReportPrintEngine().EndDoc();
    ASSERT_EQ(out->delivered.size(), 1u);
    const auto& pages = out->delivered[0].doc.pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Texts(pages[1]).at(0), "行 2");
}

// Printed to PDF, the table reads back line for line, and its pages break
// where the file has its form feeds.
TEST_F(BeamTablePrint, PdfReadsBackTheTable) {
    ZEL_NEEDS(test::HaveTool("pdftotext"), "poppler tools missing");
    int16_t start = -1;
    intptr_t window = 0;
    std::string file = path;
    ASSERT_EQ(PrintBeamLoadTable(start, window, file, ""), 3);
    ReportPrintEngine().EndDoc();
    ASSERT_EQ(out->delivered.size(), 1u);
    const std::string pdf = dir.File("table.pdf");
    std::string error;
    ASSERT_TRUE(RenderPrintPdf(out->delivered[0].doc, pdf, &error)) << error;
    const std::string text = test::RunTool("pdftotext -layout '" + pdf + "' -");
    // pdftotext ends every page with a form feed.
    const size_t ff = text.find('\f');
    ASSERT_NE(ff, std::string::npos) << text;
    const std::string first = text.substr(0, ff), rest = text.substr(ff + 1);
    EXPECT_NE(first.find("梁の許容荷重表"), std::string::npos) << first;
    EXPECT_NE(first.find("等分布荷重"), std::string::npos);
    EXPECT_NE(first.find("15,172"), std::string::npos) << "the first uniform load of span 0.910";
    EXPECT_EQ(first.find("１／３点集中荷重"), std::string::npos);
    EXPECT_NE(rest.find("１／３点集中荷重"), std::string::npos) << rest;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << "two pages";
}

// The writer keeps to the line length the printer takes: inputs that would
// give a longer line write no table.
TEST(BeamTable, InputsGivingOverlongLinesWriteNothing) {
    Platform::Reset();
    test::TempDir dir;
    BeamTableInput huge = Sugi();
    huge.species = std::string(1100, 'x');
    std::string error;
    EXPECT_FALSE(CalGerd(huge, dir.File("huge.vqg"), error));
    EXPECT_EQ(error, "入力値の桁数が多すぎるため、梁許容荷重表を作成できません。");
    EXPECT_FALSE(fs::exists(dir.File("huge.vqg")));
    // The widest table of the depth list stays far below the limit.
    BeamTableInput wide = Sugi();
    wide.species = std::string(30, 'x');
    for (const std::string& line : BeamTableLines(wide))
        EXPECT_LT(Utf8ToCp932(line).text.size(), 200u) << line;
}

}  // namespace
}  // namespace zel
