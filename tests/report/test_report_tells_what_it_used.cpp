// The report says what the calculation used. The two-storey sample with
// corrected seismic weights (HOSEIWEIGHT): the weight chapter 3.(3) and the
// seismic chapter 3.(6) each carry one line with the corrected and the
// worked-out ΣWi of every storey; corrected weights below the worked-out
// ones also give a check line on the result page naming both. The sample in
// the special zone with Zs 0.8 typed: the outline 1.(1) and the seismic
// factors of 1.(4) say the calculation takes 1.00.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "page_guard_run.h"

namespace zel::test {
namespace {

class ReportToldTest : public ::testing::Test {
protected:
    static std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }
    std::string Changed(const std::string& name,
                        const std::function<std::string(const std::string&)>& edit) {
        const std::string file = work.File(name);
        WriteFileBytes(file, LinesEdited(ReadFileBytes(Source() + "/sample/sample_2.vqh"), edit));
        return file;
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

// The worked-out ΣWi of the sample: 135401 N for storey 1 (the weight
// chapter's "1F total") and 51561 N for storey 2 (as the file records them).
TEST_F(ReportToldTest, CorrectedWeightsAreSaidWhereTheyAreUsed) {
    const struct {
        const char* weights;
        const char* line;
        std::vector<std::string> checks;  // the result page's check lines
    } cases[] = {
        {"160000,60000",
         "補正した地震用重量 ΣWi : 2F 60000 N (算定値 51561 N)   1F 160000 N (算定値 135401 N)",
         {}},
        {"13540,5156",
         "補正した地震用重量 ΣWi : 2F 5156 N (算定値 51561 N)   1F 13540 N (算定値 135401 N)",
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
        EXPECT_EQ(report_text::Trimmed(lines[0].text), c.line);
        EXPECT_EQ(report_text::Trimmed(lines[1].text), c.line);
        EXPECT_TRUE(report_text::PathHolds(lines[0].under, "地震力用重量の算定"));
        EXPECT_TRUE(report_text::PathHolds(lines[1].under, "地震層せん断力"));
        // The seismic table works on the corrected weights.
        EXPECT_FALSE(Where(doc, "地震力算定表").empty());
        const std::size_t result = report_text::ResultPage(doc);
        std::vector<std::string> listed;
        report_text::EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
            if (p >= result && t.text.find("補正した地震用重量") != std::string::npos)
                listed.push_back(report_text::Trimmed(t.text));
        });
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.checks);
    }
}

// The special zone with its factor typed below 1: the calculation counts
// it as 1.00, and both places that print the factor say so.
TEST_F(ReportToldTest, SpecialZoneFactorBelowOneSaysWhatIsUsed) {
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

}  // namespace
}  // namespace zel::test
