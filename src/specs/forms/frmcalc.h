// The hold-down hardware dialog "柱接合金物の計算": the options of the
// hardware selection (automatic choice, the orthogonal-neighbour switch, the
// three β of the standard method, the spare pull-out force) and the print of
// the hardware table, or the combined calculation under the detailed method.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class ProgressTarget;
class VQShd;

class FrmCalc : public QDialog {
    Q_OBJECT
public:
    // The owner's combined calculation of the detailed method, with the
    // progress target and this dialog as owner.
    using CombinedCalc = std::function<void(std::shared_ptr<ProgressTarget>, intptr_t)>;

    FrmCalc(QWidget* owner, CombinedCalc combined, std::function<void()> closed);

    // Modeless over the owner; `closed` runs when it unloads.
    static FrmCalc* Show(QWidget* owner, CombinedCalc combined, std::function<void()> closed);

    void cmdCalc_Click();
    void Command3_Click();

    QCheckBox* chkKanamono = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtPlus = nullptr;
    QCheckBox* chkMJ = nullptr;
    QCheckBox* chkKanamonoC = nullptr;
    QGroupBox* fraBook = nullptr;
    QLineEdit* txtKanamonoB1 = nullptr;
    QLineEdit* txtKanamonoB2 = nullptr;
    QLineEdit* txtKanamonoB3 = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* lblMsg = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void KanamonoDataShow();
    void KanamonoDataStore();
    VQShd* Shd() const;

    CombinedCalc combined_;
    std::function<void()> closed_;
    bool busy_ = false;
};

}  // namespace zel
