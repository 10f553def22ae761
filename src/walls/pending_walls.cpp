#include "walls/pending_walls.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/wall_links.h"

namespace zel {

// ---- answers of objects whose calculation has not landed -------------------

int16_t WallCalcLinks::BendDataCheck() { return 0; }
void WallCalcLinks::BendEWallCalc() {}
float WallCalcLinks::EWallNoValue(int16_t, int32_t, int16_t) { return 1; }
float WallCalcLinks::JyuusinX(int16_t) { return 0; }
float WallCalcLinks::JyuusinY(int16_t) { return 0; }
void WallCalcLinks::EjuryoCalc(bool) {}
float WallCalcLinks::WindGx(int16_t) { return 0; }
float WallCalcLinks::WindGy(int16_t) { return 0; }
int16_t WallCalcLinks::WindCalcType() { return 0; }
std::string WallCalcLinks::WindDataCheck2() { return ""; }
int16_t WallCalcLinks::WindCalc() { return -1; }
void WallCalcLinks::MitukeModelMake() {}
int32_t WallCalcLinks::ColumnLoadTotal(int16_t) { return 0; }
std::string WallCalcLinks::WindForceCalc(int16_t, int16_t) { return ""; }

namespace pending {

float YukaGouseiLineValue(int16_t level, int16_t direction, float p1, float /*p2*/) {
    // Intervals along the line of the rectangles of a kind that it crosses,
    // merged; their total length.
    auto covered = [&](int kind) {
        std::vector<std::pair<float, float>> spans;
        EachUsedMember(kind, level, [&](int32_t, const MemberRec& r) {
            const float lo = direction == 1 ? std::min(r.x1, r.x2) : std::min(r.y1, r.y2);
            const float hi = direction == 1 ? std::max(r.x1, r.x2) : std::max(r.y1, r.y2);
            if (p1 < lo - kPointTol || p1 > hi + kPointTol) return;
            const float a = direction == 1 ? std::min(r.y1, r.y2) : std::min(r.x1, r.x2);
            const float b = direction == 1 ? std::max(r.y1, r.y2) : std::max(r.x1, r.x2);
            spans.emplace_back(a, b);
        });
        std::sort(spans.begin(), spans.end());
        float total = 0, end = -1e9f;
        for (auto [a, b] : spans) {
            if (b <= end) continue;
            total += b - std::max(a, end);
            end = b;
        }
        return total;
    };
    return covered(kind::kYukaGousei) - covered(kind::kKaidan);
}

std::string QuaterEwCheck() { return ""; }

float EZoneFactorText(VQGene& gene, int16_t eUnitFlag, int16_t jisinSnow, std::string& text,
                      int16_t withUnitWall) {
    text.clear();
    if (withUnitWall != 0 && eUnitFlag != 0 && jisinSnow == 0) text = "指定単位壁量による   ";
    const float zs = gene.EZoneValue();
    if (!(zs > 1)) {
        if (!text.empty()) text.resize(text.size() - 3);
        return 1;
    }
    text += "地震地域係数 Zs = " + FormatNumber(zs, "0.000");
    return zs;
}

}  // namespace pending
}  // namespace zel
