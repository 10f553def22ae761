// The column design chapters of the report: the standard check chapter,
// the individual column checks with their calculation texts, and the
// texts other chapters take from the column design.
#include <algorithm>
#include <cmath>
#include <set>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "members/member_mends.h"
#include "common/vqmylib_text.h"
#include "horizontal/wind_force.h"
#include "materials/vqdatabase.h"
#include "members/vqcolm.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "project/doc_property.h"

namespace zel {

namespace {

// Two bytes long, and both CheckBox and the split of the messages in PrintOut step over it with +
// 2; a separator of another length has to be changed there too.
constexpr const char* kCrLf = "\r\n";
constexpr const char* kCaption = "エラーメッセージ";
constexpr PrintColor kRed = 255;
constexpr PrintColor kBlack = 0;

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }
// The value goes back to float first, so a record's float that was widened to double on its way
// here does not carry its extra binary digits into the text.
std::string Plain(double v) { return ShortestText(static_cast<float>(v)); }

int16_t First() { return std::max<int16_t>(gModel.FirstWoodStorey, 1); }
// Storeys above 3 have no column records, so the storey lists stop there even in a taller model.
int16_t Top() { return std::min<int16_t>(gModel.StoreyCount, 3); }

// In modes 1 and 3 snow is combined with the seismic and wind checks: other record values are read
// and the short-term allowable stresses are multiplied by 0.8.
bool SnowWithWind(int16_t mode) { return mode == 1 || mode == 3; }

// Species numbers start at 1. Without a database, or for a number outside 1 to WoodCount, the name
// is empty, and callers such as OptionComment test for that.
std::string WoodName(int16_t index) {
    VQdatabase* db = MaterialDatabase();
    if (!db || index <= 0 || index > db->Wood().WoodCount()) return "";
    return db->Wood().Name(index);
}

// Rounds to the nearest whole number, ties to even, and gives 0 for anything that does not land in
// 1 to 32767, so the cast cannot overflow.
int16_t SpeciesOf(double v) {
    const double r = RoundHalfEven(v);
    return r > 0 && r <= 32767 ? static_cast<int16_t>(r) : int16_t{0};
}

bool ChapterOpen(int16_t startPage, intptr_t window, const std::string& jobTitle) {
    // A start page of 0 or more means the chapter job is already open, so it is enough that the
    // print engine is there. A negative one opens a job here, and an answer above 10 counts as not
    // opened.
    if (startPage >= 0) return static_cast<bool>(ChapterEngine);
    return ChapterJobOpen && ChapterEngine && ChapterJobOpen(startPage, window, jobTitle) <= 10;
}

void Heading(VqPrint& p, float y, const std::string& title, const std::string& heading) {
    // An empty title means the chapter is printed on its own under its fixed heading. With a title
    // it is part of a report, and the same y is also marked for that title.
    if (title.empty()) {
        p.OutOneLine(0, y, heading);
        return;
    }
    p.OutOneLine(0, y, VQmyLib::DelSpace(title, 2));
    p.PageMarker(title, y, -1);
}

// The finding of the individual sections, shown by every failing line.
constexpr const char* kSectionsNg = "柱個別断面算定で NGのデータがあります。";

// A text box whose failing check lines are red.
void CheckBox(VqPrint& p, float x, const std::string& text) {
    // Works line by line because the colour has to change between lines; one box for the whole
    // text could not mix red and black. A text ending in a line break gives no extra empty line.
    std::string rest = text;
    while (!rest.empty()) {
        const size_t at = rest.find(kCrLf);
        const std::string line = rest.substr(0, at);
        rest = at == std::string::npos ? "" : rest.substr(at + 2);
        // Only the last two characters of a line decide. KenteiText and the other verdicts
        // therefore put the line break directly after NG, and passing lines end in OK or in
        // spaces.
        const bool ng = line.size() >= 2 && line.compare(line.size() - 2, 2, "NG") == 0;
        if (ng) {
            p.SetFontColor(kRed);
            p.SetShows(kSectionsNg);
        }
        // An empty line still takes its line.
        p.OutPutBox(x, p.CurrentY(), line.empty() ? std::string(" ") : line);
        // Colour and finding are put back at once, so the next passing line is printed black and
        // without the finding.
        if (ng) {
            p.SetFontColor(kBlack);
            p.SetShows("");
        }
    }
}

}  // namespace

std::string VQColm::KenteiText(double a, double b) {
    // The verdict is taken from the ratio after rounding to two decimals, so it cannot contradict
    // the printed figure: 9960 / 10000 becomes 1.00 and is NG, 9940 / 10000 becomes 0.99 and is
    // OK. An allowable value of zero gives 99.99 and so fails instead of dividing by zero.
    const double ratio = RoundHalfEven(b != 0 ? a / b : 99.99, 2);
    return "    検定比 = " + F(a, "0") + " / " + F(b, "0") + " = " + F(ratio, "0.00") +
           (ratio < 1.0 ? " < 1.0    OK" : " >= 1.0   NG") + kCrLf;
}

std::string VQColm::MerikomiText(int16_t group, int16_t k, float& fm, float& factor) {
    // fm and factor are handed back because the caller's next line, the allowable bearing force,
    // is fm times the net area. With a factor of 1.1 and Fm 600 the stress is 1.1 * 600 / 3 =
    // 220.0.
    factor = MerikomiFactor(group, k);
    // On the lowest wood storey the column stands on the sill, whose strength is held apart from
    // the section's; higher up the strength of the section in sect_ counts.
    const float Fm = k == First() ? dodaiFm_ : sect_.Fm;
    fm = factor * Fm / 3.0f;
    return "   許容めり込み応力度　fm = " + F(factor, "0.00") + " * " + F(Fm, "0.0") + " / 3 = " +
           F(fm, "0.0") + " N/cm^2" + kCrLf;
}

std::string VQColm::OneColmPrint(int16_t k, int32_t c) {
    const ColmRecord* rec = Record(k, c);
    if (!rec) return "";
    // The section values come from sect_ and not from k and c, so sect_ must already hold this
    // very column. PrintOutOneA sees to that by running CalcColm just before.
    const ColmSection& s = sect_;
    // Values are numbered from 1, as RecordMake sets them: v(3) and v(4) are the section, v(5) the
    // species, v(11) the long-term axial force. The array itself starts at 0.
    auto v = [&](int n) -> double { return rec->v[static_cast<size_t>(n - 1)]; };
    VQdatabase* db = MaterialDatabase();
    const int16_t species = SpeciesOf(v(5));
    // The database is asked here just for the flag that decides whether the size factor is
    // mentioned; the factor printed is the one in the section, which the check used.
    int16_t glulamFlag = 0;
    if (db && species > 0 && species <= db->Wood().WoodCount())
        db->Wood().WoodDFactor(species, static_cast<int16_t>(RoundHalfEven(s.D)), glulamFlag);
    const bool snowWind = SnowWithWind(snowMode_);
    // The height is held in metres and printed in centimetres, to match the radius i in the
    // slenderness line: 2.7 m prints as 270.
    const float h100 = 100.0f * s.h;

    std::string t = "[ " + std::to_string(k) + "F  No." + std::to_string(c) + " ]" + kCrLf + kCrLf;
    t += "   樹種　　　　　　　　　 : " + WoodName(species) + "  " + Plain(v(3)) + " * " + Plain(v(4));
    if (glulamFlag == 1) t += "  集成材寸法調整係数 = " + F(s.glulam, "0.00");
    t += kCrLf;
    // On a narrower sill or beam the column bears on that member's width.
    const bool narrow = s.bearB != s.B || s.bearD != s.D;
    t += "   受材　　　　　　　　　 : " + WoodName(SpeciesOf(v(7)));
    if (narrow) t += "  巾 " + Plain(s.bearB) + " mm (接触面で検討)";
    t += kCrLf;
    t += "   断面積　　　　　　　 A = " + F(s.A, "0.00") + " cm^2";
    // Shown when the tenon differs from the storey's standard one. It is left out on a narrower
    // bearing member, since there the net area does not follow from the full area A and the
    // formula would not add up.
    if (!narrow && (v(8) != HozoKaiB(k) || v(9) != HozoKaiD(k)))
        t += "   　　有効断面積　Ae = " + F(s.A, "0.00") + " - " + F(s.b / 10.0, "0.0") + " * " +
             F(s.d / 10.0, "0.0") + " = " + F(s.An, "0.00") + " cm^2";
    t += kCrLf;
    t += "   断面二次半径　　　　 i = " + F(s.i, "0.00") + " cm" + kCrLf;
    t += "   断面係数　　　　　　 Z = " + F(s.Z, "0.0") + " cm^3" + kCrLf;
    t += "   柱高さ　　　　　　  Lk = " + Plain(h100) + " cm";
    if (v(6) > 0) t += "   ( 梁背控除　" + Plain(v(6) / 10.0) + " )";
    t += kCrLf;
    // A slenderness above 150 fails by itself. The passing text ends in spaces, so CheckBox leaves
    // it black.
    t += "   細長比　　　　　　  λ = " + Plain(h100) + " / " + F(s.i, "0.00") + " = " +
         Plain(s.lambda) + (s.lambda > 150.0f ? " > 150  NG" : " <= 150  ") + kCrLf;
    // Lengths are in mm and are divided by 10 to give cm^2. A bearing face of 105 * 105 with a 30
    // * 90 tenon gives 10.5 * 10.5 - 3.0 * 9.0 = 83.25.
    t += "   有効断面積　　　　  Ae = " + F(s.bearB / 10.0, "0.0") + " * " +
         F(s.bearD / 10.0, "0.0") +
         " - " + F(s.b / 10.0, "0.0") + " * " + F(s.d / 10.0, "0.0") + " = " + F(s.An, "0.00") +
         " cm^2" + kCrLf + kCrLf;

    // Long-term.
    float fm = 0, factor = 0;
    t += std::string("長期荷重(G+P)に対する検討") + kCrLf;
    t += "   軸方向力　　　　　　NL = " + Plain(v(11)) + " N" + kCrLf;
    t += "   許容圧縮応力度　　　fk = ";
    // The text shows the buckling formula for the slenderness range, while the result is the
    // section's own fkL. Up to 30 there is no reduction, up to 100 the factor is 1.3 - 0.01 * λ,
    // above that 3000 / λ^2. The ranges meet: at 100 both formulas give 0.3, and at 80 the factor
    // is 0.5.
    if (s.lambda <= 30.0f) {
        t += F(s.fkL, "0.0");
    } else {
        t += Plain(s.fcL);
        t += s.lambda <= 100.0f ? " * (1.3 - 0.01 * " + Plain(s.lambda) + " ) = "
                                : " * 3000 / " + Plain(s.lambda) + "^2 = ";
        t += F(s.fkL, "0.0");
    }
    t += std::string(" N/cm^2") + kCrLf;
    // KenteiText continues this line and ends it, so no line break is added here; one placed
    // before it would split the allowable force from its ratio.
    t += "   許容軸力　　　　　　Pa = " + F(s.A, "0.00") + " * " + F(s.fkL, "0.0") + " = " +
         F(s.NaL, "0") + KenteiText(v(11), s.NaL);
    // This call must come before the next line, because it sets the fm used there. Group 0 is the
    // long-term case; 1 is long-term snow, 2 short-term snow, 3 seismic and 4 seismic with snow.
    t += MerikomiText(0, k, fm, factor);
    t += "   許容めり込み軸力　　Pm = " + F(s.An, "0.00") + " * " + F(fm, "0.0") + " = " +
         F(double(fm) * s.An, "0") + KenteiText(v(11), double(fm) * s.An);

    // Seismic short-term.
    const double Vs = snowWind ? std::max(v(18), v(19)) : std::max(v(12), v(13));
    if (Vs != 0) {
        t += kCrLf;
        double fa = s.fkS;
        if (snowWind) {
            t += "積雪時短期荷重(G+P+" + F(snowS_, "0.00") + "S" + "+K" + ")に対する検討" + kCrLf;
            fa = 0.8 * s.fkS;
        } else {
            t += std::string("短期荷重(G+P+K)に対する検討") + kCrLf;
        }
        // The allowable force the check judges by: 0.8 fk is not rounded
        // again, and printed with the decimals it has.
        const char* faPattern = snowWind ? "0.00" : "0.0";
        const double Pa = snowWind ? 0.8 * s.NaS : s.NaS;
        t += "   軸方向力　　　　　　Vs = " + Plain(Vs) + " N " + kCrLf;
        t += "   許容圧縮応力度　　　fk = " + F(s.fkS, "0.0");
        if (snowWind) t += " * 0.8 = " + F(fa, faPattern);
        t += std::string(" N/cm^2") + kCrLf;
        t += "   許容軸力　　　　　　Pa = " + F(s.A, "0.00") + " * " + F(fa, faPattern) + " = " +
             F(Pa, "0") + " N " + KenteiText(Vs, Pa);
        // Bearing is judged by its own force, the larger of values 20 and 21, and not by the Vs of
        // the compression check. RecordMake takes these two from other force codes.
        const double Vm = std::max(v(20), v(21));
        t += MerikomiText(snowWind ? 4 : 3, k, fm, factor);
        t += "   軸方向力めり込み　　Vm = " + Plain(Vm) + " N " + kCrLf;
        t += "   許容めり込み軸力　　Pm = " + F(s.An, "0.00") + " * " + F(fm, "0.0") + " = " +
             F(double(fm) * s.An, "0") + " N " + KenteiText(Vm, double(fm) * s.An);
    }

    // Long-term snow.
    if (snowMode_ == 1 && RoundHalfEven(v(17) - v(11)) > 0) {
        t += kCrLf;
        t += "長期積雪荷重(G+P+" + F(snowL_, "0.00") + "S)に対する検討" + kCrLf;
        t += "   軸方向力　　　　　　NL = " + Plain(v(17)) + " N" + kCrLf;
        t += "   許容圧縮応力度　　　fk = " + F(s.fkL, "0.0") + " * 1.3 = " +
             F(1.3 * s.fkL, "0.00") + " N/cm^2" + kCrLf;
        // The long-term allowable force is raised by 1.3 for this load, matching the 1.3 shown on
        // the stress line. Bearing takes its increase from the factor of group 1 instead.
        const double Pa = 1.3 * s.NaL;
        t += "   許容軸力　　　　　　Pa = " + F(s.A, "0.00") + " * " + F(1.3 * s.fkL, "0.00") +
             " = " + F(Pa, "0") + KenteiText(v(17), Pa);
        t += MerikomiText(1, k, fm, factor);
        t += "   許容めり込み軸力　　Pm = " + F(s.An, "0.00") + " * " + F(fm, "0.0") + " = " +
             F(double(fm) * s.An, "0") + KenteiText(v(17), double(fm) * s.An);
    }

    // Short-term snow.
    if (snowWind && v(16) > 0) {
        t += kCrLf;
        t += std::string("短期積雪荷重(G+P+S)に対する検討") + kCrLf;
        t += "   軸方向力　　　　　　NS = " + Plain(v(16)) + " N" + kCrLf;
        t += "   許容圧縮応力度　　　fk = " + F(s.fkS, "0.0") + " * 0.8 = " +
             F(0.8 * s.fkS, "0.00") + " N/cm^2" + kCrLf;
        // Short-term snow uses the short-term allowable force reduced by 0.8, the same factor as
        // in the seismic check with snow.
        const double Pa = 0.8 * s.NaS;
        t += "   許容軸力　　　　　　Pa = " + F(s.A, "0.00") + " * " + F(0.8 * s.fkS, "0.00") +
             " = " + F(Pa, "0") + KenteiText(v(16), Pa);
        t += MerikomiText(2, k, fm, factor);
        t += "   許容めり込み軸力　　Pm = " + F(s.An, "0.00") + " * " + F(fm, "0.0") + " = " +
             F(double(s.An) * fm, "0") + KenteiText(v(16), double(s.An) * fm);
    }

    // Wind.
    if (v(14) > 0) {
        // Undoes WallSpan::Code. Up to 10 the code is the width itself; 11.365 and 21.365 both
        // give 1.365. Above 100 it holds two widths: 910.182 splits into 910 / 1000 = 0.91 and
        // 0.182 * 10 = 1.82, and the larger, 1.82, is taken. A column on no wall has the code -1
        // and gets no wind check.
        const double code = v(14);
        double W = code;
        if (code > 100) {
            const double whole = std::floor(code);
            W = std::max(whole / 1000.0, (code - whole) * 10.0);
        } else if (code > 20) {
            W = code - 20;
        } else if (code > 10) {
            W = code - 10;
        }
        // With snow the three allowable stresses are reduced by 0.8 and the axial force is the
        // snow combination in value 22; without it the long-term force in value 11 is used.
        const double sfac = snowWind ? 0.8 : 1.0;
        const double fb = s.Fb * 2.0 / 3.0;
        const double N = snowWind ? v(22) : v(11);
        t += kCrLf;
        if (snowWind)
            t += "風圧力の曲げ(G+P+" + F(snowS_, "0.00") + "S+W)に対する検討" + kCrLf;
        else
            t += std::string("風圧力の曲げ(G+P+W)に対する検討") + kCrLf;
        t += "   軸方向力　　　　　　NL = " + Plain(N) + " N " + kCrLf;
        t += "   負担巾　　　　　　　 W = " + F(W, "0.000") + " m " + kCrLf;
        const std::vector<float>& kzs = SharedWindTables().kz;
        // The table holds two entries a storey and the second one is read: index 1, 3 and 5 for
        // storeys 1, 2 and 3. If the table is too short kz is 0, which leaves a coefficient of
        // 0.2.
        const size_t at = static_cast<size_t>(2 * k - 1);
        const double kz = at < kzs.size() ? kzs[at] : 0.0f;
        // Rounded to three decimals before it is used, so that M and Q can be recalculated from
        // the printed figures.
        const double C = RoundHalfEven(0.8 * kz + 0.2, 3);
        const double q = ColmQ(k);
        const double h = s.h;
        // Simple beam under an even load: W = 2, C = 1, q = 800 and h = 3 give M = 2 * 1 * 800 * 9
        // / 8 = 1800 N･m and Q = 2 * 1 * 800 * 3 / 2 = 2400 N.
        const double M = RoundHalfEven(W * C * q * h * h / 8.0);
        const double Q = RoundHalfEven(W * C * q * h / 2.0);
        t += "   風力係数　　　　　　 c = 0.8 * kz + 0.2 = 0.8 * " + F(kz, "0.000") + " + 0.2 = " +
             F(C, "0.000") + kCrLf;
        t += "   曲げモーメント　　　 M = " + F(W, "0.000") + " * " + F(C, "0.000") + " * " +
             Plain(q) + " * " + F(h, "0.000") + "^2 / 8 = " + F(M, "0") + " N･m " + kCrLf;
        t += "   せん断力      　　　 Q = " + F(W, "0.000") + " * " + F(C, "0.000") + " * " +
             Plain(q) + " * " + F(h, "0.000") + " / 2 = " + F(Q, "0") + " N " + kCrLf;
        t += "   許容圧縮応力度　　　fk = " + F(s.fkS, "0.0");
        if (sfac < 1) t += " * 0.8 = " + F(sfac * s.fkS, "0.0");
        t += std::string(" N/cm^2") + kCrLf;
        t += "   許容曲げ応力度　　　fb = " + F(fb, "0.0");
        if (sfac < 1) t += " * 0.8";
        // The size factor applies to bending alone; the compression and shear lines go without it.
        if (s.glulam != 1.0f) t += " * " + F(s.glulam, "0.00");
        t += " = " + F(sfac * fb * s.glulam, "0.0") + " N/cm^2" + kCrLf;
        t += "   許容せん断応力度　　fs = " + F(s.fsS, "0.0");
        if (sfac < 1) t += " * 0.8";
        t += " = " + F(sfac * s.fsS, "0.0") + " N/cm^2" + kCrLf;
        // The ratios are the check's own, so that the text and the NG bits
        // of the column agree.
        const int16_t group = snowWind ? 5 : 0;
        double r1 = 0, r2 = 0;
        for (int16_t j = 1; j <= 2; ++j) {
            ColmRatio r;
            ColmCaseRatio(k, c, group, j, r);
            // A direction without wind width is passed over. The two maxima are taken separately,
            // so the bending ratio and the shear ratio may come from different directions.
            if (r.w <= 0) continue;
            r1 = std::max(r1, r.r3);
            r2 = std::max(r2, r.r4);
        }
        // The same rule as in KenteiText: the ratio is rounded to two decimals before it is
        // compared with 1.0. Nothing may be added after NG, or CheckBox no longer finds it.
        auto verdict = [](double r) {
            return RoundHalfEven(r, 2) < 1.0 ? " < 1.0   OK" : " >= 1.0   NG";
        };
        // M is in N･m, so it is multiplied by 100 to N･cm to suit stresses in N/cm^2 and Z in
        // cm^3.
        t += "    N /(fk*A) + M /(fb*Z) = " + Plain(N) + " / ( " + F(sfac * s.fkS, "0.0") +
             " * " + F(s.A, "0.00") + " ) + " + F(100 * M, "0") + " / ( " +
             F(sfac * fb * s.glulam, "0.0") + " * " + F(s.Z, "0.0") + " ) = " + F(r1, "0.00") +
             verdict(r1) + kCrLf;
        t += "    Q * 1.5 / ( fs * A )  = " + Plain(Q) + " * 1.5 / ( " + F(s.A, "0.00") + " * " +
             F(sfac * s.fsS, "0.0") + " ) = " + F(r2, "0.00") +
             verdict(r2) + kCrLf;
    }
    return t;
}

int16_t VQColm::PrintOut(int16_t& startPage, intptr_t window, int16_t errMessage,
                         const std::string& title, int16_t standardOnly) {
    // The calculation runs before anything is printed. If it does not answer 1, no job is opened
    // and the result is 0.
    if (Calc(0, 0) != 1) return 0;
    bool ngRecord = false;
    // NG records are numbered one lower than the column values: r[0] is the storey, r[1] the
    // column, r[4] the species. A record can be registered without failing, so r[9] is tested as
    // well.
    for (const NGRecord& r : ngData_)
        if (r[0] > 0 && r[1] > 0 && r[9] > 0) ngRecord = true;
    StressNotesMake();
    if (startPage < 0 && !ChapterOpen(startPage, window, "柱断面算定")) return 0;
    if (!ChapterEngine) return 0;
    VqPrint& p = ChapterEngine();
    float y = ChapterPageBreak ? ChapterPageBreak("PCOLM") : p.CurrentMaxY();
    p.SetFontSize(9);
    Heading(p, y + 3, title, "柱の設計");
    p.SetCurrentY(y + 3 + p.CRheight());
    if (standardOnly == 0 && JikuryokuOutHook) {
        const int16_t page = static_cast<int16_t>(p.pageCount());
        JikuryokuOutHook(6, page, window, title);
    }
    // Read again because the axial-force output called above may have moved the print position.
    y = p.CurrentMaxY();
    if (title.empty()) {
        p.OutOneLine(10, y + 2, "標準検討");
        y = p.CurrentY();
    }
    // In a report the tables referred to are named as it numbers and titles
    // them (52: the horizontal axial-force table, 55: the pull-out table).
    const auto ref = [](int16_t code, const char* alone) {
        const std::string r = ChapterReferenceHook ? ChapterReferenceHook(code) : std::string();
        return r.empty() ? std::string(alone) : "(「" + r + "」参照)";
    };
    std::string notes = "標準材料・断面で各階の組み合わせ軸力の最大軸力により検討する";
    notes += kCrLf;
    notes += "短期断面算定の K は、耐力壁による方向別の断面用最大軸力にて検討する" +
             ref(52, "(水平時柱軸力一覧表参照)");
    notes += kCrLf;
    notes += hardwareMethod_ == 0
                 ? std::string("短期断面算定のﾒﾘｺﾐは、耐力壁による方向別の金物算定用最大軸力にて検討する")
                 : "短期断面算定のﾒﾘｺﾐは、金物詳細計算の最大軸力にて検討する" +
                       ref(55, "(引抜金物算定一覧表参照)");
    notes += kCrLf;
    notes += "各検討項目で NG のある場合または応力が大きいもの、標準材料・断面以外のものは、個別検討する";
    p.OutPutBox(10, y + 3, notes);
    const std::string species = ColmKaiMaterialList();
    // The word can come from a species name or from the size-factor text that ColmKaiMaterialList
    // adds, so the list has to be made before its caption is chosen.
    const bool glulam = species.find("集成材") != std::string::npos;
    p.OutPutBox(10, p.CurrentY() + 3,
                std::string(glulam ? "階標準樹種・断面　　集成材の曲げ応力度は成により寸法調整係数を考慮する"
                                   : "階標準樹種・断面") +
                    kCrLf + species);
    p.OutPutBox(10, p.CurrentY() + 2, MerikomiComment());

    std::string msgs;
    // Joins the messages with a separator between them and none at the ends, so the split below
    // finds no empty finding.
    auto collect = [&](const std::string& m) {
        if (m.empty()) return;
        if (!msgs.empty()) msgs += kCrLf;
        msgs += m;
    };
    int16_t no = 1;
    y = p.CurrentMaxY() + 5;
    collect(SectionLong(y));
    // In snow modes 1 and 3 the seismic check with snow further down takes the place of this one.
    // Mode 0 prints the long-term, seismic and wind sections; mode 2 adds short-term snow; mode 3
    // has long-term, wind, short-term snow and the two snow combinations; mode 1 has those and
    // long-term snow.
    if (snowMode_ != 1 && snowMode_ != 3) {
        y += 5;
        collect(SectionShortK(y, no));
    }
    y += 5;
    // The wind section starts on a new page unless 109 units are free above the bottom margin of
    // 2. With a print area of 280 it stays on the page up to y = 169.
    if (y + 109 > p.PrintAreaY() - 2) {
        p.EndPage();
        y = 0;
    }
    collect(SectionWind(y, no));
    if (snowMode_ == 1) {
        y += 5;
        collect(SectionLongSnow(y, no));
    }
    if (snowMode_ > 0) {
        y += 5;
        collect(SectionShortSnow(y, no));
    }
    if (SnowWithWind(snowMode_)) {
        y += 5;
        collect(SectionSnowK(y, no));
        y += 5;
        collect(SectionSnowWind(y, no));
    }
    p.SetCurrentY(y + 5);
    // One finding a failed section, so that each stands marked in this
    // chapter under the table that prints its NG.
    if (ngRecord && !msgs.empty() && errMessage != 0) {
        for (std::size_t from = 0; from < msgs.size();) {
            std::size_t end = msgs.find(kCrLf, from);
            // The last message has no separator after it; its end is the end of the text, and the
            // + 2 then ends the loop.
            if (end == std::string::npos) end = msgs.size();
            ErrNgMended(home::kColumns, msgs.substr(from, end - from), mend::kColumnStandard);
            from = end + 2;
        }
    }
    return static_cast<int16_t>(p.pageCount());
}

int16_t VQColm::PrintOutA(int16_t& startPage, intptr_t window, int16_t, int16_t* ngFlag,
                          const std::string& title) {
    // Cleared before the early returns, so the caller does not read an old value when there is
    // nothing to print.
    if (ngFlag) *ngFlag = 0;
    NGDataSort();
    if (ngData_.empty()) return 0;
    if (startPage < 0 && !ChapterOpen(startPage, window, "柱個別断面算定")) return 0;
    if (!ChapterEngine) return 0;
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);
    float y = p.CurrentMaxY();
    // Starts a new page when less than 50 is left, so that the heading and the notes are not
    // parted from the first column.
    if (y > p.PrintAreaY() - 50) {
        p.EndPage();
        y = 0;
    } else {
        y += 5;
    }
    Heading(p, y, title, "個別断面算定");
    p.SetCurrentY(y + p.CRheight());
    p.OneLinePrint("");
    std::string s = "風圧力に対する検討は、風圧力による曲げモーメント と ";
    s += SnowWithWind(snowMode_) ? "積雪時軸力(G+P+" + F(snowS_, "0.00") + "S)" : "長期軸力(G+P)";
    s += "の組み合わせ により検討する";
    p.OutOneLine(3, p.CurrentY(), s);
    p.SetCurrentY(p.CurrentY() + p.CRheight());
    p.OneLinePrint("");
    // The loop in PrintOutOneA runs over a copy, so changes to ngData_ made by the calculation
    // cannot disturb it.
    std::vector<NGRecord> list = ngData_;
    const bool ng = PrintOutOneA(list, 0);
    if (ng) {
        // Within a report, with a start page above 0, the result is noted as a finding; otherwise
        // the user gets a message box.
        if (startPage > 0)
            ErrFatalMsg(home::kColumnSections, kSectionsNg, kCaption);
        else
            MsgBox("NGのデータがあります。", kOkOnly);
    }
    if (ngFlag) *ngFlag = ng ? 1 : 0;
    return static_cast<int16_t>(p.pageCount());
}

bool VQColm::PrintOutOneA(std::vector<NGRecord>& records, int16_t printFlag) {
    // A negative flag means the columns are printed on their own and the job must be opened here.
    // PrintOutA passes 0 because its chapter is already open. The result is true when at least one
    // column failed.
    if (printFlag < 0 && !ChapterOpen(-1, 0, "柱個別断面算定")) return false;
    if (!ChapterEngine) return false;
    VqPrint& p = ChapterEngine();
    bool ng = false;
    for (const NGRecord& r : records) {
        const int16_t k = static_cast<int16_t>(r[0]);
        const auto c = static_cast<int32_t>(r[1]);
        if (k <= 0 || c <= 0 || !InStorey(k)) continue;
        // Value 26 is cleared so that nothing of an earlier run is left in it. The column number
        // is tested first because the record list is only recordColumns_ long.
        if (c <= recordColumns_) records_[static_cast<size_t>(k)][static_cast<size_t>(c - 1)].v[25] = 0;
        // Must run before OneColmPrint, which reads the section it leaves. A negative answer skips
        // the column without text, 0 passes, and a positive one marks it as failed.
        const int32_t bits = CalcColm(r, k, c);
        if (bits < 0) continue;
        if (bits > 0) ng = true;
        const std::string text = OneColmPrint(k, c);
        CheckBox(p, 5, text);
        // Tests whether another text of the same height would still fit below this one, and if not
        // ends the page, so that the next column begins at the top.
        if (p.CurrentY() + p.TextHeigh(text) + 5 > p.PrintAreaY()) {
            p.EndPage();
        } else {
            p.OneLinePrint("");
            p.OneLinePrint("");
        }
    }
    return ng;
}

std::string VQColm::ColmKaiMaterialList() {
    std::string out;
    for (int16_t k = First(); k <= Top(); ++k) {
        const int16_t m = ColmKaiMaterial(k);
        out += std::to_string(k) + "F : 標準樹種 " + WoodName(m) + "  断面 " +
               std::to_string(ColmKaiB(k));
        int16_t flag = 0;
        float g = 1;
        // The standard width is also given as the depth, since the standard section is square.
        // Without a valid species the flag stays 0 and no factor is printed.
        if (VQdatabase* db = MaterialDatabase(); db && m > 0 && m <= db->Wood().WoodCount())
            g = db->Wood().WoodDFactor(m, ColmKaiB(k), flag);
        if (flag == 1) out += "  集成材寸法調整係数 = " + F(g, "0.00");
        out += kCrLf;
    }
    return out;
}

std::string VQColm::ColmMaterialList() {
    std::string out;
    std::set<std::string> listed;
    for (int16_t k = First(); k <= Top(); ++k) {
        const int16_t m = ColmKaiMaterial(k);
        if (m <= 0) continue;
        // Standard species are listed storey by storey even when they repeat; their names are
        // remembered so that the individual changes below leave them out.
        out += std::to_string(k) + "F 標準樹種 " + std::to_string(m) + " : " + WoodName(m) + kCrLf;
        listed.insert(WoodName(m));
    }
    // Every record in use, NG or only registered; names compared whole.
    for (const NGRecord& r : ngData_) {
        if (!(r[0] > 0) || !(r[1] > 0)) continue;
        const int16_t m = SpeciesOf(r[4]);
        const std::string name = WoodName(m);
        // insert reports whether the name is new, so a species used by several columns is listed
        // once, under the number met first.
        if (name.empty() || !listed.insert(name).second) continue;
        out += "個別変更樹種 " + std::to_string(m) + " : " + name + kCrLf;
    }
    return out;
}

std::string VQColm::OptionComment() {
    if (ngData_.empty()) return "";
    std::string out = std::string("個別検討条件　") + kCrLf +
                      "特記なき断面・柱樹種・受材樹種・ほぞ断面および以下以外の柱は、標準検討と同じとし、梁背特記ない場合控除なし" +
                      kCrLf;
    for (const NGRecord& r : ngData_) {
        const int16_t k = static_cast<int16_t>(r[0]);
        if (k <= 0 || r[1] <= 0) continue;
        // Each record in use gets a line, and only what differs from its storey's standard is
        // added, for example 2F No.5 with B = 120. A column that differs in nothing shows just its
        // storey and number.
        std::string line = std::to_string(k) + "F  No." + std::to_string(static_cast<int32_t>(r[1]));
        if (r[2] != ColmKaiB(k)) line += "　B = " + Plain(r[2]);
        const int16_t m = SpeciesOf(r[4]);
        if (m != ColmKaiMaterial(k)) {
            const std::string n = WoodName(m);
            line += "　柱 = " + (n.empty() ? std::string("不明") : n);
        }
        const int16_t g = SpeciesOf(r[6]);
        if (g != GirdKaiMaterial(k)) {
            const std::string n = WoodName(g);
            line += "　受材 = " + (n.empty() ? std::string("不明") : n);
        }
        if (r[5] > 0) line += "　梁背 = " + Plain(r[5]);
        if (r[7] != HozoKaiB(k) || r[8] != HozoKaiD(k))
            line += "　ほぞ = " + Plain(r[7]) + "x" + Plain(r[8]);
        // Each item begins with a full-width space, and that space is given as the place to break
        // a line longer than 120.
        if (VQmyLib::LenA(line) > 120) VQmyLib::CutLine(line, "　", 120, 10);
        out += line + kCrLf;
    }
    return out + kCrLf;
}

std::string VQColm::MerikomiComment() const {
    const int16_t d = dodaiFmCheck_, g = girdFmCheck_;
    if (d == 1 && g == 1)
        return "土台・梁のめり込みの検討は、少量のめり込みを許容し告示H13-1024号表(1)による";
    if (d == 0 && g == 0) return "土台・梁のめり込みの検討は、告示H13-1024号表(2)による";
    std::string out = d == 1 ? "土台のめり込みの検討は、少量のめり込みを許容し告示H13-1024号表(1)による"
                             : "土台のめり込みの検討は、告示H13-1024号表(2)による";
    out += kCrLf;
    // Here the two flags differ, so the sill's flag alone settles the beam's wording. This holds
    // as long as both are 0 or 1.
    out += d == 1 ? "梁のめり込みの検討は、告示H13-1024号表(2)による"
                  : "梁のめり込みの検討は、少量のめり込みを許容し告示H13-1024号表(1)による";
    return out;
}

int32_t VQColm::GetStress(int16_t k, int32_t c, int16_t group, int16_t direction, double& N,
                          double& Nf, double& Nb, double& rb, double& M, double& r3, double& r4) {
    // Cleared first, so a column that is refused leaves zeros and not the caller's old values.
    N = Nf = Nb = rb = M = r3 = r4 = 0;
    const int32_t code = GetColmSection(k, c);
    // GetColmSection has to answer with the column number itself before the ratios may be asked
    // for; any other answer is passed on to the caller as the reason.
    if (code != c || c <= 0) return code;
    ColmRatio r;
    ColmCaseRatio(k, c, group, direction, r);
    N = r.N;
    Nf = r.r1;
    Nb = r.Nb;
    rb = r.r2;
    M = r.M;
    r3 = r.r3;
    r4 = r.r4;
    return c;
}

}  // namespace zel
