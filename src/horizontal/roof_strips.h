// The roof cut and the roof strips: the roof lines of the projected-area
// model of one storey band, cut at the band's line, then divided into
// vertical strips between the ends of the cut pieces (and, for the wind,
// the bearing-wall lines). Each strip is a trapezoid between the lowest and
// the highest roof line crossing its borders: a roof item of the wind or a
// formula line of the Article 46 areas.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "horizontal/mituke_model.h"

namespace zel {

// Which band line cuts the roof: the storey's mid-height (wind) or 1.35 m
// above its floor (Article 46).
enum class RoofPath : int16_t { kWind = 1, kRei = 2 };

struct RoofStrip {
    float left = 0, bottomLeft = 0, topLeft = 0;
    float right = 0, bottomRight = 0, topRight = 0;
    // The ridge's offset; 0.001 or less (not 0) marks a wall face whose
    // added height is 10000 times the value.
    float extra = 0;
    float depth1 = 0, depth2 = 0;
    int16_t code = 0;  // roof group x 100 + 1 windward, + 2 leeward
};

struct RoofStripState {
    // The cut pieces of the latest RoofSegmentCut, 1-based.
    std::vector<WindMitukeRec> cut{1};
    // The strips of the latest RoofItemsMake.
    std::vector<RoofStrip> strips;
    // Types 1 and 3 without wall-line sections: a storey is one strip.
    bool simpleSections = false;
};
extern RoofStripState gRoofStrips;

// Cuts the roof lines of storey a, direction j and band (1 A, 2 B) at the
// band's line into the cut list.
void RoofSegmentCut(int16_t storey, int16_t direction, int16_t band, int16_t side, RoofPath path);
// The roof lines of the band into the cut list, sorted.
void RoofSegmentCollect(int16_t storey, int16_t direction, int16_t band, int16_t side,
                        RoofPath path);
// Orders a 1-based list by U(1); with turn the ends run left to right and
// dropped pieces (U(1) 0) become Kind 0 at the end.
void CutPieceSort(std::vector<WindMitukeRec>& list, bool turn);
// First cut piece but the excluded one with an end at (u, z); 0 when none.
int32_t CutPieceAtPoint(float u, float z, int32_t excluded);
// Strips between two borders; the Article 46 path hands them back in
// records (U(1), U(2), Z(1), Z(4), Z(2), Z(3), Z(5), FaceFlag), the wind
// path appends them to the strip list. Their number.
int32_t RoofStripCut(int16_t level, int16_t direction, float left, float right,
                     std::vector<WindMitukeRec>& out, bool grouping, RoofPath path, int16_t side);
// While one is alive, RoofStripCut finds the cut pieces at a border
// through a table of the cut list as it is when the scope opens; the list
// must not change meanwhile.
class RoofCutScope {
public:
    RoofCutScope();
    ~RoofCutScope();
    RoofCutScope(const RoofCutScope&) = delete;
    RoofCutScope& operator=(const RoofCutScope&) = delete;
};
// First auxiliary wall of the level spanning both borders; 0 when none.
int32_t AuxWallOverStrip(int16_t level, float left, float right);
// The first strip borders of a storey: -100 and 100 in the simple-sections
// mode, else 0, the wall-line positions above 0 and 999.
std::vector<float> StripBreakpointsInit(int16_t storey, int16_t direction);
bool BreakpointKnown(const std::vector<float>& borders, float u);
// Borders gathered one by one: a border is added unless one equal to it at
// 3 decimals is known, as BreakpointKnown tells, looked up in a sorted copy.
class BreakpointList {
public:
    explicit BreakpointList(std::vector<float> first);
    void Add(float u);
    bool Known(float u) const;
    std::vector<float>& List() { return list_; }

private:
    std::vector<float> list_;
    std::multiset<float> sorted_;  // the finite borders
};
// Ascending, duplicates (3 decimals) and entries from 9000 on dropped.
void BreakpointSort(std::vector<float>& borders);
// The roof items of one storey band for the wind.
void RoofItemsMake(int16_t storey, int16_t direction, int16_t band, int16_t side);
// The strip list into wind items.
// A strip with a level bottom over the whole width of a finished wall of
// its storey and side starts at the wall's top, as the Article 46 strips do:
// the wall item already covers the eaves band below it.
void RoofStripOnWallTop(int16_t storey, int16_t direction, RoofStrip& strip);
void RoofStripItemsAdd(int16_t storey, int16_t direction, int16_t band);

}  // namespace zel
