// The settings part of the print dialog: printer, margins, logo mark,
// cover texts and date, bookmarks and the plan-figure scale. It builds its
// controls into the places frmWoodPrint keeps for them and runs their
// events over the core routines of report/print_settings.h.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zel {

class frmWoodPrint;
struct PrintMargins;

class WoodPrintSettings : public QObject {
    Q_OBJECT
public:
    explicit WoodPrintSettings(frmWoodPrint& form);

    // The settings' steps of the dialog's load.
    void Load();
    // The main window's reduced layouts: 0 print conditions, 3 printer and
    // margins (1 and 2 are not reduced layouts here).
    void SettingsLayout(int16_t mode);
    // Back to the report's full layout.
    void ReportLayout();
    // The printer frame: its caption and the printer's own margins. An
    // empty name means the print engine's printer.
    void SetPrinterProperty(const std::string& printer = "");
    // The four margin boxes as texts (top, bottom, left, right).
    std::array<std::string, 4> MargeBoxTexts() const;
    // The dialog closes: the chosen printer goes to the engine.
    void DialogClosing();

    // The plan-figure scale option chosen here; the main window installs
    // its menu handler (default: the option alone).
    std::function<void(int16_t)> printScaleSet;

    // ---- top area ----
    QGroupBox* fraScale = nullptr;
    std::array<QRadioButton*, 3> optScale{};
    QCheckBox* chkRogo = nullptr;
    QCheckBox* chkMarker = nullptr;
    // ---- tab 0 ----
    QComboBox* cmbPrinter = nullptr;
    QCheckBox* chkPrinter = nullptr;
    QCheckBox* chkBlack = nullptr;
    QGroupBox* fraDate = nullptr;
    std::array<QRadioButton*, 3> optDate{};
    // ---- tab 1 ----
    QLineEdit* txtCoverTitle = nullptr;
    std::array<QPlainTextEdit*, 2> txtDesigner{};
    QCheckBox* chkReg = nullptr;
    QPushButton* cmdReg = nullptr;
    QPushButton* cmdDesignerCopy = nullptr;
    QPushButton* cmdRegCancel = nullptr;
    // ---- tab 4 ----
    std::array<QLineEdit*, 8> txtMarge{};
    QGroupBox* fraPrinter = nullptr;
    // ---- tab 5 ----
    QLineEdit* txtBitMap = nullptr;
    QPushButton* cmdBitMap = nullptr;
    std::array<QLineEdit*, 2> txtSize{};
    QLabel* ImageRogo = nullptr;
    QLineEdit* txtRogo = nullptr;
    std::array<QRadioButton*, 2> optRogo{};
    QPushButton* cmdRogo = nullptr;
    QLabel* lblReplace = nullptr;
    // ---- tab 6 ----
    QLineEdit* txtSioriFont = nullptr;
    std::array<QRadioButton*, 2> optSiori{};
    QPushButton* cmdSioriFont = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTop();
    void BuildPrinter();
    void BuildCover();
    void BuildMargins();
    void BuildLogo();
    void BuildSiori();

    void cmbPrinter_Click(int index);
    bool MargeLeave(int index);
    // The printer's own margins as the locked boxes show them.
    PrintMargins PrinterBoxes() const;
    void cmdBitMap_Click();
    void RogoPreview();
    void cmdRogo_Click();
    void TabChanged(int index);

    frmWoodPrint& form_;
    int lastTab_ = 0;
    bool loaded_ = false;
};

// The print dialog as the main window's settings dialog (mode 0 print
// conditions, 3 printer and margins), modal; the report's layout is back
// afterwards.
void PrintConditionsRun(frmWoodPrint& dialog, int16_t mode);

}  // namespace zel
