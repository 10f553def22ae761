/*
 * Turns the load work files into fixed-width text rows and sends them to a preview print, one file
 * for each load case 1 to 4. SpecOf maps the chosen print to its file name stem, record length and
 * row layout. InspectionPrint builds each path from the stem and the case number, and
 * InspectionRows reads that file whole, decodes its records and formats them through
 * InspectionField. A file that cannot be read loses its own case alone: the reason joins the
 * returned message while the other cases still print.
 */
#include "loads/inspection_print.h"

#include <filesystem>
#include <vector>

#include "common/numrules.h"
#include "common/record_file.h"
#include "common/vqmylib_files.h"
#include "loads/work_files.h"
#include "print/vq_print.h"

namespace zel {

const std::array<const char*, 6> kInspectionCaptions = {"",
                                                        "NPL(長期 Index) Print",
                                                        "PL(水平Index) Print",
                                                        "NQL(長期内訳) Print",
                                                        "QL(水平内訳)Print",
                                                        "終       了"};
const std::array<const char*, 5> kLongCaseTitles = {"", "( 固定荷重 G )", "( 架構用LL P1 )",
                                                    "( 地震用LL P2 )", "( 積雪荷重 S )"};
const std::array<const char*, 5> kHorizontalCaseTitles = {
    "", "( 金物算定用 →↑ )", "( 金物算定用 ←↓ )", "( 柱断面用 →↑ )", "( 柱断面用 ←↓ )"};

// The captions here and in the breakdown header are spaced by hand to stand over the field widths
// of IndexRow and BreakdownRow, so a width changed there needs the text changed too.
const char* const kIndexPrintHeader = "    No.     柱No     軸力      荷重No      階      内訳No";
const char* const kBreakdownPrintHeader =
    "  No.   Ltype    i.X       i.Y   i.m      j.X       j.Y   j.m     we       wi        a      "
    "   b         c         L        Qa      Qb      ReNo";

namespace {

struct PrintSpec {
    const char* stem;  // the file name without the case digit
    // Bytes per record. InspectionRows steps through the file by it, so it has to agree with the
    // decoder that `breakdown` selects.
    int32_t length;
    bool longTerm;
    bool breakdown;
    const char* docName;
    const char* initError;
};

PrintSpec SpecOf(InspectionKind k) {
    switch (k) {
        case InspectionKind::kLongIndex:
            return {kVerticalColumnName, kColumnLoadRecordLength,    true, false,
                    "長期内訳",          "Print Init Error Command1"};
        case InspectionKind::kHorizontalIndex:
            return {kHorizontalColumnName,      kColumnLoadRecordLength, false, false, "水平内訳",
                    "Print Init Error Command2"};
        case InspectionKind::kLongBreakdown:
            return {kVerticalBreakdownName, kBreakdownRecordLength, true, true, "長期内訳",
                    "Print Init Error"};
        // Shares its branch with default, so a value outside the enumeration gets the horizontal
        // breakdown's settings.
        case InspectionKind::kHorizontalBreakdown:
        default:
            return {kHorizontalBreakdownName,   kBreakdownRecordLength, false, true, "水平内訳",
                    "Print Init Error Command4"};
    }
}

// The error_code overload makes a failed lookup come back as false instead of throwing; a
// directory of that name counts as missing too.
bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// A row is 55 characters wide: 5 for the record number and 10 for each of the five values.
std::string IndexRow(int32_t no, const ColumnLoadIndexRecord& r) {
    return InspectionField(no, "0", 5) + InspectionField(r.column, "0", 10) +
           InspectionField(r.force, "0", 10) + InspectionField(r.sourceKind, "0", 10) +
           InspectionField(r.pass, "0", 10) + InspectionField(r.sourceNo, "0", 10);
}

// A row is 142 characters wide unless a width is changed; lengths and coordinates get three
// decimals, loads and numbers none.
std::string BreakdownRow(int32_t no, const LoadBreakdownRecord& r) {
    return InspectionField(no, "0", 5) + InspectionField(r.Ltype, "0", 5) +
           InspectionField(r.i.x, "0.000", 10) + InspectionField(r.i.y, "0.000", 10) +
           InspectionField(r.i.kind, "0", 5) + InspectionField(r.j.x, "0.000", 10) +
           InspectionField(r.j.y, "0.000", 10) + InspectionField(r.j.kind, "0", 5) +
           InspectionField(r.we, "0", 8) + InspectionField(r.wi, "0.000", 10) +
           InspectionField(r.a, "0.000", 10) + InspectionField(r.b, "0.000", 10) +
           InspectionField(r.c, "0.000", 10) + InspectionField(r.L, "0.000", 10) +
           InspectionField(r.Qa, "0", 8) + InspectionField(r.Qb, "0", 8) +
           InspectionField(r.ReNo, "0", 8);
}

}  // namespace

// For example 12.5 with "0.000" and width 10 gives four blanks and "12.500", while 123456 with "0"
// and width 5 gives "*****". A text exactly as wide as its column gets no blank and touches the
// field before it.
std::string InspectionField(double value, const char* format, int width) {
    const std::string t = FormatNumber(value, format);
    const int n = static_cast<int>(t.size());
    if (n > width) return std::string(static_cast<size_t>(width), '*');
    return std::string(static_cast<size_t>(width - n), ' ') + t;
}

bool InspectionRows(InspectionKind kind, const std::string& path, std::vector<std::string>& rows,
                    std::string& error) {
    const PrintSpec spec = SpecOf(kind);
    std::string bytes;
    if (!RecordFileReadAll(path, spec.length, bytes, &error)) return false;
    // Rows are built aside and swapped in at the end, so a failed read leaves the caller's vector
    // as it was.
    std::vector<std::string> out;
    const auto count = static_cast<int32_t>(bytes.size() / static_cast<size_t>(spec.length));
    out.reserve(static_cast<size_t>(count));
    for (int32_t n = 1; n <= count; ++n) {
        // Record n starts at (n - 1) * length; the third record of a file therefore begins two
        // lengths in.
        const char* rec = bytes.data() + static_cast<size_t>(n - 1) * spec.length;
        out.push_back(spec.breakdown ? BreakdownRow(n, DecodeBreakdown(rec))
                                     : IndexRow(n, DecodeColumnLoad(rec)));
    }
    rows.swap(out);
    return true;
}

std::string InspectionPrint(InspectionKind kind, const std::string& workFolder, intptr_t window,
                            const std::function<void(bool)>& busy) {
    // Without a folder no path can be built, so the call ends with no message and no print job.
    if (workFolder.empty()) return "";
    const PrintSpec spec = SpecOf(kind);
    // The enumeration values double as indexes into kInspectionCaptions, so the two have to be
    // renumbered together.
    const auto button = static_cast<size_t>(kind);
    auto pathOf = [&](int16_t c) {
        return VQmyLib::MkFullPathName(workFolder, WorkFileName(spec.stem, c));
    };
    const std::string first = pathOf(1);
    // Only case 1 decides here, and only for the long-term prints. The horizontal prints go on and
    // deal with a missing file case by case in the loop.
    if (spec.longTerm && !Exists(first))
        return std::string(kInspectionCaptions[button]) + "はありません";

    VqPrint prn;
    std::string docName = spec.docName;
    std::string printer = prn.GetPrinter(0);
    PrintMode mode = kPrintPreview;
    int32_t start = 0;
    // A result above 10 means the job did not open. Returning here comes before busy(true), so the
    // busy pointer is not left on.
    if (prn.VqPrintStart(window, docName, "", 7, mode, start, printer) > 10) return spec.initError;
    prn.SetFontSize(7);
    prn.SetHeadLineOff(-1);
    prn.SetStartPage(1);
    prn.SetHeaderAlign(5);
    prn.SetFooterAlign(5);
    float left = 25, top = 15, right = 4, bottom = 12;
    prn.SetMargin(left, top, right, bottom);
    prn.SetFooter("Page -- &P --");
    // The horizontal prints name their case-1 file there too.
    prn.SetHeader(first);

    if (busy) busy(true);
    std::string problems;
    const auto& titles = spec.longTerm ? kLongCaseTitles : kHorizontalCaseTitles;
    for (int16_t c = 1; c <= 4; ++c) {
        const std::string path = pathOf(c);
        const bool exists = Exists(path);
        // A missing file is treated by kind: the horizontal breakdown skips the case altogether,
        // the horizontal index prints the title alone, and a long-term print shows title and
        // column header with no rows.
        if (!exists && kind == InspectionKind::kHorizontalBreakdown) continue;
        std::vector<std::string> rows;
        if (exists) {
            std::string error;
            if (!InspectionRows(kind, path, rows, error)) {
                // Reading comes before the title is printed, so an unreadable case leaves no
                // heading without rows behind.
                problems += error + "\r\n";
                continue;
            }
        }
        // The case's title and the columns' header over its rows.
        prn.BlockStart(prn.PrintY(), prn.PrintY() + 2 * prn.CRheight());
        prn.OneLinePrint("LoadCase " + std::to_string(c) + "  " + titles[static_cast<size_t>(c)]);
        if (!exists && kind == InspectionKind::kHorizontalIndex) continue;
        prn.OneLinePrint(spec.breakdown ? kBreakdownPrintHeader : kIndexPrintHeader);
        for (const std::string& row : rows) prn.OneLinePrint(row);
        for (int k = 0; k < 3; ++k) prn.OneLinePrint("");
    }
    if (busy) busy(false);
    prn.EndDoc();
    // The job has been printed and ended even when problems are reported; the message lists one
    // failed file per line.
    return problems.empty() ? "" : "次の作業ファイルは印刷できませんでした。\r\n" + problems;
}

}  // namespace zel
