// A fresh, empty building model for each test.
#pragma once

#include <gtest/gtest.h>

#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel::test {

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelStateReset();
        gModelResetHooks.Clear();
        ModelInit(-1);
        gModel.StoreyCount = 2;
        gModel.TopStorey = 2;
        gModel.FirstWoodStorey = 1;
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 0.0f, 0.0f};
        gModel.DataChangedState = 0;
    }
    void TearDown() override {
        ModelStateReset();
        gModelResetHooks.Clear();
    }
};

}  // namespace zel::test
