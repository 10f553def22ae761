// Shared set-up of the shell-dialog tests: scripted platform, a program
// folder of its own, fixed drives, and small data files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/template_logic.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/progfolder.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "platform/drives.h"
#include "test_support.h"

namespace zel::test {

// The main window as the file/template dialog sees it, recording what the
// dialog hands it; nothing is opened.
class RecordingTemplateHost : public TemplateHost {
public:
    int NewStart(const std::string& path) override {
        started.push_back(path);
        return 1;
    }
    int AppFileOpen(const std::string& path) override {
        opened.push_back(path);
        return 1;
    }
    bool ProjectHasFile() override { return false; }
    bool VqiStart(const std::string&) override { return false; }
    void BackUpSet(const std::string&, const std::string&) override {}
    int GeneEdit(const std::string&, const std::string&) override { return 0; }
    bool GeneSave(const std::string&) override { return false; }
    void ReUndoCmdSet(const std::string&, int) override {}
    void DocumentRelease() override {}
    std::vector<std::string> started, opened;
};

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
