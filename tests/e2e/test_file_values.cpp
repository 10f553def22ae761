// A project file holding a value the calculation cannot take, as a user
// meets it: the house opens, every calculation door stops by the item's
// name, and the value mended in its dialog lets the run go on. A value the
// program itself defines (the older project format's brace direction -1)
// goes through as it always did.
#include <QComboBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "../print/pdf_tools.h"
#include "common/fileio.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "platform/encoding.h"
#include "print/qt/print_preview.h"
#include "project/forms/frmgene.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndFileValues : public EndToEnd {
protected:
    // sample_2.vqh with the line `from` (UTF-8) replaced by `to`, in the
    // home folder.
    std::string Changed(const std::string& name, const std::string& from, const std::string& to) {
        std::string text =
            Cp932ToUtf8(test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh"))
                .text;
        const size_t at = text.find("\r\n" + from + "\r\n");
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at + 2, from.size(), to);
        const std::string folder = HomeFile("値 物件");
        fs::create_directories(folder);
        const std::string file = folder + "/" + name;
        test::WriteFileBytes(file, Utf8ToCp932(text).text);
        return file;
    }
    // A copy of `source` (a path under the source tree) with the line `from`
    // replaced by `to`, as `name` in `folder` of the home folder.
    std::string Copied(const std::string& source, const std::string& folder,
                       const std::string& name, const std::string& from = "",
                       const std::string& to = "") {
        std::string text =
            Cp932ToUtf8(test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/" + source)).text;
        if (!from.empty()) {
            const size_t at = text.find("\r\n" + from + "\r\n");
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos) text.replace(at + 2, from.size(), to);
        }
        fs::create_directories(HomeFile(folder));
        const std::string file = HomeFile(folder) + "/" + name;
        test::WriteFileBytes(file, Utf8ToCp932(text).text);
        return file;
    }
    // The whole report of the open house to `pdf` through the print dialog.
    std::vector<std::string> Printed(const std::string& pdf) {
        ReportToPdf(pdf);
        EXPECT_TRUE(fs::exists(pdf));
        return PdfPageTexts(pdf);
    }
    static std::vector<std::string> KeyLines(const std::string& file, const std::string& key) {
        std::vector<std::string> lines, out;
        SplitLines(Cp932ToUtf8(test::ReadFileBytes(file)).text, lines);
        for (const std::string& l : lines)
            if (l.rfind(key + " =", 0) == 0) out.push_back(l);
        return out;
    }
};

// "EZONE =一般地域,1,0.1,0.2": zone 1 of the zone list is 一般地域 with
// Z = 1.0. The combined run and the print stop on the 0.1 by name; chosen
// again in the general items, the zone takes its own factor and the run
// ends clean; the file saved holds Z = 1.
TEST_F(EndToEndFileValues, ZoneFactorNotTheZonesOwn) {
    Phase(1, "Z = 0.1 in the file, mended in the general items", [&] {
        const std::string house =
            Changed("Z01.vqh", "EZONE =一般地域,1,1,0.2", "EZONE =一般地域,1,0.1,0.2");
        Start("\"" + house + "\"");
        user().ScriptDone();
        const std::string finding = "★地域係数 Z (一般地域) が範囲外です (0.1 : 1)";

        // 軸力・金物一貫計算: stopped by the data check, by name.
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        const auto run = AnswerText("the data check of the combined run", true);
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        EXPECT_EQ(*run, "データチェック\n" + finding + "\n") << *run;

        // 一貫印刷: the print data check says the same; nothing is printed.
        const auto check = AnswerText("the print data check", true);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        EXPECT_EQ(*check, "印刷ﾃﾞｰﾀﾁｪｯｸ\n" + finding + "\n") << *check;

        // 部材計算 → 垂木: the same finding, and no dialog.
        const auto member = AnswerText("the member design's value check", true);
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "垂木(&T)..."}));
        user().ScriptDone();
        EXPECT_EQ(*member, "部材計算\n" + finding + "\n") << *member;

        // The zone chosen again in the general items takes its own Z.
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Tab(g.SSTab1, "建設地");
            User::Choose(g.cmbArea[0], "0.9地域");
            User::Choose(g.cmbArea[0], "一般地域");
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "一般事項(&G)..."}));
        user().ScriptDone();
        // The stair question was answered in this session.
        const auto mended = CombinedRun("the combined run", false, false);
        EXPECT_NE(mended->find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos)
            << *mended;
        EXPECT_EQ(mended->find("★"), std::string::npos) << *mended;
        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        Quit();
        EXPECT_EQ(KeyLines(house, "EZONE"), std::vector<std::string>{"EZONE =一般地域,1,1,0.2"});
    });
}

// The older project format's brace direction -1 ("undefined", which each
// wall then sets) in row 4 of the brace list, which no wall uses: the
// combined run ends clean and the whole report is the shipped sample's,
// page by page.
TEST_F(EndToEndFileValues, OlderBraceDirectionCalculatesAndPrintsAsTheSample) {
    const std::string row4 =
        " = 筋かい15x90,1.0,1,1,0,厚さ1.5cm以上で幅9cm以上の木材の筋かい（片筋かい）";
    const std::string older =
        " = 筋かい15x90,1.0,1,-1,0,厚さ1.5cm以上で幅9cm以上の木材の筋かい（片筋かい）";
    const std::string shipped = HomeFile("見本/家 計算書.pdf");
    const std::string changed = HomeFile("旧形式/家 計算書.pdf");
    Phase(1, "the sample as shipped", [&] {
        Start("\"" + Copied("sample/sample_2.vqh", "見本", "家.vqh") + "\"");
        user().ScriptDone();
        const auto run = CombinedRun();
        EXPECT_NE(run->find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos) << *run;
        Printed(shipped);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
    Phase(2, "the sample with the older brace direction", [&] {
        Start("\"" + Copied("sample/sample_2.vqh", "旧形式", "家.vqh", row4, older) + "\"");
        user().ScriptDone();
        const auto run = CombinedRun();
        EXPECT_NE(run->find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos) << *run;
        EXPECT_EQ(run->find("★"), std::string::npos) << *run;
        Printed(changed);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
    AfterPhases("the two reports", [&] {
        ZEL_NEEDS(test::HaveTool("pdftotext"), "pdftotext missing");
        const std::vector<std::string> a = PdfPageTexts(shipped), b = PdfPageTexts(changed);
        ASSERT_GT(a.size(), 10u);
        ASSERT_EQ(b.size(), a.size());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(b[i], a[i]) << "page " << i + 1;
    });
}

// A house with a wind-resisting beam 0 wide, and one whose pull-out record
// is 0 deep: the combined run and the print stop by the item's name, where
// the check would otherwise print a stress of 0.00 on a section of 0 and
// the foundation's general ground beam in the record's place.
TEST_F(EndToEndFileValues, ZeroSectionsOfTheOwnRecordsStopByName) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* finding;
    };
    const Case cases[] = {
        {"耐風梁.vqh", "WINDBEAM =2,4,1.400,4,105,270,1.820,0.00,1.820,1.820,9.100,1.820,0",
         "WINDBEAM =2,4,1.400,4,0,270,1.820,0.00,1.820,1.820,9.100,1.820,0",
         "★耐風梁の断面 [WINDBEAM 5番目] (2G4) が範囲外です (0 : 0 を超え 3000 以下)"},
        {"引き抜き.vqh", "KISO2 =3,1,1.82,1.82,9.1,1.82,120,650,引き抜き,",
         "KISO2 =3,1,1.82,1.82,9.1,1.82,120,0,引き抜き,",
         "★基礎の個別検討 引き抜き [引き抜き] [KISO2 8番目] : "
         "地中梁背が設定されていないかゼロです。"},
    };
    int n = 0;
    for (const Case& c : cases)
        Phase(++n, c.name, [&] {
            Start("\"" +
                  Copied("tests/data/report/placed_records.vqh", "記録", c.name, c.from, c.to) +
                  "\"");
            user().ScriptDone();
            user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
            const auto run = AnswerText("the data check of the combined run", true);
            EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
            user().ScriptDone();
            EXPECT_EQ(*run, "データチェック\n" + std::string(c.finding) + "\n") << *run;
            const auto check = AnswerText("the print data check", true);
            EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
            user().ScriptDone();
            EXPECT_EQ(*check, "印刷ﾃﾞｰﾀﾁｪｯｸ\n" + std::string(c.finding) + "\n") << *check;
            Quit();
        });
}

}  // namespace
}  // namespace zel::e2e
