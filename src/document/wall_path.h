// The calculations of the wall path step by step (Article 46 wall quantity,
// seismic force, bearing-wall lengths, wind and diaphragms, wall ratio,
// column-joint hardware), each optionally followed by its report chapter.
// A caller binds a run to its window, runs the data check of a step and
// then the step:
//   CalcJobStart -> WallCalcDataCheck (only on 1:) WallCalcRun -> CalcJobEnd
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zel {

class ProgressTarget;

// Steps.
namespace wallstep {
inline constexpr int16_t kRei46 = 1;
inline constexpr int16_t kSeismic = 2;
inline constexpr int16_t kWallLength = 3;
inline constexpr int16_t kDiaphragm = 4;
inline constexpr int16_t kWeights = 5;
inline constexpr int16_t kRei46Zone = 6;
inline constexpr int16_t kWallZone = 7;
inline constexpr int16_t kWallRatio = 8;
inline constexpr int16_t kColmHardware = 9;
inline constexpr int16_t kNothing = 10;
inline constexpr int16_t kRei46AndWallZone = 11;
}  // namespace wallstep

// Binds the run to its owner form (busy pointer, owner of the chapters'
// printing) and starts the progress lines on the target.
void CalcJobStart(const void* form, intptr_t window, std::shared_ptr<ProgressTarget> target);
// Releases the form and ends the progress lines.
void CalcJobEnd();
// The owner window of the bound run (0 none).
intptr_t CalcJobWindow();

// 1 when the data of the step pass; 0 with the findings in the collector.
int16_t WallCalcDataCheck(int16_t step);
// Runs the step: 0 it failed; -1 it succeeded with a print flag below 1;
// otherwise what WallCalcPrint gives for the step. An empty title takes the
// chapter's standard one.
int16_t WallCalcRun(int16_t step, int16_t& printFlag, const std::string& title);
// The chapter of a step in the open report; the page number reached (0
// nothing printed).
int16_t WallCalcPrint(int16_t step, const std::string& title);

// The chapters, each (title, owner window) -> page number reached.
int16_t Rei46ChapterPrint(const std::string& title, intptr_t window);
int16_t Rei46ZoneChapterPrint(const std::string& title, intptr_t window);
int16_t SeismicChapterPrint(const std::string& title, intptr_t window);
int16_t WallLengthChapterPrint(const std::string& title, intptr_t window);
int16_t DiaphragmChapterPrint(const std::string& title, intptr_t window);
int16_t WallZoneChapterPrint(const std::string& title, intptr_t window);
int16_t WallRatioChapterPrint(const std::string& title, intptr_t window);
int16_t ColmHardwareChapterPrint(const std::string& title, intptr_t window);

// A summary text on the report's engine at font size 9, 10 mm below what
// is printed (on a new page when it does not fit), under its bookmark and
// contents entry; the page then ends. The report's page count, 0 without
// an engine.
int16_t SummaryChapterPrint(const std::string& title, const std::string& text);

// Zone-wise drivers: every zone 1..ZoneCount + 1 in turn.
// 1 when the check of step 6 (7) passes for every zone.
int16_t ZoneRei46DataCheckAll();
int16_t ZoneWallDataCheckAll();
// The Article 46 chapter of every zone; the report's page count.
int16_t ZoneRei46CalcAll(const std::string& title);
// The diaphragm chapter of every zone, then the special-shape summary; the
// report's page count, 0 (and no summary) when a zone failed.
int16_t ZoneWallCalcAll(const std::string& title);

}  // namespace zel
