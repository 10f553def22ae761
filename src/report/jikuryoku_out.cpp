/*
 * Prints the column axial force chapters of the report onto the shared print engine. JikuryokuOut
 * picks the chapter by index: three indexes go to the axial table printer, which opens its own
 * job, and the others print a legend followed by breakdown texts read from work files. A negative
 * start page makes it open a job first, which stays open for the caller; otherwise it continues on
 * the running one. Chapters follow one another through the engine's current and maximum Y, so each
 * step relies on where the previous one left the page. Results are the engine's page count, with 0
 * for failure.
 */
#include "report/jikuryoku_out.h"

#include <array>
#include <filesystem>
#include <vector>

#include "common/apptype.h"
#include "common/print_job_state.h"
#include "common/vqmylib_files.h"
#include "document/chain_files.h"
#include "document/project_title.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "report/colm_axial_print.h"
#include "report/figures/plan_legends.h"
#include "report/open_print_job.h"
#include "report/wood_print.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

// The error_code overload keeps a bad path from throwing; a directory or a missing file both give
// false.
bool FileThere(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The break goes between lines only, so the result has no trailing CRLF; an empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) s += kCrLf;
        s += lines[i];
    }
    return s;
}

// Accepts LF and CRLF. Empty lines inside the text are kept, but a final line break adds none:
// "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t e = text.find('\n', at);
        if (e == std::string::npos) e = text.size();
        std::string line = text.substr(at, e - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
        at = e + 1;
    }
    return out;
}

// The heading line of a storey section: the storey number and "階", with
// or without a blank between (the runs write "2階").
bool StoreyHeading(const std::string& line, int storey) {
    // The whole trimmed line must match, so "12階" is not taken for storey 2.
    const std::string t = BlankTrim(line), n = std::to_string(storey);
    return t == n + " 階" || t == n + "階";
}

// The headings of a breakdown, each with the empty line under it: the
// columns' header, a storey's, a column's.
int BreakdownHeadLines(const std::string& line) {
    const std::string t = BlankTrim(line);
    if (t.starts_with("荷重") || t.starts_with("柱  No.") || t.starts_with("柱 No.")) return 2;
    // size() counts bytes, not characters. In UTF-8 "階" takes three of the seven, leaving four for
    // the number and a blank, so longer lines that merely end in "階" are not taken for headings.
    return t.size() <= 7 && t.ends_with("階") ? 2 : 0;
}

// Output flag of vertical load type or horizontal case n (1..4): the print
// dialog's boxes while the report prints, else the project's stored choice
// (what the dialog shows when it loads). The first is always on.
bool OutputFlag(int16_t ls, int16_t n) {
    if (n <= 1) return true;
    // n counts from 1 while the flags count from 0: n = 3 reads f[2], and the stored choice is
    // likewise asked with n - 1. A number above 4 is off while the report prints; outside it, a
    // missing document means off.
    if (ReportPrinting) {
        const OutConditions& o = WoodPrintState().out;
        const auto& f = ls == 1 ? o.NL : o.NS;
        return n <= 4 && f[size_t(n - 1)] != 0;
    }
    const VQdezeDado* doc = Document();
    return doc && doc->LSPrnOut(ls, static_cast<int16_t>(n - 1)) != 0;
}

// Where a chapter begins on the page.
void ChapterPosition(VqPrint& p) {
    // A maximum Y of 120 starts the chapter at 130, and 151 starts a new page. At 0 nothing is on
    // the page yet, so no gap is added.
    if (p.CurrentMaxY() > 150) {
        p.EndPage();
    } else if (p.CurrentMaxY() > 0) {
        p.SetCurrentY(p.CurrentMaxY() + 10);
    }
}

void Legend(VqPrint& p, const std::string& title, const char* heading,
            const std::vector<std::string>& lines) {
    ChapterPosition(p);
    // An empty title drops both the title line and its page marker; the legend's own heading is
    // printed regardless.
    if (!title.empty()) {
        p.OutPut(0, p.CurrentY(), BlankTrim(title));
        p.PageMarker(title, p.CurrentY(), -1);
        p.SetCurrentY(p.CurrentY() + 2);
    }
    p.SetFontSize(8);
    p.OutPut(10, p.CurrentY(), heading);
    p.OutPut(0, p.CurrentY(), "");
    p.OutPutBox(10, p.CurrentY(), Joined(lines));
    p.OutPut(0, p.CurrentY(), "");
}

void Omitted(VqPrint& p, const std::string& name) {
    p.OneLineOut("");
    p.OneLineOut(name + "   出力省略");
    p.OneLineOut("");
}

// Prints the legend, then one breakdown per vertical load type from NL.101, NL.102 and so on. A
// negative index prints every type whatever its output flag; otherwise a type switched off leaves
// only a note that it was omitted.
void VerticalBreakdown(VqPrint& p, int16_t index, int16_t& page, const std::string& title) {
    std::vector<std::string> lines = {
        "柱番号の * はﾀﾞﾐｰ材を示す",
        "柱軸力は "
        "集中荷重､分布荷重による支点間単純梁または片持梁のせん断力の合計として軸力を算定します｡",
        "内訳表の左欄は当該柱に直接作用するせん断力計算式を､右欄はその荷重に対する内訳計算式を示し"
        "ます｡",
        "二次､三次となる場合その内訳計算式が右欄で続きます｡",
        "計算式の後の L または R はその柱に接続する梁の左端または右端を示す｡",
        "梁を見る方向は→または↑とする｡",
        "鉛直荷重により生じる力の流れ",
        "屋根、床（バルコニー）、壁、手摺壁は分布荷重として支点間単純梁として算定する。",
        "荷重の * "
        "は多角形割付による全荷重重心の集中荷重として支点間単純梁として算定する。(軸力のみは片持)",
        "壁は上下に分割して算定する(柱脚)｡",
        "束､柱､梁は集中荷重として支点間単純梁として算定する｡",
        "片持梁は全荷重を支点に負担させる",
        "屋根　→　垂木　→　母屋　→　束　→　梁（下階柱）",
        "屋根　→　垂木　→　梁 (片持梁)",
        "床（バルコニー）　→　梁（片持梁）",
        "壁　→　梁（片持梁）",
        "梁　→　梁（片持梁）または　下階柱",
        "柱　→　梁（片持梁）または　下階柱",
        "",
        "固定荷重、架構用積載荷重、地震用積載荷重、積雪荷重に区分して算定する。",
        "",
    };
    const std::string snow = RoofSnowText(1);
    if (!snow.empty()) {
        lines.push_back(snow);
        lines.push_back("");
    }
    lines.push_back("負担荷重のない柱の内訳は省略する。");
    Legend(p, title, "鉛直荷重時柱軸力内訳凡例", lines);
    const VQdezeDado* doc = Document();
    // With no document the count is 0, so the loop that uses doc for the type name is not entered.
    const int16_t types = doc ? doc->LtypeCount() : int16_t{0};
    for (int16_t n = 1; n <= types; ++n) {
        if (index < 0 || OutputFlag(1, n)) {
            BreakdownFilePrint(page, WorkFilePath("NL.10" + std::to_string(n)));
        } else {
            Omitted(p, doc->LtypeName(n));
        }
    }
}

void HorizontalBreakdown(VqPrint& p, int16_t index, int16_t& page, const std::string& title) {
    const std::vector<std::string> lines = {
        "柱番号の * はﾀﾞﾐｰ材を示す",
        "耐力壁壁倍率 "
        "1.0あたり1960Nの負担水平力(Q)による柱軸力(N)"
        "を集中荷重として鉛直荷重柱軸力内訳の算定方法により算定する。",
        "柱軸力 N = 1960*耐力壁壁倍率*階高",
        "X,Y方向別　加力方向別(片筋かいがある場合)に金物算定用と断面算定用に区分して算定する。",
        "金物算定用は耐力壁の位置により出隅柱0.8　その他の柱に対して0.5の係数を考慮する",
        "荷重の流れ、内訳書式は「鉛直荷重柱軸力内訳凡例」に同じ",
        "",
        "耐力壁による軸力が作用しない柱の内訳は省略する。",
    };
    Legend(p, title, "水平荷重時軸力内訳凡例", lines);
    const VQdezeDado* doc = Document();
    const int16_t cases = doc ? doc->StypeCount() : int16_t{0};
    for (int16_t n = 1; n <= cases; ++n) {
        const std::string path = WorkFilePath("VL.10" + std::to_string(n));
        // A case without a work file is passed over before its flag is looked at, so it gets no
        // omission note either.
        if (!FileThere(path)) continue;
        if (index < 0 || OutputFlag(2, n)) {
            BreakdownFilePrint(page, path);
        } else {
            Omitted(p, doc->StypeName(n, 0));
        }
    }
}

void HardwareExtract(VqPrint& p, int16_t& page, std::string& title) {
    ChapterPosition(p);
    p.SetFontSize(9);
    // title is the caller's string, so the default name is handed back as well as printed.
    if (title.empty()) title = "水平時軸力内訳";
    p.OutPut(0, p.CurrentY(), BlankTrim(title));
    if (CurrentAppType == 4 || CurrentAppType == 2) p.PageMarker(title, p.CurrentY(), -1);
    p.OutPut(0, p.CurrentY(), "");
    p.SetFontSize(8);
    p.OutPutBox(
        10, p.CurrentY(),
        Joined({"柱軸力は "
                "集中荷重による支点間単純梁または片持梁のせん断力の合計として軸力を算定します｡",
                "内訳表の左欄は当該柱に直接作用するせん断力計算式を､右欄はその荷重に対する内訳計算"
                "式を示します｡",
                "二次､三次となる場合その内訳計算式が右欄で続きます｡",
                "計算式の後の L または R はその柱に接続する梁の左端または右端を示す｡",
                "梁を見る方向は→または↑とする｡"}));
    p.OutPut(0, p.CurrentY(), "");
    // Takes the first two horizontal case files whenever they exist, without asking the output
    // flags or the document's case count.
    for (int16_t n = 1; n <= 2; ++n) {
        const std::string path = WorkFilePath("VL.10" + std::to_string(n));
        if (FileThere(path)) BreakdownFilePartPrint(page, path);
    }
}

}  // namespace

void BreakdownFilePrint(int16_t&, const std::string& path) {
    if (!FileThere(path)) return;
    VqPrint& p = ReportPrintEngine();
    try {
        p.SetFontSize(7);
        // Fewer than 50 units left on the page means a new page; otherwise three empty lines set
        // the table off from what stands above, unless it starts within the top 50.
        if (p.CurrentY() > p.PrintAreaY() - 50) {
            p.EndPage();
        } else if (p.CurrentY() > 50) {
            for (int i = 0; i < 3; ++i) p.OneLineOut("");
        }
        const std::string text = VQmyLib::TexTFileRead(path);
        p.OutPutTable(p.CurrentX(), p.CurrentY(), text, VqPrint::HeadsWhere(text, BreakdownHeadLines));
        // A breakdown without the word "Total" has its table printed all the same, followed by a
        // line saying there is no load.
        if (text.find("Total") == std::string::npos) p.OneLineOut("荷重なし");
    } catch (const std::exception&) {
        // A text that cannot be read or printed is left out.
    }
}

// Prints two parts of a breakdown text: the lines before the first storey 2 heading, and the lines
// after the fourth heading in the sequence 2, 1, 2, 1. What lies between, and those four headings
// themselves, are skipped.
void BreakdownFilePartPrint(int16_t&, const std::string& path) {
    if (!FileThere(path)) return;
    VqPrint& p = ReportPrintEngine();
    try {
        p.SetFontSize(7);
        if (p.CurrentY() > p.PrintAreaY() - 50) p.EndPage();
        const std::vector<std::string> lines = SplitLines(VQmyLib::TexTFileRead(path));
        size_t i = 0;
        // The opening lines up to the first storey heading of the X block.
        // Each heading over what follows it.
        const auto line = [&p](const std::string& l) {
            // The span is taken before the line is printed, because it starts at the present print
            // position. For a heading it covers two line heights, the heading and the empty line
            // under it.
            if (const int n = BreakdownHeadLines(l); n > 0)
                p.BlockStart(p.PrintY(), p.PrintY() + static_cast<float>(n) * p.CRheight());
            p.OneLineOut(l);
        };
        for (; i < lines.size(); ++i) {
            if (StoreyHeading(lines[i], 2)) break;
            line(lines[i]);
        }
        // Steps over the heading just found, so the next search starts below it. If a heading is
        // missing, i ends up past the last line and the remaining loops do nothing.
        ++i;
        // Past X storey 1, then Y storey 2, to Y storey 1.
        for (int storey : {1, 2, 1}) {
            for (; i < lines.size(); ++i)
                if (StoreyHeading(lines[i], storey)) break;
            ++i;
        }
        for (; i < lines.size(); ++i) line(lines[i]);
    } catch (const std::exception&) {
    }
}

// Indexes 1, 4 and 6 print tables, 2 and 5 the vertical and horizontal breakdowns, and 7 the
// extract. The negative forms -2 and -5 print every load type or case regardless of the output
// flags. An index outside these prints nothing but still returns the page count.
int16_t JikuryokuOut(int16_t index, int16_t& startPage, intptr_t window, std::string& title) {
    // The tables open their own job: one document with the table.
    if (index == 1 || index == 4 || index == 6) {
        const int16_t code = index == 1 ? 1 : index == 4 ? 2 : 3;
        const int16_t pages = ColmAxialTablePrint(code, startPage, window, title);
        if (pages == 0) return 0;
        VqPrint& p = ReportPrintEngine();
        // Ends a page filled beyond 120, so that what follows starts on a fresh one. This is
        // stricter than the limit of 150 in ChapterPosition: a page filled to 130 would otherwise
        // still take the next chapter.
        if (p.CurrentMaxY() > 120) p.EndPage();
        return static_cast<int16_t>(p.pageCount());
    }
    VqPrint& p = ReportPrintEngine();
    // The header and page change setting are applied only to a job opened here; a running job
    // keeps its own.
    if (startPage < 0) {
        PrintMode mode = kPrintPreview;
        int16_t first = 1;
        std::string printer;
        // A result above 10 means the job did not open. The message is shown only if the user has
        // not already been told, which avoids a second box for the same failure.
        if (OpenPrintJob(startPage, window, "印刷", "", 9, mode, first, printer) > 10) {
            if (!OpenPrintJobToldUser()) MsgBox("印刷処理の初期化に失敗しました。");
            return 0;
        }
        p.SetHeader(ProjectTitle("", 1));
        p.SetPageChangeEvent(false);
    }
    try {
        p.SetFontSize(9);
        switch (index) {
            case 2:
            case -2:
                VerticalBreakdown(p, index, startPage, title);
                break;
            case 5:
            case -5:
                HorizontalBreakdown(p, index, startPage, title);
                break;
            case 7:
                HardwareExtract(p, startPage, title);
                break;
            default:
                break;
        }
        if (p.CurrentMaxY() > 120) p.EndPage();
        return static_cast<int16_t>(p.pageCount());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace zel
