// The housing-performance checks: kinds of the wall lines, their spacing
// and the required floor multipliers, and the seismic and wind grade
// checks with the texts of their chapter.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/apptype.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/area_loads.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/ewall_ng_msg.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"
#include "walls/wall_format.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

using namespace walltext;

std::string C(const std::string& t, int n) { return VQmyLib::ChrFormat(t, n, 1); }
std::string R(const std::string& t, int n) { return VQmyLib::ChrFormat(t, n, 2); }
std::string F1(double v) { return FormatNumber(v, "0.0"); }
double R2(double v) { return RoundHalfEven(v, 2); }

// Ratio and judgement of a check: one rule for every row, the existing
// quantity at least the required one, compared unrounded; the ratio printed
// so that it never reads the other way. No requirement cannot be judged.
struct GradeVerdict {
    bool known = false, ok = false;
    std::string ratio;  // as printed, "******" when not known
};
GradeVerdict Verdict(double existing, double required) {
    // Catches zero, negative and NaN before the division below. A unit quantity of 0, as for a
    // building of three storeys, ends here, and Judged then prints the row as failed because ok
    // stays false.
    if (!(required > 0)) return {false, false, "******"};
    const bool ok = existing >= required;
    // With 9.996 existing against 10.00 the ratio 0.9996 would round to 1.00 although the row
    // fails; passing ok lets the text agree with the judgement.
    return {true, ok, VerdictRatioText(existing / required, 2, ok, RatioSense::kCapacity)};
}
std::string Judged(const GradeVerdict& v) { return R(v.ratio, 10) + (v.ok ? " 適" : " 不適"); }

// A row of a grade the project aims at (or below it) that fails: a finding
// about its storey and direction, shown by the row, with what to change. A
// grade above the target is for information only. Outside a print nobody
// asked for it.
void GradeShortfall(bool wind, int16_t storey, const char* xy, int16_t grade,
                    const GradeVerdict& v, const std::string& row) {
    if (v.ok || !ErrCollector()) return;
    const std::string where = std::to_string(storey) + " 階の" + xy + "方向の";
    const std::string g = (wind ? "耐風等級 " : "耐震等級 ") + std::to_string(grade);
    std::string t;
    if (v.known)
        t = where + "存在壁量が " + g + " の必要壁量に足りない。< " + v.ratio + " >" + kCrLf +
            mend::MoreWalls(storey, xy);
    else if (wind)
        t = where + g + " の必要壁量を算定できない。" + kCrLf +
            "  (一般事項設定の「建設地」の基準風速 Vo と、その階の見付面積を確認してください)";
    else
        t = where + g + " の必要壁量を算定できない。" + kCrLf +
            "  (その階の地震床荷重と、一般事項設定の「規模 構造」の屋根の種別を確認してください)";
    ErrFatalMsg(Finding(home::kHousingGrades, t, {storey, xy}, {row}), kErrCaption);
}

// Table value of the seismic unit wall quantity: [grade 2, 3][roof light,
// heavy][one storey, storey 1 of two, storey 2 of two].
double UnitTable(int16_t grade, int16_t roof, int column) {
    static const double kTable[2][2][3] = {{{18, 45, 18}, {25, 58, 25}},
                                           {{22, 54, 22}, {30, 69, 30}}};
    // Grade 3, heavy roof, column 1 reads 69. Values refused here give 0, which becomes a
    // requirement of 0 and so an unknown verdict. The column must be at most 2, the highest
    // StoreyColumn yields.
    if ((grade != 2 && grade != 3) || (roof != 1 && roof != 2) || column < 0) return 0;
    return kTable[grade - 2][roof - 1][column];
}

// Column of the tables for a storey: -1 for a building of three storeys.
int StoreyColumn(int16_t storey) {
    if (gModel.StoreyCount == 1) return 0;
    if (gModel.StoreyCount == 2) return storey == 1 ? 1 : 2;
    return -1;
}

std::string Label(int16_t direction, float pos) { return JikuName(direction == 1 ? 0 : 1, pos); }

// Where the Ld values stand in a line of the formula list (bytes).
constexpr int kLdColumn = 99;

// One wall line of the Ld list: its formula, wrapped when long, and on the
// formula's last line its own Ld in the value column. Built together, a
// value never stands beside another line's formula.
std::string LdLine(const std::string& label, std::string formula, float ld,
                   const std::string& mark) {
    std::string line = label + " : " + VQmyLib::ValLenPlus(formula, 86, 90, 6, 5);
    // The padding depends on the last wrapped line alone, and the 2 skips its line break. If that
    // line is 60 bytes long, 39 blanks follow, so the value part starts after 99 bytes as in the
    // other rows.
    const size_t last = line.rfind(kCrLf);
    const int used = VQmyLib::LenA(last == std::string::npos ? line : line.substr(last + 2));
    return line + Blanks(kLdColumn - used) + " = " + R(F3(ld), 6) + " ( " + mark + " )" + kCrLf;
}

}  // namespace

// ---- kinds, spacing and floor multipliers -------------------------------------------

std::string VQEJiku::HinEwallLineMark(int16_t kind) {
    // Marks exist for 0 to 3. The -2 of a merged line gives an empty text here, so
    // HinLineTableText passes the absolute value.
    return kind >= 0 && kind <= 3 ? EWallLineKindMark(kind) : "";
}

// Positive names the line merged into this one, negative the line this one was merged into, 0 no
// merge. The table grows as merges are stored, so an index past its end means no merge and is no
// error.
int16_t VQEJiku::MergePartner(int16_t storey, int16_t slot, int16_t line) const {
    if (line < 1 || line >= static_cast<int>(w_.mergePartner.size()) || slot < 1 || slot > 4 ||
        storey < 1 || storey > kWallStoreys)
        return 0;
    return w_.mergePartner[static_cast<size_t>(line)][static_cast<size_t>(slot)]
                          [static_cast<size_t>(storey)];
}

void VQEJiku::MergePartner(int16_t storey, int16_t slot, int16_t line, int16_t partner) {
    if (line < 1 || slot < 1 || slot > 4 || storey < 1 || storey > kWallStoreys) return;
    if (line >= static_cast<int>(w_.mergePartner.size()))
        w_.mergePartner.resize(static_cast<size_t>(line) + 1);
    w_.mergePartner[static_cast<size_t>(line)][static_cast<size_t>(slot)]
                   [static_cast<size_t>(storey)] = partner;
}

int16_t VQEJiku::EWallLineKindCalc(int16_t storey, int16_t slot, int16_t line) const {
    const EWallLineInfo* r = w_.lines.At(storey, slot, line);
    if (!r) return 0;
    // Slots 3 and 4 hold the same two directions as 1 and 2, so they share their outer walls.
    const int16_t range = static_cast<int16_t>(slot == 3 || slot == 4 ? slot - 2 : slot);
    const bool outer = R3(r->pos - OutSideWall(storey, range, 1)) == 0 ||
                       R3(r->pos - OutSideWall(storey, range, 2)) == 0;
    const bool enough = R3(r->ld - 4.0) >= 0 && R3(r->ld - 0.6 * r->lineLen) >= 0;
    return static_cast<int16_t>((outer ? 1 : 0) + (enough ? 2 : 0));
}

// The two passes must stay in this order. LinePitGet skips neighbours of kind 0, so the kinds of a
// storey have to be complete before the first spacing is asked for. The first pass also replaces
// an earlier -2 on lines with a length, and the second sets it again if the merge still suffices.
void VQEJiku::LinePitCalc() {
    const int n = w_.lines.Count();
    for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
        for (int16_t slot = 1; slot <= 2; ++slot)
            for (int16_t e = 1; e <= n; ++e) {
                EWallLineInfo* r = w_.lines.At(s, slot, e);
                if (r && r->lineLen > 0) r->kind = EWallLineKindCalc(s, slot, e);
            }
    for (int16_t slot = 1; slot <= 2; ++slot)
        for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
            for (int16_t e = 1; e <= n; ++e) {
                // Reset for each entry because LinePitGet can overwrite it. The returned spacing
                // is not used; the call is made for the -2 it can leave in kind.
                int16_t scan = 1;
                LinePitGet(s, slot, e, scan);
            }
}

// Spacing to the next line whose kind is not 0. scan goes in as the direction, 1 for rising
// entries and other values for falling ones, and comes out as the entry found. A result of 0 means
// no spacing; a position of 0 met on the way also ends the search like that.
float VQEJiku::LinePitGet(int16_t storey, int16_t slot, int16_t line, int16_t& scan) {
    const int n = w_.lines.Count();
    EWallLineInfo* self = w_.lines.At(storey, slot, line);
    if (!self) return 0;
    auto at = [&](int e) { return w_.lines.At(storey, slot, e); };
    const int16_t partner = CurrentAppType == 3 ? MergePartner(storey, slot, line) : 0;
    // A line merged into another has no spacing of its own; its Ld is counted at the receiving
    // line.
    if (partner < 0) return 0;
    float l = 0;
    if (self->kind != 0) {
        l = self->pos;
        if (l == 0) return 0;
    } else if (partner > 0 && at(partner)) {
        const EWallLineInfo& j = *at(partner);
        if (j.pos == 0) return 0;
        const double t = static_cast<double>(self->ld) + j.ld;
        if (t >= 4.0 && t >= 0.6 * j.lineLen) {
            // Neither line need suffice alone: 2.5 and 1.8 make 4.3, enough for a partner length
            // of 7 (0.6 * 7 = 4.2). The negative sign marks a kind that comes from a merge. Once
            // it is set, a later call takes the branch above and measures from the line's own
            // position.
            self->kind = -2;
            const int step = partner < line ? -1 : 1;
            for (int e = partner + step; e >= 1 && e <= n; e += step) {
                const EWallLineInfo& r = *at(e);
                if (r.kind == 0) continue;
                if (r.pos == 0) return 0;
                scan = static_cast<int16_t>(e);
                return static_cast<float>(std::fabs(r.pos - j.pos));
            }
            return j.pos;
        }
    }
    const int step = scan == 1 ? 1 : -1;
    for (int e = line + step; e >= 1 && e <= n; e += step) {
        const EWallLineInfo& r = *at(e);
        if (r.kind == 0) continue;
        if (r.pos == 0) return 0;
        // Lines of kind 0 in between are passed over. With bearing-wall lines at 1.0 and 4.64 and
        // a weak one at 2.8, the first gets 3.64.
        if (l > 0) {
            scan = static_cast<int16_t>(e);
            return std::fabs(l - r.pos);
        }
        // Not a bearing-wall line itself: from the next one to the one after.
        l = r.pos;
    }
    return 0;
}

// rf is the upper floor area over the lower, held at 0.1 or more, which also bounds the division
// for storey 2. Floors of 60 and 30 give rf 0.5, K 0.7 on storey 1 and 1.44 on storey 2. Unless
// the building has two storeys both outputs are 0, so test the result before multiplying by k.
bool VQEJiku::HinFloorK(int16_t storey, double& rf, double& k) const {
    rf = k = 0;
    if (gModel.StoreyCount != 2) return false;
    const double a1 = YukaArea(1), a2 = YukaArea(2);
    rf = a1 > 0 ? a2 / a1 : 0;
    if (rf < 0.1) rf = 0.1;
    k = storey == 1 ? 0.4 + 0.6 * rf : 1.3 + 0.07 / rf;
    return true;
}

// Table value times K times Z, without regard to snow. It serves the floor multipliers, while the
// grade rows go through HinJisinUnitBase. Grade 2, light roof, storey 1 with K 0.7 and Z 1 gives
// 45 * 0.7 = 31.5.
float VQEJiku::HinJisinUnitLn(int16_t storey, int16_t grade, int16_t roofKind) const {
    const int col = StoreyColumn(storey);
    double v = UnitTable(grade, roofKind, col);
    double rf = 0, k = 1;
    if (col > 0 && HinFloorK(storey, rf, k)) v *= k;
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const double z = gene ? gene->EZoneValue() : 1.0;
    return static_cast<float>(RoundHalfEven(v * z, 3));
}

float VQEJiku::HinLineAlpha(int16_t storey, int16_t direction, int16_t a, int16_t b) const {
    const EWallLineInfo* ra = w_.lines.At(storey, direction, a);
    const EWallLineInfo* rb = w_.lines.At(storey, direction, b);
    // Kind 1 is an outer line without enough wall. At either end it raises the factor to 2
    // whatever the storey, so this test comes first.
    if ((ra && std::abs(ra->kind) == 1) || (rb && std::abs(rb->kind) == 1)) return 2;
    if (storey != 1) return 1;
    // Storey 1 of a one-storey building carries its roof alone.
    if (gModel.StoreyCount < 2 || !ra || !rb) return 1;
    const double lo = std::min(ra->pos, rb->pos), hi = std::max(ra->pos, rb->pos);
    for (int e = 1; e < w_.lines.Count(); ++e) {
        const EWallLineInfo* u = w_.lines.At(2, direction, e);
        if (!u || u->pos == 0) break;
        // An upper line strictly between the two keeps the factor at 1; one standing over an end,
        // to the rounding of R3, does not count.
        if (R3(u->pos - lo) > 0 && R3(hi - u->pos) > 0) return 1;
    }
    return 0.5f;
}

double VQEJiku::HinYukaBairituCalc(int16_t storey, float c, int16_t direction, int16_t line,
                                   int16_t next, float& alpha) const {
    alpha = 0;
    const EWallLineInfo* ri = w_.lines.At(storey, direction, line);
    const EWallLineInfo* rj = w_.lines.At(storey, direction, next);
    // The absolute value lets a line made sufficient by a merge (-2) take part. A missing entry or
    // kind 0 returns 0 and leaves alpha at 0.
    if (!ri || std::abs(ri->kind) < 1 || !rj) return 0;
    // Unit quantity and spacing are figures of 3 decimals; the multiplier
    // stays in double and is rounded once, where it is printed.
    const double spacing = R3(std::fabs(static_cast<double>(ri->pos) - rj->pos));
    alpha = HinLineAlpha(storey, direction, line, next);
    // Factor 1, unit quantity 31.5 and spacing 3.64 give 31.5 * 3.64 / 200 = 0.573.
    return alpha * R3(c) * spacing / 200.0;
}

std::string VQEJiku::HinYukaBairituText(int16_t storey, int16_t direction, int16_t line,
                                        int16_t scan) {
    // The call turns scan from a direction into the entry found, which the multiplier below takes
    // as the far end of the span, so it must run first. scan is a copy here and the caller's
    // direction stays as it was.
    const float l = LinePitGet(storey, direction, line, scan);
    if (!(l > 0)) return "";
    const int16_t roof = owner_ && owner_->Gene() ? owner_->Gene()->YaneKind() : int16_t{1};
    std::string t = F3(l) + "  ";
    for (int16_t grade : {int16_t{2}, int16_t{3}}) {
        float alpha = 0;
        const double m = HinYukaBairituCalc(storey, HinJisinUnitLn(storey, grade, roof), direction,
                                            line, scan, alpha);
        t += "  " + F3(alpha) + "  " + F3(m);
    }
    return t;
}

std::string VQEJiku::HinLineTableText(int16_t storey, int16_t direction, LoadDirCase c,
                                      std::string& table) {
    const WallLineSlot slot = CaseSlot(direction, c);
    const int n = w_.lines.Count();
    for (int e = 1; e <= n; ++e) {
        EWallLineInfo* r = w_.lines.At(storey, slot, e);
        // Kinds already set are kept, a merged -2 among them.
        if (r && r->ld > 0 && r->kind == 0)
            r->kind = EWallLineKindCalc(storey, slot, static_cast<int16_t>(e));
    }
    std::string formulas;
    table = std::string(
                "耐力壁線種別とその間隔および必要床倍率の検討 :  合算による種別    間隔    "
                "α    等級2   α    等級3") +
            kCrLf +
            "(通)    壁長(m)　　　　　床長　　　　　　　　　　　　壁長(m)　　　　　　　　　床倍率"
            "　　　　 床倍率" +
            kCrLf + kCrLf;
    double total = 0;
    // The scan direction follows the listing order: direction 1 rises through the table, direction
    // 2 falls. The spacing in a row then reaches to a line further down the list.
    const int16_t scan = direction == 1 ? 1 : -1;
    for (int k = 1; k <= n; ++k) {
        const int16_t e = static_cast<int16_t>(direction == 1 ? k : n + 1 - k);
        const EWallLineInfo* r = w_.lines.At(storey, slot, e);
        if (!r || !(R3(r->ld) > 0)) continue;
        const std::string label = Label(direction, r->pos);
        const std::string mark = HinEwallLineMark(static_cast<int16_t>(std::abs(r->kind)));
        formulas += LdLine(label, r->ldText, r->ld, mark);
        // Kind -2 does not count here: the comparison concerns the line's own Ld, and the merged
        // sum is printed further on.
        const bool enough = r->kind == 2 || r->kind == 3;
        table += label + " : " + R(F3(r->ld), 6) + (enough ? " >= 0.6 * " : " <  0.6 * ") +
                 R(F3(std::max(r->lineLen, 0.0f)), 6) + "( 4.0 )" + " --> ";
        const int16_t partner = CurrentAppType == 3 ? MergePartner(storey, slot, e) : 0;
        const EWallLineInfo* other =
            partner != 0 ? w_.lines.At(storey, slot, std::abs(partner)) : nullptr;
        // Three layouts share this column: a receiving line shows the sum of both Ld, a merged
        // line the label of the line it went to, and the rest their own mark.
        if (partner > 0 && other)
            table += Blanks(8) + R(F3(static_cast<double>(r->ld) + other->ld), 7) + " " + mark +
                     Blanks(4);
        else if (partner < 0 && other)
            table += Label(direction, other->pos);
        else
            table += mark + Blanks(20);
        if (r->kind != 0) table += HinYukaBairituText(storey, direction, e, scan);
        table += kCrLf;
        // Adding the rounded figures makes the total agree with the printed ones: 1.2344 twice
        // prints as 1.234 and 1.234 and totals 2.468, not 2.469.
        total += R3(r->ld);
    }
    formulas += Blanks(kLdColumn) + std::string(17, '-') + kCrLf + Blanks(kLdColumn + 3) + F3(total) +
                kCrLf;
    if (direction == 2) {
        // The eccentricity of the storey again, as the chapter prints it.
        for (auto& t : w_.gousinText) t[static_cast<size_t>(storey)].clear();
        const int16_t type = CurrentAppType;
        // The calculations run from left to right and a result of 0 stops the chain. The storey's
        // text is cleared before and copied to combinedText after, whatever the chain returned.
        if (GousinKaiCalc(storey, type) != 0 && HensinRituCalc(type) > 0) NejireAlphCalc(type);
        w_.combinedText[1][static_cast<size_t>(storey)] =
            w_.gousinText[1][static_cast<size_t>(storey)];
    }
    return formulas;
}

// ---- the grade checks -----------------------------------------------------------------

float VQEJiku::HinSonzaiLn(int16_t storey, int16_t direction) const {
    const int16_t slot = direction == 1 ? 1 : 2;
    auto sum = [&](int16_t sl) {
        double s = 0;
        for (int e = 1; e <= w_.lines.Count(); ++e)
            if (const EWallLineInfo* r = w_.lines.At(storey, sl, e)) s += r->ld;
        return s;
    };
    double v = sum(slot);
    // With w_.h at 1 the slots two apart hold the same direction under different loading, and the
    // smaller sum governs: 12.5 and 11.0 give 11.0.
    if (w_.h == 1) v = std::min(v, sum(static_cast<int16_t>(slot + 2)));
    return static_cast<float>(v);
}

float VQEJiku::HinSnowDepth(double& mu, double& angle) {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    mu = angle = 0;
    if (!gene || gene->SnowZone() == 0) return 0;
    double h = gene->SnowHeight();
    mu = gene->SnowRoofFactor();
    if (mu == 0) {
        const AreaLoadSource src =
            AreaLoadSourceOf(*gene, owner_->Snow35S(), owner_->KoubaiCheck(), SnowRank());
        mu = RoofShapeFactorCalc(src, gene->Yanekoubai(), owner_->KoubaiCheck());
    }
    angle = RoundHalfEven(KoubaiAngle(gene->Yanekoubai()), 3);
    if (mu > 0) {
        h *= mu;
        // An angle of exactly 20 is not divided. 100 cm with factor 0.8 gives 80, and at an angle
        // of 25 it becomes 80 / 0.93 = 86.0.
        if (angle > 20) h /= 0.93;
    }
    return static_cast<float>(h);
}

// The two returns differ in content: the snow value already has K and Z, the table value has
// neither. HinRankJisinRow repeats the snow test to know which one it got.
float VQEJiku::HinJisinUnitBase(int16_t storey, int16_t grade, int16_t roofKind) {
    double mu = 0, angle = 0;
    const float h = HinSnowDepth(mu, angle);
    if (h > 0) return HinSnowUnitLn(storey, h, roofKind, grade);
    return static_cast<float>(UnitTable(grade, roofKind, StoreyColumn(storey)));
}

float VQEJiku::HinSnowUnitLn(int16_t storey, float depth, int16_t roofKind, int16_t grade) const {
    // [grade 2, 3][roof light, heavy]: a2, a1 of one storey, the storey-1
    // additions to the table value, and the storey-2 factors of K2.
    static const double kOne[2][2][2] = {{{50, 34}, {57, 41}}, {{60, 41}, {69, 50}}};
    static const double kAdd[2][2] = {{32, 16}, {39, 20}};
    if ((grade != 2 && grade != 3) || (roofKind != 1 && roofKind != 2)) return 0;
    const int col = StoreyColumn(storey);
    if (col < 0) return 0;
    const int g = grade - 2, r = roofKind - 1;
    double a2 = kOne[g][r][0], a1 = kOne[g][r][1];
    double rf = 0, k = 1;
    if (col > 0 && HinFloorK(storey, rf, k)) {
        // On storey 1 K acts on the table value alone and the additions follow: for grade 2, light
        // roof and K 0.7, 45 * 0.7 = 31.5, so a2 is 63.5 and a1 47.5. On storey 2 K multiplies
        // both one-storey values.
        if (col == 1) {
            const double base = UnitTable(grade, roofKind, 1) * k;
            a2 = base + kAdd[g][0];
            a1 = base + kAdd[g][1];
        } else {
            a2 *= k;
            a1 *= k;
        }
    }
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const double z = gene ? gene->EZoneValue() : 1.0;
    // A straight line through a1 at 100 cm and a2 at 200 cm. With 34 and 50, a depth of 150 gives
    // 16 * 1.5 + 68 - 50 = 42 before Z. Other depths extend the same line.
    return static_cast<float>(RoundHalfEven(((a2 - a1) * depth / 100 + 2 * a1 - a2) * z, 3));
}

std::string VQEJiku::HinRankJisinRow(int16_t storey, int16_t roofKind, int16_t direction) {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const double z = gene ? gene->EZoneValue() : 1.0;
    const double E = HinSonzaiLn(storey, direction), A = YukaArea(storey);
    double rf = 0, k = 0;
    const bool two = HinFloorK(storey, rf, k);
    const double kr = two ? R2(k) : 1.0;
    double mu = 0, angle = 0;
    // In a heavy-snow zone the unit quantity holds K and Z already.
    const bool snow = HinSnowDepth(mu, angle) > 0;
    const int16_t target = std::max(RankE1(), RankE2());
    const char* xy = direction == 2 ? "X" : "Y";
    std::string t;
    for (int16_t grade : {int16_t{2}, int16_t{3}}) {
        const double u = HinJisinUnitBase(storey, grade, roofKind);
        const double w = snow ? u : u * kr * z;
        // w is in cm per square metre, hence the 100: 31.5 on a floor of 60 requires 18.90 m.
        const double req = R2(w * A / 100);
        std::string row;
        if (grade == 2)
            row = std::to_string(storey) + "階   " + xy + "     2" + R(F3(E), 10) + R(F3(A), 10) +
                  R(F2(two ? rf : 0), 10) + R(F2(two ? k : 0), 10) + R(F1(z), 10);
        else
            row = Blanks(14) + "3" + Blanks(50);
        const GradeVerdict v = Verdict(E, req);
        row += R(F1(u), 10) + R(F2(w), 20) + R(F2(req), 10) + Judged(v);
        // Both grades are printed, but a failed one becomes a finding only up to the higher of the
        // two target ranks.
        if (grade <= target) GradeShortfall(false, storey, xy, grade, v, row);
        t += row + kCrLf;
    }
    return t;
}

std::string VQEJiku::HinRankJisinText() {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const int16_t roof = gene ? gene->YaneKind() : int16_t{1};
    std::string t =
        std::string("地震に対する必要壁量のチェック") + (roof == 1 ? " (軽い屋根)" : " (重い屋根)");
    if (w_.h == 1) t += "   存在壁量は、加力方向別最小壁量による";
    t += std::string(kCrLf) + kCrLf;
    if (gene && gene->SnowZone() != 0) {
        double mu = 0, angle = 0;
        HinSnowDepth(mu, angle);
        const double h = gene->SnowHeight();
        t += "多雪区域 H = " + F1(h) + " cm ";
        // The limit and the divisor 0.93 repeat HinSnowDepth; a change there has to be made here
        // as well, or the printed depth drifts from the one used.
        if (angle <= 20)
            t +=
                " ( Ho = " + F1(RoundHalfEven(h * mu, 1)) + " cm )" + "   屋根形状係数 = " + F2(mu);
        else
            t += " ( Ho = " + F1(RoundHalfEven(h * mu / 0.93, 1)) + " cm )" +
                 "   屋根形状係数 = " + F2(mu) + " / 0.93 = " + F3(mu / 0.93);
        t += std::string(kCrLf) + kCrLf;
    }
    t += " 階  方向   等級  " + C("存在壁量", 10) + C("床面積", 10) + C("Rf", 10) + C("K", 10) +
         C("Z", 10) + C("単位壁量", 10) + C("単位当り必要壁量", 20) + C("必要壁量", 10) +
         C("判定", 10) + kCrLf;
    t += Blanks(15) + R("(m)", 10) + Blanks(3) + C("(㎡)", 10) + Blanks(29) + R("(cm/㎡)", 9) +
         R("(cm/㎡)", 20) + R("(m)", 10) + kCrLf + kCrLf;
    for (int16_t s = TopStoreyOfGroup(); s >= FirstStorey(); --s)
        t +=
            "  " + HinRankJisinRow(s, roof, 2) + kCrLf + "  " + HinRankJisinRow(s, roof, 1) + kCrLf;
    return t;
}

int16_t VQEJiku::HinWindLn(int16_t vo) {
    static const int16_t kVo[] = {30, 32, 34, 36, 38, 40, 42, 44, 46};
    static const int16_t kUnit[] = {53, 60, 67, 76, 84, 93, 103, 113, 123};
    int pos = 0;
    // Below 30 the argument is read as a position in the table, from 30 up as a value that must
    // match exactly. 3 and 34 both give 67; 35 gives 0, which leaves the requirement unknown.
    if (vo < 30)
        pos = vo;
    else
        for (int i = 0; i < 9; ++i)
            if (kVo[i] == vo) pos = i + 1;
    return pos >= 1 && pos <= 9 ? kUnit[pos - 1] : int16_t{0};
}

std::string VQEJiku::HinRankWindText() {
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    std::string head = "耐風等級２に対する必要壁量のチェック";
    if (w_.h == 1) head += "   存在壁量は、加力方向別最小壁量による";
    head += std::string(kCrLf) + kCrLf;
    head += " 階  方向  " + C("存在壁量", 10) + C("見付面積", 10) + C("単位壁量", 10) +
            C("必要壁量", 10) + C("判定", 10) + kCrLf;
    head += Blanks(10) + R("(m)", 10) + R("(㎡)", 10) + R("(cm/㎡)", 10) + R("(m)", 10) + kCrLf;
    const int16_t u = HinWindLn(gene ? static_cast<int16_t>(CInt(gene->WZoneVoValue())) : 0);
    const std::string prefix = gModel.ZoneCalcOn != 0 ? ZonePrefix() + "の" : "";
    std::string rows;
    for (int16_t s = TopStoreyOfGroup(); s >= FirstStorey(); --s) {
        for (int16_t d : {int16_t{2}, int16_t{1}}) {
            const float area = rei46_ ? (d == 2 ? rei46_->ReiWax_ZH(s) : rei46_->ReiWay_ZH(s)) : 0;
            const char* xy = d == 2 ? "X" : "Y";
            // A zero area yields a message and no row; a missing X area still leaves the Y
            // direction of the storey to be checked.
            if (area == 0) {
                ErrFatalMsg(home::kProjectedAreas,
                            Mended(prefix + std::to_string(s) + "F の" + xy + "方向見付面積が　０",
                                   mend::kProjectedAreas),
                            kErrCaption);
                if (d == 1) break;
                continue;
            }
            const double req = R2(static_cast<double>(area) * u / 100);
            const double E = HinSonzaiLn(s, d);
            const GradeVerdict v = Verdict(E, req);
            const std::string row = std::to_string(s) + "階   " + xy + " " + R(F3(E), 10) +
                                    R(F3(area), 10) + R(std::to_string(u), 10) + R(F2(req), 10) +
                                    Judged(v);
            if (WindRank() >= 2) GradeShortfall(true, s, xy, 2, v, row);
            rows += row + kCrLf;
        }
    }
    return head + kCrLf + rows;
}

int16_t VQEJiku::RovezuzAns(HinLineTexts& lines, std::array<std::string, 3>& checks) {
    for (auto& e : lines) e.fill(std::string());
    LineYukaLengthSet();
    // Values of h other than 0 and -1 run four loading cases; otherwise there is one pass with
    // case 0 and no case heading.
    const bool four = w_.h != 0 && w_.h != -1;
    const int cases = four ? 4 : 1;
    static const char* const kArrows[] = {"", "→↑", "→↓", "←↑", "←↓"};
    const std::string s2 = four ? std::string(kCrLf) + kCrLf : "";
    for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
        for (int16_t j = 1; j <= 2; ++j)
            for (int c = 1; c <= cases; ++c) {
                const std::string head =
                    four ? "加力方向 CASE " + std::to_string(c) + " [ " + kArrows[c] + " ]" + kCrLf
                         : "";
                std::string t;
                const std::string f =
                    HinLineTableText(s, j, static_cast<LoadDirCase>(four ? c : 0), t);
                const size_t k = static_cast<size_t>(s);
                // Each Ld stands in its formula's line: no column of its own.
                lines[static_cast<size_t>(3 * j - 2)][k] += head + f + s2 + s2;
                // Formulas go to groups 1 and 4, spacing tables to 3 and 6, for directions 1 and
                // 2. The cases are appended one after another, so the texts have to be emptied at
                // the start or a second run would add to the first.
                lines[static_cast<size_t>(3 * j)][k] += head + t + s2;
            }
    LinePitCalc();
    checks[1] = HinRankJisinText();
    checks[2] = HinRankWindText();
    return 1;
}

}  // namespace zel
