// The zone items of the calculation menu and the checks every calculation,
// print and drawing command of an irregular or split-level building passes:
// every member in a zone, members in several zones confirmed by the user.
#include "common/answer_window.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/zone_check.h"
#include "loads/beam_checks.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kNoZoneData = "ゾーンデータが設定されていません";

// The unset members' text in a box up to five lines, else in the answer
// window (modal, owned by the main window).
void UnsetShow(const std::string& text, int32_t lines, const std::string& title) {
    if (lines >= 1 && lines <= 5) {
        MsgBox(text);
    } else if (lines >= 6) {
        Answers().AnswerSet(title.empty() ? "ゾーン区画確認" : title, text, nullptr, 1);
    }
}

}  // namespace

void CadIn::ZoneMenuVisibledSet(int16_t check) {
    if (check == 0) ZoneNumbering();
    ui.MenuVisible("mnuZoneCheckSub(4)", false);
    const bool zones = gModel.ZoneCount > 0;
    ui.MenuEnabled("mnuSkipCalc(1)", zones);
    ui.MenuEnabled("mnuSkipCalc(2)", zones);
    if (check == 1) {
        ui.MenuChecked("mnuZoneCheckSub(2)", true);
        ui.MenuChecked("mnuZoneCheckSub(3)", true);
        zoneMatagari_ = 1;
        gModel.ZoneCalcOn = 0;
    }
    MenuEnabled(-1);
}

int16_t CadIn::ZoneCheckBeforeCalc(const std::string& title) {
    gModel.ZoneCalcOn = 0;
    gModel.CurrentZone = 0;
    gModel.TopStorey = gModel.StoreyCount;
    if (gModel.ZoningSetting == 0) return 1;
    ZoneNumbering();
    if (gModel.ZoneCount == 0) {
        MsgBox(kNoZoneData);
        return 0;
    }
    if (MixColmOptionCheck(Document())) return 0;
    int16_t result = 0;
    if (zoneMatagari_ != 0 || ui.Menu("mnuZoneCheckSub(2)").checked) {
        ZoneLevelTableSet();
        int32_t unset = 0;
        const std::string text = ZoneUnsetText(unset);
        if (unset > 0) {
            Answers().AnswerSet(title, text, nullptr, 0);
        } else {
            result = 1;
        }
    } else {
        result = ZoneCrossCheck(1, title, 0);
    }
    gModel.TopStorey = gModel.StoreyCount;
    return result;
}

int16_t CadIn::ZoneCrossCheck(int16_t mode, const std::string& title, int16_t modal) {
    ZoneNumbering();
    if (gModel.ZoneCount == 0) {
        MsgBox(kNoZoneData, kOkOnly, title);
        return 0;
    }
    Busy(true);
    std::vector<MemberCode> list;
    int32_t n = ZoneMaskAssign(list, mode);
    int32_t unset = 0;
    const std::string unsetText = ZoneUnsetText(unset);
    Busy(false);
    if (n < 0) return 0;
    if (n == 0) {
        const int answer =
            MsgBox(std::string("ｿﾞｰﾝ区分をまたぐﾃﾞｰﾀはありません") + kCrLf + "表示しますか?",
                   kYesNo + kInformation);
        if (answer == kResYes) {
            ZoneCheckShow(list, 0, modal);
            return 0;
        }
        // Members without a zone would drop out of every zone's calculation:
        // the division is not confirmed while there are any.
        if (unset > 0) {
            UnsetShow(unsetText, unset, title);
            return 0;
        }
        ZoneMenuVisibledSet(1);
        return 1;
    }
    std::string m = std::to_string(n) + "個ﾃﾞｰﾀが複数ｿﾞｰﾝにあります。" + kCrLf;
    if (!title.empty()) {
        const std::string cut = title.substr(0, title.find('('));
        if (unset > 0) m += unsetText + kCrLf;
        m += "ゾーン区画確認をして「設定終了」のあと、再度 ( " + cut + " ) を実行ください";
    } else if (unset > 0) {
        m += unsetText + kCrLf;
    }
    UnsetShow(m, unset, title);
    if (unset > 0) n = 0;
    if (modal == 1) {
        ZoneCheckShow(list, n, 1);
        // The window's own exit decides whether the division is confirmed.
        return zoneMatagari_ != 0 && n >= 1 ? int16_t{1} : int16_t{0};
    }
    if (n >= 1) {
        ZoneMenuVisibledSet(1);
        return 1;
    }
    return 0;
}

void CadIn::ZoneCheckShow(const std::vector<MemberCode>& list, int32_t check, int16_t modal) {
    // Every way into the window gets its backup point, so that the command
    // undo it registers when it closes goes back to this moment.
    if (!zoneUndoReady_) zoneUndoReady_ = BackUpSave("");
    MenuEnabled(0);
    if (dialogs.zoneCheck) dialogs.zoneCheck(list, check, modal);
}

void CadIn::ZoneCheckUndoSet() {
    if (zoneUndoReady_) ReUndoCmdSet("区分設定", 1);
    zoneUndoReady_ = false;
}

void CadIn::ZoneStateSet() {
    const int16_t setting = gModel.ZoningSetting;
    if (setting == 1) {
        // Without zone levels every rectangle forms the one other zone.
        MemberArray& a = gMembers.plain[kind::kZoning];
        if (a.HasLevel(1)) {
            for (int32_t i = 1; i <= a.Capacity(); ++i) {
                MemberRec& r = a.At(1, i);
                if (IsEmptySlot(r.x1)) break;
                r.zone = 1;
                r.p1 = r.p2 = r.p3 = r.p4 = r.p5 = 0;
            }
        }
    }
    const bool zones = setting > 0;
    KindButtonVisible(kind::kZoning, zones);
    ui.MenuVisible("mnuZoneCheck(0)", zones);
    ui.MenuVisible("mnuZoneCheck(1)", zones);
    gModel.ZoneCalcOn = 0;
    if (zones) {
        gModel.CurrentZone = 0;
        ZoneMenuVisibledSet(0);
        zoneMatagari_ = 0;
        return;
    }
    for (int i : {0, 1, 2, 5}) ui.MenuEnabled(MenuName("mnuCalcSub", i), true);
    const VQdezeDado* doc = Document();
    if (doc && doc->ZaiJikuGumiOut() + doc->ZaiFuseZuOut() > 0) {
        if (gModel.MixStructureKind == 0) {
            KindButtonVisible(kind::kGird, true);
            KindButtonVisible(kind::kCgrd, kaiNo_ > 1);
        }
        ui.MenuEnabled("mnuPreview(3)", doc->ZaiFuseZuOut() > 0);
        ui.MenuEnabled("mnuPreview(4)", doc->ZaiJikuGumiOut() > 0);
    }
}

void CadIn::mnuZoneCheckSub_Click(int16_t index) {
    if (gModel.ZoneRecordCount == 0) {
        MsgBox(kNoZoneData);
        return;
    }
    CrossOffMode(0);
    ErrJobStart();
    MenuEnabled(0);
    gModel.ZoneCalcOn = 1;
    if (index == 2) {
        zoneUndoReady_ = BackUpSave("");
        ZoneCrossCheck(0, "", 1);
    } else if (index == 3) {
        ZoneCrossCheck(1, "", 1);
    }
    ErrJobEnd();
    MenuEnabled(-1);
    CrossOffMode(1);
}

void CadIn::RegisterZoneHandlers() {
    menuHandlers["mnuZoneCheckSub"] = [this](int i) {
        mnuZoneCheckSub_Click(static_cast<int16_t>(i));
    };
}

}  // namespace zel
