// The legend blocks of the plan figures: symbol samples at fixed paper
// positions and the explanatory notes, printed once per figure below its
// titles. Most routines also measure: mode 0 returns the block's height
// (mm) and prints nothing, mode 1 prints (its result is then not used).
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// The legend block of the frame's figure kind at the engine's current
// position; afterwards the figure starts below it (FigureTop). Nothing while
// the zone-wise calculation runs.
void FigureLegendPrint();
// The legend of a figure kind: measure set gives the block's height, else
// the block is printed (through FigureLegendPrint).
float FigureLegend(int16_t kind, bool measure);

float FramingPlanLegend(int16_t mode);               // 1
float SeismicWeightLegend(int16_t mode);             // 3
float WallLayoutLegend(int16_t kind, int16_t mode);  // 4, 6, 12
float BendWallNote(int16_t mode);                    // before the legend of 6
void DiaphragmLayoutLegend();                        // 5
float VerticalPlaneLegend(int16_t mode);             // 7
float DiaphragmStressLegend(int16_t mode);           // 8
float PerfWallLegend(int16_t mode);                  // 16
void ColumnJointNote();                              // 12, after the wall legend
float BeamDesignNote(int16_t mode);                  // 17
float WallRatioLegend(int16_t mode);                 // -13
float FoundationLegend(int16_t mode);                // -2, -3

// The roof snow-load sentence: term 1 long-term, any other short-term; ""
// outside the heavy-snow and snow-check modes.
std::string RoofSnowText(int16_t term);

}  // namespace zel
