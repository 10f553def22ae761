// The move of a plan read outside the store's range, by whole modules: the
// modules each direction needs (axis 0 above the plan's zero), everything
// the read holds moved by them (members in the store and kept aside, the
// axes through the origin, the auxiliary lines), and what the user is told
// of the move. Whether a move is needed and whether it brings the plan in
// is member_read_range.cpp's.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/numrules.h"
#include "model/axis_coord.h"
#include "model/member_part_reader.h"
#include "model/project_members.h"
#include "model/whole_move.h"

namespace zel {

namespace memberpart {

void PartReader::MoveAll(const std::array<int, 2>& steps, float module) {
    const float dx = static_cast<float>(steps[0]) * module;
    const float dy = static_cast<float>(steps[1]) * module;
    if (dx == 0.0f && dy == 0.0f) return;
    PlanMembersMove(s_, dx, dy);
    // Outside the store's range: moved as the store moves its own.
    for (OutsideRec& o : outside_) {
        o.rec.x1 += dx;
        o.rec.y1 += dy;
        if (!IsPointMemberKind(o.kind)) {
            o.rec.x2 += dx;
            o.rec.y2 += dy;
        }
    }
    // As the store moves its own: the stored area stays, the centre
    // goes along.
    for (OutsidePoly& o : outsidePolys_) {
        for (size_t v = 0; v < PolyVertices(o.rec); ++v) {
            o.rec.x[v] += dx;
            o.rec.y[v] += dy;
        }
        o.rec.gx += dx;
        o.rec.gy += dy;
    }
    PlanAxesMove(m_, dx, dy, true, originSet_);
}

bool PartReader::OriginKept(const std::array<int, 2>& steps, float module) const {
    for (size_t d = 0; d < 2; ++d) {
        const float o = PlanAxisZero(m_, d, originSet_[d]);
        if (steps[d] == 0 && o > 0.0f) continue;
        if (!(o + static_cast<float>(steps[d]) * module > 0.0f)) return false;
    }
    return true;
}

bool PartReader::OriginSteps(size_t d, float module, int& steps) const {
    const float o = PlanAxisZero(m_, d, originSet_[d]);
    if (!std::isfinite(o)) return false;
    if (o > 0.0f) return true;
    if (!(module > 0.0f) || !std::isfinite(module)) return false;
    double need = std::floor(-static_cast<double>(o) / module) + 1;
    // In the single arithmetic the move and OriginKept use: an origin
    // of -2.73 and a module of 0.91 need four modules, not three.
    while (need <= 1 << 24 && !(o + static_cast<float>(need) * module > 0.0f)) ++need;
    if (need > 1 << 24) return false;
    steps = std::max(steps, static_cast<int>(need));
    return true;
}

}  // namespace memberpart

std::string MemberMoveText(const MemberReadReport& report, const std::string& along) {
    if (report.moved[0] == 0.0f && report.moved[1] == 0.0f) return "";
    std::string by;
    for (size_t d = 0; d < 2; ++d) {
        if (report.moved[d] == 0.0f) continue;
        if (!by.empty()) by += "、";
        by += std::string(d == 0 ? "X" : "Y") + " 方向に " + (report.moved[d] > 0 ? "+" : "") +
              FormatNumber(report.moved[d], "0.000") + " m";
    }
    std::string t =
        std::string(report.outside.empty() ? "通り芯の原点（OFFSET）が 0 以下の位置にあったため"
                                           : "作図範囲の外に部材があったため") +
        "、建物全体（部材・通り芯・補助線）を " + by +
        " 移動しました（ﾓｼﾞｭｰﾙ単位の移動で、部材と通り芯の位置関係は変わりません）。\r\n" +
        (along.empty() ? "" : along + "も、部材とともに移動しました。\r\n") +
        "変更として扱います。保存すると移動した位置で保存されます。";
    if (report.outside.empty()) return t;
    constexpr size_t kShown = 10;
    t += "\r\n\r\n作図範囲の外にあった部材：\r\n";
    for (size_t i = 0; i < report.outside.size() && i < kShown; ++i)
        t += report.outside[i] + "\r\n";
    if (report.outside.size() > kShown)
        t += "ほか " + std::to_string(report.outside.size() - kShown) + " 件\r\n";
    return t;
}

}  // namespace zel
