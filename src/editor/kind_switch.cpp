// The member kind switch: choosing the kind the editor works on brings the
// toolbars, the panel, the list, the canvas and the kind's menu items into
// line with it and writes the caption of the property frame.
#include <cstdlib>
#include <string>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/kind_sort.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqhorizon.h"
#include "members/vqbeam.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr UiBar kBar1 = UiBar::kToolbar1;
constexpr UiBar kBar2 = UiBar::kToolbar2;

}  // namespace

// Switches first and then writes the property caption from the state KindSwitch left behind. Codes
// whose absolute value is 30 or more stop after the switch and keep the plain kind name as
// heading, if one was written.
void CadIn::MemberSelect(int16_t k) {
    KindSwitch(k);
    if (std::abs(k) >= 30) return;
    // KindSwitch has stored the absolute code, so this indexes the table correctly for a negative
    // k too.
    const int16_t now = member_;
    std::string caption = kindTable[static_cast<size_t>(now)].name;
    VQdezeDado* doc = Document();
    VQGene* gene = doc ? doc->Gene() : nullptr;
    // Taken after the switch, so the counts in the caption belong to the new kind's lists.
    const PanelListState lists = zel::PanelLists(*this);
    // The message pane speaks of the mode chosen: a hint of the mode before
    // (the bearing-wall specification under the pointer) does not stay.
    ui.ControlText("txtMsg", "");
    switch (k) {
        case kind::kMune:
            ui.ControlText("txtMsg",
                           "棟レベルの一括設定は、任意形入力として、東西南北を指定して水平水下の棟"
                           "端点から選択開始し最初の端点に戻る");
            caption += "  屋根勾配：" + ShortestText(gene ? gene->Yanekoubai() : 0.0f) + " 寸";
            break;
        case kind::kWall:
            caption += "  上階の切り妻部分を含む高さで設定";
            break;
        case kind::kYanemem:
            RoofChainHint();
            break;
        case kind::kCgrd:
            if (lists.speciesEnabled) {
                std::string help = "木造梁は樹種・梁巾・梁背を設定\r\n";
                if (lists.mixBeamVisible) help += "混構造梁は樹種に単位重量、梁巾にEIを設定\r\n";
                ui.ControlText("txtMsg", help);
            } else {
                ui.ControlText("txtMsg", "混構造梁は樹種に単位重量、梁巾にEIを設定\r\n");
            }
            break;
        case kind::kTumakabe:
            caption += "：ﾚﾍﾞﾙは階基準ﾚﾍﾞﾙからの上下寸法  ";
            break;
        default:
            break;
    }
    if (lists.propertyVisible) {
        // A single line with this text is a placeholder for an empty list; counted as it stands it
        // would show 1 instead of 0.
        const bool none = lists.propertyLines.size() == 1 &&
                          lists.propertyLines.front().find("登録ﾃﾞｰﾀなし") != std::string::npos;
        caption += none ? "  登録数: 0" : "  登録数:" + std::to_string(lists.propertyLines.size());
    } else if (lists.speciesVisible && k != kind::kYukaGousei && k != kind::kGousei3) {
        if (lists.speciesEnabled) {
            caption += "  樹種数:" + std::to_string(lists.speciesCount);
            if (lists.mixBeamVisible)
                caption += "  混構造梁数:" + std::to_string(lists.mixBeamCount);
        } else {
            caption += "  混構造梁数:" + std::to_string(lists.mixBeamCount);
        }
    }
    ui.ControlText("fraPos(0)", caption);
    // SpecCount gives -1 for a kind without a specification list, so such kinds are remembered as
    // well. Only a kind whose list exists but is empty leaves lastKind as it was.
    if (SpecCount(k) != 0) input_.lastKind = k;
}

// The order of the steps matters. member_ and the pressed button are set before the panel, menus,
// canvas and list are brought up to date, and the confirmations for columns and beams come last,
// so that a question appears over a finished screen.
void CadIn::KindSwitch(int16_t kindCode) {
    const int16_t k = static_cast<int16_t>(std::abs(kindCode));
    // Code 30, or -30, is the selection entry of the kind table: it sets editMode to 0 and resets
    // the input, but member_ keeps the kind chosen before.
    if (k == 30) {
        input_.editMode = 0;
        InputReset();
        CrossCursorSet(-1);
        return;
    }
    // Choosing a kind means input, so a pressed point button gives way to inmode, and the popup
    // item then offers the way back to selection.
    if (ui.Control("Toolbar2").enabled && ui.ButtonPressed(kBar2, "point")) {
        ui.ButtonPressed(kBar2, "inmode", true);
        ui.MenuCaption("mnuPopSelect", "選択ﾓｰﾄﾞに変更(&P)");
    }
    member_ = k;
    // Headed by its kind before the list may raise a box over it; the
    // caller completes the heading.
    ui.ControlText("fraPos(0)", kindTable[static_cast<size_t>(k)].name);
    // The kind's member button shows pressed (a polygon kind may have one of
    // its own besides its rectangle twin's).
    bool pressed = false;
    // Looks for a pressed button that maps to exactly k, as "3eyuka" does to 47. Only when there
    // is none does the button named by KindKey get pressed, so a polygon button the user clicked
    // stays down.
    for (const std::string& key : ui.ButtonKeys(kBar1))
        if (ToolbarKeyKind(key) == k && ui.ButtonPressed(kBar1, key)) pressed = true;
    if (!pressed) ui.ButtonPressed(kBar1, KindKey(k), true);
    ui.ControlVisible("cmbRoom", k == kind::kEyuka || k == kind::kEyuka3);
    // Sorted before the drawing and the list are built, so that both start from the sorted data.
    KindSort(k);
    zel::PropertyPanelSet(*this);
    InputReset();
    KindAttrSet(k);
    input_.editMode = 1;
    CrossCursorFollow();
    LineMakeMenuSet();
    DrawSanFlor(kaiNo_);
    zel::ListViewDataSet(*this);
    zel::ListRowActivate(*this, 1, 0);
    if (k == kind::kColm) {
        ColmNoChangeConfirm();
    } else if (k == kind::kGird) {
        OptionDataConfirm();
    }
}

// Takes the input shape from the kind's table row and lets ShapeModeSet apply it. Code 30 and
// codes outside the table leave the shape unchanged.
void CadIn::KindAttrSet(int16_t k) {
    if (k == 30 || k < 1 || k >= kKindTableSize) return;
    // A polygon kind chosen by its own button is entered as a polygon.
    if (k > 30 && IsPolygonKind(k)) ui.ButtonPressed(kBar2, "bline", true);
    input_.inputShape = kindTable[static_cast<size_t>(k)].inputShape;
    ShapeModeSet();
}

// Switches all eight items off and then enables those of the current kind, so nothing stays on
// from the kind before. It reads member_, which must be set first; a kind without a case leaves
// all of them disabled.
void CadIn::LineMakeMenuSet() {
    for (int i = 0; i <= 5; ++i) ui.MenuEnabled(MenuName("mnuLineMake", i), false);
    ui.MenuEnabled("mnuMuneLevelChange", false);
    ui.MenuEnabled("mnuWallHChange", false);
    switch (member_) {
        case kind::kWall:
            ui.MenuEnabled("mnuLineMake(0)", true);
            ui.MenuEnabled("mnuWallHChange", true);
            break;
        case kind::kInwall:
            ui.MenuEnabled("mnuWallHChange", true);
            break;
        case kind::kBwall:
            ui.MenuEnabled("mnuLineMake(5)", true);
            break;
        case kind::kMune:
            ui.MenuEnabled("mnuLineMake(3)", true);
            ui.MenuEnabled("mnuLineMake(4)", true);
            ui.MenuEnabled("mnuMuneLevelChange", true);
            break;
        case kind::kFlor:
        case kind::kBalc:
            ui.MenuEnabled("mnuLineMake(1)", true);
            break;
        case kind::kRoof:
            ui.MenuEnabled("mnuLineMake(2)", true);
            break;
        default:
            break;
    }
}

// Acts as a click on the kind's button: the button is shown pressed, then the click handler is
// called directly. An empty key means there is no button to press, and nothing happens.
void CadIn::KindButtonPress(int16_t k) {
    const std::string key = KindKey(k);
    if (key.empty()) return;
    ui.ButtonPressed(kBar1, key, true);
    Toolbar1_ButtonClick(key);
    if (k != input_.lastKind && SpecCount(k) != 0) input_.lastKind = k;
}

// Counts the specifications registered for a kind. -1 means that the kind has no list in this
// situation or that no document data is present; 0 means that the list exists but is empty.
// Callers test for 0, so the two must stay distinct.
int16_t CadIn::SpecCount(int16_t k) {
    VQdezeDado* doc = Document();
    VQGene* g = doc ? doc->Gene() : nullptr;
    if (!g) return -1;
    const bool mixed = gModel.MixStructureKind != 0;
    switch (k) {
        case kind::kCgrd:
            // The list counts for this kind only in a mixed structure while kaiNo_ is 2; otherwise
            // the kind is treated as having none.
            if (!(mixed && kaiNo_ == 2)) return -1;
            return static_cast<int16_t>(g->RCS_G().size());
        case kind::kRcGird:
            return static_cast<int16_t>(g->RCS_G().size());
        case kind::kEwall:
            // Without this object the count is 0 rather than -1, so the kind is treated as one
            // with an empty list.
            return doc->VIVozorud() ? doc->VIVozorud()->BraceCount() : 0;
        case kind::kPEwall:
            return doc->VIVozorud() ? doc->VIVozorud()->HinBraceCount() : 0;
        case kind::kWall:
        case kind::kBwall:
        case kind::kTumakabe:
            return g->FinishWall().Count();
        case kind::kInwall:
            return g->FinishInWall().Count();
        case kind::kRcColm:
            return static_cast<int16_t>(g->RCS_C().size());
        case kind::kEyuka:
        case kind::kFlor:
        case kind::kEyuka3:
            return g->FinishFlor().Count();
        case kind::kEbalc:
        case kind::kBalc:
        case kind::kEbalc3:
            return g->FinishBalc().Count();
        case kind::kEyane:
        case kind::kRoof:
        case kind::kEyane3:
            return g->FinishRoof().Count();
        case kind::kPload:
            return static_cast<int16_t>(g->Load_P().size());
        case kind::kWload:
            return static_cast<int16_t>(g->Load_W().size());
        case kind::kYukaGousei:
        case kind::kGousei3:
            return doc->VQHorizon() ? doc->VQHorizon()->Count() : 0;
        default:
            return -1;
    }
}

// Asks what to do with individually registered beam data before editing changes the beam numbers.
// 0 means there is nothing to ask or the data was deleted; 7 and 2 are the Windows message box
// codes for No and Cancel, and in both cases the data stays.
int16_t CadIn::OptionDataConfirm() {
    VQdezeDado* doc = Document();
    if (!doc || CurrentAppType == 0) return 0;
    CadInputState& in = input_;
    const bool level1 = kaiNo_ == 1;
    int16_t count = 0;
    if (level1) {
        // With the question switched off, count stays 0 and the method returns before the box.
        if (in.beamQuestionLevel1 && doc->Kiso())
            count =
                static_cast<int16_t>(doc->Kiso()->OptionNunoCount() + doc->Kiso()->OptionVtCount());
    } else if (in.beamQuestionUpper && doc->VQGird()) {
        // Here the storey counts as having no registered beams, so no question appears.
        const bool slabStorey =
            kaiNo_ == 2 && gModel.MixStructureKind != 0 && gModel.Mix2FlorKind == 0;
        count = slabStorey ? 0 : doc->VQGird()->OptionCount(0);
    }
    if (count == 0) return 0;
    const int answer = MsgBox(
        "個別検討登録ﾃﾞｰﾀがあり、\r\n追加・削除を行うと梁番号が変化しますので削除します。\r\n"
        "よろしいですか?\r\n\r\n削除するときは　「はい」をｸﾘｯｸ(要再設定)\r\n"
        "削除しないが以後このﾒｯｾｰｼﾞを出さないときは　「いいえ」をｸﾘｯｸ\r\n"
        "削除しないが以後もこのﾒｯｾｰｼﾞを出す　　　　　「ｷｬﾝｾﾙ」をｸﾘｯｸ",
        kYesNoCancel | kInformation);
    if (answer == kResYes) {
        // The pointers used here were tested above: count can differ from 0 only when the object
        // of the same branch exists.
        if (level1) {
            doc->Kiso()->OptionVtNunoClear();
        } else {
            doc->VQGird()->OptionKaiDel(0);
        }
        return 0;
    }
    // No silences the question for this side only: on level 1 the upper storeys still ask. Cancel
    // leaves both flags alone, so the question comes back next time.
    if (answer == kResNo) {
        (level1 ? in.beamQuestionLevel1 : in.beamQuestionUpper) = false;
        return 7;
    }
    return 2;
}

}  // namespace zel
