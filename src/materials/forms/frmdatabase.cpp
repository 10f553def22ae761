/*
 * Runs the modal editor for a material database: tab 0 picks a file, cmdEdit_Click reads it into
 * editDb, and only then do the data tabs appear. Edited rows, reference books and deflection
 * limits live in the widgets at first; TabCommit carries them into editDb when their tab is left
 * or the database is saved, while designer and office records go straight into editDb.
 * DatabaseSave commits tabs 1 to 14 before it writes the file. A grid's tag "1", bookChanged and
 * deltaChanged tell what still has to be committed, whereas modified tells whether closing must
 * ask. Undo covers the grid on screen, so its history is cleared whenever another tab or finish
 * kind is shown.
 */
#include "materials/forms/frmdatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

#include "common/app_folders.h"
#include "common/datatag.h"
#include "common/edit_history.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "materials/database_editor.h"
#include "materials/finish_lists.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"

namespace zel {

namespace {

// Qt converts both ways as UTF-8, so every std::string that passes through Q and S is UTF-8 text.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

const char* const kDuplicateName = kDuplicateNameRefusal;
const char* const kRegisterTitle = kRowRegisterTitle;
const char* const kGridHelp = "選択するとその行のﾃﾞｰﾀ編集可能です。";
const char* const kNoHelp = "ﾃﾞｰﾀ番号を入力してください。変更時既存番号 追加時 最終番号 + 1";
const char* const kNameHelp = "名称を入力してください。 同一名は登録出来ません。";

// A value box of a grid: its index among the boxes (No. is 0) and its upper
// bound; no bound: only the number test.
struct BoxRule {
    // Box numbers equal grid columns, so a rule for box 2 guards column 2 of the same row.
    int box;
    std::optional<double> upper;
};

// The rules of one grid, read twice: BuildGridTab installs them as checks on leaving a box, and
// GridBoxesValid runs them again before a row is added or changed. A box number must exist in that
// grid, as it indexes txtData directly; grid 11 has boxes 0 to 6 and so stops at 6. Box 1, the
// name, has no number rule.
std::vector<BoxRule> RulesOf(int grid) {
    switch (grid) {
        case 1:
        case 9:
        case 10:
            return {{2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}, {7, {}}};
        case 11:
            return {{2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}};
        case 3:
            // The one grid whose No. box has a rule too; GridBoxesValid skips it, so it acts only
            // on leaving the box.
            return {{0, 30000}, {2, 30000}, {3, 30000}, {4, 30000}};
        case 4:
        case 5:
            return {{2, 100}};
        case 6:
            return {{2, 400}};
        case 7:
        case 8:
            return {{2, 100}, {3, 100}};
        // The finish grid, number 2, has no entry here: BuildFinishTab and FinishBoxesValid check
        // its boxes themselves.
        default:
            return {};
    }
}

// InputNumCheck answers 0 for a text that passes. With an upper bound the longer form is called,
// so 100 for grid 4 refuses what the plain number test would let through.
bool NumberBoxPasses(QLineEdit* box, std::optional<double> upper) {
    const std::string text = S(box->text());
    if (!upper) return InputNumCheck(text) == 0;
    return InputNumCheck(text, 0.0, *upper, 0.0) == 0;
}

// A whole number in the box; nothing for any other text.
std::optional<int> WholeNumber(const QLineEdit* box) {
    // Surrounding blanks are dropped first. "12" and "12.0" give 12; "2.5", "40000" and an empty
    // or non-numeric text give nothing. The limits are those of int16_t, so a caller can pass the
    // result on as a 16-bit row number.
    const std::string t = S(box->text().trimmed());
    if (!IsNumeric(t)) return std::nullopt;
    const double v = Val(t);
    if (v != Int(v) || v < INT16_MIN || v > INT16_MAX) return std::nullopt;
    return static_cast<int>(v);
}

// The tag "1" means that the grid holds rows which editDb does not have yet. TabCommit and
// FinishReg skip a grid without it.
bool IsMarked(const QTreeWidget* tree) { return ListViewTag(tree) == "1"; }

// The undo and redo captions of a row edit (command: add, change or delete).
void UndoCaptionsSet(QAction* undo, QAction* redo, const std::string& before,
                     const std::string& after, int command) {
    UndoMenuItem u, r;
    // The row texts come from ListViewRowText with commas between the columns. An add has an empty
    // text before and a delete an empty text after. Call this once the grid has been edited, since
    // both texts must be known.
    UndoMenuSet(before, after, static_cast<int16_t>(command), u, r);
    undo->setText(Q(u.caption));
    redo->setText(Q(r.caption));
}

}  // namespace

// Builds the tabs, connects the signals that span them, and then lets FormOpen set the starting
// state. While building_ holds, TabChanged and FinishKindClick return at once, so filling the
// widgets cannot start a commit.
frmDataBase::frmDataBase(QWidget* parent) : QDialog(parent) {
    setObjectName("frmDataBase");
    setWindowTitle("データベース編集");
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    QMenu* file = bar->addMenu("ﾌｧｲﾙ(&F)");
    mnuSave = file->addAction("上書き保存(&S)");
    mnuSaveAs = file->addAction("名前を付けて保存(&A)");
    file->addSeparator();
    mnuUndoSave = file->addAction("上書き保存を元に戻す(&U)");
    file->addSeparator();
    mnuClose = file->addAction("閉じる(&X)");
    QMenu* edit = bar->addMenu("編集(&E)");
    mnuUndo = edit->addAction("元に戻す");
    mnuRedo = edit->addAction("やり直し");
    connect(mnuSave, &QAction::triggered, this, [this] { mnuSave_Click(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { mnuSaveAs_Click(); });
    connect(mnuUndoSave, &QAction::triggered, this, [this] { mnuUndoSave_Click(); });
    connect(mnuClose, &QAction::triggered, this, [this] { close(); });
    connect(mnuUndo, &QAction::triggered, this, [this] { UndoApply(1); });
    connect(mnuRedo, &QAction::triggered, this, [this] { UndoApply(0); });

    DatabaseEditorTab = new QTabWidget(this);
    DatabaseEditorTab->setObjectName("DatabaseEditorTab");
    layout->addWidget(DatabaseEditorTab, 1);
    lblMsg = new QLabel(this);
    layout->addWidget(lblMsg);
    // The tab bar gets the filter without a help text: the mouse over it just clears the message
    // line, see eventFilter.
    DatabaseEditorTab->tabBar()->installEventFilter(this);

    // The order of these calls fixes the tab numbers that TabShow and TabCommit test as plain
    // numbers: finish is tab 2, books tab 9, deflection limits tab 10 and designers tab 14. Grid
    // and tab numbers agree up to 8 and then part, as grid 9 sits on tab 11 and grid 11 on tab 13.
    // A tab inserted in between shifts everything after it.
    BuildFileTab();
    BuildGridTab(1, {"名称", "Fc", "Ft", "Fb", "Fs", "Fm", "Young"},
                 {"単位 N/cm^2 ﾔﾝｸﾞ係数のみ kN/cm^2単位で入力",
                  "集成材の名称には「同一等級」または「異等級」と「集成材」が含まれること"});
    BuildFinishTab();
    BuildGridTab(3, {"室名", "床用", "架構用", "地震用"}, {"荷重単位 N/㎡"});
    BuildGridTab(4, {"名称", "許容地耐力度"}, {"単位 kN/㎡"});
    BuildGridTab(5, {"名称", "設計基準強度"}, {"単位 N/m㎡"});
    BuildGridTab(6, {"名称", "設計基準強度"}, {"単位 N/m㎡"});
    BuildGridTab(7, {"呼び径-ﾋﾟｯﾁ", "断面積", "周長"}, {"単位 c㎡ (断面積)  単位 cm (周長)"});
    BuildGridTab(8, {"本数-呼び径", "断面積", "周長"}, {"単位 c㎡ (断面積)  単位 cm (周長)"});
    BuildBookTab();
    BuildDeltaTab();
    BuildGridTab(9, {"名称", "k", "δv", "δu", "⊿Pv", "Gb", "厚み"},
                 {"k (N/cm)  δv, δu, 厚み (cm)  ⊿Pv (N)  Gb (N/cm^2)"});
    BuildGridTab(10, {"名称", "kj", "δjv", "δju", "kx", "δxv", "δxu"},
                 {"軸方向: kj (kN/cm), δjv, δju (cm)   直交方向: kx (kN/cm), δxv, δxu (cm)"});
    BuildGridTab(11, {"名称", "Kθ", "θv", "θu", "a", "Mu"},
                 {"Kθ (kN・cm/rad)  θv, θu (rad)  a (cm)"});
    BuildDesignerTab();

    connect(DatabaseEditorTab, &QTabWidget::currentChanged, this,
            [this](int tab) { TabChanged(tab); });
    // The signal comes from the application and so reports widgets of other windows too;
    // isAncestorOf keeps the message line to the controls of this dialog. With this as the context
    // object Qt drops the connection when the dialog is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now)) FocusHelpShow();
    });
    // 編集 needs a file name to act on.
    connect(txtFile, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdEdit->setEnabled(!text.trimmed().isEmpty()); });
    FormOpen();
    // From here on a tab change or a click on a finish kind is taken as the user's.
    building_ = false;
}

frmDataBase::~frmDataBase() = default;

// exec returns when the dialog has closed, but the form is still alive on the stack, so Result can
// read its members and check box before it is destroyed.
DatabaseEditorResult frmDataBase::ShowEditor(QWidget* owner) {
    frmDataBase form(owner);
    form.setModal(true);
    form.exec();
    return form.Result();
}

DatabaseEditorResult frmDataBase::Result() const {
    // The path of the backup copy, empty when none could be made or when it has been put back,
    // together with the state of the project box. EditorCloseApply leaves both as they are, so
    // they can be read after closing.
    return {m_Destination, chkProject->isChecked()};
}

// ---------------------------------------------------------------------------
// building the window

void frmDataBase::HelpSet(QWidget* w, const QString& text) {
    // The text is looked up by widget, both for the mouse in eventFilter and for the focus in
    // FocusHelpShow. A second call for the same widget replaces its text.
    help_.insert(w, text);
    w->installEventFilter(this);
}

// A focused control without an entry yields an empty string, which clears the message line.
void frmDataBase::FocusHelpShow() { lblMsg->setText(help_.value(QApplication::focusWidget())); }

// Shows help for the control under the mouse ahead of that of the focused one, and selects the
// whole text of some boxes on focus. No event is swallowed here: each one goes on to QDialog.
bool frmDataBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        if (watched == DatabaseEditorTab->tabBar()) {
            lblMsg->clear();
        } else if (help_.contains(watched)) {
            lblMsg->setText(help_.value(watched));
        }
    } else if (event->type() == QEvent::Leave && help_.contains(watched)) {
        FocusHelpShow();  // the mouse has gone: the focused control's text again
    } else if (event->type() == QEvent::FocusIn && selectAllOnFocus_.contains(watched)) {
        // The cast holds because BuildGridTab puts only line edits into selectAllOnFocus_.
        TextSelectAll(static_cast<QWidget*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

// Tab 0 works on the list of registered files and not on the content of a database, so none of its
// actions sets modified or enters the undo history.
void frmDataBase::BuildFileTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* tree = new QTreeWidget(page);
    tree->setObjectName("lvwData0");
    tree->setHeaderLabels({"No", "ﾌｧｲﾙ名", "ﾒﾓ"});
    tree->setRootIsDecorated(false);
    // Several rows can be selected at once; cmdFileDel_Click removes them together.
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwData[0] = tree;
    HelpSet(tree, kGridHelp);
    connect(tree, &QTreeWidget::itemClicked, this, [this] { FileRowClick(); });
    grid->addWidget(tree, 0, 0, 1, 4);
    grid->addWidget(new QLabel("ﾌｧｲﾙ"), 1, 0);
    txtFile = new QLineEdit(page);
    grid->addWidget(txtFile, 1, 1, 1, 3);
    grid->addWidget(new QLabel("ﾒﾓ"), 2, 0);
    txtMemo = new QPlainTextEdit(page);
    // Tab moves on to the next control instead of being typed into the memo.
    txtMemo->setTabChangesFocus(true);
    grid->addWidget(txtMemo, 2, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    cmdOpen = new QPushButton("開く...");
    cmdEdit = new QPushButton("編集");
    cmdRegist = new QPushButton("登録");
    HelpSet(cmdOpen, "ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙ選択のﾀﾞｲｱﾛｸﾞを開きます。 ﾌｧｲﾙを選択してください。");
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdRegist);
    const char* captions[] = {"追加", "削除", "↑", "↓"};
    for (int i = 0; i < 4; ++i) {
        cmdFile[i] = new QPushButton(captions[i]);
        buttons->addWidget(cmdFile[i]);
    }
    HelpSet(cmdFile[0], "追加登録します。同一名称は不可、最終に追加します。");
    HelpSet(cmdFile[1], "No.番号のﾃﾞｰﾀを削除します。");
    HelpSet(cmdFile[2], "選択行を上に移動します。");
    HelpSet(cmdFile[3], "選択行を下に移動します。");
    grid->addLayout(buttons, 3, 0, 1, 4);
    // Ticking these boxes changes nothing yet. DatabaseSave and EditorCloseApply read them and
    // then set the default or the project's database.
    chkDefault = new QCheckBox("既定のﾃﾞｰﾀﾍﾞｰｽとして登録する");
    chkProject = new QCheckBox("ﾌﾟﾛｼﾞｪｸﾄ用ﾃﾞｰﾀﾍﾞｰｽとする");
    HelpSet(chkDefault, "ﾁｪｯｸを付けると 既定ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙとして登録して今後このﾌｧｲﾙを使用します。");
    grid->addWidget(chkDefault, 4, 0, 1, 2);
    grid->addWidget(chkProject, 4, 2, 1, 2);
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdRegist, &QPushButton::clicked, this, [this] { cmdRegist_Click(); });
    connect(cmdFile[0], &QPushButton::clicked, this, [this] { cmdFileAdd_Click(); });
    connect(cmdFile[1], &QPushButton::clicked, this, [this] { cmdFileDel_Click(); });
    // No GridMoved here, unlike the data grids: the order of the files is stored when
    // cmdRegist_Click runs, not when a database is saved.
    connect(cmdFile[2], &QPushButton::clicked, this, [this] { ListViewRowUp(lvwData[0]); });
    connect(cmdFile[3], &QPushButton::clicked, this, [this] { ListViewRowDown(lvwData[0]); });
    DatabaseEditorTab->addTab(page, "ﾌｧｲﾙ");
}

// Builds one data grid with a row of boxes beneath it and its five buttons. Column 0 is the No.
// and label i heads column i + 1, and the boxes follow the same numbering: with the two labels of
// grid 4 there are boxes 0, 1 and 2. GridRowToBoxes and GridRowEdit depend on this match.
void frmDataBase::BuildGridTab(int g, const QStringList& labels, const QStringList& notes) {
    // Tab captions by grid number. Entry 0 and entry 2 just keep the places, since the file and
    // finish tabs are built elsewhere.
    static const char* const kCaptions[] = {
        "",     "樹種",     "仕上げ",   "積載荷重",         "許容地耐力度",   "ｺﾝｸﾘｰﾄ",
        "鉄筋", "ﾍﾞｰｽ配筋", "主筋配筋", "剛性設計面材定数", "根太・垂木定数", "火打ち定数"};
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* tree = new QTreeWidget(page);
    tree->setObjectName(QString("lvwData%1").arg(g));
    QStringList headers{"No."};
    headers += labels;
    tree->setHeaderLabels(headers);
    tree->setRootIsDecorated(false);
    tree->setColumnWidth(0, TwipsToPixels(tree, 500));
    lvwData[g] = tree;
    HelpSet(tree, kGridHelp);
    connect(tree, &QTreeWidget::itemClicked, this, [this, g, tree](QTreeWidgetItem* item) {
        // The item index counts from 0, rows in this form count from 1.
        GridRowToBoxes(g, tree->indexOfTopLevelItem(item) + 1);
    });
    v->addWidget(tree, 1);
    for (const QString& note : notes) v->addWidget(new QLabel(note));
    auto* boxes = new QGridLayout;
    QStringList boxLabels{"No."};
    boxLabels += labels;
    if (g == 9) boxLabels[5] = "⊿Pv";
    for (int i = 0; i < boxLabels.size(); ++i) {
        auto* box = new QLineEdit(page);
        box->setObjectName(QString("txtData%1_%2").arg(g).arg(i));
        boxes->addWidget(new QLabel(boxLabels[i]), 0, i);
        boxes->addWidget(box, 1, i);
        txtData[g].push_back(box);
        // Commas separate the fields of a row text, so one inside a value would shift the fields
        // after it. CommaFree tests the complete text again before a row is edited, which also
        // covers a comma that did not come from a key press.
        CommaKeyRefuse(box);
    }
    v->addLayout(boxes);
    for (const BoxRule& r : RulesOf(g)) {
        QLineEdit* box = txtData[g][r.box];
        // The lambda keeps its own copy of the bound, because r ends with the loop while the check
        // lives as long as the box.
        LeaveCheckInstall(box, [box, upper = r.upper] { return NumberBoxPasses(box, upper); });
    }
    HelpSet(txtData[g][0], kNoHelp);
    if (g == 1) {
        const char* texts[] = {"樹種名称を入力してください。",
                               "圧縮に対する基準強度を N/cm^2単位で入力してください。",
                               "引張に対する基準強度を N/cm^2単位で入力してください。",
                               "曲げに対する基準強度を N/cm^2単位で入力してください。",
                               "せん断に対する基準強度を N/cm^2単位で入力してください。",
                               "めりこみに対する基準強度を N/cm^2単位で入力してください。",
                               "ﾔﾝｸﾞ係数を (x1000)N/cm^2単位で入力してください。"};
        // The texts start at the name, hence the shift by one: texts[0] belongs to box 1 and
        // texts[6] to box 7.
        for (int i = 0; i < 7; ++i) HelpSet(txtData[1][i + 1], texts[i]);
        for (int i = 4; i <= 7; ++i) {
            selectAllOnFocus_.insert(txtData[1][i]);
            // HelpSet has installed this filter already. Qt moves a filter installed again to the
            // front and does not run it twice, and the call keeps the selection working should the
            // help text go.
            txtData[1][i]->installEventFilter(this);
        }
    } else if (g == 3) {
        HelpSet(txtData[3][1], "室名を入力してください。 同一名は登録出来ません。");
        HelpSet(txtData[3][2], "床用積載荷重を N/m2単位で入力してください。");
        HelpSet(txtData[3][3], "架構用積載荷重を N/m2単位で入力してください");
        HelpSet(txtData[3][4], "地震用積載荷重を N/m2単位で入力してください。");
    } else if (g >= 4 && g <= 6) {
        HelpSet(txtData[g][1], kNameHelp);
        HelpSet(txtData[g][2], g == 4 ? "許容地耐力度を kN/m2単位で入力してください。"
                                      : "設計基準強度を N/mm2単位で入力してください。");
    } else if (g == 7 || g == 8) {
        HelpSet(txtData[g][1],
                g == 7 ? "呼び径-ﾋﾟｯﾁの名称を入力してください。 同一名は登録出来ません。"
                       : "本数-呼び径の名称を入力してください。 同一名は登録出来ません。");
        HelpSet(txtData[g][2], "断面積を cm2単位で入力してください。");
        HelpSet(txtData[g][3], "周長を cm単位で入力してください。");
    }
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"追加", "変更", "削除", "↑", "↓"};
    for (int i = 0; i < 5; ++i) {
        cmdRow[g][i] = new QPushButton(captions[i]);
        buttons->addWidget(cmdRow[g][i]);
    }
    HelpSet(cmdRow[g][0], "追加登録します。同一名称は不可、最終に追加します。");
    HelpSet(cmdRow[g][1], "変更登録します。");
    HelpSet(cmdRow[g][2], "No.番号のﾃﾞｰﾀを削除します。");
    HelpSet(cmdRow[g][3], "選択行を上に移動します。");
    HelpSet(cmdRow[g][4], "選択行を下に移動します。");
    // The lambdas carry the grid number, so one handler serves every grid built here; the command
    // constant picks add, change or delete.
    connect(cmdRow[g][0], &QPushButton::clicked, this, [this, g] { GridRowEdit(g, kRowAdd); });
    connect(cmdRow[g][1], &QPushButton::clicked, this, [this, g] { GridRowEdit(g, kRowChange); });
    connect(cmdRow[g][2], &QPushButton::clicked, this, [this, g] { GridRowEdit(g, kRowDelete); });
    connect(cmdRow[g][3], &QPushButton::clicked, this, [this, g] {
        // A move that did not happen, such as the first row going up, must not mark the grid as
        // edited.
        if (ListViewRowUp(lvwData[g])) GridMoved(g);
    });
    connect(cmdRow[g][4], &QPushButton::clicked, this, [this, g] {
        if (ListViewRowDown(lvwData[g])) GridMoved(g);
        if (g == 1 || (g >= 3 && g <= 6)) lvwData[g]->setFocus();
    });
    v->addLayout(buttons);
    const int index = DatabaseEditorTab->addTab(page, kCaptions[g]);
    Q_UNUSED(index);
}

// The finish tab shows one grid for six kinds of building part. Its columns and usable boxes
// change with the kind chosen in lstKind, so it has its own boxes and handlers in place of those
// from BuildGridTab.
void frmDataBase::BuildFinishTab() {
    auto* page = new QGroupBox("仕上げ　　　荷重単位 N/㎡");
    auto* v = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    lstKind = new QListWidget(page);
    // Row 0 to 5 of this list stands for finish kind 1 to 6; FinishKindClick adds the one.
    // Reordering the entries would attach the stored lists to other kinds.
    lstKind->addItems({"屋根", "床", "ﾊﾞﾙｺﾆｰ", "外壁", "内壁", "天井"});
    lstKind->setToolTip("部位を選択してください");
    top->addWidget(new QLabel("部位"));
    top->addWidget(lstKind);
    cmbLL = new QComboBox(page);
    cmbLL->setToolTip("積載荷重を選択してください");
    top->addWidget(cmbLL);
    v->addLayout(top);
    connect(lstKind, &QListWidget::currentRowChanged, this, [this] { FinishKindClick(); });
    // The list and box 5 follow each other. This direction listens to activated, which Qt sends
    // for a choice by the user and not for setCurrentIndex, so the handler of box 5 cannot set off
    // a loop.
    connect(cmbLL, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { txtFinish[5]->setText(QString::number(index)); });

    auto* tree = new QTreeWidget(page);
    tree->setObjectName("lvwData2");
    tree->setRootIsDecorated(false);
    lvwData[2] = tree;
    HelpSet(tree, kGridHelp);
    connect(tree, &QTreeWidget::itemClicked, this, [this, tree](QTreeWidgetItem* item) {
        FinishRowToBoxes(tree->indexOfTopLevelItem(item) + 1);
    });
    v->addWidget(tree, 1);

    auto* boxes = new QGridLayout;
    const char* labels[] = {"No.", "名称", "床用", "架構用", "地震用", "LL", "内訳", "種別"};
    for (int i = 0; i < 8; ++i) {
        lblFinish[i] = new QLabel(labels[i]);
        txtFinish[i] = new QLineEdit(page);
        txtFinish[i]->setObjectName(QString("txtFinish%1").arg(i));
        boxes->addWidget(lblFinish[i], 0, i);
        boxes->addWidget(txtFinish[i], 1, i);
        CommaKeyRefuse(txtFinish[i]);
    }
    // Boxes 2 to 4 hold loads and box 7 the kind of roof; the four share the bound 30000.
    for (int i : {2, 3, 4, 7}) {
        QLineEdit* box = txtFinish[i];
        LeaveCheckInstall(box, [box] { return NumberBoxPasses(box, 30000.0); });
    }
    v->addLayout(boxes);
    HelpSet(txtFinish[0], kNoHelp);
    HelpSet(txtFinish[1], kNameHelp);
    HelpSet(txtFinish[2], "床用荷重を入力してください。");
    HelpSet(txtFinish[3], "架構用荷重を入力してください");
    HelpSet(txtFinish[4], "地震用荷重を入力してください。");
    HelpSet(txtFinish[5], "積載荷重番号を入力するか 上のﾘｽﾄから選択してください。");
    HelpSet(txtFinish[7], "屋根の種別 ( 軽い屋根 = 1  重い屋根 = 2 )を入力してください。");
    connect(txtFinish[5], &QLineEdit::textChanged, this, [this] {
        // A number beyond the list leaves the selection alone. With four entries, 0 to 3 select
        // one, while 4, -1 or "1.5" do nothing.
        const auto n = WholeNumber(txtFinish[5]);
        if (n && *n >= 0 && *n < cmbLL->count()) cmbLL->setCurrentIndex(*n);
    });
    // Box 6 holds the note in its one-line stored form, txtNote shows it with its line breaks.
    // This handler carries it from the box to the note; FinishButton_Click carries it back.
    connect(txtFinish[6], &QLineEdit::textChanged, this, [this] {
        if (txtFinish[6]->isEnabled()) {
            const QString shown = Q(MemoFromStore(S(txtFinish[6]->text())));
            // Text that is already the same is not set again, since setPlainText would throw away
            // the cursor position and the undo history of the note.
            if (txtNote->toPlainText() != shown) txtNote->setPlainText(shown);
        } else {
            // A disabled box belongs to a kind without an editable note, so nothing of an earlier
            // row may stay visible.
            txtNote->clear();
        }
    });

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"追加", "変更", "削除", "↑", "↓"};
    for (int i = 0; i < 5; ++i) {
        cmdFinish[i] = new QPushButton(captions[i]);
        buttons->addWidget(cmdFinish[i]);
    }
    connect(cmdFinish[0], &QPushButton::clicked, this, [this] { FinishButton_Click(kRowAdd); });
    connect(cmdFinish[1], &QPushButton::clicked, this, [this] { FinishButton_Click(kRowChange); });
    connect(cmdFinish[2], &QPushButton::clicked, this, [this] { FinishButton_Click(kRowDelete); });
    connect(cmdFinish[3], &QPushButton::clicked, this, [this] {
        if (ListViewRowUp(lvwData[2])) GridMoved(2);
    });
    connect(cmdFinish[4], &QPushButton::clicked, this, [this] {
        if (ListViewRowDown(lvwData[2])) GridMoved(2);
    });
    v->addLayout(buttons);

    auto* noteRow = new QHBoxLayout;
    noteRow->addWidget(new QLabel("内訳"));
    txtNote = new QPlainTextEdit(page);
    txtNote->setTabChangesFocus(true);
    txtNote->setObjectName("txtNote");
    CommaKeyRefuse(txtNote);
    // The check itself passes for any text; it is used here as the moment of leaving, to hand the
    // focus to the list.
    LeaveCheckInstall(txtNote, [this] {
        lvwData[2]->setFocus();
        return true;
    });
    noteRow->addWidget(txtNote, 1);
    // The same width that cmdAlign_Click falls back to when the number typed is too small.
    txtWidth = new QLineEdit("65", page);
    cmdAlign = new QPushButton("=位置整形");
    noteRow->addWidget(txtWidth);
    noteRow->addWidget(cmdAlign);
    connect(cmdAlign, &QPushButton::clicked, this, [this] { cmdAlign_Click(); });
    v->addLayout(noteRow);
    DatabaseEditorTab->addTab(page, "仕上げ");
}

void frmDataBase::BuildBookTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    lstBook = new QListWidget(page);
    txtBook = new QLineEdit(page);
    CommaKeyRefuse(txtBook);
    HelpSet(lstBook, "計算書に参考図書として書かれます。");
    HelpSet(txtBook, "追加図書を入力してください。");
    v->addWidget(lstBook, 1);
    v->addWidget(txtBook);
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"追加 (&A)", "削除 (&D)", "ｺﾋﾟｰ (&C)", "↑", "↓"};
    const char* helps[] = {
        "参考図書として追加します。", "上のﾘｽﾄの選択されているものを削除します。",
        "上のﾘｽﾄの選択されているものを入力ﾎﾞｯｸｽにｺﾋﾟｰします。",
        "選択されているものを上に移動します。", "選択されているものを下に移動します。"};
    for (int i = 0; i < 5; ++i) {
        cmdBook[i] = new QPushButton(captions[i]);
        HelpSet(cmdBook[i], helps[i]);
        buttons->addWidget(cmdBook[i]);
        // The position of a button is its command number in BookCommand, so captions, helps and
        // the cases of that switch must keep one order.
        connect(cmdBook[i], &QPushButton::clicked, this, [this, i] { BookCommand(i); });
    }
    v->addLayout(buttons);
    DatabaseEditorTab->addTab(page, "参考図書");
}

void frmDataBase::BuildDeltaTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    const char* labels[] = {"長期　G+LL",      "長期　G+LL+0.7S",    "短期　G+LL+S",
                            "短期　G+LL+K",    "短期　G+LL+0.35S+K", "長期　G+LL",
                            "長期　G+LL+0.7S", "短期　G+LL+S",       "短期　G+LL+W",
                            "長期　G+LL",      "長期　G+LL+0.7S",    "短期　G+LL+S"};
    // The first and last index of each frame refer to labels, to txtDelta and to editDb->Delta
    // alike. Index 7 lies in the second frame, at row 7 - 5 = 2.
    const struct {
        const char* title;
        int first, last;
    } frames[] = {{"梁 ", 0, 4}, {"垂木・母屋", 5, 8}, {"根太", 9, 11}};
    auto* row = new QHBoxLayout;
    for (const auto& f : frames) {
        auto* box = new QGroupBox(f.title);
        auto* g = new QGridLayout(box);
        for (int k = f.first; k <= f.last; ++k) {
            txtDelta[k] = new QLineEdit(box);
            txtDelta[k]->setObjectName(QString("txtDelta%1").arg(k));
            g->addWidget(new QLabel(labels[k]), k - f.first, 0);
            g->addWidget(txtDelta[k], k - f.first, 1);
            // The filter lets digits and the decimal point through and refuses other characters, a
            // minus sign included.
            KeyFilterInstall(
                txtDelta[k], [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); },
                [this] { DeltaEdited(); });
            // textEdited fires for typing but not for setText, so TabShow can fill the boxes
            // without marking the limits as changed.
            connect(txtDelta[k], &QLineEdit::textEdited, this, [this] { DeltaEdited(); });
        }
        row->addWidget(box);
    }
    v->addLayout(row);
    v->addWidget(
        new QLabel("ﾔﾝｸﾞ係数100%でのｽﾊﾟﾝ比の分母値を入力(Ex 1/600 -->600)　"
                   "0以下の場合たわみの検討を行わない"));
    v->addStretch(1);
    DatabaseEditorTab->addTab(page, "たわみ制限");
}

void frmDataBase::BuildDesignerTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* frame = new QGroupBox("構造設計者");
    auto* g = new QGridLayout(frame);
    lstDesigner = new QListWidget(frame);
    txtDesignerName = new QLineEdit(frame);
    cmbQual = new QComboBox(frame);
    cmbQual->addItems({"( 1級 )建築士", "( 2級 )建築士", "( 木造 )建築士"});
    // No grade is chosen at first; RecordOf refuses index -1, so the user has to pick one.
    cmbQual->setCurrentIndex(-1);
    txtAuthority = new QLineEdit(frame);
    txtRegNo = new QLineEdit(frame);
    g->addWidget(new QLabel("登録氏名"), 0, 0);
    g->addWidget(lstDesigner, 1, 0, 4, 1);
    g->addWidget(new QLabel("氏名"), 0, 1);
    g->addWidget(txtDesignerName, 0, 2, 1, 3);
    g->addWidget(new QLabel("資格"), 1, 1);
    g->addWidget(cmbQual, 1, 2, 1, 3);
    g->addWidget(txtAuthority, 2, 1);
    g->addWidget(new QLabel("登録第"), 2, 2);
    g->addWidget(txtRegNo, 2, 3);
    g->addWidget(new QLabel("号"), 2, 4);
    // 登録, 変更 and 削除 of a list: buttons 0 to 2 of the list's command.
    auto commandRow = [this](std::array<QPushButton*, 3>& cmd, void (frmDataBase::*command)(int)) {
        // The designer and office lists share this builder; they differ in the button array that
        // is filled and the member function that gets the button number.
        const char* captions[] = {"登録", "変更", "削除"};
        auto* buttons = new QHBoxLayout;
        for (int i = 0; i < 3; ++i) {
            cmd[i] = new QPushButton(captions[i]);
            buttons->addWidget(cmd[i]);
            connect(cmd[i], &QPushButton::clicked, this,
                    [this, command, i] { (this->*command)(i); });
        }
        return buttons;
    };
    g->addLayout(commandRow(cmdDesigner, &frmDataBase::DesignerCommand), 4, 1, 1, 4);
    v->addWidget(frame);
    connect(lstDesigner, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 arrives when the list is cleared or loses its last entry. The boxes then keep
        // their text.
        if (!editDb || row < 0) return;
        // List row r shows record r + 1 of editDb. After the split field 0 is the name, 1 the
        // index of the grade, 2 the authority and 3 the number, in the order in which RecordOf
        // writes them.
        const auto f = RowFieldsOf("," + editDb->Designer(static_cast<int16_t>(row + 1)));
        // A record with fewer fields gives empty boxes for the missing ones instead of reading
        // past the end.
        auto at = [&](size_t i) { return i < f.size() ? Q(f[i]) : QString(); };
        txtDesignerName->setText(at(0));
        cmbQual->setCurrentIndex(f.size() > 1 ? static_cast<int>(Val(f[1])) : -1);
        txtAuthority->setText(at(2));
        txtRegNo->setText(at(3));
    });

    auto* office = new QGroupBox("事務所名　　　1つのみ登録可能");
    auto* o = new QGridLayout(office);
    lstOffice = new QListWidget(office);
    cmbOfficeQual = new QComboBox(office);
    cmbOfficeQual->addItems({"( 1級 )建築士事務所", "( 2級 )建築士事務所", "( 木造 )建築士事務所"});
    cmbOfficeQual->setCurrentIndex(-1);
    txtPref = new QLineEdit(office);
    txtOfficeNo = new QLineEdit(office);
    txtOfficeName = new QLineEdit(office);
    txtPost = new QLineEdit(office);
    txtAddress = new QLineEdit(office);
    txtTel = new QLineEdit(office);
    o->addWidget(new QLabel("登録事務所名"), 0, 0);
    o->addWidget(lstOffice, 1, 0, 6, 1);
    o->addWidget(cmbOfficeQual, 0, 1, 1, 4);
    o->addWidget(txtPref, 1, 1);
    o->addWidget(new QLabel("知事　登録第"), 1, 2);
    o->addWidget(txtOfficeNo, 1, 3);
    o->addWidget(new QLabel("号"), 1, 4);
    o->addWidget(new QLabel("事務所名"), 2, 1);
    o->addWidget(txtOfficeName, 2, 2, 1, 3);
    o->addWidget(new QLabel("郵便番号"), 3, 1);
    o->addWidget(txtPost, 3, 2, 1, 3);
    o->addWidget(new QLabel("所在地"), 4, 1);
    o->addWidget(txtAddress, 4, 2, 1, 3);
    o->addWidget(new QLabel("電話番号"), 5, 1);
    o->addWidget(txtTel, 5, 2, 1, 3);
    o->addLayout(commandRow(cmdOffice, &frmDataBase::OfficeCommand), 6, 1, 1, 4);
    v->addWidget(office);
    connect(lstOffice, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!editDb || row < 0) return;
        // Seven fields in the order OfficeCommand hands to RecordOf: name, grade, prefecture,
        // number, post code, address, telephone. A field added in one place has to be added in the
        // other as well.
        const auto f = RowFieldsOf("," + editDb->Office(static_cast<int16_t>(row + 1)));
        auto at = [&](size_t i) { return i < f.size() ? Q(f[i]) : QString(); };
        txtOfficeName->setText(at(0));
        cmbOfficeQual->setCurrentIndex(f.size() > 1 ? static_cast<int>(Val(f[1])) : -1);
        txtPref->setText(at(2));
        txtOfficeNo->setText(at(3));
        txtPost->setText(at(4));
        txtAddress->setText(at(5));
        txtTel->setText(at(6));
    });
    // A comma would split a record into other fields.
    for (QLineEdit* box : {txtDesignerName, txtAuthority, txtRegNo, txtPref, txtOfficeNo,
                           txtOfficeName, txtPost, txtAddress, txtTel}) {
        CommaKeyRefuse(box);
    }
    DatabaseEditorTab->addTab(page, "設計者");
}

// ---------------------------------------------------------------------------
// opening, files and registered databases

void frmDataBase::FormOpen() {
    modified = 0;
    for (QAction* a : {mnuSave, mnuSaveAs, mnuUndoSave, mnuUndo, mnuRedo}) a->setEnabled(false);
    pendingFinishKind = 0;
    currentFinishKind = 0;
    QTreeWidget* tree = lvwData[0];
    tree->clear();
    int n = 0;
    for (const RegisteredDatabase& r : RegisteredListLoad()) {
        new QTreeWidgetItem(tree, {QString::number(++n), Q(r.file), Q(r.memo)});
    }
    if (tree->topLevelItemCount() > 0) {
        ListViewRowSelect(tree, 1);
        // Qt sends itemClicked for the mouse only, so selecting the row in code has to be followed
        // by this call to fill the file and memo boxes.
        FileRowClick();
    }
    // Without a project the file box keeps the highlighted row's file, so
    // that 編集 acts on the row the user sees.
    if (VQdezeDado* doc = Document(); !doc) {
        chkProject->setChecked(false);
        chkProject->setEnabled(false);
    } else if (!doc->ProjectDataBase().empty()) {
        // The project's own database takes the place of the file of the highlighted row; the memo
        // box keeps that row's memo.
        txtFile->setText(Q(doc->ProjectDataBase()));
        chkProject->setChecked(true);
    }
    // Set here as well because textChanged stays silent when the text did not change, as with an
    // empty list and no project.
    cmdEdit->setEnabled(!txtFile->text().trimmed().isEmpty());
    // The data tabs need editDb. They stay hidden until cmdEdit_Click has read a file.
    for (int t = 1; t <= 14; ++t) DatabaseEditorTab->setTabVisible(t, false);
    DatabaseEditorTab->setCurrentIndex(0);
    currentTab = 0;
}

void frmDataBase::FileRowClick() {
    QTreeWidgetItem* item = lvwData[0]->currentItem();
    if (!item) return;
    txtFile->setText(item->text(1));
    // The list keeps a memo in its one-line stored form, the box shows it with line breaks.
    // cmdFileAdd_Click converts the other way.
    txtMemo->setPlainText(Q(MemoFromStore(S(item->text(2)))));
}

void frmDataBase::cmdFileAdd_Click() {
    QTreeWidget* tree = lvwData[0];
    const QString full = Q(RelPathToFull(S(txtFile->text())));
    if (!ListViewUniqueCheck(tree, full, 1, 0)) {
        MsgBox(kDuplicateName, kOkOnly + kInformation, kRegisterTitle);
        return;
    }
    // The tree owns an item constructed with it, and the count is taken before the item joins:
    // with three files the new row gets number 4.
    new QTreeWidgetItem(tree, {QString::number(tree->topLevelItemCount() + 1), txtFile->text(),
                               Q(MemoToStore(S(txtMemo->toPlainText())))});
    ListViewRenumber(tree);
}

void frmDataBase::cmdFileDel_Click() {
    QTreeWidget* tree = lvwData[0];
    // selectedItems returns a list of its own, so deleting items during the loop does not disturb
    // it, and a deleted item takes itself out of the tree. The files on disk are not touched.
    for (QTreeWidgetItem* item : tree->selectedItems()) delete item;
    ListViewRenumber(tree);
}

// Stores the list as it stands on screen, in its present order and in place of the former one.
// Additions, deletions and moves are lost unless this runs. The row number is not passed on, as it
// follows from the order.
void frmDataBase::cmdRegist_Click() {
    std::vector<RegisteredDatabase> rows;
    QTreeWidget* tree = lvwData[0];
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        rows.push_back({S(item->text(1)), S(item->text(2))});
    }
    RegisteredListStore(rows);
}

// Chooses a file and shows its memo, without loading its data; that is left to cmdEdit_Click.
// Unsaved edits are dealt with first, while EditedFile still names the file they belong to.
void frmDataBase::cmdOpen_Click() {
    if (editDb && !editDb->FileName().empty() && modified) {
        // Cancel (or a save that failed) keeps the edits and the file.
        const int answer =
            MsgBox("現在の " + editDb->FileName() + " は、変更されています\r\n保存しますか?",
                   kYesNoCancel + kInformation, "保存確認");
        if (answer == kResCancel) return;
        // Just kFailed stops here. With kGoOn the user has accepted that the file was not written,
        // and the choice of a new file goes on.
        if (answer == kResYes && DatabaseSave(EditedFile) == SaveResult::kFailed) return;
    }
    int filterIndex = 1;
    const std::string path =
        VQmyLib::ShowOpenFileDlg("データベース(*.vdb)|*.vdb", "",
                                 VQmyLib::MkFullPathName(ProgramFolder(), "database"), filterIndex);
    if (path.empty()) return;
    EditedFile = path;
    txtFile->setText(Q(path));
    std::string memo, key;
    try {
        key = FileTypeGet(path, memo);
    } catch (const std::exception&) {
        // A file that cannot be examined is treated like one of another type: the path stays in
        // the box and the memo is emptied.
        key.clear();
    }
    if (key == "DATABASE") {
        txtMemo->setPlainText(Q(MemoFromStore(memo)));
    } else {
        txtMemo->clear();
    }
    // Nothing of the database being edited may be written into the new file.
    modified = 0;
    mnuSave->setEnabled(false);
    mnuUndoSave->setEnabled(false);
}

// Puts edit marks, grids and undo history back to nothing. cmdEdit_Click calls it after a new
// database has been read and before the grids are filled, since it would wipe them otherwise. Grid
// 0, the list of files, is left out.
void frmDataBase::EditStateClear() {
    modified = 0;
    pendingFinishKind = 0;
    currentFinishKind = 0;
    for (int g = 1; g <= 11; ++g) {
        lvwData[g]->clear();
        // Without the mark an emptied grid is not taken for an edit; with it TabCommit would store
        // an empty list.
        SetListViewTag(lvwData[g], "");
    }
    bookChanged = false;
    deltaChanged = false;
    for (QAction* a : {mnuSave, mnuSaveAs, mnuUndoSave}) a->setEnabled(false);
    UndoMenuItem u, r;
    // UndoClear hands back menu items, but just the enabled state is refreshed here; the captions
    // are set at the next row edit.
    UndoClear(u, r);
    MenuUndoSync();
}

void frmDataBase::cmdEdit_Click() {
    const std::string file = RelPathToFull(S(txtFile->text().trimmed()));
    if (file.empty()) return;
    // Read into a new object; the one being edited stays until this succeeds.
    auto db = std::make_unique<VQdatabase>();
    db->SetFileName(file);
    // An empty name after SetFileName means that the path was not accepted. The database edited so
    // far is still in place.
    if (db->FileName().empty()) {
        MsgBox("ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙではないかもしれません。");
        return;
    }
    if (!db->Read()) return;
    // The name comes from the database object, so that later comparisons with FileName use the
    // same spelling.
    EditedFile = db->FileName();
    editDb = std::move(db);

    // The backup is made now, before any save of this session, so it holds the file as it was
    // opened. mnuUndoSave_Click writes it back.
    m_Destination = VQmyLib::MkFullPathName(WorkFolder, "database.vdb");
    std::string bytes, error;
    if (!ReadFileAll(EditedFile, bytes, &error) || !WriteFileAtomic(m_Destination, bytes, &error)) {
        // Without a backup copy there is nothing to restore.
        m_Destination.clear();
    }

    EditStateClear();
    cmbLL->clear();
    // Entry 0 means no live load, so the index of an entry equals the number kept in box 5, and
    // that box can select by index.
    cmbLL->addItem("0 : なし");
    for (int16_t n = 1; n <= editDb->LL().LLCount(); ++n) {
        cmbLL->addItem(QString::number(n) + " : " + Q(editDb->LL().LLname(n)));
    }
    // These grids are filled at once, the others when TabShow brings them up. Until then they are
    // empty and unmarked, so TabCommit leaves their lists in editDb alone even if the user saves
    // straight away.
    for (int g : {1, 3, 5, 6, 7}) TabGridFill(g);
    lstBook->clear();
    for (int16_t n = 1; n <= editDb->NoteCount(); ++n) lstBook->addItem(Q(editDb->NoteName(n)));
    DesignerListsFill();
    for (int t = 1; t <= 14; ++t) DatabaseEditorTab->setTabVisible(t, true);
    mnuSave->setEnabled(true);
    mnuSaveAs->setEnabled(true);
}

// Commits the tabs, writes the file and then updates the database in use. The target is tested for
// being empty or not: with a text the file is EditedFile, without one a dialog asks. kGoOn reports
// a failed write that the user chose to accept, so callers that clear modified must test for
// kSaved.
frmDataBase::SaveResult frmDataBase::DatabaseSave(const std::string& target) {
    if (!editDb) return SaveResult::kFailed;
    // The rows still in the widgets must reach editDb before Save writes it. One tab that cannot
    // be committed ends the save before the file is touched.
    for (int t = 1; t <= 14; ++t) {
        if (!TabCommit(t)) {
            MsgBox("更新失敗");
            return SaveResult::kFailed;
        }
    }
    try {
        // The dialog starts in the folder of the edited file, or in the database folder of the
        // program when that path has none.
        std::string folder = VQmyLib::MkDrvDirName(EditedFile);
        if (folder.empty()) folder = VQmyLib::MkFullPathName(ProgramFolder(), "database");
        std::string file;
        if (!target.empty()) {
            file = EditedFile;
        } else {
            // Cancelling the file dialog leads to a question, and the loop ends with a name or
            // with the user giving up.
            while (true) {
                file = VQmyLib::ShowSaveFileDlg("ﾃﾞｰﾀﾍﾞｰｽ(*.vdb)|*.vdb", "データベースの保存",
                                                folder, 1, "");
                if (!file.empty()) break;
                if (MsgBox("ｷｬﾝｾﾙされました\r\n再度実行しますか？", kYesNo + kInformation,
                           "データベースの保存") != kResYes) {
                    return SaveResult::kFailed;
                }
            }
        }
        if (VQmyLib::PathExt(file) != "vdb") {
            MsgBox("ファイル名が不適当です。");
            return SaveResult::kFailed;
        }
        editDb->SetMemo(MemoToStore(S(txtMemo->toPlainText())));
        // Save gets a string of its own, so the steps below keep working with the path that was
        // chosen.
        std::string written = file;
        if (!editDb->Save(written)) {
            const int answer =
                MsgBox("ﾃﾞｰﾀﾍﾞｰｽの保存に失敗しました。\r\n\r\n終了しますか", kYesNo + kQuestion);
            return answer == kResYes ? SaveResult::kGoOn : SaveResult::kFailed;
        }
        // This must come before the comparison with file further down: a ticked box makes the
        // saved file the one in use, and that comparison then reloads it.
        if (chkDefault->isChecked() || chkProject->isChecked()) DatabaseFilePath = file;
        if (VQdezeDado* doc = Document(); doc && chkProject->isChecked()) {
            doc->ProjectDataBase(file);
        }
        if (chkDefault->isChecked()) {
            Platform::Settings().Save("File", "TmpDataBaseFile", DatabaseFilePath);
        }
        // The database in use is loaded anew if it is the file just written; otherwise the program
        // would go on with the old values.
        if (file == DatabaseFilePath) MaterialDatabaseLoad(file);
        return SaveResult::kSaved;
    } catch (const std::exception&) {
        return SaveResult::kFailed;
    }
}

void frmDataBase::mnuSave_Click() {
    // A failed write that the user let pass is not a save: the edits stay marked.
    if (DatabaseSave(EditedFile) != SaveResult::kSaved) return;
    // Going back is offered once a save has happened and the backup from cmdEdit_Click is still on
    // disk.
    mnuUndoSave->setEnabled(!m_Destination.empty() && VQmyLib::ExistFile(m_Destination, false));
    modified = 0;
}

void frmDataBase::mnuSaveAs_Click() {
    // The menu item for undoing a save is not switched on here, since the backup belongs to
    // EditedFile and this save may have gone elsewhere.
    if (DatabaseSave("") == SaveResult::kSaved) modified = 0;
}

void frmDataBase::mnuUndoSave_Click() {
    std::string bytes, error;
    // The write runs only after the backup was read, so an unreadable backup cannot empty the
    // edited file. Whichever step fails leaves its message in error.
    if (!ReadFileAll(m_Destination, bytes, &error) || !WriteFileAtomic(EditedFile, bytes, &error)) {
        MsgBox(error);
        return;
    }
    mnuUndoSave->setEnabled(false);
    // The backup serves once; Result then reports an empty path.
    m_Destination.clear();
}

// Settles unsaved edits, then the default and project databases. False means that the dialog has
// to stay open. Answering No drops the edits, as editDb is released below without being written.
bool frmDataBase::EditorCloseApply() {
    if (modified) {
        // Cancel is the way back to the editor, as is a save that failed.
        const int answer =
            MsgBox("変更されています\r\n保存しますか？", kYesNoCancel + kInformation, "保存確認");
        if (answer == kResCancel) return false;
        if (answer == kResYes && DatabaseSave(EditedFile) == SaveResult::kFailed) return false;
    }
    std::string candidate;
    const bool ticked = chkDefault->isChecked() || chkProject->isChecked();
    // A path that no longer exists on disk must not become the default or the project's database.
    if (!EditedFile.empty() && VQmyLib::ExistFile(EditedFile, false)) {
        candidate = EditedFile;
        if (ticked) {
            DatabaseFilePath = EditedFile;
            if (chkDefault->isChecked()) {
                Platform::Settings().Save("File", "TmpDataBaseFile", EditedFile);
            }
            // Only a chosen database replaces the one in use.
            VQdatabase* global = MaterialDatabase();
            // A save just before may have loaded this file already through DatabaseSave; the
            // comparison of names avoids loading it twice.
            if (!global || global->FileName() != EditedFile) MaterialDatabaseLoad(EditedFile);
        }
    }
    if (VQdezeDado* doc = Document()) {
        // An unticked box takes the project's own database away. A ticked box without a usable
        // file leaves the project's entry as it is.
        if (!chkProject->isChecked()) {
            doc->ProjectDataBase("");
        } else if (!candidate.empty()) {
            doc->ProjectDataBase(candidate);
        }
    }
    // Once editDb is gone, late signals from the tabs find it null and return.
    editDb.reset();
    return true;
}

// Escape, the close box and 閉じる all end here, with the same question.
void frmDataBase::reject() {
    // closed_ keeps a second call from asking and applying once more. Returning without
    // QDialog::reject keeps the window open.
    if (!closed_) {
        if (!EditorCloseApply()) return;
        closed_ = true;
    }
    QDialog::reject();
}

// ---------------------------------------------------------------------------
// data tabs

// Every edit that saving would write counts as a change, so that closing
// asks before it is lost.
void frmDataBase::GridMoved(int grid) {
    SetListViewTag(lvwData[grid], "1");
    // A save commits the grid and sets pendingFinishKind to 0 while the same kind stays on screen.
    // The next edit has to name the kind again, or TabCommit would call FinishReg with 0 and the
    // rows would not be stored.
    if (grid == 2) pendingFinishKind = currentFinishKind;
    modified = -1;
}

void frmDataBase::BooksChanged() {
    bookChanged = true;
    modified = -1;
}

void frmDataBase::DeltaEdited() {
    deltaChanged = true;
    modified = -1;
}

// The number of columns after the No. column. For the finish grid it follows the kind on screen
// and counts the fields of the stored record, hidden columns included, so currentFinishKind must
// still belong to the rows being read.
int frmDataBase::GridColumns(int grid) const {
    if (grid == 2) return FinishRecordFieldCount(currentFinishKind);
    return GridColumnCount(grid);
}

ListRows frmDataBase::GridRows(int grid) const {
    ListRows rows;
    const QTreeWidget* tree = lvwData[grid];
    const int k = GridColumns(grid);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        std::vector<std::string> row;
        // The loop includes k: a row has the No. text in front and then k values, k + 1 texts in
        // total. A column without text gives an empty string.
        for (int c = 0; c <= k; ++c) row.push_back(S(item->text(c)));
        rows.rows.push_back(std::move(row));
    }
    return rows;
}

// Refilling keeps the edit mark of the grid. UndoApply relies on that, while TabGridFill and
// FinishDataSet clear the mark afterwards because their rows come from editDb.
void frmDataBase::RowsToGrid(int grid, const ListRows& rows) {
    QTreeWidget* tree = lvwData[grid];
    const QString tag = ListViewTag(tree);
    tree->clear();
    for (const auto& row : rows.rows) {
        auto* item = new QTreeWidgetItem(tree);
        for (size_t c = 0; c < row.size(); ++c) item->setText(static_cast<int>(c), Q(row[c]));
    }
    SetListViewTag(tree, tag);
}

// Replaces the rows on screen with those of editDb. Edits not yet committed are lost, so commit
// the grid first.
void frmDataBase::TabGridFill(int grid) {
    if (!editDb || grid == 0) return;
    if (grid == 2) {
        FinishDataSet(currentFinishKind);
        return;
    }
    RowsToGrid(grid, TabGridRows(*editDb, grid));
    SetListViewTag(lvwData[grid], "");
}

void frmDataBase::GridRowToBoxes(int grid, int row) {
    if (grid == 2) {
        FinishRowToBoxes(row);
        return;
    }
    QTreeWidget* tree = lvwData[grid];
    // Rows count from 1. For a row outside the list, such as row 1 of an empty grid, the boxes
    // keep what they hold.
    if (row < 1 || row > tree->topLevelItemCount()) return;
    QTreeWidgetItem* item = tree->topLevelItem(row - 1);
    auto& boxes = txtData[grid];
    boxes[0]->setText(QString::number(row));
    for (size_t c = 1; c < boxes.size(); ++c) boxes[c]->setText(item->text(static_cast<int>(c)));
}

// The old tab is committed before currentTab changes and before TabShow refills a grid from
// editDb, so edited rows survive leaving the tab and coming back.
void frmDataBase::TabChanged(int tab) {
    if (building_ || tab == currentTab) return;
    TabCommit(currentTab);  // a failure shows when saving
    UndoMenuItem u, r;
    // The history describes rows of the grid being left; applied to another grid it would change
    // the wrong rows.
    UndoClear(u, r);
    MenuUndoSync();
    currentTab = tab;
    TabShow(tab);
}

void frmDataBase::TabShow(int tab) {
    if (!editDb) return;
    const int grid = GridOfTab(tab);
    if (grid != 0 && grid != 2) {
        TabGridFill(grid);
        lvwData[grid]->setFocus();
        GridRowToBoxes(grid, 1);
    } else if (tab == 2) {
        lstKind->setFocus();
        // setCurrentRow sends no signal when the row is already current, so with row 0 selected
        // the handler is called directly. In the other case the signal brings it about.
        if (lstKind->currentRow() == 0) {
            FinishKindClick();
        } else {
            lstKind->setCurrentRow(0);
        }
    } else if (tab == 9) {
        TabCommit(9);
        lstBook->setFocus();
    } else if (tab == 10) {
        for (int k = 0; k < 12; ++k) txtDelta[k]->setText(QString::number(editDb->Delta(k)));
    } else if (tab == 14) {
        DesignerListsFill();
    }
}

// Moves what a tab's widgets hold into editDb if it was edited. True also means that there was
// nothing to do; false means that the values were refused or an exception came up, and
// DatabaseSave then stops. Tab 14 needs no branch, as its commands change editDb at once.
bool frmDataBase::TabCommit(int tab) {
    if (!editDb) return true;
    try {
        const int grid = GridOfTab(tab);
        // Tested ahead of the general grid branch, because the finish rows have to be stored under
        // the kind they were edited for.
        if (tab == 2) {
            FinishReg(pendingFinishKind);
        } else if (grid != 0) {
            // An emptied grid is committed too: its list becomes empty.
            if (!IsMarked(lvwData[grid])) return true;
            GridCommit(*editDb, grid, GridRows(grid));
        } else if (tab == 9) {
            if (bookChanged) {
                std::vector<std::string> lines;
                for (int i = 0; i < lstBook->count(); ++i)
                    lines.push_back(S(lstBook->item(i)->text()));
                editDb->NoteReSet(lines);
                bookChanged = false;
            }
        } else if (tab == 10) {
            if (deltaChanged) {
                std::array<std::string, 12> boxes;
                for (int k = 0; k < 12; ++k) boxes[k] = S(txtDelta[k]->text().trimmed());
                if (!DeflectionCommit(*editDb, boxes)) return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Looks for a comma in the complete text of a line or note box; a widget of another type counts as
// empty and passes. On a comma the box gets the focus, so the user lands where the correction is
// needed.
bool frmDataBase::CommaFree(QWidget* box) {
    QString text;
    if (auto* line = qobject_cast<QLineEdit*>(box)) text = line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) text = plain->toPlainText();
    if (!text.contains(QLatin1Char(','))) return true;
    // The comma is handed to the key check as though it had just been typed.
    int key = ',';
    CommaKeyCheck(key);
    box->setFocus();
    return false;
}

// Tests the boxes before a row is added or changed. Commas come first in every box, then the
// numbers; the first box that fails gets the focus and ends the test.
bool frmDataBase::GridBoxesValid(int grid) {
    for (QLineEdit* box : txtData[grid]) {
        if (!CommaFree(box)) return false;
    }
    for (const BoxRule& r : RulesOf(grid)) {
        if (r.box == 0) continue;  // the No. box is checked where it is used
        QLineEdit* box = txtData[grid][r.box];
        if (!NumberBoxPasses(box, r.upper)) {
            box->setFocus();
            return false;
        }
    }
    return true;
}

// Called after each step that changes or clears the history, so that the two menu items follow it.
void frmDataBase::MenuUndoSync() {
    mnuUndo->setEnabled(UndoEnabled());
    mnuRedo->setEnabled(RedoEnabled());
}

// Adds, changes or deletes one row from the boxes and passes the row text before and after to the
// undo history. The edit stays in the grid until TabCommit runs. An early return leaves history
// and modified alone.
void frmDataBase::GridRowEdit(int grid, int command) {
    if (!editDb) return;
    QTreeWidget* tree = lvwData[grid];
    auto& boxes = txtData[grid];
    std::string before, after;
    if (command == kRowAdd) {
        if (!GridBoxesValid(grid)) return;
        if (!ListViewUniqueCheck(tree, boxes[1]->text(), 1, 0)) {
            MsgBox(kDuplicateName, kOkOnly + kInformation, kRegisterTitle);
            return;
        }
        // An add ignores the number typed and goes to the end: with three rows the box and the new
        // row show 4.
        boxes[0]->setText(QString::number(tree->topLevelItemCount() + 1));
        auto* item = new QTreeWidgetItem(tree);
        item->setText(0, boxes[0]->text());
        for (size_t c = 1; c < boxes.size(); ++c)
            item->setText(static_cast<int>(c), boxes[c]->text());
        after = S(ListViewRowText(item, ","));
    } else if (command == kRowChange) {
        const auto n = WholeNumber(boxes[0]);
        if (!n || *n < 1) return;
        if (!GridBoxesValid(grid)) return;
        const int rowsBefore = tree->topLevelItemCount();
        if (rowsBefore == 0) new QTreeWidgetItem(tree, {"1"});
        if (*n > rowsBefore) {
            QApplication::beep();
            return;
        }
        QTreeWidgetItem* item = tree->topLevelItem(*n - 1);
        before = S(ListViewRowText(item, ","));
        const int k = GridColumnCount(grid);
        // Column c takes box c. The No. column is left out here; ListViewRenumber sees to it at
        // the end.
        for (int c = 1; c <= k; ++c) item->setText(c, boxes[c]->text());
        after = S(ListViewRowText(item, ","));
    } else {
        const auto n = WholeNumber(boxes[0]);
        if (!n || *n < 1 || *n > tree->topLevelItemCount()) return;
        QTreeWidgetItem* item = tree->topLevelItem(*n - 1);
        // The text has to be read before the item is deleted, or undo would have nothing to bring
        // back. The other boxes are not checked, as a delete uses the number alone.
        before = S(ListViewRowText(item, ","));
        delete item;
    }
    UndoCaptionsSet(mnuUndo, mnuRedo, before, after, command);
    MenuUndoSync();
    modified = -1;
    // After a delete the rows below close up: without row 2 of four, the former rows 3 and 4
    // become 2 and 3.
    ListViewRenumber(tree);
}

// Direction 1 undoes and 0 redoes. The rows are copied out of the grid, changed by UndoListApply
// and written back whole. Tabs without a grid just refresh the menu.
void frmDataBase::UndoApply(int16_t direction) {
    const int grid = GridOfTab(currentTab);
    if (grid == 0 || !editDb) {
        MenuUndoSync();
        return;
    }
    ListRows rows = GridRows(grid);
    const int16_t row = UndoListApply(direction, rows);
    RowsToGrid(grid, rows);
    ListViewRenumber(lvwData[grid]);
    if (grid == 2) pendingFinishKind = currentFinishKind;
    modified = -1;
    // A row number above 0 names the row concerned, and the boxes then show it; otherwise they
    // stay as they are.
    if (row > 0) GridRowToBoxes(grid, row);
    MenuUndoSync();
}

// ---------------------------------------------------------------------------
// finish tab

void frmDataBase::FinishKindClick() {
    if (building_ || !editDb) return;
    const int row = lstKind->currentRow();
    if (row < 0) return;
    const auto kind = static_cast<int16_t>(row + 1);
    // Kinds 1 to 3 have a live load box; for the others the list of loads has no use.
    cmbLL->setEnabled(kind <= 3);
    // The order matters. FinishReg reads the grid through GridColumns, which looks at
    // currentFinishKind, so the old rows must be stored before the new kind is set and before
    // FinishDataSet replaces them.
    if (pendingFinishKind != 0) FinishReg(pendingFinishKind);
    currentFinishKind = kind;
    pendingFinishKind = kind;
    FinishDataSet(kind);
    UndoMenuItem u, r;
    UndoClear(u, r);
    MenuUndoSync();
}

// Sets columns, widths and usable boxes for currentFinishKind and empties the grid. It has to run
// before rows are filled in, since each group of kinds has its own columns.
void frmDataBase::FinishGridSetup() {
    const int16_t kind = currentFinishKind;
    QTreeWidget* tree = lvwData[2];
    // The room left for the columns after a fixed reserve, at least 100 pixels. With w = 500,
    // kinds 1 to 3 get five columns of 100, kinds 4 and 5 get 250, 125 and 125.
    const int w = std::max(tree->viewport()->width() - TwipsToPixels(tree, 850), 100);
    QStringList headers{"No."};
    std::vector<int> widths{TwipsToPixels(tree, 500)};
    std::vector<int> enabled;
    if (kind >= 1 && kind <= 3) {
        // A width of 0 hides a column. Its text is still in the row, so GridRows hands it to the
        // commit.
        headers += {"名称", "床用", "架構用", "地震用", "LL", "内訳", "種別"};
        widths.insert(widths.end(), {w / 5, w / 5, w / 5, w / 5, w / 5, 0, 0});
        enabled =
            kind == 1 ? std::vector<int>{1, 2, 3, 4, 5, 6, 7} : std::vector<int>{1, 2, 3, 4, 5, 6};
    } else if (kind == 4 || kind == 5) {
        headers += {"名称", "架構用", "地震用", "LL", "種別"};
        widths.insert(widths.end(), {w / 2, w / 4, w / 4, 0, 0});
        // These are box numbers, not columns: columns 1 to 4 of kinds 4 and 5 belong to boxes 1,
        // 3, 4 and 6, as in FinishRowToBoxes.
        enabled = {1, 3, 4, 6};
    } else {
        headers += {"名称", "", ""};  // note and kind, kept as read
        widths.insert(widths.end(), {w, 0, 0});
        enabled = {1};
    }
    tree->clear();
    tree->setColumnCount(static_cast<int>(headers.size()));
    tree->setHeaderLabels(headers);
    for (size_t c = 0; c < widths.size(); ++c) {
        tree->setColumnHidden(static_cast<int>(c), widths[c] == 0);
        if (widths[c] > 0) tree->setColumnWidth(static_cast<int>(c), widths[c]);
    }
    for (int i = 1; i <= 7; ++i) {
        const bool on = std::find(enabled.begin(), enabled.end(), i) != enabled.end();
        // Enabling comes before clearing, because the handler of box 6 looks at that state to
        // decide whether the note is shown or emptied.
        txtFinish[i]->setEnabled(on);
        lblFinish[i]->setEnabled(on);
        if (kind != 6 || i >= 2) txtFinish[i]->clear();
    }
}

void frmDataBase::FinishDataSet(int16_t kind, int16_t /*unused*/) {
    if (!editDb) return;
    // The setup goes by currentFinishKind and the rows by the argument, so the caller must have
    // made both the same.
    FinishGridSetup();
    txtFinish[6]->setEnabled(kind != 6);
    RowsToGrid(2, FinishGridRows(*editDb, kind));
    SetListViewTag(lvwData[2], "");
    // Shows the first row. With an empty list the boxes stay as FinishGridSetup left them.
    FinishRowToBoxes(1);
}

// Stores the finish rows under the given kind if they were edited, and removes the mark so that
// they are not stored again. The pending kind is reset in either case.
void frmDataBase::FinishReg(int16_t kind) {
    if (editDb && kind != 0 && IsMarked(lvwData[2])) {
        FinishCommit(*editDb, kind, GridRows(2));
        SetListViewTag(lvwData[2], "");
    }
    pendingFinishKind = 0;
}

void frmDataBase::FinishRowToBoxes(int row) {
    QTreeWidget* tree = lvwData[2];
    if (row < 1 || row > tree->topLevelItemCount()) return;
    QTreeWidgetItem* item = tree->topLevelItem(row - 1);
    txtFinish[0]->setText(QString::number(row));
    if (currentFinishKind == 4 || currentFinishKind == 5) {
        // Box for column 1 to 4. FinishRowEdit collects its values in the same order; if one
        // changes, the other must too, or loads and note would swap places.
        const int to[] = {1, 3, 4, 6};
        for (int c = 1; c <= 4; ++c) txtFinish[to[c - 1]]->setText(item->text(c));
    } else {
        const int k = FinishFieldCount(currentFinishKind);
        // Setting box 5 also moves the list of loads, and setting box 6 fills the note, through
        // their textChanged handlers.
        for (int c = 1; c <= k; ++c) txtFinish[c]->setText(item->text(c));
    }
}

void frmDataBase::FinishButton_Click(int command) {
    // The note is edited in txtNote, but FinishRowEdit takes its values from box 6, so the text is
    // brought there first in its one-line form. A delete does not read the values.
    if (command != kRowDelete) txtFinish[6]->setText(Q(MemoToStore(S(txtNote->toPlainText()))));
    FinishRowEdit(command);
}

bool frmDataBase::FinishBoxesValid() {
    for (QLineEdit* box : txtFinish) {
        // Disabled boxes are passed over: the kind on screen does not use them, and the user could
        // not correct them.
        if (box->isEnabled() && !CommaFree(box)) return false;
    }
    if (!CommaFree(txtNote)) return false;
    for (int i : {2, 3, 4, 7}) {
        if (txtFinish[i]->isEnabled() && !NumberBoxPasses(txtFinish[i], 30000.0)) {
            txtFinish[i]->setFocus();
            return false;
        }
    }
    return true;
}

// The finish tab's counterpart of GridRowEdit. It differs in mapping boxes to columns by kind, in
// checking the name on a change as well, and in noting the kind that the edits belong to.
void frmDataBase::FinishRowEdit(int command) {
    if (!editDb || currentFinishKind == 0) return;
    QTreeWidget* tree = lvwData[2];
    const int16_t kind = currentFinishKind;
    const bool wall = kind == 4 || kind == 5;
    const int k = FinishFieldCount(kind);
    if (command != kRowDelete && !FinishBoxesValid()) return;
    const int rowsBefore = tree->topLevelItemCount();
    // An empty list gets a blank row 1, which an add then fills in instead of appending.
    // rowsBefore keeps the count without it.
    if (rowsBefore == 0) new QTreeWidgetItem(tree, {"1"});
    const QString noText = txtFinish[0]->text().trimmed();
    // A fraction goes to the nearest whole number and a half to the even one: "2.4" and "2.5" give
    // 2, "3.5" gives 4. Text that is no number gives 0 and is refused.
    const int n = IsNumeric(S(noText)) ? static_cast<int>(RoundHalfEven(Val(S(noText)))) : 0;
    if (n <= 0) {
        MsgBox(kRowNumberRefusal, kOkOnly + kCritical, kRegisterTitle);
        return;
    }
    // The values of the boxes in column order.
    std::vector<QString> values;
    if (wall) {
        for (int i : {1, 3, 4, 6}) values.push_back(txtFinish[i]->text());
    } else {
        for (int i = 1; i <= k; ++i) values.push_back(txtFinish[i]->text());
    }
    auto setRow = [&](QTreeWidgetItem* item) {
        // Needs at least k entries in values, which for kinds 4 and 5 are the four collected
        // above. Columns beyond k keep their text, so for kind 6 the note and kind read from the
        // database survive.
        for (int c = 1; c <= k; ++c) item->setText(c, values[c - 1]);
    };
    std::string before, after;
    if (command == kRowChange) {
        // Compared with the count before the blank row was put in, so in an empty list there is
        // nothing to change and the user hears a beep.
        if (n > rowsBefore) {
            QApplication::beep();
            return;
        }
        // Two rows of one name: the list would keep only the first at commit.
        if (!ListViewUniqueCheck(tree, values[0], 1, n)) {
            MsgBox(kDuplicateName, kOkOnly + kInformation, kRegisterTitle);
            return;
        }
        QTreeWidgetItem* item = tree->topLevelItem(n - 1);
        before = S(ListViewRowText(item, ","));
        setRow(item);
        after = S(ListViewRowText(item, ","));
    } else if (command == kRowAdd) {
        if (!ListViewUniqueCheck(tree, values[0], 1, 0)) {
            MsgBox(kDuplicateName, kOkOnly + kInformation, kRegisterTitle);
            return;
        }
        QTreeWidgetItem* item = tree->topLevelItem(0);
        // Row 1 is reused only if it is the single row and has no name; in any other case the new
        // values go to the end.
        if (tree->topLevelItemCount() > 1 || !item->text(1).trimmed().isEmpty()) {
            item = new QTreeWidgetItem(tree);
            // The item is already in the tree, so the count includes it: after three rows this
            // gives 4.
            item->setText(0, QString::number(tree->topLevelItemCount()));
        }
        setRow(item);
        txtFinish[0]->setText(item->text(0));
        after = S(ListViewRowText(item, ","));
    } else {
        if (n > tree->topLevelItemCount()) return;
        QTreeWidgetItem* item = tree->topLevelItem(n - 1);
        before = S(ListViewRowText(item, ","));
        delete item;
    }
    UndoCaptionsSet(mnuUndo, mnuRedo, before, after, command);
    MenuUndoSync();
    ListViewRenumber(tree);
    modified = -1;
    // The grid holds edits of the current kind until they are committed.
    pendingFinishKind = currentFinishKind;
}

void frmDataBase::cmdAlign_Click() {
    const int typed = static_cast<int>(Val(S(txtWidth->text())));
    // Widths of 64 or less, an empty box among them, become 65: "80" gives 80, "40" gives 65.
    const int width = typed > 64 ? typed : 65;
    // Only the note on screen changes. The row gets the aligned text when the add or change button
    // is pressed.
    txtNote->setPlainText(Q(AlignNoteColumns(S(txtNote->toPlainText()), "=", width, "\n")));
}

// ---------------------------------------------------------------------------
// reference books, designers and office

void frmDataBase::BookCommand(int command) {
    const int row = lstBook->currentRow();
    switch (command) {
        case 0:
            if (txtBook->text().isEmpty() || !CommaFree(txtBook)) return;
            lstBook->addItem(txtBook->text());
            BooksChanged();
            break;
        case 1:
            if (row < 0) return;
            // takeItem hands the item over to the caller, so it has to be deleted here.
            delete lstBook->takeItem(row);
            BooksChanged();
            break;
        case 2:
            if (row < 0) return;
            txtBook->setText(lstBook->item(row)->text());
            break;
        case 3:
            if (row < 0) return;
            // A result above 0 means that the entry moved; at the top of the list nothing is
            // marked.
            if (ListBoxItemUp(lstBook) > 0) BooksChanged();
            break;
        case 4:
            if (row < 0) return;
            if (ListBoxItemDown(lstBook) > 0) BooksChanged();
            break;
        default:
            break;
    }
}

// Lists the names of offices and designers in the order of their records, so that row r belongs to
// record r + 1. The handlers and commands of both lists count on this.
void frmDataBase::DesignerListsFill() {
    if (!editDb) return;
    lstOffice->clear();
    for (int16_t n = 1; n <= editDb->OfficeCount(); ++n) {
        // Field 1 is the name, as Parse counts from 1.
        lstOffice->addItem(Q(VQmyLib::Parse(editDb->Office(n), 1, ",")));
    }
    lstDesigner->clear();
    for (int16_t n = 1; n <= editDb->DesignersCount(); ++n) {
        lstDesigner->addItem(Q(VQmyLib::Parse(editDb->Designer(n), 1, ",")));
    }
    // Selecting the first row sends currentRowChanged, which fills the boxes beside the list.
    if (lstOffice->count() > 0) lstOffice->setCurrentRow(0);
    if (lstDesigner->count() > 0) lstDesigner->setCurrentRow(0);
}

namespace {

// The record of the boxes, or nothing after the message naming what is missing.
std::optional<std::string> RecordOf(const std::vector<QLineEdit*>& boxes, QComboBox* grade,
                                    const char* gradeMessage, QWidget* form) {
    std::vector<std::string> fields;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // The grade goes in as the second field, right after the name: boxes "A", "B", "12" with
        // grade index 0 give "A,0,B,12". A missing grade puts -1 here for the moment, but the test
        // after the loop then returns no record.
        if (i == 1) fields.push_back(std::to_string(grade->currentIndex()));
        // Every box is required. The first one that is empty or holds a comma ends the work and
        // gets the focus.
        if (boxes[i]->text().isEmpty()) {
            MsgBox("ﾃﾞｰﾀ必須");
            boxes[i]->setFocus();
            return std::nullopt;
        }
        if (boxes[i]->text().contains(QLatin1Char(','))) {
            int key = ',';
            CommaKeyCheck(key);
            boxes[i]->setFocus();
            return std::nullopt;
        }
        fields.push_back(S(boxes[i]->text()));
    }
    if (grade->currentIndex() < 0) {
        MsgBox(gradeMessage);
        grade->setFocus();
        return std::nullopt;
    }
    Q_UNUSED(form);
    std::string record;
    for (size_t i = 0; i < fields.size(); ++i) record += (i ? "," : "") + fields[i];
    return record;
}

}  // namespace

// Commands 0, 1 and 2 are register, change and delete, in the order of the buttons. They change
// editDb at once, without undo and without waiting for TabCommit.
void frmDataBase::DesignerCommand(int command) {
    if (!editDb) return;
    const int selected = lstDesigner->currentRow();
    if (command == 2) {
        if (selected < 0) return;
        // The selected record itself, whatever the name box now holds.
        editDb->DesignerRemove(static_cast<int16_t>(selected + 1));
        delete lstDesigner->takeItem(selected);
        // The last entry becomes current, and its record appears in the boxes. An emptied list
        // leaves the boxes as they are.
        if (lstDesigner->count() > 0) lstDesigner->setCurrentRow(lstDesigner->count() - 1);
    } else {
        if (command == 1 && selected < 0) return;
        const auto record = RecordOf({txtDesignerName, txtAuthority, txtRegNo}, cmbQual,
                                     "資格種別選択ください。", this);
        if (!record) return;
        if (command == 0) {
            editDb->DesignersAdd(*record);
            // The list shows the name alone and grows at the end; its rows must stay in step with
            // the record numbers, since the position is how a record is found.
            lstDesigner->addItem(txtDesignerName->text());
            lstDesigner->setCurrentRow(lstDesigner->count() - 1);
        } else {
            editDb->SetDesigner(static_cast<int16_t>(selected + 1), *record);
            lstDesigner->item(selected)->setText(txtDesignerName->text());
        }
    }
    // The database object carries a change mark of its own besides that of the form; closing asks
    // because of modified.
    editDb->SetModify(-1);
    modified = -1;
}

// Works like DesignerCommand on the office list, with more boxes per record.
void frmDataBase::OfficeCommand(int command) {
    if (!editDb) return;
    const int selected = lstOffice->currentRow();
    if (command == 2) {
        if (selected < 0) return;
        editDb->OfficeDel(S(txtOfficeName->text()));
        delete lstOffice->takeItem(selected);
        if (lstOffice->count() > 0) lstOffice->setCurrentRow(lstOffice->count() - 1);
    } else {
        if (command == 1 && selected < 0) return;
        const auto record =
            RecordOf({txtOfficeName, txtPref, txtOfficeNo, txtPost, txtAddress, txtTel},
                     cmbOfficeQual, "登録種別選択ください。", this);
        if (!record) return;
        if (command == 0) {
            editDb->OfficeAdd(*record);
            lstOffice->addItem(txtOfficeName->text());
            lstOffice->setCurrentRow(lstOffice->count() - 1);
        } else {
            editDb->SetOffice(static_cast<int16_t>(selected + 1), *record);
            lstOffice->item(selected)->setText(txtOfficeName->text());
        }
    }
    editDb->SetModify(-1);
    modified = -1;
}

}  // namespace zel
