/*
 * Lays out four mode buttons above four coordinate boxes and connects both to the core. A click on
 * a mode calls the core's handler with its index, while typed text is stored under the control's
 * name at each edit. All eight widgets share one event filter, which lets a focused mode button
 * pass Tab or a typed figure on to the first box.
 */
#include "editor/forms/position_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/coord_entry.h"
#include "editor/member_list.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"

namespace zel {

PositionFrame::PositionFrame(CadIn& core, QGroupBox* frame) : QObject(frame), core_(core) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    static const char* const kLabels[] = {"X1", "Y1", "X2", "Y2"};
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<size_t>(i);
        optPos[k] = new QRadioButton(ToQ(PosModeCaption(static_cast<int16_t>(i))), frame);
        optPos[k]->setObjectName(ToQ(MenuName("optPos", i)));
        // Two per row, each two columns wide: mode 3 lands in row 1, column 2, above a label and
        // its box.
        grid->addWidget(optPos[k], i / 2, i % 2 * 2, 1, 2);
        connect(optPos[k], &QRadioButton::clicked, this,
                [this, i] { optPos_Click(core_, static_cast<int16_t>(i)); });
        // The chosen mode keeps the focus where it can be seen; Tab or the
        // first figure typed goes on to X1.
        optPos[k]->installEventFilter(this);

        auto* label = new QLabel(kLabels[i], frame);
        txtPos[k] = new QLineEdit(frame);
        txtPos[k]->setObjectName(ToQ(MenuName("txtPos", i)));
        txtPos[k]->setAlignment(Qt::AlignRight);
        txtPos[k]->installEventFilter(this);
        SelectAllOnFocus(txtPos[k]);
        // textEdited reports typing but not setText, so a value the program puts in the box is not
        // sent back to the core.
        connect(txtPos[k], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            core_.ui.ControlText(MenuName("txtPos", i), FromQ(t));
        });
        grid->addWidget(label, 2 + i / 2, i % 2 * 2);
        grid->addWidget(txtPos[k], 2 + i / 2, i % 2 * 2 + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The frame must already have a QVBoxLayout, as the cast does not check. Index 0 puts the grid
    // above whatever that layout holds.
    auto* outer = static_cast<QVBoxLayout*>(frame->layout());
    outer->insertLayout(0, grid);
    // The modes, then the boxes in reading order: Tab from the chosen mode
    // reaches X1.
    QWidget* before = optPos[0];
    for (QWidget* w : {static_cast<QWidget*>(optPos[1]), static_cast<QWidget*>(optPos[2]),
                       static_cast<QWidget*>(optPos[3]), static_cast<QWidget*>(txtPos[0]),
                       static_cast<QWidget*>(txtPos[1]), static_cast<QWidget*>(txtPos[2]),
                       static_cast<QWidget*>(txtPos[3])}) {
        QWidget::setTabOrder(before, w);
        before = w;
    }
}

bool PositionFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        MsgShow(core_, "");
    }
    const bool mode = std::find(optPos.begin(), optPos.end(), watched) != optPos.end();
    // A disabled or hidden X1 could not take the focus, so the button then keeps its normal key
    // handling.
    if (mode && event->type() == QEvent::KeyPress && txtPos[0]->isEnabled() &&
        txtPos[0]->isVisible()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool figure =
            text.size() == 1 && (text[0].isDigit() || text[0] == '.' || text[0] == '-');
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            txtPos[0]->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Shift and the keypad flag may accompany a figure; with Ctrl or Alt held, the key stays
        // with the button.
        if (figure && (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0) {
            // The first figure starts the box afresh, the next ones follow it.
            if (!txtPos[0]->hasFocus()) {
                txtPos[0]->setFocus(Qt::OtherFocusReason);
                txtPos[0]->selectAll();
            }
            // The key was addressed to the button, so a copy goes to the box. sendEvent delivers
            // it at once and the figure replaces the selected text; returning true keeps the
            // original from the button.
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), text);
            QCoreApplication::sendEvent(txtPos[0], &again);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zel
