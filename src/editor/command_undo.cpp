// The backup file and the one-step command undo: the backup point every
// data-changing command takes, the periodic backup, the registration shown
// in the status panel "cmd" and on the "undo" button, and the five ways of
// taking a command back.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/apptype.h"
#include "common/edit_history.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/temp_folder.h"
#include "document/vqdezedado.h"
#include "editor/backup_slot.h"
#include "editor/cadin.h"
#include "editor/file_names.h"
#include "materials/vqdatabase.h"
#include "model/model_store.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "project/vqgene.h"

namespace zel {

namespace {
constexpr UiBar kBar1 = UiBar::kToolbar1;
constexpr const char* kUndoTip = "元に戻す";

// The count flag of a snapshot: the members of the shown level, -1 for none.
int32_t CountFlag(int kind, int level) {
    const int32_t n = MemberCount(kind, level);
    return n > 0 ? n : -1;
}

int32_t PolyCountFlag(int kind, int level) {
    PolyArray copy;
    const int32_t n = PolyArrayGet(kind, copy, level);
    return n > 0 ? n : -1;
}

}  // namespace

int16_t BackUpMinutes() {
    const double m = Val(Platform::Settings().Get("File", "BackUpTime", "10"));
    return m >= 1 && m <= 32767 ? static_cast<int16_t>(m) : int16_t{10};
}

void CadIn::ReUndoCmdSet(const std::string& title, int16_t kind) {
    std::string t = title;
    if (kind == 3 && cmdUndo.allocatedRects.empty() && cmdUndo.allocatedPolys.empty()) t.clear();
    // A whole-project undo gives back the project its backup point kept.
    // Every whole-project command registers here: where the point could
    // not be made (the backup was not written), an undo would do nothing,
    // so none is offered.
    if (kind == 1 && cmdUndo.projectBytes.empty()) t.clear();
    if (!t.empty()) {
        cmdUndo.title = t;
        t += "(元に戻す)";
        cmdUndo.kind = kind;
        ui.ButtonTooltip(kBar1, "undo", t);
        ui.ButtonEnabled(kBar1, "redo", false);
    } else {
        cmdUndo.title.clear();
        ui.ButtonTooltip(kBar1, "undo", kUndoTip);
    }
    ui.ButtonEnabled(kBar1, "undo", !t.empty());
    ui.MenuEnabled("mnuUndo", title == "データ削除");
    ui.PanelSet("cmd", t);
}

void CadIn::CmdUndoClear() {
    UndoMenuItem undo{ui.Menu("mnuUndo").caption, ui.Menu("mnuUndo").enabled};
    UndoMenuItem redo{ui.Menu("mnuRedo").caption, ui.Menu("mnuRedo").enabled};
    UndoClear(undo, redo);
    ui.MenuCaption("mnuUndo", undo.caption);
    ui.MenuEnabled("mnuUndo", undo.enabled);
    ui.MenuCaption("mnuRedo", redo.caption);
    ui.MenuEnabled("mnuRedo", redo.enabled);
    cmdUndo.kind = 0;
    cmdUndo.title.clear();
    cmdUndo.allocatedRects.clear();
    cmdUndo.allocatedPolys.clear();
    cmdUndo.snapshotFlags = {};
    cmdUndo.lineSnapshot = {};
    cmdUndo.columnSnapshot = {};
    cmdUndo.polySnapshot = {};
    cmdUndo.roofSnapshot = {};
    cmdUndo.snapshotKind = 0;
    cmdUndo.kindLines.clear();
    cmdUndo.kindPolys.clear();
    cmdUndo.backupPath.clear();
    cmdUndo.projectBytes.clear();
    cmdUndo.updatedFile.clear();
    ui.PanelSet("cmd", "");
    ui.ButtonEnabled(kBar1, "undo", false);
    ui.ButtonEnabled(kBar1, "redo", false);
    ui.ButtonTooltip(kBar1, "undo", kUndoTip);
}

// ---- backup point ----

std::string CadIn::BackUpFileName() const {
    const std::string ext = AppTypeExtension(CurrentAppType);
    if (ext.empty()) return "";
    std::string folder = backUpPath_;
    if (!IsFolder(folder)) {
        folder = defaultBackUpFolder_;
        std::error_code ec;
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (!IsFolder(folder)) return "";
    }
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Each run of the program writes a file of its own: another run's
    // backup is neither overwritten nor read back as this one's.
    return folder + "/" + BackUpStem(backUpSlot_.Claim(folder)) + "." + ext;
}

bool CadIn::BackUpWrite(std::string* written) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return false;
    const std::string name = BackUpFileName();
    if (name.empty()) return false;
    // A backup is no save of the project: what the save question reads
    // stays as it was.
    const std::string projectFile = doc->FileName();
    const int16_t changed = gModel.DataChangedState;
    const int16_t docModify = doc->Modify(), geneModify = doc->Gene()->Modify();
    std::string target = name;
    const bool saved = doc->Save(target, written) == -1;
    gModel.DataChangedState = changed;
    doc->Modify(docModify);
    doc->Gene()->Modify(geneModify);
    doc->FileName(projectFile);
    lastBackUp_ = Platform::Timers().WallClock();
    return saved;
}

bool CadIn::BackUpSave(const std::string& title) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return false;
    Busy(true);
    CmdUndoClear();
    bool saved = false;
    if (!BackUpFileName().empty()) {
        cmdUndo.projectFileName = doc->FileName();
        std::string bytes;
        saved = BackUpWrite(&bytes);
        if (saved) {
            cmdUndo.backupPath = BackUpFileName();
            cmdUndo.projectBytes = std::move(bytes);
            if (!title.empty()) ReUndoCmdSet(title, 1);
        }
    }
    Busy(false);
    return saved;
}

void CadIn::BackUpTimerStart() {
    backUpTime_ = BackUpMinutes();
    saveTimer_->SetInterval(static_cast<int32_t>(backUpTime_) * 6000);
    lastBackUp_ = Platform::Timers().WallClock();
}

void CadIn::SaveTimer_Timer() {
    // No pending undo holds its state in the backup file (the project of a
    // backup point is kept with the undo), so none holds the backup back;
    // and the backup takes none of them away.
    const std::time_t now = Platform::Timers().WallClock();
    // Minute boundaries passed since the last backup.
    const int64_t minutes = now / 60 - lastBackUp_ / 60;
    if (minutes < backUpTime_) return;
    Busy(true);
    BackUpWrite();
    Busy(false);
}

// ---- registrations of the other kinds ----

void CadIn::KindUndoPoint(const std::string& title) {
    if (member_ <= 0) return;
    CmdUndoClear();
    const int k = member_ > 30 ? member_ - 30 : member_;
    CommandUndo& u = cmdUndo;
    u.snapshotKind = static_cast<int16_t>(k);
    if (IsPlainKind(k)) {
        u.lineSnapshot = gMembers.plain[static_cast<size_t>(k)];
        u.snapshotFlags[CommandUndo::kLine] = CountFlag(k, kaiNo_);
    }
    if (IsPolygonKind(k + 30)) {
        u.polySnapshot = gMembers.polys[static_cast<size_t>(k + 30)];
        u.snapshotFlags[CommandUndo::kPoly] = PolyCountFlag(k + 30, kaiNo_);
    }
    if ((k == kind::kEwall || k == kind::kPEwall) &&
        (ui.Menu("mnuColmDel(0)").checked || ui.Menu("mnuColmDel(1)").checked)) {
        u.columnSnapshot = gMembers.plain[kind::kColm];
        u.snapshotFlags[CommandUndo::kColumn] = CountFlag(kind::kColm, kaiNo_);
    }
    if (k == kind::kYanemem || (k == kind::kMune && ui.Control("chkYanemen").value != 0)) {
        u.roofSnapshot = gMembers.polys[kind::kYanemem];
        u.snapshotFlags[CommandUndo::kRoof] = PolyCountFlag(kind::kYanemem, kaiNo_);
    }
    ReUndoCmdSet(title, 2);
}

void CadIn::KindsUndoPoint(const std::string& title, const std::vector<int16_t>& kinds) {
    CmdUndoClear();
    for (const int16_t k : kinds) {
        if (IsPlainKind(k))
            cmdUndo.kindLines.emplace_back(k, gMembers.plain[static_cast<size_t>(k)]);
        if (IsPolygonKind(k + 30))
            cmdUndo.kindPolys.emplace_back(k, gMembers.polys[static_cast<size_t>(k + 30)]);
    }
    ReUndoCmdSet(title, 2);
}

bool CadIn::KindUndoRun(const std::string& title, const std::function<bool()>& change) {
    KindUndoPoint(title);
    const bool done = change();
    if (!done && cmdUndo.kind == 2) CmdUndoClear();
    return done;
}

void CadIn::AutoAllocUndoSet(std::vector<MemberRec> rects, std::vector<PolyRec> polys) {
    cmdUndo.allocatedRects = std::move(rects);
    cmdUndo.allocatedPolys = std::move(polys);
    ReUndoCmdSet("自動割付", 3);
}

void CadIn::BackUpSet(const std::string& backUp, const std::string& updatedFile) {
    cmdUndo.backupPath = backUp;
    cmdUndo.updatedFile = updatedFile;
}

// ---- carrying it out ----

int16_t CadIn::CmdUndoAvailable() const {
    const CommandUndo& u = cmdUndo;
    switch (u.kind) {
        case 1:
            return u.projectBytes.empty() ? 1 : 0;
        case 2:
            return u.snapshotFlags[CommandUndo::kLine] != 0 ||
                           u.snapshotFlags[CommandUndo::kPoly] != 0 || !u.kindLines.empty() ||
                           !u.kindPolys.empty()
                       ? 0
                       : 1;
        case 3:
            return u.allocatedRects.empty() && u.allocatedPolys.empty() ? 1 : 0;
        case 4:
            return 0;
        case 5:
            return IsFile(u.backupPath) && IsFile(u.updatedFile) ? 0 : 1;
        default:
            return 1;
    }
}

int16_t CadIn::CmdUndoConfirm(const std::string&) const {
    // The texts of the question ("… の実行前に戻しますか?", "自動割付ﾃﾞｰﾀが … ヶ
    // 設定されていました") are prepared but never asked: the undo goes on.
    return 6;
}

void CadIn::sbStatusBar_PanelClick(const std::string& key) {
    if (key == "cmd" && !ui.Panel("cmd").empty()) ReUndoCmdExec();
}

void CadIn::ReUndoCmdExec() {
    if (ui.Panel("cmd").empty() || cmdUndo.title.empty()) return;
    if (CmdUndoAvailable() == 1) return;
    if (CmdUndoConfirm(cmdUndo.title) == 7) return;
    Busy(true);
    switch (cmdUndo.kind) {
        case 1:
            BackUpReload();
            break;
        case 2:
            MemberSnapshotRestore();
            break;
        case 3:
            AutoAllocUndo();
            break;
        case 4: {
            VQdezeDado* doc = Document();
            if (doc && cmdUndo.projectDatabase == 1) doc->ProjectDataBase(cmdUndo.backupPath);
            MaterialDatabaseLoad(cmdUndo.backupPath);
            zel::PropertyPanelSet(*this);
            break;
        }
        case 5:
            if (!cmdUndo.backupPath.empty() && !cmdUndo.updatedFile.empty()) {
                std::string error;
                if (!CopyFileAtomic(cmdUndo.backupPath, cmdUndo.updatedFile, &error))
                    MsgBox(cmdUndo.updatedFile + "\r\n" + error, kExclamation);
            }
            break;
        default:
            break;
    }
    CmdUndoClear();
    Busy(false);
}

void CadIn::BackUpReload() {
    const int16_t storey = kaiNo_, kind = member_;
    // The project as the backup point wrote it, kept with the undo: the
    // backup file may hold a later periodic backup by now. It is read from
    // a private copy, which goes once read.
    const std::string bytes = cmdUndo.projectBytes;  // the open clears the pending undo
    const std::string folder = PrivateTempFolderMake("zel-undo-");
    if (folder.empty()) {
        MsgBox("作業用のﾌｫﾙﾀﾞｰを作れないため、実行できません。", kCritical);
        return;
    }
    const TempFolderRemoval removal(folder);
    std::string name = std::filesystem::path(cmdUndo.backupPath).filename().string();
    if (name.empty()) name = BackUpStem(1) + "." + AppTypeExtension(CurrentAppType);
    const std::string file = folder + "/" + name;
    std::string error;
    if (!WriteFileAtomic(file, bytes, &error)) {
        MsgBox(error, kCritical);
        return;
    }
    // The project keeps the name it has now (a save under another name
    // since the command gave it that one).
    VQdezeDado* before = Document();
    const std::string projectFile = before ? before->FileName() : cmdUndo.projectFileName;
    const std::string dataFile = dataFile_;
    // The copy takes the project's place as any open does: one that
    // cannot be read leaves the project as it is.
    const int16_t type = CurrentAppType;
    ProjectReplacement r;
    r.question = ProjectReplacement::Question::kNone;
    r.prepare = [this, &file, type] {
        CurrentAppType = type;
        AppFileOpen(file);
    };
    if (ProjectReplace(r) != 1) return;
    if (VQdezeDado* doc = Document()) doc->FileName(projectFile);
    dataFile_ = dataFile;
    MeCaptionSet();
    // The state shown is no longer the one on disk (the command may have
    // been saved): ending must ask.
    gModel.DataChangedState = 2;
    if (storey != kaiNo_ || kind != member_) {
        member_ = kind;
        KaiChange(storey);
    }
}

void CadIn::MemberSnapshotRestore() {
    const CommandUndo& u = cmdUndo;
    std::vector<int> sorted;
    for (const auto& [taken, a] : u.kindLines) {
        MemberArraySet(taken, a);
        sorted.push_back(taken);
    }
    for (const auto& [taken, a] : u.kindPolys) {
        PolyArraySet(taken + 30, a);
        if (std::find(sorted.begin(), sorted.end(), taken) == sorted.end()) sorted.push_back(taken);
    }
    for (const int taken : sorted) MemberSort(static_cast<int16_t>(taken), 0);
    if (u.snapshotKind == 0) {
        ListDrawRefresh(1);
        return;
    }
    const int k = u.snapshotKind;
    if (u.snapshotFlags[CommandUndo::kLine] != 0) MemberArraySet(k, u.lineSnapshot);
    if (u.snapshotFlags[CommandUndo::kPoly] != 0) PolyArraySet(k + 30, u.polySnapshot);
    if (k != kind::kColm && u.snapshotFlags[CommandUndo::kColumn] > 0)
        MemberArraySet(kind::kColm, u.columnSnapshot);
    if (u.snapshotFlags[CommandUndo::kRoof] != 0) PolyArraySet(kind::kYanemem, u.roofSnapshot);
    MemberSort(static_cast<int16_t>(k), 0);
    ListDrawRefresh(1);
}

void CadIn::AutoAllocUndo() {
    const int k = member_ > 30 ? member_ - 30 : member_;
    for (MemberRec r : cmdUndo.allocatedRects) {
        const int32_t no = MemberSameFind(k, kaiNo_, r);
        if (no == 0) continue;
        // An emptied slot is packed away by the sort below.
        r.x1 = 0;
        MemberSet(k, kaiNo_, no, r);
    }
    for (PolyRec p : cmdUndo.allocatedPolys) {
        const int32_t no = PolyMemberSameFind(k + 30, kaiNo_, p);
        if (no == 0) continue;
        p.x[0] = 0;
        PolyMemberSet(k + 30, kaiNo_, no, p);
    }
    MemberSort(static_cast<int16_t>(k), 0);
    if (IsPolygonKind(k + 30)) MemberSort(static_cast<int16_t>(k + 30), 0);
    ListDrawRefresh(1);
}

}  // namespace zel
