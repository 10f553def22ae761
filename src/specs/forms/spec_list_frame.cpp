/*
 * Runs the dialog shared by the specification editors: a file tab listing the registered files and
 * an entry tab listing the rows of the chosen one. The data and the decisions about loading,
 * saving and undo sit in the SpecListEditor owned by editor_; this class passes user actions to it
 * and redraws the widgets from its rows and files. A derived form calls FormLoad in its
 * constructor, which makes it add its fields. Choosing an edit mode on the file tab switches to
 * the entry tab, where TabChanged loads the rows. Row numbers shown to the user count from 1,
 * while selections passed to the editor count from 0.
 */
#include "specs/forms/spec_list_frame.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"
#include "platform/qt/qt_platform.h"
#include "project/project_file.h"

namespace zel {

namespace {

QTreeWidget* NewList(QWidget* parent) {
    auto* t = new QTreeWidget(parent);
    t->setRootIsDecorated(false);
    t->setUniformRowHeights(true);
    t->setAllColumnsShowFocus(true);
    return t;
}

}  // namespace

// The derived class does not exist yet at this point, so only the common widgets are built; its
// own fields follow in FormLoad.
SpecListFrame::SpecListFrame(const SpecEditorKind& kind, VQEJiku* project, QWidget* parent)
    : QDialog(parent), editor_(std::make_unique<SpecListEditor>(kind, project)) {
    Build();
}

// Takes over an editor that was made elsewhere and owns it from then on.
SpecListFrame::SpecListFrame(std::unique_ptr<SpecListEditor> editor, QWidget* parent)
    : QDialog(parent), editor_(std::move(editor)) {
    Build();
}

// Builds the common parts of the dialog. The file tab has to be added before the entry tab,
// because the code refers to them as tabs 0 and 1.
void SpecListFrame::Build() {
    setWindowTitle(editor_->Kind().caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    top->setMenuBar(bar);
    // The menus come before the lists exist. That works because their handlers touch LstView only
    // when the user opens or chooses something.
    BuildMenus(bar);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    top->addWidget(SSTab1);
    BuildFileTab();
    BuildEntryTab();
    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setStyleSheet("color: blue;");
    lblMsg->setWordWrap(true);
    // Room for three lines is reserved, so hints of up to three lines do not shift the layout
    // while the mouse moves.
    lblMsg->setMinimumHeight(lblMsg->fontMetrics().height() * 3);
    top->addWidget(lblMsg);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { TabChanged(tab); });
}

SpecListFrame::~SpecListFrame() = default;

// The argument has to be a QMenuBar, since the cast is not checked.
void SpecListFrame::BuildMenus(QWidget* barWidget) {
    auto* bar = static_cast<QMenuBar*>(barWidget);
    const SpecEditorKind& k = editor_->Kind();
    mnuFile = bar->addMenu("ﾌｧｲﾙ(&F)");
    mnuOpen = mnuFile->addAction("開く(&O)...");
    mnuFile->addSeparator();
    mnuSave = mnuFile->addAction("上書き保存(&S)");
    mnuSaveAs = mnuFile->addAction("名前を付けて保存(&A)...");
    mnuProjSave = mnuFile->addAction("ﾌﾟﾛｼﾞｪｸﾄに保存");
    mnuFile->addSeparator();
    // These two kinds have one print command with output type 0. The others offer a submenu whose
    // choices pass 4 or 1 to ChapterPrint.
    if (k.list == SpecListId::kHinBrace || k.list == SpecListId::kHorizon) {
        QAction* p = mnuFile->addAction("印刷(&P)");
        connect(p, &QAction::triggered, this, [this] { Print(0); });
    } else {
        mnuPrint = mnuFile->addMenu("印刷(&P)");
        connect(mnuPrint->addAction("VQWOOD・Q-WOOD"), &QAction::triggered, this,
                [this] { Print(4); });
        connect(mnuPrint->addAction("VEDODIZA・VIVOZORUD"), &QAction::triggered, this,
                [this] { Print(1); });
    }
    mnuFile->addSeparator();
    mnuUndoSave = mnuFile->addAction(k.list == SpecListId::kHinBrace ? "上書き保存を元に戻す"
                                                                     : "上書き保存を元に戻す(&U)");
    mnuFile->addSeparator();
    mnuClose = mnuFile->addAction("閉じる(&X)");
    QMenu* edit = bar->addMenu("編集(&E)");
    mnuUndo = edit->addAction("元に戻す");
    mnuRedo = edit->addAction("やり直し");

    // Saving and printing are switched each time the menu opens, as they need at least one row.
    // The print entry is found by its caption because it is either an action or a submenu; a
    // changed caption here must be changed in both places above as well.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] {
        const bool rows = LstView->topLevelItemCount() > 0;
        for (QAction* a : {mnuSave, mnuSaveAs}) a->setEnabled(rows);
        for (QAction* a : mnuFile->actions())
            if (a->text() == "印刷(&P)") a->setEnabled(rows);
    });
    connect(mnuOpen, &QAction::triggered, this, [this] { cmdOpen_Click(); });
    // The number tells the editor where to save: 1 overwrites, 2 asks for a new name, 3 saves to
    // the project.
    connect(mnuSave, &QAction::triggered, this, [this] { SiyouListSave(1); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { SiyouListSave(2); });
    connect(mnuProjSave, &QAction::triggered, this, [this] { SiyouListSave(3); });
    connect(mnuUndoSave, &QAction::triggered, this, [this] { mnuUndoSave_Click(); });
    connect(mnuClose, &QAction::triggered, this, [this] { mnuClose_Click(); });
    // Direction 1 undoes, 0 redoes.
    connect(mnuUndo, &QAction::triggered, this, [this] { UndoRedo(1); });
    connect(mnuRedo, &QAction::triggered, this, [this] { UndoRedo(0); });
}

void SpecListFrame::BuildFileTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel("登録ﾘｽﾄ", page), 0, 0);
    lstViewFile = NewList(page);
    lstViewFile->setObjectName("lstViewFile");
    // Several files can be selected, and cmdFiledel_Click removes them together.
    lstViewFile->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstViewFile->setHeaderLabels({"No", "ﾌｧｲﾙ名", "ﾒﾓ"});
    lstViewFile->setMinimumSize(620, 220);
    grid->addWidget(lstViewFile, 1, 0, 1, 3);
    grid->addWidget(new QLabel("ﾌｧｲﾙ", page), 2, 0);
    txtFile = new QLineEdit(page);
    txtFile->setObjectName("txtFile");
    // Read-only, so the path comes from a list row or from the open dialog, where the file is
    // checked first.
    txtFile->setReadOnly(true);
    txtFile->setStyleSheet("background-color: #e0e0e0;");
    grid->addWidget(txtFile, 2, 1, 1, 2);
    grid->addWidget(new QLabel("ﾒﾓ", page), 3, 0);
    txtMemo = new QPlainTextEdit(page);
    txtMemo->setObjectName("txtMemo");
    txtMemo->setTabChangesFocus(true);
    txtMemo->setMaximumHeight(60);
    grid->addWidget(txtMemo, 3, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    cmdFiledel = new QPushButton("削除 (&D)", page);
    cmdReg = new QPushButton("登録(&R)", page);
    cmdOpen = new QPushButton("開く(&O)...", page);
    cmdFileAdd = new QPushButton("ﾘｽﾄに登録(&A)", page);
    cmdFileEdit = new QPushButton("ﾌｧｲﾙ編集(&F)", page);
    cmdProjEdit = new QPushButton("ﾌﾟﾛｼﾞｪｸﾄ用編集(&E)", page);
    // Without this, Enter pressed in a field would trigger one of these buttons.
    for (QPushButton* b : {cmdFiledel, cmdReg, cmdOpen, cmdFileAdd, cmdFileEdit, cmdProjEdit}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 4, 0, 1, 3);
    SSTab1->addTab(page, "ﾌｧｲﾙﾘｽﾄ");

    connect(lstViewFile, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        FileListSelect(lstViewFile->indexOfTopLevelItem(item) + 1);
    });
    connect(cmdFiledel, &QPushButton::clicked, this, [this] { cmdFiledel_Click(); });
    connect(cmdReg, &QPushButton::clicked, this, [this] { cmdReg_Click(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdFileAdd, &QPushButton::clicked, this, [this] { cmdFileAdd_Click(); });
    connect(cmdFileEdit, &QPushButton::clicked, this, [this] { cmdFileEdit_Click(); });
    connect(cmdProjEdit, &QPushButton::clicked, this, [this] { cmdProjEdit_Click(); });
    const SpecEditorKind& k = editor_->Kind();
    HintSet(cmdFiledel, "選択されている行のﾌｧｲﾙを削除します。");
    HintSet(cmdReg, "左の表に表示されているﾌｧｲﾙﾘｽﾄを再登録します。");
    HintSet(cmdOpen, "既存設定ﾌｧｲﾙ選択のﾀﾞｲｱﾛｸﾞを開きますので選択してください。");
    HintSet(cmdFileAdd, "表示されているﾌｧｲﾙを上の表に追加します。");
    HintSet(cmdFileEdit, k.fileEditHint);
    HintSet(cmdProjEdit, k.projEditHint);
}

// Builds the row list, its buttons and the grid for the entry fields. Captions, headers and column
// widths come from the editor kind, so derived forms do not set them up themselves.
void SpecListFrame::BuildEntryTab() {
    const SpecEditorKind& k = editor_->Kind();
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    auto* listLabel = new QLabel(page);
    box->addWidget(listLabel);
    LstView = NewList(page);
    LstView->setObjectName("LstView");
    LstView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QStringList headers;
    for (const char* h : k.headers) headers << h;
    LstView->setHeaderLabels(headers);
    for (size_t i = 0; i < k.widths.size(); ++i)
        // A little wider than the form units: the names are not cut.
        LstView->setColumnWidth(static_cast<int>(i), TwipsToPixels(LstView, k.widths[i] * 1.4));
    LstView->setMinimumSize(660, 220);
    listLabel->setBuddy(LstView);
    // The label is the list's buddy, so Alt+W moves the focus to the list.
    listLabel->setText("&W " + QString(k.entryTab));
    box->addWidget(LstView);

    auto* rowButtons = new QHBoxLayout;
    cmdCopy = new QPushButton("変更(&C)", page);
    cmdAdd = new QPushButton("追加 (&A)", page);
    cmdDel = new QPushButton("削除 (&D)", page);
    cmdListUp = new QPushButton("↑ (&U)", page);
    cmdListDn = new QPushButton("↓ (&J)", page);
    for (QPushButton* b : {cmdCopy, cmdAdd, cmdDel, cmdListUp, cmdListDn}) {
        b->setAutoDefault(false);
        rowButtons->addWidget(b);
    }
    rowButtons->addStretch();
    auto* sorts = new QButtonGroup(page);
    const char* sortCaptions[] = {"ｿｰﾄしない", "略称ｿｰﾄ", "倍率ｿｰﾄ"};
    // The button ids 0 to 2 are the sort options passed to SortChoose.
    for (int i = 0; i < 3; ++i) {
        optSort[static_cast<size_t>(i)] = new QRadioButton(sortCaptions[i], page);
        sorts->addButton(optSort[static_cast<size_t>(i)], i);
        rowButtons->addWidget(optSort[static_cast<size_t>(i)]);
    }
    optSort[0]->setChecked(true);
    box->addLayout(rowButtons);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(" No.", page), 0, 0);
    txtNo = new QLineEdit(page);
    txtNo->setObjectName("txtNo");
    txtNo->setMaximumWidth(60);
    grid->addWidget(txtNo, 0, 1);
    // Kept for FieldsBuild, which adds the derived form's fields from row 1 on; row 0 is the
    // number field.
    entryGrid_ = grid;
    box->addLayout(grid);
    SSTab1->addTab(page, k.entryTab);

    // A click fills the fields from the row, while the selection signal below only decides which
    // buttons are usable.
    connect(LstView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        SiyouDataShow(LstView->indexOfTopLevelItem(item) + 1);
    });
    connect(LstView, &QTreeWidget::itemSelectionChanged, this, [this] { ListClick(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] { SiyouDataEdit(0); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { SiyouDataEdit(1); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { SiyouDataEdit(2); });
    connect(cmdListUp, &QPushButton::clicked, this, [this] { cmdListMove(-1); });
    connect(cmdListDn, &QPushButton::clicked, this, [this] { cmdListMove(1); });
    // idClicked reports clicks by the user only, so the initial setChecked above does not start a
    // sort.
    connect(sorts, &QButtonGroup::idClicked, this, [this](int id) { optSort_Click(id); });
    // The number is not checked while the form closes or the focus goes to a list, since the user
    // is then leaving the field for another purpose. Otherwise it must lie between 0 and
    // NumberLimit().
    LeaveCheckInstall(txtNo, [this] {
        QWidget* to = QApplication::focusWidget();
        if (closing_ || to == LstView || to == lstViewFile) return true;
        return InputNumCheck(FromQ(txtNo->text()), 0, NumberLimit(), 0) == 0;
    });
    HintSet(cmdDel, "左の表の選択されているデータを削除します。");
    HintSet(cmdListUp, "選択項目を上に移動します。");
    HintSet(cmdListDn, "選択項目を下に移動します。");
}

// Finishes the dialog and has to be called from the derived constructor, since FieldsBuild is
// virtual. loading_ is set throughout, so that a tab change made here does not load any rows.
void SpecListFrame::FormLoad() {
    loading_ = true;
    FieldsBuild(entryGrid_);
    // The plain caption is remembered because ModeChoose appends the mode to it and restores it
    // when a mode is refused.
    formTag_ = windowTitle();
    SSTab1->setCurrentIndex(0);
    FileListShow();
    // Shows the first registered file; with an empty list this does nothing.
    FileListSelect(1);
    cmdProjEdit->setEnabled(editor_->ProjectEditable());
    for (QAction* a : {mnuUndo, mnuRedo, mnuUndoSave}) a->setEnabled(false);
    mnuProjSave->setEnabled(CurrentAppType != 0);
    CancelButtonsSet(this, {});
    loading_ = false;
}

// Registers the text shown in lblMsg while the mouse is over the widget. The event filter is what
// brings the widget's enter event to this class.
void SpecListFrame::HintSet(QWidget* w, const QString& hint) {
    hints_.insert(w, hint);
    w->installEventFilter(this);
}

bool SpecListFrame::eventFilter(QObject* watched, QEvent* event) {
    // Only watches: the event is passed on in every case, so the widgets behave as usual.
    if (event->type() == QEvent::Enter && hints_.contains(watched))
        lblMsg->setText(hints_.value(watched));
    return QDialog::eventFilter(watched, event);
}

// ---- file tab ----

void SpecListFrame::FileListShow() {
    // Has the editor refresh its file list first, then rebuilds the rows from it.
    editor_->FileListShow();
    lstViewFile->clear();
    int n = 0;
    for (const SpecFileRow& r : editor_->files)
        lstViewFile->addTopLevelItem(
            new QTreeWidgetItem({QString::number(++n), ToQ(r.path), ToQ(r.memo)}));
    // The path column takes half of the width left after a fixed part. At least 200 pixels are
    // assumed to be left, so the column never gets narrower than 100 even if the list has not been
    // laid out yet.
    const int w = std::max(lstViewFile->width() - TwipsToPixels(lstViewFile, 850), 200);
    lstViewFile->setColumnWidth(0, TwipsToPixels(lstViewFile, 500));
    lstViewFile->setColumnWidth(1, w / 2);
}

// n counts from 1. A number outside the list leaves the path and memo as they were.
void SpecListFrame::FileListSelect(int n) {
    if (n < 1 || n > static_cast<int>(editor_->files.size())) return;
    const SpecFileRow& r = editor_->files[static_cast<size_t>(n - 1)];
    txtFile->setText(ToQ(r.path));
    txtMemo->setPlainText(ToQ(r.memo));
    ListViewRowSelect(lstViewFile, n);
}

void SpecListFrame::cmdOpen_Click() {
    const SpecEditorKind& k = editor_->Kind();
    int filterIndex = 1;
    const std::string path = VQmyLib::ShowOpenFileDlg(k.openFilter, k.openTitle,
                                                      ProgramFolder() + "/database", filterIndex);
    if (path.empty()) return;
    std::string memo;
    // A file that fails the check leaves the shown path and memo alone. An accepted one is only
    // shown; cmdFileAdd_Click puts it on the list.
    if (!editor_->SiyouFileCheck(path, memo)) return;
    txtFile->setText(ToQ(path));
    txtMemo->setPlainText(ToQ(memo));
}

// An empty refusal means the editor has appended the file, so the last element of files is the new
// row and the list size is its number.
void SpecListFrame::cmdFileAdd_Click() {
    const std::string refusal =
        editor_->FileListAdd(TrimText(FromQ(txtFile->text())), FromQ(txtMemo->toPlainText()));
    if (!refusal.empty()) {
        MsgBox(refusal);
        return;
    }
    const SpecFileRow& r = editor_->files.back();
    lstViewFile->addTopLevelItem(
        new QTreeWidgetItem({QString::number(editor_->files.size()), ToQ(r.path), ToQ(r.memo)}));
}

void SpecListFrame::cmdFiledel_Click() {
    // Indexes count from 0 here. All rows are rebuilt afterwards because the numbers behind a
    // deleted one move up: deleting 2 of 3 turns the old 3 into 2.
    std::vector<int> selected;
    for (int i = 0; i < lstViewFile->topLevelItemCount(); ++i)
        if (lstViewFile->topLevelItem(i)->isSelected()) selected.push_back(i);
    editor_->FileListDelete(selected);
    lstViewFile->clear();
    int n = 0;
    for (const SpecFileRow& r : editor_->files)
        lstViewFile->addTopLevelItem(
            new QTreeWidgetItem({QString::number(++n), ToQ(r.path), ToQ(r.memo)}));
}

void SpecListFrame::cmdReg_Click() { editor_->FileListReg(true); }

// Enters an edit mode, 1 for the file and 2 for the project, and brings up the entry tab. Returns
// false with the plain caption restored when the editor refuses.
bool SpecListFrame::ModeChoose(int16_t mode, const QString& suffix) {
    if (!editor_->ModeChoose(mode)) {
        setWindowTitle(formTag_);
        return false;
    }
    setWindowTitle(formTag_ + suffix);
    // Selecting the tab that is already current sends no signal, so the load is started directly
    // in that case; otherwise the tab change starts it.
    if (SSTab1->currentIndex() == 1) {
        TabChanged(1);
    } else {
        SSTab1->setCurrentIndex(1);
    }
    return true;
}

void SpecListFrame::cmdFileEdit_Click() { ModeChoose(1, "<" + txtFile->text() + ">"); }

void SpecListFrame::cmdProjEdit_Click() { ModeChoose(2, "<ﾌﾟﾛｼﾞｪｸﾄ編集>"); }

// ---- entry tab ----

void SpecListFrame::TabChanged(int tab) {
    // Only entering the entry tab loads rows. loading_ keeps tab changes made by the form itself
    // from doing so.
    if (tab != 1 || loading_) return;
    // Unsaved edits are dropped only when the user says so.
    if (editor_->changed && editor_->SaveCheck() != kResNo) {
        RowsToList();
        return;
    }
    // The joint editor without a mode shows an empty list and says nothing.
    if (editor_->m_ProjEdit == 0 && editor_->Kind().autoSort) {
        RowsToList();
        return;
    }
    if (!editor_->EntryTabLoad(FromQ(txtFile->text()))) {
        // A failed load goes back to the file tab, except for kinds that may stay here without a
        // mode. The switch calls this method again with tab 0, which returns at once.
        if (editor_->m_ProjEdit != 0 || !editor_->Kind().noModeStays) SSTab1->setCurrentIndex(0);
        RowsToList();
        return;
    }
    RowsToList();
    if (!editor_->rows.rows.empty()) SiyouDataShow(1);
}

// Redraws through the editor and falls back to the file tab when there is nothing it can show,
// unless the kind may stay without a mode.
void SpecListFrame::SiyouListShow() {
    if (!editor_->SiyouListShow() && !editor_->Kind().noModeStays) SSTab1->setCurrentIndex(0);
    RowsToList();
}

// Rebuilds the whole list from the editor's rows. The selection is lost with the old items, so
// callers read it beforehand and select a row again afterwards. Painting is held back to avoid
// flicker, and the undo entries are refreshed here so that they follow every redraw.
void SpecListFrame::RowsToList() {
    LstView->setUpdatesEnabled(false);
    LstView->clear();
    for (const auto& row : editor_->rows.rows) {
        QStringList cells;
        for (const std::string& c : row) cells << ToQ(c);
        LstView->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    LstView->setUpdatesEnabled(true);
    MenuUndoSync();
}

// Returns indexes from 0 in list order, as the editor expects them.
std::vector<int> SpecListFrame::SelectedRows() const {
    std::vector<int> selected;
    for (int i = 0; i < LstView->topLevelItemCount(); ++i)
        if (LstView->topLevelItem(i)->isSelected()) selected.push_back(i);
    return selected;
}

// With two or more rows selected only deleting makes sense, so the buttons that work on a single
// row are disabled.
void SpecListFrame::ListClick() {
    const bool one = SelectedRows().size() < 2;
    for (QPushButton* b : {cmdCopy, cmdAdd, cmdListUp, cmdListDn}) b->setEnabled(one);
}

// Kind 0 changes, 1 adds and 2 deletes. Deleting works on the selected rows alone, so the fields
// are neither read nor checked and an invalid entry does not block it.
void SpecListFrame::SiyouDataEdit(int16_t kind) {
    if (kind != 2 && !EditAllowed(kind)) return;
    const std::vector<int> selected = SelectedRows();
    std::vector<std::string> cells;
    std::string refusal;
    if (kind != 2) {
        // The cells are read before the check because FieldCells may rewrite the boxes, and
        // EntryRefusal then judges the rewritten values.
        cells = FieldCells();
        refusal = EntryRefusal(kind);
    }
    // The refusal text is passed along and not shown here. A negative result means nothing was
    // done, 0 means done with no row to show, and a positive one is the row number to select.
    const int shown = editor_->SiyouDataEdit(kind, FromQ(txtNo->text()), refusal, cells, selected);
    if (shown < 0) {
        QApplication::beep();
        return;
    }
    RowsToList();
    if (shown > 0) {
        txtNo->setText(QString::number(shown));
        ListViewRowSelect(LstView, shown);
    }
}

// Moves the single selected row by step, -1 up and 1 down. RowMove returns an index from 0 and the
// selection counts from 1, so a row that ends at index 1 is selected as number 2.
void SpecListFrame::cmdListMove(int step) {
    const std::vector<int> selected = SelectedRows();
    if (selected.size() != 1) return;
    const int to = editor_->RowMove(selected[0], step);
    RowsToList();
    ListViewRowSelect(LstView, to + 1);
}

void SpecListFrame::optSort_Click(int option) {
    if (!editor_->SortChoose(static_cast<int16_t>(option))) return;
    RowsToList();
}

void SpecListFrame::MenuUndoSync() {
    const UndoMenuItem& u = editor_->undoItem;
    const UndoMenuItem& r = editor_->redoItem;
    // The editor's caption is used if it has one, otherwise the plain wording.
    mnuUndo->setText(u.caption.empty() ? "元に戻す" : ToQ(u.caption));
    mnuRedo->setText(r.caption.empty() ? "やり直し" : ToQ(r.caption));
    mnuUndo->setEnabled(UndoEnabled());
    mnuRedo->setEnabled(RedoEnabled());
    mnuUndoSave->setEnabled(editor_->undoSaveEnabled);
}

// A positive result is the number of the row concerned, which is shown in the fields; otherwise
// only the list is redrawn.
void SpecListFrame::UndoRedo(int16_t direction) {
    const int row = editor_->UndoApply(direction);
    RowsToList();
    if (row > 0) SiyouDataShow(row);
}

// Takes the memo along from the file tab. The redraw also updates the menu entry for undoing an
// overwrite.
void SpecListFrame::SiyouListSave(int16_t endType) {
    editor_->SiyouListSave(endType, FromQ(txtMemo->toPlainText()));
    RowsToList();
}

// Goes over the file tab on purpose: returning to the entry tab must be a real change for
// TabChanged to run and load the restored rows. loading_ covers only the first switch.
void SpecListFrame::mnuUndoSave_Click() {
    loading_ = true;
    SSTab1->setCurrentIndex(0);
    loading_ = false;
    editor_->UndoOverwrite();
    MenuUndoSync();
    SSTab1->setCurrentIndex(1);
}

// The editor supplies the work object and the derived form prints its chapter with it. The busy
// cursor lasts until this method returns.
void SpecListFrame::Print(int16_t outputType) {
    BusyCursor hourglass;
    editor_->Print(static_cast<intptr_t>(winId()),
                   [this, outputType](VQEJiku& work) { ChapterPrint(work, outputType); });
}

// ---- closing ----

void SpecListFrame::mnuClose_Click() { close(); }

void SpecListFrame::closeEvent(QCloseEvent* event) {
    // Only kResNo lets the window close; any other answer keeps it open.
    if (editor_->SaveCheck() != kResNo) {
        event->ignore();
        return;
    }
    // Set before the focus leaves the fields, so that the check on txtNo cannot hold up the
    // closing.
    closing_ = true;
    event->accept();
    QDialog::closeEvent(event);
}

// Escape ends a dialog through here and not through a close request, so the same question and the
// same flag are needed.
void SpecListFrame::reject() {
    if (editor_->SaveCheck() != kResNo) return;
    closing_ = true;
    QDialog::reject();
}

}  // namespace zel
