// Shared set-up of the general-items dialog tests: an open two-storey
// project, scripted boxes and helpers to read what was asked.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "platform/qt/modal_exec.h"
#include "project/forms/frmgene.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "project_fixture.h"

namespace zel::test {

// Types a text into a field and runs the check that leaving it runs.
inline bool Enter(frmGene& f, QLineEdit* box, const QString& text) {
    box->setText(text);
    return f.FieldCheck(box);
}

class GeneDialogTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ProjectFile() = ProjectFileState{};
        // The program's sample database with a third foundation kind; a
        // copy, since registering a designer saves it.
        WriteFileBytes(dbDir.File("gene.vdb"), ReadFileBytes(DataPath("gene/gene.vdb")));
        ASSERT_TRUE(MaterialDatabaseLoad(dbDir.File("gene.vdb")));
    }
    void TearDown() override {
        ModalExecRunner() = nullptr;
        DocumentSet(nullptr);
        ProjectFile() = ProjectFileState{};
        AppTypeStateReset();
        ProjectTest::TearDown();
    }
    // Opens a fixture of tests/data/gene as the open project.
    VQdezeDado* Open(const std::string& name = "two_storey.vqh") {
        EXPECT_EQ(ProjectOpenFile(DataPath("gene/" + name)), -1) << name;
        platform.messages->Clear();
        return Document();
    }
    VQGene& G() { return *Document()->Gene(); }
    // The dialog prepared as its openers prepare it.
    std::unique_ptr<frmGene> Load(int16_t openType = -1, int16_t finishTab = 1) {
        auto form = std::make_unique<frmGene>();
        form->OpenType(openType);
        form->FinishTab(finishTab);
        form->FormLoadIni();
        return form;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& a : platform.messages->asked()) t.push_back(a.text);
        return t;
    }
    bool Asked(const std::string& text) const {
        const auto t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    void Forget() { platform.messages->Clear(); }
};

}  // namespace zel::test
