// An empty model, a type-4 project document, scripted services, fixed-disk
// drives and a program folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../model/model_fixture.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/progfolder.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "model/file_versions.h"
#include "platform/drives.h"
#include "project/vqgene.h"
#include "test_support.h"

namespace zel::test {

// Sets up anew for each test the global state that a save reads: cleared versions and errors, one
// temporary folder as both program and data folder, and a current document with a project name.
// DocumentSet takes the document over, so doc and gene() only borrow it and must not be used once
// TearDown has begun.
class SaveTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ReadFileVersions() = {};
        ErrCollectorResetForTest();
        CurrentAppType = 4;
        EasyMode = 0;
        SetProgramFolder(dir.path());
        DataFolder = dir.path();
        DriveService::Install(std::make_shared<FixedDrives>(kDriveFixed));
        auto d = std::make_unique<VQdezeDado>();
        d->SetAllClass();
        // The pointer is taken before the move below, which leaves d null; gene() needs it right
        // after.
        doc = d.get();
        DocumentSet(std::move(d));
        gene().Project("木造邸");
    }
    void TearDown() override {
        DocumentSet(nullptr);
        DriveService::Reset();
        SetProgramFolder("");
        AppFoldersReset();
        AppTypeStateReset();
        ReadFileVersions() = {};
        ErrCollectorResetForTest();
        ModelTest::TearDown();
    }
    VQGene& gene() { return *doc->Gene(); }

    TempDir dir;
    ScriptedPlatform platform;
    VQdezeDado* doc = nullptr;
};

}  // namespace zel::test
