// Wind-resisting beams: the stored records, the check under the wind on the
// wall below, the report section and the re-check against the edited plan.
#include <algorithm>
#include <cmath>

#include "common/field_values.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/wind_force.h"
#include "materials/structure.h"
#include "members/vqbeam.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/project_file.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kCaption = "エラーメッセージ";

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

// One stored record taken apart, in the order of its comma-separated fields: level, number, H,
// species, B, D, brace, ratio, the four end coordinates, and the optional thirteenth field canti.
// The zeros here stand for whatever a field cannot give.
struct WindFields {
    int16_t level = 0;
    int32_t number = 0;
    float H = 0;
    int16_t species = 0, B = 0, D = 0;
    float brace = 0, ratio = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t canti = 0;
};

// Rounds half to even, so "2.5" reads as 2, and gives 0 for a number outside the 16-bit range
// instead of letting the cast wrap. A NaN fails both comparisons and also ends as 0.
int16_t WholeOf(const std::string& f) {
    const double v = RoundHalfEven(Val(TrimText(f)));
    return v >= -32768 && v <= 32767 ? static_cast<int16_t>(v) : int16_t{0};
}
// The range test comes before the cast because converting a double beyond the range of float is
// undefined. Such a value, like an infinite one, reads as 0.
float RealOf(const std::string& f) {
    const double v = Val(TrimText(f));
    return std::isfinite(v) && std::fabs(v) <= 3.4e38 ? static_cast<float>(v) : 0.0f;
}

// Fewer than twelve fields: no record.
bool ParseWind(const std::string& text, WindFields& w) {
    const std::vector<std::string> f = SplitFields(text);
    if (f.size() < 12) return false;
    w.level = WholeOf(f[0]);
    w.number = WholeOf(f[1]);
    w.H = RealOf(f[2]);
    w.species = WholeOf(f[3]);
    w.B = WholeOf(f[4]);
    w.D = WholeOf(f[5]);
    w.brace = RealOf(f[6]);
    w.ratio = RealOf(f[7]);
    w.x1 = RealOf(f[8]);
    w.y1 = RealOf(f[9]);
    w.x2 = RealOf(f[10]);
    w.y2 = RealOf(f[11]);
    // The cantilever mark is read only from a record of exactly thirteen fields. One of twelve is
    // a beam held at both ends.
    w.canti = f.size() == 13 ? WholeOf(f[12]) : int16_t{0};
    return true;
}

// The ratios arrive already rounded to two decimals, so 1.004 has become 1.00 and gets the "="
// text. A ratio of 0 or below gets no verdict at all. The shear flag changes nothing but the
// blanks, as the shear line goes on with further text.
std::string Verdict(double r, bool shear) {
    if (r > 0 && r < 1) return " < 1.00  OK";
    if (r > 1) return shear ? " > 1.00  NG" : " > 1.00 NG";
    if (r == 1) return shear ? " = 1.00  " : " = 1.00";
    return "";
}

}  // namespace

// Writes the record text and stores it, replacing the first one with the same level, number and
// end points. Returns the 1-based position of the replaced record, or 0 when a new one was
// appended.
int16_t VQBeam::WindBeamAdd(int16_t level, int32_t number, float H, int16_t species, int16_t B,
                            int16_t D, float brace, float ratio, float x1, float y1, float x2,
                            float y2, int16_t canti) {
    const std::string key = std::to_string(level) + "," + std::to_string(number);
    // Identity is decided on text at three decimals, not on the floats: 1.0004 and 1.0 both become
    // "1.000" and name the same end. The patterns here must therefore stay the ones used in the
    // stored text, or an existing beam would no longer be found and would be appended twice.
    const std::string where =
        F(x1, "0.000") + "," + F(y1, "0.000") + "," + F(x2, "0.000") + "," + F(y2, "0.000");
    const std::string text = key + "," + F(H, "0.000") + "," + std::to_string(species) + "," +
                             std::to_string(B) + "," + std::to_string(D) + "," + F(brace, "0.000") +
                             "," + F(ratio, "0.00") + "," + where + "," + std::to_string(canti);
    DocumentChanged(owner_);
    for (size_t i = 0; i < windBeams_.size(); ++i) {
        const std::vector<std::string> f = SplitFields(windBeams_[i]);
        if (f.size() < 12) continue;
        if (f[0] + "," + f[1] == key && f[8] + "," + f[9] + "," + f[10] + "," + f[11] == where) {
            windBeams_[i] = text;
            return static_cast<int16_t>(i + 1);
        }
    }
    windBeams_.push_back(text);
    return 0;
}

// Deletes the first record of this level and number and stops there, whatever its end points are.
// Another record with the same pair stays. The return value is 0 whether or not something was
// deleted.
int16_t VQBeam::WindBeamDel(int16_t level, int32_t number) {
    for (size_t i = 0; i < windBeams_.size(); ++i) {
        WindFields w;
        if (ParseWind(windBeams_[i], w) && w.level == level && w.number == number) {
            windBeams_.erase(windBeams_.begin() + static_cast<std::ptrdiff_t>(i));
            DocumentChanged(owner_);
            break;
        }
    }
    return 0;
}

// The index counts from 1. Outside the list nothing happens, and the document is not marked as
// changed.
void VQBeam::WindBeamRemove(int16_t index) {
    if (index < 1 || index > WindBeamCount()) return;
    windBeams_.erase(windBeams_.begin() + (index - 1));
    DocumentChanged(owner_);
}

std::string VQBeam::WindBeamData(int16_t index) const {
    return index < 1 || index > WindBeamCount() ? std::string()
                                                : windBeams_[static_cast<size_t>(index - 1)];
}

// The record goes through its values and is written again by WindBeamAdd, so it gets the uniform
// number format on which the comparison of end points rests. A record too short to parse is
// dropped without a message.
void VQBeam::WindBeamDataSet(const std::string& record) {
    WindFields w;
    if (!ParseWind(record, w)) return;
    WindBeamAdd(w.level, w.number, w.H, w.species, w.B, w.D, w.brace, w.ratio, w.x1, w.y1, w.x2,
                w.y2, w.canti);
}

// Checks one beam as a uniformly loaded member and returns the largest of its bending, shear and
// deflection ratios, or -1 when it cannot be calculated. The span goes both ways: a caller passing
// 0 gets back the length looked up from the placed beam. The report lines come back in text and
// the beam's label in name.
float VQBeam::WindBeamCalc(int16_t level, int32_t number, int16_t species, int16_t B, int16_t D,
                           float H, float brace, float x1, float y1, float x2, float y2,
                           int16_t canti, std::string& text, float& span, std::string& name) {
    // Cleared before the refusals below, so that a caller getting -1 never holds the text of an
    // earlier beam.
    text.clear();
    // No check can work with a section or a pressure height of 0: told, as
    // the beams' own check tells a section not set.
    if (B <= 0 || D <= 0 || !(H > 0)) {
        ErrFatalMsg(home::kBeams,
                    "耐風梁 " + std::to_string(level) + " F No. " + std::to_string(number) +
                        "  断面または受圧高が設定されていないかゼロです。",
                    kCaption);
        return -1;
    }
    float fbS = 0, fsS = 0, young = 0;
    std::string stress = GirdShortStress(species, D, fbS, fsS, young);
    if (stress.empty()) {
        ErrFatalMsg(home::kBeams, "耐風梁樹種取得エラー: 樹種No. " + std::to_string(species), kCaption);
        return -1;
    }
    // The stress text becomes one entry of the line list, which is joined with its own line breaks
    // later. Breaks left at its end would add blank lines to the report.
    while (stress.size() >= 2 && stress.compare(stress.size() - 2, 2, kCrLf) == 0)
        stress.resize(stress.size() - 2);

    std::string pressureText;
    // This has to run before the shared kz table is read. Its pressure text is not used here.
    VelocityPressureCalc(WindPressureInputMake(), pressureText);
    const std::vector<float>& table = SharedWindTables().kz;
    const int16_t n = gModel.StoreyCount;
    // A level above the top storey takes the values of the top one. With two storeys and level 3,
    // k is 2, so q is element 4 and kz element 3. An element outside the table counts as 0.
    const int16_t k = level > n ? n : level;
    auto element = [&](int i) {
        return i >= 0 && static_cast<size_t>(i) < table.size() ? table[static_cast<size_t>(i)]
                                                               : 0.0f;
    };
    const float q = element(2 * n);
    const float kz = element(2 * k - 1);

    const auto ranks = owner_ ? owner_->WallRanks() : std::nullopt;
    // The third wall rank is the wind grade. From 2 upwards it raises the load by 1.2, and without
    // a project or ranks the grade is 1.
    const int16_t grade = ranks ? (*ranks)[2] : int16_t{1};
    const double f = grade >= 2 ? 1.2 : 1.0;

    // The report passes the distance between the stored end points, so this lookup serves callers
    // that give no span. If the beam is not found the span stays 0.
    if (span == 0) {
        MemberRec m;
        if (MemberGet(kind::kGird, level, number, m) != 0)
            span = static_cast<float>(std::hypot(double(m.x2) - m.x1, double(m.y2) - m.y1));
    }
    double L = span;
    // A horizontal brace shortens the span to the mean of the whole length and the length inside
    // the braces: 4 m with 2 m inside is checked as 3 m.
    if (brace > 0) L = (L + brace) / 2;
    const double Cf = 0.8 * kz + 0.2;
    name = std::to_string(level) + "G" + std::to_string(number) + JikuLineName(x1, y1, x2, y2);

    // B and D are in mm and the section values in cm, rounded down to whole units. For 120 x 240
    // that gives A = 288, Z = 1152 and I = 13824.
    const double A = std::floor(double(B) * D / 100);
    const double Z = std::floor(double(B) * D * D / 6000);
    const double I = std::floor(double(B) * D * D * D / 120000);
    const double w = RoundHalfEven(double(q) * Cf * H * f);
    const double E = double(young) * 1000;
    const double cm = 100 * L;
    double Q = 0, M = 0, delta = 0;
    if (canti == 1) {
        Q = w * L;
        M = Q * L / 2;
        delta = I * E > 0 ? (w / 100) * std::pow(cm, 4) / (8 * I * E) : 0;
    } else {
        // M is built from Q, which gives the usual wL^2/8. For w = 1000 N/m and L = 3 m, Q is 1500
        // N and M is 1500 * 3 / 4 = 1125 N･m. The cantilever branch gives 3000 and 4500.
        Q = w * L / 2;
        M = Q * L / 4;
        delta = I * E > 0 ? (w / 100) * 5 * std::pow(cm, 4) / (384 * I * E) : 0;
    }
    // Rounding waits until here because M was derived from the unrounded Q. The ratios below use
    // the rounded values, the same ones that are kept for the report.
    M = RoundHalfEven(M, 2);
    Q = RoundHalfEven(Q);

    // The shear-area condition is a ratio up to 1, or else the width lost
    // in mm; as the beam section checks take it.
    const double s = shearCondition_;
    // For example, 15 mm lost from a width of 120 leaves 1 - 15 / 120 = 0.875 of the section.
    const double sEff = s <= 1 ? s : 1 - s / B;
    const double fb = fbS, fs = fsS;
    const double sigma = fb * Z > 0 ? RoundHalfEven(M * 100 / (fb * Z), 2) : 0;
    const double tau = A * fs * sEff > 0 ? RoundHalfEven(1.5 * Q / (A * fs) / sEff, 2) : 0;
    const double ratioL = delta > 0 ? cm / delta : 0;
    // The limit is the denominator of a permitted span fraction. With a span of 300 cm and a
    // deflection of 1.5 cm, ratioL is 200, and a limit of 150 gives 150 / 200 = 0.75.
    const double dRatio = ratioL > 0 ? RoundHalfEven(delta_[2] / ratioL, 2) : 0;
    const double result = std::max({sigma, tau, dRatio});

    const std::string head = "耐風梁 " + std::to_string(level) + " F No. " + std::to_string(number);

    const std::string b10 = ShortestTextD(B / 10.0), d10 = ShortestTextD(D / 10.0);
    std::vector<std::string> lines = {
        "", "", "スパン L = " + F(L, "0.000") + " m" + (canti == 1 ? "  (片持)" : ""), "",
        "速度圧 q = " + ShortestText(q) + " N/㎡     Cf = " + F(Cf, "0.000") +
            "     受圧高 H = " + F(H, "0.000") + " m"};
    if (grade >= 2) lines.push_back("耐風等級 2 割増係数 = " + F(f, "0.0"));
    lines.insert(lines.end(), {"", stress, ""});
    lines.push_back("BxD = " + std::to_string(B) + " x " + std::to_string(D));
    lines.push_back("A = " + b10 + " * " + d10 + " = " + F(A, "0") + " cm^2");
    lines.push_back("Z = " + b10 + " * " + d10 + " ^ 2 / 6 = " + F(Z, "0") + " cm^3");
    lines.push_back("I = " + b10 + " * " + d10 + " ^ 3 / 12 = " + F(I, "0") + " cm^4");
    lines.push_back("");
    // The factor for the wind grade is printed only when it is above 1, so the formula shows
    // exactly the factors that went into w.
    lines.push_back("w  = " + ShortestText(q) + " * " + F(Cf, "0.000") + " * " + F(H, "0.000") +
                    (f > 1 ? " * " + F(f, "0.0") : std::string()) + " = " + F(w, "0") + " N/m");
    const std::string wText = ShortestTextD(w);
    lines.push_back("Mo = " + wText + " * " + F(L, "0.000") +
                    (canti == 1 ? "^2 / 2 = " : "^2 / 8 = ") + F(M, "0") + " N･m");
    lines.push_back("Q  = " + wText + " * " + F(L, "0.000") + (canti == 1 ? " = " : " / 2 = ") +
                    F(Q, "0") + " N");
    lines.push_back(
        (canti == 1 ? "δ = " + F(w / 100, "0.00") + " * " + F(cm, "0.0") + "^4 / 8EI = "
                    : "δ = 5 * " + F(w / 100, "0.00") + " * " + F(cm, "0.0") + "^4 / 384EI = ") +
        F(delta, "0.00") + " cm ( 1/" + F(ratioL, "0") + " )");
    lines.push_back("");
    lines.push_back("σb = " + F(M, "0") + " * 100 / ( " + F(fb, "0") + " * " + F(Z, "0") +
                    " ) = " + F(sigma, "0.00") + Verdict(sigma, false));
    const FindingSubject beam{level, "No. " + std::to_string(number)};
    // The finding quotes lines.back(), so this test must directly follow the line it reports. A
    // line pushed in between would be quoted instead. The shear test below works the same way.
    if (sigma > 1)
        ErrFatalMsg(Finding(home::kBeams, head + "  曲げモーメント NG", beam, {lines.back()}),
                    kCaption);
    lines.push_back("τ  = " + F(Q, "0") + " * 1.5 / ( " + F(A, "0") + " * " + ShortestTextD(fs) +
                    " * " + ShortestTextD(sEff) + " ) = " + F(tau, "0.00") + Verdict(tau, true) +
                    " (断面有効率 " + ShortestTextD(s) + ")");
    if (tau > 1)
        ErrFatalMsg(Finding(home::kBeams, head + "  せん断 NG", beam, {lines.back()}), kCaption);
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? kCrLf : "") + lines[i];
    return static_cast<float>(result);
}

// Prints the section for the stored beams and returns the page count afterwards. With no beams
// nothing is printed, and 0 tells that the velocity pressure could not be calculated.
int16_t VQBeam::WindBeamOut() {
    VqPrint& p = ChapterEngine();
    if (windBeams_.empty()) return static_cast<int16_t>(p.pageCount());
    std::string pressureText;
    // Tested before the heading is printed, so a failure leaves no empty section behind.
    const std::string error = VelocityPressureCalc(WindPressureInputMake(), pressureText);
    if (!error.empty()) {
        ErrFatalMsg(home::kBeams, error, kCaption);
        return 0;
    }
    const float start = p.CurrentMaxY();
    p.OutPutBox(5, start + 3, "耐風梁の検討");
    p.OutPutBox(25, start + 6, "左右高さが異なる場合、受圧高さを平均高さで検討する");
    p.SetCurrentY(p.CurrentMaxY() + 3);
    // The ratios are written back as the loop goes; the loop runs on a copy.
    const std::vector<std::string> records = windBeams_;
    for (const std::string& record : records) {
        WindFields w;
        if (!ParseWind(record, w)) continue;
        float span = static_cast<float>(std::hypot(double(w.x2) - w.x1, double(w.y2) - w.y1));
        std::string text, name;
        const float ratio = WindBeamCalc(w.level, w.number, w.species, w.B, w.D, w.H, w.brace, w.x1,
                                         w.y1, w.x2, w.y2, w.canti, text, span, name);
        // A refused beam has already raised its own message. It is left out of the report, and its
        // stored ratio stays as it was.
        if (ratio == -1) continue;
        const float y = p.CurrentY();
        p.OutPutBox(5, y, name);
        float scale = 10, brace = span - w.brace;
        // A cantilever is passed to the sketch with a negative span.
        p.TarukiDraw(1, 5, y + 15, w.canti == 1 ? -span : span, 0, scale, brace);
        p.OutPutBox(55, y, text);
        p.SetCurrentY(p.CurrentMaxY() + 5);
        if (p.CurrentY() > p.PrintAreaY() - 10) p.EndPage();
        // Level, number and end points are unchanged, so WindBeamAdd finds the same record and
        // puts the new ratio into it.
        WindBeamAdd(w.level, w.number, w.H, w.species, w.B, w.D, w.brace, ratio, w.x1, w.y1, w.x2,
                    w.y2, w.canti);
    }
    p.EndPage();
    return static_cast<int16_t>(p.pageCount());
}

// Compares the records with the plan and adds a line to the message for each that no longer fits.
// The return value is the number of lines added. Without reset the records stay untouched, so a
// caller can first show the message and then call again to apply it.
int16_t VQBeam::OptionWindBeamCheck(std::string& message, bool reset) {
    if (windBeams_.empty()) return 0;
    int16_t lines = 0;
    for (size_t i = 0; i < windBeams_.size();) {
        WindFields w;
        if (!ParseWind(windBeams_[i], w)) {
            ++i;
            continue;
        }
        MemberRec seg;
        seg.x1 = w.x1;
        seg.y1 = w.y1;
        seg.x2 = w.x2;
        seg.y2 = w.y2;
        bool wall = false;
        // The beam needs a wall along it on the storey below. A relation of 7 or more in size, of
        // either sign, counts as along, and the search stops at the first such wall.
        EachUsedMemberWhile(kind::kWall, w.level - 1, [&](int32_t, const MemberRec& m) {
            if (std::abs(MemberRelation(m, seg)) >= 7) wall = true;
            return !wall;
        });
        const std::string head = std::to_string(w.level) + "G" + std::to_string(w.number) + " " +
                                 JikuLineName(w.x1, w.y1, w.x2, w.y2);
        if (wall) {
            // The wall is still there, but the beam above it may have another number now. The
            // record follows the position, not the old number.
            const int32_t n = GirdAlongMember(w.level, seg);
            if (n != w.number) {
                message +=
                    head + " --> " + std::to_string(w.level) + "G" + std::to_string(n) + kCrLf;
                ++lines;
                if (reset) {
                    // Only the number is exchanged in the split record. The other fields keep
                    // their text as it was, and so does a thirteenth field if there is one.
                    std::vector<std::string> f = SplitFields(windBeams_[i]);
                    f[1] = std::to_string(n);
                    std::string t;
                    for (size_t j = 0; j < f.size(); ++j) t += (j ? "," : "") + f[j];
                    windBeams_[i] = t;
                    DocumentChanged(owner_);
                }
            }
            ++i;
        } else {
            message += head + "(削除)" + kCrLf;
            ++lines;
            if (reset) {
                // Erasing moves the next record to position i, so i must not advance here.
                // Advancing would skip that record.
                windBeams_.erase(windBeams_.begin() + static_cast<std::ptrdiff_t>(i));
                DocumentChanged(owner_);
            } else {
                ++i;
            }
        }
    }
    return lines;
}

// Hands one field of each record to the sink, together with a label naming the beam. The field
// counts from 1 and must not be lower. A record without that field is passed over, as with field
// 13 in a record of twelve.
void WindBeamValues(const VQBeam& b, int field, const char* item, FieldSink& out) {
    for (const std::string& record : b.WindBeams()) {
        const std::vector<std::string> f = SplitFields(record);
        if (f.size() < 12 || static_cast<size_t>(field) > f.size()) continue;
        out.AddText(f[static_cast<size_t>(field - 1)], [&] {
            return std::string(item) + " " + FieldTag("WINDBEAM", field) + " (" + TrimText(f[0]) +
                   "G" + TrimText(f[1]) + ")";
        });
    }
}

}  // namespace zel
