// Column checks: the section set-up of the storey's standard column or of
// one column, the ratios of the six load-case groups in both loading
// directions, their NG bits, and the standard evaluation of the storeys.
#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "horizontal/wind_force.h"
#include "loads/heights.h"
#include "materials/structure.h"
#include "materials/vqdatabase.h"
#include "members/colm_walls.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zone_levels.h"
#include "project/design_rules.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCaption = "エラーメッセージ";

// A ratio whose allowable is missing fails plainly instead of dividing by 0.
double Ratio(double n, double f) {
    // Written so that a NaN allowable also counts as missing. A force of 100 over 0 gives 99.99,
    // while no force over 0 gives 0 and passes.
    if (f > 0) return n / f;
    return n > 0 ? 99.99 : 0.0;
}

double Round2(double v) { return RoundHalfEven(v, 2); }

bool SnowWithWind(int16_t mode) { return mode == 1 || mode == 3; }

}  // namespace

float VQColm::MerikomiFactor(int16_t group, int16_t storey) const {
    // The lowest wooden storey bears on the sill and follows its setting; storeys above follow the
    // setting for beams.
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    const bool table1 = storey == first ? dodaiFmCheck_ == 1 : girdFmCheck_ == 1;
    switch (group) {
        // These multiply Pm, which GetColmSection builds on Fm / 3, so the load-duration part lies
        // wholly here: 1.1 gives the long-term 1.1 Fm / 3, 1.43 is 1.1 x 1.3, and 1.6 is 2.0 x
        // 0.8.
        case 0: return table1 ? 1.5f : 1.1f;
        case 1: return table1 ? 1.5f : 1.43f;
        case 3: return 2.0f;
        default: return table1 ? 2.0f : 1.6f;
    }
}

namespace {

float Eta(float lambda) {
    // The branches meet without a jump: 1.3 - 0.3 = 1.0 at 30, and 0.3 from both formulas at 100.
    // A slenderness of 60 gives 0.7 and one of 120 gives 0.208.
    if (lambda <= 30.0f) return 1.0f;
    if (lambda <= 100.0f) return static_cast<float>(1.3 - 0.01 * lambda);
    return static_cast<float>(3000.0 / (double(lambda) * lambda));
}

}  // namespace

double VQColm::BucklingAllowStress(int16_t k, float length, int16_t kind) {
    if (kind != 1 && kind != 2) return 0.0;
    // The radius is rounded to two decimals before it is used, which carries into the slenderness:
    // a 105 mm column has 3.03 cm, and over 2.7 m that is 270 / 3.03 = 89.11, so eta is 0.409.
    // With Fc = 2220 the long-term stress is 814 x 0.409, about 333.
    const double i = RoundHalfEven(ColmKaiB(k) / 10.0 / std::sqrt(12.0), 2);
    if (i <= 0) return 0.0;
    const auto lambda = static_cast<float>(RoundHalfEven(100.0 * length / i, 2));
    VQdatabase* db = MaterialDatabase();
    const int16_t species = InStorey(k) ? colmKaiMaterial_[k] : int16_t{0};
    // Without a database or species the strength is 0 and so is the stress returned; callers get
    // no separate error.
    const double Fc = db && species > 0 ? db->Wood().Fc(species) : 0.0;
    const double fc = kind == 1 ? Fc * 1.1 / 3.0 : Fc * 2.0 / 3.0;
    return fc * Eta(lambda);
}

namespace {

// Slenderness of a length (m) over a radius of gyration (cm), as the checks
// round it.
float Slenderness(double h, double i) {
    // A radius of 0 yields slenderness 0, which Eta would read as a stocky column. GetColmSection
    // therefore refuses such a section before it gets here.
    return i > 0 ? VQmyLib::Round(100.0 * h / i, 51) : 0.0f;
}

double GyrationRadius(double D) { return RoundHalfEven(D / 10.0 / std::sqrt(12.0), 2); }

}  // namespace

VQColm::Buckling VQColm::StoreyBuckling(int16_t k, float length) {
    // Works on its own result and leaves sect_ alone, so it may be called between the steps of a
    // check. It takes the standard column as square.
    Buckling b;
    if (!InStorey(k)) return b;
    const double B = ColmKaiB(k);
    b.lambda = Slenderness(length, GyrationRadius(B));
    VQdatabase* db = MaterialDatabase();
    const int16_t species = ColmKaiMaterial(k);
    const double Fc = db && species > 0 && species <= db->Wood().WoodCount()
                          ? db->Wood().Fc(species)
                          : 0.0;
    const float eta = Eta(b.lambda);
    b.fkL = static_cast<float>(RoundHalfEven(Fc * 1.1 / 3.0 * eta, 1));
    b.fkS = static_cast<float>(RoundHalfEven(Fc * 2.0 / 3.0 * eta, 1));
    const double A = B * B / 100.0;
    b.NaL = A * b.fkL;
    b.NaS = A * b.fkS;
    return b;
}

// Fills sect_, which ColmCaseRatio and ColmNGJudge read afterwards, so it must run for the same
// storey and column before them. A negative result is a reported failure. Zero is success for the
// standard column (c = 0), but for a numbered column it means there is no such record or slot;
// otherwise the column number comes back.
int32_t VQColm::GetColmSection(int16_t k, int32_t c) {
    sect_ = ColmSection{};
    ColmSection& s = sect_;
    auto fail = [&](int32_t code, const char* text) {
        ErrFatalMsg(Finding(c == 0 ? home::kColumns : home::kColumnSections,
                            std::to_string(k) + "F No." + std::to_string(c) + text,
                            {k, "No." + std::to_string(c)}),
                    kCaption);
        return code;
    };
    const ColmRecord* rec = nullptr;
    if (c == 0) {
        s.B = s.D = ColmKaiB(k);
        s.b = HozoKaiB(k);
        s.d = HozoKaiD(k);
    } else {
        rec = Record(k, c);
        if (!rec || !InStorey(k)) return 0;
        // Record values are indexed from 0 here, while the lambda in ColmCaseRatio counts from 1:
        // v[2] here is value 3 there.
        s.B = rec->v[2];
        s.D = rec->v[3];
        s.b = rec->v[7];
        s.d = rec->v[8];
    }
    s.A = s.B * s.D / 100.0f;
    // A section without area (or a negative one from a file) has nothing
    // to check.
    if (!(s.A > 0.0f)) return fail(-1, "  柱の断面積が 0");
    // A column bears only where it meets the member under it: on a sill or
    // beam narrower than itself, the width of that member across it (the
    // orientation is not known, so the smaller face), less the tenon.
    const float under = c == 0 ? UnderWidth(k) : rec->underB;
    s.bearB = s.B;
    s.bearD = s.D;
    if (under > 0 && under < std::max(s.B, s.D)) {
        // Tries the narrower member across either face and keeps the smaller contact area. A 120 x
        // 150 column on a 105 mm member has 105 x 150 = 15750 or 105 x 120 = 12600 mm², so 126 cm²
        // is used.
        if (std::min(under, s.B) * s.D <= std::min(under, s.D) * s.B) {
            s.bearB = std::min(under, s.B);
        } else {
            s.bearB = std::min(under, s.D);
            s.bearD = s.B;
        }
    }
    // A tenon as large as the contact area leaves nothing here; Pm is then not positive and Ratio
    // turns any bearing force into 99.99.
    s.An = s.bearB * s.bearD / 100.0f - s.b * s.d / 100.0f;
    s.Z = s.A * s.D / 60.0f;
    s.i = static_cast<float>(GyrationRadius(s.D));
    if (!(s.i > 0.0f)) return fail(-1, "  柱の断面積が 0");

    // Length.
    double h = 0;
    MemberRec col;
    if (c == 0) {
        h = ColmHeight(k);
    } else {
        if (MemberGet(kind::kColm, k, c, col) != 1 || !IsUsedSlot(col.x1)) return 0;
        // Lengths are in metres, so the record's value in mm is divided by 1000 before it is taken
        // off.
        h = MemberStoreyHeight(k, c) - rec->v[5] / 1000.0 + col.p2;
        if (col.p1 + col.p3 + col.p4 != 0.0f) {
            if (col.p1 == 0.0f) {
                // A leaning column: the sideways offset and the height form a right triangle. A
                // height of 2.7 m with an offset of 0.9 m gives 2.846 m. The second offset is used
                // only if the first is 0.
                const double e = col.p3 != 0.0f ? col.p3 : col.p4;
                h = std::sqrt(h * h + e * e);
            } else if (col.p1 > 0.0f) {
                // A column running through the floor above: held sideways by
                // the beams at its top; its length reaches the lowest of the
                // floor beams that meet it, or the storey above when a
                // direction has none.
                SideList top{}, mid{};
                // Level k + 1 is the floor the column passes through and k + 2 the one at its top.
                // The storey test comes first so that no level above the building is asked for.
                if (k >= gModel.StoreyCount ||
                    GirdSidesAtPoint(k + 2, col.x1, col.y1, top, 0, 4) == 0)
                    return fail(-8, "  長柱としてヨコ支持がない");
                GirdSidesAtPoint(k + 1, col.x1, col.y1, mid, 0, 4);
                const int lv = k + 1;
                const bool rc = gModel.MixStructureKind != 0 && lv == gModel.FirstWoodStorey;
                auto offset = [&](int32_t ref) -> float {
                    // The reference's sign and an offset of 10000 are stripped to reach the member
                    // number. On the lowest wooden level of a mixed structure the number belongs
                    // to the concrete girders instead.
                    if (ref == 0) return 0.0f;
                    int32_t n = std::abs(ref);
                    if (n > 10000) n -= 10000;
                    MemberRec g;
                    if (MemberGet(rc ? kind::kRcGird : kind::kGird, lv, n, g) != 1) return 0.0f;
                    return ZoneLevelMax(g.zone, k);
                };
                // Entries 1 and 2 are the two sides of one direction, 3 and 4 of the other. The
                // largest offset counts, and a direction with no beam on either side adds the
                // height of the storey above as well.
                const float eX = std::max(offset(mid[1]), offset(mid[2]));
                const float eY = std::max(offset(mid[3]), offset(mid[4]));
                double e = std::max(eX, eY);
                if ((mid[1] == 0 && mid[2] == 0) || (mid[3] == 0 && mid[4] == 0))
                    e += k + 1 <= 3 ? kaiHeight_[static_cast<size_t>(k + 1)] : 0.0f;
                h += e;
            }
        }
    }
    // A column with no length left is said by name, never dropped unseen;
    // the rule is the one the data check holds the storey's length to.
    if (const DesignRule length = DesignRuleOf(DesignItem::kColumnLength);
        !length.Accepts(RoundHalfEven(h, 3)))
        return fail(-16, ("  " + length.Finding(RoundHalfEven(h, 3))).c_str());
    s.h = static_cast<float>(h);

    // Species and strengths.
    VQdatabase* db = MaterialDatabase();
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    // Record values are floats; the range is tested before the cast, and a value outside it, or
    // NaN, becomes 0, meaning no species.
    auto speciesOf = [](float v) {
        const double r = RoundHalfEven(v);
        return r > 0 && r <= 32767 ? static_cast<int16_t>(r) : int16_t{0};
    };
    // A missing species is not refused for the standard column: its strengths stay 0 and any force
    // then shows as a ratio of 99.99. A numbered column with a missing strength stops with an
    // error instead.
    if (c == 0) {
        s.species = ColmKaiMaterial(k);
        if (db && s.species > 0) {
            s.Fc = db->Wood().Fc(s.species);
            s.Fb = db->Wood().Fb(s.species);
            s.Fs = db->Wood().Fs(s.species);
        }
        if (k == first) {
            s.Fm = dodaiFm_;
        } else {
            const int16_t under = beam_ ? beam_->KaiMaterial(k) : int16_t{0};
            s.Fm = db && under > 0 ? db->Wood().Fm(under) : 0.0f;
        }
    } else {
        s.species = speciesOf(rec->v[4]);
        if (db && s.species > 0 && s.species <= db->Wood().WoodCount()) {
            s.Fc = db->Wood().Fc(s.species);
            s.Fb = db->Wood().Fb(s.species);
            s.Fs = db->Wood().Fs(s.species);
        }
        if (s.Fc == 0.0f || s.Fb == 0.0f || s.Fs == 0.0f) return fail(-2, "  柱樹種の指定エラー");
        const int16_t under = speciesOf(rec->v[6]);
        if (db && under > 0 && under <= db->Wood().WoodCount()) s.Fm = db->Wood().Fm(under);
        // In a mixed structure the column may stand on a member without a wood species of its own;
        // the storey's standard beam species then gives the bearing strength. Only if that fails
        // too is it an error.
        if (s.Fm == 0.0f && gModel.MixStructureKind != 0 && (k == 1 || k == 2) && db) {
            const int16_t g = GirdKaiMaterial(k);
            if (g > 0 && g <= db->Wood().WoodCount()) s.Fm = db->Wood().Fm(g);
        }
        if (s.Fm == 0.0f) return fail(-4, "  受材樹種の指定エラー");
    }

    // Long-term 1.1 / 3 and short-term 2 / 3 of the strength: Fc = 2220 gives 814 and 1480. Eta is
    // applied after that, and the buckling stresses are rounded to one decimal before they meet
    // the area.
    s.fcL = s.Fc * 1.1 / 3.0;
    s.fcS = s.Fc * 2.0 / 3.0;
    s.lambda = Slenderness(s.h, s.i);
    s.eta = Eta(s.lambda);
    s.fkL = static_cast<float>(RoundHalfEven(s.fcL * s.eta, 1));
    s.fkS = static_cast<float>(RoundHalfEven(s.fcS * s.eta, 1));
    int16_t glulamFlag = 0;
    // The depth factor enters the bending stress alone, applied after 2/3 Fb has been rounded.
    // Without a species or database it is 1.
    s.glulam = db && s.species > 0
                   ? db->Wood().WoodDFactor(s.species, static_cast<int16_t>(RoundHalfEven(s.D)),
                                            glulamFlag)
                   : 1.0f;
    s.fbS = static_cast<float>(s.glulam * RoundHalfEven(s.Fb * 2.0 / 3.0));
    s.fsS = static_cast<float>(RoundHalfEven(s.Fs * 2.0 / 3.0));
    s.NaL = double(s.A) * s.fkL;
    s.NaS = double(s.A) * s.fkS;
    // No duration factor here, since MerikomiFactor supplies it per load group: Fm = 780 gives
    // 260, and long-term 260 x 1.1 = 286.
    s.fm = static_cast<float>(RoundHalfEven(s.Fm / 3.0));
    s.Pm = double(s.An) * s.fm;

    if (c == 0) {
        // The standard column's results are kept per storey because sect_ is overwritten by the
        // next section. Rounding touches just these copies; the ratios use the unrounded values.
        StandardSection& st = standard_[static_cast<size_t>(k)];
        st.A = s.A;
        st.Z = s.Z;
        st.hozoA = s.b * s.d / 100.0f;
        st.lambda = s.lambda;
        st.fkL = s.fkL;
        st.fkS = s.fkS;
        st.NaL = static_cast<int32_t>(RoundHalfEven(s.NaL));
        st.NaS = static_cast<int32_t>(RoundHalfEven(s.NaS));
        st.Pm = static_cast<int32_t>(RoundHalfEven(s.Pm));
        return 0;
    }
    return c;
}

double VQColm::WindWidth(int16_t k, int32_t c, int16_t g, int16_t j) const {
    // Wind on the wall is combined only in groups 0 and 5; the other groups get width 0 and so no
    // bending or shear.
    if (g != 0 && g != 5) return 0.0;
    double w = 0;
    if (c == 0) {
        // The storey's width is a plain width along walls running in X: it
        // applies to loading along Y.
        w = j == 2 ? colmQw_[static_cast<size_t>(k)] : 0.0f;
        // With no wall width known for the storey, group 5 assumes two modules, and does so in
        // both directions.
        if (g == 5 && colmQw_[static_cast<size_t>(k)] == 0.0f) w = 2.0 * gModel.ModuleLength;
    } else if (const ColmRecord* r = Record(k, c)) {
        // Loading along X presses on the walls running in Y, and along Y on
        // those running in X.
        w = j == 1 ? r->sy : r->sx;
    }
    return w;
}

// Works from sect_, so the last GetColmSection call must have been for this same column. For the
// standard column the forces are the storey maxima from GetColmMaxN, which must have run before;
// for a numbered one they come from its record.
int32_t VQColm::ColmCaseRatio(int16_t k, int32_t c, int16_t g, int16_t j, ColmRatio& out) {
    out = ColmRatio{};
    const ColmSection& s = sect_;
    const ColmRecord* rec = c > 0 ? Record(k, c) : nullptr;
    // Takes the one-based value number; without a record each force reads 0.
    auto v = [&](int value) -> double { return rec ? rec->v[static_cast<size_t>(value - 1)] : 0.0; };
    auto mx = [&](MaxEntry e) -> double { return ColmMaxN(k, e).value; };
    const bool std0 = c == 0;
    const bool snowWind = SnowWithWind(snowMode_);
    double N = 0, Nb = 0, f = 0;
    switch (g) {
        case 0:
            N = std0 ? mx(kMaxL1) : v(11);
            Nb = N;
            f = s.NaL;
            break;
        case 1:
            // The standard column carries the storey's largest G + P1 + sL·S.
            N = std0 ? mx(kMaxL2) : v(17);
            Nb = N;
            // The axial allowables of the snow groups are scaled from the basic ones: 1.3 times
            // long-term here, 0.8 times short-term in groups 2, 4 and 5. From Fc = 2220 that is
            // 1058 and 1184 before buckling.
            f = 1.3 * s.NaL;
            break;
        case 2:
            N = std0 ? mx(kMaxS1) : v(16);
            Nb = N;
            f = 0.8 * s.NaS;
            break;
        case 3:
            N = std0 ? mx(kMaxS2) : v(j == 1 ? 12 : 13);
            // Bearing takes its own force in groups 3 and 4, the one derived from the hardware
            // case, so N and Nb can differ; in the other groups they are equal.
            Nb = std0 ? mx(kMaxS4) : v(j == 1 ? 20 : 21);
            f = s.NaS;
            break;
        case 4:
            N = std0 ? mx(kMaxS3) : v(j == 1 ? 18 : 19);
            Nb = std0 ? mx(kMaxS5) : v(j == 1 ? 20 : 21);
            f = 0.8 * s.NaS;
            break;
        case 5:
            N = std0 ? mx(snowWind ? kMaxW2 : kMaxW1) : v(snowWind ? 22 : 11);
            Nb = N;
            f = 0.8 * s.NaS;
            break;
        default: return c;
    }
    const double w = WindWidth(k, c, g, j);
    double C = 0;
    if (w > 0) {
        const std::vector<float>& kz = SharedWindTables().kz;
        // The storey's entry in the shared wind table. If the table is too short kz counts as 0
        // and C falls to 0.2; a kz of 0.9 gives 0.92.
        const size_t at = static_cast<size_t>(2 * k - 1);
        const double kzk = at < kz.size() ? kz[at] : 0.0f;
        C = RoundHalfEven(0.8 * kzk + 0.2, 3);
    }
    // The long-term axial check of an exterior column stays a long-term
    // one; only its combination with the wind moment is short-term.
    const double fWind = g == 0 && w > 0 ? s.NaS : f;
    out.N = N;
    out.Nb = Nb;
    out.f = f;
    out.w = w;
    out.r1 = Ratio(N, f);
    out.r2 = Ratio(Nb, s.Pm * MerikomiFactor(g, k));
    // Without a wind width the bending and shear ratios keep the values they were reset to.
    if (!(w > 0)) return c;

    const double q = q_[static_cast<size_t>(k)];
    const double h = s.h;
    // A simply supported column under an even load. With w = 1.82, C = 0.92, q = 1000 and h = 2.7,
    // M is 1526 and Q is 2260. WindPressureSet must have stored q for the storey first.
    out.M = w * C * q * h * h / 8.0;
    out.Q = w * C * q * h / 2.0;
    if (std0) {
        // Kept per storey for the standard column; a later group or direction with wind overwrites
        // them.
        colmMo_[static_cast<size_t>(k)] = static_cast<float>(out.M);
        windShear_[static_cast<size_t>(k)] = static_cast<float>(RoundHalfEven(out.Q));
        colmQc_[static_cast<size_t>(k)] = static_cast<float>(C);
    }
    // Short-term stresses, times 0.8 in the snow combination only (the
    // shear as the bending).
    const double snow = g != 0 && snowWind ? 0.8 : 1.0;
    const double fb = s.Fb * 2.0 / 3.0 * s.glulam * snow;
    // The factor 100 turns N·m into N·cm to match Z in cm³. Bending and axial shares are added, so
    // either may pass alone and the sum still fail.
    out.r3 = Ratio(100.0 * out.M, double(s.Z) * fb) + Ratio(N, fWind);
    out.r4 = Ratio(1.5 * out.Q / s.A, s.fsS) / snow;
    return c;
}

int32_t VQColm::ColmNGJudge(int16_t k, int32_t c, int16_t g, int16_t j, const ColmRatio& r) {
    double r1 = Round2(r.r1), r2 = Round2(r.r2), r3 = Round2(r.r3), r4 = Round2(r.r4);
    const bool snowWind = SnowWithWind(snowMode_);
    int32_t bits = 0;
    auto bit = [&](double ratio, int n) {
        // Judged on ratios rounded to two decimals, and reaching 1.00 already fails: 0.996 becomes
        // 1.00 and sets the bit, 0.994 becomes 0.99 and does not.
        if (ratio >= 1.0) bits |= 1 << n;
    };
    switch (g) {
        case 0:
            bit(r1, 0);
            bit(r2, 1);
            bit(r3, 8);
            bit(r4, 9);
            break;
        case 1:
            if (snowMode_ == 1) {
                bit(r1, 12);
                bit(r2, 13);
            }
            break;
        case 2:
            if (snowWind) {
                bit(r1, 10);
                bit(r2, 11);
            }
            break;
        case 3:
            // Direction index 1 holds the forces of loading along X.
            bit(r1, j == 1 ? 4 : 5);
            bit(r2, j == 1 ? 6 : 7);
            break;
        case 4:
            if (snowWind) {
                bit(r1, j == 1 ? 14 : 16);
                bit(r2, j == 1 ? 15 : 17);
            } else {
                // Cleared so that a group outside this snow mode does not raise the record's
                // largest ratio below.
                r1 = r2 = 0;
            }
            break;
        case 5:
            if (snowWind) {
                bit(r1, 23);
                bit(r2, 22);
                bit(r3, 20);
                bit(r4, 21);
            } else {
                // Not a combination of this snow mode.
                r1 = r2 = r3 = r4 = 0;
            }
            break;
        default: break;
    }
    if (c > 0 && InStorey(k) && c <= recordColumns_) {
        float& v26 = records_[static_cast<size_t>(k)][static_cast<size_t>(c - 1)].v[25];
        // The largest rounded ratio over groups and directions. It is only raised here, so it must
        // be reset before a column is checked anew.
        v26 = static_cast<float>(std::max({double(v26), 0.0, r1, r2, r3, r4}));
    }
    // The slenderness limit does not depend on the forces, so the bit appears in whichever group
    // is being judged.
    if (sect_.lambda > 150.0f) bits |= 1 << 24;
    return bits;
}

// With compute false the shared wind tables must already be filled, as StarderdCalc does once for
// its storeys. The storey index is not checked here. False means that no pressure was stored.
bool VQColm::WindPressureSet(int16_t k, bool compute) {
    if (compute) {
        std::string text;
        if (!VelocityPressureCalc(WindPressureInputMake(), text).empty()) return false;
    }
    const std::vector<float>& kz = SharedWindTables().kz;
    // One entry, chosen by the number of storeys, serves the pressure of every storey; the
    // height's effect on a storey comes in through C in ColmCaseRatio.
    const size_t at = static_cast<size_t>(2 * gModel.StoreyCount);
    if (gModel.StoreyCount < 1 || at >= kz.size()) return false;
    const auto ranks = owner_ ? owner_->WallRanks() : std::nullopt;
    q_[static_cast<size_t>(k)] = ColmWindQ(kz[at], ranks ? (*ranks)[2] : int16_t{1});
    return true;
}

float VQColm::ColmWindQ(float q, int16_t windRank) {
    // Rounded before and after the increase: 1234.6 becomes 1235 and, with a rank above 1, 1482.
    double v = RoundHalfEven(q);
    if (windRank > 1) v = RoundHalfEven(v * 1.2);
    return static_cast<float>(v);
}

// Checks the standard column of each storey in all six groups. The order matters: wind tables,
// then wall width and pressure, then for each group the section, the ratios and their bits. The
// storey maxima must already stand.
void VQColm::StarderdCalc(int16_t storey) {
    std::string text;
    if (!VelocityPressureCalc(WindPressureInputMake(), text).empty()) return;
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    const int16_t from = storey == 0 ? first : storey;
    const int16_t to = storey == 0 ? std::min<int16_t>(gModel.StoreyCount, 3) : storey;
    for (int16_t k = from; k <= to; ++k) {
        if (!InStorey(k)) continue;
        stdErrBits_[static_cast<size_t>(k)] = 0;
        stdKaiNo_[static_cast<size_t>(k)].clear();
    }
    for (int16_t k = from; k <= to; ++k) {
        if (!InStorey(k)) continue;
        colmQw_[static_cast<size_t>(k)] = WidestWallSpan(k);
        WindPressureSet(k, false);
        for (int16_t g = 0; g <= 5; ++g) {
            // For the standard column 0 means success, so only negative codes skip the group.
            if (GetColmSection(k, 0) < 0) continue;
            ColmRatio r1, r2;
            ColmCaseRatio(k, 0, g, 1, r1);
            int32_t bits = ColmNGJudge(k, 0, g, 1, r1);
            ColmCaseRatio(k, 0, g, 2, r2);
            bits |= ColmNGJudge(k, 0, g, 2, r2);
            // The wind bending alone is no standard error of the long-term
            // group: exterior columns are checked one by one.
            if (g == 0 && Round2(r2.r3) >= 1.0 && Round2(r2.r1) < 1.0 && Round2(r2.r2) < 1.0 &&
                Round2(r2.r4) < 1.0)
                bits = 0;
            if (bits != 0) {
                // The detailed bits of both directions shrink to one bit per group, the form
                // StanderdErrString reads.
                stdErrBits_[static_cast<size_t>(k)] |= 1 << g;
                StanderdKaiNoAdd(k, g);
            }
        }
    }
}

float VQColm::WidestWallSpan(int16_t k) const {
    // As GetColmWidth reads the records, from the walls as they stand now:
    // the records are rebuilt only by the check of every column that follows.
    const MemberArray& a = gMembers.plain[kind::kColm];
    if (!InStorey(k) || !a.HasLevel(k)) return 0.0f;
    const ColmWallIndex index(k);
    float widest = 0.0f;
    // An empty slot ends the list, while a slot that is merely not in use is passed over.
    for (int32_t i = 1; i <= a.Capacity() && !IsEmptySlot(a.At(k, i).x1); ++i) {
        if (!IsUsedSlot(a.At(k, i).x1)) continue;
        const WallSpan w = SpanOf(k, i, &index);
        widest = std::max({widest, RoundHalfEvenF(w.sx, 3), RoundHalfEvenF(w.sy, 3)});
    }
    return widest;
}

void VQColm::StanderdKaiNoAdd(int16_t k, int16_t g) {
    if (!InStorey(k)) return;
    // Each group's governing column: the largest force of its combination.
    static constexpr MaxEntry kEntry[6] = {kMaxL1, kMaxL2, kMaxS1, kMaxS2, kMaxS3, kMaxW2};
    if (g < 0 || g > 5) return;
    const int32_t column = ColmMaxN(k, kEntry[g]).column;
    if (column <= 0) return;
    std::string& list = stdKaiNo_[static_cast<size_t>(k)];
    const std::string no = std::to_string(column);
    size_t at = 0;
    // Compares whole numbers between blanks, so column 1 is not taken as present because of 12.
    // One column may govern several groups and is listed once.
    while (at < list.size()) {
        const size_t end = list.find(' ', at);
        if (list.substr(at, end - at) == no) return;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    list += no + " ";
}

std::string VQColm::StanderdKaiNo(int16_t k) const {
    if (k < 1 || k > 3) return "";
    return VQmyLib::DelSpace(stdKaiNo_[static_cast<size_t>(k)], 2);
}

std::string VQColm::StanderdErrString(int16_t k) const {
    const int32_t bits = StanderKaiErr(k);
    if (bits == 0) return "OK";
    static constexpr const char* kLabel[6] = {"(長)", "(長S)", "(短S)", "(K)", "(S+K)", "(S+W)"};
    std::string out;
    // Bit g selects label g, so the labels must keep the order of the groups: bits 0 and 3
    // together give "(長)(K)".
    for (int g = 0; g < 6; ++g)
        if (bits & (1 << g)) out += kLabel[g];
    return out;
}

int32_t VQColm::StanderdNGCount(int16_t storey) const {
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    const int16_t from = storey == 0 ? first : storey;
    const int16_t to = storey == 0 ? std::min<int16_t>(gModel.StoreyCount, 3) : storey;
    int32_t n = 0;
    for (int16_t k = from; k <= to; ++k) {
        if (!InStorey(k)) continue;
        for (const ColmRecord& r : records_[static_cast<size_t>(k)]) {
            // A first value of 0 marks the end of the storey's records. The count rests on the
            // status left by the check of the single columns, so that check has to come first.
            if (r.v[0] == 0.0f) break;
            if (r.status > 0) ++n;
        }
    }
    return n;
}

}  // namespace zel
