// The seismic force chapter: coefficients, the weight table with Ai, Ci and
// Qi, the check of every loading case with drift and stiffness ratio, the
// eccentricities and the brace-ratio check. Positions in mm from the
// top-left of the print area.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "horizontal/drift_table.h"
#include "horizontal/horizon_links.h"
#include "horizontal/vqearthp.h"
#include "loads/derived_values.h"
#include "loads/factor_texts.h"
#include "materials/structure.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/ewall_ng_msg.h"
#include "walls/vqejiku.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

constexpr AlignCode kLeft = 3, kCentre = 4;
constexpr float kLine = 5;

// Looks for "NO." in either case. The cast to unsigned char matters: titles may hold Japanese
// bytes, and toupper is undefined for negative values other than EOF.
bool HasNo(const std::string& title) {
    std::string t = title;
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t.find("NO.") != std::string::npos;
}

// Text at x on the line y, which then moves one line down.
void Line(VqPrint& p, float x, float& y, const std::string& text) {
    p.OutOneLine(x, y, text);
    y += kLine;
}

// Indexed by the loading case, which counts from 1, so entry 0 is a filler. A case number above 4
// would read past the end.
const char* const kCaseHeads[] = {"", " [ →↑方向 ]", " [ →↓方向 ]", " [ ←↑方向 ]", " [ ←↓方向 ]"};

}  // namespace

// y carries two meanings: the top of the table going in, the row height coming out. If the table
// does not fit, y keeps its value and the returned bottom lies beyond the print area. The height
// is shared out over n + 3 rows, though n + 1 are drawn, and limited to 10 mm: with 40 mm left and
// n = 3, 40 / 6 rounds to 7 and the table takes 28 mm.
float VQEarthP::WeightTableFrame(VqPrint& p, int16_t n, float& y) const {
    const int16_t top = Top();
    float pitch = static_cast<float>(RoundHalfEven(p.PrintAreaY() - y)) / static_cast<float>(n + 3);
    pitch = static_cast<float>(RoundHalfEven(std::min(pitch, 10.0f)));
    const float bottom = y + static_cast<float>(n + 1) * pitch;
    if (bottom > p.PrintAreaY()) return bottom;
    const float y0 = y;
    p.TableLine(5, y0, std::vector<float>(static_cast<size_t>(n) + 1, pitch),
                {10, 20, 20, 20, 20, 20, 40}, 3, 0);
    p.AlignPrint("階", 5, y0, 15, y0 + pitch, kCentre);
    for (int16_t r = 1; r <= n; ++r) {
        std::string label = std::to_string(top - r + 1);
        // With n one above the storey count, the last two rows both belong to storey 1. For two
        // storeys and n = 3 the labels run 2, 1', 1, matching the row PrintOut inserts for the
        // capped weight.
        if (n > top && r == n - 1) label = "1'";
        if (n > top && r == n) label = "1";
        const float ry = y0 + static_cast<float>(r) * pitch;
        p.AlignPrint(label, 5, ry, 15, ry + pitch, kCentre);
    }
    const char* const heads[] = {"各階 Wi(N)", "階 ΣWi(N)", "αi(Wi/ΣWi)", "Ai", "Ci", "Qi(N)"};
    for (int c = 0; c < 6; ++c)
        p.AlignPrint(heads[c], 15.0f + 20.0f * static_cast<float>(c), y0,
                     35.0f + 20.0f * static_cast<float>(c), y0 + pitch, kCentre);
    y = pitch;
    return bottom;
}

// Draws only the frame and headers. It returns the y of the first storey row and moves yPos below
// the table; on too little room it returns the bottom instead and leaves yPos alone, so the caller
// has to make room beforehand.
float VQEarthP::BetaQPtable(VqPrint& p, int16_t kaisuu, float& yPos) {
    const float bottom = yPos + static_cast<float>(kaisuu + 1) * 10;
    if (bottom > p.PrintAreaY()) return bottom;
    p.OutOneLine(5, yPos - 5,
                 sujikaiValue_ != 0 ? "筋かい比率の割増による許容耐力に対する検定比"
                                    : "地震力割増による許容耐力に対する検定比");
    // Half of 155 mm, halves to even.
    const float half = static_cast<float>(RoundHalfEven(155.0 / 2));
    p.TableLine(5, yPos, std::vector<float>(static_cast<size_t>(kaisuu) + 2, 10), {10, half, half},
                3, 0);
    p.AlignPrint("階", 5, yPos + 10, 15, yPos + 20, kCentre);
    for (int16_t s = kaisuu; s >= 1; --s) {
        const float r = yPos + static_cast<float>(kaisuu - s + 2) * 10;
        p.AlignPrint(std::to_string(s), 5, r, 15, r + 10, kCentre);
    }
    p.AlignPrint("Ｘ  方  向", 10, yPos, 80, yPos + 10, kCentre);
    p.AlignPrint("Ｙ  方  向", 80, yPos, 150, yPos + 10, kCentre);
    p.AlignPrint("Qi * β割増 / Pi", 10, yPos + 10, 80, yPos + 20, kCentre);
    p.AlignPrint("Qi * β割増 / Pi", 80, yPos + 10, 150, yPos + 20, kCentre);
    const float first = yPos + 20;
    yPos += static_cast<float>(Top() + 2) * 10;
    return first;
}

// Prints the check table first and the explanations below it, because SujikaiBeta yields both the
// factor and its explanation in one call. The texts are kept per storey and direction until the
// table is done. Without a wall axis object nothing is printed and y stays.
void VQEarthP::BraceRatioPrint(VqPrint& p, float& y) {
    const int16_t top = Top();
    VQEJiku* jiku = HorizonDoc(owner_).ejiku;
    if (!jiku) return;
    jiku->SujikaiLengthCalc();
    // The 30 mm cover the 5 mm offset of the frame and its two header rows, so BetaQPtable does
    // not take its no-fit return, whose result would be used below as a row position. With two
    // storeys 50 mm are asked for and the table ends at 45.
    if (y + static_cast<float>(top) * 10 + 30 > p.PrintAreaY()) {
        p.EndPage();
        y = 5;
    }
    p.BlockStart(y);
    float frameY = y + 5;
    const float first = BetaQPtable(p, top, frameY);
    // The clamp keeps the storey a valid index into the four-entry text arrays and turns a setting
    // of 0 into storey 1. If it lies above the top storey, the loops below do nothing.
    const int16_t lowest = static_cast<int16_t>(std::clamp<int>(gModel.FirstWoodStorey, 1, 3));
    std::array<std::string, 4> textX, textY;
    // Fills one cell; dir 2 is X and dir 1 is Y. With no wall length the cell stops at force times
    // factor, which also avoids a division by zero. For qi 12000, factor 1.5, L 10 and a base
    // strength of 1960, the ratio is 18000 / 19600, printed as 0.92. The 1960 in the text is a
    // literal and has to agree with BaseStrengthPo().
    auto one = [&](int16_t s, int16_t dir, const char* name, int32_t qi, std::string& explanation) {
        float L = 0;
        const float beta = jiku->SujikaiBeta(s, dir, L, explanation);
        std::string line = FormatNumber(qi, "0") + " * " + FormatNumber(beta, "0.00");
        if (L != 0) {
            const double P = RoundHalfEven(static_cast<double>(L) * BaseStrengthPo());
            const double r = static_cast<double>(qi) * beta / P;
            line += " / (" + FormatNumber(L, "0.000") + " * 1960 ) = " + FormatNumber(r, "0.00");
            // The unrounded ratio decides, so 1.004 is reported although the cell shows 1.00.
            if (r > 1)
                ErrEwallNgMsg(home::kSeismicCheck, 2, -1, s, name, -1, static_cast<float>(r),
                              {line});
        }
        const float ry = first + static_cast<float>(top - s) * 10;
        p.AlignPrint(line, dir == 2 ? 20.0f : 95.0f, ry, dir == 2 ? 95.0f : 170.0f, ry + 10, kLeft);
    };
    for (int16_t s = lowest; s <= top; ++s) {
        const size_t k = static_cast<size_t>(s);
        one(s, 2, "X", QiX(s), textX[k]);
        one(s, 1, "Y", QiY(s), textY[k]);
    }
    float ly = first + static_cast<float>(top) * 10 + 3;
    Line(p, 5, ly, "筋かい比率による地震力割増率");
    for (int dir : {2, 1}) {
        Line(p, 10, ly, dir == 2 ? "X方向" : "Y方向");
        for (int16_t s = top; s >= lowest; --s)
            Line(p, 10, ly,
                 std::to_string(s) + "F : " + (dir == 2 ? textX : textY)[static_cast<size_t>(s)]);
    }
    y = ly + 5;
}

// Returns the page count, or 0 when it stops early. The first Calc supplies the figures of the
// weight table, which are turned into text before the case loop runs Calc again for each loading
// case; moving that formatting after the loop could print another case's forces.
int16_t VQEarthP::PrintOut(int16_t startPage, intptr_t window, int16_t calcType,
                           const std::string& title) {
    const int16_t top = Top();
    if (top == 0 || !WeightSet()) {
        ErrNgMended(home::kSeismicCheck, ZoneHead() + "地震重量が計算されていません",
                    mend::kWallsFirst);
        return 0;
    }
    // Results 1 and 5 end the chapter before a print job is opened. With another nonzero result
    // the coefficients and the weight table are still printed, but the loading cases and the brace
    // check are skipped, since both ask for status 0.
    const int16_t status = Calc(calcType, 1);
    // Forces beyond what the table can print are told, never printed clamped.
    if (status == 1 || status == 5) return 0;

    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    VQEJiku* jiku = HorizonDoc(owner_).ejiku;
    const bool mixed2 = gene && gene->MixStructure() == 2;
    const bool mixed = gene && gene->MixStructure() != 0;

    // Own storey weights from the cumulative ones.
    std::array<double, 4> W{};
    // Weight(j) includes the storeys above j, so the difference to the next one is the storey's
    // own share: cumulative 300000, 180000 and 80000 give 120000, 100000 and 80000. The top storey
    // has nothing to subtract. The array holds storeys 1 to 3.
    for (int16_t j = 1; j <= top; ++j)
        W[static_cast<size_t>(j)] =
            static_cast<double>(Weight(j)) - (j < top ? Weight(static_cast<int16_t>(j + 1)) : 0);
    // The concrete storey is capped at twice the whole weight above it, as
    // the calculation caps it.
    const double above = top >= 2 ? static_cast<double>(Weight(2)) : 0.0;
    // A weight of 50000 above allows 100000, so a first storey of 120000 is capped and the table
    // gains one row; exactly 100000 is not capped.
    const bool capped = mixed2 && top >= 2 && 2 * above < W[1];
    const int16_t n = static_cast<int16_t>(capped ? top + 1 : top);

    const int16_t R = jiku && jiku->RankE1() != 0 ? jiku->RankE1() : int16_t{1};
    int16_t grade = 0;
    if (calcType == 0 || calcType == 1 || calcType == 3)
        grade = calcType == 3 ? R : int16_t{1};
    else if (calcType == 2 || calcType == 4 || calcType < 0)
        grade = R;
    // Used here only for the wording under the check heading, not to scale a force. A calcType
    // above 4 leaves grade 0 and factor 0, and the line about the increase is then left out.
    const float factor = grade == 1 ? 1.0f : grade == 2 ? 1.25f : grade == 3 ? 1.5f : 0.0f;
    const int16_t m = KaryokuCaseCount(owner_, calcType);

    // Table texts, row 1 the top storey.
    std::vector<std::array<std::string, 6>> rows(static_cast<size_t>(n) + 1);
    const bool twoCo = coX_ != coY_;
    for (int16_t j = 1; j <= top; ++j) {
        auto& r = rows[static_cast<size_t>(top - j + 1)];
        r[0] = FormatNumber(W[static_cast<size_t>(j)], "0");
        r[1] = FormatNumber(Weight(j), "0");
        // In a mixed structure the lowest storey shows its weights only; its remaining four cells
        // stay empty.
        if (j == 1 && mixed) continue;
        r[2] = FormatNumber(Alpha(j), "0.000");
        r[3] = FormatNumber(Ai(j), "0.000");
        r[4] = FormatNumber(CiX(j), "0.000");
        r[5] = FormatNumber(QiX0(j), "0");
        // When the two directions use different Co, the Y value follows the X value in brackets,
        // as in 0.200(0.300).
        if (twoCo) {
            r[4] += "(" + FormatNumber(CiY(j), "0.000") + ")";
            r[5] += "(" + FormatNumber(QiY0(j), "0") + ")";
        }
    }
    // The true first storey moves down to the last row before its old place is overwritten with
    // the capped one, so the copy has to come first. With 50000 above, the row 1' shows 100000 and
    // a cumulative 150000.
    if (capped) {
        rows[static_cast<size_t>(n)] = rows[static_cast<size_t>(top)];
        auto& r = rows[static_cast<size_t>(top)];
        r = {};
        r[0] = FormatNumber(2 * above, "0");
        r[1] = FormatNumber(3 * above, "0");
    }

    // Only a negative startPage opens a print job here, and a result above 10 gives up. Otherwise
    // the chapter goes on in the engine as it stands.
    if (startPage < 0 && ChapterJobOpen(startPage, window, "地震力算定") > 10) return 0;
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);

    float H = gene ? gene->EarthHei() : 0.0f, Hw = gene ? gene->WoodStructHei() : 0.0f;
    float y = 0;
    // Below 150 mm a new page is begun; on a page already in use the chapter starts 10 mm under
    // the lowest print, so 80 gives 90.
    if (p.CurrentMaxY() > 150)
        p.EndPage();
    else if (p.PageHasContent())
        y = p.CurrentMaxY() + 10;

    // A title containing "NO." gets neither a heading nor a page marker from this chapter.
    if (!HasNo(title)) {
        const std::string t = TrimText(title);
        p.OutOneLine(0, y, t);
        p.PageMarker(t, y, -1);
        y = p.CurrentY();
    }

    // With zone calculation on, the coefficients are printed for zone 0 only and left out for the
    // others.
    if (gModel.ZoneCalcOn == 0 || gModel.CurrentZone == 0) {
        y += 3;
        const int16_t zone = gene ? gene->EZoneIndex() : int16_t{0};
        // The calculation takes Rt as 1.0: the report states what was used.
        const std::string rt = "振動特性係数 Rt = " + FormatNumber(1.0, "0.00");
        const std::string h = "H = " + FormatNumber(H, "0.000") + " m";
        const std::string coHead = "標準せん断力係数 Co = ";
        if (zone == 5) {
            Line(p, 5, y, "Ci = Zs * I * Rt * Ai * Co");
            if (!zoneText_.empty()) {
                p.OutPutBox(5, y, zoneText_);
                y = p.CurrentY();
            }
            Line(p, 5, y, rt);
            Line(p, 5, y, coHead + FormatNumber(gene ? gene->StanderdCo() : 0.0f, "0.00"));
            Line(p, 5, y, h);
        } else {
            Line(p, 5, y, "地域係数 Z = " + FormatNumber(gene ? gene->EZoneValue() : 0.0f, "0.00"));
            const float g = gene ? gene->EJibanWarimasi() : 1.0f;
            if (g != 1) {
                const std::string name = gene ? gene->JibanName() : std::string();
                Line(p, 5, y,
                     (name.empty() ? std::string("地盤種別") : name) +
                         "割増率 = " + FormatNumber(g, "0.00"));
            }
            Line(p, 5, y, rt);
            std::string co = coHead;
            if (coX_ == coY_) {
                co += FormatNumber(coX_, "0.00");
            } else {
                // The general Co comes first, then just the directions that depart from it: 0.20
                // with X 0.20 and Y 0.30 prints 0.20 followed by the Y value.
                co += FormatNumber(co_, "0.00");
                if (coX_ != co_) co += "   X方向 Co = " + FormatNumber(coX_, "0.00");
                if (coY_ != co_) co += "   Y方向 Co = " + FormatNumber(coY_, "0.00");
            }
            Line(p, 5, y, co);
            Line(p, 5, y, h);
        }
        if (mixed2) Line(p, 5, y, "木造部高さ = " + FormatNumber(Hw, "0.000"));
        Line(p, 5, y, "1次固有周期 T = " + NaturalPeriodText(H, Hw));
        Line(p, 5, y,
             "地震層せん断力係数の分布係数 Ai = 1 + ( 1/SQR(αi) - αi ) * 2 * T / ( 1 + 3 * T )");
        const bool unit = jiku && jiku->EUnitFlag() != 0;
        Line(p, 5, y,
             unit || zone < 5 ? "標準せん断力係数　　　　　　 Ci = Z * Rt * Ai * Co"
                              : "標準せん断力係数　　　　　　 Ci = Zs * I * Rt * Ai * Co       "
                                "(I:特殊地域の係数)");
    }

    // The weight table.
    y = p.CurrentMaxY();
    // WeightTableFrame squeezes its rows into the space left, so this minimum keeps them legible.
    // With exactly 60 mm left and three rows, the frame starts 10 mm lower and 50 / 6 gives rows
    // of 8 mm.
    if (y + 60 > p.PrintAreaY()) {
        p.EndPage();
        y = 0;
    }
    // The table under its title, one block.
    p.BlockStart(y + 5);
    p.OutOneLine(5, y + 5, "地震力算定表");
    // pitch goes in as the table's y and comes back as the row height, so frameY has to keep the
    // position. Both are set anew before the second try on a fresh page.
    float frameY = y + 10, pitch = frameY;
    float bottom = WeightTableFrame(p, n, pitch);
    if (bottom > p.PrintAreaY()) {
        p.EndPage();
        frameY = pitch = 5;
        bottom = WeightTableFrame(p, n, pitch);
    }
    for (int16_t r = 1; r <= n; ++r) {
        const float ry = frameY + static_cast<float>(r) * pitch;
        for (int c = 0; c < 6; ++c)
            p.AlignPrint(rows[static_cast<size_t>(r)][static_cast<size_t>(c)],
                         15.0f + 20.0f * static_cast<float>(c), ry,
                         35.0f + 20.0f * static_cast<float>(c), ry + pitch, kCentre);
    }
    y = bottom;
    if (mixed2 && top >= 2) {
        y += kLine;
        const std::string w1 = FormatNumber(W[1], "0"), w2 = FormatNumber(above, "0");
        p.OutOneLine(
            5, y,
            capped ? w1 + " > 2 * " + w2 +
                         "  1階重量が2階重量の2倍を越えるので 1階重量を2階重量の2倍として算定する "
                   : w1 + " < 2 * " + w2 + "  1階重量は2階重量の2倍を越えない ");
    }

    // Corrected weights in force: what the table's ΣWi are, beside what
    // the weight chapter worked out.
    for (const std::string& corrected : CorrectedWeightsLines()) {
        y += kLine;
        if (y + kLine > p.PrintAreaY()) {
            p.EndPage();
            y = 0;
        }
        p.OutOneLine(5, y, corrected);
    }

    // Legend.
    const std::string legend[] = {
        "Qi : 層せん断力(N)　　許容耐力(N) Pi = Ld * Po   基準耐力(N/m) Po = 1960　　Ld : "
        "壁長さ(m)",
        "層間変形角(分母) rs = ｈ / δ  単位剛性 1/150rad   ∴δ = Qi * h / ( Pi * 150 ) ∴rs = " +
            std::to_string(UnitStiffnessRad()) + " / ( Qi / Pi )"};
    for (const std::string& t : legend) {
        y += kLine;
        if (y + 10 > p.PrintAreaY()) {
            p.EndPage();
            y = -10;
        }
        p.AlignPrint(t, 5, y, p.PrintAreaX(), y + 10, kLeft);
    }

    // Check heading.
    y += 15;
    p.OutOneLine(3, y, " 地震力の許容耐力に対する検定比");
    const char* const options[] = {
        "方向別最大ねじり補正係数を考慮して検討する",
        "方向別に偏心率が0.15超のとき最大ねじり補正係数を考慮して検討する",
        "各階偏心率によるFe値を考慮して検討する"};
    // Moves down before printing, unlike Line, so y stays on the last line written.
    auto sub = [&](const std::string& text) {
        y += kLine;
        p.OutOneLine(10, y, text);
    };
    // As the wind chapter: without the eccentricity no torsion option is
    // claimed: the switch the calculation ran with.
    if (hensinOn_ && epHensinValue_ >= 0 && epHensinValue_ <= 2) sub(options[epHensinValue_]);
    if (factor > 1)
        sub("品確法耐震等級 = " + std::to_string(grade) +
            "  地震力割増倍率 = " + FormatNumber(factor, "0.00") + " を層せん断力に乗じ検討する");
    const float ground = gene ? gene->EJibanWarimasi() : 1.0f;
    if (ground > 1)
        sub("地盤種別割増率 = " + FormatNumber(ground, "0.0") + " を層せん断力に乗じ検討する");

    // Loading cases.
    const bool stiffness = owner_ && owner_->CalcCondition_GouseiRitu() != 0;
    const int16_t lowest = static_cast<int16_t>(std::clamp<int>(gModel.FirstWoodStorey, 1, 3));
    y = p.CurrentY() + 5;
    // Calc has to run for case i before its cells and eccentricities are read. A positive result
    // ends the loop, and the cases already printed stay.
    for (int16_t i = 1; i <= m && status == 0; ++i) {
        if (Calc(calcType, i) > 0) break;
        // For three storeys 70 mm are asked for: the table ends 55 mm below y, and the rest is for
        // the start of the eccentricities.
        if (y + static_cast<float>(top + 4) * 10 > p.PrintAreaY()) {
            p.EndPage();
            y = 5;
        }
        // A case is one block: its heading, its table and its eccentricities.
        p.BlockStart(y);
        if (m > 1) p.OutOneLine(5, y, "Case " + std::to_string(i) + kCaseHeads[i]);
        float tableY = y + 5;
        const float first = PrintDriftTable(p, top, tableY, stiffness ? int16_t{2} : int16_t{1});
        for (int16_t s = top; s >= 1; --s) {
            const float ry = first + static_cast<float>(top - s) * 10;
            p.CellPrint(LineX(s), 20, ry, 92.5f, ry + 10, kLeft);
            p.CellPrint(LineY(s), 95, ry, 170, ry + 10, kLeft);
        }
        // Ends 10 mm below the table: with three storeys the table reaches y + 55 and y moves by
        // 65. The boxes printed at y - 7 thus begin 3 mm under the frame.
        y += static_cast<float>(top) * 10 + 35;
        if (hensinOn_ && epHensinValue_ != 3 && jiku) {
            std::string ex, ey;
            for (int16_t s = top; s >= lowest; --s) {
                // Fe is added only under option 2, the one that checks with it. Known() is asked
                // before Value(), so a missing eccentricity prints the not-worked-out text instead
                // of an Fe.
                auto text = [&](const WorkedFigure& re) {
                    std::string t = std::to_string(s) + "F : Re = " + re.Text("0.000");
                    if (epHensinValue_ == 2)
                        t += "  ∴Fe = " +
                             (re.Known() ? FormatNumber(EccentricityFe(re.Value()), "0.000")
                                         : std::string(kNotWorkedOut));
                    return t;
                };
                const std::string sep = s == top ? "" : "\r\n";
                ex += sep + text(jiku->HensinRituX(s, i));
                ey += sep + text(jiku->HensinRituY(s, i));
            }
            p.OutPutBox(5, y - 7, ex);
            p.OutPutBox(95, y - 7, ey);
            y = p.CurrentY() + 7;
        }
    }

    // Without the brace check the local y is handed to the engine, which does not otherwise learn
    // of spacing added after the last print.
    if (status == 0 && BetaCheck() != 0)
        BraceRatioPrint(p, y);
    else
        p.SetCurrentY(y);
    CalcOK = true;
    return static_cast<int16_t>(p.pageCount());
}

}  // namespace zel
