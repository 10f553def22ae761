// Putting a project into the editor and taking it out again: opening a file,
// a new project from a settings file, saving, closing, the recent-files
// list of the file menu and the window's close.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "common/apptype.h"
#include "common/file_stamp.h"
#include "common/vqerror.h"
#include "document/project_open.h"
#include "document/project_save_ask.h"
#include "document/reg_files.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/file_names.h"
#include "horizontal/vqhorizon.h"
#include "model/axis_table.h"
#include "model/model_store.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kReading = "データ読み込み中...";
constexpr const char* kSaving = "データ保存中...";
constexpr int kMruShown = 8;
constexpr int kMruItems = 10;

// Whether the plan holds any member.
bool AnyMemberUsed() {
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        if (IsPlainKind(k)) {
            const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
            for (int l = a.LevelLo(); a.Created() && l <= a.LevelHi(); ++l)
                if (LevelCount(a, l) > 0) return true;
        } else if (IsPolygonKind(k)) {
            const PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
            for (int l = a.LevelLo(); a.Created() && l <= a.LevelHi(); ++l)
                if (LevelCount(a, l) > 0) return true;
        }
    }
    return false;
}

std::string ProjectName() {
    VQdezeDado* doc = Document();
    return doc && doc->Gene() ? doc->Gene()->Project() : std::string();
}

}  // namespace

// ---- opening ----

int16_t CadIn::ProjectOpenRead(const std::string& path, const std::string&) {
    // An application type chosen already (a new project of a given type)
    // stays; otherwise the file's tag decides.
    const int16_t chosen = CurrentAppType >= kAppVedodiza && CurrentAppType <= kAppVqwood
                               ? CurrentAppType
                               : int16_t{kAppNone};
    // Within a replacement the read keeps no copy of its own: the
    // replacement puts the project back.
    const int16_t read = held_ ? ProjectReadIn(path, chosen) : ProjectOpenFile(path, chosen);
    if (read != -1) return 0;
    VQdezeDado* doc = Document();
    if (CurrentAppType == kAppVedodiza) {
        for (int16_t i = 0; i <= 4; ++i) doc->CalcCondition_V(i, 0);
    } else if (CurrentAppType == kAppVivozorud) {
        for (int16_t i = 2; i <= 4; ++i) doc->CalcCondition_V(i, 0);
    } else {
        EasyMode = 0;
    }
    const std::string deform = Platform::Settings().Get("File", "VEDODIZAdeform", "");
    diagonalPermission = deform == kDiagonalPermissionText ? deform : std::string();
    return -1;
}

int16_t CadIn::AppFileOpen(const std::string& file, const std::string& drawingFile) {
    // Outside a command that replaces the project, the open is a
    // replacement of its own, so that a failed read keeps the project.
    if (!held_) {
        const int16_t chosen = CurrentAppType;
        int16_t opened = 0;
        ProjectReplacement r;
        r.question = ProjectReplacement::Question::kNone;
        r.prepare = [this, &file, &drawingFile, chosen, &opened] {
            CurrentAppType = chosen;
            opened = AppFileOpen(file, drawingFile);
        };
        ProjectReplace(r);
        return opened;
    }
    ui.PanelSet("msg", "");
    const std::string drawing = drawingFile.empty() ? file : drawingFile;
    Busy(true);
    ui.ControlText("txtMsg", kReading);
    int16_t result = 0;
    try {
        const int16_t r = ProjectOpenRead(file, drawing);
        if (r == -1) {
            // Read whole: the project before and its undo steps go only now.
            ProjectSwapIn();
            editingEnabled_ = -1;
            // The open has set up the axes (JikuModuleSet (0)).
            EditorMenuReset();
            dataFile_ = file;
            if (VQdezeDado* doc = Document()) doc->FileName(file);
            EditorProjectSetup();
            VQdezeDado* doc = Document();
            if (doc) doc->AllClassModify(0);
            // A plan the open moved stays marked changed.
            gModel.DataChangedState = doc && !doc->ReadMoveText().empty() ? 2 : 0;
            modelEdited_ = 0;
            result = 1;
        }
    } catch (const std::exception& e) {
        MsgBox(e.what(), kCritical, "AppFileOpen");
    }
    Busy(false);
    ui.ControlText("txtMsg", "");
    return result;
}

// ---- new project ----

int16_t CadIn::NewStart(const std::string& iniFile, int16_t) {
    if (!Document()) CalcObjectNew();
    ErrJobStart();
    int16_t result = 0;
    try {
        VQdezeDado* doc = Document();
        // A simplified project chosen from the menu stays simplified
        // whatever the settings file says.
        const int16_t easy = EasyMode;
        const int16_t b = doc->VqiStart(iniFile, "");
        if (easy == 1) EasyMode = 1;
        editingEnabled_ = b != 0 ? -1 : 0;
        if (b == 0) {
            MsgBox(iniFile + " の一般事項の読み込みに失敗しました\r\n" + doc->ReadError(),
                   kCritical);
            ErrJobEnd();
            return 1;
        }
        DoEvents();
        doc->FileName("");
        VQGene* gene = doc->Gene();
        if (CurrentAppType == kAppVedodiza || CurrentAppType == kAppVivozorud) {
            if (gModel.StoreyCount > 2) {
                gModel.StoreyCount = 2;
                gModel.TopStorey = 2;
                if (gene) gene->Kaisuu(2);
            }
            doc->CalcCondition_V(3, 0);
            doc->CalcCondition_V(5, 0);
        }
        gModel.ProjectName.clear();
        if (gene) gene->Project("");
        // The template's memo describes the template, not the new building.
        if (gene) gene->TopPageMemo("");
        GeneOpenRequest request;
        request.iniPath = iniFile;
        request.openType = -1;
        request.finishTab = EasyMode == 0;
        const int16_t answer = dialogs.geneOpen ? dialogs.geneOpen(request) : int16_t{0};
        if (answer == 1) {
            const std::string m = SpecListsLoad();
            if (m.empty()) {
                ProjectSwapIn();
                editingEnabled_ = -1;
                gModel.DataChangedState = 2;
                JikuModuleSet(1);
                // Also the new plan's own view, not the one of the project
                // before: for an empty plan its origin and first axes.
                EditorProjectSetup();
                if (VQdezeDado* d = Document()) d->FileName("");
                MeCaptionSet();
                ui.PanelSet("msg", "");
                result = 1;
            } else {
                MsgBox(m);
            }
        } else {
            CurrentAppType = 0;
            // Over an open project the cancel goes back to it: editing goes on.
            if (!ProjectHeld()) MsgBox("ｷｬﾝｾﾙ終了されました。　ﾃﾞｰﾀ編集は出来ません。");
            editingEnabled_ = 0;
        }
    } catch (const std::exception& e) {
        MsgBox(e.what(), kCritical, "NewStart");
    }
    ErrJobEnd();
    return result;
}

std::string CadIn::SpecListsLoad() {
    VQdezeDado* doc = Document();
    VQEJiku* lists = doc ? doc->VIVozorud() : nullptr;
    std::string failed;
    if (lists) {
        if (lists->BraceCount() == 0 && lists->BraceListRead("") != -1) failed += "/耐力壁";
        if (lists->SigutiCount() == 0 && lists->SigutiListRead("") != -1) failed += "/仕口金物";
        if (CurrentAppType != kAppVedodiza) {
            if (lists->HinBraceCount() == 0 && lists->HinBraceListRead("") != -1)
                failed += "/準耐力壁";
            zel::VQHorizon* horizon = doc->VQHorizon();
            std::string current;
            if (horizon && horizon->Count() == 0 && !horizon->SiyouListRead(current))
                failed += "/水平構面";
        }
    }
    return failed.empty() ? failed : failed + "/の仕様の読み込みに失敗しました。";
}

// ---- closing and saving ----

void CadIn::OtherFormsUnload() {
    if (view.otherFormsUnload) view.otherFormsUnload();
}

int16_t CadIn::FileCloseAsk() {
    VQdezeDado* doc = Document();
    if (!doc) return -1;
    try {
        // Mode 1 for an unnamed project too: it is asked before its name.
        return FileSaveJob(1) == -1 ? 0 : -1;
    } catch (const std::exception& e) {
        MsgBox(e.what(), kCritical, "FileIniJob");
        return 0;
    }
}

namespace {

// Nothing at all under the name (a folder that cannot be looked into is
// not taken for that).
bool FileGone(const std::string& path) {
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(path, ec);
    return st.type() == std::filesystem::file_type::not_found;
}

}  // namespace

int16_t CadIn::FileSaveJob(int16_t mode) {
    // No busy pointer: the save's questions and dialogs come up on the way.
    const bool cursor = ui.Menu("mnuCursor").checked;
    ui.MenuChecked("mnuCursor", false);
    int16_t result = 0;
    VQdezeDado* doc = Document();
    if (doc && CurrentAppType != 0) {
        if (modelEdited_ == -1) gModel.DataChangedState = 1;
        // Closing or ending a project that has no name of its own yet asks
        // first whether to save it at all, as a named project is asked.
        bool askFirst = false;
        if (mode != 2) {
            // A backup keeps its name until the user gives the project one;
            // a file of another type's extension is saved under a new name.
            const std::string& name = doc->FileName();
            if (name.empty() || IsBackUpFileName(name) ||
                LowerExtension(name) != AppTypeExtension(CurrentAppType)) {
                askFirst = mode == 1;
                mode = 2;
            }
        }
        if (mode == 2) gModel.DataChangedState = std::max<int16_t>(gModel.DataChangedState, 1);
        // The project's own file is not the bytes this window read or wrote
        // there: gone (another program deleted it), or emptied, cut short
        // or replaced. The project then exists nowhere else as it stands,
        // so 保存 writes it (after the question a changed file asks) and
        // closing asks, as after a change.
        if (mode != 2 &&
            (FileGone(doc->FileName()) || FileChangedElsewhere(doc->FileName())))
            gModel.DataChangedState = std::max<int16_t>(gModel.DataChangedState, 1);
        int answer = 0;
        bool failed = false;
        if (gModel.DataChangedState > 0 || modelEdited_ == -1 || doc->AllClassModify() == -1 ||
            mode == 2)
            answer = ProjectSaveAsk(nullptr, askFirst ? int16_t{kSaveAskThenNewName} : mode, &failed,
                                    [this] { ui.ControlText("txtMsg", kSaving); });
        if (failed) {
            // The project stays open and marked changed: nothing is lost.
            result = -1;
        } else if (answer == kResYes) {
            CurFileName(doc->FileName());
            doc->AllClassModify(0);
            MeCaptionSet();
            gModel.DataChangedState = 0;
            modelEdited_ = 0;
            dataFile_ = curFileName_;
            MruListSet();
        } else if (answer == kResCancel) {
            // A cancel goes back to the project as it is: asking again
            // whether to go on without saving would lose it to an Enter.
            result = -1;
        }
    }
    ui.MenuChecked("mnuCursor", cursor);
    ui.ControlText("txtMsg", "");
    return result;
}

int CadIn::DiscardConfirm() {
    // Nothing drawn: nothing to lose, no question.
    if (!AnyMemberUsed()) return kResYes;
    return MsgBox("現在のﾃﾞｰﾀは、破棄されます。\r\n\r\nよろしいですか？",
                  kExclamation + kYesNoCancel);
}

// ---- recent files ----

namespace {

// A text shown as it is in a menu: "&" would mark a key.
std::string MenuLiteral(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

}  // namespace

void CadIn::MruListSet() {
    std::vector<std::string> files, names;
    const int n = RegFileListRead("MRU", files, names);
    std::string current = dataFile_;
    if (IsBackUpFileName(current) || !IsProjectFileName(current)) current.clear();
    std::string project;
    int shown = 0;
    auto show = [this](int item, const std::string& name, const std::string& file) {
        const std::string menu = MenuName("mnuFileMru", item);
        // Two projects of one building name are told apart by the file.
        ui.MenuCaption(menu, "&" + std::to_string(item) + ": " + MenuLiteral(name) + "  (" +
                                 MenuLiteral(std::filesystem::path(file).filename().string()) +
                                 ")");
        ui.MenuTag(menu, file);
        ui.MenuVisible(menu, true);
    };
    if (!current.empty()) {
        project = ProjectName();
        if (!project.empty()) {
            show(1, project, current);
            shown = 1;
        }
        for (int i = 1; i <= n; ++i) {
            if (SameFileName(files[static_cast<size_t>(i)], current)) {
                files[static_cast<size_t>(i)].clear();
                break;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        const std::string& f = files[static_cast<size_t>(i)];
        if (f.empty()) continue;
        if (shown + 1 > kMruShown) break;
        ++shown;
        show(shown, names[static_cast<size_t>(i)], f);
    }
    ui.MenuVisible("mnuFileMru(0)", shown > 0);
    for (int i = shown + 1; i <= kMruItems; ++i) {
        ui.MenuVisible(MenuName("mnuFileMru", i), false);
        ui.MenuTag(MenuName("mnuFileMru", i), "");
    }
    // The current project first in the store.
    if (!current.empty() && !project.empty()) MruListAdd(current);
    if (windowPainted_) PrintButtonTip();
}

void CadIn::PrintButtonTip() {
    const std::string printer = ReportPrintEngine().GetPrinter(0);
    if (!printer.empty()) ui.ButtonTooltip(UiBar::kToolbar1, "print", "一貫印刷(" + printer + ")");
}

void CadIn::WindowFirstPainted() {
    if (windowPainted_) return;
    windowPainted_ = true;
    const std::string printer = ReportPrintEngine().GetPrinter(0);
    if (printer.empty()) return;
    ui.MenuCaption("mnuFilePrint(4)", "プリンターの設定 ( " + printer + " )");
    ui.ButtonTooltip(UiBar::kToolbar1, "print", "一貫印刷(" + printer + ")");
}

// ---- ending ----

bool CadIn::Form_Unload() {
    SettingsStore& s = Platform::Settings();
    s.Save("File", "OverLapCheck", ui.Menu("mnuOverLapCheck(0)").checked ? "1" : "0");
    s.Save("File", "OverLapCheckYane", ui.Menu("mnuOverLapCheck(1)").checked ? "1" : "0");
    s.Save("Cad", "Cursor", ui.Menu("mnuCursor").checked ? "True" : "False");
    if (VQError* collector = ErrCollector()) {
        if (collector->ErrorTrue()) {
            // The messages are shown; the window stays.
            ErrJobEnd();
            return false;
        }
        ErrJobEnd();
    }
    TwipRect r;
    if (view.normalWindowRect && view.normalWindowRect(r)) {
        auto text = [](double v) { return std::to_string(static_cast<long>(v)); };
        s.Save("frmCadIn", "Width", text(r.width));
        s.Save("frmCadIn", "Left", text(r.left));
        s.Save("frmCadIn", "Top", text(r.top));
        s.Save("frmCadIn", "Height", text(r.height));
    }
    OtherFormsUnload();
    saveTimer_->SetInterval(0);
    return true;
}

bool CadIn::AppEndAsk(int16_t mode) {
    if (CurrentAppType != 0 && Document() && FileSaveJob(mode) == -1) return false;
    return Form_Unload();
}

void CadIn::mnuFileSaveEnd_Click(int16_t index) {
    if (AppEndAsk(index == 0 ? 0 : 1) && view.endProgram) view.endProgram();
}

CadIn::StoredMark CadIn::StoredMarkTake() const {
    StoredMark m;
    m.dataChanged = gModel.DataChangedState;
    m.modelEdited = modelEdited_;
    if (VQdezeDado* doc = Document()) {
        m.text = doc->StoredText();
        m.docModify = doc->Modify();
        if (doc->Gene()) m.geneModify = doc->Gene()->Modify();
    }
    return m;
}

bool CadIn::StoredMarkSettle(const StoredMark& before) {
    VQdezeDado* doc = Document();
    const std::string now = doc ? doc->StoredText() : std::string();
    // Without a text to compare, the step's own marks stand.
    if (before.text.empty() || now.empty()) return gModel.DataChangedState > before.dataChanged;
    if (now != before.text) {
        gModel.DataChangedState = 2;
        return true;
    }
    gModel.DataChangedState = before.dataChanged;
    modelEdited_ = before.modelEdited;
    doc->Modify(before.docModify);
    if (doc->Gene()) doc->Gene()->Modify(before.geneModify);
    return false;
}

}  // namespace zel
