// The shipped two-storey sample opened as it is or with one line changed,
// its calculations' work files in a folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../project/project_fixture.h"
#include "common/app_folders.h"
#include "common/vqerror.h"
#include "document/calc_data_check.h"
#include "document/design_value_check.h"
#include "document/load_context.h"
#include "document/project_open.h"
#include "loads/input_checks.h"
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
    // sample_2.vqh with each line `from` replaced by its `to`, opened.
    void OpenChangedLines(const std::vector<std::pair<std::string, std::string>>& lines) {
        std::string text = Sample("sample_2.vqh");
        for (const auto& [from, to] : lines) {
            const size_t at = text.find("\r\n" + from + "\r\n");
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at + 2, from.size(), to);
        }
        WriteFileBytes(dir.File("changed.vqh"), Utf8ToCp932(text).text);
        ASSERT_EQ(ProjectOpenFile(dir.File("changed.vqh")), -1);
        platform.messages->Clear();
    }
    void OpenChanged(const std::string& from, const std::string& to) {
        OpenChangedLines({{from, to}});
    }
    // The open project's one refused value stops, with its ★ `finding`,
    // every door a calculation or a print passes: the data check of the
    // calculation and print commands, the checks before the chain and of
    // the print dialog, and the chain itself before anything is worked out.
    static void ExpectStoppedAtEveryDoor(const std::string& finding) {
        const std::string line = "★" + finding + "\r\n";
        EXPECT_EQ(DesignValueFindings(*Document()), std::vector<std::string>{finding});
        std::string text;
        EXPECT_EQ(CalcDataCheck(text, 1), 0);
        EXPECT_EQ(text, line);
        EXPECT_EQ(CalcDataCheck(text, 2), 0);
        EXPECT_EQ(text, line);
        LoadContextsFromDocument(*Document());
        for (int16_t scope : {0, 1, 2})
            EXPECT_NE(CalcInputCheck(scope, 0).find(line), std::string::npos) << scope;
        int16_t code = 0;
        EXPECT_NE(Document()->ZaiDataCheck(code).find(line), std::string::npos);
        EXPECT_EQ(code, -1);
        ErrJobStart();
        EXPECT_EQ(Document()->CalcAll(4, -1, 0), 0);
        EXPECT_EQ(ErrCollector()->VQ_FatalError(), line);
        // Stopped before the input checks of the members had their say.
        EXPECT_EQ(ErrCollector()->WarningError(), "");
        EXPECT_EQ(ErrCollector()->AnsMsg().find("正常"), std::string::npos);
        ErrCollectorResetForTest();
    }
    TempDir dir;
    TempDir work_;
    std::string savedWork_;
};

}  // namespace zel::test
