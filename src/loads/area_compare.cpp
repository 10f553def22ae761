/*
 * Compares plan areas entered twice, once for seismic weight and once for loads, and writes the
 * differences as a text listing. For each level both sides are tallied by finish number, and the
 * running largest difference decides whether the listing is returned. With roof planes present,
 * the seismic total of the level is also held against the sum of the planes. The finish lists and
 * some switches come from gCheckContext, the level range from gModel, so both must be set before
 * the call.
 */
#include "loads/area_compare.h"

#include <cmath>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "loads/input_checks.h"
#include "loads/roof_checks.h"
#include "materials/finish_lists.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "project/vqgene.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

struct Sides {
    int16_t seismicRect, seismicPoly, loadRect, loadPoly;
    const char* name;
    bool levelFromTwo;  // roofs and balconies start at level 2
};

// Areas and counts by finish number of one side of a level.
struct Tally {
    // Declared before count, whose size is taken from this vector during construction. Slot 0
    // stays unused, so finish numbers index directly.
    std::vector<float> area;
    std::vector<int16_t> count;
    explicit Tally(int16_t n) : area(static_cast<size_t>(n) + 1, 0.0f), count(area.size(), 0) {}
    void Add(float finish, float a) {
        // The finish number is stored as a float and rounded to an index. Members with a number
        // outside 1 to n are dropped, and so are missing from the seismic total as well.
        const auto i = static_cast<int32_t>(RoundHalfEven(finish, 0));
        if (i < 1 || i >= static_cast<int32_t>(area.size())) return;
        area[static_cast<size_t>(i)] += a;
        ++count[static_cast<size_t>(i)];
    }
};

// Merges rectangles and polygons of one side. A rectangle's area comes from its corner
// coordinates, whichever corner was given first; a polygon brings its stored area, taken without
// sign.
Tally Side(int16_t rectKind, int16_t polyKind, int16_t level, int16_t n) {
    Tally t(n);
    EachUsedMember(rectKind, level, [&](int32_t, const MemberRec& m) {
        t.Add(m.p1, std::fabs(m.x2 - m.x1) * std::fabs(m.y2 - m.y1));
    });
    EachUsedPoly(polyKind, level,
                 [&](int32_t, const PolyRec& p) { t.Add(p.p1, std::fabs(p.area)); });
    return t;
}

std::string F3(float v) { return FormatNumber(v, "0.000"); }
float R3(float v) { return RoundHalfEvenF(v, 3); }

int32_t PlaneCount(int16_t level) {
    int32_t n = 0;
    EachUsedPoly(kind::kYanemem, level, [&](int32_t, const PolyRec&) { ++n; });
    return n;
}

}  // namespace

std::string MensekiCheck(int16_t k, int16_t level, float& difference, int16_t reportAlways) {
    VQGene* g = gCheckContext.gene;
    Sides s{};
    FinishList* list = nullptr;
    switch (k) {
        case kind::kYanemem:
        case kind::kEyane:
        case kind::kRoof:
            s = {kind::kEyane, kind::kEyane3, kind::kRoof, kind::kYane3, "屋根", true};
            if (g) list = &g->FinishRoof();
            break;
        case kind::kEyuka:
        case kind::kFlor:
            s = {kind::kEyuka, kind::kEyuka3, kind::kFlor, kind::kYuka3, "床", false};
            if (g) list = &g->FinishFlor();
            break;
        case kind::kEbalc:
        case kind::kBalc:
            s = {kind::kEbalc, kind::kEbalc3, kind::kBalc, kind::kBalc3, "バルコニー", true};
            if (g) list = &g->FinishBalc();
            break;
        default:
            difference = 0;
            return "";
    }
    // Type 5 is handled as type 4 from here on; only types 2 and 4 get as far as the comparison.
    const int16_t app = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    const bool types13 = app == 1 || app == 3;
    if (types13 && (EasyMode == 1 || gCheckContext.mitukeCalcFlag == 1)) return "";
    const int16_t n = list ? list->Count() : int16_t{0};
    if (n == 0) return "";
    int16_t from = level, to = level;
    if (level != 0) {
        if (s.levelFromTwo && level < 2) return "指定の階が不適当です。";
    } else {
        // Level numbers run one above storey numbers: with FirstWoodStorey 1 and StoreyCount 2 the
        // range is levels 2 to 3.
        from = gCheckContext.mix1FOut == 1 ? int16_t{2}
                                           : static_cast<int16_t>(gModel.FirstWoodStorey + 1);
        to = static_cast<int16_t>(gModel.StoreyCount + 1);
    }
    if (app != 2 && app != 4) {
        difference = 0;
        return "";
    }

    std::string main, planes;
    float m = 0;
    bool loadFlag = false, planeFlag = false;
    // Read before difference is overwritten as the result. When it is off, the loop does not run
    // and the text stays empty even with reportAlways set.
    const bool compare = difference > 0;
    const bool withPlanes = k == kind::kYanemem && YaneMemCount() > 0;
    for (int16_t L = from; compare && L <= to; ++L) {
        const Tally seismic = Side(s.seismicRect, s.seismicPoly, L, n);
        const Tally load = Side(s.loadRect, s.loadPoly, L, n);
        float seismicTotal = 0;
        for (int16_t i = 1; i <= n; ++i) {
            const float sa = seismic.area[static_cast<size_t>(i)];
            const float la = load.area[static_cast<size_t>(i)];
            seismicTotal += sa;
            m = std::max(m, std::fabs(sa - la));
            const int16_t sc = seismic.count[static_cast<size_t>(i)];
            const int16_t lc = load.count[static_cast<size_t>(i)];
            if (sc == 0 && lc == 0) continue;
            // m is the maximum over all numbers and levels so far. Testing it still marks the
            // right cases, since a number without members has zero area on both sides and cannot
            // raise it. Areas of 12.5 and 12.25 differ by 0.25 and set the flag.
            if (m > 0.2f) loadFlag = true;
            // The printed difference is taken between the rounded areas so that it agrees with the
            // two figures above it: 10.0004 and 9.9996 both print as 10.000 and give 0.000.
            main += "仕様番号" + std::to_string(i) + " : " + LevelNameF(L) + kCrLf +
                    "  地震用面積 : " + F3(sa) + "   ﾃﾞｰﾀ数 : " + std::to_string(sc) + kCrLf +
                    "  荷重用面積 : " + F3(la) + "   ﾃﾞｰﾀ数 : " + std::to_string(lc) + kCrLf +
                    "  誤差 : " + F3(std::fabs(R3(sa) - R3(la))) + kCrLf + kCrLf;
        }
        if (!withPlanes) continue;
        // A level whose ridge data is not continuous is reported with the check's own text, and
        // its plane area is not compared.
        const std::string broken = YaneMemListCheck(L);
        if (!broken.empty()) {
            main +=
                LevelName(L) + "の屋根面を構成する棟データに連続性がありません" + kCrLf + broken;
            planeFlag = true;
            continue;
        }
        const float r = YaneMemAreaSum(L);
        const int32_t faces = PlaneCount(L);
        if (r > 0.0f && faces > 0) {
            planes += "屋根面面積 : " + F3(r) + "   ﾃﾞｰﾀ数 : " + std::to_string(faces) + kCrLf +
                      "誤差 : " + F3(std::fabs(R3(r) - R3(seismicTotal))) + kCrLf + kCrLf;
            // The flag uses the unrounded areas. This difference does not enter m, so the returned
            // value speaks of seismic against load areas only.
            if (std::fabs(seismicTotal - r) > 0.2f) planeFlag = true;
        }
    }
    std::string text;
    if (!main.empty())
        text = std::string(s.name) + (loadFlag ? "データに地震用と荷重用で誤差があります" : "") +
               kCrLf + main;
    // The plane figures of all compared levels are printed once one level is flagged; otherwise
    // they are left out, even with reportAlways.
    if (planeFlag) text += std::string("地震用と屋根面で誤差があります") + kCrLf + planes;
    if (reportAlways > 0 || loadFlag || planeFlag) {
        difference = m;
        return text;
    }
    difference = 0;
    return "";
}

}  // namespace zel
