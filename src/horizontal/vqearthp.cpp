/*
 * Works out the seismic shear of up to three storeys and checks it against wall strength in the X
 * and Y directions. Calc drives the run: WeightSet gathers the weights, WoodEarthACQi turns them
 * into coefficients and basic shears, and Calc then applies the grade and soil factors, compares
 * each wooden storey with its walls and finally judges the stiffness ratio between storeys.
 * Per-storey results live in member vectors indexed by storey number, with slot 0 unused. Co must
 * be set before WoodEarthACQi runs, and the drift sums must be complete before the stiffness
 * ratios are taken.
 */
#include "horizontal/vqearthp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/apptype.h"
#include "common/field_values.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "horizontal/horizon_links.h"
#include "loads/derived_values.h"
#include "loads/factor_texts.h"
#include "loads/heights.h"
#include "materials/structure.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/ewall_ng_msg.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

// Whole newtons, halves to even, kept inside 32 bits.
int32_t Newtons(double v) {
    // A weight that is infinite or not a number becomes 0, which WeightSet then treats as missing.
    if (!std::isfinite(v)) return 0;
    const double r = RoundHalfEven(v);
    // The clamp comes before the cast because converting a double outside the 32-bit range is
    // undefined. It hides the overflow, so callers that print a shear ask Held first.
    return static_cast<int32_t>(
        std::clamp(r, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

float Half3(double v) { return VQmyLib::Round(v, 53); }

// Whether a force in newtons is held whole without the clamp of Newtons.
bool Held(double v) {
    // The test is made on the rounded value: 2147483647.4 rounds to 2147483647 and is held,
    // 2147483648 is not. The limit is the same on the negative side.
    return std::isfinite(v) &&
           std::fabs(RoundHalfEven(v)) <= static_cast<double>(std::numeric_limits<int32_t>::max());
}

// Why a storey shear beyond the whole newtons the table prints is not
// calculated: a clamped number printed as a result would be wrong.
constexpr const char* kShearTooLarge =
    "地震層せん断力が計算できる範囲を超えています。地域係数・用途係数などの割増と地震用重量を確認し"
    "てください。";

}  // namespace

std::string VQEarthP::ZoneHead() {
    // CurrentZone counts from 0 while the message counts from 1, so zone 0 is shown as No.1.
    // Without zone calculation the head is empty and messages start at the storey.
    return gModel.ZoneCalcOn != 0 ? "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) + "の"
                                  : "";
}

// ---- project data ----

namespace {
// Running total of checks given up because the force was 0 or less. Calc raises it and does not
// clear it at the start of a run, so it spans calculations.
int64_t gUnworkedChecks = 0;
}  // namespace

int64_t VQEarthP::UnworkedChecks() { return gUnworkedChecks; }

int16_t VQEarthP::Top() {
    // A positive TopStorey wins over StoreyCount. A result outside 1..3 becomes 0 instead of being
    // clamped, and the callers take 0 as no storeys; this also keeps loops up to Top() inside the
    // arrays indexed by storey.
    const int top = gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount;
    return top >= 1 && top <= 3 ? static_cast<int16_t>(top) : int16_t{0};
}

int32_t VQEarthP::HoseiEWeight(int16_t storey) const {
    // The stored weight survives while the flag is off but reads as 0 here. The storey number is
    // the index itself.
    return jyuryouFlag_ != 0 && storey >= 1 && storey <= 3 ? hoseiEWeight_[storey] : 0;
}

void VQEarthP::HoseiEWeight(int16_t storey, int32_t weight) {
    // A weight given while the flag is off is dropped without a message; SetProperty is what turns
    // the flag on in this code.
    if (jyuryouFlag_ == 0 || storey < 1 || storey > 3) return;
    hoseiEWeight_[storey] = weight;
    DocumentChanged(owner_);
}

void VQEarthP::SetProperty(const std::string& list) {
    const int16_t top = Top();
    if (list.empty() || top == 0) return;
    const std::vector<std::string> f = SplitFields(list);
    // All or nothing: with two storeys the list needs exactly two fields, storey 1 first. One or
    // three fields leave the weights, the flag and the document state as they were.
    if (f.size() != static_cast<size_t>(top)) return;
    for (int16_t k = 1; k <= top; ++k)
        hoseiEWeight_[k] = Newtons(Val(TrimText(f[static_cast<size_t>(k - 1)])));
    jyuryouFlag_ = 1;
    DocumentChanged(owner_);
}

std::array<std::string, 2> VQEarthP::CorrectedWeightFigures(int16_t storey) const {
    // Gives the corrected weight without its unit and the worked-out one with " N" already
    // attached, since the text for a missing weight takes no unit. The storey is not range-checked
    // here, so callers keep it within 1..Top().
    const HorizonDocObjects o = HorizonDoc(owner_);
    const int32_t worked = o.ejuryo ? Newtons(o.ejuryo->JisinWeight(storey)) : 0;
    // A weight not worked out is said so, never read as 0.
    return {FormatNumber(hoseiEWeight_[storey], "0"),
            worked > 0 ? FormatNumber(worked, "0") + " N" : std::string("未算定")};
}

std::string VQEarthP::CorrectedWeightOf(int16_t storey, int corrected, int worked) const {
    const std::array<std::string, 2> f = CorrectedWeightFigures(storey);
    // Pads on the left to the given width; a text already that wide is returned whole, so width 0
    // means no padding. Widths are measured with LenA, as in CorrectedWeightsLines, or the columns
    // would not agree.
    const auto right = [](const std::string& t, int width) {
        return std::string(static_cast<std::size_t>(std::max(0, width - VQmyLib::LenA(t))), ' ') + t;
    };
    return std::to_string(storey) + "F " + right(f[0], corrected) + " N (算定値 " +
           right(f[1], worked) + ")";
}

std::vector<std::string> VQEarthP::CorrectedWeightsLines() const {
    const int16_t top = Top();
    if (jyuryouFlag_ == 0 || top == 0) return {};
    // One storey a line, the figures in columns: all storeys on one line
    // run past the paper's edge.
    int corrected = 0, worked = 0;
    // A first pass finds the widest figure of each column, because the first line printed can only
    // be padded once all storeys are known.
    for (int16_t k = 1; k <= top; ++k) {
        const std::array<std::string, 2> f = CorrectedWeightFigures(k);
        corrected = std::max(corrected, VQmyLib::LenA(f[0]));
        worked = std::max(worked, VQmyLib::LenA(f[1]));
    }
    const std::string head = "補正した地震用重量 ΣWi : ";
    const std::string under(static_cast<std::size_t>(VQmyLib::LenA(head)), ' ');
    std::vector<std::string> lines;
    // Storeys run from the top down; the heading stands on the top storey's line and the others
    // are indented by its width.
    for (int16_t k = top; k >= 1; --k)
        lines.push_back((k == top ? head : under) + CorrectedWeightOf(k, corrected, worked));
    return lines;
}

void VQEarthP::CorrectedWeightsCheck() const {
    const int16_t top = Top();
    const HorizonDocObjects o = HorizonDoc(owner_);
    if (jyuryouFlag_ == 0 || top == 0 || !o.ejuryo) return;
    for (int16_t k = 1; k <= top; ++k) {
        const int32_t worked = Newtons(o.ejuryo->JisinWeight(k));
        // Without a worked-out weight there is nothing to compare with. An equal weight passes:
        // against 100000 N worked out, 100000 is accepted and 99999 is reported. The message does
        // not stop Calc, which goes on with the corrected weight.
        if (worked <= 0 || hoseiEWeight_[k] >= worked) continue;
        // Shown by its storey's line of the weights the calculation used.
        ErrNgMended(home::kSeismicCheck,
                    ZoneHead() + std::to_string(k) + " 階の補正した地震用重量 ΣWi = " +
                        FormatNumber(hoseiEWeight_[k], "0") + " N は算定値 " +
                        FormatNumber(worked, "0") + " N より小さい",
                    mend::kCorrectedWeight, {k, "補正した地震用重量"}, {CorrectedWeightOf(k, 0, 0)});
    }
}

float VQEarthP::BetaX(int16_t storey) const {
    return storey >= 1 && storey <= 3 ? std::fabs(betaX_[storey]) : 0.0f;
}

void VQEarthP::BetaX(int16_t storey, float beta) {
    // Written as a negated comparison so that a NaN is refused too. A factor of exactly 1 is also
    // ignored and leaves the stored value unchanged.
    if (storey < 1 || storey > 3 || !(beta > 1.0f)) return;
    betaX_[storey] = beta;
    DocumentChanged(owner_);
}

float VQEarthP::BetaY(int16_t storey) const {
    return storey >= 1 && storey <= 3 ? std::fabs(betaY_[storey]) : 0.0f;
}

void VQEarthP::BetaY(int16_t storey, float beta) {
    if (storey < 1 || storey > 3 || !(beta > 1.0f)) return;
    betaY_[storey] = beta;
    DocumentChanged(owner_);
}

void VQEarthP::EpHensinValue(int16_t value) {
    // Calc reads the options as follows: 0 takes the largest torsion factor, 1 takes it only above
    // an eccentricity ratio of 0.15, 2 derives the factor from the ratio, and 3 raises Co to at
    // least 0.3 in place of a factor.
    if (value < 0 || value > 3) return;
    epHensinValue_ = value;
    DocumentChanged(owner_);
}

// ---- results ----

void VQEarthP::Dimension(int16_t top) {
    // One slot more than the storeys, so that a storey number is the index. The weights are
    // resized and keep their values, because Calc fills them before WoodEarthACQi calls this
    // again; the results are all reset.
    const size_t n = static_cast<size_t>(top) + 1;
    weight_.resize(n);
    for (auto* v : {&alpha_, &ai_, &ciX_, &ciY_}) v->assign(n, 0.0f);
    for (auto* v : {&qiX0_, &qiY0_, &qiX_, &qiY_, &driftX_, &driftY_}) v->assign(n, 0);
    for (auto* v : {&lineX_, &lineY_, &alphaText_}) v->assign(n, "");
}

// The X force serves for both directions: Calc gives X and Y the same Co, and the other factors of
// the shear are common to them.
int32_t VQEarthP::EQ(int16_t storey) const { return At(qiX_, storey); }

float VQEarthP::KaiCi(int16_t storey) const {
    // A run that failed part way may have filled some coefficients; the flag keeps them from being
    // read as results.
    if (!calculated_ || storey > Top()) return 0;
    return At(ciX_, storey);
}

bool VQEarthP::WeightSet() {
    const int16_t top = Top();
    const HorizonDocObjects o = HorizonDoc(owner_);
    if (top == 0) return false;
    if (weight_.size() != static_cast<size_t>(top) + 1)
        weight_.resize(static_cast<size_t>(top) + 1);
    for (int16_t i = 1; i <= top; ++i) {
        // Corrected weights replace the worked-out ones for all storeys together, not storey by
        // storey.
        const int32_t w = jyuryouFlag_ != 0 ? hoseiEWeight_[i]
                          : o.ejuryo        ? Newtons(o.ejuryo->JisinWeight(i))
                                            : 0;
        // A single zero weight makes the whole set unusable. Storeys below it have already been
        // written, so weight_ is to be relied on only after true.
        if (w == 0) return false;
        weight_[static_cast<size_t>(i)] = w;
    }
    return true;
}

int16_t VQEarthP::start() {
    const int16_t top = Top();
    const HorizonDocObjects o = HorizonDoc(owner_);
    // Loads the worked-out weights even when corrected ones are in force; WeightSet chooses
    // between them again when Calc runs.
    weight_.resize(static_cast<size_t>(top) + 1);
    for (int16_t i = 1; i <= top; ++i)
        weight_[static_cast<size_t>(i)] = o.ejuryo ? Newtons(o.ejuryo->JisinWeight(i)) : 0;
    return BetaCheck();
}

// ---- the calculation ----

int16_t VQEarthP::WoodEarthACQi(const std::vector<int32_t>& wei, float hh, float hs, int16_t) {
    // Needs coX_ and coY_ set by the caller and wei indexed by storey from 1. Returns 0, or a
    // nonzero status with the reason in mErr; the status tells Calc which message to give.
    const int16_t top = Top();
    if (top == 0 || wei.size() < static_cast<size_t>(top) + 1) {
        mErr = "階数が不適切です。";
        return 1;
    }
    Dimension(top);
    // A copy in double, so that the weight of storey 1 can be lowered below without touching the
    // caller's weights.
    std::vector<double> W(wei.begin(), wei.begin() + top + 1);
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const HorizonDocObjects o = HorizonDoc(owner_);
    float Z = 0;
    zoneText_.clear();
    if (gene && gene->EZoneIndex() >= 5) {
        // The soil increase is applied to Qi by the caller: Z leaves it out.
        Z = EZoneFactorText(*gene, o.ejiku ? o.ejiku->EUnitFlag() : int16_t{0}, 0, zoneText_, 0,
                            false);
    } else if (gene) {
        Z = gene->EZoneValue();
    }
    // Z is still 0 when there is no project data, so that case ends here as well.
    if (Z == 0) {
        mErr = "地震地域係数が不適切です。";
        return 2;
    }
    if (hs > hh || hh > 60 || hh == 0) {
        mErr = "高さが不適切です。";
        return 4;
    }
    T_ = NaturalPeriodT(hh, hs);
    const double T = T_;
    // A concrete ground storey counts as at most twice the weight above it.
    if (gene && gene->MixStructure() == 2 && top >= 2 && 2 * W[2] < W[1] - W[2]) W[1] = 3 * W[2];
    // A lowered W[1] acts twice below: as the divisor of every alpha and as the weight of storey
    // 1's own shear. Weights of 100 and 20 become 60 and 20, and alpha of storey 2 rises from 0.2
    // to 0.333.
    const float Rt = 1.0f;
    for (int16_t i = 1; i <= top; ++i) {
        const size_t k = static_cast<size_t>(i);
        const float a = W[1] != 0 ? Half3(W[k] / W[1]) : 0.0f;
        alpha_[k] = a;
        // Storey 1 has alpha 1, so the bracket is 0 and Ai is 1; lighter upper storeys get more.
        // With alpha 0.25 and T 0.2 it is 1 + (2 - 0.25) * 0.4 / 1.6 = 1.4375. The test on a
        // avoids dividing by zero.
        const double Ai =
            a > 0 ? 1 + (1 / std::sqrt(static_cast<double>(a)) - a) * 2 * T / (1 + 3 * T) : 0.0;
        ai_[k] = static_cast<float>(Ai);
        ciX_[k] = Half3(static_cast<double>(Rt) * ai_[k] * coX_ * Z);
        ciY_[k] = Half3(static_cast<double>(Rt) * ai_[k] * coY_ * Z);
        // Tested before the conversion because Newtons would clamp silently. On this return the
        // storeys already passed keep their values, and Calc leaves calculated_ false.
        if (!Held(W[k] * ciX_[k]) || !Held(W[k] * ciY_[k])) {
            mErr = kShearTooLarge;
            return 5;
        }
        // Basic shears, still without the grade and soil factors; Calc multiplies those in.
        qiX0_[k] = Newtons(W[k] * ciX_[k]);
        qiY0_[k] = Newtons(W[k] * ciY_[k]);
    }
    return 0;
}

int16_t VQEarthP::Calc(int16_t calcType, int16_t caseNo) {
    // In this mode the call reports success without calculating, and the results of an earlier run
    // stay in place.
    if (EasyMode != 0) return 0;
    const int16_t top = Top();
    // Cleared before anything can fail, so that each early return below leaves the results marked
    // as not calculated.
    calculated_ = false;
    Dimension(top);
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const HorizonDocObjects o = HorizonDoc(owner_);
    VQEJiku* jiku = o.ejiku;
    float H = 0, Hw = 0;
    if (gene) {
        float eaves = 0, maximum = 0, seismic = 0, wood = 0;
        BuildingHeightsGet(*gene, eaves, maximum, seismic, wood);
        H = gene->EarthHei();
        Hw = gene->WoodStructHei();
    }
    float co = gene ? gene->StanderdCo() : 0.0f;
    const int16_t option = epHensinValue_;
    // A Co of 0.2 becomes 0.3 under option 3, while 0.35 stays.
    if (option == 3 && co < 0.3f) co = 0.3f;
    co_ = co;
    float g = gene ? gene->EJibanWarimasi() : 1.0f;
    if (g <= 0) g = 1.0f;
    // Storeys below the first wooden one are not checked and their final shears stay 0.
    // WoodEarthACQi still covers them, since alpha is taken relative to storey 1.
    const int16_t first = static_cast<int16_t>(std::clamp<int>(gModel.FirstWoodStorey, 1, 3));

    // Under option 3 Co is already at least 0.3 in both directions, whatever
    // the eccentricity ratios: a raise to 0.3 for a ratio above 0.15 would
    // change nothing, and a project Co above 0.3 is never lowered.
    coX_ = coY_ = co;

    mErr.clear();
    // When weights are missing the weight calculation is run once and the set is tried again. This
    // cannot help a corrected weight of 0, which fails both times.
    if (!WeightSet()) {
        if (o.ejuryo) o.ejuryo->Calc(1);
        if (!WeightSet()) {
            mErr =
                "地震力用重量算定には、各階地震用床ﾃﾞｰﾀが1つ以上 最上階ﾔﾈが1つ以上 "
                "各階壁ﾃﾞ-ﾀが4つ以上 が必要です。";
            ErrNgMended(home::kSeismicWeights, mErr, mend::kSeismicWeightData);
            return 1;
        }
    }

    const int16_t R = jiku && jiku->RankE1() != 0 ? jiku->RankE1() : int16_t{1};
    // Types 0 and 1 are checked at grade 1 and type 3 at the project's grade, all with message
    // case 0; other types keep the project's grade and the caller's case.
    int16_t grade = R, msgCase = caseNo;
    if (calcType == 0 || calcType == 1 || calcType == 3) {
        grade = calcType == 3 ? R : int16_t{1};
        msgCase = 0;
    }
    // A grade outside 1..3 gives the factor 0, hence a shear of 0, which the check below reports
    // as unworkable instead of passing.
    const float c = grade == 1 ? 1.0f : grade == 2 ? 1.25f : grade == 3 ? 1.5f : 0.0f;

    CorrectedWeightsCheck();
    // Passed as a copy, because WoodEarthACQi resizes weight_ through Dimension while it reads its
    // argument.
    const std::vector<int32_t> weights = weight_;
    const int16_t status = WoodEarthACQi(weights, H, Hw, 0);
    if (status != 0) {
        if (status == 5) ErrNgMended(home::kSeismicCheck, mErr, mend::kSeismicFactors);
        ErrNgMended(home::kSeismicCheck, "木造用地震層せん断力係数 地震層せん断力の計算ｴﾗｰ",
                    mend::kSeismicFactors);
        return status;
    }
    calculated_ = true;

    const WorkedFigure one(1.0f);
    // Neutral factors to begin with, so a storey keeps 1 when there is no wall data to take a
    // factor from.
    std::array<WorkedFigure, 4> feX{one, one, one, one}, feY{one, one, one, one};
    hensinOn_ = owner_ && owner_->CalcCondition_Hensin(0) != 0;
    // The factor of a direction by the option; not worked out where the
    // storey's eccentricity could not be. Without the eccentricity there is
    // no factor: the shear is checked as it stands.
    auto factor = [&](const WorkedFigure& largest, const WorkedFigure& re) {
        if (option == 3 || !hensinOn_) return one;
        if (!largest.Known() || !re.Known()) return WorkedFigure::NotWorkedOut();
        // The limit itself is still free of torsion: a ratio of 0.15 gives 1, and 0.16 gives the
        // largest factor.
        if (option == 1) return re.Value() <= 0.15f ? one : largest;
        if (option == 2) return WorkedFigure(EccentricityFe(re.Value()));
        return largest;
    };
    for (int16_t s = first; s <= top; ++s) {
        const size_t k = static_cast<size_t>(s);
        // Tested a second time, since a basic shear that fits may not fit after the factors. For
        // example 100000 N at grade 2 with a soil factor of 1.5 becomes 100000 * 1.25 * 1.5 =
        // 187500 N.
        if (!Held(static_cast<double>(qiX0_[k]) * c * g) ||
            !Held(static_cast<double>(qiY0_[k]) * c * g)) {
            calculated_ = false;
            mErr = kShearTooLarge;
            ErrNgMended(home::kSeismicCheck, mErr, mend::kSeismicFactors);
            return 5;
        }
        qiX_[k] = Newtons(static_cast<double>(qiX0_[k]) * c * g);
        qiY_[k] = Newtons(static_cast<double>(qiY0_[k]) * c * g);
        if (!jiku) continue;
        feX[k] = factor(jiku->ELAlphX(caseNo, s, 0), jiku->HensinRituX(s, caseNo));
        feY[k] = factor(jiku->ELAlphY(caseNo, s, 0), jiku->HensinRituY(s, caseNo));
    }

    // Clamped only to index the stored wall lengths; the wall data is asked with caseNo as given.
    const size_t cs = static_cast<size_t>(std::clamp<int>(caseNo, 0, 4));
    // 64-bit sums, because a very small ratio can give a drift figure near the 32-bit limit and
    // several are added.
    int64_t sumX = 0, sumY = 0;
    int16_t countX = 0, countY = 0;
    // One direction's line of a storey: the ratio, the drift and their NG
    // messages; false when its capacity is 0.
    auto check = [&](int16_t s, const char* dir, int16_t dirCode, int32_t qi,
                     const WorkedFigure& fe, float P, std::string& line, int32_t& drift,
                     int64_t& sum, int16_t& count) {
        // The text is built up step by step, so each early return leaves what was known up to that
        // point.
        line = FormatNumber(qi, "0");
        // No storey of a house carries no seismic force: a check on 0 is no
        // pass (the weights or the factors that made it are wrong).
        if (qi <= 0) {
            ++gUnworkedChecks;
            ErrFatalMsg(Finding(home::kSeismicCheck,
                                Mended(ZoneHead() + std::to_string(s) + " 階の" + dir +
                                           "方向の地震力が 0 以下のため検定できません。< " +
                                           FormatNumber(qi, "0") + " > 地震用重量を確認してください。",
                                       mend::kSeismicWeightData),
                                {s, dir}),
                        "エラーメッセージ");
            return;
        }
        if (!fe.Known()) {
            line += std::string(" * ") + kNotWorkedOut;
            // The factor is at least the neutral 1: a check that fails even
            // so fails with its ratio; otherwise it is not judged.
            const float bound = P != 0 ? static_cast<float>(qi) / P : 0.0f;
            // With 12000 N against 10000 N the bound is 1.2 and the storey fails whatever its
            // factor; with 8000 N nothing is judged. Either way the drift stays 0 and the storey
            // is left out of the mean.
            if (!(bound > 1)) return;
            line += " (≧1.000) / " + FormatNumber(P, "0") + " ≧ " +
                    VerdictRatioText(bound, 2, false, RatioSense::kDemand) + " > 1.0";
            ErrEwallNgMsg(home::kSeismicCheck, 2, msgCase, s, dir, grade, bound, {line});
            return;
        }
        if (option != 3 && hensinOn_) line += " * " + FormatNumber(fe.Value(), "0.000");
        if (P == 0) return;
        const float r = static_cast<float>(qi) * fe.Value() / P;
        if (r == 0) return;
        if (gModel.ZoneCalcOn != 0) ZoneRatioStore(s, dirCode, r);
        line += " / " + FormatNumber(P, "0") + " = " + FormatNumber(r, "0.00");
        // The drift is kept as the denominator of 1/d, so a larger d means a stiffer storey; a
        // ratio of 0.5 doubles the unit value. A ratio barely above 1 can round back to the unit
        // value, and then only the ratio message below appears.
        const int32_t d = Newtons(UnitStiffnessRad() / static_cast<double>(r));
        if (line.size() < 27)
            line += std::string(27 - line.size(), ' ') + "1 / " + FormatNumber(d, "0");
        else
            line += "   1/" + FormatNumber(d, "0");
        if (d < UnitStiffnessRad())
            ErrEwallNgMsg(home::kSeismicCheck, 1, msgCase, s, dir, UnitStiffnessRad(),
                          static_cast<float>(d), {line});
        // Set only once a ratio exists; a drift of 0 therefore tells the stiffness ratio below to
        // skip the storey.
        drift = d;
        sum += d;
        ++count;
        if (r > 1) ErrEwallNgMsg(home::kSeismicCheck, 2, msgCase, s, dir, grade, r, {line});
    };
    // Co 0.3 stands in for the torsion factors only up to the eccentricity
    // limit: without the eccentricity worked out it is not judged.
    if (option == 3 && !hensinOn_)
        for (int16_t s = top; s >= first; --s)
            ErrFatalMsg(Finding(home::kSeismicCheck,
                                Mended(ZoneHead() + std::to_string(s) +
                                           " 階の偏心率が計算されていないため、標準せん断力係数を"
                                           "0.3以上とする検討の条件 (偏心率 0.3 以下) を確認できま"
                                           "せん。",
                                       mend::EccentricityUnworked(s)),
                                {s, ""}),
                        "エラーメッセージ");
    for (int16_t s = top; s >= first; --s) {
        const size_t k = static_cast<size_t>(s);
        const float ldX = jiku ? jiku->EWLength(s, 2, caseNo) : 0.0f;
        const float ldY = jiku ? jiku->EWLength(s, 1, caseNo) : 0.0f;
        ldX_[cs][k] = ldX;
        ldY_[cs][k] = ldY;
        const float PX = ldX * BaseStrengthPo(), PY = ldY * BaseStrengthPo();
        // If either direction has no strength, neither is checked: both lines stay empty and
        // neither drift enters its sum.
        if (PX * PY == 0) {
            ErrNgMended(home::kSeismicCheck, ZoneHead() + std::to_string(s) + " F 壁量は未計算",
                        mend::kWallsFirst);
            continue;
        }
        check(s, "X", 2, qiX_[k], feX[k], PX, lineX_[k], driftX_[k], sumX, countX);
        check(s, "Y", 1, qiY_[k], feY[k], PY, lineY_[k], driftY_[k], sumY, countY);
        alphaText_[k] = FormatNumber(alpha_[k], "0.000");
    }

    if (owner_ && owner_->CalcCondition_GouseiRitu() != 0) {
        const bool steel = gene && gene->MixStructure() == 1;
        // The centres across a direction, for the side a soft storey's
        // walls go on; unknown where the eccentricity was not worked out.
        const auto across = [&](int16_t s, const char* dir) {
            // Forces along X twist the storey through an offset measured along Y, so the Y centres
            // are taken for X and the X centres for Y.
            const bool x = dir[0] == 'X';
            const float force = !o.ejuryo ? 0.0f : x ? o.ejuryo->JyuusinY(s) : o.ejuryo->JyuusinX(s);
            const float rigidity =
                !jiku ? 0.0f : x ? jiku->GousinY(s, caseNo) : jiku->GousinX(s, caseNo);
            return CentresAcross{force, rigidity, force != 0 && rigidity != 0};
        };
        // The mean runs over the storeys whose drift was computed: a storey
        // without walls adding 0 would let a soft storey pass.
        auto ratio = [&](int16_t s, const char* dir, int32_t d, int64_t sum, int16_t count,
                         std::string& line) {
            // This also guards the division below: a drift other than 0 was counted, so count is
            // at least 1.
            if (d == 0) return;
            if (steel) {
                line += " (     )";
                return;
            }
            // Each storey's drift figure is divided by the mean. Figures of 300, 200 and 100 have
            // the mean 200, so the last gives 0.50 and is reported. The rounded figure is what is
            // judged, so that the verdict agrees with the print: 0.596 counts as 0.60.
            const double rs = RoundHalfEven(d / (static_cast<double>(sum) / count), 2);
            line += " (" + FormatNumber(rs, "0.00") + ")";
            if (rs < 0.6)
                ErrEwallNgMsg(home::kSeismicCheck, 3, msgCase, s, dir, 0, static_cast<float>(rs),
                              {line}, across(s, dir));
        };
        for (int16_t s = top; s >= first; --s) {
            const size_t k = static_cast<size_t>(s);
            ratio(s, "X", driftX_[k], sumX, countX, lineX_[k]);
            ratio(s, "Y", driftY_[k], sumY, countY, lineY_[k]);
        }
    }
    return 0;
}

void CorrectedWeightValues(const VQEarthP& e, FieldSink& out) {
    // While the correction is off nothing is added, so stored but inactive weights do not appear
    // as values.
    if (e.JyuryouFlag() == 0) return;
    for (int16_t k = 1; k <= VQEarthP::Top(); ++k)
        out.Add(static_cast<double>(e.HoseiEWeight(k)), "", k);
}

void EarthBetaValues(const VQEarthP& e, bool x, FieldSink& out) {
    // The factors are read through the accessors and so come without sign; storeys above Top() are
    // left out.
    for (int16_t k = 1; k <= VQEarthP::Top(); ++k)
        out.Add(StoredValue(x ? e.BetaX(k) : e.BetaY(k)), [&] {
            return std::string(x ? "EARTHBETAX" : "EARTHBETAY") + " の" + std::to_string(k) +
                   "階 地震力の割増";
        });
}

}  // namespace zel
