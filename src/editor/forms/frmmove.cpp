/*
 * Asks for two distances and passes them as text to a MoveForm, which checks and applies them. The
 * boxes are filled from the form once, on construction, and are read back only when the move
 * button is pressed. That button leaves the dialog open, so another move can follow; closing it
 * drops whatever was typed since the last press.
 */
#include "editor/forms/frmmove.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/menu_catalog.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"

namespace zel {

frmMove::frmMove(MoveForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName("frmMove");
    setWindowTitle("建物全体移動");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(" 移動量を m 単位で入力してください。", this));
    auto* fields = new QGridLayout;
    static const char* const kLabels[] = {"X方向 移動量", "Y方向 移動量"};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        txtXY[k] = new QLineEdit(ToQ(form_.txtXY[k]), this);
        txtXY[k]->setObjectName(ToQ(MenuName("txtXY", i)));
        txtXY[k]->setFixedWidth(90);
        txtXY[k]->setAlignment(Qt::AlignRight);
        SelectAllOnFocus(txtXY[k]);
        fields->addWidget(new QLabel(kLabels[i], this), i, 0);
        fields->addWidget(txtXY[k], i, 1);
        fields->addWidget(new QLabel("m", this), i, 2);
    }
    // Column 3 holds no widget: it takes the spare width, so label, box and unit stay together at
    // the left.
    fields->setColumnStretch(3, 1);
    top->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdMove = new QPushButton("実行 (&R)", this);
    cmdExit = new QPushButton("終了 (&X)", this);
    cmdMove->setDefault(true);
    buttons->addWidget(cmdMove);
    buttons->addWidget(cmdExit);
    top->addLayout(buttons);
    connect(cmdMove, &QPushButton::clicked, this, [this] { cmdMove_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    CancelButtonsSet(this, {cmdExit});
}

void frmMove::Run(QWidget* owner, MoveForm& form) {
    frmMove dialog(form, owner);
    ModalExec(&dialog);
}

void frmMove::cmdMove_Click() {
    // Both texts must be in the form before its handler runs, since the handler sees only the form
    // and not the boxes.
    for (size_t i = 0; i < 2; ++i) form_.txtXY[i] = FromQ(txtXY[i]->text());
    form_.cmdMove_Click();
    // The form names the box to return to by its text name: "txtXY(1)" puts the cursor in the Y
    // box. Any other value leaves the focus where it is.
    if (form_.focus == "txtXY(0)") txtXY[0]->setFocus();
    if (form_.focus == "txtXY(1)") txtXY[1]->setFocus();
}

}  // namespace zel
