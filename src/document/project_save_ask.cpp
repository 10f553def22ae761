/*
 * Decides whether the open project is saved and under which name, then leaves the writing to the
 * document's Save. ProjectSaveAsk runs the steps in a fixed order: the save question, a missing
 * project name, the file name, the check for changes made elsewhere, the caller's callback, Save,
 * and last the marks that a save succeeded. SaveFileNameGet opens SaveAsDialog only when it has no
 * name to work with. The steps share the open document, gModel with its change state, and the
 * folder remembered in the settings.
 */
#include "document/project_save_ask.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/file_stamp.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "document/project_title.h"
#include "document/reg_files.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// The general items hold the name that counts; the model's copy answers only while there is no
// document or it has no general items.
std::string ProjectName() {
    VQdezeDado* doc = Document();
    if (doc && doc->Gene()) return doc->Gene()->Project();
    return gModel.ProjectName;
}

// Both places are written, so ProjectName gives the new name whichever of them it reads.
void ProjectNameSet(const std::string& name) {
    gModel.ProjectName = name;
    VQdezeDado* doc = Document();
    if (doc && doc->Gene()) doc->Gene()->Project(name);
}

// Empty for a bare file name, which ProjectSaveAsk takes as a sign that a folder must still be
// chosen. A file in the root keeps its slash: "/a.vqh" gives "/", not an empty text.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

// The folder or one inside it (by the names' parts, without following links).
bool InsideFolder(const std::string& path, const std::string& folder) {
    if (path.empty() || folder.empty()) return false;
    const std::filesystem::path p = std::filesystem::path(path).lexically_normal();
    const std::filesystem::path f = std::filesystem::path(folder).lexically_normal();
    auto pi = p.begin();
    // Whole parts are compared, not characters: "/app/sample2/x" is not inside "/app/sample",
    // because "sample2" and "sample" differ as parts.
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty()) continue;  // a trailing separator
        if (pi == p.end() || *pi != *fi) return false;
    }
    return true;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && home[0] ? home : "/";
}

// The error code form of is_directory does not throw, so a folder that cannot be looked at counts
// as absent and the caller falls back to its next choice.
bool FolderExists(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec);
}

// Replaces the extension of the file-name part (after its last dot), or adds one.
std::string WithExtension(const std::string& path, const std::string& ext) {
    const size_t slash = path.find_last_of("/\\");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // A dot counts only behind the first character of the file name. In "/a.b/plan" the dot is at
    // 2 and the name starts at 5, so the extension is added: "/a.b/plan.vqh". A name such as
    // ".plan" also keeps its text and gets the extension after it.
    const size_t dot = path.find_last_of('.');
    const std::string stem =
        dot != std::string::npos && dot > nameStart ? path.substr(0, dot) : path;
    return stem + "." + ext;
}

// "保存確認" with the project title; "無名 邸" without a name.
int SaveQuestion() {
    const std::string name = ProjectName();
    // ProjectTitle also sets the shared ProjectTitleName, so the question may change it. It gives
    // an empty title when there are no general items, and then the unnamed text is shown even
    // though the model has a name.
    const std::string title = name.empty() ? std::string() : ProjectTitle("", 0);
    const std::string text = (title.empty() ? std::string("無名 邸") : title) + " を保存しますか";
    return MsgBox(text, kYesNoCancel + kInformation, "保存確認");
}

// Asks for the missing project name; false when the user gives up.
bool AskProjectName() {
    for (;;) {
        // A cancelled box and an empty entry are treated alike: both lead to the question whether
        // to end, and any answer but Yes asks for the name again.
        auto entry = Platform::Messages().InputBox(
            "ﾌﾟﾛｼﾞｪｸﾄ名が付いていません。\r\nﾌﾟﾛｼﾞｪｸﾄ名を入力ください", "ﾌﾟﾛｼﾞｪｸﾄ名入力");
        if (entry && !entry->empty()) {
            ProjectNameSet(*entry);
            return true;
        }
        if (MsgBox("終了しますか", kYesNo + kInformation, "終了確認") == kResYes) return false;
    }
}

}  // namespace

bool OverwriteConfirm(const std::string& path) {
    VQdezeDado* doc = Document();
    // A document without a file name, or a save to another path, passes without a question.
    if (!doc || doc->FileName().empty() || !SameFilePath(path, doc->FileName())) return true;
    if (!FileChangedElsewhere(path)) return true;
    // The second button, No, is the default, so pressing Enter at once does not overwrite the
    // other change.
    return MsgBox(path + "は他で変更されています。上書きしますか？",
                  kYesNo + kExclamation + kDefaultButton2, "保存確認") == kResYes;
}

std::string SaveAsDialog(FormRef) {
    SettingsStore& s = Platform::Settings();
    std::string folder;
    if (VQdezeDado* doc = Document()) folder = FolderOf(doc->FileName());
    // A shipped sample or template beside the program is not where the
    // user's project belongs.
    if (!ProgramFolder().empty() && (InsideFolder(folder, ProgramFolder() + "/sample") ||
                                     InsideFolder(folder, ProgramFolder() + "/database")))
        folder.clear();
    // The start folder is the first that exists of the document's own, the last one used for
    // saving, and the home folder. A sample folder cleared above therefore ends at one of the
    // latter two.
    if (!FolderExists(folder)) folder = s.Get("File", "SaveDir", "");
    if (!FolderExists(folder)) folder = HomeFolder();
    const std::string filter = AppTypeFilter(CurrentAppType);
    for (;;) {
        const std::string path =
            VQmyLib::ShowSaveFileDlg(filter, "保存ﾌｧｲﾙ名の設定", folder, 1, "");
        if (!path.empty()) {
            // Remembered only for a chosen path; a cancelled dialog leaves the earlier folder in
            // the settings.
            s.Save("File", "SaveDir", FolderOf(path));
            return path;
        }
        if (MsgBox("ｷｬﾝｾﾙされました\r\n再度実行しますか？", kYesNo + kInformation,
                   "保存ﾌｧｲﾙ名の設定") != kResYes)
            return "";
    }
}

// answer is written only when the dialog gives no name, so a caller must set it beforehand and
// read it only for an empty result.
std::string SaveFileNameGet(const std::string& fileName, int& answer, FormRef owner) {
    std::string name = fileName;
    if (name.empty()) {
        name = SaveAsDialog(owner);
        if (name.empty()) {
            answer = MsgBox("ﾃﾞｰﾀ保存をしなくてよろしいですか", kOkCancel + kExclamation);
            return "";
        }
    }
    const std::string ext = AppTypeExtension(CurrentAppType);
    return ext.empty() ? name : WithExtension(name, ext);
}

int ProjectSaveAsk(FormRef owner, int16_t mode, bool* failed,
                   const std::function<void()>& saving) {
    // Cleared before the first return, so a "no" or a cancel further down leaves it false.
    if (failed) *failed = false;
    if (CurrentAppType < 0) return kResNo;
    if (mode == kSaveAskFirst || mode == kSaveAskThenNewName ||
        (mode == kSaveAskIfChanged && gModel.DataChangedState > 0)) {
        const int answer = SaveQuestion();
        // The answer goes back as it is, so the caller can tell No (7) from Cancel (2).
        if (answer != kResYes) return answer;
        // Giving up on the project name counts as No, not as a failed save.
        if (ProjectName().empty() && !AskProjectName()) return kResNo;
    }
    VQdezeDado* doc = Document();
    if (!doc) return kResNo;

    std::string name = doc->FileName();
    // A name without a folder is treated like no name at all. Clearing it is what makes
    // SaveFileNameGet show the dialog.
    if (mode == kSaveAsNewName || mode == kSaveAskThenNewName || name.empty() ||
        FolderOf(name).empty()) {
        name.clear();
    } else if (mode == kSaveNoQuestion && gModel.DataChangedState == 0 &&
               doc->AllClassModify() != -1) {
        // Dialogs of general items and calculations mark only the document;
        // their edits are saved too.
        return kResYes;
    }
    int answer = kResCancel;
    name = SaveFileNameGet(name, answer, owner);
    if (name.empty()) return answer;
    if (!OverwriteConfirm(name)) {
        // Not saved: the project stays open and marked changed.
        if (failed) *failed = true;
        return kResNo;
    }

    // Called after the last point where this function gives up without trying Save, so a cancelled
    // dialog or a refused overwrite does not trigger it.
    if (saving) saving();
    // The document's Save has already told why it failed.
    if (doc->Save(name) != -1) {
        MsgBox("保存に失敗しました。", kOkOnly + kExclamation);
        if (failed) *failed = true;
        return kResNo;
    }
    // Save takes name by reference and changes it when the user had to pick another folder, so
    // from here on it is the path really written.
    doc->FileName(name);
    // MruListAdd ignores a path with no file behind it, so it has to come after Save.
    if (FileAPI::DriveTypeGet(name) == 2) MruListAdd(name);
    // Reset only on success: each earlier return leaves the model marked as changed.
    gModel.DataChangedState = 0;
    return kResYes;
}

}  // namespace zel
