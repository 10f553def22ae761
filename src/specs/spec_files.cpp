// Readers of the specification list files. A reader reads the whole file
// into a new list and swaps it in only when it succeeded; a file it cannot
// read is left as it is, except that the failure path of the bearing-wall
// and joint lists puts the program's backup copy in place of a file that
// holds no entries.
#include "specs/spec_files.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/apptype.h"
#include "common/fileio.h"
#include "common/progfolder.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "specs/list_text.h"
#include "specs/spec_fields.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
// The quasi-wall reader says the same as the bearing-wall one.
constexpr const char* kWallReadFailed =
    "耐力壁の設定ファイルの読み込みに失敗しました。\r\n"
    "耐力壁の設定ファイルを再設定してください。\r\n\r\n";
// Far above any real list (32767 entries of a few hundred bytes).
constexpr std::size_t kMaxListBytes = 64u * 1024u * 1024u;

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string AsciiUpper(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

namespace {

// Calls f(line, lineNumber) for every line of the text (CR LF, LF or CR
// ends a line); stops when f returns false.
template <class F>
void EachLine(std::string_view text, F&& f) {
    std::size_t start = 0;
    int32_t no = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = n;
        if (!f(text.substr(start, end - start), ++no)) return;
        if (end < n && text[end] == '\r' && end + 1 < n && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
}

}  // namespace

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, std::min(text.find_first_of("\r\n"), text.size()));
}

bool ReadListText(const std::string& path, std::string& text, std::string& error) {
    std::string bytes;
    if (!ReadFileAll(path, bytes, &error, kMaxListBytes)) return false;
    if (bytes.find('\0') != std::string::npos) {
        error = path + " はテキストファイルではありません。";
        return false;
    }
    Conversion c = Cp932ToUtf8(bytes);
    if (!c.ok) {
        int32_t line = 1;
        for (std::size_t i = 0; i < c.errorOffset && i < bytes.size(); ++i)
            if (bytes[i] == '\n') ++line;
        error = path + " の " + std::to_string(line) + " 行目に CP932 でない文字があります。";
        return false;
    }
    text = std::move(c.text);
    return true;
}

bool ReadEntryLines(const std::string& path, const std::string& text, EntryLines& out,
                    std::string& error) {
    bool inData = false;
    int32_t count = 0;
    auto scan = [&](bool keep) {
        inData = false;
        EachLine(text, [&](std::string_view line, int32_t no) {
            if (no == 1) return true;
            if (!inData) {
                inData = AsciiUpper(line) == "[DATA]";
                return true;
            }
            if (line == kEndMark) return false;
            if (keep) {
                out.lines.emplace_back(line);
                out.lineNo.push_back(no);
            } else {
                ++count;
            }
            return true;
        });
    };
    scan(false);
    if (count > INT16_MAX) {
        error = path + " は仕様の数が " + std::to_string(count) +
                " あり、登録できる数（32767）を超えています。";
        return false;
    }
    out.lines.reserve(static_cast<std::size_t>(count));
    out.lineNo.reserve(static_cast<std::size_t>(count));
    scan(true);
    return true;
}

namespace {

// The reader's own message collector, shown in the answer window when the
// reader ends.
class ReaderMessages {
public:
    ReaderMessages() = default;
    ReaderMessages(const ReaderMessages&) = delete;
    ReaderMessages& operator=(const ReaderMessages&) = delete;
    ~ReaderMessages() {
        try {
            const std::string text = c_.GetErrMsg(1);
            if (!text.empty()) Answers().AnswerSet(c_.Caption(), text, nullptr, 0);
        } catch (...) {
        }
    }
    void Add(const std::string& text) { c_.VQ_ErrMsg(text, 0); }
    void Warn(const std::string& text) { c_.VQ_ErrMsg(text, 1); }

private:
    VQError c_;
};

std::string LineText(const std::string& path, int32_t lineNo, int16_t entry) {
    return path + " の " + std::to_string(lineNo) + " 行目（仕様No." + std::to_string(entry) + "）";
}

// Puts the program's backup of a list in place of the file that failed.
void BackupOver(ReaderMessages& m, const std::string& target, const char* backupName) {
    if (target.empty()) return;
    const std::string backup =
        VQmyLib::MkFullPathName(ProgramFolder(), std::string("database/") + backupName);
    if (!FileExists(backup)) {
        m.Add("ﾊﾞｯｸｱｯﾌﾟ設定ﾌｧｲﾙがみつかりません");
        return;
    }
    std::string bytes, why;
    if (!ReadFileAll(backup, bytes, &why, kMaxListBytes) || !WriteFileAtomic(target, bytes, &why)) {
        m.Add(why);
        return;
    }
    m.Add(target + " をバックアップ " + backup + " の内容に置き換えました。");
}

// Warnings of a quasi-wall or joint line: too few fields, or text where a
// number belongs (fields given by their 0-based positions).
void FieldWarnings(ReaderMessages& m, const std::string& where, const std::vector<std::string>& f,
                   std::size_t expected, std::initializer_list<std::size_t> numeric) {
    if (f.size() < expected) {
        m.Warn(where + "は項目の数が足りません（" + std::to_string(expected) + " 項目）。");
    }
    for (std::size_t k : numeric) {
        if (k < f.size() && !IsNumeric(f[k])) {
            m.Warn(where + "に数値でない項目があります。");
            return;
        }
    }
}

// Reads the entry lines of an existing list file whose first line passes
// `tagged` (none: any); false after telling the user why not.
template <class Tagged>
bool ReadKnownList(const std::string& path, Tagged&& tagged, EntryLines& e,
                   const char* wrongKind = nullptr) {
    std::string text, error;
    if (!ReadListText(path, text, error)) {
        MsgBox(error, kCritical);
        return false;
    }
    if constexpr (!std::is_null_pointer_v<std::decay_t<Tagged>>) {
        if (!tagged(FirstLine(text))) {
            MsgBox(wrongKind, kCritical);
            return false;
        }
    }
    if (!ReadEntryLines(path, text, e, error)) {
        MsgBox(error, kCritical);
        return false;
    }
    return true;
}

// The new list of a file: line j is entry j with its raw line; `parse`
// fills the record of a non-empty line from its fields (and is told where
// the line stands, for its warnings). An empty line is an empty entry.
template <class Rec, class Parse>
SpecList<Rec> NewList(const std::string& path, const EntryLines& e, Parse&& parse) {
    SpecList<Rec> l;
    l.count = static_cast<int16_t>(e.lines.size());
    l.raw.resize(e.lines.size() + 1);
    l.rec.resize(e.lines.size() + 1);
    for (int16_t j = 1; j <= l.count; ++j) {
        const std::size_t k = static_cast<std::size_t>(j - 1);
        l.raw[k + 1] = e.lines[k];
        if (!e.lines[k].empty())
            parse(l.rec[k + 1], SplitFields(e.lines[k]), LineText(path, e.lineNo[k], j));
    }
    l.fileName = path;
    return l;
}

}  // namespace

// ---- bearing walls ----

int16_t EwallListFileType(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[10] = {};
    in.read(head, sizeof head);
    const std::string_view text(head, static_cast<std::size_t>(in.gcount()));
    if (text.rfind("EWALLLIST2", 0) == 0) return 1;
    if (text.rfind("EWALLLIST", 0) == 0) return 2;
    return 0;
}

int16_t VQEJiku::BraceListRead(const std::string& fileName) {
    std::string path = fileName;
    if (path.empty()) {
        if (brace_.count > 0) return 0;
        path = BraceListFileName();
    }
    if (!FileExists(path) || EwallListFileType(path) == 0) {
        MsgBox(path.empty()
                   ? std::string("空のﾌｧｲﾙ名は、不適切です。")
                   : path + kCrLf + "耐力壁仕様設定ﾌｧｲﾙでないか" + kCrLf + "ﾌｧｲﾙが見つかりません。",
               kCritical);
        return 0;
    }
    EntryLines e;
    if (!ReadKnownList(path, nullptr, e)) return 0;
    ReaderMessages m;
    if (e.lines.empty()) {
        m.Add(kWallReadFailed);
        BackupOver(m, path, "jikugumi.org");
        return 0;
    }
    brace_ = NewList<BraceSpec>(
        path, e, [&](BraceSpec& r, const std::vector<std::string>& f, const std::string& where) {
            if (f.size() == 5 || f.size() == 6) {
                specfield::BraceFields(r, f);
            } else {
                // Kept at its number (walls name their specification by it) as
                // an entry of multiplier 0; the raw line goes back unchanged.
                m.Warn(where +
                       "は項目の数が 5 でも 6 でもないため、壁倍率 0 の仕様として読み込みました。");
            }
        });
    DocumentChanged(owner_);
    return -1;
}

// ---- quasi-bearing walls ----

int16_t VQEJiku::HinBraceListRead(const std::string& fileName) {
    // The wall-quantity edition has no quasi-walls.
    if (CurrentAppType == kAppVedodiza) return 0;
    std::string path = fileName;
    if (path.empty()) {
        if (hinBrace_.count > 0) return 0;
        path = HinBraceListFileName();
    }
    EntryLines e;
    if (FileExists(path)) {
        const auto tagged = [](std::string_view first) {
            return first.find(HinBraceTopLine()) != std::string_view::npos;
        };
        if (!ReadKnownList(path, tagged, e, "準耐力壁仕様設定ファイルではありません。")) return 0;
    } else if (!fileName.empty()) {
        MsgBox(fileName + kCrLf + "ファイルが見つかりません。(HinBraceListRead)", kCritical);
        return 0;
    }
    ReaderMessages m;
    if (e.lines.empty()) {
        m.Add(kWallReadFailed);
        return 0;
    }
    hinBrace_ = NewList<HinBraceSpec>(
        path, e, [&](HinBraceSpec& r, const std::vector<std::string>& f, const std::string& where) {
            FieldWarnings(m, where, f, 7, {1, 2, 4, 5, 6});
            specfield::HinBraceFields(r, f);
        });
    DocumentChanged(owner_);
    return -1;
}

// ---- joint hardware ----

int16_t VQEJiku::SigutiListRead(const std::string& fileName) {
    std::string path = fileName;
    if (path.empty()) {
        if (siguti_.count > 0) return 0;
        path = SigutiListFileName();
    }
    EntryLines e;
    if (FileExists(path)) {
        const auto tagged = [](std::string_view first) {
            return AsciiUpper(first).find(SigutiTopLine()) != std::string::npos;
        };
        if (!ReadKnownList(path, tagged, e, "仕口仕様設定ファイルではありません。")) return 0;
    }
    ReaderMessages m;
    if (e.lines.empty()) {
        m.Add(std::string("仕口金物の設定ファイルの読み込みに失敗しました。") + kCrLf +
              "仕口金物の設定ファイルを再設定してください。" + kCrLf);
        BackupOver(m, path, "siguti.org");
        return 0;
    }
    if (shd_) shd_->KanamonoReset(e.lines);
    siguti_ = NewList<SigutiSpec>(
        path, e, [&](SigutiSpec& r, const std::vector<std::string>& f, const std::string& where) {
            FieldWarnings(m, where, f, 5, {1, 2});
            specfield::SigutiFields(r, f, true);
        });
    DocumentChanged(owner_);
    return -1;
}

int16_t VQEJiku::ListDataRead() {
    bool all = true;
    if (brace_.count == 0) all &= BraceListRead("") == -1;
    if (hinBrace_.count == 0) all &= HinBraceListRead("") == -1;
    if (siguti_.count == 0) all &= SigutiListRead("") == -1;
    return all ? -1 : 0;
}

// ---- placement comment ----

int16_t KanamonoCommentRead(const std::string& path, std::string& comment, std::string* error) {
    std::string text, why;
    if (!ReadListText(path, text, why)) {
        if (error) *error = why;
        return 0;
    }
    const std::string_view first = FirstLine(text);
    const std::size_t eq = first.find('=');
    if (TrimText(std::string(first.substr(0, eq))) != kKanamonoCommentTag) {
        if (error) *error = path + " は金物配置基準ファイルではありません。";
        return 0;
    }
    std::size_t start = first.size();
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
    std::string rest = text.substr(start);
    const std::size_t eof = rest.find(kEndMark);
    if (eof != std::string::npos) rest.erase(eof);
    // The line end of the comment's own line is not part of it.
    if (!rest.empty() && rest.back() == '\n') rest.pop_back();
    if (!rest.empty() && rest.back() == '\r') rest.pop_back();
    comment = MarkToBreaks(rest);
    return -1;
}

int16_t ProjectListCheck(VQEJiku& lists) {
    lists.ListDataRead();
    if (lists.BraceCount() > 0) return -1;
    MsgBox("耐力壁仕様ファイルの存在を確認ください。", kExclamation);
    return 0;
}

}  // namespace zel
