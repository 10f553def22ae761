// Replacing the open project: every command that opens, creates or converts
// a project goes through ProjectReplace, so that a replacement that fails or
// is cancelled leaves the project the user was working on as it was.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "common/apptype.h"
#include "common/edit_history.h"
#include "common/temp_folder.h"
#include "document/project_open.h"
#include "document/project_state.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "project/vqgene.h"

namespace zel {

struct CadIn::HeldProject {
    ProjectReplacement::Way way = ProjectReplacement::Way::kAside;
    // A project was open: a failed replacement keeps it, not nothing.
    bool open = false;
    // ProjectSwapIn was called: the replacement stands.
    bool swapped = false;
    // kAside: the document itself; kCopy: the file it was copied to.
    std::unique_ptr<VQdezeDado> document;
    std::string copyFolder, copyFile;
    std::string fileName;
    int16_t docModify = 0, geneModify = 0;
    // The project outside its document, and the editor's state of it.
    ProjectGlobals globals;
    EditorProjectState editor;
    // The window's part: the backup timer, the canvas, the steps to take
    // back and how the window offers them.
    int32_t backUpInterval = 0;
    bool canvasEnabled = false;
    EditHistory history;
    std::string undoPanel, undoTip, redoTip;
    bool undoButton = false, redoButton = false;
    UiMenu undoItem, redoItem;
};

namespace {

// Registered while the replacement was prepared: the template dialog's
// edit of a settings file, which takes back a file, not a project.
bool TemplateStepSince(const CadIn::CommandUndo& now, const CadIn::CommandUndo& before) {
    return now.kind == 5 && (before.kind != 5 || now.backupPath != before.backupPath);
}

}  // namespace

bool CadIn::ProjectHeld() const { return held_ && held_->open; }

int16_t CadIn::ProjectReplace(const ProjectReplacement& r) {
    using Way = ProjectReplacement::Way;
    using Question = ProjectReplacement::Question;
    // Called while another replacement is prepared: that one holds the
    // project already.
    if (held_) {
        if (r.prepare) r.prepare();
        return held_->swapped ? 1 : 0;
    }
    if (r.refused && r.refused()) return 0;
    // Only a project open for editing has anything to save.
    const bool open = Document() != nullptr && CurrentAppType != kAppNone && editingEnabled_ == -1;
    if (r.question == Question::kSave && open && FileCloseAsk() != -1) return 0;
    if (r.question == Question::kDiscard && DiscardConfirm() != kResYes) return 0;

    auto held = std::make_shared<HeldProject>();
    HeldProject& h = *held;
    h.way = r.way;
    h.open = open;
    if (r.way == Way::kCopy) {
        // The project as a save writes it, to read it back from should the
        // change fail; without that copy the change is not begun.
        VQdezeDado* doc = Document();
        if (!doc || !doc->Gene()) return 0;
        h.copyFolder = PrivateTempFolderMake("zel-held-");
        if (h.copyFolder.empty()) {
            MsgBox("作業用のﾌｫﾙﾀﾞｰを作れないため、実行できません。", kCritical);
            return 0;
        }
    }
    // The copy of the user's project goes however the replacement ends.
    const TempFolderRemoval removal(h.copyFolder);
    if (r.way == Way::kCopy) {
        VQdezeDado* doc = Document();
        h.copyFile = h.copyFolder + "/project." + AppTypeExtension(CurrentAppType);
        h.fileName = doc->FileName();
        h.docModify = doc->Modify();
        h.geneModify = doc->Gene()->Modify();
        std::string target = h.copyFile;
        const int16_t saved = doc->Save(target);
        // A copy is no save of the project: what the save question reads
        // stays as it was.
        doc->FileName(h.fileName);
        doc->Modify(h.docModify);
        doc->Gene()->Modify(h.geneModify);
        if (saved != -1) return 0;
        h.copyFile = target;
    }
    // The one copy of the project to put back: the reads that prepare the
    // replacement keep none of their own.
    h.globals = ProjectGlobals::Copy();
    h.editor = ProjectState();
    h.backUpInterval = saveTimer_->Interval();
    h.canvasEnabled = ui.Control("picDraw").enabled;
    h.history = TheEditHistory();
    h.undoPanel = ui.Panel("cmd");
    if (const UiButton* b = ui.Button(UiBar::kToolbar1, "undo")) {
        h.undoButton = b->enabled;
        h.undoTip = b->tooltip;
    }
    if (const UiButton* b = ui.Button(UiBar::kToolbar1, "redo")) {
        h.redoButton = b->enabled;
        h.redoTip = b->tooltip;
    }
    h.undoItem = ui.Menu("mnuUndo");
    h.redoItem = ui.Menu("mnuRedo");
    // No backup of a project half made.
    saveTimer_->SetInterval(0);
    if (r.way == Way::kAside) {
        // The windows of the project go with it, as at its close.
        OtherFormsUnload();
        h.document = DocumentTake();
        CurrentAppType = kAppNone;
        editingEnabled_ = 0;
        CanvasEnabledSet(0);
    }
    held_ = held;
    const auto settle = [this, &h] {
        held_.reset();
        if (!h.swapped) {
            HeldRestore(h);
        } else if (Document() && CurrentAppType != kAppNone && editingEnabled_ == -1) {
            // Whatever way the project came, its backup runs again.
            BackUpTimerStart();
        }
    };
    try {
        if (r.prepare) r.prepare();
    } catch (...) {
        settle();
        throw;
    }
    settle();
    return h.swapped ? 1 : 0;
}

void CadIn::ProjectSwapIn() {
    if (!held_) {
        CmdUndoClear();
        return;
    }
    HeldProject& h = *held_;
    h.swapped = true;
    if (h.way == ProjectReplacement::Way::kCopy) return;
    if (h.way == ProjectReplacement::Way::kAside) {
        DocumentDiscard(std::move(h.document));
        // What the editor kept of the project before.
        member_ = 17;
        memberDefaults = MemberDefaults{};
        dataFile_.clear();
        CanvasClear();
    }
    // A template edited meanwhile keeps its step.
    const bool templateStep = TemplateStepSince(cmdUndo, h.editor.cmdUndo);
    const CommandUndo step = templateStep ? cmdUndo : CommandUndo{};
    CmdUndoClear();
    if (templateStep) {
        cmdUndo = step;
        ReUndoCmdSet(step.title, step.kind);
    }
}

void CadIn::HeldRestore(HeldProject& h) {
    using Way = ProjectReplacement::Way;
    saveTimer_->SetInterval(h.backUpInterval);
    ui.ControlText("txtMsg", "");
    if (h.way == Way::kAside) {
        DocumentSet(std::move(h.document));
    } else if (h.way == Way::kCopy) {
        // Read back under its own type; should even that fail, the document
        // stays as the change left it, with the model that goes with it
        // (which that open puts back itself).
        const int16_t changedType = CurrentAppType;
        CurrentAppType = h.globals.appType;
        if (ProjectOpenFile(h.copyFile, h.globals.appType) != -1) {
            CurrentAppType = changedType;
            return;
        }
        if (VQdezeDado* doc = Document()) {
            doc->FileName(h.fileName);
            doc->Modify(h.docModify);
            if (doc->Gene()) doc->Gene()->Modify(h.geneModify);
        }
    }
    h.globals.PutBack();
    // The editor's state as a whole; a template edited meanwhile keeps its
    // step.
    const bool templateStep = TemplateStepSince(cmdUndo, h.editor.cmdUndo);
    const CommandUndo step = cmdUndo;
    ProjectState(h.editor);
    if (templateStep) cmdUndo = step;
    // The toolbars of its own edition again, when another one's were shown.
    if (h.open && buttonsAppType_ != CurrentAppType) {
        AppToolbarSet();
        KaiToolbarSet();
    }
    if (!templateStep) {
        TheEditHistory() = h.history;
        ui.PanelSet("cmd", h.undoPanel);
        ui.ButtonEnabled(UiBar::kToolbar1, "undo", h.undoButton);
        ui.ButtonTooltip(UiBar::kToolbar1, "undo", h.undoTip);
        ui.ButtonEnabled(UiBar::kToolbar1, "redo", h.redoButton);
        ui.ButtonTooltip(UiBar::kToolbar1, "redo", h.redoTip);
        for (const UiMenu* item : {&h.undoItem, &h.redoItem}) {
            ui.MenuCaption(item->name, item->caption);
            ui.MenuEnabled(item->name, item->enabled);
        }
    }
    CanvasEnabledSet(h.canvasEnabled ? -1 : 0);
    MeCaptionSet();
    MenuVisibleSet();
    list.Notify(ListChange::kAll);
    if (h.open) DrawSanFlor(kaiNo_);
}

int16_t CadIn::CommandLineOpen(const std::string& path) {
    ProjectReplacement r;
    r.prepare = [this, &path] {
        CurrentAppType = kAppNone;
        AppFileOpen(path, path);
    };
    return ProjectReplace(r);
}

}  // namespace zel
