// Tab 5 of the general-items dialog: the member parts (section, species
// and pitch of sills, columns, beams, joists, rafters and purlins).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/datatag.h"
#include "common/edit_history.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/qt/vqmylib_widgets.h"
#include "document/gene_wood.h"
#include "document/partial_read.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/listops.h"
#include "platform/qt/qt_platform.h"
#include "project/forms/frmgene.h"
#include "project/vqgene.h"

namespace zel {

// Lets the user edit the list of wood member parts, with the tree as the working copy.
// WoodBuiListSet fills the combos and a table of values per kind from the database and the gene
// object, and WoodDataSet shows the rows. Clicking a row copies it into the entry fields, and the
// add, change and delete buttons pass those fields and the tree's rows through a shared edit
// function that also takes the undo and redo items. Nothing in the tree reaches the gene object
// until WoodBuiReg stores it, so that must run before the tree is filled again.
ListRows TreeRows(const QTreeWidget* tree);
void TreeShow(QTreeWidget* tree, const ListRows& rows);

namespace {

// The order matters: position plus 1 is the kind number used in the rows, so 根太 is 4 and 垂木 is 5,
// the two kinds whose pitch is kept.
constexpr const char* kKinds[] = {"土台", "柱", "梁", "根太", "垂木", "母屋"};

void PitchOpen(QLineEdit* box, bool open) {
    // Clearing a closed box keeps the pitch of the previous kind from being taken over into a row
    // that has none.
    if (!open) box->clear();
    box->setEnabled(open);
}

}  // namespace

QWidget* frmGene::BuildMaterialTab() {
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    txtBuiNo = new QLineEdit(page);
    txtBuiNo->setMaximumWidth(60);
    txtBuiName = new QLineEdit(page);
    cmbWoodM = new QComboBox(page);
    txtWoodBD = new QLineEdit(page);
    cmbWoodName = new QComboBox(page);
    txtWoodPit = new QLineEdit(page);
    txtWoodPit->setMaximumWidth(80);
    for (QLineEdit* t : {txtBuiName, txtWoodBD, txtWoodPit}) CommaKeyRefuse(t);
    for (QLineEdit* t : {txtWoodBD, txtWoodPit}) SelectAllOnFocus(t);
    const char* labels[] = {"No.", "部位名称", "部位種別", "部材断面", "樹種", "間隔（mm）"};
    QWidget* boxes[] = {txtBuiNo, txtBuiName, cmbWoodM, txtWoodBD, cmbWoodName, txtWoodPit};
    // Labels and boxes are paired by position, so a new column has to be added to both arrays at
    // the same place.
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(new QLabel(labels[i], page), 0, i);
        grid->addWidget(boxes[i], 1, i);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    box->addLayout(grid);

    auto* strength =
        new QGroupBox("基準強度 ( N/c㎡ )       変更はデータベースでしてください。", page);
    auto* s = new QGridLayout(strength);
    const char* fLabels[] = {"圧縮", "引張", "曲げ", "せん断", "めりこみ", "ﾔﾝｸﾞ係数    x1000"};
    const char* fHelp[] = {
        "選択された樹種の圧縮基準強度です。",      "選択された樹種の引張基準強度です。",
        "選択された樹種の曲げ基準強度 です。",     "選択された樹種のせん断基準強度 です。",
        "選択された樹種のめりこみ基準強度 です。", "選択された樹種のﾔﾝｸﾞ係数です。"};
    // The order of these fields must match the array of strengths in cmbWoodName_Click, which
    // fills them by the same index.
    for (int i = 0; i < 6; ++i) {
        txtWoodF[i] = new QLineEdit(strength);
        txtWoodF[i]->setAlignment(Qt::AlignRight);
        SelectAllOnFocus(txtWoodF[i]);
        s->addWidget(new QLabel(fLabels[i], strength), 0, i);
        s->addWidget(txtWoodF[i], 1, i);
        HelpSet(txtWoodF[i], fHelp[i]);
        // Any number above 0 passes. The check stores nothing; choosing another species overwrites
        // the field.
        LeaveSet(txtWoodF[i], [this, i] {
            if (Val(FromQ(txtWoodF[i]->text())) > 0) return true;
            VQmyLib::MsgLabelShow("数値で入力してください。", lblMsg, true);
            return false;
        });
    }
    box->addWidget(strength);

    lstViewWood = new QTreeWidget(page);
    lstViewWood->setRootIsDecorated(false);
    lstViewWood->setAllColumnsShowFocus(true);
    lstViewWood->setColumnCount(6);
    lstViewWood->setHeaderLabels({"No", "部位名称", "部位種別", "部材断面", "樹種", "間隔（mm）"});
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(lstViewWood, 1);
    auto* buttons = new QVBoxLayout;
    cmdWoodAdd = new QPushButton("追加(&A)", page);
    cmdWoodEdit = new QPushButton("変更(&C)", page);
    cmdWoodDel = new QPushButton("削除(&D)", page);
    cmdWoodUp = new QPushButton("↑", page);
    cmdWoodDn = new QPushButton("↓", page);
    cmdWoodRead = new QPushButton("ﾃﾞｰﾀ読込(&R)", page);
    for (QPushButton* b : {cmdWoodAdd, cmdWoodEdit, cmdWoodDel, cmdWoodUp, cmdWoodDn, cmdWoodRead})
        buttons->addWidget(b);
    buttons->addStretch();
    listRow->addLayout(buttons);
    box->addLayout(listRow, 1);
    BuildGirdFileRow(page, box);

    connect(cmbWoodM, &QComboBox::currentIndexChanged, this, [this] { cmbWoodM_Click(); });
    connect(cmbWoodName, &QComboBox::currentIndexChanged, this, [this] { cmbWoodName_Click(); });
    connect(cmdWoodAdd, &QPushButton::clicked, this, [this] { WoodRowEdit(kRowAdd); });
    connect(cmdWoodEdit, &QPushButton::clicked, this, [this] { WoodRowEdit(kRowChange); });
    connect(cmdWoodDel, &QPushButton::clicked, this, [this] { WoodRowEdit(kRowDelete); });
    connect(cmdWoodUp, &QPushButton::clicked, this, [this] { ListViewRowUp(lstViewWood); });
    connect(cmdWoodDn, &QPushButton::clicked, this, [this] { ListViewRowDown(lstViewWood); });
    connect(cmdWoodRead, &QPushButton::clicked, this, [this] { cmdWoodRead_Click(); });
    // Rows are counted from 1 for WoodRowShow. An item not found at top level gives -1 + 1 = 0,
    // which WoodRowShow ignores.
    connect(lstViewWood, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        WoodRowShow(lstViewWood->indexOfTopLevelItem(item) + 1);
    });
    LeaveSet(txtWoodBD, [this] {
        if (WoodSectionValid(FromQ(txtWoodBD->text()))) return true;
        QApplication::beep();
        return false;
    });
    // The pitch is checked only for kinds that have one, since the box is empty and closed for the
    // others. The upper limit is the module turned into millimetres: a ModuleLength of 0.91 gives
    // 910.
    LeaveSet(txtWoodPit, [this] {
        if (!WoodHasPitch(cmbWoodM->currentIndex())) return true;
        return InputNumCheck(FromQ(txtWoodPit->text()), 100.0, gModel.ModuleLength * 1000.0) == 0;
    });

    HelpSet(txtBuiNo, "ﾃﾞｰﾀ番号を入力してください。変更時既存番号 追加時 最終番号 + 1");
    HelpSet(txtBuiName, "部位名称を入力してください。");
    HelpSet(cmbWoodM,
            "部位種別（土台・柱・梁・根太・垂木・母屋）を選ぶと、その部位の一覧を表示します。");
    HelpSet(txtWoodBD, "部材断面をﾐﾘﾒｰﾄﾙ単位で入力してください。巾x高さ  区切りは小文字の x");
    HelpSet(txtWoodPit, "根太または垂木のとき、間隔をﾐﾘﾒｰﾄﾙ単位で入力してください。");
    HelpSet(lstViewWood, "選択するとその行のﾃﾞｰﾀ編集可能です。");
    RowButtonsHelp(cmdWoodAdd, cmdWoodEdit, cmdWoodDel, cmdWoodUp, cmdWoodDn);
    HelpSet(cmdWoodRead,
            "既存ﾃﾞｰﾀﾌｧｲﾙ・設定ﾌｧｲﾙから使用材料ﾃﾞｰﾀを読み込みます。\r\n"
            "同一部位も重複設定されます。整理ください。\r\n");
    HelpClear(page);
    HelpClear(strength);

    QWidget* order[] = {cmbWoodM,    txtBuiNo,   txtBuiName,  txtWoodBD,    cmbWoodName, txtWoodPit,
                        lstViewWood, cmdWoodAdd, cmdWoodEdit, cmdWoodDel,   cmdWoodUp,   cmdWoodDn,
                        cmdWoodRead, txtFile,    cmdFileOpen, cmdFileNew[0]};
    // Linking neighbours makes one chain through the array; the bound i + 1 stops before the last
    // entry, which has no successor.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    return page;
}

// The kind and species combos, the kind table and the rows (GeneIniSet).
void frmGene::WoodBuiListSet() {
    VQGene* g = Gene();
    if (!g) return;
    // Signals stay blocked while the list is rebuilt, or filling it would run cmbWoodName_Click.
    // The species are added from number 1 on, so position plus 1 is the species number everywhere
    // on this tab.
    cmbWoodName->blockSignals(true);
    cmbWoodName->clear();
    if (VQdatabase* db = MaterialDatabase())
        for (int16_t i = 1; i <= db->Wood().WoodCount(); ++i)
            cmbWoodName->addItem(ToQ(db->Wood().WoodName(i)));
    cmbWoodName->setCurrentIndex(-1);
    cmbWoodName->blockSignals(false);
    if (cmbWoodName->count() == 0) MsgBox("樹種名が見当たりません。ﾃﾞｰﾀﾍﾞｰｽをﾁｪｯｸください。");
    woodKindTable_.clear();
    // The columns change places here: a row holds number, name, kind, section, species, pitch,
    // while a table entry holds kind, name, section, species, pitch. Entries keep the order of the
    // rows, and cmbWoodM_Click picks them by combo position.
    for (const auto& row : WoodRowsOf(*g).rows)
        woodKindTable_.push_back({row[2], row[1], row[3], row[4], row[5]});
    woodRowsLoaded_ = !woodKindTable_.empty();
    // Zero means no kind has been shown yet, so the first cmbWoodM_Click does not save the old
    // field contents into the table.
    woodKind_ = 0;
    cmbWoodM->blockSignals(true);
    cmbWoodM->clear();
    for (const char* k : kKinds) cmbWoodM->addItem(k);
    // Adding to an empty combo selects its first item by itself. Going back to -1 makes the later
    // setCurrentIndex(0) a real change, so cmbWoodM_Click runs and shows the first kind.
    // woodRowsLoaded_ must be set by then, as the handler returns without it.
    cmbWoodM->setCurrentIndex(-1);
    cmbWoodM->blockSignals(false);
    if (woodRowsLoaded_) {
        cmbWoodM->setCurrentIndex(0);
    } else {
        MsgBox("部位の樹種ﾃﾞｰﾀなどが設定されていません。");
    }
    WoodDataSet();
}

void frmGene::WoodDataSet() {
    VQGene* g = Gene();
    if (!g) return;
    // Repainting is held back until all rows are in, which avoids flicker.
    lstViewWood->setUpdatesEnabled(false);
    TreeShow(lstViewWood, WoodRowsOf(*g));
    lstViewWood->setUpdatesEnabled(true);
}

// Stores the rows as the tree shows them, which is also how moves made with the arrow buttons get
// into the gene object. Without a gene object the result is 0.
int16_t frmGene::WoodBuiReg() {
    VQGene* g = Gene();
    return g ? WoodRowsStore(*g, TreeRows(lstViewWood)) : 0;
}

void frmGene::cmbWoodM_Click() {
    const int p = cmbWoodM->currentIndex();
    if (!woodRowsLoaded_ || p < 0) return;
    // Changing the kind drops the undo and redo items. This also happens when WoodRowShow selects
    // a row of another kind.
    UndoClear(undoItem_, redoItem_);
    UndoMenusApply();
    // Before the new kind is shown, the fields are saved to the entry of the one being left;
    // woodKind_ still holds its number, counted from 1.
    if (woodKind_ >= 1 && static_cast<size_t>(woodKind_) <= woodKindTable_.size()) {
        auto& q = woodKindTable_[static_cast<size_t>(woodKind_ - 1)];
        q[2] = FromQ(txtWoodBD->text());
        const int part = WholeOf(q[0]);
        // Only kinds 4 and 5 keep a pitch, as a whole number; the others store 0.
        q[4] = part == 4 || part == 5 ? std::to_string(WholeOf(FromQ(txtWoodPit->text()))) : "0";
        // No selection is -1, so it is saved as 0, and reading it back gives 0 - 1 = -1 again.
        q[3] = std::to_string(cmbWoodName->currentIndex() + 1);
    }
    // This comes before the new pitch is written, because closing the box clears it.
    PitchOpen(txtWoodPit, WoodHasPitch(p));
    woodKind_ = static_cast<int16_t>(p + 1);
    if (static_cast<size_t>(p) < woodKindTable_.size()) {
        const auto& e = woodKindTable_[static_cast<size_t>(p)];
        txtWoodBD->setText(ToQ(e[2]));
        const int part = WholeOf(e[0]);
        txtWoodPit->setText(part == 4 || part == 5 ? ToQ(e[4]) : "");
        if (cmbWoodName->count() > 0) {
            const int s = WholeOf(e[3]) - 1;
            // A species number beyond the list clears the selection. A change to a valid one runs
            // cmbWoodName_Click, which fills the strengths.
            cmbWoodName->setCurrentIndex(s < cmbWoodName->count() ? s : -1);
        }
    }
}

void frmGene::cmbWoodName_Click() {
    const int i = cmbWoodName->currentIndex();
    VQdatabase* db = MaterialDatabase();
    // With no species chosen, or no database, the strength fields keep what they showed.
    if (i < 0 || !db) return;
    const auto s = static_cast<int16_t>(i + 1);
    const VQ_Wood& w = db->Wood();
    const float v[] = {w.Fc(s), w.Ft(s), w.Fb(s), w.Fs(s), w.Fm(s), w.Young(s)};
    for (int k = 0; k < 6; ++k) txtWoodF[k]->setText(ToQ(ShortestText(v[k])));
}

void frmGene::WoodRowShow(int n) {
    // Rows count from 1; a number outside the list, or an empty list, leaves the fields untouched.
    if (n < 1 || n > lstViewWood->topLevelItemCount()) return;
    const QTreeWidgetItem* item = lstViewWood->topLevelItem(n - 1);
    txtBuiNo->setText(QString::number(n));
    // The kind has to be set first. Its change runs cmbWoodM_Click, which overwrites section,
    // species and pitch from the kind table and opens or closes the pitch box; the lines below
    // then put in the row's own values.
    cmbWoodM->setCurrentIndex(WholeOf(FromQ(item->text(2))) - 1);
    txtBuiName->setText(item->text(1));
    txtWoodBD->setText(item->text(3));
    const int s = WholeOf(FromQ(item->text(4)));
    // Species 3 selects position 2; 0 or a number past the list selects nothing.
    cmbWoodName->setCurrentIndex(s >= 1 && s <= cmbWoodName->count() ? s - 1 : -1);
    txtWoodPit->setText(item->text(5));
}

void frmGene::WoodRowEdit(int op) {
    VQdezeDado* doc = Doc();
    if (!doc) return;
    WoodFields f;
    f.number = FromQ(txtBuiNo->text());
    f.name = FromQ(txtBuiName->text());
    f.section = FromQ(txtWoodBD->text());
    f.pitch = FromQ(txtWoodPit->text());
    f.kindPos = cmbWoodM->currentIndex();
    f.speciesPos = cmbWoodName->currentIndex();
    f.kindText = FromQ(cmbWoodM->currentText());
    ListRows rows = TreeRows(lstViewWood);
    // The zel:: prefix is needed, since the plain name would find this member function instead.
    // The edit works on a copy of the rows, so the tree has to be rebuilt from it afterwards.
    const ListRowEditResult r = zel::WoodRowEdit(*doc, op, f, rows, undoItem_, redoItem_);
    TreeShow(lstViewWood, rows);
    if (r.beep) QApplication::beep();
    // When the edit was not done, the typed number, the undo menus and the focus stay as they are.
    if (!r.done) return;
    txtBuiNo->setText(QString::number(r.number));
    UndoMenusApply();
    ListViewRenumber(lstViewWood);
    lstViewWood->setFocus();
}

void frmGene::cmdWoodRead_Click() {
    const std::string path = DatabaseFileChoose("使用材料ﾃﾞｰﾀ読込", kProjectsThenSettings);
    // An empty path means no file was chosen, and the list stays untouched.
    if (path.empty()) return;
    // The edits made since the tab was entered go back first.
    WoodBuiReg();
    PartialRead(IniWoodBuiRead, path);
    // The tree is rebuilt from the gene object, so rows that had not been stored before the read
    // would be lost here.
    WoodDataSet();
    // Puts the first row into the entry fields; with an empty list this does nothing.
    WoodRowShow(1);
}

}  // namespace zel
