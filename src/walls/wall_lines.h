// The tables of the wall-line calculation: wall lines by entry, slot and
// storey, the line-extent work list, the torsion factors and the per-case
// results. Entries, slots, cases and storeys count from 1 as the callers
// number them; a read outside a table answers null.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/worked_figure.h"
#include "model/polygon.h"
#include "model/records.h"

namespace zel {

// Loading-direction case: 1 "→↑", 2 "→↓", 3 "←↑", 4 "←↓"; 0 reads as 1.
using LoadDirCase = int16_t;
// Slot of the wall-line table: 1 Y-direction lines and 2 X-direction lines
// under positive loading, 3 and 4 the same under negative loading.
using WallLineSlot = int16_t;
// 1 outermost line, +2 sufficient Ld; -2 sufficient only with a merged line.
using EWallLineKind = int16_t;

inline constexpr int kWallStoreys = 3;

// Slot of a direction (1 Y-direction lines, 2 X-direction lines) and case.
inline WallLineSlot CaseSlot(int16_t direction, LoadDirCase c) {
    if (direction == 1) return (c == 2 || c == 4) ? 3 : 1;
    if (direction == 2) return (c == 3 || c == 4) ? 4 : 2;
    return 0;
}
// Slot of a direction and side (1 positive, anything else negative).
inline WallLineSlot SideSlot(int16_t direction, int16_t side) {
    if (direction == 1) return side == 1 ? 1 : 3;
    if (direction == 2) return side == 1 ? 2 : 4;
    return 0;
}

struct EWallLineInfo {
    float pos = 0;      // across the line (m); may be 0 (IsWallLine)
    float lineLen = 0;  // covered by the floor-rigidity members above
    float ld = 0;       // effective wall length
    EWallLineKind kind = 0;
    std::string ldText;
    int16_t jiku = 0;  // merge mark of the line merging
    std::string rowText;
    // The torsion factors of the last torsion step.
    WorkedFigure alphE{0.0f}, alphW{0.0f};
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int16_t wallDir = 0;  // direction code of the walls that built it
};

// Whether an entry holds a wall line: a line may stand at position 0 (a
// house on the plan's lower edge), so only an entry without a position and
// without a length is empty.
inline bool IsWallLine(const EWallLineInfo& r) { return r.ld != 0 || r.pos != 0; }

// Wall lines by entry 1..n, slot 1..4, storey 1..3; n is common to all.
class WallLineTable {
public:
    void Reset(int n);
    // Grows to n entries, keeping what is held.
    void Widen(int n);
    int Count() const { return n_; }
    EWallLineInfo* At(int storey, int slot, int line);
    const EWallLineInfo* At(int storey, int slot, int line) const;

private:
    int n_ = 0;
    std::array<std::array<std::vector<EWallLineInfo>, 5>, kWallStoreys + 1> t_{};
};

// Line extents by entry 1..n, direction code 1..4, storey 1..3 (x1, y1,
// x2, y2 of the records; oblique codes hold only a midpoint in x1, y1).
//
// Beside the entries the list keeps a lookup by the line's coordinate, so
// that placing a wall does not walk every line: whoever changes an entry
// through At tells Changed.
class LineExtentList {
public:
    void Reset(int n);
    // Appends an empty entry to every direction and storey; its number.
    int Append();
    int Count() const { return n_; }
    MemberRec* At(int storey, int direction, int line);
    const MemberRec* At(int storey, int direction, int line) const;

    // The entries of a storey and direction 1 or 2 that a wall segment on an
    // exact axis line (x1 == x2 for 1, y1 == y2 for 2) may belong to:
    // ascending, every entry whose line lies on or beside the segment's
    // within the tolerances of the relation tests, and every entry whose
    // line is not exactly on an axis or very short. For directions 3 and 4
    // the entries whose midpoint x1 lies within 1 mm of seg.x1. False when
    // no lookup can narrow the search (the caller then tests every entry).
    bool Candidates(int storey, int direction, const MemberRec& seg, std::vector<int>& out);
    // After an entry's extents changed.
    void Changed(int storey, int direction, int line);
    // The first entry of a storey and direction whose x1 is 0; 0 when none.
    int FirstEmpty(int storey, int direction);

private:
    struct Lookup {
        bool built = false;
        std::multimap<float, int> byCoord;
        std::set<int> loose;
        std::vector<float> keyOf;  // by entry - 1; NaN: loose or not held
        int emptyFrom = 1;         // no empty entry before this one
    };
    Lookup& LookupOf(int storey, int direction);
    void Place(Lookup& l, int storey, int direction, int line);
    void Unplace(Lookup& l, int line);

    int n_ = 0;
    std::array<std::array<std::vector<MemberRec>, 5>, kWallStoreys + 1> t_{};
    std::array<std::array<Lookup, 5>, kWallStoreys + 1> lookup_{};
};

// Torsion factors by line 0..n, storey 1..3, case 0..4.
class AlphaTable {
public:
    AlphaTable() { Reset(1, 1.0f); }
    void Reset(int n, float value);
    void Widen(int n);
    int Count() const { return static_cast<int>(t_.size()) - 1; }
    float* At(int line, int storey, int c);
    const float* At(int line, int storey, int c) const;

private:
    std::vector<std::array<std::array<float, 5>, kWallStoreys + 1>> t_;
};

// A value by case 0..4 and storey 1..3.
using CaseTable = std::array<std::array<float, kWallStoreys + 1>, 5>;
// A value by slot 0..4 and storey 1..3.
using SlotTable = std::array<std::array<float, kWallStoreys + 1>, 5>;

// Sums of the rigidity step by slot and storey.
struct RigiditySums {
    float ld = 0;
    float ldx = 0;
    double ldx2 = 0;  // a whole number
    float centre = 0;
};

// Everything a wall-line calculation leaves behind.
struct WallLineState {
    WallLineTable lines;
    LineExtentList extents;
    // Line-merge table: merge number by entry, slot 1..4, storey 1..3.
    std::vector<std::array<std::array<int16_t, kWallStoreys + 1>, 5>> merge =
        std::vector<std::array<std::array<int16_t, kWallStoreys + 1>, 5>>(2);
    // Merge partner by entry, slot, storey: the entry a line received (above
    // 0) or was merged into (below 0).
    std::vector<std::array<std::array<int16_t, kWallStoreys + 1>, 5>> mergePartner =
        std::vector<std::array<std::array<int16_t, kWallStoreys + 1>, 5>>(2);
    SlotTable slotTotal{};  // EWLength
    // Case 1 totals of the Article 46 mode by direction 1..2.
    std::array<std::array<float, kWallStoreys + 1>, 3> simpleTotal{};
    std::array<std::array<RigiditySums, kWallStoreys + 1>, 5> sums{};
    CaseTable lx{}, ly{}, rex{}, rey{}, kr{};
    CaseTable hensinX{}, hensinY{}, hensinXW{}, hensinYW{};
    // Storeys whose ratios the last eccentricity step could not work out,
    // by kind (0 seismic, 1 wind): the directions with fewer than two
    // distinct lines (1 Y-direction lines, 2 X-direction lines, 3 both).
    std::array<std::array<int16_t, kWallStoreys + 1>, 2> hensinShort{};
    // Centres of gravity and of the wind pressure by storey.
    std::array<float, kWallStoreys + 1> gx{}, gy{}, wx{}, wy{};
    // Texts by case 0..4 and storey 1..3.
    std::array<std::array<std::string, kWallStoreys + 1>, 5> gousinText, hensinText, combinedText;
    AlphaTable alphX, alphY, alphXW, alphYW;
    // Outer bounds [bound 1..2][range 1 x, 2 y][storey].
    std::array<std::array<std::array<float, kWallStoreys + 1>, 3>, 3> outSide{};
    // Seismic-floor outline of each storey, its orientation (1 when the
    // signed area is negative, else -1) and the last signed area.
    std::array<PointList, kWallStoreys + 1> outline{};
    std::array<int16_t, kWallStoreys + 1> outlineOrient{};
    float outlineArea = 0;
    // Switches of the last calculation; H is -1 before the first.
    int16_t h = -1, p = 0, k = 0, g = 0;
    int16_t calcTypeCase = 0;
};

}  // namespace zel
