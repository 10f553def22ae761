#include "model/zoning.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "common/datatag.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/member_search.h"
#include "model/member_text.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"

namespace zel {

void ZoningInstall() {
    gZoneNumbering = ZoneNumbering;
    gModelResetHooks.zoneStoreInit = ZoneStoreInit;
}

// ---- Masks and the current zone ---------------------------------------------

bool ZoneShared(int16_t mask) {
    return !(mask == 0 || mask == 1 || mask == 2 || mask == 4 || mask == 8 || mask == 16);
}

bool ZoneMaskMatch(int16_t a, int16_t b) { return gModel.ZoningSetting == 0 || (a & b) != 0; }

bool InCurrentZone(int16_t mask) {
    if (gModel.ZoneCalcOn == 0) return true;
    const int bit = 1 << std::clamp<int>(gModel.CurrentZone, 0, 14);
    return (mask & bit) == bit;
}

int16_t ZoneTopStory() {
    const ModelState& g = gModel;
    if (g.ZoningSetting == 0) return g.StoreyCount;
    const int bit = 1 << std::clamp<int>(g.CurrentZone, 0, 14);
    const MemberArray& f = gMembers.plain[kind::kEyuka];
    for (int k = g.StoreyCount; k >= 2; --k) {
        bool counts = false;
        if (f.HasLevel(k)) {
            const MemberRec* r = f.LevelData(k);
            for (int32_t i = 0; i < f.Capacity() && !IsEmptySlot(r[i].x1) && !counts; ++i)
                counts = !IsDeletedSlot(r[i].x1) && r[i].p2 == 0.0f && (r[i].zone & bit) != 0;
        }
        if (!counts) return static_cast<int16_t>(k - 1);
    }
    return g.StoreyCount;
}

void ZoneRatioReset() {
    ZoneStore& z = Zones();
    for (auto& zone : z.ratioMin)
        for (auto& d : zone) d.fill(1000.0f);
    for (auto& zone : z.ratioMax)
        for (auto& d : zone) d.fill(0.0f);
    z.topStoreyMin = gModel.StoreyCount;
}

void ZoneRatioStore(int16_t storey, int16_t direction, float ratio) {
    if (gModel.ZoneCalcOn < 1) return;
    const int zone = gModel.CurrentZone + 1;
    if (zone < 1 || zone > 5 || direction < 1 || direction > 2 || storey < 1 || storey > 3) return;
    ZoneStore& z = Zones();
    float& lo = z.ratioMin[static_cast<size_t>(zone)][static_cast<size_t>(direction)]
                          [static_cast<size_t>(storey)];
    float& hi = z.ratioMax[static_cast<size_t>(zone)][static_cast<size_t>(direction)]
                          [static_cast<size_t>(storey)];
    if (lo > ratio) lo = ratio;
    if (ratio > hi) hi = ratio;
}

void ZoneCurrentSet(int16_t zone) {
    gModel.CurrentZone = static_cast<int16_t>(zone - 1);
    gModel.TopStorey = ZoneTopStory();
    ZoneStore& z = Zones();
    if (gModel.TopStorey < z.topStoreyMin) z.topStoreyMin = gModel.TopStorey;
}

namespace {

constexpr int16_t kAllPolyKinds[] = {47, 48, 49, 50, 51, 52, 55, 56};

template <typename Rec, typename F>
void EachRecord(const LevelArray<Rec>& a, int lo, int hi, F f) {
    if (!a.Created()) return;
    for (int lv = std::max(lo, a.LevelLo()); lv <= std::min(hi, a.LevelHi()); ++lv) {
        const Rec* r = a.LevelData(lv);
        for (int32_t i = 0; i < a.Capacity(); ++i) {
            const float x = [&] {
                if constexpr (std::is_same_v<Rec, PolyRec>)
                    return r[i].x[0];
                else
                    return r[i].x1;
            }();
            if (IsEmptySlot(x)) break;
            if (!IsDeletedSlot(x)) f(lv, i + 1, r[i]);
        }
    }
}

}  // namespace

void ZoneMaskClear() {
    for (int k = 1; k <= 28; ++k) {
        if (!IsPlainKind(k)) continue;
        MemberArray a;
        if (MemberArrayGet(k, a, 0) <= 0) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            MemberRec* r = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x1); ++i) r[i].zone = 0;
        }
        MemberArraySet(k, a);
    }
    for (int16_t k : kAllPolyKinds) {
        PolyArray a;
        if (PolyArrayGet(k, a, 0) <= 0) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            PolyRec* r = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x[0]); ++i) r[i].zone = 0;
        }
        PolyArraySet(k, a);
    }
}

int16_t ZoneMemberList(std::vector<MemberCode>& out) {
    std::vector<MemberCode> list;
    const int top = gModel.StoreyCount + 1;
    for (int16_t k : {6, 7, 11, 17, 19, 8, 28}) {
        EachRecord(gMembers.plain[static_cast<size_t>(k)], 1, top,
                   [&](int lv, int32_t no, const MemberRec& r) {
                       if (k == kind::kTempLine && r.p1 == 0.0f) return;
                       list.push_back({k, static_cast<int16_t>(lv), no, r.zone});
                   });
    }
    for (int16_t k : {47, 49}) {
        EachRecord(gMembers.polys[static_cast<size_t>(k)], 1, top,
                   [&](int lv, int32_t no, const PolyRec& r) {
                       list.push_back({k, static_cast<int16_t>(lv), no, r.zone});
                   });
    }
    if (list.empty()) return 0;
    out.swap(list);
    return static_cast<int16_t>(std::min<size_t>(out.size(), 32767));
}

int32_t ZoneUnsetList(std::vector<MemberCode>& out) {
    out.clear();
    for (int16_t k = 1; k <= 28; ++k) {
        if (k == kind::kYanemem || k == kind::kTempPoint) continue;
        EachRecord(gMembers.plain[static_cast<size_t>(k)], 0, 99,
                   [&](int lv, int32_t no, const MemberRec& r) {
                       if (k == kind::kTempLine && r.p1 == 0.0f) return;
                       if (r.zone == 0) out.push_back({k, static_cast<int16_t>(lv), no, 0});
                   });
    }
    for (int16_t k : kAllPolyKinds) {
        EachRecord(gMembers.polys[static_cast<size_t>(k)], 0, 99,
                   [&](int lv, int32_t no, const PolyRec& r) {
                       if (r.zone == 0) out.push_back({k, static_cast<int16_t>(lv), no, 0});
                   });
    }
    return static_cast<int32_t>(out.size());
}

int32_t ZoneUnsetCount() {
    if (gModel.ZoningSetting == 0) return 0;
    std::vector<MemberCode> list;
    ZoneMemberList(list);
    return static_cast<int32_t>(
        std::count_if(list.begin(), list.end(), [](const MemberCode& c) { return c.mask == 0; }));
}

// ---- Zone levels --------------------------------------------------------------

int16_t MaskZoneNo(int16_t mask) {
    for (int16_t b = 0; b < 15; ++b)
        if (mask & (1 << b)) return static_cast<int16_t>(b + 1);
    return 1;
}

namespace {

bool Levels() { return gModel.ZoningSetting >= 2; }

// The beam, cantilever or RC beam of a reference on a level.
bool GirdOf(int32_t ref, int storey, MemberRec& out, int16_t& k, int32_t& no, int& level) {
    if (ref > 1000) {
        k = kind::kRcGird;
        no = ref - 1000;
        level = 2;
    } else if (ref < 0) {
        k = kind::kCgrd;
        no = -ref;
        level = storey;
    } else {
        k = kind::kGird;
        no = ref;
        level = storey;
    }
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (!a.Has(level, no)) return false;
    out = a.At(level, no);
    return true;
}

int32_t RefOf(int16_t k, int32_t no) {
    return k == kind::kRcGird ? 1000 + no : (k == kind::kCgrd ? -no : no);
}

}  // namespace

float ZoneGirdLevel(int16_t storey, int32_t ref) {
    if (!Levels()) return 0.0f;
    if (ref < 0 && storey <= 1) return 0.0f;
    MemberRec m;
    int16_t k = 0;
    int32_t no = 0;
    int lv = 0;
    if (!GirdOf(ref, storey, m, k, no, lv)) return 0.0f;
    return ZoneLevelMax(m.zone, static_cast<int16_t>(storey - 1));
}

float ZoneColmTopLevel(int16_t storey, int32_t colmNo) {
    if (!Levels() || storey < 1 || storey > 3) return 0.0f;
    const MemberArray& c = gMembers.plain[kind::kColm];
    if (!c.Has(storey, colmNo)) return 0.0f;
    const MemberRec& col = c.At(storey, colmNo);
    const float l = ZoneLevelMax(col.zone, storey);
    return ZoneShared(col.zone) ? std::min(l, col.p2) : l;
}

float ZoneColmFootLevel(int16_t s, int32_t colmNo, int16_t d) {
    if (!Levels() || s < 1 || s > 3) return 0.0f;
    const MemberArray& c = gMembers.plain[kind::kColm];
    if (!c.Has(s, colmNo)) return 0.0f;
    const MemberRec& col = c.At(s, colmNo);
    const float px = col.x1, py = col.y1;
    const auto li = static_cast<int16_t>(s - 1);
    float L = ZoneLevelMax(col.zone, li);
    if (s > 1) {
        const int32_t below = ColmAtPoint(px, py, s - 1);
        if (below > 0 && c.Has(s - 1, below) && c.At(s - 1, below).p2 > L)
            L = c.At(s - 1, below).p2;
    }
    const int32_t first = GirdOrCantiAtPoint(px, py, s);
    if (first == 0) return L;
    const MemberArray& g = gMembers.plain[first < 0 ? kind::kCgrd : kind::kGird];
    const int32_t firstNo = std::abs(first);
    if (!g.Has(s, firstNo)) return L;
    const MemberRec& firstRec = g.At(s, firstNo);
    // The beam through P in direction d, and the beam overlapping it.
    int32_t bNo = firstNo;
    int32_t b2No = 0;
    if (first > 0) {
        bool found = false;
        for (int32_t i = firstNo; g.Has(s, i) && !IsEmptySlot(g.At(s, i).x1); ++i) {
            const MemberRec& m = g.At(s, i);
            if (IsDeletedSlot(m.x1) || PointOnMember(m, px, py) == 0) continue;
            bNo = i;
            if (MemberDirection(m) == d) {
                found = true;
                break;
            }
        }
        if (found) b2No = LineMemberOverlapFind(s, kind::kGird, g.At(s, bNo), bNo);
    }
    const MemberRec& B = g.At(s, bNo);
    const bool hasB2 = b2No > 0 && g.Has(s, b2No);
    // Position codes along the line: 1 start .. 5 end, off the segment above 5.
    auto pos = [&](const MemberRec& m) { return PointLineSide(m.x1, m.y1, m.x2, m.y2, px, py); };
    const int16_t r = pos(B);
    const int16_t u = hasB2 && b2No != firstNo ? pos(g.At(s, b2No)) : 0;
    if (r != 1 && r != 5) {
        L = ZoneLevelMax(B.zone, li);
        if (u >= 1 && u <= 5) {
            L = std::max(L, ZoneLevelMax(g.At(s, b2No).zone, li));
        } else if (first > 0) {
            L = std::max(L, ZoneLevelMin(firstRec.zone, li));
        }
    } else if (u >= 2 && u <= 4) {
        if (g.At(s, b2No).zone != B.zone) L = std::max(L, ZoneLevelMax(g.At(s, b2No).zone, li));
    } else {
        // At an end of both, no overlapping beam, or a cantilever end.
        L = std::min(L, ZoneLevelMin(B.zone, li));
        L = std::min(L, ZoneLevelMin(firstRec.zone, li));
    }
    return L;
}

float ZoneGirdLevelPick(int16_t s, int32_t& ref, int32_t wallRef, int16_t mode) {
    if (!Levels()) return 0.0f;
    MemberRec m;
    int16_t k = 0;
    int32_t no = 0;
    int lv = 0;
    if (!GirdOf(ref, s, m, k, no, lv)) return 0.0f;
    const auto li = static_cast<int16_t>(s - 1);
    const float own = !ZoneShared(m.zone) ? ZoneGroupLevel(MaskZoneNo(m.zone), li)
                      : mode == 0         ? ZoneLevelMin(m.zone, li)
                                          : ZoneLevelMax(m.zone, li);
    const int32_t other = LineMemberOverlapFind(static_cast<int16_t>(lv), k, m, no);
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (other <= 0 || !a.Has(lv, other)) return own;
    const MemberRec& o = a.At(lv, other);
    if (wallRef != 0) {
        const int16_t wk = wallRef > 0 ? kind::kEwall : kind::kPEwall;
        const int wl = mode == 0 ? s - 1 : s;
        const MemberArray& w = gMembers.plain[static_cast<size_t>(wk)];
        if (!w.Has(wl, std::abs(wallRef))) return own;
        if (std::abs(MemberRelation(o, w.At(wl, std::abs(wallRef)))) < 7) return own;
    }
    const float lvOther = ZoneGroupLevel(MaskZoneNo(o.zone), li);
    if ((mode == 0 && lvOther < own) || (mode != 0 && lvOther > own)) {
        ref = RefOf(k, other);
        return lvOther;
    }
    return own;
}

int32_t ZoneGirdJoinFind(int16_t s, int32_t skip, const MemberRec& m) {
    if (!Levels()) return 0;
    int32_t found = 0;
    EachRecord(gMembers.plain[kind::kGird], s, s, [&](int, int32_t no, const MemberRec& b) {
        if (found || no == skip) return;
        const RelationCode rc = MemberRelation(b, m);
        if (rc == 7 || rc == 9 || rc == 10) found = no;
    });
    return found;
}

float ZoneWallLevel(int16_t s, int32_t wallRef) {
    if (!Levels() || wallRef == 0) return 0.0f;
    const MemberArray& w = gMembers.plain[wallRef > 0 ? kind::kEwall : kind::kPEwall];
    if (!w.Has(s, std::abs(wallRef))) return 0.0f;
    const MemberRec& wall = w.At(s, std::abs(wallRef));
    float out = 0.0f;
    bool done = false;
    EachRecord(gMembers.plain[kind::kZoning], 1, 1, [&](int, int32_t, const MemberRec& r) {
        if (done) return;
        const float x0 = std::min(r.x1, r.x2), x1 = std::max(r.x1, r.x2);
        const float y0 = std::min(r.y1, r.y2), y1 = std::max(r.y1, r.y2);
        if (PointInRect(x0, y0, x1, y1, wall.x1, wall.y1) != 0 ||
            PointInRect(x0, y0, x1, y1, wall.x2, wall.y2) != 0)
            return;
        done = true;
        out = s == 1 ? r.p2 : s == 2 ? r.p3 : s == 3 ? r.p4 : 0.0f;
    });
    return out;
}

// ---- Per-zone store ----------------------------------------------------------

ZoneStore& Zones() {
    static ZoneStore z;
    return z;
}

namespace {

// A zone number the accessors take: 1..ZoneRecordCount + 1, at most 5.
bool ZoneOk(int zone) { return zone >= 1 && zone <= 5 && zone <= gModel.ZoneRecordCount + 1; }
bool StoreyOk(int k) { return k >= 1 && k <= 3; }

void ResetLines(ZoneStore& z) {
    for (auto& l : z.windLines) l.assign(1, std::string());
    z.windCount.fill(0);
}

std::string Placeholders(std::string s, bool toBreaks) {
    const std::string from = toBreaks ? kLineBreakMark : "\r\n";
    const std::string to = toBreaks ? "\r\n" : kLineBreakMark;
    for (size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
        s.replace(p, from.size(), to);
    return s;
}

}  // namespace

void ZoneStoreInit() {
    ZoneStore& z = Zones();
    if (!z.created) {
        z = ZoneStore{};
        z.created = true;
        ResetLines(z);
        for (auto& zone : z.directionOptions)
            for (auto& dir : zone) dir.fill(1);
    }
    z.topStoreyMin = gModel.StoreyCount;
}

void ZoneDataInit() {
    ZoneStore& z = Zones();
    ResetLines(z);
    // The Article 46 areas and formulas are the project's: a project opened
    // after another must not inherit them.
    z.reiWax = {};
    z.reiWay = {};
    z.sikiX = {};
    z.sikiY = {};
    for (auto& zone : z.directionOptions)
        for (auto& dir : zone) dir.fill(1);
}

void SetZoneReiWax(int16_t k, int16_t zone, float area) {
    if (!StoreyOk(k) || !ZoneOk(zone)) return;
    Zones().reiWax[static_cast<size_t>(k)][static_cast<size_t>(zone)] = area == 0 ? 0.00001f : area;
}
void SetZoneReiWay(int16_t k, int16_t zone, float area) {
    if (!StoreyOk(k) || !ZoneOk(zone)) return;
    Zones().reiWay[static_cast<size_t>(k)][static_cast<size_t>(zone)] = area == 0 ? 0.00001f : area;
}
float GetZoneReiWax(int16_t k, int16_t zone) {
    return StoreyOk(k) && ZoneOk(zone)
               ? Zones().reiWax[static_cast<size_t>(k)][static_cast<size_t>(zone)]
               : 0.0f;
}
float GetZoneReiWay(int16_t k, int16_t zone) {
    return StoreyOk(k) && ZoneOk(zone)
               ? Zones().reiWay[static_cast<size_t>(k)][static_cast<size_t>(zone)]
               : 0.0f;
}
void SetZoneMitukeSikiX(int16_t zone, const std::string& t) {
    if (ZoneOk(zone)) Zones().sikiX[static_cast<size_t>(zone)] = t;
}
void SetZoneMitukeSikiY(int16_t zone, const std::string& t) {
    if (ZoneOk(zone)) Zones().sikiY[static_cast<size_t>(zone)] = t;
}
std::string GetZoneMitukeSikiX(int16_t zone) {
    return ZoneOk(zone) ? Zones().sikiX[static_cast<size_t>(zone)] : std::string();
}
std::string GetZoneMitukeSikiY(int16_t zone) {
    return ZoneOk(zone) ? Zones().sikiY[static_cast<size_t>(zone)] : std::string();
}

void ZoneWindLineAdd(int16_t zone, const std::string& text) {
    if (gModel.ZoneRecordCount == 0 || !ZoneOk(zone)) return;
    ZoneStore& z = Zones();
    if (z.windLines[1].empty()) ResetLines(z);
    auto& lines = z.windLines[static_cast<size_t>(zone)];
    if (std::find(lines.begin(), lines.end(), text) != lines.end()) return;
    auto empty = std::find(lines.begin(), lines.end(), std::string());
    if (empty != lines.end()) {
        *empty = text;
        z.windCount[static_cast<size_t>(zone)] = static_cast<int16_t>(empty - lines.begin() + 1);
        return;
    }
    for (size_t i = 1; i < z.windLines.size(); ++i) z.windLines[i].emplace_back();
    lines.back() = text;
    z.windCount[static_cast<size_t>(zone)] = static_cast<int16_t>(lines.size());
}

void ZoneWindLineClear(int16_t zone) {
    ZoneStore& z = Zones();
    if (!z.created || zone < 1 || zone > 5) return;
    for (auto& l : z.windLines[static_cast<size_t>(zone)]) l.clear();
}

int16_t ZoneWindLineCount(int16_t zone) {
    if (gModel.ZoneCount == 0 || zone < 1 || zone > 5 || zone > gModel.ZoneRecordCount + 1)
        return 0;
    return Zones().windCount[static_cast<size_t>(zone)];
}

std::string ZoneWindLineText(int16_t zone) {
    if (zone < 1 || zone > 5) return {};
    const ZoneStore& z = Zones();
    const auto& lines = z.windLines[static_cast<size_t>(zone)];
    const int count =
        std::min<int>(z.windCount[static_cast<size_t>(zone)], static_cast<int>(lines.size()));
    std::string out;
    for (int i = 1; i < count; ++i)
        if (!lines[static_cast<size_t>(i - 1)].empty())
            out += lines[static_cast<size_t>(i - 1)] + "\r\n";
    if (count >= 1) out += lines[static_cast<size_t>(count - 1)];
    return out;
}

void ZoneReiAreaRead(std::string_view value, int16_t mode) {
    std::vector<std::string_view> it;
    fields::Split(value, ',', it);
    const size_t group = static_cast<size_t>(std::max<int>(gModel.StoreyCount, 0)) + 1;
    for (size_t g = 0; g + group <= it.size(); g += group) {
        const double zv = Fix(Val(it[g]));
        if (zv < 1 || zv > 5) continue;
        const auto zone = static_cast<int16_t>(zv);
        for (size_t k = 1; k < group; ++k) {
            const auto area = static_cast<float>(Val(it[g + k]));
            if (mode == 2)
                SetZoneReiWax(static_cast<int16_t>(k), zone, area);
            else
                SetZoneReiWay(static_cast<int16_t>(k), zone, area);
        }
    }
}

void ZoneReiSikiRead(std::string_view value) {
    std::vector<std::string_view> it;
    fields::Split(value, ',', it);
    for (size_t g = 0; g + 3 <= it.size(); g += 3) {
        const double zv = Fix(Val(it[g]));
        if (zv < 1 || zv > gModel.ZoneRecordCount + 1 || zv > 5) continue;
        const auto zone = static_cast<int16_t>(zv);
        SetZoneMitukeSikiX(zone, Placeholders(std::string(it[g + 1]), true));
        SetZoneMitukeSikiY(zone, Placeholders(std::string(it[g + 2]), true));
    }
}

void ZoneWindDataRead(std::string_view value) {
    const size_t slash = value.find('/');
    if (slash == std::string_view::npos) return;
    const std::string_view text = value.substr(slash + 1);
    const size_t end = text.find('/');
    const std::string line(text.substr(0, end));
    const double zv = Fix(Val(value.substr(0, slash)));
    if (line.empty() || zv < 1 || zv > 5) return;
    ZoneWindLineAdd(static_cast<int16_t>(zv), line);
}

bool ZoneWindDataSave(std::string& out) {
    try {
        const ZoneStore& z = Zones();
        std::string s;
        for (int zone = 1; zone <= 5; ++zone) {
            const auto& lines = z.windLines[static_cast<size_t>(zone)];
            const int count = z.windCount[static_cast<size_t>(zone)];
            const std::string first = lines.empty() ? std::string() : lines[0];
            s += zone == 1 ? "SKIPWIND_ZONEDATA =" : " =";
            s += std::to_string(zone) + "/" + first + "\r\n";
            for (int i = 2; i <= count && i <= static_cast<int>(lines.size()); ++i)
                s += " =" + std::to_string(zone) + "/" + lines[static_cast<size_t>(i - 1)] + "\r\n";
        }
        out += s;
        return true;
    } catch (const std::exception& e) {
        // Shown with the title "エラーメッセージ" by the collector.
        ErrFatalMsg(home::kRun, std::string("ｽｷｯﾌﾟ風圧力ｿﾞｰﾝﾃﾞｰﾀ保存 : ") + e.what(), "エラーメッセージ");
        return false;
    }
}

// ---- Special-shape summary -------------------------------------------------

namespace {
const char kSummaryTitle[] = "・ 特殊形状に対する検討のまとめ";
}

std::string SpecialShapeSummaryText() {
    const ZoneStore& z = Zones();
    const int zones = std::clamp<int>(gModel.ZoneCount + 1, 1, 5);
    std::string text;
    const int last = std::min<int>(z.topStoreyMin, 3);
    for (int k = std::max<int>(gModel.FirstWoodStorey, 1); k <= last; ++k) {
        for (int dir : {2, 1}) {
            const std::string head = std::to_string(k) + (dir == 2 ? " 階  X方向" : " 階  Y方向");
            float mn = 1000.0f, mx = 0.0f;
            for (int zone = 1; zone <= zones; ++zone) {
                mn = std::min(mn, z.ratioMin[static_cast<size_t>(zone)][static_cast<size_t>(dir)]
                                            [static_cast<size_t>(k)]);
                mx = std::max(mx, z.ratioMax[static_cast<size_t>(zone)][static_cast<size_t>(dir)]
                                            [static_cast<size_t>(k)]);
            }
            if (mx == 0.0f || mn == 1000.0f) {
                ErrNgMsg(home::kZoneStudy, "特殊形状に対する検討：最小/最大の検索エラー　" + head);
                continue;
            }
            const double q = static_cast<double>(mn) / mx;
            std::string verdict;
            if (q >= 0.75)
                verdict = dir == 2 && (q > 1 || mx > 1) ? " >= 0.75  NG" : " >= 0.75  OK";
            else
                verdict = " < 0.75  NG";
            const std::string smin = FormatNumber(mn, "0.000"), smax = FormatNumber(mx, "0.000");
            text += head + "\r\n\r\n";
            text += std::string(10, ' ') + "最小検定比 = " + smin + std::string(5, ' ') +
                    "最大検定比 = " + smax + std::string(5, ' ') + "最小/最大 = " + smin + " / " +
                    smax + " = " + FormatNumber(q, "0.00") + verdict + "\r\n\r\n";
            if (q < 0.75) ErrNgMsg(home::kZoneStudy, "特殊形状に対する検討：" + head + "　最小/最大 0.75 未満");
        }
    }
    return std::string(kSummaryTitle) + "\r\n\r\n" + text;
}

int16_t SpecialShapeSummary() {
    const std::string text = SpecialShapeSummaryText();
    return SummaryPrintHook ? SummaryPrintHook(kSummaryTitle, text) : int16_t{0};
}

}  // namespace zel
