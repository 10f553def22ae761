/*
 * Puts a modal window over a JikuSetForm, which does the work and outlives the dialog as a
 * reference. A click copies the typed values into the form, calls the form's handler of the same
 * name and then redraws the widgets from the form, so whatever the handler changed shows at once.
 * Choosing a list line takes a shorter way that refreshes only the axis number. Two flags guard
 * these paths: filling_ mutes the list while it is rebuilt, and closing_ lets the form's exit
 * handler run once however the window is closed.
 */
#include "editor/forms/frmjikuset.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"

namespace zel {

frmJikuSet::frmJikuSet(JikuSetForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName("frmJikuSet");
    setWindowTitle("軸間隔 補助線の設定");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);

    auto* body = new QHBoxLayout;
    top->addLayout(body);
    auto* left = new QVBoxLayout;
    body->addLayout(left);
    auto* direction = new QGroupBox(this);
    auto* dirRow = new QHBoxLayout(direction);
    optXY[0] = new QRadioButton("&X 軸", direction);
    optXY[1] = new QRadioButton("&Y 軸", direction);
    for (QRadioButton* o : optXY) dirRow->addWidget(o);
    left->addWidget(direction);

    // The setting kind is never shown: the dialog always sets spacings.
    fraKind = new QGroupBox("&K 設定種別", this);
    auto* kindRow = new QHBoxLayout(fraKind);
    optKind[0] = new QRadioButton("&H 軸間変更", fraKind);
    optKind[1] = new QRadioButton("&T 補助線", fraKind);
    for (QRadioButton* o : optKind) kindRow->addWidget(o);
    fraKind->hide();
    left->addWidget(fraKind);

    auto* listLabel = new QLabel("&R 軸間隔ﾘｽﾄ", this);
    lstJiku = new QListWidget(this);
    lstJiku->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstJiku->setMinimumSize(170, 220);
    listLabel->setBuddy(lstJiku);
    left->addWidget(listLabel);
    left->addWidget(lstJiku, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right);
    auto* fields = new QGridLayout;
    txtJikuNo = new QLineEdit(this);
    txtJikuL = new QLineEdit(this);
    for (QLineEdit* b : {txtJikuNo, txtJikuL}) {
        b->setFixedWidth(80);
        b->setAlignment(Qt::AlignRight);
        SelectAllOnFocus(b);
    }
    auto* noLabel = new QLabel("&N 基準軸番号", this);
    auto* lLabel = new QLabel("&L 距離  (単位 m )", this);
    noLabel->setBuddy(txtJikuNo);
    lLabel->setBuddy(txtJikuL);
    fields->addWidget(noLabel, 0, 0);
    fields->addWidget(txtJikuNo, 0, 1);
    fields->addWidget(lLabel, 1, 0);
    fields->addWidget(txtJikuL, 1, 1);
    right->addLayout(fields);
    chkMove = new QCheckBox("以降の軸間を移動する", this);
    chkDataMove = new QCheckBox("以降のﾃﾞｰﾀを移動する", this);
    right->addWidget(chkMove);
    right->addWidget(chkDataMove);
    right->addStretch(1);
    cmdOK = new QPushButton("設定 (&V)", this);
    cmdDel = new QPushButton("削除 (&D)", this);
    // Alt+X is the X axis's: the close button takes C.
    cmdExit = new QPushButton("閉じる (&C)", this);
    cmdDel->setEnabled(false);
    cmdOK->setDefault(true);
    for (QPushButton* b : {cmdOK, cmdDel, cmdExit}) right->addWidget(b);

    lblMsg = new QLabel(this);
    lblMsg->setWordWrap(true);
    lblMsg->setMinimumHeight(36);
    lblMsg->setFrameShape(QFrame::StyledPanel);
    top->addWidget(lblMsg);

    // The signal is clicked, which the user's action sends and setChecked() does not, so
    // FormToWidgets() can set these buttons without coming back here. Copying the widgets first
    // keeps what was typed; otherwise the redraw would put the form's older texts over it.
    for (int16_t i = 0; i < 2; ++i)
        connect(optXY[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            WidgetsToForm();
            form_.optXY_Click(i);
            FormToWidgets();
        });
    // A line chosen by the mouse or the arrow keys.
    connect(lstJiku, &QListWidget::currentRowChanged, this, [this](int row) {
        // Rebuilding the list also changes the current row, and row is -1 when no line is current.
        // Neither is a choice by the user, so neither reaches the form.
        if (filling_ || row < 0) return;
        form_.lstJiku_Click(row);
        // A full FormToWidgets() here would clear the list inside its own signal and drop a
        // distance typed but not yet set.
        txtJikuNo->setText(ToQ(form_.txtJikuNo));
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    CancelButtonsSet(this, {cmdExit});
    // Comes last because it writes to every input made above and needs them to exist.
    FormToWidgets();
}

void frmJikuSet::Run(QWidget* owner, JikuSetForm& form) {
    frmJikuSet dialog(form, owner);
    MoveToTopLeftOf(&dialog, owner);
    ModalExec(&dialog);
}

void frmJikuSet::FormToWidgets() {
    filling_ = true;
    // Any value other than 0 picks the second button, so an odd value in the form cannot index
    // past the array.
    optXY[form_.optXY == 0 ? 0 : 1]->setChecked(true);
    optKind[form_.optKind == 0 ? 0 : 1]->setChecked(true);
    lstJiku->clear();
    for (const std::string& line : form_.lstJiku) lstJiku->addItem(ToQ(line));
    // clear() has left no current line, so an index outside the list simply shows none chosen.
    // With 5 lines, 0 to 4 are selected and scrolled into view, while -1 and 5 are passed over.
    if (form_.listIndex >= 0 && form_.listIndex < lstJiku->count()) {
        lstJiku->setCurrentRow(form_.listIndex);
        lstJiku->scrollToItem(lstJiku->currentItem());
    }
    txtJikuNo->setText(ToQ(form_.txtJikuNo));
    txtJikuL->setText(ToQ(form_.txtJikuL));
    chkMove->setChecked(form_.chkMove);
    chkDataMove->setChecked(form_.chkDataMove);
    lblMsg->setText(ToQ(form_.lblMsg));
    filling_ = false;
}

// Leaves out the direction and the setting kind: the direction reaches the form through
// optXY_Click(i) instead. With no line chosen, listIndex becomes -1, which FormToWidgets()
// accepts.
void frmJikuSet::WidgetsToForm() {
    form_.listIndex = lstJiku->currentRow();
    form_.txtJikuNo = FromQ(txtJikuNo->text());
    form_.txtJikuL = FromQ(txtJikuL->text());
    form_.chkMove = chkMove->isChecked();
    form_.chkDataMove = chkDataMove->isChecked();
}

// The dialog stays open afterwards, so several spacings can be set in one go; the redraw brings in
// the form's new list and message.
void frmJikuSet::cmdOK_Click() {
    WidgetsToForm();
    form_.cmdOK_Click();
    FormToWidgets();
}

void frmJikuSet::cmdExit_Click() {
    // Set before anything else, so that a reject() arriving while the form's handler runs does not
    // start the exit a second time.
    closing_ = true;
    hide();
    form_.cmdExit_Click();
    // Named with its class on purpose: the override below does nothing once closing_ is set.
    QDialog::reject();
}

void frmJikuSet::reject() {
    // The close box takes the way of "閉じる (&C)".
    if (!closing_) cmdExit_Click();
}

}  // namespace zel
