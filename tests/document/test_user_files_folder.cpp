// Where the dialogs that save a user's own file (a beam table, a drawing, a
// joint list) start: the open project's folder, never the
// program's own, else home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cad/draw_settings.h"
#include "common/app_folders.h"
#include "common/progfolder.h"
#include "save_fixture.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

class UserFilesFolderTest : public SaveTest {};

TEST_F(UserFilesFolderTest, ProjectsFolderElseHome) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/";
    SetProgramFolder(dir.File("program"));
    const std::string mine = dir.File("家 1");
    for (const std::string& f : {dir.File("program/sample"), dir.File("program/database"), mine})
        fs::create_directories(f);
    struct Case {
        std::string project;  // the open project's file
        std::string starts;
    };
    const Case cases[] = {
        {mine + "/plan.vqh", mine},
        {mine + "/../家 1/plan.vqh", mine},
        // The samples and templates beside the program are not the user's.
        {dir.File("program/sample/sample_2.vqh"), home},
        {dir.File("program/database/sample3new.vqi"), home},
        {dir.File("program/plan.vqh"), home},
        // A folder only named like the program's is the user's.
        {dir.File("programs/plan.vqh"), home},  // not there
        {"", home},
        {dir.File("gone/plan.vqh"), home},
    };
    for (const Case& c : cases) {
        doc->FileName(c.project);
        EXPECT_EQ(UserFilesFolder(), c.starts) << c.project;
    }
    fs::create_directories(dir.File("programs"));
    doc->FileName(dir.File("programs/plan.vqh"));
    EXPECT_EQ(UserFilesFolder(), dir.File("programs"));
    // Without a document: home.
    DocumentSet(nullptr);
    doc = nullptr;
    EXPECT_EQ(UserFilesFolder(), home);
}

// The drawing's save dialog starts in the folder kept for drawings; until
// one is kept, or when it is gone, where the project is.
TEST_F(UserFilesFolderTest, DrawingSaveStartsWhereTheProjectIs) {
    SetProgramFolder(dir.File("program"));
    const std::string mine = dir.File("mine"), kept = dir.File("drawings");
    fs::create_directories(mine);
    fs::create_directories(kept);
    doc->FileName(mine + "/plan.vqh");
    struct Case {
        std::string kept;  // the setting DXF/InitDir
        std::string starts;
    };
    const Case cases[] = {{"", mine}, {kept, kept}, {dir.File("gone"), mine}};
    DrawForm f;
    for (const Case& c : cases) {
        platform.settings->Save("DXF", "InitDir", c.kept);
        platform.fileDialogs->QueueAnswer(std::nullopt);
        platform.messages->QueueAnswer(kResNo);  // not again
        EXPECT_EQ(DrawFileNameGet(f), "");
        EXPECT_EQ(platform.fileDialogs->asked().back().initialDir, c.starts) << c.kept;
    }
}

}  // namespace
}  // namespace zel::test
