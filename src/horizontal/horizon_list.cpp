// The diaphragm specification list: its file (.hor), the current file of
// the settings, the project-file keys and the report's specification table.
// A file is read into a new list that replaces the old one only when the
// read succeeded.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/answer_window.h"
#include "common/field_values.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "common/vqmylib_text.h"
#include "horizontal/vqhorizon.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_file.h"
#include "specs/list_text.h"

namespace zel {

namespace {

// Holds the specification rows twice, as parsed records in rec_ and as the original lines in raw_,
// both numbered from 1 with slot 0 blank. SiyouListRead replaces the pair from a file,
// SiyouListSet changes or appends a row, and Save writes the raw lines to the project text. Floor
// members refer to rows by number, so a row has to keep its place even when it is blank or
// unreadable. SiyouList and SiyouPrint load the current file themselves when the list is empty.
// The free functions at the end derive limits and values for the data check from the same rows.
constexpr const char* kCrLf = "\r\n";

bool FileExists(const std::string& path) {
    // The error_code overload reports an unreadable path as false instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The record of a line: missing fields stay empty or 0.
HorizonSiyou Parse(const std::string& line, bool kubunAsNumber) {
    HorizonSiyou r;
    const std::vector<std::string> f = SplitFields(line);
    if (!f.empty()) r.name = f[0];
    if (f.size() > 1) {
        // A number beyond any class reads as 0, as unreadable text does.
        const double k = RoundHalfEven(Val(f[1]));
        // Lines from a file keep the class as written, while lines set by the program are reduced
        // to a whole number, for example "1.6" to "2". The bound keeps the cast to an integer
        // within range.
        r.kubun = !kubunAsNumber                 ? f[1]
                  : std::fabs(k) <= 2147483647.0 ? std::to_string(static_cast<int64_t>(k))
                                                 : "0";
    }
    if (f.size() > 2) {
        const float v = static_cast<float>(Val(f[2]));
        // A value too large for a float becomes infinite in the cast and is stored as 0, so later
        // sums and comparisons stay finite.
        r.value = std::isfinite(v) ? v : 0.0f;
    }
    if (f.size() > 3) r.siyou = MarkToBreaks(f[3]);
    return r;
}

}  // namespace

// The settings entry comes first, then the file last read or set if it still exists, then the
// sample list in the program folder. A missing file is reported but its name is still returned, so
// the caller has to check it again.
std::string VQHorizon::SiyouListFileName() const {
    std::string name = Platform::Settings().Get(kHorizonSection, "FileName");
    if (name.empty() && FileExists(siyouFile_)) name = siyouFile_;
    if (name.empty()) name = VQmyLib::MkFullPathName(ProgramFolder(), "database/sample.hor");
    if (!FileExists(name))
        MsgBox(std::string("水平構面の仕様のファイルが存在しません。") + kCrLf +
               "ファイルの仕様により設定ください。");
    return name;
}

// An empty name clears the remembered file. A name that does not exist is ignored and the earlier
// one stays.
void VQHorizon::SiyouListFileName(const std::string& name) {
    if (name.empty())
        siyouFile_.clear();
    else if (FileExists(name))
        siyouFile_ = name;
}

bool VQHorizon::SiyouListRead(std::string& fileName) {
    std::string path = fileName;
    if (path.empty()) {
        // An empty name means loading on demand. A list that already has rows is left alone, and
        // the false returned here comes without a message.
        if (count_ > 0) return false;
        path = SiyouListFileName();
    }
    if (!FileExists(path)) {
        MsgBox(path.empty() ? std::string("ﾌｧｲﾙ名が不正です。") : path + "が見つかりません。",
               kCritical);
        return false;
    }
    std::string text, error;
    if (!ReadListText(path, text, error)) {
        MsgBox(error, kCritical);
        return false;
    }
    // The first line has to contain HORIZON, in upper or lower case, before the entries are read.
    if (AsciiUpper(FirstLine(text)).find("HORIZON") == std::string::npos) {
        MsgBox("水平構面仕様設定ファイルではありません。", kCritical);
        return false;
    }
    EntryLines e;
    if (!ReadEntryLines(path, text, e, error)) {
        MsgBox(error, kCritical);
        return false;
    }
    if (e.lines.empty()) {
        VQError m;
        std::string t = std::string("水平構面のファイルの読み込みに失敗しました。") + kCrLf +
                        "水平構面のファイルを再設定してください。" + kCrLf;
        m.VQ_Msg(t, 0);
        Answers().AnswerSet(m.Caption(), m.GetErrMsg(1), nullptr, 0);
        return false;
    }
    // Everything is built in local vectors with one extra slot, because rows are numbered from 1.
    std::vector<HorizonSiyou> rec(e.lines.size() + 1);
    std::vector<std::string> raw(e.lines.size() + 1);
    std::string warnings;
    for (size_t k = 0; k < e.lines.size(); ++k) {
        raw[k + 1] = e.lines[k];
        // A blank line still uses up a number: its slot stays empty and the following rows keep
        // theirs.
        if (e.lines[k].empty()) continue;
        // An entry whose number its field cannot hold keeps its place
        // (members name entries by position) without values.
        const std::vector<std::string> f = SplitFields(e.lines[k]);
        const char* field = f.size() > 1 && CodeFieldOverflows(f[1])    ? "区分"
                            : f.size() > 2 && FloatFieldOverflows(f[2]) ? "⊿Qa"
                                                                        : nullptr;
        if (field) {
            warnings += path + " の " + std::to_string(e.lineNo[k]) + " 行目（仕様No." +
                        std::to_string(k + 1) + "）は" + field +
                        "の値が範囲を超えているため、この仕様を読み込みませんでした。" + kCrLf;
            // The original text is already in raw_, so SiyouList and Save still give the line back
            // although its record has no values.
            continue;
        }
        rec[k + 1] = Parse(e.lines[k], false);
    }
    // Rows that were left out cause a warning but do not make the read fail.
    if (!warnings.empty()) {
        VQError m;
        m.VQ_ErrMsg(home::kRun, warnings, 1);
        Answers().AnswerSet(m.Caption(), m.GetErrMsg(1), nullptr, 0);
    }
    // The failure returns lie above this point, so records, raw lines, count and file name change
    // together or not at all.
    rec_ = std::move(rec);
    raw_ = std::move(raw);
    count_ = static_cast<int16_t>(e.lines.size());
    siyouFile_ = path;
    return true;
}

// Returns the line as it was read or set, not the parsed record. A number outside 1 to the count
// gives an empty string.
std::string VQHorizon::SiyouList(int16_t n) {
    if (count_ == 0) {
        std::string none;
        SiyouListRead(none);
    }
    return n >= 1 && n <= count_ ? raw_[static_cast<size_t>(n)] : "";
}

void VQHorizon::SiyouListSet(int16_t index, const std::string& line) {
    if (line.empty() || index < 0) return;
    // Index 0 or one past the end appends, so no gap can arise: with 5 rows, index 9 is stored as
    // row 6.
    if (index == 0 || index > count_) {
        // The count is an int16_t, and one more row would overflow it.
        if (count_ == INT16_MAX) return;
        index = ++count_;
        // Storage shrinks to the new count when it grows again after a clear.
        rec_.resize(static_cast<size_t>(count_) + 1);
        raw_.resize(static_cast<size_t>(count_) + 1);
    }
    // A short line must not keep the fields of the record it replaces.
    rec_[static_cast<size_t>(index)] = Parse(line, true);
    // The raw line keeps its own wording, even where the record holds a rounded class. Save writes
    // this text.
    raw_[static_cast<size_t>(index)] = line;
    DocumentChanged(owner_);
}

std::string VQHorizon::Name(int16_t n) const {
    const HorizonSiyou* r = Rec(n);
    return r ? r->name : "";
}

int16_t VQHorizon::Kubun(int16_t n) const {
    const HorizonSiyou* r = Rec(n);
    if (!r) return 0;
    const double k = RoundHalfEven(Val(r->kubun));
    // The clamp comes before the cast because converting an out-of-range double to int16_t is
    // undefined. A class of 99999 therefore reads as 32767.
    return std::isfinite(k) ? static_cast<int16_t>(std::clamp(k, -32768.0, 32767.0)) : int16_t{0};
}

float VQHorizon::Value(int16_t n) const {
    const HorizonSiyou* r = Rec(n);
    return r ? r->value : 0.0f;
}

std::string VQHorizon::Siyou(int16_t n) const {
    const HorizonSiyou* r = Rec(n);
    return r ? r->siyou : "";
}

void VQHorizon::Save(std::string& out) const {
    // An empty list writes no keys at all, not a count of 0.
    if (count_ <= 0) return;
    out += "HORIZONCOUNT = ";
    out += std::to_string(count_);
    out += kCrLf;
    for (int16_t i = 1; i <= count_; ++i) {
        // An empty record is written with its fields: the reader skips an
        // empty line, and every later specification would move up one place.
        const std::string& l = raw_[static_cast<size_t>(i)];
        // Only the first row carries the key and the others begin with " = ". Two rows give a
        // HORIZONCOUNT line, a "HORIZONLIST = ..." line and a " = ..." line.
        if (i == 1) out += "HORIZONLIST";
        out += " = ";
        out += l.empty() ? std::string_view(",,,") : std::string_view(l);
        out += kCrLf;
    }
}

// Returns n itself when a floor member or polygon names the row, else 0, so the result serves as
// both a flag and a number.
int16_t VQHorizon::HorizonSiyouUsed(int16_t n) {
    if (n <= 0) return 0;
    const int top = gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount;
    bool used = false;
    // Row numbers are stored in float fields and have to be rounded before they are compared.
    auto refers = [&](float a, float b) { used |= RoundHalfEven(a) == n || RoundHalfEven(b) == n; };
    // A storey's floor lies one level above it, so with first wood storey 1 and top storey 2 the
    // levels searched are 2 and 3.
    for (int level = std::max<int>(gModel.FirstWoodStorey, 1) + 1; level <= top + 1 && !used;
         ++level) {
        EachUsedMember(kind::kYukaGousei, level,
                       [&](int32_t, const MemberRec& m) { refers(m.p2, m.p3); });
        EachUsedPoly(kind::kGousei3, level, [&](int32_t, const PolyRec& p) { refers(p.p2, p.p3); });
    }
    return used ? n : int16_t{0};
}

int16_t VQHorizon::SiyouPrint(bool usedOnly, const std::string& title, int16_t& markOrder) {
    if (count_ == 0) {
        std::string none;
        SiyouListRead(none);
    }
    std::string rows;
    int lines = 0;
    for (int16_t i = 1; i <= count_; ++i) {
        // Row numbers are not printed, so leaving out unused rows needs no renumbering.
        if (usedOnly && HorizonSiyouUsed(i) == 0) continue;
        const std::string row = VQmyLib::ChrFormat(VQmyLib::StrLenSet(Name(i), 8), 8, 0) +
                                Rec(i)->kubun + "    " + FormatNumber(Value(i), "0.00") + "    " +
                                VQmyLib::CutLineSpace(Siyou(i), 92, 21);
        if (!rows.empty()) rows += kCrLf;
        rows += row;
        ++lines;
    }
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);
    float y = 0;
    // Estimates the space for the rows plus ten more lines and a margin, and turns the page before
    // the heading if it does not fit, so heading and table stay together.
    if (p.CurrentMaxY() + 130 + static_cast<float>(lines + 10) * p.LineHeight() > p.PrintAreaY())
        p.EndPage();
    else if (p.PageHasContent())
        y = p.CurrentMaxY() + 15;
    const std::string heading = title.empty() ? std::string("水平構面仕様") : title;
    p.OutOneLine(0, y, heading);
    // An order of 0 or more is handed on for the page marker, as it is when zoning is off.
    // Otherwise -1 places a plain marker and lower values place none.
    if (markOrder >= 0 || gModel.ZoningSetting == 0)
        p.PageMarker(heading, y, markOrder);
    else if (markOrder == -1)
        p.PageMarker(heading, y, -1);
    const std::string blanks(7, ' ');
    // The legend, then the table's header (its fifth line) over the rows.
    p.OutPutTable(0, y + 5,
                  "水平構面区分" + blanks + "1 : 床水平構面" + blanks + "2 : 勾配屋根水平構面" +
                      blanks + "3 : 火打ち水平構面" + kCrLf + kCrLf +
                      "    ⊿Qa : 単位許容せん断耐力　kN/m" + kCrLf + kCrLf +
                      "略称  区分   ⊿Qa    仕様",
                  {{4, 1}});
    if (!rows.empty()) p.OutPutBox(0, p.CurrentY(), rows);
    return static_cast<int16_t>(p.pageCount());
}

// ---- the rows as the data check holds them ----

DesignRule DiaphragmQaRule(const VQHorizon* h) {
    // A pick of the panel adds a floor or roof row and a brace row.
    double floor = 0, brace = 0;
    if (h)
        for (int16_t n = 1; n <= h->Count(); ++n) {
            // The panel offers only the rows of 区分 1..3.
            const int16_t kubun = h->Kubun(n);
            if (kubun < 1 || kubun > 3) continue;
            const double v = DesignValueOf(h->Value(n));
            // Written as a negated range, so a NaN is refused as well as 0, negative and oversized
            // values.
            if (!(v > 0 && v <= kDiaphragmQaRowMost)) continue;
            // Classes 1 and 2 compete for one maximum and class 3 has its own, because a floor and
            // a roof row are not added together.
            double& most = kubun == 3 ? brace : floor;
            most = std::max(most, v);
        }
    DesignRule r;
    r.name = "⊿Qa";
    r.lower = 0.0;
    // Largest floor or roof row 2.50 and largest brace row 0.80 give an upper limit of 3.30.
    // Without a usable row the limit is twice the most that a single row may have.
    r.upper = floor + brace > 0 ? RoundHalfEven(floor + brace, 2) : 2 * kDiaphragmQaRowMost;
    r.decimals = 2;
    return r;
}

// The text explains to the user how DiaphragmQaRule forms its upper limit, so the two have to be
// changed together.
std::string DiaphragmQaMend() {
    return "上限はﾌﾟﾛｼﾞｪｸﾄの水平構面ﾘｽﾄの 床・ﾔﾈ と 火打ち の⊿Qaの最大値の和です。"
           "より大きな値は ﾂｰﾙ → 水平構面仕様編集 でﾘｽﾄに行を追加し、"
           "ﾌﾟﾛｼﾞｪｸﾄに保存してから選んでください。";
}

DesignRule DiaphragmRowRule(const VQHorizon* h, const std::string& name) {
    const int16_t count = h ? h->Count() : int16_t{0};
    // Row 0 is allowed and names no specification. Without a list to measure against, the limit is
    // the largest int16_t.
    return RowRule(name, 0, count > 0 ? count : 32767);
}

void DiaphragmKubunValues(const VQHorizon& h, FieldSink& out) {
    if (h.Count() <= 0) return;
    // Marks rows first and reports them afterwards, so a row named by many members is passed on
    // once.
    std::vector<bool> named(static_cast<size_t>(h.Count()) + 1, false);
    auto name = [&](float row) {
        const double r = RoundHalfEven(row);
        // The range test comes before the cast to an index. Row 0 and numbers beyond the list are
        // skipped.
        if (r >= 1 && r <= h.Count()) named[static_cast<size_t>(r)] = true;
    };
    for (int16_t l = 1; l <= gModel.StoreyCount + 1; ++l) {
        EachUsedMember(kind::kYukaGousei, l, [&](int32_t, const MemberRec& m) {
            name(m.p2);
            name(m.p3);
        });
        EachUsedPoly(kind::kGousei3, l, [&](int32_t, const PolyRec& p) {
            name(p.p2);
            name(p.p3);
        });
    }
    for (int16_t n = 1; n <= h.Count(); ++n)
        if (named[static_cast<size_t>(n)])
            out.Add(double(h.Kubun(n)), [&] {
                return "水平構面 " + std::to_string(n) + " " + h.Name(n) + " の区分 " +
                       FieldTag("HORIZONLIST", 2);
            });
}

}  // namespace zel
