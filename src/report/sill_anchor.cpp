/*
 * Checks sills in bending against pull-out and the anchor bolts of sill lines in shear, and prints
 * both studies. SillChapterPrint prepares the wall lines and calls PrintSillAnchor, which opens
 * the job and prints the sill rows, the bolt tables or a specification note. SillBendingCalc works
 * out the numbers that PrintSillBending sets into text. For the bolts, SillPlan gathers sills and
 * columns once and gives the counts, while the wall lines give the effective lengths. Flags 3 and
 * 4 of FojyoCalc control the sill and bolt studies: 0 runs one, 1 puts the note in its place.
 */
#include "report/sill_anchor.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/apptype.h"
#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "horizontal/vqhorizon.h"
#include "materials/vqdatabase.h"
#include "members/vqcolm.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"
#include "walls/wall_lines.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr AlignCode kCentreBottom = 7;
// A column pulled harder than this stands on an M16 bolt (N).
constexpr int32_t kHeavyPull = 9999;
// Shear per metre of effective wall length that the bolts of a line take (kN/m).
constexpr double kLineShear = 1.96;
// The sill Fc (N/cm²) from which the lower bolt capacities hold.
constexpr double kLowerClassFc = 1800;

// Splits at every comma and keeps empty fields, then pads to at least seven, so callers may read
// f[0] to f[6] of a short row. "a,,b" gives "a", "", "b" and four empty strings.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> f;
    size_t from = 0;
    while (true) {
        const size_t at = row.find(',', from);
        f.push_back(row.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    f.resize(std::max<size_t>(f.size(), 7));
    return f;
}

// The value is rounded before it is formatted, so decimals has to match the places in the pattern.
std::string Fmt(double v, const char* pattern, int decimals) {
    return FormatNumber(RoundHalfEven(v, decimals), pattern);
}

VQ_Wood* Wood() {
    VQdatabase* db = MaterialDatabase();
    return db ? &db->Wood() : nullptr;
}

// Wood numbers start at 1. Test a number here before reading a strength with it; a missing table
// also answers false.
bool InWood(const VQ_Wood* wood, int16_t n) { return wood && n >= 1 && n <= wood->WoodCount(); }

// Without a document the flag reads 1, the value that stands for a study left out.
int16_t Flag(int16_t i) {
    VQdezeDado* doc = Document();
    return doc ? doc->FojyoCalc(i) : int16_t{1};
}

int16_t SillStorey() { return std::max<int16_t>(gModel.FirstWoodStorey, 1); }

// Required tension T of a column of storey s (N).
int32_t ColumnTension(int16_t storey, int32_t column) {
    VQdezeDado* doc = Document();
    // The pull comes from one of two sources. With the condition set to 1 only the horizontal
    // analysis counts, and when that is absent the pull is 0; the table is not used as a
    // substitute.
    if (doc && doc->CalcCondition_Kanamono() == 1) {
        const zel::VQHorizon* h = doc->VQHorizon();
        return h ? h->MaxColmV(storey, column) : 0;
    }
    return ColmVtTable.Get(column, 1, storey);
}

bool Same3(double a, double b) { return RoundHalfEven(a, 3) == RoundHalfEven(b, 3); }

// Sills of the level up to the first empty slot.
template <typename F>
void EachSill(F f) {
    EachUsedMember(kind::kGird, SillStorey(), f);
}

// Compared to the millimetre, so a sill whose ends differ by 0.0004 m in x from 0 still counts as
// parallel to the axis.
bool Oblique(const MemberRec& m) { return !Same3(m.x1, m.x2) && !Same3(m.y1, m.y2); }

// Turns metres into whole millimetres, so that float noise cannot split one line into two keys:
// 3.64f becomes 3640.
int64_t Key3(double v) { return std::llround(RoundHalfEven(v, 3) * 1000); }

// The sills of the first wooden storey by their line and its columns by
// cells of the plan, gathered once for all the lines of a check: a large
// plan is not searched whole for every line and every sill.
class SillPlan {
public:
    SillPlan() : storey_(SillStorey()) {
        EachSill([&](int32_t i, const MemberRec& m) {
            // A sill drawn backwards still lies on its line.
            MemberRec o = m;
            const int16_t dir = MemberOrder(o);
            // Direction 1 runs along Y and is found by its x, direction 2 runs along X and is
            // found by its y. Line looks up with the same pair, so both must change together.
            if (dir == 1 || dir == 2) lines_[{dir, Key3(dir == 1 ? o.x1 : o.y1)}].push_back(o);
            // Keeps the member number beside the record, because the effective length of an
            // oblique sill is asked for by that number.
            if (Oblique(m)) oblique_.emplace_back(i, m);
        });
        EachUsedMember(kind::kColm, storey_, [&](int32_t i, const MemberRec& c) {
            cells_[Cell(c.x1, c.y1)].push_back({i, c.x1, c.y1});
        });
    }

    AnchorBolts Line(int16_t direction, float position) const {
        AnchorBolts r;
        const auto it = lines_.find({direction, Key3(position)});
        if (it == lines_.end()) return r;
        int32_t b = 0;
        for (const MemberRec& o : it->second) {
            const double l = PointDistance(o.x1, o.y1, o.x2, o.y2);
            if (l <= 0) continue;
            // Each sill of the line counts for itself. A length of 3.64 m gives Int(3.44 / 2) + 2
            // = 3 bolts.
            b += static_cast<int32_t>(Int((l - 0.2) / 2)) + 2;
            r.length += RoundHalfEven(l, 3);
            r.m16 += Heavy(o);
        }
        if (r.length == 0) return AnchorBolts{};
        // The M16 bolts of heavily pulled columns take the place of M12 bolts: 3 bolts with one
        // such column leave 2 M12. More M16 than b leave 0, not a negative count.
        r.m12 = std::max(0, b - r.m16);
        return r;
    }

    AnchorBolts Single(const MemberRec& m) const {
        AnchorBolts r;
        r.length = RoundHalfEven(PointDistance(m.x1, m.y1, m.x2, m.y2), 3);
        // A sill taken alone has its own rule, one bolt per full 2 m and one more: 3.64 m gives 1
        // + 1 = 2.
        const int32_t b = static_cast<int32_t>(Int(r.length / 2)) + 1;
        r.m16 = Heavy(m);
        r.m12 = std::max(0, b - r.m16);
        return r;
    }

    const std::vector<std::pair<int32_t, MemberRec>>& ObliqueSills() const { return oblique_; }

private:
    struct Column {
        int32_t no;
        float x, y;
    };
    static constexpr double kCell = 1.0;  // m
    // Uses floor because a plain cast would round towards zero: -0.3 and 0.3 would share cell 0,
    // where floor gives -1 and 0.
    static int64_t CellIndex(double v) { return static_cast<int64_t>(std::floor(v / kCell)); }
    // Packs both indexes into one number. Two cells share a key only if their y indexes differ by
    // a multiple of 2000003. Heavy builds the same key by hand, so a change here must be made
    // there too.
    static int64_t Cell(double x, double y) { return CellIndex(x) * 2000003 + CellIndex(y); }

    // Columns of the storey on the sill, its ends included (as ColumnsOnLine
    // finds them), pulled by more
    // than 9999 N.
    int32_t Heavy(const MemberRec& m) const {
        constexpr double kNear = 0.01;  // wider than the point-on-segment tolerance
        int32_t n = 0;
        // The box around the sill is widened before it is cut into cells. A column at x = 1.9999
        // on a sill starting at 2.0 lies in cell 1, which would be missed without the margin.
        const int64_t x0 = CellIndex(std::min(m.x1, m.x2) - kNear),
                      x1 = CellIndex(std::max(m.x1, m.x2) + kNear);
        const int64_t y0 = CellIndex(std::min(m.y1, m.y2) - kNear),
                      y1 = CellIndex(std::max(m.y1, m.y2) + kNear);
        for (int64_t cx = x0; cx <= x1; ++cx)
            for (int64_t cy = y0; cy <= y1; ++cy) {
                const auto it = cells_.find(cx * 2000003 + cy);
                if (it == cells_.end()) continue;
                // The cells only narrow the search. For an oblique sill they cover its whole
                // bounding box, so the exact test on the segment still decides, and the pull is
                // looked up only for columns that pass it.
                for (const Column& c : it->second)
                    if (PointOnSegment(m.x1, m.y1, m.x2, m.y2, c.x, c.y) != 0 &&
                        ColumnTension(storey_, c.no) > kHeavyPull)
                        ++n;
            }
        return n;
    }

    int16_t storey_;
    // Keyed by direction and position in millimetres; the records are the copies that went through
    // MemberOrder.
    std::map<std::pair<int16_t, int64_t>, std::vector<MemberRec>> lines_;
    std::vector<std::pair<int32_t, MemberRec>> oblique_;
    std::unordered_map<int64_t, std::vector<Column>> cells_;
};

// Label padded or cut to 8 characters; one that begins with "(" whole, the
// values on the next line.
std::string LabelColumn(const std::string& label) {
    // A label in parentheses is not held to the column width, so it gets a line of its own.
    if (!label.empty() && label[0] == '(') return label + kCrLf;
    std::string out;
    int chars = 0;
    for (size_t i = 0; i < label.size() && chars < 8;) {
        size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(label[i]);
        // The lead byte of a UTF-8 sequence tells its length, so the count is in characters and
        // the cut never falls inside one. Three kana fill 9 bytes but count as 3 and get 5 spaces.
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        out += label.substr(i, n);
        i += n;
        ++chars;
    }
    return out + std::string(static_cast<size_t>(8 - chars), ' ');
}

std::string Right(double v, const char* pattern, int decimals, int width) {
    return VQmyLib::ValFormat(RoundHalfEven(v, decimals), pattern, width, 2);
}

}  // namespace

// ---- sill bending ----

SillBending SillBendingCalc(const std::string& row) {
    // A result with ok false has no usable Vt. That happens for an empty row and for two zero
    // spans; in the second case the name, section and strengths are already filled in.
    SillBending s;
    if (row.empty()) return s;
    const std::vector<std::string> f = Fields(row);
    s.name = f[0];
    const double left = Val(f[1]), right = Val(f[2]);
    s.B = static_cast<float>(Val(f[3]));
    s.D = static_cast<float>(Val(f[4]));
    // Clamped while still a double, because converting a value outside the range of int16_t is
    // undefined. Numbers below 1 are then refused by InWood.
    const int16_t species = static_cast<int16_t>(std::clamp(Val(f[5]), -1.0, 32767.0));
    s.species = f[6];
    VQ_Wood* wood = Wood();
    if (s.species.empty() && species > 0 && wood) s.species = wood->Name(species);
    const double Fb = InWood(wood, species) ? wood->Fb(species) : 0;
    const double Fs = InWood(wood, species) ? wood->Fs(species) : 0;
    // Two thirds of the table value: 2700 gives 1800 N/cm². A species outside the table has
    // strength 0, which carries through to Ma and Vt.
    s.fb = RoundHalfEven(Fb * 2 / 3);
    s.fs = RoundHalfEven(Fs * 2 / 3);
    // Both spans 0 give no pull-out force.
    if (left == 0 && right == 0) return s;
    if (left != 0 && right != 0) {
        s.L = left + right;
        // A takes the longer side and a the shorter, whichever side of the column they lie on, so
        // the figure and the text need not know left from right.
        s.A = std::max(left, right);
        s.a = std::min(left, right);
    } else {
        // One zero span means the sill reaches to one side only. PrintSillFigure recognises this
        // case by a = 0.
        s.cantilever = true;
        s.L = s.A = left != 0 ? left : right;
        s.a = 0;
    }
    // Millimetres become centimetres and 2 cm come off the width: B = 105 leaves 8.5 cm. The depth
    // is not reduced.
    s.b = s.B / 10.0 - 2;
    s.d = s.D / 10.0;
    s.Ao = VQmyLib::Round(s.b * s.d, 51);
    s.Zo = VQmyLib::Round(s.b * s.d * s.d / 6, 51);
    s.Ma = s.fb * s.Zo;
    // Solves the bending moment for the force, with spans in cm. A simple beam has M = V * A * a /
    // L: Ma = 180000 N·cm with 900 and 100 mm gives 180000 * 100 / (90 * 10) = 20000 N. A
    // cantilever of 200 mm gives 180000 / 20 = 9000 N.
    s.Vt = s.cantilever ? s.Ma / (s.L / 10) : s.Ma * (s.L / 10) / ((s.A / 10) * (s.a / 10));
    s.ok = true;
    return s;
}

// The drawing has a fixed size whatever the spans are; only the labels change. Its lowest stroke
// ends at y + 65, just above the explanation that PrintSillBending starts at y + 70.
void PrintSillFigure(float A, float a, float y) {
    VqPrint& p = ReportPrintEngine();
    const bool simple = A != 0 && a != 0;
    const float d = y - 10;
    // Adds the offset d to both y values. Circles and labels bypass this helper and have to add d
    // themselves.
    auto line = [&](float x1, float y1, float x2, float y2) { p.VqLine(x1, d + y1, x2, d + y2); };
    p.SetFontSize(7);
    p.SetPen(1);
    if (simple) {
        line(25, 25, 25, 45);
        line(30, 25, 30, 45);
        line(10, 45, 50, 45);
        line(10, 50, 50, 50);
        line(18, 74, 37, 74);
        line(18, 70, 18, 75);
        p.VqCircle(18, d + 74, 0.3f, 0);
        p.AlignPrint(Fmt(A, "0", 0), 18, d + 70, 27.5f, d + 73, kCentreBottom);
        p.AlignPrint(Fmt(a, "0", 0), 27.5f, d + 70, 37, d + 73, kCentreBottom);
    } else {
        line(25, 25, 25, 50);
        line(30, 25, 30, 45);
        line(25, 45, 50, 45);
        line(25, 50, 50, 50);
        line(27.5f, 74, 37, 74);
        p.AlignPrint(Fmt(A, "0", 0), 27.5f, d + 70, 37, d + 73, kCentreBottom);
    }
    p.VqCircle(27.5f, d + 74, 0.3f, 0);
    p.VqCircle(37, d + 74, 0.3f, 0);
    line(27.5f, 70, 27.5f, 75);
    line(37, 70, 37, 75);
    p.SetPen(4);
    // The left downward arrow exists only where there is a left span. The upward one at the column
    // and the downward one on the right belong to both cases.
    if (simple) {
        line(18, 44, 18, 65);
        line(18, 65, 16.5f, 63);
    }
    line(30.2f, 40, 30.2f, 30);
    line(30.2f, 40, 32.2f, 40);
    line(31, 39.5f, 31, 49.5f);
    line(30, 49.5f, 32, 49.5f);
    line(37, 44, 37, 65);
    line(37, 65, 38.5f, 63);
    line(27.5f, 25, 27.5f, 18);
    line(27.5f, 18, 26, 20);
    line(27.5f, 18, 29, 20);
    p.SetPen(1);
}

// Returns the y for the next row, or 0 for an empty row, on which the caller keeps its own y.
float PrintSillBending(const std::string& row, float y) {
    if (row.empty()) return 0;
    VqPrint& p = ReportPrintEngine();
    const SillBending s = SillBendingCalc(row);
    if (!s.ok) {
        // A row read from a file can hold two zero spans: it is reported and
        // the next row follows.
        p.SetFontSize(9);
        p.OutPut(5, y + 2, "[ " + s.name + " ]");
        p.OutPut(15, y + 10, "左右の距離がいずれも 0 のため、許容引き抜き力を算定できません");
        ErrNgMsg(home::kSillAnchors, "土台の検討 [ " + s.name + " ] : 左右の距離がいずれも 0 のため算定できません");
        return p.CurrentY() + 5;
    }
    PrintSillFigure(static_cast<float>(s.A), static_cast<float>(s.a), y);
    p.SetFontSize(9);
    // Each rounded text is made once and reused, so a figure reads the same wherever it appears.
    // Vt itself comes from the unrounded Ma, so working it again from the printed numbers can
    // differ in the last digits.
    const std::string fb = Fmt(s.fb, "0", 0);
    const std::string b = Fmt(s.b, "0.0", 1), d = Fmt(s.d, "0.0", 1);
    const std::string zo = Fmt(s.Zo, "0.0", 1), ma = Fmt(s.Ma, "0", 0);
    const std::string vt = Fmt(s.Vt, "0", 0);
    p.OutPut(5, y + 2, "[ " + s.name + " ]");
    p.OutPut(
        60, y + 10,
        "土台使用樹種      : " + s.species + "   " + ShortestText(s.B) + " * " + ShortestText(s.D));
    p.OutPut(60, y + 16,
             "    短期    fb = " + fb + " N/cm^2" + "        fs = " + Fmt(s.fs, "0", 0) + " N/cm^2");
    p.OutPut(60, y + 25,
             "有効断面積        : Ao = " + b + " * " + d + " = " + Fmt(s.Ao, "0.0", 1) + " cm^2");
    p.OutPut(60, y + 35, "有効断面係数      : Zo = " + b + " * " + d + " ^2 / 6 = " + zo + " cm^3");
    p.OutPut(60, y + 45, "短期許容曲げﾓｰﾒﾝﾄ : Ma = " + fb + " * " + zo + " = " + ma + " N･cm");
    const std::string L10 = Fmt(s.L / 10, "0.0", 1);
    if (!s.cantilever) {
        p.OutPut(15, y + 70,
                 "ｽﾊﾟﾝＬ = " + Fmt(s.L, "0", 0) + "　集中荷重作用点　A = " + Fmt(s.A, "0", 0) +
                     " 　の単純梁として算定する");
        p.OutPut(15, y + 76, "曲げに対する検討 ");
        p.OutPut(25, y + 82,
                 "曲げﾓｰﾒﾝﾄに対する許容引き抜き力  : Vt = " + ma + " * " + L10 + " / ( " +
                     Fmt(s.A / 10, "0.0", 1) + " * " + Fmt(s.a / 10, "0.0", 1) + " ) = " + vt +
                     " N");
        p.OutPut(15, y + 88, "よって 許容引き抜き力は  Vt = " + vt + " N");
    } else {
        p.OutPut(15, y + 70, "Ｌ = " + L10 + " cm の片持として算定する");
        p.OutPut(15, y + 76, "曲げに対する検討 ");
        p.OutPut(25, y + 82,
                 "曲げﾓｰﾒﾝﾄに対する許容引き抜き力  : Vt = " + ma + " / " + L10 + " = " + vt + " N");
        p.OutPut(25, y + 88, "よって 許容引き抜き力は  Vt = " + vt + " N");
    }
    return p.CurrentY() + 5;
}

std::string SillSpecNote() {
    std::vector<std::string> lines = {
        "① 引き抜き力が 10kN を超える柱脚接合部は M16アンカーボルトと直結する接合仕様とする"};
    // Item ② is added only when the sill study is switched off. The numbers are fixed text, so
    // without it the list goes from ① to ③.
    if (Flag(3) == 1) {
        lines.push_back(
            "② 柱脚と土台を緊結する接合仕様では、土台の断面寸法を巾105mm以上、せい105mm以上とし");
        lines.push_back("　 柱心からM12アンカーボルトまでの距離 Ld(mm)は、下式を満たすこと");
        lines.push_back(
            "　 　 Ld <= 2400 / Ta  かつ　300mm以下　　Ta:柱脚と土台の接合仕様における短期許容引張"
            "耐力(kN)");
    }
    lines.push_back("③ アンカーボルトの定着長さは、");
    lines.push_back(
        "　 M12 250mm以上　M16について、短期許容耐力 25kN以下は 360mm以上、 35.5kN以下は "
        "510mm以上とする");
    lines.push_back(
        "④ 座金は、短期許容引張耐力 6.5kN以下[厚さ4.5mm 40mm角] 14.4kN以下[厚さ6.0mm 60mm角]");
    lines.push_back("　 25.6kN以下[厚さ9.0mm 80mm角]");
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? kCrLf : "") + lines[i];
    // Line breaks go between the lines and none after the last, so callers add their own before
    // appending more text.
    return out;
}

// A negative startPage makes this open its own print job; otherwise it prints into the one already
// running. An empty title is filled in for the caller. The result is the page count, or 0 when
// there is no document or the job does not open.
int16_t PrintSillAnchor(int16_t& startPage, intptr_t window, std::string& title) {
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    if (startPage < 0) {
        PrintMode mode = kPrintPreview;
        int16_t first = 1;
        std::string printer;
        if (OpenPrintJob(startPage, window, "土台の検討", "", 9, mode, first, printer) > 10)
            return 0;
    }
    VqPrint& p = ReportPrintEngine();
    p.SetFontSize(9);
    const int16_t sillSkip = doc->FojyoCalc(3), boltSkip = doc->FojyoCalc(4);
    // Equal flags give the joint title, whether both studies run or both are left out. Otherwise
    // the title names the one that runs.
    if (title.empty())
        title = sillSkip == boltSkip ? "土台・アンカーボルトの検討"
                : sillSkip == 1      ? "アンカーボルトの検討"
                                     : "土台の検討";
    if (p.CurrentMaxY() > 0) p.EndPage();
    p.OutOneLine(0, 0, VQmyLib::DelSpace(title, 2));
    p.PageMarker(title, p.CurrentY(), -1);

    if (sillSkip == 0) {
        std::vector<std::string> rows;
        int16_t n = doc->DodaiAddDataList(rows, false);
        // An empty list is initialised once and read again; if it is still empty, the loop below
        // prints nothing.
        if (n == 0) {
            doc->DodaiAddDataInit();
            n = doc->DodaiAddDataList(rows, false);
        }
        float y = 10;
        // A row reaches 88 mm and a line below its start: a row started
        // with only 60 mm left would be cut, its last lines each on a page
        // of their own.
        const float rowHeight = std::max(60.0f, 88 + p.LineHeight());
        // Rows are read from index 1, so rows[0] is not printed. The second test guards against a
        // count larger than the vector.
        for (int16_t i = 1; i <= n && static_cast<size_t>(i) < rows.size(); ++i) {
            if (y + rowHeight > p.PrintAreaY()) {
                p.EndPage();
                y = 10;
            }
            // A sill's study is one block.
            p.BlockStart(y);
            const float next = PrintSillBending(rows[static_cast<size_t>(i)], y);
            if (next > 0) y = next;
        }
        if (y + 5 > p.PrintAreaY()) {
            p.EndPage();
            y = 5;
        }
        // Needed only when the bolt study is off, as PrintAnchorBolts prints the same note itself.
        if (boltSkip == 1) p.OutPutBox(5, y, SillSpecNote());
    }
    const VQEJiku* walls = doc->VIVozorud();
    // The title is passed only if no sill study came before. After one, the empty string makes
    // PrintAnchorBolts use its own heading.
    if (boltSkip == 0 && walls && walls->EWallLineCount() > 0)
        PrintAnchorBolts(sillSkip == 1 ? title : std::string());
    if (sillSkip == 1 && boltSkip == 1)
        p.OutPutBox(5, p.CurrentY() + 5, SillSpecNote() + kCrLf + "により詳細検討を省略する");
    p.EndPage();
    return static_cast<int16_t>(p.pageCount());
}

int16_t SillChapterPrint(intptr_t window) {
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    // The check of the anchor bolts reads the wall lines: they are built
    // first when missing, so that the chapter shows it once, and only when
    // it is switched on.
    if (doc->FojyoCalc(4) == 0) {
        VQEJiku* walls = doc->VIVozorud();
        if (walls && walls->EWallLineCount() == 0) {
            JobMsgShow("壁線計算中...", "", "");
            walls->Calc(CurrentAppType, 0, 1);
            JobMsgShow("", "", "");
        }
    }
    // The -1 makes PrintSillAnchor open the job, and the empty title lets it choose one from the
    // flags.
    int16_t start = -1;
    std::string title;
    return PrintSillAnchor(start, window, title);
}

// ---- anchor bolts ----

AnchorCapacity AnchorBoltCapacity() {
    AnchorCapacity c;
    VQdezeDado* doc = Document();
    const std::string name = doc && doc->VQColm() ? doc->VQColm()->DodaiMaterial() : "";
    VQ_Wood* wood = Wood();
    if (name.empty() || !wood) return c;
    const int16_t n = wood->NameIndex(name);
    // 2340 N/cm² is the 23.4 N/mm² of the printed table. Below it, or for an unknown species, the
    // default capacities of AnchorCapacity stay and higher is not set.
    if (InWood(wood, n) && wood->Fc(n) >= 2340) {
        c.c12 = 8.72;
        c.c16 = 15.51;
        c.higher = true;
    }
    return c;
}

// Gathers the whole plan for a single answer. A loop over many lines should hold one SillPlan, as
// PrintAnchorBolts does.
AnchorBolts AnchorBoltCount(int16_t direction, float position) {
    return SillPlan().Line(direction, position);
}

AnchorBolts AnchorBoltCount(int32_t sill) {
    MemberRec m;
    // A number that cannot be read or an unused slot gives an empty count, which leads to no
    // capacity.
    if (MemberGet(kind::kGird, SillStorey(), sill, m) == 0 || !IsUsedSlot(m.x1))
        return AnchorBolts{};
    return SillPlan().Single(m);
}

// Judges the ratio as printed, rounded to two places: 0.994 shows 0.99 and passes, 0.996 shows
// 1.00 and fails. This keeps the verdict in step with the number beside it.
bool AnchorRowPasses(float ld, double aqa) {
    const double ratio = aqa > 0 ? kLineShear * ld / aqa : 0;
    return RoundHalfEven(ratio, 2) < 1;
}

// The column widths follow the header text in PrintAnchorBolts, so the two have to be changed
// together.
std::string AnchorRowText(const std::string& label, float ld, double length, int32_t m12,
                          int32_t m16, double aqa) {
    const double qa = kLineShear * ld;
    const double ratio = aqa > 0 ? qa / aqa : 0;
    std::string row = LabelColumn(label);
    row += Right(qa, "0.00", 2, 8);
    row += Right(length, "0.000", 3, 12);
    row += Right(m12, "0", 0, 8);
    row += Right(m16, "0", 0, 8);
    row += Right(aqa, "0.00", 2, 10);
    row += Right(ratio, "0.00", 2, 10);
    row += AnchorRowPasses(ld, aqa) ? " OK" : " NG";
    return row;
}

std::string AnchorRemedyText(float ld, int32_t m12, int32_t m16, const AnchorCapacity& c) {
    const double qa = kLineShear * ld;
    const double aqa = c.c12 * m12 + c.c16 * m16;
    if (aqa <= 0 || RoundHalfEven(qa / aqa, 2) <= 1) return "";
    // Adds M12 bolts one at a time until the rounded ratio drops below 1. With Ld = 20 m, Qa is
    // 39.2 kN; four M12 of 8.72 give 1.12 and a fifth gives 39.2 / 43.6 = 0.90, so M12 = 5 is
    // proposed. The upper limit only ends a search that finds nothing.
    for (int32_t k = 1; k < 100000; ++k) {
        const double more = c.c12 * (m12 + k) + c.c16 * m16;
        const double r = RoundHalfEven(qa / more, 2);
        if (r < 1)
            return "  (M12 = " + std::to_string(m12 + k) + "   A-Qa = " + Fmt(more, "0.00", 2) +
                   "  検定比 = " + Fmt(r, "0.00", 2) + " OK" + ")";
    }
    return "";
}

// Needs the wall lines to be built already. The headings and notes come first, then a table for X,
// one for Y and, if there are such sills, one for oblique axes. Positions run through the engine's
// CurrentY, so the order of the calls is the layout.
void PrintAnchorBolts(const std::string& title) {
    VQdezeDado* doc = Document();
    const VQEJiku* walls = doc ? doc->VIVozorud() : nullptr;
    if (!walls) return;
    VqPrint& p = ReportPrintEngine();
    const int16_t s = SillStorey();
    auto down = [&p](float mm) { p.SetCurrentY(p.CurrentY() + mm); };
    auto text = [&p](float x, const std::string& t) { p.OutPutBox(x, p.CurrentY(), t); };
    // A direction's name and the columns' header over its rows.
    auto head = [&p](const std::string& t) { p.OutPutTable(3, p.CurrentY(), t, {{0, 2}}); };

    p.SetFontSize(9);
    if (p.CurrentY() > p.PrintAreaY() - 80)
        p.EndPage();
    else
        down(5);
    text(3, title.empty() ? std::string("アンカーボルトの検討") : title);
    down(3);
    text(3, "アンカーボルトの引張耐力の検定");
    down(3);
    text(5, SillSpecNote() + kCrLf + "により詳細検討を省略する");
    down(5);
    text(3, "アンカーボルトのせん断耐力の検定");
    down(3);

    const AnchorCapacity c = AnchorBoltCapacity();
    std::string note = "M12 および M16 アンカーボルトの短期せん断耐力　( kN )" + std::string(kCrLf);
    const std::string species = doc->VQColm() ? doc->VQColm()->DodaiMaterial() : "";
    std::optional<double> sillFc;  // N/cm², of a species the wood table knows
    if (!species.empty()) {
        VQ_Wood* wood = Wood();
        const int16_t n = wood ? wood->NameIndex(species) : int16_t{0};
        if (wood && InWood(wood, n)) sillFc = Int(wood->Fc(n));
        note += "土台樹種：" + species + "    Fc = " + Fmt(sillFc.value_or(0) / 100, "0.00", 2) +
                " N/m㎡" + kCrLf;
    }
    // Follows the same flag that set the capacities, so the values shown are the ones the rows
    // below are worked with.
    if (!c.higher) {
        note += std::string("Fc>=18.0N/m㎡の樹種          M12       7.65") + kCrLf;
        note += std::string("             　　　          M16      13.60") + kCrLf;
        // The lower row holds from Fc 18.0 N/m㎡ on: a weaker sill is named
        // beside it and among the findings, the check goes on.
        if (sillFc && *sillFc < kLowerClassFc) {
            const std::string finding = "土台樹種 " + species + " の Fc = " +
                                        Fmt(*sillFc / 100, "0.00", 2) +
                                        " N/m㎡ は アンカーボルト耐力の適用範囲 Fc>=18.0N/m㎡ を下回る";
            note += "●" + finding + kCrLf;
            ErrNgMsg(home::kSillAnchors, finding);
        }
    } else {
        note += std::string("Fc>=23.4N/m㎡の樹種          M12       8.72") + kCrLf;
        note += std::string("　　　　　　　      　　　    M16      15.51") + kCrLf;
    }
    note += kCrLf;
    note += std::string(
                "通り長さ "
                "2m毎にM12を配置するものとして金物算定のM16の本数を減ずる(NGの場合M12を追加する)") +
            kCrLf;
    note += std::string("Qa:通りせん断力(kN)   A-Qa:アンカーボルト許容せん断力(kN)") + kCrLf;
    note += kCrLf;
    text(5, note);
    down(5);

    const std::string header =
        "通り        Qa(kN)      長さ(m)    M12     M16     A-Qa      検定比";
    auto row = [&](const std::string& label, float ld, const AnchorBolts& n) -> std::string {
        const double aqa = c.c12 * n.m12 + c.c16 * n.m16;
        // A line without bolts gives no row at all. This has to come before the pass test, which
        // takes a capacity of 0 as ratio 0.
        if (aqa <= 0) return "";
        if (!AnchorRowPasses(ld, aqa))
            ErrNgMsg(home::kSillAnchors, "アンカーボルトのせん断耐力の検定で NG の通りがあります。");
        return AnchorRowText(label, ld, n.length, n.m12, n.m16, aqa) +
               AnchorRemedyText(ld, n.m12, n.m16, c) + kCrLf;
    };
    // Built once and shared by both directions and the oblique sills.
    const SillPlan plan;
    // The bolts of a line resist both loading directions: each line takes
    // the larger Ld of its two loading sides (with one-sided braces they
    // differ), lines along X listed from the largest y down, along Y from
    // the smallest x up.
    auto block = [&](int16_t direction) {
        std::map<int64_t, std::pair<float, float>> lines;  // position -> (position, Ld)
        const int16_t count = walls->EWallLineCount();
        for (const int16_t side : {int16_t{1}, int16_t{2}}) {
            const WallLineSlot slot = SideSlot(direction, side);
            for (int16_t e = 1; e <= count; ++e) {
                if (walls->EWallLineXY(s, slot, e) != direction) continue;
                const float ld = walls->EWallLineLd(s, slot, e, 0);
                const float pos = walls->EWallLinePos(s, slot, e, 0);
                // Written as a negation so that a NaN length is dropped as well as zero and
                // negative ones.
                if (!(ld > 0)) continue;
                // The first side enters the line and the second only raises its Ld: 7.2 and 8.1
                // leave 8.1. The millimetre key brings both sides together and also sorts the
                // lines by position.
                auto [it, added] = lines.try_emplace(Key3(pos), pos, ld);
                if (!added) it->second.second = std::max(it->second.second, ld);
            }
        }
        std::string rows;
        auto list = [&](const std::pair<float, float>& line) {
            const std::string label = JikuName(direction == 2 ? 1 : 0, line.first);
            rows += row(label, line.second, plan.Line(direction, line.first));
        };
        if (direction == 2)
            for (auto it = lines.rbegin(); it != lines.rend(); ++it) list(it->second);
        else
            for (const auto& entry : lines) list(entry.second);
        return rows;
    };
    head(std::string("X方向") + kCrLf + header + kCrLf);
    // Working out the rows also reports the lines that fail, so each direction has to be evaluated
    // just once.
    const std::string xRows = block(2);
    down(3);
    if (!xRows.empty()) text(5, xRows);
    down(5);
    head(std::string("Y方向") + kCrLf + header + kCrLf);
    const std::string yRows = block(1);
    down(3);
    if (!yRows.empty()) text(5, yRows);

    const auto& oblique = plan.ObliqueSills();
    if (oblique.empty()) return;
    down(5);
    head(std::string("斜め軸") + kCrLf + header + kCrLf);
    std::string rows;
    for (const auto& [i, m] : oblique) {
        // Both loading sides, as for the lines along X and Y.
        const float ld = std::max(walls->NaNaMeLineLd(s, i, 0), walls->NaNaMeLineLd(s, i, 2));
        if (ld <= 0) continue;
        std::string label = JikuLineName(m.x1, m.y1, m.x2, m.y2);
        // Removes every bracket mark from the axis name, because LabelColumn keeps only 8
        // characters. Both marks are two bytes long, which is what erase relies on.
        for (const char* mark : {"[ ", " ]"})
            for (size_t at; (at = label.find(mark)) != std::string::npos;) label.erase(at, 2);
        // An oblique sill is counted alone with Single, since Line knows only directions 1 and 2.
        rows += row(VQmyLib::DelSpace(label, 2), ld, plan.Single(m));
    }
    down(3);
    if (!rows.empty()) text(5, rows);
}

}  // namespace zel
