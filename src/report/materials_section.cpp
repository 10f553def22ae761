/*
 * Works out which wood species the members of the model use and prints them with their allowable
 * stresses, followed by the bar and concrete table and the hardware sentence. PrintMaterials
 * drives the chapter on the report's shared print engine, whose job must already be open. It hands
 * part (i) to PrintWoodStresses, and the two pass the height on the page through the engine's
 * current Y. Species numbers flow from GroupNumbers through SplitNumbers, both to the check that
 * may leave part (i) out and to the group texts, and the species named in those texts choose the
 * table rows.
 */
#include "report/materials_section.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "materials/structure.h"
#include "materials/vqdatabase.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "report/page_break.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr AlignCode kLeftMiddle = 3;
constexpr AlignCode kCentre = 4;
constexpr AlignCode kRightMiddle = 5;

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

// Null when there is no material database. The helpers below then give an empty name and a count
// of 0, so callers need no test of their own.
const VQ_Wood* WoodTable() {
    VQdatabase* db = MaterialDatabase();
    return db ? &db->Wood() : nullptr;
}
std::string SpeciesName(int16_t n) {
    const VQ_Wood* w = WoodTable();
    return w ? w->WoodName(n) : std::string();
}
int16_t SpeciesCount() {
    const VQ_Wood* w = WoodTable();
    return w ? w->WoodCount() : int16_t{0};
}
// Member records hold the species number as a float. A value outside the int16_t range, or one
// that is not a number, fails the comparison and becomes 0, which SplitNumbers passes over.
int16_t SpeciesOf(float v) {
    const double r = RoundHalfEven(v);
    return r >= -32768 && r <= 32767 ? static_cast<int16_t>(r) : int16_t{0};
}

// A species name padded to 32 bytes, with three blanks more when it fills
// them, so that the section never touches the name.
std::string PaddedName(const std::string& name) {
    std::string t = VQmyLib::StrAlign(name, 32, 0);
    if (t.empty() || t.back() != ' ') t += "   ";
    return t;
}

bool Mixed(const VQGene& g) { return g.MixStructure() != 0; }

// The joist, rafter and purlin objects by group (4, 5, 6); their skip
// flags are 0, 1 and 2.
SecondaryMemberData* Secondary(VQdezeDado& doc, int16_t group) {
    // The result can be null, either for another group or because the document has no such object,
    // so callers test it before use.
    switch (group) {
        case 4:
            return doc.Neda();
        case 5:
            return doc.Taruki();
        case 6:
            return doc.VQMoya();
        default:
            return nullptr;
    }
}
bool SecondaryChecked(const VQdezeDado& doc, int16_t group) {
    // The flag number is the group less 4, so rafters (5) read flag 1. A flag of 0 means the group
    // is checked; other values leave its line out of the printed list.
    return doc.FojyoCalc(static_cast<int16_t>(group - 4)) == 0;
}

// Every species number a group holds, in order of finding.
std::vector<int16_t> GroupNumbers(int16_t group) {
    std::vector<int16_t> v;
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return v;
    VQGene& g = *doc->Gene();
    const int16_t first = gModel.FirstWoodStorey;
    const int16_t storeys = gModel.StoreyCount;
    switch (group) {
        case 1: {
            zel::VQColm* c = doc->VQColm();
            if (!c) break;
            const std::string name = c->DodaiMaterial();
            const VQ_Wood* w = WoodTable();
            // A sill material given by name wins over the number set for the first wooden storey.
            // Without a database the name gives 0, which is dropped later.
            v.push_back(!name.empty() ? (w ? w->NameIndex(name) : int16_t{0})
                                      : c->GirdKaiMaterial(first));
            break;
        }
        case 2: {
            zel::VQColm* c = doc->VQColm();
            if (!c) break;
            for (int16_t k = first; k <= storeys; ++k) {
                // The storey's default species is listed even if no column uses it; the species of
                // the single columns follow.
                v.push_back(c->ColmKaiMaterial(k));
                EachUsedMember(kind::kColm, k, [&](int32_t n, const MemberRec&) {
                    v.push_back(SpeciesOf(c->ColmData(k, 5, n)));
                });
            }
            break;
        }
        case 3: {
            // The lowest beam level depends on the structure: first + 1 for a mixed one whose
            // Mix2Flor is 0, otherwise 2. The upper bound is one above the storey count, since
            // beam levels run one past the last storey.
            const bool mixed = Mixed(g);
            const int16_t lo =
                mixed && g.Mix2Flor() == 0 ? static_cast<int16_t>(first + 1) : int16_t{2};
            for (int16_t l = lo; l <= storeys + 1; ++l) {
                const auto take = [&](int32_t, const MemberRec& m) {
                    v.push_back(SpeciesOf(m.p1));
                };
                EachUsedMember(kind::kGird, l, take);
                // In a mixed structure the kCgrd members at or below the first wooden storey are
                // left out, while the kGird members of the same level still count.
                if (!(mixed && l <= first)) EachUsedMember(kind::kCgrd, l, take);
            }
            break;
        }
        case 4:
        case 5:
        case 6: {
            const SecondaryMemberData* m = Secondary(*doc, group);
            if (!m) break;
            int16_t n = m->UseMaterialMaxIndex();
            // An index of 0 means the object has none to offer, so its material name is looked up
            // instead.
            if (n == 0) {
                const VQ_Wood* w = WoodTable();
                n = w ? w->NameIndex(m->Material()) : int16_t{0};
            }
            v.push_back(n);
            break;
        }
        default:
            break;
    }
    return v;
}

// The registered and the unregistered numbers of a group, each once. A
// number below 1 names no species and is passed over.
void SplitNumbers(int16_t group, std::vector<int16_t>& used, std::vector<int16_t>& missing) {
    used.clear();
    missing.clear();
    // Without a database the count is 0, so each positive number lands in missing. Valid numbers
    // run from 1 to the count inclusive.
    const int16_t count = SpeciesCount();
    for (int16_t n : GroupNumbers(group)) {
        if (n < 1) continue;
        std::vector<int16_t>& list = n <= count ? used : missing;
        // The linear search keeps the order of first finding, which a sorted set would lose: 7, 3,
        // 7 gives 7, 3.
        if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    }
}

std::string Joined(const std::vector<int16_t>& v) {
    std::string t;
    for (size_t i = 0; i < v.size(); ++i) t += (i ? " " : "") + std::to_string(v[i]);
    return t;
}

// Splits a long species name for the 55 mm cell: at its first blank, else
// after its 16th character.
std::vector<std::string> NameLines(const std::string& name) {
    const size_t blank = name.find(' ');
    // The blank itself is dropped, as the line break takes its place.
    if (blank != std::string::npos) return {name.substr(0, blank), name.substr(blank + 1)};
    size_t i = 0;
    // Steps by whole UTF-8 characters so that none is cut in two. A name of 16 characters or fewer
    // leaves the second line empty.
    for (int c = 0; c < 16 && i < name.size(); ++c) i += Utf8CharLen(name, i);
    return {name.substr(0, i), name.substr(i)};
}

void WoodTableGrid(VqPrint& p, float y, float B) {
    const float W = p.PrintAreaX();
    // The head is 25 mm high and B is the bottom edge, with a 10 mm strip above it for the
    // snow-load notes. SpeciesRow relies on the same columns: the name up to 55, long-term
    // stresses from 55, short-term from 105, Young's modulus from 155.
    p.BlockStart(y, y + 25);
    p.SetPen(2);
    p.VqLine(0, y, W, y);
    p.VqLine(W, y, W, B);
    p.VqLine(W, B, 0, B);
    p.VqLine(0, B, 0, y);
    p.VqLine(0, y + 25, W, y + 25);
    for (float x : {55.0f, 105.0f, 155.0f}) p.VqLine(x, y, x, B);
    p.SetPen(1);
    for (float x : {65.0f, 75.0f, 85.0f, 95.0f, 115.0f, 125.0f, 135.0f, 145.0f})
        p.VqLine(x, y + 8, x, B - 10);
    p.VqLine(55, y + 8, 155, y + 8);
    p.VqLine(55, B - 10, 155, B - 10);

    const std::string unit = " N/cm^2";
    p.AlignPrint("長期許容応力度 ( " + unit + " )", 55, y, 105, y + 8, kCentre);
    p.AlignPrint("短期許容応力度 ( " + unit + " )", 105, y, 155, y + 8, kCentre);
    p.AlignPrint("ﾔﾝｸﾞ係数", 155, y + 8, W, y + 8, kCentre);
    p.AlignPrint("x1000", 155, y + 13, W, y + 13, kCentre);
    p.AlignPrint("( " + unit + " )", 155, y + 18, W, y + 18, kCentre);
    p.AlignPrint("樹   種", 0, y, 55, y + 25, kCentre);
    static const char* const kKinds[] = {"圧縮", "引張", "曲げ", "せん断"};
    static const char* const kSymbols[] = {"fc", "ft", "fb", "fs", "fm"};
    for (float x0 : {55.0f, 105.0f}) {
        // Only four kinds are printed here against five symbols. The fifth heading is too wide for
        // a 10 mm column and follows below at 7 pt.
        for (int k = 0; k < 4; ++k)
            p.AlignPrint(kKinds[k], x0 + 10.0f * k, y + 8, x0 + 10.0f * (k + 1), y + 16, kCentre);
        for (int k = 0; k < 5; ++k)
            p.AlignPrint(kSymbols[k], x0 + 10.0f * k, y + 16, x0 + 10.0f * (k + 1), y + 24,
                         kCentre);
    }
    // The size is kept and put back, because the engine is shared and the species rows are printed
    // right after this.
    const float size = p.FontSize();
    p.SetFontSize(7);
    p.AlignPrint("めり込み", 95, y + 8, 105, y + 16, kCentre);
    p.AlignPrint("めり込み", 145, y + 8, 155, y + 16, kCentre);
    p.SetFontSize(size);
    p.AlignPrint("積雪荷重に対して 1.3 掛", 60, B - 10, 105, B, kLeftMiddle);
    p.AlignPrint("積雪荷重に対して 0.8 掛", 110, B - 10, 155, B, kLeftMiddle);
}

void SpeciesRow(VqPrint& p, const VQ_Wood& wood, const std::string& name, float y) {
    // The limit is counted in CP932 bytes, not UTF-8 bytes, so a double-byte character counts 2:
    // fifteen of them (30) stay on one line, sixteen (32) are split.
    if (Cp932Length(name) > 31) {
        // Starts so that one line would sit centred in the 8 mm row; the second line then runs on
        // below it.
        float line = y + (8 - p.LineHeight()) / 2;
        for (const std::string& part : NameLines(name)) {
            p.AlignPrint(part, 3, line, 3, line, 0);
            line += p.LineHeight();
        }
    } else {
        p.AlignPrint(name, 3, y, 55, y + 8, kLeftMiddle);
    }
    // The lookup comes after the name is printed, so a species that is not found still shows its
    // name, with the stress cells left blank.
    const int16_t n = wood.NameIndex(name);
    if (n < 1) {
        ErrNgMsg(home::kMaterials, name + "：ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。");
        return;
    }
    // The order must match the symbols fc, ft, fb, fs, fm in the table head, since the loop turns
    // the index straight into a column.
    const std::array<float, 5> strengths = {wood.Fc(n), wood.Ft(n), wood.Fb(n), wood.Fs(n),
                                            wood.Fm(n)};
    for (int k = 1; k <= 5; ++k) {
        // Halves go to the even number, as the stress tables are rounded.
        const double b =
            RoundHalfEven(static_cast<double>(strengths[static_cast<size_t>(k - 1)]) / 3);
        // Both terms start from the already rounded third, so rounding only at the end could
        // change the printed figures. A strength of 2700 gives b = 900, long-term 990 and
        // short-term 1800.
        const double longTerm = RoundHalfEven(b * 1.1);
        // Each number ends 3 mm before the right edge of its 10 mm column: for k = 1 the long-term
        // cell spans 55 to 62 and the short-term one 105 to 112.
        p.AlignPrint(F(longTerm, "0"), 45.0f + 10.0f * k, y, 52.0f + 10.0f * k, y + 8,
                     kRightMiddle);
        p.AlignPrint(F(2 * b, "0"), 95.0f + 10.0f * k, y, 102.0f + 10.0f * k, y + 8, kRightMiddle);
    }
    p.AlignPrint(VQmyLib::Parse(wood.Wood(n), 7, "\t"), 155, y, 173, y + 8, kRightMiddle);
}

// The bar and concrete grid of part (ii), its top at T.
void BarConcreteGrid(VqPrint& p, float T, const std::string& barName, float rb, float rs,
                     const std::string& concreteName, float cc, float cs, float ct, float co) {
    // Both helpers take heights relative to T, so the grid can be moved as a whole. The x values
    // are absolute.
    auto line = [&](float x1, float y1, float x2, float y2) { p.VqLine(x1, T + y1, x2, T + y2); };
    auto text = [&](const std::string& t, float x1, float y1, float x2, float y2) {
        p.AlignPrint(t, x1, T + y1, x2, T + y2, kCentre);
    };
    p.BlockStart(T, T + 30);
    p.SetPen(2);
    line(0, 0, 170, 0);
    line(170, 0, 170, 70);
    line(170, 70, 0, 70);
    line(0, 70, 0, 0);
    line(0, 30, 170, 30);
    p.SetPen(1);
    line(20, 0, 20, 70);
    line(20, 10, 170, 10);
    for (float x : {35.0f, 50.0f, 65.0f, 110.0f, 125.0f, 140.0f}) line(x, 10, x, 70);
    // These two lines start at 20 instead of 10 because the bond heading above them spans two
    // columns.
    for (float x : {80.0f, 155.0f}) line(x, 20, x, 70);
    line(95, 0, 95, 70);
    line(65, 20, 95, 20);
    line(140, 20, 170, 20);
    line(0, 0, 20, 30);

    const std::string unit = " N/m㎡";
    text("長期許容応力度 ( " + unit + " )", 20, 0, 95, 10);
    text("短期許容応力度 ( " + unit + " )", 95, 0, 170, 10);
    // The two halves have the same layout, 75 mm apart, so one pass serves both the long-term and
    // the short-term heads.
    for (float x0 : {20.0f, 95.0f}) {
        const char* const heads[3][3] = {
            {"圧縮", "rfc", "fc"}, {"引張", "rft", "ft"}, {"せん断", "rfs", "fs"}};
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                text(heads[c][r], x0 + 15.0f * c, 14.0f + 4.0f * r, x0 + 15.0f * (c + 1),
                     18.0f + 4.0f * r);
        text("付着 fa", x0 + 45, 10, x0 + 75, 20);
        text("曲げ材", x0 + 45, 20, x0 + 60, 25);
        text("上端筋", x0 + 45, 25, x0 + 60, 30);
        text("その他", x0 + 60, 20, x0 + 75, 30);
    }
    text("許容", 8, 5, 20, 5);
    text("応力度", 8, 10, 20, 10);
    text("材料", 0, 20, 12, 30);

    // Long-term cells from x = 20, short-term from x = 95, 15 mm each.
    auto cells = [&](float y1, const std::array<std::string, 10>& v) {
        // Index 0 to 4 fills the long-term half and 5 to 9 the short-term half, so index 5 starts
        // at 20 + 75 = 95. An empty string leaves its cell blank but still takes up its place.
        for (size_t i = 0; i < v.size(); ++i) {
            const float x = 20.0f + 15.0f * static_cast<float>(i);
            if (!v[i].empty()) text(v[i], x, y1, x + 15, y1 + 5);
        }
    };
    text("鉄筋", 0, 35, 20, 40);
    text(barName, 0, 40, 20, 45);
    const std::string rbT = F(rb, "0.0"), rb15 = F(1.5 * rb, "0.0");
    // The three short-term bar cells all show 1.5 times the long-term tension value. Bond has no
    // figure in the bar row, hence the empty strings.
    cells(40, {rbT, rbT, F(rs, "0.0"), "", "", rb15, rb15, rb15, "", ""});
    text("ｺﾝｸﾘｰﾄ", 0, 50, 20, 55);
    text(concreteName, 0, 55, 20, 60);
    // Short-term compression is twice the long-term value, whereas shear and both bond values are
    // 1.5 times theirs. The products are formed from the unrounded values and only then cut to one
    // decimal.
    cells(55, {F(cc, "0.0"), "---", F(cs, "0.0"), F(ct, "0.0"), F(co, "0.0"), F(2 * cc, "0.0"),
               "---", F(1.5 * cs, "0.0"), F(1.5 * ct, "0.0"), F(1.5 * co, "0.0")});
}

}  // namespace

bool MemberGroupSpecies(int16_t group, std::string& used, std::string& missing) {
    std::vector<int16_t> u, m;
    SplitNumbers(group, u, m);
    used = Joined(u);
    missing = Joined(m);
    return !used.empty() || !missing.empty();
}

bool SpeciesInUseCheck(std::string& used, std::string& missing) {
    used.clear();
    missing.clear();
    // If beams use the registered species 5 and 12, used gains the line "3:5 12". Joists, rafters
    // and purlins are counted whatever their skip flags say.
    for (int16_t group = 1; group <= kMemberGroups; ++group) {
        std::string u, m;
        if (!MemberGroupSpecies(group, u, m)) continue;
        const std::string head = std::to_string(group) + ":";
        if (!u.empty()) used += head + u + kCrLf;
        if (!m.empty()) missing += head + m + kCrLf;
    }
    return !used.empty() || !missing.empty();
}

std::string BeamMaterialText(int16_t mode) {
    const VQdezeDado* doc = Document();
    const bool mixed = doc && doc->Gene() && Mixed(*doc->Gene());
    const int16_t first = gModel.FirstWoodStorey;
    std::array<bool, 4> widths{};
    static constexpr std::array<float, 4> kWidths = {105, 120, 135, 150};
    // The start values lie outside the expected depths: a dmin still at 999 after the loop shows
    // that no beam was met.
    float dmin = 999, dmax = 0, previous = 0;
    std::vector<std::string> species;
    const auto member = [&](int32_t, const MemberRec& m) {
        // Only an exact match with one of the four listed widths is noted; another width is not
        // shown, although the beam's depth still counts.
        for (size_t i = 0; i < kWidths.size(); ++i)
            if (m.p2 == kWidths[i]) widths[i] = true;
        dmin = std::min(dmin, m.p3);
        dmax = std::max(dmax, m.p3);
        // Neighbouring members often share a species, so the name is looked up only when the
        // number changes. The search in the list is still needed for a species that comes back
        // later.
        if (m.p1 != previous) {
            const std::string name = SpeciesName(SpeciesOf(m.p1));
            if (!name.empty() && std::find(species.begin(), species.end(), name) == species.end())
                species.push_back(name);
        }
        previous = m.p1;
    };
    for (int16_t l = static_cast<int16_t>(first + 1); l <= gModel.StoreyCount + 1; ++l) {
        EachUsedMember(kind::kGird, l, member);
        if (!(mixed && l == first + 1)) EachUsedMember(kind::kCgrd, l, member);
    }
    // The sizes cover all beams together, not just those of the species whose line they are added
    // to. Widths 105 and 120 with depths from 105 to 360 give "(105・120)x(105-360)"; a single
    // width has no brackets.
    if (mode == 0 && !species.empty() && dmin < 900) {
        std::string w;
        int n = 0;
        for (size_t i = 0; i < kWidths.size(); ++i) {
            if (!widths[i]) continue;
            w += (n++ ? "・" : "") + ShortestText(kWidths[i]);
        }
        if (n > 1) w = "(" + w + ")";
        species.front() = PaddedName(species.front()) + w + "x(" + ShortestText(dmin) + "-" +
                          ShortestText(dmax) + ")";
    }
    std::string out;
    for (const std::string& s : species) out += s + kCrLf;
    return out;
}

void PrintWoodStresses(float y, const std::string& title) {
    VQdezeDado* doc = Document();
    const VQ_Wood* wood = WoodTable();
    if (!doc || !doc->Gene() || !wood) return;
    VQGene& g = *doc->Gene();
    VqPrint& p = ReportPrintEngine();

    std::string used, missing;
    SpeciesInUseCheck(used, missing);
    const char* message = nullptr;
    // One unregistered species is enough to leave part (i) out, and this is tested before anything
    // is drawn. PrintMaterials carries on with part (ii) either way.
    if (!missing.empty())
        message = "ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が設定されています。";
    else if (used.empty())
        message = "全部材で使用樹種が設定されていません。";
    if (message) {
        ErrNgMsg(home::kMaterials, std::string(message) + kCrLf + "使用材料許容応力度表を省略します。");
        return;
    }
    if (g.WoodBuiCount() < 1) return;

    // Member-use rows by their own row numbers.
    std::array<int16_t, kMemberGroups + 1> rowOf{};
    // Row numbers in the project need not follow the group order, so they are indexed first. 0
    // marks a group without a row, and of two rows for one group the later one counts.
    for (int16_t i = 1; i <= g.WoodBuiCount(); ++i) {
        const int32_t no = g.WoodBuiBuiNo(i);
        if (no >= 1 && no <= kMemberGroups) rowOf[static_cast<size_t>(no)] = i;
    }
    const auto rowLine = [&](int16_t no) -> std::string {
        const int16_t i = rowOf[static_cast<size_t>(no)];
        if (i == 0) return "";
        return PaddedName(wood->WoodName(g.WoodBuiMaterialIndex(i))) + g.WoodBuiBD(i) + kCrLf;
    };

    std::array<std::string, kMemberGroups + 1> text;
    text[1] = doc->DodaiUseMaterial("");
    text[2] = rowLine(2);
    text[3] = BeamMaterialText(0);
    // The text built from the beams themselves goes first; the project's own row is used only when
    // it comes out empty.
    if (text[3].empty()) text[3] = rowLine(3);
    for (int16_t group = 4; group <= 6; ++group) {
        SecondaryMemberData* m = Secondary(*doc, group);
        if (m && SecondaryChecked(*doc, group))
            text[static_cast<size_t>(group)] = m->UseMatrialList(text[static_cast<size_t>(group)]);
    }
    // Adds the species in use that a group's text does not name yet. This must come before
    // material is joined, or those species would get no table row. The test is for a substring, so
    // a name contained in a longer one counts as already there.
    for (int16_t group = 1; group <= kMemberGroups; ++group) {
        std::vector<int16_t> u, m;
        SplitNumbers(group, u, m);
        std::string& t = text[static_cast<size_t>(group)];
        for (int16_t n : u) {
            const std::string name = wood->Name(n);
            if (name.empty() || t.find(name) != std::string::npos) continue;
            if (!t.empty() && !t.ends_with(kCrLf)) t += kCrLf;
            t += name + kCrLf;
        }
    }
    std::string material;
    for (size_t i = 1; i < text.size(); ++i) {
        // A group text already contained in the collected one adds nothing new and is skipped.
        if (text[i].empty() || material.find(text[i]) != std::string::npos) continue;
        material += (material.empty() ? "" : " ") + text[i];
    }

    const std::string t = title.empty() ? std::string("　1.3 使用材料 および 許容応力度") : title;
    p.PageMarker(t, y, 1);
    p.OutPut(0, y, t);
    p.OutPut(10, y + 5, "(i) 木材");
    y += 10;
    struct Group {
        int16_t no;
        const char* label;
    };
    static constexpr Group kOrder[] = {{1, "土台  : "}, {2, "柱　  : "}, {3, "梁　  : "},
                                       {6, "母屋  : "}, {5, "垂木  : "}, {4, "根太  : "}};
    for (const Group& gr : kOrder) {
        if (gr.no >= 4 && !SecondaryChecked(*doc, gr.no)) continue;
        p.OutPut(35, y, gr.label);
        p.OutPutBox(50, y, text[static_cast<size_t>(gr.no)]);
        // The box may take several lines, so the next height comes from the engine and not from a
        // fixed step.
        y = p.CurrentY() + 5;
        // Moves on when less than 15 mm is left. After the joists, the last group, there is no
        // such test because the table below makes its own.
        if (gr.no != 4 && y + 15 > p.PrintAreaY()) {
            p.EndPage();
            y = 2;
        }
    }

    std::vector<std::string> rows;
    // Going through the database, not the texts, puts the rows in database order and lists a
    // species once even if several groups use it.
    for (int16_t n = 1; n <= wood->WoodCount(); ++n) {
        const std::string name = wood->WoodName(n);
        if (!name.empty() && material.find(name) != std::string::npos) rows.push_back(name);
    }
    const float j = static_cast<float>(rows.size());
    y += 2.5f;
    // The 51 is made up of the 25 mm head, the 10 mm strip for the notes and 16 mm of blank space.
    // Three species from y = 40 give B = 40 + 24 + 51 = 115. The table is kept on one page, so B
    // is worked out again for the new top at 2 if it does not fit.
    float B = y + 8 * j + 51;
    if (B > p.PrintAreaY()) {
        p.EndPage();
        y = 2;
        B = 8 * j + 53;
    }
    WoodTableGrid(p, y, B);
    y += 25;
    for (const std::string& name : rows) {
        SpeciesRow(p, *wood, name, y);
        y += 8;
    }
    // PrintMaterials reads this height back to place part (ii), so it has to be set after the last
    // row.
    p.SetCurrentY(B + 10);
}

int16_t PrintMaterials(int16_t& /*startPage*/, const std::string& title) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return 0;
    VQGene& g = *doc->Gene();
    VqPrint& p = ReportPrintEngine();
    try {
        const VQdatabase* db = MaterialDatabase();
        // Without a database the grades become 0 and their names empty, and the chapter is still
        // printed.
        const float fc = db ? db->ConcreteValue(g.ConcreteIndex()) : 0.0f;
        const std::string concrete = db ? db->ConcreteName(g.ConcreteIndex()) : std::string();
        const float bar = db ? db->BarValue(g.SteelBarIndex()) : 0.0f;
        const std::string barName = db ? db->BarName(g.SteelBarIndex()) : std::string();

        const float rb = RebarAllowTension(bar, 25);
        const float rs = RebarAllowShear(CInt(bar));
        const float cc = ConcreteAllowComp(fc);
        const float cs = ConcreteAllowShear(CInt(fc));
        // The last argument selects the bond case: 1 goes to the top-bar column and 2 to the
        // column for other bars.
        const float ct = ConcreteAllowBond(CInt(fc), 1);
        const float co = ConcreteAllowBond(CInt(fc), 2);

        p.SetCurrentY(p.CurrentY() + 8);
        float y = PageBreakBefore(std::string("Page3"));
        PrintWoodStresses(y, title);

        y = p.CurrentY();
        // The heading, its 8 mm gap and the 70 mm grid need 78 mm, which the 90 mm reserve covers.
        // With a print area 260 high, a start below 170 goes to a new page.
        if (y > p.PrintAreaY() - 90) {
            p.EndPage();
            y = 2;
        }
        p.OutPut(10, y, "(ii) 鉄筋 および コンクリート");
        const float T = y + 8;
        BarConcreteGrid(p, T, barName, rb, rs, concrete, cc, cs, ct, co);

        y = T + 70 + 8;
        if (y > p.PrintAreaY() - 90) {
            p.EndPage();
            y = 2;
        }
        p.OutPut(10, y, "(iii) 金物");
        p.OutPut(35, y + 8, "Ｚマーク Ｃマーク金物を使用する。");
        return static_cast<int16_t>(p.pageCount());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace zel
