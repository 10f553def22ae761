/*
 * Carries the choices of the options dialog into the settings store and checks what the user
 * picked. Constant tables tie a dialog row to its section and key, and the row states run parallel
 * to them by index. The Apply functions walk table and states together, writing or deleting keys.
 * The two Refusal functions store nothing: they return a message for the user, or an empty text
 * when the choice is acceptable.
 */
#include "app/options.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"

namespace zel {

namespace fs = std::filesystem;

// The order is fixed: the kRow constants and the dialog's row states index this table. Two rows
// share the key InitDir and differ only by section.
const std::array<OptionRow, 5> kFolderRows = {{
    {"ﾃﾞｰﾀﾌｫﾙﾀﾞｰ", "File", "DataPath", "", 0},
    {"作業ﾌｫﾙﾀﾞｰ", "File", "WorkPath", "", 0},
    {"JWﾌｫﾙﾀﾞｰ", "JW", "InitDir", "", 0},
    {"DXF・作図ﾃﾞｰﾀﾌｫﾙﾀﾞｰ", "DXF", "InitDir", "", 0},
    {"ﾊﾞｯｸｱｯﾌﾟ　ﾌｫﾙﾀﾞｰ", "File", "BackUpPath", "", 0},
}};

// The number in a key does not follow the row: row 2 is stored under Tmp3 and row 3 under Tmp2.
// The tag column is what DefaultFileTagRefusal compares with.
const std::array<OptionRow, 5> kDefaultFileRows = {{
    {"ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙ", "File", "TmpDataBaseFile", "データベース(*.vdb)|*.vdb", kTagDatabase},
    {"VEDODIZA設定ﾌｧｲﾙ", "File", "Tmp1", "ZEL-WOOD3設定ﾌｧｲﾙ(*.vqi)|*.vqi", kAppVedodiza},
    {"VIVOZORUD設定ﾌｧｲﾙ", "File", "Tmp3", "ZEL-WOOD3設定ﾌｧｲﾙ(*.vqi)|*.vqi", kAppVivozorud},
    {"Q-WOOD設定ﾌｧｲﾙ", "File", "Tmp2", "ZEL-WOOD3設定ﾌｧｲﾙ(*.vqi)|*.vqi", kAppQWood},
    {"VQWOOD設定ﾌｧｲﾙ", "File", "Tmp4", "ZEL-WOOD3設定ﾌｧｲﾙ(*.vqi)|*.vqi", kAppVqwood},
}};

const std::array<OptionRow, 4> kSpecFileRows = {{
    {"耐力壁仕様", "EWALLLIST", "FileName", "耐力壁仕様ﾌｧｲﾙ(*.vqe)|*.vqe", 0},
    {"準耐力壁仕様", "HINBRACE", "FileName", "品確法準耐力壁仕様ﾌｧｲﾙ(*.hin)|*.hin", 0},
    {"金物仕様", "SIGUTI", "FileName", "金物仕様ﾌｧｲﾙ(*.vqj)|*.vqj", 0},
    {"水平構面仕様", "HORIZON", "FileName", "水平構面仕様(*.hor)|*.hor", 0},
}};

namespace {

// Errors of the store are skipped row by row.
template <class F>
void Guarded(F&& f) {
    // One failing row must not stop the rows after it. What was stored before the exception stays
    // stored.
    try {
        f();
    } catch (const std::exception&) {
    }
}

// Files of a row group: written when ticked, emptied and deleted otherwise.
template <std::size_t N>
void FileRowsApply(const std::array<OptionRow, N>& table, std::array<OptionRowState, N>& rows) {
    SettingsStore& store = Platform::Settings();
    for (std::size_t i = 0; i < N; ++i) {
        // A row without a label is passed over, and its stored key stays as it was.
        if (rows[i].label.empty()) continue;
        Guarded([&] {
            if (rows[i].ticked) {
                store.Save(table[i].section, table[i].key, rows[i].label);
            } else {
                // Cleared before the key is deleted, so the dialog's row is empty even if the
                // store throws.
                rows[i].label.clear();
                store.DeleteKey(table[i].section, table[i].key);
            }
        });
    }
}

// The folder with links resolved, for comparing; the text itself when it
// cannot be resolved.
std::string Resolved(const std::string& folder) {
    std::error_code ec;
    // The weak form also accepts a folder that does not exist yet: the existing part is resolved
    // and the rest is only normalised.
    fs::path p = fs::weakly_canonical(fs::path(folder), ec);
    if (ec) p = fs::path(folder).lexically_normal();
    // Trailing slashes are dropped so that "/a/b/" and "/a/b" compare equal; the size check keeps
    // the root as "/".
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

void FolderOptionsApply(const std::array<OptionRowState, 5>& rows, std::string& interval) {
    SettingsStore& store = Platform::Settings();
    bool backUpWritten = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Guarded([&] {
            if (!rows[i].label.empty() && rows[i].ticked) {
                store.Save(kFolderRows[i].section, kFolderRows[i].key, rows[i].label);
                // Reached only when Save did not throw, so a failed write does not bring in the
                // default interval.
                if (i == kRowBackUpFolder) backUpWritten = true;
            } else {
                store.DeleteKey(kFolderRows[i].section, kFolderRows[i].key);
            }
        });
    }
    // With the backup folder written, "0" becomes "10" and is stored, and the caller sees the new
    // text. Without it "0" stays and the key is deleted, whereas "5" is stored in either case.
    if (backUpWritten && Val(interval) <= 0) interval = "10";
    Guarded([&] {
        if (Val(interval) > 0) {
            store.Save("File", "BackUpTime", interval);
        } else {
            store.DeleteKey("File", "BackUpTime");
        }
    });
}

void DefaultFilesApply(std::array<OptionRowState, 5>& rows) {
    FileRowsApply(kDefaultFileRows, rows);
    Guarded([&] {
        // Read after the rows were applied, so an unticked row already has an empty label here.
        const OptionRowState& db = rows[kRowDatabase];
        std::string path = VQmyLib::MkFullPathName(ProgramFolder(), "database/sample.vdb");
        // The path changes only together with a successful load, which keeps DatabaseFilePath in
        // step with the data in memory.
        if (db.ticked && !db.label.empty() && VQmyLib::ExistFile(db.label, false)) path = db.label;
        // A file that cannot be read leaves the database in use.
        if (MaterialDatabaseLoad(path)) DatabaseFilePath = path;
    });
}

void SpecFilesApply(std::array<OptionRowState, 4>& rows) { FileRowsApply(kSpecFileRows, rows); }

std::string WorkFolderRefusal(const std::string& folder) {
    const std::string why = folder +
                            " は作業ﾌｫﾙﾀﾞｰに指定できません。\r\n"
                            "ﾌﾟﾛｸﾞﾗﾑ、ﾃﾞｰﾀ、ﾎｰﾑ、ﾙｰﾄ以外のﾌｫﾙﾀﾞｰを選択してください。";
    // Start-up deletes work files there: a relative path would follow the
    // current folder, and a link would clear the folder it points at.
    if (folder.empty() || folder[0] != '/') return why;
    // A trailing slash would make the system follow the link and test its target instead, so it is
    // removed first.
    std::string link = folder;
    while (link.size() > 1 && link.back() == '/') link.pop_back();
    std::error_code ec;
    if (fs::is_symlink(fs::path(link), ec)) return why;
    // Both sides are resolved before comparing, so another spelling or a link higher up in the
    // path is still recognised. Only the listed folders themselves are refused: "/home/u/work"
    // passes where "/home/u" is the home folder.
    const std::string f = Resolved(folder);
    std::vector<std::string> refused = {"/", ProgramFolder(), DataFolder};
    if (const char* home = std::getenv("HOME"); home && home[0]) refused.push_back(home);
    for (const std::string& r : refused) {
        if (!r.empty() && f == Resolved(r)) return why;
    }
    return "";
}

std::string DefaultFileTagRefusal(int row, int16_t tagCode) {
    // A row outside the table has no required tag and gives no message. For row 3 any code other
    // than kAppQWood returns the message with that row's caption.
    if (row < 0 || row >= static_cast<int>(kDefaultFileRows.size())) return "";
    const OptionRow& r = kDefaultFileRows[static_cast<std::size_t>(row)];
    if (tagCode == r.tag) return "";
    return std::string("選択されたﾌｧｲﾙは、") + r.caption + " ではありません";
}

}  // namespace zel
