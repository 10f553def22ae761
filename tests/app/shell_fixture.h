// Shared set-up of the shell-dialog tests: scripted platform, a program
// folder of its own, fixed drives, and small data files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/progfolder.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "platform/drives.h"
#include "test_support.h"

namespace zel::test {

class ShellDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(dir.path());
        AppFoldersReset();
        AppTypeStateReset();
        DriveService::Install(std::make_shared<FixedDrives>(kDriveFixed, true));
    }
    void TearDown() override {
        DriveService::Reset();
        SetProgramFolder("");
        AppFoldersReset();
        AppTypeStateReset();
        DocumentSet(nullptr);
        MaterialDatabaseReset();
    }
    // A data file whose first line carries the tag, with a storey count.
    std::string DataFile(const std::string& name, const std::string& tag, int storeys = 2,
                         const std::string& more = "") {
        const std::string path = dir.File(name);
        WriteFileBytes(path, "VQWOOD = " + tag + "\r\n" + more + "STRUCT = 1," +
                                 std::to_string(storeys) + ",1,0.91,0\r\n");
        return path;
    }
    // The texts of the boxes shown so far.
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& a : platform.messages->asked()) t.push_back(a.text);
        return t;
    }

    ScriptedPlatform platform;
    TempDir dir;
};

}  // namespace zel::test
