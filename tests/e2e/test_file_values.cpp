// A project file holding a value the calculation cannot take, as a user
// meets it: the house opens, every calculation door stops by the item's
// name, and the value mended in its dialog lets the run go on.
#include <QComboBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace zel::e2e
