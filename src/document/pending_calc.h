// SEAM: what the job runner, the horizontal steps and the pre-calculation
// check ask of calculations that have not landed; each entry stands for
// one routine of its owner, and the work that brings the real routine calls
// it instead and deletes its entry here:
//   windInputCheck     -> the projected-area input checks
//   rei46DataCheck     -> the projected areas of the wall-quantity check
//   hardwarePrint      -> the joint-hardware chapter
//   optionGirdCheck, optionWindBeamCheck -> beam design's registered beams
//   kisoGene, kisoLength, kisoBetaArea, kisoOptionCheck -> the foundation
//   useMaterialMaxIndex -> joist, rafter and purlin design
//   colmSpecies        -> column design's species of a column
//   calcJobStart, calcJobEnd, wallCalcDataCheck, wallCalcRun -> the wall,
//                         seismic and wind sequence
//   zoneRei46DataCheckAll, zoneWallDataCheckAll, zoneRei46CalcAll,
//   zoneWallCalcAll, zoneRatioReset -> the zone-wise drivers
//   zaiDataCheck       -> the wall-quantity check of types 1 and 3
//   bendWallInit, calcBendClick, bendWallCount, bendEwallSet -> walls on beams
//   shdDetailCalc      -> the detailed column-joint tension
// Unset, a calculation answers "not calculated" and a check finds nothing.
#pragma once

#include <cstdint>
#include <string>

#include "common/hook.h"

namespace zel::pending {

struct CalcSteps {
    // The wind input check's text; `flag` set when the text is to be shown.
    Hook<std::string(int16_t& flag)> windInputCheck{"pending::CalcSteps.windInputCheck",
                                                    HookFill::kPending};
    // Storeys whose projected area is 0.
    Hook<std::string()> rei46DataCheck{"pending::CalcSteps.rei46DataCheck", HookFill::kPending};
    // Prints the joint-hardware chapter in the open job; its pages.
    Hook<int16_t(const std::string& title)> hardwarePrint{"pending::CalcSteps.hardwarePrint",
                                                          HookFill::kPending};
    // Registered beams that moved or vanished.
    Hook<std::string()> optionGirdCheck{"pending::CalcSteps.optionGirdCheck", HookFill::kPending};
    Hook<std::string()> optionWindBeamCheck{"pending::CalcSteps.optionWindBeamCheck",
                                            HookFill::kPending};
    // Foundation settings (0 missing or invalid), footing length (m), mat
    // area (m²), and the individual records without their ground beam.
    Hook<int16_t()> kisoGene{"pending::CalcSteps.kisoGene", HookFill::kPending};
    Hook<float()> kisoLength{"pending::CalcSteps.kisoLength", HookFill::kPending};
    Hook<float()> kisoBetaArea{"pending::CalcSteps.kisoBetaArea", HookFill::kPending};
    Hook<std::string()> kisoOptionCheck{"pending::CalcSteps.kisoOptionCheck", HookFill::kPending};
    // Largest species index of the design cases of part 4 joists, 5 rafters,
    // 6 purlins; 0 none.
    Hook<int16_t(int16_t part)> useMaterialMaxIndex{"pending::CalcSteps.useMaterialMaxIndex",
                                                    HookFill::kPending};
    // Species number of a column in column design's table.
    Hook<int16_t(int16_t storey, int32_t column)> colmSpecies{"pending::CalcSteps.colmSpecies",
                                                              HookFill::kPending};
    // The run bound to its owner window and its progress lines, and let go.
    Hook<void(intptr_t owner)> calcJobStart{"pending::CalcSteps.calcJobStart", HookFill::kPending};
    Hook<void()> calcJobEnd{"pending::CalcSteps.calcJobEnd", HookFill::kPending};
    // Step 1 Article 46, 2 seismic force, 3 wall lengths, 4 diaphragms:
    // true when its data checks pass (findings collected); the step run
    // into the open print job, above 0 when it ran.
    Hook<bool(int16_t step)> wallCalcDataCheck{"pending::CalcSteps.wallCalcDataCheck",
                                               HookFill::kPending};
    Hook<int16_t(int16_t step, int16_t flag, const std::string& title)> wallCalcRun{
        "pending::CalcSteps.wallCalcRun", HookFill::kPending};
    // Zone-wise checks (1 passed) and runs (above 0 printed) of every zone.
    Hook<int16_t()> zoneRei46DataCheckAll{"pending::CalcSteps.zoneRei46DataCheckAll",
                                          HookFill::kPending};
    Hook<int16_t()> zoneWallDataCheckAll{"pending::CalcSteps.zoneWallDataCheckAll",
                                         HookFill::kPending};
    Hook<int16_t(const std::string& title)> zoneRei46CalcAll{"pending::CalcSteps.zoneRei46CalcAll",
                                                             HookFill::kPending};
    Hook<int16_t(const std::string& title)> zoneWallCalcAll{"pending::CalcSteps.zoneWallCalcAll",
                                                            HookFill::kPending};
    Hook<void()> zoneRatioReset{"pending::CalcSteps.zoneRatioReset", HookFill::kPending};
    // The wall-quantity check of types 1 and 3: its findings; code -1 stops.
    Hook<std::string(int16_t& code)> zaiDataCheck{"pending::CalcSteps.zaiDataCheck",
                                                  HookFill::kPending};
    // Walls on beams: reset, the check (0 when the dialog may open), the
    // walls standing on beams, and the collection before a print (negative:
    // data missing).
    Hook<void()> bendWallInit{"pending::CalcSteps.bendWallInit", HookFill::kPending};
    Hook<int16_t()> calcBendClick{"pending::CalcSteps.calcBendClick", HookFill::kPending};
    Hook<int32_t()> bendWallCount{"pending::CalcSteps.bendWallCount", HookFill::kPending};
    Hook<int16_t()> bendEwallSet{"pending::CalcSteps.bendEwallSet", HookFill::kPending};
    // The detailed column-joint tension without a report.
    Hook<int16_t(int16_t print, int16_t flag, const std::string& title)> shdDetailCalc{
        "pending::CalcSteps.shdDetailCalc", HookFill::kPending};
};

CalcSteps& Calcs();
// Every entry empty again (tests).
void CalcsReset();

}  // namespace zel::pending
