// The rafter, purlin and floor-joist dialogs: each edits the check cases of
// its member and previews the member's chapter.
#pragma once

#include <array>

#include "members/forms/frmsecondary.h"

class QRadioButton;

namespace zel {

class VQTaruki;
class VQMoya;
class VQNeda;

class frmTaruki : public SecondaryCaseDialog {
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
    QLineEdit* RoofW = nullptr;
    QLineEdit* TarukiPitch = nullptr;
    QLineEdit* Roofslope = nullptr;
    QLineEdit* txtSnowH = nullptr;
    QLineEdit* txtSnowW = nullptr;
    std::array<QCheckBox*, 2> chkSnow{};
    QLineEdit* WindLoad = nullptr;
    QCheckBox* chkPeak = nullptr;
    std::array<QLineEdit*, 2> txtC{};
    std::array<QLineEdit*, 2> TarukiBD{};
    QLineEdit* TarukiFb = nullptr;
    QLineEdit* TarukiFs = nullptr;
    QLineEdit* TarukiE = nullptr;
    QPushButton* TarukiPrint = nullptr;
    QPushButton* MoyaEnd = nullptr;

protected:
    SecondaryMemberData* Member() const override;
    std::vector<std::string> BoxFields() const override;
    void FieldsToBoxes(const std::vector<std::string>& f, size_t present) override;

private:
    zel::VQTaruki* Taruki() const;
    void SetTarukiCls();
    void TarukiWindCoefSet();
};

class frmMoya : public SecondaryCaseDialog {
    Q_OBJECT
public:
    explicit frmMoya(QWidget* parent = nullptr);
    static frmMoya* Show(QWidget* owner, std::function<void()> closed);

    void GetMoyaCls();
    void SetMoyaCls();
    void MoyaPrint_Click();
    void chkPeak_Click();

    QLineEdit* MoyaSpan = nullptr;
    QLineEdit* RoofW = nullptr;
    QLineEdit* txtTarukiSpan = nullptr;
    QLineEdit* txtSnowH = nullptr;
    QLineEdit* txtSnowW = nullptr;
    QLineEdit* WindLoad = nullptr;
    QLabel* lblWH = nullptr;
    QLineEdit* txtWH = nullptr;
    QCheckBox* chkPeak = nullptr;
    std::array<QLineEdit*, 2> txtC{};
    std::array<QCheckBox*, 2> chkSnow{};
    QLineEdit* MoyaB = nullptr;
    QLineEdit* MoyaD = nullptr;
    QLineEdit* MoyaFb = nullptr;
    QLineEdit* MoyaFs = nullptr;
    QLineEdit* MoyaE = nullptr;
    QPushButton* MoyaPrint = nullptr;
    QPushButton* MoyaEnd = nullptr;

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
