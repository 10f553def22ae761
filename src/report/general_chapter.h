// Chapter 1 "一般事項" of the report: the building outline (section 1.1)
// with its finishes or seismic weights, building site and zones, and the
// whole chapter printed on its own for the main window's preview.
//
// Every line is placed explicitly in mm from the top-left of the print
// area: headings at x 0, numbered items at 10, values at 35 and 60, 8 mm
// apart.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

// Section 1.1 into the report's open job. printType is the print dialog's
// (1, 2, 3, 4, -2, -4); types 1 and 3 go on with the design policy. Empty
// titles give "1. 一般事項" and "　1.1 建物概要". The page count, 0 when
// there is no project or the section failed.
int16_t PrintBuildingOutline(int16_t& startPage, int16_t printType, const std::string& heading,
                             const std::string& title);
// The whole chapter 1 into the open job, as the project's application type
// has it: outline, outline plan and zone map, policy, materials, loads.
int16_t PrintGeneralAlone(int16_t& startPage, intptr_t window);

// "4) 仕上": the finishes in use, from the engine's current position.
void PrintFinishes();
// "4) 地震力算定重量": the weights set per member (the finishes when the
// weights come from the finish lists).
void PrintSeismicWeights();
// "5) 建設地": the site and the seismic zone.
void PrintSiteAndZone();

// The distinct positive first property values of a member kind, in order
// of first appearance and in their shortest form, joined by " , ".
std::string MemberValueList(int16_t kind);
// 1 when a finish row is used: mode 1 a member of the kind names the row,
// mode 2 any member of the kind exists; 0 otherwise or for another kind.
int16_t FinishRowInUse(int16_t kind, int16_t row, int16_t mode);

}  // namespace zel
