// SEAM: see pending_editor.h.
#include "editor/pending_editor.h"

#include <filesystem>
#include <system_error>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel::pending {

namespace {
constexpr UiBar kBar1 = UiBar::kToolbar1;
constexpr UiBar kBar2 = UiBar::kToolbar2;
}  // namespace

EditorScripts& Scripts() {
    static EditorScripts scripts;
    return scripts;
}

void ScriptsReset() { Scripts() = EditorScripts{}; }

// ---- kind switch: the kind, its button and the redraw ----
void MemberSelect(CadIn& w, int16_t kind) {
    w.Member(kind);
    const std::string key = w.KindKey(kind);
    if (!key.empty()) w.ui.ButtonPressed(kBar1, key, true);
    w.ui.ControlText("fraPos(0)", w.kindTable[static_cast<size_t>(kind)].name);
    w.InputShape(w.kindTable[static_cast<size_t>(kind)].inputShape);
    w.DrawSanFlor(w.KaiNo());
}

void InputReset(CadIn&, int16_t) {}

void picDraw_MouseMove(CadIn& w, int16_t, int16_t, float x, float y) { w.CrossCursorDraw(x, y); }
void SelectedMemberShow(CadIn&, int32_t) {}
void SelectionClear(CadIn&) {}

void SnapModeSet(CadIn& w, int16_t mode, int16_t) {
    static const char* const kKeys[] = {"dot", "xsnap", "ysnap"};
    if (mode >= 0 && mode <= 2) w.ui.ButtonPressed(kBar2, kKeys[mode], true);
}

void Toolbar2ButtonClick(CadIn& w, const std::string& key) {
    const UiButton* b = w.ui.Button(kBar2, key);
    if (!b) return;
    if (key == "point" || key == "inmode") {
        w.ui.ButtonPressed(kBar2, key, true);
        w.EditMode(key == "point" ? 0 : 1);
        w.CrossCursorFollow();
    } else if (key == "auto" || key == "manual" || key == "dot" || key == "xsnap" ||
               key == "ysnap" || key == "boxline" || key == "bline") {
        w.ui.ButtonPressed(kBar2, key, true);
    } else if (key != "normal") {
        w.ui.ButtonPressed(kBar2, key, !b->pressed);
    }
}

// ---- member list and property panel ----
void ListViewDataSet(CadIn&) {}
void ListColumnsSet(CadIn&, int16_t) {}
std::vector<GosaRow> ListSelectedRows(CadIn&) { return {}; }
void ListRowDeselect(CadIn&, int32_t) {}
void PropertyLabelSet(CadIn&) {}
void PropertyPanelSet(CadIn&) {}
void PropertySet(CadIn&) {}

// ---- diaphragm list, CAD exchange ----
int16_t HorizonSiyouListRead(zel::VQHorizon&) {
    return Scripts().horizonSiyouListRead ? Scripts().horizonSiyouListRead() : int16_t{-1};
}

std::string JwFolderCheck() {
    const std::string folder = Platform::Settings().Get("JW", "InitDir", "");
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec) ? folder : "";
}

int16_t JwDataRead(const std::string&) { return 0; }
int16_t DxfDataRead(const std::string&) { return 0; }
int16_t JwEchoOut(const std::string&) { return 1; }
int16_t DxfEchoOut(const std::string&) { return 1; }

// ---- zones, axes, wind, walls, foundation, calculation ----
void ZoneStateSet(CadIn& w) {
    const bool zones = gModel.ZoningSetting > 0;
    w.KindButtonVisible(kind::kZoning, zones);
    w.ui.MenuVisible("mnuZoneCheck(0)", zones);
    w.ui.MenuVisible("mnuZoneCheck(1)", zones);
}

int16_t ZoneCheckBeforeRun(CadIn&, const std::string&) { return 1; }

// ---- settings menu ----
int XYBaseToggle(CadIn& w) {
    const int16_t now = gModel.XYBase;
    const int answer = Platform::Messages().MsgBox(
        "現在のXY基準ｻﾌｨｯｸｽは、" + std::to_string(now) + " です。\r\n変更しますか？",
        kYesNo | kInformation, "XY基準ｻﾌｨｯｸｽ変更");
    if (answer != kResYes) return answer;
    gModel.XYBase = now == 1 ? 0 : 1;
    w.ui.MenuCaption("mnuXY", " XY基準ｻﾌｨｯｸｽ=" + std::to_string(gModel.XYBase));
    Platform::Settings().Save("Print", "XYbase", std::to_string(gModel.XYBase));
    return answer;
}

// ---- finish lists ----
int16_t FinishDamyIndex(int16_t kind, int16_t n) {
    if (CurrentAppType != kAppQWood && CurrentAppType != kAppVqwood) return n;
    VQdezeDado* doc = Document();
    VQGene* g = doc ? doc->Gene() : nullptr;
    if (!g) return 0;
    switch (kind) {
        case 6:
            return g->FinishWall().DamyIndex(n);
        case 9:
            return g->FinishInWall().DamyIndex(n);
        case 17:
        case 20:
        case 47:
        case 50:
            return g->FinishFlor().DamyIndex(n);
        case 18:
        case 21:
        case 48:
        case 51:
            return g->FinishBalc().DamyIndex(n);
        case 19:
        case 22:
        case 49:
        case 52:
            return g->FinishRoof().DamyIndex(n);
        default:
            return 0;
    }
}

// ---- report figures: the option lives as long as the program ----
namespace {
int16_t gPrintScale = 0;
}
int16_t GetPrintScale() { return gPrintScale; }
void SetPrintScale(int16_t option) { gPrintScale = option; }
void WindStartKaiSet() {}
void RoofOutlineCountSet() {}

std::string WindInputCheck(int16_t& status) {
    status = 0;
    return Scripts().windInputCheck ? Scripts().windInputCheck(status) : "";
}

void KisoGroundBeam(float& width, float& height) { width = height = 0; }
void PrintCommand(CadIn&) {}
void HelpShow(CadIn&) {}

CadInDialogs DialogStandIns(CadIn& w) {
    CadInDialogs d;
    d.gene = [] { return int16_t{0}; };
    d.designConditions = [] { return int16_t{0}; };
    d.windForm = [&w](int16_t) {
        // The form is modeless: standing in for one closed at once.
        w.MenuEnabled(-1);
        w.CrossOffMode(1);
    };
    d.housingWallMove = [] { return false; };
    d.databaseEditor = [] { return DatabaseEditResult{}; };
    d.specEditor = [](int16_t) { return SpecEditorResult{}; };
    d.drawing = [] {};
    d.beamTable = [] {};
    d.colours = [] {};
    d.dxfSettings = [] {};
    d.options = [] {};
    return d;
}

}  // namespace zel::pending
