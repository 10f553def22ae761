// SEAM: see pending_lookups.h.
#include "model/pending_lookups.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel::pending {

int16_t JikuIntervalFind(float p, int16_t direction) {
    if (direction != 0 && direction != 1) return 0;
    const std::vector<float>& v = gModel.Axes.pos[static_cast<size_t>(direction)];
    const int n = static_cast<int>(v.size()) - 1 + AxisTable::kFirst;  // last axis index
    if (n < 1) return 0;
    auto pos = [&](int i) { return v[static_cast<size_t>(i - AxisTable::kFirst)]; };
    if (RoundTo(p - pos(0), 3) <= 0.0f) return 0;
    if (RoundTo(p - pos(n), 3) >= 0.0f) return static_cast<int16_t>(n - 1);
    int low = 0, high = n;
    for (int step = 0; step < 21; ++step) {
        const int mid = (low + high) / 2;
        int c;
        if (RoundTo(pos(mid) - p, 3) > 0.0f) {
            high = mid;
            c = low;
        } else {
            c = mid;
        }
        const bool upper = high - c == 1;
        const float o = upper ? pos(c) : pos(c - 1);
        const float u = upper ? pos(c + 1) : pos(c);
        const float below = RoundTo(o - p, 3);
        if (below <= 0.0f && u > p) return static_cast<int16_t>(below < 0.0f ? c + 1 : c);
        low = c;
    }
    return 0;
}

// ---- Panel support candidates --------------------------------------------

namespace {

size_t Width(const SupportTable& t) {
    size_t w = 0;
    for (const auto& row : t) w = std::max(w, row.size());
    return w;
}

bool Read(int kind, int level, int32_t no, MemberRec& m) {
    return no > 0 && MemberGet(kind, level, no, m) == 1 && IsUsedSlot(m.x1);
}

int32_t NonEmpty(const SupportTable& t) {
    int32_t n = 0;
    for (const auto& row : t)
        for (int32_t v : row) n += v != 0 ? 1 : 0;
    return n;
}

// Walls (kind 6) of the storey: smallest and largest x of the y-direction
// walls, smallest and largest y of the x-direction walls.
bool OuterWallLines(int storey, float& minX, float& minY, float& maxX, float& maxY) {
    bool fx = false, fy = false;
    minX = minY = 9999.0f;
    maxX = maxY = 0.0f;
    const MemberArray& a = gMembers.plain[kind::kWall];
    if (!a.HasLevel(storey)) return false;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& w = a.At(storey, i);
        if (w.x1 == 0.0f) break;
        if (!IsUsedSlot(w.x1)) continue;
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
    }
    return fx && fy;
}

// -1 on or beyond the outermost wall lines below, a wall number, or 0.
int32_t WallLineUnderMember(int level, int kind, int32_t no) {
    MemberRec m;
    if (level <= 0 || no <= 0 || !Read(kind, level, no, m)) return 0;
    const int16_t d = MemberDirection(m);
    float minX, minY, maxX, maxY;
    if (OuterWallLines(level - 1, minX, minY, maxX, maxY)) {
        if (d == 1 && (RoundTo(m.x1 - minX, 3) <= 0.0f || RoundTo(m.x1 - maxX, 3) >= 0.0f))
            return -1;
        if (d == 2 && (RoundTo(m.y1 - minY, 3) <= 0.0f || RoundTo(m.y1 - maxY, 3) >= 0.0f))
            return -1;
    }
    const MemberArray& a = gMembers.plain[kind::kWall];
    if (!a.HasLevel(level - 1)) return 0;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& w = a.At(level - 1, i);
        if (w.x1 == 0.0f) break;
        if (IsUsedSlot(w.x1) && std::abs(MemberRelation(m, w)) > 6) return i;
    }
    return 0;
}

// Drops the beams and cantilevers with an end strictly inside the
// quadrilateral between two members; the purlin row is never touched.
void SupportsBetweenDrop(int32_t first, int32_t second, int firstKind, int secondKind, int level,
                         SupportTable& table, const std::vector<int16_t>& kinds) {
    MemberRec a, b;
    if (!Read(firstKind, level, first, a) || !Read(secondKind, level, second, b)) return;
    PolyRec q;
    q.x = {a.x1, a.x2, b.x2, b.x1, 0, 0, 0};
    q.y = {a.y1, a.y2, b.y2, b.y1, 0, 0, 0};
    for (size_t r = 1; r < kinds.size() && r < table.size(); ++r) {
        if (kinds[r] != kind::kGird && kinds[r] != kind::kCgrd) continue;
        for (int32_t& no : table[r]) {
            if (no == 0 || (kinds[r] == firstKind && no == first)) continue;
            MemberRec m;
            if (!Read(kinds[r], level, no, m)) continue;
            if (PointInPolyMember(q, m.x1, m.y1) == 1 || PointInPolyMember(q, m.x2, m.y2) == 1)
                no = 0;
        }
    }
}

// Distance from a point to a member's segment.
float SegmentDistance(const MemberRec& m, float px, float py) {
    const float d = PointMemberDistance(m, px, py, nullptr, nullptr, 1);
    if (d >= 0.0f) return d;
    return std::min(PointDistance(m.x1, m.y1, px, py), PointDistance(m.x2, m.y2, px, py));
}

}  // namespace

int32_t PolygonSupportMembers(int level, const PointList& outline,
                              const std::vector<int16_t>& kinds, SupportTable& table,
                              int16_t zoneMask) {
    table.assign(kinds.size(), std::vector<int32_t>(1, 0));
    if (outline.Count() < 2) return -1;
    const Point p0 = outline[outline.first], p1 = outline[outline.first + 1];
    const DirectionCode dd = SegmentDirection(p0.x, p0.y, p1.x, p1.y);
    if (dd == kDirNone) return -1;
    float minX, minY, maxX, maxY;
    PolygonBounds(outline, minX, minY, maxX, maxY);
    const bool zoned = gModel.ZoningSetting != 0 && zoneMask != -1 && zoneMask != 0;
    int32_t taken = 0;
    for (size_t r = 0; r < kinds.size(); ++r) {
        const MemberArray& a = gMembers.plain[static_cast<size_t>(kinds[r])];
        if (!a.HasLevel(level)) continue;
        size_t used = 0;
        for (int32_t i = 1; i <= a.Capacity(); ++i) {
            const MemberRec& m = a.At(level, i);
            if (m.x1 == 0.0f) break;
            if (!IsUsedSlot(m.x1)) continue;
            if (zoned && (m.zone & zoneMask) == 0) continue;
            const int16_t d = MemberDirection(m);
            if ((dd == 1 || dd == 5) && d != 1 && d != 5) continue;
            if ((dd == 2 || dd == 6) && d != 2 && d != 6) continue;
            if (SegmentInPolygon(outline, minX, minY, maxX, maxY, m.x1, m.y1, m.x2, m.y2, 0) == 0)
                continue;
            if (used == Width(table))
                for (auto& row : table) row.resize(used + 1, 0);
            table[r][used++] = i;
            ++taken;
        }
    }
    return taken;
}

int32_t SupportCandidateTrim(int level, const PointList& outline, const std::vector<int16_t>& kinds,
                             SupportTable& table) {
    int32_t present = NonEmpty(table), dropped = 0;
    // Members through a vertex with both ends outside.
    for (size_t r = 0; r < kinds.size() && r < table.size(); ++r) {
        for (int32_t& no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kinds[r], level, no, m)) continue;
            if (PointInPolygon(outline, m.x1, m.y1) != 2 ||
                PointInPolygon(outline, m.x2, m.y2) != 2)
                continue;
            for (const Point& v : outline.pts) {
                if (PointOnSegment(m.x1, m.y1, m.x2, m.y2, v.x, v.y) == 2) {
                    no = 0;
                    ++dropped;
                    break;
                }
            }
        }
    }
    if (outline.Count() < 3) return present - dropped;
    const Point apex = outline[outline.first + 2];
    float h = 9999.0f;
    for (size_t r = 0; r < kinds.size() && r < table.size(); ++r) {
        if (kinds[r] != kind::kMoya) continue;
        for (int32_t no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kinds[r], level, no, m)) continue;
            const float d = PointMemberDistance(m, apex.x, apex.y, nullptr, nullptr, 1);
            if (d > 0.0f && d < h) h = d;
        }
    }
    for (size_t r = 0; r < kinds.size() && r < table.size(); ++r) {
        if (kinds[r] == kind::kMoya) continue;
        for (int32_t& no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kinds[r], level, no, m)) continue;
            const float d = PointMemberDistance(m, apex.x, apex.y, nullptr, nullptr, 1);
            if (d > 0.0f && d < h) {
                no = 0;
                ++dropped;
            }
        }
    }
    return present - dropped;
}

int32_t RoofSupportFilter(const std::vector<int16_t>& kinds, SupportTable& table, int level) {
    if (kinds.empty() || table.empty()) return NonEmpty(table);
    std::vector<int32_t>& purlins = table[0];
    const int pk = kinds[0];
    // Beams and cantilevers along a purlin.
    for (size_t r = 1; r < kinds.size() && r < table.size(); ++r) {
        for (int32_t& no : table[r]) {
            MemberRec m;
            if (no == 0 || !Read(kinds[r], level, no, m)) continue;
            for (int32_t p : purlins) {
                MemberRec pm;
                if (p != 0 && Read(pk, level, p, pm) && std::abs(MemberRelation(m, pm)) > 6) {
                    no = 0;
                    break;
                }
            }
        }
    }
    const size_t width = Width(table);
    auto laterSupport = [&](size_t s) {
        for (size_t r = 1; r < table.size(); ++r)
            for (size_t t = s + 1; t < table[r].size(); ++t)
                if (table[r][t] != 0) return true;
        return false;
    };
    for (size_t s = 0; s < purlins.size(); ++s) {
        if (purlins[s] == 0) continue;
        size_t next = s + 1;
        while (next < purlins.size() && purlins[next] == 0) ++next;
        if (next < purlins.size() && laterSupport(s))
            SupportsBetweenDrop(purlins[s], purlins[next], pk, pk, level, table, kinds);
    }
    // The beam row against the wall lines of the storey below.
    size_t br = 0;
    for (size_t r = 1; r < kinds.size(); ++r)
        if (kinds[r] == kind::kGird) br = r;
    if (br == 0 || br >= table.size()) return NonEmpty(table);
    auto beam = [&](size_t s) { return s < table[br].size() ? table[br][s] : 0; };
    auto dropAgainst = [&](int32_t b, size_t from, size_t to) {
        for (size_t t = from; t <= to && t < purlins.size(); ++t)
            if (purlins[t] != 0)
                SupportsBetweenDrop(b, purlins[t], kind::kGird, pk, level, table, kinds);
    };
    for (size_t s = 0; s < width; ++s) {
        const int32_t w = WallLineUnderMember(level, kind::kGird, beam(s));
        if (w > 0 && s + 1 < width - 1) {
            if (beam(s + 1) != 0 && WallLineUnderMember(level, kind::kGird, beam(s + 1)) == 0)
                dropAgainst(beam(s + 1), s, width - 1);
        } else if (w == -1) {
            dropAgainst(beam(s), s, width - 1);
            break;
        }
    }
    for (size_t s = width; s-- > 1;) {
        if (WallLineUnderMember(level, kind::kGird, beam(s)) > 0 && s > 1 && beam(s - 1) != 0 &&
            WallLineUnderMember(level, kind::kGird, beam(s - 1)) == 0) {
            for (size_t t = s + 1; t-- > 1;)
                if (t < purlins.size() && purlins[t] != 0)
                    SupportsBetweenDrop(beam(s - 1), purlins[t], kind::kGird, pk, level, table,
                                        kinds);
            break;
        }
    }
    return NonEmpty(table);
}

int32_t PurlinSupportFilter(const std::vector<int16_t>& kinds, SupportTable& table, int level) {
    if (kinds.empty() || table.empty()) return 0;
    const int pk = kinds[0];
    const MemberArray& a = gMembers.plain[static_cast<size_t>(pk)];
    const std::vector<int32_t> purlins = table[0];
    for (int32_t p : purlins) {
        MemberRec pm;
        if (p == 0 || !Read(pk, level, p, pm) || !a.HasLevel(level)) continue;
        const float mx = (pm.x1 + pm.x2) / 2, my = (pm.y1 + pm.y2) / 2;
        int32_t nearest = 0;
        float best = 0;
        for (int32_t i = 1; i <= a.Capacity(); ++i) {
            const MemberRec& o = a.At(level, i);
            if (o.x1 == 0.0f) break;
            if (i == p || !IsUsedSlot(o.x1)) continue;
            const float d = SegmentDistance(o, mx, my);
            if (nearest == 0 || d < best) {
                nearest = i;
                best = d;
            }
        }
        if (nearest != 0) SupportsBetweenDrop(p, nearest, pk, pk, level, table, kinds);
    }
    return 0;
}

}  // namespace zel::pending
