// An empty building model of two storeys for the projected-area and wind
// tests: sill 0.5 m, storeys 2.9 and 2.8 m, roof 1.5 m (drawing levels 3.5,
// 6.4, 9.2 and 10.7), scripted message boxes and a running collector.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/vqerror.h"
#include "horizontal/mituke_model.h"
#include "horizontal/wind_links.h"
#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "test_support.h"

namespace zel::test {

class WindModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelStateReset();
        gModelResetHooks.Clear();
        ModelInit(-1);
        MemberKindNameSet();
        ErrCollectorResetForTest();
        ErrJobStart();
        CurrentAppType = 4;
        EasyMode = 0;
        gModel.StoreyCount = 2;
        gModel.TopStorey = 2;
        gModel.FirstWoodStorey = 1;
        gModel.StoreyHeights = {0.5f, 2.9f, 2.8f, 0.0f, 0.0f};
        gModel.RoofHeight = 1.5f;
        MitukeModelReset();
        WindDocumentHook = nullptr;
    }
    void TearDown() override {
        WindDocumentHook = nullptr;
        MitukeModelReset();
        ErrCollectorResetForTest();
        ModelStateReset();
        EasyMode = 0;
    }
    // One storey of heights 0.5 and 2.9 m.
    void OneStorey() {
        gModel.StoreyCount = 1;
        gModel.TopStorey = 1;
    }
    // The collected messages of the running command.
    static std::string Messages() {
        VQError* e = ErrCollector();
        return e ? e->GetErrMsg(1) : "";
    }
    // Texts of the message boxes shown so far.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const auto& a : platform.messages->asked()) out.push_back(a.text);
        return out;
    }
    // The records in use, in model order.
    static std::vector<WindMitukeRec> Used() {
        std::vector<WindMitukeRec> out;
        for (int32_t i = 1; i <= gMituke.Upper(); ++i)
            if (gMituke.At(i).Kind != kMitukeFree && gMituke.At(i).Kind != 0)
                out.push_back(gMituke.At(i));
        return out;
    }
    static std::vector<WindMitukeRec> UsedOf(int16_t kindCode) {
        std::vector<WindMitukeRec> out;
        for (const WindMitukeRec& r : Used())
            if (r.Kind == kindCode) out.push_back(r);
        return out;
    }

    ScriptedPlatform platform;
};

// A piece of the model made by hand: a quadrilateral from (u1, v1) to
// (u2, v2), bottom z0, tops z1 and z2; or, for kind 11, a line from
// (u1, v1, z1) to (u2, v2, z2).
inline WindMitukeRec Piece(int16_t kindCode, int16_t kai, int16_t houkou, float u1, float v1,
                           float u2, float v2, float z0, float z1, float z2, int16_t face,
                           int32_t member = 1) {
    WindMitukeRec r;
    r.Kind = kindCode;
    r.Kai = kai;
    r.Houkou = houkou;
    r.U[1] = r.U[4] = r.U[5] = u1;
    r.V[1] = r.V[4] = r.V[5] = v1;
    r.U[2] = r.U[3] = u2;
    r.V[2] = r.V[3] = v2;
    if (kindCode == 11) {
        r.Z[1] = z1;
        r.Z[2] = z2;
    } else {
        r.Z[1] = r.Z[2] = r.Z[5] = z0;
        r.Z[4] = z1;
        r.Z[3] = z2;
    }
    r.U[6] = static_cast<float>(member);
    r.FaceFlag = face;
    return r;
}

// Puts the records into the model from record 1 on, followed by `spare`
// free records.
inline void ModelOf(const std::vector<WindMitukeRec>& recs, int spare = 0) {
    gMituke.WindMituke.assign(1, WindMitukeRec{});
    for (const WindMitukeRec& r : recs) gMituke.WindMituke.push_back(r);
    gMituke.Grow(gMituke.Upper() + spare);
}

}  // namespace zel::test
