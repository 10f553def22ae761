// The column chapter of the two-storey sample against itself: its 120 mm
// columns stand on a 120 mm sill and, upstairs, on 105 mm beams. The storey
// table, its bearing strengths and the stress figure's bearing ratios all
// take the narrower member's width, worked here by hand.
#include <string>
#include <vector>

#include "page_guard_run.h"

namespace zel::test {
namespace {

class SampleColumnBearingTest : public ::testing::Test {
protected:
    static std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }
    TempDir work;
};

// Where `run` stands in `texts` (trimmed), one after another; npos if not.
std::size_t RunAt(const std::vector<std::string>& texts, const std::vector<std::string>& run,
                  std::size_t from = 0) {
    for (std::size_t i = from; i + run.size() <= texts.size(); ++i) {
        bool all = true;
        for (std::size_t k = 0; k < run.size() && all; ++k)
            all = report_text::Trimmed(texts[i + k]) == run[k];
        if (all) return i;
    }
    return std::string::npos;
}

// Tenon 30 x 90 = 27 cm²; べいまつ Fm 900 N/cm², fm = 900 / 3 = 300.
//   1F on the 120 sill: Ae = 12.0 * 12.0 - 27 = 117.00 cm²;
//     long 117 * 300 * 1.10 = 38,610 N, short 117 * 300 * 2.00 = 70,200 N.
//   2F on the 105 beams: Ae = 10.5 * 12.0 - 27 = 99.00 cm²;
//     long 99 * 300 * 1.10 = 32,670 N, short 99 * 300 * 2.00 = 59,400 N.
// The stress figure's bearing ratio of a column is its N over the same
// allowable: on axis X0, 2F No.1 5035 / 32,670 = 0.154, No.2 5784 / 32,670
// = 0.177, No.3 7053 / 32,670 = 0.216; 1F No.1 9772 / 38,610 = 0.253.
TEST_F(SampleColumnBearingTest, StoreyTableAndFigureBearOnTheNarrowerMember) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = work.File("sample_2.vqh");
    WriteFileBytes(file, ReadFileBytes(Source() + "/sample/sample_2.vqh"));
    const auto docs = run.Print(file);
    const PrintDocument* full = nullptr;
    for (const auto& [type, doc] : docs)
        if (type.find("一貫") != std::string::npos) full = &doc;
    ASSERT_NE(full, nullptr);
    std::vector<std::string> t;
    for (const PrintPage& p : full->pages)
        for (const std::string& s : PageTexts(p)) t.push_back(s);

    // The bearing strengths say on what each storey bears.
    const std::size_t table = RunAt(t, {"めり込みの検討"});
    ASSERT_NE(table, std::string::npos);
    EXPECT_EQ(report_text::Trimmed(t[table + 1]),
              "2F  : べいまつ 無等級  fm = 1.10 * 900 / 3 = 330 N/cm^2  (巾 105 : 接触面で検討)");
    EXPECT_EQ(report_text::Trimmed(t[table + 2]),
              "土台: べいまつ 無等級  fm = 1.10 * 900 / 3 = 330 N/cm^2");
    // The storey table: 2F, then 1F.
    EXPECT_NE(
        RunAt(t, {"30 * 90", "99.00", "32,670", "OK", "30 * 90", "117.00", "38,610", "OK"}, table),
        std::string::npos);
    const std::size_t shortTerm = RunAt(t, {"ii) 短期荷重 (G + P + K )"}, table);
    ASSERT_NE(shortTerm, std::string::npos);
    EXPECT_EQ(report_text::Trimmed(t[shortTerm + 1]),
              "2F  : べいまつ 無等級  fm = 2.00 * 900 / 3 = 600 N/cm^2  (巾 105 : 接触面で検討)");
    const std::size_t s2 = RunAt(t, {"59,400"}, shortTerm), s1 = RunAt(t, {"70,200"}, shortTerm);
    EXPECT_LT(s2, s1);
    EXPECT_LT(s1, shortTerm + 30);
    // The figure: column number, N, axial ratio, bearing N, bearing ratio.
    const std::size_t x0 = RunAt(t, {"X0通り"}, shortTerm);
    ASSERT_NE(x0, std::string::npos);
    for (const std::vector<std::string>& column :
         {std::vector<std::string>{"No.1", "9772", "0.23", "9772", "0.25"},
          std::vector<std::string>{"No.1", "5035", "0.11", "5035", "0.15"},
          std::vector<std::string>{"No.2", "5784", "0.13", "5784", "0.18"},
          std::vector<std::string>{"No.3", "7053", "0.15", "7053", "0.22"}})
        EXPECT_LT(RunAt(t, column, x0), x0 + 80) << column[0] << " " << column[1];
}

}  // namespace
}  // namespace zel::test
