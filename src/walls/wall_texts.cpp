// The wall-line tables and texts of the report, and the hand-over of the
// lines to the diaphragm check.
#include <algorithm>
#include <string>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "loads/derived_values.h"
#include "loads/wall_checks.h"
#include "model/axis_coord.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Lays out the wall lines of each storey as text and passes the same lines on as records. CalcAns
// builds one table per direction, storey and load case with WallLineTableText, then joins the
// stored texts of the other calculations to it. SetToHorizon walks the same line entries and alpha
// tables and sends them through the link. Both rely on the lines, sums and ratio texts already
// held in w_. WallLineTableText also writes factors of 1 into the alpha tables, so building the
// text changes state that SetToHorizon reads.
constexpr const char* kCrLf = "\r\n";

// A negative count gives an empty string; cast to size_t unclamped, -3 would become a huge length.
std::string Repeat(char c, int n) { return std::string(static_cast<size_t>(std::max(n, 0)), c); }

}  // namespace

// Without a document there is no diaphragm check to hand the lines to.
void WallCalcLinks::SetHorizonLine(int16_t, int16_t, int16_t, int16_t, const HorizonLineRec&) {}

// Direction 1 reads the Y tables and 2 the X tables. kinds sets the factor columns: 0 none, 1 αe,
// 2 αe and αw. One short direction is enough to turn the factors of both directions on that storey
// into dashes.
std::string VQEJiku::WallLineTableText(int16_t storey, int16_t direction, LoadDirCase c,
                                       int16_t kinds) {
    const WallLineSlot slot = CaseSlot(direction, c);
    AlphaTable& ae = direction == 1 ? w_.alphY : w_.alphX;
    AlphaTable& aw = direction == 1 ? w_.alphYW : w_.alphXW;
    const int n = w_.lines.Count();
    // A storey whose ratios could not be worked out has no factor to show.
    const bool unknown = kinds >= 1 && WallLineShort(storey) != 0;
    const std::string none = VQmyLib::ChrFormat("----", 7, 2);
    std::string t;
    for (int k = 1; k <= n; ++k) {
        // Y-direction lines from the first entry, X-direction from the last.
        const int e = direction == 1 ? k : n + 1 - k;
        const EWallLineInfo* r = w_.lines.At(storey, slot, e);
        // Entries with no rigidity get no row, so the table can have fewer rows than there are
        // line entries.
        if (!r || !(r->ld > 0)) continue;
        t += VQmyLib::ChrFormat(JikuName(direction == 1 ? 0 : 1, r->pos), 4, 2) + ":";
        std::string text = r->ldText;
        t += VQmyLib::ValLenPlus(text, 59, 64, 6, 3);
        t += " =" + VQmyLib::ChrFormat(FormatNumber(RoundHalfEven(r->ld, 3), "0.000"), 8, 2);
        // With kinds 0 no ratio applies, so the factor is set to 1 instead of printed. Otherwise
        // the row's moment columns and the factor follow.
        if (float* v = ae.At(e, storey, c)) {
            if (kinds == 0)
                *v = 1;
            else
                t += r->rowText +
                     (unknown ? none : VQmyLib::ChrFormat(FormatNumber(*v, "0.000"), 7, 2));
        }
        // αw is printed only with kinds 2; for 0 and 1 it is set to the neutral 1.
        if (float* v = aw.At(e, storey, c)) {
            if (kinds < 2)
                *v = 1;
            else
                t += unknown ? none : VQmyLib::ChrFormat(FormatNumber(*v, "0.000"), 7, 2);
        }
        t += kCrLf;
    }
    t += Repeat(' ', 64) + Repeat('-', 12);
    // The αw column is 7 wide, which is why the rule grows from 35 to 42 dashes.
    if (kinds >= 1) t += Repeat('-', kinds == 1 ? 35 : 42);
    t += kCrLf;
    // A slot or storey outside the table falls back to an empty sum instead of indexing past the
    // array.
    const RigiditySums& sum = slot >= 1 && slot <= 4 && storey >= 1 && storey <= kWallStoreys
                                  ? w_.sums[static_cast<size_t>(slot)][static_cast<size_t>(storey)]
                                  : RigiditySums{};
    // The 66 blanks are the 64 before the rule plus the two of \" =\", so the total stands under
    // the Ld figures.
    t += Repeat(' ', 66) + VQmyLib::ChrFormat(FormatNumber(sum.ld, "0.000"), 8, 2);
    if (kinds >= 1)
        t += Repeat(' ', 9) + VQmyLib::ChrFormat(FormatNumber(sum.ldx, "0.000"), 9, 2) +
             VQmyLib::ChrFormat(FormatNumber(sum.ldx2, "0"), 11, 2);
    return t;
}

// Answers receives the line tables, combined the joined texts; both are indexed by case and
// storey. The seismic and wind flags from HensinConditionGet are used only for the text of a short
// storey.
int16_t VQEJiku::CalcAns(int16_t calcType, CaseTexts& answers, CaseTexts& combined) {
    const int16_t cases = CaseCount(calcType);
    int16_t seismic = 0, wind = 0;
    const int16_t kinds = HensinConditionGet(owner_, calcType, seismic, wind);
    // A storey without two lines in a direction fails by name; the tables
    // and the other storeys' eccentricity are printed all the same.
    if (kinds >= 1)
        for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
            for (int16_t d = 1; d <= 2; ++d)
                if ((WallLineShort(s) & d) != 0) WallLineShortFile(s, d);
    // These headings stand over fixed-width rows, so a changed column width in WallLineTableText
    // has to be matched here.
    const std::string common = Repeat(' ', 5) + "α * L" + Repeat(' ', 52) + "      Ld";
    std::string headX = common, headY = common;
    if (kinds >= 1) {
        headX += "        Y      Ld * Y   Ld * Y^2    αe";
        headY += "        X      Ld * X   Ld * X^2    αe";
        if (kinds == 2) {
            headX += "    αw";
            headY += "    αw";
        }
    }
    // Indexed by case from 1, so the first entry is a filler and cases may not exceed 4.
    static const char* const kArrows[] = {"", "→↑", "→↓", "←↑", "←↓"};
    for (int16_t s = TopStoreyOfGroup(); s >= FirstStorey(); --s)
        for (int16_t c = 1; c <= cases; ++c) {
            const std::string x = WallLineTableText(s, 2, c, kinds);
            const std::string y = WallLineTableText(s, 1, c, kinds);
            std::string a;
            if (cases != 1)
                a += "加力方向 CASE " + std::to_string(c) + " [ " + kArrows[c] + " ]" + kCrLf +
                     kCrLf;
            a += std::string("X方向") + kCrLf + headX + kCrLf + x + kCrLf + kCrLf + "Y方向" +
                 kCrLf + headY + kCrLf + y;
            answers[static_cast<size_t>(c)][static_cast<size_t>(s)] = a;
            std::string& both = w_.combinedText[static_cast<size_t>(c)][static_cast<size_t>(s)];
            const std::string& ratios =
                w_.hensinText[static_cast<size_t>(c)][static_cast<size_t>(s)];
            // A ready ratio text wins. Only when it is empty, ratios are wanted and the storey is
            // short of lines does the shortage text take its place.
            both = w_.gousinText[static_cast<size_t>(c)][static_cast<size_t>(s)] +
                   (kinds >= 1 && ratios.empty() && WallLineShort(s) != 0
                        ? HensinShortText(s, seismic != 0, wind != 0)
                        : ratios);
            combined[static_cast<size_t>(c)][static_cast<size_t>(s)] = both;
        }
    return 1;
}

// sendType 1 numbers the records by wall-line slot, 2 by load case; for other values nothing
// follows the opening call.
void VQEJiku::SetToHorizon(int16_t sendType) {
    WallCalcLinks& link = Link();
    // Goes out before the sendType test, so the receiver gets this storey -1 call even when no
    // line is sent.
    link.SetHorizonLine(-1, 0, 0, 0, HorizonLineRec{});
    if (sendType != 1 && sendType != 2) return;
    const int n = w_.lines.Count();
    for (int16_t c = 1; c <= 4; ++c)
        for (int16_t s = FirstStorey(); s <= TopStoreyOfGroup(); ++s)
            for (int16_t d = 1; d <= 2; ++d) {
                const WallLineSlot k = CaseSlot(d, c);
                AlphaTable& ae = d == 1 ? w_.alphY : w_.alphX;
                AlphaTable& aw = d == 1 ? w_.alphYW : w_.alphXW;
                // Widened before the lookups below, so that the factor tables have a place for
                // each line entry.
                if (ae.Count() < n) ae.Widen(n);
                if (aw.Count() < n) aw.Widen(n);
                // Counts only the lines sent, starting again for each case, storey and direction.
                // If entry 2 of 3 is skipped, entries 1 and 3 go out as 1 and 2.
                int16_t number = 0;
                for (int e = 1; e <= n; ++e) {
                    const EWallLineInfo& r = *w_.lines.At(s, k, e);
                    // A zero position or a zero rigidity makes the product 0 and drops the line,
                    // so a line at position 0 is printed in the table but not sent.
                    if (!(r.pos * r.ld > 0)) continue;
                    HorizonLineRec h;
                    h.pos = r.pos;
                    h.lineLen = r.lineLen;
                    h.ld = r.ld;
                    h.kind = r.kind;
                    h.ldText = r.ldText;
                    h.jiku = r.jiku;
                    h.rowText = r.rowText;
                    const float* ve = ae.At(e, s, c);
                    const float* vw = aw.At(e, s, c);
                    // A missing or zero factor is replaced by 1 before Worked gets it.
                    h.alphE = Worked(s, 1, ve && *ve != 0 ? *ve : 1.0f);
                    h.alphW = Worked(s, 2, vw && *vw != 0 ? *vw : 1.0f);
                    h.x1 = r.x1;
                    h.y1 = r.y1;
                    h.x2 = r.x2;
                    h.y2 = r.y2;
                    link.SetHorizonLine(sendType == 1 ? k : c, s, d, ++number, h);
                }
            }
}

}  // namespace zel
