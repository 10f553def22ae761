/*
 * Checks a beam against wind pressure from the texts of the dialog's boxes and keeps the list of
 * accepted results. WindBeamCheck settles member, segment and section, takes the loaded height
 * from the walls along the beam and lets the beam object calculate the ratio; it leaves the list
 * alone. WindBeamStore then hands the result to the beam object's records and shows the stored
 * record in WindLines. List line i stands for record i + 1, and storing, removing and refreshing
 * all rely on that pairing.
 */
#include "members/gird_wind.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/numrules.h"
#include "members/gird_design.h"
#include "members/gird_register.h"
#include "members/vqbeam.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_file.h"

namespace zel {

namespace {

// A value outside the 16-bit range, or not a number, becomes 0 instead of wrapping: 40000 gives 0.
int16_t Whole(double v) {
    const double r = std::round(v);
    return r >= -32768 && r <= 32767 ? static_cast<int16_t>(r) : int16_t{0};
}
// Text whose value is not finite or does not fit a float counts as 0, which callers treat as not
// given.
float Real(const std::string& t) {
    const double v = Val(TrimText(t));
    return std::isfinite(v) && std::fabs(v) <= 3.4e38 ? static_cast<float>(v) : 0.0f;
}
// The difference is rounded, not each value, so 1.9997 and 2.0001 are the same point.
bool Same3(float a, float b) { return RoundHalfEven(static_cast<double>(a) - b, 3) == 0; }

// The first used row of that number at the level; with ends, lying on them.
GirdResultRow* RowOfNumber(GirdDesign& d, int16_t level, int32_t number, const float* ends) {
    // Ends are compared in order, so a row running the opposite way does not match. Null ends
    // match on the number alone.
    auto on = [&](const GirdResultRow& g) {
        return g.number == number &&
               (!ends || (Same3(g.x1, ends[0]) && Same3(g.y1, ends[1]) && Same3(g.x2, ends[2]) &&
                          Same3(g.y2, ends[3])));
    };
    if (number > 0) {
        for (int32_t r = 1; r <= d.GirdRowsUsed(level) && r <= d.GirdRowCount(level); ++r) {
            GirdResultRow& g = d.GirdRow(level, r);
            // An empty beam row ends the search, while an empty cantilever row below is merely
            // passed over.
            if (g.x1 == 0) break;
            if (on(g)) return &g;
        }
    } else {
        for (int32_t r = 1; r <= d.CantiRowsUsed(level) && r <= d.CantiRowCount(level); ++r) {
            GirdResultRow& g = d.CantiRow(level, r);
            if (g.x1 != 0 && on(g)) return &g;
        }
    }
    return nullptr;
}

// The first column shows the 1-based position, so this must run after every change to the list.
void Renumber(GirdDesign& d) {
    for (size_t i = 0; i < d.WindLines.size(); ++i) d.WindLines[i][0] = std::to_string(i + 1);
}

}  // namespace

// The storey below and the level itself each add a quarter of p2 + p3 of the first wall lying
// along the segment, which is half their mean. With 2.8 for both values on both storeys the height
// is 1.4 + 1.4 = 2.8. Without such a wall the result is 0, which WindBeamCheck refuses.
float WindPressureHeight(int16_t level, const MemberRec& seg) {
    float h = 0;
    for (int lv : {level - 1, static_cast<int>(level)}) {
        if (lv < 1) continue;
        EachUsedMemberWhile(kind::kWall, lv, [&](int32_t, const MemberRec& m) {
            if (std::abs(MemberRelation(m, seg)) <= 6) return true;
            h += (m.p2 + m.p3) / 4;
            return false;
        });
    }
    return h;
}

// The first condition not met ends the check with its message in refusal. Fields filled before
// that stay set, so refusal has to be looked at before the numbers.
WindBeamCalcResult WindBeamCheck(GirdDesign& d, const WindBeamInput& in) {
    WindBeamCalcResult w;
    auto refuse = [&](const std::string& m) {
        w.refusal = m;
        return w;
    };
    VQBeam* beam = d.Beam();
    if (!beam) return refuse("耐風梁計算エラー");
    const int16_t level = Whole(Val(TrimText(in.level)));
    // With two storeys, levels 2 and 3 are accepted.
    if (level < 2 || level > gModel.StoreyCount + 1) return refuse("階の指定が不正");
    const double n = Val(TrimText(in.number));
    // The bound keeps the rounding within range; anything beyond it becomes 0 and is refused
    // below. A negative number means a cantilever, looked up by its absolute value.
    const int32_t number = std::fabs(n) < 1e6 ? static_cast<int32_t>(std::lround(n)) : 0;
    if (number == 0) return refuse("梁番号が不正");
    MemberRec m;
    if (MemberGet(number < 0 ? kind::kCgrd : kind::kGird, level, std::abs(number), m) == 0 ||
        !IsUsedSlot(m.x1))
        return refuse("指定の梁がありません");
    w.level = level;
    w.number = number;
    w.canti = number < 0 || in.canti ? 1 : 0;
    const int16_t direction = MemberDirection(m);

    // The boxes hold axis coordinates while the switch says so; axis 0 is
    // one of them, an empty box none.
    float xy[4];
    for (int i = 0; i < 4; ++i) {
        const std::string& box = in.xy[static_cast<size_t>(i)];
        const float v = Real(box);
        xy[i] = in.axis && !TrimText(box).empty() ? JikuToAbs(static_cast<int16_t>(i % 2), v) : v;
    }
    GirdResultRow* row = RowOfNumber(d, level, number, xy);

    MemberRec seg = m;
    // The segment replaces the member's own ends only when all four coordinates are nonzero;
    // otherwise the whole member is checked.
    if (xy[0] != 0 && xy[1] != 0 && xy[2] != 0 && xy[3] != 0) {
        seg.x1 = xy[0];
        seg.y1 = xy[1];
        seg.x2 = xy[2];
        seg.y2 = xy[3];
        if (GirdAlongMember(level, seg) != number)
            return refuse("指定区間は " + std::to_string(number) + " ではありません");
        // Both ends of a beam segment must meet a crossing beam; a cantilever is exempt.
        if (w.canti == 0) {
            int32_t second = 0;
            if (GirdCrossAtPoint(level, seg.x1, seg.y1, direction, second) == 0)
                return refuse("始点に直交梁がありません");
            if (GirdCrossAtPoint(level, seg.x2, seg.y2, direction, second) == 0)
                return refuse("終点に直交梁がありません");
        }
    }
    // The section starts from the member record, gives way to the result row with the same ends,
    // and then to the chosen source. Source 1 takes minD from the number's first row whatever its
    // ends; source 2 takes the list choices and needs all three.
    int16_t species = Whole(m.p1), B = Whole(m.p2), D = Whole(m.p3);
    if (row && number > 0) {
        species = row->species;
        B = Whole(row->B);
        D = Whole(row->D);
    }
    if (in.source == 1) {
        const GirdResultRow* first = RowOfNumber(d, level, number, nullptr);
        if (!first) return refuse("最小断面検索失敗");
        species = first->species;
        B = Whole(first->B);
        D = Whole(first->minD);
    } else if (in.source == 2) {
        if (in.listSpecies <= 0 || in.listB <= 0 || in.listD <= 0)
            return refuse("樹種・巾・背のﾘｽﾄを選択ください");
        species = in.listSpecies;
        B = in.listB;
        D = in.listD;
    }
    w.H = WindPressureHeight(level, seg);
    if (w.H == 0) return refuse("外壁面の梁でしょうか？　受圧高がゼロ");
    float span = PointDistance(seg.x1, seg.y1, seg.x2, seg.y2);
    w.brace = Real(in.brace);
    // No bracing distance given means the beam is braced only at its ends, so the full span is
    // used.
    if (w.brace == 0) w.brace = span;
    w.species = species;
    // The wind bends the beam about its other axis.
    w.B = D;
    // A 120 by 300 beam is therefore calculated with B 300 and D 120.
    w.D = B;
    w.x1 = seg.x1;
    w.y1 = seg.y1;
    w.x2 = seg.x2;
    w.y2 = seg.y2;
    std::string text, name;
    w.ratio = beam->WindBeamCalc(level, number, species, w.B, w.D, w.H, w.brace, w.x1, w.y1, w.x2,
                                 w.y2, w.canti, text, span, name);
    if (w.ratio < 0) return refuse("耐風梁計算エラー");
    return w;
}

size_t WindBeamStore(GirdDesign& d, const WindBeamCalcResult& w) {
    VQBeam* beam = d.Beam();
    if (!beam) return 0;
    const int16_t at = beam->WindBeamAdd(w.level, w.number, w.H, w.species, w.B, w.D, w.brace,
                                         w.ratio, w.x1, w.y1, w.x2, w.y2, w.canti);
    // A position of 0 or less is taken to mean the record was appended, so the last one is read
    // back.
    const int16_t index = at > 0 ? at : beam->WindBeamCount();
    std::vector<std::string> line = WindLineOf(beam->WindBeamData(index));
    size_t pos = 0;
    if (at > 0 && static_cast<size_t>(at) <= d.WindLines.size()) {
        pos = static_cast<size_t>(at - 1);
        d.WindLines[pos] = std::move(line);
    } else {
        d.WindLines.push_back(std::move(line));
        pos = d.WindLines.size() - 1;
    }
    Renumber(d);
    return pos;
}

void WindBeamRemoveLine(GirdDesign& d, size_t line) {
    if (line >= d.WindLines.size()) return;
    d.WindLines.erase(d.WindLines.begin() + static_cast<std::ptrdiff_t>(line));
    if (VQBeam* beam = d.Beam()) beam->WindBeamRemove(static_cast<int16_t>(line + 1));
    Renumber(d);
}

// Drops the shown lines and rebuilds them from the records; without a beam object the list stays
// as it is.
void WindLinesRefresh(GirdDesign& d) {
    VQBeam* beam = d.Beam();
    if (!beam) return;
    d.WindLines.clear();
    for (const std::string& r : beam->WindBeams()) d.WindLines.push_back(WindLineOf(r));
    Renumber(d);
}

// Even positions are x and odd ones y, which selects the axis direction. Empty boxes stay empty
// instead of turning into a coordinate.
std::array<std::string, 4> WindXYConvert(const std::array<std::string, 4>& xy, bool toAbs) {
    std::array<std::string, 4> out;
    for (size_t i = 0; i < 4; ++i) {
        if (TrimText(xy[i]).empty()) continue;
        const int16_t direction = static_cast<int16_t>(i % 2);
        const float v = Real(xy[i]);
        out[i] = ShortestText(toAbs ? JikuToAbs(direction, v) : JikuPosition(direction, v));
    }
    return out;
}

}  // namespace zel
