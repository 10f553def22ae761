// A check the report prints as failed is a finding of the run, as the user
// meets it: the three-storey sample with ground beam 1G1 only 30 mm wide,
// printed to a PDF through the print dialog. The chapter prints the shear
// over its allowable, its finding under it, and the result page lists the
// finding instead of a clean verdict.
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "common/fileio.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "platform/print_output.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/wood_print_settings.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndFailedCheck : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("検定 物件"); }

    // The whole report to a PDF through the print dialog; the text a page.
    std::vector<std::string> Printed(const std::string& pdf) {
        ReportToPdf(pdf);
        EXPECT_TRUE(fs::exists(pdf));
        return PdfPageTexts(pdf);
    }
};

// By hand: Q = 11187 N over b = 3.0 cm, j = 7/8 x 58.0 cm: τ = 11187 /
// 152.25 = 73.5 N/cm², over the long-term fs = 60.
TEST_F(EndToEndFailedCheck, NarrowGroundBeam) {
    Phase(1, "ground beam 1G1 30 mm wide", [&] {
        std::string bytes =
            test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_3.vqh");
        const std::string from = "GERD-F =1,1,1.82,1.82,1.82,7.28,120,650,";
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, from.size(), "GERD-F =1,1,1.82,1.82,1.82,7.28,30,650,");
        fs::create_directories(Folder());
        const std::string house = Folder() + "/地中梁.vqh";
        test::WriteFileBytes(house, bytes);
        Start("\"" + house + "\"");
        user().ScriptDone();
        CombinedRun();

        const auto pages = Printed(Folder() + "/地中梁 計算書.pdf");
        const std::string finding =
            "●地中梁の長期せん断応力度が許容せん断応力度を超えている個所があります。要個別検討";
        // A chapter page holds the finding under the line; the result page
        // lists it.
        bool line = false, inChapter = false, onResult = false, clean = false;
        for (const std::string& p : pages) {
            const bool result = p.find("計算処理結果") != std::string::npos &&
                                p.find("地中梁の計算") == std::string::npos;
            if (result) {
                onResult |= p.find(finding) != std::string::npos;
                clean |= p.find("正常に計算処理されました") != std::string::npos;
            } else {
                line |= p.find("= 73.5 > fs = 60 N/cm^2") != std::string::npos;
                inChapter |= p.find(finding) != std::string::npos;
            }
        }
        EXPECT_TRUE(line);
        EXPECT_TRUE(inChapter);
        EXPECT_TRUE(onResult);
        EXPECT_FALSE(clean);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
}

}  // namespace
}  // namespace zel::e2e
