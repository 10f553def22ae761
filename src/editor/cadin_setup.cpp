// The one-time set-up of the main window at load, the options of the editor
// and the window's size rule.
#include <algorithm>

#include "common/app_folders.h"
#include "common/apptitle.h"
#include "common/numrules.h"
#include "common/unit_texts.h"
#include "editor/cadin.h"
#include "editor/menu_catalog.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

// Sets up the window in an order that later steps lean on: the kind table before it is read, the
// general menu reset before the saved cross-hair choice. The caller's screen data is kept for the
// size rule.
void CadIn::MainWindowStartSettings(const ScreenInfo& screen, const CadInStart& start) {
    SettingsStore& settings = Platform::Settings();
    ui.MenuEnabled("mnuUndo", false);
    ui.MenuEnabled("mnuRedo", false);
    const std::string version = std::string("  Ver ") + std::to_string(kAppVersionMajor) + "." +
                                std::to_string(kAppVersionMinor) + "." +
                                std::to_string(kAppVersionRevision);

    if (start.workFolderClear) start.workFolderClear();
    UnitTextsSet();

    screen_ = screen;
    windowRect_ =
        WindowPlacement(settings.Get("frmCadIn", "Width", ""), settings.Get("frmCadIn", "Left", ""),
                        settings.Get("frmCadIn", "Top", ""), settings.Get("frmCadIn", "Height", ""),
                        screen.workArea, screen.screens);
    // A centimetre is about 567 twips (1440 / 2.54). At 15 twips per pixel this gives 37.8 pixels
    // per centimetre. The twips per pixel must not be 0.
    pixelsPerCmX = 567.0 / screen.twipsPerPixelX;
    pixelsPerCmY = 567.0 / screen.twipsPerPixelY;

    ui.ControlVisible("lblGird", false);
    ui.ControlVisible("FraLevel", false);
    // The ridge tools' options: the plane falls along X, to the south or
    // east, and a roof plane follows the ridges.
    ui.ControlValue("optXY(0)", 1);
    ui.ControlValue("optNews(0)", 1);
    ui.ControlValue("chkYanemen", 1);
    ui.ControlVisible("fraWood", false);

    input_.editMode = 1;
    MemberKindTableSet();
    ui.ControlVisible("cmbRoom", false);
    ui.ControlVisible("lstMixGerd", false);
    ui.ControlVisible("lblMixGerd", false);
    ToolbarImagesSet();
    displaySwitches = {1, 1, 1};

    defaultBackUpFolder_ = start.defaultBackUpFolder;
    backUpPath_ = settings.Get("File", "BackUpPath", start.defaultBackUpFolder);
    backUpTime_ = BackUpMinutes();

    // The starting member kind. MemberKindTableSet has to run before this block, because the name
    // of entry 17 is read from the table below.
    member_ = 17;
    zel::PropertyLabelSet(*this);
    zel::ListColumnsSet(*this, 1);
    ui.ControlText("fraPos(0)", kindTable[17].name);

    // Must be put together before MeCaptionSet, which is called right after it.
    baseCaption_ = std::string(kAppTitle) + version + "　";
    MeCaptionSet();
    MenuVisibleSet();

    scale_ = 100;
    gModel.ZuOff = {};
    ui.MenuChecked("mnuViewGrid", true);
    // Ticks the cross-hair item and sets crossHair_ to -1 without looking at the settings. The
    // saved choice is therefore read afterwards; the other way round it would be lost.
    EditorMenuReset();
    ui.MenuCaption("mnuXY", XYBaseCaption(gModel.XYBase));

    // Only "False" unchecks the cross-hair; anything else counts as checked.
    std::string cursor = settings.Get("Cad", "Cursor", "True");
    // Lower case makes "False" and "FALSE" equal. The unsigned char parameter keeps bytes above
    // 127 from reaching tolower as negative values.
    std::transform(cursor.begin(), cursor.end(), cursor.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ui.MenuChecked("mnuCursor", cursor != "false");
    crossHair_ = ui.Menu("mnuCursor").checked ? -1 : 0;

    snapDistance = 0.1f;
    pickRadius = 0.07f;
    pointTolerance = 0.2f;
    lastOffsetX = lastOffsetY = -0.1f;
    ZoomDrawPic(0);
    kaiNo_ = 1;
    CanvasEnabledSet(0);
    FileButtonsVisible(-1);
}

void CadIn::EditorMenuReset() {
    ui.MenuChecked("mnuCursor", true);
    crossHair_ = -1;
    for (int i = 0; i <= 1; ++i) {
        ui.MenuChecked(MenuName("mnuColmDel", i), false);
        ui.ControlValue(MenuName("chkColmDel", i), 0);
    }
    GridPitSet(2);
    ui.MenuChecked("mnuToolsDataCheck(9)", false);
    ui.MenuChecked("mnuOverLapCheck(0)", true);
    ui.MenuChecked("mnuOverLapCheck(1)", true);
    // 3 is the sum that OverlapModeSet gives for two ticked items, 1 + 2. Ticks, mode and both
    // saved settings must agree, so an earlier saved "0" is overwritten here.
    OverlapMode = 3;
    Platform::Settings().Save("File", "OverLapCheck", "1");
    Platform::Settings().Save("File", "OverLapCheckYane", "1");
    ZoomMenuCheck(1);
    ui.MenuChecked("mnuZoneCheckSub(2)", false);
    ui.MenuChecked("mnuZoneCheckSub(3)", false);
}

// Changes nothing itself and returns the corrected rectangle. The work area is the one stored by
// MainWindowStartSettings, so that must have run first.
TwipRect CadIn::WindowResized(const TwipRect& window) const {
    return MinimumSizeRule(window, screen_.workArea);
}

}  // namespace zel
