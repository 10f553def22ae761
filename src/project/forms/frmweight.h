// The seismic unit-weight dialog: the project's eight unit weights and the
// named weight sets kept in the settings store.
#pragma once

#include <QDialog>
#include <array>

#include "project/weight_sets.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class frmWeight : public QDialog {
    Q_OBJECT
public:
    explicit frmWeight(QWidget* parent = nullptr);

    // Shows the dialog modally over the owner; true after OK.
    static bool Run(QWidget* owner);

    void cmbReg_Click();
    void cmdRegAdd_Click();
    void cmdRegDel_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    std::array<QLineEdit*, 8> txtWeight{};
    QLineEdit* txtWeightName = nullptr;
    QComboBox* cmbReg = nullptr;
    QPushButton* cmdRegAdd = nullptr;
    QPushButton* cmdRegDel = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblNote = nullptr;
    bool ok = false;

protected:
    void reject() override;

private:
    void FormLoad();
    WeightSets sets_;
};

}  // namespace zel
