// Shared set-up of the project-document tests: scripted platform services,
// fresh global state and a small material database.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/fileio.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "model/model_reset.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {

// A small material database (CP932) with three wood species, four
// ground-beam bars and three base bars, read as the global one.
inline std::string SmallDatabaseText() {
    return Utf8ToCp932(
               "Database = Database\r\n"
               "MEMO = テスト用\r\n"
               "WOODNAME =すぎ,1770,1350,2220,180,600,700\r\n"
               " =ひのき,2070,1620,2670,210,780,900\r\n"
               " =べいまつ,2220,1770,2820,240,900,1000\r\n"
               "FGBAR =1-D13,1.267,4\r\n =1-D16,1.986,5\r\n =2-D13,2.534,8\r\n"
               " =1-D19,2.865,6\r\n"
               "BASEBAR =D10-@300,2.377667,10\r\n =D10-@200,3.5665,15\r\n"
               " =D10-@150,4.755333,20\r\n")
        .text;
}

inline std::string Utf8(const std::string& cp932) { return Cp932ToUtf8(cp932).text; }

// The lines of a saved file whose key (trimmed) is `key`.
inline std::vector<std::string> KeyLines(const std::string& text, const std::string& key) {
    std::vector<std::string> lines, out;
    SplitLines(text, lines);
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        if (eq != std::string::npos && TrimText(l.substr(0, eq)) == key) out.push_back(l);
    }
    return out;
}

class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelStateReset();
        ErrCollectorResetForTest();
        WriteFileBytes(dbDir.File("small.vdb"), SmallDatabaseText());
        ASSERT_TRUE(MaterialDatabaseLoad(dbDir.File("small.vdb")));
    }
    void TearDown() override {
        ModelStateReset();
        ErrCollectorResetForTest();
        MaterialDatabaseReset();
    }

    // A document of the given type and storey count, with its objects.
    std::unique_ptr<VQdezeDado> NewDocument(int16_t appType, int16_t storeys) {
        CurrentAppType = appType;
        auto doc = std::make_unique<VQdezeDado>();
        doc->SetAllClass();
        gModel.StoreyCount = storeys;
        return doc;
    }

    // A fresh two-storey house of the full program as the open document,
    // timber from the first storey up.
    void TwoStoreyHouseOpen() {
        ModelInit(-1);
        DocumentSet(NewDocument(4, 2));
        gModel.FirstWoodStorey = 1;
        gModel.TopStorey = 2;
    }

    ScriptedPlatform platform;
    TempDir dbDir;
};

}  // namespace zel::test
