// The ridge-line dialog "棟ﾗｲﾝ作成": the roof of the level (one seismic roof
// or all of them), the pitch of each side around a sketch of the roof, the
// eaves level and thickness; "作成" makes the lines, "閉じる" closes.
#pragma once

#include <QDialog>
#include <array>

#include "editor/mune_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class frmMune : public QDialog {
    Q_OBJECT
public:
    // Over a form already loaded for its level.
    frmMune(MuneForm& form, QWidget* parent = nullptr);

    // Shows the dialog modally over the owner, working on the form.
    static void Run(QWidget* owner, MuneForm& form);

    void cmbERoof_Click();
    void cmdMune_Click();
    void cmdClose_Click();

    QLineEdit* txtKai = nullptr;
    QComboBox* cmbERoof = nullptr;
    QLineEdit* txtNo = nullptr;
    std::array<QLineEdit*, 4> txtSlope{};
    QLineEdit* txtLx = nullptr;
    QLineEdit* txtAtumi = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* lblMax = nullptr;
    QPushButton* cmdMune = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The boxes into the form and back.
    void FormToBoxes();
    void BoxesToForm();
    MuneForm& form_;
    bool closing_ = false;
};

}  // namespace zel
