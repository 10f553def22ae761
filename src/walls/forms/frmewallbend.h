// The walls-on-beams dialog "梁上耐力壁の低減係数の算定": the walls standing on
// beams, their supporting beams with section and species (E·I for the beams
// of a mixed structure), edited straight into the model, and the reduction
// factors from a calculation that prints its chapter.
#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zel {

class VQBendWall;

class frmEwallBend : public QDialog {
    Q_OBJECT
public:
    explicit frmEwallBend(QWidget* owner = nullptr);

    // Modal over the owner; the model keeps the beam edits.
    static void Run(QWidget* owner);

    int16_t CalcFlag() const { return calcFlag_; }
    void CalcFlag(int16_t value) { calcFlag_ = value; }

    void EwallListSet();
    void GirdListSet();
    void FactorListSet();
    void LstViewGird_ItemClick(QTreeWidgetItem* item);
    void cmdEditBD_Click();
    void cmdCalc_Click();

    QLabel* Label1 = nullptr;
    QTreeWidget* LstView = nullptr;
    QGroupBox* fraGird = nullptr;
    QTreeWidget* LstViewGird = nullptr;
    QComboBox* cmbGB = nullptr;
    QComboBox* cmbGH = nullptr;
    QComboBox* cmbJyusyu = nullptr;
    QLabel* lblMix = nullptr;
    QLineEdit* txtMixEI = nullptr;
    QPushButton* cmdEditBD = nullptr;
    QPushButton* cmdCalc = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblMsg = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VQBendWall* Bend() const;
    int16_t calcFlag_ = 0;
};

}  // namespace zel
