// Member records of the building model and their slot conventions.
#pragma once

#include <array>
#include <cstdint>

namespace zel {

using MemberKind = int16_t;

// One slot of a kind 1..29 array. x1 == 0: empty slot (ends a level's list);
// x1 >= 999: deleted slot.
struct MemberRec {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
    int16_t zone = 0;  // ZoneMask; for kind 29 the zone number
    bool operator==(const MemberRec&) const = default;
};

// One slot of a kind 14 or 47..56 array (roof faces and polygon areas).
// The vertex list ends at the first vertex whose x is 0.
struct PolyRec {
    int16_t i1 = 0, i2 = 0, i3 = 0;
    float area = 0, gx = 0, gy = 0;
    float p1 = 0, p2 = 0, p3 = 0;
    std::array<float, 7> x{}, y{}, z{};
    int16_t zone = 0;
    bool operator==(const PolyRec&) const = default;
};

// Entry of the span-point table (kind code 30) of the load tracing;
// x == 9999 marks an empty entry and ends the used part.
struct SpanPointRec {
    float x = 9999, y = 0;
    int16_t kind = 0;  // support kind
    int16_t no = 0;    // support number
};

inline constexpr float kDeletedX = 9999.0f;
inline bool IsEmptySlot(float x1) { return x1 == 0.0f; }
inline bool IsDeletedSlot(float x1) { return x1 >= 999.0f; }
inline bool IsUsedSlot(float x1) { return x1 > 0.0f && x1 < 999.0f; }

}  // namespace zel
