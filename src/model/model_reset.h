// Model reset and the building values taken from the general items.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/hook.h"

namespace zel {

struct ModelState;
struct MemberStore;

// Resets that belong to later subsystems (zone stores, wind items, bearing
// walls on beams, the zone-check count of the project document). Each owner
// installs its own; an empty one is skipped.
struct ModelResetHooks {
    Hook<void()> zoneStoreInit{"ModelResetHooks.zoneStoreInit"};
    Hook<void()> windItemsClear{"ModelResetHooks.windItemsClear"};
    Hook<void()> bendWallInit{"ModelResetHooks.bendWallInit"};
    Hook<void()> zoneCheckCountClear{"ModelResetHooks.zoneCheckCountClear"};

    // All four empty (tests).
    void Clear() {
        for (Hook<void()>* h :
             {&zoneStoreInit, &windItemsClear, &bendWallInit, &zoneCheckCountClear})
            *h = nullptr;
    }
};
extern ModelResetHooks gModelResetHooks;

// Empties the member arrays and the zone data. A non-zero switch also resets
// the storey heights, the axis table, the plan origin and the auxiliary
// lines.
void ModelInit(int16_t axisReset);
// Its two parts on given objects: the storey heights, axes, origin and
// auxiliary lines of a model; the member arrays of a store as a project
// read starts them.
void ModelAxesInit(ModelState& m);
void MemberStoreInit(MemberStore& s);

// The values of the general items that the model keeps as globals. The
// project document fills it; readFailed says reading stopped after the
// project name and the storey count.
struct GeneValues {
    std::string project;
    int16_t kaisuu = 0;
    int16_t mixStructure = 0;
    float module = 0;
    std::array<float, 4> flHeight{};
    float yaneHeight = 0;
    float earthHei = 0;
    float woodStructHei = 0;
    int16_t startKai = 1;
    float glHeight = 0;
    float nokiHei = 0;
    float maxHei = 0;
    float yanekoubai = 0;
    int16_t yaneKind = 0;
    bool readFailed = false;
};

// Copies the values into the model; -1 when all were copied, 0 when reading
// failed part-way.
int16_t GeneValuesGet(const GeneValues& g);

}  // namespace zel
