#include "common/apptype.h"

#include <stdexcept>
#include <vector>

#include "common/apptitle.h"
#include "common/datatag.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "common/vqmylib_text.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

const std::array<std::string, 6> AppTagList = {"DATABASE",  "VEDODIZA", "Q-WOOD",
                                               "VIVOZORUD", "VQWOOD",   "VQWOOD-S"};

const char* const kFilterVedodiza = "VEDODIZAﾃﾞｰﾀﾌｧｲﾙ(*.zah)|*.zah";
const char* const kFilterVqwood = "VQWOOD(Q-WOOD)ﾃﾞｰﾀﾌｧｲﾙ(*.vqh)|*.vqh";
const char* const kFilterVivozorud = "VIVOZORUDﾃﾞｰﾀﾌｧｲﾙ(*.hai)|*.hai";
const char* const kFilterProjects =
    "VEDODIZAﾃﾞｰﾀﾌｧｲﾙ(*.zah)|*.zah|VQWOOD(Q-WOOD)ﾃﾞｰﾀﾌｧｲﾙ(*.vqh)|*.vqh|"
    "VIVOZORUDﾃﾞｰﾀﾌｧｲﾙ(*.hai)|*.hai";
const char* const kFilterSettings = "ZEL-WOOD3設定ﾌｧｲﾙ(*.vqi)|*.vqi";
const char* const kFilterOldWall = "旧VEDODIZAﾃﾞｰﾀﾌｧｲﾙ(*.zai)|*.zai";

namespace {

std::string TrimBlanks(const std::string& s) { return VQmyLib::DelSpace(s, 2); }

std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The i-th comma field (0-based) of a line, or nothing when the line has
// fewer than i commas.
bool CommaField(const std::string& line, int i, std::string& field) {
    std::size_t start = 0;
    for (int k = 0; k < i; ++k) {
        const auto comma = line.find(',', start);
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
    const auto end = line.find(',', start);
    field = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return true;
}

std::string FromCp932(const std::string& bytes) {
    Conversion c = Cp932ToUtf8(bytes);
    if (!c.ok) throw std::runtime_error("CP932");
    return c.text;
}

}  // namespace

void AppTypeStateReset() {
    CurrentAppType = 0;
    EasyMode = 0;
}

int16_t FileAppTag(const std::string& path) {
    if (!VQmyLib::ExistFile(path, false)) {
        // Titled with the program's title, not a routine's name.
        MsgBox(path + "が存在しないか、ﾌｧｲﾙ名が不適当です。", kExclamation);
        return kTagNone;
    }
    const std::string ext = LowerAscii(VQmyLib::PathExt(path));
    if (ext == "san") return kAppVqwood;
    if (ext == "zai") return kAppVedodiza;

    std::vector<std::string> lines;
    if (!ReadHeadLines(path, 1, lines) || lines.empty()) return kTagReadError;
    // Tags are ASCII and "=" is never a CP932 trail byte: the raw bytes can be
    // compared as they are.
    const std::string& line = lines[0];
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
        return line == Utf8ToCp932("構造計算概要書").text ? kTagSummary : kTagNone;
    }
    const std::string tag = UpperAscii(TrimBlanks(line.substr(eq + 1)));
    for (int16_t i = 1; i <= 5; ++i) {
        if (tag == AppTagList[static_cast<std::size_t>(i)]) return i;
    }
    return tag == AppTagList[0] ? kTagDatabase : kTagNone;
}

int16_t AppTypeOfTag(int16_t code) {
    if (code >= kAppVedodiza && code <= kAppVqwood) return code;
    if (code == 5) return kAppVqwood;
    return kAppNone;
}

int16_t FileHeaderProbe(const std::string& path, std::string& memo, std::string& version,
                        std::string& tag) {
    memo.clear();
    version.clear();
    tag.clear();
    if (!VQmyLib::ExistFile(path, false)) return 0;
    try {
        std::string bytes;
        if (!ReadFileAll(path, bytes)) return -1;
        std::vector<std::string> lines;
        SplitLines(bytes, lines);
        if (lines.empty()) return -1;
        if (LowerAscii(VQmyLib::PathExt(path)) == "zai") return -1;
        const std::string& first = lines[0];
        const auto eq = first.find('=');
        if (eq == std::string::npos || TrimBlanks(first.substr(0, eq)) != "VQWOOD") return -1;
        tag = FromCp932(TrimBlanks(first.substr(eq + 1)));
        for (std::size_t n = 1; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            const auto at = line.find('=');
            if (at == std::string::npos) continue;
            const std::string key = UpperAscii(TrimBlanks(line.substr(0, at)));
            std::string field;
            if (key == "STRUCT") {
                // The storey count is the second field; reading stops there.
                std::string third;
                if (!CommaField(line, 2, third)) continue;  // no second comma
                CommaField(line, 1, field);
                return CInt(Val(field));
            } else if (key == "TOPPAGE") {
                if (CommaField(line, 2, field)) memo = FromCp932(field);
            } else if (key == "VERSION") {
                version = FromCp932(line.substr(at + 1));
            }
        }
        return 0;
    } catch (const std::exception&) {
        memo.clear();
        version.clear();
        tag.clear();
        return -1;
    }
}

bool IsProjectFileName(const std::string& path) {
    // The extension itself, not any piece of the list: no extension, "h" or
    // "vq" is no project.
    const std::string ext = LowerAscii(VQmyLib::PathExt(path));
    return ext == "vqh" || ext == "zah" || ext == "hai";
}

void ProjectFilters(std::string& settingsFilter, std::string& projectFilter) {
    settingsFilter = kFilterSettings;
    projectFilter = kFilterProjects;
}

std::string AppTypeFilter(int16_t appType) {
    switch (appType) {
        case kAppVedodiza:
            return kFilterVedodiza;
        case kAppQWood:
        case kAppVqwood:
            return kFilterVqwood;
        case kAppVivozorud:
            return kFilterVivozorud;
        default:
            return "";
    }
}

std::string AppTypeExtension(int16_t appType) {
    switch (appType) {
        case kAppVedodiza:
            return "zah";
        case kAppQWood:
        case kAppVqwood:
            return "vqh";
        case kAppVivozorud:
            return "hai";
        default:
            return "";
    }
}

std::string FileOpenDialog(bool dataFile, int16_t appType, const std::string& title) {
    const SettingsStore& store = Platform::Settings();
    std::string filter;
    std::string folder;
    int index = 1;
    if (dataFile) {
        filter = std::string(kFilterProjects) + "|" + kFilterSettings;
        if (appType == kAppNone || appType == kAppVedodiza) {
            index = 1;
        } else if (appType == kAppVivozorud) {
            index = 3;
        } else {
            index = 2;
        }
        folder = store.Get("File", "DataPath");
        if (folder.empty()) folder = ProgramFolder() + "/data";
    } else {
        filter = std::string(kFilterSettings) + "|" + kFilterProjects;
        folder = store.Get("File", "TempPath");
        if (folder.empty()) folder = ProgramFolder() + "/database";
    }
    return VQmyLib::ShowOpenFileDlg(filter, title, folder, index);
}

std::string EditionName() {
    switch (CurrentAppType) {
        case kAppVedodiza:
            return "VEDODIZA";
        case kAppQWood:
            return "Q-WOOD";
        case kAppVivozorud:
            return "VIVOZORUD";
        case kAppVqwood:
            return "VQWOOD";
        default:
            return kAppTitle;
    }
}

}  // namespace zel
