// What a user keeps stays where it is, met as the user meets it: a work
// folder chosen among the user's own files, a backup that cannot be
// written before 建物全体移動, and a project file another program deletes
// while the project is open. Each run of the program is a phase of its own.
#include <sys/stat.h>

#include <QAction>
#include <QMessageBox>
#include <QSettings>
#include <QToolBar>
#include <filesystem>
#include <map>
#include <string>

#include "common/fileio.h"
#include "editor/cadin.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndKept : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("物件"); }
    std::string House() const { return Folder() + "/保存 邸.vqh"; }
    // The user's own folder of documents, chosen as the work folder.
    std::string Documents() const { return HomeFile("書類"); }
    std::string Quoted(const std::string& path) const { return "\"" + path + "\""; }
    void HouseCopied() {
        fs::create_directories(Folder());
        test::WriteFileBytes(House(),
                             test::ReadFileBytes(ProgramFolder() + "/sample/sample_2.vqh"));
    }
    // The user's files in their folder, by path below it: some under the
    // names of work files, and a folder of their own named as a run's.
    std::map<std::string, std::string> UsersFiles() const {
        return {{"GP1.100", "利用者の表"},     {"database.vdb", "利用者のﾃﾞｰﾀ"},
                {"dxfecho.dxf", "利用者の図"}, {"run1/NQL.101", "利用者の1"},
                {"run1/memo.txt", "覚え書き"}, {"run2x/NC.101", "利用者の2"}};
    }
    // Settings written before the program starts, as the options dialog
    // leaves them.
    void Setting(const std::string& key, const std::string& value) {
        QSettings ini(QString::fromStdString(SettingsFile()), QSettings::IniFormat);
        ini.setValue(QString::fromStdString("File/" + key), QString::fromStdString(value));
        ini.sync();
    }
};

TEST_F(EndToEndKept, WhatTheUserHoldsStaysWhereItIs) {
    Phase(1, "a work folder among the user's own files", [&] {
        HouseCopied();
        for (const auto& [name, text] : UsersFiles()) {
            fs::create_directories(fs::path(Documents() + "/" + name).parent_path());
            test::WriteFileBytes(Documents() + "/" + name, text);
        }
        // The program's data folder is there from an earlier start; the
        // user chose their folder in the options.
        fs::create_directories(HomeFile("share/ZEL-WOOD3"));
        Setting("WorkPath", Documents());
        Start(Quoted(House()));
        user().ScriptDone();
        // The calculation writes its work files: in a folder of the
        // program's own making.
        CombinedRun();
        EXPECT_TRUE(fs::exists(Documents() + "/run2/NQL.101"));
        Quit();
    });
    Phase(2, "the next start, in the same folder", [&] {
        Start(Quoted(House()));
        user().ScriptDone();
        Quit();
    });
    AfterPhases("the user's files", [&] {
        for (const auto& [name, text] : UsersFiles())
            EXPECT_EQ(test::ReadFileBytes(Documents() + "/" + name), text) << name;
        // Nothing of the program's beside its own run folder.
        for (const auto& e : fs::directory_iterator(Documents())) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(UsersFiles().count(name) || name == "run1" || name == "run2x" ||
                        name == "run2")
                << name;
        }
        // The second start took the first run's folder and emptied it.
        EXPECT_FALSE(fs::exists(Documents() + "/run2/NQL.101"));
    });

    Phase(3, "建物全体移動 where the backup cannot be written", [&] {
        Start(Quoted(House()));
        user().ScriptDone();
        const std::string backup = Window().Core().BackUpFileName();
        ASSERT_FALSE(backup.empty());
        test::WriteFileBytes(backup, "");
        ASSERT_EQ(chmod(backup.c_str(), 0444), 0);
        // The backup point says why it failed; the move goes on.
        user().ExpectBox("読み取り専用", QMessageBox::Ok);
        HouseMoved();
        // No undo that would give back nothing.
        EXPECT_EQ(Status("cmd"), "");
        EXPECT_FALSE(Window().Core().ui.Button(UiBar::kToolbar1, "undo")->enabled);
        for (QToolBar* bar : Window().findChildren<QToolBar*>())
            for (QAction* a : bar->actions())
                EXPECT_NE(a->toolTip().toStdString(), "建物全体移動(元に戻す)");
        ASSERT_EQ(chmod(backup.c_str(), 0644), 0);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });

    Phase(4, "保存 after another program deleted the file", [&] {
        Start(Quoted(House()));
        user().ScriptDone();
        const std::string kept = test::ReadFileBytes(House());
        fs::remove(House());
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));
        user().ScriptDone();
        ASSERT_TRUE(fs::exists(House())) << "the project exists nowhere";
        EXPECT_TRUE(test::ReadFileBytes(House()) == kept);
        // Deleted again, ending asks before the project is gone.
        fs::remove(House());
        user().ExpectBox("を保存しますか", QMessageBox::Yes);
        Quit();
        EXPECT_TRUE(fs::exists(House()));
    });
}

}  // namespace
}  // namespace zel::e2e
