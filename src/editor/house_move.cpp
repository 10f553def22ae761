/*
 * Transforms the plan coordinates of the whole building on copies and stores them only when
 * nothing objects. Transformed reads the arrays of the kinds that Kinds lists, moves the records
 * and collects those the store could not hold; HouseMoveFault just reports that result, while
 * HouseMoveExec also asks about dependent data and then writes. PlanCoordsEach and PlanMinCorner
 * walk the arrays through EachSlot instead, one passing the coordinates to a callback, the other
 * only reading them.
 */
#include "editor/house_move.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "document/vqdezedado.h"
#include "model/model_store.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kTitle = "建物全体移動";

// Every kind that holds plan coordinates (roof planes hold ridge numbers
// in their vertex slots and stay), as the plan's whole move takes them.
const std::vector<int>& Kinds(bool polygons) {
    // Sorted out once, on the first call: slot 0 gets the kinds with MemberRec arrays, slot 1
    // those with PolyRec arrays, both in rising kind order.
    static const std::array<std::vector<int>, 2> kinds = [] {
        std::array<std::vector<int>, 2> k;
        for (int kind = 1; kind <= kind::kMaxKind; ++kind)
            if (HoldsPlanPoints(kind)) k[IsPolygonKind(kind) ? 1 : 0].push_back(kind);
        return k;
    }();
    return kinds[polygons ? 1 : 0];
}

}  // namespace

std::string HouseMoveWarning() {
    const VQdezeDado* doc = Document();
    return doc ? doc->PlanMoveWarning() : std::string();
}

namespace {

// Calls f on every slot, the unused ones too, so f has to test IsUsedSlot itself.
template <typename T, typename F>
void EachSlot(LevelArray<T>& a, F f) {
    for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
        T* r = a.LevelData(lv);
        for (int32_t i = 0; i < a.Capacity(); ++i) f(r[i]);
    }
}

// Every array that holds plan coordinates, transformed, and the members
// moved where the store cannot hold them; nothing is written. The axis
// coordinates of the module change are no plan points: that change is
// checked as a whole.
struct Moved {
    std::vector<std::pair<int, MemberArray>> plain;
    std::vector<std::pair<int, PolyArray>> polys;
    std::vector<StoreRangeFinding> found;
};

Moved Transformed(float dX, float dY, CoordTransform mode, float shift) {
    Moved m;
    const bool plan = mode == CoordTransform::kMove || mode == CoordTransform::kShift;
    // Each moved record by itself: one moved onto x = 0 or beyond the plan
    // would read as the end of its list or be refused.
    const auto found = [&](StoreRangeFinding f) {
        // The list stops at 20 findings, which bounds the message; a single one is enough to
        // refuse the move.
        if (m.found.size() < 20) m.found.push_back(f);
    };
    for (int k : Kinds(false)) {
        MemberArray a;
        if (MemberArrayGet(k, a, 0) <= 0) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            MemberRec* r = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity(); ++i) {
                // Read before the transform: a point moved onto x = 0 would look like an unused
                // slot afterwards, and its fault would go unnoticed.
                const bool used = IsUsedSlot(r[i].x1);
                MemberCoordTransform(k, r[i], dX, dY, mode, shift);
                PointFault f = PointFault::kNone;
                // Only used slots are checked, and only for kMove and kShift; -1 stands for no
                // fault, 0 for the first point. The finding carries the coordinates as they are
                // after the move.
                const int point = plan && used ? StoreFaultPoint(k, r[i], &f) : -1;
                if (point >= 0)
                    found({k, lv, i + 1, point, f, point == 0 ? r[i].x1 : r[i].x2,
                           point == 0 ? r[i].y1 : r[i].y2, 0});
            }
        }
        m.plain.emplace_back(k, std::move(a));
    }
    for (int k : Kinds(true)) {
        PolyArray a;
        if (PolyArrayGet(k, a, 0) <= 0) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            PolyRec* r = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity(); ++i) {
                const bool used = IsUsedSlot(r[i].x[0]);
                PolyRecTransform(r[i], dX, dY, mode, shift);
                PointFault f = PointFault::kNone;
                const int v = plan && used ? StoreFaultVertex(r[i], &f) : -1;
                if (v >= 0)
                    found({k, lv, i + 1, v, f, r[i].x[static_cast<size_t>(v)],
                           r[i].y[static_cast<size_t>(v)], 0});
            }
        }
        m.polys.emplace_back(k, std::move(a));
    }
    return m;
}

std::string MovedFault(const Moved& m) { return m.found.empty() ? "" : StoreRangeReport(m.found); }

}  // namespace

void PlanCoordsEach(const std::function<void(int16_t, float&)>& f, bool write) {
    for (int k : Kinds(false)) {
        MemberArray a;
        if (MemberArrayGet(k, a, 0) <= 0) continue;
        const bool point = IsPointMemberKind(k);
        EachSlot(a, [&](MemberRec& r) {
            if (!IsUsedSlot(r.x1)) return;
            f(0, r.x1);
            f(1, r.y1);
            if (point) return;
            f(0, r.x2);
            f(1, r.y2);
        });
        if (write) MemberArraySet(k, a);
    }
    for (int k : Kinds(true)) {
        PolyArray a;
        if (PolyArrayGet(k, a, 0) <= 0) continue;
        EachSlot(a, [&](PolyRec& r) {
            if (!IsUsedSlot(r.x[0])) return;
            // The vertices end at the first zero x or at the array's end. They are counted before
            // f runs, since f may leave a zero in x, and a loop testing as it goes would then stop
            // early: x of 2, 5, 5, 0 gives n = 3 whatever f writes.
            size_t n = 0;
            while (n < r.x.size() && r.x[n] != 0.0f) ++n;
            for (size_t v = 0; v < n; ++v) {
                f(0, r.x[v]);
                f(1, r.y[v]);
            }
        });
        if (write) PolyArraySet(k, a);
    }
}

std::string HouseMoveFault(float dX, float dY, CoordTransform mode, float shift) {
    return MovedFault(Transformed(dX, dY, mode, shift));
}

int16_t HouseMoveExec(float dX, float dY, CoordTransform mode, int16_t warn, float shift) {
    if (mode == CoordTransform::kMove && dX == 0.0f && dY == 0.0f) {
        MsgBox("移動値が 両方向とも ゼロですので終了します。", kInformation, kTitle);
        return 0;
    }
    // All kinds are transformed before one is written, so a fault in the last kind or a No below
    // leaves the store as it was.
    Moved moved = Transformed(dX, dY, mode, shift);
    if (const std::string fault = MovedFault(moved); !fault.empty()) {
        MsgBox("移動できません。\r\n\r\n" + fault, kExclamation, kTitle);
        return 0;
    }
    if (warn != 0) {
        std::string w = HouseMoveWarning();
        if (!w.empty() && MsgBox(w + "\r\n実行しますか", kYesNo, kTitle) != kResYes) return 0;
    }
    for (const auto& [k, a] : moved.plain) MemberArraySet(k, a);
    for (const auto& [k, a] : moved.polys) PolyArraySet(k, a);
    return 6;
}

void PlanMinCorner(float& minX, float& minY) {
    // kNone is the start value, which stays when no point is found; a minimum still above kFar
    // becomes 0 at the end, for x and y separately.
    constexpr float kNone = 999.0f, kFar = 900.0f;
    minX = minY = kNone;
    auto take = [&](float x, float y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    };
    for (int k : {1, 2, 3, 7, 13, 17, 18, 8, 16, 15}) {
        MemberArray a;
        if (MemberArrayGet(k, a, 0) <= 0) continue;
        // These kinds count with one point; their x2 and y2 are left out, as a zero there would
        // pull the minimum down to 0.
        const bool point = k == kind::kColm || k == kind::kRcColm;
        EachSlot(a, [&](const MemberRec& r) {
            if (!IsUsedSlot(r.x1)) return;
            take(r.x1, r.y1);
            if (!point) take(r.x2, r.y2);
        });
    }
    for (int k : {kind::kEyuka3, kind::kEbalc3}) {
        PolyArray a;
        if (PolyArrayGet(k, a, 0) <= 0) continue;
        EachSlot(a, [&](const PolyRec& p) {
            if (!IsUsedSlot(p.x[0])) return;
            for (size_t v = 0; v < p.x.size() && p.x[v] != 0.0f; ++v) take(p.x[v], p.y[v]);
        });
    }
    if (minX > kFar) minX = 0;
    if (minY > kFar) minY = 0;
}

}  // namespace zel
