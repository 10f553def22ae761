/*
 * Builds the calculation texts that follow each storey's plan figure and lays them out on the
 * report pages. SummaryPrepare comes first: it selects the calculation by the frame's figure kind
 * and leaves the result in the frame's SummaryText and SummaryText2, flat lists indexed by storey
 * or, where a kind has rows, through SummaryCell. SummaryPrint then reads those lists for one
 * storey, continues below what the page already holds and hands the end position to the next
 * figure through FigureTop. The tables of kinds 7 and 8 are composed here from per-case numbers
 * that WallLineData and HorizonStressData gather, while other kinds take texts the calculation
 * classes have already written.
 */
#include "report/figures/plan_summaries.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "loads/derived_values.h"
#include "model/axis_coord.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "report/end_joint_tension.h"
#include "report/figures/plan_figure.h"
#include "report/jikuryoku_out.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"

namespace zel {

namespace {

// Two bytes long; DropFirstLine and HeadThroughUnits step over it with a literal 2.
const std::string kCrLf = "\r\n";
// One slot more than the storeys, so a storey number is used as the index directly and slot 0
// stays in the layout.
constexpr size_t kStoreySlots = kWallStoreys + 1;

// A first wood storey of 0 or below counts as 1, so the storey loops never start at slot 0.
int16_t FirstStorey() { return std::max<int16_t>(gModel.FirstWoodStorey, 1); }
int16_t TopStorey() { return gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount; }

// An index past the end reads as an empty text, so a storey or row that was never filled needs no
// check in the print routines.
std::string At(const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : ""; }

std::string Label(const std::string& t) { return VQmyLib::ChrFormat(t, 10, 0); }
std::string Cell(double v, const char* pattern) { return VQmyLib::ChrFormat(FormatNumber(v, pattern), 10, 2); }
// A value that is only a lower bound reads "≧" before it.
std::string BoundCell(double v, const char* pattern, bool lowerBound) {
    // The sign is joined to the number before formatting, so both share one cell of the same width
    // setting as Cell and the columns stay aligned.
    return VQmyLib::ChrFormat((lowerBound ? "≧" : "") + FormatNumber(v, pattern), 10, 2);
}
// Fills the label column in the second and third rows of a wall line or section, which keeps their
// figures under the case headings.
std::string Blank() { return VQmyLib::ChrFormat("", 10, 0); }

template <typename Texts>
void RowsInto(const Texts& texts, std::vector<std::string>& out) {
    // Row r starts at r * kStoreySlots, the layout SummaryCell computes. The assign drops old
    // content and leaves slots empty where a row has fewer storeys; storeys beyond the slots are
    // not copied.
    out.assign(texts.size() * kStoreySlots, std::string());
    for (size_t r = 0; r < texts.size(); ++r)
        for (size_t s = 0; s < kStoreySlots && s < texts[r].size(); ++s)
            out[r * kStoreySlots + s] = texts[r][s];
}

// The table header: "通り" and the cases.
std::string Header(int16_t n) {
    std::string h = Label("通り");
    for (int16_t c = 1; c <= n; ++c) h += VQmyLib::ChrFormat("Case" + std::to_string(c), 10, 2);
    return h;
}

// Byte offset after the first n characters of a UTF-8 text.
size_t CharsOffset(const std::string& t, int n) {
    // The lead byte gives the length of each character: four kanji of three bytes each move the
    // offset to 12. The final min matters when the text ends inside a character, since the step
    // would otherwise pass the end and make find or substr start out of range.
    size_t i = 0;
    for (int k = 0; k < n && i < t.size(); ++k) {
        const auto c = static_cast<unsigned char>(t[i]);
        i += c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    }
    return std::min(i, t.size());
}

// Cuts a text into sections starting at "加力方向".
std::vector<std::string> Sections(const std::string& t, int count) {
    // Gives exactly count sections for a positive count, so callers can index them by case. With
    // count 4 and only two headings the result is the two sections followed by two empty texts;
    // with more headings than count, the last section keeps the whole remainder.
    std::vector<std::string> out;
    std::string rest = t;
    for (int k = 0; k < count; ++k) {
        if (k == count - 1) {
            out.push_back(rest);
            break;
        }
        // The search begins after the first four characters because a section opens with the
        // heading itself. Searching from 0 would find that same heading again and cut off an empty
        // piece each time.
        size_t at = rest.find("加力方向", CharsOffset(rest, 4));
        if (at == std::string::npos) {
            out.push_back(rest);
            rest.clear();
            continue;
        }
        out.push_back(rest.substr(0, at));
        rest = rest.substr(at);
    }
    return out;
}

// The headers of the summaries under the plans: a direction's over its
// wall lines or weights (a case's with its heading and the blank line
// under it), a wall line's or a span's weights, the eccentricity's columns,
// the areas'.
int SummaryHeadLines(const std::string& line, bool weights) {
    // The result is the number of lines, counted from this one, that belong to the header; 0 marks
    // an ordinary line.
    if (line.starts_with("加力方向")) return 4;
    if (line.starts_with("偏心の検討")) return 3;
    // The weights: the direction, a blank line, the columns, a blank line.
    if (line.starts_with("X方向") || line.starts_with("Y方向")) return weights ? 4 : 2;
    if (line.ends_with("通り重量") || line.ends_with("区間重量")) return 1;
    if (line.starts_with("Lx ")) return 1;
    return 0;
}
std::vector<VqPrint::TableHead> SummaryHeads(const std::string& text, int16_t kind) {
    return VqPrint::HeadsWhere(text, [kind](const std::string& l) { return SummaryHeadLines(l, kind == 3); });
}

// A grade table's header: its title down to the line of units over the
// columns and the empty line under it.
std::vector<VqPrint::TableHead> HeadThroughUnits(const std::string& t) {
    // The line index counts from 0, so the header length is the index plus 2: one for the units
    // line itself and one for the empty line below. Units on index 2 give a header of 4 lines. A
    // text without "(m)" gets no header.
    int line = 0;
    for (size_t at = 0; at < t.size(); ++line) {
        // find returns npos on a last line without a line end; the min turns that into the text's
        // end, so this line is examined too and the loop then stops.
        const size_t end = std::min(t.find(kCrLf, at), t.size());
        if (t.substr(at, end - at).find("(m)") != std::string::npos) return {{0, line + 2}};
        at = end + 2;
    }
    return {};
}

std::string DropFirstLine(const std::string& t) {
    // A text with no line end is a single line, so nothing is left of it.
    const size_t p = t.find(kCrLf);
    return p == std::string::npos ? std::string() : t.substr(p + 2);
}

}  // namespace

// Must stay in step with RowsInto. Clamping the storey keeps a too high number in the last slot of
// its own row instead of running into the next row; a negative row reads row 0.
size_t SummaryCell(int16_t row, int16_t storey) {
    return static_cast<size_t>(std::max<int16_t>(row, 0)) * kStoreySlots +
           static_cast<size_t>(std::clamp<int16_t>(storey, 0, kWallStoreys));
}

int16_t WallLineData(int16_t storey, int16_t direction, int16_t loadCase, std::vector<float>& seismic,
                     std::vector<float>& wind, std::vector<float>& ld, std::vector<float>& position) {
    int16_t bounds = 0;
    // The placeholder at index 0 is set before any early return, so callers can take size() - 1 as
    // the number of lines even when there is no document or wall data.
    seismic.assign(1, 0);
    wind.assign(1, 0);
    ld.assign(1, 0);
    position.assign(1, 0);
    VQdezeDado* doc = Document();
    VQEJiku* jiku = doc ? doc->VIVozorud() : nullptr;
    if (!jiku) return 0;
    const double Q = doc->EarthP() ? doc->EarthP()->EQ(storey) : 0;
    const double W = !doc->Wind() ? 0
                     : direction == 1 ? doc->Wind()->YWindP(storey)
                                      : doc->Wind()->XWindP(storey);
    struct Line {
        int16_t no;
        float ld, pos;
    };
    // Two passes are needed because a share depends on the Ld total of all kept lines. The
    // original line number is stored along with each line, since skipping those without Ld makes
    // list positions differ from the numbers the torsion factors are looked up by.
    std::vector<Line> lines;
    double total = 0;
    const int16_t count = jiku->EWallLineCount();
    for (int16_t l = 1; l <= count; ++l) {
        float pos = 0;
        const float v = jiku->XYCaseNoLineLd(storey, direction, loadCase, l, pos);
        if (v <= 0) continue;
        lines.push_back({l, v, pos});
        total += v;
    }
    for (const Line& l : lines) {
        const WorkedFigure ae = direction == 1 ? jiku->ELAlphY(loadCase, storey, l.no)
                                               : jiku->ELAlphX(loadCase, storey, l.no);
        const WorkedFigure aw = direction == 1 ? jiku->ELAlphY_W(loadCase, storey, l.no)
                                               : jiku->ELAlphX_W(loadCase, storey, l.no);
        // A factor not worked out shares at the neutral 1: a lower bound.
        if (!ae.Known()) bounds |= kSeismicLowerBound;
        // The flags hold for the whole result and not per line: a single unknown factor makes
        // VerticalPlaneSummary mark all shares of that load in the case, and their total, as lower
        // bounds.
        if (!aw.Known()) bounds |= kWindLowerBound;
        double e = Q * l.ld * ae.AtLeast(1);
        double w = W * l.ld * aw.AtLeast(1);
        // Completes the share as force * Ld * factor / total. With Q = 1000, lines of Ld 2 and 3
        // and factors of 1, the shares are 400 and 600; other factors mean the shares need not add
        // up to Q.
        if (total > 0) {
            e /= total;
            w /= total;
        }
        seismic.push_back(static_cast<float>(e));
        wind.push_back(static_cast<float>(w));
        ld.push_back(l.ld);
        position.push_back(l.pos);
    }
    return bounds;
}

int16_t HorizonStressData(int16_t storey, int16_t direction, int16_t loadCase,
                          std::vector<float>& eq, std::vector<float>& wq,
                          std::vector<WorkedFigure>& ratio, std::vector<float>& position) {
    eq.assign(1, 0);
    wq.assign(1, 0);
    ratio.assign(1, WorkedFigure(0.0f));
    position.assign(1, 0);
    if (direction != 1 && direction != 2) return 0;
    VQdezeDado* doc = Document();
    const VQHorizon* h = doc ? doc->VQHorizon() : nullptr;
    if (!h) return 0;
    const bool y = direction == 1;
    const int16_t count = y ? h->StressYCount() : h->StressXCount();
    // Positions are the boundaries of the sections, so there is one more of them than sections.
    // The loop leaves after the last position: a count of 3 fills positions 1 to 3 but forces and
    // ratios only for 1 and 2.
    for (int16_t i = 1; i <= count; ++i) {
        position.push_back(y ? h->StressYPos(storey, loadCase, i) : h->StressXPos(storey, loadCase, i));
        if (i == count) break;
        eq.push_back(y ? h->StressYEarth(storey, loadCase, i) : h->StressXEarth(storey, loadCase, i));
        wq.push_back(y ? h->StressYWind(storey, loadCase, i) : h->StressXWind(storey, loadCase, i));
        ratio.push_back(y ? h->StressYValue(storey, loadCase, i) : h->StressXValue(storey, loadCase, i));
    }
    return count;
}

int16_t VerticalPlaneSummary(std::vector<std::string>& textX, std::vector<std::string>& textY) {
    const int16_t n = KaryokuCaseCount(Document(), 1);
    // With a single case the output vectors are left as they were, so the caller must have emptied
    // them; SummaryPrepare does.
    if (n == 1) return 0;
    const int16_t top = TopStorey();
    // Sized top + 1 so that a storey number indexes its text; storeys below the first wood storey
    // keep an empty one.
    textX.assign(static_cast<size_t>(std::max<int16_t>(top, 0)) + 1, std::string());
    textY = textX;
    const std::string header = Header(n);
    for (const int16_t d : {int16_t{1}, int16_t{2}}) {
        for (int16_t s = FirstStorey(); s <= top; ++s) {
            std::vector<std::vector<float>> e(static_cast<size_t>(n) + 1), w(e), ld(e), pos(e);
            std::vector<int16_t> bounds(static_cast<size_t>(n) + 1, 0);
            for (int16_t c = 1; c <= n; ++c) {
                const auto k = static_cast<size_t>(c);
                bounds[k] = WallLineData(s, d, c, e[k], w[k], ld[k], pos[k]);
                // WallLineData gives newtons; the table and the ratio below work in kilonewtons.
                for (auto* v : {&e[k], &w[k]})
                    for (float& x : *v) x /= 1000;
            }
            // The lines of case 1 set the number of rows. A case with fewer lines shows zeros in
            // the rows it lacks.
            const size_t rows = e[1].size() - 1;
            std::vector<double> sumE(static_cast<size_t>(n) + 1), sumW(sumE);
            std::string body;
            for (size_t r = 0; r < rows; ++r) {
                // Y lines ascending, X lines descending.
                const size_t i = d == 1 ? r + 1 : rows - r;
                // Labels follow the last case's positions and fall back to case 1, which has an
                // entry for each row.
                const auto& last = pos[static_cast<size_t>(n)];
                const float p = i < last.size() ? last[i] : pos[1][i];
                std::string l1 = Label(JikuName(d == 1 ? int16_t{0} : int16_t{1}, p));
                std::string l2 = Blank(), l3 = Blank();
                for (int16_t c = 1; c <= n; ++c) {
                    const auto k = static_cast<size_t>(c);
                    const bool has = i < e[k].size();
                    const double se = has ? e[k][i] : 0, sw = has ? w[k][i] : 0;
                    const double lv = has ? ld[k][i] : 0;
                    const bool be = (bounds[k] & kSeismicLowerBound) != 0,
                               bw = (bounds[k] & kWindLowerBound) != 0;
                    sumE[k] += se;
                    sumW[k] += sw;
                    l1 += BoundCell(se, "0.000", be);
                    l2 += BoundCell(sw, "0.000", bw);
                    // The ratio takes the larger of the two forces: 4.9 and 3.92 over an Ld of 2.5
                    // give 4.9 / 2.5 / 1.96 = 1.000. If either force is a lower bound, so is the
                    // ratio. Without Ld it is printed as a plain 0, which also avoids the division
                    // by zero.
                    l3 += BoundCell(lv > 0 ? std::max(se, sw) / lv / 1.96 : 0.0, "0.000",
                                    lv > 0 && (be || bw));
                }
                body += l1 + kCrLf + l2 + kCrLf + l3 + kCrLf;
            }
            // Only the two force rows are totalled; ratios of single lines have no meaningful sum.
            std::string t1 = Label("合計"), t2 = Blank();
            for (int16_t c = 1; c <= n; ++c) {
                const auto k = static_cast<size_t>(c);
                t1 += BoundCell(sumE[k], "0.000", (bounds[k] & kSeismicLowerBound) != 0);
                t2 += BoundCell(sumW[k], "0.000", (bounds[k] & kWindLowerBound) != 0);
            }
            body += t1 + kCrLf + t2 + kCrLf;
            const std::string text =
                std::string(d == 1 ? "Y方向" : "X方向") + kCrLf + header + kCrLf + body;
            (d == 1 ? textY : textX)[static_cast<size_t>(s)] = text;
        }
    }
    return 1;
}

std::string DiaphragmTableText(int16_t direction, int16_t count,
                               const std::vector<std::vector<float>>& eq,
                               const std::vector<std::vector<float>>& wq,
                               const std::vector<std::vector<WorkedFigure>>& ratio,
                               const std::vector<std::vector<float>>& position) {
    // The case count comes from the outer size less the unused index 0, so eq must hold at least
    // one element and wq, ratio and position must be as long as eq.
    const auto n = static_cast<int16_t>(eq.size() - 1);
    const int16_t axisDir = direction == 1 ? 0 : 1;
    const auto& last = position[static_cast<size_t>(n)];
    // An index beyond the stored positions reads as 0, which the section loop takes as its stop.
    auto posAt = [&](int16_t i) {
        return static_cast<size_t>(i) < last.size() ? last[static_cast<size_t>(i)] : 0.0f;
    };
    auto val = [](const std::vector<float>& v, int16_t i) {
        return static_cast<size_t>(i) < v.size() ? static_cast<double>(v[static_cast<size_t>(i)]) : 0.0;
    };
    std::string body;
    // Stays true only when no section stopped the loop. For a count of 3 the table then has
    // sections 1 and 2 and the label of position 3; after an early stop that closing label is left
    // out.
    bool ranToEnd = true;
    for (int16_t i = 1; i <= count - 1; ++i) {
        if (posAt(i) == 0) {
            ranToEnd = false;
            break;
        }
        std::string l1 = Label(JikuName(axisDir, posAt(i)));
        if (val(eq[1], i) == 0) {
            body += l1 + kCrLf;
            ranToEnd = false;
            break;
        }
        std::string l2 = Blank(), l3 = Blank();
        for (int16_t c = 1; c <= n; ++c) {
            const auto k = static_cast<size_t>(c);
            l1 += Cell(val(eq[k], i), "0");
            l2 += Cell(val(wq[k], i), "0");
            const std::vector<WorkedFigure>& r = ratio[k];
            const auto ri = static_cast<size_t>(i);
            // Dashes keep a ratio that could not be judged from being read as 0.00, and Value() is
            // asked only once the ratio is known. An index past the case's table does print 0.00.
            if (ri < r.size() && !r[ri].Known())
                l3 += VQmyLib::ChrFormat("----", 10, 2);
            else
                l3 += Cell(ri < r.size() ? r[ri].Value() : 0.0, "0.00");
        }
        body += l1 + kCrLf + l2 + kCrLf + l3 + kCrLf;
    }
    if (ranToEnd && count > 0) body += Label(JikuName(axisDir, posAt(count))) + kCrLf;
    return std::string(direction == 1 ? "Y方向" : "X方向") + kCrLf + Header(n) + kCrLf + body;
}

int16_t DiaphragmSummary(std::vector<std::string>& textX, std::vector<std::string>& textY) {
    const int16_t n = KaryokuCaseCount(Document(), 1);
    if (n == 1) return 0;
    const int16_t top = TopStorey();
    textX.assign(static_cast<size_t>(std::max<int16_t>(top, 0)) + 1, std::string());
    textY = textX;
    for (const int16_t d : {int16_t{1}, int16_t{2}}) {
        for (int16_t s = FirstStorey(); s <= top; ++s) {
            std::vector<std::vector<float>> eq(static_cast<size_t>(n) + 1), wq(eq), pos(eq);
            std::vector<std::vector<WorkedFigure>> ratio(static_cast<size_t>(n) + 1);
            int16_t count = 0;
            for (int16_t c = 1; c <= n; ++c) {
                const auto k = static_cast<size_t>(c);
                // Each case overwrites the count, so the last case's count is passed on, matching
                // the labels, which also come from the last case.
                count = HorizonStressData(s, d, c, eq[k], wq[k], ratio[k], pos[k]);
            }
            (d == 1 ? textY : textX)[static_cast<size_t>(s)] = DiaphragmTableText(d, count, eq, wq, ratio, pos);
        }
    }
    return 1;
}

int16_t SummaryPrepare() {
    PlanFrame& f = Frame();
    // Cleared before anything can return, so texts of an earlier figure kind cannot be printed
    // under this one.
    f.SummaryText.clear();
    f.SummaryText2.clear();
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    VQEJiku* jiku = doc->VIVozorud();
    switch (f.FigureKind) {
        case 2: {
            if (!jiku) return 0;
            std::array<std::string, kStoreySlots> t;
            const int16_t r = jiku->YukaCalcAns(t);
            f.SummaryText.assign(t.begin(), t.end());
            return r;
        }
        case 3: {
            VQEjuryo* w = doc->Ejuryo();
            // CalcAns is reached only after Calc has returned 0; any other result means no
            // summary.
            if (!w || w->Calc(1) != 0) return 0;
            return w->CalcAns(f.SummaryText);
        }
        case 4:
        case 6: {
            if (!jiku) return 0;
            VQEJiku::CaseTexts a, b;
            const int16_t r = jiku->CalcAns(f.FigureKind == 4 ? int16_t{0} : CurrentAppType, a, b);
            RowsInto(a, f.SummaryText);
            RowsInto(b, f.SummaryText2);
            return r;
        }
        case 5:
            // The horizontal-plane calculation condition decides which text stands under the
            // figure: the diaphragm's own answer when it is set, the end joint tension otherwise.
            if (doc->CalcCondition_Horizon() != 0) {
                VQHorizon* h = doc->VQHorizon();
                return h ? h->InformalAns(f.SummaryText) : int16_t{0};
            }
            return EndJointTension(f.SummaryText);
        case 7:
            return VerticalPlaneSummary(f.SummaryText, f.SummaryText2);
        case 8:
            return DiaphragmSummary(f.SummaryText, f.SummaryText2);
        case 12:
            return jiku ? jiku->ColmKanamonoAns(f.SummaryText) : int16_t{0};
        case 16: {
            if (CurrentAppType != 3 || !jiku) return 0;
            VQEJiku::HinLineTexts lines;
            std::array<std::string, 3> checks;
            const int16_t r = jiku->RovezuzAns(lines, checks);
            RowsInto(lines, f.SummaryText);
            // These texts are a plain list without storeys; PerfBonusPrint takes entries 1 and 2
            // from it.
            f.SummaryText2.assign(checks.begin(), checks.end());
            return r;
        }
        case -13: {
            if (!jiku) return 0;
            VQEJiku::QuaterTexts t;
            const int16_t r = jiku->KaberituAns(t);
            RowsInto(t, f.SummaryText);
            return r;
        }
        default:
            return 0;
    }
}

void SummaryPrint(int16_t s) {
    PlanFrame& f = Frame();
    // Leaves before FigureTop is touched, so without summaries the next figure keeps the position
    // already set.
    if (f.SummaryFlag <= 0) return;
    VqPrint& p = ReportPrintEngine();
    const auto storey = static_cast<size_t>(std::max<int16_t>(s, 0));
    switch (f.FigureKind) {
        case 2:
        case 3:
        case 5: {
            // The gap is added only below existing content; on an empty page the summary starts at
            // the current position.
            if (p.CurrentMaxY() > 0) p.SetCurrentY(p.CurrentMaxY() + 5);
            FigureFont font(p, 8);
            const std::string text = At(f.SummaryText, storey);
            p.OutPutTable(20, p.CurrentY(), text, SummaryHeads(text, f.FigureKind));
            break;
        }
        case 4:
        case 6: {
            FigureFont font(p, 8);
            // Kind 4 has its text in row 1 alone, kind 6 in up to four rows, one per case. Row 1
            // is handled even when it is empty, the later ones are not.
            const int16_t rows = f.FigureKind == 4 ? 1 : 4;
            for (int16_t r = 1; r <= rows; ++r) {
                const std::string t1 = At(f.SummaryText, SummaryCell(r, s));
                const std::string t2 = At(f.SummaryText2, SummaryCell(r, s));
                // Cases that the calculation did not run have no texts.
                if (r > 1 && t1.empty() && t2.empty()) continue;
                float y = 0;
                // A pair of tables starts on a new page once less than 80 mm remain: with a print
                // area of 260 mm, content reaching below 180 mm causes the break, and y then stays
                // 0 for the top of the page.
                if (p.CurrentMaxY() > p.PrintAreaY() - 80)
                    p.EndPage();
                else
                    y = p.CurrentMaxY() + 5;
                p.OutPutTable(0, y, t1, SummaryHeads(t1, f.FigureKind));
                p.SetCurrentY(p.CurrentY() + 5);
                if (!t2.empty())
                    p.OutPutTable(0, p.CurrentY(), t2, SummaryHeads(t2, f.FigureKind));
            }
            break;
        }
        case 7:
        case 8: {
            if (p.CurrentMaxY() > 0) p.SetCurrentY(p.CurrentMaxY() + 10);
            FigureFont font(p, 8);
            const std::string x = At(f.SummaryText, storey), y = At(f.SummaryText2, storey);
            // The taller table decides on the page break, so both directions begin on the same
            // page.
            const float h = std::max(p.TextHeigh(x), p.TextHeigh(y));
            if (p.CurrentY() + h > p.PrintAreaY()) p.EndPage();
            // Taken once for both tables, because printing the first moves the current position
            // and the second would otherwise start below it.
            const float at = p.CurrentY() + 5;
            // Side by side, each under its direction and its header.
            p.OutPutTable(10, at, x, {{0, 2}});
            p.OutPutTable(100, at, y, {{0, 2}});
            break;
        }
        case 10:
        case 11:
            PerfWallSummaryPrint(s);
            break;
        case 12: {
            // The explanation and the axial force breakdown come only with storey 1 under flag 10,
            // ahead of that storey's own table, and need 100 mm of free height to start on this
            // page.
            if (f.SummaryFlag == 10 && s == 1) {
                if (p.CurrentMaxY() + 100 > p.PrintAreaY())
                    p.EndPage();
                else
                    p.SetCurrentY(p.CurrentMaxY() + 10);
                {
                    FigureFont font(p, 9);
                    p.OutPut(0, p.CurrentY(),
                             "1階柱の2階耐力壁の負担分  "
                             "加力方向と筋かいの方向を考慮した倍率(A2*1000)と柱位置による係数(B2)"
                             "の積で示す。");
                }
                int16_t page = static_cast<int16_t>(p.pageCount());
                std::string title = "　水平時軸力内訳";
                JikuryokuOut(7, page, 0, title);
            }
            if (p.CurrentMaxY() > 0) p.SetCurrentY(p.CurrentMaxY() + 5);
            FigureFont font(p, 9);
            // Its formula over the columns' rows.
            p.OutPutTable(0, p.CurrentY(), At(f.SummaryText, storey), {{0, 2}});
            break;
        }
        case -13:
            // The directions are separate figure kinds sharing one layout: -13 prints row 2, the X
            // direction, and -15 row 1, the Y direction.
            WallRatioSummaryPrint(s, 2);
            break;
        case -15:
            WallRatioSummaryPrint(s, 1);
            break;
        default:
            break;
    }
    // Reached by all kinds, including those that printed nothing, so the next figure block is
    // always moved down 10 mm.
    p.SetCurrentY(p.CurrentY() + 10);
    f.FigureTop = p.CurrentY();
}

void PerfWallSummaryPrint(int16_t s) {
    PlanFrame& f = Frame();
    if (CurrentAppType != 3) return;
    // Kind 10 reads rows 4 and 6 of the texts, kind 11 rows 1 and 3.
    const int16_t base = f.FigureKind == 10 ? 3 : 0;
    // The Ld list (each formula with its value) and the table of kinds.
    const std::string t1 = At(f.SummaryText, SummaryCell(static_cast<int16_t>(base + 1), s));
    const std::string t3 = At(f.SummaryText, SummaryCell(static_cast<int16_t>(base + 3), s));
    // The heading's presence in the Ld list tells whether the texts are divided by loading case.
    // Both texts are then cut into four sections, so that index k means the same case in each.
    const bool cases = t1.find("加力方向") != std::string::npos;
    const int count = cases ? 4 : 1;
    const std::vector<std::string> a = Sections(t1, count), c = Sections(t3, count);
    JobMsgShow("準耐力壁の壁量出力中", "", "");
    VqPrint& p = ReportPrintEngine();
    if (p.CurrentMaxY() > 0) p.SetCurrentY(p.CurrentMaxY() + 10);
    FigureFont font(p, 8);
    for (int k = 0; k < count; ++k) {
        const auto i = static_cast<size_t>(k);
        const std::string first = i < a.size() ? a[i] : "";
        // The case's heading stands over the Ld list only; without cases
        // the table's first line is its own heading.
        const std::string third = i < c.size() ? (cases ? DropFirstLine(c[i]) : c[i]) : "";
        float y = p.CurrentMaxY();
        // The Ld list is printed as one box, so its full height is measured first and it moves to
        // a new page when it would not fit.
        if (y + p.TextHeigh(first) > p.PrintAreaY()) {
            p.EndPage();
            y = 0;
        }
        p.OutPutBox(0, y, first);
        // A single table gets a gap and its own page check; a case's table follows its Ld list
        // directly, since the case heading stands only there.
        if (count == 1) {
            float y3 = p.CurrentY() + 5;
            if (y3 + p.TextHeigh(third) > p.PrintAreaY()) {
                p.EndPage();
                y3 = 0;
            }
            p.OutPutTable(0, y3, third);
        } else {
            p.OutPutTable(0, p.CurrentY(), third);
        }
    }
}

void PerfBonusPrint() {
    const PlanFrame& f = Frame();
    const std::string t1 = At(f.SummaryText2, 1), t2 = At(f.SummaryText2, 2);
    if (t1.empty()) return;
    JobMsgShow("品確法の割増判定の出力中...", "", "");
    VqPrint& p = ReportPrintEngine();
    // Two checks decide on the page: content already below 180 mm forces a new one, and the height
    // test further down catches a first table too tall for what is left, with 8 mm added for the
    // heading.
    if (p.CurrentMaxY() > 180)
        p.EndPage();
    else if (p.CurrentMaxY() > 0)
        p.SetCurrentY(p.CurrentMaxY() + 5);
    FigureFont font(p, 8);
    if (p.CurrentY() + p.TextHeigh(t1) + 8 > p.PrintAreaY()) p.EndPage();
    p.OutPutBox(0, p.CurrentY(), "品確法の割増判定" + kCrLf + kCrLf);
    p.OutPutTable(0, p.CurrentY(), t1, HeadThroughUnits(t1));
    p.SetCurrentY(p.CurrentY() + 5);
    // The second judgement table is measured by itself and may move to the next page without the
    // first.
    if (p.CurrentY() + p.TextHeigh(t2) > p.PrintAreaY()) p.EndPage();
    p.OutPutTable(0, p.CurrentY(), t2, HeadThroughUnits(t2));
}

// Row and storey are resolved through SummaryCell, so the frame's texts must be in the row layout
// RowsInto produces; a missing text reads as empty.
void WallRatioSummaryPrint(int16_t s, int16_t row) {
    VqPrint& p = ReportPrintEngine();
    FigureFont font(p, 9);
    p.SetCurrentY(p.CurrentMaxY() + 10);
    // Each zone's name over its walls.
    const std::string text = At(Frame().SummaryText, SummaryCell(row, s));
    p.OutPutTable(10, p.CurrentY(), text, VqPrint::HeadsWhere(text, [](const std::string& l) {
                      return l.ends_with("ゾーン") ? 1 : 0;
                  }));
}

}  // namespace zel
