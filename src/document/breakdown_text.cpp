// The breakdown texts of the axial-force runs: for every column of every
// storey the loads that reached it, each followed back through the beams
// that carried it to the member it came from. NL.10 + case for a vertical
// case, VL.10 + case for a horizontal one; CP932, columns counted in bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/fileio.h"
#include "common/numrules.h"
#include "common/print_job_state.h"
#include "common/record_file.h"
#include "common/vqerror.h"
#include "document/chain_files.h"
#include "document/vqdezedado.h"
#include "loads/derived_values.h"
#include "loads/work_files.h"
#include "model/axis_coord.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

// The texts are made by appending to the one text of the file: a case of
// a large plan has tens of thousands of lines.
void AppendBlanks(std::string& out, size_t n) { out.append(n, ' '); }

// A text cut or padded to `width` characters, left-aligned.
void AppendLeft(std::string& out, std::string_view text, size_t width) {
    // Counts characters while stepping whole UTF-8 characters, so a cut never splits one. A
    // half-width kana is three bytes in UTF-8 but one in CP932, so "ﾊﾘ" in a width of 8 gets 6
    // blanks. `chars` stops at `width`, which keeps the unsigned subtraction below from wrapping.
    size_t chars = 0, i = 0;
    for (; i < text.size() && chars < width; ++chars) i += Utf8CharLen(text, i);
    out.append(text.substr(0, i));
    AppendBlanks(out, width - chars);
}

// Right-aligned in `width` characters; a longer number is kept whole.
void AppendRight(std::string& out, std::string_view text, size_t width) {
    const size_t chars = Utf8CharCount(text);
    // Without this test a number wider than its field would wrap the unsigned subtraction and ask
    // for an enormous run of blanks.
    if (chars < width) AppendBlanks(out, width - chars);
    out.append(text);
}

// Numeric cells share this width and AppendEmpty leaves the same width blank, so a line that skips
// a value still keeps the later ones under their headings.
constexpr size_t kField = 7;
void AppendNum(std::string& out, double v, const char* pattern) {
    AppendRight(out, FormatNumber(v, pattern), kField);
}
void AppendEmpty(std::string& out, int fields = 1) {
    AppendBlanks(out, kField * static_cast<size_t>(fields));
}
void AppendD3(std::string& out, float v) { AppendNum(out, v, "0.000"); }
// A block's closing rule and its "Total" line, the rule and the word each
// from where its table puts them.
void AppendTotal(std::string& out, size_t ruleAt, size_t rule, size_t totalAt, int64_t total) {
    AppendBlanks(out, ruleAt);
    out.append(rule, '-');
    out += kCrLf;
    AppendBlanks(out, totalAt);
    out += "Total";
    AppendNum(out, static_cast<double>(total), "###0");
    out += "\r\n\r\n\r\n";
}

// "##" of a member or column number, with the blank of one-digit numbers.
std::string NoText(int32_t n) { return (n <= 9 ? "No. " : "No.") + FormatNumber(n, "##"); }

std::string ColumnFromAbove(int16_t s, int32_t n) {
    // The load comes down from the storey above, hence s + 1: for storey 1 and column 5 the text
    // is " (2F No. 5 )".
    return " (" + std::to_string(s + 1) + "F " + NoText(n) + " )";
}

// The chains name breakdown records by number starting at 1, so a reference n reads breakdowns[n -
// 1]. Both files are held whole because a chain may jump to records in any order.
struct CaseFiles {
    std::vector<ColumnLoadIndexRecord> columnLoads;  // entry 0 is record 1
    std::vector<LoadBreakdownRecord> breakdowns;
};

bool ReadCaseFiles(const std::string& columnPath, const std::string& breakdownPath,
                   CaseFiles& out) {
    std::string a, b;
    // Both files are read before anything is decoded, so on false `out` is as the caller passed
    // it.
    if (!RecordFileReadAll(columnPath, kColumnLoadRecordLength, a) ||
        !RecordFileReadAll(breakdownPath, kBreakdownRecordLength, b))
        return false;
    // The bound is on the end of the record, so a tail shorter than one record is never handed to
    // the decoder.
    for (size_t at = 0; at + kColumnLoadRecordLength <= a.size(); at += kColumnLoadRecordLength)
        out.columnLoads.push_back(DecodeColumnLoad(a.data() + at));
    for (size_t at = 0; at + kBreakdownRecordLength <= b.size(); at += kBreakdownRecordLength)
        out.breakdowns.push_back(DecodeBreakdown(b.data() + at));
    return true;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The overload with an error code turns a failed status query into false instead of an
    // exception.
    return std::filesystem::is_regular_file(path, ec);
}

// The records of the next storey, from `at` up to its storey mark, ordered
// by column (records of one column in file order); `at` moves past the mark.
std::vector<const ColumnLoadIndexRecord*> NextStorey(const CaseFiles& f, size_t& at) {
    // The result points into f.columnLoads, so that vector must not change while the list is in
    // use. Callers must ask for the storeys in the order of the file and also for those they print
    // nothing for, since `at` is the one thing that tells where the next storey starts.
    std::vector<const ColumnLoadIndexRecord*> recs;
    while (at < f.columnLoads.size()) {
        const ColumnLoadIndexRecord& r = f.columnLoads[at++];
        // A column number above 999 is the storey mark. `at` has already stepped over it;
        // otherwise the next call would meet the same mark and return an empty storey.
        if (r.column > 999) break;
        recs.push_back(&r);
    }
    // The callers print one block per run of equal column numbers, so the records of a column must
    // lie together: columns 3, 1, 3 become 1, 3, 3, with the two records of column 3 still in file
    // order.
    std::stable_sort(recs.begin(), recs.end(),
                     [](const ColumnLoadIndexRecord* x, const ColumnLoadIndexRecord* y) {
                         return x->column < y->column;
                     });
    return recs;
}

// "柱  No.12  ( X = 1.820    Y = 3.640 )": a column whose storey height
// and top level leave no height is marked "*".
void AppendColumnHeading(std::string& out, int16_t s, int32_t col) {
    float x = 0, y = 0, top = 0;
    const MemberArray& a = gMembers.plain[kind::kColm];
    // A column missing from the member store keeps the zeros set above, so its heading shows X and
    // Y as 0.000 and the loads below it are still printed.
    if (a.Has(s, col)) {
        const MemberRec& m = a.At(s, col);
        x = ScreenCoord(0, m.x1);
        y = ScreenCoord(1, m.y1);
        top = m.p2;
    }
    // Heights are looked up for storeys 1 to 3 and count as 0 elsewhere. The column's top level is
    // added to the height, so 2700 with a level of -2700 gives 0 and the heading gets its star.
    const float h = s >= 1 && s <= 3 ? gModel.StoreyHeights[static_cast<size_t>(s)] : 0.0f;
    out += "柱  No.";
    out += FormatNumber(col, "###");
    out += h + top > 0 ? "  ( X = " : "* ( X = ";
    out += FormatNumber(x, "0.000");
    out += "    Y = ";
    out += FormatNumber(y, "0.000");
    out += " )";
}

bool WriteText(const std::string& path, const std::string& text) {
    const Conversion c = Utf8ToCp932(text);
    // A text that does not convert to CP932 is not written at all; the callers turn false into an
    // exception.
    return c.ok && WriteScratchFile(path, c.text);
}

int16_t LowestTracedStorey(VQdezeDado& doc) {
    VQGene* g = doc.Gene();
    // With a mixed structure whose first-floor output is off, the storey loops stop at 2. A
    // document without a gene is traced down to storey 1.
    return g && g->MixStructure() != 0 && doc.Mix1FOut() == 0 ? 2 : 1;
}

// One line of a chain and the reaction it passed on: L for end i (Qa), R
// for end j (Qb).
struct Reaction {
    std::string mark;
    int32_t value = 0;
};
Reaction ReactionOf(const LoadBreakdownRecord& b, int32_t ref) {
    // The sign of a reference picks the end of the beam: 12 reads Qa of record 12 and marks it L,
    // -12 reads Qb of the same record and marks it R.
    if (ref > 0) return {"L", b.Qa};
    if (ref < 0) return {"R", b.Qb};
    return {" ", b.Qa};
}

}  // namespace

// Walks the storeys from the top down and builds two texts at once: `out`, the breakdown that goes
// to the file, and `check`, which compares the floor weights with the column forces. Missing work
// files end the run with a message box; files that cannot be read, or a text that cannot be
// written, throw LoadWorkFileError.
void VQdezeDado::Nuprint(const StoreyWeights& W, int16_t /*mode*/, int16_t c) {
    const std::string nplPath = WorkFilePath(WorkFileName(kVerticalColumnName, c));
    const std::string nqlPath = WorkFilePath(WorkFileName(kVerticalBreakdownName, c));
    const std::string nlPath = WorkFilePath(WorkFileName(kVerticalTextName, c));
    if (!FileExists(nplPath) || !FileExists(nqlPath)) {
        MsgBox("ファイルがありません", kExclamation, "鉛直時柱軸力　印刷");
        return;
    }
    // The earlier text is removed before the work starts, so that a throw further down does not
    // leave it to be taken for the result of this run.
    ChainFilesDelete({WorkFileName(kVerticalTextName, c)});
    CaseFiles f;
    if (!ReadCaseFiles(nplPath, nqlPath, f))
        throw LoadWorkFileError("軸力の作業ファイルを読めませんでした。");
    std::array<std::string, 25> names;
    MemberShortNameSet(names);
    // Kinds run from 1 to 24 and entry 0 of the array is not used; a kind outside that range gives
    // an empty name instead of an index past the array.
    auto shortName = [&](int k) { return k >= 1 && k <= 24 ? names[static_cast<size_t>(k)] : ""; };

    static const std::string kHeader =
        "    荷重    重量    H    W (a)    b      c      L      軸力   ";
    std::string out = LtypeName(c) + kCrLf + kCrLf;
    std::string check = "柱軸力誤差" + LtypeName(c) + kCrLf + kCrLf;
    const int16_t storeys = std::min<int16_t>(gModel.StoreyCount, 3);
    const int16_t lowest = LowestTracedStorey(*this);
    size_t at = 0;
    int64_t sumW = 0;
    // Lives outside the storey loop because the test at the end reads it during a report run. It
    // then holds the percentage of the last storey whose sums were above zero.
    double ratio = 0;
    for (int16_t s = storeys; s >= lowest; --s) {
        // The sum is not reset per storey, since the columns of a storey also carry what stands
        // above. With weights of 100 on storey 2 and 150 on storey 1, the column totals are
        // compared with 100 and then with 250.
        sumW += W[static_cast<size_t>(s)][static_cast<size_t>(c)];
        // Called before the test for an empty storey, so the position in the file moves on even
        // when nothing is printed.
        const std::vector<const ColumnLoadIndexRecord*> recs = NextStorey(f, at);
        int64_t sumC = 0;
        if (!recs.empty()) {
            out += std::to_string(s) + "階" + kCrLf + kCrLf + kCrLf;
            out += kHeader;
            // The heading takes 62 columns in CP932; 11 blanks bring its second copy to column 73,
            // where the later steps of a chain are printed.
            AppendBlanks(out, 11);
            out += kHeader;
            out += "\r\n\r\n";
            // The loop has no increment of its own: the inner loop moves `i` past the records of
            // one column, which works because NextStorey sorted them.
            for (size_t i = 0; i < recs.size();) {
                const int32_t col = recs[i]->column;
                AppendColumnHeading(out, s, col);
                out += "\r\n\r\n";
                int64_t total = 0;
                for (; i < recs.size() && recs[i]->column == col; ++i) {
                    const ColumnLoadIndexRecord& r = *recs[i];
                    // The total adds the force of the record, not the reactions printed for it, so
                    // a chain that ends early or prints nothing still counts in full.
                    total += r.force;
                    // No steps means there is no beam chain to follow. sourceNo is then the number
                    // of a member, not of a breakdown record, and the line names the source and
                    // its force. A kind above 30 is starred and named without the offset: 37
                    // prints "*" and the name of kind 7.
                    if (r.pass == 0) {
                        std::string name = r.sourceKind == kind::kColm
                                               ? std::to_string(s + 1) + "F ﾊｼﾗ"
                                           : r.sourceKind > 30 ? "*" + shortName(r.sourceKind - 30)
                                                               : shortName(r.sourceKind);
                        AppendLeft(out, name, 8);
                        if (r.sourceKind == kind::kColm)
                            AppendLeft(out, " No." + FormatNumber(r.sourceNo, "##"), kField);
                        else
                            AppendEmpty(out);
                        AppendEmpty(out, 5);
                        // Four characters here match the " = " and the one-letter mark of a chain
                        // line. Both kinds of line have 50 columns before this point, so the
                        // forces stand under each other.
                        out += " =  ";
                        AppendNum(out, r.force, "####");
                        out += kCrLf;
                        continue;
                    }
                    // With steps to follow, sourceNo is a signed breakdown record number, and its
                    // sign tells which end of the beam passed the load on.
                    int32_t ref = r.sourceNo;
                    int lines = 0;
                    // The step count of the record bounds the walk, so references that lead back
                    // to an earlier record cannot loop for ever.
                    for (int step = 0; step < r.pass; ++step) {
                        const size_t idx = static_cast<size_t>(std::abs(ref));
                        // A reference of 0 or past the last record ends the chain; the lines
                        // already printed stay.
                        if (idx < 1 || idx > f.breakdowns.size()) break;
                        const LoadBreakdownRecord& b = f.breakdowns[idx - 1];
                        const int source = std::abs(b.Ltype);
                        int k = source > 30 ? source - 30 : source;
                        // A negative length turns the kind negative, which selects the cantilever
                        // form. The sign is put on after the offset of 30 is taken off, so 38 with
                        // a negative length becomes -8.
                        if (b.L < 0) k = -k;
                        Reaction re = ReactionOf(b, ref);
                        // The fields the member's kind shows, after its weight.
                        enum class Shown { kNone, kSpan, kLength, kAll, kCantilever };
                        Shown shown = Shown::kNone;
                        switch (k) {
                            case 1:
                            case 2:
                            case 12:
                            case 23:
                                shown = Shown::kSpan;
                                break;
                            case 3:
                                shown = Shown::kLength;
                                break;
                            case 6:
                            case 7:
                            case 8:
                            // Kind 8 keeps its full set of fields and its end mark even with a
                            // negative length; its name still gets the cantilever suffix below.
                            case -8:
                            case 9:
                            case 13:
                            case 16:
                            case 20:
                            case 21:
                            case 22:
                            case 24:
                                shown = Shown::kAll;
                                break;
                            default:
                                // A kind that is not listed and not negative has no line form and
                                // ends the chain. The negative ones lose their end mark, though
                                // the value is still the reaction picked by the sign of the
                                // reference.
                                if (k >= 0) break;
                                shown = Shown::kCantilever;
                                re.mark = " ";
                                break;
                        }
                        if (shown == Shown::kNone) break;
                        std::string name = (source > 30 ? "*" : "") + shortName(std::abs(k));
                        size_t width = 8;
                        if (k < 0) {
                            if (const size_t p = name.find("ﾊﾞﾙｺﾆｰ"); p != std::string::npos)
                                name.replace(p, std::string("ﾊﾞﾙｺﾆｰ").size(), "ﾊﾞﾙ");
                            // 片 is one character but two bytes in CP932. "ﾊﾞﾙ(片)" has 6 characters
                            // in 7 bytes; padded to 7 characters it fills 8 bytes, the same as the
                            // other names, so the weight column stays in line.
                            name += "(片)";
                            width = 7;
                        } else if (k == kind::kTumakabe) {
                            width = 7;
                        }
                        // The first step starts at the left edge; the later ones go under the
                        // second heading.
                        if (lines != 0) AppendBlanks(out, 73);
                        AppendLeft(out, name, width);
                        AppendNum(out, b.we, "####");
                        // Whatever the form, five fields are filled or left blank, so the reaction
                        // lands in the same column.
                        switch (shown) {
                            case Shown::kSpan:
                                AppendEmpty(out);
                                AppendD3(out, b.a);
                                AppendD3(out, b.b);
                                AppendEmpty(out);
                                AppendD3(out, b.L);
                                break;
                            case Shown::kLength:
                                AppendEmpty(out, 4);
                                AppendD3(out, b.L);
                                break;
                            case Shown::kAll:
                                AppendD3(out, b.wi);
                                AppendD3(out, b.a);
                                AppendD3(out, b.b);
                                AppendD3(out, b.c);
                                AppendD3(out, b.L);
                                break;
                            default:
                                AppendEmpty(out);
                                AppendD3(out, b.wi);
                                AppendD3(out, b.b);
                                AppendEmpty(out, 2);
                                break;
                        }
                        out += " = ";
                        out += re.mark;
                        AppendNum(out, re.value, "####");
                        if (k == kind::kColm) out += ColumnFromAbove(s, b.ReNo);
                        out += kCrLf;
                        ++lines;
                        // A chain ends at a column because ReNo is then the number of the column
                        // above, as printed just before; following it would read an unrelated
                        // breakdown record. A ReNo of 0 means nothing lies beyond.
                        if (source == kind::kColm || b.ReNo == 0) break;
                        ref = b.ReNo;
                    }
                    // A chain of one line gets a blank line after it; a longer one has already
                    // moved down by itself.
                    if (lines == 1) out += kCrLf;
                }
                AppendTotal(out, 47, 14, 47, total);
                sumC += total;
            }
            if (s != 1) out += std::string(kCrLf) + kCrLf + kCrLf;
        }
        const int64_t diff = sumW - sumC;
        check += std::to_string(s) + " F" + kCrLf;
        check += " 床面積データによる合計   W = " + std::to_string(sumW) + kCrLf;
        check += " 柱軸力による合計         W = " + std::to_string(sumC) + kCrLf;
        check += " 誤差荷重                 W = " + std::to_string(diff) + kCrLf;
        // The difference is set against the mean of the two sums, hence the factor 200: 10000
        // against 9700 gives 300 / 19700 * 200, about 3.046 percent. When both sums are 0 the
        // division is skipped and the earlier ratio stays.
        if (sumW + sumC > 0)
            ratio =
                static_cast<double>(std::llabs(diff)) / static_cast<double>(sumW + sumC) * 200.0;
        // A difference of 200 or less is listed without its percentage.
        if (std::llabs(diff) >= 201)
            check += " 合計平均に対する誤差割合      " + FormatNumber(ratio, "0.000") + "%" + kCrLf;
        check += kCrLf;
    }
    if (!WriteText(nlPath, out))
        throw LoadWorkFileError("軸力の内訳ファイル " + WorkFileName(kVerticalTextName, c) +
                                " を書けませんでした。");
    // During a report run only a marked difference reaches the collector.
    if (!ReportPrinting)
        ErrAnsMsg(check);
    else if (ratio > 0.05)
        ErrInfoMsg(check);
}

std::string VQdezeDado::StypeName(int16_t k, int16_t d) const {
    // Without brace directions the sense of the load makes no difference to the name, so k of 2 or
    // 4 gives an empty text; k = 3 with d = 2 gives "断面算定用 Ｘ方向".
    if (BraceHoukouExist() == 0) {
        const char* purpose = k == 1 ? "金物算定用" : k == 3 ? "断面算定用" : nullptr;
        if (!purpose) return "";
        return std::string(purpose) + (d == 1 ? " Ｙ方向" : d == 2 ? " Ｘ方向" : "");
    }
    static const char* const kTable[4][3] = {
        {"金物算定用　Ｙ↑方向", "金物算定用　Ｘ→方向", "金物算定用　Ｘ→方向　Ｙ↑方向"},
        {"金物算定用　Ｙ↓方向", "金物算定用　Ｘ←方向", "金物算定用　Ｘ←方向　Ｙ↓方向"},
        {"断面算定用　Ｙ↑方向", "断面算定用　Ｘ→方向", "断面算定用　Ｘ→方向　Ｙ↑方向"},
        {"断面算定用　Ｙ↓方向", "断面算定用　Ｘ←方向", "断面算定用　Ｘ←方向　Ｙ↓方向"}};
    if (k < 1 || k > 4) return "";
    return kTable[k - 1][d == 1 ? 0 : d == 2 ? 1 : 2];
}

// Builds the text as Nuprint does, but in two blocks, X and then Y, and without comparing the
// totals with floor weights. Missing work files bring up a message box and leave an earlier text
// in place.
void VQdezeDado::Vuprint(int16_t k) {
    const std::string plPath = WorkFilePath(WorkFileName(kHorizontalColumnName, k));
    const std::string qlPath = WorkFilePath(WorkFileName(kHorizontalBreakdownName, k));
    if (!FileExists(plPath) || !FileExists(qlPath)) {
        MsgBox("ファイルがありません", kExclamation, "水平時柱軸力　内訳表ﾌｧｲﾙ");
        return;
    }
    CaseFiles f;
    if (!ReadCaseFiles(plPath, qlPath, f))
        throw LoadWorkFileError("軸力の作業ファイルを読めませんでした。");
    std::string headX, headY;
    const int16_t type = AppType();
    // These two calculation types take their headings from StypeName, where k also tells the
    // purpose; for the others k gives just the sense of the arrow.
    if (type == 2 || type == 4) {
        headX = StypeName(k, 2);
        headY = StypeName(k, 1);
    } else {
        headX = k == 1 ? "　Ｘ→方向" : "　Ｘ←方向";
        headY = k == 1 ? "　Ｙ↑方向" : "　Ｙ↓方向";
    }
    auto shortName = [](int kind) -> std::string {
        switch (kind) {
            case 1:
                return "ﾊｼﾗ";
            case 2:
                return "ﾊﾘ";
            case 13:
                return "ｶﾍﾞ";
            // The same kind is named as an RC or a steel beam by the mixed structure of the
            // project, and has no name when there is none.
            case 16:
                return gModel.MixStructureKind == 2   ? "RCﾊﾘ"
                       : gModel.MixStructureKind == 1 ? "Sﾊﾘ"
                                                      : "";
            default:
                return "";
        }
    };
    static const std::string kHeader = "   荷重種別            重量    A      b      L       軸力";
    constexpr size_t kName = 20;
    std::string out;
    const int16_t storeys = std::min<int16_t>(gModel.StoreyCount, 3);
    const int16_t lowest = LowestTracedStorey(*this);
    size_t at = 0;
    // `at` is not reset between the two directions: the file holds the X storeys first and the Y
    // storeys after them, and the second pass goes on where the first stopped.
    for (const std::string& heading : {headX, headY}) {
        out += heading + kCrLf + kCrLf + kCrLf;
        out += kHeader;
        AppendBlanks(out, 15);
        out += kHeader;
        out += "\r\n\r\n\r\n";
        for (int16_t s = storeys; s >= lowest; --s) {
            const std::vector<const ColumnLoadIndexRecord*> recs = NextStorey(f, at);
            if (recs.empty()) continue;
            out += std::to_string(s) + "階" + kCrLf + kCrLf + kCrLf;
            for (size_t i = 0; i < recs.size();) {
                const int32_t col = recs[i]->column;
                AppendColumnHeading(out, s, col);
                out += "\r\n\r\n";
                int64_t total = 0;
                for (; i < recs.size() && recs[i]->column == col; ++i) {
                    const ColumnLoadIndexRecord& r = *recs[i];
                    total += r.force;
                    if (r.pass == 0) {
                        std::string name = shortName(r.sourceKind);
                        if (r.sourceKind == kind::kEwall)
                            name += " ( EW-" + NoText(r.sourceNo) + " )";
                        else if (r.sourceKind == kind::kPEwall)
                            name += " ( JW-" + NoText(r.sourceNo) + " )";
                        else if (r.sourceKind == kind::kColm)
                            name += ColumnFromAbove(s, r.sourceNo);
                        AppendLeft(out, name, kName);
                        // A direct load has no beam to show, so its force stands both in the
                        // weight column and as the result.
                        AppendNum(out, r.force, "###0");
                        AppendEmpty(out, 3);
                        out += " =  ";
                        AppendNum(out, r.force, "###0");
                        out += kCrLf;
                        continue;
                    }
                    int32_t ref = r.sourceNo;
                    int lines = 0;
                    for (int step = 0; step < r.pass; ++step) {
                        const size_t idx = static_cast<size_t>(std::abs(ref));
                        if (idx < 1 || idx > f.breakdowns.size()) break;
                        const LoadBreakdownRecord& b = f.breakdowns[idx - 1];
                        const int kb = b.Ltype;
                        Reaction re = ReactionOf(b, ref);
                        // The kind is compared with its sign and without an offset, unlike in the
                        // vertical text; a kind outside these five ends the chain before a line is
                        // printed.
                        if (kb != 1 && kb != 2 && kb != 16 && kb != 3 && kb != 4) break;
                        if (kb == 3 || kb == 4) re.mark = " ";
                        std::string name = shortName(kb);
                        if (kb == kind::kColm) name += ColumnFromAbove(s, b.ReNo);
                        if (lines != 0) AppendBlanks(out, 73);
                        AppendLeft(out, name, kName);
                        AppendNum(out, b.we, "####");
                        // Kinds 3 and 4 have no end distances to show, and kind 4 no length
                        // either. Blanks make up three fields in each case, which keeps the
                        // reactions aligned.
                        if (kb == 3 || kb == 4) {
                            AppendEmpty(out, 2);
                        } else {
                            AppendD3(out, b.a);
                            AppendD3(out, b.b);
                        }
                        if (kb == 4)
                            AppendEmpty(out);
                        else
                            AppendD3(out, b.L);
                        out += " = ";
                        out += re.mark;
                        AppendNum(out, re.value, "####");
                        out += kCrLf;
                        ++lines;
                        // Besides a column, a bearing wall ends the chain here, whatever its ReNo
                        // holds.
                        if (kb == kind::kColm || kb == kind::kEwall || b.ReNo == 0) break;
                        ref = b.ReNo;
                    }
                    if (lines == 1) out += kCrLf;
                }
                AppendTotal(out, 44, 16, 45, total);
            }
        }
    }
    if (!WriteText(WorkFilePath(WorkFileName(kHorizontalTextName, k)), out))
        throw LoadWorkFileError("軸力の内訳ファイル " + WorkFileName(kHorizontalTextName, k) +
                                " を書けませんでした。");
}

}  // namespace zel
