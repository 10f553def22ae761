// What one load-tracing run reads besides the model and hands back: the
// project's loads and conditions, set by the calculation chain, and the
// error flag and lost-load total it reads afterwards.
#pragma once

#include <cstdint>
#include <string>

#include "loads/area_loads.h"

namespace zel {

struct LoadTraceContext {
    AreaLoadSource source;    // general items, live loads, snow and pitch conditions
    int16_t conditionV4 = 0;  // design condition V4: second-floor cantilevers and RC beams
    // Set when a beam's support level cannot be settled; the chain stops the
    // run and sets the document's calculation-error flag.
    int16_t calcError = 0;
    // Sum of the forces (N) that could not be passed on, each also reported
    // where it was dropped.
    int64_t lostLoad = 0;
};
extern LoadTraceContext gLoadTrace;

// Records a force that goes no further: adds it to the lost total and, with
// a reason, warns with the level, the kind's name, the member and the force.
void LoadLost(int16_t level, int16_t kind, int32_t number, double force,
              const std::string& reason = "");

// One element error of the running command: level, kind, number, text.
void LoadElementError(int16_t level, int16_t kind, int32_t number, const std::string& text);

// Whole newtons, halves to the even neighbour.
int32_t RoundN(double v);

}  // namespace zel
