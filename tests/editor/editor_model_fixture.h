// An empty building model of three storeys for each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "common/apptype.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel::test {

class EditorModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelStateReset();
        MemberKindNameSet();
        gModel.StoreyCount = 3;
        gModel.TopStorey = 3;
        CurrentAppType = 4;
    }
    void TearDown() override { ModelStateReset(); }
};

// A polygon from its vertices (at most seven).
inline PolyRec Poly(std::initializer_list<std::pair<float, float>> pts, float p2 = 0,
                    float p3 = 0) {
    PolyRec p;
    int i = 0;
    for (auto [x, y] : pts) {
        p.x[i] = x;
        p.y[i] = y;
        ++i;
    }
    p.p2 = p2;
    p.p3 = p3;
    return p;
}

}  // namespace zel::test
