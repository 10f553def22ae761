// Corrected seismic weights in a project file, as a user meets them: the
// two-storey sample with a HOSEIWEIGHT line. Weights of 0, below 0 or a
// first storey lighter than the second stop the combined run and the
// print by name at their data check; weights of 1 N pass it, and every
// storey and direction then fails on its seismic force of 0, never ending
// clean. The printed report says which weights and which zone factor the
// calculation used.
#include <QMessageBox>
#include <filesystem>
#include <string>

#include "../print/pdf_tools.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "platform/encoding.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndCorrectedWeights : public EndToEnd {
protected:
    // sample_2.vqh with `line` before its HensinEpValue line, in the home
    // folder.
    std::string WithLine(const std::string& name, const std::string& line) {
        std::string text =
            Cp932ToUtf8(test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh"))
                .text;
        const std::string before = "\r\nHensinEpValue =0\r\n";
        const size_t at = text.find(before);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) text.insert(at + 2, line + "\r\n");
        const std::string folder = HomeFile("補正重量");
        fs::create_directories(folder);
        const std::string file = folder + "/" + name;
        test::WriteFileBytes(file, Utf8ToCp932(text).text);
        return file;
    }
    // sample_2.vqh with its zone line given index 5 and factor `zs` (the
    // special zone's, typed), in the home folder.
    std::string WithZone(const std::string& name, const std::string& zs) {
        std::string text =
            Cp932ToUtf8(test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh"))
                .text;
        const std::string zone = "EZONE =一般地域,1,1,0.2";
        const size_t at = text.find(zone);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.replace(at, zone.size(), "EZONE =一般地域,5," + zs + ",0.2");
        const std::string folder = HomeFile("地域係数");
        fs::create_directories(folder);
        const std::string file = folder + "/" + name;
        test::WriteFileBytes(file, Utf8ToCp932(text).text);
        return file;
    }

    // One phase: the project started from the command line, printed to pdf
    // through the menu, ended without saving.
    void PrintedPhase(const char* what, const std::string& project, const std::string& pdf) {
        Phase(1, what, [this, project, pdf] {
            Start("\"" + project + "\"");
            user().ScriptDone();
            user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
            ReportToPdf(pdf);
            ASSERT_TRUE(fs::exists(pdf));
            user().ExpectBox("を保存しますか", QMessageBox::No);
            Quit();
        });
    }
};

std::string Blankless(const std::string& s) {
    std::string out;
    for (const char c : s)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

// Each refused line stops the combined run and the print at their data
// check, by the storey and the field.
TEST_F(EndToEndCorrectedWeights, RefusedWeightsStopEveryDoorByName) {
    struct Case {
        const char* line;
        const char* finding;
    };
    const Case cases[] = {
        {"HOSEIWEIGHT =0,0",
         "★1階 補正した地震用重量 [HOSEIWEIGHT 1番目] が範囲外です (0 : 0 を超え 100000000 以下)"},
        {"HOSEIWEIGHT =-1,-1",
         "★2階 補正した地震用重量 [HOSEIWEIGHT 2番目] が範囲外です (-1 : 0 を超え 100000000 以下)"},
        {"HOSEIWEIGHT =50000,51561",
         "★1階 補正した地震用重量 [HOSEIWEIGHT 1番目] が範囲外です (50000 : 51561～100000000)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        Phase(++n, c.line, [&] {
            Start("\"" + WithLine("重量" + std::to_string(n) + ".vqh", c.line) + "\"");
            user().ScriptDone();
            // 軸力・金物一貫計算: stopped by the data check, by name.
            user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
            const auto run = AnswerText("the data check of the combined run", true);
            EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
            user().ScriptDone();
            EXPECT_EQ(run->rfind("データチェック\n", 0), 0u) << *run;
            EXPECT_NE(run->find(c.finding), std::string::npos) << *run;
            EXPECT_EQ(run->find("正常"), std::string::npos) << *run;
            // 一貫印刷: the print's data check says the same; nothing is printed.
            const auto check = AnswerText("the print data check", true);
            EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
            user().ScriptDone();
            EXPECT_EQ(check->rfind("印刷ﾃﾞｰﾀﾁｪｯｸ\n", 0), 0u) << *check;
            EXPECT_NE(check->find(c.finding), std::string::npos) << *check;
            Quit();
        });
    }
}

// Weights of 1 N pass the data check: the seismic check of each storey and
// direction works on a force of 0 and fails by name, and the run does not
// end clean.
TEST_F(EndToEndCorrectedWeights, ZeroSeismicForceFailsEachStoreyByName) {
    Phase(1, "HOSEIWEIGHT =1,1", [&] {
        Start("\"" + WithLine("一.vqh", "HOSEIWEIGHT =1,1") + "\"");
        user().ScriptDone();
        const auto run = CombinedRun();
        for (const char* storey : {"1", "2"})
            for (const char* dir : {"X", "Y"})
                EXPECT_NE(run->find(std::string("★") + storey + " 階の" + dir +
                                    "方向の地震力が 0 以下のため検定できません。"),
                          std::string::npos)
                    << storey << dir << "\n"
                    << *run;
        EXPECT_EQ(run->find("正常"), std::string::npos) << *run;
        Quit();
    });
}

// Corrected weights a tenth of the worked-out ones, printed through the
// menu: the weight chapter and the seismic chapter each say which weights
// the calculation used beside the worked-out ones (135401 N and 51561 N, as
// the sample's file records them), and the result page names both for each
// storey whose corrected weight is below.
TEST_F(EndToEndCorrectedWeights, TheReportSaysWhichWeightsItUsed) {
    const std::string pdf = HomeFile("補正重量/十分の一 計算書.pdf");
    PrintedPhase("HOSEIWEIGHT =13540,5156 printed",
                 WithLine("十分の一.vqh", "HOSEIWEIGHT =13540,5156"), pdf);
    AfterPhases("the report", [&] {
        ZEL_NEEDS(test::HaveTool("pdftotext"), "pdftotext missing");
        const std::string line = Blankless(
            "補正した地震用重量 ΣWi : 2F 5156 N (算定値 51561 N)   1F 13540 N (算定値 135401 N)");
        int chapters = 0;
        std::string result;
        for (const std::string& p : PdfPageTexts(pdf)) {
            const std::string s = Blankless(p);
            if (s.find("計算処理結果") != std::string::npos) {
                result += s;
                continue;
            }
            for (std::size_t at = s.find(line); at != std::string::npos; at = s.find(line, at + 1))
                ++chapters;
        }
        EXPECT_EQ(chapters, 2);
        for (const char* check : {"●1階の補正した地震用重量ΣWi=13540Nは算定値135401Nより小さい",
                                  "●2階の補正した地震用重量ΣWi=5156Nは算定値51561Nより小さい"})
            EXPECT_NE(result.find(check), std::string::npos) << check;
    });
}

// The special zone's factor typed as 0.8, printed through the menu: the
// calculation takes 1.00, and wherever the report prints the typed factor
// (the outline 1.(1) and the assumed loads 1.(4)) it says so; nowhere the
// 0.80 alone.
TEST_F(EndToEndCorrectedWeights, ATypedZoneFactorSaysWhatTheCalculationTakes) {
    const std::string pdf = HomeFile("地域係数/Zs 計算書.pdf");
    PrintedPhase("EZONE index 5, factor 0.8, printed", WithZone("特別地域.vqh", "0.8"), pdf);
    AfterPhases("the report", [&] {
        ZEL_NEEDS(test::HaveTool("pdftotext"), "pdftotext missing");
        const std::string typed = "Zs=0.80", note = "(計算では1.00)";
        int noted = 0, alone = 0;
        std::string pages;
        for (const std::string& p : PdfPageTexts(pdf)) {
            const std::string s = Blankless(p);
            for (std::size_t at = s.find(typed); at != std::string::npos;
                 at = s.find(typed, at + 1)) {
                if (s.compare(at + typed.size(), note.size(), note) == 0) {
                    ++noted;
                } else {
                    ++alone;
                    pages += s.substr(at, 80) + "\n";
                }
            }
        }
        EXPECT_EQ(noted, 2);
        EXPECT_EQ(alone, 0) << pages;
    });
}

}  // namespace
}  // namespace zel::e2e
