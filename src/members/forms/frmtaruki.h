// The rafter, purlin and floor-joist dialogs: each edits the check cases of
// its member and previews the member's chapter.
#pragma once

#include <array>

#include "members/forms/frmsecondary.h"

class QFrame;
class QRadioButton;

namespace zel {

class VQTaruki;
class VQMoya;
class VQNeda;

// The boxes the rafter and purlin dialogs share: the roof load, snow and
// wind boxes and the end button, with what they do alike.
class RoofCaseDialog : public SecondaryCaseDialog {
    Q_OBJECT
public:
    using SecondaryCaseDialog::SecondaryCaseDialog;

    QLineEdit* RoofW = nullptr;
    QLineEdit* txtSnowH = nullptr;
    QLineEdit* txtSnowW = nullptr;
    std::array<QCheckBox*, 2> chkSnow{};
    QLineEdit* WindLoad = nullptr;
    QCheckBox* chkPeak = nullptr;
    std::array<QLineEdit*, 2> txtC{};
    QPushButton* MoyaEnd = nullptr;

protected:
    void SnowChecksMake();
    void PeakCheckMake();
    // The species list in a frame of its own, for the frame's hover.
    QFrame* WoodFrame();
    // The hovers of the peak check, the wind box and the print button.
    void RoofHoversSet(QPushButton* print);
    // Snow checks only with the project's snow switch on; off, unchecked.
    void SnowChecksFollowProject();
    // Record fields 13-15: the peak check and the two coefficients.
    void PeakFieldsToBoxes(const std::vector<std::string>& f, size_t present);
    // The coefficients and wind load of the rafters' roof for this slope.
    void WindShow(VQTaruki& rafters, float slope);
};

class frmTaruki : public RoofCaseDialog {
    Q_OBJECT
public:
    explicit frmTaruki(QWidget* parent = nullptr);
    // Shows the dialog modeless over the owner; `closed` runs once it has
    // closed.
    static frmTaruki* Show(QWidget* owner, std::function<void()> closed);

    void GetTarukiCls();
    void TarukiPrint_Click();
    void chkPeak_Click();
    void chkCanti_Click();

    QLineEdit* TarukiSpan = nullptr;
    QLineEdit* TarukiPitch = nullptr;
    QLineEdit* Roofslope = nullptr;
    std::array<QLineEdit*, 2> TarukiBD{};
    QLineEdit* TarukiFb = nullptr;
    QLineEdit* TarukiFs = nullptr;
    QLineEdit* TarukiE = nullptr;
    QPushButton* TarukiPrint = nullptr;

protected:
    SecondaryMemberData* Member() const override;
    std::vector<std::string> BoxFields() const override;
    void FieldsToBoxes(const std::vector<std::string>& f, size_t present) override;

private:
    zel::VQTaruki* Taruki() const;
    void SetTarukiCls();
    void TarukiWindCoefSet();
};

class frmMoya : public RoofCaseDialog {
    Q_OBJECT
public:
    explicit frmMoya(QWidget* parent = nullptr);
    static frmMoya* Show(QWidget* owner, std::function<void()> closed);

    void GetMoyaCls();
    void SetMoyaCls();
    void MoyaPrint_Click();
    void chkPeak_Click();

    QLineEdit* MoyaSpan = nullptr;
    QLineEdit* txtTarukiSpan = nullptr;
    QLabel* lblWH = nullptr;
    QLineEdit* txtWH = nullptr;
    QLineEdit* MoyaB = nullptr;
    QLineEdit* MoyaD = nullptr;
    QLineEdit* MoyaFb = nullptr;
    QLineEdit* MoyaFs = nullptr;
    QLineEdit* MoyaE = nullptr;
    QPushButton* MoyaPrint = nullptr;

protected:
    SecondaryMemberData* Member() const override;
    std::vector<std::string> BoxFields() const override;
    void FieldsToBoxes(const std::vector<std::string>& f, size_t present) override;

private:
    zel::VQMoya* Moya() const;
    void MoyaWindCoefSet();
};

class frmNeda : public SecondaryCaseDialog {
    Q_OBJECT
public:
    explicit frmNeda(QWidget* parent = nullptr);
    static frmNeda* Show(QWidget* owner, std::function<void()> closed);

    void Command1_Click();

    QLineEdit* txtSpan = nullptr;
    QLineEdit* txtWeit = nullptr;
    QLineEdit* txtPit = nullptr;
    QLineEdit* txtBDb = nullptr;
    QLineEdit* txtBDd = nullptr;
    QLineEdit* Fb = nullptr;
    QLineEdit* Fs = nullptr;
    QLineEdit* Ae = nullptr;
    std::array<QRadioButton*, 3> optLL{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    SecondaryMemberData* Member() const override;
    std::vector<std::string> BoxFields() const override;
    void FieldsToBoxes(const std::vector<std::string>& f, size_t present) override;

private:
    zel::VQNeda* Neda() const;
    void GetNedaCls();
};

}  // namespace zel
