// Rigidity centre, elastic radii and torsional stiffness of every storey and
// case; the eccentricity ratios against the centres of gravity and of the
// wind pressure; the torsion factor of every line, of one wall and of one
// position.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>

#include "common/jobmsg.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/derived_values.h"
#include "loads/wall_checks.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/ewall_ng_msg.h"
#include "walls/vqejiku.h"
#include "walls/wall_mends.h"
#include "walls/wall_format.h"

namespace zel {

namespace {

using namespace walltext;

std::string Field40(const std::string& s) { return VQmyLib::StrLenSet(s, 40); }

// X-direction and Y-direction slots of a case.
int16_t SlotX(int c) { return (c == 3 || c == 4) ? 4 : 2; }
// Slots 1 and 2 come from the first pass of GousinKaiCalc and slots 3 and 4 from the second; odd
// slots hold lines running in Y, even ones lines running in X. Case 1 pairs slots 2 and 1, case 2
// pairs 2 and 3, case 3 pairs 4 and 1, case 4 pairs 4 and 3.
int16_t SlotY(int c) { return (c == 2 || c == 4) ? 3 : 1; }

// The first index is a case or a slot, 0 to 4, and the second a storey up to kWallStoreys. Neither
// is checked here, so callers must stay in range.
template <typename T>
T& At(std::array<std::array<T, kWallStoreys + 1>, 5>& t, int c, int s) {
    return t[static_cast<size_t>(c)][static_cast<size_t>(s)];
}

}  // namespace

// Direction 1 means lines running in Y, whose position is an x coordinate (axis index 0); any
// other direction is read as a y coordinate (index 1).
double VQEJiku::FromGridOrigin(int16_t direction, float position) {
    return FromAxisZero(direction == 1 ? 0 : 1, position);
}

int16_t VQEJiku::CaseCount(int16_t calcType) { return KaryokuCaseCount(owner_, calcType); }

// The zone index counts from 0 but is shown from 1, so CurrentZone 0 reads "ゾーンNo.1". It is empty
// when zones are not in use, and callers test for that before adding a particle.
std::string VQEJiku::ZonePrefix() const {
    return gModel.ZoneCalcOn != 0 ? "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) : "";
}

// Returns the number of storeys only when GousinKaiCalc succeeded for all of them; a single
// failing storey makes the answer 0, though the remaining storeys are still worked out.
int16_t VQEJiku::GousinCalc(int16_t calcType) {
    try {
        w_.sums = {};
        int total = 0;
        for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
            total += GousinKaiCalc(s, calcType);
        const int storeys = std::max(0, TopStoreyOfGroup() - FirstStorey() + 1);
        return static_cast<int16_t>(total == storeys ? storeys : 0);
    } catch (const std::exception& e) {
        // No mend: a fault of the program, not of the input; the text names the step.
        ErrFatalMsg(home::kEccentricity, std::string("GousinCalc:") + e.what(), kErrCaption);
        return 0;
    }
}

// Works in two stages: first the sums of ld, ld·x and ld·x² per slot with the centre they give,
// then the stiffness and elastic radii per case from one X slot and one Y slot. Returns 0 when a
// case lacks walls in one direction.
int16_t VQEJiku::GousinKaiCalc(int16_t storey, int16_t calcType) {
    const std::string line0 = JobMsg0Get();
    const std::string head = line0.empty() ? "剛芯の計算中..." : line0;
    // With a single pass, slots 3 and 4 are not touched here and keep the zeros GousinCalc gave
    // them.
    const int passes = w_.h == 1 ? 2 : 1;
    for (int p = 1; p <= passes; ++p)
        for (int16_t j = 1; j <= 2; ++j) {
            JobMsgShow(head, j == 1 ? "Y方向" : "X方向", "");
            const int f = p == 1 ? j : j + 2;
            RigiditySums& sum = w_.sums[static_cast<size_t>(f)][static_cast<size_t>(storey)];
            sum = {};
            for (int e = 1; e <= w_.lines.Count(); ++e) {
                EWallLineInfo& r = *w_.lines.At(storey, f, e);
                // Rounded before it is summed, so that the totals agree with the three-decimal
                // figures in the report. A value that rounds to 0, such as 0.0004, drops the line
                // from the sums.
                const float ld = RoundHalfEvenF(r.ld, 3);
                if (!(ld > 0)) continue;
                sum.ld += ld;
                const double x = FromGridOrigin(j, r.pos);
                const double ldx = RoundHalfEven(ld * x, 3);
                // The second moment is kept in whole units while the first moment keeps three
                // decimals: ld 2.5 at x 3.64 gives ldx 9.1 and ldx2 33 (from 33.124).
                const double ldx2 = RoundHalfEven(ld * x * x, 0);
                sum.ldx += static_cast<float>(ldx);
                sum.ldx2 += ldx2;
                r.rowText = VQmyLib::ChrFormat(F3(x), 9, 2) + VQmyLib::ChrFormat(F3(ldx), 9, 2) +
                            VQmyLib::ChrFormat(F0(ldx2), 11, 2);
                At(w_.slotTotal, f, storey) += ld;
                // Only the first pass counts here, since the second pass goes through the same two
                // directions again and would add to the same two totals.
                if (p == 1 && calcType == 0) w_.simpleTotal[static_cast<size_t>(j)][storey] += ld;
            }
            // Weighted mean of the line positions. Without any effective wall the division is
            // skipped and the centre keeps its reset value.
            if (sum.ld > 0) sum.centre = RoundHalfEvenF(sum.ldx / sum.ld, 3);
        }
    int16_t seismic = 0, wind = 0;
    // Leaving here counts as success: the slot sums and centres are ready, but the radii and the
    // report text of the cases are not worked out.
    if (HensinConditionGet(owner_, calcType, seismic, wind) == 0) return 1;

    for (int c = 1; c <= CaseCount(calcType); ++c) {
        const RigiditySums& fx = w_.sums[static_cast<size_t>(SlotX(c))][storey];
        const RigiditySums& fy = w_.sums[static_cast<size_t>(SlotY(c))][storey];
        // The names cross over: lines running in X are placed by their y coordinate, so the X slot
        // yields ly and the Y slot yields lx.
        const float ly = fx.centre, lx = fy.centre;
        // Moves the second moment from the axis origin to the centre of rigidity. Y lines with ld
        // 2 at x 0 and ld 3 at x 10 give ld 5, ldx 30, ldx2 300 and lx 6, hence ky = 300 - 5 * 36
        // = 120.
        const double kx = RoundHalfEven(fx.ldx2 - fx.ld * static_cast<double>(ly) * ly, 0);
        const double ky = RoundHalfEven(fy.ldx2 - fy.ld * static_cast<double>(lx) * lx, 0);
        const double kr = kx + ky;
        // Both directions need walls, otherwise a radius would divide by zero. With ky 120 and kx
        // 125, kr is 245, and an fy.ld of 5 gives rey = sqrt(49) = 7.
        const bool any = fx.ld * fy.ld != 0;
        const float rex = any ? RoundHalfEvenF(static_cast<float>(std::sqrt(kr / fx.ld)), 3) : 0;
        const float rey = any ? RoundHalfEvenF(static_cast<float>(std::sqrt(kr / fy.ld)), 3) : 0;
        std::string& t = At(w_.gousinText, c, storey);
        t += std::string("偏心の検討") + kCrLf + Blanks(25) + "X方向" + Blanks(40) + "Y方向" +
             kCrLf + kCrLf;
        t += "剛心         Ly = " +
             Field40(F3(fx.ldx) + " / " + F3(fx.ld) + " = " + F3(ly) + Blanks(10)) +
             " Lx = " + F3(fy.ldx) + " / " + F3(fy.ld) + " = " + F3(lx) + kCrLf;
        t += "ねじり剛性   Kx = " +
             Field40(F0(fx.ldx2) + " - " + F3(fx.ld) + " * " + F3(ly) + "^2" + " = " + F0(kx)) +
             " Ky = " + F0(fy.ldx2) + " - " + F3(fy.ld) + " * " + F3(lx) + "^2" + " = " + F0(ky) +
             kCrLf + kCrLf;
        t += "ねじり剛性   Kr = " + F0(kx) + " + " + F0(ky) + " = " + F0(kr) + kCrLf;
        t += "弾力半径    rex = " +
             Field40("SQR( " + F0(kr) + " / " + F3(fx.ld) + " ) = " + F3(rex)) + "rey = SQR( " +
             F0(kr) + " / " + F3(fy.ld) + " ) = " + F3(rey) + kCrLf;
        // The check comes after the text, so the report still shows which total was 0. Nothing is
        // stored for this case, and later cases of the storey are not reached.
        if (!any) return 0;
        At(w_.lx, c, storey) = lx;
        At(w_.ly, c, storey) = ly;
        At(w_.rex, c, storey) = rex;
        At(w_.rey, c, storey) = rey;
        At(w_.kr, c, storey) = static_cast<float>(kr);
    }
    return 1;
}

// Answers with a bit mask of the directions that have fewer than two distinct line positions: 1
// for Y, 2 for X, 3 for both, 0 when the ratio can be worked out. The slot number doubles as its
// bit. Two lines at the same position count as one, and only slots 1 and 2 are looked at.
int16_t VQEJiku::WallLineShort(int16_t storey) const {
    int16_t directions = 0;
    for (int16_t slot = 1; slot <= 2; ++slot) {
        // Whether a first line was met, not its position: a line may stand
        // at position 0.
        bool met = false, two = false;
        float first = 0;
        for (int e = 1; e <= w_.lines.Count() && !two; ++e) {
            const EWallLineInfo& r = *w_.lines.At(storey, slot, e);
            // A line without effective length resists nothing, so it cannot serve as one of the
            // two lines.
            if (!(r.ld > 0)) continue;
            if (!met) {
                met = true;
                first = r.pos;
            } else if (r.pos != first) {
                two = true;
            }
        }
        if (!two) directions = static_cast<int16_t>(directions | slot);
    }
    return directions;
}

// Stops at the first storey that is short of lines; 1 means that none is.
int16_t VQEJiku::WallLineCheck() const {
    for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
        if (WallLineShort(s) != 0) return 0;
    return 1;
}

// Takes the mask of WallLineShort and gives one sentence per set bit, Y before X, with a line
// break between them and none at the end. A mask of 0 gives an empty text.
std::string VQEJiku::WallLineShortText(int16_t storey, int16_t directions) const {
    const std::string z = ZonePrefix();
    std::string t;
    for (int16_t slot = 1; slot <= 2; ++slot)
        if ((directions & slot) != 0)
            t += (t.empty() ? "" : kCrLf) + (z.empty() ? "" : z + "の") +
                 std::to_string(storey) + "F " + (slot == 1 ? "Y" : "X") +
                 "方向 偏心率を算定できません（耐力壁線が2つ以上必要です）";
    return t;
}

// Expects a single direction bit, not the combined mask: a 3 would put both sentences in one
// finding and label it X. Without a collector nothing is filed.
void VQEJiku::WallLineShortFile(int16_t storey, int16_t direction) const {
    const char* dir = direction == 1 ? "Y" : "X";
    if (VQError* c = ErrCollector())
        c->VQ_FatalError(Finding(home::kEccentricity,
                                 "★" + Mended(WallLineShortText(storey, direction),
                                              mend::SecondLine(storey, dir)),
                                 {storey, dir}));
}

// Reads the masks left by the last HensinRituCalc, row 0 for seismic (loadKind 1) and row 1 for
// any other kind. A storey out of range answers false, so callers treat it as not affected.
bool VQEJiku::HensinUnknown(int16_t storey, int16_t loadKind) const {
    if (storey < 1 || storey > kWallStoreys) return false;
    return w_.hensinShort[loadKind == 1 ? 0 : 1][static_cast<size_t>(storey)] != 0;
}

// Takes the place of the figures in the report, with the same headings per load kind, so that the
// reader sees why the ratios are absent.
std::string VQEJiku::HensinShortText(int16_t storey, bool seismic, bool wind) const {
    std::string t = std::string(kCrLf) + WallLineShortText(storey, WallLineShort(storey)) + kCrLf;
    const std::string ratios =
        "偏心率      Rex = " + Field40("算定不能") + "Rey = 算定不能" + kCrLf;
    if (seismic) t += std::string(kCrLf) + "[ 地震力 ]" + kCrLf + ratios;
    if (wind) t += std::string(kCrLf) + "[ 風圧力 ]" + kCrLf + ratios;
    return t;
}

// Needs the centres and radii from GousinCalc. It fetches the load centres, having them computed
// if they are still 0, then divides their distance from the centre of rigidity by the elastic
// radius. The result 1 means the run was completed, not that the ratios pass; those above the
// limit are filed as findings. 0 means that no ratio was asked for or that the wind data failed.
int16_t VQEJiku::HensinRituCalc(int16_t calcType) {
    int16_t seismic = 0, wind = 0;
    if (HensinConditionGet(owner_, calcType, seismic, wind) == 0) return 0;
    // A storey whose walls of one direction stand on one line has no ratio
    // to work out: it fails by name, and the other storeys are worked out.
    w_.hensinShort = {};
    for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s) {
        const int16_t directions = WallLineShort(s);
        if (directions == 0) continue;
        if (seismic != 0) w_.hensinShort[0][static_cast<size_t>(s)] = directions;
        if (wind != 0) w_.hensinShort[1][static_cast<size_t>(s)] = directions;
        // Collected only: outside a command nobody asked for the finding.
        // Worked out while the weights print, it stands with the walls'
        // eccentricity, else the storey check that uses it.
        for (int16_t d = 1; d <= 2; ++d)
            if ((directions & d) != 0) WallLineShortFile(s, d);
    }
    const int16_t cases = CaseCount(calcType);
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    // A missing setting and a setting of 0 both fall back to 0.3.
    float limit = gene ? gene->NejireValue() : 0.0f;
    if (limit == 0) limit = 0.3f;
    const bool four = cases != 1;
    WallCalcLinks& link = Link();
    const int16_t first = FirstStorey();
    // A zero product is taken as "centre of gravity not computed yet", so the weights are worked
    // out only when needed.
    if (seismic != 0 && link.JyuusinX(first) * link.JyuusinY(first) == 0) link.EjuryoCalc(four);
    float wx0 = 0, wy0 = 0;
    if (wind != 0) {
        const auto storeys = static_cast<int16_t>(gModel.StoreyCount);
        wx0 = link.WindGx(storeys);
        wy0 = link.WindGy(storeys);
        if (wx0 * wy0 == 0) {
            const std::string z = ZonePrefix();
            // Reports the error and hands back 0, so a failing branch can report and leave the
            // function in one statement.
            auto fail = [&](const char* what) {
                ErrFatalMsg(home::kEccentricity,
                            Mended(z.empty() ? std::string(what) : z + "で" + what, mend::kWindData),
                            kErrCaption);
                return int16_t{0};
            };
            constexpr const char* kDrawn = "作図ﾃﾞｰﾀによる風圧力偏心率算定でエラー";
            if (calcType != 0 && calcType != 1) {
                if (link.WindCalcType() == 1) {
                    // The order matters: WindCalc runs only when the data check returned no text,
                    // because the || stops at the first failure.
                    if (!link.WindDataCheck2().empty() || link.WindCalc() != 0)
                        return fail("入力ﾃﾞｰﾀによる風圧力偏心率算定でエラー");
                } else {
                    link.MitukeModelMake();
                    // An empty result text is the sign of failure here, the reverse of
                    // WindDataCheck2, where an empty text means no findings.
                    if (link.WindForceCalc(2, 0).empty()) return fail(kDrawn);
                }
                link.WindForceCalc(2, 0);
            } else if (link.WindForceCalc(1, 0).empty()) {
                return fail(kDrawn);
            }
            wx0 = link.WindGx(TopStoreyOfGroup());
            wy0 = link.WindGy(TopStoreyOfGroup());
        }
    }
    // Cases skipped further down get no new text, so clearing keeps those of an earlier run from
    // being printed.
    for (auto& c : w_.hensinText) c.fill(std::string());
    // A centre still not computed switches that kind off for this run.
    if (seismic != 0 && link.JyuusinX(first) * link.JyuusinY(first) == 0) seismic = 0;
    if (wind != 0 && wx0 * wy0 == 0) wind = 0;
    // Kept for NejireAlphCalc, which leaves all wind factors at 1 when this run had no usable wind
    // centre.
    windAlpha_ = wind != 0;

    // A ratio at the limit passes (only one above it is filed) and reads so.
    auto mark = [&](float ratio) {
        return ratio > limit ? " > " : ratio < limit ? " < " : " ≦ ";
    };
    for (int16_t s = first; s <= TopStoreyOfGroup(); ++s) {
        const size_t si = static_cast<size_t>(s);
        // These copies are more than a cache for this loop: NejireAlphCalc and NejireAlphValue
        // read the centres from here later.
        if (seismic != 0) {
            w_.gx[si] = link.JyuusinX(s);
            w_.gy[si] = link.JyuusinY(s);
        }
        if (wind != 0) {
            w_.wx[si] = link.WindGx(s);
            w_.wy[si] = link.WindGy(s);
        }
        if (WallLineShort(s) != 0) {
            for (int16_t c = 1; c <= cases; ++c)
                At(w_.hensinText, c, s) = At(w_.combinedText, c, s) =
                    HensinShortText(s, seismic != 0, wind != 0);
            continue;
        }
        for (int16_t c = 1; c <= cases; ++c) {
            const float rex = At(w_.rex, c, s), rey = At(w_.rey, c, s);
            // A radius of 0 means GousinKaiCalc stored nothing usable for the case, and it would
            // be a divisor below.
            if (rex * rey == 0) continue;
            const float lx = At(w_.lx, c, s), ly = At(w_.ly, c, s);
            std::string text;
            // Works out one load kind: writes both ratios through rx and ry, files those above the
            // limit and appends to the text. The sign of kind tells seismic (+) from wind (-), and
            // condition is the setting consulted when there is only one case.
            auto part = [&](float cx, float cy, float& rx, float& ry, int16_t kind,
                            int16_t condition) {
                const float ex = RoundHalfEvenF(cx - lx, 3), ey = RoundHalfEvenF(cy - ly, 3);
                // A load along X twists the storey through its offset in y, so Rex uses ey with
                // rex, and Rey uses ex with rey. With a load centre at x 5, lx 6 and rey 7, ex is
                // -1 and Rey is 0.143.
                rx = RoundHalfEvenF(std::fabs(ey) / rex, 3);
                ry = RoundHalfEvenF(std::fabs(ex) / rey, 3);
                const std::string line =
                    "偏心率      Rex = " +
                    Field40(F3(std::fabs(ey)) + " / " + F3(rex) + " = " + F3(rx) + mark(rx) +
                            FormatNumber(limit, "0.00")) +
                    "Rey = " + F3(std::fabs(ex)) + " / " + F3(rey) + " = " + F3(ry) + mark(ry) +
                    FormatNumber(limit, "0.00");
                for (auto [ratio, dir] : {std::pair{rx, "X"}, std::pair{ry, "Y"}}) {
                    if (!(ratio > limit)) continue;
                    const bool x = dir[0] == 'X';
                    const CentresAcross across{x ? cy : cx, x ? ly : lx, true};
                    // With several cases an excess is always filed under its case number. With one
                    // case it is filed only if the matching setting is on, and then as kind 5 or
                    // -5 with case 0.
                    if (four)
                        ErrEwallNgMsg(home::kEccentricity, kind, c, s, dir, limit, ratio, {line},
                                      across);
                    else if (owner_ && owner_->CalcCondition_Hensin(condition) == 1)
                        ErrEwallNgMsg(home::kEccentricity, static_cast<int16_t>(kind > 0 ? 5 : -5),
                                      0, s, dir, limit, ratio, {line}, across);
                }
                text += "偏心距離     ey = " + Field40(F3(cy) + " - " + F3(ly) + " = " + F3(ey)) +
                        " ex = " + F3(cx) + " - " + F3(lx) + " = " + F3(ex) + kCrLf;
                text += line + kCrLf;
            };
            if (seismic != 0) {
                text += std::string(kCrLf) + "[ 地震力 ]" + kCrLf;
                part(w_.gx[si], w_.gy[si], At(w_.hensinX, c, s), At(w_.hensinY, c, s), 4, 2);
                text += kCrLf;
            }
            if (wind != 0) {
                text += std::string("[ 風圧力 ]") + kCrLf;
                part(w_.wx[si], w_.wy[si], At(w_.hensinXW, c, s), At(w_.hensinYW, c, s), -4, 3);
            }
            At(w_.hensinText, c, s) = text;
            At(w_.combinedText, c, s) = text;
        }
    }
    return 1;
}

// Run after HensinRituCalc, since it uses the load centres and windAlpha_ set there along with the
// radii from GousinCalc. Results go both to the tables, keyed by line, storey and case, and to the
// line records.
void VQEJiku::NejireAlphCalc(int16_t calcType) {
    const bool wind = windAlpha_ && owner_ && owner_->CalcCondition_Hensin(1) == 1;
    const int16_t cases = CaseCount(calcType);
    const std::string line0 = JobMsg0Get();
    JobMsgShow(line0.empty() ? "偏心率の検討中..." : line0, "", "");
    const int n = w_.lines.Count();
    for (AlphaTable* t : {&w_.alphX, &w_.alphY, &w_.alphXW, &w_.alphYW}) {
        t->Reset(1, 0);
        t->Widen(n);
    }
    for (int16_t c = 1; c <= cases; ++c)
        for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s) {
            if (WallLineShort(s) != 0) {
                // No factor was worked out: the accessors answer "not worked
                // out" for the storey; the tables keep the neutral 1 only so
                // that nothing left by an earlier run survives.
                for (int e = 0; e <= n; ++e)
                    for (AlphaTable* t : {&w_.alphX, &w_.alphY, &w_.alphXW, &w_.alphYW})
                        if (float* v = t->At(e, s, c)) *v = 1;
                for (int e = 1; e <= n; ++e)
                    for (int16_t slot : {SlotX(c), SlotY(c)}) {
                        // Both slots of the case are marked even if only one direction is short,
                        // because the torsional stiffness needs the lines of both.
                        EWallLineInfo& r = *w_.lines.At(s, slot, e);
                        r.alphE = r.alphW = WorkedFigure::NotWorkedOut();
                    }
                continue;
            }
            const float rex = At(w_.rex, c, s), rey = At(w_.rey, c, s);
            if (rex == 0 || rey == 0) return;
            const size_t si = static_cast<size_t>(s);
            const float lx = At(w_.lx, c, s), ly = At(w_.ly, c, s);
            // One line's factors: D from the centre of rigidity, over r².
            auto factors = [&](EWallLineInfo& r, int16_t dir, float centre, float g, float wc,
                               float radius, AlphaTable& te, AlphaTable& tw, int e) {
                if (!IsWallLine(r)) return;
                // The factor is above 1 on the side of the centre of rigidity where the load
                // centre lies and below 1 on the other. With centre 6, load centre 5 and radius 7,
                // the line at 0 gets 1 + (-6)(-1)/49 = 1.122 and the line at 10 gets 0.918.
                const double d = FromGridOrigin(dir, r.pos) - centre;
                const double r2 = static_cast<double>(radius) * radius;
                const float ae = RoundHalfEvenF(static_cast<float>(1 + d * (g - centre) / r2), 3);
                const float aw =
                    wind ? RoundHalfEvenF(static_cast<float>(1 + d * (wc - centre) / r2), 3) : 1.0f;
                *te.At(e, s, c) = ae;
                *tw.At(e, s, c) = aw;
                r.alphE = WorkedFigure(ae);
                r.alphW = WorkedFigure(aw);
            };
            for (int e = 1; e <= n; ++e) {
                // Lines running in X take the y figures together with rex; the call below takes
                // the x figures with rey. The two sets must not be mixed.
                factors(*w_.lines.At(s, SlotX(c), e), 2, ly, w_.gy[si], w_.wy[si], rex, w_.alphX,
                        w_.alphXW, e);
                factors(*w_.lines.At(s, SlotY(c), e), 1, lx, w_.gx[si], w_.wx[si], rey, w_.alphY,
                        w_.alphYW, e);
            }
        }
}

// Looks up the factor of one wall by finding the line it stands on. A positive number is a bearing
// wall, a negative one a quasi-bearing wall. The neutral 1 is returned when the eccentricity is
// not considered or the wall is not found; a storey short of lines answers "not worked out"
// instead, which callers must tell apart from 1.
WorkedFigure VQEJiku::AlphValue(int16_t loadType, int16_t storey, int32_t wall, bool fourCases) {
    const bool seismic = loadType == 1 || loadType == 2;
    const WorkedFigure one(1.0f);
    if (!owner_ || owner_->CalcCondition_Hensin(seismic ? 0 : 1) == 0) return one;
    if (HensinUnknown(storey, seismic ? 1 : 2)) return WorkedFigure::NotWorkedOut();
    MemberRec w;
    if (wall == 0 ||
        MemberGet(wall > 0 ? kind::kEwall : kind::kPEwall, storey, std::abs(wall), w) == 0)
        return one;
    const int16_t c = MemberDirection(w);
    if (c != 1 && c != 2) return one;  // an oblique wall
    const float p = c == 1 ? w.x1 : w.y1;
    int16_t slot = c, caseIndex = 1;
    // Slot and case must agree with SlotX and SlotY: a Y wall (c 1) uses slot 3 with case 2, an X
    // wall slot 4 with case 3. Otherwise slot and case both equal c.
    if (fourCases && (loadType == 2 || loadType == 4)) {
        slot = c == 1 ? 3 : 4;
        caseIndex = c == 1 ? 2 : 3;
    } else if (fourCases) {
        caseIndex = c;
    }
    int line = 0;
    // Positions are compared to three decimals, so tiny float differences do not hide a match. The
    // first matching line wins; if there is none, line stays 0, a row for which NejireAlphCalc
    // works out no factor.
    for (int e = 1; e <= w_.lines.Count() && line == 0; ++e)
        if (RoundHalfEven(static_cast<double>(w_.lines.At(storey, slot, e)->pos) - p, 3) == 0)
            line = e;
    const AlphaTable& t =
        seismic ? (c == 1 ? w_.alphY : w_.alphX) : (c == 1 ? w_.alphYW : w_.alphXW);
    const float* v = t.At(line, storey, caseIndex);
    // A missing entry and a value not above 0 are both answered with 1.
    return v && *v > 0 ? WorkedFigure(RoundHalfEvenF(*v, 3)) : one;
}

// Applies the formula of NejireAlphCalc directly to a given position, so it needs no wall line
// there and reads no table, only the stored centres and radii.
WorkedFigure VQEJiku::NejireAlphValue(int16_t storey, int16_t direction, LoadDirCase c,
                                      int16_t loadKind, float position) {
    const bool seismic = loadKind == 1;
    const WorkedFigure one(1.0f);
    if (!owner_ || owner_->CalcCondition_Hensin(seismic ? 0 : 1) == 0) return one;
    if (storey < 1 || storey > kWallStoreys) return one;
    if (HensinUnknown(storey, seismic ? 1 : 2)) return WorkedFigure::NotWorkedOut();
    const int16_t cc = std::min<int16_t>(c, CaseCount(c));
    // Keeps the case within the first index of the tables, which At does not check.
    if (cc < 0 || cc > 4) return one;
    const size_t si = static_cast<size_t>(storey);
    float r, g, l;
    if (direction == 1) {
        r = At(w_.rey, cc, storey);
        g = seismic ? w_.gx[si] : w_.wx[si];
        l = At(w_.lx, cc, storey);
    } else {
        r = At(w_.rex, cc, storey);
        g = seismic ? w_.gy[si] : w_.wy[si];
        l = At(w_.ly, cc, storey);
    }
    // No radius was stored for this case, so there is nothing to divide by and the neutral factor
    // is returned.
    if (r == 0) return one;
    const double d = FromGridOrigin(direction, position) - l;
    // With l 6, g 5 and r 7, a position 7 from the origin gives d 1 and a factor of 1 - 1/49,
    // rounded to 0.980.
    return WorkedFigure(RoundHalfEvenF(static_cast<float>(1 + d * (g - l) / (double(r) * r)), 3));
}

}  // namespace zel
