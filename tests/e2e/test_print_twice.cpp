// The whole report printed twice in one session of one window: the second
// ﾌｧｲﾙ → 一貫印刷 brings the print dialog up again (the program keeps the
// dialog between prints and shows the same one), and what it prints is
// what the first print printed.
#include <QMessageBox>
#include <filesystem>
#include <string>
#include <vector>

#include "common/fileio.h"
#include "end_to_end.h"
#include "../print/pdf_tools.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndPrintTwice : public EndToEnd {};

TEST_F(EndToEndPrintTwice, TheReportPrintedTwiceInOneSession) {
    const std::string first = HomeFile("first.pdf");
    const std::string second = HomeFile("second.pdf");
    Phase(1, "the sample calculated and printed twice", [&] {
        const std::string house = HomeFile("物件/twice.vqh");
        fs::create_directories(fs::path(house).parent_path());
        test::WriteFileBytes(house, test::ReadFileBytes(ProgramFolder() + "/sample/sample_2.vqh"));
        Start("\"" + house + "\"");
        user().ScriptDone();
        CombinedRun();
        const auto notes1 = ReportToPdf(first);
        const auto notes2 = ReportToPdf(second);
        EXPECT_FALSE(notes1->empty());
        EXPECT_EQ(*notes2, *notes1);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
    AfterPhases("the two reports", [&] {
        ZEL_NEEDS(test::HaveTool("pdftotext"), "pdftotext missing");
        const std::vector<std::string> a = PdfPageTexts(first);
        const std::vector<std::string> b = PdfPageTexts(second);
        ASSERT_GT(a.size(), 10u);
        ASSERT_EQ(b.size(), a.size());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(b[i], a[i]) << "page " << i + 1;
    });
}

}  // namespace
}  // namespace zel::e2e
