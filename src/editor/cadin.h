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
// command_undo.cpp (backup file and one-step command undo), edit_undo.cpp
// (undo and redo of single edits), file_commands.cpp and file_menu.cpp (file
// menu, open, save, close and end), plan_offset.cpp (plan offset shift).
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "editor/backup_slot.h"
#include "editor/cad_input.h"
#include "editor/kind_table.h"
#include "editor/member_list.h"
#include "editor/plan_canvas.h"
#include "editor/property_panel.h"
#include "editor/ui_state.h"
#include "editor/window_layout.h"
#include "loads/calc_checks.h"
#include "model/records.h"
#include "model/wooddata.h"
#include "model/zone_assign.h"
#include "platform/progress.h"

namespace zel {

class JikuSetForm;
class MoveForm;
class MuneForm;
class PosEditForm;
class Timer;
struct PanelSupportMemo;

// The state of the plan canvas besides the canvas itself.
struct PlanView {
    // Lower-left model coordinate of the view (m).
    float originX = 0, originY = 0;
    // The view's extents in model metres, as last scaled.
    double left = 0, bottom = 0, width = 0, height = 0;
    // Half the side of the square pick marks (m): 0.07 at 1/100.
    float markSize = 0.07f;
    // Half the side of a column box (m).
    float columnHalf = 0.1f;
    // Grid pitches: menu index 0..6, n = the axis interval divided by n.
    int16_t gridPit = 0, gridPitX = 0, gridPitY = 0;
    // The cross-hair last drawn; (0, 0) when none is shown.
    float crossX = 0, crossY = 0;
    // The last free scale entered.
    float freeScale = 0;
    // Edit mode and input shape in force before a zoom window began.
    int16_t zoomEditMode = 0, zoomInputShape = 0;
    // The point of the last pick search hit.
    float pickX = 0, pickY = 0;
    bool operator==(const PlanView&) const = default;
};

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

// What the general-items dialog is opened with for a new project
// (openType -1) or for editing a settings file (openType 0).
struct GeneOpenRequest {
    std::string caption;  // "" for the dialog's own
    std::string iniPath;
    int16_t openType = -1;
    bool finishTab = true;
};

// The dialogs the commands open, installed by their owners (the Qt form
// installs those that are windows of this program); without one a command
// opens nothing and changes nothing.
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
    std::function<void()> weight;    // seismic unit weights
    std::function<void()> about;     // version
    std::function<void()> dataShow;  // load-tracing inspection, modeless
    // The projected-area window, modal, after a whole-building move: no
    // undo of its own, so that the move stays the command undone.
    std::function<void()> windAfterMove;
    std::function<void()> dxfSettings;
    std::function<void()> options;
    // The file and template selection dialog, modal; openType 1 templates,
    // 0 data files. It opens what the user chose through the main window.
    std::function<void(int16_t openType)> fileSelect;
    // The general-items dialog on a settings file; its result (1 confirmed).
    std::function<int16_t(const GeneOpenRequest& request)> geneOpen;
    // The ridge-line dialog, modal, over its loaded form.
    std::function<void(MuneForm& form)> mune;
    // The zone check window "ゾーン区画確認" on the straddling members (check:
    // their number); modal 1 waits until it is closed. It reports its close
    // through ZoneCheckForm::Unload.
    std::function<void(const std::vector<MemberCode>& list, int32_t check, int16_t modal)>
        zoneCheck;
    // The polygon coordinate dialog, the axis-spacing dialog and the
    // whole-building move dialog, modal, over their loaded forms.
    std::function<void(PosEditForm& form)> posEdit;
    std::function<void(JikuSetForm& form)> jikuSet;
    std::function<void(MoveForm& form)> houseMove;
    // A member-design dialog (0 columns .. 7 sill, as the menu "部材計算(&M)"),
    // modeless; minimum 1 checks the minimum beam section. It reports its
    // close through MemberDialogClosed.
    std::function<void(int16_t index, int16_t minimum)> memberDesign;
    // The walls-on-beams reduction dialog, modal, its own calculation flag 0.
    std::function<void()> bendWall;
    // The printer choice of the report's engine, modal.
    std::function<void()> printer;
    // The report's print dialog for the print type with its chapter list,
    // modal; it is loaded once and kept between uses.
    std::function<void(int16_t printType)> reportPrint;
    // Loads the print dialog when it is not; true when it was loaded already.
    std::function<bool()> reportDialogLoad;
    // The report's print dialog as a settings dialog, modal: mode 0 the
    // print conditions, 3 the printer and margins.
    std::function<void(int16_t mode)> printConditions;
};

// The title a member-design dialog registers its undo under ("柱の算定" ...).
std::string MemberDesignTitle(int16_t index);

// What the core asks of the window it sits in.
struct CadInView {
    // True while the main window is the active window of the desktop.
    std::function<bool()> mainWindowActive;
    // Lay the areas out again (the status bar was shown or hidden).
    std::function<void()> relayout;
    // Close the window and end the program.
    std::function<void()> endProgram;
    // The busy pointer on (true) and off again; calls nest.
    std::function<void(bool on)> busy;
    // Unloads every window of the program but the main window.
    std::function<void()> otherFormsUnload;
    // The window's place and size when it is in its normal state; false
    // when it is minimised or maximised.
    std::function<bool(TwipRect& rect)> normalWindowRect;
    // Show the canvas pop-up menu "mnuPop" at the mouse.
    std::function<void()> popupMenu;
    // Puts the focus into the control of that name.
    std::function<void(const std::string& control)> focus;
    // True once the plan canvas is shown at its size (false before the
    // window first shows); none: always.
    std::function<bool()> canvasShown;
};

// The file part of the caption: the path itself up to `maxBytes` bytes of
// the platform's code page; a longer path keeps its file name whole and
// leaves out the middle of its folder ("/home/.../plans/name.vqh").
std::string CaptionPath(const std::string& path, int maxBytes = 50);

// Minutes between periodic backups: the setting File/BackUpTime when it is
// 1 to 32767, else 10 (the timer interval is 6000 ms a minute, 32-bit).
int16_t BackUpMinutes();

inline constexpr const char* kDiagonalPermissionText = "VEDODIZAで斜めを許可";

// The diagnostic menu "datashow" shows only when the settings enable it
// (section "App", key "DataShow" = "1").
bool DataShowEnabled();

// The editor's state that belongs to the open project: held as a whole
// while another project is prepared in its place and put back as a whole
// when that fails, so that a field added here is kept without more code.
// The window's wiring and settings stay outside.
struct EditorProjectState {
    // Member defaults offered to new members.
    struct MemberDefaults {
        int16_t species = -1;                  // index into the species list; -1 not yet set
        int16_t beamWidth = 0, beamDepth = 0;  // mm
        float eavesHeight = 0;                 // m
        int16_t groundBeamWidth = 0, groundBeamHeight = 0;  // mm
        bool operator==(const MemberDefaults&) const = default;
    };
    // The changed marks and the stored text before a step that may only
    // look at the project (a dialog's OK, a calculation).
    struct StoredMark {
        std::string text;
        int16_t dataChanged = 0, modelEdited = 0, docModify = 0, geneModify = 0;
        bool operator==(const StoredMark&) const = default;
    };
    // Pending command undo (at most one).
    struct CommandUndo {
        int16_t kind = 0;
        std::string title;
        std::string backupPath;
        // Kind 1: the project as the backup point wrote it. The undo reads
        // these bytes, which no other window and no later backup can touch.
        std::string projectBytes;
        std::string updatedFile;
        std::string projectFileName;
        int16_t projectDatabase = 0;
        std::vector<MemberRec> allocatedRects;
        std::vector<PolyRec> allocatedPolys;
        // Snapshot of kind 2: line, polygon, column and roof-plane arrays,
        // each with the count of the shown level (-1 for none, 0 not taken).
        enum : size_t { kLine, kPoly, kColumn, kRoof };
        std::array<int32_t, 4> snapshotFlags{};
        MemberArray lineSnapshot, columnSnapshot;
        PolyArray polySnapshot, roofSnapshot;
        // The kind the snapshot was taken of: it goes back there whatever
        // kind is shown when it is undone.
        int16_t snapshotKind = 0;
        // Whole arrays of further kinds taken with it (the weight properties
        // set afresh touch ten kinds at once).
        std::vector<std::pair<int16_t, MemberArray>> kindLines;
        std::vector<std::pair<int16_t, PolyArray>> kindPolys;
        bool operator==(const CommandUndo&) const = default;
    };

    int16_t kaiNo_ = 0;
    int16_t member_ = 17;
    int16_t editingEnabled_ = 0;
    int16_t modelEdited_ = 0;
    int16_t calcFlag_ = 0;
    int32_t calcEwvFlag_ = 0;
    std::string horizonState_;
    std::string dataFile_;
    std::string curFileName_;
    int16_t zoneMatagari_ = 0;
    // A backup point was taken for the zone check window now open.
    bool zoneUndoReady_ = false;
    // The project as the open member-design dialog found it.
    StoredMark memberDialogMark_;
    int16_t allowableStress_ = 0;
    int16_t jikuBase_ = 0;
    // The view of the plan: its scale, and a fit due when the canvas shows
    // (a project opened before).
    PlanView plan;
    float scale_ = 100;
    bool planFitPending_ = false;
    // The backup: its folder, minutes and last time.
    std::string backUpPath_;
    int16_t backUpTime_ = 10;
    std::time_t lastBackUp_ = 0;
    // Either "VEDODIZAで斜めを許可" (the setting File/VEDODIZAdeform) or "".
    std::string diagonalPermission;
    MemberDefaults memberDefaults;
    // Seismic unit weights: floor, balcony, roof, wall, handrail wall, EV, inner wall.
    std::array<float, 7> unitWeights{};
    std::vector<std::string> roomList;
    // The member list LstView and the property panel's own state
    // (member_list.h, property_panel.h).
    MemberListView list;
    PropertyPanelState panel;
    CommandUndo cmdUndo;

    bool operator==(const EditorProjectState&) const = default;
};

class CadIn : private EditorProjectState {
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
    // The edition whose buttons the window shows (0 before any project): the
    // open dialog puts its files first.
    int16_t ShownEdition() const { return buttonsAppType_; }
    // The shown level set without any of the storey switch (the weight
    // initialisation walks the levels with it).
    void KaiNo(int16_t level) { kaiNo_ = level; }
    int16_t CurrentKai() const { return kaiNo_; }
    int16_t Member() const { return member_; }
    int16_t CurrentMember() const { return member_; }
    // The pending plan offset change (m), kept in the model.
    float ZuOffX() const { return gModel.ZuOff[0]; }
    float ZuOffY() const { return gModel.ZuOff[1]; }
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

    // ---- backup file and one-step command undo (command_undo.cpp) ----
    // This window's backup file of the application type: the backup folder
    // (when it exists, else the default one) + "/バックアップ" (with the
    // number of this run when another run holds that name, backup_slot.h)
    // + the type's extension; "" for a type outside 1..4.
    std::string BackUpFileName() const;
    // The backup point: writes the whole project to the backup file and,
    // with a title, registers a command undo of kind 1 under it; the undo
    // keeps what was written. False when nothing was written. The changed
    // marks stay as they were.
    bool BackUpSave(const std::string& title);
    // The backup file written anew, as the periodic backup writes it: the
    // pending undo and the edit history stay. False when nothing was
    // written; `written` gets the bytes.
    bool BackUpWrite(std::string* written = nullptr);
    // Carries out the pending command undo.
    void ReUndoCmdExec();
    // 1 when the pending command undo cannot be carried out, else 0.
    int16_t CmdUndoAvailable() const;
    // 6 go on, 7 stop; the undo runs without a question box.
    int16_t CmdUndoConfirm(const std::string& title) const;
    // One tick of the backup timer.
    void SaveTimer_Timer();
    // A click on a status panel.
    void sbStatusBar_PanelClick(const std::string& key);
    // Snapshot undo (kind 2) of the current kind's arrays under the title.
    void KindUndoPoint(const std::string& title);
    // Snapshot undo (kind 2) of the whole line and polygon arrays of every
    // kind listed, under the title.
    void KindsUndoPoint(const std::string& title, const std::vector<int16_t>& kinds);
    // KindUndoPoint, then the change; a refused change (false) drops the
    // undo again. The change's result.
    bool KindUndoRun(const std::string& title, const std::function<bool()>& change);
    // The records the last automatic allocation registered (kind 3).
    void AutoAllocUndoSet(std::vector<MemberRec> rects, std::vector<PolyRec> polys);
    // The copy taken before a file was overwritten and the file (kind 5).
    void BackUpSet(const std::string& backUp, const std::string& updatedFile);

    // ---- undo and redo of single edits (edit_undo.cpp) ----
    // Records an edit (texts: kind "/" record line, lines joined by CR LF);
    // drops a pending command undo first.
    void UndoEntryAdd(const std::string& before, const std::string& after);
    void UndoItemsSet();
    void mnuUndo_Click() { UndoRedoExec(1); }
    void mnuRedo_Click() { UndoRedoExec(0); }
    // One step of the edit history: 1 undo, 0 redo.
    void UndoRedoExec(int16_t direction);

    // ---- file commands (file_commands.cpp, file_menu.cpp) ----
    // Opens a project into the editor; 1 when opened, 0 otherwise.
    int16_t AppFileOpen(const std::string& file, const std::string& drawingFile = "");
    // Reads a project under the application-type and storey rules: -1
    // read, 0 refused or failed.
    int16_t ProjectOpenRead(const std::string& path, const std::string& planPath);
    // A new project from a settings file through the general-items dialog;
    // 1 finished (also after a failed read), 0 cancelled or failed.
    int16_t NewStart(const std::string& iniFile, int16_t flag);
    // The save question of the open project before another takes its
    // place: -1 go on, 0 the user kept the project.
    int16_t FileCloseAsk();

    // ---- replacing the open project (project_replace.cpp) ----
    // What a command that puts another project in place of the open one
    // asks and does.
    struct ProjectReplacement {
        enum class Question : int16_t {
            kSave,     // the save question of the open project (FileCloseAsk)
            kDiscard,  // "現在のﾃﾞｰﾀは、破棄されます。" (DiscardConfirm), Yes goes on
            kNone,
        };
        enum class Way : int16_t {
            // The open document is set aside; the command makes the new one.
            kAside,
            // The command builds in the open document and leaves it as it
            // was when it fails (the drawing readers).
            kInPlace,
            // The command changes the open document itself; when it fails,
            // the document is read back from a copy written first.
            kCopy,
        };
        Question question = Question::kSave;
        Way way = Way::kAside;
        // Refuses the command before anything is asked (it says why); may
        // be empty.
        std::function<bool()> refused;
        // Prepares the replacement; where it is complete it calls
        // ProjectSwapIn before the editor is set up for it.
        std::function<void()> prepare;
    };
    // The one way the open project is replaced: the refusal, the question,
    // the open project held while the replacement is prepared, and, when
    // the preparation did not swap it in, the project put back as it was
    // (document, name, change mark, application type, simplified mode,
    // undo steps, wind switches, the editor's state). 1 replaced, 0 the
    // open project stays.
    int16_t ProjectReplace(const ProjectReplacement& replacement);
    // The prepared project takes the place of the held one: the held
    // document ends and the undo steps of the project before go. Outside
    // a replacement only the undo steps go.
    void ProjectSwapIn();
    // True while a replacement is prepared over an open project, which
    // comes back when it fails.
    bool ProjectHeld() const;
    // The editor's state of the open project as a whole (tests compare and
    // set it).
    const EditorProjectState& ProjectState() const { return *this; }
    void ProjectState(const EditorProjectState& state) {
        static_cast<EditorProjectState&>(*this) = state;
    }
    // A project file handed to the program (its command line), opened
    // through the save question of the open project; 1 opened.
    int16_t CommandLineOpen(const std::string& path);
    // mode 0 save, 1 save before closing or ending, 2 save as; -1 the
    // caller must stop (the project stays open), 0 go on.
    int16_t FileSaveJob(int16_t mode);
    // 6 yes, 7 no (also without a building), 2 cancel.
    int DiscardConfirm();
    // The specification lists of the project read where empty; the names
    // of those that failed with the message, "" when all are there.
    std::string SpecListsLoad();
    void OtherFormsUnload();
    void NewProjectStart(int16_t index, int16_t easy);
    void FileOpenDialogRun(int16_t index);
    void mnuFileNewSub_Click(int16_t index);
    void mnuFileNewSub1_Click(int16_t index);
    void mnuFileOpen_Click(int16_t index);
    void mnuFileMru_Click(int16_t index);
    void mnuDataRead_Click();
    void mnuFileSave_Click() { FileSaveJob(0); }
    void mnuFileSaveAs_Click() { FileSaveJob(2); }
    void mnuFileSaveEnd_Click(int16_t index);
    void mnuJWRead_Click();
    void mnuJWecho_Click();
    void mnuJWfolder_Click();
    void mnuDXFRead_Click();
    void mnuDXFEcho_Click();
    void mnuDataConv_Click();
    // The converter's own steps, once the open project is held.
    void OldDataConvert();
    // The file buttons of the upper toolbar.
    void FileButtonClick(const std::string& key);
    // Rebuilds the recent-files items of the file menu and stores the list.
    void MruListSet();
    // The window's close: false when it must stay open (the collector
    // holds errors).
    bool Form_Unload();
    // The end of the program (title-bar close: mode 1): the save question,
    // then the close; true when the program may end.
    bool AppEndAsk(int16_t mode = 1);
    using EditorProjectState::diagonalPermission;

    // ---- plan offset (plan_offset.cpp) ----
    // The pending offset change (m), set by the offset command.
    void ZuOffSet(float dx, float dy) { gModel.ZuOff = {dx, dy}; }
    // Shifts the axes, auxiliary lines and every member by the pending
    // change and sets it back to 0; 0.
    int16_t OffSetDataSave();

    // ---- state read by the other editor parts and the tests ----
    int16_t EditMode() const { return input_.editMode; }
    void EditMode(int16_t mode) { input_.editMode = mode; }
    void Member(int16_t kind) { member_ = kind; }
    int16_t EditingEnabled() const { return editingEnabled_; }
    void EditingEnabled(int16_t value) { editingEnabled_ = value; }
    int16_t CrossHair() const { return crossHair_; }
    int16_t OtherWindow() const { return otherWindow_; }
    int16_t HelpHint() const { return helpHint_; }
    // Set by the help command when the help window opens over the cross-hair.
    void HelpHint(int16_t value) { helpHint_ = value; }
    using EditorProjectState::StoredMark;
    StoredMark StoredMarkTake() const;
    // After the step: true and marked changed when the stored text differs;
    // otherwise the marks go back to what they were.
    bool StoredMarkSettle(const StoredMark& before);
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

    // The parts of the project's editor state the other windows use.
    using EditorProjectState::cmdUndo;
    using EditorProjectState::CommandUndo;
    using EditorProjectState::list;
    using EditorProjectState::MemberDefaults;
    using EditorProjectState::memberDefaults;
    using EditorProjectState::panel;
    using EditorProjectState::roomList;
    using EditorProjectState::unitWeights;

    // ---- plan canvas ----
    // (plan_view.cpp: scale, zoom, grid, rulers, cross-hair and the view
    // menu; plan_draw.cpp: the redraw of a level, area fills and marks;
    // member_draw.cpp: one kind, one member, context and temporary members;
    // plan_pick.cpp: the pick searches.)
    CadColorTable colours{};
    using EditorProjectState::plan;
    // The canvas picDraw and the rulers picScale(0) (X), (1) (Y), (2) (the
    // corner box). Until the window attaches its widgets the core draws on
    // recording canvases of its own.
    PlanCanvas& Canvas() { return *canvas_; }
    PlanCanvas& Ruler(int index) { return *rulers_.at(static_cast<size_t>(index)); }
    void CanvasAttach(PlanCanvas* draw, PlanCanvas* xRuler, PlanCanvas* yRuler, PlanCanvas* corner);
    // The colour of a slot; black outside the table.
    int32_t Colour(int slot) const;
    // The input shape of the current kind (how it is entered with the mouse).
    int16_t InputShape() const { return input_.inputShape; }
    void InputShape(int16_t shape) { input_.inputShape = shape; }
    // The kind table of the editor and the colour table with the stored
    // colours; the canvas background takes slot 32.
    void MemberKindTableSet();

    // Redraw of a level (0: the shown level): area layers, base axis lines,
    // the current kind on the framing, outlines, room names, temporary
    // members, grid and rulers. Nothing without a project, with no module
    // or storeys, or while the current kind is the selection point (30).
    void DrawSanFlor(int16_t level);
    void AreaLayersDraw(int16_t level);
    void OffsetLinesDraw();
    void OtherMembersDraw(int16_t level);
    void AreaOutlinesDraw(int16_t level);
    void RoomNameDraw(int16_t level);
    void ZoningDraw();
    void GridDraw();
    // Used rectangles of a kind with a valid finish, filled in the colour.
    void AreaRectFill(int16_t level, int16_t kind, int32_t colour);
    // Polygons of a kind filled: the colour given, else slot 33 below the
    // shown level, else the kind's own slot; numbered when current.
    void PolyKindFill(int16_t kind, int16_t level, int32_t colour);
    void PolyFillDraw(int16_t kind, int16_t level, int32_t no, int32_t colour);
    void PolyEdgesDraw(const PolyRec& r, int32_t colour);
    // "No1", "No2" ... at the vertices, only in the selection colour.
    void PolyVertexNoDraw(const PolyRec& r, int32_t colour);
    void PolyOutlineDraw(int16_t kind);
    void AreaRectOutline(int16_t kind);
    // The filled panels of a kind (19 to 22) at the shown level, panels on
    // more than one support line, overlaps of panels.
    void SeismicAreaDraw(int16_t kind);
    // 1 when the two rectangles overlap (touching counts as apart); with
    // draw 1 the overlap is filled in slot 39 instead.
    int16_t AreaOverlapTest(MemberRec a, MemberRec b, int16_t draw);
    // A pick mark with the number beside it ((n) for a negative number).
    void MemberMarkDraw(float x, float y, int32_t number);
    // A line with arrow heads (ends 1 start, 2 end, 3 both); head length and
    // width are given at 1/100.
    void ArrowLineDraw(float x1, float y1, float x2, float y2, float length, float width,
                       int16_t ends, int32_t colour);
    void LineArrayDraw(int16_t level, int16_t kind, int32_t colour);
    void ColumnMarksDraw(int16_t level, int32_t colour);
    void RcColumnMarksDraw(int32_t colour);
    void DuplicatePointMark(int16_t kind);
    void BoxFillDraw(float x1, float y1, float x2, float y2, int32_t colour);
    // Candidate lines and polygons shown before they are registered; the
    // number drawn. Colour 0 is blue.
    int32_t TmpLoadValueDataDraw(const std::vector<MemberRec>& lines, int32_t colour);
    int32_t CandidatePolysDraw(const std::vector<PolyRec>& polys, int32_t colour);

    // One kind at one level; one member (mode 0 normal, 1 exclusive-or,
    // 2 selected); the grey context of the current kind; the temporary
    // points and lines; the marks of collinear overlaps of a line kind.
    void DrawMemberKind(int16_t kind, int16_t level);
    void DrawOneSan(int16_t kind, int16_t level, int32_t no, int16_t mode);
    void ContextMembersDraw();
    void TempMembersDraw();
    void LineOverlapMark(int16_t kind);

    // Scale and view: redraw 1 also redraws the level; redraw 0 may switch
    // to fit-all on a large building.
    void ZoomDrawPic(int16_t redraw);
    void mnuZoomScale_Click(int16_t index);
    // The whole building in view, as "全体表示" shows it; on a canvas not
    // yet shown, when it shows (CanvasShown).
    void PlanFit();
    // The window shows the canvas at its size for the first time.
    void CanvasShown();
    // The window has painted itself for the first time: what waited for it
    // (the printer item's caption and the print button's tip, which name
    // the default printer) is done now.
    void WindowFirstPainted();
    void ZoomMenuCheck(int16_t index);
    // Zooms to the window with these corners (the two input points).
    void ZoomToWindow(float x1, float y1, float x2, float y2);
    // 1/100 with the origin X0/Y0 near the lower left: the view of a plan
    // with nothing drawn, and the rulers' corner box.
    void PlanHomeView();
    // The mouse wheel: `steps` notches (up, positive: closer) about the
    // model point (x, y), which stays under the pointer.
    void WheelZoom(float x, float y, int16_t steps);
    // A drag of the plan by pixels (right and down positive).
    void PlanPan(int dxPixels, int dyPixels);
    void MarkSizeSet() { plan.markSize = 0.07f * (Scale() == 0 ? 100 : Scale()) / 100; }
    void GridPitSet(int16_t index);
    void mnuGridPit_Click(int16_t index);
    void mnuGridPitX_Click(int16_t index);
    void mnuGridPitY_Click(int16_t index);
    void mnuGridSub_Click();
    void mnuViewGrid_Click();
    void ScalePanelSet(const std::string& name);
    // 0 the X ruler, 1 the Y ruler, 2 both.
    void ScaleBarsDraw(int16_t which);
    // Draws the cross-hair through a point inside the view; any other
    // point erases it.
    void CrossCursorDraw(float x, float y);
    void mnuAllDraw_Click() { DrawSanFlor(kaiNo_); }
    void mnuAnyMemberSub_Click(int16_t index);
    void mnuXY_Click();
    // The tool tip of a ruler at the mouse position.
    std::string picScale_MouseMove(int16_t index, int16_t button, int16_t shift, float x, float y);
    void mnuPrintScale_Click(int16_t index) { mnuPrintScaleSet(index); }
    void mnuPrintScaleSet(int16_t index);

    // Pick searches at the shown level within the pick tolerance: the
    // point member, the line member by its midpoint, the polygon by its
    // label point; 0 when none.
    int32_t PointMemberFind(int16_t kind, float x, float y, int16_t all);
    int32_t LineMidFind(int16_t kind, float x, float y, int16_t flag, int16_t all);
    int32_t PolyLabelFind(int16_t kind, float x, float y, int16_t all);

    // ---- mouse input (mouse_input.cpp, snap_point.cpp, input_modes.cpp) ----
    // The input state of the canvas (CadInputState).
    const CadInputState& Input() const { return input_; }
    CadInputState& Input() { return input_; }
    // Canvas events: button 1 left, 2 right, 4 middle; shift 1 Shift, 2
    // Ctrl, 4 Alt; the point in model coordinates.
    void picDraw_MouseDown(int16_t button, int16_t shift, float x, float y);
    void picDraw_MouseUp(int16_t button, int16_t shift, float x, float y);
    void picDraw_MouseMove(int16_t button, int16_t shift, float x, float y);
    // The rulers: 0 the X ruler, 1 the Y ruler, 2 the corner box.
    void picScale_MouseUp(int16_t index, int16_t button, int16_t shift, float x, float y);
    void Toolbar2_ButtonClick(const std::string& key);
    void Toolbar1_MouseMove() { CrossCursorDraw(0, 0); }
    void Toolbar2_MouseMove() { CrossCursorDraw(0, 0); }
    // x and the toolbar's width in pixels.
    void Toolbar1_MouseUp(int16_t button, int16_t shift, float x, float width);
    // 0 input mode, 1 select mode.
    void InputModeSet(int16_t which);
    void SnapModeSet(int16_t mode, int16_t on);
    void ShapeModeSet();
    // 1 when the mode is refused for the current kind (a message was shown).
    int16_t ToolModeCheck(const std::string& mode);
    // Snaps a click in place (member points, grid, axis fractions, crossings,
    // 45 degrees); (px, py) is the previous point. Returns 1. With preview
    // set, nothing is asked of the user (the mouse only moves).
    int16_t SnapPoint(float& x, float& y, float px, float py, bool preview = false);
    void Deg45Apply(float& x, float& y);
    void Deg45Fit(float& x, float& y);
    void SelectMouseDown(int16_t button, int16_t shift, float x, float y);
    void InputMouseUp(int16_t button, int16_t shift, float x, float y);
    void EndPointPick(float x, float y);
    void SelectedMemberShow(int32_t no, int16_t shift);
    int32_t ListRowOfMember(int32_t no);
    void InputShapeCheck(float x, float y);
    // 1 when the first edge is refused (the input was cancelled).
    int16_t FirstLineDirCheck();
    int16_t RectToPolyPoints(float x1, float y1, float x2, float y2);
    void InputReset();
    void InputPointsClear();
    void InputCancel(int16_t redraw);
    void ColmDelOptionSet();
    // 0 Yes (data cleared), 7 No, 2 Cancel, -1 when nothing was asked.
    int16_t ColmNoChangeConfirm();
    int16_t ListSelectedCount();
    // The count of points after the point.
    int16_t InputPointAdd(int16_t button, int16_t shift, float x, float y);
    // 1 when the point is refused (shown, input reset).
    int16_t InputPointCheck(float x, float y);
    int16_t SnapCrossCalc(float& x, float& y, float ax, float ay, bool preview = false);
    void RubberBandDraw(float x, float y, int16_t draw);
    void DragGhostMove(float x, float y);
    void SelectDragEnd(int16_t button, int16_t shift, float x, float y);
    // The member of the current kind at the point: 0 none, negative for a
    // column carrying bearing walls, 1000 + n for polygon n.
    int32_t MemberPick(float x, float y, int16_t flag);
    // The pop-up menu of the canvas and its items.
    void PopMenuShow(int16_t shift);
    void mnuPopExit_Click();
    void mnuPopSelectOff_Click();
    void mnuPopSelect_Click();
    void mnuPopDel_Click();
    void mnuColmDel_Click(int16_t index);
    // Shows a refused input in the answer window under the kind's name and
    // "入力" ("移動" when moving); redraws and resets the input.
    void InputAnsShow(const std::string& text, int16_t moving);
    // A property field of the panel as a number (txtProperty(0..4)).
    float PropertyValue(int index) const;

    // ---- member registration (member_register.cpp, line_make.cpp) ----
    // A completed input by kind (0: the current kind).
    void MemberInputComplete(int16_t kind);
    // Stores one member under the geometric rules; swapped tells that the
    // user let start and end change places; silent keeps the boxes marked
    // so quiet and answers the direction question with yes.
    bool MemberRegister(int16_t kind, int16_t level, int32_t no, float x1, float y1, float x2,
                        float y2, bool& swapped, bool silent);
    // 0 refuse, -1 normalise, 10 keep as drawn.
    int16_t DirectionCheck(int16_t kind, int16_t direction, bool& swapped, bool silent);
    void PolyMemberRegister(int32_t no);
    // First member of the current line kind other than no lying over the
    // segment on one horizontal or vertical line; 0 when none.
    int32_t LineOverlapFind(const MemberRec& seg, int32_t no);
    // The duplicate finding of the member being entered (no <= 0) or moved.
    std::string DuplicateInputMsg(float x, float y, int32_t no);
    int32_t PointDuplicateFind(float x, float y);
    int32_t AreaOverlapFind(const MemberRec& rect, int32_t no);
    std::string CantileverPropCheck();
    // The bearing-wall rules: the findings in text, the brace kind (1 for a
    // board wall above 2 m) as the result.
    int16_t EwallShapeCheck(int16_t level, const MemberRec& wall, std::string& text);
    void LineMemberRegister(int32_t no);
    // 1 when the members were split or adjusted, 0 when declined.
    int16_t CrossCutConfirm(int32_t first, int32_t second, const MemberRec& a, const MemberRec& b,
                            float x, float y, const std::string& mode);
    void mnuLineMake_Click(int16_t index);
    int32_t LineMakeRun(int16_t index, std::vector<MemberRec>& lines);
    int32_t MuneAutoInput(std::vector<MemberRec>& lines);
    // Marks (x1 negated) the lines lying over members of the kind; their number.
    int32_t DuplicateLineMark(int16_t kind, int16_t level, std::vector<MemberRec>& lines);
    void mnuMakePara_Click();
    // The ridge numbers of a roof plane from a comma-separated text.
    void YanememPointsSet(int32_t no, const std::string& text);
    static void RectValuesSet(MemberRec& r, float a, float b, float c, float d, float e, float f,
                              float g);
    // Set when a registration changed the kind's members: the list rebuilds.
    bool listRebuild = false;

    // ---- automatic panels and lines from outlines (auto_panels.cpp,
    // outline_lines.cpp) ----
    // The floor, balcony or roof region of the input points (current kind
    // and level) cut into panels along its supports, shown and registered
    // after the question. 0.
    int16_t PanelAutoAllocate();
    // A polygon floor, balcony or roof entered by hand; the record line of
    // what was stored.
    std::string PolyPanelStore(int16_t kind, int16_t level, int32_t no, const PolyRec& rec);
    // Wall (6), handrail-wall (7) or eaves (11) lines along the outline of
    // the seismic floors, balconies or roofs of the shown level, shown and
    // confirmed; their number, 0 when nothing is to be registered.
    int32_t OutlineLineMake(int16_t kind, std::vector<MemberRec>& lines);

    // ---- ridge levels and roof planes (ridge_tools.cpp) ----
    // Ridges along the closed polyline of the input points, their levels
    // following the roof pitch from property fields 0 to 2.
    void RidgePolylineSet();
    // Levels along the picked chain of ridges.
    void RidgeChainLevelSet();
    // A roof plane over the chain's ridges, its list starting at chain
    // position `first` (1-based; 0: the lowest ridge across the fall).
    void RoofPlaneFromChain(int32_t first);
    // The help line of the roof-plane mode: how a face is picked, or the
    // lines of the face picked so far.
    void RoofChainHint();

    // ---- axis spacing (jiku_set.cpp) ----
    // The axis-spacing dialog inside the command frame ("軸間設定"): its
    // direction (0 X, 1 Y), the hidden setting kind and the interval to
    // choose (from 1; 0 none).
    void JikuSetDialog(int16_t direction, int16_t option, int16_t interval);
    void mnuJikuSet_Click() { JikuSetDialog(0, 0, 0); }

    // ---- kind switch (kind_switch.cpp) ----
    // Switches the editor to a kind (30: selection without a kind).
    void MemberSelect(int16_t kind);
    void KindSwitch(int16_t kind);
    void KindAttrSet(int16_t kind);
    void LineMakeMenuSet();
    void KindButtonPress(int16_t kind);
    // The number of entries of the list a kind's members refer to; -1 for a
    // kind without one.
    int16_t SpecCount(int16_t kind);
    // The individual-check question on switching to beams: 0, 2 or 7.
    int16_t OptionDataConfirm();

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

    // ---- zone menus and zone-division checks (zone_commands.cpp) ----
    // The zone items of the calculation menu; check 1 also marks the
    // division confirmed.
    void ZoneMenuVisibledSet(int16_t check);
    // 1 lets a calculation, print or drawing command go on.
    int16_t ZoneCheckBeforeCalc(const std::string& title);
    // Mode 0 assigns the zones afresh ("区分設定"), 1 confirms the current
    // assignment ("区分の確認"); modal 1 waits for the check window.
    int16_t ZoneCrossCheck(int16_t mode, const std::string& title, int16_t modal);
    // The zone state after a project was opened, made or imported and after
    // a change of the design conditions.
    void ZoneStateSet();
    void mnuZoneCheckSub_Click(int16_t index);
    // The check window closing: the command undo "区分設定" when a backup
    // point was taken for it.
    void ZoneCheckUndoSet();

    // ---- calculation and data-check commands (calc_commands.cpp) ----
    // Menu "計算(&C)": 0 vertical, 1 horizontal, 2 wall quantity, 3 axial
    // forces and joint hardware.
    void mnuCalcAll_Click(int16_t index);
    // The run of a batch command and the calculation flags it leaves;
    // always 0.
    // resultCheck: the result check of the calculation menu, whose lines
    // join the run's own answer (shown apart they replaced its findings).
    int16_t CalcAll(int16_t index, std::shared_ptr<ProgressTarget> target, intptr_t owner,
                    const std::function<std::string()>& resultCheck = {});
    // The batch run CalcAll hands the command to (RunCalcJob): the flags
    // it leaves, -1 calculated; tests put a scripted run in its place.
    std::function<void(int16_t command, std::shared_ptr<ProgressTarget> target, int16_t& vertical,
                       int16_t& horizontal, int16_t& third, intptr_t owner)>
        calcJobRun;
    // Overlap and area findings put to the user: 6 stop, 7 go on.
    int16_t CalcDataConfirm();
    // Roof, floor and balcony area differences above 0.2 m².
    std::string AreaRatioCheck();
    void mnuOverLapCheck_Click(int16_t index);
    void OverlapModeSet();
    void mnuLnCalc_Click();
    void mnuSkipCalc_Click(int16_t index);
    // A zone-wise run (mode -1 walls and diaphragms, 0 Article 46) in a
    // print job of its own: above 0 when printed.
    int16_t ZoneCalcRun(int16_t mode, const std::string& title);
    void mnuCheck_Click(int16_t index);
    void mnuToolsDataCheck_Click(int16_t index);
    // One item of the data-check menu; true when something was found.
    bool DataCheckRun(int16_t index, int16_t showOk);
    // The window's message box as the progress target of a run.
    std::shared_ptr<ProgressTarget> MessageTarget();

    // ---- step-wise calculations and member design (member_design.cpp) ----
    void mnuCalcSub_Click(int16_t index);
    void BendWallCommand();
    void mnuCalcMember_Click(int16_t index);
    void mnuCalcGird_Click(int16_t index);
    // 0 stop, -1 the user chose to calculate an item set to be omitted, 1 go on.
    int16_t MemberCalcPreCheck(int16_t index);
    void MemberCalcRun(int16_t index, int16_t check);
    void MemberDialogShow(int16_t index, int16_t minimum);
    // The same, the project's marks taken before the command changed it.
    void MemberDialogOpen(int16_t index, int16_t minimum, const StoredMark& before);
    // A member-design dialog closed: its undo (none when it changed
    // nothing, nor a change mark), the window awake again.
    void MemberDialogClosed(const std::string& title);

    // ---- report print and preview (print_commands.cpp) ----
    // "ﾌｧｲﾙ(&F)": 1 the report print, 3 the margins, 4 the printer.
    void mnuFilePrint_Click(int16_t index);
    // The checks before the report print dialog: 1 when it may open, else
    // 0 with the findings in `messages`.
    int16_t PrintFormBuild(std::string& messages);
    // One item of the menu "印刷(&P)" as its own print job.
    void PreviewOut(int16_t index);
    // Chapter 1 of the report alone ("一般事項"), previewed; types 2 and 4
    // add the floor-framing plan.
    void GeneralItemsPreview();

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
    // Shows the zone check window (menus off while it is open).
    void ZoneCheckShow(const std::vector<MemberCode>& list, int32_t check, int16_t modal);
    void DesignConditionFollowUp(int16_t previousSetting);
    void SpecEditorCommand(int16_t index);
    void RegisterMenuHandlers();
    void RegisterFileHandlers();
    void RegisterZoneHandlers();
    void RegisterCalcHandlers();
    // The tool tip of "print" and the caption of the printer item after the
    // report engine's printer.
    void PrinterCaptionsSet();
    // The end of a step-wise calculation that did not run its step.
    void CalcSubAbort(int16_t zoning, bool jobOpen);
    void Busy(bool on) {
        if (view.busy) view.busy(on);
    }
    // Kind 1 of the command undo: the backup opened again.
    void BackUpReload();
    void MemberSnapshotRestore();
    void AutoAllocUndo();
    // The end of a drawing read: the box and, after a read, the project set-up;
    // an empty failure shows none (the reader told it). moved: what the
    // reader tells of a drawing it moved into the plan.
    void DrawingReadDone(int16_t r, const std::string& file, const std::string& title,
                         const std::string& failure, const std::string& moved = "");
    // Clears the canvas and the rulers.
    void CanvasClear();
    // The grid pitch of one direction (0 X, 1 Y) from its submenu.
    void GridPitOneSet(int16_t direction, int16_t index);
    // The temporary lines of a level, numbered when they are the current kind.
    void TempLinesDraw(int16_t level, bool numbered);
    // The support lines of a panel, remembered while the supports stay as
    // they are (PanelSupportMemoCheck forgets them when they changed).
    void PanelSupportMemoCheck();
    int16_t PanelSupportLines(int16_t kind, int16_t level, int32_t no, const MemberRec& panel);

    std::string baseCaption_;
    std::string lastCaption_;
    int16_t otherWindow_ = 0;
    int16_t crossHair_ = 0;
    int16_t helpHint_ = 0;
    // The open project while a replacement is prepared (project_replace.cpp).
    struct HeldProject;
    std::shared_ptr<HeldProject> held_;
    void HeldRestore(HeldProject& held);
    // Reading the system's print queues for the printer's name waits until
    // the window has painted itself: the start does not wait for the print
    // system.
    bool windowPainted_ = false;
    void PrintButtonTip();
    // The backup timer with the interval of the settings, counted from now.
    void BackUpTimerStart();
    int16_t buttonsAppType_ = 0;
    std::string defaultBackUpFolder_;
    // The name this run writes its backup under (claimed at the first backup).
    mutable BackUpSlot backUpSlot_;
    ScreenInfo screen_;
    TwipRect windowRect_;
    std::unique_ptr<Timer> saveTimer_;
    // The print type the print data check chose for the print dialog.
    int16_t printJobType_ = 0;
    std::unique_ptr<Timer> cursorTimer_;
    CadInputState input_;
    // Whether a first point lies before the kind's drawing limit (the base
    // axes; ridges and roofs two modules before them; temporary members and
    // zonings the first axes); rounded compares the differences at 3
    // decimals. The refusal's text comes back.
    bool DrawingLimitRefuses(int16_t kind, float x, float y, bool rounded, std::string& text);
    // The record the last MemberRegister stored.
    MemberRec registered_;
    // The canvases drawn on: the window's widgets once attached.
    std::unique_ptr<RecordingCanvas> ownCanvas_;
    std::array<std::unique_ptr<RecordingCanvas>, 3> ownRulers_;
    PlanCanvas* canvas_ = nullptr;
    std::array<PlanCanvas*, 3> rulers_{};
    std::shared_ptr<PanelSupportMemo> supportMemo_;
};

}  // namespace zel
