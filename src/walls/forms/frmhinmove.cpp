/*
 * Merges one wall line into another for a chosen storey and direction. ListFill loads rows_ and
 * the list from the document's VQEJiku, RowSelect copies a row into the two number boxes, and the
 * set and delete buttons turn those numbers into entries and call LineMove or LineMoveDel. Row
 * numbers count from 1 throughout, so number n is rows_[n - 1]. FormLoad has to run the
 * calculation before the first filling, and m_Modify tells Run's caller whether a merge was set or
 * deleted.
 */
#include "walls/forms/frmhinmove.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Hidden column that carries the line's entry, next to the six visible ones.
constexpr int kEntryColumn = 6;

// The box's text as a whole number; 0 for text that is none.
int WholeNumber(const QLineEdit* box) {
    const double v = RoundHalfEven(Val(FromQ(box->text())));
    // The limit keeps the number within int16_t, to which it is cast later. "40000" gives 0, which
    // the delete button treats as out of range.
    return std::fabs(v) < 32768 ? static_cast<int>(v) : 0;
}

// Null without a document; callers then do nothing.
VQEJiku* Jiku() {
    VQdezeDado* doc = Document();
    return doc ? doc->VIVozorud() : nullptr;
}

QLabel* BlueLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet("color: blue;");
    return l;
}

}  // namespace

frmHinMove::frmHinMove(QWidget* parent) : QDialog(parent) {
    setObjectName("frmHinMove");
    setWindowTitle("耐力壁線の合算");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    cmbKai = new QComboBox(this);
    cmbKai->setObjectName("cmbKai");
    cmbKai->addItems({"1F", "2F"});
    // Adding items selects the first one, so the choice is taken back. While it is -1, ListFill
    // returns at once.
    cmbKai->setCurrentIndex(-1);
    optXY[0] = new QRadioButton("X方向", this);
    optXY[1] = new QRadioButton("Y方向", this);
    optXY[0]->setObjectName("optXY0");
    optXY[1]->setObjectName("optXY1");
    auto* top = new QHBoxLayout;
    top->addWidget(cmbKai);
    top->addWidget(optXY[0]);
    top->addWidget(optXY[1]);
    top->addStretch();

    Label1 = BlueLabel("加力方向考慮のとき [ Case1 ] の壁量を示します", this);

    LstView = new QTreeWidget(this);
    LstView->setObjectName("LstView");
    LstView->setRootIsDecorated(false);
    LstView->setSelectionMode(QAbstractItemView::SingleSelection);
    LstView->setColumnCount(7);
    LstView->setHeaderLabels({"No", "通", "間隔", "壁量", "壁線種別", "合算No", ""});
    LstView->setMinimumSize(TwipsToPixels(this, 7000), TwipsToPixels(this, 3600));

    txtNo = new QLineEdit(this);
    txtNo->setObjectName("txtNo");
    txtJiku = new QLineEdit(this);
    txtJiku->setObjectName("txtJiku");
    txtLstViewNo = new QLineEdit(this);
    txtLstViewNo->setObjectName("txtLstViewNo");
    txtLstViewNo->hide();
    for (QLineEdit* b : {txtNo, txtJiku}) {
        b->setMaximumWidth(TwipsToPixels(this, 700));
        SelectAllOnFocus(b);
    }
    cmdMove = new QPushButton("合算設定", this);
    cmdMoveDel = new QPushButton("合算削除", this);
    cmdExit = new QPushButton("閉じる", this);
    auto* edit = new QHBoxLayout;
    edit->addWidget(new QLabel("No.", this));
    edit->addWidget(txtNo);
    edit->addWidget(new QLabel("移動先", this));
    edit->addWidget(txtJiku);
    edit->addWidget(cmdMove);
    edit->addWidget(cmdMoveDel);
    edit->addStretch();
    edit->addWidget(cmdExit);

    lblWallLine = BlueLabel("", this);
    lblmsg = BlueLabel("", this);

    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(Label1);
    box->addWidget(LstView);
    box->addLayout(edit);
    box->addWidget(lblWallLine);
    box->addWidget(lblmsg);
    box->addWidget(txtLstViewNo);
    box->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmbKai, &QComboBox::currentIndexChanged, this, [this] { ListFill(); });
    // Switching direction toggles both buttons, one off and one on. Reacting to the one switched
    // on gives a single filling.
    connect(optXY[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) ListFill();
    });
    connect(optXY[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) ListFill();
    });
    connect(LstView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int row = LstView->indexOfTopLevelItem(item) + 1;
        RowSelect(row);
        // Keeps the clicked row number in a hidden box.
        txtLstViewNo->setText(QString::number(row));
    });
    connect(cmdMove, &QPushButton::clicked, this, [this] { cmdMove_Click(); });
    connect(cmdMoveDel, &QPushButton::clicked, this, [this] { cmdMoveDel_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

// True if a merge was set or deleted, whichever way the dialog was closed.
bool frmHinMove::Run(QWidget* owner) {
    frmHinMove form(owner);
    form.FormLoad();
    ModalExec(&form);
    return form.m_Modify != 0;
}

void frmHinMove::FormLoad() {
    lblmsg->setText(
        "合算のﾃﾞｰﾀは保存されません。計算の都度設定ください\n"
        "合算欄の * は移動済みです。合算欄は移動したNoです\n"
        "削除は合算欄の No のある行を選択して実行ください\n"
        "壁線数が変更になった場合必ず再設定ください");
    lblWallLine->setText(
        "壁線種別：\n"
        "(0)「壁長4m以上かつ壁線長さの0.6以上」でない\n"
        "(1) 外壁線の耐力壁線\n"
        "(2)「壁長4m以上かつ壁線長さの0.6以上」\n"
        "(3) 外壁線かつ「壁長4m以上かつ壁線長さの0.6以上」");
    if (VQEJiku* j = Jiku()) {
        // The calculation and then the line pitches must be ready before ListFill reads the lines.
        j->Calc(3, 0, 1);
        j->LinePitCalc();
    }
    {
        // One fill for both selections.
        const QSignalBlocker block(optXY[0]);
        optXY[0]->setChecked(true);
    }
    cmbKai->setCurrentIndex(0);
    ListFill();
    // Reset last, so that loading does not count as a change.
    m_Modify = 0;
}

// Index 0 is storey 1. With nothing chosen this gives 0, which is why ListFill tests the index
// first.
int16_t frmHinMove::Storey() const { return static_cast<int16_t>(cmbKai->currentIndex() + 1); }

// Slot 2 stands for X and 1 for Y, the reverse of the button order.
int16_t frmHinMove::Slot() const { return optXY[0]->isChecked() ? 2 : 1; }

void frmHinMove::ListFill() {
    if (cmbKai->currentIndex() < 0) return;
    LstView->clear();
    rows_.clear();
    // Five columns share 7000 - 850 = 6150, or 1230 each. With 500 for the first column, 350
    // remains free.
    const int rest = (TwipsToPixels(this, 7000) - TwipsToPixels(this, 850)) / 5;
    LstView->setColumnWidth(0, TwipsToPixels(this, 500));
    for (int c = 1; c <= 5; ++c) LstView->setColumnWidth(c, rest);
    LstView->setColumnHidden(kEntryColumn, true);
    VQEJiku* j = Jiku();
    if (!j) return;
    // A calculation is run here only if there are no wall lines yet, so merges already made are
    // not recalculated by a mere change of storey.
    if (j->EWallLineCount() == 0) j->Calc(3, 0, 0);
    rows_ = HinMoveRows(*j, Storey(), Slot());
    for (const HinMoveRow& r : rows_) {
        auto* item = new QTreeWidgetItem(LstView);
        // The order must follow the header labels, and RowSelect relies on the number in column 0
        // and the merge mark in column 5.
        const std::string cells[] = {r.no, r.label, r.pitch, r.ld, r.kind, r.merge};
        for (int c = 0; c < 6; ++c) item->setText(c, ToQ(cells[c]));
        item->setText(kEntryColumn, QString::number(r.entry));
        for (int c = 2; c <= 5; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    RowSelect(1);
}

// Takes a row number from 1. A row that does not exist, as in an empty list, clears both boxes.
void frmHinMove::RowSelect(int row) {
    QTreeWidgetItem* item = LstView->topLevelItem(row - 1);
    if (!item) {
        txtNo->clear();
        txtJiku->clear();
        return;
    }
    LstView->setCurrentItem(item);
    txtNo->setText(item->text(0));
    // The star marks a line already moved away and is no number, so the box stays empty for it. A
    // receiving row puts the number of the moved line here, ready for deletion.
    txtJiku->setText(item->text(5) == "*" ? QString() : item->text(5));
}

// Moves line n from the No. box into line jRow from the target box. To move 3 into 5, row 5 then
// shows 3 and row 3 shows the star.
void frmHinMove::cmdMove_Click() {
    VQEJiku* j = Jiku();
    if (!j) return;
    const int jRow = WholeNumber(txtJiku);
    const int n = WholeNumber(txtNo);
    const HinMoveCheck c = HinMoveTest(*j, Storey(), Slot(), rows_, n, jRow);
    switch (c) {
        case HinMoveCheck::kRangeSource:
            // A source number out of range ends the action without a message; the remaining
            // refusals show one.
            return;
        case HinMoveCheck::kOk:
            break;
        case HinMoveCheck::kAsk:
            if (MsgBox(HinMoveMessage(c), kYesNo | kInformation, "耐力壁線合算") != kResYes) return;
            break;
        default:
            MsgBox(HinMoveMessage(c));
            return;
    }
    // The indexing from here on relies on HinMoveTest having let through only numbers that are
    // rows of the list.
    LstView->topLevelItem(jRow - 1)->setText(5, QString::number(n));
    LstView->topLevelItem(n - 1)->setText(5, "*");
    const int16_t a = rows_[static_cast<size_t>(n - 1)].entry;
    const int16_t b = rows_[static_cast<size_t>(jRow - 1)].entry;
    j->LineMove(Storey(), Slot(), a, b, static_cast<int16_t>(n));
    m_Modify = -1;
}

// Here the boxes have swapped roles compared with setting a merge. With receiving row 5 selected,
// the No. box holds 5 and the target box 3, so a is the moved line and b the receiver, the same
// order of entries that LineMove gets.
void frmHinMove::cmdMoveDel_Click() {
    VQEJiku* j = Jiku();
    if (!j) return;
    const int count = static_cast<int>(rows_.size());
    const int a = std::abs(WholeNumber(txtJiku));
    const int b = std::abs(WholeNumber(txtNo));
    // Also covers empty boxes, which read as 0, and an empty list. The sign is ignored, so -3 acts
    // as 3.
    if (a < 1 || a > count || b < 1 || b > count) return;
    j->LineMoveDel(Storey(), Slot(), rows_[static_cast<size_t>(a - 1)].entry,
                   rows_[static_cast<size_t>(b - 1)].entry);
    // Refilling takes the merge marks from the recalculated rows and puts the selection back on
    // the first row.
    ListFill();
    m_Modify = -1;
}

void frmHinMove::cmdExit_Click() { accept(); }

}  // namespace zel
