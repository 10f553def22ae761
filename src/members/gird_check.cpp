// Section checks of a beam span: bending, shear and deflection of one load
// combination, the end shear factors and the allowable-stress text.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"
#include "members/member_mends.h"
#include "materials/database_wood.h"
#include "materials/list_fillers.h"
#include "materials/structure.h"
#include "materials/vqdatabase.h"
#include "members/beam_reduction.h"
#include "members/vqbeam.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Line ends are CR LF because the check text and the messages share this separator.
constexpr const char* kCrLf = "\r\n";
constexpr const char* kCaption = "エラーメッセージ";
// Bending ratio of a span whose notches leave no section: far above 1, so
// that every judgement takes it as failed.
constexpr float kNoSectionRatio = 99.99f;

// Differences are judged after rounding to three decimals, so 0.0004 counts as zero and 0.001 does
// not; coordinates and shear factors are compared this way below.
bool Zero3(double d) { return RoundHalfEven(d, 3) == 0; }
std::string F0(double v) { return FormatNumber(v, "0"); }
std::string F2(double v) { return FormatNumber(v, "0.00"); }

// A stress ratio against 1.0 as the check judged it (above 1 fails): its
// figure never reads the other way ("0.996 < 1.0", not "1.00 < 1.0").
std::string Judged(double r) {
    const bool ok = r <= 1;
    const std::string t = VerdictRatioText(r, 2, ok, RatioSense::kDemand, true);
    // The sign is picked from the printed figure, not from r: a pass printed as 0.85 gets "< 1.0",
    // a pass printed as 1.00 gets "≦ 1.0", and a failure gets "> 1.0".
    return t + (!ok ? " > 1.0" : Val(t) < 1 ? " < 1.0" : " ≦ 1.0");
}

}  // namespace

std::string VQBeam::CheckLabel() const {
    // A name set by the caller wins; otherwise the label is built from the level and the span ends
    // held in seg_.
    if (!checkName_.empty()) return checkName_;
    // Coordinates as the position panel shows them, not with the plan's offset.
    return LevelNameF(checkLevel_) + " 梁 (" + ScreenCoordText(0, seg_[0]) + "," +
           ScreenCoordText(1, seg_[1]) + ")-(" + ScreenCoordText(0, seg_[2]) + "," +
           ScreenCoordText(1, seg_[3]) + ")";
}

// checkCase is both input and output: it enters as the load case and leaves as the governing
// check, 1 bending, 2 shear, 3 deflection. The early error returns leave checkCase and ratio
// untouched, so an empty text alone does not mean that a ratio was set.
std::string VQBeam::GirdCheckText(int16_t& checkCase, float Mmax, int32_t Qa, int32_t Qb,
                                  float deltaP, float iFactor, float zFactor, float& ratio) {
    const GirdCheckState& c = check_;
    // Z and A are divisors below; the product is zero as soon as one of them is.
    if (c.Z * c.A == 0) {
        ErrNgMended(home::kBeams, "断面性能が 0 ",
                    "  " + CheckLabel() + "\r\n" + mend::kBeamSection);
        return "";
    }
    if (c.fbL * c.fsL * c.fbS == 0) {
        ErrNgMended(home::kBeams, "許容応力度が 0 ",
                    "  " + CheckLabel() + "\r\n" + mend::kBeamStrength);
        return "";
    }
    float fb = 0, fs = 0;
    int16_t limit = 0;
    switch (checkCase) {
        case 1:
            fb = c.fbL;
            fs = c.fsL;
            limit = delta_[0];
            break;
        case 2:
        case -2:
            // Cases 2 and -2 are the same check: a long-term bending strength of 800 is raised to
            // 1040, with the deflection limit delta_[1].
            fb = 1.3f * c.fbL;
            fs = 1.3f * c.fsL;
            limit = delta_[1];
            break;
        case 3:
            fb = 0.8f * c.fbS;
            fs = 0.8f * c.fsS;
            limit = delta_[2];
            break;
        case -1:
            fb = c.fbS;
            fs = c.fsS;
            limit = delta_[3];
            break;
        case -3:
            // The strengths are those of case 3; only the deflection limit differs, delta_[4]
            // instead of delta_[2].
            fb = 0.8f * c.fbS;
            fs = 0.8f * c.fsS;
            limit = delta_[4];
            break;
        default:
            ErrNgMended(home::kBeams,
                        CheckLabel() + " の検定ケース " + std::to_string(checkCase) + " がありません",
                        mend::kRerun);
            return "";
    }
    // Texts are built in mode 0 only. The section search needs just the ratio and the governing
    // index, yet the two lost-section errors below are raised in each mode.
    const bool texts = searchBDMode_ == 0;
    // Notches that take the whole section away leave nothing to carry the
    // moment: a failed check, never a pass.
    const bool noSection = zFactor <= 0;
    // The moment is multiplied by 100 before it is divided by the reduced section modulus and the
    // strength: a moment of 1000 with Z 400, factor 1 and fb 1000 gives 100000 / 400000 = 0.25.
    const float rb =
        noSection ? kNoSectionRatio : static_cast<float>(Mmax) * 100 / (c.Z * zFactor * fb);
    if (noSection)
        ErrNgMended(home::kBeams,
                    CheckLabel() + " は Z低減率が " + ShortestText(zFactor) +
                        " (0 以下) のため曲げの検定を満たしません",
                    mend::kSectionLoss);
    const float sa = c.sa, sb = c.sb;
    // An end whose shear-area deduction takes the beam's whole width (or
    // more) has no section left to carry shear: a failed check (the ratio of
    // a lost section), never a negative ratio that passes or a division by
    // zero.
    const bool noShearArea = sa <= 0 || sb <= 0;
    // The governing end has the larger shear per effective width, not the larger shear: Qa 900 at
    // factor 1 against Qb 600 at factor 0.5 compares 900 with 1200 and takes the second end. Ties
    // go to the start. A start without section is taken before any division.
    const bool atStart =
        noShearArea ? sa <= 0
                    : RoundHalfEven(static_cast<double>(Qa) / sa - static_cast<double>(Qb) / sb,
                                    3) >= 0;
    const int32_t Q = atStart ? Qa : Qb;
    const float s = atStart ? sa : sb;
    // The factor 1.5 is the peak over the mean shear stress of a rectangular section: a shear of
    // 1000 on A 200, factor 1 and fs 50 gives 1500 / 10000 = 0.15.
    auto shearRatio = [&](int32_t q, float f) {
        return f <= 0 ? kNoSectionRatio : 1.5f * static_cast<float>(q) / (c.A * f * fs);
    };
    const float rs = shearRatio(Q, s);
    if (noShearArea)
        ErrNgMended(home::kBeams,
                    CheckLabel() + " は 端部の断面有効率が " + ShortestText(s) +
                        " (0 以下) のためせん断の検定を満たしません",
                    mend::kShearArea);
    const float delta = deltaP / (c.I * c.E * iFactor);
    float n = 0, rd = 0;
    // n is the span over the deflection: L 4 with a deflection of 1 gives n 400, and a limit of
    // 300 then gives the ratio 0.75. Without a positive deflection the ratio stays 0 and no
    // deflection line is printed.
    if (delta > 0) {
        n = c.L * 100 / delta;
        rd = static_cast<float>(limit) / n;
    }
    float largest = 0;
    // From here on checkCase no longer holds the load case; the strengths and the limit were taken
    // from it above.
    checkCase = RatioMaxIndex({rb, rs, rd}, largest);
    ratio = largest;
    if (!texts) return "";

    // Each finding with the lines of this member that show it.
    const FindingSubject member{0, CheckLabel()};
    // The finding carries only the line that shows the failure, so each caller passes the line
    // before its line break is added.
    auto over = [&](const char* finding, const std::string& line) {
        ErrFatalMsg(Finding(home::kBeams, finding, member, {line}), kCaption);
    };
    std::string t = "σb/fb = " + F0(static_cast<double>(Mmax) * 100) + " / ( " +
                    F0(static_cast<double>(c.Z) * zFactor) + " * " + F0(fb) + ") = ";
    if (noSection)
        t += "Z低減率 " + ShortestText(zFactor) + " ≦ 0 > 1.0";
    else
        t += Judged(rb);
    if (rb > 1) over("梁曲げﾓｰﾒﾝﾄ検定比で 1 を超えている部材がある。", t);
    t += kCrLf;

    auto factorPart = [&](float f) { return f != 1 ? " * " + F2(f) : std::string(); };
    auto efficiency = [&](float f) {
        return f != 1 ? " (断面有効率 " + F2(f) + ")" : std::string();
    };
    // Both ends are printed only for girdKind_ 1 and only when their shears or factors differ;
    // otherwise the one line of the governing end says the same.
    const bool twoEnds = girdKind_ == 1 && (!Zero3(static_cast<double>(Qa) - Qb) ||
                                            !Zero3(static_cast<double>(sa) - sb));
    if (twoEnds) {
        // Each end is judged by itself here, so a span failing at both ends raises two findings,
        // while the ratio returned is still that of the governing end.
        auto endLine = [&](const char* head, int32_t q, float f) {
            const float r = shearRatio(q, f);
            const std::string line = std::string(head) + F0(q) + " / ( " + F0(c.A) + " * " +
                                     F0(fs) + factorPart(f) + ") = " + Judged(r) + efficiency(f);
            if (r > 1) over("梁せん断力検定比で 1 を超えている部材がある。", line);
            t += line + kCrLf;
        };
        endLine("τa/fs = 1.5 * ", Qa, sa);
        endLine("τb/fs = 1.5 * ", Qb, sb);
    } else {
        const std::string line = "τ/fs = 1.5 * " + F0(Q) + " / ( " + F0(c.A) + " * " + F0(fs) +
                                 factorPart(s) + ") = " + Judged(rs);
        if (rs > 1) over("梁せん断力検定比で 1 を超えている部材がある。", line);
        t += line + (rs > 1 ? kCrLf : "") + efficiency(s) + kCrLf;
    }

    if (delta > 0) {
        // L / n against L / limit: n of 299.6 is no 300.
        const bool stiff = n >= limit;
        const std::string nText = VerdictValueText(n, limit, 0, stiff, RatioSense::kCapacity, true);
        // The signs look reversed because a larger n is the stiffer beam: n 400 against a limit of
        // 300 reads "1 / 400 < 1 / 300" and passes.
        const std::string line = "δ / L = " + FormatNumber(delta, "0.000") + " / " +
                                 F0(c.L * 100) + " = 1 / " + nText +
                                 (!stiff ? " > 1 / " : Val(nText) > limit ? " < 1 / " : " ≦ 1 / ") +
                                 F0(limit);
        t += line;
        if (n < limit) over("梁たわみ検定で 許容ｽﾊﾟﾝ比 を超えている部材がある。", line);
    }
    if (!t.empty()) t += std::string(kCrLf) + kCrLf;
    return t;
}

float VQBeam::GirdZIReduction(int16_t level, float x1, float y1, float x2, float y2, float depth,
                              int32_t ref, float& iFactor, std::string& text) {
    // The zel:: prefix is needed: without it the name would find this method instead of the free
    // function that does the work.
    return zel::GirdZIReduction(owner_, level, x1, y1, x2, y2, depth, ref, iFactor, text);
}

// Gives the share of the beam's width that carries shear at a point: 1 inside the beam, at an end
// where another member continues it, or at an end on level 2 where RcHariAtPoint finds a beam.
// Other ends take the entered condition. A point off the beam gives 0, which GirdCheckText judges
// as a lost section.
float VQBeam::GirdShearFactor(int16_t level, int32_t beamNo, float x, float y) const {
    MemberRec g;
    if (x * y <= 0 || MemberGet(kind::kGird, level, beamNo, g) == 0) return 0;
    const int16_t pos = PointOnMemberPos(g, x, y);
    if (pos == 0) return 0;
    if (pos == 2) return 1;
    if (ContinueMemberFind(level, beamNo, -2, pos == 1 ? 1 : 3).has_value()) return 1;
    if (level == 2 && gModel.MixStructureKind != 0 && owner_ && owner_->Gene() &&
        owner_->Gene()->Mix2Flor() == 1 && RcHariAtPoint(x, y) != 0)
        return 1;
    const float s = owner_ ? owner_->CalcCondition_Shear() : 0.5f;
    // The entered value has two meanings: up to 1 it is the factor itself, above 1 a width to
    // deduct. A value of 30 on a beam 120 wide gives 1 - 30 / 120 = 0.75, and 120 gives 0.
    if (s <= 1) return s;
    // A width in mm deducted from the beam's width.
    return g.p2 > 0 ? 1 - s / g.p2 : 0;
}

void VQBeam::GirdShearFactorSet(int16_t level, int32_t ref, float x1, float y1, float x2,
                                float y2) {
    // Both ends start unreduced, so each early return means no deduction. A factor is then looked
    // up only where the span end is the beam's own end; cuts between the pieces of a beam keep 1.
    check_.sa = check_.sb = 1;
    if (!owner_ || owner_->CalcCondition_G() != 1 || ref <= 0) return;
    MemberRec g;
    if (MemberGet(kind::kGird, level, ref, g) == 0) return;
    if (Zero3(static_cast<double>(x1) - g.x1) && Zero3(static_cast<double>(y1) - g.y1))
        check_.sa = GirdShearFactor(level, ref, x1, y1);
    if (Zero3(static_cast<double>(x2) - g.x2) && Zero3(static_cast<double>(y2) - g.y2))
        check_.sb = GirdShearFactor(level, ref, x2, y2);
}

std::string VQBeam::GirdAllowText(int32_t loadCode, int16_t species, int16_t depth) const {
    // The load code is read as decimal flags, one digit per place; the sum m passes them on in the
    // form TimberAllowStress takes. Code 10100 with snowMode_ 1 gives 10 + 1000 + 100 = 1110, code
    // 11 gives 1.
    auto digit = [&](int place) { return (loadCode / place) % 10; };
    int16_t m = 0;
    if (digit(1) == 1 || digit(10) == 1) m += 1;
    if (digit(100) == 1 || digit(1000) == 1) {
        if (snowMode_ == 1) m += 10;
        if (snowMode_ > 0) m += 1000;
    }
    if (digit(10000) == 1) m += 100;
    TimberStresses out;
    const WoodStrengths& wood = DatabaseWoodStrengths();
    return TimberAllowStress(wood, species, m, out, depth);
}

std::string VQBeam::GirdShortStress(int16_t species, int16_t depth, float& fb, float& fs,
                                    float& young) const {
    TimberStresses out;
    const WoodStrengths& wood = DatabaseWoodStrengths();
    // The mode 100 is the one GirdAllowText adds for the fifth digit of the load code; the
    // short-term strengths are handed back with the text.
    const std::string text = TimberAllowStress(wood, species, 100, out, depth);
    fb = out.fbShort;
    fs = out.fsShort;
    young = out.young;
    return text;
}

// Fills the section values and strengths that GirdCheckText reads from check_, so it has to run
// before each check of a new section. The shear factors sa and sb are not touched;
// GirdShearFactorSet sets those.
void VQBeam::GirdSectionSet(int16_t species, int16_t B, int16_t D) {
    // Only the values: a section search sets many sections and reads no text.
    SectionValues(B, D, check_.A, check_.Z, check_.I);
    TimberStresses out;
    const WoodStrengths& wood = DatabaseWoodStrengths();
    TimberAllowValues(wood, species, out, D);
    check_.fbL = out.fbLong;
    check_.fsL = out.fsLong;
    check_.fbS = out.fbShort;
    check_.fsS = out.fsShort;
    check_.E = out.young;
}

// The index counts from 1 and the first of equal ratios wins: {0.6, 0.9, 0.9} gives 2. An empty
// list gives index 0 and leaves largest at -100000.
int16_t VQBeam::RatioMaxIndex(const std::vector<float>& ratios, float& largest) {
    largest = -100000;
    int16_t at = 0;
    for (size_t i = 0; i < ratios.size(); ++i) {
        if (ratios[i] > largest) {
            largest = ratios[i];
            at = static_cast<int16_t>(i + 1);
        }
    }
    return at;
}

}  // namespace zel
