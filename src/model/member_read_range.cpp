// The range check after a read of the member part: the gaps marked, the
// points the store cannot hold as they stand (by their values, or by the
// axis snap the open applies), the plan moved into the store's range as a
// whole by whole modules where a move can bring it in, else refused with
// each point named; a file of member lines that leaves no member. The move
// itself (by how much, and the origin) is member_origin_move.cpp's.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/numrules.h"
#include "model/axis_table.h"
#include "model/member_part_reader.h"
#include "model/project_members.h"
#include "model/sort.h"

namespace zel::memberpart {

// Turns an empty slot below a level's last record into a deleted one, since searches in number
// order such as FirstSlot stop at the first empty slot and would miss what follows. With slots 1
// and 3 filled and 2 empty, slot 2 is marked deleted and the level counts 3 slots. It must run
// before the range scan, as it also sets the flags that decide whether there is one.
void PartReader::MarkGaps() {
    // Every record up to a level's last one passes here: whether one
    // lies near an edge (the range scan then looks at them all) is
    // told on the way.
    const auto mark = [](auto& a, auto empty, auto del, auto look, auto used) {
        if (!a.Created()) return;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            auto* r = a.LevelData(lv);
            int32_t last = a.Capacity() - 1;
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(*r)>, MemberRec>)
                last =
                    static_cast<int32_t>(MemberSlotsUsed(r, static_cast<size_t>(a.Capacity()))) - 1;
            while (last >= 0 && empty(r[last])) --last;
            used(lv - a.LevelLo(), last + 1);
            for (int32_t i = 0; i <= last; ++i) {
                if (empty(r[i]))
                    del(r[i]);
                else
                    look(r[i]);
            }
        }
    };
    for (size_t k = 0; k < s_.plain.size(); ++k) {
        const bool second = second_[k];
        mark(
            s_.plain[k], [](const MemberRec& r) { return IsEmptySlot(r.x1); },
            [](MemberRec& r) { r.x1 = kDeletedX; },
            [&](const MemberRec& r) {
                // One live record that is not far inside is enough to have the plain arrays
                // scanned; a deleted one has no position to judge.
                if (!IsDeletedSlot(r.x1) && !FarInside(second, r)) nearEdge_ = true;
            },
            [&](int level, int32_t n) {
                if (level < kUsedLevels) usedAt_[k][static_cast<size_t>(level)] = n;
            });
    }
    for (auto& a : s_.polys)
        mark(
            a, [](const PolyRec& r) { return IsEmptySlot(r.x[0]); },
            [](PolyRec& r) { r.x[0] = kDeletedX; }, [&](const PolyRec&) { polysRead_ = true; },
            [](int, int32_t) {});
}

// Leaves the plan alone when no point and no origin is out; else works out one move for the whole
// plan, then corrects it by single modules where the snap still puts a point out. On false,
// report.error holds the reason.
bool PartReader::RangeSettled() {
    MarkGaps();
    // Records read far inside every edge stay where they are: only the
    // others need the scan (and the axes it snaps to).
    if (nearEdge_ || polysRead_)
        for (const StoreRangeFinding& f : SnapFindings(nearEdge_))
            rangeFaults_.push_back(FaultText(f, {}));
    const float m = m_.ModuleLength;
    const bool originOut = !OriginKept({}, m);
    if (rangeFaults_.empty() && !originOut) return LiveMembersRead();
    // A move is by whole modules: without a module there is none.
    if (!(m > 0.0f) || !std::isfinite(m)) {
        // The list is empty here only when the origin alone is out, so the origin itself is named.
        if (rangeFaults_.empty())
            rangeFaults_.push_back("OFFSET の原点 " + ShortestText(m_.AxisOrigin[0]) + "," +
                                   ShortestText(m_.AxisOrigin[1]) + " が 0 以下です。");
        rangeFaults_.push_back("ﾓｼﾞｭｰﾙが設定されていないため、建物を移動できません。");
        return RangeRefused(rangeFaults_);
    }
    std::array<float, 2> lo{}, hi{};
    const bool finite = Extremes(lo, hi);
    std::array<int, 2> steps{};
    bool ok = finite;
    // A direction with no member (a file of axes alone) has nothing to
    // bring in; only its origin may move.
    for (int d = 0; ok && d < 2; ++d)
        ok = lo[static_cast<size_t>(d)] > hi[static_cast<size_t>(d)] ||
             WholeModuleSteps(d, lo[static_cast<size_t>(d)], hi[static_cast<size_t>(d)], m,
                              steps[static_cast<size_t>(d)]);
    for (size_t d = 0; ok && d < 2; ++d) {
        // The shift is worked out after OriginSteps, so that both extremes are tested with the
        // step count as that call leaves it.
        ok = OriginSteps(d, m, steps[d]);
        const float shift = static_cast<float>(steps[d]) * m;
        ok = ok && (lo[d] > hi[d] || (StoreCoordInside(static_cast<int>(d), lo[d] + shift) &&
                                      StoreCoordInside(static_cast<int>(d), hi[d] + shift)));
    }
    ok = ok && OriginKept(steps, m);
    if (!ok) {
        if (rangeFaults_.empty())
            rangeFaults_.push_back("OFFSET の原点 " + ShortestText(m_.AxisOrigin[0]) + "," +
                                   ShortestText(m_.AxisOrigin[1]) + " が 0 以下です。");
        return RangeRefused(rangeFaults_);
    }
    planMoved_ = true;
    MoveAll(steps, m);
    // The held records go into their slots before the next scan, which reads the store and would
    // not see them otherwise.
    PlaceOutside();
    // The snap may still take a point onto an edge: one module more that
    // way, as long as the whole plan stays inside.
    std::array<int, 2> done = steps;
    // Two rounds may move the plan; the third only checks, and refuses if a point is still out.
    for (int round = 0; round < 3; ++round) {
        const std::vector<StoreRangeFinding> left = SnapFindings();
        if (left.empty()) break;
        std::array<int, 2> more{};
        for (const StoreRangeFinding& f : left) {
            const bool inX = f.fault == PointFault::kXLow || f.fault == PointFault::kXHigh;
            const bool low = f.fault == PointFault::kXLow || f.fault == PointFault::kYLow;
            int& step = more[inX ? 0 : 1];
            // Points out on both sides of one axis ask for opposite steps, and no single move
            // serves both.
            if (step != 0 && step != (low ? 1 : -1)) return RangeRefused(Texts(left, done, m));
            step = low ? 1 : -1;
        }
        bool inside = round < 2 && OriginKept(more, m);
        for (size_t d = 0; inside && d < 2; ++d) {
            // lo and hi date from before the first move, so they are tested with the total: 3
            // modules done and 1 more, at a module of 1.0, is a shift of 4.0. OriginKept above
            // gets the extra step alone.
            const float shift = static_cast<float>(done[d] + more[d]) * m;
            inside = StoreCoordInside(static_cast<int>(d), lo[d] + shift) &&
                     StoreCoordInside(static_cast<int>(d), hi[d] + shift);
        }
        if (!inside) return RangeRefused(Texts(left, done, m));
        MoveAll(more, m);
        for (size_t d = 0; d < 2; ++d) done[d] += more[d];
    }
    report.moved = {static_cast<float>(done[0]) * m, static_cast<float>(done[1]) * m};
    report.outside = std::move(rangeFaults_);
    rangeFaults_.clear();
    return LiveMembersRead();
}

// Refuses a file whose member lines left no used slot among the kinds with plan points. With no
// such lines counted there is nothing to miss, so the file passes. One used slot is enough and
// ends the search.
bool PartReader::LiveMembersRead() {
    if (liveLines_ == 0) return true;
    const auto used = [](const auto& arrays, auto first) {
        for (int k = 1; k < static_cast<int>(arrays.size()); ++k) {
            const auto& a = arrays[static_cast<size_t>(k)];
            if (!HoldsPlanPoints(k) || !a.Created()) continue;
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
                for (int32_t i = 0; i < a.Capacity(); ++i)
                    if (IsUsedSlot(first(a.LevelData(lv)[i]))) return true;
        }
        return false;
    };
    if (used(s_.plain, [](const MemberRec& r) { return r.x1; }) ||
        used(s_.polys, [](const PolyRec& r) { return r.x[0]; }))
        return true;
    report.error = "部材ﾃﾞｰﾀ読込 : 部材の行が " + std::to_string(liveLines_) +
                   " 行ありますが、読み込める部材がありません。";
    return false;
}

// Takes the smallest and largest coordinate per direction over stored and held records. The start
// values are inverted, so lo > hi remains where no point was taken, which is how RangeSettled
// knows a direction without members. False if a coordinate is infinite or not a number.
bool PartReader::Extremes(std::array<float, 2>& lo, std::array<float, 2>& hi) const {
    lo = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    hi = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool finite = true;
    const auto take = [&](float x, float y) {
        // A flag of its own is needed because std::min and std::max, called in this order, pass
        // over a NaN and leave lo and hi looking normal.
        finite = finite && std::isfinite(x) && std::isfinite(y);
        lo[0] = std::min(lo[0], x);
        hi[0] = std::max(hi[0], x);
        lo[1] = std::min(lo[1], y);
        hi[1] = std::max(hi[1], y);
    };
    const auto rec = [&](MemberKind k, const MemberRec& r) {
        take(r.x1, r.y1);
        if (HoldsSecondPoint(k)) take(r.x2, r.y2);
    };
    for (int k = 1; k < static_cast<int>(s_.plain.size()); ++k) {
        const MemberArray& a = s_.plain[static_cast<size_t>(k)];
        if (!IsPlainKind(k) || !a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            const MemberRec* r = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity(); ++i)
                if (IsUsedSlot(r[i].x1)) rec(static_cast<MemberKind>(k), r[i]);
        }
    }
    for (int k = 1; k < static_cast<int>(s_.polys.size()); ++k) {
        const PolyArray& a = s_.polys[static_cast<size_t>(k)];
        if (!IsPolygonKind(k) || k == kind::kYanemem || !a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            const PolyRec* r = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity(); ++i) {
                if (!IsUsedSlot(r[i].x[0])) continue;
                // In the store an x of 0 ends the vertex list, so the unused tail must not pull lo
                // down to 0.
                for (size_t v = 0; v < r[i].x.size() && r[i].x[v] != 0.0f; ++v)
                    take(r[i].x[v], r[i].y[v]);
            }
        }
    }
    for (const OutsideRec& o : outside_)
        if (o.kind != 0) rec(o.kind, o.rec);
    for (const OutsidePoly& o : outsidePolys_)
        if (o.kind != 0)
            for (size_t v = 0; v < PolyVertices(o.rec); ++v) take(o.rec.x[v], o.rec.y[v]);
    return finite;
}

// Writes each held record, except those of kind 0, to its kind, level and number. The lists are
// then emptied, so a second call places nothing and Extremes would count no record twice.
void PartReader::PlaceOutside() {
    for (const OutsideRec& o : outside_)
        if (o.kind != 0) s_.plain[static_cast<size_t>(o.kind)].At(o.level, o.no) = o.rec;
    for (const OutsidePoly& o : outsidePolys_)
        if (o.kind != 0) s_.polys[static_cast<size_t>(o.kind)].At(o.level, o.no) = o.rec;
    outside_.clear();
    outsidePolys_.clear();
    outsideAt_.clear();
}

// The axes and the origin are copies, so the set-up leaves m_ as it was, and the scope lives until
// the scan has returned. If the axes cannot be set up, the list is empty.
std::vector<StoreRangeFinding> PartReader::SnapFindings(bool plain) {
    JikuTable axes = m_.Axes;
    std::array<float, 2> origin = m_.AxisOrigin;
    if (!JikuTableSetUp(axes, m_.ModuleLength, origin, false)) return {};
    AxesScope scope(std::move(axes));
    return StoreRangeScan(s_, SIZE_MAX, plain);
}

// Takes the move back off the coordinate, so the text names the position before the move: after a
// shift of 2.0, a point stored at 2.5 is shown as 0.5.
std::string PartReader::FaultText(const StoreRangeFinding& f, std::array<float, 2> moved) {
    const bool inX = f.fault == PointFault::kXLow || f.fault == PointFault::kXHigh;
    return StoreFileFaultText(f.kind, f.no, f.point, f.fault, inX ? f.x - moved[0] : f.y - moved[1],
                              true);
}

std::vector<std::string> PartReader::Texts(const std::vector<StoreRangeFinding>& found,
                                           const std::array<int, 2>& steps, float module) {
    std::vector<std::string> t;
    for (const StoreRangeFinding& f : found)
        t.push_back(FaultText(
            f, {static_cast<float>(steps[0]) * module, static_cast<float>(steps[1]) * module}));
    return t;
}

// Names the first kRangeShown faults and only counts the rest, which keeps the message short.
// Returns false for the caller to pass on.
bool PartReader::RangeRefused(const std::vector<std::string>& faults) {
    std::string t = "部材ﾃﾞｰﾀ読込 : 部材を置けない位置のﾃﾞｰﾀがあります。\r\n";
    for (size_t i = 0; i < faults.size() && i < kRangeShown; ++i) t += faults[i] + "\r\n";
    if (faults.size() > kRangeShown)
        t += "ほか " + std::to_string(faults.size() - kRangeShown) + " 件\r\n";
    report.error = t +
                   "建物全体をﾓｼﾞｭｰﾙ単位で移動しても、すべての部材を作図範囲に収めることが"
                   "できません。部材の位置は X、Y とも 0 を超え " +
                   FormatNumber(kStoreLimit, "0") + " 未満です。";
    return false;
}

// In a check the fault goes straight to Fail. Otherwise it is noted with its line number and the
// read goes on: the entry in rangeFaults_ makes RangeSettled try the move later.
bool PartReader::OutOfRange(const std::string& what) {
    if (check_) return Fail(what);
    rangeFaults_.push_back(std::to_string(lineNo_) + " 行目 " + what);
    return true;
}

}  // namespace zel::memberpart
