// The standard column check sections of the column design chapter: one
// table per load case with a column per storey (top storey on the left),
// the storey maxima with their columns, the allowable values and the
// verdicts, and the allowable-stress notes and bearing texts above them.
#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "common/verdict_ratio.h"
#include "common/vqmylib_text.h"
#include "horizontal/wind_force.h"
#include "materials/vqdatabase.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zone_assign.h"
#include "model/zone_levels.h"
#include "print/chapter_job.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr float kPitch = 7;
constexpr PrintColor kRed = 255;
constexpr PrintColor kBlack = 0;
// Right edges of the storey columns: storey s spans P[s + 1] .. P[s] - 10.
constexpr float kP[5] = {0, 165, 130, 95, 60};

// The pattern decides the digits: "0" prints whole numbers, "0.00" two decimals and "##,###"
// groups of three digits.
std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }
// The value is narrowed to float first, so that a stress held as float prints as its own short
// text without the tail of digits that a double would show.
std::string Plain(double v) { return ShortestText(static_cast<float>(v)); }

// Lower end of the storey loops, never below 1. If it lies above Top(), the loops from Top() down
// to First() do not run and the table keeps empty columns.
int16_t First() { return std::max<int16_t>(gModel.FirstWoodStorey, 1); }
// Upper end of the storey loops. The cap of 3 matches the three storey columns drawn by
// StanderdTable and keeps kP[s + 1] in Cell within its five entries.
int16_t Top() { return std::min<int16_t>(gModel.StoreyCount, 3); }

// Numbers the case headings from 1 to 8, for example 7 gives "v" + "ii" = "vii". Outside that
// range the text is empty, and the heading starts with its bracket.
std::string Roman(int16_t n) {
    if (n >= 1 && n <= 3) return std::string(static_cast<size_t>(n), 'i');
    if (n == 4) return "iv";
    if (n >= 5 && n <= 8) return "v" + std::string(static_cast<size_t>(n - 5), 'i');
    return "";
}

// A value cell of a storey: right-justified in 15 characters.
void Cell(VqPrint& p, int16_t s, float y0, int row, const std::string& text, bool red = false) {
    // Padding counts the length given by LenA, not the bytes of the string. A text of 15 or more
    // goes through unpadded and uncut.
    std::string t = text;
    const int len = VQmyLib::LenA(t);
    if (len < 15) t = std::string(static_cast<size_t>(15 - len), ' ') + t;
    const float y = y0 + kPitch * static_cast<float>(row);
    if (red) p.SetFontColor(kRed);
    // For storey 3 the cell spans 60 to 85 and for storey 1 it spans 130 to 155. Row 0 is the line
    // of the storey heads, so values start at row 1.
    p.AlignPrint(t, kP[s + 1], y, kP[s] - 10, y + kPitch, 4);
    // The colour belongs to the print engine and would stay red for the cells that follow, so it
    // is set back here.
    if (red) p.SetFontColor(kBlack);
}

// The closing text is a parameter so that SectionLong can end the cell with ")*" for a column in a
// raised zone. Column 7 gives "(No.7)" after the value.
std::string MaxCell(const VQColm::ColmMaxValue& m, const char* close = ")") {
    return std::to_string(m.value) + "(No." + std::to_string(m.column) + close;
}

std::string WindMaxCell(const VQColm::ColmMaxValue& m) {
    return FormatNumber(m.value, "##,###") + "(No." + std::to_string(m.column) + ")";
}

// The verdict cell of a storey: an "NG" shows the finding `finding`.
void Verdict(VqPrint& p, int16_t s, float y0, int row, bool ng, const std::string& finding) {
    // The finding is set before the cell is printed and emptied after it, so that it goes with
    // this NG cell and not with the cells printed next.
    if (ng) p.SetShows(finding);
    Cell(p, s, y0, row, ng ? "NG" : "OK", ng);
    if (ng) p.SetShows("");
}

// A table that would pass the print area starts on a new page, the
// heading marked over it going on with it.
void NewPageFor(VqPrint& p, float& y, float need) {
    if (y + need > p.PrintAreaY() - 2) {
        // The distance from the lowest print so far down to y is taken before the break, because y
        // is replaced by it. It is added back when y comes out above 0; otherwise the table starts
        // at y as it stands.
        const float gap = std::max(y - p.CurrentMaxY(), 0.0f);
        p.BreakPage(y);
        if (y > 0) y += gap;
    }
}

// A row of the axial and bearing table of a short-term case: the axial
// maximum beside its allowable force, the bearing maximum beside its
// allowable load, each compared as printed; true when it fails.
bool AxialBearingRow(VqPrint& p, int16_t k, float top, const VQColm::ColmMaxValue& axial,
                     double Na, const VQColm::ColmMaxValue& bearing, double Pm,
                     const std::string& finding) {
    Cell(p, k, top, 1, MaxCell(axial));
    Cell(p, k, top, 2, F(Na, "##,###"));
    Cell(p, k, top, 3, MaxCell(bearing));
    Cell(p, k, top, 4, F(Pm, "##,###"));
    // Both comparisons are strict, so a maximum equal to its allowable value passes: 12000 against
    // 12000 is OK. The snow sections with their own axial check judge equality the other way.
    // Callers pass Na and Pm already rounded, so the verdict agrees with the printed figures.
    const bool ng = Na < axial.value || Pm < bearing.value;
    Verdict(p, k, top, 5, ng, finding);
    return ng;
}

void AddMessage(std::string& msgs, const std::string& text) {
    // Several storeys can fail the same check, and the finding is then kept once. The search is
    // for a part of the text, so a message contained in one already present also counts as
    // present.
    if (msgs.find(text) != std::string::npos) return;
    if (!msgs.empty()) msgs += kCrLf;
    msgs += text;
}

// Species numbers start at 1. Zero, a number past the wood count or a missing database gives an
// empty name instead of a lookup.
std::string WoodName(int16_t index) {
    VQdatabase* db = MaterialDatabase();
    if (!db || index <= 0 || index > db->Wood().WoodCount()) return "";
    return db->Wood().Name(index);
}

// Factor on the bending strength by species and depth, with the depth rounded to a whole number
// for the lookup. An unknown species or a missing database gives 1.0, which leaves the strength
// unchanged. The flag is dropped here; StressNotesMake asks for it itself.
float GlulamFactor(int16_t species, float depth) {
    VQdatabase* db = MaterialDatabase();
    if (!db || species <= 0 || species > db->Wood().WoodCount()) return 1.0f;
    int16_t flag = 0;
    return db->Wood().WoodDFactor(species, static_cast<int16_t>(RoundHalfEven(depth)), flag);
}

// With no allowable stress a positive load yields 99.99, which is above 1 and so fails, while no
// load yields 0 and passes. This keeps the division by zero out of the tables.
double Ratio(double n, double f) { return f > 0 ? n / f : (n > 0 ? 99.99 : 0.0); }

// A ratio of a standard table, judged above 1: 1.004 is no "1.00".
std::string Judged(double r) { return VerdictRatioText(r, 2, r <= 1, RatioSense::kDemand); }

}  // namespace

// Draws the frame, the storey heads and the row labels, and returns the lower edge; the caller
// then fills the cells. The y passed in may be moved by a page break, so callers must place their
// cells from that same variable after the call. The order of the labels fixes the row numbers used
// in Cell. An unknown kind draws nothing and returns y.
float VQColm::StanderdTable(int16_t kind, float& y) {
    VqPrint& p = ChapterEngine();
    std::vector<std::string> labels;
    switch (kind) {
        case 1:
            labels = {"Nmax(N)", "柱高さ(m)", "柱 B(mm)", "λ", "fk(N/cm^2)", "許容軸力(N)", "判  定"};
            break;
        case 2:
            labels = {"Nmax(N)", "許容軸力(N)", "めり込みNmax(N)", "めり込許容荷重(N)", "判  定"};
            break;
        case -2:
            labels = {"Nmax(N)", "許容軸力(N)", "めり込許容荷重(N)", "判  定"};
            if (y + 28 > p.PrintAreaY() - 2) {
                p.EndPage();
                // Because y is the caller's own top, the cells printed after the call follow the
                // table to the new page.
                y = 15;
            }
            break;
        case -1:
            labels = {"ほぞ(mm)", "Ae(cm^2)", "めり込許容荷重(N)", "判  定"};
            // The 35 needed is one head row and four label rows of 7 each.
            NewPageFor(p, y, 35);
            break;
        case 3:
        case -3:
            // Kinds 3 and -3 share eleven rows and differ in the label of the seventh, long-term
            // or short-term axial force. WindRows can therefore fill both with the same row
            // numbers.
            labels = {"柱高さ(m)",      "速度圧(N/㎡)", "風力係数",
                      "負担巾(m)",      "曲げﾓｰﾒﾝﾄ(N･m)", "せん断力(N)",
                      kind == 3 ? "長期軸力(N)" : "短期軸力(N)", "fk(N/cm^2)",
                      "σb/fb + σc/fk", "τ/fs",          "判  定"};
            break;
        default: return y;
    }
    // One row more than there are labels, for the storey heads. Seven labels make 8 rows and a
    // height of 56; eleven make 12 rows and 84.
    const std::vector<float> rows(labels.size() + 1, kPitch);
    p.BlockStart(y, y + kPitch);
    p.TableLine(25, y, rows, {35, 35, 35, 35}, 3, 0);
    // Storey 3 comes first, in step with kP, where kP[4] = 60 is the left edge of storey 3.
    // Changing one order without the other would put values under the wrong head.
    const char* heads[3] = {"3 F", "2 F", "1 F"};
    // A head is set across the full width of 35, for example 60 to 95, whereas the values in Cell
    // stop 10 short of the right edge.
    for (int i = 0; i < 3; ++i)
        p.AlignPrint(heads[i], 60 + 35 * static_cast<float>(i), y, 95 + 35 * static_cast<float>(i),
                     y + kPitch, 4);
    for (size_t r = 0; r < labels.size(); ++r) {
        // Label r goes to row r + 1, so labels[0] stands beside the values printed with row 1.
        const float yr = y + kPitch * static_cast<float>(r + 1);
        p.AlignPrint(labels[r], 26, yr, 60, yr + kPitch, 3);
    }
    const float bottom = y + kPitch * static_cast<float>(labels.size() + 1);
    p.SetCurrentGraphicsY(bottom);
    return bottom;
}

// Writes the bearing strength as a worked line per storey: factor * Fm / 3, for example 1.10 * 600
// / 3 = 220 N/cm^2. Storeys above the first wood storey rest on girders; the last line is the sill
// under the first one. The group picks the load case in MerikomiFactor and must be the one used
// for the table below the list.
std::string VQColm::MerikomiList(int16_t group) {
    std::string out;
    const int16_t first = First();
    // A member narrower than the storey's column: the area is its contact.
    auto narrow = [&](int16_t k) {
        const float w = UnderWidth(k);
        // A column 120 wide on a member 105 wide gets the note with 105. Equal widths, or a width
        // of 0, give no note.
        return w > 0 && w < ColmKaiB(k) ? "  (巾 " + F(w, "0") + " : 接触面で検討)" : std::string();
    };
    // Stops above the first wood storey, which takes its strength from dodaiFm_ and its name from
    // the sill in the line after the loop.
    for (int16_t k = Top(); k > first; --k) {
        const int16_t g = girdKaiMaterial_[static_cast<size_t>(k)];
        // A storey without a girder species of its own, stored as 0 or less, shows the general
        // girder material.
        std::string name = g > 0 ? WoodName(GirdKaiMaterial(k)) : GirdMaterial();
        const float factor = MerikomiFactor(group, k);
        const float Fm = stress_[static_cast<size_t>(k)].Fm;
        out += std::to_string(k) + "F  : " + name + "  fm = " + F(factor, "0.00") + " * " +
               F(Fm, "0") + " / 3 = " + F(double(factor) * Fm / 3.0, "0") + " N/cm^2" + narrow(k) +
               kCrLf;
    }
    const float factor = MerikomiFactor(group, first);
    out += "土台: " + DodaiMaterial() + "  fm = " + F(factor, "0.00") + " * " + F(dodaiFm_, "0") +
           " / 3 = " + F(double(factor) * dodaiFm_ / 3.0, "0") + " N/cm^2" + narrow(first);
    return out;
}

// Builds the five stress texts that the sections print above their tables, so it has to run before
// them. Index 0 serves the long-term case, 1 wind, 2 long-term snow, 3 the two short-term snow
// cases without wind and 4 snow with wind.
void VQColm::StressNotesMake() {
    // The loop below appends to the texts, so a second run without this would double the lines.
    for (std::string& n : stressNote_) n.clear();
    const int16_t first = First(), top = Top();
    const int16_t standard = WoodIndex(ColmMaterial());
    bool allStandard = true;
    for (int16_t k = first; k <= top; ++k) allStandard &= ColmKaiMaterial(k) == standard;
    // If the storeys share the standard species, one line is enough and the loop runs once, for
    // the first wood storey. Otherwise it goes from the top storey down, with a line for each.
    const int16_t from = allStandard ? first : top;
    // The storey mark, such as "3F", is needed just when there is more than one line to tell
    // apart.
    const bool several = !allStandard && top > first;
    for (int16_t k = from; k >= first; --k) {
        GetColmSection(k, 0);
        const ColmStress& st = stress_[static_cast<size_t>(k)];
        const std::string head = several ? std::to_string(k) + "F" : "";
        const float g = GlulamFactor(ColmKaiMaterial(k), ColmKaiB(k));
        // The flag decides whether the factor is shown with fb. It stays 0 when the database or
        // the species is missing, and fb is then printed without a factor.
        int16_t flag = 0;
        if (VQdatabase* db = MaterialDatabase(); db && ColmKaiMaterial(k) > 0 &&
                                                 ColmKaiMaterial(k) <= db->Wood().WoodCount())
            db->Wood().WoodDFactor(ColmKaiMaterial(k), ColmKaiB(k), flag);
        stressNote_[0] += head + "  fc = " + Plain(st.fcL) + " N/cm^2" + "  fs = " + Plain(st.fsL) +
                          " N/cm^2" + kCrLf;
        stressNote_[1] += head + "  fc = " + Plain(st.fcS) + " N/cm^2" + "  fs = " + Plain(st.fsS) +
                          " N/cm^2";
        // With the flag at 1, a strength of 1800 and a factor of 1.05 print as "1800 * 1.05 =
        // 1890"; otherwise the strength stands alone.
        if (flag == 1)
            stressNote_[1] += "  fb = " + Plain(st.fbS) + " * " + F(g, "0.00") + " = " +
                              F(double(st.fbS) * g, "0") + " N/cm^2";
        else
            stressNote_[1] += "  fb = " + Plain(st.fbS) + " N/cm^2";
        stressNote_[1] += kCrLf;
        // Long-term snow raises the long-term strengths by 1.3, so an fc of 700 becomes 910.
        // SectionLongSnow applies the same 1.3 to fk and to the allowable force.
        stressNote_[2] += head + "  fc = 1.3 * " + Plain(st.fcL) + " = " + F(1.3 * st.fcL, "0") +
                          " N/cm^2" + "  fs = 1.3 * " + Plain(st.fsL) + " = " +
                          F(1.3 * st.fsL, "0") + " N/cm^2" + kCrLf;
        // The short-term snow cases take 0.8 of the short-term strengths: 1400 becomes 1120. The
        // text is built once since notes 3 and 4 share it, and note 4 adds the bending strength.
        const std::string snow = head + "  fc = 0.8 * " + Plain(st.fcS) + " = " +
                                 F(0.8 * st.fcS, "0") + " N/cm^2" + "  fs = 0.8 * " +
                                 Plain(st.fsS) + " = " + F(0.8 * st.fsS, "0") + " N/cm^2";
        stressNote_[3] += snow + kCrLf;
        // The product carries the factor just when the text shows it, so that the printed sum
        // works out: 0.8 * 1800 * 1.05 = 1512.
        stressNote_[4] += snow + "  fb = 0.8 * " + Plain(st.fbS) +
                          (flag == 1 ? " * " + F(g, "0.00") : std::string()) + " = " +
                          F(0.8 * st.fbS * (flag == 1 ? g : 1.0f), "0") + " N/cm^2" + kCrLf;
    }
}

// Extra length of a column that stands in a raised zone, to be added to the storey height. No
// column, an unreadable or unused record, or no zone gives 0, which means the plain storey height.
float VQColm::StoreyOffset(int16_t k, int32_t column) const {
    if (column <= 0) return 0.0f;
    MemberRec col;
    if (MemberGet(kind::kColm, k, column, col) != 1 || !IsUsedSlot(col.x1)) return 0.0f;
    // A column can belong to several zones through its mask; the highest one for this storey
    // decides the level.
    const int16_t zone = ZoneOfMaskHighest(col.zone, k);
    return zone > 0 ? ZoneGroupLevel(zone, k) : 0.0f;
}

// Prints the long-term case from y downwards, leaves y at the lower edge of the bearing table and
// returns the findings, one per line. The verdicts are read from KaiNGBits and not worked out from
// the printed cells, so a change to the formulas here does not change them.
std::string VQColm::SectionLong(float& y) {
    VqPrint& p = ChapterEngine();
    std::string msgs;
    p.OutOneLine(10, y, "i) 長期荷重 ( G + P )");
    p.OutPutBox(25, y + 5, stressNote_[0]);
    float top = p.CurrentY() + 3;
    const float bottom = StanderdTable(1, top);
    for (int16_t k = Top(); k >= First(); --k) {
        const ColmMaxValue L1 = ColmMaxN(k, kMaxL1);
        // The offset is that of the column with the largest force, so the length checked belongs
        // to the force in row 1. A height of 2.7 with an offset of 0.5 prints as "3.200(*)".
        const float off = StoreyOffset(k, L1.column);
        const float B = ColmKaiB(k);
        // The standard column, or one that stands in a raised zone.
        const float L = ColmHeight(k) + off;
        const Buckling b = StoreyBuckling(k, L);
        Cell(p, k, top, 1, off != 0.0f ? MaxCell(L1, ")*") : MaxCell(L1));
        Cell(p, k, top, 2, F(L, "0.000") + (off != 0.0f ? "(*)" : ""));
        Cell(p, k, top, 3, F(B, "0"));
        Cell(p, k, top, 4, F(b.lambda, "0.0"));
        Cell(p, k, top, 5, F(b.fkL, "0.0"));
        Cell(p, k, top, 6, F(b.NaL, "##,###"));
        // Bit 1 holds the axial verdict and bit 2, passed to TenonTable below, the bearing
        // verdict.
        const bool ng = (KaiNGBits(k) & 1) != 0;
        const char* finding = "柱標準断面算定で 長期軸力に対する判定 NG　要個別検討";
        Verdict(p, k, top, 7, ng, finding);
        if (ng) AddMessage(msgs, finding);
    }
    y = TenonTable(bottom, 0, 2, "柱標準断面算定で 長期軸力めりこみに対する判定 NG　要個別検討", msgs);
    return msgs;
}

// Bearing check shared by the long-term case and the long-term snow case, which differ in load
// group, verdict bit and message. It adds its findings to the caller's msgs and returns the lower
// edge of the table.
float VQColm::TenonTable(float bottom, int16_t group, int32_t ngBit, const char* message,
                         std::string& msgs) {
    VqPrint& p = ChapterEngine();
    p.OutOneLine(25, bottom + 5, "めり込みの検討");
    p.OutPutBox(25, bottom + 10, MerikomiList(group));
    float top = p.CurrentY() + 3;
    // The heading and its list over the table.
    p.BlockStart(bottom + 5, top);
    const float y = StanderdTable(-1, top);
    for (int16_t k = Top(); k >= First(); --k) {
        // sect_ is not indexed by storey, so the section has to be loaded on each turn before An
        // is read from it.
        GetColmSection(k, 0);
        Cell(p, k, top, 1, std::to_string(HozoKaiB(k)) + " * " + std::to_string(HozoKaiD(k)));
        Cell(p, k, top, 2, F(sect_.An, "0.00"));
        // Pm is the base load of the storey, scaled to the load case by the factor: 20000 with 1.1
        // prints as 22,000.
        Cell(p, k, top, 3, F(double(StandardOf(k).Pm) * MerikomiFactor(group, k), "##,###"));
        const bool ng = (KaiNGBits(k) & ngBit) != 0;
        Verdict(p, k, top, 4, ng, message);
        if (ng) AddMessage(msgs, message);
    }
    return y;
}

std::string VQColm::SectionShortK(float& y, int16_t& no) {
    VqPrint& p = ChapterEngine();
    std::string msgs;
    // Starts the count for the later sections, which raise it by one before use. This section must
    // therefore run before them, following the case headed "i)".
    no = 2;
    if (y + 67 > p.PrintAreaY()) {
        p.EndPage();
        // The heading is printed at y + 5, so -5 puts it at 0 on the new page.
        y = -5;
    }
    p.OutOneLine(10, y + 5, Roman(no) + ") 短期荷重 (G + P + K )");
    p.OutPutBox(25, y + 10, MerikomiList(3));
    float top = p.CurrentY() + 3;
    y = StanderdTable(2, top);
    for (int16_t k = Top(); k >= First(); --k) {
        const ColmMaxValue L1 = ColmMaxN(k, kMaxL1);
        // A storey without a long-term maximum is skipped and its cells stay blank.
        if (L1.column <= 0) continue;
        const ColmMaxValue S2 = ColmMaxN(k, kMaxS2), S4 = ColmMaxN(k, kMaxS4);
        // The length follows the column of the long-term maximum, although the forces compared are
        // S2 and S4. If it comes to 0, the standard allowable force is taken instead of a buckling
        // calculation.
        const float L = ColmHeight(k) + StoreyOffset(k, L1.column);
        // Compared as printed, in whole newtons.
        const double Na = RoundHalfEven(L == 0.0f ? StandardOf(k).NaS : StoreyBuckling(k, L).NaS);
        // Compared as printed, in whole newtons.
        const double Pm = RoundHalfEven(double(StandardOf(k).Pm) * MerikomiFactor(3, k));
        const char* finding = "柱標準断面算定で 短期G+P+Kに対する判定 NG　要個別検討";
        if (AxialBearingRow(p, k, top, S2, Na, S4, Pm, finding)) AddMessage(msgs, finding);
    }
    return msgs;
}

namespace {

struct WindRow {
    float L = 0;
    double fk = 0, r1 = 0, r2 = 0;
};

}  // namespace

std::string VQColm::SectionWind(float& y, int16_t& no) {
    VqPrint& p = ChapterEngine();
    std::string msgs;
    ++no;
    p.OutOneLine(10, y, Roman(no) + ") 短期曲げを受ける柱");
    p.OutOneLine(25, y + 5,
                 "階別に 風圧力による最大曲げモーメント と 外壁部長期最大軸力 の組み合わせ により検討する");
    p.OutPutBox(25, y + 10, stressNote_[1]);
    // Without an owner or without ranks the rank counts as 1, and the line on the raised wind
    // pressure is left out.
    const auto ranks = owner_ ? owner_->WallRanks() : std::nullopt;
    const int16_t rank = ranks ? (*ranks)[2] : int16_t{1};
    if (rank > 1) {
        const std::vector<float>& kz = SharedWindTables().kz;
        // The entry used is at twice the storey count. A table too short for it gives a pressure
        // of 0 instead of a read past its end.
        const size_t at = static_cast<size_t>(2 * gModel.StoreyCount);
        // Rounded before the 1.2 is applied so that the printed product works out: 846.4 becomes
        // 846, and 846 * 1.2 = 1015.2 prints as 1015. Unrounded it would print 1016.
        const double q = at < kz.size() ? RoundHalfEven(kz[at]) : 0.0;
        p.OutOneLine(25, p.CurrentY(),
                     "耐風等級 2    風圧力割増率 = 1.2   速度圧 = " + F(q, "0") + " * 1.2 = " +
                         F(RoundHalfEven(q * 1.2), "0"));
        // Moves past the extra line, since the top of the table is taken from the current
        // position.
        p.SetCurrentY(p.CurrentY() + p.CRheight());
    }
    float top = p.CurrentY() + 3;
    y = StanderdTable(3, top);
    WindRows(top, kMaxW1, 1, "0.000", "柱標準断面算定で 短期G+P+Wに対する判定 NG　要個別検討", msgs);
    return msgs;
}

// Fills the table for wind alone and for wind with snow. The share is the part of the short-term
// strengths that may be used, 1 or 0.8; dividing a ratio by it equals reducing the strength. A
// ratio of 0.85 passes with share 1, but 0.85 / 0.8 = 1.06 fails.
void VQColm::WindRows(float top, MaxEntry kMax, double share, const char* qcPattern,
                      const char* message, std::string& msgs) {
    VqPrint& p = ChapterEngine();
    for (int16_t k = Top(); k >= First(); --k) {
        const ColmMaxValue W = ColmMaxN(k, kMax);
        const float L = ColmHeight(k) + StoreyOffset(k, W.column);
        const double fk = L == 0.0f ? StandardOf(k).fkS : StoreyBuckling(k, L).fkS;
        const StandardSection st = StandardOf(k);
        const ColmStress& ss = stress_[static_cast<size_t>(k)];
        const float g = GlulamFactor(ColmKaiMaterial(k), ColmKaiB(k));
        // The 100 turns N m into N cm to match strengths in N/cm^2. With Mo = 500 and Z = 288 the
        // bending stress is 50000 / 288 = 173.6. The bending and compression ratios are added, and
        // compression is held against fk, which already allows for buckling.
        const double r1 = (Ratio(100.0 * ColmMo(k) / st.Z, double(ss.fbS) * g) +
                           Ratio(W.value / double(st.A), fk)) /
                          share;
        // The largest shear stress in a rectangular section is 1.5 times the mean Q / A.
        const double r2 = Ratio(1.5 * ColmQs(k) / st.A, ss.fsS) / share;
        // Judged on the unrounded ratios, where exactly 1 still passes. Judged() keeps the printed
        // text in line with this.
        const bool ng = r1 > 1 || r2 > 1;
        Cell(p, k, top, 1, F(L, "0.000"));
        Cell(p, k, top, 2, F(ColmQ(k), "0"));
        Cell(p, k, top, 3, F(ColmQc(k), qcPattern));
        Cell(p, k, top, 4, F(ColmQw(k), "0.000"));
        Cell(p, k, top, 5, F(ColmMo(k), "##,###"));
        Cell(p, k, top, 6, F(ColmQs(k), "##,###"));
        Cell(p, k, top, 7, WindMaxCell(W));
        // Printed after the reduction, so the cell shows the strength the ratio was in effect
        // measured against.
        Cell(p, k, top, 8, F(share * fk, "0"));
        Cell(p, k, top, 9, Judged(r1));
        Cell(p, k, top, 10, Judged(r2));
        Verdict(p, k, top, 11, ng, message);
        if (ng) AddMessage(msgs, message);
    }
}

std::string VQColm::SectionLongSnow(float& y, int16_t& no) {
    VqPrint& p = ChapterEngine();
    std::string msgs;
    ++no;
    // Checked before the heading is printed, so that heading, notes and table start together on
    // the new page.
    NewPageFor(p, y, 81);
    p.OutOneLine(10, y,
                 Roman(no) + (snowL_ == 1.0f ? std::string(") 長期荷重 ( G + P + S )")
                                             : ") 長期荷重 ( G + P + " + F(snowL_, "0.00") + "S )"));
    p.OutPutBox(25, y + 5, stressNote_[2]);
    float top = p.CurrentY() + 3;
    const float bottom = StanderdTable(1, top);
    for (int16_t k = Top(); k >= First(); --k) {
        const ColmMaxValue L1 = ColmMaxN(k, kMaxL1), L2 = ColmMaxN(k, kMaxL2);
        const float off = StoreyOffset(k, L1.column);
        const float B = ColmKaiB(k);
        // The length belongs to the column of the long-term maximum L1, while the force shown and
        // checked is the snow maximum L2.
        const float L = ColmHeight(k) + off;
        const Buckling b = StoreyBuckling(k, L);
        const double lambda = b.lambda, fk = b.fkL, Na = b.NaL;
        Cell(p, k, top, 1, MaxCell(L2));
        Cell(p, k, top, 2, F(L, "0.000"));
        Cell(p, k, top, 3, F(B, "0"));
        Cell(p, k, top, 4, F(lambda, "0.0"));
        // Compared as printed, in whole newtons; 1.3 fk with the decimals
        // it has.
        const double Na13 = RoundHalfEven(1.3 * Na);
        Cell(p, k, top, 5, F(1.3 * fk, "0.00"));
        Cell(p, k, top, 6, F(Na13, "##,###"));
        // Written as "not greater", so an allowable force equal to the maximum fails: 25000
        // against 25000 is NG.
        const bool ng = !(Na13 > L2.value);
        const char* finding = "柱標準断面算定で 長期積雪軸力に対する判定 NG　要個別検討";
        Verdict(p, k, top, 7, ng, finding);
        if (ng) AddMessage(msgs, finding);
    }
    // Same check as in SectionLong, with the factors of group 1 and the verdict from bit 13.
    y = TenonTable(bottom, 1, 1 << 13,
                   "柱標準断面算定で 長期積雪めり込みに対する判定 NG　要個別検討", msgs);
    return msgs;
}

std::string VQColm::SectionShortSnow(float& y, int16_t& no) {
    VqPrint& p = ChapterEngine();
    std::string msgs;
    ++no;
    NewPageFor(p, y, 67);
    p.OutOneLine(10, y, Roman(no) + ") 短期荷重 (G + P + S ) ");
    p.OutPutBox(25, y + 5, stressNote_[3]);
    // Placed at the current position, directly under the stress note, whose height depends on its
    // number of lines.
    p.OutPutBox(25, p.CurrentY(), MerikomiList(2));
    float top = p.CurrentY() + 3;
    // This kind may start a new page and move top, so top is read for the cells after the call.
    y = StanderdTable(-2, top);
    for (int16_t k = Top(); k >= First(); --k) {
        const ColmMaxValue L1 = ColmMaxN(k, kMaxL1), S1 = ColmMaxN(k, kMaxS1);
        const float L = ColmHeight(k) + StoreyOffset(k, L1.column);
        // Compared as printed, in whole newtons.
        const double Na08 = RoundHalfEven(0.8 * StoreyBuckling(k, L).NaS);
        const double Pm = RoundHalfEven(double(StandardOf(k).Pm) * MerikomiFactor(2, k));
        const bool axial = !(Na08 > S1.value);
        // A cell shows NG whenever its check raises the message: a ratio of
        // exactly 1.00 fails.
        const bool ng = Pm < S1.value || axial;
        Cell(p, k, top, 1, MaxCell(S1));
        Cell(p, k, top, 2, F(Na08, "##,###"));
        Cell(p, k, top, 3, F(Pm, "##,###"));
        // The cell's NG is the bearing finding's, raised with every NG.
        const char* bearing =
            "柱標準断面算定で 短期荷重 (G + P + S )に対するめり込み判定 NG　要個別検討";
        Verdict(p, k, top, 4, ng, bearing);
        // A storey that fails on the axial force adds two findings, this one first and then the
        // bearing one. A failure in bearing alone adds one.
        if (axial) AddMessage(msgs, "柱標準断面算定で 短期積雪軸力に対する判定 NG　要個別検討");
        if (ng) AddMessage(msgs, bearing);
    }
    return msgs;
}

std::string VQColm::SectionSnowK(float& y, int16_t& no) {
    VqPrint& p = ChapterEngine();
    std::string msgs;
    ++no;
    NewPageFor(p, y, 67);
    p.OutOneLine(10, y, Roman(no) + ") 短期荷重 (G + P + " + F(snowS_, "0.00") + "S + K ) ");
    p.OutPutBox(25, y + 5, stressNote_[3]);
    p.OutPutBox(25, p.CurrentY(), MerikomiList(5));
    float top = p.CurrentY() + 3;
    y = StanderdTable(2, top);
    for (int16_t k = Top(); k >= First(); --k) {
        // S3 is held against the allowable axial force and S5 against the bearing load. The length
        // below follows the column of S5.
        const ColmMaxValue S3 = ColmMaxN(k, kMaxS3), S5 = ColmMaxN(k, kMaxS5);
        const float L = ColmHeight(k) + StoreyOffset(k, S5.column);
        // Compared as printed, in whole newtons.
        const double Na08 = RoundHalfEven(0.8 * StoreyBuckling(k, L).NaS);
        const double Pm = RoundHalfEven(double(StandardOf(k).Pm) * MerikomiFactor(5, k));
        const char* finding =
            "柱標準断面算定で 短期荷重 (G + P + 0.35S + K)に対する判定 NG　要個別検討";
        if (AxialBearingRow(p, k, top, S3, Na08, S5, Pm, finding)) AddMessage(msgs, finding);
    }
    return msgs;
}

// Counterpart of SectionWind for wind with snow. The table of kind -3 names the axial force as
// short-term, and the share of 0.8 matches the reduced strengths listed in note 4.
std::string VQColm::SectionSnowWind(float& y, int16_t& no) {
    VqPrint& p = ChapterEngine();
    std::string msgs;
    ++no;
    NewPageFor(p, y, 109);
    p.OutOneLine(10, y,
                 Roman(no) + ") 短期曲げを受ける柱 ( G + P + " + F(snowS_, "0.00") + "S + W )");
    p.OutOneLine(25, y + 5,
                 "階別に 風圧力による最大曲げモーメント と 外壁部積雪最大軸力 の組み合わせ により検討する");
    p.OutPutBox(25, y + 10, stressNote_[4]);
    float top = p.CurrentY() + 3;
    y = StanderdTable(-3, top);
    WindRows(top, kMaxW2, 0.8, "0.00",
             "柱標準断面算定で 短期荷重 (G + P + 0.35S + W )に対する判定 NG　要個別検討", msgs);
    return msgs;
}

}  // namespace zel
