/*
 * Checks rafters case by case for weight, snow and wind and prints them as a chapter; the roof
 * load function here also serves the purlins. Calc prepares the snow mode, the shape factor, the
 * material and the peak wind and can refuse the chapter. Calc2 then turns a record into a main
 * text and a separate wind text. It also leaves the slope and the sloped length of that case in
 * the object, where PrintOut picks them up for the sketches, so a case must be drawn before the
 * next one is calculated.
 */
#include "members/vqtaruki.h"

#include <cmath>
#include <exception>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/area_loads.h"
#include "materials/finish_lists.h"
#include "materials/structure.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kP = "\r\n\r\n";  // every line of a case text ends so
constexpr const char* kHeading = "垂木の設計";

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }
float Half1(double v) { return VQmyLib::Round(v, 51); }

}  // namespace

// Dead load of the roof finish plus the live load that the database gives for it. Without a
// database only the dead load is returned, and without a project 0, which callers treat as unset.
float RoofWeightOfProject(VQGene* gene) {
    if (!gene) return 0;
    VQRoof& roof = gene->FinishRoof();
    float w = roof.SlabLoad(1);
    if (VQdatabase* db = MaterialDatabase()) w += db->LL().LLSlab(roof.LiveLoad(1));
    return w;
}

float VQTaruki::RoofWeightDefault() { return RoofWeightOfProject(Gene()); }

float VQTaruki::RoofWeight() {
    if (roofWeight_ == 0) roofWeight_ = RoofWeightDefault();
    return roofWeight_;
}

float VQTaruki::WindLoad() {
    if (windLoad_ != 0) return windLoad_;
    // Kept beside the stored value: the project file's reader takes no
    // velocity pressure back, so a default written there would not survive
    // the next opening.
    if (windDefault_ == 0 && Gene()) windDefault_ = VelocityPressureDefault();
    return windDefault_;
}

float VQTaruki::PeakWindLoad() {
    // Called for its effect, not its result: it fills the default velocity pressure if that is
    // still missing.
    WindLoad();
    if (peak_.q == 0) {
        if (VQGene* g = Gene()) {
            // The pressure only: the coefficients wait for the preparation.
            const RoofPeakWind w = RoofPeakWindOf(*g, yanekoubai_);
            peak_.vo = w.vo;
            peak_.er = w.er;
            peak_.q = w.q;
        }
    }
    return peak_.q;
}

// A slope of 0 means unset and is taken from the project. A flat project roof is therefore asked
// for again on each call, with the same result.
float VQTaruki::Yanekoubai() {
    if (yanekoubai_ == 0)
        if (VQGene* g = Gene()) yanekoubai_ = g->Yanekoubai();
    return yanekoubai_;
}

int16_t VQTaruki::AddData(const std::string& record, int16_t row) {
    return AddDataChecked(record, row, false);
}

// The pitch is kept in millimetres here, so a module of 0.91 gives 455, whereas a case record
// holds it in metres. The 45 x 90 section is the fallback when the project has no rafter part.
void VQTaruki::GetTarukiMaterial() {
    int16_t pit = 0;
    if (PartMaterial(5, pit)) {
        SetPitRaw(pit);
    } else {
        SetBDRaw(45, 90);
        SetPitRaw(Module() * 1000 / 2);
    }
}

// Fills only what is still 0, then replaces the peak wind as a whole, coefficients included.
// Without a project the wind of an earlier preparation stays.
void VQTaruki::TarukiCalcInit() {
    const float module = Module();
    if (SpanStored() == 0) SetSpanRaw(module);
    if (roofWeight_ == 0) roofWeight_ = RoofWeightDefault();
    if (PitStored() == 0) SetPitRaw(module / 2 * 1000);
    VQGene* g = Gene();
    if (!g) return;
    peak_ = RoofPeakWindOf(*g, Yanekoubai());
}

// The material is read first because its section and species go into the case text, and the weight
// is zeroed so that the project's current roof load is taken.
void VQTaruki::AddDataInit() {
    GetTarukiMaterial();
    roofWeight_ = 0;
    TarukiCalcInit();
    madeCase_ = StandardCaseText();
    AddData(madeCase_, 0);
}

bool VQTaruki::InitialCase(int16_t n) { return RoofStandardCase(n, "標準垂木"); }

// Calc2 reads these by position, and the tail differs from the purlin's record: snow weight, snow
// depth, slope, and only then the cantilever flag. The wind field may be 0 without harm to the
// load, since a 13-field record makes Calc2 use the peak pressure instead.
std::string VQTaruki::StandardCaseText() {
    VQGene* g = Gene();
    const float module = Module();
    const std::string fields[] = {"標準垂木",
                                  F(1.5 * module, "0.000"),
                                  F(module / 2, "0.000"),
                                  F(RoofWeightDefault(), "0"),
                                  F(WindLoadStored(), "0"),
                                  F(BDbStored(), "0"),
                                  F(BDdStored(), "0"),
                                  std::to_string(SpeciesIndex(Material())),
                                  Material(),
                                  ShortestText(g ? g->SnowUnitWeight() : 0.0f),
                                  ShortestText(g ? g->SnowHeight() : 0.0f),
                                  ShortestText(g ? g->Yanekoubai() : 0.0f),
                                  "0"};
    std::string text;
    for (const std::string& f : fields) text += (text.empty() ? "" : ",") + f;
    return text;
}

// Returns 1 when the cases can be calculated and 0 after a message to the user. Calc2 relies on
// the snowMode_ and mu_ set here.
int16_t VQTaruki::Calc() {
    try {
        const AreaLoadSource src = LoadSource();
        snowMode_ = SnowModeGet(src);
        mu_ = koubaiCheck_ == 1 ? RoofShapeFactorCalc(src, Yanekoubai(), 0) : 1.0f;
        if (Material().empty()) GetTarukiMaterial();
        // Index 0 means the species is not in the database. An empty name ends here too, and the
        // message tells the two apart.
        if (SpeciesIndex(Material()) == 0) {
            ErrFatalMsg(home::kRafters, Material().empty()
                            ? std::string("垂木使用材料 が登録されていません。")
                            : "垂木使用材料：" + Material() + " がデータベースに登録されていません。",
                        "エラーメッセージ");
            return 0;
        }
        TarukiCalcInit();
        return 1;
    } catch (const std::exception& e) {
        MsgBox(std::string("Error Taruki   ") + "\r\n\r\n" + e.what());
        return 0;
    }
}

void VQTaruki::Calc2(int16_t n, float& span, std::string& name, std::string& text,
                     std::string& wind) {
    span = 0;
    name.clear();
    text.clear();
    wind.clear();
    const std::string record = GetAddData(n);
    if (record.empty()) return;
    try {
        const CaseFields f(record);
        const RoofCaseHead h = RoofCaseHeadOf(f);
        name = h.name;
        const float L = h.L, p = h.width, G = h.G, qCase = h.q, B = h.B, D = h.D;
        const int16_t species = h.species;
        const float gamma = f.Num(10), depth = f.Num(11), slope = f.Num(12);
        const int16_t canti = f.Whole(13) == 1 ? 1 : 0;
        const bool peak = f.Count() == 13 || f.Whole(14) == 1;
        if (species > SpeciesCount()) {
            ErrNgMended(home::kRafters, "垂木：ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。",
                        CaseMend("垂木(T)", name, "使用材料"), {0, name});
            return;
        }
        // The case's own slope replaces the object's, and both the sketch and a later call of
        // Yanekoubai see it.
        yanekoubai_ = slope;
        VQGene* g = Gene();
        const int16_t condition = owner_ ? owner_->CalcCondition_Taruki() : int16_t{0};
        // The factor raises the long-term and snow strengths below; the wind checks take the
        // short-term strengths without it.
        const float c = SystemFactor(condition);

        const float wL = Half1(static_cast<double>(G) * p);
        const float wS0 = snowMode_ >= 1 ? Half1(static_cast<double>(gamma) * depth * p * mu_) : 0.0f;
        const RoofSnow snow = RoofSnowOf(g, wL, wS0, snowCheck_);
        int16_t selector = snow.selector;
        const float q = peak ? PeakWindLoad() : qCase;
        // Fields 15 and 16 are read only when the case brings its own pressure, so a 13-field
        // record is never asked for them.
        const float cMinus = peak ? peak_.cMinus : f.Num(15);
        const float cPlus = peak ? peak_.cPlus : f.Num(16);
        // A negative result is a net uplift: q = 1000 with a coefficient of -1.0, G = 600 and p =
        // 0.5 gives (-1000 + 600) * 0.5 = -200. A result of 0 leaves the wind text empty and the
        // wind share out of the selector.
        const float wU = Half1((static_cast<double>(q) * cMinus + G) * p);
        if (wU != 0) selector += 100;

        TimberStresses st;
        const std::string stress = TimberAllowStress(Wood(), species, selector, st, D);
        const float E = st.young * 1000;
        const CaseSection s = CaseSectionOf(B, D);
        const std::string fault = InputFault(L, G);
        // Whichever of the section values or the modulus is 0, the product is 0 and the case is
        // reported as not checked, with the wind text left empty.
        if (!fault.empty() || s.A * s.I * s.Z * E == 0) {
            text = NotChecked(home::kRafters, "垂木", name, L, B, D, E, fault);
            span = canti ? -L : L;
            return;
        }

        // A failure names the case where its values are set.
        const std::string mend = CaseMend("垂木(T)", name, "断面・垂木ピッチ・荷重");
        // The span parameter hides the output of the same name, so that the caller can pass either
        // the horizontal or the sloped length.
        auto check = [&](float span, float w, float fb, float fs, int16_t limit,
                         const char* label, bool* over = nullptr) {
            return CaseCheckText(home::kRafters, span, w, canti, fb, fs, E, s, limit, label, over,
                                 mend);
        };

        text = "スパン L = " + F(L, "0.000") + kP;
        // A width above one module is called a load width, since it is no longer a usual rafter
        // spacing.
        text += (p > Module() ? "負担巾 = " : "垂木ピッチ @ = ") + F(p, "0.000") + kP;
        text += stress + kP;
        if (condition != 0)
            text += "ｼｽﾃﾑ係数 = " + F(c, "0.00") + SystemFactorText(condition) + kP;
        text += CaseSectionText(B, D, s) + kP + kP;
        if (wL != 0)
            text += RoofLongText(
                G, p, wL, check(L, wL, st.fbLong * c, st.fsLong * c, Delta_GL(), "垂木の長期荷重"));
        // Wind acts at right angles to the roof, so its checks use the length along the slope,
        // while weight and snow use the horizontal span. The slope is a rise per 10: at 4, a span
        // of 2.0 becomes 2.0 * sqrt(1.16), about 2.154.
        const float Ls = VQmyLib::Round(L * std::sqrt(1 + (slope / 10.0) * (slope / 10.0)), 53);
        if (wS0 > 0) {
            const std::string t =
                snow.heavy ? check(L, snow.w, 1.3f * st.fbLong * c, 1.3f * st.fsLong * c,
                                   Delta_07S(), "垂木の長期積雪荷重")
                           : check(L, snow.w, 0.8f * st.fbShort * c, 0.8f * st.fsShort * c,
                                   Delta_GPS(), "垂木の短期積雪荷重");
            text += RoofSnowText(snow, mu_, snowCheck_, wL, gamma, depth, p, t);
        }
        if (wU != 0) {
            const std::string up =
                wU < 0 ? check(Ls, std::fabs(wU), st.fbShort, st.fsShort, Delta_GPW(), "垂木の風荷重")
                       : std::string();
            // Without a positive coefficient there is no downward load to check; downRan passes
            // that on, so that the report can tell a skipped check from one that was met.
            const bool downRan = cPlus > 0;
            const float wD = downRan ? Half1((static_cast<double>(q) * cPlus + G) * p) : 0.0f;
            bool downOver = false;
            const std::string down =
                downRan ? check(std::fabs(Ls), wD, st.fbShort, st.fsShort, Delta_GPW(),
                                "垂木の< 風圧力吹き下げ時 >", &downOver)
                        : std::string();
            wind = RoofWindText({.peak = peak, .er = RoofWindEr(g, peak, peak_.er), .vo = peak_.vo,
                                 .q = q, .G = G, .width = p, .cMinus = cMinus, .wUp = wU, .up = up,
                                 .cPlus = cPlus, .wDown = wD, .down = down, .downRan = downRan,
                                 .downOver = downOver});
        }
        span = canti ? -L : L;
        // The sign follows that of the span, so the wind sketch can show a cantilever as well.
        slopedLength_ = canti ? -Ls : Ls;
    } catch (const std::exception&) {
        // A case that cannot be read yields nothing.
        text.clear();
        wind.clear();
    }
}

int16_t VQTaruki::PrintOut(int16_t startPage, intptr_t window, const std::string& title) {
    // Runs before the chapter is opened, so a missing or unknown species stops the work with
    // nothing started.
    if (Calc() == 0) return 0;
    if (!ChapterOpen(startPage, window, kHeading)) return 0;
    VqPrint& p = ChapterEngine();
    RoofChapterTop(p, title, kHeading);
    if (AddCount() == 0) AddDataInit();
    for (int16_t n = 1; n <= AddCount(); ++n) {
        float span = 0;
        std::string name, text, wind;
        Calc2(n, span, name, text, wind);
        // Only unreadable, empty or unknown-species records come back without a text; a case that
        // could not be checked has one and is printed.
        if (text.empty()) continue;
        if (InitialCase(n))
            InitialCaseCheck("垂木", name, "スパン L = " + F(std::fabs(span), "0.000") + " m",
                             "垂木(T)");
        if (NearBottom(p, 60)) p.EndPage();
        // In its box left of the text, however long or steep the span.
        RoofCaseBlock(p, name, span, yanekoubai_, SketchScale(span, yanekoubai_, false), text);
        // The wind part is a second block with its own sketch, drawn at the sloped length. It may
        // move to a new page apart from the main text.
        if (!wind.empty()) {
            p.OneLinePrint("");
            if (NearBottom(p, 60)) p.EndPage();
            const float w = p.CurrentY();
            float scale = SketchScale(slopedLength_, yanekoubai_, true), hiuti = 0;
            p.TarukiDraw(2, 5, w + 15, slopedLength_, yanekoubai_, scale, hiuti);
            p.OutPutBox(55, w, wind);
            p.SetCurrentY(p.CurrentMaxY());
        }
        // Near the bottom the page ends here, so the blank line is needed only between cases that
        // share a page.
        if (NearBottom(p, 80))
            p.EndPage();
        else
            p.OneLinePrint("");
    }
    return static_cast<int16_t>(p.pageCount());
}

}  // namespace zel
