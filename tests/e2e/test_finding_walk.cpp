// A finding the calculation raises before any chapter prints, as a user
// meets it: the two-storey sample with its tile roof weighing 0, opened
// from the command line and printed through ﾌｧｲﾙ → 一貫印刷 to a PDF. The
// notice stands on the result page and in 1.(1), below the finishes that
// name the roof, never alone at the top of a page. And one worked out while
// another chapter prints: a storey's eccentricity above 0.3, in its own
// section 3.(5), not below the weights where it is worked out.
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "eccentric_house.h"
#include "end_to_end.h"
#include "platform/print_output.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/wood_print_settings.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndFindingPlace : public EndToEnd {
protected:
    // The sample with every line passed through `edit`, in a folder of its
    // own; the house's file.
    std::string House(const std::string& name,
                      const std::function<std::string(const std::string&)>& edit) {
        const std::string folder = HomeFile(name);
        fs::create_directories(folder);
        const std::string house = folder + "/" + name + ".vqh";
        test::WriteFileBytes(
            house,
            test::LinesEdited(test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh"),
                              edit));
        return house;
    }
};

TEST_F(EndToEndFindingPlace, NoticeOfTheCalculationInItsChapter) {
    Phase(1, "a roof finish weighing 0, printed through the menu", [&] {
        const std::string folder = HomeFile("屋根 0");
        fs::create_directories(folder);
        const std::string bytes =
            test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh");
        std::string out;
        for (size_t at = 0; at < bytes.size();) {
            size_t end = bytes.find("\r\n", at);
            if (end == std::string::npos) end = bytes.size();
            std::string line = bytes.substr(at, end - at);
            const size_t w = line.find(",640,640,640,");
            if (line.starts_with("ROOF =") && w != std::string::npos)
                line = line.substr(0, w) + ",0,0,0," + line.substr(w + 13);
            out += line + "\r\n";
            at = end + 2;
        }
        const std::string house = folder + "/屋根0.vqh";
        test::WriteFileBytes(house, out);
        Start("\"" + house + "\"");
        user().ScriptDone();

        const std::string pdf = folder + "/屋根0 計算書.pdf";
        // The print's own data check first, as for the shipped sample.
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        ReportToPdf(pdf);
        ASSERT_TRUE(fs::exists(pdf));
        const std::vector<std::string> pages = PdfPageTexts(pdf);

        const std::string notice = "は重量が 0 のまま使われています。";
        int inChapter = 0, onResult = 0;
        for (const std::string& p : pages) {
            const size_t at = p.find(notice);
            if (at == std::string::npos) continue;
            if (p.find("計算処理結果") != std::string::npos) {
                ++onResult;
                continue;
            }
            ++inChapter;
            // 1.(1), with the roof named by the finishes above the notice;
            // the next heading, if on the page, below it.
            const size_t head = p.find("(1) 建物概要"), roof = p.find("瓦ぶき(ふき土なし)");
            EXPECT_LT(head, at) << p;
            EXPECT_LT(roof, at) << p;
            const size_t next = p.find("(2) 設計方針");
            if (next != std::string::npos) {
                EXPECT_GT(next, at) << p;
            }
            // Something of the chapter stands above it on its page.
            EXPECT_NE(p.substr(0, at).find_first_not_of(" \n"), std::string::npos) << p;
        }
        EXPECT_EQ(inChapter, 1);
        EXPECT_EQ(onResult, 1);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
}

TEST_F(EndToEndFindingPlace, EccentricityInItsOwnSection) {
    Phase(1, "a storey whose eccentricity exceeds 0.3, printed through the menu", [&] {
        const std::string house = House("偏心", test::EccentricHouseLine);
        Start("\"" + house + "\"");
        user().ScriptDone();
        const std::string pdf = HomeFile("偏心") + "/偏心 計算書.pdf";
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        // The errors stop the report at each chapter that raises them: the
        // eccentricity, the wall quantities, the storey and wind checks, the
        // diaphragms; the user goes on past each.
        ReportToPdf(pdf, [this] {
            for (int i = 0; i < 7; ++i) user().ExpectQuestion("致命的エラーがあります", "継続(&N)");
            // The weaker walls change the overturning moment the foundation
            // was set with: the user keeps the one set.
            user().ExpectBox("転倒ﾓｰﾒﾝﾄが設定と現在の水平力による転倒ﾓｰﾒﾝﾄと異なります", QMessageBox::No);
        });
        ASSERT_TRUE(fs::exists(pdf));
        // The chapters' text in order, the result page apart.
        std::string chapters;
        bool onResult = false;
        for (const std::string& p : PdfPageTexts(pdf)) {
            if (p.find("計算処理結果") != std::string::npos) {
                onResult = onResult || p.find("偏心率が 0.3 を超えている") != std::string::npos;
                continue;
            }
            chapters += p;
        }
        EXPECT_TRUE(onResult);
        const size_t at = chapters.find("Y方向の地震力に対する偏心率が 0.3 を超えている");
        ASSERT_NE(at, std::string::npos);
        // Below the eccentricity section's heading, after the weights'.
        const size_t section = chapters.rfind("耐力と偏心率の算定", at);
        const size_t weights = chapters.rfind("地震力用重量の算定", at);
        ASSERT_NE(section, std::string::npos);
        EXPECT_TRUE(weights == std::string::npos || weights < section);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
}

}  // namespace
}  // namespace zel::e2e
