#include "app/startup.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/options.h"
#include "common/app_folders.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "common/work_run.h"
#include "materials/vqdatabase.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"

namespace zel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolderName = "ZEL-WOOD3";

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return s;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

// An XDG base folder: the variable when it holds an absolute path, else
// $HOME + the fallback.
std::string XdgBase(const char* variable, const char* fallback) {
    const char* v = std::getenv(variable);
    if (v && v[0] == '/') return v;
    const char* home = std::getenv("HOME");
    return VQmyLib::MkFullPathName(home && home[0] ? home : "/tmp", fallback);
}

// Creates a folder with its missing parents; a failure shows in the
// folder test that follows.
void MakeFolders(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
}

// This run's hold on its own work folder, for as long as the process lives.
WorkRun& ThisRun() {
    static WorkRun run;
    return run;
}

// Deletes the work files in a run folder: only files the program itself
// writes there, never anything else in it; a link is never followed.
void WorkFilesRemove(const std::string& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2) || it->is_symlink(e2)) continue;
        if (!IsWorkFileName(it->path().filename().string())) continue;
        fs::remove(it->path(), e2);
    }
}

}  // namespace

std::string DefaultDataFolder() {
    return VQmyLib::MkFullPathName(XdgBase("XDG_DATA_HOME", ".local/share"), kAppFolderName);
}

std::string DefaultWorkFolder() {
    return VQmyLib::MkFullPathName(
        VQmyLib::MkFullPathName(XdgBase("XDG_CACHE_HOME", ".cache"), kAppFolderName), "work");
}

std::string DefaultBackUpFolder() { return DefaultDataFolder(); }

int16_t FolderSettingsRead() {
    SettingsStore& s = Platform::Settings();
    DataFolder = s.Get("File", "DataPath", "");
    WorkBaseFolder = s.Get("File", "WorkPath", "");
    if (DataFolder.empty()) DataFolder = DefaultDataFolder();
    // Start-up clears work files there: a stored value gets the same check
    // as one chosen in the options dialog.
    if (!WorkBaseFolder.empty()) {
        const std::string refusal = WorkFolderRefusal(WorkBaseFolder);
        if (!refusal.empty()) {
            WorkBaseFolder = DefaultWorkFolder();
            MsgBox(refusal + "\r\n\r\n作業ﾌｫﾙﾀﾞｰは " + WorkBaseFolder + " を使います。",
                   kExclamation);
            s.Save("File", "WorkPath", WorkBaseFolder);
        }
    }
    if (WorkBaseFolder.empty()) WorkBaseFolder = DefaultWorkFolder();
    int16_t code = 0;
    if (VQmyLib::ExistDir(DataFolder)) code += 1;
    if (VQmyLib::ExistDir(WorkBaseFolder)) code += 10;
    return code;
}

void FolderSettingsSave() {
    SettingsStore& s = Platform::Settings();
    if (!DataFolder.empty() && DataFolder != s.Get("File", "DataPath", "")) {
        s.Save("File", "DataPath", DataFolder);
    }
    if (!WorkBaseFolder.empty()) s.Save("File", "WorkPath", WorkBaseFolder);
}

void DefaultFoldersSet() {
    DataFolder = DefaultDataFolder();
    WorkBaseFolder = DefaultWorkFolder();
    if (!VQmyLib::ExistDir(WorkBaseFolder)) MakeFolders(WorkBaseFolder);
    // The per-user data folder plays the part of the installed data folder.
    if (!VQmyLib::ExistDir(DataFolder)) MakeFolders(DataFolder);
    FolderSettingsSave();
}

bool EnvironmentSetUp() {
    int16_t code = FolderSettingsRead();
    if (code != 11) {
        DefaultFoldersSet();
        code = FolderSettingsRead();
    }
    if (code == 0) {
        MsgBox(
            "ZEL-WOOD3の環境設定に失敗しました。\r\n\r\n必要ﾌｧｲﾙの構成など確認ください。\r\n\r\n終了"
            "します。",
            kExclamation);
        return false;
    }
    DatabaseFilePath = Platform::Settings().Get("File", "TmpDataBaseFile", "");
    if (DatabaseFilePath.empty()) DatabaseFilePath = DefaultDatabaseFile();
    std::string failure;
    if (!VQmyLib::ExistFile(DatabaseFilePath, false)) {
        failure = "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙが見つかりません。\r\n( " + DatabaseFilePath + " )";
    } else if (!MaterialDatabaseLoad(DatabaseFilePath)) {
        failure = "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙを読み込めません。\r\n( " + DatabaseFilePath + " )";
    }
    if (failure.empty()) return true;
    // A chosen database that is gone or broken must not lock the user out:
    // the sample beside the program serves this run, and the setting stays
    // as the user left it.
    const std::string sample = DefaultDatabaseFile();
    if (DatabaseFilePath != sample && VQmyLib::ExistFile(sample, false) &&
        MaterialDatabaseLoad(sample)) {
        MsgBox(failure + "\r\n\r\nｻﾝﾌﾟﾙﾃﾞｰﾀﾍﾞｰｽで起動します。\r\n( " + sample +
                   " )\r\n\r\n既定のﾃﾞｰﾀﾍﾞｰｽは ｵﾌﾟｼｮﾝ の「既定ﾌｧｲﾙ」で選び直せます。",
               kExclamation);
        DatabaseFilePath = sample;
        return true;
    }
    MsgBox(failure + "\r\n\r\n終了します。\r\n\r\n必要ﾌｧｲﾙの構成をご確認ください。", kCritical);
    return false;
}

std::string CommandLineProject(const std::string& commandLine) {
    std::string path = commandLine;
    std::erase(path, '"');
    path = Trim(path);
    if (path.empty()) return "";
    const std::string ext = Lower(VQmyLib::PathExt(path));
    if (ext != "vqh" && ext != "zah" && ext != "hai") return "";
    return VQmyLib::ExistFile(path, false) ? path : "";
}

bool IsWorkFileName(const std::string& name) {
    const std::string n = Lower(name);
    if (n == "dxfecho.dxf" || n == "database.vdb") return true;
    // Work files end in ".10" and one digit: NQL.101, GP1.100, SHD.100, database.100 ...
    const auto dot = n.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return false;
    const std::string ext = n.substr(dot + 1);
    return ext.size() == 3 && ext[0] == '1' && ext[1] == '0' && ext[2] >= '0' && ext[2] <= '9';
}

void WorkRunFolderSet() {
    const std::string own = ThisRun().Claim(WorkBaseFolder);
    // Where no run can hold a folder of its own, nothing can be written
    // there either: the run works in the chosen folder, and the writers say
    // why they fail.
    WorkFolder = own.empty() ? WorkBaseFolder : own;
}

void WorkFolderClear() {
    const std::string base = WorkFolderChosen();
    std::error_code ec;
    if (base.empty() || !fs::is_directory(base, ec)) return;
    if (!WorkFolderRefusal(base).empty()) return;
    // The chosen folder itself holds nothing a run wrote (each writes in a
    // run folder of its own making): what lies there is the user's, even
    // under a work file's name.
    const WorkRun& run = ThisRun();
    if (run.Slot() == 0 || run.Base() != base || WorkFolder == base) return;
    WorkFilesRemove(WorkFolder);
    // Another live run's folder holds what that run still needs.
    run.EndedRunsVisit(WorkFilesRemove);
}

bool Main(const StartupEnvironment& env, StartupHost& host) {
    if (!env.programFolder.empty()) SetProgramFolder(env.programFolder);
    if (!VQmyLib::ExistDir(VQmyLib::MkFullPathName(ProgramFolder(), "database"))) {
        MsgBox(
            "このアプリケーションのフルセット版をインストールしていただきましたでしょうか？\r\n"
            "必要データフォルダーが見付かりません\r\n\r\n終了します｡",
            kCritical);
        return false;
    }
    const std::string project = CommandLineProject(env.commandLine);
    SettingsStore& settings = Platform::Settings();
    const std::string appPath = settings.Get("App", "Path", "");
    if (!EnvironmentSetUp()) return false;
    WorkRunFolderSet();
    WorkFolderClear();
    gModel.XYBase = 1;
    settings.Get("App", "Version", "0");
    AppVersionText = AppVersionTextMake(env.versionMajor, env.versionMinor, env.versionRevision);
    if (appPath.empty()) {
        settings.Save("App", "Version", AppVersionText);
    } else if (appPath != ProgramFolder()) {
        settings.Save("App", "Path", ProgramFolder());
    }
    ReportPrintEngineSet(std::make_unique<VqPrint>());
    // Whether there is a printer at all; which one is the default is asked
    // when the first job starts.
    if (!Platform::PrintOutput().AnyPrinter())
        MsgBox("プリンタが設定されていますでしょうか？", kOkOnly);
    MemberKindNameSet();
    if (!project.empty()) host.OpenProject(project);
    host.ShowMainWindow();
    return true;
}

}  // namespace zel
