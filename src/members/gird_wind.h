// Wind-resisting beams in the beam design dialog without its window: the
// check of a beam typed into the frame, its calculation with width and
// depth swapped, and the list kept in step with the beam object's records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zel {

class GirdDesign;
struct MemberRec;

// What the wind-resisting beam frame holds.
struct WindBeamInput {
    std::string level, number, brace;  // 階, 梁番号 (negative a cantilever), 火打ち内ｽﾊﾟﾝ
    std::array<std::string, 4> xy;     // X1, Y1, X2, Y2; all empty: the whole member
    bool axis = false;                 // the boxes hold axis coordinates
    bool canti = false;                // "片持"
    int16_t source = 0;                // 0 指定断面, 1 最小断面 (batch minD), 2 the lists
    int16_t listSpecies = 0, listB = 0, listD = 0;  // the lists' selections; 0 none
};

// A wind-resisting beam checked and calculated, or the refusal.
struct WindBeamCalcResult {
    std::string refusal;  // shown under the title "耐風梁"; empty when calculated
    int16_t level = 0;
    int32_t number = 0;
    float H = 0;  // pressure-receiving height (m)
    int16_t species = 0;
    int16_t B = 0, D = 0;  // as the wind beam: the beam's depth and width
    float brace = 0, ratio = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t canti = 0;
};

WindBeamCalcResult WindBeamCheck(GirdDesign& d, const WindBeamInput& in);
// Pressure-receiving height of a beam: a quarter of the two heights of the
// first wall along it on the storey below, and of the first on its own.
float WindPressureHeight(int16_t level, const MemberRec& seg);
// Adds the beam to the records and the list, or replaces the line of the
// same level, number and end points; the list line (0-based).
size_t WindBeamStore(GirdDesign& d, const WindBeamCalcResult& w);
// Line `line` (0-based) leaves the list and the records.
void WindBeamRemoveLine(GirdDesign& d, size_t line);
// The list shown anew from the records (after printing wrote the ratios).
void WindLinesRefresh(GirdDesign& d);
// The four boxes converted: axis coordinates to absolute ones (toAbs), or
// back; an empty box stays empty.
std::array<std::string, 4> WindXYConvert(const std::array<std::string, 4>& xy, bool toAbs);

}  // namespace zel
