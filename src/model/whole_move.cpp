#include "model/whole_move.h"

#include "model/axis_coord.h"
#include "model/store_range.h"

namespace zel {

namespace {

constexpr size_t kZero = static_cast<size_t>(-JikuTable::kFirst);

bool TableHoldsPositions(const std::vector<float>& axes) {
    return kZero < axes.size() && axes[kZero] != 0.0f;
}

}  // namespace

void PlanMembersMove(MemberStore& s, float dx, float dy) {
    if (dx == 0.0f && dy == 0.0f) return;
    for (int k = 1; k < static_cast<int>(s.plain.size()); ++k) {
        MemberArray& a = s.plain[static_cast<size_t>(k)];
        if (!HoldsPlanPoints(k) || !a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            MemberRec* r = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity(); ++i)
                MemberCoordTransform(k, r[i], dx, dy, CoordTransform::kMove);
        }
    }
    for (int k = 1; k < static_cast<int>(s.polys.size()); ++k) {
        PolyArray& a = s.polys[static_cast<size_t>(k)];
        if (!HoldsPlanPoints(k) || !a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            PolyRec* r = a.LevelData(lv);
            // Each keeps its area and carries its centre along.
            for (int32_t i = 0; i < a.Capacity(); ++i)
                PolyRecTransform(r[i], dx, dy, CoordTransform::kMove);
        }
    }
}

float PlanAxisZero(const ModelState& m, size_t direction, bool originSet) {
    const std::vector<float>& axes = m.Axes.pos[direction];
    if (TableHoldsPositions(axes)) return axes[kZero];
    const float o = m.AxisOrigin[direction];
    return o == 0.0f && !originSet ? 2 * m.ModuleLength : o;
}

void PlanAxesMove(ModelState& m, float dx, float dy, bool moveOrigin,
                  std::array<bool, 2> originSet) {
    const std::array<float, 2> d{dx, dy};
    for (size_t i = 0; i < 2; ++i) {
        if (d[i] == 0.0f) continue;
        std::vector<float>& axes = m.Axes.pos[i];
        float& o = m.AxisOrigin[i];
        if (TableHoldsPositions(axes)) {
            // Entry -3 holds 0 and is no axis.
            for (size_t a = 1; a < axes.size(); ++a) axes[a] += d[i];
            if (moveOrigin) o += d[i];
        } else if (moveOrigin) {
            o = PlanAxisZero(m, i, originSet[i]) + d[i];
        }
        for (float& v : i == 0 ? m.AuxLinesX : m.AuxLinesY)
            if (v != 0.0f) v += d[i];
    }
}

}  // namespace zel
