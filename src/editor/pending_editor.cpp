// SEAM: see pending_editor.h.
#include "editor/pending_editor.h"

#include <filesystem>
#include <system_error>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/axis_view.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_snap.h"
#include "model/member_text.h"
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

// ---- range commands and ridge tools ----
void AreaMoveRun(CadIn& w) { RecordWindow(w, "AreaMoveRun"); }
void AreaDeleteRun(CadIn& w) { RecordWindow(w, "AreaDeleteRun"); }
void ParaDeformRun(CadIn& w) { RecordWindow(w, "ParaDeformRun"); }
void MemberSplitCross(CadIn&, int32_t first, int32_t second, const MemberRec&, const MemberRec&,
                      float x, float y, const std::string& mode) {
    Record("MemberSplitCross:" + mode, 0, x, y, 0, 0, {first, second});
}

// ---- CAD exchange ----

std::string JwFolderCheck() {
    const std::string folder = Platform::Settings().Get("JW", "InitDir", "");
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec) ? folder : "";
}

int16_t JwDataRead(const std::string&) { return 0; }
int16_t DxfDataRead(const std::string&) { return 0; }
int16_t JwEchoOut(const std::string&) { return 1; }
int16_t DxfEchoOut(const std::string&) { return 1; }

// ---- axes, wind, walls, foundation, calculation ----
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

// ---- report figures: the option lives as long as the program ----
namespace {
int16_t gPrintScale = 0;
}
int16_t GetPrintScale() { return gPrintScale; }
void SetPrintScale(int16_t option) { gPrintScale = option; }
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
