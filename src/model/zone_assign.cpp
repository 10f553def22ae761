#include "model/zone_assign.h"

#include <algorithm>

#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/polygon.h"
#include "model/wooddata.h"
#include "model/zoning.h"

namespace zel {

namespace {

struct Rect {
    float xmin, ymin, xmax, ymax;
    int16_t zone;
};

// The zone rectangles up to the first empty slot, deleted ones left out.
std::vector<Rect> ZoneRects() {
    std::vector<Rect> out;
    const MemberArray& a = gMembers.plain[kind::kZoning];
    if (!a.HasLevel(1)) return out;
    const MemberRec* r = a.LevelData(1);
    for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x1); ++i) {
        if (IsDeletedSlot(r[i].x1)) continue;
        out.push_back({std::min(r[i].x1, r[i].x2), std::min(r[i].y1, r[i].y2),
                       std::max(r[i].x1, r[i].x2), std::max(r[i].y1, r[i].y2), r[i].zone});
    }
    return out;
}

bool Inside(const Rect& r, float x, float y) {
    return PointInRect(r.xmin, r.ymin, r.xmax, r.ymax, x, y) == 0;
}

bool PointKind(int16_t k) { return k == kind::kColm || k == kind::kTuka || k == kind::kRcColm; }

bool SingleClass(int16_t bits) { return bits != 0 && (bits & (bits - 1)) == 0; }

struct PointZones {
    int16_t mask = 1;
    int16_t edgeBits = 0;
};

PointZones ZonesAt(const std::vector<Rect>& rects, float x, float y) {
    PointZones p;
    int16_t mask = 0;
    for (const Rect& r : rects) {
        int16_t edge = 1;
        if (PointInRect(r.xmin, r.ymin, r.xmax, r.ymax, x, y, &edge) != 0) continue;
        if (r.zone > 0 && r.zone < 15) mask = static_cast<int16_t>(mask | (1 << r.zone));
        if (edge > 0) p.edgeBits = static_cast<int16_t>(p.edgeBits | (1 << (edge / 10 - 1)));
    }
    p.mask = mask ? mask : 1;
    return p;
}

int16_t Decide(const PointZones& s, const PointZones* e, bool pointKind) {
    const int16_t sp = SingleClass(s.edgeBits) ? static_cast<int16_t>(s.mask | 1) : s.mask;
    if (pointKind || e == nullptr) return sp;
    const int16_t S = s.mask, E = e->mask;
    if (S == 1 && E == 1) return 1;
    if (s.edgeBits == 0 && e->edgeBits == 0) return static_cast<int16_t>(S | E);
    if (s.edgeBits == e->edgeBits) return static_cast<int16_t>(sp | E);
    if (s.edgeBits != 0 || (e->edgeBits != 0 && !SingleClass(e->edgeBits) && !ZoneShared(E))) {
        if ((e->edgeBits != 0 || SingleClass(s.edgeBits)) && S != E)
            return static_cast<int16_t>(sp | E);
        return E;
    }
    return S;
}

// Kinds whose members show that zone data are present, and how.
bool ExaminedForPresence(int k) {
    return k != kind::kTuka && k != kind::kMoya && k != kind::kFlor && k != kind::kBalc &&
           k != kind::kRoof && k != kind::kTempPoint && k != kind::kYanemem;
}

bool ZoneDataPresent(const std::vector<Rect>& rects) {
    for (const Rect& z : rects) {
        for (int k = 1; k <= 28; ++k) {
            if (!ExaminedForPresence(k)) continue;
            const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
            if (!a.Created()) continue;
            const bool point = MemberKindInfoOf(k).form == MemberForm::kPoint;
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                const MemberRec* r = a.LevelData(lv);
                for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x1); ++i) {
                    if (Inside(z, r[i].x1, r[i].y1)) return true;
                    if (!point && Inside(z, r[i].x2, r[i].y2)) return true;
                }
            }
        }
    }
    return false;
}

bool Equal3(float a, float b) { return RoundTo(a, 3) == RoundTo(b, 3); }

constexpr int16_t kPolyKinds[] = {47, 48, 49, 50, 51, 52, 55, 56};

}  // namespace

int16_t ZoneMaskOfMember(const MemberRec& m, int16_t k) {
    const std::vector<Rect> rects = ZoneRects();
    MemberRec o = m;
    if (PointKind(k)) return Decide(ZonesAt(rects, o.x1, o.y1), nullptr, true);
    MemberOrder(o);
    const PointZones s = ZonesAt(rects, o.x1, o.y1);
    const PointZones e = ZonesAt(rects, o.x2, o.y2);
    return Decide(s, &e, false);
}

int16_t ZoneMaskOfPoly(const PolyRec& p, int16_t) {
    const std::vector<Rect> rects = ZoneRects();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    PolyMemberValidBounds(p, x0, y0, x1, y1);
    const PointZones s = ZonesAt(rects, x0, y0);
    const PointZones e = ZonesAt(rects, x1, y1);
    return Decide(s, &e, false);
}

void ZoneNumbering() {
    ModelState& g = gModel;
    MemberArray& a = gMembers.plain[kind::kZoning];
    if (!a.HasLevel(1) || a.Capacity() < 1 || IsEmptySlot(a.At(1, 1).x1)) {
        g.ZoneCount = 0;
        return;
    }
    // Close up emptied and deleted slots, keeping the order.
    MemberRec* r = a.LevelData(1);
    const int32_t cap = a.Capacity();
    int32_t n = 0;
    for (int32_t i = 0; i < cap; ++i)
        if (!IsEmptySlot(r[i].x1) && !IsDeletedSlot(r[i].x1)) r[n++] = r[i];
    for (int32_t i = n; i < cap; ++i) r[i] = MemberRec{};

    const int16_t setting = g.ZoningSetting;
    if (setting == 1) {
        int16_t top = 1;
        for (int32_t i = 0; i < n; ++i) top = std::max(top, r[i].zone);
        g.ZoneCount = top;
        return;
    }
    const bool levels = setting >= 2;
    for (int32_t i = 1; i < n; ++i) r[i].zone = 0;
    r[0].zone = 1;
    int32_t ref = 0;
    int16_t zone = 1;
    for (;;) {
        for (int32_t i = ref + 1; i < n; ++i) {
            if (r[i].zone != 0 || !Equal3(r[i].p1, r[ref].p1)) continue;
            if (levels && !(Equal3(r[i].p2, r[ref].p2) && Equal3(r[i].p3, r[ref].p3) &&
                            Equal3(r[i].p4, r[ref].p4)))
                continue;
            r[i].zone = zone;
            if (setting == 0) r[i].p1 = zone;
        }
        int32_t next = -1;
        for (int32_t i = ref + 1; i < n && next < 0; ++i)
            if (r[i].zone == 0) next = i;
        if (next < 0) break;
        r[next].zone = ++zone;
        ref = next;
    }
    g.ZoneCount = zone;
}

void ZoneLevelTableSet() {
    ModelState& g = gModel;
    g.ZoneLevels.clear();
    if (g.ZoningSetting < 2 || g.ZoneRecordCount <= 0) return;
    g.ZoneLevels.assign(static_cast<size_t>(g.ZoneRecordCount) + 1, ZoneLevelRow{});
    const MemberArray& a = gMembers.plain[kind::kZoning];
    const int top = std::clamp<int>(g.StoreyCount + 1, 1, 4);
    for (int32_t s = 1; s <= g.ZoneRecordCount; ++s) {
        if (!a.Has(1, s)) break;
        const MemberRec& r = a.At(1, s);
        ZoneLevelRow& row = g.ZoneLevels[static_cast<size_t>(s)];
        row.zone = r.zone;
        const float p[] = {r.p1, r.p2, r.p3, r.p4};
        for (int lv = 1; lv <= top; ++lv) row.level[static_cast<size_t>(lv)] = p[lv - 1];
        if (top >= 2) row.level[static_cast<size_t>(top)] = row.level[static_cast<size_t>(top - 1)];
    }
}

float ZoneLevelTableGet(int16_t zone, int16_t level) {
    const ModelState& g = gModel;
    if (g.ZoningSetting < 2 || zone <= 1 || level < 0 || level > 4) return 0.0f;
    for (size_t s = 1; s < g.ZoneLevels.size(); ++s)
        if (g.ZoneLevels[s].zone == zone - 1)
            return g.ZoneLevels[s].level[static_cast<size_t>(level)];
    return 0.0f;
}

int16_t ZoneOfMaskHighest(int16_t mask, int16_t level) {
    int16_t best = 0;
    float high = 0.0f;
    for (int16_t i = 1; i <= 5; ++i) {
        if ((mask & (1 << (i - 1))) == 0) continue;
        const float d = ZoneLevelTableGet(i, level);
        if (d > high) {
            high = d;
            best = i;
        }
    }
    return best;
}

int32_t ZoneMaskAssign(std::vector<MemberCode>& out, int16_t mode) {
    const std::vector<Rect> present = ZoneRects();
    if (!ZoneDataPresent(present)) return -1;
    ZoneLevelTableSet();
    ZoneNumbering();
    const std::vector<Rect> rects = ZoneRects();
    int32_t shared = 0;

    auto maskOf = [&rects](const MemberRec& m, int16_t k) {
        MemberRec o = m;
        if (PointKind(k)) return Decide(ZonesAt(rects, o.x1, o.y1), nullptr, true);
        MemberOrder(o);
        const PointZones s = ZonesAt(rects, o.x1, o.y1);
        const PointZones e = ZonesAt(rects, o.x2, o.y2);
        return Decide(s, &e, false);
    };

    for (int16_t k = 1; k <= 28; ++k) {
        if (k == kind::kYanemem || k == kind::kTempPoint) continue;
        MemberArray copy;
        if (MemberArrayGet(k, copy, 0) <= 0) continue;
        for (int lv = copy.LevelLo(); lv <= copy.LevelHi(); ++lv) {
            MemberRec* r = copy.LevelData(lv);
            if (mode == 0)
                for (int32_t i = 0; i < copy.Capacity(); ++i) r[i].zone = 1;
            for (int32_t i = 0; i < copy.Capacity() && !IsEmptySlot(r[i].x1); ++i) {
                if (k == kind::kTempLine && r[i].p1 == 0.0f) continue;
                const int16_t mask = maskOf(r[i], k);
                if (mask > 1) r[i].zone = mask;
                if (ZoneShared(mask)) ++shared;
            }
        }
        if (mode == 0) MemberArraySet(k, copy);
        for (int lv = copy.LevelLo(); lv <= copy.LevelHi(); ++lv) {
            const MemberRec* r = copy.LevelData(lv);
            for (int32_t i = 0; i < copy.Capacity() && !IsEmptySlot(r[i].x1); ++i)
                if (r[i].zone > 1) out.push_back({k, static_cast<int16_t>(lv), i + 1, r[i].zone});
        }
    }
    for (int16_t k : kPolyKinds) {
        PolyArray copy;
        if (PolyArrayGet(k, copy, 0) <= 0) continue;
        for (int lv = copy.LevelLo(); lv <= copy.LevelHi(); ++lv) {
            PolyRec* r = copy.LevelData(lv);
            if (mode == 0)
                for (int32_t i = 0; i < copy.Capacity(); ++i) r[i].zone = 1;
            for (int32_t i = 0; i < copy.Capacity() && !IsEmptySlot(r[i].x[0]); ++i) {
                float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                PolyMemberValidBounds(r[i], x0, y0, x1, y1);
                const PointZones s = ZonesAt(rects, x0, y0);
                const PointZones e = ZonesAt(rects, x1, y1);
                const int16_t mask = Decide(s, &e, false);
                if (mask > 1) r[i].zone = mask;
                if (ZoneShared(mask)) ++shared;
            }
        }
        if (mode == 0) PolyArraySet(k, copy);
        for (int lv = copy.LevelLo(); lv <= copy.LevelHi(); ++lv) {
            const PolyRec* r = copy.LevelData(lv);
            for (int32_t i = 0; i < copy.Capacity() && !IsEmptySlot(r[i].x[0]); ++i)
                if (r[i].zone > 1) out.push_back({k, static_cast<int16_t>(lv), i + 1, r[i].zone});
        }
    }
    return shared;
}

}  // namespace zel
