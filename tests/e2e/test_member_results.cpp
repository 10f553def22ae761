// The member and foundation results of the two-storey sample's report as a
// checking engineer reads them in the printed file: the joist span between
// the two beams that carry the floor, the foundation figure's ground-beam
// loads against the chapter's totals, the line reaction as a pressure; and
// the print data check stopping the three-storey sample, whose gable ends
// have no gable walls, with the wall lines named; and the four-division
// failure that 結果チェック lists, on the report's result page too.
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/fileio.h"
#include "common/forms/frmans.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "platform/print_output.h"
#include "print/qt/print_preview.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/wood_print_settings.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

// The lines of the PDF's text, as pdftotext reads it, page by page.
std::vector<std::vector<std::string>> MemberWalkPages(const std::string& pdf) {
    std::vector<std::vector<std::string>> pages;
    for (const std::string& page : PdfPageTexts(pdf)) {
        std::vector<std::string> lines;
        SplitLines(page, lines);
        pages.push_back(std::move(lines));
    }
    return pages;
}

// The words of a line.
std::vector<std::string> MemberWalkWords(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class MemberResultsWalk : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("構造 計算"); }

    // The combined run of the calculation menu on the open house.
    void Calculated() {
        const auto run = CombinedRun();
        EXPECT_NE(run->find("正常に 終了しました"), std::string::npos) << *run;
    }
};

TEST_F(MemberResultsWalk, SampleReportFiguresAndStops) {
    const std::string house = Folder() + "/サンプル 妻壁.vqh";
    Phase(1, "report of the sample with gable walls", [&] {
        // The two-storey sample as a user completes it: gable walls at both
        // gable ends (X = 1.82 and X = 9.10) with their lines and roof
        // planes, the projected areas made again with them.
        fs::create_directories(Folder());
        fs::copy_file(std::string(ZEL_SOURCE_DIR) + "/tests/data/e2e/sample_2_gable_walls.vqh",
                      house);
        Start("\"" + house + "\"");
        user().ScriptDone();
        Calculated();

        const std::string pdf = Folder() + "/サンプル 計算書.pdf";
        // The registered beam 2G2 fails its checks: the user goes on.
        const std::shared_ptr<std::string> findings = ReportToPdf(
            pdf, [&] { user().ExpectQuestion("致命的エラーがあります", "継続(&N)"); });
        ASSERT_TRUE(fs::exists(pdf));
        const auto pages = MemberWalkPages(pdf);

        // The joist chapter: the floor panels lie between the beams at
        // Y = 1.82 and Y = 7.28 (the panel by the north wall has a beam on
        // one side only): 7.28 - 1.82 = 5.46 m, never a plan coordinate.
        bool joistSpan = false;
        for (const auto& p : pages)
            for (const std::string& l : p) {
                const auto w = MemberWalkWords(l);
                if (w.size() >= 4 && w[0] == "スパン" && w[1] == "L" && w[2] == "=" &&
                    (w[3] == "7.280" || w[3] == "9.100" || w[3] == "10.920"))
                    ADD_FAILURE() << "a coordinate as the span: " << l;
                if (l.find("スパン L = 5.460") != std::string::npos) joistSpan = true;
            }
        EXPECT_TRUE(joistSpan) << "no joist span of 5.460";

        // The foundation: the figure prints under each ground beam the
        // total the chapter prints for its line. 1G1 (X0, Y0 - Y6) carries
        // the sample's 37888 N and the west gable wall over it, two halves
        // of 2.73 m x 640 N/m² x 0.942 / 2 = 823 N: 37888 + 1646 = 39534 N.
        // Its line reaction over the 0.50 m strip in kN/m²:
        // 39.534 / (5.460 * 0.500) = 14.481.
        std::vector<std::string> figure, chapter;
        bool inFigure = false;
        for (const auto& p : pages)
            for (const std::string& l : p) {
                if (l.find("基礎反力図") != std::string::npos) inFigure = true;
                if (l.find("地中梁の計算") != std::string::npos) inFigure = false;
                (inFigure ? figure : chapter).push_back(l);
            }
        long total = 0;
        for (size_t i = 0; i < chapter.size() && total == 0; ++i) {
            if (chapter[i].find("1G1 [") == std::string::npos) continue;
            for (size_t j = i + 1; j < chapter.size(); ++j) {
                const auto w = MemberWalkWords(chapter[j]);
                if (w.size() == 3 && w[0] == "Total") {
                    total = std::stol(w[2]);
                    break;
                }
            }
        }
        EXPECT_EQ(total, 39534);
        bool onFigure = false;
        for (const std::string& l : figure)
            for (const std::string& w : MemberWalkWords(l)) onFigure |= w == "39534";
        EXPECT_TRUE(onFigure) << "the figure does not print 39534 under 1G1";
        bool pressure = false;
        for (const std::string& l : chapter)
            pressure |= l.find("σe' = 39.534 / ( 5.460 * 0.500 ) = 14.481 kN/㎡ <") !=
                        std::string::npos;
        EXPECT_TRUE(pressure) << "no line reaction of 1G1 in kN/m²";

        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        Quit();
    });

    // The three-storey sample with its gable walls taken out: its report
    // would print projected areas without the gable triangles. The print
    // data check stops it, naming the wall line where each gable wall goes.
    Phase(2, "the three-storey sample stopped", [&] {
        const std::string sample = Folder() + "/sample_3.vqh";
        {
            std::string bytes;
            ASSERT_TRUE(ReadFileAll(ProgramFolder() + "/sample/sample_3.vqh", bytes));
            int taken = 0;
            for (size_t at; (at = bytes.find("TUMAKABE-F =")) != std::string::npos; ++taken)
                bytes.erase(at, bytes.find("\r\n", at) + 2 - at);
            ASSERT_EQ(taken, 4);
            test::WriteFileBytes(sample, bytes);
        }
        Start("\"" + sample + "\"");
        user().ScriptDone();
        Calculated();
        // The east wall line of the plan's 9.10 m: axis X8 of the sample (axes
        // from 0, every 0.91 m from 1.82 m), 7.28 m as the panel shows it.
        user().ExpectBox("3F X方向 X8 通り (X=7.280) の妻側に妻壁がありません", QMessageBox::Ok);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        // Calculated, the house is saved before it is closed.
        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        Quit();
    });
}

// The sample with its gable walls, less the three bearing walls of the
// first storey's south side (Y = 1.82, X 1.82 - 7.28): only the wall
// X 7.28 - 9.10 is left there. 結果チェック lists the four-division failure
// of the first storey's X direction after the calculation, and the report's
// result page lists it as well.
TEST_F(MemberResultsWalk, ResultPageListsTheResultCheck) {
    const std::string house = Folder() + "/サンプル 南壁なし.vqh";
    Phase(1, "calculated and reported", [&] {
        fs::create_directories(Folder());
        std::string bytes;
        ASSERT_TRUE(ReadFileAll(
            std::string(ZEL_SOURCE_DIR) + "/tests/data/e2e/sample_2_gable_walls.vqh", bytes));
        for (const char* gone : {"EWALL-F =1,5,1.82,1.82,3.64,1.82,7,1,0,0,0,0\r\n",
                                 "EWALL-F =1,6,3.64,1.82,5.46,1.82,12,3,0,0,0,0\r\n",
                                 "EWALL-F =1,7,5.46,1.82,7.28,1.82,12,3,0,0,0,0\r\n"}) {
            const size_t at = bytes.find(gone);
            ASSERT_NE(at, std::string::npos) << gone;
            bytes.erase(at, std::string(gone).size());
        }
        // The wall left on the south side is lath on one face (multiplier 0.5).
        const std::string braced = "EWALL-F =1,8,7.28,1.82,9.1,1.82,7,1,";
        const size_t lath = bytes.find(braced);
        ASSERT_NE(lath, std::string::npos);
        bytes.replace(lath, braced.size(), "EWALL-F =1,8,7.28,1.82,9.1,1.82,1,0,");
        // The later walls of the storey keep their numbers in sequence.
        for (int n = 8; n <= 12; ++n) {
            const std::string from = "EWALL-F =1," + std::to_string(n) + ",";
            const size_t at = bytes.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            bytes.replace(at, from.size(), "EWALL-F =1," + std::to_string(n - 3) + ",");
        }
        test::WriteFileBytes(house, bytes);
        Start("\"" + house + "\"");
        user().ScriptDone();

        const auto check = CombinedRun("結果チェック");
        // Side quarters of equal area (7.28 x 1.365 m) under the same
        // storey weight: the ratio of their wall ratios is that of their
        // wall lengths times multipliers, south 1.82 x 0.5 = 0.91 m against
        // north 1.82 x 2.0 x 2 + 1.82 x 4.0 x 2 = 21.84 m: 0.91 / 21.84 =
        // 0.042 < 0.5.
        const std::string line = "●1F X方向 四分割法の壁率比 0.042 < 0.5";
        EXPECT_NE(check->find(line), std::string::npos) << *check;

        const std::string pdf = Folder() + "/南壁なし 計算書.pdf";
        // Without its south walls the first storey fails its wall checks
        // (drift and capacity under earthquake and wind, its eccentricity
        // over 0.3) and the beam 2G2 its own: the user goes on past each
        // chapter's stop.
        const std::shared_ptr<std::string> findings = ReportToPdf(pdf, [this] {
            for (int i = 0; i < 6; ++i)
                user().ExpectQuestion("致命的エラーがあります", "継続(&N)");
        });
        ASSERT_TRUE(fs::exists(pdf));
        EXPECT_NE(findings->find(line.substr(std::string("●").size())), std::string::npos)
            << *findings;
        // The result page of the report lists it once.
        int listed = 0;
        bool resultPage = false;
        // (Many findings go on to the next page, up to the contents.)
        bool inResult = false;
        for (const auto& p : MemberWalkPages(pdf)) {
            bool onPage = false, contents = false;
            for (const std::string& l : p) {
                onPage |= l.find("計算処理結果") != std::string::npos;
                contents |= l.find("目次") != std::string::npos;
            }
            inResult = (inResult || onPage) && !(contents && !onPage);
            if (!inResult) continue;
            resultPage = true;
            for (const std::string& l : p) listed += l.find(line) != std::string::npos;
        }
        EXPECT_TRUE(resultPage);
        EXPECT_EQ(listed, 1);

        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        Quit();
    });
}

}  // namespace
}  // namespace zel::e2e
