/*
 * Answers questions about where members stand: which column, beam, wall or floor lies at a point,
 * along a member or in an area, by walking the slots of one level in the shared gMembers arrays.
 * Results are slot numbers counted from 1, so 0 can stand for nothing found, and some beam lookups
 * put the kind of beam into the number too. The anonymous-namespace scanners hold the slot rules,
 * and the public lookups pass them a test built on PointOnMember, MemberRelation or
 * MemberDirection. Some lookups first narrow the candidates through the member grid. gModel
 * decides which kind is searched in a mixed structure.
 */
#include "model/member_lookup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/apptype.h"
#include "common/numrules.h"
#include "model/member_search.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/sort.h"
#include "model/zone_levels.h"

namespace zel {

namespace {

// Same point at 3 decimals: each difference rounds to 0. The cheap test
// first; it lets through every pair the rounding accepts.
inline bool SameAt3(float ax, float ay, float bx, float by) {
    const float dx = ax - bx, dy = ay - by;
    // A difference that rounds to 0 at 3 decimals is at most about 0.0005, so 0.001 rejects none
    // of those. A dx of 0.0007 passes here and is turned down by the rounding below.
    if (std::fabs(dx) >= 0.001f || std::fabs(dy) >= 0.001f) return false;
    return RoundsToZero(dx, 3) && RoundsToZero(dy, 3);
}

// The kind indexes the plain arrays unchecked, so it must be a plain kind.
const MemberArray& Arr(int kind) { return gMembers.plain[static_cast<size_t>(kind)]; }

}  // namespace

int32_t ColmAtPoint(float x, float y, int level, int16_t sortRequest, int32_t skip) {
    // Level 1 of a mixed structure keeps its columns under another kind, so the number returned
    // belongs to that list there.
    const int k = (level == 1 && gModel.MixStructureKind != 0) ? kind::kRcColm : kind::kColm;
    // The sort request comes before the search, so both skip and the returned number refer to the
    // slots as they stand after it.
    if (sortRequest == -1) MemberSort(static_cast<int16_t>(k), 0);
    return FirstSlotNear(k, level, IndexShape::kPoint, x, y, x, y,
                         [&](int32_t i, const MemberRec& m) {
                             // The search box is the bare point, and this test makes the decision.
                             // Passing a column's own number as skip finds another one at the same
                             // place.
                             return i != skip && SameAt3(m.x1, m.y1, x, y);
                         });
}

int32_t CgrdEndFind(int level, float x, float y) {
    // Level 1 and below give 0 without a search.
    if (level <= 1) return 0;
    // The tip at the point: the member grid, when one is open, narrows it.
    return FirstSlotNear(kind::kCgrd, level, IndexShape::kSegment, x, y, x, y,
                         [&](int32_t, const MemberRec& m) { return SameAt3(m.x2, m.y2, x, y); });
}

// Finds the column on the next level at the same point, then drops it if a beam at that level
// meets the point. The beam check runs when the option hook is set and returns nonzero; otherwise
// the column found is the answer as it is.
int32_t ColmAboveFind(int level, int32_t colmNo) {
    const int k = (level == 1 && gModel.MixStructureKind != 0) ? kind::kRcColm : kind::kColm;
    const MemberArray& c = Arr(k);
    // The top storey has nothing above it, and the check also keeps level + 1 within StoreyCount.
    if (!c.Has(level, colmNo) || level >= gModel.StoreyCount) return 0;
    const MemberRec& col = c.At(level, colmNo);
    const int32_t above = ColmAtPoint(col.x1, col.y1, level + 1);
    if (above == 0) return 0;
    if (!BeamSectionOptionHook || BeamSectionOptionHook() == 0) return above;
    // The beams that could interrupt it lie at the column's head, level + 1.
    const auto up = static_cast<int16_t>(level + 1);
    // The beam height is looked up for the upper level but with the lower column's zone.
    const float offset = ZoneLevelOfMember(up, col.zone);
    if (GirdThroughPoint(col.x1, col.y1, up, offset, 0, false, 0) != 0) return 0;
    const MemberArray& cg = Arr(kind::kCgrd);
    if (cg.HasLevel(up)) {
        const MemberRec* s = cg.LevelData(up);
        for (int32_t i = 1; i <= cg.Capacity(); ++i) {
            const MemberRec& m = s[i - 1];
            // Slots fill from the front, so an empty one ends the list, while a deleted one is a
            // hole to step over.
            if (IsEmptySlot(m.x1)) break;
            // PointOnMember is nonzero at either end as well as between them, so a cantilever that
            // just starts or ends at the column interrupts it too.
            if (!IsDeletedSlot(m.x1) && PointOnMember(m, col.x1, col.y1) != 0) return 0;
        }
    }
    return above;
}

// Lists the columns on a grid line, y = c for direction 1 and x = c for direction 2. The list is
// handed over whole as soon as one column in it has a nonzero p3 or p4: with 3, 7 and 9 found and
// p3 set on 7 alone, out gets all three and the result is 3. Otherwise the result is 0 and out
// keeps what it held.
int32_t ColmOnJikuList(int level, int16_t direction, float c, std::vector<int32_t>& out) {
    std::vector<int32_t> found;
    const auto lv = static_cast<int16_t>(level);
    if (direction == 1)
        ColumnsOnLine(0.0f, c, 100.0f, c, lv, found);
    else if (direction == 2)
        ColumnsOnLine(c, 0.0f, c, 100.0f, lv, found);
    else
        return 0;
    const MemberArray& a = Arr(kind::kColm);
    for (int32_t no : found) {
        const MemberRec& m = a.At(level, no);
        if (m.p3 != 0.0f || m.p4 != 0.0f) {
            out = std::move(found);
            // The size is read from out, since found has been moved from by now.
            return static_cast<int32_t>(out.size());
        }
    }
    return 0;
}

int32_t EwallSiyouInUse(int32_t spec) { return SiyouInUse(kind::kEwall, spec); }

// Returns spec itself when a member of the kind uses it, not the member's number, so a spec of 0
// gives 0 in either case. The search starts at FirstWoodStorey; storeys below it are not looked
// at.
int32_t SiyouInUse(int kind, int32_t spec) {
    const MemberArray& a = Arr(kind);
    for (int s = gModel.FirstWoodStorey; s <= gModel.StoreyCount; ++s) {
        if (!a.HasLevel(s)) continue;
        const MemberRec* w = a.LevelData(s);
        for (int32_t i = 1; i <= a.Capacity(); ++i) {
            // An x1 above 9999 ends the storey's scan just as an empty slot does, and the search
            // goes on with the next storey.
            if (IsEmptySlot(w[i - 1].x1) || w[i - 1].x1 > 9999.0f) break;
            // p1 holds the specification number as a float, so spec is converted before the exact
            // comparison.
            if (w[i - 1].p1 == static_cast<float>(spec)) return spec;
        }
    }
    return 0;
}

// A side other than 1 means the opposite arrow, and a direction other than 1 is treated as the
// left-right pair.
std::string HoukouArrowText(int16_t direction, int16_t side) {
    if (direction == 1) return side == 1 ? "↑方向" : "↓方向";
    return side == 1 ? "→方向" : "←方向";
}

// Numbers the four sides 1 to 4: side 1 gives the direction itself and any other side adds 2, so
// direction 2 with side 2 gives 4. A direction outside 1 and 2 gives 0.
int16_t XYSideIndex(int16_t direction, int16_t side) {
    if (direction == 1) return side == 1 ? 1 : 3;
    if (direction == 2) return side == 1 ? 2 : 4;
    return 0;
}

}  // namespace zel

namespace zel {

namespace {

inline bool Deleted(const MemberRec& m) { return IsDeletedSlot(m.x1); }

// A plain distance test, wider than SameAt3: points 0.0007 apart in x match here but not there.
inline bool Within001(float ax, float ay, float bx, float by) {
    return std::fabs(ax - bx) < 0.001f && std::fabs(ay - by) < 0.001f;
}

// Bounding boxes apart by more than the point tolerance: never along, never
// touching. Saves the full relation test on long lists.
inline bool BoxesApart(const MemberRec& a, const MemberRec& b) {
    // The margin makes the test err towards keeping a pair. With a ending at x = 1, a b starting
    // at 1.005 still goes to the full relation test, and one starting at 1.02 is dropped.
    constexpr float kMargin = 0.01f;
    return std::max(a.x1, a.x2) + kMargin < std::min(b.x1, b.x2) ||
           std::max(b.x1, b.x2) + kMargin < std::min(a.x1, a.x2) ||
           std::max(a.y1, a.y2) + kMargin < std::min(b.y1, b.y2) ||
           std::max(b.y1, b.y2) + kMargin < std::min(a.y1, a.y2);
}

// The sign of the relation is ignored, so codes beyond 6 in either sense count. PEwallAlongEwall
// tests the sign itself and therefore does not use this.
inline bool Along(const MemberRec& a, const MemberRec& b) {
    if (BoxesApart(a, b)) return false;
    return std::abs(MemberRelation(a, b)) > 6;
}

// Calls f(number, record) for the used slots of a level up to the first
// empty one; f returns true to stop.
template <typename F>
void ScanLevel(int kind, int level, F f) {
    // Member number i sits at index i - 1. Deleted slots are skipped but still counted, so the
    // number given to f is the real slot number.
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return;
    const MemberRec* s = a.LevelData(level);
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& m = s[i - 1];
        if (IsEmptySlot(m.x1)) return;
        if (Deleted(m)) continue;
        if (f(i, m)) return;
    }
}

template <typename Pred>
int32_t FirstOf(int kind, int level, Pred pred) {
    // Numbers start at 1, so 0 remains free to mean that no member passed the predicate.
    int32_t found = 0;
    ScanLevel(kind, level, [&](int32_t i, const MemberRec& m) {
        if (!pred(i, m)) return false;
        found = i;
        return true;
    });
    return found;
}

// ScanLevel over the members whose widened box meets the box (x0, y0)-(x1,
// y1), in number order: the member grid narrows it when one is open. f must
// do nothing for a member away from the box.
template <typename F>
void ScanLevelNear(int kind, int level, IndexShape shape, float x0, float y0, float x1, float y1,
                   F f) {
    // A member may run in either sense, so the corners are put in order before the query. When the
    // query returns false, the whole level is scanned instead with the same f, which is why f must
    // reject distant members by itself.
    std::vector<int32_t> numbers;
    if (!MemberIndexQuery(kind, level, shape, std::min(x0, x1), std::min(y0, y1),
                          std::max(x0, x1), std::max(y0, y1), numbers)) {
        ScanLevel(kind, level, f);
        return;
    }
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    for (const int32_t i : numbers) {
        const MemberRec& m = a.At(level, i);
        // The deleted test is repeated here because this path does not go through ScanLevel.
        if (!Deleted(m) && f(i, m)) return;
    }
}

// FirstOf for a predicate that holds only for members along m (their boxes
// within Along's margin of m's).
template <typename Pred>
int32_t FirstAlong(int kind, int level, const MemberRec& m, Pred pred) {
    // The box handed over is m's own without a margin; the predicate must still run the exact test
    // on each candidate.
    int32_t found = 0;
    ScanLevelNear(kind, level, IndexShape::kSegment, m.x1, m.y1, m.x2, m.y2,
                  [&](int32_t i, const MemberRec& o) {
                      if (!pred(i, o)) return false;
                      found = i;
                      return true;
                  });
    return found;
}

// Zero after rounding to 3 decimals: 0.0004 passes, 0.0007 does not. Small negative values pass as
// well, since -0 equals 0.
bool R3Zero(float v) { return RoundHalfEvenF(v, 3) == 0.0f; }

}  // namespace

// Position code 2 is a point between the ends of m. Columns standing at its ends get codes 1 and 3
// and are not returned.
int32_t ColmOnMember(int level, const MemberRec& m) {
    const float g = NearMargin(m);
    return FirstSlotNear(kind::kColm, level, IndexShape::kPoint, std::min(m.x1, m.x2) - g,
                         std::min(m.y1, m.y2) - g, std::max(m.x1, m.x2) + g,
                         std::max(m.y1, m.y2) + g, [&](int32_t, const MemberRec& c) {
                             return PointOnMember(m, c.x1, c.y1) == 2;
                         });
}

// Returns the numbers of the columns touching the wall whose size across it differs, each with a
// space before it, as in " 3 8". An empty string means no difference, or no such wall.
std::string WallColmMismatch(int level, int32_t wallNo) {
    MemberRec w;
    if (!MemberGet(kind::kWall, level, wallNo, w)) return "";
    const bool vertical = MemberDirection(w) == 1;
    std::string text;
    const float g = NearMargin(w);
    FirstSlotNear(kind::kColm, level, IndexShape::kPoint, std::min(w.x1, w.x2) - g,
                  std::min(w.y1, w.y2) - g, std::max(w.x1, w.x2) + g, std::max(w.y1, w.y2) + g,
                  [&](int32_t i, const MemberRec& c) {
                      if (PointOnMember(w, c.x1, c.y1) == 0) return false;
                      // The pair of fields compared depends on the wall's direction: p3 against
                      // the wall's p4 for direction 1, p4 against its p5 for the others.
                      // Differences that round to 0 at 3 decimals are ignored.
                      const bool differs =
                          vertical ? !R3Zero(c.p3 - w.p4) : !R3Zero(c.p4 - w.p5);
                      if (differs) text += " " + std::to_string(i);
                      // Returning false keeps the search going, so each candidate column is
                      // examined; the search's own result is not needed.
                      return false;
                  });
    return text;
}

// The sign of wallRef picks the wall kind, positive for kEwall and negative for kPEwall. The
// result is -1 without a wall or a column at its first end, -2 without a column at its second end,
// and otherwise a code built from the two columns' sizes, or 0 for a wall that is neither
// direction 1 nor 2.
int16_t EwallEndColmCheck(int storey, int32_t wallRef) {
    if (wallRef == 0) return -1;
    MemberRec w;
    const int k = wallRef > 0 ? kind::kEwall : kind::kPEwall;
    if (!MemberGet(k, storey, std::abs(wallRef), w)) return -1;
    const int32_t cs = ColmAtPoint(w.x1, w.y1, storey);
    if (cs == 0) return -1;
    const int32_t ce = ColmAtPoint(w.x2, w.y2, storey);
    if (ce == 0) return -2;
    MemberRec a, b;
    MemberGet(kind::kColm, storey, cs, a);
    MemberGet(kind::kColm, storey, ce, b);
    const int16_t dir = MemberDirection(w);
    if (dir == 1) {
        // The first column wins when both have p4 set, giving 1; 2 means the second alone. A
        // difference in p3 adds 4, so p4 set on the second column alone with unequal p3 gives 6.
        int16_t r = a.p4 != 0.0f ? 1 : (b.p4 != 0.0f ? 2 : 0);
        if (!R3Zero(a.p3 - b.p3)) r += 4;
        return r;
    }
    if (dir == 2) {
        // Same code as for direction 1, with p3 and p4 changing roles.
        int16_t r = a.p3 != 0.0f ? 1 : (b.p3 != 0.0f ? 2 : 0);
        if (!R3Zero(a.p4 - b.p4)) r += 4;
        return r;
    }
    return 0;
}

int32_t RcHariAlongGird(int32_t girdNo) {
    // A negative number, the form GirdAlongMember gives cantilevers, is passed back untouched.
    if (girdNo < 0) return girdNo;
    MemberRec g;
    if (!MemberGet(kind::kGird, 2, girdNo, g)) return 0;
    // The relation is asked in both orders, so a match seen from either beam is enough. The
    // cantilevers are tried after this list, and in one order.
    int32_t n = FirstOf(kind::kRcGird, 2,
                        [&](int32_t, const MemberRec& r) { return Along(g, r) || Along(r, g); });
    if (n != 0) return n;
    return FirstOf(kind::kCgrd, 2, [&](int32_t, const MemberRec& c) { return Along(g, c); });
}

int32_t RcHariAtPoint(float x, float y) {
    // With Mix2FlorKind at 0 the level 2 list is not consulted at all.
    if (gModel.Mix2FlorKind == 0) return 0;
    return FirstOf(kind::kRcGird, 2,
                   [&](int32_t, const MemberRec& r) { return PointOnMember(r, x, y) != 0; });
}

// Finds the beam lying along m and packs its kind into the result: slot 7 comes back as 7 from
// kGird, as -7 from kCgrd and as 1007 through the mixed-structure path of level 2. The order of
// the searches below sets the priority: straight cantilevers come before ordinary beams, and the
// remaining cantilevers come last.
GirdRef GirdAlongMember(int level, const MemberRec& m, GirdRef skip) {
    const bool mixed = gModel.MixStructureKind != 0;
    // With straight set, cantilevers of direction 1 or 2 are considered; without it, those of the
    // other directions. Together the two calls cover the whole list once, which lets the caller
    // rank the groups apart.
    auto cantilever = [&](bool straight) {
        if (level < 2) return 0;
        return FirstAlong(kind::kCgrd, level, m, [&](int32_t i, const MemberRec& c) {
            if (i == std::abs(skip)) return false;
            const int16_t d = MemberDirection(c);
            if (straight != (d == 1 || d == 2)) return false;
            return Along(m, c);
        });
    };
    if (level == 2 && mixed) {
        const int32_t rc = FirstOf(kind::kRcGird, 2, [&](int32_t i, const MemberRec& r) {
            // The remainder takes the 1000 off a skip in the returned form, so 1007 excludes slot
            // 7.
            return i != skip % 1000 && Along(m, r);
        });
        // This beam is accepted at once only if no cantilever of either group lies along m;
        // otherwise the searches below decide.
        if (rc != 0 && cantilever(true) == 0 && cantilever(false) == 0) return rc + 1000;
    }
    if (int32_t c = cantilever(true)) return -c;
    // Ordinary beams are searched above level 2, in a structure that is not mixed, or on level 2
    // when Mix2FlorKind is 1. On level 1 of a mixed structure they are passed over.
    if (level > 2 || !mixed || (level == 2 && gModel.Mix2FlorKind == 1)) {
        const int32_t g = FirstAlong(kind::kGird, level, m, [&](int32_t i, const MemberRec& b) {
            return i != skip && Along(m, b);
        });
        if (g != 0) {
            if (level == 2 && mixed) {
                // On level 2 of a mixed structure the beam found serves to reach the one running
                // along it, which is returned in its place when there is one.
                const int32_t rc = RcHariAlongGird(g);
                if (rc > 0) return rc + 1000;
            }
            return g;
        }
    }
    if (int32_t c = cantilever(false)) return -c;
    return 0;
}

// Finds a beam at the point running across direction. If the point is where two beams in
// neighbouring slots meet, the lower number is returned and the higher goes to second: for beams 4
// and 5 joined there, the result is 4 and second is 5. In the other cases second stays 0.
int32_t GirdCrossAtPoint(int level, float x, float y, int16_t direction, int32_t& second) {
    second = 0;
    const MemberArray& a = gMembers.plain[kind::kGird];
    if (!a.HasLevel(level)) return 0;
    const MemberRec* s = a.LevelData(level);
    const int32_t cap = a.Capacity();
    // Swaps the two axis directions: 1 asks for beams of direction 2, and 2 for those of direction
    // 1.
    const int16_t want = static_cast<int16_t>(3 - direction);
    for (int32_t i = 1; i <= cap; ++i) {
        const MemberRec& g = s[i - 1];
        if (IsEmptySlot(g.x1)) break;
        if (Deleted(g) || MemberDirection(g) != want) continue;
        const int16_t pos = PointOnMember(g, x, y);
        if (pos == 2) return i;
        // The point is at this beam's first end, so its partner is looked for in the slot before.
        // The i > 1 guard keeps the index i - 2 from falling below the array.
        if (pos == 1) {
            if (i > 1) {
                const MemberRec& p = s[i - 2];
                if (!Deleted(p) && R3Zero(p.x2 - x) && R3Zero(p.y2 - y)) {
                    second = i;
                    return i - 1;
                }
            }
            return i;
        }
        // The point is at the second end, so the partner would start in the next slot, at index i.
        // The capacity guard and the empty test keep the read within used slots.
        if (pos == 3) {
            if (i < cap) {
                const MemberRec& n = s[i];
                if (!IsEmptySlot(n.x1) && !Deleted(n) && R3Zero(n.x1 - x) && R3Zero(n.y1 - y))
                    second = i + 1;
            }
            return i;
        }
    }
    return 0;
}

namespace {

// Fills out with the walls that start or end at the point and returns how many slots are taken.
// Each direction has a pair of slots, the first for a wall starting at the point and the second
// for one ending there; index 0 stays 0. A later wall in the same slot replaces an earlier one.
int16_t WallsAtPoint(int k, int storey, float x, float y, SideList& out, int16_t listSize) {
    out.fill(0);
    const bool four = listSize == 4;
    // Walls ending at the point: the member grid, when one is open, narrows them.
    ScanLevelNear(k, storey, IndexShape::kSegment, x, y, x, y, [&](int32_t i, const MemberRec& w) {
        const int16_t d = MemberDirection(w);
        const bool starts = Within001(w.x1, w.y1, x, y);
        const bool ends = Within001(w.x2, w.y2, x, y);
        if (four) {
            // The short form folds the directions into two pairs: 2 and 4 use slots 1 and 2, the
            // rest use 3 and 4. A wall of direction 3 starting at the point goes to slot 3 here
            // and to slot 5 in the long form.
            const bool across = d == 2 || d == 4;
            const size_t s0 = across ? 1 : 3;
            if (starts && out[s0 + 1] != i) out[s0] = i;
            // A wall so short that both its ends match the point keeps just its start slot, so it
            // is not counted twice.
            if (ends && out[s0] != i) out[s0 + 1] = i;
        } else {
            size_t slot = 0;
            switch (d) {
                case 1:
                    slot = 3;
                    break;
                case 3:
                    slot = 5;
                    break;
                case 2:
                    slot = 1;
                    break;
                case 4:
                    slot = 7;
                    break;
                // Walls of other directions have no slot in the long form and are left out, though
                // the short form does take them.
                default:
                    break;
            }
            if (slot != 0) {
                if (starts) out[slot] = i;
                if (ends) out[slot + 1] = i;
            }
        }
        return false;
    });
    int16_t n = 0;
    for (size_t i = 1; i <= (four ? 4u : 8u); ++i) n += out[i] != 0;
    return n;
}

}  // namespace

int16_t EwallAtPoint(int storey, float x, float y, SideList& out, int16_t listSize) {
    return WallsAtPoint(kind::kEwall, storey, x, y, out, listSize);
}

int16_t EwallAtColm(int storey, int32_t colmNo, SideList& out, int16_t listSize) {
    MemberRec c;
    if (!MemberGet(kind::kColm, storey, colmNo, c)) {
        // The list is cleared even without a column, so the caller does not read walls left from
        // an earlier call.
        out.fill(0);
        return 0;
    }
    return EwallAtPoint(storey, c.x1, c.y1, out, listSize);
}

int16_t PEwallAtColm(int storey, int32_t colmNo, SideList& out, int16_t listSize) {
    MemberRec c;
    if (!MemberGet(kind::kColm, storey, colmNo, c)) {
        out.fill(0);
        return 0;
    }
    return WallsAtPoint(kind::kPEwall, storey, c.x1, c.y1, out, listSize);
}

// The sign selects the end that must be at the point and the magnitude the wall's direction: -1
// finds a direction 1 wall starting there, 1 finds one ending there. skip leaves out a wall
// already known.
int32_t EwallDirEndFind(int storey, float x, float y, int16_t signedDirection, int32_t skip) {
    const int16_t d = static_cast<int16_t>(std::abs(signedDirection));
    // A wall with an end at the point: the member grid, when one is open,
    // narrows the walls to those near it.
    int32_t found = 0;
    ScanLevelNear(kind::kEwall, storey, IndexShape::kSegment, x, y, x, y,
                  [&](int32_t i, const MemberRec& w) {
        if (i == skip || MemberDirection(w) != d) return false;
        const bool end = signedDirection < 0 ? Within001(w.x1, w.y1, x, y)
                                             : Within001(w.x2, w.y2, x, y);
        if (end) found = i;
        return end;
    });
    return found;
}

int32_t EwallAlongMember(int storey, const MemberRec& m) {
    const int32_t n = MemberCount(kind::kEwall, storey);
    const MemberArray& a = gMembers.plain[kind::kEwall];
    for (int32_t i = 1; i <= n; ++i) {
        const MemberRec& w = a.At(storey, i);
        // Unlike ScanLevel, an empty slot is stepped over here, since MemberCount sets the end of
        // the walk.
        if (IsEmptySlot(w.x1) || Deleted(w)) continue;
        if (Along(m, w)) return i;
    }
    return 0;
}

int32_t PEwallAlongEwall(int storey, int32_t ewallNo) {
    MemberRec w;
    if (!MemberGet(kind::kEwall, storey, ewallNo, w)) return 0;
    return FirstOf(kind::kPEwall, storey, [&](int32_t, const MemberRec& p) {
        // Positive codes above 6 count, and their negative counterparts do not, which is stricter
        // than Along.
        return !BoxesApart(w, p) && MemberRelation(w, p) > 6;
    });
}

int32_t MemberSameLineFind(int kind, int level, const MemberRec& m, bool overlap) {
    // Checked first because the scan uses the kind as an index into the plain arrays.
    if (!IsPlainKind(kind)) return 0;
    return FirstOf(kind, level, [&](int32_t, const MemberRec& o) {
        if (BoxesApart(m, o)) return false;
        const int16_t r = static_cast<int16_t>(std::abs(MemberRelation(m, o)));
        // Code 10 in either sign is accepted whatever overlap says; overlap widens the match to
        // the other codes beyond 6.
        return r == 10 || (overlap && r > 6);
    });
}

// Compares the spans of a and b along x (axis 1) or y (axis 2), both given low end first. With a
// from 0 to 4, b from 1 to 3 gives 3, from 2 to 6 gives 1 and from -1 to 2 gives 2. A b from 4 to
// 6 merely touches and gives 0.
int16_t MemberSpanOverlap(int16_t axis, const SegmentRec& a, const MemberRec& b) {
    float a1, a2, b1, b2;
    if (axis == 1) {
        a1 = a.x1, a2 = a.x2, b1 = b.x1, b2 = b.x2;
    } else if (axis == 2) {
        a1 = a.y1, a2 = a.y2, b1 = b.y1, b2 = b.y2;
    } else {
        return 0;
    }
    auto cmp = [](float u, float v) { return RoundHalfEvenF(u - v, 3); };  // sign of u - v
    if (cmp(b1, a1) >= 0 && cmp(b2, a2) <= 0) return 3;
    if (cmp(b1, a1) >= 0 && cmp(b1, a2) < 0 && cmp(b2, a2) > 0) return 1;
    if (cmp(b1, a1) < 0 && cmp(b2, a1) > 0 && cmp(b2, a2) <= 0) return 2;
    return 0;
}

float MemberOverlapLength(int16_t direction, const MemberRec& a, const MemberRec& b) {
    // Direction 1 is measured along y and the others along x, so a slanted member yields the x
    // extent of the overlap, not its length on the slope.
    const int16_t axis = direction == 1 ? 2 : 1;
    if (MemberSpanOverlap(axis, MemberLine(a), b) < 1) return 0.0f;
    // The overlap runs from the later start to the earlier end: 0 to 4 against 2 to 6 gives 4 - 2
    // = 2.
    if (axis == 1) return std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
    return std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
}

}  // namespace zel

namespace zel {

namespace {

// Rectangle of a record with its corners ordered (x1 <= x2, y1 <= y2).
SegmentRec OrderedRect(const MemberRec& m) {
    SegmentRec r = SegmentOf(m);
    SegmentOrder(r.x1, r.y1, r.x2, r.y2, -1);
    return r;
}

// The polygon counterpart of ScanLevel, with the same stop and skip rules; the x of the first
// vertex carries the empty and deleted marks.
template <typename F>
void ScanPolys(int kind, int level, F f) {
    const PolyArray& a = gMembers.polys[static_cast<size_t>(kind)];
    if (!a.HasLevel(level)) return;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const PolyRec& p = a.At(level, i);
        if (IsEmptySlot(p.x[0])) return;
        if (IsDeletedSlot(p.x[0])) continue;
        if (f(i, p)) return;
    }
}

// Accepts PointInPolyMember's negative codes besides 1, so it is wider than the test in
// EyukaAtPoint, which takes 1 alone.
bool PolyHolds(const PolyRec& p, float x, float y) {
    const int16_t c = PointInPolyMember(p, x, y);
    return c == 1 || c < 0;
}

bool RectHolds(const MemberRec& m, float x, float y) {
    // The corners are ordered on a copy, so a record drawn from any corner works and stays
    // unchanged.
    const SegmentRec r = OrderedRect(m);
    int16_t edge = 1;
    return PointInRect(r.x1, r.y1, r.x2, r.y2, x, y, &edge) == 0;
}

}  // namespace

// Fills slots 3 and 4 with direction 1 beams and slots 1 and 2 with the others, the first of a
// pair for a beam starting at the point and the second for one ending there. Returns the number of
// slots taken, 0 to 4; application types 1 and 3 get a cleared list and 0.
int16_t GirdSidesAtPoint(int level, float x, float y, SideList& out, int16_t, int16_t) {
    out.fill(0);
    if (CurrentAppType == 1 || CurrentAppType == 3) return 0;
    const bool rc = gModel.MixStructureKind != 0 && level == gModel.FirstWoodStorey;
    const int k = rc ? kind::kRcGird : kind::kGird;
    ScanLevel(k, level, [&](int32_t i, const MemberRec& g) {
        const int16_t d = MemberDirection(g);
        const bool diagonal = d == 3 || d == 4;
        // Diagonal beams are marked by a negative number, with 10000 more when they come from
        // kRcGird: slot 12 of that kind is stored as -10012 if diagonal and as plain 12 if not.
        const int32_t ref = diagonal ? -(rc ? i + 10000 : i) : i;
        const int16_t pos = PointOnMember(g, x, y);
        // A beam passing through the point fills both slots of its pair and so counts twice in the
        // result.
        if (pos == 2) {
            if (d == 1)
                out[3] = out[4] = ref;
            else
                out[1] = out[2] = ref;
        } else if (pos == 1) {
            out[d == 1 ? 3 : 1] = ref;
        } else if (pos == 3) {
            out[d == 1 ? 4 : 2] = ref;
        }
        return false;
    });
    int16_t n = 0;
    for (int s = 1; s <= 4; ++s) n = static_cast<int16_t>(n + (out[static_cast<size_t>(s)] != 0));
    return n;
}

int32_t GirdNearestParallel(int level, const MemberRec& m) {
    const int16_t d = MemberDirection(m);
    int32_t best = 0;
    float bestDist = 0;
    ScanLevel(kind::kGird, level, [&](int32_t i, const MemberRec& g) {
        const int16_t gd = MemberDirection(g);
        // The direction order allows the scan to stop once it is past d. Beams with kDirNone are
        // exempt, as their value says nothing about the position in that order.
        if (gd > d && gd != kDirNone) return true;  // beams are ordered by direction
        if (gd != d) return false;
        const float dist = PointMemberDistance(m, g.x1, g.y1, nullptr, nullptr, 1);
        if (dist < 0.0f) return false;
        // With equal distances the later beam wins: beams 3 and 8 both at 2.0 give 8. Testing best
        // first makes the initial bestDist harmless.
        if (best == 0 || dist <= bestDist) {
            best = i;
            bestDist = dist;
        }
        return false;
    });
    return best;
}

// Mode 1 looks for a beam sharing m's first end and mode 2 for one at its second end; in both, the
// beam's far end must get the matching PointLineSide code, 6 or 7. Another mode finds nothing.
int32_t GirdExtensionFind(int level, const MemberRec& m, int16_t mode) {
    const int16_t d = MemberDirection(m);
    return FirstOf(kind::kGird, level, [&](int32_t, const MemberRec& g) {
        if (mode == 1)
            return SameAt3(g.x1, g.y1, m.x1, m.y1) &&
                   PointLineSide(m.x1, m.y1, m.x2, m.y2, g.x2, g.y2) == 6;
        if (mode != 2) return false;
        // For directions from 5 up, the beam must meet m with its own second end, so its first end
        // is the far one to test.
        if (d >= 5)
            return SameAt3(g.x2, g.y2, m.x2, m.y2) &&
                   PointLineSide(m.x1, m.y1, m.x2, m.y2, g.x1, g.y1) == 7;
        return SameAt3(g.x1, g.y1, m.x2, m.y2) &&
               PointLineSide(m.x1, m.y1, m.x2, m.y2, g.x2, g.y2) == 7;
    });
}

// Rectangular floors are tried before polygons, and the number returned does not say which list it
// belongs to. A nonzero storage restricts both to floors whose p2 is 0.
int32_t EyukaAtPoint(int level, float x, float y, int16_t storage) {
    auto counts = [storage](float ceiling) { return storage == 0 || ceiling == 0.0f; };
    const int32_t r = FirstOf(kind::kEyuka, level, [&](int32_t, const MemberRec& m) {
        return counts(m.p2) && PointInsideRect(OrderedRect(m), x, y) == 0;
    });
    if (r != 0) return r;
    int32_t found = 0;
    ScanPolys(kind::kEyuka3, level, [&](int32_t i, const PolyRec& p) {
        if (!counts(p.p2) || PointInPolyMember(p, x, y) != 1) return false;
        found = i;
        return true;
    });
    return found;
}

int32_t EyukaOnSegment(int level, float ax, float ay, float bx, float by, int16_t storage) {
    auto counts = [storage](float ceiling) { return storage == 0 || ceiling == 0.0f; };
    bool holdsA = false, holdsB = false;
    int32_t found = 0;
    ScanLevel(kind::kEyuka, level, [&](int32_t i, const MemberRec& m) {
        if (!counts(m.p2)) return false;
        const bool a = RectHolds(m, ax, ay), b = RectHolds(m, bx, by);
        // Two rectangles may share the segment, one holding each end. If floor 2 holds the first
        // end and floor 5 the second, the result is 5, the floor that completes the pair.
        if ((a && b) || (a && holdsB) || (b && holdsA)) {
            found = i;
            return true;
        }
        holdsA = holdsA || a;
        holdsB = holdsB || b;
        return false;
    });
    if (found != 0) return found;
    // Polygons: the floor must hold the whole segment, both of its ends.
    ScanPolys(kind::kEyuka3, level, [&](int32_t i, const PolyRec& p) {
        if (!counts(p.p2) || !PolyHolds(p, ax, ay) || !PolyHolds(p, bx, by)) return false;
        found = i;
        return true;
    });
    return found;
}

// Returns 0 when the point lies in the area its kind requires, or when the kind requires none;
// otherwise the kind of the area that is lacking.
int16_t JisinAreaFind(int k, int level, float x, float y) {
    int16_t need = 0;
    switch (k) {
        case kind::kEwall:
        case kind::kPEwall:
        case kind::kInwall:
        case kind::kFlor:
        case kind::kYuka3:
            need = kind::kEyuka;
            break;
        case kind::kBwall:
        case kind::kBalc:
        case kind::kBalc3:
            need = kind::kEbalc;
            break;
        case kind::kMune:
        case kind::kTuka:
        case kind::kMoya:
        case kind::kRoof:
        case kind::kYane3:
            need = kind::kEyane;
            break;
        default:
            return 0;
    }
    auto inside = [&](int rectKind) {
        if (FirstOf(rectKind, level, [&](int32_t, const MemberRec& m) {
                return PointInRectRec(OrderedRect(m), x, y) == 0;
            }) != 0)
            return true;
        bool hit = false;
        // The polygon list of an area kind is addressed as the rectangle kind plus 30, so the
        // numbering of the kinds must keep that distance.
        ScanPolys(rectKind + 30, level, [&](int32_t, const PolyRec& p) {
            hit = PolyHolds(p, x, y);
            return hit;
        });
        return hit;
    };
    if (inside(need)) return 0;
    // A kEwall above level 1 may stand in a kEbalc area instead. If that fails too, the result
    // still names kEyuka.
    if (k == kind::kEwall && level > 1 && inside(kind::kEbalc)) return 0;
    return need;
}

}  // namespace zel
