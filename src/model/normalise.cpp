/*
 * Brings member arrays that were filled from outside into the form the model works with. For a
 * drawing, a table of kinds drives the change from millimetres to metres and the filling in of
 * default values, with polygon vertices handled in a separate loop. Ground-beam sections are then
 * cleared where the file has no version, and all kinds from 1 to 28 are sorted last, once the
 * coordinates are final. The conversion works in place on the global model, so it must run once
 * per import.
 */
#include "model/normalise.h"

#include <array>
#include <exception>

#include "common/vqmylib_text.h"
#include "model/file_versions.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Which defaults a converted kind receives.
enum Defaults : int16_t { kNoDefaults, kP1One, kWallHeights, kHandrail };

struct ConvertRow {
    MemberKind kind;
    int16_t levelLo, levelHi;  // 0, 0: every level of the array
    bool pointOnly;            // only x1, y1
    Defaults defaults;
};

// Only kinds with a row here are converted; a new plain kind that drawings can contain needs its
// own row or it stays in millimetres.
constexpr ConvertRow kConvert[] = {
    {kind::kColm, 1, 3, true, kNoDefaults},
    {kind::kGird, 1, 4, false, kNoDefaults},
    {kind::kCgrd, 2, 4, false, kNoDefaults},
    {kind::kTuka, 2, 4, true, kNoDefaults},
    {kind::kMoya, 2, 4, false, kNoDefaults},
    {kind::kRoof, 2, 4, false, kP1One},
    {kind::kFlor, 1, 4, false, kP1One},
    {kind::kBalc, 2, 4, false, kP1One},
    {kind::kWall, 1, 3, false, kWallHeights},
    {kind::kBwall, 2, 4, false, kHandrail},
    {kind::kEwall, 1, 3, false, kP1One},
    {kind::kPEwall, 1, 3, false, kP1One},
    {kind::kEyuka, 1, 4, false, kP1One},
    {kind::kEbalc, 2, 4, false, kP1One},
    {kind::kEyane, 2, 4, false, kP1One},
    {kind::kEv, 1, 3, false, kP1One},
    {kind::kMune, 2, 4, false, kNoDefaults},
    {kind::kInwall, 0, 0, false, kWallHeights},
    {kind::kYukaGousei, 0, 0, false, kNoDefaults},
    {kind::kKaidan, 0, 0, false, kNoDefaults},
    {kind::kTumakabe, 0, 0, false, kNoDefaults},
    {kind::kRcGird, 0, 0, false, kNoDefaults},
    {kind::kRcColm, 0, 0, false, kNoDefaults},
};

void ConvertDrawing() {
    // A drawing holds the origin in millimetres.
    std::array<float, 2>& origin = gModel.AxisOrigin;
    // The origin is changed in the model itself and before any member, because DrawingMetres
    // expects it in metres. A second run would divide it by 1000 again.
    for (float& o : origin) o /= 1000.0f;
    const float ox = origin[0], oy = origin[1];
    for (const ConvertRow& row : kConvert) {
        MemberArray& a = MemberArrayRef(row.kind);
        const int lo = row.levelLo ? row.levelLo : a.LevelLo();
        const int hi = row.levelLo ? row.levelHi : a.LevelHi();
        for (int lv = lo; lv <= hi; ++lv) {
            // A level the array lacks still enters the body, where the access throws and the whole
            // normalisation ends with 0. On an existing level the loop stops after the last slot.
            for (int32_t no = 1; a.Has(lv, no) || !a.HasLevel(lv); ++no) {
                MemberRec& r = a.At(lv, no);  // throws for a level the array lacks
                // Tested before converting: with an origin other than 0, an empty slot's 0 would
                // turn into minus the origin and no longer read as empty.
                if (IsEmptySlot(r.x1)) break;
                r.x1 = DrawingMetres(r.x1, ox);
                r.y1 = DrawingMetres(r.y1, oy);
                if (!row.pointOnly) {
                    r.x2 = DrawingMetres(r.x2, ox);
                    r.y2 = DrawingMetres(r.y2, oy);
                }
                switch (row.defaults) {
                    case kNoDefaults:
                        break;
                    case kP1One:
                        r.p1 = 1;
                        break;
                    case kWallHeights:
                        r.p1 = 1;
                        // Both heights come from the storey of the member's level; a level without
                        // a height throws instead of reading past the table.
                        r.p2 = r.p3 = gModel.StoreyHeights.at(static_cast<size_t>(lv));
                        break;
                    case kHandrail:
                        r.p1 = 1;
                        r.p2 = 1.5f;
                        break;
                }
            }
        }
    }
    for (MemberKind k : {kind::kEyuka3, kind::kEbalc3, kind::kEyane3}) {
        PolyArray& a = PolyArrayRef(k);
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            PolyRec* r = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x[0]); ++i) {
                // The condition looks at each x before it is converted, so the unused tail of the
                // vertex list stays 0 and still marks the end.
                for (size_t v = 0; v < r[i].x.size() && r[i].x[v] != 0.0f; ++v) {
                    r[i].x[v] = DrawingMetres(r[i].x[v], ox);
                    r[i].y[v] = DrawingMetres(r[i].y[v], oy);
                }
            }
        }
    }
}

}  // namespace

float DrawingMetres(float millimetres, float origin) {
    // Computed in double and rounded to 6 decimals before narrowing, so float noise from the
    // subtraction is cut off: 4550 with origin 0.91 gives 3.64.
    return static_cast<float>(
        VQmyLib::RoundX(static_cast<double>(millimetres) / 1000.0 - origin, 6));
}

int16_t MemberCoordNormalize(int16_t flag) {
    try {
        if (flag == 0) ConvertDrawing();
        // Files written before the version was recorded kept other values in
        // the ground beams' section fields: the foundation's standard applies.
        if (ReadFileVersions().fileVersion.empty()) {
            MemberArray& g = MemberArrayRef(kind::kGird);
            if (g.HasLevel(1)) {
                // Every ground beam, also one after a gap that the sort
                // below closes.
                MemberRec* r = g.LevelData(1);
                for (int32_t i = 0; i < g.Capacity(); ++i)
                    if (!IsEmptySlot(r[i].x1)) r[i].p1 = r[i].p2 = r[i].p3 = 0;
            }
        }
        MemberSort(0, 0);
        return -1;
    } catch (const std::exception&) {
        // An error skips the steps after it, the sort included, and what was already converted is
        // not undone.
        return 0;
    }
}

}  // namespace zel
