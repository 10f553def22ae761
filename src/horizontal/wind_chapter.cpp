// The wind force chapter: per loading case the storey shears (times the
// wind grade factor and, with eccentricity, the torsion factor) against the
// capacity of the bearing walls, and the eccentricity ratios. Positions in
// mm from the top-left of the print area.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/verdict_ratio.h"
#include "horizontal/drift_table.h"
#include "horizontal/horizon_links.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_items.h"
#include "loads/derived_values.h"
#include "materials/structure.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/ewall_ng_msg.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr AlignCode kLeft = 3;
// Indexed by the case number, which starts at 1, so entry 0 is only a filler.
const char* const kCaseHeads[] = {"", " [ →↑方向 ]", " [ →↓方向 ]", " [ ←↑方向 ]", " [ ←↓方向 ]"};

}  // namespace

int16_t VQWind::PrintOut(int16_t startPage, intptr_t window, int16_t calcType,
                         const std::string& title) {
    // A value beyond the whole-number range ends the chapter, as any fault.
    try {
        return PrintOutRun(startPage, window, calcType, title);
    } catch (const std::exception&) {
        return 0;
    }
}

// True only when both directions have a positive shear in every storey of the range; an empty
// range counts as not held.
bool VQWind::StoreyForcesHeld() const {
    const int16_t first = calc1F_ == 1 ? int16_t{1} : std::max<int16_t>(gModel.FirstWoodStorey, 1);
    const int16_t top = MitukeTopStorey();
    if (top < first) return false;
    for (int16_t k = first; k <= top; ++k)
        if (XWindP(k) <= 0 || YWindP(k) <= 0) return false;
    return true;
}

// Prints the chapter and returns the page count, or 0 when the job does not open or there are no
// wind items. calcType decides the number of loading cases and which eccentricity condition
// applies. Each case first builds its cell texts, reporting failed checks on the way, and then
// prints them as one block.
int16_t VQWind::PrintOutRun(int16_t startPage, intptr_t window, int16_t calcType,
                            const std::string& title) {
    const int16_t first = calc1F_ == 1 ? int16_t{1} : std::max<int16_t>(gModel.FirstWoodStorey, 1);
    // Only a negative start page opens a job here; otherwise printing goes on in the engine as it
    // stands.
    if (startPage < 0 && ChapterJobOpen(startPage, window, "風圧力算定") > 10) return 0;
    VqPrint& p = ChapterEngine();
    // The stored lines, not a table a plan edit has emptied.
    if (WindItemRead() == 0) {
        p.EndPage();
        return 0;
    }
    const HorizonDocObjects links = HorizonDoc(owner_);
    VQEJiku* jiku = links.ejiku;
    VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    // This must come before calcType is reset below, because type 1 is exempt from the grade
    // factor and type 0 is not.
    const float f = calcType != 1 && jiku && jiku->WindRank() == 2 ? 1.2f : 1.0f;
    // Type 0 falls into the last branch below and leaves a single case.
    if (!BraceHoukouExist()) calcType = 0;
    int16_t cases = 1;
    bool E = false;
    if (owner_) {
        // Types 2 and 4 always take four cases, types 1 and 3 only when condition V(5) is set. The
        // two groups also read different eccentricity conditions.
        if (calcType == 2 || calcType == 4) {
            cases = 4;
            E = owner_->CalcCondition_Hensin(1) != 0;
        } else {
            if ((calcType == 1 || calcType == 3) && owner_->CalcCondition_V(5) != 0) cases = 4;
            E = owner_->CalcCondition_Hensin(3) != 0;
        }
    }
    // Without eccentricity or the earthquake object the option is 0, which with eccentricity on
    // applies the torsion factor everywhere.
    const int16_t m = E && links.earthP ? links.earthP->EpHensinValue() : int16_t{0};
    const int16_t top = MitukeTopStorey();

    p.SetFontSize(9);
    float y = p.CurrentY();
    if (y > 0) y += 5;
    // Room for the heading and the first case is kept together: two storeys need 50 mm above the
    // bottom 10 mm. Later cases check their own room in the loop.
    if (y + static_cast<float>(top * 10 + 30) > p.PrintAreaY() - 10) {
        p.EndPage();
        y = 5;
    }
    p.PageMarker(title, y, -1);
    std::string heading = TrimText(title);
    if (E) {
        const char* const options[] = {
            "    方向別最大ねじり補正係数を考慮して検討する",
            "    方向別に偏心率が0.15超のとき最大ねじり補正係数を考慮して検討する",
            "    各階偏心率によるFe値を考慮して検討する", ""};
        if (m >= 0 && m <= 3) heading += options[m];
    }
    p.OutPut(0, y, heading);
    if (f > 1)
        p.OutPut(10, p.CurrentY() + 3, "耐風等級 2    風圧力割増率 = " + FormatNumber(f, "0.0"));

    float b = p.CurrentY() + 3;
    // Here the row of storey 1 is blanked before printing, although its cells have been worked out
    // and checked like the others.
    const bool mixedNoFirst =
        top == 3 && gene && gene->MixStructure() > 0 && ProjectFile().windLowestStorey == 0;
    for (int16_t c = 1; c <= cases; ++c) {
        // Row 0 is the top storey and row top - 1 is storey 1; rows below the first calculated
        // storey stay empty.
        std::vector<std::string> xs(static_cast<size_t>(top)), ys(static_cast<size_t>(top));
        for (int16_t k = first; k <= top; ++k) {
            const size_t row = static_cast<size_t>(top - k);
            const double qx = static_cast<double>(XWindP(k)) * f,
                         qy = static_cast<double>(YWindP(k)) * f;
            // The capacity is rounded to a whole number here, so the zero test, the ratio and the
            // printed figure share one value. A length of 10 gives 19600. X takes direction 2 of
            // the wall lengths and Y direction 1.
            const int32_t PX = jiku ? CLng(jiku->EWLength(k, 2, c) * 1960.0) : 0;
            const int32_t PY = jiku ? CLng(jiku->EWLength(k, 1, c) * 1960.0) : 0;
            // If either capacity is 0, both directions show only their shear. This avoids a
            // division by zero, and because a missing jiku gives 0 as well, the code after it can
            // use jiku without a test.
            if (PX == 0 || PY == 0) {
                xs[row] = FormatNumber(qx, "0");
                ys[row] = FormatNumber(qy, "0");
                continue;
            }
            auto cell = [&](double q, int32_t P, const WorkedFigure& Re,
                            const WorkedFigure& maxAlpha, const char* dir) {
                WorkedFigure factor(1.0f);
                if (E) {
                    // Both figures must be known, even for the options that use only one of them.
                    if (!Re.Known() || !maxAlpha.Known())
                        factor = WorkedFigure::NotWorkedOut();
                    else if (m == 0 || m == 3)
                        factor = maxAlpha;
                    else if (m == 1)
                        factor = Re.Value() > 0.15f ? maxAlpha : WorkedFigure(1.0f);
                    else if (m == 2)
                        factor = WorkedFigure(EccentricityFe(Re.Value()));
                }
                if (!factor.Known()) {
                    // The factor is at least the neutral 1: a check that
                    // fails even so fails with its ratio; otherwise it is not
                    // judged.
                    std::string t = FormatNumber(q, "0") + " * " + kNotWorkedOut;
                    // With q = 25000 and P = 20000 the bound is 1.25, so the check fails whatever
                    // the factor turns out to be.
                    const double bound = q / P;
                    if (!(bound > 1)) return t;
                    t += " (≧1.000) / " + FormatNumber(P, "0") + " ≧ " +
                         VerdictRatioText(bound, 2, false, RatioSense::kDemand) + " > 1.0";
                    ErrEwallNgMsg(home::kWindCheck, -2, c, k, dir,
                                  static_cast<float>(jiku->WindRank()), static_cast<float>(bound),
                                  {t});
                    return t;
                }
                const double alpha = factor.Value();
                // 18000 with a factor of 1.2 against 20000 gives 1.08, which fails although the
                // plain 0.90 would pass.
                const double r = q * alpha / P;
                std::string t = FormatNumber(q, "0");
                if (E) t += " * " + FormatNumber(alpha, "0.000");
                // Where it is checked below, the figure never reads the other
                // way than the check.
                t += " / " + FormatNumber(P, "0") + " = " +
                     (E ? VerdictRatioText(r, 2, r <= 1, RatioSense::kDemand)
                        : FormatNumber(r, "0.00"));
                // Without eccentricity the ratio is only printed; a value above 1 raises no
                // message from here.
                if (E && r > 1)
                    ErrEwallNgMsg(home::kWindCheck, -2, c, k, dir,
                                  static_cast<float>(jiku->WindRank()), static_cast<float>(r),
                                  {t});
                return t;
            };
            // The argument order differs: the eccentricity ratio takes storey and then case, the
            // torsion factor case and then storey.
            xs[row] = cell(qx, PX, jiku->HensinRituX_W(k, c), jiku->ELAlphX_W(c, k, 0), "X");
            ys[row] = cell(qy, PY, jiku->HensinRituY_W(k, c), jiku->ELAlphY_W(c, k, 0), "Y");
        }
        // The first case is left out because its room was settled before the heading was printed.
        if (c > 1 && b + static_cast<float>(top * 10 + 40) > p.PrintAreaY()) {
            p.EndPage();
            b = 0;
        }
        // A case is one block: its heading, its table and its eccentricities.
        p.BlockStart(b);
        p.OutPut(5, b, cases == 1 ? std::string() : "Case " + std::to_string(c) + kCaseHeads[c]);
        float tableY = b + 5;
        const float rowY = PrintDriftTable(p, top, tableY, 0);
        if (mixedNoFirst)
            xs[static_cast<size_t>(top - 1)].clear(), ys[static_cast<size_t>(top - 1)].clear();
        // A cell too wide for its column breaks, a blank short of the next.
        for (size_t row = 0; row < xs.size(); ++row) {
            const float ry = rowY + 10 * static_cast<float>(row);
            p.CellPrint(xs[row], 20, ry, 93.5f, ry + 10, kLeft);
            p.CellPrint(ys[row], 95, ry, 170, ry + 10, kLeft);
        }
        // Steps past the case heading, the table and a gap: 55 mm for two storeys. The
        // eccentricity lines, when printed, start 7 mm back inside that gap.
        b += static_cast<float>(top * 10 + 20 + 15);
        if (E && jiku) {
            std::string ex, ey;
            // The list runs from the top storey down to the first wooden one, so a storey 1 below
            // it gets no line even when its wind is calculated.
            for (int16_t k = top; k >= std::max<int16_t>(gModel.FirstWoodStorey, 1); --k) {
                auto text = [&](const WorkedFigure& re) {
                    std::string t = std::to_string(k) + "F : Re = " + re.Text("0.000");
                    if (m == 2)
                        t += "  ∴Fe = " +
                             (re.Known() ? FormatNumber(EccentricityFe(re.Value()), "0.000")
                                         : std::string(kNotWorkedOut));
                    return t;
                };
                const std::string sep = k == top ? "" : "\r\n";
                ex += sep + text(jiku->HensinRituX_W(k, c));
                ey += sep + text(jiku->HensinRituY_W(k, c));
            }
            p.OutPutBox(5, b - 7, ex);
            p.OutPutBox(95, b - 7, ey);
            // The height of the lists depends on the number of storeys, so the next case follows
            // the print position and not a fixed step.
            b = p.CurrentY() + 7;
        }
    }
    p.EndPage();
    return static_cast<int16_t>(p.pageCount());
}

}  // namespace zel
