// An empty project of module 0.91 m with an open document: axis index i
// lies at 1.82 + 0.91 i.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/vqdezedado.h"
#include "editor_model_fixture.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/model_reset.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {

class ModuleProjectTest : public EditorModelTest {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        ModelInit(-1);
        auto doc = std::make_unique<VQdezeDado>();
        doc->SetAllClass();
        DocumentSet(std::move(doc));
        Document()->Gene()->Module(0.91f);
        ASSERT_EQ(JikuModuleSet(-1), -1);
        platform.messages->Clear();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        EditorModelTest::TearDown();
    }
    static float Axis(int16_t d, int i) {
        float p = 0;
        EXPECT_TRUE(JikuAxisPos(d, i, p));
        return p;
    }
    const std::vector<ScriptedMessages::Asked>& Asked() const { return platform.messages->asked(); }
    // The texts of the boxes shown since the last clear.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> t;
        for (const auto& a : Asked()) t.push_back(a.text);
        return t;
    }
    ScriptedPlatform platform;
};

}  // namespace zel::test
