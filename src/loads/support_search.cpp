/*
 * Finds what carries a beam, cantilever or purlin and leaves the points in one list shared through
 * gMembers. A search appends candidates, marks those at the same point as dropped, then cuts and
 * sorts the list; callers read it through SupportEntry and SupportCount before the next search
 * overwrites it. On level 2 of a mixed structure GirdSupportPointsMix joins the wooden and the
 * mixed-structure search. SupportSearch and SupportListFilter stand apart: they gather the members
 * meeting a segment into the caller's own two arrays, number and kind side by side.
 */
#include "loads/support_search.h"

#include <algorithm>
#include <cmath>

#include "loads/near_test.h"
#include "loads/panel_supports.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/rounded_compare.h"
#include "model/sort.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"
#include "model/zoning.h"

namespace zel {

namespace {

// Written into x and y of an entry to take it out without moving the others; SupportCount leaves
// such entries out.
constexpr float kDropped = 9999.0f;

// The record of a used slot; false for an empty or deleted one.
bool Read(int k, int level, int32_t no, MemberRec& m) {
    return no > 0 && MemberGet(k, level, no, m) == 1 && IsUsedSlot(m.x1);
}

// Appends an entry after `count` entries, growing the list.
void Append(int32_t& count, float x, float y, int16_t kind, int32_t no) {
    std::vector<SupportPoint>& list = SupportList();
    // The list may already be longer than `count`, in which case old entries are overwritten; what
    // remains behind goes when SortAlong cuts the list.
    if (static_cast<size_t>(count) >= list.size()) list.resize(static_cast<size_t>(count) + 1);
    list[static_cast<size_t>(count)] = SupportPoint{x, y, kind, static_cast<int16_t>(no)};
    ++count;
}

bool Near(const SupportPoint& a, const SupportPoint& b) {
    return Below1cmAt4(a.x - b.x) && Below1cmAt4(a.y - b.y);
}

// Drops the later of two entries within 0.01 m; an entry of the preferred
// kind (0: none) is kept over any other.
void DropNear(int32_t count, int16_t preferred) {
    std::vector<SupportPoint>& list = SupportList();
    for (int32_t i = 0; i < count; ++i) {
        if (list[static_cast<size_t>(i)].x == kDropped) continue;
        for (int32_t j = i + 1; j < count; ++j) {
            SupportPoint& a = list[static_cast<size_t>(i)];
            SupportPoint& b = list[static_cast<size_t>(j)];
            if (b.x == kDropped || !Near(a, b)) continue;
            // Normally the earlier entry stays, so the order of appending is an order of
            // preference. If a beam is entry i and a preferred column entry j, the beam goes
            // instead.
            SupportPoint& gone =
                preferred != 0 && b.kind == preferred && a.kind != preferred ? a : b;
            gone.x = gone.y = kDropped;
            // Entry i itself is gone, so nothing further may be compared with it.
            if (&gone == &a) break;
        }
    }
}

// Cuts the list to its first `count` entries, sorts it along a member of
// the direction and returns the used count.
int32_t SortAlong(int32_t count, int16_t direction) {
    // At least one entry is kept so that the list is never empty, even for a count of 0.
    SupportList().resize(static_cast<size_t>(std::max(count, 1)));
    SpanTableSort(direction > 3 ? 1 : 0);
    return SupportCount();
}

// The member on level 2 a mixed-structure search starts from.
bool MixMember(int32_t ref, MemberRec& m) {
    if (ref < 0) return Read(kind::kCgrd, 2, -ref, m);
    if (ref > 1000) return Read(kind::kRcGird, 2, ref - 1000, m);
    return Read(kind::kGird, 2, ref, m);
}

bool EndsMayTouch(const MemberRec& on, const MemberRec& m) {
    return MayTouch(on, m.x1, m.y1) || MayTouch(on, m.x2, m.y2);
}

bool AnyRcColumn() {
    bool any = false;
    EachUsedMember(kind::kRcColm, 1, [&](int32_t, const MemberRec&) { any = true; });
    return any;
}

// Cantilevers of the level carrying an end of the member (codes 1, 3 at
// its start, 4, 6 at its end), or whose tip lies inside it.
void CantileverSupports(const MemberRec& n, int16_t level, int32_t& count, bool negate) {
    const float g = NearMargin(n);
    EachUsedMemberNear(kind::kCgrd, level, IndexShape::kSegment, std::min(n.x1, n.x2) - g,
                       std::min(n.y1, n.y2) - g, std::max(n.x1, n.x2) + g,
                       std::max(n.y1, n.y2) + g, [&](int32_t j, const MemberRec& c) {
        // A quick rejection before the exact relation. Its second half is needed for a cantilever
        // whose start lies inside the member while both of the member's ends are far away.
        if (!EndsMayTouch(c, n) && !MayTouch(n, c.x1, c.y1)) return;
        // The mixed-structure search stores cantilevers with a negative number, the same sign rule
        // MixMember uses for references.
        const int32_t no = negate ? -j : j;
        const int16_t code = MemberRelation(c, n);
        if (code == 1 || code == 3)
            Append(count, n.x1, n.y1, support::kCantilever, no);
        else if (code == 4 || code == 6)
            Append(count, n.x2, n.y2, support::kCantilever, no);
        else if (MemberRelation(n, c) == 3)
            Append(count, c.x1, c.y1, support::kCantilever, no);
    });
}

}  // namespace

std::vector<SupportPoint>& SupportList() { return gMembers.spanPoints; }

void SupportListReset(int32_t n) {
    // Old entries are replaced by blanks, not just cut off, and at least one entry remains.
    SupportList().assign(static_cast<size_t>(std::max(n, 1)), SupportPoint{0, 0, 0, 0});
}

// Numbers run from 1. Outside the list a blank entry comes back, so callers can ask for a second
// support without checking the length.
SupportPoint SupportEntry(int32_t n) {
    const std::vector<SupportPoint>& list = SupportList();
    if (n < 1 || static_cast<size_t>(n) > list.size()) return SupportPoint{0, 0, 0, 0};
    return list[static_cast<size_t>(n - 1)];
}

int32_t SupportCount() {
    int32_t n = 0;
    // Goes through the whole list and does not stop at a blank, so blanks and dropped entries may
    // stand anywhere.
    for (const SupportPoint& e : SupportList())
        if (e.x != 0.0f && e.x < kDropped) ++n;
    return n;
}

void SupportPointsCollect(int16_t k, int32_t& ref, int16_t level, float) {
    SupportListReset(2);
    switch (k) {
        case kind::kGird:
            // From level 3 up only the plain beam search applies. Below that a negative reference
            // means a cantilever, and the other references go through the mixed search.
            if (level >= 3)
                GirdSupportPoints(ref, level, 0);
            else if (ref < 0)
                CantiSupportPoint(-ref, level);
            else
                GirdSupportPointsMix(ref, level);
            break;
        case kind::kCgrd:
            CantiSupportPoint(std::abs(ref), level);
            break;
        case kind::kMoya:
            PurlinSupportPoints(ref, level);
            break;
        case kind::kRcGird:
            // Changes the caller's reference too: 12 becomes 1012, the form MixMember reads as a
            // mixed-structure beam.
            if (ref < 1000) ref += 1000;
            MixGirdSupportPoints(ref, 0);
            break;
        default:
            break;
    }
}

int32_t GirdSupportPoints(int32_t n, int16_t level, int32_t start) {
    MemberRec g;
    // An unreadable beam returns 0 and leaves the list untouched, so a caller must not take old
    // entries for its result.
    if (!Read(kind::kGird, level, n, g)) return 0;
    // Entries before `start` are kept and take part in the dropping and sorting below.
    int32_t count = start;
    // The beams of a level rest on the columns of the storey beneath; level 1 falls back to storey
    // 1.
    const int16_t storey = static_cast<int16_t>(level > 1 ? level - 1 : 1);
    // Only members near the beam can carry it: the member grid, when one is
    // open, narrows the scans to them (in number order as before).
    const float m = NearMargin(g);
    const float x0 = std::min(g.x1, g.x2) - m, y0 = std::min(g.y1, g.y2) - m;
    const float x1 = std::max(g.x1, g.x2) + m, y1 = std::max(g.y1, g.y2) + m;
    EachUsedMemberNear(kind::kColm, storey, IndexShape::kPoint, x0, y0, x1, y1,
                       [&](int32_t j, const MemberRec& c) {
        if (MayTouch(g, c.x1, c.y1) && PointOnMember(g, c.x1, c.y1) != 0)
            Append(count, c.x1, c.y1, support::kColumn, j);
    });
    if (level >= 2) {
        const bool twins = gModel.MixStructureKind != 0 && gModel.Mix2FlorKind == 1;
        EachUsedMemberNear(kind::kGird, level, IndexShape::kSegment, x0, y0, x1, y1,
                           [&](int32_t j, const MemberRec& b) {
            if (!EndsMayTouch(b, g)) return;
            const int16_t code = MemberRelation(b, g);
            // Code 3 means the other beam carries this one's start, codes 4 to 6 its end; other
            // relations give no support.
            if (code < 3 || code > 6) return;
            const float x = code == 3 ? g.x1 : g.x2, y = code == 3 ? g.y1 : g.y2;
            // With a timber second floor, a wooden carrier lying along a mixed-structure beam is
            // entered as that beam, under its number.
            const int32_t rc = twins ? RcHariAlongGird(j) : 0;
            if (rc > 0)
                Append(count, x, y, support::kRcBeam, rc);
            else
                Append(count, x, y, support::kBeam, j);
        });
        CantileverSupports(g, level, count, false);
    }
    if (count == start) return 0;
    // Without a preferred kind the first entry stays, so at one point a column wins over a beam
    // and a beam over a cantilever.
    DropNear(count, 0);
    return SortAlong(count, MemberDirection(g));
}

int32_t MixGirdSupportPoints(int32_t ref, int32_t start) {
    MemberRec m;
    int32_t count = start;
    if (MixMember(ref, m)) {
        EachUsedMember(kind::kRcColm, 1, [&](int32_t j, const MemberRec& c) {
            if (PointOnMember(m, c.x1, c.y1) != 0) Append(count, c.x1, c.y1, support::kRcColumn, j);
        });
        int beams = 0;
        EachUsedMember(kind::kRcGird, 2, [&](int32_t j, const MemberRec& b) {
            const int16_t code = MemberRelation(b, m);
            // At most two beams are taken, in the order they are visited; further ones are passed
            // over even if they touch the other end.
            if (code < 3 || code > 6 || beams >= 2) return;
            ++beams;
            if (code == 3)
                Append(count, m.x1, m.y1, support::kRcBeam, j);
            else
                Append(count, m.x2, m.y2, support::kRcBeam, j);
        });
        CantileverSupports(m, 2, count, true);
    }
    // Blanking the list here keeps callers from reading supports of an earlier search.
    if (count == 0) {
        SupportListReset(1);
        return 0;
    }
    // The preference matters when `start` is above 0: a wooden support already listed would
    // otherwise win over the mixed-structure column at the same point.
    DropNear(count, support::kRcColumn);
    return SortAlong(count, MemberDirection(m));
}

int32_t GirdSupportPointsMix(int32_t ref, int16_t level) {
    if (ref > 1000) {
        if (!AnyRcColumn()) {
            SupportListReset(1);
            return 0;
        }
        // Fewer than two mixed-structure supports: what was found is the answer.
        return MixGirdSupportPoints(ref, 0);
    }
    const int32_t found = GirdSupportPoints(ref, level, 0);
    // The mixed-structure supports belong to the second floor only: on
    // level 1 the beam of that number on level 2 is another member.
    if (found < 2 && level == 2) return MixGirdSupportPoints(ref, found);
    return found;
}

bool CantiSupportPoint(int32_t n, int16_t level) {
    MemberRec c;
    // Leaves before the list is reset, so in this case its old content stays; the return value
    // tells the caller.
    if (level <= 1 || !Read(kind::kCgrd, level, n, c)) return false;
    struct Candidate {
        SupportPoint p;
        float d;
    };
    std::vector<Candidate> found;
    auto add = [&](float x, float y, int16_t k, int32_t no) {
        // The distance is measured to the cantilever's start and decides between the candidates.
        found.push_back(
            {SupportPoint{x, y, k, static_cast<int16_t>(no)}, PointDistance(x, y, c.x1, c.y1)});
    };
    // Only a cantilever on level 2 of a mixed structure with p1 of 50 or more looks for
    // mixed-structure supports; the others look for wooden ones.
    const bool mixed = level == 2 && gModel.MixStructureKind != 0 && c.p1 >= 50.0f;
    if (mixed) {
        EachUsedMember(kind::kRcColm, 1, [&](int32_t j, const MemberRec& r) {
            if (SamePointAt(r.x1, r.y1, c.x2, c.y2, 4)) add(r.x1, r.y1, support::kRcColumn, j);
        });
        EachUsedMember(kind::kCgrd, 2, [&](int32_t j, const MemberRec& o) {
            const int16_t code = MemberRelation(o, c);
            if (code == 4 || code == 6) add(c.x2, c.y2, support::kCantilever, j);
        });
        EachUsedMember(kind::kRcGird, 2, [&](int32_t j, const MemberRec& b) {
            if (MemberRelation(b, c) == 6) add(c.x2, c.y2, support::kRcBeam, j);
        });
    } else {
        EachUsedMember(kind::kColm, level - 1, [&](int32_t j, const MemberRec& col) {
            if (PointOnMember(c, col.x1, col.y1) == 3) add(col.x1, col.y1, support::kColumn, j);
        });
        EachUsedMember(kind::kCgrd, level, [&](int32_t j, const MemberRec& o) {
            const int16_t code = MemberRelation(o, c);
            if (code == 4 || code == 6) add(c.x2, c.y2, support::kCantilever, j);
        });
        EachUsedMember(kind::kGird, level, [&](int32_t j, const MemberRec& b) {
            if (MemberRelation(b, c) == 6) add(c.x2, c.y2, support::kBeam, j);
        });
    }
    SupportListReset(2);
    if (found.empty()) return false;
    const Candidate* best = &found[0];
    for (const Candidate& f : found)
        if (f.d < best->d) best = &f;
    SupportList()[0] = best->p;
    return best->p.kind != support::kNone;
}

void PurlinSupportPoints(int32_t n, int16_t level) {
    MemberRec p;
    if (!Read(kind::kMoya, level, n, p)) return;
    // Appending starts at the front of the list without clearing it. When nothing is found the old
    // entries stay, so callers reset the list first.
    int32_t count = 0;
    EachUsedMember(kind::kTuka, level, [&](int32_t j, const MemberRec& t) {
        if (PointOnMember(p, t.x1, t.y1) != 0) Append(count, t.x1, t.y1, support::kStrut, j);
    });
    int purlins = 0;
    EachUsedMember(kind::kMoya, level, [&](int32_t j, const MemberRec& o) {
        const int16_t code = MemberRelation(o, p);
        // Code 3 is the start and code 6 the end. The limit counts purlins, not ends, so the first
        // two visited are taken.
        if ((code != 3 && code != 6) || purlins >= 2) return;
        ++purlins;
        if (code == 3)
            Append(count, p.x1, p.y1, support::kPurlin, j);
        else
            Append(count, p.x2, p.y2, support::kPurlin, j);
    });
    bool canti = false;
    EachUsedMember(kind::kCgrd, level, [&](int32_t j, const MemberRec& c) {
        const int16_t code = MemberRelation(c, p);
        // The first cantilever that fits is taken; codes 1 to 3 place it at the purlin's start and
        // 4 to 6 at its end.
        if (canti || code < 1 || code > 6) return;
        canti = true;
        if (code >= 4)
            Append(count, p.x2, p.y2, support::kCantilever, j);
        else
            Append(count, p.x1, p.y1, support::kCantilever, j);
    });
    // One entry per point: a strut before a cantilever before a purlin.
    auto rank = [](int16_t k) {
        return k == support::kStrut ? 0 : k == support::kCantilever ? 1 : 2;
    };
    std::vector<SupportPoint>& list = SupportList();
    for (int32_t i = 0; i < count; ++i) {
        for (int32_t j = i + 1; j < count; ++j) {
            SupportPoint& a = list[static_cast<size_t>(i)];
            SupportPoint& b = list[static_cast<size_t>(j)];
            // Coordinates are compared exactly. Purlin and cantilever entries copy the purlin's
            // own end points, so they match bit for bit; a strut keeps its own coordinates.
            if (a.x == kDropped || b.x == kDropped || a.x != b.x || a.y != b.y) continue;
            // With a purlin entered first and a cantilever second, rank 1 beats rank 2 and the
            // purlin goes. At equal rank the earlier entry stays.
            SupportPoint& gone = rank(b.kind) < rank(a.kind) ? a : b;
            gone.x = gone.y = kDropped;
        }
    }
    if (count > 0) SortAlong(count, MemberDirection(p));
}

// Returns 3 or 6 when the member supports the segment at its start or end, -1 when it meets it in
// another way, and 0 when it is no support. For segment directions 3 and 4 the member must run
// along the segment and share a stretch with it, and the answer is just -1 or 0.
int16_t PanelSupportTest(const MemberRec& member, const MemberRec& seg) {
    const int16_t d = MemberDirection(seg);
    if (d == 1 || d == 2 || d == 5 || d == 6) {
        const int16_t code = MemberRelation(member, seg);
        if (code == 3 || code == 6) return code;
        if (code == -1 || (code >= 1 && code <= 6)) return -1;
        return 0;
    }
    const int16_t md = MemberDirection(member);
    const bool along = (d == 3 && (md == 2 || md == 6)) || (d == 4 && (md == 1 || md == 5));
    if (!along) return 0;
    SegmentRec part;
    return MemberClip(seg, member, part) == -1 ? -1 : 0;
}

int32_t SupportSearch(const MemberRec& seg, int16_t k, int16_t level, std::vector<int32_t>& members,
                      std::vector<int16_t>& kinds, int16_t mode, int16_t filter) {
    // Numbers already in `members` are not cleared. They count in the result and can end mode 0
    // early, so a fresh search needs zeros or an empty array.
    if (members.empty()) members.assign(2, 0);
    if (kinds.size() < members.size()) kinds.resize(members.size(), 0);
    const int16_t d = MemberDirection(seg);
    const bool panel = d == 3 || d == 4;
    const bool zoned = gModel.ZoningSetting >= 2;
    const auto li = static_cast<int16_t>(level - 1);
    size_t slot = 0;  // mode 1: the current slot
    bool stopped = false;
    MemberRec firstRec;
    bool haveFirst = false;
    int32_t collected = 0;

    auto put = [&](size_t s, int32_t no, int16_t kk) {
        if (s >= members.size()) {
            members.resize(s + 1, 0);
            kinds.resize(s + 1, 0);
        }
        members[s] = no;
        kinds[s] = kk;
    };
    auto filled = [&](size_t s) { return s < members.size() && members[s] != 0; };

    auto consider = [&](int16_t kk, int32_t no, const MemberRec& m) {
        if (!MayMeet(m, seg)) return;
        const int16_t test = PanelSupportTest(m, seg);
        if (test == 0) return;
        // In a shared zone a member must be level, with p4 equal to p5, and lie at the zone's
        // highest or lowest level; a sloping one is no support there.
        if (zoned && ZoneShared(m.zone)) {
            if (!ZeroAt(m.p4 - m.p5, 3)) return;
            if (!ZeroAt(m.p4 - ZoneLevelMax(m.zone, li), 3) &&
                !ZeroAt(m.p4 - ZoneLevelMin(m.zone, li), 3))
                return;
        }
        if (mode == 0) {
            // Mode 0 keeps slot 0 for the start or a general contact and slot 1 for the end. A
            // later member overwrites an earlier one until both slots are filled; for panel
            // directions the first hit ends the search.
            if (test == -1 || test == 3) put(0, no, kk);
            if (test == 6) put(1, no, kk);
            stopped = panel || (filled(0) && filled(1));
        } else if (mode == 1) {
            if (!haveFirst) {
                firstRec = m;
                haveFirst = true;
                put(0, no, kk);
                return;
            }
            const int16_t fd = MemberDirection(firstRec);
            const float a = fd == 1 ? firstRec.x2 : firstRec.y2;
            const float b = fd == 1 ? m.x1 : m.y1;
            // Compared with the first member found, not the last one. If that ends at 2.0, a
            // member of its direction starting at 3.0 opens the next slot, while one starting at
            // 2.0 replaces the number in the current slot.
            if (MemberDirection(m) == fd && !ZeroAt(a - b, 3)) ++slot;
            put(slot, no, kk);
        } else {
            if (!haveFirst) {
                firstRec = m;
                haveFirst = true;
                put(static_cast<size_t>(collected++), no, kk);
                return;
            }
            const bool byY = d == 3;
            const float f = byY ? firstRec.y1 : firstRec.x1;
            const float v = byY ? m.y1 : m.x1;
            const float diff = RoundTo(v - f, 3);
            // Members must lie on the same line as the first one found. Cantilevers may also lie
            // on the side of larger coordinates, so the member visited first sets the reference.
            const bool on = kk == kind::kCgrd ? diff >= 0.0f : diff == 0.0f;
            if (on) put(static_cast<size_t>(collected++), no, kk);
        }
    };

    // Only members that may meet seg count (MayMeet): the member grid, when
    // one is open, offers those and a few more, in number order.
    const float g = NearMargin(seg);
    auto group = [&](int16_t kk) {
        // Once stopped, the remaining kinds are not searched either, so the order of the calls
        // below is an order of preference.
        if (stopped || (filter != 0 && filter != kk)) return;
        EachUsedMemberNearWhile(kk, level, IndexShape::kSegment, std::min(seg.x1, seg.x2) - g,
                                std::min(seg.y1, seg.y2) - g, std::max(seg.x1, seg.x2) + g,
                                std::max(seg.y1, seg.y2) + g, [&](int32_t i, const MemberRec& m) {
                                    consider(kk, i, m);
                                    return !stopped;
                                });
    };
    // Purlins are looked for only under a roof. With the filter set to purlins and another kind in
    // `k`, nothing is searched at all.
    if (k == kind::kRoof) group(kind::kMoya);
    if (filter != kind::kMoya) {
        group(kind::kCgrd);
        if (filter != kind::kCgrd) group(kind::kGird);
    }
    // A panel needs one support, so the answer is 1 whatever else the array holds.
    if (mode == 0 && panel && stopped) return 1;
    int32_t found = 0;
    for (int32_t v : members) found += v != 0 ? 1 : 0;
    return found;
}

int32_t SupportListFilter(int16_t level, std::vector<int32_t>& members,
                          std::vector<int16_t>& kinds) {
    auto used = [&] {
        int32_t n = 0;
        for (int32_t v : members) n += v != 0 ? 1 : 0;
        return n;
    };
    if (members.size() <= 1) return used();
    // Purlins and empty slots are not tested for a wall line. Both arrays are read by the same
    // index, so `kinds` must be at least as long as `members`.
    auto counts = [&](size_t i) {
        return members[i] != 0 && kinds[i] != 0 && kinds[i] != kind::kMoya;
    };
    int32_t considered = 0;
    for (size_t i = 0; i < members.size(); ++i) considered += counts(i) ? 1 : 0;
    // The filter chooses between several carriers. A single one stays even without a wall line
    // beneath it.
    if (considered < 2) return used();
    std::vector<int32_t> keptM;
    std::vector<int16_t> keptK;
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i] == 0) continue;
        // Beam 4 with a wall line, beam 7 without one and purlin 9 leave 4 and 9, and the result
        // is 2.
        if (counts(i) && WallLineUnderMember(level, kinds[i], members[i]) == 0) continue;
        keptM.push_back(members[i]);
        keptK.push_back(kinds[i]);
    }
    // If nothing is left, the arrays keep their length and are filled with zeros; otherwise they
    // shrink to the kept entries, without gaps.
    if (keptM.empty()) {
        std::fill(members.begin(), members.end(), 0);
        std::fill(kinds.begin(), kinds.end(), 0);
        return 0;
    }
    members.swap(keptM);
    kinds.swap(keptK);
    return static_cast<int32_t>(members.size());
}

}  // namespace zel
