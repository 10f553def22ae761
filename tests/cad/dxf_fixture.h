// A DXF writer under test: scripted services, an empty model, a program
// folder holding the shipped header template, and a work folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cad/vqdxf.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/progfolder.h"
#include "member_builders.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "test_support.h"

namespace zel::test {

class DxfTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelStateReset();
        std::filesystem::create_directories(dir.File("program/database"));
        std::filesystem::create_directories(dir.File("work"));
        std::filesystem::copy_file(ShippedTemplate(), dir.File("program/database/dxfhead.dat"));
        SetProgramFolder(dir.File("program"));
        savedWork_ = WorkFolder;
        WorkFolder = dir.File("work");
    }
    void TearDown() override {
        SetProgramFolder("");
        WorkFolder = savedWork_;
        ModelStateReset();
    }
    static std::string ShippedTemplate() {
        return std::string(ZEL_TEST_DATA) + "/../../database/dxfhead.dat";
    }
    std::string Template() const { return dir.File("program/database/dxfhead.dat"); }
    std::string EntitiesFile() const { return dir.File("work/Entities.100"); }
    // A written file as UTF-8.
    static std::string Utf8Of(const std::string& path) {
        return Cp932ToUtf8(ReadFileBytes(path)).text;
    }
    const std::vector<ScriptedMessages::Asked>& Asked() const { return platform.messages->asked(); }

    ScriptedPlatform platform;
    TempDir dir;

private:
    std::string savedWork_;
};

// The writer for a two-storey house of the full program (type 4), the
// drawings most tests write.
class HouseDxfTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        CurrentAppType = 4;
        gModel.StoreyCount = 2;
    }
    void TearDown() override {
        AppTypeStateReset();
        DxfTest::TearDown();
    }
};

}  // namespace zel::test
