// The commands of the file menu and the file buttons of the upper toolbar:
// new, open, recent files, reading a data file, drawings exchanged with
// Jw_cad and DXF, and the old-data converter.
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "cad/jw_folder.h"
#include "cad/jwcad.h"
#include "cad/vqdxf.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "document/plan_move.h"
#include "document/project_title.h"
#include "document/reg_files.h"
#include "document/vqdezedado.h"
#include "editor/backup_slot.h"
#include "editor/cadin.h"
#include "editor/file_names.h"
#include "model/axis_table.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kFilterOldFiles =
    "旧VQWOODﾃﾞｰﾀﾌｧｲﾙ(*.san)|*.san|旧VEDODIZAﾃﾞｰﾀﾌｧｲﾙ(*.zai)|*.zai";
constexpr const char* kFilterDxf = "DXFﾃﾞｰﾀﾌｧｲﾙ(*.dxf)|*.dxf";
constexpr const char* kDrawingReadNote =
    " を読み込みました。\r\n軸原点などが異なる場合、\r\n"
    "「建物全体移動」または「ｵﾌｾｯﾄ変更」などで調整ください。";

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

// The file's name without folder and extension.
std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

std::string WithExtension(const std::string& path, const std::string& ext) {
    const size_t slash = path.find_last_of('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    return (dot != std::string::npos && dot > start ? path.substr(0, dot) : path) + "." + ext;
}

void CollectorCaption(const std::string& caption) {
    if (VQError* e = ErrCollector()) e->SetCaption(caption);
}

// What a drawing read gave the members a drawing has no values for: the
// specification of the bearing walls, the finish of the walls, the beams'
// sections. Counted from the members as read, so that the box says what
// the plan now holds.
std::string DrawingValuesNote() {
    VQdezeDado* doc = Document();
    std::map<int32_t, int32_t> braces, finishes;
    int32_t beams = 0;
    for (int16_t level = 1; level <= gModel.StoreyCount + 1; ++level) {
        EachUsedMember(kind::kEwall, level,
                       [&](int32_t, const MemberRec& m) { ++braces[static_cast<int32_t>(m.p1)]; });
        EachUsedMember(kind::kWall, level, [&](int32_t, const MemberRec& m) {
            ++finishes[static_cast<int32_t>(m.p1)];
        });
        // Above the ground beams: species, width and depth.
        if (level > 1)
            EachUsedMember(kind::kGird, level, [&](int32_t, const MemberRec& m) {
                if (m.p1 <= 0 || m.p2 <= 0 || m.p3 <= 0) ++beams;
            });
    }
    std::string t;
    VQEJiku* walls = doc ? doc->VIVozorud() : nullptr;
    for (const auto& [spec, n] : braces) {
        t += "\r\n  耐力壁 " + std::to_string(n) + " 本: 仕様 " + std::to_string(spec);
        if (walls && spec >= 1 && spec <= walls->BraceCount())
            t += " (" + walls->BraceName(static_cast<int16_t>(spec)) + " 倍率 " +
                 ShortestText(walls->BraceValue(static_cast<int16_t>(spec))) + ")";
    }
    VQGene* gene = doc ? doc->Gene() : nullptr;
    for (const auto& [finish, n] : finishes) {
        t += "\r\n  壁 " + std::to_string(n) + " 本: 仕上げ " + std::to_string(finish);
        if (gene && finish >= 1 && finish <= gene->FinishWall().Count())
            t += " (" + gene->FinishWall().Name(static_cast<int16_t>(finish)) + ")";
    }
    if (beams > 0) t += "\r\n  梁 " + std::to_string(beams) + " 本: 樹種・巾・背 0 (未設定)";
    if (t.empty()) return "";
    return "\r\n\r\n図面にない値は次のとおり読み込みました:" + t +
           "\r\n耐力壁・壁の仕様は一覧で確かめ、梁は各階の 梁 で樹種・巾・背を設定してください。";
}

}  // namespace

// ---- new ----

void CadIn::NewProjectStart(int16_t index, int16_t easy) {
    static const int16_t kTypes[] = {kAppVedodiza, kAppVivozorud, kAppQWood, kAppVqwood};
    if (index < 0 || index > 3) return;
    ProjectReplacement r;
    r.prepare = [this, index, easy] {
        CanvasEnabledSet(0);
        // Chosen only now: the project before was saved under its own type.
        CurrentAppType = kTypes[index];
        EasyMode = easy;
        const std::string settings = DefaultIniFile();
        if (!settings.empty()) {
            NewStart(settings, 0);
        } else {
            ErrNgMsg(home::kRun, EditionName() + " の設定ﾌｧｲﾙが見つかりません。");
        }
    };
    ProjectReplace(r);
}

void CadIn::mnuFileNewSub_Click(int16_t index) {
    CrossOffMode(0);
    ErrJobStart();
    NewProjectStart(index, 0);
    ErrJobEnd();
    CrossOffMode(1);
}

void CadIn::mnuFileNewSub1_Click(int16_t index) {
    if (index < 0 || index > 1) return;
    CrossOffMode(0);
    ErrJobStart();
    CollectorCaption(ui.Menu(MenuName("mnuFileNewSub1", index)).caption);
    NewProjectStart(index, 1);
    ErrJobEnd();
    CrossOffMode(1);
}

// ---- open ----

void CadIn::mnuFileOpen_Click(int16_t index) {
    ProjectReplacement r;
    r.prepare = [this, index] {
        CrossOffMode(0);
        CanvasEnabledSet(0);
        FileOpenDialogRun(index);
    };
    const bool opened = ProjectReplace(r) == 1;
    if (opened && index == 2) MruListSet();
    // The canvas wakes only over a project.
    if (CurrentAppType != 0 && editingEnabled_ == -1) CanvasEnabledSet(-1);
    DoEvents();
    CrossOffMode(1);
}

void CadIn::FileOpenDialogRun(int16_t index) {
    ErrJobStart();
    if (ui.HasMenu(MenuName("mnuFileOpen", index)))
        CollectorCaption(ui.Menu(MenuName("mnuFileOpen", index)).caption);
    CurrentAppType = 0;
    EasyMode = 0;
    if (index == 1 || index == 2) {
        if (dialogs.fileSelect) dialogs.fileSelect(index == 1 ? 1 : 0);
    } else if (index == 4) {
        std::string folder = backUpPath_;
        if (SameFileName(folder, ProgramFolder() + "/work") || !IsFolder(folder))
            folder = defaultBackUpFolder_;
        bool found = false;
        std::error_code ec;
        if (IsFolder(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
                const std::string name = entry.path().filename().string();
                // Every run's backup: a second window's is numbered.
                if (entry.is_regular_file(ec) && IsBackUpSlotFileName(name)) found = true;
            }
        }
        if (found) {
            int filterIndex = 1;
            const std::string file = VQmyLib::ShowOpenFileDlg(kFilterProjects, "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの選択",
                                                              folder, filterIndex);
            if (!file.empty() && AppFileOpen(file) == 1) {
                // The backup a run left without closing is in the user's
                // hands now: its name goes to the next run again.
                BackUpSlotOpened(file);
                if (VQdezeDado* doc = Document()) doc->AllClassModify(0);
                gModel.DataChangedState = 0;
                modelEdited_ = 0;
            }
        } else {
            ErrNgMsg(home::kRun, "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙがありません");
        }
    }
    ErrJobEnd();
    DoEvents();
}

namespace {

// A recent entry that cannot be opened, told before anything is asked: a
// file gone from a folder that is there leaves the list; one on storage
// that is not there now (an unmounted disk) or that is no project stays,
// and the user removes it when it will not come back.
bool MruEntryRefused(const std::string& file, int16_t& tag, bool& removed) {
    removed = false;
    tag = IsFile(file) ? FileAppTag(file) : kTagNone;
    if (tag >= 1 && tag <= 5) return false;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (!std::filesystem::exists(file, ec) && !folder.empty() &&
        std::filesystem::is_directory(folder, ec)) {
        MruListRemove(file);
        removed = true;
        MsgBox(file + "\r\n削除されているか、ﾌｧｲﾙが見つかりません。\r\nﾘｽﾄから削除しました。",
               kCritical);
    } else {
        MsgBox(file +
                   "\r\n削除されているか、ﾌｧｲﾙが不適当です。\r\n「ﾃﾞｰﾀﾌｧｲﾙを開く」で削除しておいて"
                   "ください。",
               kCritical);
    }
    return true;
}

}  // namespace

void CadIn::mnuFileMru_Click(int16_t index) {
    const std::string file = ui.Menu(MenuName("mnuFileMru", index)).tag;
    if (file.empty()) return;
    int16_t tag = kTagNone;
    ProjectReplacement r;
    r.refused = [this, &file, &tag] {
        bool removed = false;
        if (!MruEntryRefused(file, tag, removed)) return false;
        if (removed) MruListSet();
        return true;
    };
    r.prepare = [this, &file, &tag] {
        ErrJobStart();
        CollectorCaption("mnuFileMRU");
        ui.ControlText("txtMsg", "データ読み込み中...");
        CurrentAppType = AppTypeOfTag(tag);
        AppFileOpen(file, file);
        ui.ControlText("txtMsg", "");
        ErrJobEnd();
    };
    if (ProjectReplace(r) == 1) {
        if (VQdezeDado* doc = Document()) doc->AllClassModify(0);
        gModel.DataChangedState = 0;
        modelEdited_ = 0;
    }
    MeCaptionSet();
}

void CadIn::mnuDataRead_Click() {
    ProjectReplacement r;
    r.question = ProjectReplacement::Question::kDiscard;
    r.prepare = [this] {
        CrossOffMode(0);
        SettingsStore& s = Platform::Settings();
        int filterIndex = 1;
        const std::string file = VQmyLib::ShowOpenFileDlg(
            kFilterProjects, "ﾃﾞｰﾀﾌｧｲﾙを開く", s.Get("File", "DataDir", DataFolder), filterIndex);
        if (file.empty()) return;
        const int16_t tag = FileAppTag(file);
        if (tag >= 1 && tag <= 5) {
            CurrentAppType = AppTypeOfTag(tag);
            AppFileOpen(file, file);
        }
        s.Save("File", "DataDir", FolderOf(file));
    };
    ProjectReplace(r);
    CrossOffMode(1);
}

// ---- drawings exchanged with Jw_cad and DXF ----

void CadIn::DrawingReadDone(int16_t r, const std::string& file, const std::string& title,
                            const std::string& failure, const std::string& movedText) {
    std::string moved = movedText;
    if (r == -1 || r == 2) {
        // 2: read, but the storey check was cancelled; the view still shows
        // the drawing's members. The edits before were of another project;
        // a refused read keeps them to undo.
        ProjectSwapIn();
        // A new plan: nothing that named a place or a member of the one the
        // read discarded stays, and the box says what went.
        if (VQdezeDado* doc = Document()) {
            std::string names = PlacedRecordsNames(*doc, false);
            if (const std::string wind = PlacedRecordsNames(*doc, true); !wind.empty())
                names += (names.empty() ? "" : "、") + wind;
            PlacedRecordsDrop(*doc);
            if (!names.empty())
                moved += std::string(moved.empty() ? "" : "\r\n\r\n") + "読み込む前の平面の" +
                         names + "は、新しい平面の部材に合わないため削除しました。";
        }
        if (r == -1)
            MsgBox(file + kDrawingReadNote + DrawingValuesNote() +
                       (moved.empty() ? "" : "\r\n\r\n" + moved),
                   kInformation, title);
        else if (!moved.empty())
            MsgBox(file + "\r\n" + moved, kInformation, title);
        JikuModuleSet(0);
        // A house of its own, as a new plan: 保存 asks for its name rather
        // than writing it over the project file it was read onto. The
        // drawing stays the data file for the next read.
        if (VQdezeDado* doc = Document()) doc->FileName("");
        dataFile_ = file;
        EditorProjectSetup();
    } else if (!failure.empty()) {
        MsgBox(failure);
    }
}

void CadIn::mnuJWRead_Click() {
    ProjectReplacement replace;
    replace.question = ProjectReplacement::Question::kDiscard;
    replace.way = ProjectReplacement::Way::kInPlace;
    replace.prepare = [this] {
        MenuEnabled(0);
        const std::string folder = JwFolderCheck();
        if (!folder.empty()) {
            CrossOffMode(0);
            const std::string file = folder + "/jwtovq.vqj";
            std::error_code ec;
            // A folder or a pipe in its place is the reader's to name.
            if (!std::filesystem::exists(file, ec)) {
                MsgBox("JWから渡されたファイルがありません。");
            } else {
                int16_t r = 0;
                std::string why, moved;
                {
                    BusyPointerScope busy(nullptr);
                    jwcad jw;
                    r = jw.DataRead(file);
                    why = jw.LastError();
                    moved = jw.MoveText();
                }
                std::string failure = "JWから渡されたファイルの読み込みに失敗しました。";
                if (!why.empty()) failure += "\r\n\r\n" + file + "\r\n" + why;
                DrawingReadDone(r, file, "JW-CADﾌｧｲﾙ 読み込み", failure, moved);
            }
        }
    };
    ProjectReplace(replace);
    MenuEnabled(-1);
    CrossOffMode(1);
}

void CadIn::mnuDXFRead_Click() {
    ProjectReplacement replace;
    replace.question = ProjectReplacement::Question::kDiscard;
    replace.way = ProjectReplacement::Way::kInPlace;
    replace.prepare = [this] {
        MenuEnabled(0);
        CrossOffMode(0);
        int filterIndex = 1;
        const std::string file =
            VQmyLib::ShowOpenFileDlg(kFilterDxf, "DXFﾌｧｲﾙの読み込み", ProgramFolder(), filterIndex);
        if (file.empty()) {
            // Cancelled: nothing to say, nothing changed.
        } else if (!IsFile(file)) {
            MsgBox("ファイルがありません。");
        } else {
            int16_t r = 0;
            std::string moved;
            {
                BusyPointerScope busy(nullptr);
                // The document's settings object keeps the drawing's blocks for
                // the next floor plan.
                VQdezeDado* doc = Document();
                std::unique_ptr<VQDxf> fresh;
                VQDxf* dxf = doc ? doc->DXF() : nullptr;
                if (!dxf) {
                    fresh = std::make_unique<VQDxf>();
                    dxf = fresh.get();
                }
                r = dxf->DataRead(file);
                moved = dxf->MoveText();
            }
            // The reader told a refusal in its own box; an answered No needs none.
            DrawingReadDone(r, file, "DXFﾌｧｲﾙ 読み込み", "", moved);
        }
    };
    ProjectReplace(replace);
    MenuEnabled(-1);
    CrossOffMode(1);
}

void CadIn::mnuJWecho_Click() {
    MenuEnabled(0);
    CrossOffMode(0);
    const std::string folder = JwFolderCheck();
    if (!folder.empty()) {
        const std::string file = folder + "/jwecho.txt";
        const std::string n = ProjectTitle("", 0);
        int16_t r = 0;
        std::string why;
        {
            BusyPointerScope busy(nullptr);
            jwcad jw;
            r = jw.VQDataBackOut(file);
            why = jw.LastError();
        }
        if (r != 0) {
            // The reason of a failed write on a line of its own.
            MsgBox(n + " のｴｺｰﾊﾞｯｸﾃﾞｰﾀを作成に失敗しました｡" + (why.empty() ? "" : "\r\n" + why));
        } else {
            MsgBox(
                n + " のｴｺｰﾊﾞｯｸﾃﾞｰﾀを作成しました｡\r\nFileName = " + file +
                    "\r\nｴｺｰﾊﾞｯｸﾃﾞｰﾀ作成を再度実行時は、上書きされます。\r\n必要なら、名前を変更く"
                    "ださい。",
                kInformation, "ｴｺｰﾊﾞｯｸﾃﾞｰﾀ");
        }
    }
    MenuEnabled(-1);
    CrossOffMode(1);
}

void CadIn::mnuDXFEcho_Click() {
    MenuEnabled(0);
    CrossOffMode(0);
    const std::string file = WorkFolder + "/dxfecho.dxf";
    const std::string n = ProjectTitle("", 0);
    int32_t written;
    std::string why;
    {
        BusyPointerScope busy(nullptr);
        // A fresh object: the registered settings or the standard ones.
        VQDxf dxf;
        dxf.DrawScale(50);
        dxf.PaperSize(2);
        written = dxf.VQDataBackOut(file);
        why = dxf.LastError();
    }
    if (written != 0) {
        MsgBox(n + " のｴｺｰﾊﾞｯｸﾃﾞｰﾀを作成に失敗しました｡" + (why.empty() ? "" : "\r\n" + why));
    } else {
        MsgBox(n + " のｴｺｰﾊﾞｯｸﾃﾞｰﾀを作成しました｡\r\nFileName = " + file +
                   "\r\n\r\nこのﾌｧｲﾙは、次期起動時には削除されます。\r\nまた、ｴｺｰﾊﾞｯｸﾃﾞｰﾀ作成を再"
                   "度実行時は、上書きされます。\r\n必要なら、" +
                   WorkFolderChosen() + " 以外に移動ください。",
               kInformation, "ｴｺｰﾊﾞｯｸﾃﾞｰﾀ");
    }
    MenuEnabled(-1);
    CrossOffMode(1);
}

void CadIn::mnuJWfolder_Click() {
    Platform::Settings().DeleteKey("JW", "InitDir");
    MenuEnabled(0);
    CrossOffMode(0);
    JwFolderCheck();
    MenuEnabled(-1);
    CrossOffMode(1);
}

// ---- old-data converter ----

void CadIn::mnuDataConv_Click() {
    ProjectReplacement replace;
    replace.question = ProjectReplacement::Question::kDiscard;
    replace.prepare = [this] { OldDataConvert(); };
    // A conversion that does not come about leaves the project as it was.
    ProjectReplace(replace);
}

void CadIn::OldDataConvert() {
    SettingsStore& s = Platform::Settings();
    const std::string startFolder = s.Get("File", "OldDataDir", DataFolder);
    int filterIndex = 1;
    const std::string old =
        VQmyLib::ShowOpenFileDlg(kFilterOldFiles, "旧ﾃﾞｰﾀﾌｧｲﾙを開く", startFolder, filterIndex);
    if (!IsFile(old)) return;

    const std::string ext = LowerExtension(old);
    int16_t r = 0;
    std::string targetFilter, targetExt, m;
    if (ext == "zai") {
        // A fresh document of the type the file becomes: the import fills it.
        CurrentAppType = kAppVedodiza;
        CalcObjectNew();
        r = Document()->OldDududaStart(old, "");
        targetFilter = kFilterVedodiza;
        targetExt = "zah";
    }
    // ".san" files have no reader: the read fails.
    std::string target;
    if (r == -1) {
        s.Save("File", "OldDataDir", startFolder);
        const std::string saveFolder = s.Get("File", "SaveDir", DataFolder);
        for (;;) {
            const std::string name = VQmyLib::ShowSaveFileDlg(
                targetFilter, "新ﾃﾞｰﾀﾌｧｲﾙの名前を付けて保存ください。", saveFolder, 1, StemOf(old));
            if (name.empty()) {
                if (MsgBox("ｷｬﾝｾﾙされました\r\n再度実行しますか？", kInformation + kYesNo,
                           "保存ﾌｧｲﾙ名の設定") == kResYes)
                    continue;
                m = "新ﾃﾞｰﾀﾌｧｲﾙへの保存がｷｬﾝｾﾙされました";
                r = 0;
                break;
            }
            target = WithExtension(name, targetExt);
            if (Document()->Save(target) == -1) {
                m = "新ﾃﾞｰﾀﾌｧｲﾙへの変換を行いました。\r\n";
            } else {
                m = "新ﾃﾞｰﾀﾌｧｲﾙへの変換に失敗しました。";
                r = 0;
            }
            break;
        }
    } else {
        m = "旧ﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました。";
    }
    if (r == -1) {
        MsgBox(m + "\r\n\r\n仕様設定その他ﾊﾞｰｼﾞｮﾝの応じた変更を行ってください。", kInformation);
        AppFileOpen(target, target);
    } else {
        MsgBox(m, kInformation, "旧ﾃﾞｰﾀｺﾝﾊﾞｰﾀｰ");
    }
}

// ---- toolbar and menu wiring ----

void CadIn::FileButtonClick(const std::string& key) {
    static const char* const kNew[] = {"new", "bluenew", "greennew", "yellownew"};
    for (int16_t i = 0; i < 4; ++i)
        if (key == kNew[i]) return mnuFileNewSub_Click(i);
    if (key == "easyzai") return mnuFileNewSub1_Click(0);
    if (key == "easyhin") return mnuFileNewSub1_Click(1);
    if (key == "tempopen") return mnuFileOpen_Click(1);
    if (key == "fileopen") return mnuFileOpen_Click(2);
    if (key == "save") FileSaveJob(0);
    if (key == "saveas") FileSaveJob(2);
}

void CadIn::RegisterFileHandlers() {
    auto idx = [](int i) { return static_cast<int16_t>(i); };
    menuHandlers["mnuFileNewSub"] = [this, idx](int i) { mnuFileNewSub_Click(idx(i)); };
    menuHandlers["mnuFileNewSub1"] = [this, idx](int i) { mnuFileNewSub1_Click(idx(i)); };
    menuHandlers["mnuFileOpen"] = [this, idx](int i) { mnuFileOpen_Click(idx(i)); };
    menuHandlers["mnuFileMru"] = [this, idx](int i) { mnuFileMru_Click(idx(i)); };
    menuHandlers["mnuFileSaveEnd"] = [this, idx](int i) { mnuFileSaveEnd_Click(idx(i)); };
    menuHandlers["mnuDataRead"] = [this](int) { mnuDataRead_Click(); };
    menuHandlers["mnuFileSave"] = [this](int) { mnuFileSave_Click(); };
    menuHandlers["mnuFileSaveAs"] = [this](int) { mnuFileSaveAs_Click(); };
    menuHandlers["mnuJWRead"] = [this](int) { mnuJWRead_Click(); };
    menuHandlers["mnuJWecho"] = [this](int) { mnuJWecho_Click(); };
    menuHandlers["mnuJWfolder"] = [this](int) { mnuJWfolder_Click(); };
    menuHandlers["mnuDXFRead"] = [this](int) { mnuDXFRead_Click(); };
    menuHandlers["mnuDXFEcho"] = [this](int) { mnuDXFEcho_Click(); };
    menuHandlers["mnuDataConv"] = [this](int i) {
        if (i == 1) mnuDataConv_Click();
    };
    menuHandlers["mnuUndo"] = [this](int) { mnuUndo_Click(); };
    menuHandlers["mnuRedo"] = [this](int) { mnuRedo_Click(); };
    // The keyboard's undo and redo do what the toolbar's buttons do.
    for (const char* key : {"undo", "redo"}) {
        menuHandlers[key == std::string("undo") ? "mnuEditUndo" : "mnuEditRedo"] = [this,
                                                                                    key](int) {
            const UiButton* b = ui.Button(UiBar::kToolbar1, key);
            if (b && b->enabled) Toolbar1_ButtonClick(key);
        };
    }
}

}  // namespace zel
