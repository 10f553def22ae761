// The main window frmCadIn as the core sees it: the state it keeps for the
// open project, its public members for the other windows, the set-up at
// load and after a project was opened, the storey switch, the calculation
// state and the menu and toolbar rules. Everything the window shows lives in
// `ui`; the Qt form mirrors it and holds no rule.
//
// The routines are spread over several files by subject: cadin.cpp (shell,
// calculation state, caption, storey switch, cursor timer), cadin_setup.cpp
// (start-up settings and layout), menu_state.cpp (menu and toolbar rules),
// cadin_commands.cpp (command frame, edit and tool menus, upper toolbar),
// command_undo.cpp (the pending command undo's state).
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "editor/kind_table.h"
#include "editor/ui_state.h"
#include "editor/window_layout.h"

namespace zel {

class Timer;

// Overlap-check mode: 1 the member overlap check is on, plus 2 the
// seismic-roof overlap check.
inline int16_t OverlapMode = 3;

// What the window tells the core of the desktop (twips).
struct ScreenInfo {
    TwipRect workArea{0, 0, 19200, 14400};
    std::vector<TwipRect> screens;  // available area of each screen; empty: the work area
    double twipsPerPixelX = 15, twipsPerPixelY = 15;
    int screenHeightPixels = 960;
};

// What start-up hands the window: its own safe clearing of the work folder
// and the default backup folder.
struct CadInStart {
    std::string defaultBackUpFolder;
    std::function<void()> workFolderClear;
};

// Results the dialogs of other parts of the program report back.
struct DatabaseEditResult {
    std::string destination;  // backup copy of the edited database, "" for none
    bool projectDatabase = false;
};
struct SpecEditorResult {
    int16_t endType = 0;
    std::string undoFile;
    int16_t projectEdit = 0;
};

// The dialogs the commands open, installed by their owners (the Qt form
// installs those that are windows of this program already); the stand-ins
// of pending_editor.h report "unchanged" until the rest arrive.
struct CadInDialogs {
    std::function<int16_t()> gene;              // general items; 1 changed
    std::function<int16_t()> designConditions;  // 1 changed
    // Projected areas and wind: modeless; calls MenuEnabled (-1) and
    // CrossOffMode (1) when it closes.
    std::function<void(int16_t drawMode)> windForm;
    std::function<bool()> housingWallMove;  // modified
    std::function<DatabaseEditResult()> databaseEditor;
    // 1 bearing walls, 2 quasi-bearing walls, 3 joint hardware, 4 diaphragms.
    std::function<SpecEditorResult(int16_t index)> specEditor;
    std::function<void()> drawing;
    std::function<void()> beamTable;
    std::function<void()> colours;
    std::function<void()> dxfSettings;
    std::function<void()> options;
};

// What the core asks of the window it sits in.
struct CadInView {
    // True while the main window is the active window of the desktop.
    std::function<bool()> mainWindowActive;
    // Lay the areas out again (the status bar was shown or hidden).
    std::function<void()> relayout;
    // Close the window and end the program.
    std::function<void()> endProgram;
};

// The file part of the caption: the path itself up to `maxBytes` bytes of
// the platform's code page; a longer path keeps its file name whole and
// leaves out the middle of its folder ("/home/.../plans/name.vqh").
std::string CaptionPath(const std::string& path, int maxBytes = 50);

// The diagnostic menu "datashow" shows only when the settings enable it
// (section "App", key "DataShow" = "1").
bool DataShowEnabled();

class CadIn {
public:
    CadIn();
    ~CadIn();
    CadIn(const CadIn&) = delete;
    CadIn& operator=(const CadIn&) = delete;

    UiState ui;
    MemberKindTable kindTable;
    CadInDialogs dialogs;
    CadInView view;

    // ---- public members of the window ----
    int16_t KaiNo() const { return kaiNo_; }
    int16_t CurrentKai() const { return kaiNo_; }
    int16_t Member() const { return member_; }
    int16_t CurrentMember() const { return member_; }
    float ZuOffX() const { return zuOffX_; }
    float ZuOffY() const { return zuOffY_; }
    int16_t JIKUBASE() const { return jikuBase_; }
    const std::string& CurFileName() const { return curFileName_; }
    // Stores the path only when that file exists.
    void CurFileName(const std::string& path);
    const std::string& DataFile() const { return dataFile_; }
    void DataFile(const std::string& path) { dataFile_ = path; }
    // "Ver " major.minor.revision of the program.
    std::string AppVersion() const;
    int16_t CalcFlag() const { return calcFlag_; }
    void CalcFlag(int16_t flag) { calcFlag_ = flag; }
    int32_t CalcEwvFlag() const { return calcEwvFlag_; }
    void CalcEwvFlag(int32_t flag) { calcEwvFlag_ = flag; }
    void HorizonCalcFlag(int16_t flag);
    const std::string& HorizonState() const { return horizonState_; }
    // Only -1 counts as set for each digit.
    void CalcEnabledSet(int16_t vertical, int16_t horizontal, int16_t third);
    void CalcmemberEnabled(int16_t enabled);
    void MenuEnabled(int16_t enabled);
    // 0 puts the canvas to rest, any other value wakes it.
    void CrossOffMode(int16_t off);
    void MeCaptionSet();
    int16_t ZoneMatagariCheck() const { return zoneMatagari_; }
    void ZoneMatagariCheck(int16_t value) { zoneMatagari_ = value != 0 ? 1 : 0; }
    // Registers (title not empty) or clears the one-step command undo.
    void ReUndoCmdSet(const std::string& title, int16_t kind);
    // Drops the pending command undo and empties the edit history.
    void CmdUndoClear();

    // ---- state read by the other editor parts and the tests ----
    int16_t EditMode() const { return editMode_; }
    void EditMode(int16_t mode) { editMode_ = mode; }
    void Member(int16_t kind) { member_ = kind; }
    int16_t EditingEnabled() const { return editingEnabled_; }
    void EditingEnabled(int16_t value) { editingEnabled_ = value; }
    int16_t CrossHair() const { return crossHair_; }
    int16_t OtherWindow() const { return otherWindow_; }
    int16_t HelpHint() const { return helpHint_; }
    // Set by the help command when the help window opens over the cross-hair.
    void HelpHint(int16_t value) { helpHint_ = value; }
    int16_t ModelEdited() const { return modelEdited_; }
    void ModelEdited(int16_t value) { modelEdited_ = value; }
    int16_t AllowableStress() const { return allowableStress_; }
    float Scale() const { return scale_; }
    void Scale(float denominator) { scale_ = denominator; }
    const std::string& BaseCaption() const { return baseCaption_; }
    const std::string& LastCaption() const { return lastCaption_; }
    const std::string& BackUpPath() const { return backUpPath_; }
    int16_t BackUpTime() const { return backUpTime_; }
    std::time_t LastBackUp() const { return lastBackUp_; }
    Timer& SaveTimer() { return *saveTimer_; }
    Timer& CursorTimer() { return *cursorTimer_; }
    const TwipRect& WindowRect() const { return windowRect_; }
    const TwipRect& WorkArea() const { return screen_.workArea; }
    const ScreenInfo& Screen() const { return screen_; }
    std::array<int32_t, 5> zoneFillColours{};  // 1..4
    std::array<int16_t, 3> displaySwitches{};
    // Working distances of snapping and picking (m).
    float snapDistance = 0.1f, pickRadius = 0.07f, pointTolerance = 0.2f;
    float lastOffsetX = -0.1f, lastOffsetY = -0.1f;
    double pixelsPerCmX = 37.8, pixelsPerCmY = 37.8;

    // Member defaults offered to new members.
    struct MemberDefaults {
        int16_t species = -1;                  // index into the species list; -1 not yet set
        int16_t beamWidth = 0, beamDepth = 0;  // mm
        float eavesHeight = 0;                 // m
        int16_t groundBeamWidth = 0, groundBeamHeight = 0;  // mm
    } memberDefaults;
    // Seismic unit weights: floor, balcony, roof, wall, bearing wall, EV, inner wall.
    std::array<float, 7> unitWeights{};
    std::vector<std::string> roomList;

    // Pending command undo (at most one).
    struct CommandUndo {
        int16_t kind = 0;
        std::string backupPath;
        std::string updatedFile;
        std::string projectFileName;
        int16_t projectDatabase = 0;
        int32_t allocatedRects = 0, allocatedPolys = 0;
        std::array<int16_t, 4> snapshotFlags{};
    } cmdUndo;

    // ---- window events ----
    // Form_Load: everything the window does once when it is created.
    void FormLoad(const ScreenInfo& screen, const CadInStart& start);
    void Form_GotFocus() { CrossOffMode(1); }
    void Form_LostFocus();
    void Form_Paint();
    void fraProp_MouseMove() { ui.ControlText("txtMsg", ""); }
    void txtMsg_Click() { CrossOffMode(1); }
    // One tick of the 100 ms cursor timer.
    void CusorTimer_Timer();

    // ---- set-up (5.244) ----
    void MainWindowStartSettings(const ScreenInfo& screen, const CadInStart& start);
    // Options of the editor back to their start values (cross-hair, column
    // delete, grid, overlap checks, scale, zone checks).
    void EditorMenuReset();
    // Window rectangle after the user or the window system resized it.
    TwipRect WindowResized(const TwipRect& window) const;

    // ---- after a project was opened or created ----
    void EditorProjectSetup();
    void EditorStateReset();
    void CalcStateReset();
    void MemberDefaultsSet();
    void UnitWeightsFetch();
    void RoomListSet();
    void CanvasEnabledSet(int16_t enabled);
    void KaiChange(int16_t storey);
    void CrossCursorSet(int16_t mode);
    void CrossCursorFollow();
    void ListDrawRefresh(int16_t redraw);
    void mnuCursor_Click();

    // ---- menu and toolbar state ----
    void MenuVisibleSet();
    void ZaiMenuSet();
    void MenuStressTypeSet();
    void PreviewMenuSet();
    void FojyoMenuSet();
    void FloorButtonsSet();
    void AppToolbarSet();
    void MemberButtonsHide();
    void DrawToolsVisible(int16_t visible);
    void FileButtonsVisible(int16_t visible);
    // At every storey switch and after the design dialogs (also called
    // ToolbarTypeSet).
    void KaiToolbarSet();
    void ToolbarBaseSet();
    void ToolbarType2Set();
    void ToolbarType4Set();
    void ToolbarImagesSet();
    // The kind's member button (shown, hidden, pressed); nothing for a kind
    // without a key.
    void KindButtonVisible(int kind, bool on);
    bool KindButtonVisible(int kind) const;
    std::string KindKey(int kind) const { return KindToolbarKey(kindTable, kind); }

    // ---- commands ----
    // The frame of a data-changing command: guards passed, backup point,
    // run (true when it changed data), registration, refresh.
    void CommandFrame(const std::string& title, const std::function<bool()>& run);
    void mnuEditSub_Click(int16_t index);
    void mnuToolSub_Click(int16_t index);
    void Toolbar1_ButtonClick(const std::string& key);
    // A menu item of the window was chosen (name as in the catalogue).
    void MenuClick(const std::string& name);
    // Handlers of menu items by base name, with the item's index (-1 for an
    // item that is no control array). The editor parts register theirs.
    std::map<std::string, std::function<void(int)>> menuHandlers;

    // The instance the program runs (null in a test that made none).
    static CadIn* Current();

private:
    void ProjectedAreaCommand();
    void DesignConditionFollowUp(int16_t previousSetting);
    void SpecEditorCommand(int16_t index);
    void RegisterMenuHandlers();

    int16_t kaiNo_ = 0;
    int16_t member_ = 17;
    int16_t editMode_ = 0;
    int16_t editingEnabled_ = 0;
    int16_t calcFlag_ = 0;
    int32_t calcEwvFlag_ = 0;
    std::string horizonState_;
    std::string dataFile_;
    std::string curFileName_;
    std::string baseCaption_;
    std::string lastCaption_;
    int16_t otherWindow_ = 0;
    int16_t crossHair_ = 0;
    int16_t helpHint_ = 0;
    int16_t zoneMatagari_ = 0;
    int16_t modelEdited_ = 0;
    int16_t allowableStress_ = 0;
    int16_t buttonsAppType_ = 0;
    float zuOffX_ = 0, zuOffY_ = 0;
    int16_t jikuBase_ = 0;
    float scale_ = 100;
    std::string backUpPath_;
    int16_t backUpTime_ = 10;
    std::time_t lastBackUp_ = 0;
    ScreenInfo screen_;
    TwipRect windowRect_;
    std::unique_ptr<Timer> saveTimer_;
    std::unique_ptr<Timer> cursorTimer_;
};

}  // namespace zel
