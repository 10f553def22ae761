// The sill and anchor-bolt chapter: the sill bending check of each row, the
// notes that replace a switched-off check, the bolt counts and the shear
// check per wall line, and the print from the sill dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../document/chain_fixture.h"
#include "common/print_job_state.h"
#include "document/project_open.h"
#include "members/vqcolm.h"
#include "platform/print_document.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"
#include "report/sill_anchor.h"
#include "specs/vqshd.h"

namespace zel::test {
namespace {

class SillChapterTest : public ChainTest {
protected:
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();

    void SetUp() override {
        ChainTest::SetUp();
        out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
        PlatformServices s;
        s.printOutput = out;
        s.fontMetrics = std::make_shared<FixedPitchMetrics>();
        Platform::Install(s);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        ColmVtTable.Reset(0, 1, 0);
    }
    void TearDown() override {
        ErrCollectorResetForTest();
        ReportPrintEngineSet(nullptr);
        DocumentSet(nullptr);
        PrintJobWaiting = 0;
        ColmVtTable.Reset(0, 1, 0);
        ChainTest::TearDown();
    }
    // The document of the test as the open one.
    VQdezeDado& Open() {
        if (doc) DocumentSet(std::move(doc));
        return *Document();
    }
    void Flags(int16_t sill, int16_t bolts) {
        Document()->FojyoCalc(3, sill);
        Document()->FojyoCalc(4, bolts);
    }
    // Every page of the job so far: its body texts.
    std::vector<std::vector<PrintTextItem>> Pages() {
        VqPrint& p = ReportPrintEngine();
        std::vector<std::vector<PrintTextItem>> pages;
        std::vector<PrintPage> all = p.Library().Document().pages;
        all.push_back(p.Library().CurrentPage());
        for (const PrintPage& page : all) {
            std::vector<PrintTextItem> texts;
            for (const auto& i : page.items)
                if (const auto* t = std::get_if<PrintTextItem>(&i); t && !t->bookmark)
                    texts.push_back(*t);
            if (!texts.empty()) pages.push_back(texts);
        }
        return pages;
    }
    std::string Text() {
        std::string s;
        for (const auto& page : Pages())
            for (const auto& t : page) s += t.text + "\n";
        return s;
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
    int16_t Chapter() {
        int16_t start = -1;
        std::string title;
        return PrintSillAnchor(start, 0, title);
    }
    // The sill section 120 x 120 of すぎ (row 1) in the general items, as the
    // standard rows take it.
    void SugiSill() {
        Document()->Gene()->DodaiB(120);
        Document()->Gene()->DodaiD(120);
        Document()->Gene()->DodaiIndex(1);
    }
};

// ---- the sill bending check ----

TEST_F(SillChapterTest, BendingOfTheWorkedRows) {
    Open();
    // すぎ: Fb 2220, Fs 180 N/cm²; fb = fs = 2/3 of them; b = 12.0 - 2.
    struct Case {
        const char* row;
        double Ao, Zo, L, A, a, Vt;
        bool cantilever;
    };
    const double ma = 1480 * 240.0;
    const Case cases[] = {
        // Simple beam of 45.0 cm, the load 30.0 cm from one support and
        // 15.0 from the other.
        {"中間,150,300,120,120,1,すぎ", 120.0, 240.0, 450, 300, 150, ma * 45.0 / (30.0 * 15.0),
         false},
        {"逆,300,150,120,120,1,すぎ", 120.0, 240.0, 450, 300, 150, ma * 45.0 / (30.0 * 15.0),
         false},
        // Cantilevers of 15.0 cm and, the left box left empty, of 30.0 cm.
        {"端部,150,0,120,120,1,すぎ", 120.0, 240.0, 150, 150, 0, ma / 15.0, true},
        {"左空,,300,120,120,1,すぎ", 120.0, 240.0, 300, 300, 0, ma / 30.0, true},
        // 105 x 105: b = 8.5, d = 10.5; Ao = 89.25 and Zo = 156.1875 rounded
        // half up to one decimal.
        {"105,150,300,105,105,1,すぎ", 89.3, 156.2, 450, 300, 150,
         1480 * 156.2 * 45.0 / (30.0 * 15.0), false},
    };
    for (const Case& c : cases) {
        const SillBending s = SillBendingCalc(c.row);
        ASSERT_TRUE(s.ok) << c.row;
        EXPECT_EQ(s.fb, 1480) << c.row;
        EXPECT_EQ(s.fs, 120) << c.row;
        EXPECT_NEAR(s.Ao, c.Ao, 1e-4) << c.row;
        EXPECT_NEAR(s.Zo, c.Zo, 1e-4) << c.row;
        EXPECT_NEAR(s.Ma, 1480 * c.Zo, 0.1) << c.row;
        EXPECT_EQ(s.L, c.L) << c.row;
        EXPECT_EQ(s.A, c.A) << c.row;
        EXPECT_EQ(s.a, c.a) << c.row;
        EXPECT_EQ(s.cantilever, c.cantilever) << c.row;
        EXPECT_NEAR(s.Vt, c.Vt, 0.05) << c.row;
    }
    // The species name comes from the database when the row has none.
    EXPECT_EQ(SillBendingCalc("n,150,300,120,120,2,").species, "ひのき");
    // Two spans of 0 give no pull-out force; an empty row is nothing.
    EXPECT_FALSE(SillBendingCalc("x,0,0,120,120,1,すぎ").ok);
    EXPECT_FALSE(SillBendingCalc("").ok);
}

TEST_F(SillChapterTest, SillCheckOnlyPrintsTheRowsAndTheNotesWithoutTwo) {
    VQdezeDado& d = Open();
    SugiSill();
    Flags(0, 1);
    ASSERT_EQ(d.DodaiAddCount(), 0);
    EXPECT_GT(Chapter(), 0);
    // The empty list was seeded with the two standard rows.
    EXPECT_EQ(d.DodaiAddCount(), 2);
    const std::string t = Text();
    EXPECT_EQ(Pages().front().front().text, "土台の検討");
    // What both rows share, then what each has of its own.
    for (const char* line : {
             "土台使用樹種      : すぎ   120 * 120",
             "    短期    fb = 1480 N/cm^2        fs = 120 N/cm^2",
             "有効断面積        : Ao = 10.0 * 12.0 = 120.0 cm^2",
             "有効断面係数      : Zo = 10.0 * 12.0 ^2 / 6 = 240.0 cm^3",
             "短期許容曲げﾓｰﾒﾝﾄ : Ma = 1480 * 240.0 = 355200 N･cm",
         })
        EXPECT_EQ(Count(t, std::string(line) + "\n"), 2) << line << "\n" << t;
    for (const char* line : {
             "[ 標準土台 中間部 ]",
             "ｽﾊﾟﾝＬ = 450　集中荷重作用点　A = 300 　の単純梁として算定する",
             // 355200 × 45 / (30 × 15) = 35520.
             "曲げﾓｰﾒﾝﾄに対する許容引き抜き力  : Vt = 355200 * 45.0 / ( 30.0 * 15.0 ) = 35520 N",
             "よって 許容引き抜き力は  Vt = 35520 N",
             "[ 標準土台 端部 ]",
             "Ｌ = 15.0 cm の片持として算定する",
             // 355200 / 15 = 23680.
             "曲げﾓｰﾒﾝﾄに対する許容引き抜き力  : Vt = 355200 / 15.0 = 23680 N",
             "よって 許容引き抜き力は  Vt = 23680 N",
         })
        EXPECT_EQ(Count(t, std::string(line) + "\n"), 1) << line << "\n" << t;
    for (const char* note : {"① ", "③ ", "④ "}) EXPECT_EQ(Count(t, note), 1) << note;
    EXPECT_EQ(Count(t, "② "), 0) << t;
    EXPECT_EQ(Count(t, "により詳細検討を省略する"), 0) << t;
    EXPECT_EQ(Count(t, "アンカーボルトのせん断耐力の検定"), 0) << t;
}

TEST_F(SillChapterTest, BothChecksOffGiveTheNotesInstead) {
    Open();
    Flags(1, 1);
    EXPECT_GT(Chapter(), 0);
    const std::string t = Text();
    EXPECT_EQ(Pages().front().front().text, "土台・アンカーボルトの検討");
    for (const char* note : {"① ", "② ", "③ ", "④ "}) EXPECT_EQ(Count(t, note), 1) << note;
    EXPECT_EQ(Count(t, "により詳細検討を省略する\n"), 1) << t;
    EXPECT_EQ(Count(t, "[ "), 0) << t;
    // The list is not touched when the rows are not checked.
    EXPECT_EQ(Document()->DodaiAddCount(), 0);
}

TEST_F(SillChapterTest, ATitleGivenIsKeptAndTheTitleByTheFlagsIsHandedBack) {
    Open();
    struct Case {
        int16_t sill, bolts;
        const char* title;
    };
    for (const Case c :
         {Case{1, 1, "土台・アンカーボルトの検討"}, Case{0, 0, "土台・アンカーボルトの検討"},
          Case{1, 0, "アンカーボルトの検討"}, Case{0, 1, "土台の検討"}}) {
        Flags(c.sill, c.bolts);
        int16_t start = -1;
        std::string title;
        PrintSillAnchor(start, 0, title);
        EXPECT_EQ(title, c.title) << c.sill << c.bolts;
        ReportPrintEngine().AbortDoc();
    }
}

// A row runs 88 mm and a line below its start: a page holds the rows that
// fit whole (so at least 60 mm below each start); none is cut.
TEST_F(SillChapterTest, APageHoldsTheRowsThatFitWhole) {
    VQdezeDado& d = Open();
    Flags(0, 1);
    for (int i = 1; i <= 9; ++i)
        d.DodaiAddData("行" + std::to_string(i) + ",150,300,120,120,1,すぎ", 0);
    EXPECT_GT(Chapter(), 0);
    VqPrint& p = ReportPrintEngine();
    const float top = p.TopMargin(), area = p.PrintAreaY();
    std::vector<std::vector<float>> starts;  // per page, the y of each row
    std::vector<int> ends;                   // per page, the rows' last lines
    for (const auto& page : Pages()) {
        starts.emplace_back();
        ends.push_back(0);
        for (const auto& t : page) {
            if (t.text.starts_with("[ 行")) starts.back().push_back(t.y - top - 2);
            if (t.text.starts_with("よって")) ++ends.back();
            // Nothing below the print area but the footer.
            if (!t.text.starts_with("Page") && !t.text.starts_with("ZEL-WOOD3")) {
                EXPECT_LE(t.y - top, area) << t.text;
            }
        }
    }
    int rows = 0;
    for (const auto& page : starts) rows += static_cast<int>(page.size());
    EXPECT_EQ(rows, 9);
    // Rows of 96 mm: two to a page of 270 mm (the third would start at
    // 202 mm and end below 290).
    ASSERT_EQ(starts.size(), 5u);
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i].size(), i + 1 < starts.size() ? 2u : 1u) << "page " << i;
        EXPECT_EQ(ends[i], static_cast<int>(starts[i].size())) << "a row cut on page " << i;
        ASSERT_FALSE(starts[i].empty());
        EXPECT_NEAR(starts[i].front(), 10, 1e-3) << "page " << i;
        for (float y : starts[i]) EXPECT_LE(y + 60, area) << "page " << i;
    }
}

// A row with two distances of 0, as a project file can hold it, is reported
// and the rows after it are still checked.
TEST_F(SillChapterTest, ARowWithTwoZeroSpansFromAFileIsReportedAndTheNextFollows) {
    const std::string text = ReadFileBytes(DataPath("project/type4.vqh"));
    const std::string from = Utf8ToCp932(" =標準土台 端部,150,0,120,120,2,ひのき").text;
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    std::string changed = text;
    changed.insert(at, Utf8ToCp932(" =x,0,0,120,120,1,すぎ\r\n").text);
    const std::string path = work.path() + "/zero_span.vqh";
    WriteFileBytes(path, changed);
    doc.reset();
    ASSERT_EQ(ProjectOpenFile(path), -1);
    ASSERT_EQ(Document()->DodaiAddCount(), 3);
    EXPECT_EQ(Document()->GetDodaiAddData(2), "x,0,0,120,120,1,すぎ");
    Flags(0, 1);
    EXPECT_GT(Chapter(), 0);
    const std::string t = Text();
    EXPECT_EQ(Count(t, "[ 標準土台 中間部 ]"), 1) << t;
    EXPECT_EQ(Count(t, "[ x ]"), 1) << t;
    EXPECT_EQ(Count(t, "左右の距離がいずれも 0 のため、許容引き抜き力を算定できません"), 1) << t;
    // The cantilever after it: ひのき fb = 2670 × 2/3 = 1780, Ma = 1780 × 240.0.
    EXPECT_EQ(Count(t, "[ 標準土台 端部 ]"), 1) << t;
    EXPECT_EQ(Count(t, "Vt = 427200 / 15.0 = 28480 N\n"), 1) << t;
    ASSERT_NE(ErrCollector(), nullptr);
    EXPECT_NE(ErrCollector()->WarningError().find("[ x ]"), std::string::npos);
}

// ---- anchor bolts ----

TEST_F(SillChapterTest, BoltsOfAWallLine) {
    Open();
    // 3.64 m along X at y = 1: Int(3.44 / 2) + 2 = 3 M12, no column pulled.
    Put(kind::kGird, 1, {Rec(1, 1, 4.64f, 1), Rec(1, 3, 6.46f, 3), Rec(1, 5, 6.46f, 5)});
    // On the 5.46 m piece along y = 3 two columns pulled by 12000 N (one
    // at its end) and one by 9999 N; none pulled on y = 5.
    Put(kind::kColm, 1, {Rec(1, 3), Rec(3, 3), Rec(6.46f, 3), Rec(1, 5), Rec(6.46f, 5)});
    ColmVtTable.Reset(5, 1, 2);
    ColmVtTable.Set(1, 1, 1, 12000);
    ColmVtTable.Set(2, 1, 1, 9999);
    ColmVtTable.Set(3, 1, 1, 12000);
    // A heavily pulled column of the second storey is not the sill's.
    ColmVtTable.Set(4, 1, 2, 12000);
    struct Case {
        int16_t direction;
        float position;
        int32_t m12, m16;
        double length;
    };
    for (const Case& c : {Case{2, 1, 3, 0, 3.64}, Case{2, 3, 2, 2, 5.46}, Case{2, 5, 4, 0, 5.46},
                          // No sill under the line.
                          Case{2, 2, 0, 0, 0}, Case{1, 1, 0, 0, 0}}) {
        const AnchorBolts b = AnchorBoltCount(c.direction, c.position);
        EXPECT_EQ(b.m12, c.m12) << c.position;
        EXPECT_EQ(b.m16, c.m16) << c.position;
        EXPECT_NEAR(b.length, c.length, 1e-6) << c.position;
    }
}

TEST_F(SillChapterTest, PiecesOfOneLineAddTheirBoltsAndAColumnAtTheJointCountsForEach) {
    Open();
    // Two pieces of 2.73 m along Y at x = 1 (one drawn backwards) meeting
    // at a column pulled by 15000 N: 2 × (Int(2.53 / 2) + 2) = 6 bolts, of
    // which 2 M16.
    Put(kind::kGird, 1, {Rec(1, 1, 1, 3.73f), Rec(1, 6.46f, 1, 3.73f)});
    Put(kind::kColm, 1, {Rec(1, 3.73f)});
    ColmVtTable.Reset(1, 1, 1);
    ColmVtTable.Set(1, 1, 1, 15000);
    const AnchorBolts b = AnchorBoltCount(1, 1.0f);
    EXPECT_EQ(b.m16, 2);
    EXPECT_EQ(b.m12, 4);
    EXPECT_NEAR(b.length, 5.46, 1e-6);
}

TEST_F(SillChapterTest, AnObliqueSillOf4_5MGetsThreeBolts) {
    Open();
    // 2.7 by 3.6: 4.5 m; Int(2.25) + 1 = 3.
    Put(kind::kGird, 1, {Rec(1, 1, 5, 1), Rec(1, 1, 3.7f, 4.6f)});
    const AnchorBolts b = AnchorBoltCount(int32_t{2});
    EXPECT_EQ(b.m12, 3);
    EXPECT_EQ(b.m16, 0);
    EXPECT_NEAR(b.length, 4.5, 1e-6);
}

TEST_F(SillChapterTest, CapacityByTheSillSpecies) {
    VQdezeDado& d = Open();
    d.VQColm()->DodaiMaterial("すぎ");  // Fc 1770
    AnchorCapacity c = AnchorBoltCapacity();
    EXPECT_FALSE(c.higher);
    EXPECT_EQ(c.c12, 7.65);
    EXPECT_EQ(c.c16, 13.60);
    ASSERT_TRUE(MaterialDatabase()->Wood().WoodAdd("ひのき甲3,2340,1740,2880,210,780,900"));
    d.VQColm()->DodaiMaterial("ひのき甲3");
    c = AnchorBoltCapacity();
    EXPECT_TRUE(c.higher);
    EXPECT_EQ(c.c12, 8.72);
    EXPECT_EQ(c.c16, 15.51);
}

TEST_F(SillChapterTest, RowsAndTheirRemedy) {
    Open();
    const AnchorCapacity lower;
    // Ld 12 m: Qa = 23.52 kN against 3 × 7.65 = 22.95: 1.0248 -> 1.02, NG;
    // one more M12: 23.52 / 30.60 = 0.77.
    EXPECT_EQ(AnchorRowText("X1", 12, 3.64, 3, 0, 3 * 7.65),
              "X1      "
              "   23.52"
              "       3.640"
              "       3"
              "       0"
              "     22.95"
              "      1.02"
              " NG");
    EXPECT_EQ(AnchorRemedyText(12, 3, 0, lower), "  (M12 = 4   A-Qa = 30.60  検定比 = 0.77 OK)");
    // A line that passes: Ld 6 m, 11.76 / 22.95 = 0.51.
    EXPECT_TRUE(AnchorRowText("Y2'", 6, 3.64, 3, 0, 22.95).ends_with("      0.51 OK"));
    EXPECT_EQ(AnchorRemedyText(6, 3, 0, lower), "");
    // A ratio that rounds to exactly 1.00 fails, and no bolt is added.
    for (double ratio : {1.0, 1.004}) {
        const auto ld = static_cast<float>(ratio * 22.95 / 1.96);
        EXPECT_TRUE(AnchorRowText("X1", ld, 3.64, 3, 0, 22.95).ends_with("      1.00 NG")) << ratio;
        EXPECT_EQ(AnchorRemedyText(ld, 3, 0, lower), "") << ratio;
    }
    // Needing several bolts: Ld 20 m, 39.20 kN: 5 × 7.65 = 38.25 is 1.02,
    // 6 × 7.65 = 45.90 is 0.85. M16 bolts keep their share.
    EXPECT_EQ(AnchorRemedyText(20, 3, 0, lower), "  (M12 = 6   A-Qa = 45.90  検定比 = 0.85 OK)");
    // With an M16: 7.65 + 13.60 = 21.25 is 1.84; 4 × 7.65 + 13.60 = 44.20 is 0.89.
    EXPECT_EQ(AnchorRemedyText(20, 1, 1, lower), "  (M12 = 4   A-Qa = 44.20  検定比 = 0.89 OK)");
    // A label beginning with "(" is written whole; the values follow on the
    // next line. A long label is cut to 8 characters.
    EXPECT_TRUE(AnchorRowText("( X3.00 + 0.300  Y2.00)", 6, 4.5, 3, 0, 22.95)
                    .starts_with("( X3.00 + 0.300  Y2.00)\r\n   11.76"));
    EXPECT_TRUE(AnchorRowText("ABCDEFGHIJ", 6, 4.5, 3, 0, 22.95).starts_with("ABCDEFGH   11.76"));
}

// The house of the chain tests after its wall lines: the check of each
// line of the first storey, with bolts counted on its sills.
TEST_F(SillChapterTest, TheDialogsPrintShowsTheAnchorBoltCheckExactlyWhenItIsOn) {
    CheckedHouse();
    VQdezeDado& d = Open();
    d.VQColm()->DodaiMaterial("すぎ");
    SugiSill();
    struct Case {
        int16_t sill, bolts;
        int blocks;
    };
    // Both off: none, and the lines are not built for it; sill check off
    // and bolts on: one block (it was printed twice); both on: one after
    // the rows.
    for (const Case c : {Case{1, 1, 0}, Case{1, 0, 1}, Case{0, 0, 1}}) {
        Flags(c.sill, c.bolts);
        ErrJobStart();
        EXPECT_GT(SillChapterPrint(0), 0);
        const std::string t = Text();
        EXPECT_EQ(Count(t, "アンカーボルトのせん断耐力の検定"), c.blocks) << c.sill << c.bolts << t;
        EXPECT_EQ(Count(t, "X方向\n"), c.blocks) << t;
        EXPECT_EQ(Count(t, "斜め軸"), 0) << t;
        if (c.blocks == 1) {
            // The walls of storey 1 along y = 1 and x = 1 stand on 4 m sills:
            // Int(3.8 / 2) + 2 = 3 M12 each; Ld 2 m × 1.5 = 3.0 m, Qa 5.88.
            EXPECT_EQ(Count(t, "    5.88       4.000       3       0     22.95      0.26 OK\n"), 2)
                << t;
            EXPECT_EQ(Count(t, "土台樹種：すぎ    Fc = 17.70 N/m㎡\n"), 1) << t;
            EXPECT_EQ(Count(t, "Fc>=18.0N/m㎡の樹種          M12       7.65\n"), 1) << t;
        }
        ReportPrintEngine().AbortDoc();
        ErrCollectorResetForTest();
        // The lines were built for the check, and only then.
        EXPECT_EQ(d.VIVozorud()->EWallLineCount() > 0, c.bolts == 0) << c.sill << c.bolts;
    }
}

// An oblique sill opens the block of oblique lines; without an oblique
// wall line on it, it lists no row.
TEST_F(SillChapterTest, AnObliqueSillOpensItsBlock) {
    CheckedHouse();
    MemberSet(kind::kGird, 1, 5, Rec(1, 1, 3, 3));
    VQdezeDado& d = Open();
    d.VQColm()->DodaiMaterial("すぎ");
    Flags(1, 0);
    ErrJobStart();
    EXPECT_GT(SillChapterPrint(0), 0);
    const std::string t = Text();
    ASSERT_EQ(Count(t, "斜め軸\n"), 1) << t;
    const std::string tail = t.substr(t.find("斜め軸\n"));
    EXPECT_EQ(tail.find("2.828"), std::string::npos) << tail;
    // The lines along X and Y are listed as before.
    EXPECT_EQ(Count(t, "    5.88       4.000       3       0     22.95      0.26 OK\n"), 2) << t;
}

// The bolts of a line resist both loading directions: with one-sided
// braces (45 x 90, 2.0, the x line braced one way, the y line the other)
// Ld is 2 m x (2.0 - 0.5) = 3.0 on one side and 2 m x (2.0 + 0.5) = 5.0 on
// the other, and each line takes 5.0: Qa = 5.0 x 1.96 = 9.80 kN against
// 3 x 7.65 = 22.95 kN, 0.43.
TEST_F(SillChapterTest, EachLineTakesTheLargerLoadingSide) {
    CheckedHouse();
    doc->VIVozorud()->BraceListSet(0, "片筋かい,2.0,3,1,0,");
    Put(kind::kEwall, 1, {Rec(1, 1, 3, 1, 2, 1), Rec(1, 1, 1, 3, 2, 2)});
    doc->CalcCondition_V(5, 1);
    VQdezeDado& d = Open();
    d.VQColm()->DodaiMaterial("すぎ");
    Flags(1, 0);
    ErrJobStart();
    EXPECT_GT(SillChapterPrint(0), 0);
    const VQEJiku* w = d.VIVozorud();
    // The sides differ: the line along X reads 3.0 on its first side.
    ASSERT_FLOAT_EQ(w->EWallLineLd(1, 2, 1, 0), 3.0f);
    ASSERT_FLOAT_EQ(w->EWallLineLd(1, 4, 1, 0), 5.0f);
    const std::string t = Text();
    EXPECT_EQ(Count(t, "    9.80       4.000       3       0     22.95      0.43 OK\n"), 2) << t;
    EXPECT_EQ(Count(t, "    5.88"), 0) << t;
}

// A row printed NG is the run's finding: two braced walls of 2 m and 5.0 on
// each line, Ld = 2 x 2 m x 5.0 = 20.0, Qa = 20.0 x 1.96 = 39.20 kN against
// 3 x 7.65 = 22.95 kN, 1.708 -> 1.71.
TEST_F(SillChapterTest, ARowPrintedNgIsAFinding) {
    CheckedHouse();
    doc->VIVozorud()->BraceListSet(0, "片筋かい,5.0,3,1,0,");
    Put(kind::kEwall, 1,
        {Rec(1, 1, 3, 1, 2, 1), Rec(3, 1, 5, 1, 2, 1), Rec(1, 1, 1, 3, 2, 2),
         Rec(1, 3, 1, 5, 2, 2)});
    doc->CalcCondition_V(5, 1);
    VQdezeDado& d = Open();
    d.VQColm()->DodaiMaterial("すぎ");
    Flags(1, 0);
    ErrJobStart();
    EXPECT_GT(SillChapterPrint(0), 0);
    const std::string t = Text();
    EXPECT_EQ(Count(t, "   39.20       4.000       3       0     22.95      1.71 NG  (M12 = 6"), 2)
        << t;
    EXPECT_NE(ErrCollector()->WarningError().find(
                  "●アンカーボルトのせん断耐力の検定で NG の通りがあります。"),
              std::string::npos);
    ErrCollectorResetForTest();
}

// The capacity rows hold from the sill Fc they name: a weaker sill species
// is named beside them and among the findings; the check goes on.
TEST_F(SillChapterTest, ASillBelowTheRowsFcIsNamed) {
    CheckedHouse();
    VQdezeDado& d = Open();
    ASSERT_TRUE(MaterialDatabase()->Wood().WoodAdd("ひのき甲3,2340,1740,2880,210,780,900"));
    struct Case {
        const char* species;
        const char* fc;
        bool named;
    };
    for (const Case& c : {Case{"すぎ", "17.70", true}, Case{"ひのき", "20.70", false},
                          Case{"ひのき甲3", "23.40", false}}) {
        SCOPED_TRACE(c.species);
        d.VQColm()->DodaiMaterial(c.species);
        Flags(1, 0);
        ErrJobStart();
        EXPECT_GT(SillChapterPrint(0), 0);
        const std::string t = Text();
        EXPECT_EQ(Count(t, std::string("土台樹種：") + c.species + "    Fc = " + c.fc + " N/m㎡\n"),
                  1)
            << t;
        const std::string finding = std::string("土台樹種 ") + c.species + " の Fc = " + c.fc +
                                    " N/m㎡ は アンカーボルト耐力の適用範囲 Fc>=18.0N/m㎡ を下回る";
        EXPECT_EQ(Count(t, "●" + finding + "\n"), c.named ? 1 : 0) << t;
        EXPECT_EQ(ErrCollector()->WarningError().find(finding) != std::string::npos, c.named);
        ReportPrintEngine().AbortDoc();
        ErrCollectorResetForTest();
    }
}

}  // namespace
}  // namespace zel::test
