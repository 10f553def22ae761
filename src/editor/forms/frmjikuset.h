// The axis-spacing dialog "軸間隔 補助線の設定": the direction, the list of
// the direction's axis intervals, the base axis number and the distance,
// whether the following axes and the data beyond move; "設定 (&V)" sets the
// spacing, "閉じる (&X)" closes.
#pragma once

#include <QDialog>
#include <array>

#include "editor/jiku_set.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zel {

class frmJikuSet : public QDialog {
    Q_OBJECT
public:
    // Over a form already loaded.
    frmJikuSet(JikuSetForm& form, QWidget* parent = nullptr);

    // Shows the dialog modally at the owner's top-left corner.
    static void Run(QWidget* owner, JikuSetForm& form);

    void cmdOK_Click();
    void cmdExit_Click();

    std::array<QRadioButton*, 2> optXY{};
    QGroupBox* fraKind = nullptr;
    std::array<QRadioButton*, 2> optKind{};
    QListWidget* lstJiku = nullptr;
    QLineEdit* txtJikuNo = nullptr;
    QLineEdit* txtJikuL = nullptr;
    QCheckBox* chkMove = nullptr;
    QCheckBox* chkDataMove = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void reject() override;

private:
    void FormToWidgets();
    void WidgetsToForm();
    JikuSetForm& form_;
    bool closing_ = false;
    bool filling_ = false;
};

}  // namespace zel
