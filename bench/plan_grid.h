// The plan of the editor benchmarks: members on a 0.91 m grid starting at
// 1.82 m, in a model reset for a given number of storeys.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel::benchgrid {

constexpr float kModule = 0.91f;
constexpr int kNx = 30, kNy = 20;

inline float X(float i) { return 1.82f + i * kModule; }

inline MemberRec Rec(float x1, float y1, float x2 = 0, float y2 = 0) {
    MemberRec r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.p1 = 1;
    return r;
}

// Empty model of `storeys` storeys with room for 2,100 columns, beams, walls
// and bearing walls per level.
inline void ResetPlan(int16_t storeys) {
    ModelStateReset();
    MemberKindNameSet();
    gModel.StoreyCount = storeys;
    gModel.TopStorey = storeys;
    gModel.ModuleLength = kModule;
    for (int k : {1, 2, 4, 6}) MemberArrayRedim(k, 2100);
}

}  // namespace zel::benchgrid
