// The building model: member arrays by kind, level and number, the kind
// table and the global model state that every subsystem reads.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/records.h"

namespace zel {

// Member kind codes.
namespace kind {
inline constexpr MemberKind kColm = 1;
inline constexpr MemberKind kGird = 2;
inline constexpr MemberKind kCgrd = 3;
inline constexpr MemberKind kEwall = 4;
inline constexpr MemberKind kPEwall = 5;
inline constexpr MemberKind kWall = 6;
inline constexpr MemberKind kBwall = 7;
inline constexpr MemberKind kTumakabe = 8;
inline constexpr MemberKind kInwall = 9;
inline constexpr MemberKind kEv = 10;
inline constexpr MemberKind kMune = 11;
inline constexpr MemberKind kTuka = 12;
inline constexpr MemberKind kMoya = 13;
inline constexpr MemberKind kYanemem = 14;
inline constexpr MemberKind kRcColm = 15;
inline constexpr MemberKind kRcGird = 16;
inline constexpr MemberKind kEyuka = 17;
inline constexpr MemberKind kEbalc = 18;
inline constexpr MemberKind kEyane = 19;
inline constexpr MemberKind kFlor = 20;
inline constexpr MemberKind kBalc = 21;
inline constexpr MemberKind kRoof = 22;
inline constexpr MemberKind kPload = 23;
inline constexpr MemberKind kWload = 24;
inline constexpr MemberKind kYukaGousei = 25;
inline constexpr MemberKind kKaidan = 26;
inline constexpr MemberKind kTempPoint = 27;
inline constexpr MemberKind kTempLine = 28;
inline constexpr MemberKind kZoning = 29;
inline constexpr MemberKind kSpanPoint = 30;
inline constexpr MemberKind kEyuka3 = 47;
inline constexpr MemberKind kEbalc3 = 48;
inline constexpr MemberKind kEyane3 = 49;
inline constexpr MemberKind kYuka3 = 50;
inline constexpr MemberKind kBalc3 = 51;
inline constexpr MemberKind kYane3 = 52;
inline constexpr MemberKind kGousei3 = 55;
inline constexpr MemberKind kKaidan3 = 56;
inline constexpr MemberKind kMaxKind = 56;
}  // namespace kind

enum class MemberForm : int16_t { kNone, kPoint, kLine, kRect, kPolygon, kSpanTable };

struct MemberKindInfo {
    const char* name;  // "" for unused codes
    const char* key;   // project-file section key, "" for none
    MemberForm form;
    int16_t levelLo;  // 0/0 for codes without levels
    int16_t levelHi;
};

// The fixed table of codes 0..56 (0 and the unused codes are blank rows).
const MemberKindInfo& MemberKindInfoOf(int kind);
bool IsPlainKind(int kind);    // 1..13, 15..29
bool IsPolygonKind(int kind);  // 14, 47..52, 55, 56

// Member-kind name table, indexed 1..56; filled by MemberKindNameSet, which
// also hands it to the error collector (MemberKindNameHook).
extern std::array<std::string, kind::kMaxKind + 1> MemberKindName;
void MemberKindNameSet();
// Name of a code; "" outside 1..56.
const std::string& MemberKindNameOf(int kind);

// Slots of one kind: levels levelLo..levelHi, slots 1..capacity on each.
// Copyable: callers take whole copies and hand them back.
template <typename T>
class LevelArray {
public:
    LevelArray() = default;
    LevelArray(int levelLo, int levelHi, int32_t capacity) { Reset(levelLo, levelHi, capacity); }

    // Re-creates the array empty.
    void Reset(int levelLo, int levelHi, int32_t capacity) {
        sortedAs_ = 0;
        lo_ = static_cast<int16_t>(levelLo);
        hi_ = static_cast<int16_t>(levelHi);
        cap_ = capacity;
        stride_ = capacity;
        created_ = true;
        data_.assign(static_cast<size_t>(Levels()) * static_cast<size_t>(stride_), T{});
    }
    // Back to the never-created state of start-up.
    void Destroy() {
        sortedAs_ = 0;
        created_ = false;
        cap_ = 0;
        stride_ = 0;
        lo_ = 1;
        hi_ = 0;
        data_.clear();
    }
    // Grows every level to n slots, keeping the records; never shrinks. The
    // storage grows by half again at least, so that members added one at a
    // time cost no copy of the whole array each.
    void Grow(int32_t n) {
        if (!created_ || n <= cap_) return;
        sortedAs_ = 0;
        if (n > stride_) {
            const int32_t stride = std::max(n, stride_ + stride_ / 2 + 8);
            std::vector<T> grown(static_cast<size_t>(Levels()) * static_cast<size_t>(stride), T{});
            for (int l = 0; l < Levels(); ++l)
                std::copy_n(data_.begin() + static_cast<ptrdiff_t>(l) * stride_, cap_,
                            grown.begin() + static_cast<ptrdiff_t>(l) * stride);
            data_.swap(grown);
            stride_ = stride;
        }
        cap_ = n;
    }

    bool Created() const { return created_; }
    int LevelLo() const { return lo_; }
    int LevelHi() const { return hi_; }
    int Levels() const { return hi_ >= lo_ ? hi_ - lo_ + 1 : 0; }
    int32_t Capacity() const { return cap_; }
    bool HasLevel(int level) const { return created_ && level >= lo_ && level <= hi_; }
    bool Has(int level, int32_t no) const { return HasLevel(level) && no >= 1 && no <= cap_; }

    // Checked access by level and 1-based number; out of range throws.
    T& At(int level, int32_t no) {
        if (!Has(level, no)) throw std::out_of_range("部材番号または階が範囲外です");
        sortedAs_ = 0;
        return data_[Index(level, no)];
    }
    const T& At(int level, int32_t no) const {
        if (!Has(level, no)) throw std::out_of_range("部材番号または階が範囲外です");
        return data_[Index(level, no)];
    }
    // Slots of one level as a plain run (index 0 is number 1); the level
    // must exist.
    T* LevelData(int level) {
        sortedAs_ = 0;
        return data_.data() + Index(level, 1);
    }
    const T* LevelData(int level) const { return data_.data() + Index(level, 1); }
    // The same levels and slots holding the same records.
    bool operator==(const LevelArray& o) const {
        return lo_ == o.lo_ && hi_ == o.hi_ && cap_ == o.cap_ && stride_ == o.stride_ &&
               created_ == o.created_ && data_ == o.data_;
    }

    // The member kind whose standard order the records are in, as its sort
    // left them; 0 when not known. Every access that may change a record
    // forgets it, so that a sort asked again of an array nobody changed
    // since (a save sorts twice, after an open that sorted) costs nothing.
    int SortedAs() const { return sortedAs_; }
    void SortedAsSet(int kind) { sortedAs_ = static_cast<int16_t>(kind); }

private:
    size_t Index(int level, int32_t no) const {
        return static_cast<size_t>(level - lo_) * static_cast<size_t>(stride_) +
               static_cast<size_t>(no - 1);
    }
    int16_t lo_ = 1, hi_ = 0;
    int32_t cap_ = 0;     // slots 1..cap_ of each level
    int32_t stride_ = 0;  // slots stored per level, cap_ or more; the rest stay empty
    bool created_ = false;
    int16_t sortedAs_ = 0;
    std::vector<T> data_;
};

using MemberArray = LevelArray<MemberRec>;
using PolyArray = LevelArray<PolyRec>;

// Axis table of the plan: two directions (0 X, 1 Y), axis index from -3 up
// to the same last index in both. Before the set-up (JikuModuleSet) the
// entries 1.. may hold the spacings read from a project file; after it they
// are positions (m).
struct JikuTable {
    static constexpr int kFirst = -3;
    std::array<std::vector<float>, 2> pos;  // pos[dir][index - kFirst]
    // The last axis the project holds (read from its file or set up); the
    // axes after it were appended by the plan view to reach its edge and
    // are not saved. Below 0: every axis is the project's.
    int stored = -1;
    // The last axis index (kFirst - 1 when the table is empty).
    int Last() const { return static_cast<int>(pos[0].size()) - 1 + kFirst; }
};

// Zone level table: one row per zone-rectangle slot 1..ZoneRecordCount
// (row 0 unused), with the rectangle's zone number and its level
// differences by framing level 0..4. Sized by the rectangles, looked up by
// zone number.
struct ZoneLevelRow {
    int16_t zone = 0;
    std::array<float, 5> level{};
};
using ZoneLevelTable = std::vector<ZoneLevelRow>;

// The global model state besides the member arrays.
struct ModelState {
    int16_t StoreyCount = 0;
    int16_t FirstWoodStorey = 1;
    int16_t TopStorey = 0;
    int16_t MixStructureKind = 0;
    int16_t Mix2FlorKind = 0;
    std::array<float, 5> StoreyHeights{};  // 0 sill-top height, 1..3 storey heights
    float ModuleLength = 0.910f;

    // Roof and height data copied from the general items.
    std::string ProjectName;
    float RoofHeight = 0;
    float EarthHeight = 0;
    float WoodStructHeight = 0;
    float GroundLevel = 0;
    float EavesHeight = 0;
    float MaxHeight = 0;
    float RoofSlope = 0;
    int16_t RoofKind = 0;

    // Zoning: bit value 1 zones, bit value 2 zone floor levels (3 both).
    int16_t ZoningSetting = 0;
    int16_t ZoneRecordCount = 0;
    int16_t ZoneCount = 0;
    int16_t CurrentZone = 0;
    int16_t ZoneCalcOn = 0;
    ZoneLevelTable ZoneLevels{};

    // 0 nothing to save; 1 changed outside the member arrays; 2 edited.
    int16_t DataChangedState = 0;

    // Plan extent: first axis at or beyond the building's largest x / y and
    // its distance from axis 0 (m).
    int16_t ExtentAxisX = 0;
    int16_t ExtentAxisY = 0;
    float ExtentSpanX = 0;
    float ExtentSpanY = 0;
    JikuTable Axes;
    // The plan origin offset by direction (m): where axis 0 lies (project
    // key OFFSET); 0 until set, two modules from the axis set-up on.
    std::array<float, 2> AxisOrigin{};
    // Axis number = axis index + XYBase (0 or 1): 1 from start-up, the
    // project's XYBASE once one is opened.
    int16_t XYBase = 1;
    // The snap setting of each direction: the grid pitch of the view menu
    // (0 none, 1..6 parts of an axis interval). Snapping to axis fractions
    // acts only where it is not 0.
    std::array<int16_t, 2> AxisSnap{};
    // The plan offset change pending in the main window (ZuOffX, ZuOffY, m);
    // 0 except while the offset command applies it.
    std::array<float, 2> ZuOff{};
    std::vector<float> AuxLinesX;
    std::vector<float> AuxLinesY;
};

// The member arrays: plain kinds 1..29, polygon kinds 14 and 47..56, and
// the span-point table (code 30).
struct MemberStore {
    std::array<MemberArray, 30> plain;                // index = kind
    std::array<PolyArray, kind::kMaxKind + 1> polys;  // index = kind
    std::vector<SpanPointRec> spanPoints;             // entry 1 at index 0
};

extern ModelState gModel;
extern MemberStore gMembers;

// Direct access inside the model and the project-file reader and writer.
// Codes 36 and 37 name the arrays of 6 and 7. Throws for other codes.
MemberArray& MemberArrayRef(int kind);
PolyArray& PolyArrayRef(int kind);

// Back to the state of start-up: every array uncreated, default values.
// The name table is kept. For tests.
void ModelStateReset();

}  // namespace zel
