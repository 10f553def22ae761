// Operations on the member arrays by kind, level and number. Member numbers
// and levels count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/hook.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"

namespace zel {

// Highest used slot (0 < x1 < 999) of a level; 0 when none or no such level.
int32_t LevelCount(const MemberArray& a, int level);
int32_t LevelCount(const PolyArray& a, int level);

// Grows a kind's array to n slots per level (creating it with the kind's
// levels); never shrinks. 36 and 37 act on 6 and 7; 30 sets the span-point
// table to exactly n entries. Other codes: nothing.
void MemberArrayRedim(int kind, int32_t n);

// Copies a plain kind's array into out. Level 0: the capacity; a level
// outside the range: -1; else the level's count. Not a plain kind: -1;
// an array never created: 0.
int32_t MemberArrayGet(int kind, MemberArray& out, int level);
// Replaces a plain kind's array; always marks the data edited.
void MemberArraySet(int kind, const MemberArray& a);

// 1 (out filled) when the slot's x1 is above 0, deleted slots included;
// else 0 with out untouched. Kind 29 is always level 1.
int16_t MemberGet(int kind, int level, int32_t no, MemberRec& out);
// Stores a record, growing the array; marks the data edited. A level outside
// the kind's range throws std::out_of_range. Not a plain kind: nothing.
void MemberSet(int kind, int level, int32_t no, const MemberRec& rec);

int32_t PolyArrayGet(int kind, PolyArray& out, int level);
void PolyArraySet(int kind, const PolyArray& a);
bool PolyMemberGet(int kind, int level, int32_t no, PolyRec& out);
void PolyMemberSet(int kind, int level, int32_t no, const PolyRec& rec);

// Number of members of a kind at a level. For beams with direction != 0:
// the first slot of that direction comes back in direction, the result is
// the last slot of it.
int32_t MemberCount(int kind, int level, int16_t& direction);
int32_t MemberCount(int kind, int level);

// Number a new member of that kind and level gets; 0 when the level is bad.
int32_t MemberNextNo(int kind, int level);

// Counts of a kind on the levels above the storey count, indexed by level
// (0..4); first and last are 0 when all are 0.
std::array<int32_t, 5> SurplusLevelCount(int kind, int16_t& firstLevel, int16_t& lastLevel);

// First member of a plain kind and level whose four coordinates equal the
// record's at 3 decimals; 0 when none.
int32_t MemberSameFind(int kind, int level, const MemberRec& seg);
// First polygon record whose vertices all equal the given record's at 3
// decimals; 0 when none.
int32_t PolyMemberSameFind(int kind, int level, const PolyRec& rec);

// Moves records with x1 above 0 to the front (list[0] is number 1), shrinks
// the list to them when there is one, and returns their number.
int32_t MemberListPack(std::vector<MemberRec>& list);

// Sorts one kind (0: kinds 1 to 28) into its standard order; true when the
// reported kind (0: any) changed order.
bool MemberSort(int16_t kind, int16_t reportKind);

// The zone numbering that sorts kind 29; installed by the zoning.
extern Hook<void()> gZoneNumbering;

// Calls f(number, record) for the used slots of a plain kind's level, up to
// the first empty slot.
template <typename F>
void EachUsedMember(int kind, int level, F f) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& m = a.At(level, i);
        if (IsEmptySlot(m.x1)) return;
        if (IsUsedSlot(m.x1)) f(i, m);
    }
}

// The same, stopping early when f returns false.
template <typename F>
void EachUsedMemberWhile(int kind, int level, F f) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& m = a.At(level, i);
        if (IsEmptySlot(m.x1)) return;
        if (IsUsedSlot(m.x1) && !f(i, m)) return;
    }
}

// The same for a polygon kind (the first vertex's x tells the slot's state).
template <typename F>
void EachUsedPoly(int kind, int level, F f) {
    const PolyArray& a = gMembers.polys[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const PolyRec& p = a.At(level, i);
        if (IsEmptySlot(p.x[0])) return;
        if (p.x[0] > 0.0f && p.x[0] < 9999.0f) f(i, p);
    }
}

// Per-record geometry on the record's four coordinates.
int16_t MemberDirection(const MemberRec& m);
int16_t MemberOrder(MemberRec& m, int16_t rectFlag = 0);
float MemberLength(const MemberRec& m);
SegmentRec MemberLine(const MemberRec& m);
int16_t PointOnMember(const MemberRec& m, float px, float py);
int16_t PointOnMemberPos(const MemberRec& m, float px, float py);
int16_t PointInRectRec(const SegmentRec& r, float px, float py);
int16_t PointInMemberRect(const MemberRec& m, float px, float py, bool shrink = false);

}  // namespace zel
