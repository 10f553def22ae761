#include "editor/settings_commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/apptype.h"
#include "common/progfolder.h"
#include "document/partial_read.h"
#include "document/project_save_ask.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/member_list.h"
#include "editor/menu_catalog.h"
#include "editor/property_panel.h"
#include "horizontal/wind_force.h"
#include "loads/storey_cleanup.h"
#include "loads/wall_checks.h"
#include "model/wooddata.h"
#include "platform/events.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "report/calc_root_print.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// A file beside the program opened by the desktop, or the box naming the
// full path of the missing file.
// Without a program to open it, the user is told where the file is.
void NoViewerSay(const std::string& path, const std::string& what) {
    MsgBox(what + path + "\r\n\r\nを開くプログラムが見つかりません。ブラウザなどで開いてください。",
           kOkOnly | kInformation);
}

void OpenBeside(const std::string& path, const std::string& what) {
    if (!Exists(path)) {
        MsgBox(what + path + "\r\n\r\nが見つかりません。");
        return;
    }
    if (!Platform::Desktop().OpenDocument(path)) NoViewerSay(path, what);
}

void Busy(CadIn& w, bool on) {
    if (w.view.busy) w.view.busy(on);
}

}  // namespace

std::string HelpFilePath() { return ProgramFolder() + "/doc/zelwood3.html"; }
std::string HistoryFilePath() { return ProgramFolder() + "/history.txt"; }
std::string LinkFilePath() { return ProgramFolder() + "/link.html"; }

void SettingsCommandsRegister(CadIn& w) {
    auto& h = w.menuHandlers;
    auto i16 = [](int i) { return static_cast<int16_t>(i); };
    h["mnuColor"] = [&w](int) { mnuColor_Click(w); };
    h["mnuEWeight"] = [&w](int) { mnuEWeight_Click(w); };
    h["mnuPrint"] = [&w, i16](int i) { mnuPrint_Click(w, i16(i)); };
    h["mnuPreview"] = [&w, i16](int i) { mnuPreview_Click(w, i16(i)); };
    h["mnuRootSub"] = [&w, i16](int i) { mnuRootSub_Click(w, i16(i)); };
    h["mnuHelpSub"] = [&w, i16](int i) { mnuHelpSub_Click(w, i16(i)); };
    h["mnuDataShow"] = [&w](int) { mnuDataShow_Click(w); };
    h["mnuEditDataDel"] = [&w](int) { mnuEditDataDel_Click(w); };
    h["mnuEwallHeiSub"] = [&w, i16](int i) { mnuEwallHeiSub_Click(w, i16(i)); };
    h["mnuGosaGridSub"] = [&w, i16](int i) { mnuGosaGridSub_Click(w, i16(i)); };
    h["mnuFileAppChangeSave"] = [&w](int) { AppChangeSave(w); };
}

void mnuColor_Click(CadIn& w) {
    w.CrossOffMode(0);
    if (w.dialogs.colours) w.dialogs.colours();
    // The table as the dialog left it in the settings; slot 32 is the plan.
    w.MemberKindTableSet();
    w.DrawSanFlor(w.KaiNo());
    w.CrossOffMode(1);
}

void mnuEWeight_Click(CadIn& w) {
    w.CrossOffMode(0);
    const CadIn::StoredMark before = w.StoredMarkTake();
    const bool saved = w.BackUpSave("");
    if (w.dialogs.weight) w.dialogs.weight();
    w.UnitWeightsFetch();
    // A step to take back only when the dialog changed what a save writes.
    if (w.StoredMarkSettle(before) && saved) w.ReUndoCmdSet("地震用重量設定", 1);
    w.CrossOffMode(1);
    w.DrawSanFlor(w.KaiNo());
}

int XYBaseToggle(CadIn& w) {
    const int16_t now = gModel.XYBase;
    const int answer =
        MsgBox("現在のXY基準ｻﾌｨｯｸｽは、" + std::to_string(now) + " です。\r\n変更しますか？",
               kYesNo | kInformation, "XY基準ｻﾌｨｯｸｽ変更");
    if (answer != kResYes) return answer;
    gModel.XYBase = now == 1 ? 0 : 1;
    w.ui.MenuCaption("mnuXY", XYBaseCaption(gModel.XYBase));
    Platform::Settings().Save("Print", "XYbase", std::to_string(gModel.XYBase));
    return answer;
}

void mnuPrint_Click(CadIn& w, int16_t index) {
    w.CrossOffMode(0);
    // The report print dialog made a settings dialog.
    if (w.dialogs.printConditions) w.dialogs.printConditions(index);
    w.CrossOffMode(1);
    w.DrawSanFlor(w.KaiNo());
}

void mnuPreview_Click(CadIn& w, int16_t index) {
    Busy(w, true);
    w.CrossOffMode(0);
    w.PreviewOut(index);
    Busy(w, false);
    w.CrossOffMode(1);
    w.DrawSanFlor(w.KaiNo());
}

void mnuRootSub_Click(CadIn& w, int16_t index) {
    if (index < 0 || index > 7 || index == 5) return;
    w.CrossOffMode(0);
    Busy(w, true);
    int16_t start = -1;
    CalcRootPrint(0, index, start);
    Busy(w, false);
    w.CrossOffMode(1);
}

void HelpShow(CadIn& w) {
    const std::string path = HelpFilePath();
    if (!Exists(path)) {
        MsgBox("ヘルプファイル:" + path + "\r\n\r\nが見つかりません。");
        return;
    }
    if (!Platform::Desktop().OpenDocument(path)) {
        NoViewerSay(path, "ヘルプファイル:");
        w.CrossOffMode(1);
        return;
    }
    // The help stands over the plan: the cross-hair rests until the user
    // asks for it again through the message line.
    if (w.ui.Menu("mnuCursor").checked) {
        w.CrossOffMode(0);
        w.ui.ControlText("txtMsg", "十字ｶｰｿﾙの復活は、ここをｸﾘｯｸしてください。");
        w.HelpHint(1);
    }
}

void mnuHelpSub_Click(CadIn& w, int16_t index) {
    switch (index) {
        case 0:
            HelpShow(w);
            break;
        case 2:
            OpenBeside(HistoryFilePath(), "改定履歴ファイル：");
            break;
        case 5:
            OpenBeside(LinkFilePath(), "リンクファイル：");
            break;
        case 7:
            w.CrossOffMode(0);
            if (w.dialogs.about) w.dialogs.about();
            w.CrossOffMode(1);
            break;
        default:
            break;
    }
}

void mnuDataShow_Click(CadIn& w) {
    if (w.dialogs.dataShow) w.dialogs.dataShow();
}

bool GeneEditRun(CadIn& w) {
    const bool changed = w.dialogs.gene && w.dialogs.gene() == 1;
    WindStartKaiSet();
    const std::string m = w.SpecListsLoad();
    if (!m.empty()) {
        MsgBox(m);
    } else {
        w.RoomListSet();
        w.MemberDefaultsSet();
        w.MeCaptionSet();
        // Every general-items edit takes the calculations back.
        w.CalcStateReset();
    }
    return changed;
}

// ---- data maintenance ----

void mnuEditDataDel_Click(CadIn& w) {
    const bool saved = w.BackUpSave("");
    if (KaisuuDataCheck(1) == 6) {
        if (saved) w.ReUndoCmdSet("不要データ削除", 1);
        gModel.DataChangedState = 2;
        ListViewDataSet(w);
        w.DrawSanFlor(w.KaiNo());
    }
}

void mnuEwallHeiSub_Click(CadIn& w, int16_t index) {
    if (index != 0 && index != 1) return;
    EwallKaiDiffSet(index);
    ListViewDataSet(w);
}

void mnuGosaGridSub_Click(CadIn& w, int16_t index) {
    static const int16_t kPitch[] = {4, 3, 6};
    if (index < 0 || index > 2) return;
    w.GridPitSet(kPitch[index]);
}

// ---- the application change ----

void AppChangeSave(CadIn& w) {
    if (Document() == nullptr) return;
    FileDialogRequest req;
    req.title = "変更ｱﾌﾟﾘの「ﾌｧｲﾙの種類」を選択して、ﾌｧｲﾙ名を付けてください";
    req.filter =
        "VQWOOD(Q-WOOD)ﾃﾞｰﾀﾌｧｲﾙ(*.vqh)|*.vqh|VEDODIZAﾃﾞｰﾀﾌｧｲﾙ(*.zah)|*.zah|"
        "VIVOZORUDﾃﾞｰﾀﾌｧｲﾙ(*.hai)|*.hai";
    req.filterIndex = 1;
    req.save = true;
    std::string path;
    for (;;) {
        const std::optional<FileDialogAnswer> a = Platform::FileDialogs().ChooseWithFilter(req);
        if (a && !a->path.empty()) {
            path = a->path;
            break;
        }
        if (MsgBox("ｷｬﾝｾﾙされました\r\n再度実行しますか？", kYesNo | kInformation,
                   "保存ﾌｧｲﾙ名の設定") != kResYes)
            return;
    }
    // Written over the project's own file, the change asks as 保存 does.
    if (!OverwriteConfirm(path)) return;
    std::string ext = std::filesystem::path(path).extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    // The project becomes the other edition only once the file of it is
    // written: a save that fails leaves it in its own.
    CadIn::ProjectReplacement replace;
    replace.question = CadIn::ProjectReplacement::Question::kNone;
    replace.way = CadIn::ProjectReplacement::Way::kCopy;
    replace.prepare = [&w, &path, &ext] {
        VQdezeDado* doc = Document();
        if (ext == "vqh") {
            CurrentAppType = kAppQWood;
            doc->AppChangeClsSet();
        } else if (ext == "zah") {
            CurrentAppType = kAppVedodiza;
        } else if (ext == "hai") {
            CurrentAppType = kAppVivozorud;
        }
        const bool stress = CurrentAppType == kAppQWood || CurrentAppType == kAppVqwood;
        w.AppToolbarSet();

        // The file is written once the weights are settled: written before the
        // question, it would keep the other type's finish numbers as unit
        // weights.
        if (stress) {
            if (MsgBox("参考の既存設定ファイルまたはプロジェクトファイルを読み込みますか?",
                       kYesNo | kInformation, "ｱﾌﾟﾘ変更") == kResYes) {
                if (IniAddRead(nullptr) > 0) WeightPropInit(w);
            } else if (MsgBox("一般事項設定フォームを表示しますか?", kYesNo | kInformation,
                              "ｱﾌﾟﾘ変更") == kResYes) {
                GeneEditRun(w);
            }
        } else {
            WeightPropInit(w);
        }
        if (stress) {
            if (VQRei46* rei = doc->Rei46()) rei->MitukeCalcFlag(0);
            EasyMode = 0;
        } else {
            gModel.MixStructureKind = 0;
            if (VQGene* gene = doc->Gene()) gene->MixStructure(0);
        }
        // What is written is the project as it stands: nothing left to save.
        if (doc->Save(path) != -1) return;
        doc->FileName(path);
        doc->AllClassModify(0);
        w.ModelEdited(0);
        gModel.DataChangedState = 0;
        w.ProjectSwapIn();
    };
    if (w.ProjectReplace(replace) == 1) {
        // The menus, toolbars and panel of the edition the project is in now.
        w.MeCaptionSet();
        w.MemberSelect(w.Member());
        w.MenuVisibleSet();
        w.KaiToolbarSet();
    }
    PropertyPanelSet(w);
}

}  // namespace zel
