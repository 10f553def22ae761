#include "print/forms/frmprinter.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "print/mvqprint.h"
#include "print/print_library.h"
#include "report/open_print_job.h"

namespace zel {

frmPrinter::frmPrinter(VqPrint* engine, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      engine_(engine ? engine : &ReportPrintEngine()) {
    setWindowTitle("プリンターの設定");
    lblDefaultCaption = new QLabel("通常使うプリンター", this);
    lblDefaultPrinter = new QLabel(this);
    lblDefaultPrinter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblDefaultPrinter->setMinimumWidth(260);
    lblListCaption = new QLabel("プリンターリスト", this);
    cmbPrinter = new QComboBox(this);
    cmbPrinter->setEditable(false);
    cmdSelect = new QPushButton("選択プリンターをZEL-WOOD3で使用するプリンタに設定します", this);
    cmdClose = new QPushButton("閉じる", this);

    auto* grid = new QGridLayout;
    grid->addWidget(lblDefaultCaption, 0, 0);
    grid->addWidget(lblDefaultPrinter, 0, 1);
    grid->addWidget(lblListCaption, 1, 0);
    grid->addWidget(cmbPrinter, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSelect);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    Form_Load();
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmPrinter::Form_Load() {
    std::string wanted = engine_->Printer();
    std::vector<PrinterListItem> items;
    int index = -1;
    FillPrinterList(items, index, wanted);
    cmbPrinter->clear();
    for (const auto& it : items) cmbPrinter->addItem(ToQ(it.name), static_cast<int>(it.data));
    PrintLibrary lib;
    lblDefaultPrinter->setText(ToQ(lib.PR_GetPrinter(0)));
    // A remembered printer that is no longer installed shows as the list's
    // text with nothing selected.
    cmbPrinter->setPlaceholderText(ToQ(wanted));
    cmbPrinter->setCurrentIndex(index);
}

void frmPrinter::cmdSelect_Click() {
    const int i = cmbPrinter->currentIndex();
    if (i < 0) return;
    const std::string name = FromQ(cmbPrinter->itemText(i));
    auto& settings = Platform::Settings();
    settings.Save("Print", "PrinterName", name);
    engine_->SetPrinter(name);
    settings.Save("Print", "PrinterNo", std::to_string(cmbPrinter->itemData(i).toInt()));
}

}  // namespace zel
