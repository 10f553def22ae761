#include "app/template_logic.h"

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/fileio.h"
#include "common/vqmylib_files.h"
#include "platform/encoding.h"
#include "platform/msgbox.h"

namespace zel {

namespace {

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string ExtOf(const std::string& path) {
    // The last extension: "a.b.zai" is a ".zai" file.
    const std::string name = VQmyLib::MkFileName(path, true);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? "" : LowerAscii(name.substr(dot + 1));
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

int AppButtonOfType(int16_t appType) {
    return appType >= kAppVedodiza && appType <= kAppVqwood ? appType - 1 : -1;
}

int AppButtonOfTag(const std::string& tag) {
    const std::string t = UpperAscii(tag);
    for (int16_t i = 1; i <= 4; ++i)
        if (t == AppTagList[static_cast<std::size_t>(i)]) return i - 1;
    return -1;
}

std::string TempleteExtRefusal(const std::string& path, int tab) {
    const std::string ext = ExtOf(path);
    if (ext == "san" || ext == "zai") {
        return path +
               " は、旧のﾃﾞｰﾀﾌｧｲﾙです。\r\n\r\n「ﾂｰﾙ」－「旧ﾃﾞｰﾀｺﾝﾊﾞｰﾀｰ」で新形式に変換ください。\r"
               "\n";
    }
    if (ext == "vqi" || ext == "vqh" || ext == "hai" || ext == "zah") return "";
    return TempleteNotAppFile(path, tab);
}

std::string TempleteNotAppFile(const std::string& path, int tab) {
    return path + (tab == kTabTemplates ? " は、アプリケーションの設定ファイルではありません。"
                                        : " は、アプリケーションのデータファイルではありません。");
}

int TempleteOpenButton(const std::string& path, const std::string& tag) {
    const std::string ext = ExtOf(path);
    const std::string t = UpperAscii(tag);
    if (ext == "vqi") return AppButtonOfTag(t);
    if (ext == "zah") return 0;
    if (ext == "hai") return 2;
    if (ext == "vqh") {
        // A "VQWOOD-S" project opens as VQWOOD.
        if (t == "VQWOOD" || t == AppTagList[5]) return 3;
        if (t == "Q-WOOD") return 1;
    }
    return -1;
}

std::string SummaryMemo(const std::string& memo, const std::string& version) {
    std::string text = memo;
    ReplaceAll(text, kLineBreakMark, "\r\n");
    if (!version.empty()) text += "\r\nﾃﾞｰﾀﾌｧｲﾙﾊﾞｰｼﾞｮﾝ " + version;
    return text;
}

bool FileIsEasyMode(const std::string& path) {
    std::string bytes;
    if (!ReadFileAll(path, bytes)) return false;
    // ASCII needle: CP932 trail bytes never form it.
    return bytes.find("EASYZH=1") != std::string::npos;
}

std::string ListedFileProblem(const std::string& path, int& icon) {
    if (!FileAPI::DriveIsReady(path)) {
        icon = kCritical;
        // Native paths have no drive letter: the folder names the storage.
        std::string drive = VQmyLib::DrvName(path);
        if (drive.empty() || drive == "/") drive = VQmyLib::MkDrvDirName(path);
        return path + "\r\nこのﾌｧｲﾙは、" + drive + " に保存されたﾌｧｲﾙです。\r\n" +
               "ﾃﾞｨｽｸを挿入してください。\r\nまたは、ﾘｽﾄから削除しておいてください。";
    }
    if (!VQmyLib::ExistFile(path, false)) {
        icon = kOkOnly;
        return path + "\r\n削除されているか、ﾌｧｲﾙが見つかりません。\r\nﾘｽﾄから削除ください。";
    }
    return "";
}

}  // namespace zel
