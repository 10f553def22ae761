/*
 * Prints the assumed loads chapter of the report: fixed loads, the roof and floor load table, the
 * snow load, then the seismic and wind part. PrintAssumedLoads runs the sections in that order on
 * the shared print engine. Each takes its start from a y position handed on through the engine's
 * CurrentY or a reference, and gives back where it ended. The application type decides throughout
 * whether whole finish lists or only their first rows count, and rows not in use are passed over.
 */
#include "report/assumed_loads_print.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "loads/area_loads.h"
#include "loads/derived_values.h"
#include "loads/factor_texts.h"
#include "materials/finish_lists.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "print/vq_print.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "report/general_chapter.h"
#include "report/open_print_job.h"
#include "report/page_break.h"
#include "report/seismic_wind_print.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr char kLineMark = '`';  // line breaks of a note stored on one line
constexpr AlignCode kCentre = 4;
constexpr AlignCode kLeftMiddle = 3;
constexpr AlignCode kRightMiddle = 5;

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

bool Conventional() {
    // Type 5 is treated as type 4, so it takes the branch of the full lists.
    const int16_t t = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    return t == 1 || t == 3;
}

// Rows of a finish list the section considers: only the first in types 1
// and 3.
int16_t RowsConsidered(int16_t count) {
    // An empty list stays at 0, so the row loops, which count from 1, do not run.
    return Conventional() ? std::min<int16_t>(count, 1) : count;
}
int16_t InUseMode() { return Conventional() ? int16_t{2} : int16_t{1}; }

std::string NoteLines(const std::string& note) {
    std::string out;
    for (char c : note) {
        if (c == kLineMark)
            out += kCrLf;
        else
            out += c;
    }
    return out;
}

// The name and the note of a row, line by line from (20, y); the y below.
float NamedRow(VqPrint& p, float y, const std::string& name, const std::string& note) {
    p.OutPutBox(20, y, name + kCrLf + NoteLines(note));
    // Read after printing, because the height of the box depends on how many lines the note has.
    return p.CurrentY();
}

// A new page when 20 mm below y do not fit.
void Fit(VqPrint& p, float& y, float restart) {
    // Callers use this before a heading, so that it is not left alone at the foot of a page. The
    // new y goes back through the reference; restart is the position on the new page.
    if (y + 20 > p.PrintAreaY()) {
        p.EndPage();
        y = restart;
    }
}

// The lines of a name `width` mm wide at the engine's font: broken before a
// bracket or after a blank where one falls in the line, else after the last
// character that fits.
std::vector<std::string> NameLines(VqPrint& p, const std::string& name, float width) {
    std::vector<std::string> out;
    std::string rest = name;
    // Each pass takes one line off the front of rest. With room for five equal characters, "ABC
    // (DE)" gives fit 5 and cut 4, hence "ABC " and "(DE)".
    while (p.TextWidth(rest) > width) {
        size_t fit = 0, cut = 0;
        for (size_t at = 0; at < rest.size();) {
            // Steps by whole UTF-8 characters, so a line never ends inside a multi-byte one.
            const size_t n = Utf8CharLen(rest, at);
            if (p.TextWidth(rest.substr(0, at + n)) > width) break;
            const std::string c = rest.substr(at, n);
            // A bracket at the very start is no break point: cutting there would give an empty
            // line and leave rest as long as before.
            if ((c == "(" || c == "（") && at > 0) cut = at;
            at += n;
            // Set after the step, so the blank stays at the end of the upper line. A later break
            // point replaces an earlier one.
            if (c == " " || c == "　") cut = at;
            fit = at;
        }
        // Not even one character fits. Leaving here avoids an endless loop; the remainder goes out
        // as one line, wider than asked.
        if (fit == 0) break;
        if (cut == 0) cut = fit;
        out.push_back(rest.substr(0, cut));
        rest = rest.substr(cut);
    }
    if (!rest.empty()) out.push_back(rest);
    return out;
}

// A finish name in its cell of the load table (x 8 to 35, a row 8 mm high),
// whole: on one line, down to 2 points smaller, when it fits so; else on
// two, as small as two lines need to fit the row.
void NameCell(VqPrint& p, const std::string& name, float y) {
    constexpr float kLeft = 8, kRight = 35, kRow = 8;
    const float size = p.FontSize();
    // From 9 points this tries 9, 8.5, 8, 7.5 and 7, and takes the first at which the name fits
    // the 27 mm.
    for (float s = size; s >= size - 2; s -= 0.5f) {
        p.SetFontSize(s);
        if (p.TextWidth(name) <= kRight - kLeft) {
            p.AlignPrint(name, kLeft, y, kRight, y + kRow, kLeftMiddle);
            // The engine is shared, so both ways out put the caller's font size back.
            p.SetFontSize(size);
            return;
        }
    }
    std::vector<std::string> lines;
    // Starts again from the full size, since broken lines may fit at a larger size than a single
    // one. Stops at two lines no more than 7 mm high, or at 4 points whatever the fit, so that the
    // loop ends.
    for (float s = size;; s -= 0.5f) {
        p.SetFontSize(s);
        lines = NameLines(p, name, kRight - kLeft);
        const float tall = p.TextHeigh(name) * static_cast<float>(lines.size());
        if ((lines.size() <= 2 && tall <= kRow - 1) || s <= 4) break;
    }
    std::string text;
    for (const std::string& l : lines) text += (text.empty() ? "" : kCrLf) + l;
    const float tall = p.TextHeigh(name) * static_cast<float>(lines.size());
    // Centres the lines in the row, still at the size the loop stopped at. If they are taller than
    // the row, they start at its top edge instead of above it.
    p.OutPutBox(kLeft, y + std::max(0.0f, (kRow - tall) / 2), text);
    p.SetFontSize(size);
}

// A row of the point, line and mixed-structure lists: name, frame load,
// seismic load, note.
struct LoadRow {
    std::string name, note;
    double frame = 0, jisin = 0;
};
LoadRow LoadRowOf(const std::string& text) {
    std::vector<std::string> f = SplitFields(text);
    // A short row is filled up with blank fields, so the four accesses below stay in range.
    f.resize(4);
    // The text holds name, frame load, seismic load, note; the struct has the note second.
    return {f[0], f[3], Val(TrimText(f[1])), Val(TrimText(f[2]))};
}

void FixedLoads(VqPrint& p, float& y, VQGene& g) {
    const int16_t mode = InUseMode();
    int32_t t = 0;  // frame loads so far, over roofs, floors and balconies
    const VQRoof& roof = g.FinishRoof();
    const float slope = g.Yanekoubai();
    for (int16_t row = 1; row <= RowsConsidered(roof.Count()); ++row) {
        if (FinishRowInUse(kind::kEyane, row, mode) != 1) continue;
        // A running sum, not the row's own load: after a roof row of 300, a floor row with load 0
        // is printed too. The walls further down test each row by itself.
        t += roof.FrameLoad(row);
        if (t <= 0) continue;
        y += 5;
        // The slope is a rise over a run of 10: for 4, atan(0.4) gives 1/cosθ = 1.077.
        const double secant = 1 / std::cos(std::atan(static_cast<double>(slope) / 10));
        p.OutPut(15, y,
                 "屋根          " + F(slope, "0.0") + " 寸勾配    1/cosθ = " + F(secant, "0.000"));
        p.OutPutBox(20, y + 5, roof.Name(row) + kCrLf + NoteLines(roof.NoteString(row)));
        y = p.CurrentY();
    }
    // Shared by floors and balconies. It captures t and y by reference, so it carries on both the
    // sum and the position from the roofs.
    const auto area = [&](const FinishList& list, int16_t kind, const char* label, float restart) {
        y += 5;
        Fit(p, y, restart);
        p.OutPut(15, y, label);
        for (int16_t row = 1; row <= RowsConsidered(list.Count()); ++row) {
            if (FinishRowInUse(kind, row, mode) != 1) continue;
            t += list.FrameLoad(row);
            if (t <= 0) continue;
            y = NamedRow(p, y + 5, list.Name(row), list.NoteString(row));
        }
    };
    if (g.FinishFlor().Count() > 0) area(g.FinishFlor(), kind::kEyuka, "床", 5);
    if (g.FinishBalc().NoDamyCount() > 0) area(g.FinishBalc(), kind::kEbalc, "バルコニー", 2);

    const VQWall& wall = g.FinishWall();
    if (wall.Count() > 0) {
        y += 5;
        Fit(p, y, 2);
        p.OutPut(15, y, "外壁");
        for (int16_t row = 1; row <= RowsConsidered(wall.Count()); ++row)
            if (FinishRowInUse(kind::kWall, row, mode) == 1 && wall.FrameLoad(row) > 0)
                y = NamedRow(p, y + 5, wall.Name(row), wall.NoteString(row));
    }
    const VQInWall& inner = g.FinishInWall();
    if (inner.NoDamyCount() > 0) {
        y += 5;
        Fit(p, y, 2);
        // The rows in use are gathered first, because the heading is printed only when there is at
        // least one.
        std::vector<int16_t> used;
        for (int16_t row = 1; row <= RowsConsidered(inner.Count()); ++row)
            if (FinishRowInUse(kind::kInwall, row, mode) == 1) used.push_back(row);
        if (!used.empty()) {
            p.OutPut(15, y, "内壁");
            for (int16_t row : used)
                if (inner.FrameLoad(row) > 0)
                    y = NamedRow(p, y + 5, inner.Name(row), inner.NoteString(row));
        }
    }
    // With all set, a row is listed even when both of its loads are 0; the mixed-structure lists
    // use this, the point and line loads do not.
    const auto loads = [&](const std::vector<std::string>& rows, const char* label, bool all) {
        if (rows.empty()) return;
        y += 5;
        Fit(p, y, 2);
        p.OutPut(15, y, label);
        for (const std::string& text : rows) {
            const LoadRow r = LoadRowOf(text);
            if (all || r.frame + r.jisin > 0) y = NamedRow(p, y + 5, r.name, r.note);
        }
    };
    loads(g.Load_P(), "集中荷重", false);
    loads(g.Load_W(), "分布荷重", false);
    loads(g.RCS_G(), "混構造梁", true);
    loads(g.RCS_C(), "混構造柱", true);
}

}  // namespace

float PrintFloorLoads() {
    VqPrint& p = ReportPrintEngine();
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return p.CurrentY();
    VQGene& g = *doc->Gene();
    const VQRoof& roof = g.FinishRoof();
    const VQFlor& floor = g.FinishFlor();
    const VQBalc& balcony = g.FinishBalc();
    const bool conv = Conventional();
    // The height is fixed before any row is printed, as the frame is drawn first. It allows for
    // every row: 2 roofs, 3 floors and 1 balcony give 8 * 8 = 64 mm, of which the head takes 15
    // and the rows 48. In the short form three rows need 15 + 24 = 39 of the 40 mm.
    const float d =
        conv ? 40.0f
             : 8.0f * static_cast<float>(roof.Count() + floor.Count() + balcony.Count() + 2);

    p.SetFontSize(9);
    // The 10 mm are the steps down to the heading and on to the table; the table is kept whole on
    // one page.
    if (p.CurrentY() + d + 10 > p.PrintAreaY()) p.EndPage();
    p.OutPut(10, p.CurrentY() + 5, "(ii) 屋根 および 床の設計荷重");
    const float T = p.CurrentY() + 5;
    p.BlockStart(T, T + 15);

    p.SetPen(3);
    for (float h : {T, T + 15, T + d}) p.VqLine(5, h, 170, h);
    // Three groups 45 mm wide, each split below into columns of 15 mm for DL, LL and TL. The
    // offsets used for the rows rely on these positions.
    for (float x : {5.0f, 35.0f, 80.0f, 125.0f, 170.0f}) p.VqLine(x, T, x, T + d);
    p.SetPen(1);
    // The diagonal of the corner cell, with the load heading above it and the room heading below.
    p.VqLine(5, T, 35, T + 15);
    p.VqLine(35, T + 7.5f, 170, T + 7.5f);
    for (float x : {50.0f, 65.0f, 95.0f, 110.0f, 140.0f, 155.0f}) p.VqLine(x, T + 7.5f, x, T + d);

    p.AlignPrint("床  版  用", 35, T, 80, T + 7.5f, kCentre);
    p.AlignPrint("柱梁基礎用", 80, T, 125, T + 7.5f, kCentre);
    p.AlignPrint("地  震  用", 125, T, 170, T + 7.5f, kCentre);
    for (float x0 : {35.0f, 80.0f, 125.0f}) {
        p.AlignPrint("DL", x0, T + 7.5f, x0 + 15, T + 15, kCentre);
        p.AlignPrint("LL", x0 + 15, T + 7.5f, x0 + 30, T + 15, kCentre);
        p.AlignPrint("TL", x0 + 30, T + 7.5f, x0 + 45, T + 15, kCentre);
    }
    p.AlignPrint("荷重区分", 20, T, 35, T + 7.5f, kCentre);
    p.AlignPrint("室  名", 5, T + 7.5f, 20, T + 15, kCentre);

    const int16_t mode = InUseMode();
    float y = T + 15;
    // One list's rows: slab, frame and seismic DL, LL and TL.
    const auto rows = [&](const FinishList& list, int16_t kind, bool isRoof, auto slabOf,
                          auto liveOf) {
        const int16_t n = conv ? std::min<int16_t>(list.Count(), 1) : list.Count();
        for (int16_t row = 1; row <= n; ++row) {
            // A row in use stands in the table as the weights used it, 0 too.
            if (FinishRowInUse(kind, row, mode) != 1) continue;
            std::array<int16_t, 3> ll{};
            LLValuesGet(liveOf(row), ll);
            NameCell(p, list.Name(row), y);
            const std::array<int32_t, 3> dl = {slabOf(row), list.FrameLoad(row),
                                               list.JisinLoad(row)};
            for (size_t k = 0; k < 3; ++k) {
                // k picks the group: 35 for the slab, 80 for the frame, 125 for the seismic loads.
                // Numbers end 3 mm before the right edge of their column.
                const float x = 35.0f + 45.0f * static_cast<float>(k);
                p.AlignPrint(std::to_string(dl[k]), x, y, x + 12, y + 8, kRightMiddle);
                // A roof's live load of 0 leaves the cell blank, while floors and balconies show
                // the 0. TL is printed either way.
                if (!(isRoof && ll[k] == 0))
                    p.AlignPrint(std::to_string(ll[k]), x + 15, y, x + 27, y + 8, kRightMiddle);
                p.AlignPrint(std::to_string(dl[k] + ll[k]), x + 30, y, x + 42, y + 8, kRightMiddle);
            }
            y += 8;
        }
    };
    rows(
        roof, kind::kEyane, true, [&](int16_t r) { return int32_t{roof.SlabLoad(r)}; },
        [&](int16_t r) { return roof.LiveLoad(r); });
    rows(
        floor, kind::kEyuka, false, [&](int16_t r) { return int32_t{floor.SlabLoad(r)}; },
        [&](int16_t r) { return floor.LiveLoad(r); });
    rows(
        balcony, kind::kEbalc, false, [&](int16_t r) { return int32_t{balcony.SlabLoad(r)}; },
        [&](int16_t r) { return balcony.LiveLoad(r); });
    // The bottom of the frame, not y: rows not in use leave y higher up.
    return T + d;
}

float PrintSnowLoad() {
    VqPrint& p = ReportPrintEngine();
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return p.CurrentY();
    VQGene& g = *doc->Gene();
    const VQEJiku* jiku = doc->VIVozorud();
    // Without an axis object the grade counts as 1, so no 1.2 is applied.
    const int16_t grade = jiku ? jiku->SnowRank() : int16_t{1};
    const float h = g.SnowHeight();
    const float w = g.SnowUnitWeight();
    const float slope = g.Yanekoubai();
    const AreaLoadSource src = AreaLoadSourceOf(g, doc->Snow35S(), doc->KoubaiCheck(), grade);
    const float mu = RoofShapeFactorCalc(src, slope, doc->KoubaiCheck());
    const std::string shape = RoofShapeFactorText(*doc, slope);

    float y = p.CurrentY();
    if (y + 20 > p.PrintAreaY()) {
        p.EndPage();
        y = 2;
    }
    p.OutPut(10, y, "(iii)  積雪荷重");

    // A depth or unit weight of 0 means there is no snow load to work out, and the cases further
    // down decide what is said instead.
    if (h * w > 0) {
        const std::string line1 = "積雪深さ    " + StrText(h) + " cm       単位重量    " +
                                  StrText(w) + " " + " N/㎡" + "/cm";
        std::string body;
        const std::string comment = g.KeyComment("SNOWCOMMENT");
        if (!comment.empty()) body += comment + kCrLf + kCrLf;
        if (!shape.empty()) body += shape + kCrLf;
        double factor = 1;
        if (grade == 2) {
            body += "荷重 (等級 2)  " + StrText(h) + " * " + StrText(w) + " * 1.2 ";
            factor = 1.2;
        } else {
            body += "荷重        " + StrText(h) + " * " + StrText(w);
        }
        // A factor of exactly 1 is left out of the formula.
        if (!shape.empty() && mu != 1.0f) body += " * " + F(mu, "0.000");
        // For 30 cm, 20 N/㎡/cm, a shape factor of 0.9 and grade 2 this gives 20 * 30 * 0.9 * 1.2 =
        // 648.
        body += " = " + F(static_cast<double>(w) * h * mu * factor, "0") + " " + " N/㎡";
        // Both below the heading: the first line 5 mm down, the body 10 mm.
        const float at = p.CurrentY();
        p.OutPut(20, at + 5, line1);
        p.OutPutBox(20, at + 10, body);
        if (doc->Snow35S() == 0) {
            const float below = p.CurrentY() + 5;
            p.OutPut(20, below, "地震荷重に積雪を考慮しない");
            // Moves the engine to this line, so that the position returned lies below the body.
            p.SetCurrentY(below);
        }
        return p.CurrentY();
    }
    // A load of 0 is accepted only when the grade is not 2 and the snow zone is not 1; otherwise
    // it is reported as an error.
    if (grade != 2 && g.SnowZone() != 1) {
        const float at = p.CurrentY() + 5;
        p.OutPut(20, at, "積雪を考慮しない");
        return at;
    }
    ErrNgMsg(home::kAssumedLoads, "積雪荷重が 0 となっている");
    return p.CurrentY();
}

int16_t PrintAssumedLoads(int16_t& /*startPage*/, const std::string& title) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return 0;
    VQGene& g = *doc->Gene();
    VqPrint& p = ReportPrintEngine();
    try {
        const bool conv = Conventional();
        // Nothing is printed in this case, but the page count is returned, so the caller can tell
        // it from the 0 of a failure.
        if (conv && g.ZaiFinish() != 0) return static_cast<int16_t>(p.pageCount());
        const std::string t = !title.empty() ? title : conv ? "　1.3 仮定荷重" : "　1.4 仮定荷重";
        p.SetFontSize(9);
        float y = PageBreakBefore(std::string("Page4"));
        if (!conv) p.PageMarker(t, y, 1);
        p.OutPut(0, y, t);
        y += 5;
        p.OutPut(10, y, "(i)  固定荷重       ( )内は 床用を示す");
        FixedLoads(p, y, g);

        // FixedLoads moves y only through the reference, while the table starts from the engine's
        // own position, so y has to be handed over here.
        p.SetCurrentY(y + 5);
        y = PrintFloorLoads();
        p.SetCurrentY(y + 10);
        y = PrintSnowLoad();
        p.SetCurrentY(y + 10);
        PrintSeismicWind("(v) 風圧力");
        p.EndPage();
        return static_cast<int16_t>(p.pageCount());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace zel
