// The design-conditions dialog: eight tabs of calculation switches of the
// project. The controls show a record (document/calc_data.h) that holds
// their values and the option rules; OK writes the record back.
#pragma once

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>
#include <vector>

#include "document/calc_data.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zel {

class frmCalcData : public QDialog {
    Q_OBJECT
public:
    explicit frmCalcData(QWidget* parent = nullptr);

    // Shows the dialog modally over the owner; true after OK.
    static bool Run(QWidget* owner);

    // Fills the record from the document and shows it.
    void InitSet();
    void cmdOK_Click();
    void cmdCancel_Click();
    int16_t ReturnType = 0;
    CalcDataForm& Form() { return f_; }
    // The record shown again (after a rule changed it).
    void FormShow();

    QTabWidget* SSTab1 = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    // tab 0
    std::array<QRadioButton*, 2> opt2F{};
    QCheckBox* chkMix1F = nullptr;
    QCheckBox* chkMixWind1F = nullptr;
    std::array<QCheckBox*, 6> chkVertical{};
    QCheckBox* chkQuaterEWall = nullptr;
    std::array<QLineEdit*, 3> txtCelingH{};
    std::array<QCheckBox*, 3> chkFuseJiku{};
    QGroupBox* fraMix = nullptr;
    QGroupBox* fraFuse = nullptr;
    QGroupBox* fraQuasi = nullptr;
    QGroupBox* fraCeling = nullptr;
    QLabel* lblMixNote = nullptr;
    QLabel* lblFuseNote = nullptr;
    // tab 1
    std::array<QCheckBox*, 2> chkHorizontal{};
    QLabel* lblHorizonNote = nullptr;
    // tab 2
    std::array<QRadioButton*, 2> OptKanamono{};
    QCheckBox* chkAddN = nullptr;
    QCheckBox* chkVtFGCalcType = nullptr;
    std::array<QLineEdit*, 2> txtPlus{};
    QLabel* lblPlus = nullptr;
    // tab 3
    std::array<QCheckBox*, 6> chkFojyo{};
    QCheckBox* chkGirdFm = nullptr;
    QCheckBox* chkDodai = nullptr;
    std::array<QRadioButton*, 3> optTaruki{};
    std::array<QRadioButton*, 3> optNeda{};
    std::array<QLineEdit*, 12> txtDelta{};
    // tab 4
    std::array<QLineEdit*, 6> txtStress{};
    QLineEdit* txtShearA = nullptr;
    QCheckBox* chkGirdLoss = nullptr;
    std::array<QLineEdit*, 3> txtGirdLoss{};
    QLabel* lblGirdLossNote = nullptr;
    // tab 5
    std::array<QCheckBox*, 4> chkHensin{};
    QGroupBox* fraHensin = nullptr;
    QLineEdit* txtNejire = nullptr;
    QLabel* lblNejire = nullptr;
    QCheckBox* chkKaberitu = nullptr;
    QCheckBox* chkSujikai = nullptr;
    QLabel* lblSujikai = nullptr;
    QCheckBox* chkRadian = nullptr;
    QGroupBox* fraRadian = nullptr;
    std::array<QRadioButton*, 4> optEpValue{};
    QGroupBox* fraEp = nullptr;
    // tab 6
    QCheckBox* chkRei46 = nullptr;
    QLabel* lblRei46 = nullptr;
    QCheckBox* chkWallThick = nullptr;
    QLineEdit* txtWallThick = nullptr;
    QGroupBox* fraWallThick = nullptr;
    std::array<QCheckBox*, 4> chkSnow{};
    QGroupBox* fraSnow = nullptr;
    QCheckBox* chkZaiFinish = nullptr;
    QCheckBox* chkZaiSujikai = nullptr;
    QCheckBox* chkWind = nullptr;
    QCheckBox* chkEasyZH = nullptr;
    QGroupBox* fraZai = nullptr;
    // tab 7
    std::array<QCheckBox*, 3> chkSkipPrint{};
    QGroupBox* fraSkip = nullptr;
    std::array<QRadioButton*, 2> optPlan{};
    std::array<QRadioButton*, 2> optElevation{};
    QLabel* lblPrintNote = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildVerticalTab();
    QWidget* BuildHorizontalTab();
    QWidget* BuildHardwareTab();
    QWidget* BuildDeflectionTab();
    QWidget* BuildBeamTab();
    QWidget* BuildSeismicTab();
    QWidget* BuildLoadsTab();
    QWidget* BuildShapeTab();
    // A box shown from a record box; a click runs `rule`.
    QCheckBox* Box(QWidget* parent, const char* caption, CalcBox& box,
                   std::function<void(bool)> rule = nullptr);
    // A text box edited into a record text; `check` runs when it is left.
    QLineEdit* Text(QWidget* parent, std::string& text, std::function<bool()> check = nullptr);
    // The rules' label messages, each held five seconds with the hourglass.
    void MessagesShow();
    // After a click: the record shown again and its messages.
    void Ruled();

    CalcDataForm f_;
    struct BoxBinding {
        QCheckBox* widget;
        CalcBox* box;
    };
    struct TextBinding {
        QLineEdit* widget;
        std::string* text;
    };
    std::vector<BoxBinding> boxes_;
    std::vector<TextBinding> texts_;
    QHash<QObject*, std::function<bool()>> checks_;
    bool showing_ = false;
};

}  // namespace zel
