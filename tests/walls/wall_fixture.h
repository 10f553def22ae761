// A project document of type 4 with an empty model of two storeys, for the
// wall-line tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "../project/project_fixture.h"
#include "document/project_open.h"
#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "walls/vqejiku.h"

namespace zel::test {

class WallTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ProjectFile() = {};
        EasyMode = 0;
        auto d = NewDocument(4, 2);
        doc = d.get();
        DocumentSet(std::move(d));
        ModelInit(-1);
        doc->Gene()->Module(0.91f);
        Storeys(2);
        ErrJobStart();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }
    // Storey count, heights 2.9 / 2.8 / 2.7 m, no mixed structure.
    void Storeys(int16_t n) {
        doc->Gene()->Kaisuu(n);
        gModel.StoreyCount = n;
        gModel.TopStorey = n;
        gModel.FirstWoodStorey = 1;
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 2.7f, 0.0f};
    }
    VQEJiku& jiku() { return *doc->VIVozorud(); }
    // The collected messages of the running command.
    std::string Messages() const {
        VQError* e = ErrCollector();
        return e ? e->GetErrMsg(1) : "";
    }

    VQdezeDado* doc = nullptr;
};

}  // namespace zel::test
