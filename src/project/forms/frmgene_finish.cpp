// Tab 3 of the general-items dialog: the finish-load, mixed-structure and
// load lists of the project, edited one at a time.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/datatag.h"
#include "common/edit_history.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/undo_list.h"
#include "document/partial_read.h"
#include "document/vqdezedado.h"
#include "materials/database_editor.h"
#include "materials/finish_lists.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/listops.h"
#include "platform/qt/qt_platform.h"
#include "project/forms/frmgene.h"
#include "project/gene_edit.h"
#include "project/gene_lists.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Gives the database's list for kinds 1 to 6. Kinds 7 and 8 have none and return null, as does a
// missing database, so callers must test the result. The list belongs to the database and must not
// be deleted.
FinishList* DatabaseList(int16_t kind) {
    VQdatabase* db = MaterialDatabase();
    if (!db) return nullptr;
    switch (kind) {
        case 1:
            return &db->FinishRoof();
        case 2:
            return &db->FinishFlor();
        case 3:
            return &db->FinishBalc();
        case 4:
            return &db->FinishWall();
        case 5:
            return &db->FinishInWall();
        case 6:
            return &db->FinishCeiling();
        default:
            return nullptr;
    }
}

// The caption of a column: the label without its access-key part.
QString ColumnCaption(const QString& label) {
    // "名称(&M)" becomes "名称" by cutting at the parenthesis, "&LL" becomes "LL" by dropping
    // everything up to the ampersand, and "内訳" has neither and stays as it is.
    const int paren = label.indexOf('(');
    if (paren >= 0) return label.left(paren);
    const int amp = label.indexOf('&');
    return amp >= 0 ? label.mid(amp + 1) : label;
}

void FieldLook(QLineEdit* box, QLabel* label, bool open) {
    box->setEnabled(open);
    if (label) label->setEnabled(open);
}

}  // namespace

// The rows of a list view as the core keeps them, and back.
ListRows TreeRows(const QTreeWidget* tree) {
    ListRows rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        std::vector<std::string> row;
        // Hidden columns count in columnCount and are read as well. That is how notes and types
        // which the view does not show survive the trip to the project and back. Cell 0 is the row
        // number.
        for (int c = 0; c < tree->columnCount(); ++c) row.push_back(FromQ(item->text(c)));
        rows.rows.push_back(row);
    }
    return rows;
}

// Replaces the items of the tree, so item pointers and the selection from before are gone
// afterwards. The column count must be set first: cells beyond it are dropped, and a short row
// leaves its last columns empty.
void TreeShow(QTreeWidget* tree, const ListRows& rows) {
    tree->clear();
    for (const auto& row : rows.rows) {
        auto* item = new QTreeWidgetItem(tree);
        for (size_t c = 0; c < row.size() && static_cast<int>(c) < tree->columnCount(); ++c)
            item->setText(static_cast<int>(c), ToQ(row[c]));
    }
}

// Field numbers 0 to 7 are shared by the boxes, FinishFieldOpen, FinishFieldHelp and the row edit:
// number, name, three loads, live-load number, note, type. For kinds 1 to 3 they equal the column
// numbers of the list; the other kinds need the mapping in FinishRowShow.
QWidget* frmGene::BuildFinishTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    cmbFinish = new QComboBox(page);
    cmbFinish->setObjectName("cmbFinish");
    chkZaiFinish = new QCheckBox("荷重重量設定による", page);
    connect(chkZaiFinish, &QCheckBox::clicked, this, [this] {
        if (VQGene* g = Gene()) g->ZaiFinish(chkZaiFinish->isChecked() ? 1 : 0);
    });
    HelpSet(chkZaiFinish, "ﾁｪｯｸなしのとき仕上げ入力を優先し「荷重重量設定」を変更する");
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("荷重単位(N/㎡) (N/m)", page));
    top->addWidget(cmbFinish);
    top->addStretch();
    top->addWidget(chkZaiFinish);
    grid->addLayout(top, 0, 0, 1, 2);

    LstView = new QTreeWidget(page);
    LstView->setRootIsDecorated(false);
    LstView->setAllColumnsShowFocus(true);
    LstView->setSelectionMode(QAbstractItemView::SingleSelection);
    LstView->header()->setStretchLastSection(false);
    grid->addWidget(LstView, 1, 0, 1, 2);

    auto* fields = new QGridLayout;
    const char* labels[] = {"&No.",       "名称(&M)", "床用(&Y)", "架構用(&K)",
                            "地震用(&J)", "&LL",      "内訳",     "種別(&T)"};
    for (int i = 0; i < 8; ++i) {
        txtFinish[i] = new QLineEdit(page);
        lblFinish[i] = new QLabel(labels[i], page);
        lblFinish[i]->setBuddy(txtFinish[i]);
        CommaKeyRefuse(txtFinish[i]);
        SelectAllOnFocus(txtFinish[i]);
        if (i != 1) {
            txtFinish[i]->setMaximumWidth(80);
            txtFinish[i]->setAlignment(Qt::AlignRight);
        }
    }
    // Field 6 carries the note on one line and is not shown.
    txtFinish[6]->hide();
    lblFinish[6]->hide();
    int col = 0;
    // Field 6 is left out because its text is edited in the larger note box. The seven fields take
    // grid columns 0 to 6, which leaves col at 7 for the live-load combo.
    for (int i : {0, 1, 2, 3, 4, 5, 7}) {
        fields->addWidget(lblFinish[i], 0, col);
        fields->addWidget(txtFinish[i], 1, col);
        if (i == 1) fields->setColumnStretch(col, 1);
        ++col;
    }
    cmbLL = new QComboBox(page);
    fields->addWidget(cmbLL, 1, col);
    grid->addLayout(fields, 2, 0, 1, 2);

    auto* lower = new QGridLayout;
    txtFinishNote = new QPlainTextEdit(page);
    txtFinishNote->setTabChangesFocus(true);
    txtFinishNote->setMaximumHeight(txtFinishNote->fontMetrics().height() * 4 + 12);
    CommaKeyRefuse(txtFinishNote);
    auto* lblNote = new QLabel("内訳(&U)", page);
    lblNote->setBuddy(txtFinishNote);
    lower->addWidget(lblNote, 0, 0, Qt::AlignTop);
    lower->addWidget(txtFinishNote, 0, 1, 2, 1);
    cmbDBfinish = new QComboBox(page);
    auto* lblDB = new QLabel("ﾃﾞｰﾀﾍﾞｰｽ(&B)", page);
    lblDB->setBuddy(cmbDBfinish);
    lblMix = new QLabel("混構造の梁とき   E×I(kN･cm2/10^6)", page);
    lblMix->hide();
    auto* dbRow = new QHBoxLayout;
    dbRow->addWidget(lblDB);
    dbRow->addWidget(cmbDBfinish, 1);
    lower->addLayout(dbRow, 2, 1);
    lower->addWidget(lblMix, 3, 1);
    auto* buttons = new QGridLayout;
    cmdAdd = new QPushButton("追加(&A)", page);
    cmdCopy = new QPushButton("変更(&C)", page);
    cmdDel = new QPushButton("削除(&D)", page);
    cmdRowUp = new QPushButton("↑", page);
    cmdRowDn = new QPushButton("↓", page);
    cmdFinishRead = new QPushButton("ﾃﾞｰﾀ読込(&R)", page);
    cmdLen = new QPushButton("=位置整形", page);
    txtLen = new QLineEdit("65", page);
    txtLen->setMaximumWidth(50);
    buttons->addWidget(cmdAdd, 0, 0);
    buttons->addWidget(cmdCopy, 0, 1);
    buttons->addWidget(cmdDel, 0, 2);
    buttons->addWidget(cmdRowUp, 1, 0);
    buttons->addWidget(cmdRowDn, 1, 1);
    buttons->addWidget(cmdFinishRead, 1, 2);
    buttons->addWidget(cmdLen, 2, 1);
    buttons->addWidget(txtLen, 2, 2);
    lower->addLayout(buttons, 0, 2, 4, 1);
    lower->setColumnStretch(1, 1);
    grid->addLayout(lower, 3, 0, 1, 2);
    grid->setRowStretch(1, 1);

    connect(cmbFinish, &QComboBox::currentIndexChanged, this, [this] { cmbFinish_Click(); });
    connect(cmbDBfinish, &QComboBox::activated, this, [this] { cmbDBfinish_Click(); });
    // Combo and field 5 follow each other without a loop, because activated does not fire when
    // code sets the index. Choosing entry 3 writes "3", and the text handler then sets index 3
    // again.
    connect(cmbLL, &QComboBox::activated, this,
            [this](int i) { txtFinish[5]->setText(QString::number(i)); });
    connect(txtFinish[5], &QLineEdit::textChanged, this, [this](const QString& t) {
        const int v = WholeOf(FromQ(t));
        // A number outside the list leaves the combo on its earlier entry, while the field keeps
        // what was typed.
        if (v >= 0 && v < cmbLL->count()) cmbLL->setCurrentIndex(v);
    });
    connect(txtFinish[6], &QLineEdit::textChanged, this, [this](const QString& t) {
        // For kinds that have no note the field is disabled and the note box is emptied, so no
        // text of another kind stays visible. This depends on the field's state being set before
        // its text.
        if (!txtFinish[6]->isEnabled()) {
            txtFinishNote->clear();
            return;
        }
        txtFinishNote->setPlainText(ToQ(MemoFromStore(FromQ(t))));
    });
    for (int i : {0, 2, 3, 4, 7})
        LeaveSet(txtFinish[i], [this, i] {
            // With no kind loaded, or for a field the kind does not use, there is nothing to test
            // and the focus may leave.
            if (finishKind_ == 0 || !txtFinish[i]->isEnabled()) return true;
            return !FinishNumberRefused(finishKind_, FromQ(txtFinish[i]->text()));
        });
    // Copies the note box into field 6 in its one-line stored form. Add and change run it first,
    // because FinishRowEdit reads field 6 and not the note box. The signals are blocked since the
    // field's own handler would otherwise rewrite the note box. The handlers capture the lambda by
    // copy, as the local one ends with this method.
    auto noteToField = [this] {
        txtFinish[6]->blockSignals(true);
        txtFinish[6]->setText(ToQ(MemoToStore(FromQ(txtFinishNote->toPlainText()))));
        txtFinish[6]->blockSignals(false);
        QApplication::processEvents();
    };
    connect(cmdAdd, &QPushButton::clicked, this, [this, noteToField] {
        noteToField();
        FinishRowEdit(kRowAdd);
    });
    connect(cmdCopy, &QPushButton::clicked, this, [this, noteToField] {
        noteToField();
        FinishRowEdit(kRowChange);
    });
    connect(cmdDel, &QPushButton::clicked, this, [this] { FinishRowEdit(kRowDelete); });
    // Moves the row in the view alone; the new order reaches the project with the next FinishReg.
    connect(cmdRowUp, &QPushButton::clicked, this, [this] { ListViewRowUp(LstView); });
    connect(cmdRowDn, &QPushButton::clicked, this, [this] { ListViewRowDown(LstView); });
    connect(LstView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Rows are counted from 1 in FinishRowShow, the tree counts from 0.
        FinishRowShow(LstView->indexOfTopLevelItem(item) + 1);
    });
    connect(cmdFinishRead, &QPushButton::clicked, this, [this] { cmdFinishRead_Click(); });
    connect(cmdLen, &QPushButton::clicked, this, [this] { cmdLen_Click(); });

    // The tab opens with the focus here: its line says what the choice does.
    HelpSet(cmbFinish,
            "仕上げの種類（屋根・床・外壁など）を選ぶと、その仕上げの一覧を下に表示します。");
    HelpSet(txtFinish[0], "ﾃﾞｰﾀ番号を入力してください。変更時既存番号 追加時 最終番号 + 1");
    HelpSet(txtFinish[1], "仕上げ名称を入力してください。同一名称不可。");
    HelpSet(txtFinish[5], "積載荷重の番号を入力またはﾘｽﾄを選択してください。");
    HelpSet(txtFinish[7], "屋根の種別（軽い屋根 = 1  重い屋根 = 2 )を入力してください。");
    HelpSet(LstView, "選択するとその行のﾃﾞｰﾀ編集可能です。");
    RowButtonsHelp(cmdAdd, cmdCopy, cmdDel, cmdRowUp, cmdRowDn);
    HelpSet(cmdFinishRead,
            "既存ﾃﾞｰﾀﾌｧｲﾙ・設定ﾌｧｲﾙから仕上げﾃﾞｰﾀを読み込みます。ただし同一名称を除く");
    // The help of the three load fields depends on the kind, so FinishDataSet supplies their text
    // later.
    for (int i : {2, 3, 4}) HelpSet(txtFinish[i], "");
    HelpClear(page);

    QWidget* order[] = {cmbFinish,     LstView,      txtFinish[0],  txtFinish[1], txtFinish[2],
                        txtFinish[3],  txtFinish[4], txtFinish[5],  cmbLL,        txtFinish[7],
                        txtFinishNote, cmbDBfinish,  cmdAdd,        cmdCopy,      cmdDel,
                        cmdRowUp,      cmdRowDn,     cmdFinishRead, cmdLen,       txtLen,
                        chkZaiFinish};
    // Links neighbours of the table pair by pair; stopping one short of the end keeps order[i + 1]
    // inside it.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    return page;
}

void frmGene::FinishGridSet() {
    VQGene* g = Gene();
    // Filling the combo moves its index, the first item even selects itself. With signals on, that
    // would run cmbFinish_Click and store and reload rows in the middle of the refill.
    cmbFinish->blockSignals(true);
    cmbFinish->clear();
    for (const FinishKindEntry& e : FinishKindEntries(g && g->MixStructure() != 0))
        cmbFinish->addItem(e.text, e.kind);
    // No kind is selected afterwards; the caller picks one to get a list on the screen.
    cmbFinish->setCurrentIndex(-1);
    cmbFinish->blockSignals(false);
}

void frmGene::LLset() {
    cmbLL->clear();
    // Entry 0 means no live load, which makes the position of the other entries equal to their
    // number in the database. Without a database this is the single entry.
    cmbLL->addItem("なし");
    VQdatabase* db = MaterialDatabase();
    for (int16_t n = 1; db && n <= db->LL().LLCount(); ++n)
        cmbLL->addItem(QString::number(n) + " " + ToQ(db->LL().LLname(n)));
}

// Switches the tab to another kind. The steps depend on their order: the rows on screen are stored
// under the old kind before finishKind_ changes and before FinishDataSet clears the view. Stored
// later, they would be lost or land in the wrong list.
void frmGene::cmbFinish_Click() {
    const int index = cmbFinish->currentIndex();
    if (index < 0) return;
    const auto k = static_cast<int16_t>(cmbFinish->itemData(index).toInt());
    // Undo steps belong to the rows of the list they were made in and must not be applied to
    // another kind.
    UndoClear(undoItem_, redoItem_);
    UndoMenusApply();
    // Zero means that no list is loaded, so there is nothing to store.
    if (finishKind_ != 0) FinishReg(finishKind_);
    finishKind_ = k;
    FinishDataSet(k);
    // Kinds 7 and 8 have no list in the database, so reading and picking from it are closed.
    const bool database = k <= 6;
    cmdFinishRead->setEnabled(database);
    cmbDBfinish->setEnabled(database);
}

// Sets up the view for one kind and fills it from the project. Unstored rows in the view are
// discarded, so FinishReg has to run before.
void frmGene::FinishDataSet(int16_t kind) {
    VQGene* g = Gene();
    if (!g) return;
    // FinishListInit: columns, cleared fields and their states.
    LstView->setUpdatesEnabled(false);
    LstView->clear();
    QStringList headers{"No"};
    // These captions come first because the column headers below are made from them.
    lblFinish[3]->setText(kind == 7 || kind == 8 ? "重量(&K)" : "架構用(&K)");
    lblFinish[4]->setText(kind == 7 ? "剛性EI(&J)" : "地震用(&J)");
    // Counts the columns without the leading "No", hence the + 1 below.
    const int columns = FinishColumns(kind);
    if (kind >= 1 && kind <= 3) {
        for (int i : {1, 2, 3, 4, 5, 6, 7}) headers << ColumnCaption(lblFinish[i]->text());
    } else if (kind == 6) {
        headers << ColumnCaption(lblFinish[1]->text()) << "";
    } else {
        headers << ColumnCaption(lblFinish[1]->text()) << ColumnCaption(lblFinish[3]->text())
                << (kind == 8 ? "" : ColumnCaption(lblFinish[4]->text())) << "内訳"
                << "種別";
    }
    LstView->setColumnCount(columns + 1);
    LstView->setHeaderLabels(headers);
    for (int c = 0; c <= columns; ++c) {
        // Hidden states stay from the kind shown before, so each column is shown again before the
        // hiding rules apply.
        LstView->setColumnHidden(c, false);
        LstView->header()->setSectionResizeMode(
            c, c == 1 ? QHeaderView::Stretch : QHeaderView::Interactive);
    }
    // Kind 1 hides the note, kinds 2 and 3 also the type, which applies to roofs.
    if (kind == 1) LstView->setColumnHidden(6, true);
    if (kind == 2 || kind == 3) {
        LstView->setColumnHidden(6, true);
        LstView->setColumnHidden(7, true);
    }
    if (kind == 6) LstView->setColumnHidden(2, true);
    // Kinds 4, 5, 7 and 8 hold note and type in columns 4 and 5; both are hidden but still carry
    // data. Kind 8 also hides column 3, which has no caption there.
    if (kind >= 4 && kind != 6) {
        LstView->setColumnHidden(4, true);
        LstView->setColumnHidden(5, true);
        if (kind == 8) LstView->setColumnHidden(3, true);
    }
    for (int i = kind == 6 ? 2 : 1; i <= 7; ++i) txtFinish[i]->clear();
    // The states must be right before FinishRowShow fills the fields, because the handler of field
    // 6 empties the note box while that field is disabled.
    for (int i = 1; i <= 7; ++i) FieldLook(txtFinish[i], lblFinish[i], FinishFieldOpen(kind, i));
    cmbLL->setEnabled(FinishFieldOpen(kind, 5));
    lblMix->setVisible(kind == 7 || kind == 8);
    for (int i : {2, 3, 4}) HelpSet(txtFinish[i], ToQ(FinishFieldHelp(kind, i)));
    TreeShow(LstView, FinishRowsOf(*g, kind));
    LstView->setUpdatesEnabled(true);
    if (kind <= 6) {
        cmbDBfinish->clear();
        if (FinishList* db = DatabaseList(kind))
            for (int16_t i = 1; i <= db->Count(); ++i) cmbDBfinish->addItem(ToQ(db->Name(i)));
        cmbDBfinish->setCurrentIndex(-1);
    }
    // Shows the first row; for an empty list the call does nothing and the cleared fields stay
    // blank.
    FinishRowShow(1);
}

int16_t frmGene::FinishReg(int16_t kind) {
    VQGene* g = Gene();
    if (!g || kind == 0) return 0;
    // The kind must be the one whose rows are in the view, since nothing in the rows tells which
    // list they belong to. Without a project or a kind, 0 is returned and nothing is stored.
    return FinishRowsStore(*g, kind, TreeRows(LstView));
}

void frmGene::FinishRowShow(int n) {
    // Rows count from 1; a number outside the list is ignored, and the fields keep their contents.
    if (n < 1 || n > LstView->topLevelItemCount()) return;
    const QTreeWidgetItem* item = LstView->topLevelItem(n - 1);
    const int16_t k = finishKind_;
    txtFinish[0]->setText(QString::number(n));
    // These kinds have no columns for fields 2 and 5, so the columns shift: column 2 goes to field
    // 3, column 3 to field 4 and column 4 to field 6.
    if (FinishFourFieldKind(k)) {
        txtFinish[1]->setText(item->text(1));
        txtFinish[3]->setText(item->text(2));
        txtFinish[4]->setText(item->text(3));
        txtFinish[6]->setText(item->text(4));
    } else if (k == 8) {
        // As above, but column 3 is skipped.
        txtFinish[1]->setText(item->text(1));
        txtFinish[3]->setText(item->text(2));
        txtFinish[6]->setText(item->text(4));
    } else if (k == 6) {
        txtFinish[1]->setText(item->text(1));
    } else {
        for (int c = 1; c <= 7; ++c) txtFinish[c]->setText(item->text(c));
    }
}

void frmGene::FinishRowEdit(int op) {
    if (finishKind_ == 0) return;
    std::array<std::string, 8> f;
    for (size_t i = 0; i < 8; ++i) f[i] = FromQ(txtFinish[i]->text());
    // The edit works on a copy of the rows and records its undo and redo data; the view is then
    // rebuilt from the copy. The project does not change until FinishReg runs.
    ListRows rows = TreeRows(LstView);
    const ListRowEditResult r = zel::FinishRowEdit(finishKind_, op, f, rows, undoItem_, redoItem_);
    TreeShow(LstView, rows);
    // When the edit was not done, number, menus and focus stay as they are, so the user can
    // correct the fields.
    if (!r.done) return;
    txtFinish[0]->setText(QString::number(r.number));
    UndoMenusApply();
    ListViewRenumber(LstView);
    LstView->setFocus();
}

void frmGene::cmbDBfinish_Click() {
    FinishList* db = DatabaseList(finishKind_);
    const int i = cmbDBfinish->currentIndex();
    // Kind 6 takes nothing from here, and kinds without a database list end at the null test.
    if (!db || i < 0 || finishKind_ == 6) return;
    // List strings count from 1 and have no row number in front, so part 0 is the name. The values
    // just fill the fields; the user still has to press add or change.
    const QStringList parts = ToQ(db->ListString(static_cast<int16_t>(i + 1))).split(',');
    std::vector<std::string> f;
    for (const QString& part : parts) f.push_back(FromQ(part));
    // A record with fewer parts than expected gives empty fields instead of reading past the end.
    auto at = [&f](size_t k) { return QString::fromStdString(k < f.size() ? f[k] : ""); };
    if (finishKind_ <= 3) {
        // Kinds 1 to 3 match one to one: part 5 is the note for field 6, part 6 the type for field
        // 7.
        for (int c = 1; c <= 7; ++c) txtFinish[c]->setText(at(static_cast<size_t>(c - 1)));
    } else {
        txtFinish[1]->setText(at(0));
        // Fields 2 and 5 have no part in these records and are emptied, so nothing remains from
        // the entry before. Parts 1 to 4 go to fields 3, 4, 6 and 7.
        txtFinish[2]->clear();
        txtFinish[5]->clear();
        txtFinish[3]->setText(at(1));
        txtFinish[4]->setText(at(2));
        txtFinish[6]->setText(at(3));
        txtFinish[7]->setText(at(4));
    }
}

void frmGene::cmdFinishRead_Click() {
    const std::string path = DatabaseFileChoose("仕上げﾃﾞｰﾀ読込", kProjectsThenSettings);
    if (path.empty()) return;
    // The rows shown go back first, so that no edit is lost.
    FinishReg(finishKind_);
    PartialRead(IniFinishRead, path);
    // Keeps cmbFinish_Click from storing the old rows of the view over the data just read.
    finishKind_ = 0;
    // The signal comes only when the index changes. Going through -1, where the handler returns at
    // once, makes sure that index 0 triggers a reload even if it was selected before.
    cmbFinish->setCurrentIndex(-1);
    cmbFinish->setCurrentIndex(0);
}

void frmGene::cmdLen_Click() {
    const int typed = WholeOf(FromQ(txtLen->text()));
    // 65 is the lower limit: 40 typed gives 65, 80 stays 80.
    const int width = typed >= 65 ? typed : 65;
    txtFinishNote->setPlainText(
        ToQ(AlignNoteColumns(FromQ(txtFinishNote->toPlainText()), "=", width, "\n")));
}

// The open tab decides which tree is rebuilt. The rows go out to UndoListApply, are changed there
// and come back; a positive result is the row to show in the fields. On other tabs just the menu
// states are refreshed.
void frmGene::UndoApply(int16_t direction) {
    QTreeWidget* tree = nullptr;
    if (SSTab1->currentIndex() == kGeneTabFinish) tree = LstView;
    if (SSTab1->currentIndex() == kGeneTabMaterial) tree = lstViewWood;
    if (tree) {
        ListRows rows = TreeRows(tree);
        const int16_t n = UndoListApply(direction, rows);
        TreeShow(tree, rows);
        if (n > 0) {
            if (tree == LstView)
                FinishRowShow(n);
            else
                WoodRowShow(n);
        }
    }
    // Set last, because applying a step changes what can still be undone or redone.
    mnuUndo->setEnabled(UndoEnabled());
    mnuRedo->setEnabled(RedoEnabled());
}

}  // namespace zel
