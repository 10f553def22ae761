// The member part's reader (model/project_members.h) as the files that
// make it up share it: one reader, PartReader, whose work is shared out by
// job — the line reader (project_members.cpp), the save's check of what it
// writes (member_part_check.cpp), the range check after a read
// (member_read_range.cpp), the origin move (member_origin_move.cpp) and the
// number following through close-ups and sorts (member_numbers.cpp) — and
// what the writer (member_part_write.cpp) and the check both walk: the
// sections in writing order and the lines before them. Used by those files
// alone; every other caller goes through model/project_members.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/extents.h"
#include "model/file_keys.h"
#include "model/file_versions.h"
#include "model/member_line_read.h"
#include "model/member_text.h"
#include "model/project_members.h"
#include "model/store_range.h"
#include "model/wooddata.h"

namespace zel::memberpart {

// The member sections in writing order.
inline const char* SectionName(MemberKind k) { return MemberKindInfoOf(k).key; }

template <typename F>
bool EachWrittenPoly(const PolyArray& a, F f) {
    if (!a.Created()) return true;
    for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
        const PolyRec* r = a.LevelData(lv);
        for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x[0]); ++i) {
            if (IsDeletedSlot(r[i].x[0])) continue;  // its number stays missing
            if (!f(static_cast<int16_t>(lv), i + 1, r[i])) return false;
        }
    }
    return true;
}

// The member sections in the order written: f(kind, with a DIM line),
// stopping when f returns false. The zone rectangles have no DIM line (the
// zone count is in the general part); the roof faces are left out when
// there are none.
template <typename F>
bool EachWrittenSection(F f) {
    const bool withRoofFaces = YaneMemCount() > 0;
    for (MemberKind k : MemberSectionKinds()) {
        if (k == kind::kYanemem && !withRoofFaces) continue;
        if (!f(k, k != kind::kZoning)) return false;
    }
    return true;
}

// How many records of a level the writer writes: those before the first
// empty slot.
inline int32_t WrittenCount(const MemberRec* r, int32_t capacity) {
    int32_t i = 0;
    while (i < capacity && !IsEmptySlot(r[i].x1)) ++i;
    return i;
}

// A section's DIM line, appended to out.
void DimLine(std::string& out, std::string_view name, int32_t capacity);
// The lines before the sections: wall values, origin, axes and auxiliary
// lines.
void HeadLinesWrite(std::string& s, const MemberPartWalls* walls);
// About the room the record lines take, reserved at once.
size_t MemberPartRoom();

// Whether every value a record line holds is a finite number: x - x is 0
// for those alone (not a number otherwise), so one sum tells.
inline bool AllFinite(const MemberRec& r) {
    const float zero = (r.x1 - r.x1) + (r.y1 - r.y1) + (r.x2 - r.x2) + (r.y2 - r.y2) +
                       (r.p1 - r.p1) + (r.p2 - r.p2) + (r.p3 - r.p3) + (r.p4 - r.p4) +
                       (r.p5 - r.p5);
    return zero == 0.0f;
}

class PartReader {
public:
    // check: a read of what a save is about to write, into nothing. It
    // starts where an open starts, takes the STRUCT and DATAVERSION lines as
    // an open does, asks no question, commits nothing, and stops at the
    // first line the open would refuse or skip and at the first value it
    // would pass over.
    explicit PartReader(MemberPartWalls* walls, bool check = false);

    bool Run(std::string_view text);

    // A record line of the run of record lines being read, read where it
    // stands as OneLine and Record read it: 1 when it was (pos then after
    // its line end), 0 when the line is to be read as any other, -1 when
    // the read fails there.
    [[gnu::always_inline]] int RunRecordInPlace(const char* base, size_t& pos, size_t size);

    // The member sections the writer makes of the model now, read as their
    // lines would be, without the text: a record's line reads back when its
    // values are finite numbers, so those are checked on the record. Lines
    // are counted on as in the file. Only for a check. With `out`, the
    // sections are written there as MemberDataSave writes them, each line
    // before it is checked, so that a save writes and checks in one pass;
    // the writing goes on to the end after a refusal, the check stops there
    // (false).
    bool WrittenSections(std::string* out = nullptr, bool check = true);

    // A polygon record's line read back, as WrittenSections reads it.
    bool PolyLineChecked(MemberKind k, bool old, int storeys, int16_t lv, int32_t no,
                         const PolyRec& r);

    // A plain record's line read back, likewise.
    bool LineChecked(MemberKind k, int16_t lv, int32_t no, const MemberRec& r);

    // The writer leaves deleted members out, and the read skips a line it
    // cannot take: their numbers come back as gaps. A gap marked deleted
    // keeps the records after it in the list, for the range check as for
    // the store (the sort after the open closes it).
    void MarkGaps();

    // The mixed-structure rules of the sections, once more on what was read:
    // a STRUCT line after the member lines must not leave records that the
    // next read of the same file would drop.
    void MixedStructureFilter();

    // After MarkGaps: the gaps of every plain level, which the sort after
    // the read closes (the roof faces' ridges follow once it has sorted).
    void GapsClosed();

    void Commit();

    MemberReadReport report;
    const ModelState& Model() const { return m_; }

    // After Commit: the used slots of a level of what it committed (as
    // MemberSlotsUsed counts them), known from the gap marking.
    size_t UsedSlots(int k, int lv, const MemberArray& a) const;

    // After a read: a plan the store cannot hold as it stands (members
    // outside the range, or taken out of it by the axis snap after the
    // open, worked out on the axes the open sets up) moves as a whole by
    // whole modules, members, axes and auxiliary lines together, and the
    // report says by how much. Only a plan no such move brings inside fails
    // the read, each member named.
    bool RangeSettled();

    // A file with member lines that leaves no member in the plan was not
    // read (a file of millimetres reads as a plan far outside): refused,
    // never opened empty.
    bool LiveMembersRead();

private:
    // Records the store cannot hold as they stand, kept aside until the
    // whole plan has been read: a move may yet take them in.
    struct OutsideRec {
        MemberKind kind;
        int16_t level;
        int32_t no;
        MemberRec rec;
    };
    struct OutsidePoly {
        MemberKind kind;
        int16_t level;
        int32_t no;
        PolyRec rec;
    };
    std::vector<OutsideRec> outside_;
    std::vector<OutsidePoly> outsidePolys_;
    // Slot key -> index in outside_ / outsidePolys_: a later line of the
    // same slot replaces an earlier one, as it does in the store.
    std::unordered_map<uint64_t, size_t> outsideAt_;

    static uint64_t SlotKey(MemberKind k, int16_t level, int32_t no) {
        return (static_cast<uint64_t>(static_cast<uint16_t>(k)) << 48) |
               (static_cast<uint64_t>(static_cast<uint16_t>(level)) << 32) |
               static_cast<uint32_t>(no);
    }
    // A record line written into the store drops what was kept aside for
    // its slot.
    void SlotWritten(MemberKind k, int16_t level, int32_t no);
    template <typename V, typename R>
    void KeepAside(V& list, MemberKind k, int16_t level, int32_t no, const R& rec);

    // The vertices of a polygon line: up to the last one that is not at
    // (0, 0); a vertex on x = 0 before it is a vertex like any other.
    static size_t PolyVertices(const PolyRec& p) {
        size_t n = p.x.size();
        while (n > 0 && p.x[n - 1] == 0.0f && p.y[n - 1] == 0.0f) --n;
        return n;
    }

    // The lowest and highest coordinate by direction of every member the
    // read holds, also those after a gap and those kept aside; false when
    // one is not a finite number.
    bool Extremes(std::array<float, 2>& lo, std::array<float, 2>& hi) const;

    // Everything the read holds that lies in the plan, moved by whole
    // modules: the members in the store and those kept aside, the axes
    // (through the origin, where the table holds spacings) and the
    // auxiliary lines; the document's records that name a place follow
    // once the whole file is read.
    void MoveAll(const std::array<int, 2>& steps, float module);

    // Whether axis 0, moved by whole modules from where the read put it,
    // stays above the plan's zero.
    bool OriginKept(const std::array<int, 2>& steps, float module) const;

    // The fewest whole modules (at least `steps`) that take axis 0 of a
    // direction above the plan's zero: an origin of 0 the file gave is a
    // position (an older offset change wrote it), and it moves in with the
    // members.
    bool OriginSteps(size_t d, float module, int& steps) const;

    // The records kept aside, moved in now, into their slots.
    void PlaceOutside();

    // The members the axis snap after the open would take out of the
    // store, worked out on the axes the open sets up.
    // plain false: the polygon records alone.
    std::vector<StoreRangeFinding> SnapFindings(bool plain = true);

    // A finding as the file holds it: the value before the move.
    static std::string FaultText(const StoreRangeFinding& f, std::array<float, 2> moved);
    static std::vector<std::string> Texts(const std::vector<StoreRangeFinding>& found,
                                          const std::array<int, 2>& steps, float module);

    bool RangeRefused(const std::vector<std::string>& faults);

    bool Fail(const std::string& why);
    // A line the read passes over for that reason; a check stops there
    // (false).
    bool Skip(const std::string& reason);
    // A value of a list the read leaves out, keeping the others of its
    // line: the read says so; a check stops there.
    bool Passed(std::string_view item);
    std::string Where() const;
    // A record the store cannot hold: a check stops there, a read names
    // every one and fails at its end.
    bool OutOfRange(const std::string& what);
    bool SkipFor(LineStatus st);
    // The polygon kinds whose layout depends on the data version.
    bool OldLayout(MemberKind k) const {
        return (k == kind::kEyuka3 || k == kind::kEbalc3 || k == kind::kEyane3) &&
               L_.dataVersionText.empty();
    }

    bool OneLine(std::string_view line);

    // The keys OneLine reads by their values, split at the commas.
    static bool ReadByValues(FileKey k);

    // The member part's own keys hold one line each: a second one is named
    // and not read, as a second STRUCT line is. True for the second.
    bool SecondLine(FileKey k);

    // A whole number the read cannot do without; false (and the read fails)
    // when the text is not a number.
    bool Number(std::string_view item, std::string_view what, int32_t& n);

    // A field of one to nine digits whose value is at most limit, as Count
    // reads it; false for any other.
    static bool PlainCount(std::string_view item, int32_t limit, int32_t& n);

    // Count of a DIM-like value; false (and the read fails) when absurd.
    bool Count(std::string_view item, std::string_view what, int32_t limit, int32_t& n);

    bool Dim(MemberKind k, std::string_view value);

    // A record whose level or number the kind's array has no slot for:
    // skipped and named, as a level or number that is no number is; a
    // check stops there.
    template <typename A>
    bool OutOfArray(MemberKind k, int32_t level, int32_t no, const A& a) {
        if (check_)
            return Fail(std::string(SectionName(k)) + "-F の部材番号または階が配列の範囲外です。");
        const std::string dim = std::string(SectionName(k)) + "DIM";
        if (!a.Created()) return Skip(dim + " の行がその前にない");
        // The zone rectangles' count is the zones'; any other section grows
        // up to the store's bound.
        const int32_t most = k == kind::kZoning ? a.Capacity() : kMaxSectionCapacity;
        return Skip("階 " + std::to_string(level) + "・部材番号 " + std::to_string(no) + " が " +
                    dim + " の範囲（階 " + std::to_string(a.LevelLo()) + "～" +
                    std::to_string(a.LevelHi()) + "、部材番号 1～" + std::to_string(most) +
                    "）にない");
    }

    // A record line the parse gave no record for: a level or number it
    // cannot place is named with its value, like any other skip.
    bool PlaceSkip(std::string_view value, LineStatus st, int32_t levelHi = 32767);

    bool Record(MemberKind k, std::string_view value);

    // The sections the structure leaves out: the read passes their records
    // over.
    bool Dropped(MemberKind k, int level) const {
        const bool mixed = m_.MixStructureKind != 0;
        if ((k == kind::kPEwall || k == kind::kEwall || k == kind::kColm) && mixed && level == 1)
            return true;
        return (k == kind::kRcGird || k == kind::kRcColm) && !mixed;
    }

    // What Keep does in a check, which stores nothing: the slot and the
    // range decide. Asked of every record a save writes.
    bool CheckKeep(MemberKind k, int16_t level, int32_t no, const MemberRec& rec);

    // For a check: the model's axes replaced by those the open sets up
    // from what was read, while the scope lives; none when it cannot.
    std::optional<AxesScope> SnapAxes();
    // Whether every vertex of a polygon lies far from the edges.
    static bool PolyFarInside(const PolyRec& p);

    // A record read from a line of that many values into its slot.
    // Inlined: asked of every record line a read takes.
    [[gnu::always_inline]] bool Keep(MemberKind k, int16_t level, int32_t no, MemberRec rec,
                                     size_t values);

    // A record numbered beyond its section's DIM count, at a level the
    // section has: the count is the room the file asked for, not a limit
    // on what it holds. The section grows to hold it, up to the store's
    // own bound, and the read says so once a section.
    template <typename A>
    bool Widened(MemberKind k, int32_t level, int32_t no, A& a);
    // What the read says of the sections it widened.
    void WidenedNamed();

    // Whether a level held nothing when this read met its first record
    // (levels beyond the eighth are not told). Asked of every record.
    template <typename A>
    [[gnu::always_inline]] bool FreshLevel(MemberKind k, const A& a, int level) {
        const auto li = static_cast<unsigned>(level - a.LevelLo());
        if (li >= 8) return false;
        uint8_t& state = levelState_[static_cast<size_t>(k) * 8 + li];
        if (state == 0) state = IsEmptySlot(FirstX(a.LevelData(level)[0])) ? 1 : 2;
        return state == 1;
    }
    static float FirstX(const MemberRec& r) { return r.x1; }
    static float FirstX(const PolyRec& r) { return r.x[0]; }
    // Whether a slot of a fresh level holds a line of this read: in the
    // store, or kept aside.
    bool Held(MemberKind k, int16_t level, int32_t no, float firstX) const {
        return !IsEmptySlot(firstX) ||
               (!outsideAt_.empty() && outsideAt_.count(SlotKey(k, level, no)) > 0);
    }
    // The line that wrote a slot before this one (0 when not found), the
    // slot now this line's.
    int32_t EarlierLine(MemberKind k, int16_t level, int32_t no);
    // The record lines of the text before this one, by slot, as the read
    // took them.
    void IndexLines();
    // The record a slot held from an earlier line: kept aside, or in it.
    const MemberRec& Earlier(MemberKind k, int16_t level, int32_t no, const MemberRec& slot) const;
    // A second line of a slot already read: the later wins, and the read
    // names the earlier line, whose member it drops; the records of the
    // project that named the dropped member must not follow the one that
    // took its number.
    void Twice(MemberKind k, int16_t level, int32_t no, int32_t before,
               std::optional<MemberRec> earlier, const MemberRec& later);
    // The same for a polygon line of a slot.
    void PolyLineMet(MemberKind k, PolyArray& a, int16_t level, int32_t no);

    bool Poly(MemberKind k, std::string_view value);

    bool PolyKeep(MemberKind k, int16_t level, int32_t no, PolyRec rec);

    // The oldest polygon layout: 23 values, five vertices each with a third
    // value that carries p1, p2, area, gx and gy.
    bool OldPoly(MemberKind k, std::string_view value);

    bool Struct(std::string_view value);

    bool EUnit(int storeys, int storey, int roof, std::string_view item);

    bool EUnitFlag();

    bool EwallUnit321();

    // The older form: the newer line holds wherever it stands in the file.
    bool EwallUnit();
    bool EwallUnitRead();

    bool ZoningDim();

    bool ModuleDim();

    bool Module(int dir);

    bool HojyoDim();

    bool Hojyo(std::vector<float>& t);

    ModelState m_;
    MemberStore s_;
    FileVersions L_;
    int16_t easyMode_ = 0;
    std::vector<std::string_view> items_;
    int lineNo_ = 0;
    std::string_view key_;  // of the line being read
    std::string lastKey_;   // the key looked up last, and what it is
    // The last plain record line up to its '=' (a view into the text being
    // read) and its kind.
    std::string_view runHead_;
    MemberKind runKind_ = 0;
    const FileKeyInfo* lastTaken_ = nullptr;
    bool looked_ = false;
    bool structSeen_ = false;
    std::array<bool, static_cast<size_t>(FileKey::kOffset) -
                         static_cast<size_t>(FileKey::kCeilingHeights) + 1>
        oneLineSeen_{};
    static constexpr size_t kRangeShown = 20;
    std::vector<std::string> rangeFaults_;
    // Directions whose origin the file gave: 0 there is a position.
    std::array<bool, 2> originSet_{};
    // Member lines that hold a member (not the deleted mark).
    int32_t liveLines_ = 0;
    // Whether MarkGaps found a plain record whose points are not FarInside,
    // and any polygon record.
    bool nearEdge_ = false;
    bool polysRead_ = false;
    // Whether RangeSettled moved the plan (and placed the records it had
    // kept aside).
    bool planMoved_ = false;
    // The used slots of each plain level (index level - LevelLo) as the
    // last MarkGaps found them.
    static constexpr int kUsedLevels = 8;
    std::array<std::array<int32_t, kUsedLevels>, std::tuple_size_v<decltype(MemberStore::plain)>>
        usedAt_{};

    // The wall values read, handed over only on success.
    struct UnitRead {
        int16_t storeys, storey, roof;
        float value;
    };
    struct WallValues {
        std::array<std::optional<float>, 4> ceiling;
        std::optional<int16_t> flag;
        std::vector<UnitRead> units;
        // Of the older form (EWALLUNIT), taken only without the newer.
        std::optional<int16_t> olderFlag;
        std::vector<UnitRead> olderUnits;
    } walls_;
    // Each level's state at this read's first record of it: 1 it held
    // nothing (as in an open, which starts from an empty store), so that a
    // slot of it holding a record holds one of this read's lines; 2 it held
    // members (a read into members already there overwrites them, as
    // asked); 0 not met yet.
    std::array<uint8_t, (kind::kMaxKind + 1) * 8> levelState_{};
    // Once a second line of a slot was met: the line that wrote each slot
    // since (the lines before it found once in the text), for the next.
    bool linesIndexed_ = false;
    std::unordered_map<uint64_t, int32_t> lineAt_;
    std::string_view text_;  // the text Run reads
    struct Widening {
        int line = 0;       // the first line beyond the count
        int32_t count = 0;  // the count the DIM line gave
        int dimLine = 0;    // the DIM line's
    };
    // The line of each kind's last DIM line.
    std::array<int, kind::kMaxKind + 1> dimLine_{};
    std::array<Widening, kind::kMaxKind + 1> widened_{};
    // The axes the open sets up from what a check read, made at its first
    // record near an edge.
    bool snapAxesMade_ = false;
    std::optional<JikuTable> snapAxes_;
    bool readingOlder_ = false;
    bool newerUnitsSeen_ = false;
    int olderUnitLine_ = 0;
    MemberPartWalls* target_;
    bool check_ = false;

    // What a check keeps of an array: which slots it has. A check stores no
    // record, so it makes none of the arrays its DIM lines size.
    struct Shape {
        bool created = false;
        int lo = 1, hi = 0;
        int32_t cap = 0;
        bool Created() const { return created; }
        int LevelLo() const { return lo; }
        int LevelHi() const { return hi; }
        int32_t Capacity() const { return cap; }
        bool Has(int level, int32_t no) const {
            return created && level >= lo && level <= hi && no >= 1 && no <= cap;
        }
        // As the arrays' own Reset and Grow shape them.
        void Reset(int levelLo, int levelHi, int32_t n) {
            created = true;
            lo = levelLo;
            hi = levelHi;
            cap = n;
        }
        void Grow(int32_t n) {
            if (created && n > cap) cap = n;
        }
    };
    template <typename A>
    static Shape ShapeOf(const A& a) {
        return {a.Created(), a.LevelLo(), a.LevelHi(), a.Capacity()};
    }
    // The records LineChecked passes with nothing to say, told apart with
    // what does not depend on the record asked once for the section and the
    // level: a record within Slots that Passes is one LineChecked passes,
    // whatever its level (one it passes over or one of a section the
    // structure leaves out passes too); any other goes to LineChecked,
    // which says why or passes it.
    struct PlainPass {
        // Four floats at once: x1, y1, x2, y2 and p1 to p4 each lie in one.
        using Floats = float __attribute__((vector_size(16)));
        using Lanes = int32_t __attribute__((vector_size(16)));
        Shape shape;
        bool zoning = false;  // every level counts as 1
        // Each of x1, y1, x2, y2 lies above low and below high: inside the
        // edges by the snap's reach for a point held, the infinities
        // (finite) for one not held.
        Floats low{}, high{};
        // How many of a level's records, from number 1, the array of the
        // read has slots for.
        int32_t Slots(int16_t lv) const {
            return shape.Has(zoning ? 1 : lv, 1) ? shape.Capacity() : 0;
        }
        // Whether the values of a record that has its slot pass.
        bool Passes(const MemberRec& r) const {
            static_assert(offsetof(MemberRec, y2) == offsetof(MemberRec, x1) + 12 &&
                          offsetof(MemberRec, p4) == offsetof(MemberRec, p1) + 12);
            const char* const bytes = reinterpret_cast<const char*>(&r);
            Floats points, values;
            std::memcpy(&points, bytes + offsetof(MemberRec, x1), sizeof points);
            std::memcpy(&values, bytes + offsetof(MemberRec, p1), sizeof values);
            const float inf = std::numeric_limits<float>::infinity();
            const Floats finiteLow{-inf, -inf, -inf, -inf}, finiteHigh{inf, inf, inf, inf};
            // Not a number lies neither above nor below.
            const Lanes in =
                (points > low) & (points < high) & (values > finiteLow) & (values < finiteHigh);
            uint64_t halves[2];
            std::memcpy(halves, &in, sizeof halves);
            return (halves[0] & halves[1]) == ~uint64_t{0} && r.p5 - r.p5 == 0.0f;
        }
    };
    PlainPass PlainPassOf(MemberKind k) const;

    Shape& ShapeFor(MemberKind k);
    std::array<Shape, std::tuple_size_v<decltype(MemberStore::plain)>> plainShape_{};
    // HoldsSecondPoint of each plain kind, asked once.
    std::array<bool, std::tuple_size_v<decltype(MemberStore::plain)>> second_{};
    std::array<Shape, std::tuple_size_v<decltype(MemberStore::polys)>> polyShape_{};
};

// The number following after a read: the members renumbered by the sort
// (`read` tells each level's used slots), then the roof faces' ridges.
void SortedNumbers(std::vector<MemberNumbersClosed>& closed, const PartReader& read);
void RidgesFollow(const std::vector<MemberNumbersClosed>& closed, std::vector<std::string>& gone);

}  // namespace zel::memberpart
