/*
 * Builds a column of four print buttons and a close button, and runs the chosen print under a wait
 * cursor. The button number doubles as the InspectionKind, so button order and that enumeration
 * must stay in step.
 */
#include "loads/forms/frmsandata.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/app_folders.h"
#include "loads/inspection_print.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"

namespace zel {

frmSanData::frmSanData(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSanData");
    setWindowTitle("SanData Out");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    for (int i = 1; i <= 5; ++i) {
        Command[i] = new QPushButton(ToQ(kInspectionCaptions[static_cast<size_t>(i)]), this);
        Command[i]->setObjectName(QString("Command%1").arg(i));
        Command[i]->setAutoDefault(false);
        Command[i]->setMinimumWidth(220);
        layout->addWidget(Command[i]);
        if (i < 5)
            connect(Command[i], &QPushButton::clicked, this, [this, i] { PrintButton_Click(i); });
    }
    connect(Command[5], &QPushButton::clicked, this, &QDialog::close);
    // Closing destroys the window, so it must be created with new and no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
}

void frmSanData::PrintButton_Click(int button) {
    repaint();
    bool busyOn = false;
    auto busy = [&busyOn](bool on) {
        // Qt stacks override cursors; ignoring repeated requests keeps each set matched by one
        // restore.
        if (on == busyOn) return;
        busyOn = on;
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    std::string message;
    try {
        message = InspectionPrint(static_cast<InspectionKind>(button), WorkFolder,
                                  static_cast<intptr_t>(winId()), busy);
    } catch (const std::exception& e) {
        message = std::string(button == 2 ? "Error" : "Error  ") + e.what();
    }
    // Restores the pointer before the message box, even when the print threw while busy.
    busy(false);
    if (!message.empty()) MsgBox(message);
}

}  // namespace zel
