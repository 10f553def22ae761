/*
 * Puts a PosEditForm on screen as a modal dialog and carries text and clicks between the two,
 * while the coordinate rules stay in the form object. FormToWidgets copies the form's mode, texts,
 * enabled flags and message to the widgets, and WidgetsToForm takes only the typed coordinates
 * back. The change button collects the boxes, lets the form apply them, and then either moves the
 * focus or refreshes everything. The form is held by reference, so it must outlive the dialog.
 */
#include "editor/forms/frmposedit.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "editor/coord_entry.h"
#include "editor/menu_catalog.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"

namespace zel {

frmPosEdit::frmPosEdit(PosEditForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setObjectName("frmPosEdit");
    setWindowTitle("座標値変換");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);

    auto* modes = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<size_t>(i);
        optPos[k] = new QRadioButton(ToQ(PosModeCaption(static_cast<int16_t>(i))), this);
        optPos[k]->setObjectName(ToQ(MenuName("optPos", i)));
        // Without tracking, move events arrive only while a button is held, and eventFilter could
        // not follow a plain hover.
        optPos[k]->setMouseTracking(true);
        optPos[k]->installEventFilter(this);
        modes->addWidget(optPos[k], i / 2, i % 2);
        // clicked comes from the user only, so the setChecked in FormToWidgets does not lead back
        // into this handler.
        connect(optPos[k], &QRadioButton::clicked, this, [this, i] {
            form_.optPos_Click(static_cast<int16_t>(i));
            FormToWidgets();
        });
    }
    top->addLayout(modes);

    // The vertex rows, without a border of their own.
    fraVertex = new QFrame(this);
    fraVertex->setFrameShape(QFrame::NoFrame);
    auto* rows = new QGridLayout(fraVertex);
    rows->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<size_t>(i);
        txtPos3X[k] = new QLineEdit(fraVertex);
        txtPos3Y[k] = new QLineEdit(fraVertex);
        // cmdEdit_Click looks a box up by this object name, so these names must agree with what
        // the form puts into focus.
        txtPos3X[k]->setObjectName(ToQ(MenuName("txtPos3X", i)));
        txtPos3Y[k]->setObjectName(ToQ(MenuName("txtPos3Y", i)));
        for (QLineEdit* b : {txtPos3X[k], txtPos3Y[k]}) {
            b->setFixedWidth(90);
            b->setAlignment(Qt::AlignRight);
            SelectAllOnFocus(b);
        }
        rows->addWidget(new QLabel(QString("No.%1   X").arg(i + 1), fraVertex), i, 0);
        rows->addWidget(txtPos3X[k], i, 1);
        rows->addWidget(new QLabel("Y", fraVertex), i, 2);
        rows->addWidget(txtPos3Y[k], i, 3);
    }
    rows->setColumnStretch(4, 1);
    top->addWidget(fraVertex);

    lblMsg = new QLabel(this);
    lblMsg->setWordWrap(true);
    lblMsg->setMinimumHeight(40);
    lblMsg->setFrameShape(QFrame::StyledPanel);
    top->addWidget(lblMsg);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdEdit = new QPushButton("座標値変更 (&E)", this);
    cmdExit = new QPushButton("閉じる", this);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdExit);
    top->addLayout(buttons);
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    CancelButtonsSet(this, {cmdExit});
    setMouseTracking(true);
    // Comes last because it writes to widgets that must all exist by then.
    FormToWidgets();
}

// Hovering over a mode button shows that mode's message without selecting the mode. The event is
// still passed on, so the button reacts as usual.
bool frmPosEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (size_t i = 0; i < optPos.size(); ++i) {
            if (watched != optPos[i]) continue;
            form_.optPos_MouseMove(static_cast<int16_t>(i));
            lblMsg->setText(ToQ(form_.lblMsg));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPosEdit::Run(QWidget* owner, PosEditForm& form) {
    frmPosEdit dialog(form, owner);
    dialog.adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The width is final only after adjustSize. On a 1920 x 1080 area a dialog 400 wide goes
        // to x = 760, y = 360.
        dialog.move(area.left() + (area.width() - dialog.width()) / 2,
                    area.top() + area.height() / 3);
    }
    ModalExec(&dialog);
}

void frmPosEdit::FormToWidgets() {
    // A mode outside 0 to 3 leaves the buttons as they are.
    if (form_.optPos >= 0 && form_.optPos < 4)
        optPos[static_cast<size_t>(form_.optPos)]->setChecked(true);
    for (size_t i = 0; i < 6; ++i) {
        txtPos3X[i]->setText(ToQ(form_.txtPos3X[i]));
        txtPos3Y[i]->setText(ToQ(form_.txtPos3Y[i]));
        txtPos3X[i]->setEnabled(form_.enabledX[i]);
        txtPos3Y[i]->setEnabled(form_.enabledY[i]);
    }
    lblMsg->setText(ToQ(form_.lblMsg));
}

void frmPosEdit::WidgetsToForm() {
    for (size_t i = 0; i < 6; ++i) {
        form_.txtPos3X[i] = FromQ(txtPos3X[i]->text());
        form_.txtPos3Y[i] = FromQ(txtPos3Y[i]->text());
    }
}

void frmPosEdit::cmdEdit_Click() {
    WidgetsToForm();
    const int16_t r = form_.PosEditApply();
    lblMsg->setText(ToQ(form_.lblMsg));
    // The early return skips FormToWidgets, so the text as typed stays in the boxes for
    // correction. A result of 0 with no focus name goes on to the refresh below.
    if (r == 0 && !form_.focus.empty()) {
        if (auto* box = findChild<QLineEdit*>(ToQ(form_.focus))) box->setFocus();
        return;
    }
    // The written vertices in the mode's form.
    form_.PosEditShow();
    FormToWidgets();
}

void frmPosEdit::cmdExit_Click() {
    // Set before leaving so that reject() cannot run the exit a second time. The qualified call
    // below goes past the override and really closes the dialog.
    closing_ = true;
    form_.cmdExit_Click();
    QDialog::reject();
}

// Escape and the close box arrive here, and are sent through cmdExit_Click so that the form hears
// of the exit on these ways out too.
void frmPosEdit::reject() {
    if (!closing_) cmdExit_Click();
}

}  // namespace zel
