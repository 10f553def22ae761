// The shipped two-storey sample opened as it is or with one line changed,
// its calculations' work files in a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../project/project_fixture.h"
#include "common/app_folders.h"
#include "document/project_open.h"
#include "loads/work_files.h"

namespace zel::test {

class SampleChangeTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        savedWork_ = WorkFolder;
        WorkFolder = work_.path();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        LoadWorkFilesAbandon();
        WorkFolder = savedWork_;
        ProjectTest::TearDown();
    }
    // A shipped sample's text (UTF-8).
    static std::string Sample(const std::string& name) {
        return Utf8(ReadFileBytes(std::string(ZEL_TEST_DATA) + "/../../sample/" + name));
    }
    // sample_2.vqh with the line `from` replaced by `to`, opened.
    void OpenChanged(const std::string& from, const std::string& to) {
        std::string text = Sample("sample_2.vqh");
        const size_t at = text.find("\r\n" + from + "\r\n");
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at + 2, from.size(), to);
        WriteFileBytes(dir.File("changed.vqh"), Utf8ToCp932(text).text);
        ASSERT_EQ(ProjectOpenFile(dir.File("changed.vqh")), -1);
        platform.messages->Clear();
    }
    TempDir dir;
    TempDir work_;
    std::string savedWork_;
};

}  // namespace zel::test
