// The shell of the main window: load, window events, public members, the
// calculation state, the caption, the storey switch and the cursor timer.
#include "editor/cadin.h"

#include <filesystem>
#include <vector>

#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "document/project_title.h"
#include "document/vqdezedado.h"
#include "editor/coord_entry.h"
#include "editor/kind_sort.h"
#include "editor/zone_check.h"
#include "foundation/vqkiso.h"
#include "horizontal/wind_force.h"
#include "model/axis_coord.h"
#include "model/extents.h"
#include "model/model_reset.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

// Points to the most recently constructed window without owning it. The destructor clears it only
// when it still points to the window being destroyed, so ending an older instance leaves a newer
// one current.
CadIn* gCurrent = nullptr;

constexpr UiBar kBar1 = UiBar::kToolbar1;
constexpr UiBar kBar2 = UiBar::kToolbar2;

// A colour in the platform's order: red in the low byte.
constexpr int32_t Rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

// The result has at least one element: an empty text gives one empty string, and leading, trailing
// or doubled separators give empty parts. "/a/b" split at '/' becomes "", "a", "b", which
// CaptionPath relies on to recognise an absolute path.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t p = text.find(sep, start);
        out.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}

}  // namespace

CadIn* CadIn::Current() { return gCurrent; }

CadIn::CadIn()
    : ownCanvas_(std::make_unique<RecordingCanvas>(800, 600)),
      ownRulers_{std::make_unique<RecordingCanvas>(800, 20),
                 std::make_unique<RecordingCanvas>(20, 600),
                 std::make_unique<RecordingCanvas>(20, 20)} {
    // canvas_ and rulers_ start as null and Canvas() dereferences them, so they are attached
    // before anything can draw.
    CanvasAttach(nullptr, nullptr, nullptr, nullptr);
    // Fills kindTable, which the tool-tip loop below reads.
    MemberKindTableSet();
    // Member buttons carry the editor's name of their kind as tool tip.
    for (const std::string& key : ui.ButtonKeys(kBar1)) {
        const int16_t kind = ToolbarKeyKind(key);
        if (kind > 0) ui.ButtonTooltip(kBar1, key, kindTable[static_cast<size_t>(kind)].name);
    }
    // Without a window the check window closes at once with "ｷｬﾝｾﾙ終了".
    dialogs.zoneCheck = [this](const std::vector<MemberCode>&, int32_t, int16_t) {
        ZoneCheckForm f(this);
        f.Exit(1);
        f.Unload();
    };
    saveTimer_ = Platform::Timers().Create([this] { SaveTimer_Timer(); });
    cursorTimer_ = Platform::Timers().Create([this] { CusorTimer_Timer(); });
    // Both timer callbacks capture this; the window owns the timers, so they end with it. Only the
    // cursor timer gets its interval here, as the backup timer is started by EditorProjectSetup.
    cursorTimer_->SetInterval(100);
    RegisterMenuHandlers();
    gCurrent = this;
}

CadIn::~CadIn() {
    if (gCurrent == this) gCurrent = nullptr;
}

// Folders are added from the end backwards until the next one would break the limit. With 30
// bytes, "/home/user/projects/plans/house.vqh" (35) keeps "/home" and takes "plans" (25 in all),
// but "projects" would make 34, so the result is "/home/.../plans/house.vqh".
std::string CaptionPath(const std::string& path, int maxBytes) {
    if (VQmyLib::LenA(path) <= maxBytes) return path;
    const auto slash = path.find_last_of('/');
    // Without a folder part there is nothing to leave out, so the path comes back whole even when
    // it is over the limit.
    if (slash == std::string::npos || slash == 0) return path;
    const std::string name = path.substr(slash + 1);
    const std::vector<std::string> parts = Split(path.substr(0, slash), '/');
    // parts[0] is "" for an absolute path. Keep the first folder and as many
    // of the last folders as fit.
    const std::string head = parts.size() > 1 ? parts[0] + "/" + parts[1] : parts[0];
    const std::string gap = "/...";
    std::string tail;
    // Stops at index 2 because parts 0 and 1 are already in head; with no middle folders the loop
    // does not run.
    for (size_t i = parts.size(); i-- > 2;) {
        const std::string more = "/" + parts[i] + tail;
        if (VQmyLib::LenA(head + gap + more + "/" + name) > maxBytes) break;
        tail = more;
    }
    std::string shown = head + gap + tail + "/" + name;
    // When even the first folder does not fit, only the file name is kept. It is not cut, so a
    // very long name may still exceed maxBytes.
    if (VQmyLib::LenA(shown) > maxBytes) shown = "..." + std::string("/") + name;
    return shown;
}

bool DataShowEnabled() { return Platform::Settings().Get("App", "DataShow", "") == "1"; }

// ---- public members ----

void CadIn::CurFileName(const std::string& path) {
    std::error_code ec;
    // A folder or a missing file leaves the earlier path in place; the error code overload keeps a
    // file system error from throwing.
    if (std::filesystem::is_regular_file(path, ec)) curFileName_ = path;
}

std::string CadIn::AppVersion() const {
    return "Ver " + std::to_string(kAppVersionMajor) + "." + std::to_string(kAppVersionMinor) +
           "." + std::to_string(kAppVersionRevision);
}

// Replaces only the first character of the state and keeps whatever follows: "05" with flag 1
// becomes "15". An empty state simply becomes the flag.
void CadIn::HorizonCalcFlag(int16_t flag) {
    const std::string digits = std::to_string(flag);
    if (horizonState_.empty()) {
        horizonState_ = digits;
    } else {
        horizonState_.replace(0, 1, digits);
    }
}

void CadIn::CalcEnabledSet(int16_t vertical, int16_t horizontal, int16_t third) {
    // The digits do not follow the parameter order: hundreds are horizontal, tens vertical, ones
    // third. Vertical -1, horizontal 0 and third -1 give 11. A value of 1 counts as not set.
    calcFlag_ = static_cast<int16_t>((horizontal == -1 ? 100 : 0) + (vertical == -1 ? 10 : 0) +
                                     (third == -1 ? 1 : 0));
    MenuVisibleSet();
}

// Writes the fields directly and does not refresh the menus itself; EditorProjectSetup calls
// MenuVisibleSet afterwards. The wind hook is optional, hence the test before the call.
void CadIn::CalcStateReset() {
    calcFlag_ = 0;
    horizonState_.clear();
    calcEwvFlag_ = 0;
    if (gModelResetHooks.windItemsClear) gModelResetHooks.windItemsClear();
}

// Every model edit calls it with 0, also while member design is off: the
// edit may have moved a member across a zone boundary.
void CadIn::CalcmemberEnabled(int16_t enabled) {
    const bool on = enabled != 0;
    ui.MenuEnabled("mnuCalcMember(0)", on);
    ui.MenuEnabled("mnuCalcMember(1)", on);
    VQdezeDado* doc = Document();
    // Without a document this restriction does not apply. Items 5 and 6 each have a condition that
    // keeps them grey even when enabled is set, and the tip for that condition takes precedence
    // over the general one.
    const bool kanamonoOff = doc && doc->CalcCondition_Kanamono() == 1;
    const bool mixed = gModel.MixStructureKind != 0;
    ui.MenuEnabled("mnuCalcMember(5)", kanamonoOff ? false : on);
    ui.MenuEnabled("mnuCalcMember(6)", mixed ? false : on);
    // A greyed item says why in the status bar.
    const std::string first = on ? "" : kAxialForcesFirstTip;
    ui.MenuTip("mnuCalcMember(0)", first);
    ui.MenuTip("mnuCalcMember(1)", first);
    ui.MenuTip("mnuCalcMember(5)", kanamonoOff ? kDetailedHardwareTip : first);
    ui.MenuTip("mnuCalcMember(6)", mixed ? kMixedFoundationTip : first);
    // Switching member design off also withdraws the two zone check marks and the straddling flag,
    // so they do not outlast the state they were set in.
    if (!on) {
        ui.MenuChecked("mnuZoneCheckSub(2)", false);
        ui.MenuChecked("mnuZoneCheckSub(3)", false);
        zoneMatagari_ = 0;
    }
}

void CadIn::MenuEnabled(int16_t enabled) {
    const bool on = enabled != 0;
    for (const char* top : {"mnuFile", "mnuEdit", "mnuSystem", "mnuToolS", "mnuCalc", "mnuPpreview",
                            "mnuView", "mnuLine", "mnuTool", "mnuRoot"})
        ui.MenuEnabled(top, on);
    for (const char* key : {"print", "save", "saveas"}) ui.ButtonEnabled(kBar1, key, on);
    for (const char* name : {"fraPos(0)", "cmdEdit(0)", "cmdEdit(1)", "Toolbar2", "picDraw"})
        ui.ControlEnabled(name, on);
}

// "picDraw" is also switched by MenuEnabled, so whichever of the two ran last decides whether the
// canvas takes input.
void CadIn::CanvasEnabledSet(int16_t enabled) {
    const bool on = enabled != 0;
    for (const char* name : {"picDraw", "picScale(0)", "picScale(1)", "picScale(2)", "fraProp"})
        ui.ControlEnabled(name, on);
}

void CadIn::CrossOffMode(int16_t off) {
    // Kind 30 is selection without a kind, so the canvas goes to rest for it even when the caller
    // asks to wake it.
    if (off == 0 || member_ == 30) {
        input_.editMode = 0;
        CrossCursorSet(-1);
    } else {
        input_.editMode = 1;
        CrossCursorSet(0);
        otherWindow_ = 0;
    }
    helpHint_ = 0;
}

// -1 erases the cross-hair and turns it off, 0 works out its state afresh, and other values do
// nothing.
void CadIn::CrossCursorSet(int16_t mode) {
    if (mode == -1) {
        CrossCursorDraw(0, 0);
        crossHair_ = 0;
    } else if (mode == 0) {
        CrossCursorFollow();
    }
}

void CadIn::CrossCursorFollow() {
    // Another window in front or the pressed "point" button overrides the menu check; only when
    // neither applies does the menu item decide. -1 means on.
    if (otherWindow_ != 0 || ui.ButtonPressed(kBar2, "point")) {
        crossHair_ = 0;
    } else {
        crossHair_ = ui.Menu("mnuCursor").checked ? -1 : 0;
    }
}

void CadIn::mnuCursor_Click() {
    const bool on = !ui.Menu("mnuCursor").checked;
    ui.MenuChecked("mnuCursor", on);
    // Takes effect at once, but the next cursor timer tick runs CrossCursorFollow, which may turn
    // it off again while "point" is pressed.
    crossHair_ = on ? -1 : 0;
}

void CadIn::MeCaptionSet() {
    std::string t = baseCaption_;
    // An application type outside 1 to 5 gets no tag, which also keeps the index within the range
    // used for AppTagList.
    if (CurrentAppType >= 1 && CurrentAppType <= 5)
        t += " < " + AppTagList[CurrentAppType] + " > :";
    const std::string p = ProjectTitle("", 0);
    t += p.empty() ? "  [ 無名 ]" : "  [ " + p + " ]";
    if (const VQdezeDado* doc = Document()) {
        std::string f = doc->FileName();
        f = f.empty() ? "未保存" : CaptionPath(f);
        t += "   ( " + f + " )";
    }
    ui.CaptionSet(t);
    lastCaption_ = t;
}

// ---- load and window events ----

void CadIn::FormLoad(const ScreenInfo& screen, const CadInStart& start) {
    ui.MenuVisible("mnuFuseikei(0)", false);
    ui.MenuVisible("mnuFuseikei(1)", false);
    // The diagnostic menu: only where the settings ask for it.
    ui.MenuVisible("mnuDataShow", DataShowEnabled());
    for (const char* name : {"mnuLineSp5", "mnuWallCut", "mnuLineSp6", "mnuPrint(1)"})
        ui.MenuVisible(name, false);
    MruListSet();
    ui.PanelSet("msg", "新規作成または既存ﾌｧｲﾙ読み込み");
    // An empty document stands while no project is open.
    CalcObjectNew();
    MainWindowStartSettings(screen, start);
    // Entry 0 is a filler so that zones 1 to 4 index the array directly. Rgb(255, 192, 192) gives
    // 255 + 49152 + 12582912 = 12632319.
    zoneFillColours = {0, Rgb(255, 192, 192), Rgb(192, 255, 192), Rgb(192, 192, 255),
                       Rgb(255, 192, 255)};
    // The printer item's caption waits for the first paint
    // (WindowFirstPainted).
    mnuPrintScaleSet(0);
}

void CadIn::Form_LostFocus() { CrossCursorDraw(0, 0); }

void CadIn::Form_Paint() { DrawSanFlor(kaiNo_); }

void CadIn::CusorTimer_Timer() {
    // Another window in front: the program lost the activation, or another
    // of its own windows is the active one.
    const bool active = view.mainWindowActive ? view.mainWindowActive() : true;
    if (!active) {
        CrossCursorDraw(0, 0);
        otherWindow_ = 1;
    } else {
        otherWindow_ = 0;
    }
    // Must come after otherWindow_ is updated, since it decides the cross-hair from that flag.
    CrossCursorFollow();
}

// ---- after a project was opened or created ----

void CadIn::EditorProjectSetup() {
    // The plan extents are taken at the start and used at the very end to choose between fitting
    // the building and the home view.
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);
    scale_ = 0;
    ZoomDrawPic(0);
    CalcStateReset();
    MeCaptionSet();
    MenuVisibleSet();
    MruListSet();
    EditorStateReset();
    AppToolbarSet();
    ui.ButtonPressed(kBar1, "1f", true);

    BackUpTimerStart();

    CanvasEnabledSet(-1);
    crossHair_ = ui.Menu("mnuCursor").checked ? -1 : 0;
    otherWindow_ = 0;
    RoomListSet();
    // Runs after EditorStateReset has put the kind back to 17, because the switch selects member_.
    // It ends in CmdUndoClear, which drops undo steps held until then.
    KaiChange(1);

    ui.ButtonPressed(kBar2, "inmode", true);
    input_.editMode = 1;
    // The kind switch starts afresh with each project.
    input_.lastKind = 0;
    input_.beamQuestionLevel1 = input_.beamQuestionUpper = true;
    // A choice between "auto" and "manual" already made is kept; "auto" is only the fallback when
    // neither is pressed.
    if (!ui.ButtonPressed(kBar2, "auto") && !ui.ButtonPressed(kBar2, "manual"))
        ui.ButtonPressed(kBar2, "auto", true);

    // A negative record count is treated as no zones.
    gModel.ZoneCount = gModel.ZoneRecordCount > 0 ? gModel.ZoneRecordCount : 0;
    ZoneStateSet();
    zoneMatagari_ = 0;

    WindStartKaiSet();
    GridPitSet(2);
    GosaSnapAll(0, 0);
    // The whole building in view, as "全体表示" shows it; an empty plan at
    // its origin, not where the project before was looked at.
    if (ax > 0 && ay > 0) {
        PlanFit();
    } else {
        PlanHomeView();
    }
}

void CadIn::EditorStateReset() {
    zel::ListSelectNone(*this);
    // Nothing of the project before stays in the panel, nor what its lists
    // told.
    MemberMeasureClear(*this);
    list.refusedTold.clear();
    // Sets the kind without the kind switch; in EditorProjectSetup, KaiChange later runs
    // MemberSelect for it.
    member_ = 17;
    FloorButtonsSet();
    MemberDefaultsSet();
    modelEdited_ = 0;
}

void CadIn::MemberDefaultsSet() {
    VQdezeDado* doc = Document();
    VQGene* gene = doc ? doc->Gene() : nullptr;
    MemberDefaults& d = memberDefaults;
    if (gene && gene->WoodBuiCount() > 0) {
        // Species and beam sizes are filled only while unset, so values already held survive. The
        // list position counts from 1 and the stored index from 0, so position 3 becomes 2.
        if (d.species < 0) d.species = static_cast<int16_t>(gene->WoodBuiFirst(3, "") - 1);
        if (d.beamWidth == 0) d.beamWidth = gene->HariB();
        if (d.beamDepth == 0) d.beamDepth = gene->HariD();
    }
    // Fallback section in mm when neither the earlier state nor the project supplied a size.
    if (d.beamWidth == 0) d.beamWidth = 105;
    if (d.beamDepth == 0) d.beamDepth = 150;
    d.eavesHeight = gene ? gene->NokiHei() : 0.0f;
    if (doc && doc->FileName().find(".vqh") != std::string::npos &&
        (CurrentAppType == kAppQWood || CurrentAppType == kAppVqwood)) {
        float b = 0, h = 0;
        if (VQKiso* kiso = doc->Kiso()) {
            kiso->GetKisoGene();
            b = kiso->FGMomentB();
            h = kiso->FGMomentH();
        }
        // Unlike the beam sizes, these are overwritten on each call that gets here. The factor 10
        // brings the foundation values to mm, so 12 becomes 120; fractions are cut off, and a zero
        // result takes the default below.
        d.groundBeamWidth = static_cast<int16_t>(b * 10);
        d.groundBeamHeight = static_cast<int16_t>(h * 10);
        if (d.groundBeamWidth == 0) d.groundBeamWidth = 120;
        if (d.groundBeamHeight == 0) d.groundBeamHeight = 650;
    }
    UnitWeightsFetch();
}

void CadIn::UnitWeightsFetch() {
    VQdezeDado* doc = Document();
    VQGene* g = doc ? doc->Gene() : nullptr;
    // Without general items the weights already held stay as they are.
    if (!g) return;
    unitWeights = {static_cast<float>(g->WeightYuka()),  static_cast<float>(g->WeightBalc()),
                   static_cast<float>(g->WeightYane()),  static_cast<float>(g->WeightWall()),
                   static_cast<float>(g->WeightBWall()), static_cast<float>(g->WeightEV()),
                   static_cast<float>(g->WeightInWall())};
}

void CadIn::RoomListSet() {
    VQdezeDado* doc = Document();
    const VQGene* g = doc ? doc->Gene() : nullptr;
    // An empty name list keeps the rooms already held; Split would otherwise turn it into a list
    // with one blank name.
    if (!g || g->RoomNameList().empty()) return;
    roomList = Split(g->RoomNameList(), ',');
}

// Zero or a negative storey keeps the current level and only refreshes the window for it. KindSort
// runs first, while kaiNo_ still holds the level being left.
void CadIn::KaiChange(int16_t storey) {
    KindSort(member_);
    if (storey > 0) kaiNo_ = storey;
    if (kaiNo_ == 0) return;
    zel::ListSelectNone(*this);
    const int16_t n = gModel.StoreyCount;
    // Level StoreyCount + 1 is the roof and the highest allowed: with two storeys, a request for 5
    // becomes 3.
    if (kaiNo_ > n) kaiNo_ = static_cast<int16_t>(n + 1);
    ui.MenuEnabled("mnuMuneLevelChangeKai(1)", kaiNo_ != 1);
    KaiToolbarSet();
    if (member_ == 0) member_ = 17;
    // Must follow KaiToolbarSet, which sets the toolbar for the new level. A kind without a
    // visible button there is replaced by 19 on the roof level and 17 below it.
    if (!KindButtonVisible(member_)) member_ = kaiNo_ > n ? 19 : 17;
    zel::PropertyLabelSet(*this);
    MemberSelect(member_);
    const std::string key = KindKey(member_);
    if (!key.empty()) ui.ButtonPressed(kBar1, key, true);
    // The storey buttons show the level on the canvas.
    static const char* const kStoreyKeys[] = {"1f", "2f", "3f"};
    // The test against 3 keeps the index inside the three-entry table. With two storeys level 3
    // presses "rf", not "3f"; in a taller building level 4 also presses "rf".
    ui.ButtonPressed(kBar1, kaiNo_ > n || kaiNo_ > 3 ? "rf" : kStoreyKeys[kaiNo_ - 1], true);
    CmdUndoClear();
}

// The list is rebuilt on every call; the plan is redrawn only for exactly 1, so -1 does not count
// as yes here.
void CadIn::ListDrawRefresh(int16_t redraw) {
    zel::ListViewDataSet(*this);
    if (redraw == 1) DrawSanFlor(kaiNo_);
}

}  // namespace zel
