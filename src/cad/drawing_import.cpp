#include "cad/drawing_import.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "common/numrules.h"
#include "loads/storey_cleanup.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/member_index.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/normalise.h"
#include "model/project_members.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "platform/msgbox.h"

namespace zel {

namespace {

// Members of a kind on a level that the store holds: its used slots up to
// the level's end.
int32_t HeldCount(int kind, int level) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    if (!a.Created() || !a.HasLevel(level)) return 0;
    int32_t n = 0;
    EachUsedMember(kind, level, [&](int32_t, const MemberRec&) { ++n; });
    return n;
}

// The project's axes with axis 0 on the origin a read sets, where the
// table holds positions already (a table of spacings follows the origin):
// the reference point lands on axis 0 whatever origin the project had, and
// the axes move with a drawing moved in by whole modules.
void AxesOnOrigin(JikuTable& axes, const std::array<float, 2>& origin) {
    constexpr size_t kZero = static_cast<size_t>(-JikuTable::kFirst);
    for (size_t d = 0; d < 2; ++d) {
        std::vector<float>& p = axes.pos[d];
        if (kZero >= p.size() || p[kZero] == 0.0f) continue;
        const float shift = origin[d] - p[kZero];
        if (shift == 0.0f) continue;
        for (float& v : p) v += shift;
    }
}

// The origin a read sets: two modules from the plan's zero, and the whole
// modules the drawing moved by.
std::array<float, 2> OriginAfterRead(const std::array<int, 2>& steps, float module) {
    return {(2.0f + static_cast<float>(steps[0])) * module,
            (2.0f + static_cast<float>(steps[1])) * module};
}

// The axes a read leaves for the snap after it: the project's own, set up
// for the module and the grid origin two modules from axis 0 (and the
// drawing's move).
JikuTable AxesAfterRead(float module, const std::array<int, 2>& steps) {
    JikuTable axes = gModel.Axes;
    std::array<float, 2> origin = OriginAfterRead(steps, module);
    AxesOnOrigin(axes, origin);
    if (!JikuTableSetUp(axes, module, origin, false)) return gModel.Axes;
    return axes;
}

}  // namespace

bool DrawingImport::Takes(int kind, int level, bool wallOnly) {
    struct Levels {
        int kind, lo, hi;
        bool framing;
    };
    // Within the levels the project holds of each kind.
    static constexpr Levels kLevels[] = {
        {kind::kColm, 1, 3, false},  {kind::kTuka, 2, 4, true},   {kind::kGird, 1, 4, true},
        {kind::kCgrd, 2, 4, true},   {kind::kEwall, 1, 3, false}, {kind::kPEwall, 1, 3, false},
        {kind::kWall, 1, 3, false},  {kind::kEv, 1, 3, false},    {kind::kBwall, 2, 3, false},
        {kind::kMune, 2, 4, false},  {kind::kMoya, 2, 4, true},   {kind::kEyuka, 1, 4, false},
        {kind::kEyane, 2, 4, false}, {kind::kEbalc, 2, 3, false}, {kind::kFlor, 1, 4, true},
        {kind::kBalc, 2, 3, true},   {kind::kRoof, 2, 4, true},
    };
    for (const Levels& l : kLevels)
        if (l.kind == kind) return level >= l.lo && level <= l.hi && !(l.framing && wallOnly);
    return false;
}

bool DrawingImport::Add(int kind, int level, float x1, float y1, float x2, float y2) {
    if (kind < 1 || kind > 29 || level < 0 || level > kMaxLevel) return true;
    // A project of more would save, and its next open would refuse it.
    if (Count(kind, level) >= kMaxMembers) return false;
    MemberRec r;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    items_.push_back({static_cast<int16_t>(kind), static_cast<int16_t>(level), r, line_});
    ++counts_[static_cast<size_t>(kind)][static_cast<size_t>(level)];
    return true;
}

std::string DrawingImport::FullText(int kind, int level) {
    const char* name = kind >= 1 && kind <= 29 ? MemberKindInfoOf(kind).name : "";
    return std::string(name) + "（ﾚﾍﾞﾙ " + std::to_string(level) + "）の部材が " +
           std::to_string(kMaxMembers + 1) + " 本目で上限の " + std::to_string(kMaxMembers) +
           " 本を超えました。同じ種類の部材は 1 つのﾚﾍﾞﾙに " + std::to_string(kMaxMembers) +
           " 本までです。";
}

int32_t DrawingImport::Count(int kind, int level) const {
    if (kind < 1 || kind > 29 || level < 0 || level > kMaxLevel) return 0;
    return counts_[static_cast<size_t>(kind)][static_cast<size_t>(level)];
}

float DrawingImport::ShiftX(float module) const {
    const float m = module > 0 ? module : gModel.ModuleLength;
    return (hasRef_ ? 2.0f * m * 1000.0f - refX_ : 0.0f) +
           static_cast<float>(steps_[0]) * m * 1000.0f;
}

float DrawingImport::ShiftY(float module) const {
    const float m = module > 0 ? module : gModel.ModuleLength;
    return (hasRef_ ? 2.0f * m * 1000.0f - refY_ : 0.0f) +
           static_cast<float>(steps_[1]) * m * 1000.0f;
}

bool DrawingImport::EachPoint(float module, const PointVisit& f) const {
    const float dx = ShiftX(module), dy = ShiftY(module);
    for (const Item& it : items_) {
        const bool two = HoldsSecondPoint(it.kind);
        for (int point = 0; point < (two ? 2 : 1); ++point) {
            const float xmm = point == 0 ? it.rec.x1 : it.rec.x2;
            const float ymm = point == 0 ? it.rec.y1 : it.rec.y2;
            // As Commit converts them.
            if (!f(it, point, xmm, ymm, DrawingMetres(xmm + dx), DrawingMetres(ymm + dy)))
                return false;
        }
    }
    return true;
}

void DrawingImport::WholeMoveFind(float module) {
    const float m = module > 0 ? module : gModel.ModuleLength;
    steps_ = {};
    std::array<float, 2> lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    std::array<float, 2> hi{std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::lowest()};
    EachPoint(module, [&](const Item&, int, float, float, float x, float y) {
        lo = {std::min(lo[0], x), std::min(lo[1], y)};
        hi = {std::max(hi[0], x), std::max(hi[1], y)};
        return true;
    });
    if (items_.empty()) return;
    std::array<int, 2> steps{};
    for (int d = 0; d < 2; ++d)
        if (!WholeModuleSteps(d, lo[static_cast<size_t>(d)], hi[static_cast<size_t>(d)], m,
                              steps[static_cast<size_t>(d)]))
            return;  // no whole move brings it in: StoreFault names the point
    // Axis 0 stays above the plan's zero (an origin of 0 reads as two
    // modules).
    const auto originKept = [&] {
        const std::array<float, 2> o = OriginAfterRead(steps, m);
        return o[0] > 0.0f && o[1] > 0.0f;
    };
    if (!originKept()) return;
    // The snap after the read may still take a point onto an edge: one
    // module more that way, as long as the whole drawing stays inside.
    for (int round = 0; round < 3; ++round) {
        steps_ = steps;
        PointFault left = PointFault::kNone;
        {
            AxesScope axes(AxesAfterRead(m, steps_));
            EachPoint(module, [&](const Item&, int, float, float, float x, float y) {
                left = StorePointFault(x, y);
                return left == PointFault::kNone;
            });
        }
        if (left == PointFault::kNone) return;
        const bool inX = left == PointFault::kXLow || left == PointFault::kXHigh;
        const bool low = left == PointFault::kXLow || left == PointFault::kYLow;
        const size_t d = inX ? 0 : 1;
        steps[d] += low ? 1 : -1;
        const float shift = static_cast<float>(steps[d]) * m;
        if (round == 2 || !StoreCoordInside(static_cast<int>(d), lo[d] + shift) ||
            !StoreCoordInside(static_cast<int>(d), hi[d] + shift) || !originKept())
            break;
    }
    steps_ = {};
}

std::string DrawingImport::StoreFault(float module) {
    WholeMoveFind(module);
    AxesScope axes(AxesAfterRead(module > 0 ? module : gModel.ModuleLength, steps_));
    std::string t;
    EachPoint(module, [&](const Item& it, int point, float xmm, float ymm, float x, float y) {
        const bool two = HoldsSecondPoint(it.kind);
        const PointFault f = StorePointFault(x, y);
        if (f == PointFault::kNone) return true;
        const bool inX = f == PointFault::kXLow || f == PointFault::kXHigh;
        std::string where;
        switch (f) {
            case PointFault::kXLow:
                where = "は作図範囲の左端かその左です（左端から " + ShortestText(x) + " m）";
                break;
            case PointFault::kYLow:
                where = "は作図範囲の下端かその下です（下端から " + ShortestText(y) + " m）";
                break;
            case PointFault::kXHigh:
                where = "は作図範囲の左端から " + ShortestText(x) + " m で、" +
                        FormatNumber(kStoreLimit, "0") + " m 以上です";
                break;
            default:
                where = "は作図範囲の下端から " + ShortestText(y) + " m で、" +
                        FormatNumber(kStoreLimit, "0") + " m 以上です";
                break;
        }
        t = std::to_string(it.line) + " 行目の部材は読み込めません。" +
            (two ? (point == 0 ? "始点の " : "終点の ") : "") +
            (inX ? "x 座標 " + ShortestText(xmm) : "y 座標 " + ShortestText(ymm)) + " mm " + where +
            "。";
        if (!wayOut_.empty()) t += "\r\n" + wayOut_;
        return false;
    });
    return t;
}

int16_t DrawingImport::Commit(float module, std::string* why) {
    moveText_.clear();
    if (std::string fault = StoreFault(module); !fault.empty()) {
        if (why) *why = std::move(fault);
        return 0;
    }
    const ModelState modelBefore = gModel;
    const MemberStore membersBefore = gMembers;
    auto putBack = [&] {
        gModel = modelBefore;
        gMembers = membersBefore;
        ++gMemberEdits;
    };

    ModelInit(0);
    if (module > 0) gModel.ModuleLength = module;
    std::array<MemberArray, 30> arrays;
    std::array<std::array<int32_t, kMaxLevel + 1>, 30> next{};
    for (int k = 1; k <= 29; ++k) {
        if (!IsPlainKind(k)) continue;
        int32_t most = 0;
        for (int lv = 0; lv <= kMaxLevel; ++lv) most = std::max(most, Count(k, lv));
        if (most == 0) continue;
        MemberArrayRedim(k, most);
        arrays[static_cast<size_t>(k)] = gMembers.plain[static_cast<size_t>(k)];
    }
    // Model millimetres: a point at the reference point comes out two
    // modules from axis 0, where the grid origin lies (and the whole
    // modules the drawing moves by).
    const float dx = ShiftX(0), dy = ShiftY(0);
    for (Item it : items_) {
        it.rec.x1 += dx;
        it.rec.y1 += dy;
        if (it.kind != kind::kColm && it.kind != kind::kTuka) {
            it.rec.x2 += dx;
            it.rec.y2 += dy;
        }
        MemberArray& a = arrays[static_cast<size_t>(it.kind)];
        int32_t& no = next[static_cast<size_t>(it.kind)][static_cast<size_t>(it.level)];
        // The readers keep to the kinds' levels; anything else is no member.
        if (a.Has(it.level, no + 1)) a.At(it.level, ++no) = it.rec;
    }
    for (int k = 1; k <= 29; ++k)
        if (arrays[static_cast<size_t>(k)].Created())
            MemberArraySet(k, arrays[static_cast<size_t>(k)]);

    // The members are measured from axis 0 already.
    gModel.AxisOrigin = {0.0f, 0.0f};
    if (MemberCoordNormalize(0) != -1) {
        putBack();
        return 0;
    }
    gModel.AxisOrigin = OriginAfterRead(steps_, gModel.ModuleLength);
    AxesOnOrigin(gModel.Axes, gModel.AxisOrigin);
    std::string axesWhy;
    if (JikuModuleSet(0, &axesWhy) != -1) {
        putBack();
        if (why) *why = axesWhy;
        return 0;
    }
    // The drawing's plan as the next open reads it once saved.
    PlanAsReread(false);
    if (const std::vector<StoreRangeFinding> out = StoreRangeScan(gMembers); !out.empty()) {
        putBack();
        if (why) *why = StoreRangeReport(out);
        return 0;
    }
    // What the read is said to have read is what the project holds.
    for (int k = 1; k <= 29; ++k)
        for (int lv = 0; lv <= kMaxLevel; ++lv) {
            const int32_t read = Count(k, lv);
            if (read == 0) continue;
            const int32_t held = IsPlainKind(k) ? HeldCount(k, lv) : 0;
            if (held == read) continue;
            putBack();
            if (why)
                *why = std::string(MemberKindInfoOf(k).name) + "（ﾚﾍﾞﾙ " + std::to_string(lv) +
                       "）の部材 " + std::to_string(read) + " 本のうち " +
                       std::to_string(read - held) + " 本を保持できませんでした。";
            return 0;
        }
    if (steps_[0] != 0 || steps_[1] != 0) {
        std::string by;
        for (size_t d = 0; d < 2; ++d) {
            if (steps_[d] == 0) continue;
            const float v = static_cast<float>(steps_[d]) * gModel.ModuleLength;
            by += std::string(by.empty() ? "" : "、") + (d == 0 ? "X" : "Y") + " 方向に " +
                  (v > 0 ? "+" : "") + FormatNumber(v, "0.000") + " m";
        }
        moveText_ = "図面の部材が作図範囲の外に出るため、図面全体を通り芯とともに " + by +
                    " 移動して読み込みました（ﾓｼﾞｭｰﾙ単位の移動です）。";
    }
    return KaisuuDataCheck(0) == kResCancel ? 2 : -1;
}

}  // namespace zel
