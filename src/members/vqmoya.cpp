/*
 * Checks roof purlins case by case and prints the results as one chapter. PrintOut drives the
 * work: MoyaCalcInit prepares the snow mode, the shape factor, the defaults and the peak wind,
 * AddDataInit makes a standard case when the list is empty, and Calc2 turns a record into report
 * text that is then laid out on pages. Calc2 reads what the preparation left in snowMode_, mu_ and
 * peak_, so the preparation has to come first. A stored weight or span of 0 means unset and is
 * replaced by a default.
 */
#include "members/vqmoya.h"

#include <cmath>
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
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

// The project's roof load is fetched on first use and then kept. AddDataInit sets the field back
// to 0 so that the next preparation fetches it anew.
float VQMoya::RoofWeight() {
    if (roofWeight_ == 0) roofWeight_ = RoofWeightOfProject(Gene());
    return roofWeight_;
}

float VQMoya::WindLoad() {
    // The peak pressure of the last preparation, else the stored value, else
    // the project's velocity pressure; only a stored value is written to the
    // project file, whose reader takes none back.
    if (peak_.q != 0) return peak_.q;
    if (windLoad_ != 0) return windLoad_;
    if (windDefault_ == 0 && Gene()) windDefault_ = VelocityPressureDefault();
    return windDefault_;
}

// An unset rafter span becomes 1.5 modules, so a module of 0.91 gives 1.365.
float VQMoya::TarukiSpan() {
    if (tarukiSpan_ == 0) tarukiSpan_ = 1.5f * Module();
    return tarukiSpan_;
}

void VQMoya::GetMoyaMaterial() {
    int16_t pit = 0;
    if (!PartMaterial(6, pit)) SetBDRaw(105, 105);
}

// Fills only spans and weights that are still 0, so entered values survive a repeated call.
// PrintOut may run it twice, once directly and once through AddDataInit.
void VQMoya::MoyaCalcInit() {
    VQGene* g = Gene();
    slope_ = g ? g->Yanekoubai() : 0.0f;
    const AreaLoadSource src = LoadSource();
    snowMode_ = SnowModeGet(src);
    // The factor stays 1, which leaves the snow load as it is, unless koubaiCheck_ asks for the
    // reduction by slope.
    mu_ = koubaiCheck_ == 1 ? RoofShapeFactorCalc(src, slope_, 0) : 1.0f;
    if (roofWeight_ == 0) roofWeight_ = RoofWeightOfProject(g);
    const float module = Module();
    if (SpanStored() == 0) SetSpanRaw(2 * module);
    if (tarukiSpan_ == 0) tarukiSpan_ = 1.5f * module;
    if (!g) return;
    // The whole record is replaced, which also drops coefficients that a 16-field case put there
    // earlier. Without a project the previous record stays.
    peak_ = RoofPeakWindOf(*g, slope_);
}

// The material has to be set before the case text is built, because the text takes species and
// section from it. Zeroing the weight makes the preparation read the project's current load.
void VQMoya::AddDataInit() {
    GetMoyaMaterial();
    roofWeight_ = 0;
    MoyaCalcInit();
    madeCase_ = StandardCaseText();
    AddData(madeCase_, 0);
}

bool VQMoya::InitialCase(int16_t n) { return RoofStandardCase(n, "標準母屋"); }

// The order of the fields is the one Calc2 reads by position: field 10 is the cantilever flag, 11
// the snow unit weight and 12 the snow depth. Exactly 13 fields also tell Calc2 to use the peak
// wind pressure, so adding one here would change the wind load of the standard case.
std::string VQMoya::StandardCaseText() {
    VQGene* g = Gene();
    const std::string fields[] = {"標準母屋",
                                  F(Span(), "0.000"),
                                  F(TarukiSpan(), "0.000"),
                                  F(RoofWeightOfProject(g), "0"),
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
    return text;
}

void VQMoya::Calc2(int16_t n, float& span, std::string& name, std::string& text) {
    span = 0;
    name.clear();
    text.clear();
    const std::string record = GetAddData(n);
    if (record.empty()) return;
    try {
        const CaseFields f(record);
        const RoofCaseHead h = RoofCaseHeadOf(f);
        name = h.name;
        const float L = h.L, b = h.width, G = h.G, qCase = h.q, B = h.B, D = h.D;
        const int16_t species = h.species;
        const int16_t canti = f.Whole(10) == 1 ? 1 : 0;
        const float gamma = f.Num(11), depth = f.Num(12);
        // A 13-field record has no field 14 to ask, so its length alone selects the peak pressure;
        // longer records choose with the flag.
        const bool peak = f.Count() == 13 || f.Whole(14) == 1;
        if (species > SpeciesCount()) {
            ErrNgMended(home::kPurlins, "母屋：ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。",
                        CaseMend("母屋(M)", name, "使用材料"), {0, name});
            return;
        }
        // The coefficients go into peak_ itself, from where the wind loads below and the CoefMinus
        // and CoefPlus getters take them. A shorter record leaves them as they are.
        if (f.Count() >= 16) {
            peak_.cMinus = f.Num(15);
            peak_.cPlus = f.Num(16);
        }
        VQGene* g = Gene();
        const float wL = Half2(static_cast<double>(G) * b);
        // Snow mode 0 gives a load of 0, and that later leaves the snow part out of the report.
        const float wS0 = snowMode_ >= 1 ? Half2(static_cast<double>(gamma) * depth * b * mu_) : 0.0f;
        const RoofSnow snow = RoofSnowOf(g, wL, wS0, snowCheck_);
        int16_t selector = snow.selector;
        // The peak pressure is what the last preparation left in WindLoad.
        const float q = peak ? WindLoad() : qCase;
        // Suction and weight act against each other, so the sign tells which one wins. With q =
        // 1000, a coefficient of -1.0, G = 300 and b = 1.5 the load is (-1000 + 300) * 1.5 =
        // -1050, an uplift.
        const float wU = Whole((static_cast<double>(q) * peak_.cMinus + G) * b);
        // The wind share has to be in the selector before the allowable stresses are looked up
        // with it.
        if (wU != 0) selector += 100;

        TimberStresses st;
        const std::string stress = TimberAllowStress(Wood(), species, selector, st, D);
        const float E = st.young * 1000;
        const CaseSection s = CaseSectionOf(B, D);
        const std::string fault = InputFault(L, G);
        // One product tests area, inertia, section modulus and Young's modulus together, since a
        // single zero makes it zero. The case still gets a text, so the chapter shows that it was
        // not checked.
        if (!fault.empty() || s.A * s.I * s.Z * E == 0) {
            text = NotChecked(home::kPurlins, "母屋", name, L, B, D, E, fault);
            span = canti ? -L : L;
            return;
        }
        // A failure names the case where its values are set.
        const std::string mend = CaseMend("母屋(M)", name, "断面・母屋スパン・垂木スパン・荷重");
        auto check = [&](float w, float fb, float fs, int16_t limit, const char* label,
                         bool* over = nullptr) {
            return CaseCheckText(home::kPurlins, L, w, canti, fb, fs, E, s, limit, label, over,
                                 mend);
        };

        text = "スパン L = " + F(L, "0.000") + kP + "垂木スパン L = " + F(b, "0.000") + kP;
        text += stress + kP;
        text += CaseSectionText(B, D, s) + kP + kP;
        const std::string longTerm = check(wL, st.fbLong, st.fsLong, Delta(0), "母屋の長期荷重");
        if (!longTerm.empty()) text += RoofLongText(G, b, wL, longTerm);
        // Heavy snow counts as a long-term load at 1.3 times the long-term strength, other snow as
        // a short-term load at 0.8 times the short-term strength. Strengths of 10 and 20 would
        // give 13 and 16. Each has its own deflection limit.
        if (wS0 > 0) {
            const std::string t =
                snow.heavy
                    ? check(snow.w, 1.3f * st.fbLong, 1.3f * st.fsLong, Delta(1), "母屋の長期積雪荷重")
                    : check(snow.w, 0.8f * st.fbShort, 0.8f * st.fsShort, Delta(2),
                            "母屋の短期積雪荷重");
            text += RoofSnowText(snow, mu_, snowCheck_, wL, gamma, depth, b, t);
        }
        // Uplift is checked only for a negative load and with its absolute value; a positive one
        // means the weight holds the roof down. The downward check runs only with a positive
        // coefficient, and downRan tells the report which of the two took place.
        if (wU != 0) {
            const std::string up =
                wU < 0 ? check(std::fabs(wU), st.fbShort, st.fsShort, Delta(3), "母屋の風荷重")
                       : std::string();
            const bool downRan = peak_.cPlus > 0;
            const float wD =
                downRan ? Whole(std::fabs(static_cast<double>(q) * peak_.cPlus + G) * b) : 0.0f;
            bool downOver = false;
            const std::string down =
                downRan ? check(wD, st.fbShort, st.fsShort, Delta(3), "母屋の風荷重", &downOver)
                        : std::string();
            text += RoofWindText({.peak = peak, .er = RoofWindEr(g, peak, peak_.er), .vo = peak_.vo,
                                  .q = q, .G = G, .width = b, .cMinus = peak_.cMinus, .wUp = wU,
                                  .up = up, .cPlus = peak_.cPlus, .wDown = wD, .down = down,
                                  .downRan = downRan, .downOver = downOver});
        }
        span = canti ? -L : L;
    } catch (const std::exception&) {
        // An empty text is the sign for PrintOut to pass over the case, so a half-built one must
        // not remain.
        text.clear();
    }
}

int16_t VQMoya::PrintOut(int16_t startPage, intptr_t window, const std::string& title) {
    if (!ChapterOpen(startPage, window, kHeading)) return 0;
    if (Material().empty()) {
        ErrFatalMsg(home::kPurlins, "母屋使用材料 が登録されていません。", "エラーメッセージ");
        return 0;
    }
    VqPrint& p = ChapterEngine();
    try {
        MoyaCalcInit();
        if (AddCount() == 0) AddDataInit();
        struct Case {
            float span = 0;
            std::string name, text;
        };
        std::vector<Case> cases;
        // All texts are made before anything is printed, because the room kept for the heading
        // depends on the height of the first case.
        for (int16_t n = 1; n <= AddCount(); ++n) {
            Case c;
            Calc2(n, c.span, c.name, c.text);
            if (c.text.empty()) continue;
            if (InitialCase(n)) {
                // Calc2 does not hand back the rafter span, so the record is read again for it.
                const CaseFields f(GetAddData(n));
                InitialCaseCheck("母屋", c.name,
                                 "スパン L = " + F(std::fabs(c.span), "0.000") + " m, 垂木スパン L = " +
                                     F(RoofCaseHeadOf(f).width, "0.000") + " m",
                                 "母屋(M)");
            }
            cases.push_back(std::move(c));
        }
        // A case's last lines never open a page alone, and the heading never
        // ends one: a case starts on a page where it fits, the first with the
        // heading; a case taller than a page starts at a page's top, so that
        // it goes on once, where a paragraph of it ends.
        const float page = p.PrintAreaY();
        const float heading = 20;
        // At least 120 is asked for, more if the first case needs it, but never more than a page.
        // On a page of 250, a first case of 180 asks for 200 and one of 300 asks for 250.
        float room = 120;
        if (!cases.empty())
            room = std::max(room, std::min(RoofCaseHeight(p, cases.front().text) + heading, page));
        RoofChapterTop(p, title, kHeading, room);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const float h = RoofCaseHeight(p, cases[i].text);
            // The content test keeps a tall case from leaving an empty page before it, and the cap
            // lets such a case start at the top of a page.
            if (i > 0 && p.PageHasContent() && NearBottom(p, std::min(h, page - heading)))
                p.EndPage();
            RoofCaseBlock(p, cases[i].name, cases[i].span, 0, 10, cases[i].text);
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
