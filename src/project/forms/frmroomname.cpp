/*
 * Edits an ordered list of names in a list widget and writes it back as a whole. The constructor
 * fills the widget from the project through RoomListShow, and the four edit buttons then change
 * only the widget. OK collects the rows from top to bottom and hands them to RoomListStore, whose
 * answer is kept in stored. Cancelling leaves the project's list as it was, and Run returns stored
 * to its caller.
 */
#include "project/forms/frmroomname.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/datatag.h"
#include "document/vqdezedado.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/gene_edit.h"
#include "project/vqgene.h"

namespace zel {

frmRoomName::frmRoomName(QWidget* parent) : QDialog(parent) {
    setObjectName("frmRoomName");
    setWindowTitle("室名登録");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* frame = new QGroupBox("室名", this);
    auto* grid = new QGridLayout(frame);
    lstRoom = new QListWidget(frame);
    lstRoom->setSelectionMode(QAbstractItemView::ExtendedSelection);
    txtRoom = new QLineEdit(frame);
    CommaKeyRefuse(txtRoom);
    const char* captions[] = {"追加", "削除", "↑", "↓"};
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        cmdRoom[i] = new QPushButton(captions[i], frame);
        connect(cmdRoom[i], &QPushButton::clicked, this, [this, i] { cmdRoom_Click(i); });
        buttons->addWidget(cmdRoom[i]);
    }
    buttons->addStretch();
    grid->addWidget(txtRoom, 0, 0);
    grid->addWidget(lstRoom, 1, 0);
    // Spans both grid rows, so the buttons stand beside the edit field and the list.
    grid->addLayout(buttons, 0, 1, 2, 1);

    auto* exits = new QHBoxLayout;
    exits->addStretch();
    const char* exitCaptions[] = {"OK", "ｷｬﾝｾﾙ"};
    for (int i = 0; i < 2; ++i) {
        cmdExit[i] = new QPushButton(exitCaptions[i], this);
        connect(cmdExit[i], &QPushButton::clicked, this, [this, i] { cmdExit_Click(i); });
        exits->addWidget(cmdExit[i]);
    }
    cmdExit[0]->setDefault(true);
    auto* top = new QVBoxLayout(this);
    top->addWidget(frame);
    top->addLayout(exits);
    // Each call links one pair, so every pair has to begin with the widget that ended the one
    // before.
    setTabOrder(txtRoom, cmdRoom[0]);
    setTabOrder(cmdRoom[0], lstRoom);
    setTabOrder(lstRoom, cmdRoom[1]);
    setTabOrder(cmdRoom[1], cmdRoom[2]);
    setTabOrder(cmdRoom[2], cmdRoom[3]);
    setTabOrder(cmdRoom[3], cmdExit[0]);
    setTabOrder(cmdExit[0], cmdExit[1]);
    RoomListShow();
}

// The form lives on the stack and stored is read after the modal loop ends, so nothing outlives
// the call.
bool frmRoomName::Run(QWidget* owner) {
    frmRoomName form(owner);
    ModalExec(&form);
    return form.stored;
}

// Clears first, so a repeated call does not double the rows. Without a document or gene the list
// stays empty.
void frmRoomName::RoomListShow() {
    lstRoom->clear();
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return;
    for (const std::string& name : RoomNamesOf(*doc->Gene())) lstRoom->addItem(ToQ(name));
}

void frmRoomName::cmdRoom_Click(int index) {
    switch (index) {
        case 0: {
            const QString text = txtRoom->text();
            if (text.isEmpty()) return;
            // A pasted name may hold the comma the key filter refuses.
            if (text.contains(QLatin1Char(','))) {
                // Handed to the key check as if the comma had been typed. No row is added and the
                // text stays in the field to be corrected.
                int key = ',';
                CommaKeyCheck(key);
                txtRoom->setFocus();
                return;
            }
            lstRoom->addItem(text);
            return;
        }
        case 1:
            // Runs from the bottom so that a removal does not shift rows still to be visited. With
            // rows 1 and 2 selected, 2 goes first and 1 keeps its number. takeItem gives up
            // ownership, hence the delete.
            for (int i = lstRoom->count() - 1; i >= 0; --i)
                if (lstRoom->item(i)->isSelected()) delete lstRoom->takeItem(i);
            return;
        case 2:
            ListBoxItemUp(lstRoom);
            return;
        case 3:
            ListBoxItemDown(lstRoom);
            return;
        default:
            return;
    }
}

void frmRoomName::cmdExit_Click(int index) {
    if (index == 0) {
        std::vector<std::string> names;
        for (int i = 0; i < lstRoom->count(); ++i) names.push_back(FromQ(lstRoom->item(i)->text()));
        VQdezeDado* doc = Document();
        // An empty list is not stored: the project keeps its names and stored stays false. It is
        // also false when RoomListStore refuses a name.
        if (doc && doc->Gene() && !names.empty()) stored = RoomListStore(*doc->Gene(), names);
        accept();
        return;
    }
    // Calls the base class directly, since the override below leads back to this method.
    QDialog::reject();
}

void frmRoomName::reject() { cmdExit_Click(1); }

}  // namespace zel
