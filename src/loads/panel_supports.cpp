/*
 * Finds the purlins, beams and cantilevers that carry a panel, thins them out, and counts or
 * builds the support lines. The steps share a candidate table with one row per kind, in the order
 * of the kind list, holding member numbers, with 0 for an empty or dropped slot. The search fills
 * the table first; the trims and filters then set entries to 0 without moving the others, because
 * some of them compare slots by position. For roofs the purlins have to be the first kind, since
 * the roof filters take row 0 for them and drop entries only from the later rows.
 */
#include "loads/panel_supports.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "loads/near_test.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/sort.h"
#include "model/wooddata.h"
#include "model/zoning.h"

namespace zel {

namespace {

// Stands in all four coordinates of a line taken out of a list. It is assigned and compared as the
// same constant, so the exact comparison holds.
constexpr float kRemoved = 9999.0f;

// The longest row counts; shorter rows have to be read with a bounds test.
size_t Width(const SupportTable& t) {
    size_t w = 0;
    for (const auto& row : t) w = std::max(w, row.size());
    return w;
}

// False for number 0, a failed lookup and an unused slot; m counts only when the result is true.
bool Read(int k, int level, int32_t no, MemberRec& m) {
    return no > 0 && MemberGet(k, level, no, m) == 1 && IsUsedSlot(m.x1);
}

int32_t NonEmpty(const SupportTable& t) {
    int32_t n = 0;
    for (const auto& row : t)
        for (int32_t v : row) n += v != 0 ? 1 : 0;
    return n;
}

// In these line records p1 tells where the line comes from: the member kind, 0 for an outline edge
// not yet marked, or one of the markers kApexLine and kOutlineEdgeLine.
MemberRec Line(float x1, float y1, float x2, float y2, float kind) {
    MemberRec m;
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    m.p1 = kind;
    return m;
}

bool Removed(const MemberRec& l) { return l.x1 == kRemoved; }
void Remove(MemberRec& l) { l.x1 = l.y1 = l.x2 = l.y2 = kRemoved; }

// Takes the record by value, so the caller gets the direction code while its own member keeps its
// point order.
int16_t Normalised(MemberRec m) { return MemberOrder(m); }

// The vertices up to (not including) the repeat of vertex 0.
std::vector<Point> Vertices(const PointList& pl) {
    std::vector<Point> v;
    for (int i = pl.Lower(); i <= pl.Upper(); ++i) {
        const Point p = pl[i];
        // An x of exactly 0 is read as the end of the vertices.
        if (p.x == 0.0f) break;
        if (i > pl.Lower() && SamePointAt(p.x, p.y, pl[pl.Lower()].x, pl[pl.Lower()].y, 4)) break;
        v.push_back(p);
    }
    return v;
}

// The crossings of the member's line with the outline.
std::vector<CrossPoint> Crossings(const PointList& outline, const MemberRec& m) {
    std::vector<CrossPoint> c;
    PolygonLineCross(outline, m.x1, m.y1, m.x2, m.y2, c);
    return c;
}

// Distance from a point to a line member, counted only when the foot of the
// perpendicular lies on it; -1 otherwise.
float FootDistance(const MemberRec& m, float px, float py) {
    return PointMemberDistance(m, px, py, nullptr, nullptr, 1);
}

// The other purlin of the level nearest to the point (foot on the purlin,
// strictly nearer than the best so far); 0 none.
int32_t NearestPurlin(int16_t level, float px, float py, int32_t skip) {
    int32_t best = 0;
    float bestD = 0;
    EachUsedMember(kind::kMoya, level, [&](int32_t i, const MemberRec& o) {
        if (i == skip) return;
        const float d = FootDistance(o, px, py);
        if (d < 0.0f) return;
        // The test for best == 0 lets the first hit in, as bestD starts at 0. At equal distance
        // the purlin met first stays.
        if (best == 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    });
    return best;
}

}  // namespace

// Fills the table with the members that run along the outline's first edge and have a part in the
// region, and returns how many were taken. It returns -1 if the outline has fewer than two points
// or its first edge has no direction. Whoever builds the outline therefore chooses the support
// direction by the edge put first.
int32_t PolygonSupportMembers(int16_t level, const PointList& outline,
                              const std::vector<int16_t>& kinds, SupportTable& table,
                              int16_t zoneMask) {
    // The table is reset before the early returns, so that even with -1 the caller holds one empty
    // slot per kind and no old entries.
    table.assign(kinds.size(), std::vector<int32_t>(1, 0));
    if (outline.Count() < 2) return -1;
    const Point p0 = outline[outline.Lower()], p1 = outline[outline.Lower() + 1];
    const DirectionCode dd = SegmentDirection(p0.x, p0.y, p1.x, p1.y);
    if (dd == kDirNone) return -1;
    float minX, minY, maxX, maxY;
    PolygonBounds(outline, minX, minY, maxX, maxY);
    // The region's box, for the quick test before the exact one.
    MemberRec bounds;
    bounds.x1 = minX;
    bounds.y1 = minY;
    bounds.x2 = maxX;
    bounds.y2 = maxY;
    // A panel without a zone mask is not filtered either.
    const bool zoned = zoneMask != -1 && zoneMask != 0;
    int32_t taken = 0;
    // The index query and the later box test both use a widened region, so the exact test still
    // sees members that only touch the outline.
    const float g = NearMargin(bounds);
    for (size_t r = 0; r < kinds.size(); ++r) {
        size_t used = 0;
        EachUsedMemberNear(kinds[r], level, IndexShape::kSegment, minX - g, minY - g, maxX + g,
                           maxY + g, [&](int32_t i, const MemberRec& m) {
            if (zoned && !ZoneMaskMatch(m.zone, zoneMask)) return;
            const int16_t d = MemberDirection(m);
            // Codes 1 and 5 are treated as one direction, and so are 2 and 6. If the first edge
            // has another code, members of every direction go on to the exact test.
            if ((dd == 1 || dd == 5) && d != 1 && d != 5) return;
            if ((dd == 2 || dd == 6) && d != 2 && d != 6) return;
            if (!MayMeet(m, bounds)) return;
            if (SegmentInPolygon(outline, minX, minY, maxX, maxY, m.x1, m.y1, m.x2, m.y2, 0) == 0)
                return;
            // All rows grow together, which keeps a slot valid in each of them. Three hits in row
            // 0 make every row three wide; one hit in row 1 then gives that number followed by two
            // zeros.
            if (used == Width(table))
                for (auto& row : table) row.resize(used + 1, 0);
            table[r][used++] = i;
            ++taken;
        });
    }
    return taken;
}

// Thins the candidates of a triangular region in two passes and returns how many are left. The
// callers use it only when the outline's shape is a triangle, since the second pass takes the
// third vertex for the apex.
int32_t SupportCandidateTrim(int16_t level, const PointList& outline,
                             const std::vector<int16_t>& kinds, SupportTable& table) {
    const int32_t present = NonEmpty(table);
    int32_t dropped = 0;
    const std::vector<Point> vs = Vertices(outline);
    for (size_t r = 0; r < kinds.size() && r < table.size(); ++r) {
        for (int32_t& no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kinds[r], level, no, m)) continue;
            // First pass: a member with both ends outside that runs through a vertex is dropped,
            // as it may do no more than touch the region there.
            if (PointInPolygon(outline, m.x1, m.y1) != 2 ||
                PointInPolygon(outline, m.x2, m.y2) != 2)
                continue;
            for (const Point& v : vs) {
                if (PointOnSegment(m.x1, m.y1, m.x2, m.y2, v.x, v.y) == 2) {
                    no = 0;
                    ++dropped;
                    break;
                }
            }
        }
    }
    if (vs.size() < 3) return present - dropped;
    // The first edge is the base, so the third vertex lies opposite it.
    const Point apex = vs[2];
    float h = 9999.0f;
    for (size_t r = 0; r < kinds.size() && r < table.size(); ++r) {
        if (kinds[r] != kind::kMoya) continue;
        for (int32_t no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kinds[r], level, no, m)) continue;
            // Second pass: h becomes the distance from the apex to the nearest purlin. A member
            // through the apex (0) or without a foot (-1) is left out.
            const float d = FootDistance(m, apex.x, apex.y);
            if (d > 0.0f && d < h) h = d;
        }
    }
    for (size_t r = 0; r < kinds.size() && r < table.size(); ++r) {
        if (kinds[r] == kind::kMoya) continue;
        for (int32_t& no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kinds[r], level, no, m)) continue;
            const float d = FootDistance(m, apex.x, apex.y);
            // Other members nearer to the apex than that purlin are dropped. With purlins 0.9 and
            // 1.8 away, a beam at 0.5 goes and one at 1.2 stays.
            if (d > 0.0f && d < h) {
                no = 0;
                ++dropped;
            }
        }
    }
    return present - dropped;
}

// Drops beams and cantilevers that end between two members. The two members form a quadrilateral,
// and a candidate with a start or end point inside it is set to 0. Row 0 is not touched, and
// nothing happens if either member cannot be read.
void SupportsBetweenDrop(int32_t first, int32_t second, int16_t firstKind, int16_t secondKind,
                         int16_t level, SupportTable& table, const std::vector<int16_t>& kinds) {
    MemberRec a, b;
    if (!Read(firstKind, level, first, a) || !Read(secondKind, level, second, b)) return;
    PolyRec q;
    // The corners go along the first member and back along the second. Both have to run the same
    // way, or the sides would cross.
    q.x = {a.x1, a.x2, b.x2, b.x1, 0, 0, 0};
    q.y = {a.y1, a.y2, b.y2, b.y1, 0, 0, 0};
    for (size_t r = 1; r < kinds.size() && r < table.size(); ++r) {
        if (kinds[r] != kind::kGird && kinds[r] != kind::kCgrd) continue;
        for (int32_t& no : table[r]) {
            // The first member is spared when it stands in the table itself.
            if (no == 0 || (kinds[r] == firstKind && no == first)) continue;
            MemberRec m;
            if (!Read(kinds[r], level, no, m)) continue;
            // Only result 1 drops a candidate; an end on the quadrilateral's edge gives another
            // code and leaves it in.
            if (PointInPolyMember(q, m.x1, m.y1) == 1 || PointInPolyMember(q, m.x2, m.y2) == 1)
                no = 0;
        }
    }
}

// Thins the beam and cantilever rows of a roof table in three steps: against purlins on the same
// line, between neighbouring purlins, and between beams and purlins with regard to the walls
// below. Returns the number of entries left, purlins included.
int32_t RoofSupportFilter(const std::vector<int16_t>& kinds, SupportTable& table, int16_t level) {
    if (kinds.empty() || table.empty()) return NonEmpty(table);
    const int16_t pk = kinds[0];
    // Beams and cantilevers along a purlin.
    for (size_t r = 1; r < kinds.size() && r < table.size(); ++r) {
        for (int32_t& no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kinds[r], level, no, m)) continue;
            for (int32_t p : table[0]) {
                MemberRec pm;
                // A relation beyond 6 in either sense is how this code recognises two members that
                // share a length on one line.
                if (p != 0 && Read(pk, level, p, pm) && std::abs(MemberRelation(m, pm)) > 6) {
                    no = 0;
                    break;
                }
            }
        }
    }
    std::vector<int32_t>& purlins = table[0];
    const size_t width = Width(table);
    // True if a beam or cantilever row still has an entry in a slot after s.
    auto laterSupport = [&](size_t s) {
        for (size_t r = 1; r < table.size(); ++r)
            for (size_t t = s + 1; t < table[r].size(); ++t)
                if (table[r][t] != 0) return true;
        return false;
    };
    for (size_t s = 0; s < purlins.size(); ++s) {
        if (purlins[s] == 0) continue;
        // Empty slots are skipped to find the next purlin: from {4, 0, 7} the pair is 4 and 7. It
        // is used only if a later row has an entry in slot 1 or beyond.
        size_t next = s + 1;
        while (next < purlins.size() && purlins[next] == 0) ++next;
        if (next < purlins.size() && laterSupport(s))
            SupportsBetweenDrop(purlins[s], purlins[next], pk, pk, level, table, kinds);
    }
    // The beam row against the wall lines of the storey below.
    size_t br = 0;
    for (size_t r = 1; r < kinds.size(); ++r)
        if (kinds[r] == kind::kGird) br = r;
    // Row 0 belongs to the purlins, so br = 0 means that the kinds hold no beam row.
    if (br == 0 || br >= table.size()) return NonEmpty(table);
    // Reads 0 past the end of the row, so the loops below can run over the full table width.
    auto beam = [&](size_t s) { return s < table[br].size() ? table[br][s] : 0; };
    // Above 0 for a wall under the beam, 0 for none or an empty slot, -1 for a beam on or beyond
    // the outermost walls.
    auto wall = [&](size_t s) { return WallLineUnderMember(level, kind::kGird, beam(s)); };
    auto dropAgainst = [&](int32_t b, size_t from, size_t to) {
        for (size_t t = from; t <= to && t < purlins.size(); ++t)
            if (purlins[t] != 0)
                SupportsBetweenDrop(b, purlins[t], kind::kGird, pk, level, table, kinds);
    };
    // Slots counted from 0 here: slot s + 1 of the table.
    for (size_t s = 0; s < width; ++s) {
        const int32_t w = wall(s);
        // Beam s stands on a wall and the next one does not: the area between that next beam and
        // each purlin from slot s on is cleared. The bound keeps the next beam off the last
        // column.
        if (w > 0 && s + 1 < width - 1) {
            if (beam(s + 1) != 0 && wall(s + 1) == 0) dropAgainst(beam(s + 1), s, width - 1);
        } else if (w == -1) {
            // A beam at the outer walls is used itself, and the forward pass ends with it.
            dropAgainst(beam(s), s, width - 1);
            break;
        }
    }
    // The same from the far end: a beam on a wall whose predecessor has none. The predecessor is
    // paired with the purlins in slots s down to 1, for s = 3 slots 3, 2 and 1. The pass ends
    // after the first such beam.
    for (size_t s = width; s-- > 1;) {
        if (wall(s) > 0 && s > 1 && beam(s - 1) != 0 && wall(s - 1) == 0) {
            for (size_t t = s + 1; t-- > 1;)
                if (t < purlins.size() && purlins[t] != 0)
                    SupportsBetweenDrop(beam(s - 1), purlins[t], kind::kGird, pk, level, table,
                                        kinds);
            break;
        }
    }
    return NonEmpty(table);
}

// Pairs each purlin of the table with the nearest other purlin of the whole level, measured from
// its midpoint, and drops what ends between the two. The result is the changed table; the return
// value is 0 in every case.
int32_t PurlinSupportFilter(const std::vector<int16_t>& kinds, SupportTable& table, int16_t level) {
    if (kinds.empty() || table.empty()) return 0;
    const int16_t pk = kinds[0];
    const std::vector<int32_t> purlins = table[0];
    for (int32_t p : purlins) {
        MemberRec pm;
        if (p == 0 || !Read(pk, level, p, pm)) continue;
        const int32_t nearest = NearestPurlin(level, (pm.x1 + pm.x2) / 2, (pm.y1 + pm.y2) / 2, p);
        if (nearest != 0) SupportsBetweenDrop(p, nearest, pk, pk, level, table, kinds);
    }
    return 0;
}

// Members are read on level 2 whatever level the table was built for, so it has to be a table of
// that level. Rows after the first are thinned, and the number of entries left comes back.
int32_t GirdCandidateTrim(const std::vector<int16_t>& kinds, SupportTable& table) {
    for (size_t r = 1; r < kinds.size() && r < table.size(); ++r) {
        if (kinds[r] != kind::kGird) continue;
        for (int32_t& no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kind::kGird, 2, no, m)) continue;
            if (m.p2 >= m.p3 || RcHariAlongGird(no) > 0) no = 0;
        }
    }
    return NonEmpty(table);
}

// Counts the support lines by sorting copies of the candidates in a one-level array of their own.
// The table and the stored members stay as they are.
int32_t SupportLineCount(const std::vector<int16_t>& kinds, const SupportTable& table,
                         int16_t level) {
    if (Width(table) <= 1 && kinds.size() == 1) return 0;
    std::vector<MemberRec> recs;
    for (size_t r = 0; r < kinds.size() && r < table.size(); ++r)
        for (int32_t no : table[r]) {
            MemberRec m;
            if (no != 0 && Read(kinds[r], level, no, m)) recs.push_back(m);
        }
    // No candidate, no line.
    if (recs.empty()) return 0;
    MemberArray list(1, 1, static_cast<int32_t>(recs.size()));
    for (size_t i = 0; i < recs.size(); ++i) list.At(1, static_cast<int32_t>(i + 1)) = recs[i];
    MemberArraySort(list, -1);
    const MemberRec& first = list.At(1, 1);
    int32_t count = 1;
    for (int32_t i = 2; i <= list.Capacity(); ++i) {
        const MemberRec& m = list.At(1, i);
        if (IsEmptySlot(m.x1)) break;
        if (MemberDirection(m) == kDirNone) continue;
        // A member that starts exactly where the first one ends continues it and is not counted.
        // For (1,1)-(1,3), (1,3)-(1,5) and (3,1)-(3,5), in this order, the result is 2.
        if (m.x1 != first.x2 || m.y1 != first.y2) ++count;
    }
    return count;
}

// Orders the end points of each line, sorts the lines across the support direction and then along
// it, and cuts the removed ones off the end. Returns the number left. Adjacent entries are then
// neighbouring lines, which the merging and extending steps rely on.
int32_t SupportLineSort(int16_t direction, std::vector<MemberRec>& lines) {
    for (MemberRec& l : lines) {
        if (Removed(l)) continue;
        MemberOrder(l);
        // A start coordinate of exactly 0 counts as not set, and the line is taken out.
        if (l.x1 == 0.0f || l.y1 == 0.0f || l.x1 == kRemoved || l.y1 == kRemoved) Remove(l);
    }
    const bool byX = direction == 1 || direction == 5;
    const bool byY = direction == 2 || direction == 6;
    auto across = [&](const MemberRec& l) { return byX ? l.x1 : l.y1; };
    auto along = [&](const MemberRec& l) { return byX ? l.y1 : l.x1; };
    if (byX || byY) {
        std::stable_sort(lines.begin(), lines.end(), [&](const MemberRec& a, const MemberRec& b) {
            if (Removed(a) != Removed(b)) return !Removed(a);
            // Rounding puts lines of one axis together in spite of small differences: 1.8201 and
            // 1.8199 both give 1.820, and the position along the line then decides. Comparing
            // rounded keys also keeps the order consistent for the sort.
            const float ka = RoundTo(across(a), 3), kb = RoundTo(across(b), 3);
            if (ka != kb) return ka < kb;
            return along(a) < along(b);
        });
    } else {
        // For other directions the lines keep their order, and only the removed ones move to the
        // end.
        std::stable_partition(lines.begin(), lines.end(),
                              [](const MemberRec& l) { return !Removed(l); });
    }
    while (!lines.empty() && Removed(lines.back())) lines.pop_back();
    return static_cast<int32_t>(lines.size());
}

// Builds the sorted support lines of a region from its outline edges, its apexes and the
// candidates of the table, and returns their number, 0 if there are fewer than two vertices.
// Outline edges carry p1 = 0 until the overlaps are settled. The table changes too: candidates
// found to lie on side edges are set to 0 in the caller's copy.
int32_t SupportLinesMake(const std::vector<int16_t>& kinds, int16_t level, SupportTable& table,
                         std::vector<MemberRec>& lines, const PointList& outline,
                         int16_t shapeClass) {
    lines.clear();
    const std::vector<Point> vs = Vertices(outline);
    if (vs.size() < 2) return 0;
    // 1. The first edge gives the support direction.
    MemberRec first = Line(vs[0].x, vs[0].y, vs[1].x, vs[1].y, 0);
    const int16_t D = MemberOrder(first);
    lines.push_back(first);
    // 2. The later edges along it.
    const size_t n = vs.size();
    for (size_t k = 1; k < n; ++k) {
        const Point a = vs[k], b = vs[(k + 1) % n];
        // A closed rectangle has 5 points for 4 vertices, so the edge from the last vertex back to
        // the first is taken. With 4 points the list is open and that edge does not exist.
        if ((k + 1 == n) && outline.Count() <= static_cast<int>(n)) break;  // open list
        const bool along = (D == 1 && ZeroAt(a.x - b.x, 4)) || (D == 2 && ZeroAt(a.y - b.y, 4));
        if (along) lines.push_back(Line(a.x, a.y, b.x, b.y, 0));
    }
    // 3. The apexes of a triangle.
    if (shapeClass == 3) {
        // The count is fixed before the loop, so a vertex is compared with the edges only and not
        // with apexes just added.
        const size_t listed = lines.size();
        for (const Point& v : vs) {
            bool onLine = false;
            for (size_t i = 0; i < listed && !onLine; ++i)
                onLine = SamePointAt(v.x, v.y, lines[i].x1, lines[i].y1, 4) ||
                         SamePointAt(v.x, v.y, lines[i].x2, lines[i].y2, 4);
            // An apex enters as a line of length 0, which lets it take part in the sorting as the
            // end of the region.
            if (!onLine) lines.push_back(Line(v.x, v.y, v.x, v.y, kApexLine));
        }
    }
    // 4. Candidates across the direction lying on an edge of the region.
    for (size_t r = 0; r < kinds.size() && r < table.size(); ++r) {
        for (int32_t& no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kinds[r], level, no, m) || Normalised(m) == D) continue;
            for (size_t k = 0; k < n; ++k) {
                const Point a = vs[k], b = vs[(k + 1) % n];
                if (std::abs(MemberRelation(m, Line(a.x, a.y, b.x, b.y, 0))) > 6) {
                    // Such a member runs along a side of the region rather than across the span,
                    // so it must not become a support line in the next step.
                    no = 0;
                    break;
                }
            }
        }
    }
    // 5. The candidates, clipped to the outline where they run out of it.
    for (size_t r = 0; r < kinds.size() && r < table.size(); ++r) {
        for (int32_t no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kinds[r], level, no, m)) continue;
            MemberRec l = m;
            l.p1 = kinds[r];
            const bool startOut = PointInPolygon(outline, m.x1, m.y1) == 2;
            const bool endOut = PointInPolygon(outline, m.x2, m.y2) == 2;
            if (startOut || endOut) {
                const std::vector<CrossPoint> c = Crossings(outline, m);
                // The start takes the first crossing and the end the second, which needs the
                // crossings in order along the member. With an outline from x = 1 to 5, a member
                // from 0 to 7 is cut to 1 and 5. An end without its crossing stays where it is.
                if (startOut && !c.empty()) {
                    l.x1 = c[0].x;
                    l.y1 = c[0].y;
                }
                if (endOut && c.size() >= 2) {
                    l.x2 = c[1].x;
                    l.y2 = c[1].y;
                }
            }
            lines.push_back(l);
        }
    }
    // 6. An apex that another line starts or ends at.
    for (MemberRec& a : lines) {
        if (Removed(a) || a.p1 != kApexLine) continue;
        for (const MemberRec& o : lines) {
            if (&o == &a || Removed(o) || o.p1 == kApexLine) continue;
            if (SamePointAt(a.x1, a.y1, o.x1, o.y1, 4) || SamePointAt(a.x1, a.y1, o.x2, o.y2, 4)) {
                // The other line already supports the region at this point, so the point line
                // would count it twice.
                Remove(a);
                break;
            }
        }
    }
    SupportLineSort(D, lines);
    // 8. Lines of one direction and kind continuing one another become one.
    for (size_t i = 0; i < lines.size(); ++i) {
        MemberRec& l = lines[i];
        if (Removed(l)) continue;
        const int16_t d = MemberDirection(l);
        for (size_t j = i + 1; j < lines.size(); ++j) {
            MemberRec& o = lines[j];
            if (Removed(o) || MemberDirection(o) != d || o.p1 != l.p1) continue;
            if (SamePointAt(o.x1, o.y1, l.x2, l.y2, 3)) {
                // The line grows while the search goes on, so 1 to 3, 3 to 5 and 5 to 7 become 1
                // to 7 in one pass.
                l.x2 = o.x2;
                l.y2 = o.y2;
                Remove(o);
            } else if (ZeroAt(o.x1 - l.x2, 3)) {
                break;
            }
        }
    }
    SupportLineSort(D, lines);
    // 10. Of two overlapping lines the shorter stays.
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size(); ++j) {
            MemberRec& a = lines[i];
            MemberRec& b = lines[j];
            if (Removed(a) || Removed(b)) continue;
            if (std::abs(MemberRelation(a, b)) <= 6) continue;
            // The longer goes; of two equally long ones the later.
            const bool aLonger = MemberLength(a) > MemberLength(b);
            MemberRec& kept = aLonger ? b : a;
            MemberRec& gone = aLonger ? a : b;
            // An outline edge that stays in place of a member takes over the member's kind, so
            // that the line is still known to have a real support. Values of 90 and above are not
            // passed on.
            if (kept.p1 == 0 && gone.p1 > 0 && gone.p1 < 90) kept.p1 = gone.p1;
            Remove(gone);
        }
    }
    SupportLineSort(D, lines);
    // The marker is set only now, because the overlap step recognises an outline edge by p1 = 0.
    for (MemberRec& l : lines)
        if (l.p1 == 0) l.p1 = kOutlineEdgeLine;
    // 12. Inner lines reach the outline.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        MemberRec& l = lines[i];
        const int16_t cs = PointInPolygon(outline, l.x1, l.y1);
        const int16_t ce = PointInPolygon(outline, l.x2, l.y2);
        if (cs > 99 && ce > 99) continue;
        const std::vector<CrossPoint> c = Crossings(outline, l);
        if (c.empty()) continue;
        // An end that is still outside is brought back to its crossing with the outline.
        if (cs == 2) {
            l.x1 = c[0].x;
            l.y1 = c[0].y;
        } else if (ce == 2) {
            if (c.size() >= 2) {
                l.x2 = c[1].x;
                l.y2 = c[1].y;
            }
        } else if (cs == 1 && ce == 1 && (lines[i - 1].p1 > 90 || lines[i + 1].p1 > 90) &&
                   c.size() >= 2) {
            // A line with both ends inside is stretched to the outline only next to a line with a
            // p1 above 90.
            l.x1 = c[0].x;
            l.y1 = c[0].y;
            l.x2 = c[1].x;
            l.y2 = c[1].y;
        }
    }
    std::erase_if(lines, Removed);
    return static_cast<int32_t>(lines.size());
}

// Gets the x range from the walls of direction 1 and the y range from those of direction 2. True
// only if both directions occur; otherwise a range may still hold its start values 9999 and 0 and
// must not be used.
bool OuterWallLines(int16_t storey, float& minX, float& minY, float& maxX, float& maxY) {
    bool fx = false, fy = false;
    minX = minY = 9999.0f;
    maxX = maxY = 0.0f;
    EachUsedMember(kind::kWall, storey, [&](int32_t, const MemberRec& w) {
        const int16_t d = MemberDirection(w);
        if (d == 1) {
            fx = true;
            minX = std::min({minX, w.x1, w.x2});
            maxX = std::max({maxX, w.x1, w.x2});
        } else if (d == 2) {
            fy = true;
            minY = std::min({minY, w.y1, w.y2});
            maxY = std::max({maxY, w.y1, w.y2});
        }
    });
    return fx && fy;
}

// Returns the number of the first wall of the storey below that shares a length with the member, 0
// if there is none or the member cannot be read, and -1 if the member lies on or beyond the
// outermost walls. Callers have to test for -1 separately from 0.
int32_t WallLineUnderMember(int16_t level, int16_t k, int32_t no) {
    MemberRec m;
    if (level <= 0 || no <= 0 || !Read(k, level, no, m)) return 0;
    const int16_t d = MemberDirection(m);
    float minX, minY, maxX, maxY;
    if (OuterWallLines(static_cast<int16_t>(level - 1), minX, minY, maxX, maxY)) {
        // With outer walls at x = 1 and x = 9, a member of direction 1 at 1 or 9 gives -1 even
        // though a wall lies under it. At x = 5 the walls are searched.
        if (d == 1 && (RoundTo(m.x1 - minX, 3) <= 0.0f || RoundTo(m.x1 - maxX, 3) >= 0.0f))
            return -1;
        if (d == 2 && (RoundTo(m.y1 - minY, 3) <= 0.0f || RoundTo(m.y1 - maxY, 3) >= 0.0f))
            return -1;
    }
    int32_t found = 0;
    EachUsedMember(kind::kWall, level - 1, [&](int32_t i, const MemberRec& w) {
        if (found == 0 && std::abs(MemberRelation(m, w)) > 6) found = i;
    });
    return found;
}

// ---- Support counts of panels ---------------------------------------------

namespace {

// The closed outline of a polygon member: three vertices are always closed,
// up to six when the last differs from the first; seven stay open.
void PolyOutline(const PolyRec& p, PointList& out) {
    PolyPointsGet(p, out);
    const int n = out.Count();
    if (n == 0) return;
    const Point f = out[out.Lower()], l = out[out.Upper()];
    if (n == 3 || (n < 7 && !SamePointAt(f.x, f.y, l.x, l.y, 3))) out.Add(f.x, f.y);
}

// Brings a rectangle or a polygon member into one outline form and hands back its zone and p2 as
// well. False means an unused or unreadable member; the outline is then not to be used.
bool PanelOutline(int k, int level, int32_t no, PointList& out, int16_t& zone, float& roofLevel) {
    out = PointList(0);
    if (k >= kind::kFlor && k <= kind::kRoof) {
        MemberRec m;
        if (MemberGet(k, level, no, m) != 1 || !IsUsedSlot(m.x1)) return false;
        zone = m.zone;
        roofLevel = m.p2;
        MemberOrder(m);
        // The diagonal's direction is the load direction: 3 spans in y
        // (supports along x), 4 spans in x (supports along y).
        if (m.y2 >= m.y1) {
            // The candidate search takes its direction from the first edge, so the two lists
            // differ in which side comes first. (1,1)-(3,4) starts with (1,1)-(3,1) along x, while
            // (1,4)-(3,1) starts with (1,4)-(1,1) along y.
            out.pts = {{m.x1, m.y1}, {m.x2, m.y1}, {m.x2, m.y2}, {m.x1, m.y2}, {m.x1, m.y1}};
        } else {
            out.pts = {{m.x1, m.y1}, {m.x1, m.y2}, {m.x2, m.y2}, {m.x2, m.y1}, {m.x1, m.y1}};
        }
        return true;
    }
    PolyRec p;
    if (!PolyMemberGet(k, level, no, p) || !(p.x[0] > 0.0f && p.x[0] < 999.0f)) return false;
    zone = p.zone;
    roofLevel = p.p2;
    PolyOutline(p, out);
    return out.Count() > 0;
}

// The nearest purlins on either side of purlin p whose spans overlap it.
std::vector<int32_t> NearestPurlins(int level, int32_t p) {
    std::vector<int32_t> found;
    MemberRec pm;
    if (MemberGet(kind::kMoya, level, p, pm) != 1 || !IsUsedSlot(pm.x1)) return found;
    const int16_t d = MemberDirection(pm);
    if (d != 1 && d != 2) return found;
    auto along = [d](const MemberRec& m, bool hi) {
        const float a = d == 1 ? m.y1 : m.x1, b = d == 1 ? m.y2 : m.x2;
        return hi ? std::max(a, b) : std::min(a, b);
    };
    auto across = [d](const MemberRec& m) { return d == 1 ? m.x1 : m.y1; };
    int32_t below = 0, above = 0;
    float bestBelow = 0, bestAbove = 0;
    EachUsedMember(kind::kMoya, level, [&](int32_t i, const MemberRec& o) {
        if (i == p || MemberDirection(o) != d) return;
        // Spans that only touch at their ends still count as overlapping.
        if (along(o, true) < along(pm, false) || along(o, false) > along(pm, true)) return;
        // Signed distance from purlin p; one on the same line gives 0 and belongs to neither side.
        // With p at 3.0 and others at 1.2, 2.1 and 3.9 the offsets are -1.8, -0.9 and 0.9, so 2.1
        // and 3.9 are taken.
        const float off = RoundTo(across(o) - across(pm), 4);
        if (off < 0.0f && (below == 0 || off > bestBelow)) {
            below = i;
            bestBelow = off;
        } else if (off > 0.0f && (above == 0 || off < bestAbove)) {
            above = i;
            bestAbove = off;
        }
    });
    if (below != 0) found.push_back(below);
    if (above != 0) found.push_back(above);
    return found;
}

}  // namespace

// Counts the support lines under a polygon given as a record, on the level the caller names. The
// region kind decides which member kinds are searched; an unlisted kind or an empty outline gives
// 0.
int32_t PolygonSupportCount(const PolyRec& rec, int16_t level, int16_t regionKind) {
    std::vector<int16_t> kinds;
    const bool roof = regionKind == kind::kRoof || regionKind == kind::kYane3;
    if (roof)
        kinds = {kind::kMoya, kind::kGird, kind::kCgrd};
    else if (regionKind == kind::kFlor || regionKind == kind::kYuka3 || regionKind == kind::kBalc3)
        kinds = {kind::kGird, kind::kCgrd, kind::kRcGird};
    else
        return 0;
    PointList outline;
    PolyOutline(rec, outline);
    if (outline.Count() == 0) return 0;
    SupportTable table;
    const int32_t found = PolygonSupportMembers(level, outline, kinds, table, rec.zone);
    if (found < 0) return 0;
    // The roof filters compare candidates with one another, so they run only from two candidates
    // up.
    if (!roof || found <= 1) {
        if (gModel.MixStructureKind != 0 && gModel.Mix2FlorKind == 1 && level == 2)
            GirdCandidateTrim(kinds, table);
    } else {
        RoofSupportFilter(kinds, table, level);
        PurlinSupportFilter(kinds, table, level);
    }
    // The shape test gets a copy, which leaves the outline as built for the trim after it.
    PointList shape = outline;
    if (std::abs(PolygonShape(shape)) == 3) SupportCandidateTrim(level, outline, kinds, table);
    const int32_t n = SupportLineCount(kinds, table, level);
    if (n < 2) return n;
    // Every slot of the table takes part, the last one included.
    std::vector<MemberRec> listed;
    for (size_t r = 0; r < kinds.size() && r < table.size(); ++r) {
        // For this kind only the purlins are looked at for lines that continue one another.
        if (regionKind == kind::kYane3 && kinds[r] != kind::kMoya) continue;
        for (int32_t no : table[r]) {
            MemberRec m;
            if (no != 0 && Read(kinds[r], level, no, m)) listed.push_back(m);
        }
    }
    if (listed.size() <= 1) return 1;
    int32_t joins = 0;
    for (size_t i = 0; i < listed.size(); ++i)
        for (size_t j = i + 1; j < listed.size(); ++j)
            if (MemberDirection(listed[i]) == MemberDirection(listed[j]) &&
                SamePointAt(listed[i].x2, listed[i].y2, listed[j].x1, listed[j].y1, 3))
                ++joins;
    // The lower limit of 1 keeps a panel with candidates from being reported as unsupported.
    return std::max(n - joins, 1);
}

// Counts the support lines under a stored panel, rectangle or polygon: outline, candidate search,
// trim for triangles, roof filters, then joining within each row. An unknown kind, a number below
// 1 or an unused slot gives 0, the same as a panel without support.
int16_t PanelSupportCount(int k, int v, int32_t no) {
    const bool roof = k == kind::kRoof || k == kind::kYane3;
    const bool floorLike =
        k == kind::kFlor || k == kind::kBalc || k == kind::kYuka3 || k == kind::kBalc3;
    if ((!roof && !floorLike) || no < 1) return 0;
    PointList outline;
    int16_t zone = 0;
    float roofLevel = 0;
    if (!PanelOutline(k, v, no, outline, zone, roofLevel)) return 0;

    std::vector<int16_t> kinds;
    int level = v;
    if (roof) {
        kinds = {kind::kMoya, kind::kGird, kind::kCgrd};
        // A roof panel is carried by members p2 levels above its own; the fraction is cut off.
        level = v + static_cast<int>(roofLevel);
    } else if (v == 2 && gModel.MixStructureKind != 0 && gModel.Mix2FlorKind != 1) {
        // On level 2 of a mixed structure without a timber second floor, kRcGird takes the place
        // of kGird.
        kinds = {kind::kCgrd, kind::kRcGird};
    } else {
        kinds = {kind::kGird, kind::kCgrd};
    }
    const auto lv = static_cast<int16_t>(level);

    SupportTable table;
    const int32_t n = PolygonSupportMembers(lv, outline, kinds, table, zone);
    // A single candidate is one line whatever its kind, so it returns before the final count,
    // which leaves the kCgrd row out. The -1 of the search becomes 0.
    if (n <= 1) return static_cast<int16_t>(std::max(n, 0));

    PointList shape = outline;
    if (std::abs(PolygonShape(shape)) == 3) SupportCandidateTrim(lv, outline, kinds, table);

    if (roof) {
        // The thinning looks at the neighbouring purlins too; only what it
        // drops from the beam and cantilever rows is kept.
        SupportTable work = table;
        for (int32_t p : table[0]) {
            if (p == 0) continue;
            for (int32_t q : NearestPurlins(level, p)) {
                if (std::find(work[0].begin(), work[0].end(), q) != work[0].end()) continue;
                auto slot = std::find(work[0].begin(), work[0].end(), 0);
                if (slot != work[0].end()) {
                    *slot = q;
                } else {
                    // A new column goes into every row, since the filters compare purlins and
                    // beams by slot.
                    for (auto& row : work) row.push_back(0);
                    work[0].back() = q;
                }
            }
        }
        RoofSupportFilter(kinds, work, lv);
        PurlinSupportFilter(kinds, work, lv);
        // The slots of both tables still match, because work was only widened at its end. Row 0 is
        // not copied back, so the added neighbours are not counted.
        for (size_t r = 1; r < table.size(); ++r)
            for (size_t s = 0; s < table[r].size(); ++s)
                if (s >= work[r].size() || work[r][s] == 0) table[r][s] = 0;
    }

    // Members of a row that continue one another form one support line.
    int16_t count = 0;
    for (size_t r = 0; r < table.size(); ++r) {
        std::vector<MemberRec> recs;
        for (int32_t no2 : table[r]) {
            MemberRec m;
            if (no2 != 0 && Read(kinds[r], level, no2, m)) recs.push_back(m);
        }
        std::vector<bool> live(recs.size(), true);
        for (size_t i = 0; i < recs.size(); ++i) {
            if (!live[i]) continue;
            const int16_t d = MemberDirection(recs[i]);
            for (size_t j = i + 1; j < recs.size(); ++j) {
                if (!live[j] || MemberDirection(recs[j]) != d) continue;
                if (SamePointAt(recs[j].x1, recs[j].y1, recs[i].x2, recs[i].y2, 4)) {
                    recs[i].x2 = recs[j].x2;
                    recs[i].y2 = recs[j].y2;
                    live[j] = false;
                    // The loop step then goes on at i + 1. With 1 to 3, 5 to 7 and 3 to 5 in this
                    // order, the first line grows to 5 at the third record, and the second look
                    // finds 5 to 7.
                    j = i;  // the line grew: look again from the start
                }
            }
        }
        // Lines of this kind are joined like the others but do not add to the count.
        if (kinds[r] == kind::kCgrd) continue;
        // Lines are joined within a row only, so a beam continuing a purlin counts as a second
        // line.
        count = static_cast<int16_t>(count + std::count(live.begin(), live.end(), true));
    }
    return count;
}

}  // namespace zel
