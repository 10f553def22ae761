// The sample houses the program ships, as a new user meets them: opened
// from the recent files as they stand, calculated with the combined run
// (the stored results are what the program works out, so the house is not
// marked changed), and the whole report printed to a PDF without a stop of
// the print data check; the result page reads as the README says.
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/fileio.h"
#include "common/forms/frmans.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "model/wooddata.h"
#include "platform/print_output.h"
#include "print/qt/print_preview.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/wood_print_settings.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

struct ShippedSample {
    std::string file;    // below sample/
    std::string recent;  // the entry of the recent files on a fresh start
    std::string pdf;
    // The footing's width as worked on the sample's soil.
    std::string footing;
};

// The words of a line of the PDF's text, split at blanks (also the
// full-width one).
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::string w;
    for (size_t i = 0; i < line.size(); ++i) {
        const bool wide = line.compare(i, 3, "\u3000") == 0;
        if (line[i] == ' ' || wide) {
            if (!w.empty()) out.push_back(w);
            w.clear();
            if (wide) i += 2;
        } else {
            w += line[i];
        }
    }
    if (!w.empty()) out.push_back(w);
    return out;
}

class ShippedSampleWalk : public EndToEnd {
protected:
    // The column of "(3) 使用材料" (its species and section) is the one the
    // column chapter checks on every storey.
    static void ColumnsAsListed(const std::vector<std::string>& pages) {
        std::string species, section;
        std::vector<std::string> checked;
        for (const std::string& page : pages) {
            const size_t wood = page.find("(i) 木材");
            std::vector<std::string> lines;
            SplitLines(page, lines);
            size_t at = 0;
            for (const std::string& l : lines) {
                at = page.find(l, at);
                const auto w = Words(l);
                if (wood != std::string::npos && at > wood && species.empty() && w.size() == 5 &&
                    w[0] == "柱" && w[1] == ":") {
                    species = w[2] + " " + w[3];
                    section = w[4];
                }
                // "1F : 標準樹種 すぎ 無等級  断面 120"
                if (w.size() == 7 && w[0].size() == 2 && w[0][1] == 'F' && w[1] == ":" &&
                    w[2] == "標準樹種" && w[5] == "断面")
                    checked.push_back(w[0] + " " + w[3] + " " + w[4] + " " + w[6] + "x" + w[6]);
            }
        }
        ASSERT_FALSE(species.empty()) << "no column in (3) 使用材料";
        ASSERT_FALSE(checked.empty()) << "no storey standard in the column chapter";
        for (const std::string& c : checked)
            EXPECT_EQ(c.substr(3), species + " " + section) << c;
    }


    // Opened, calculated and printed whole; the result page's text.
    std::string Walked(const ShippedSample& s) {
        const std::string shipped = ProgramFolder() + "/sample/" + s.file;
        EXPECT_TRUE(SameFile(std::string(ZEL_SOURCE_DIR) + "/sample/" + s.file, shipped));
        Start();
        user().ScriptDone();
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", s.recent}));
        user().ScriptDone();
        EXPECT_EQ(gModel.DataChangedState, 0);

        // The combined run: the stair question (the samples have no stair
        // opening), the answer, the hardware chapter's preview.
        const auto run = CombinedRun("the combined run", true);
        EXPECT_NE(run->find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos) << *run;
        EXPECT_EQ(Window().Core().CalcFlag(), 111);
        // What the file stores is what the run worked out.
        EXPECT_EQ(gModel.DataChangedState, 0) << "the calculation changed the shipped sample";

        // The whole report to the PDF printer: the print data check asks
        // nothing (no registered beam or gable wall missing), and no
        // question of fatal findings comes up. The run's notes list the
        // column axial forces against the floor loads, and no finding.
        const std::string pdf = HomeFile(s.pdf);
        std::shared_ptr<std::string> notes;
        user().ExpectDialog<frmWoodPrint>("the print dialog", [&](frmWoodPrint& d) {
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            User::Tab(d.SSTab1, "印刷項目");
            User::Choose(d.settings->cmbPrinter, kPdfPrinterName);
            User::Click(d.optMode[1]);
            notes = AnswerText("the report's notes", true);
            user().ExpectFileDialog("PDF ファイルの保存", pdf);
            User::Click(d.cmdPrint);
            User::Settle();
            EXPECT_EQ(d.txtMsg->toPlainText().toStdString(), "");
            User::Click(d.cmdExit);
        });
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        EXPECT_NE(notes, nullptr);
        if (!notes) return "";
        EXPECT_NE(notes->find("柱軸力誤差( 固定荷重 G )"), std::string::npos) << *notes;
        for (const char* mark : {"★", "●", "NG"})
            EXPECT_EQ(notes->find(mark), std::string::npos) << mark << "\n" << *notes;
        // The report's chapters store what they fill in (sill rows, joist
        // and rafter cases, ground-beam loads) and mark the house; the
        // sample holds them already, so the save at the end writes the
        // shipped bytes again.
        user().ExpectBox("サンプル 邸 を保存しますか", QMessageBox::Yes);
        Quit();
        EXPECT_TRUE(SameFile(std::string(ZEL_SOURCE_DIR) + "/sample/" + s.file, shipped));

        EXPECT_TRUE(fs::exists(pdf));
        const auto pages = PdfPageTexts(pdf);
        std::string all;
        for (const std::string& p : pages) all += p;
        // The registered beam's individual check; the floor joists between
        // two floor beams 1.82 m apart (3.64 - 1.82), never a coordinate.
        EXPECT_NE(all.find("2G2 [ ( X4 - Y0) -- ( X4 - Y6) ]"), std::string::npos);
        EXPECT_NE(all.find("スパン L = 1.820"), std::string::npos);
        EXPECT_EQ(all.find("出力を省略します"), std::string::npos);
        // Both samples stand on 堅いローム層, fe 100 kN/m², not on rock.
        EXPECT_NE(all.find(s.footing), std::string::npos) << s.footing;
        ColumnsAsListed(pages);
        // The result page comes before the contents, which name it too.
        for (const std::string& p : pages)
            if (p.find("計算処理結果") != std::string::npos) return p;
        ADD_FAILURE() << "no result page in " << pages.size() << " pages";
        return "";
    }
};

// A sample's result page: no finding; its rafter and purlin are their
// standard cases, which nobody entered (1.5 modules of 0.91 = 1.365 for the
// rafter, 2 modules = 1.820 for the purlin carrying 1.365), and the page
// says they were checked on those values.
void ExpectPassedOnStandardRoofCases(const std::string& result) {
    EXPECT_EQ(result.find("●"), std::string::npos) << result;
    std::string flat = result;
    std::erase_if(flat, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
    for (const char* check :
         {"確認:垂木[標準垂木]は検討ケースの入力がなく、標準の値(スパンL=1.365m)で検定しています",
          "確認:母屋[標準母屋]は検討ケースの入力がなく、標準の値(スパンL=1.820m,垂木スパンL=1.365m)"
          "で検定しています"})
        EXPECT_NE(flat.find(check), std::string::npos) << check << "\n" << result;
}

TEST_F(ShippedSampleWalk, TwoStoreys) {
    Phase(1, "the two-storey sample", [&] {
        const std::string result =
            // σe' = 186.9 / 25.48 x 1.5 = 11.00 kN/m; fe' = 100 - 10.28 = 89.72;
            // B = 11.00 / 89.72 = 0.12, at least the footing's 0.500 m.
            Walked({"sample_2.vqh", "&2: Q-WOOD 2F建てサンプル  (sample_2.vqh)", "sample_2.pdf",
                    "B = 11.00 / ( 100.0 - 10.28 ) = 0.12 --> 0.500 m"});
        ExpectPassedOnStandardRoofCases(result);
    });
}

TEST_F(ShippedSampleWalk, ThreeStoreys) {
    Phase(1, "the three-storey sample", [&] {
        const std::string result =
            // σe' = 297.8 / 25.48 x 1.5 = 17.53 kN/m; W of the 600 mm footing
            // 0.60 x 0.36 x 20 + 0.16 x 0.40 x 24 = 5.86 kN/m = 9.77 kN/m²; B =
            // 17.53 / 90.23 = 0.19. Its short-term 17.53 + 76.46 / 0.910 =
            // 101.55 kN/m would be 203.1 kN/m² on 500 mm, above 189.72.
            Walked({"sample_3.vqh", "&1: VQWOOD 3F建てサンプル  (sample_3.vqh)", "sample_3.pdf",
                    "B = 17.53 / ( 100.0 - 9.77 ) = 0.19 --> 0.600 m"});
        ExpectPassedOnStandardRoofCases(result);
    });
}

}  // namespace
}  // namespace zel::e2e
