/*
 * Decides whether plan points can be held by the member store, words the Japanese messages for
 * those that cannot, and undoes a step that would lose members. A single test of a raw value,
 * repeated after axis snapping for points near the edges, underlies the record, polygon and
 * whole-store checks. StoreRangeScan runs these over the arrays and yields findings, which
 * StoreRangeReport turns into text. StoreRangeGuard copies the global model and members when
 * constructed; Settle, called after the step, compares and scans, and on a finding puts both
 * copies back. WholeModuleSteps answers a related question: how many module steps bring a span
 * inside.
 */
#include "model/store_range.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numrules.h"
#include "model/axis_coord.h"
#include "model/member_index.h"

namespace zel {

namespace {

PointFault ValueFault(float x, float y) { return StoreValueFault(x, y); }

// Used slots of a level up to its end, as the store reads them.
int32_t UsedCount(const MemberArray& a, int level) {
    const MemberRec* r = a.LevelData(level);
    int32_t n = 0;
    // The first empty slot ends the count, so a record behind it is not counted, while a slot that
    // is neither empty nor used is passed over without ending it.
    for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x1); ++i) n += IsUsedSlot(r[i].x1);
    return n;
}

int32_t UsedCount(const PolyArray& a, int level) {
    const PolyRec* r = a.LevelData(level);
    int32_t n = 0;
    for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x[0]); ++i)
        n += IsUsedSlot(r[i].x[0]);
    return n;
}

// Calls f(kind, array) for every created array that holds points.
template <typename Plain, typename Poly>
void EachArray(const MemberStore& s, Plain plain, Poly poly, bool plainToo = true) {
    // Index 0 is skipped because kinds count from 1 and serve directly as array indices. Plain
    // kinds come before polygon kinds, so they are the first to fill a caller's limited list.
    for (int k = 1; plainToo && k < static_cast<int>(s.plain.size()); ++k)
        if (HoldsPlanPoints(k) && s.plain[static_cast<size_t>(k)].Created())
            plain(k, s.plain[static_cast<size_t>(k)]);
    for (int k = 1; k < static_cast<int>(s.polys.size()); ++k)
        if (HoldsPlanPoints(k) && s.polys[static_cast<size_t>(k)].Created())
            poly(k, s.polys[static_cast<size_t>(k)]);
}

std::string Metres(float v) { return FormatNumber(v, "0.000"); }

// A coordinate from the plan origin, as the position panel shows it.
float FromOrigin(int d, float v) { return ScreenCoord(static_cast<int16_t>(d), v); }

}  // namespace

// Snapping can carry a point that is itself inside onto the edge, so a point near the edges must
// pass twice: as given and as snapped. A fault of the raw values wins and is returned without
// snapping.
PointFault StorePointFault(float x, float y) {
    const PointFault raw = ValueFault(x, y);
    if (raw != PointFault::kNone) return raw;
    if (FarFromEdges(x, y)) return PointFault::kNone;
    return ValueFault(GosaSnapAs(0, x, true), GosaSnapAs(1, y, true));
}

namespace {

// The fault of one coordinate, the other one set where every rule holds it.
PointFault CoordFault(int direction, double v) {
    constexpr float kInside = 1.0f;
    // Callers compute in double; the value is rounded to float once, here, so the range test sees
    // it in the precision the records use.
    const auto f = static_cast<float>(v);
    return direction == 0 ? ValueFault(f, kInside) : ValueFault(kInside, f);
}

bool Low(PointFault f) { return f == PointFault::kXLow || f == PointFault::kYLow; }
bool High(PointFault f) { return f == PointFault::kXHigh || f == PointFault::kYHigh; }

}  // namespace

bool StoreCoordInside(int direction, float v) {
    return CoordFault(direction, v) == PointFault::kNone;
}

// Finds the smallest whole number of modules, positive or negative, that brings both lo and hi
// inside along one axis, with lo expected not to exceed hi. Only raw values are tested, without
// the axis snap. On false, steps is 0; on true it may also be 0, when the span is inside already.
bool WholeModuleSteps(int direction, float lo, float hi, float module, int& steps) {
    steps = 0;
    // Written as a negated comparison so that a NaN module is refused along with zero and negative
    // ones.
    if (!(module > 0.0f) || !std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(module))
        return false;
    const double m = module;
    const PointFault atLo = CoordFault(direction, lo), atHi = CoordFault(direction, hi);
    if (atLo == PointFault::kNone && atHi == PointFault::kNone) return true;
    // One end too low and the other too high would need shifts in opposite directions, so no step
    // count can help.
    if ((Low(atLo) || Low(atHi)) && (High(atLo) || High(atHi))) return false;
    // Up for a coordinate too low, down for one too high: the fewest steps
    // that bring the end in, found by doubling and halving.
    const int sign = Low(atLo) || Low(atHi) ? 1 : -1;
    // The outermost end needs the most steps: lo when moving up, hi when moving down. The other
    // end is checked only after the search.
    const double end = sign > 0 ? lo : hi;
    const auto out = [&](int64_t k) {
        // Each trial starts from the original end and multiplies, so rounding errors do not add up
        // over many steps.
        const PointFault f = CoordFault(direction, end + static_cast<double>(sign * k) * m);
        return sign > 0 ? Low(f) : High(f);
    };
    // Bounds the search for a module tiny against the distance, and keeps the result well within
    // an int.
    constexpr int64_t kMostSteps = int64_t{1} << 24;
    int64_t k = 1;
    while (out(k)) {
        if (k >= kMostSteps) return false;
        k *= 2;
    }
    // From here k is known to be no longer out and below is still out (or 0), and halving keeps it
    // so until they are neighbours. If the fifth step is the first to come in, doubling stops at k
    // = 8 with below = 4; mid = 6 lowers k to 6, mid = 5 lowers it to 5, and the loop ends.
    int64_t below = k / 2;  // out, or 0
    while (k - below > 1) {
        const int64_t mid = below + (k - below) / 2;
        (out(mid) ? below : k) = mid;
    }
    const double shift = static_cast<double>(sign * k) * m;
    // The search only showed that one end is no longer out on its own side. A large module may
    // have jumped across the range, or the span may be too wide, so both ends are tested in full.
    if (CoordFault(direction, lo + shift) != PointFault::kNone ||
        CoordFault(direction, hi + shift) != PointFault::kNone)
        return false;
    steps = static_cast<int>(sign * k);
    return true;
}

bool HoldsPlanPoints(int kind) {
    return (IsPlainKind(kind) || IsPolygonKind(kind)) && kind != kind::kYanemem;
}

bool HoldsSecondPoint(int kind) {
    return IsPlainKind(kind) && MemberKindInfoOf(kind).form != MemberForm::kPoint;
}

namespace {

// StoreFaultPoint for a kind whose HoldsSecondPoint is second. Called for
// every record a read or a save's check takes: the plain tests inline.
inline int FaultPoint(bool second, const MemberRec& r, PointFault& f, bool snap) {
    const auto check = [snap](float x, float y) {
        if (!snap) return ValueFault(x, y);
        // Skipping StorePointFault here gives the same answer only while FarFromEdges holds for no
        // point that ValueFault would reject; keep that true when changing either.
        return FarFromEdges(x, y) ? PointFault::kNone : StorePointFault(x, y);
    };
    // The result is the index of the first faulty point, 0 or 1, or -1 for none; f then holds that
    // point's fault. The second point is not looked at when the first fails or when the kind has
    // none.
    f = check(r.x1, r.y1);
    if (f != PointFault::kNone) return 0;
    if (!second) return -1;
    f = check(r.x2, r.y2);
    return f == PointFault::kNone ? -1 : 1;
}

}  // namespace

int StoreFaultPoint(int kind, const MemberRec& r, PointFault* fault, bool snap) {
    PointFault f = PointFault::kNone;
    const int point = FaultPoint(HoldsSecondPoint(kind), r, f, snap);
    if (fault) *fault = f;
    return point;
}

int StoreFaultVertex(const PolyRec& p, PointFault* fault, bool snap) {
    const auto check = snap ? StorePointFault : StoreValueFault;
    if (fault) *fault = PointFault::kNone;
    size_t v = 0;
    // An x of 0 is the end mark, not a faulty vertex, so it stops the loop before any check.
    for (; v < p.x.size() && p.x[v] != 0.0f; ++v) {
        const PointFault f = check(p.x[v], p.y[v]);
        if (f == PointFault::kNone) continue;
        if (fault) *fault = f;
        return static_cast<int>(v);
    }
    // A vertex at x = 0 ends the outline: vertices after it are lost.
    const size_t end = v;
    // With x values 3, 5, 0, 7 the outline ends at index 2, yet the 7 behind it shows that the 0
    // was meant as a vertex, so index 2 is reported as too low in X. With 3, 5, 7, 0, 0 nothing
    // follows the end and the result is -1.
    for (v = end + 1; v < p.x.size(); ++v) {
        if (p.x[v] == 0.0f) continue;
        if (fault) *fault = PointFault::kXLow;
        return static_cast<int>(end);
    }
    return -1;
}

std::vector<StoreRangeFinding> StoreRangeScan(const MemberStore& s, size_t limit, bool plain) {
    std::vector<StoreRangeFinding> found;
    auto add = [&](StoreRangeFinding f) {
        // Reaching the limit stops the recording, not the scan.
        if (found.size() < limit) found.push_back(f);
    };
    EachArray(
        s,
        [&](int k, const MemberArray& a) {
            const bool second = HoldsSecondPoint(k);
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                const MemberRec* r = a.LevelData(lv);
                for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x1); ++i) {
                    if (IsDeletedSlot(r[i].x1)) continue;
                    PointFault f = PointFault::kNone;
                    const int point = FaultPoint(second, r[i], f, true);
                    if (point < 0) continue;
                    // Slots are numbered from 1 in a finding, points and vertices from 0. The
                    // closing 0 is the lost count, which only Settle fills.
                    add({k, lv, i + 1, point, f, point == 0 ? r[i].x1 : r[i].x2,
                         point == 0 ? r[i].y1 : r[i].y2, 0});
                }
            }
        },
        [&](int k, const PolyArray& a) {
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                const PolyRec* r = a.LevelData(lv);
                for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x[0]); ++i) {
                    if (IsDeletedSlot(r[i].x[0])) continue;
                    PointFault f = PointFault::kNone;
                    const int v = StoreFaultVertex(r[i], &f);
                    if (v < 0) continue;
                    add({k, lv, i + 1, v, f, r[i].x[static_cast<size_t>(v)],
                         r[i].y[static_cast<size_t>(v)], 0});
                }
            }
        },
        plain);
    return found;
}

std::string StorePointName(int kind, int point) {
    if (IsPolygonKind(kind)) return "頂点 " + std::to_string(point + 1);
    if (!HoldsSecondPoint(kind)) return "位置";
    return point == 0 ? "始点" : "終点";
}

// Three forms share this text: kind 0 is a lone point outside any array, lost above 0 is a count
// for a level without slot or coordinates, and the rest name a slot and its point. Only the
// coordinate on the faulty axis is shown.
std::string StoreRangeText(const StoreRangeFinding& f) {
    const bool x = f.fault == PointFault::kXLow || f.fault == PointFault::kXHigh;
    const std::string at =
        x ? "X = " + Metres(FromOrigin(0, f.x)) : "Y = " + Metres(FromOrigin(1, f.y));
    if (f.kind == 0) return "この点は作図範囲の外です（" + at + " m）。";
    const std::string name =
        std::string(MemberKindInfoOf(f.kind).name) + "（ﾚﾍﾞﾙ " + std::to_string(f.level) + "）";
    if (f.lost > 0)
        return name + "の部材が " + std::to_string(f.lost) + " 本、作図範囲の外に出て失われます。";
    return name + (f.no > 0 ? "No." + std::to_string(f.no) + " " : "") + "の" +
           StorePointName(f.kind, f.point) + "が作図範囲の外になります（" + at + " m）。";
}

std::string StoreRangeNote() {
    // Both bounds are exclusive in the store, 0 and kStoreLimit, and are converted here so they
    // can be compared with the coordinates in the findings.
    const float lowX = FromOrigin(0, 0), lowY = FromOrigin(1, 0);
    return "作図範囲は、原点から X が " + Metres(lowX) + " m を超え " +
           Metres(FromOrigin(0, kStoreLimit)) + " m 未満、Y が " + Metres(lowY) + " m を超え " +
           Metres(FromOrigin(1, kStoreLimit)) + " m 未満です。";
}

std::string StoreRangeReport(const std::vector<StoreRangeFinding>& found) {
    std::string t;
    for (const StoreRangeFinding& f : found) t += StoreRangeText(f) + "\r\n";
    return t + StoreRangeNote();
}

std::string StoreFileFaultText(int kind, int32_t no, int point, PointFault f, float value,
                               bool snapped) {
    std::string what;
    switch (f) {
        case PointFault::kXLow:
            what = snapped ? "X が 0 に近すぎます（軸に合わせると 0 です）" : "X が 0 以下です";
            break;
        case PointFault::kYLow:
            what = snapped ? "Y が 0 に近すぎます（軸に合わせると 0 です）" : "Y が 0 以下です";
            break;
        case PointFault::kXHigh:
        // Both upper faults end up here, and the axis letter is picked inside. A snapped value
        // already at or over the limit still gets the plain wording, since the snap is not what
        // put it there.
        default: {
            const std::string limit = FormatNumber(kStoreLimit, "0");
            what = std::string(f == PointFault::kXHigh ? "X" : "Y") +
                   // A value below the limit the axis snap takes onto it.
                   (snapped && value < kStoreLimit
                        ? " が " + limit + " に近すぎます（軸に合わせると " + limit + " です）"
                        : " が " + limit + " 以上です");
            break;
        }
    }
    const std::string at = IsPolygonKind(kind) ? "頂点 " + std::to_string(point + 1)
                                               : std::string(point == 0 ? "始点" : "終点");
    return std::string(MemberKindInfoOf(kind).key) + "-F No." + std::to_string(no) + " の" + at +
           " " + what + "（" + ShortestText(value) + "）。";
}

// The initializer moves the current table into kept_ before the body overwrites it. Nested scopes
// must end in reverse order, or the wrong table comes back.
AxesScope::AxesScope(JikuTable axes) : kept_(std::move(gModel.Axes)) {
    gModel.Axes = std::move(axes);
}

AxesScope::~AxesScope() { gModel.Axes = std::move(kept_); }

StoreRangeGuard::StoreRangeGuard(bool keepsEveryMember)
    : model_(gModel), members_(gMembers), keepsEveryMember_(keepsEveryMember) {}

// Returns an empty string when the step may stand. Otherwise it returns the report, and the model
// and members are back as they were at construction.
std::string StoreRangeGuard::Settle() {
    std::vector<StoreRangeFinding> found;
    if (keepsEveryMember_) {
        // A member the step took onto x = 0 or beyond the plan is no longer read:
        // named by its slot, which such a step keeps; a level that still
        // reads fewer members than before, by its count.
        const auto slots = [&](int k, int lv, int32_t n, auto wasUsed, auto point) {
            bool named = false;
            for (int32_t i = 1; i <= n; ++i) {
                if (!wasUsed(i)) continue;
                const auto [x, y] = point(i);
                if (IsUsedSlot(x)) continue;
                // Set before the limit is looked at: a full list must still tell lost() that the
                // loss was traced to a slot.
                named = true;
                if (found.size() >= 20) continue;
                const PointFault f = StorePointFault(x, y);
                // A slot can stop being read as used without StorePointFault objecting; it is then
                // reported as too low in X, so that the finding always carries a fault.
                found.push_back(
                    {k, lv, i, 0, f == PointFault::kNone ? PointFault::kXLow : f, x, y, 0});
            }
            return named;
        };
        const auto lost = [&](int k, int lv, bool named, int32_t before, int32_t after) {
            // With 5 members before and 3 after and no slot named, the finding carries lost = 2. A
            // named slot suppresses the count, which would report the same loss twice.
            if (!named && after < before && found.size() < 20)
                found.push_back({k, lv, 0, 0, PointFault::kXLow, 0, 0, before - after});
        };
        // Walks the arrays of the copy, so an array the step newly created is not compared here;
        // the scan further down covers it.
        EachArray(
            members_,
            [&](int k, const MemberArray& a) {
                const MemberArray& now = gMembers.plain[static_cast<size_t>(k)];
                for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                    // At counts slots from 1, and the smaller capacity keeps the index valid in
                    // both arrays. A level that is gone gives n = 0, so no slot is named and its
                    // whole former count goes to lost().
                    const int32_t n = now.HasLevel(lv) ? std::min(a.Capacity(), now.Capacity()) : 0;
                    const bool named = slots(
                        k, lv, n, [&](int32_t i) { return IsUsedSlot(a.At(lv, i).x1); },
                        [&](int32_t i) {
                            const MemberRec& r = now.At(lv, i);
                            return std::pair{r.x1, r.y1};
                        });
                    lost(k, lv, named, UsedCount(a, lv), now.HasLevel(lv) ? UsedCount(now, lv) : 0);
                }
            },
            [&](int k, const PolyArray& a) {
                const PolyArray& now = gMembers.polys[static_cast<size_t>(k)];
                for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                    const int32_t n = now.HasLevel(lv) ? std::min(a.Capacity(), now.Capacity()) : 0;
                    const bool named = slots(
                        k, lv, n, [&](int32_t i) { return IsUsedSlot(a.At(lv, i).x[0]); },
                        [&](int32_t i) {
                            const PolyRec& r = now.At(lv, i);
                            return std::pair{r.x[0], r.y[0]};
                        });
                    lost(k, lv, named, UsedCount(a, lv), now.HasLevel(lv) ? UsedCount(now, lv) : 0);
                }
            });
    }
    // The comparison finds members that are no longer read; this scan finds those still read but
    // with a point outside. It runs whatever keepsEveryMember_ says and shares the limit of 20.
    for (const StoreRangeFinding& f : StoreRangeScan(gMembers))
        if (found.size() < 20) found.push_back(f);
    if (found.empty()) return "";
    const std::string text = StoreRangeReport(found);
    gModel = model_;
    gMembers = members_;
    // Putting the old members back changes the arrays once more, so the edit count goes up instead
    // of returning to its earlier value.
    ++gMemberEdits;
    return text;
}

}  // namespace zel
