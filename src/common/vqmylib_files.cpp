/*
 * Splits and joins path texts, checks and reads files, and wraps the dialogs, message boxes and
 * settings store. The path members build on one another: DrvName, MkDrvDirName and MkFileName take
 * a path apart, and EXTchange and FileDirChange put the parts together again through
 * MkFullPathName. Checks on folders go through FileAPI::DriveIsReady, which in turn uses DrvName
 * to recognise old drive letters. Failures come back as an empty text, false or a code, as a box,
 * or as std::runtime_error, depending on the member.
 */
#include "common/vqmylib_files.h"

#include <glob.h>
#include <sys/stat.h>

#include <cctype>
#include <stdexcept>
#include <vector>

#include "common/fileio.h"
#include "common/progfolder.h"
#include "common/vqmylib_text.h"
#include "platform/drives.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel::VQmyLib {

namespace {

bool IsSep(char c) { return c == '/' || c == '\\'; }

// "C:" at the start: a path from a file written by an earlier Windows version.
bool HasDriveLetter(const std::string& p) {
    // The cast is needed because isalpha is undefined for negative values, which the bytes of a
    // Japanese name can have where char is signed.
    return p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':';
}

// Only backslashes make a share; a path beginning with "//" is a native absolute one.
bool IsShare(const std::string& p) { return p.size() >= 2 && p[0] == '\\' && p[1] == '\\'; }

std::string TrimBlanks(const std::string& s) { return DelSpace(s, 2); }

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as one.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool AnyRegularFileMatches(const std::string& pattern) {
    glob_t g{};
    bool found = false;
    if (glob(pattern.c_str(), GLOB_NOSORT, nullptr, &g) == 0) {
        // A match may be a folder, so each one is tested until a regular file turns up.
        for (std::size_t i = 0; i < g.gl_pathc && !found; ++i) found = IsRegularFile(g.gl_pathv[i]);
    }
    // Runs after a failed glob too, which is why g starts zeroed.
    globfree(&g);
    return found;
}

// The pattern of filter entry `index` (1-based) of "desc|pattern|desc|pattern".
std::string FilterPattern(const std::string& filter, int index) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto bar = filter.find('|', start);
        parts.push_back(
            filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Descriptions and patterns alternate from position 0, so entry 1 is at 1 and entry 2 at 3:
    // "A|*.a|B|*.b" with index 2 gives "*.b". An index below 1 wraps round here, but the next test
    // returns before parts is read.
    const std::size_t at = static_cast<std::size_t>(index) * 2 - 1;
    if (index < 1 || at >= parts.size()) return "";
    return parts[at];
}

}  // namespace

std::string NativeSeparators(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::string DrvName(const std::string& path) {
    if (HasDriveLetter(path)) return path.substr(0, 2);
    if (IsShare(path)) {
        // In "\\srv\data\x.vqh" the server name ends at position 5 and the share name at 10,
        // giving "\\srv\data". With no separator after the server there is no share, and the
        // result is empty.
        std::size_t server = 2;
        while (server < path.size() && !IsSep(path[server])) ++server;
        if (server >= path.size()) return "";
        std::size_t share = server + 1;
        while (share < path.size() && !IsSep(path[share])) ++share;
        return path.substr(0, share);
    }
    if (!path.empty() && path[0] == '/') return "/";
    return "";
}

std::string MkDrvDirName(const std::string& path) {
    const auto last = path.find_last_of("/\\");
    if (last != std::string::npos) {
        // The root keeps its slash, or "/a.vqh" would have an empty folder and look like a
        // relative name. "\a.vqh" does give an empty folder.
        if (last == 0 && path[0] == '/') return "/";
        return path.substr(0, last);
    }
    // Covers a name directly after the drive, as in "C:a.vqh".
    if (HasDriveLetter(path)) return path.substr(0, 2);
    return "";
}

namespace {

// Where the extension of a file name begins: its last dot. A leading dot
// makes a hidden name, not an extension ("house.v2.vqh" is a .vqh file,
// ".vqh" has none).
std::size_t ExtDot(const std::string& name) {
    const auto dot = name.find_last_of('.');
    // A name without a dot gives npos as well, so callers have one value to test for "no
    // extension".
    return dot == 0 ? std::string::npos : dot;
}

}  // namespace

std::string MkFileName(const std::string& path, bool NoExt) {
    std::string name;
    const auto last = path.find_last_of("/\\");
    if (last != std::string::npos) {
        // A path ending with a separator gives an empty name.
        name = path.substr(last + 1);
    } else {
        name = HasDriveLetter(path) ? path.substr(2) : path;
    }
    if (!NoExt) {
        const auto dot = ExtDot(name);
        if (dot != std::string::npos) name.resize(dot);
    }
    return name;
}

std::string PathExt(const std::string& path) {
    // The folder is cut off first, so a dot in "/data.old/house" is not taken for an extension. A
    // name ending with a dot gives an empty result, the same as one without an extension.
    const std::string name = MkFileName(path, true);
    const auto dot = ExtDot(name);
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string MkFullPathName(const std::string& folder, const std::string& fileName) {
    if (folder.empty() && fileName.empty()) return "";
    // "/a.vqh" and "C:\d\a.vqh" have both a drive part and a folder part and come back unchanged,
    // separators included. "\database\sample.vdb" has no drive part and is joined to the folder.
    if (!DrvName(fileName).empty() && !MkDrvDirName(fileName).empty()) return fileName;
    const std::string name = NativeSeparators(fileName);
    // A bare name stays relative rather than landing in the root.
    if (folder.empty()) return name;
    const std::string dir = NativeSeparators(folder);
    // back() needs a text that is not empty, which the return for an empty folder ensures.
    // "/home/u" with "\database\sample.vdb" gives "/home/u/database/sample.vdb": a doubled slash
    // loses one, a missing one is added.
    const bool dirEnds = dir.back() == '/';
    const bool nameBegins = !name.empty() && name[0] == '/';
    if (dirEnds && nameBegins) return dir + name.substr(1);
    if (!dirEnds && !nameBegins) return dir + "/" + name;
    return dir + name;
}

std::string EXTchange(const std::string& path, const std::string& ext) {
    // The extension is the file's own: a folder may hold dots too.
    const std::string name = MkFileName(path, true);
    const auto dot = ExtDot(name);
    // In "house.v2.vqh" the last dot is at 8 of 12 bytes, leaving 3, so it qualifies. The length
    // is counted in bytes, and "a.json" is refused.
    if (dot == std::string::npos || name.size() - dot - 1 != 3) return "";
    std::string e = ext;
    // Both "vqh" and ".vqh" are accepted; a further dot is refused below.
    if (!e.empty() && e[0] == '.') e.erase(0, 1);
    if (e.find('.') != std::string::npos) return "";
    // The joining turns backslashes into slashes: "C:\d\a.vqh" with "bak" gives "C:/d/a.bak".
    return MkFullPathName(MkDrvDirName(path), MkFileName(path, false) + "." + e);
}

std::string FileDirChange(const std::string& fileName, const std::string& folder) {
    // "/a/b.vqh" has the folder "/a" and leaves "/b.vqh"; a file in the root has the folder "/"
    // and leaves the bare name. If the slash stayed, MkFullPathName would take the rest for a full
    // path and ignore the new folder.
    std::string rest = fileName.substr(MkDrvDirName(fileName).size());
    // Without its separator the rest is a name, not a path from the root.
    while (!rest.empty() && IsSep(rest[0])) rest.erase(0, 1);
    return MkFullPathName(folder, rest);
}

bool ExistFile(const std::string& fileName, bool MsgFlag) {
    // The trimmed name serves only to refuse unsuitable names; the disk is searched for fileName
    // exactly as given.
    const std::string name = TrimBlanks(fileName);
    std::string reason;
    if (name.empty()) {
        reason = "空のﾌｧｲﾙが指定";
    } else if (IsSep(name.back())) {
        reason = name + " : ﾌｧｲﾙが不適当";
    } else if (fileName.find_first_of("*?") != std::string::npos) {
        return AnyRegularFileMatches(fileName);
    } else {
        // A well-formed name that is simply not there gives false without a box, even with
        // MsgFlag.
        return IsRegularFile(fileName);
    }
    if (MsgFlag) MsgBox("ﾌｧｲﾙが見つかりません。\r\n" + reason, kCritical, "ExistFile");
    return false;
}

bool ExistDir(const std::string& folder) {
    const std::string name = TrimBlanks(folder);
    if (name.empty()) return false;
    // Old drive letters are turned away here, before the disk is asked; shares pass and are left
    // to stat.
    if (!FileAPI::DriveIsReady(name)) return false;
    struct stat st {};
    return stat(name.c_str(), &st) == 0;
}

bool IsValidDir(const std::string& path) { return !path.empty() && IsDirectory(path); }

bool IsValidPath(const std::string& path) { return IsValidDir(path); }

bool MakeFolder(const std::string& path) {
    // mkdir makes one level only, so the parent must exist. The process umask reduces the 0777.
    if (mkdir(path.c_str(), 0777) != 0) {
        throw std::runtime_error("フォルダを作成できません: " + path);
    }
    return IsValidDir(path);
}

std::string TexTFileRead(const std::string& fileName) {
    if (!ExistFile(fileName, false)) {
        // A folder or pipe of that name is there: say what it is.
        struct stat st {};
        if (!fileName.empty() && stat(fileName.c_str(), &st) == 0)
            MsgBox(NotReadableText(fileName) + "(TextFileRead)");
        else
            MsgBox("ﾌｧｲﾙが見つかりません。(TextFileRead)\r\n" + fileName);
        return "";
    }
    std::string bytes;
    if (!ReadFileAll(fileName, bytes)) return "";
    Conversion c = Cp932ToUtf8(bytes);
    // Bytes that do not convert give an empty text, which the caller cannot tell from an empty
    // file.
    return c.ok ? c.text : std::string();
}

void TextFileSave(const std::string& fileName, const std::string& text) {
    Conversion c = Utf8ToCp932(text + "\r\n");
    // Conversion comes before writing, so a text that CP932 cannot hold leaves the existing file
    // untouched.
    if (!c.ok) throw std::runtime_error(fileName + " : CP932 に変換できない文字があります。");
    std::string error;
    if (!WriteFileAtomic(fileName, c.text, &error)) throw std::runtime_error(error);
}

std::string ShowOpenFileDlg(const std::string& filter, const std::string& title,
                            const std::string& folder, int& filterIndex) {
    FileDialogRequest r;
    r.filter = filter;
    r.filterIndex = filterIndex;
    r.title = title.empty() ? "ﾌｧｲﾙを開く" : title;
    r.initialDir = folder.empty() ? ProgramFolder() : folder;
    auto answer = Platform::FileDialogs().ChooseWithFilter(r);
    if (!answer) return "";
    // Written only after a choice; a cancelled dialog leaves the caller's index as it was.
    filterIndex = answer->filterIndex;
    return answer->path;
}

std::string ShowSaveFileDlg(const std::string& filter, const std::string& title,
                            const std::string& folder, int filterIndex,
                            const std::string& defaultName) {
    FileDialogRequest r;
    r.save = true;
    r.filter = filter;
    r.filterIndex = filterIndex;
    r.fileName = defaultName;
    r.title = title.empty() ? "名前を付けて保存" : title;
    r.initialDir = folder.empty() ? ProgramFolder() : folder;
    auto answer = Platform::FileDialogs().ChooseWithFilter(r);
    if (!answer || answer->path.empty()) return "";
    const std::string& chosen = answer->path;
    // Any extension the user typed is kept, even one that differs from the chosen filter.
    if (!PathExt(chosen).empty()) return chosen;
    const std::string pattern = FilterPattern(filter, answer->filterIndex);
    // Drops the leading "*.", so "*.vqh" gives "vqh". The star test below refuses "*.*", and also
    // a pattern list such as "*.a;*.b", where no single extension can be picked.
    const std::string ext = pattern.size() > 2 ? pattern.substr(2) : std::string();
    if (ext.empty() || ext.find('*') != std::string::npos) return "";
    return MkFullPathName(MkDrvDirName(chosen), MkFileName(chosen, true) + "." + ext);
}

std::string GetFolder(const std::string& prompt) {
    FileDialogRequest r;
    r.folder = true;
    r.title = prompt;
    auto answer = Platform::FileDialogs().Choose(r);
    return answer ? *answer : std::string();
}

std::string zelGetOpenFileName(const std::string& filter, const std::string& title,
                               const std::string& folder, int filterIndex) {
    FileDialogRequest r;
    r.filter = filter;
    r.title = title;
    r.filterIndex = filterIndex;
    // Otherwise initialDir stays at its default, whereas ShowOpenFileDlg passes a given folder on
    // unchecked.
    if (ExistDir(folder)) r.initialDir = folder;
    auto answer = Platform::FileDialogs().Choose(r);
    return answer ? *answer : std::string();
}

std::string GetSaveAsFileName(const std::string& filter, const std::string& title,
                              const std::string& folder, int filterIndex) {
    FileDialogRequest r;
    r.save = true;
    r.filter = filter;
    r.title = title;
    r.filterIndex = filterIndex;
    if (ExistDir(folder)) r.initialDir = folder;
    auto answer = Platform::FileDialogs().Choose(r);
    // The name comes back as chosen; unlike ShowSaveFileDlg, no extension is added from the
    // filter.
    return answer ? *answer : std::string();
}

int YesNoBox(const std::string& message, const std::string& title) {
    return MsgBox(message, kYesNo | kExclamation, title);
}

int YesNoCancelBox(const std::string& message, const std::string& title) {
    return MsgBox(message, kYesNoCancel | kExclamation, title);
}

int32_t GetRegKeyStr(const std::string&, const std::string& section, const std::string& key,
                     std::string& value) {
    constexpr int32_t kNotFound = 2;
    const SettingsStore& store = Platform::Settings();
    // value is left untouched when the key is missing, so a caller can preset a default.
    if (!store.Has(section, key)) return kNotFound;
    value = store.Read(section, key, "");
    const auto nul = value.find('\0');
    // The value ends at its first NUL and is then limited to 1024 bytes: one of 1500 bytes without
    // a NUL returns its first 1024.
    if (nul != std::string::npos) value.resize(nul);
    if (value.size() > 1024) value.resize(1024);
    return 0;
}

int32_t ExistRegSection(const std::string&, const std::string& section) {
    // A section that is missing and one without keys both give 2.
    return Platform::Settings().GetAll(section).empty() ? 2 : 0;
}

}  // namespace zel::VQmyLib

namespace zel::FileAPI {

// A two-character result from DrvName can only be an old drive letter. Shares are tested by their
// prefix, because DrvName gives them a longer text or none.
int DriveTypeGet(const std::string& path) {
    // Old drive letters and shares do not exist here.
    if (VQmyLib::DrvName(path).size() == 2 ||
        (path.size() >= 2 && path[0] == '\\' && path[1] == '\\'))
        return kDriveUnknown;
    return DriveService::Current().TypeOf(path);
}

bool DriveIsReady(const std::string& path) {
    // A share counts as ready without asking the drive service, though DriveTypeGet calls its type
    // unknown.
    if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') return true;
    if (VQmyLib::DrvName(path).size() == 2) return false;
    return DriveService::Current().IsReady(path);
}

std::string ShortPathGet(const std::string& path) { return PathQuote(path); }

std::string PathQuote(const std::string& path) {
    // Only the ASCII space and the comma matter: "/home/u/my file" is quoted, while a full-width
    // blank leaves the path as it is.
    if (path.find_first_of(" ,") != std::string::npos) return "\"" + path + "\"";
    return path;
}

}  // namespace zel::FileAPI
