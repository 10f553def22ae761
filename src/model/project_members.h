// The member part of the project data file: the lines after the general
// part and the calculation sections (quasi-wall base heights, special wall
// lengths, plan origin, axes, auxiliary lines and the 37 member sections).
// Text is ASCII, lines end with CR LF; the file as a whole is CP932.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/wooddata.h"

namespace zel {

// What the bearing-wall analysis keeps in the member part: the quasi-wall
// base heights ("F-CEILNG-H") and the special wall lengths (EWALLUNIT321 and
// the older EWALLUNIT). The project's bearing-wall analysis object answers;
// its setters keep their own rules (only values above 0 are stored).
class MemberPartWalls {
public:
    virtual ~MemberPartWalls() = default;
    // Storeys 1..3.
    virtual float HinTenjyouH(int16_t storey) const = 0;
    virtual void HinTenjyouH(int16_t storey, float height) = 0;
    virtual int16_t EUnitFlag() const = 0;
    virtual void EUnitFlag(int16_t flag) = 0;
    // Storey counts 1..3, storeys 1..3, roof kinds 1 light and 2 heavy.
    virtual float EUnit(int16_t storeys, int16_t storey, int16_t roof) const = 0;
    virtual void EUnit(int16_t storeys, int16_t storey, int16_t roof, float value) = 0;
    // Appends the EWALLUNIT321 line (none with the switch off).
    virtual void ReiSpecialEwallLnSave(std::string& out) const = 0;
};

// Largest record count a DIM line may ask for: member numbers are 16-bit.
inline constexpr int32_t kMaxSectionCapacity = 32767;
// Largest axis index a MODULEDIM line may ask for.
inline constexpr int32_t kMaxAxisIndex = 32767;

// One member section, appended to out.
void MemberSectionWrite(std::string& out, std::string_view name, const MemberArray& a);
void PolySectionWrite(std::string& out, std::string_view name, const PolyArray& a);

// Appends the whole member part to out (the rest of the file is the
// caller's); the wall values come from walls (none: no such lines). true on
// success; on failure reports "部材ﾃﾞｰﾀ保存 : " with the reason as a fatal
// error and returns false with out unchanged.
bool MemberDataSave(std::string& out, const MemberPartWalls* walls = nullptr);

// Writes the member part alone as a file (through WriteFileAtomic).
bool MemberPartFileWrite(const std::string& path, std::string* error = nullptr,
                         const MemberPartWalls* walls = nullptr);

// The numbers of one level of a member kind that the open changed: the
// read left these slots empty below the level's last record (a line it
// skipped, a number the file lacks, a deleted mark), and the sort after
// the read packs the level, so that member n becomes n less the gaps below
// it; or the sort put the members in another order.
struct MemberNumbersClosed {
    MemberKind kind = 0;
    int16_t level = 0;
    std::vector<int32_t> gaps;  // ascending, from 1
    int32_t last = 0;           // the number of the level's last record as read
    // The number each member has after the sort, by its number as read
    // (now[no - 1]; 0: no member). The sort orders the members by place:
    // lines numbered otherwise (written by hand) are renumbered beyond the
    // close-up (reordered), and a ridge of no length is dropped.
    std::vector<int32_t> now;
    bool reordered = false;
};

// The number member `no` of (kind, level) has once `closed` is closed up
// and sorted: `no` itself where its level is not listed; 0 when no member
// holds it.
int32_t MemberNumberAfterClose(const std::vector<MemberNumbersClosed>& closed, MemberKind kind,
                               int16_t level, int32_t no);

// What the user is told of the closed numbers (Japanese); "" for none.
// along: what was renumbered with them ("" for nothing).
std::string MemberCloseText(const std::vector<MemberNumbersClosed>& closed,
                            const std::string& along = "");

// What a read skipped and why it failed; messages in Japanese.
struct MemberReadReport {
    std::vector<std::string> skipped;  // one per member line that was skipped
    std::string error;                 // why the read failed
    // A plan that lay outside the store's range, moved into it as a whole
    // (members, axes and auxiliary lines) by whole modules: the move by
    // direction (m) and the points that lay outside, one a line.
    std::array<float, 2> moved{};
    std::vector<std::string> outside;
    // The plain kinds' levels whose numbers the open closed up; the roof
    // faces' ridge numbers follow within the read, the project's records
    // that name a member by its number are the caller's.
    std::vector<MemberNumbersClosed> closed;
    // The roof faces' ridges that named a ridge the open could not read: the
    // slot names no ridge now (a face whose every ridge went is left out).
    std::vector<std::string> gone;
    // The plain members a later line of the same level and number replaced
    // (the later wins): the member each line held.
    struct Replaced {
        MemberKind kind = 0;
        int16_t level = 0;
        int32_t no = 0;
        MemberRec earlier, later;
    };
    std::vector<Replaced> replaced;
};

// Whether a record of the project that names member `no` of (kind, level)
// by its number and lies at x1, y1 (and x2, y2 for a kind of two points, in
// either order) was written for the member a later line replaced: it lies
// at the replaced member to the millimetre, and not at the one that took
// its number.
bool MemberReplacedAt(const MemberReadReport& report, MemberKind kind, int16_t level, int32_t no,
                      float x1, float y1, float x2, float y2);

// What the user is told of such a move (Japanese); "" when the read moved
// nothing. along: the names of the project's other records that moved with
// the plan ("、"-joined), "" for none.
std::string MemberMoveText(const MemberReadReport& report, const std::string& along = "");

// Reads the member keys of a whole project file (raw CP932 bytes); other
// keys pass. The model and the wall values (handed to walls, when given)
// change only on success (1); on failure (-1) they are as before. Ends with
// the normalisation of a project read.
int32_t MemberPartReadText(const std::string& bytes, MemberReadReport* report = nullptr,
                           MemberPartWalls* walls = nullptr);
// The same from a file.
int32_t MemberPartRead(const std::string& path, MemberReadReport* report = nullptr,
                       MemberPartWalls* walls = nullptr);

// What the member reader would refuse in a whole project file about to be
// written (raw CP932 bytes), read as the open reads it: record counts, axis
// numbers and positions, line lengths, a record line it would skip, a value
// it would pass over; each named with its line or axis; empty when the
// whole file reads. Changes nothing.
std::string MemberPartLimitCheck(const std::string& bytes);
// The same answer for a file of `head` (the general part and the calculation
// sections, raw CP932 bytes) and the member part MemberDataSave(walls)
// writes of the model now, without reading the records back: their values
// are checked on the model. What a save runs.
std::string MemberPartSaveCheck(std::string_view head, const MemberPartWalls* walls = nullptr);
// What a save runs: MemberDataSave appending to out, which holds `head` on
// entry, and MemberPartSaveCheck(head, walls) in the same pass, each line
// checked as it is written; its answer goes to `refusal` (empty when the
// whole file reads). The part is written whole whatever the check says.
// recordsAt: where in out the record sections begin; the section lines
// hold nothing but ASCII (keys, numbers and their texts).
bool MemberDataSaveChecked(std::string& out, const MemberPartWalls* walls, std::string& refusal,
                           size_t* recordsAt = nullptr);

// The save's check of the axes, origin and auxiliary lines it writes, read
// back as the open reads them: why a save would be refused, or empty. The
// open asks it too, so that a project that opens can be saved.
std::string MemberAxesSaveCheck();

// The plan as the next open reads it once saved: the axes, origin and
// auxiliary lines from the lines a save writes of them (axes only when
// `axes`), every member record from its line, snapped to the axes as the
// editor snaps a plan it opens. Every path that moves the plan ends here,
// so that a calculation right after the move equals one after a save and
// reopen.
void PlanAsReread(bool axes);

// Mode "R" reads the member part of the file at path; a positive number on
// success, 0 on failure. Skipped lines and the failure go to `report` when
// one is given (the caller shows them), else to the error collector as
// warnings and a fatal error.
int32_t MemberFileOpen(std::string_view mode, const std::string& path,
                       MemberReadReport* report = nullptr, MemberPartWalls* walls = nullptr);

}  // namespace zel
