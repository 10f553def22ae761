/*
 * Keeps the check cases of rafters, purlins and joists as comma-separated records and supplies the
 * arithmetic, report texts and page layout their checks share. SecondaryCaseText builds a record
 * from dialog fields, AddDataChecked stores it, and CaseFields reads it back by field numbers that
 * start at 1. For a roof case the section and loads are worked out first, CaseCheckText makes the
 * check, the Roof...Text functions wrap its result, and RoofCaseBlock prints it beside a sketch. A
 * span, pitch or section of 0 means not set and is replaced by a default when first read. Storing
 * or deleting a case marks the project as changed.
 */
#include "members/secondary_member.h"

#include <algorithm>
#include <cmath>

#include "common/field_values.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/area_loads.h"
#include "materials/database_wood.h"
#include "materials/structure.h"
#include "materials/vqdatabase.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "print/chapter_job.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

}  // namespace

// ---- case fields ----

CaseFields::CaseFields(const std::string& record) : f_(SplitFields(record)) {}

// A number outside the record gives an empty string, so callers may ask for optional fields
// without checking the count. The result is a reference, either into this object or to the static
// empty text, so it must not outlive the object.
const std::string& CaseFields::Text(int n) const {
    static const std::string kNone;
    return n >= 1 && static_cast<size_t>(n) <= f_.size() ? f_[static_cast<size_t>(n - 1)] : kNone;
}

// Text that gives no finite number, or one near the end of the float range, reads as 0, so the
// cast stays defined.
float CaseFields::Num(int n) const {
    const double v = Val(Text(n));
    return std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : 0.0f;
}

// Rounds half to even and holds the value at the ends of the 16-bit range: "2.5" gives 2 and
// "40000" gives 32767.
int16_t CaseFields::Whole(int n) const {
    const double v = RoundHalfEven(Num(n), 0);
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// A case counts as the standard one in two ways: it has exactly 13 fields and the given name, or
// its text equals madeCase_ character for character. Editing a single field of the latter
// therefore ends the match.
bool SecondaryMemberData::RoofStandardCase(int16_t n, const std::string& name) const {
    const std::string record = GetAddData(n);
    if (record.empty()) return false;
    const CaseFields f(record);
    return (f.Count() == 13 && f.Text(1) == name) || record == madeCase_;
}

// Any kind other than rafter or purlin gets the joist menu.
std::string CaseMenu(const std::string& kind) {
    return kind == "垂木" ? "垂木(T)" : kind == "母屋" ? "母屋(M)" : "根太(N)";
}

std::string CaseMend(const std::string& menu, const std::string& name, const std::string& what) {
    return "  (計算(C) → 部材計算(M) → " + menu + " の [ " + name + " ] で\r\n   " + what +
           "を見直してください)";
}

void SecondaryMemberData::InitialCaseCheck(const std::string& kind, const std::string& name,
                                           const std::string& spans, const std::string& menu) {
    // A pass on values nobody entered is no pass of the house's member.
    ErrResultCheck("確認: " + kind + " [ " + name + " ] は検討ケースの入力がなく、標準の値 (" +
                   spans + ") で検定しています\r\n  (計算(C) → 部材計算(M) → " + menu +
                   " で実際のスパン・断面・荷重のケースを設定し、印刷し直してください)");
}

CaseSection CaseSectionOf(float B, float D) {
    CaseSection s;
    const double b = B, d = D;
    s.A = VQmyLib::Round(b * d / 100, 41);
    s.I = VQmyLib::Round(b * d * d * d / 12 / 10000, 41);
    // Z comes from the already rounded I, not afresh from B and D, so the order of these lines
    // matters. A depth of 0 gives 0 instead of a division by zero.
    s.Z = d != 0 ? VQmyLib::Round(static_cast<double>(s.I) * 2 / d * 10, 41) : 0.0f;
    return s;
}

std::string CaseSectionText(float B, float D, const CaseSection& s) {
    return "B * D = " + ShortestText(B) + " * " + ShortestText(D) + "   A = " +
           FormatNumber(s.A, "0.0") + "   Z = " + FormatNumber(s.Z, "0.0") + "   I = " +
           FormatNumber(s.I, "0.0");
}

// Runs the simple beam check and returns its text behind the label. An empty string means that no
// check was made, and over is then false. The caller may pass null for over if it does not need
// it.
std::string CaseCheckText(const FindingHome& home, float L, float w, int16_t canti, float fb,
                          float fs, float E, const CaseSection& s, int16_t limit,
                          const std::string& label, bool* over, const std::string& mend) {
    BeamCheckResult r;
    std::string t = label;
    const bool made =
        SimpleBeamCheck(home, L, w, canti, fb, fs, E, s.A, s.Z, s.I, r, t, limit, mend) == 1;
    if (over) *over = made && r.over;
    return made ? t : std::string();
}

// ---- rafters and purlins ----

namespace {

constexpr const char* kPara = "\r\n\r\n";  // every line of a case text ends so

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

}  // namespace

RoofCaseHead RoofCaseHeadOf(const CaseFields& f) {
    RoofCaseHead h;
    h.name = f.Text(1);
    h.L = f.Num(2);
    h.width = f.Num(3);
    // The load width may be entered in metres or millimetres. Anything above 10 is taken as
    // millimetres, so 455 becomes 0.455 while 0.455 stays.
    if (h.width > 10) h.width /= 1000;
    h.G = f.Num(4);
    h.q = f.Whole(5);
    h.B = f.Num(6);
    h.D = f.Num(7);
    h.species = f.Whole(8);
    return h;
}

// Each value is rounded before the next one uses it, so the printed formula can be recalculated
// from its printed numbers. With er 0.80 and vo 34, q is 0.6 * 0.64 * 1156 = 443.9, rounded to
// 444.
RoofPeakWind RoofPeakWindOf(VQGene& g, float slope) {
    RoofPeakWind w;
    w.vo = g.WZoneVoValue();
    const int16_t category = g.WZoneSodoKubun();
    const float H = g.EarthHei();
    w.er = static_cast<float>(RoundHalfEven(PeakWindEr(category, H), 2));
    w.q = static_cast<float>(RoundHalfEven(0.6 * static_cast<double>(w.er) * w.er * w.vo * w.vo, 0));
    w.cMinus = static_cast<float>(RoundHalfEven(RoofPeakWindCoef(slope, 0, category, H), 2));
    w.cPlus = static_cast<float>(RoundHalfEven(RoofPeakWindCoef(slope, 1, category, H), 2));
    return w;
}

// The peak check keeps the factor it was given, and so does a call without general project data.
// Otherwise the factor is calculated from the terrain category and height, and its explanatory
// text is dropped.
float RoofWindEr(VQGene* g, bool peak, float peakEr) {
    if (peak || !g) return peakEr;
    std::string unused;
    return ExposureFactorEr(g->WZoneSodoKubun(), g->EarthHei(), unused);
}

RoofSnow RoofSnowOf(VQGene* g, float wL, float wS0, int16_t snowCheck) {
    RoofSnow s;
    s.heavy = g && g->SnowZone() == 1;
    // Without general project data the shares are 70 percent for the long term and 35 for the
    // short.
    const float lp = g ? g->SnowLpercent() : 70.0f, sp = g ? g->SnowSpercent() : 35.0f;
    s.share = s.heavy ? lp : sp;
    // The share reduces the snow alone, and the dead load is added in full: with snow 1000, dead
    // load 300 and a share of 35 percent, w is 650. Without snow neither w nor the selector is set
    // here.
    if (wS0 > 0) {
        s.w = (snowCheck == 1 ? wS0 * s.share / 100 : wS0) + wL;
        s.selector = s.heavy ? 11 : 1001;
    }
    return s;
}

std::string RoofLongText(float G, float width, float wL, const std::string& check) {
    return std::string("[ 長期 ]") + kPara + "w = " + F(G, "0") + " * " + F(width, "0.000") +
           " = " + F(wL, "0.0") + " N/m" + kPara + check + kPara + kPara;
}

// Formats values that are already calculated and computes no load itself. The snow share and the
// roof shape factor appear only when they apply, so the formula has to follow the same conditions
// as the calculation of snow.w.
std::string RoofSnowText(const RoofSnow& snow, float mu, int16_t snowCheck, float wL, float gamma,
                         float depth, float width, const std::string& check) {
    std::string text = std::string("[ 積雪時 ]") + kPara +
                       (snow.heavy ? "長期積雪で検討する" : "短期積雪で検討する") +
                       (mu != 1 ? "    屋根形状係数　" + F(mu, "0.000") : std::string()) + kPara;
    text += "w = " + F(wL, "0.0") + " + " + F(gamma, "0") + " * " + F(depth, "0");
    if (snowCheck == 1) text += " * " + F(snow.share / 100.0, "0.00");
    text += " * " + F(width, "0.000");
    if (mu != 1) text += " * " + F(mu, "0.000");
    text += " = " + F(snow.w, "0.0") + " N/m" + kPara + check + kPara + kPara;
    return text;
}

std::string RoofWindText(const RoofWindCase& c) {
    // Both directions share this formula. A negative coefficient can outweigh the dead load: (
    // -1.50 * 444 + 300 ) * 0.455 = -166.5 N/m, which lifts the member.
    auto formula = [&c](float coef, float w) {
        return "w = ( Cmax * q  + ﾔﾈ自重 ) * @ = ( " + F(coef, "0.00") + " * " + F(c.q, "0") +
               " + " + F(c.G, "0") + " ) * " + F(c.width, "0.000") + " = " + F(w, "0.0") +
               " N/m" + kPara;
    };
    std::string text =
        std::string("[ 風圧力 ]") + (c.peak ? "    告示第1458号にて局部風圧力で検討する" : "") + kPara;
    text += "q = 0.6 * Er^2 * Vo^2 = 0.6 * " + F(c.er, "0.00") + "^2 * " + F(c.vo, "0") + "^2 = " +
            F(c.q, "0") + " N/㎡" + kPara;
    text += std::string("< 風圧力吹き上げ時 >") + kPara;
    text += "風力係数 Cmax = " + F(c.cMinus, "0.00") + kPara;
    text += formula(c.cMinus, c.wUp);
    // Only a negative load is uplift. When the dead load holds the roof down, a sentence saying so
    // takes the place of the check.
    text += (c.wUp < 0 ? c.up : std::string("吹き上げは生じない")) + kPara;
    // Where the uplift governs the block is left out, unless the downward
    // check failed: a failure the findings name is shown here.
    if (c.downRan && (c.wDown > std::fabs(c.wUp) || c.downOver)) {
        text += std::string("< 風圧力吹き下げ時 >") + kPara;
        text += "風力係数 Cmax = " + F(c.cPlus, "0.00") + kPara;
        text += formula(c.cPlus, c.wDown);
        text += c.down + kPara + kPara;
    }
    return text;
}

// ---- the shared member ----

SecondaryMemberData::SecondaryMemberData(ProjectData* owner, std::vector<int16_t> limits,
                                         const std::vector<int16_t>& defaults)
    : owner_(owner), delta_(std::move(limits)) {
    // The defaults fix how many limits there are. A limit list that is shorter, or empty because
    // there is no database, is filled with zeros, and each zero then takes its default. The order
    // of both lists must therefore agree.
    delta_.resize(defaults.size(), 0);
    for (size_t i = 0; i < delta_.size(); ++i)
        if (delta_[i] == 0) delta_[i] = defaults[i];
}

// The default is fetched at the first reading and kept, which is why this reader is not const. If
// the default itself is 0, it is asked for again next time.
float SecondaryMemberData::Span() {
    if (span_ == 0) span_ = SpanDefault();
    return span_;
}

float SecondaryMemberData::Pit() {
    if (pit_ == 0) pit_ = PitDefault();
    return pit_;
}

// Width and depth take the same default, so a section with neither set is square. Each is filled
// on its own, and setting one leaves the default of the other in place.
float SecondaryMemberData::BDb() {
    if (bdb_ == 0) bdb_ = SectionDefault();
    return bdb_;
}

float SecondaryMemberData::BDd() {
    if (bdd_ == 0) bdd_ = SectionDefault();
    return bdd_;
}

// Cases count from 1. An impossible number gives an empty record, which can be told apart from a
// case without a separate range check.
std::string SecondaryMemberData::GetAddData(int16_t n) const {
    return n >= 1 && n <= AddCount() ? cases_[static_cast<size_t>(n - 1)] : std::string();
}

std::string SecondaryMemberData::AddDataName(int16_t n) const {
    // The name is returned by value, so it is copied before the temporary CaseFields it refers to
    // is gone.
    return CaseFields(GetAddData(n)).Text(1);
}

int16_t SecondaryMemberData::AddData(const std::string& record, int16_t row) {
    return AddDataChecked(record, row, true);
}

// Row 0 appends, and a row from 1 to the count replaces. The return value is the row written, or 0
// when nothing was stored, either because the row does not exist or because the same record is
// already there. A new case is always tested for duplicates, a replacement only on request. With
// that test on, saving a row unchanged also gives 0.
int16_t SecondaryMemberData::AddDataChecked(const std::string& record, int16_t row,
                                            bool checkReplace) {
    if (row < 0 || row > AddCount()) return 0;
    if ((row == 0 || checkReplace) &&
        std::find(cases_.begin(), cases_.end(), record) != cases_.end())
        return 0;
    if (row == 0) {
        cases_.push_back(record);
        row = AddCount();
    } else {
        cases_[static_cast<size_t>(row - 1)] = record;
    }
    DocumentChanged(owner_);
    return row;
}

// Returns how many cases remain. A result of 0 can mean that the last case was deleted or that the
// number was out of range.
int16_t SecondaryMemberData::AddDataDel(int16_t n) {
    if (n < 1 || n > AddCount()) return 0;
    cases_.erase(cases_.begin() + (n - 1));
    DocumentChanged(owner_);
    return AddCount();
}

// Extends a list that may already hold the materials of other members. An entry is added only if
// its text is not found in the list so far.
std::string SecondaryMemberData::UseMatrialList(const std::string& list) {
    std::string out = list.empty() ? std::string() : list + kCrLf;
    const CaseLayout l = Layout();
    auto add = [&out](const std::string& name, const std::string& b, const std::string& d) {
        std::string entry = VQmyLib::StrAlign(name, 32, 0);
        // A name that fills the whole column leaves no blank at its end, so three are added to
        // keep it apart from the section.
        if (entry.empty() || entry.back() != ' ') entry += "   ";
        entry += b + "x" + d;
        if (out.find(entry) == std::string::npos) out += entry + kCrLf;
    };
    if (cases_.empty()) {
        // With no case stored, the member is listed with its standard material and section.
        // AddDataInit has to run before these are read.
        AddDataInit();
        if (!StandardListed()) return out;
        add(Material(), ShortestText(BDb()), ShortestText(BDd()));
        return out;
    }
    for (const std::string& c : cases_) {
        const CaseFields f(c);
        add(f.Text(l.speciesName), f.Text(l.width), f.Text(l.depth));
    }
    return out;
}

// Gives the highest species number in use, or 0 when there are no cases.
int16_t SecondaryMemberData::UseMaterialMaxIndex() const {
    const CaseLayout l = Layout();
    int16_t most = 0;
    for (const std::string& c : cases_) most = std::max(most, CaseFields(c).Whole(l.speciesNumber));
    return most;
}

std::string SecondaryMemberData::GetDeltaValue() const {
    return WholesText(delta_.data(), delta_.size());
}

void SecondaryMemberData::LetDeltaValue(const std::string& text) {
    FieldWholesInto(text, delta_.data(), delta_.size());
}

// ---- what the calculations read ----

VQGene* SecondaryMemberData::Gene() const { return owner_ ? owner_->Gene() : nullptr; }

float SecondaryMemberData::Module() const {
    const VQGene* g = Gene();
    return g ? g->Module() : 0.0f;
}

// Takes material, section and pitch from the general data of the given part. Material and section
// are set only after the lookup succeeds, so on false both stay as they were.
bool SecondaryMemberData::PartMaterial(int16_t part, int16_t& pit) {
    VQGene* g = Gene();
    std::string name = Material();
    int16_t index = 0;
    float b = 0, d = 0;
    if (!g || g->GetMaterial(part, name, index, b, d, pit) <= 0) return false;
    SetMaterialRaw(name);
    SetBDRaw(b, d);
    return true;
}

AreaLoadSource SecondaryMemberData::LoadSource() const {
    AreaLoadSource s;
    // A project exists whenever Gene() gives a result, so owner_ can be used here without a test
    // of its own. Otherwise the source keeps its initial values.
    if (VQGene* g = Gene())
        s = AreaLoadSourceOf(*g, owner_->Snow35S(), owner_->KoubaiCheck(), 0);
    return s;
}

// Returns 0 for an empty name or when no database is loaded, the value that stands for no species.
int16_t SecondaryMemberData::SpeciesIndex(const std::string& name) {
    VQdatabase* db = MaterialDatabase();
    return db && !name.empty() ? db->Wood().NameIndex(name) : int16_t{0};
}

int16_t SecondaryMemberData::SpeciesCount() { return Wood().WoodCount(); }

const WoodStrengths& SecondaryMemberData::Wood() { return DatabaseWoodStrengths(); }

float SecondaryMemberData::SystemFactor(int16_t condition) {
    return condition == 1 ? 1.25f : condition == 2 ? 1.15f : 1.0f;
}

// Any condition other than 1 gets the second text, including those for which SystemFactor gives
// 1.0. The condition must be tested before this text is printed.
const char* SecondaryMemberData::SystemFactorText(int16_t condition) {
    return condition == 1 ? "   構造用合板同等以上" : "   構造用合板同等以外";
}

float SecondaryMemberData::VelocityPressureDefault() const {
    // The velocity pressure of the wind calculation, without its tables.
    VQGene* g = Gene();
    if (!g) return 0;
    int16_t category = g->WZoneSodoKubun();
    // A terrain category outside 1 to 4 is replaced by 3, and a wind speed outside 30 to 46 by 34,
    // so missing input still gives a usable pressure.
    if (category < 1 || category > 4) category = 3;
    float vo = g->WZoneVoValue();
    if (vo < 30 || vo > 46) vo = 34;
    std::string text;
    return static_cast<float>(RoundHalfEven(VelocityPressure(category, g->EarthHei(), vo, text), 0));
}

// ---- the chapter frame ----

bool SecondaryMemberData::ChapterOpen(int16_t startPage, intptr_t window,
                                      const std::string& jobTitle) {
    // A start page of 0 or more continues a job that is already open, so it is enough that the
    // engine exists. A negative one opens a new job, and a result above 10 counts as failure.
    if (startPage >= 0) return static_cast<bool>(ChapterEngine);
    return ChapterJobOpen && ChapterEngine && ChapterJobOpen(startPage, window, jobTitle) <= 10;
}

void SecondaryMemberData::ChapterHeading(VqPrint& p, const std::string& title,
                                         const std::string& heading) {
    // The position is read before printing, so that the page marker gets the height of the title
    // line and not that of the line after it.
    const float y = p.CurrentY();
    if (title.empty()) {
        p.OutOneLine(0, y, heading);
        return;
    }
    p.OutOneLine(0, y, VQmyLib::DelSpace(title, 2));
    p.PageMarker(title, y, -1);
}

void SecondaryMemberData::CaseName(VqPrint& p, const std::string& name) {
    p.OutOneLine(5, p.CurrentY(), "[ " + name + " ]");
}

// Starts a new page when the space needed does not fit below what is printed. Otherwise it leaves
// a gap of 20, but not on an empty page, where the heading stays at the top.
void SecondaryMemberData::RoofChapterTop(VqPrint& p, const std::string& title,
                                         const std::string& heading, float room) {
    p.SetFontSize(9);
    if (p.CurrentMaxY() + room > p.PrintAreaY())
        p.EndPage();
    else if (p.PageHasContent())
        p.SetCurrentY(p.CurrentMaxY() + 20);
    ChapterHeading(p, title, heading);
}

void SecondaryMemberData::RoofCaseBlock(VqPrint& p, const std::string& name, float span,
                                        float slope, float scale, const std::string& text) {
    p.OneLinePrint("");
    // The height is read after the blank line and used for both columns: name and sketch on the
    // left, text from 55 on the right. At the end the cursor goes below the longer of the two, so
    // the next case cannot overlap either.
    const float y = p.CurrentY();
    // A case is one block under its name.
    p.BlockStart(y);
    CaseName(p, name);
    float hiuti = 0;
    p.TarukiDraw(1, 5, y + 15, span, slope, scale, hiuti);
    p.OutPutBox(55, y, text);
    p.SetCurrentY(p.CurrentMaxY());
}

// Estimates the height of a block before it is printed, by counting its line breaks. For
// "a\r\nb\r\n" the last break is cut off and one remains, which with the fixed 3 makes four line
// heights.
float SecondaryMemberData::RoofCaseHeight(const VqPrint& p, const std::string& text) {
    // Blank lines at its end print nothing that could be torn off.
    const std::size_t end = text.find_last_not_of(" \r\n");
    const std::string printed = end == std::string::npos ? std::string() : text.substr(0, end + 1);
    // The blank line above, each line, and room for the last one's foot.
    std::size_t lines = 3;
    for (std::size_t at = printed.find(kCrLf); at != std::string::npos;
         at = printed.find(kCrLf, at + 2))
        ++lines;
    return static_cast<float>(lines) * p.LineHeight();
}

bool SecondaryMemberData::NearBottom(VqPrint& p, float mm) {
    return p.CurrentMaxY() + mm > p.PrintAreaY();
}

// An empty string means no fault. The span test is written as a negation so that it also refuses
// NaN. A load of 0 is accepted.
std::string SecondaryMemberData::InputFault(float L, float load) {
    if (!(L > 0)) return "スパンが 0 以下のため検討できません。";
    if (load < 0) return "荷重が負のため検討できません。";
    return "";
}

// Raises a finding for a case that could not be checked and returns the text that stands in the
// report where the check would be. An empty fault means that the section or the Young's modulus is
// 0, and the advice then points to these instead of span and load.
std::string SecondaryMemberData::NotChecked(const FindingHome& home, const std::string& label,
                                            const std::string& name, float L, float B, float D,
                                            float E, const std::string& fault) {
    const std::string why =
        fault.empty() ? "断面寸法またはﾔﾝｸﾞ係数が 0 のため検討できません。" : fault;
    ErrNgMended(home, label + "：[ " + name + " ] の" + why,
                CaseMend(CaseMenu(label), name,
                         fault.empty() ? "断面 (B, D) と使用材料" : "スパンと荷重"),
                {0, name});
    const std::string p = std::string(kCrLf) + kCrLf;
    return "スパン L = " + FormatNumber(L, "0.000") + p + "B * D = " + ShortestText(B) + " * " +
           ShortestText(D) + "   E = " + FormatNumber(E, "0") + p + "未検討 : " + why;
}

float SecondaryMemberData::SketchScale(float span, float slope, bool alongSlope) {
    constexpr float kBox = 30;  // mm, wide and high
    // The slope is the rise per 10 of run, so 5 means a pitch of 0.5.
    const double pitch = std::fabs(slope) / 10.0;
    // A span measured along the slope is longer than its horizontal run. At slope 5, a length of 4
    // gives a run of 4 / sqrt(1.25) = 3.58.
    const double run = alongSlope ? std::fabs(span) / std::sqrt(1 + pitch * pitch) : std::fabs(span);
    // The scale starts at 10 and shrinks until both run and rise fit the box. A horizontal span of
    // 4 at slope 5 allows 30 / 4 = 7.5 for the run and 15 for the rise, so 7.5 is used. A span of
    // 0 keeps the 10 and avoids the division.
    double k = 10;
    if (run > 0) k = std::min(k, kBox / run);
    if (run * pitch > 0) k = std::min(k, kBox / (run * pitch));
    return static_cast<float>(k);
}

// ---- the case texts of the dialogs ----

namespace {

// Tells where each kind of case keeps its values, so that one routine can check all of them. The
// number of the species stands in the field just before its name.
struct KindForm {
    size_t fields;
    std::vector<size_t> required;  // 1-based
    int speciesName;
    size_t width, depth;  // 1-based
    size_t span = 2, load = 4;  // 1-based: the span and the roof or floor load
};

// The initializers follow the member order of KindForm, and the last two members keep their
// defaults. A rafter also requires field 12, which a purlin may leave empty.
KindForm FormOf(SecondaryKind kind) {
    switch (kind) {
        case SecondaryKind::kRafter:
            return {16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}, 9, 6, 7};
        case SecondaryKind::kPurlin:
            return {16, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 6, 7};
        default:
            return {10, {1, 2, 3, 4, 5, 6, 7, 8}, 8, 5, 6};
    }
}

}  // namespace

// Joins the dialog fields into a record, or returns an empty string if the case is not complete
// enough to be checked. The field count is tested first because everything after it indexes the
// fields without a check.
std::string SecondaryCaseText(SecondaryKind kind, const std::vector<std::string>& fields) {
    const KindForm k = FormOf(kind);
    if (fields.size() != k.fields) return "";
    for (size_t i : k.required)
        if (TrimText(fields[i - 1]).empty()) return "";
    // A species is chosen: its row is a number above 0.
    if (Val(fields[static_cast<size_t>(k.speciesName - 2)]) <= 0) return "";
    // A section of 0 could not be checked.
    if (!(Val(fields[k.width - 1]) > 0) || !(Val(fields[k.depth - 1]) > 0)) return "";
    // Nor a span of 0 or less, nor a load that lifts: the case would pass
    // with no bending at all.
    const double span = Val(fields[k.span - 1]), load = Val(fields[k.load - 1]);
    if (!std::isfinite(span) || !(span > 0) || !std::isfinite(load) || load < 0) return "";
    // Every field is a field: a comma would shift the later ones.
    for (const std::string& f : fields)
        if (f.find(',') != std::string::npos) return "";
    // In a roof case, a fourteenth field other than "1" requires a fifteenth that is not 0. Joists
    // must be ruled out first, as their ten fields do not reach that far.
    if (kind != SecondaryKind::kJoist && fields[13] != "1" && Val(fields[14]) == 0) return "";
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += ",";
        text += fields[i];
    }
    return text;
}

std::vector<std::string> SecondaryCaseFields(SecondaryKind kind, const std::string& record) {
    std::vector<std::string> f = SplitFields(record);
    // The count before resizing is kept, because it decides which defaults are filled in. A record
    // longer than its form is not cut.
    const size_t n = f.size();
    const KindForm k = FormOf(kind);
    f.resize(std::max(n, k.fields));
    if (kind == SecondaryKind::kJoist) {
        // A joist record of nine fields gets "0" as its tenth. A roof record of thirteen gets "1"
        // as its fourteenth, which also satisfies the test SecondaryCaseText makes on the
        // fifteenth.
        if (n == 9) f[9] = "0";
    } else if (n == 13) {
        f[13] = "1";
    }
    return f;
}

// ---- the three members' limits ----

namespace {

// Rafters and purlins share the rafter limits of the database.
std::vector<int16_t> RafterLimits() {
    // Without a database the empty list makes the constructor use the defaults given with each
    // member. The four limits must stay in the order of those defaults. The joist limits work
    // likewise with three.
    VQdatabase* db = MaterialDatabase();
    if (!db) return {};
    return {db->Delta_Taruki_GL(), db->Delta_Taruki_07S(), db->Delta_Taruki_GPS(),
            db->Delta_Taruki_GPW()};
}

std::vector<int16_t> JoistLimits() {
    VQdatabase* db = MaterialDatabase();
    if (!db) return {};
    return {db->Delta_Neda_GL(), db->Delta_Neda_07S(), db->Delta_Neda_GPS()};
}

}  // namespace

VQNeda::VQNeda(ProjectData* owner) : SecondaryMemberData(owner, JoistLimits(), {600, 300, 225}) {}
VQTaruki::VQTaruki(ProjectData* owner)
    : SecondaryMemberData(owner, RafterLimits(), {400, 200, 150, 150}) {}
VQMoya::VQMoya(ProjectData* owner)
    : SecondaryMemberData(owner, RafterLimits(), {400, 200, 150, 150}) {}

// Hands one field of each case to the sink as a number, with a label naming the member and the
// case. The field number counts from 1. A field that is blank or lies beyond the end of the record
// is passed over, not reported as 0.
void CaseFieldValues(const SecondaryMemberData& m, const char* member, int at, const char* item,
                     FieldSink& out) {
    for (const std::string& record : m.AddDataList()) {
        // Only the asked field is cut out: the value check asks every field
        // of every case.
        std::string_view field;
        // Walks from comma to comma without splitting the record. For "a,b,c" and field 2, the
        // first pass moves start to 2 and the second cuts out "b". When no comma is left, start
        // becomes npos and ends the loop with the field empty.
        size_t start = 0;
        for (int n = 1; start != std::string::npos; ++n) {
            const size_t comma = record.find(',', start);
            if (n == at) {
                field = std::string_view(record).substr(
                    start, comma == std::string::npos ? std::string::npos : comma - start);
                break;
            }
            start = comma == std::string::npos ? comma : comma + 1;
        }
        const std::string text(FieldSink::Trimmed(field));
        if (text.empty()) continue;
        out.Add(Val(text), [&] {
            return std::string(member) + " [ " + CaseFields(record).Text(1) + " ] の" + item;
        });
    }
}

}  // namespace zel
