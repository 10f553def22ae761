// Floor areas per storey with the storage lofts that count, the required
// seismic wall length of the Article 46 check and the special unit lengths
// the member part keeps.
#include <algorithm>
#include <string>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/derived_values.h"
#include "materials/structure.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"
#include "walls/wall_format.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

using namespace walltext;

// Mode 2 pads to a fixed width. The line builders below count on that: 30 blanks, a name of 8 and
// three columns of 12 put the area at column 74, where the total lines start too.
std::string Right(const std::string& t, int width) { return VQmyLib::ChrFormat(t, width, 2); }
// Storey 1 of a mixed structure may have no floor area: YukaCalc neither reports it nor counts it.
bool Mixed1(int storey) { return storey == 1 && gModel.MixStructureKind != 0; }

}  // namespace

// Lists the lofts of one level and hands back their summed area through area and their greatest
// height as the result. The row numbers come from p4 and i3 in the model, so the level must have
// been numbered first, as YukaAreaText does just before its call.
float VQEJiku::MonookiAreaText(int16_t level, std::string& rows, float& area) {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    float h = 0;
    double sum = 0;
    rows.clear();
    EachUsedMember(kind::kEyuka, level, [&](int32_t, const MemberRec& r) {
        // A floor is a loft when its p2, the height printed as H, is above 0. Floors with height 0
        // belong to the ordinary rows of YukaAreaText.
        if (FinishDamyIndex(kind::kEyuka, CInt(r.p1), gene) <= 0 || !(r.p2 > 0)) return;
        h = std::max(h, r.p2);
        const float lx = r.x2 - r.x1, ly = r.y2 - r.y1;
        // Each area is rounded before it is summed, so the total agrees with the printed rows:
        // 1.82 by 2.73 gives 4.9686 and goes in as 4.969.
        const double a = RoundHalfEven(static_cast<double>(lx) * ly, 3);
        sum += a;
        rows += Blanks(30) + Right("ﾓﾉｵｷ(" + std::to_string(CInt(r.p4)) + ")", 8) +
                Right(F3(lx), 12) + Right(F3(ly), 12) + Blanks(12) + Right(F3(a), 12) +
                " ( H = " + F3(r.p2) + " )" + kCrLf;
    });
    EachUsedPoly(kind::kEyuka3, level, [&](int32_t, const PolyRec& p) {
        if (FinishDamyIndex(kind::kEyuka3, CInt(p.p1), gene) <= 0 || !(p.p2 > 0)) return;
        h = std::max(h, p.p2);
        const double a = RoundHalfEven(p.area, 3);
        sum += a;
        // A polygon has no Lx and Ly, so 36 blanks stand in for the three columns of 12 and keep
        // its area under those of the rectangles.
        rows += Blanks(30) + Right("ﾓﾉｵｷ(" + std::to_string(p.i3) + ")", 8) + Blanks(36) +
                Right(F3(a), 12) + " ( H = " + F3(p.p2) + " )" + kCrLf;
    });
    area = static_cast<float>(RoundHalfEven(sum, 3));
    // The rule and total are added even without a single loft. The caller has to look at area
    // before it uses the text.
    rows += Blanks(27) + std::string(73, '-') + kCrLf + Blanks(74) + Right(F3(area), 12) +
            " ( H = " + F3(h) + " )" + kCrLf;
    return h;
}

// Sums the ordinary floors of a storey and numbers its floors in the model as it goes. The lofts
// it reports are those on the level above, storey + 1, while lofts found on the storey itself get
// a number and are otherwise left out.
float VQEJiku::YukaAreaText(int16_t storey, std::string& rows, std::string& lofts, float& loftArea,
                            float& loftHeight) {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    MemberSort(kind::kEyuka, 0);
    rows.clear();
    int16_t ordinary = 0, storage = 0;
    double sum = 0;
    MemberArray& rects = MemberArrayRef(kind::kEyuka);
    if (rects.HasLevel(storey))
        for (int32_t i = 1; i <= rects.Capacity(); ++i) {
            MemberRec& r = rects.At(storey, i);
            // An empty slot ends the list, whereas a slot that is merely unused, in another zone
            // or without a positive finish index is passed over.
            if (IsEmptySlot(r.x1)) break;
            if (!IsUsedSlot(r.x1) || !InCurrentZone(r.zone) ||
                FinishDamyIndex(kind::kEyuka, CInt(r.p1), gene) <= 0)
                continue;
            const bool loft = r.p2 > 0;
            // Lofts and ordinary floors have separate counters, which run on from the rectangles
            // into the polygons. Two ordinary rectangles and one loft make the next ordinary
            // polygon number 3 and the next loft number 2.
            const int16_t no = loft ? ++storage : ++ordinary;
            r.p4 = no;
            if (loft) continue;
            const float lx = r.x2 - r.x1, ly = r.y2 - r.y1;
            const float a = VQmyLib::Round(static_cast<double>(lx) * ly, 53);
            sum += a;
            rows += Blanks(30) + Right("ﾕｶ(" + std::to_string(no) + ")", 8) + Right(F3(lx), 12) +
                    Right(F3(ly), 12) + Blanks(12) + Right(F3(a), 12) + kCrLf;
        }
    PolyArray& polys = PolyArrayRef(kind::kEyuka3);
    if (polys.HasLevel(storey))
        for (int32_t i = 1; i <= polys.Capacity(); ++i) {
            PolyRec& p = polys.At(storey, i);
            if (IsEmptySlot(p.x[0])) break;
            if (p.x[0] >= 9999 || !InCurrentZone(p.zone) ||
                FinishDamyIndex(kind::kEyuka3, CInt(p.p1), gene) <= 0)
                continue;
            const bool loft = p.p2 > 0;
            const int16_t no = loft ? ++storage : ++ordinary;
            p.i3 = no;
            if (loft) continue;
            sum += p.area;
            rows += Blanks(30) + Right("*ﾕｶ(" + std::to_string(no) + ")", 8) + Blanks(36) +
                    Right(F3(p.area), 12) + kCrLf;
        }
    // The numbers on the level above must be set before MonookiAreaText prints them. ReiJisin46
    // walks down from the top, but a single call for one storey has no such earlier pass to lean
    // on.
    EYukaNumbering(static_cast<int16_t>(storey + 1), gene);
    loftHeight = MonookiAreaText(static_cast<int16_t>(storey + 1), lofts, loftArea);
    return static_cast<float>(RoundHalfEven(sum, 3));
}

// Rebuilds floor_ from the model: area, required wall length and report text per storey. The
// storeys run from the top down because a counted loft also burdens the storeys below it, and
// their sums read loftCounted of the storeys already done.
void VQEJiku::ReiJisin46() {
    floor_ = {};
    // With zoning set but no zone recorded, floor_ stays cleared, so the getters give 0 and the
    // texts are empty.
    if (gModel.ZoningSetting > 0 && gModel.ZoneRecordCount <= 0) return;
    const std::string heading = Blanks(48) + "Lx         Ly                      A" + kCrLf;
    const std::string rule = Blanks(27) + std::string(62, '-') + kCrLf;
    const int16_t top = TopStoreyOfGroup(), first = FirstStorey();
    for (int16_t a = top; a >= first; --a) {
        const size_t ai = static_cast<size_t>(a);
        std::string rows, lofts;
        float S = 0, h = 0;
        double A = YukaAreaText(a, rows, lofts, S, h);
        std::string text = heading + rows + rule + Blanks(74) + Right(F3(A), 12) + kCrLf;
        if (S > 0) {
            text += std::string(kCrLf) + kCrLf + lofts;
            const std::string title =
                Blanks(27) + "物置を考慮した" + std::to_string(a) + "階の床面積" + kCrLf;
            // A loft counts when its area exceeds one eighth of the floor area. The difference is
            // rounded to 3 decimals first, so tiny float differences end up in the equal case,
            // which adds nothing.
            const double d = RoundHalfEven(S - A / 8, 3);
            std::string lines;
            if (d > 0) {
                // The loft area is scaled by the greatest loft height over 2.1. With A = 40, S = 6
                // and h = 1.4, the limit is 5, the loft adds 6 * 1.4 / 2.1 = 4 and A becomes 44.
                const double counted = RoundHalfEven(static_cast<double>(S) * h / 2.1, 3);
                lines = title + Blanks(30) + F3(A) + " / 8 = " + F3(A / 8) + " < " + F3(S) + kCrLf +
                        Blanks(30) + F3(A) + " + " + F3(S) + " * " + F3(h) +
                        " / 2.1 = " + F3(A + static_cast<double>(S) * h / 2.1);
                // This has to follow the text above, which shows the floor area without the loft.
                A += counted;
                floor_.loftCounted[ai] = static_cast<float>(counted);
                // Kept for counted lofts alone. An empty loftText is what tells the loop over the
                // upper storeys that there is nothing to list.
                floor_.loftText[ai] = lofts + kCrLf + lines + kCrLf;
            } else if (d < 0) {
                lines = title + Blanks(30) + F3(A) + " / 8 = " + F3(A / 8) + " > " + F3(S) + kCrLf +
                        Blanks(30) + "物置を算入しない";
            } else {
                lines = Blanks(30) + F3(A) + " /8 = " + F3(A / 8) + " = " + F3(S) + kCrLf;
            }
            text += std::string(kCrLf) + kCrLf + lines;
        }
        // Lofts counted on upper storeys are added to this one. If storey 2 counted 4 and storey 1
        // has 50, the text reads 4.000 + 50.000 = 54.000; the 50 already includes a counted loft
        // of storey 1 itself.
        bool above = false;
        for (int16_t u = top; u > a; --u) above |= floor_.loftCounted[static_cast<size_t>(u)] > 0;
        if (above) {
            std::string list;
            double added = 0;
            for (int16_t u = top; u > a; --u) {
                const double c = floor_.loftCounted[static_cast<size_t>(u)];
                A += c;
                if (floor_.loftText[static_cast<size_t>(u)].empty()) continue;
                list += list.empty() ? Blanks(30) : std::string(" + ");
                list += F3(c);
                added += c;
            }
            if (!list.empty())
                text += std::string(kCrLf) + kCrLf + Blanks(27) + "上階物置を考慮した" +
                        std::to_string(a) + "階の床面積" + kCrLf + list + " + " + F3(A - added) +
                        " = " + F3(A) + kCrLf;
        }
        // The required length is taken from the area with all loft shares in it, so this must stay
        // after both additions.
        floor_.required[ai] = static_cast<float>(VQRei46::SeismicLn(A, ReiJisinUnitLn(a)));
        floor_.area[ai] = static_cast<float>(A);
        floor_.text[ai] = text;
    }
}

// Recalculates the areas, reports storeys without any and returns how many have an area above 0,
// leaving out storey 1 of a mixed structure. Mode 0 reports through ErrFatalMsg, other modes show
// a message box, and -1 adds a closing check on the count.
int16_t VQEJiku::YukaCalc(int16_t msgMode) {
    ReiJisin46();
    const int16_t top = TopStoreyOfGroup(), first = FirstStorey();
    const std::string zone = gModel.ZoneCalcOn != 0 ? ZonePrefix() : "";
    int16_t count = 0;
    for (int16_t i = top; i >= first; --i) {
        // A reference, so the rounding at the end of the loop is written back to floor_ and
        // YukaArea returns the rounded value.
        float& area = floor_.area[static_cast<size_t>(i)];
        if (area == 0 && !Mixed1(i)) {
            const std::string what =
                std::to_string(i) + "F はすべて物置またはﾀﾞﾐｰの指定になっています。";
            if (msgMode != 0) {
                MsgBox(what + kCrLf + "天井高さは「物置」にのみ設定ください。" + kCrLf +
                           "通常は、ゼロ　としてください。",
                       kOkOnly, "床面積計算");
            } else {
                // Only a storey that has seismic floors at all is told.
                bool any = MemberCount(kind::kEyuka, i) > 0;
                EachUsedPoly(kind::kEyuka3, i, [&](int32_t, const PolyRec&) { any = true; });
                if (any)
                    ErrFatalMsg(home::kFloorAreas,
                                Mended((zone.empty() ? "" : zone + "の") + what, mend::kStorageFloors),
                                "エラーメッセージ");
            }
        }
        area = static_cast<float>(RoundHalfEven(area, 3));
        if (area > 0 && !Mixed1(i)) ++count;
    }
    if (msgMode == -1 && count < top - first + 1)
        ErrFatalMsg(home::kFloorAreas,
                    Mended((zone.empty() ? "" : zone + "で") + "床面積が 0 の階がある。",
                           mend::kSeismicFloors),
                    "エラーメッセージ");
    return count;
}

// Gives the area from the last ReiJisin46 run, counted lofts included, and 0 for a storey outside
// 1 to kWallStoreys.
float VQEJiku::YukaArea(int16_t storey) const {
    if (storey < 1 || storey > kWallStoreys) return 0;
    return floor_.area[static_cast<size_t>(storey)];
}

// Entries of texts outside the first to top storey keep what the caller had in them. The result is
// 1 in every case.
int16_t VQEJiku::YukaCalcAns(std::array<std::string, kWallStoreys + 1>& texts) {
    ReiJisin46();
    for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
        texts[static_cast<size_t>(s)] = floor_.text[static_cast<size_t>(s)];
    return 1;
}

// Reads what ReiJisin46 stored, so it is 0 until that has run.
float VQEJiku::ReiJisinLength(int16_t storey) const {
    if (storey < 1 || storey > kWallStoreys) return 0;
    return floor_.required[static_cast<size_t>(storey)];
}

// Looks up the unit wall length for a storey. A nonzero *roofKind overrides the project's roof,
// and the roof finally used is written back through the pointer. Without a selector the table
// value is returned at once and the special unit lengths are not consulted.
float VQEJiku::ReiJisinUnitLn(int16_t storey, std::optional<int16_t> selector, float position,
                              int16_t* roofKind) {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const int16_t projectRoof = gene ? gene->YaneKind() : int16_t{0};
    int16_t roof = roofKind && *roofKind != 0 ? *roofKind : projectRoof;
    if (roofKind) *roofKind = roof;
    const float snow = gene ? gene->SnowHeight() / 100.0f : 0.0f;
    const int16_t heavy = gene ? gene->SnowZone() : int16_t{0};
    const int16_t top = TopStoreyOfGroup();
    auto table = [&](int16_t n, int16_t s) { return ReiUnitWallCalc(n, roof, s, snow, heavy); };
    if (!selector) return table(top, storey);
    // A storey above the first takes its own row (storey 3 of three storeys
    // too); storey 1 by the selector.
    int16_t n = top, s = storey;
    // For storey 1, selector -1 reads the table as for a one-storey building, and 1 to 4 let
    // ZoneKaisuu choose the row from the position. Other selectors leave the storey's own row.
    if (storey == 1 && *selector == -1)
        n = 1;
    else if (storey == 1 && *selector >= 1 && *selector <= 4)
        s = ZoneKaisuu(*selector, position);
    float u = table(n, s);
    // Special lengths apply to the project's own roof kind, and a stored 0 or less means none is
    // set, so the table value stands.
    if (eUnitFlag_ != 0 && roof == projectRoof) {
        const float special = EUnit(n, s, roof);
        if (special > 0) u = special;
    }
    return u;
}

// Direction must be 1 or 2. Anything else, like a storey out of range, gives 0 instead of an index
// outside simpleTotal.
float VQEJiku::ReiEWLength(int16_t storey, int16_t direction) const {
    if (storey < 1 || storey > kWallStoreys || direction < 1 || direction > 2) return 0;
    return w_.simpleTotal[static_cast<size_t>(direction)][static_cast<size_t>(storey)];
}

// Writes nothing while the flag is 0. Otherwise the flag is followed by 12 values, six per roof
// kind, in the order storey count 3 (storeys 1, 2, 3), count 2 (1, 2), count 1 (1). A reader
// depends on this order, as the values carry no labels.
void VQEJiku::ReiSpecialEwallLnSave(std::string& out) const {
    if (eUnitFlag_ == 0) return;
    out += "EWALLUNIT321 = " + std::to_string(eUnitFlag_);
    for (int16_t roof = 1; roof <= 2; ++roof)
        for (int16_t sc = 3; sc >= 1; --sc)
            for (int16_t s = 1; s <= sc; ++s) out += "," + ShortestText(EUnit(sc, s, roof));
    out += kCrLf;
}

}  // namespace zel
