/*
 * Settles which folder is used to exchange files with Jw_cad, asking the user while the answer is
 * open. JwFolderCheck loops: it starts from the stored folder or, with none, from JwFolderSelect,
 * tests the contents and asks what to do about a missing file. Yes copies the batch files in, No
 * picks another folder, and any other answer forgets the stored one. Both functions start from the
 * same settings entry.
 */
#include "cad/jw_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/fileio.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "platform/platform.h"

namespace zel {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSection = "JW";
constexpr const char* kKey = "InitDir";
constexpr const char* kPrompt = "JWのフォルダを選択してください。";
constexpr const char* kToJw = "vq_jw.bat";
constexpr const char* kFromJw = "jw_vq.bat";

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, which the bytes of Japanese names can be as
    // plain char, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Whether the folder holds a file of that name. Jw_cad comes from a system
// whose names ignore letter case ("Jw_win.exe"), so the case is ignored
// here too.
bool HasFile(const std::string& folder, const std::string& name) {
    std::error_code ec;
    if (folder.empty()) return false;
    if (fs::is_regular_file(fs::path(folder) / name, ec)) return true;
    const std::string want = Lower(name);
    // Needed only when the letter case differs. A folder that cannot be opened sets ec and counts
    // as not holding the file.
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (Lower(it->path().filename().string()) != want) continue;
        // A separate code, so that an entry whose type cannot be read does not end the scan
        // through ec.
        std::error_code e2;
        if (it->is_regular_file(e2)) return true;
    }
    return false;
}

}  // namespace

std::string JwBatchSource(const std::string& name) { return ProgramFolder() + "/jw/" + name; }

std::string JwFolderSelect(const void*) {
    SettingsStore& s = Platform::Settings();
    std::string f = s.Get(kSection, kKey, "");
    // Stays "" when the folder comes from the dialog, so a refused choice returns "" and
    // JwFolderCheck stops.
    const std::string preset = f;
    if (f.empty()) {
        f = VQmyLib::GetFolder(kPrompt);
        if (f.empty()) return "";
    }
    if (HasFile(f, "jw_win.exe") || HasFile(f, "jw_cad.exe")) {
        s.Save(kSection, kKey, f);
        return f;
    }
    MsgBox(f + " に jw_win.exe または　jw_cad.exe　が見つかりません。", kCritical,
           "JWのフォルダの選択");
    return preset;
}

std::string JwFolderCheck(const void* window) {
    SettingsStore& s = Platform::Settings();
    std::string f = s.Get(kSection, kKey, "");
    for (;;) {
        if (f.empty()) {
            f = JwFolderSelect(window);
            if (f.empty()) return "";
        }
        const bool batches = HasFile(f, kToJw) && HasFile(f, kFromJw);
        // Stricter than JwFolderSelect: a folder with jw_cad.exe but no jw_win.exe passes there
        // and still leads to the question here.
        if (batches && HasFile(f, "jw_win.exe")) {
            s.Save(kSection, kKey, f);
            return f;
        }
        const std::string reason = batches ? f + "に、JW_WIN.EXEが見つかりません。"
                                           : f + "に、JW用ﾊﾞｯﾁﾌｧｲﾙが見つかりません。";
        const int answer = MsgBox(reason +
                                      "\r\nこのﾌｫﾙﾀﾞｰでよろしいですか"
                                      "\r\nいい場合、「はい」でﾊﾞｯﾁﾌｧｲﾙをｺﾋﾟｰします。"
                                      "\r\nﾌｫﾙﾀﾞ-再選択の場合、「いいえ」を押してください。"
                                      "\r\n終了する場合、「ｷｬﾝｾﾙ」を押してください。",
                                  kYesNoCancel + kExclamation);
        if (answer == kResYes) {
            for (const char* name : {kToJw, kFromJw}) {
                const std::string from = JwBatchSource(name);
                std::error_code ec;
                if (!fs::is_regular_file(from, ec)) {
                    MsgBox("ｺﾋﾟｰするJW用ﾊﾞｯﾁﾌｧｲﾙが見つかりません。");
                    return "";
                }
                std::string error;
                if (!CopyFileAtomic(from, f + "/" + name, &error)) {
                    MsgBox(error, kCritical);
                    return "";
                }
            }
            return f;
        }
        if (answer == kResNo) {
            // Chosen afresh: the stored folder is not offered again.
            f = VQmyLib::GetFolder(kPrompt);
            continue;
        }
        // With the stored folder dropped, the next check begins with the folder dialog.
        s.DeleteKey(kSection, kKey);
        return "";
    }
}

}  // namespace zel
