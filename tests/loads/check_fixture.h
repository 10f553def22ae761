// A fresh model of a type-4 project with scripted platform services, the
// kind names, no collector and an empty check context, for the checks that
// read the collector, the database or the context.
#pragma once

#include "../model/model_fixture.h"
#include "common/apptype.h"
#include "common/vqerror.h"
#include "loads/input_checks.h"
#include "materials/vqdatabase.h"
#include "test_support.h"

namespace zel::test {

class CheckTest : public ModelTest {
protected:
    ScriptedPlatform platform;
    void SetUp() override {
        ModelTest::SetUp();
        MemberKindNameSet();
        CurrentAppType = 4;
        ErrCollectorResetForTest();
        gCheckContext = InputCheckContext{};
    }
    void TearDown() override {
        ErrCollectorResetForTest();
        gCheckContext = InputCheckContext{};
        MaterialDatabaseReset();
        CurrentAppType = 0;
        ModelTest::TearDown();
    }
};

}  // namespace zel::test
