// Two windows of the program at once, as one user runs it twice (the same
// settings, the same backup folder): the house moved in one window is moved
// back by its undo after the other window moved its own house, and a save
// over a file the other window saved meanwhile asks first, and a report
// after the other window's calculation is what it was before. The second
// window is a process of its own, started while the first one is open.
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../print/pdf_tools.h"
#include "common/fileio.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "platform/encoding.h"
#include "project/forms/frmgene.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

// The phase this process runs (0: the first process of the test).
int ThisPhase() { return qEnvironmentVariableIntValue("ZEL_E2E_PHASE"); }

class EndToEndTwoWindows : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("物件"); }
    std::string HouseA() const { return Folder() + "/a2.vqh"; }
    std::string HouseB() const { return Folder() + "/別物件.vqh"; }
    std::string Quoted(const std::string& path) const { return "\"" + path + "\""; }
    // The user's two houses: a copy of the sample, and one of another name.
    void HousesCopied() {
        fs::create_directories(Folder());
        const std::string sample = test::ReadFileBytes(ProgramFolder() + "/sample/sample_2.vqh");
        test::WriteFileBytes(HouseA(), sample);
        test::WriteFileBytes(
            HouseB(), test::LinesEdited(sample, [](const std::string& l) {
                return l.rfind("TOPPAGE =", 0) == 0
 ? l.substr(0, 9) + Utf8ToCp932("別物件 邸").text + l.substr(l.find(','))
 : l;
            }));
    }
    // The other window: phase n of this test in a process of its own, on
    // the same home folder, while this window stays open.
    void OtherWindow(int n) {
        QProcess other;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("ZEL_E2E_PHASE", QString::number(n));
        other.setProcessEnvironment(e);
        other.setProcessChannelMode(QProcess::MergedChannels);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        other.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name())});
        ASSERT_TRUE(other.waitForStarted(10000));
        const bool ended = other.waitForFinished(60000);
        if (!ended) other.kill();
        const std::string out = other.readAll().toStdString();
        ASSERT_TRUE(ended) << "the other window did not end:\n" << out;
        EXPECT_EQ(other.exitStatus(), QProcess::NormalExit) << out;
        EXPECT_EQ(other.exitCode(), 0) << out;
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
    }
    // The calculation files below the work folder, by path, but for those
    // of the second window's own folder.
    std::map<std::string, std::string> OwnWorkFiles() {
        std::map<std::string, std::string> files;
        const fs::path work = HomeFile("cache") + "/ZEL-WOOD3/work";
        std::error_code ec;
        for (fs::recursive_directory_iterator it(work, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string rel = fs::relative(it->path(), work).string();
            if (rel.starts_with("run2") || !it->is_regular_file()) continue;
            if (!rel.starts_with(".")) files[rel] = test::ReadFileBytes(it->path().string());
        }
        return files;
    }
    // This window's backup file, and another one beside it.
    std::string OwnBackup() { return Window().Core().BackUpFileName(); }
    std::string BesideOwn(const std::string& stem) {
        return fs::path(OwnBackup()).parent_path().string() + "/" + stem + ".vqh";
    }
};

TEST_F(EndToEndTwoWindows, TheUndoOfOneWindowAfterTheOtherWindowsMove) {
    Phase(1, "window A moves its house, B moves its own, A undoes", [&] {
        HousesCopied();
        Start(Quoted(HouseA()));
        user().ScriptDone();
        HouseMoved();
        EXPECT_EQ(Status("cmd"), "建物全体移動(元に戻す)");
        ASSERT_TRUE(OwnBackup().ends_with("/バックアップ.vqh")) << OwnBackup();
        const std::string own = FileIdentity(OwnBackup());
        ASSERT_FALSE(own.empty()) << "no backup of window A in " << OwnBackup();

        OtherWindow(2);
        EXPECT_EQ(FileIdentity(OwnBackup()), own) << "window B wrote A's backup";
        EXPECT_NE(
            Cp932ToUtf8(test::ReadFileBytes(BesideOwn("バックアップ(2)"))).text.find("別物件"),
            std::string::npos);

        // The tool bar's undo, as its tip offers it.
        EXPECT_TRUE(user().Button(Window(), "建物全体移動(元に戻す)"));
        user().ScriptDone();
        EXPECT_EQ(Status("cmd"), "");
        EXPECT_EQ(Caption().find("別物件"), std::string::npos) << Caption();
        EXPECT_TRUE(Caption().ends_with("( " + CaptionPath(HouseA()) + " )")) << Caption();
        // Saved, the file is the house as it was before the move.
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));
        user().ScriptDone();
        EXPECT_TRUE(SameFile(ProgramFolder() + "/sample/sample_2.vqh", HouseA()));
        Quit();
    });
    if (ThisPhase() == 2)
        Phase(2, "window B moves its house", [&] {
            Start(Quoted(HouseB()));
            user().ScriptDone();
            HouseMoved();
            EXPECT_EQ(Status("cmd"), "建物全体移動(元に戻す)");
            // Its backup is a file of its own beside A's.
            EXPECT_TRUE(OwnBackup().ends_with("/バックアップ(2).vqh")) << OwnBackup();
            user().ExpectBox("を保存しますか", QMessageBox::No);
            Quit();
        });
    AfterPhases("both houses", [&] {
        EXPECT_TRUE(SameFile(ProgramFolder() + "/sample/sample_2.vqh", HouseA()));
        EXPECT_NE(Cp932ToUtf8(test::ReadFileBytes(HouseB())).text.find("別物件"),
                  std::string::npos);
    });
}

TEST_F(EndToEndTwoWindows, ASaveOverWhatTheOtherWindowSavedAsks) {
    Phase(1, "window A and B on one house: B saves, then A", [&] {
        HousesCopied();
        Start(Quoted(HouseA()));
        user().ScriptDone();
        HouseMoved();
        OtherWindow(2);
        const std::string theirs = test::ReadFileBytes(HouseA());
        ASSERT_NE(Cp932ToUtf8(theirs).text.find("Bの名前"), std::string::npos);
        // いいえ: the other window's file stays, the house stays changed.
        user().ExpectBox(HouseA() + "は他で変更されています。上書きしますか？", QMessageBox::No);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));
        user().ScriptDone();
        EXPECT_TRUE(test::ReadFileBytes(HouseA()) == theirs);
        // はい: written over, once asked.
        user().ExpectBox("は他で変更されています。上書きしますか？", QMessageBox::Yes);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));
        user().ScriptDone();
        EXPECT_FALSE(test::ReadFileBytes(HouseA()) == theirs);
        Quit();
    });
    if (ThisPhase() == 2)
        Phase(2, "window B renames the house and saves", [&] {
            Start(Quoted(HouseA()));
            user().ScriptDone();
            user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
                User::Type(g.txtProject, "Bの名前");
                User::Leave(g.txtProject);
                user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
            });
            EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "一般事項(&G)..."}));
            user().ScriptDone();
            EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));
            user().ScriptDone();
            Quit();
        });
}

// Each window calculates in a work folder of its own: window B starting
// and calculating another house between A's calculation and A's print
// leaves A's calculation files alone, so that report is the one A prints
// when it runs alone.
TEST_F(EndToEndTwoWindows, AReportAfterTheOtherWindowsCalculationIsTheSame) {
    const std::string alone = HomeFile("a-alone.pdf");
    const std::string after = HomeFile("a-after.pdf");
    Phase(1, "window A calculates, B calculates, A prints", [&] {
        HousesCopied();
        Start(Quoted(HouseA()));
        user().ScriptDone();
        CombinedRun();
        const auto own = OwnWorkFiles();
        ASSERT_FALSE(own.empty());
        OtherWindow(2);
        EXPECT_TRUE(OwnWorkFiles() == own) << "window B changed A's calculation files";
        ReportToPdf(after);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
    if (ThisPhase() == 2)
        Phase(2, "window B calculates the three-storey sample", [&] {
            const std::string house = Folder() + "/c3.vqh";
            test::WriteFileBytes(house,
                                 test::ReadFileBytes(ProgramFolder() + "/sample/sample_3.vqh"));
            Start(Quoted(house));
            user().ScriptDone();
            CombinedRun();
            Quit();
        });
    Phase(3, "window A alone calculates and prints", [&] {
        Start(Quoted(HouseA()));
        user().ScriptDone();
        CombinedRun();
        ReportToPdf(alone);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
    AfterPhases("A's two reports", [&] {
        ZEL_NEEDS(test::HaveTool("pdftotext"), "pdftotext missing");
        const std::vector<std::string> first = PdfPageTexts(alone);
        const std::vector<std::string> second = PdfPageTexts(after);
        ASSERT_GT(first.size(), 10u);
        ASSERT_EQ(second.size(), first.size());
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_EQ(second[i], first[i]) << "page " << i + 1;
    });
}

}  // namespace
}  // namespace zel::e2e
