/*
 * Keeps the print dialog's choices and turns them into a print type, a chapter list and messages,
 * with no window of its own. A print-type click checks the project data first and only then lets
 * PrintListSet build the list through PrintListZai or PrintListIkkan. The type is shared by the
 * routines here: 1 and 3 are conventional prints, 2 and 4 integrated ones, -2 and -4 their
 * wall-quantity counterparts, 0 nothing to print. The simplified mode lives in the global EasyMode
 * and chkEasyZH mirrors it for the conventional prints. Output conditions are copied from the
 * document into `out`, edited there and copied back by SetOutCondition.
 */
#include "report/wood_print.h"

#include "common/apptype.h"
#include "common/datatag.h"
#include "document/calc_data_check.h"
#include "document/vqdezedado.h"
#include "loads/derived_values.h"
#include "loads/input_checks.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {
bool Zoned() { return gModel.ZoningSetting != 0; }
const char* kIkkanMsg = "一貫計算を行い、印刷します。";
const char* kKabeMsg = "壁量計算を行い、印刷します。";
const char* kZaiMsg = "計算を行い、印刷します。";
}  // namespace

// Sets state only: neither the list nor the messages are rebuilt, so PrintListSet has to follow.
// Type 2, for example, selects the integrated option and enables all three, -2 selects the
// wall-quantity one and leaves the integrated one disabled. An unlisted type such as 0 disables
// all three and leaves optSelected as it was.
void WoodPrint::PrintJobType(int16_t type) {
    printJobType_ = type;
    optEnabled = {false, false, false};
    switch (type) {
        case 1:
        case 3:
            optSelected = kOptZai;
            break;
        case 2:
        case 4:
            optSelected = kOptIkkan;
            optEnabled[kOptIkkan] = optEnabled[kOptKabe] = true;
            break;
        case -2:
        case -4:
            optSelected = kOptKabe;
            optEnabled[kOptKabe] = true;
            break;
        default:
            return;
    }
    optEnabled[kOptZai] = true;
}

// Does not touch optEnabled[kOptZai], which keeps what PrintJobType gave it. Only the visibility
// of the conventional option is set for application types other than 1 and 3.
void WoodPrint::PrintTypeLoad() {
    optZaiVisible = gModel.StoreyCount < 3;
    const int16_t app = CurrentAppType;
    if (app != 1 && app != 3) return;
    optEnabled[kOptIkkan] = optEnabled[kOptKabe] = false;
    optSelected = kOptZai;
    optZaiCaption = app == 3 ? "品確法印刷" : "在来型印刷";
    if (Zoned()) {
        chkEasyZHEnabled = false;
        chkEasyZH = 0;
        EasyMode = 0;
        if (VQdezeDado* doc = Document()) doc->SeismicHensinRaise();
    }
}

// The data check comes before the list: a text left at the end is shown and the type drops to 0,
// otherwise the list is built for the new type. An index outside 0 to 2 only refreshes the
// caption.
void WoodPrint::optPrintType_Click(int16_t index) {
    if (index < 0 || index > 2) {
        MsgCaptionSet();
        return;
    }
    optSelected = index;
    chkEasyZHEnabled = index == kOptZai;
    const int16_t app = CurrentAppType;
    std::string text;
    if (index == kOptIkkan) {
        text = CalcInputCheck(0, 0);
        printJobType_ = app;
        lblMsg = kIkkanMsg;
        // Only the box is cleared. EasyMode keeps its value, so going back to the conventional
        // option ticks the box again.
        chkEasyZH = 0;
    } else if (index == kOptKabe) {
        text = CalcInputCheck(1, 0);
        // The sign alone tells the two prints apart: application type 2 gives 2 for the integrated
        // print and -2 here.
        printJobType_ = int16_t(-app);
        lblMsg = kKabeMsg;
        chkEasyZH = 0;
    } else {
        VQdezeDado* doc = Document();
        int16_t code = 0;
        if (doc) text = doc->ZaiDataCheck(code);
        // Ends without a message box; the type and the list stay as they were, though the option
        // is already selected.
        if (!doc || code == -1) {
            MsgCaptionSet();
            return;
        }
        // Box and EasyMode are brought into step here, so PrintListSet finds them equal and need
        // not go through chkEasyZH_Click.
        chkEasyZH = EasyMode == 1 ? 1 : 0;
        chkEasyZHEnabled = !Zoned();
        if (text.empty()) {
            const std::string quasi = MemberDataCheck(kind::kPEwall);
            const int32_t quasiWalls = MemberCount(kind::kPEwall, 1) + MemberCount(kind::kPEwall, 2);
            // Quasi walls whose data pass make the print type 3. With none, or with a complaint
            // about them, the bearing walls decide: no quasi walls and clean bearing-wall data
            // give 1 for application type 2, but 3 for application type 3.
            if (quasi.empty() && quasiWalls >= 1) {
                printJobType_ = 3;
            } else {
                text = MemberDataCheck(kind::kEwall);
                // A housing-performance project keeps its own print, as the
                // dialog opened on it, whatever walls it has.
                if (text.empty()) printJobType_ = app == 3 ? int16_t{3} : int16_t{1};
            }
        }
        lblMsg = kZaiMsg;
        // An application of type 1 or 3 has no other print: nothing to choose.
        if (!optEnabled[kOptIkkan] && !optEnabled[kOptKabe]) text.clear();
    }
    if (!text.empty()) {
        MsgBox(text);
        printJobType_ = 0;
    } else {
        PrintListSet();
    }
    MsgCaptionSet();
}

// The rules may turn the box back to 0 first; the value that remains then decides the mode. A
// refused tick therefore still runs through the branches below, and from the simplified mode it
// has to pass the data check like an ordinary untick.
void WoodPrint::chkEasyZH_Click(int16_t value) {
    // Read before EasyMode is overwritten below; it tells leaving the simplified mode from never
    // having been in it.
    const int16_t before = EasyMode == 1 ? 1 : 0;
    chkEasyZH = value;
    if (value == 1) {
        if (Zoned()) {
            MsgBox("不整形は精算必須です");
            chkEasyZH = 0;
        } else if (VQdezeDado* doc = Document(); doc && doc->CalcCondition_Kaberitu() == 1) {
            // Answering no unticks the box; answering yes keeps it, and the condition is then set
            // to 0 below.
            if (MsgBox("壁率比省略は精算必須です\r\n\r\n壁率比を検討しますか？", kYesNo + kInformation) ==
                kResNo)
                chkEasyZH = 0;
        }
    }
    if (chkEasyZH == 1) {
        EasyMode = 1;
        if (VQdezeDado* doc = Document()) doc->CalcCondition_Kaberitu(0);
    } else if (before == 1) {
        // Leaving the simplified mode needs the data of the full calculation.
        std::string text;
        // A result of 0 means the data do not suffice: the box is ticked again, EasyMode stays 1,
        // and caption and list are left alone.
        if (CalcDataCheck(text, 1) == 0) {
            chkEasyZH = 1;
            if (!text.empty()) AnsShow("データチェック", text);
            return;
        }
        EasyMode = 0;
        // The full calculation takes the switches its rule requires.
        if (VQdezeDado* doc = Document()) doc->SeismicHensinRaise();
    } else {
        EasyMode = 0;
    }
    MsgCaptionSet();
    ListSet(PrintListZai(printJobType_, PrintListSettingsRead(), chkEasyZH));
}

// Clears first, so type 0 or an unlisted type ends with an empty list and chapter number 0.
void WoodPrint::PrintListSet() {
    list_.clear();
    designChapterNo_ = 0;
    switch (printJobType_) {
        case 1:
        case 3: {
            const int16_t mode = EasyMode == 1 ? 1 : 0;
            // chkEasyZH_Click fills the list itself, hence the either-or; it does not call back
            // into this routine.
            if (chkEasyZH != mode)
                chkEasyZH_Click(mode);
            else
                ListSet(PrintListZai(printJobType_, PrintListSettingsRead(), chkEasyZH));
            break;
        }
        case 2:
        case 4:
        case -2:
        case -4:
            ListSet(PrintListIkkan(printJobType_, PrintListSettingsRead(), out));
            break;
        default:
            break;
    }
}

// Bits 1 and 2 of the code stand for seismic and wind, bits 4 and 8 for the addition to each. Code
// 7 on application type 2 gives the seismic text with the addition and the wind text without it.
// Bit 4 without bit 1 adds nothing. With the simplified box ticked the plain caption stays.
void WoodPrint::MsgCaptionSet() {
    fraMsgCaption = "ﾒｯｾｰｼﾞ";
    if (chkEasyZH != 0) return;
    const int16_t code = HensinConditionCode(Document());
    if (code == 0) return;
    const bool notType1 = CurrentAppType != 1;
    // Each text says what the conditions consider: seismic only with its bit.
    if (code & 1) {
        fraMsgCaption += "   地震力時　偏心考慮";
        if ((code & 4) && notType1) fraMsgCaption += "(令46とも)";
    }
    if (code & 2) {
        fraMsgCaption += "   風圧力時　偏心考慮";
        if ((code & 8) && notType1) fraMsgCaption += "(令46とも)";
    }
}

void WoodPrint::IdleMessage() {
    switch (printJobType_) {
        case 2:
        case 4:
            lblMsg = kIkkanMsg;
            break;
        case -2:
        case -4:
            lblMsg = kKabeMsg;
            break;
        case 1:
        case 3:
            lblMsg = kZaiMsg;
            break;
        default:
            break;
    }
}

void WoodPrint::GetOutCondition() {
    VQdezeDado* doc = Document();
    if (!doc) return;
    if (VQRei46* rei = doc->Rei46()) out.MitukeZuFlag = rei->MitukeZuFlag();
    out.MensekiZu = doc->MensekiZu();
    // Entry 0 does not come from the document: it is fixed at 1, in line with chkNL_Click and
    // chkNS_Click, which refuse to clear it.
    out.NL[0] = out.NS[0] = 1;
    for (int16_t k = 1; k <= 3; ++k) {
        out.NL[size_t(k)] = doc->LSPrnOut(1, k);
        out.NS[size_t(k)] = doc->LSPrnOut(2, k);
    }
    out.Mix1FOut = doc->Mix1FOut();
    out.ColmStressOut = doc->ColmStressOut();
    out.GirdStressOut = doc->GirdStressOut();
    for (int16_t i = 0; i < 6; ++i) out.StressOut[size_t(i)] = doc->StressOut(i);
}

void WoodPrint::SetOutCondition(bool saveXYbase) {
    // Stands before the document test, so the suffix is saved even when no project is open.
    if (saveXYbase) Platform::Settings().Save("Print", "XYbase", std::to_string(gModel.XYBase));
    VQdezeDado* doc = Document();
    if (!doc) return;
    if (VQRei46* rei = doc->Rei46()) rei->MitukeZuFlag(out.MitukeZuFlag);
    doc->MensekiZu(out.MensekiZu);
    // Starts at 1 because entry 0 is fixed and has no place in the document.
    for (int16_t k = 1; k <= 3; ++k) {
        doc->LSPrnOutSet(1, k, out.NL[size_t(k)]);
        doc->LSPrnOutSet(2, k, out.NS[size_t(k)]);
    }
    doc->Mix1FOut(out.Mix1FOut);
    doc->ColmStressOut(out.ColmStressOut);
    doc->GirdStressOut(out.GirdStressOut);
    for (int16_t i = 0; i < 6; ++i) doc->StressOut(i, out.StressOut[size_t(i)]);
    gModel.DataChangedState = 1;
}

void WoodPrint::optClmStress_Click(int16_t index, bool firstTabInUse) {
    out.ColmStressOut = index;
    // PrintListIkkan takes `out`, so a list on view would otherwise show the previous choice.
    if (firstTabInUse) PrintListSet();
}

void WoodPrint::optGirdStress_Click(int16_t index, bool firstTabInUse) {
    out.GirdStressOut = index;
    if (firstTabInUse) PrintListSet();
}

// An index beyond 3 or below 0 stores nothing and still returns true; false is kept for the
// refused entry 0.
bool WoodPrint::chkNL_Click(int16_t index, int16_t value) {
    if (index == 0 && value == 0) {
        MsgBox("必須です");
        out.NL[0] = 1;
        return false;
    }
    if (index >= 0 && index < 4) out.NL[size_t(index)] = value;
    return true;
}

bool WoodPrint::chkNS_Click(int16_t index, int16_t value) {
    if (index == 0 && value == 0) {
        MsgBox("必須です");
        out.NS[0] = 1;
        return false;
    }
    if (index >= 0 && index < 4) out.NS[size_t(index)] = value;
    return true;
}

void WoodPrint::Reset() { *this = WoodPrint(); }

// The message of the list replaces the text optPrintType_Click has just put into lblMsg.
void WoodPrint::ListSet(const PrintListResult& r) {
    list_ = r.rows;
    designChapterNo_ = r.designChapterNo;
    lblMsg = r.message;
}

std::string XYbaseCaption() { return "現在のXY基準ｻﾌｨｯｸｽ : " + std::to_string(gModel.XYBase); }

WoodPrint& WoodPrintState() {
    static WoodPrint state;
    return state;
}

}  // namespace zel
