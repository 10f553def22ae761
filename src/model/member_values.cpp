/*
 * Walks the member records in gMembers level by level and hands chosen fields to a FieldSink, one
 * Add per value, with a callback that builds the member's name. Those callbacks capture loop
 * variables by reference, so they have to run before Add returns. Levels run no higher than
 * StoreyCount + 1, so the storey count and the records must be in place first. Some walkers name
 * record fields directly; MemberFieldValues goes by file field number and has MemberField and
 * PolyField look the value up.
 */
#include "model/member_values.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/field_values.h"
#include "common/numrules.h"
#include "model/model_store.h"
#include "model/records.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// With a mixed structure set, every level below 3 counts as mixed, so a walker that starts at
// level 2 and skips these takes its first record from level 3.
bool MixedLevel(int16_t l) { return gModel.MixStructureKind != 0 && l < 3; }

// Any kind not listed falls to the polygon floor label, so this is asked only once AreaKind has
// said yes.
const char* AreaLabel(int k) {
    switch (k) {
        case kind::kRoof:
            return "階 屋根荷重:No.";
        case kind::kYane3:
            return "階 多角形屋根荷重:No.";
        case kind::kFlor:
            return "階 床荷重:No.";
        default:
            return "階 多角形床荷重:No.";
    }
}

bool AreaKind(int k) {
    return k == kind::kRoof || k == kind::kYane3 || k == kind::kFlor || k == kind::kYuka3;
}

// Each roof plane in use: `f(level, number, plane)`.
template <typename F>
void EachPlane(F f) {
    const PolyArray& planes = gMembers.polys[kind::kYanemem];
    for (int16_t l = 2; l <= gModel.StoreyCount + 1; ++l) {
        if (!planes.HasLevel(l)) continue;
        const PolyRec* r = planes.LevelData(l);
        for (int32_t i = 0; i < planes.Capacity(); ++i) {
            const PolyRec& p = r[i];
            // A zero first ridge ends the level, while a deleted slot is only stepped over.
            // Numbers come from the slot position, so with slot 1 deleted, slots 0 and 2 are still
            // told as numbers 1 and 3.
            if (p.x[0] == 0.0f) break;
            if (IsDeletedSlot(p.x[0])) continue;  // deleted (its first ridge is the mark)
            f(l, i + 1, p);
        }
    }
}

// A member record's field as the store holds it (1-based as in the file).
double MemberField(const MemberRec& m, int f) {
    // Fields 1 and 2 of a record line are its level and number, which the record itself does not
    // hold; they and numbers above 12 give 0.
    switch (f) {
        case 3:
            return StoredValue(m.x1);
        case 4:
            return StoredValue(m.y1);
        case 5:
            return StoredValue(m.x2);
        case 6:
            return StoredValue(m.y2);
        case 7:
            return StoredValue(m.p1);
        case 8:
            return StoredValue(m.p2);
        case 9:
            return StoredValue(m.p3);
        case 10:
            return StoredValue(m.p4);
        case 11:
            return StoredValue(m.p5);
        case 12:
            return m.zone;
        default:
            return 0.0;
    }
}

double PolyField(const PolyRec& p, int f) {
    // The file order puts i2 before i1, so the first two cases are not a slip.
    if (f == 3) return p.i2;
    if (f == 4) return p.i1;
    if (f == 5) return p.i3;
    const float v[] = {p.p1, p.p2, p.p3, p.area, p.gx, p.gy};
    if (f >= 6 && f <= 11) return StoredValue(v[f - 6]);
    if (f >= 12 && f <= 32) {
        // Each vertex takes three fields in a row. Field 17 gives k = 5 / 3 = 1 and c = 2, so
        // z[1]; field 32 gives k = 6 and c = 2, the last z.
        const size_t k = static_cast<size_t>((f - 12) / 3);
        const int c = (f - 12) % 3;
        return StoredValue(c == 0 ? p.x[k] : c == 1 ? p.y[k] : p.z[k]);
    }
    return f == 33 ? p.zone : 0.0;
}

}  // namespace

bool MemberDesignEdition() {
    // Type 5 is compared as type 4, so both get the same answer.
    const int16_t app = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    return app == kAppQWood || app == kAppVqwood;
}

std::string MemberPre(int16_t level, const char* label, int32_t n) {
    return LevelLabel(level, label) + std::to_string(n) + " の";
}

void ListRowValues(int kind, FieldSink& out) {
    const bool area = AreaKind(kind);
    for (int16_t l = 1; l <= gModel.StoreyCount + 1; ++l) {
        auto held = [&](int32_t n, float p1) {
            // The area rows are whole numbers as the input panel rounds them.
            const double v = area ? RoundHalfEven(p1) : static_cast<double>(p1);
            // The value judged and the text shown can differ: for an area row of 2.5 the sink gets
            // 2, while the last callback still writes the stored 2.5.
            out.Add(
                v,
                [&] {
                    return area ? MemberPre(l, AreaLabel(kind), n) + "仕様番号"
                                : LevelName(l) + " " + MemberKindNameOf(kind) + ":No." +
                                      std::to_string(n) + " の仕様番号";
                },
                0, [&] { return ShortestTextD(StoredValue(p1)); });
        };
        if (IsPolygonKind(kind))
            EachUsedPoly(kind, l, [&](int32_t n, const PolyRec& p) { held(n, p.p1); });
        else
            EachUsedMember(kind, l, [&](int32_t n, const MemberRec& m) { held(n, m.p1); });
    }
}

void RidgeCountValues(FieldSink& out) {
    EachPlane([&](int16_t l, int32_t n, const PolyRec& p) {
        out.Add(StoredValue(p.p1), [&] { return MemberPre(l, "階 屋根面:No.", n) + "棟の数"; });
    });
}

void RidgeSlotValues(FieldSink& out, const std::function<bool(double)>& countTaken,
                     const std::function<bool(double)>& slotTaken) {
    EachPlane([&](int16_t l, int32_t n, const PolyRec& p) {
        // A refused count gives no usable loop bound, so the plane's slots are left alone.
        if (!countTaken(p.p1)) return;
        // The cast drops any fraction: a count of 2.9 looks at two slots, a count of 0 at none.
        for (int k = 1; k <= static_cast<int>(p.p1); ++k) {
            // The ridge list runs through x, then y, then z, seven entries each: k = 7 is x[6], k
            // = 8 is y[0], k = 15 is z[0]. The last entry is k = 21, so countTaken has to refuse
            // larger counts.
            const float e = k <= 7    ? p.x[static_cast<size_t>(k - 1)]
                            : k <= 14 ? p.y[static_cast<size_t>(k - 8)]
                                      : p.z[static_cast<size_t>(k - 15)];
            if (slotTaken(e)) continue;
            out.Add(StoredValue(e), [&] { return MemberPre(l, "階 屋根面:No.", n) + "棟番号"; });
            // Leaves only this plane's callback; EachPlane goes on to the next plane.
            return;
        }
    });
}

void BeamSizeValues(FieldSink& out) {
    if (!MemberDesignEdition()) return;
    for (int16_t l = 1; l <= gModel.StoreyCount + 1 && l <= 4; ++l)
        EachUsedMember(kind::kGird, l, [&](int32_t n, const MemberRec& m) {
            // A ground beam: its width and depth first.
            const float b = l == 1 ? m.p1 : m.p2, dd = l == 1 ? m.p2 : m.p3;
            out.Add(StoredValue(b), [&] { return MemberPre(l, "階 梁:No.", n) + "巾"; });
            out.Add(StoredValue(dd), [&] { return MemberPre(l, "階 梁:No.", n) + "せい"; });
        });
}

void BeamSpeciesValues(FieldSink& out) {
    if (!MemberDesignEdition()) return;
    // Starts at 2 because on level 1 p1 holds the ground beam's width, not a species.
    for (int16_t l = 2; l <= gModel.StoreyCount + 1 && l <= 4; ++l) {
        if (MixedLevel(l)) continue;
        EachUsedMember(kind::kGird, l, [&](int32_t n, const MemberRec& m) {
            out.Add(StoredValue(m.p1), [&] { return MemberPre(l, "階 梁:No.", n) + "樹種番号"; });
        });
    }
}

void CantileverSizeValues(FieldSink& out) {
    if (!MemberDesignEdition()) return;
    for (int16_t l = 2; l <= gModel.StoreyCount + 1 && l <= 4; ++l) {
        if (MixedLevel(l)) continue;  // EI and weight, not a section
        EachUsedMember(kind::kCgrd, l, [&](int32_t n, const MemberRec& m) {
            // Cantilevers are walked from level 2 up, so width and depth are always p2 and p3,
            // with no ground beam case.
            out.Add(StoredValue(m.p2), [&] { return MemberPre(l, "階 片持梁:No.", n) + "巾"; });
            out.Add(StoredValue(m.p3), [&] { return MemberPre(l, "階 片持梁:No.", n) + "せい"; });
        });
    }
}

void CantileverSpeciesValues(FieldSink& out) {
    if (!MemberDesignEdition()) return;
    for (int16_t l = 2; l <= gModel.StoreyCount + 1 && l <= 4; ++l) {
        if (MixedLevel(l)) continue;
        EachUsedMember(kind::kCgrd, l, [&](int32_t n, const MemberRec& m) {
            out.Add(StoredValue(m.p1),
                    [&] { return MemberPre(l, "階 片持梁:No.", n) + "樹種番号"; });
        });
    }
}

// Unlike the size and species walkers, this one asks for no edition and does not stop at level 4.
// Tags 10 and 11 are the file fields of p4 and p5, as in MemberField.
void BeamEndLevelValues(FieldSink& out) {
    for (int16_t l = 2; l <= gModel.StoreyCount + 1; ++l)
        EachUsedMember(kind::kGird, l, [&](int32_t n, const MemberRec& m) {
            out.Add(StoredValue(m.p4), [&] {
                return MemberPre(l, "階 梁:No.", n) + "始点ﾚﾍﾞﾙ " + FieldTag("GERD-F", 10);
            });
            out.Add(StoredValue(m.p5), [&] {
                return MemberPre(l, "階 梁:No.", n) + "終点ﾚﾍﾞﾙ " + FieldTag("GERD-F", 11);
            });
        });
}

void MemberFieldValues(int kind, int first, int last, std::string_view item, std::string_view key,
                       FieldSink& out) {
    const bool poly = IsPolygonKind(kind);
    // The last field is the zone in both layouts: 33 for polygon records, 12 for the others.
    if (last == 0) last = poly ? 33 : 12;
    const char* name = MemberKindInfoOf(kind).name;
    for (int16_t l = 1; l <= gModel.StoreyCount + 1; ++l) {
        // `field` maps a field number to the value in the current record, which lets both record
        // types share this loop and its naming.
        auto held = [&](int32_t n, auto field) {
            for (int f = first; f <= last; ++f)
                out.Add(field(f), [&] {
                    const std::string label = std::string("階 ") + name + ":No.";
                    return MemberPre(l, label.c_str(), n) + std::string(item) + " " +
                           FieldTag(key, f);
                });
        };
        if (poly)
            EachUsedPoly(kind, l, [&](int32_t n, const PolyRec& p) {
                held(n, [&](int f) { return PolyField(p, f); });
            });
        else
            EachUsedMember(kind, l, [&](int32_t n, const MemberRec& m) {
                held(n, [&](int f) { return MemberField(m, f); });
            });
    }
}

}  // namespace zel
