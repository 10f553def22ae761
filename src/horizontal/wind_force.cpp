/*
 * Turns the wind items of the projected-area model into storey forces, their moments and wall-line
 * section records. WindForceCalc computes the velocity pressure, copies the tables into gWindForce
 * and hands over to WindForceRun, which reads the items, picks the windward side where sides are
 * distinguished and sums the items per direction, storey and section. Each item's coefficient
 * comes from WindItemSideRole, which settles the item's role, and WindItemCoef, which turns the
 * role into C. The tables and the windward/leeward switch are read from gWindForce, so both must
 * be in place before WindForceRun is called directly.
 */
#include "horizontal/wind_force.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/apptype.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wall_sections.h"
#include "horizontal/wind_items.h"
#include "horizontal/wind_links.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/wall_mends.h"

namespace zel {

WindForceState gWindForce;

void WindForceReset() { gWindForce = WindForceState{}; }

namespace {

bool SwitchOn() { return gWindForce.windWindHoukou != 0; }

// The general items take precedence over the model's own value, which serves only while no general
// items are attached.
int16_t MixedKind() {
    const WindDocObjects doc = WindDoc();
    return doc.gene ? doc.gene->MixStructure() : gModel.MixStructureKind;
}

// The tables count from 1. Index 0 or one past the end gives 0, so a storey without an entry
// yields a zero value instead of an out-of-range read.
float TableAt(const std::vector<float>& t, int i) {
    return i >= 1 && i < static_cast<int>(t.size()) ? t[static_cast<size_t>(i)] : 0.0f;
}

// kz of storey k and the velocity pressure q (whole N/m²).
float KzOf(int16_t k) { return TableAt(gWindForce.tables.kz, 2 * k - 1); }
// The pressure is the last element of the kz table, not a kz value. An empty table gives 0, which
// makes every Qw 0.
float Q() {
    const auto& kz = gWindForce.tables.kz;
    return kz.empty() ? 0.0f : static_cast<float>(RoundHalfEven(kz.back()));
}

double Whole(double v) { return RoundHalfEven(v); }

// The range test comes before the cast because casting a double outside the int32 range is
// undefined. Such a value, or NaN, becomes 0.
int32_t ToInt32(double v) {
    const double r = RoundHalfEven(v);
    return r >= -2147483648.0 && r <= 2147483647.0 ? static_cast<int32_t>(r) : 0;
}

// A number of a pattern right-aligned in width bytes, the rightmost ones
// kept when it is longer.
std::string Field(double v, const char* pattern, int width) {
    std::string t = FormatNumber(v, pattern);
    if (static_cast<int>(t.size()) > width) return t.substr(t.size() - static_cast<size_t>(width));
    return std::string(static_cast<size_t>(width) - t.size(), ' ') + t;
}

}  // namespace

void WindStartKaiSet() {
    gMituke.WindStartKai =
        MixedKind() != 0 && ProjectFile().windLowestStorey == 0 ? int16_t{2} : int16_t{1};
}

// The stored order is zone, direction, kind, the reverse of the arguments, with direction and kind
// shifted to start at 0. The setter below must keep the same order and limits.
int16_t WindSideTable(int16_t kind, int16_t direction, int16_t zone) {
    if (kind < 1 || kind > 2 || direction < 1 || direction > 2 || zone < 0 || zone > 5) return 0;
    return Zones().directionOptions[static_cast<size_t>(zone)][static_cast<size_t>(direction - 1)]
                                   [static_cast<size_t>(kind - 1)];
}

void WindSideTableSet(int16_t kind, int16_t direction, int16_t zone, int16_t side) {
    if (kind < 1 || kind > 2 || direction < 1 || direction > 2 || zone < 0 || zone > 5) return;
    Zones().directionOptions[static_cast<size_t>(zone)][static_cast<size_t>(direction - 1)]
                            [static_cast<size_t>(kind - 1)] = side;
}

// Index 0 is the whole plan, so zone numbers shift up by one: CurrentZone 0 gives 1. The clamp
// keeps the result inside the table, so CurrentZone 4 and above share index 5.
int16_t WindSideZone() {
    return gModel.ZoneCalcOn != 0
               ? static_cast<int16_t>(std::clamp<int>(gModel.CurrentZone + 1, 0, 5))
               : int16_t{0};
}

// Each value is taken from the general items when they exist, otherwise from the model. Category
// and Vo have no model counterpart and then keep the defaults of the input structure.
WindPressureInput WindPressureInputMake() {
    WindPressureInput in;
    VQGene* gene = WindDoc().gene;
    in.storeyCount = gModel.StoreyCount;
    const int16_t n = std::clamp<int16_t>(gModel.StoreyCount, 0, 3);
    // Runs from 0 to n inclusive, so two storeys give three heights.
    for (int16_t i = 0; i <= n; ++i)
        in.storeyHeights.push_back(gene ? gene->FLHeight(i)
                                        : gModel.StoreyHeights[static_cast<size_t>(i)]);
    in.groundLevel = gene ? gene->GLHeight() : gModel.GroundLevel;
    in.calcGL = ProjectFile().windAverageGL != 0;
    in.roofHeight = gene ? gene->YaneHeight() : gModel.RoofHeight;
    if (gene) {
        in.category = gene->WZoneSodoKubun();
        in.vo = gene->WZoneVoValue();
        // Captures the pointer and reads the height only when called, so the input must not be
        // used after the general items are gone.
        in.earthHeight = [gene] { return gene->EarthHei(); };
    } else {
        in.earthHeight = [] { return gModel.EarthHeight; };
    }
    in.storeEarthHeight = [](float h) { gModel.EarthHeight = h; };
    return in;
}

// ---- coefficients ----

float WindItemCoef(float c, int16_t level, int16_t r, float ab, float& kz) {
    // The sign of c selects the rule: positive is a roof coefficient, negative a fixed value used
    // as its magnitude whatever the role, and zero the wall formula with kz.
    const bool on = SwitchOn();
    const int16_t top = MitukeTopStorey();
    kz = 1.0f;
    if (c > 0.0f) {
        std::string text;
        const float full = RoofForceCoef(c, text);
        if (!on) return full;
        // The two sides must add up to the full coefficient: a full 1.2 splits into 0.7 windward
        // and 0.5 leeward.
        if (r == 1) return full - 0.5f;
        if (r == 2) return 0.5f;
        if (r == 0) return 0.0f;
        return full;
    }
    if (c < 0.0f) return std::fabs(c);
    // Band-A items of the top storey and everything on the level above it use the wall values with
    // kz fixed at 1, so 0.8 and 0.4 make 1.2.
    if ((RoundTo(ab, 0) == 1.0f && level == top) || level == top + 1) {
        if (!on) return r > 0 ? 1.2f : 0.0f;
        if (r == 1) return 0.8f;
        if (r == 2) return 0.4f;
        if (r == 3) return 1.2f;
        return 0.0f;
    }
    // kz at the item's own height: a band-A item below the top storey is the
    // lower part of the storey above (or a handrail on its floor).
    kz = KzOf(RoundTo(ab, 0) == 1.0f && level < top ? static_cast<int16_t>(level + 1) : level);
    // Only the windward share depends on kz. With kz 0.9 the windward side has 0.72, the leeward
    // side 0.4, and both together 1.12.
    if (!on) return r >= 1 ? 0.8f * kz + 0.4f : 0.0f;
    if (r == 1) return 0.8f * kz;
    if (r == 2) return 0.4f;
    if (r == 3) return 0.8f * kz + 0.4f;
    return 0.0f;
}

// Starts from the item's houkou and rewrites it into a role relative to the requested side s. For
// an ordinary item, houkou 2 is leeward when side 1 is asked for and windward when side 2 is.
float WindItemSideRole(int16_t level, int16_t direction, int32_t slot, int16_t s, float& kz) {
    const WindItem it = WindItemGet(level, direction, slot);
    int16_t r = it.houkou;
    const int16_t k = static_cast<int16_t>(std::abs(it.kubun));
    const bool on = SwitchOn();
    // A mono-pitch roof seen in profile: its lines over the walls take part
    // only on the side the roof falls to.
    auto profile = [&](int16_t axis, bool fallsToS) {
        const size_t lv = static_cast<size_t>(std::clamp<int>(level, 0, 5));
        const float lo = gMituke.WallMinPos[lv][static_cast<size_t>(axis)];
        const float hi = gMituke.WallMaxPos[lv][static_cast<size_t>(axis)];
        // Applies strictly between the outermost wall positions, compared to three decimals. Lines
        // on or beyond them, or in the other direction, keep houkou as their role.
        if (direction != axis || !(RoundTo(it.g - lo, 3) > 0.0f && RoundTo(hi - it.g, 3) > 0.0f))
            return;
        // If the roof falls to s, only houkou 1 counts, as windward. Otherwise only items whose
        // houkou differs from s count, as leeward: for s 1, houkou 2 becomes role 2 and houkou 1
        // becomes 0.
        if (on) {
            if (fallsToS)
                r = r == 1 ? int16_t{1} : int16_t{0};
            else
                r = s != r ? int16_t{2} : int16_t{0};
        } else if (s != r) {
            r = 0;
        }
    };
    if (it.kata >= 1 && it.kata <= 4) {
        if (k != 11) {
            // Asking for side 2 swaps windward and leeward: 1 becomes 2 and 2 becomes 1.
            if (s == 2) r = static_cast<int16_t>(3 - r);
        } else if (it.kata <= 2) {
            profile(2, s == it.kata);
        } else {
            // kata 3 and 4 stand for sides 1 and 2 of direction 1, hence the offset of 2; kata 1
            // and 2 match the sides of direction 2 directly.
            profile(1, it.kata == s + 2);
        }
    } else if (s != r) {
        // An item with houkou 3 also lands here when side 1 or 2 is requested. It keeps role 3
        // only if the caller asks for side 3.
        r = 2;
    } else if (r != 3) {
        r = 1;
    }
    return WindItemCoef(it.c, level, r, it.ab, kz);
}

// Tries both sides in turn over the same items and compares the summed forces. The item table must
// have been read and the velocity-pressure tables set beforehand.
int16_t WindwardSideFind(int16_t direction) {
    const WindItemTableState& t = gWindItems;
    if (!t.sized || t.capacity <= 0) return 0;
    const double q = Q();
    std::array<double, 3> total{};
    for (int16_t s = 1; s <= 2; ++s)
        for (int16_t k = MitukeTopStorey(); k >= 1; --k)
            for (int32_t slot = 1; slot <= t.capacity; ++slot) {
                const WindItem it = WindItemGet(k, direction, slot);
                if (it.xy == 0 || it.houkou <= 0 || (it.h1 < 0.0f && it.h2 < 0.0f)) continue;
                float kz = 1;
                const float c = WindItemSideRole(k, direction, slot, s, kz);
                if (c == 0.0f) continue;
                const float a = it.w * (it.h1 + it.h2) / 2.0f;
                // Rounded item by item, as in WindForceRun, so that the choice rests on the same
                // whole forces.
                total[static_cast<size_t>(s)] += Whole(static_cast<double>(a) * c * q);
            }
    // A tie, including two empty totals, goes to side 1.
    return Whole(total[1] - total[2]) >= 0.0 ? 1 : 2;
}

// ---- the force ----

std::string WindItemLineFormat(float z, float c, float kz, float w, float h1, float h2, float a,
                               int32_t qw, double g, int32_t m, bool eccentricity) {
    // The columns add up to 60 characters, or 76 with the eccentricity pair. The total line in
    // WindForceRun is spaced to match, so change the widths in both places.
    std::string s = Field(z, "0.000", 5) + Field(c, "0.000", 7) + Field(kz, "0.000", 8) +
                    Field(w, "0.000", 8) + Field(h1, "0.000", 8) + Field(h2, "0.000", 8) +
                    Field(a, "0.000", 8) + Field(qw, "0", 8);
    if (eccentricity) s += Field(g, "0.000", 8) + Field(m, "0", 8);
    return s + "\r\n";
}

float KaiMitukeArea(int16_t storey, int16_t direction) {
    if (storey < 1 || storey > 3 || direction < 1 || direction > 2) return 0.0f;
    return gWindForce.area[static_cast<size_t>(direction)][static_cast<size_t>(storey)];
}

std::string WindForceCalc(int16_t appType) {
    std::string text;
    // The tables in gWindForce are replaced only after the calculation succeeds; on an error they
    // stay as they were and no run follows.
    const std::string error = VelocityPressureCalc(WindPressureInputMake(), text);
    if (!error.empty()) {
        ErrNgMsg(home::kWindForces,
                 Mended("風圧力の計算でエラー\r\n\r\n風圧力算定用ﾃﾞｰﾀ を確認ください。\r\n\r\n" + error,
                        mend::kWindData));
        return "";
    }
    gWindForce.tables = SharedWindTables();
    return WindForceRun(appType);
}

std::string WindForceRun(int16_t appType) {
    const WindDocObjects doc = WindDoc();
    WindForceState& f = gWindForce;
    const int16_t top = MitukeTopStorey();
    if (top < 1) return "";
    gWallSections.noSections = (appType == 1 || appType == 3) && gModel.ZoningSetting == 0;
    const bool ecc = doc.doc && doc.doc->CalcCondition_Hensin(1) != 0;
    if (doc.ejiku && doc.ejiku->EWallLineCount() == 0)
        doc.ejiku->Calc(appType, doc.wind && doc.wind->Gx(top) > 0 ? int16_t{0} : int16_t{-1}, 1);
    WallLineSectionMake();
    // The items are read from the projected-area model below, so it is built first if it is
    // missing or empty.
    if (gMituke.MitukeMadeFlag == 0 || gMituke.MitukeUsedCount == 0) MitukeModelMake();

    // One slot more than the capacity, because index 0 is used for items that match no section.
    const size_t sections = static_cast<size_t>(std::max<int16_t>(gWallSections.capacity, 1)) + 1;
    struct Section {
        double qw = 0, m = 0;
        float start = 0, end = 0;
        std::string text;
    };
    // [direction][storey 1..3][section]
    std::array<std::array<std::vector<Section>, 4>, 3> sec;
    for (auto& d : sec)
        for (auto& s : d) s.assign(sections, Section{});
    std::array<std::array<double, 5>, 3> force{}, moment{}, cumForce{}, cumMoment{};
    for (auto& d : f.area) d.fill(0.0f);
    const double q = Q();

    if (doc.horizon)
        doc.horizon->SetWindZone(0, gWallSections.counts[2][static_cast<size_t>(top)],
                                 gWallSections.counts[1][static_cast<size_t>(top)], {});
    WindItemRead();
    const int32_t n = gWindItems.capacity;
    const int16_t zone = WindSideZone();
    // Must follow WindItemRead, since the search goes through the item table, and precede the main
    // loop, which reads the chosen side back from the windward-side table.
    if (SwitchOn())
        for (int16_t d : {2, 1}) WindSideTableSet(2, d, zone, WindwardSideFind(d));
    const bool mixed = MixedKind() != 0;

    for (int16_t d : {2, 1}) {
        const size_t di = static_cast<size_t>(d);
        const float origin = WindItemOrigin(d);
        for (int16_t level = static_cast<int16_t>(top + 1); level >= 1; --level) {
            // The level above the top storey has no storey of its own: its items are added to the
            // top storey's force, area and sections.
            const int16_t k = level > top ? top : level;
            const size_t ki = static_cast<size_t>(k);
            const int16_t s = SwitchOn() ? WindSideTable(2, d, zone) : int16_t{1};
            for (int32_t slot = 1; slot <= n; ++slot) {
                const WindItem it = WindItemGet(level, d, slot);
                if (it.xy == 0) continue;
                // The arm as the item's line holds it: the same wherever
                // the house stands.
                const double gRel = it.g - origin;
                const int16_t kind = static_cast<int16_t>(std::abs(it.kubun));
                std::string mark;
                if (SwitchOn()) {
                    const int16_t b = static_cast<int16_t>(it.houkou % 100);
                    if (b == 1) mark = s == 1 ? "F" : "B";
                    if (b == 2) mark = s == 1 ? "B" : "F";
                    if (kind == 6 && b == 3) mark = "FB";
                }
                std::string kindText;
                if (kind == 6) kindText = "ｶﾍﾞ";
                if (kind == 7) kindText = "ﾃｽﾘ";
                if (kind == 11) kindText = it.c != 0.0f ? "ﾔﾈ" : "ｹﾗﾊﾞ";
                if (kind == 8) kindText = "補";
                const std::string label = VQmyLib::StrLenSet(kindText + mark + "      ", 7);
                float start = 0, end = 0;
                // The section search takes the plan position itself, not the arm relative to the
                // origin.
                const int16_t j =
                    WallLineSectionFind(d, k, static_cast<float>(it.g), start, end);
                const size_t ji =
                    static_cast<size_t>(std::clamp<int>(j, 0, static_cast<int>(sections) - 1));
                // A trapezoid: width times the mean of the two heights, so width 2 with heights 3
                // and 2 gives 5. The area is added before the coefficient is known, so items with
                // C 0 still count in KaiMitukeArea.
                const float a = it.w * (it.h1 + it.h2) / 2.0f;
                f.area[di][ki] += a;
                float kz = 1;
                // A wall marked FB asks for side 3 to keep role 3 and receive the windward and
                // leeward shares together.
                const float c = WindItemSideRole(level, d, slot, mark == "FB" ? int16_t{3} : s, kz);
                if (c == 0.0f) continue;
                // The height is only printed; it has no part in the force.
                const float z =
                    TableAt(f.tables.storeyMidHeights, RoundTo(it.ab, 0) == 1.0f ? k + 1 : k);
                // Force and moment are rounded per item, so the totals equal the sum of the
                // printed whole numbers. Area 5, C 1.2 and q 800 give 4800 N, and an arm of 0.5
                // gives a moment of 2400.
                const double qw = Whole(static_cast<double>(a) * c * q);
                const double m = Whole(qw * gRel);
                Section& sc = sec[di][ki][ji];
                sc.start = start;
                sc.end = end;
                force[di][ki] += qw;
                moment[di][ki] += m;
                sc.qw += qw;
                sc.m += m;
                std::string name(14, ' ');
                // The section name appears only on the first line of a section's text; later lines
                // keep 14 blanks so the columns stay aligned.
                if (sc.text.empty() && !gWallSections.noSections && !(k == 1 && mixed))
                    name = VQmyLib::ChrFormat(WallLineSectionName(d, start, end), 14, 0);
                sc.text += label + name +
                           WindItemLineFormat(z, c, kz, it.w, it.h1, it.h2, a, ToInt32(qw), gRel,
                                              ToInt32(m), ecc);
            }
            // The sections of the level, to the diaphragm check.
            for (size_t jj = 0; jj < sections; ++jj) {
                // For the top storey this runs twice on the same sections: first with the
                // roof-level items alone, then with the storey's own items added to them.
                Section& sc = sec[di][ki][jj];
                if (sc.qw == 0.0) continue;
                sc.text += std::string(14, ' ') + std::string(ecc ? 86 : 68, '-') + "\r\n";
                if (level <= top) {
                    // 73 blanks and 8 digits end at column 81, where the item lines end their Qw:
                    // label 7, name 14 and 60 of figures.
                    sc.text +=
                        std::string(73, ' ') + VQmyLib::ChrFormat(FormatNumber(sc.qw, "0"), 8, 2);
                    if (ecc)
                        sc.text +=
                            std::string(8, ' ') + VQmyLib::ChrFormat(FormatNumber(sc.m, "0"), 8, 2);
                    sc.text += "\r\n";
                }
                if (doc.horizon)
                    doc.horizon->SetWindZone(
                        level, d, static_cast<int16_t>(jj),
                        {sc.start, sc.end, ToInt32(sc.qw), ToInt32(sc.m), sc.text});
            }
            // The storey: shear and moment from the top down.
            if (k < top) {
                // Relies on the levels running downward, as the storey above must already be
                // summed. With 3000 N above and 4000 N here the shear is 7000 N.
                cumForce[di][ki] = force[di][ki] + cumForce[di][ki + 1];
                cumMoment[di][ki] = moment[di][ki] + cumMoment[di][ki + 1];
            } else {
                // Reached on both passes for the top storey; the second overwrites the roof-only
                // sums with the complete ones.
                cumForce[di][ki] = force[di][ki];
                cumMoment[di][ki] = moment[di][ki];
            }
            // The resultant lies at cumulative moment over cumulative force, measured from the
            // plan origin: 21000 over 7000 gives 3. Without force it stays 0, and the message
            // waits for the storey's own pass, so an empty roof level alone does not raise it.
            float g = 0;
            if (cumForce[di][ki] != 0.0)
                g = static_cast<float>(cumMoment[di][ki] / cumForce[di][ki]);
            else if (level <= top && EasyMode == 0)
                ErrNgMended(home::kWindForces,
                            MitukeZonePrefix() + std::to_string(k) + "階の風圧力が　0　です。",
                            mend::kWindData);
            if (doc.wind) {
                // Direction 1 holds the Y-direction wind, whose resultant is located by an x
                // position, and direction 2 the reverse. The Kai values are the storey's own
                // force, the others the shear from the top down.
                if (d == 1) {
                    doc.wind->Gx(k, g);
                    doc.wind->YKaiWindP(k, ToInt32(force[di][ki]));
                    doc.wind->YWindP(k, ToInt32(cumForce[di][ki]));
                } else {
                    doc.wind->Gy(k, g);
                    doc.wind->XKaiWindP(k, ToInt32(force[di][ki]));
                    doc.wind->XWindP(k, ToInt32(cumForce[di][ki]));
                }
            }
        }
    }
    std::string summary = "風圧力";
    for (int16_t k = top; k >= 1; --k)
        summary += "\r\n" + std::to_string(k) + "階 X方向 " +
                   FormatNumber(cumForce[2][static_cast<size_t>(k)], "0") + " N  Y方向 " +
                   FormatNumber(cumForce[1][static_cast<size_t>(k)], "0") + " N";
    return summary;
}

}  // namespace zel
