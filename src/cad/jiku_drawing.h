// Framing elevations as CAD drawings: what the DXF and the Jw_cad writer
// share. The frame of one elevation (its axes, levels and title) and the
// members standing on it are worked out here once, in drawing millimetres;
// each writer only puts them into its own file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cad/jiku_frame.h"

namespace zel {

// One member item of an elevation.
struct ElevationItem {
    enum Kind : int8_t { kLine, kLabel, kName };
    Kind kind = kLine;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a text: the segment it is placed on
    std::string text;
};

// The frame of one elevation.
struct ElevationLayout {
    JikuLine line;
    int16_t direction = 0;  // of the members (a diagonal line: its direction code)
    float start = 0, length = 0;
    std::string label;  // "X3", "Y5" or the axis labels of a diagonal's ends
    int16_t axisDir = 0;
    int first = 0, last = 0;      // axis numbers as JikuAxisPos counts them plus XYBase
    std::vector<float> levels;    // [1] sill top .. [storeys + 1] eaves, mm above ground
    std::vector<float> heights;   // the height chain: L1, then each storey (mm)
};

// Reads a frame-line text and sets the frame's diagonal segment; false
// when the line draws nothing. offZ (m) raises every level.
bool ElevationLayoutOf(JikuFrame& frame, const std::string& text, float offZ, ElevationLayout& out);

// The names of the levels: "土台天端", "1FL", "2F梁天端", "桁天端".
std::string ElevationLevelName(int level);

// The members of the line in drawing mm: a plan coordinate c along the
// line at (c + off) x 1000, a level v at y0 + v. clmB is the column width
// (mm). Returns the number of members drawn along the line.
int32_t ElevationMembers(JikuFrame& frame, const ElevationLayout& layout, float off, float y0,
                         float clmB, std::vector<ElevationItem>& items);

// Pre-check of both writers: false when the column width or a storey
// height is 0.
bool ElevationSizesKnown(float clmB);
inline constexpr const char* kElevationSizeMessage = "柱巾が０または階高が不明です。";

// A brace of a panel drawn as its centre line from corner to corner and
// two lines 50 mm to either side, each cut at the panel's sides.
void BraceLines(float x1, float y1, float x2, float y2, std::vector<ElevationItem>& items);

}  // namespace zel
