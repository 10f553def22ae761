// The pending one-step command undo as the window shows it: the status
// panel "cmd", the "undo" and "redo" buttons and the pop-up undo items.
#include "common/edit_history.h"
#include "editor/cadin.h"

namespace zel {

namespace {
constexpr UiBar kBar1 = UiBar::kToolbar1;
constexpr const char* kUndoTip = "元に戻す";
}  // namespace

void CadIn::ReUndoCmdSet(const std::string& title, int16_t kind) {
    std::string t = title;
    if (kind == 3 && cmdUndo.allocatedRects + cmdUndo.allocatedPolys == 0) t.clear();
    if (!t.empty()) {
        t += "(元に戻す)";
        cmdUndo.kind = kind;
        ui.ButtonTooltip(kBar1, "undo", t);
        ui.ButtonEnabled(kBar1, "redo", false);
    } else {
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
    cmdUndo.allocatedRects = cmdUndo.allocatedPolys = 0;
    cmdUndo.snapshotFlags = {};
    cmdUndo.backupPath.clear();
    cmdUndo.updatedFile.clear();
    ui.PanelSet("cmd", "");
    ui.ButtonEnabled(kBar1, "undo", false);
    ui.ButtonEnabled(kBar1, "redo", false);
    ui.ButtonTooltip(kBar1, "undo", kUndoTip);
}

}  // namespace zel
