/*
 * Runs the general-settings dialog over the open document: nine tabs whose controls are filled by
 * FormLoadIni and written back tab by tab by GeneDataReSet. The static entry points prepare the
 * form, load it, run it modally and read ReturnType for the outcome. While it is open, the event
 * filter shows hints and holds a tab click back until the edited field is accepted, and
 * SSTab1_Click then applies the rules of the tab that was left. GeneEndSet commits the tabs in
 * order and stops at the first refusal, while cancelling closes without committing.
 */
#include "project/forms/frmgene.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "document/gene_document.h"
#include "document/project_title.h"
#include "document/reg_files.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/design_rules.h"
#include "project/forms/frmcalcdata.h"
#include "project/forms/frmroomname.h"
#include "project/gene_edit.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"

namespace zel {

namespace {

constexpr const char* kCaption = "一般事項設定";
constexpr const char* kSettingsFilter = "ZEL-WOOD設定ﾌｧｲﾙ(*.vqi)|*.vqi";

// Holds back the plain messages a tab's commit shows, so that a refusal
// says its reason and the tab in one box, the same box each time; questions
// still go to the user. Installed for as long as it lives.
class CommitMessages : public MessageService {
public:
    // One held message with all that MsgBox needs to show it later as it was meant.
    struct Held {
        std::string text, title;
        int style = kOkOnly;
    };
    // Takes over the service installed at this moment, so the object has to be created before it
    // is installed itself. In the other order it would forward questions to itself without end.
    CommitMessages() : inner_(Platform::Installed().messages) {}
    int MsgBox(const std::string& text, int style, const std::string& title) override {
        // The low three bits of the style hold the choice of buttons, and the other bits play no
        // part in the test. A box with a real choice goes to the user at once, since the commit
        // needs the answer. A plain one is stored and answered with kResOk, so the commit goes on
        // as if it had been read.
        if ((style & 7) != kOkOnly || !inner_)
            return inner_ ? inner_->MsgBox(text, style, title) : 0;
        held_.push_back({text, title, style});
        return kResOk;
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        return inner_ ? inner_->InputBox(prompt, title, defaultText) : std::nullopt;
    }
    int InfoYesNoBox(const std::string& question, int buttons, const std::string& title,
                     const std::string& yes, const std::string& no) override {
        return inner_ ? inner_->InfoYesNoBox(question, buttons, title, yes, no) : 0;
    }
    const std::vector<Held>& held() const { return held_; }
    std::shared_ptr<MessageService> inner() const { return inner_; }

private:
    std::shared_ptr<MessageService> inner_;
    std::vector<Held> held_;
};

// Compares the last four bytes without regard to case: "A.VQI" passes, "a.vqix" does not. The
// length test has to come first, because size() - 4 would wrap around on a shorter name and make
// substr throw. The cast to unsigned char keeps tolower defined for the high bytes of non-ASCII
// names.
bool EndsWithVqi(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".vqi";
}

}  // namespace

// The order of the addTab calls has to match the kGeneTab constants, which are used as tab indexes
// throughout. The tab signal is connected after the pages are in, so the index change caused by
// the first addTab does not run the leaving rules.
frmGene::frmGene(QWidget* parent) : QDialog(parent) {
    setObjectName("frmGene");
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* top = new QVBoxLayout(this);
    BuildMenus();
    SSTab1 = new QTabWidget(this);
    SSTab1->setUsesScrollButtons(false);  // every tab in sight
    SSTab1->addTab(BuildCoverTab(), "一般事項");
    SSTab1->addTab(BuildScaleTab(), "規模 構造");
    SSTab1->addTab(BuildSiteTab(), "建設地");
    SSTab1->addTab(BuildFinishTab(), "仕上げ・荷重");
    SSTab1->addTab(BuildPolicyTab(), "設計方針");
    SSTab1->addTab(BuildMaterialTab(), "使用材料");
    SSTab1->addTab(BuildKisoTab(), "基礎");
    SSTab1->addTab(BuildAssumeTab(), "計算仮定");
    SSTab1->addTab(BuildWeightTab(), "荷重重量設定");
    SSTab1->tabBar()->installEventFilter(this);
    SSTab1->installEventFilter(this);
    // Qt passes only the new index, so currentTab_ supplies the tab being left. It is updated
    // before the rules run, and also while they are switched off, because SSTab1_Click may call
    // TabSelect and so come back into this handler.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        const int previous = currentTab_;
        currentTab_ = index;
        if (!tabRulesOff_ && previous != index) SSTab1_Click(previous);
    });
    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setWordWrap(true);
    // Keeps room for two lines of text, so that the label does not grow and shrink as short hints
    // come and go.
    lblMsg->setMinimumHeight(lblMsg->fontMetrics().height() * 2 + 6);
    lblMsg->setFrameShape(QFrame::StyledPanel);
    top->addWidget(SSTab1);
    top->addWidget(lblMsg);
    CloseMenuRemove(this);
}

frmGene::~frmGene() = default;

VQdezeDado* frmGene::Doc() const { return Document(); }

VQGene* frmGene::Gene() const { return Document() ? Document()->Gene() : nullptr; }

// ---------------------------------------------------------------------------
// entry points

bool frmGene::Run(QWidget* owner) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return false;
    frmGene form(owner);
    // The finish-tab switch has to be set before FormLoadIni, because GeneIniSet reads it to show
    // or hide that tab. TabSelect then opens the first page without running any leaving rules.
    form.OpenType(-1);
    form.FinishTab(EasyMode == 0 ? 1 : 0);
    // A project that has no file name yet gets the default settings file instead. The name is the
    // one Save later writes to.
    form.GeneIniFileName(doc->FileName().empty() ? DefaultIniFile() : doc->FileName());
    form.FormLoadIni();
    form.TabSelect(0);
    ModalExec(&form);
    // Loading sets ReturnType to 0 and GeneEndSet sets it to 1 once the tabs are accepted, so a
    // cancelled dialog gives false.
    return form.ReturnType == 1;
}

bool frmGene::RunNewProject(QWidget* owner, const std::string& iniFile) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return false;
    frmGene form(owner);
    form.OpenType(-1);
    form.FinishTab(EasyMode == 0 ? 1 : 0);
    form.GeneIniFileName(iniFile);
    form.FormLoadIni();
    // Has to follow the load, which puts the document's project name into the field. With open
    // type -1 the general tab refuses an empty name, so the user must type one for the new
    // project.
    form.txtProject->clear();
    form.TabSelect(0);
    ModalExec(&form);
    return form.ReturnType == 1;
}

int frmGene::EditTemplate(QWidget* owner, const std::string& caption, const std::string& iniFile) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return 0;
    frmGene form(owner);
    // Open type 0 lets the project name stay empty, and the finish tab is asked for whatever
    // EasyMode says. The edits go into the open document's general items; this method writes no
    // file itself.
    form.OpenType(0);
    form.FinishTab(1);
    form.GeneIniFileName(iniFile);
    form.setWindowTitle(ToQ(caption));
    form.FormLoadIni();
    form.TabSelect(0);
    ModalExec(&form);
    return form.ReturnType;
}

bool frmGene::SaveTemplate(const std::string& iniFile) {
    VQdezeDado* doc = Document();
    // The tests run from left to right, so nothing is written without a document, its general
    // items and a file name. Save reports success as -1, which is turned into true here.
    return doc && doc->Gene() && !iniFile.empty() && doc->Gene()->Save(iniFile) == -1;
}

void frmGene::GeneIniFileName(const std::string& name) {
    // A name with another ending is ignored and the form keeps the name it had.
    if (EndsWithVqi(name)) iniFileName_ = name;
}

// ---------------------------------------------------------------------------
// building

void frmGene::BuildMenus() {
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu("ﾌｧｲﾙ(&F)");
    mnuEnd = file->addAction("設定終了(&S)");
    mnuCancel = file->addAction("ｷｬﾝｾﾙ終了(&C)");
    QMenu* edit = bar->addMenu("編集(&E)");
    mnuUndo = edit->addAction("元に戻す");
    mnuRedo = edit->addAction("やり直し");
    QMenu* set = bar->addMenu("設定(&S)");
    mnuCalcData = set->addAction("設計条件(&D)");
    mnuRoomName = set->addAction("室名設定");
    connect(mnuEnd, &QAction::triggered, this, [this] { GeneEndSet(); });
    connect(mnuCancel, &QAction::triggered, this, [this] { GeneEndCancel(); });
    // UndoApply tells the two directions apart by its argument: 1 for undo, 0 for redo.
    connect(mnuUndo, &QAction::triggered, this, [this] { UndoApply(1); });
    connect(mnuRedo, &QAction::triggered, this, [this] { UndoApply(0); });
    connect(mnuCalcData, &QAction::triggered, this, [this] { CalcDataShow(); });
    connect(mnuRoomName, &QAction::triggered, this, [this] { RoomNameShow(); });
    // The bar is hung on the dialog's layout, so the constructor has to create that layout before
    // it calls BuildMenus; layout() would be null otherwise.
    layout()->setMenuBar(bar);
}

// Calling this again for the same widget replaces its text. Qt keeps a single installation of the
// same filter object per widget, so repeated calls do not make events arrive twice.
void frmGene::HelpSet(QWidget* w, const QString& text) {
    help_.insert(w, text);
    w->installEventFilter(this);
}

// An empty entry differs from no entry: pointing at this widget empties the hint line, while a
// widget that was never registered leaves the previous hint standing.
void frmGene::HelpClear(QWidget* w) {
    help_.insert(w, QString());
    w->installEventFilter(this);
}

void frmGene::LeaveSet(QWidget* field, std::function<bool()> check) {
    // Kept as well for FieldCheck, which runs it when a tab is clicked or 設定終了 is chosen. At those
    // moments the field may still have the focus, so no leave check has run yet.
    checks_.insert(field, check);
    // A field hidden with its page is checked by the tab change instead.
    LeaveCheckInstall(field, [field, check] { return !field->isVisible() || check(); });
}

void frmGene::SelectAllOnFocus(QWidget* field) {
    selectAll_.insert(field, true);
    field->installEventFilter(this);
}

QLineEdit* frmGene::NumberField(QWidget* parent, const char* text) {
    auto* box = new QLineEdit(text, parent);
    box->setMaximumWidth(90);
    box->setAlignment(Qt::AlignRight);
    SelectAllOnFocus(box);
    return box;
}

bool frmGene::FieldCheck(QWidget* field) {
    auto it = checks_.find(field);
    // A widget without a registered check counts as accepted. Otherwise the stored function is
    // fetched and run, and its answer is passed on.
    return it == checks_.end() || it.value()();
}

bool frmGene::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter:
            if (help_.contains(watched)) lblMsg->setText(help_.value(watched));
            break;
        case QEvent::FocusIn:
            if (selectAll_.contains(watched)) TextSelectAll(static_cast<QWidget*>(watched));
            // A field reached by the keyboard gives its hint as the pointer does.
            if (help_.contains(watched) && !help_.value(watched).isEmpty())
                lblMsg->setText(help_.value(watched));
            break;
        case QEvent::MouseButtonPress:
            // Another tab is chosen only when the field being edited takes its value.
            if (watched == SSTab1->tabBar()) {
                // The check has to happen on the press, while the page is still in front. Once the
                // tab has changed the field is hidden, and the leave check lets hidden fields
                // pass. Returning true keeps the press from the tab bar, so a refused value leaves
                // the tab as it is.
                QWidget* focus = QApplication::focusWidget();
                if (focus && checks_.contains(focus) && !FieldCheck(focus)) {
                    focus->setFocus();
                    return true;
                }
            }
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// Escape and a close of the window both arrive at this override, so they count as cancelling just
// like the menu item.
void frmGene::reject() { GeneEndCancel(); }

void frmGene::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The entry points choose the first tab through TabSelect, which skips the rules that would
    // set the focus, so the name field gets it here.
    if (SSTab1->currentIndex() == kGeneTabGeneral) txtProject->setFocus();
}

// Changes the tab from code without running SSTab1_Click. That lets a leaving rule send the user
// back to a tab without the page just opened being checked in turn. The index is read back from
// the widget because Qt does not take one that is out of range.
void frmGene::TabSelect(int tab) {
    tabRulesOff_ = true;
    SSTab1->setCurrentIndex(tab);
    currentTab_ = SSTab1->currentIndex();
    tabRulesOff_ = false;
}

void frmGene::UndoMenusApply() {
    // An item without a caption of its own falls back to the plain menu word.
    mnuUndo->setText(ToQ(undoItem_.caption.empty() ? "元に戻す" : undoItem_.caption));
    mnuUndo->setEnabled(undoItem_.enabled);
    mnuRedo->setText(ToQ(redoItem_.caption.empty() ? "やり直し" : redoItem_.caption));
    mnuRedo->setEnabled(redoItem_.enabled);
}

// ---------------------------------------------------------------------------
// loading

void frmGene::FormLoadIni() {
    VQGene* g = Gene();
    if (!g) return;
    mnuUndo->setEnabled(false);
    mnuRedo->setEnabled(false);
    fraWeight->setVisible(false);
    // Zero means that no finish kind has been taken up, so leaving the finish tab in that state
    // registers nothing.
    finishKind_ = 0;
    chkKouzou->setEnabled(false);
    cmdMixStruct->setEnabled(false);
    // App types 1 and 3 form one group here and types 2 and 4 the other, as GeneIniSet and
    // CalcDataShow also divide them.
    const bool wallEdition = CurrentAppType == 1 || CurrentAppType == 3;
    if (wallEdition) chkSnow[1]->setEnabled(false);
    lblHousin->setText(wallEdition ? "建築基準法・同施行令および日本建築学会諸規準に準拠する"
                                   : "建築基準法・同施行令および日本建築学会諸規準に準拠する\r\n"
                                     "木造軸組工法住宅の許容応力度設計(2008年版)");

    // Before the storey list is set: its height check warns about eaves
    // above 9 m only for a building that is not quasi-fire-resistant.
    chkTaika->setChecked(g->Taika() != 0);
    GeneIniSet(iniFileName_);
    FinishGridSet();
    WoodDataSet();

    // site values of the form itself
    SiteLoadForm();
    txtHouseAddress->setText(ToQ(g->HouseAddress()));
    chkHouse_Tei->setChecked(g->Project_Tei() == 1);
    CoverLoad();
    RoofHeightModeSet();
    // Cleared at the end of loading, so a dialog closed in any way other than an accepted 設定終了
    // reads as cancelled.
    ReturnType = 0;
    TabSelect(0);
}

void frmGene::GeneIniSet(const std::string&) {
    VQGene* g = Gene();
    if (!g) return;
    // Each group of controls is loaded in a step of its own, so an exception costs the rest of
    // that step and not the groups after it.
    auto guarded = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception&) {
            // a failing step leaves its controls as they are; loading goes on
        }
    };
    guarded([&] {
        // Signals are blocked because Qt selects the first entry added to an empty combo, which
        // would report a zone nobody chose. Index -1 then leaves the list without a selection.
        // zones_ is filled in the same order as the combo, so one index serves both.
        cmbArea[0]->blockSignals(true);
        cmbArea[0]->clear();
        zones_.clear();
        for (const GeneZoneEntry& z : GeneZoneTable(MaterialDatabase())) {
            zones_.push_back({z.name, z.factor});
            cmbArea[0]->addItem(ToQ(z.name));
        }
        cmbArea[0]->setCurrentIndex(-1);
        cmbArea[0]->blockSignals(false);
    });
    guarded([&] {
        cmbArea[1]->clear();
        cmbArea[1]->addItems({"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"});
        cmbArea[2]->clear();
        for (double v : DesignRuleOf(DesignItem::kWindSpeed).list)
            cmbArea[2]->addItem(QString::number(v));
    });
    const bool memberEdition = CurrentAppType == 2 || CurrentAppType == 4;
    guarded([&] {
        if (memberEdition) {
            SSTab1->setTabVisible(kGeneTabWeight, false);
            SSTab1->setTabVisible(kGeneTabMaterial, true);
            SSTab1->setTabVisible(kGeneTabKiso, true);
            KisoListsSet();
            WoodBuiListSet();
            KaisuuListSet(CurrentAppType == 4 ? 3 : 2);
            // The hidden box also works as a switch later: GeneDataReSet, GeneEndSet and
            // CalcDataShow ask whether it is hidden. GeneEndSet does not store a hidden box, so
            // the document's value is set to 0 right here.
            chkZaiFinish->setVisible(false);
            chkZaiFinish->setChecked(false);
            g->ZaiFinish(0);
        } else {
            fraWeight->setVisible(true);
            SSTab1->setTabVisible(kGeneTabFinish, finishTab_ != 0);
            SSTab1->setTabVisible(kGeneTabMaterial, false);
            SSTab1->setTabVisible(kGeneTabKiso, false);
            KaisuuListSet(2);
            // With the finish tab switched off the box starts checked, whatever the document
            // holds.
            chkZaiFinish->setChecked(finishTab_ != 0 ? g->ZaiFinish() != 0 : true);
        }
    });
    guarded([&] {
        txtGene[0]->setPlainText(ToQ(MarkToBreaks(g->TopPageMemo())));
        txtGene[1]->setPlainText(ToQ(g->TopPageTitle()));
        txtGene[2]->setPlainText(ToQ(MarkToBreaks(g->TopPageDesigner())));
        txtProject->setText(ToQ(g->Project()));
    });
    guarded([&] { ScaleLoad(); });
    guarded([&] { SiteLoad(); });
    guarded([&] { LLset(); });
    guarded([&] { KisoDataSet(); });
    guarded([&] { AssumeLoad(); });
    TabSelect(0);
}

// ---------------------------------------------------------------------------
// leaving a tab

void frmGene::SSTab1_Click(int previousTab) {
    VQGene* g = Gene();
    if (!g) return;
    try {
        // The items are cleared before the menus are refreshed from them, so the menus do not go
        // on offering a step made on the tab that was left.
        UndoClear(undoItem_, redoItem_);
        UndoMenusApply();
        // The widget already shows the new page while the rules of the old one run. A rule that
        // refuses goes back through TabSelect and returns, so the focus steps further down are
        // skipped.
        switch (previousTab) {
            case kGeneTabScale:
                HeightCheck();
                if (g->CalcNokiH() > 0) {
                    MsgBox("階高をﾁｪｯｸしてください。", kInformation);
                    TabSelect(kGeneTabScale);
                    return;
                }
                break;
            case kGeneTabSite: {
                // Just the snow fields are filled in, and the rest of the record keeps its
                // defaults; the whole tab is read when GeneDataReSet commits it. Result 1 sends
                // the user to the snow height and unit weight, result 2 to the load shares.
                GeneSiteTab t;
                t.snowInWeight = chkSnow[0]->isChecked();
                t.heavySnow = chkSnowZone->isChecked();
                t.snowH = static_cast<float>(Val(FromQ(txtSnowH->text())));
                t.snowW = static_cast<float>(Val(FromQ(txtSnowW->text())));
                t.snowL = static_cast<float>(Val(FromQ(txtSnowL->text())));
                t.snowS = static_cast<float>(Val(FromQ(txtSnowS->text())));
                const int found = GeneSiteLeaveCheck(t);
                if (found == 1) {
                    QApplication::beep();
                    TabSelect(kGeneTabSite);
                    MsgBox("積雪高、単位重量をﾁｪｯｸしてください。", kInformation);
                    txtSnowH->setFocus();
                    return;
                }
                if (found == 2) {
                    QApplication::beep();
                    MsgBox("荷重に対する割合をﾁｪｯｸしてください。", kInformation);
                    TabSelect(kGeneTabSite);
                    txtSnowL->setFocus();
                    return;
                }
                // The special unit wall quantities belong to the special zone only.
                if (g->EZoneIndex() != 5 && Doc() && Doc()->VIVozorud())
                    Doc()->VIVozorud()->EUnitFlag(0);
                break;
            }
            case kGeneTabFinish:
                // The result is not looked at, so a kind without a row does not hold the user on
                // this tab. The refusal comes with the commit in GeneDataReSet.
                if (finishKind_ != 0) FinishReg(finishKind_);
                break;
            case kGeneTabMaterial:
                WoodBuiReg();
                break;
            case kGeneTabPolicy:
                // The flag saves rewriting notes that have not changed. An emptied list is not
                // stored here; GeneDataReSet handles it with NoteClear.
                if (bookChanged && lstBook->count() > 0) {
                    g->NoteReSet(BookRows());
                    bookChanged = false;
                }
                break;
            case kGeneTabAssume:
                g->NejireValue(static_cast<float>(Val(FromQ(txtNejire->text()))));
                break;
            default:
                break;
        }
        // The hint line speaks of the page in sight: the field that takes
        // the focus gives its own hint, one without a hint leaves it empty.
        lblMsg->clear();
        switch (SSTab1->currentIndex()) {
            case kGeneTabGeneral:
                txtProject->setFocus();
                break;
            case kGeneTabScale:
                txtUse->setFocus();
                break;
            case kGeneTabSite:
                txtHouseAddress->setFocus();
                break;
            case kGeneTabFinish:
                cmbFinish->setFocus();
                if (cmbFinish->count() > 0 && cmbFinish->currentIndex() < 0)
                    cmbFinish->setCurrentIndex(0);
                break;
            case kGeneTabPolicy:
                lstBook->setFocus();
                break;
            case kGeneTabMaterial:
                cmbWoodM->setFocus();
                WoodRowShow(1);
                break;
            case kGeneTabKiso:
                cmbKiso->setFocus();
                break;
            case kGeneTabAssume:
                chkHensin[0]->setFocus();
                break;
            default:
                break;
        }
        // The field may have taken the focus with the page, before the line
        // was emptied.
        if (QWidget* now = QApplication::focusWidget(); now && help_.contains(now))
            lblMsg->setText(help_.value(now));
    } catch (const std::exception&) {
        // the handler ends quietly
    }
}

// ---------------------------------------------------------------------------
// commit and exits

int16_t frmGene::GeneDataReSet(int tab) {
    VQdezeDado* doc = Doc();
    VQGene* g = Gene();
    if (!doc || !g) return 0;
    // Commits one tab from its controls. Zero means refused, which is what GeneEndSet and Save
    // test for, and an exception on the way counts as a refusal too. For the larger tabs the
    // fields are first gathered into a plain record, and a commit function outside the form
    // decides on it.
    try {
        switch (tab) {
            case kGeneTabGeneral: {
                // The name is demanded for open type -1 only. EditTemplate passes 0, so a template
                // may go without one.
                if (openType_ == -1 && txtProject->text().isEmpty()) {
                    MsgBox("建築物の名称を入力してください。");
                    return 0;
                }
                // The converted title goes back into the field and is read again from there, so
                // the user sees the same name that is committed.
                if (openType_ == -1)
                    txtProject->setText(ToQ(ProjectTitle(FromQ(txtProject->text()), 0)));
                GeneCoverTab t;
                t.project = FromQ(txtProject->text());
                t.memo = FromQ(txtGene[0]->toPlainText().replace('\n', "\r\n"));
                t.title = FromQ(txtGene[1]->toPlainText());
                t.designer = FromQ(txtGene[2]->toPlainText().replace('\n', "\r\n"));
                if (GeneCoverCommit(*g, t, openType_) == 0) return 0;
                // Designer and office are stored only after the cover record was accepted, so a
                // refused cover leaves them alone.
                DesignerStore();
                OfficeStore();
                return 1;
            }
            case kGeneTabScale: {
                GeneScaleTab t;
                t.use = FromQ(txtUse->text());
                t.storeyIndex = cmbKaisuu->currentIndex();
                t.mixKind = mixKind_;
                t.module = static_cast<float>(Val(FromQ(txtModule->text())));
                t.gl = static_cast<float>(Val(FromQ(txtGL->text())));
                for (size_t i = 0; i < 4; ++i)
                    t.hei[i] = static_cast<float>(Val(FromQ(txtHei[i]->text())));
                t.pitch = static_cast<float>(Val(FromQ(txtYaneKobai->text())));
                t.lightRoof = optRoof[0]->isChecked();
                t.roofHeight = static_cast<float>(Val(FromQ(txtRoof->text())));
                t.taika = chkTaika->isChecked();
                // An unchecked mixed-structure box leaves no mixed structure behind.
                if (mixKind_ == 0 && g->MixStructure() != 0) g->MixStructure(0);
                return GeneScaleCommit(*g, t, openType_, nokiAsLoaded_);
            }
            case kGeneTabSite: {
                GeneSiteTab t;
                t.address = FromQ(txtHouseAddress->text());
                t.co = static_cast<float>(Val(FromQ(txtCo->text())));
                t.zoneIndex = cmbArea[0]->currentIndex();
                t.zoneText = FromQ(cmbArea[0]->currentText());
                t.roughIndex = cmbArea[1]->currentIndex();
                t.roughText = FromQ(cmbArea[1]->currentText());
                t.voIndex = cmbArea[2]->currentIndex();
                t.wo = static_cast<float>(Val(FromQ(txtWo->text())));
                t.snowInWeight = chkSnow[0]->isChecked();
                t.snowInDesign = chkSnow[1]->isChecked();
                t.heavySnow = chkSnowZone->isChecked();
                t.snowH = static_cast<float>(Val(FromQ(txtSnowH->text())));
                t.snowW = static_cast<float>(Val(FromQ(txtSnowW->text())));
                t.snowL = static_cast<float>(Val(FromQ(txtSnowL->text())));
                t.snowS = static_cast<float>(Val(FromQ(txtSnowS->text())));
                t.snowRoof = static_cast<float>(Val(FromQ(txtSnowRoof->text())));
                t.soft = chkNanjaku->isChecked();
                t.softFactor = static_cast<float>(Val(FromQ(txtJibanV->text())));
                t.groundName = FromQ(txtJibanName->text());
                std::vector<GeneZoneEntry> zones;
                // The zones go along in the order of the combo, so zoneIndex points at the same
                // entry in this list.
                for (const Zone& z : zones_) zones.push_back({z.name, z.factor});
                return GeneSiteCommit(*doc, t, zones);
            }
            case kGeneTabPolicy: {
                const std::vector<std::string> rows = BookRows();
                if (rows.empty())
                    g->NoteClear();
                else
                    g->NoteReSet(rows);
                return 1;
            }
            case kGeneTabFinish: {
                const int i = cmbFinish->currentIndex();
                // With no finish kind chosen there is nothing to register, and the tab is
                // accepted.
                if (i < 0) return 1;
                const auto kind = static_cast<int16_t>(cmbFinish->itemData(i).toInt());
                // FinishReg stands first so that it runs in either case. A result of 0 matters
                // only while the ZaiFinish box is hidden: then kind 2 refuses the tab, while kind
                // 3 passes. isVisible would not do for this test, as it is also false while
                // another tab is in front.
                if (FinishReg(kind) != 0 || !chkZaiFinish->isHidden()) return 1;
                // Roofs, floors and outer walls need a row.
                return kind == 1 || kind == 2 || kind == 4 ? 0 : 1;
            }
            case kGeneTabMaterial: {
                // Registers the members before the file is looked at, so they are stored even when
                // the missing file name then refuses the tab.
                const int16_t result = WoodBuiReg() > 0 ? 1 : 0;
                if (txtFile->text().isEmpty()) {
                    MsgBox("梁許容荷重ファイルを設定ください");
                    return 0;
                }
                return result;
            }
            case kGeneTabKiso:
                return GeneKisoCommit(*doc, KisoTab());
            case kGeneTabAssume: {
                g->KanamonoCheck(chkKanamono->isChecked() ? 1 : 0);
                g->beta1(static_cast<float>(Val(FromQ(txtKanamonoB[0]->text()))));
                g->beta2(static_cast<float>(Val(FromQ(txtKanamonoB[1]->text()))));
                g->beta3(static_cast<float>(Val(FromQ(txtKanamonoB[2]->text()))));
                // The file name that the material tab demands is written here, with this tab's
                // values.
                g->GirdFile(FullPathToRel(FromQ(txtFile->text())));
                std::array<bool, 4> boxes{};
                for (size_t i = 0; i < 4; ++i) boxes[i] = chkHensin[i]->isChecked();
                GeneHensinCommit(*doc, boxes);
                return 1;
            }
            default:
                // The weight tab has no field: its button edits the weights at once.
                return 1;
        }
    } catch (const std::exception&) {
        return 0;
    }
}

void frmGene::GeneEndSet() {
    VQGene* g = Gene();
    if (!g) return;
    // The field being edited must take its value first.
    if (QWidget* focus = QApplication::focusWidget(); focus && !FieldCheck(focus)) return;
    // Tabs are committed from first to last, and the first refusal brings its tab to the front and
    // ends the run. What the earlier tabs wrote stays in the document, and a second attempt starts
    // again from the first tab.
    for (int tab = 0; tab <= kGeneTabAssume; ++tab) {
        // Tabs that are switched off are passed over, since a refusal there would point the user
        // to a page that can't be opened.
        if ((tab == kGeneTabFinish || tab == kGeneTabMaterial || tab == kGeneTabKiso) &&
            !SSTab1->isTabVisible(tab))
            continue;
        auto caught = std::make_shared<CommitMessages>();
        PlatformServices messages;
        messages.messages = caught;
        // Installed only if there was a service before, because that one has to be put back after
        // the commit.
        if (caught->inner()) Platform::Install(messages);
        // Starts as refused, so a commit that ends in an exception is treated like one that
        // answered 0.
        int16_t done = 0;
        try {
            done = GeneDataReSet(tab);
        } catch (...) {
        }
        // The exception handler above lets control reach this point in every case, so the former
        // service is back before the boxes below are shown. Otherwise they would be held as well
        // and the user would see nothing.
        messages.messages = caught->inner();
        if (messages.messages) Platform::Install(messages);
        if (done == 0) {
            // The tab and its reasons in one box.
            std::string text = GeneTabRefusal(tab);
            for (const auto& h : caught->held()) text += std::string("\r\n") + h.text;
            MsgBox(text, kOkOnly | kExclamation, kCaption);
            TabSelect(tab);
            return;
        }
        // A commit that went through says what it had to say as it was.
        for (const auto& h : caught->held()) MsgBox(h.text, h.style, h.title);
    }
    GeneValuesGet(GeneValuesOf(*g));
    ReturnType = 1;
    // Reached only after the tabs were accepted. A hidden box is left out because GeneIniSet has
    // already stored 0 for it. An unchecked box also has the weights worked on by GeneEndWeights,
    // which needs the material database for its LL argument.
    if (!chkZaiFinish->isHidden()) {
        g->ZaiFinish(chkZaiFinish->isChecked() ? 1 : 0);
        if (!chkZaiFinish->isChecked() && MaterialDatabase())
            GeneEndWeights(*g, MaterialDatabase()->LL());
    }
    accept();
}

void frmGene::GeneEndCancel() {
    ReturnType = 0;
    // Names the base class on purpose: a plain reject() would call the override, which leads
    // straight back here.
    QDialog::reject();
}

int16_t frmGene::Save() {
    VQGene* g = Gene();
    if (!g) return 0;
    if (iniFileName_.empty()) {
        const std::string name = SaveAs();
        // Nothing chosen: nothing is written.
        if (name.empty()) return 0;
        iniFileName_ = name;
    }
    // Each tab is committed before the file is written, and one refusal ends the save with 0 and
    // leaves the file alone. Messages reach the user directly here, as they are not held back the
    // way GeneEndSet does it.
    for (int tab = 0; tab <= kGeneTabAssume; ++tab)
        if (GeneDataReSet(tab) == 0) return 0;
    // Passes on the result of the write, where -1 is success, as SaveTemplate tests it.
    return g->Save(iniFileName_);
}

std::string frmGene::SaveAs() {
    // Asks again until a name is given or the user declines another try. An empty result means
    // given up, and Save then writes nothing. Any answer but yes ends the loop.
    for (;;) {
        FileDialogRequest r;
        r.title = "名前を付けて保存";
        r.filter = kSettingsFilter;
        r.initialDir = DataFolder;
        r.save = true;
        const auto name = Platform::FileDialogs().Choose(r);
        if (name && !name->empty()) return *name;
        if (MsgBox("ｷｬﾝｾﾙされました\r\n再度実行しますか？", kYesNo + kInformation,
                   "保存ﾌｧｲﾙ名の設定") != kResYes)
            return "";
    }
}

std::string frmGene::DatabaseFileChoose(const char* title, const char* filter) {
    FileDialogRequest r;
    r.title = title;
    r.filter = filter;
    r.initialDir = ProgramFolder() + "/database";
    const auto path = Platform::FileDialogs().Choose(r);
    // A cancelled choice comes back as an empty string.
    return path ? *path : "";
}

bool frmGene::PartialRead(bool (*reader)(const std::string&, std::string*),
                          const std::string& path) {
    std::string error;
    if (reader(path, &error)) return true;
    // A reader that fails without giving a reason shows no box, so the returned false is then the
    // caller's only sign.
    if (!error.empty()) MsgBox(error);
    return false;
}

void frmGene::RowButtonsHelp(QWidget* add, QWidget* change, QWidget* del, QWidget* up,
                             QWidget* down) {
    HelpSet(add, "追加登録します。既存番号および同一名称は不可、最終番号としてください。");
    HelpSet(change, "変更登録します。");
    HelpSet(del, "選択行を削除します。");
    HelpSet(up, "選択行を上に移動します。");
    HelpSet(down, "選択行を下に移動します。");
}

std::vector<std::string> frmGene::BookRows() const {
    std::vector<std::string> rows;
    // Rows come out in list order, so the order shown in the list is the order in which the notes
    // are stored.
    for (int i = 0; i < lstBook->count(); ++i) rows.push_back(FromQ(lstBook->item(i)->text()));
    return rows;
}

void frmGene::KisoListsSet() {
    VQdatabase* db = MaterialDatabase();
    if (!db) return;
    // The database tables count from 1 and the combo from 0, so entry 1 becomes index 0. Signals
    // stay blocked during the refill, because Qt selects the first entry added, and the list is
    // left with nothing selected.
    auto fill = [](QComboBox* combo, int16_t count, auto name, auto data) {
        combo->blockSignals(true);
        combo->clear();
        for (int16_t i = 1; i <= count; ++i) combo->addItem(ToQ(name(i)), data(i));
        combo->setCurrentIndex(-1);
        combo->blockSignals(false);
    };
    // Gives lists that have no value of their own an invalid QVariant as item data.
    auto none = [](int16_t) { return QVariant(); };
    fill(
        cmbKiso, db->KisoNameCount(), [db](int16_t i) { return db->KisoName(i); }, none);
    fill(
        cmbKisoF, db->KisoFCount(), [db](int16_t i) { return db->KisoFName(i); }, none);
    fill(
        cmbConcrete, db->ConcreteCount(), [db](int16_t i) { return db->ConcreteName(i); },
        [db](int16_t i) {
            // The value is rounded before it becomes item data, so code that reads it back gets a
            // whole number.
            return QVariant(static_cast<int>(RoundHalfEven(db->ConcreteValue(i))));
        });
    fill(
        cmbBar, db->BarCount(), [db](int16_t i) { return db->BarName(i); },
        [db](int16_t i) { return QVariant(static_cast<int>(RoundHalfEven(db->BarValue(i)))); });
    fill(
        cmbMainBar, db->FGBarCount(), [db](int16_t i) { return db->FGBarName(i); }, none);
    fill(
        cmbBaseBar, db->BaseBarCount(), [db](int16_t i) { return db->BaseBarName(i); }, none);
}

void frmGene::CalcDataShow() {
    VQdezeDado* doc = Doc();
    VQGene* g = Gene();
    if (!doc || !g) return;
    if (CurrentAppType == 1 || CurrentAppType == 3) {
        frmCalcData::Run(this);
        // The design-conditions dialog has a box for the same value. Without this refresh
        // GeneEndSet would write the old state of this box over what was set there.
        if (!chkZaiFinish->isHidden()) chkZaiFinish->setChecked(g->ZaiFinish() != 0);
        RoofHeightModeSet();
    } else {
        // The boxes this dialog shows too go to the document first.
        doc->Snow35S(chkSnow[1]->isChecked() ? 1 : 0);
        g->SnowCheck(chkSnow[0]->isChecked() ? 1 : 0);
        // The snow choice is kept in two places, so both are given the same value before the
        // dialog opens.
        if (doc->Ejuryo()) doc->Ejuryo()->SnowWei(chkSnow[0]->isChecked() ? 1 : 0);
        for (int16_t i = 3; i >= 0; --i)
            doc->CalcCondition_Hensin(i, chkHensin[static_cast<size_t>(i)]->isChecked() ? 1 : 0);
        frmCalcData::Run(this);
    }
    // What the design conditions hold now, so that 設定終了 does not put
    // back this dialog's copy.
    for (int16_t i = 0; i < 4; ++i)
        chkHensin[static_cast<size_t>(i)]->setChecked(doc->CalcCondition_Hensin(i) != 0);
    chkSnow[1]->setChecked(doc->Snow35S() != 0);
    chkSnow[0]->setChecked(g->SnowCheck() != 0);
}

void frmGene::RoomNameShow() { frmRoomName::Run(this); }

}  // namespace zel
