// Readers of the specification list files. A reader reads the whole file
// into a new list and swaps it in only when it succeeded; a file it cannot
// read is left as it is, except that the failure path of the bearing-wall
// and joint lists puts the program's backup copy in place of a file that
// holds no entries.
#include "specs/spec_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/report_chapter.h"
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
    // A longer line could not come back from the project file it goes into.
    if (const std::size_t n = LongLineNumber(bytes, kMaxListLine)) {
        error = path + " の " + std::to_string(n) + " 行目が長すぎます（" +
                std::to_string(kMaxListLine) + " バイトまで）。";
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

std::string ListMemoLine(std::string_view text) {
    std::string memo;
    EachLine(text, [&](std::string_view line, int32_t no) {
        if (no == 2) memo = line;
        return no < 2;
    });
    return memo;
}

bool FloatFieldOverflows(const std::string& field) {
    const double v = Val(field);
    return !std::isfinite(v) || std::fabs(v) > 3.4e38;
}

bool CodeFieldOverflows(const std::string& field) {
    const double v = RoundHalfEven(Val(field));
    return !std::isfinite(v) || v < -32768 || v > 32767;
}

bool ReadEntryLines(const std::string& path, const std::string& text, EntryLines& out,
                    std::string& error, bool memoLine) {
    bool inData = false;
    int32_t count = 0;
    const int32_t lastHeadLine = memoLine ? 2 : 1;
    auto scan = [&](bool keep) {
        inData = false;
        EachLine(text, [&](std::string_view line, int32_t no) {
            if (no <= lastHeadLine) return true;
            if (!inData) {
                const std::size_t end = line.find_last_not_of(" \t");
                inData = end != std::string_view::npos &&
                         AsciiUpper(line.substr(0, end + 1)) == "[DATA]";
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
    void Add(const std::string& text) { c_.VQ_ErrMsg(home::kRun, text, 0); }
    void Warn(const std::string& text) { c_.VQ_ErrMsg(home::kRun, text, 1); }

private:
    VQError c_;
};

std::string LineText(const std::string& path, int32_t lineNo, int16_t entry) {
    return path + " の " + std::to_string(lineNo) + " 行目（仕様No." + std::to_string(entry) + "）";
}

// Keeps the user's file beside it as name + ".bak" (".bak2", ".bak3"... when
// an older one is there, which stays); the name given, empty with `why`
// when it could not be kept.
std::string KeepAside(const std::string& target, std::string& why) {
    for (int n = 1; n <= 999; ++n) {
        const std::string name = target + ".bak" + (n == 1 ? "" : std::to_string(n));
        // A second name for the file: the write that follows replaces only
        // the target's name, never what this one shows.
        if (linkat(AT_FDCWD, target.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno == EEXIST) continue;
        // A file system without links: a copy under a name no file has.
        std::string bytes;
        if (!ReadFileAll(target, bytes, &why, kMaxListBytes)) return "";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            why = target + " を " + name + " として残せませんでした（" + FileErrorReason(errno) +
                  "）。";
            return "";
        }
        bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ok = ::fsync(fd) == 0 && ok;
        const int err = errno;
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            ::unlink(name.c_str());
            why = target + " を " + name + " として残せませんでした（" + FileErrorReason(err) +
                  "）。";
            return "";
        }
        return name;
    }
    why = target + " の .bak のファイルが多すぎるため、元のファイルを残せませんでした。";
    return "";
}

// Puts the program's backup of a list in place of the file that failed.
// The user's file is kept aside first; only a regular file (or none) is
// ever replaced.
void BackupOver(ReaderMessages& m, const std::string& target, const char* backupName) {
    if (target.empty()) return;
    const std::string backup =
        VQmyLib::MkFullPathName(ProgramFolder(), std::string("database/") + backupName);
    if (!FileExists(backup)) {
        m.Add("ﾊﾞｯｸｱｯﾌﾟ設定ﾌｧｲﾙがみつかりません");
        return;
    }
    struct stat st {};
    const bool there = ::stat(target.c_str(), &st) == 0;
    if (there && !S_ISREG(st.st_mode)) {
        m.Add(target + (S_ISDIR(st.st_mode) ? " はフォルダーです" : " は通常のファイルではありません") +
              "。バックアップでは置き換えていません。");
        return;
    }
    std::string bytes, why;
    if (!ReadFileAll(backup, bytes, &why, kMaxListBytes)) {
        m.Add(why);
        return;
    }
    std::string kept;
    if (there && (kept = KeepAside(target, why)).empty()) {
        m.Add(why);
        return;
    }
    if (!WriteFileAtomic(target, bytes, &why)) {
        m.Add(why);
        return;
    }
    m.Add(target + " をバックアップ " + backup + " の内容に置き換えました。" +
          (kept.empty() ? std::string() : kCrLf + std::string("元のファイルは ") + kept +
                                               " として残してあります。"));
}

// The numbers of an entry and the names of their fields.
struct NumberField {
    std::size_t at;
    const char* name;
    bool code;  // a 16-bit code, else a single-precision number
};

// The warning of an entry holding a number its field cannot take; empty when
// every number fits.
std::string OverflowWarning(const std::string& where, const std::vector<std::string>& f,
                            std::initializer_list<NumberField> fields) {
    for (const NumberField& n : fields) {
        if (n.at >= f.size()) continue;
        if (n.code ? CodeFieldOverflows(f[n.at]) : FloatFieldOverflows(f[n.at])) {
            // A field named for its value ("Nの値") is not given a second one.
            const std::string name = n.name;
            return where + "は" + name + (name.ends_with("の値") ? "" : "の値") +
                   "が範囲を超えているため、この仕様を読み込みませんでした。";
        }
    }
    return "";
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
                   const char* wrongKind = nullptr, bool memoLine = true) {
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
    if (!ReadEntryLines(path, text, e, error, memoLine)) {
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
    // Opening a pipe would wait for a writer for ever.
    if (!FileExists(path)) return 0;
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
    const int16_t type = EwallListFileType(path);
    if (type == 0) {
        MsgBox(path.empty()
                   ? std::string("空のﾌｧｲﾙ名は、不適切です。")
                   : path + kCrLf + "耐力壁仕様設定ﾌｧｲﾙでないか" + kCrLf + "ﾌｧｲﾙが見つかりません。",
               kCritical);
        return 0;
    }
    EntryLines e;
    // Only the current layout has a memo line.
    if (!ReadKnownList(path, nullptr, e, nullptr, type == 1)) return 0;
    ReaderMessages m;
    if (e.lines.empty()) {
        m.Add(kWallReadFailed);
        BackupOver(m, path, "jikugumi.org");
        return 0;
    }
    brace_ = NewList<BraceSpec>(
        path, e, [&](BraceSpec& r, const std::vector<std::string>& f, const std::string& where) {
            if (f.size() == 5 || f.size() == 6) {
                const std::string over =
                    f.size() == 6
                        ? OverflowWarning(where, f,
                                          {{1, "壁倍率", false},
                                           {2, "筋かい等", true},
                                           {3, "方向", true},
                                           {4, "ﾎﾞｰﾄﾞ類", true}})
                        : OverflowWarning(where, f,
                                          {{1, "壁倍率", false}, {2, "方向", true}, {3, "筋かい等", true}});
                // Kept at its number, without values: a multiplier read as 0
                // unnoticed would drop the wall from the check.
                if (over.empty())
                    specfield::BraceFields(r, f);
                else
                    m.Warn(over);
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
            const std::string over = OverflowWarning(where, f,
                                                     {{1, "倍率", false},
                                                      {2, "区分", true},
                                                      {4, "開口高", false},
                                                      {5, "下地高", false},
                                                      {6, "内法高", false}});
            if (!over.empty()) {
                m.Warn(over);
                return;
            }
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
            const std::string over =
                OverflowWarning(where, f, {{1, "Nの値", false}, {2, "許容引張耐力", false}});
            if (!over.empty()) {
                m.Warn(over);
                return;
            }
            FieldWarnings(m, where, f, 5, {1, 2});
            specfield::SigutiFields(r, f, true);
        });
    DocumentChanged(owner_);
    return -1;
}

int16_t VQEJiku::EntriesInUse(int16_t list) {
    const std::array<int16_t, 3> held{brace_.count, siguti_.count, hinBrace_.count};
    if (list < 1 || list > 3) return 0;
    if (const int16_t n = held[static_cast<std::size_t>(list - 1)]; n > 0) return n;
    if (list == 3 && CurrentAppType == kAppVedodiza) return 0;
    const std::string path =
        list == 1 ? BraceListFileName() : list == 2 ? SigutiListFileName() : HinBraceListFileName();
    // Read aside and quietly: a file the first use would refuse counts none.
    const int16_t wallType = list == 1 ? EwallListFileType(path) : int16_t{1};
    std::string text, error;
    if (wallType == 0 || !FileExists(path) || !ReadListText(path, text, error)) return 0;
    const std::string tag = AsciiUpper(FirstLine(text));
    if ((list == 2 && tag.find(SigutiTopLine()) == std::string::npos) ||
        (list == 3 && tag.find(HinBraceTopLine()) == std::string::npos))
        return 0;
    EntryLines e;
    if (!ReadEntryLines(path, text, e, error, wallType == 1)) return 0;
    return static_cast<int16_t>(e.lines.size());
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
    // "EOF" ends the comment only as a line of its own: a word holding it
    // ("GEOFOAM") is text.
    std::string rest;
    EachLine(text, [&](std::string_view line, int32_t no) {
        if (no == 1) return true;
        if (line == kEndMark) return false;
        if (no > 2) rest += kCrLf;
        rest += line;
        return true;
    });
    // The project keeps the comment on one line of its file.
    const Conversion stored = Utf8ToCp932(BreaksToMark(rest));
    if (stored.text.size() > kMaxListLine) {
        if (error)
            *error = path + " の金物配置基準が長すぎます（" + std::to_string(kMaxListLine) +
                     " バイトまで）。";
        return 0;
    }
    comment = MarkToBreaks(rest);
    return -1;
}

std::string KanamonoCommentMarked(const std::string& comment) {
    // The line-break mark typed as text would come back as a line break:
    // it is kept as its full-width form.
    std::string text;
    for (char c : comment) {
        if (c == kLineBreakMark[0])
            text += "｀";
        else
            text += c;
    }
    return BreaksToMark(text);
}

std::string KanamonoCommentFileText(const std::string& comment) {
    return std::string(kKanamonoCommentTag) + kCrLf + KanamonoCommentMarked(comment);
}

int16_t ProjectListCheck(VQEJiku& lists) {
    lists.ListDataRead();
    if (lists.BraceCount() > 0) return -1;
    MsgBox("耐力壁仕様ファイルの存在を確認ください。", kExclamation);
    return 0;
}

}  // namespace zel
