// SEAM: see pending_editor.h.
#include "editor/pending_editor.h"

#include <filesystem>
#include <system_error>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "editor/axis_view.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_snap.h"
#include "model/model_store.h"
#include "model/vqcad.h"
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

void ScriptsReset() {
    Scripts() = EditorScripts{};
    Calls().clear();
}

std::vector<RecordedCall>& Calls() {
    static std::vector<RecordedCall> calls;
    return calls;
}

namespace {
void Record(const std::string& name, int16_t arg = 0, float x1 = 0, float y1 = 0, float x2 = 0,
            float y2 = 0, std::vector<int32_t> list = {}) {
    Calls().push_back({name, arg, x1, y1, x2, y2, std::move(list)});
}
void RecordWindow(CadIn& w, const std::string& name) {
    const CadInputState& in = w.Input();
    Record(name, w.EditMode(), in.x1, in.y1, in.x2, in.y2);
}
}  // namespace

// ---- registration: the input recorded ----
void MemberInputComplete(CadIn& w, int16_t kind) {
    const CadInputState& in = w.Input();
    std::vector<int32_t> none;
    Record("MemberInputComplete", kind != 0 ? kind : w.Member(), in.x1, in.y1, in.x2, in.y2);
    w.Input().count = 0;
}

bool MemberRegister(CadIn&, int16_t kind, int16_t level, int32_t no, float x1, float y1, float x2,
                    float y2, bool& swapped, bool) {
    swapped = false;
    Record("MemberRegister", kind, x1, y1, x2, y2, {level, no});
    MemberRec m;
    if (MemberGet(kind, level, no, m) == 0) m = MemberRec{};
    m.x1 = x1;
    m.y1 = y1;
    m.x2 = x2;
    m.y2 = y2;
    MemberSet(kind, level, no, m);
    return true;
}

std::string DuplicateInputMsg(CadIn&, float, float, int32_t) { return ""; }

int16_t CrossCutConfirm(CadIn&, int32_t first, int32_t second, const MemberRec&, const MemberRec&,
                        float x, float y, const std::string& mode) {
    Record("CrossCutConfirm:" + mode, 0, x, y, 0, 0, {first, second});
    return 0;
}

// ---- member list ----
int16_t ListSelectedCount(CadIn&) { return 0; }
void SelectionClear(CadIn&) {}
std::vector<std::string> ListRowTags(CadIn&) { return {}; }
void ListRowSelect(CadIn&, int32_t) {}
void ListMultiSelect(CadIn&, bool) {}
void ListRowShow(CadIn&, int32_t, int16_t) {}

// ---- property panel ----
PanelListState PanelLists(CadIn&) { return {}; }
void KindUndoPoint(CadIn&, const std::string& title) { Record("KindUndoPoint:" + title); }
void PanelDataDelete(CadIn& w, int32_t no) {
    Record("PanelDataDelete", w.Member(), 0, 0, 0, 0, {no});
    DeleteSet(w.Member(), w.KaiNo(), no, static_cast<int16_t>(w.ui.Control("chkColmDel(0)").value),
              static_cast<int16_t>(w.ui.Control("chkColmDel(1)").value), 1);
}

// ---- coordinate entry ----
void MemberMeasureShow(CadIn&, int16_t, int32_t) {}
void AxisSpacingDialog(CadIn&, int16_t direction, int16_t option, int16_t interval) {
    Record("AxisSpacingDialog", direction, option, interval);
}

// ---- range commands and ridge tools ----
void AreaMoveRun(CadIn& w) { RecordWindow(w, "AreaMoveRun"); }
void AreaDeleteRun(CadIn& w) { RecordWindow(w, "AreaDeleteRun"); }
void ParaDeformRun(CadIn& w) { RecordWindow(w, "ParaDeformRun"); }
void RidgeChainRun(CadIn&, int16_t kind, const std::vector<int32_t>& chain) {
    Record("RidgeChainRun", kind, 0, 0, 0, 0, chain);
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
