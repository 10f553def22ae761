#include "members/vqmoya.h"

#include <cmath>
#include <exception>

#include "common/numrules.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/area_loads.h"
#include "materials/structure.h"
#include "members/vqtaruki.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kP = "\r\n\r\n";
constexpr const char* kHeading = "母屋の設計";

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }
float Half2(double v) { return VQmyLib::Round(v, 52); }
float Whole(double v) { return static_cast<float>(RoundHalfEven(v, 0)); }

}  // namespace

float VQMoya::RoofWeight() {
    if (roofWeight_ == 0) roofWeight_ = RoofWeightOfProject(Gene());
    return roofWeight_;
}

float VQMoya::WindLoad() {
    // The peak pressure of the last preparation, else the stored value, else
    // the project's velocity pressure; only a stored value is written to the
    // project file, whose reader takes none back.
    if (peakWind_ != 0) return peakWind_;
    if (windLoad_ != 0) return windLoad_;
    if (windDefault_ == 0 && Gene()) windDefault_ = VelocityPressureDefault();
    return windDefault_;
}

float VQMoya::TarukiSpan() {
    if (tarukiSpan_ == 0) tarukiSpan_ = 1.5f * Module();
    return tarukiSpan_;
}

void VQMoya::GetMoyaMaterial() {
    VQGene* g = Gene();
    std::string name = Material();
    int16_t index = 0, pit = 0;
    float b = 0, d = 0;
    if (g && g->GetMaterial(6, name, index, b, d, pit) > 0) {
        SetMaterialRaw(name);
        SetBDRaw(b, d);
    } else {
        SetBDRaw(105, 105);
    }
}

void VQMoya::MoyaCalcInit() {
    VQGene* g = Gene();
    slope_ = g ? g->Yanekoubai() : 0.0f;
    const AreaLoadSource src = LoadSource();
    snowMode_ = SnowModeGet(src);
    mu_ = koubaiCheck_ == 1 ? RoofShapeFactorCalc(src, slope_, 0) : 1.0f;
    if (roofWeight_ == 0) roofWeight_ = RoofWeightOfProject(g);
    const float module = Module();
    if (SpanStored() == 0) SetSpanRaw(2 * module);
    if (tarukiSpan_ == 0) tarukiSpan_ = 1.5f * module;
    if (!g) return;
    vo_ = g->WZoneVoValue();
    const int16_t category = g->WZoneSodoKubun();
    const float H = g->EarthHei();
    er_ = static_cast<float>(RoundHalfEven(PeakWindEr(category, H), 2));
    peakWind_ = Whole(0.6 * static_cast<double>(er_) * er_ * vo_ * vo_);
    cMinusP_ = static_cast<float>(RoundHalfEven(RoofPeakWindCoef(slope_, 0, category, H), 2));
    cPlusP_ = static_cast<float>(RoundHalfEven(RoofPeakWindCoef(slope_, 1, category, H), 2));
}

void VQMoya::AddDataInit() {
    GetMoyaMaterial();
    roofWeight_ = 0;
    MoyaCalcInit();
    VQGene* g = Gene();
    const std::string fields[] = {"標準母屋",
                                  F(Span(), "0.000"),
                                  F(TarukiSpan(), "0.000"),
                                  F(RoofWeight(), "0"),
                                  F(WindLoad(), "0"),
                                  F(BDb(), "0"),
                                  F(BDd(), "0"),
                                  std::to_string(SpeciesIndex(Material())),
                                  Material(),
                                  "0",
                                  ShortestText(g ? g->SnowUnitWeight() : 0.0f),
                                  ShortestText(g ? g->SnowHeight() : 0.0f),
                                  F(g ? g->EarthHei() : 0.0f, "0.000")};
    std::string text;
    for (const std::string& f : fields) text += (text.empty() ? "" : ",") + f;
    AddData(text, 0);
}

void VQMoya::Calc2(int16_t n, float& span, std::string& name, std::string& text) {
    span = 0;
    name.clear();
    text.clear();
    const std::string record = GetAddData(n);
    if (record.empty()) return;
    try {
        const CaseFields f(record);
        name = f.Text(1);
        const float L = f.Num(2);
        float b = f.Num(3);
        if (b > 10) b /= 1000;
        const float G = f.Num(4);
        const float qCase = f.Whole(5);
        const float B = f.Num(6), D = f.Num(7);
        const int16_t species = f.Whole(8);
        const int16_t canti = f.Whole(10) == 1 ? 1 : 0;
        const float gamma = f.Num(11), depth = f.Num(12);
        const bool peak = f.Count() == 13 || f.Whole(14) == 1;
        if (species > SpeciesCount()) {
            ErrNgMsg("母屋：ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。");
            return;
        }
        if (f.Count() >= 16) {
            cMinusP_ = f.Num(15);
            cPlusP_ = f.Num(16);
        }
        VQGene* g = Gene();
        const float wL = Half2(static_cast<double>(G) * b);
        const float wS0 = snowMode_ >= 1 ? Half2(static_cast<double>(gamma) * depth * b * mu_) : 0.0f;
        const bool heavy = g && g->SnowZone() == 1;
        const float lp = g ? g->SnowLpercent() : 70.0f, sp = g ? g->SnowSpercent() : 35.0f;
        float snowL = 0, snowS = 0;
        int16_t selector = 1;
        if (wS0 > 0) {
            snowL = (snowCheck_ == 1 ? wS0 * lp / 100 : wS0) + wL;
            snowS = (snowCheck_ == 1 ? wS0 * sp / 100 : wS0) + wL;
            selector = heavy ? 11 : 1001;
        }
        // The peak pressure is what the last preparation left in WindLoad.
        const float q = peak ? WindLoad() : qCase;
        const float wU = Whole((static_cast<double>(q) * cMinusP_ + G) * b);
        if (wU != 0) selector += 100;

        TimberStresses st;
        const std::string stress = TimberAllowStress(Wood(), species, selector, st, D);
        const float E = st.young * 1000;
        const CaseSection s = CaseSectionOf(B, D);
        if (s.A * s.I * s.Z * E == 0) {
            text = NotChecked("母屋", name, L, B, D, E);
            span = canti ? -L : L;
            return;
        }
        auto check = [&](float w, float fb, float fs, int16_t limit, const char* label) {
            BeamCheckResult r;
            std::string t = label;
            return SimpleBeamCheck(L, w, canti, fb, fs, E, s.A, s.Z, s.I, r, t, limit) == 1
                       ? t
                       : std::string();
        };

        text = "スパン L = " + F(L, "0.000") + kP + "垂木スパン L = " + F(b, "0.000") + kP;
        text += stress + kP;
        text += "B * D = " + ShortestText(B) + " * " + ShortestText(D) + "   A = " + F(s.A, "0.0") +
                "   Z = " + F(s.Z, "0.0") + "   I = " + F(s.I, "0.0") + kP + kP;
        const std::string longTerm = check(wL, st.fbLong, st.fsLong, Delta(0), "母屋の長期荷重");
        if (!longTerm.empty())
            text += std::string("[ 長期 ]") + kP + "w = " + F(G, "0") + " * " + F(b, "0.000") +
                    " = " + F(wL, "0.0") + " N/m" + kP + longTerm + kP + kP;
        if (wS0 > 0) {
            const float w = heavy ? snowL : snowS;
            const std::string t =
                heavy ? check(w, 1.3f * st.fbLong, 1.3f * st.fsLong, Delta(1), "母屋の長期積雪荷重")
                      : check(w, 0.8f * st.fbShort, 0.8f * st.fsShort, Delta(2), "母屋の短期積雪荷重");
            text += std::string("[ 積雪時 ]") + kP +
                    (heavy ? "長期積雪で検討する" : "短期積雪で検討する") +
                    (mu_ != 1 ? "    屋根形状係数　" + F(mu_, "0.000") : std::string()) + kP;
            text += "w = " + F(wL, "0.0") + " + " + F(gamma, "0") + " * " + F(depth, "0");
            if (snowCheck_ == 1) text += " * " + F((heavy ? lp : sp) / 100.0, "0.00");
            text += " * " + F(b, "0.000");
            if (mu_ != 1) text += " * " + F(mu_, "0.000");
            text += " = " + F(w, "0.0") + " N/m" + kP + t + kP + kP;
        }
        if (wU != 0) {
            const std::string up =
                wU < 0 ? check(std::fabs(wU), st.fbShort, st.fsShort, Delta(3), "母屋の風荷重")
                       : std::string();
            float wD = 0;
            std::string down;
            bool downRan = false;
            if (cPlusP_ > 0) {
                wD = Whole(std::fabs(static_cast<double>(q) * cPlusP_ + G) * b);
                down = check(wD, st.fbShort, st.fsShort, Delta(3), "母屋の風荷重");
                downRan = true;
            }
            float er = er_;
            if (!peak && g) {
                std::string unused;
                er = ExposureFactorEr(g->WZoneSodoKubun(), g->EarthHei(), unused);
            }
            auto formula = [&](float coef, float w) {
                return "w = ( Cmax * q  + ﾔﾈ自重 ) * @ = ( " + F(coef, "0.00") + " * " + F(q, "0") +
                       " + " + F(G, "0") + " ) * " + F(b, "0.000") + " = " + F(w, "0.0") + " N/m" +
                       kP;
            };
            text += std::string("[ 風圧力 ]") +
                    (peak ? "    告示第1458号にて局部風圧力で検討する" : "") + kP;
            text += "q = 0.6 * Er^2 * Vo^2 = 0.6 * " + F(er, "0.00") + "^2 * " + F(vo_, "0") +
                    "^2 = " + F(q, "0") + " N/m2" + kP;
            text += std::string("< 風圧力吹き上げ時 >") + kP;
            text += "風力係数 Cmax = " + F(cMinusP_, "0.00") + kP;
            text += formula(cMinusP_, wU);
            text += (wU < 0 ? up : std::string("吹き上げは生じない")) + kP;
            if (downRan && wD > std::fabs(wU)) {
                text += std::string("< 風圧力吹き下げ時 >") + kP;
                text += "風力係数 Cmax = " + F(cPlusP_, "0.00") + kP;
                text += formula(cPlusP_, wD);
                text += down + kP + kP;
            }
        }
        span = canti ? -L : L;
    } catch (const std::exception&) {
        text.clear();
    }
}

int16_t VQMoya::PrintOut(int16_t startPage, intptr_t window, const std::string& title) {
    if (!ChapterOpen(startPage, window, kHeading)) return 0;
    if (Material().empty()) {
        ErrFatalMsg("母屋使用材料 が登録されていません。", "エラーメッセージ");
        return 0;
    }
    VqPrint& p = ChapterEngine();
    try {
        p.SetFontSize(9);
        if (p.CurrentMaxY() + 120 > p.PrintAreaY())
            p.EndPage();
        else if (p.PageHasContent())
            p.SetCurrentY(p.CurrentMaxY() + 20);
        ChapterHeading(p, title, kHeading);
        MoyaCalcInit();
        if (AddCount() == 0) AddDataInit();
        for (int16_t n = 1; n <= AddCount(); ++n) {
            float span = 0;
            std::string name, text;
            Calc2(n, span, name, text);
            if (text.empty()) continue;
            p.OneLinePrint("");
            const float y = p.CurrentY();
            CaseName(p, name);
            float scale = 10, hiuti = 0;
            p.TarukiDraw(1, 5, y + 15, span, 0, scale, hiuti);
            p.OutPutBox(55, y, text);
            p.SetCurrentY(p.CurrentMaxY());
            if (NearBottom(p, 50)) p.EndPage();
        }
        // The next chapter starts on a page of its own.
        if (p.PageHasContent()) p.EndPage();
        return static_cast<int16_t>(p.pageCount());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace zel
