// The specification lists held by the project: storing and parsing entry
// lines, the entry getters with their lazy reading, the current file names,
// the hand-over with the hardware list and the older project format, and
// the list keys of the project file.
#include <algorithm>
#include <filesystem>
#include <new>

#include "common/field_values.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "model/member_text.h"
#include "platform/platform.h"
#include "project/field_line.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "specs/spec_fields.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel {

namespace specfield {

namespace {

// A field as its own text, for the readings that take one.
std::string Text(const std::string& f) { return f; }
std::string Text(std::string_view f) { return std::string(f); }
const std::string& Own(const std::string& f) { return f; }
std::string Own(std::string_view f) { return std::string(f); }

// The field rules over the fields as strings (the list files) or as views
// of the stored line (the project file): one rule for both.
template <class Fields>
void BraceFieldsOf(BraceSpec& r, const Fields& f) {
    r.name = f[0];
    if (f.size() > 1) r.value = Num(Own(f[1]));
    if (f.size() >= 6) {
        r.kubun = Code(Own(f[2]));
        r.houkou = Code(Own(f[3]));
        r.board = Code(Own(f[4]));
        r.siyou = MarkToBreaks(Own(f[5]));
        return;
    }
    if (f.size() > 2) r.houkou = Code(Own(f[2]));
    if (f.size() > 3) r.kubun = Code(Own(f[3]));
    if (f.size() > 4) r.siyou = MarkToBreaks(Own(f[4]));
}

template <class Fields>
void HinBraceFieldsOf(HinBraceSpec& r, const Fields& f) {
    r.name = f[0];
    if (f.size() > 1) r.value = Num(Own(f[1]));
    if (f.size() > 2) r.kubun = Code(Own(f[2]));
    if (f.size() > 3) r.siyou = f[3];
    if (f.size() > 4) r.wh = Num(Own(f[4]));
    if (f.size() > 5) r.bh = Num(Own(f[5]));
    if (f.size() > 6) r.oh = Num(Own(f[6]));
}

template <class Fields>
void SigutiFieldsOf(SigutiSpec& r, const Fields& f, bool breaks) {
    r.name = f[0];
    if (f.size() > 1) r.nValue = Num(Own(f[1]));
    if (f.size() > 2) r.value = Num(Own(f[2]));
    if (f.size() > 3) r.kubun = f[3];
    if (f.size() > 4) r.siyou = breaks ? MarkToBreaks(Own(f[4])) : Text(f[4]);
}

}  // namespace

void BraceFields(BraceSpec& r, const std::vector<std::string>& f) { BraceFieldsOf(r, f); }
void HinBraceFields(HinBraceSpec& r, const std::vector<std::string>& f) { HinBraceFieldsOf(r, f); }
void SigutiFields(SigutiSpec& r, const std::vector<std::string>& f, bool breaks) {
    SigutiFieldsOf(r, f, breaks);
}

}  // namespace specfield

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kFileKey = "FileName";

// Stores the raw line at index (0 appends a new, empty record) and returns
// the record to parse it into; null when nothing was stored.
template <class Rec>
Rec* StoreRaw(SpecList<Rec>& l, int16_t index, const std::string& line) {
    if (line.empty() || index < 0) return nullptr;
    if (index == 0 || index > l.count) {
        if (l.count == INT16_MAX) {
            if (!l.overflowTold) {
                const std::string text =
                    "仕様の数が 32767 を超えるため、以降の仕様は登録されません。";
                if (ErrCollector())
                    ErrNgMsg(home::kRun, text);
                else
                    MsgBox(text, kExclamation);
            }
            l.overflowTold = true;
            return nullptr;
        }
        index = ++l.count;
        const size_t at = static_cast<size_t>(index);
        // Most often the lists grow by the one entry.
        if (l.raw.size() == at)
            l.raw.emplace_back();
        else
            l.raw.resize(at + 1);
        if (l.rec.size() == at)
            l.rec.emplace_back();
        else
            l.rec.resize(at + 1);
        l.rec[at] = Rec{};
    }
    l.raw[static_cast<size_t>(index)] = BreaksToMark(line);
    return &l.rec[static_cast<size_t>(index)];
}

// The fields of a stored line between its commas, as views of it.
std::vector<std::string_view> FieldViews(const std::string& line) {
    std::vector<std::string_view> out;
    out.reserve(8);  // the fields of every list's entry
    fields::Split(line, ',', out);
    return out;
}

// The raw line StoreRaw just stored for record r: the fields are split
// from it, not from the line marked again.
template <class Rec>
const std::string& RawOf(const SpecList<Rec>& l, const Rec* r) {
    return l.raw[static_cast<size_t>(r - l.rec.data())];
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The current file of a list: the settings value, else the held name when
// its file exists, else the sample under the program folder. Tells the user
// when that file is missing while the list is empty.
std::string CurrentFile(const char* section, const std::string& held, const char* sample, bool tell,
                        const char* missingText) {
    std::string name = Platform::Settings().Get(section, kFileKey);
    if (name.empty() && FileExists(held)) name = held;
    if (name.empty()) name = VQmyLib::MkFullPathName(ProgramFolder(), sample);
    if (tell && !FileExists(name))
        MsgBox(std::string(missingText) + kCrLf + "ファイルの仕様により設定ください。");
    return name;
}

void HeldFileSet(std::string& held, const std::string& name) {
    if (name.empty())
        held.clear();
    else if (FileExists(name))
        held = name;
}

// One list's keys: the count and the raw lines, the first under its key and
// the rest as continuation lines. An empty entry is written in full, since
// the reader skips a line without a value and every later entry would move.
template <class Rec>
void ListKeys(std::string& out, const SpecList<Rec>& l, const char* countKey, const char* listKey,
              const char* emptyEntry) {
    if (l.count <= 0) return;
    out += countKey;
    out += " = ";
    out += std::to_string(l.count);
    out += kCrLf;
    for (int16_t i = 1; i <= l.count && i < static_cast<int16_t>(l.raw.size()); ++i) {
        const std::string& raw = l.raw[static_cast<size_t>(i)];
        if (i == 1) out += listKey;
        out += " = ";
        out += raw.empty() ? std::string_view(emptyEntry) : std::string_view(raw);
        out += kCrLf;
    }
}

}  // namespace

// ---- storing one entry ----

void VQEJiku::BraceListSet(int16_t index, const std::string& line) {
    if (BraceSpec* r = StoreRaw(brace_, index, line)) {
        specfield::BraceFieldsOf(*r, FieldViews(RawOf(brace_, r)));
        DocumentChanged(owner_);
    }
}

void VQEJiku::HinBraceList(int16_t index, const std::string& line) {
    if (HinBraceSpec* r = StoreRaw(hinBrace_, index, line)) {
        specfield::HinBraceFieldsOf(*r, FieldViews(RawOf(hinBrace_, r)));
        DocumentChanged(owner_);
    }
}

void VQEJiku::SigutiListSet(int16_t index, const std::string& line) {
    if (SigutiSpec* r = StoreRaw(siguti_, index, line)) {
        specfield::SigutiFieldsOf(*r, FieldViews(RawOf(siguti_, r)), false);
        DocumentChanged(owner_);
    }
}

// ---- entries ----

const BraceSpec* VQEJiku::BraceEntry(int16_t i) {
    if (i <= 0) return nullptr;
    if (brace_.count == 0) BraceListRead("");
    return brace_.At(i);
}

const SigutiSpec* VQEJiku::SigutiRecord(int16_t i) {
    if (i <= 0) return nullptr;
    if (siguti_.count == 0) SigutiListRead("");
    return siguti_.At(i);
}

std::string VQEJiku::BraceName(int16_t i) {
    const BraceSpec* r = BraceEntry(i);
    return r ? r->name : std::string();
}
float VQEJiku::BraceValue(int16_t i) {
    const BraceSpec* r = BraceEntry(i);
    return r ? r->value : 0.0f;
}
int16_t VQEJiku::BraceKubun(int16_t i) {
    const BraceSpec* r = BraceEntry(i);
    return r ? r->kubun : int16_t{0};
}
int16_t VQEJiku::BraceHoukou(int16_t i) {
    const BraceSpec* r = BraceEntry(i);
    return r ? r->houkou : int16_t{0};
}
int16_t VQEJiku::BraceBoard(int16_t i) {
    const BraceSpec* r = BraceEntry(i);
    return r ? r->board : int16_t{0};
}
std::string VQEJiku::BraceSiyou(int16_t i) {
    const BraceSpec* r = BraceEntry(i);
    return r ? r->siyou : std::string();
}

std::string VQEJiku::BraceList(int16_t i) {
    const BraceSpec* r = BraceEntry(i);
    if (!r) return "";
    return JoinFields({r->name, ShortestText(r->value), std::to_string(r->kubun),
                       std::to_string(r->houkou), std::to_string(r->board), r->siyou});
}

std::string_view VQEJiku::BraceRaw(int16_t i) {
    return BraceEntry(i) ? std::string_view(brace_.raw[static_cast<size_t>(i)])
                         : std::string_view();
}

std::string VQEJiku::SigutiName(int16_t i) {
    const SigutiSpec* r = SigutiRecord(i);
    return r ? r->name : std::string();
}

std::string VQEJiku::SigutiList(int16_t i) {
    return SigutiRecord(i) ? siguti_.raw[static_cast<size_t>(i)] : std::string();
}

std::string VQEJiku::HinBraceName(int16_t i) const {
    const HinBraceSpec* r = hinBrace_.At(i);
    return r ? r->name : std::string();
}
float VQEJiku::HinBraceValue(int16_t i) const {
    const HinBraceSpec* r = hinBrace_.At(i);
    return r ? r->value : 0.0f;
}
int16_t VQEJiku::HinBraceKubun(int16_t i) const {
    const HinBraceSpec* r = hinBrace_.At(i);
    return r ? r->kubun : int16_t{0};
}
float VQEJiku::HinBraceWH(int16_t i) const {
    const HinBraceSpec* r = hinBrace_.At(i);
    return r ? r->wh : 0.0f;
}
float VQEJiku::HinBraceBH(int16_t i) const {
    const HinBraceSpec* r = hinBrace_.At(i);
    return r ? r->bh : 0.0f;
}
float VQEJiku::HinBraceOH(int16_t i) const {
    const HinBraceSpec* r = hinBrace_.At(i);
    return r ? r->oh : 0.0f;
}
std::string VQEJiku::HinBraceSiyou(int16_t i) const {
    const HinBraceSpec* r = hinBrace_.At(i);
    return r ? r->siyou : std::string();
}
std::string VQEJiku::HinBraceList(int16_t i) const {
    return i >= 1 && i < static_cast<int16_t>(hinBrace_.raw.size())
               ? hinBrace_.raw[static_cast<size_t>(i)]
               : std::string();
}

// ---- counts ----

void VQEJiku::BraceCountClear() {
    brace_.count = 0;
    DocumentChanged(owner_);
}
void VQEJiku::HinBraceCountClear() {
    hinBrace_.count = 0;
    DocumentChanged(owner_);
}
void VQEJiku::SigutiCountClear() {
    siguti_.count = 0;
    DocumentChanged(owner_);
}

void VQEJiku::HinBraceListReset(int16_t max) {
    if (max < 0) max = 0;
    hinBrace_.raw.assign(static_cast<size_t>(max) + 1, std::string());
    hinBrace_.rec.assign(static_cast<size_t>(max) + 1, HinBraceSpec{});
    // A count in use follows the new size, as its getter would.
    if (hinBrace_.count > 0) hinBrace_.count = max;
}

// ---- current files ----

std::string VQEJiku::BraceListFileName() {
    return CurrentFile("EWALLLIST", brace_.fileName, "database/sample.vqe", brace_.count == 0,
                       "耐力壁の仕様のファイルが存在しません。");
}
void VQEJiku::BraceListFileName(const std::string& name) { HeldFileSet(brace_.fileName, name); }

std::string VQEJiku::HinBraceListFileName() {
    return CurrentFile("HINBRACE", hinBrace_.fileName, "database/sample.hin",
                       hinBrace_.count == 0 && calcPEwall_ != 0,
                       "準耐力壁仕様ファイルが存在しません。");
}
void VQEJiku::HinBraceListFileName(const std::string& name) {
    HeldFileSet(hinBrace_.fileName, name);
}

std::string VQEJiku::SigutiListFileName() {
    return CurrentFile("SIGUTI", siguti_.fileName, "database/sample.vqj", siguti_.count == 0,
                       "告示１４６０ 仕口の仕様のファイルが存在しません。");
}
void VQEJiku::SigutiListFileName(const std::string& name) { HeldFileSet(siguti_.fileName, name); }

// ---- transfers at the end of a project read ----

void VQEJiku::VqiEWallSet(const VQGene* gene) {
    if (!gene || gene->EwallCount() == 0) return;
    BraceCountClear();
    for (int16_t i = 1; i <= gene->EwallCount(); ++i)
        BraceListSet(0, JoinFields({gene->EwallShortName(i), ShortestText(gene->EwallValue(i)),
                                    "-1", "-1", gene->EwallName(i)}));
}

int16_t VQEJiku::VqiSigutiSet() {
    VQShd* shd = shd_;
    if (!shd) return 0;
    // Joint entries the project carries keep their N values: the hardware
    // list follows them, not the other way round.
    if (siguti_.count > 0) {
        shd->CountClear();
        for (int16_t i = 1; i <= siguti_.count; ++i) {
            const SigutiSpec& r = siguti_.rec[static_cast<size_t>(i)];
            std::string line;
            AppendFields(line, {r.name, ShortestText(r.nValue), ShortestText(r.value), r.kubun,
                                BreaksToMark(r.siyou)});
            shd->KanamonoAdd(line, VQShd::kJointFileOrder);
        }
        return siguti_.count;
    }
    const int16_t n = shd->KanamonoCount();
    if (n == 0) return 0;
    SigutiCountClear();
    for (int16_t i = 1; i <= n; ++i)
        SigutiListSet(
            0, JoinFields({shd->KanamonoKigou(i), "-1", ShortestText(shd->KanamonoValue(i)), "-1",
                           shd->KanamonoSiyou(i)}));
    return n;
}

// ---- project file ----

int16_t VQEJiku::Save(std::string& out) {
    // Written straight into out; a save that fails leaves nothing of it.
    const size_t mark = out.size();
    try {
        ListKeys(out, brace_, "BRACECOUNT", "BRACELIST", ",0,0,0,0,");
        ListKeys(out, hinBrace_, "HINBRACECOUNT", "HINBRACELIST", ",0,0,,0,0,0");
        ListKeys(out, siguti_, "SIGUTICOUNT", "SUGUTILIST", ",-1,0,,");
        if (owner_)
            out += "ZAISUJIKAIHOUKOU = " + std::to_string(owner_->CalcCondition_V(5)) + kCrLf;
        out += std::string("QUATEREWCHECK = ") + (quaterCheck_ ? "True" : "False") + kCrLf;
        return -1;
    } catch (const std::exception& e) {
        out.resize(mark);
        ErrFatalMsg(home::kRun, std::string("筋かい保存 : ") + e.what(), "エラーメッセージ");
        return 0;
    }
}

void VQEJiku::KanamonoComment(const std::string& text) {
    kanamonoComment_ = BreaksToMark(text);
    DocumentChanged(owner_);
}

void BraceCodeValues(VQEJiku& j, int code, FieldSink& out) {
    static const char* const names[] = {"区分", "方向", "面材"};
    for (int16_t i = 1; i <= j.BraceCount(); ++i) {
        // As the file holds the code, in whichever field the line's form
        // puts it (a line of five fields has no board code: 0); a number
        // rounded as the reader rounds it, a text as itself. The fields are
        // found in place: the value check asks this of every entry thrice.
        const std::string_view raw = j.BraceRaw(i);
        std::string_view f[6];
        size_t count = 0;
        for (size_t start = 0; count < 6; ++count) {
            const size_t comma = raw.find(',', start);
            f[count] =
                raw.substr(start, comma == std::string_view::npos ? raw.npos : comma - start);
            if (comma == std::string_view::npos) {
                ++count;
                break;
            }
            start = comma + 1;
        }
        const bool six = count >= 6;
        const size_t at = code == 0 ? (six ? 2 : 3) : code == 1 ? (six ? 3 : 2) : (six ? 4 : 99);
        const std::string_view text = at < count ? FieldSink::Trimmed(f[at]) : "0";
        auto name = [&] {
            return "耐力壁 " + std::to_string(i) + " " + j.BraceName(i) + " の筋かいの区分 (" +
                   names[code] + ") [BRACELIST]";
        };
        // Nearly every code is a few plain digits, its own value.
        if (!text.empty() && text.size() <= 9 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            int32_t v = 0;
            for (char c : text) v = v * 10 + (c - '0');
            out.Add(static_cast<double>(v), name);
        } else if (text.empty() || IsNumeric(text))
            out.Add(RoundHalfEven(Val(text)), name);
        else
            out.AddText(text, name);
    }
}

}  // namespace zel
