// A printed verdict and its finding come from one value. Whole houses, the
// shipped samples and copies changed so that one check fails, printed in
// every print type the user is offered: every line printed as a failed check
// has a finding of the result page in its chapter, and such a report never
// ends in "正常に計算処理されました" (verdict_check.h, also asked of every
// report the page guard prints).
#include <functional>
#include <string>
#include <vector>

#include "page_guard_run.h"
#include "verdict_check.h"

namespace zel::test {
namespace {

// The recogniser the property stands on: lines the report prints, failed
// or passed, from the chapters that print them.
TEST(VerdictCheckTest, FailedLinesAreToldFromPassedOnes) {
    const struct {
        const char* line;
        bool red;
        const char* why;  // "" for a pass or no verdict
    } cases[] = {
        {"     τ = 11187 / (3.0 * 58.0 * 7/8 ) = 73.5 > fs = 60 N/cm^2", false, "over its bound"},
        {"     τ = 11187 / (12.0 * 58.0 * 7/8 ) = 18.4 < fs = 60 N/cm^2", false, ""},
        {"    τ = 9000.0 / ( 100 * 11.0 * 7 / 8 ) = 90.00 ≧ fs = 90 N/cm^2", false,
         "over its bound"},
        {"σb/fb = 2636331 / ( 197 * 1034) = 12.98 > 1.0", false, "over its bound"},
        {"σb/fb = 26848 / ( 15.1 * 814 ) = 0.99 < 1.0", false, ""},
        {"δ / L = 13.685 / 546 = 1 / 40 > 1 / 600", false, "over its bound"},
        {"δ / L = 0.600 / 546 = 1 / 910 < 1 / 600", false, ""},
        {"    検定比 = 24542 / 24542 = 1.00 >= 1.0   NG", false, "NG"},
        {"    検定比 = 5000 / 24542 = 0.20 < 1.0    OK", false, ""},
        {"             NG", true, "red"},
        {"長期地反力", true, "red"},
        {"X1           12.00   3.640     3     0   22.95     0.52 NG", false, "NG"},
        {"塔状比 = 6.500 / 5.460 = 1.190 =< 4.0", false, ""},
        {"塔状比 = 9.100 / 1.820 = 5.000 > 4.0", false, "over its bound"},
        {"壁率比         0.400 / 1.200 = 0.333 < 0.5", false, "under its bound"},
        {"壁率比         0.400 / 1.200 = 0.333 < 0.5    いずれの側端部分の壁量充足率も 1 "
         "を超えている。",
         false, ""},
        {"壁率比         0.800 / 1.200 = 0.667 > 0.5", false, ""},
        {"壁量充足率     1.200 / 1.000 = 1.200 > 1.0 ", false, ""},
        // Formula choices, arrows and notes are no verdicts.
        {"H = 7.442 > Zb   ∴Er =1.7 * (H / Zg)^α = 1.000", false, ""},
        {"B = 11.00 / ( 100.0 - 10.28 ) = 0.12 --> 0.500 m", false, ""},
        {"各検討項目で NG "
         "のある場合または応力が大きいもの、標準材料・断面以外のものは、個別検討する",
         false, ""},
        {"2m毎にM12を配置するものとして金物算定のM16の本数を減ずる(NGの場合M12を追加する)", false,
         ""},
        {"PNG 画像", false, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FailedVerdictReason(c.line, c.red), c.why) << c.line;
}

class VerdictFindingsTest : public ::testing::Test {
protected:
    static std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }
    // A copy of a shipped sample with every line passed through `edit`.
    std::string Changed(const std::string& sample, const std::string& name,
                        const std::function<std::string(const std::string&)>& edit) {
        const std::string file = work.File(name);
        WriteFileBytes(file, LinesEdited(ReadFileBytes(Source() + "/sample/" + sample), edit));
        return file;
    }
    // The line that starts with `head` with `from` replaced by `to` in it.
    static std::function<std::string(const std::string&)> Edit(std::string head, std::string from,
                                                               std::string to) {
        return [=](const std::string& l) {
            const std::size_t at = l.find(from);
            if (!l.starts_with(head) || at == std::string::npos) return l;
            return l.substr(0, at) + to + l.substr(at + from.size());
        };
    }
    static const PrintDocument* Integrated(const EveryPrintTypeRun::Documents& docs) {
        for (const auto& [type, doc] : docs)
            if (type.find("一貫") != std::string::npos) return &doc;
        return nullptr;
    }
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
    TempDir work;
};

// Houses whose one check fails, each as the user prints it: the failed line
// is recognised, its finding stands on the result page and in its chapter,
// and the result page is not clean. The shipped samples hold the rule too.
TEST_F(VerdictFindingsTest, EveryFailedCheckOfAHouseHasItsFinding) {
    const auto same = [](const std::string& l) { return l; };
    const struct {
        const char* name;
        const char* sample;
        std::function<std::string(const std::string&)> edit;
        const char* failed;   // a part of the failed line; "" for none
        const char* finding;  // a part of its finding
    } houses[] = {
        {"sample_2", "sample_2.vqh", same, "", ""},
        {"sample_3", "sample_3.vqh", same, "", ""},
        // Ground beam 1G1 30 mm wide: its shear, 11187 / (3.0 * 58.0 * 7/8)
        // = 73.5 N/cm², over the concrete's 60.
        {"narrow_ground_beam", "sample_3.vqh",
         Edit("GERD-F =1,1,1.82,1.82,1.82,7.28,", ",120,650,", ",30,650,"),
         "= 73.5 > fs = 60 N/cm^2", "地中梁の長期せん断応力度が許容せん断応力度を超えている"},
        // Soil row 8 (粘土質地盤, 20 kN/m²): 22.00 kN/m² on the 0.500 m strip
        // against 20.0 - 10.28 = 9.72; the strip would need 11.00 / 9.72 = 1.13 m.
        {"soft_soil", "sample_2.vqh", Edit("KISO =", "1,9,1.5", "1,8,1.5"),
         "= 22.00 kN/㎡ > fe' = 20.0 - 10.28 = 9.72 kN/㎡",
         "長期地反力が許容支持力度を超えています。"},
        {"soft_soil_width", "sample_2.vqh", Edit("KISO =", "1,9,1.5", "1,8,1.5"),
         "B = 11.00 / ( 20.0 - 10.28 ) = 1.13 --> 0.500 m", "基礎巾が必要な布巾に満たない。"},
        // The first storey's standard column 75 mm: its buckling fails.
        {"thin_columns", "sample_2.vqh", Edit("VQCOLM2 =", "120,30,90,120", "75,20,60,120"), "NG",
         "柱標準断面算定で 長期軸力に対する判定 NG　要個別検討"},
        // Floor joists 45 x 45.
        {"thin_joists", "sample_2.vqh", Edit("NEDA2 =", ",45,120,1,", ",45,45,1,"),
         "σb/fb = 26848 / ( 15.1 * 814 ) = 2.18 > 1.0", "で曲げ応力度がｵｰﾊﾞｰしている。"},
        // Rafters 45 x 20.
        {"thin_rafters", "sample_2.vqh", Edit("TARUKI2 =", ",45,60,1,", ",45,20,1,"), "> 1.0",
         "で曲げ応力度がｵｰﾊﾞｰしている。"},
        // An overturning span of 1.2 m: 6.500 / 1.200 = 5.417 over 4.0.
        {"short_span", "sample_2.vqh", Edit("KISOA =", ",5.46,0.91,", ",1.2,0.91,"),
         "塔状比 = 6.500 / 1.200 = 5.417 > 4.0", "塔状比が 4 を超えている"},
        // The registered beam 2G2 105 x 150.
        {"thin_beam", "sample_2.vqh", Edit("VQGIRD =2,2G2,", ",4,150,450,", ",4,105,150,"), "> 1.0",
         "梁曲げﾓｰﾒﾝﾄ検定比で 1 を超えている部材がある。"},
    };
    for (const auto& h : houses) {
        SCOPED_TRACE(h.name);
        EveryPrintTypeRun run(Source(), work.path());
        ASSERT_TRUE(run.loaded);
        const auto docs = run.Print(Changed(h.sample, std::string(h.name) + ".vqh", h.edit));
        ASSERT_FALSE(docs.empty());
        for (const auto& [type, doc] : docs) {
            const std::vector<std::string> faults =
                VerdictFindingFaults(h.name + (" " + type), doc);
            std::string text;
            for (const std::string& f : faults) text += f + "\n";
            EXPECT_TRUE(faults.empty()) << text;
        }
        if (std::string(h.failed).empty()) continue;
        const PrintDocument* full = Integrated(docs);
        ASSERT_NE(full, nullptr);
        bool seen = false;
        for (const PrintedFailure& f : PrintedFailures(*full))
            seen |= f.text.find(h.failed) != std::string::npos;
        EXPECT_TRUE(seen) << "not recognised as failed: " << h.failed;
        const std::vector<std::string> findings = ResultPageFindings(*full);
        const std::string want = report_text::Squeezed(h.finding);
        EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [&](const std::string& f) {
            return f.find(want) != std::string::npos;
        })) << h.finding;
        EXPECT_FALSE(Holds(Texts(*full), "正常に計算処理されました"));
    }
}

// The ground beam: 1G1 of the three-storey sample 30 mm wide. The
// chapter prints the shear line as a failure, the finding marked under it,
// and the result page lists it instead of a clean verdict. By hand:
// Q = 11187 N, b = 3.0 cm, d = 65 - 7 = 58.0 cm, τ = 11187 / (3.0 * 58.0 *
// 7/8) = 11187 / 152.25 = 73.48 -> 73.5 N/cm², over fs = 60 (long term).
TEST_F(VerdictFindingsTest, NarrowGroundBeamFailsByItsFinding) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const auto docs =
        run.Print(Changed("sample_3.vqh", "narrow.vqh",
                          Edit("GERD-F =1,1,1.82,1.82,1.82,7.28,", ",120,650,", ",30,650,")));
    const PrintDocument* full = Integrated(docs);
    ASSERT_NE(full, nullptr);
    const std::string finding =
        "地中梁の長期せん断応力度が許容せん断応力度を超えている個所があります。要個別検討";
    const std::size_t result = report_text::ResultPage(*full);
    bool line = false, inChapter = false, onResult = false, clean = false;
    for (std::size_t p = 0; p < full->pages.size(); ++p)
        for (const std::string& t : PageTexts(full->pages[p])) {
            if (p < result) {
                line |= t.find("τ = 11187 / (3.0 * 58.0 * 7/8 ) = 73.5 > fs = 60 N/cm^2") !=
                        std::string::npos;
                inChapter |= t == "●" + finding;
            } else {
                onResult |= t.find("●" + finding) != std::string::npos;
                clean |= t.find("正常に計算処理されました") != std::string::npos;
            }
        }
    EXPECT_TRUE(line);
    EXPECT_TRUE(inChapter);
    EXPECT_TRUE(onResult);
    EXPECT_FALSE(clean);
    ExpectEveryPageGuarded("narrow_ground_beam", docs);
}

}  // namespace
}  // namespace zel::test
