// The special seismic-zone dialog: the factors of a special seismic zone
// and the special unit wall lengths of the wall-quantity check, written
// into the general items and the bearing-wall analysis.
#pragma once

#include <QDialog>
#include <QHash>
#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QGroupBox;

namespace zel {

class frmEZone : public QDialog {
    Q_OBJECT
public:
    explicit frmEZone(QWidget* parent = nullptr);

    // Shown modally; mOKCancel of the closed dialog, `special` whether a
    // zone box was checked.
    static int16_t Run(QWidget* owner, bool& special);

    void cmdOK_Click();
    void cmdCancel_Click();
    // The store step of OK and of closing: false keeps the dialog open.
    bool StoreValues(bool fromOk);
    // The special unit lengths: 1 stored, 0 after the message.
    int16_t UnitCheck();

    // 0 open, -1 cancelled, 10 · (special-zone values stored) + 1 after OK.
    int16_t mOKCancel = 0;
    std::string EZoneSpecialName;
    float EBuildFactor = 1, EZoneValue = 1;
    std::string EZoneComment;
    float EZoneOtherFactor = 1;
    int16_t EUnitFlag = 0;

    QTabWidget* tabs = nullptr;
    QCheckBox* chkUnit = nullptr;
    QCheckBox* chkEZone = nullptr;
    // [roof 0 light, 1 heavy]: storeys 1..3 of three storeys, 1..2 of two,
    // the one storey.
    std::array<std::array<QLineEdit*, 3>, 2> txtEUnit3{};
    std::array<std::array<QLineEdit*, 2>, 2> txtEUnit2{};
    std::array<QLineEdit*, 2> txtEUnit1{};
    QLineEdit* txtZoneName = nullptr;
    QLineEdit* txtEzoneValue = nullptr;
    QLineEdit* txtBuildFactor = nullptr;
    QLineEdit* txtEzoneComment = nullptr;
    QLineEdit* txtSpecial = nullptr;
    QGroupBox* fraZone = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblMsg = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    QHash<QObject*, QString> help_;
};

}  // namespace zel
