// The column axial-force tables (vertical, horizontal, column section) and
// the breakdown chapter, on work files written through the record routines
// and hand-made breakdown texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../document/chain_fixture.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "common/print_job_state.h"
#include "members/vqcolm.h"
#include "platform/encoding.h"
#include "platform/print_document.h"
#include "print/vq_print.h"
#include "report/colm_axial_print.h"
#include "report/jikuryoku_out.h"
#include "report/open_print_job.h"
#include "report/wood_print.h"

namespace zel::test {
namespace {

class AxialPrintTest : public ChainTest {
protected:
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    int32_t C = 0;

    void SetUp() override {
        ChainTest::SetUp();
        out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
        PlatformServices s;
        s.printOutput = out;
        s.fontMetrics = std::make_shared<FixedPitchMetrics>();
        Platform::Install(s);
        Platform::Settings().Save("Print", "PrinterName", "TestPrinter");
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        DocumentSet(std::move(doc));
        C = gMembers.plain[kind::kColm].Capacity();
        WoodPrintState().Reset();
    }
    void TearDown() override {
        ErrCollectorResetForTest();
        ReportPrintEngineSet(nullptr);
        DocumentSet(nullptr);
        PrintJobWaiting = 0;
        ReportPrinting = false;
        WoodPrintState().Reset();
        ChainTest::TearDown();
    }
    VQdezeDado& Doc() { return *Document(); }
    // A report job open as the run has it.
    void OpenJobForTest() {
        PrintMode mode = kPrintPreview;
        int16_t first = 1;
        std::string printer = "TestPrinter";
        ASSERT_LE(OpenPrintJob(-1, 0, "t", "", 9, mode, first, printer), 10);
    }
    VqPrint& Prn() { return ReportPrintEngine(); }
    // The floor areas of the seismic floors drawn; in the wall-quantity
    // edition every floor finish counts, so no finish list is needed.
    void FloorAreas() {
        const int16_t app = CurrentAppType;
        CurrentAppType = 1;
        Doc().VIVozorud()->YukaCalc(0);
        CurrentAppType = app;
    }

    // A total file of storeys x C (x 2 directions) records: value(s, d, k).
    template <typename F>
    void WriteTotals(const std::string& name, int16_t dirs, F value) {
        std::vector<int32_t> v;
        for (int16_t s = 1; s <= gModel.StoreyCount; ++s)
            for (int16_t d = 1; d <= dirs; ++d)
                for (int32_t k = 1; k <= C; ++k) v.push_back(value(s, d, k));
        ASSERT_TRUE(TotalFileWrite(WorkFilePath(name), v)) << name;
    }
    static void WriteText(const std::string& name, const std::string& text) {
        WriteFileBytes(WorkFilePath(name), Utf8ToCp932(text).text);
    }

    std::vector<PrintPage> Pages() {
        std::vector<PrintPage> all = Prn().Library().Document().pages;
        all.push_back(Prn().Library().CurrentPage());
        return all;
    }
    // The printed lines of every page: texts on one y joined by "|" in x
    // order; bookmarks, header and footer left out.
    std::vector<std::vector<std::string>> Lines() {
        std::vector<std::vector<std::string>> pages;
        // The body only: no page header or footer.
        const float top = Prn().TopMargin(), area = Prn().PrintAreaY();
        for (const PrintPage& page : Pages()) {
            std::map<long, std::vector<std::pair<float, std::string>>> rows;
            for (const auto& i : page.items)
                if (const auto* t = std::get_if<PrintTextItem>(&i);
                    t && !t->bookmark && t->y >= top - 1e-3 && t->y <= top + area + 1e-3)
                    rows[std::lround(t->y * 10)].push_back({t->x, t->text});
            std::vector<std::string> lines;
            for (auto& [y, cells] : rows) {
                std::stable_sort(cells.begin(), cells.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                std::string line;
                for (const auto& c : cells) line += (line.empty() ? "" : "|") + c.second;
                lines.push_back(line);
            }
            pages.push_back(lines);
        }
        return pages;
    }
    std::vector<std::string> AllLines() {
        std::vector<std::string> all;
        for (const auto& p : Lines()) all.insert(all.end(), p.begin(), p.end());
        return all;
    }
    std::string AllText() {
        std::string s;
        for (const auto& l : AllLines()) s += l + "\n";
        return s;
    }
    // The lines from the one holding `from`, up to (not with) the one
    // holding `to` (or the end).
    std::vector<std::string> Between(const std::string& from, const std::string& to) {
        std::vector<std::string> all = AllLines(), part;
        bool in = false;
        for (const auto& l : all) {
            if (!in && l.find(from) != std::string::npos)
                in = true;
            else if (in && !to.empty() && l.find(to) != std::string::npos)
                break;
            if (in) part.push_back(l);
        }
        return part;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
    int16_t Table(int16_t code, std::string title = "") {
        int16_t start = -1;
        return ColmAxialTablePrint(code, start, 0, title);
    }
    int16_t Jiku(int16_t index, std::string title = "", int16_t start = -1) {
        return JikuryokuOut(index, start, 0, title);
    }
    std::vector<std::string> Marks() {
        std::vector<std::string> m;
        for (const auto& e : Prn().Mokuji()) m.push_back(e.text);
        return m;
    }
};

// ---- vertical table ----

TEST_F(AxialPrintTest, VerticalTableHoldsTheFilesForcesCellByCell) {
    // Two storeys of columns; storey 1 has a dummy column (head at its floor).
    Put(kind::kColm, 2, {Rec(1, 1), Rec(5, 1), Rec(1, 5)});
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1, 0, 0, 0, -2.9f)});
    // Force of type t, storey s, column k: t * 1000 + s * 100 + k.
    for (int16_t t = 1; t <= 4; ++t)
        WriteTotals("NC.10" + std::to_string(t), 1,
                    [&](int16_t s, int16_t, int32_t k) { return t * 1000 + s * 100 + k; });
    for (int16_t t = 1; t <= 4; ++t)
        for (int16_t s = 1; s <= 2; ++s) ColumnForceTotals[t][s] = t * 10000 + s;
    std::string title;
    int16_t start = -1;
    EXPECT_EQ(ColmAxialTablePrint(1, start, 0, title), 2);  // one page, ended
    EXPECT_EQ(title, "鉛直荷重時柱軸力一覧表");
    EXPECT_EQ(Marks(), std::vector<std::string>{"鉛直荷重時柱軸力一覧表"});

    const std::vector<std::string> s2 = Between("2 階", "1 階");
    // G, P1, P2, S, G+P1, G+P1+S, G+P2 of storey 2, column 1: 1201, 2201,
    // 3201, 4201 -> 3402, 7603, 4402.
    const std::vector<std::string> want2 = {
        "2 階",
        "No. 1|1201|2201|3201|4201|3402|7603|4402",
        "No. 2|1202|2202|3202|4202|3404|7606|4404",
        "No. 3|1203|2203|3203|4203|3406|7609|4406",
        // Totals: the run's storey sums, then the sums of the rows.
        "合計|10002|20002|30002|40002|10212|22818|13212",
    };
    EXPECT_EQ(s2, want2);
    const std::vector<std::string> s1 = Between("1 階", "");
    ASSERT_GE(s1.size(), 4u);
    EXPECT_EQ(s1[1], "No. 1|1101|2101|3101|4101|3202|7303|4202");
    EXPECT_EQ(s1[2], "No. 2*|1102|2102|3102|4102|3204|7306|4204");
    EXPECT_EQ(s1[3], "合計|10001|20001|30001|40001|6406|14609|8406");
    // Floor area 0: no per-area row.
    EXPECT_EQ(AllText().find("床面積当り"), std::string::npos);
}

TEST_F(AxialPrintTest, VerticalTableEdgeCases) {
    // Storey 2 without columns; storey 1 with a gap after slot 1 (slot 3
    // never printed); only the dead-load file.
    Put(kind::kColm, 1, {Rec(1, 1)});
    MemberSet(kind::kColm, 1, 3, Rec(5, 5));
    WriteTotals("NC.101", 1, [](int16_t s, int16_t, int32_t k) { return s * 100 + k; });
    ColumnForceTotals[1][1] = 101;
    // A floor area of 16 m2 upstairs only.
    VQEJiku& j = *Doc().VIVozorud();
    Put(kind::kEyuka, 2, {Rec(1, 1, 5, 5, 1)});
    FloorAreas();
    const float a2 = j.YukaArea(2);
    ASSERT_GT(a2, 0.0f);
    ASSERT_EQ(j.YukaArea(1), 0.0f);
    EXPECT_EQ(Table(1), 2);
    const std::vector<std::string> s2 = Between("2 階", "1 階");
    ASSERT_EQ(s2.size(), 4u) << AllText();
    EXPECT_EQ(s2[1], "合計|0|0|0|0|0|0|0");
    EXPECT_EQ(s2[2], "床面積当り|0|0|0|0|0|0|0");
    EXPECT_EQ(s2[3], FormatNumber(a2, "0.00") + "㎡");
    const std::vector<std::string> s1 = Between("1 階", "");
    // Only the dead load: P1, P2, S are 0 and every combination is G.
    const std::vector<std::string> want1 = {"1 階", "No. 1|101|0|0|0|101|101|101",
                                            "合計|101|0|0|0|101|101|101"};
    EXPECT_EQ(s1, want1);
}

TEST_F(AxialPrintTest, PerAreaRowDividesTheTotals) {
    Put(kind::kColm, 1, {Rec(1, 1)});
    Put(kind::kEyuka, 1, {Rec(1, 1, 5, 5, 1)});
    WriteTotals("NC.101", 1, [](int16_t, int16_t, int32_t k) { return k == 1 ? 16000 : 0; });
    ColumnForceTotals[1][1] = 16000;
    VQEJiku& j = *Doc().VIVozorud();
    FloorAreas();
    const float a = j.YukaArea(1);
    ASSERT_GT(a, 0.0f);
    EXPECT_EQ(Table(1), 2);
    const std::string per = FormatNumber(16000.0 / a, "0");
    const std::vector<std::string> s1 = Between("1 階", "");
    ASSERT_GE(s1.size(), 4u) << AllText();
    EXPECT_EQ(s1[3], "床面積当り|" + per + "|0|0|0|" + per + "|" + per + "|" + per);
}

TEST_F(AxialPrintTest, LongTableRepeatsItsHeaderOnEveryPage) {
    std::vector<MemberRec> cols;
    for (int i = 0; i < 120; ++i) MemberSet(kind::kColm, 1, i + 1, Rec(1.0f + i, 1));
    C = gMembers.plain[kind::kColm].Capacity();
    WriteTotals("NC.101", 1, [](int16_t, int16_t, int32_t k) { return k; });
    const int16_t pages = Table(1);
    EXPECT_GE(pages, 3);
    const float top = Prn().TopMargin();
    const std::vector<PrintPage> all = Prn().Library().Document().pages;
    ASSERT_GE(all.size(), 2u);
    for (size_t p = 1; p < all.size(); ++p) {
        int headers = 0;
        float firstRow = 1e9f;
        for (const auto& i : all[p].items)
            if (const auto* t = std::get_if<PrintTextItem>(&i)) {
                if (t->text == "柱 No.") ++headers;
                if (t->text.rfind("No. ", 0) == 0) firstRow = std::min(firstRow, t->y - top);
            }
        EXPECT_EQ(headers, 1) << "page " << p;
        EXPECT_NEAR(firstRow, 17.0f, 1e-3) << "page " << p;
    }
    // Every column once, the last on the last page.
    const std::string text = AllText();
    EXPECT_EQ(Count(text, "No. "), 120);
    EXPECT_NE(text.find("No. 120|120|"), std::string::npos);
}

TEST_F(AxialPrintTest, NothingCalculatedGivesNothing) {
    Put(kind::kColm, 1, {Rec(1, 1)});
    EXPECT_EQ(Table(1), 0);
    EXPECT_EQ(Table(2), 0);
    EXPECT_EQ(Jiku(1), 0);
    EXPECT_TRUE(out->delivered.empty());
    EXPECT_TRUE(platform.messages->asked().empty());
}

TEST_F(AxialPrintTest, ShortOrCutFileIsRefused) {
    // Written for fewer column slots than today's (columns added since):
    // storey 2 would land on the wrong columns.
    Put(kind::kColm, 1, {Rec(1, 1)});
    Put(kind::kColm, 2, {Rec(1, 1)});
    std::vector<int32_t> v(static_cast<size_t>(2 * C - 1), 7);
    ASSERT_TRUE(TotalFileWrite(WorkFilePath("NC.101"), v));
    AxialTable t;
    EXPECT_EQ(ColmAxialTableRead(1, t), 0);
    EXPECT_EQ(Table(1), 0);
    // Cut inside a record.
    std::string bytes(static_cast<size_t>(2 * C * 4 + 2), '\0');
    WriteFileBytes(WorkFilePath("NC.101"), bytes);
    EXPECT_EQ(ColmAxialTableRead(1, t), 0);
    // Whole: read.
    v.push_back(7);
    ASSERT_TRUE(TotalFileWrite(WorkFilePath("NC.101"), v));
    EXPECT_EQ(ColmAxialTableRead(1, t), 2 * C);
}

TEST_F(AxialPrintTest, JobThatCannotOpenIsSaidOnce) {
    Put(kind::kColm, 1, {Rec(1, 1)});
    WriteTotals("NC.101", 1, [](int16_t, int16_t, int32_t) { return 1; });
    out->printers.clear();
    Platform::Settings().Save("Print", "PrinterName", "ない");
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    EXPECT_EQ(Table(1), 0);
    EXPECT_EQ(Jiku(-2), 0);
    // One box each from the opener; no second box.
    ASSERT_EQ(platform.messages->asked().size(), 2u);
    for (const auto& b : platform.messages->asked())
        EXPECT_NE(b.text, "印刷処理の初期化に失敗しました。");
}

// ---- horizontal table ----

TEST_F(AxialPrintTest, HorizontalTableMagnitudesOrSignedByBraceDirections) {
    Put(kind::kColm, 2, {Rec(1, 1)});
    Put(kind::kColm, 1, {Rec(1, 1)});
    // Case c, direction d: -(c * 10 + d) for column 1 of storey 1, positive
    // upstairs.
    for (int16_t c = 1; c <= 4; ++c)
        WriteTotals("NV.10" + std::to_string(c), 2, [&](int16_t s, int16_t d, int32_t k) {
            const int32_t v = k == 1 ? c * 10 + d : 0;
            return s == 1 ? -v : v;
        });
    EXPECT_EQ(Table(2), 2);
    EXPECT_EQ(Marks(), std::vector<std::string>{"水平荷重時柱軸力一覧表"});
    // Five columns: X (direction 2) then Y of cases 1 and 3, magnitudes.
    EXPECT_EQ(Between("1 階", "").at(1), "No. 1|12|11|32|31");
    EXPECT_EQ(Between("2 階", "1 階").at(1), "No. 1|12|11|32|31");
    const std::string five = AllText();
    EXPECT_NE(five.find("柱 No.|X方向|Y方向|X方向|Y方向"), std::string::npos);

    // A bearing wall with a one-sided brace: nine signed columns.
    Put(kind::kEwall, 1, {Rec(1, 1, 3, 1, 1, 1)});
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    EXPECT_EQ(Table(2), 2);
    EXPECT_EQ(Between("1 階", "").at(1), "No. 1|-12|-11|-22|-21|-32|-31|-42|-41");
    EXPECT_EQ(Between("2 階", "1 階").at(1), "No. 1|12|11|22|21|32|31|42|41");
    EXPECT_NE(AllText().find("→方向|↑方向|←方向|↓方向|→方向|↑方向|←方向|↓方向"), std::string::npos);
}

TEST_F(AxialPrintTest, MixedStructurePrintsRcColumnsInTheVerticalTableOnly) {
    // RC first storey, wooden storey 2 with a wooden storey-2 floor, no
    // first-storey output option.
    Doc().Gene()->MixStructure(1);
    Doc().Gene()->Mix2Flor(1);
    Doc().Mix1FOut(0);
    gModel.MixStructureKind = 1;
    gModel.FirstWoodStorey = 2;
    Put(kind::kColm, 2, {Rec(1, 1)});
    Put(kind::kRcColm, 1, {Rec(1, 1), Rec(5, 5, 0, 0, 0, -5)});
    WriteTotals("NC.101", 1, [](int16_t s, int16_t, int32_t k) { return s * 100 + k; });
    WriteTotals("NV.101", 2, [](int16_t s, int16_t, int32_t k) { return s * 100 + k; });
    EXPECT_EQ(Table(1), 2);
    const std::vector<std::string> s1 = Between("1 階", "");
    ASSERT_GE(s1.size(), 3u) << AllText();
    EXPECT_EQ(s1[1], "No. 1|101|0|0|0|101|101|101");
    // RC columns never carry the dummy mark.
    EXPECT_EQ(s1[2], "No. 2|102|0|0|0|102|102|102");
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    EXPECT_EQ(Table(2), 2);
    EXPECT_EQ(AllText().find("1 階"), std::string::npos);
    EXPECT_NE(AllText().find("2 階"), std::string::npos);
    // Both switches on: the horizontal table has it too.
    Doc().Mix1FOut(1);
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    EXPECT_EQ(Table(2), 2);
    EXPECT_NE(AllText().find("1 階"), std::string::npos);
}

// ---- column-section table ----

TEST_F(AxialPrintTest, SectionTableLayoutFollowsHardwareMethodAndSnow) {
    Put(kind::kColm, 1, {Rec(1, 1)});
    Put(kind::kColm, 2, {Rec(1, 1)});
    const std::string ref = "(柱引抜金物選定表参照)";
    const struct {
        int16_t kanamono, zone, check, snow35S;
        int16_t kind;
        std::vector<std::string> heads;  // after "G+P1"
        bool withRef;
        std::string longTerm;  // headings under "長   期"
    } cases[] = {
        {0, 0, 0, 0, 0, {"G+P1+KX", "G+P1+KY", "G+P1+KX(ﾒﾘｺﾐ)", "G+P1+KY(ﾒﾘｺﾐ)"}, false, ""},
        {1, 0, 0, 0, 1, {"G+P1+KX", "G+P1+KY", "G+P1+KX(ﾒﾘｺﾐ)", "G+P1+KY(ﾒﾘｺﾐ)"}, true, ""},
        {0, 0, 0, 1, 16, {"G+P1+S", "G+P1+KX", "G+P1+KY", "G+P1+KX(M)", "G+P1+KY(M)"}, true, ""},
        {0, 0, 1, 0, 16, {"G+P1+S", "G+P1+KX", "G+P1+KY", "G+P1+KX(M)", "G+P1+KY(M)"}, true, ""},
        {0,
         1,
         0,
         0,
         48,
         {"G+P1+0.70S", "G+P1+S", "+0.35S+KX", "+0.35S+KY", "+0.35S+KX(M)", "+0.35S+KY(M)"},
         false,
         "G+P1+0.70S"},
    };
    for (const auto& c : cases) {
        Doc().CalcCondition_Kanamono(c.kanamono);
        Doc().Gene()->SnowZone(c.zone);
        Doc().Gene()->SnowCheck(c.check);
        Doc().Snow35S(c.snow35S);
        EXPECT_EQ(ColmTableFlags(), c.kind) << c.kind;
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        ASSERT_EQ(Table(3), 2) << c.kind;
        const std::string text = AllText();
        std::string heads = "柱 No.|B*D|樹種|G+P1";
        for (const auto& h : c.heads) heads += "|" + h;
        EXPECT_NE(text.find(heads), std::string::npos) << c.kind << "\n" << text;
        EXPECT_EQ(text.find(ref) != std::string::npos, c.withRef) << c.kind;
        // One force cell per heading after the section cells.
        const std::string row = Between("1 階", "").at(1);
        EXPECT_EQ(Count(row, "|"), static_cast<int>(c.heads.size()) + 1) << row;
    }
    // The heavy-snow long-term group spans two columns: its caption is
    // centred over G+P1 and G+P1+0.70S (x 35 to 75).
    float x1 = 0, x2 = 0;
    for (const auto& i : Prn().Library().Document().pages.at(0).items)
        if (const auto* t = std::get_if<PrintTextItem>(&i); t && t->text == "長   期") {
            x1 = t->x - Prn().LeftMargin();
            Prn().SetFontSize(8);
            x2 = x1 + Prn().TextWidth("長   期");
        }
    EXPECT_NEAR((x1 + x2) / 2, 55.0f, 0.5f);
}

TEST_F(AxialPrintTest, SectionTableRowsAndTitle) {
    Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1, 0, 0, 0, -2.9f)});
    VQColm& colm = *Doc().VQColm();
    colm.ColmLNReSet();
    colm.ColmLN(1, 1, 1, 1000);  // G
    colm.ColmLN(2, 1, 1, 500);   // P1
    colm.ColmLN(1, 1, 2, 70);
    colm.ColmDataMake(1, 1);
    colm.ColmData(1, 3, 1, 105);
    colm.ColmData(1, 5, 1, 2);
    // Called from the main window: no title line, no bookmark.
    EXPECT_EQ(Table(3), 2);
    EXPECT_TRUE(Marks().empty());
    const std::vector<std::string> s1 = Between("1 階", "");
    ASSERT_GE(s1.size(), 3u) << AllText();
    // Column 1: section and species; G+P1 = 1500, the wall-force
    // combinations add no wall force here.
    EXPECT_EQ(s1[1].rfind("No. 1|105|2|1500|", 0), 0u) << s1[1];
    // Column 2 has no record yet: blank section cells, its forces.
    EXPECT_EQ(s1[2].rfind("No. 2*|70|", 0), 0u) << s1[2];
    EXPECT_NE(AllText().find("柱断面算定用柱軸力一覧表   [ 部材断面表 ]"), std::string::npos);
    EXPECT_NE(AllText().find("樹種番号"), std::string::npos);
    // With a title: its line and bookmark.
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    EXPECT_EQ(Table(3, "　　柱断面算定用軸力"), 2);
    EXPECT_EQ(Marks(), std::vector<std::string>{"　　柱断面算定用軸力"});
    EXPECT_TRUE(Has(AllLines(), "柱断面算定用軸力"));
}

TEST_F(AxialPrintTest, SectionTableWithoutColumnSlotsPrintsNothing) {
    gMembers.plain[kind::kColm].Reset(1, 3, 0);
    ColmCombiTable t;
    EXPECT_EQ(ColmCombiTableSet(0, t), 0);
    EXPECT_EQ(Table(3), 0);
    EXPECT_EQ(Jiku(6), 0);
}

// ---- breakdowns ----

class BreakdownTest : public AxialPrintTest {
protected:
    void SetUp() override {
        AxialPrintTest::SetUp();
        for (int n = 1; n <= 4; ++n)
            WriteText("NL.10" + std::to_string(n),
                      " 2 階\r\nNL" + std::to_string(n) + " No. 1  100\r\nTotal 100\r\n");
    }
};

TEST_F(BreakdownTest, VerticalBreakdownFollowsTheChoiceOrPrintsAll) {
    // Stored choice: dead load and seismic live load.
    Doc().LSPrnOutSet(1, 1, 0);
    Doc().LSPrnOutSet(1, 2, 1);
    Doc().LSPrnOutSet(1, 3, 0);
    EXPECT_GE(Jiku(2), 1);
    std::string text = AllText();
    EXPECT_NE(text.find("鉛直荷重時柱軸力内訳凡例"), std::string::npos);
    EXPECT_NE(text.find("NL1 No. 1  100"), std::string::npos);
    EXPECT_NE(text.find("( 架構用LL P1 )   出力省略"), std::string::npos);
    EXPECT_NE(text.find("NL3 No. 1  100"), std::string::npos);
    EXPECT_NE(text.find("( 積雪荷重 S )   出力省略"), std::string::npos);
    EXPECT_EQ(text.find("NL2"), std::string::npos);
    EXPECT_EQ(text.find("荷重なし"), std::string::npos);
    // -2: all four whatever the boxes say.
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    EXPECT_GE(Jiku(-2), 1);
    text = AllText();
    for (int n = 1; n <= 4; ++n)
        EXPECT_NE(text.find("NL" + std::to_string(n) + " No. 1"), std::string::npos) << n;
    EXPECT_EQ(text.find("出力省略"), std::string::npos);
    // In the report run the dialog's boxes decide.
    ReportPrinting = true;
    WoodPrintState().out.NL = {1, 1, 1, 0};
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    EXPECT_GE(Jiku(2), 1);
    text = AllText();
    EXPECT_NE(text.find("NL2 No. 1"), std::string::npos);
    EXPECT_NE(text.find("( 積雪荷重 S )   出力省略"), std::string::npos);
}

TEST_F(BreakdownTest, HorizontalBreakdownSkipsMissingCases) {
    WriteText("VL.101", "VL1 line\r\nTotal 1\r\n");
    WriteText("VL.103", "VL3 line\r\n");  // no load of its kind
    Doc().LSPrnOutSet(2, 2, 0);           // case 3 not chosen
    EXPECT_GE(Jiku(5, "(4) 水平荷重時柱軸力の算定"), 1);
    std::string text = AllText();
    EXPECT_NE(text.find("水平荷重時軸力内訳凡例"), std::string::npos);
    EXPECT_NE(text.find("VL1 line"), std::string::npos);
    // Case 2 and 4 have no file: not even an omission line.
    EXPECT_EQ(Count(text, "出力省略"), 1);
    EXPECT_NE(text.find("断面算定用   出力省略"), std::string::npos);
    EXPECT_EQ(Marks(), std::vector<std::string>{"(4) 水平荷重時柱軸力の算定"});
    // All cases: case 3 printed and followed by "荷重なし".
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    EXPECT_GE(Jiku(-5), 1);
    const std::vector<std::string> lines = AllLines();
    auto at = std::find(lines.begin(), lines.end(), "VL3 line");
    ASSERT_NE(at, lines.end());
    ASSERT_NE(at + 1, lines.end());
    EXPECT_EQ(*(at + 1), "荷重なし");
}

TEST_F(BreakdownTest, BreakdownStartsOnANewPageWhenLow) {
    OpenJobForTest();
    VqPrint& p = Prn();
    const std::string path = WorkFilePath("NL.101");
    int16_t page = 1;
    // Low on the page: a new page.
    p.OutPut(0, 10, "x");
    p.SetCurrentY(p.PrintAreaY() - 40);
    BreakdownFilePrint(page, path);
    EXPECT_EQ(p.CurrentPageNo(), 1);
    // Further up, past 50 mm: three blank lines first.
    p.EndPage();
    p.SetCurrentY(80);
    BreakdownFilePrint(page, path);
    float first = 1e9f;
    for (const auto& i : p.Library().CurrentPage().items)
        if (const auto* t = std::get_if<PrintTextItem>(&i); t && t->text == " 2 階")
            first = t->y - p.TopMargin();
    p.SetFontSize(7);
    EXPECT_NEAR(first, 80 + 3 * p.CRheight(), 1e-3);
}

TEST_F(BreakdownTest, PlaceholderIndexEndsAFullPage) {
    OpenJobForTest();
    VqPrint& p = Prn();
    p.OutPut(0, 130, "x");
    EXPECT_EQ(Jiku(3, "", 1), 2);
    EXPECT_EQ(p.CurrentPageNo(), 1);
    p.OutPut(0, 100, "y");
    EXPECT_EQ(Jiku(3, "", 1), 2);
    EXPECT_EQ(p.CurrentPageNo(), 1);
}

TEST_F(BreakdownTest, HardwareExtractPrintsStoreyOneOfTheYBlock) {
    // The runs write the storey heading as "2階"; a blank before "階" reads
    // the same.
    for (const std::string blank : {"", " "}) {
        const std::string h2 = "2" + blank + "階", h1 = "1" + blank + "階";
        WriteText("VL.101", "X方向\r\n柱 No. head\r\n" + h2 + "\r\nX2 row\r\n" + h1 +
                                "\r\nX1 row\r\nY方向\r\n" + h2 + "\r\nY2 row\r\n" + h1 +
                                "\r\nY1 row\r\nTotal\r\n");
        CurrentAppType = 3;
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        std::string title;
        int16_t start = -1;
        EXPECT_GE(JikuryokuOut(7, start, 0, title), 1);
        EXPECT_EQ(title, "水平時軸力内訳");
        EXPECT_TRUE(Marks().empty());
        const std::string text = AllText();
        EXPECT_NE(text.find("水平時軸力内訳"), std::string::npos);
        for (const char* shown : {"X方向", "柱 No. head", "Y1 row", "Total"})
            EXPECT_NE(text.find(shown), std::string::npos) << shown << blank;
        for (const char* hidden : {"X2 row", "X1 row", "Y2 row", "Y方向"})
            EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << blank;
    }
    // Types 2 and 4 mark it.
    CurrentAppType = 4;
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    std::string title = "　水平時軸力内訳";
    int16_t start = -1;
    JikuryokuOut(7, start, 0, title);
    EXPECT_EQ(Marks(), std::vector<std::string>{"　水平時軸力内訳"});
}

}  // namespace
}  // namespace zel::test
