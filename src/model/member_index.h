// A grid over the members of a kind and level, for the checks and searches
// that would otherwise compare every member with every other. It only
// narrows: callers keep their exact tests, and members come in number order
// as a full scan gives them, so results are those of the scan.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/model_store.h"

namespace zel {

// The widening of a member's box beyond every tolerance of the exact tests:
// those grow with a long segment (end tests on the parameter) and with a
// very short one (line tests on the cross product). |dx| + |dy| bounds the
// length from above, the larger of the two from below.
inline float NearMargin(const MemberRec& m) {
    const float dx = std::fabs(m.x2 - m.x1), dy = std::fabs(m.y2 - m.y1);
    return 0.05f + 0.002f * (dx + dy) + 0.001f / std::max(std::max(dx, dy), 0.001f);
}

// How a kind's members are placed in the grid: by the segment box widened
// by NearMargin, or by the point (x1, y1) widened by `pointMargin`.
enum class IndexShape { kSegment, kPoint };

// While one is alive, EachUsedMemberNear searches a grid of each kind and
// level, made on first use. The members must not change meanwhile (the
// checks that open one only read them).
class MemberIndexScope {
public:
    MemberIndexScope();
    ~MemberIndexScope();
    MemberIndexScope(const MemberIndexScope&) = delete;
    MemberIndexScope& operator=(const MemberIndexScope&) = delete;

private:
    bool outer_;
};

// Counts the edits that may move members (MemberSet of a record whose x1,
// y1, x2 or y2 changes, MemberArraySet, MemberSort): a grid made before one
// is made anew.
extern uint64_t gMemberEdits;

// Whether a scope is open.
bool MemberIndexActive();

// Numbers of the members of the level that are not deleted (up to the
// first empty slot)
// whose widened box meets the box (x0, y0)-(x1, y1), ascending; false when
// no scope is open (the caller then scans the whole level).
bool MemberIndexQuery(int kind, int level, IndexShape shape, float x0, float y0, float x1,
                      float y1, std::vector<int32_t>& out);

// The same for a caller that looks at every slot up to the capacity: false
// also when a used slot of the level follows its first empty one (the grid
// ends there), so that the caller walks them all.
bool MemberIndexQueryWhole(int kind, int level, IndexShape shape, float x0, float y0, float x1,
                           float y1, std::vector<int32_t>& out);

// Point shapes are widened by this much.
inline constexpr float kIndexPointMargin = 0.05f;

// Calls f(number, record) as EachUsedMember does, for at least every member
// whose widened box meets the box; all members when no scope is open.
template <typename F>
void EachUsedMemberNear(int kind, int level, IndexShape shape, float x0, float y0, float x1,
                        float y1, F f) {
    std::vector<int32_t> numbers;
    if (!MemberIndexQuery(kind, level, shape, std::min(x0, x1), std::min(y0, y1),
                          std::max(x0, x1), std::max(y0, y1), numbers)) {
        EachUsedMember(kind, level, f);
        return;
    }
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    for (const int32_t i : numbers)
        if (IsUsedSlot(a.At(level, i).x1)) f(i, a.At(level, i));
}

// The same, stopping when f returns false.
template <typename F>
void EachUsedMemberNearWhile(int kind, int level, IndexShape shape, float x0, float y0, float x1,
                             float y1, F f) {
    std::vector<int32_t> numbers;
    if (!MemberIndexQuery(kind, level, shape, std::min(x0, x1), std::min(y0, y1),
                          std::max(x0, x1), std::max(y0, y1), numbers)) {
        EachUsedMemberWhile(kind, level, f);
        return;
    }
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    for (const int32_t i : numbers)
        if (IsUsedSlot(a.At(level, i).x1) && !f(i, a.At(level, i))) return;
}

// The first slot of the level, up to the first empty one and deleted slots
// passed over, for which f(number, record) holds, or 0; through the grid
// when a scope is open.
template <typename F>
int32_t FirstSlotNear(int kind, int level, IndexShape shape, float x0, float y0, float x1,
                      float y1, F f) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return 0;
    std::vector<int32_t> numbers;
    if (MemberIndexQuery(kind, level, shape, std::min(x0, x1), std::min(y0, y1),
                         std::max(x0, x1), std::max(y0, y1), numbers)) {
        for (const int32_t i : numbers)
            if (f(i, a.At(level, i))) return i;
        return 0;
    }
    const MemberRec* s = a.LevelData(level);
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& m = s[i - 1];
        if (IsEmptySlot(m.x1)) break;
        if (!IsDeletedSlot(m.x1) && f(i, m)) return i;
    }
    return 0;
}

}  // namespace zel
