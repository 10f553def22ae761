// The projected-area model: the outer walls, handrails, auxiliary walls and
// roof lines of the current zone as flat pieces of the two wind elevations.
// The wind items, the Article 46 areas, the wind forces and the elevation
// figures read this model and never the plan members.
//
// Heights are drawing heights: the ground of the drawing is at 3 and every
// storey adds its height. Houkou 1 pieces run in x (U = x, V = y), Houkou 2
// pieces in y (U = y, V = 100 - x).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/cadfunc.h"

namespace zel {

// The model compares at 3 decimals.
namespace mituke {
inline float R3(float v) { return RoundTo(v, 3); }
// A difference beyond 0.001 never rounds to 0: the rounding is skipped.
inline bool Eq3(float a, float b) {
    const float d = a - b;
    return !(d > 0.001f || d < -0.001f) && RoundTo(d, 3) == 0.0f;
}
// The sign of a difference rounded to n decimals (n 3 or 4), rounding only
// near 0.
inline int Cmp(float d, int n) {
    if (d > 0.001f) return 1;
    if (d < -0.001f) return -1;
    const float r = RoundTo(d, n);
    return r > 0.0f ? 1 : (r < 0.0f ? -1 : 0);
}
inline int16_t Sign(float v) { return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0); }
}  // namespace mituke

// One piece. U, V and Z are indexed 1..7 (element 0 unused): vertices 1 to
// 5 of a quadrilateral (4 the top of end 1, 3 the top of end 2, 5 = 1) or
// the two ends of a ridge line; U(6) the source member's number; for
// ridges Z(5) the ridge's offset value and Z(6) its higher end.
struct WindMitukeRec {
    int16_t Kind = 0;    // 6 wall, 7 handrail, 8 auxiliary wall, 11 ridge; 999 free, 0 removed
    int16_t Kai = 0;     // storey of a wall, framing level of the others
    int16_t Houkou = 0;  // 1 or 2; 0 free
    std::array<float, 8> U{}, V{}, Z{};
    int16_t ZoneCode = 0;
    int16_t FaceFlag =
        0;  // 1 windward, 2 leeward, 3 both, 5/6 courtyard, negative covered, 0 unset
    int16_t RoofKind = 0;  // mono-pitch direction of the roof plane (0 none, 1..4)
};

inline constexpr int16_t kMitukeFree = 999;

// Plan point (x, y) of vertex k of a piece.
inline std::array<float, 2> MitukePlanPoint(const WindMitukeRec& r, int k) {
    const size_t i = static_cast<size_t>(k);
    if (r.Houkou == 2) return {100.0f - r.V[i], r.U[i]};
    return {r.U[i], r.V[i]};
}

// The model and its module state, rebuilt by every MitukeModelMake.
struct MitukeModelState {
    // 1-based; element 0 is never used.
    std::vector<WindMitukeRec> WindMituke{1};
    // 0..top storey + 1: MitukeLevel(k - 1) is the floor of storey k.
    std::array<float, 6> MitukeLevel{};
    std::array<float, 2> MitukeOrigin{};
    // [storey 1..5][1 x, 2 y]: the extent of the wall ends with a height.
    std::array<std::array<float, 3>, 6> WallMinPos{}, WallMaxPos{};
    int32_t MitukeCount = 0;
    int32_t MitukeUsedCount = 0;
    int16_t MitukeMadeFlag = 0;
    int16_t KataNagareFlag = 0;
    int16_t TumaKabeCount = 0;
    std::string MitukeNotice;
    // The first wind storey: 2 for a mixed structure whose lowest storey is
    // not calculated, else 1.
    int16_t WindStartKai = 1;

    int32_t Upper() const { return static_cast<int32_t>(WindMituke.size()) - 1; }
    WindMitukeRec& At(int32_t i) { return WindMituke[static_cast<size_t>(i)]; }
    const WindMitukeRec& At(int32_t i) const { return WindMituke[static_cast<size_t>(i)]; }
    // Grows the array to n records (never shrinks).
    void Grow(int32_t n) {
        if (n > Upper()) WindMituke.resize(static_cast<size_t>(n) + 1);
    }
};

extern MitukeModelState gMituke;

// The floor level of storey s in drawing heights (MitukeLevel(s - 1)) and
// the storey's height between its floor and the next.
inline float MitukeFL(int16_t s) {
    return gMituke.MitukeLevel[static_cast<size_t>(s < 1 ? 0 : (s > 6 ? 5 : s - 1))];
}
inline float MitukeSH(int16_t s) { return MitukeFL(static_cast<int16_t>(s + 1)) - MitukeFL(s); }

// Back to the state of start-up. For tests.
void MitukeModelReset();

// The top storey of the current zone, kept within the model's tables.
int16_t MitukeTopStorey();

// Builds the model for the current zone.
void MitukeModelMake();

// Level array 0..top storey + 1 (also kept as MitukeLevel); sets
// MitukeOrigin.
std::array<float, 6> KaiLevelMake();

// Copies the records into free records (growing the model when they do not
// fit) and sorts the model.
void MitukeAppend(const std::vector<WindMitukeRec>& list);
// Records with Kind 999 or 0, or Houkou 0.
int32_t MitukeFreeCount();
// Orders the model (records of other kinds become free) and returns
// MitukeUsedCount.
int32_t MitukeSort();
// The first record after start of that storey or level, kind and member
// number, and of that direction unless it is 0; 0 when none.
int32_t MitukeIndexFind(int16_t kai, int16_t kind, int32_t member, int16_t houkou, int32_t start);

// While one is alive, MitukeIndexFind looks the records up by storey, kind
// and member instead of scanning the model. The table is made on first use
// and made anew after MitukeAppend or MitukeSort; the steps that open one
// must not change a record's Kai, Kind or U(6) in place meanwhile.
class MitukeIndexScope {
public:
    MitukeIndexScope();
    ~MitukeIndexScope();
    MitukeIndexScope(const MitukeIndexScope&) = delete;
    MitukeIndexScope& operator=(const MitukeIndexScope&) = delete;

private:
    bool outer_;
};
// Counts the unset faces and shows them in a message box.
void FaceUnsetReport();

// "ゾーンNo.n の" while zone calculation is on, else "".
std::string MitukeZonePrefix();
// Level offset of a member's zone at a level index (0 the sill); 0 unless
// the plan has zone floor levels.
float MitukeZoneOffset(int16_t mask, int16_t levelIndex);

}  // namespace zel
