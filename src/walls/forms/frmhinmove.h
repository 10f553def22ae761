// The wall-line merging dialog: lists the wall lines of a storey and
// direction and sets or removes the merge of a weak line into a neighbour.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "walls/hin_move.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace zel {

class frmHinMove : public QDialog {
    Q_OBJECT
public:
    explicit frmHinMove(QWidget* parent = nullptr);

    // Recalculates the wall lines and shows the dialog modally; true when a
    // merge was set or removed.
    static bool Run(QWidget* owner);

    // Loading: the wall lines anew, then X direction on storey 1.
    void FormLoad();
    void ListFill();
    void RowSelect(int row);
    void cmdMove_Click();
    void cmdMoveDel_Click();
    void cmdExit_Click();

    // 0 after loading, -1 once a merge was set or removed.
    int16_t m_Modify = 0;

    QComboBox* cmbKai = nullptr;
    QRadioButton* optXY[2] = {nullptr, nullptr};
    QTreeWidget* LstView = nullptr;
    QLineEdit* txtNo = nullptr;
    QLineEdit* txtJiku = nullptr;
    QLineEdit* txtLstViewNo = nullptr;
    QPushButton* cmdMove = nullptr;
    QPushButton* cmdMoveDel = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblWallLine = nullptr;
    QLabel* lblmsg = nullptr;

private:
    int16_t Storey() const;
    int16_t Slot() const;
    std::vector<HinMoveRow> rows_;
};

}  // namespace zel
