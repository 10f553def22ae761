// The commands of the edit and tool menus and of the upper toolbar, and the
// frame every data-changing command runs in.
#include <set>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/vqmylib_files.h"
#include "document/load_context.h"
#include "document/vqdezedado.h"
#include "editor/bulk_commands.h"
#include "editor/cadin.h"
#include "editor/file_names.h"
#include "editor/gosa_command.h"
#include "editor/range_commands.h"
#include "editor/settings_commands.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_input_check.h"
#include "loads/wall_checks.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr UiBar kBar1 = UiBar::kToolbar1;
constexpr UiBar kBar2 = UiBar::kToolbar2;
constexpr const char* kWallMultiplierCaption = "壁倍率7.0超のチェック";

// Searching resumes two characters past each hit, so a CR LF pair is counted once. The result is
// the number of breaks, not of lines: "a\r\nb\r\n" gives 2, while "a\r\nb" gives 1 for its two
// lines. An empty text gives 0.
int CountBreaks(const std::string& text) {
    int n = 0;
    for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++n;
    return n;
}

// The guard of the edit commands above index 1: bearing walls whose
// combined multiplier exceeds 7.0 end the command before anything else.
bool WallMultiplierRefused() {
    // The check takes no arguments, so the load contexts are brought up to date from the open
    // document first. Without a document they stay as they are and the check still runs.
    if (VQdezeDado* doc = Document()) LoadContextsFromDocument(*doc);
    const std::string list = EwallBairituCheck();
    if (list.empty()) return false;
    AnsShow(kWallMultiplierCaption, list);
    return true;
}

}  // namespace

// Runs one edit between stopping and restarting the save timer and the canvas. The callback
// reports whether it changed the project, and that answer alone decides on the undo entry and the
// changed mark. A callback that edits data but returns false leaves the edit without either.
void CadIn::CommandFrame(const std::string& title, const std::function<bool()>& run) {
    saveTimer_->SetEnabled(false);
    CrossOffMode(0);
    // The backup is taken before the run because undo needs the state from before the edit. A
    // failed backup does not stop the command; it only means that no undo entry is made below.
    const bool saved = BackUpSave("");
    const bool changed = run();
    if (changed) {
        if (saved) ReUndoCmdSet(title, 1);
        // Set even when the backup failed: the data has changed whether or not it can be undone.
        gModel.DataChangedState = 2;
    }
    // From here on the steps run for an unchanged project too, so the menus and the timer come
    // back after a cancelled dialog.
    MenuVisibleSet();
    // Any edit takes member design back until the axial forces are calculated again.
    CalcmemberEnabled(0);
    saveTimer_->SetEnabled(true);
    CrossOffMode(1);
}

void CadIn::mnuEditSub_Click(int16_t index) {
    // Indexes 0 and 1, the general data and the design conditions, stay open while the multiplier
    // list has entries. An index above 1 without a case below, such as 3, still passes through
    // this check.
    if (index > 1 && WallMultiplierRefused()) return;
    switch (index) {
        case 0:
            CommandFrame("一般事項", [this] {
                // OK without an edit leaves the project unchanged.
                const StoredMark before = StoredMarkTake();
                GeneEditRun(*this);
                KaiToolbarSet();
                MemberSelect(member_);
                // The answer of the settle becomes the changed flag of CommandFrame. It has to
                // come last, after every step that could touch stored data.
                return StoredMarkSettle(before);
            });
            break;
        case 1: {
            // Read before the dialog opens, since the dialog can change the setting.
            // DesignConditionFollowUp compares it with the new value and may put it back.
            const int16_t previous = gModel.ZoningSetting;
            CommandFrame("設計条件", [this, previous] {
                const StoredMark before = StoredMarkTake();
                if (dialogs.designConditions) dialogs.designConditions();
                KaiToolbarSet();
                zel::PropertyPanelSet(*this);
                // Runs before the mark is settled, so a setting restored by キャンセル, or zone masks
                // cleared by はい, are already in place when the project is compared with its
                // earlier state.
                DesignConditionFollowUp(previous);
                return StoredMarkSettle(before);
            });
            break;
        }
        case 2:
            // Runs outside CommandFrame, so opening the wind form makes no backup and no undo
            // entry here.
            ProjectedAreaCommand();
            break;
        case 4:
            // Without a dialog attached the callback returns false, and the frame ends with no
            // undo entry and no changed mark.
            CommandFrame("品確法壁移動",
                         [this] { return dialogs.housingWallMove && dialogs.housingWallMove(); });
            break;
        default:
            break;
    }
}

// Compares the zoning setting from before the dialog with the present one. From 1 to 0 is a
// release and may ask what to do with the zones; from 0 to 1 or from 1 to 2 gives a notice; an
// equal value gives neither.
void CadIn::DesignConditionFollowUp(int16_t previous) {
    const int16_t now = gModel.ZoningSetting;
    const int32_t zones = MemberCount(kind::kZoning, 1);
    if (previous > 0 && now == 0) {
        if (zones == 0) {
            // With no zoning members there is nothing the user might want to keep, so the masks
            // are cleared without a question.
            ZoneMaskClear();
        } else {
            const int answer = MsgBox(
                "不整形設定が解除されました\r\n\r\n「はい」：区分設定をすべてクリアします\r\n"
                "「いいえ」：不整形設定解除するが区分設定を残します\r\n「キャンセル」：不整形設定を"
                "戻す"
                "\r\nよろしいですか?",
                kYesNoCancel + kInformation, "不整形設定解除");
            if (answer == kResYes) {
                // いいえ has no branch of its own: the setting stays released and the zone masks are
                // left as they are.
                ZoneMaskClear();
            } else if (answer == kResCancel) {
                // Only the model is put back; the local copy in now keeps the released value. Code
                // added below must read gModel.ZoningSetting, not now.
                gModel.ZoningSetting = previous;
            }
        }
    } else if (now != previous && now != 0) {
        MsgBox(
            zones == 0
                ? "ｿﾞｰﾆﾝｸﾞﾃﾞｰﾀを設定し、部材ﾃﾞｰﾀなどの区分設定をしてください\r\n\r\n"
                : "不整形設定が変更されましたので初期化します\r\n\r\n不整形設定条件を変更ください",
            kInformation, "不整形設定変更");
    }
    // The refresh steps come after the question because the answer may have cleared the masks or
    // restored the setting. They run in all cases, even when nothing changed.
    ZoneStateSet();
    // The list needs new rows only while it is showing the zoning members.
    if (member_ == kind::kZoning) zel::ListViewDataSet(*this);
    WindStartKaiSet();
    DrawSanFlor(kaiNo_);
}

// Leads up to the wind form through two possible questions: zones not set, then findings of the
// input check. The menus are switched off at the start, so each way out that does not open the
// form must switch them on again. Once the form has been opened, this method leaves them off.
void CadIn::ProjectedAreaCommand() {
    ui.ButtonPressed(kBar2, "point", true);
    MenuEnabled(0);
    YaneMemCount();
    WindStartKaiSet();

    VQdezeDado* doc = Document();
    VQRei46* rei = doc ? doc->Rei46() : nullptr;
    // The value handed to the wind form. It stays 1 unless all the conditions below hold; a
    // missing document or wall object also leaves it at 1.
    int16_t drawMode = 1;
    const bool wallTypes = CurrentAppType == kAppVedodiza || CurrentAppType == kAppVivozorud;
    if (wallTypes && gModel.ZoningSetting == 0 && EasyMode != 0 && rei &&
        rei->MitukeCalcFlag() == 1 && rei->MitukeZuFlag() == 0)
        drawMode = 0;

    const int32_t unset = ZoneUnsetCount();
    if (unset > 0) {
        // In the other drawing mode the command ends without a question or a form as soon as one
        // zone is unset.
        if (drawMode != 1) {
            MenuEnabled(-1);
            return;
        }
        const int answer =
            MsgBox("見付用データでｿﾞｰﾝ区分が設定されていないものが \r\n" + std::to_string(unset) +
                       "ヶあります\r\n\r\n見付面積・風圧力算定フォームを表示しますか？",
                   kYesNo + kInformation + kDefaultButton2, "見付用データｿﾞｰﾝ区分確認");
        // Cleared before the answer is looked at, so the flag stays 0 even after いいえ. After はい it
        // makes the input check below run although the flag may have been 1 on entry.
        if (rei) rei->MitukeCalcFlag(0);
        if (answer != kResYes) {
            MenuEnabled(-1);
            return;
        }
    }

    std::string text;
    int16_t status = 0;
    // With the flag already set the check is skipped; text stays empty and status 0, so the form
    // opens without a second question.
    if (!rei || rei->MitukeCalcFlag() == 0) {
        text = WindInputCheck(status);
        if (drawMode == 0 && status >= 0) drawMode = -1;
    }
    int answer = 0;
    bool asked = false;
    // The tick on this menu item records that the findings were accepted. While it is set they are
    // not asked about again; EditorMenuReset takes it off.
    if (!text.empty() && !ui.Menu("mnuToolsDataCheck(9)").checked) {
        asked = true;
        // The findings come with the question, so that it is answered knowing
        // them: in the box when they are few, else in the answer window first.
        const bool few = CountBreaks(text) < 6;
        // The limit counts line breaks: a text with 5 goes into the box itself, one with 6 goes to
        // the answer window and the box only points to it.
        if (!few) AnsShow("見付面積・風圧力データチェック", text);
        answer = MsgBox(std::string("見付面積・風圧力データチェックがあります\r\n\r\n") +
                            (few ? text : "（一覧は別のウィンドウに示しています）\r\n") +
                            "\r\n確認後、算定フォームを表示しますか？",
                        kYesNo + kInformation + kDefaultButton2, "見付面積・風圧力データチェック");
    }
    // A question asked is honoured whatever the findings: いいえ leaves the
    // form closed.
    if ((asked || status != 0) && answer != kResYes) {
        // Also reached without a question: answer then still holds its starting 0, so a non-zero
        // status alone keeps the form closed.
        MenuEnabled(-1);
        CrossOffMode(1);
        return;
    }
    // Findings that get this far were accepted just now or earlier, so the tick stops the same
    // question at the next call.
    if (!text.empty()) ui.MenuChecked("mnuToolsDataCheck(9)", true);
    gModel.TopStorey = gModel.StoreyCount;
    if (dialogs.windForm) {
        dialogs.windForm(drawMode);
    } else {
        // No window to show it in: as if closed at once.
        MenuEnabled(-1);
        CrossOffMode(1);
    }
}

// Most cases put the canvas to rest with CrossOffMode(0), open one dialog and wake it with
// CrossOffMode(1). A dialog that is not attached is passed over, and the canvas still has to be
// woken.
void CadIn::mnuToolSub_Click(int16_t index) {
    switch (index) {
        case 0: {
            CrossOffMode(0);
            // A missing editor gives a default result, which then goes through the same tests as a
            // real one.
            const DatabaseEditResult r =
                dialogs.databaseEditor ? dialogs.databaseEditor() : DatabaseEditResult{};
            if (CurrentAppType != 0 && IsFile(r.destination)) {
                // The path goes into cmdUndo for either kind of database, but only a project
                // database gets an undo entry. Path and flag are both set before ReUndoCmdSet is
                // called.
                cmdUndo.backupPath = r.destination;
                if (r.projectDatabase) {
                    cmdUndo.projectDatabase = 1;
                    ReUndoCmdSet("ﾃﾞｰﾀﾍﾞｰｽ", 4);
                }
            }
            CrossOffMode(1);
            break;
        }
        case 1:
        case 2:
        case 3:
        case 4:
            SpecEditorCommand(index);
            break;
        case 6:
            CrossOffMode(0);
            // The zone check comes first because its zero answer has to keep the drawing dialog
            // from opening.
            if (ZoneCheckBeforeCalc("作図") != 0 && dialogs.drawing) dialogs.drawing();
            CrossOffMode(1);
            break;
        case 8:
            // No calculation of its own: the canvas only rests and wakes.
            CrossOffMode(0);
            CrossOffMode(1);
            break;
        case 9:
            CrossOffMode(0);
            if (dialogs.beamTable) dialogs.beamTable();
            CrossOffMode(1);
            break;
        case 10:
            CrossOffMode(0);
            if (dialogs.colours) dialogs.colours();
            // The kind table is filled again before the redraw, so the canvas is painted after the
            // colour dialog's choices have been taken up. This happens even if the dialog was
            // cancelled.
            MemberKindTableSet();
            DrawSanFlor(kaiNo_);
            CrossOffMode(1);
            break;
        case 11:
            CrossOffMode(0);
            if (dialogs.dxfSettings) dialogs.dxfSettings();
            CrossOffMode(1);
            break;
        case 13: {
            CrossOffMode(0);
            if (dialogs.options) dialogs.options();
            SettingsStore& s = Platform::Settings();
            // The present path is passed as the fallback, so a missing entry leaves it unchanged.
            // Both fields are read again because the options dialog may have saved new values.
            backUpPath_ = s.Get("File", "BackUpPath", backUpPath_);
            backUpTime_ = BackUpMinutes();
            CrossOffMode(1);
            break;
        }
        default:
            break;
    }
}

// Opens the editor for index 1 to 4 and makes one undo entry if its result says that project data
// was touched. It does not use CommandFrame, so neither DataChangedState nor the save timer is
// handled here.
void CadIn::SpecEditorCommand(int16_t index) {
    if (index == 2 && CurrentAppType == kAppVedodiza) {
        MsgBox("VEDODIZAのﾌﾟﾛｼﾞｪｸﾄでは編集できません。", kExclamation);
        return;
    }
    // Indexed directly by the menu index; the empty first entry fills the place of 0, which is not
    // used.
    static const char* const kTitles[] = {"", "耐力壁仕様設定", "準耐力壁仕様設定", "金物仕様",
                                          "水平構面"};
    CrossOffMode(0);
    // Without an open project the test stops before BackUpSave, so saved is false and no undo
    // entry can follow.
    const bool saved = CurrentAppType != 0 && BackUpSave("");
    const SpecEditorResult r = dialogs.specEditor ? dialogs.specEditor(index) : SpecEditorResult{};
    const std::string ext = LowerExtension(r.undoFile);
    const bool projectFile = ext == "vqh" || ext == "zah" || ext == "hai";
    // The file must both exist and have one of the three project extensions. The other two
    // conditions stand alone: endType 3 or projectEdit 2 counts as an edit even without an undo
    // file.
    if ((IsFile(r.undoFile) && projectFile) || r.endType == 3 || r.projectEdit == 2) {
        if (saved) ReUndoCmdSet(kTitles[index], 1);
        // The panel's list follows the specifications it shows.
        if ((index == 1 && member_ == kind::kEwall) || (index == 2 && member_ == kind::kPEwall) ||
            (index == 4 && member_ == kind::kYukaGousei))
            zel::PropertySet(*this);
    }
    CrossOffMode(1);
}

void CadIn::Toolbar1_ButtonClick(const std::string& key) {
    static const char* const kFileKeys[] = {"new",      "bluenew",  "greennew", "yellownew",
                                            "tempopen", "fileopen", "easyzai",  "easyhin"};
    // These keys go to the file commands before InputReset. The save keys are not among them, so
    // for those the input is reset first.
    for (const char* k : kFileKeys) {
        if (key == k) {
            FileButtonClick(key);
            return;
        }
    }
    InputReset();
    if (key == "save" || key == "saveas") {
        FileButtonClick(key);
    } else if (key == "print") {
        mnuFilePrint_Click(1);
    } else if (key == "help") {
        HelpShow(*this);
    } else if (key == "1f" || key == "2f" || key == "3f" || key == "rf") {
        // The storey is the digit of the key: '2' - '0' turns "2f" into 2. The roof key has no
        // digit and stands for storey 4.
        KaiChange(key == "rf" ? 4 : static_cast<int16_t>(key[0] - '0'));
    } else if (key == "undo") {
        // Text in the "cmd" panel means that a command is waiting to be taken back as a whole.
        // With an empty panel the same button undoes one input step.
        if (!ui.Panel("cmd").empty()) {
            ReUndoCmdExec();
        } else {
            UndoRedoExec(1);
        }
    } else if (key == "redo") {
        UndoRedoExec(0);
    } else if (const int16_t kind = ToolbarKeyKind(key); kind > 0) {
        // Reached only when no fixed key matched and the key stands for a member kind. A key with
        // no kind, where ToolbarKeyKind gives 0 or less, does nothing beyond the input reset.
        CmdUndoClear();
        ui.ButtonPressed(kBar1, key, true);
        MemberSelect(kind);
    }
}

void CadIn::MenuClick(const std::string& name) {
    std::string base = name;
    // Stays -1 for a name without parentheses, so handlers that use their index must cope with it.
    // "mnuEditSub(2)" is split into the base "mnuEditSub" and index 2.
    int index = -1;
    const auto open = name.find('(');
    if (open != std::string::npos && name.back() == ')') {
        base = name.substr(0, open);
        // atoi stops at the closing parenthesis, so the text need not be cut first. Empty
        // parentheses give 0.
        index = std::atoi(name.c_str() + open + 1);
    }
    auto it = menuHandlers.find(base);
    // An unknown name or an empty handler is ignored without a message.
    if (it == menuHandlers.end() || !it->second) return;
    // Checks and calculations that only read the project (or give back
    // the results it stores) leave it unchanged.
    static const std::set<std::string> kReading{"mnuLnCalc", "mnuCheck", "mnuToolsDataCheck",
                                                "mnuCalcAll", "mnuSkipCalc"};
    if (kReading.count(base) && CurrentAppType != 0 && Document()) {
        // Taken around the whole handler. CalcAll settles a mark of its own inside this one, so a
        // batch calculation is compared twice.
        const StoredMark before = StoredMarkTake();
        it->second(index);
        StoredMarkSettle(before);
        return;
    }
    it->second(index);
}

// Keys are the base names that MenuClick cuts out, without "(n)". Assigning a key again replaces
// the earlier handler, so the order of the register calls matters if two groups share a name.
void CadIn::RegisterMenuHandlers() {
    menuHandlers["mnuEditSub"] = [this](int i) { mnuEditSub_Click(static_cast<int16_t>(i)); };
    menuHandlers["mnuToolSub"] = [this](int i) { mnuToolSub_Click(static_cast<int16_t>(i)); };
    menuHandlers["mnuCursor"] = [this](int) { mnuCursor_Click(); };
    menuHandlers["mnuGosaSub"] = [this](int i) {
        // Filled on each click, not at registration, because storey, member kind and selected rows
        // are those of the moment. The callbacks let the command work on the window without
        // knowing its class, and its edits run inside CommandFrame.
        GosaCommand c;
        c.level = kaiNo_;
        c.kind = member_;
        c.selectedRows = zel::ListSelectedRows(*this);
        c.frame = [this](const std::string& title, const std::function<bool()>& run) {
            CommandFrame(title, run);
        };
        c.rowDeselect = [this](int32_t row) { zel::ListRowDeselect(*this, row); };
        c.refresh = [this] { ListDrawRefresh(1); };
        mnuGosaSub_Click(static_cast<int16_t>(i), c);
    };
    menuHandlers["mnuAllDraw"] = [this](int) { mnuAllDraw_Click(); };
    // Turns a method taking int16_t into a handler taking int. The inner function copies both this
    // and the method pointer, so it stays valid after this local helper has gone.
    auto indexed = [this](void (CadIn::*fn)(int16_t)) {
        return [this, fn](int i) { (this->*fn)(static_cast<int16_t>(i)); };
    };
    menuHandlers["mnuZoomScale"] = indexed(&CadIn::mnuZoomScale_Click);
    menuHandlers["mnuGridPit"] = indexed(&CadIn::mnuGridPit_Click);
    menuHandlers["mnuGridPitX"] = indexed(&CadIn::mnuGridPitX_Click);
    menuHandlers["mnuGridPitY"] = indexed(&CadIn::mnuGridPitY_Click);
    menuHandlers["mnuAnyMemberSub"] = indexed(&CadIn::mnuAnyMemberSub_Click);
    menuHandlers["mnuPrintScale"] = indexed(&CadIn::mnuPrintScale_Click);
    menuHandlers["mnuViewGrid"] = [this](int) { mnuViewGrid_Click(); };
    menuHandlers["mnuXY"] = [this](int) { mnuXY_Click(); };
    menuHandlers["mnuJikuSet"] = [this](int) { mnuJikuSet_Click(); };
    menuHandlers["mnuPopExit"] = [this](int) { mnuPopExit_Click(); };
    menuHandlers["mnuPopSelectOff"] = [this](int) { mnuPopSelectOff_Click(); };
    menuHandlers["mnuPopSelect"] = [this](int) { mnuPopSelect_Click(); };
    menuHandlers["mnuPopDel"] = [this](int) { mnuPopDel_Click(); };
    menuHandlers["mnuColmDel"] = indexed(&CadIn::mnuColmDel_Click);
    menuHandlers["mnuAreaDelSub"] = [this](int i) {
        AreaCommandStart(*this, AreaCommand::kDelete, static_cast<int16_t>(i));
    };
    menuHandlers["mnuAreaMoveSub"] = [this](int i) {
        AreaCommandStart(*this, AreaCommand::kMove, static_cast<int16_t>(i));
    };
    SettingsCommandsRegister(*this);
    menuHandlers["mnuHouseMove"] = [this](int) { HouseMoveCommand(*this); };
    menuHandlers["mnuOffSet"] = [this](int) { OffsetChangeCommand(*this); };
    menuHandlers["mnuJikuModule"] = [this](int) { JikuModuleCommand(*this); };
    menuHandlers["mnuWallHChange"] = [this](int) { WallHeightChangeCommand(*this); };
    menuHandlers["mnuMuneLevelChangeKai"] = [this](int i) {
        MuneLevelChangeCommand(*this, static_cast<int16_t>(i));
    };
    menuHandlers["mnuParaKai"] = [this](int i) {
        AreaCommandStart(*this, AreaCommand::kDeform, static_cast<int16_t>(i));
    };
    menuHandlers["mnuLineMake"] = indexed(&CadIn::mnuLineMake_Click);
    menuHandlers["mnuMakePara"] = [this](int) { mnuMakePara_Click(); };
    // The hidden mirrors of the input toolbar.
    menuHandlers["mnuPopTool"] = [this](int i) {
        static const char* const kKeys[] = {"dot",   "xsnap", "ysnap",   "crosssnap", "deg45",
                                            "cross", "cut",   "boxline", "bline"};
        // The range test also keeps out the -1 that MenuClick passes for a name without an index,
        // which would otherwise read in front of the array.
        if (i >= 0 && i < 9) Toolbar2_ButtonClick(kKeys[i]);
    };
    menuHandlers["mnuViewStatusBar"] = [this](int) {
        ui.MenuChecked("mnuViewStatusBar", !ui.Menu("mnuViewStatusBar").checked);
        if (view.relayout) view.relayout();
    };
    // The storey and member-kind buttons from the keyboard: the item does
    // what a click on its button does, when the button can be clicked.
    auto byButton = [this](const std::string& base) {
        return [this, base](int i) {
            // Puts back together the full name that MenuClick took apart, since the button table
            // is searched by names such as "mnuKaiSub(1)".
            const std::string name = MenuName(base, i);
            for (const ButtonMenu& m : ButtonMenus()) {
                if (m.menu != name) continue;
                const UiButton* b = ui.Button(UiBar::kToolbar1, m.key);
                // The toolbar's own state is tested as well as the button's, because a disabled
                // bar blocks buttons that are still marked as enabled.
                if (b && b->visible && b->enabled && ui.Control("Toolbar1").enabled)
                    Toolbar1_ButtonClick(m.key);
            }
        };
    };
    menuHandlers["mnuKaiSub"] = byButton("mnuKaiSub");
    menuHandlers["mnuKindSub"] = byButton("mnuKindSub");
    RegisterFileHandlers();
    RegisterZoneHandlers();
    RegisterCalcHandlers();
}

}  // namespace zel
