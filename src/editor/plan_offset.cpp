// The shift of the whole plan when the plan offset changes: axes, auxiliary
// lines and every member that holds coordinates.
#include "editor/cadin.h"
#include "model/wooddata.h"

namespace zel {

namespace {

void ShiftAll(std::vector<float>& values, float d, bool skipZero) {
    for (float& v : values)
        if (!skipZero || v != 0.0f) v += d;
}

void ShiftPlain(int kind, float dx, float dy) {
    MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.Created()) return;
    const bool point = MemberKindInfoOf(kind).form == MemberForm::kPoint;
    for (int level = a.LevelLo(); level <= a.LevelHi(); ++level) {
        MemberRec* s = a.LevelData(level);
        for (int32_t i = 0; i < a.Capacity(); ++i) {
            MemberRec& m = s[i];
            // Empty and deleted slots keep their marks.
            if (!IsUsedSlot(m.x1)) continue;
            m.x1 += dx;
            m.y1 += dy;
            if (point) continue;
            m.x2 += dx;
            m.y2 += dy;
        }
    }
}

void ShiftPolygons(int kind, float dx, float dy) {
    PolyArray& a = gMembers.polys[static_cast<size_t>(kind)];
    if (!a.Created()) return;
    for (int level = a.LevelLo(); level <= a.LevelHi(); ++level) {
        PolyRec* s = a.LevelData(level);
        for (int32_t i = 0; i < a.Capacity(); ++i) {
            PolyRec& p = s[i];
            if (p.x[0] == 0.0f) break;
            if (!IsUsedSlot(p.x[0])) continue;
            for (size_t v = 0; v < p.x.size() && p.x[v] != 0.0f; ++v) {
                p.x[v] += dx;
                p.y[v] += dy;
            }
            p.gx += dx;
            p.gy += dy;
        }
    }
}

}  // namespace

int16_t CadIn::OffSetDataSave() {
    const float dx = zuOffX_, dy = zuOffY_;
    ShiftAll(gModel.Axes.pos[0], dx, false);
    ShiftAll(gModel.Axes.pos[1], dy, false);
    ShiftAll(gModel.AuxLinesX, dx, true);
    ShiftAll(gModel.AuxLinesY, dy, true);
    // Every kind that holds plan coordinates; roof planes (14) hold ridge
    // numbers in their vertex slots and stay.
    for (int k = 1; k <= kind::kZoning; ++k)
        if (IsPlainKind(k)) ShiftPlain(k, dx, dy);
    for (int k = kind::kEyuka3; k <= kind::kMaxKind; ++k)
        if (IsPolygonKind(k)) ShiftPolygons(k, dx, dy);
    zuOffX_ = zuOffY_ = 0;
    return 0;
}

}  // namespace zel
