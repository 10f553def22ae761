/*
 * Checks floor joists as single-span beams under the load kind each case names and prints them as
 * a chapter. PrintOut makes a standard case if none exists, has Calc2 turn a record into report
 * text, and sets the text beside a sketch of the beam. The standard case is built from the
 * project's member parts, panel spans and floor load, with fallbacks wherever a value is 0. Its
 * exact text is kept in madeCase_, which is how InitialCase later tells it from entered cases.
 */
#include "members/vqneda.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/derived_values.h"
#include "loads/tracing_searches.h"
#include "materials/finish_lists.h"
#include "materials/structure.h"
#include "materials/vqdatabase.h"
#include "model/records.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kP = "\r\n\r\n";
constexpr const char* kHeading = "根太の設計";

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }
float WholeHalfEven(double v) { return static_cast<float>(RoundHalfEven(v, 0)); }

}  // namespace

// Walks the panels of one kind, storey by storey, and keeps the largest distance between the two
// supports of a panel.
float VQNeda::NedaMaxSpan(int16_t kind, VQGene* gene) {
    if (kind != kind::kFlor && kind != kind::kBalc) return -1;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    float longest = 0;
    // Level 1 is left out and the level above the last storey is included: two storeys visit
    // levels 2 and 3.
    for (int16_t level = 2; level <= gModel.StoreyCount + 1; ++level) {
        if (!a.HasLevel(level)) continue;
        for (int32_t n = 1; n <= a.Capacity(); ++n) {
            const MemberRec& m = a.At(level, n);
            // An empty slot ends the list of a level, while a deleted one is only a gap in it.
            // Ending at a deleted slot would lose the panels after it.
            if (IsEmptySlot(m.x1)) break;
            if (IsDeletedSlot(m.x1)) continue;
            if (FinishDamyIndex(kind, static_cast<int16_t>(RoundHalfEven(m.p1, 0)), gene) <= 0)
                continue;
            float nearPos = 0, farPos = 0;
            // A span needs a support on both sides; one side alone is no span.
            if (!PanelSupportExtent(m, kind, level, nearPos, farPos).Both()) continue;
            // The absolute value makes the order of the two positions irrelevant: supports at 1.82
            // and 4.55 give 2.73.
            longest = std::max(longest, std::fabs(farPos - nearPos));
        }
    }
    return longest;
}

// Three sources are tried in turn: the limit set here, the database's, and the built-in one. With
// the first two at 0, index 1 gives 300. The bound on the last line keeps a larger index from
// reading past the table.
int16_t VQNeda::LimitShown(size_t i) const {
    if (Delta(i) != 0) return Delta(i);
    VQdatabase* db = MaterialDatabase();
    int16_t stored = 0;
    if (db)
        stored = i == 0   ? db->Delta_Neda_GL()
                 : i == 1 ? db->Delta_Neda_07S()
                          : db->Delta_Neda_GPS();
    if (stored != 0) return stored;
    constexpr int16_t kDefaults[] = {600, 300, 225};
    return i < 3 ? kDefaults[i] : int16_t{0};
}

// Both kinds are ones NedaMaxSpan accepts, so its -1 cannot come through here, and 0 means that no
// panel qualified.
float VQNeda::SpanDefault() {
    return std::max(NedaMaxSpan(kind::kFlor, Gene()), NedaMaxSpan(kind::kBalc, Gene()));
}

// Dead load plus live load for the slab. Without a database only the dead load counts, and without
// a project the result is 0, which Weight takes as still unset and asks for again.
float VQNeda::WeightDefault() {
    VQGene* g = Gene();
    if (!g) return 0;
    VQFlor& floor = g->FinishFlor();
    float w = floor.SlabLoad(1);
    if (VQdatabase* db = MaterialDatabase()) w += db->LL().LLSlab(floor.LiveLoad(1));
    return w;
}

float VQNeda::Weight() {
    if (weight_ == 0) weight_ = WeightDefault();
    return weight_;
}

float VQNeda::PitDefault() {
    // The member parts are asked only while no species is set, because an entered species means
    // the part is not in use. Their spacing is in millimetres, so 455 becomes 0.455, and a spacing
    // of 0 falls through to half a module.
    if (VQGene* g = Gene(); g && Material().empty()) {
        std::string name;
        int16_t index = 0, pit = 0;
        float b = 0, d = 0;
        if (g->GetMaterial(4, name, index, b, d, pit) > 0 && pit > 0) return pit / 1000.0f;
    }
    return Module() / 2;
}

void VQNeda::GetNedaMaterial() {
    if (Material().empty()) {
        VQGene* g = Gene();
        std::string name;
        int16_t index = 0, pit = 0;
        float b = 0, d = 0;
        if (!g || g->GetMaterial(4, name, index, b, d, pit) <= 0) return;
        SetMaterialRaw(name);
        SetBDRaw(b, d);
        SetPitRaw(pit / 1000.0f);
    }
    // Width and depth are completed separately, so a part of 0 x 120 becomes 50 x 120.
    SetBDRaw(BDbStored() == 0 ? 50.0f : BDbStored(), BDdStored() == 0 ? 105.0f : BDdStored());
}

void VQNeda::NedaCalcInit() {
    if (weight_ == 0) weight_ = WeightDefault();
    if (SpanStored() == 0) SetSpanRaw(Module());
    if (PitStored() == 0) SetPitRaw(Module() / 2);
}

// The material comes first because it may bring a spacing; NedaCalcInit would otherwise put half a
// module in its place. The weight is zeroed so that the project's current floor load is read.
void VQNeda::AddDataInit() {
    GetNedaMaterial();
    weight_ = 0;
    // The longest floor span first; a plan without floors takes a module.
    Span();
    NedaCalcInit();
    madeCase_ = StandardCaseText();
    AddData(madeCase_, 0);
}

bool VQNeda::InitialCase(int16_t n) {
    // The dialog writes the same ten fields under the same name: only the
    // case the program made itself is known to be no one's entry.
    const std::string record = GetAddData(n);
    // The comparison is of the whole text, so changing one field makes the case count as entered.
    // The emptiness test matters while madeCase_ is still empty, when a missing record would match
    // it.
    return !record.empty() && record == madeCase_;
}

// The field order has to agree with the positions Calc2 reads. The spacing is stored in metres but
// written in millimetres, 0.455 as 455, and the two closing zeros mean no cantilever and a
// long-term load.
std::string VQNeda::StandardCaseText() {
    const float span = Span();
    const std::string fields[] = {gModel.StoreyCount == 3 ? "２，３階 床根太" : "床根太",
                                  F(span == 0 ? Module() : span, "0.000"),
                                  F((PitStored() == 0 ? Module() / 2 : PitStored()) * 1000.0, "0"),
                                  F(WeightDefault(), "0"),
                                  F(BDbStored(), "0"),
                                  F(BDdStored(), "0"),
                                  std::to_string(SpeciesIndex(Material())),
                                  Material(),
                                  "0",
                                  "0"};
    std::string text;
    for (const std::string& f : fields) text += (text.empty() ? "" : ",") + f;
    return text;
}

void VQNeda::Calc2(int16_t n, float& span, std::string& text) {
    // The same string carries the label in and the report out, so the label is copied before the
    // string is cleared.
    const std::string label = text.empty() ? std::string("根太") : text;
    span = 0;
    text.clear();
    const std::string record = GetAddData(n);
    if (record.empty()) return;
    try {
        const CaseFields f(record);
        const std::string name = f.Text(1);
        const float L = f.Num(2), p = f.Num(3), W = f.Num(4), B = f.Num(5), D = f.Num(6);
        const int16_t species = f.Whole(7);
        const int16_t canti = f.Whole(9) == 1 ? 1 : 0;
        // A record of nine fields has no load kind and is checked as long-term.
        const int16_t kindOfLoad = f.Count() == 9 ? int16_t{0} : f.Whole(10);
        if (species > SpeciesCount()) {
            ErrNgMended(home::kJoists, "根太：ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。",
                        CaseMend("根太(N)", name, "使用材料"), {0, name});
            return;
        }
        const int16_t condition = owner_ ? owner_->CalcCondition_Neda() : int16_t{0};
        const double c = SystemFactor(condition);
        // The load kind decides the stress selector, the deflection limit and the strength factor,
        // and the three choices have to stay in step. Kind 2, for example, goes with selector
        // 1000, limit 2 and 0.8 of the short-term strength.
        const int16_t selector = kindOfLoad == 1 ? 10 : kindOfLoad == 2 ? 1000 : 1;
        // The limit the design conditions show, never a stored 0 that
        // would drop the deflection check unseen.
        const int16_t limit = LimitShown(kindOfLoad == 1 ? 1 : kindOfLoad == 2 ? 2 : 0);
        TimberStresses st;
        const std::string stress = TimberAllowStress(Wood(), species, selector, st, D);
        // The strengths are rounded to whole numbers after the system factor is applied: a
        // long-term strength of 10 with a factor of 1.25 gives 1.3 * 10 * 1.25 = 16.25 under kind
        // 1, and 16 is used.
        float fb = 0, fs = 0;
        if (kindOfLoad == 1) {
            fb = WholeHalfEven(1.3 * st.fbLong * c);
            fs = WholeHalfEven(1.3 * st.fsLong * c);
        } else if (kindOfLoad == 2) {
            fb = WholeHalfEven(0.8 * st.fbShort * c);
            fs = WholeHalfEven(0.8 * st.fsShort * c);
        } else {
            fb = WholeHalfEven(st.fbLong * c);
            fs = WholeHalfEven(st.fsLong * c);
        }
        const float E = st.young * 1000;
        const CaseSection s = CaseSectionOf(B, D);
        // A case without a section or a modulus cannot be checked: said so,
        // never passed over as if it had been.
        const std::string fault = InputFault(L, W);
        // A zero in any of the four values makes the product zero, so one test covers a missing
        // section and a missing modulus.
        if (!fault.empty() || s.A * s.I * s.Z * E == 0) {
            text = "[ " + name + " ]" + kP + NotChecked(home::kJoists, "根太", name, L, B, D, E, fault);
            span = canti ? -L : L;
            return;
        }
        // Load per area times spacing gives load per length; the division turns the spacing into
        // metres. For 1800 at 455 that is 819 N/m.
        const float w = VQmyLib::Round(static_cast<double>(W) * p / 1000, 52);
        BeamCheckResult r;
        // A finding names the case and where its values are set.
        std::string t = label + "：[ " + name + " ]";
        const std::string mend = CaseMend("根太(N)", name, "断面・根太間隔・荷重");
        // The text is still empty at this point, so a check that does not complete leaves the case
        // out of the chapter.
        if (SimpleBeamCheck(home::kJoists, L, w, canti, fb, fs, E, s.A, s.Z, s.I, r, t, limit, mend) != 1) return;
        text = "[ " + name + " ]" + kP + "スパン L = " + F(L, "0.000") + kP + "根太間隔 @ = " +
               F(p, "0") + kP + stress + kP;
        if (condition != 0)
            text += "ｼｽﾃﾑ係数 = " + F(c, "0.00") + SystemFactorText(condition) + kP;
        text += CaseSectionText(B, D, s) + kP;
        text += "w = " + F(W, "0") + " * " + F(p / 1000.0, "0.000") + " = " + F(w, "0.0") +
                " N/m" + kP + t;
        span = canti ? -L : L;
    } catch (const std::exception&) {
        text.clear();
    }
}

int16_t VQNeda::PrintOut(int16_t startPage, intptr_t window, const std::string& title) {
    if (!ChapterOpen(startPage, window, kHeading)) return 0;
    VqPrint& p = ChapterEngine();
    if (ChapterPageBreak) p.SetCurrentY(ChapterPageBreak("PNEDA"));
    p.SetFontSize(9);
    ChapterHeading(p, title, kHeading);
    p.OneLinePrint("");
    if (AddCount() == 0) AddDataInit();
    int printed = 0;
    for (int16_t n = 1; n <= AddCount(); ++n) {
        float span = 0;
        // Declared inside the loop on purpose: Calc2 would take the report of the previous case as
        // its label.
        std::string text;
        Calc2(n, span, text);
        if (text.empty()) continue;
        if (InitialCase(n))
            InitialCaseCheck("根太", CaseFields(GetAddData(n)).Text(1),
                             "スパン L = " + F(std::fabs(span), "0.000") + " m", "根太(N)");
        // A case that would run past the page starts the next one whole.
        if (printed > 0 && p.CurrentY() + p.TextHeigh(text) > p.PrintAreaY()) {
            p.EndPage();
            printed = 0;
        }
        const float y = p.CurrentY();
        // A case is one block.
        p.BlockStart(y);
        // In its box left of the text, however long the span.
        p.SimpleBeam(15, y + 5, span, SketchScale(span, 0, false));
        p.OutPutBox(50, y, text);
        // Sketch and text both start at y, so the next case has to begin below the lower end of
        // the two.
        p.SetCurrentY(p.CurrentMaxY());
        // At most three cases a page.
        if (++printed == 3) {
            p.EndPage();
            printed = 0;
        } else {
            for (int i = 0; i < 3; ++i) p.OneLinePrint("");
        }
    }
    return static_cast<int16_t>(p.pageCount());
}

}  // namespace zel
