// Foundation self-weight, overturning moment and the first page's line
// loads and ground reactions, each with its printed formula.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "common/worked_figure.h"
#include "foundation/kiso_form_link.h"
#include "foundation/vqkiso.h"
#include "horizontal/horizon_links.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqwind.h"
#include "loads/axial_tables.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Works out the foundation's self-weight, its overturning moment, and the line loads and ground
// reactions that rest on both, each with a text showing the arithmetic. Fpage1Calc1 drives the
// sequence: it fills in the foundation kind, brings weight and length or area up to date, takes
// net bearing as bearing less self-weight, compares reactions with it, then adds the overturning
// part. Results pass between steps through VQKiso members, so weight must be current before net
// bearing is formed. Calculation routines take a save argument; calcChangeFlag_ entries protect
// values the user has set.
constexpr const char* kCrLf = "\r\n";

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }
// Ties go to the even digit, so 0.125 becomes 0.12 where Up2 gives 0.13. Weights and reactions use
// this one, moments and overturning loads use Up2; swapping them can move the last printed digit.
double R2(double v) { return RoundHalfEven(v, 2); }
// Half up to 2 decimals.
float Up2(double v) { return VQmyLib::Round(v, 52); }

// A division the first page cannot do: the page would print values that
// mean nothing.
double Div(double a, double b, const char* what) {
    // The message names the divisor and travels as an exception to Fpage1Calc, which shows it and
    // returns it as the result text.
    if (b == 0) throw std::runtime_error(std::string(what) + " が 0 です");
    return a / b;
}

}  // namespace

// Does nothing while no hook is registered. Callers here pass 1 after the base length changes, 2
// after the weight, 3 after the mat area and 4 after the stored overturning moment.
void VQKiso::KisoFormRefresh(int16_t group) {
    if (KisoFormRefreshHook) KisoFormRefreshHook(group);
}

// Weight texts are stored through FieldText and must come back through MarkToBreaks, so read them
// with these getters and not from the members.
std::string VQKiso::NunoWeightStr() const { return MarkToBreaks(nunoWeightStr_); }
std::string VQKiso::BetaWeightStr() const { return MarkToBreaks(betaWeightStr_); }

// Builds the value and its formula text side by side, so a term added to one must be added to the
// other. Returns kN/m for kind 1 and kN/㎡ for kinds 2 and 3, or 0 after reporting missing sizes or
// an unset kind; in those cases nothing is stored.
float VQKiso::FGweightCalc(int16_t save) {
    VQGene* g = owner_ ? owner_->Gene() : nullptr;
    if (kisoSyubetu_ == 0 && g) kisoSyubetu_ = g->KisoNameIndex();
    // A save of 0 still stores unless calcChangeFlag_[1] marks the weight as the user's; a nonzero
    // save stores regardless of the flag.
    const bool store = !(save == 0 && calcChangeFlag_[1] != 0);
    std::string text;
    double w = 0;
    bool moist = false, floor = false;
    if (kisoSyubetu_ == 1) {
        // One zero size makes the product 0, and only then is KisoSizeLoad tried. The sizes are
        // read into locals after this test, so they include whatever the load filled in.
        if (nunoB_ * nunoBD_ * nunoTB_ * nunoTH_ * nunoNH_ == 0 && KisoSizeLoad() == 0) {
            ErrNgMsg(home::kFoundation, "布基礎自重計算でエラー : 基礎サイズが設定されていないものがある");
            return 0;
        }
        // nunoB_ is already in metres, while the other sizes are in centimetres and need the
        // division by 100.
        const double B = nunoB_, t = nunoBD_ / 100.0, b = nunoTB_ / 100.0, h = nunoTH_ / 100.0,
                     f = nunoNH_ / 100.0;
        const double Bp = B, tp = t, bp = b, hf = h + f, fp = f, hp = h, ft = f + t, side = B - b;
        if (kisoWCheck_ == 1) {
            // With B 0.5, t 0.15, b 0.12, h 0.4 and f 0.1, the terms are 1.8 + 1.44 + 0.608 =
            // 3.848, stored as 3.85 kN/m, or 7.70 kN/㎡ over the width.
            w = B * t * 24 + b * (h + f) * 24 + (B - b) * f * 16;
            text = "W = " + F(Bp, "0.00") + " * " + F(tp, "0.00") + " * 24.0 + " + F(bp, "0.00") +
                   " * " + F(hf, "0.00") + " * 24.0 + " + F(side, "0.00") + " * " + F(fp, "0.00") +
                   " * 16.0";
        } else {
            // This form takes f and t together at 20 over the full width. The same sizes give 2.5
            // + 1.152 = 3.652, so 3.65 kN/m.
            w = B * (f + t) * 20 + b * h * 24;
            text = "W = " + F(Bp, "0.00") + " * " + F(ft, "0.00") + " * 20.0 + " + F(bp, "0.00") +
                   " * " + F(hp, "0.00") + " * 24.0";
        }
        // The product is a test that the option is on and its weight is set. The load acts on B -
        // b, the footing width left beside the wall.
        if (kisoBousitu_ * kisoBousituWeight_ > 0) {
            w += (B - b) * kisoBousituWeight_;
            text += " + " + F(side, "0.00") + " * " + F(kisoBousituWeight_, "0.00");
            moist = true;
        }
        if (load1F_ * kiso1FLoad_ > 0) {
            w += (B - b) * load1F_;
            text += " + " + F(side, "0.00") + " * " + F(load1F_, "0.00");
            floor = true;
        }
        if (text.size() > 90) text += std::string(kCrLf) + " ";
        w = R2(w);
        text += " = " + F(w, "0.00") + " kN/m";
        // At most one break is inserted: this shorter limit applies only when the text was not
        // already broken before the result.
        if (text.size() > 85 && text.find(kCrLf) == std::string::npos)
            text += std::string(kCrLf) + " ";
        // Divides the rounded weight, so the printed second figure can be recomputed from the
        // printed first one.
        const double perArea = R2(w / B);
        text += " = " + F(perArea, "0.00") + " kN/㎡";
        if (store) {
            nunoWeight_ = static_cast<float>(w);
            kisoWeightArea_ = static_cast<float>(perArea);
            lfe_ = kisoFLong_ - kisoWeightArea_;
            sfe_ = kisoFShort_ - kisoWeightArea_;
        }
    } else if (kisoSyubetu_ == 2 || kisoSyubetu_ == 3) {
        const double d = betaD_ / 100.0, b = betaTB_ / 100.0, h = betaTH_ / 100.0;
        w = d * 24 + b * h * 24;
        text =
            "W = " + F(d, "0.00") + " * 24.0 + " + F(b, "0.00") + " * " + F(h, "0.00") + " * 24.0";
        // Tested before the moisture and floor loads are added; otherwise those loads would hide
        // the missing sizes.
        if (w == 0) {
            ErrNgMsg(home::kFoundation, "ﾍﾞﾀ基礎の自重計算でエラー : サイズが設定されていないものがある");
            return 0;
        }
        if (kisoBousitu_ * kisoBousituWeight_ > 0) {
            w += kisoBousituWeight_;
            text += " + " + F(kisoBousituWeight_, "0.00");
            moist = true;
        }
        if (load1F_ * kiso1FLoad_ > 0) {
            w += load1F_;
            text += " + " + F(load1F_, "0.00");
            floor = true;
        }
        w = R2(w);
        text += " = " + F(w, "0.00") + " kN/㎡";
        // Only the weight is kept here. For kinds 2 and 3 the net bearings lfe_ and sfe_ are
        // formed in Fpage1Calc1.
        if (store) betaWeight_ = static_cast<float>(w);
    } else {
        ErrNgMsg(home::kFoundation, "基礎種別が設定されていません。");
        return 0;
    }
    if (moist || floor) {
        text += "  (";
        if (kisoBousitu_ == 1) text += floor ? "防湿・" : "防湿";
        if (floor) text += "1F床";
        text += "を含む)";
    }
    if (store) {
        (kisoSyubetu_ == 1 ? nunoWeightStr_ : betaWeightStr_) = FieldText(text);
        DocumentChanged(owner_);
        KisoFormRefresh(2);
    }
    return static_cast<float>(w);
}

// Sums storey force times lever arm for each wind and seismic case and keeps the largest, in kN·m.
// mtValue_ and its text are refreshed even with store 0; the stored pair tentouMoment_ and
// tentouMomentStr_ changes only with a nonzero store.
float VQKiso::MtCalc(int16_t store) {
    if (calcChangeFlag_[3] != 0 && mtValue_ > 0) {
        mtLowerBound_ = false;  // the user's own moment
        return mtValue_;
    }
    VQGene* g = owner_ ? owner_->Gene() : nullptr;
    const HorizonDocObjects links = HorizonDoc(owner_);
    const int16_t first = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    const int16_t top = std::max<int16_t>(gModel.TopStorey, first);
    const std::array<float, 4> heights = g ? g->FLHeights() : std::array<float, 4>{};
    // Storeys outside the four-entry table count as height 0 instead of reading past its end.
    auto height = [&](int k) { return k >= 0 && k < 4 ? static_cast<double>(heights[k]) : 0.0; };
    const bool strip = kisoSyubetu_ == 1;
    // Lever arm of the top storey's force, measured from the underside of the foundation; the
    // lower storeys' arms are derived from it by subtraction.
    double a;
    if (first == 1) {
        const double eaves = g ? g->NokiHei() : 0.0;
        a = strip ? eaves + (nunoNH_ + nunoBD_) / 100.0
                  : eaves - betaMH_ / 100.0 + betaD_ / 100.0 + betaTH_ / 100.0;
    } else {
        a = strip ? (nunoNH_ + nunoBD_) / 100.0 + height(0)
                  : betaD_ / 100.0 + betaTH_ / 100.0 - betaMH_ / 100.0 + height(0);
        for (int k = first; k <= top; ++k) a += height(k);
    }
    // Storey forces (N) by case 0 wind X, 1 wind Y, 2 seismic X, 3 seismic Y.
    std::array<std::vector<double>, 4> q;
    // Two spare entries make index top + 1 valid and 0, which the seismic subtraction below reads
    // for the top storey.
    for (auto& v : q) v.assign(static_cast<size_t>(top) + 2, 0.0);
    // Applies to the two wind cases only; the seismic forces do not use it.
    const double grade = links.ejiku && links.ejiku->WindRank() == 2 ? 1.2 : 1.0;
    // A factor not worked out is taken at the neutral 1: the forces of its
    // storey, and so the moment, are then lower bounds, and the text says so.
    std::string unknownStoreys;
    auto factor = [&](const WorkedFigure& a, int16_t k) {
        if (a.Known()) return static_cast<double>(a.Value());
        const std::string name = std::to_string(k) + "F";
        // Up to four factors are asked for per storey, so the name is added once only.
        if (unknownStoreys.find(name) == std::string::npos)
            unknownStoreys += (unknownStoreys.empty() ? "" : "・") + name;
        return 1.0;
    };
    for (int16_t k = first; k <= top; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (links.wind && links.ejiku) {
            q[0][i] = RoundHalfEven(links.wind->XKaiWindP(k) *
                                    factor(links.ejiku->ELAlphX_W(-1, k, 0), k) * grade);
            q[1][i] = RoundHalfEven(links.wind->YKaiWindP(k) *
                                    factor(links.ejiku->ELAlphY_W(-1, k, 0), k) * grade);
        }
        if (links.earthP && links.ejiku) {
            const double eq = links.earthP->EQ(k);
            q[2][i] =
                RoundHalfEven(RoundHalfEven(eq * static_cast<double>(links.earthP->BetaX(k))) *
                              factor(links.ejiku->ELAlphX(-1, k, 0), k));
            q[3][i] =
                RoundHalfEven(RoundHalfEven(eq * static_cast<double>(links.earthP->BetaY(k))) *
                              factor(links.ejiku->ELAlphY(-1, k, 0), k));
        }
    }
    mtLowerBound_ = !unknownStoreys.empty();
    // When the top-storey values match, the Y case is skipped and the X case is printed without a
    // direction.
    const bool oneSeismic = q[2][static_cast<size_t>(top)] == q[3][static_cast<size_t>(top)];
    std::string text;
    if (owner_ && owner_->CalcCondition_Hensin(0) != 0)
        text = std::string("各階最大ねじれ補正値を考慮した水平力で検討する") + kCrLf;
    if (mtLowerBound_)
        text += unknownStoreys + " のねじれ補正値は算定不能 : 1.000 とした下限値" + kCrLf;
    static const char* const kLabels[4] = {"風圧力 X ", "風圧力 Y ", "地震力 X ", "地震力 Y "};
    // Starting below 0 lets the first case be chosen even if its moment is 0, so governing is not
    // left empty. On a tie the earlier case stays.
    double most = -1;
    std::string governing;
    for (int c = 0; c < 4; ++c) {
        if (c == 3 && oneSeismic) continue;
        const std::string label = c == 2 && oneSeismic ? "地震力   " : kLabels[c];
        text += label + ": ";
        double lever = a, moment = 0;
        for (int k = top; k >= first; --k) {
            // With a top arm of 6.6 m and an upper storey of 2.8 m, the next arm is 3.8 m. Shears
            // of 10 and 16 kN give storey forces of 10 and 6 kN, so the moment is 10 * 6.6 + 6 *
            // 3.8 = 88.8 kN·m.
            if (k < top) lever -= height(k + 1);
            const size_t i = static_cast<size_t>(k);
            // Seismic values are shears: the storey's own force is the step.
            const double force = c >= 2 ? q[c][i] - q[c][i + 1] : q[c][i];
            moment += force * lever;
            if (k < top) text += " + ";
            text += F(force / 1000, "0.000") + " * " + F(lever, "0.000");
        }
        text += " = " + F(Up2(moment / 1000), "0.00") + kCrLf;
        const double rounded = Up2(moment);
        if (rounded > most) {
            most = rounded;
            governing = label;
        }
    }
    text += governing + "にて検討する";
    const float result = Up2(most / 1000);
    if (result == 0) ErrNgMsg(home::kFoundation, "水平力が計算されていません。");
    // Slot 1 belongs to kind 1 and slot 2 to the other kinds; Fpage1Calc1 picks its slot by the
    // same rule.
    const size_t k = strip ? 1 : 2;
    if (store != 0) {
        tentouMoment_[k] = result;
        // Kept with plain line breaks, unlike mtValueStr_, which goes through FieldText. Copies
        // between the two must convert, as Fpage1Calc1 does.
        tentouMomentStr_[k] = text;
    }
    // The note on a factor not worked out is part of the text even when the
    // moment is the same.
    const bool noteChanged =
        mtLowerBound_ || mtValueStr_.find(kNotWorkedOut) != std::string::npos;
    if (result != mtValue_ || store != 0 || noteChanged) {
        mtValue_ = result;
        mtValueStr_ = FieldText(text);
    }
    if (store != 0) DocumentChanged(owner_);
    return result;
}

// An empty result means no exception was thrown, not that each step ran: Fpage1Calc1 also returns
// empty after reporting a missing length, area or kind itself.
std::string VQKiso::Fpage1Calc() {
    try {
        return Fpage1Calc1();
    } catch (const std::exception& e) {
        // The chapter must not print the values of an earlier run as this one's.
        const std::string text = std::string("基礎算定 : ") + e.what();
        ErrFatalMsg(home::kFoundation, text, "エラーメッセージ");
        return text;
    }
}

std::string VQKiso::Fpage1Calc1() {
    VQGene* g = owner_ ? owner_->Gene() : nullptr;
    if (kisoSyubetu_ == 0 && g) kisoSyubetu_ = g->KisoNameIndex();
    if (nunoWeight_ == 0) {
        FGweightCalc(-1);
        KisoFormRefresh(2);
    }
    const int16_t kind = kisoSyubetu_;
    const bool keepWeight = calcChangeFlag_[1] != 0;
    // Probes the self-weight and stores it when it changed; false when the
    // stored weight is 0. A weight the user keeps stays as it is.
    auto weight = [&](float stored) {
        if (keepWeight) return true;
        const float w = FGweightCalc(0);
        if (w == stored) return true;
        if (FGweightCalc(-1) == 0) return false;
        KisoFormRefresh(2);
        return true;
    };
    float t = 0, alpha = 1, length = 0;
    if (kind == 1 || kind == 3) {
        if (BaseLengthCalc(0) != flength_) {
            BaseLengthCalc(-1);
            if (flength_ != 0) KisoFormRefresh(1);
        }
        if (flength_ == 0) {
            ErrNgMsg(home::kFoundation, "基礎延長計算エラー : 延長が 0 となる");
            return "";
        }
        length = flength_;
        // BaseWidth is divided by 1000 to match nunoB_, which is in metres.
        t = kind == 1 ? nunoB_ : BaseWidth() / 1000;
        alpha = kisoFFactor_;
        if (alpha == 0 && g) alpha = g->KisoFFactor();
        // The factor may only raise the load: 0.8 becomes 1, while 1.2 stays.
        if (!(alpha > 1)) alpha = 1;
        lineLoadSnowL_ = static_cast<float>(R2(SnowWL() / length * alpha));
        lineLoadL_ = static_cast<float>(R2(TotalW() / length * alpha));
        // Div stops a zero width here, which is why the later divisions by t need no test of their
        // own. The order matters.
        kisoFSnowL_ = static_cast<float>(R2(Div(lineLoadSnowL_, t, "基礎巾")));
        kisoFValue_ = static_cast<float>(R2(lineLoadL_ / t));
        if (kind == 1) {
            if (!weight(nunoWeight_)) return "";
            kisoWeightArea_ = static_cast<float>(R2(nunoWeight_ / t));
        } else {
            if (!weight(kisoWeightArea_)) return "";
            // betaWeight_ is already per square metre, so it is not divided by the width.
            kisoWeightArea_ = betaWeight_;
        }
        lfe_ = kisoFLong_ - kisoWeightArea_;
        sfe_ = kisoFShort_ - kisoWeightArea_;
        // Left unrounded, unlike the long-term line loads; only the reaction taken from it is
        // rounded.
        lineLoadSnowS_ = SnowWS() / length * alpha;
        kisoFSnowS_ = static_cast<float>(R2(lineLoadSnowS_ / t));
        // A footing that weighs what the soil bears leaves no width that
        // serves: said as a net bearing of 0 is, never a negative width.
        nunoReqWidth_ = std::numeric_limits<float>::infinity();
        if (!(lfe_ > 0))
            throw std::runtime_error("長期有効地耐力度 が 0 以下です (基礎自重が地耐力度以上)");
        if (!(sfe_ > 0))
            throw std::runtime_error("短期有効地耐力度 が 0 以下です (基礎自重が地耐力度以上)");
        // The larger of the long-term and short-term widths governs: 18 / 40 = 0.45 m against 30 /
        // 90 = 0.33 m gives 0.45 m.
        nunoReqWidth_ = static_cast<float>(Div(lineLoadSnowL_, lfe_, "長期有効地耐力度"));
        const double shortWidth = Div(lineLoadSnowS_, sfe_, "短期有効地耐力度");
        if (shortWidth > lineLoadSnowL_ / lfe_) nunoReqWidth_ = static_cast<float>(shortWidth);
    } else if (kind == 2) {
        if (BetaAreaCalc(0) != fbetaA_) {
            BetaAreaCalc(-1);
            if (fbetaA_ != 0) KisoFormRefresh(3);
        }
        if (fbetaA_ == 0) {
            ErrNgMsg(home::kFoundation, "ﾍﾞﾀ基礎面積計算エラー : 面積が 0 となる");
            return "";
        }
        if (!weight(betaWeight_)) return "";
        const double area = fbetaA_;
        const double f = KisoFFactor();
        kisoFSnowL_ = static_cast<float>(R2(SnowWL() * f / area));
        kisoFValue_ = static_cast<float>(R2(TotalW() * f / area));
        kisoFSnowS_ = static_cast<float>(R2(SnowWS() * f / area));
        lfe_ = kisoFLong_ - betaWeight_;
        sfe_ = kisoFShort_ - betaWeight_;
    } else {
        ErrNgMsg(home::kFoundation, "基礎種別が設定されていません。");
        return "";
    }
    // Equal fails, as the chapter's lines judge it.
    if ((snowCheck_ == 1 && kisoFSnowL_ >= lfe_) || (snowCheck_ == 0 && kisoFValue_ >= lfe_))
        ErrNgMsg(home::kFoundation, kReactionLongOver);
    if (kisoFSnowS_ >= sfe_) ErrNgMsg(home::kFoundation, kReactionSnowShortOver);

    if (kisoTMcheck_ <= 0) return "";
    if (!(tentouSpan_ > 0) || !(tentouWidth_ > 0)) {
        // A mat needs no resisting width; without a span its check is not
        // made either, and says so as a strip's does. Two lines, kept
        // unmarked by the collector: marked here.
        if (kind != 2 || !(tentouSpan_ > 0))
            ErrNgMsg(Finding(home::kFoundation,
                             std::string("●") + kTentouSpanMissing +
                                 "\r\n  (計算(C) → 部材計算(M) → 基礎(F) の「転倒ﾓｰﾒﾝﾄ・短期」で"
                                 "\r\n   転倒検討ｽﾊﾟﾝ (m) と 転倒ﾓｰﾒﾝﾄ負担長さ ( m ) を入力してください)",
                             {}, {std::string("未検討 : ") + kTentouSpanMissing}));
        return "";
    }
    const size_t k = kind == 1 ? 1 : 2;
    float stored = tentouMoment_[k];
    // Store 0 leaves tentouMoment_ alone, so the current moment can be compared with the stored
    // one.
    const float current = MtCalc(0);
    if (stored == 0) {
        tentouMoment_[k] = current;
        tentouMomentStr_[k] = MarkToBreaks(mtValueStr_);
        stored = current;
        DocumentChanged(owner_);
        KisoFormRefresh(4);
    }
    // The same moment, but taken with a torsion factor not worked out (or
    // worked out again since): the stored text takes this run's note.
    const std::string now = MarkToBreaks(mtValueStr_);
    if (RoundHalfEven(static_cast<double>(current) - stored, 2) == 0 &&
        now != tentouMomentStr_[k] &&
        (mtLowerBound_ || tentouMomentStr_[k].find(kNotWorkedOut) != std::string::npos)) {
        tentouMomentStr_[k] = now;
        DocumentChanged(owner_);
        KisoFormRefresh(4);
    }
    // The user is asked only when the current moment is larger by at least a rounded 0.01: 88.80
    // stored against 90.10 now asks, an equal or smaller one does not.
    if (RoundHalfEven(static_cast<double>(current) - stored, 2) > 0) {
        const std::string q =
            std::string("転倒ﾓｰﾒﾝﾄが設定と現在の水平力による転倒ﾓｰﾒﾝﾄと異なります。") + kCrLf +
            "旧転倒ﾓｰﾒﾝﾄ : " + F(stored, "0.00") + kCrLf + "新転倒ﾓｰﾒﾝﾄ : " + F(current, "0.00") +
            kCrLf + kCrLf + "自動算定式に置き換えますか" + kCrLf + "置き換えるとき　  「はい」" +
            kCrLf + "置き換えないとき　「いいえ」";
        if (MsgBox(q, kYesNo | kInformation, "基礎算定") == kResYes) {
            MtCalc(-1);
            KisoFormRefresh(4);
        } else {
            // The refused calculation has already overwritten mtValue_, so the stored moment and
            // its text are put back for the steps below.
            mtValue_ = stored;
            mtValueStr_ = FieldText(tentouMomentStr_[k]);
            mtLowerBound_ = false;  // the user keeps a moment of their own
        }
    }
    // A mat has no line load or width t, which the rest depends on.
    if (kind == 2) return "";
    // The moment becomes a force over the span, then a line load over the bearing length: 88.8 / 6
    // = 14.8 kN, 14.8 / 2 = 7.4 kN/m. Added to a base of 18 this is 25.4 kN/m, or 50.8 kN/㎡ on a
    // 0.5 m width.
    tentouN_ = Up2(mtValue_ / static_cast<double>(tentouSpan_));
    double base = lineLoadL_;
    if (snowCheck_ == 1) {
        // Without a project object 35 percent is used; the division by 100000 then takes 0.00035
        // of the column total.
        const float percent = g ? g->SnowSpercent() : 35.0f;
        weightSnowTM_ = static_cast<float>(TotalW() + ColumnForceTotals[4][1] *
                                                          static_cast<double>(percent) / 100000.0);
        lineLoadSnowTM_ = weightSnowTM_ / length * alpha;
        base = lineLoadSnowTM_;
    }
    lineLoadTM_ = Up2(base + tentouN_ / static_cast<double>(tentouWidth_));
    kisoSFValue_ = Up2(lineLoadTM_ / static_cast<double>(t));
    // The overturning reaction is judged against the short-term net bearing, and an equal value
    // fails here too.
    if (kisoSFValue_ >= sfe_) ErrNgMsg(home::kFoundation, kReactionTentouOver);
    return "";
}

}  // namespace zel
