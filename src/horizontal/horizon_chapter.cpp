// The diaphragm check chapter: the chapter frame for seismic and wind
// force, the storey, direction and case headings, the section table in
// blocks of five axes, the legend with its notes and the joint table.
// Positions in mm from the top-left of the print area.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "horizontal/vqhorizon.h"
#include "loads/derived_values.h"
#include "model/axis_coord.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/project_file.h"

namespace zel {

namespace {

constexpr int16_t kLeftA = 0, kCentreA = 1, kRightA = 2;
constexpr PrintColor kBlack = 0, kRed = 255;

std::string F0(double v) { return FormatNumber(v, "0"); }
std::string F3(double v) { return FormatNumber(v, "0.000"); }

// A line of text at x on the current line, which moves one pitch down.
void Line(VqPrint& p, float x, const std::string& text) {
    // An empty text goes out as one blank, which lets callers use an empty Line as a spacer.
    p.OutOneLine(x, p.CurrentY(), text.empty() ? std::string(" ") : text);
}

// A model whose top storey is 0 or less falls back to its storey count.
int TopStorey() { return gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount; }

}  // namespace

// Axis lines stand 30 mm apart from x = 15, so the third axis of a block is at 75. The column
// offsets in HorizonSectionTable rely on the same spacing.
void VQHorizon::AxisDashLines(VqPrint& p, float yTop, float yBottom, int16_t first, int16_t last) {
    for (int16_t i = first; i <= last; ++i) {
        const float x = 15.0f + 30.0f * static_cast<float>(i - first);
        p.DashDotLine(x, yTop, x, yBottom);
    }
}

// Prints one case as a grid with the axes across and the quantities down. Entry a of c.sec is the
// section between axis a and axis a + 1, so the last axis has none. With axes 1 to 7 the first
// block prints axes 1 to 5 and names axis 6 at its right edge, and the second prints 6 and 7. A
// first axis below 1 prints nothing.
void VQHorizon::HorizonSectionTable(VqPrint& p, int16_t xy, const HorizonCaseCheck& c,
                                    bool joints) {
    const int h = joints ? 1 : 0;
    const float cr = p.CRheight();
    const int16_t first = c.first, last = c.last;
    // The index of the last row: labels fill rows 0 to 14, row 15 stays blank, and the joint rows
    // are 16 to 19.
    const int rows = joints ? 19 : 14;
    for (int16_t start = first; start >= 1 && start <= last;) {
        const int16_t end = static_cast<int16_t>(std::min<int>(start + 4, last));
        float y0 = p.CurrentY();
        // A case's heading goes on with its table.
        if (y0 > p.PrintAreaY() - cr * static_cast<float>(6 * h + 16)) {
            // If y0 comes back as 0, the table starts 5 mm down instead of at the very top.
            p.BreakPage(y0);
            if (y0 == 0) y0 = 5;
        }
        p.BlockStart(y0, y0 + cr);
        auto row = [&](int n) { return y0 + static_cast<float>(n) * cr; };
        const char* const labels[] = {"軸", "Lj", "α",  "P",  "Vp", "W",   "V", "Q1",
                                      "Q2", "M",  "Lh", "Hn", "Ha", "n/a", "Qa"};
        // The bound must equal the number of labels, and a label's index is the row its value is
        // printed on below.
        for (int n = 0; n < 15; ++n) p.OutPutA(labels[n], 7, row(n), kLeftA);
        if (joints) {
            const char* const more[] = {"Q1'", "Q2'", "M'", "Tn"};
            for (int n = 0; n < 4; ++n) p.OutPutA(more[n], 7, row(16 + n), kLeftA);
        }
        // The right boundary: the next block's first axis.
        const int16_t shown = end < last ? static_cast<int16_t>(end + 1) : end;
        for (int16_t a = start; a <= shown; ++a) {
            const float col = 30.0f * static_cast<float>(a - start);
            const HorizonAxisValues& ax = c.axis[static_cast<size_t>(a)];
            // A position of 900 or more leaves the heading blank, though the axis's values are
            // still printed. JikuName gets the direction counted from 0, one less than xy.
            if (ax.pos < 900)
                p.OutPutA(JikuName(static_cast<int16_t>(xy - 1), ax.pos), 13 + col, row(0), kLeftA);
            // The boundary axis lends this block its name and dash line; its values come first in
            // the next block.
            if (a > end) break;
            // A factor below 1 is counted as 1.0, which the cell shows next to it: 0.85 prints as
            // "0.850(1.0)". Value() is asked for after Known() has confirmed that there is one.
            std::string alpha = ax.alpha.Text("0.000");
            if (ax.alpha.Known() && ax.alpha.Value() < 1) alpha += "(1.0)";
            p.OutPutA(alpha, 17 + col, row(2), kLeftA);
            if (ax.P > 0) p.OutPutA(F0(ax.P), 17 + col, row(3), kLeftA);
            if (ax.Vp > 0) p.OutPutA(F0(ax.Vp), 17 + col, row(4), kLeftA);
            if (ax.V > 0) p.OutPutA(F0(ax.V), 17 + col, row(6), kLeftA);
            // No section starts at the last axis, so the moment row carries Me there and the
            // section cells are skipped.
            if (a == last) {
                p.OutPutA("Me = " + F0(c.Me), 17 + col, row(9), kLeftA);
                continue;
            }
            // Offsets place a value between its two axis lines: 17 is just right of the left line
            // at 15, 43 ends just short of the next at 45, and 30 is the middle. So Q1 stands by
            // the section's left axis and Q2 by its right one.
            const HorizonSectionValues& s = c.sec[static_cast<size_t>(a)];
            p.OutPutA(F3(s.Lj), 27 + col, row(1), kLeftA);
            if (s.W > 0) p.OutPutA(F0(s.W), 27 + col, row(5), kLeftA);
            p.OutPutA("(" + std::to_string(s.Q1) + ")", 17 + col, row(7), kLeftA);
            p.OutPutA("(" + std::to_string(s.Q2) + ")", 43 + col, row(8), kRightA);
            p.OutPutA(F0(s.M), 43 + col, row(9), kRightA);
            if (s.Lh != 0) p.OutPutA(F3(s.Lh) + "(" + F3(s.Dj) + ")", 30 + col, row(10), kCentreA);
            p.OutPutA(F3(s.Hn), 27 + col, row(11), kLeftA);
            // Red covers the existing capacity and the ratio, and black must be set again before
            // Qa or the rest of the page would stay red.
            if (s.ng) p.SetFontColor(kRed);
            if (s.Ha > 0) p.OutPutA(F3(s.Ha), 27 + col, row(12), kLeftA);
            // The comparison sign follows the ng flag, not the rounded figure, so a ratio of
            // 1.0004 flagged ng reads "1.000 > 1.0". Without a depth or a capacity the cell stays
            // blank.
            if (s.Lh > 0 && s.Ha > 0)
                p.OutPutA(c.factorsUnknown ? std::string(kNotWorkedOut)
                                           : F3(s.ratio) + (s.ng ? " > 1.0" : " < 1.0"),
                          27 + col, row(13), kLeftA);
            p.SetFontColor(kBlack);
            if (s.Qa != 0) p.OutPutA(F0(s.Qa), 27 + col, row(14), kLeftA);
            if (!joints) continue;
            // Dj is the depth used for the joints; where it is not above 0 the corrected shears
            // and the tension at the axis are left out.
            if (s.Dj > 0) {
                p.OutPutA("(" + F0(s.Q1c) + ")", 17 + col, row(16), kLeftA);
                p.OutPutA("(" + F0(s.Q2c) + ")", 43 + col, row(17), kRightA);
            }
            if (s.Q1 != 0 || s.Q2 != 0) {
                p.OutPutA(F0(s.Mc), 43 + col, row(18), kRightA);
                if (s.Dj > 0) p.OutPutA(F0(s.Tn), 43 + col, row(19), kRightA);
                // A cross section also has a moment and a tension within the span, printed in the
                // middle of the column.
                if (s.cross) {
                    p.OutPutA(F0(s.M0), 30 + col, row(18), kCentreA);
                    p.OutPutA(F0(s.Tn0), 30 + col, row(19), kCentreA);
                }
            }
        }
        // The lines run from row 1 to the foot of the last row, 14 rows or 19 with joints, and
        // include the boundary axis.
        AxisDashLines(p, row(1), row(1) + static_cast<float>(rows) * cr, start, shown);
        // Writing a blank under the table brings the current line there, which the page test and
        // the next block start from.
        p.OutOneLine(0, row(rows + 1), " ");
        if (p.CurrentY() > p.PrintAreaY() - 5 * cr) p.EndPage();
        if (end >= last) break;
        p.OutOneLine(0, p.CurrentY() + 5, " ");
        start = static_cast<int16_t>(end + 1);
    }
}

// HorizonSubOut works out the storey for the force ew, and the results are printed by direction
// and then by case. Joint rows need an owner whose CalcCondition_H is not 0; without an owner the
// table is the short one.
void VQHorizon::HorizonStoreyPrint(VqPrint& p, int16_t ew, int16_t storey) {
    const bool joints = owner_ && owner_->CalcCondition_H() != 0;
    const float h = joints ? 1.0f : 0.0f;
    const float cr = p.CRheight();
    // With less than 65 mm left the storey heading moves to a new page.
    if (p.CurrentY() > p.PrintAreaY() - 65) p.EndPage();
    Line(p, 0, "");
    // The storey's, the direction's and the case's headings, each a block
    // over what follows it.
    p.BlockStart(p.CurrentY(), p.CurrentY() + 2 * cr);
    Line(p, 0, std::to_string(storey) + "階");
    Line(p, 0, "");
    const bool fourCases = KaryokuCaseCount(owner_, 1) == 4;
    std::vector<HorizonDirectionCheck> out;
    HorizonSubOut(ew, storey, out);
    for (const HorizonDirectionCheck& d : out) {
        // The Y direction asks for 23 free lines, or 29 with joints, before its heading is
        // printed; the X direction has no such test of its own.
        if (d.xy == 1 && p.CurrentY() > p.PrintAreaY() - (6 * h + 23) * cr) p.EndPage();
        p.BlockStart(p.CurrentY(), p.CurrentY() + 2 * cr);
        Line(p, 0, d.xy == 2 ? "X方向" : "Y方向");
        Line(p, 0, "");
        for (const HorizonCaseCheck& c : d.cases) {
            if (p.CurrentY() > p.PrintAreaY() - (6 * h + 17) * cr) p.EndPage();
            // Counts the lines printed below before the table: 2 at least, and 5 with a CASE line
            // and the unknown-factor notice. Adding a line to the heading means changing this sum.
            const int heading = (fourCases ? 2 : 0) + (c.factorsUnknown ? 3 : 2);
            p.BlockStart(p.CurrentY(), p.CurrentY() + static_cast<float>(heading) * cr);
            if (fourCases) {
                Line(p, 0, "CASE " + std::to_string(c.caseNo));
                Line(p, 0, "");
            }
            Line(p, 5, c.fText);
            if (c.factorsUnknown)
                Line(p, 5, "ねじり補正値 算定不能 : 力は α = 1 として算出 (検定比は算定不能)");
            Line(p, 0, "");
            HorizonSectionTable(p, d.xy, c, joints);
        }
    }
}

// ew 1 prints the seismic chapter and other values the wind one. A negative startP opens a print
// job of its own; otherwise the chapter goes on in the job already under way. Storeys run from the
// top down, and the result is the page count so far.
int16_t VQHorizon::PrintOut(int16_t startP, intptr_t hWnd, int16_t ew, const std::string& title,
                            const std::string& secTitle) {
    // A result above 10 gives up with 0 before anything is printed or the stress table is touched.
    if (startP < 0 && ChapterJobOpen(startP, hWnd, "水平構面の検討") > 10) return 0;
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);
    if (!secTitle.empty()) {
        const float y = p.CurrentY();
        p.OutOneLine(0, y, secTitle);
        p.PageMarker(secTitle, y, -1);
    }
    const int top = TopStorey();
    // Storeys count from 1, so a first wood storey of 0 or less still starts at 1.
    const int lowest = std::max<int>(gModel.FirstWoodStorey, 1);
    if (ew == 1) {
        StressTableReset();
        // Kept for the wind chapter only when it follows in the same job.
        stressFromSeismic_ = startP >= 0;
        if (!title.empty()) {
            const std::string t = TrimText(title);
            // Taken before printing, because OutOneLine moves the current line and the marker has
            // to point at the title.
            const float y = p.CurrentY();
            p.OutOneLine(0, y, t);
            p.PageMarker(t, y, -1);
        } else {
            const std::string t = "地震力に対する水平構面と横架材端部接合部の引張耐力の検討";
            p.OutOneLine(5, p.CurrentY() + 2, " " + t);
            Line(p, 0, "");
            p.PageMarker(t, p.CurrentY() + 2, -1);
        }
    } else {
        // The larger of the seismic and wind ratios only after the seismic
        // chapter of the same job; a print of its own starts afresh.
        if (startP < 0 || !stressFromSeismic_) StressTableReset();
        float y = p.CurrentY();
        // The title goes 10 mm below the current line. At the top of a page y becomes -10, so the
        // title lands at 0; from y = 40 it lands at 50.
        if (y + 100 > p.PrintAreaY()) {
            p.EndPage();
            y = -10;
        }
        if (y == 0) y = -10;
        const std::string t =
            title.empty()
                ? std::string(" 風圧力に対する水平構面と横架材端部接合部の引張耐力の検討(応力図)")
                : TrimText(title);
        p.OutOneLine(0, y + 10, t);
        p.PageMarker(t, y + 10, -1);
    }
    p.SetFontSize(8);
    for (int s = top; s >= lowest; --s) HorizonStoreyPrint(p, ew, static_cast<int16_t>(s));
    p.SetFontSize(9);
    if (ew != 1) {
        // Clearing the flag makes another wind chapter start from an empty table unless a seismic
        // one comes before it.
        stressFromSeismic_ = false;
        p.EndPage();
    } else if (p.CurrentY() + 100 > p.PrintAreaY()) {
        p.EndPage();
    }
    return static_cast<int16_t>(p.pageCount());
}

// Prints into the current chapter engine without opening a job, so one has to be under way.
// Returns the page count.
int16_t VQHorizon::KoumenHanrei() {
    VqPrint& p = ChapterEngine();
    if (p.CurrentY() > p.PrintAreaY() - 70) {
        p.EndPage();
    } else {
        Line(p, 5, "");
        Line(p, 5, "");
    }
    // This condition replaces the whole legend, the notes and the joint table with two lines on
    // the depth and wall length used.
    if (owner_ && owner_->CalcCondition_Horizon() == 1) {
        Line(p, 5, "有効耐力壁線間で奥行きHの異なる部分がある場合、最小奥行き寸法で検討する");
        Line(p, 5, "耐力壁長は加力方向別の最小壁長による");
        Line(p, 5, "");
        Line(p, 5, "");
        return static_cast<int16_t>(p.pageCount());
    }
    Line(p, 0, "記号説明");
    // These entries explain the row labels of HorizonSectionTable, so a label renamed there has to
    // be renamed here too. Empty entries print as blank lines.
    for (const char* t :
         {"F　:(注1)の換算係数", "", "軸 :上下耐力壁線の通り(斜め耐力壁がある場合、耐力壁の中央点)",
          "Lj :区間長さ (m)", "α :ねじり補正値(1未満 1.0)",
          "P　:通り水平力 (N)  換算係数Fを乗じた値(注1)",
          "Vp :上階通り鉛直構面の負担せん断力 (N)　グレー本(2.4.6.2)式のΣP上",
          "W  :区間水平力 (N)  換算係数Fを乗じた値(注1)",
          "V  :階の通り鉛直構面負担せん断力 (N)　グレー本(2.4.6.2)式のΣP下",
          "Q1 :通り右(上)せん断力 (N)", "Q2 :通り左(下)せん断力 (N)",
          "M  :Q1,Q2のせん断力による軸端のﾓｰﾒﾝﾄ(最終軸はねじれﾓｰﾒﾝﾄMe) (N･m)",
          "Lh :水平構面奥行き (m) 　( )内は継手用　　(注2)", "Hn :必要⊿Qa(kN/m) = Q/Lh    ",
          "Ha :存在⊿Qa(kN/m)　　      (注2)", "n/a:床検定比 = Hn/Ha",
          "Qa :水平構面許容耐力 (N) = Ha*Lh     　　(注2)", ""})
        Line(p, 5, t);
    // The same condition adds the joint rows in HorizonStoreyPrint, so these entries appear
    // together with the rows they explain.
    if (owner_ && owner_->CalcCondition_H() != 0)
        for (const char* t : {"水平構面外周部横架材接合部の引張引抜力",
                              "Q1':通り右(上)補正せん断力 (N) = (Q1-Me/補正ｽﾊﾟﾝ)",
                              "Q2':通り左(下)補正せん断力 (N) = (Q2-Me/補正ｽﾊﾟﾝ)",
                              "M' :軸端の補正ﾓｰﾒﾝﾄ (N･m)　　　中間最大は中央表示",
                              "Tn :横架材接合部の継手必要耐力 (N) = M'/Lh", ""})
            Line(p, 5, t);
    // 43: the list code of the vertical planes' stress figures, named as the
    // report being printed numbers and titles it.
    const std::string ref = ChapterReferenceHook ? ChapterReferenceHook(43) : std::string();
    // Without a hook, or with an empty answer from it, the note refers to the figures in general
    // words instead of by title.
    const std::string stressRef = ref.empty() ? "     ΣV ・ ΣVp は鉛直構面の応力図・検定比図に示す"
                                              : "     ΣV ・ ΣVp は「" + ref + "」参照";
    // Strings rather than literals, because stressRef is put together at run time.
    for (const std::string& t :
         std::vector<std::string>{"(注1) "
          "グレー本(2.4.6.2)式より　水平構面に作用する水平力(Σw・l=ΣP下-ΣP上)を面積割合に代わり",
          "     (階の地震重量または階の風圧力)We割合により算出する換算係数Fを求めると",
          "     F = (ΣP下-ΣP上) / We = ( ΣV - ΣVp ) / We",
          stressRef,
          "     "
          "地震用算定の階の通り重量・区間重量または風圧力算定の階の通り・区間風圧力に上記係数Fを乗"
          "じた値",
          "     "
          "水平力（地震力・風圧力）の算定の区間の中間に下階の耐力壁線がある場合のＷは区間長さによる"
          "按分値とする",
          "     風圧力の算定の耐力壁線区間は、地震力と同じとして算定する",
          "(注2) "
          "奥行き方向に複数の仕様の水平構面がある場合は平均⊿Qa　Σ(⊿Qa*ｽﾊﾟﾝ方向長さ)/"
          "Σ(ｽﾊﾟﾝ方向長さ)",
          "     ｽﾊﾟﾝ方向に複数の仕様の水平構面がある場合は最小⊿Qa",
          "     奥行き方向長さが異なる場合は(⊿Qa*ｽﾊﾟﾝ方向長さ)の最小値",
          "(注3) 最終軸の Q2 <> V - P は、小数点計算と表示丸め誤差"})
        Line(p, 0, t);
    // At the top of a fresh page the two spacer lines are left out.
    if (p.CurrentY() > 0) {
        Line(p, 0, "");
        Line(p, 0, "");
    }
    JointSiyou(p);
    return static_cast<int16_t>(p.pageCount());
}

// Builds the whole joint list as one text and prints it as a single table. The second figure of
// each entry is the tension divided by 1.96: 10.1 kN gives 5.15.
void VQHorizon::JointSiyou(VqPrint& p) {
    struct Joint {
        float ta;
        const char* text;
    };
    static const Joint kJoints[] = {
        {10.1f,
         "腰掛け蟻(鎌)継ぎ＋厚さ3.2mmの短ざく金物で双方の横架材に対して"
         "それぞれの径12mmのボルト締めしたもの、又は、これと同等の接合方法としたもの"},
        {15.9f,
         "腰掛け蟻(鎌)継ぎ＋厚さ3.2mmの短ざく金物2枚を用いて双方の横架材に対して"
         "それぞれの径12mmのボルト締めしたもの、又は、これと同等の接合方法としたもの"},
        {10.1f,
         "大入れ蟻掛け＋厚さ3.2mmの鋼鈑に径12mmのボルトを溶接した金物(羽子板ボルト)を用いて、"
         "一方の部材に対して径12mmのボルト締め、他方の部材に対して厚さ4.5mm、40mm角の座金を介して"
         "ナット締めしたもの、又は、これと同等の接合方法としたもの"},
        {15.9f,
         "大入れ蟻掛け＋厚さ3.2mmの鋼鈑に径12mmのボルトを溶接した金物(羽子板ボルト)2個を用いて、"
         "一方の部材に対して径12mmのボルト締め、他方の部材に対して2個の金物それぞれについて厚さ4."
         "5mm、40mm角の座金を介してナット締めしたもの、"
         "又は、これと同等の接合方法としたもの"},
        {7.5f,
         "横架材端部を通し柱に大入れほぞ差し、又は、傾ぎ大入れとし、引張力は羽子板ボルト又は短ざく"
         "金物、"
         "又は、かね折り金物(厚さ3."
         "2mmの鋼鈑をL字型に折り曲げて出隅部の通し柱に取り付く直交方向の横架材"
         "端部どうしを"
         "径12mmのボルト締め)を用いて径12mmのボルト締めとしたもの"},
        {8.5f,
         "横架材端部を通し柱に大入れほぞ差し、又は、傾ぎ大入れとし、引張力は羽子板ボルト又は短ざく"
         "金物を"
         "用いて径12mmのボルト締めに加えて長さ50mm "
         "径4.5mmスクリュー釘1本をそれぞれの横架材に打ち込んだもの"},
    };
    // Title, note, blank line and column header make four lines, which the {0, 4} passed to
    // OutPutTable covers; a line added here changes that count.
    std::string t =
        "横架材接合部の短期許容引張耐力　Ta ( kN )\r\n"
        "筋かい上端が取り付く横架材接合部の引抜力に対する許容壁倍率　α = Ta/1.96　"
        "摩擦力による低減係数 = 1\r\n\r\n"
        "     Ta     α     接合部仕様";
    int i = 0;
    for (const Joint& j : kJoints) {
        // The number with its blanks takes 5 characters and the two figures 7 each, which makes
        // the 19 passed to CutLineSpace. A tenth entry would be one character wider.
        t += "\r\n(" + std::to_string(++i) + ")  " +
             VQmyLib::ChrFormat(FormatNumber(j.ta, "0.0"), 7, 0) +
             VQmyLib::ChrFormat(FormatNumber(j.ta / 1.96, "0.00"), 7, 0) +
             VQmyLib::CutLineSpace(j.text, 90, 19);
    }
    // Its title and notes down to the columns' header.
    p.OutPutTable(5, p.CurrentY(), t, {{0, 4}});
}

}  // namespace zel
