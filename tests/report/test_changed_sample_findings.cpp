// Copies of the two-storey sample changed by one item, printed whole as the
// user prints them: what could not be worked out fails by name on the
// result page and reads so in its chapter, never as a pass on a 0 or a
// default; what the calculation used instead of what it worked out (the
// corrected seismic weights, a special zone's factor below 1) is said where
// it is used; and the pages stay guarded.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "page_guard_run.h"
#include "print/qt/print_painter.h"

namespace zel::test {
namespace {

class ChangedSampleTest : public ::testing::Test {
protected:
    static std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }
    // The sample with every line passed through `edit` (a line kept as it
    // comes back, dropped when it comes back empty).
    std::string Changed(const std::string& name,
                        const std::function<std::string(const std::string&)>& edit) {
        const std::string file = work.File(name);
        WriteFileBytes(file, LinesEdited(ReadFileBytes(Source() + "/sample/sample_2.vqh"), edit));
        return file;
    }
    // Every text of every page of a document, in order.
    static std::vector<std::string> Texts(const PrintDocument& doc) {
        std::vector<std::string> all;
        for (const PrintPage& p : doc.pages)
            for (const std::string& t : PageTexts(p)) all.push_back(t);
        return all;
    }
    static bool Holds(const std::vector<std::string>& texts, const std::string& part) {
        for (const std::string& t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string Lines(const std::vector<std::string>& texts, const std::string& part) {
        std::string out;
        for (const std::string& t : texts)
            if (t.find(part) != std::string::npos) out += t + "\n";
        return out;
    }
    // The integrated report of the house, guarded.
    PrintDocument Printed(const std::string& file, const std::string& label) {
        EveryPrintTypeRun run(Source(), work.path());
        EXPECT_TRUE(run.loaded);
        const auto docs = run.Print(file, "一貫印刷");
        EXPECT_EQ(docs.size(), 1u) << run.AskedAll();
        ExpectEveryPageGuarded(label, docs);
        return docs.empty() ? PrintDocument{} : docs.front().second;
    }
    // Every text holding `part`, with the headings it stands under.
    struct At {
        std::size_t page;
        std::string text;
        std::vector<std::string> under;
    };
    static std::vector<At> Where(const PrintDocument& doc, const std::string& part) {
        std::vector<At> out;
        report_text::EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
            if (t.text.find(part) != std::string::npos)
                out.push_back({p, t.text, report_text::SectionPath(doc, p, t.y)});
        });
        return out;
    }
    TempDir work;
};

// The two storey-1 walls on X = 1.82 deleted (the rest renumbered): every
// Y-direction wall of storey 1 stands on X = 9.1. Storey 2 keeps its two
// lines each way.
TEST_F(ChangedSampleTest, StoreyWithOneWallLineFailsByName) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = Changed("one_line.vqh", [](const std::string& l) -> std::string {
        const std::string head = "EWALL-F =1,";
        if (!l.starts_with(head)) return l;
        const size_t comma = l.find(',', head.size());
        const int n = std::stoi(l.substr(head.size(), comma - head.size()));
        if (n <= 2) return "";
        return head + std::to_string(n - 2) + l.substr(comma);
    });
    const auto docs = run.Print(file);
    ASSERT_FALSE(docs.empty());
    const std::string finding = "1F Y方向 偏心率を算定できません（耐力壁線が2つ以上必要です）";
    const PrintDocument* full = nullptr;
    for (const auto& [type, doc] : docs)
        if (type.find("一貫") != std::string::npos) full = &doc;
    ASSERT_NE(full, nullptr);
    const std::vector<std::string> t = Texts(*full);
    // The result page names the storey, and nothing says it passed.
    EXPECT_TRUE(Holds(t, "★" + finding)) << Lines(t, "★");
    EXPECT_FALSE(Holds(t, "正常に計算処理されました"));
    EXPECT_FALSE(Holds(t, "2F X方向 偏心率を算定できません"));
    EXPECT_FALSE(Holds(t, "2F Y方向 偏心率を算定できません"));
    // Where Re and the torsion factor stand: storey 1 "算定不能", never
    // 0.000 or 1.000; storey 2 worked out.
    EXPECT_TRUE(Holds(t, "1F : Re = 算定不能")) << Lines(t, "Re =");
    EXPECT_FALSE(Holds(t, "1F : Re = 0.000")) << Lines(t, "Re =");
    EXPECT_TRUE(Holds(t, "2F : Re = 0.")) << Lines(t, "Re =");
    EXPECT_FALSE(Holds(t, "2F : Re = 算定不能")) << Lines(t, "Re =");
    // The seismic check of 1F: the "27080 * 1.000 / 28538" passed at
    // 0.95 on the default factor; now no factor, no ratio.
    EXPECT_TRUE(Holds(t, "27080 * 算定不能")) << Lines(t, "27080");
    EXPECT_FALSE(Holds(t, "27080 * 1.000")) << Lines(t, "27080");
    // The eccentricity text of the wall chapter: storey 1 by name, storey 2
    // with its ratios.
    EXPECT_TRUE(Holds(t, "偏心率      Rex = 算定不能")) << Lines(t, "偏心率");
    EXPECT_TRUE(Holds(t, finding)) << Lines(t, "偏心率");
    // The wind check of 1F Y fails even at the neutral factor 1: 36218 /
    // 28538 = 1.27, with its ratio and its finding. Wider than its column,
    // the cell breaks before its divisor.
    bool broken = false;
    for (size_t i = 0; i + 1 < t.size(); ++i)
        broken =
            broken || (t[i] == "36218 * 算定不能 (≧1.000)" && t[i + 1] == "/ 28538 ≧ 1.27 > 1.0");
    EXPECT_TRUE(broken) << Lines(t, "36218") << Lines(t, "28538");
    EXPECT_TRUE(Holds(
        t, "★1 階のY方向の風圧力[CASE 1 ]の許容耐力に対する検定比が 1 を超えている。 < 1.27 >"))
        << Lines(t, "★");
    // The diaphragm chapter: no α of storey 1 (the 2.290 the factors of a
    // storey without two lines gave), no verdict on its sections.
    EXPECT_TRUE(Holds(t, "ねじり補正値 算定不能 : 力は α = 1 として算出 (検定比は算定不能)"))
        << Lines(t, "ねじり補正値");
    EXPECT_FALSE(Holds(t, "2.290")) << Lines(t, "2.290");
    // The figures mark the shares of storey 1 as lower bounds: its one Y
    // line at X = 9.1 carries the whole storey shear, 27080 N seismic and
    // 36218 N wind, at a ratio of 36218 / 28538 = 1.269 at least; its two
    // X lines of equal Ld half of it, 13540 N. The foundation's storey
    // forces say which storey was taken at 1.
    for (const char* bound : {"≧27.080", "≧36.218", "≧1.269", "≧13.540"})
        EXPECT_TRUE(Holds(t, bound)) << bound << "\n" << Lines(t, "≧");
    EXPECT_FALSE(Holds(t, " 27.080")) << Lines(t, "27.080");
    EXPECT_FALSE(Holds(t, " 1.269")) << Lines(t, "1.269");
    EXPECT_TRUE(Holds(t, "1F のねじれ補正値は算定不能 : 1.000 とした下限値"))
        << Lines(t, "ねじれ補正値");
    // The overturning moment, a lower bound, passes the uplift check but
    // cannot say that nothing lifts.
    EXPECT_TRUE(Holds(t, "浮き上がりは 算定不能")) << Lines(t, "浮き上がり");
    EXPECT_FALSE(Holds(t, "浮き上がりは 生じない")) << Lines(t, "浮き上がり");
    ExpectEveryPageGuarded("one_line", docs);
    // With ZEL_GUARD_PDF_DIR set, the report is also written there, for a look.
    if (const char* dir = std::getenv("ZEL_GUARD_PDF_DIR")) {
        std::string error;
        EXPECT_TRUE(RenderPrintPdf(*full, std::string(dir) + "/one_line.pdf", &error)) << error;
    }
}

// The overturning span left out (0): the foundation chapter says where the
// check would stand that it was not made and why, in the words of the
// result page's finding, and prints no span, ratio or uplift of it.
TEST_F(ChangedSampleTest, OverturningWithoutSpanIsNotMadeAndSaysSo) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = Changed("no_span.vqh", [](const std::string& l) -> std::string {
        const size_t at = l.find(",5.46,0.91,");
        if (!l.starts_with("KISOA =") || at == std::string::npos) return l;
        return l.substr(0, at) + ",0,0.91," + l.substr(at + 11);
    });
    const auto docs = run.Print(file);
    const PrintDocument* full = nullptr;
    for (const auto& [type, doc] : docs)
        if (type.find("一貫") != std::string::npos) full = &doc;
    ASSERT_NE(full, nullptr);
    const std::vector<std::string> t = Texts(*full);
    const std::string why = "転倒ｽﾊﾟﾝ　または　その負担巾が設定されていません。";
    EXPECT_TRUE(Holds(t, "●" + why)) << Lines(t, "●");
    EXPECT_TRUE(Holds(t, "未検討 : " + why)) << Lines(t, "転倒");
    EXPECT_TRUE(Holds(t, "転倒モーメント"));
    for (const char* none : {"転倒ｽﾊﾟﾝ L =", "塔状比 =", "Mo / L =", "転倒ﾓｰﾒﾝﾄ負担長さ ="})
        EXPECT_FALSE(Holds(t, none)) << none;
    ExpectEveryPageGuarded("no_span", docs);
}

// 金物自動選定 off, as a new plan's general items leave it: the pull-out
// chapter names no hardware and says why above its table, and the result
// page says so too; every page guarded.
TEST_F(ChangedSampleTest, HardwareNotChosenIsSaidInItsChapter) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = Changed("no_hardware.vqh", [](const std::string& l) -> std::string {
        return l.starts_with("CALCKANAMONO =1,") ? "CALCKANAMONO =0," + l.substr(16) : l;
    });
    const auto docs = run.Print(file);
    const PrintDocument* full = nullptr;
    for (const auto& [type, doc] : docs)
        if (type.find("一貫") != std::string::npos) full = &doc;
    ASSERT_NE(full, nullptr);
    const std::string line = "金物自動選定をしない設定のため、柱の接合部金物は選定していません。";
    // The chapter's page: its heading, the line, then the table.
    bool inChapter = false;
    for (const PrintPage& page : full->pages) {
        const std::vector<std::string> p = PageTexts(page);
        const auto at = [&](const std::string& part) {
            for (size_t i = 0; i < p.size(); ++i)
                if (p[i].find(part) != std::string::npos) return i;
            return p.size();
        };
        const size_t head = at("(2) 引き抜き力の算定と接合部金物"), said = at(line),
                     table = at("緊結力 Vt");
        // The contents page names the heading too, without the line.
        if (head == p.size()) continue;
        inChapter = inChapter || (said < table && head < said);
    }
    EXPECT_TRUE(inChapter);
    EXPECT_TRUE(Holds(Texts(*full), "●" + line)) << Lines(Texts(*full), "●");
    ExpectEveryPageGuarded("no_hardware", docs);
}

// The report says what the calculation used, one storey a line with the
// figures in columns under the top storey's.
// The worked-out ΣWi of the sample: 135401 N for storey 1 (the weight
// chapter's "1F total") and 51561 N for storey 2 (as the file records them).
TEST_F(ChangedSampleTest, CorrectedWeightsAreSaidWhereTheyAreUsed) {
    const std::string under(26, ' ');  // "補正した地震用重量 ΣWi : " in columns
    const struct {
        const char* weights;
        std::vector<std::string> lines;
        std::vector<std::string> checks;  // the result page's check lines
    } cases[] = {
        {"160000,60000",
         {"補正した地震用重量 ΣWi : 2F  60000 N (算定値  51561 N)",
          under + "1F 160000 N (算定値 135401 N)"},
         {}},
        {"13540,5156",
         {"補正した地震用重量 ΣWi : 2F  5156 N (算定値  51561 N)",
          under + "1F 13540 N (算定値 135401 N)"},
         {"●1 階の補正した地震用重量 ΣWi = 13540 N は算定値 135401 N より小さい",
          "●2 階の補正した地震用重量 ΣWi = 5156 N は算定値 51561 N より小さい"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weights);
        const std::string w = c.weights;
        const PrintDocument doc = Printed(
            Changed("corrected.vqh",
                    [&](const std::string& l) {
                        // The corrected weights go with the seismic options.
                        return l.starts_with("HensinEpValue =") ? "HOSEIWEIGHT =" + w + "\r\n" + l
                                                                : l;
                    }),
            std::string("corrected ") + w);
        const std::vector<At> lines = Where(doc, "補正した地震用重量 ΣWi :");
        ASSERT_EQ(lines.size(), 2u);
        // Each place prints the lines one after the other, at one x.
        const auto printed = report_text::LinesFrom(doc, "補正した地震用重量 ΣWi :", c.lines.size());
        ASSERT_EQ(printed.size(), 2u);
        for (const auto& place : printed) EXPECT_EQ(place, c.lines);
        EXPECT_TRUE(report_text::PathHolds(lines[0].under, "地震力用重量の算定"));
        EXPECT_TRUE(report_text::PathHolds(lines[1].under, "地震層せん断力"));
        // The seismic table works on the corrected weights.
        EXPECT_FALSE(Where(doc, "地震力算定表").empty());
        const std::size_t result = report_text::ResultPage(doc);
        std::vector<std::string> listed;
        std::size_t mends = 0;  // the lines below each that say where it is set
        report_text::EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
            if (p < result || t.text.find("補正した地震用重量") == std::string::npos) return;
            const std::string line = report_text::Trimmed(t.text);
            if (line.starts_with("(補正した地震用重量はﾃﾞｰﾀﾌｧｲﾙの HOSEIWEIGHT の行の値です。"))
                ++mends;
            else
                listed.push_back(line);
        });
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.checks);
        EXPECT_EQ(mends, c.checks.size());
    }
}

// The special zone with its factor typed below 1: the calculation counts
// it as 1.00, and both places that print the factor say so.
TEST_F(ChangedSampleTest, SpecialZoneFactorBelowOneSaysWhatIsUsed) {
    const PrintDocument doc = Printed(
        Changed("zone_08.vqh",
                [](const std::string& l) {
                    // The zone's name kept (CP932), its index and factor changed.
                    const std::size_t at = l.find(",1,1,0.2");
                    if (!l.starts_with("EZONE =") || at == std::string::npos) return l;
                    return l.substr(0, at) + ",5,0.8,0.2";
                }),
        "zone 0.8");
    bool outline = false, factors = false;
    for (const At& a : Where(doc, "(計算では 1.00)")) {
        const std::string t = report_text::Trimmed(a.text);
        outline = outline || (report_text::PathHolds(a.under, "建物概要") &&
                              t.find("   Zs = 0.80  (計算では 1.00)") != std::string::npos);
        factors = factors ||
                  (report_text::PathHolds(a.under, "仮定荷重") && t == "Zs = 0.80  (計算では 1.00)");
    }
    EXPECT_TRUE(outline);
    EXPECT_TRUE(factors);
}

// An older file's storey factors of the overturning check (EARTHBETAX and
// EARTHBETAY of 1.5 for both storeys). The seismic moment, by hand from
// the storey shears the sample itself prints (13.612 and 13.468 kN at the
// heights 6.860 and 4.060 m), each times 1.5: 20.418 * 6.860 + 20.202 *
// 4.060 = 140.067 + 82.020 = 222.09 kN·m, above the wind's 187.98, so the
// seismic force governs; over the span 5.460 m, 40.68 kN. Printed as
// opened, and from the project's save (made before any print) opened anew:
// the same check.
TEST_F(ChangedSampleTest, OlderOverturningFactorsHoldThroughASave) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const auto full = [](const EveryPrintTypeRun::Documents& docs) {
        std::vector<std::string> t;
        for (const auto& [type, doc] : docs)
            if (type.find("一貫") != std::string::npos) t = Texts(doc);
        return t;
    };
    // The sample as it is: the shears the factors multiply.
    const std::vector<std::string> plain = full(run.Print(Source() + "/sample/sample_2.vqh"));
    ASSERT_TRUE(Holds(plain, "13.612 * 6.860 + 13.468 * 4.060 = 148.06")) << Lines(plain, "地震力");
    const std::string file = Changed("older_factors.vqh", [](const std::string& l) {
        return l.starts_with("F-CEILNG-H") ? "EARTHBETAX =1.5,1.5\r\nEARTHBETAY =1.5,1.5\r\n" + l
                                           : l;
    });
    CurrentAppType = 0;
    ASSERT_EQ(run.w->AppFileOpen(file), 1);
    std::string saved = work.File("saved.vqh");
    ASSERT_EQ(Document()->Save(saved), -1);
    for (const std::string& opened : {file, saved}) {
        SCOPED_TRACE(opened);
        const std::vector<std::string> t = full(run.Print(opened));
        EXPECT_TRUE(Holds(t, "20.418 * 6.860 + 20.202 * 4.060 = 222.09")) << Lines(t, "地震力");
        EXPECT_TRUE(Holds(t, "地震力   にて検討する")) << Lines(t, "にて検討する");
        EXPECT_TRUE(Holds(t, "Mo / L = 222.090 / 5.460 =  40.68 kN")) << Lines(t, "Mo / L");
    }
}

}  // namespace
}  // namespace zel::test
