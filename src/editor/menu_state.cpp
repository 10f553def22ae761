// Which menu items and toolbar buttons the main window offers: by the open
// project's application type, storeys, mixed structure, simplified mode,
// irregular plan, calculation state and the storey shown.
#include <initializer_list>

#include "common/apptype.h"
#include "common/edit_history.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

constexpr UiBar kBar1 = UiBar::kToolbar1;
constexpr UiBar kBar2 = UiBar::kToolbar2;

bool Easy() { return EasyMode != 0; }
bool Irregular() { return gModel.ZoningSetting > 0; }

// Switch V(index) of the design conditions; 0 without a document.
int16_t SwitchV(int16_t index) {
    VQdezeDado* doc = Document();
    return doc ? doc->CalcCondition_V(index) : 0;
}

// The report's framing-elevation plus floor-framing output is on.
bool FramingOutputOn() {
    const VQdezeDado* doc = Document();
    return doc && doc->ZaiJikuGumiOut() + doc->ZaiFuseZuOut() > 0;
}

// Asks the store for the first record of the kind on that level, which is enough to tell whether
// there are members. Kinds from 47 up are read through the polygon getter, the rest through
// MemberGet. A level below 1 answers false before the store is touched, so callers may pass a
// storey count of 0.
bool MemberExists(int kind, int level) {
    if (level < 1) return false;
    if (kind >= 47) {
        PolyRec p;
        return PolyMemberGet(kind, level, 1, p);
    }
    MemberRec m;
    return MemberGet(kind, level, 1, m) == 1;
}

}  // namespace

// A kind for which KindKey gives an empty key is passed over, so callers can run through a range
// of kind numbers, as MemberButtonsHide does with 1 to 29, without knowing which have a button.
void CadIn::KindButtonVisible(int kind, bool on) {
    const std::string key = KindKey(kind);
    if (!key.empty()) ui.ButtonVisible(kBar1, key, on);
}

// False can mean a hidden button or a kind that has no button.
bool CadIn::KindButtonVisible(int kind) const {
    const std::string key = KindKey(kind);
    return !key.empty() && ui.ButtonVisible(kBar1, key);
}

// Sets the items shared by the application types first, then hands over to ZaiMenuSet or
// MenuStressTypeSet by type. Both end in PreviewMenuSet, so the preview items need no call here.
// With any other type the calculation and preview items keep the state they had.
void CadIn::MenuVisibleSet() {
    const bool editing = editingEnabled_ != 0;
    const int16_t type = CurrentAppType;
    const int16_t n = gModel.StoreyCount;
    ui.MenuEnabled("mnuJW", editing);
    for (const char* top : {"mnuToolS", "mnuLine", "mnuSystem", "mnuEdit"})
        ui.MenuVisible(top, type != 0);
    ui.MenuVisible("mnuEditSub(4)", type == kAppVivozorud);
    ui.MenuVisible("mnuEditSub(3)", type == kAppVivozorud);
    ui.MenuEnabled("mnuFileSave", editing);
    ui.MenuEnabled("mnuFileSaveAs", editing);
    // Greyed from three storeys up and for any mixed structure, even while editing is enabled.
    ui.MenuEnabled("mnuFileAppChangeSave", editing && n < 3 && gModel.MixStructureKind == 0);
    ui.ButtonEnabled(kBar1, "save", editing);
    ui.ButtonEnabled(kBar1, "saveas", editing);
    ui.MenuEnabled("mnuFileSaveEnd(0)", editing);
    const bool calc = editing && n > 0;
    ui.MenuVisible("mnuCalc", calc);
    ui.MenuVisible("mnuPpreview", calc);
    ui.MenuEnabled("mnuFilePrint(1)", calc);
    ui.ButtonEnabled(kBar1, "print", calc);
    // The product is nonzero only when there is at least one storey and an application type is
    // set; either one at 0 greys the item.
    ui.MenuEnabled("mnuToolSub(6)", n * type != 0);
    if (type == kAppVedodiza || type == kAppVivozorud) {
        ZaiMenuSet();
    } else if (type == kAppQWood || type == kAppVqwood || type == 5) {
        MenuStressTypeSet();
    }
}

// The counterpart of MenuStressTypeSet: each hides or shows what the other may have left, since
// the menus keep their state when the application type changes. An item added to one usually needs
// a line in the other.
void CadIn::ZaiMenuSet() {
    for (int i = 2; i <= 4; ++i) ui.MenuVisible(MenuName("mnuToolsDataCheck", i), false);
    // Must follow the loop, which has just hidden item 2 together with 3 and 4; outside simplified
    // mode it comes back here.
    ui.MenuVisible("mnuToolsDataCheck(2)", !Easy());
    for (int i = 3; i <= 6; ++i) ui.MenuVisible(MenuName("mnuCalcSub", i), false);
    ui.MenuVisible("mnuToolsDataCheck(7)", false);
    for (int i = 0; i <= 4; ++i) ui.MenuVisible(MenuName("mnuCalcAll", i), false);
    ui.MenuVisible("mnuCalcAllMem", false);
    const bool diaphragm = !Easy() && Irregular();
    ui.MenuVisible("mnuToolSub(4)", diaphragm);
    // Item 5 was hidden by the loop over 3 to 6 and returns only for an irregular plan outside
    // simplified mode.
    ui.MenuVisible("mnuCalcSub(5)", diaphragm);
    ui.MenuEnabled("mnuCalcSub(1)", !Easy());
    PreviewMenuSet();
}

void CadIn::MenuStressTypeSet() {
    for (int i : {2, 3, 4, 7}) ui.MenuVisible(MenuName("mnuToolsDataCheck", i), true);
    for (int i = 3; i <= 6; ++i) ui.MenuVisible(MenuName("mnuCalcSub", i), true);
    ui.MenuVisible("mnuToolSub(4)", true);
    ui.MenuVisible("mnuCalcAllMem", true);
    // Shows 0, 1 and 3; items 2 and 4 stay hidden for these types too. The enabling loop below
    // names the same three.
    for (int i = 0; i <= 4; ++i) ui.MenuVisible(MenuName("mnuCalcAll", i), i != 2 && i != 4);

    const bool on = gModel.StoreyCount > 0 && editingEnabled_ != 0;
    for (int i : {0, 1, 3}) ui.MenuEnabled(MenuName("mnuCalcAll", i), on);
    ui.MenuEnabled("mnuCalcAllMem", on);
    // The argument is -1 once the flag reaches 110, otherwise 0. A flag of 100, where only the
    // hundreds digit is set, still gives 0.
    CalcmemberEnabled(calcFlag_ >= 110 ? -1 : 0);

    if (gModel.StoreyCount == 1) {
        ui.MenuVisible("mnuCalcSub(4)", false);
    } else {
        ui.MenuVisible("mnuCalcSub(4)", true);
        // True when the top storey is the only wood one of a mixed structure, the floor kind is 0
        // and switch 4 is off, for example FirstWoodStorey 2 with StoreyCount 2. Without a
        // document SwitchV gives 0, which counts as off.
        const bool slabBelow = gModel.MixStructureKind != 0 && gModel.Mix2FlorKind == 0 &&
                               gModel.FirstWoodStorey == gModel.StoreyCount && SwitchV(4) == 0;
        ui.MenuEnabled("mnuCalcSub(4)", !slabBelow);
    }
    for (int i : {4, 11, 0, 5, 6}) ui.MenuVisible(MenuName("mnuToolSub", i), true);
    FojyoMenuSet();
    PreviewMenuSet();
}

// Members 0 to 2 belong to mnuCalcMember(2) to (4), hence the offset of 2: omitting member 1 greys
// item 3. Without a document all three are enabled. The tip is written in both cases, so that an
// earlier reason does not linger on an item that is enabled again.
void CadIn::FojyoMenuSet() {
    VQdezeDado* doc = Document();
    for (int16_t i = 0; i <= 2; ++i) {
        const bool on = !doc || doc->FojyoCalc(i) == 0;
        ui.MenuEnabled(MenuName("mnuCalcMember", i + 2), on);
        ui.MenuTip(MenuName("mnuCalcMember", i + 2), on ? "" : OmittedMemberTip(i));
    }
}

void CadIn::PreviewMenuSet() {
    auto item = [](int i) { return MenuName("mnuPreview", i); };
    const VQdezeDado* doc = Document();
    const int16_t type = CurrentAppType;
    if (type == kAppVedodiza || type == kAppVivozorud) {
        // Everything from 1 to 13 is hidden first, and the lines below bring back the items that
        // apply. They must stay after this loop.
        for (int i = 1; i <= 13; ++i) ui.MenuVisible(item(i), false);
        ui.MenuVisible(item(8), true);
        ui.MenuVisible(item(9), true);
        ui.MenuVisible("mnuPrint(1)", false);
        ui.MenuVisible(item(12), Irregular());
        ui.MenuVisible(item(13), Irregular());
        ui.MenuVisible(item(14), false);
        const bool plan = doc && doc->ZaiFuseZuOut() > 0;
        const bool framing = doc && doc->ZaiJikuGumiOut() > 0;
        ui.MenuVisible(item(3), plan);
        ui.MenuEnabled(item(3), plan);
        ui.MenuVisible(item(4), framing);
        ui.MenuEnabled(item(4), framing);
        return;
    }
    if (type != kAppQWood && type != kAppVqwood && type != 5) return;
    for (int i = 1; i <= 12; ++i) ui.MenuVisible(item(i), true);
    ui.MenuVisible(item(13), Irregular());
    const int n = gModel.StoreyCount;
    // The tens digit of the flag tells of the vertical calculation, the hundreds digit of the
    // horizontal one. A flag of 110 enables the items of both, 10 only the vertical ones and 100
    // only the horizontal ones.
    const bool vertical = (calcFlag_ / 10) % 10 == 1;
    const bool horizontal = (calcFlag_ / 100) % 10 == 1;
    // Only the top storey is looked at, so members on lower storeys alone leave these items
    // greyed. With no storeys n is 0 and MemberExists answers false.
    const bool beams = MemberExists(kind::kGird, n);
    const bool columns = MemberExists(kind::kColm, n);
    ui.MenuEnabled(item(1), vertical);
    ui.MenuEnabled(item(2), horizontal);
    ui.MenuEnabled(item(3), beams);
    ui.MenuEnabled(item(4), columns && beams);
    ui.MenuEnabled(item(6), vertical);
    ui.MenuEnabled(item(7), horizontal);
    ui.MenuEnabled(item(8), columns);
    ui.MenuEnabled(item(9), MemberExists(kind::kEwall, n));
    ui.MenuEnabled(item(10), beams);
    ui.MenuEnabled(item(11), false);
    // A one-storey building is judged by level 2, above its only storey. A taller one is judged by
    // level n, where either of the two kinds is enough.
    const bool diaphragm =
        n == 1 ? MemberExists(kind::kYukaGousei, 2)
               : MemberExists(kind::kYukaGousei, n) || MemberExists(kind::kGousei3, n);
    ui.MenuEnabled(item(12), diaphragm);
    ui.MenuVisible(item(14), gModel.MixStructureKind == 0);
}

// A count outside 1 to 3 leaves the buttons as they were. With two storeys 1f, 2f and rf are shown
// and 3f is hidden.
void CadIn::FloorButtonsSet() {
    const int16_t n = gModel.StoreyCount;
    if (n < 1 || n > 3) return;
    ui.ButtonVisible(kBar1, "1f", true);
    ui.ButtonVisible(kBar1, "2f", n >= 2);
    ui.ButtonVisible(kBar1, "3f", n == 3);
    ui.ButtonVisible(kBar1, "rf", true);
}

// Prepares the toolbars for the current application type. Toolbar1 is hidden while its buttons
// change and shown again afterwards. The rules that depend on the storey shown are applied by
// KaiToolbarSet, not here. An unknown type leaves allowableStress_ unchanged.
void CadIn::AppToolbarSet() {
    ui.ControlVisible("Toolbar1", false);
    MemberButtonsHide();
    DrawToolsVisible(-1);
    KindButtonVisible(kind::kEyuka, true);
    switch (CurrentAppType) {
        case kAppVedodiza:
            KindButtonVisible(kind::kPEwall, false);
            allowableStress_ = 0;
            break;
        case kAppVivozorud:
            ui.ButtonVisible(kBar1, "pewall", true);
            allowableStress_ = 0;
            break;
        case kAppQWood:
        case kAppVqwood:
        case 5:
            allowableStress_ = 1;
            break;
        default:
            break;
    }
    ui.ControlVisible("Toolbar1", true);
    ui.ControlEnabled("Toolbar2", true);
    SnapModeSet(0, -1);
    FileButtonsVisible(0);
}

// Clears the member buttons only when the type differs from the one they were last set for; the
// first call, with 0 remembered, hides nothing. The new type is stored after the comparison, since
// storing it earlier would make the two equal.
void CadIn::MemberButtonsHide() {
    if (buttonsAppType_ != 0 && buttonsAppType_ != CurrentAppType) {
        for (int k = 1; k <= 29; ++k) KindButtonVisible(k, false);
    }
    buttonsAppType_ = CurrentAppType;
}

// Any nonzero value shows the tools, -1 included, which is what AppToolbarSet passes.
void CadIn::DrawToolsVisible(int16_t visible) {
    const bool on = visible != 0;
    for (const char* key : {"point", "boxline", "bline", "cross", "cut", "xsnap", "ysnap",
                            "crosssnap", "deg45", "enlarge", "normal"})
        ui.ButtonVisible(kBar2, key, on);
    ui.ButtonVisible(kBar1, "temppoint", on);
    ui.ButtonVisible(kBar1, "templine", on);
}

// Two sets of buttons take turns: nonzero shows those for new and existing projects and hides
// print, save and saveas; 0 does the reverse.
void CadIn::FileButtonsVisible(int16_t visible) {
    const bool on = visible != 0;
    for (const char* key :
         {"new", "bluenew", "yellownew", "greennew", "tempopen", "fileopen", "sp1", "sp2", "sp3"})
        ui.ButtonVisible(kBar1, key, on);
    for (const char* key : {"print", "save", "saveas"}) ui.ButtonVisible(kBar1, key, !on);
}

// Also called ToolbarTypeSet: one routine.
void CadIn::KaiToolbarSet() {
    const int16_t k = kaiNo_, n = gModel.StoreyCount;
    switch (CurrentAppType) {
        case kAppVedodiza:
            ToolbarBaseSet();
            KindButtonVisible(kind::kPEwall, false);
            break;
        case kAppVivozorud:
            // The base rules come first because the lines below override some of them: the
            // kYukaGousei and kKaidan buttons get a plain storey test in place of the shared one.
            ToolbarBaseSet();
            KindButtonVisible(kind::kPEwall, k <= n && SwitchV(0) != 0);
            KindButtonVisible(kind::kYukaGousei, k > 1);
            KindButtonVisible(kind::kKaidan, k == 2);
            break;
        case kAppQWood:
            ToolbarType2Set();
            break;
        case kAppVqwood:
        case 5:
            ToolbarType4Set();
            break;
        default:
            break;
    }
    // True when at least two storeys are wood: first wood storey 1 of 2 enables the checks, 2 of 2
    // greys them.
    const bool below = gModel.FirstWoodStorey < gModel.StoreyCount;
    ui.MenuEnabled("mnuCheck(1)", below);
    ui.MenuEnabled("mnuCheck(2)", below);
}

// The rules common to all types. ToolbarType2Set calls this and then overrides parts of it, and
// ToolbarType4Set does the same on top of that, so the last call for a button decides. The storey
// shown can lie above the last one, where k <= n fails.
void CadIn::ToolbarBaseSet() {
    const int16_t k = kaiNo_, n = gModel.StoreyCount;
    const bool output = FramingOutputOn();
    KindButtonVisible(kind::kColm, k <= n);
    // With the framing output on, kGird is offered on every level and kCgrd from level 2 up, past
    // the last storey too. With it off, both need a level from 2 to n: in a two-storey building
    // level 3 shows them only when the output is on.
    KindButtonVisible(kind::kGird, output || (k <= n && k > 1));
    KindButtonVisible(kind::kCgrd, output ? k > 1 : (k <= n && k > 1));
    for (int kind : {kind::kEyane, kind::kEbalc, kind::kMune, kind::kBwall, kind::kYanemem})
        KindButtonVisible(kind, k > 1);
    for (int kind : {kind::kWall, kind::kEwall, kind::kEv}) KindButtonVisible(kind, k <= n);
    KindButtonVisible(kind::kInwall, k <= n && !Easy());
    KindButtonVisible(kind::kTumakabe, !Easy());
    ui.ButtonVisible(kBar1, "wload", k > 1 && !Easy());
    ui.ButtonVisible(kBar1, "pload", k > 1 && !Easy());
    const bool rigidity =
        (CurrentAppType == kAppVivozorud && k > 1) || (k > 1 && !Easy() && Irregular());
    KindButtonVisible(kind::kYukaGousei, rigidity);
    KindButtonVisible(kind::kKaidan, rigidity);
    FloorButtonsSet();
    ui.ControlVisible("lstMixGerd", false);
    ui.ControlVisible("lblMixGerd", false);
    // A step still to take back stays on offer: the button's tip names it.
    const bool command = !ui.Panel("cmd").empty();
    ui.ButtonVisible(kBar1, "undo", true);
    ui.ButtonVisible(kBar1, "redo", true);
    // While the "cmd" panel holds text, undo is enabled even if the history has nothing to undo,
    // and redo is greyed even if it has something to redo.
    ui.ButtonEnabled(kBar1, "undo", command || UndoEnabled());
    ui.ButtonEnabled(kBar1, "redo", !command && RedoEnabled());
}

void CadIn::ToolbarType2Set() {
    ToolbarBaseSet();
    const int16_t k = kaiNo_, n = gModel.StoreyCount;
    KindButtonVisible(kind::kColm, k <= n);
    KindButtonVisible(kind::kGird, true);
    for (int kind : {kind::kCgrd, kind::kFlor, kind::kBalc, kind::kRoof, kind::kMoya, kind::kTuka,
                     kind::kYukaGousei, kind::kKaidan})
        KindButtonVisible(kind, k > 1);
    KindButtonVisible(kind::kPEwall, SwitchV(0) != 0);
    ui.ButtonVisible(kBar1, "wload", true);
    ui.ButtonVisible(kBar1, "pload", true);
}

void CadIn::ToolbarType4Set() {
    ToolbarType2Set();
    const int16_t k = kaiNo_, n = gModel.StoreyCount;
    // Without a mixed structure the result of ToolbarType2Set stands, less the two kRc buttons.
    if (gModel.MixStructureKind == 0) {
        KindButtonVisible(kind::kRcColm, false);
        KindButtonVisible(kind::kRcGird, false);
        return;
    }
    KindButtonVisible(kind::kColm, k > 1);
    KindButtonVisible(kind::kRcColm, k == 1);
    KindButtonVisible(kind::kRcGird, k == 2);
    VQdezeDado* doc = Document();
    const bool woodFloor = (doc && doc->Mix1FOut() == 1) || gModel.Mix2FlorKind == 1;
    // The list and its label need no hiding on other levels, because ToolbarBaseSet has already
    // hidden them in this same pass.
    if (k == 2 && woodFloor) {
        for (int kind : {kind::kFlor, kind::kBalc, kind::kRoof}) KindButtonVisible(kind, true);
        ui.ControlVisible("lstMixGerd", true);
        ui.ControlVisible("lblMixGerd", true);
    }
    // Without a wood floor these kinds start one level higher than ToolbarType2Set put them:
    // hidden on level 2, shown from level 3.
    if (!woodFloor) {
        for (int kind : {kind::kGird, kind::kFlor, kind::kBalc, kind::kRoof, kind::kMoya})
            KindButtonVisible(kind, k > 2);
        KindButtonVisible(kind::kTuka, k >= 3);
    } else {
        // Narrows ToolbarType2Set, which shows this button on every level, to level 2 and up.
        KindButtonVisible(kind::kGird, k >= 2);
    }
    KindButtonVisible(kind::kEwall, k > 1 && k <= n);
    if (SwitchV(0) == 1) KindButtonVisible(kind::kPEwall, k > 1 && k <= n);
}

void CadIn::ToolbarImagesSet() {
    // The images are the window's; the input toolbar waits for a project.
    ui.ControlEnabled("Toolbar2", false);
}

}  // namespace zel
